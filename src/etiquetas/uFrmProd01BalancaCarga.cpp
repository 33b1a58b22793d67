// uFrmProd01BalancaCarga.cpp
#include "etiquetas/uFrmProd01BalancaCarga.h"
#include "core/bibliotecaForms.h"

namespace etiquetas {

TFrmProd01BalancaCarga* FrmProd01BalancaCarga = nullptr;

TFrmProd01BalancaCarga::TFrmProd01BalancaCarga(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmProd01BalancaCarga");
    Caption("Carga Balança");
    Position(poScreenCenter);
}

TFrmProd01BalancaCarga::~TFrmProd01BalancaCarga()
{
    if (FrmProd01BalancaCarga == this)
        FrmProd01BalancaCarga = nullptr;
}

bool TFrmProd01BalancaCarga::Abrir(TForm* pChamadoPeloForm)
{
    return core::Form_MostrarModalELiberar<TFrmProd01BalancaCarga>(FrmProd01BalancaCarga, pChamadoPeloForm,
                                                                   core::TModalComo::SobreChamadorSombra) == mrOk;
}

} // namespace etiquetas
