// uFrmProdEnvioaAnalise_Retorno.h - "Produto Enviado para análise > Retorno": the returns whose product went to its
// maker for analysis over a period, waiting for the answer or answered, with their returned items. From the list
// an answer is confirmed or reversed (the dialog of uFrmProdEnvioaAnalise_RetornoConf), an answered return printed
// and a waiting return's value changed under the authorisation code. The reads and writes are
// uFrmProdEnvioaAnalise_RetornoDados'.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "estoque/uFrmProdEnvioaAnalise_RetornoDados.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/Menus.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>
#include <vector>

namespace estoque {

enum TFrmRelProd01Kardex_Tela { TcdFiltro, TcdRelGrid, TcdNda };

// The row colour of an answer code (TColor values): "RP" $D5FFAA, "SR" $8080FF, "CD" $B9FFFF, white otherwise.
TColor AnaliseRetorno_Cor(const std::string& pResposta);

class TFrmProdEnvioaAnalise_Retorno : public TForm {
public:
    explicit TFrmProdEnvioaAnalise_Retorno(TComponent* AOwner);
    ~TFrmProdEnvioaAnalise_Retorno() override;

    TFrmRelProd01Kardex_Tela vTela = TcdNda;
    // Whether the column that confirms and reverses answers is shown; set by Abrir.
    bool vInfRetorno = true;
    std::string vFormCaption;
    int vHeightMax = 0, vWidthMax = 0;
    // The ticked store codes behind lbllojas (bound in the search); empty: every store.
    std::vector<std::string> vLojas;

    TClientDataSet cdsPedi01Enivio, cdsMovi01;

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *pnlBotoes;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TNotebook* Notebook1;
    // The filter page.
    TPanel *pnlFiltro, *pnlLoja, *pnlProd;
    TDateEdit *Data1, *Data2;
    TLabel *LblLoja, *lbllojas, *lblestoque;
    TSpeedButton *btn_FiltroLoja, *btn_FiltroLojaApagar;
    TEdit *edCodProd, *edtProd;
    TRadioButton *rbResp_AguardandoResposta, *rbResp_Respondido;
    TBitBtn *btnOK, *btnCancelar;
    // The list page.
    TPanel *pnlGridFiltro, *pnlPedidos, *pnlItens, *pnlItensTitulo, *pnlLegenda;
    TEdit *edtGridData1, *edtGridData2, *edtGridLoja, *edtGridCodProd, *edtGridProd;
    TDBGrid *DBGrid1, *DBGrid2;
    TShape *shpReparado, *shpCredito, *shpSemReparo;
    TBitBtn* btnRelGridSair;
    TPopupMenu* PopupMenu1;
    TMenuItem* Menu_Alterar_Valor;

    // Creates the screen, sets vInfRetorno, shows it modally over the calling form with the shade and releases it.
    static void Abrir(TForm* pChamadoPeloForm, bool pInfRetorno);

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FormKeyPress(TObject* Sender, Char& Key);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void MostrarTela(TFrmRelProd01Kardex_Tela pTela);
    void btn_FiltroLojaClick(TObject* Sender);
    void btn_FiltroLojaApagarClick(TObject* Sender);
    // The product's check; false when it does not exist (the message shown, the focus back on it).
    bool edCodProdExit(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btnRelGridSairClick(TObject* Sender);
    // The items of the current order, read once per order since the last search.
    void CarregarItens();
    void DBGrid1CellClick(TColumn* Column);
    // The confirmation of the current waiting order, or the reversal of the current answered one.
    void InfRetorno();
    void Imprimir();
    void Menu_Alterar_ValorClick(TObject* Sender);

    // The search values the controls hold.
    TAnaliseRetornoFiltro Filtro() const;
    bool Respondido() const;

private:
    void PintarPedidos(const TRect& r, int col, TColumn* c, TGridDrawState st);
    std::unique_ptr<TDataSetModel> m_pedidos, m_itens;
};

extern TFrmProdEnvioaAnalise_Retorno* FrmProdEnvioaAnalise_Retorno;

} // namespace estoque
