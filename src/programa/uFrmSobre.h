// uFrmSobre.h - the About form "Sobre..." of the tool-bar button: the system's name and logo, this machine's
// system and memory, and the hardware the system needs on the stations and on the server.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include "plataforma/vcl/WebBrowser.h"
#include <string>

namespace shell {

// The body of the requirements page, as the web view shows it inside the message dialog's whole page.
std::string Sobre_PaginaRequisitos();
// "16,00 GB disponível: 7,25 GB": each amount in GB with thousands separators and two decimals.
std::string Sobre_MemoriaTexto(double pTotalGb, double pLivreGb);

class TfrmSobre : public TForm {
public:
    explicit TfrmSobre(TComponent* AOwner);
    ~TfrmSobre() override;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnFecharClick(TObject* Sender);
    void Image3MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // After every move: back inside the screen.
    void FormMoved(TObject* Sender);

    core::TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TSpeedButton* btnFechar;
    TPanel* pnlPrincipal;
    TPanel* pnlMsgCab;
    TImage* Image3;
    TImage* img_logotipo_quintorra;
    TLabel* lblNomeSsitemaSombra;
    TLabel* lblNomeSsitema;
    TLabel* lblMemoria;
    TLabel* OS;
    TLabel* PhysMem;
    TPanel* pnlMsgHtml;
    TWebBrowser* WebBrowser1;
    TPanel* pnlMsgRod;
    TMemo* MemoInformacao;
    TPanel* PnlRodape;
    TBitBtn* btnOK;
};

extern TfrmSobre* frmSobre;

} // namespace shell
