/*
 * Checks TACBrBAL against an emulated Urano scale that offers a port and answers weight requests
 * on it. A test sets Modelo and Device, calls Ativar and reads with LePeso, which returns either a
 * weight or one of the cBalPeso codes. Bad settings, ports that do not open and reading while
 * inactive raise EBalanca instead, and ErroDe turns that into text to compare. The emulator also
 * supplies the driver of its model while it exists, so it has to be alive before Ativar. Readings
 * are tested both on request and with MonitorarBalanca.
 */
#include "fakes/EmuladorBalanca.h"
#include "plataforma/dispositivos/Balanca.h"
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

// Long enough for an answer on a loaded machine; an answered reading returns at once.
constexpr int cEsperaResposta = 5000;
// The wait of the readings that must time out.
constexpr int cEsperaCurta = 100;

// The message of the EBalanca that acao raises; "" when it raises none.
template <class F>
std::string ErroDe(F acao)
{
    // Only EBalanca becomes text. Any other exception passes through and fails the test.
    try {
        acao();
    } catch (const EBalanca& e) {
        return e.what();
    }
    return "";
}

// The emulator is declared first, so bal is destroyed before it, while the port and the driver
// still exist.
class BalancaEmulada : public testing::Test {
protected:
    void SetUp() override
    {
        bal.Modelo = balUrano;
        bal.Device.Porta = emulador.Porta();
    }
    EmuladorBalanca emulador{balUrano};
    TACBrBAL bal;
};

TEST_F(BalancaEmulada, LeituraPorRespostaNaMesmaPortaAberta)
{
    // The rows share one activation and run in order, which the last one needs: it follows the
    // garbage and the endless line and must still read 3.0. The lambdas capture nothing, so they
    // convert to plain function pointers.
    const struct {
        void (*responder)(EmuladorBalanca&);
        double leitura;
        const char* caso;
    } casos[] = {
        {[](EmuladorBalanca& e) { e.Peso("0.7325"); }, 0.7325, "stable weight"},
        {[](EmuladorBalanca& e) { e.Peso("12.5"); }, 12.5, "fewer decimals"},
        {[](EmuladorBalanca& e) { e.Peso("0.73256"); }, 0.73256, "more decimals reach the caller as read"},
        {[](EmuladorBalanca& e) { e.Instavel(); }, cBalPesoInstavel, "unstable"},
        {[](EmuladorBalanca& e) { e.Negativo(); }, cBalPesoNegativo, "negative"},
        {[](EmuladorBalanca& e) { e.Sobrepeso(); }, cBalPesoSobrepeso, "overweight"},
        {[](EmuladorBalanca& e) { e.ErroDeLeitura(); }, cBalPesoErroLeitura, "the scale's error"},
        {[](EmuladorBalanca& e) { e.Responder("P-0.250"); }, cBalPesoNegativo, "a negative weight is no weight"},
        {[](EmuladorBalanca& e) { e.Responder("P0"); }, cBalPesoNadaLido, "nothing on the scale"},
        {[](EmuladorBalanca& e) { e.Responder("P1,5"); }, cBalPesoErroLeitura, "comma: not understood"},
        {[](EmuladorBalanca& e) { e.Responder("XYZ"); }, cBalPesoErroLeitura, "garbage"},
        {[](EmuladorBalanca& e) { e.Responder(std::string(200, '9')); }, cBalPesoErroLeitura, "endless line"},
        {[](EmuladorBalanca& e) { e.Peso("3.000"); }, 3.0, "the garbage before is not read as the answer"},
    };
    bal.Ativar();
    ASSERT_TRUE(bal.Ativo());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.responder(emulador);
        EXPECT_DOUBLE_EQ(bal.LePeso(cEsperaResposta), c.leitura);
        // The stored reading follows the codes too, so after a failure it holds the code and not
        // the last good weight.
        EXPECT_DOUBLE_EQ(bal.UltimoPesoLido(), c.leitura);
    }
    // One request per reading, 13 for the 13 rows: an error or garbage does not make LePeso ask
    // again.
    EXPECT_EQ(emulador.Pedidos(), int(std::size(casos)));
}

TEST_F(BalancaEmulada, SemRespostaAteOTempoLimiteNadaFoiLido)
{
    bal.Ativar();
    // A good reading first, so that a stale 2.0 would show up after the timeout.
    emulador.Peso("2.000");
    ASSERT_DOUBLE_EQ(bal.LePeso(cEsperaResposta), 2.0);
    emulador.SemResposta();
    EXPECT_DOUBLE_EQ(bal.LePeso(cEsperaCurta), cBalPesoNadaLido);
    EXPECT_DOUBLE_EQ(bal.UltimoPesoLido(), cBalPesoNadaLido);  // not the weight read before
    // The request that got no answer was still received, so it counts as the second.
    EXPECT_EQ(emulador.Pedidos(), 2);
}

TEST_F(BalancaEmulada, CadaConfiguracaoDaPortaSeAplicaELe)
{
    using P = TBalancaParidade;
    using S = TBalancaParada;
    using H = TBalancaHandShake;
    // Porta stays empty in the table because the emulator's port is known only at run time. The
    // loop fills it into its own copy of each row.
    const TBalancaDispositivo configuracoes[] = {
        {"", 9600, 8, P::pNone, S::s1, H::hsNenhum},     {"", 2400, 7, P::pEven, S::s1, H::hsXON_XOFF},
        {"", 4800, 7, P::pOdd, S::s2, H::hsRTS_CTS},     {"", 19200, 8, P::pMark, S::s1, H::hsDTR_DSR},
        {"", 115200, 8, P::pSpace, S::s2, H::hsNenhum},  {"", 1200, 5, P::pNone, S::s1eMeio, H::hsNenhum},
    };
    // Set once: the emulator keeps giving this weight through all the reopenings.
    emulador.Peso("1.250");
    for (TBalancaDispositivo d : configuracoes) {
        SCOPED_TRACE(std::to_string(d.Baud) + " " + std::to_string(d.Data));
        d.Porta = emulador.Porta();
        // Device is replaced while the scale is inactive, and the Ativar that follows applies it.
        bal.Device = d;
        bal.Ativar();
        EXPECT_DOUBLE_EQ(bal.LePeso(cEsperaResposta), 1.25);
        bal.Desativar();
        EXPECT_FALSE(bal.Ativo());
    }
}

TEST_F(BalancaEmulada, ConfiguracaoInvalidaEhRecusadaAoAtivar)
{
    // The casts build enum values outside the declared ones, such as parity 7 or flow control -1.
    // Ativar must reject them by number before the port is used.
    const struct {
        void (*mudar)(TBalancaDispositivo&);
        const char* erro;
    } casos[] = {
        {[](TBalancaDispositivo& d) { d.Baud = 1234; }, "Velocidade da porta da balança inválida: 1234."},
        {[](TBalancaDispositivo& d) { d.Data = 9; }, "Bits de dados da porta da balança inválidos: 9."},
        {[](TBalancaDispositivo& d) { d.Parity = TBalancaParidade(7); }, "Paridade da porta da balança inválida: 7."},
        {[](TBalancaDispositivo& d) { d.Stop = TBalancaParada(3); },
         "Bits de parada da porta da balança inválidos: 3."},
        {[](TBalancaDispositivo& d) { d.HandShake = TBalancaHandShake(-1); },
         "Controle de fluxo da porta da balança inválido: -1."},
        {[](TBalancaDispositivo& d) { d.Porta.clear(); }, "Porta da balança não informada."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        // Each row starts again from the defaults with a valid port, so only the changed setting
        // can cause the refusal.
        bal.Device = TBalancaDispositivo{};
        bal.Device.Porta = emulador.Porta();
        c.mudar(bal.Device);
        EXPECT_EQ(ErroDe([&] { bal.Ativar(); }), c.erro);
        EXPECT_FALSE(bal.Ativo());
    }
}

TEST(Balanca, PortaQueNaoAbreLevantaONomeDaPorta)
{
    EmuladorBalanca emulador{balUrano};  // the model has a driver: the refusal is the port's
    QTemporaryDir pasta;
    const std::string arquivo = pasta.path().toStdString() + "/nao-serial";
    // The temporary stream closes at the end of the statement, so a regular file is already there
    // when Ativar tries to open it.
    std::ofstream(arquivo) << "x";
    const struct {
        std::string porta;
        std::string erro;
    } casos[] = {
        {"/dev/mervan-sem-balanca",
         "Não foi possível abrir a porta da balança \"/dev/mervan-sem-balanca\" (porta inexistente)."},
        {arquivo, "\"" + arquivo + "\" não é uma porta serial."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porta);
        // A new object per row, so no state is carried from one refusal to the next.
        TACBrBAL bal;
        bal.Modelo = balUrano;
        bal.Device.Porta = c.porta;
        EXPECT_EQ(ErroDe([&] { bal.Ativar(); }), c.erro);
        EXPECT_FALSE(bal.Ativo());
        // After a failed Ativar, LePeso raises an error and does not return a code such as
        // cBalPesoNadaLido.
        EXPECT_EQ(ErroDe([&] { bal.LePeso(cEsperaCurta); }), "A balança não está ativa.");
    }
}

TEST(Balanca, ModeloSemDriverOuSemModeloNaoAtiva)
{
    EmuladorBalanca emulador{balUrano};  // a port that opens: the refusal is the model's
    const struct {
        TACBrBALModelo modelo;
        const char* erro;
    } casos[] = {
        {balNenhum, "Modelo de balança não definido."},
        {balFilizola, "Não há driver para a balança modelo Filizola."},
        {balToledo2180, "Não há driver para a balança modelo Toledo2180."},
        {balLider, "Não há driver para a balança modelo Lider."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        TACBrBAL bal;
        bal.Modelo = c.modelo;
        bal.Device.Porta = emulador.Porta();
        EXPECT_EQ(ErroDe([&] { bal.Ativar(); }), c.erro);
        EXPECT_FALSE(bal.Ativo());
    }
    // The port was valid in each row, yet no request reached it: the model is refused before
    // anything is asked of the scale.
    EXPECT_EQ(emulador.Pedidos(), 0);
}

TEST(Balanca, EmuladorServeSoEnquantoExiste)
{
    // TemDriver is static, so the driver list belongs to the process and not to one TACBrBAL. The
    // test needs no other Urano emulator alive at this point.
    EXPECT_FALSE(TACBrBAL::TemDriver(balUrano));
    {
        EmuladorBalanca emulador{balUrano};
        EXPECT_TRUE(TACBrBAL::TemDriver(balUrano));
        // The emulator registers only the model it was built with.
        EXPECT_FALSE(TACBrBAL::TemDriver(balMagna));
    }
    EXPECT_FALSE(TACBrBAL::TemDriver(balUrano));
}

TEST_F(BalancaEmulada, ReativarReabreAPorta)
{
    emulador.Peso("0.500");
    // The second round works only if Desativar really released the port in the first.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        bal.Ativar();
        bal.Ativar();  // active already: the same port
        EXPECT_DOUBLE_EQ(bal.LePeso(cEsperaResposta), 0.5);
        bal.Desativar();
        EXPECT_EQ(ErroDe([&] { bal.LePeso(cEsperaCurta); }), "A balança não está ativa.");
    }
}

TEST_F(BalancaEmulada, MonitoramentoDaOPesoPedidoDepoisDaChamada)
{
    // Set before Ativar, so the reader is already running when the first weight is asked for.
    bal.MonitorarBalanca = true;
    emulador.Peso("1.000");
    bal.Ativar();
    EXPECT_DOUBLE_EQ(bal.LePeso(cEsperaResposta), 1.0);
    emulador.Peso("2.750");  // a reading asked for before the change is never the answer
    EXPECT_DOUBLE_EQ(bal.LePeso(cEsperaResposta), 2.75);
    emulador.Instavel();
    EXPECT_DOUBLE_EQ(bal.LePeso(cEsperaResposta), cBalPesoInstavel);
    emulador.SemResposta();
    // A silent scale gives cBalPesoNadaLido here as well. The readings gathered earlier by the
    // monitor do not stand in for an answer.
    EXPECT_DOUBLE_EQ(bal.LePeso(cEsperaCurta), cBalPesoNadaLido);
    bal.Desativar();  // ends the reader while it waits for an answer
    EXPECT_FALSE(bal.Ativo());
}

TEST_F(BalancaEmulada, DestruirAtivaEmMonitoramentoFechaTudo)
{
    emulador.Peso("1.000");
    {
        // Goes out of scope while active and monitoring, with no call to Desativar, so its
        // destructor must stop the reader and close the port. Otherwise the fixture's bal could
        // not read from the same port afterwards.
        TACBrBAL outra;
        outra.Modelo = balUrano;
        outra.Device.Porta = emulador.Porta();
        outra.MonitorarBalanca = true;
        outra.Ativar();
        EXPECT_DOUBLE_EQ(outra.LePeso(cEsperaResposta), 1.0);
    }
    bal.Ativar();  // the port is free again
    EXPECT_DOUBLE_EQ(bal.LePeso(cEsperaResposta), 1.0);
}

} // namespace
