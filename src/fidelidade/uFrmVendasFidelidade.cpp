// uFrmVendasFidelidade.cpp
#include "fidelidade/uFrmVendasFidelidade.h"

namespace fidelidade {

TfrmVendasFidelidade* frmVendasFidelidade = nullptr;

TfrmVendasFidelidade::TfrmVendasFidelidade(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmVendasFidelidade");
    Caption("Premiação por Fidelidade");
    Position(poScreenCenter);
}

TfrmVendasFidelidade::~TfrmVendasFidelidade()
{
    if (frmVendasFidelidade == this)
        frmVendasFidelidade = nullptr;
}

// The redemption of a prize comes with the loyalty screen: until then no bonus is redeemed here.
bool TfrmVendasFidelidade::ProcessaBonusRecibo(TForm*, TIBCQuery&)
{
    return vpDesconto == Currency();
}

bool TfrmVendasFidelidade::ImprimirRecibo(TForm*)
{
    return vpDesconto == Currency();
}

} // namespace fidelidade
