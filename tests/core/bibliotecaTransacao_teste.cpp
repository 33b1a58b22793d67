#include "ConexoesDeTeste.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/LogsSqlDeTeste.h"
#include "apoio/PrincipalDeTeste.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaTransacao.h"
#include "estado/Sessao.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/windows/AmbienteTeste.h"
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace core;

namespace {

class TransacaoEscopo : public AmbienteWindows {
protected:
    static void SetUpTestSuite()
    {
        banco = BancoDeTeste::Novo();
        auto& c = banco->Conexao();
        c.ExecSQL("create table T_TR (ID integer not null primary key)");
        // A commit refused while the transaction holds the context variable RECUSAR.
        c.ExecSQL("create exception E_TR_COMMIT 'commit recusado pelo teste'");
        c.ExecSQL("create trigger T_TR_COMMIT on transaction commit as begin "
                  "if (rdb$get_context('USER_TRANSACTION', 'RECUSAR') = '1') then exception E_TR_COMMIT; end");
    }
    static void TearDownTestSuite() { banco.reset(); }

    void SetUp() override
    {
        Relogio::Definir(&relogio);
        Sql_ErroModoPadrao(true);
        estado::sessao.vDataHoje = EncodeDate(2026, 3, 14);
        banco->Conexao().ExecSQL("delete from T_TR");
        ASSERT_TRUE(Sql_ConexaoClonar(banco->Conexao(), clone));
    }
    void TearDown() override
    {
        Relogio::Definir(nullptr);
        Sql_ErroModoPadrao(true);
        estado::sessao.vDataHoje = 0;
        Application->Reiniciar();
    }

    static bool Inserir(TIBCQuery& q, int id)
    {
        return Sql_Executar(q, "insert into T_TR (ID) values (:ID)", {{"ID", id}}, false, true);
    }
    // Committed rows, seen from the suite's own connection.
    static int Contar()
    {
        TIBCQuery q(banco->Conexao());
        return Sql_Abrir(q, "select count(*) from T_TR") ? q.Fields(0).AsInteger() : -1;
    }

    static inline std::unique_ptr<BancoDeTeste> banco;
    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7)};
    GravadorMensagens gravador;
    PrincipalDoPrograma principal;
    std::unique_ptr<TIBCConnection> clone;  // a station's connection of its own
};

} // namespace

TEST_F(TransacaoEscopo, SoOConfirmarGravaQualquerOutraSaidaDesfaz)
{
    const struct {
        const char* caso;
        int salvos;
        std::function<void(TTransacaoEscopo&)> fim;
    } casos[] = {
        {"confirmada", 2, [](TTransacaoEscopo& t) { EXPECT_TRUE(t.Confirmar()); }},
        {"retorno antes da confirmação", 0, [](TTransacaoEscopo&) {}},
        {"desfeita", 0, [](TTransacaoEscopo& t) {
             t.Desfazer();
             EXPECT_FALSE(t.Confirmar());
         }},
        {"exceção no meio", 0, [](TTransacaoEscopo&) { throw std::runtime_error("falhou no meio"); }},
        {"ação abandonada", 0, [](TTransacaoEscopo&) { Abort(); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        banco->Conexao().ExecSQL("delete from T_TR");
        try {
            TTransacaoEscopo t(*clone);
            ASSERT_TRUE(t.Iniciada());
            EXPECT_TRUE(t.Propria());
            ASSERT_TRUE(Inserir(t.Query(), 1));
            // The second stack's statement in the same save.
            ASSERT_TRUE(SqlFD_Executar(t.QueryFD(), "insert into T_TR (ID) values (:ID)", {{"ID", 2}}));
            EXPECT_EQ(Contar(), 0);  // nothing seen before the commit
            caso.fim(t);
        } catch (const std::exception&) {
        }
        EXPECT_EQ(Contar(), caso.salvos);
    }
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_TRUE(LogsSql().empty());
}

TEST_F(TransacaoEscopo, FalhaNoCommitReportadaENadaGravado)
{
    {
        TTransacaoEscopo t(*clone);
        ASSERT_TRUE(t.Iniciada());
        ASSERT_TRUE(Inserir(t.Query(), 1));
        ASSERT_TRUE(Sql_Abrir(t.Query(), "select rdb$set_context('USER_TRANSACTION', 'RECUSAR', '1') as R "
                                         "from RDB$DATABASE"));
        EXPECT_FALSE(t.Confirmar());
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Ultima().tipo, cmtError);
        EXPECT_NE(gravador.Ultima().texto.find("commit recusado pelo teste"), std::string::npos)
            << gravador.Ultima().texto;
        EXPECT_EQ(gravador.Ultima().texto, Sql_UltimoErro);
        EXPECT_EQ(LogsSql().size(), 1u);
        EXPECT_EQ(relogio.Pausas(), 0);  // never committed again
        EXPECT_FALSE(Application->Terminated());
    }
    EXPECT_EQ(Contar(), 0);
}

TEST_F(TransacaoEscopo, DentroDaTransacaoDoChamadorOCommitEDele)
{
    for (bool chamadorConfirma : {true, false}) {
        SCOPED_TRACE(chamadorConfirma);
        banco->Conexao().ExecSQL("delete from T_TR");
        TIBCTransaction venda(*clone);
        ASSERT_TRUE(Sql_TransacaoIniciar(venda));
        TIBCQuery q(venda);
        ASSERT_TRUE(Inserir(q, 1));
        {
            TTransacaoEscopo t(venda);
            ASSERT_TRUE(t.Iniciada());
            EXPECT_FALSE(t.Propria());
            EXPECT_EQ(&t.Transacao(), &venda);
            ASSERT_TRUE(Inserir(t.Query(), 2));
            EXPECT_TRUE(t.Confirmar());
            EXPECT_TRUE(venda.Active());
            EXPECT_EQ(Contar(), 0);
        }
        {
            // Left without a confirmation, a joined scope rolls nothing back either.
            TTransacaoEscopo t(venda);
            ASSERT_TRUE(Inserir(t.Query(), 3));
            t.Desfazer();
        }
        EXPECT_TRUE(venda.Active());
        if (chamadorConfirma)
            venda.Commit();
        else
            venda.Rollback();
        EXPECT_EQ(Contar(), chamadorConfirma ? 3 : 0);
    }

    // A caller's transaction not yet started is started and ended by the scope.
    banco->Conexao().ExecSQL("delete from T_TR");
    TIBCTransaction parada(*clone);
    {
        TTransacaoEscopo t(parada);
        ASSERT_TRUE(t.Iniciada());
        EXPECT_TRUE(t.Propria());
        ASSERT_TRUE(Inserir(t.Query(), 4));
        EXPECT_TRUE(t.Confirmar());
    }
    EXPECT_FALSE(parada.Active());
    EXPECT_EQ(Contar(), 1);
}

TEST_F(TransacaoEscopo, InicioQueFalhaNaoDeixaRodarNada)
{
    TIBCConnection longe;
    longe.Server("127.0.0.1/1");
    longe.Database("/nada/MERVAN.GDB");
    Sql_ErroModoSilencioso();
    TTransacaoEscopo t(longe);
    EXPECT_FALSE(t.Iniciada());
    EXPECT_FALSE(t.Confirmar());
    EXPECT_FALSE(Sql_UltimoErro.empty());

    TIBCTransaction semConexao;
    TTransacaoEscopo j(semConexao);
    EXPECT_FALSE(j.Iniciada());
    EXPECT_FALSE(j.Confirmar());
}

// A save on the long-lived sale transaction, written as the screens write it: the step owns its share of the
// transaction, each writer joins it, and the transaction stays open for the next save.
TEST_F(TransacaoEscopo, PassoDaTransacaoLongaGravaComRetencaoEDesfazSoOPasso)
{
    const struct {
        const char* caso;
        int salvos;  // after the step, besides the owner's row that the first commit takes along
        std::function<void(TTransacaoEscopo&)> fim;
    } casos[] = {
        {"confirmado", 2, [](TTransacaoEscopo& t) { EXPECT_TRUE(t.Confirmar()); }},
        {"retorno depois do primeiro commit", 1, [](TTransacaoEscopo&) {}},
        {"desfeito", 1, [](TTransacaoEscopo& t) { t.Desfazer(); }},
        {"exceção no meio", 1, [](TTransacaoEscopo&) { throw std::runtime_error("falhou no meio"); }},
        {"ação abandonada", 1, [](TTransacaoEscopo&) { Abort(); }},
    };
    TIBCTransaction venda(*clone);
    TIBCQuery dono(venda);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        banco->Conexao().ExecSQL("delete from T_TR");
        ASSERT_TRUE(TTransacaoEscopo::Manter(venda));
        ASSERT_TRUE(Inserir(dono, 10));  // pending before the step
        try {
            TTransacaoEscopo t(venda, Retendo);
            ASSERT_TRUE(t.Iniciada());
            EXPECT_TRUE(t.Propria());
            ASSERT_TRUE(Inserir(t.Query(), 1));
            {
                // A writer handed the transaction joins it: neither its confirmation nor its undo ends it.
                TTransacaoEscopo escritor(t.Transacao());
                EXPECT_FALSE(escritor.Propria());
                ASSERT_TRUE(Inserir(escritor.Query(), 2));
                escritor.Desfazer();
                EXPECT_TRUE(escritor.Confirmar());
            }
            EXPECT_EQ(Contar(), 0);
            t.Reter();
            EXPECT_EQ(Contar(), 3);
            ASSERT_TRUE(Inserir(t.Query(), 3));
            caso.fim(t);
        } catch (const std::exception&) {
        }
        EXPECT_TRUE(venda.Active());  // open for the next save
        EXPECT_EQ(Contar(), 2 + caso.salvos);
        TTransacaoEscopo::Descartar(venda);
        EXPECT_FALSE(venda.Active());
        EXPECT_EQ(Contar(), 2 + caso.salvos);
    }
    EXPECT_TRUE(gravador.Caixas().empty());

    // Not active yet: the step starts it, and leaves it open.
    banco->Conexao().ExecSQL("delete from T_TR");
    {
        TTransacaoEscopo t(venda, Retendo);
        ASSERT_TRUE(t.Iniciada());
        ASSERT_TRUE(Inserir(t.Query(), 4));
        t.Confirmar();
    }
    EXPECT_TRUE(venda.Active());
    EXPECT_EQ(Contar(), 1);
    TTransacaoEscopo::Descartar(venda);
}

TEST_F(TransacaoEscopo, CommitRecusadoNoPassoLevantaEDesfazOPasso)
{
    TIBCTransaction venda(*clone);
    for (bool confirmar : {true, false}) {
        SCOPED_TRACE(confirmar ? "Confirmar" : "Reter");
        try {
            TTransacaoEscopo t(venda, Retendo);
            ASSERT_TRUE(Inserir(t.Query(), 1));
            ASSERT_TRUE(Sql_Abrir(t.Query(), "select rdb$set_context('USER_TRANSACTION', 'RECUSAR', '1') as R "
                                             "from RDB$DATABASE"));
            EXPECT_THROW(confirmar ? (void)t.Confirmar() : t.Reter(), EDatabaseError);
            ASSERT_TRUE(Sql_Abrir(t.Query(), "select rdb$set_context('USER_TRANSACTION', 'RECUSAR', null) as R "
                                             "from RDB$DATABASE"));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        // The caller decides what to show: the scope showed and logged nothing.
        EXPECT_TRUE(gravador.Caixas().empty());
        EXPECT_TRUE(LogsSql().empty());
        ASSERT_TRUE(venda.Active());
        venda.Commit();
        EXPECT_EQ(Contar(), 0);
    }
}

// The link went and took the transaction with it before the commit: the step raises the lost commit (the caller
// reads its row back by key), the own scope reports it under the stack's rule; nothing saved, nothing raised
// about a transaction that is not active.
TEST_F(TransacaoEscopo, CommitSemLinkEhOCommitPerdido)
{
    {
        TIBCTransaction venda(*clone);
        TTransacaoEscopo t(venda, Retendo);
        ASSERT_TRUE(Inserir(t.Query(), 1));
        venda.Abandonar();
        try {
            t.Confirmar();
            ADD_FAILURE() << "confirmed without a link";
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.ResultadoIncerto()) << e.what();
            EXPECT_TRUE(e.ConexaoPerdida()) << e.what();
        }
        EXPECT_TRUE(gravador.Caixas().empty());
    }
    {
        TTransacaoEscopo t(*clone);
        ASSERT_TRUE(Inserir(t.Query(), 2));
        t.Transacao().Abandonar();
        EXPECT_FALSE(t.Confirmar());
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Ultima().texto.rfind("Não foi possível acessar o servidor", 0), 0u)
            << gravador.Ultima().texto;
    }
    EXPECT_EQ(Contar(), 0);
}

TEST_F(TransacaoEscopo, PassoNaSegundaPilha)
{
    TFDConnection fd;
    Apontar(fd, banco->Conexao());
    fd.Connect();
    TFDTransaction tr(fd);
    for (bool confirmar : {true, false}) {
        SCOPED_TRACE(confirmar);
        banco->Conexao().ExecSQL("delete from T_TR");
        {
            TTransacaoEscopo t(tr, Retendo);
            ASSERT_TRUE(t.Iniciada());
            ASSERT_TRUE(SqlFD_Executar(t.QueryFD(), "insert into T_TR (ID) values (:ID)", {{"ID", 1}}));
            if (confirmar)
                t.Confirmar();
        }
        EXPECT_TRUE(tr.Active());
        EXPECT_EQ(Contar(), confirmar ? 1 : 0);
    }
    tr.Commit();
}

TEST_F(TransacaoEscopo, TransacaoLongaDoDono)
{
    TIBCTransaction venda(*clone);
    EXPECT_TRUE(TTransacaoEscopo::Manter(venda));
    EXPECT_TRUE(TTransacaoEscopo::Manter(venda));  // already open: kept as it is
    EXPECT_TRUE(venda.Active());
    TTransacaoEscopo::Descartar(venda);
    TTransacaoEscopo::Descartar(venda);  // nothing to end
    EXPECT_FALSE(venda.Active());

    TIBCConnection longe;
    SemServidor(longe);
    TIBCTransaction parada(longe);
    Sql_ErroModoSilencioso();
    EXPECT_FALSE(TTransacaoEscopo::Manter(parada));
    EXPECT_FALSE(Sql_UltimoErro.empty());
}

// A writer that may run inside a step: inside one of its transaction it commits with the step, once; anywhere
// else (no step, the step already confirmed, a step of another transaction) it is a step of its own.
TEST_F(TransacaoEscopo, EscritorJuntadoSoGravaComOPassoAberto)
{
    TIBCTransaction venda(*clone);
    TIBCTransaction outra(*clone);
    const auto escritor = [&](TIBCTransaction& tr, int id, bool desfazer) {
        TTransacaoEscopo t(tr, Juntando);
        ASSERT_TRUE(t.Iniciada());
        ASSERT_TRUE(Inserir(t.Query(), id));
        if (desfazer)
            t.Desfazer();
        else
            EXPECT_TRUE(t.Confirmar());
    };
    const struct {
        const char* caso;
        int antes, depois;  // rows committed before the step's end, and after it
        std::function<void(TTransacaoEscopo&)> corpo;
    } casos[] = {
        {"confirmado pelo passo", 2, 2, [&](TTransacaoEscopo& p) {
             escritor(venda, 2, false);
             EXPECT_EQ(Contar(), 0);
             EXPECT_TRUE(p.Confirmar());
         }},
        {"passo que não confirma", 0, 0, [&](TTransacaoEscopo&) { escritor(venda, 2, false); }},
        {"escritor desfeito, passo confirmado", 2, 2, [&](TTransacaoEscopo& p) {
             escritor(venda, 2, true);
             p.Confirmar();
         }},
        {"depois do passo confirmado", 2, 2, [&](TTransacaoEscopo& p) {
             p.Confirmar();
             escritor(venda, 2, false);
         }},
        {"passo de outra transação", 1, 1, [&](TTransacaoEscopo&) { escritor(outra, 2, false); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        banco->Conexao().ExecSQL("delete from T_TR");
        {
            TTransacaoEscopo passo(venda, Retendo);
            ASSERT_TRUE(Inserir(passo.Query(), 1));
            caso.corpo(passo);
            EXPECT_EQ(Contar(), caso.antes);
        }
        EXPECT_EQ(Contar(), caso.depois);
        TTransacaoEscopo::Descartar(venda);
        TTransacaoEscopo::Descartar(outra);
    }
    // No step around it: its own step, committed with retention.
    banco->Conexao().ExecSQL("delete from T_TR");
    escritor(venda, 3, false);
    EXPECT_TRUE(venda.Active());
    EXPECT_EQ(Contar(), 1);
    TTransacaoEscopo::Descartar(venda);
    EXPECT_TRUE(gravador.Caixas().empty());
}
