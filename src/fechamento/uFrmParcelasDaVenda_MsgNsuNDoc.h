// uFrmParcelasDaVenda_MsgNsuNDoc.h - the reminder of the card fields a row lacks for the reconciliation: the
// message, and a drawn example of the grid or of the document panel whose missing fields blink.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <vector>

namespace fechamento {

class TFrmParcelasDaVenda_MsgNsuNDoc : public TForm {
public:
    explicit TFrmParcelasDaVenda_MsgNsuNDoc(TComponent* AOwner);

    std::string vParcela;
    bool vFaltaBandeira = false, vFaltaNDoc = false, vFaltaNSU = false;

    core::TMoldura Moldura;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TPanel* PnlRodape;
    TBitBtn* btnOk;
    TPanel* PnlPrincipal;
    TImage* Image1;
    TLabel* LblMsg;
    TLabel* Label1;
    TNotebook* Notebook1;
    TImage* Image2;
    TImage* Image3;
    // Guide outlines over the pictures: brand (nine), document number (six), NSU (five).
    std::vector<TShape*> ImgBandeira, ImgDoc, ImgNsu;
    TTimer* Timer1;

    void FormShow(TObject* Sender);
    void FormKeyPress(TObject* Sender, Char& Key);
    void btnOkClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void Timer1Timer(TObject* Sender);
};

extern TFrmParcelasDaVenda_MsgNsuNDoc* FrmParcelasDaVenda_MsgNsuNDoc;

// True when nothing is missing; otherwise the dialog over pChamadoPeloForm, then false.
bool MsgNsuNDoc_Mostrar(TForm* pChamadoPeloForm, const std::string& pParcela, bool pFaltaBandeira, bool pFaltaNDoc,
                        bool pFaltaNSU);

} // namespace fechamento
