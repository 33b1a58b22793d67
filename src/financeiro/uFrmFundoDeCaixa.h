// uFrmFundoDeCaixa.h - the cash-float screen "Fundo de Caixa", shown by the main menu;
// its content comes with the cash-desk work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace financeiro {

class TfrmFundoDeCaixa : public TForm {
public:
    explicit TfrmFundoDeCaixa(TComponent* AOwner);
    ~TfrmFundoDeCaixa() override;
};

extern TfrmFundoDeCaixa* frmFundoDeCaixa;

} // namespace financeiro
