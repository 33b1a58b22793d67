#include "plataforma/vcl/Controls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Menus.h"
#include "plataforma/vcl/Ponte.h"
#include <QIcon>
#include <QPixmap>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPalette>
#include <algorithm>

using namespace vcl_interno;

namespace vcl_interno {

QString QS(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string SS(const QString& s) { return s.toUtf8().toStdString(); }

QColor QCor(TColor c)
{
    c = ColorToRGB(c);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

void IconeSegueFigura(TPicture& figura, QAbstractButton* b, const int* glifos)
{
    figura.AoMudar = [&figura, b, glifos] {
        if (figura.Empty()) {
            b->setIcon(QIcon());
            return;
        }
        const int n = glifos && *glifos > 1 ? *glifos : 1;
        const QImage primeiro = figura.Graphic().copy(0, 0, figura.Width() / n, figura.Height());
        b->setIcon(QIcon(QPixmap::fromImage(primeiro)));
        b->setIconSize(primeiro.size());
    };
}

namespace {
// The symbol keys of a Brazilian (ABNT2) keyboard; VK_PACKET carries a character that no key types.
constexpr Word VK_LWIN = 0x5B, VK_APPS = 0x5D, VK_OEM_1 = 0xBA /* ç */, VK_OEM_PLUS = 0xBB /* = + */,
    VK_OEM_COMMA = 0xBC /* , < */, VK_OEM_MINUS = 0xBD /* - _ */, VK_OEM_PERIOD = 0xBE /* . > */,
    VK_OEM_2 = 0xBF /* ; : */, VK_OEM_3 = 0xC0 /* ' " */, VK_ABNT_C1 = 0xC1 /* / ? */,
    VK_ABNT_C2 = 0xC2 /* keypad . */, VK_OEM_4 = 0xDB /* ´ ` */, VK_OEM_5 = 0xDC /* ] } */,
    VK_OEM_6 = 0xDD /* [ { */, VK_OEM_7 = 0xDE /* ~ ^ */, VK_OEM_102 = 0xE2 /* backslash | */, VK_PACKET = 0xE7;

struct ParTecla {
    int qt;
    Word vk;
};
const ParTecla kTeclas[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB}, {Qt::Key_Backtab, VK_TAB}, {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Shift, VK_SHIFT}, {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE}, {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE}, {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME}, {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP}, {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN}, {Qt::Key_Print, VK_PRINT}, {Qt::Key_Insert, VK_INSERT}, {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_NumLock, VK_NUMLOCK}, {Qt::Key_ScrollLock, VK_SCROLL},
};
} // namespace

Word VkDoCaractere(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        return Word(c - u'a' + 'A');
    if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
        return Word(c);
    switch (c) {
    case u' ': return VK_SPACE;
    case u'!': case u'\u00B9': return '1';
    case u'@': case u'\u00B2': return '2';
    case u'#': case u'\u00B3': return '3';
    case u'$': case u'\u00A3': return '4';
    case u'%': case u'\u00A2': return '5';
    case u'\u00A8': case u'\u00AC': return '6';
    case u'&': return '7';
    case u'*': return '8';
    case u'(': return '9';
    case u')': return '0';
    case u'\u20AC': return 'E';
    case u'\u00E7': case u'\u00C7': return VK_OEM_1;
    case u'=': case u'+': case u'\u00A7': return VK_OEM_PLUS;
    case u',': case u'<': return VK_OEM_COMMA;
    case u'-': case u'_': return VK_OEM_MINUS;
    case u'.': case u'>': return VK_OEM_PERIOD;
    case u';': case u':': return VK_OEM_2;
    case u'\'': case u'"': return VK_OEM_3;
    case u'/': case u'?': case u'\u00B0': return VK_ABNT_C1;
    case u'\u00B4': case u'`': return VK_OEM_4;
    case u']': case u'}': case u'\u00BA': return VK_OEM_5;
    case u'[': case u'{': case u'\u00AA': return VK_OEM_6;
    case u'~': case u'^': return VK_OEM_7;
    case u'\\': case u'|': return VK_OEM_102;
    default: break;
    }
    // An accented letter (typed with a dead key) comes with its letter's key.
    const QString d = QChar(c).decomposition();
    if (!d.isEmpty() && d[0].unicode() < 0x80 && QChar(d[0]).isLetter())
        return VkDoCaractere(d[0].unicode());
    return VK_PACKET;
}

Word VkDeQt(int k, Qt::KeyboardModifiers m, const QString& texto)
{
    const bool teclado = m & Qt::KeypadModifier;
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return Word(teclado ? VK_NUMPAD0 + (k - Qt::Key_0) : '0' + (k - Qt::Key_0));
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return Word('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return Word(VK_F1 + (k - Qt::Key_F1));
    for (const auto& p : kTeclas)
        if (p.qt == k)
            return p.vk;
    if (teclado) {
        switch (k) {
        case Qt::Key_Asterisk: return VK_MULTIPLY;
        case Qt::Key_Plus: return VK_ADD;
        case Qt::Key_Minus: return VK_SUBTRACT;
        case Qt::Key_Slash: return VK_DIVIDE;
        case Qt::Key_Comma: return VK_DECIMAL;
        case Qt::Key_Period: return VK_ABNT_C2;
        default: break;
        }
    }
    switch (k) {
    case Qt::Key_AltGr: return VK_MENU;
    case Qt::Key_Meta: case Qt::Key_Super_L: case Qt::Key_Super_R: return VK_LWIN;
    case Qt::Key_Menu: return VK_APPS;
    case Qt::Key_Dead_Acute: case Qt::Key_Dead_Grave: return VK_OEM_4;
    case Qt::Key_Dead_Tilde: case Qt::Key_Dead_Circumflex: return VK_OEM_7;
    case Qt::Key_Dead_Diaeresis: return '6';
    default: break;
    }
    // A character key: its character names it (the toolkit's code of a Latin-1 key is its upper-case character).
    if (texto.size() == 1 && texto[0].isPrint())
        return VkDoCaractere(texto[0].unicode());
    if (k >= 0x20 && k < 0x100)
        return VkDoCaractere(char16_t(k));
    return 0;
}

int QtDeVk(Word vk)
{
    if (vk >= '0' && vk <= '9')
        return Qt::Key_0 + (vk - '0');
    if (vk >= 'A' && vk <= 'Z')
        return Qt::Key_A + (vk - 'A');
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return Qt::Key_0 + (vk - VK_NUMPAD0);
    if (vk >= VK_F1 && vk <= VK_F12)
        return Qt::Key_F1 + (vk - VK_F1);
    for (const auto& p : kTeclas)
        if (p.vk == vk)
            return p.qt;
    switch (vk) {
    case VK_MULTIPLY: return Qt::Key_Asterisk;
    case VK_ADD: return Qt::Key_Plus;
    case VK_SUBTRACT: return Qt::Key_Minus;
    case VK_DIVIDE: return Qt::Key_Slash;
    case VK_DECIMAL: return Qt::Key_Comma;
    default: return Qt::Key_unknown;
    }
}

TShiftState ShiftDe(Qt::KeyboardModifiers m, Qt::MouseButtons b)
{
    TShiftState s;
    if (m & Qt::ShiftModifier) s << ssShift;
    if (m & Qt::AltModifier) s << ssAlt;
    if (m & Qt::ControlModifier) s << ssCtrl;
    if (b & Qt::LeftButton) s << ssLeft;
    if (b & Qt::RightButton) s << ssRight;
    if (b & Qt::MiddleButton) s << ssMiddle;
    return s;
}

QCursor QCursorDe(TCursor c)
{
    switch (c) {
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crSQLWait: return Qt::BusyCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

} // namespace vcl_interno

// ---------------------------------------------------------------- TControl

TControl::TControl(TComponent* AOwner, QWidget* w, bool donoEhPai)
    : TComponent(AOwner), m_w(w), m_contexto(new QObject)
{
    if (auto* p = dynamic_cast<Ponte*>(w))
        p->controle = this;
    m_fonte.AoMudar = [this] {
        if (!m_copiandoFonte)
            m_fontePai = false;
        AplicarFonteVcl();
        if (auto* wc = dynamic_cast<TWinControl*>(this))
            for (auto* c : wc->m_filhos)
                if (c->m_fontePai)
                    c->FonteDoPai();
    };
    AplicarFonteVcl();
    if (donoEhPai)
        if (auto* p = dynamic_cast<TWinControl*>(AOwner))
            Parent(p);
}

TControl::~TControl()
{
    if (m_pai) {
        m_pai->RemoverFilhoVcl(this);
        m_pai = nullptr;
    }
    if (auto* p = dynamic_cast<Ponte*>(m_w))
        p->controle = nullptr;
    delete m_contexto;
    delete m_w;
}

void TControl::Name(const std::string& nome)
{
    TComponent::Name(nome);
    m_w->setObjectName(QS(nome));
}

TControl* TControl::DoWidget(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* p = dynamic_cast<Ponte*>(w); p && p->controle)
            return p->controle;
    return nullptr;
}

void TControl::Parent(TWinControl* p)
{
    if (p == m_pai)
        return;
    if (p == this || (p && dynamic_cast<TWinControl*>(this) && static_cast<TWinControl*>(this)->ContainsControl(p)))
        throw EInvalidOperation("Um controle não pode ser pai de si mesmo");
    const int l = Left(), t = Top();
    if (m_pai)
        m_pai->RemoverFilhoVcl(this);
    m_pai = p;
    if (p) {
        p->InserirFilhoVcl(this);
        const TPoint o = p->OrigemClienteVcl();
        m_w->move(l + o.X, t + o.Y);
        GuardarDistancias();
        if (m_fontePai)
            FonteDoPai();
        AplicarVisivelVcl();
        p->Realign();
    } else {
        m_w->setParent(nullptr);
    }
}

void TControl::FonteDoPai()
{
    if (!m_pai)
        return;
    m_copiandoFonte = true;
    m_fonte.Assign(m_pai->Font());
    m_copiandoFonte = false;
}

void TControl::ParentFont(bool v)
{
    m_fontePai = v;
    if (v)
        FonteDoPai();
}

TForm* TControl::FormPai() const
{
    const TControl* c = this;
    while (c->m_pai)
        c = c->m_pai;
    return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

int TControl::Left() const { return m_w->x() - (m_pai ? m_pai->OrigemClienteVcl().X : 0); }
int TControl::Top() const { return m_w->y() - (m_pai ? m_pai->OrigemClienteVcl().Y : 0); }
int TControl::Width() const { return m_w->width(); }
int TControl::Height() const { return m_w->height(); }
void TControl::Left(int v) { SetBounds(v, Top(), Width(), Height()); }
void TControl::Top(int v) { SetBounds(Left(), v, Width(), Height()); }
void TControl::Width(int v) { SetBounds(Left(), Top(), v, Height()); }
void TControl::Height(int v) { SetBounds(Left(), Top(), Width(), v); }

void TControl::SetBounds(int l, int t, int w, int h)
{
    if (!m_pai && m_w->isWindow()) {
        // A window's Left and Top are its frame's, as Left() and Top() read them back.
        m_w->resize(std::max(w, 0), std::max(h, 0));
        m_w->move(l, t);
    } else {
        const TPoint o = m_pai ? m_pai->OrigemClienteVcl() : TPoint{};
        m_w->setGeometry(l + o.X, t + o.Y, std::max(w, 0), std::max(h, 0));
    }
    GuardarDistancias();
    TamanhoMudouVcl();
    if (m_pai)
        m_pai->FilhoMudouVcl(this);
}

void TControl::GuardarDistancias()
{
    if (!m_pai)
        return;
    const TRect a = m_pai->AreaDeAlinhamentoVcl();
    m_distDireita = a.Right - (Left() + Width());
    m_distBaixo = a.Bottom - (Top() + Height());
}

void TControl::Anchors(TAnchors a)
{
    m_ancoras = a;
    GuardarDistancias();
}

void TControl::TamanhoMudouVcl()
{
    if (m_w->width() == m_ultLarg && m_w->height() == m_ultAlt)
        return;
    m_ultLarg = m_w->width();
    m_ultAlt = m_w->height();
    if (auto* wc = dynamic_cast<TWinControl*>(this))
        wc->Realign();
    if (OnResize)
        DispararEvento(this, [this] { if (OnResize) OnResize(this); });
}

TPoint TControl::ClientToScreen(TPoint p) const
{
    const TPoint o = OrigemClienteVcl();
    const QPoint g = m_w->mapToGlobal(QPoint(p.X + o.X, p.Y + o.Y));
    return {g.x(), g.y()};
}

TPoint TControl::ScreenToClient(TPoint p) const
{
    const TPoint o = OrigemClienteVcl();
    const QPoint l = m_w->mapFromGlobal(QPoint(p.X, p.Y));
    return {l.x() - o.X, l.y() - o.Y};
}

void TControl::Align(TAlign a)
{
    if (a == m_align)
        return;
    m_align = a;
    if (m_pai)
        m_pai->Realign();
}

void TControl::Visible(bool v)
{
    m_visivel = v;
    AplicarVisivelVcl();
}

void TControl::AplicarVisivelVcl()
{
    // A control without a parent is never a window of its own.
    if (!m_pai)
        return;
    m_w->setVisible(m_visivel);
    m_pai->FilhoMudouVcl(this);
}

bool TControl::Showing() const { return m_w->isVisible(); }

void TControl::Enabled(bool v)
{
    m_habilitado = v;
    m_w->setEnabled(v);
}

void TControl::Color(TColor c)
{
    m_cor = c;
    m_corPai = false;
    AplicarCorVcl();
}

void TControl::ParentColor(bool v)
{
    if (v && m_pai)
        Color(m_pai->Color());
    m_corPai = v;
}

void TControl::AplicarCorVcl() {}

void TControl::AplicarFonteVcl()
{
    m_w->setFont(QFonteDe(m_fonte));
    QPalette p = m_w->palette();
    const QColor c = QCor(m_fonte.Color());
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    m_w->setPalette(p);
}

void TControl::Hint(const std::string& s)
{
    m_dica = s;
    m_w->setToolTip(m_mostraDica ? QS(m_dica) : QString());
}

void TControl::ShowHint(bool v)
{
    m_mostraDica = v;
    Hint(m_dica);
}

void TControl::Cursor(TCursor c)
{
    m_cursor = c;
    m_w->setCursor(QCursorDe(c));
}

void TControl::BringToFront() { m_w->raise(); }
void TControl::SendToBack() { m_w->lower(); }
void TControl::Invalidate() { m_w->update(); }
void TControl::Repaint() { m_w->repaint(); }
void TControl::Update() { m_w->repaint(); }

void TControl::Click()
{
    DispararEvento(this, [this] { if (OnClick) OnClick(this); });
}

bool TControl::EventoBase(QEvent* e)
{
    auto* p = dynamic_cast<Ponte*>(m_w);
    return p ? p->Base(e) : false;
}

bool TControl::EventoQt(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        const bool r = EventoBase(e);
        auto* m = static_cast<QMouseEvent*>(e);
        const TMouseButton b = m->button() == Qt::RightButton ? mbRight : m->button() == Qt::MiddleButton ? mbMiddle : mbLeft;
        const TPoint o = OrigemClienteVcl();
        const int x = int(m->position().x()) - o.X, y = int(m->position().y()) - o.Y;
        m_pressionado = m->button() == Qt::LeftButton;
        if (OnMouseDown)
            EntradaDeEvento(this, [&] { if (OnMouseDown) OnMouseDown(this, b, ShiftDe(m->modifiers(), m->buttons()), x, y); });
        return r;
    }
    case QEvent::MouseButtonRelease: {
        const bool r = EventoBase(e);
        auto* m = static_cast<QMouseEvent*>(e);
        const TMouseButton b = m->button() == Qt::RightButton ? mbRight : m->button() == Qt::MiddleButton ? mbMiddle : mbLeft;
        const TPoint o = OrigemClienteVcl();
        const int x = int(m->position().x()) - o.X, y = int(m->position().y()) - o.Y;
        const bool clicou = m_pressionado && !m_cliqueProprio && b == mbLeft && m_w->rect().contains(m->position().toPoint());
        m_pressionado = false;
        if (OnMouseUp)
            EntradaDeEvento(this, [&] { if (OnMouseUp) OnMouseUp(this, b, ShiftDe(m->modifiers(), m->buttons()), x, y); });
        if (clicou)
            EntradaDeEvento(this, [this] { Click(); });
        return r;
    }
    case QEvent::MouseButtonDblClick: {
        const bool r = EventoBase(e);
        if (OnDblClick)
            EntradaDeEvento(this, [this] { if (OnDblClick) OnDblClick(this); });
        return r;
    }
    case QEvent::MouseMove: {
        const bool r = EventoBase(e);
        if (OnMouseMove) {
            auto* m = static_cast<QMouseEvent*>(e);
            const TPoint o = OrigemClienteVcl();
            const int x = int(m->position().x()) - o.X, y = int(m->position().y()) - o.Y;
            EntradaDeEvento(this, [&] { if (OnMouseMove) OnMouseMove(this, ShiftDe(m->modifiers(), m->buttons()), x, y); });
        }
        return r;
    }
    case QEvent::Paint: {
        const bool r = EventoBase(e);
        QPainter p(m_w);
        PintarVcl(p);
        return r;
    }
    case QEvent::ContextMenu:
        if (m_popup) {
            const QPoint g = static_cast<QContextMenuEvent*>(e)->globalPos();
            EntradaDeEvento(this, [this, g] {
                m_popup->PopupComponent(this);
                m_popup->Popup(g.x(), g.y());
            });
            return true;
        }
        return EventoBase(e);
    case QEvent::Resize: {
        const bool r = EventoBase(e);
        EntradaDeEvento(this, [this] { TamanhoMudouVcl(); });
        return r;
    }
    default:
        return EventoBase(e);
    }
}

// ---------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* AOwner, QWidget* w, bool donoEhPai) : TControl(AOwner, w, false)
{
    // Parented here, not in TControl, so that the parent sees a windowed control (tab order).
    if (donoEhPai)
        if (auto* p = dynamic_cast<TWinControl*>(AOwner))
            Parent(p);
}

TWinControl::~TWinControl()
{
    m_destruindo = true;
    // The derived parts are gone: their signal handlers must not run while the children go.
    delete m_contexto;
    m_contexto = nullptr;
    while (!m_filhos.empty())
        delete m_filhos.back();
}

QWidget* TWinControl::WidgetClienteVcl() const { return Widget(); }

bool TWinControl::ContainsControl(const TControl* c) const
{
    for (; c; c = c->Parent())
        if (c == this)
            return true;
    return false;
}

void TWinControl::InserirFilhoVcl(TControl* c)
{
    m_filhos.push_back(c);
    c->m_w->setParent(WidgetClienteVcl());
    if (auto* wc = dynamic_cast<TWinControl*>(c)) {
        m_ordemTab.push_back(wc);
        AplicarOrdemTab();
    }
}

void TWinControl::RemoverFilhoVcl(TControl* c)
{
    m_filhos.erase(std::remove(m_filhos.begin(), m_filhos.end(), c), m_filhos.end());
    m_ordemTab.erase(std::remove_if(m_ordemTab.begin(), m_ordemTab.end(), [c](TWinControl* w) { return static_cast<TControl*>(w) == c; }), m_ordemTab.end());
    if (!m_destruindo && c->m_align != alNone)
        Realign();
}

void TWinControl::FilhoMudouVcl(TControl* c)
{
    if (c->m_align != alNone)
        Realign();
}

void TWinControl::AplicarOrdemTab()
{
    for (size_t i = 1; i < m_ordemTab.size(); ++i)
        QWidget::setTabOrder(m_ordemTab[i - 1]->Widget(), m_ordemTab[i]->Widget());
}

int TWinControl::TabOrder() const
{
    if (!Parent())
        return -1;
    const auto& v = Parent()->m_ordemTab;
    return int(std::find(v.begin(), v.end(), this) - v.begin());
}

void TWinControl::TabOrder(int n)
{
    if (!Parent())
        return;
    auto& v = Parent()->m_ordemTab;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    n = std::clamp(n, 0, int(v.size()));
    v.insert(v.begin() + n, this);
    Parent()->AplicarOrdemTab();
}

void TWinControl::TabStop(bool v)
{
    m_tabStop = v;
    const int p = Widget()->focusPolicy();
    if (p != Qt::NoFocus)
        Widget()->setFocusPolicy(Qt::FocusPolicy(v ? (p | Qt::TabFocus) : (p & ~Qt::TabFocus)));
}

void TWinControl::BorderWidth(int v)
{
    const int d = v - m_borda;
    m_borda = std::max(v, 0);
    for (auto* c : m_filhos)
        c->m_w->move(c->m_w->pos() + QPoint(d, d));
    Realign();
    Widget()->update();
}

int TWinControl::ClientWidth() const { return std::max(0, Width() - 2 * m_borda); }
int TWinControl::ClientHeight() const { return std::max(0, Height() - 2 * m_borda); }

void TWinControl::TamanhoMudouVcl() { TControl::TamanhoMudouVcl(); }

void TWinControl::EnableAlign()
{
    if (m_semAlinhar > 0 && --m_semAlinhar == 0)
        Realign();
}

void TWinControl::Realign()
{
    if (m_alinhando || m_semAlinhar > 0 || m_destruindo)
        return;
    m_alinhando = true;
    TRect r = AreaDeAlinhamentoVcl();
    const TPoint o = OrigemClienteVcl();
    // Controls anchored right or bottom follow the parent's new size.
    for (auto* c : m_filhos) {
        if (c->m_align != alNone || !(c->m_ancoras & (akRight | akBottom)))
            continue;
        int l = c->Left(), t = c->Top(), w = c->Width(), h = c->Height();
        if (c->m_ancoras & akRight) {
            if (c->m_ancoras & akLeft)
                w = std::max(0, r.Right - c->m_distDireita - l);
            else
                l = r.Right - c->m_distDireita - w;
        }
        if (c->m_ancoras & akBottom) {
            if (c->m_ancoras & akTop)
                h = std::max(0, r.Bottom - c->m_distBaixo - t);
            else
                t = r.Bottom - c->m_distBaixo - h;
        }
        if (l != c->Left() || t != c->Top() || w != c->Width() || h != c->Height()) {
            c->m_w->setGeometry(l + o.X, t + o.Y, w, h);
            c->TamanhoMudouVcl();
        }
    }
    // The platform's order: top, bottom, left, right, then what remains to the client controls.
    for (TAlign fase : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (auto* c : m_filhos) {
            if (c->m_align != fase || !c->m_visivel)
                continue;
            const int w = c->Width(), h = c->Height();
            TRect g;
            switch (fase) {
            case alTop: g = {r.Left, r.Top, r.Right, r.Top + h}; r.Top += h; break;
            case alBottom: g = {r.Left, r.Bottom - h, r.Right, r.Bottom}; r.Bottom -= h; break;
            case alLeft: g = {r.Left, r.Top, r.Left + w, r.Bottom}; r.Left += w; break;
            case alRight: g = {r.Right - w, r.Top, r.Right, r.Bottom}; r.Right -= w; break;
            default: g = r; break;
            }
            c->m_w->setGeometry(g.Left + o.X, g.Top + o.Y, std::max(0, g.Width()), std::max(0, g.Height()));
            c->TamanhoMudouVcl();
        }
    }
    m_alinhando = false;
}

void TWinControl::PreencherFundo()
{
    QPalette p = Widget()->palette();
    p.setColor(QPalette::Window, QCor(Color()));
    Widget()->setPalette(p);
    Widget()->setAutoFillBackground(true);
}

bool TWinControl::CanFocus() const { return Widget()->isVisible() && Widget()->isEnabled(); }

void TWinControl::SetFocus()
{
    if (!CanFocus())
        throw EInvalidOperation("Não é possível dar o foco a um controle invisível ou desabilitado (" + Name() + ")");
    // The screens move the keyboard themselves (Enter to the next field): the style then draws the focus as it does
    // after Tab, on every kind of control, not on the edits only.
    Widget()->window()->setAttribute(Qt::WA_KeyboardFocusChange, true);
    Widget()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const
{
    QWidget* fw = Widget()->window()->focusWidget();
    return fw && TControl::DoWidget(fw) == this;
}

namespace {
// The toolkit's key code of a typed character: Latin-1 characters are their upper-case code.
int TeclaDoCaractere(char16_t u)
{
    if (u < 0x20)
        return Qt::Key_unknown;
    const char16_t m = QChar(u).toUpper().unicode();
    return m < 0x100 ? int(m) : int(Qt::Key_unknown);
}

// A key event that a control did not use and that climbs to its parents: they see it only as the window.
struct TeclaSubindo {
    QEvent* evento = nullptr;
    QEvent::Type tipo = QEvent::None;
    int tecla = 0;
    quint64 quando = 0;
    QPointer<QWidget> origem;
} g_subindo;

void MarcarSubida(QKeyEvent* k, QWidget* origem)
{
    g_subindo = {k, k->type(), k->key(), k->timestamp(), origem};
}

// The same event climbing from a child, not a new one that the toolkit placed at the same address.
bool EstaSubindo(QKeyEvent* k, QWidget* w)
{
    return k == g_subindo.evento && k->type() == g_subindo.tipo && k->key() == g_subindo.tecla &&
           k->timestamp() == g_subindo.quando && g_subindo.origem && w->isAncestorOf(g_subindo.origem);
}

Char TextoDaTecla(Word vk, TShiftState s)
{
    if (s.Contains(ssCtrl) || s.Contains(ssAlt))
        return 0;
    if (vk >= 'A' && vk <= 'Z')
        return Char(s.Contains(ssShift) ? vk : vk - 'A' + 'a');
    if (vk >= '0' && vk <= '9')
        return Char(vk);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return Char('0' + vk - VK_NUMPAD0);
    switch (vk) {
    case VK_RETURN: return u'\r';
    case VK_ESCAPE: return Char(27);
    case VK_BACK: return Char(8);
    case VK_TAB: return u'\t';
    case VK_SPACE: return u' ';
    case VK_ADD: return u'+';
    case VK_SUBTRACT: return u'-';
    case VK_MULTIPLY: return u'*';
    case VK_DIVIDE: return u'/';
    case VK_DECIMAL: return u',';
    default: return 0;
    }
}

Qt::KeyboardModifiers ModsDe(TShiftState s, Word vk)
{
    Qt::KeyboardModifiers m;
    if (s.Contains(ssShift)) m |= Qt::ShiftModifier;
    if (s.Contains(ssCtrl)) m |= Qt::ControlModifier;
    if (s.Contains(ssAlt)) m |= Qt::AltModifier;
    if ((vk >= VK_NUMPAD0 && vk <= VK_DIVIDE))
        m |= Qt::KeypadModifier;
    return m;
}
} // namespace

bool TWinControl::TratarTecla(QEvent* e)
{
    auto* k = static_cast<QKeyEvent*>(e);
    const bool press = e->type() == QEvent::KeyPress;
    const Word vk0 = VkDeQt(k->key(), k->modifiers(), k->text());
    if (EstaSubindo(k, Widget())) {
        const bool r = EventoBase(e);
        if (press && !k->isAccepted() && Widget()->isWindow() && TeclaNaoUsadaVcl(vk0, ShiftDe(k->modifiers()))) {
            k->accept();
            g_subindo = {};
            return true;
        }
        if (k->isAccepted() || Widget()->isWindow())
            g_subindo = {};
        return r;
    }
    const TShiftState s = ShiftDe(k->modifiers());
    TForm* f = FormPai();
    TWinControl* previa = (f && f != this && f->KeyPreview()) ? f : nullptr;
    if (!press) {
        Word vk = vk0;
        if (previa && previa->OnKeyUp)
            EntradaDeEvento(previa, [&] { if (previa->OnKeyUp) previa->OnKeyUp(previa, vk, s); });
        if (vk && OnKeyUp)
            EntradaDeEvento(this, [&] { if (OnKeyUp) OnKeyUp(this, vk, s); });
        // A key that a handler cleared is used up; one without a code (a key of no meaning here) goes on.
        if (vk == 0 && vk0 != 0) {
            k->accept();
            return true;
        }
        return EventoBase(e);
    }
    Word vk = vk0;
    if (previa && previa->OnKeyDown)
        EntradaDeEvento(previa, [&] { if (previa->OnKeyDown) previa->OnKeyDown(previa, vk, s); });
    if (vk && OnKeyDown)
        EntradaDeEvento(this, [&] { if (OnKeyDown) OnKeyDown(this, vk, s); });
    if (vk == 0 && vk0 != 0) {
        k->accept();
        return true;
    }
    const QString t = k->text();
    if (t.size() == 1) {
        Char c = Char(t.at(0).unicode());
        const Char original = c;
        if (previa && previa->OnKeyPress)
            EntradaDeEvento(previa, [&] { if (previa->OnKeyPress) previa->OnKeyPress(previa, c); });
        if (c && OnKeyPress)
            EntradaDeEvento(this, [&] { if (OnKeyPress) OnKeyPress(this, c); });
        if (c == 0) {
            k->accept();
            return true;
        }
        if (c != original) {
            // The handler changed the character: the widget gets the new one.
            QKeyEvent outro(k->type(), TeclaDoCaractere(c), k->modifiers(), QString(QChar(c)));
            EventoBase(&outro);
            k->setAccepted(outro.isAccepted());
            if (!outro.isAccepted() && !Widget()->isWindow())
                MarcarSubida(k, Widget());
            return true;
        }
    }
    if (TeclaPropriaVcl(vk)) {
        k->accept();
        return true;
    }
    const bool r = EventoBase(e);
    if (!k->isAccepted()) {
        if (Widget()->isWindow()) {
            if (TeclaNaoUsadaVcl(vk, s)) {
                k->accept();
                return true;
            }
        } else {
            MarcarSubida(k, Widget());
        }
    }
    return r;
}

bool TWinControl::EventoQt(QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return TratarTecla(e);
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        const bool r = EventoBase(e);
        const auto motivo = static_cast<QFocusEvent*>(e)->reason();
        if (motivo == Qt::PopupFocusReason || motivo == Qt::ActiveWindowFocusReason)
            return r;
        TNotifyEvent& h = e->type() == QEvent::FocusIn ? OnEnter : OnExit;
        if (h)
            EntradaDeEvento(this, [&] { if (h) h(this); });
        return r;
    }
    default:
        return TControl::EventoQt(e);
    }
}

void TWinControl::PressionarTecla(Word Key, TShiftState Shift, Char c)
{
    if (c == 0)
        c = TextoDaTecla(Key, Shift);
    const QString t = c ? QString(QChar(c)) : QString();
    QWidget* alvo = Widget()->focusProxy() ? Widget()->focusProxy() : Widget();
    QKeyEvent press(QEvent::KeyPress, QtDeVk(Key), ModsDe(Shift, Key), t);
    QApplication::sendEvent(alvo, &press);
    QKeyEvent solta(QEvent::KeyRelease, QtDeVk(Key), ModsDe(Shift, Key), t);
    QApplication::sendEvent(alvo, &solta);
}

void TWinControl::Digitar(const std::string& texto)
{
    const QString q = QS(texto);
    for (QChar ch : q) {
        const char16_t u = ch.unicode();
        const int tecla = u == u' ' ? int(Qt::Key_Space) : TeclaDoCaractere(u);
        const Qt::KeyboardModifiers m = ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QWidget* alvo = Widget()->focusProxy() ? Widget()->focusProxy() : Widget();
        QKeyEvent press(QEvent::KeyPress, tecla, m, QString(ch));
        QApplication::sendEvent(alvo, &press);
        QKeyEvent solta(QEvent::KeyRelease, tecla, m, QString(ch));
        QApplication::sendEvent(alvo, &solta);
    }
}

std::string TextoSemAcelerador(const std::string& caption)
{
    std::string r;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        else if (caption[i] == '&')
            continue;
        r += caption[i];
    }
    return r;
}

Char TeclaAceleradora(const std::string& caption)
{
    const QString q = QS(caption);
    for (qsizetype i = 0; i + 1 < q.size(); ++i) {
        if (q[i] != u'&')
            continue;
        if (q[i + 1] == u'&') {
            ++i;
            continue;
        }
        return Char(q[i + 1].toUpper().unicode());
    }
    return 0;
}
