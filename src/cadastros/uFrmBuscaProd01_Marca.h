// uFrmBuscaProd01_Marca.h - "Selecão de marca(s) de produtos": ticks one or more product brands and hands them
// back as the condition text, the display texts and the list of brand codes.
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include <string>
#include <vector>

namespace cadastros {

// What the ticked brands give, in the order they were ticked.
struct TProd01MarcaSelecao {
    std::string Selecao;      // "COD_MARCA = (7)", "COD_MARCA in (12, 4)"
    std::string Tipo;         // "00007 ACME, LTDA" for one brand, "VÁRIOS" for more
    std::string TipoDetalhe;  // the names, commas made blanks, trimmed, at most 30 characters, joined by ", "
    std::string TipoCodList;  // "12, 4"
    std::vector<int> Codigos;
};

// The results of the rows of pSelecao (fields Checar, COD_MARCA, DESCR) that are ticked, in their order.
TProd01MarcaSelecao BuscaProd01Marca_Resultado(TDataSet& pSelecao);
// The same over any integer code column pCampo of a ticked list (Checar, pCampo, DESCR): the condition on pCampo,
// the one row's code padded to pZeros digits with its name, or "VÁRIOS".
TProd01MarcaSelecao BuscaCodigos_Resultado(TDataSet& pSelecao, const char* pCampo, int pZeros);

// The brand search over pQryInicial (a select of PROD01_MARCA rows, program text): by code (pPorCodigo, the
// code bound) or by name (a prefix, or the name itself when it fills the 50 characters of DESCR), ordered by
// the key column and DESCR.
std::string BuscaProd01Marca_Sql(const std::string& pQryInicial, bool pPorCodigo, int pCodigo,
                                 const std::string& pNome, core::TSqlParametros& pParametros);

class TFrmBuscaProd01_Marca : public core::TPesquisa {
public:
    explicit TFrmBuscaProd01_Marca(TComponent* AOwner);
    ~TFrmBuscaProd01_Marca() override;

    const std::string& getEscreveSelecao() const { return str_selecao; }
    const std::string& getTipo() const { return v_tipo; }
    const std::string& getTipoDetalhe() const { return V_TipoDetalhe; }
    const std::string& getTipoCodList() const { return v_tipoCodList; }
    const std::vector<int>& getCodigos() const { return vCodigos; }

    // The base select; a caller may replace it after creation and before showing.
    std::string vQry_Inicial;

    TIBCQuery QryProd01_Marca;
    TClientDataSet CdsProd01_Marca;   // Checar, lk_Checar, COD_MARCA, CODFORN, DESCR
    TClientDataSet cdsSelProd01Marca; // the ticked brands in ticking order; outlives every search
    core::TListaPesquisa Lista{*this, CdsProd01_Marca};

    TPanel*& pnlFiltro = pnlPesquisa;
    TDBGrid* DBGrid2 = core::Pesquisa_Grade(pnlGrid, "DBGrid2", {});  // hidden: the selection
    core::TGradeLigada Selecao{DBGrid2, cdsSelProd01Marca};

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void edPesquisaKeyUp(TObject* Sender, Word& Key, TShiftState Shift);

    // The search; false when it was refused or found nothing.
    bool Pesquisar(bool pMostrarMsg, bool pFocarGrid);

    // The bold brand code ("" for none) and whether the last search brought the whole list.
    const std::string& MarcaEmDestaque() const { return vCdsProd01_Marca_Locate; }
    bool TrouxeTudo() const { return vCdsProd01_Marca_TrouxeTudo; }

private:
    void CdsProd01_MarcaBeforePost(TDataSet& DataSet);
    bool Confirmar();
    void LocalizarNome(const std::string& pTexto);
    void ListarSelecionadas();

    bool vCdsProd01_Marca_TrouxeTudo = false;
    std::string vCdsProd01_Marca_Locate;
    std::string str_selecao, v_tipo, V_TipoDetalhe, v_tipoCodList;
    std::vector<int> vCodigos;
};

extern TFrmBuscaProd01_Marca* FrmBuscaProd01_Marca;

// The brand filter of the product searches: the form created into its global, shown over pChamador with the
// shade and destroyed (global cleared) whatever the answer; true with pEscolha filled when confirmed.
using TProd01MarcaEscolha = TProd01MarcaSelecao;
bool BuscaProd01Marca_Escolher(TForm* pChamador, TProd01MarcaEscolha& pEscolha);

} // namespace cadastros
