#include "relatorios/uFrmMapaDeVendas.h"
#include "cadastros/uBuscaVend01.h"
#include "estado/Sessao.h"
#include "plataforma/escritorio/LeitorXlsx.h"
#include "plataforma/escritorio/Planilha.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/ModalTeste.h"
#include "relatorios/MapaDeVendasDeTeste.h"
#include "relatorios/uRelatMapaDeVendas.h"
#include "shell/uDMMaster.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace relatorios;

namespace {

using Linhas = std::vector<std::string>;

TMapaDeVendasFiltro Fevereiro()
{
    TMapaDeVendasFiltro f;
    f.DataIni = EncodeDate(2026, 2, 1);
    f.DataFim = EncodeDate(2026, 2, 28);
    return f;
}

class MapaPorProduto : public ComMapaDeVendas {
protected:
    std::unique_ptr<TMapaDeVendasPorProduto> mapa;
    void SetUp() override
    {
        ComMapaDeVendas::SetUp();
        mapa = std::make_unique<TMapaDeVendasPorProduto>(&shell::DMMaster->IBServer);
    }
    // "ORDER SELLER sales value commission pieces" per order row.
    Linhas Pedidos(const TMapaDeVendasFiltro& f)
    {
        Linhas l;
        if (!mapa->GerarCdsMapaDetalPedido_PorProd(f))
            return l;
        TVirtualTable& t = mapa->CdsMapaDetalPedido_PorProd;
        for (t.First(); !t.Eof(); t.Next())
            l.push_back(t.FieldByName("Pedido").AsString() + " " + t.FieldByName("Vendedor").AsString() + " " +
                        t.FieldByName("QtVendas").AsString() + " " +
                        t.FieldByName("VlrVenda").AsCurrency().Formatar(2) + " " +
                        t.FieldByName("VlrComissao").AsCurrency().Formatar(4) + " " +
                        t.FieldByName("QtdadeProd").AsString());
        return l;
    }
    // "NAME pieces sales pieces/sale value commission" per seller row, in the table's order.
    Linhas Vendedores(const TMapaDeVendasFiltro& f)
    {
        Linhas l;
        if (!mapa->GerarCdsMapaResum_PorProd(f))
            return l;
        TVirtualTable& t = mapa->CdsMapaResum_PorProd;
        for (t.First(); !t.Eof(); t.Next())
            l.push_back(t.FieldByName("NomeVend").AsString() + " " + t.FieldByName("QtdadeProd").AsString() + " " +
                        t.FieldByName("QtVendas").AsString() + " " + t.FieldByName("pecas_vendas").AsString() + " " +
                        t.FieldByName("VlrVenda").AsCurrency().Formatar(2) + " " +
                        t.FieldByName("VlrComissao").AsCurrency().Formatar(4));
        return l;
    }
};

TEST(MapaDeVendasComissao, ItemCommissionIsFourDecimalsHalfToEven)
{
    const struct {
        const char *total, *rateado, *percentual, *esperado;
    } casos[] = {
        {"100", "0", "10", "10,0000"},        // the plain case
        {"20", "0", "10", "2,0000"},
        {"100", "3,33", "10", "9,6670"},      // the discount share comes off first
        {"1,0005", "0", "50", "0,5002"},      // 0.50025: tie to the even digit
        {"1,0015", "0", "50", "0,5008"},      // 0.50075
        {"0,0003", "0", "50", "0,0002"},      // 0.00015
        {"-1,0005", "0", "50", "-0,5002"},
        {"100", "0", "0", "0,0000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MapaDeVendas_ComissaoDoItem(Currency::Ler(c.total), Currency::Ler(c.rateado),
                                              Currency::Ler(c.percentual))
                      .Formatar(4),
                  c.esperado)
            << c.total << " " << c.rateado << " " << c.percentual;
}

TEST(MapaDeVendasComissao, TheCommissionKindChoosesTheMap)
{
    EXPECT_EQ(MapaDeVendas_Tipo(1), mvPorProduto);
    EXPECT_EQ(MapaDeVendas_Tipo(0), mvResumido);
    EXPECT_EQ(MapaDeVendas_Tipo(2), mvResumido);
    for (int outro : {3, 4, -1})
        EXPECT_EQ(MapaDeVendas_Tipo(outro), mvCotas);
}

TEST_F(MapaPorProduto, OrdersOfThePeriodWithTheirCommissionItemByItem)
{
    // P1: 10.00 − 2.00 of the returned item; P2 a return: one piece, a negative commission; P3: the discount
    // shares 3.33 and 6.67 in cents; the pre-sale P4, P6 without installments and March's P7 are left out.
    EXPECT_EQ(Pedidos(Fevereiro()), (Linhas{"P1 0001 1 100,00 8,0000 2", "P3 0001 1 340,00 19,3335 3",
                                            "P2 0002 0 30,00 -3,0000 1", "P5 0003 1 50,00 5,0000 1",
                                            "P8 0004 1 1.000,00 0,0000 0"}));
}

// A share of 100.00 over an item of 5000.00: the exact scales of the written expression would overflow.
TEST_F(MapaPorProduto, ALargeOrderSharesItsDiscountWithoutOverflow)
{
    Escrever({
        "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, BRUTO, DESCONTO) values ('P11', '1', '23.02.2026', '01', '0004', 5000, 100)",
        "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, IPI) values ('P11', '01', '1', 1, '00001', '001', 10, 500, 10)",
        "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('P11', '001', '01', '01', '23.02.2026', 4900)",
    });
    TMapaDeVendasFiltro f = Fevereiro();
    f.Vendedores = {"0004"};
    EXPECT_EQ(Pedidos(f), (Linhas{"P8 0004 1 1.000,00 0,0000 0", "P11 0004 1 4.900,00 490,0000 10"}));
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(MapaPorProduto, ProfilesChangeTheItemTypesAndTheInstallments)
{
    // QOX: only items of type "1" earn commission.
    estado::empresa.vEmpresaIni = "QOX";
    Linhas l = Pedidos(Fevereiro());
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0], "P1 0001 1 100,00 10,0000 2");
    EXPECT_EQ(l[2], "P2 0002 0 30,00 0,0000 1");
    // KZQ: the installments of document "9" are no sale.
    estado::empresa.vEmpresaIni = "KZQ";
    l = Pedidos(Fevereiro());
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[1], "P3 0001 1 290,00 19,3335 3");
    EXPECT_EQ(l[2], "P2 0002 0 30,00 -3,0000 1");
}

TEST_F(MapaPorProduto, SellersAddUpInNameOrder)
{
    // BRUNO has only a return: no sale, and pieces per sale are the pieces.
    EXPECT_EQ(Vendedores(Fevereiro()), (Linhas{"ANA VENDAS 5 2 2,5 440,00 27,3335", "BRUNO 1 0 1 30,00 -3,0000",
                                               "CARLA 1 1 1 50,00 5,0000", "DIANA 0 1 0 1.000,00 0,0000"}));
}

TEST_F(MapaPorProduto, SellersAndStoresAreBoundAndAnInvertedPeriodIsEmpty)
{
    TMapaDeVendasFiltro f = Fevereiro();
    f.Vendedores = {"0001", "0003"};
    EXPECT_EQ(Vendedores(f), (Linhas{"ANA VENDAS 5 2 2,5 440,00 27,3335", "CARLA 1 1 1 50,00 5,0000"}));
    // A text that is no seller code stays a value: the layer refuses it, no row comes.
    f.Vendedores = {"0001' or '1'='1"};
    EXPECT_TRUE(Vendedores(f).empty());
    ASSERT_EQ(gravador.Textos().size(), 1u);
    EXPECT_NE(gravador.Ultima().texto.find("maior do que o campo permite"), std::string::npos);
    f = Fevereiro();
    f.Lojas = {"02"};
    EXPECT_EQ(Vendedores(f), (Linhas{"BRUNO 1 0 1 30,00 -3,0000"}));
    // The store groups act only through the stores the picker offered.
    f = Fevereiro();
    f.GruposLoja = {2};
    EXPECT_EQ(Vendedores(f).size(), 4u);
    f = Fevereiro();
    std::swap(f.DataIni, f.DataFim);
    EXPECT_TRUE(Vendedores(f).empty());
    EXPECT_TRUE(mapa->CdsMapaResum_PorProd.IsEmpty());
    EXPECT_EQ(gravador.Textos().size(), 1u);
}

// What the desktop was asked to open.
struct MapaPlanilhas {
    std::vector<std::string> arquivos;
    MapaPlanilhas() { TAplicacaoPlanilha::AbrirArquivo = [this](const std::string& a) { return arquivos.push_back(a), true; }; }
    ~MapaPlanilhas() { TAplicacaoPlanilha::AbrirArquivo = nullptr; }
};

class MapaTela : public ComMapaDeVendas {
protected:
    void SetUp() override
    {
        ComMapaDeVendas::SetUp();
        // A standing answer another suite left for the preview must not answer ours.
        ModalTeste::Limpar();
        estado::sessao.V_OPERADOR = 5;
        shell::vPar_Venda_TipoComissao = 1;
        MapaDeVendas_GerarCotas = nullptr;
    }
    void TearDown() override
    {
        MapaDeVendas_GerarCotas = nullptr;
        ModalTeste::Limpar();
        ComMapaDeVendas::TearDown();
    }
    void Tela(std::function<void(TfrmMapaDeVendas&)> acao)
    {
        std::unique_ptr<TfrmMapaDeVendas> f(NovoForm<TfrmMapaDeVendas>(nullptr));
        ModalTeste::Registrar<TfrmMapaDeVendas>([&](TfrmMapaDeVendas& d) {
            acao(d);
            d.ModalResult(mrCancel);
        });
        f->ShowModal();
    }
};

TEST_F(MapaTela, OpensOnTheMonthBeforeTheWorkingDate)
{
    shell::vDataHoje = EncodeDate(2026, 3, 15);
    Tela([](TfrmMapaDeVendas& d) {
        EXPECT_EQ(d.Caption(), "Mapa de vendas");
        EXPECT_EQ(d.data1->Text(), "01/02/2026");
        EXPECT_EQ(d.data2->Text(), "28/02/2026");
        EXPECT_TRUE(d.data1->Focused());
        EXPECT_TRUE(d.cbPedi01Tipo1->Checked());
        EXPECT_FALSE(d.cbPedi01TipoB->Checked());
        EXPECT_EQ(d.lblvendedor->Caption(), "Todos");
        // Commission by product: neither "Detalhado" nor "Mostar inativos"; "Loja" where the seller-store box is.
        EXPECT_FALSE(d.cbDetalhado->Visible());
        EXPECT_FALSE(d.cbVend01_MostrarInativos->Visible());
        EXPECT_FALSE(d.cbLojaVend->Visible());
        EXPECT_TRUE(d.lblLoja->Visible());
        EXPECT_TRUE(d.vVisibleCota && d.vVisibleComissao);
        EXPECT_TRUE(d.btn_FiltroLoja->Enabled());
    });
    shell::vDataHoje = EncodeDate(2024, 3, 1);
    shell::vPar_Venda_TipoComissao = 3;
    estado::empresa.vEmpresaIni = "KXZ";
    Tela([](TfrmMapaDeVendas& d) {
        EXPECT_EQ(d.data2->Text(), "29/02/2024");
        EXPECT_TRUE(d.cbDetalhado->Visible());
        EXPECT_TRUE(d.cbVend01_MostrarInativos->Visible());
        EXPECT_TRUE(d.cbLojaVend->Visible());
        EXPECT_EQ(d.cbLojaVend->Caption(), "Filtrar pela loja origem");
        EXPECT_FALSE(d.lblLoja->Visible());
    });
}

TEST_F(MapaTela, AUserKeptToTheStationsStoreCannotChangeStoresOrGroups)
{
    Escrever({"insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'ResumodoDiaPorOperador', 'S')"});
    shell::vCfg_LOJA = "02";
    shell::vPar_RelMapaDeVendasSoTotais_OcutarDetalhe = true;
    Tela([](TfrmMapaDeVendas& d) {
        EXPECT_EQ(d.LblLoja->Caption(), "Loja 02");
        EXPECT_EQ(d.lbllojas->Caption(), "LOJA = '02'");
        EXPECT_EQ(d.lblestoque->Caption(), "q.loja2");
        for (TBitBtn* b : {d.btn_FiltroLojaGrupo, d.btn_FiltroLojaGrupoApagar, d.btn_FiltroLoja, d.btn_FiltroLojaApagar})
            EXPECT_FALSE(b->Enabled());
        EXPECT_EQ(d.Filtro().Lojas, (Linhas{"02"}));
        EXPECT_FALSE(d.vVisibleCota || d.vVisibleComissao);
    });
}

TEST_F(MapaTela, ClearingTheGroupsClearsTheStoresAndTheSellerPickerGivesItsCodes)
{
    Tela([](TfrmMapaDeVendas& d) {
        d.vGruposLoja = {1};
        d.lblLojaGrupo->Caption("01  CAPITAL");
        d.vLojas = {"01"};
        d.LblLoja->Caption("01 CENTRO");
        d.btn_FiltroLojaGrupoApagarClick(&d);
        EXPECT_TRUE(d.vLojas.empty() && d.vGruposLoja.empty());
        EXPECT_EQ(d.LblLoja->Caption(), "");
        EXPECT_EQ(d.lblLojaGrupo->Caption(), "");
        // The seller picker, cancelled: the filter stays cleared and its button comes back.
        ModalTeste::Registrar<cadastros::TFrmBuscaVend01>([](cadastros::TFrmBuscaVend01& b) { b.ModalResult(mrCancel); });
        d.btn_FiltroVend01Click(&d);
        EXPECT_TRUE(d.btn_FiltroVend01->Visible());
        EXPECT_EQ(d.lblvendedor->Caption(), "Todos");
        EXPECT_TRUE(d.vVendedores.empty());
    });
}

TEST_F(MapaTela, ABadDateKeepsTheFocusAndAnEmptyMapSaysSo)
{
    Tela([this](TfrmMapaDeVendas& d) {
        d.data2->Text("31/02/2026");
        ModalTeste::Clicar(*d.btnOK);
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_TRUE(d.data2->Focused());
        d.data1->Date(EncodeDate(2026, 1, 1));
        d.data2->Date(EncodeDate(2026, 1, 31));
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(gravador.Ultima().texto, kMapaDeVendasSemDados);
        EXPECT_EQ(gravador.Ultima().largura, 500);
        EXPECT_TRUE(d.btnOK->Enabled() && d.btnCancelar->Enabled() && d.Enabled());
        EXPECT_TRUE(d.data1->Focused());
    });
}

TEST_F(MapaTela, CommissionByProductPreviewsItsOwnPage)
{
    const std::string arquivo = Temporaria() + "/mapa.pdf";
    ModalTeste::Registrar<TQRStandardPreview>([&](TQRStandardPreview& p) {
        ASSERT_NE(frmMapaDeVendas, nullptr);
        frmMapaDeVendas->QuickRep2->ExportToPDF(arquivo);
        p.ModalResult(mrCancel);
    });
    std::unique_ptr<TfrmMapaDeVendas> f(NovoForm<TfrmMapaDeVendas>(nullptr));
    frmMapaDeVendas = f.get();
    ModalTeste::Registrar<TfrmMapaDeVendas>([&](TfrmMapaDeVendas& d) {
        d.vVendedores = {"0001", "0002", "0004"};
        d.lblvendedor->Caption("VÁRIOS");
        ModalTeste::Clicar(*d.btnOK);
        d.ModalResult(mrCancel);
    });
    f->ShowModal();
    const std::string texto = LeitorPdf(arquivo).Texto();
    EXPECT_NE(texto.find("Mapa de Vendas"), std::string::npos) << texto;
    EXPECT_NE(texto.find("de: 01/02/2026 até 28/02/2026- Vendedor(res): VÁRIOS"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Totais:"), std::string::npos);
    EXPECT_NE(texto.find("1.470,00"), std::string::npos) << texto;  // sales
    EXPECT_NE(texto.find("24,33"), std::string::npos) << texto;     // commission
    EXPECT_NE(texto.find("2,00"), std::string::npos) << texto;      // 6 pieces over 3 sales
    EXPECT_EQ(texto.find("CARLA"), std::string::npos);
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(MapaTela, CommissionByProductExportsTheSellersWithTheRatioOfTheTotals)
{
    MapaPlanilhas abertos;
    Tela([](TfrmMapaDeVendas& d) {
        d.cbExcel->Checked(true);
        d.lblLojaGrupo->Caption("01  CAPITAL");
        d.lblvendedores->Caption("(Vendedor between '0001' and '0002')");
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_TRUE(d.vMapaPorProduto->CdsMapaResum_PorProd.FieldByName("Vendedor").Visible());
    });
    ASSERT_EQ(abertos.arquivos.size(), 1u);
    const PlanilhaXlsx x = Xlsx_Ler(abertos.arquivos[0]);
    EXPECT_EQ(x["A1"].valor, "Mapa de vendas");
    EXPECT_EQ(x["A2"].valor, "Periodo: ");
    EXPECT_EQ(x["A3"].valor, "Grupo(s) de lojas:");
    EXPECT_EQ(x["B3"].valor, "01  CAPITAL");
    EXPECT_EQ(x["A4"].valor, "Vendedores:");
    EXPECT_EQ(x["B4"].valor, "(Vendedor between '0001' and '0002')");
    // The table two rows below, without the seller code: name, pieces, sales, pieces per sale, value, commission.
    EXPECT_EQ(x["A6"].valor, "Vendedor");
    EXPECT_EQ(x["B6"].valor, "Num. Peças");
    EXPECT_EQ(x["F6"].valor, "Valor Comissão");
    EXPECT_FALSE(x.Tem("G6"));
    EXPECT_EQ(x["A7"].valor, "ANA VENDAS");
    EXPECT_EQ(x["A12"].valor, "Total: ");
    EXPECT_EQ(x["D12"].formula, "(B12/C12)");
    EXPECT_EQ(x["E12"].formula, "SUM(E7:E10)");
}

TEST_F(MapaTela, CommissionKindsZeroAndTwoPrintTheSummarisedMap)
{
    for (int tipo : {0, 2}) {
        shell::vPar_Venda_TipoComissao = tipo;
        const std::string arquivo = Temporaria() + "/resumido" + IntToStr(tipo) + ".pdf";
        ModalTeste::Registrar<TQRStandardPreview>([&](TQRStandardPreview& p) {
            ASSERT_NE(RelatMapaDeVendas, nullptr);
            RelatMapaDeVendas->QuickRep1->ExportToPDF(arquivo);
            p.ModalResult(mrCancel);
        });
        Tela([](TfrmMapaDeVendas& d) {
            d.cbVend01_MostrarInativos->Checked(false);
            ModalTeste::Clicar(*d.btnOK);
        });
        EXPECT_EQ(RelatMapaDeVendas, nullptr);
        const std::string texto = LeitorPdf(arquivo).Texto();
        EXPECT_NE(texto.find("Mapa de Vendas [ Sintético ]"), std::string::npos) << texto;
        EXPECT_NE(texto.find("1.440,00"), std::string::npos) << texto;
        EXPECT_EQ(texto.find("CARLA"), std::string::npos) << texto;
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(MapaTela, OtherKindsGoToTheQuotaMapWithTheScreensFilter)
{
    shell::vPar_Venda_TipoComissao = 3;
    estado::empresa.vEmpresaIni = "KXZ";
    // Without the quota map registered there is no map.
    Tela([this](TfrmMapaDeVendas& d) {
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(gravador.Ultima().texto, kMapaDeVendasSemDados);
    });
    std::vector<TMapaDeVendasFiltro> chamadas;
    TForm* dono = nullptr;
    MapaDeVendas_GerarCotas = [&](const TMapaDeVendasFiltro& f, TForm* d) {
        chamadas.push_back(f);
        dono = d;
        return true;
    };
    for (int tipo : {3, 7}) {
        shell::vPar_Venda_TipoComissao = tipo;
        Tela([&](TfrmMapaDeVendas& d) {
            d.vLojas = {"01"};
            d.LblLoja->Caption("01 CENTRO");
            d.cbLojaVend->Checked(true);
            d.cbDetalhado->Checked(true);
            d.cbExcel->Checked(true);
            ModalTeste::Clicar(*d.btnOK);
            EXPECT_EQ(dono, &d);
        });
    }
    ASSERT_EQ(chamadas.size(), 2u);
    const TMapaDeVendasFiltro& f = chamadas[0];
    EXPECT_EQ(f.DataIni, EncodeDate(2026, 2, 1));
    EXPECT_EQ(f.DataFim, EncodeDate(2026, 2, 28));
    EXPECT_EQ(f.Lojas, (Linhas{"01"}));
    EXPECT_EQ(f.TituloLoja, "01 CENTRO");
    EXPECT_EQ(f.TituloVendedor, "Todos");
    EXPECT_TRUE(f.LojaVend && f.Detalhado && f.ExportarExcel && f.Venda && !f.PreVenda && f.MostrarInativos);
}

TEST_F(MapaTela, TheQuotaMapsExportHidesItsFieldsByProfile)
{
    EXPECT_EQ(MapaDeVendas_CamposOcultosCotas(true, true).size(), 23u);
    const Linhas semCota = MapaDeVendas_CamposOcultosCotas(false, false);
    for (const char* c : {"Tipo", "Bruto", "ComissaoDomingoFeriadoLig", "lkCotas_Cota", "TotalPerComissao", "TotalComissao"})
        EXPECT_NE(std::find(semCota.begin(), semCota.end(), c), semCota.end()) << c;
    for (const char* perfil : {"QW ", "KXZ", "WZK"}) {
        estado::empresa.vEmpresaIni = perfil;
        EXPECT_EQ(MapaDeVendas_CamposOcultosCotas(false, false), (Linhas{"Tipo"})) << perfil;
    }
}

} // namespace
