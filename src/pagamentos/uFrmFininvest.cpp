// uFrmFininvest.cpp
#include "pagamentos/uFrmFininvest.h"

namespace pagamentos {

// Supplies the finance kind, title and button text to the shared consultation screen, and opens it
// modally.
TfrmFininvest* frmFininvest = nullptr;

TfrmFininvest::TfrmFininvest(TComponent* AOwner)
    : TfrmTefConsulta(AOwner, TTefConsultaTipo::Fininvest, "Fininvest", "Confirmar")
{
    Name("frmFininvest");
}

void TfrmFininvest::Abrir(TForm* dono)
{
    TefConsulta_Abrir(frmFininvest, dono);
}

} // namespace pagamentos
