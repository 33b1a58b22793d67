// uFrmWhatsAppFreePhp_Teste.h - "Teste do WhatsApp": the session of the store's gateway started, paired and
// closed by hand, and a text or a file sent to a phone, with the gateway's answers.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"

namespace fidelidade {

class TFrmWhatsAppFreePhp_Teste : public TForm {
public:
    explicit TFrmWhatsAppFreePhp_Teste(TComponent* AOwner);

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *Pnl_Menu, *PnlPrincipal, *PnlRodape, *pnlNomeArq;
    TLabel *lblPnlCaption, *lblTelefone, *lblMensagem, *lblNomeArq, *lblJsonRetorno;
    TEdit *edtTelefone, *edtNomeArq;
    TMemo *edtMensagem, *edtJsonRetorno;
    TSpeedButton *btnClose, *btnAbrirArquivo, *btnAbrirArquivoLimpar, *SpeedButton1, *SpeedButton2, *SpeedButton4,
        *SbSair, *SpeedButton3;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void edtNomeArqChange(TObject* Sender);
    void btnAbrirArquivoClick(TObject* Sender);
    void btnAbrirArquivoLimparClick(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SbSairClick(TObject* Sender);

    // From the panel's icon: the gateway's answers go to this screen while it is open and come back to the
    // panel, with those it received, when it closes.
    static void AbrirDoPainel();
};

extern TFrmWhatsAppFreePhp_Teste* FrmWhatsAppFreePhp_Teste;

} // namespace fidelidade
