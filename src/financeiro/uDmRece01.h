// uDmRece01.h - receivables data module; one instance, made by the program block at start and kept to the end.
#pragma once
#include "core/bibliotecaArray.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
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

// A statement with its bound values: the caller runs it on its own query of either stack (Rece01Cpl_Executar,
// SqlFD_Executar with Parametros), inside its own transaction.
struct TRece01Cpl_Sql {
    std::string Sql;                 // ":NAME" placeholders
    core::TSqlParametros Parametros;
};

// The write of one complement row: Pedido, Parcela, Modulo (its stored name), Campo (upper-cased), Valor (its
// first 999 characters) and Cod_Usr (the logged-in user). With pUpdateOrInsert an update or insert matching
// Pedido,Parcela,Modulo,Campo (the table's key), otherwise a plain insert. False, pSql empty, for a module
// outside the list.
bool Rece01Cpl_SqlSalvar(bool pUpdateOrInsert, const std::string& pPedido, const std::string& pParcela,
                         TRece01Cpl_Sql& pSql, const std::string& pValor, const std::string& pCampo,
                         TRece01Cpl_Modulo pModulo);
// Runs it on the caller's query, in the query's transaction, which it never ends; false when the database
// refused it (logged and shown by the SQL routines): the caller's write fails with it.
bool Rece01Cpl_Executar(TIBCQuery& pQuery, const TRece01Cpl_Sql& pSql);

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
// overdue and going on was not authorised; false for a blank customer or an empty list of kinds.
bool ClienteComContasVencidas(TForm* pChamadoPeloForm, const std::string& pCodClie);

class TDmRece01 : public TDataModule {
public:
    explicit TDmRece01(TComponent* AOwner);
    ~TDmRece01() override;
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
