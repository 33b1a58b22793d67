// bibliotecaFormsDialogs.h - the wait panel shown during long work, and the message strip that a screen
// keeps visible while the user goes on working.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace core {

// The busy indicator of the wait panel: a bar that runs while Active.
class TAnimacaoAguarde : public TProgressBar {
public:
    explicit TAnimacaoAguarde(TComponent* AOwner);
    bool Active() const { return m_ativa; }
    void Active(bool v);

private:
    bool m_ativa = false;
};

// The wait panel: borderless, centred on the desktop, never modal. One instance, frmAguarde, kept to the end.
class TfrmAguarde : public TForm {
public:
    explicit TfrmAguarde(TComponent* AOwner);

    TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TPanel* pnlMSG;
    TLabel* LblAgruardeProcessando;
    TLabel* LblMensagem;
    TNotebook* Notebook1;           // pages "Principal" (animation) and "BarraDeProgresso" (gauge)
    TAnimacaoAguarde* Animate1;
    TGauge* Gauge1;
    TImage* Image1;
    TTimer* Timer1;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void Timer1Timer(TObject* Sender);
};

extern TfrmAguarde* frmAguarde;

// Shows or updates the wait panel (exibir true) or closes it. A position below 0: no progress is known, the
// animation runs; 0 or more: the gauge shows posicao of maximo. Every update processes the pending events,
// so a long loop that updates the panel keeps the windows painted. Closing it gives the keyboard back to the
// window and control that had it when it came up (when they are still shown and enabled). A background
// thread's call is carried out by the user-interface thread.
void Aguarde_Exibir(bool exibir, const std::string& texto = "", int posicao = -1, int maximo = 0);
// Aguarde_Exibir with exibir true.
void Aguarde_Mensagem(const std::string& texto, int posicao = -1, int maximo = 0);
// True while the wait panel is showing.
bool Aguarde_Aberto();

enum TMsgScreenDialogsDlgType { msddtError, msddtWarning, msddtInformation };
enum TMsgScreenDialogsDlgAlign { MsgDlgATop, MsgDlgABottom };

// A coloured strip at the top or bottom of a control, with a text and a close button "X". Owned by that
// control and freed with it.
class TMsgScreenDialogs : public TComponent {
public:
    TMsgScreenDialogs(TWinControl* pMsgParentFrom, TMsgScreenDialogsDlgAlign pAlign);
    ~TMsgScreenDialogs() override;

    // Shows the text; the strip grows 13 px per line break ("\r\n").
    void Show(TMsgScreenDialogsDlgType pDlgType, const std::string& pMsg);
    // Hides a visible strip and clears its text.
    void Close();

    TPanel* pnlMsgScreen;
    TShape* pnlMsgScreen_Shape;
    TLabel* lbllMsgScreen;
    TSpeedButton* btnMsgScreenClose;

private:
    TWinControl* m_pai;
};

} // namespace core
