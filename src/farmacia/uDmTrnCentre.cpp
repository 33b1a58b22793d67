// uDmTrnCentre.cpp
#include "farmacia/uDmTrnCentre.h"

namespace farmacia {

TDmTrnCentre* DmTrnCentre = nullptr;

TDmTrnCentre::TDmTrnCentre(TComponent* AOwner) : TDmConvenioPreAuto(AOwner, "DmTrnCentre", "TrnCentre", true) {}

TDmTrnCentre::~TDmTrnCentre()
{
    if (DmTrnCentre == this)
        DmTrnCentre = nullptr;
}

bool TDmTrnCentre::AnularPendencia(TForm*, TIBCQuery&)
{
    return true;
}

bool TDmTrnCentre::EfetivarTransasao(TForm* pForm, TIBCQuery&, const std::string& pCupomFiscal)
{
    return Transacao && Transacao(pForm, pCupomFiscal);
}

void TDmTrnCentre::RespostaApagaPendente() {}

} // namespace farmacia
