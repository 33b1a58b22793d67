/*
 * Checks main and popup menus, the status bar and the toolbar, by the rectangles they give and the
 * click handlers they call. Menu items are reached both by their own Click and by the Qt action
 * behind them, and the two ways must agree. Expected positions are worked out from the widths set
 * in each test, while the menu bar's height is asked of the bar, since it varies with the style.
 */
#include "plataforma/vcl/vcl.h"
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <memory>
#if __has_include(<QTest>)
#include <QTest>
// Set when the Qt Test header is present; without it the shortcut test, which needs a simulated
// key press, is left out of the build.
#define MERVAN_COM_QTEST 1
#endif

namespace {

class FormComMenu : public testing::Test {
protected:
    void SetUp() override
    {
        form.reset(new TForm(nullptr));
        form->SetBounds(0, 0, 400, 300);
        conteudo = new TPanel(form.get());
        conteudo->Align(alClient);
        menu = new TMainMenu(form.get());
        vendas = new TMenuItem(form.get());
        vendas->Caption("&Vendas");
        menu->Items().Add(vendas);
        frente = new TMenuItem(form.get());
        frente->Caption("Frente de caixa");
        vendas->Add(frente);
        auto* linha = new TMenuItem(form.get());
        // A caption of a single hyphen makes the item a separator line, which still counts as one
        // of the three children of the menu.
        linha->Caption("-");
        vendas->Add(linha);
        trocar = new TMenuItem(form.get());
        trocar->Caption("Mudar usuário");
        trocar->ShortCut(ShortCut(VK_F2));
        vendas->Add(trocar);
        form->Menu(menu);
    }
    // Owns the form, and through it the components created with the form as owner; the raw
    // pointers below are not to be deleted.
    std::unique_ptr<TForm> form;
    TPanel* conteudo;
    TMainMenu* menu;
    TMenuItem *vendas, *frente, *trocar;
};

TEST_F(FormComMenu, AreaClienteComecaAbaixoDaBarra)
{
    const int barra = menu->Barra()->sizeHint().height();
    ASSERT_GT(barra, 0);
    EXPECT_EQ(form->ClientHeight(), 300 - barra);
    // Client coordinates start below the bar, so the panel's top is 0 here, while its widget lies
    // at y = barra in the window.
    EXPECT_EQ(conteudo->BoundsRect(), (TRect{0, 0, 400, 300 - barra}));
    EXPECT_EQ(conteudo->Widget()->y(), barra);
    EXPECT_EQ(menu->Barra()->actions().size(), 1);
    EXPECT_EQ(vendas->Count(), 3);
    EXPECT_TRUE(vendas->Items(1)->IsLine());
    EXPECT_EQ(ShortCut('S', ssCtrl | ssShift), 'S' | scCtrl | scShift);
}

TEST_F(FormComMenu, CliqueDoItemEItemDesabilitado)
{
    int cliques = 0;
    frente->OnClick = [&](TObject* s) {
        EXPECT_EQ(s, frente);
        ++cliques;
    };
    frente->Click();
    frente->Enabled(false);
    frente->Click();
    // The disabled item must ignore both its own Click and its action, so the count stays at the 1
    // of the first click.
    frente->Acao()->trigger();
    EXPECT_EQ(cliques, 1);
    frente->Enabled(true);
    frente->Acao()->trigger();  // as the user picks it in the menu
    EXPECT_EQ(cliques, 2);
}

#ifdef MERVAN_COM_QTEST
TEST_F(FormComMenu, AtalhoDoItemNaJanela)
{
    int trocas = 0;
    trocar->OnClick = [&](TObject*) { ++trocas; };
    form->Show();
    // The key goes to the panel, not to the menu, so the shortcut has to work from a control
    // elsewhere in the window.
    QTest::keyClick(conteudo->Widget(), Qt::Key_F2);
    EXPECT_EQ(trocas, 1);
}
#endif

TEST(MenuSuspenso, CliqueDireitoAbreComOControle)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* grade = new TPanel(f.get());
    auto* pm = new TPopupMenu(f.get());
    auto* exportar = new TMenuItem(f.get());
    exportar->Caption("Exportar");
    pm->Items().Add(exportar);
    grade->PopupMenu(pm);
    int aberturas = 0;
    pm->OnPopup = [&](TObject*) { ++aberturas; };
    f->Show();
    QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(5, 5), grade->Widget()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(grade->Widget(), &ev);
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(pm->PopupComponent(), grade);
    // The item's parent is the popup's root item, whose action holds the menu on screen.
    QMenu* aberto = exportar->Parent()->Acao()->menu();
    ASSERT_NE(aberto, nullptr);
    EXPECT_TRUE(aberto->isVisible());
    aberto->hide();
}

TEST(BarraDeStatus, PaineisLadoALadoEOUltimoComORestante)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    f->SetBounds(0, 0, 500, 200);
    auto* sb = new TStatusBar(f.get());
    auto* data = sb->AddPanel();
    data->Width(100);
    data->Text("05/02/2026");
    sb->AddPanel()->Width(150);
    // The last panel's own width of 10 is ignored: it starts at 100 + 150 = 250 and runs to the
    // right edge, 500.
    sb->AddPanel()->Width(10);
    EXPECT_EQ(sb->BoundsRect(), (TRect{0, 181, 500, 200}));
    EXPECT_EQ(sb->PanelRect(0), (TRect{0, 0, 100, 19}));
    EXPECT_EQ(sb->PanelRect(1), (TRect{100, 0, 250, 19}));
    EXPECT_EQ(sb->PanelRect(2), (TRect{250, 0, 500, 19}));
    EXPECT_EQ(sb->Panels(0)->Text(), "05/02/2026");
}

TEST(BarraDeFerramentas, BotoesDaEsquerdaSemOsOcultos)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    f->SetBounds(0, 0, 500, 200);
    auto* tb = new TToolBar(f.get());
    auto* caixa = new TToolButton(tb);
    caixa->Width(60);
    auto* pedido = new TToolButton(tb);
    pedido->Width(40);
    auto* sep = new TToolButton(tb);
    sep->Style(tbsSeparator);
    auto* sair = new TToolButton(tb);
    sair->Width(30);
    EXPECT_EQ(tb->BoundsRect(), (TRect{0, 0, 500, 29}));
    // 60 + 40 for the two buttons and 8 for the separator. With the 40 hidden, the separator moves
    // to 60 and the last button to 68.
    EXPECT_EQ(sair->Left(), 108);
    pedido->Visible(false);
    EXPECT_EQ(sep->Left(), 60);
    EXPECT_EQ(sair->Left(), 68);
    int cliques = 0;
    sair->OnClick = [&](TObject*) { ++cliques; };
    sep->OnClick = [&](TObject*) { ++cliques; };
    sair->Click();
    // A separator does not call its handler, so the shared counter keeps the single click of the
    // button.
    sep->Click();
    EXPECT_EQ(cliques, 1);
}

} // namespace
