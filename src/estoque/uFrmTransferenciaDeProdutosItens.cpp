// uFrmTransferenciaDeProdutosItens.cpp
#include "estoque/uFrmTransferenciaDeProdutosItens.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaTransacao.h"
#include "cadastros/Prod01Pesquisa.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDmPedido.h"
#include <cmath>

namespace estoque {

namespace {

// Rows without a lot keep IDLOTE null, so an empty id has to be bound as null. Any other text must
// be a whole number, since StrToInt raises EConvertError on the rest, the wildcard "%" included.
TValor LoteValor(const std::string& pIdLote)
{
    return pIdLote.empty() ? TValor::Null() : TValor(StrToInt(pIdLote));
}

// Scales by 10000, rounds half away from zero and scales back: 12.34567 becomes 123456.7, then
// 123457, then 12.3457. The row in MOVI01, the list and the document total all take prices through
// here, so the three agree.
Currency Quatro(double v)
{
    return Currency::DeDouble(std::round(v * 10000) / 10000);
}

} // namespace

// The match ignores case and looks anywhere in the text, because the word comes wrapped in the
// rest of the database's message.
std::string TransferenciaItens_MsgFalha(const std::string& pErro)
{
    return LowerCase(pErro).find("deadlock") != std::string::npos ? cMsgFalhaDeadlock : cMsgFalhaDesconhecida;
}

// The store code becomes a number first and the number a column name. RetornaEstoque splices the
// result into its SQL, where a column cannot be a bound value, so the raw code must never take its
// place.
std::string TransferenciaItens_ColunaEstoque(const std::string& pLoja)
{
    return cadastros::Qtda01_ColunaLoja(cadastros::Qtda01_NumeroLoja(pLoja));
}

// Only the first digit changes: "5152" gives "1152" and "6152" gives "2152". An empty code, or one
// with another first digit, comes back unchanged.
std::string TransferenciaItens_CfopEntrada(const std::string& pCfop)
{
    if (pCfop.empty())
        return pCfop;
    if (pCfop[0] == '5')
        return "1" + pCfop.substr(1);
    if (pCfop[0] == '6')
        return "2" + pCfop.substr(1);
    return pCfop;
}

// pData is written only when the answer is Data; on Limpar and Invalida the caller's value stays
// as it was.
TTransfDataTexto TransferenciaItens_DataDoTexto(const std::string& pTexto, TDateTime& pData)
{
    // Compared before the Trim below, which would cut the outer blanks and leave a text that
    // matches neither mask, the one with a two-digit or the one with a four-digit year.
    if (pTexto == "  /  /  " || pTexto == "  /  /    ")
        return TTransfDataTexto::Limpar;
    std::string t = Trim(pTexto);
    // "05/03/24" is cut into "05/03/" and "24" and becomes "05/03/2024", so a two-digit year lands
    // between 2000 and 2099.
    if (t.size() == 8 && t[2] == '/' && t[5] == '/')
        t = t.substr(0, 6) + "20" + t.substr(6);
    if (t.size() != 10 || t[2] != '/' || t[5] != '/')
        return TTransfDataTexto::Invalida;
    // These are the eight digit positions of dd/mm/yyyy; 2 and 5 hold the slashes tested above.
    // Signs and inner blanks are refused here, before the conversion sees them.
    for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (t[i] < '0' || t[i] > '9')
            return TTransfDataTexto::Invalida;
    // Eight digits can still name no day, as in 31/02/2024. A conversion error gets the same
    // answer as a malformed text.
    try {
        pData = core::Data_DeTextoDMA(t);
    } catch (const EConvertError&) {
        return TTransfDataTexto::Invalida;
    }
    return TTransfDataTexto::Data;
}

namespace {

// A step of an add or a removal, its failures turned into the refusal the screen shows: refused without a text when
// it was already told, or with the database's.
template <class Passo>
void TransferenciaItens_Passo(Passo pPasso)
{
    // The first handler that matches wins, so the order matters: a refusal already worded passes
    // with its text intact, an abort becomes a refusal with an empty text, and only the remaining
    // exceptions are translated by TransferenciaItens_MsgFalha.
    try {
        pPasso();
    } catch (const ETransferenciaItens&) {
        throw;
    } catch (const EAbort&) {
        throw ETransferenciaItens("");
    } catch (const std::exception& x) {
        throw ETransferenciaItens(TransferenciaItens_MsgFalha(x.what()));
    }
}

} // namespace

// Conditions and parameters grow side by side, so each name in the text has its value. One
// statement comes back in either case. Kind "3", no lot, product "00012", size "001" and no
// re-adding gives an update to "R" where IDLOTE is null; the same call with pReadicionando gives a
// delete with the same conditions.
std::vector<TComandoItens> TransferenciaItens_MontarSqlApagarItem(const std::string& pTipo, const std::string& pIdLote,
                                                                  const std::string& pNumero,
                                                                  const std::string& pCodProd,
                                                                  const std::string& pPedido, bool pReadicionando,
                                                                  int pCodUsr)
{
    std::string condicoes = "(PEDIDO = :PEDIDO) and (TIPO = :TIPO)";
    std::vector<std::pair<std::string, TValor>> p = {{"PEDIDO", TValor(pPedido)}, {"TIPO", TValor(pTipo)}};
    // The size is tested only inside the product's branch, so with "%" as product the size is
    // ignored whatever it holds.
    if (pCodProd != "%") {
        condicoes += " and (CODPROD = :CODPROD)";
        p.push_back({"CODPROD", TValor(pCodProd)});
        if (pNumero != "%") {
            condicoes += " and (NUMERO = :NUMERO)";
            p.push_back({"NUMERO", TValor(pNumero)});
        }
    }
    // A comparison with null is never true in SQL, so rows without lot need "is null" and cannot
    // be reached through a bound value.
    if (pIdLote.empty()) {
        condicoes += " and (IDLOTE is null)";
    } else if (pIdLote != "%") {
        condicoes += " and (IDLOTE = :IDLOTE)";
        p.push_back({"IDLOTE", TValor(StrToInt(pIdLote))});
    }
    std::string cancelado;
    // The last case yields a single backslash; the second one in the source is the C++ escape.
    if (pTipo == "3")
        cancelado = "R";
    else if (pTipo == "4")
        cancelado = "S";
    else if (pTipo == "/")
        cancelado = "\\";
    // Returned before CANCELADO and CODUSR join the parameters, so the delete carries values for
    // its conditions alone. Remover depends on that when it turns this form into a count.
    if (pReadicionando || pCodProd == "%" || cancelado.empty())
        return {{"delete from MOVI01 where " + condicoes, p}};
    // The new kind needs a name of its own because :TIPO is already bound to the old kind in the
    // conditions.
    p.push_back({"CANCELADO", TValor(cancelado)});
    p.push_back({"CODUSR", TValor(pCodUsr)});
    return {{"update MOVI01 set TIPO = :CANCELADO, CODUSR_UPDATE = :CODUSR where " + condicoes, p}};
}

// ---------------------------------------------------------------- the writer

struct TTransferenciaDeProdutosItens::TLinha {
    // A copy of the caller's lot. Its Quantidade grows by what the document already stores, and
    // the grown value feeds the taxes, the MOVI01 rows and the list.
    TTransfLote Lote;
    // PedidoOrigem is carried over from the list row, because a re-add deletes the stored row and
    // inserts a new one, which would otherwise lose the link.
    std::string IdLoteDestino, PedidoOrigem;
    bool NaLista = false;
    // Stays zero for an item that is not in the list yet, so subtracting it from the document
    // total changes nothing.
    Currency TotalAntigo;
    TTransfImpostos Impostos;
};

// Both are kept as references, so the connection and the list must outlive this object.
TTransferenciaDeProdutosItens::TTransferenciaDeProdutosItens(TIBCConnection& pBanco, TVirtualTable& pLista)
    : m_banco(pBanco), m_lista(pLista)
{
}

// Adicionar and Remover call this before they open their transaction, and both stop on false.
bool TTransferenciaDeProdutosItens::Converter_LoteToTipo4(const std::string& pIdLote, const std::string& pLoja,
                                                          std::string& pIdDestino)
{
    if (pIdLote.empty() || pIdLote == "%") {
        pIdDestino = pIdLote;
        return true;
    }
    // Emptied first so that an id left from an earlier call cannot pass for an answer. An unset
    // function, a refusal and an empty destination id all count as failure; an empty id let
    // through would later select or write rows without lot.
    pIdDestino.clear();
    return LoteTipo3ToTipo4 && LoteTipo3ToTipo4(pIdLote, pLoja, pIdDestino) && !pIdDestino.empty();
}

// Runs on the caller's query, so inside a write it reads within that same transaction.
// GravarItemMovi01 uses it this way for the destination stock.
double TTransferenciaDeProdutosItens::RetornaEstoque(TIBCQuery& pQuery, const std::string& pCodProd,
                                                     const std::string& pNumero, const std::string& pLoja)
{
    const std::string coluna = TransferenciaItens_ColunaEstoque(pLoja);
    // A code that is no store has no column to select, so the answer is 0 without touching the
    // database.
    if (coluna.empty())
        return 0;
    // A failed read raises instead of returning 0, which would look like an empty stock.
    if (!core::Sql_Abrir(pQuery, "select " + coluna + " from QTDA01 where (CODPROD = :CODPROD) and (NUMERO = :NUMERO)",
                         {{"CODPROD", TValor(pCodProd)}, {"NUMERO", TValor(pNumero)}}, false, true))
        throw ETransferenciaItens(TransferenciaItens_MsgFalha(core::Sql_UltimoErro));
    const double estoque = pQuery.Eof() ? 0 : pQuery.Fields(0).AsFloat();
    pQuery.Close();
    return estoque;
}

// For callers with no query at hand: it opens one on the connection for this single read.
double TTransferenciaDeProdutosItens::RetornaEstoque(const std::string& pCodProd, const std::string& pNumero,
                                                     const std::string& pLoja)
{
    TIBCQuery q(m_banco);
    return RetornaEstoque(q, pCodProd, pNumero, pLoja);
}

// Turns a false result into an exception, which leaves the transaction block before its Confirmar.
// The error text is read at once, before another statement can replace it.
void TTransferenciaDeProdutosItens::Executar(TIBCQuery& q, const TComandoItens& c)
{
    if (!core::Sql_Executar(q, c.Sql, c.Parametros, true, false))
        throw ETransferenciaItens(TransferenciaItens_MsgFalha(core::Sql_UltimoErro));
}

void TTransferenciaDeProdutosItens::ApagarItem(TIBCQuery& q, const std::string& pTipo, const std::string& pIdLote,
                                               const std::string& pNumero, const std::string& pCodProd,
                                               const std::string& pPedido, bool pReadicionando, int pCodUsr)
{
    for (const TComandoItens& c :
         TransferenciaItens_MontarSqlApagarItem(pTipo, pIdLote, pNumero, pCodProd, pPedido, pReadicionando, pCodUsr))
        Executar(q, c);
}

// The kind alone decides the side: "4" writes the row into the destination, with the converted
// CFOP, the destination lot and that store's stock; any other kind writes the origin row.
void TTransferenciaDeProdutosItens::GravarItemMovi01(TIBCQuery& q, const TTransfItemEntrada& e, const TLinha& l,
                                                     const std::string& pLoja, const std::string& pTipo)
{
    const bool entrada = pTipo == "4";
    shell::TMovi01Item m;
    m.Pedido = e.Pedido;
    m.PedidoOrigem = l.PedidoOrigem;
    m.CST = e.Impostos.Cst;
    m.Cfop = entrada ? TransferenciaItens_CfopEntrada(e.Impostos.Cfop) : e.Impostos.Cfop;
    m.Loja = pLoja;
    m.Tipo = pTipo;
    m.CodProd = e.CodProd;
    m.Numero = e.Numero;
    m.Dta_Ped = e.Data;
    // Already the merged quantity, since Adicionar adds the stored one before it calls this.
    m.Qtdade = Currency::DeDouble(l.Lote.Quantidade);
    m.Preco = Quatro(e.Preco.ToDouble());
    m.PCusto = Quatro(e.PCusto.ToDouble());
    m.Preco_Bruto = Quatro(e.PrecoBruto.ToDouble());
    // The origin row keeps the stock found at the check; the destination's is read now, inside the write.
    m.Custo = Currency::DeDouble(entrada ? RetornaEstoque(q, e.CodProd, e.Numero, pLoja) : e.Estoque);
    // Computed once per lot for the merged quantity, so the origin and destination rows carry the
    // same tax values.
    const TTransfImpostos& t = l.Impostos;
    m.VL_BC = t.VL_BC;
    m.Aliq_Icms = t.ALIQ_ICMS;
    m.VL_ICMS = t.VL_ICMS;
    m.VL_BC_ICMS_ST = t.VL_BC_ICMS_ST;
    m.Aliq_St = t.ALIQ_ST;
    m.VL_ICMS_ST = t.VL_ICMS_ST;
    m.Aliq_Ipi = t.ALIQ_IPI;
    m.VL_IPI = t.VL_IPI;
    m.VL_BC_PIS_COFINS = t.VL_BC_PIS_COFINS;
    m.ALIQ_PIS = t.ALIQ_PIS;
    m.VL_PIS = t.VL_PIS;
    m.ALIQ_COFINS = t.ALIQ_COFINS;
    m.VL_COFINS = t.VL_COFINS;
    m.Aliq_Outros = t.ALIQ_OUTROS;
    m.IdLote = entrada ? l.IdLoteDestino : l.Lote.IdLote;
    if (!shell::Movi01_Gravar(q, dsInsert, m, false))
        throw ETransferenciaItens(TransferenciaItens_MsgFalha(core::Sql_UltimoErro));
    // The header takes the user's code only along with a destination row, and only when BANCO
    // differs from it. The entry is constant, so with several lots the same value is written again
    // for each.
    if (entrada && Trim(e.BancoCabecalho) != std::to_string(e.CodUsr))
        Executar(q, {"update PEDI01 set BANCO = :BANCO where (PEDIDO = :PEDIDO)",
                     {{"BANCO", TValor(std::to_string(e.CodUsr))}, {"PEDIDO", TValor(e.Pedido)}}});
}

// Old accounts are deleted and new ones inserted, so running it again for the same order leaves
// one receivable and one payable instead of piling them up. With pTemLinhas false only the
// deletions and the header's new value remain.
void TTransferenciaDeProdutosItens::GeraConta_RecePaga(TIBCQuery& q, const TTransfItemEntrada& e, Currency pTotal,
                                                       bool pTemLinhas)
{
    const TValor pedido(e.Pedido);
    Executar(q, {"delete from RECE01 where (PEDIDO = :PEDIDO)", {{"PEDIDO", pedido}}});
    Executar(q, {"delete from PAGA01 where (PEDIDO = :PEDIDO)", {{"PEDIDO", pedido}}});
    // The header's value follows the items in the same write, through the header's own save.
    if (!CabecalhoGravar)
        throw ETransferenciaItens(cMsgFalhaDesconhecida);
    CabecalhoGravar(q, pTotal);
    if (!pTemLinhas)
        return;
    // A TDateTime counts days, so adding 60 sets the due date sixty days after the document's
    // date.
    const TValor data = TValor::Data(e.Data), vencimento = TValor::Data(e.Data + 60);
    // The receivable belongs to the origin store, which hands the goods over.
    Executar(q, {" INSERT INTO rece01 ( PEDIDO, PARCELA,  LOJA,  DATA,  DTA_VENCI,  VL_DEVI, TIPODOC,  CODCLIE, OBS)"
                 "              VALUES (:PEDIDO, '001', :LOJA, :DATA, :DTA_VENCI, :VL_DEVI, '4',   :CODCLIE, "
                 "'TRANSFERENCIA') ",
                 {{"PEDIDO", pedido},
                  {"LOJA", TValor(e.LojaOrigem)},
                  {"DATA", data},
                  {"DTA_VENCI", vencimento},
                  {"VL_DEVI", TValor(pTotal)},
                  {"CODCLIE", TValor("000001")}}});
    // The payable mirrors it for the same total and dates in the destination store, which receives
    // them.
    Executar(q, {" INSERT INTO PAGA01 ( PEDIDO, PARCELA,  LOJA,  DATA,  DTA_VENCI,  VL_DEVI, TIPODOC,  CODFORN, OBS,"
                 "               tipo, PLANOCONTA)              VALUES (:PEDIDO, '001', :LOJA, :DATA, :DTA_VENCI, "
                 ":VL_DEVI, '21',   :CODFORN, 'TRANSFERENCIA', 'F', 122) ",
                 {{"PEDIDO", pedido},
                  {"LOJA", TValor(e.LojaDestino)},
                  {"DATA", data},
                  {"DTA_VENCI", vencimento},
                  {"VL_DEVI", TValor(pTotal)},
                  {"CODFORN", TValor("011661")}}});
}

namespace {

// A hit also moves the list's cursor to the row found. Adicionar relies on that: it reads or edits
// the current row right after the call.
bool LocalizarNaLista(TVirtualTable& pLista, const std::string& pCodProd, const std::string& pNumero,
                      const std::string& pIdLote)
{
    if (!pLista.Active() || pLista.IsEmpty())
        return false;
    // The product and size are texts, found through the list's index at once; with the lot id, a number, the
    // search would read the whole list at every add. The first row of the product is the lot's own as a rule (the
    // row the search by all three finds first); the whole list is read only when it holds another lot.
    if (!pLista.Locate("CODPROD;NUMERO", TValores{TValor(pCodProd), TValor(pNumero)}))
        return false;
    if (pIdLote.empty())
        return true;
    const TField& lote = pLista.FieldByName("IDLOTE");
    if (!lote.IsNull() && lote.AsInteger() == StrToInt(pIdLote))
        return true;
    return pLista.Locate("CODPROD;NUMERO;IDLOTE", TValores{TValor(pCodProd), TValor(pNumero), LoteValor(pIdLote)});
}

} // namespace

// Destination lots come first, then all writes in one transaction, and the list last, after the
// commit. The vector linhas carries each lot through these phases, so the list shows the very
// quantities and taxes that were stored instead of computing them again.
void TTransferenciaDeProdutosItens::Adicionar(const TTransfItemEntrada& e, const std::vector<TTransfLote>& pLotes)
{
    std::vector<TLinha> linhas;
    // The destination lots are found or copied first, each a register row of its own: the item's write below
    // holds the origin lots' rows and must not wait on a lot read.
    for (const TTransfLote& lote : pLotes) {
        TLinha l;
        l.Lote = lote;
        // Without GravarTipo4 no destination row is written, so the destination id may stay empty.
        // The refusal carries no text of its own.
        if (e.GravarTipo4 && !Converter_LoteToTipo4(lote.IdLote, e.LojaDestino, l.IdLoteDestino))
            throw ETransferenciaItens("");
        linhas.push_back(l);
    }
    if (linhas.empty())
        return;

    // The document's new value goes only into the accounts of the profile that keeps them: the sum of the list is
    // read for them alone.
    Currency total = e.ContasQEZ ? SomaPedigo() : Currency();
    {
        // The inner block ends the transaction's scope before the list is touched. An exception on
        // the way leaves the block without reaching Confirmar.
        core::TTransacaoEscopo t(m_banco);
        if (!t.Iniciada())
            throw ETransferenciaItens("");
        TIBCQuery& q = t.Query();
        TransferenciaItens_Passo([&] {
            for (TLinha& l : linhas) {
                // The stored quantity must be read before ApagarItem removes those rows. With 2
                // stored and 3 picked the new row holds 5; coalesce gives 0 when nothing is stored
                // yet.
                if (l.Lote.SomarGravada) {
                    std::string sql = "select coalesce(sum(QTDADE), 0) from MOVI01 where (PEDIDO = :PEDIDO) and "
                                      "(TIPO = :TIPO) and (CODPROD = :CODPROD) and (NUMERO = :NUMERO) and ";
                    sql += l.Lote.IdLote.empty() ? "(IDLOTE is null)" : "(IDLOTE = :IDLOTE)";
                    core::TSqlParametros p = {{"PEDIDO", TValor(e.Pedido)},
                                              {"TIPO", TValor(e.Tipo)},
                                              {"CODPROD", TValor(e.CodProd)},
                                              {"NUMERO", TValor(e.Numero)}};
                    if (!l.Lote.IdLote.empty())
                        p.push_back({"IDLOTE", LoteValor(l.Lote.IdLote)});
                    if (!core::Sql_Abrir(q, sql, p, false, true))
                        throw ETransferenciaItens(TransferenciaItens_MsgFalha(core::Sql_UltimoErro));
                    l.Lote.Quantidade += q.Fields(0).AsFloat();
                    q.Close();
                }
                l.NaLista = LocalizarNaLista(m_lista, e.CodProd, e.Numero, l.Lote.IdLote);
                if (l.NaLista) {
                    // Read now, while the cursor stands on this lot's row; the next lot moves it.
                    l.PedidoOrigem = m_lista.FieldByName("PedidoOrigem").AsString();
                    l.TotalAntigo = Currency::DeDouble(m_lista.FieldByName("TOTAL").AsFloat());
                }
                TTransfImpostosEntrada imp = e.Impostos;
                // The taxes are worked out again for the whole merged quantity, not added up from
                // the new part.
                imp.Quantidade = l.Lote.Quantidade;
                l.Impostos = TransferenciaImpostos_Valores(imp);
                // Swaps the line's old value for its new one. A list sum of 100 with an old line
                // of 20 and a new one of 5 at 10.00 gives 100 - 20 + 50 = 130. The result is used
                // only by the accounts below.
                total = total - l.TotalAntigo + Currency::DeDouble(Quatro(e.Preco.ToDouble()).ToDouble() *
                                                                   l.Lote.Quantidade);

                // Re-adding is passed as true, so the old rows are really deleted and leave no
                // cancelled copy beside the new ones. This has to come before the insert, or it
                // would delete the fresh row too.
                ApagarItem(q, e.Tipo, l.Lote.IdLote, e.Numero, e.CodProd, e.Pedido, true, e.CodUsr);
                if (e.GravarTipo4)
                    ApagarItem(q, "4", l.IdLoteDestino, e.Numero, e.CodProd, e.Pedido, true, e.CodUsr);
                GravarItemMovi01(q, e, l, e.LojaOrigem, e.Tipo);
                if (e.GravarTipo4)
                    GravarItemMovi01(q, e, l, e.LojaDestino, "4");
            }
            // Runs once, after the loop, because the total is complete only when the last lot has
            // been exchanged.
            if (e.ContasQEZ)
                GeraConta_RecePaga(q, e, total, true);
        });
        if (!t.Confirmar()) {
            // The answer may be lost with the commit itself: the last origin row says whether it landed.
            const TLinha& l = linhas.back();
            // One row is enough to tell, as all rows went into a single transaction. The quantity
            // belongs to the test: a re-add may have left an older row with the same keys but
            // another quantity.
            TIBCQuery r(m_banco);
            std::string sql = "select count(*) from MOVI01 where (PEDIDO = :PEDIDO) and (TIPO = :TIPO) and "
                              "(CODPROD = :CODPROD) and (NUMERO = :NUMERO) and (QTDADE = :QTDADE) and ";
            sql += l.Lote.IdLote.empty() ? "(IDLOTE is null)" : "(IDLOTE = :IDLOTE)";
            core::TSqlParametros p = {{"PEDIDO", TValor(e.Pedido)},
                                      {"TIPO", TValor(e.Tipo)},
                                      {"CODPROD", TValor(e.CodProd)},
                                      {"NUMERO", TValor(e.Numero)},
                                      {"QTDADE", TValor(Currency::DeDouble(l.Lote.Quantidade))}};
            if (!l.Lote.IdLote.empty())
                p.push_back({"IDLOTE", LoteValor(l.Lote.IdLote)});
            // If the check itself cannot be read, the write counts as not landed and the list
            // stays untouched.
            if (!core::Sql_Abrir(r, sql, p, false, true) || r.Fields(0).AsInteger() == 0)
                throw ETransferenciaItens("");
        }
    }

    // Saved: the list mirrors the rows now stored.
    for (const TLinha& l : linhas) {
        // Searched again because the loop above left the cursor on the last lot. An existing row
        // keeps its identity fields and gets only new values; a new one is filled completely.
        if (LocalizarNaLista(m_lista, e.CodProd, e.Numero, l.Lote.IdLote)) {
            m_lista.Edit();
        } else {
            m_lista.Append();
            m_lista.FieldByName("PEDIDO").AsString(e.Pedido);
            m_lista.FieldByName("DTA_PED").AsDateTime(e.Data);
            m_lista.FieldByName("LOJA").AsString(e.LojaOrigem);
            m_lista.FieldByName("TIPO").AsString(e.Tipo);
            m_lista.FieldByName("CODPROD").AsString(e.CodProd);
            m_lista.FieldByName("NUMERO").AsString(e.Numero);
            m_lista.FieldByName("DESCRICAO").AsString(e.Descricao);
            m_lista.FieldByName("REF").AsString(e.Ref);
            m_lista.FieldByName("lkProd01Cor_Nome").AsString(e.Cor);
            m_lista.FieldByName("LKPROD01_NCM").AsString(e.Ncm);
            m_lista.FieldByName("LKPROD01_NCMCEST").AsString(e.Cest);
            m_lista.FieldByName("lkProd01Colecao_Nome").AsString(e.Colecao);
            if (!l.Lote.IdLote.empty()) {
                m_lista.FieldByName("IDLOTE").AsInteger(StrToInt(l.Lote.IdLote));
                m_lista.FieldByName("LKQTDA01LOTE_NLOTE").AsString(l.Lote.NLote);
                // A zero date means the lot has none, so the field is left null instead of showing
                // day zero.
                if (l.Lote.DVal != 0)
                    m_lista.FieldByName("LKQTDA01LOTE_DVAL").AsDateTime(l.Lote.DVal);
                if (l.Lote.DFab != 0)
                    m_lista.FieldByName("LKQTDA01LOTE_DFAB").AsDateTime(l.Lote.DFab);
            }
        }
        const TTransfImpostos& t = l.Impostos;
        m_lista.FieldByName("CST").AsString(e.Impostos.Cst);
        m_lista.FieldByName("CFOP").AsString(e.Impostos.Cfop);
        const std::pair<const char*, Currency> impostos[] = {
            {"VL_BC", t.VL_BC},
            {"ALIQ_ICMS", t.ALIQ_ICMS},
            {"VL_ICMS", t.VL_ICMS},
            {"ALIQ_IPI", t.ALIQ_IPI},
            {"VL_IPI", t.VL_IPI},
            {"VL_BC_ICMS_ST", t.VL_BC_ICMS_ST},
            {"ALIQ_ST", t.ALIQ_ST},
            {"VL_ICMS_ST", t.VL_ICMS_ST},
            {"VL_BC_PIS_COFINS", t.VL_BC_PIS_COFINS},
            {"ALIQ_PIS", t.ALIQ_PIS},
            {"VL_PIS", t.VL_PIS},
            {"ALIQ_COFINS", t.ALIQ_COFINS},
            {"VL_COFINS", t.VL_COFINS},
            {"ALIQ_OUTROS", t.ALIQ_OUTROS}};
        for (const auto& [campo, valor] : impostos)
            m_lista.FieldByName(campo).AsFloat(valor.ToDouble());
        // The same four-decimal rounding as in the MOVI01 row, so the list shows the prices that
        // were stored.
        m_lista.FieldByName("PCUSTO").AsFloat(Quatro(e.PCusto.ToDouble()).ToDouble());
        m_lista.FieldByName("PRECO").AsFloat(Quatro(e.Preco.ToDouble()).ToDouble());
        m_lista.FieldByName("PRECO_BRUTO").AsFloat(Quatro(e.PrecoBruto.ToDouble()).ToDouble());
        m_lista.FieldByName("Qtdade").AsFloat(l.Lote.Quantidade);
        m_lista.FieldByName("QTDADESOL").AsFloat(l.Lote.Quantidade);
        m_lista.FieldByName("DESCONTO").AsFloat(0);
        m_lista.FieldByName("CUSTO").AsFloat(e.Estoque);
        // TOTAL is not set here: the BeforePost handler of the screen's list derives it from
        // Qtdade and PRECO and updates the running sums.
        m_lista.Post();
    }
}

// The item is the list's current row, so its keys are copied into strings first and the cursor has
// to stay there until the final Delete.
void TTransferenciaDeProdutosItens::Remover(const std::string& pPedido, const std::string& pTipo, bool pTipo4,
                                            const std::string& pLojaDestino, int pCodUsr)
{
    if (!m_lista.Active() || m_lista.IsEmpty())
        return;
    const TField& fLote = m_lista.FieldByName("IDLOTE");
    // A null lot becomes an empty text, which the statement builder turns into "IDLOTE is null".
    const std::string idLote = fLote.IsNull() ? std::string() : std::to_string(fLote.AsInteger());
    const std::string numero = m_lista.FieldByName("NUMERO").AsString();
    const std::string codProd = m_lista.FieldByName("CODPROD").AsString();
    std::string idDestino;
    if (pTipo4 && !Converter_LoteToTipo4(idLote, pLojaDestino, idDestino))
        throw ETransferenciaItens("");
    {
        core::TTransacaoEscopo t(m_banco);
        if (!t.Iniciada())
            throw ETransferenciaItens("");
        TransferenciaItens_Passo([&] {
            // Re-adding is passed as false, so kinds "3", "4" and "/" stay in MOVI01 under their
            // cancelled kind.
            ApagarItem(t.Query(), pTipo, idLote, numero, codProd, pPedido, false, pCodUsr);
            if (pTipo4)
                ApagarItem(t.Query(), "4", idDestino, numero, codProd, pPedido, false, pCodUsr);
        });
        if (!t.Confirmar()) {
            // A lost answer: the item is gone when no row of its kind is left.
            TIBCQuery r(m_banco);
            // Asks for the delete form only to borrow its conditions and parameters; nothing is
            // deleted here. The update form would bring two values that the count has no names
            // for.
            const TComandoItens c =
                TransferenciaItens_MontarSqlApagarItem(pTipo, idLote, numero, codProd, pPedido, true, pCodUsr).front();
            // The 6 is the length of "where ", so the text after it is the bare condition. A
            // landed cancellation changed TIPO, the rows no longer match and the count is 0.
            const std::string sql = "select count(*) from MOVI01 where " + c.Sql.substr(c.Sql.find("where ") + 6);
            if (!core::Sql_Abrir(r, sql, c.Parametros, false, true) || r.Fields(0).AsInteger() != 0)
                throw ETransferenciaItens("");
        }
    }
    // Reached only once the cancellation is known to be stored; the list's BeforeDelete handler
    // takes the row out of the sums.
    m_lista.Delete();
}

// A closed or empty list gives zero without asking for the aggregate. Adicionar uses this as the
// starting value of the document total.
Currency TTransferenciaDeProdutosItens::SomaPedigo() const
{
    if (!m_lista.Active() || m_lista.IsEmpty())
        return {};
    return Currency::DeDouble(m_lista.Agregado("SUM", "TOTAL").AsFloat());
}

} // namespace estoque
