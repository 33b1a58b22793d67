// ufrmPesquisaDeContasApagar.h - the search of payables (PAGA01) "Pesquisa de contas a pagar": filters by store,
// supplier, dates, value, documents, order and paid state; in store-expense mode only the store's expenses. The
// caller reads PEDIDO and PARCELA of the chosen row after OK.
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/Calendario.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <optional>
#include <string>
#include <vector>

namespace financeiro {

// The filters as the screen holds them; stores and suppliers are the codes picked (none: all).
struct TContasApagarFiltro {
    bool DespesaLoja = false;
    bool SemFiltroDeData = false, PorEmissao = false;
    bool SomentePagos = false, SomenteNaoPagos = false;
    TDateTime Data1 = 0, Data2 = 0;
    std::string Pedido, Obs, Documento, DocumentoPago;
    std::vector<std::string> Lojas, Fornecedores;
    Currency Valor;
};

struct TContaApagarLinha {
    std::string Pedido, Parcela, Loja, Documento, Nome, Tipo, Obs, PlanoConta, NumNota, AmRefe;
    std::string UsuarioIncl, UsuarioBx;
    TDateTime Data = 0, DtaVenci = 0, DtaPagto = 0;
    Currency VlDevi, VlDeviLig, VlPago;
};

inline constexpr const char* kContasApagarSemFiltro =
    "Não é possível realizar a pesquisa,\r\né necessário informar um filtro!";

// Without dates some other filter must be given: the refusal's text, or none.
std::optional<std::string> ContasApagar_ValidaFiltro(const TContasApagarFiltro& pFiltro);
// The base statement of the search ("where (1=1)"), which every filter is appended to.
std::string ContasApagar_SqlInicial();
// The statement of the filter on pBase, its values in pParametros.
std::string ContasApagar_MontaSql(const TContasApagarFiltro& pFiltro, core::TSqlParametros& pParametros,
                                  const std::string& pBase = ContasApagar_SqlInicial());
bool ContasApagar_Pesquisar(TIBCConnection& pBanco, const TContasApagarFiltro& pFiltro,
                            std::vector<TContaApagarLinha>& pLinhas,
                            const std::string& pBase = ContasApagar_SqlInicial());
// "MMYY" as "MM/YY"; empty for a store expense ("L") or no competence.
std::string ContasApagar_Competencia(const std::string& pAmRefe);

// A grid column that fits: its width moves between its least and its most.
struct TColunaAjustavel {
    int Largura = 0, Minimo = 0, Maximo = 0;
};
// The adjustable columns widened or narrowed together by 5 pixels until the visible columns (pOutras the width of
// the fixed ones) fill pAlvo without passing it, or none can move; answers the columns' total width.
int ContasApagar_AjustarColunas(std::vector<TColunaAjustavel>& pColunas, int pOutras, int pAlvo);

class TfrmPesquisaDeContasApagar : public core::TPesquisa {
public:
    explicit TfrmPesquisaDeContasApagar(TComponent* AOwner);
    ~TfrmPesquisaDeContasApagar() override;

    bool vDespesaLoja = false;
    bool vHabilitarPagar = false;
    // The search's base statement, kept when the form is made; each search appends its filters to it.
    const std::string vQryInicial_QContasApagar = ContasApagar_SqlInicial();
    int vHeightMax = 0, vWidthMax = 0;

    TLabel* lblLoja;
    TLabel* lblFornecedor;
    TLabel* lblObs;
    TEdit* eObs;
    TLabel* lblValor;
    TCurrencyEdit* eValor;
    TLabel* lblNF;
    TEdit* edNF;
    TLabel* lblDocPago;
    TEdit* EdDocPago;
    TLabel* lblPedido;
    TEdit* EdPedido;
    TCheckBox* cbSemFiltroDeData;
    TCheckBox* cbPorEmissao;
    TCheckBox* cbSomentePagos;
    TCheckBox* cbSomenteNaoPagos;
    TLabel* lblData1;
    TDateEdit* Data1;
    TLabel* lblData2;
    TDateEdit* Data2;
    TLabel* lblTotais;
    TLabel* lblTotalRegistros;
    // The "..." pickers and the clear buttons of the store and supplier filters.
    TSpeedButton* btnLoja;
    TSpeedButton* btnLimparLoja;
    TSpeedButton* btnFornecedor;
    TSpeedButton* btnLimparFornecedor;
    TCheckBox* cbCalendario;
    TPanel* pnlCalendario;
    TCalendar* Calendario;
    TLabel* lblDataSelecionada;

    // The picked stores and suppliers (the station's store when fixed).
    std::vector<std::string> vLojas, vFornecedores;
    bool vLojaFixa = false;

    TClientDataSet cdsContasApagar;
    core::TListaPesquisa Lista{*this, cdsContasApagar};

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void btnPesquisarClick();
    void EdPedidoChange();
    void AtualizaDatas();
    void btnLojaClick();
    void btnLimparLojaClick();
    void btnFornecedorClick();
    void btnLimparFornecedorClick();
    void CalendarioClick();
    // "VALOR SELECIONADO" of the current row, with the two totals of the list.
    void AtualizaTotais();
    // The three wide columns fitted to the screen and the form to the columns.
    void AjustaLarguras();
    TContasApagarFiltro Filtro() const;

private:
    void Pesquisar(bool pDoCalendario);
    Currency m_aPagar, m_pago;
    int m_alturaPesquisa = 0;
};

extern TfrmPesquisaDeContasApagar* frmPesquisaDeContasApagar;

} // namespace financeiro
