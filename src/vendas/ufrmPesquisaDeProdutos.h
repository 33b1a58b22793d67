// ufrmPesquisaDeProdutos.h - "Pesquisa de produtos" of driving-school installations with one grade per product:
// prices, margins, the stock of the station's store and of all stores, coloured by status, the photo and the
// items of a service package. Choosing a row hands CodProd and Numero of QryProd01 back.
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Mask.h"
#include <memory>
#include <string>

namespace vendas {

// The search keys, in the order of cbxOpcoes.
enum TPesquisaDeProdutosChave {
    pdCodigo, pdDescricao, pdReferencia, pdAproximada, pdCodBarra, pdFornecedor, pdGrupo, pdMarca
};

struct TPesquisaDeProdutosBusca {
    int Chave = pdDescricao;
    std::string Texto;
    bool SemEstoque = true;  // products without stock (or negative) listed too
    bool Ativo = true, Inativo = false, ForaDeLinha = false, Excluido = false;
    bool FiltroPreco = false;
    double VendaIni = 0, VendaFim = 0;
    bool FiltroDataCad = false;
    TDateTime DataCad = 0;  // 0: no valid date, no filter
    int Loja = 0;           // the station's store number
    bool GradeUnica = false, MostrarGrade = true, MostrarFoto = false, LocalEstoque = false, EstoqueTotal = false;
};

// The search statement; every typed value bound. The code key compares the code padded to 5; a prefix key the
// text followed by "%" while it is shorter than the grid field of that name (always for the supplier);
// "Aproximada" the text anywhere; "%" and "_" typed match themselves.
std::string PesquisaDeProdutos_Sql(const TPesquisaDeProdutosBusca& pBusca, core::TSqlParametros& pParametros);
// "% L": (venda - custo) / custo * 100 in money arithmetic; null without a cost above 0.
bool PesquisaDeProdutos_Lucro(Currency pVenda, Currency pCusto, Currency& pLucro);
// "% M.C.": (venda - custo) * 100 / venda; 0 when the price is not positive.
double PesquisaDeProdutos_Margem(double pVenda, double pCusto);
// The row colour of a product status: "A" white, "F" $C0DCC0, "E" $5959FF, "I" and any other $B0E9EC.
TColor PesquisaDeProdutos_CorStatus(const std::string& pStatus);
// The package item code shown: component and grade, the grade left out when it is "001" with one grade per product.
std::string PesquisaDeProdutos_CodigoItem(const std::string& pCodComp, const std::string& pNumComp, bool pGradeUnica);

class TfrmPesquisaDeProdutos : public core::TPesquisa {
public:
    explicit TfrmPesquisaDeProdutos(TComponent* AOwner);
    ~TfrmPesquisaDeProdutos() override;

    // Callers switch the grade rows off before each show; the close switches them on again.
    void setMostrarGrade(bool v) { vMostrarGrade = v; }
    bool getMostrarGrade() const { return vMostrarGrade; }

    // The rows found with their calculated fields (Lucro, lkPercentual_Lucro, LkFoto).
    TClientDataSet QryProd01;
    // The package items read so far (lkCodigo the item code shown), kept while the dialog lives.
    TClientDataSet cdsRecItens;

    core::TListaPesquisa Lista{*this, QryProd01};

    TPanel*& Panel3 = pnlBotoes;
    TPanel*& Panel4 = pnlPesquisa;
    TPanel*& pnlGrade = pnlGrid;
    TPanel *PnlFiltro, *Pnl_PrecoVenda, *pnlFiltroDataCad, *Pnl_Prod01_Foto, *PnlTotalizador, *pnlPacoteDeServicoItem;
    TLabel* LblTotalEstoque;
    TCheckBox *Check_SemEstoq, *CB_FiltroHabPreVenda, *CB_FiltroHabDataCad;
    TGroupBox* gbStatus;
    TCheckBox *cbStatusAtivo, *cbStatusInativo, *cbStatusForaDeLinha, *cbStatusExcluir;
    TShape *shpAtivo, *shpInativo, *shpForaDeLinha, *shpExcluido;
    TCurrencyEdit *VrlVendaIni, *VrlVendaFim;
    TDateEdit* edFiltroDataCad;
    TImage* ImgProd01_Foto;
    TDBGrid* DBGrid2;  // the items of a service package

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyPress(TObject* Sender, Char& Key);
    void cbxOpcoesChange(TObject* Sender);
    void CB_FiltroHabPreVendaClick(TObject* Sender);
    void CB_FiltroHabDataCadClick(TObject* Sender);
    void Pesquisar();
    void DBGrid1DblClick(TObject* Sender);
    void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                               TGridDrawState State);

private:
    void ColunasMostrar();
    void FiltrosMostrar();
    void Calcular();
    void TotalEstoque();
    void FotoMostrar();
    void ItensDoPacote();
    bool PacoteVisivel() const;

    int vHeightMax = 0, vWidthMax = 0;
    bool vMostrarGrade = true;
    bool vMostrarFoto = false;
    TIBCQuery QryRecItens;
    std::unique_ptr<core::TGradeLigada> m_itens;  // after cdsRecItens
};

extern TfrmPesquisaDeProdutos* frmPesquisaDeProdutos;
// The key chosen when the dialog was last closed; -1 before the first close.
extern int vPesquisaDeProdutos_UltimaChave;

// The product search of the sales and orders screens, by the general parameters: the stock consultation when
// grades are kept per product or consulted per store, this search in a driving-school installation, else the
// store-price search.
enum class TPesquisaDeProdutosForma { Consulta, Pesquisa, Pesquisa2 };
TPesquisaDeProdutosForma PesquisaDeProdutos_Forma(bool pGradeUnica, bool pGradeConsLojas, bool pAutoEscola);

// What a caller hands the store-price search besides itself: its kind, and under a rental reservation the period
// whose reservations the stock shown leaves out.
struct TPesquisaDeProdutosFiltro {
    std::string TipoTela;
    bool Periodo = false;
    TDateTime PeriodoIni = 0, PeriodoFim = 0;
};

// The search of the general parameters made when missing (the store-price one given pTipoTela); false when it
// could not be made.
bool PesquisaDeProdutos_Criar(const std::string& pTipoTela);
// The search of the general parameters freed.
void PesquisaDeProdutos_Liberar();

// Shows the search of the general parameters (made when missing) over pChamador: the chosen code and grade
// joined into pCodigo; false when nothing was chosen.
bool PesquisaDeProdutos_Escolher(TForm* pChamador, std::string& pCodigo, const TPesquisaDeProdutosFiltro* pFiltro = nullptr);

} // namespace vendas
