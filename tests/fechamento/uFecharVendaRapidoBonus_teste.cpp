/*
 * Tables of cases check the amounts and flags behind the quick closing's campaign and CRM bonus
 * discounts, by direct calls without a fixture. A campaign's kind is first turned into its
 * discount unit and list text; that unit, with the minimum and the rate, then gives the amount for
 * a gross value, and choosing a row weighs that amount against the discount already on the sale.
 * Values are written as Brazilian text and read by M, so comparisons are exact. Each loop opens a
 * SCOPED_TRACE, since a bare failure would not say which row broke.
 */
#include "fechamento/uFecharVendaRapidoBonus.h"
#include "fechamento/uFecharVendaDesconto.h"
#include "VendaDeTeste.h"
#include <gtest/gtest.h>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFecharVendaRapidoBonus_teste {

TEST(Campanha, ValorDoDescontoPorTipoEMinimo)
{
    const struct { const char *tipoDesc, *bruto, *minimo, *desconto, *valor; } casos[] = {
        {"%", "99,99", "100", "10", "0"},     // under the minimum
        {"%", "250", "100", "10", "25"},
        {"%", "100", "100", "10", "10"},      // the minimum itself qualifies
        {"%", "33,33", "0", "12,5", "4,17"},  // to the cent
        {"$", "120", "100", "15", "15"},
        {"$", "80", "100", "15", "0"},
        {"%", "250", "0", "0", "0"},          // "Nenhuma campanha"
        {"", "250", "0", "10", "0"},          // a kind without discount
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipoDesc) + " " + c.bruto);
        // 12,5 % of 33,33 is 4,16625, so the expected 4,17 pins rounding up to the cent; cutting
        // would give 4,16.
        EXPECT_EQ(CampanhaDescontoCalcular(c.tipoDesc, M(c.bruto), M(c.minimo), M(c.desconto)), M(c.valor));
    }
}

TEST(Campanha, ColunasDaLista)
{
    const struct { const char *tipo, *desconto, *tipoDesc, *exibido; } casos[] = {
        {"M%", "10", "%", "10,00 %"},
        {"P%", "5,5", "%", "5,50 %"},
        {"M$", "15", "$", "R$ 15,00"},
        {"P$", "15", "$", "R$ 15,00"},
        {"M", "7", "%", "7,00 %"},
        {"M$", "1234,5", "$", "R$ 1.234"},  // cut to the column's 8 characters
        {"F", "3", "", "R$ 3,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        const TCampanhaExibicao e = Campanha_Exibicao(c.tipo, M(c.desconto));
        // The "F" kind gives an empty unit, the same one for which the calculation above answers
        // zero.
        EXPECT_EQ(e.TipoDesc, c.tipoDesc);
        EXPECT_EQ(e.Desconto, c.exibido);
    }
    // The card is asked for by the P kinds, whether their unit is a percentage or an amount.
    EXPECT_TRUE(Campanha_PedeCartao("P%"));
    EXPECT_TRUE(Campanha_PedeCartao("P$"));
    EXPECT_FALSE(Campanha_PedeCartao("M$"));
    EXPECT_FALSE(Campanha_PedeCartao("F"));
}

TEST(Campanha, EscolhaRecalculaQuandoODescontoMuda)
{
    const struct {
        const char* caso;
        TCampanhaLinha linha;
        const char *atual, *pago, *liquido, *marketing;
        bool recalcular, pagoCobria;
    } casos[] = {
        {"percentual novo", {"%", M("100"), M("10")}, "0", "0", "250", "25", true, false},
        {"mesma linha outra vez", {"%", M("100"), M("10")}, "25", "0", "225", "25", true, false},
        {"valor igual ao atual", {"$", M("0"), M("15")}, "15", "0", "235", "15", false, false},
        // 10 % of 250 after an amount of 10: the stored 10 equals the old discount, the new one does not
        {"percentual igual ao valor anterior", {"%", M("0"), M("10")}, "10", "0", "240", "25", true, false},
        {"volta a nenhuma", {"%", M("0"), M("0")}, "25", "0", "225", "0", true, false},
        {"pago cobre", {"$", M("0"), M("15")}, "0", "250", "250", "15", true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The gross value stays 250. Recalculation is skipped only where both the row's own figure
        // and the resulting discount equal the current one: 15 and 15 against 15. Choosing 10 %
        // again has a result of 25 against 25, yet the row's 10 differs, so it recalculates.
        const TCampanhaEscolha e = Campanha_Escolher(c.linha, M("250"), M(c.atual), M(c.pago), M(c.liquido));
        EXPECT_EQ(e.MarketingDesconto, M(c.marketing));
        EXPECT_EQ(e.Recalcular, c.recalcular);
        EXPECT_EQ(e.PagoCobria, c.pagoCobria);
    }
}

TEST(CrmBonus, DescontoEBoxDeDesconto)
{
    const struct { const char *bonus, *atual, *desconto; bool habilitado; } casos[] = {
        {"12,5", "0", "12,5", false},
        {"12,5", "3", "12,5", false},  // the bonus replaces the typed discount
        {"0", "3", "3", false},        // no bonus: the typed discount stays, the box locked
        {"0", "0", "0", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.bonus) + "/" + c.atual);
        const TCrmBonusDesconto d = CrmBonus_Desconto(M(c.bonus), M(c.atual));
        EXPECT_EQ(d.Desconto, M(c.desconto));
        // The box is open only when bonus and typed discount are both zero.
        EXPECT_EQ(d.DescontoHabilitado, c.habilitado);
    }
}

} // namespace uFecharVendaRapidoBonus_teste
