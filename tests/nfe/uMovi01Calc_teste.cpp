#include "nfe/uMovi01Calc.h"
#include "apoio/EstadoDeTeste.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaDB.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

using namespace nfe;

namespace uMovi01Calc_teste {

// The rates held are process state: each test leaves them as it found them.
const bool g_aliquotas = EstadoDeTeste_Guardar("nfe.movi01calc", EstadoDeTeste_Copias(Movi01Calc_Aliquotas()));

Currency C(const char* t) { return Currency::Ler(t); }

// Stores by regime: 01 normal on real profit, 02 normal on presumed profit, 03 Simples Nacional, 04 above the
// sub-limit, 05 without a regime switch; 06 normal with the ICMS out of the PIS/COFINS base.
void LojasDefinir()
{
    for (int i = 1; i <= 6; ++i) {
        shell::vLojaPar_RegimeTributario[size_t(i)] = 0;
        shell::vLojaPar_RegimeTributario3_Real[size_t(i)] = false;
        shell::vLojaPar_FrmVenda_ReducaoBC_PisCofins[size_t(i)] = false;
    }
    shell::vLojaPar_RegimeTributario[1] = 3;
    shell::vLojaPar_RegimeTributario3_Real[1] = true;
    shell::vLojaPar_RegimeTributario[2] = 3;
    shell::vLojaPar_RegimeTributario[3] = 1;
    shell::vLojaPar_RegimeTributario[4] = 2;
    shell::vLojaPar_RegimeTributario[6] = 3;
    shell::vLojaPar_FrmVenda_ReducaoBC_PisCofins[6] = true;
}

// A fresh database from db/ with its rate rows read; the business day in March 2026.
class Movi01CalcBanco : public testing::Test {
protected:
    static void SetUpTestSuite() { banco = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { banco.reset(); }
    void SetUp() override
    {
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        core::Db_ConexaoPrincipal = nullptr;
        ASSERT_TRUE(Movi01Calc_AliquotasCarregar(banco->Conexao()));
        LojasDefinir();
    }
    static inline std::unique_ptr<BancoDeTeste> banco;
    GravadorMensagens gravador;
};

TEST(Movi01Calc_CfopTipo, ListasNaOrdem)
{
    const struct { const char* cfop; int tipo; } casos[] = {
        {"5102", cCfopVenda},      {"5405", cCfopVenda},      {"6929", cCfopVenda},  {"7102", cCfopVenda},
        {"1102", cCfopCompra},     {"2923", cCfopCompra},     {"3102", cCfopImportacao},
        {"3949", cCfopImportacao}, {"1202", cCfopDevolucao},  {"2202", cCfopDevolucao},
        {"5949", cCfopOutros},     {"5101", cCfopOutros},     {"", cCfopOutros},      {"51020", cCfopOutros},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Movi01Calc_CfopTipo(c.cfop), c.tipo) << c.cfop;
}

TEST(Movi01Calc_NcmMonofasico, PrefixosExcecoesENcmsInteiros)
{
    const struct { const char* ncm; bool mono; } casos[] = {
        {"30011010", true},  {"30039099", true},  {"30039056", false},  // the one NCM of 3003 left out
        {"30049099", true},  {"30049046", false}, {"3002101", true},    // a seven-character entry, whole
        {"30021010", false}, {"30029020", true},  {"30029021", false}, {"30066000", true},
        {"33049910", true},  {"33030010", true},  {"33071000", true},   {"33061000", false},
        {"34011190", true},  {"34011900", false}, {"96032100", true},   {"3001", true},
        {"300", false},      {"", false},         {"22021000", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Movi01Calc_NcmMonofasico(c.ncm), c.mono) << c.ncm;
}

TEST(Movi01Calc_PisCst, RegimeETipoDoCfop)
{
    LojasDefinir();
    const struct { const char* loja; const char* ncm; const char* cfop; const char* cst; } casos[] = {
        {"01", "22021000", "5102", "01"}, {"01", "30049099", "5102", "04"}, {"01", "22021000", "1102", "01"},
        {"01", "22021000", "1202", "01"}, {"01", "22021000", "3102", "98"}, {"01", "22021000", "5949", "99"},
        {"02", "22021000", "1102", "98"}, {"02", "22021000", "2202", "98"}, {"02", "22021000", "5405", "01"},
        {"03", "22021000", "1202", "98"}, {"03", "30049099", "5102", "04"}, {"03", "22021000", "5102", "49"},
        {"03", "22021000", "3102", "99"}, {"04", "22021000", "1101", "98"}, {"04", "22021000", "5949", "99"},
        {"05", "22021000", "5102", "99"}, {"05", "22021000", "1102", "99"},
        {"99", "22021000", "5102", "99"},  // outside the stores: no regime
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.loja) + " " + c.ncm + " " + c.cfop);
        std::string pis = "x", cofins = "x";
        EXPECT_EQ(Movi01Calc_PisCst(c.loja, c.ncm, c.cfop, pis), c.cst);
        EXPECT_EQ(pis, c.cst);
        EXPECT_EQ(Movi01Calc_CofinsCst(c.loja, c.ncm, c.cfop, cofins), c.cst);
        EXPECT_EQ(cofins, c.cst);
    }
}

TEST(Movi01Calc_CestConferir, CstQueExigeSemCestMostraAMensagemPedida)
{
    const struct { const char* cst; bool exige; } exige[] = {
        {"010", true},  {"060", true},   {"090", true},  {"0201", true}, {"0500", true}, {"0900", true},
        {"000", false}, {"020", false},  {"0102", false}, {"0101", false}, {"60", false}, {"", false},
    };
    for (const auto& c : exige)
        EXPECT_EQ(Movi01Calc_CstExigeCest(c.cst), c.exige) << c.cst;

    GravadorMensagens gravador;
    EXPECT_TRUE(Movi01Calc_CestConferir(nullptr, "000", "", true));
    EXPECT_TRUE(Movi01Calc_CestConferir(nullptr, "060", "2800100", true));
    EXPECT_FALSE(Movi01Calc_CestConferir(nullptr, "060", "   ", false));
    EXPECT_TRUE(gravador.Caixas().empty());  // the flag off: no box

    EXPECT_FALSE(Movi01Calc_CestConferir(nullptr, "0500", "", true));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "Não foi encontrado o código CEST para o produto!");
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtInformation);
    EXPECT_EQ(gravador.Ultima().largura, 500);
    EXPECT_EQ(gravador.Ultima().altura, 220);
}

TEST(Movi01Calc_MvaCsosn202, SoCsosn202LocalParaSimples)
{
    EXPECT_EQ(Movi01Calc_MvaCsosn202("1", true, "0202"), C("70,59"));
    EXPECT_EQ(Movi01Calc_MvaCsosn202("1", false, "0202"), Currency());
    EXPECT_EQ(Movi01Calc_MvaCsosn202("3", true, "0202"), Currency());
    EXPECT_EQ(Movi01Calc_MvaCsosn202("1", true, "0102"), Currency());
    EXPECT_EQ(Movi01Calc_MvaCsosn202("1", true, "010"), Currency());
}

TEST(Movi01Calc_IcmsStBase, MargensEDescontoDoPedido)
{
    const struct { const char* cst; const char* preco; double qt; const char* s; const char* m; const char* desc;
                   const char* bruto; const char* base; } casos[] = {
        {"0202", "10", 1, "70,59", "0", "0", "0", "7,06"},
        {"010", "10", 1, "0", "40", "0", "0", "14"},
        {"010", "10", 1, "0", "40", "10", "100", "12,6"},
        {"010", "10", 1, "0", "40", "10", "0", "14"},    // no gross total: no ratio
        {"010", "10", 1, "0", "40", "0", "100", "14"},   // no discount
        {"0202", "10", 2, "50", "40", "0", "0", "14"},   // special margin times the MVA
        {"010", "3,33", 3, "0", "0", "0", "0", "9,99"},
        {"060", "10", 1, "0", "40", "0", "0", "0"},
        {"0500", "10", 1, "0", "40", "0", "0", "0"},
        {"0102", "10", 1, "70,59", "0", "0", "0", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cst) + " " + c.preco + " " + c.s + " " + c.m + " " + c.desc);
        EXPECT_EQ(Movi01Calc_IcmsStBase(c.cst, C(c.preco), c.qt, C(c.s), C(c.m), C(c.desc), C(c.bruto)), C(c.base));
    }
}

TEST(Movi01Calc_IcmsBase, CodigosFatorDescontoEDeducao)
{
    EXPECT_EQ(Movi01Calc_IcmsFatorReducao("020", C("12"), C("18")), C("0,6667"));
    EXPECT_EQ(Movi01Calc_IcmsFatorReducao("000", C("12"), C("18")), Currency());
    EXPECT_EQ(Movi01Calc_IcmsFatorReducao("020", C("12"), C("0")), Currency());  // no full rate: no factor

    const struct { const char* cst; const char* bruto; const char* desc; const char* fator; const char* preco;
                   double qt; const char* base; } casos[] = {
        {"000", "0", "0", "0", "10", 3, "30"},
        {"000", "0", "0", "0", "1,2345", 1, "1,2345"},   // no ratio: the product as it is
        {"020", "0", "0", "0,6667", "100", 1, "66,67"},
        {"000", "100", "3", "0", "10", 3, "29,1"},
        {"000", "700", "1", "0", "1000", 1, "998,6"},    // ratio taken to four decimals: 0.0014
        {"040", "0", "0", "0", "10", 1, "0"},   {"041", "0", "0", "0", "10", 1, "0"},
        {"050", "0", "0", "0", "10", 1, "0"},   {"060", "0", "0", "0", "10", 1, "0"},
        {"0101", "0", "0", "0", "10", 1, "0"},  {"0102", "0", "0", "0", "10", 1, "0"},
        {"0103", "0", "0", "0", "10", 1, "0"},  {"0202", "0", "0", "0", "10", 1, "0"},
        {"0300", "0", "0", "0", "10", 1, "0"},  {"0500", "0", "0", "0", "10", 1, "0"},
        {"0900", "0", "0", "0", "10", 1, "10"}, {"010", "0", "0", "0", "10", 1, "10"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cst) + " " + c.preco + " " + c.desc + "/" + c.bruto);
        EXPECT_EQ(Movi01Calc_IcmsBase(c.cst, C(c.bruto), C(c.desc), C(c.fator), C(c.preco), c.qt), C(c.base));
    }

    EXPECT_EQ(Movi01Calc_IcmsBaseDeduzida("000", C("10"), 2, Currency(), C("1,5")), C("18,5"));
    EXPECT_EQ(Movi01Calc_IcmsBaseDeduzida("000", C("1,2345"), 1, Currency(), Currency()), C("1,2345"));
    EXPECT_EQ(Movi01Calc_IcmsBaseDeduzida("000", C("1,2345"), 1, Currency(), C("0,2")), C("1,03"));
    EXPECT_EQ(Movi01Calc_IcmsBaseDeduzida("020", C("100"), 1, C("0,6667"), C("6,67")), C("60"));
    // A code without ICMS base keeps none: a discount share never makes it negative.
    EXPECT_EQ(Movi01Calc_IcmsBaseDeduzida("040", C("10"), 1, Currency(), C("1,5")), Currency());
    EXPECT_EQ(Movi01Calc_IcmsBaseDeduzida("0102", C("10"), 1, Currency(), C("1,5")), Currency());
}

TEST(Movi01Calc_PisValor, MonofasicoZeroSenaoCentavos)
{
    EXPECT_EQ(Movi01Calc_PisValor("22021000", "5102", C("1,65"), C("100")), C("1,65"));
    EXPECT_EQ(Movi01Calc_CofinsValor("22021000", "5102", C("7,6"), C("100")), C("7,6"));
    EXPECT_EQ(Movi01Calc_PisValor("22021000", "5102", C("0,65"), C("33,33")), C("0,22"));  // 0.216645
    EXPECT_EQ(Movi01Calc_CofinsValor("22021000", "5102", C("3"), C("0,5")), C("0,02"));    // 0.015: to even
    EXPECT_EQ(Movi01Calc_PisValor("30049099", "5102", C("1,65"), C("100")), Currency());
    EXPECT_EQ(Movi01Calc_CofinsValor("30049099", "5102", C("7,6"), C("100")), Currency());
}

// ---------------------------------------------------------------- rates and margins of the database

TEST_F(Movi01CalcBanco, AliquotaInternaPorUf)
{
    const struct { const char* uf; double aliq; } casos[] = {
        {"AP", 18}, {"AM", 18}, {"BA", 18}, {"DF", 18}, {"MA", 18}, {"PB", 18}, {"PE", 18}, {"RN", 18},
        {"RS", 18}, {"rs", 18}, {"SE", 18}, {"TO", 18}, {"MG", 17}, {"SP", 17}, {"GO", 17}, {"", 17},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Movi01Calc_AliqIcmsInterna(c.uf), c.aliq) << c.uf;
}

TEST_F(Movi01CalcBanco, AliquotasPisCofinsPorRegimeELucro)
{
    const struct { const char* loja; const char* ncm; const char* cfop; const char* pis; const char* cofins; } casos[] = {
        {"01", "22021000", "5102", "1,65", "7,6"}, {"02", "22021000", "5102", "0,65", "3"},
        {"01", "22021000", "1202", "1,65", "7,6"}, {"02", "22021000", "2202", "0,65", "3"},
        {"01", "22021000", "1102", "1,65", "7,6"}, {"02", "22021000", "1102", "0", "0"},
        {"01", "22021000", "3102", "1,65", "8,6"}, {"02", "22021000", "3102", "1,65", "8,6"},
        {"01", "22021000", "5949", "0", "0"},      {"01", "30049099", "5102", "0", "0"},
        {"03", "22021000", "5102", "0", "0"},      {"04", "22021000", "3102", "0", "0"},
        {"05", "22021000", "5102", "0", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.loja) + " " + c.ncm + " " + c.cfop);
        EXPECT_EQ(Movi01Calc_PisAliquota(c.loja, c.ncm, c.cfop), C(c.pis));
        EXPECT_EQ(Movi01Calc_CofinsAliquota(c.loja, c.ncm, c.cfop), C(c.cofins));
    }
}

TEST_F(Movi01CalcBanco, BasePisCofins)
{
    const struct { const char* loja; const char* ncm; const char* cfop; const char* bruto; const char* desc;
                   const char* preco; double qt; const char* icms; const char* base; } casos[] = {
        {"01", "22021000", "3102", "0", "0", "100", 1, "0", "115,95"},   // import: 1.15953
        {"02", "22021000", "3949", "0", "0", "50", 2, "0", "115,95"},
        {"01", "22021000", "5102", "0", "0", "100", 1, "18", "100"},
        {"06", "22021000", "5102", "0", "0", "100", 1, "18", "82"},      // ICMS out of the base
        {"06", "22021000", "1102", "0", "0", "100", 1, "18", "100"},     // only sales lose the ICMS
        {"01", "22021000", "1202", "0", "0", "10", 3, "0", "30"},
        {"01", "22021000", "5102", "100", "10", "100", 1, "0", "90"},
        {"01", "22021000", "5949", "0", "0", "100", 1, "0", "0"},
        {"01", "30049099", "5102", "0", "0", "100", 1, "0", "0"},
        {"03", "22021000", "5102", "0", "0", "100", 1, "0", "0"},
        {"04", "22021000", "3102", "0", "0", "100", 1, "0", "0"},
        {"05", "22021000", "5102", "0", "0", "100", 1, "0", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.loja) + " " + c.ncm + " " + c.cfop);
        EXPECT_EQ(Movi01Calc_PisCofinsBase(c.loja, c.ncm, c.cfop, C(c.bruto), C(c.desc), C(c.preco), c.qt, C(c.icms)),
                  C(c.base));
    }
}

TEST_F(Movi01CalcBanco, NovaAliquotaEDadoComDataDeInicio)
{
    banco->Conexao().ExecSQL("insert into TRIBUTO_ALIQUOTA (TRIBUTO, CASO, VIGENCIAINICIO, VALOR) "
                             "values ('PIS', 'VENDA_REAL', '2026-04-01', 2.1)");
    banco->Conexao().ExecSQL("insert into TRIBUTO_ALIQUOTA (TRIBUTO, CASO, VIGENCIAINICIO, VALOR) "
                             "values ('ICMS_INTERNA', 'MG', '2026-04-01', 18)");
    ASSERT_TRUE(Movi01Calc_AliquotasCarregar(banco->Conexao()));
    banco->Conexao().ExecSQL("delete from TRIBUTO_ALIQUOTA where VIGENCIAINICIO = '2026-04-01'");

    shell::vDataHoje = EncodeDate(2026, 3, 31);
    EXPECT_EQ(Movi01Calc_PisAliquota("01", "22021000", "5102"), C("1,65"));
    EXPECT_EQ(Movi01Calc_AliqIcmsInterna("MG"), 17);
    shell::vDataHoje = EncodeDate(2026, 4, 1);
    EXPECT_EQ(Movi01Calc_PisAliquota("01", "22021000", "5102"), C("2,1"));
    EXPECT_EQ(Movi01Calc_AliqIcmsInterna("MG"), 18);
    EXPECT_EQ(Movi01Calc_AliqIcmsInterna("SP"), 17);
    EXPECT_EQ(Movi01Calc_PisAliquota("02", "22021000", "5102"), C("0,65"));  // other cases keep their rows
}

TEST_F(Movi01CalcBanco, SemAliquotaEmVigorNaoTributaComZero)
{
    shell::vDataHoje = EncodeDate(1999, 12, 31);  // before every row
    EXPECT_THROW(Movi01Calc_PisAliquota("01", "22021000", "5102"), EMovi01CalcAliquota);
    EXPECT_THROW(Movi01Calc_AliqIcmsInterna("SP"), EMovi01CalcAliquota);
    // Rules that give 0 need no rate.
    EXPECT_EQ(Movi01Calc_PisAliquota("03", "22021000", "5102"), Currency());

    shell::vDataHoje = 0;  // before the login: the computer's day
    EXPECT_EQ(Movi01Calc_AliqIcmsInterna("SP"), 17);

    shell::vDataHoje = EncodeDate(2026, 3, 14);
    Movi01Calc_Aliquotas().clear();  // nothing held and no main connection to read it from
    EXPECT_THROW(Movi01Calc_CofinsAliquota("01", "22021000", "5102"), EMovi01CalcAliquota);

    // On first use the rows come from the main connection.
    TIBCConnection& conexao = banco->Conexao();
    core::Db_ConexaoPrincipal = [&conexao] { return &conexao; };
    EXPECT_EQ(Movi01Calc_CofinsAliquota("01", "22021000", "5102"), C("7,6"));
    EXPECT_FALSE(Movi01Calc_Aliquotas().empty());
}

TEST_F(Movi01CalcBanco, MvaDaTabelaPorNcmEUf)
{
    banco->Conexao().ExecSQL("update or insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('52', 'GOIAS', 'GO')");
    banco->Conexao().ExecSQL("update or insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('35', 'SAO PAULO', 'SP')");
    banco->Conexao().ExecSQL("update or insert into PROD01_NCMMVA (NCM, COD_UF, MVA_LOCAL, MVA_INTERIOR) "
                             "values ('22021000', '52', 40.5, 55.25)");
    banco->Conexao().ExecSQL("update or insert into PROD01_NCMMVA (NCM, COD_UF, MVA_LOCAL, MVA_INTERIOR) "
                             "values ('22021000', '35', 30, 45)");

    TIBCConnection& c = banco->Conexao();
    EXPECT_EQ(Movi01Calc_MvaNcmUf(c, true, "22021000", "GO"), C("40,5"));
    EXPECT_EQ(Movi01Calc_MvaNcmUf(c, false, "22021000", "GO"), C("55,25"));
    EXPECT_EQ(Movi01Calc_MvaNcmUf(c, false, "22021000", "SP"), C("45"));
    EXPECT_EQ(Movi01Calc_MvaNcmUf(c, true, "22029000", "GO"), Currency());  // no row
    EXPECT_EQ(Movi01Calc_MvaNcmUf(c, true, "22021000", "MT"), Currency());  // UF not in CAD_UF
    EXPECT_EQ(Movi01Calc_MvaNcmUf(c, true, "1' or '1", "GO"), Currency());  // a value, never SQL
    EXPECT_EQ(Movi01Calc_MvaNcmUf(c, true, "22021000' or '1'='1", "GO"), Currency());
    EXPECT_EQ(Movi01Calc_MvaNcmUf(c, true, "22021000", "GO' or '1'='1"), Currency());
    EXPECT_TRUE(gravador.Caixas().empty());

    // An empty NCM or UF: the fixed margins, without reading (a closed connection would fail the read).
    TIBCConnection fechada;
    EXPECT_EQ(Movi01Calc_MvaNcmUf(fechada, true, "", "GO"), C("33"));
    EXPECT_EQ(Movi01Calc_MvaNcmUf(fechada, false, "", "GO"), C("41,01"));
    EXPECT_EQ(Movi01Calc_MvaNcmUf(fechada, true, "22021000", ""), C("33"));
    EXPECT_EQ(Movi01Calc_MvaNcmUf(fechada, false, "22021000", ""), C("41,01"));
}

} // namespace uMovi01Calc_teste
