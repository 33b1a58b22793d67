#include "BancoLocal.h"
#include "plataforma/dados/sinais.h"
#include "plataforma/sistema/Sinais.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace {

// SIGTERM and SIGINT reach the program's handler on the UI thread, and the embedded engine, attached (it takes
// the signals when it attaches), stays up: the database still answers afterwards.
TEST(SinaisDoPrograma, ChegamAoProgramaEOMotorEmbutidoContinua)
{
    ASSERT_TRUE(Motor_SinaisAoPrograma());
    std::vector<int> recebidos;
    Sinais_FimPedido([&](int s) { recebidos.push_back(s); });
    BancoLocal banco;
    auto conexao = banco.Conectar();
    auto consulta = [&] {
        TIBCQuery q;
        q.Connection(conexao.get());
        q.SQL("select count(*) from RDB$RELATIONS");
        q.Open();
        return q.Fields(0).AsInteger();
    };
    ASSERT_GT(consulta(), 0);
    for (int s : {SIGTERM, SIGINT}) {
        ::kill(::getpid(), s);
        QElapsedTimer t;
        t.start();
        while (recebidos.size() < (s == SIGTERM ? 1u : 2u) && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(recebidos, (std::vector<int>{SIGTERM, SIGINT}));
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 500)  // time for an engine shutdown, if one had started
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_GT(consulta(), 0) << "the engine went down under the program";
    Sinais_FimPedido({});
}

} // namespace
