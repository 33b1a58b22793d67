// RegistroNfeadm.cpp
#include "nfeadm/RegistroNfeadm.h"
#include "nfeadm/uFrmMenuMDFeAdm.h"
#include "nfeadm/uFrmMenuNfeAdm.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uRegistro.h"

namespace nfeadm {

void Registrar()
{
    // Held by reference, so the entries land in the shell's own registry and not in a copy.
    shell::TRegistro& r = shell::Registro();
    r.Residente("FrmMenuMDFeAdm", [] { Application->CreateForm(FrmMenuMDFeAdm); });
    // This entry and the SAT one open the same screen; only the document kind passed tells them
    // apart.
    r.Acao("MenuFuncoesAdministrativasParaNFe", [](TForm* dono) { MenuNfeAdm_Abrir(dono, docNFeNFCe); });
    r.Acao("MenuFuncoesAdministrativasParaSAT", [](TForm* dono) { MenuNfeAdm_Abrir(dono, docSAT); });
    // The resident MDF-e screen, shown again as it was left.
    r.Acao("MenuFuncoesAdministrativasParaMDFe", [](TForm* dono) { MenuMDFeAdm_Abrir(dono); });
}

} // namespace nfeadm
