// uFrmFechaDiaTessio.h - the day-closing screen "Fecha dia" (the caller sets its caption);
// its content comes with the cash-desk work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace financeiro {

class TFrmFechaDiaTessio : public TForm {
public:
    explicit TFrmFechaDiaTessio(TComponent* AOwner);
    ~TFrmFechaDiaTessio() override;
};

extern TFrmFechaDiaTessio* FrmFechaDiaTessio;

} // namespace financeiro
