#include "Estacao.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaFormsDialogs.h"
#include "esquema/Esquema.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include "plataforma/windows/RelogioLocal.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmLoginDeAcesso.h"
#include "shell/uFrmPrincipal.h"
#include "shell/uFrmSplash.h"
#include "shell/uSessao.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

TEST(Versao_Texto, MaiorEMenorJuntosReleaseEBuildComZeros)
{
    EXPECT_EQ(shell::Versao_Texto(2, 6, 3, 1), "26.03.001");
    EXPECT_EQ(shell::Versao_Texto(10, 2, 15, 7), "102.15.007");
}

TEST(Tef_MensagemCancelada, PartesPresentesUnidasPorRetorno)
{
    EXPECT_EQ(shell::Tef_MensagemCancelada("REDE X", "554433", 1050),
              "Cancelada a Transação:\rRede  : REDE X\rNSU   : 554433\rValor : R$ 10,50");
    // Without an NSU the heading says the last one was cancelled; no network, no value, no lines for them.
    EXPECT_EQ(shell::Tef_MensagemCancelada("", "", 0), "A Última transação foi Cancelada:");
}

// The start-up of a station of the demo store on a copy of the demo database, as the program runs it.
class Abertura : public AmbienteWindows {
protected:
    static void SetUpTestSuite() { demo = BancoDeTeste::NovoComDemo(); }
    static void TearDownTestSuite() { demo.reset(); }

    void SetUp() override
    {
        pasta = Temporaria() + "/Dados";
        std::filesystem::create_directories(pasta);
        // The program opens <folder>/MERVAN.GDB by itself: a copy of its own, never shared with the fixture.
        demo->Conexao().Disconnect();
        std::filesystem::copy_file(demo->Caminho(), pasta + "/MERVAN.GDB");
        shell::vCfgCarregada = false;
        shell::DMMaster = NovoForm<shell::TDMMaster>(nullptr);
        form = NovoForm<shell::TfrmPrincipal>(nullptr);
        shell::frmPrincipal = form;
        antes = Application->MainForm();
        Application->MainForm(form);
    }

    void TearDown() override
    {
        if (shell::frmPrincipal)
            delete shell::frmPrincipal;
        else
            Application->ProcessMessages();  // the closed form frees itself
        Application->MainForm(antes);
        delete shell::DMMaster;
        shell::DMMaster = nullptr;
        shell::vCfgCarregada = false;
        shell::vCfg_UsaBancoOffLine = false;
        Application->Reiniciar();
        Relogio::Definir(nullptr);
        RelogioLocal_DefinirAjustador({});
        shell::vCodUsr = 0;
        shell::vNomeUsr.clear();
    }

    void EstacaoGravar() { Estacao_GravarPadrao(pasta, "01"); }

    // The user of the demo who logs in on the login form.
    static void LoginDoGerente()
    {
        ModalTeste::Registrar<shell::TfrmLoginDeAcesso>([](shell::TfrmLoginDeAcesso& f) {
            EXPECT_EQ(f.DataHoje->Date(), shell::vDataHoje);
            shell::vCodUsr = 1;
            shell::vNomeUsr = "GERENTE";
            shell::frmPrincipal->V_OPERADOR = 1;
            f.ModalResult(mrOk);
        });
    }

    std::vector<std::string> Passos() const
    {
        std::vector<std::string> r;
        const QRegularExpression linha("^(.+) : \\d\\d:\\d\\d:\\d\\d$");
        for (int i = 0; i < form->MemoLog->Lines().Count(); ++i) {
            const auto m = linha.match(QString::fromStdString(form->MemoLog->Lines()[i]));
            r.push_back(m.hasMatch() ? m.captured(1).toStdString() : "?" + form->MemoLog->Lines()[i]);
        }
        return r;
    }

    // Only the exit button is left to the user.
    void EsperarSoSair()
    {
        EXPECT_FALSE(form->vSisPodeAbrir);
        EXPECT_TRUE(form->BtnSair->Visible());
        EXPECT_FALSE(form->TbPedidoDeVenda->Visible());
        EXPECT_FALSE(form->BtnMenuFrenteDeCaixaConvenio->Visible());
        EXPECT_FALSE(form->Panel2->Visible());
        EXPECT_FALSE(form->AtualizarPrograma1->Visible());
        EXPECT_FALSE(form->Bevel1->Visible());
    }

    void Escrever(const std::string& sql)
    {
        TIBCConnection c;
        esquema::Banco_Conectar(c, pasta + "/MERVAN.GDB", {"SYSDBA", ""});
        TIBCQuery q(c);
        q.SQL(sql);
        q.ExecSQL();
        c.Disconnect();
    }

    // A file of the work root (Windows path) with these lines.
    static void Arquivo(const std::string& caminho, const std::string& texto)
    {
        const std::filesystem::path real = CaminhoReal(caminho);
        std::filesystem::create_directories(real.parent_path());
        std::ofstream(real) << texto;
    }
    static bool Existe(const std::string& caminho) { return std::filesystem::exists(CaminhoReal(caminho)); }

    // A station that drives a fiscal printer, with the file-exchange TEF of "C:\Tef_Dial".
    void EstacaoComImpressoraETef()
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(shell::kChaveEstacao, true));
        reg.WriteString("POSSUI_IF", "S");
        reg.WriteInteger("TIPO_TEF", 0);
        reg.CloseKey();
        EstacaoGravar();
    }
    // The manager's own exchange folders, with its answer to the activity check there.
    static void GerenciadorAtivo()
    {
        std::filesystem::create_directories(CaminhoReal("C:\\Tef_Dial\\REQ"));
        Arquivo("C:\\Tef_Dial\\RESP\\IntPos.Sts", "");
    }

    // A value of the copy the program works on, read on a connection of its own.
    std::string Ler(const std::string& sql)
    {
        TIBCConnection c;
        esquema::Banco_Conectar(c, pasta + "/MERVAN.GDB", {"SYSDBA", ""});
        TIBCQuery q(c);
        q.SQL(sql);
        q.Open();
        const std::string v = q.Eof() ? "<nada>" : q.Fields(0).AsString();
        q.Close();
        c.Disconnect();
        return v;
    }

    static inline std::unique_ptr<BancoDeTeste> demo;
    ModalTeste::Escopo modais;
    std::string pasta;
    shell::TfrmPrincipal* form = nullptr;
    TForm* antes = nullptr;
};

const std::vector<std::string> kPassosDeUmaEstacaoSemImpressora = {
    "MervanConfig", "Tela",  "Loja", "Parametros Gerais", "Mais parametros", "Login",
    "Adquirente",   "Cidade", "Trib.Aprox.", "CFOP",     "Nat.Operações",   "Senha nível"};

TEST_F(Abertura, ChegaAoLoginRegistraCadaPassoEFicaPronta)
{
    EstacaoGravar();
    Escrever("update PARAM01 set EMPRESA = 'LOJAS & FILHOS LTDA'");
    GravadorMensagens gravador;
    gravador.Responder(core::tmbSim);  // today's date
    LoginDoGerente();
    form->Show();

    EXPECT_TRUE(form->vSisPodeAbrir);
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(Passos(), kPassosDeUmaEstacaoSemImpressora);
    EXPECT_EQ(gravador.Textos(),
              std::vector<std::string>{"A data de hoje é \"" + core::Data_Texto(Date()) + "\"?"});
    EXPECT_EQ(ModalTeste::Mostrados(), std::vector<std::string>{"shell::TfrmLoginDeAcesso"});
    EXPECT_EQ(shell::frmSplash, nullptr);
    EXPECT_EQ(shell::frmLoginDeAcesso, nullptr);
    ASSERT_NE(core::frmAguarde, nullptr);
    EXPECT_FALSE(core::frmAguarde->Visible());  // reset and closed at the start

    // What the start-up set from the demo store.
    EXPECT_EQ(form->V_LOJA, "01");
    EXPECT_EQ(form->V_LojaDeposito, "01");
    EXPECT_EQ(form->V_AREA, "001");
    EXPECT_EQ(form->vEmpresaIni, "LOJ");
    // The "&" doubled only so that the label shows it once.
    EXPECT_EQ(form->Lbl_Empresa->Caption(), "LOJAS && FILHOS LTDA");
    EXPECT_EQ(static_cast<QLabel*>(form->Lbl_Empresa->Widget())->text().toStdString(), "LOJAS & FILHOS LTDA");
    EXPECT_EQ(form->Lbl_Filial->Caption(), "LOJA 01 - CENTRO");
    EXPECT_EQ(shell::vDataHoje, std::floor(shell::vDataHoje));
    // A file name added to the program's folder names a file in that folder.
    EXPECT_EQ(CaminhoReal(shell::vPastaPrograma + "Caldrivo.ECF"),
              QCoreApplication::applicationDirPath().toStdString() + "/Caldrivo.ECF");
    EXPECT_TRUE(form->Timer_PingTime->Enabled());
    EXPECT_TRUE(form->FrmProd01Avisos_Aberto);  // the first activation follows the start
    // The default rows are there for every demo user.
    EXPECT_EQ(Ler("select count(*) from MODULO where MODULO = 'frmBoleto'"), Ler("select count(*) from USUARIO"));
    EXPECT_EQ(Ler("select count(*) from LOJA01 l where not exists (select 1 from LOJA01_CC c where c.LOJA = l.CODLOJA "
                  "and c.BANCO = 'CL')"),
              "0");
    // The login row, open until the logout.
    EXPECT_EQ(Ler("select count(*) from AD_GERAL_TEXTO where NOME_TABELA = 'LOGIN' and NOME_CAMPO = 'ACESSO' "
                  "and NOME_CHAVEANDVALUE = '7KD' and COD_USR = 1 and VALOR_NOVO is null"),
              "1");

    // Closing records the logout in that row while the connection is still open, then disconnects.
    form->Close();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(shell::DMMaster->IBServer.Connected());
    EXPECT_EQ(shell::frmPrincipal, nullptr);
    EXPECT_EQ(Ler("select count(*) from AD_GERAL_TEXTO where NOME_TABELA = 'LOGIN' and VALOR_NOVO is not null"), "1");
}

TEST_F(Abertura, SemConfiguracaoDaEstacaoTerminaEDeixaSoSair)
{
    GravadorMensagens gravador;
    form->Show();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(form->MemoLog->Lines().Count() == 0);  // not even the configuration's line
    EXPECT_EQ(gravador.Caixas().size(), 1u);           // the loader's own message
    EXPECT_TRUE(ModalTeste::Mostrados().empty());       // no login
    EXPECT_EQ(shell::frmSplash, nullptr);
    EsperarSoSair();
}

TEST_F(Abertura, LoginCanceladoTermina)
{
    EstacaoGravar();
    GravadorMensagens gravador;
    gravador.Responder(core::tmbSim);
    ModalTeste::Registrar<shell::TfrmLoginDeAcesso>([](shell::TfrmLoginDeAcesso& f) {
        EXPECT_FALSE(f.btnOK->Enabled());  // no user check yet: only leaving is possible
        ModalTeste::Clicar(*f.btnCancelar);
    });
    form->Show();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(Passos().back(), "Login");
    EsperarSoSair();
}

TEST_F(Abertura, DataNegadaTerminaSemLogin)
{
    EstacaoGravar();
    GravadorMensagens gravador;
    gravador.Responder(core::tmbNao);
    form->Show();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_TRUE(ModalTeste::Mostrados().empty());  // no login
    EsperarSoSair();
}

TEST_F(Abertura, DataDoComputadorDiferenteAjustaORelogioSemPerguntar)
{
    EstacaoGravar();
    RelogioDeTeste relogio(EncodeDate(2001, 2, 3) + EncodeTime(10, 0, 0));
    Relogio::Definir(&relogio);
    std::vector<TDateTime> ajustes;
    RelogioLocal_DefinirAjustador([&](TDateTime m) {
        ajustes.push_back(m);
        return true;
    });
    GravadorMensagens gravador;
    LoginDoGerente();
    form->Show();

    EXPECT_TRUE(form->vSisPodeAbrir);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto.rfind("A data do computador \"03/02/2001\" não confere\r\n"
                                              "com a data do servidor \"",
                                              0),
              0u);
    ASSERT_EQ(ajustes.size(), 1u);
    EXPECT_EQ(std::floor(ajustes[0]), shell::vDataServidor);      // the server's day
    EXPECT_NEAR(ajustes[0] - std::floor(ajustes[0]), 10.0 / 24, 1e-6);  // at the computer's time of day
}

TEST_F(Abertura, ChavesDaLojaEPreVendaForaDoBancoLocal)
{
    EstacaoGravar();
    GravadorMensagens gravador;
    gravador.Responder(core::tmbSim);
    LoginDoGerente();
    form->Show();
    ASSERT_TRUE(form->vSisPodeAbrir);
    for (const char* chave : {"frmEncomendas", "FrenteDeCaixa_DescontoNoItem"}) {
        TIBCQuery q(shell::DMMaster->IBServer);
        q.SQL("update or insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('01', :M, 'S') "
              "matching (CODLOJA, MODULO)");
        q.ParamByName("M").AsString(chave);
        q.ExecSQL();
    }

    form->ModulosLojaAplicar();
    EXPECT_TRUE(shell::vLojaMod_frmEncomendas);
    EXPECT_TRUE(form->Encomendasbalco2->Visible());
    EXPECT_TRUE(form->TbPedidoDeVenda->Visible());
    EXPECT_FALSE(form->Menu_Orcamento->Visible());
    EXPECT_TRUE(shell::vLojaMod_FrenteDeCaixa_DescontoNoItem);
    EXPECT_FALSE(shell::vLojaMod_SemDescontoNoItem);

    // Off-line mode on the head office's database: no pre-sale whatever the store says.
    shell::vCfg_UsaBancoOffLine = true;
    shell::vCfg_LOCAL_SERVER = false;
    form->ModulosLojaAplicar();
    EXPECT_FALSE(shell::vLojaMod_frmEncomendas);
    EXPECT_FALSE(form->Encomendasbalco2->Visible());
    EXPECT_FALSE(form->TbPedidoDeVenda->Visible());
}

TEST_F(Abertura, SegundaAtivacaoNaoReabreOsAvisos)
{
    form->vSisPodeAbrir = false;  // a stripped start opens nothing
    form->FormActivate(form);
    EXPECT_FALSE(form->FrmProd01Avisos_Aberto);
    form->vSisPodeAbrir = true;
    form->FormActivate(form);
    EXPECT_TRUE(form->FrmProd01Avisos_Aberto);
    form->FrmProd01Avisos_Aberto = true;
    form->FormActivate(form);  // nothing shown: the test hook would fail on an unexpected modal
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

TEST_F(Abertura, ImpressoraFiscalSemPastaDoTefFicaSoComSair)
{
    EstacaoComImpressoraETef();
    GravadorMensagens gravador;
    gravador.Responder(core::tmbSim);
    LoginDoGerente();
    form->Show();
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(Passos().back(), "If");  // the open-coupon check ran; no TEF recovery
    EXPECT_EQ(gravador.Caixas().size(), 1u);  // the date question only
    EsperarSoSair();
}

TEST_F(Abertura, RecuperacaoDoTefRestauraARespostaECancelaAPendente)
{
    EstacaoComImpressoraETef();
    GerenciadorAtivo();
    Arquivo("C:\\Tef_Dial\\RESP_Backup\\INTPOS.001",
            "000-000 = CRT\r\n002-000 = 77\r\n003-000 = 1050\r\n010-000 = REDE X\r\n012-000 = 554433\r\n");
    Arquivo("C:\\Mervan\\LogTransacaoTEF.tef", "CRT\r\n1\r\n");
    GravadorMensagens gravador;
    gravador.Responder(core::tmbSim);
    LoginDoGerente();
    form->Show();

    EXPECT_TRUE(form->vSisPodeAbrir);
    EXPECT_EQ(Passos().back(), "If TEF");
    // The kept response was put back and read: its transaction is undone and told.
    EXPECT_EQ(gravador.Textos().back(), "Cancelada a Transação:\rRede  : REDE X\rNSU   : 554433\rValor : R$ 10,50");
    std::ifstream req(CaminhoReal("C:\\Tef_Dial\\REQ\\IntPos.001"));
    std::string primeira;
    std::getline(req, primeira);
    EXPECT_EQ(primeira, "000-000 = NCN\r");
    EXPECT_FALSE(Existe("C:\\Mervan\\LogTransacaoTEF.tef"));
    for (const char* r : {"C:\\Tef_Dial\\RESP\\IntPos.001", "C:\\Tef_Dial\\RESP_Backup\\IntPos.001",
                          "C:\\Tef_Dial\\RESP\\IntPos.Sts"})
        EXPECT_FALSE(Existe(r)) << r;
}

TEST_F(Abertura, RespostaPresenteNaoESobrescrita)
{
    EstacaoComImpressoraETef();
    GerenciadorAtivo();
    Arquivo("C:\\Tef_Dial\\RESP\\IntPos.001", "012-000 = 111\r\n010-000 = REDE Y\r\n");
    Arquivo("C:\\Tef_Dial\\RESP_Backup\\INTPOS.001", "012-000 = 554433\r\n010-000 = REDE X\r\n");
    Arquivo("C:\\Mervan\\LogTransacaoTEF.tef", "CRT\r\n1\r\n");
    GravadorMensagens gravador;
    gravador.Responder(core::tmbSim);
    LoginDoGerente();
    form->Show();
    EXPECT_TRUE(form->vSisPodeAbrir);
    // The transaction undone is the one of the response already there.
    EXPECT_EQ(gravador.Textos().back(), "Cancelada a Transação:\rRede  : REDE Y\rNSU   : 111");
}

TEST_F(Abertura, PendenteZeroNaoAvisaNemCancela)
{
    EstacaoComImpressoraETef();
    GerenciadorAtivo();
    Arquivo("C:\\Tef_Dial\\RESP\\IntPos.001", "012-000 = 111\r\n010-000 = REDE Y\r\n");
    Arquivo("C:\\Tef_Dial\\RESP_Backup\\INTPOS.001", "012-000 = 554433\r\n010-000 = REDE X\r\n");
    Arquivo("C:\\Mervan\\LogTransacaoTEF.tef", "CRT\r\n0\r\n");
    GravadorMensagens gravador;
    gravador.Responder(core::tmbSim);
    LoginDoGerente();
    form->Show();
    EXPECT_TRUE(form->vSisPodeAbrir);
    EXPECT_EQ(gravador.Caixas().size(), 1u);  // a closed transaction ("0") is not told
    EXPECT_FALSE(Existe("C:\\Mervan\\LogTransacaoTEF.tef"));
    // Nothing was sent about it: the request file holds the activity check only.
    std::ifstream req(CaminhoReal("C:\\Tef_Dial\\REQ\\intpos.001"));
    std::string primeira;
    std::getline(req, primeira);
    EXPECT_EQ(primeira, "000-000 = ATV\r");
}

} // namespace
