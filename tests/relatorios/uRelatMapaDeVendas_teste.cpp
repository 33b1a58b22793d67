#include "relatorios/uRelatMapaDeVendas.h"
#include "plataforma/escritorio/LeitorXlsx.h"
#include "plataforma/escritorio/Planilha.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "relatorios/MapaDeVendasDeTeste.h"
#include "shell/uDMMaster.h"
#include <memory>
#include <string>
#include <vector>

using namespace relatorios;

namespace {

using Linhas = std::vector<std::string>;

class MapaResumido : public ComMapaDeVendas {
protected:
    std::unique_ptr<TRelatMapaDeVendas> relat;
    void SetUp() override
    {
        ComMapaDeVendas::SetUp();
        relat.reset(NovoForm<TRelatMapaDeVendas>(nullptr));
        relat->vFiltro_DataIni = EncodeDate(2026, 2, 1);
        relat->vFiltro_DataFim = EncodeDate(2026, 2, 28);
    }
    // "NAME pieces sales pieces/sale value returns net commission percent" per seller, by code.
    Linhas Vendedores()
    {
        Linhas l;
        if (!relat->Carregar())
            return l;
        TVirtualTable& t = relat->CdsMapa_PorVendedor_Resumido;
        t.IndexFieldNames("Vendedor");
        for (t.First(); !t.Eof(); t.Next())
            l.push_back(t.FieldByName("lkVend01_Nome").AsString() + " " + t.FieldByName("QtProd").AsString() + " " +
                        t.FieldByName("QtVendas").AsString() + " " + t.FieldByName("QtPecasPorVenda").AsString() +
                        " " + t.FieldByName("VlrVenda").AsCurrency().Formatar(2) + " " +
                        Currency::DeDouble(t.FieldByName("VlrTroca").AsFloat()).Formatar(2) + " " +
                        Currency::DeDouble(t.FieldByName("VlrLiquido").AsFloat()).Formatar(2) + " " +
                        t.FieldByName("VlrComissao").AsCurrency().Formatar(2) + " " +
                        Currency::DeDouble(t.FieldByName("PercComissao").AsFloat()).Formatar(2));
        t.IndexFieldNames("");
        return l;
    }
};

TEST(MapaResumidoCalculo, PiecesPerSaleAreThePiecesWithoutASale)
{
    EXPECT_DOUBLE_EQ(MapaResumido_PecasPorVenda(6, 4), 1.5);
    EXPECT_DOUBLE_EQ(MapaResumido_PecasPorVenda(3, 0), 3);
    EXPECT_DOUBLE_EQ(MapaResumido_PecasPorVenda(0, 0), 0);
}

TEST_F(MapaResumido, OneLinePerSellerFromTheOrdersStoredCommission)
{
    // ANA: the gift of P3 is no piece; BRUNO: a return and a sale without installments, net negative, no
    // percent; DIANA: 1000.00 of sales, 200.00 back, 40.00 of commission: net 800.00 and 5 %. CARLA is inactive.
    EXPECT_EQ(Vendedores(), (Linhas{"ANA VENDAS 4 2 2 440,00 0,00 440,00 19,00 4,32",
                                    "BRUNO 3 1 3 0,00 30,00 -30,00 -3,00 0,00",
                                    "DIANA 0 1 0 1.000,00 200,00 800,00 40,00 5,00"}));
    relat->vFiltro_MostrarInativos = true;
    EXPECT_EQ(Vendedores().size(), 4u);
    EXPECT_EQ(Vendedores()[2], "CARLA 1 1 1 50,00 0,00 50,00 5,00 10,00");
}

TEST_F(MapaResumido, SellersStoresAndPeriodAreBound)
{
    relat->setFiltro_Vend01("VÁRIOS", {"0002", "0004"});
    relat->setFiltro_Loja01("01 CENTRO", {"01"});
    EXPECT_EQ(Vendedores(), (Linhas{"DIANA 0 1 0 1.000,00 200,00 800,00 40,00 5,00"}));
    // Returns only: no piece, no sale, a negative net value and commission.
    relat->setFiltro_Loja01("02 BAIRRO", {"02"});
    relat->vFiltro_DataFim = EncodeDate(2026, 2, 20);
    EXPECT_EQ(Vendedores(), (Linhas{"BRUNO 1 0 1 0,00 30,00 -30,00 -3,00 0,00"}));
    relat->vFiltro_DataIni = EncodeDate(2026, 3, 1);
    EXPECT_TRUE(Vendedores().empty());
    EXPECT_FALSE(relat->GerarCdsMapaResum_PorVendedor(nullptr));
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(MapaResumido, ReturnsEqualToSalesGiveNoPercent)
{
    Escrever({"insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, BRUTO, DESCONTO, VCOMISSAO) values ('P10', '5', '22.02.2026', '01', '0004', 800, 0, 40)"});
    EXPECT_EQ(Vendedores().back(), "DIANA 0 1 0 1.000,00 1.000,00 0,00 0,00 0,00");
}

TEST_F(MapaResumido, ThePageCarriesTheTitleFiltersAndTotals)
{
    relat->setFiltro_Vend01("VÁRIOS", {"0001", "0002", "0004"});
    relat->setFiltro_Loja01("VÁRIOS", {});
    ASSERT_TRUE(relat->Carregar());
    const std::string arquivo = Temporaria() + "/resumido.pdf";
    relat->QuickRep1->ExportToPDF(arquivo);
    const std::string texto = LeitorPdf(arquivo).Texto();
    EXPECT_NE(texto.find("Mapa de Vendas [ Sintético ]"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Período de 01/02/2026 até 28/02/2026 - Loja(s)VÁRIOS - Vendedor(es) VÁRIOS"),
              std::string::npos)
        << texto;
    EXPECT_NE(texto.find("Totais:"), std::string::npos);
    EXPECT_NE(texto.find("1.440,00"), std::string::npos) << texto;  // sales
    EXPECT_NE(texto.find("1.210,00"), std::string::npos) << texto;  // net
    EXPECT_NE(texto.find("4,63 %"), std::string::npos) << texto;    // 56.00 over 1210.00
}

TEST_F(MapaResumido, TheWorkbookHasTheRatiosOfTheTotals)
{
    std::vector<std::string> abertos;
    TAplicacaoPlanilha::AbrirArquivo = [&abertos](const std::string& a) { return abertos.push_back(a), true; };
    relat->setFiltro_Vend01("VÁRIOS", {"0001", "0002", "0004"});
    relat->vFiltro_ExportarExcel = true;
    EXPECT_TRUE(relat->GerarCdsMapaResum_PorVendedor(nullptr));
    TAplicacaoPlanilha::AbrirArquivo = nullptr;
    ASSERT_EQ(abertos.size(), 1u);
    const PlanilhaXlsx x = Xlsx_Ler(abertos[0]);
    EXPECT_EQ(x["A1"].valor, "Mapa de Vendas [ Sintético ]");
    EXPECT_EQ(x["A2"].valor, "Período de : ");
    EXPECT_EQ(x["A3"].valor, "Vendedor(es):");
    EXPECT_EQ(x["B3"].valor, "VÁRIOS");
    EXPECT_FALSE(x.Tem("A4"));
    // Name, pieces, sales, pieces per sale, sales, returns, net, commission, percent; no code, store or rate.
    const Linhas cabecas{"Vendedor", "Num. Peças", "Num. Vendas", "Peças/ Vendas", "Valor Vendas",
                         "Valor Devolução", "Valor Líquido", "Valor Comissão", "%"};
    for (size_t i = 0; i < cabecas.size(); ++i)
        EXPECT_EQ(x[std::string(1, char('A' + i)) + "5"].valor, cabecas[i]);
    EXPECT_FALSE(x.Tem("J5"));
    EXPECT_EQ(x["A10"].valor, "Total: ");
    EXPECT_EQ(x["D10"].formula, "( B10/C10)");
    EXPECT_EQ(x["I10"].formula, "((H10*100)/G10)");
    EXPECT_EQ(x["H10"].formula, "SUM(H6:H8)");
    EXPECT_TRUE(relat->CdsMapa_PorVendedor_Resumido.FieldByName("Vendedor").Visible());
    EXPECT_TRUE(relat->CdsMapa_PorVendedor_Resumido.FieldByName("lkVend01_Comissao").Visible());
}

} // namespace
