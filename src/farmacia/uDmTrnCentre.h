// uDmTrnCentre.h - benefit program data module; one instance, made by the program block at start and kept to the end.
//
// The program's client talks through files in its folder (station setting "TrnCentre_Pasta", "C:\Mervan\TrnCentr"
// unless set): its operators file "TCTB_OPR.TXT", the request "Req\IntPos" moved to "Req\IntPos.001", the answer
// "Resp\IntPos.001". A copy of the answer to a sale, "C:\Mervan\CnvTrnCentr_Efetiv.Txt", marks a sale effected and
// not yet confirmed. A sale without a query passes every step at once and writes nothing. The card number, NSU or
// CPF typed goes only into the request files.
#pragma once
#include "farmacia/uConvenioComum.h"
#include "farmacia/uConvenioTroca.h"
#include "farmacia/uTrnCentreArquivos.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace farmacia {

// The operations whose answers the module keeps a copy of, in this order.
enum TTrnCentre_Transasao { TrPreAuto, TrEfetiv, TrPgto, TrConfirm, TrAnulacao };

class TDmTrnCentre : public TDmConvenioPreAuto, public TTrnCentreResposta {
public:
    explicit TDmTrnCentre(TComponent* AOwner);
    ~TDmTrnCentre() override;

    // The client's folder, its operators file, and the exchange of one operation (request, answer, the answer's
    // copy).
    static std::string Pasta();
    static std::string ArquivoOperadoras();
    static TConvenioTroca Troca(TTrnCentre_Transasao pOperacao);
    // The copy of the last answer of the operation: "C:\Mervan\CnvTrnCentr_<operation>.Txt".
    static std::string RespostaCopia(TTrnCentre_Transasao pOperacao);

    // The client's card operators (the operators file), loaded before every pre-authorisation.
    TClientDataSet cdsOperadoras;
    // The card entry typed at the query; the fiscal document of the sale.
    std::string vCartao, vNumDoDocumentoFiscal;

    // Shows the holder's screen and asks the client for the pre-authorisation; true when authorised, the items in
    // CdsConsultaItem. On false the module is started again and the sale goes on without the program.
    bool AbrirPreAuto(TForm* pChamadoPeloForm, TDataSet& pQuery);
    // The answer row of the last answer appended to CdsConsulta.
    bool CdsConsulta_Add();
    // The answered items turned into rows of CdsConsultaItem (product by barcode, price chosen); false, said why,
    // for a barcode the store does not know.
    bool CdsProdutos_Add(TForm* pChamadoPeloForm, TIBCQuery& pQuery);
    // Sends the sale of CdsVendaItem under the query, in batches of 12 items, with the fiscal document number;
    // true when every batch was accepted (the items answered in CdsConsultaItem). True at once without a query.
    bool EfetivarTransasao(TForm* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pNumDoDocumentoFiscal);
    // Prints the program's receipt (a management report, two copies) and confirms the transaction; when it cannot
    // be printed the transaction is annulled and the answer is false. True at once without a query.
    bool VendaPrintCupom(TForm* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pNumDoDocumentoFiscal);
    // Annuls a sale effected and left unconfirmed; true when nothing was pending or it was annulled, false (said
    // why) when the sales screen must not open.
    bool AnularPendencia(TForm* pChamadoPeloForm, TIBCQuery& pQuery);

    // The answer file removed; true when it is gone.
    bool RespostaApaga();
    // The five answer copies ("Efetiv" first) and the answer file removed; false at the first that stays.
    bool RespostaApagaPendente();
    // True when the answer came in time.
    bool RespostaAguarda(const std::string& pAguarde);
    // Reads the answer of the operation (its copy kept), applies the status rule and, accepted, appends the
    // answer row and (pProdutos) the items; false, said why, otherwise.
    bool RespostaLe(TForm* pChamadoPeloForm, TIBCQuery& pQuery, TTrnCentre_Transasao pOperacao,
                    bool pProdutos = true);

    // The operators file loaded into cdsOperadoras; false, said why, when the client's folder or file is missing.
    bool OperadorasCarregar(TForm* pChamadoPeloForm);

protected:
    bool IniciarPrograma() override;

private:
    // The operations' steps; the public ones turn what escapes them into a message and false.
    bool AbrirPreAutoPassos(TForm* pChamadoPeloForm, TDataSet& pQuery);
    bool EfetivarTransasaoPassos(TForm* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pNumDoDocumentoFiscal);
    bool VendaPrintCupomPassos(TForm* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pNumDoDocumentoFiscal);
    bool AnularPendenciaPassos(TForm* pChamadoPeloForm, TIBCQuery& pQuery);
    // The request written whole for the client after the old answer is removed; false when it could not be.
    bool Requisicao(TTrnCentre_Transasao pOperacao, const std::vector<std::string>& pLinhas);
    // The request, the wait and the reading of its answer.
    bool Trocar(TForm* pChamadoPeloForm, TIBCQuery& pQuery, TTrnCentre_Transasao pOperacao,
                const std::vector<std::string>& pLinhas, const std::string& pAguardeEnvio,
                const std::string& pAguardeResposta, bool pProdutos);
    // The annulment (0420) of the transaction; true when the client accepted it.
    bool Anular(TForm* pChamadoPeloForm, TIBCQuery& pQuery, const TTrnCentreTransacao& pTransacao);
    // The query's answer row.
    TTrnCentreTransacao TransacaoDaConsulta();
    TTrnCentreEnvio Envio() const;
    bool vProdutosNaResposta = true;
};

extern TDmTrnCentre* DmTrnCentre;

} // namespace farmacia
