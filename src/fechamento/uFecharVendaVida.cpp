// uFecharVendaVida.cpp
#include "fechamento/uFecharVendaVida.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaPedido.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Controls.h"
#include "shell/uDMMaster.h"

namespace fechamento {

// Holds the rules applied when the full closing is cancelled and writes the pre-sale order back to
// PEDI01. FechamentoPodeFechar receives the screen's checks as callbacks and returns a verdict, so
// it touches no control itself. FecharVenda_PreVendaAtualizar writes the header first, then the
// installments and the customer, inside one transaction scope. The payment documents' SQL has to
// be captured by Vida_TipoDocSqlInicial before it is changed, because Vida_TipoDocRestaurar puts
// that text back.
const char* const cVidaCondicaoInvalida =
    "É Necessário preencher com uma Condição de pagto válida \r\npara que seja possível salvar a venda!";

namespace {
bool CancelaOuNao(int pModalResult) { return pModalResult == mrCancel || pModalResult == mrNo; }
} // namespace

bool Vida_CondicaoDescricao(const std::string& pArea, const std::string& pCodigo, std::string& pDescricao)
{
    cadastros::TCond01 cond;
    if (!shell::DMMaster || !Condicao_Ler(*shell::DMMaster, pArea, pCodigo, cond))
        return false;
    pDescricao = cond.fDescr;
    return true;
}

std::string Vida_TipoDocSqlInicial() { return shell::DMMaster ? shell::DMMaster->TIPO_DOC.SQL() : std::string(); }

void Vida_TipoDocRestaurar(const std::string& pSqlInicial)
{
    if (!shell::DMMaster)
        return;
    // Both data sets are closed before the text changes. With an empty initial text they stay
    // closed and the current SQL is kept.
    shell::DMMaster->cdsTipo_Doc.Close();
    shell::DMMaster->TIPO_DOC.Close();
    if (!pSqlInicial.empty())
        shell::DMMaster->TIPO_DOC.SQL(pSqlInicial);
}

bool Vida_PreVendaNoFechamento(int pModalResult, bool pLojaEncomendas, bool pTelaVendas, bool pApenasUmPedido)
{
    return CancelaOuNao(pModalResult) && pLojaEncomendas && pTelaVendas && pApenasUmPedido;
}

TFecharVendaPodeFechar FechamentoPodeFechar(int pModalResult, bool pLojaEncomendas, const std::string& pCondicao,
                                            const std::string& pCondicaoDescricao,
                                            const TFecharVendaPodeFecharConsulta& c)
{
    TFecharVendaPodeFechar r;
    r.Condicao = pCondicao;
    // Any other result leaves here with Pode still true and the condition code exactly as given,
    // not padded.
    if (!CancelaOuNao(pModalResult) || !pLojaEncomendas)
        return r;
    // An unset check counts as passed here and for the customer, but an unset CondicaoLer ends in
    // the refusal below.
    if (c.ValidarCampos && !c.ValidarCampos()) {
        r.Pode = false;
        return r;
    }
    if (c.ClienteLocalizar && !c.ClienteLocalizar()) {
        r.Pode = false;
        r.Foco = fcCliente;
        return r;
    }
    // The padded code is both looked up and handed back, so " 5 " is searched and shown as "05".
    r.Condicao = core::ZerosEsquerda(Trim(pCondicao), 2);
    std::string descricao;
    if (c.CondicaoLer && c.CondicaoLer(r.Condicao, descricao)) {
        r.CondicaoReaplicar = descricao != pCondicaoDescricao;
        return r;
    }
    r.Pode = false;
    r.Condicao.clear();
    r.Foco = fcCondicao;
    r.Mensagem = cVidaCondicaoInvalida;
    return r;
}

bool Vida_FreteVisivel(bool pNFCe, bool pSAT)
{
    return pNFCe || pSAT;
}

bool Vida_ContasRecalcular(int pDocumentoAntes, int pDocumento, const std::string& pCondicaoAntes,
                           const std::string& pCondicao, Currency pDescontoAntes, Currency pDesconto)
{
    // Codes are compared trimmed: "01 " and "01" are the same condition and cause no
    // recomputation.
    return pDocumentoAntes != pDocumento || Trim(pCondicaoAntes) != Trim(pCondicao) || pDescontoAntes != pDesconto;
}

bool Vida_MotivoCancelamentoLiberar(bool pPerfilZKX, const std::string& pEmpresa, int pModalResult,
                                    bool pOKClicou)
{
    return pPerfilZKX && UpperCase(pEmpresa).find("ZOFRE") == std::string::npos && pModalResult == mrCancel &&
           !pOKClicou;
}

Currency Pedi01Fechamento_Desconto(const TPedi01Fechamento& p)
{
    // With discount 10, credit 5, marketing 2 and freight 3 the order stores 14. Freight above the
    // other three together gives a negative figure.
    return p.Desconto + p.CreditoTroca + p.MarketingDesconto - p.Frete;
}

bool Pedi01FechamentoGravar(TIBCQuery& q, const TPedi01Fechamento& p, bool pFecharNoErro)
{
    std::string sql = "update PEDI01 set CODFORN = :CODFORN, DESCONTO = :DESCONTO, FRETE = :FRETE, PRIMOPR = :PRIMOPR";
    core::TSqlParametros par{{"CODFORN", Trim(p.CodClie)},
                             {"DESCONTO", Pedi01Fechamento_Desconto(p)},
                             {"FRETE", p.Frete},
                             {"PRIMOPR", p.PrimeiraCompra ? 1 : 0}};
    // The column joins the statement only for a real campaign, so -1 keeps what the order already
    // has instead of overwriting it.
    if (p.CliePromoId != -1) {
        sql += ", CLIEPROMOID = :CLIEPROMOID";
        par.push_back({"CLIEPROMOID", p.CliePromoId});
    }
    sql += " where PEDIDO = :PEDIDO";
    par.push_back({"PEDIDO", p.Pedido});
    return core::Sql_Executar(q, sql, par, true, pFecharNoErro);
}

TPreVendaAtualizada FecharVenda_PreVendaAtualizar(TIBCTransaction& pTransacao, const TPreVendaAtualizacao& a)
{
    // Remembers the stage reached, so an exception from a writer is reported as the same failure
    // its false return would give.
    TPreVendaAtualizada falha = pvaCabecalhoFalhou;
    try {
        core::TTransacaoEscopo t(pTransacao, core::Retendo);
        if (!t.Iniciada() || !Pedi01FechamentoGravar(t.Query(), a.Pedido, a.Cabecalho.FecharNoErro))
            return pvaCabecalhoFalhou;
        falha = pvaParcelasFalharam;
        // The order matters: the customer is updated only after the installments were written, and
        // returning before Confirmar leaves the whole step uncommitted, header included.
        if (a.PedidoExiste && a.ApenasUmPedido &&
            (!Grava_Rece01(t.Query(), a.Cabecalho, a.Pedido.Pedido, a.Parcelas) ||
             !Pedido_ClienteAtualizar(t.Query(), a.Pedido.Pedido, a.Pedido.CodClie, a.Cabecalho.FecharNoErro)))
            return pvaParcelasFalharam;
        t.Confirmar();
        return pvaGravada;
    } catch (const std::exception&) {
        // The writers told their message; the step was rolled back on the way out.
        return falha;
    }
}

} // namespace fechamento
