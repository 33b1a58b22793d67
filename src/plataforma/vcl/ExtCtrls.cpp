#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Ponte.h"
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <functional>

using namespace vcl_interno;

namespace {
void LinhasDeBevel(QPainter& p, QRect r, bool elevado, int largura)
{
    const QColor claro = QCor(clBtnHighlight), escuro = QCor(clBtnShadow);
    for (int i = 0; i < largura; ++i) {
        p.setPen(elevado ? claro : escuro);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(elevado ? escuro : claro);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
}
} // namespace

// ---------------------------------------------------------------- TPanel

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, new Q<QWidget>())
{
    Color(clBtnFace);
    SetBounds(0, 0, 185, 41);
}

int TPanel::Bevels() const
{
    return (m_externo != bvNone ? m_larguraBevel : 0) + (m_interno != bvNone ? m_larguraBevel : 0);
}

TRect TPanel::AreaDeAlinhamentoVcl() const
{
    const int b = Bevels() + (m_tipoBevel != bkNone ? (m_tipoBevel == bkFlat ? 1 : 2) : 0);
    return {b, b, std::max(b, ClientWidth() - b), std::max(b, ClientHeight() - b)};
}

void TPanel::BevelOuter(TPanelBevel b) { m_externo = b; Realign(); Invalidate(); }
void TPanel::BevelInner(TPanelBevel b) { m_interno = b; Realign(); Invalidate(); }
void TPanel::BevelWidth(int v) { m_larguraBevel = std::max(1, v); Realign(); Invalidate(); }
void TPanel::BevelKind(TBevelKind k) { m_tipoBevel = k; Realign(); Invalidate(); }
void TPanel::Alignment(TAlignment a) { m_alinhamento = a; Invalidate(); }
void TPanel::VerticalAlignment(TVerticalAlignment a) { m_vertical = a; Invalidate(); }
void TPanel::ShowCaption(bool v) { m_mostraTitulo = v; Invalidate(); }
void TPanel::ParentBackground(bool v) { m_fundoPai = v; AplicarCorVcl(); }

void TPanel::DefinirTextoVcl(const std::string& s)
{
    TWinControl::DefinirTextoVcl(s);
    Invalidate();
}

void TPanel::AplicarCorVcl()
{
    PreencherFundo();
    Widget()->setAutoFillBackground(!m_fundoPai);
}

void TPanel::PintarVcl(QPainter& p)
{
    const TPoint o = OrigemClienteVcl();
    QRect r(o.X, o.Y, ClientWidth(), ClientHeight());
    if (m_externo == bvLowered || m_externo == bvRaised) {
        LinhasDeBevel(p, r.adjusted(0, 0, -1, -1), m_externo == bvRaised, m_larguraBevel);
    }
    if (m_externo != bvNone)
        r.adjust(m_larguraBevel, m_larguraBevel, -m_larguraBevel, -m_larguraBevel);
    if (m_interno == bvLowered || m_interno == bvRaised)
        LinhasDeBevel(p, r.adjusted(0, 0, -1, -1), m_interno == bvRaised, m_larguraBevel);
    if (m_interno != bvNone)
        r.adjust(m_larguraBevel, m_larguraBevel, -m_larguraBevel, -m_larguraBevel);
    if (m_mostraTitulo && !Caption().empty()) {
        const Qt::Alignment h = m_alinhamento == taLeftJustify ? Qt::AlignLeft : m_alinhamento == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter;
        const Qt::Alignment v = m_vertical == taAlignTop ? Qt::AlignTop : m_vertical == taAlignBottom ? Qt::AlignBottom : Qt::AlignVCenter;
        p.setPen(QCor(Font().Color()));
        p.setFont(Widget()->font());
        p.drawText(r, int(h | v | Qt::TextShowMnemonic), QS(Caption()));
    }
}

// ---------------------------------------------------------------- TSplitter

TSplitter::TSplitter(TComponent* AOwner) : TControl(AOwner, new Q<QWidget>())
{
    m_cliqueProprio = true;
    Align(alLeft);
    Cursor(crHSplit);
    SetBounds(0, 0, 3, 100);
}

void TSplitter::Enabled(bool v)
{
    TControl::Enabled(v);
    const bool horizontal = Align() == alTop || Align() == alBottom;
    Cursor(v ? (horizontal ? crVSplit : crHSplit) : crDefault);
}

TControl* TSplitter::Vizinho() const
{
    TWinControl* p = Parent();
    if (!p)
        return nullptr;
    for (int i = 0; i < p->ControlCount(); ++i) {
        TControl* c = p->Controls(i);
        if (c == this || !c->Visible() || c->Align() != Align())
            continue;
        switch (Align()) {
        case alLeft: if (c->Left() + c->Width() == Left()) return c; break;
        case alRight: if (c->Left() == Left() + Width()) return c; break;
        case alTop: if (c->Top() + c->Height() == Top()) return c; break;
        case alBottom: if (c->Top() == Top() + Height()) return c; break;
        default: break;
        }
    }
    return nullptr;
}

bool TSplitter::EventoQt(QEvent* e)
{
    if (Enabled()) {
        const bool horizontal = Align() == alTop || Align() == alBottom;
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            m_vizinho = Vizinho();
            m_arrastando = m_vizinho && m->button() == Qt::LeftButton;
            m_inicio = horizontal ? int(m->globalPosition().y()) : int(m->globalPosition().x());
            if (m_vizinho)
                m_tamanhoInicial = horizontal ? m_vizinho->Height() : m_vizinho->Width();
        } else if (e->type() == QEvent::MouseMove && m_arrastando) {
            auto* m = static_cast<QMouseEvent*>(e);
            int d = (horizontal ? int(m->globalPosition().y()) : int(m->globalPosition().x())) - m_inicio;
            if (Align() == alRight || Align() == alBottom)
                d = -d;
            const int novo = std::max(m_minimo, m_tamanhoInicial + d);
            if (horizontal)
                m_vizinho->Height(novo);
            else
                m_vizinho->Width(novo);
        } else if (e->type() == QEvent::MouseButtonRelease && m_arrastando) {
            m_arrastando = false;
            if (OnMoved)
                EntradaDeEvento(this, [this] { if (OnMoved) OnMoved(this); });
        }
    }
    return TControl::EventoQt(e);
}

// ---------------------------------------------------------------- TImage

TImage::TImage(TComponent* AOwner) : TControl(AOwner, new Q<QWidget>())
{
    m_figura.AoMudar = [this] {
        if (m_autoTamanho && !m_figura.Empty())
            SetBounds(Left(), Top(), m_figura.Width(), m_figura.Height());
        AjustarAnimacao();
        Invalidate();
    };
    SetBounds(0, 0, 105, 105);
}

void TImage::AjustarAnimacao()
{
    const auto* gif = dynamic_cast<const TGIFImage*>(m_figura.Grafico());
    const bool animar = gif && gif->Animate() && gif->FrameCount() > 1;
    if (!animar) {
        m_quadro = 0;
        if (m_animacao)
            m_animacao->stop();
        return;
    }
    if (m_quadro >= gif->FrameCount())
        m_quadro = 0;
    if (!m_animacao) {
        m_animacao = new QTimer(Widget());
        QObject::connect(m_animacao, &QTimer::timeout, m_animacao, [this] {
            const auto* g = dynamic_cast<const TGIFImage*>(m_figura.Grafico());
            if (!g || g->FrameCount() == 0)
                return;
            m_quadro = (m_quadro + 1) % g->FrameCount();
            Invalidate();
        });
    }
    const int intervalo = std::max(10, gif->AnimationSpeed());
    if (!m_animacao->isActive() || m_animacao->interval() != intervalo)
        m_animacao->start(intervalo);
}

void TImage::AutoSize(bool v)
{
    m_autoTamanho = v;
    if (v && !m_figura.Empty())
        SetBounds(Left(), Top(), m_figura.Width(), m_figura.Height());
}

TRect TImage::AreaDaFigura() const
{
    const int w = Width(), h = Height();
    int fw = m_figura.Width(), fh = m_figura.Height();
    if (fw <= 0 || fh <= 0)
        return {0, 0, 0, 0};
    if (m_esticar || (m_proporcional && (fw > w || fh > h))) {
        if (m_proporcional) {
            // Scaled to the control keeping the shape of the picture.
            if (double(w) / fw < double(h) / fh) {
                fh = fh * w / fw;
                fw = w;
            } else {
                fw = fw * h / fh;
                fh = h;
            }
        } else {
            fw = w;
            fh = h;
        }
    }
    const int x = m_centro ? (w - fw) / 2 : 0, y = m_centro ? (h - fh) / 2 : 0;
    return {x, y, x + fw, y + fh};
}

void TImage::Transparent(bool v)
{
    m_transparente = v;
    if (m_figura.Grafico())
        m_figura.Grafico()->Transparent(v);
    Invalidate();
}

TCanvas& TImage::Canvas()
{
    TBitmap& b = m_figura.Bitmap();
    if (b.Empty())
        b.SetSize(Width(), Height());
    return b.Canvas();
}

void TImage::PintarVcl(QPainter& p)
{
    if (m_figura.Empty())
        return;
    const TRect r = AreaDaFigura();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const TGraphic* g = m_figura.Grafico();
    const auto* gif = dynamic_cast<const TGIFImage*>(g);
    const QImage quadro = gif && m_quadro > 0 ? gif->Frame(m_quadro) : QImage();
    const QImage& img = quadro.isNull() ? m_figura.Graphic() : quadro;
    if (m_transparente && dynamic_cast<const TBitmap*>(g) && !img.hasAlphaChannel()) {
        QImage comFundo = img.convertToFormat(QImage::Format_ARGB32);
        const QRgb fundo = img.pixel(0, img.height() - 1);
        for (int y = 0; y < comFundo.height(); ++y) {
            auto* linha = reinterpret_cast<QRgb*>(comFundo.scanLine(y));
            for (int x = 0; x < comFundo.width(); ++x)
                if (linha[x] == fundo)
                    linha[x] = 0;
        }
        p.drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), comFundo);
        return;
    }
    p.drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), img);
}

// ---------------------------------------------------------------- TTimer

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), m_timer(new QTimer)
{
    QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] {
        EntradaDeEvento(this, [this] { if (OnTimer) OnTimer(this); });
    });
    Ajustar();
}

TTimer::~TTimer() { delete m_timer; }

void TTimer::Enabled(bool v)
{
    m_ligado = v;
    Ajustar();
}

void TTimer::Interval(int ms)
{
    m_intervalo = ms;
    Ajustar();
}

void TTimer::Ajustar()
{
    m_timer->stop();
    if (m_ligado && m_intervalo > 0)
        m_timer->start(m_intervalo);
}

// ---------------------------------------------------------------- TBevel, TShape

TBevel::TBevel(TComponent* AOwner) : TControl(AOwner, new Q<QWidget>())
{
    SetBounds(0, 0, 50, 50);
}

void TBevel::PintarVcl(QPainter& p)
{
    const QColor claro = QCor(clBtnHighlight), escuro = QCor(clBtnShadow);
    const QColor a = m_estilo == bsLowered ? escuro : claro, b = m_estilo == bsLowered ? claro : escuro;
    const int w = Width() - 1, h = Height() - 1;
    switch (m_forma) {
    case bsBox:
        LinhasDeBevel(p, QRect(0, 0, Width(), Height()).adjusted(0, 0, -1, -1), m_estilo == bsRaised, 1);
        break;
    case bsFrame:
        p.setPen(a);
        p.drawRect(0, 0, w - 1, h - 1);
        p.setPen(b);
        p.drawRect(1, 1, w - 1, h - 1);
        break;
    case bsTopLine:
        p.setPen(a); p.drawLine(0, 0, w, 0);
        p.setPen(b); p.drawLine(0, 1, w, 1);
        break;
    case bsBottomLine:
        p.setPen(a); p.drawLine(0, h - 1, w, h - 1);
        p.setPen(b); p.drawLine(0, h, w, h);
        break;
    case bsLeftLine:
        p.setPen(a); p.drawLine(0, 0, 0, h);
        p.setPen(b); p.drawLine(1, 0, 1, h);
        break;
    case bsRightLine:
        p.setPen(a); p.drawLine(w - 1, 0, w - 1, h);
        p.setPen(b); p.drawLine(w, 0, w, h);
        break;
    case bsSpacer:
        break;
    }
}

TShape::TShape(TComponent* AOwner) : TControl(AOwner, new Q<QWidget>())
{
    m_pincel.AoMudar = [this] { Invalidate(); };
    m_caneta.AoMudar = [this] { Invalidate(); };
    SetBounds(0, 0, 65, 65);
}

void TShape::PintarVcl(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(m_caneta.Style() == psClear ? QPen(Qt::NoPen) : QPen(QCor(m_caneta.Color()), m_caneta.Width()));
    p.setBrush(m_pincel.Style() == bsClear ? QBrush(Qt::NoBrush) : QBrush(QCor(m_pincel.Color())));
    const int m = m_caneta.Width() / 2;
    QRect r(m, m, Width() - m_caneta.Width(), Height() - m_caneta.Width());
    if (m_forma == stSquare || m_forma == stRoundSquare || m_forma == stCircle) {
        const int l = std::min(r.width(), r.height());
        r = QRect(r.left() + (r.width() - l) / 2, r.top() + (r.height() - l) / 2, l, l);
    }
    switch (m_forma) {
    case stRoundRect:
    case stRoundSquare: {
        const int raio = std::min(r.width(), r.height()) / 4;
        p.drawRoundedRect(r, raio, raio);
        break;
    }
    case stEllipse:
    case stCircle: p.drawEllipse(r); break;
    default: p.drawRect(r); break;
    }
}

// ---------------------------------------------------------------- TRadioGroup

namespace {
// An item of a radio group: the arrows step through the group's items in their order, round at the ends.
class BotaoDoGrupo : public BotaoDeRadio {
public:
    using BotaoDeRadio::BotaoDeRadio;
    std::function<bool(int passo)> AoPassar;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const int k = e->key();
        const int passo = k == Qt::Key_Down || k == Qt::Key_Right ? 1 : k == Qt::Key_Up || k == Qt::Key_Left ? -1 : 0;
        if (passo != 0 && AoPassar && AoPassar(passo)) {
            e->accept();
            return;
        }
        BotaoDeRadio::keyPressEvent(e);
    }
};
} // namespace

TRadioGroup::TRadioGroup(TComponent* AOwner) : TGroupBox(AOwner)
{
    m_itens.AoMudar = [this] { Recriar(); };
}

void TRadioGroup::Recriar()
{
    for (QWidget* b : m_botoes)
        delete b;
    m_botoes.clear();
    const auto itens = m_itens.Linhas();
    for (size_t i = 0; i < itens.size(); ++i) {
        auto* b = new BotaoDoGrupo(QS(itens[i]), Widget());
        b->setFont(Widget()->font());
        b->setFocusPolicy(Qt::StrongFocus);
        const int n = int(i);
        QObject::connect(b, &QRadioButton::clicked, Contexto(), [this, n] {
            EntradaDeEvento(this, [this, n] { EscolhidoPeloUsuario(n); });
        });
        b->AoPassar = [this, n](int passo) {
            const int total = int(m_botoes.size());
            if (total < 2)
                return false;
            int alvo = (n + passo + total) % total;
            while (alvo != n && !ItemHabilitado(alvo))
                alvo = (alvo + passo + total) % total;
            if (alvo == n)
                return true;
            m_botoes[size_t(alvo)]->setFocus(passo > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            EntradaDeEvento(this, [this, alvo] { EscolhidoPeloUsuario(alvo); });
            return true;
        };
        b->setEnabled(ItemHabilitado(n));
        b->show();
        m_botoes.push_back(b);
    }
    if (m_indice >= int(m_botoes.size()))
        m_indice = -1;
    Marcar();
    Dispor();
}

// A click or an arrow: OnClick only when the chosen item changes, as ItemIndex does.
void TRadioGroup::EscolhidoPeloUsuario(int n)
{
    if (n == m_indice) {
        Marcar();
        return;
    }
    m_indice = n;
    Marcar();
    if (OnClick)
        OnClick(this);
}

void TRadioGroup::Marcar()
{
    for (size_t k = 0; k < m_botoes.size(); ++k) {
        auto* b = static_cast<QRadioButton*>(m_botoes[k]);
        const QSignalBlocker bl(b);
        b->setAutoExclusive(false);
        b->setChecked(int(k) == m_indice);
        b->setAutoExclusive(true);
    }
}

void TRadioGroup::Dispor()
{
    if (m_botoes.empty())
        return;
    const TRect r = AreaDeAlinhamentoVcl();
    const int colunas = std::max(1, m_colunas);
    const int linhas = (int(m_botoes.size()) + colunas - 1) / colunas;
    const int lw = r.Width() / colunas, lh = std::max(1, r.Height() / linhas);
    for (size_t i = 0; i < m_botoes.size(); ++i) {
        const int c = int(i) / linhas, l = int(i) % linhas;
        m_botoes[i]->setGeometry(r.Left + 8 + c * lw, r.Top + l * lh, std::max(0, lw - 8), lh);
    }
}

void TRadioGroup::TamanhoMudouVcl()
{
    TGroupBox::TamanhoMudouVcl();
    Dispor();
}

void TRadioGroup::ItemIndex(int i)
{
    if (i < -1 || i >= int(m_botoes.size()))
        i = -1;
    if (i == m_indice)
        return;
    m_indice = i;
    Marcar();
    Click();
}

void TRadioGroup::HabilitarItem(int i, bool v)
{
    if (i < 0)
        return;
    if (size_t(i) >= m_desabilitados.size())
        m_desabilitados.resize(size_t(i) + 1, false);
    m_desabilitados[size_t(i)] = !v;
    if (size_t(i) < m_botoes.size())
        m_botoes[size_t(i)]->setEnabled(v);
}

bool TRadioGroup::ItemHabilitado(int i) const
{
    return i < 0 || size_t(i) >= m_desabilitados.size() || !m_desabilitados[size_t(i)];
}

void TRadioGroup::Columns(int n)
{
    m_colunas = std::max(1, n);
    Dispor();
}

// ---------------------------------------------------------------- TNotebook

TPage::TPage(TNotebook* dono, const std::string& nome) : TWinControl(dono, new Q<QWidget>(), false), m_titulo(nome)
{
    Parent(dono);
}

TNotebook::TNotebook(TComponent* AOwner) : TWinControl(AOwner, new Q<QStackedWidget>())
{
    m_paginas.AoMudar = [this] { Sincronizar(); };
    auto* s = static_cast<QStackedWidget*>(Widget());
    QObject::connect(s, &QStackedWidget::currentChanged, Contexto(), [this] {
        if (OnPageChanged)
            EntradaDeEvento(this, [this] { if (OnPageChanged) OnPageChanged(this); });
    });
    m_paginas.Add("Default");
    SetBounds(0, 0, 150, 150);
}

void TNotebook::Sincronizar()
{
    const auto nomes = m_paginas.Linhas();
    while (m_objetos.size() > nomes.size())
        delete m_objetos.back();
    for (size_t i = 0; i < nomes.size(); ++i) {
        if (i < m_objetos.size())
            m_objetos[i]->Caption(nomes[i]);
        else
            new TPage(this, nomes[i]);
    }
}

void TNotebook::InserirFilhoVcl(TControl* c)
{
    if (auto* p = dynamic_cast<TPage*>(c)) {
        TWinControl::InserirFilhoVcl(c);
        m_objetos.push_back(p);
        static_cast<QStackedWidget*>(Widget())->addWidget(p->Widget());
        p->SetBounds(0, 0, ClientWidth(), ClientHeight());
        return;
    }
    TWinControl::InserirFilhoVcl(c);
}

void TNotebook::RemoverFilhoVcl(TControl* c)
{
    m_objetos.erase(std::remove(m_objetos.begin(), m_objetos.end(), c), m_objetos.end());
    TWinControl::RemoverFilhoVcl(c);
}

void TNotebook::TamanhoMudouVcl()
{
    TWinControl::TamanhoMudouVcl();
    for (TPage* p : m_objetos)
        p->SetBounds(0, 0, ClientWidth(), ClientHeight());
}

int TNotebook::PageIndex() const { return static_cast<QStackedWidget*>(Widget())->currentIndex(); }

void TNotebook::PageIndex(int i)
{
    if (i >= 0 && i < int(m_objetos.size()))
        static_cast<QStackedWidget*>(Widget())->setCurrentWidget(m_objetos[size_t(i)]->Widget());
}

std::string TNotebook::ActivePage() const
{
    const int i = PageIndex();
    return i >= 0 && i < int(m_objetos.size()) ? m_objetos[size_t(i)]->Caption() : std::string();
}

void TNotebook::ActivePage(const std::string& nome)
{
    const int i = m_paginas.IndexOf(nome);
    if (i >= 0)
        PageIndex(i);
}

// ---------------------------------------------------------------- TLinkLabel

namespace {

size_t LinkAchar(const std::string& s, const std::string& alvo, size_t de)
{
    for (size_t i = de; i + alvo.size() <= s.size(); ++i) {
        size_t k = 0;
        while (k < alvo.size() && std::tolower(static_cast<unsigned char>(s[i + k])) == alvo[k])
            ++k;
        if (k == alvo.size())
            return i;
    }
    return std::string::npos;
}

// The '>' that closes the tag opened at de, outside quoted attribute values.
size_t LinkFimDaTag(const std::string& s, size_t de)
{
    char aspa = 0;
    for (size_t i = de; i < s.size(); ++i) {
        if (aspa) {
            if (s[i] == aspa)
                aspa = 0;
        } else if (s[i] == '"' || s[i] == '\'') {
            aspa = s[i];
        } else if (s[i] == '>') {
            return i;
        }
    }
    return std::string::npos;
}

// The value of href inside the tag's attributes; "" when it has none.
std::string LinkHref(const std::string& atributos)
{
    const size_t i = LinkAchar(atributos, "href", 0);
    if (i == std::string::npos)
        return "";
    size_t j = atributos.find_first_not_of(" \t", i + 4);
    if (j == std::string::npos || atributos[j] != '=')
        return "";
    j = atributos.find_first_not_of(" \t", j + 1);
    if (j == std::string::npos)
        return "";
    if (atributos[j] == '"' || atributos[j] == '\'') {
        const size_t fim = atributos.find(atributos[j], j + 1);
        return atributos.substr(j + 1, fim == std::string::npos ? std::string::npos : fim - j - 1);
    }
    return atributos.substr(j, atributos.find_first_of(" \t", j) - j);
}

QString LinkHtml(const std::string& s)
{
    QString t = QS(s).toHtmlEscaped();
    t.replace("\r\n", "<br>");
    t.replace('\n', "<br>");
    return t;
}

} // namespace

TLinkLabel::TLinkLabel(TComponent* AOwner) : TControl(AOwner, new Q<QLabel>())
{
    auto* l = static_cast<QLabel*>(Widget());
    l->setTextFormat(Qt::RichText);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    l->setOpenExternalLinks(false);
    // The widget's links are positions; the addresses stay as the caption wrote them.
    QObject::connect(l, &QLabel::linkActivated, Contexto(), [this](const QString& link) {
        bool ok = false;
        const int i = link.mid(1).toInt(&ok);
        if (ok)
            EntradaDeEvento(this, [this, i] { ClicarLink(i); });
    });
    Cursor(crHandPoint);
    SetBounds(0, 0, 53, 19);
}

void TLinkLabel::DefinirTextoVcl(const std::string& s)
{
    TControl::DefinirTextoVcl(s);
    m_links.clear();
    QString html;
    size_t pos = 0;
    while (pos < s.size()) {
        size_t abre = LinkAchar(s, "<a", pos);
        while (abre != std::string::npos && abre + 2 < s.size() && s[abre + 2] != ' ' && s[abre + 2] != '>')
            abre = LinkAchar(s, "<a", abre + 2);
        const size_t fimTag = abre == std::string::npos ? std::string::npos : LinkFimDaTag(s, abre + 2);
        const size_t fecha = fimTag == std::string::npos ? std::string::npos : LinkAchar(s, "</a>", fimTag);
        if (fecha == std::string::npos) {
            html += LinkHtml(s.substr(pos));
            break;
        }
        html += LinkHtml(s.substr(pos, abre - pos));
        html += "<a href=\"#" + QString::number(m_links.size()) + "\">"
            + LinkHtml(s.substr(fimTag + 1, fecha - fimTag - 1)) + "</a>";
        m_links.push_back(LinkHref(s.substr(abre + 2, fimTag - abre - 2)));
        pos = fecha + 4;
    }
    auto* l = static_cast<QLabel*>(Widget());
    l->setText(html);
    const QSize tamanho = l->sizeHint();
    SetBounds(Left(), Top(), tamanho.width(), tamanho.height());
}

void TLinkLabel::ClicarLink(int indice)
{
    if (indice < 0 || indice >= int(m_links.size()))
        return;
    const std::string link = m_links[size_t(indice)];
    DispararEvento(this, [this, link] {
        if (OnLinkClick)
            OnLinkClick(this, link, sltURL);
    });
}
