/*
 * Builds small dialogs at run time and checks the frame that TMoldura puts round them: title bar
 * with its label, optional button bar, optional panel over the form, and the content between the
 * bars. Each test describes the dialog with a TMolduraMedidas, lets Dialogo assemble it and then
 * reads positions, names, colours and handlers from the resulting controls. Geometry is tested
 * straight after assembly, while colours, captions and button placement are tested after Aplicar
 * or Barras. The last test calls the form's OnMove by hand to see the window brought back onto the
 * screen.
 */
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMoldura.h"
#include <gtest/gtest.h>
#include <memory>

using namespace core;

namespace bibliotecaMoldura_teste {

struct Dialogo {
    // The form has no owner, so this pointer alone frees it. Being declared before moldura, it is
    // also destroyed after it.
    std::unique_ptr<TForm> form{new TForm(nullptr)};
    TMoldura moldura;
    TPanel* conteudo = nullptr;
    explicit Dialogo(const TMolduraMedidas& m)
    {
        form->Caption("Cadastro de clientes");
        moldura.Montar(form.get(), m);
        // The content comes after Montar, since its parent is either the panel or the form that
        // Montar has prepared.
        conteudo = moldura.CriarConteudo("pnlConteudo");
    }
};

TEST(Moldura, BarrasEConteudoConformeAsMedidas)
{
    const struct {
        TMolduraMedidas m;
        const char* caso;
    } casos[] = {
        {{.Largura = 360, .Altura = 170}, "dialog of the password boxes"},
        {{.Largura = 620, .Altura = 560, .LarguraLegenda = 580, .LegendaNegrito = true}, "label beside a close button"},
        {{.Largura = 360, .Altura = 290, .AlturaTitulo = 30, .AlturaBotoes = 46, .LegendaCentralizada = false,
          .LarguraLegenda = 300, .NomeTitulo = "pnlTitulo", .NomeLegenda = "lblTitulo"},
         "caption at the left"},
        {{.Largura = 400, .Altura = 310, .AlturaTitulo = 30, .AlturaBotoes = 40, .PainelDoForm = false,
          .LegendaCentralizada = false, .LarguraLegenda = 380},
         "bars on the form itself"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Dialogo d(c.m);
        const TMoldura& m = d.moldura;
        EXPECT_EQ(d.form->ClientWidth(), c.m.Largura);
        EXPECT_EQ(d.form->ClientHeight(), c.m.Altura);
        // The parent expected for bars and content: the form itself, or the panel covering it when
        // PainelDoForm is set.
        TWinControl* pai = d.form.get();
        if (c.m.PainelDoForm) {
            // ASSERT rather than EXPECT, because a null panel would be dereferenced on the next
            // lines. A failure here ends the whole test, so later rows do not run.
            ASSERT_NE(m.Painel, nullptr);
            EXPECT_EQ(m.Painel->Parent(), d.form.get());
            EXPECT_EQ(m.Painel->Align(), alClient);
            EXPECT_EQ(m.Painel->Name(), "pnlForm");
            pai = m.Painel;
        } else {
            EXPECT_EQ(m.Painel, nullptr);
        }
        for (TControl* p : std::initializer_list<TControl*>{m.Titulo, m.Botoes, d.conteudo})
            EXPECT_EQ(p->Parent(), pai) << p->Name();
        EXPECT_EQ(m.Titulo->Name(), c.m.NomeTitulo);
        EXPECT_EQ(m.Legenda->Name(), c.m.NomeLegenda);
        EXPECT_EQ(m.Botoes->Name(), "pnlBotoes");
        EXPECT_EQ(d.conteudo->Name(), "pnlConteudo");
        for (TPanel* p : {m.Titulo, m.Botoes, d.conteudo})
            EXPECT_EQ(p->Caption(), "") << p->Name();
        // The title on top, the buttons at the bottom, the content between them, all of one width.
        EXPECT_LE(m.Titulo->Top(), 1);
        EXPECT_EQ(m.Titulo->Height(), c.m.AlturaTitulo);
        // With a title of 30 starting at 1, the content must start at 31: no gap and no overlap.
        EXPECT_EQ(d.conteudo->Top(), m.Titulo->Top() + c.m.AlturaTitulo);
        EXPECT_EQ(m.Botoes->Height(), c.m.AlturaBotoes);
        EXPECT_EQ(m.Botoes->Top(), d.conteudo->Top() + d.conteudo->Height());
        // One pixel of slack at the bottom edge, as with the title's top above; the width check
        // below allows two, one for each side.
        EXPECT_GE(m.Botoes->Top() + m.Botoes->Height(), pai->ClientHeight() - 1);
        EXPECT_GT(d.conteudo->Height(), 0);
        for (TPanel* p : {m.Botoes, d.conteudo}) {
            EXPECT_EQ(p->Left(), m.Titulo->Left()) << p->Name();
            EXPECT_EQ(p->Width(), m.Titulo->Width()) << p->Name();
        }
        EXPECT_GE(m.Titulo->Width(), pai->ClientWidth() - 2);

        EXPECT_EQ(m.Legenda->Parent(), m.Titulo);
        // The label fills the bar only when it is centred and has no width of its own. The row
        // with LarguraLegenda 580 is centred yet keeps alNone, at left 4 and top 0.
        const bool preenche = c.m.LegendaCentralizada && c.m.LarguraLegenda == 0;
        EXPECT_EQ(m.Legenda->Align(), preenche ? alClient : alNone);
        EXPECT_EQ(m.Legenda->Alignment(), c.m.LegendaCentralizada ? taCenter : taLeftJustify);
        EXPECT_EQ(m.Legenda->Layout(), c.m.LegendaCentralizada ? tlCenter : tlTop);
        if (!preenche) {
            EXPECT_EQ(m.Legenda->Left(), c.m.LegendaCentralizada ? 4 : 8);
            EXPECT_EQ(m.Legenda->Top(), c.m.LegendaCentralizada ? 0 : 6);
        }
        EXPECT_EQ(m.Legenda->Font().Style().Contains(fsBold), c.m.LegendaNegrito);
        // Pressing the bar or its label drags the window.
        EXPECT_TRUE(m.Titulo->OnMouseDown);
        EXPECT_TRUE(m.Legenda->OnMouseDown);
        // No row sets DentroDaTela, so the form's move event must stay free.
        EXPECT_FALSE(d.form->OnMove);
    }
}

TEST(Moldura, SoABarraDeTituloQueNaoArrasta)
{
    Dialogo d({.Largura = 300, .Altura = 200, .AlturaTitulo = 40, .BarraDeBotoes = false, .PainelDoForm = false,
               .LegendaCentralizada = false, .Arrasta = false, .NomeTitulo = "pnlTitulo", .NomeLegenda = "lblTitulo"});
    TMoldura& m = d.moldura;
    // Without a button bar the pointer stays null, and the Aplicar call below has to cope with
    // that.
    EXPECT_EQ(m.Botoes, nullptr);
    EXPECT_EQ(m.Titulo->Name(), "pnlTitulo");
    // The content takes everything under the caption bar.
    EXPECT_EQ(d.conteudo->Top(), m.Titulo->Top() + 40);
    EXPECT_GE(d.conteudo->Top() + d.conteudo->Height(), d.form->ClientHeight() - 1);
    EXPECT_FALSE(m.Titulo->OnMouseDown);
    EXPECT_FALSE(m.Legenda->OnMouseDown);
    // The title bar is the button's owner and frees it, so the test does not delete it.
    auto* fechar = new TSpeedButton(m.Titulo);
    m.Aplicar({fechar}, {});
    EXPECT_EQ(m.Legenda->Caption(), "Cadastro de clientes");
    EXPECT_EQ(m.Titulo->Color(), cLayout_CorTitulo);
}

TEST(Moldura, AplicarDaOVisualDasBarrasComOsBotoesADireita)
{
    Dialogo d({.Largura = 360, .Altura = 170});
    TMoldura& m = d.moldura;
    auto* ok = new TBitBtn(m.Botoes);
    // Both buttons start at left 0, so any difference between their positions afterwards comes
    // from Aplicar.
    ok->SetBounds(0, 3, 82, 31);
    auto* cancelar = new TBitBtn(m.Botoes);
    cancelar->SetBounds(0, 3, 82, 31);
    auto* fechar = new TSpeedButton(m.Titulo);
    fechar->SetBounds(0, 1, 23, 23);

    m.Aplicar({fechar}, {cancelar, ok});
    EXPECT_EQ(d.form->BorderStyle(), bsNone);
    EXPECT_EQ(d.form->Color(), cLayout_CorMoldura);
    // Montar leaves the panel at alClient; Aplicar is what releases it from that alignment.
    EXPECT_EQ(m.Painel->Align(), alNone);
    EXPECT_EQ(m.Legenda->Caption(), "Cadastro de clientes");
    EXPECT_EQ(m.Titulo->Color(), cLayout_CorTitulo);
    EXPECT_EQ(m.Botoes->Color(), cLayout_CorGradiente);
    EXPECT_TRUE(fechar->Flat());
    EXPECT_GT(fechar->Left(), m.Titulo->Width() / 2);
    // Right to left: Cancelar at the right end, OK just before it.
    EXPECT_GT(cancelar->Left(), ok->Left());
    EXPECT_LE(ok->Left() + ok->Width(), cancelar->Left());
    EXPECT_GT(cancelar->Left() + cancelar->Width(), m.Botoes->Width() - 20);

    // A later show changes the caption the label shows.
    d.form->Caption("Outro");
    // Barras on its own must copy the form's caption to the label again, without a second Aplicar.
    m.Barras({fechar}, {cancelar, ok});
    EXPECT_EQ(m.Legenda->Caption(), "Outro");
}

TEST(Moldura, DentroDaTelaAposCadaMovimento)
{
    Dialogo d({.Largura = 200, .Altura = 100, .DentroDaTela = true});
    // The handler is called directly in the loop, so the test stops here if it was not set.
    ASSERT_TRUE(d.form->OnMove);
    const int W = Screen->Width(), H = Screen->Height();
    const int w = d.form->Width(), h = d.form->Height();
    // Position asked for, then position expected. A left of W - 50 would leave only 50 pixels
    // visible, so it becomes W - w; 20, 30 already fits and must not change.
    const struct { int l, t, left, top; } casos[] = {
        {-40, -10, 0, 0},
        {W - 50, H - 20, W - w, H - h},
        {20, 30, 20, 30},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.l) + "," + std::to_string(c.t));
        d.form->SetBounds(c.l, c.t, w, h);
        d.form->OnMove(d.form.get());
        EXPECT_EQ(d.form->Left(), c.left);
        EXPECT_EQ(d.form->Top(), c.top);
    }
}

} // namespace bibliotecaMoldura_teste
