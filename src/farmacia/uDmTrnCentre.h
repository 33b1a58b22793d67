// uDmTrnCentre.h - benefit program data module; one instance, made by the program block at start and kept to the end.
//
// The program's client talks through files in its folder (station setting "TrnCentre_Pasta", "C:\TrnCentr" unless
// set): the request "Req\IntPos" moved to "Req\IntPos.001", the answer "Resp\IntPos.001". A copy of the answer to a
// sale, "C:\Mervan\CnvTrnCentr_Efetiv.Txt", marks a sale effected and not yet confirmed. A sale without a query
// passes every step at once and writes nothing.
#pragma once
#include "farmacia/uConvenioComum.h"
#include "farmacia/uConvenioTroca.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <string>

namespace farmacia {

// The operations whose answers the module keeps a copy of, in this order.
enum TTrnCentre_Transasao { TrPreAuto, TrEfetiv, TrPgto, TrConfirm, TrAnulacao };

class TDmTrnCentre : public TDmConvenioPreAuto {
public:
    explicit TDmTrnCentre(TComponent* AOwner);
    ~TDmTrnCentre() override;

    // The client's folder, and the exchange of one operation (request, answer, the answer's copy).
    static std::string Pasta();
    static TConvenioTroca Troca(TTrnCentre_Transasao pOperacao);
    // The copy of the last answer of the operation: "C:\Mervan\CnvTrnCentr_<operation>.Txt".
    static std::string RespostaCopia(TTrnCentre_Transasao pOperacao);

    // Annuls a benefit-program sale effected and left unconfirmed; true when nothing was pending or it was
    // annulled, false (said why) when the sales screen must not open.
    bool AnularPendencia(TForm* pChamadoPeloForm, TIBCQuery& pQuery);
    // Sends the sale of CdsVendaItem under the query, with the fiscal document number; true when the program
    // confirmed it. Until the exchange files exist the sale goes through Transacao, and nothing is sent (false)
    // without it.
    bool EfetivarTransasao(TForm* pForm, TIBCQuery& pQuery, const std::string& pCupomFiscal);
    std::function<bool(TForm* pForm, const std::string& pCupomFiscal)> Transacao;
    // Prints the program's receipt of the sale and confirms the transaction; true at once without a query.
    bool VendaPrintCupom(TForm* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pNumDoDocumentoFiscal);
    // The answer and the mark of an unconfirmed sale removed.
    void RespostaApagaPendente();

protected:
    bool IniciarPrograma() override;
};

extern TDmTrnCentre* DmTrnCentre;

} // namespace farmacia
