#include "core/bibliotecaExtenso.h"
#include "plataforma/sistema/Excecoes.h"
#include <gtest/gtest.h>
#include <limits>

using namespace core;

namespace {

Currency Valor(const char* texto)
{
    return Currency::Ler(texto);
}

} // namespace

TEST(ValorPorExtenso, ComPalavrasDaMoeda)
{
    const struct { const char* valor; const char* extenso; } casos[] = {
        {"0", "zero"},
        {"0,01", "um centavo"},
        {"0,29", "vinte e nove centavos"},   // exactly the two decimals
        {"0,50", "cinquenta centavos"},
        {"1", "um real"},
        {"1,01", "um real e um centavo"},
        {"2", "dois reais"},
        {"10", "dez reais"},
        {"15", "quinze reais"},
        {"21", "vinte e um reais"},
        {"100", "cem reais"},
        {"101", "cento e um reais"},
        {"110", "cento e dez reais"},
        {"1000", "um mil reais"},
        {"1001", "um mil, um real"},         // the units group of value 1 makes it singular
        {"2001", "dois mil, um real"},
        {"2345,67", "dois mil, trezentos e quarenta e cinco reais e sessenta e sete centavos"},
        {"100000", "cem mil reais"},
        {"1000000", "um milhão de reais"},
        {"1000001", "um milhão, um real"},
        {"1001000", "um milhão, um mil reais"},  // the thousands make it plural
        {"1100000", "um milhão, cem mil reais"},
        {"2000000", "dois milhões de reais"},
        {"2000000,50", "dois milhões de reais e cinquenta centavos"},
        {"1000000000", "um bilhão de reais"},
        {"3000000000000", "três trilhões de reais"},
        {"1000000000001,99", "um trilhão, um real e noventa e nove centavos"},
        {"-2,50", "dois reais e cinquenta centavos negativo"},
        {"-0,01", "um centavo negativo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(ValorPorExtenso(true, Valor(c.valor)), c.extenso);
    }
}

TEST(ValorPorExtenso, SemPalavrasDaMoeda)
{
    const struct { const char* valor; const char* extenso; } casos[] = {
        {"0", "zero"},
        {"0,01", "um"},
        {"1", "um"},
        {"1,01", "um, um"},
        {"2,50", "dois, cinquenta"},
        {"1001", "um mil, um"},
        {"1000000", "um milhão"},
        {"2000000,50", "dois milhões, cinquenta"},
        {"-7", "sete negativo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(ValorPorExtenso(false, Valor(c.valor)), c.extenso);
    }
}

TEST(ValorPorExtenso, LimitesDoTipoMoeda)
{
    const std::string maior = "novecentos e vinte e dois trilhões, trezentos e trinta e sete bilhões, duzentos e "
                              "três milhões, seiscentos e oitenta e cinco mil, quatrocentos e setenta e sete reais "
                              "e cinquenta e oito centavos";
    EXPECT_EQ(ValorPorExtenso(true, Currency::DeBruto(std::numeric_limits<int64_t>::max())), maior);
    // The most negative amount has no positive twin in 64 bits.
    EXPECT_EQ(ValorPorExtenso(true, Currency::DeBruto(std::numeric_limits<int64_t>::min())), maior + " negativo");
}

TEST(ValorPorExtenso, CentavosArredondadosAoPar)
{
    const struct { const char* valor; const char* extenso; } casos[] = {
        {"0,015", "dois centavos"},
        {"0,025", "dois centavos"},      // ties to even
        {"0,0251", "três centavos"},
        {"0,0049", "zero"},              // nothing left to spell
        {"1,995", "dois reais"},         // 99,5 cents carry into the units, never "cem centavos"
        {"999,9999", "um mil reais"},
        {"-0,999", "um real negativo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(ValorPorExtenso(true, Valor(c.valor)), c.extenso);
    }
}

TEST(TExtenso, PadroesAoCriar)
{
    TComponent dono(nullptr);
    auto* e = new TExtenso(&dono);  // freed with its owner
    EXPECT_EQ(e->Numero(), "0,00");
    EXPECT_EQ(e->Extenso(), "");
    EXPECT_EQ(e->Moeda(), "Real");
    EXPECT_EQ(e->PluralMoeda(), "Reais");
    EXPECT_EQ(e->Fracao(), "centavo");
    EXPECT_EQ(e->PluralFracao(), "centavos");
    EXPECT_EQ(e->Unidade[0], "");
    EXPECT_EQ(e->Unidade[9], "nove ");
    EXPECT_EQ(e->Dezena[5], "cinqüenta ");
    EXPECT_EQ(e->Centena[1], "cem ");
    EXPECT_EQ(dono.ComponentCount(), 1);
}

TEST(TExtenso, Numeros)
{
    const struct { const char* numero; const char* normalizado; const char* extenso; } casos[] = {
        {"0,00", "0,00", ""},
        {"0,001", "0,00", ""},                        // cut to two decimals first
        {"0,01", "0,01", "um centavo"},
        {"0,50", "0,50", "cinqüenta centavos"},
        {"1,00", "1,00", "um Real "},
        {"1,01", "1,01", "um Real e um centavo"},
        {"2,50", "2,50", "dois Reais e cinqüenta centavos"},
        {"5", "5,00", "cinco Reais "},
        {"5,3", "5,30", "cinco Reais e trinta centavos"},
        {"5,", "5,00", "cinco Reais "},
        {"12,345", "12,34", "doze Reais e trinta e quatro centavos"},
        {"21,00", "21,00", "vinte e um Reais "},
        {"100,00", "100,00", "cem Reais "},
        {"101,00", "101,00", "cento e um Reais "},
        {"120,10", "120,10", "cento e vinte Reais e dez centavos"},
        {"1000,00", "1000,00", "um mil Reais "},
        {"1001,00", "1001,00", "um mil e um Reais "},
        {"1050,00", "1050,00", "um mil e cinqüenta Reais "},
        {"100000,00", "100000,00", "cem mil Reais "},
        {"999999,99", "999999,99",
         "novecentos e noventa e nove mil novecentos e noventa e nove Reais e noventa e nove centavos"},
        {"7654321,00", "7654321,00", "7654321,00Reais "},  // beyond six digits the figures stand
        {"2000000,50", "2000000,50", "2000000,50Reais e cinqüenta centavos"},
        {",50", ",50", "cinqüenta centavos"},               // no integer digit: taken as zero
    };
    TExtenso e(nullptr);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        e.Numero(c.numero);
        EXPECT_EQ(e.Numero(), c.normalizado);
        EXPECT_EQ(e.Extenso(), c.extenso);
    }
}

TEST(TExtenso, TrocaDeMoedaEscreveDeNovo)
{
    TExtenso e(nullptr);
    e.Numero("2,01");
    e.PluralMoeda("Dólares");
    EXPECT_EQ(e.Extenso(), "dois Dólares e um centavo");
    e.Fracao("cent");
    EXPECT_EQ(e.Extenso(), "dois Dólares e um cent");
    e.Numero("1,25");
    e.Moeda("Dólar");
    e.PluralFracao("cents");
    EXPECT_EQ(e.Extenso(), "um Dólar e vinte e cinco cents");
    e.Numero("0,00");
    e.Moeda("Euro");
    EXPECT_EQ(e.Extenso(), "");
}

TEST(TExtenso, TextoQueNaoEhNumeroNaoMudaNada)
{
    TExtenso e(nullptr);
    e.Numero("3,00");
    for (const char* numero : {"-5,00", "1.050,00", "abc", "5,x", " 5,00"}) {
        SCOPED_TRACE(numero);
        EXPECT_THROW(e.Numero(numero), EConvertError);
        EXPECT_EQ(e.Numero(), "3,00");
        EXPECT_EQ(e.Extenso(), "três Reais ");
    }
}

TEST(TExtenso, PassosInternos)
{
    TExtenso e(nullptr);
    EXPECT_EQ(e.Unidades("0"), "");
    EXPECT_EQ(e.Dezenas("10"), "dez ");
    EXPECT_EQ(e.Dezenas("17"), "dezessete ");
    EXPECT_EQ(e.Dezenas("40"), "quarenta ");
    EXPECT_EQ(e.Dezenas("07"), "sete ");
    EXPECT_EQ(e.Dezenas("58"), "cinqüenta e oito ");
    EXPECT_EQ(e.Centenas("300"), "trezentos ");
    EXPECT_EQ(e.Centenas("045"), "e quarenta e cinco ");  // a leading zero leaves the "e "
    EXPECT_EQ(e.Milhares("000123"), "cento e vinte e três ");
    EXPECT_EQ(e.Milhares("12345"), "doze mil trezentos e quarenta e cinco ");
}
