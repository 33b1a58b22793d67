#include "acompanhamento/uThread_NFContigencia.h"
#include "acompanhamento/uThread_NFContigencia_Util.h"
#include "acompanhamento/uDmMaster.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBComandos.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "nfe/ServicoNFeDeTeste.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/NotasDeTeste.h"
#include "plataforma/sistema/Relogio.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace uThread_NFContigencia_teste {

using namespace acompanhamento;

constexpr const char* cSenha = "senha-do-certificado-a1";

// Store 01 of the station (cash desk 2) with its A1 certificate, the NF-e settings pointed at a tax authority on
// loopback, the layer run as the follow-up program's (60 days back, messages to a list); the resend reaches the
// test's connection and a gate that answers as the test says and records what it was asked.
class Reenvio : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        certificado = std::make_unique<CertificadoA1Falso>(Temporaria(), cSenha, "12345678000195", 90L * 86400, true);
        ServicoNFe_LojaComCertificado(certificado->Bytes(), cSenha);
        shell::vCfg_Caixa_Num = 2;
        shell::vCfg_NFCe = true;
        shell::vLojaPar_NFCeIdToken[1] = "000001";
        shell::vLojaPar_NFCeToken[1] = "CSC-SEGREDO-0123456789";
        ServicoNFe_Configurar(autoridade, Temporaria() + "/xml");
        nfe::vNFe_Brivalto = true;
        nfe::NFeMensagens_Definir(nfe::NFeMensagens_Log([this](const std::string& tipo, const std::string& texto) {
            std::lock_guard<std::mutex> l(trava);
            mensagens.push_back(tipo + ": " + texto);
        }));
        host.reset(NovoForm<nfe::TFBibliotecaACBrNFe>(nullptr));
        nfe::FBibliotecaACBrNFe = host.get();
        TNFContigenciaPrograma p;
        p.Conexao = &shell::DMMaster->IBServer;
        p.EnvNotaEnvia = [this](const std::string& pedido) {
            std::lock_guard<std::mutex> l(trava);
            perguntados.push_back(pedido);
            return !portao || portao(pedido);
        };
        NFContigencia_ProgramaDefinir(p);
        ProximaExecucao_Definir(relogio.Agora());
    }
    void TearDown() override
    {
        NFContigencia_Finalizar(nullptr);
        NFContigencia_ProgramaDefinir({});
        nfe::vNFe_Brivalto = false;
        nfe::NFeMensagens_Definir(nullptr);
        nfe::FBibliotecaACBrNFe = nullptr;
        host.reset();
        certificado.reset();
        ComOsMestres::TearDown();
    }

    // An order and its document row with a token XML (the gate keeps it from being read).
    void Linha(const std::string& pedido, const std::string& numero, const std::string& modelo, TDateTime data,
               const std::string& loja = "01", const std::string& caixa = "", const std::string& hora = "10:00:00")
    {
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, PEDIDOIMP, DESC2) values ('" + pedido + "', 'V', '" +
                         loja + "', '" + modelo + "', " + (caixa.empty() ? "null" : "'" + caixa + "'") + ")");
        mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, MODELO, DATA, HORA, XML) values ('" + pedido + "', '" +
                         numero + "', '" + modelo + "', '" + core::Sql_DataHoraTexto(data).substr(0, 10) + "', '" +
                         hora + "', '<NFe/>')");
    }

    // NFC-e 815 of order 0000000123 (cash desk 2) built, signed and stored without its authorisation, as a till
    // leaves it in contingency.
    void Pendente(dfe::TpcnTipoEmissao tpEmis = dfe::teNormal)
    {
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, DESC2) values ('0000000123', 'V', '01', '2')");
        nfe::TAcbr_NFe componentes(nullptr);
        nfe::TNFeServico servico;
        ASSERT_TRUE(servico.NF_Ini(nullptr, componentes.fACBrNFe, componentes.fDANFe, componentes.fPrinter,
                                   componentes.fDanfeNFCe, componentes.fDanfeNFCeForte, "01", nfe::docNFCe, true, true));
        dfe::TNFe n = NotaDeTeste_NFCe(3);
        dfe::TICMS& icms = n.det[0].imposto.ICMS;
        icms.CSOSN = dfe::csosn900;
        icms.vBC = Currency::DeDouble(12.5);
        icms.pICMS = 18;
        icms.vICMS = Currency::DeDouble(2.25);
        n.ide.tpEmis = tpEmis;
        if (tpEmis != dfe::teNormal) {
            n.ide.dhCont = n.ide.dhEmi;
            n.ide.xJust = "Sem acesso a internet no caixa";
        }
        componentes.fACBrNFe->NotasFiscais.Add().NFe = n;
        std::unique_ptr<TIBCTransaction> transacao;
        std::unique_ptr<TIBCQuery> query;
        core::Sql_TransacaoCriar(shell::DMMaster->IBServer, transacao);
        core::Sql_QueryCriar(shell::DMMaster->IBServer, query, transacao.get());
        ASSERT_TRUE(servico.Xml_DbPedidoAtualizar(*componentes.fACBrNFe, *query, *transacao, "0000000123", "5405", 1,
                                                  nfe::tpXml, false));
        ASSERT_EQ(Ler("select iif(XMLDEST is null, 0, 1) from NOTA01"), "0");
    }

    std::string Ler(const std::string& sql) { return mestre->Ler(sql); }
    // What the thread reaches of the program, changed by f.
    void Programa(const std::function<void(TNFContigenciaPrograma&)>& f)
    {
        TNFContigenciaPrograma p = NFContigencia_Programa();
        f(p);
        NFContigencia_ProgramaDefinir(p);
    }
    std::vector<std::string> Caminhos()
    {
        std::vector<std::string> r;
        for (const auto& p : autoridade.Pedidos())
            r.push_back(p.caminho);
        return r;
    }
    std::vector<std::string> Perguntados()
    {
        std::lock_guard<std::mutex> l(trava);
        return perguntados;
    }

    AutoridadeFiscalFalsa autoridade;
    std::unique_ptr<CertificadoA1Falso> certificado;
    std::unique_ptr<nfe::TFBibliotecaACBrNFe> host;
    std::mutex trava;
    std::vector<std::string> mensagens, perguntados;
    std::function<bool(const std::string&)> portao;
};

// The thread's parts run on the test's thread with the test's clock: made, one cycle or pass, released.
class ReenvioNaThreadDoTeste : public Reenvio {
protected:
    void SetUp() override
    {
        Reenvio::SetUp();
        thread = std::make_unique<TThread_NFContigencia>();
        thread->Recursos_Criar();
    }
    void TearDown() override
    {
        thread.reset();
        Reenvio::TearDown();
    }
    std::unique_ptr<TThread_NFContigencia> thread;
};

TEST_F(ReenvioNaThreadDoTeste, PendentesDaLojaDaEstacaoEmOrdemEmDuasPassagens)
{
    const TDateTime hoje = Date();
    Linha("0000000301", "000100", "65", hoje - 60, "01", "2");
    Linha("0000000302", "000099", "65", hoje, "01", "2");                  // number 99 before 100
    Linha("0000000303", "000099", "55", hoje, "01", "7", "09:00:00");      // an NF-e of any cash desk, earlier hour
    Linha("0000000304", "000101", "65", hoje, "01", "7");                  // another cash desk's NFC-e
    Linha("0000000305", "000102", "65", hoje - 61);                        // out of the window
    Linha("0000000306", "000103", "65", hoje, "02", "2");                  // another store
    Linha("0000000307", "000104", "59", hoje, "01", "2");                  // not an NF-e model
    mestre->Escrever("update NOTA01 set XMLDEST = '<nfeProc/>' where PEDIDO = '0000000301'");
    Linha("0000000308", "000105", "65", hoje - 60, "01", "2");
    portao = [](const std::string&) { return false; };
    thread->Ciclo();
    // Two passes while something is pending; the gate refused every document, so nothing went out.
    const std::vector<std::string> ordem{"0000000303", "0000000302", "0000000308"};
    std::vector<std::string> esperado = ordem;
    esperado.insert(esperado.end(), ordem.begin(), ordem.end());
    EXPECT_EQ(Perguntados(), esperado);
    EXPECT_TRUE(autoridade.Pedidos().empty());
    EXPECT_EQ(thread->Thread_NFContigencia_Form->vNF_ContigenciaQtNFCe, 2);
    EXPECT_EQ(thread->Thread_NFContigencia_Form->vNF_ContigenciaQtNFe, 1);
}

TEST_F(ReenvioNaThreadDoTeste, ReenviadaReassinadaEAutorizadaNumaPassagem)
{
    Pendente();
    const std::string antes = Ler("select XML from NOTA01");
    autoridade.ResponderConsulta(217);
    autoridade.ResponderAutorizacao(100);
    // Ten minutes after its emission: re-dated to the resend.
    relogio.Avancar(EncodeDate(2026, 12, 17) + EncodeTime(10, 11, 2, 0) - relogio.Agora());
    thread->Ciclo();
    // Asked twice (the resolve and the consultation), sent once; the second pass found nothing left.
    EXPECT_EQ(Caminhos(), (std::vector<std::string>{AutoridadeFiscalFalsa::cConsulta, AutoridadeFiscalFalsa::cConsulta,
                                                     AutoridadeFiscalFalsa::cAutorizacao}));
    EXPECT_EQ(Perguntados(), std::vector<std::string>{"0000000123"});
    const std::string xml = Ler("select XML from NOTA01");
    EXPECT_TRUE(xml != antes);
    EXPECT_NE(xml.find("<dhEmi>2026-12-17T10:11"), std::string::npos);
    std::string motivo;
    EXPECT_TRUE(dfe::Assinatura_Verificar(xml, motivo)) << motivo;
    const std::string dest = Ler("select XMLDEST from NOTA01");
    EXPECT_NE(dest.find("<cStat>100</cStat>"), std::string::npos);
    EXPECT_NE(dest.find(xml), std::string::npos);
    // The date and time the resend started (40 s waited for a lone document, 10 s before the count).
    const TDateTime inicio = thread->vData + thread->vHora;
    EXPECT_EQ(Ler("select count(*) from NOTA01 where DATA = '" + core::Sql_DataHoraTexto(inicio).substr(0, 10) +
                  "' and HORA = '" + core::Data_TextoComHora(inicio).substr(11, 8) +
                  "' and XMLSTATUS = '100 - Autorizado o uso da NF-e'"),
              "1");
    EXPECT_EQ(thread->Thread_NFContigencia_Form->vNF_ContigenciaQtNFCe, 0);
    EXPECT_NEAR(ProximaExecucao_Limite(), relogio.Agora() + EncodeTime(0, 20, 0, 0), 1e-9);
}

TEST_F(ReenvioNaThreadDoTeste, JaAutorizadaNaoVaiMasFicaGuardada)
{
    Pendente();
    autoridade.ResponderConsulta(100);
    autoridade.ResponderAutorizacao(100);
    thread->Contingencia_Reenviar();
    EXPECT_EQ(Caminhos(), std::vector<std::string>{AutoridadeFiscalFalsa::cConsulta});
    EXPECT_EQ(Ler("select XMLSTATUS, iif(XMLDEST is null, 0, 1) from NOTA01"), "100 - Autorizado o uso da NF-e|1");
    EXPECT_EQ(thread->Thread_NFContigencia_Form->vNF_ContigenciaQtNFCe, 0);
}

// A send that raises and a refusal: the document stays pending, the first with status -1 in its history; the second
// pass of the cycle leaves it to the gate.
TEST_F(ReenvioNaThreadDoTeste, EnvioQueFalhaOuRecusadoFicaPendente)
{
    const struct { bool derrubar; std::string status; } casos[] = {{true, "-1"}, {false, "539"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.status);
        mestre->Escrever("delete from NOTA01_STATUS");
        mestre->Escrever("delete from NOTA01");
        mestre->Escrever("delete from PEDI01");
        {
            std::lock_guard<std::mutex> l(trava);
            perguntados.clear();
        }
        Pendente();
        autoridade.ResponderConsulta(217);
        if (c.derrubar)
            autoridade.Derrubar(AutoridadeFiscalFalsa::cAutorizacao);
        else
            autoridade.ResponderAutorizacao(539);
        // The back-off lets the first send of a cycle through, not the second.
        std::set<std::string> enviados;
        portao = [&](const std::string& p) { return enviados.insert(p).second; };
        const size_t antes = autoridade.Pedidos().size();
        thread->Ciclo();
        EXPECT_EQ(Perguntados(), (std::vector<std::string>{"0000000123", "0000000123"}));
        size_t envios = 0;
        const auto pedidos = autoridade.Pedidos();
        for (size_t i = antes; i < pedidos.size(); ++i)
            envios += pedidos[i].caminho == AutoridadeFiscalFalsa::cAutorizacao;
        EXPECT_GE(envios, 1u);
        EXPECT_EQ(Ler("select count(*) from NOTA01_STATUS where IDSTATUS = " + c.status), "1");
        EXPECT_EQ(Ler("select iif(XMLDEST is null, 0, 1), iif(XML is null, 0, 1) from NOTA01"), "0|1");
        EXPECT_EQ(thread->Thread_NFContigencia_Form->vNF_ContigenciaQtNFCe, 1);
    }
}

// The main data module's gate: a document the authority keeps refusing goes once per cycle at most, and again only
// when its wait is over (30 minutes after the first send of the day, then an hour).
TEST_F(ReenvioNaThreadDoTeste, RecusadaSoVoltaDepoisDaEspera)
{
    TDmMaster dm(nullptr);
    Programa([&](TNFContigenciaPrograma& p) {
        p.EnvNotaEnvia = [&dm](const std::string& pedido) { return dm.EnvNotaEnvia(pedido); };
    });
    Pendente();
    autoridade.ResponderConsulta(217);
    autoridade.ResponderAutorizacao(539);
    auto envios = [&] {
        size_t n = 0;
        for (const auto& p : autoridade.Pedidos())
            n += p.caminho == AutoridadeFiscalFalsa::cAutorizacao;
        return n;
    };
    const struct { TDateTime depois; size_t envios; } ciclos[] = {
        {EncodeTime(0, 0, 0, 0), 1},   // the first cycle sends it; its second pass does not
        {EncodeTime(0, 27, 0, 0), 1},  // under 30 minutes after that send (each cycle waits 90 s too)
        {EncodeTime(0, 2, 0, 0), 2},
        {EncodeTime(0, 50, 0, 0), 2},  // the second wait is an hour
        {EncodeTime(0, 12, 0, 0), 3},
    };
    for (const auto& c : ciclos) {
        SCOPED_TRACE(core::Data_TextoComHora(relogio.Agora() + c.depois));
        relogio.Avancar(c.depois);
        thread->Ciclo();
        EXPECT_EQ(envios(), c.envios);
    }
    EXPECT_EQ(Ler("select iif(XMLDEST is null, 0, 1) from NOTA01"), "0");
}

TEST_F(ReenvioNaThreadDoTeste, CertificadoVencidoPausaSemEnviar)
{
    Pendente();
    thread->Thread_NFContigencia_Form->vCertVencido = true;
    thread->Ciclo();
    EXPECT_EQ(thread->Estado(), tPause);
    EXPECT_TRUE(autoridade.Pedidos().empty());
    EXPECT_TRUE(Perguntados().empty());
}

TEST(ProximaExecucao_Calcular, PorHoraDoDia)
{
    const TDateTime dia = EncodeDate(2026, 12, 30);
    const struct { TDateTime agora, proxima, limite; } casos[] = {
        {dia + EncodeTime(10, 0, 0, 0), EncodeTime(10, 20, 0, 0), dia + EncodeTime(10, 20, 0, 0)},
        {dia + EncodeTime(23, 30, 0, 0), EncodeTime(23, 50, 0, 0), dia + EncodeTime(23, 50, 0, 0)},
        {dia + EncodeTime(23, 40, 0, 0), EncodeTime(23, 45, 0, 0), dia + EncodeTime(23, 45, 0, 0)},
        // Past 24:00: the bound ends the wait at 00:01 of the next day.
        {dia + EncodeTime(23, 56, 0, 0), 1 + EncodeTime(0, 1, 0, 0), dia + 1 + EncodeTime(0, 1, 0, 0)},
        {dia + EncodeTime(23, 59, 0, 0), 0, dia + 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(core::Data_TextoComHora(c.agora));
        ProximaExecucao_Calcular(c.agora);
        EXPECT_NEAR(ProximaExecucao(), c.proxima, 1e-9);
        EXPECT_NEAR(ProximaExecucao_Limite(), c.limite, 1e-9);
    }
}

// ---------------------------------------------------------------- the real thread

// A clock for two threads: it moves as they sleep, up to a ceiling the test sets; a sleep at the ceiling waits a
// real millisecond without moving it, so the thread keeps checking for its end.
class RelogioComTeto : public Relogio {
public:
    explicit RelogioComTeto(TDateTime inicio) : m_agora(inicio), m_teto(inicio) {}
    TDateTime Agora() override
    {
        std::lock_guard<std::mutex> l(m_trava);
        return m_agora;
    }
    void Dormir(int ms) override
    {
        {
            std::lock_guard<std::mutex> l(m_trava);
            const TDateTime depois = m_agora + ms / 86400000.0;
            if (depois <= m_teto) {
                m_agora = depois;
                return;
            }
        }
        ++NoTeto;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::atomic<int> NoTeto{0};
    void Teto(TDateTime t)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_teto = t;
    }

private:
    std::mutex m_trava;
    TDateTime m_agora, m_teto;
};

class ReenvioComThread : public Reenvio {
protected:
    void SetUp() override
    {
        Reenvio::SetUp();
        relogioThread = std::make_unique<RelogioComTeto>(relogio.Agora());
        Relogio::Definir(relogioThread.get());
        // The office connection is of the second stack, as the program's office data module holds it.
        shell::DmMasterFireDAC->ConexaoPrincipal.Connect();
        Programa([this](TNFContigenciaPrograma& p) {
            p.Conexao = &shell::DmMasterFireDAC->ConexaoPrincipal;
            p.NFeDistribuicaoDFe_Checar = [this] { ++checagens; };
            p.AddLog = [this](const std::string& texto, bool) { log.push_back(texto); };
        });
    }
    void TearDown() override
    {
        NFContigencia_Finalizar(nullptr);
        Relogio::Definir(&relogio);
        Reenvio::TearDown();
    }
    // Serves the queued calls until the condition holds; false when it did not within a long while (a hang).
    bool Aguardar(const std::function<bool()>& condicao, bool servir = true)
    {
        for (int i = 0; i < 20000; ++i) {
            if (condicao())
                return true;
            if (servir)
                QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condicao();
    }
    TDateTime Agora() { return relogioThread->Agora(); }

    std::unique_ptr<RelogioComTeto> relogioThread;
    std::atomic<int> checagens{0};
    std::vector<std::string> log;
};

TEST_F(ReenvioComThread, SoComNFCeOuNFeDaLoja)
{
    shell::vCfg_NFCe = false;
    shell::vLojaMod_UtilizarNFe_Acbr = false;
    NFContigencia_Iniciar(nullptr);
    EXPECT_EQ(vThread_NFContigencia, nullptr);
    shell::vLojaMod_UtilizarNFe_Acbr = true;
    NFContigencia_Iniciar(nullptr);
    ASSERT_NE(vThread_NFContigencia, nullptr);
    EXPECT_TRUE(host->vThread_NF_Processando);
    NFContigencia_Parar(nullptr);
    EXPECT_EQ(vThread_NFContigencia, nullptr);
    EXPECT_FALSE(host->vThread_NF_Processando);
    shell::vLojaMod_UtilizarNFe_Acbr = false;
}

// Stopped and restarted within the 20 minutes of the next start, the thread waits for it; then it cycles, finds
// nothing pending, moves the next start on and ends from its 600-second pause.
TEST_F(ReenvioComThread, ReinicioEsperaAProximaExecucao)
{
    const TDateTime inicio = Agora();
    ProximaExecucao_Calcular(inicio);
    relogioThread->Teto(inicio + EncodeTime(0, 10, 0, 0));
    NFContigencia_Iniciar(nullptr);
    ASSERT_NE(vThread_NFContigencia, nullptr);
    ASSERT_TRUE(Aguardar([&] { return Agora() >= inicio + EncodeTime(0, 9, 59, 0); }));
    EXPECT_EQ(checagens, 0);
    NFContigencia_Parar(nullptr);
    EXPECT_EQ(vThread_NFContigencia, nullptr);
    ASSERT_FALSE(nfe::vCertNumSerie.empty());  // the thread read the store's certificate

    NFContigencia_Reiniciar(nullptr);
    ASSERT_NE(vThread_NFContigencia, nullptr);
    const TDateTime primeiro = inicio + EncodeTime(0, 20, 0, 0);
    // Room for the first cycle, not for a second: the 600-second pause ends at the ceiling.
    relogioThread->Teto(primeiro + EncodeTime(0, 10, 0, 0));
    ASSERT_TRUE(Aguardar([&] { return ProximaExecucao_Limite() > primeiro + EncodeTime(0, 20, 0, 0); }));
    EXPECT_EQ(checagens, 1);
    EXPECT_GE(ProximaExecucao_Limite(), primeiro + EncodeTime(0, 20, 10, 0) - 1e-9);
    EXPECT_NEAR(ProximaExecucao(), core::Data_SoHora(ProximaExecucao_Limite()), 1e-9);
    // At work: a restart leaves it alone.
    TThread_NFContigencia* atual = vThread_NFContigencia;
    NFContigencia_Reiniciar(nullptr);
    EXPECT_EQ(vThread_NFContigencia, atual);
    NFContigencia_Parar(nullptr);
    EXPECT_EQ(vThread_NFContigencia, nullptr);
    EXPECT_TRUE(autoridade.Pedidos().empty());
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(ReenvioComThread, ReinicioComCertificadoVencidoNaoComeca)
{
    host->vCertVencido = true;
    NFContigencia_Reiniciar(nullptr);
    EXPECT_EQ(vThread_NFContigencia, nullptr);
}

// A next start from before midnight is not waited for after it, nor one computed after 23:58; one later today is.
TEST_F(ReenvioComThread, ComecoPelaHoraDoDia)
{
    const TDateTime dia = EncodeDate(2026, 12, 30);
    const struct { const char* caso; TDateTime inicio, calculada; bool calcular, logo; } casos[] = {
        {"0:30 com 23:45", dia + EncodeTime(0, 30, 0, 0), dia - 1 + EncodeTime(23, 45, 0, 0), false, true},
        {"calculada depois das 23:58", dia + EncodeTime(23, 59, 30, 0), dia + EncodeTime(23, 59, 0, 0), true, true},
        {"22:00 com 23:45", dia + EncodeTime(22, 0, 0, 0), dia + EncodeTime(23, 45, 0, 0), false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        checagens = 0;
        RelogioComTeto r(c.inicio);
        Relogio::Definir(&r);
        if (c.calcular)
            ProximaExecucao_Calcular(c.calculada);
        else
            ProximaExecucao_Definir(c.calculada);
        r.Teto(c.inicio + EncodeTime(0, 0, 1, 0));
        NFContigencia_Iniciar(nullptr);
        if (c.logo)
            EXPECT_TRUE(Aguardar([&] { return checagens == 1; }));
        else {
            EXPECT_TRUE(Aguardar([&] { return r.NoTeto > 50; }));
            EXPECT_EQ(checagens, 0);
        }
        NFContigencia_Finalizar(nullptr);
        Relogio::Definir(relogioThread.get());
    }
}

// On its own thread and clone: the pending NFC-e resent and authorised, its progress shown on this thread in order.
TEST_F(ReenvioComThread, ReenviaNaSuaThreadEMostraOProgressoNaTela)
{
    Pendente();
    autoridade.ResponderConsulta(217);
    autoridade.ResponderAutorizacao(100);
    std::vector<std::string> progresso;
    const std::thread::id tela = std::this_thread::get_id();
    Programa([&](TNFContigenciaPrograma& programa) {
        programa.InicializarBarrasdePrograsso = [&](bool h, const std::string& t, int p, int m) {
            progresso.push_back((std::this_thread::get_id() == tela ? "" : "fora da tela: ") + std::to_string(h) +
                                " " + t + " " + std::to_string(p) + "/" + std::to_string(m));
        };
    });
    relogioThread->Teto(Agora() + EncodeTime(1, 0, 0, 0));
    NFContigencia_Iniciar(nullptr);
    ASSERT_TRUE(Aguardar([&] { return progresso.size() >= 2; }));
    NFContigencia_Finalizar(nullptr);
    EXPECT_EQ(Ler("select XMLSTATUS, iif(XMLDEST is null, 0, 1) from NOTA01"), "100 - Autorizado o uso da NF-e|1");
    ASSERT_GE(progresso.size(), 2u);
    EXPECT_EQ(progresso[0], "1 NFe/NFCe contingência 1/1");
    EXPECT_EQ(progresso[1], "0 NFe/NFCe contingência 100/100");
    EXPECT_EQ(checagens, 1);
}

// A database out of reach: the clone's failure goes to the log, the thread keeps cycling and ends when asked.
TEST_F(ReenvioComThread, SemBancoRegistraEContinua)
{
    TIBCConnection fora;
    fora.Database(Temporaria() + "/nao-existe/MERVAN.GDB");
    fora.Username("SYSDBA");
    Programa([&](TNFContigenciaPrograma& p) { p.Conexao = &fora; });
    relogioThread->Teto(Agora() + EncodeTime(0, 1, 0, 0));
    NFContigencia_Iniciar(nullptr);
    ASSERT_TRUE(Aguardar([&] { return !log.empty() && checagens == 1; }));
    EXPECT_EQ(log[0].rfind("NFe/NFCe contingência: ", 0), 0u) << log[0];
    NFContigencia_Parar(nullptr);
    EXPECT_EQ(vThread_NFContigencia, nullptr);
    EXPECT_TRUE(autoridade.Pedidos().empty());
}

// The thread waits for the download gate it queued; the stop serves it and the thread ends.
TEST_F(ReenvioComThread, FinalizarAtendeAChamadaQueAThreadEspera)
{
    relogioThread->Teto(Agora());  // the clock stands still: the thread waits on the gate
    NFContigencia_Iniciar(nullptr);
    ASSERT_NE(vThread_NFContigencia, nullptr);
    // Its sleeps at the ceiling: it is past its start and loops on the gate.
    ASSERT_TRUE(Aguardar([&] { return relogioThread->NoTeto > 50; }, false));
    EXPECT_EQ(checagens, 0);
    NFContigencia_Finalizar(nullptr);
    EXPECT_EQ(vThread_NFContigencia, nullptr);
    EXPECT_EQ(checagens, 1);
}

} // namespace uThread_NFContigencia_teste
