// ufrmPesquisaDeProdutos2.h - "Pesquisa de produtos": one row per product variant with the station store's price,
// the promotion in force, the store's stock and, on the rental reservation, what is left for its period; as a plain
// grid or as a photo catalogue. Choosing a row hands CODPROD and NUMERO of QPesquisaProdutos back.
#pragma once
#include "cadastros/PainelPesquisaProdutos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include <memory>
#include <string>
#include <vector>

namespace cadastros {

// The search keys, in the order of cbxOpcoes.
enum TPesquisaProdutosChave { ppCodigo, ppDescricao, ppReferencia, ppAproximada, ppCodBarra, ppFornecedor };

struct TPesquisaDeProdutos2Busca {
    int Chave = ppDescricao;
    std::string Texto;           // for a barcode found: the product code
    bool CodBarraAchado = false; // the barcode key with its product found (all its variants are listed)
    std::vector<int> Marcas;
    bool SemEstoque = true;      // variants without stock (or negative) are listed too
    bool PaginaFoto = false;     // without SemEstoque: the store's stock on the photo page, the total on the grid
    int Loja = 0;                // the station's store number
    std::string LojaCodigo;      // the station's store code ("01")
    TDateTime Hoje = 0;          // the business date
    bool LocacaoReserva = false; // the rental reservation: stock left for the period
    TDateTime PeriodoIni = 0, PeriodoFim = 0;
};

// The search statement, every typed value and date bound (LIKE texts escaped).
std::string PesquisaDeProdutos2_Sql(const TPesquisaDeProdutos2Busca& pBusca, core::TSqlParametros& pParametros);
// The product code of a barcode: its DEVI01 row first, then its QTDA01 row; false when neither has it.
bool PesquisaDeProdutos2_CodBarra(TIBCConnection& pConexao, const std::string& pCodBarra, std::string& pCodProd);
// The fiscal-printer situation of an ICMS rate: "F-Substituição" and 0 for 0.01, "I-Isento" and 0 for 0, else
// "T-Tributado" and the rate to four decimals.
void PesquisaDeProdutos2_SitTrib(double pProdIcm, std::string& pSitTrib, double& pAliquota);
// The code shown: the trimmed barcode, or product code and grade without one, padded with "0" to 14.
std::string PesquisaDeProdutos2_Codigo(const std::string& pCodBarra, const std::string& pCodProd,
                                       const std::string& pNumero);

// The list of variants is the dialog's; the brand filter and the stock switch come from the second base.
class TfrmPesquisaDeProdutos2 : public core::TPesquisa, public TPainelPesquisaProdutos {
public:
    explicit TfrmPesquisaDeProdutos2(TComponent* AOwner);
    ~TfrmPesquisaDeProdutos2() override;

    void setChamadoPeloForm(TForm* f) { vChamadoPeloForm = f; }
    void SetForm_TipoTela(const std::string& s) { pForm_TipoTela = s; }
    void SetFiltroPedi01Dta_Proc(TDateTime d) { vFiltroPedi01Dta_Proc = d; }
    void SetFiltroPedi01Dta_Producao(TDateTime d) { vFiltroPedi01Dta_Producao = d; }
    const std::vector<int>& MarcasDoFiltro() const { return Codigos(); }

    // The result: the query's rows with the calculated fields (Codigo, lk_Codigo, lk_Un, lk_IAT, lk_IPPT,
    // lk_SitTrib_ECF, lk_Aliquota).
    TClientDataSet QPesquisaProdutos;

    core::TListaPesquisa Lista{*this, QPesquisaProdutos};

    TPanel*& PnlPesquisa = pnlPesquisa;
    TPanel*& PnlRodape = pnlBotoes;
    TPanel*& pnlConteudo = pnlGrid;
    TPanel *PnlComissao, *Panel5;
    TLabel *Label3, *lblFotoNormal, *lblFotoAmpliada, *lblComissao;
    TNotebook *NotebookGridConsulta, *NotebookGridFoto;
    TDBGrid* DBCtrlGrid1;  // the catalogue's rows
    TImage *ImgProd01_Foto, *ImgProd02_Foto;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void btnPesquisarClick(TObject* Sender);
    void FormataExibicao();
    void DBGrid1DblClick(TObject* Sender);
    void ImgProd01_FotoDblClick(TObject* Sender);
    void ImgProd02_FotoDblClick(TObject* Sender);
    void btn_FiltroProd01MarcaClick(TObject* Sender);
    void btn_FiltroProd01MarcaApagarClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);

private:
    void Copiar(TDataSet& pQuery);
    void Calcular();
    void FotoMostrar();
    bool PaginaFoto() const;

    int vHeightMax = 0, vWidthMax = 0;
    TForm* vChamadoPeloForm = nullptr;
    std::string pForm_TipoTela;
    TDateTime vFiltroPedi01Dta_Proc = 0, vFiltroPedi01Dta_Producao = 0;
    std::unique_ptr<core::TGradeLigada> m_foto;  // after QPesquisaProdutos
};

extern TfrmPesquisaDeProdutos2* frmPesquisaDeProdutos2;

} // namespace cadastros
