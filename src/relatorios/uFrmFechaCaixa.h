// uFrmFechaCaixa.h - the cash-closing report screen "Fecha caixa" (it reads vRelatorioCaixaTipo);
// its content comes with the reports work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace relatorios {

class TfrmFechaCaixa : public TForm {
public:
    explicit TfrmFechaCaixa(TComponent* AOwner);
    ~TfrmFechaCaixa() override;
};

extern TfrmFechaCaixa* frmFechaCaixa;

} // namespace relatorios
