// uNFContigenciaVigia.h - between the follow-up program's resend passes: a document left pending is taken up as
// soon as it appears or the tax authority answers again, not at the next pass of the cycle.
//
// A pending document that the authority already saw (it refused it) waits for the cycle, so that it is never sent
// more often than the cycle sends it.
#pragma once
#include "plataforma/dados/ibc.h"
#include <functional>
#include <set>
#include <string>

namespace nfe {

class TNFeServico;

class TNFContigenciaVigia {
public:
    // The orders pending now (an empty set asks nothing of the authority); pAutoridadeResponde is asked only when
    // something is pending. True when a resend pass is due now: a document no pass has handled yet while the
    // authority answers, or any pending document once the authority answers after it had not.
    bool PassarAgora(const std::set<std::string>& pPendentes, const std::function<bool()>& pAutoridadeResponde);

private:
    std::set<std::string> m_vistos;  // pending when the last pass was asked for
    bool m_foraDoAr = false;
};

// The orders of the documents pending at the station's store (the resend's own list); empty when the list could
// not be read.
std::set<std::string> NFContigencia_Pendentes(TNFeServico& pHost, TIBCQuery& pQuery);
// The authority's status service of the store answers (one try, no message, the station's emission type kept).
bool NFContigencia_AutoridadeResponde(TNFeServico& pHost, const std::string& pLoja);

} // namespace nfe
