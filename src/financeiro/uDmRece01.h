// uDmRece01.h - receivables data module; one instance, made by the program block at start and kept to the end.
#pragma once
#include "core/bibliotecaArray.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaPerguntas.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace financeiro {

// The modules of the installment complements (RECE01_CPL.MODULO).
enum TRece01Cpl_Modulo : int { rcRenegociar, rcConciliacaoOFX, rcTef, rcPix, rcLinkPagto };

// The module's name as stored: upper case without its prefix ("TEF", "CONCILIACAOOFX"); empty outside the list.
std::string Rece01Cpl_ModuloParaStr(TRece01Cpl_Modulo pModulo);
// The query of an order's complement values of one module and field (upper-cased), the newest first; an empty
// pParcela leaves the installment out. Values quoted by the core's SQL text routine.
std::string Rece01Cpl_SqlConsulta(const std::string& pPedido, const std::string& pParcela, TRece01Cpl_Modulo pModulo,
                                  const std::string& pCampo);

// The statement that stores one complement row: Pedido, Parcela, Modulo (its stored name), Campo (upper-cased),
// Valor (its first 999 characters) and Cod_Usr (the logged-in user), every value a literal of the core quoting
// routine. With pUpsert an update or insert matching Pedido,Parcela,Modulo,Campo, otherwise a plain insert.
// Empty for a module outside the list. The caller runs it in its own transaction.
std::string Rece01Cpl_SqlSalvar(bool pUpsert, const std::string& pPedido, const std::string& pParcela,
                                TRece01Cpl_Modulo pModulo, const std::string& pCampo, const std::string& pValor);
// Runs it on the caller's query, in the query's transaction, which it never ends; false when the database
// refused it (logged and shown by the SQL routines) or the text is empty: the caller's write fails with it.
bool Rece01Cpl_Executar(TIBCQuery& pQuery, const std::string& pSql);

// One overdue installment as the list shows it.
struct TContaVencida {
    std::string Pedido;
    TDateTime Data = 0, Vencimento = 0;
    std::string Documento;  // the payment document's description
    Currency Valor;         // VL_DEVI_LIG
};
// The document codes of the parameter: split at ";", each trimmed, empty pieces left out.
core::TDynamicStringArray ContasVencidas_TiposDoc(const std::string& pParametro);
// The customer's overdue installments of those documents (open, net above 0, nothing paid, due before pHoje),
// by due date, date, order and document; codes, customer and day bound.
std::string ContasVencidas_Sql(const core::TDynamicStringArray& pTiposDoc, const std::string& pCodClie,
                               TDateTime pHoje, core::TSqlParametros& pParametros);
// The HTML body of the list: a numbered row per installment and the total of their values.
std::string ContasVencidas_Html(const std::vector<TContaVencida>& pContas);
// The box: 650 wide, 209 + 21 per row, 650 high from 20 rows on.
core::TCaixa ContasVencidas_Caixa(int pLinhas);

// The customer has open receivables overdue (open, net amount above 0, nothing paid, due before the business
// date) of the payment-document kinds listed by the general parameter VendaVencidaMostrar_TipoDoc; with the
// list shown ("Existem contas a receber vencida(s)") the manager may authorise going on. True when some are
// overdue and going on was not authorised; false for a blank customer or an empty list of kinds. The list is shown
// through pPerguntas.
bool ClienteComContasVencidas(core::TPerguntas& pPerguntas, const std::string& pCodClie);
// The manager's consent to going on with overdue receivables, given by the subsystem's wiring (the manager form
// over the modal screen on top, else the active window; the access right "cbGerente").
extern std::function<bool(const std::string& pTexto)> vContasVencidasGerenteAutorizar;

// ---- settlement and reversal

// One instalment of a settlement (the caller's work table; rows left unmarked take no part).
struct TRece01Baixa {
    bool Marcar = false;
    std::string Pedido;     // 10
    std::string Parcela;    // 3
    std::string Loja;       // 2
    TDateTime Data = 0;     // issue date
    TDateTime Dta_Venci = 0;
    std::string CodClie;    // 6
    std::string TipoDoc;    // 2, the payment document to record
    Currency Vl_Devi;       // before additions and discount
    Currency Vl_Acresc;
    Currency Vl_Desc;
    Currency Vl_Devi_Lig;   // Vl_Devi + Vl_Acresc - Vl_Desc
    Currency Vl_Pago;       // received; 0 is the whole net amount
    std::string Documento;  // 10
    std::string Obs;        // 80
    std::string Retorno20;  // not filled by the callers
};
using TRece01BaixaTabela = std::vector<TRece01Baixa>;

// One settled instalment to reopen. The settlement key is Retorno20 when given, else pedido_autoriza.
struct TRece01Estorno {
    bool Marcar = false;
    std::string Pedido;
    std::string Parcela;
    std::string Loja;
    std::string TipoDoc;
    TDateTime Dta_Pagto = 0;
    Currency Vl_Pago;
    TDateTime Dta_Autoriza = 0;
    std::string pedido_autoriza;
    std::optional<std::string> Retorno20;
};
using TRece01EstornoTabela = std::vector<TRece01Estorno>;

// What a row of a settlement receives (Vl_Pago, or the net amount when 0) and what it leaves owed.
Currency Rece01Baixa_Recebido(const TRece01Baixa& r);
Currency Rece01Baixa_Diferenca(const TRece01Baixa& r);

// Settles the marked rows in one transaction of its own on the main connection: each open instalment updated,
// a remainder instalment for what a partial payment leaves, the cash-desk entry of the store-credit money.
// pImprimirRecibos prints a receipt per row after the commit; pLojaCaixa empty books the entry in the
// station's store; pValorPago is what the customer hands over (0 for an employee withdrawal). True when all
// of it was committed; otherwise nothing was written and the message was told through pPerguntas. The receipts
// print through pChamadoPeloForm.
bool Rece01_Baixar(core::TPerguntas& pPerguntas, TForm* pChamadoPeloForm, TRece01BaixaTabela& pTabela,
                   bool pImprimirRecibos, const std::string& pChaveBaixa, const std::string& pLojaCaixa,
                   TDateTime pDataPagto, Currency pValorPago);
// The same on another connection than the main one.
bool Rece01_Baixar(TIBCConnection& pConexao, core::TPerguntas& pPerguntas, TForm* pChamadoPeloForm,
                   TRece01BaixaTabela& pTabela, bool pImprimirRecibos, const std::string& pChaveBaixa,
                   const std::string& pLojaCaixa, TDateTime pDataPagto, Currency pValorPago);
// Rece01_Baixar of one instalment.
bool Rece01_BaixarParcela(core::TPerguntas& pPerguntas, TForm* pChamadoPeloForm, bool pImprimirRecibos,
                          const std::string& pPedido, const std::string& pParcela, const std::string& pLoja,
                          const std::string& pCodClie, TDateTime pData, TDateTime pDta_Venci, Currency pVl_Devi,
                          Currency pVl_Acresc, Currency pVl_Desc, Currency pVl_Devi_Lig, const std::string& pTipoDoc,
                          const std::string& pDocumento, const std::string& pObs, const std::string& pChaveBaixa,
                          const std::string& pLojaCaixa, TDateTime pDataPagto, Currency pValorPago);
// Reopens the marked settled instalments and writes the bank counter-entries of their settlement keys, in one
// transaction of its own; the cash-desk entry and remainder instalments of the settlement stay. The caller has
// obtained the supervisor's authorisation.
bool Rece01_Estornar(core::TPerguntas& pPerguntas, TRece01EstornoTabela& pTabela);
bool Rece01_Estornar(TIBCConnection& pConexao, core::TPerguntas& pPerguntas, TRece01EstornoTabela& pTabela);
// Rece01_Estornar of one instalment.
bool Rece01_EstornarParcela(core::TPerguntas& pPerguntas, const std::string& pPedido, const std::string& pParcela,
                            const std::string& pLoja, const std::string& pTipoDoc, TDateTime pDta_Pagto,
                            Currency pVl_Pago, const std::string& pChaveBaixa);

class TDmRece01 : public TDataModule {
public:
    explicit TDmRece01(TComponent* AOwner);
    ~TDmRece01() override;

    // The instalments with their document's description (LkTipo_Doc_Descricao) and the boletos, in the sale
    // transaction; both texts end in "where (1=1)" for the callers' conditions. Rows are keyed by PEDIDO,PARCELA.
    TIBCQuery QryRece01, QryRece01_Boleto, QryGeral;
    TDataSource dsRece01, dsRece01_Boleto;
    // The two texts as designed, kept by DataModuleCreate so that callers append to the unchanged base.
    std::string vQryInicial_Rece01, vQryInicial_Rece01_Boleto;

    void DataModuleCreate();
};

extern TDmRece01* DmRece01;

// ---- Payment receipt and settlement confirmation

// What the payment receipt of one settled installment prints.
struct TRece01Comprovante {
    std::string Pedido, Parcela;
    TDateTime Vencimento = 0, Pagamento = 0;
    Currency Devido, Desconto, Acrescimo, Pago;
};
// The receipt's lines pLargura characters wide: the head "Comprovante de pagamento", the two-column body
// (labels bold, 9 letters and ": "), the signatures, the authentication line and the usual footer.
std::vector<std::string> Rece01_ComprovanteLinhas(TForm* pForm, const TRece01Comprovante& pComprovante, int pLargura);
// "autenticação " + due and payment dates as yymmdd, the amount paid in cents (at least 6 digits), order and
// installment.
std::string Rece01_ComprovanteAutenticacao(const TRece01Comprovante& pComprovante);
// One copy on the station's receipt printer, else as a management report on its fiscal printer; a station with
// neither prints nothing (true). False when the printer in use did not print it. The customer and the note are
// taken and not printed.
bool Rece01_ImprimirComprovante(TForm* pChamadoPeloForm, const std::string& pPedido, const std::string& pParcela,
                                const std::string& pLoja, const std::string& pCodClie, TDateTime pDta_Venci,
                                TDateTime pDta_Pagto, Currency pVl_Devi, Currency pVl_Desc, Currency pVl_Acresc,
                                Currency pVl_Pago, const std::string& pObs);

} // namespace financeiro
