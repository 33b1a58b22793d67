// ufrmFuncoesImpressoraFiscal_CAT32.cpp
#include "fiscal/ufrmFuncoesImpressoraFiscal_CAT32.h"

namespace fiscal {

TfrmFuncoesImpressoraFiscal_CAT32* frmFuncoesImpressoraFiscal_CAT32 = nullptr;

TfrmFuncoesImpressoraFiscal_CAT32::TfrmFuncoesImpressoraFiscal_CAT32(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmFuncoesImpressoraFiscal_CAT32");
    Caption("Gerar CAT - Nota Legal (DF/SP)");
    Position(poScreenCenter);
}

TfrmFuncoesImpressoraFiscal_CAT32::~TfrmFuncoesImpressoraFiscal_CAT32()
{
    if (frmFuncoesImpressoraFiscal_CAT32 == this)
        frmFuncoesImpressoraFiscal_CAT32 = nullptr;
}

} // namespace fiscal
