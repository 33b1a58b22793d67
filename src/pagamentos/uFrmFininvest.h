// uFrmFininvest.h - the consumer-finance authorisation of the finance company Fininvest for an amount, through the
// SiTef client in "C:\CLIENT": the cheque consultation's screen and steps in the finance kind (uFrmConsultaCheque).
#pragma once
#include "pagamentos/uFrmConsultaCheque.h"

namespace pagamentos {

class TfrmFininvest : public TfrmTefConsulta {
public:
    explicit TfrmFininvest(TComponent* AOwner);
    static void Abrir(TForm* dono);
};

extern TfrmFininvest* frmFininvest;

} // namespace pagamentos
