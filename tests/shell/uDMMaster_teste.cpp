#include "apoio/ServidorDeTeste.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaDB.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uSessao.h"
#include <QTemporaryDir>
#include <QUuid>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace shell;
namespace fs = std::filesystem;

namespace {

// The module with the station's connection record in place; the record and the module go at the end.
class DMMasterTeste : public AmbienteWindows {
protected:
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        core::Sql_ErroModoPadrao(true);
        vContadorConexaoPerdida = 0;
        antesCarregada = vCfgCarregada;
        antesConfig = vConfigServer;
        vCfgCarregada = true;
        vConfigServer = &config;
        // A form that earlier tests left as the main one would end the program when the wait panel closes.
        antesPrincipal = Application->MainForm();
        Application->MainForm(nullptr);
    }
    void TearDown() override
    {
        dm.reset();
        vCfgCarregada = antesCarregada;
        vConfigServer = antesConfig;
        Application->MainForm(antesPrincipal);
        Relogio::Definir(nullptr);
        core::Sql_ErroModoPadrao(true);
        Application->Reiniciar();
    }
    TDMMaster& Modulo()
    {
        dm.reset(NovoForm<TDMMaster>(nullptr));
        return *dm;
    }
    // The database file of a fresh test database, copied as the station's MERVAN.GDB.
    void BancoEmbutido()
    {
        banco = BancoDeTeste::Novo();
        banco->Conexao().Disconnect();
        fs::copy_file(banco->Caminho(), pasta.path().toStdString() + "/MERVAN.GDB");
        config.Server.clear();
        config.Database = pasta.path().toStdString();
        config.UserName = banco->Usuario();
        config.PassWord = banco->Senha();
    }

    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7)};
    GravadorMensagens gravador;
    TConfigServer config;
    QTemporaryDir pasta;
    std::unique_ptr<BancoDeTeste> banco;
    std::unique_ptr<TDMMaster> dm;
    bool antesCarregada = false;
    TConfigServer* antesConfig = nullptr;
    TForm* antesPrincipal = nullptr;
};

} // namespace

TEST_F(DMMasterTeste, CriacaoSemConexaoComOsTiposDeComplemento)
{
    TDMMaster& m = Modulo();
    EXPECT_FALSE(m.IBServer.Connected());
    auto& t = m.cdsComplementoObsTipo;
    ASSERT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(t.RecNo(), 1);
    const char* esperados[][2] = {{"01", "Hora extra"}, {"02", "Domingo/Feriado"}, {"03", "Credito diversos"}};
    for (const auto& e : esperados) {
        EXPECT_EQ(t.FieldByName("ObsTipo").AsString(), e[0]);
        EXPECT_EQ(t.FieldByName("Descricao").AsString(), e[1]);
        t.Next();
    }
    EXPECT_EQ(vSqlCadFoto, "SELECT cf.*\r\nFROM Cad_Foto cf\r\nwhere (1=1)");
    EXPECT_EQ(vSqlProd01, m.Prod01.SQL());
    EXPECT_NE(vSqlProd01.find("where (1=1)"), std::string::npos);
}

TEST_F(DMMasterTeste, PerdasSeguidasReconectamDuasVezesEDepoisFalham)
{
    TDMMaster& m = Modulo();
    // 'P' a lost connection (with the answer expected), 'D' a plain disconnect.
    const struct {
        char evento;
        TRetryMode esperado;
    } passos[] = {
        {'P', rmReconnectExecute}, {'P', rmReconnectExecute}, {'P', rmRaise}, {'P', rmReconnectExecute},
        {'D', rmRaise},            {'P', rmReconnectExecute}, {'P', rmReconnectExecute}, {'P', rmRaise},
    };
    int i = 0;
    for (const auto& p : passos) {
        SCOPED_TRACE(i++);
        if (p.evento == 'D') {
            m.IBServerAfterDisconnect(m.IBServer);
            EXPECT_EQ(vContadorConexaoPerdida, 0);
            continue;
        }
        TRetryMode modo = rmRaise;
        m.IBServerConnectionLost(m.IBServer, clExecute, modo);
        EXPECT_EQ(modo, p.esperado);
    }
}

TEST_F(DMMasterTeste, ConectarSemConfiguracaoEncerra)
{
    TDMMaster& m = Modulo();
    vCfgCarregada = false;
    EXPECT_THROW(m.IBServer.Connect(), EAbort);
    EXPECT_FALSE(m.IBServer.Connected());
    EXPECT_TRUE(Application->Terminated());
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "Ocorreu um erro ao recuperar dados para conexão!");
    EXPECT_EQ(gravador.Ultima().altura, 220);

    vConfigServerEscritorio = nullptr;
    Application->Reiniciar();
    vCfgCarregada = true;
    EXPECT_THROW(m.IBServer_XuthEscritorio.Connect(), EAbort);
    EXPECT_EQ(gravador.Ultima().texto, "Ocorreu um erro ao recuperar dados para conexão com o escritório!");
}

TEST_F(DMMasterTeste, CadaConexaoComecaATransacaoDaVenda)
{
    BancoEmbutido();
    TDMMaster& m = Modulo();
    m.IBServer.Connect();
    EXPECT_TRUE(m.IBCTransaction_Venda.Active());
    EXPECT_TRUE(m.TestarConecxao());
    ASSERT_TRUE(core::Sql_Executar(m.executa, "insert into VALES (COD_VALE, OBS) values (1, '02-Domingo')", false,
                                   true));
    m.IBServer.Disconnect();  // rolls the sale back
    EXPECT_FALSE(m.IBCTransaction_Venda.Active());
    m.IBServer.Connect();
    EXPECT_TRUE(m.IBCTransaction_Venda.Active());
    ASSERT_TRUE(core::Sql_Abrir(m.Consulta, "select count(*) as N from VALES"));
    EXPECT_EQ(m.Consulta.FieldByName("N").AsInteger(), 0);
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(DMMasterTeste, TipoDoValePelaObservacao)
{
    BancoEmbutido();
    TDMMaster& m = Modulo();
    const struct {
        int codigo;
        const char* obs;  // nullptr: null
        const char* tipo;
    } casos[] = {{1, "02-Domingo", "02"}, {2, "03-Credito", "03"}, {3, "Adiantamento", "01"},
                 {4, nullptr, "01"},      {5, "7-x", "01"}};
    for (const auto& c : casos)
        ASSERT_TRUE(core::Sql_Executar(m.Consulta, "insert into VALES (COD_VALE, OBS) values (:C, :O)",
                                       {{"C", c.codigo}, {"O", c.obs ? TValor(c.obs) : TValor::Null()}}, false, true));
    ASSERT_TRUE(core::Sql_Abrir(m.Consulta, "select v.COD_VALE, v.ObsTipo from " + vSqlValesComObsTipo +
                                                " v order by v.COD_VALE"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        ASSERT_FALSE(m.Consulta.Eof());
        EXPECT_EQ(m.Consulta.FieldByName("ObsTipo").AsString(), c.tipo);
        m.Consulta.Next();
    }
}

TEST_F(DMMasterTeste, TextosDeDesenhoRodamComCondicoesAcrescentadas)
{
    BancoEmbutido();
    TDMMaster& m = Modulo();
    for (const std::string* sql : {&vSqlCadFoto, &vSqlProd01}) {
        SCOPED_TRACE(*sql);
        EXPECT_TRUE(core::Sql_Abrir(m.Consulta, *sql + " and (1=0)"));
        EXPECT_TRUE(m.Consulta.Eof());
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(DMMasterTeste, TestarConecxaoSemServidorUmaMensagem)
{
    config.Server = "127.0.0.1/1";  // nothing listens there
    config.Database = "/nada";
    TDMMaster& m = Modulo();
    EXPECT_FALSE(m.TestarConecxao());
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto.rfind("Não foi possível acessar o servidor", 0), 0u) << gravador.Ultima().texto;
    EXPECT_EQ(gravador.Ultima().altura, 220);
    EXPECT_EQ(relogio.Pausas(), 0);
}

TEST_F(DMMasterTeste, GeradoresNaTransacaoDoChamador)
{
    BancoEmbutido();
    TDMMaster& m = Modulo();
    const int64_t atual = m.GeneratorValue("GEN_CLIE01", 0);
    EXPECT_EQ(m.GeneratorValue("GEN_CLIE01", 0), atual);  // 0 reads without moving it
    EXPECT_EQ(m.GeneratorValue("GEN_CLIE01", 1), atual + 1);
    EXPECT_EQ(m.GeneratorValue("GEN_CLIE01", 5, &m.IBCTransaction_Venda), atual + 6);
    EXPECT_EQ(Db_GeneratorProximo(m.executa, "Gen_Clie01"), atual + 7);
    EXPECT_FALSE(m.executa.Active());
    EXPECT_TRUE(gravador.Caixas().empty());

    // A name that is no identifier never reaches the server; an unknown generator is reported, then raises.
    EXPECT_THROW(m.GeneratorValue("GEN_CLIE01, 1) from RDB$DATABASE; --", 1), EDatabaseError);
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_THROW(m.GeneratorValue("GEN_NAO_EXISTE", 1), Exception);
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_THROW(Db_GeneratorProximo(m.Consulta, "GEN_NAO_EXISTE"), Exception);
    EXPECT_EQ(gravador.Caixas().size(), 2u);
}

// Against the real server (scripts/fb-server); skipped when it is not there.
class DMMasterServidor : public DMMasterTeste {
protected:
    void SetUp() override
    {
        if (Ambiente("MERVAN_FB_SERVIDOR").empty())
            GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
        DMMasterTeste::SetUp();
        banco = BancoDeTeste::NoServidor();
        banco->Conexao().Disconnect();
        // The station's folder on the server, with the file under its fixed name.
        pastaServidor = Ambiente("MERVAN_FB_PASTA") + "/" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
        fs::create_directory(pastaServidor);
        fs::permissions(pastaServidor, fs::perms::all);
        const std::string arquivo = banco->Caminho().substr(banco->Caminho().find(':') + 1);
        fs::copy_file(arquivo, pastaServidor + "/MERVAN.GDB");
        fs::permissions(pastaServidor + "/MERVAN.GDB", fs::perms::owner_read | fs::perms::owner_write |
                                                            fs::perms::group_read | fs::perms::group_write |
                                                            fs::perms::others_read | fs::perms::others_write);
        config.Server = Ambiente("MERVAN_FB_SERVIDOR");
        config.Database = pastaServidor;
        config.UserName = Ambiente("MERVAN_FB_USUARIO");
        config.PassWord = Ambiente("MERVAN_FB_SENHA");
    }
    void TearDown() override
    {
        if (Ambiente("MERVAN_FB_SERVIDOR").empty())
            return;
        Servidor("start");
        DMMasterTeste::TearDown();
        std::error_code ec;
        fs::remove_all(pastaServidor, ec);
    }
    std::string pastaServidor;
};

TEST_F(DMMasterServidor, QuedaDoServidorReconectaELeituraEsperaPelaVolta)
{
    TDMMaster& m = Modulo();
    m.IBServer.Connect();
    ASSERT_TRUE(Servidor("stop"));
    relogio.AoDormir = [](int pausa) {
        if (pausa == 2)
            Servidor("start");
    };
    EXPECT_TRUE(core::Sql_Abrir(m.Consulta, "select count(*) as N from VALES"));
    EXPECT_EQ(relogio.Pausas(), 2);
    EXPECT_EQ(vContadorConexaoPerdida, 1);  // the loss was answered with a reconnect
    EXPECT_TRUE(m.IBServer.Connected());
    EXPECT_TRUE(m.IBCTransaction_Venda.Active());
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(DMMasterServidor, QuedaNoMeioDaVendaFalhaAVendaInteira)
{
    TDMMaster& m = Modulo();
    m.IBServer.Connect();
    ASSERT_TRUE(core::Sql_Executar(m.executa, "insert into VALES (COD_VALE) values (1)", false, true));
    ASSERT_TRUE(Servidor("stop"));
    ASSERT_TRUE(Servidor("start"));
    // The server rolled the first row back: the second alone must not be saved in the new transaction that
    // the reconnect started, nor anything after it.
    bool depois = false;
    EXPECT_THROW(
        {
            core::Sql_Executar(m.executa, "insert into VALES (COD_VALE) values (2)", false, true);
            depois = true;
        },
        EAbort);
    EXPECT_FALSE(depois);
    EXPECT_EQ(relogio.Pausas(), 0);
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    m.IBCTransaction_Venda.Rollback();  // the caller ends the sale
    ASSERT_TRUE(core::Sql_Abrir(m.Consulta, "select count(*) as N from VALES"));
    EXPECT_EQ(m.Consulta.FieldByName("N").AsInteger(), 0);
}

TEST_F(DMMasterTeste, LinhaDaEmpresaComBancoAreaEContaDeEmail)
{
    BancoEmbutido();
    TDMMaster& m = Modulo();
    m.IBServer.Connect();
    for (const char* sql : {"insert into BANC01 (CONTA, BANCO) values ('C1', '341')",
                            "insert into AREA01 (CODAREA, LOCAL) values ('A1', 'Salao')",
                            "insert into CAD_EMAIL (ID, SMTP, PORTA, USUARIO, SENHA, SSL) "
                            "values (4, 'smtp.exemplo', 587, 'nfe', 'x', 'S')",
                            "insert into PARAM01 (EMPRESA, CONTA, CODAREA, NFE_EMAIL) values ('ACME', 'C1', 'A1', 4)"})
        ASSERT_TRUE(core::Sql_Executar(m.Consulta, sql, false, true)) << sql;
    m.AbrirCdsParam01();
    ASSERT_EQ(m.cdsParam01.RecordCount(), 1);
    EXPECT_EQ(m.cdsParam01.FieldByName("EMPRESA").AsString(), "ACME");
    EXPECT_EQ(m.cdsParam01.FieldByName("BANCO").AsString(), "341");
    EXPECT_EQ(m.cdsParam01.FieldByName("LOCAL").AsString(), "Salao");
    EXPECT_EQ(m.cdsParam01.FieldByName("NfeEmail_Smtp").AsString(), "smtp.exemplo");
    EXPECT_EQ(m.cdsParam01.FieldByName("NfeEmail_Porta").AsInteger(), 587);
    EXPECT_EQ(m.cdsParam01.FieldByName("NfeEmail_Ssl").AsString(), "S");
    m.AbrirCdsParam01();  // reloads, not appends
    EXPECT_EQ(m.cdsParam01.RecordCount(), 1);
}

TEST_F(DMMasterTeste, ConfiguracoesComNomeEValorSeparados)
{
    BancoEmbutido();
    TDMMaster& m = Modulo();
    m.IBServer.Connect();
    for (const char* sql : {"insert into PARAM01_MODULO (MODULO, ENTRAR) values ('Venda_F5Pedido', 'S')",
                            "insert into PARAM01_MODULO (MODULO, ENTRAR) values ('[NomeFantasia|Loja|Centro]', 'N')"})
        ASSERT_TRUE(core::Sql_Executar(m.Consulta, sql, false, true)) << sql;
    m.AbrirCdsParam01_Modulo();
    ASSERT_EQ(m.cdsParam01_Modulo.RecordCount(), 2);
    ASSERT_TRUE(m.cdsParam01_Modulo.Locate("Modulo", TValor("Venda_F5Pedido")));
    EXPECT_EQ(m.cdsParam01_Modulo.FieldByName("lkModulo_Nome").AsString(), "Venda_F5Pedido");
    EXPECT_EQ(m.cdsParam01_Modulo.FieldByName("lkModulo_Valor").AsString(), "");
    ASSERT_TRUE(m.cdsParam01_Modulo.Locate("Modulo", TValor("[NomeFantasia|Loja|Centro]")));
    EXPECT_EQ(m.cdsParam01_Modulo.FieldByName("lkModulo_Nome").AsString(), "NomeFantasia");
    EXPECT_EQ(m.cdsParam01_Modulo.FieldByName("lkModulo_Valor").AsString(), "Loja|Centro");
}

TEST_F(DMMasterTeste, ContasDasLojasComOsArquivosDoCertificado)
{
    BancoEmbutido();
    TDMMaster& m = Modulo();
    m.IBServer.Connect();
    EXPECT_FALSE(m.CdsLoja01Cc_Abrir(nullptr, false));
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_FALSE(m.CdsLoja01Cc_Abrir(nullptr, true));
    EXPECT_EQ(gravador.Ultima().texto, "Não foi possível encontrar nenhum conta cadastrada!");

    ASSERT_TRUE(core::Sql_Executar(m.Consulta,
                                   "insert into LOJA01_CC (ID, LOJA, BANCO, CEDENTEWS_ARQUIVOCRT) values (7, '02', "
                                   "'001', :CRT)",
                                   {{"CRT", TValor::Binario(std::string("CERT\0DATA", 9))}}, false, true));
    ASSERT_TRUE(core::Sql_Executar(m.Consulta, "insert into LOJA01_CC (ID, LOJA, BANCO) values (3, '01', 'CL')",
                                   false, true));
    vLoja01_CNPJ[2] = "11.222.333/0001-81";
    fs::create_directories(CaminhoReal("C:\\Mervan"));  // made by the start-up
    ASSERT_TRUE(m.CdsLoja01Cc_Abrir(nullptr, true));
    EXPECT_EQ(m.CdsLoja01Cc.RecordCount(), 2);
    EXPECT_EQ(m.CdsLoja01Cc.FieldByName("Id").AsInteger(), 3);  // by store, then id
    EXPECT_FALSE(m.CdsLoja01Cc_Locate("abc"));
    ASSERT_TRUE(m.CdsLoja01Cc_Locate("7"));

    // The certificate went to its file on the post (the CNPJ's digits in the name); no key, no file.
    const std::string crt = m.CdsLoja01Cc.FieldByName("CedenteWS_ArquivoCRT_File").AsString();
    EXPECT_EQ(crt, "C:\\Mervan\\CedWs02_000007_11222333000181.Crt");
    std::ifstream f(CaminhoReal(crt), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), std::string("CERT\0DATA", 9));
    EXPECT_EQ(m.CdsLoja01Cc.FieldByName("CedenteWS_ArquivoKEY_File").AsString(), "");
    EXPECT_EQ(m.CdsLoja01Cc.FieldByName("lkCedenteWS_ArquivoCRT").AsString(), "Arquivo anexado");
    EXPECT_EQ(m.CdsLoja01Cc.FieldByName("lkCedenteWS_ArquivoKEY").AsString(), "");
    vLoja01_CNPJ[2].clear();
}

TEST_F(DMMasterTeste, CertificadoQueNaoSeGravaNaoDaNomeDeArquivo)
{
    BancoEmbutido();
    TDMMaster& m = Modulo();
    m.IBServer.Connect();
    ASSERT_TRUE(core::Sql_Executar(m.Consulta,
                                   "insert into LOJA01_CC (ID, LOJA, BANCO, CEDENTEWS_ARQUIVOCRT) values (8, '03', "
                                   "'001', :CRT)",
                                   {{"CRT", TValor::Binario(std::string("CERT"))}}, false, true));
    // A folder where the file should go: nothing can be written there.
    fs::create_directories(CaminhoReal("C:\\Mervan\\CedWs03_000008_SemCNPJ.Crt"));
    ASSERT_TRUE(m.CdsLoja01Cc_Abrir(nullptr, true));
    ASSERT_TRUE(m.CdsLoja01Cc_Locate("8"));
    EXPECT_EQ(m.CdsLoja01Cc.FieldByName("CedenteWS_ArquivoCRT_File").AsString(), "");
    EXPECT_EQ(m.CdsLoja01Cc.FieldByName("lkCedenteWS_ArquivoCRT").AsString(), "Arquivo anexado");
}

namespace {

// The module connected to a fresh database, as the program's DMMaster.
class DMMasterDados : public DMMasterTeste {
protected:
    void SetUp() override
    {
        DMMasterTeste::SetUp();
        BancoEmbutido();
        Modulo().IBServer.Connect();
        antesModulo = DMMaster;
        DMMaster = dm.get();
        antesUsr = vCodUsr;
        antesOffLine = vCfg_UsaBancoOffLine;
        antesLocal = vCfg_LOCAL_SERVER;
        antesDataHoje = vDataHoje;
    }
    void TearDown() override
    {
        DMMaster = antesModulo;
        vCodUsr = antesUsr;
        vCfg_UsaBancoOffLine = antesOffLine;
        vCfg_LOCAL_SERVER = antesLocal;
        vDataHoje = antesDataHoje;
        DMMasterTeste::TearDown();
    }
    void Executar(const std::string& sql)
    {
        ASSERT_TRUE(core::Sql_Executar(dm->Consulta, sql, false, true)) << sql;
    }

    TDMMaster* antesModulo = nullptr;
    int antesUsr = 0;
    bool antesOffLine = false, antesLocal = false;
    TDateTime antesDataHoje = 0;
};

std::vector<bool*> TodosOsAcessos()
{
    return {&vAcesso_frmVendasAbrirEncomendasAposLida, &vAcesso_frmConsultaPedidos, &vAcesso_frmCadastroDeDeposito,
            &vAcesso_frmVendas, &vAcesso_frmCadastroDeClientesFidelidade, &vAcesso_FrmRelatorioDePontuacaoDeCliente,
            &vAcesso_FrmCadastroDeCirculaoDeClientes, &vAcesso_FechaCaixa, &vAcesso_RelatResumoDeVendasPorTipoDoc,
            &vAcesso_RelatMapaDeVendasPorVendedor, &vAcesso_RelatVendasCanceladas, &vAcesso_FrmLocacaoReserva,
            &vAcesso_FrmLocacaoLocacao, &vAcesso_FrmLocacaoDevolucao};
}

} // namespace

TEST_F(DMMasterDados, AcessosDoUsuarioPeloModuloExatoEModoOffLine)
{
    Executar("insert into USUARIO (CODIGO, NOME) values (7, 'ANA')");
    Executar("insert into USUARIO (CODIGO, NOME) values (8, 'BETO')");
    for (const char* m : {"'frmVendas', 'S'", "'frmCadastroDeDeposito', 'S'", "'FechaCaixa', 'N'",
                          "'RelatVendasCanceladas', 'S'", "'frmconsultapedidos', 'S'", "'cbGerente', 'S'"})
        Executar(std::string("insert into MODULO (USUARIO, MODULO, ENTRAR) values (7, ") + m + ")");
    Executar("insert into MODULO (USUARIO, MODULO, ENTRAR) values (8, 'FechaCaixa', 'S')");
    vCodUsr = 7;
    // Station modes: off-line on the head office's database loses the sale and the deposit register.
    const struct {
        bool offLine, local, vendas, deposito;
    } modos[] = {{false, false, true, true}, {true, true, true, true}, {true, false, false, false}};
    for (const auto& modo : modos) {
        SCOPED_TRACE(std::to_string(modo.offLine) + std::to_string(modo.local));
        for (bool* f : TodosOsAcessos())
            *f = true;  // a previous user's rights must not stay
        vCfg_UsaBancoOffLine = modo.offLine;
        vCfg_LOCAL_SERVER = modo.local;
        Usuario_AcessosCarregar();
        EXPECT_EQ(vAcesso_frmVendas, modo.vendas);
        EXPECT_EQ(vAcesso_frmCadastroDeDeposito, modo.deposito);
        EXPECT_TRUE(vAcesso_RelatVendasCanceladas);
        EXPECT_FALSE(vAcesso_FechaCaixa);          // "N", and another user's "S"
        EXPECT_FALSE(vAcesso_frmConsultaPedidos);  // other case
        int ligados = 0;
        for (bool* f : TodosOsAcessos())
            ligados += *f;
        EXPECT_EQ(ligados, 1 + int(modo.vendas) + int(modo.deposito));
        EXPECT_EQ(dm->Consulta.RecNo(), 1);
        EXPECT_EQ(dm->Consulta.FieldByName("modulo").AsString(), "FechaCaixa");
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(DMMasterDados, AcessosQueNaoCarregamAvisam)
{
    Executar("drop table MODULO");
    vCodUsr = 7;
    for (bool* f : TodosOsAcessos())
        *f = true;
    core::Sql_ErroModoSilencioso();
    Usuario_AcessosCarregar();
    for (bool* f : TodosOsAcessos())
        EXPECT_FALSE(*f);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    EXPECT_EQ(gravador.Ultima().texto,
              "Não foi possível carregar algumas informações de parametros,\n\rseu banco de dados pode não estar "
              "atualizado, o sistema pode\n\rfuncionar de maneira incorreta, informe a equipe de suporte!");
    EXPECT_EQ(gravador.Ultima().altura, 220);
}

TEST_F(DMMasterDados, UsuarioEDireitosPeloCodigoEPeloModulo)
{
    Executar("insert into USUARIO (CODIGO, NOME, GERENTE) values (7, 'ANA', 'S')");
    Executar("insert into USUARIO (CODIGO, NOME) values (9, 'SEM DIREITOS')");
    Executar("insert into MODULO (USUARIO, MODULO, ENTRAR, EXCLUIR) values (7, 'frmVendas', 'S', 'N')");
    Executar("insert into MODULO (USUARIO, MODULO, ENTRAR) values (7, 'frmCaixa', 'N')");
    Executar("insert into MODULO (USUARIO, MODULO, ENTRAR) values (9, 'x'' or ''1''=''1', 'S')");

    ASSERT_TRUE(dm->LocalizaUsuarioPorCodigo(7));
    EXPECT_EQ(dm->USUARIO.FieldByName("NOME").AsString(), "ANA");
    EXPECT_EQ(dm->USUARIO.FieldByName("GERENTE").AsString(), "S");
    EXPECT_EQ(dm->MODULO.RecordCount(), 2);  // the rights came along
    EXPECT_FALSE(dm->LocalizaUsuarioPorCodigo(99));
    EXPECT_TRUE(dm->LocalizaUsuarioPorCodigo(9));
    EXPECT_FALSE(dm->LocalizaUsuarioModuloPorCodigo(8));

    const struct {
        int usuario;
        const char* modulo;
        bool achou;
    } casos[] = {{7, "frmVendas", true},   {7, "frmvendas", false}, {7, "frmCaixa", true},
                 {8, "frmVendas", false},  {7, "x' or '1'='1", false}, {9, "x' or '1'='1", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.usuario) + c.modulo);
        EXPECT_EQ(dm->LocalizaUsuarioModuloPorModulo(c.usuario, c.modulo), c.achou);
        if (c.achou) {
            EXPECT_EQ(dm->MODULO.RecordCount(), 1);
            EXPECT_EQ(dm->MODULO.FieldByName("MODULO").AsString(), c.modulo);
        }
    }
    ASSERT_TRUE(dm->LocalizaUsuarioModuloPorModulo(7, "frmVendas"));
    EXPECT_EQ(dm->MODULO.FieldByName("ENTRAR").AsString(), "S");
    EXPECT_EQ(dm->MODULO.FieldByName("EXCLUIR").AsString(), "N");
    EXPECT_TRUE(gravador.Caixas().empty());
}
