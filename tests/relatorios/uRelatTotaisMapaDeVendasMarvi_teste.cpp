#include "relatorios/uRelatTotaisMapaDeVendasMarvi.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaExcel.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/escritorio/Planilha.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/ModalTeste.h"
#include "relatorios/MapaCotasCalculo.h"
#include "relatorios/RelatoriosDeTeste.h"
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace relatorios;

namespace {

Currency Moeda(const char* texto)
{
    return Currency::Ler(texto);
}

TCotaLoja CotaEscalonada()
{
    TCotaLoja c;
    for (int i = 0; i < 5; ++i) {
        c.Cota[i] = 10000.0 * (i + 1);
        c.Indice[i] = i + 1;
        c.IndiceDom[i] = i == 1 ? 0 : 10 + i;
    }
    return c;
}

TEST(MapaCotasCalculo, TheTierFollowsTheNetTotalAndTheSundayPercentFallsBack)
{
    const TCotaLoja c = CotaEscalonada();
    const struct {
        const char* total;
        int faixa;
        double per, perDom, cota;
    } casos[] = {
        {"0", 1, 1, 10, 10000},
        {"10000", 1, 1, 10, 10000},
        {"20000", 2, 2, 2, 20000},  // a tier without its own Sunday percent pays the ordinary one
        {"20000,01", 3, 3, 12, 30000},
        {"40000", 4, 4, 13, 40000},
        {"40000,01", 5, 5, 14, 50000},
        {"900000", 5, 5, 14, 50000},
    };
    for (const auto& k : casos) {
        const TFaixaCota f = MapaCotas_Faixa(c, Moeda(k.total));
        EXPECT_EQ(f.Faixa, k.faixa) << k.total;
        EXPECT_DOUBLE_EQ(f.PerComissao, k.per) << k.total;
        EXPECT_DOUBLE_EQ(f.PerComissaoDom, k.perDom) << k.total;
        EXPECT_DOUBLE_EQ(f.Cota, k.cota) << k.total;
    }
    // Without a quota row every figure is 0.
    const TFaixaCota semCota = MapaCotas_Faixa(TCotaLoja(), Moeda("1500"));
    EXPECT_EQ(semCota.Faixa, 5);
    EXPECT_DOUBLE_EQ(semCota.PerComissao + semCota.PerComissaoDom + semCota.Cota, 0);
}

TEST(MapaCotasCalculo, CommissionByQuotaWithAndWithoutDeductingReturns)
{
    const TCotaLoja c = CotaEscalonada();
    TVendasDoVendedor v;
    v.Bruto = Moeda("15000");
    v.BrutoTroca = Moeda("1000");
    v.Frete = Moeda("500");
    v.BrutoDom = Moeda("6000");
    v.BrutoTrocaDom = Moeda("200");
    v.FreteDom = Moeda("100");

    // Net 13500 + 5700 = 19200: tier 2, 2 % on both (its Sunday percent is 0).
    const TComissaoCota a = MapaCotas_ComissaoPorCota(c, v, false);
    EXPECT_EQ(a.Faixa.Faixa, 2);
    EXPECT_EQ(a.Comissao, Moeda("270"));
    EXPECT_EQ(a.ComissaoDomingoFeriado, Moeda("114"));
    EXPECT_EQ(a.TotalComissao, Moeda("384"));
    EXPECT_DOUBLE_EQ(a.TotalPerComissao, 2);

    // Returns not deducted: 14500 + 5900 = 20400, tier 3: 3 % and 12 %.
    const TComissaoCota b = MapaCotas_ComissaoPorCota(c, v, true);
    EXPECT_EQ(b.Faixa.Faixa, 3);
    EXPECT_EQ(b.Base, Moeda("14500"));
    EXPECT_EQ(b.Comissao, Moeda("435"));
    EXPECT_EQ(b.ComissaoDomingoFeriado, Moeda("708"));
    EXPECT_EQ(b.TotalComissao, Moeda("1143"));
    // Percents that differ: the effective percent of the total.
    EXPECT_NEAR(b.TotalPerComissao, 1143.0 * 100 / 20400, 1e-9);

    const TComissaoCota vazio = MapaCotas_ComissaoPorCota(CotaEscalonada(), TVendasDoVendedor(), false);
    EXPECT_EQ(vazio.TotalComissao, Currency());
}

TEST(MapaCotasCalculo, ExtraCommissionAndGuaranteedMinimum)
{
    EXPECT_EQ(MapaCotas_ComissaoExtra(Moeda("600")), Moeda("612,51"));
    EXPECT_EQ(MapaCotas_ComissaoExtra(Moeda("582,51")), Currency());
    EXPECT_EQ(MapaCotas_ComissaoExtra(Moeda("582,52")), Moeda("611,636"));
    EXPECT_EQ(MapaCotas_ComissaoExtra(Moeda("-900")), Currency());

    const struct {
        int dias;
        const char* comissao;
        double minimo;
        const char* garantida;
        const char* diferenca;
    } casos[] = {
        {1, "30", 50, "50", "20"},
        {1, "60", 50, "0", "0"},
        {1, "50", 50, "50", "0"},  // not above the minimum: the minimum stands, nothing to add
        {0, "30", 50, "0", "0"},   // no Sunday or holiday worked
        {2, "0", 0, "0", "0"},     // a store without a quota row
    };
    for (const auto& k : casos) {
        const TMinimoGarantido m = MapaCotas_MinimoGarantido(k.dias, Moeda(k.comissao), k.minimo);
        EXPECT_EQ(m.VendaMinimaGarantida, Moeda(k.garantida)) << k.comissao;
        EXPECT_EQ(m.VendaMinimaGarantidaDif, Moeda(k.diferenca)) << k.comissao;
    }
    EXPECT_EQ(MapaCotas_PecasPorVenda(Moeda("7"), Moeda("2")), Moeda("3,5"));
    EXPECT_EQ(MapaCotas_PecasPorVenda(Moeda("7"), Currency()), Moeda("7")) << "returns only: the pieces";
}

// The report form's own tables hold the rows the formulas work on.
class MapaCotasFormulas : public ::testing::Test {
protected:
    void SetUp() override { relat = std::make_unique<TRelatTotaisMapaDeVendasMarvi>(nullptr); }
    std::unique_ptr<TRelatTotaisMapaDeVendasMarvi> relat;
};

TEST_F(MapaCotasFormulas, SellerRowProjectsOverTheMonthsTouched)
{
    TVirtualTable& t = relat->cdsMapaDeVendas;
    const struct {
        TDateTime ini, fim;
        const char* bruto;
        const char* projecao;
    } casos[] = {
        {EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 10), "1000", "3100,00"},
        {EncodeDate(2026, 2, 25), EncodeDate(2026, 3, 5), "900", "5900,00"},  // 9 days, 59 from 1/2 to 31/3
        {EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 3), "100", "1033,33"},   // cut, not rounded
        {EncodeDate(2026, 3, 5), EncodeDate(2026, 3, 1), "100", "0,00"},      // a start after the end
    };
    for (const auto& k : casos) {
        t.EmptyTable();
        t.Append();
        t.FieldByName("Bruto").AsCurrency(Moeda(k.bruto));
        MapaCotas_FormulasVendedor(t, k.ini, k.fim);
        EXPECT_EQ(t.FieldByName("lkPrevisaoVrVendas").AsCurrency().Formatar(2, false), k.projecao) << k.projecao;
        t.Cancel();
    }

    t.EmptyTable();
    t.Append();
    t.FieldByName("Bruto").AsCurrency(Moeda("1000"));
    t.FieldByName("BRUTO_TROCA").AsFloat(100);
    t.FieldByName("Frete").AsFloat(10.5);
    t.FieldByName("BrutoDomingoFeriado").AsCurrency(Moeda("300"));
    t.FieldByName("Bruto_TrocaDomingoFeriado").AsCurrency(Moeda("20"));
    t.FieldByName("FreteDomingoFeriado").AsFloat(4.5);
    t.FieldByName("vendas").AsCurrency(Moeda("4"));
    MapaCotas_FormulasVendedor(t, EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31));
    EXPECT_EQ(t.FieldByName("lkTipoNome").AsString(), "Venda");
    EXPECT_EQ(t.FieldByName("Bruto_Liguido").AsCurrency(), Moeda("889,5"));
    EXPECT_EQ(t.FieldByName("Bruto_LiguidoDomingoFeriado").AsCurrency(), Moeda("275,5"));
    EXPECT_EQ(t.FieldByName("TotalBrutoLiguido").AsCurrency(), Moeda("1165"));
    EXPECT_EQ(t.FieldByName("TicketMedio").AsCurrency(), Moeda("291,25"));
    EXPECT_EQ(t.FieldByName("TotalBruto").AsCurrency(), Moeda("1300"));
    EXPECT_DOUBLE_EQ(t.FieldByName("TotalBruto_Troca").AsFloat(), 120);
    EXPECT_DOUBLE_EQ(t.FieldByName("TotalFrete").AsFloat(), 15);
    t.FieldByName("vendas").AsCurrency(Currency());
    MapaCotas_FormulasVendedor(t, EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31));
    EXPECT_EQ(t.FieldByName("TicketMedio").AsCurrency(), Currency()) << "no sale: no ticket";
    t.Cancel();
}

TEST_F(MapaCotasFormulas, DayRowRoundsCommissionsAndAddsTheMinimum)
{
    TVirtualTable& t = relat->cdsMapaDeVendasDetalhe;
    const struct {
        const char* brutoDom;
        double perDom;
        int dias;
        const char* comissaoDom;
        const char* dif;
        const char* lig;
    } casos[] = {
        {"1000", 3, 1, "30,00", "20,00", "50,00"},
        {"2000", 3, 1, "60,00", "0,00", "60,00"},
        {"1000", 3, 0, "30,00", "0,00", "30,00"},
        {"0,5", 5, 1, "0,02", "49,98", "50,00"},  // 0.025 to cents: half to even
    };
    for (const auto& k : casos) {
        t.EmptyTable();
        t.Append();
        t.FieldByName("bruto").AsCurrency(Moeda("100"));
        t.FieldByName("PerComissao").AsFloat(1.5);
        t.FieldByName("BrutoDomingoFeriado").AsCurrency(Moeda(k.brutoDom));
        t.FieldByName("PerComissaoDom").AsFloat(k.perDom);
        t.FieldByName("QtDiaDomingoFeriado").AsInteger(k.dias);
        MapaCotas_FormulasDia(t, 50);
        EXPECT_EQ(t.FieldByName("Comissao").AsCurrency().Formatar(4, false), "1,5000");
        EXPECT_EQ(t.FieldByName("ComissaoDomingoFeriado").AsCurrency().Formatar(2, false), k.comissaoDom);
        EXPECT_EQ(t.FieldByName("VendaMinimaGarantidaDif").AsCurrency().Formatar(2, false), k.dif) << k.brutoDom;
        EXPECT_EQ(t.FieldByName("ComissaoDomingoFeriadoLig").AsCurrency().Formatar(2, false), k.lig) << k.brutoDom;
        EXPECT_EQ(t.FieldByName("TotalComissao").AsCurrency(), Moeda("1,5") + Moeda(k.lig)) << k.brutoDom;
        t.Cancel();
    }
}

// Stores 01 and 02 in two cities, 03 without a quota row; a holiday of 01's city on Tuesday 10 March 2026
// (8 March is a Sunday). Sellers 001 (active, seller's store 02, origin store 03), 002 (inactive) and 003.
class MapaCotas : public ComRelatorios {
protected:
    void SetUp() override
    {
        ComRelatorios::SetUp();
        estado::empresa.vEmpresa = "LOJAS MERCURIO";
        Escrever({
            "update LOJA01 set COD_CIDA = '3550308' where CODLOJA = '01'",
            "update LOJA01 set COD_CIDA = '3304557' where CODLOJA = '02'",
            "insert into LOJA01 (CODLOJA, DESCLOJA, COD_GRUPOLOJA, COD_CIDA) values ('03', 'PRAIA', 2, '3550308')",
            "insert into CAD_FERIADOS (COD_CIDA, DATA, DESCRICAO) values ('3550308', '10.03.2026', 'ANIVERSARIO')",
            "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND, PEDIDO_LOTE) values ('001', 'JOAO', 'A', '02', '03')",
            "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND, PEDIDO_LOTE) values ('002', 'MARIA', 'I', '01', '01')",
            "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND, PEDIDO_LOTE) values ('003', 'PEDRO', 'A', '01', '01')",
            "insert into COTAS (CHAVE, MES, ANO, LOJA, COTA1, COTA2, COTA3, COTA4, COTA5, INDICE1, INDICE2, INDICE3, "
            "INDICE4, INDICE5, INDICEDOM1, INDICEDOM2, INDICEDOM3, INDICEDOM4, INDICEDOM5, VENDAMINIMAGARANTIDA) "
            "values ('012603', '03', '26', '01', 1000, 2000, 3000, 4000, 5000, 1, 2, 3, 4, 5, 0, 6, 7, 8, 9, 50)",
            "insert into COTAS (CHAVE, MES, ANO, LOJA, COTA1, COTA2, COTA3, COTA4, COTA5, INDICE1, INDICE2, INDICE3, "
            "INDICE4, INDICE5, INDICEDOM1, INDICEDOM2, INDICEDOM3, INDICEDOM4, INDICEDOM5, VENDAMINIMAGARANTIDA) "
            "values ('022603', '03', '26', '02', 100, 1000, 2000, 3000, 4000, 1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0)",
            // Another month's row of store 03: not this map's.
            "insert into COTAS (CHAVE, MES, ANO, LOJA, COTA1, INDICE1, VENDAMINIMAGARANTIDA) "
            "values ('032602', '02', '26', '03', 100000, 10, 99)",
            "insert into PROD01 (CODPROD, DESCR) values ('00001', 'CAMISA POLO')",
        });
        Pedido("S1", "1", "09.03.2026", "01", "001", 1000, 0, 10, 20, 1000, 3);
        Pedido("S2", "1", "08.03.2026", "01", "001", 500, 0, 0, 5, 500, 2);   // Sunday
        Pedido("S3", "1", "10.03.2026", "01", "001", 200, 0, 0, 0, 200, 1);   // holiday of store 01's city
        Pedido("R1", "5", "09.03.2026", "01", "001", 100, 0, 0, 0, -1, 1);    // return without installments
        Pedido("X1", "1", "09.03.2026", "01", "001", 999, 0, 0, 0, -1, 1);    // a sale without installments
        Pedido("S4", "1", "09.03.2026", "02", "002", 300, 0, 0, 0, 300, 1);   // inactive seller
        Pedido("S5", "1", "09.03.2026", "03", "003", 400, 0, 0, 0, 400, 4);   // store without quota row
        Pedido("S6", "1", "10.03.2026", "02", "003", 150, 0, 0, 0, 150, 1);   // no holiday in 02's city
        Pedido("B1", "B", "10.03.2026", "01", "003", 80, 0, 0, 0, 80, 1);     // pre-sale
        Pedido("A1", "1", "10.02.2026", "01", "001", 700, 50, 0, 0, 650, 1);  // previous month
        Pedido("A2", "5", "09.02.2026", "01", "001", 100, 0, 0, 0, -1, 1);
        Pedido("A3", "1", "10.02.2026", "02", "002", 50, 0, 0, 0, 50, 1);     // previous month, inactive
        relat.reset(new TRelatTotaisMapaDeVendasMarvi(nullptr));
        opcoes.DataIni = EncodeDate(2026, 3, 1);
        opcoes.DataFim = EncodeDate(2026, 3, 10);
    }

    // The entry point's form is kept for the program's life; a test's database is not.
    void TearDown() override
    {
        delete RelatTotaisMapaDeVendasMarvi;
        ComRelatorios::TearDown();
    }

    // An order with one installment of pVlDevi (none when negative) and one item of pPecas pieces of its
    // own type.
    void Pedido(const char* pedido, const char* tipo, const char* data, const char* loja, const char* vend,
                double bruto, double desconto, double frete, double comissao, double vlDevi, double pecas)
    {
        char sql[600];
        std::snprintf(sql, sizeof sql,
                      "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, TPG, BRUTO, DESCONTO, FRETE, "
                      "VCOMISSAO) values ('%s', '%s', '%s', '%s', '%s', '01', %.2f, %.2f, %.2f, %.2f)",
                      pedido, tipo, data, loja, vend, bruto, desconto, frete, comissao);
        mestre->Escrever(sql);
        if (vlDevi >= 0) {
            std::snprintf(sql, sizeof sql,
                          "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, VL_DEVI) values ('%s', '001', '01', %.2f)",
                          pedido, vlDevi);
            mestre->Escrever(sql);
        }
        std::snprintf(sql, sizeof sql,
                      "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) "
                      "values ('%s', '%s', '%s', 1, '00001', '001', %.2f, 10)",
                      pedido, loja, *tipo == 'B' ? "1" : tipo, pecas);
        mestre->Escrever(sql);
    }

    // "store seller" of every seller row.
    std::string Vendedores()
    {
        std::string r;
        TVirtualTable& t = relat->cdsMapaDeVendas;
        for (t.First(); !t.Eof(); t.Next())
            r += (r.empty() ? "" : " | ") + t.FieldByName("LOJA").AsString() + " " +
                 t.FieldByName("Vendedor").AsString();
        return r;
    }

    // The seller row of the store and seller.
    TVirtualTable& Vendedor(const char* loja, const char* vend)
    {
        TVirtualTable& t = relat->cdsMapaDeVendas;
        EXPECT_TRUE(t.Locate("LOJA;Vendedor", {TValor(loja), TValor(vend)})) << loja << " " << vend;
        return t;
    }

    std::string Valor(TDataSet& t, const char* campo)
    {
        return Currency::DeDouble(t.FieldByName(campo).AsFloat()).Formatar(2, false);
    }

    std::unique_ptr<TRelatTotaisMapaDeVendasMarvi> relat;
    TMapaDeVendasFiltro opcoes;
};

TEST_F(MapaCotas, SundaysAndCityHolidaysGoToTheirOwnColumns)
{
    ASSERT_TRUE(relat->Gerar(opcoes));
    EXPECT_EQ(Vendedores(), "01 001 | 02 003 | 02 002 | 03 003") << "by store, status, name";

    TVirtualTable& d = relat->cdsMapaDeVendasDetalhe;
    const struct {
        const char* loja;
        const char* vend;
        TDateTime dia;
        int dom;
        const char* bruto;
        const char* brutoDom;
    } dias[] = {
        {"01", "001", EncodeDate(2026, 3, 8), 1, "0,00", "500,00"},
        {"01", "001", EncodeDate(2026, 3, 9), 0, "1000,00", "0,00"},
        {"01", "001", EncodeDate(2026, 3, 10), 1, "0,00", "200,00"},
        {"02", "003", EncodeDate(2026, 3, 10), 0, "150,00", "0,00"},
    };
    for (const auto& k : dias) {
        ASSERT_TRUE(d.Locate("LOJA;Vendedor;Data", {TValor(k.loja), TValor(k.vend), TValor::Data(k.dia)}))
            << k.loja << k.vend;
        EXPECT_EQ(d.FieldByName("QtDiaDomingoFeriado").AsInteger(), k.dom) << k.loja << k.vend;
        EXPECT_EQ(Valor(d, "bruto"), k.bruto) << k.loja << k.vend;
        EXPECT_EQ(Valor(d, "BrutoDomingoFeriado"), k.brutoDom) << k.loja << k.vend;
    }
    EXPECT_EQ(d.RecordCount(), 6) << "the return merges into its day";

    TVirtualTable& s = Vendedor("01", "001");
    EXPECT_EQ(Valor(s, "vendas"), "3,00");
    EXPECT_EQ(Valor(s, "Qtdade"), "5,00") << "3 + 2 + 1 pieces less the returned one";
    EXPECT_EQ(Valor(s, "Bruto"), "1000,00") << "the sale without installments stays out";
    EXPECT_EQ(Valor(s, "BRUTO_TROCA"), "100,00");
    EXPECT_EQ(Valor(s, "Frete"), "10,00");
    EXPECT_EQ(Valor(s, "BrutoDomingoFeriado"), "700,00");
    EXPECT_EQ(s.FieldByName("QtDiaDomingoFeriado").AsInteger(), 2);
    EXPECT_EQ(s.FieldByName("QtDiaTrabalhadoDomingoFeriado").AsInteger(), 2);
    // Net 890 + 700 = 1590: tier 2 of store 01, 2 % and 6 % on Sundays and holidays.
    EXPECT_EQ(Valor(s, "PerComissao"), "2,00");
    EXPECT_EQ(Valor(s, "PerComissaoDom"), "6,00");
    EXPECT_EQ(Valor(s, "lkCotas_Cota"), "2000,00");
    EXPECT_EQ(Valor(s, "Comissao"), "17,80");
    EXPECT_EQ(Valor(s, "ComissaoDomingoFeriado"), "42,00");
    EXPECT_EQ(Valor(s, "TotalComissao"), "59,80");
    EXPECT_NEAR(s.FieldByName("TotalPerComissao").AsFloat(), 59.8 * 100 / 1590, 1e-9);
    // Summed before the percents are known: the guaranteed minimums of the two Sunday/holiday rows.
    EXPECT_EQ(Valor(s, "ComissaoDomingoFeriadoLig"), "100,00");
    EXPECT_EQ(Valor(s, "TotalBrutoLiguido"), "1590,00");
    EXPECT_EQ(Valor(s, "TicketMedio"), "530,00");
    EXPECT_EQ(Valor(s, "lkPrevisaoVrVendas"), "4929,00");
    EXPECT_EQ(Valor(s, "VlVendaAnterior"), "550,00") << "650 sold less 100 returned in February";
    EXPECT_EQ(Valor(s, "ComissaoExtra"), "0,00");

    // The day rows take the tier's percents: the Sunday's 30.00 reaches the minimum 50.00.
    ASSERT_TRUE(d.Locate("LOJA;Vendedor;Data", {TValor("01"), TValor("001"), TValor::Data(EncodeDate(2026, 3, 8))}));
    EXPECT_EQ(Valor(d, "ComissaoDomingoFeriado"), "30,00");
    EXPECT_EQ(Valor(d, "VendaMinimaGarantida"), "50,00");
    EXPECT_EQ(Valor(d, "VendaMinimaGarantidaDif"), "20,00");
    EXPECT_EQ(Valor(d, "TotalComissao"), "50,00");

    // Store 03 has no quota row of March: no commission.
    TVirtualTable& sem = Vendedor("03", "003");
    EXPECT_EQ(Valor(sem, "TotalComissao"), "0,00");
    EXPECT_EQ(relat->NotaCota("03"), "É necessário cadastrar a comissão para essa loja");
    EXPECT_EQ(relat->NotaCota("01"), "");
    // Store 02, 150.00: tier 2 at 2 %.
    EXPECT_EQ(Valor(Vendedor("02", "003"), "TotalComissao"), "3,00");
}

TEST_F(MapaCotas, FiltersOnTheChosenStoreColumnAndTypes)
{
    const struct {
        const char* perfil;
        bool lojaVend, preVenda, inativos;
        std::vector<std::string> lojas, vendedores;
        std::vector<int> grupos;
        const char* esperado;
    } casos[] = {
        {"LOJ", false, false, false, {}, {}, {}, "01 001 | 02 003 | 03 003"},
        {"LOJ", false, true, true, {}, {}, {}, "01 001 | 01 003 | 02 003 | 02 002 | 03 003"},
        {"LOJ", false, false, true, {"02"}, {}, {}, "02 003 | 02 002"},
        {"LOJ", false, false, true, {}, {"003"}, {}, "02 003 | 03 003"},
        {"LOJ", false, false, true, {}, {}, {1}, "01 001"},
        {"LOJ", false, false, true, {}, {}, {2}, "02 003 | 02 002 | 03 003"},
        {"LOJ", true, false, true, {"02"}, {}, {}, "01 001"},              // the seller's store
        {"KXZ", true, false, true, {"03"}, {}, {}, "01 001"},              // the origin store
        {"KXZ", true, false, true, {}, {}, {2}, "01 001"},                 // groups on the origin store
        {"LOJ", false, false, true, {"01' or '1'='1"}, {}, {}, ""},
    };
    for (const auto& k : casos) {
        estado::empresa.vEmpresaIni = k.perfil;
        TMapaDeVendasFiltro o = opcoes;
        o.LojaVend = k.lojaVend;
        o.PreVenda = k.preVenda;
        o.MostrarInativos = k.inativos;
        o.Lojas = k.lojas;
        o.GruposLoja = k.grupos;
        o.Vendedores = k.vendedores;
        EXPECT_EQ(relat->Gerar(o), *k.esperado != 0) << k.esperado;
        EXPECT_EQ(Vendedores(), k.esperado);
    }
    estado::empresa.vEmpresaIni = "LOJ";
    EXPECT_EQ(relat->ColunaLoja(), "p0.loja");
}

TEST_F(MapaCotas, NeitherTypeTickedEndsWithTheNoDataMessage)
{
    opcoes.Venda = false;
    opcoes.PreVenda = false;
    GravadorMensagens g;
    EXPECT_FALSE(MapaCotas_Gerar(opcoes, nullptr));
    ASSERT_EQ(g.Caixas().size(), 2u);
    EXPECT_EQ(g.Caixas()[0].tipo, core::cmtError) << "the database's refusal, translated";
    EXPECT_EQ(g.Caixas()[1].texto, "Não existem informações para esse filtro!");
    EXPECT_EQ(g.Caixas()[1].largura, 500);
    EXPECT_EQ(relat->cdsMapaDeVendas.RecordCount(), 0);
    // An empty period: only the no-data message.
    GravadorMensagens g2;
    opcoes.Venda = true;
    opcoes.DataIni = EncodeDate(2026, 4, 1);
    opcoes.DataFim = EncodeDate(2026, 4, 30);
    EXPECT_FALSE(MapaCotas_Gerar(opcoes, nullptr));
    ASSERT_EQ(g2.Caixas().size(), 1u);
    EXPECT_EQ(g2.Caixas()[0].texto, "Não existem informações para esse filtro!");
}

TEST_F(MapaCotas, TheEntryPointPreviewsTheLayoutOrHandsTheTableToTheExport)
{
    ModalTeste::Escopo modal;
    estado::empresa.vEmpresaIni = "WZK";
    std::string titulo;
    int previas = 0;
    ModalTeste::RegistrarSempre<TQRStandardPreview>([&](TQRStandardPreview& p) {
        ++previas;
        titulo = RelatTotaisMapaDeVendasMarvi->QuickRep2->Documento().Texto();
        p.btnFechar->Click();
    });
    EXPECT_TRUE(MapaCotas_Gerar(opcoes, nullptr));
    EXPECT_EQ(previas, 1);
    EXPECT_NE(titulo.find("Adicional"), std::string::npos) << titulo;
    // The form stays for the next run, which exports the seller table instead of previewing.
    TRelatTotaisMapaDeVendasMarvi* mesmo = RelatTotaisMapaDeVendasMarvi;
    std::vector<std::string> abertos;
    TAplicacaoPlanilha::AbrirArquivo = [&](const std::string& a) { return abertos.push_back(a), true; };
    opcoes.ExportarExcel = true;
    opcoes.TituloLoja = "VÁRIOS";
    EXPECT_TRUE(MapaCotas_Gerar(opcoes, nullptr));
    TAplicacaoPlanilha::AbrirArquivo = nullptr;
    EXPECT_EQ(RelatTotaisMapaDeVendasMarvi, mesmo);
    EXPECT_EQ(abertos.size(), 1u);
    ASSERT_NE(core::Excel_Aplicacao(), nullptr);
    TFolhaPlanilha& f = core::Excel_Aplicacao()->ActiveSheet();
    EXPECT_EQ(f.Cells(1, 1).Text(), "Mapa de vendas");
    EXPECT_EQ(f.Cells(3, 1).Text(), "Loja(s): ");
    // Two rows below the filter rows: the table's heads, "Tipo" hidden, then JOAO's row.
    std::string cabecalho, joao;
    for (int c = 1; c <= 60; ++c) {
        cabecalho += f.Cells(5, c).Text() + "|";
        joao += f.Cells(6, c).Text() + "|";
    }
    EXPECT_NE(cabecalho.find("|BrutoDomingoFeriado|"), std::string::npos) << cabecalho;
    EXPECT_NE(cabecalho.find("|Comissão Valor|"), std::string::npos) << cabecalho;
    EXPECT_EQ(cabecalho.find("Tipo|"), std::string::npos) << cabecalho;
    EXPECT_NE(joao.find("|JOAO|"), std::string::npos) << joao;
    EXPECT_TRUE(mesmo->cdsMapaDeVendas.FieldByName("Tipo").Visible()) << "made visible again";

    // Other profiles export without the day-detail fields, and without the commission when it is hidden.
    estado::empresa.vEmpresaIni = "LOJ";
    opcoes.VisivelComissao = false;
    TAplicacaoPlanilha::AbrirArquivo = [&](const std::string& a) { return abertos.push_back(a), true; };
    EXPECT_TRUE(MapaCotas_Gerar(opcoes, nullptr));
    TAplicacaoPlanilha::AbrirArquivo = nullptr;
    TFolhaPlanilha& f2 = core::Excel_Aplicacao()->ActiveSheet();
    cabecalho.clear();
    for (int c = 1; c <= 60; ++c)
        cabecalho += f2.Cells(5, c).Text() + "|";
    EXPECT_EQ(cabecalho, "Tipo de movimentação|Lj|Vendedor|Num. Peças|Num. Vendas|Peças/ Vendas|TotalBruto|"
                         "TotalBruto_Troca|TotalFrete|TotalBrutoLiguido|Ticket Médio|Mês Anterior|Previsão Vendas|"
                         "Cota|" + std::string(46, '|'));
    EXPECT_EQ(previas, 1);
}

TEST_F(MapaCotas, ExtraCommissionAndDetailedRunKeepTheStoredCommission)
{
    mestre->Escrever("update PEDI01 set VCOMISSAO = 600 where PEDIDO = 'S1'");
    opcoes.Detalhado = true;
    ASSERT_TRUE(relat->Gerar(opcoes));
    TVirtualTable& s = Vendedor("01", "001");
    EXPECT_EQ(Valor(s, "ComissaoExtra"), "612,51") << "5 % of the ordinary days' 600 plus 582.51";
    // Without the sums of the day rows the Sunday/holiday minimums are not carried to the seller.
    EXPECT_EQ(Valor(s, "ComissaoDomingoFeriadoLig"), "0,00");
}

TEST_F(MapaCotas, LayoutTextsAndChoiceByProfile)
{
    opcoes.PreVenda = true;
    ASSERT_TRUE(relat->Gerar(opcoes));
    EXPECT_EQ(relat->QRLabel10Texto(), "TODAS AS LOJAS - Venda, Pré-venda");
    EXPECT_EQ(relat->QRLabel2Texto(), "Mapa de Vendas de: 01/03/2026 Até: 10/03/2026");
    EXPECT_EQ(relat->QRLabel55Texto(), "Mapa de Vendas [Detalhado] de: 01/03/2026 Até: 10/03/2026");
    opcoes.PreVenda = false;
    opcoes.TituloLoja = "01 CENTRO";
    ASSERT_TRUE(relat->Gerar(opcoes));
    EXPECT_EQ(relat->QRLabel10Texto(), "LOJA : 01 CENTRO - Venda");
    EXPECT_EQ(TRelatTotaisMapaDeVendasMarvi::TextoSituacao("A"), "Ativo");
    EXPECT_EQ(TRelatTotaisMapaDeVendasMarvi::TextoSituacao("I"), "Inativo");
    EXPECT_EQ(TRelatTotaisMapaDeVendasMarvi::TextoSituacao(""), "Inativo");

    const struct {
        const char* perfil;
        bool detalhado;
        TQuickRep* layout;
    } casos[] = {
        {"LOJ", false, relat->QuickRep1}, {"LOJ", true, relat->QuickRep1}, {"WZK", false, relat->QuickRep2},
        {"QW ", true, relat->QuickRep3},  {"QW", false, relat->QuickRep1}, {"KQX", true, relat->QuickRep3},
        {"WXK", false, relat->QuickRep2}, {"QZV", false, relat->QuickRep2},
    };
    for (const auto& k : casos) {
        estado::empresa.vEmpresaIni = k.perfil;
        relat->vOpcoes.Detalhado = k.detalhado;
        EXPECT_EQ(relat->PrepararLayout(), k.layout) << "[" << k.perfil << "]";
    }
    EXPECT_EQ(relat->QRGroup2->Expression(), "LOJA");
    estado::empresa.vEmpresaIni = "KXZ";
    relat->vOpcoes.Detalhado = false;
    EXPECT_EQ(relat->PrepararLayout(), relat->QuickRep2);
    EXPECT_EQ(relat->QRGroup2->Expression(), "LojaVend");
    EXPECT_EQ(relat->QRDBTextLoja2->DataField(), "LojaVend");
}

// The page's text items of the colour, joined.
std::string TextosDaCor(const TQRDocumento& doc, TColor cor)
{
    std::string r;
    for (const TQRPagina& p : doc.Paginas)
        for (const TQRItem& i : p.Itens)
            if (i.Tipo == qiTexto && i.Cor == cor)
                r += i.Texto + ";";
    return r;
}

TEST_F(MapaCotas, EachLayoutPrintsItsTitleAndTotals)
{
    estado::empresa.vEmpresaIni = "LOJ";
    opcoes.MostrarInativos = false;
    opcoes.VisivelComissao = false;
    ASSERT_TRUE(relat->Gerar(opcoes));
    TQuickRep* r1 = relat->PrepararLayout();
    ASSERT_EQ(r1, relat->QuickRep1);
    const std::string arquivo = Temporaria() + "/cotas1.pdf";
    r1->ExportToPDF(arquivo);
    const LeitorPdf pdf(arquivo);
    ASSERT_TRUE(pdf.Valido());
    std::string texto = pdf.Texto();
    // Net 1590 + 150 + 400 of the active sellers; commission hidden; no status groups.
    for (const char* t : {"LOJAS MERCURIO", "Mapa de Vendas de: 01/03/2026 Até: 10/03/2026", "TODAS AS LOJAS - Venda",
                          "Total Loja:", "Total:", "2.140,00", "4.929,00", "Recebido em", "Assinatura",
                          "É necessário cadastrar a comissão para essa loja", "Cota", "2.000,00"})
        EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
    for (const char* t : {"Total status:", "Ativo", "59,80", "Comissão"})
        EXPECT_EQ(texto.find(t), std::string::npos) << t << "\n" << texto;
    // Sums by store and for the report: sales of the active sellers.
    EXPECT_EQ(relat->Soma(0, "TotalBrutoLiguido"), Moeda("2140"));
    EXPECT_EQ(relat->Soma(0, "vendas"), Moeda("5"));

    // With the inactive sellers: the status groups and their totals.
    opcoes.MostrarInativos = true;
    opcoes.VisivelComissao = true;
    ASSERT_TRUE(relat->Gerar(opcoes));
    relat->PrepararLayout()->ExportToPDF(arquivo);
    texto = LeitorPdf(arquivo).Texto();
    for (const char* t : {"Total status:", "Ativo", "Inativo", "MARIA", "2.440,00", "59,80"})
        EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;

    estado::empresa.vEmpresaIni = "WZK";
    relat->PrepararLayout()->ExportToPDF(arquivo);
    texto = LeitorPdf(arquivo).Texto();
    for (const char* t : {"Mapa de Vendas de:", "Adicional", "Dom.", "700,00", "2.440,00", "68,80"})
        EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;

    opcoes.Detalhado = true;
    ASSERT_TRUE(relat->Gerar(opcoes));
    TQuickRep* r3 = relat->PrepararLayout();
    ASSERT_EQ(r3, relat->QuickRep3);
    r3->ExportToPDF(arquivo);
    texto = LeitorPdf(arquivo).Texto();
    for (const char* t : {"Mapa de Vendas [Detalhado] de: 01/03/2026 Até: 10/03/2026", "Vendedor:", "JOAO",
                          "Declaro que os valores", "Operador: GERENTE", "Total Loja:", "1.590,00"})
        EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
    // One seller per page run: JOAO, MARIA, PEDRO.
    EXPECT_EQ(r3->PageCount(), 3);
    // The Sunday and the holiday of JOAO got the guaranteed minimum: their dates print red, the others not.
    EXPECT_EQ(TextosDaCor(r3->Documento(), clRed), "08/03/2026;10/03/2026;");
}

} // namespace
