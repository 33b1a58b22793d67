// uFecharDevolucaoGravar.cpp
#include "fechamento/uFecharDevolucaoGravar.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaNumeros.h"
#include "fechamento/uFecharVendaItens.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDmPedido.h"
#include "shell/uPedi01Cpl.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <cmath>
#include <stdexcept>

namespace fechamento {

namespace {

// A write routine that answered false without ending the action (a key already there): the save stops.
void DevolucaoExigir(bool ok)
{
    // The exception leaves the transaction scope before Confirmar is reached, and Devolucao_Gravar
    // turns it into a result with the failure message.
    if (!ok)
        throw std::runtime_error("Houve uma falha no processo de gravação tente novamente, verifique!");
}

TValor DiaDaDevolucao(TDateTime d) { return TValor::Data(std::floor(d)); }

// GravaVenda stores this text with the version appended, and DevolucaoGravada searches for rows
// starting with it. Both must use the same prefix, or a saved return would not be recognised.
const char* const cDevolucaoObsp2 = "Devolucao=Versão Fc";

} // namespace

// A coupon total of 100 with a net value of 80 gives 20; the result is negative when the net value
// is the larger one.
Currency Devolucao_Desconto(const TDevolucao& d) { return d.TotalDoCupom - d.TotalLiquido; }

shell::TMovi01Item Devolucao_Movi01(const TFecharVendaItem& pItem, const std::string& pPedido, int pNroItem,
                                    TDateTime pHoje)
{
    // The sale's mapping with what a return writes otherwise: prices to four places, no origin, environment, tax
    // codes, discount or rate; a returned line is type '5', any other '1'.
    const auto quatro = [](Currency c) { return core::ArredondaCurr(c, 4); };
    TFecharVendaItem item = pItem;
    item.Venda = quatro(item.Venda);
    item.Custo = quatro(item.Custo);
    item.Ambiente.clear();
    TMovi01ItemValores v;
    // The sign moves into the type: -2 is stored as type '5' with quantity 2, while 3 stays 3 with
    // type '1'.
    v.Tipo = pItem.Qtdade < Currency() ? "5" : "1";
    v.Qtdade = pItem.Qtdade < Currency() ? -pItem.Qtdade : pItem.Qtdade;
    v.Preco = quatro(pItem.Preco);
    return FecharVendaItens_Movi01(pPedido, pNroItem, std::floor(pHoje), item, v);
}

void GravaVenda(core::TTransacaoEscopo& t, const TDevolucao& d, const std::string& pedido)
{
    const Currency desconto = Devolucao_Desconto(d);
    core::TSqlComando cmd;
    // Type 'E' is provisional. ReGravaTipoDocumento changes it to '1' after the other tables are
    // written, and DevolucaoGravada accepts only '1'.
    cmd.Campo("Pedido", pedido)
        .Campo("Tipo", "E")
        .Campo("Tpg", d.TipoDoc)
        .Campo("Condicao", d.Condicao)
        .Campo("Vendedor", d.Vendedor)
        .Campo("CodForn", d.CodClie)
        .Campo("OBSP2", cDevolucaoObsp2 + shell::vVersao);
    if (!d.Obs.empty())
        cmd.Campo("OBS", d.Obs);
    // For a pre-sale these columns stay out of the statement, so an existing order row keeps its
    // own store, operator, date, commission and gross value.
    if (!d.PreVenda) {
        Currency comissao = core::ValorDoPercentualCurr(d.PercComis, d.TotalLiquido);
        // The commission is stored without sign: 5 percent of a net value of -200 gives 10.
        if (comissao < Currency())
            comissao = -comissao;
        cmd.Campo("Loja", shell::vCfg_LOJA)
            .Campo("CodArea", "001")
            .Campo("Operador", std::to_string(shell::vCodUsr))
            .Campo("Data", DiaDaDevolucao(shell::vDataHoje))
            .Campo("PComissao", d.PercComis)
            .Campo("VComissao", comissao)
            .Campo("Percentual", Currency())
            .Campo("Bruto", d.TotalBruto);
    }
    cmd.Campo("Desconto", desconto);
    if (!Trim(d.NumNota).empty())
        cmd.Campo("NumNota", Trim(d.NumNota));
    DevolucaoExigir(cmd.Executar(t.Query(), core::TSqlOperacao::UpdateOrInsert, "PEDI01", "Pedido", true));
    TrocaCplGravar(t, d, pedido);
}

void TrocaCplGravar(core::TTransacaoEscopo& t, const TDevolucao& d, const std::string& pedido)
{
    // Only credit and analysis leave a record here; the other two choices end without writing and
    // count as success.
    if (d.Escolha != vfCredito && d.Escolha != vfAnalise)
        return;
    const std::string campo = d.Escolha == vfCredito ? "CreditoDisponivel" : "EnvioParaAnalise";
    // The gross total changes sign on the way in, so a return of -150 is recorded as 150.
    const std::string sql = shell::Pedi01Cpl_SqlGravar(true, true, pedido, shell::pcTroca, campo,
                                                       shell::Pedi01Cpl_ValorTexto(-d.TotalBruto));
    DevolucaoExigir(core::Sql_Executar(t.Query(), sql, true, true));
}

void GravaItensDaVenda(core::TTransacaoEscopo& t, const TDevolucao& d, const std::string& pedido)
{
    TIBCQuery& q = t.Query();
    // The pre-sale's lines of type 'B' go first; otherwise they would remain beside the lines
    // inserted below for the same order.
    if (d.PreVenda)
        DevolucaoExigir(core::Sql_Executar(q, "delete from MOVI01 where PEDIDO = :PEDIDO and TIPO = 'B'", {{"PEDIDO", pedido}},
                                  true, true));
    for (size_t i = 0; i < d.Itens.size(); ++i) {
        const shell::TMovi01Item m = Devolucao_Movi01(d.Itens[i], pedido, int(i) + 1, shell::vDataHoje);
        DevolucaoExigir(shell::Movi01_Incluir(q, m, true));
    }
}

void GravaContasAreceber(core::TTransacaoEscopo& t, const TDevolucao& d, const std::string& pedido)
{
    TIBCQuery& q = t.Query();
    // Clearing the order's earlier installments keeps a second closing of the same order from
    // doubling them.
    DevolucaoExigir(core::Sql_Executar(q, "delete from RECE01 where PEDIDO = :PEDIDO", {{"PEDIDO", pedido}}, true, true));
    std::string conta;
    // Unlike the writes, this read may fail without stopping the save: BANCO is then written
    // empty.
    if (core::Sql_Abrir(q, "select first 1 CONTA from PARAM01", false, true) && !q.IsEmpty())
        conta = Trim(q.FieldByName("CONTA").AsString());
    q.Close();
    // Read once, so due dates, entry date and payment date of all installments rest on the same
    // day.
    const TDateTime hoje = shell::vDataHoje;
    for (const TDevolucaoParcela& p : Devolucao_Parcelas(d.TotalLiquido, d.Pagto, d.Int, hoje)) {
        core::TSqlComando cmd;
        cmd.Campo("PEDIDO", pedido)
            .Campo("PARCELA", p.Parcela)
            .Campo("DTA_VENCI", DiaDaDevolucao(p.Vencimento))
            .Campo("VL_DEVI", p.Valor)
            .Campo("BANCO", conta)
            .Campo("CODCLIE", d.CodClie)
            .Campo("DATA", DiaDaDevolucao(hoje))
            .Campo("LOJA", shell::vCfg_LOJA)
            .Campo("TIPODOC", d.TipoDoc);
        // An installment due today is entered as already paid in full; for the others the payment
        // columns are left out of the insert.
        if (p.Pago)
            cmd.Campo("DTA_PAGTO", DiaDaDevolucao(hoje)).Campo("VL_PAGO", p.Valor);
        DevolucaoExigir(cmd.Executar(q, core::TSqlOperacao::Insert, "RECE01", "", true));
    }
}

void ReGravaTipoDocumento(core::TTransacaoEscopo& t, const std::string& pedido)
{
    DevolucaoExigir(core::Sql_Executar(t.Query(), "update pedi01 p1 set p1.tipo = '1', nf = '' where p1.pedido = :PEDIDO",
                              {{"PEDIDO", pedido}}, true, true));
}

namespace {

// After a lost commit answer: the return read back by its number, saved to its end (type '1'), on the same
// connection linked again. pSabido false when nobody can tell yet.
bool DevolucaoGravada(TIBCConnection* conexao, const std::string& pedido, bool& sabido)
{
    // Set before the early return, so an empty order number comes back as unknown rather than as
    // known to be absent.
    sabido = false;
    if (pedido.empty())
        return false;
    return Gravacao_Existe(conexao,
                           "select count(*) as N from PEDI01 where PEDIDO = :PEDIDO and TIPO = '1'"
                           " and OBSP2 starting with :OBSP2",
                           {{"PEDIDO", pedido}, {"OBSP2", std::string(cDevolucaoObsp2)}}, sabido);
}

} // namespace

// Runs the whole save in one transaction: order, items, installments, final type, gift vouchers,
// commit. Any failure before the commit returns without Confirmar and is reported as not saved. A
// failed commit is different, because the data may have landed, so the order is read back before
// an answer is given.
TDevolucaoResultado Devolucao_Gravar(TIBCTransaction& pTransacao, const TDevolucao& d)
{
    TDevolucaoResultado r;
    const std::string falha = "Houve uma falha no processo de gravação tente novamente, verifique!";
    // A repeated attempt first asks about the earlier uncertain one. If that order is found,
    // success is reported without writing again; if nobody can tell, it stays uncertain and
    // nothing is written. Only a known absence goes on to a new save, which prevents the same
    // return from being stored twice.
    if (!d.PedidoIncerto.empty()) {
        bool sabido = false;
        if (DevolucaoGravada(pTransacao.DefaultConnection(), d.PedidoIncerto, sabido)) {
            r.Gravada = true;
            r.Pedido = d.PedidoIncerto;
            return r;
        }
        if (!sabido) {
            r.Incerto = true;
            r.Pedido = d.PedidoIncerto;
            r.Mensagem = falha;
            return r;
        }
    }
    // Only a pre-sale keeps its number; otherwise the text starts empty and a new number is
    // generated inside the transaction.
    std::string pedido = d.PreVenda ? Trim(d.Pedido) : std::string();
    bool semResposta = false;
    try {
        // The scope lives inside the outer try block, so it has ended before the read-back further
        // down uses the connection.
        core::TTransacaoEscopo t(pTransacao, core::Retendo);
        if (!t.Iniciada()) {
            r.Mensagem = falha;
            return r;
        }
        if (pedido.empty() && !core::Pedido_GerarNumero(pedido, &t.Transacao())) {
            r.Mensagem = falha;
            return r;
        }
        GravaVenda(t, d, pedido);
        GravaItensDaVenda(t, d, pedido);
        GravaContasAreceber(t, d, pedido);
        ReGravaTipoDocumento(t, pedido);
        // The callback is optional. It runs before the commit and receives the final order number,
        // so a false answer still abandons everything written above.
        if (d.ValesPresente && !d.ValesPresente(pTransacao, pedido)) {
            r.Mensagem = falha;
            return r;
        }
        // This inner try separates a lost commit answer from a failed write: the outer handler
        // knows nothing was confirmed, while here the outcome is open. EAbort passes through both.
        try {
            t.Confirmar();
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception&) {
            semResposta = true;  // rolled back on the way out; whether it landed is asked below
        }
    } catch (const EAbort&) {
        throw;  // a write routine ended the program after its message; nothing of the return is left
    } catch (const std::exception&) {
        r.Mensagem = falha;
        return r;
    }
    if (semResposta) {
        bool sabido = false;
        if (!DevolucaoGravada(pTransacao.DefaultConnection(), pedido, sabido)) {
            // A known absence is a plain failure. When the read-back cannot tell, the number is
            // handed back so that the next attempt can send it as PedidoIncerto.
            r.Incerto = !sabido;
            if (r.Incerto)
                r.Pedido = pedido;
            r.Mensagem = falha;
            return r;
        }
    }
    r.Gravada = true;
    r.Pedido = pedido;
    return r;
}

TDevolucao Devolucao_DaSessao(const TFecharVendaSessao& s, const TDevolucaoEscolhas& e)
{
    TDevolucao d;
    // Copies the whole base part at once, so a field added to TDevolucaoEscolhas is carried over
    // without a line here. The session's values are set afterwards.
    static_cast<TDevolucaoEscolhas&>(d) = e;
    d.Pedido = s.Cabecalho.Pedido;
    d.TotalBruto = s.Cabecalho.Bruto;
    d.TotalLiquido = s.Cabecalho.Liquido;
    d.TipoDoc = s.Cabecalho.TipoDocCodigo;
    d.Condicao = s.Cabecalho.Condicao;
    d.Vendedor = s.Cabecalho.Vendedor;
    d.CodClie = s.Cabecalho.CodClie;
    d.Itens = s.Itens;
    return d;
}

TResultadoFechamento Devolucao_Confirmar(TIBCTransaction& pTransacao, TFecharVendaSessao& s,
                                         const TDevolucaoEscolhas& e)
{
    const TDevolucaoResultado g = Devolucao_Gravar(pTransacao, Devolucao_DaSessao(s, e));
    TResultadoFechamento r;
    r.Pedido = g.Pedido;
    if (!g.Gravada) {
        r.Estado = g.Incerto ? TResultadoFechamento::Incerta : TResultadoFechamento::NaoGravada;
        r.Mensagem = g.Mensagem;
        r.Caixa = {500, 220};
        r.Erro = true;
        return r;
    }
    r.Estado = TResultadoFechamento::Gravada;
    r.Fim = TResultadoFechamento::Fechar;
    // The session changes only after a confirmed save. On failure it keeps its previous order
    // number, and an uncertain number travels in the result alone.
    s.Cabecalho.Pedido = g.Pedido;
    s.OK.Etapa = fetGravada;
    return r;
}

} // namespace fechamento
