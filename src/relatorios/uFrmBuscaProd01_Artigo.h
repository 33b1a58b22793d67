// uFrmBuscaProd01_Artigo.h - "Selecão de vários artigos de produtos": searches articles of PROD01_ARTIGO by code
// or name and ticks some of them; the ticks outlive every search, in the order of ticking.
#pragma once
#include "cadastros/uFrmBuscaProd01_Marca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include <string>
#include <vector>

namespace relatorios {

// What the ticked articles give, in the order they were ticked: "COD_ARTIGO = (7)" / "COD_ARTIGO in (7, 12)",
// "007 CALCADOS" for one article or "VÁRIOS", the names and the codes.
using TProd01ArtigoSelecao = cadastros::TProd01MarcaSelecao;

// The ticked rows of pSelecao (Checar, COD_ARTIGO, DESCR), in its order.
TProd01ArtigoSelecao BuscaProd01Artigo_Resultado(TDataSet& pSelecao);
// The ticked articles on the report's own column, bound.
std::string BuscaProd01Artigo_Condicao(const std::string& pCampo, const std::vector<int>& pCodigos,
                                       core::TSqlParametros& pParametros);

// The search over pQryInicial (program text): by code (a text that is no number finds none) or by name (a
// prefix, or the name itself when it fills the 30 characters of DESCR); the typed value bound.
std::string BuscaProd01Artigo_Sql(const std::string& pQryInicial, bool pPorCodigo, const std::string& pTexto,
                                  core::TSqlParametros& pParametros);

class TFrmBuscaProd01_Artigo : public core::TPesquisa {
public:
    explicit TFrmBuscaProd01_Artigo(TComponent* AOwner);
    ~TFrmBuscaProd01_Artigo() override;

    const std::string& getEscreveSelecao() const { return str_selecao; }
    const std::string& getTipo() const { return v_tipo; }
    const std::string& getTipoDetalhe() const { return V_TipoDetalhe; }
    const std::string& getTipoCodList() const { return v_tipoCodList; }
    const std::vector<int>& getCodigos() const { return vCodigos; }

    // The base select, copied from QryProd01_Artigo; a caller may replace it (program text) before showing.
    std::string vQry_Inicial;

    TIBCQuery QryProd01_Artigo;
    TClientDataSet CdsProd01_Artigo;  // Checar, lk_Checar, COD_ARTIGO, DESCR, DESCR_ABREV, PEDIDO_LOTE
    TClientDataSet cdsSelGrup01;      // the ticked articles in ticking order; outlives every search
    core::TListaPesquisa Lista{*this, CdsProd01_Artigo};

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void edPesquisaKeyUp(TObject* Sender, Word& Key, TShiftState Shift);

    // The search; false when it found nothing.
    bool Pesquisar(bool pFocarGrid);
    bool TrouxeTudo() const { return vDbPesquisar_TrouxeTudo; }

private:
    bool Confirmar();
    void ListarSelecionados();

    bool vDbPesquisar_TrouxeTudo = false;
    std::string str_selecao, v_tipo, V_TipoDetalhe, v_tipoCodList;
    std::vector<int> vCodigos;
};

extern TFrmBuscaProd01_Artigo* FrmBuscaProd01_Artigo;

} // namespace relatorios
