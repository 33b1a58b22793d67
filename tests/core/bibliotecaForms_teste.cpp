#include "core/bibliotecaForms.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/StdCtrls.h"
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace core;

namespace {

// A screen whose constructor fails as many times as the test asks.
class TfrmCriacao : public TForm {
public:
    static inline int falhasPendentes = 0;
    static inline int tentativas = 0;
    explicit TfrmCriacao(TComponent* AOwner) : TForm(AOwner)
    {
        ++tentativas;
        if (falhasPendentes > 0) {
            --falhasPendentes;
            throw Exception("sem recursos");
        }
    }
};

class TfrmDialogo : public TForm {
public:
    using TForm::TForm;
};

class FormCriarSeNil : public testing::Test {
protected:
    void SetUp() override
    {
        TfrmCriacao::falhasPendentes = 0;
        TfrmCriacao::tentativas = 0;
        Relogio::Definir(&relogio);
    }
    void TearDown() override
    {
        Relogio::Definir(nullptr);
        delete frm;
    }
    RelogioDeTeste relogio{EncodeDate(2026, 1, 5)};
    ModalTeste::Escopo modal;
    TfrmCriacao* frm = nullptr;
};

TEST_F(FormCriarSeNil, VariavelOcupadaNaoCriaOutra)
{
    auto* existente = new TfrmCriacao(nullptr);
    frm = existente;
    Form_CriarSeNil(frm, 3);
    EXPECT_EQ(frm, existente);
    EXPECT_EQ(TfrmCriacao::tentativas, 1);
    EXPECT_TRUE(Obj_Atribuido(frm));
}

TEST_F(FormCriarSeNil, FalhasPassageirasSaoRepetidasSemMensagem)
{
    TfrmCriacao::falhasPendentes = 2;
    Form_CriarSeNil(frm, 3);
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(frm->Owner(), Application);
    EXPECT_EQ(TfrmCriacao::tentativas, 3);
    EXPECT_EQ(relogio.Dormido(), 400);
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

TEST_F(FormCriarSeNil, FalhaPersistenteMostraErroUmaVezEAbortaEmSilencio)
{
    TfrmCriacao::falhasPendentes = 100;
    std::string texto;
    int flags = 0;
    ModalTeste::Registrar<TCaixaDeMensagem>([&](TCaixaDeMensagem& c) {
        texto = c.Mensagem();
        flags = c.Flags();
        EXPECT_EQ(c.Respostas(), std::vector<int>{IDOK});
        c.Responder(IDOK);
    });
    EXPECT_THROW(Form_CriarSeNil(frm, 3), EAbort);
    EXPECT_EQ(frm, nullptr);
    EXPECT_FALSE(Obj_Atribuido(frm));
    EXPECT_EQ(TfrmCriacao::tentativas, 4);
    EXPECT_EQ(relogio.Dormido(), 600);
    EXPECT_EQ(ModalTeste::Mostrados().size(), 1u);
    EXPECT_EQ(texto, "Ocorreu um erro na criação de uma tela, caso esse erro continue\rinformar equipe de suporte!");
    EXPECT_EQ(flags & 0xF0, MB_ICONERROR);
}

int FormsDeSombra()
{
    int n = 0;
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TForm* f = Screen->Forms(i);
        if (f->AlphaBlend() && f->AlphaBlendValue() == 20 && f->Color() == clBlack && f->BorderStyle() == bsNone &&
            f->Align() == alClient && f->Visible())
            ++n;
    }
    return n;
}

TEST(MostraModal, ChamadorDesabilitadoSombraPorBaixoEResultadoDoForm)
{
    for (bool sombra : {false, true}) {
        SCOPED_TRACE(sombra);
        ModalTeste::Escopo modal;
        std::unique_ptr<TForm> chamador(new TForm(nullptr));
        // The keyboard in the caller's second field; the first one takes it when nobody gives it back.
        new TEdit(chamador.get());
        auto* campo = new TEdit(chamador.get());
        chamador->Show();
        campo->SetFocus();
        std::unique_ptr<TfrmDialogo> dlg(new TfrmDialogo(nullptr));
        chamador->ModalResult(mrCancel);
        const int formsAntes = Screen->FormCount();
        ModalTeste::Registrar<TfrmDialogo>([&](TfrmDialogo& f) {
            EXPECT_FALSE(chamador->Enabled());
            EXPECT_EQ(FormsDeSombra(), sombra ? 1 : 0);
            f.ModalResult(mrYes);
        });
        EXPECT_EQ(MostraModal(chamador.get(), dlg.get(), sombra), mrYes);
        EXPECT_TRUE(chamador->Enabled());
        EXPECT_TRUE(campo->Focused());
        EXPECT_EQ(Screen->FormCount(), formsAntes);
    }
}

TEST(MostraModal, FalhaDoFormAindaDevolveOChamadorETiraASombra)
{
    ModalTeste::Escopo modal;
    std::unique_ptr<TForm> chamador(new TForm(nullptr));
    std::unique_ptr<TfrmDialogo> dlg(new TfrmDialogo(nullptr));
    const int formsAntes = Screen->FormCount();
    ModalTeste::Registrar<TfrmDialogo>([](TfrmDialogo&) { throw Exception("falhou no meio"); });
    EXPECT_THROW(MostraModal(chamador.get(), dlg.get(), true), Exception);
    EXPECT_TRUE(chamador->Enabled());
    EXPECT_EQ(Screen->FormCount(), formsAntes);
    EXPECT_EQ(FormsDeSombra(), 0);
}

TEST(FormDentroDaTela, VoltaParaDentroNaOrdemDasRegras)
{
    const int W = Screen->Width(), H = Screen->Height();
    const struct { int l, t, w, h, left, top; const char* caso; } casos[] = {
        {-10, -5, 200, 100, 0, 0, "negative left and top become 0"},
        {W - 50, H - 20, 200, 100, W - 200, H - 100, "right and bottom edges pulled in"},
        {30, 40, 200, 100, 30, 40, "inside stays"},
        {-10, 0, W + 100, 100, -100, 0, "wider than the screen: the right edge wins"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::unique_ptr<TForm> f(new TForm(nullptr));
        f->SetBounds(c.l, c.t, c.w, c.h);
        FormDentroDaTela(f.get());
        EXPECT_EQ(f->Left(), c.left);
        EXPECT_EQ(f->Top(), c.top);
    }
}

TEST(Centraliza, DivisoesInteirasSemResto)
{
    std::unique_ptr<TForm> ref(new TForm(nullptr));
    std::unique_ptr<TForm> f(new TForm(nullptr));
    ref->SetBounds(100, 50, 401, 301);
    f->SetBounds(0, 0, 200, 101);
    CentralizaFormSobreForm(ref.get(), f.get());
    EXPECT_EQ(f->Left(), 100 + 200 - 100);
    EXPECT_EQ(f->Top(), 50 + 150 - 50);

    CentralizaFormNaTela(f.get());
    EXPECT_EQ(f->Left(), (Screen->Width() - 200) / 2);
    EXPECT_EQ(f->Top(), (Screen->Height() - 101) / 2);

    CentralizaFormNoMonitor(f.get());
    const TRect area = f->AreaDeTrabalhoDoMonitor();
    EXPECT_EQ(f->Left(), area.Left + (area.Width() - 200) / 2);
    EXPECT_EQ(f->Top(), area.Top + (area.Height() - 101) / 2);

    auto* painel = new TPanel(ref.get());
    painel->SetBounds(0, 0, 301, 41);
    auto* edt = new TEdit(ref.get());
    edt->Parent(painel);
    edt->SetBounds(0, 0, 121, 21);
    CentralizaEditNoPainel(painel, edt);
    EXPECT_EQ(edt->Left(), 150 - 60);
    EXPECT_EQ(edt->Top(), 20 - 10);
}

TEST(TrazControleParaFrente, SoVisivelEHabilitado)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* a = new TPanel(f.get());
    auto* b = new TPanel(f.get());
    a->SetBounds(0, 0, 50, 50);
    b->SetBounds(0, 0, 50, 50);
    auto topo = [&] { return TControl::DoWidget(a->Widget()->parentWidget()->childAt(10, 10)); };
    ASSERT_EQ(topo(), b);
    a->Enabled(false);
    TrazControleParaFrente(a);
    EXPECT_EQ(topo(), b);
    a->Enabled(true);
    TrazControleParaFrente(a);
    EXPECT_EQ(topo(), a);
}

} // namespace
