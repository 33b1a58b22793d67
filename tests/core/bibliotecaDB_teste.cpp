/*
 * Checks how SQL statements run and fail: what the caller gets back, what the user sees, what goes
 * to the log, when a statement is tried again and when the program is told to end. The first tests
 * call the routines of one stack directly. The later ones drive both stacks through Estacao, a
 * common face over their components, and expect the same rule from each row of kPilhas. Much of
 * the state is global (options, last error, clock, working date), so the fixtures reset it around
 * each test and DoZero does so again between stacks. A last group runs against a real server,
 * which it stops, starts and cuts off.
 */
#include "apoio/ProxyDeTeste.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/LogsSqlDeTeste.h"
#include "core/bibliotecaTransacao.h"
#include "apoio/PrincipalDeTeste.h"
#include "apoio/ServidorDeTeste.h"
#include "core/ConexoesDeTeste.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBFireDAC.h"
#include "estado/Sessao.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include <QUuid>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

using namespace core;
namespace fs = std::filesystem;

namespace {


// One database serves the whole suite, created once because that is slow compared with emptying a
// table. Every test starts with the single row 1, 'Ana', so counts in the tests include it.
class SqlBanco : public AmbienteWindows {
protected:
    static void SetUpTestSuite()
    {
        banco = BancoDeTeste::Novo();
        banco->Conexao().ExecSQL(
            "create table T_SQL (ID integer not null primary key, NOME varchar(40), SENHA varchar(32))");
    }
    static void TearDownTestSuite() { banco.reset(); }

    void SetUp() override
    {
        // The routines read the time and wait through this clock, so the pauses between attempts
        // take no real time and log names can be predicted.
        Relogio::Definir(&relogio);
        Sql_ErroModoPadrao(true);
        Sql_ChaveDuplicada = false;
        // The working date decides the folder and the date in the name of a log; here it equals
        // the date of the test clock.
        estado::sessao.vDataHoje = EncodeDate(2026, 3, 14);
        banco->Conexao().ExecSQL("delete from T_SQL");
        banco->Conexao().ExecSQL("insert into T_SQL (ID, NOME, SENHA) values (1, 'Ana', 'x1')");
    }
    void TearDown() override
    {
        // The global clock must stop pointing at relogio before the fixture, which owns it, is
        // destroyed.
        Relogio::Definir(nullptr);
        Sql_ErroModoPadrao(true);
        estado::sessao.vDataHoje = 0;
        // Clears the request to end that a failed execution may have left, which would otherwise
        // reach the next test.
        Application->Reiniciar();
    }

    // A connection of its own to the suite's database.
    static std::unique_ptr<TIBCConnection> Conexao()
    {
        auto c = std::make_unique<TIBCConnection>();
        Apontar(*c, banco->Conexao());
        return c;
    }

    // Asks through the suite's own connection, so rows another connection has not committed yet
    // are not counted.
    static int Contar() { return Consultar(*banco, "select count(*) from T_SQL"); }

    // Static, so that the suite's set-up, which runs before any fixture object exists, can fill
    // it. Derived fixtures use this same member, one suite after the other.
    static inline std::unique_ptr<BancoDeTeste> banco;
    // This instant gives the "2026-03-14_090507" seen in the log names below.
    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7)};
    GravadorMensagens gravador;
    PrincipalDoPrograma principal;
};

} // namespace

TEST_F(SqlBanco, AbrirComESemLinhasEValoresLigados)
{
    auto c = Conexao();
    TIBCQuery q(*c);
    EXPECT_TRUE(Sql_Abrir(q, "select NOME from T_SQL where ID = :ID", {{"ID", 1}}));
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Ana");
    // A text with a quote goes as a value, never into the statement.
    EXPECT_TRUE(Sql_Abrir(q, "select NOME from T_SQL where NOME = :N", {{"N", "O'Brien"}}, true));
    EXPECT_TRUE(q.Eof());  // no rows is still an opened query
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_TRUE(Sql_UltimoErro.empty());
    // The cursor is back to normal after the openings, with rows or without.
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

// A worker thread with its own connection (an import's) saves through the same routines; its failure is logged
// and raised to the worker, and nothing of the screen is touched from there.
TEST_F(SqlBanco, ForaDaLinhaDaTelaAFalhaVaiAoChamadorSemCaixa)
{
    bool gravou = false, falhou = false;
    std::string texto;
    std::thread fio([&] {
        // The connection is created, used and closed inside the thread, and shares nothing with
        // the one of the suite.
        auto c = Conexao();
        c->Connect();
        {
            TTransacaoEscopo t(*c);
            t.Query().SQL("insert into T_SQL (ID, NOME) values (2, 'Bia')");
            t.Query().ExecSQL();
            // The commit must happen inside this block: t goes out of scope at its end, before the
            // failing read starts on the same connection.
            gravou = t.Confirmar();
        }
        TIBCQuery q(*c);
        try {
            // On the screen's thread this same failure would give false and a message. Here it
            // raises, because a worker has nobody to show a box to.
            Sql_Abrir(q, "select NADA from T_SQL");
        } catch (const EDatabaseError& e) {
            falhou = true;
            texto = e.Message();
        }
        c->Disconnect();
    });
    // The results are read after the join, so the test thread and the worker never touch these
    // variables at the same time.
    fio.join();
    EXPECT_TRUE(gravou);
    EXPECT_EQ(Contar(), 2);
    EXPECT_TRUE(falhou);
    EXPECT_NE(texto.find("NADA"), std::string::npos);
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(LogsSql().size(), 1u);
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(SqlBanco, DuasFalhasNoMesmoSegundoDoisArquivos)
{
    auto c = Conexao();
    TIBCQuery q(*c);
    EXPECT_FALSE(Sql_Abrir(q, "select UM from T_SQL"));
    EXPECT_FALSE(Sql_Abrir(q, "select DOIS from T_SQL"));
    const auto logs = LogsSql();
    ASSERT_EQ(logs.size(), 2u);
    // The second failure finds the name for 09:05:07 taken and gets "_2". Its file comes first in
    // the list because '2' sorts before 'S', so logs[0] holds DOIS and logs[1] holds UM.
    EXPECT_EQ(logs[0].filename(), "2026-03-14_090507_2_SQL.LOG");
    EXPECT_EQ(logs[1].filename(), "2026-03-14_090507_SQL.LOG");
    EXPECT_NE(LerArquivoDeTeste(logs[0]).find("DOIS"), std::string::npos);
    EXPECT_NE(LerArquivoDeTeste(logs[1]).find("UM"), std::string::npos);
}

TEST_F(SqlBanco, LogDoDiaDeTrabalhoOuDeHojeAntesDoLogin)
{
    // The date comes from the working day and the time from the clock: with 27 February as the
    // working day, the log goes to the February folder although the clock stands in March.
    const struct {
        TDateTime diaDeTrabalho;
        const char* arquivo;
    } casos[] = {
        {EncodeDate(2026, 2, 27), "C:\\Mervan\\Log\\2026-02\\2026-02-27_090507_SQL.LOG"},
        {0, "C:\\Mervan\\Log\\2026-03\\2026-03-14_090507_SQL.LOG"},  // before login: today
    };
    for (const auto& caso : casos) {
        estado::sessao.vDataHoje = caso.diaDeTrabalho;
        std::string arquivo;
        Sql_LogErro("falhou", "", arquivo);
        EXPECT_EQ(arquivo, caso.arquivo);
        // With an empty statement the log ends after the error and has no SQL section. The path
        // reported is a Windows one, so CaminhoReal turns it into the place where the file can be
        // read.
        EXPECT_EQ(LerArquivoDeTeste(CaminhoReal(arquivo)), "IbDac\r\nErro: falhou\r\n\r\n");
    }
}

TEST_F(SqlBanco, ConexaoPerdidaNoModoSilenciosoNaoRepete)
{
    TIBCConnection c;
    SemServidor(c);
    TIBCQuery q(c);
    // The silent mode also takes away the retries: no pause, and a counter of attempts at 0. The
    // statement runs twice to show that the mode lasts beyond the first failure.
    Sql_ErroModoSilencioso();
    EXPECT_FALSE(Sql_Abrir(q, "select 1 from RDB$DATABASE"));
    EXPECT_FALSE(Sql_Abrir(q, "select 1 from RDB$DATABASE"));
    EXPECT_EQ(relogio.Pausas(), 0);
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(LogsSql().size(), 2u);
    EXPECT_EQ(Sql_ErroTentativas, 0);
}

TEST_F(SqlBanco, ComponenteQueNaoExecutaSQL)
{
    TVirtualTable t;
    t.Name("vtItens");
    // A component of the wrong kind is answered with a message naming it and with false, without
    // ending the program.
    EXPECT_FALSE(Sql_ExecutarComponente(t, false, true));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().tipo, cmtInformation);
    EXPECT_EQ(gravador.Ultima().texto, "Não foi possível executar o SQL no componente 'vtItens'!");
    EXPECT_EQ(gravador.Ultima().altura, 220);
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(SqlBanco, CriacaoNaTransacaoDoChamadorOuComAutoCommit)
{
    auto c = Conexao();
    std::unique_ptr<TIBCTransaction> t;
    ASSERT_TRUE(Sql_TransacaoCriar(*c, t));
    EXPECT_EQ(t->DefaultCloseAction(), taRollbackRetaining);
    std::unique_ptr<TIBCQuery> naTransacao, sozinha;
    // Passing a transaction makes the query wait for it, with AutoCommit off. Without one, the
    // query commits each statement by itself.
    ASSERT_TRUE(Sql_QueryCriar(*c, naTransacao, t.get()));
    ASSERT_TRUE(Sql_QueryCriar(*c, sozinha));
    EXPECT_FALSE(naTransacao->AutoCommit());
    EXPECT_TRUE(sozinha->AutoCommit());

    ASSERT_TRUE(Sql_TransacaoIniciar(*t));
    EXPECT_TRUE(Sql_Executar(*naTransacao, "insert into T_SQL (ID) values (:ID)", {{"ID", 7}}, false, true));
    std::unique_ptr<TIBCSQL> s;
    ASSERT_TRUE(Sql_IbcSqlCriar(*c, s));
    EXPECT_TRUE(Sql_ExecutarIbcSql(*s, "insert into T_SQL (ID) values (:ID)", {{"ID", 8}}, false, true));
    EXPECT_EQ(Contar(), 2);  // 8 committed alone, 7 waits for its transaction
    t->Rollback();
    // The rollback discards row 7, which was never in the count, so the total stays at row 1 plus
    // row 8.
    EXPECT_EQ(Contar(), 2);

    std::unique_ptr<TIBCConnection> clone;
    // The clone comes back already connected to the same database, and closing it is up to the
    // caller.
    ASSERT_TRUE(Sql_ConexaoClonar(*c, clone));
    EXPECT_TRUE(clone->Connected());
    EXPECT_EQ(clone->Database(), c->Database());
    EXPECT_TRUE(Sql_ConexaoFechar(*clone));
    EXPECT_FALSE(clone->Connected());
}

TEST_F(SqlBanco, TransacaoIniciarReconectaAConexao)
{
    auto c = Conexao();
    TIBCTransaction t(*c);
    // Creating the connection and the transaction does not connect; the start below has to do it.
    EXPECT_FALSE(c->Connected());
    EXPECT_TRUE(Sql_TransacaoIniciar(t));
    EXPECT_TRUE(c->Connected());
    EXPECT_TRUE(t.Active());
    EXPECT_TRUE(Sql_TransacaoIniciar(t));  // already active: stays so
    t.Rollback();
}

TEST_F(SqlBanco, ConexaoAbrirMostraSoQuandoPedido)
{
    for (bool mostrar : {false, true}) {
        // The recorder keeps messages from the earlier pass, so it is emptied for the count to
        // belong to this one.
        gravador.Esquecer();
        TIBCConnection c;
        SemServidor(c);
        EXPECT_FALSE(Sql_ConexaoAbrir(c, mostrar));
        EXPECT_EQ(gravador.Caixas().size(), mostrar ? 1u : 0u);
        EXPECT_EQ(relogio.Pausas(), 0);  // no retry
    }
    // A failed opening of a connection leaves no log, unlike a failed statement.
    EXPECT_TRUE(LogsSql().empty());
    auto c = Conexao();
    EXPECT_TRUE(Sql_ConexaoAbrir(*c, true));
}

// ---------------------------------------------------------------- the failure rule, on both stacks

namespace {

// A station of one stack as the rule's tests drive it: a connection of its own and a statement on it.
class Estacao {
public:
    virtual ~Estacao() = default;
    // Aims the station at the database of modelo. It may be called again later, which is how a
    // test brings a lost server back between two attempts.
    virtual void Apontar(const TIBCConnection& modelo) = 0;
    // A port where nothing listens, with a password that no log may hold.
    virtual void SemServidor() = 0;
    // Through a relay in front of the database's server (arquivo: the file there), with a handler that
    // asks for the lost statement to be run again.
    virtual void Rele(const std::string& servidor, const std::string& arquivo) = 0;
    // Changes the password without opening anything, so that a test can look for it in the logs.
    virtual void Senha(const std::string& senha) = 0;
    virtual bool Abrir(const std::string& sql, const TSqlParametros& parametros = {}) = 0;
    // Reads a field of the current record, so it needs a successful Abrir before it.
    virtual std::string Texto(const char* campo) = 0;
    // With fecharNoErro, an ordinary failure tells the program to end and raises EAbort; without
    // it, the result is just false. Duplicate keys and lost connections follow rules of their own.
    virtual bool Executar(const std::string& sql, const TSqlParametros& parametros, bool fecharNoErro) = 0;
    // The start of a transaction under the rule, where the stack has one.
    virtual std::function<bool()> IniciarTransacao() { return {}; }
    // From now on its statements run in a transaction of its own, started here as the stack starts one.
    virtual bool EmTransacao() = 0;

protected:
    // Asks for the most the engine can be asked: to reconnect and run the statement again. Where
    // repeating would be wrong, the rule has to hold even against this answer.
    static void ReconectarEExecutar(MotorConexao&, TConnLostCause, TRetryMode& modo) { modo = rmReconnectExecute; }
};

// Covers two components with one class: the flag picks TIBCSQL or TIBCQuery for executions, while
// reads go through the query in both cases.
class EstacaoIbDac : public Estacao {
public:
    explicit EstacaoIbDac(bool ibcSql) : m_ibcSql(ibcSql) {}
    // The :: is needed because the member of the same name hides the free function.
    void Apontar(const TIBCConnection& m) override { ::Apontar(m_c, m); }
    void SemServidor() override { ::SemServidor(m_c); }
    void Rele(const std::string& servidor, const std::string& arquivo) override
    {
        m_c.Server(servidor);
        m_c.Database(arquivo);
        m_c.OnConnectionLost = ReconectarEExecutar;
    }
    void Senha(const std::string& senha) override { m_c.Password(senha); }
    bool Abrir(const std::string& sql, const TSqlParametros& p) override { return Sql_Abrir(m_q, sql, p); }
    std::string Texto(const char* campo) override { return m_q.FieldByName(campo).AsString(); }
    bool Executar(const std::string& sql, const TSqlParametros& p, bool fecharNoErro) override
    {
        return m_ibcSql ? Sql_ExecutarIbcSql(m_s, sql, p, false, fecharNoErro)
                        : Sql_Executar(m_q, sql, p, false, fecharNoErro);
    }
    std::function<bool()> IniciarTransacao() override
    {
        // The function returned holds this station, so it must not be called after the station is
        // gone.
        return [this] { return Sql_TransacaoIniciar(m_t); };
    }
    bool EmTransacao() override
    {
        // Both components join the transaction and stop committing by themselves. If one kept
        // AutoCommit, its row could be saved even when the transaction is lost.
        m_q.Transaction(&m_t);
        m_q.AutoCommit(false);
        m_s.Transaction(&m_t);
        m_s.AutoCommit(false);
        return Sql_TransacaoIniciar(m_t);
    }

private:
    bool m_ibcSql;
    // Declared before the transaction and the statements because they are built on it, and members
    // are destroyed in reverse order, so the connection goes last.
    TIBCConnection m_c;
    TIBCTransaction m_t{m_c};
    TIBCQuery m_q{m_c};
    TIBCSQL m_s{m_c};
};

// Does not override IniciarTransacao, so callers get the empty function of the base and must test
// it before calling.
class EstacaoFD : public Estacao {
public:
    void Apontar(const TIBCConnection& m) override { ::Apontar(m_c, m); }
    void SemServidor() override { ::SemServidor(m_c); }
    void Rele(const std::string& servidor, const std::string& arquivo) override
    {
        m_c.Params().Values("Server", servidor);
        m_c.Params().Database(arquivo);
        m_c.OnConnectionLost = ReconectarEExecutar;
    }
    void Senha(const std::string& senha) override { m_c.Params().Password(senha); }
    bool Abrir(const std::string& sql, const TSqlParametros& p) override { return SqlFD_Abrir(m_q, sql, p); }
    std::string Texto(const char* campo) override { return m_q.FieldByName(campo).AsString(); }
    bool Executar(const std::string& sql, const TSqlParametros& p, bool fecharNoErro) override
    {
        // The two settings take different routes: the short call is the one that ends the program
        // on failure, while the other needs the text and the values set on the query first.
        if (fecharNoErro)
            return SqlFD_Executar(m_q, sql, p);
        m_q.SQL(sql);
        for (const auto& [nome, valor] : p)
            m_q.ParamByName(nome).Value(valor);
        return SqlFD_ExecutarAtual(m_q, false, false);
    }
    bool EmTransacao() override
    {
        // Attaching the query before the start puts its later statements in this transaction.
        m_q.Transaction(&m_t);
        return SqlFD_TransacaoIniciar(m_t);
    }

private:
    TFDConnection m_c;
    TFDTransaction m_t{m_c};
    TFDQuery m_q{m_c};  // made directly: creating it through the unit would connect (and raise without a server)
};

struct Pilha {
    const char* nome;
    // A reference to the live state of the stack, so a test reads the last error or the attempts
    // left after a failure, not values from when the table was built.
    const TSqlPilha& regra;
    std::function<void()> silenciar;  // what a caller that must stay silent does
    // Makes a new station each time, so no connection or transaction passes from one test case to
    // another.
    std::function<std::unique_ptr<Estacao>()> estacao;
};

// Three rows but two rules: both IbDac rows refer to the same Sql_Pilha, so their options and last
// error are shared.
const Pilha kPilhas[] = {
    {"IbDac", Sql_Pilha(), [] { Sql_ErroModoSilencioso(); }, [] { return std::make_unique<EstacaoIbDac>(false); }},
    {"IbDac (TIBCSQL)", Sql_Pilha(), [] { Sql_ErroModoSilencioso(); },
     [] { return std::make_unique<EstacaoIbDac>(true); }},
    {"FireDAC", SqlFD_Pilha(),
     [] {
         // Both flags are needed for silence here: one governs the automatic return to the default
         // options and the other the messages.
         SqlFD_ErroAutoRestaurar = false;
         SqlFD_ErroMensagens = false;
     },
     [] { return std::make_unique<EstacaoFD>(); }},
};

// Runs one test body over all the rows of kPilhas, so a rule is written once and a difference
// between stacks shows up as a failure with the name of the stack.
class RegraDasPilhas : public SqlBanco {
protected:
    void SetUp() override
    {
        // The base resets the clock, the IbDac options and the table; FireDAC has options of its
        // own, put back next.
        SqlBanco::SetUp();
        SqlFD_ErroModoPadrao(true);
    }
    void TearDown() override
    {
        SqlFD_ErroModoPadrao(true);
        SqlBanco::TearDown();
    }
    // Each stack from the default state, with its own station on the suite's database.
    template <class Caso>
    void EmCadaPilha(Caso caso)
    {
        for (const Pilha& p : kPilhas) {
            SCOPED_TRACE(p.nome);
            // The station is a temporary that lives until the call ends, so the test case may use
            // the reference but must not keep it.
            caso(p, *DoZero(p, banco->Conexao()));
        }
    }
    // A station of p on modelo's database, with the stacks' options, the messages and the logs as at the start.
    std::unique_ptr<Estacao> DoZero(const Pilha& p, const TIBCConnection& modelo)
    {
        // Both stacks are reset, not just that of p, because a test also checks the other one.
        Sql_ErroModoPadrao(true);
        SqlFD_ErroModoPadrao(true);
        Sql_ChaveDuplicada = false;
        // Row 1 stays, so each stack starts from the same single row that SetUp inserted.
        banco->Conexao().ExecSQL("delete from T_SQL where ID <> 1");
        gravador.Esquecer();
        // The clock does not move between stacks, so a log left behind would turn the next name
        // into a "_2".
        for (const auto& l : LogsSql())
            fs::remove(l);
        Application->Reiniciar();
        auto e = p.estacao();
        e->Apontar(modelo);
        return e;
    }
    // Tells the rules apart by address, which works because each stack has a single rule object.
    static const TSqlPilha& Outra(const Pilha& p) { return &p.regra == &Sql_Pilha() ? SqlFD_Pilha() : Sql_Pilha(); }
};

} // namespace

TEST_F(RegraDasPilhas, LeituraComErroGravaLogEMostraConformeAOpcao)
{
    EmCadaPilha([&](const Pilha& p, Estacao& e) {
        for (bool silencioso : {false, true}) {
            SCOPED_TRACE(silencioso ? "silencioso" : "padrão");
            gravador.Esquecer();
            for (const auto& l : LogsSql())
                fs::remove(l);
            // Done after the pass with messages, so the second pass shows what silence changes:
            // the box disappears and the log stays.
            if (silencioso)
                p.silenciar();
            EXPECT_FALSE(e.Abrir("select NADA from T_SQL"));
            ASSERT_EQ(gravador.Caixas().size(), silencioso ? 0u : 1u);
            if (!silencioso) {
                EXPECT_EQ(gravador.Ultima().tipo, cmtError);
                // For a read, the box holds the bare error; the request to send a log belongs to
                // executions.
                EXPECT_EQ(gravador.Ultima().texto, p.regra.ultimoErro);
                EXPECT_EQ(gravador.Ultima().largura, 500);
                EXPECT_EQ(gravador.Ultima().altura, 260);
            }
            const auto logs = LogsSql();
            ASSERT_EQ(logs.size(), 1u);
            EXPECT_EQ(logs[0].parent_path().filename(), "2026-03");
            EXPECT_EQ(logs[0].filename(), "2026-03-14_090507_SQL.LOG");
            const std::string texto = LerArquivoDeTeste(logs[0]);
            // Searching backwards from position 0 can match only at the start, so this checks that
            // the log begins with the name of the stack.
            EXPECT_EQ(texto.rfind(std::string(p.regra.nome) + "\r\nErro: ", 0), 0u) << texto;
            EXPECT_NE(texto.find("NADA"), std::string::npos);
            EXPECT_NE(texto.find("\r\n\r\nSQL: \r\nselect NADA from T_SQL"), std::string::npos) << texto;
            EXPECT_NE(texto.back(), '\n');
            // The engine's prefix of a failed read goes, from the log too.
            if (*p.regra.prefixoLeitura) {
                // Guarded by the test for an empty prefix: searching for empty text always
                // succeeds, and this expectation would then fail for a stack without a prefix.
                EXPECT_EQ(texto.find(p.regra.prefixoLeitura), std::string::npos) << texto;
            }
            // The silent state lasts until the caller puts it back; the other stack's options are its own.
            EXPECT_EQ(p.regra.mensagens, !silencioso);
            // Silencing one stack must not silence the other, so a background job on one does not
            // hide errors of the other.
            EXPECT_TRUE(Outra(p).mensagens);
            Sql_ErroModoPadrao(true);
            SqlFD_ErroModoPadrao(true);
        }
    });
}

TEST_F(RegraDasPilhas, ChaveDuplicadaSempreMostradaENaoEncerra)
{
    EmCadaPilha([&](const Pilha& p, Estacao& e) {
        const std::string sql = "insert into T_SQL (ID, NOME) values (:ID, :N)";
        // Silenced first, so the single box expected below can only come from the rule that a
        // duplicate is always shown.
        p.silenciar();
        // Row 1 already exists. Although close-on-error is asked, the caller gets false and no
        // exception, since a repeated key is something the user can correct.
        EXPECT_FALSE(e.Executar(sql, {{"ID", 1}, {"N", "Bia"}}, true));
        EXPECT_TRUE(Sql_ChaveDuplicada);
        EXPECT_FALSE(Application->Terminated());
        ASSERT_EQ(gravador.Caixas().size(), 1u);  // shown whatever the option
        EXPECT_EQ(gravador.Ultima().texto.rfind("Já existe \"", 0), 0u) << gravador.Ultima().texto;
        EXPECT_EQ(gravador.Ultima().texto, p.regra.ultimoErro + p.regra.textoChave);
        EXPECT_EQ(gravador.Ultima().altura, 260);
        ASSERT_EQ(LogsSql().size(), 1u);
        EXPECT_EQ(LerArquivoDeTeste(LogsSql()[0]).rfind(std::string(p.regra.nome) + "\r\n", 0), 0u);

        Sql_PilhaModoPadrao(p.regra, true);
        // The flag describes the last statement only: a good insert must clear it, or the caller
        // would blame a duplicate that is no longer there.
        EXPECT_TRUE(e.Executar(sql, {{"ID", 2}, {"N", "Bia"}}, true));
        EXPECT_FALSE(Sql_ChaveDuplicada);
        EXPECT_EQ(Contar(), 2);
    });
}

TEST_F(RegraDasPilhas, ExecucaoComErroPedeOLogEEncerraQuandoPedido)
{
    EmCadaPilha([&](const Pilha& p, Estacao& e) {
        // Without close-on-error: the message, false, the program goes on.
        EXPECT_FALSE(e.Executar("update T_SQL set NADA = 1", {}, false));
        EXPECT_FALSE(Application->Terminated());
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        const auto logs = LogsSql();
        ASSERT_EQ(logs.size(), 1u);
        // The user reads the Windows path of the log, to pass on, followed by the error itself.
        EXPECT_EQ(gravador.Ultima().texto,
                  "Não foi possível executar uma query,\r\ninforme a equipe de desenvolvimento e passe o log \r\n"
                  "\"C:\\Mervan\\Log\\2026-03\\2026-03-14_090507_SQL.LOG\"\r\npara análise.\r\n\r\n" +
                      p.regra.ultimoErro);
        EXPECT_EQ(gravador.Ultima().altura, 260);
        // The engine's prefix stays in an execution's log, and goes from what the user reads.
        if (*p.regra.prefixoLeitura) {
            // Reads and executions differ here: the log of a read loses the prefix, that of an
            // execution keeps it.
            EXPECT_NE(LerArquivoDeTeste(logs[0]).find(p.regra.prefixoLeitura), std::string::npos);
            EXPECT_EQ(p.regra.ultimoErro.find(p.regra.prefixoLeitura), std::string::npos);
        }

        // With it: the user's action is abandoned and the program told to end, nothing after the call runs.
        bool depois = false;
        // The flag is set only if the call returns normally, so it tells whether the caller's code
        // went on after the failure.
        EXPECT_THROW(
            {
                e.Executar("update T_SQL set NADA = 1", {}, true);
                depois = true;
            },
            EAbort);
        EXPECT_FALSE(depois);
        EXPECT_TRUE(Application->Terminated());
        // One box from each of the two failures: ending the program does not replace the message.
        EXPECT_EQ(gravador.Caixas().size(), 2u);
        EXPECT_EQ(Screen->Cursor(), crDefault);
    });
}

TEST_F(RegraDasPilhas, ConexaoPerdidaRepeteCincoVezesENuncaEncerra)
{
    // Counts the cases that really ran, so that one left out by mistake changes the totals at the
    // end.
    int vezes = 0;
    EmCadaPilha([&](const Pilha& p, Estacao& e) {
        const struct {
            const char* nome;
            std::function<bool()> rodar;
        } casos[] = {
            {"leitura", [&] { return e.Abrir("select 1 from RDB$DATABASE"); }},
            {"execução que encerraria", [&] { return e.Executar("update T_SQL set NOME = 'x'", {}, true); }},
            {"início de transação", e.IniciarTransacao()},
        };
        // Done after DoZero pointed the station at a good database, so every case below starts
        // with a server that does not answer.
        e.SemServidor();
        for (const auto& caso : casos) {
            if (!caso.rodar)
                continue;  // the stack starts its transactions without the rule
            SCOPED_TRACE(caso.nome);
            ++vezes;
            gravador.Esquecer();
            // The clock counts pauses over the whole test, so each case compares with the count at
            // its own start.
            const int pausasAntes = relogio.Pausas();
            for (const auto& l : LogsSql())
                fs::remove(l);
            EXPECT_FALSE(caso.rodar());
            EXPECT_EQ(relogio.Pausas() - pausasAntes, 5);  // 6 attempts, 5 s apart
            // Holds also for the case with close-on-error: a server out of reach is no reason to
            // end the program.
            EXPECT_FALSE(Application->Terminated());
            ASSERT_EQ(gravador.Caixas().size(), 1u);
            EXPECT_EQ(gravador.Ultima().texto.rfind("Não foi possível acessar o servidor", 0), 0u)
                << gravador.Ultima().texto;
            EXPECT_EQ(gravador.Ultima().altura, 260);
            const auto logs = LogsSql();
            ASSERT_EQ(logs.size(), 1u);
            // The connection was set up with a password, and the error text or the connection data
            // must not carry it into the log.
            EXPECT_EQ(LerArquivoDeTeste(logs[0]).find("segredo-teste-conexao"), std::string::npos);
            EXPECT_EQ(p.regra.tentativas, 5);  // the next statement has its retries again
        }
    });
    // Two IbDac rows with three cases each and FireDAC with two: 3 + 3 + 2 = 8.
    EXPECT_EQ(vezes, 8);
    // Five pauses of 5 s are 25000 ms for each case, so 200000 ms in all.
    EXPECT_NEAR(relogio.Dormido(), vezes * 25000, 0);
}

TEST_F(RegraDasPilhas, ServidorQueVoltaDuranteAsPausasComOsMesmosValores)
{
    EmCadaPilha([&](const Pilha& p, Estacao& e) {
        e.SemServidor();
        const int pausasAntes = relogio.Pausas();
        // The station is aimed at the good database during the second pause, so attempts one and
        // two fail and the third succeeds.
        relogio.AoDormir = [&](int pausa) {
            if (pausa == pausasAntes + 2)
                e.Apontar(banco->Conexao());
        };
        // Emptied first, so the value checked below comes from this opening.
        Sql_TempoAbertura = 0;
        EXPECT_TRUE(e.Abrir("select NOME from T_SQL where ID = :ID", {{"ID", 1}}));
        // The value bound before the first attempt is still in place on the one that works: ID 1
        // finds 'Ana'.
        EXPECT_EQ(e.Texto("NOME"), "Ana");
        EXPECT_EQ(relogio.Pausas() - pausasAntes, 2);
        if (&p.regra == &Sql_Pilha()) {
            EXPECT_NEAR(Sql_TempoAbertura, 10.0 / 86400, 1e-9);  // the pauses count in the opening time
        }
        // The attempts spent on this statement are given back after success too, not only after
        // giving up.
        EXPECT_EQ(p.regra.tentativas, 5);
        EXPECT_TRUE(gravador.Caixas().empty());
        EXPECT_TRUE(LogsSql().empty());
        // The hook refers to the station and to a local of this pass; a pause in the next one
        // would use them after their end.
        relogio.AoDormir = nullptr;
    });
}

TEST_F(RegraDasPilhas, LogSemSegredosNemSenhaDaConexao)
{
    EmCadaPilha([&](const Pilha&, Estacao& e) {
        e.Senha("segredo-teste-senha-conexao");  // the embedded engine does not check it
        // Three secrets reach the log by different ways: a literal for a secret column, a bound
        // value, and the connection's password under OBS, whose name gives nothing away. The
        // statement fails because the table has neither OBS nor NADA.
        EXPECT_FALSE(e.Executar("update T_SQL set SENHA = 'segredo-teste-literal', NOME = :NOME, "
                                "OBS = 'segredo-teste-senha-conexao', NADA = :SENHA",
                                {{"NOME", "Ana"}, {"SENHA", "segredo-teste-parametro"}}, false));
        const auto logs = LogsSql();
        ASSERT_EQ(logs.size(), 1u);
        const std::string texto = LerArquivoDeTeste(logs[0]);
        EXPECT_EQ(texto.find("segredo-teste-literal"), std::string::npos) << texto;
        EXPECT_EQ(texto.find("segredo-teste-parametro"), std::string::npos) << texto;
        // Ordinary values stay readable, since a log with everything hidden would not help to find
        // the error.
        EXPECT_NE(texto.find("NOME = Ana"), std::string::npos) << texto;
        EXPECT_NE(texto.find("SENHA = ***"), std::string::npos) << texto;
        EXPECT_EQ(texto.find("segredo-teste-senha-conexao"), std::string::npos) << texto;
    });
}

TEST(Sql_OcultarSegredos, ValoresDeColunasSecretas)
{
    // The cases fix the limits of the hiding. A doubled quote stays inside its literal, so 'x''y'
    // becomes one '***'. Inserted values are matched to columns by position, and the comma in
    // upper('a,b') must not shift the count. A number is replaced without quotes, 1234 giving ***.
    // Parameter markers stay, as they hold no value, and 'SENHA' as a literal is not taken for the
    // column. In "[name|value]" settings just the part after the bar goes.
    const struct {
        const char* sql;
        const char* esperado;
    } casos[] = {
        {"update USUARIO set SENHA='abc', NOME='Ana' where CODIGO=5",
         "update USUARIO set SENHA='***', NOME='Ana' where CODIGO=5"},
        {"select * from USUARIO where u.Senha = 'x''y' and ID = 1",
         "select * from USUARIO where u.Senha = '***' and ID = 1"},
        {"insert into CAD_EMAIL (CODIGO, SENHA, HOST) values (1, 'p@ss', 'smtp')",
         "insert into CAD_EMAIL (CODIGO, SENHA, HOST) values (1, '***', 'smtp')"},
        {"update or insert into LOJA01_CC (LOJA, CEDENTEWS_CLIENTSECRET, CEDENTEWS_KEYUSER) values ('01', 'k1', 'k2')",
         "update or insert into LOJA01_CC (LOJA, CEDENTEWS_CLIENTSECRET, CEDENTEWS_KEYUSER) values ('01', '***', '***')"},
        {"insert into T (A, CARTSENHA) values (upper('a,b'), 1234)", "insert into T (A, CARTSENHA) values (upper('a,b'), ***)"},
        {"insert into PARAM01_MODULO (MODULO_NOME) values ('[NFeCert_Senha|s3gr3d0]')",
         "insert into PARAM01_MODULO (MODULO_NOME) values ('[NFeCert_Senha|***]')"},
        {"update LOJA01_MODULO set NOME = '[PosMP_AccessToken|APP-123]'", "update LOJA01_MODULO set NOME = '[PosMP_AccessToken|***]'"},
        {"create user X password 'pw'", "create user X password '***'"},
        {"update USUARIO set SENHA = :SENHA where CODIGO = :C", "update USUARIO set SENHA = :SENHA where CODIGO = :C"},
        {"select SENHA, NOME from USUARIO where NOME = 'SENHA'", "select SENHA, NOME from USUARIO where NOME = 'SENHA'"},
        {"violation of PRIMARY or UNIQUE KEY constraint \"PK\" on table \"USUARIO\"\nProblematic key value is (\"SENHA\" = 'abc')",
         "violation of PRIMARY or UNIQUE KEY constraint \"PK\" on table \"USUARIO\"\nProblematic key value is (\"SENHA\" = '***')"},
        {"validation error for column \"USUARIO\".\"SENHA\", value \"abc\"",
         "validation error for column \"USUARIO\".\"SENHA\", value \"***\""},
        {"update PARAM01 set vCfg_CNH = 'masterkey', CNH_CATEGORIA = 'B'",
         "update PARAM01 set vCfg_CNH = '***', CNH_CATEGORIA = 'B'"},
    };
    // Most texts are statements but two are engine errors, which go through the same routine
    // because they can quote the offending value.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(Sql_OcultarSegredos(c.sql), c.esperado);
    }
}

// Each shape a statement may give a secret, through the text and through the log with its bound values. The
// secrets carry "segredo-teste", which no log of the whole run may hold.
class SqlFormasDeSegredo : public AmbienteWindows {
protected:
    // No database is prepared: the statements are never run, only written to a log, so the clock
    // and the working date are enough.
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        estado::sessao.vDataHoje = EncodeDate(2026, 3, 14);
    }
    void TearDown() override
    {
        Relogio::Definir(nullptr);
        estado::sessao.vDataHoje = 0;
    }
    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7)};
};

TEST_F(SqlFormasDeSegredo, CadaFormaEscondidaNoTextoENoLog)
{
    // Each row is checked twice: the text alone against esperado, where markers such as :P remain,
    // and the log, where the bound values appear too. A secret passed as a parameter can leak only
    // in the second.
    const struct {
        const char* caso;
        const char* sql;
        std::vector<std::pair<std::string, std::string>> parametros;
        const char* esperado;
        // Guards against hiding too much: a log that lost everything would satisfy the search for
        // secrets. In the last case the whole set of values is given up on purpose, so even C = 5
        // must read "C = ***".
        const char* visivel;  // what must stay readable in the log
    } casos[] = {
        {"plain comparison", "select * from USUARIO where SENHA = 'segredo-teste-1' and NOME = 'Ana'", {},
         "select * from USUARIO where SENHA = '***' and NOME = 'Ana'", "'Ana'"},
        {"reversed, parameter", "select CODIGO from USUARIO where :P = SENHA and NOME = :N",
         {{"P", "segredo-teste-2"}, {"N", "Ana"}}, "select CODIGO from USUARIO where :P = SENHA and NOME = :N",
         "N = Ana"},
        {"reversed, literal", "select CODIGO from USUARIO where 'segredo-teste-3' = SENHA", {},
         "select CODIGO from USUARIO where '***' = SENHA", "CODIGO"},
        {"in list", "select CODIGO from USUARIO where SENHA in ('segredo-teste-4', 'segredo-teste-4b') and CODIGO = 7",
         {}, "select CODIGO from USUARIO where SENHA in ('***', '***') and CODIGO = 7", "CODIGO = 7"},
        {"column inside a function", "select CODIGO from USUARIO where upper(SENHA) = upper('segredo-teste-5')", {},
         "select CODIGO from USUARIO where upper(SENHA) = upper('***')", "upper(SENHA)"},
        {"insert values", "insert into USUARIO (CODIGO, NOME, SENHA) values (8, 'Ana', lower('segredo-teste-6'))", {},
         "insert into USUARIO (CODIGO, NOME, SENHA) values (8, 'Ana', lower('***'))", "'Ana'"},
        {"insert select", "insert into USUARIO (CODIGO, SENHA) select 9, 'segredo-teste-7' from RDB$DATABASE", {},
         "insert into USUARIO (CODIGO, SENHA) select 9, '***' from RDB$DATABASE", "select 9,"},
        {"update set", "update USUARIO set NOME = 'Ana', SENHA = 'segredo-teste-8' || 'x' where CODIGO = 1", {},
         "update USUARIO set NOME = 'Ana', SENHA = '***' || '***' where CODIGO = 1", "CODIGO = 1"},
        {"procedure arguments", "execute procedure USUARIO_SENHA_GRAVAR(1, 'segredo-teste-9')", {},
         "execute procedure USUARIO_SENHA_GRAVAR(***, '***')", "USUARIO_SENHA_GRAVAR"},
        {"selectable procedure", "select * from USUARIO_ENTRAR('ANA', :SENHA)", {{"SENHA", "segredo-teste-10"}},
         "select * from USUARIO_ENTRAR('ANA', :SENHA)", "'ANA'"},
        {"merge",
         "merge into USUARIO u using (select 1 as CODIGO, 'segredo-teste-11' as SENHA from RDB$DATABASE) s "
         "on u.CODIGO = s.CODIGO when matched then update set SENHA = s.SENHA "
         "when not matched then insert (CODIGO, SENHA) values (s.CODIGO, 'segredo-teste-11b')",
         {},
         "merge into USUARIO u using (select 1 as CODIGO, '***' as SENHA from RDB$DATABASE) s "
         "on u.CODIGO = s.CODIGO when matched then update set SENHA = s.SENHA "
         "when not matched then insert (CODIGO, SENHA) values (s.CODIGO, '***')",
         "select 1 as CODIGO"},
        {"update or insert, bound", "update or insert into USUARIO (CODIGO, SENHA) values (:C, :S) matching (CODIGO)",
         {{"C", "5"}, {"S", "segredo-teste-12"}},
         "update or insert into USUARIO (CODIGO, SENHA) values (:C, :S) matching (CODIGO)", "C = 5"},
        {"bound parameter of another name", "update USUARIO set SENHA = :NOVA where CODIGO = :C",
         {{"NOVA", "segredo-teste-13"}, {"C", "5"}}, "update USUARIO set SENHA = :NOVA where CODIGO = :C", "C = 5"},
        {"quoted identifiers", "update \"USUARIO\" set \"SENHA\" = 'segredo-teste-14' where \"NOME\" = 'Ana'", {},
         "update \"USUARIO\" set \"SENHA\" = '***' where \"NOME\" = 'Ana'", "'Ana'"},
        {"lower-case names", "select codigo from usuario where senha like 'segredo-teste-15%' or senha is null", {},
         "select codigo from usuario where senha like '***' or senha is null", "senha is null"},
        {"shape not understood: every value hidden",
         "select CODIGO, 'Ana' as NOME from USUARIO where SENHA collate WIN1252 = 'segredo-teste-16' and CODIGO = :C",
         {{"C", "5"}},
         "select CODIGO, '***' as NOME from USUARIO where SENHA collate WIN1252 = '***' and CODIGO = :C", "C = ***"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(Sql_OcultarSegredos(c.sql), c.esperado);
        // Needs no connection: it serves only to carry the parameters, which are looked up by name
        // once the statement is set.
        TIBCQuery q;
        q.SQL(c.sql);
        for (const auto& [nome, valor] : c.parametros)
            q.ParamByName(nome).AsString(valor);
        std::string arquivo;
        Sql_LogErroPilha("IbDac", "erro de teste", c.sql, &q.Params(), {}, arquivo);
        const std::string texto = LerArquivoDeTeste(CaminhoReal(arquivo));
        // All the secrets share this mark, so one search covers whatever position or function they
        // were written in.
        EXPECT_EQ(texto.find("segredo-teste"), std::string::npos) << texto;
        EXPECT_NE(texto.find(c.visivel), std::string::npos) << texto;
    }
}

// ---------------------------------------------------------------- the failure rule against the server

namespace {

// Against the real server (scripts/fb-server); skipped when it is not there.
class RegraNoServidor : public RegraDasPilhas {
protected:
    void SetUp() override
    {
        // Comes before the base set-up, so that without a server the test ends here with nothing
        // else prepared.
        servidor = BancoNoServidor({"create table T_VENDA (ID integer not null primary key)",
                                    "create table T_ITEM (VENDA integer not null, QTD integer not null)"});
        if (!servidor)
            GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
        RegraDasPilhas::SetUp();
    }
    void TearDown() override
    {
        // A test may stop the server and fail before starting it again, which would take the
        // following tests down with it. The check is needed because the tear-down also runs after
        // a skipped set-up.
        if (servidor)
            Servidor("start");
        RegraDasPilhas::TearDown();
    }
    // Each stack, with and without close-on-error as asked, from the default state on the server's
    // database, emptied, with a station of its own.
    template <class Caso>
    void EmCadaPilhaNoServidor(std::initializer_list<bool> fechamentos, Caso caso)
    {
        // Both tables are emptied before every combination, so expected counts are those of a
        // single run and the same IDs can be inserted again.
        for (const Pilha& p : kPilhas)
            for (bool fecharNoErro : fechamentos) {
                SCOPED_TRACE(std::string(p.nome) + (fecharNoErro ? ", fechar no erro" : ", sem fechar"));
                auto c = ConexaoPropria(*servidor);
                c->ExecSQL("delete from T_VENDA");
                c->ExecSQL("delete from T_ITEM");
                // DoZero still cleans T_SQL in the local database; only the station points at the
                // server.
                caso(p, *DoZero(p, servidor->Conexao()), fecharNoErro);
            }
    }
    // Without close-on-error the caller gets false; with it, its action stops: nothing after the call runs.
    static void FalhaEPara(bool fecharNoErro, const std::function<bool()>& executar)
    {
        // Stays false when executar raises, and is not touched on the branch without
        // close-on-error.
        bool depois = false;
        if (fecharNoErro) {
            EXPECT_THROW(
                {
                    executar();
                    depois = true;
                },
                EAbort);
        } else {
            EXPECT_FALSE(executar());
        }
        EXPECT_FALSE(depois);
    }
    // Committed sales.
    int Vendas() { return Consultar(*servidor, "select count(*) from T_VENDA"); }
    // count(*) (or another aggregate) of the committed items of a sale; any thread.
    int Itens(int venda, const std::string& agregado = "count(*)")
    {
        // Takes the aggregate as text, so the same query gives the number of rows or the sum of a
        // column; the sale goes in as a bound value.
        return Consultar(*servidor, "select " + agregado + " from T_ITEM where VENDA = :V", {{"V", venda}});
    }
    std::unique_ptr<BancoDeTeste> servidor;
};

} // namespace

TEST_F(RegraNoServidor, QuedaForaDeTransacaoRepeteAteOServidorVoltar)
{
    EmCadaPilhaNoServidor({true}, [&](const Pilha& p, Estacao& e, bool fecharNoErro) {
        // Opens the connection and commits row 1, so the stop that follows breaks a connection
        // already in use rather than a first attempt to connect.
        ASSERT_TRUE(e.Executar("insert into T_VENDA (ID) values (1)", {}, fecharNoErro));
        ASSERT_TRUE(Servidor("stop"));
        const int pausasAntes = relogio.Pausas();
        // The server returns during the third pause, so the fourth attempt is the one that
        // succeeds.
        relogio.AoDormir = [pausasAntes](int pausa) {
            if (pausa == pausasAntes + 3)
                Servidor("start");
        };
        // Close-on-error is on, yet the caller just gets true: a loss that was overcome leaves no
        // box, no log and no exception.
        EXPECT_TRUE(e.Executar("insert into T_VENDA (ID) values (2)", {}, fecharNoErro));
        relogio.AoDormir = nullptr;
        EXPECT_EQ(relogio.Pausas() - pausasAntes, 3);
        EXPECT_TRUE(gravador.Caixas().empty());
        EXPECT_TRUE(LogsSql().empty());
        EXPECT_EQ(p.regra.tentativas, 5);
        // Both rows are there: the first from before the stop, the second from the repeated
        // statement.
        EXPECT_EQ(Vendas(), 2);
    });
}

TEST_F(RegraNoServidor, QuedaDentroDaTransacaoFalhaInteiraSemRepetirSoOUltimo)
{
    EmCadaPilhaNoServidor({false, true}, [&](const Pilha& p, Estacao& e, bool fecharNoErro) {
        ASSERT_TRUE(e.EmTransacao());
        ASSERT_TRUE(e.Executar("insert into T_VENDA (ID) values (1)", {}, true));
        ASSERT_TRUE(Servidor("stop"));
        ASSERT_TRUE(Servidor("start"));  // back at once: a retry would find it
        // Row 2 alone would be accepted by the restarted server. Repeating it would save half a
        // transaction, since row 1 went with the old connection, so the rule reports the failure
        // instead.
        FalhaEPara(fecharNoErro, [&] { return e.Executar("insert into T_VENDA (ID) values (2)", {}, fecharNoErro); });
        EXPECT_EQ(relogio.Pausas(), 0);
        // Holds with close-on-error as well: the action stops through EAbort, but the program goes
        // on.
        EXPECT_FALSE(Application->Terminated());
        EXPECT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(LogsSql().size(), 1u);
        EXPECT_EQ(p.regra.tentativas, 5);
        EXPECT_EQ(Vendas(), 0);  // neither the first row alone nor the second
    });
}

TEST_F(RegraNoServidor, CommitSemRespostaNaoRepeteNemAbandonaOPrograma)
{
    ProxyDeTeste proxy(Ambiente("MERVAN_FB_SERVIDOR"));
    // The path has the form "server:file" and the part after the first colon is kept, since the
    // relay takes the place of the server.
    const std::string arquivo = servidor->Caminho().substr(servidor->Caminho().find(':') + 1);  // the file, on its server
    int venda = 0;
    EmCadaPilhaNoServidor({false, true}, [&](const Pilha& p, Estacao& e, bool fecharNoErro) {
        // A new number for each run, which also equals the cuts expected so far, because the proxy
        // lives through all of them.
        ++venda;
        e.Rele(proxy.Servidor(), arquivo);
        // The line is cut once another connection can see the item, that is, after the server
        // committed but before the station heard of it. The sale is captured by value, so the
        // check does not follow the counter when it moves on.
        proxy.CortarQuandoSalvo([this, venda] { return Itens(venda) > 0; });
        // Its outcome is unknown: the caller hears of the lost connection; with close-on-error its action stops.
        FalhaEPara(fecharNoErro, [&] {
            return e.Executar("insert into T_ITEM (VENDA, QTD) values (:V, :Q)", {{"V", venda}, {"Q", 5}},
                              fecharNoErro);
        });
        EXPECT_EQ(proxy.Cortes(), venda);
        // No pause means no new attempt, even though the handler set by Rele asks for the
        // statement to be run again.
        EXPECT_EQ(relogio.Pausas(), 0);
        EXPECT_FALSE(Application->Terminated());
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Ultima().texto.rfind("Não foi possível acessar o servidor", 0), 0u) << gravador.Ultima().texto;
        EXPECT_EQ(LogsSql().size(), 1u);
        EXPECT_EQ(p.regra.tentativas, 5);
        // The row was saved exactly once. A repeated insert would give 2 rows and a sum of 10, as
        // T_ITEM has no key to refuse the second.
        EXPECT_EQ(Itens(venda), 1);
        EXPECT_EQ(Itens(venda, "sum(QTD)"), 5);
    });
}
