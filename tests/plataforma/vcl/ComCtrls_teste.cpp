#include "plataforma/vcl/vcl.h"
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The first and last pixel lines of a row that hold ink (a dark pixel), from the row's top; -1 when none.
std::pair<int, int> LinhasComTinta(const QImage& imagem, const QRect& linha)
{
    int primeira = -1, ultima = -1;
    for (int y = linha.top(); y <= linha.bottom(); ++y)
        for (int x = linha.left(); x <= linha.right(); ++x)
            if (qGray(imagem.pixel(x, y)) < 128) {
                if (primeira < 0)
                    primeira = y - linha.top();
                ultima = y - linha.top();
                break;
            }
    return {primeira, ultima};
}

} // namespace

// The marks over accented capitals and under "Ç" stay inside their row: each row is painted clipped to itself,
// so a row only as high as the font's ascent and descent cut the tops of "Ú" and "Ê" away.
TEST(ListView, AcentosDasMaiusculasCabemNaLinha)
{
    for (const int tamanho : {9, 13, 18}) {
        SCOPED_TRACE("font size " + std::to_string(tamanho));
        std::unique_ptr<TForm> f(new TForm(nullptr));
        f->SetBounds(0, 0, 400, 300);
        auto* l = new TListView(f.get());
        l->Align(alClient);
        l->Font().Name("Lucida Console");
        l->Font().Size(tamanho);
        TListColumn* c = l->Columns().Add();
        c->Caption("Descrição");
        c->Width(360);
        l->Linhas({{"MUNDO"}, {"ÁÚÊÍÔ"}, {"ÇAÇA"}, {"MUNDO"}});
        f->Show();
        auto* t = static_cast<QTreeView*>(l->Widget());
        const QImage imagem = t->viewport()->grab().toImage();
        const QRect simples = t->visualRect(t->model()->index(0, 0));
        const QRect acentos = t->visualRect(t->model()->index(1, 0));
        const QRect cedilhas = t->visualRect(t->model()->index(2, 0));
        const auto [topoSimples, baseSimples] = LinhasComTinta(imagem, simples);
        const int topoAcentos = LinhasComTinta(imagem, acentos).first;
        const int baseCedilhas = LinhasComTinta(imagem, cedilhas).second;
        ASSERT_GE(topoSimples, 0);
        // The accents rise above the plain capitals and a blank pixel line is left above them.
        EXPECT_LT(topoAcentos, topoSimples - 1);
        EXPECT_GT(topoAcentos, 0);
        // The cedillas go below the plain capitals and end before the row does.
        EXPECT_GT(baseCedilhas, baseSimples + 1);
        EXPECT_LT(baseCedilhas, cedilhas.height() - 1);
    }
}

namespace {

// The region a widget painted since the last look.
class Pinturas : public QObject {
public:
    explicit Pinturas(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            regiao += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
    QRegion regiao;
};

// The screen shows of a window (the offscreen platform keeps it) what the window painted anew shows, once the
// layouts waiting are done and what they asked painted: each round of events can post the next.
void TelaComoPintadaDeNovo(QWidget* w, const char* passo)
{
    SCOPED_TRACE(passo);
    for (int rodada = 0; rodada < 3; ++rodada)
        QApplication::processEvents();
    const QImage tela = w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(tela, w->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

} // namespace

// A row added at the end of a list is painted alone, in the place it takes or the one the scroll leaves, and the
// titles are not painted again; after additions, scrolls, a changed row and removals, the screen shows what the
// window painted anew shows.
TEST(ListView, LinhaAcrescidaPintaSoElaEATelaFicaIgual)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    f->SetBounds(0, 0, 300, 200);
    auto* l = new TListView(f.get());
    l->Align(alClient);
    for (const char* titulo : {"Código", "Descrição"}) {
        TListColumn* c = l->Columns().Add();
        c->Caption(titulo);
        c->Width(120);
    }
    l->Linhas({{"1", "ARROZ"}, {"2", "FEIJÃO"}});
    f->Show();
    auto* t = static_cast<QTreeView*>(l->Widget());
    QApplication::processEvents();
    Pinturas linhas(t->viewport()), titulos(t->header()->viewport());
    int medidas = 0;
    for (int i = 2; i < 30; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const bool comBarra = t->verticalScrollBar()->isVisible();
        linhas.regiao = titulos.regiao = QRegion();
        l->LinhaDefinir(i, {std::to_string(i + 1), "PRODUTO " + std::to_string(i + 1)});
        l->RolarAte(i);
        QApplication::processEvents();
        const QRect nova = t->visualRect(t->model()->index(i, 0));
        EXPECT_TRUE(linhas.regiao.contains(nova));
        // The scroll bar's coming makes the rows and titles narrower: all of them painted again.
        if (comBarra) {
            EXPECT_TRUE(titulos.regiao.isEmpty());
            EXPECT_LE(linhas.regiao.boundingRect().height(), 2 * nova.height());
            ++medidas;
        }
    }
    EXPECT_GT(medidas, 10);
    TelaComoPintadaDeNovo(f->Widget(), "rows added");
    l->LinhaDefinir(27, {"28", "OUTRO PRODUTO"});
    TelaComoPintadaDeNovo(f->Widget(), "a changed row");
    l->LinhasManter(3);
    TelaComoPintadaDeNovo(f->Widget(), "rows removed");
    l->LinhaDefinir(3, {"4", "LEITE"});
    TelaComoPintadaDeNovo(f->Widget(), "a row added after removals");
}

namespace {

// The style's own paint of every cell, with the list's row heights.
class PinturaDoEstilo : public QStyledItemDelegate {
public:
    PinturaDoEstilo(QAbstractItemDelegate* medidas, QObject* pai) : QStyledItemDelegate(pai), m_medidas(medidas) {}
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        return m_medidas->sizeHint(o, i);
    }

private:
    QAbstractItemDelegate* m_medidas;
};

} // namespace

// The list paints its cells pixel for pixel as the style does, the first time and again: plain text, accents, empty
// cells, a row of its own colours, the selected row and a text too long for its column, in the list's font and in a
// larger one.
TEST(ListView, CelulasPintadasComoOEstiloAsPinta)
{
    for (const int tamanho : {0, 14}) {
        SCOPED_TRACE("font size " + std::to_string(tamanho));
        std::unique_ptr<TForm> f(new TForm(nullptr));
        f->SetBounds(0, 0, 420, 220);
        auto* l = new TListView(f.get());
        l->Align(alClient);
        if (tamanho > 0)
            l->Font().Size(tamanho);
        for (const auto& [titulo, largura] : {std::pair{"Código", 60}, {"Descrição", 150}, {"Total", 90}}) {
            TListColumn* c = l->Columns().Add();
            c->Caption(titulo);
            c->Width(largura);
        }
        l->OnCustomDrawItem = [](TObject*, int linha, TColor& fundo, TColor& fonte) {
            if (linha == 1) {
                fundo = clNavy;
                fonte = clWhite;
            }
        };
        l->Linhas({{"0001", "ARROZ TIPO 1", "12,90"},
                   {"0002", "FEIJÃO ÇÁÚÊ", "8,49"},
                   {"0003", "", "1.234,56"},
                   {"0004", "DESCRIÇÃO LONGA DEMAIS PARA A COLUNA DA LISTA", "0,99"}});
        l->ItemIndex(2);
        f->Show();
        QApplication::processEvents();
        auto* t = static_cast<QTreeView*>(l->Widget());
        if (std::strcmp(t->style()->metaObject()->className(), "QFusionStyle") != 0)
            GTEST_SKIP() << "the list paints its own cells only in the default style";
        const QImage nossa = t->viewport()->grab().toImage();
        QAbstractItemDelegate* nosso = t->itemDelegate();
        t->setItemDelegate(new PinturaDoEstilo(nosso, t));
        const QImage doEstilo = t->viewport()->grab().toImage();
        t->setItemDelegate(nosso);
        EXPECT_EQ(nossa, doEstilo);
        // Painted again, with the texts as laid out the first time.
        EXPECT_EQ(t->viewport()->grab().toImage(), doEstilo);
    }
}

// The list's scroll bar, painted in bands, shows what the style paints for a bar of the same size and position: on
// a short list growing row by row, whose slider is most of the bar and crosses several bands, and at the top, in the
// middle and at the end of a long list.
TEST(ListView, BarraDeRolagemPintadaComoOEstiloAPinta)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    f->SetBounds(0, 0, 300, 420);
    auto* l = new TListView(f.get());
    l->Align(alClient);
    TListColumn* c = l->Columns().Add();
    c->Caption("Descrição");
    c->Width(200);
    f->Show();
    QApplication::processEvents();
    auto* t = static_cast<QTreeView*>(l->Widget());
    QScrollBar* barra = t->verticalScrollBar();
    QScrollBar doEstilo(Qt::Vertical, t);
    const auto conferir = [&] {
        doEstilo.setRange(barra->minimum(), barra->maximum());
        doEstilo.setPageStep(barra->pageStep());
        doEstilo.setSingleStep(barra->singleStep());
        doEstilo.setValue(barra->value());
        doEstilo.resize(barra->size());
        EXPECT_EQ(barra->grab().toImage(), doEstilo.grab().toImage());
    };
    int curtas = 0;
    for (int i = 0; i < 40; ++i) {
        l->LinhaDefinir(i, {"PRODUTO " + std::to_string(i)});
        l->RolarAte(i);
        QApplication::processEvents();
        if (!barra->isVisible())
            continue;
        SCOPED_TRACE("short list, row " + std::to_string(i));
        conferir();
        ++curtas;
    }
    ASSERT_GT(curtas, 0);
    TelaComoPintadaDeNovo(f->Widget(), "rows added to a short list");

    std::vector<std::vector<std::string>> linhas;
    for (int i = 0; i < 300; ++i)
        linhas.push_back({"PRODUTO " + std::to_string(i)});
    l->Linhas(linhas);
    QApplication::processEvents();
    ASSERT_TRUE(barra->isVisible());
    ASSERT_GT(barra->height(), 2 * 64);
    for (const int linha : {0, 150, 299}) {
        SCOPED_TRACE("row " + std::to_string(linha));
        l->RolarAte(linha);
        QApplication::processEvents();
        conferir();
    }
    // Rows added at the end paint the slider's old and new place, not the middle of the bar nor the arrows of a bar
    // that stays at its end, and the screen keeps showing the bar the style paints. The first row after the jumps
    // above may still paint it whole.
    Pinturas pintado(barra);
    QStyleOptionSlider opcao;
    opcao.initFrom(barra);
    opcao.orientation = Qt::Vertical;
    const QRect seta = barra->style()->subControlRect(QStyle::CC_ScrollBar, &opcao, QStyle::SC_ScrollBarSubLine, barra);
    for (int i = 300; i < 340; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        pintado.regiao = QRegion();
        l->LinhaDefinir(i, {"PRODUTO " + std::to_string(i)});
        l->RolarAte(i);
        QApplication::processEvents();
        EXPECT_FALSE(i > 300 && pintado.regiao.contains(QPoint(barra->width() / 2, barra->height() / 2)));
        EXPECT_FALSE(i > 300 && !seta.isEmpty() && pintado.regiao.contains(seta.center()));
    }
    TelaComoPintadaDeNovo(f->Widget(), "rows added to a long list");
    l->RolarAte(0);
    TelaComoPintadaDeNovo(f->Widget(), "back to the top");
}

// With columns wider than the list both bars show, and the view's layout at every row added has both painted again:
// what they show is kept from one paint to the next, and must still be what the style paints for their size and
// position, as rows are added, the list is scrolled sideways and it is narrowed.
TEST(ListView, DuasBarrasPintadasComoOEstiloAsPinta)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    f->SetBounds(0, 0, 300, 420);
    auto* l = new TListView(f.get());
    l->Align(alClient);
    for (const int largura : {120, 260}) {
        TListColumn* c = l->Columns().Add();
        c->Caption("Coluna");
        c->Width(largura);
    }
    std::vector<std::vector<std::string>> linhas;
    for (int i = 0; i < 40; ++i)
        linhas.push_back({std::to_string(i), "PRODUTO " + std::to_string(i)});
    l->Linhas(linhas);
    f->Show();
    QApplication::processEvents();
    auto* t = static_cast<QTreeView*>(l->Widget());
    ASSERT_TRUE(t->verticalScrollBar()->isVisible());
    ASSERT_TRUE(t->horizontalScrollBar()->isVisible());
    const auto conferir = [t](const std::string& passo) {
        for (QScrollBar* barra : {t->verticalScrollBar(), t->horizontalScrollBar()}) {
            SCOPED_TRACE(passo + (barra->orientation() == Qt::Vertical ? ", vertical bar" : ", horizontal bar"));
            QScrollBar doEstilo(barra->orientation(), t);
            doEstilo.setRange(barra->minimum(), barra->maximum());
            doEstilo.setPageStep(barra->pageStep());
            doEstilo.setSingleStep(barra->singleStep());
            doEstilo.setValue(barra->value());
            doEstilo.resize(barra->size());
            EXPECT_EQ(barra->grab().toImage(), doEstilo.grab().toImage());
        }
    };
    conferir("shown");
    for (int i = 40; i < 70; ++i) {
        l->LinhaDefinir(i, {std::to_string(i), "PRODUTO " + std::to_string(i)});
        l->RolarAte(i);
        QApplication::processEvents();
        if (i % 10 == 9)
            conferir("row " + std::to_string(i));
    }
    t->horizontalScrollBar()->setValue(t->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    conferir("scrolled sideways");
    f->SetBounds(0, 0, 250, 300);
    QApplication::processEvents();
    conferir("narrowed");
    TelaComoPintadaDeNovo(f->Widget(), "both bars");
}
