#include "plataforma/vcl/Ocupado.h"
#include "plataforma/vcl/Forms.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <deque>
#include <list>

namespace {

struct Tecla {
    QEvent::Type tipo;
    int codigo;
    Qt::KeyboardModifiers mods;
    QString texto;
    bool repetida;
    ushort quantas;
    quint32 scan, virtual_, modsNativos;
    quint64 quando;
};

// The keys of one window while a control of it is busy or keys still wait.
struct Espera {
    QPointer<QWidget> janela;
    QPointer<QWidget> controle;
    int ocupados = 0;
    std::deque<Tecla> teclas;
};

std::list<Espera> g_esperas;
// The key being delivered from the queue passes the filter.
const QEvent* g_reenviada = nullptr;
// The key press being delivered, until it reaches its control: the shortcut question Qt asks for it passes.
const QKeyEvent* g_atalhoLivre = nullptr;
bool g_drenando = false;
// A delivery already asked for: at once, or after a pause while a modal form covers the window.
bool g_agendado = false;
bool g_agendadoComPausa = false;

Espera* EsperaDe(const QWidget* janela)
{
    if (!janela)
        return nullptr;
    for (Espera& e : g_esperas)
        if (e.janela == janela)
            return &e;
    return nullptr;
}

bool Ativa(const Espera* e) { return e && (e->ocupados > 0 || !e->teclas.empty()); }

class Retentor : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::ShortcutOverride)
            return false;
        if (e == g_reenviada) {
            // The shortcut map has had its say.
            g_atalhoLivre = nullptr;
            return false;
        }
        if (g_esperas.empty())
            return false;
        if (t == QEvent::ShortcutOverride && g_atalhoLivre && !e->spontaneous()) {
            const auto* k = static_cast<QKeyEvent*>(e);
            // It climbs from the control to its window; each step passes.
            if (k->key() == g_atalhoLivre->key() && k->modifiers() == g_atalhoLivre->modifiers() &&
                k->timestamp() == g_atalhoLivre->timestamp())
                return false;
        }
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            return false;
        // What the station's input block swallows stays swallowed.
        if (e->spontaneous() && Application->EntradaBloqueada())
            return false;
        Espera* esp = EsperaDe(w->window());
        if (!Ativa(esp))
            return false;
        e->accept();
        // Taken as wanted by the control, so that no accelerator acts now: the key itself comes next and waits.
        if (t == QEvent::ShortcutOverride)
            return true;
        const auto* k = static_cast<QKeyEvent*>(e);
        esp->teclas.push_back({k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), ushort(k->count()),
                               k->nativeScanCode(), k->nativeVirtualKey(), k->nativeModifiers(), k->timestamp()});
        return true;
    }
};

QPointer<Retentor> g_retentor;

void Instalar()
{
    if (g_retentor || !qApp)
        return;
    g_retentor = new Retentor(qApp);
    qApp->installEventFilter(g_retentor);
}

// A modal form over the window: its keys wait until it closes.
bool Coberta(const QWidget* janela)
{
    if (QWidget* m = QApplication::activeModalWidget(); m && m != janela && m->isVisible())
        return true;
    TForm* topo = TForm::ModalDoTopo();
    return topo && topo->Widget() != janela && topo->Showing();
}

void Entregar(QWidget* alvo, const Tecla& t)
{
    QKeyEvent k(t.tipo, t.codigo, t.mods, t.scan, t.virtual_, t.modsNativos, t.texto, t.repetida, t.quantas);
    k.setTimestamp(t.quando);
    g_reenviada = &k;
    // A key sent by code asks the shortcut map first, as a typed one does: an accelerator acts now, in its turn.
    g_atalhoLivre = t.tipo == QEvent::KeyPress ? &k : nullptr;
    QApplication::sendEvent(alvo, &k);
    g_atalhoLivre = nullptr;
    g_reenviada = nullptr;
}

void Agendar(int ms);

void Drenar()
{
    if (g_drenando)
        return;
    g_drenando = true;
    bool esperar = false;
    for (auto it = g_esperas.begin(); it != g_esperas.end();) {
        Espera& esp = *it;
        while (!esp.teclas.empty() && esp.ocupados == 0) {
            if (!esp.janela || !esp.janela->isVisible()) {
                esp.teclas.clear();
                break;
            }
            if (Coberta(esp.janela)) {
                esperar = true;
                break;
            }
            const Tecla t = esp.teclas.front();
            esp.teclas.pop_front();
            QWidget* alvo = esp.controle;
            if (!alvo || alvo->window() != esp.janela || !alvo->isVisible() || !alvo->isEnabled())
                alvo = esp.janela->focusWidget() ? esp.janela->focusWidget() : esp.janela.data();
            else if (alvo->focusProxy())
                alvo = alvo->focusProxy();
            Entregar(alvo, t);
        }
        if (!esp.janela || (esp.ocupados == 0 && esp.teclas.empty()))
            it = g_esperas.erase(it);
        else
            ++it;
    }
    g_drenando = false;
    if (esperar)
        Agendar(30);
}

void Agendar(int ms)
{
    bool& agendado = ms > 0 ? g_agendadoComPausa : g_agendado;
    if (agendado || !qApp)
        return;
    agendado = true;
    QTimer::singleShot(ms, qApp, [&agendado] {
        agendado = false;
        Drenar();
    });
}

} // namespace

TOcupado::TOcupado(TWinControl* controle)
{
    if (!controle || !qApp)
        return;
    Instalar();
    QWidget* w = controle->Widget();
    QWidget* janela = w->window();
    m_janela = janela;
    Espera* e = EsperaDe(janela);
    if (!e) {
        g_esperas.push_back({janela, w, 0, {}});
        e = &g_esperas.back();
    }
    // The newest busy control of the window takes what waits.
    e->controle = w;
    ++e->ocupados;
}

TOcupado::~TOcupado()
{
    Espera* e = EsperaDe(m_janela);
    if (e && e->ocupados > 0 && --e->ocupados == 0)
        Agendar(0);
}

int TOcupado::TeclasEsperando(const TWinControl* controle)
{
    const Espera* e = controle ? EsperaDe(controle->Widget()->window()) : nullptr;
    return e ? int(e->teclas.size()) : 0;
}

namespace vcl_interno {

void Ocupado_Retomar()
{
    for (const Espera& e : g_esperas)
        if (!e.teclas.empty()) {
            Agendar(0);
            return;
        }
}

} // namespace vcl_interno
