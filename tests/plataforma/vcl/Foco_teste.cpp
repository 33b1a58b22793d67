// The keyboard of a screen around boxes, dialogs and busy spells: the focus comes back to the control that had it,
// and keys typed while a control is busy reach it afterwards, in order.
#include "plataforma/vcl/vcl.h"
#include <QApplication>
#include <QKeyEvent>
#include <QStyleOption>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#if __has_include(<QTest>)
#include <QTest>
#define MERVAN_COM_QTEST 1
#endif

namespace {

// A till's screen in small: a list first in the tab order (it takes the keyboard when nobody gives it back), the
// product field, another field and a button with an accelerator.
class TfrmCaixa : public TForm {
public:
    explicit TfrmCaixa(TComponent* AOwner) : TForm(AOwner)
    {
        SetBounds(0, 0, 500, 300);
        lista = new TListBox(this);
        lista->SetBounds(10, 10, 200, 100);
        produto = new TEdit(this);
        produto->SetBounds(10, 120, 200, 24);
        outro = new TEdit(this);
        outro->SetBounds(10, 150, 200, 24);
        sair = new TButton(this);
        sair->SetBounds(10, 180, 80, 30);
        sair->Caption("&Sair");
        sair->OnClick = [this](TObject*) { feito.push_back("Sair"); };
    }
    TListBox* lista;
    TEdit* produto;
    TEdit* outro;
    TButton* sair;
    std::vector<std::string> feito;
};

class TfrmCaixaDialogo : public TForm {
public:
    explicit TfrmCaixaDialogo(TComponent* AOwner) : TForm(AOwner)
    {
        campo = new TEdit(this);
        OnShow = [this](TObject*) { campo->SetFocus(); };
    }
    TEdit* campo;
};

// Keys as the keyboard posts them to the widget: a press and a release for each character.
void Postar(TWinControl* c, const std::string& texto)
{
    for (QChar ch : QString::fromStdString(texto)) {
        const int tecla = ch == u'\r' ? int(Qt::Key_Return) : int(ch.toUpper().unicode());
        QCoreApplication::postEvent(c->Widget(), new QKeyEvent(QEvent::KeyPress, tecla, Qt::NoModifier, QString(ch)));
        QCoreApplication::postEvent(c->Widget(), new QKeyEvent(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(ch)));
    }
}

class Foco : public testing::Test {
protected:
    void SetUp() override
    {
        form.reset(NovoForm<TfrmCaixa>(nullptr));
        form->Show();
        form->produto->SetFocus();
        ASSERT_TRUE(form->produto->Focused());
    }
    void TearDown() override { form.reset(); }
    ModalTeste::Escopo modal;
    std::unique_ptr<TfrmCaixa> form;
};

TEST_F(Foco, VoltaAoControleQueOTinhaDepoisDaCaixaOuDoDialogo)
{
    const struct {
        const char* como;
        std::function<void(TfrmCaixa&)> tirar;
    } casos[] = {
        {"form disabled and enabled again", [](TfrmCaixa& f) {
             f.Enabled(false);
             f.Enabled(true);
         }},
        {"a dialog shown modally over it", [](TfrmCaixa&) {
             ModalTeste::Registrar<TfrmCaixaDialogo>([](TfrmCaixaDialogo& d) {
                 EXPECT_TRUE(d.campo->Focused());
                 d.ModalResult(mrOk);
             });
             std::unique_ptr<TfrmCaixaDialogo> d(NovoForm<TfrmCaixaDialogo>(nullptr));
             d->ShowModal();
         }},
        {"a dialog over it while it is disabled", [](TfrmCaixa& f) {
             ModalTeste::Registrar<TfrmCaixaDialogo>([](TfrmCaixaDialogo& d) { d.ModalResult(mrOk); });
             TFocoGuardado foco(&f);
             f.Enabled(false);
             std::unique_ptr<TfrmCaixaDialogo> d(NovoForm<TfrmCaixaDialogo>(nullptr));
             d->ShowModal();
             f.Enabled(true);
         }},
        {"a panel around the field disabled", [](TfrmCaixa& f) {
             auto* painel = new TPanel(&f);
             painel->SetBounds(0, 115, 300, 100);
             f.produto->Parent(painel);
             f.produto->SetFocus();
             TFocoGuardado foco(painel);
             painel->Enabled(false);
             painel->Enabled(true);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        form->produto->SetFocus();
        c.tirar(*form);
        form->BringToFront();
        EXPECT_TRUE(form->produto->Focused());
        EXPECT_EQ(form->ActiveControl(), form->produto);
    }
    // A control hidden meanwhile is not given the focus; the form's own choice stands.
    form->produto->SetFocus();
    form->Enabled(false);
    form->produto->Visible(false);
    form->Enabled(true);
    EXPECT_FALSE(form->produto->Focused());
}

// A new border or style for a window on the screen: the same one leaves the window alone, a new one makes it anew
// and it comes back with the keyboard in the same control (the window active again on a real display: the display
// walk sees that part).
// The focus the screen gives (Enter to the next field) is drawn on a list or a button as after Tab, not only on an
// edit: the style reads it from the window's keyboard-focus mark.
TEST_F(Foco, FocoDadoPelaTelaDesenhadoComoDepoisDoTab)
{
    for (TWinControl* c : std::initializer_list<TWinControl*>{form->lista, form->sair, form->produto}) {
        c->SetFocus();
        ASSERT_TRUE(c->Focused()) << c->Name();
        QStyleOption o;
        o.initFrom(c->Widget());
        EXPECT_TRUE(o.state & QStyle::State_HasFocus);
        EXPECT_TRUE(o.state & QStyle::State_KeyboardFocusChange) << "the style would draw no focus on it";
    }
}

TEST_F(Foco, BordaOuEstiloNovoComAJanelaAVistaGuardaOFoco)
{
    struct Escondida : QObject {
        int vezes = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            vezes += e->type() == QEvent::Hide;
            return false;
        }
    } escondida;
    form->Widget()->installEventFilter(&escondida);
    const struct {
        const char* como;
        std::function<void(TfrmCaixa&)> mudar;
        bool refeita;
    } casos[] = {
        {"no border", [](TfrmCaixa& f) { f.BorderStyle(bsNone); }, true},
        {"no border again", [](TfrmCaixa& f) { f.BorderStyle(bsNone); }, false},
        {"the same style", [](TfrmCaixa& f) { f.FormStyle(fsNormal); }, false},
        {"always on top", [](TfrmCaixa& f) { f.FormStyle(fsStayOnTop); }, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        form->outro->SetFocus();
        Application->ProcessMessages();
        escondida.vezes = 0;
        c.mudar(*form);
        Application->ProcessMessages();
        EXPECT_EQ(escondida.vezes > 0, c.refeita);
        EXPECT_TRUE(form->Showing());
        EXPECT_TRUE(form->outro->Focused());
    }
    form->Widget()->removeEventFilter(&escondida);
}

TEST_F(Foco, TeclasDoCampoOcupadoEsperamEChegamEmOrdem)
{
    std::vector<std::string> lidos;
    bool postar = true;
    form->produto->OnKeyPress = [&](TObject*, Char& k) {
        if (k != u'\r')
            return;
        k = 0;
        TOcupado ocupado(form->produto);
        lidos.push_back(form->produto->Text());
        form->produto->Clear();
        EXPECT_TRUE(form->produto->Focused()) << "busy, not disabled: the field keeps the keyboard";
        if (postar) {
            postar = false;
            // Typed while the first item is processed: into the field, into another control of the window.
            Postar(form->outro, "22\r");
            Postar(form->produto, "33\r");
            Application->ProcessMessages();
            EXPECT_EQ(form->outro->Text(), "");
            EXPECT_EQ(form->produto->Text(), "");
            EXPECT_EQ(TOcupado::TeclasEsperando(form->produto), 12);
        }
    };
    form->produto->Digitar("11");
    form->produto->PressionarTecla(VK_RETURN, {}, u'\r');
    ASSERT_EQ(lidos, std::vector<std::string>{"11"});
    Application->ProcessMessages();
    EXPECT_EQ(lidos, (std::vector<std::string>{"11", "22", "33"}));
    EXPECT_EQ(form->outro->Text(), "");
    EXPECT_EQ(TOcupado::TeclasEsperando(form->produto), 0);
    // Not busy and nothing waiting: a key goes where it is typed.
    Postar(form->outro, "4");
    Application->ProcessMessages();
    EXPECT_EQ(form->outro->Text(), "4");
}

TEST_F(Foco, TeclasEsperamODialogoQueCobreATela)
{
    form->produto->OnKeyPress = [&](TObject*, Char& k) {
        if (k != u'\r')
            return;
        k = 0;
        {
            TOcupado ocupado(form->produto);
            Postar(form->produto, "55");
            Application->ProcessMessages();
        }
        // The field is free again, but a box over the screen takes the keyboard first.
        ModalTeste::Registrar<TfrmCaixaDialogo>([&](TfrmCaixaDialogo& d) {
            Application->ProcessMessages();
            EXPECT_EQ(form->produto->Text(), "");
            EXPECT_EQ(TOcupado::TeclasEsperando(form->produto), 4);
            d.ModalResult(mrOk);
        });
        std::unique_ptr<TfrmCaixaDialogo> d(NovoForm<TfrmCaixaDialogo>(nullptr));
        d->ShowModal();
    };
    form->produto->PressionarTecla(VK_RETURN, {}, u'\r');
    Application->ProcessMessages();
    EXPECT_EQ(form->produto->Text(), "55");
    EXPECT_TRUE(form->produto->Focused());
}

TEST_F(Foco, CampoQueNaoPodeMaisReceberDeixaAsTeclasAoControleComFoco)
{
    {
        TOcupado ocupado(form->produto);
        Postar(form->produto, "77");
        Application->ProcessMessages();
        form->outro->SetFocus();
        form->produto->Enabled(false);
    }
    Application->ProcessMessages();
    EXPECT_EQ(form->outro->Text(), "77") << "never dropped";
    EXPECT_EQ(form->produto->Text(), "");
}

#ifdef MERVAN_COM_QTEST
TEST_F(Foco, AceleradorDigitadoNaEsperaAgeNaSuaVez)
{
    QWindow* janela = form->Widget()->windowHandle();
    ASSERT_NE(janela, nullptr);
    {
        TOcupado ocupado(form->produto);
        // Typed as the keyboard types it, through the window: a digit, then Alt+S.
        QTest::keyClick(janela, Qt::Key_8, Qt::NoModifier);
        QTest::keyClick(janela, Qt::Key_S, Qt::AltModifier);
        Application->ProcessMessages();
        EXPECT_TRUE(form->feito.empty()) << "the accelerator waits its turn";
        EXPECT_EQ(form->produto->Text(), "");
    }
    Application->ProcessMessages();
    EXPECT_EQ(form->produto->Text(), "8");
    EXPECT_EQ(form->feito, std::vector<std::string>{"Sair"});

    // What the station's input block swallows is not kept for later.
    Application->BloquearEntrada(true);
    {
        TOcupado ocupado(form->produto);
        QTest::keyClick(janela, Qt::Key_9, Qt::NoModifier);
        Application->ProcessMessages();
        EXPECT_EQ(TOcupado::TeclasEsperando(form->produto), 0);
    }
    Application->BloquearEntrada(false);
    Application->ProcessMessages();
    EXPECT_EQ(form->produto->Text(), "8");
}
#endif

} // namespace
