// uDevolucaoDeProdutosItens.h - the items of a customer return: the list of the sale's products with what may
// still come back and what this return holds, the CFOP and taxes of a row, and the writes. One change of a
// returned quantity writes its MOVI01 row, the header's BRUTO and the credit rows in one transaction, after the
// returnable quantity was read again inside it; the list follows only after the commit. No widget: the screen
// reads its controls, calls these and shows what they answer.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Excecoes.h"
#include <functional>
#include <string>
#include <vector>

namespace core {
class TTransacaoEscopo;
}

namespace estoque {

inline constexpr const char* cMsgDevItensSemItens = "Não tem nenhum item para esse pedido!";
inline constexpr const char* cMsgDevItensNadaADevolver = "Não existe nenhum produto para ser devolvido!";
inline constexpr const char* cMsgDevItensAbaixoDeZero = "Não é possível devolver quantidade inferior a 0 (zero)!";
inline constexpr const char* cMsgDevItensAcimaDoVendido =
    "Não é possível devolver quantidade superior a quantidade vendida!";
inline constexpr const char* cMsgDevItensAbaixoDoMinimo =
    "Não é possível registrar essa quantidade por está abaixo do mínimo!";
inline constexpr const char* cMsgDevItensCodBarrasNaoEncontrado = "Codigo de Barras não foi encontrado";
inline constexpr const char* cMsgDevItensCodBarrasForaDaLista =
    "Código de barras não está nessa conferência,\r\nVerifique!";
inline constexpr const char* cMsgDevItensFalha = "Falha desconhecida ao gravar os dados";

// A change of the items that did not land, with the system's text (empty: already told); nothing of it was kept.
class EDevolucaoItens : public Exception {
public:
    using Exception::Exception;
};

// The return header as the items need it.
struct TDevolucaoCabecalho {
    std::string Pedido;        // the return
    std::string Tipo = "5";    // "5" or "7"
    std::string Loja;          // the return's store
    TDateTime Data = 0;
    std::string PedidoOrigem;  // the sale
    std::string CodArea;       // the return's CODAREA
    std::string OrigemPedidoImp;  // the sale's PedidoImp ("59": sold by a CF-e)
    std::string UfLoja, UfCliente, CpfCliente;
};

// The CFOP of a return row (store state, partner state) for the return's area, the customer's CPF and the sale's
// document kind.
std::string DevolucaoItens_CalculaCfop(const TDevolucaoCabecalho& pCab, const std::string& pUfLoja,
                                       const std::string& pUfParceiro);

// The partner state of the CFOP: the store's own for a sale by a CF-e, else the customer's.
std::string DevolucaoItens_UfParceiro(const TDevolucaoCabecalho& pCab);

// The product entry typed, read into product code (5) and grade (3), or what went wrong.
struct TDevolucaoEntrada {
    enum Resultado { Ok, Vazia, CodBarrasNaoEncontrado, CodBarrasForaDaLista } resultado = Vazia;
    std::string CodProd, Numero;
};

// The text of the entry that is taken as the quantity before "*": 0 when it is no number.
double DevolucaoItens_QuantidadeDoTexto(const std::string& pTexto);

class TDevolucaoDeProdutosItens {
public:
    explicit TDevolucaoDeProdutosItens(TIBCConnection& pBanco);

    // The screen's item list (one row per product and grade of the sale).
    TVirtualTable CdsMovi01;

    // The credit or analysis rows of the return written or deleted inside the caller's transaction for the new
    // total; set by the screen. Throws (or answers false) when they could not be written: the change is undone.
    std::function<bool(core::TTransacaoEscopo& pEscopo, Currency pTotal)> GravaCreditoTroca;

    // Fills the list from the sale and the return's stored rows; writes nothing. False when the return has no
    // row to show.
    bool CarregaItens(const TDevolucaoCabecalho& pCab);

    // The changed header's data into every stored row, inside the caller's save (its Confirmar commits them with
    // the header). Throws EDevolucaoItens on a failed write.
    void RegravaItens(core::TTransacaoEscopo& pEscopo, const TDevolucaoCabecalho& pCab);

    // The returned quantity of the list row of the code and grade set to pQtdade: checked against what the sale
    // still allows (read again inside the write), its MOVI01 row, BRUTO and the credit rows in one transaction,
    // then the list row. Throws EDevolucaoItens with the system's text; the database and the list are as before.
    void AlteraQuantidade(const TDevolucaoCabecalho& pCab, const std::string& pCodProd, const std::string& pNumero,
                          double pQtdade);

    // Every row but "VALES" returned in full (or none), all in one transaction.
    void MarcaTodas(const TDevolucaoCabecalho& pCab, bool pMarcar);

    // The product entry: a barcode, a code with grade, or a code alone with one grade per product.
    TDevolucaoEntrada LeEntrada(const std::string& pTexto);
    // Barcode hits (product code and grade) of QTDA01, else of DEVI01.
    std::vector<std::pair<std::string, std::string>> LocalizaCodigoDeBarras(const std::string& pTexto);

    // Sum of Preco x Qtdade over the list, each product to four decimals.
    Currency TotalDosItens() const;
};

} // namespace estoque
