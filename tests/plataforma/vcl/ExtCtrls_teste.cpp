#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/vcl.h"
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>
#if __has_include(<QTest>)
#include <QTest>
#define MERVAN_COM_QTEST 1
#endif

namespace {

// Processes events until the condition holds or the attempts run out; no assertion on time.
template <class C>
bool Aguardar(C cond)
{
    for (int i = 0; i < 2000 && !cond(); ++i) {
        Application->ProcessMessages();
        Sleep(1);
    }
    return cond();
}

TEST(Timer, DisparaNoLacoDeEventosEParaQuandoDesligado)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* t = new TTimer(f.get());
    EXPECT_TRUE(t->Enabled());
    EXPECT_EQ(t->Interval(), 1000);
    int disparos = 0;
    TObject* remetente = nullptr;
    t->Interval(5);
    t->OnTimer = [&](TObject* s) {
        remetente = s;
        if (++disparos == 3)
            t->Enabled(false);
    };
    EXPECT_EQ(disparos, 0) << "nothing fires without the event loop";
    ASSERT_TRUE(Aguardar([&] { return disparos >= 3; }));
    EXPECT_EQ(remetente, t);
    for (int i = 0; i < 20; ++i) {
        Application->ProcessMessages();
        Sleep(1);
    }
    EXPECT_EQ(disparos, 3);
    t->Interval(0);
    t->Enabled(true);  // an interval of zero never fires
    for (int i = 0; i < 20; ++i) {
        Application->ProcessMessages();
        Sleep(1);
    }
    EXPECT_EQ(disparos, 3);
}

TEST(Notebook, PaginasPorNomeEControlesNaPagina)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* nb = new TNotebook(f.get());
    nb->Pages().Text("Principal\r\nBarraDeProgresso\r\n");
    ASSERT_EQ(nb->Pages().Count(), 2);
    auto* barra = new TProgressBar(nb->Page(1));
    barra->Align(alClient);
    nb->SetBounds(0, 0, 200, 40);
    f->Show();
    EXPECT_EQ(nb->ActivePage(), "Principal");
    EXPECT_FALSE(barra->Showing());
    nb->ActivePage("BarraDeProgresso");
    EXPECT_EQ(nb->PageIndex(), 1);
    EXPECT_TRUE(barra->Showing());
    EXPECT_EQ(barra->Width(), 200);
    nb->ActivePage("Inexistente");
    EXPECT_EQ(nb->PageIndex(), 1);
    barra->Max(50);
    barra->Position(80);
    EXPECT_EQ(barra->Position(), 50);
}

TEST(PageControl, AbasEPaginaAtiva)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* pc = new TPageControl(f.get());
    auto* a = new TTabSheet(pc);
    a->Caption("&Geral");
    auto* b = new TTabSheet(pc);
    b->Caption("Fiscal");
    int mudancas = 0;
    pc->OnChange = [&](TObject*) { ++mudancas; };
    f->Show();
    EXPECT_EQ(pc->PageCount(), 2);
    EXPECT_EQ(pc->ActivePage(), a);
    pc->ActivePage(b);
    EXPECT_EQ(pc->ActivePageIndex(), 1);
    EXPECT_EQ(b->PageIndex(), 1);
    EXPECT_TRUE(b->Showing());
    EXPECT_FALSE(a->Showing());
    EXPECT_EQ(mudancas, 0) << "a page chosen by code fires no OnChange";
    delete a;
    EXPECT_EQ(pc->PageCount(), 1);
    EXPECT_EQ(b->PageIndex(), 0);
}

TEST(RadioGroup, ItemIndexMarcaEDisparaOnClick)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* g = new TRadioGroup(f.get());
    g->Caption("Tipo");
    g->Items().Add("Física");
    g->Items().Add("Jurídica");
    int cliques = 0;
    g->OnClick = [&](TObject*) { ++cliques; };
    EXPECT_EQ(g->ItemIndex(), -1);
    g->ItemIndex(1);
    EXPECT_EQ(g->ItemIndex(), 1);
    EXPECT_EQ(cliques, 1);
    g->ItemIndex(5);
    EXPECT_EQ(g->ItemIndex(), -1);
}

#ifdef MERVAN_COM_QTEST
// The user's way in, on a shown form: a click anywhere on an item's face (beside its short caption too) and the
// arrows, which go round the items in their order; OnClick only when the chosen item changes.
TEST(RadioGroup, CliqueNoItemESetasMudamOItemEDisparamOnClick)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    f->SetBounds(0, 0, 400, 200);
    auto* g = new TRadioGroup(f.get());
    g->Parent(f.get());
    g->SetBounds(10, 10, 300, 50);
    g->Columns(2);
    g->Items().Add("total");
    g->Items().Add("parcial");
    g->ItemIndex(0);
    std::vector<int> cliques;
    g->OnClick = [&](TObject*) { cliques.push_back(g->ItemIndex()); };
    f->Show();
    const auto botoes = g->Widget()->findChildren<QRadioButton*>();
    ASSERT_EQ(botoes.size(), 2);
    const auto clicar = [](QRadioButton* b) {
        // the far end of the face, well past the caption
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(b->width() - 4, b->height() / 2));
        Application->ProcessMessages();
    };
    const auto tecla = [&](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : botoes[0], k);
        Application->ProcessMessages();
    };
    clicar(botoes[1]);
    EXPECT_EQ(g->ItemIndex(), 1);
    EXPECT_TRUE(botoes[1]->isChecked());
    EXPECT_FALSE(botoes[0]->isChecked());
    clicar(botoes[1]);  // the chosen item again: no change, no event
    EXPECT_EQ(cliques, (std::vector<int>{1}));

    botoes[1]->setFocus();
    const struct { Qt::Key tecla; int item; } setas[] = {
        {Qt::Key_Left, 0}, {Qt::Key_Left, 1},  // round from the first to the last
        {Qt::Key_Right, 0}, {Qt::Key_Down, 1}, {Qt::Key_Up, 0},
    };
    std::vector<int> esperados{1};
    for (const auto& s : setas) {
        SCOPED_TRACE(s.item);
        tecla(s.tecla);
        EXPECT_EQ(g->ItemIndex(), s.item);
        EXPECT_TRUE(botoes[s.item]->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), botoes[s.item]);
        esperados.push_back(s.item);
    }
    EXPECT_EQ(cliques, esperados);
    // Code that sets the item changes the marks too.
    g->ItemIndex(1);
    EXPECT_TRUE(botoes[1]->isChecked());
    EXPECT_FALSE(botoes[0]->isChecked());
}

TEST(RadioButton, CliqueAoLadoDoTextoMarca)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    f->SetBounds(0, 0, 400, 200);
    auto* r = new TRadioButton(f.get());
    r->Parent(f.get());
    r->SetBounds(10, 10, 200, 20);
    r->Caption("Data");
    int cliques = 0;
    r->OnClick = [&](TObject*) { ++cliques; };
    f->Show();
    QTest::mouseClick(r->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(190, 10));
    Application->ProcessMessages();
    EXPECT_TRUE(r->Checked());
    EXPECT_EQ(cliques, 1);
}
#endif

TEST(Imagem, AreaDaFiguraPorEsticarProporcionalECentro)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* img = new TImage(f.get());
    img->SetBounds(0, 0, 100, 50);
    img->Picture().Assign(QImage(40, 40, QImage::Format_RGB32));
    const struct {
        bool esticar, proporcional, centro;
        TRect area;
    } casos[] = {
        {false, false, false, {0, 0, 40, 40}},
        {false, false, true, {30, 5, 70, 45}},
        {true, false, false, {0, 0, 100, 50}},
        {true, true, false, {0, 0, 50, 50}},   // the height limits a square picture
        {true, true, true, {25, 0, 75, 50}},
        {false, true, true, {30, 5, 70, 45}},  // proportional alone only shrinks a larger picture
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.esticar << c.proporcional << c.centro);
        img->Stretch(c.esticar);
        img->Proportional(c.proporcional);
        img->Center(c.centro);
        EXPECT_EQ(img->AreaDaFigura(), c.area);
    }
    img->AutoSize(true);
    EXPECT_EQ(img->Width(), 40);
}

TEST(Painel, CorETituloEBevelsContamNaArea)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* p = new TPanel(f.get());
    p->SetBounds(0, 0, 200, 100);
    p->BevelWidth(3);
    auto* filho = new TPanel(p);
    filho->Align(alClient);
    EXPECT_EQ(filho->BoundsRect(), (TRect{3, 3, 197, 97}));
    p->BevelOuter(bvNone);
    EXPECT_EQ(filho->BoundsRect(), (TRect{0, 0, 200, 100}));
    p->Color(TColor(0x955913));
    EXPECT_EQ(p->Widget()->palette().color(QPalette::Window), QColor(0x13, 0x59, 0x95));
    EXPECT_EQ(ColorToRGB(clWhite), 0xFFFFFF);
    EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0);
}

TEST(HtmlView, MostraAPaginaELimpaComAboutBlank)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* w = new TWebBrowser(f.get());
    w->Html("<Html><body><b>Venda</b> gravada</body></Html>");
    EXPECT_EQ(w->TextoVisivel(), "Venda gravada");
    w->Navigate("about:blank");
    EXPECT_EQ(w->TextoVisivel(), "");
}

TEST(LinkLabel, EnderecosComoEscritosETextoForaDosLinksSemMarcacao)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* l = new TLinkLabel(f.get());
    l->Parent(f.get());
    std::vector<std::string> clicados;
    l->OnLinkClick = [&](TObject* s, const std::string& link, TSysLinkType tipo) {
        EXPECT_EQ(s, l);
        EXPECT_EQ(tipo, sltURL);
        clicados.push_back(link);
    };
    l->Caption("Baixe <a href=\"https://x.exemplo/a?b=1&c=<2>\">aqui</a> ou <A HREF='ftp://y/z'>l&aacute;</A> <b>");
    EXPECT_EQ(l->Links(), (std::vector<std::string>{"https://x.exemplo/a?b=1&c=<2>", "ftp://y/z"}));
    // What the widget shows: the links' texts, the rest as typed (no markup of the caption reaches it).
    auto* q = static_cast<QLabel*>(l->Widget());
    QTextDocument d;
    d.setHtml(q->text());
    EXPECT_EQ(d.toPlainText().toStdString(), "Baixe aqui ou l&aacute; <b>");

    // The widget's own click and a click from code give the address as written.
    ASSERT_TRUE(QMetaObject::invokeMethod(q, "linkActivated", Q_ARG(QString, "#1")));
    l->ClicarLink(0);
    l->ClicarLink(5);  // no such link: nothing
    EXPECT_EQ(clicados, (std::vector<std::string>{"ftp://y/z", "https://x.exemplo/a?b=1&c=<2>"}));

    l->Caption("<a href=\"\">Sem endereço</a>");
    EXPECT_EQ(l->Links(), std::vector<std::string>{""});
    l->Caption("sem link <a href=\"x\">aberto");
    EXPECT_TRUE(l->Links().empty());
}

} // namespace
