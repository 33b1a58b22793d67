#include "vendas/bibliotecaAcbrBalanca.h"
#include "BalancaDeTeste.h"
#include <gtest/gtest.h>
#include <memory>

using namespace vendas;

namespace {

TEST(Balanca_Modelo, MapaDaConfiguracao)
{
    const struct {
        int configuracao;
        TACBrBALModelo modelo;
    } casos[] = {
        {0, balNenhum},    {1, balFilizola},  {2, balToledo},   {3, balToledo2090},
        {4, balUrano},     // not balToledo2180, the fifth of the component's list
        {5, balLucasTec},  {6, balMagna},     {7, balDigitron}, {8, balMagellan},
        {9, balUranoPOP},  {10, balLider},    {11, balNenhum},  {-1, balNenhum},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.configuracao);
        EXPECT_EQ(Balanca_Modelo(c.configuracao), c.modelo);
    }
}

TEST(Balanca_MsgErro, TextoPelaParteInteiraDoCodigo)
{
    const struct {
        double leitura;
        const char* texto;
    } casos[] = {
        {0, "TimeOut !\r\nColoque o produto sobre a Balança!"},
        {-0.5, "TimeOut !\r\nColoque o produto sobre a Balança!"},
        {-1, "Peso Instavel ! \r\nTente Nova Leitura"},
        {-1.9, "Peso Instavel ! \r\nTente Nova Leitura"},
        {-2, "Peso Negativo !"},
        {-10, "Sobrepeso !"},
        {-10.4, "Sobrepeso !"},
        {-3, "Erro na leitura"},
        {-9, "Erro na leitura"},
        {-11, "Erro na leitura"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.leitura);
        EXPECT_EQ(Balanca_MsgErro(c.leitura), c.texto);
    }
}

TEST(Balanca_Configurar, ComponenteTomaAConfiguracaoDaEstacao)
{
    EmuladorBalanca emulador{balUrano};
    Estacao_ComBalanca(emulador.Porta());
    TACBrBAL bal;
    bal.Modelo = balUrano;
    bal.Device.Porta = emulador.Porta();
    bal.Ativar();

    shell::vCfg_BalancaModelo = 9;
    shell::vCfg_BalancaPorta = "/dev/ttyUSB3";
    shell::vCfg_BalancaBaud = 4800;
    shell::vCfg_BalancaData = 7;
    shell::vCfg_BalancaParity = 2;
    shell::vCfg_BalancaStop = 1;
    shell::vCfg_BalancaHandShake = 3;
    shell::vCfg_BalancaMonitorar = true;
    Balanca_Configurar(bal);
    EXPECT_FALSE(bal.Ativo());  // an active component is closed first
    EXPECT_EQ(bal.Modelo, balUranoPOP);
    EXPECT_EQ(bal.Device.Porta, "/dev/ttyUSB3");
    EXPECT_EQ(bal.Device.Baud, 4800);
    EXPECT_EQ(bal.Device.Data, 7);
    EXPECT_EQ(bal.Device.Parity, TBalancaParidade::pEven);
    EXPECT_EQ(bal.Device.Stop, TBalancaParada::s1eMeio);
    EXPECT_EQ(bal.Device.HandShake, TBalancaHandShake::hsDTR_DSR);
    EXPECT_TRUE(bal.MonitorarBalanca);
}

TEST(Balanca_LerPeso, PesoOuMotivoEEstadoLimpoACadaLeitura)
{
    EmuladorBalanca emulador{balUrano};
    const struct {
        void (*responder)(EmuladorBalanca&);
        int timeOut;
        bool lido;
        double peso;
        const char* msg;
    } casos[] = {
        {[](EmuladorBalanca& e) { e.Peso("0.7325"); }, cBalancaEsperaResposta, true, 0.7325, ""},
        {[](EmuladorBalanca& e) { e.SemResposta(); }, 100, false, 0, "TimeOut !\r\nColoque o produto sobre a Balança!"},
        {[](EmuladorBalanca& e) { e.Instavel(); }, cBalancaEsperaResposta, false, -1,
         "Peso Instavel ! \r\nTente Nova Leitura"},
        {[](EmuladorBalanca& e) { e.Negativo(); }, cBalancaEsperaResposta, false, -2, "Peso Negativo !"},
        {[](EmuladorBalanca& e) { e.Sobrepeso(); }, cBalancaEsperaResposta, false, -10, "Sobrepeso !"},
        {[](EmuladorBalanca& e) { e.ErroDeLeitura(); }, cBalancaEsperaResposta, false, -9, "Erro na leitura"},
        {[](EmuladorBalanca& e) { e.Peso("1.5"); }, cBalancaEsperaResposta, true, 1.5, ""},  // the reason is gone
    };
    for (bool monitorar : {false, true}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.msg) + (monitorar ? " (monitoring)" : ""));
            Estacao_ComBalanca(emulador.Porta(), c.timeOut);
            shell::vCfg_BalancaMonitorar = monitorar;
            c.responder(emulador);
            TACBrBAL bal;
            vBalancaPeso = 99;
            vBalancaMsgErro = "de antes";
            ASSERT_TRUE(Balanca_Ativar(nullptr, bal));
            EXPECT_EQ(vBalancaPeso, 0);
            EXPECT_EQ(vBalancaMsgErro, "");
            EXPECT_EQ(Balanca_LerPeso(nullptr, bal), c.lido);
            EXPECT_DOUBLE_EQ(vBalancaPeso, c.peso);
            EXPECT_EQ(vBalancaMsgErro, c.msg);
            Balanca_Desativar(nullptr, bal);
            EXPECT_FALSE(bal.Ativo());
        }
    }
}

TEST(Balanca_Ativar, SemDriverOuPortaQueNaoAbreLevanta)
{
    EmuladorBalanca emulador{balUrano};
    const struct {
        int modelo;
        std::string porta;
        const char* erro;
    } casos[] = {
        {1, emulador.Porta(), "Não há driver para a balança modelo Filizola."},
        {0, emulador.Porta(), "Modelo de balança não definido."},
        {4, "/dev/mervan-sem-balanca",
         "Não foi possível abrir a porta da balança \"/dev/mervan-sem-balanca\" (porta inexistente)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        Estacao_ComBalanca(c.porta);
        shell::vCfg_BalancaModelo = c.modelo;
        TACBrBAL bal;
        try {
            Balanca_Ativar(nullptr, bal);
            ADD_FAILURE() << "no exception";
        } catch (const EBalanca& e) {
            EXPECT_EQ(std::string(e.what()), c.erro);
        }
        EXPECT_FALSE(bal.Ativo());
    }
    EXPECT_EQ(emulador.Pedidos(), 0);
}

class Prod01VenderPorPeso : public ComProdutosPorPeso {};

TEST_F(Prod01VenderPorPeso, SoSMarcaPorPeso)
{
    const struct {
        const char* codProd;
        bool porPeso;
    } casos[] = {
        {"00001", true},
        {"00002", false},
        {"00003", false},
        {"00004", false},        // null
        {"00005", false},        // lower case is not the mark
        {"99999", false},        // not found
        {"0'001", false},        // a quote is a value, not SQL
        {"00001001", false},     // longer than a product code: no row, no error
        {"", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codProd);
        std::unique_ptr<TIBCQuery> query;
        EXPECT_EQ(Prod01_VenderPorPeso(query, c.codProd), c.porPeso);
        ASSERT_NE(query, nullptr);  // the caller's to close and free
    }
    for (const auto& c : gravador.Caixas())
        ADD_FAILURE() << c.texto;
}

} // namespace
