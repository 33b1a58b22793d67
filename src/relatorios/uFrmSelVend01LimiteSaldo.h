// uFrmSelVend01LimiteSaldo.h - the salesmen's limits and balances; its content comes with the reports work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace relatorios {

class TFrmSelVend01LimiteSaldo : public TForm {
public:
    explicit TFrmSelVend01LimiteSaldo(TComponent* AOwner);
    ~TFrmSelVend01LimiteSaldo() override;
};

extern TFrmSelVend01LimiteSaldo* FrmSelVend01LimiteSaldo;

} // namespace relatorios
