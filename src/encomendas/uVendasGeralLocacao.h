// uVendasGeralLocacao.h - the rules of the rental hand-over and return screen: the lists of due rentals, the
// hand-over of one order, the items of a rental with their marks and running totals, the counting of returned
// pieces (quantity prefix, code resolution) and what the order closing receives of a return.
#pragma once
#include "core/bibliotecaDB.h"
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Classes.h"
#include <functional>
#include <string>

namespace encomendas {

inline constexpr const char* kVendasGeralMsgTipoTela = "Tipo de tela não foi informado!";
inline constexpr const char* kVendasGeralMsgImprimirTermos = "Deseja imprimir os termos de vistorias?";
inline constexpr const char* kVendasGeralMsgSemItens = "Não há itens registrado!";
inline constexpr const char* kVendasGeralMsgQuantidadeInvalida = "A quantidade informada não é válida !";
inline constexpr const char* kVendasGeralMsgCodBarraNaoEncontrado = "Codigo de Barras não foi encontrado";
inline constexpr const char* kVendasGeralMsgCodBarraVarios = "Existe mais de um produto com esse código de barras";
inline constexpr const char* kVendasGeralMsgDevolvidaSuperior =
    "Não é possível lançar a devolução,\r\na Qt. devolvida superior a qt. locada!";

// "Entregas" or "Devolução" for the two kinds the screen serves; empty for any other.
std::string VendasGeral_Titulo(const std::string& pTipoTela);

// The order list (CdsPedi01Aberto) and the items of one rental (CdsMovi01), opened empty.
void VendasGeral_CdsPedi01AbertoCriar(TVirtualTable& pCds);
void VendasGeral_CdsMovi01Criar(TVirtualTable& pCds);

// The search of the kind: the due orders, or the orders whose number starts with the trimmed filter whatever
// their dates; the filter and the business date bound in pParametros.
std::string VendasGeral_SqlPedidos(const std::string& pTipoTela, const std::string& pFiltro, TDateTime pHoje,
                                   core::TSqlParametros& pParametros);
// The search read on pConsulta into pCds (emptied first), left on its first row; false when it did not open.
bool VendasGeral_PedidosCarregar(TIBCQuery& pConsulta, const std::string& pTipoTela, const std::string& pFiltro,
                                 TDateTime pHoje, TVirtualTable& pCds);
// The listed row whose order number is exactly the trimmed filter becomes current; false when none is.
bool VendasGeral_PedidoLocalizar(TVirtualTable& pCds, const std::string& pFiltro);
// The mark "X" of the current row of the order list toggled.
void VendasGeral_MarcarPedido(TVirtualTable& pCds);

// The mark the hand-over writes into OBSP2.
std::string VendasGeral_MarcaEntrega(const std::string& pModoPrograma, const std::string& pVersao);
// Hands the reserved rental over: header and items in one step of the sale transaction, committed with
// retention, rolled back whole when a statement fails. A commit whose answer was lost is settled by reading the
// order back. False with pMensagem (the reason, for the user) when the order is not handed over.
bool VendasGeral_EntregarLocacao(TIBCTransaction& pTransacaoVenda, const std::string& pPedido,
                                 const std::string& pMarca, std::string& pMensagem);
// The order is stored as handed over: its header of type '1' and no reserved item left.
bool VendasGeral_Entregue(TIBCConnection& pConexao, const std::string& pPedido);

// The six running totals of the item table.
struct TVendasGeralTotais {
    Currency TotalDaQuantidade, TotalDoCupom, TotalDoPreco_Bruto;
    Currency TotalDaQtdadeDevolvida, TotalDoCupomDevolvida, TotalDoPreco_BrutoDevolvida;
};

// The item table's rules, set on its events: before every post the mark and the returned quantity follow each
// other, the computed fields are set and the totals take the row's change; before a delete the row's share
// leaves them. AoMudar runs after each change of the totals (the screen shows them).
class TVendasGeralItens {
public:
    explicit TVendasGeralItens(TVirtualTable& pCds);
    ~TVendasGeralItens();
    TVendasGeralItens(const TVendasGeralItens&) = delete;
    TVendasGeralItens& operator=(const TVendasGeralItens&) = delete;

    TVendasGeralTotais Totais;
    std::function<void(TDataSet&)> AoMudar;

    void Zerar() { Totais = TVendasGeralTotais(); }
    // Appends every item of the handed-over rental pPedido read on pConsulta (the table emptied first), left on
    // its first row; false when the query did not open.
    bool CarregarItensDoPedido(TIBCQuery& pConsulta, const std::string& pPedido);
    // The current row's mark toggled (its returned quantity follows); true when the row is now marked.
    bool MarcarItem();
    // Every row marked or unmarked, the current row kept.
    void MarcarTodos(bool pMarcar);
    // pQuantidade more pieces of the code (5 characters product, 3 grade) counted back; false with the message
    // when the code is not in the rental or the rented quantity would be passed.
    bool LancarDevolucao(const std::string& pCodigo, Currency pQuantidade, std::string& pMensagem);

private:
    void SincronizarMarca(TDataSet& ds);
    void AcumularTotais(TDataSet& ds);
    void RetirarTotais(TDataSet& ds);
    TVirtualTable& m_cds;
};

// The label texts of the totals: title, quantity padded to 10, two blanks, value ",0.00" padded to 15, two blanks.
std::string VendasGeral_TotalTexto(const std::string& pTitulo, Currency pQuantidade, Currency pValor);
// The product line of the last posted row: its description's first 35 characters, two blanks and its price.
std::string VendasGeral_ProdutoLinha(const std::string& pDescricao, Currency pPreco);

// The quantity prefix typed into the product field before a code. True when the key was taken (dropped): the
// text may have changed, pQuantidade holds what was read and pMensagem what to tell the user when refused.
bool VendasGeral_LerQuantidade(std::string& pTexto, Char pTecla, bool pFracionada, Currency& pQuantidade,
                               std::string& pMensagem);

// What the code resolution depends on besides the text.
struct TVendasGeralCodigoRegras {
    bool PerfilZKX = false, PerfilQJX = false, PerfilZIV = false;
    bool PerfilXW = false;  // the profile code begins with "XW"
    std::string Empresa;    // the company name
    bool GradeUnica = false;
};
// The typed text turned into the 8-character code of product and grade (profile rules, barcodes of QTDA01 and
// DEVI01, the padding). False with the message when a barcode is not found or is ambiguous.
bool VendasGeral_ResolverCodigoProduto(TIBCConnection& pConexao, const TVendasGeralCodigoRegras& pRegras,
                                       std::string& pTexto, std::string& pMensagem);

// What the order closing receives of the return of the current row of the order list.
TFecharEncomendasJuxEntrada VendasGeral_FechamentoEntrada(TDataSet& pPedi01, const std::string& pTipoTela,
                                                          const TVendasGeralTotais& pTotais);

} // namespace encomendas
