// uNFeConversoes.h - conversions between the program's own codes and those of the NF-e component: the access key
// and model of a loaded document, the document kind, tax code texts, card brand and payment form of an
// installment, the card group's acquirer, and the service item. No state of its own but whether the missing
// acquirer was told in this run.
#pragma once
#include "plataforma/dfe/ComponenteNFe.h"
#include "plataforma/dfe/TiposNFe.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

namespace nfe {

// docLimpar stands for no document kind.
enum TTpDOCe { docNFe, docNFCe, docLimpar };

// The access key of the component's first document (the last 44 characters of its Id); empty without a
// document or a key.
std::string NFeConv_Chave(const dfe::TComponenteNFe& pACBrNFe);
// Characters 21 and 22 of that key ("55" or "65").
std::string NFeConv_ModeloDaChave(const dfe::TComponenteNFe& pACBrNFe);
// Characters 21 and 22 of an access key (its model); empty when the key is shorter.
std::string NFeConv_ChaveModelo(const std::string& pChave);
// The kind of the first document's model; docLimpar without a document.
TTpDOCe NFeConv_TpDOCeDoDocumento(const dfe::TComponenteNFe& pACBrNFe);
// "55" for moNFe, "65" for moNFCe.
std::string NFeConv_ModeloDFParaTexto(dfe::TpcnModeloDF pModelo);
// "65" docNFCe, "55" docNFe, anything else docLimpar.
TTpDOCe NFeConv_ModeloParaTpDOCe(const std::string& pModelo);
// "NFe", "NFCe", otherwise "documento".
std::string NFeConv_TpDOCeNome(TTpDOCe pTipDoc);

// True when the installation is a driving school, or the item type is "09" (services) in a store of "DF".
bool NFeConv_ItemServico(const std::string& pTipoItem, const std::string& pUF);

// Code texts without the origin digit, compared whole; a text of no code of the program gives the default:
// cst00, csosn101 ("40" is csosn400), ipi99, pis99, cof99.
dfe::TCSTIcms NFeConv_StrToCSTIcms(const std::string& pCst);
dfe::TCSOSNIcms NFeConv_StrToCSOSN(const std::string& pCsosn);
dfe::TpcnCstIpi NFeConv_StrToCSTIpi(const std::string& pCst);
dfe::TCSTPis NFeConv_StrToCSTPis(const std::string& pCst);
dfe::TCSTCofins NFeConv_StrToCSTCofins(const std::string& pCst);

// True when the flag is set and the computer's date is before the date's day.
bool NFeConv_AntesDe(bool pFlag, TDateTime pData);

// The brand of a card payment: the brand name, else the BANDEIRA of the payment document of that description,
// else the description, searched in upper case for the brands' words; bcOutros when none is in it.
dfe::TpcnBandeiraCartao NFeConv_BandeiraCartao(const std::string& pNomeBandeira, const std::string& pDescricao);

// The payment form (tPag) of an installment, by the TP_DOC of its payment document (looked up by description in
// the main data module's document list, which the caller has open): card kinds need the authorization and are
// credit when the TEF answer names a credit card (NFeConv_CartaoDaResposta) or the due date is after the
// business date plus 10 days; without a document -1 (empty description) or 0 (not found).
dfe::TpcnFormaPagamento NFeConv_TipoDocParaFormaPagamento(bool pNFCe, const std::string& pArea,
                                                           const std::string& pDescricao,
                                                           const std::string& pAutorizacao, TDateTime pVencimento,
                                                           const std::string& pTipoTransacao);
// The card the TEF answer names in pTipoTransacao: its card kind ("CV", "CP" credit, "D" debit) or the TEF
// manager's transaction code (10 to 19 credit, any other number debit). False when it names none.
bool NFeConv_CartaoDaResposta(const std::string& pTipoTransacao, bool& pCredito);
// The acquirer of a card payment's group: pCnpjDaResposta (the TEF answer's) when it is a valid CNPJ, else the
// store parameter FrenteDeCaixa_OperadoraTefCnpj, else none. The authority refuses a group said integrated
// without the acquirer's CNPJ or the authorisation: such a group goes as not integrated, its brand and
// authorisation kept. Without any acquirer the NF-e log (NFeConv_LogArquivo) says once a run that the store's
// parameter is missing.
void NFeConv_CartaoCredenciadora(dfe::TDetPag& pPag, const std::string& pCnpjDaResposta);
// The NF-e layer's log of the business day: "C:\Mervan\Log\YYYY-MM\YYYY-MM-DD_NFe.LOG".
std::string NFeConv_LogArquivo();
// The missing acquirer was told in this run.
extern bool vNFeConv_CredenciadoraAvisada;
// The payments' values as the document writes them, so that they add up to pTotal to the cent (the authority
// refuses payments below the total): each value as it stands, the last one taking what the others leave (the
// rounding difference between the sale's figures and the document's), through the one apportionment; when that
// would leave the last nothing, each value in proportion to pTotal, the last taking the rest.
std::vector<Currency> NFeConv_PagamentosAoTotal(const std::vector<Currency>& pValores, Currency pTotal);
// The same for the document's payments: those of value (all but tPag 90) less the change add up to pVNF; without
// a payment of value nothing changes.
void NFeConv_PagamentosAoTotal(dfe::TPag& pPag, Currency pVNF);
// The form in force for the document: the same form.
dfe::TpcnFormaPagamento NFeConv_FormaPagamentoVigente(dfe::TpcnFormaPagamento pForma);
// xPag: the description for fpOutro, empty for every other form.
std::string NFeConv_DescricaoOutros(dfe::TpcnFormaPagamento pForma, const std::string& pDescricao);

} // namespace nfe
