// uDevolucaoDeProdutosItens.h - the items of a customer return: the list of the sale's products with what may
// still come back and what this return holds, the CFOP and taxes of a row, and the writes. One change of a
// returned quantity writes its MOVI01 row, the header's BRUTO and the credit rows in one transaction, after the
// returnable quantity was read again inside it; the list follows only after the commit. No widget: the screen
// reads its controls, calls these and shows what they answer.
#pragma once
#include "estoque/uDevolucaoDeProdutosSalvar.h"
#include "estoque/uPedi01ConfRegras.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/Excecoes.h"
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
inline constexpr const char* cMsgDevItensFalha = "Falha desconhecida ao gravar os dados";

// The product code that is never returned.
inline constexpr const char* cDevItensVales = "VALES";

// A change of the items that did not land, with the system's text; nothing of it was kept.
class EDevolucaoItens : public Exception {
public:
    using Exception::Exception;
};

// What a row's CFOP depends on besides the return's area: the sale's document kind and the two states.
struct TDevolucaoItensFatos {
    std::string OrigemPedidoImp;  // the sale's PEDIDOIMP ("59": sold by a CF-e)
    std::string UfLoja;           // the return store's state
    std::string UfCliente, CpfCliente;
};

// The CFOP of a return row for the return's area (CODAREA), store state and partner state.
std::string DevolucaoItens_CalculaCfop(const std::string& pCodArea, const TDevolucaoItensFatos& pFatos,
                                       const std::string& pUfLoja, const std::string& pUfParceiro);
// The partner state: the store's own for a sale by a CF-e, else the customer's.
std::string DevolucaoItens_UfParceiro(const TDevolucaoItensFatos& pFatos);

// The fiscal values of one row.
struct TDevolucaoItensImpostos {
    std::string Cfop;
    Currency Aliq_Icms, Vl_Bc_Pis_Cofins, Aliq_Pis, Aliq_Cofins, Vl_Pis, Vl_Cofins;
};
// The CFOP, the ICMS rate (both product rates given) and PIS/COFINS of the NF-e routines for the store.
TDevolucaoItensImpostos DevolucaoItens_Impostos(const std::string& pCodArea, const std::string& pLoja,
                                                const TDevolucaoItensFatos& pFatos, const std::string& pNcm,
                                                Currency pIcml, Currency pIcmi, Currency pPreco, double pQtdade);

// One change of the entry: product and grade with the quantity added (negative: taken back).
struct TDevolucaoEntrada {
    std::string CodProd, Numero;
    double Quantidade = 0;
};

class TDevolucaoDeProdutosItens {
public:
    explicit TDevolucaoDeProdutosItens(TIBCConnection& pBanco);
    TDevolucaoDeProdutosItens(const TDevolucaoDeProdutosItens&) = delete;
    TDevolucaoDeProdutosItens& operator=(const TDevolucaoDeProdutosItens&) = delete;

    // The screen's item list: one row per product and grade of the sale (lk_Checar, Checar, lk_Codigo, CodProd,
    // Numero, Descricao, Embalagem, Ref, lkProd01_Ncm, QtdadeVnd, Qtdade, Preco, PrecoTotal, PCusto, Preco_Bruto,
    // ICML, ICMI, Sit_Trib, Cst, Cfop and the tax values).
    TVirtualTable CdsMovi01;

    // The sale's document kind and the states, as read for the return by CarregaItens.
    const TDevolucaoItensFatos& Fatos() const { return m_fatos; }

    // The header the list belongs to: a row edited in the grid (its "Devolvido" typed) is written at its post
    // for it, as AlteraQuantidade writes; a refusal raises EDevolucaoItens from the post with the old quantity
    // put back.
    void Documento(TDevolucaoDocumento* pCab) { m_cab = pCab; }

    // Empties the list.
    void LimpaItens();
    // Fills the list from the sale and the return's stored rows; writes nothing (a return opened is not written
    // again). False when there is no row to show; throws EDevolucaoItens when the read failed.
    bool CarregaItens(const TDevolucaoDocumento& pCab);

    // Every stored row written again with the header's current data (area, customer, date) inside the caller's
    // save; its Confirmar commits them with the header. False when a write failed (the caller rolls back).
    bool RegravaItens(core::TTransacaoEscopo& pEscopo, const TDevolucaoDocumento& pCab);

    // The returned quantity of the list row of the code and grade set to pQtdade: checked against what the sale
    // still allows (read again inside the write, with the sale held against a second station's), its MOVI01
    // row, BRUTO and the credit rows in one transaction, then the list row and pCab.Bruto. Throws
    // EDevolucaoItens with the system's text; the database and the list are then as before.
    void AlteraQuantidade(TDevolucaoDocumento& pCab, const std::string& pCodProd, const std::string& pNumero,
                          double pQtdade);
    // Every row but "VALES" returned in full (pMarcar) or not at all, in one transaction as AlteraQuantidade.
    void MarcaTodas(TDevolucaoDocumento& pCab, bool pMarcar);

    // The entry's text read into product and grade and the quantity of the next entry (vQtdade_Conf, 0 for 1)
    // made signed by the negative mode. Throws EPedi01Conf with the barcode refusals.
    TDevolucaoEntrada LeEntrada(const std::string& pTexto, double pQtdadeConf, bool pNegativo,
                                const TPedi01ConfPerfil& pPerfil);
    // The entry applied to its row: refused below 0 ("abaixo do mínimo"), unknown code ("Não foi possível
    // localizar o produto (...)"), otherwise AlteraQuantidade with the row's quantity plus the entry's.
    void AplicaEntrada(TDevolucaoDocumento& pCab, const TDevolucaoEntrada& pEntrada);

    // The row of the code and grade is in the list (positions on it).
    bool LocalizaItem(const std::string& pCodProd, const std::string& pNumero);
    // Rows with a returned quantity.
    int QuantidadeDeItens();
    // Sum of Preco x Qtdade over the list, each product to four decimals.
    Currency TotalDosItens();

private:
    struct TMudanca;
    void Gravar(TDevolucaoDocumento& pCab, std::vector<TMudanca>& pMudancas);
    void GravaItem(TIBCQuery& pQuery, const TDevolucaoDocumento& pCab, const TMudanca& pMudanca);
    bool LerFatos(TIBCQuery& pQuery, const TDevolucaoDocumento& pCab, TDevolucaoItensFatos& pFatos);
    void MostraLinha(const TMudanca& pMudanca);
    void LinhaDaMudanca(TMudanca& pMudanca, const TDevolucaoDocumento& pCab, const TDevolucaoItensFatos& pFatos);
    void MostraDisponivel(const TMudanca& pMudanca, bool pEmEdicao);
    void AntesDePostar();

    TIBCConnection& m_banco;
    TDevolucaoItensFatos m_fatos;
    TDevolucaoDocumento* m_cab = nullptr;
    int m_interno = 0;  // posts of the list's own writes and loads: nothing to write for them
};

} // namespace estoque
