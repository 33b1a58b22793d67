// AppEvnts.cpp
#include "plataforma/vcl/AppEvnts.h"
#include "plataforma/vcl/Ponte.h"
#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {

// The control a key made from the wheel goes to: the focused one, else the nearest one under the wheel that
// takes focus (a list's viewport hands keys to nobody).
QWidget* AlvoDaTecla(QObject* receptor)
{
    if (QWidget* f = QApplication::focusWidget())
        return f;
    QWidget* w = qobject_cast<QWidget*>(receptor);
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p->focusPolicy() != Qt::NoFocus)
            return p;
    return w;
}

class FiltroDeMensagens : public QObject {
public:
    explicit FiltroDeMensagens(TApplicationEvents& dono, const TMessageEvent& aoReceber)
        : m_dono(dono), m_aoReceber(aoReceber)
    {
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel || !m_aoReceber)
            return false;
        auto* roda = static_cast<QWheelEvent*>(e);
        const QPoint delta = roda->angleDelta();
        // Begin and end marks of a touch-pad scroll carry no step: nothing to turn into a key.
        if (delta.isNull() && roda->phase() != Qt::NoScrollPhase)
            return true;
        TMsg msg;
        const bool horizontal = delta.y() == 0 && delta.x() != 0;
        msg.message = horizontal ? WM_MOUSEHWHEEL : WM_MOUSEWHEEL;
        const int passo = horizontal ? delta.x() : delta.y();
        msg.wParam = std::uintptr_t(std::uint16_t(std::int16_t(passo))) << 16;
        const QPoint pos = roda->globalPosition().toPoint();
        msg.lParam = std::intptr_t((std::uint32_t(std::uint16_t(pos.y())) << 16) | std::uint16_t(pos.x()));
        bool tratado = false;
        vcl_interno::EntradaDeEvento(&m_dono, [&] { m_aoReceber(msg, tratado); });
        if (tratado)
            return true;
        if (msg.message == WM_KEYDOWN) {
            QWidget* alvo = AlvoDaTecla(o);
            if (!alvo)
                return true;
            const int tecla = vcl_interno::QtDeVk(Word(msg.wParam));
            QKeyEvent press(QEvent::KeyPress, tecla, Qt::NoModifier);
            QCoreApplication::sendEvent(alvo, &press);
            QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier);
            QCoreApplication::sendEvent(alvo, &solta);
            return true;
        }
        return false;
    }

private:
    TApplicationEvents& m_dono;
    const TMessageEvent& m_aoReceber;
};

// The components alive, newest last: the newest one answers the application's exceptions, whatever order
// they go in.
std::vector<TApplicationEvents*> g_vivos;
// The application's handler before the first of them.
TExceptionEvent g_anterior;

} // namespace

TApplicationEvents::TApplicationEvents(TComponent* AOwner) : TComponent(AOwner)
{
    if (g_vivos.empty()) {
        g_anterior = Application->OnException;
        Application->OnException = [](TObject* Sender, const std::exception& E) {
            TApplicationEvents* atual = g_vivos.back();
            if (atual->OnException)
                atual->OnException(Sender, E);
            else
                Application->ShowException(E);
        };
    }
    g_vivos.push_back(this);
    if (qApp) {
        m_filtro = new FiltroDeMensagens(*this, OnMessage);
        qApp->installEventFilter(m_filtro);
    }
}

TApplicationEvents::~TApplicationEvents()
{
    g_vivos.erase(std::find(g_vivos.begin(), g_vivos.end(), this));
    if (g_vivos.empty())
        Application->OnException = g_anterior;
    if (m_filtro) {
        if (qApp)
            qApp->removeEventFilter(m_filtro);
        delete m_filtro;
    }
}
