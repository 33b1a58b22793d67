/*
 * Calls the date and time helpers of the core library and compares their results with literal
 * values, mostly row by row from small tables. The pure calculations need nothing but their
 * arguments, while those that depend on today read a clock the tests pin to a fixed moment.
 * Helpers that can show a message run while a GravadorMensagens is alive, and its recorded boxes
 * are then checked for number, kind and text. The clock pointer, the TZ variable and the session
 * dates are shared by the whole process, so a test that sets one puts it back before ending.
 */
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaData.h"
#include "estado/Sessao.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/Mask.h"
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace core;

namespace {

// The computer's clock stands on 15/06/2027 10:30.
class DataHoje : public testing::Test {
protected:
    // The clock is handed over by address and belongs to the fixture. TearDown runs before the
    // fixture's members are destroyed, so the global pointer never outlives the object.
    void SetUp() override { Relogio::Definir(&m_relogio); }
    void TearDown() override { Relogio::Definir(nullptr); }
    // A TDateTime counts days, with the time of day as its fraction: 10:30 is 0.4375. A time other
    // than midnight exposes helpers that forget to cut it off from today.
    RelogioDeTeste m_relogio{EncodeDate(2027, 6, 15) + EncodeTime(10, 30, 0)};
};

// Takes day, month, year as the dates are read in the tables, the reverse of EncodeDate. The
// result is midnight, so a time is added as a fraction.
TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

} // namespace

// When the target month is shorter, the day is clipped to its last day instead of spilling into
// the next. 31/03/2024 plus 25 months reaches April 2026, which has 30 days, hence 30/04/2026.
TEST(Data_SomarMeses, DiaDentroDoMesAlcancado)
{
    const struct { int meses; TDateTime de, para; } somar[] = {
        {1, D(31, 1, 2024), D(29, 2, 2024)},
        {1, D(31, 1, 2023), D(28, 2, 2023)},
        {12, D(29, 2, 2024), D(28, 2, 2025)},
        {1, D(15, 12, 2024), D(15, 1, 2025)},
        {25, D(31, 3, 2024), D(30, 4, 2026)},
        {1, D(31, 1, 2100), D(28, 2, 2100)},   // 2100 is not a leap year
        {0, D(10, 5, 2024) + 0.75, D(10, 5, 2024)},   // no time of day
        {-3, D(10, 5, 2024) + 0.75, D(10, 5, 2024)},
    };
    // The trace names the failing row, and EXPECT lets the remaining rows run after a failure.
    for (const auto& c : somar) {
        SCOPED_TRACE(Data_Texto(c.de) + " + " + std::to_string(c.meses));
        EXPECT_EQ(Data_SomarMeses(c.meses, c.de), c.para);
    }
    // Going back clips in the same way: 13 months before 31/05/2024 is April 2023, so the 31st
    // becomes the 30th.
    const struct { int meses; TDateTime de, para; } subtrair[] = {
        {1, D(31, 3, 2024), D(29, 2, 2024)},
        {1, D(15, 1, 2024), D(15, 12, 2023)},
        {13, D(31, 5, 2024), D(30, 4, 2023)},
        {0, D(1, 1, 2024) + 0.5, D(1, 1, 2024)},
    };
    for (const auto& c : subtrair) {
        SCOPED_TRACE(Data_Texto(c.de) + " - " + std::to_string(c.meses));
        EXPECT_EQ(Data_SubtrairMeses(c.meses, c.de), c.para);
    }
    // Years follow the month rule: 29 February falls to the 28th in a common year, but survives a
    // step of four years between two leap years.
    EXPECT_EQ(Data_SomarAnos(1, D(29, 2, 2024)), D(28, 2, 2025));
    EXPECT_EQ(Data_SubtrairAnos(4, D(29, 2, 2024)), D(29, 2, 2020));
}

TEST(Data_Mes, PrimeiroUltimoEDias)
{
    // The last-day helper lets months above 12 run on into later years: 26 in 2024 is two years
    // and two months, so February 2026. Month 0 still throws.
    EXPECT_EQ(Data_UltimoDiaMesAno(12, 2024), D(31, 12, 2024));
    EXPECT_EQ(Data_UltimoDiaMesAno(13, 2024), D(31, 1, 2025));
    EXPECT_EQ(Data_UltimoDiaMesAno(26, 2024), D(28, 2, 2026));
    EXPECT_THROW(Data_UltimoDiaMesAno(0, 2024), EConvertError);
    EXPECT_EQ(Data_PrimeiroDiaMesAno(3, 2024), D(1, 3, 2024));
    // Unlike the last-day helper, this one refuses month 13 instead of rolling over.
    EXPECT_THROW(Data_PrimeiroDiaMesAno(13, 2024), EConvertError);
    EXPECT_EQ(Data_PrimeiroDiaDoMes(D(17, 8, 2024) + 0.3), D(1, 8, 2024));
    EXPECT_EQ(Data_UltimoDiaDoMes(D(17, 2, 2000)), D(29, 2, 2000));
    // Month and year arrive as text, and two-digit years are accepted. The century rows matter:
    // 1900 and 2100 have 28 days in February, 2000 has 29.
    const struct { const char* mes; const char* ano; int dias; } casos[] = {
        {"2", "1900", 28}, {"2", "2000", 29}, {"2", "2100", 28}, {"2", "24", 29}, {"2", "99", 28}, {"4", "2024", 30},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.mes) + "/" + c.ano);
        EXPECT_EQ(Data_DiasDoMesAno(c.mes, c.ano), c.dias);
    }
    EXPECT_THROW(Data_DiasDoMesAno("13", "2024"), EConvertError);
    EXPECT_EQ(Data_DiasDoMes(D(3, 2, 2100)), 28);
}

TEST(Data_AnoBissexto, RegraGregoriana)
{
    // A year divisible by 100 is a leap year only if 400 divides it too, which separates 1900 and
    // 2100 from 2000 and 2400.
    const struct { int ano; bool bissexto; } casos[] = {
        {1900, false}, {2100, false}, {2000, true}, {2024, true}, {2023, false}, {2400, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        EXPECT_EQ(Data_AnoBissexto(c.ano), c.bissexto);
    }
}

TEST(Data_AnoQuatroDigitos, SeculoPeloValor)
{
    // Two digits turn at 50: "50" gives 2050 and "51" gives 1951. Three digits are padded to
    // "0987" without gaining a century, and five digits keep the last four.
    const struct { const char* de; const char* para; } casos[] = {
        {"51", "1951"}, {"50", "2050"}, {"7", "2007"}, {"09", "2009"}, {"987", "0987"}, {"12024", "2024"}, {"2024", "2024"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.de);
        EXPECT_EQ(Data_AnoQuatroDigitos(c.de), c.para);
    }
}

TEST(Data_MesNumero, NomeOuTresLetrasSoAZMudaDeCaixa)
{
    // Either the three-letter form or the full name is accepted. Only A-Z is lowered, so "MARçO"
    // works because its ç is already small.
    const struct { const char* texto; int mes; } casos[] = {
        {"mar", 3}, {"março", 3}, {"MARçO", 3}, {"Dezembro", 12}, {"jan", 1}, {"FEV", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Data_MesNumero(c.texto), c.mes);
    }
    // Capital Ç is not a-z: the name is not recognised, and an unknown name is no longer January.
    for (const char* desconhecido : {"MARÇO", "xyz", "", "ma"}) {
        SCOPED_TRACE(desconhecido);
        EXPECT_THROW(Data_MesNumero(desconhecido), EConvertError);
    }
    // The reverse lookup does not throw: a number outside 1 to 12, or text that is no number,
    // comes back inside a message string that callers may end up displaying.
    EXPECT_EQ(Data_MesNome("3"), "Março");
    EXPECT_EQ(Data_MesNome("12"), "Dezembro");
    EXPECT_EQ(Data_MesNome("13"), "(Mês \"13\" Fora do Calendário)");
    EXPECT_EQ(Data_MesNome("abc"), "(Mês \"abc\" Fora do Calendário)");
}

TEST(Data_Construir, NumerosETextosImpossiveisLevantam)
{
    EXPECT_EQ(Data_DeNumeros(29, 2, 2024), D(29, 2, 2024));
    EXPECT_EQ(Data_DeTextos("05", "03", "2024"), D(5, 3, 2024));
    EXPECT_EQ(Data_DeTextoDMA("05/03/2024"), D(5, 3, 2024));
    // Replaces the day of the given date and drops its time. Here an impossible day throws, as 31
    // in February does below; it is not clipped as in the month arithmetic.
    EXPECT_EQ(Data_ComDia("31", D(2, 1, 2024) + 0.5), D(31, 1, 2024));
    EXPECT_THROW(Data_DeNumeros(31, 2, 2024), EConvertError);
    EXPECT_THROW(Data_DeNumeros(1, 0, 2024), EConvertError);
    EXPECT_THROW(Data_DeNumeros(29, 2, 1900), EConvertError);
    EXPECT_THROW(Data_DeTextos("x", "1", "2024"), EConvertError);
    // Day and month need two digits each, so the unpadded form is rejected even though the date
    // exists.
    EXPECT_THROW(Data_DeTextoDMA("5/3/2024"), EConvertError);
    EXPECT_THROW(Data_ComDia("31", D(2, 2, 2024)), EConvertError);

    // 3723999 is 3600000 + 120000 + 3000 + 999, that is 1 h, 2 min, 3 s and the remainder.
    EXPECT_EQ(Hora_DeMilissegundos(3723999), EncodeTime(1, 2, 3));  // the 999 ms are dropped
    EXPECT_EQ(Hora_DeMilissegundos(0), 0.0);
    // A full day of milliseconds is already out of range, since the result must be a time within
    // one day.
    EXPECT_THROW(Hora_DeMilissegundos(86400000), EConvertError);
    EXPECT_THROW(Hora_DeMilissegundos(-1), EConvertError);
}

TEST(Data_Partes, MinutosSegundosDiaEAno)
{
    const TDateTime t = EncodeTime(2, 30, 15);
    EXPECT_EQ(Data_EmMinutos(t), 150);
    // The day counted is the day of the month, not the days since the TDateTime origin: the 5th
    // gives 5 * 1440 + 150 = 7350. Such values can therefore be compared only within one month.
    EXPECT_EQ(Data_EmMinutos(D(5, 3, 2024) + t), 5 * 1440 + 150);
    EXPECT_EQ(Data_EmSegundos(t), 2 * 3600 + 30 * 60 + 15);
    EXPECT_EQ(Data_EmSegundos(D(5, 3, 2024) + t), 5 * 86400 + 9015);
    EXPECT_EQ(Data_SoData(D(5, 3, 2024) + t), D(5, 3, 2024));
    // Splitting the fraction from a large day number loses some binary precision, so the
    // comparison allows 1e-9 of a day, under a tenth of a millisecond.
    EXPECT_NEAR(Data_SoHora(D(5, 3, 2024) + t), t, 1e-9);
    // The milliseconds are cut, not rounded; rounding 23:59:59.999 would move the result to the
    // next day.
    EXPECT_EQ(Data_AteOSegundo(D(5, 3, 2024) + EncodeTime(23, 59, 59, 999)), D(5, 3, 2024) + EncodeTime(23, 59, 59));
    EXPECT_EQ(Data_Dia(D(5, 3, 2024)), 5);
    EXPECT_EQ(Data_Ano(D(5, 3, 2024)), 2024);
    // Values that cannot be a date do not throw here: the day falls back to 1 and the year to
    // 2000.
    for (double ilegivel : {std::numeric_limits<double>::quiet_NaN(), 1e12}) {
        EXPECT_EQ(Data_Dia(ilegivel), 1);
        EXPECT_EQ(Data_Ano(ilegivel), 2000);
    }
}

TEST(Data_Nomes, SemanaMesETextos)
{
    EXPECT_EQ(Data_DiaDaSemanaNome(D(15, 12, 2026)), "terça-feira");
    EXPECT_EQ(Data_DiaDaSemanaNome(D(19, 12, 2026)), "sábado");
    // Weekdays count from Sunday as 1, and a number outside the week gives an empty string.
    EXPECT_EQ(Data_DiaDaSemanaNomePorNumero(1), "domingo");
    EXPECT_EQ(Data_DiaDaSemanaNomePorNumero(0), "");
    EXPECT_EQ(Data_DiaDaSemanaNomePorNumero(8), "");
    // A time late in the day must not round the text up to the 6th.
    EXPECT_EQ(Data_Texto(D(5, 3, 2024) + 0.9), "05/03/2024");
    EXPECT_EQ(Data_Extenso(D(5, 3, 2024)), "05 de Março de 2024");
    EXPECT_EQ(Data_Extenso(D(1, 1, 987)), "01 de Janeiro de 0987");
}

TEST(Data_DiasEntre, DiasInteirosComOuSemHora)
{
    // From a to b is 15 hours. With false only complete 24-hour spans count, giving 0; with true
    // the times are ignored and the calendar dates differ by 1. The sign follows the argument
    // order.
    const TDateTime a = D(10, 5, 2024) + EncodeTime(18, 0, 0), b = D(11, 5, 2024) + EncodeTime(9, 0, 0);
    EXPECT_EQ(Data_DiasEntre(false, a, b), 0);
    EXPECT_EQ(Data_DiasEntre(true, a, b), 1);
    EXPECT_EQ(Data_DiasEntre(true, b, a), -1);
    EXPECT_EQ(Data_DiasEntre(false, D(1, 1, 2024), D(1, 1, 2025)), 366);
    // A whole day made of fractions that do not add up exactly in binary.
    EXPECT_EQ(Data_DiasEntre(false, D(1, 1, 2024) + 0.1, D(2, 1, 2024) + 0.1), 1);
}

TEST(Data_FusoHorario, DeslocamentoEmVigorComHorarioDeVerao)
{
    const char* antes = std::getenv("TZ");
    // Copied into a string because a later setenv may invalidate the pointer returned by getenv.
    // After that the pointer serves only to tell whether TZ was set.
    const std::string guardado = antes ? antes : "";
    // The clock stands in June: summer time in the north.
    const struct { const char* zona; const char* fuso; } agora[] = {
        {"America/Sao_Paulo", "-03:00"},
        {"Europe/Lisbon", "01:00"},
        {"Europe/Paris", "02:00"},
        {"Asia/Kolkata", "05:00"},       // the half hour is dropped
        {"America/St_Johns", "-02:00"},  // -02:30 in summer
        {"UTC", "00:00"},
    };
    RelogioDeTeste relogio(EncodeDate(2027, 6, 15) + EncodeTime(10, 30, 0));
    Relogio::Definir(&relogio);
    // Only negative offsets carry a sign in this form, and minutes are dropped toward zero: -02:30
    // becomes -02:00, not -03:00.
    for (const auto& c : agora) {
        SCOPED_TRACE(c.zona);
        setenv("TZ", c.zona, 1);
        EXPECT_EQ(Data_FusoHorario(), c.fuso);
    }
    // A timestamp carries the offset its own moment had, to the minute, with its sign.
    const struct { const char* zona; TDateTime momento; const char* texto; } carimbos[] = {
        {"America/Sao_Paulo", D(5, 3, 2024) + EncodeTime(14, 7, 9, 600), "2024-03-05T14:07:09-03:00"},
        {"America/Sao_Paulo", D(15, 1, 2018) + EncodeTime(9, 0, 0), "2018-01-15T09:00:00-02:00"},  // summer time then
        {"Europe/Paris", D(15, 1, 2024) + EncodeTime(12, 0, 0), "2024-01-15T12:00:00+01:00"},
        {"Europe/Paris", D(15, 7, 2024) + EncodeTime(12, 0, 0), "2024-07-15T12:00:00+02:00"},
        {"Asia/Kolkata", D(1, 2, 2024), "2024-02-01T00:00:00+05:30"},
        {"America/St_Johns", D(15, 1, 2024) + EncodeTime(23, 59, 59), "2024-01-15T23:59:59-03:30"},
        {"UTC", D(31, 12, 2024) + EncodeTime(8, 5, 0), "2024-12-31T08:05:00+00:00"},
    };
    // Here the offset depends on the moment passed in, not on the clock, so São Paulo gives -02:00
    // in January 2018 and -03:00 in March 2024. Positive offsets get a plus sign, and the 600 ms
    // of the first row are cut.
    for (const auto& c : carimbos) {
        SCOPED_TRACE(std::string(c.zona) + " " + c.texto);
        setenv("TZ", c.zona, 1);
        EXPECT_EQ(Data_Iso8601(c.momento), c.texto);
    }
    // The clock is a local object, so the pointer must be cleared before the test returns.
    Relogio::Definir(nullptr);
    // An unset TZ is removed again, because an empty value is not the same as no value.
    if (antes)
        setenv("TZ", guardado.c_str(), 1);
    else
        unsetenv("TZ");
}

TEST(Data_ConfereServidor, DataDoLoginContraADoServidor)
{
    GravadorMensagens g;
    estado::sessao.vDataHoje = D(15, 6, 2027);
    estado::sessao.vDataServidor = D(15, 6, 2027);
    EXPECT_TRUE(Data_ConfereServidor(true));
    estado::sessao.vDataServidor = D(16, 6, 2027);
    // The flag decides only whether a message appears; the comparison fails either way.
    EXPECT_FALSE(Data_ConfereServidor(false));
    EXPECT_TRUE(g.Caixas().empty());
    EXPECT_FALSE(Data_ConfereServidor(true));
    ASSERT_EQ(g.Caixas().size(), 1u);
    EXPECT_EQ(g.Ultima().tipo, cmtError);
    EXPECT_EQ(g.Ultima().texto,
              "A data confirmada \"15/06/2027\" não confere\r\ncom a data do servidor \"16/06/2027\"!");
    EXPECT_EQ(g.Ultima().largura, 500);
    EXPECT_EQ(g.Ultima().altura, 220);
    // Later tests share this session object and find both dates blank again.
    estado::sessao.vDataHoje = estado::sessao.vDataServidor = 0;
}

TEST_F(DataHoje, DataAnoIntervaloLevaOAnoParaDentro)
{
    TDateEdit edit(nullptr);
    // A bound of -1 is worked out from the current year: ten years ahead for the maximum, 120 back
    // for the minimum. Explicit bounds are used as given. Only the year moves, with 29 February
    // clipped if the new year lacks it; the blank date of 1899 is thus lifted to 1900.
    const struct { const char* texto; int min, max; TDateTime esperado; } casos[] = {
        {"29/02/2210", 1900, -1, D(28, 2, 2037)},   // 2027 + 10, not a leap year
        {"15/08/1850", 1900, -1, D(15, 8, 1900)},
        {"29/02/2400", 1900, 2100, D(28, 2, 2100)}, // 2100 is not a leap year either
        {"29/02/2400", 1900, 2400, D(29, 2, 2400)},
        {"10/10/1890", -1, -1, D(10, 10, 1907)},    // 2027 - 120
        {"10/10/2020", 1900, -1, D(10, 10, 2020)},
        {"", 1900, -1, D(30, 12, 1900)},             // the blank date, 30/12/1899
        {"31/04/2020", 1900, -1, D(15, 6, 2027)},    // no such day: today
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        edit.Text(c.texto);
        // Read back from the control, so the comparison holds even if the control reformats what
        // it was given.
        const std::string antes = edit.Text();
        EXPECT_EQ(DataAnoIntervalo(&edit, c.min, c.max), c.esperado);
        EXPECT_EQ(edit.Text(), antes);  // the edit itself is not changed
    }
    GravadorMensagens g;
    TEdit outro(nullptr);
    // A control of another type gives today's date along with an error message.
    EXPECT_EQ(DataAnoIntervalo(&outro, 1900, -1), D(15, 6, 2027));
    EXPECT_EQ(g.Textos(), std::vector<std::string>{"Erro na função \"DataAnoIntervalo\",\r\nObjeto não programado!"});
    EXPECT_EQ(g.Ultima().tipo, cmtError);
}

TEST_F(DataHoje, EditValidarObrigatorioOpcionalEIlegivel)
{
    TDateEdit edit(nullptr);
    TDBDateEdit dbEdit(nullptr);
    // An unreadable date is invalid even when the field is optional; optional excuses only an
    // empty one.
    const struct { const char* texto; bool obrigatorio, mostrar, valido; const char* mensagem; } casos[] = {
        {"", false, true, true, nullptr},  // an optional empty date is valid
        {"", true, false, false, nullptr},
        {"", true, true, false, "Campo \"data\" não foi preenchido!"},
        {"31/02/2024", false, true, false, "'31/02/2024' não é uma data válida"},
        {"31/02/2024", true, false, false, nullptr},
        {"05/03/2024", true, true, true, nullptr},
    };
    // The cast gives both list elements one pointer type, so the same rows run through the plain
    // and the database variant.
    for (TDateEdit* e : {&edit, static_cast<TDateEdit*>(&dbEdit)}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.texto) + (c.obrigatorio ? " obrigatório" : "") + (c.mostrar ? " mostrar" : ""));
            // A new recorder for each row starts the count of boxes at zero.
            GravadorMensagens g;
            e->Text(c.texto);
            const bool valido = e == &edit ? Data_EditValidar(e, c.obrigatorio, c.mostrar)
                                           : Data_DBEditValidar(&dbEdit, c.obrigatorio, c.mostrar);
            EXPECT_EQ(valido, c.valido);
            if (c.mensagem) {
                ASSERT_EQ(g.Caixas().size(), 1u);
                EXPECT_EQ(g.Ultima().tipo, cmtInformation);
                EXPECT_NE(g.Ultima().texto.find(c.mensagem), std::string::npos) << g.Ultima().texto;
            } else {
                EXPECT_TRUE(g.Caixas().empty());
            }
        }
    }
    // A valid date has its year brought into 1900 .. this year + 10.
    edit.Text("01/02/1850");
    // Unlike DataAnoIntervalo, validation writes the corrected date back into the edit: 1850
    // becomes 1900.
    EXPECT_TRUE(Data_EditValidar(&edit, true, true));
    EXPECT_EQ(edit.Date(), D(1, 2, 1900));
    EXPECT_FALSE(Data_EditValidar(nullptr, true, false));
}

TEST(Hora_Validar, PreenchidaELegivel)
{
    // A mask holding only spaces and the colon counts as empty, so it passes when optional. Once
    // something is typed it must be a real time, as "12:60" shows.
    const struct { const char* hora; bool obrigatorio; bool valido; bool mensagem; } casos[] = {
        {"  :  ", false, true, false},
        {"  :  ", true, false, true},
        {"08:30", true, true, false},
        {"23:59:59", true, true, false},
        {"24:00", true, false, true},
        {"12:60", false, false, true},
        {"ab:cd", true, false, true},
        {"7:05", true, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hora);
        GravadorMensagens g;
        EXPECT_EQ(Hora_Validar(c.hora, c.obrigatorio, true), c.valido);
        EXPECT_EQ(g.Caixas().size(), c.mensagem ? 1u : 0u);
        // The second call, without the flag, must return the same answer and leave the count where
        // the first call put it.
        EXPECT_EQ(Hora_Validar(c.hora, c.obrigatorio, false), c.valido);
        EXPECT_EQ(g.Caixas().size(), c.mensagem ? 1u : 0u);  // silent without the flag
    }
    GravadorMensagens g;
    EXPECT_FALSE(Hora_Preenchida(" : ", true));
    EXPECT_EQ(g.Textos(), std::vector<std::string>{"Campo \"hora\" não foi preenchido!"});
}

TEST(Data_IntervaloValido, InicioDepoisDoFim)
{
    GravadorMensagens g;
    // An interval of a single day is valid; only a start after the end is refused.
    EXPECT_TRUE(Data_IntervaloValido(true, D(1, 1, 2024), D(1, 1, 2024)));
    EXPECT_FALSE(Data_IntervaloValido(false, D(2, 1, 2024), D(1, 1, 2024)));
    EXPECT_TRUE(g.Caixas().empty());
    EXPECT_FALSE(Data_IntervaloValido(true, D(2, 1, 2024), D(1, 1, 2024)));
    EXPECT_EQ(g.Textos(), std::vector<std::string>{"Data inicial maior que data final."});
}

// The unit is 0 for days, 1 for months, 2 for years; limit 1 checks the upper side and 0 the
// lower. The bound itself is allowed: five days back from 15/06 admits 10/06 and refuses 09/06. A
// quantity of -1 takes a default reach, and a blank caption is shown as 'Data'.
TEST_F(DataHoje, LimiteConferirRelativoAHoje)
{
    // Today is 15/06/2027.
    const struct { int unidade, limite, quantidade; TDateTime data; const char* legenda; const char* mensagem; } casos[] = {
        {0, 1, 0, D(16, 6, 2027), "Vencimento", "'Vencimento' não pode ser superior a hoje!"},
        {0, 1, 0, D(15, 6, 2027) + 0.9, "", nullptr},  // any time of today is inside
        {0, 0, 5, D(9, 6, 2027), "", "'Data' não pode ser inferior a data 10/06/2027!"},
        {0, 0, 5, D(10, 6, 2027), "", nullptr},
        {0, 0, -1, D(15, 5, 2027), " ", "'Data' não pode ser inferior a data 16/05/2027!"},  // 30 days
        {1, 1, 1, D(16, 7, 2027), "Entrega", "'Entrega' não pode ser superior a data 15/07/2027!"},
        {1, 0, -1, D(15, 6, 2026), "", nullptr},                                           // 12 months
        {2, 0, -1, D(14, 6, 2017), "", "'Data' não pode ser inferior a data 15/06/2017!"}, // 10 years
        {2, 1, 1, D(15, 6, 2028), "", nullptr},
        {0, 7, 30, D(1, 1, 2000), "", nullptr},                    // another bound: no side checked
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(Data_Texto(c.data));
        GravadorMensagens g;
        // A row without a message is a row that must pass, so one column states both expectations.
        EXPECT_EQ(Data_LimiteConferir(c.unidade, c.limite, c.quantidade, c.data, c.legenda, true), !c.mensagem);
        if (c.mensagem)
            EXPECT_EQ(g.Textos(), std::vector<std::string>{c.mensagem});
        else
            EXPECT_TRUE(g.Caixas().empty());
    }
    GravadorMensagens g;
    // Checks both sides at once: three days around 15/06 span 12/06 to 18/06, both included. Only
    // the last call both fails and may speak, hence the single message.
    EXPECT_TRUE(Data_DentroDoLimite(0, 3, 3, D(18, 6, 2027), "", true));
    EXPECT_FALSE(Data_DentroDoLimite(0, 3, 3, D(11, 6, 2027), "", false));
    EXPECT_FALSE(Data_DentroDoLimite(0, 3, 3, D(19, 6, 2027), "Prazo", true));
    EXPECT_EQ(g.Textos(), std::vector<std::string>{"'Prazo' não pode ser superior a data 18/06/2027!"});
}

TEST(Hora_DoTexto, HoraMinutoESegundoOuZero)
{
    EXPECT_DOUBLE_EQ(Hora_DoTexto("14:05:09"), EncodeTime(14, 5, 9));
    EXPECT_DOUBLE_EQ(Hora_DoTexto(" 07:30 "), EncodeTime(7, 30, 0));
    // Unreadable text gives 0, which is also midnight, so a caller cannot tell the two apart from
    // the result. The form is stricter than in Hora_Validar: "7:30" lacks its leading zero and is
    // refused here.
    for (const char* ruim : {"", "7:30", "24:00:00", "12:60", "12:30:61", "ab:cd", "12-30-00", "12:30x00"})
        EXPECT_EQ(Hora_DoTexto(ruim), 0) << ruim;
}
