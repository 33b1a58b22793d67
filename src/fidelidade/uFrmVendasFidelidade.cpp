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

} // namespace fidelidade
