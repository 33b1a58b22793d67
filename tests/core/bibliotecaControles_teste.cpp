#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaControles.h"
#include "plataforma/vcl/FileCtrl.h"
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace core;

namespace {

struct Tela {
    std::unique_ptr<TForm> form{new TForm(nullptr)};
    TPanel* painel;
    Tela()
    {
        painel = new TPanel(form.get());
        painel->SetBounds(0, 0, 400, 37);
    }
    template <class C>
    C* Novo(const char* nome, TWinControl* pai = nullptr)
    {
        auto* c = new C(form.get());
        c->Name(nome);
        c->Parent(pai ? pai : painel);
        return c;
    }
};

TEST(Obj_AlinharAoObj, DentroDoPaiEAoLadoDoVizinho)
{
    // codes h, v; reference visible; expected left, top of a 75 x 25 button
    const struct { int h, v; bool dentro, refVisivel; int left, top; const char* caso; } casos[] = {
        {1, 2, true, true, 322, 6, "end of a 400 x 37 bar, centred"},
        {0, 0, true, true, 3, 2, "start and top margins"},
        {2, 1, true, true, 163, 9, "centred, bottom margin 3"},
        {9, 9, true, true, 50, 60, "other codes keep the coordinates"},
        {0, 2, false, true, 245, 6, "before a visible neighbour, 2 px apart"},
        {1, 1, false, true, 399, 33, "after and below a visible neighbour"},
        {0, 0, false, true, 245, -21, "above takes the neighbour's own height"},
        {0, 2, false, false, 322, 6, "a hidden neighbour gives its place up"},
        {1, 0, false, false, 322, 6, "after a hidden neighbour: its left"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Tela t;
        auto* ref = t.Novo<TBitBtn>("btnRef");
        ref->SetBounds(322, 6, 75, 25);
        ref->Visible(c.refVisivel);
        auto* b = t.Novo<TBitBtn>("btnB");
        b->SetBounds(50, 60, 75, 25);
        ASSERT_TRUE(c.dentro ? Obj_AlinharNoPai(b, c.h, c.v) : Obj_AlinharAoObj(ref, b, c.h, c.v));
        EXPECT_EQ(b->Left(), c.left);
        EXPECT_EQ(b->Top(), c.top);
    }
}

template <class C>
TControl* Faz(Tela& t)
{
    return t.Novo<C>("obj");
}

std::string Alinhar(const std::string& nome)
{
    return "Não foi possível alinhar o objeto '" + nome + "' pois não foi programado!";
}

TEST(Obj_AlinharAoObj, TipoNaoProgramadoNaoMoveNada)
{
    GravadorMensagens g;
    Tela t;
    auto* memo = t.Novo<TMemo>("mmoObs");
    memo->SetBounds(10, 10, 100, 50);
    auto* b = t.Novo<TBitBtn>("btnB");
    b->SetBounds(50, 60, 75, 25);
    EXPECT_FALSE(Obj_AlinharAoObj(memo, b, 1, 1));
    EXPECT_EQ(b->BoundsRect(), (TRect{50, 60, 125, 85}));
    ASSERT_EQ(g.Caixas().size(), 1u);
    EXPECT_EQ(g.Ultima().tipo, cmtError);
    EXPECT_EQ(g.Ultima().texto, Alinhar("mmoObs"));
    EXPECT_EQ(g.Ultima().largura, 500);
    EXPECT_EQ(g.Ultima().altura, 220);
}

// Which kinds each member of the family handles; any other gets the alignment box.
TEST(FamiliaDeControles, CadaRotinaComSuaListaDeTipos)
{
    using Rotina = std::function<bool(TControl*)>;
    const Rotina topo = [](TControl* c) { return DefineTopo(c, 7) && c->Top() == 7; };
    const Rotina largura = [](TControl* c) { return DefineLargura(c, 90) && c->Width() == 90; };
    const Rotina lerTopo = [](TControl* c) { int v = -1; return ObjetoTopo(c, v) && v == c->Top(); };
    const Rotina lerAltura = [](TControl* c) { int v = -1; return ObjetoAltura(c, v) && v == c->Height(); };
    const Rotina lerVisivel = [](TControl* c) { bool v = false; return ObjetoVisivel(c, v) && v; };
    const Rotina lerPai = [](TControl* c) { TWinControl* p = nullptr; return ObjetoPai(c, p) && p == c->Parent(); };
    const struct { const char* caso; Rotina rotina; TControl* (*fabrica)(Tela&); bool trata; } casos[] = {
        {"top of an edit", topo, &Faz<TEdit>, true},
        {"top of a data-aware edit", topo, &Faz<TDBEdit>, true},
        {"top of a memo", topo, &Faz<TMemo>, false},
        {"top of a shape", topo, &Faz<TShape>, false},
        {"top of a plain button", topo, &Faz<TButton>, true},
        {"top of a progress bar", topo, &Faz<TProgressBar>, false},
        {"width of a speed button", largura, &Faz<TSpeedButton>, true},
        {"width of an image", largura, &Faz<TImage>, false},
        {"reading a shape's top", lerTopo, &Faz<TShape>, true},
        {"reading a data-aware edit's top", lerTopo, &Faz<TDBEdit>, false},
        {"reading an image's top", lerTopo, &Faz<TImage>, false},
        {"reading a grid's height", lerAltura, &Faz<TDBGrid>, true},
        {"reading a file list's height", lerAltura, &Faz<TFileListBox>, true},
        {"reading a page control's height", lerAltura, &Faz<TPageControl>, false},
        {"reading a shape's visibility", lerVisivel, &Faz<TShape>, true},
        {"reading a list box's visibility", lerVisivel, &Faz<TListBox>, false},
        {"reading a radio group's parent", lerPai, &Faz<TRadioGroup>, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        GravadorMensagens g;
        Tela t;
        EXPECT_EQ(c.rotina(c.fabrica(t)), c.trata);
        EXPECT_EQ(g.Textos(), c.trata ? std::vector<std::string>{} : std::vector<std::string>{Alinhar("obj")});
    }
}

TEST(FamiliaDeControles, FormTemTopoENome)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    f->Name("frmX");
    EXPECT_TRUE(DefineTopo(f.get(), 33));
    int topo = 0;
    EXPECT_TRUE(ObjetoTopo(f.get(), topo));
    EXPECT_EQ(topo, 33);
    std::string nome;
    EXPECT_TRUE(NomeDoObjeto(f.get(), nome));
    EXPECT_EQ(nome, "frmX");
}

TEST(AlinhaObjetos, ParaNoPrimeiroTipoNaoProgramado)
{
    GravadorMensagens g;
    Tela t;
    auto* pnl = t.Novo<TPanel>("pnlA");
    auto* edt = t.Novo<TEdit>("edtNome");
    auto* img = t.Novo<TImage>("imgFoto");
    EXPECT_FALSE(AlinhaObjetos({pnl, edt, img}, alClient));
    EXPECT_EQ(pnl->Align(), alClient);
    EXPECT_EQ(edt->Align(), alNone);
    EXPECT_EQ(img->Align(), alNone);
    EXPECT_EQ(g.Textos(), std::vector<std::string>{Alinhar("edtNome")});
    EXPECT_TRUE(AlinhaObjetos({}, alClient));
}

TEST(ListasDeObjetos, TopoVisibilidadeETransparencia)
{
    GravadorMensagens g;
    Tela t;
    auto* lbl = t.Novo<TLabel>("lblA");
    auto* img = t.Novo<TImage>("imgB");
    auto* edt = t.Novo<TEdit>("edtC");
    auto* shp = t.Novo<TShape>("shpD");
    EXPECT_TRUE(TransparenteObjetos({}, true));
    EXPECT_TRUE(TransparenteObjetos({lbl, img}, true));
    EXPECT_TRUE(lbl->Transparent());
    EXPECT_TRUE(img->Transparent());
    EXPECT_FALSE(TransparenteObjetos({edt, lbl}, false));
    EXPECT_TRUE(lbl->Transparent()) << "stops at the edit";

    EXPECT_TRUE(VisivelObjetos({lbl, shp, edt}, false));
    EXPECT_FALSE(lbl->Visible());
    EXPECT_FALSE(shp->Visible());
    EXPECT_FALSE(VisivelObjetos({img}, true));

    EXPECT_FALSE(DefineTopoObjetos({lbl, shp, edt}, 40));
    EXPECT_EQ(lbl->Top(), 40);
    EXPECT_NE(edt->Top(), 40) << "stops at the shape";
    EXPECT_EQ(g.Textos(), (std::vector<std::string>{
                              "Não foi possível deixar transparente o objeto 'edtC' pois não foi programado!",
                              Alinhar("imgB"), Alinhar("shpD")}));
}

TEST(DeslocaEsquerdaObjetos, PulaQuemNaoSeLeEParaQuemNaoSeMove)
{
    GravadorMensagens g;
    Tela t;
    auto* a = t.Novo<TEdit>("edtA");
    auto* dados = t.Novo<TDBEdit>("edtDados");
    auto* b = t.Novo<TLabel>("lblB");
    auto* forma = t.Novo<TShape>("shpC");
    auto* c = t.Novo<TLabel>("lblC");
    for (TControl* x : std::initializer_list<TControl*>{a, dados, b, forma, c})
        x->Left(10);
    EXPECT_FALSE(DeslocaEsquerdaObjetos({a, dados, b, forma, c}, 5));
    EXPECT_EQ(a->Left(), 15);
    EXPECT_EQ(dados->Left(), 10) << "its left cannot be read: skipped";
    EXPECT_EQ(b->Left(), 15);
    EXPECT_EQ(c->Left(), 10) << "the shape cannot be moved: stopped there";
    EXPECT_EQ(g.Textos(), (std::vector<std::string>{Alinhar("edtDados"), Alinhar("shpC")}));
}

TEST(FocaObjeto, PorTipoComESemSelecao)
{
    const struct { const char* caso; TControl* (*fazer)(Tela&); bool selecionar, resultado; const char* mensagem; } casos[] = {
        {"a label cannot take the focus", &Faz<TLabel>, false, false, nullptr},
        {"nor a speed button", &Faz<TSpeedButton>, true, false, nullptr},
        {"an edit", &Faz<TEdit>, false, true, nullptr},
        {"a check box with select all", &Faz<TCheckBox>, true, false, nullptr},
        {"a memo is not on the list", &Faz<TMemo>, false, false,
         "Não foi possível \"SetFocus\" o objeto 'obj' pois não foi programado!"},
        {"a data-aware combo selects nothing", &Faz<TDBComboBox>, true, false,
         "Não foi possível alinhar o objeto 'obj' pois não foi programado!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        GravadorMensagens g;
        Tela t;
        TControl* obj = c.fazer(t);
        t.form->Show();
        EXPECT_EQ(FocaObjeto(obj, c.selecionar), c.resultado);
        EXPECT_EQ(g.Textos(), c.mensagem ? std::vector<std::string>{c.mensagem} : std::vector<std::string>{});
    }
}

TEST(FocaObjeto, SelecionaTodoOTexto)
{
    Tela t;
    auto* edt = t.Novo<TEdit>("edtNome");
    edt->Text("MARIA DA SILVA");
    auto* cmb = t.Novo<TComboBox>("cmbCidade");
    cmb->Text("Curitiba");
    t.form->Show();
    EXPECT_TRUE(FocaObjeto(edt, true));
    EXPECT_TRUE(edt->Focused());
    EXPECT_EQ(edt->SelText(), "MARIA DA SILVA");
    EXPECT_TRUE(FocaObjeto(cmb, true));
    EXPECT_TRUE(cmb->Focused());
    EXPECT_EQ(static_cast<QComboBox*>(cmb->Widget())->lineEdit()->selectedText(), "Curitiba");
}

TEST(DbObj, FonteECampoDoControleDeDados)
{
    Tela t;
    auto* fonte = new TDataSource(t.form.get());
    auto* edt = t.Novo<TDBEdit>("edtCodigo");
    edt->DataSource(fonte);
    edt->DataField("CODIGO");
    auto* comum = t.Novo<TEdit>("edtComum");
    EXPECT_EQ(DbObj_DataSource(edt), fonte);
    EXPECT_EQ(DbObj_DataField(edt), "CODIGO");
    EXPECT_EQ(DbObj_DataSource(comum), nullptr);
    EXPECT_EQ(DbObj_DataField(comum), "");
}

TEST(DesenhaNoObjeto, NaImagemOuMensagem)
{
    GravadorMensagens g;
    Tela t;
    auto* img = t.Novo<TImage>("imgLegenda");
    img->SetBounds(0, 0, 20, 20);
    QImage ponto(2, 2, QImage::Format_RGB32);
    ponto.fill(QColor(255, 0, 0));
    EXPECT_TRUE(DesenhaNoObjeto(img, 5, 6, ponto));
    EXPECT_EQ(QColor(img->Picture().Graphic().pixel(5, 6)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(img->Picture().Graphic().pixel(0, 0)), QColor(255, 255, 255));
    auto* lbl = t.Novo<TLabel>("lblX");
    EXPECT_FALSE(DesenhaNoObjeto(lbl, 0, 0, ponto));
    EXPECT_EQ(g.Textos(), std::vector<std::string>{
                              "Não foi possível usar Canvas.Draw para o objeto 'lblX' pois não foi programado!"});
}

} // namespace
