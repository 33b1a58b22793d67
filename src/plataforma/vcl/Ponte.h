// Ponte.h - layer inside: the widget classes that hand their events to their control first.
#pragma once
#include "plataforma/vcl/Controls.h"
#include "plataforma/vcl/Graphics.h"
#include <QAbstractButton>
#include <QRadioButton>
#include <QCursor>
#include <QEvent>
#include <QWidget>
#include <functional>
#include <utility>

class QLineEdit;
class QValidator;

namespace vcl_interno {

class Ponte {
public:
    virtual ~Ponte() = default;
    virtual bool Base(QEvent* e) = 0;
    TControl* controle = nullptr;
};

template <class B>
class Q : public B, public Ponte {
public:
    template <class... A>
    explicit Q(A&&... a) : B(std::forward<A>(a)...) {}
    bool event(QEvent* e) override { return controle ? controle->EventoQt(e) : B::event(e); }
    bool Base(QEvent* e) override { return B::event(e); }
};

// A radio button that takes a click anywhere on its face, as the platform's do: the toolkit's own answers only
// on the mark and the text, so a click beside a short caption was lost.
class BotaoDeRadio : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& p) const override { return rect().contains(p); }
};

// A handler called from a widget's signal or event: exceptions never travel back into the toolkit.
void EntradaDeEvento(TObject* Sender, const std::function<void()>& acao, bool doToolkit = true);

QString QS(const std::string& s);
std::string SS(const QString& s);
QColor QCor(TColor c);
QCursor QCursorDe(TCursor c);
// The rule text typed into an edit must keep (owned by the edit); the edit's MaxLength is checked before it.
void RegraDoCampo(QLineEdit* pCampo, QValidator* pRegra);
// The button shows the picture as its icon, at the picture's size, whenever the picture changes; with
// glifos, the picture holds that many looks side by side and the icon is the first.
void IconeSegueFigura(TPicture& figura, QAbstractButton* b, const int* glifos = nullptr);

// Virtual key of a toolkit key event (its text names the key of a typed character) and back.
Word VkDeQt(int tecla, Qt::KeyboardModifiers m, const QString& texto = QString());
// The key that types the character on a Brazilian keyboard; VK_PACKET for one that no key types.
Word VkDoCaractere(char16_t c);
int QtDeVk(Word vk);
TShiftState ShiftDe(Qt::KeyboardModifiers m, Qt::MouseButtons b = Qt::NoButton);

} // namespace vcl_interno
