// ufrmConsultaProduto.h - "Consulta de produtos": products by a filter in the upper grid and, for the product under
// the cursor, its variants with the stock of every store and what consignments leave available; choosing a variant
// hands its product code and grade back.
#pragma once
#include "cadastros/PainelPesquisaProdutos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/DBCtrls.h"
#include <memory>
#include <string>
#include <vector>

namespace cadastros {

// The search keys, in the order of cbxOpcoes.
enum TConsultaProdutoChave {
    cpDescricao, cpReferencia, cpCodigo, cpAproximadaRef, cpAproximadaDesc, cpCodBarra, cpFornecedor
};

struct TConsultaProdutoBusca {
    int Chave = cpReferencia;
    std::string Texto;          // a barcode already resolved to its product code
    std::vector<int> Marcas;    // the chosen brands; none: every brand
    bool SemEstoque = true;     // products without stock (or negative) are listed too
    bool LocalEstoque = false;  // PROD01.DTECA is read (general parameter Prod01LocalEstoque)
    int Loja = 0;               // the station's store number (1 … 60)
};

// The product list's statement, the typed text bound (LIKE texts escaped).
std::string ConsultaProduto_SqlProdutos(const TConsultaProdutoBusca& pBusca, core::TSqlParametros& pParametros);
// The variants of :PCodProd with the stock of every store, and with pConsignados what pending consignments hold
// and what they leave available; without pSemEstoque only variants with stock in store pLoja.
std::string ConsultaProduto_SqlGrade(bool pSemEstoque, bool pConsignados, int pLoja);
// The product code of a barcode: its QTDA01 row, else its DEVI01 row; the text itself when neither has it.
std::string ConsultaProduto_CodProdDoCodBarra(TIBCConnection& pConexao, const std::string& pCodBarra);
// The stock columns of the variant grid (LOJA…, DISPONIVEL…, TOTAL…) shown by the store rules: the own store
// only (pGradeConsEstoqLoja), every store of pLojas (field CODLOJA) with the totals (pExibirEstoque), else none.
// DISPONIVEL columns only with pConsignados. pLojaDeposito, when set, adds its column titled "Deposito".
void ConsultaProduto_ColunasEstoque(TDBGrid* pGrade, bool pGradeConsEstoqLoja, bool pExibirEstoque, bool pConsignados,
                                    int pLoja, const std::string& pLojaDeposito, TDataSet* pLojas);

// The list of products is the dialog's; the brand filter and the stock switch come from the second base.
class TfrmConsultaProduto : public core::TPesquisa, public TPainelPesquisaProdutos {
public:
    explicit TfrmConsultaProduto(TComponent* AOwner);
    ~TfrmConsultaProduto() override;

    void setChamadoPeloForm(TForm* f) { vChamadoPeloForm = f; }
    void GetMostrarVenda(bool v) { vQryMostrarVenda = v; }
    void GetMostrarCusto(bool v) { vQryMostrarCusto = v; }
    const std::string& getCodprod() const { return vCODPROD; }
    const std::string& getNumero() const { return vNUMERO; }
    // The brands of the filter: its condition text, display text and codes.
    const std::vector<int>& MarcasDoFiltro() const { return Codigos(); }

    TIBCQuery PROD01, QTDA01;

    core::TListaPesquisa Lista{*this, PROD01};

    TPanel*& PnlPesquisa = pnlPesquisa;
    TPanel*& Panel4 = pnlGrid;
    TPanel*& PnlRodape = pnlBotoes;
    TPanel *Panel5, *Panel6, *Pnl_Prod01_Foto;
    TLabel* Label3;
    TDBGrid*& GrideProdutos = DBGrid1;
    TDBGrid* Grade;  // the variants of the product under the cursor
    TImage* ImgProd01_Foto;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void btnPesquisarClick(TObject* Sender);
    void btn_FiltroProd01MarcaClick(TObject* Sender);
    void btn_FiltroProd01MarcaApagarClick(TObject* Sender);
    void GradeDblClick(TObject* Sender);
    void GeralKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void GeralKeyPress(TObject* Sender, Char& Key);
    void btnCancelarClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

private:
    void GradeAbrir();
    void FotoMostrar();
    void ColunasDoProduto();
    void Dimensionar();

    int vHeightMax = 0, vWidthMax = 0;
    TForm* vChamadoPeloForm = nullptr;
    std::string vCODPROD, vNUMERO;
    bool vQryMostrarVenda = true, vQryMostrarCusto = false;
    bool vDesligado = false;  // the product list is not followed while its query runs
    std::unique_ptr<core::TGradeLigada> m_grade;  // after QTDA01
};

extern TfrmConsultaProduto* frmConsultaProduto;

} // namespace cadastros
