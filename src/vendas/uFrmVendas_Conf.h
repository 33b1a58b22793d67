// uFrmVendas_Conf.h - the goods check of a sale by its tag, "Placa de conferencia": the checker enters the tag
// that travels with the goods, the sale it belongs to is loaded and every article is scanned against the
// quantities sold; a finished check releases the tag. The scan rules are shared with the dialog of the sales
// screen (ufrmVendas_Conf_ZUV).
#pragma once
#include "plataforma/dados/grade.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>

namespace vendas {

// The tag under check, program-wide: the sales and order screens set it when they hand a tag to a sale.
extern std::string vPlacaConferencia;

enum class TConfLeitura {
    Nada,                 // empty entry
    CodigoNaoEncontrado,  // a barcode no product has; the entry stays
    CodigoRepetido,       // a barcode of several products; the entry stays
    ItemNaoEncontrado,    // no line of that product, grade and kind
    ContagemNaoConfere,   // the scan would pass the quantity sold
    Contado,
};

// The scan rules of both goods-check screens over their item table, one row per sale line with the fields
// CODPROD, NUMERO, QTDADE, QTDADE_CONF and TIPO ("1" sold, "5" returned), letter case aside.
class TConferencia {
public:
    // pLetras: the scan edit also takes the letters A-Z and a-z.
    TConferencia(TDataSet& pItens, bool pLetras) : m_itens(pItens), m_letras(pLetras) {}

    // The quantity the next scan counts; 0 counts one.
    double vQTDADE_CONF = 0;

    // A key typed into the scan edit whose text is pTexto: false swallows it. A key taken after a quantity
    // prefix ("X") clears it first; "*" turns the number typed before it into the scan quantity and shows "X".
    bool Tecla(Char& Key, std::string& pTexto);
    // The entry scanned as a line of kind pTipo ("1" Enter, "5" F5); pMensagem the text to show for a refusal.
    // Barcodes are looked up with pQuery. A scan that would pass a line's quantity counts on the next line of
    // the same product, grade and kind that has room.
    TConfLeitura Ler(TIBCQuery& pQuery, const std::string& pEntrada, const std::string& pTipo,
                     std::string& pMensagem);
    // Every line scanned as much as sold.
    bool Completa();
    // Every scanned quantity and the scan quantity back to 0.
    void Limpar();
    // The colours of a row: not complete red on yellow (sold) or yellow on red (returned); complete black (sold)
    // or red (returned) text on the grid's background.
    static void Cores(bool pCompleta, const std::string& pTipo, TColor& pFundo, TColor& pFonte);

private:
    // The entry as product code followed by grade; false (with pMensagem) for a barcode not found or ambiguous.
    bool Codigo(TIBCQuery& pQuery, std::string& pEntrada, TConfLeitura& pResultado, std::string& pMensagem);

    TDataSet& m_itens;
    bool m_letras;
};

// The scan edit of a goods-check screen: the key filter (OnKeyPress), and the scan of Enter or F5 (OnKeyDown) with
// its messages; the answer is what the scan did (Nada for any other key).
void Conferencia_EditTecla(TConferencia& pConferencia, TEdit* pEdit, Char& Key);
TConfLeitura Conferencia_EditLer(TConferencia& pConferencia, TEdit* pEdit, Word& Key);

class TfrmVendas_Conf : public TForm {
public:
    explicit TfrmVendas_Conf(TComponent* AOwner);
    ~TfrmVendas_Conf() override;

    TNotebook* Notebook1;
    // Page "Default": the tag entry.
    TLabel *lblOperadorTitulo, *lblNota;
    TEdit* edOperador;
    // Page "Conferencia".
    TPanel *pnlCabecalho, *pnlProduto, *pnlBotoes, *pnlGrade;
    TLabel *lblOperador, *Lbl_Placa, *lblProduto;
    TLabel *lblVendedor, *lblBruto, *lblDesconto, *lblData, *lblPedido, *lblCliente, *lblLoja;
    TEdit* edProduto;
    TDBGrid* DBGrid1;
    TButton *btn_voltar, *Btn_Limpar;
    TPanel* Pnl_UltimoPedConferido;
    TLabel *lblPlacaConferidaTitulo, *lblUltimoPedConferido;
    TSpeedButton *SpeedButton1, *SpeedButton2;

    TIBCQuery Qry_ConsultaMovi01, QryPedi01;
    TClientDataSet Client_ConsultaMovi01;
    TConferencia Conferencia{Client_ConsultaMovi01, false};

    void FormShow(TObject* Sender);
    void edOperadorKeyPress(TObject* Sender, Char& Key);
    void edProdutoKeyPress(TObject* Sender, Char& Key);
    void edProdutoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btn_voltarClick(TObject* Sender);
    void Btn_LimparClick(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void Client_ConsultaMovi01CalcFields();
    void DBGrid1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // The name of the user whose code is in the entry, into lblOperador; false when there is none.
    bool Pesquisar_Operador();

private:
    void Venda_Carregar(const std::string& pPedido);
    void Conferencia_Concluir();
    std::unique_ptr<TDataSetModel> m_modelo;
};

extern TfrmVendas_Conf* frmVendas_Conf;

} // namespace vendas
