// uVendasTela.h - the controls of the sales screen "Frente de Caixa": made on the form, placed, named and captioned
// as the screen shows them, with no handler (the form wires its own).
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/grade.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Menus.h"
#include "plataforma/vcl/StdCtrls.h"
#include "vendas/uVendasBotoes.h"

namespace vendas {

struct TVendasTela {
    // Caption bar (the program's frame) and tool bar.
    core::TMoldura Moldura;
    TPanel *pnlCaption, *Panel4, *Panel7, *Panel6, *pnlCodigoDoProduto, *Panel12, *pnlProduto, *pnlMsgNFCe,
        *PnlConvFarmacia, *Pnl_Prod01_Foto, *pnlQtUpdate, *pnOperador, *pnCodigoBarra, *Pnl_DBGrdEncomendaAgrupar;
    TLabel *lblPnlCaption, *LblTitleVenda, *Label8, *lbTotalPromocaoDesconto, *lbTotalDoCupom, *lblUltimaVenda,
        *LblMenuFiscal, *lblQt, *Lbl_Placa, *lblOperador, *LblAmbiente, *lblComanda, *Edt_DescBc_Usuario,
        *Edt_DescProdMax, *LblMsgNFCe;
    TSpeedButton* btnClose;
    TButton* Button1;
    TSpeedButton *TbNovo, *TbFecharDevolucao, *BtnEncomenda, *TbExcluir, *btnTabelaPreco, *TbDevolucao,
        *btnValePresenteVirtual, *btnBrinde, *btnDescProd, *TbCancelar, *TbFidelidade, *BtnConferir,
        *BtnLocacaoContrato, *BtnLocacaoTermoVistoria, *TbCadClie, *TbAutenticar, *BtnVales, *BtnDespesaLoja,
        *BtnCrediario, *BtnImportaCompra, *btnDevolverConsignado, *btnPreVendaImprimir, *btnNFeReimprimir, *btnSair,
        *btnCupomPresente;
    TBevel *Bevel1, *Bevel2, *Bevel3, *Bevel4, *Bevel5;
    TImage *imgLogo, *ImgProd01_Foto, *img_logotipo_quintorra;
    TListView* CupomFiscal;
    TDBGrid *DBGrid1, *DBGrdEncomendaAgrupar;
    // The round shape of "-", painted by whether it can be pressed.
    TShape* shpQtUpdateMenos = nullptr;
    TSpeedButton *btnConvVidalink, *SpeedButton1, *SpeedButton2, *btnEPharma;
    TEdit *edProduto, *edOperador, *edcodigoBarra;
    TSpeedButton *BtnConsulta, *btnQtUpdateMais, *btnQtUpdateMenos, *btnPreVendaAlterar, *btnPreVendaAtualizar;
    TCheckBox* cbCupomAberto;
    TMemo* Placa;
    TTimer* TimerMsgNFCe;
    TPopupMenu* PopupMenu1;
    TMenuItem *Fecharvenda1, *Fechardevolucao1, *Excluiritem1, *Devolucao1, *Cancelarpedido1,
        *Estornacupomvinculado1, *Cancelacupom1, *AdministrativoTEF1, *MenuEPharmaAdm, *Sair1;

    // Every control above made on pForm (which owns them), hidden where the screen starts without it.
    void Montar(TForm* pForm);
    // The look the form gives its controls when it is created: the quantity buttons flat on their round shapes
    // (and the total's font by the profile), then the panels' colours and the tool bar's icons.
    void Vestir_Quantidade();
    void Vestir_PaineisEIcones();
    // Placed on the form as the screen is sized: the form within the display, the waiting panels centred, the
    // product field's row laid out, the list's columns by the profile (the reference column hidden when the
    // description carries it).
    void Organizar(TForm* pForm, bool pDescricaoComRefe);
    // The tool bar's buttons shown as the rules decide, side by side from the left, with their pop-up entries.
    void Botoes_Mostrar(const TVendasBotoes& b, bool pEPharma, bool pMenuFiscal);
    // The condition grid at least pAlvo high, taken from the photo below it; no photo when both lack the room.
    void Foto_Ajustar(int pAlvo);
    // The frame's and the bars' look, applied each time the screen is shown.
    void Aplicar(TForm* pForm);
};

} // namespace vendas
