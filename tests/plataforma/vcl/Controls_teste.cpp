#include "plataforma/vcl/vcl.h"
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Caixa {
    int l, t, w, h;
};

void ConfereCaixa(const TControl* c, Caixa e)
{
    EXPECT_EQ(c->Left(), e.l) << c->Name();
    EXPECT_EQ(c->Top(), e.t) << c->Name();
    EXPECT_EQ(c->Width(), e.w) << c->Name();
    EXPECT_EQ(c->Height(), e.h) << c->Name();
}

TPanel* Painel(TWinControl* pai, const char* nome, TAlign a, int w, int h)
{
    auto* p = new TPanel(pai);
    p->Name(nome);
    p->SetBounds(7, 9, w, h);  // an aligned control's own position is overridden
    p->Align(a);
    return p;
}

class Alinhamento : public testing::Test {
protected:
    void SetUp() override
    {
        base.reset(new TPanel(nullptr));
        base->BevelOuter(bvNone);
        base->SetBounds(0, 0, 400, 300);
    }
    std::unique_ptr<TPanel> base;
};

TEST_F(Alinhamento, CadaLadoNaOrdemDaPlataforma)
{
    // Client is created first but laid out last, in what the four sides leave.
    auto* cli = Painel(base.get(), "cli", alClient, 10, 10);
    auto* dir = Painel(base.get(), "dir", alRight, 60, 10);
    auto* esq = Painel(base.get(), "esq", alLeft, 50, 10);
    auto* baixo = Painel(base.get(), "baixo", alBottom, 10, 40);
    auto* topo = Painel(base.get(), "topo", alTop, 10, 30);
    ConfereCaixa(topo, {0, 0, 400, 30});
    ConfereCaixa(baixo, {0, 260, 400, 40});
    ConfereCaixa(esq, {0, 30, 50, 230});
    ConfereCaixa(dir, {340, 30, 60, 230});
    ConfereCaixa(cli, {50, 30, 290, 230});

    base->SetBounds(0, 0, 500, 200);  // the parent's resize lays them out again
    ConfereCaixa(baixo, {0, 160, 500, 40});
    ConfereCaixa(dir, {440, 30, 60, 130});
    ConfereCaixa(cli, {50, 30, 390, 130});
}

TEST_F(Alinhamento, MesmoLadoEmOrdemDeCriacaoEOcultoNaoOcupaLugar)
{
    auto* t1 = Painel(base.get(), "t1", alTop, 10, 25);
    auto* t2 = Painel(base.get(), "t2", alTop, 10, 35);
    auto* b1 = Painel(base.get(), "b1", alBottom, 10, 37);
    auto* b2 = Painel(base.get(), "b2", alBottom, 10, 20);
    auto* cli = Painel(base.get(), "cli", alClient, 10, 10);
    ConfereCaixa(t2, {0, 25, 400, 35});
    ConfereCaixa(b1, {0, 263, 400, 37});  // the first bottom control is the lowest
    ConfereCaixa(b2, {0, 243, 400, 20});
    ConfereCaixa(cli, {0, 60, 400, 183});

    t1->Visible(false);
    ConfereCaixa(t2, {0, 0, 400, 35});
    ConfereCaixa(cli, {0, 35, 400, 208});
    t2->Height(50);  // a new height of an aligned control is kept, the rest follows
    ConfereCaixa(t2, {0, 0, 400, 50});
    ConfereCaixa(cli, {0, 50, 400, 193});
    t1->Visible(true);
    ConfereCaixa(t2, {0, 25, 400, 50});
    ConfereCaixa(b1, {0, 263, 400, 37});
}

TEST_F(Alinhamento, BordaEBevelsDoPai)
{
    // BorderWidth is outside the client area; the panel's bevels take room inside it.
    base->BorderWidth(2);
    base->BevelOuter(bvRaised);
    base->BevelInner(bvLowered);
    EXPECT_EQ(base->ClientWidth(), 396);
    EXPECT_EQ(base->ClientHeight(), 296);
    auto* cli = Painel(base.get(), "cli", alClient, 10, 10);
    ConfereCaixa(cli, {2, 2, 392, 292});
    EXPECT_EQ(cli->Widget()->x(), 4) << "the border offsets the client origin in the widget";

    auto* solto = new TLabel(base.get());
    solto->AutoSize(false);
    solto->SetBounds(10, 20, 30, 40);
    ConfereCaixa(solto, {10, 20, 30, 40});
    base->BorderWidth(0);
    ConfereCaixa(solto, {10, 20, 30, 40});
    ConfereCaixa(cli, {2, 2, 396, 296});
}

TEST_F(Alinhamento, DivisorDesabilitadoEhUmEspacoFixoEHabilitadoRedimensionaOVizinho)
{
    auto* esq = Painel(base.get(), "esq", alLeft, 100, 10);
    auto* div = new TSplitter(base.get());
    div->Width(15);
    div->Align(alLeft);
    auto* cli = Painel(base.get(), "cli", alClient, 10, 10);
    ConfereCaixa(div, {100, 0, 15, 300});
    ConfereCaixa(cli, {115, 0, 285, 300});

    base->Show();
    QWidget janela;
    base->Widget()->setParent(&janela);
    janela.show();
    auto arrastar = [&](int de, int para) {
        QPointF a(5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, a, div->Widget()->mapToGlobal(a), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(div->Widget(), &press);
        QPointF b(5 + para - de, 5);
        QMouseEvent move(QEvent::MouseMove, b, div->Widget()->mapToGlobal(a) + QPointF(para - de, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(div->Widget(), &move);
        QMouseEvent solta(QEvent::MouseButtonRelease, b, div->Widget()->mapToGlobal(a) + QPointF(para - de, 0), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(div->Widget(), &solta);
    };
    div->Enabled(false);
    arrastar(0, 40);
    EXPECT_EQ(esq->Width(), 100);
    div->Enabled(true);
    arrastar(0, 40);
    EXPECT_EQ(esq->Width(), 140);
    ConfereCaixa(cli, {155, 0, 245, 300});
    arrastar(0, -500);
    EXPECT_EQ(esq->Width(), div->MinSize());
    base->Widget()->setParent(nullptr);
}

TEST(Controles, VisibleEEnabledSaoDoProprioControle)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* p = new TPanel(f.get());
    auto* e = new TEdit(p);
    p->Visible(false);
    p->Enabled(false);
    EXPECT_TRUE(e->Visible());
    EXPECT_TRUE(e->Enabled());
    f->Show();
    EXPECT_FALSE(e->Showing());
    EXPECT_FALSE(e->CanFocus());
    EXPECT_THROW(e->SetFocus(), EInvalidOperation);
    p->Visible(true);
    p->Enabled(true);
    EXPECT_TRUE(e->Showing());
    e->SetFocus();
    EXPECT_TRUE(e->Focused());
    EXPECT_EQ(f->ActiveControl(), e);
}

TEST(Controles, DonoLiberaOsControlesEUmControleLiberadoSaiDoPai)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* p = new TPanel(f.get());
    p->Name("pnlBotoes");
    auto* b = new TButton(p);
    b->Name("btnOK");
    auto* t = new TTimer(f.get());
    EXPECT_EQ(f->ControlCount(), 1);
    EXPECT_EQ(p->ControlCount(), 1);
    EXPECT_EQ(f->ComponentCount(), 2);
    EXPECT_EQ(f->FindComponent("PNLBOTOES"), p);
    EXPECT_EQ(b->Owner(), p);
    EXPECT_EQ(b->FormPai(), f.get());
    delete b;
    EXPECT_EQ(p->ControlCount(), 0);
    EXPECT_EQ(p->ComponentCount(), 0);
    delete t;
    EXPECT_EQ(f->ComponentCount(), 1);
    // The panel goes with the form: the leak check of the test run sees anything left behind.
}

TEST(Controles, FonteDoPaiAteMudarAPropria)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* l1 = new TLabel(f.get());
    auto* l2 = new TLabel(f.get());
    l2->Font().Style(fsBold);
    f->Font().Size(12);
    f->Font().Color(clNavy);
    EXPECT_EQ(l1->Font().Size(), 12);
    EXPECT_EQ(l1->Font().Color(), clNavy);
    EXPECT_TRUE(l1->ParentFont());
    EXPECT_FALSE(l2->ParentFont());
    EXPECT_EQ(l2->Font().Size(), 8);
    EXPECT_TRUE(l2->Font().Style().Contains(fsBold));
    EXPECT_TRUE(l2->Widget()->font().bold());
}

TEST(Aceleradores, LegendaGuardaOEComercialETelaMostraSemEle)
{
    const struct {
        const char* legenda;
        const char* exibido;
        Char tecla;
    } casos[] = {
        {"&Sim", "Sim", u'S'},
        {"&Não", "Não", u'N'},
        {"Sal&var", "Salvar", u'V'},
        {"A && B", "A & B", 0},  // a doubled ampersand is a plain one
        {"&&Sim", "&Sim", 0},
        {"Sem", "Sem", 0},
        {"&ção", "ção", u'Ç'},
    };
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* b = new TButton(f.get());
    auto* l = new TLabel(f.get());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.legenda);
        b->Caption(c.legenda);
        l->Caption(c.legenda);
        EXPECT_EQ(b->Caption(), c.legenda);
        EXPECT_EQ(l->Caption(), c.legenda);
        EXPECT_EQ(TextoSemAcelerador(c.legenda), c.exibido);
        EXPECT_EQ(TeclaAceleradora(c.legenda), c.tecla);
        EXPECT_EQ(static_cast<QLabel*>(l->Widget())->text().toStdString(), c.exibido);
    }
}

TEST(Aceleradores, AltComALetraClicaOBotaoEMarcaACaixa)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* e = new TEdit(f.get());
    auto* sim = new TButton(f.get());
    sim->Caption("&Sim");
    auto* nao = new TButton(f.get());
    nao->Caption("&Não");
    auto* c = new TCheckBox(f.get());
    c->Caption("&Lembrar");
    std::string cliques;
    sim->OnClick = [&](TObject*) { cliques += "S"; };
    nao->OnClick = [&](TObject*) { cliques += "N"; };
    f->Show();
    e->SetFocus();
    e->PressionarTecla('S', ssAlt);
    e->PressionarTecla('N', ssAlt);
    e->PressionarTecla('L', ssAlt);
    EXPECT_EQ(cliques, "SN");
    EXPECT_TRUE(c->Checked());
}

TEST(Teclas, PreviaDoFormularioHandlerDoControleESubstituicaoDoCaractere)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* e = new TEdit(f.get());
    std::vector<std::string> eventos;
    f->OnKeyDown = [&](TObject*, Word& k, TShiftState s) {
        eventos.push_back("form " + std::to_string(k));
        if (k == VK_F2 && s.Contains(ssCtrl))
            k = 0;  // the form takes Ctrl+F2 for itself
    };
    e->OnKeyDown = [&](TObject*, Word& k, TShiftState) { eventos.push_back("edit " + std::to_string(k)); };
    e->OnKeyPress = [&](TObject*, Char& c) {
        if (c == u'.')
            c = u',';  // the decimal key gives the separator
        else if (c < u'0' || c > u'9')
            c = 0;
    };
    f->Show();
    e->SetFocus();
    e->Digitar("1a.5");
    EXPECT_EQ(e->Text(), "1,5");
    EXPECT_EQ(eventos, (std::vector<std::string>{"edit 49", "edit 65", "edit 190", "edit 53"})) << "no key preview yet";
    eventos.clear();
    f->KeyPreview(true);
    e->PressionarTecla(VK_F2, ssCtrl);
    e->PressionarTecla(VK_F3);
    EXPECT_EQ(eventos, (std::vector<std::string>{"form 113", "form 114", "edit 114"}));
}

TEST(Teclas, OnKeyDownDoPainelNaoRecebeATeclaDoCampo)
{
    // Keys go to the focused control and the form's preview, never to the containers in between.
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* p = new TPanel(f.get());
    auto* e = new TEdit(p);
    int doPainel = 0;
    p->OnKeyDown = [&](TObject*, Word&, TShiftState) { ++doPainel; };
    f->Show();
    e->SetFocus();
    e->PressionarTecla(VK_F5);
    e->PressionarTecla(VK_RETURN);
    EXPECT_EQ(doPainel, 0);
}

TEST(Eventos, CliqueNoPainelEOnEnterOnExit)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* p = new TPanel(f.get());
    auto* e1 = new TEdit(f.get());
    auto* e2 = new TEdit(f.get());
    std::vector<std::string> ev;
    p->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState, int x, int y) {
        ev.push_back("down " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    p->OnClick = [&](TObject*) { ev.push_back("click"); };
    e1->OnExit = [&](TObject*) { ev.push_back("exit1"); };
    e2->OnEnter = [&](TObject*) { ev.push_back("enter2"); };
    f->Show();
    QPointF pt(12, 8);
    QMouseEvent press(QEvent::MouseButtonPress, pt, p->Widget()->mapToGlobal(pt), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(p->Widget(), &press);
    QMouseEvent solta(QEvent::MouseButtonRelease, pt, p->Widget()->mapToGlobal(pt), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(p->Widget(), &solta);
    e1->SetFocus();
    e2->SetFocus();
    EXPECT_EQ(ev, (std::vector<std::string>{"down 0 12,8", "click", "exit1", "enter2"}));
}

} // namespace

namespace {

TEST(Ancoras, LadosAncoradosAcompanhamORedimensionamentoDoPai)
{
    std::unique_ptr<TPanel> p(new TPanel(nullptr));
    p->BevelOuter(bvNone);
    p->SetBounds(0, 0, 400, 300);
    const struct {
        TAnchors ancoras;
        TRect depois;
    } casos[] = {
        {akLeft | akTop, {300, 250, 375, 275}},
        {akRight | akBottom, {400, 350, 475, 375}},           // moves with the corner
        {akLeft | akTop | akRight, {300, 250, 475, 275}},     // stretches
        {akLeft | akTop | akRight | akBottom, {300, 250, 475, 375}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ancoras);
        p->SetBounds(0, 0, 400, 300);
        auto* b = new TButton(p.get());
        b->SetBounds(300, 250, 75, 25);
        b->Anchors(c.ancoras);
        p->SetBounds(0, 0, 500, 400);
        EXPECT_EQ(b->BoundsRect(), c.depois);
        delete b;
    }
}

} // namespace
