/*
 * Checks the tax rules of a stock transfer: the CFOP, the CST or CSOSN, the ICMS rate, the tax
 * bases, and which natures count as a return. Most tests feed tables of inputs to free functions
 * and compare the results. The CST tests need a fixture, because the conversion between CST and
 * CSOSN is handed in as callbacks that go to a TDmPedido. Some settings are process-wide, such as
 * the store's substitution flag and the rate table, so a value changed by one test must be put
 * back before the next.
 */
#include "estoque/uFrmTransferenciaDeProdutosImpostos.h"
#include "estado/EmpresaPerfil.h"
#include "nfe/uMovi01Calc.h"
#include "shell/uDmPedido.h"
#include "shell/uLojaParametros.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace estoque;

TEST(TransferenciaImpostos_CalcularCfop, NaturezaCstEEstados)
{
    // The number at the start of the nature gives the base code, and differing states turn its
    // leading 5 into 6. A substitution CST can also replace the code: 5102 with 060 inside SP
    // becomes 5405, and with 010 from SP to RJ becomes 6409. The demonstration codes 5912 and 5913
    // ignore the CST and change only their first digit. An empty or unreadable number counts as
    // 5152 before these steps, so an empty nature with 060 inside SP ends as 5409.
    const struct { const char* natureza; const char* cst; const char* uf1; const char* uf2; const char* cfop; } casos[] = {
        {"5152-TRANSFERÊNCIA", "000", "MG", "MG", "5152"},
        {"5152-TRANSFERÊNCIA", "000", "MG", "RJ", "6152"},
        {"5102-VENDA", "060", "SP", "SP", "5405"},
        {"5102-VENDA", "010", "SP", "RJ", "6409"},
        {"5102-VENDA", "060", "SP", "RJ", "6102"},   // 060 counts in one state only
        {"5102-VENDA", "0500", "SP", "SP", "5102"},  // a CSOSN never matches
        {"5209-DEVOLUÇÃO DE TRANSFERÊNCIA", "060", "SP", "SP", "5409"},
        {"5202-DEVOLUÇÃO DE VENDA", "010", "SP", "BA", "6409"},
        {"5912-REMESSA PARA DEMONSTRAÇÃO", "060", "SP", "SP", "5912"},
        {"5913-RETORNO DE REMESSA PARA DEMONSTRAÇÃO", "010", "SP", "RJ", "6913"},
        {"TRANSF", "000", "SP", "RJ", "6152"},  // no number: 5152
        {"", "060", "SP", "SP", "5409"},
        {"51a2-X", "000", "SP", "SP", "5152"},
        {"5101-VENDA", "000", "SP", "SP", ""},  // no row: empty
    };
    for (const auto& c : casos)
        EXPECT_EQ(TransferenciaImpostos_CalcularCfop(c.cst, c.natureza, c.uf1, c.uf2), c.cfop)
            << c.natureza << " " << c.cst << " " << c.uf1 << c.uf2;
}

// Supplies the facts for CalcularCst with working conversions, and restores the global settings
// after each test.
class CstDaTransferencia : public testing::Test {
protected:
    void SetUp() override
    {
        // Taken before the form is created, so TearDown puts back the value from before any set-up
        // step.
        perfil = estado::empresa.vEmpresaIni;
        dm.reset(NovoForm<shell::TDmPedido>(nullptr));
        f.Loja = "01";
        // Both callbacks capture this and read dm when they are called, so dm must stay alive as
        // long as f is used. As f is declared after dm, it is destroyed first.
        f.CstToCsosn = [this](const std::string& c, const std::string& l) { return dm->CstToCsosn(c, false, l, ""); };
        f.CsosnToCst = [this](const std::string& c, const std::string& l) { return dm->CsosnToCst(c, l); };
    }
    void TearDown() override
    {
        estado::empresa.vEmpresaIni = perfil;
        // RegimeNormal switches this global on; left that way, it would reach later tests in the
        // same process.
        shell::vLojaPar_FrmVenda_SubTrib[1] = false;
    }
    std::string perfil;
    std::unique_ptr<shell::TDmPedido> dm;
    TTransfCstFatos f;
};

TEST_F(CstDaTransferencia, RegimeNormal)
{
    // Reading the rows: 060 stays within one state but becomes 010 across states. 020 survives
    // only with both the same state and a base reduction, otherwise it falls to 000. 100 is the
    // reverse, kept across states and turned into 000 within one.
    const struct { const char* t; bool mesmo; bool reducao; const char* c; } casos[] = {
        {"060", true, false, "060"},  {"060", false, false, "010"}, {"010", false, false, "010"},
        {"020", true, false, "000"},  {"020", false, false, "000"}, {"020", true, true, "020"},
        {"020", false, true, "000"},  {"040", false, false, "040"}, {"041", false, false, "000"},
        {"100", true, false, "000"},  {"100", false, false, "100"}, {"000", false, false, "000"},
        {"0102", true, false, "000"},  // a CSOSN back to its CST
    };
    // Regime 3 yields three-digit CST codes, even from a CSOSN input; regime 1 in the next test
    // yields CSOSN codes.
    f.RegimeOrigem = 3;
    // A store that substitutes keeps its 060.
    shell::vLojaPar_FrmVenda_SubTrib[1] = true;
    for (const auto& c : casos) {
        // Both facts are overwritten on each pass, so no row inherits them from the one before.
        f.MesmoEstado = c.mesmo;
        f.ReducaoBase = c.reducao;
        EXPECT_EQ(TransferenciaImpostos_CalcularCst(c.t, f), c.c) << c.t << " " << c.mesmo << c.reducao;
    }
}

TEST_F(CstDaTransferencia, SimplesNacionalEPerfilZKX)
{
    f.RegimeOrigem = 1;
    f.MesmoEstado = true;
    // The expected code comes from the same conversion the callback uses, so the test checks that
    // its result is passed on, not which code it is.
    const std::string csosn = dm->CstToCsosn("000", false, "01", "");
    EXPECT_EQ(TransferenciaImpostos_CalcularCst("000", f), csosn);
    f.PerfilZKX = true;
    EXPECT_EQ(TransferenciaImpostos_CalcularCst("000", f), "0102");
    // A rate of just 0.01 is enough to move the profile's code from 0102 to 0500.
    f.AliqIcmsCampo = Currency::DeDouble(0.01);
    EXPECT_EQ(TransferenciaImpostos_CalcularCst("000", f), "0500");
    // PerfilZKX and the rate are still set, so this shows that EmpresaZOFRE overrides them and
    // brings back the ordinary conversion.
    f.EmpresaZOFRE = true;
    EXPECT_EQ(TransferenciaImpostos_CalcularCst("000", f), csosn);
}

TEST(TransferenciaImpostos_AliqIcms, PerfilWZKEEstados)
{
    // Changes only 17 into 18, so a result of 18 from an input of 17 shows that the rate went
    // through this callback.
    const auto novo = [](Currency v) { return v == Currency::DeDouble(17) ? Currency::DeDouble(18) : v; };
    // With the first flag true, neither 12 nor 4 comes through: the second flag alone decides
    // between 7 and 18.
    EXPECT_EQ(TransferenciaImpostos_AliqIcms(true, false, Currency::DeDouble(12), Currency::DeDouble(4), novo),
              Currency::DeDouble(7));
    EXPECT_EQ(TransferenciaImpostos_AliqIcms(true, true, Currency::DeDouble(12), Currency::DeDouble(4), novo),
              Currency::DeDouble(18));
    // Without the profile the second flag picks the rate: true takes the first, 17, which the
    // callback makes 18; false takes the second, 12, which it leaves alone.
    EXPECT_EQ(TransferenciaImpostos_AliqIcms(false, true, Currency::DeDouble(17), Currency::DeDouble(4), novo),
              Currency::DeDouble(18));
    EXPECT_EQ(TransferenciaImpostos_AliqIcms(false, false, Currency::DeDouble(17), Currency::DeDouble(12), novo),
              Currency::DeDouble(12));
}

TEST(TransferenciaImpostos_Valores, BasesPorCodigo)
{
    // The test state puts the rates held back afterwards.
    nfe::Movi01Calc_Aliquotas() = {{"ICMS_INTERNA", "", 0, 17}, {"ICMS_INTERNA", "BA", 0, 18}};
    // The base starts as price times quantity, 10 x 3 = 30. For 010 the margin is added: 20 x
    // 1.4101 gives 28.20. For 0202 a 40 percent margin lifts 30 to 42, and a destination of regime
    // 1 takes 70.59 percent of that, 29.65. 060 has no base at all despite its margin of 33. The
    // substitution rate is 18 for BA, which has its own row in the rate table, and 17 from the
    // general row for the other states.
    const struct {
        const char* cst; const char* uf; const char* regime; bool mesmo; double redBc, mva, qt;
        double bc, bcSt, aliqSt;
    } casos[] = {
        {"000", "SP", "0", true, 0, 0, 3, 30, 0, 17},
        {"040", "BA", "0", false, 0, 0, 3, 0, 0, 18},
        {"020", "SP", "0", true, 9, 0, 2, 10, 0, 17},      // 9 of 18: half the base
        {"010", "RJ", "0", false, 0, 41.01, 2, 20, 28.20, 17},
        {"0202", "SP", "1", true, 0, 40, 3, 0, 29.65, 17},  // CSOSN margin 70.59 in one state to a Simples store
        {"0202", "SP", "0", true, 0, 40, 3, 0, 42, 17},
        {"060", "SP", "0", true, 0, 33, 3, 0, 0, 17},
    };
    for (const auto& c : casos) {
        TTransfImpostosEntrada e;
        e.Cst = c.cst;
        e.Cfop = "5152";
        e.UfDestino = c.uf;
        e.RegimeDestino = c.regime;
        e.MesmoEstado = c.mesmo;
        e.Preco = Currency::DeDouble(10);
        // The same rate serves all rows; it is also what the reduction of 9 is measured against.
        e.AliqIcms = Currency::DeDouble(18);
        e.RedBc = Currency::DeDouble(c.redBc);
        e.MvaSt = Currency::DeDouble(c.mva);
        e.Quantidade = c.qt;
        const TTransfImpostos t = TransferenciaImpostos_Valores(e);
        SCOPED_TRACE(c.cst);
        EXPECT_EQ(t.VL_BC, Currency::DeDouble(c.bc));
        EXPECT_EQ(t.VL_BC_ICMS_ST, Currency::DeDouble(c.bcSt));
        EXPECT_EQ(t.ALIQ_ST, Currency::DeDouble(c.aliqSt));
        EXPECT_EQ(t.ALIQ_ICMS, Currency::DeDouble(18));
        // The tax amount is not worked out here: it keeps the default value even where a base of
        // 30 at 18 percent would give 5.40.
        EXPECT_EQ(t.VL_ICMS, Currency());
    }
}

TEST(TransferenciaImpostos_NaturezaDevolucao, SoOsCodigosDeDevolucao)
{
    // The bare code is enough, as the description after it plays no part.
    for (const char* n : {"5209-DEVOLUÇÃO DE TRANSFERÊNCIA", "5202-DEVOLUÇÃO DE VENDA", "5209"})
        EXPECT_TRUE(TransferenciaImpostos_NaturezaDevolucao(n)) << n;
    // A cut-off code such as 520 does not match, and neither does 6209, although it differs from
    // 5209 only in the first digit.
    for (const char* n : {"5152-TRANSFERÊNCIA", "", "520", "6209"})
        EXPECT_FALSE(TransferenciaImpostos_NaturezaDevolucao(n)) << n;
}

} // namespace
