#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/Ponte.h"
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QCache>
#include <QHash>
#include <QHeaderView>
#include <QApplication>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QStyle>
#include <QAbstractTableModel>
#include <QTreeView>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QImage>
#include <QPaintEvent>
#include <QProgressBar>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

using namespace vcl_interno;

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner, new Q<QWidget>(), false)
{
    Color(clBtnFace);
    // Parented once built, so that the page control sees a sheet.
    if (auto* p = dynamic_cast<TPageControl*>(AOwner))
        Parent(p);
}

TPageControl* TTabSheet::PageControl() const
{
    TPageControl* p = dynamic_cast<TPageControl*>(Parent());
    return p && !p->m_destruindo ? p : nullptr;
}
void TTabSheet::PageControl(TPageControl* p) { Parent(p); }

int TTabSheet::PageIndex() const
{
    TPageControl* p = PageControl();
    if (!p)
        return -1;
    return int(std::find(p->m_paginas.begin(), p->m_paginas.end(), this) - p->m_paginas.begin());
}

std::string TTabSheet::TextoVcl() const { return m_titulo; }

void TTabSheet::DefinirTextoVcl(const std::string& s)
{
    m_titulo = s;
    if (TPageControl* p = PageControl())
        static_cast<QTabWidget*>(p->Widget())->setTabText(PageIndex(), QS(s));
}

void TTabSheet::TabVisible(bool v)
{
    m_abaVisivel = v;
    if (TPageControl* p = PageControl())
        static_cast<QTabWidget*>(p->Widget())->setTabVisible(PageIndex(), v);
}

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner, new Q<QTabWidget>())
{
    auto* t = static_cast<QTabWidget*>(Widget());
    QObject::connect(t, &QTabWidget::currentChanged, Contexto(), [this] {
        if (!m_porCodigo && OnChange)
            EntradaDeEvento(this, [this] { if (OnChange) OnChange(this); });
    });
    SetBounds(0, 0, 289, 193);
}

void TPageControl::InserirFilhoVcl(TControl* c)
{
    TWinControl::InserirFilhoVcl(c);
    if (auto* p = dynamic_cast<TTabSheet*>(c)) {
        m_porCodigo = true;
        m_paginas.push_back(p);
        auto* t = static_cast<QTabWidget*>(Widget());
        t->addTab(p->Widget(), QS(p->Caption()));
        t->setTabVisible(t->count() - 1, p->TabVisible());
        m_porCodigo = false;
    }
}

void TPageControl::RemoverFilhoVcl(TControl* c)
{
    // A sheet being freed is no longer a TTabSheet here: it is found by address.
    for (auto it = m_paginas.begin(); it != m_paginas.end(); ++it) {
        if (static_cast<TControl*>(*it) != c)
            continue;
        m_porCodigo = true;
        auto* t = static_cast<QTabWidget*>(Widget());
        const int i = t->indexOf(c->Widget());
        if (i >= 0)
            t->removeTab(i);
        m_paginas.erase(it);
        m_porCodigo = false;
        break;
    }
    TWinControl::RemoverFilhoVcl(c);
}

TPageControl::~TPageControl()
{
    // The sheets go with the control; they must not look for it any more.
    m_destruindo = true;
    while (!m_paginas.empty())
        delete m_paginas.back();
}

TTabSheet* TPageControl::ActivePage() const
{
    const int i = ActivePageIndex();
    return i >= 0 ? m_paginas[size_t(i)] : nullptr;
}

void TPageControl::ActivePage(TTabSheet* p)
{
    if (p && p->PageControl() == this)
        ActivePageIndex(p->PageIndex());
}

int TPageControl::ActivePageIndex() const
{
    auto* t = static_cast<QTabWidget*>(Widget());
    QWidget* w = t->currentWidget();
    for (size_t i = 0; i < m_paginas.size(); ++i)
        if (m_paginas[i]->Widget() == w)
            return int(i);
    return -1;
}

void TPageControl::ActivePageIndex(int i)
{
    if (i < 0 || i >= PageCount())
        return;
    m_porCodigo = true;
    static_cast<QTabWidget*>(Widget())->setCurrentWidget(m_paginas[size_t(i)]->Widget());
    m_porCodigo = false;
}

TProgressBar::TProgressBar(TComponent* AOwner) : TWinControl(AOwner, new Q<QProgressBar>())
{
    auto* b = static_cast<QProgressBar*>(Widget());
    b->setRange(0, 100);
    b->setValue(0);
    b->setTextVisible(false);
    SetBounds(0, 0, 150, 17);
}

int TProgressBar::Min() const { return static_cast<QProgressBar*>(Widget())->minimum(); }
void TProgressBar::Min(int v) { static_cast<QProgressBar*>(Widget())->setMinimum(v); }
int TProgressBar::Max() const { return static_cast<QProgressBar*>(Widget())->maximum(); }
void TProgressBar::Max(int v) { static_cast<QProgressBar*>(Widget())->setMaximum(v); }
int TProgressBar::Position() const { return static_cast<QProgressBar*>(Widget())->value(); }

void TProgressBar::Position(int v)
{
    auto* b = static_cast<QProgressBar*>(Widget());
    b->setValue(std::clamp(v, b->minimum(), b->maximum()));
}

TSpinEdit::TSpinEdit(TComponent* AOwner) : TWinControl(AOwner, new Q<QSpinBox>())
{
    auto* b = static_cast<QSpinBox*>(Widget());
    // No limits until the screen sets them, as the platform's spin edit.
    b->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    QObject::connect(b, &QSpinBox::valueChanged, Contexto(), [this] {
        EntradaDeEvento(this, [this] { if (OnChange) OnChange(this); });
    });
    SetBounds(0, 0, 121, 22);
}

int TSpinEdit::Value() const { return static_cast<QSpinBox*>(Widget())->value(); }

void TSpinEdit::Value(int v)
{
    auto* b = static_cast<QSpinBox*>(Widget());
    const int antes = b->value();
    {
        const QSignalBlocker bl(b);
        b->setValue(v);
    }
    if (b->value() != antes && OnChange)
        DispararEvento(this, [this] { if (OnChange) OnChange(this); });
}

int TSpinEdit::MinValue() const { return static_cast<QSpinBox*>(Widget())->minimum(); }
void TSpinEdit::MinValue(int v) { static_cast<QSpinBox*>(Widget())->setMinimum(v); }
int TSpinEdit::MaxValue() const { return static_cast<QSpinBox*>(Widget())->maximum(); }
void TSpinEdit::MaxValue(int v) { static_cast<QSpinBox*>(Widget())->setMaximum(v); }
int TSpinEdit::Increment() const { return static_cast<QSpinBox*>(Widget())->singleStep(); }
void TSpinEdit::Increment(int v) { static_cast<QSpinBox*>(Widget())->setSingleStep(v); }
void TSpinEdit::SelectAll() { static_cast<QSpinBox*>(Widget())->selectAll(); }
std::string TSpinEdit::TextoVcl() const { return SS(static_cast<QSpinBox*>(Widget())->text()); }

void TSpinEdit::DefinirTextoVcl(const std::string& s)
{
    bool ok = false;
    const int v = QS(s).trimmed().toInt(&ok);
    Value(ok ? v : 0);
}

// ---------------------------------------------------------------- TStatusBar

void TStatusPanel::Text(const std::string& s) { m_texto = s; m_barra->Invalidate(); }
void TStatusPanel::Width(int w) { m_largura = std::max(0, w); m_barra->Invalidate(); }
void TStatusPanel::Alignment(TAlignment a) { m_alinhamento = a; m_barra->Invalidate(); }

TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl(AOwner, new Q<QWidget>())
{
    Color(clBtnFace);
    SetBounds(0, 0, 200, 19);
    Align(alBottom);
}

TStatusBar::~TStatusBar() { ClearPanels(); }

TStatusPanel* TStatusBar::AddPanel()
{
    m_paineis.push_back(new TStatusPanel(this));
    Invalidate();
    return m_paineis.back();
}

void TStatusBar::ClearPanels()
{
    for (auto* p : m_paineis)
        delete p;
    m_paineis.clear();
    Invalidate();
}

TRect TStatusBar::PanelRect(int i) const
{
    int x = 0;
    for (int k = 0; k < i; ++k)
        x += m_paineis[size_t(k)]->Width();
    const bool ultimo = i == PanelCount() - 1;
    const int w = ultimo ? std::max(0, ClientWidth() - x) : m_paineis[size_t(i)]->Width();
    return {x, 0, x + w, ClientHeight()};
}

void TStatusBar::PintarVcl(QPainter& p)
{
    p.setFont(Widget()->font());
    p.setPen(QCor(Font().Color()));
    if (m_simples) {
        p.drawText(QRect(4, 0, ClientWidth() - 8, ClientHeight()), int(Qt::AlignLeft | Qt::AlignVCenter), QS(m_textoSimples));
        return;
    }
    for (int i = 0; i < PanelCount(); ++i) {
        const TRect r = PanelRect(i);
        const QRect q(r.Left, r.Top, r.Width(), r.Height());
        p.setPen(QCor(clBtnShadow));
        p.drawRect(q.adjusted(0, 1, -2, -1));
        p.setPen(QCor(Font().Color()));
        const TAlignment a = m_paineis[size_t(i)]->Alignment();
        const int h = a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
        p.drawText(q.adjusted(3, 0, -4, 0), h | Qt::AlignVCenter, QS(m_paineis[size_t(i)]->Text()));
    }
}

// ---------------------------------------------------------------- TToolBar

TToolButton::TToolButton(TComponent* AOwner) : TControl(AOwner, new Q<QToolButton>())
{
    m_cliqueProprio = true;
    auto* b = static_cast<QToolButton*>(Widget());
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    IconeSegueFigura(m_figura, b);
    QObject::connect(b, &QToolButton::clicked, Contexto(), [this] { EntradaDeEvento(this, [this] { Click(); }); });
    SetBounds(0, 0, 23, 22);
}

void TToolButton::Style(TToolButtonStyle s)
{
    m_estilo = s;
    auto* b = static_cast<QToolButton*>(Widget());
    b->setCheckable(s == tbsCheck);
    const bool separador = s == tbsSeparator || s == tbsDivider;
    b->setEnabled(!separador && Enabled());
    if (separador)
        Width(8);
}

bool TToolButton::Down() const { return static_cast<QToolButton*>(Widget())->isChecked(); }
void TToolButton::Down(bool v) { static_cast<QToolButton*>(Widget())->setChecked(v); }

void TToolButton::Click()
{
    if (m_estilo == tbsSeparator || m_estilo == tbsDivider)
        return;
    TControl::Click();
}

std::string TToolButton::TextoVcl() const { return SS(static_cast<QToolButton*>(Widget())->text()); }
void TToolButton::DefinirTextoVcl(const std::string& s) { static_cast<QToolButton*>(Widget())->setText(QS(s)); }

TToolBar::TToolBar(TComponent* AOwner) : TWinControl(AOwner, new Q<QWidget>())
{
    Color(clBtnFace);
    SetBounds(0, 0, 200, 29);
    Align(alTop);
}

void TToolBar::InserirFilhoVcl(TControl* c)
{
    TWinControl::InserirFilhoVcl(c);
    Dispor();
}

void TToolBar::TamanhoMudouVcl()
{
    TWinControl::TamanhoMudouVcl();
    Dispor();
}

void TToolBar::ShowCaptions(bool v)
{
    m_legendas = v;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* b = dynamic_cast<QToolButton*>(Controls(i)->Widget()))
            b->setToolButtonStyle(v ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    Dispor();
}

void TToolBar::Dispor()
{
    if (m_dispondo)
        return;
    m_dispondo = true;
    int x = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (!c->Visible())
            continue;
        c->SetBounds(x, 2, c->Width(), std::max(0, ClientHeight() - 4));
        x += c->Width();
    }
    m_dispondo = false;
}

TDateTimePicker::TDateTimePicker(TComponent* AOwner) : TWinControl(AOwner, new Q<QDateTimeEdit>())
{
    auto* e = static_cast<QDateTimeEdit*>(Widget());
    e->setCalendarPopup(true);
    e->setDisplayFormat("dd/MM/yyyy");
    QObject::connect(e, &QDateTimeEdit::dateTimeChanged, Contexto(), [this] {
        EntradaDeEvento(this, [this] { if (OnChange) OnChange(this); });
    });
    SetBounds(0, 0, 186, 21);
}

TDateTime TDateTimePicker::DateTime() const
{
    const QDateTime m = static_cast<QDateTimeEdit*>(Widget())->dateTime();
    const TDateTime dia = EncodeDate(m.date().year(), m.date().month(), m.date().day());
    return dia + EncodeTime(m.time().hour(), m.time().minute(), m.time().second(), m.time().msec());
}

void TDateTimePicker::DateTime(TDateTime d)
{
    const TDataPartes dp = DecodeDate(d);
    const THoraPartes hp = DecodeTime(d);
    static_cast<QDateTimeEdit*>(Widget())->setDateTime(
        QDateTime(QDate(dp.ano, dp.mes, dp.dia), QTime(hp.hora, hp.minuto, hp.segundo, hp.milissegundo)));
}

TDateTime TDateTimePicker::Date() const { return std::floor(DateTime()); }
void TDateTimePicker::Date(TDateTime d) { DateTime(std::floor(d) + (DateTime() - Date())); }
void TDateTimePicker::Time(TDateTime t) { DateTime(Date() + (t - std::floor(t))); }

void TDateTimePicker::Kind(TDateTimeKind k)
{
    m_tipo = k;
    auto* e = static_cast<QDateTimeEdit*>(Widget());
    e->setCalendarPopup(k == dtkDate);
    e->setDisplayFormat(k == dtkTime ? "HH:mm:ss" : "dd/MM/yyyy");
}

namespace {

// Rows as high as the font's accented capitals: a row of the font's own height leaves the marks over "Ú" or "Ê"
// (and under "Ç") outside it, where the cell's clip cuts them. The text sits in the middle of its row, so the
// row grows on both sides by the larger overshoot and a pixel line that keeps the marks clear of the edge.
class DelegadoDaLista : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The rows take the view's font (the items set none of their own), and a cell's size only its text: every
        // layout asks the first row's cells again, which answer as they did while their text stays.
        const QString texto = index.data(Qt::DisplayRole).toString();
        const size_t coluna = size_t(std::max(0, index.column()));
        if (m_tamanhos.size() <= coluna)
            m_tamanhos.resize(coluna + 1);
        TTamanho& t = m_tamanhos[coluna];
        if (t.valido && t.texto == texto && t.fonte == option.font)
            return t.tamanho;
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(s.height() + 2 * Excesso(option.font));
        t = {true, texto, option.font, s};
        return s;
    }

    // A cell of plain text is painted as the style paints it, with its text laid out once instead of once per
    // measure: the style measures the text for each of the cell's parts and again to elide it. Any other cell (an
    // icon, a check box, the focus frame, text that needs eliding or wraps, another style) the style paints whole.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* w = opt.widget;
        QStyle* estilo = w ? w->style() : QApplication::style();
        constexpr auto outras = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
                                QStyleOptionViewItem::WrapText;
        const bool simples = !(opt.features & outras) && !(opt.state & (QStyle::State_HasFocus | QStyle::State_Editing)) &&
                             opt.showDecorationSelected && opt.direction == Qt::LeftToRight &&
                             opt.decorationPosition == QStyleOptionViewItem::Left &&
                             std::strcmp(estilo->metaObject()->className(), "QFusionStyle") == 0 &&
                             !opt.text.contains(QChar::LineSeparator) && !opt.text.contains(u'\n');
        if (!simples) {
            estilo->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
            return;
        }
        const int margem = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        const QRect area = opt.rect.adjusted(margem, 0, -margem, 0);
        const TTextoPosto& posto = Posto(opt, area.width());
        const QTextLayout& texto = *posto.layout;
        if (!posto.umaLinha) {
            estilo->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
            return;
        }
        p->save();
        p->setClipRect(opt.rect);
        estilo->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, p, w);
        if (!opt.text.isEmpty()) {
            QPalette::ColorGroup grupo = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
            if (grupo == QPalette::Normal && !(opt.state & QStyle::State_Active))
                grupo = QPalette::Inactive;
            p->setPen(opt.palette.color(grupo, opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                   : QPalette::Text));
            const QRect lugar = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                                    texto.boundingRect().size().toSize(), area);
            texto.draw(p, QPointF(area.x(), lugar.top()));
        }
        p->restore();
    }

private:
    // A cell's text laid out in its width, and whether it fits in one line. The rows painted again (the one a
    // scroll leaves half painted, the one a selection leaves) take the layout of their last paint instead of
    // shaping their texts again.
    struct TTextoPosto {
        std::unique_ptr<QTextLayout> layout;
        bool umaLinha = true;
    };
    struct TChaveDoTexto {
        QString texto;
        QFont fonte;
        int largura;
        int alinhamento;
        bool operator==(const TChaveDoTexto& o) const
        {
            return largura == o.largura && alinhamento == o.alinhamento && texto == o.texto && fonte == o.fonte;
        }
        friend size_t qHash(const TChaveDoTexto& c, size_t semente = 0)
        {
            return qHashMulti(semente, c.texto, c.fonte, c.largura, c.alinhamento);
        }
    };

    const TTextoPosto& Posto(const QStyleOptionViewItem& opt, int largura) const
    {
        const int alinhamento = int(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
        TChaveDoTexto chave{opt.text, opt.font, largura, alinhamento};
        if (const TTextoPosto* achado = m_postos.object(chave))
            return *achado;
        auto novo = std::make_unique<TTextoPosto>();
        QTextOption opcoes;
        opcoes.setWrapMode(QTextOption::ManualWrap);
        opcoes.setTextDirection(opt.direction);
        opcoes.setAlignment(Qt::Alignment(alinhamento));
        novo->layout = std::make_unique<QTextLayout>(opt.text, opt.font);
        QTextLayout& texto = *novo->layout;
        texto.setTextOption(opcoes);
        // The glyphs shaped for the layout are kept for the paint: otherwise they go at its end and every paint of
        // the cell shapes its text again.
        texto.setCacheEnabled(true);
        if (!opt.text.isEmpty()) {
            texto.beginLayout();
            QTextLine linha = texto.createLine();
            linha.setLineWidth(largura);
            linha.setPosition(QPointF(0, 0));
            novo->umaLinha = !texto.createLine().isValid() && linha.naturalTextWidth() <= largura;
            texto.endLayout();
        }
        const TTextoPosto* guardado = novo.get();
        m_postos.insert(std::move(chave), novo.release());
        return *guardado;
    }
    // A few screens of cells.
    mutable QCache<TChaveDoTexto, TTextoPosto> m_postos{512};

    struct TTamanho {
        bool valido = false;
        QString texto;
        QFont fonte;
        QSize tamanho;
    };
    mutable std::vector<TTamanho> m_tamanhos;

    int Excesso(const QFont& f) const
    {
        // Asked once per column at every layout: the last font answers without making its key.
        if (m_temUltima && f == m_ultimaFonte)
            return m_ultimoExcesso;
        const QString chave = f.key();
        auto achado = m_excessos.constFind(chave);
        if (achado == m_excessos.cend()) {
            const QFontMetrics fm(f);
            const QRect r = fm.tightBoundingRect(QStringLiteral("ÁÂÃÀÉÊÍÓÔÕÚÜÇ"));
            const int alem = std::max(-r.top() - fm.ascent(), r.bottom() + 1 - fm.descent());
            achado = m_excessos.insert(chave, alem > 0 ? alem + 1 : 0);
        }
        m_ultimaFonte = f;
        m_ultimoExcesso = *achado;
        m_temUltima = true;
        return m_ultimoExcesso;
    }
    mutable QHash<QString, int> m_excessos;
    mutable QFont m_ultimaFonte;
    mutable int m_ultimoExcesso = 0;
    mutable bool m_temUltima = false;
};

// The list's scroll bars, painted by the style in bands of a few dozen lines, each drawn on an image of its own and
// laid on the bar: the raster engine hands a fill taller than about a hundred lines to worker threads and waits for
// them, which costs a bar painted again at every row added more than its few fills do. A band's image is as tall as
// the band (a clip would not hold: the style sets clips of its own), and the style covers the bar whole, so the bar
// shows the same pixels. Each band's image is kept: the view's layout, run at every row added, raises both bars and
// so has them painted whole, and a band that neither the slider nor an arrow that changed touches is laid again as
// it was. While the pointer is on the bar or its slider is held, the bar paints as it always does, with its hover and
// press. A change of range or position paints only where the slider was and is, and the arrows when the bar comes to
// or leaves an end: a row added moves the slider alone, the groove under the rest of the bar and the arrows stay as
// they were painted.
class BarraDaLista : public QScrollBar {
public:
    static constexpr int kFaixa = 64;
    using QScrollBar::QScrollBar;

protected:
    void sliderChange(SliderChange mudanca) override
    {
        // A layout that sets the range, position and page the bar had changes nothing on it: the view sets the
        // horizontal bar's again at every row added.
        const std::array<int, 4> estado{minimum(), maximum(), value(), pageStep()};
        if (mudanca != SliderOrientationChange && estado == std::exchange(m_estado, estado) && !isSliderDown())
            return;
        const QRect antes = std::exchange(m_cursor, Parte(QStyle::SC_ScrollBarSlider));
        if (mudanca == SliderOrientationChange || !antes.isValid() || !m_cursor.isValid() || isSliderDown() ||
            underMouse()) {
            QScrollBar::sliderChange(mudanca);
            return;
        }
        // A line more on every side: the slider's frame may reach outside its rectangle.
        const QMargins borda(2, 2, 2, 2);
        update(QRegion(antes + borda) + (m_cursor + borda));
        // The arrows show whether the bar is at either end. A row added first widens the range and then moves to its
        // end: whether they changed is asked once the changes under way are done.
        if (Limites() != m_limitesPintados && !m_setasPedidas) {
            m_setasPedidas = true;
            QMetaObject::invokeMethod(this, [this] {
                m_setasPedidas = false;
                if (Limites() != m_limitesPintados)
                    update(Setas());
            }, Qt::QueuedConnection);
        }
    }

    void paintEvent(QPaintEvent* e) override
    {
        m_cursor = Parte(QStyle::SC_ScrollBarSlider);
        const auto pintada = [e](const QRect& r) { return e->region().intersected(r) == QRegion(r); };
        if (pintada(Parte(QStyle::SC_ScrollBarAddLine)) && pintada(Parte(QStyle::SC_ScrollBarSubLine)))
            m_limitesPintados = Limites();
        if (isSliderDown() || underMouse()) {
            m_imagem = QImage();
            QScrollBar::paintEvent(e);
            return;
        }
        QStyleOptionSlider opcao;
        initStyleOption(&opcao);
        opcao.subControls = QStyle::SC_All;
        opcao.activeSubControls = QStyle::SC_None;
        const qreal dpr = devicePixelRatioF();
        // Everything the style's drawing depends on: the same gives the same pixels.
        const std::array<qint64, 11> chave{width(),          height(),       qint64(dpr * 1000), qint64(opcao.state),
                                          palette().cacheKey(), qint64(orientation()), minimum(), maximum(),
                                          value(),          pageStep(),     qint64(isEnabled())};
        if (m_imagem.isNull() || chave != m_chave) {
            m_chave = chave;
            // The groove under the slider is drawn once for the bar's size and look; the slider and the arrows are
            // drawn on a copy of it. The style fills and strokes the groove along the whole bar, which the raster
            // engine hands to worker threads and waits for; the slider of a long list is short and drawn at once.
            const std::array<qint64, 7> aparencia{chave[0], chave[1], chave[2], chave[3], chave[4], chave[5], chave[10]};
            const auto Desenhar = [&](QImage& img, QStyle::SubControls partes) {
                QStyleOptionSlider o = opcao;
                o.subControls = partes;
                QPainter q(&img);
                style()->drawComplexControl(QStyle::CC_ScrollBar, &o, &q, this);
            };
            if (m_sulco.isNull() || aparencia != m_aparencia) {
                m_aparencia = aparencia;
                m_sulco = QImage(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr)),
                                 QImage::Format_ARGB32_Premultiplied);
                m_sulco.setDevicePixelRatio(dpr);
                m_sulco.fill(Qt::transparent);
                Desenhar(m_sulco, QStyle::SC_ScrollBarGroove | QStyle::SC_ScrollBarAddPage | QStyle::SC_ScrollBarSubPage);
            }
            m_imagem = m_sulco.copy();
            m_imagem.setDevicePixelRatio(dpr);
            // The slider and the arrows drawn band by band, on each band of the copy they touch (a line more on every
            // side for the slider's frame): the slider of a short list is most of the bar, and drawn in one piece its
            // fill too goes to the worker threads.
            const QMargins borda(2, 2, 2, 2);
            const QRegion partes = QRegion(Parte(QStyle::SC_ScrollBarSlider) + borda) +
                                   (Parte(QStyle::SC_ScrollBarAddLine) + borda) +
                                   (Parte(QStyle::SC_ScrollBarSubLine) + borda);
            const int linhas = m_imagem.height(), faixa = std::max(1, int(kFaixa * dpr));
            for (int d = 0; d < linhas; d += faixa) {
                const int altura = std::min(faixa, linhas - d);
                const QRect r(0, int(std::floor(d / dpr)), width(), int(std::ceil(altura / dpr)) + 1);
                if (!partes.intersects(r))
                    continue;
                // The band's rows of the copy itself, drawn through a painter moved up to them.
                QImage pedaco(m_imagem.scanLine(d), m_imagem.width(), altura, int(m_imagem.bytesPerLine()),
                              m_imagem.format());
                pedaco.setDevicePixelRatio(dpr);
                QStyleOptionSlider o = opcao;
                o.subControls = QStyle::SC_ScrollBarAddLine | QStyle::SC_ScrollBarSubLine |
                                QStyle::SC_ScrollBarSlider | QStyle::SC_ScrollBarFirst | QStyle::SC_ScrollBarLast;
                QPainter q(&pedaco);
                q.translate(0, -d / dpr);
                style()->drawComplexControl(QStyle::CC_ScrollBar, &o, &q, this);
            }
        }
        QPainter p(this);
        const QRect area = e->rect();
        for (int y = area.top() - area.top() % kFaixa; y <= area.bottom(); y += kFaixa) {
            const QRect r(0, y, width(), std::min(kFaixa, height() - y));
            // The bands the painted parts touch: the slider and the arrows leave the middle of a long bar out.
            if (r.isEmpty() || !e->region().intersects(r))
                continue;
            p.drawImage(r.topLeft(), m_imagem,
                        QRect(0, int(std::floor(y * dpr)), m_imagem.width(), int(std::ceil(r.height() * dpr))));
        }
    }

private:
    QRect Parte(QStyle::SubControl parte) const
    {
        if (!isVisible())
            return QRect();
        QStyleOptionSlider opcao;
        initStyleOption(&opcao);
        return style()->subControlRect(QStyle::CC_ScrollBar, &opcao, parte, this);
    }
    QRegion Setas() const { return QRegion(Parte(QStyle::SC_ScrollBarAddLine)) + Parte(QStyle::SC_ScrollBarSubLine); }
    // At the start, at the end, with nowhere to go.
    std::array<bool, 3> Limites() const
    {
        return {value() <= minimum(), value() >= maximum(), minimum() >= maximum()};
    }
    // The range, position and page the bar was last told of.
    std::array<int, 4> m_estado{0, 0, 0, 0};
    // Where the slider was last painted or asked painted; none while the bar is hidden.
    QRect m_cursor;
    // The ends the arrows were last painted for, and whether they are to be asked about.
    std::array<bool, 3> m_limitesPintados{true, true, false};
    bool m_setasPedidas = false;
    // The bar as last drawn by the style, and what it was drawn for.
    QImage m_imagem;
    std::array<qint64, 11> m_chave{};
    // The groove alone, and the size and look it was drawn for.
    QImage m_sulco;
    std::array<qint64, 7> m_aparencia{};
};

// The list's rows, flat: each row its cells' texts and, once its owner chose them, its colours. A row added at the end
// is one insertion, which the view lays out without asking anything of the rows before it but their place.
class ModeloDaLista : public QAbstractTableModel {
public:
    struct Linha {
        std::vector<QString> textos;  // an empty cell has no text at all
        bool pintada = false;         // colours chosen by the owner: brushes on every column (none: the list's own)
        QBrush fundo, fonte;
    };
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& pai = {}) const override { return pai.isValid() ? 0 : int(m_linhas.size()); }
    int columnCount(const QModelIndex& pai = {}) const override { return pai.isValid() ? 0 : m_colunas; }

    QVariant data(const QModelIndex& i, int papel) const override
    {
        if (!i.isValid() || size_t(i.row()) >= m_linhas.size())
            return {};
        const Linha& l = m_linhas[size_t(i.row())];
        const size_t c = size_t(i.column());
        switch (papel) {
        case Qt::DisplayRole:
        case Qt::EditRole: return c < l.textos.size() && !l.textos[c].isEmpty() ? QVariant(l.textos[c]) : QVariant();
        case Qt::BackgroundRole: return l.pintada ? QVariant(l.fundo) : QVariant();
        case Qt::ForegroundRole: return l.pintada ? QVariant(l.fonte) : QVariant();
        default: return {};
        }
    }

    QVariant headerData(int secao, Qt::Orientation o, int papel) const override
    {
        if (o != Qt::Horizontal || papel != Qt::DisplayRole || secao < 0 || secao >= m_colunas)
            return {};
        // A column without a title of its own is numbered, as a tree's header numbers them.
        return secao < m_titulos.size() ? m_titulos[secao] : QString::number(secao + 1);
    }

    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        if (!i.isValid())
            return Qt::ItemIsDropEnabled;
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled |
               Qt::ItemIsDropEnabled | Qt::ItemNeverHasChildren;
    }

    void Colunas(int n, const QStringList& titulos)
    {
        n = std::max(1, n);
        if (n > m_colunas) {
            beginInsertColumns({}, m_colunas, n - 1);
            m_colunas = n;
            endInsertColumns();
        } else if (n < m_colunas) {
            beginRemoveColumns({}, n, m_colunas - 1);
            m_colunas = n;
            endRemoveColumns();
        }
        if (titulos != m_titulos) {
            m_titulos = titulos;
            emit headerDataChanged(Qt::Horizontal, 0, m_colunas - 1);
        }
    }

    const Linha* Ler(int linha) const
    {
        return linha >= 0 && size_t(linha) < m_linhas.size() ? &m_linhas[size_t(linha)] : nullptr;
    }

    // Rows at the end, each as given.
    void Acrescentar(std::vector<Linha> novas)
    {
        if (novas.empty())
            return;
        const int primeira = int(m_linhas.size());
        beginInsertRows({}, primeira, primeira + int(novas.size()) - 1);
        for (Linha& l : novas)
            m_linhas.push_back(std::move(l));
        endInsertRows();
    }

    // A row's texts: each cell whose text changed is told to the view on its own, which paints that cell alone (a
    // range of cells paints the whole list).
    void Textos(int linha, const std::vector<QString>& textos)
    {
        Linha& l = m_linhas.at(size_t(linha));
        if (l.textos.size() < textos.size())
            l.textos.resize(textos.size());
        for (size_t c = 0; c < textos.size(); ++c) {
            if (l.textos[c] == textos[c])
                continue;
            l.textos[c] = textos[c];
            const QModelIndex i = index(linha, int(c));
            emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
        }
    }

    void Cores(int linha, const QBrush& fundo, const QBrush& fonte)
    {
        Linha& l = m_linhas.at(size_t(linha));
        if (l.pintada && l.fundo == fundo && l.fonte == fonte)
            return;
        l.pintada = true;
        l.fundo = fundo;
        l.fonte = fonte;
        for (int c = 0; c < m_colunas; ++c) {
            const QModelIndex i = index(linha, c);
            emit dataChanged(i, i, {Qt::BackgroundRole, Qt::ForegroundRole});
        }
    }

    // Keeps the first n rows.
    void Manter(int n)
    {
        n = std::max(0, n);
        if (n >= int(m_linhas.size()))
            return;
        beginRemoveRows({}, n, int(m_linhas.size()) - 1);
        m_linhas.resize(size_t(n));
        endRemoveRows();
    }

private:
    std::vector<Linha> m_linhas;
    int m_colunas = 1;
    QStringList m_titulos;
};

// The list's view. Rows added at the end are laid out without painting the whole list again: the rows above them
// and the titles show what they showed, so only the new rows are painted (and what a scroll uncovers). Any other
// change lays out and paints as the view does.
class ArvoreDaLista : public QTreeView {
public:
    ArvoreDaLista()
    {
        setVerticalScrollBar(new BarraDaLista(Qt::Vertical, this));
        setHorizontalScrollBar(new BarraDaLista(Qt::Horizontal, this));
        setModel(&m_modelo);
    }

    ModeloDaLista& Modelo() { return m_modelo; }

    // The rows from pLinha on were added at the end; a change of another kind (pLinha -1) paints all again.
    void Acrescidas(int pLinha)
    {
        if (pLinha < 0)
            m_estado = Tudo;
        else if (m_estado == Nada) {
            m_estado = Acrescimo;
            m_desde = pLinha;
        }
    }

    void doItemsLayout() override
    {
        const Estado estado = std::exchange(m_estado, Nada);
        QWidget* vp = viewport();
        QWidget* titulos = header()->viewport();
        const int linhas = m_modelo.rowCount();
        if (estado != Acrescimo || !vp->updatesEnabled() || !titulos->updatesEnabled() || m_desde > linhas) {
            QTreeView::doItemsLayout();
            return;
        }
        // Row height, titles' length and offset as laid out before: when any of them moves, all is painted.
        const auto geometria = [this, linhas] {
            return std::array<int, 3>{linhas > 0 ? visualRect(m_modelo.index(0, 0)).height() : -1, header()->length(),
                                      header()->offset()};
        };
        const std::array<int, 3> antes = m_desde > 0 ? geometria() : std::array<int, 3>{};
        // The view's layout asks both viewports to paint whole; they are held meanwhile (not through
        // setUpdatesEnabled, which paints whole when updates come back).
        vp->setAttribute(Qt::WA_UpdatesDisabled, true);
        titulos->setAttribute(Qt::WA_UpdatesDisabled, true);
        QTreeView::doItemsLayout();
        vp->setAttribute(Qt::WA_UpdatesDisabled, false);
        titulos->setAttribute(Qt::WA_UpdatesDisabled, false);
        if (m_desde > 0 && geometria() != antes) {
            vp->update();
            titulos->update();
            return;
        }
        // The new rows across the whole width: the background right of the last column too.
        if (m_desde < linhas) {
            const int topo = visualRect(m_modelo.index(m_desde, 0)).top();
            vp->update(QRect(0, topo, vp->width(), visualRect(m_modelo.index(linhas - 1, 0)).bottom() + 1 - topo));
        }
    }

private:
    enum Estado { Nada, Acrescimo, Tudo };
    Estado m_estado = Nada;
    int m_desde = 0;
    ModeloDaLista m_modelo;
};

ArvoreDaLista* Arvore(QWidget* w) { return static_cast<ArvoreDaLista*>(w); }

} // namespace

TListView::TListView(TComponent* AOwner) : TWinControl(AOwner, new Q<ArvoreDaLista>())
{
    auto* t = Arvore(Widget());
    t->setRootIsDecorated(false);
    t->setUniformRowHeights(true);
    t->setItemDelegate(new DelegadoDaLista(t));
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    QObject::connect(t, &QTreeView::clicked, [this](const QModelIndex&) {
        if (OnClick)
            OnClick(this);
    });
    // Titles take clicks, as the list's column click needs.
    t->header()->setSectionsClickable(true);
    // Columns keep their widths, as the list's do; a stretched last column is fitted to the list anew after
    // every layout, which paints all titles again.
    t->header()->setStretchLastSection(false);
    // A column is as narrow as it is set, down to the one-pixel columns that keep a value out of sight.
    t->header()->setMinimumSectionSize(0);
    QObject::connect(t->header(), &QHeaderView::sectionClicked, [this](int c) {
        if (OnColumnClick && c >= 0 && c < m_colunas.Count())
            OnColumnClick(this, m_colunas[c]);
    });
    m_pincel.AoMudar = [this] { AplicarFundo(); };
    SetBounds(0, 0, 250, 150);
}

void TListView::AplicarColunas()
{
    auto* t = Arvore(Widget());
    t->Acrescidas(-1);
    QStringList titulos;
    for (int i = 0; i < m_colunas.Count(); ++i)
        titulos << QS(m_colunas[i]->Caption());
    t->Modelo().Colunas(m_colunas.Count(), titulos);
    // Width 0 hides a column, as the lists of the screens use it.
    for (int i = 0; i < m_colunas.Count(); ++i) {
        t->setColumnHidden(i, m_colunas[i]->Width() == 0);
        t->setColumnWidth(i, m_colunas[i]->Width());
    }
}

namespace {

std::vector<QString> TextosQt(const std::vector<std::string>& textos)
{
    std::vector<QString> r;
    r.reserve(textos.size());
    for (const std::string& t : textos)
        r.push_back(t.empty() ? QString() : QS(t));
    return r;
}

} // namespace

void TListView::CoresDaLinha(int linha)
{
    if (m_cores.size() <= size_t(linha))
        m_cores.resize(size_t(linha) + 1, {clNone, clNone});
    if (!OnCustomDrawItem)
        return;
    TColor fundo = clNone, fonte = clNone;
    OnCustomDrawItem(this, linha, fundo, fonte);
    m_cores[size_t(linha)] = {fundo, fonte};
    Arvore(Widget())->Modelo().Cores(linha, fundo == clNone ? QBrush() : QBrush(QCor(fundo)),
                                     fonte == clNone ? QBrush() : QBrush(QCor(fonte)));
}

void TListView::Linhas(const std::vector<std::vector<std::string>>& linhas)
{
    auto* t = Arvore(Widget());
    const int selecionada = ItemIndex();
    t->setUpdatesEnabled(false);
    LinhasManter(int(linhas.size()));
    const int mantidas = t->Modelo().rowCount();
    for (size_t i = 0; i < linhas.size(); ++i) {
        if (int(i) < mantidas)
            t->Modelo().Textos(int(i), TextosQt(linhas[i]));
        else
            LinhaDefinir(int(i), linhas[i]);
    }
    m_cores.assign(linhas.size(), {clNone, clNone});
    for (size_t i = 0; i < linhas.size(); ++i)
        CoresDaLinha(int(i));
    t->setUpdatesEnabled(true);
    if (selecionada >= 0 && selecionada < int(linhas.size()))
        ItemIndex(selecionada);
}

void TListView::LinhaDefinir(int linha, const std::vector<std::string>& textos)
{
    if (linha < 0)
        return;
    auto* t = Arvore(Widget());
    ModeloDaLista& modelo = t->Modelo();
    const int linhas = modelo.rowCount();
    if (linha < linhas) {
        modelo.Textos(linha, TextosQt(textos));
        CoresDaLinha(linha);
        return;
    }
    // A new row joins the view with its texts and colours already (the empty rows before it without any): one
    // insertion, not a change per cell.
    t->Acrescidas(linhas);
    std::vector<ModeloDaLista::Linha> novas(size_t(linha - linhas + 1));
    ModeloDaLista::Linha& nova = novas.back();
    nova.textos = TextosQt(textos);
    if (m_cores.size() <= size_t(linha))
        m_cores.resize(size_t(linha) + 1, {clNone, clNone});
    if (OnCustomDrawItem) {
        TColor fundo = clNone, fonte = clNone;
        OnCustomDrawItem(this, linha, fundo, fonte);
        m_cores[size_t(linha)] = {fundo, fonte};
        nova.pintada = true;
        nova.fundo = fundo == clNone ? QBrush() : QBrush(QCor(fundo));
        nova.fonte = fonte == clNone ? QBrush() : QBrush(QCor(fonte));
    }
    modelo.Acrescentar(std::move(novas));
}

void TListView::LinhasManter(int n)
{
    auto* t = Arvore(Widget());
    if (t->Modelo().rowCount() > std::max(0, n))
        t->Acrescidas(-1);
    t->Modelo().Manter(n);
    if (m_cores.size() > size_t(t->Modelo().rowCount()))
        m_cores.resize(size_t(t->Modelo().rowCount()));
}

TColor TListView::CorDeFundo(int linha) const
{
    return linha >= 0 && linha < int(m_cores.size()) ? m_cores[size_t(linha)].first : clNone;
}

TColor TListView::CorDaFonte(int linha) const
{
    return linha >= 0 && linha < int(m_cores.size()) ? m_cores[size_t(linha)].second : clNone;
}

void TListView::RolarAte(int linha)
{
    auto* t = Arvore(Widget());
    if (linha >= 0 && linha < t->Modelo().rowCount())
        t->scrollTo(t->Modelo().index(linha, 0));
}

int TListView::LarguraDoTexto(const std::string& texto) const
{
    const QWidget* w = Widget();
    // The view's cell margins: the style's focus frame on both sides.
    const int margem = 2 * (w->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1) + 4;
    return w->fontMetrics().horizontalAdvance(QS(texto)) + margem;
}

int TListView::ItemsCount() const
{
    return Arvore(Widget())->Modelo().rowCount();
}

std::string TListView::Texto(int linha, int coluna) const
{
    const ModeloDaLista::Linha* l = Arvore(Widget())->Modelo().Ler(linha);
    return l && coluna >= 0 && size_t(coluna) < l->textos.size() ? l->textos[size_t(coluna)].toStdString()
                                                                   : std::string();
}

int TListView::ItemIndex() const
{
    const QModelIndex atual = Arvore(Widget())->currentIndex();
    return atual.isValid() ? atual.row() : -1;
}

void TListView::ItemIndex(int linha)
{
    auto* t = Arvore(Widget());
    const QModelIndex i = linha >= 0 && linha < t->Modelo().rowCount() ? t->Modelo().index(linha, 0) : QModelIndex();
    t->setCurrentIndex(i);
    if (i.isValid())
        t->scrollTo(i);
}

void TListView::AplicarFundo()
{
    QWidget* vp = Arvore(Widget())->viewport();
    QPalette pal = vp->palette();
    const TBitmap* b = m_pincel.Bitmap();
    if (b && !b->Empty())
        pal.setBrush(QPalette::Base, QBrush(b->Imagem()));
    else
        pal.setBrush(QPalette::Base, QBrush(QCor(m_pincel.Color())));
    vp->setPalette(pal);
    vp->setAutoFillBackground(true);
    vp->update();
}

void TListViewBrush::Bitmap(std::unique_ptr<TBitmap> b)
{
    m_bitmap = std::move(b);
    if (m_bitmap)
        m_bitmap->AoMudar = [this] { if (AoMudar) AoMudar(); };
    if (AoMudar)
        AoMudar();
}

void TListColumn::Caption(const std::string& s) { m_titulo = s; m_lista->AplicarColunas(); }
void TListColumn::Width(int w) { m_largura = std::max(0, w); m_lista->AplicarColunas(); }

int TListColumn::Index() const
{
    const auto& v = m_lista->Columns().m_colunas;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == this)
            return int(i);
    return -1;
}

TListColumn* TListColumns::Add()
{
    m_colunas.push_back(std::unique_ptr<TListColumn>(new TListColumn(m_lista)));
    m_lista->AplicarColunas();
    return m_colunas.back().get();
}

void TListColumns::Clear()
{
    m_colunas.clear();
    m_lista->AplicarColunas();
}
