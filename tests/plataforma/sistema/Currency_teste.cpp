#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include <QDateTime>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

TEST(Currency, DeDoubleArredondaParaOParMaisProximo)
{
    const struct { double v; int64_t bruto; } casos[] = {
        {1.0, 10000},
        {0.00015, 1},     // binary value lies below the tie
        {0.00025, 3},     // binary value lies just above the tie
        {0.00125, 13},    // the double product would round onto the tie and then to even
        {0.00035, 3},     // the double product would round up onto the tie
        {-2.5, -25000},
        {0.125, 1250},
        {1e-5, 0},        // below half a ten-thousandth
        {123456789.1234, 1234567891234},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(Currency::DeDouble(c.v).Bruto(), c.bruto);
    }
    EXPECT_EQ(Currency::DeDouble(-922337203685477.0).Bruto(), -9223372036854770000);
    for (double fora : {1e15, -1e15, std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(fora);
        EXPECT_THROW(Currency::DeDouble(fora), Exception);
    }
}

TEST(Currency, TextoBrasileiroFormatadoELido)
{
    const struct {
        long long bruto;
        int casas;
        const char* texto;
    } formatos[] = {
        {12345600, 2, "1.234,56"},
        {50, 2, "0,01"},            // half a cent rounds away from zero
        {-40, 2, "0,00"},           // no minus sign on a zero
        {-12345000, 2, "-1.234,50"},
        {10000000000, 0, "1.000.000"},
        {123456, 4, "12,3456"},
        {9999, 0, "1"},
        {INT64_MIN, 4, "-922.337.203.685.477,5808"},
    };
    for (const auto& c : formatos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Currency::DeBruto(c.bruto).Formatar(c.casas), c.texto);
    }
    EXPECT_EQ(Currency::DeBruto(12345600).Formatar(2, false), "1234,56");
    const struct {
        const char* texto;
        long long bruto;
    } leituras[] = {
        {"1.234,56", 12345600}, {"1234,56", 12345600}, {"-0,5", -5000}, {"", 0}, {"7", 70000},
        {"1,23456", 12346},     // beyond four decimals: to nearest
        {"0,00005", 0},         // a tie goes to even
        {"0,00015", 2},
        {"922.337.203.685.477,5807", INT64_MAX},
        {"-922.337.203.685.477,5808", INT64_MIN},
        {"920000000000000", 9200000000000000000},
    };
    for (const auto& c : leituras) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Currency::Ler(c.texto).Bruto(), c.bruto);
    }
    for (const char* invalido : {"12a", "1,2,3", ",", "922.337.203.685.477,5808", "99999999999999999999999"}) {
        SCOPED_TRACE(invalido);
        EXPECT_THROW(Currency::Ler(invalido), EConvertError);
    }
}

TEST(Currency, ProdutoEQuocienteGuardamQuatroCasas)
{
    // 0.3333 * 0.5 = 0.16665 -> tie, to even 0.1666
    EXPECT_EQ((Currency::DeBruto(3333) * Currency::DeBruto(5000)).Bruto(), 1666);
    // 0.3335 * 0.5 = 0.16675 -> tie, to even 0.1668
    EXPECT_EQ((Currency::DeBruto(3335) * Currency::DeBruto(5000)).Bruto(), 1668);
    // large amounts do not overflow the intermediate product
    EXPECT_EQ((Currency(90000000) * Currency(100)).Bruto(), int64_t(9000000000) * 10000);
    EXPECT_EQ((Currency(10) / Currency(3)).Bruto(), 33333);
    EXPECT_THROW(Currency(1) / Currency(), Exception);
}

TEST(DataHora, DiaZeroBissextosEIdaEVolta)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(EncodeDate(2000, 3, 1) - EncodeDate(2000, 2, 28), 2.0);   // 2000 is leap
    EXPECT_EQ(EncodeDate(1900, 3, 1) - EncodeDate(1900, 2, 28), 1.0);   // 1900 is not
    EXPECT_EQ(EncodeDate(2025, 1, 1), 45658.0);
    EXPECT_THROW(EncodeDate(2025, 2, 29), EConvertError);
    for (TDateTime d : {-1.25, 0.0, 45658.5, 2958465.0}) {
        SCOPED_TRACE(d);
        auto p = DecodeDate(d);
        EXPECT_EQ(EncodeDate(p.ano, p.mes, p.dia), std::trunc(d));
    }
    EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 15)), 3);  // a Tuesday
    auto h = DecodeTime(EncodeDate(2025, 1, 1) + EncodeTime(23, 59, 59, 999));
    EXPECT_EQ(h.hora, 23);
    EXPECT_EQ(h.milissegundo, 999);
}

TEST(Relogio, RelogioDeTesteNaoDormeDeVerdade)
{
    RelogioDeTeste r(EncodeDate(2026, 1, 2));
    Relogio::Definir(&r);
    Sleep(60000);
    EXPECT_EQ(r.Dormido(), 60000);
    EXPECT_EQ(DecodeTime(Now()).minuto, 1);
    EXPECT_EQ(Date(), EncodeDate(2026, 1, 2));
    Relogio::Definir(nullptr);
}

// The system clock reads the local time of the zone in force, west and east of Greenwich and on a half hour: what
// the toolkit's local time reads just before and just after.
TEST(Relogio, RelogioDoSistemaNaHoraLocal)
{
    const auto local = [] {
        const QDateTime agora = QDateTime::currentDateTime();
        const QTime t = agora.time();
        return EncodeDate(agora.date().year(), agora.date().month(), agora.date().day()) +
               EncodeTime(t.hour(), t.minute(), t.second(), t.msec());
    };
    const char* antes = std::getenv("TZ");
    const std::string zonaAntes = antes ? antes : "";
    for (const char* zona : {"UTC0", "<-03>3", "<+0530>-5:30"}) {
        SCOPED_TRACE(zona);
        setenv("TZ", zona, 1);
        tzset();
        TDateTime de = 0, lida = 0, ate = 0;
        // A thread of its own: the clock keeps the zone's offset of the second it last read.
        std::thread([&] {
            de = local();
            lida = Now();
            ate = local();
        }).join();
        EXPECT_LE(de, lida);
        EXPECT_LE(lida, ate);
    }
    if (antes)
        setenv("TZ", zonaAntes.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(Currency, DeFracaoExataAoPar)
{
    EXPECT_EQ(Currency::DeFracao(1, 3).Bruto(), 0);
    EXPECT_EQ(Currency::DeFracao(5, 2).Bruto(), 2);     // tie to even
    EXPECT_EQ(Currency::DeFracao(7, 2).Bruto(), 4);
    EXPECT_EQ(Currency::DeFracao(-5, 2).Bruto(), -2);
    EXPECT_EQ(Currency::DeFracao(5, -2).Bruto(), -2);
    // A product of two amounts beyond 64 bits, brought back exactly.
    EXPECT_EQ(Currency::DeFracao(__int128(INT64_MAX) * 10000, 10000).Bruto(), INT64_MAX);
    EXPECT_THROW(Currency::DeFracao(1, 0), Exception);
    EXPECT_THROW(Currency::DeFracao(__int128(INT64_MAX) + 1, 1), Exception);
}
