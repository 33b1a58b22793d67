// ufrmMensagemTEF.h - the borderless window that shows a TEF manager's message over the sale closing screen.
#pragma once
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace pagamentos {

class TfrmMensagemTEF : public TForm {
public:
    explicit TfrmMensagemTEF(TComponent* AOwner);
    ~TfrmMensagemTEF() override;

    TPanel* Panel1;
    TLabel* LblMSG;

    void FormShow(TObject* Sender);
    void FormHide(TObject* Sender);
    void MensagemClick(TObject* Sender);

    // The sale closing screen this window disabled, enabled again when the window goes.
    TForm* FecharVendaDesabilitado = nullptr;
};

// One instance, kept once created.
extern TfrmMensagemTEF* frmMensagemTEF;

// Shows the text in the message window (not modal) over the sale closing screen's message panel, or centred
// over the calling form; while it is up the sale closing screen is disabled, and a click on the window closes
// it. An empty text hides the window.
void MensagemTEF_Exibir(TForm* pForm, const std::string& pTexto);

} // namespace pagamentos
