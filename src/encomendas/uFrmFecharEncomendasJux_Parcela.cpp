// uFrmFecharEncomendasJux_Parcela.cpp
#include "encomendas/uFrmFecharEncomendasJux_Parcela.h"

namespace encomendas {

TFrmFecharEncomendasJux_Parcela* FrmFecharEncomendasJux_Parcela = nullptr;

TFrmFecharEncomendasJux_Parcela::TFrmFecharEncomendasJux_Parcela(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmFecharEncomendasJux_Parcela");
    Caption("Parcelas");
    Position(poScreenCenter);
}

TFrmFecharEncomendasJux_Parcela::~TFrmFecharEncomendasJux_Parcela()
{
    if (FrmFecharEncomendasJux_Parcela == this)
        FrmFecharEncomendasJux_Parcela = nullptr;
}

bool TFrmFecharEncomendasJux_Parcela::GravaCdsRece01(TIBCQuery&)
{
    // The order's installments come with the installments editor.
    if (CdsRece01.Active())
        CdsRece01.EmptyDataSet();
    return true;
}

} // namespace encomendas
