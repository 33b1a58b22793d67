#include "core/bibliotecaNumeros.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/sistema/Excecoes.h"
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>

using namespace core;

TEST(StrParaInteiro, MilharForaEDecimaisCortados)
{
    const struct { const char* texto; int valor; } casos[] = {
        {"9.876,54", 9876},  // thousands dropped, cut at the decimal separator
        {"1.000", 1000},
        {"42", 42},
        {"-7", -7},
        {" 5 ", 5},
        {",9", 0},
        {"", 0},
        {"letras", 0},
        {"12a", 0},
        {"99999999999", 0},  // beyond an integer
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(StrParaInteiro(c.texto), c.valor);
    }
}

TEST(StrParaInteiroPadrao, TextoInteiroOuOPadrao)
{
    EXPECT_EQ(StrParaInteiroPadrao("12", -1), 12);
    EXPECT_EQ(StrParaInteiroPadrao("1.000", -1), -1);  // no separators here
    EXPECT_EQ(StrParaInteiroPadrao("", -1), -1);
    EXPECT_EQ(StrParaInteiroPadrao("x", 3), 3);
}

TEST(StrParaCurrency, MilharForaEZeroQuandoNaoLe)
{
    const struct { const char* texto; int64_t bruto; } casos[] = {
        {"9.876,54", 98765400},
        {"1.500", 15000000},
        {"0,0001", 1},
        {"-2,5", -25000},
        {"", 0},
        {"trinta", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(StrParaCurrency(c.texto), Currency::DeBruto(c.bruto));
    }
}

TEST(Arredonda, MetadeParaOParNoValorEstendido)
{
    const struct { double valor; int casas; double esperado; } casos[] = {
        {2.5, 0, 2},        // an exact half goes to even, not up
        {3.5, 0, 4},
        {-2.5, 0, -2},      // nor away from zero
        {-3.5, 0, -4},
        {0.125, 2, 0.12},   // exact in binary: a true tie
        {0.135, 2, 0.14},   // stored just above the half
        {1.005, 2, 1.00},   // stored just below the half
        {2.675, 2, 2.67},
        {0.015, 2, 0.01},   // stored below the half, its double product lands on it
        {0.155, 2, 0.15},
        {0.025, 2, 0.03},   // stored above the half, its double product lands on it
        {-1.237, 2, -1.24},
        {1234.5678, 3, 1234.568},
        {7.6, -1, 8},       // no decimals below 0
        {0.123456789, 30, 0.123456789},  // beyond the 64-bit factor: 18 decimals
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.valor << " " << c.casas);
        EXPECT_EQ(Arredonda(c.valor, c.casas), c.esperado);
    }
    EXPECT_EQ(Arredonda(1e300, 2), 1e300);  // no integer range to leave
    EXPECT_TRUE(std::isnan(Arredonda(std::nan(""), 2)));
}

TEST(Trunca, CortaDepoisDoAjusteNoSentidoDoSinal)
{
    const struct { double valor; int casas; double esperado; } casos[] = {
        {0.29, 2, 0.29},
        {2.675, 2, 2.67},
        {1.23456, 3, 1.234},
        {-1.239, 2, -1.23},    // toward zero
        {5, -1, 5},            // negative decimals count as 0
        {5.9, -1, 5},
        {0, 2, 0},
        {1.15, 2, 1.15},       // 1.15 * 100 is stored just below 115
        {4.35, 2, 4.35},
        {-1.15, 2, -1.15},     // the nudge follows the sign
        {0.9999999, 2, 1.00},  // within 0.00001 of a cent
        {0.99999, 2, 0.99},    // not within it
        {9.999, 2, 9.99},      // 10 % of 99.99
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.valor << " " << c.casas);
        EXPECT_EQ(Trunca(c.valor, c.casas), c.esperado);
    }
    EXPECT_TRUE(std::signbit(Trunca(-0.0, 2)));  // a zero comes back as it is
}

class ComPerfilDeLoja : public testing::Test {  // the store switches are globals: put them back
protected:
    void TearDown() override
    {
        vArredondarMultiplicacao = false;
        estado::empresa.vLojaMod_Prod01UsarPrecoAtacado = false;
    }
};

TEST_F(ComPerfilDeLoja, MultiplicaTruncaOuArredondaPeloPerfil)
{
    // 3 x 0.335 is stored just above 1.005.
    EXPECT_EQ(MultiplicaArredondando(2, 3, 0.335), 1.00);
    EXPECT_EQ(MultiplicaArredondando(2, 3, 0.3351), 1.00);
    EXPECT_EQ(MultiplicaArredondando(2, 2, 0.575), 1.15);  // stored below 1.15: nudged, not a cent short
    vArredondarMultiplicacao = true;
    EXPECT_EQ(MultiplicaArredondando(2, 3, 0.335), 1.01);
    EXPECT_EQ(MultiplicaArredondando(2, 3, 0.3351), 1.01);
    EXPECT_EQ(MultiplicaArredondando(2, 0.5, 0.25), 0.12);  // 0.125: a tie to even
}

TEST_F(ComPerfilDeLoja, CasasDoValorEDoPreco)
{
    const struct { int menor, maior; double valor; int casas; } casos[] = {
        {2, 10, 12, 2},
        {2, 10, 1.23456, 5},
        {2, 2, 1.23456, 2},
        {0, 10, 0.1 + 0.2, 1},         // 15 significant digits: 0.3
        {0, 10, 1.5e-7, 0},            // exponent form
        {2, 10, 0.00005, 5},           // still fixed down to 0.00001
        {0, 20, -0.0000123456, 10},
        {0, 10, 0.0000099, 0},         // below it: exponent form
        {0, 20, 1e15 + 0.5, 0},
        {-3, 10, 7, 0},                // lowest below 0 counts as 0
        {4, 1, 1.23456, 4},            // highest below lowest counts as lowest
        {2, 10, -0.000123456789, 10},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.valor);
        EXPECT_EQ(CasasDecimaisDoValor(c.menor, c.maior, c.valor), c.casas);
    }

    EXPECT_EQ(CasasDecimaisPreco(), 2);
    EXPECT_EQ(ArredondaPelasCasas(1.23456), 1.23);
    EXPECT_EQ(TruncaPelasCasas(1.239), 1.23);
    EXPECT_EQ(FormataPelasCasas(1.5), "1,50");
    estado::empresa.vLojaMod_Prod01UsarPrecoAtacado = true;
    EXPECT_EQ(CasasDecimaisPreco(), 10);
    EXPECT_EQ(ArredondaPelasCasas(1.23456), 1.23456);
    EXPECT_EQ(TruncaPelasCasas(0.123456789012), 0.1234567890);
    EXPECT_EQ(FormataPelasCasas(1.2345), "1,2345");
    EXPECT_EQ(FormataPelasCasas(2), "2,00");
}

TEST(EhNumero, InteiroEPar)
{
    EXPECT_TRUE(EhNumeroInteiro(3));
    EXPECT_TRUE(EhNumeroInteiro(-4));
    EXPECT_FALSE(EhNumeroInteiro(3.0000001));
    EXPECT_FALSE(EhNumeroInteiro(-0.5));
    EXPECT_FALSE(EhNumeroInteiro(std::nan("")));
    EXPECT_TRUE(EhNumeroPar(0));
    EXPECT_TRUE(EhNumeroPar(-4));
    EXPECT_FALSE(EhNumeroPar(-3));  // the remainder of a negative odd number is -1
    EXPECT_FALSE(EhNumeroPar(7));
}

TEST(MascaraCasasDecimais, ZerosEAgrupamento)
{
    EXPECT_EQ(MascaraCasasDecimais(3, true), ",0.000");
    EXPECT_EQ(MascaraCasasDecimais(0, false), "0");
    EXPECT_EQ(MascaraCasasDecimais(-2, true), ",0");
    EXPECT_EQ(MascaraCasasDecimais(2, false), "0.00");
}

TEST(FormataCasas, ValoresComOsSeparadoresDoSistema)
{
    const struct { int casas; double valor; const char* texto; } casos[] = {
        {2, 1234.5, "1234,50"},
        {2, 1.005, "1,01"},          // shown digits round half away from zero
        {2, -1.005, "-1,01"},
        {2, 0.125, "0,13"},
        {0, 2.5, "3"},
        {2, -0.004, "0,00"},         // no sign on a zero
        {2, 9.999, "10,00"},         // the carry reaches the integer part
        {3, 0.0004, "0,000"},
        {3, 0.0005, "0,001"},
        {1, 0.04, "0,0"},
        {10, 1.2345, "1,2345000000"},
        {2, 1e20, "100000000000000000000,00"},
        {-1, 7.6, "8"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(FormataFloatCasas(c.casas, c.valor), c.texto);
    }
    EXPECT_EQ(FormataFloatCasas(2, 1234567.891, true), "1.234.567,89");
    EXPECT_EQ(FormataFloatCasas(2, std::nan("")), "NAN");

    EXPECT_EQ(FormataCurrCasas(2, Currency::DeBruto(12345050)), "1234,51");
    EXPECT_EQ(FormataCurrCasas(2, Currency::DeBruto(12345050), true), "1.234,51");
    EXPECT_EQ(FormataCurrCasas(0, Currency::DeBruto(-5000)), "-1");
    EXPECT_EQ(FormataCurrCasas(6, Currency::DeBruto(12345)), "1,234500");  // past the money type's four
}

TEST(Percentuais, ZeroNaoDivide)
{
    EXPECT_EQ(PercentualDe(true, 0, 5), 0);
    EXPECT_EQ(PercentualDe(true, 5, 0), 0);
    EXPECT_EQ(PercentualDe(true, 3, 1), 33.33);
    EXPECT_DOUBLE_EQ(PercentualDe(false, 3, 1), 100.0 / 3);
    EXPECT_EQ(PercentualDeArredondado(8, 1), 12.5);
    EXPECT_EQ(PercentualDeArredondado(-3, 2), -66.67);

    EXPECT_EQ(ValorDoPercentual(0, 10), 0);
    EXPECT_EQ(ValorDoPercentual(10, 0), 0);
    EXPECT_EQ(ValorDoPercentual(99.99, 10), 10.00);  // 9.999 rounds
    EXPECT_EQ(ValorDoPercentual(12.5, 1), 0.12);     // 0.125: to even

    EXPECT_EQ(Divide(1, 0), 0);
    EXPECT_EQ(Divide(1, 4), 0.25);
    EXPECT_EQ(MediaArredondada(10, 3, 2), 3.33);
    EXPECT_EQ(MediaArredondada(10, 0, 2), 0);
    EXPECT_DOUBLE_EQ(MediaArredondada(10, 3, -1), 10.0 / 3);
    EXPECT_EQ(MediaArredondada(5, 2, 0), 2);  // 2.5 to even
}

TEST(PercentuaisCurr, DezMilesimosArredondadosAoPar)
{
    const auto C = [](int64_t bruto) { return Currency::DeBruto(bruto); };
    const struct { const char* nome; Currency obtido, esperado; } casos[] = {
        {"10% de 99,99", ValorDoPercentualCurr(C(100000), C(999900)), C(100000)},
        // 1% of 12.50 = 0.125: a tie at the cents goes to even
        {"1% de 12,50", ValorDoPercentualCurr(C(10000), C(125000)), C(1200)},
        // 0.5% of 2.99 = 0.01495 -> 0.0150 (tie, to even) -> 0.02: rounded twice, not straight to 0.01
        {"0,5% de 2,99", ValorDoPercentualCurr(C(5000), C(29900)), C(200)},
        {"-10% de 5", ValorDoPercentualCurr(C(-100000), C(50000)), C(-5000)},
        {"diferenca", DiferencaCurr(C(100050), C(0)), C(100000)},   // 10.0050 -> 10.00
        {"diferenca 2", DiferencaCurr(C(100150), C(0)), C(100200)}, // 10.0150 -> 10.02
        {"diferenca 3", DiferencaCurr(C(0), C(100051)), C(-100100)},
        {"markup", PercentualMarkup(C(150000), C(100000)), C(500000)},        // 15 on 10: 50%
        {"markup 1/3", PercentualMarkup(C(40000), C(30000)), C(333333)},      // 33.3333%
        {"markup sem custo", PercentualMarkup(C(150000), C(0)), C(0)},
        {"indice", IndiceMarkup(C(150000), C(100000)), C(15000)},
        {"indice 1/3", IndiceMarkup(C(40000), C(30000)), C(13333)},           // 1.333333 -> 1.3333
        {"indice sem custo", IndiceMarkup(C(150000), C(0)), C(10000)},
        {"margem", PercentualMargem(C(150000), C(100000)), C(333333)},        // 5 of 15
        {"margem prejuizo", PercentualMargem(C(100000), C(150000)), C(-500000)},
        {"margem sem preco", PercentualMargem(C(0), C(100000)), C(0)},
        {"margem preco negativo", PercentualMargem(C(-10000), C(100000)), C(0)},
        {"divide", DivideCurr(C(30000), C(100000)), C(33333)},               // 10 / 3
        {"divide 2/3", DivideCurr(C(30000), C(20000)), C(6667)},
        {"divide por zero", DivideCurr(C(0), C(100000)), C(0)},
        {"divide o zero", DivideCurr(C(30000), C(0)), C(0)},
        {"arredonda meio ao par", ArredondaCurr(C(10050), 2), C(10000)},       // 1.0050 -> 1.00
        {"arredonda meio ao par 2", ArredondaCurr(C(10150), 2), C(10200)},     // 1.0150 -> 1.02
        {"arredonda negativo", ArredondaCurr(C(-10051), 2), C(-10100)},
        {"arredonda a inteiro", ArredondaCurr(C(25000), 0), C(20000)},         // 2.5 -> 2
        {"arredonda a 4 casas", ArredondaCurr(C(12345), 4), C(12345)},
        {"trunca", TruncaCurr(C(11599), 2), C(11500)},                        // 1.1599 -> 1.15
        {"trunca negativo", TruncaCurr(C(-11599), 2), C(-11500)},             // toward zero
        {"multiplica quantidade", MultiplicaCurr(C(33337), 1.5, 2), C(50000)}, // 5.00055 -> 5.00
        {"multiplica quantidade 4", MultiplicaCurr(C(33337), 1.5, 4), C(50006)}, // 5.00055, tie at 4 -> even
        {"multiplica taxa", MultiplicaCurr(C(125000), 0.01, 2), C(1200)},     // 0.125: straight to even
        {"multiplica taxa truncada", MultiplicaCurr(C(999900), 0.0199, 2, true), C(19800)}, // 1.989801
        {"multiplica pesado", MultiplicaCurr(C(49875), 0.215, 2), C(10700)},  // 1.0723125
        {"soma de produtos", SomaDeProdutosCurr({{C(1000000), 0.18}, {C(-900000), 0.18}}, 2), C(18000)},
        {"soma de produtos dividida", SomaDeProdutosCurr({{C(1000000), 1}}, 4, false, 3), C(333333)},
        {"soma de produtos dividida 2", SomaDeProdutosCurr({{C(1000000), 1}}, 2, true, 3), C(333300)},
        {"proporcao", ProporcaoCurr(C(100000), C(100000), C(300000), 2), C(33300)},      // 10 x 10 / 30
        {"proporcao 4 casas", ProporcaoCurr(C(100000), C(200000), C(300000), 4), C(66667)},
        {"proporcao cortada", ProporcaoCurr(C(100000), C(200000), C(300000), 2, true), C(66600)},
        {"proporcao meio ao par", ProporcaoCurr(C(10000), C(12500), C(100000), 2), C(1200)},  // 0.125
        {"proporcao negativa", ProporcaoCurr(C(-100000), C(200000), C(300000), 2), C(-66700)},
        {"proporcao sem todo", ProporcaoCurr(C(100000), C(100000), C(0), 2), C(0)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.obtido.Bruto(), c.esperado.Bruto());
    }    // A quotient past the money range is refused, not wrapped round.
    EXPECT_THROW(DivideCurr(C(1), C(INT64_MAX / 2)), Exception);
}

// Each policy of the apportionment, the installments' among them: equal parts are weights 1 over their count, so
// 100.00 in three is exact thirds cut to cents, not 33.33 % of it.
TEST(Valor_Ratear, PesosBaseERestoDeCadaChamador)
{
    const auto M = [](const char* t) { return Currency::Ler(t); };
    const auto partesIguais = [&](const char* valor, int n) {
        return Valor_Ratear(M(valor), std::vector<Currency>(size_t(n), Currency(1)), Currency(n),
                            TRateioResto::CentavosAosPrimeiros);
    };
    const auto centavos = [](size_t, Currency v) { return ArredondaCurr(v, 2); };
    const struct {
        const char* nome;
        std::vector<Currency> obtido;
        std::vector<const char*> esperado;
    } casos[] = {
        // The installments: the cents left over one each to the first ones.
        {"100,00 / 3", partesIguais("100,00", 3), {"33,34", "33,33", "33,33"}},
        {"100,01 / 3", partesIguais("100,01", 3), {"33,34", "33,34", "33,33"}},
        {"-100,00 / 3", partesIguais("-100,00", 3), {"-33,34", "-33,33", "-33,33"}},  // a return as a sale
        {"0,02 / 3", partesIguais("0,02", 3), {"0,01", "0,01", "0,00"}},
        {"10,0070 / 2", partesIguais("10,0070", 2), {"5,01", "5,00"}},  // a rest below a cent to the nearest
        {"10,0020 / 2", partesIguais("10,0020", 2), {"5,00", "5,00"}},
        {"90,00 / 1", partesIguais("90,00", 1), {"90,00"}},
        {"90,00 / 0", partesIguais("90,00", 0), {}},
        // By values over their total, the cents left over to the first shares.
        {"10,00 sobre 10, 10, 10",
         Valor_Ratear(M("10,00"), {M("10"), M("10"), M("10")}, M("30"), TRateioResto::CentavosAosPrimeiros),
         {"3,34", "3,33", "3,33"}},
        // By values, each to cents, the last the rest.
        {"10,00 sobre 10, 20, 30 resto no ultimo",
         Valor_Ratear(M("10,00"), {M("10"), M("20"), M("30")}, M("60"), TRateioResto::NoUltimo, centavos),
         {"1,67", "3,33", "5,00"}},
        // By percentages, with no rest anywhere: four decimals each.
        {"100,00 por 1/3 %",
         Valor_Ratear(M("100,00"), {M("33,3333"), M("33,3333"), M("33,3333")}, false, nullptr),
         {"33,3333", "33,3333", "33,3333"}},
        // By percentages, the last the rest.
        {"100,00 por 1/3 % resto no ultimo",
         Valor_Ratear(M("100,00"), {M("33,3333"), M("33,3333"), M("33,3333")}, true, nullptr),
         {"33,3333", "33,3333", "33,3334"}},
        // A base of 0: nothing to share by, the last takes all.
        {"sem base", Valor_Ratear(M("5,00"), {M("0"), M("0")}, M("0"), TRateioResto::NoUltimo), {"0,0000", "5,0000"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<std::string> obtido, esperado;
        for (Currency v : c.obtido)
            obtido.push_back(v.Formatar(4, false));
        for (const char* e : c.esperado)
            esperado.push_back(M(e).Formatar(4, false));
        EXPECT_EQ(obtido, esperado);
    }
}

// Shares as texts of four decimals, to compare a table's row at a glance.
std::vector<std::string> Partes(const std::vector<Currency>& pPartes)
{
    std::vector<std::string> r;
    for (Currency v : pPartes)
        r.push_back(v.Formatar(4, false));
    return r;
}
std::vector<std::string> Partes(const std::vector<const char*>& pPartes)
{
    std::vector<Currency> r;
    for (const char* t : pPartes)
        r.push_back(Currency::Ler(t));
    return Partes(r);
}

// The capped mode of the documents' discount, freight and exchange pools: shares to cents that add up to the pool
// and never pass what is left, whatever the weights say.
TEST(Valor_Ratear, LimitadoAoQueResta)
{
    const auto M = [](const char* t) { return Currency::Ler(t); };
    const auto R = [&](const char* total, std::vector<const char*> pesos, const char* base, TRateioResto resto,
                       TRateioLimite limite) {
        std::vector<Currency> p;
        for (const char* w : pesos)
            p.push_back(M(w));
        return Valor_Ratear(M(total), p, M(base), resto, limite);
    };
    const auto U = TRateioResto::NoUltimo;
    const auto N = TRateioResto::Nenhum;
    const auto L = TRateioLimite::Restante;
    const auto S = TRateioLimite::RestanteSemNegativo;
    const struct {
        const char* nome;
        std::vector<Currency> obtido;
        std::vector<const char*> esperado;
    } casos[] = {
        {"terços fecham no centavo", R("10,00", {"1", "1", "1"}, "3", U, L), {"3,33", "3,33", "3,34"}},
        {"meio centavo ao par", R("0,05", {"1", "1"}, "2", U, L), {"0,02", "0,03"}},
        // Weights past the base (lines worth more than the total shared by): the cap stops the sum at the pool.
        {"teto no segundo", R("10,00", {"10", "10", "10"}, "10", U, L), {"10,00", "0,00", "0,00"}},
        {"teto sem resto", R("10,00", {"6", "6"}, "10", N, L), {"6,00", "4,00"}},
        {"pesos zero", R("5,00", {"0", "0"}, "0", U, L), {"0,00", "5,00"}},
        {"pesos zero com base", R("5,00", {"0", "0"}, "10", U, S), {"0,00", "5,00"}},
        {"total zero", R("0,00", {"1", "1"}, "2", U, L), {"0,00", "0,00"}},
        {"total negativo", R("-10,00", {"1", "1"}, "2", U, L), {"-5,00", "-5,00"}},
        {"total negativo sem negativo", R("-10,00", {"1", "1"}, "2", U, S), {"0,00", "0,00"}},
        {"peso negativo fica em zero", R("10,00", {"-5", "15"}, "10", U, S), {"0,00", "10,00"}},
        {"sem pesos", R("10,00", {}, "10", U, S), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Partes(c.obtido), Partes(c.esperado));
    }
}
