// ufrmOrcamentosAbertos.h - the day-orders dialog "Orçamentos": the orders of the business date, one of which the
// cashier loads into the coupon. Its list comes with the purchase-import work; the sales screen makes it at start.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace vendas {

class TfrmOrcamentosAbertos : public TForm {
public:
    explicit TfrmOrcamentosAbertos(TComponent* AOwner);
    ~TfrmOrcamentosAbertos() override;
};

extern TfrmOrcamentosAbertos* frmOrcamentosAbertos;

} // namespace vendas
