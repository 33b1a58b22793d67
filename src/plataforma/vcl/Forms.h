// Forms.h - forms, the application object and the screen.
#pragma once
#include "plataforma/vcl/Controls.h"
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

class QEventLoop;
class QMenuBar;
class QTranslator;
class TMainMenu;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
                 poMainFormCenter, poOwnerFormCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// A window; Align alClient makes it fill the screen when shown. A derived form builds its controls in its constructor, as the designer would; make it with
// NovoForm or Application->CreateForm so that OnCreate runs once it is built (a form made with plain new
// runs OnCreate when it is first shown).
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    // Shows the form and waits until its ModalResult is set; returns that result. Closing the window gives
    // mrCancel. Under the test hook (ModalTeste.h) the registered action plays the user instead.
    virtual int ShowModal();
    TModalResult ModalResult() const { return m_resultado; }
    void ModalResult(TModalResult r);
    // Shown modally and not yet closed.
    bool Modal() const { return m_modal; }

    // Shows the form (OnCreate when still due, Position, OnShow) or, when shown, brings it to the front.
    void Show();
    void Hide();
    // OnCloseQuery may refuse; OnClose chooses the action (hide by default). A modal form gets mrCancel;
    // closing the main form ends the program.
    void Close();
    // Frees the form once the current event is over.
    void Release();
    // Runs acao once the events already waiting are done (a posted message), unless the form is gone by then.
    void Postar(std::function<void()> acao);
    void SetFocus() override;
    // A disabled form forgets nothing: the control that had its focus gets it back when the form is enabled.
    void Enabled(bool v) override;
    using TControl::Enabled;
    // The focus back on the control that had it before a box, a dialog or a disabled spell took the keyboard away,
    // when that control is still shown and enabled.
    void RestaurarFoco();
    // A hidden form forgets the control that had its keyboard, without that control's OnExit: shown again, it
    // starts where it is told, and the old field's exit does not run then.
    void FocoEsquecer();
    void BringToFront();
    // Starts moving the window with the mouse, as pressing its caption bar does (a borderless form's own
    // caption panel calls it from its OnMouseDown).
    void MoverPeloMouse();
    // The work area of the monitor that shows the form (the primary monitor before it is shown).
    TRect AreaDeTrabalhoDoMonitor() const;

    TPosition Position() const { return m_posicao; }
    void Position(TPosition p) { m_posicao = p; }
    TFormBorderStyle BorderStyle() const { return m_estiloBorda; }
    void BorderStyle(TFormBorderStyle b);
    TWindowState WindowState() const { return m_estadoJanela; }
    void WindowState(TWindowState w);
    TFormStyle FormStyle() const { return m_estilo; }
    void FormStyle(TFormStyle f);
    bool AlphaBlend() const { return m_alfa; }
    void AlphaBlend(bool v);
    int AlphaBlendValue() const { return m_valorAlfa; }
    void AlphaBlendValue(int v);
    // The form's OnKeyDown and OnKeyPress see every key before the focused control does.
    bool KeyPreview() const { return m_previa; }
    void KeyPreview(bool v) { m_previa = v; }
    // The menu bar at the top of the window; the client area starts below it.
    TMainMenu* Menu() const { return m_menu; }
    void Menu(TMainMenu* m);
    int ClientHeight() const override;
    using TControl::ClientHeight;
    // The control with the focus, or the one that gets it when the form is shown.
    TWinControl* ActiveControl() const;
    void ActiveControl(TWinControl* c);

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnPaint;
    // The window was moved (by the user or by code).
    TNotifyEvent OnMove;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    // While OnPaint runs: the painter of the form, its origin at the client area's; nullptr at any other time.
    QPainter* PintorDoOnPaint() const { return m_pintor; }

    // Runs OnCreate, once (NovoForm and CreateForm call it).
    void DoCreate();
    bool EventoQt(QEvent* e) override;

    // Layer side: the modal form on top, and the test hook's check after every handled event.
    static TForm* ModalDoTopo();
    static void VerificarModais();

protected:
    void AplicarCorVcl() override;
    void AplicarVisivelVcl() override;
    TPoint OrigemClienteVcl() const override;
    void TamanhoMudouVcl() override;
    std::string TextoVcl() const override;
    void DefinirTextoVcl(const std::string& s) override;
    void PintarVcl(QPainter& p) override;
    bool TeclaNaoUsadaVcl(Word vk, TShiftState s) override;

private:
    friend class ModalTeste;
    friend class TApplication;
    friend class TFocoGuardado;
    void Posicionar();
    void FocarInicial();
    bool FecharModal();
    void FimDoModal();
    int ModalReal();
    int ModalDeTeste();

    TModalResult m_resultado = mrNone;
    bool m_modal = false;
    bool m_fechado = false;
    bool m_criado = false;
    bool m_previa = false;
    bool m_alfa = false;
    int m_valorAlfa = 255;
    TPosition m_posicao = poDesigned;
    TFormBorderStyle m_estiloBorda = bsSizeable;
    TWindowState m_estadoJanela = wsNormal;
    TFormStyle m_estilo = fsNormal;
    int AlturaDoMenu() const;
    QPointer<QWidget> m_ativoPendente;
    // The control that had the focus when the keyboard went elsewhere (the form disabled, a modal form over it).
    QPointer<QWidget> m_focoGuardado;
    void GuardarFoco();
    TMainMenu* m_menu = nullptr;
    QPointer<QMenuBar> m_barra;
    QEventLoop* m_laco = nullptr;
    QPainter* m_pintor = nullptr;
};

// The focus of a form as it is now, given back by Restaurar (or at the end of the scope): the routines that show a
// box or a dialog over a form take it before they disable the form or its controls.
class TFocoGuardado {
public:
    // The form of the control (nullptr: the active form).
    explicit TFocoGuardado(TControl* c = nullptr);
    ~TFocoGuardado() { Restaurar(); }
    TFocoGuardado(const TFocoGuardado&) = delete;
    TFocoGuardado& operator=(const TFocoGuardado&) = delete;
    // The focus back on the control that had it, when it can take it; the form's own memory otherwise.
    void Restaurar();
    // The form whose focus is kept; nullptr when none or gone.
    TForm* Form() const;

private:
    QPointer<QWidget> m_janela;
    QPointer<QWidget> m_foco;
};

// A form of class F made and created (OnCreate run); a failing constructor or OnCreate frees it and throws.
template <class F, class... A>
F* NovoForm(TComponent* AOwner, A&&... args)
{
    F* f = new F(AOwner, std::forward<A>(args)...);
    try {
        f->DoCreate();
    } catch (...) {
        delete f;
        throw;
    }
    return f;
}

// A container of non-visual components (connections, queries, in-memory tables); never shown. Made with
// NovoForm or Application->CreateForm like a form, so that OnCreate runs once it is built; never the main form.
class TDataModule : public TComponent {
public:
    explicit TDataModule(TComponent* AOwner) : TComponent(AOwner) {}
    TNotifyEvent OnCreate;
    // Runs OnCreate, once.
    void DoCreate()
    {
        if (m_criado)
            return;
        m_criado = true;
        if (OnCreate)
            OnCreate(this);
    }

private:
    bool m_criado = false;
};

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // The toolkit's own texts (file dialogs, standard buttons, the edit menu) in Brazilian Portuguese, from the
    // translations the distribution installs; without them they stay in English.
    void Initialize();
    bool Traduzido() const { return m_traducao != nullptr; }
    // Back to the toolkit's English (tests put the state back with it).
    void RetirarTraducao();
    // The form made into ref, owned by the application; the first one becomes the main form.
    template <class F>
    void CreateForm(F*& ref)
    {
        ref = nullptr;
        ref = NovoForm<F>(this);
        if constexpr (std::is_base_of_v<TForm, F>)
            if (!m_principal)
                m_principal = ref;
    }
    // Shows the main form (unless told not to) and runs the event loop until Terminate.
    void Run();
    bool ShowMainForm() const { return m_mostrarPrincipal; }
    void ShowMainForm(bool v) { m_mostrarPrincipal = v; }
    void ProcessMessages();
    void Terminate();
    bool Terminated() const { return m_terminado; }
    // Tests that checked a termination put the application back to running.
    void Reiniciar()
    {
        m_terminado = false;
        m_fimPedido = false;
    }
    // The end of the program was asked (the system's end request, or Terminate): the screens that close now close
    // without their questions, and what they keep for the next start stays.
    void PedirFim(bool pPedido = true) { m_fimPedido = pPedido; }
    bool FimPedido() const { return m_fimPedido || m_terminado; }

    TForm* MainForm() const { return m_principal; }
    void MainForm(TForm* f) { m_principal = f; }
    std::string Title() const { return m_titulo; }
    void Title(const std::string& t);
    std::string ExeName() const;
    void BringToFront();

    // The station's input block: while on, keys, mouse, wheel and touch from the user reach no window.
    // Events sent by code (tests) still arrive.
    void BloquearEntrada(bool ligado);
    bool EntradaBloqueada() const { return m_bloqueio != nullptr; }

    // How long a hint stays visible, in milliseconds; 0 leaves the toolkit's own timing.
    int HintHidePause() const { return m_pausaDica; }
    void HintHidePause(int ms);

    // Every exception that an event handler lets out, except EAbort, comes here: OnException when set,
    // else ShowException.
    TExceptionEvent OnException;
    void HandleException(TObject* Sender, const std::exception& e);
    // The default report: the program can replace it with OnException; this one writes to the error output.
    void ShowException(const std::exception& e);

private:
    friend class TForm;
    friend class TScreen;
    void Preparar();
    TForm* m_principal = nullptr;
    std::string m_titulo;
    bool m_terminado = false;
    bool m_fimPedido = false;
    bool m_preparado = false;
    bool m_mostrarPrincipal = true;
    QEventLoop* m_laco = nullptr;
    QObject* m_bloqueio = nullptr;
    QObject* m_dicas = nullptr;
    int m_pausaDica = 0;
    QTranslator* m_traducao = nullptr;
};

extern TApplication* Application;

// The form's painting waits while this lives (the form laid out or a run of prints first); a form already
// waiting is left to its first holder.
class TPinturaSuspensa {
public:
    explicit TPinturaSuspensa(TForm* pForm) : m_w(pForm ? pForm->Widget() : nullptr)
    {
        if (m_w && m_w->updatesEnabled())
            m_w->setUpdatesEnabled(false);
        else
            m_w = nullptr;
    }
    ~TPinturaSuspensa()
    {
        if (m_w)
            m_w->setUpdatesEnabled(true);
    }
    TPinturaSuspensa(const TPinturaSuspensa&) = delete;
    TPinturaSuspensa& operator=(const TPinturaSuspensa&) = delete;

private:
    QPointer<QWidget> m_w;
};

class TScreen {
public:
    int Width() const;
    int Height() const;
    TRect WorkAreaRect() const;
    int WorkAreaLeft() const { return WorkAreaRect().Left; }
    int WorkAreaTop() const { return WorkAreaRect().Top; }
    int WorkAreaWidth() const { return WorkAreaRect().Width(); }
    int WorkAreaHeight() const { return WorkAreaRect().Height(); }
    // The cursor of the whole program (crHourGlass while working, crDefault back).
    TCursor Cursor() const { return m_cursor; }
    void Cursor(TCursor c);
    TForm* ActiveForm() const;
    TWinControl* ActiveControl() const;
    int FormCount() const;
    TForm* Forms(int i) const;

private:
    TCursor m_cursor = crDefault;
};

extern TScreen* Screen;
