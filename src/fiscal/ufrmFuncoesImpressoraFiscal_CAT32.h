// ufrmFuncoesImpressoraFiscal_CAT32.h - the fiscal menu's dialog of the CAT files of a period; its content is not built yet.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace fiscal {

class TfrmFuncoesImpressoraFiscal_CAT32 : public TForm {
public:
    explicit TfrmFuncoesImpressoraFiscal_CAT32(TComponent* AOwner);
    ~TfrmFuncoesImpressoraFiscal_CAT32() override;
};

extern TfrmFuncoesImpressoraFiscal_CAT32* frmFuncoesImpressoraFiscal_CAT32;

} // namespace fiscal
