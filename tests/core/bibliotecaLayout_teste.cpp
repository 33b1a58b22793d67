#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaCor.h"
#include "core/bibliotecaImagem.h"
#include "core/bibliotecaLayout.h"
#include <QColor>
#include <QWidget>
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <tuple>

using namespace core;

namespace {

// A dialog as the screens build it: a panel holding the whole screen, a caption bar, a button bar.
struct Dialogo {
    std::unique_ptr<TForm> form{new TForm(nullptr)};
    TPanel* pnlFundo;
    TPanel* pnlTitulo;
    TLabel* lblTitulo;
    TPanel* pnlBotoes;
    Dialogo()
    {
        form->SetBounds(0, 0, 500, 300);
        form->Caption("Cadastro de clientes");
        pnlFundo = Painel("pnlFundo", nullptr, 0, 0, 500, 300);
        pnlTitulo = Painel("pnlTitulo", pnlFundo, 0, 0, 400, 30);
        lblTitulo = new TLabel(form.get());
        lblTitulo->Name("lblTitulo");
        lblTitulo->Parent(pnlTitulo);
        pnlBotoes = Painel("pnlBotoes", pnlFundo, 0, 250, 400, 37);
    }
    TPanel* Painel(const char* nome, TWinControl* pai, int l, int t, int w, int h)
    {
        auto* p = new TPanel(form.get());
        p->Name(nome);
        if (pai)
            p->Parent(pai);
        p->SetBounds(l, t, w, h);
        return p;
    }
    template <class B = TBitBtn>
    B* Botao(const char* nome, TPanel* pai, int w = 75, int h = 25)
    {
        auto* b = new B(form.get());
        b->Name(nome);
        b->Parent(pai);
        b->SetBounds(0, 0, w, h);
        return b;
    }
};

std::vector<TImagemGradiente*> Gradientes(TPanel* p)
{
    std::vector<TImagemGradiente*> r;
    for (int i = 0; i < p->ControlCount(); ++i)
        if (auto* g = dynamic_cast<TImagemGradiente*>(p->Controls(i)))
            r.push_back(g);
    return r;
}

QColor Pixel(TImage* img, int x, int y) { return QColor(img->Picture().Graphic().pixel(x, y)); }
QColor CorQt(TColor c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

bool Perto(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
}

// One gradient picture filling the bar, white at the top, the bar colour at the bottom (a wide bar takes
// its steps over the width, so the outer rows are a few steps in).
void ConfereGradiente(TPanel* p, TComponent* dono)
{
    auto g = Gradientes(p);
    ASSERT_EQ(g.size(), 1u) << p->Name();
    EXPECT_EQ(g[0]->Owner(), dono);
    EXPECT_EQ(g[0]->BoundsRect(), (TRect{0, 0, p->ClientWidth(), p->ClientHeight()}));
    EXPECT_TRUE(g[0]->Stretch());
    EXPECT_TRUE(Perto(Pixel(g[0], 0, 0), QColor(255, 255, 255))) << Pixel(g[0], 0, 0).name().toStdString();
    const QColor fundo = Pixel(g[0], 0, p->ClientHeight() - 1);
    EXPECT_TRUE(Perto(fundo, CorQt(cLayout_CorBarra))) << fundo.name().toStdString();
}

TEST(FormModerno, MolduraSemBordaEPainelInternoArredondado)
{
    Dialogo d;
    d.pnlFundo->Align(alClient);
    FormModerno(d.form.get(), d.pnlFundo);
    EXPECT_EQ(d.form->BorderStyle(), bsNone);
    EXPECT_EQ(d.form->BorderWidth(), 2);
    EXPECT_EQ(d.form->Color(), cLayout_CorMoldura);
    EXPECT_EQ(d.form->Height(), 300) << "the client height plus the old border";
    EXPECT_EQ(d.pnlFundo->Align(), alNone);
    EXPECT_EQ(d.pnlFundo->BoundsRect(), (TRect{0, 0, 492, 292}));
    EXPECT_EQ(d.pnlFundo->BevelOuter(), bvNone);
    EXPECT_EQ(d.pnlFundo->BevelInner(), bvNone);
    EXPECT_EQ(d.pnlFundo->BevelKind(), bkNone);
    for (TWinControl* c : {static_cast<TWinControl*>(d.form.get()), static_cast<TWinControl*>(d.pnlFundo)}) {
        const QRegion mascara = c->Widget()->mask();
        EXPECT_FALSE(mascara.contains(QPoint(0, 0))) << c->Name() << ": the corner is cut";
        EXPECT_TRUE(mascara.contains(QPoint(c->Width() / 2, c->Height() / 2))) << c->Name();
    }
    // The next show applies it again: the window keeps its size.
    FormModerno(d.form.get(), d.pnlFundo);
    EXPECT_EQ(d.form->Height(), 300);
}

TEST(FormModerno, FilhaDeJanelaMultiplaFicaComoEsta)
{
    Dialogo d;
    d.form->FormStyle(fsMDIChild);
    d.pnlFundo->Align(alClient);
    FormModerno(d.form.get(), d.pnlFundo);
    EXPECT_EQ(d.form->BorderStyle(), bsSizeable);
    EXPECT_EQ(d.form->BorderWidth(), 0);
    EXPECT_NE(d.form->Color(), cLayout_CorMoldura);
    EXPECT_EQ(d.pnlFundo->Align(), alClient);
    EXPECT_EQ(d.pnlFundo->BevelOuter(), bvRaised);

    PainelTitulo(d.form.get(), d.pnlTitulo, d.lblTitulo, {});
    EXPECT_FALSE(d.pnlTitulo->Visible());
    EXPECT_TRUE(Gradientes(d.pnlTitulo).empty());
}

TEST(PainelBotoes, DaDireitaParaAEsquerdaSemLacunaDoOculto)
{
    Dialogo d;
    FormModerno(d.form.get(), d.pnlFundo);
    auto* sair = d.Botao("btnSair", d.pnlBotoes);
    auto* salvar = d.Botao("btnSalvar", d.pnlBotoes);
    auto* novo = d.Botao("btnNovo", d.pnlBotoes);
    salvar->Visible(false);
    PainelBotoes(d.form.get(), d.pnlBotoes, {sair, salvar, novo});
    EXPECT_EQ(sair->Left(), 400 - 75 - 3 - 2) << "end of the bar, less the window's border";
    EXPECT_EQ(sair->Top(), 6);
    EXPECT_EQ(novo->Left() + novo->Width() + 2, sair->Left()) << "Novo stands where Salvar would";
    EXPECT_EQ(novo->Top(), 6);
    EXPECT_EQ(d.pnlBotoes->BevelOuter(), bvNone);
    EXPECT_FALSE(d.pnlBotoes->ParentBackground());
    EXPECT_EQ(d.pnlBotoes->Color(), cLayout_CorGradiente);
    ConfereGradiente(d.pnlBotoes, d.form.get());

    // Shown again: the same picture is reused, nothing new is owned by the form.
    const int componentes = d.form->ComponentCount();
    PainelBotoes(d.form.get(), d.pnlBotoes, {sair, salvar, novo});
    ConfereGradiente(d.pnlBotoes, d.form.get());
    EXPECT_EQ(d.form->ComponentCount(), componentes);
    EXPECT_EQ(sair->Left(), 320);
}

TEST(PainelBotoes, TipoNaoProgramadoFicaOndeEstaEORestoSeAplica)
{
    GravadorMensagens g;
    Dialogo d;
    auto* sair = d.Botao("btnSair", d.pnlBotoes);
    auto* barra = new TProgressBar(d.form.get());
    barra->Name("pbProgresso");
    barra->Parent(d.pnlBotoes);
    barra->SetBounds(10, 10, 100, 20);
    auto* novo = d.Botao<TButton>("btnNovo", d.pnlBotoes);
    novo->Left(1);
    PainelBotoes(d.form.get(), d.pnlBotoes, {sair, barra, novo});
    EXPECT_EQ(barra->BoundsRect(), (TRect{10, 10, 110, 30}));
    // The next button is placed against the bar, which cannot be read either.
    EXPECT_EQ(novo->Left(), 1);
    const std::string texto = "Não foi possível alinhar o objeto 'pbProgresso' pois não foi programado!";
    EXPECT_EQ(g.Textos(), (std::vector<std::string>{texto, texto}));
    EXPECT_EQ(sair->Left(), 400 - 75 - 3);
    ConfereGradiente(d.pnlBotoes, d.form.get());
}

TEST(PainelBotoesInterno, BordaEGradienteDoPainelExterno)
{
    Dialogo d;
    d.pnlFundo->BorderWidth(3);
    auto* ok = d.Botao("btnOk", d.pnlBotoes);
    PainelBotoesInterno(d.pnlFundo, d.pnlBotoes, {ok});
    EXPECT_EQ(ok->Left(), 400 - 75 - 3 - 3);
    ConfereGradiente(d.pnlBotoes, d.pnlFundo);
}

TEST(PainelTitulo, LegendaCorEGradienteMesmoSemBotoes)
{
    Dialogo d;
    PainelTitulo(d.form.get(), d.pnlTitulo, d.lblTitulo, {});
    EXPECT_TRUE(d.pnlTitulo->Visible());
    EXPECT_EQ(d.lblTitulo->Caption(), "Cadastro de clientes");
    EXPECT_FALSE(d.lblTitulo->AutoSize());
    EXPECT_EQ(d.lblTitulo->Left(), 4);
    EXPECT_EQ(d.lblTitulo->Width(), 400 - 8);
    EXPECT_EQ(d.pnlTitulo->Color(), cLayout_CorTitulo);
    EXPECT_FALSE(d.pnlTitulo->ParentBackground());
    EXPECT_EQ(d.pnlTitulo->BevelOuter(), bvNone);
    EXPECT_EQ(d.pnlTitulo->BevelInner(), bvNone);
    ConfereGradiente(d.pnlTitulo, d.form.get());
    PainelTitulo(d.form.get(), d.pnlTitulo, d.lblTitulo, {});
    ConfereGradiente(d.pnlTitulo, d.form.get());
    // The window is dragged by the caption panel: the picture does not take the mouse.
    d.lblTitulo->Top(20);
    EXPECT_EQ(d.pnlTitulo->Widget()->childAt(200, 5), nullptr);
}

TEST(PainelTitulo, BotoesPlanosEncadeadosDaDireita)
{
    Dialogo d;
    auto* fechar = d.Botao<TSpeedButton>("btnFechar", d.pnlTitulo, 23, 22);
    auto* minimizar = d.Botao<TSpeedButton>("btnMinimizar", d.pnlTitulo, 23, 22);
    PainelTitulo(d.form.get(), d.pnlTitulo, d.lblTitulo, {fechar, minimizar});
    EXPECT_TRUE(fechar->Flat());
    EXPECT_TRUE(minimizar->Flat());
    EXPECT_EQ(fechar->Left(), 400 - 23 - 3);
    EXPECT_EQ(minimizar->Left(), fechar->Left() - 23 - 2);
    EXPECT_EQ(fechar->Top(), 15 - 11);
    EXPECT_EQ(minimizar->Top(), fechar->Top());
}

TEST(PainelTituloInterno, TextoDaLegendaFica)
{
    Dialogo d;
    d.lblTitulo->Caption("Itens");
    PainelTituloInterno(d.pnlFundo, d.pnlTitulo, d.lblTitulo, {});
    EXPECT_EQ(d.lblTitulo->Caption(), "Itens");
    ConfereGradiente(d.pnlTitulo, d.pnlFundo);
}

TEST(PainelMenu, DaEsquerdaParaADireita)
{
    Dialogo d;
    auto* a = d.Botao("btnA", d.pnlBotoes);
    auto* b = d.Botao("btnB", d.pnlBotoes);
    PainelMenu(d.form.get(), d.pnlBotoes, {a, b});
    EXPECT_EQ(a->Left(), 3);
    EXPECT_EQ(b->Left(), 3 + 75 + 2);
    EXPECT_EQ(b->Top(), 6);
    ConfereGradiente(d.pnlBotoes, d.form.get());
}

TEST(PainelModerno, CheioOuClareadoComRecuo)
{
    const struct { bool cheio; TColor cor; TRect interno; } casos[] = {
        {true, cLayout_CorMoldura, {2, 2, 298, 98}},
        {false, Cor_Clareia(cLayout_CorMoldura, 30), {1, 1, 299, 99}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cheio);
        Dialogo d;
        auto* externo = d.Painel("pnlExterno", d.pnlFundo, 10, 10, 300, 100);
        auto* interno = d.Painel("pnlInterno", externo, 0, 0, 50, 50);
        interno->Align(alClient);
        PainelModerno(externo, interno, c.cheio);
        EXPECT_EQ(externo->Color(), c.cor);
        EXPECT_EQ(externo->BevelOuter(), bvNone);
        EXPECT_EQ(interno->Align(), alNone);
        EXPECT_EQ(interno->BoundsRect(), c.interno);
        EXPECT_EQ(interno->BevelOuter(), bvNone);
        EXPECT_FALSE(externo->Widget()->mask().isEmpty());
        EXPECT_FALSE(interno->Widget()->mask().isEmpty());
    }
    EXPECT_EQ(Cor_Clareia(cLayout_CorMoldura, 30), TColor(0xB37731));
}

TEST(PaineisDeConteudo, PreenchemOPaiComSuaCor)
{
    Dialogo d;
    auto* cinza = d.Painel("pnlCinza", d.pnlFundo, 0, 40, 100, 100);
    auto* branco = d.Painel("pnlBranco", d.pnlFundo, 0, 40, 100, 100);
    auto* soBranco = d.Painel("pnlSoBranco", d.pnlFundo, 0, 40, 100, 100);
    PainelConteudo(cinza);
    PainelConteudoBranco(branco);
    PaineisBrancos({soBranco});
    for (auto [p, cor, alinhamento] : {std::tuple{cinza, cLayout_CorConteudo, alClient},
                                        std::tuple{branco, cLayout_CorBranca, alClient},
                                        std::tuple{soBranco, cLayout_CorBranca, alNone}}) {
        SCOPED_TRACE(p->Name());
        EXPECT_EQ(p->Color(), cor);
        EXPECT_FALSE(p->ParentBackground());
        EXPECT_EQ(p->Align(), alinhamento);
        EXPECT_EQ(p->BevelOuter(), bvNone);
        EXPECT_EQ(p->BevelInner(), bvNone);
    }
}

TEST(Panel_Bevels, DefineOsTresOuSoOExterno)
{
    Dialogo d;
    Panel_Bevels({d.pnlTitulo, d.pnlBotoes}, bvLowered, bvSpace, bkFlat);
    for (TPanel* p : {d.pnlTitulo, d.pnlBotoes}) {
        EXPECT_EQ(p->BevelInner(), bvLowered);
        EXPECT_EQ(p->BevelOuter(), bvSpace);
        EXPECT_EQ(p->BevelKind(), bkFlat);
    }
    Panel_BevelOuter({d.pnlTitulo}, bvRaised);
    EXPECT_EQ(d.pnlTitulo->BevelOuter(), bvRaised);
    EXPECT_EQ(d.pnlTitulo->BevelInner(), bvLowered);
}

TEST(DesabilitaSplitters, FicamFixos)
{
    Dialogo d;
    auto* s = new TSplitter(d.form.get());
    s->Parent(d.pnlFundo);
    DesabilitaSplitters({s});
    EXPECT_FALSE(s->Enabled());
}

} // namespace
