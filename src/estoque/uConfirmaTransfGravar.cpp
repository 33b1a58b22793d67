// uConfirmaTransfGravar.cpp
#include "estoque/uConfirmaTransfGravar.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaTransacao.h"
#include "estoque/uConfirmaTransfRegras.h"
#include "estoque/uFrmTransferenciaDeProdutosItens.h"
#include "farmacia/uQtda01LoteDados.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>
#include <cmath>
#include <functional>

namespace estoque {

namespace {

// Records the arrival of a transfer by writing rows "4" in MOVI01 from its rows "3" and marking
// the header in PEDI01. There are two ways in: ConfirmaTransf_ConfirmarUma replaces whatever had
// arrived with the whole transfer, while ConfirmaTransf_GravarConferencia adds counted lines to
// it. Both read the sent rows first, then take the stock and the lot of the destination store for
// each row before inserting it. Refusals travel as EConfirmaTransf and become pErro at these two
// entry points, and both commit through Confirmar, which reads the data back when the outcome is
// uncertain.
constexpr const char* cMsgItemNaoLocalizado = "Não foi possível localizar o item!";

Currency Moeda(TIBCQuery& q, const char* campo) { return q.FieldByName(campo).AsCurrency(); }

// The lot of the destination store that matches the origin lot, found or copied there; empty without lot.
std::string LoteDestino(TIBCConnection& pLotes, const std::string& pIdLote, const std::string& pLoja)
{
    // Blank, non-numeric, zero and negative ids all count as "without lot" and give an empty
    // result, not an error.
    const int id = StrToIntDef(Trim(pIdLote), 0);
    if (id <= 0)
        return {};
    farmacia::TQtda01LoteEscolhido lote;
    // An answer of true with an empty lot id is refused as well, so a row sent with a lot is never
    // received without one.
    if (!farmacia::Qtda01Lote_Tipo3ToTipo4(pLotes, id, pLoja, lote) || lote.IdLote.empty())
        throw EConfirmaTransf("Não foi possível localizar o lote \"" + Trim(pIdLote) + "\" na loja " + pLoja + "!");
    return lote.IdLote;
}

double EstoqueDaLojaDestino(TIBCQuery& q, const shell::TMovi01Item& pItem, const std::string& pLoja)
{
    // The exception is changed to EConfirmaTransf because that is the type the entry points catch
    // and turn into pErro.
    try {
        return TTransferenciaDeProdutosItens::RetornaEstoque(q, pItem.CodProd, pItem.Numero, pLoja);
    } catch (const ETransferenciaItens& e) {
        throw EConfirmaTransf(e.Message());
    }
}

bool Inserir(TIBCQuery& q, const shell::TMovi01Item& pLinha) { return shell::Movi01_Gravar(q, dsInsert, pLinha, false); }

// What arrived so far of the transfer: the sum of its rows "4", read through q.
double Recebido(TIBCQuery& q, const std::string& pPedido)
{
    double total = 0;
    // The sum has no group by, so a transfer with no rows "4" still gives one row, made 0 by the
    // coalesce.
    if (core::Sql_Abrir(q, "select coalesce(sum(m.QTDADE), 0) from MOVI01 m where (m.PEDIDO = :PEDIDO) and (m.TIPO = '4')",
                        {{"PEDIDO", TValor(pPedido)}}) &&
        !q.Eof())
        total = q.Fields(0).AsFloat();
    q.Close();
    return total;
}

bool Baixada(TIBCConnection& c, const TConfirmaTransfDoc& d)
{
    TIBCQuery q(c);
    bool sim = false;
    if (core::Sql_Abrir(q, "select p.FONE, p.BANCO from PEDI01 p where (p.PEDIDO = :PEDIDO)", {{"PEDIDO", TValor(d.Pedido)}}) &&
        !q.Eof())
        sim = Trim(q.FieldByName("FONE").AsString()) == "B" &&
              Trim(q.FieldByName("BANCO").AsString()) == std::to_string(d.CodUsr);
    q.Close();
    return sim;
}

// Commits the step; a lost answer is settled by pGravado, asked on a fresh read. False with pErro when it did not land.
bool Confirmar(core::TTransacaoEscopo& t, const std::function<bool()>& pGravado, std::string& pErro)
{
    try {
        // A plain false, without an exception, leaves pErro as the caller had it.
        if (t.Confirmar())
            return true;
    } catch (const EDatabaseError& e) {
        // pGravado is asked only when the commit may have landed. A definite failure goes straight
        // to pErro without another read.
        if (e.ResultadoIncerto() && pGravado())
            return true;
        pErro = e.Message();
    }
    return false;
}

} // namespace

std::vector<shell::TMovi01Item> ConfirmaTransf_ItensEnviados(TIBCQuery& q, const std::string& pPedido)
{
    std::vector<shell::TMovi01Item> itens;
    // In mode ctAberto the statement selects the rows "3"; in the other mode it would return the
    // rows "4".
    if (!core::Sql_Abrir(q, ConfirmaTransf_SqlItens(ctAberto), {{"PEDIDO", TValor(pPedido)}}, true))
        throw EConfirmaTransf(core::Sql_UltimoErro);
    // The rows are copied out in full and q is closed afterwards, so callers can use the same
    // query for stock reads and inserts while they walk the list.
    for (q.First(); !q.Eof(); q.Next()) {
        shell::TMovi01Item m;
        m.Pedido = q.FieldByName("PEDIDO").AsString();
        m.CodProd = q.FieldByName("CODPROD").AsString();
        m.Numero = q.FieldByName("NUMERO").AsString();
        m.IdLote = q.FieldByName("IDLOTE").IsNull() ? "" : q.FieldByName("IDLOTE").AsString();
        m.CST = q.FieldByName("CST").AsString();
        m.Cfop = q.FieldByName("CFOP").AsString();
        m.Qtdade = Moeda(q, "QTDADE");
        m.QtdadeSol = Moeda(q, "QTDADESOL");
        m.Preco = Moeda(q, "PRECO");
        m.PCusto = Moeda(q, "PCUSTO");
        m.Preco_Bruto = Moeda(q, "PRECO_BRUTO");
        m.Desconto = Moeda(q, "DESCONTO");
        m.VL_BC = Moeda(q, "VL_BC");
        m.Aliq_Icms = Moeda(q, "ALIQ_ICMS");
        m.VL_ICMS = Moeda(q, "VL_ICMS");
        m.Aliq_Ipi = Moeda(q, "ALIQ_IPI");
        m.VL_IPI = Moeda(q, "VL_IPI");
        m.VL_BC_ICMS_ST = Moeda(q, "VL_BC_ICMS_ST");
        m.Aliq_St = Moeda(q, "ALIQ_ST");
        m.VL_ICMS_ST = Moeda(q, "VL_ICMS_ST");
        m.VL_BC_PIS_COFINS = Moeda(q, "VL_BC_PIS_COFINS");
        m.ALIQ_PIS = Moeda(q, "ALIQ_PIS");
        m.VL_PIS = Moeda(q, "VL_PIS");
        m.ALIQ_COFINS = Moeda(q, "ALIQ_COFINS");
        m.VL_COFINS = Moeda(q, "VL_COFINS");
        m.Aliq_Outros = Moeda(q, "ALIQ_OUTROS");
        itens.push_back(std::move(m));
    }
    q.Close();
    return itens;
}

bool ConfirmaTransf_MarcarBaixada(TIBCQuery& q, const TConfirmaTransfDoc& d)
{
    // A filled FONE also takes the transfer out of the open list, whose condition is FONE is null.
    // Nothing is committed here.
    return core::Sql_Executar(q, "update PEDI01 set BANCO = :BANCO, FONE = 'B' where (PEDIDO = :PEDIDO)",
                              {{"BANCO", TValor(std::to_string(d.CodUsr))}, {"PEDIDO", TValor(d.Pedido)}}, false, false);
}

bool ConfirmarTransferencia(TIBCQuery& q, TIBCConnection& pLotes, const TConfirmaTransfDoc& d)
{
    // The earlier rows "4" go before the new ones are written, so a partial arrival is not counted
    // twice: with 5 sent and 2 already received, the result is 5, not 7.
    if (!ConfirmaTransf_MarcarBaixada(q, d) ||
        !core::Sql_Executar(q, "delete from MOVI01 where (PEDIDO = :PEDIDO) and (TIPO = '4')",
                            {{"PEDIDO", TValor(d.Pedido)}}, false, false))
        return false;
    for (const shell::TMovi01Item& item : ConfirmaTransf_ItensEnviados(q, d.Pedido)) {
        // Read before this row's insert, so the figure stored with the row is the stock without
        // it.
        const double estoque = EstoqueDaLojaDestino(q, item, d.LojaDestino);
        const std::string lote = LoteDestino(pLotes, item.IdLote, d.LojaDestino);
        if (!Inserir(q, ConfirmaTransf_LinhaEntrada(item, d.LojaDestino, d.DataHoje, estoque, lote)))
            return false;
    }
    return true;
}

bool ConfirmaTransf_ConfirmarUma(TIBCTransaction& pTransacao, const TConfirmaTransfDoc& d, std::string& pErro)
{
    // Cleared first, so false with an empty pErro means a failure that brought no text of its own,
    // such as a missing connection or a scope that did not start.
    pErro.clear();
    TIBCConnection* conexao = pTransacao.DefaultConnection();
    if (!conexao)
        return false;
    // Declared outside the try, so the scope is still open when the refusal is caught and ends,
    // uncommitted, on return.
    core::TTransacaoEscopo t(pTransacao, core::Retendo);
    if (!t.Iniciada())
        return false;
    try {
        if (!ConfirmarTransferencia(t.Query(), *conexao, d))
            return false;
    } catch (const EConfirmaTransf& e) {
        pErro = e.Message();
        return false;
    }
    return Confirmar(t, [&] { return Baixada(*conexao, d); }, pErro);
}

bool GravarEntradas(TIBCQuery& q, TIBCConnection& pLotes, const TConfirmaTransfDoc& d,
                    const std::vector<TConfirmaTransfContado>& pLinhas)
{
    // The sent rows are read once for all counted lines, before q is needed for the stock reads
    // and inserts in the loop.
    const std::vector<shell::TMovi01Item> itens = ConfirmaTransf_ItensEnviados(q, d.Pedido);
    for (const TConfirmaTransfContado& linha : pLinhas) {
        const std::string lote = Trim(linha.IdLote);
        // A line without lot takes the first sent row of its product and size, whatever lot that
        // row has. A line with a lot must match it too.
        const auto item = std::find_if(itens.begin(), itens.end(), [&](const shell::TMovi01Item& i) {
            return i.CodProd == linha.CodProd && i.Numero == linha.Numero && (lote.empty() || Trim(i.IdLote) == lote);
        });
        if (item == itens.end())
            throw EConfirmaTransf(cMsgItemNaoLocalizado);
        const double estoque = EstoqueDaLojaDestino(q, *item, d.LojaDestino);
        // The lot comes from the sent row, not from the counted line, so a line counted without
        // lot still carries the lot of the row it matched.
        const std::string destino = LoteDestino(pLotes, item->IdLote, d.LojaDestino);
        if (!Inserir(q, ConfirmaTransf_LinhaConferida(*item, linha.Qtdade, d.LojaDestino, d.DataHoje, estoque,
                                                      destino)))
            return false;
    }
    return true;
}

bool ConfirmaTransf_GravarConferencia(TIBCConnection& pConexao, const TConfirmaTransfDoc& d,
                                      const std::vector<TConfirmaTransfContado>& pLinhas, bool pSemPendencia,
                                      std::string& pErro)
{
    pErro.clear();
    // A transaction of its own, ended here: the step commits it with retention, and what stays open is dropped.
    TIBCTransaction tr(pConexao);
    // The scope lives inside this lambda so that it has ended before Descartar is called on its
    // transaction.
    const bool gravado = [&] {
        core::TTransacaoEscopo t(tr, core::Retendo);
        if (!t.Iniciada())
            return false;
        double esperado = 0;
        try {
            // Taken before the inserts: what had already arrived plus what was counted now. With 3
            // received and lines of 2 and 1.5, the total to find afterwards is 6.5.
            esperado = Recebido(t.Query(), d.Pedido);
            for (const TConfirmaTransfContado& l : pLinhas)
                esperado += l.Qtdade;
            // With something still pending the header stays unmarked, and rows from earlier
            // conferences are kept because nothing is deleted here.
            if ((pSemPendencia && !ConfirmaTransf_MarcarBaixada(t.Query(), d)) ||
                !GravarEntradas(t.Query(), pConexao, d, pLinhas))
                return false;
        } catch (const EConfirmaTransf& e) {
            pErro = e.Message();
            return false;
        }
        return Confirmar(
            t,
            [&] {
                // A new query on the connection, not the one of the scope whose commit is in
                // doubt.
                TIBCQuery leitura(pConexao);
                // The total is compared within half a unit of the fourth decimal, since sums of
                // doubles need not be exactly equal. The header is checked only if this step was
                // to mark it.
                return std::fabs(Recebido(leitura, d.Pedido) - esperado) < 0.00005 &&
                       (!pSemPendencia || Baixada(pConexao, d));
            },
            pErro);
    }();
    core::TTransacaoEscopo::Descartar(tr);
    return gravado;
}

} // namespace estoque
