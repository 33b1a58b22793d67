#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/vcl.h"
#include <QCoreApplication>
#include <QHelpEvent>
#include <QProcess>
#include <QToolTip>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A small dialog as a screen of the program builds it: a name, OK and Cancel.
class TfrmDemonstracao : public TForm {
public:
    explicit TfrmDemonstracao(TComponent* AOwner) : TForm(AOwner)
    {
        ++vivos;
        Caption("Demonstração");
        ClientWidth(300);
        ClientHeight(120);
        pnlBotoes = new TPanel(this);
        pnlBotoes->Align(alBottom);
        pnlBotoes->Height(37);
        edtNome = new TEdit(this);
        edtNome->SetBounds(10, 10, 200, 21);
        btnOK = new TButton(pnlBotoes);
        btnOK->Caption("&OK");
        btnOK->ModalResult(mrOk);
        btnOK->OnClick = [this](TObject*) {
            // An empty name keeps the dialog open.
            if (edtNome->Text().empty())
                ModalResult(mrNone);
            nome = edtNome->Text();
        };
        btnCancelar = new TButton(pnlBotoes);
        btnCancelar->Caption("&Cancelar");
        btnCancelar->ModalResult(mrCancel);
        OnCreate = [this](TObject*) { ++criacoes; };
        OnShow = [this](TObject*) {
            ++mostras;
            edtNome->SetFocus();
        };
    }
    ~TfrmDemonstracao() override { --vivos; }

    TPanel* pnlBotoes;
    TEdit* edtNome;
    TButton* btnOK;
    TButton* btnCancelar;
    std::string nome;
    int criacoes = 0, mostras = 0;
    static inline int vivos = 0;
};

class TfrmOutro : public TForm {
public:
    using TForm::TForm;
};

class Modal : public testing::Test {
protected:
    ModalTeste::Escopo escopo;
};

TEST_F(Modal, DemonstracaoBotaoDaOResultadoEOFormularioEhLiberado)
{
    ModalTeste::Registrar<TfrmDemonstracao>([](TfrmDemonstracao& f) {
        EXPECT_TRUE(f.Showing());
        EXPECT_EQ(f.mostras, 1);
        EXPECT_TRUE(f.edtNome->Focused());
        f.edtNome->Text("Ana");
        f.btnOK->Click();
    });
    auto* f = NovoForm<TfrmDemonstracao>(nullptr);
    EXPECT_EQ(f->criacoes, 1);
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(f->nome, "Ana");
    EXPECT_FALSE(f->Showing());
    EXPECT_EQ(ModalTeste::Mostrados(), std::vector<std::string>{"(anonymous namespace)::TfrmDemonstracao"});
    f->Release();
    EXPECT_EQ(TfrmDemonstracao::vivos, 1);
    Application->ProcessMessages();
    EXPECT_EQ(TfrmDemonstracao::vivos, 0);
}

TEST_F(Modal, ResultadoDeCadaBotaoEDoFechamento)
{
    const struct {
        const char* caso;
        std::function<void(TfrmDemonstracao&)> acao;
        int esperado;
    } casos[] = {
        {"OK com nome", [](TfrmDemonstracao& f) { f.edtNome->Text("x"); f.btnOK->Click(); }, mrOk},
        {"Cancelar", [](TfrmDemonstracao& f) { f.btnCancelar->Click(); }, mrCancel},
        {"Close", [](TfrmDemonstracao& f) { f.Close(); }, mrCancel},
        {"Esc no campo", [](TfrmDemonstracao& f) { f.btnCancelar->Cancel(true); f.edtNome->PressionarTecla(VK_ESCAPE); }, mrCancel},
        {"Enter no campo", [](TfrmDemonstracao& f) { f.btnOK->Default(true); f.edtNome->Text("y"); f.edtNome->PressionarTecla(VK_RETURN); }, mrOk},
        {"Alt+O", [](TfrmDemonstracao& f) { f.edtNome->Text("z"); f.edtNome->PressionarTecla('O', ssAlt); }, mrOk},
        {"ModalResult direto", [](TfrmDemonstracao& f) { f.ModalResult(mrRetry); }, mrRetry},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ModalTeste::Registrar<TfrmDemonstracao>(c.acao);
        std::unique_ptr<TfrmDemonstracao> f(NovoForm<TfrmDemonstracao>(nullptr));
        int r = -1;
        EXPECT_NO_THROW(r = f->ShowModal());
        EXPECT_EQ(r, c.esperado);
        EXPECT_FALSE(f->Modal());
    }
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
}

TEST_F(Modal, FecharPelaJanelaDaCancelar)
{
    ModalTeste::Registrar<TfrmDemonstracao>([](TfrmDemonstracao& f) { f.Widget()->close(); });
    std::unique_ptr<TfrmDemonstracao> f(NovoForm<TfrmDemonstracao>(nullptr));
    EXPECT_EQ(f->ShowModal(), mrCancel);
}

TEST_F(Modal, HandlerQueZeraOResultadoMantemOFormularioAberto)
{
    // The first OK with an empty name is refused by the handler; the form stays open until the name is typed.
    ModalTeste::Registrar<TfrmDemonstracao>([](TfrmDemonstracao& f) {
        f.btnOK->Click();
        EXPECT_TRUE(f.Showing());
        EXPECT_EQ(f.ModalResult(), mrNone);
        f.edtNome->Digitar("Bia");
        f.btnOK->Click();
    });
    std::unique_ptr<TfrmDemonstracao> f(NovoForm<TfrmDemonstracao>(nullptr));
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(f->nome, "Bia");
}

TEST_F(Modal, CloseQueryRecusaEOnCloseEscolheAAcao)
{
    int perguntas = 0;
    ModalTeste::Registrar<TfrmDemonstracao>([&](TfrmDemonstracao& f) {
        bool liberar = false;
        f.OnCloseQuery = [&](TObject*, bool& pode) { pode = ++perguntas > 1; };
        f.OnClose = [&](TObject*, TCloseAction& a) { a = liberar ? caFree : caHide; };
        f.btnCancelar->Click();
        EXPECT_TRUE(f.Showing()) << "the first close was refused";
        liberar = true;
        f.btnCancelar->Click();
    });
    auto* f = NovoForm<TfrmDemonstracao>(nullptr);
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_EQ(perguntas, 2);
    Application->ProcessMessages();  // caFree: released after the modal loop
    EXPECT_EQ(TfrmDemonstracao::vivos, 0);
}

TEST_F(Modal, FormularioSemRegistroFalhaComONomeDaClasse)
{
    ModalTeste::Ativar();
    std::unique_ptr<TfrmOutro> f(new TfrmOutro(nullptr));
    try {
        f->ShowModal();
        FAIL() << "ShowModal returned";
    } catch (const EModalTeste& e) {
        EXPECT_NE(std::string(e.what()).find("TfrmOutro"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(f->Showing());
    EXPECT_FALSE(f->Modal());
}

TEST_F(Modal, FormularioSemRegistroDentroDeUmCliqueTambemFalha)
{
    // The click handler opens an unexpected dialog: the failure reaches the test, not the exception hook.
    ModalTeste::Registrar<TfrmDemonstracao>([](TfrmDemonstracao& f) {
        f.btnOK->OnClick = [](TObject*) {
            TfrmOutro outro(nullptr);
            outro.ShowModal();
        };
        f.btnOK->Click();
    });
    std::unique_ptr<TfrmDemonstracao> f(NovoForm<TfrmDemonstracao>(nullptr));
    EXPECT_THROW(f->ShowModal(), EModalTeste);
    EXPECT_FALSE(f->Modal());
}

TEST_F(Modal, AcaoQueNaoFechaOFormularioFalha)
{
    ModalTeste::Registrar<TfrmDemonstracao>([](TfrmDemonstracao& f) { f.edtNome->Text("sem clicar"); });
    std::unique_ptr<TfrmDemonstracao> f(NovoForm<TfrmDemonstracao>(nullptr));
    EXPECT_THROW(f->ShowModal(), EModalTeste);
    EXPECT_FALSE(f->Showing());
}

TEST_F(Modal, RegistrosUnicosSaoUsadosEmOrdemEPersistentesFicam)
{
    ModalTeste::Registrar<TfrmDemonstracao>([](TfrmDemonstracao& f) { f.ModalResult(mrYes); });
    ModalTeste::Registrar<TfrmDemonstracao>([](TfrmDemonstracao& f) { f.ModalResult(mrNo); });
    std::unique_ptr<TfrmDemonstracao> f(NovoForm<TfrmDemonstracao>(nullptr));
    EXPECT_EQ(f->ShowModal(), mrYes);
    EXPECT_EQ(f->ShowModal(), mrNo);
    EXPECT_THROW(f->ShowModal(), EModalTeste);
    ModalTeste::RegistrarSempre<TfrmDemonstracao>([](TfrmDemonstracao& f) { f.ModalResult(mrAbort); });
    EXPECT_EQ(f->ShowModal(), mrAbort);
    EXPECT_EQ(f->ShowModal(), mrAbort);
    EXPECT_EQ(f->mostras, 5) << "each ShowModal runs OnShow";
    EXPECT_EQ(f->criacoes, 1) << "OnCreate runs once";
}

TEST_F(Modal, ModaisAninhados)
{
    // The dialog opens a second one from a click, as a screen opens a confirmation.
    ModalTeste::Registrar<TfrmOutro>([](TfrmOutro& o) { o.ModalResult(mrYes); });
    ModalTeste::Registrar<TfrmDemonstracao>([](TfrmDemonstracao& f) {
        int resposta = 0;
        f.btnOK->OnClick = [&](TObject*) {
            TfrmOutro o(nullptr);
            resposta = o.ShowModal();
            EXPECT_EQ(TForm::ModalDoTopo(), &f);
        };
        f.edtNome->Text("x");
        f.btnOK->Click();
        EXPECT_EQ(resposta, mrYes);
    });
    std::unique_ptr<TfrmDemonstracao> f(NovoForm<TfrmDemonstracao>(nullptr));
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(ModalTeste::Mostrados().size(), 2u);
}

TEST(ModalReal, LacoDeEventosTerminaPeloBotao)
{
    // The real modal loop: a timer plays the user.
    ModalTeste::Escopo escopo;
    ModalTeste::Ativar(false);
    std::unique_ptr<TfrmDemonstracao> f(NovoForm<TfrmDemonstracao>(nullptr));
    TTimer t(nullptr);
    t.Interval(10);
    t.OnTimer = [&](TObject*) {
        t.Enabled(false);
        f->edtNome->Text("real");
        f->btnOK->Click();
    };
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(f->nome, "real");
    EXPECT_FALSE(f->Showing());
}

TEST(ModalReal, TerminateEncerraOLacoComCancelar)
{
    ModalTeste::Escopo escopo;
    ModalTeste::Ativar(false);
    std::unique_ptr<TfrmDemonstracao> f(NovoForm<TfrmDemonstracao>(nullptr));
    TTimer t(nullptr);
    t.Interval(10);
    t.OnTimer = [&](TObject*) { Application->Terminate(); };
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_TRUE(Application->Terminated());
    Application->Reiniciar();
}

class Excecoes : public testing::Test {
protected:
    void SetUp() override
    {
        Application->OnException = [this](TObject* s, const std::exception& e) {
            recebidas.push_back(e.what());
            remetente = s;
        };
    }
    void TearDown() override { Application->OnException = nullptr; }
    ModalTeste::Escopo escopo;
    std::vector<std::string> recebidas;
    TObject* remetente = nullptr;
};

TEST_F(Excecoes, EAbortEhSilenciosoEAsOutrasVaoAoTratador)
{
    const struct {
        const char* caso;
        std::function<void()> lanca;
        std::vector<std::string> esperadas;
    } casos[] = {
        {"EAbort", [] { Abort(); }, {}},
        {"Exception", [] { throw Exception("Falhou ao gravar"); }, {"Falhou ao gravar"}},
        {"std::runtime_error", [] { throw std::runtime_error("outra"); }, {"outra"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        recebidas.clear();
        std::unique_ptr<TfrmDemonstracao> f(NovoForm<TfrmDemonstracao>(nullptr));
        bool depois = false;
        f->btnOK->OnClick = [&](TObject*) {
            c.lanca();
            depois = true;
        };
        EXPECT_NO_THROW(f->btnOK->Click());
        EXPECT_FALSE(depois);
        EXPECT_EQ(recebidas, c.esperadas);
        if (!c.esperadas.empty()) {
            EXPECT_EQ(remetente, f->btnOK);
        }
    }
}

TEST_F(Excecoes, DentroDeOutroHandlerAExcecaoChegaAoHandlerDeFora)
{
    // A handler that clicks another button sees that button's abort, as a direct call would.
    std::unique_ptr<TfrmDemonstracao> f(NovoForm<TfrmDemonstracao>(nullptr));
    bool continuou = false;
    f->btnCancelar->OnClick = [](TObject*) { Abort(); };
    f->btnOK->OnClick = [&](TObject*) {
        f->btnCancelar->Click();
        continuou = true;
    };
    f->btnOK->Click();
    EXPECT_FALSE(continuou);
    EXPECT_TRUE(recebidas.empty());
}

TEST_F(Excecoes, ExcecaoDoTimerVaiAoTratador)
{
    TTimer t(nullptr);
    t.Interval(1);
    t.OnTimer = [&](TObject*) {
        t.Enabled(false);
        throw Exception("no timer");
    };
    for (int i = 0; i < 200 && recebidas.empty(); ++i) {
        Application->ProcessMessages();
        Sleep(1);
    }
    EXPECT_EQ(recebidas, std::vector<std::string>{"no timer"});
}

TEST_F(Excecoes, ExcecaoEmOnCloseQueryMantemOModalAberto)
{
    ModalTeste::Registrar<TfrmDemonstracao>([](TfrmDemonstracao& f) {
        f.OnCloseQuery = [](TObject*, bool&) { throw Exception("não pode"); };
        f.btnCancelar->Click();
        EXPECT_TRUE(f.Showing());
        f.OnCloseQuery = nullptr;
        f.btnCancelar->Click();
    });
    std::unique_ptr<TfrmDemonstracao> f(NovoForm<TfrmDemonstracao>(nullptr));
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_EQ(recebidas, std::vector<std::string>{"não pode"});
}

TEST(Formulario, CloseDoPrincipalTerminaEOnCloseCaNoneRecusa)
{
    std::unique_ptr<TfrmDemonstracao> f(NovoForm<TfrmDemonstracao>(nullptr));
    Application->MainForm(f.get());
    f->Show();
    TCloseAction acao = caNone;
    f->OnClose = [&](TObject*, TCloseAction& a) { a = acao; };
    f->Close();
    EXPECT_TRUE(f->Showing());
    EXPECT_FALSE(Application->Terminated());
    acao = caHide;
    f->Close();
    EXPECT_FALSE(f->Showing());
    EXPECT_TRUE(Application->Terminated());
    Application->Reiniciar();
    Application->MainForm(nullptr);
}

TEST(Formulario, PosicaoCentralizadaNaTela)
{
    std::unique_ptr<TfrmDemonstracao> f(NovoForm<TfrmDemonstracao>(nullptr));
    f->Width(401);
    f->Height(201);
    f->Position(poScreenCenter);
    f->Show();
    EXPECT_EQ(f->Left(), (Screen->Width() - 401) / 2);
    EXPECT_EQ(f->Top(), (Screen->Height() - 201) / 2);
}

TEST(Formulario, PosicaoDeJanelaComMolduraLidaComoDefinida)
{
    std::unique_ptr<TForm> f(new TForm(nullptr));
    f->BorderStyle(bsDialog);
    f->Show();
    f->SetBounds(100, 80, 300, 200);
    EXPECT_EQ(f->BoundsRect(), (TRect{100, 80, 400, 280}));
    // Each coordinate set alone leaves the others where they were.
    f->Left(50);
    f->Top(40);
    f->Width(310);
    EXPECT_EQ(f->BoundsRect(), (TRect{50, 40, 360, 240}));
}

TEST(Formulario, SombraSemBordaCobreATelaComTransparencia)
{
    std::unique_ptr<TForm> sombra(new TForm(nullptr));
    sombra->BorderStyle(bsNone);
    sombra->Align(alClient);
    sombra->Color(clBlack);
    sombra->AlphaBlend(true);
    sombra->AlphaBlendValue(20);
    int movimentos = 0;
    sombra->OnMove = [&](TObject*) { ++movimentos; };
    sombra->Show();
    EXPECT_EQ(sombra->BoundsRect(), (TRect{0, 0, Screen->Width(), Screen->Height()}));
    EXPECT_TRUE(sombra->Widget()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_NEAR(sombra->Widget()->windowOpacity(), 20 / 255.0, 0.01);
    sombra->Left(-30);
    Application->ProcessMessages();
    EXPECT_EQ(sombra->Left(), -30);
    EXPECT_GE(movimentos, 1);
}

// Child side of the next test: forms left to the application when the program ends without its loop.
TEST(FormularioFilho, FormulariosDaAplicacaoFicamAteOFim)
{
    if (!std::getenv("MERVAN_TESTE_FILHO_FORMS"))
        GTEST_SKIP() << "only as the child of FormulariosDaAplicacaoLiberadosAoSairSemOLaco";
    TfrmDemonstracao* f = nullptr;
    Application->CreateForm(f);
    NovoForm<TfrmOutro>(Application);
    std::printf("\ncriados\n");
}

TEST(Formulario, FormulariosDaAplicacaoLiberadosAoSairSemOLaco)
{
    QProcess filho;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert("MERVAN_TESTE_FILHO_FORMS", "1");
    filho.setProcessEnvironment(amb);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=FormularioFilho.FormulariosDaAplicacaoFicamAteOFim"});
    ASSERT_TRUE(filho.waitForFinished(120000));
    const std::string saida = filho.readAll().toStdString();
    EXPECT_NE(saida.find("\ncriados\n"), std::string::npos) << saida;
    EXPECT_EQ(filho.exitStatus(), QProcess::NormalExit) << saida;
    EXPECT_EQ(filho.exitCode(), 0) << saida;
    EXPECT_EQ(saida.find("runtime error"), std::string::npos) << saida;
}

TEST(Formulario, CreateFormDaAplicacaoEhDonaELiberaComOsControles)
{
    TfrmDemonstracao* f = nullptr;
    Application->CreateForm(f);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Owner(), Application);
    EXPECT_EQ(Application->MainForm(), f);
    EXPECT_EQ(f->criacoes, 1);
    EXPECT_EQ(f->FindComponent("nada"), nullptr);
    delete f;
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_EQ(Application->ComponentCount(), 0);
}

} // namespace

namespace {

TEST(CaixaDeMensagem, BotoesDosFlagsRespostaEPadrao)
{
    ModalTeste::Escopo escopo;
    const struct {
        int flags;
        std::vector<int> respostas;
        int padrao;
        int resposta;
    } casos[] = {
        {MB_OK | MB_ICONERROR, {IDOK}, IDOK, IDOK},
        {MB_YESNO | MB_ICONQUESTION, {IDYES, IDNO}, IDYES, IDNO},
        {MB_YESNO | MB_DEFBUTTON2, {IDYES, IDNO}, IDNO, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, {IDYES, IDNO, IDCANCEL}, IDCANCEL, IDCANCEL},
        {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}, IDABORT, IDRETRY},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.flags);
        ModalTeste::Registrar<TCaixaDeMensagem>([&](TCaixaDeMensagem& m) {
            EXPECT_EQ(m.Mensagem(), "O botão '&Sim' é obrigatorio para a mensagem selecionada!");
            EXPECT_EQ(m.Caption(), "Erro");
            EXPECT_EQ(m.Respostas(), c.respostas);
            auto* ativo = dynamic_cast<TButton*>(m.ActiveControl());
            ASSERT_NE(ativo, nullptr);
            EXPECT_EQ(ativo->ModalResult(), c.padrao);
            m.Responder(c.resposta);
        });
        EXPECT_EQ(MessageBox("O botão '&Sim' é obrigatorio para a mensagem selecionada!", "Erro", c.flags), c.resposta);
    }
}

TEST(CaixaDeMensagem, RespostaQueACaixaNaoTemFalhaNoTeste)
{
    ModalTeste::Escopo escopo;
    ModalTeste::Registrar<TCaixaDeMensagem>([](TCaixaDeMensagem& m) { m.Responder(IDYES); });
    EXPECT_THROW(ShowMessage("Gravado"), EModalTeste);
}

TEST(CliqueDeTeste, ControleOcultoOuDesabilitadoNaoRecebeOClique)
{
    ModalTeste::Escopo escopo;
    ModalTeste::Registrar<TfrmDemonstracao>([](TfrmDemonstracao& f) {
        f.btnOK->Visible(false);
        EXPECT_THROW(ModalTeste::Clicar(*f.btnOK), EModalTeste);
        f.pnlBotoes->Enabled(false);
        EXPECT_THROW(ModalTeste::Clicar(*f.btnCancelar), EModalTeste);
        f.pnlBotoes->Enabled(true);
        ModalTeste::Clicar(*f.btnCancelar);
    });
    std::unique_ptr<TfrmDemonstracao> f(NovoForm<TfrmDemonstracao>(nullptr));
    EXPECT_EQ(f->ShowModal(), mrCancel);
}

} // namespace

TEST(TApplication, DicaFicaVisivelPeloTempoDaAplicacao)
{
    auto f = std::unique_ptr<TfrmDemonstracao>(NovoForm<TfrmDemonstracao>(nullptr));
    f->btnOK->Hint("Grava o nome");
    f->btnOK->ShowHint(true);
    f->Show();
    Application->HintHidePause(60000);
    QWidget* w = f->btnOK->Widget();
    QHelpEvent dica(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(w, &dica);
    EXPECT_TRUE(dica.isAccepted());
    EXPECT_EQ(QToolTip::text(), "Grava o nome");
    QToolTip::hideText();
    Application->HintHidePause(0);
}
