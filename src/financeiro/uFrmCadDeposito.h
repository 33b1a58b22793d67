// uFrmCadDeposito.h - the bank-deposit registration screen; its content comes with the cash-desk work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace financeiro {

class TFrmCadDeposito : public TForm {
public:
    explicit TFrmCadDeposito(TComponent* AOwner);
    ~TFrmCadDeposito() override;
};

extern TFrmCadDeposito* FrmCadDeposito;

// Creates the bank-deposit screen, shows it modally over the calling form and releases it.
void CadDeposito_Abrir(TForm* pChamadoPeloForm);

} // namespace financeiro
