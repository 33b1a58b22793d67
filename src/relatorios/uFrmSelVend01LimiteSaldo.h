// uFrmSelVend01LimiteSaldo.h - "Limites/Saldos de Vendedores": the store filter page and the grid page of the
// salespeople's advance and withdrawal limits and what is still free of them, with the workbook export. The figures
// come from Vend01LimiteSaldo.h.
#pragma once
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include "relatorios/Vend01LimiteSaldo.h"
#include <memory>
#include <string>
#include <vector>

class TDataSetModel;

namespace relatorios {

class TFrmSelVend01LimiteSaldo : public TForm {
public:
    explicit TFrmSelVend01LimiteSaldo(TComponent* AOwner);
    ~TFrmSelVend01LimiteSaldo() override;

    TPageControl* PageControl1;
    TTabSheet *tsFiltro, *tsGrid;

    // The filter page.
    TPanel *pnlFiltro, *pnlBotoes;
    // The visible store label and the hidden condition label (display text only: the statement binds vLojas).
    TLabel *LblLoja, *lbllojas;
    TBitBtn *btn_FiltroLoja, *btn_FiltroLojaApagar, *btnOK, *btnCancelar;

    // The grid page.
    TPanel *pnlLegenda, *pnlAdiantamento, *pnlRetiradas, *pnlBotoesGrid;
    TDBGrid* DBGrid4;
    TBitBtn *btnCancelarGrid, *BtnExportarExcel;

    TVend01LimiteSaldo Dados;
    // The stores behind lbllojas; empty: every store.
    std::vector<std::string> vLojas;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btn_FiltroLojaClick(TObject* Sender);
    void btn_FiltroLojaApagarClick(TObject* Sender);
    void btnCancelarGridClick(TObject* Sender);
    void BtnExportarExcelClick(TObject* Sender);
    void DBGrid4DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                               TGridDrawState State);
    void DBGrid4TitleClick(TColumn* Column);
    void DBGrid4KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

    // The page shown, the form at its size and centred, the grid page's buttons at the right end of its bar.
    void MostrarPagina(TTabSheet* pPagina);

private:
    std::unique_ptr<TDataSetModel> vModelo;
    int vGridLargura = 0, vGridAltura = 0, vFiltroLargura = 0, vFiltroAltura = 0;
};

extern TFrmSelVend01LimiteSaldo* FrmSelVend01LimiteSaldo;

} // namespace relatorios
