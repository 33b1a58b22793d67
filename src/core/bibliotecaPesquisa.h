// bibliotecaPesquisa.h - the one search dialog. A framed window: on top the key choice, the upper-case search
// text and "&Pesquisar"; in the middle the read-only list grid with its columns and the message strip over it; at
// the bottom the navigator, the export and the dialog's buttons. With Multiselecao each row carries a tick (fields
// Checar and lk_Checar of the list): a double click or space turns it, the box over the first title ticks all and
// OK gathers the ticks. Every part but the grid is optional.
//
// A dialog is its captions, columns, SQL and keys; it keeps its own names for the parts as alias members:
//
//     // The colours by code or name into pCores, the text bound.
//     bool Cores_Consultar(TDataSet& pCores, int pChave, const std::string& pTexto);
//
//     class TFrmBuscaCores : public core::TPesquisa {
//     public:
//         explicit TFrmBuscaCores(TComponent* dono)
//             : TPesquisa(dono, {.Nome = "FrmBuscaCores", .Titulo = "Pesquisa de cores", .Largura = 460,
//                                .Altura = 400, .AlturaPesquisa = 50, .Chaves = {{"Código", 6}, {"Nome", 30}},
//                                .ChaveInicial = 1, .Pesquisar = "&Pesquisar",
//                                .Consulta = [this](int c, const std::string& t) {
//                                    return Cores_Consultar(Cores, c, t);
//                                },
//                                .Colunas = {{"COD_COR", "Código", 60}, {"NOME_COR", "Nome", 300}}, .Faixa = true})
//         {
//             OnShow = [this](TObject*) { AplicarMoldura(); };
//         }
//         TClientDataSet Cores;
//         core::TListaPesquisa Lista{*this, Cores};  // after the dataset: the grid lets go of it first
//         TEdit*& edNome = edPesquisa;               // the dialog's own name of the text
//     };
//
//     A dialog with more to do sets AoPesquisar (and AoEscolher, AoConfirmar ...) in its constructor instead.
//
// (tests/core/bibliotecaPesquisa_teste.cpp builds it whole, also with the ticks: Multiselecao, a "lk_Checar"
// column and AoConfirmar gathering them.)
//
// The component wires its own controls (key change, Enter and "&Pesquisar", double click and Enter on a row, the
// ticks, OK, Cancelar, "X", export, navigator); the dialog sets the hooks and its form events, and calls
// AplicarMoldura from its show handler once its size is set.
#pragma once
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMoldura.h"
#include "core/uBibliotecaImagensVariaveis.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/grade.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core {

struct TPesquisaColuna {
    std::string Campo{};
    std::string Titulo{};
    int Largura = 64;
    bool SoLeitura = false;
};

struct TPesquisaChave {
    std::string Legenda{};
    int Tamanho = 0;  // the longest text under this key; 0 leaves it as it is
};

// How a dialog is built. Names are the component names of its parts; a field left empty makes no part.
struct TPesquisaAjuste {
    std::string Nome{};
    std::string Titulo{};
    int Largura = 0;  // client size
    int Altura = 0;
    TPosition Posicao = poScreenCenter;
    // The frame: caption bar with "X" and button bar; without it the panels sit on the form, no "X", and the
    // button bar only holds the parts asked for (none: no bar).
    bool Moldura = true;
    bool BotaoFechar = true;
    bool ArrastaSoBotaoEsquerdo = false;
    std::string NomeBotoes = "pnlBotoes";
    // The search panel on top, AlturaPesquisa high (0: none).
    std::string NomePesquisa = "pnlPesquisa";
    int AlturaPesquisa = 0;
    std::vector<TPesquisaChave> Chaves{};  // none: no key combo, unless ChavesDoChamador
    bool ChavesDoChamador = false;         // the combo is there for keys the dialog fills in
    int ChaveInicial = 0;
    std::string RotuloChaves{};  // caption over the combo and the text; both empty puts them higher
    std::string RotuloTexto{};
    int LarguraChaves = 150;
    std::string NomeChaves = "cbxOpcoes";
    bool Texto = true;
    bool TextoMaiusculo = true;
    bool TextoComMascara = false;  // the text is a TMaskEdit
    int LarguraTexto = 250;
    std::string NomeTexto = "edPesquisa";
    std::string Pesquisar{};  // caption of the search button
    // The search of a plain dialog (when AoPesquisar is unset): fills the dialog's dataset for the key and the
    // text, values bound, while the grid is off it; false when it failed (reported). Listou follows.
    std::function<bool(int pChave, const std::string& pTexto)> Consulta{};
    // The list.
    std::string NomeGrade = "DBGrid1";
    std::string NomePainelGrade = "pnlGrid";
    std::vector<TPesquisaColuna> Colunas{};
    bool Ordenar = true;  // a title click sorts by its column
    bool Multiselecao = false;
    bool MarcarTodasNoRodape = false;  // the "tick all" box at the left of the button bar, captioned
    bool Faixa = false;                // the message strip over the grid
    // The button bar, from the left: navigator; from the right: Cancelar, OK, export.
    bool Navegador = false;
    std::string Ok{};
    std::string Cancelar = "&Cancelar";
    std::string NomeCancelar = "btnCancelar";
    TDovrNameImagem IconeCancelar = TDovrNameImagem::REL_CANCELAR;
    std::string Exportar{};
    std::string NomeExportar = "btnExportar";
};

// First, prior, next and last of the dataset pDados answers at the click (nothing while none or closed), flat.
struct TNavegador {
    void Montar(TWinControl* pPai, int pEsquerda, int pTopo, std::function<TDataSet*()> pDados);
    TSpeedButton* btnPrimeiro = nullptr;
    TSpeedButton* btnAnterior = nullptr;
    TSpeedButton* btnProximo = nullptr;
    TSpeedButton* btnUltimo = nullptr;
};

// A read-only list grid in pPai, filling it: titles, indicator, lines, whole rows selected and always shown, the
// columns in order. Every list of the search dialogs is one; TGradeLigada shows a dataset in it.
TDBGrid* Pesquisa_Grade(TWinControl* pPai, const std::string& pNome, const std::vector<TPesquisaColuna>& pColunas);

// A grid showing a dataset: made after both (a member declared after the dataset), it lets go of the dataset
// before the dataset goes.
class TGradeLigada {
public:
    TGradeLigada(TDBGrid* pGrade, TDataSet* pDados);
    TGradeLigada(TDBGrid* pGrade, TDataSet& pDados) : TGradeLigada(pGrade, &pDados) {}
    ~TGradeLigada();
    TGradeLigada(const TGradeLigada&) = delete;
    TGradeLigada& operator=(const TGradeLigada&) = delete;

    // Another dataset shown (a caller's), or none.
    void Mostrar(TDataSet* pDados);
    // While a long fill runs the grid is off its model; Religar shows the rows again.
    void Desligar();
    void Religar();
    // f(dataset) run with the grid off its model (a fill), then shown again, also when f throws.
    template <class F>
    auto Preencher(F&& f)
    {
        struct Volta {
            TGradeLigada& g;
            ~Volta() { g.Religar(); }
        } volta{*this};
        Desligar();
        return f(*m_dados);
    }
    // f(dataset) run with the grid off its model and the current row put back after it (a walk over the rows).
    template <class F>
    auto SemGrade(F&& f)
    {
        struct Volta {
            TDataSet& d;
            int linha;
            ~Volta()
            {
                if (linha > 0)
                    d.RecNo(linha);
            }
        } volta{*m_dados, m_dados->Active() ? m_dados->RecNo() : 0};
        return Preencher(std::forward<F>(f));
    }
    // f(dataset) run with the model off the dataset and back on it after, the grid keeping the model: a grid
    // choosing rows itself (dgMultiSelect) gets none chosen by the fill.
    template <class F>
    auto Recarregar(F&& f)
    {
        struct Volta {
            TGradeLigada& g;
            ~Volta() { g.m_modelo->DataSet(g.m_dados); }
        } volta{*this};
        m_modelo->DataSet(nullptr);
        return f(*m_dados);
    }

    TDBGrid* Grade() const { return m_grade; }
    TDataSet* Dados() const { return m_dados; }
    TDataSetModel* Modelo() const { return m_modelo.get(); }

private:
    TDBGrid* m_grade;
    TDataSet* m_dados;
    std::unique_ptr<TDataSetModel> m_modelo;
};

class TPesquisa;

// The list of a TPesquisa: its grid over the dialog's dataset, the navigator and the ticks on it.
class TListaPesquisa : public TGradeLigada {
public:
    TListaPesquisa(TPesquisa& pPesquisa, TDataSet* pDados);
    TListaPesquisa(TPesquisa& pPesquisa, TDataSet& pDados) : TListaPesquisa(pPesquisa, &pDados) {}
    ~TListaPesquisa();

private:
    TPesquisa& m_pesquisa;
};

class TPesquisa : public TForm {
public:
    TPesquisa(TComponent* AOwner, const TPesquisaAjuste& pAjuste);
    ~TPesquisa() override;

    TMoldura Moldura;
    TPanel* pnlForm = nullptr;
    TPanel* pnlCaption = nullptr;
    TLabel* lblPnlCaption = nullptr;
    TSpeedButton* btnClose = nullptr;
    TPanel* pnlBotoes = nullptr;
    TPanel* pnlPesquisa = nullptr;
    TLabel* lblOpcoes = nullptr;
    TComboBox* cbxOpcoes = nullptr;
    TLabel* lblPesquisa = nullptr;
    TEdit* edPesquisa = nullptr;
    TBitBtn* btnPesquisar = nullptr;
    TPanel* pnlGrid = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    TCheckBox* cbMarcarTodas = nullptr;
    TMsgScreenDialogs* vMsgScreenDialogs = nullptr;  // owned by the grid's panel
    TNavegador Navegador;
    TBitBtn* btnOk = nullptr;
    TBitBtn* btnCancelar = nullptr;
    TBitBtn* btnExportar = nullptr;

    // Enter in the text and "&Pesquisar"; unset: Consulta of the settings into the list.
    std::function<void()> AoPesquisar;
    // A row chosen (double click, Enter, OK) without Multiselecao; unset: Escolher.
    std::function<void()> AoEscolher;
    // OK with Multiselecao: gathers the ticks; true closes with mrOk.
    std::function<bool()> AoConfirmar;
    // After the key's own change (text emptied, its length set, focused).
    std::function<void()> AoMudarChave;
    // A key other than Enter typed into the text, after the strip closed.
    std::function<void(Char& Key)> AoDigitar;
    // "Exportar".
    std::function<void()> AoExportar;

    // What Enter in the text and "&Pesquisar" do.
    void ExecutarPesquisa();
    // The chosen key, within the list (0 without keys).
    int Chave() const;
    // The key's change as the combo makes it.
    void MudarChave();
    // The rows listed.
    bool TemLinhas() const;
    // mrOk when rows are listed.
    void Escolher();
    // After a search filled the list: with rows the grid gets the focus, else (pMostrarMsg) the strip says
    // "Não foi possível encontrar informações para essa consulta!" and the text gets it; true with rows.
    bool Listou(bool pMostrarMsg = true, bool pFocar = true);
    // An empty text: "Preenchimento de filtro é obrigatório para realização da pesquisa!" in the strip (a box
    // without one), the text focused, false.
    bool TextoPreenchido();
    void Avisar(TMsgScreenDialogsDlgType pTipo, const std::string& pTexto);
    void FecharAviso();
    void FocarTexto();
    void FocarGrade();
    // The frame's look with its buttons (from the show handler, once the size is set).
    void AplicarMoldura();
    // Buttons of the dialog's own in the button bar, from the right after the component's.
    void BotoesDoRodape(std::vector<TControl*> pBotoes) { m_botoesRodape = std::move(pBotoes); }

    // The ticks: the current row's turned (a tick taken off clears the "tick all" box, the others stay); all
    // rows following the box.
    void Alternar();
    void MarcarTodas();
    // "Nenhum registro foi selecionado!" in the box's size, the focus back on the text.
    void NadaMarcado(TCaixa pCaixa);
    // OK with Multiselecao.
    void Confirmar();

    // The grid's visible columns and rows in a workbook, the title in its first cell and the period (when
    // given) in its second row; the current row stays. False when the workbook failed.
    bool ExportarExcel(const std::string& pTitulo, std::optional<std::pair<TDateTime, TDateTime>> pPeriodo = {});

    TListaPesquisa* Lista() const { return m_lista; }

protected:
    const TPesquisaAjuste& Ajuste() const { return m_ajuste; }

private:
    friend class TListaPesquisa;
    void MontarPesquisa();
    void MontarGrade();
    void MontarRodape();
    // A row chosen without Multiselecao: AoEscolher, else Escolher.
    void EscolherLinha();

    TPesquisaAjuste m_ajuste;
    TListaPesquisa* m_lista = nullptr;
    std::vector<TControl*> m_botoesRodape;
    bool m_marcando = false;  // the "tick all" box set by code: its click does nothing
};

// ---- the ticks of a multi-select list (fields Checar and lk_Checar) and its selection table

// The BeforePost rule of a list whose ticks outlive every new search in a selection table: a new row takes its
// tick from the selection (found by pChave); an edited row joins the selection when ticked (pCampos copied) and
// leaves it when unticked; lk_Checar follows the tick.
void Multiselecao_AntesDeGravar(TDataSet& pLista, TDataSet& pSelecao, const std::string& pChave,
                                const std::vector<const char*>& pCampos);
// lk_Checar following the tick, for a list without a selection table.
void Multiselecao_Marca(TDataSet& pLista);
// Turns the tick of the current row; answers the new tick (false on an empty list).
bool Multiselecao_Alternar(TDataSet& pLista);
// Every listed row ticked or unticked; the current row stays.
void Multiselecao_MarcarTodas(TDataSet& pLista, bool pMarcar);
// A name as a detail text lists it: its commas made blanks (the list itself is joined by commas), trimmed, at
// most 30 characters.
std::string Multiselecao_NomeDetalhe(const std::string& pNome);

} // namespace core
