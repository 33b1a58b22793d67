// uFrmMenuFiscal.cpp
#include "fiscal/uFrmMenuFiscal.h"

namespace fiscal {

TFrmMenuFiscal* FrmMenuFiscal = nullptr;

TFrmMenuFiscal::TFrmMenuFiscal(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmMenuFiscal");
    Caption("Menu Fiscal");
    Position(poScreenCenter);
}

TFrmMenuFiscal::~TFrmMenuFiscal()
{
    if (FrmMenuFiscal == this)
        FrmMenuFiscal = nullptr;
}

bool TFrmMenuFiscal::PafEcfAtualizaEstoque(TForm*)
{
    return true;
}

bool TFrmMenuFiscal::GravarQryPedi01_R06RelatorioGerencial(const std::string&, const std::string&)
{
    return true;
}

} // namespace fiscal
