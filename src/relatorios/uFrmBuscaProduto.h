// uFrmBuscaProduto.h - "Selecão de Vários Produtos": searches products of PROD01 (with supplier, group and total
// stock) by one of seven keys and ticks some of them for a report's filter. Ticks last one search; OK ends by
// closing (cancel), so callers read it after every showing.
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include <string>
#include <vector>

namespace relatorios {

// The search keys, in the combo's order.
enum TBuscaProdutoChave { bpCodigo, bpDescricao, bpReferencia, bpAproximada, bpCodBarra, bpFornecedor, bpGrupo };

struct TBuscaProdutoSelecao {
    std::string Selecao;  // " CODPROD = '00012' or CODPROD = '00040'"
    std::string Tipo;     // the description of one product, "VÁRIOS" for more
    std::vector<std::string> Codigos;
};

// The ticked rows of pLista (Checar, CODPROD, DESCR), in its order.
TBuscaProdutoSelecao BuscaProduto_Resultado(TDataSet& pLista);
// The ticked products on the report's own column, bound.
std::string BuscaProduto_Condicao(const std::string& pCampo, const std::vector<std::string>& pCodigos,
                                  core::TSqlParametros& pParametros);

// The search over pQryInicial (program text) by a key other than the barcode: by code the text filled with "0"
// to 5, "Aproximada" anywhere in the description, the others a prefix unless the text fills the column; the
// typed text bound.
std::string BuscaProduto_Sql(const std::string& pQryInicial, TBuscaProdutoChave pChave, const std::string& pTexto,
                             core::TSqlParametros& pParametros);

// The product of a barcode: a stock row's barcode first, then a related barcode of DEVI01; empty when neither.
std::string BuscaProduto_CodigoDaBarra(TIBCQuery& pBuscaQTDA01, TIBCQuery& pBuscaDEVI01, const std::string& pCodigo);

class TFrmBuscaProduto : public core::TPesquisa {
public:
    explicit TFrmBuscaProduto(TComponent* AOwner);
    ~TFrmBuscaProduto() override;

    const std::string& getEscreveSelecao() const { return str_selecao; }
    const std::string& getTipo() const { return v_tipo; }
    const std::vector<std::string>& getCodigos() const { return vCodigos; }

    // The base select, copied from ibqProduto; a caller may replace it (program text) before showing.
    std::string vQry_Inicial;

    TIBCQuery ibqProduto;
    TIBCQuery qBuscaBarrasQTDA01;
    TIBCQuery qBuscaBarrasDEVI01;
    TClientDataSet cdsProduto;  // Checar, lk_Checar, CODPROD, NUMERO, REFE, DESCR, ESTOQUE, NOME, TITULO
    core::TListaPesquisa Lista{*this, cdsProduto};

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    // The search of the chosen key with the typed text; false when it found nothing.
    bool Pesquisar();

private:
    bool Confirmar();

    std::string str_selecao, v_tipo;
    std::vector<std::string> vCodigos;
};

extern TFrmBuscaProduto* FrmBuscaProduto;

} // namespace relatorios
