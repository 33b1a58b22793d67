// uFecharVendaGravacao.cpp
#include "fechamento/uFecharVendaGravacao.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaTransacao.h"
#include "fechamento/uFecharVendaDocumentoDevido.h"
#include "fechamento/uFecharVendaItens.h"
#include "fechamento/uFecharVendaPedido.h"
// The installments' writer (Grava_Rece01) is declared with its window.
#include "fechamento/ufrmParcelasDaVenda.h"
#include "fiscal/uDmEcf.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uFrmVendasPreVenda.h"
#include <functional>
#include <memory>

namespace fechamento {

namespace {

// Saves a closed sale as one transaction and reports whether it is stored, not stored or
// uncertain. FecharVenda_Gravar opens the scopes, runs the write steps in order and commits; when
// the commit itself fails, the order is read back to learn what happened. The later functions work
// on an order already stored: its installments, its final type, its grouped orders or its
// cancelling. Most writers report an ordinary failure as a result but let EAbort through, so
// callers have to expect both. Leaving a scope without confirming it is what undoes a step.
const char* const kMsgNaoSalva = "Essa venda pode não ter sido salva!";

TFecharVendaResultado VendaNaoGravada(const std::string& pedido = {})
{
    return {false, false, pedido, kMsgNaoSalva};
}

// Header, complements, items, installments, bonus, consignment and vouchers; false at the first that fails.
bool VendaGravarPassos(TIBCTransaction& tr, TIBCQuery& q, const TFecharVendaCabecalho& c, bool altera, std::string& pedido,
            std::vector<TFecharVendaItem>& itens, const std::vector<TFecharVendaParcela>& parcelas)
{
    // A new sale enters with pedido empty and GravaVenda fills it in through the reference; the
    // later steps all write under that number, so the header has to come first.
    if (altera ? !AlteraPedido(q, c, pedido) : !GravaVenda(q, c, pedido))
        return false;
    if (!Pedi01Complementos_Gravar(q, c, pedido))
        return false;

    bool itensOk = true;
    // The order of the tests matters. A grouped pre-sale is caught before the altera test,
    // otherwise its items would go through the update branch although they are already in their
    // orders.
    if (c.TipoTela == "VendaManual")
        itensOk = GravaItensDaVendaManual(q, c, pedido, itens);
    else if (c.PreVenda && c.TelaVendasAberta && FecharVenda_Agrupada(c))
        itensOk = true;  // already in their orders
    else if (c.PreVenda && c.TelaVendasAberta && altera)
        itensOk = GravaItensUpdateBTo1(q, c, pedido, itens);
    else if (c.TelaVendasAberta)
        itensOk = GravaItensDaVenda(q, c, pedido, itens);
    else
        itensOk = GravaItensDaVendaJux(q, c, pedido, itens);
    if (!itensOk)
        return false;

    if (c.ParcelasNecessarias && !Grava_Rece01(q, c, pedido, parcelas))
        return false;
    // A hook that is not set counts as nothing to do, while one that is set and returns false
    // stops the whole save.
    if (c.FidelidadeBonusUsado_Salvar && !c.FidelidadeBonusUsado_Salvar(q, pedido))
        return false;
    if (c.ConsignadoDevolvendo && FecharVenda_ConsignadoConcluirSalvar() &&
        !FecharVenda_ConsignadoConcluirSalvar()(q, pedido))
        return false;
    // This hook gets the transaction rather than the shared query, unlike the two before it.
    if (c.ValesPresente && c.ValesPresente_Salvar && !c.ValesPresente_Salvar(tr, pedido))
        return false;
    return true;
}

} // namespace

std::function<bool(TIBCQuery& pQuery, const std::string& pPedido)>& FecharVenda_ConsignadoConcluirSalvar()
{
    // Built on the first call and then shared by the whole program, so a hook can be registered by
    // assigning to the returned reference, even during static initialisation. Until then it is
    // empty, and the caller tests for that.
    static std::function<bool(TIBCQuery& pQuery, const std::string& pPedido)> gancho;
    return gancho;
}

void FecharVenda_NaoSalvaAvisar(core::TPerguntas& pPerguntas) { pPerguntas.Erro(kMsgNaoSalva, {500, 220}); }

bool Gravacao_Existe(TIBCConnection* conexao, const std::string& sql, const core::TSqlParametros& p, bool& sabido)
{
    // Stays false until the count has been read. A false result with sabido true means no such
    // row; a false result with sabido false means the question got no answer.
    sabido = false;
    if (!conexao)
        return false;
    try {
        if (!conexao->Connected())
            conexao->Connect();
        core::TTransacaoEscopo leitura(*conexao);
        if (!leitura.Iniciada())
            return false;
        TIBCQuery& q = leitura.Query();
        if (!core::Sql_Abrir(q, sql, p, false, true))
            return false;
        // A count(*) yields one row even when nothing matches, so N can be read without testing
        // for an empty result.
        const bool existe = q.FieldByName("N").AsInteger() > 0;
        q.Close();
        sabido = true;
        return existe;
    } catch (const EAbort&) {
        // Swallowed here, unlike in the writers: a read that fails only leaves the answer unknown.
        return false;
    } catch (const std::exception&) {
        return false;  // still no link
    }
}

bool Gravacao_PedidoExiste(TIBCConnection* pConexao, const std::string& pPedido, const std::string& pLoja,
                           bool& pSabido)
{
    return Gravacao_Existe(pConexao, "select count(*) as N from PEDI01 where PEDIDO = :PEDIDO and LOJA = :LOJA",
                           {{"PEDIDO", pPedido}, {"LOJA", pLoja}}, pSabido);
}

namespace {

// After a commit whose answer failed: the order read back by its key on a link of its own. A new order exists
// only when the commit landed (its number was drawn inside); an existing one carries the values just written.
TFecharVendaResultado VendaResolverIncerta(TIBCTransaction& tr, const TFecharVendaCabecalho& c, bool altera,
                                           const std::string& pedido)
{
    // Without a number there is no key to look for, so the sale is reported as not saved without
    // asking the database.
    if (pedido.empty())
        return VendaNaoGravada(pedido);
    std::string sql = "select count(*) as N from PEDI01 where PEDIDO=:PEDIDO";
    core::TSqlParametros p{{"PEDIDO", pedido}};
    // An altered order was there before the commit, so its key alone would be found even if the
    // commit was lost. If the gross went from 100.00 to 120.00, the row matches only once 120.00
    // is stored.
    if (altera) {
        sql += " and TIPO='1' and BRUTO=:BRUTO and CODFORN=:CODFORN and OPERADOR=:OPERADOR and TPG=:TPG";
        p.insert(p.end(), {{"BRUTO", c.Bruto},
                           {"CODFORN", c.CodClie},
                           {"OPERADOR", std::to_string(c.Operador)},
                           {"TPG", c.TipoDoc}});
    }
    bool sabido = false;
    if (Gravacao_Existe(tr.DefaultConnection(), sql, p, sabido))
        return {true, false, pedido, {}};
    TFecharVendaResultado r = VendaNaoGravada(pedido);
    r.Incerto = !sabido;  // still no link: the sale may or may not be there
    return r;
}

} // namespace

// Tells a repeated closing whether its order number still holds. True with pExiste true means the
// order is stored; true with pExiste false means the database could not be asked, and the number
// is kept. On false pPedido is empty, and the sale has to be saved as a new one.
bool Gravacao_VendaRetomar(std::string& pPedido, int pVenda, int pVendaAtual, const std::string& pLoja,
                           bool& pExiste)
{
    pExiste = false;
    if (pPedido.empty())
        return false;
    if (pVenda != pVendaAtual || !shell::DMMaster) {
        // Another sale: the saved one's document is the resend's.
        pPedido.clear();
        return false;
    }
    bool sabido = false;
    pExiste = Gravacao_PedidoExiste(&shell::DMMaster->IBServer, pPedido, pLoja, sabido);
    // Both conditions are needed: dropping the number on a mere lack of answer could store the
    // same sale twice.
    if (!pExiste && sabido) {
        pPedido.clear();
        return false;
    }
    return true;
}

// Reports failures through the result, except EAbort, which goes on to the caller. pedido starts
// as the existing number for an altered order and empty for a new one, and the same variable is
// later used for the marks, the commit and the read-back.
TFecharVendaResultado FecharVenda_Gravar(TIBCTransaction& pTransacao, const TFecharVendaCabecalho& c,
                                         std::vector<TFecharVendaItem>& pItens,
                                         const std::vector<TFecharVendaParcela>& pParcelas)
{
    const bool altera = FecharVenda_AlteraPedido(c);
    std::string pedido = altera ? c.PedidoExistente : std::string();
    try {
        // Pre-sale mode: the sales screen's transaction of changes owns the step; this save joins it.
        std::unique_ptr<vendas::TPreVendaTransacao> preVenda;
        // Declared after preVenda, so on an early return it is destroyed first and the inner scope
        // ends before the one that owns the transaction.
        std::unique_ptr<core::TTransacaoEscopo> escopo;
        if (c.PreVendaTela && shell::vLojaMod_frmEncomendas) {
            preVenda = std::make_unique<vendas::TPreVendaTransacao>(*c.PreVendaTela);
            if (!preVenda->Iniciada())
                return VendaNaoGravada();
            escopo = std::make_unique<core::TTransacaoEscopo>(pTransacao);
        } else {
            // Without the sales screen's transaction this scope is the only one, and it is the one
            // confirmed below; in the other branch preVenda is confirmed instead.
            escopo = std::make_unique<core::TTransacaoEscopo>(pTransacao, core::Retendo);
        }
        if (!escopo->Iniciada())
            return VendaNaoGravada();
        if (!VendaGravarPassos(pTransacao, escopo->Query(), c, altera, pedido, pItens, pParcelas))
            return VendaNaoGravada();  // rolled back as the scopes go
        if (c.PromoCart_Salvar && !c.PromoCart_Salvar(*escopo, pedido))
            return VendaNaoGravada();
        // Written in the same transaction as the sale, so the order and the mark that it still
        // owes a document are stored together or not at all.
        if (c.DocumentoDevido && !DocumentoDevido_Marcar(escopo->Query(), pedido, c.FecharNoErro))
            return VendaNaoGravada();
        // A run stopped after the commit finds the sale saved instead of restoring it from the recovery file.
        if (!altera && c.TipoTela == "VendaFrenteCaixa")
            vendas::ArqAutoSave_GravacaoAdicionar(vendas::tFileFrenteDeCaixa, pedido, shell::vCfg_LOJA, c.Operador);
        // A separate try for the commit alone. An error before this point means nothing was
        // committed, and the outer handler can say so; an error from here on leaves the outcome
        // open.
        try {
            if (preVenda)
                preVenda->Confirmar(pedido);
            else
                escopo->Confirmar();
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception&) {
            // The answer of the commit failed or never came: asked, not guessed.
            escopo.reset();
            // Both scopes are ended by hand, in the order their destructors would follow, so that
            // the failed transaction is over before the order is read back.
            preVenda.reset();
            return VendaResolverIncerta(pTransacao, c, altera, pedido);
        }
        return {true, false, pedido, {}};
    } catch (const EAbort&) {
        throw;  // the write routine has shown its message; everything was rolled back on the way out
    } catch (const std::exception&) {
        return VendaNaoGravada();
    }
}

TFecharVendaResultado FecharVenda_ParcelasDaPreVendaGravar(TIBCTransaction& pTransacao,
                                                           const TFecharVendaCabecalho& c,
                                                           const std::vector<TFecharVendaParcela>& pParcelas)
{
    const std::string pedido = c.PedidoExistente;
    try {
        core::TTransacaoEscopo t(pTransacao, core::Retendo);
        // The tests run from left to right and stop at the first failure, so the customer is
        // updated only after the installments were written. Returning here skips Confirmar, and
        // neither change stays.
        if (!t.Iniciada() || !Grava_Rece01(t.Query(), c, pedido, pParcelas) ||
            !Pedido_ClienteAtualizar(t.Query(), pedido, c.CodClie, c.FecharNoErro))
            return VendaNaoGravada(pedido);
        t.Confirmar();
        return {true, false, pedido, {}};
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        return VendaNaoGravada(pedido);
    }
}

namespace {

// "DESCPF=", "TRANSP=" of the values set, joined by ", ", with their parameters added to p.
std::string Pedi01Complementares(const TFecharVendaCabecalho& c, core::TSqlParametros& p)
{
    std::string lista;
    if (!c.CodUsuarioDesconto.empty()) {
        lista = "DESCPF=:DESCPF";
        p.push_back({"DESCPF", c.CodUsuarioDesconto});
    }
    if (!c.RespTecnico.empty()) {
        // The separator depends on what is already in the list: both values give "DESCPF=:DESCPF,
        // TRANSP=:TRANSP", the second alone gives "TRANSP=:TRANSP", and none gives an empty string
        // that the callers must allow for.
        lista += std::string(lista.empty() ? "" : ", ") + "TRANSP=:TRANSP";
        p.push_back({"TRANSP", c.RespTecnico});
    }
    return lista;
}

// The header's update "set <lista>" of the order, with pMais after it, as one retained step of the sale
// transaction; false (rolled back) at the first write that fails.
bool Pedi01Atualizar(TIBCTransaction& pTransacao, const TFecharVendaCabecalho& c, const std::string& pPedido,
                     const std::string& pLista, core::TSqlParametros p,
                     const std::function<bool(TIBCQuery&)>& pMais = {})
{
    try {
        core::TTransacaoEscopo t(pTransacao, core::Retendo);
        if (!t.Iniciada())
            return false;
        // p was taken by value, so the key is added to this call's copy and the caller's list
        // stays as it was.
        p.push_back({"PEDIDO", pPedido});
        // With an empty list the update is skipped, since a "set" with nothing after it is not
        // valid SQL; pMais still runs and the step is still confirmed.
        if (!pLista.empty() &&
            !core::Sql_Executar(t.Query(), "update pedi01 p1 set " + pLista + "\r\nwhere p1.pedido = :PEDIDO", p,
                                true, c.FecharNoErro))
            return false;
        // Runs before the commit on the same query, so a failure here takes the header's update
        // back as well.
        if (pMais && !pMais(t.Query()))
            return false;
        return t.Confirmar();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool Pedi01TipoFinal_Gravar(TIBCTransaction& pTransacao, const TFecharVendaCabecalho& c, const std::string& pPedido)
{
    if (pPedido.empty())
        return false;
    core::TSqlParametros p{{"TIPO", FecharVenda_TipoFinal(c)}};
    // Adds its parameters to p behind TIPO. As TIPO is in the statement in any case, the list
    // passed on is not empty, and the comma is needed only when there are complements.
    const std::string lista = Pedi01Complementares(c, p);
    return Pedi01Atualizar(pTransacao, c, pPedido, "TIPO=:TIPO" + (lista.empty() ? "" : ", " + lista), p);
}

bool Pedi01AposGravar(TIBCTransaction& pTransacao, const TFecharVendaCabecalho& c, const std::string& pPedido,
                      const std::string& pCoo)
{
    core::TSqlParametros p;
    const std::string lista = Pedi01Complementares(c, p);
    // The lambda captures by reference, which holds because Pedi01Atualizar calls it before
    // returning and does not keep it.
    return Pedi01Atualizar(pTransacao, c, pPedido, lista, p, [&](TIBCQuery& q) {
        // Only a grouped pre-sale closed at the front counter has further orders to settle; any
        // other sale ends with the header's update.
        if (!(c.PreVenda && c.TipoTela == "VendaFrenteCaixa" && FecharVenda_Agrupada(c)))
            return true;
        if (!shell::DmPedido)
            return false;
        // One order that fails ends the loop and undoes those before it, as all of them share the
        // step.
        for (const std::string& ordem : c.PedidosAgrupados) {
            if (!shell::DmPedido->Pedi01ConfEncomenda(q, ordem, pPedido, pCoo, c.CodClie))
                return false;
            // With commission type 1, the COMISSAO of each item's product is copied into the
            // item's IPI column, for the grouped order and not for pPedido.
            if (shell::vPar_Venda_TipoComissao == 1 &&
                !core::Sql_Executar(q,
                                    "update movi01 m set m.ipi=(select p1.COMISSAO from prod01 p1 where "
                                    "p1.codprod=m.codprod)\r\nwhere m.pedido = :PEDIDO",
                                    {{"PEDIDO", ordem}}, true, c.FecharNoErro))
                return false;
        }
        return true;
    });
}

bool FecharVenda_PendentesConfirmar(TIBCTransaction& pTransacao)
{
    // Runs no statement of its own: opening the retained step and confirming it is the whole job,
    // and false means that one of the two failed.
    core::TTransacaoEscopo t(pTransacao, core::Retendo);
    return t.Iniciada() && t.Confirmar();
}

bool FecharVenda_CancelarVendaTotal(TForm* pForm, const std::string& pPedido, const std::string& pMotivo,
                                    bool pMostrarErros)
{
    if (!shell::DMMaster)
        return false;
    // Created on first need and left in the global, so later calls find it there.
    if (!fiscal::DmEcf)
        fiscal::DmEcf = NovoForm<fiscal::TDmEcf>(Application);
    // Puts the setting back on every way out, an exception included. The object has to be built
    // before the assignment below, or it would keep "N" as the old value; the return expression is
    // evaluated before its destructor runs, so the cancelling still sees "N".
    struct Volta {
        std::string antes = shell::vCfg_POSSUI_IF;
        ~Volta() { shell::vCfg_POSSUI_IF = antes; }
    } volta;
    shell::vCfg_POSSUI_IF = "N";
    return fiscal::DmEcf->DbPedi01_CancelarVendaTotal(pForm, shell::DMMaster->executa, pMostrarErros, shell::vCodUsr,
                                                      "", pMotivo, pPedido, shell::DMMaster->IBCTransaction_Venda);
}

} // namespace fechamento
