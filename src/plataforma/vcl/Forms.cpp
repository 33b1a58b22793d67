/*
 * Runs forms, the application object and the screen on top of Qt windows and event loops. Handlers
 * started by the toolkit enter through Executar, which counts nesting and hands exceptions to the
 * application; DispararEvento calls straight through when a handler is already running. A modal
 * form sits on g_modais from ShowModal to FimDoModal: ModalResult only asks for the end, and
 * FecharModal lets OnCloseQuery and OnClose grant or refuse it. Forms register themselves in
 * g_forms, which is how a window is traced back to its form. Focus is saved before a form is
 * disabled or covered by a modal one and given back afterwards.
 */
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Menus.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Ocupado.h"
#include "plataforma/vcl/SondaDeTela.h"
#include "plataforma/vcl/Ponte.h"
#include "plataforma/vcl/StdCtrls.h"
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QMenuBar>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <QWindow>
#include <algorithm>
#include <cstdio>

using namespace vcl_interno;

namespace {
// Depth of the event handlers running: inside one, a handler called by code runs directly.
int g_profundidade = 0;
// Set while VerificarModais closes a form: FecharModal goes through Executar, which would call
// VerificarModais again at depth 0.
bool g_verificando = false;
// The living forms in order of creation, not owned here; the constructor adds and the destructor
// removes.
std::vector<TForm*> g_forms;
// The modal forms now running, the topmost last.
std::vector<TForm*> g_modais;

struct Profundidade {
    Profundidade() { ++g_profundidade; }
    ~Profundidade() { --g_profundidade; }
};

// Runs the code at depth 0, as the event loop of a modal form would.
struct NovoLaco {
    // A modal form opened from a handler at depth 1 runs its own events at depth 0, so their
    // exceptions are handled per event instead of unwinding through ShowModal. The destructor puts
    // the 1 back, also on an exception.
    int salvo = g_profundidade;
    NovoLaco() { g_profundidade = 0; }
    ~NovoLaco() { g_profundidade = salvo; }
};

// Defined after g_forms and g_modais and so destroyed before them: forms freed by the
// application's destructor can still erase themselves from both lists.
TApplication g_aplicacao;
TScreen g_tela;

TForm* FormDaJanela(const QWidget* janela)
{
    if (!janela)
        return nullptr;
    for (TForm* f : g_forms)
        if (f->Widget() == janela)
            return f;
    return nullptr;
}
} // namespace

TApplication* Application = &g_aplicacao;
TScreen* Screen = &g_tela;

namespace vcl_interno {

// Returns true only when the action ran to its end. EAbort ends it silently, other exceptions go
// to HandleException, and EModalTeste is rethrown to the caller or, when the toolkit is the
// caller, stored for ModalDeTeste.
bool Executar(TObject* Sender, const std::function<void()>& acao, bool doToolkit)
{
    bool ok = false;
    {
        Profundidade p;
        try {
            acao();
            ok = true;
        } catch (const EAbort&) {
        } catch (const EModalTeste& e) {
            if (!doToolkit)
                throw;
            // Cannot travel through the toolkit: the modal form under test rethrows it.
            std::fprintf(stderr, "%s\n", e.what());
            ModalTeste::GuardarFalha(std::current_exception());
        } catch (const std::exception& e) {
            Application->HandleException(Sender, e);
        } catch (...) {
            Application->HandleException(Sender, Exception("Exceção desconhecida"));
        }
    }
    // The inner block has ended, so the depth is already back to its earlier value. Zero means the
    // outermost handler is done, the moment when a result it gave to a modal form under test can
    // be acted on.
    if (g_profundidade == 0)
        TForm::VerificarModais();
    return ok;
}

void EntradaDeEvento(TObject* Sender, const std::function<void()>& acao, bool doToolkit)
{
    Executar(Sender, acao, doToolkit);
}

} // namespace vcl_interno

void DispararEvento(TObject* Sender, const std::function<void()>& acao)
{
    // Inside a handler the exception must reach the code that caused the event, as with a plain
    // call; only the outermost call gets the handling of Executar.
    if (g_profundidade > 0) {
        acao();
        return;
    }
    Executar(Sender, acao, false);
}

// ---------------------------------------------------------------- TForm

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, new Q<QWidget>(nullptr, Qt::Window), false)
{
    g_forms.push_back(this);
    // Forms left to the application are freed while the toolkit is still there.
    Application->Preparar();
    // Qt would otherwise end the application when the last visible window closes; here Terminate
    // decides that.
    Widget()->setAttribute(Qt::WA_QuitOnClose, false);
    Color(clBtnFace);
    SetBounds(0, 0, 320, 240);
}

TForm::~TForm()
{
    m_destruindo = true;
    // Off both lists, the form is no longer found by FormDaJanela or ModalDoTopo while the rest of
    // it is taken down.
    g_forms.erase(std::remove(g_forms.begin(), g_forms.end(), this), g_forms.end());
    g_modais.erase(std::remove(g_modais.begin(), g_modais.end(), this), g_modais.end());
    if (Application->m_principal == this)
        Application->m_principal = nullptr;
    if (m_laco)
        m_laco->quit();
}

void TForm::DoCreate()
{
    if (m_criado)
        return;
    // Set before the handler runs, so an OnCreate that shows the form does not run a second time.
    // The handler is called directly: its exception goes to whoever is showing the form.
    m_criado = true;
    if (OnCreate)
        OnCreate(this);
}

std::string TForm::TextoVcl() const { return SS(Widget()->windowTitle()); }
void TForm::DefinirTextoVcl(const std::string& s) { Widget()->setWindowTitle(QS(s)); }

void TForm::AplicarCorVcl() { PreencherFundo(); }

void TForm::PintarVcl(QPainter& p)
{
    if (!OnPaint)
        return;
    p.save();
    // OnPaint draws in client coordinates: its (0, 0) lies below the menu bar. m_pintor is set
    // only while the handler runs, because the painter belongs to the current paint event.
    const TPoint o = OrigemClienteVcl();
    p.translate(o.X, o.Y);
    m_pintor = &p;
    EntradaDeEvento(this, [this] { if (OnPaint) OnPaint(this); });
    m_pintor = nullptr;
    p.restore();
}

void TForm::Show()
{
    if (Visible() && Showing()) {
        BringToFront();
        return;
    }
    Visible(true);
}

void TForm::Hide() { Visible(false); }

namespace {
// An X display without a compositor shows a translucent window opaque (a black shade hides the screen): the form
// paints what lies under it, tinted with its colour, and is itself opaque. With a compositor it looks the same.
void FundoTranslucido(QWidget* w, TColor cor, int alfa)
{
    if (alfa >= 255 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QScreen* tela = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QRect r = w->geometry();
    // Taken before the window is shown, otherwise the picture would contain the form itself.
    QPixmap fundo = tela->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    if (fundo.isNull())
        return;
    {
        QPainter p(&fundo);
        QColor tinta = QCor(cor);
        tinta.setAlpha(alfa);
        // The painter works in logical units: with a pixel ratio of 2, a 400x300 window has an
        // 800x600 pixmap but is filled as 400x300. An alpha of 128 mixes about half colour and
        // half screen.
        p.fillRect(QRect(QPoint(0, 0), fundo.deviceIndependentSize().toSize()), tinta);
    }
    QPalette pal = w->palette();
    pal.setBrush(QPalette::Window, QBrush(fundo));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
    // Cancels the opacity set by AlphaBlend, which would otherwise be applied on top of the tint.
    w->setWindowOpacity(1.0);
}
} // namespace

void TForm::AplicarVisivelVcl()
{
    QWidget* w = Widget();
    if (Visible()) {
        if (w->isVisible())
            return;
        // The order matters: OnCreate may change size or position, Posicionar then uses the final
        // size, and FundoTranslucido copies the screen under the final place. All three come
        // before the window appears.
        DoCreate();
        Posicionar();
        if (m_alfa)
            FundoTranslucido(w, Color(), m_valorAlfa);
        if (m_estadoJanela == wsMaximized)
            w->showMaximized();
        else if (m_estadoJanela == wsMinimized)
            w->showMinimized();
        else
            w->show();
        // A window shown again keeps its old place in the stack: above what came meanwhile (a shade), as on Windows.
        if (m_estadoJanela != wsMinimized)
            w->raise();
        // Tells Qt at once that the window is active, without waiting for the window system, so
        // that the focus given by FocarInicial takes effect before OnShow runs.
        QApplication::setActiveWindow(w);
        FocarInicial();
        if (OnShow)
            DispararEvento(this, [this] { if (OnShow) OnShow(this); });
    } else {
        if (!w->isVisible())
            return;
        w->hide();
        if (OnHide)
            DispararEvento(this, [this] { if (OnHide) OnHide(this); });
    }
}

// Places the form just before it is shown. A form to be centred on the main form or its owner uses
// the screen when that form does not exist or is this one; the positions not listed keep the
// current bounds.
void TForm::Posicionar()
{
    if (Align() == alClient) {
        SetBounds(0, 0, Screen->Width(), Screen->Height());
        return;
    }
    TRect ref;
    switch (m_posicao) {
    case poScreenCenter:
    case poDesktopCenter:
        ref = {0, 0, Screen->Width(), Screen->Height()};
        break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        TForm* f = m_posicao == poMainFormCenter ? Application->MainForm() : dynamic_cast<TForm*>(Owner());
        if (f && f != this)
            ref = f->BoundsRect();
        else
            ref = {0, 0, Screen->Width(), Screen->Height()};
        break;
    }
    default:
        return;
    }
    // On a 1920x1080 screen a 320x240 form goes to (800, 420).
    Widget()->move(ref.Left + (ref.Width() - Width()) / 2, ref.Top + (ref.Height() - Height()) / 2);
}

void TForm::FocarInicial()
{
    // A control chosen through ActiveControl while the form was hidden comes first, provided it
    // can take the focus by now.
    if (m_ativoPendente) {
        if (auto* c = dynamic_cast<TWinControl*>(TControl::DoWidget(m_ativoPendente)); c && c->CanFocus()) {
            c->SetFocus();
            return;
        }
    }
    QWidget* w = Widget();
    // Qt's focus chain is a ring, so coming back to the window means that no control qualifies.
    // The first visible, enabled widget reachable by Tab gets the focus.
    for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain()) {
        if (n->window() == w && n->isVisible() && n->isEnabled() && (n->focusPolicy() & Qt::TabFocus)) {
            w->setAttribute(Qt::WA_KeyboardFocusChange, true);
            n->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Works only on a hidden form: it drops the focus widget Qt remembers for the window, after which
// ActiveControl answers with the pending control, if there is one.
void TForm::FocoEsquecer()
{
    if (Widget()->isVisible())
        return;
    if (QWidget* f = Widget()->focusWidget())
        f->clearFocus();
}

TWinControl* TForm::ActiveControl() const
{
    if (QWidget* fw = Widget()->focusWidget())
        if (auto* c = dynamic_cast<TWinControl*>(TControl::DoWidget(fw)); c && c != this)
            return c;
    return m_ativoPendente ? dynamic_cast<TWinControl*>(TControl::DoWidget(m_ativoPendente)) : nullptr;
}

void TForm::ActiveControl(TWinControl* c)
{
    // Kept even when the focus cannot be given yet; FocarInicial reads it at the next showing. A
    // null control clears the choice.
    m_ativoPendente = c ? c->Widget() : nullptr;
    if (c && Showing() && c->CanFocus())
        c->SetFocus();
}

void TForm::GuardarFoco()
{
    QWidget* f = Widget()->focusWidget();
    // With no control focused, the one saved earlier stays, so a late call does not wipe out a
    // good value.
    if (f && f != Widget())
        m_focoGuardado = f;
}

void TForm::Enabled(bool v)
{
    // Only a real change counts: disabling twice saves the focus once, and enabling an enabled
    // form does not move it. Saving must come before the base call and restoring after it, because
    // RestaurarFoco refuses a disabled window.
    const bool estava = TControl::Enabled();
    // The toolkit takes the focus off a disabled window's controls and, enabled again, gives it to the first one.
    if (!v && estava)
        GuardarFoco();
    TWinControl::Enabled(v);
    if (v && !estava)
        RestaurarFoco();
}

void TForm::RestaurarFoco()
{
    QWidget* w = m_focoGuardado;
    QWidget* janela = Widget();
    // On any of these refusals m_focoGuardado is kept, so a later call, such as the one made when
    // the form is enabled, can still use it.
    if (!w || w->window() != janela || !janela->isVisible() || !janela->isEnabled() || !w->isVisible() ||
        !w->isEnabled())
        return;
    m_focoGuardado = nullptr;
    // Given back, not entered anew: the control's OnEnter does not run again.
    if (janela->focusWidget() != w || !w->hasFocus())
        w->setFocus(Qt::ActiveWindowFocusReason);
}

// Notes a window and its focused widget: the window of the given control, or else the active one.
// Without an active window and without a control, the topmost modal form stands in.
TFocoGuardado::TFocoGuardado(TControl* c)
{
    QWidget* janela = c ? c->Widget()->window() : QApplication::activeWindow();
    if (!janela && !c)
        if (TForm* f = TForm::ModalDoTopo())
            janela = f->Widget();
    m_janela = janela;
    if (!janela)
        return;
    QWidget* f = janela->focusWidget();
    if (f && f != janela)
        m_foco = f;
}

TForm* TFocoGuardado::Form() const { return FormDaJanela(m_janela); }

// Does nothing when the window no longer belongs to a living form. Otherwise the widget is handed
// to the form's own saved focus, so that both ways of saving end in RestaurarFoco.
void TFocoGuardado::Restaurar()
{
    TForm* f = FormDaJanela(m_janela);
    if (!f)
        return;
    if (m_foco && m_foco->window() == m_janela)
        f->m_focoGuardado = m_foco;
    m_foco = nullptr;
    // A form still disabled gets it when it is enabled.
    f->RestaurarFoco();
}

void TForm::SetFocus()
{
    if (!Showing() || !Enabled())
        throw EInvalidOperation("Não é possível dar o foco a uma janela invisível ou desabilitada (" + Name() + ")");
    BringToFront();
}

void TForm::BringToFront()
{
    Widget()->raise();
    if (Widget()->isVisible())
        QApplication::setActiveWindow(Widget());
}

// isHidden is true only for a bar hidden explicitly. isVisible would also be false for a bar on a
// form not yet shown, and the layout would then ignore the menu until the first showing.
int TForm::AlturaDoMenu() const { return m_barra && !m_barra->isHidden() ? m_barra->sizeHint().height() : 0; }

TPoint TForm::OrigemClienteVcl() const
{
    const TPoint o = TWinControl::OrigemClienteVcl();
    return {o.X, o.Y + AlturaDoMenu()};
}

// A base height of 240 with a bar of 22 leaves 218; the result is never negative.
int TForm::ClientHeight() const { return std::max(0, TWinControl::ClientHeight() - AlturaDoMenu()); }

void TForm::TamanhoMudouVcl()
{
    if (m_barra)
        m_barra->setGeometry(BorderWidth(), BorderWidth(), ClientWidth(), AlturaDoMenu());
    TWinControl::TamanhoMudouVcl();
}

void TForm::Menu(TMainMenu* m)
{
    // Measured before the old bar is hidden. Going from no bar to one of 22 pixels moves the
    // children down by 22, and removing it moves them up again.
    const int antes = AlturaDoMenu();
    if (m_barra)
        m_barra->hide();
    m_menu = m;
    m_barra = m ? m->Barra() : nullptr;
    if (m_barra) {
        // setParent hides a widget, so show has to come after it; a bar still hidden would also
        // count as height 0 in AlturaDoMenu.
        m_barra->setParent(Widget());
        m_barra->show();
        m_barra->setGeometry(BorderWidth(), BorderWidth(), ClientWidth(), m_barra->sizeHint().height());
    }
    // The children keep their client coordinates below the bar.
    const int d = AlturaDoMenu() - antes;
    for (int i = 0; i < ControlCount(); ++i)
        Controls(i)->Widget()->move(Controls(i)->Widget()->pos() + QPoint(0, d));
    Realign();
}

void TForm::MoverPeloMouse()
{
    if (QWindow* j = Widget()->windowHandle())
        j->startSystemMove();
}

TRect TForm::AreaDeTrabalhoDoMonitor() const
{
    QScreen* s = Widget()->isVisible() && Widget()->screen() ? Widget()->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return Screen->WorkAreaRect();
    const QRect r = s->availableGeometry();
    // QRect::right() is left + width - 1, so the edges are computed: a 1920 wide area at 0 gives
    // Right 1920, not 1919.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void TForm::BorderStyle(TFormBorderStyle b)
{
    m_estiloBorda = b;
    // The window flags depend on both the border and the form style, so FormStyle builds them in
    // one place from the two stored values.
    FormStyle(m_estilo);
}

void TForm::FormStyle(TFormStyle f)
{
    m_estilo = f;
    Qt::WindowFlags flags = Qt::Window;
    switch (m_estiloBorda) {
    case bsNone: flags |= Qt::FramelessWindowHint; break;
    case bsDialog: flags = Qt::Dialog; break;
    case bsToolWindow:
    case bsSizeToolWin: flags = Qt::Tool; break;
    default: break;
    }
    if (m_estilo == fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    QWidget* w = Widget();
    // New flags make a new native window, hidden: not for the same ones.
    constexpr Qt::WindowFlags nossas = Qt::WindowType_Mask | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    // Qt adds flags of its own, such as title bar hints, so only the bits chosen here are
    // compared. Without the mask the window could be remade although nothing changed.
    if ((w->windowFlags() & nossas) == flags)
        return;
    const bool visivel = w->isVisible();
    const bool ativa = visivel && QApplication::activeWindow() == w;
    QPointer<QWidget> foco = w->focusWidget();
    w->setWindowFlags(flags);
    if (!visivel)
        return;
    // Shown through the widget and not through Visible: the form was never hidden as far as its
    // user knows, so Posicionar and OnShow do not run again.
    w->show();
    // The window that had the keyboard has it again, in the same control. The window system's focus stays on the
    // remade window and it tells the toolkit nothing new: the toolkit is told. (Off screen there is no window
    // system focus to keep.)
    if (ativa) {
        if (foco && foco->window() == w && foco->isVisible() && foco->isEnabled())
            foco->setFocus(Qt::ActiveWindowFocusReason);
        w->activateWindow();
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QApplication::setActiveWindow(w);
    }
}

void TForm::WindowState(TWindowState w)
{
    // On a hidden form the state is only stored; AplicarVisivelVcl picks showMaximized,
    // showMinimized or show from it later.
    m_estadoJanela = w;
    if (!Widget()->isVisible())
        return;
    Widget()->setWindowState(w == wsMaximized ? Qt::WindowMaximized : w == wsMinimized ? Qt::WindowMinimized : Qt::WindowNoState);
}

void TForm::AlphaBlend(bool v)
{
    m_alfa = v;
    Widget()->setWindowOpacity(m_alfa ? m_valorAlfa / 255.0 : 1.0);
}

void TForm::AlphaBlendValue(int v)
{
    // 300 becomes 255 and -5 becomes 0. The opacity is then reapplied through AlphaBlend: 128
    // gives about 0.5, or 1.0 while blending is off.
    m_valorAlfa = std::clamp(v, 0, 255);
    AlphaBlend(m_alfa);
}

// Only wakes the loop in ModalReal; the form closes when that loop sees the result and FecharModal
// agrees. mrNone leaves the loop running, and outside ModalReal there is none to stop.
void TForm::ModalResult(TModalResult r)
{
    m_resultado = r;
    if (r != mrNone && m_laco)
        m_laco->quit();
}

TForm* TForm::ModalDoTopo() { return g_modais.empty() ? nullptr : g_modais.back(); }

// Used with test actions, where no event loop watches the result: a handler that set ModalResult
// gets its form closed here once the outermost handler ends. A form with a loop of its own is left
// to ModalReal.
void TForm::VerificarModais()
{
    if (g_verificando || !ModalTeste::Ativo())
        return;
    TForm* f = ModalDoTopo();
    if (!f || f->m_laco || f->m_fechado || f->m_resultado == mrNone)
        return;
    g_verificando = true;
    f->FecharModal();
    g_verificando = false;
}

bool TForm::FecharModal()
{
    // Starts at caNone, so a refusal in OnCloseQuery, a caNone from OnClose and an exception in
    // either handler all keep the form open.
    TCloseAction acao = caNone;
    const bool ok = Executar(this, [&] {
        bool pode = true;
        if (OnCloseQuery)
            OnCloseQuery(this, pode);
        if (pode) {
            acao = caHide;
            if (OnClose)
                OnClose(this, acao);
        }
    }, true);
    if (!ok || acao == caNone) {
        // Back to mrNone, otherwise the loop in ModalReal would ask to close again without ever
        // waiting for events.
        m_resultado = mrNone;
        return false;
    }
    m_fechado = true;
    // Release deletes later, from the event loop, so ShowModal can still read m_resultado and
    // return it.
    if (acao == caFree)
        Release();
    return true;
}

// Hides first because Qt ignores a change of modality on a visible window. m_laco is cleared since
// it points to a local variable of ModalReal.
void TForm::FimDoModal()
{
    Hide();
    Widget()->setWindowModality(Qt::NonModal);
    m_modal = false;
    m_laco = nullptr;
    g_modais.erase(std::remove(g_modais.begin(), g_modais.end(), this), g_modais.end());
    // Keys that waited for a busy control under this form go on.
    vcl_interno::Ocupado_Retomar();
}

int TForm::ShowModal()
{
    if (m_modal || Showing())
        throw EInvalidOperation("Não é possível tornar modal uma janela visível (" + ClassName() + ")");
    // Runs before the form is marked modal: an exception in OnCreate leaves no modal state behind,
    // and a ModalResult set there is discarded by the next line.
    DoCreate();
    m_resultado = mrNone;
    m_fechado = false;
    m_modal = true;
    // The form under this one gets the keyboard back where it was, also when this one fails.
    struct Volta {
        TFocoGuardado foco;
        ~Volta()
        {
            TForm* f = foco.Form();
            if (f && f->Showing() && f->Enabled())
                f->BringToFront();
            foco.Restaurar();
        }
    } volta;
    // Pushed after volta is built, because TFocoGuardado may ask ModalDoTopo for the form
    // underneath, which must not be this one yet.
    g_modais.push_back(this);
    return ModalTeste::Ativo() ? ModalDeTeste() : ModalReal();
}

int TForm::ModalReal()
{
    Widget()->setWindowModality(Qt::ApplicationModal);
    QEventLoop laco;
    m_laco = &laco;
    {
        NovoLaco n;
        Show();
        while (!m_fechado) {
            // Terminating ends the form with mrCancel without asking OnCloseQuery.
            if (Application->Terminated()) {
                m_resultado = mrCancel;
                break;
            }
            // Tested before waiting: OnShow may already have set a result, and a quit sent to a
            // loop that is not running yet is lost. After a refusal the result is mrNone again and
            // the loop goes back to waiting.
            if (m_resultado != mrNone) {
                if (FecharModal())
                    break;
                continue;
            }
            laco.exec();
        }
    }
    FimDoModal();
    return m_resultado;
}

// Runs the action registered for the form's type in place of a user, without an event loop. A form
// without an action, or one still open after it, ends in EModalTeste.
int TForm::ModalDeTeste()
{
    ModalTeste::AnotarMostrado(ClassName());
    ModalTeste::Acao acao;
    try {
        NovoLaco n;
        Show();
        if (!ModalTeste::Proxima(typeid(*this), acao))
            throw EModalTeste("O formulário " + ClassName() + " foi exibido modalmente sem ação registrada no teste");
        acao(*this);
        // Takes up the failure that Executar stored because it could not be thrown through the
        // toolkit.
        if (auto falha = ModalTeste::TomarFalha())
            std::rethrow_exception(falha);
        // The action may have set ModalResult outside any handler, where VerificarModais did not
        // run.
        if (!m_fechado && m_resultado != mrNone)
            FecharModal();
        if (!m_fechado)
            throw EModalTeste("A ação do teste terminou sem fechar o formulário " + ClassName());
    } catch (...) {
        // The form must leave g_modais and be hidden before the exception goes on, or it would
        // remain the topmost modal form.
        FimDoModal();
        throw;
    }
    FimDoModal();
    return m_resultado;
}

void TForm::Close()
{
    // A modal form only receives a result here; FecharModal asks OnCloseQuery and OnClose later,
    // so they are not run twice.
    if (m_modal) {
        ModalResult(mrCancel);
        return;
    }
    DispararEvento(this, [this] {
        bool pode = true;
        if (OnCloseQuery)
            OnCloseQuery(this, pode);
        if (!pode)
            return;
        TCloseAction acao = caHide;
        if (OnClose)
            OnClose(this, acao);
        if (acao == caNone)
            return;
        // For the main form, any action other than caNone also ends the application, caMinimize
        // included.
        const bool principal = Application->MainForm() == this;
        if (acao == caMinimize)
            WindowState(wsMinimized);
        else
            Hide();
        if (acao == caFree)
            Release();
        if (principal)
            Application->Terminate();
    });
}

// Deletes from the event loop, after the handlers now running have returned. The QPointer turns
// null with the widget, so a second Release, or a form deleted in the meantime, does nothing.
void TForm::Release()
{
    QPointer<QWidget> w = Widget();
    QTimer::singleShot(0, [w, this] {
        if (w)
            delete this;
    });
}

// Runs the action at a later turn of the event loop as an event of its own, with the exception
// handling of Executar; it is dropped if the form's widget is gone by then.
void TForm::Postar(std::function<void()> acao)
{
    QPointer<QWidget> w = Widget();
    QTimer::singleShot(0, [w, this, acao = std::move(acao)] {
        if (w)
            vcl_interno::EntradaDeEvento(this, acao);
    });
}

// Enter clicks a visible, enabled Default button and Esc a Cancel one; returns whether the key was
// used.
bool TForm::TeclaNaoUsadaVcl(Word vk, TShiftState)
{
    if (vk != VK_RETURN && vk != VK_ESCAPE)
        return false;
    // A modal form with nothing on it has no button to cancel it: Esc closes it.
    if (vk == VK_ESCAPE && m_modal && ControlCount() == 0) {
        ModalResult(mrCancel);
        return true;
    }
    // Searched with a stack: buttons directly on the form come before those inside its containers,
    // and of two sibling panels the later one is searched first. A hidden or disabled container is
    // skipped with everything in it.
    std::vector<TWinControl*> pilha{this};
    while (!pilha.empty()) {
        TWinControl* c = pilha.back();
        pilha.pop_back();
        for (int i = 0; i < c->ControlCount(); ++i) {
            TControl* f = c->Controls(i);
            if (!f->Showing() || !f->Enabled())
                continue;
            if (auto* b = dynamic_cast<TButton*>(f); b && ((vk == VK_RETURN && b->Default()) || (vk == VK_ESCAPE && b->Cancel()))) {
                EntradaDeEvento(b, [b] { b->Click(); });
                return true;
            }
            if (auto* w = dynamic_cast<TWinControl*>(f))
                pilha.push_back(w);
        }
    }
    return false;
}

bool TForm::EventoQt(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Close:
        // The window's close button: the form decides, as Close does.
        e->ignore();
        EntradaDeEvento(this, [this] { Close(); });
        return true;
    case QEvent::Move:
        if (OnMove)
            EntradaDeEvento(this, [this] { if (OnMove) OnMove(this); });
        return EventoBase(e);
    case QEvent::WindowActivate:
        if (OnActivate)
            EntradaDeEvento(this, [this] { if (OnActivate) OnActivate(this); });
        return EventoBase(e);
    case QEvent::WindowDeactivate:
        if (OnDeactivate)
            EntradaDeEvento(this, [this] { if (OnDeactivate) OnDeactivate(this); });
        return EventoBase(e);
    default:
        return TWinControl::EventoQt(e);
    }
}

// ---------------------------------------------------------------- TApplication

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication()
{
    // The toolkit still standing at the program's exit means exit() was called inside its event loop (it does so
    // itself when the display's connection breaks): its windows cannot be torn down any more, and the process is
    // ending anyway.
    if (qApp) {
        AbandonarComponentes();
        return;
    }
    // Here, not in the base: a form going away still asks the application whether it was the main form.
    DestroyComponents();
    if (m_dicas && qApp)
        qApp->removeEventFilter(m_dicas);
    delete m_dicas;
    RetirarTraducao();
}

void TApplication::Initialize()
{
    // Does nothing before the Qt application exists or once a translation is installed. If the
    // file cannot be loaded, Qt's standard texts simply stay untranslated.
    if (m_traducao || !qApp)
        return;
    auto* t = new QTranslator;
    if (!t->load(QLocale(QLocale::Portuguese, QLocale::Brazil), "qtbase", "_",
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return;
    }
    qApp->installTranslator(t);
    m_traducao = t;
}

void TApplication::RetirarTraducao()
{
    if (m_traducao && qApp)
        qApp->removeTranslator(m_traducao);
    delete m_traducao;
    m_traducao = nullptr;
}

void TApplication::Preparar()
{
    // Called by each form's constructor but takes effect once. Without a Qt application the flag
    // stays off, so a later call can still do the work.
    if (m_preparado || !qApp)
        return;
    m_preparado = true;
    SondaDeTela_Iniciar();
    // The forms owned by the application go before the toolkit does.
    qAddPostRoutine([] {
        Application->BloquearEntrada(false);
        Application->DestroyComponents();
        // Lets a Qt application created later in the same process register its own routine.
        Application->m_preparado = false;
    });
}

void TApplication::Run()
{
    Preparar();
    if (!m_principal)
        return;
    if (m_mostrarPrincipal)
        m_principal->Show();
    QEventLoop laco;
    m_laco = &laco;
    // The flag is tested before each wait, so a Terminate called while the main form was being
    // shown is not missed, and a quit without it only restarts the loop.
    while (!m_terminado)
        laco.exec();
    m_laco = nullptr;
}

void TApplication::ProcessMessages()
{
    Preparar();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::Terminate()
{
    // The flag must be set first: each modal loop woken below finds Terminated and returns
    // mrCancel, and Run then leaves its own loop.
    m_terminado = true;
    if (m_laco)
        m_laco->quit();
    for (TForm* f : g_modais)
        if (f->m_laco)
            f->m_laco->quit();
}

namespace {
class FiltroDeEntrada : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Spontaneous events come from the window system. Events sent by code pass, and so do
        // painting and timers, so the screen keeps updating while the user's input is swallowed.
        if (!e->spontaneous())
            return false;
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }
};
} // namespace

void TApplication::BloquearEntrada(bool ligado)
{
    if (ligado == EntradaBloqueada() || !qApp)
        return;
    if (ligado) {
        m_bloqueio = new FiltroDeEntrada;
        qApp->installEventFilter(m_bloqueio);
    } else {
        qApp->removeEventFilter(m_bloqueio);
        delete m_bloqueio;
        m_bloqueio = nullptr;
    }
}

namespace {
// Shows every widget's tooltip for the application's hint time.
class FiltroDeDicas : public QObject {
public:
    explicit FiltroDeDicas(const int& pausa) : m_pausa(pausa) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        // A pause of 0 or less leaves the tooltip to Qt and its own duration.
        if (e->type() != QEvent::ToolTip || !w || w->toolTip().isEmpty() || m_pausa <= 0)
            return false;
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), w->toolTip(), w, QRect(), m_pausa);
        return true;
    }

private:
    // A reference to the application's value, so a later HintHidePause takes effect without a new
    // filter.
    const int& m_pausa;
};
} // namespace

void TApplication::HintHidePause(int ms)
{
    m_pausaDica = ms;
    // Called before the Qt application exists, this only stores the value; the filter is installed
    // by the next call made once it does.
    if (!m_dicas && qApp) {
        m_dicas = new FiltroDeDicas(m_pausaDica);
        qApp->installEventFilter(m_dicas);
    }
}

void TApplication::Title(const std::string& t)
{
    m_titulo = t;
    if (qApp)
        QGuiApplication::setApplicationDisplayName(QS(t));
}

std::string TApplication::ExeName() const { return SS(QCoreApplication::applicationFilePath()); }

void TApplication::BringToFront()
{
    if (TForm* f = Screen->ActiveForm() ? Screen->ActiveForm() : m_principal)
        f->BringToFront();
}

// Nothing leaves this method: if OnException itself throws a standard exception, that one is shown
// instead of the first, and anything else it throws is dropped.
void TApplication::HandleException(TObject* Sender, const std::exception& e)
{
    if (OnException) {
        try {
            OnException(Sender, e);
            return;
        } catch (const std::exception& outra) {
            ShowException(outra);
            return;
        } catch (...) {
            return;
        }
    }
    ShowException(e);
}

void TApplication::ShowException(const std::exception& e)
{
    std::fprintf(stderr, "%s: %s\n", NomeDeClasse(typeid(e)).c_str(), e.what());
}

// ---------------------------------------------------------------- TScreen

namespace {
// The whole primary screen or, with area, the part not taken by desktop panels. Without a screen,
// a fixed 1024x768 keeps centring and sizes usable.
QRect GeometriaDaTela(bool area)
{
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return QRect(0, 0, 1024, 768);
    return area ? s->availableGeometry() : s->geometry();
}
} // namespace

int TScreen::Width() const { return GeometriaDaTela(false).width(); }
int TScreen::Height() const { return GeometriaDaTela(false).height(); }

TRect TScreen::WorkAreaRect() const
{
    const QRect r = GeometriaDaTela(true);
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void TScreen::Cursor(TCursor c)
{
    m_cursor = c;
    // At most one override cursor is pushed here, since a second change replaces it. crDefault
    // empties the whole stack, including entries pushed elsewhere.
    if (c == crDefault) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    } else if (QApplication::overrideCursor()) {
        QApplication::changeOverrideCursor(QCursorDe(c));
    } else {
        QApplication::setOverrideCursor(QCursorDe(c));
    }
}

TForm* TScreen::ActiveForm() const
{
    if (QWidget* w = QApplication::activeWindow())
        if (auto* f = dynamic_cast<TForm*>(TControl::DoWidget(w)))
            return f;
    // No window is active, or the active one is not a form: the topmost modal form answers, or
    // null if there is none.
    return TForm::ModalDoTopo();
}

TWinControl* TScreen::ActiveControl() const
{
    TForm* f = ActiveForm();
    return f ? f->ActiveControl() : nullptr;
}

int TScreen::FormCount() const { return int(g_forms.size()); }
// An index out of range throws std::out_of_range. Destroying a form shifts the later ones down by
// one, so an index should not be kept across that.
TForm* TScreen::Forms(int i) const { return g_forms.at(size_t(i)); }
