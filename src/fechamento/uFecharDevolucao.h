// uFecharDevolucao.h - the rules of a customer return's closing as values: what becomes of the returned value, the
// checks of the fields, the customer, seller and document lookups, the quick registration's argument, the
// installments of the net value and the list of returned items of the receipts. No widget; every typed value
// reaches SQL bound.
#pragma once
#include "cadastros/Biblioteca.Classes.Movi01.h"
#include "core/bibliotecaMoldura.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/uFecharVendaSessao.h"
#include "plataforma/dados/ibc.h"
#include "vendas/uCupomFiscal.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace vendas {
class TFrmVendasTabelas;
}

namespace fechamento {

// The final value choices, in the radio buttons' order.
enum TDevolucaoValorFim : int { vfDevolver = 0, vfZerar = 1, vfCredito = 2, vfAnalise = 3 };

struct TDevolucaoValorFimEstado {
    TDevolucaoValorFim Escolha = vfZerar;
    bool Habilitados = true;    // the four buttons
    Currency TotalLiquido;      // the value paid back
    bool ObservacaoVisivel = false;
};
// A total of zero forces "Devolver valor" and disables the choices; only that choice pays back the total.
TDevolucaoValorFimEstado Devolucao_ValorFim(Currency pTotalBruto, int pIndice);

// The fields a check reads.
enum TDevolucaoCampo { dcNenhum, dcCondicao, dcCliente, dcVendedor, dcFormaPagto };
struct TDevolucaoAviso {
    std::string Texto;  // empty: accepted
    core::TCaixa Caixa{500, 220};
    TDevolucaoCampo Foco = dcNenhum;
    explicit operator bool() const { return !Texto.empty(); }
};
struct TDevolucaoCampos {
    std::string CondicaoDescr, ClienteNome, VendedorNome, FormaDePagto;
    TDevolucaoValorFim Escolha = vfZerar;
    std::string EscolhaCaption;        // the chosen button's caption
    Currency QuantidadeVendida;        // positive quantities of the coupon
};
TDevolucaoAviso Devolucao_Validar(const TDevolucaoCampos& pCampos);
// The fields of the checks as the closing's model holds them (the sold quantity from its items).
TDevolucaoCampos Devolucao_CamposDaSessao(const TFecharVendaSessao& pSessao, TDevolucaoValorFim pEscolha,
                                          const std::string& pEscolhaCaption);
// The sum of the positive quantities of the items.
Currency Devolucao_QuantidadeVendida(const std::vector<TFecharVendaItem>& pItens);

// ---- customer
struct TDevolucaoCliente {
    enum TResultado { Vazio, Achado, DocumentoInvalido, CodigoNaoEncontrado, DocumentoNaoEncontrado } Resultado = Vazio;
    std::string Entrada;  // as the field keeps it: a short code padded to 6
    std::string CodClie, Nome;
    bool Funcionario = false;
};
// An entry longer than 6 characters must be a valid CPF or CNPJ (DocumentoInvalido: the screen tells it with the
// check's own message).
TDevolucaoCliente Devolucao_ClienteLocalizar(TIBCQuery& pQuery, const std::string& pDigitado);

// The quick registration's field and argument for the entry, or its refusal.
struct TDevolucaoCadastro {
    bool Abrir = false;
    std::string Entrada;  // the entry as the field keeps it
    std::string Campo, Argumento;
    std::string Recusa;   // a message to show
    bool Erro = false;
    // The CPF or CNPJ check refused the entry: the screen tells it with that check's own message.
    enum TDocumentoRecusado { Nenhum, Cpf, Cnpj } DocumentoRecusado = Nenhum;
};
TDevolucaoCadastro Devolucao_CadastroArgumento(const std::string& pDigitado);

// ---- payment documents
// Every TIPO_DOC row (code, description) in the order the database gives them.
std::vector<std::pair<std::string, std::string>> Devolucao_TiposDoc(TIBCQuery& pQuery);
// The code of the description; empty when none.
std::string TipoDocCodigoLer(TIBCQuery& pQuery, const std::string& pDescricao);

// ---- installments of the net value
struct TDevolucaoParcela {
    std::string Parcela;  // "001"
    TDateTime Vencimento = 0;
    Currency Valor;
    bool Pago = false;    // due on the business date: settled at once
};
// PAGTO 99, 0 and any above 16 count as one; the last installment takes the rounding's remainder; due dates count from the
// business date pHoje.
std::vector<TDevolucaoParcela> Devolucao_Parcelas(Currency pLiquido, int pPagto, const std::array<int, 17>& pInt,
                                                  TDateTime pHoje);

// ---- receipts
// One item per returned coupon item (negative quantity), numbered from 1, type "5", quantity made positive.
bool Devolucao_ItensDevolvidos(const std::vector<vendas::TCupomLinha>& pLinhas, const std::string& pPedido,
                               TDateTime pHoje, cadastros::TListaMovi01& pLista);

// ---- items
// The discount kind an item is stored with, from the sales screen's promotion and campaign tables (their filters
// put back afterwards): the kind's letter, "C:<campaign>;<tier reached>" for a campaign, "k:..." for a kit; the
// promotion's or campaign's period, 0 when none.
void DescontoTipoMontar(vendas::TFrmVendasTabelas& pTabelas, TFecharVendaItem& pItem);

} // namespace fechamento
