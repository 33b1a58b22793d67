// uDmTrnCentre.h - benefit program data module; one instance, made by the program block at start and kept to the end.
//
// The program's screen and exchange files come with the pharmacy work: until then a query is an answer row put in
// CdsConsulta (ConsultaFeita), and a sale without one passes every step at once.
#pragma once
#include "farmacia/uConvenioComum.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <string>

namespace farmacia {

class TDmTrnCentre : public TDmConvenioPreAuto {
public:
    explicit TDmTrnCentre(TComponent* AOwner);
    ~TDmTrnCentre() override;

    // Annuls a benefit-program transaction left pending (its answer file left behind); true when nothing was
    // pending or it was annulled, false when the sales screen must not open. Until the program's exchange files
    // exist nothing is pending.
    bool AnularPendencia(TForm* pForm, TIBCQuery& pQuery);
    // Sends the sale of CdsVendaItem under the query, with the fiscal document number; true when the program
    // confirmed it. Until the exchange files exist the sale goes through Transacao, and nothing is sent (false)
    // without it.
    bool EfetivarTransasao(TForm* pForm, TIBCQuery& pQuery, const std::string& pCupomFiscal);
    std::function<bool(TForm* pForm, const std::string& pCupomFiscal)> Transacao;
    // Removes the answer's exchange files; none are written yet.
    void RespostaApagaPendente();
};

extern TDmTrnCentre* DmTrnCentre;

} // namespace farmacia
