// uFrmFecharEncomendasJux.cpp
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "core/bibliotecaControles.h"

namespace encomendas {

TFrmFecharEncomendasJux* FrmFecharEncomendasJux = nullptr;

TFrmFecharEncomendasJux::TFrmFecharEncomendasJux(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmFecharEncomendasJux");
    Caption("Fechar encomendas balcão");
    Position(poScreenCenter);
    ClientWidth(420);
    ClientHeight(120);
    lblTotalLiquido = core::Controle_NaTela<TLabel>(this, 16, 16, 120, 16);
    lblTotalLiquido->Name("lblTotalLiquido");
    lblTotalLiquido->Caption("Vr Líquido");
    TotalLiquido = core::Controle_NaTela<TCurrencyEdit>(this, 16, 34, 140, 24);
    TotalLiquido->Name("TotalLiquido");
    TotalLiquido->ReadOnly(true);
}

TFrmFecharEncomendasJux::~TFrmFecharEncomendasJux()
{
    if (FrmFecharEncomendasJux == this)
        FrmFecharEncomendasJux = nullptr;
}

} // namespace encomendas
