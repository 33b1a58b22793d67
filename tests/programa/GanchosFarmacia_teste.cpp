// The cash closing hands the day to the ePharma plug-in through the hook the subsystems' registration sets.
#include "fakes/ClienteConvenioFalso.h"
#include "farmacia/EPharmaDeTeste.h"
#include "financeiro/GanchosFinanceiro.h"
#include <gtest/gtest.h>
#include <filesystem>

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

} // namespace
