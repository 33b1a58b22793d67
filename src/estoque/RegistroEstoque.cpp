// RegistroEstoque.cpp
#include "estoque/RegistroEstoque.h"
#include "cadastros/ufrmPesquisaTransferencias.h"
#include "core/bibliotecaForms.h"
#include "estoque/uDmMasterForn01.h"
#include "estoque/uFrmConfirmaTransf.h"
#include "estoque/uFrmDevolucaoDeProdutos.h"
#include "estoque/uFrmProdEnvioaAnalise_Retorno.h"
#include "estoque/uFrmTransferenciaDeProdutos.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uDmPedido.h"
#include "shell/uRegistro.h"

namespace estoque {

// Connects the stock subsystem to the rest of the program at start-up. Registrar sets the hook
// through which the transfers search in cadastros reaches this library, then gives the shell's
// registry a creator for the resident data module and named entries that open the forms.
// Registering opens no form: each lambda holds its call until the registry runs it with the owner
// form.
void Ganchos_Definir()
{
    cadastros::PesquisaTransferencias_ModuloToTipo = &TfrmTransferenciaDeProdutos_ModuloToTipo;
}

void Registrar()
{
    Ganchos_Definir();
    shell::TRegistro& r = shell::Registro();
    r.Residente("DmMasterForn01", [] { Application->CreateForm(DmMasterForn01); });

    r.Acao("Consultaprodutovendido1", [](TForm* dono) {
        core::Form_MostrarModalELiberar(frmDevolucaoDeProdutos, dono, core::TModalComo::SobreChamadorSombra);
    });
    r.Acao("ransferncia2", [](TForm* dono) { TfrmTransferenciaDeProdutos::Abrir(dono, shell::ModTransf); });
    // Same opener as the notice check below, which passes true and returns the result; here it is
    // dropped.
    r.Acao("Controledetransferncias1", [](TForm* dono) { ConfirmaTransf_Abrir(dono, false); });
    r.Acao("ProdEnviadoParaAnalise_Retorno", [](TForm* dono) { TFrmProdEnvioaAnalise_Retorno::Abrir(dono, false); });
    // The confirmation opened from the notice board; true when it was shown.
    r.Verificacao("ConfirmaTransf_Aviso", [](TForm* dono) { return ConfirmaTransf_Abrir(dono, true); });
}

} // namespace estoque
