/*
 * Checks how a station's stored settings become the vCfg globals and the vConfigServer record.
 * Gravar or NovaEstacao writes a settings file, Ler runs the load with a lambda that decides which
 * servers answer, and the test then looks at the globals, the message boxes, the servers tried and
 * whether the application was told to end. A load succeeds, or refuses with a message, or throws
 * an exception that names the setting. The globals outlive a test, and a finished load sets
 * vCfgCarregada, so that flag must be cleared before another load does any work.
 */
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include "shell/uConfiguracaoEstacao.h"
#include <QFile>
#include <QSettings>
#include <QTcpServer>
#include <functional>
#include <map>
#include <set>
#include <variant>

using namespace shell;

namespace {

using Valor = std::variant<std::string, int, bool, double>;
using Valores = std::map<std::string, Valor>;
// Compared as a whole text in Gravar, so it has to be one that no test wants stored as a real
// value.
const std::string kApagar = "\x01apagar";  // a value left out of the key
// Required once the scale switch is present.
const char* const kValoresBalanca[] = {"BalancaModelo",    "BalancaBaud",    "BalancaData",     "BalancaParity",
                                       "BalancaStop",      "BalancaHandShake", "BalancaTimeOut", "BalancaMonitorar"};

// What a station needs to load: the values without a default.
Valores Minimos()
{
    // Tests lay their own changes over this map, and the test of mandatory values walks through
    // it, so an entry added here is also tried missing and with a wrong text. The texts are
    // spelled out as std::string because older rules of std::variant turn a bare literal into a
    // bool.
    return {
        {"LOJA", std::string("01")},      {"CAMINHO", std::string("D:\\Dados")},
        {"CONSISTIR_ESTOQUE", false},     {"Caixa_Num", 3},
        {"NFCe", false},                  {"NFePrint_Drive", 0},
        {"NFePrint_DeviceBaud", 9600},    {"NFePrint_PaginaDeCodigo", 0},
        {"NFeGeral_TpDanfe", 1},          {"NFeGeral_FormaEmis", 1},
        {"NFeGeral_Salvar", false},       {"NFeWebServ_TpAmb", 2},
        {"NFeWebServ_Visualizar", false}, {"NFeWebServ_AjustarAut", false},
        {"NFeWebServ_Aguardar", 0},       {"NFeWebServ_Tentativas", 5},
        {"NFeWebServ_Intervalo", 1000},   {"COPIAS_TEF", 1},
        {"COPIAS_ORCAMENTO", 1},          {"SAT", false},
        {"SAT_Modelo", 0},                {"SAT_UTF8", false},
        {"SAT_PagCod", 0},
    };
}

// Gives the stored form of a password, made with the key that the load has to rebuild. The key
// depends on the length of the text and on adicional: a ten-character text with 37 asks for
// Config_ChaveSenha(10, 37), so the same text stored with 5 needs 5 again to be read.
std::string Embaralhado(const std::string& claro, int adicional)
{
    std::string r;
    core::EmbaralhaTexto(claro, Config_ChaveSenha(core::TextoTamanho(claro), adicional), r);
    return r;
}

// Gives each test its own Windows-like environment and a load that has not run. Only a few globals
// are reset here; a test that depends on the earlier value of another one sets it itself.
class ConfiguracaoEstacao : public AmbienteWindows {
protected:
    void SetUp() override
    {
        // With the flag still set from an earlier test, Ler would return at once and the test
        // would look at old values.
        vCfgCarregada = false;
        // The hook may still refer to local variables of the test that set it, so it is dropped
        // before the next load.
        vConfig_EcfAtivar = nullptr;
        vCfg_IF = 0;
        // A test that ended the application leaves Terminated set, and later tests expect it to be
        // false.
        Application->Reiniciar();
    }

    // Written in one go as the station file holds it (texts; Booleans 1/0), not value by value.
    void Gravar(const Valores& mudancas)
    {
        // The changes are applied after the minimal values, so a change wins over a minimal value
        // of the same name.
        Valores v = Minimos();
        for (const auto& [nome, valor] : mudancas)
            v[nome] = valor;
        QSettings arquivo(QString::fromStdString(Registro_Arquivo()), QSettings::IniFormat);
        for (const auto& [nome, valor] : v) {
            std::string texto;
            if (const auto* s = std::get_if<std::string>(&valor))
                texto = *s;
            else if (const auto* i = std::get_if<int>(&valor))
                texto = std::to_string(*i);
            else if (const auto* b = std::get_if<bool>(&valor))
                texto = *b ? "1" : "0";
            else
                texto = QString::number(std::get<double>(valor)).toStdString();
            // Leaves the setting unwritten but does not remove one that the file already holds;
            // for that the file has to be deleted first, as NovaEstacao does.
            if (texto != kApagar)
                arquivo.setValue(QString::fromStdString(nome), QString::fromStdString(texto));
        }
        // Forces the values onto the disk before the load reads them, and makes the status below
        // tell whether the writing worked.
        arquivo.sync();
        // A failed ASSERT leaves only this helper; the test that called it goes on, already marked
        // as failed.
        ASSERT_EQ(arquivo.status(), QSettings::NoError);
    }

    // A station file with only these values over the minimal ones, not yet loaded.
    void NovaEstacao(const Valores& mudancas)
    {
        // Gravar adds to an existing file, so without this the settings of the previous case in a
        // loop would still be there.
        QFile::remove(QString::fromStdString(Configuracao()));
        vCfgCarregada = false;
        Application->Reiniciar();
        Gravar(mudancas);
    }

    // Loads with the servers in `respondem` answering; the servers tried go to m_testados.
    bool Ler(std::set<std::string> respondem = {"LOCALHOST"})
    {
        // Cleared for each load, so the list holds the servers of the latest one, in the order
        // they were tried.
        m_testados.clear();
        return LerConfiguracaoEstacao(&m_principal, [this, respondem](const std::string& s) {
            // Noted before the answer is given, so that servers which do not answer are listed
            // too.
            m_testados.push_back(s);
            return respondem.count(s) > 0;
        });
    }

    // vArqInstancias is a path in the Windows form; the tests open the file directly and need its
    // place on this machine.
    std::string Marcador() const { return CaminhoReal(vArqInstancias); }

    TForm m_principal{nullptr};
    std::vector<std::string> m_testados;
};

} // namespace

// No settings file has been written here, so the load must stop before it reads a store or tries a
// server.
TEST_F(ConfiguracaoEstacao, SemAChaveAvisaEEncerra)
{
    GravadorMensagens gravador;
    EXPECT_FALSE(Ler());
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    EXPECT_EQ(gravador.Ultima().texto, "Erro de inicialização do Banco de Dados. Execute o Mervan Config");
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(vCfgCarregada);
    EXPECT_TRUE(m_testados.empty());
}

TEST_F(ConfiguracaoEstacao, SemLojaAvisaEEncerraAntesDeProcurarServidor)
{
    // A store made only of blanks counts as missing, just like one left out.
    for (const std::string& loja : {kApagar, std::string("   ")}) {
        SCOPED_TRACE("[" + loja + "]");
        NovaEstacao({{"LOJA", loja}});
        GravadorMensagens gravador;
        EXPECT_FALSE(Ler());
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Loja não atribuida - Execute o MervanConfig"});
        EXPECT_TRUE(Application->Terminated());
        EXPECT_TRUE(m_testados.empty());
    }
}

TEST_F(ConfiguracaoEstacao, ValoresAusentesTomamSeusPadroes)
{
    // Everything beyond the minimal values is absent, so what is checked below is either a minimal
    // value or a default.
    Gravar({{"LOJA", std::string("07")}});
    GravadorMensagens gravador;
    ASSERT_TRUE(Ler());
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(vCfgCarregada);
    EXPECT_TRUE(vMarcaDaguaAtiva);

    EXPECT_EQ(vCfg_LOJA, "07");
    // The store code stays a text with its leading zero, and the number is derived from it: 07
    // gives 7.
    EXPECT_EQ(vCfg_LojaNum, 7);
    EXPECT_EQ(vCfg_USER, "SYSDBA");
    EXPECT_EQ(vCfg_DbPorta, "3050");
    // Without a stored server the load still has one candidate, the local machine.
    EXPECT_EQ(m_testados, std::vector<std::string>{"LOCALHOST"});
    EXPECT_TRUE(vCfg_LOCAL_SERVER);
    EXPECT_EQ(vCfg_BancoLocalRemoto, "");
    EXPECT_EQ(vCfg_SerieNFe, "001");
    EXPECT_EQ(vCfg_ServidorC, "D:\\Dados");
    ASSERT_NE(vConfigServer, nullptr);
    EXPECT_EQ(vConfigServer->Server, "LOCALHOST");
    EXPECT_EQ(vConfigServer->Database, "D:\\Dados");
    EXPECT_EQ(vConfigServer->Port, "3050");
    EXPECT_EQ(vConfigServer->UserName, "SYSDBA");
    // The record takes the password the load worked out, not the stored text;
    // SenhaDoBancoGuardadaEmbaralhada covers how it is worked out.
    EXPECT_EQ(vConfigServer->PassWord, vCfg_CNH);
    EXPECT_EQ(vConfigServerEscritorio, nullptr);
    EXPECT_FALSE(vCfg_TemEscritorio);
    EXPECT_FALSE(vBancoLocalOffLine);

    EXPECT_EQ(vCfg_Porta_ImpressoraLocal, "LPT1");
    EXPECT_EQ(vCfg_Porta_ImpressoraEtiqueta, "LPT1");
    EXPECT_TRUE(vCfg_PROMOCAO_PDV);
    EXPECT_TRUE(vCfg_EXIBE_CONDPAGTO);
    EXPECT_TRUE(vCfg_PROMOCAOENTREDATAS);
    EXPECT_TRUE(vCfg_EAN13);
    EXPECT_FALSE(vCfg_ESC_PDV);
    EXPECT_FALSE(vCfg_TIPO_PROMOCAO);
    EXPECT_EQ(vCfg_NUMCONTAPED, 0);
    EXPECT_EQ(vCfg_Caixa_Num, 3);
    EXPECT_DOUBLE_EQ(vCfg_NFCePrint_Windows_MargemSuperior, 0.8);
    EXPECT_DOUBLE_EQ(vCfg_NFCePrint_Windows_MargemInferior, 0.8);
    EXPECT_DOUBLE_EQ(vCfg_NFCePrint_Windows_MargemEsquerda, 0.5);
    EXPECT_DOUBLE_EQ(vCfg_NFCePrint_Windows_MargemDireita, 4.0);
    EXPECT_FALSE(vCfg_POSSUI_BALANCA);
    EXPECT_EQ(vCfg_IF, 0);
    EXPECT_EQ(vCfg_COM, "");
    // TIPO_TEF is not stored, and no fiscal document is switched on, so 2 is the value when there
    // is nothing to choose from.
    EXPECT_EQ(vCfg_TIPO_TEF, 2);
    EXPECT_FALSE(vCfg_ACBrTipoTEF);
    EXPECT_EQ(vCfg_ACBrTefQRCode, 0);
    EXPECT_EQ(vCfg_ACBrTefExibicaoQRCode, 1);

    // Loaded once: a later call answers at once, even with the key gone.
    QFile::remove(QString::fromStdString(Configuracao()));
    // The file is gone, so a second reading would fail; true here and an empty list below show
    // that neither the file nor the servers were touched.
    EXPECT_TRUE(Ler());
    EXPECT_TRUE(m_testados.empty());
}

// Every value with a default, by name and type: the default when missing, the stored value when present.
TEST_F(ConfiguracaoEstacao, CadaValorComPadraoPorNomeETipo)
{
    using Global = std::function<Valor()>;
    // These helpers keep a reference to the global and read it only when called. The table is
    // built before the load, so a copy taken here would hold the value from before it.
    const auto texto = [](const std::string& g) { return Global([&g] { return Valor(g); }); };
    const auto inteiro = [](const int& g) { return Global([&g] { return Valor(g); }); };
    const auto booleano = [](const bool& g) { return Global([&g] { return Valor(g); }); };
    const auto real = [](const double& g) { return Global([&g] { return Valor(g); }); };
    const std::string vazio;
    const struct {
        const char* nome;
        Global global;
        // Comparing two variants compares the kind as well as the value, so a false where a 0 is
        // expected fails. This is why an empty default is written as the std::string vazio.
        Valor padrao, gravado;
    } casos[] = {
        {"USER", texto(vCfg_USER), std::string("SYSDBA"), std::string("VENDAS")},
        {"DbPorta", texto(vCfg_DbPorta), std::string("3050"), std::string("3051")},
        {"CaminhoA", texto(vCfg_CaminhoA), vazio, std::string("/matriz")},
        {"UsaBancoOffLine", booleano(vCfg_UsaBancoOffLine), false, false},
        {"USA_VARIOS_BANCOS", booleano(vCfg_USA_VARIOS_BANCOS), false, false},
        {"SERVIDORLETRA", texto(vCfg_SERVIDORLETRA), std::string("LOCALHOST"), std::string("matriz")},
        {"hora_encomenda", texto(vCfg_hora_encomenda), vazio, std::string("17:30")},
        {"Impressora_Salgado", texto(vCfg_Impressora_Salgado), vazio, std::string("Cozinha")},
        {"Porta_ImpressoraLocal", texto(vCfg_Porta_ImpressoraLocal), std::string("LPT1"), std::string("LPT2")},
        {"Porta_ImpressoraEtiqueta", texto(vCfg_Porta_ImpressoraEtiqueta), std::string("LPT1"), std::string("LPT3")},
        {"CONF_PLACA_VENDA", booleano(vCfg_CONF_PLACA_VENDA), false, true},
        {"Dia_Parcela", texto(vCfg_Dia_Parcela), vazio, std::string("10")},
        {"Venda_CliPadrao", texto(vCfg_Venda_CliPadrao), vazio, std::string("000001")},
        {"EXIBIR_EMBALAGEM", booleano(vCfg_EXIBIR_EMBALAGEM), false, true},
        {"EXIBIR_ICMS", booleano(vCfg_EXIBIR_ICMS), false, true},
        {"MobileAvaliador_Ativar", booleano(vCfg_MobileAvaliador_Ativar), false, true},
        {"MobileAvaliador_Local", inteiro(vCfg_MobileAvaliador_Local), 0, 2},
        {"IMPRIME_ORCAMENTO", booleano(vCfg_IMPRIME_ORCAMENTO), false, true},
        {"PROMOCAO_PDV", booleano(vCfg_PROMOCAO_PDV), true, false},
        {"ESC_PDV", booleano(vCfg_ESC_PDV), false, true},
        {"CONFIRMA_DATA", booleano(vCfg_CONFIRMA_DATA), false, true},
        {"DT_VALIDADE", booleano(vCfg_DT_VALIDADE), false, true},
        {"CONFIRMA_PRECO", booleano(vCfg_CONFIRMA_PRECO), false, true},
        {"CONFIRMA_PRECO_TROCA", booleano(vCfg_CONFIRMA_PRECO_TROCA), false, true},
        {"ALIQUOTA", inteiro(vCfg_ALIQUOTA), 0, 18},
        {"EXIBE_CONDPAGTO", booleano(vCfg_EXIBE_CONDPAGTO), true, false},
        {"CREDIARIO", booleano(vCfg_CREDIARIO), false, true},
        {"TIPO_PROMOCAO", booleano(vCfg_TIPO_PROMOCAO), false, false},  // never read
        {"PROMOCAOENTREDATAS", booleano(vCfg_PROMOCAOENTREDATAS), true, false},
        {"POSSUI_GAVETA", booleano(vCfg_POSSUI_GAVETA), false, true},
        {"EAN13", booleano(vCfg_EAN13), true, false},
        {"CONFEITARIA", booleano(vCfg_CONFEITARIA), false, true},
        {"QTD_FRACIONADA", booleano(vCfg_QTD_FRACIONADA), false, true},
        {"TROCANODESCONTO", booleano(vCfg_TROCANODESCONTO), false, true},
        {"CONTAPED", booleano(vCfg_CONTAPED), false, true},
        {"LJ_CODCLI", booleano(vCfg_LJ_CODCLI), false, true},
        {"NUMCONTAPED", inteiro(vCfg_NUMCONTAPED), 0, 500},
        {"Segmento", inteiro(vCfg_Segmento), 0, 3},
        {"NFePrint_DevicePorta", texto(vCfg_NFePrint_DevicePorta), vazio, std::string("COM4")},
        {"NFCePrint_Windows", texto(vCfg_NFCePrint_Windows), vazio, std::string("Bobina")},
        {"NFCePrint_Windows_MargemSuperior", real(vCfg_NFCePrint_Windows_MargemSuperior), 0.8, 1.5},
        {"NFCePrint_Windows_MargemInferior", real(vCfg_NFCePrint_Windows_MargemInferior), 0.8, 1.25},
        {"NFCePrint_Windows_MargemEsquerda", real(vCfg_NFCePrint_Windows_MargemEsquerda), 0.5, 0.75},
        {"NFCePrint_Windows_MargemDireita", real(vCfg_NFCePrint_Windows_MargemDireita), 4.0, 3.5},
        {"NFeGeral_PathSalvar", texto(vCfg_NFeGeral_PathSalvar), vazio, std::string("D:\\Xml")},
        {"NFeGeral_LogoMarca", texto(vCfg_NFeGeral_LogoMarca), vazio, std::string("D:\\logo.bmp")},
        {"ProxyHost", texto(vCfg_ProxyHost), vazio, std::string("proxy")},
        {"ProxyPorta", texto(vCfg_ProxyPorta), vazio, std::string("8080")},
        {"ProxyUser", texto(vCfg_ProxyUser), vazio, std::string("loja")},
        {"ProxySenha", texto(vCfg_ProxySenha), vazio, std::string("x9")},
        {"POSSUI_IF", texto(vCfg_POSSUI_IF), vazio, std::string("N")},
        {"ICMS_7", texto(vCfg_ICMS_7), vazio, std::string("T07")},
        {"ICMS_12", texto(vCfg_ICMS_12), vazio, std::string("T12")},
        {"ICMS_17", texto(vCfg_ICMS_17), vazio, std::string("T17")},
        {"ICMS_25", texto(vCfg_ICMS_25), vazio, std::string("T25")},
        {"ISENTO", texto(vCfg_ISENTO), vazio, std::string("II")},
        {"SUBS_TRIB", texto(vCfg_SUBS_TRIB), vazio, std::string("FF")},
        {"MSG_IF", texto(vCfg_MSG_IF), vazio, std::string("Obrigado")},
        {"IMPRESSORA_RESTAURANTE", booleano(vCfg_IMPRESSORA_RESTAURANTE), false, true},
        {"POSSUI_BALANCA", booleano(vCfg_POSSUI_BALANCA), false, false},
        {"BalancaPorta", texto(vCfg_BalancaPorta), vazio, vazio},
        {"VidalinkDiretorio", texto(vCfg_VidalinkDiretorio), vazio, std::string("C:\\Vidalink")},
        {"SAT_CodAtivacao", texto(vCfg_SAT_CodAtivacao), vazio, std::string("123456")},
        {"SAT_NomeDLL", texto(vCfg_SAT_NomeDLL), vazio, std::string("sat.dll")},
        {"SAT_SwHAssinatura", texto(vCfg_SAT_SwHAssinatura), vazio, std::string("abc=")},
        {"SAT_CnpjLayout008", texto(vCfg_SAT_CnpjLayout008), vazio, std::string("12345678000195")},
    };

    vCfg_BalancaPorta.clear();  // read only on a station with a scale: another test may have left one
    // First pass: with just the minimal values in the file, each row must show its default.
    Gravar({});
    ASSERT_TRUE(Ler());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.global(), c.padrao);
    }

    // Second pass: the rows' stored values go into one file together, so they must not disturb
    // each other. The off-line switch and the several-databases switch stay off for that reason,
    // as they change which server is tried and what other settings mean.
    Valores gravados;
    for (const auto& c : casos)
        if (std::string(c.nome) != "TIPO_PROMOCAO")
            gravados[c.nome] = c.gravado;
    // The table also stores POSSUI_BALANCA, and its mere presence, even as false, makes these
    // eight required.
    for (const char* balanca : kValoresBalanca)
        gravados[balanca] = 1;
    NovaEstacao(gravados);
    // Only the local machine answers, although SERVIDORLETRA is stored with another name, which is
    // not used while USA_VARIOS_BANCOS is off.
    ASSERT_TRUE(Ler({"LOCALHOST"}));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.global(), c.gravado);
    }
}

// Each value without a default stops the load, named, when it is missing or holds a text of another kind.
TEST_F(ConfiguracaoEstacao, CadaValorObrigatorioAusenteOuDeOutroTipo)
{
    // Each entry names the setting to spoil, together with the other settings that must be in
    // place for the load to reach it.
    std::vector<std::pair<std::string, Valores>> casos;
    for (const auto& [nome, valor] : Minimos())
        if (nome != "LOJA" && nome != "CAMINHO")
            casos.push_back({nome, {}});
    // Builds one case for each scale value with the other seven filled in, so the load can stop
    // only at the one being tested.
    for (const char* balanca : kValoresBalanca) {
        Valores v{{"POSSUI_BALANCA", true}};
        for (const char* outro : kValoresBalanca)
            v[outro] = 1;
        casos.push_back({balanca, v});
    }
    // COM is required only when IF is stored, so IF has to be part of this case.
    casos.push_back({"COM", {{"IF", 1}, {"COM", 1}}});
    // Two loads for each setting: one with it left out, and one with the text x, which is neither
    // a number nor a yes/no value.
    for (const auto& [nome, base] : casos)
        for (const std::string& gravado : {kApagar, std::string("x")}) {
            SCOPED_TRACE(nome + " [" + gravado + "]");
            Valores v = base;
            v[nome] = gravado;
            NovaEstacao(v);
            // Stays in place when Ler does not throw; the searches below then fail and print it.
            std::string erro = "no error";
            try {
                Ler();
            } catch (const ERegistryException& e) {
                erro = e.what();
            }
            // The file and the setting, so that a technician knows what to mend where.
            EXPECT_NE(erro.find("\"" + nome + "\""), std::string::npos) << erro;
            EXPECT_NE(erro.find("\"" + Registro_Arquivo() + "\""), std::string::npos) << erro;
            EXPECT_FALSE(vCfgCarregada);
        }
}

// A value with a default that holds a text of another kind stops the load too, the text shown as it can be read.
TEST_F(ConfiguracaoEstacao, ValorComPadraoDeOutroTipoNomeadoComOTexto)
{
    // The message repeats the stored text in a form that can be read: control bytes become \x01
    // and the like, and a long text is cut, so sixty nines appear as forty followed by three dots.
    // BancoEmbutido and the others have defaults, which apply to a missing value and not to a
    // wrong one.
    const struct {
        const char* nome;
        std::string gravado;
        std::string diz;
    } casos[] = {
        {"BancoEmbutido", "talvez", "em \"BancoEmbutido\": \"talvez\" não é um valor sim/não (1 ou 0)."},
        {"BancoEmbutido", "\x01\x02\x7f", "em \"BancoEmbutido\": \"\\x01\\x02\\x7F\" não é um valor sim/não"},
        {"ALIQUOTA", "7.5", "em \"ALIQUOTA\": \"7.5\" não é um número inteiro."},
        {"NFCePrint_Windows_MargemDireita", "dois", "em \"NFCePrint_Windows_MargemDireita\": \"dois\" não é um número"},
        {"Segmento", std::string(60, '9'), "\"" + std::string(40, '9') + "...\" não é um número inteiro."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        NovaEstacao({{c.nome, c.gravado}});
        std::string erro = "no error";
        try {
            Ler();
        } catch (const shell::EConfiguracaoEstacao& e) {
            erro = e.what();
        }
        EXPECT_NE(erro.find(c.diz), std::string::npos) << erro;
        // A search from the end limited to position 0 finds the text only at the start, so this
        // checks that the message opens with the name of the file.
        EXPECT_EQ(erro.rfind("A configuração da estação \"" + Registro_Arquivo() + "\"\r\n", 0), 0u) << erro;
        // The flag stays false after an exception, so a later call reads the file again and does
        // not go on with half-loaded globals.
        EXPECT_FALSE(vCfgCarregada);
    }
}

TEST_F(ConfiguracaoEstacao, ValoresGravadosChegamAsGlobais)
{
    Gravar({{"LOJA", std::string("A1")},
            {"USER", std::string("VENDAS")},
            {"DbPorta", std::string("3051")},
            {"PROMOCAO_PDV", false},
            {"Porta_ImpressoraLocal", std::string("/dev/usb/lp0")},
            {"NFCePrint_Windows_MargemDireita", 2.25},
            {"NFeGeral_PathSalvar", std::string(" D:\\Xml ")},
            {"MSG_IF", std::string("  Volte sempre  ")},
            {"Segmento", 4},
            {"POSSUI_BALANCA", true},
            {"BalancaModelo", 2}, {"BalancaBaud", 9600}, {"BalancaData", 8}, {"BalancaParity", 0},
            {"BalancaStop", 1}, {"BalancaHandShake", 0}, {"BalancaTimeOut", 3000},
            {"BalancaPorta", std::string("COM2")}, {"BalancaMonitorar", true},
            {"Impressora_PastaPdf", std::string("C:\\Mervan\\Impressoras\\Paginas")}});
    ASSERT_TRUE(Ler());
    // The station's page prints go to its folder as PDF files.
    EXPECT_EQ(QR_ImpressaoDesvio(), CaminhoReal("C:\\Mervan\\Impressoras\\Paginas"));
    // The redirection is global and would catch the pages printed by later tests.
    QR_ImpressaoDesviar("");
    // The store code A1 gives 0 and no error: the code itself may hold letters.
    EXPECT_EQ(vCfg_LojaNum, 0);  // not a number
    EXPECT_EQ(vConfigServer->UserName, "VENDAS");
    EXPECT_EQ(vConfigServer->Port, "3051");
    EXPECT_FALSE(vCfg_PROMOCAO_PDV);
    EXPECT_EQ(vCfg_Porta_ImpressoraLocal, "/dev/usb/lp0");
    EXPECT_DOUBLE_EQ(vCfg_NFCePrint_Windows_MargemDireita, 2.25);
    EXPECT_EQ(vCfg_NFeGeral_PathSalvar, "D:\\Xml");
    // Built from the stored text with its trailing blank, so it is not the trimmed path above plus
    // the subfolder.
    EXPECT_EQ(vCfg_NFeGeral_PathSalvar_2, "D:\\Xml \\MDFe");
    EXPECT_EQ(vCfg_MSG_IF, "Volte sempre");
    EXPECT_EQ(vCfg_Segmento, 4);
    EXPECT_TRUE(vCfg_POSSUI_BALANCA);
    EXPECT_EQ(vCfg_BalancaTimeOut, 3000);
    EXPECT_EQ(vCfg_BalancaPorta, "COM2");
    EXPECT_TRUE(vCfg_BalancaMonitorar);
}

// Tries the conditions under which a setting becomes required, next to settings that are required
// on their own. The scale switch counts by being present, not by being on: stored as false it
// still asks for BalancaModelo.
TEST_F(ConfiguracaoEstacao, ValorObrigatorioAusenteOuDeOutroTipoInterrompeNomeandoOValor)
{
    const struct { const char* nome; Valores mudancas; } casos[] = {
        {"Caixa_Num", {{"Caixa_Num", kApagar}}},
        {"NFCe", {{"NFCe", std::string("talvez")}}},
        {"SAT_PagCod", {{"SAT_PagCod", kApagar}}},
        // with the scale switch present, even off, its values are required
        {"BalancaModelo", {{"POSSUI_BALANCA", false}}},
        // with IF the port COM is required
        {"COM", {{"IF", 1}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        NovaEstacao(c.mudancas);
        try {
            Ler();
            // Reached only when the load ends without throwing.
            ADD_FAILURE() << "no error";
        } catch (const ERegistryException& e) {
            EXPECT_NE(std::string(e.what()).find(c.nome), std::string::npos) << e.what();
        }
        EXPECT_FALSE(vCfgCarregada);
    }
}

// Without other switches the candidates are SERVIDOR, ServidorB and ServidorC in that order, blank
// ones skipped and LOCALHOST used when none is given. LOCAL_SERVER at 0 leaves only LOCALHOST.
// With several databases the server comes from SERVIDORLETRA, and the letter in LETRABANCO picks
// the folder: B takes CAMINHOB.
TEST_F(ConfiguracaoEstacao, CandidatosAServidor)
{
    const struct {
        const char* caso;
        Valores mudancas;
        std::vector<std::string> candidatos;
        const char* pasta;
    } casos[] = {
        {"SERVIDOR em branco", {{"SERVIDOR", std::string("  ")}}, {"LOCALHOST"}, "D:\\Dados"},
        {"três, os dois últimos aparados",
         {{"SERVIDOR", std::string("srv1")}, {"ServidorB", std::string("  srv2 ")}, {"ServidorC", std::string("srv3")}},
         {"srv1", "srv2", "srv3"}, "D:\\Dados"},
        {"ServidorB em branco é pulado",
         {{"SERVIDOR", std::string("srv1")}, {"ServidorB", std::string(" ")}, {"ServidorC", std::string("srv3")}},
         {"srv1", "srv3"}, "D:\\Dados"},
        {"LOCAL_SERVER 0 só tenta LOCALHOST",
         {{"LOCAL_SERVER", 0}, {"SERVIDOR", std::string("srv1")}, {"ServidorB", std::string("srv2")}},
         {"LOCALHOST"}, "D:\\Dados"},
        {"vários bancos: o servidor da matriz e a pasta da letra",
         {{"USA_VARIOS_BANCOS", true}, {"SERVIDORLETRA", std::string(" matriz ")}, {"LETRABANCO", std::string("B")},
          {"CAMINHOB", std::string("E:\\Loja2")}, {"SERVIDOR", std::string("srv1")}},
         {"matriz"}, "E:\\Loja2"},
        {"vários bancos sem LOCAL_SERVERLETRA: LOCALHOST; sem letra, a pasta é a de CAMINHO",
         {{"USA_VARIOS_BANCOS", true}, {"LOCAL_SERVERLETRA", 0}, {"SERVIDORLETRA", std::string("matriz")}},
         {"LOCALHOST"}, "D:\\Dados"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        NovaEstacao(c.mudancas);
        std::set<std::string> todos(c.candidatos.begin(), c.candidatos.end());
        // Only the last candidate answers, so the load has to pass through the ones before it and
        // m_testados shows the complete order.
        ASSERT_TRUE(Ler({c.candidatos.back()}));
        EXPECT_EQ(m_testados, c.candidatos);
        EXPECT_EQ(vConfigServer->Server, c.candidatos.back());
        EXPECT_EQ(vConfigServer->Database, c.pasta);
    }
}

// srv2 and srv3 would both answer; the search ends at srv2, so the order of the settings is also
// the order of preference.
TEST_F(ConfiguracaoEstacao, OPrimeiroServidorQueRespondeEEscolhidoEOsSeguintesNaoSaoTentados)
{
    Gravar({{"SERVIDOR", std::string("srv1")}, {"ServidorB", std::string("srv2")}, {"ServidorC", std::string("srv3")}});
    ASSERT_TRUE(Ler({"srv2", "srv3"}));
    EXPECT_EQ(m_testados, (std::vector<std::string>{"srv1", "srv2"}));
    EXPECT_EQ(vConfigServer->Server, "srv2");
}

TEST_F(ConfiguracaoEstacao, NenhumServidorRespondeAvisaEEncerraSemSeguir)
{
    Gravar({{"SERVIDOR", std::string("srv1")}, {"ServidorB", std::string("srv2")}});
    GravadorMensagens gravador;
    EXPECT_FALSE(Ler({}));
    EXPECT_EQ(m_testados, (std::vector<std::string>{"srv1", "srv2"}));
    EXPECT_EQ(gravador.Textos(),
              std::vector<std::string>{"Atenção!!!\r\nServidor não disponível,\r\nverifique a configuração no "
                                       "\"MervanConfig\" ou sua conexão da internet."});
    // The load returns false and asks the application to end, but leaves the flag unset, so no
    // caller can take the globals for loaded.
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(vCfgCarregada);
    // The form handed to the load must be usable again when the load gives up.
    EXPECT_TRUE(m_principal.Enabled());
}

TEST_F(ConfiguracaoEstacao, BancoEmbutidoAbreAPastaSemProcurarServidor)
{
    Gravar({{"BancoEmbutido", true}, {"CAMINHO", std::string("/srv/mervan/Dados")}, {"SERVIDOR", std::string("srv1")}});
    GravadorMensagens gravador;
    // The set of answering servers is empty, so a load that tried any server would fail here.
    ASSERT_TRUE(Ler({}));
    EXPECT_TRUE(m_testados.empty());
    EXPECT_TRUE(gravador.Caixas().empty());
    // The empty server tells the connection routines to open the file directly, without a host in
    // its name.
    EXPECT_EQ(vConfigServer->Server, "");
    EXPECT_EQ(vConfigServer->Database, "/srv/mervan/Dados");
}

// In this mode the load asks whether to use the local database, and the answer decides server,
// folder, invoice series and order numbering. No leads to the server in SERVIDORLETRA and the
// folder in CaminhoA; yes leads to SERVIDOR, with the other pair kept in a second record.
TEST_F(ConfiguracaoEstacao, ModoOffLineBancoLocalOuRemoto)
{
    const Valores offLine = {{"UsaBancoOffLine", true},          {"SERVIDOR", std::string("loja")},
                             {"SERVIDORLETRA", std::string("matriz")}, {"CaminhoA", std::string("/matriz/dados")},
                             {"POSSUI_IF", std::string("S")},     {"NUMCONTAPED", 55}};
    {
        SCOPED_TRACE("remoto");
        Gravar(offLine);
        GravadorMensagens gravador;
        // The answer is queued before the load, because the question comes up while Ler is
        // running.
        gravador.Responder(core::tmbNao);
        ASSERT_TRUE(Ler({"matriz"}));
        EXPECT_EQ(gravador.Ultima().texto, "Banco local?");
        EXPECT_EQ(m_testados, std::vector<std::string>{"matriz"});
        EXPECT_FALSE(vCfg_LOCAL_SERVER);
        EXPECT_EQ(vCfg_BancoLocalRemoto, "Remoto");
        EXPECT_EQ(vCfg_SerieNFe, "001");
        EXPECT_EQ(vConfigServer->Database, "/matriz/dados");
        // Stored as S, but the remote choice switches the fiscal printer off.
        EXPECT_EQ(vCfg_POSSUI_IF, "N");
        // The stored 55 is replaced: the remote choice starts from 0 and the local one from 1000,
        // while CONTAPED is turned on in both.
        EXPECT_EQ(vCfg_NUMCONTAPED, 0);
        EXPECT_TRUE(vCfg_CONTAPED);
        EXPECT_FALSE(vBancoLocalOffLine);
        EXPECT_FALSE(vCfg_TemEscritorio);
        EXPECT_EQ(vConfigServerEscritorio, nullptr);
    }
    {
        SCOPED_TRACE("local");
        // The first block has loaded already; without this the second Ler would return at once and
        // the remote values would still stand.
        vCfgCarregada = false;
        // The file is kept, so the off-line settings of the first block still apply and only the
        // minimal values and POSSUI_IF are written again.
        Gravar({{"POSSUI_IF", std::string("N")}});
        GravadorMensagens gravador;
        gravador.Responder(core::tmbSim);
        ASSERT_TRUE(Ler({"loja"}));
        EXPECT_TRUE(vCfg_LOCAL_SERVER);
        EXPECT_EQ(vCfg_BancoLocalRemoto, "Local");
        EXPECT_EQ(vCfg_SerieNFe, "002");
        EXPECT_EQ(vConfigServer->Server, "loja");
        EXPECT_EQ(vCfg_NUMCONTAPED, 1000);
        EXPECT_TRUE(vCfg_CONTAPED);
        EXPECT_TRUE(vBancoLocalOffLine);
        EXPECT_TRUE(vCfg_TemEscritorio);
        // Exists only for the local choice. The remote choice works on that database directly and
        // leaves the pointer null.
        ASSERT_NE(vConfigServerEscritorio, nullptr);
        EXPECT_EQ(vConfigServerEscritorio->Server, "matriz");
        EXPECT_EQ(vConfigServerEscritorio->Database, "/matriz/dados");
        EXPECT_EQ(vConfigServerEscritorio->PassWord, vCfg_CNH);
    }
}

// The stored text is unscrambled and the suffix appended, so x with the suffix abc becomes xabc. A
// text equal to the sentinel is an exception: the administrator password takes its place whole,
// with no suffix.
TEST_F(ConfiguracaoEstacao, SenhaDoBancoGuardadaEmbaralhada)
{
    struct Caso {
        const char* caso;
        Valores mudancas;
        std::string senha;
    };
    // While kCfg_SenhaAdicional is not stored, a text scrambled with 37 can be read. Once it is
    // stored as 5, the password and the other stored texts of these rows have to be scrambled with
    // 5, as they are here. With no CNH at all the password is the suffix alone.
    const Caso casos[] = {
        {"sem CNH: só o sufixo", {}, "qzv"},
        {"embaralhada com o tamanho mais o adicional", {{"CNH", Embaralhado("Caixa#2024", 37)}}, "Caixa#2024qzv"},
        {"a sentinela escolhe a senha do administrador", {{"CNH", Embaralhado("p@lmgrove", 37)}}, "plumcedar"},
        {"ajustes da ferramenta de configuração",
         {{"CNH", Embaralhado("ção€", 5)},
          {kCfg_SenhaAdicional, 5},
          {kCfg_SenhaSufixo, Embaralhado("abc", 5)},
          {kCfg_SenhaSentinela, Embaralhado("ção€", 5)},
          {kCfg_SenhaAdministrador, Embaralhado("outra", 5)}},
         "outra"},
        {"sufixo ajustado", {{"CNH", Embaralhado("x", 5)}, {kCfg_SenhaAdicional, 5}, {kCfg_SenhaSufixo, Embaralhado("abc", 5)}},
         "xabc"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        NovaEstacao(c.mudancas);
        ASSERT_TRUE(Ler());
        EXPECT_EQ(vCfg_CNH, c.senha);
        EXPECT_EQ(vConfigServer->PassWord, c.senha);
    }
}

// COM is an index and not a port number: 0 gives COM1, 9 gives COM10, 10 stands for USB, and a
// value outside 0 to 10, such as 11 or -1, gives an empty port without stopping the load. The
// receipt printer's port is kept as written, apart from the word auto, which in any letter case
// becomes a fixed USB name.
TEST_F(ConfiguracaoEstacao, PortasDaImpressoraNFCeEDoEcf)
{
    const struct {
        Valores mudancas;
        const char *devicePorta, *com;
        int modelo;
    } casos[] = {
        {{{"NFePrint_DevicePorta", std::string("auto")}}, "USB:DARUMA", "", 0},
        {{{"NFePrint_DevicePorta", std::string("AuTo")}, {"IF", 3}, {"COM", 0}}, "USB:DARUMA", "COM1", 3},
        {{{"NFePrint_DevicePorta", std::string("/dev/ttyS0")}, {"IF", 1}, {"COM", 9}}, "/dev/ttyS0", "COM10", 1},
        {{{"IF", 1}, {"COM", 10}}, "", "USB", 1},
        {{{"IF", 1}, {"COM", 11}}, "", "", 1},
        {{{"IF", 1}, {"COM", -1}}, "", "", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.devicePorta + std::string(" ") + c.com);
        // Cleared before each case, so a model expected as 0 is not confused with the one left by
        // the case before.
        vCfg_IF = 0;
        NovaEstacao(c.mudancas);
        ASSERT_TRUE(Ler());
        EXPECT_EQ(vCfg_NFePrint_DevicePorta, c.devicePorta);
        EXPECT_EQ(vCfg_COM, c.com);
        EXPECT_EQ(vCfg_IF, c.modelo);
    }
}

TEST_F(ConfiguracaoEstacao, TefPorTipoEDocumentoFiscal)
{
    // The stored type counts only with a fiscal document, NFC-e or SAT, switched on; otherwise,
    // and for a type such as 5, the result is 2. The component stays off with type 1. Manager 4
    // keeps type 0 and turns on the CliSiTef flag, while manager 2 gives type 2 with the flag off.
    const struct {
        const char* caso;
        Valores mudancas;
        int tipoTef, tipoPasta;
        bool acbr, cliSiTef;
        int gerenciador, qrCode;
    } casos[] = {
        {"sem documento fiscal", {{"TIPO_TEF", 1}}, 2, 2, false, false, 0, 1},
        {"NFC-e com tipo 5", {{"NFCe", true}, {"TIPO_TEF", 5}}, 2, 2, false, false, 0, 1},
        {"NFC-e com tipo 0", {{"NFCe", true}, {"TIPO_TEF", 0}}, 0, 0, false, false, 0, 1},
        {"SAT com tipo 1", {{"SAT", true}, {"TIPO_TEF", 1}}, 1, 1, false, false, 0, 1},
        {"ECF sem tipo", {{"POSSUI_IF", std::string("S")}}, 2, 2, false, false, 0, 1},
        {"componente com tipo 1 fica desligado",
         {{"NFCe", true}, {"TIPO_TEF", 1}, {"ACBrTipoTEF", true}, {"ACBrTefGP", 0}}, 1, 1, false, false, 0, 1},
        {"componente com o gerenciador 4",
         {{"NFCe", true}, {"TIPO_TEF", 0}, {"ACBrTipoTEF", true}, {"ACBrTefGP", 4}, {"ACBrTefQRCode", 3}}, 0, 0, true,
         true, 4, 3},
        {"componente com outro gerenciador", {{"TIPO_TEF", 0}, {"ACBrTipoTEF", true}, {"ACBrTefGP", 2}}, 2, 2, true,
         false, 2, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        NovaEstacao(c.mudancas);
        GravadorMensagens gravador;
        ASSERT_TRUE(Ler());
        EXPECT_TRUE(gravador.Caixas().empty());
        EXPECT_EQ(vCfg_TIPO_TEF, c.tipoTef);
        EXPECT_EQ(Config_TipoTef(), c.tipoPasta);
        EXPECT_EQ(vCfg_ACBrTipoTEF, c.acbr);
        EXPECT_EQ(vCfg_ACBrTefCliSiTef, c.cliSiTef);
        // The names cross here: the stored ACBrTefGP arrives in vCfg_ACBrTefQRCode, and the stored
        // ACBrTefQRCode arrives in vCfg_ACBrTefExibicaoQRCode, which is 1 when nothing is stored.
        EXPECT_EQ(vCfg_ACBrTefQRCode, c.gerenciador);
        EXPECT_EQ(vCfg_ACBrTefExibicaoQRCode, c.qrCode);
    }
}

// The closing's wait for the TEF manager: 120 s unless the station gives a positive number of seconds.
TEST_F(ConfiguracaoEstacao, EsperaDoGerenciadorTef)
{
    // A stored 0 is handled like a missing value, so the wait cannot be switched off by writing 0.
    const struct {
        Valores mudancas;
        int segundos;
    } casos[] = {{{}, 120}, {{{"TefGerenciadorEspera", 45}}, 45}, {{{"TefGerenciadorEspera", 0}}, 120}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.segundos);
        NovaEstacao(c.mudancas);
        ASSERT_TRUE(Ler());
        EXPECT_EQ(vCfg_TefGerenciadorEspera, c.segundos);
    }
}

// A conflict is told in a message and ends the program, where a missing value throws. NFC-e with a
// fiscal printer is a conflict only if the printer really switches on: the first two cases store
// the same settings and differ just in the hook's answer.
TEST_F(ConfiguracaoEstacao, ConflitosDaConfiguracaoAvisamEEncerram)
{
    const struct {
        const char* caso;
        Valores mudancas;
        bool ecfLiga;
        const char* aviso;  // nullptr: no conflict
    } casos[] = {
        {"NFC-e com ECF ligado",
         {{"NFCe", true}, {"POSSUI_IF", std::string("S")}},
         true,
         "Problemas de configuração no \"Mervan Config\".\r\n\r\nNão foi reconhecido corretamente parâmetros da guia "
         "\"NFC-e/ECF\",\r\nfavor configure novamente esses parâmetros."},
        {"NFC-e com ECF que não ligou", {{"NFCe", true}, {"POSSUI_IF", std::string("S")}}, false, nullptr},
        {"componente TEF sem gerenciador",
         {{"TIPO_TEF", 0}, {"ACBrTipoTEF", true}},
         true,
         "Conflito de parâmetro,\r\npara o parâmetro \"ACBr TEF\" é necessário selecionar um \"Gerenciador TEF\",\r\n"
         "Execute o MervanConfig!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::vector<bool> pedidos;
        // Takes the place of the fiscal printer's activation. It refers to variables of this pass
        // of the loop, so it has to be set again in each pass.
        vConfig_EcfAtivar = [&](bool ligar) {
            pedidos.push_back(ligar);
            return c.ecfLiga;
        };
        NovaEstacao(c.mudancas);
        GravadorMensagens gravador;
        EXPECT_EQ(Ler(), c.aviso == nullptr);
        // The load asks for activation exactly once, and with true, even in the case that stores
        // nothing about a fiscal printer.
        EXPECT_EQ(pedidos, std::vector<bool>{true});
        if (c.aviso)
            EXPECT_EQ(gravador.Textos(), std::vector<std::string>{c.aviso});
        else
            EXPECT_TRUE(gravador.Caixas().empty());
        EXPECT_EQ(Application->Terminated(), c.aviso != nullptr);
        // A load stopped by a conflict does not count as done, although it had already read the
        // settings.
        EXPECT_EQ(vCfgCarregada, c.aviso == nullptr);
    }
}

// The marker file is written when POSSUI_IF is N and removed when it is S, so it has to follow the
// setting from one load to the next and not just be created once.
TEST_F(ConfiguracaoEstacao, MarcadorDeInstanciasSoSemImpressoraFiscal)
{
    Gravar({{"POSSUI_IF", std::string("N")}});
    ASSERT_TRUE(Ler());
    QFile f(QString::fromStdString(Marcador()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is stored in Windows-1252, so its bytes are converted before they are compared with
    // this UTF-8 text.
    EXPECT_EQ(Cp1252ParaUtf8(f.readAll().toStdString()),
              "Essa distribuição permiterá abrir mais de uma istância do Mervan\r\n");
    // Closed before the second load, which has to delete the file.
    f.close();

    vCfgCarregada = false;
    Gravar({{"POSSUI_IF", std::string("S")}});
    ASSERT_TRUE(Ler());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Marcador())));
}

// Runs the choice on its own, with a test that notes each name. The candidate c would answer as
// well, but the search ends at b. An empty result means that no server was found, also when the
// list itself is empty.
TEST(Config_EscolherServidor, PrimeiroQueConectaOuNenhum)
{
    std::vector<std::string> tentados;
    const auto testar = [&](const std::string& s) {
        tentados.push_back(s);
        return s == "b" || s == "c";
    };
    EXPECT_EQ(Config_EscolherServidor({"a", "b", "c"}, testar), "b");
    EXPECT_EQ(tentados, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Config_EscolherServidor({"a"}, testar), "");
    EXPECT_EQ(Config_EscolherServidor({}, testar), "");
}

// Without the program layer's splash the load tests each server by connecting to it, and a server that does not
// answer is not chosen.
TEST(Config_ServidorConecta, SemATelaDeAberturaServidorQueNaoAtendeNaoConecta)
{
    // The hook has to be unset, because the test is about what happens without it: a real
    // connection attempt.
    EXPECT_FALSE(vConfig_ServidorTestar);
    QTcpServer fechado;
    // Lets the system pick a free port, which makes it very unlikely that some other service
    // answers there once it is closed.
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
    // The port follows the server after a slash, the same form that the main stack receives.
    const std::string servidor = "127.0.0.1/" + std::to_string(fechado.serverPort());
    fechado.close();  // the port refuses from here on
    EXPECT_FALSE(Config_ServidorConecta(servidor));
}

TEST_F(ConfiguracaoEstacao, AcompanhamentoLeMenosValoresSemEcfTefNemMarcador)
{
    // What would stop the full load: an ECF port missing, NFC-e with ECF, the TEF component without manager.
    Gravar({{"SERVIDOR", std::string("srv")}, {"LJ_CODCLI", true}, {"NFCe", true}, {"POSSUI_IF", std::string("S")},
            {"IF", 1}, {"TIPO_TEF", 0}, {"ACBrTipoTEF", true}, {"Segmento", 9}, {"UsaBancoOffLine", false},
            {"NFCePrint_Windows_MargemDireita", 1.5}, {"ProxyHost", std::string("proxy.local")},
            {"CodigoAutorizacaoAdm", std::string("$pbkdf2-sha256$310000$c2Fs$Y2hhdmU")}});
    // These globals get values that differ from the ones just stored, such as 0 against 9 for
    // Segmento, so that reading them by mistake would show at the end.
    vCfg_Segmento = 0;
    vCfg_POSSUI_IF = "N";
    vCfg_NFCePrint_Windows_MargemDireita = 4.0;
    vCfg_ACBrTipoTEF = false;
    bool ecfPedido = false;
    // Records the request and answers true in one expression, since an assignment yields the value
    // assigned.
    vConfig_EcfAtivar = [&](bool) { return ecfPedido = true; };
    GravadorMensagens gravador;
    m_testados.clear();
    // The reduced load takes no form, just the server test; it still sets the loaded flag and
    // fills the server record.
    ASSERT_TRUE(LerConfiguracaoEstacaoAcompanhamento([this](const std::string& s) {
        m_testados.push_back(s);
        return true;
    }));
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_TRUE(vCfgCarregada);
    EXPECT_EQ(m_testados, std::vector<std::string>{"srv"});
    EXPECT_EQ(vConfigServer->Server, "srv");
    EXPECT_TRUE(vCfg_LJ_CODCLI);
    EXPECT_TRUE(vCfg_NFCe);
    EXPECT_EQ(vCfg_Caixa_Num, 3);
    EXPECT_EQ(vCfg_ProxyHost, "proxy.local");
    // Brivalto's exit asks the administration's code too; the other one missing is empty (its default).
    EXPECT_EQ(vCfg_CodigoAutorizacaoAdm, "$pbkdf2-sha256$310000$c2Fs$Y2hhdmU");
    EXPECT_EQ(vCfg_CodigoAutorizacaoPadrao, "");
    // From here on the checks are about what was left alone: the values set before the load must
    // still stand.
    EXPECT_EQ(vCfg_Segmento, 0);
    EXPECT_EQ(vCfg_POSSUI_IF, "N");
    EXPECT_DOUBLE_EQ(vCfg_NFCePrint_Windows_MargemDireita, 4.0);
    EXPECT_FALSE(ecfPedido);
    EXPECT_FALSE(vCfg_ACBrTipoTEF);
    // The full load writes the marker when POSSUI_IF is N; this one must not create it, whatever
    // that global holds.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Marcador())));
}
