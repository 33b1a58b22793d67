// RegistroFarmacia.cpp
#include "farmacia/RegistroFarmacia.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uDmFuncional.h"
#include "farmacia/uDmTrnCentre.h"
#include "farmacia/uDmVidaLink.h"
#include "farmacia/uFrmVendas_TrnCentre.h"
#include "farmacia/uFrmVendas_Vidalink.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uDMMaster.h"
#include "shell/uRegistro.h"

namespace farmacia {

void Registrar()
{
    shell::TRegistro& r = shell::Registro();
    r.Residente("DmTrnCentre", [] { Application->CreateForm(DmTrnCentre); });
    r.Residente("DmVidaLink", [] { Application->CreateForm(DmVidaLink); });
    r.Residente("DmFuncional", [] { Application->CreateForm(DmFuncional); });
    r.Residente("DmEPharmaWeb", [] { Application->CreateForm(DmEPharmaWeb); });
    r.Residente("FrmVendas_TrnCentre", [] { Application->CreateForm(FrmVendas_TrnCentre); });
    r.Residente("FrmVendas_Vidalink", [] { Application->CreateForm(FrmVendas_Vidalink); });
    // A pending benefit-program transaction is undone before a sale; without the module there is none.
    r.Verificacao("TrnCentre_AnularPendencia", [](TForm* dono) {
        return !DmTrnCentre || DmTrnCentre->AnularPendencia(dono, shell::DMMaster->Consulta);
    });
}

} // namespace farmacia
