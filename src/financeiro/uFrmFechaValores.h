// uFrmFechaValores.h - the cash closing by amounts "Fechamento Caixa - Valores e Data";
// its content comes with the cash-desk work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace financeiro {

class TFrmFechaValores : public TForm {
public:
    explicit TFrmFechaValores(TComponent* AOwner);
    ~TFrmFechaValores() override;

    // Opened by the treasury, set by the caller.
    bool vAcessoTezouraria = false;
    // Opened by the cashier, set by the caller.
    bool vAcessoCaixa = false;
};

extern TFrmFechaValores* FrmFechaValores;

} // namespace financeiro
