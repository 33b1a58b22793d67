/*
 * Checks the quick closing's sums and rules on plain values, with no screen involved. The steps
 * are tested apart, not chained: the gross from the kind of screen, the net from a gross filled in
 * by hand, then the change and the remainder from paid and net. The last test covers two yes-or-no
 * rules about the discount. Each test runs through a table of cases, so a new rule usually means a
 * new row.
 */
#include "fechamento/uFecharVendaRapidoTotais.h"
#include "VendaDeTeste.h"
#include <gtest/gtest.h>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFecharVendaRapidoTotais_teste {

TEST(FecharVendaRapido_TotalBruto, OutrasTelasLevamOTotalEntregue)
{
    const struct { const char* tela; const char* bruto, *comDiaria, *bc; } casos[] = {
        {"VendaFrenteCaixa", "100", "95", "95"},  // the sales screen's cart, the agreement discount off the base
        {"VendaManual", "70", "70", "70"},
        {"Orcamento", "70", "70", "70"},          // neither the cart nor a condition's value
        {"Encomenda", "70", "70", "70"},
        {"LocacaoLocacao", "70", "70", "70"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tela);
        // Each candidate total has an amount of its own, so the result tells which one was taken:
        // 100 is TotalDoCupom, 70 is TotalCupomTmp. The agreement's 5 comes off the base in the
        // first row alone, 100 - 5 = 95, but is reported in Conv_SomaDesc for all of them.
        TFecharVendaBrutoEntrada e;
        e.TipoTela = c.tela;
        e.TotalDoCupom = M("100");
        e.TotalDoCupomSoNormal = M("60");
        e.TotalCupomTmp = M("70");
        e.ValorCondicao = M("80");
        e.Conv_TDesconto = M("5");
        const TFecharVendaBruto b = FecharVendaRapido_TotalBruto(e);
        EXPECT_EQ(b.Bruto, M(c.bruto));
        EXPECT_EQ(b.BrutoComDiariaMaisTaxas, M(c.comDiaria));
        EXPECT_EQ(b.BcDesc, M(c.bc));
        EXPECT_EQ(b.Conv_SomaDesc, M("5"));
    }
}

TEST(FecharVendaRapido_Totais, LiquidoComFreteETrocaNF)
{
    // With a gross of 100, the second row is 100 - 12,34 + 5 = 92,66. In the last one the net is
    // 100 - 30 = 70 and LiquidoCredAbat adds the 30 back.
    const struct { const char* desc, *frete, *trocaNF; bool nf; const char* liquido, *credAbat; } casos[] = {
        {"12,34", "0", "0", false, "87,66", "87,66"},
        {"12,34", "-5", "0", false, "92,66", "92,66"},  // freight typed negative is taken positive
        {"-10", "0", "0", false, "110", "110"},        // a negative discount is a surcharge
        {"0", "0", "30", true, "70", "100"},           // the exchange credit with NF comes back on the net
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.desc);
        TFecharVendaDinheiro d;
        d.Bruto.Bruto = d.Bruto.BrutoComDiariaMaisTaxas = d.Bruto.BcDesc = M("100");
        d.Desconto = M(c.desc);
        d.Frete = M(c.frete);
        d.FrmDevolucaoDeCliente = c.nf;
        d.TrocaDisponivel = M(c.trocaNF);
        d.TrocaNFAplicado = M(c.trocaNF);
        const TFecharVendaRapidoTotais t = FecharVendaRapido_Totais(d);
        EXPECT_EQ(t.Dinheiro.Liquido, M(c.liquido));
        EXPECT_EQ(t.LiquidoCredAbat, M(c.credAbat));
        // Change is paid minus net, so it is the negative of the net while nothing is paid.
        EXPECT_EQ(t.Dinheiro.Troco, -M(c.liquido)) << "nothing paid";
    }
}

TEST(FecharVendaRapido_Troco, RestanteECampanhaSoSemPagamento)
{
    // The remainder stops at 0: with 60 paid on 50 the change is 10 and nothing is left to pay.
    // The campaign closes with the first payment, even a partial one.
    const struct { const char* pago, *liquido, *troco, *restante; bool campanha; } casos[] = {
        {"0", "50", "-50", "50", true},
        {"20", "50", "-30", "30", false},
        {"50", "50", "0", "0", false},
        {"60", "50", "10", "0", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pago);
        const TFecharVendaRapidoTroco t = FecharVendaRapido_Troco(M(c.pago), M(c.liquido));
        EXPECT_EQ(t.Troco, M(c.troco));
        EXPECT_EQ(t.Restante, M(c.restante));
        EXPECT_EQ(t.CampanhaHabilitada, c.campanha);
    }
}

TEST(FecharVendaRapido_Regras, DescontoDaCondicaoEDescontoHabilitado)
{
    // The rows fit one rule: a condition is shown, and it is usable, or no bonus is in the
    // discount, or the percentage is positive.
    const struct { bool usavel, bonus; double perc; bool mostrada, recalcula; } condicao[] = {
        {true, true, -5, true, true},
        {false, false, -5, true, true},
        {false, true, 5, true, true},    // a surcharge is always taken again
        {false, true, -5, true, false},  // the loyalty bonus in the discount stays
        {true, false, -5, false, false}, // no condition shown
    };
    for (const auto& c : condicao)
        EXPECT_EQ(FecharVendaRapido_CondicaoRecalculaDesconto(c.usavel, c.bonus, c.perc, c.mostrada), c.recalcula)
            << c.usavel << c.bonus << c.perc << c.mostrada;
    // A locked discount stays off. Otherwise a discount on the item turns it off, unless the sale
    // is a simplified one.
    const struct { bool bloqueado, simplificada, noItem, habilitado; } desconto[] = {
        {false, false, false, true}, {false, false, true, false}, {false, true, true, true}, {true, true, false, false},
    };
    for (const auto& c : desconto)
        EXPECT_EQ(FecharVendaRapido_DescontoHabilitado(c.bloqueado, c.simplificada, c.noItem), c.habilitado)
            << c.bloqueado << c.simplificada << c.noItem;
}

} // namespace uFecharVendaRapidoTotais_teste
