// uFrmVendaManual.h - "Registro de Vendas Manual": the sales written on paper invoices (model 02, series D) while
// the fiscal printer was out of use are typed in, invoice number first, then the items, and handed to the closing
// screen in its manual-sale mode. Non-modal, one instance, destroyed when closed; nothing is written here.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <functional>
#include <memory>
#include <string>

namespace vendas {

// The invoice model of manual sales, kept in PEDI01.PEDIDOIMP.
inline constexpr const char* cVendaManual_Modelo = "02";

// What the manual sale reaches of the levels above it; set at start-up, unset members do nothing.
struct TVendaManualGanchos {
    // The closing screen in manual-sale mode for a new sale over pDono (no shade): its modal result.
    std::function<int(TForm* pDono, const std::string& pNF, int pOperador, Currency pTotal)> Fechar;
    // The main menu's non-fiscal entries: off while the screen is open.
    std::function<void(bool pHabilitar)> MenuNaoFiscal;
};
TVendaManualGanchos& VendaManualGanchos();

enum class TVendaManualNota { Ok, Vazia, Invalida };
// The typed invoice number as six digits with leading zeros; empty, or not a non-zero number, refused.
TVendaManualNota VendaManual_NumeroNota(const std::string& pTexto, std::string& pNF);
// A manual sale of the store already has the invoice number (saved as a sale, TIPO "1", or, with a total of 0 or
// less, as "5").
bool VendaManual_NotaExiste(TIBCConnection& pConexao, const std::string& pLoja, const std::string& pNF);

enum class TVendaManualCodBarra { Achado, NaoEncontrado, Repetido };
// A code the cashier typed is a barcode: nine characters or more, six in a company whose name begins with "XW".
bool VendaManual_EhCodBarra(const std::string& pCodigo, const std::string& pEmpresa);
// The grade of a barcode (QTDA01, else the pack barcodes of DEVI01) as product code and grade in pCodigo.
TVendaManualCodBarra VendaManual_CodBarra(TIBCConnection& pConexao, const std::string& pCodBarra, std::string& pCodigo);
// The code typed to product code and grade: the company "QEZO…" pads a short code and adds grade "001"; with a
// single grade a short code gets "001" and zeros to eight. Barcodes are resolved before.
std::string VendaManual_Codigo(const std::string& pCodigo, const std::string& pEmpresa, bool pGradeUnica);

// A product grade as the sale reads it.
struct TVendaManualProduto {
    double Estoque = 0;  // the store's stock column
    std::string Dtece, Descr, Un;
    Currency Venda, Promocao, Custo;
    double Desconto = 0;  // the product's largest discount, per cent
    TValor IniProm, FimProm;
};
// False when the product has no such grade.
bool VendaManual_LerProduto(TIBCConnection& pConexao, const std::string& pCodProd, const std::string& pNumero,
                            int pLoja, const std::string& pLojaCodigo, TVendaManualProduto& pProduto);

struct TVendaManualPreco {
    Currency Preco;       // charged
    Currency PrecoBruto;  // the sale price
    Currency Promocao;    // the promotional price offered, 0 for none
    double TaxaDesconto = 0;
};
// The station options: promotion only between its dates, promotion at the till, the till's promotion as the sale
// price truncated to cents.
TVendaManualPreco VendaManual_Preco(const TVendaManualProduto& pProduto, TDateTime pHoje, bool pEntreDatas,
                                    bool pPromocaoPdv, bool pTipoPromocao);

class TFrmVendaManual : public TForm {
public:
    explicit TFrmVendaManual(TComponent* AOwner);
    ~TFrmVendaManual() override;

    // The screen over the main form, with its checks (the fiscal printer blocked on a homologated station, the
    // cash desk open); a second call brings the open one to the front.
    static void Abrir(TForm* pDono);

    std::string vloja;  // "loja" and the store number: the store's stock column
    Currency Quantidade;
    int vMovi01_Item = 0;
    Currency vMovi01_TotalDoCupom, vMovi01_TotalDoDescProdMax;

    // Item, lkCodigo, CodProd, Numero, lkProd01_Descr, lkProd01_Un, Qtdade, Preco, TotalPreco, Preco_Bruto,
    // Promocao, lkPromocao, PCusto, lkProd01_Desconto: what the closing screen saves.
    TClientDataSet cdsTmpMovi01;

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *pnlBotoes;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TNotebook* Notebook1;  // "TelaInicial", "IncluirProdutos"
    TLabel *lblUltimaVendaTitulo, *lblUltimaVenda, *lblNumNota, *LblMenuFiscal, *LblMenuFiscal2, *lbTotalDoCupom,
        *lblProduto;
    TMemo* mmAviso;
    TEdit *edNumNota, *edProduto;
    TBitBtn *BtnNumOk, *BitBtn4, *btnFechar, *btnCancelar;
    TSpeedButton* BtnConsulta;
    TDBGrid* DBGrid2;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void BtnNumOkClick(TObject* Sender);
    void BitBtn4Click(TObject* Sender);
    void edProdutoKeyPress(TObject* Sender, Char& Key);
    void BtnConsultaClick(TObject* Sender);
    void btnFecharClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);

    // Adds the product grade with the current quantity; false (after its message) when refused.
    bool IncluirItem(const std::string& pCodProd, const std::string& pNumero);
    // Empties the invoice, the items and the sums, back to the first page.
    void Inicializar();

private:
    void cdsTmpMovi01BeforePost(TDataSet& DataSet);
    void Codigo_Processar();
    void Focar();

    std::unique_ptr<TDataSetModel> m_modelo;
};

extern TFrmVendaManual* FrmVendaManual;

} // namespace vendas
