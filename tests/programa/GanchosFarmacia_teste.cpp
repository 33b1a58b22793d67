// The cash closing hands the day to the ePharma plug-in through the hook the subsystems' registration sets; the
// check the menu runs before the sales screen annuls a TrnCentre sale left pending.
#include "fakes/ClienteConvenioFalso.h"
#include "fakes/ClienteTrnCentreFalso.h"
#include "farmacia/uDmTrnCentre.h"
#include "shell/uRegistro.h"
#include "farmacia/EPharmaDeTeste.h"
#include "financeiro/GanchosFinanceiro.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

namespace {

class FechamentoDoDiaEPharma : public EPharmaDeTeste {
protected:
    void SetUp() override
    {
        EPharmaDeTeste::SetUp();
        farmacia::DmEPharmaWeb = &epharma;
    }
    void TearDown() override
    {
        farmacia::DmEPharmaWeb = nullptr;
        EPharmaDeTeste::TearDown();
    }
};

// With the plug-in installed the day's query is dropped and the closing sent; without it nothing is written.
TEST_F(FechamentoDoDiaEPharma, SoComOPluginInstalado)
{
    ASSERT_TRUE(financeiro::FechaValores_EPharmaFechamentoDoDia);
    const farmacia::TConvenioTrocaArquivos a = farmacia::TDmEPharmaWeb::Troca(farmacia::ePhFechamento10_20).Arquivos();
    TForm dono(nullptr);

    financeiro::FechaValores_EPharmaFechamentoDoDia(&dono);
    EXPECT_FALSE(std::filesystem::exists(CaminhoReal(farmacia::TDmEPharmaWeb::Pasta())));
    EXPECT_EQ(relogio.Pausas(), 0);

    ClienteConvenioFalso plugin(a.Requisicao, a.Resposta);  // makes the plug-in's folders
    plugin.Ligar(relogio);
    plugin.Responder = [](const std::vector<std::string>& pedido) {
        return std::vector<std::string>{pedido[0].substr(0, 6) + "OK"};
    };
    farmacia::Convenio_LinhaAcrescentar(epharma.CdsConsulta, {{"Resposta", true}});
    financeiro::FechaValores_EPharmaFechamentoDoDia(&dono);
    ASSERT_EQ(plugin.Pedidos().size(), 1u);
    EXPECT_EQ(plugin.Pedidos()[0], std::vector<std::string>{"00011020"});
    EXPECT_TRUE(epharma.CdsConsulta.IsEmpty());
    EXPECT_TRUE(gravador.Caixas().empty());
}

class PendenciaTrnCentre : public EPharmaDeTeste {
protected:
    void SetUp() override
    {
        EPharmaDeTeste::SetUp();
        farmacia::DmTrnCentre = &trn;
    }
    void TearDown() override
    {
        farmacia::DmTrnCentre = nullptr;
        EPharmaDeTeste::TearDown();
    }
    farmacia::TDmTrnCentre trn{nullptr};
};

// The registered check opens the sales screen at once with nothing pending; a sale left effected is annulled with
// the client first.
TEST_F(PendenciaTrnCentre, VerificacaoRegistradaAnulaAVendaPendente)
{
    ClienteTrnCentreFalso cliente(relogio);
    TForm dono(nullptr);
    EXPECT_TRUE(shell::Registro().Verificar("TrnCentre_AnularPendencia", &dono));
    EXPECT_TRUE(cliente.Pedidos().empty());

    const std::string copia = CaminhoReal(farmacia::TDmTrnCentre::RespostaCopia(farmacia::TrEfetiv));
    std::ofstream(copia, std::ios::binary) << "000-000 = 0210\r\n001-000 = 5150\r\n040-000 = VMS77\r\n";
    EXPECT_TRUE(shell::Registro().Verificar("TrnCentre_AnularPendencia", &dono));
    ASSERT_EQ(cliente.DoTipo("0420").size(), 1u);
    EXPECT_EQ(ClienteTrnCentreFalso::Campo(cliente.DoTipo("0420")[0], "001-000"), "5150");
    EXPECT_FALSE(std::filesystem::exists(copia));
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"001 - Operação anterior cancelada com sucesso"});
}

} // namespace
