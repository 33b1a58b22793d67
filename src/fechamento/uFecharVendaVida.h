// uFecharVendaVida.h - the rules of the full closing screen's close: whether a cancelled pre-sale closing may
// close, the pre-sale order brought up to date with what the cashier changed (header, installments and customer
// in one step of the sale transaction), and the decisions the close takes.
#pragma once
#include "fechamento/uFecharVendaAbertura.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "core/bibliotecaForms.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include <functional>
#include <string>
#include <vector>

namespace fechamento {

// A resident dialog in its unit global, made by the screen when missing (three tries): true when made here, and
// then destroyed by it only (another owner may hold the global).
template <class F> bool Vida_FormResidenteCriar(F*& pGlobal)
{
    const bool criado = !pGlobal;
    core::Form_CriarSeNil(pGlobal, 3);
    return criado;
}
template <class F> void Vida_FormResidenteDestruir(F*& pGlobal, bool pCriado)
{
    if (pCriado) {
        delete pGlobal;
        pGlobal = nullptr;
    }
}

// The pre-sale work of the close runs: Cancel or No, a store with pre-sale orders, the sales screen open with a
// sale of a single order.
bool Vida_PreVendaNoFechamento(int pModalResult, bool pLojaEncomendas, bool pTelaVendas, bool pApenasUmPedido);

// What the close query needs of the screen: the field checks (they tell their own message), the customer lookup,
// the condition read by its code (false when unknown).
struct TFecharVendaPodeFecharConsulta {
    std::function<bool()> ValidarCampos;
    std::function<bool()> ClienteLocalizar;
    std::function<bool(const std::string& pCodigo, std::string& pDescricao)> CondicaoLer;
};

struct TFecharVendaPodeFechar {
    bool Pode = true;
    TFecharVendaCampo Foco = fcNenhum;  // the field that keeps the focus when refused
    std::string Mensagem;               // told before refusing
    std::string Condicao;               // the condition code as the screen must show it
    bool CondicaoReaplicar = false;     // the shown description differs: the condition's exit runs again
};

extern const char* const cVidaCondicaoInvalida;

// Cancel or No in a store with pre-sale orders: the fields valid, the customer found and the condition (its code
// left-padded with zeros to two digits) known; any other result closes.
TFecharVendaPodeFechar FechamentoPodeFechar(int pModalResult, bool pLojaEncomendas, const std::string& pCondicao,
                                            const std::string& pCondicaoDescricao,
                                            const TFecharVendaPodeFecharConsulta& pConsulta);

// The close query's condition reader: the description of the condition of the code for the sale area; false when
// it is unknown (or there is no database).
bool Vida_CondicaoDescricao(const std::string& pArea, const std::string& pCodigo, std::string& pDescricao);
// The payment documents' query as the screen found it when made (empty: none), and put back at each close with
// its data sets closed.
std::string Vida_TipoDocSqlInicial();
void Vida_TipoDocRestaurar(const std::string& pSqlInicial);
// The freight field shows on a station that issues its NFC-e or CF-e SAT.
bool Vida_FreteVisivel(bool pNFCe, bool pSAT);

// The installments screen recomputes its rows when the document, the condition or the discount changed since the
// screen was shown.
bool Vida_ContasRecalcular(int pDocumentoAntes, int pDocumento, const std::string& pCondicaoAntes,
                           const std::string& pCondicao, Currency pDescontoAntes, Currency pDesconto);

// A cancellation-reason dialog may offer its Cancel button: profile ZKX, a company name without "ZOFRE", Cancel
// and OK not pressed.
bool Vida_MotivoCancelamentoLiberar(bool pPerfilZKX, const std::string& pEmpresa, int pModalResult,
                                    bool pOKClicou);

// The order header as the cashier left it.
struct TPedi01Fechamento {
    std::string Pedido, CodClie;
    Currency Desconto, CreditoTroca, MarketingDesconto, Frete;
    bool PrimeiraCompra = false;
    int CliePromoId = -1;  // -1: left as it is
};
// Discount + exchange credit + marketing discount - freight.
Currency Pedi01Fechamento_Desconto(const TPedi01Fechamento& pPedido);
// The order's customer, discount, freight, first purchase and campaign, in the caller's transaction.
bool Pedi01FechamentoGravar(TIBCQuery& pQuery, const TPedi01Fechamento& pPedido, bool pFecharNoErro);

// The pre-sale order's update on a cancelled closing.
struct TPreVendaAtualizacao {
    TPedi01Fechamento Pedido;
    bool PedidoExiste = false;
    bool ApenasUmPedido = false;
    TFecharVendaCabecalho Cabecalho;  // for the installments and the customer
    std::vector<TFecharVendaParcela> Parcelas;
};
enum TPreVendaAtualizada { pvaGravada, pvaCabecalhoFalhou, pvaParcelasFalharam };
// The header, then (order existing, sale of one order) its installments and its customer: one step of the sale
// transaction, committed with retention at its end; a failure rolls the step back and leaves none of it.
TPreVendaAtualizada FecharVenda_PreVendaAtualizar(TIBCTransaction& pTransacao, const TPreVendaAtualizacao& pA);

} // namespace fechamento
