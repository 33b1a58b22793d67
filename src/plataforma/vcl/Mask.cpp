/*
 * Turns platform masks into QLineEdit input masks and reads text, money and dates back out of the
 * line edit. EditMask builds the Qt mask and, in step with it, m_literal with one entry per shown
 * position; reading the text and placing the caret depend on the two staying aligned. The money
 * edit stores no number: its value is parsed from the text at each call and formatted again when
 * focus changes. The date edit is a masked edit with a fixed mask, whose text is checked only when
 * the date is asked for.
 */
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/Ponte.h"
#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdio>

using namespace vcl_interno;

// ---------------------------------------------------------------- TMaskEdit

TMaskEdit::TMaskEdit(TComponent* AOwner) : TEdit(AOwner) {}

void TMaskEdit::DefinirTextoVcl(const std::string& s)
{
    TEdit::DefinirTextoVcl(s);
    // Setting the text leaves the caret after it, past the blanks of an empty mask.
    CursorNoInicioSeVazio();
}

void TMaskEdit::CursorNoInicioSeVazio()
{
    // Stops at the first editable position holding something other than the blank character or a
    // space, and then leaves the caret alone. Literals do not count as typing.
    if (!IsMasked())
        return;
    auto* le = static_cast<QLineEdit*>(Widget());
    const QString mostrado = le->displayText();
    for (qsizetype i = 0; i < mostrado.size(); ++i) {
        const bool literal = size_t(i) < m_literal.size() && m_literal[size_t(i)];
        if (!literal && mostrado[i] != QChar(m_branco) && mostrado[i] != u' ')
            return;
    }
    le->setCursorPosition(0);
}

void TMaskEdit::EditMask(const std::string& m)
{
    m_mascara = m;
    m_literal.clear();
    auto* e = static_cast<QLineEdit*>(Widget());
    if (m.empty()) {
        e->setInputMask(QString());
        return;
    }
    const QString q = QS(m);
    // The fields split at ";" not escaped by "\".
    QStringList campos;
    QString atual;
    for (qsizetype i = 0; i < q.size(); ++i) {
        if (q[i] == u'\\' && i + 1 < q.size()) {
            // The backslash stays in the field so that the second pass still sees the escape.
            atual += q[i];
            atual += q[++i];
        } else if (q[i] == u';') {
            campos << atual;
            atual.clear();
        } else {
            atual += q[i];
        }
    }
    campos << atual;
    // Only a second field of exactly "0" drops the literals; a mask without that field keeps them.
    m_salvaLiterais = campos.size() < 2 || campos[1] != QLatin1String("0");
    m_branco = campos.size() >= 3 && !campos[2].isEmpty() ? campos[2][0].unicode() : u'_';
    static const QString especiais = QStringLiteral("AaNnXx90Dd#HhBb><!\\;[]{}");
    QString qt;
    const QString& mas = campos[0];
    for (qsizetype i = 0; i < mas.size(); ++i) {
        const QChar c = mas[i];
        // Two mask characters make one shown position, hence a single entry in m_literal.
        if (c == u'\\' && i + 1 < mas.size()) {
            qt += u'\\';
            qt += mas[++i];
            m_literal.push_back(true);
            continue;
        }
        // Tested before the switch, which would otherwise take "<" and ">" as two separate case
        // changes. Qt's "!" ends case conversion.
        if (c == u'<' && i + 1 < mas.size() && mas[i + 1] == u'>') {
            qt += u'!';
            ++i;
            continue;
        }
        switch (c.unicode()) {
        // This and the two case marks below take up no position, so they leave by continue without
        // an entry in m_literal.
        case u'!': continue;
        case u'>': qt += u'>'; continue;
        case u'<': qt += u'<'; continue;
        // The two digit codes swap meaning: in Qt 9 is a required digit and 0 an optional one. The
        // date mask "!99/99/9999;1;_" thus becomes "00/00/0000;_", with ten entries in m_literal,
        // true at positions 2 and 5.
        case u'0': qt += u'9'; break;
        case u'9': qt += u'0'; break;
        case u'#': qt += u'#'; break;
        case u'L': qt += u'A'; break;
        case u'l': qt += u'a'; break;
        case u'A': qt += u'N'; break;
        case u'a': qt += u'n'; break;
        case u'C': qt += u'X'; break;
        case u'c': qt += u'x'; break;
        default:
            // A literal that Qt would read as a mask code, such as "N" or "D", needs the backslash
            // or it would become an input position.
            if (especiais.contains(c))
                qt += u'\\';
            qt += c;
            m_literal.push_back(true);
            continue;
        }
        m_literal.push_back(false);
    }
    qt += u';';
    qt += QChar(m_branco);
    e->setInputMask(qt);
}

std::string TMaskEdit::EditText() const { return SS(static_cast<QLineEdit*>(Widget())->displayText()); }

// Walks the shown text position by position. With the date mask and only "12" typed, "12/__/____"
// reads as "12/  /    ", so the length stays that of the mask.
std::string TMaskEdit::TextoVcl() const
{
    if (m_mascara.empty())
        return TEdit::TextoVcl();
    const QString mostrado = static_cast<QLineEdit*>(Widget())->displayText();
    const QString digitado = static_cast<QLineEdit*>(Widget())->text();
    QString r;
    for (qsizetype i = 0; i < mostrado.size() && size_t(i) < m_literal.size(); ++i) {
        if (m_literal[size_t(i)]) {
            if (m_salvaLiterais)
                r += mostrado[i];
            continue;
        }
        // A blank position: the blank character unless the user typed that very character there.
        const bool vazio = mostrado[i] == QChar(m_branco) && (i >= digitado.size() || digitado[i] != QChar(m_branco));
        r += vazio ? QChar(u' ') : mostrado[i];
    }
    return SS(r);
}

bool TMaskEdit::EventoQt(QEvent* e)
{
    // The base goes first, so the caret set here is the one that remains after its focus handling.
    const bool r = TEdit::EventoQt(e);
    if (e->type() == QEvent::FocusIn)
        CursorNoInicioSeVazio();
    return r;
}

// ---------------------------------------------------------------- TCurrencyEdit

TCurrencyEdit::TCurrencyEdit(TComponent* AOwner) : TEdit(AOwner)
{
    Alignment(taRightJustify);
    // Each part of the pattern is optional, so unfinished input such as "-" or "12," can be typed.
    RegraDoCampo(static_cast<QLineEdit*>(Widget()),
                 new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.]*(,[0-9]*)?"))));
    Value(Currency());
}

Currency TCurrencyEdit::Value() const
{
    try {
        // Text that raises EConvertError counts as zero, so callers need not handle half-typed
        // input.
        return Currency::Ler(Text());
    } catch (const EConvertError&) {
        return Currency();
    }
}

void TCurrencyEdit::Value(Currency v) { Text(v.Formatar(m_casas, !Widget()->hasFocus())); }

void TCurrencyEdit::DecimalPlaces(int n)
{
    m_casas = std::clamp(n, 0, 4);
    // The value is read back from the text, so decimals cut here are gone: 1,25 with one decimal
    // becomes 1,3, and returning to two gives 1,30.
    Value(Value());
}

// Truncates toward zero: 1,99 gives 1 and -1,99 gives -1.
int TCurrencyEdit::AsInteger() const { return int(Value().Bruto() / Currency::Escala); }

bool TCurrencyEdit::EventoQt(QEvent* e)
{
    const bool r = TEdit::EventoQt(e);
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        // Plain while typing, with thousands when left.
        auto* le = static_cast<QLineEdit*>(Widget());
        // Changing only the format must not send the line edit's own change signals.
        const QSignalBlocker b(le);
        // For 1234,5 with two decimals, arrival shows "1234,50" and leaving shows "1.234,50".
        le->setText(QS(Value().Formatar(m_casas, e->type() == QEvent::FocusOut)));
        // What is typed on arrival replaces the value, as in any money field.
        if (e->type() == QEvent::FocusIn)
            le->selectAll();
    }
    return r;
}

// ---------------------------------------------------------------- TDateEdit

TDateEdit::TDateEdit(TComponent* AOwner) : TMaskEdit(AOwner)
{
    EditMask("!99/99/9999;1;_");
    Width(90);
}

TDateTime TDateEdit::Date() const
{
    const std::string t = Text();
    // The mask saves its slashes, so a blank edit still holds them and is not an empty string.
    if (t.find_first_not_of(" /") == std::string::npos)
        return 0;
    int d = 0, m = 0, a = 0;
    char x = 0, y = 0;
    // %2d skips leading spaces, so " 1/02/2024" would scan as five items; the search for a space
    // rejects it. IsValidDate refuses days such as 31/02/2024.
    if (t.size() == 10 && std::sscanf(t.c_str(), "%2d%c%2d%c%4d", &d, &x, &m, &y, &a) == 5 && x == '/' && y == '/' &&
        t.find(' ') == std::string::npos && IsValidDate(a, m, d))
        return EncodeDate(a, m, d);
    throw EConvertError("'" + t + "' não é uma data válida");
}

void TDateEdit::Date(TDateTime d)
{
    // Mirrors the reading side, where a blank edit gives 0.
    if (d == 0) {
        Text("");
        return;
    }
    const TDataPartes p = DecodeDate(d);
    char b[16];
    std::snprintf(b, sizeof b, "%02d/%02d/%04d", p.dia, p.mes, p.ano);
    Text(b);
}
