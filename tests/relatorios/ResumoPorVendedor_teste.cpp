#include "relatorios/ResumoMensalDeTeste.h"

namespace {

class ResumoPorVendedor : public ComResumoMensal {};

TEST_F(ResumoPorVendedor, TheFixtureLoads)
{
    EXPECT_TRUE(gravador.Caixas().empty());
}

} // namespace
