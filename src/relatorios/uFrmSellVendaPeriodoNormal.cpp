// uFrmSellVendaPeriodoNormal.cpp
#include "relatorios/uFrmSellVendaPeriodoNormal.h"

namespace relatorios {

TfrmSellVendaPeriodoNormal* frmSellVendaPeriodoNormal = nullptr;

TfrmSellVendaPeriodoNormal::TfrmSellVendaPeriodoNormal(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmSellVendaPeriodoNormal");
    Caption("Resumo por periodo - Normal");
    Position(poScreenCenter);
}

TfrmSellVendaPeriodoNormal::~TfrmSellVendaPeriodoNormal()
{
    if (frmSellVendaPeriodoNormal == this)
        frmSellVendaPeriodoNormal = nullptr;
}

} // namespace relatorios
