// uFrmSelecionaDataELoja.h - the date-and-store selection of the cash reports (it reads vRelatorioCaixaTipo);
// its content comes with the reports work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace relatorios {

class TfrmSelecionaDataELoja : public TForm {
public:
    explicit TfrmSelecionaDataELoja(TComponent* AOwner);
    ~TfrmSelecionaDataELoja() override;
};

extern TfrmSelecionaDataELoja* frmSelecionaDataELoja;

} // namespace relatorios
