// uFrmBaixaDeContasAreceber.h - the receivables settlement screen "Baixa de contas a receber". Its settlement
// comes with the receivables work; the sales screen opens it for a manager.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace financeiro {

class TfrmBaixaDeContasAreceber : public TForm {
public:
    explicit TfrmBaixaDeContasAreceber(TComponent* AOwner);
    ~TfrmBaixaDeContasAreceber() override;

    // Handed to the settlement confirmation, which then keeps the cash desk and store fixed.
    void setFixarCaixaLojaParaBaixar(bool v) { vFixarCaixaLojaParaBaixar = v; }
    // Allows the reversal button.
    void setBotaoEstornar(bool v) { vBotaoEstornar = v; }
    bool vFixarCaixaLojaParaBaixar = false;
    bool vBotaoEstornar = true;
};

extern TfrmBaixaDeContasAreceber* frmBaixaDeContasAreceber;

} // namespace financeiro
