/*
 * Wraps toolkit widgets as the label, button, edit, memo, combo box, check, radio, group and list
 * controls, creating the widget in the constructor and reading most state back from it through
 * Widget(). What the user does arrives as a widget signal and runs the control's handler inside
 * EntradaDeEvento. What the program sets goes the other way and is kept off that path by blocking
 * signals, by a flag, or by listening to signals that only user actions raise; setters that owe an
 * event fire it themselves. Lists of strings push their changes to the widget through AoMudar.
 * Edits also share one caching style and carry one validator that joins the length limit with a
 * field's own rule.
 */
#include "plataforma/vcl/StdCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Ponte.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QValidator>
#include <utility>

using namespace vcl_interno;

namespace {
// Gives just the horizontal half of the alignment; callers add the vertical flag, since the
// toolkit sets both in one value.
Qt::Alignment AlinhamentoQt(TAlignment a)
{
    return a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
}

// The style of the edits: the panel of a line edit (its background and frame) drawn once per size, state and
// palette and copied after. The application's style draws it as antialiased rounded rectangles, which cost many
// times the rest of an edit's paint; a till's product field is painted at every scan.
class EstiloDoCampo : public QProxyStyle {
public:
    // One style serves the edits, because a widget does not take ownership of the style it is
    // given. The application owns it, and the QPointer turns null when it dies, so a later call
    // builds a new one instead of using a dead pointer.
    static EstiloDoCampo* Unico()
    {
        static QPointer<EstiloDoCampo> unico;
        if (!unico) {
            unico = new EstiloDoCampo();
            unico->setParent(qApp);
        }
        return unico;
    }

    // Looks the panel up by what its pixels depend on, draws it into a pixmap on the first miss,
    // and from then on just copies that pixmap to the requested place.
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* o, QPainter* p, const QWidget* w) const override
    {
        const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(o);
        // Falls back to direct drawing where a copy could differ or cannot be made: an empty
        // rectangle gives no pixmap, and another composition mode would blend the finished panel
        // differently from its separate strokes. The test of f comes before o->rect, so a null
        // option is not dereferenced here.
        if (pe != PE_PanelLineEdit || !f || !p || !p->device() || o->rect.isEmpty() ||
            p->compositionMode() != QPainter::CompositionMode_SourceOver) {
            QProxyStyle::drawPrimitive(pe, o, p, w);
            return;
        }
        const qreal dpr = p->device()->devicePixelRatioF();
        // The size is in the key but the position is not, so edits of equal size and look share
        // one panel. A changed palette gets a new cacheKey and therefore a new panel.
        const Painel chave{o->rect.size(), int(o->state), o->palette.cacheKey(), f->lineWidth, f->midLineWidth,
                           int(f->features), int(o->direction), dpr};
        auto achado = m_paineis.constFind(chave);
        if (achado == m_paineis.cend()) {
            // Keeps the cache from growing while a window is being resized, where each new size
            // adds a panel. At 64 entries everything goes and the panels in use are drawn again at
            // their next paint.
            if (m_paineis.size() >= 64)
                m_paineis.clear();
            // The pixmap is sized in device pixels: a 121x21 edit at scale 1.5 gives 181.5x31.5,
            // rounded to 182x32. Setting the ratio on it lets the drawing below go on in logical
            // units.
            QPixmap painel((QSizeF(o->rect.size()) * dpr).toSize());
            painel.setDevicePixelRatio(dpr);
            // A new pixmap holds undefined pixels; the parts the panel leaves unpainted, such as
            // those outside rounded corners, must let the background through.
            painel.fill(Qt::transparent);
            QStyleOptionFrame origem = *f;
            // Draws at the origin whatever the edit's own offset, otherwise the panel could fall
            // partly outside the pixmap.
            origem.rect.moveTo(0, 0);
            QPainter q(&painel);
            QProxyStyle::drawPrimitive(pe, &origem, &q, w);
            // Painting has to finish before the pixmap is copied into the hash, as its data is
            // shared between copies.
            q.end();
            achado = m_paineis.insert(chave, painel);
        }
        p->drawPixmap(o->rect.topLeft(), *achado);
    }

    // The mask of a password edit whose own character is not "*" (the style's own mark stands for that one).
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override
    {
        // Reads the property that TEdit::PasswordChar sets. With '#' the answer is 35; with no
        // property, 0 or '*' the question goes on to the base style.
        if (h == SH_LineEdit_PasswordCharacter && w) {
            const QVariant c = w->property("caractereDaSenha");
            if (c.isValid() && c.toInt() > 0 && c.toInt() != '*')
                return c.toInt();
        }
        return QProxyStyle::styleHint(h, o, w, r);
    }

private:
    EstiloDoCampo() = default;
    // What a panel's pixels depend on.
    struct Painel {
        QSize tamanho;
        int estado;
        qint64 paleta;
        int linha, linhaDoMeio, recursos, direcao;
        qreal escala;
        bool operator==(const Painel& o) const
        {
            return tamanho == o.tamanho && estado == o.estado && paleta == o.paleta && linha == o.linha &&
                   linhaDoMeio == o.linhaDoMeio && recursos == o.recursos && direcao == o.direcao && escala == o.escala;
        }
        // Has to cover no field that operator== ignores, or equal keys could hash differently and
        // miss each other. A new input to the drawing belongs in both.
        friend size_t qHash(const Painel& p, size_t semente = 0)
        {
            return qHashMulti(semente, p.tamanho.width(), p.tamanho.height(), p.estado, p.paleta, p.linha,
                              p.linhaDoMeio, p.recursos, p.direcao, p.escala);
        }
    };
    // Mutable because drawPrimitive is const in the base class, yet fills the cache.
    mutable QHash<Painel, QPixmap> m_paineis;
};

// A character key that a line edit only types: printable, with no modifier but Shift or the keypad's, on a key that
// no standard binding of the platform uses alone. The toolkit's line edit would compare it with every standard
// binding, twice per key, to end up inserting its text; a scanner types a dozen of them per code.
bool SoDigita(const QLineEdit* e, const QKeyEvent* k)
{
    // Compares the whole modifier value, so Ctrl, Alt and even Shift together with the keypad flag
    // take the toolkit's normal path.
    const Qt::KeyboardModifiers m = k->modifiers();
    if (m != Qt::NoModifier && m != Qt::ShiftModifier && m != Qt::KeypadModifier)
        return false;
    // Key codes from Key_Escape upwards are the non-character keys. Asking for exactly one
    // printable unit also leaves out dead keys with empty text and characters made of a surrogate
    // pair.
    if (k->key() >= Qt::Key_Escape || k->text().size() != 1 || !k->text().at(0).isPrint())
        return false;
    // These edits need the toolkit's own key handling: one must refuse the text, one switches its
    // echo when editing starts, and one drives a completer. A plain insert would skip all that.
    if (e->isReadOnly() || e->echoMode() == QLineEdit::PasswordEchoOnEdit || e->completer())
        return false;
    // Worked out once, at the first key that gets this far, and kept for the rest of the run. The
    // answer covers the keyboard as a whole: one standard binding on a bare character key turns
    // the quick path off for all keys.
    static const bool semAtalho = [] {
        // Shift is masked out because it may be needed just to type the character. Ctrl+C does not
        // count, while a lone "?" would; sequences of several keys are passed over.
        for (int i = QKeySequence::HelpContents; i <= QKeySequence::Cancel; ++i)
            for (const QKeySequence& s : QKeySequence::keyBindings(QKeySequence::StandardKey(i)))
                if (s.count() == 1 && (s[0].keyboardModifiers() & ~Qt::ShiftModifier) == Qt::NoModifier &&
                    s[0].key() < Qt::Key_Escape)
                    return false;
        return true;
    }();
    return semAtalho;
}

// An edit's MaxLength holds back what is typed or pasted, never the text the program sets (the toolkit's own limit
// would cut a loaded value, which a save then writes back short). A field's own rule (the currency edit's) runs after.
class LimiteDoCampo : public QValidator {
public:
    // Being a child of the edit, the validator dies with it. It starts from the text already
    // there, so installing it late does not make a long text count as growth.
    explicit LimiteDoCampo(QLineEdit* e) : QValidator(e), m_antes(int(e->text().size()))
    {
        // The toolkit validates the text already changed: the length before the change is kept here.
        QObject::connect(e, &QLineEdit::textChanged, this, [this](const QString& t) { m_antes = int(t.size()); });
    }
    // Zero means no limit.
    int Maximo = 0;
    // Turns null if the rule is destroyed, after which just the length is checked.
    QPointer<QValidator> Regra;
    // The program is setting pTexto: any length is taken.
    void Programa(const QString& pTexto) { m_antes = int(pTexto.size()); }

    State validate(QString& s, int& pos) const override
    {
        // Refuses only growth beyond the limit. With a limit of 10 and a loaded text of 15,
        // deleting one character gives 14, which is over 10 but not over 15, and passes; typing a
        // sixteenth is refused. Without the second test such a text could not even be shortened
        // step by step.
        if (Maximo > 0 && s.size() > Maximo && s.size() > m_antes)
            return Invalid;
        return Regra ? Regra->validate(s, pos) : Acceptable;
    }
    void fixup(QString& s) const override
    {
        // The length has no repair of its own; only the field's rule may rewrite the text.
        if (Regra)
            Regra->fixup(s);
    }

private:
    int m_antes;
};

// Gives the edit's validator, installing it on first use, so even reading MaxLength may create it.
// The widget must be a QLineEdit. A validator of another class found here is replaced, which is
// why a field's rule has to come in through RegraDoCampo.
LimiteDoCampo* Limite(QWidget* w)
{
    auto* e = static_cast<QLineEdit*>(w);
    auto* l = dynamic_cast<LimiteDoCampo*>(const_cast<QValidator*>(e->validator()));
    if (!l) {
        l = new LimiteDoCampo(e);
        e->setValidator(l);
    }
    return l;
}

// The edits' widget: such a key is claimed before the window's shortcuts and typed as the toolkit would type it.
class CampoQt : public Q<QLineEdit> {
public:
    // Accepting the shortcut question makes the toolkit send the key to this edit as an ordinary
    // press instead of firing a shortcut. Answering here also skips QLineEdit's own comparison
    // with the standard bindings.
    bool Base(QEvent* e) override
    {
        if (e->type() == QEvent::ShortcutOverride && SoDigita(this, static_cast<QKeyEvent*>(e))) {
            e->accept();
            return true;
        }
        return Q<QLineEdit>::Base(e);
    }

protected:
    // Both this and Base ask SoDigita, so a key claimed there is typed here by the same test.
    void keyPressEvent(QKeyEvent* k) override
    {
        if (!SoDigita(this, k)) {
            QLineEdit::keyPressEvent(k);
            return;
        }
        // insert() replaces the selected text and validates the result, so the length limit and
        // the field's rule hold on this path too.
        insert(k->text());
        // The cursor shows again and starts its blinking over, as the key's release would do.
        QLineEdit::keyReleaseEvent(k);
        // Marks the key as used so that it does not climb to the parent widget.
        k->accept();
    }
};

// Works on a copy of the palette and changes just the Base role, the background of text and list
// areas. On an edit the new palette also leads EstiloDoCampo to a fresh panel.
void PintarBase(QWidget* w, TColor c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QCor(c));
    w->setPalette(p);
}

// A bound list changed: only the rows between the unchanged start and end are replaced, so that the others
// keep their state (check mark, current row), as adding, inserting or deleting an item leaves the rest as it
// was. Gives the first replaced row and the end of the replaced old rows.
template <class Texto, class Tirar, class Por>
std::pair<int, int> TrocarLinhasMudadas(int antes, const std::vector<std::string>& novos, Texto texto, Tirar tirar,
                                        Por por)
{
    // With old rows A B C D and new rows A X C D, ini is 1 and fim is 2: row 1 is removed, X is
    // inserted at 1, and {1, 2} comes back. A pure insertion, A B to A X B, removes nothing and
    // gives the empty range {1, 1}.
    const int depois = int(novos.size());
    int ini = 0;
    while (ini < antes && ini < depois && SS(texto(ini)) == novos[size_t(ini)])
        ++ini;
    // The bounds subtract ini so that no row counts for both the start and the end. From A A to A
    // the start takes one row, nothing is left to match at the end, and old row 1 is removed.
    int fim = 0;
    while (fim < antes - ini && fim < depois - ini && SS(texto(antes - 1 - fim)) == novos[size_t(depois - 1 - fim)])
        ++fim;
    // Removes from the last row backwards, because each removal shifts the rows after it.
    for (int i = antes - fim - 1; i >= ini; --i)
        tirar(i);
    // Inserts forwards, so each row lands directly on its final index.
    for (int i = ini; i < depois - fim; ++i)
        por(i, QS(novos[size_t(i)]));
    // The range is half-open and in old indices: callers compare it with the current row they
    // saved before the change.
    return {ini, antes - fim};
}

// Empty text gives no lines, where split alone would give one empty line. A trailing break does
// count: "a\n" gives "a" and "".
std::vector<std::string> Separar(const QString& t)
{
    std::vector<std::string> r;
    if (t.isEmpty())
        return r;
    for (const QString& l : t.split(u'\n'))
        r.push_back(SS(l));
    return r;
}
} // namespace

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, new Q<QLabel>())
{
    auto* l = static_cast<QLabel*>(Widget());
    // Plain text always: a caption that starts with a tag is not a page.
    l->setTextFormat(Qt::PlainText);
    // QLabel centres its text vertically unless told otherwise.
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetBounds(0, 0, 65, 13);
}

namespace {
// The platform breaks a caption's line at "\r\n", "\n" and a lone "\r" alike.
QString LinhasDoRotulo(const std::string& s)
{
    // The pair goes first; replacing lone "\r" before it would turn one "\r\n" into two line
    // breaks.
    QString q = QS(s);
    q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    q.replace(u'\r', u'\n');
    return q;
}
} // namespace

// QLabel reads "&" as an accelerator only when it has a buddy. The mark is therefore kept when a
// focus control is set and stripped otherwise, so that it does not show on screen. With
// ShowAccelChar off the caption goes in with only its line breaks converted.
void TLabel::DefinirTextoVcl(const std::string& s)
{
    TControl::DefinirTextoVcl(s);
    auto* l = static_cast<QLabel*>(Widget());
    if (m_foco && m_acelerador)
        l->setText(LinhasDoRotulo(s));
    else
        l->setText(LinhasDoRotulo(m_acelerador ? TextoSemAcelerador(s) : s));
    Ajustar();
}

// Without wrapping, both sides follow the text. With it, the width is the caller's and just the
// height follows, taken from the size hint when heightForWidth has no answer. The position is
// kept.
void TLabel::Ajustar()
{
    if (!m_autoTamanho)
        return;
    auto* l = static_cast<QLabel*>(Widget());
    const QSize s = l->sizeHint();
    if (m_quebra)
        SetBounds(Left(), Top(), Width(), l->heightForWidth(Width()) > 0 ? l->heightForWidth(Width()) : s.height());
    else
        SetBounds(Left(), Top(), s.width(), s.height());
}

// Goes through Layout because the toolkit takes both directions in one value; setting the
// horizontal one alone would drop the vertical one.
void TLabel::Alignment(TAlignment a)
{
    m_alinhamento = a;
    Layout(m_layout);
}

// Joins the new vertical choice with the stored horizontal one: taCenter with tlBottom becomes
// AlignHCenter | AlignBottom.
void TLabel::Layout(TTextLayout t)
{
    m_layout = t;
    const Qt::Alignment v = t == tlCenter ? Qt::AlignVCenter : t == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    static_cast<QLabel*>(Widget())->setAlignment(AlinhamentoQt(m_alinhamento) | v);
}

void TLabel::WordWrap(bool v)
{
    m_quebra = v;
    // Wrapping must reach the widget before Ajustar measures it, since heightForWidth depends on
    // it.
    static_cast<QLabel*>(Widget())->setWordWrap(v);
    Ajustar();
}

// Turning it on resizes at once; turning it off leaves the current bounds.
void TLabel::AutoSize(bool v)
{
    m_autoTamanho = v;
    Ajustar();
}

void TLabel::Transparent(bool v)
{
    m_transparente = v;
    // Fills only a label that has had its own colour set. m_corPropria remembers that, so leaving
    // transparency brings the fill back.
    Widget()->setAutoFillBackground(m_corPropria && !m_transparente);
}

void TLabel::ShowAccelChar(bool v)
{
    m_acelerador = v;
    // Sets the caption again, because the displayed text depends on the flag just changed.
    DefinirTextoVcl(Caption());
}

void TLabel::FocusControl(TWinControl* c)
{
    m_foco = c;
    // The buddy is what lets the label answer its accelerator; the text is then set again, as
    // gaining or losing one decides whether the mark stays. Null removes it.
    static_cast<QLabel*>(Widget())->setBuddy(c ? c->Widget() : nullptr);
    DefinirTextoVcl(Caption());
}

void TLabel::AplicarCorVcl()
{
    // Until a colour is set the label shows its parent's background, as the platform's labels do.
    m_corPropria = true;
    QPalette p = Widget()->palette();
    p.setColor(QPalette::Window, QCor(Color()));
    Widget()->setPalette(p);
    Widget()->setAutoFillBackground(!m_transparente);
}

void TLabel::AplicarFonteVcl()
{
    TControl::AplicarFonteVcl();
    // A new font changes the text's measure, so an auto-sized label is fitted again.
    Ajustar();
}

// ---------------------------------------------------------------- TButton

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, new Q<QPushButton>())
{
    Ligar();
}

// For derived controls that bring their own widget, which must be a QAbstractButton because Ligar
// and the caption methods cast to it unchecked.
TButton::TButton(TComponent* AOwner, QWidget* w) : TWinControl(AOwner, w)
{
    Ligar();
}

void TButton::Ligar()
{
    m_cliqueProprio = true;
    Widget()->setFocusPolicy(Qt::StrongFocus);
    auto* b = static_cast<QAbstractButton*>(Widget());
    // The connection hangs on Contexto(), so it ends when that object does and the lambda is not
    // called after it.
    QObject::connect(b, &QAbstractButton::clicked, Contexto(), [this] { EntradaDeEvento(this, [this] { Click(); }); });
    SetBounds(0, 0, 75, 25);
}

std::string TButton::TextoVcl() const { return SS(static_cast<QAbstractButton*>(Widget())->text()); }
void TButton::DefinirTextoVcl(const std::string& s) { static_cast<QAbstractButton*>(Widget())->setText(QS(s)); }

// The flag is kept for any button, but only a QPushButton has a default state to set.
void TButton::Default(bool v)
{
    m_padrao = v;
    if (auto* b = dynamic_cast<QPushButton*>(Widget()))
        b->setDefault(v);
}

void TButton::Click()
{
    DispararEvento(this, [this] {
        // The result is placed on the form before OnClick runs, so the handler can still change
        // it, for example back to mrNone to keep a dialog open.
        if (m_resultado != mrNone)
            if (TForm* f = FormPai())
                f->ModalResult(m_resultado);
        if (OnClick)
            OnClick(this);
    });
}

bool TButton::EventoQt(QEvent* e)
{
    // Alt and the caption's accelerator: the click happens now, not after the toolkit's pressed look.
    if (e->type() == QEvent::Shortcut) {
        EntradaDeEvento(this, [this] { Click(); });
        return true;
    }
    return TWinControl::EventoQt(e);
}

// Enter clicks the focused button; other keys are reported as not used here and stay with the
// usual handling.
bool TButton::TeclaPropriaVcl(Word vk)
{
    if (vk != VK_RETURN)
        return false;
    Click();
    return true;
}

// ---------------------------------------------------------------- TEdit

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner, new CampoQt())
{
    auto* e = static_cast<QLineEdit*>(Widget());
    e->setStyle(EstiloDoCampo::Unico());
    // textEdited is raised by user edits and not by setText, so MudouVcl does not run for text the
    // program sets; DefinirTextoVcl fires OnChange for that.
    QObject::connect(e, &QLineEdit::textEdited, Contexto(), [this] { EntradaDeEvento(this, [this] { MudouVcl(); }); });
    Color(clWindow);
    SetBounds(0, 0, 121, 21);
}

std::string TEdit::TextoVcl() const { return SS(static_cast<QLineEdit*>(Widget())->text()); }

void TEdit::DefinirTextoVcl(const std::string& s)
{
    auto* e = static_cast<QLineEdit*>(Widget());
    const QString q = QS(s);
    // Setting the same text again raises no OnChange and leaves the cursor and selection where
    // they are.
    if (q == e->text())
        return;
    // Must come before setText, which runs the validator. With MaxLength 5 and a value of 8
    // characters, the previous length becomes 8, and 8 is not greater than 8, so the value is
    // taken whole.
    Limite(e)->Programa(q);
    e->setText(q);
    if (OnChange)
        DispararEvento(this, [this] { if (OnChange) OnChange(this); });
}

// Runs after a user edit and fixes the letter case first, so OnChange already reads the converted
// text.
void TEdit::MudouVcl()
{
    if (m_caixa != ecNormal) {
        auto* e = static_cast<QLineEdit*>(Widget());
        const QString caixa = m_caixa == ecUpperCase ? e->text().toUpper() : e->text().toLower();
        // Digits and letters already in their case (a scanner's code) leave the text as it is.
        if (caixa != e->text()) {
            // setText moves the cursor to the end; without restoring it, typing in the middle of a
            // text would jump there after each letter.
            const int pos = e->cursorPosition();
            // Holds back the signals of this inner change, which belongs to the same user edit.
            const QSignalBlocker b(e);
            e->setText(caixa);
            e->setCursorPosition(pos);
        }
    }
    if (OnChange)
        OnChange(this);
}

// Zero stands for no limit, and a negative value is stored as zero. Setting a limit does not
// shorten a text already longer than it.
int TEdit::MaxLength() const { return Limite(Widget())->Maximo; }
void TEdit::MaxLength(int n) { Limite(Widget())->Maximo = n > 0 ? n : 0; }

void vcl_interno::RegraDoCampo(QLineEdit* pCampo, QValidator* pRegra)
{
    // The edit takes ownership, so the rule must not be null and the caller must not delete it. It
    // hangs under the length validator instead of going to setValidator, which would push that one
    // out.
    pRegra->setParent(pCampo);
    Limite(pCampo)->Regra = pRegra;
}
bool TEdit::ReadOnly() const { return static_cast<QLineEdit*>(Widget())->isReadOnly(); }
void TEdit::ReadOnly(bool v) { static_cast<QLineEdit*>(Widget())->setReadOnly(v); }

void TEdit::PasswordChar(Char c)
{
    m_senha = c;
    auto* e = static_cast<QLineEdit*>(Widget());
    // The cast keeps a character code above 127 positive; as a negative number it would fail the
    // styleHint test and lose its mask. The property must be set before the event below, which
    // makes the edit ask for it.
    e->setProperty("caractereDaSenha", int(static_cast<unsigned char>(c)));
    // The edit reads its mask from the style when the style changes.
    QEvent mudou(QEvent::StyleChange);
    QCoreApplication::sendEvent(e, &mudou);
    // A zero character turns the mask off.
    e->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}

void TEdit::CharCase(TEditCharCase c)
{
    m_caixa = c;
    // Converts the text already present; what is typed later is converted in MudouVcl. Going back
    // to ecNormal leaves the text as it stands.
    if (c != ecNormal) {
        const QString t = QS(Text());
        Text(SS(c == ecUpperCase ? t.toUpper() : t.toLower()));
    }
}

void TEdit::Alignment(TAlignment a)
{
    m_alinhamento = a;
    static_cast<QLineEdit*>(Widget())->setAlignment(AlinhamentoQt(a) | Qt::AlignVCenter);
}

void TEdit::BorderStyle(bool comBorda) { static_cast<QLineEdit*>(Widget())->setFrame(comBorda); }
std::string TEdit::TextHint() const { return SS(static_cast<QLineEdit*>(Widget())->placeholderText()); }
void TEdit::TextHint(const std::string& s) { static_cast<QLineEdit*>(Widget())->setPlaceholderText(QS(s)); }

int TEdit::SelStart() const
{
    auto* e = static_cast<QLineEdit*>(Widget());
    // With a selection the cursor may be at either end: characters 2 to 5 selected leftwards leave
    // it at 2, rightwards at 5. Both must give 2.
    return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}

// Moving the cursor drops any selection, so the start has to be set before SelLength.
void TEdit::SelStart(int i) { static_cast<QLineEdit*>(Widget())->setCursorPosition(i); }
int TEdit::SelLength() const { return int(static_cast<QLineEdit*>(Widget())->selectedText().size()); }

void TEdit::SelLength(int n)
{
    auto* e = static_cast<QLineEdit*>(Widget());
    // Keeps the current start and replaces just the length.
    e->setSelection(SelStart(), n);
}

std::string TEdit::SelText() const { return SS(static_cast<QLineEdit*>(Widget())->selectedText()); }
void TEdit::SelectAll() { static_cast<QLineEdit*>(Widget())->selectAll(); }
void TEdit::ClearSelection() { static_cast<QLineEdit*>(Widget())->deselect(); }
void TEdit::AplicarCorVcl() { PintarBase(Widget(), Color()); }

// ---------------------------------------------------------------- TMemo

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner, new Q<QPlainTextEdit>())
{
    auto* m = static_cast<QPlainTextEdit*>(Widget());
    // The lines are taken from the widget when read, so they include what the user typed.
    m_linhas.AoLer = [m](std::vector<std::string>& v) { v = Separar(m->toPlainText()); };
    m_linhas.AoMudar = [this] {
        QString t;
        const auto v = m_linhas.Linhas();
        // Puts breaks only between lines, so {"a", "b"} becomes "a\nb" with no extra empty line.
        for (size_t i = 0; i < v.size(); ++i)
            t += (i ? QStringLiteral("\n") : QString()) + QS(v[i]);
        DefinirTextoVcl(SS(t));
    };
    QObject::connect(m, &QPlainTextEdit::textChanged, Contexto(), [this] {
        // QPlainTextEdit raises textChanged for typing and for setPlainText alike; m_gravando
        // tells the two apart, so a program change fires OnChange once, from DefinirTextoVcl.
        if (!m_gravando && OnChange)
            EntradaDeEvento(this, [this] { if (OnChange) OnChange(this); });
    });
    Color(clWindow);
    SetBounds(0, 0, 185, 89);
}

std::string TMemo::TextoVcl() const
{
    QString t = static_cast<QPlainTextEdit*>(Widget())->toPlainText();
    // The widget breaks lines with "\n" and callers get "\r\n"; DefinirTextoVcl does the reverse.
    t.replace(u'\n', QStringLiteral("\r\n"));
    return SS(t);
}

void TMemo::DefinirTextoVcl(const std::string& s)
{
    QString t = QS(s);
    // Breaks are made uniform before the comparison below; otherwise a text with "\r\n" would
    // always look different from the widget's and fire OnChange at each assignment.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    auto* m = static_cast<QPlainTextEdit*>(Widget());
    if (t == m->toPlainText())
        return;
    m_gravando = true;
    m->setPlainText(t);
    m_gravando = false;
    if (OnChange)
        DispararEvento(this, [this] { if (OnChange) OnChange(this); });
}

bool TMemo::ReadOnly() const { return static_cast<QPlainTextEdit*>(Widget())->isReadOnly(); }
void TMemo::ReadOnly(bool v) { static_cast<QPlainTextEdit*>(Widget())->setReadOnly(v); }

void TMemo::WordWrap(bool v)
{
    m_quebra = v;
    static_cast<QPlainTextEdit*>(Widget())->setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::ScrollBars(TScrollStyle s)
{
    m_barras = s;
    auto* m = static_cast<QPlainTextEdit*>(Widget());
    // A bar is either permanently shown or permanently hidden, instead of appearing when the text
    // needs it.
    m->setHorizontalScrollBarPolicy(s == ssHorizontal || s == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m->setVerticalScrollBarPolicy(s == ssVertical || s == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::SelectAll() { static_cast<QPlainTextEdit*>(Widget())->selectAll(); }

void TMemo::RolarLinhas(int pLinhas)
{
    QScrollBar* barra = static_cast<QPlainTextEdit*>(Widget())->verticalScrollBar();
    // Negative values scroll up. The scroll bar clamps the result to its range, so asking for too
    // many lines stops at the end.
    barra->setValue(barra->value() + pLinhas);
}
void TMemo::AplicarCorVcl() { PintarBase(Widget(), Color()); }

// ---------------------------------------------------------------- TComboBox

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner, new Q<QComboBox>())
{
    auto* c = static_cast<QComboBox*>(Widget());
    c->setEditable(true);
    // Otherwise Enter would add the typed text to the widget's list, which would then no longer
    // match m_itens.
    c->setInsertPolicy(QComboBox::NoInsert);
    m_itens.AoMudar = [this, c] {
        const QSignalBlocker b(c);
        // Changing rows or the current index can rewrite the edit's text, so what the user typed
        // is saved here and put back at the end.
        const QString texto = c->isEditable() ? c->currentText() : QString();
        const int atual = c->currentIndex();
        const auto [ini, fim] = TrocarLinhasMudadas(
            c->count(), m_itens.Linhas(), [c](int i) { return c->itemText(i); }, [c](int i) { c->removeItem(i); },
            [c](int i, const QString& t) { c->insertItem(i, t); });
        // A combo box may select a row by itself when rows enter an empty list, so "none" is
        // restored. A current row that was itself replaced also becomes none; one outside the
        // range is carried along by the widget.
        if (atual < 0 || (atual >= ini && atual < fim))
            c->setCurrentIndex(-1);
        if (c->isEditable())
            c->setEditText(texto);
    };
    QObject::connect(c, &QComboBox::activated, Contexto(), [this] {
        EntradaDeEvento(this, [this] {
            if (OnClick)
                OnClick(this);
            // OnSelect takes the place of OnChange for a choice from the list; OnChange is called
            // only when no OnSelect is set.
            if (OnSelect)
                OnSelect(this);
            else if (OnChange)
                OnChange(this);
        });
    });
    Ligar();
    Color(clWindow);
    SetBounds(0, 0, 145, 21);
}

void TComboBox::Ligar()
{
    auto* c = static_cast<QComboBox*>(Widget());
    // A csDropDownList box has no line edit, so there is no typing to listen to.
    if (QLineEdit* e = c->lineEdit())
        QObject::connect(e, &QLineEdit::textEdited, Contexto(), [this] {
            EntradaDeEvento(this, [this] { if (OnChange) OnChange(this); });
        });
}

void TComboBox::Style(TComboBoxStyle s)
{
    m_estilo = s;
    auto* c = static_cast<QComboBox*>(Widget());
    const QSignalBlocker b(c);
    c->setEditable(s != csDropDownList);
    if (c->isEditable())
        c->setInsertPolicy(QComboBox::NoInsert);
    Ligar();
}

std::string TComboBox::TextoVcl() const { return SS(static_cast<QComboBox*>(Widget())->currentText()); }

void TComboBox::DefinirTextoVcl(const std::string& s)
{
    auto* c = static_cast<QComboBox*>(Widget());
    const QSignalBlocker b(c);
    if (c->isEditable()) {
        const int i = c->findText(QS(s), Qt::MatchFixedString);
        // The search ignores case, but an editable box moves to the row only on an exact match:
        // with "ABC" in the list, setting "abc" leaves the index alone and shows "abc". A fixed
        // list has no free text, so there "abc" selects "ABC", and an unknown text selects
        // nothing.
        if (i >= 0 && c->itemText(i) == QS(s))
            c->setCurrentIndex(i);
        c->setEditText(QS(s));
    } else {
        c->setCurrentIndex(c->findText(QS(s), Qt::MatchFixedString));
    }
}

int TComboBox::ItemIndex() const
{
    auto* c = static_cast<QComboBox*>(Widget());
    // Typing does not move the widget's index, so a text that differs from the current row counts
    // as no selection.
    if (c->isEditable() && c->currentIndex() >= 0 && c->currentText() != c->itemText(c->currentIndex()))
        return -1;
    return c->currentIndex();
}

void TComboBox::ItemIndex(int i)
{
    auto* c = static_cast<QComboBox*>(Widget());
    const QSignalBlocker b(c);
    // An index outside the list means no selection, and an editable box then also loses its text.
    // Signals are blocked, so no handler runs.
    c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
    if (c->isEditable() && c->currentIndex() < 0)
        c->setEditText(QString());
}

int TComboBox::DropDownCount() const { return static_cast<QComboBox*>(Widget())->maxVisibleItems(); }
void TComboBox::DropDownCount(int n) { static_cast<QComboBox*>(Widget())->setMaxVisibleItems(n); }

int TComboBox::MaxLength() const
{
    auto* c = static_cast<QComboBox*>(Widget());
    // 32767 is the line edit's own default and stands for no limit, reported as 0; MaxLength(0)
    // writes it back.
    return c->lineEdit() && c->lineEdit()->maxLength() < 32767 ? c->lineEdit()->maxLength() : 0;
}

void TComboBox::MaxLength(int n)
{
    if (auto* e = static_cast<QComboBox*>(Widget())->lineEdit())
        e->setMaxLength(n > 0 ? n : 32767);
}

bool TComboBox::DroppedDown() const
{
    auto* c = static_cast<QComboBox*>(Widget());
    return c->view() && c->view()->isVisible();
}

void TComboBox::DroppedDown(bool v)
{
    auto* c = static_cast<QComboBox*>(Widget());
    if (v)
        c->showPopup();
    else
        c->hidePopup();
}

namespace {
// Eats the characters typed into a list, Enter (and Esc, Tab) excepted.
class FiltroDigitacao : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // Arrows and function keys carry no text and Enter's is not printable, so they pass, as do
        // Ctrl and Alt combinations. The space bar is printable and is swallowed.
        if (t.isEmpty() || !t.at(0).isPrint() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        k->accept();
        return true;
    }
};
} // namespace

void TComboBox::IgnorarDigitacao(bool v)
{
    auto* c = static_cast<QComboBox*>(Widget());
    // Repeating the current state does nothing, so the filter is not installed or deleted twice.
    if (v == (m_filtroDigitacao != nullptr))
        return;
    if (v) {
        m_filtroDigitacao = new FiltroDigitacao(c);
        c->installEventFilter(m_filtroDigitacao);
        // While the list is open its view receives the keys, so the filter has to sit on both.
        c->view()->installEventFilter(m_filtroDigitacao);
    } else {
        c->removeEventFilter(m_filtroDigitacao);
        c->view()->removeEventFilter(m_filtroDigitacao);
        delete m_filtroDigitacao;
        m_filtroDigitacao = nullptr;
    }
}

void TComboBox::SelectAll()
{
    if (auto* e = static_cast<QComboBox*>(Widget())->lineEdit())
        e->selectAll();
}

void TComboBox::Clear()
{
    m_itens.Clear();
    // Clearing the items keeps the typed text, because the AoMudar handler restores it; the text
    // must be emptied separately, and afterwards.
    Text("");
}

void TComboBox::AplicarCorVcl() { PintarBase(Widget(), Color()); }

// ---------------------------------------------------------------- TCheckBox, TRadioButton

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner, new Q<QCheckBox>())
{
    m_cliqueProprio = true;
    Widget()->setFocusPolicy(Qt::StrongFocus);
    // clicked comes from the user and not from setCheckState, so State calls Click itself when the
    // program changes the box.
    QObject::connect(static_cast<QCheckBox*>(Widget()), &QCheckBox::clicked, Contexto(),
                     [this] { EntradaDeEvento(this, [this] { Click(); }); });
    SetBounds(0, 0, 97, 17);
}

TCheckBoxState TCheckBox::State() const
{
    const auto s = static_cast<QCheckBox*>(Widget())->checkState();
    return s == Qt::Checked ? cbChecked : s == Qt::PartiallyChecked ? cbGrayed : cbUnchecked;
}

void TCheckBox::State(TCheckBoxState s)
{
    if (s == State())
        return;
    auto* c = static_cast<QCheckBox*>(Widget());
    {
        // The blocker ends with this inner block, so Click and its handlers run with signals on
        // again.
        const QSignalBlocker b(c);
        c->setCheckState(s == cbChecked ? Qt::Checked : s == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    Click();
}

bool TCheckBox::EventoQt(QEvent* e)
{
    if (e->type() == QEvent::Shortcut) {
        // Moves the focus to the box and then flips it. Returning true keeps the toolkit from
        // flipping it a second time.
        EntradaDeEvento(this, [this] {
            Widget()->setFocus(Qt::ShortcutFocusReason);
            Checked(!Checked());
        });
        return true;
    }
    return TWinControl::EventoQt(e);
}

bool TCheckBox::AllowGrayed() const { return static_cast<QCheckBox*>(Widget())->isTristate(); }
void TCheckBox::AllowGrayed(bool v) { static_cast<QCheckBox*>(Widget())->setTristate(v); }
std::string TCheckBox::TextoVcl() const { return SS(static_cast<QCheckBox*>(Widget())->text()); }
void TCheckBox::DefinirTextoVcl(const std::string& s) { static_cast<QCheckBox*>(Widget())->setText(QS(s)); }

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner, new Q<BotaoDeRadio>())
{
    m_cliqueProprio = true;
    Widget()->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(static_cast<QRadioButton*>(Widget()), &QRadioButton::clicked, Contexto(),
                     [this] { EntradaDeEvento(this, [this] { Click(); }); });
    SetBounds(0, 0, 113, 17);
}

bool TRadioButton::Checked() const { return static_cast<QRadioButton*>(Widget())->isChecked(); }

void TRadioButton::Checked(bool v)
{
    auto* r = static_cast<QRadioButton*>(Widget());
    if (v == r->isChecked())
        return;
    {
        const QSignalBlocker b(r);
        r->setChecked(v);
    }
    // Only becoming checked counts as a click; being unchecked, as when another option takes over,
    // stays silent.
    if (v)
        Click();
}

bool TRadioButton::EventoQt(QEvent* e)
{
    if (e->type() == QEvent::Shortcut) {
        EntradaDeEvento(this, [this] {
            Widget()->setFocus(Qt::ShortcutFocusReason);
            // An accelerator can only select the option; pressed on one already selected, it just
            // moves the focus.
            Checked(true);
        });
        return true;
    }
    return TWinControl::EventoQt(e);
}

std::string TRadioButton::TextoVcl() const { return SS(static_cast<QRadioButton*>(Widget())->text()); }
void TRadioButton::DefinirTextoVcl(const std::string& s) { static_cast<QRadioButton*>(Widget())->setText(QS(s)); }

// ---------------------------------------------------------------- TGroupBox

TGroupBox::TGroupBox(TComponent* AOwner) : TGroupBox(AOwner, new Q<QGroupBox>()) {}

// The widget must be a QGroupBox or derive from it, as the caption methods cast to it unchecked.
TGroupBox::TGroupBox(TComponent* AOwner, QWidget* w) : TWinControl(AOwner, w)
{
    SetBounds(0, 0, 185, 105);
}

std::string TGroupBox::TextoVcl() const { return SS(static_cast<QGroupBox*>(Widget())->title()); }
void TGroupBox::DefinirTextoVcl(const std::string& s) { static_cast<QGroupBox*>(Widget())->setTitle(QS(s)); }

TRect TGroupBox::AreaDeAlinhamentoVcl() const
{
    const QRect r = Widget()->contentsRect();
    // The right and bottom edges are exclusive, while QRect::right() is one less: left 1 and width
    // 183 give 184 here, not 183.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void TGroupBox::AplicarCorVcl() { PreencherFundo(); }

// ---------------------------------------------------------------- TListBox, TCheckListBox

TListBox::TListBox(TComponent* AOwner) : TWinControl(AOwner, new Q<QListWidget>())
{
    auto* l = static_cast<QListWidget*>(Widget());
    m_cliqueProprio = true;
    m_itens.AoMudar = [this] { ItensMudaram(); };
    QObject::connect(l, &QListWidget::itemClicked, Contexto(), [this] { EntradaDeEvento(this, [this] { Click(); }); });
    QObject::connect(l, &QListWidget::itemDoubleClicked, Contexto(), [this] {
        EntradaDeEvento(this, [this] { if (OnDblClick) OnDblClick(this); });
    });
    Color(clWindow);
    SetBounds(0, 0, 121, 97);
}

void TListBox::ItensMudaram()
{
    auto* l = static_cast<QListWidget*>(Widget());
    const QSignalBlocker b(l);
    const int atual = l->currentRow();
    // takeItem hands the row over to the caller, hence the delete. Rows outside the changed range
    // keep their item and with it their state.
    const auto [ini, fim] = TrocarLinhasMudadas(
        l->count(), m_itens.Linhas(), [l](int i) { return l->item(i)->text(); },
        [l](int i) { delete l->takeItem(i); }, [l](int i, const QString& t) { l->insertItem(i, t); });
    // A current row that was replaced leaves nothing selected, instead of a neighbour the user did
    // not choose.
    if (atual >= ini && atual < fim)
        l->setCurrentRow(-1);
}

int TListBox::ItemIndex() const { return static_cast<QListWidget*>(Widget())->currentRow(); }

void TListBox::ItemIndex(int i)
{
    auto* l = static_cast<QListWidget*>(Widget());
    const QSignalBlocker b(l);
    // An index outside the list clears the current row; blocked signals keep this silent.
    l->setCurrentRow(i >= 0 && i < l->count() ? i : -1);
}

void TListBox::AplicarCorVcl() { PintarBase(Widget(), Color()); }

TCheckListBox::TCheckListBox(TComponent* AOwner) : TListBox(AOwner)
{
    // itemChanged is raised for a tick by user or program, so the methods that change rows or
    // marks from code block signals to keep OnClickCheck for the user.
    QObject::connect(static_cast<QListWidget*>(Widget()), &QListWidget::itemChanged, Contexto(), [this] {
        EntradaDeEvento(this, [this] { if (OnClickCheck) OnClickCheck(this); });
    });
}

void TCheckListBox::ItensMudaram()
{
    // The rows must be in place before they get their boxes. The blocker inside this call has
    // ended when it returns, so another is needed below.
    TListBox::ItensMudaram();
    auto* l = static_cast<QListWidget*>(Widget());
    const QSignalBlocker b(l);
    // New rows come unchecked.
    for (int i = 0; i < l->count(); ++i) {
        QListWidgetItem* it = l->item(i);
        // A row that was kept already has a check state, and skipping it preserves the user's
        // tick. A new item has none, and shows no box until one is set.
        if (it->data(Qt::CheckStateRole).isValid())
            continue;
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
}

bool TCheckListBox::Checked(int i) const
{
    auto* it = static_cast<QListWidget*>(Widget())->item(i);
    // An index outside the list has no item and reads as unchecked.
    return it && it->checkState() == Qt::Checked;
}

void TCheckListBox::Checked(int i, bool v)
{
    auto* l = static_cast<QListWidget*>(Widget());
    // An index outside the list is ignored; a valid one changes without firing OnClickCheck.
    if (auto* it = l->item(i)) {
        const QSignalBlocker b(l);
        it->setCheckState(v ? Qt::Checked : Qt::Unchecked);
    }
}
