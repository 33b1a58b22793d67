/*
 * Checks how quantity promotions and the store's campaign change a sale, from the tables up to the
 * sales screen. The first fixture drives the promotion object directly: a helper writes a coupon
 * line and its item row, runs the passes of an item entry, and the tests read the outcome back
 * from the coupon prices and from the shared discount values. The second fixture types barcodes
 * into the real screen and reads the same results there. Both change process-wide shell settings,
 * so they save them on the way in and put them back on the way out. A campaign must be loaded
 * after the store parameter is set, because loading reads that parameter.
 */
#include "vendas/uFrmVendasPromocoes.h"
#include "TelaDeVendasDeTeste.h"
#include "farmacia/uConvenioComum.h"
#include "farmacia/uDmTrnCentre.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "estado/EmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace vendas;
using cadastros::TMovi01_DescontoTipo;

namespace uFrmVendasPromocoes_teste {

// Reads amounts and quantities written with a decimal comma, such as "19,9" or "0,5". The SQL
// literals of the fixtures take a decimal point instead, so the two notations must not be mixed.
Currency M(const char* t) { return Currency::Ler(t); }

// One item as the cashier enters it: code (product + grade), quantity, unit price, sale price, promotion price,
// stepped promotion id (below 1: none).
struct TItem {
    // Five characters of product followed by three of grade: "00001001" is product 00001, grade
    // 001. Entrar cuts the text at exactly these positions.
    const char* codigo;
    const char* qt;
    const char* preco;
    const char* venda = nullptr;     // the unit price when not given
    const char* promocao = "0";
    int promoId = -1;
    const char* artigo = "";
};

// The promotions over a fresh database of store 01 on the business day 14.03.2026. Promotions in force in March:
// 10 "X" step 3, 11 "X" step 2, 20 "$" 19,90 from 3, 21 "%" 10 % from 3 and 20 % from 5, 22 without a type 50 %
// from 2; 23 "%" of February. Campaigns: 30 "T" from 3, 31 "N" from 2, 32 "P" from 2, 33 stepped 10 % from 2 and
// 20 % from 4; 34 "T" of February, 35 "T" of April.
class Promocoes : public ComOsMestres {
protected:
    // The promotions are written once for the whole suite, so a test that changed these rows would
    // change them for the tests after it.
    static void SetUpTestSuite()
    {
        ComOsMestres::SetUpTestSuite();
        // A null type must reach the table as SQL null and not as quoted text, because promotion
        // 22 tests how a missing type is read.
        const auto promo = [](int id, const char* tipo, const char* ini, const char* fim) {
            modelo->Conexao().ExecSQL("insert into PROD01_PROMO (ID, DESCRICAO, DATAINI, DATAFIM, TIPO) values (" +
                                      std::to_string(id) + ", 'PROMOCAO " + std::to_string(id) + "', '" + ini +
                                      "', '" + fim + "', " + (tipo ? std::string("'") + tipo + "'" : "null") + ")");
        };
        // The percentage goes into the statement unquoted as a number, hence "19.90" with a point.
        // For type "$" the same column holds the fixed price and not a percentage.
        const auto passo = [](int id, int qt, const char* perc) {
            modelo->Conexao().ExecSQL("insert into PROD01_PROMODESC (PROMOID, QTDADE, DESCPERC) values (" +
                                      std::to_string(id) + ", " + std::to_string(qt) + ", " + perc + ")");
        };
        const char *ini = "2026-03-01", *fim = "2026-03-31";
        promo(10, "X", ini, fim), passo(10, 3, "0");
        promo(11, "X", ini, fim), passo(11, 2, "0");
        promo(20, "$", ini, fim), passo(20, 3, "19.90");
        // The higher step is inserted first, so a search that relied on rows arriving in ascending
        // order would give a wrong discount. Promotion 33 is written the same way.
        promo(21, "%", ini, fim), passo(21, 5, "20"), passo(21, 3, "10");
        promo(22, nullptr, ini, fim), passo(22, 2, "50");
        // With a step of one unit any whole quantity reaches it, so a zero discount for this
        // promotion can come only from its dates.
        promo(23, "%", "2026-02-01", "2026-02-28"), passo(23, 1, "10");
        promo(30, "T", ini, fim), passo(30, 3, "0");
        promo(31, "N", ini, fim), passo(31, 2, "0");
        promo(32, "P", ini, fim), passo(32, 2, "0");
        promo(33, "E", ini, fim), passo(33, 4, "20"), passo(33, 2, "10");
        promo(34, "T", "2026-02-01", "2026-02-28"), passo(34, 3, "0");
        promo(35, "T", "2026-04-01", "2026-04-30"), passo(35, 3, "0");
    }

    void SetUp() override
    {
        ComOsMestres::SetUp();
        // The old settings are kept before the first one is overwritten. Store number, day and
        // parameter are globals that outlive the test.
        lojaAntes = shell::vCfg_LojaNum;
        diaAntes = shell::vDataHoje;
        parametroAntes = shell::vLojaPar_FrenteDeCaixaDescCampEmProm.at(1);
        shell::vCfg_LojaNum = 1;
        // A day in the middle of March leaves the February and April promotions clearly outside
        // their periods.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vLojaPar_FrenteDeCaixaDescCampEmProm.at(1).clear();
        // The object works on the fixture's own tables, coupon and values, which is why the tests
        // can plant a state there and read the results without asking the object for them.
        promocoes = std::make_unique<TFrmVendasPromocoes>(tabelas, cupom, valores.Campos());
        promocoes->cdsProd01_PromoLimpar();
    }
    void TearDown() override
    {
        // The object goes first, while the tables and the coupon it works on still exist and the
        // settings are still those of the test.
        promocoes.reset();
        shell::vLojaPar_FrenteDeCaixaDescCampEmProm.at(1) = parametroAntes;
        shell::vDataHoje = diaAntes;
        shell::vCfg_LojaNum = lojaAntes;
        ComOsMestres::TearDown();
    }

    // Puts the promotion number, as text, into the parameter of store 1 and loads it. Coupon lines
    // already entered stay, so a test may switch campaigns in the middle of a sale.
    void Campanha(const char* parametro)
    {
        shell::vLojaPar_FrenteDeCaixaDescCampEmProm.at(1) = parametro;
        promocoes->DescCampEmPromCarregar();
    }

    // The line and its row in cdsMovi01, as the coupon-row writer keeps them.
    void Linha(const TItem& x, const char* descItem = "N")
    {
        // Only writes data: no promotion is computed here, so a test can place a line and then run
        // a single pass by hand.
        TCupomLinha l;
        l.Codigo = x.codigo;
        l.Descricao = "PRODUTO " + l.CodProd();
        l.Qtdade = M(x.qt);
        l.Preco = M(x.preco);
        l.Venda = M(x.venda ? x.venda : x.preco);
        l.Promocao = M(x.promocao);
        l.DescItemSN = descItem;
        // The coupon gains a new line on each call, even for a product already sold. Two entries
        // of 00001001 with one unit each give two coupon lines but one row in cdsMovi01 with
        // quantity 2.
        cupom.Adicionar(l, 0);
        auto& m = tabelas.cdsMovi01;
        if (!m.Locate("CodProd;Numero", {TValor(l.CodProd()), TValor(l.Numero())})) {
            m.Append();
            m.FieldByName("CodProd").AsString(l.CodProd());
            m.FieldByName("Numero").AsString(l.Numero());
            // Promotion and article are written only when the row is created. A later entry of the
            // same product and grade keeps those of the first.
            m.FieldByName("PromoId").AsInteger(x.promoId);
            m.FieldByName("CodArtigo").AsString(x.artigo);
            m.FieldByName("Qtdade").AsFloat(0);
        } else {
            m.Edit();
        }
        // Quantities add up, and a return with "-1" takes a unit off the same row. The row starts
        // at zero so that a new and an existing row can share this line.
        m.FieldByName("Qtdade").AsFloat(m.FieldByName("Qtdade").AsFloat() + l.Qtdade.ToDouble());
        // Prices are not accumulated: the latest entry replaces those of the row.
        m.FieldByName("Preco").AsCurrency(l.Preco);
        m.FieldByName("lkProd01Venda").AsCurrency(l.Venda);
        m.FieldByName("lkProd01Promocao").AsCurrency(l.Promocao);
        m.Post();
    }
    // The entry: the line, then the passes the item entry runs for it: the stepped promotion of its id when it has
    // one, and the whole coupon.
    TMovi01_DescontoTipo Entrar(const TItem& x, const char* descItem = "N")
    {
        // The line has to be in the coupon and in cdsMovi01 before the passes run, since the item
        // just entered counts towards the steps and may itself be repriced.
        Linha(x, descItem);
        TMovi01_DescontoTipo tipo = cadastros::tdSemDesc;
        const std::string codigo = x.codigo;
        // The pass for the item's own promotion comes first and the pass over the whole coupon
        // second. Both receive the same tipo, so the value returned is the one left after the two
        // of them.
        if (x.promoId >= 1) {
            EXPECT_TRUE(promocoes->PromocaoEscalonadaAplicar(tipo, x.promoId, M(x.qt)));
        }
        // Success is expected even where no discount results, as for an item without a promotion
        // or a convênio sale.
        EXPECT_TRUE(promocoes->CupomPromocoesAplicar(tipo, codigo.substr(0, 5), M(x.qt), x.promoId,
                                                     codigo.substr(5, 3)));
        return tipo;
    }
    std::vector<std::string> Precos()
    {
        // One text per coupon line in the order of entry, so a repeated product shows up once for
        // each time it was entered.
        std::vector<std::string> r;
        for (const TCupomLinha& l : cupom.Linhas())
            r.push_back(l.Preco.Formatar(2, false));
        return r;
    }
    // Returned by reference because some tests plant an old discount through it and then check
    // whether it is cleared or kept.
    Currency& Desconto() { return valores.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto; }
    Currency& DescontoX() { return valores.vFrenteDeCaixaDescCampEmProm_TipoX_Desconto; }

    TFrmVendasTabelas tabelas;
    TCupomFiscal cupom;
    TVendasPromocoesValores valores;
    // Declared after the tables, coupon and values, so it would be destroyed before them even
    // without the reset in TearDown.
    std::unique_ptr<TFrmVendasPromocoes> promocoes;
    int lojaAntes = 0;
    TDateTime diaAntes = 0;
    std::string parametroAntes;
};

// The parameter is accepted only when its whole text is a number, blanks aside, and the promotion
// is in force on the business day. Otherwise the campaign stays empty with a blank type and no
// steps.
TEST_F(Promocoes, CampanhaCarregadaSoNoSeuPeriodo)
{
    const struct {
        const char* parametro;
        int id;  // 0: not loaded
        const char* tipo;
        bool descUltimoItem;
        int passos;
    } casos[] = {
        {" 30 ", 30, "T", true, 1},  // blanks around the number
        {"31", 31, "N", true, 1},
        {"32", 32, "P", true, 1},
        {"33", 33, "E", false, 2},   // any other type: stepped percentage
        {"34", 0, "", false, 0},     // ended in February
        {"35", 0, "", false, 0},     // starts in April
        {"999", 0, "", false, 0},    // no such promotion
        {"30x", 0, "", false, 0},    // not a number
        {"", 0, "", false, 0},
        {"30 or 1=1", 0, "", false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.parametro);
        // An old discount is planted before each load, so the check below proves that it is
        // cleared even when no campaign is found.
        Desconto() = M("3");
        Campanha(c.parametro);
        auto& campanha = promocoes->cdsFrenteDeCaixaDescCampEmProm;
        // Stops the test on a wrong count, because the field checks that follow need a current
        // row.
        ASSERT_EQ(campanha.RecordCount(), c.id ? 1 : 0);
        if (c.id) {
            EXPECT_EQ(campanha.FieldByName("Id").AsInteger(), c.id);
            EXPECT_EQ(campanha.FieldByName("lkTipo_DescUltimoItem").AsBoolean(), c.descUltimoItem);
        }
        EXPECT_EQ(valores.vFrenteDeCaixaDescCampEmProm_Tipo, c.tipo);
        EXPECT_EQ(valores.vFrenteDeCaixaDescCampEmProm_Tipo_DescUltimoItem, c.descUltimoItem);
        EXPECT_EQ(Desconto(), Currency()) << "a discount of before is not kept";
        EXPECT_EQ(promocoes->cdsFrenteDeCaixaDescCampEmPromDesc.RecordCount(), c.passos);
        // Compares addresses: the steps must be the very dataset of the shared tables, not a copy
        // that could drift from it.
        EXPECT_EQ(&promocoes->cdsFrenteDeCaixaDescCampEmPromDesc, &tabelas.cdsFrenteDeCaixaDescCampEmPromDesc);
    }
}

// The step that applies is the highest one not above the quantity. For promotion 21, 4,5 units
// pass the step of 3 but not that of 5 and give 10, while 50 units stay at the last step, 20.
TEST_F(Promocoes, DescPercDoPassoAlcancado)
{
    const struct {
        int id;
        const char* qt;
        const char* perc;
    } casos[] = {
        {21, "2", "0"},  {21, "3", "10"}, {21, "4,5", "10"}, {21, "5", "20"}, {21, "50", "20"},  // steps read unordered
        {20, "3", "19,9"},                                                                      // fixed price
        {22, "2", "50"},                                                                        // no type reads "%"
        {10, "9", "0"},                                                                         // type "X": none
        {23, "5", "0"},                                                                         // ended in February
        {999, "5", "0"},  {-1, "5", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.id) + " x " + c.qt);
        EXPECT_EQ(promocoes->PromocaoDescPercObter(c.id, M(c.qt)), M(c.perc));
    }
    // Each promotion read once, with its steps; the unknown and negative ids leave nothing.
    EXPECT_EQ(tabelas.cdsProd01_Promo.RecordCount(), 5);
    // The missing type is already stored as "%" in the table in memory, so later readers need no
    // special case for null.
    EXPECT_EQ(tabelas.cdsProd01_Promo.Lookup("Id", {TValor(22)}, "Tipo").AsString(), "%");
    auto& passos = tabelas.cdsProd01_PromoDesc;
    // The steps are normally filtered to the current promotion. With the filter off the total is 2
    // for promotion 21 and 1 each for 20, 22, 10 and 23, which makes 6. The ended promotion 23 is
    // kept too, although it gives no discount.
    passos.Filtered(false);
    EXPECT_EQ(passos.RecordCount(), 6);
}

TEST_F(Promocoes, PassosEmVistaSeguemAPromocaoAtual)
{
    // One unit reaches no step here. The two calls serve to bring both promotions and their steps
    // into the tables, 21 first and 20 after it.
    promocoes->PromocaoDescPercObter(21, M("1"));
    promocoes->PromocaoDescPercObter(20, M("1"));
    auto& promo = tabelas.cdsProd01_Promo;
    auto& passos = tabelas.cdsProd01_PromoDesc;
    ASSERT_TRUE(promo.Locate("Id", TValor(21)));
    EXPECT_EQ(passos.RecordCount(), 2);
    for (passos.First(); !passos.Eof(); passos.Next())
        EXPECT_EQ(passos.FieldByName("PromoId").AsInteger(), 21);
    promo.Last();
    EXPECT_EQ(passos.RecordCount(), 1);
    EXPECT_EQ(passos.FieldByName("PromoId").AsInteger(), 20);
    // Promotion 20 is the last row, so deleting it makes 21 current. The filter has to move along
    // with it, or the steps of a deleted promotion would stay in view.
    promo.Delete();
    EXPECT_EQ(passos.Filter(), "PromoId=21") << "after a deletion the steps follow the promotion now current";
    promocoes->cdsProd01_PromoLimpar();
    EXPECT_TRUE(promo.IsEmpty());
    // With no promotion left the filter is a condition that is false for any row, so no step
    // shows.
    EXPECT_EQ(passos.Filter(), "1<>1");
    // Lifting the filter tells steps that were really removed from steps that are merely hidden.
    passos.Filtered(false);
    EXPECT_TRUE(passos.IsEmpty());
}

TEST_F(Promocoes, QuantidadeAcumuladaPorPromocao)
{
    // Two calls for the same promotion share one row: 2 + 1 = 3 units, which reaches its first
    // step and gives 10.
    promocoes->PromocaoQtdeAcumular(21, M("2"));
    promocoes->PromocaoQtdeAcumular(21, M("1"));
    promocoes->PromocaoQtdeAcumular(20, M("3"));
    promocoes->PromocaoQtdeAcumular(0, M("5"));   // no promotion: not counted
    promocoes->PromocaoQtdeAcumular(20, M("0"));  // nothing to count
    auto& tmp = tabelas.CdsProd01PromoTmp;
    EXPECT_EQ(tmp.RecordCount(), 2);
    ASSERT_TRUE(tmp.Locate("Id", TValor(21)));
    EXPECT_EQ(tmp.FieldByName("Qtdade").AsFloat(), 3);
    EXPECT_EQ(tmp.FieldByName("DescPerc").AsCurrency(), M("10"));
    EXPECT_EQ(tmp.FieldByName("Tipo").AsString(), "%");
    ASSERT_TRUE(tmp.Locate("Id", TValor(20)));
    EXPECT_EQ(tmp.FieldByName("DescPerc").AsCurrency(), M("19,9"));
    EXPECT_EQ(tmp.FieldByName("Tipo").AsString(), "$");
    // A return takes the running total back below the step.
    promocoes->PromocaoQtdeAcumular(21, M("-1"));
    // The row has to be located again because the earlier checks left promotion 20 current. With 3
    // - 1 = 2 units the percentage must fall back to zero instead of staying at 10.
    ASSERT_TRUE(tmp.Locate("Id", TValor(21)));
    EXPECT_EQ(tmp.FieldByName("Qtdade").AsFloat(), 2);
    EXPECT_EQ(tmp.FieldByName("DescPerc").AsCurrency(), Currency());
}

// Units of different products count together when they share a promotion. Products 00001 and 00002
// bring the count to 2, and the next unit makes 3 and reaches the fixed price.
TEST_F(Promocoes, PrecoFixoDoPassoEVoltaAoPrecoDeVenda)
{
    EXPECT_EQ(Entrar({"00001001", "1", "25", nullptr, "0", 20}), cadastros::tdSemDesc);
    Entrar({"00002001", "1", "22", nullptr, "0", 20});
    Entrar({"00009001", "1", "30"});  // another product stays as it is
    EXPECT_EQ(Precos(), (std::vector<std::string>{"25,00", "22,00", "30,00"}));
    // Reaching the step changes the reported discount type and reprices the earlier lines of the
    // promotion as well, not just the one being entered.
    EXPECT_EQ(Entrar({"00001001", "1", "25", nullptr, "0", 20}), cadastros::tdCampanha);
    EXPECT_EQ(Precos(), (std::vector<std::string>{"19,90", "19,90", "30,00", "19,90"}));
    EXPECT_EQ(cupom.Linha(1).DescontoTipo, "C");
    EXPECT_EQ(cupom.Linha(1).Total, M("19,9"));
    // A returned unit takes the promotion below its step: the sale prices come back.
    Entrar({"00002001", "-1", "22", nullptr, "0", 20});
    // The count is back at 3 - 1 = 2. Each line returns to its own sale price, 25 or 22, which is
    // why that price must survive the repricing.
    EXPECT_EQ(Precos(), (std::vector<std::string>{"25,00", "22,00", "30,00", "25,00", "22,00"}));
}

// The amount taken off is rounded to the cent before it is subtracted: 10 % of 9,99 is 0,999,
// taken as 1,00, which leaves 8,99. With five units 20 % is 1,998, taken as 2,00, which leaves
// 7,99.
TEST_F(Promocoes, PercentualDoPassoSobreOPrecoDeVenda)
{
    const struct {
        const char* qt;     // of the second line; the promotion counts one more
        const char* preco;  // of both lines
    } casos[] = {
        {"1", "9,99"},  // below the first step
        {"2", "8,99"},  // 10 %: 0,999 to the cent
        {"3", "8,99"},  // between the steps
        {"4", "7,99"},  // 20 %: 1,998 to the cent
        {"0,5", "9,99"},  // a fraction does not reach the step
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.qt);
        cupom.Limpar();
        // Coupon, item rows and running totals must be emptied together. If the totals stayed, the
        // second case would start from the 2 units of the first and reach a higher count than the
        // table states.
        tabelas.cdsMovi01.EmptyTable();
        tabelas.CdsProd01PromoTmp.EmptyTable();
        Entrar({"00001001", "1", "9,99", nullptr, "0", 21});
        Entrar({"00002001", c.qt, "9,99", nullptr, "0", 21});
        EXPECT_EQ(Precos(), (std::vector<std::string>{c.preco, c.preco}));
        // A new price must bring a new line total, computed from the line's quantity.
        EXPECT_EQ(cupom.Linha(1).Total, Cupom_TotalDaLinha(cupom.Linha(1).Qtdade, M(c.preco)));
    }
    // A promotion without a type takes the percentage too.
    Entrar({"00003001", "2", "10", nullptr, "0", 22});
    EXPECT_EQ(cupom.Linha(2).Preco, M("5"));
}

TEST_F(Promocoes, DescontoManualDoItemFicaNoPasso)
{
    // The "S" marks a discount given by hand, from 9,99 down to 7. The line keeps that price, yet
    // its unit still counts: 1 + 2 = 3 units reach the step and the other line drops to 8,99.
    Entrar({"00001001", "1", "7", "9,99", "0", 21}, "S");
    Entrar({"00002001", "2", "9,99", nullptr, "0", 21});
    EXPECT_EQ(Precos(), (std::vector<std::string>{"7,00", "8,99"}));
    // Nor does the store's stepped campaign take it.
    Campanha("33");
    // Two units with a promotion price reach the first step of campaign 33, so 5 becomes 4,50. The
    // two earlier lines have no promotion price and stay out of the campaign.
    Entrar({"00003001", "2", "5", "6", "5"});
    Linha({"00004001", "1", "4", "6", "5"}, "S");
    TMovi01_DescontoTipo tipo = cadastros::tdSemDesc;
    // Runs the coupon pass by hand after the line marked "S". Three units are still at 10 %, but
    // 4,00 must not become 3,60.
    promocoes->CupomPromocoesAplicar(tipo, "00004", M("1"), -1, "001");
    EXPECT_EQ(Precos(), (std::vector<std::string>{"7,00", "8,99", "4,50", "4,00"}));
}

// The number of free units is the total quantity divided by the step, rounded down, and they are
// taken from the cheapest price upwards. In the last case 6 units with a step of 3 give two: the
// single unit at 5, then one at 8, so 13.
TEST_F(Promocoes, TipoXOsMaisBaratosSemCusto)
{
    const struct {
        std::vector<TItem> itens;
        const char* desconto;
    } casos[] = {
        {{{"00001001", "2", "5", nullptr, "0", 10}, {"00002001", "2", "8", nullptr, "0", 10}}, "5"},
        {{{"00001001", "3", "5", nullptr, "0", 10}, {"00002001", "3", "8", nullptr, "0", 10}}, "10"},
        {{{"00002001", "3", "8", nullptr, "0", 10}, {"00001001", "1", "5", nullptr, "0", 10}}, "5"},  // cheapest first
        {{{"00001001", "2", "5", nullptr, "0", 10}}, "0"},                                              // below the step
        {{{"00001001", "1", "5", nullptr, "0", 10}, {"00002001", "5", "8", nullptr, "0", 10}}, "13"},  // 2 units: 5 + 8
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.desconto);
        cupom.Limpar();
        tabelas.cdsMovi01.EmptyTable();
        tabelas.CdsProd01PromoTmp.EmptyTable();
        // The values are assigned in place, because the promotion object keeps working on this
        // same member from one case to the next.
        valores = TVendasPromocoesValores();
        for (const TItem& x : c.itens)
            Entrar(x);
        EXPECT_EQ(DescontoX(), M(c.desconto));
        // The promotion and the last product are remembered even when the step is not reached and
        // the discount is zero.
        EXPECT_EQ(valores.vFrenteDeCaixaDescCampEmProm_TipoX_Id, 10);
        EXPECT_EQ(valores.vFrenteDeCaixaDescCampEmProm_TipoX_Produto, c.itens.back().codigo);
        // The units at no charge are a discount of the sale: the lines keep their prices.
        for (size_t i = 0; i < c.itens.size(); ++i)
            EXPECT_EQ(cupom.Linha(int(i)).Preco, M(c.itens[i].preco));
    }
}

// The discount is a sum over the type-"X" promotions of the sale, not that of the latest item.
// Promotion 10 gives one of four units at 5, promotion 11 one of two at 3, together 8.
TEST_F(Promocoes, TipoXDeCadaPromocaoSomado)
{
    Entrar({"00001001", "2", "5", nullptr, "0", 10});
    Entrar({"00002001", "2", "8", nullptr, "0", 10});
    EXPECT_EQ(DescontoX(), M("5"));
    // Another type-"X" promotion after it: both give their units.
    Entrar({"00003001", "2", "3", nullptr, "0", 11});
    EXPECT_EQ(DescontoX(), M("8"));
    EXPECT_EQ(valores.vFrenteDeCaixaDescCampEmProm_TipoX_Id, 11);
    // An item without a promotion, and one of a percentage promotion, keep them too.
    Entrar({"00009001", "1", "30"});
    EXPECT_EQ(DescontoX(), M("8"));
    Entrar({"00004001", "1", "9,99", nullptr, "0", 21});
    EXPECT_EQ(DescontoX(), M("8"));
    EXPECT_EQ(valores.vFrenteDeCaixaDescCampEmProm_TipoX_Id, 11) << "the last type-\"X\" entry stays remembered";
    EXPECT_EQ(valores.vProd01_PromoId_ULtimo, 21);
    // The list keeps the order in which the promotions were met and names each once, although two
    // products came in with promotion 10.
    EXPECT_EQ(valores.vProd01_PromoId_List, (std::vector<int>{10, 11, 21}));
}

// The gift is one unit of the cheapest item, held as a discount of the sale. The coupon lines keep
// their prices, so the amount must not be looked for there.
TEST_F(Promocoes, CampanhaDoItemMaisBarato)
{
    Campanha("30");
    Entrar({"00001001", "1", "10"});
    Entrar({"00002001", "1", "4"});
    EXPECT_EQ(Desconto(), Currency()) << "two items, the step asks for three";
    Entrar({"00003001", "1", "7"});
    EXPECT_EQ(Desconto(), M("4"));
    EXPECT_EQ(Precos(), (std::vector<std::string>{"10,00", "4,00", "7,00"}));
}

// The type decides which items count and which can be the free one. The same four items give 2,5
// under "T" and "P", but 6 under "N", where only those at 10 and 6 take part.
TEST_F(Promocoes, CampanhaDoItemMaisBaratoPorTipo)
{
    const struct {
        const char* campanha;
        const char* desconto;
    } casos[] = {
        {"30", "2,5"},  // "T": every item, four units
        {"31", "6"},    // "N": the two items without a promotion price
        {"32", "2,5"},  // "P": the two with one
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campanha);
        cupom.Limpar();
        tabelas.cdsMovi01.EmptyTable();
        // Loading the campaign also clears the discount of the previous case. The promotion totals
        // need no clearing, since these items have no stepped promotion.
        Campanha(c.campanha);
        Entrar({"00001001", "1", "10"});
        Entrar({"00002001", "1", "3", "4", "3"});
        Entrar({"00003001", "1", "6"});
        Entrar({"00004001", "1", "2,5", "4", "2,5"});
        EXPECT_EQ(Desconto(), M(c.desconto));
    }
}

TEST_F(Promocoes, CampanhaDoItemMaisBaratoContaCalcadosNoPerfilZUV)
{
    struct Perfil {
        std::string antes = estado::empresa.vEmpresaIni;
        // Restores the company profile when the test ends, also if an assertion leaves it early,
        // so the tests after it do not run under "ZUV".
        ~Perfil() { estado::empresa.vEmpresaIni = antes; }
    } perfil;
    estado::empresa.vEmpresaIni = "ZUV";
    Campanha("30");
    // Under this profile the article decides what counts towards the step, and "CALC" and "CALÇ"
    // both count. The free item is still chosen from the whole sale, so the bag at 4 can be the
    // one given.
    Entrar({"00001001", "1", "10", nullptr, "0", -1, "CALC"});
    Entrar({"00002001", "1", "4", nullptr, "0", -1, "BOLS"});
    Entrar({"00003001", "1", "7", nullptr, "0", -1, "CALÇ"});
    EXPECT_EQ(Desconto(), Currency()) << "two shoes: the bag does not count towards the step";
    Entrar({"00005001", "1", "8", nullptr, "0", -1, "CALC"});
    EXPECT_EQ(Desconto(), M("4")) << "the cheapest item of the sale";
}

// An item with its own promotion must not narrow the campaign to that promotion. The entry at 9,99
// leaves the discount at 4, and the item at 2 entered next becomes the cheapest of the sale.
TEST_F(Promocoes, CampanhaDoItemMaisBaratoDepoisDeUmaPromocao)
{
    Campanha("30");
    Entrar({"00001001", "1", "10"});
    Entrar({"00002001", "1", "4"});
    Entrar({"00003001", "1", "7"});
    EXPECT_EQ(Desconto(), M("4"));
    // A product of a stepped promotion: the campaign still counts the whole sale.
    Entrar({"00004001", "1", "9,99", nullptr, "0", 21});
    EXPECT_EQ(Desconto(), M("4"));
    Entrar({"00005001", "1", "2"});
    EXPECT_EQ(valores.vProd01_PromoId_ULtimo, 21);
    EXPECT_EQ(Desconto(), M("2"));
}

// The campaign counts and reprices only items with a promotion price. Two such units give 10 %, so
// 10 and 5 become 9,00 and 4,50.
TEST_F(Promocoes, CampanhaEscalonadaSobreOsPrecosDePromocao)
{
    Campanha("33");
    Entrar({"00001001", "1", "10", "12", "10"});
    Entrar({"00009001", "1", "30"});  // no promotion price: not in the campaign
    EXPECT_EQ(Precos(), (std::vector<std::string>{"10,00", "30,00"}));
    Entrar({"00002001", "1", "5", "6", "5"});
    EXPECT_EQ(Precos(), (std::vector<std::string>{"9,00", "30,00", "4,50"}));
    Entrar({"00002001", "2", "5", "6", "5"});
    // Four units reach 20 %, taken from the promotion price and not from the price already
    // reduced: 10 becomes 8,00, whereas 20 % off 9,00 would give 7,20.
    EXPECT_EQ(Precos(), (std::vector<std::string>{"8,00", "30,00", "4,00", "4,00"}));
    // After a product of a stepped promotion the campaign still counts the whole sale.
    Entrar({"00004001", "1", "9,99", nullptr, "0", 21});
    Entrar({"00003001", "1", "2", "3", "2"});
    // The new item at 2 takes 20 % and becomes 1,60. The item at 9,99 stays, having no promotion
    // price and just one unit of a promotion that starts at three.
    EXPECT_EQ(Precos(), (std::vector<std::string>{"8,00", "30,00", "4,00", "4,00", "9,99", "1,60"}));
}

TEST_F(Promocoes, VendaDeConvenioFicaComSeusPrecos)
{
    // The guard declared below is destroyed before this form, so the global points back to its
    // earlier value before the form is freed.
    std::unique_ptr<farmacia::TDmTrnCentre> trn(NovoForm<farmacia::TDmTrnCentre>(nullptr));
    farmacia::TDmTrnCentre* antes = farmacia::DmTrnCentre;
    farmacia::DmTrnCentre = trn.get();
    struct Volta {
        farmacia::TDmTrnCentre* dm;
        ~Volta() { farmacia::DmTrnCentre = dm; }
    } volta{antes};
    // A row with a positive Resposta is what makes this a convênio sale for the passes.
    farmacia::Convenio_LinhaAcrescentar(trn->CdsConsulta, {{"Resposta", true}});
    Campanha("30");
    // Planted after the campaign is loaded, because loading clears the campaign discount. Finding
    // 1 and 2 unchanged at the end shows that the passes neither compute nor reset anything.
    Desconto() = M("1");
    DescontoX() = M("2");
    // The quantities would otherwise have effect: three units of promotion 20 reach the price of
    // 19,90, three of promotion 10 give one free, and the campaign has more than its three units.
    for (const TItem& x : {TItem{"00001001", "3", "25", nullptr, "0", 20}, TItem{"00002001", "1", "4"},
                           TItem{"00003001", "3", "5", nullptr, "0", 10}, TItem{"00004001", "1", "7"}})
        Entrar(x);
    EXPECT_EQ(Precos(), (std::vector<std::string>{"25,00", "4,00", "5,00", "7,00"}));
    EXPECT_EQ(Desconto(), M("1"));
    EXPECT_EQ(DescontoX(), M("2"));
    EXPECT_TRUE(tabelas.CdsProd01PromoTmp.IsEmpty());
    EXPECT_EQ(valores.vProd01_PromoId_ULtimo, -1);
}

// The sale is given both kinds of discount first, and the asserts make sure they are not zero.
// Otherwise the checks after Inicializar would pass without proving a reset.
TEST_F(Promocoes, NovaVendaSemPromocoesNemDescontos)
{
    Campanha("30");
    Entrar({"00001001", "3", "5", nullptr, "0", 10});
    Entrar({"00002001", "1", "4"});
    ASSERT_EQ(Desconto(), M("4"));
    ASSERT_EQ(DescontoX(), M("5"));
    promocoes->Inicializar();
    EXPECT_EQ(Desconto(), Currency());
    EXPECT_EQ(DescontoX(), Currency());
    EXPECT_EQ(valores.vFrenteDeCaixaDescCampEmProm_TipoX_Id, -1);
    EXPECT_EQ(valores.vFrenteDeCaixaDescCampEmProm_TipoX_DescontoTipo, cadastros::tdSemDesc);
    EXPECT_TRUE(valores.vFrenteDeCaixaDescCampEmProm_TipoX_Produto.empty());
    EXPECT_EQ(valores.vProd01_PromoId_ULtimo, -1);
    EXPECT_TRUE(valores.vProd01_PromoId_List.empty());
    EXPECT_TRUE(tabelas.cdsMovi01.IsEmpty());
    EXPECT_TRUE(tabelas.CdsProd01PromoTmp.IsEmpty());
    // The campaign stays for the next sale; the promotions met stay until the screen closes.
    EXPECT_EQ(valores.vFrenteDeCaixaDescCampEmProm_Tipo, "T");
    // Promotions already read are not part of the sale, so they survive its reset.
    EXPECT_FALSE(tabelas.cdsProd01_Promo.IsEmpty());
}

// The sales screen as the cashier uses it: products 00001 to 00003 at 10,00, 4,00 and 7,00, product 00004 at 9,99
// in the stepped promotion 21, product 00005 at 5,00 in the type-"X" promotion 10 (one free unit in two), and the
// store's campaign 30 (the cheapest item from three).
class PromocoesNaTela : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        // The base goes first, since the statements below need the form and the master database it
        // provides.
        TelaDeVendasDeTeste::SetUp();
        parametroAntes = shell::vLojaPar_FrenteDeCaixaDescCampEmProm.at(1);
        Escrever({
            "insert into PROD01_PROMO (ID, DESCRICAO, DATAINI, DATAFIM, TIPO) "
            "values (21, 'LEVE MAIS', '2026-03-01', '2026-03-31', '%')",
            "insert into PROD01_PROMODESC (PROMOID, QTDADE, DESCPERC) values (21, 3, 10)",
            "insert into PROD01_PROMO (ID, DESCRICAO, DATAINI, DATAFIM, TIPO) "
            "values (30, 'O MAIS BARATO SAI DE GRACA', '2026-03-01', '2026-03-31', 'T')",
            "insert into PROD01_PROMODESC (PROMOID, QTDADE, DESCPERC) values (30, 3, 0)",
            "insert into PROD01_PROMO (ID, DESCRICAO, DATAINI, DATAFIM, TIPO) "
            "values (10, 'LEVE 2 PAGUE 1', '2026-03-01', '2026-03-31', 'X')",
            "insert into PROD01_PROMODESC (PROMOID, QTDADE, DESCPERC) values (10, 2, 0)",
        });
        const struct {
            const char *codigo, *descr, *venda, *promoId, *barras;
        } produtos[] = {{"00001", "AGUA", "10", "null", "7891000000014"},
                        {"00002", "SUCO", "4", "null", "7891000000021"},
                        {"00003", "QUEIJO", "7", "null", "7891000000038"},
                        {"00004", "CAFE", "9.99", "21", "7891000000045"},
                        {"00005", "PAO", "5", "10", "7891000000052"}};
        for (const auto& p : produtos) {
            mestre->Escrever(std::string("insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO, CUSTO, PROMOID) "
                                         "values ('") +
                             p.codigo + "', '" + p.descr + "', '1', " + p.venda + ", 0, 1, " + p.promoId + ")");
            // The barcode ties the typed text to the product with grade 001.
            mestre->Escrever(std::string("insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('") +
                             p.codigo + "', '001', '" + p.barras + "', 90, 90)");
        }
        shell::vLojaPar_FrenteDeCaixaDescCampEmProm.at(1) = "30";
        // The parameter was set after the base had prepared the screen, so the campaign is loaded
        // explicitly here, before the first item can be typed.
        form->DescCampEmPromCarregar();
        form->Show();
    }
    void TearDown() override
    {
        // The parameter is global and is put back before the base takes the screen down.
        shell::vLojaPar_FrenteDeCaixaDescCampEmProm.at(1) = parametroAntes;
        TelaDeVendasDeTeste::TearDown();
    }
    std::string parametroAntes;
};

TEST_F(PromocoesNaTela, CampanhaEPromocaoEscalonadaAoDigitar)
{
    // Without the campaign the discount checks below would mean nothing, so the test stops here if
    // it did not load.
    ASSERT_EQ(form->vFrenteDeCaixaDescCampEmProm_Tipo, "T");
    Digitar("7891000000014");
    Digitar("7891000000021");
    EXPECT_EQ(form->vFrenteDeCaixaDescCampEmProm_Tipo_Desconto, Currency());
    Digitar("7891000000038");
    EXPECT_EQ(form->vFrenteDeCaixaDescCampEmProm_Tipo_Desconto, M("4"));
    // Three units of the stepped promotion take 10 % off every line of it.
    Digitar("2*", false);
    Digitar("7891000000045");
    EXPECT_EQ(Coluna(ccVlUni).back(), "9,99");
    Digitar("7891000000045");
    EXPECT_EQ(Coluna(ccVlUni), (std::vector<std::string>{"10,00", "4,00", "7,00", "8,99", "8,99"}));
    // The total follows the new prices: 2 x 8,99 + 1 x 8,99 = 26,97 for the promotion. The
    // campaign's 4 is not taken off this total.
    EXPECT_EQ(form->Cupom.Totais.TotalDoCupom, M("10") + M("4") + M("7") + M("26,97"));
    // Two units of the type-"X" promotion: one at no charge, as a discount of the sale.
    Digitar("7891000000052");
    EXPECT_EQ(form->vFrenteDeCaixaDescCampEmProm_TipoX_Desconto, Currency());
    // Two units with a step of 2 give one free at 5. The campaign discount is held apart from it,
    // so both can stand in the same sale.
    Digitar("7891000000052");
    EXPECT_EQ(form->vFrenteDeCaixaDescCampEmProm_TipoX_Desconto, M("5"));
    EXPECT_EQ(form->vFrenteDeCaixaDescCampEmProm_TipoX_Id, 10);
    // Both discounts stay for the closing as further items come; a new sale starts without them.
    Digitar("7891000000021");
    EXPECT_EQ(form->vFrenteDeCaixaDescCampEmProm_Tipo_Desconto, M("4"));
    EXPECT_EQ(form->vFrenteDeCaixaDescCampEmProm_TipoX_Desconto, M("5"));
    form->Inicializar(form.get(), false, false);
    EXPECT_EQ(form->vFrenteDeCaixaDescCampEmProm_Tipo_Desconto, Currency());
    EXPECT_EQ(form->vFrenteDeCaixaDescCampEmProm_TipoX_Desconto, Currency());
    EXPECT_TRUE(form->cdsMovi01.IsEmpty());
    EXPECT_TRUE(form->CdsProd01PromoTmp.IsEmpty());
    // Closing the screen forgets the promotions met.
    ASSERT_FALSE(form->cdsProd01_Promo.IsEmpty());
    form->Close();
    EXPECT_TRUE(form->cdsProd01_Promo.IsEmpty());
}

} // namespace uFrmVendasPromocoes_teste
