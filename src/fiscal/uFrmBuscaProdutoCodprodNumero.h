// uFrmBuscaProdutoCodprodNumero.h - "Selecão de Vários Produtos": searches products with their variants and stock,
// ticks any number of them and hands back the ticked (product, variant) keys and a short description of the choice.
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include <string>
#include <vector>

namespace fiscal {

// One ticked product variant, as stored (CODPROD, NUMERO).
struct TProdutoVariante {
    std::string CodProd;
    std::string Numero;
    bool operator==(const TProdutoVariante&) const = default;
};
using TProdutosVariantes = std::vector<TProdutoVariante>;

// What the ticked rows give, in list order: the keys and "VÁRIOS" or the one product's description.
struct TBuscaProdutoSelecao {
    TProdutosVariantes Chaves;
    std::string Tipo;
};

// The search options of cbxOpcoes, in their order.
enum TBuscaProdutoOpcao { bpoCodigo, bpoDescricao, bpoReferencia, bpoAproximada, bpoCodBarra, bpoFornecedor, bpoGrupo };

// The column an option searches ("codbarra" for the barcode, turned into "codprod" by the search).
std::string BuscaProduto_Coluna(int pOpcao);
// The length allowed in the search text for the option (0: unchanged).
int BuscaProduto_Tamanho(int pOpcao);
// CODPROD followed by NUMERO, filled on the left with "0" to 14, never cut.
std::string BuscaProduto_Codigo(const std::string& pCodProd, const std::string& pNumero);
// The value bound to :param for the option's column and the typed text.
std::string BuscaProduto_Parametro(int pOpcao, const std::string& pColuna, const std::string& pTexto);
// The base query as the derived table P2, the column LIKE :param, ordered by the column and descr.
std::string BuscaProduto_Sql(const std::string& pQryInicial, const std::string& pColuna);
// The product code of a barcode: QTDA01.CODBARRA first, then DEVI01.DEFEITO; empty when neither has it.
std::string BuscaProduto_CodProdDoCodBarra(TIBCConnection& pBanco, const std::string& pCodBarra);

// The search into pLista (the result list's fields), none ticked. A barcode is searched as its product's code,
// which pTexto then holds; an unknown barcode leaves the list empty. False when the query failed (shown).
bool BuscaProduto_Pesquisar(TIBCConnection& pBanco, const std::string& pQryInicial, int pOpcao, std::string& pTexto,
                            TMemDataSet& pLista, std::string* pSql = nullptr);
// The ticked rows of pLista (Checar) in list order; the current row stays.
TBuscaProdutoSelecao BuscaProduto_Resultado(TDataSet& pLista);
// The chosen keys as a label shows them: product and variant joined, the keys separated by pSeparador.
std::string BuscaProduto_ChavesTexto(const TProdutosVariantes& pSelecao, const std::string& pSeparador);
// The result list's fields, and its rule: the mark follows the tick, and a row without a product is never ticked.
void BuscaProduto_CriarLista(TClientDataSet& pLista);

class TFrmBuscaProdutoCodprodNumero : public core::TPesquisa {
public:
    explicit TFrmBuscaProdutoCodprodNumero(TComponent* AOwner);
    ~TFrmBuscaProdutoCodprodNumero() override;

    // The base select; a caller may replace it after creation and before showing.
    std::string vQry_Inicial;
    // The outputs: the ticked keys (empty when nothing was chosen) and the description.
    TProdutosVariantes vSelecao;
    std::string v_tipo;

    TIBCQuery QryProdutos;
    TClientDataSet CdsProdutos;  // the base query's columns, Checar, lk_Checar, Codigo
    core::TListaPesquisa Lista{*this, CdsProdutos};
    TMemo* Memo1 = nullptr;      // hidden: the last query's text

    void FormShow(TObject* Sender);
    void Pesquisar();

private:
    bool Confirmar();
};

extern TFrmBuscaProdutoCodprodNumero* FrmBuscaProdutoCodprodNumero;

// The dialog shown over pChamador with the base query wrapped by pEnvolver (empty: as designed); true when OK
// closed it, pSelecao then holding the ticked keys and pTipo the description.
bool BuscaProdutoCodprodNumero_Escolher(TForm* pChamador, bool pEnvolver, TProdutosVariantes& pSelecao,
                                        std::string& pTipo);

} // namespace fiscal
