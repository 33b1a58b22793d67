// uFrmBaixaDeContasAreceber.h - the receivables settlement screen "Baixa de contas a receber". Its settlement
// comes with the receivables work; the sales screen opens it for a manager.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace financeiro {

class TfrmBaixaDeContasAreceber : public TForm {
public:
    explicit TfrmBaixaDeContasAreceber(TComponent* AOwner);
    ~TfrmBaixaDeContasAreceber() override;
};

extern TfrmBaixaDeContasAreceber* frmBaixaDeContasAreceber;

} // namespace financeiro
