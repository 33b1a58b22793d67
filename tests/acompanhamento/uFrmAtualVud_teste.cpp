// The main form of the follow-up program without its start-up: the download gate and the busy flag it shares
// with the price list, the log lines, the progress display, the settings page and the exit.
#include "acompanhamento/uFrmAtualVud.h"
#include "acompanhamento/uFrmSenhaN.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <thread>

namespace acompanhamento {
namespace {

TDateTime Minutos(double m) { return m / 1440.0; }

class FormPrincipal : public AmbienteWindows {
protected:
    FormPrincipal() : relogio(EncodeDate(2026, 3, 14) + EncodeTime(23, 45, 0)) {}
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        form = new TFrmAtualVud(nullptr);
        FrmAtualVud = form;
    }
    void TearDown() override
    {
        delete form;
        delete FrmSenhaN;
        Relogio::Definir(nullptr);
        TPortaoDownload::Ocupado_Liberar();
    }
    RelogioDeTeste relogio;
    ModalTeste::Escopo escopo;
    TFrmAtualVud* form = nullptr;
};

// The first check of the run downloads at once, the next not before 30 minutes later, across midnight too.
TEST_F(FormPrincipal, PortaoBaixaNaPrimeiraEDepoisACadaMeiaHora)
{
    TPortaoDownload& p = form->vPortao;
    p.vFrmEntradaDeProdutos_NFeOnline_TimeRest = relogio.Agora();
    int baixados = 0;
    auto baixar = [&] { ++baixados; };
    EXPECT_TRUE(p.Checar(baixar));
    relogio.Avancar(Minutos(29));
    EXPECT_FALSE(p.Checar(baixar));
    relogio.Avancar(Minutos(1));  // 00:15 of the next day
    EXPECT_TRUE(p.Checar(baixar));
    EXPECT_EQ(baixados, 2);
    EXPECT_FALSE(TPortaoDownload::vTimerEPharmaTimer_Processando);
    EXPECT_FALSE(p.vFrmEntradaDeProdutos_NFeOnline_Processando);
    // A download that throws gives both flags back.
    relogio.Avancar(Minutos(30));
    EXPECT_ANY_THROW(p.Checar([] { throw std::runtime_error("rede"); }));
    EXPECT_FALSE(TPortaoDownload::vTimerEPharmaTimer_Processando);
    EXPECT_FALSE(p.vFrmEntradaDeProdutos_NFeOnline_Processando);
}

// While the price list is written a download check is skipped, not queued (its time stays due), and the
// price list is skipped while a download runs.
TEST_F(FormPrincipal, ListaDePrecosEDownloadSeExcluem)
{
    TPortaoDownload& p = form->vPortao;
    p.vFrmEntradaDeProdutos_NFeOnline_TimeRest = relogio.Agora();
    ASSERT_TRUE(TPortaoDownload::Ocupado_Tomar());
    EXPECT_FALSE(TPortaoDownload::Ocupado_Tomar());
    int baixados = 0;
    EXPECT_FALSE(p.Checar([&] { ++baixados; }));
    TPortaoDownload::Ocupado_Liberar();
    EXPECT_EQ(baixados, 0);
    bool listaDuranteDownload = true;
    EXPECT_TRUE(p.Checar([&] {
        ++baixados;
        listaDuranteDownload = TPortaoDownload::Ocupado_Tomar();
        // the price-list timer inside the download: skipped, the flag still the download's
        form->Timer_ePharmaTimer(form);
        EXPECT_TRUE(TPortaoDownload::vTimerEPharmaTimer_Processando);
    }));
    EXPECT_EQ(baixados, 1);
    EXPECT_FALSE(listaDuranteDownload);
}

TEST_F(FormPrincipal, LinhasDoLog)
{
    form->AddLog("primeira", true);
    relogio.Avancar(EncodeTime(0, 16, 1));
    form->AddLog("segunda", true);
    form->AddLog("terceira");
    EXPECT_EQ(form->Memo1->Text(), "[14.03.2026-23:45:00] - primeira\r\n\r\n[15.03.2026-00:01:01] - segunda\r\n"
                                   "[15.03.2026-00:01:01] - terceira");
    form->Memo2_Adicionar("select 1");
    EXPECT_EQ(form->Memo2->Text(), "select 1");
}

// Calls from another thread reach the controls on the user-interface thread, in the order they were made.
TEST_F(FormPrincipal, ChamadasDeOutraThreadChegamEmOrdem)
{
    std::thread t([this] {
        for (int i = 1; i <= 3; ++i)
            form->AddLog("linha " + std::to_string(i));
        form->InicializarBarrasdePrograsso(true, "Reenvio", 2, 3);
    });
    t.join();
    EXPECT_EQ(form->Memo1->Text(), "");
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Memo1->Lines().Count(), 3);
    EXPECT_NE(form->Memo1->Lines().Strings(2).find("linha 3"), std::string::npos);
    EXPECT_EQ(form->Lbl_Cliente->Caption(), "Reenvio [       2/      3 ]");
    delete FrmMiniProgresso;
}

// As this program runs the shared units: their boxes are lines of the log (and of the program's file), their
// failing statements go to the second memo, secrets hidden as in the SQL log.
TEST_F(FormPrincipal, ModosDoProgramaLevamMensagensAoLog)
{
    std::vector<std::string> arquivo;
    Acompanhamento_DefinirModos([&](const std::string& tipo, const std::string& texto) {
        arquivo.push_back(tipo + ":" + texto);
    });
    core::Msg_Informacao("Certificado vencerá hoje", core::cCaixaPadrao);
    EXPECT_NE(form->Memo1->Text().find("] - Certificado vencerá hoje"), std::string::npos);
    ASSERT_EQ(arquivo.size(), 1u);
    EXPECT_NE(arquivo[0].find("Certificado vencerá hoje"), std::string::npos);
    std::string log;
    core::Sql_LogErro("conexão perdida", "select 1 from RDB$DATABASE", log);
    EXPECT_NE(form->Memo2->Text().find("conexão perdida"), std::string::npos);
    EXPECT_NE(form->Memo2->Text().find("select 1 from RDB$DATABASE"), std::string::npos);
    EXPECT_TRUE(core::vSemDataDeTrabalho);
}

TEST_F(FormPrincipal, LegendaDoProgresso)
{
    EXPECT_EQ(Progresso_Legenda("Notas", 1234, 56789), "Notas [   1.234/ 56.789 ]");
    EXPECT_EQ(Progresso_Legenda("Notas", -1, 10), "Notas");
    EXPECT_EQ(Progresso_Legenda("", 5, 10), "");
    EXPECT_EQ(Progresso_Legenda("Notas", 0, 0), "Notas [       0/      0 ]");
}

// Hidden (or minimised), the progress goes to the floating form at the bottom right, which goes away with it.
TEST_F(FormPrincipal, ProgressoNoFormFlutuanteComAJanelaEscondida)
{
    form->InicializarBarrasdePrograsso(true, "Notas", 3, 9);
    ASSERT_NE(FrmMiniProgresso, nullptr);
    EXPECT_EQ(FrmMiniProgresso->Width(), 254);
    EXPECT_EQ(FrmMiniProgresso->Height(), 20);
    EXPECT_EQ(FrmMiniProgresso->Left(), Screen->Width() - 254 - 20);
    EXPECT_EQ(FrmMiniProgresso->Top(), Screen->Height() - 20 - 60);
    EXPECT_EQ(FrmMiniProgresso->FormStyle(), fsStayOnTop);
    EXPECT_EQ(FrmMiniProgresso->Lbl_Cliente->Caption(), "Notas [       3/      9 ]");
    EXPECT_EQ(FrmMiniProgresso->GaugeImportacao->Progress(), 3);
    form->HabilitarTimerS(true);
    EXPECT_EQ(FrmMiniProgresso, nullptr);
    EXPECT_TRUE(form->SpeedButton5->Enabled());
    EXPECT_FALSE(form->PnlProgressBar->Visible());
}

// Saving with the interval at 00:00:00 keeps the page open with the message; a good interval writes the file.
TEST_F(FormPrincipal, SalvarRecusaIntervaloZero)
{
    form->vConfig = {true, false, "", 0};
    form->SpeedButton10Click(form);
    EXPECT_EQ(form->Notebook1->PageIndex(), 1);
    std::string aviso;
    ModalTeste::Registrar<TCaixaDeMensagem>([&](TCaixaDeMensagem& c) {
        aviso = c.Mensagem();
        c.Responder(IDOK);
    });
    form->edtConfigReceberArquivos_Path->Text("C:\\Notas ção@");
    form->SpeedButton8Click(form);
    EXPECT_EQ(aviso, "O campo Intervalo não pode ser '00:00:00'!");
    EXPECT_EQ(form->Notebook1->PageIndex(), 1);
    EXPECT_FALSE(FileExists(cArquivoConfiguracao));

    form->edtConfigReceberArquivos_Intervalo->Time(EncodeTime(0, 20, 0));
    form->SpeedButton8Click(form);
    EXPECT_EQ(form->Notebook1->PageIndex(), 0);
    EXPECT_EQ(form->vConfig.Path, "C:\\Notas ção@");
    TConfigReceberArquivos lido;
    lido.Ler();
    EXPECT_EQ(lido.Path, "C:\\Notas ção@");
    EXPECT_EQ(Hora_Texto(lido.Intervalo), "00:20:00");

    // A folder the file cannot keep is refused, the held values and the file as they were.
    form->SpeedButton10Click(form);
    form->edtConfigReceberArquivos_Path->Text("C:\\日本");
    ModalTeste::Registrar<TCaixaDeMensagem>([&](TCaixaDeMensagem& c) {
        aviso = c.Mensagem();
        c.Responder(IDOK);
    });
    form->SpeedButton8Click(form);
    EXPECT_EQ(aviso, cMsgPastaInvalida);
    EXPECT_EQ(form->Notebook1->PageIndex(), 1);
    EXPECT_EQ(form->vConfig.Path, "C:\\Notas ção@");
    lido.Ler();
    EXPECT_EQ(lido.Path, "C:\\Notas ção@");

    // Cancelar puts the held values back.
    form->SpeedButton10Click(form);
    form->edtConfigReceberArquivos_Path->Text("outra");
    form->SpeedButton9Click(form);
    EXPECT_EQ(form->edtConfigReceberArquivos_Path->Text(), "C:\\Notas ção@");
    EXPECT_EQ(form->Notebook1->PageIndex(), 0);
}

// The user's own close asks for the password; a session end closes without it.
TEST_F(FormPrincipal, SairPedeASenhaFimDeSessaoNao)
{
    shell::vCfg_CodigoAutorizacaoAdm.clear();
    ModalTeste::Registrar<TFrmSenhaN>([](TFrmSenhaN& f) { ModalTeste::Clicar(*f.btnCancelar); });
    TCloseAction acao = caHide;
    form->FormClose(form, acao);
    EXPECT_EQ(acao, caNone);
    ModalTeste::Registrar<TFrmSenhaN>([](TFrmSenhaN& f) {
        f.edSenha->Text(nfeadm::cCodigoAutorizacaoAdmPadrao);
        ModalTeste::Clicar(*f.btnOK);
    });
    acao = caHide;
    form->FormClose(form, acao);
    EXPECT_EQ(acao, caHide);
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());

    // No registration: a dialog shown now would fail the test.
    form->EncerrarSessao();
    EXPECT_FALSE(form->TimerEnviar->Enabled());
}

} // namespace
} // namespace acompanhamento
