/*
 * Runs the per-seller sales summary against the March fixture and compares what it yields as a
 * dataset, an Excel workbook, a PDF and a screen. ResumoPorVendedor_Gerar comes first in each
 * report test, because the exports and previews print the datasets it filled. The fixtures build
 * on one another: the seller tests share one report object and a March filter, the area tests add
 * two areas to the same orders, and the screen tests reach the report through the dialog. The
 * expected numbers hang together, so a changed fixture sale moves the daily lines, the running
 * values, the totals and the printed texts alike.
 */
#include "relatorios/ResumoPorVendedor.h"
#include "core/bibliotecaData.h"
#include "estado/Sessao.h"
#include "plataforma/escritorio/LeitorXlsx.h"
#include "plataforma/escritorio/Planilha.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "relatorios/ResumoMensalDeTeste.h"
#include "relatorios/uFrmSellVendaPeriodoNormal.h"
#include "relatorios/uRelatTotalDeVendasPorArea.h"
#include "shell/uDMMaster.h"
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace relatorios;

namespace {

TEST(ResumoPorVendedorPA, NetPiecesOverSalesToTwoDecimals)
{
    // The result is shoes plus accessories divided by sales, rounded to two decimals: (2 + 1) / 2
    // = 1.50 and 2 / 3 = 0.67. Pieces are net of exchanges, so both counts can be negative, and -1
    // / -1 gives a positive 1.00.
    const struct {
        int calcados, acessorios, pedidos;
        double pa;
    } casos[] = {
        {2, 1, 2, 1.50},    // 3 shoes and 1 accessory sold, 1 shoe exchanged, 2 sales
        {1, 0, 3, 0.33},
        {2, 0, 3, 0.67},
        {-1, 0, -1, 1.00},  // a day of one return
        {4, 2, 0, 0.00},    // no sale: no division
    };
    // EXPECT_DOUBLE_EQ tolerates only the last bits of a double, so an unrounded 1 / 3 would fail
    // against 0.33.
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(ResumoPorVendedor_PA(c.calcados, c.acessorios, c.pedidos), c.pa)
            << c.calcados << " " << c.acessorios << " " << c.pedidos;
}

// Each test gets its own report object and filter, so a vResumido or a store title set in one test
// does not reach the next. Within a test they persist, and a second run starts with whatever the
// first one left set.
class ResumoPorVendedorTeste : public ComResumoMensal {
protected:
    void SetUp() override
    {
        ComResumoMensal::SetUp();
        resumo.reset(new TResumoPorVendedor(nullptr));
        filtro.Data1 = EncodeDate(2026, 3, 1);
        filtro.Data2 = EncodeDate(2026, 3, 31);
    }
    TIBCConnection& Conexao() { return shell::DMMaster->IBServer; }

    // "dd seller vendas/acum clientes/acum pedidos/acum media | sapato vl qt/acum | acess. vl qt/acum | pa |
    // avista/acum trocas/acum | promo sapato vl qt/acum | promo acess. vl qt/acum" per line.
    std::string Linhas()
    {
        // The whole dataset becomes one string, so a single comparison covers the order of the
        // lines, their number and their values, and a failure shows both texts in full.
        std::string r;
        TVirtualTable& t = resumo->cdsResumoPorVendedor;
        // Money goes through Currency and prints with two decimals and a comma, as in "200,00".
        const auto v = [&t](const char* c) { return t.FieldByName(c).AsCurrency().Formatar(2, false); };
        const auto n = [&t](const char* c) { return IntToStr(t.FieldByName(c).AsInteger()); };
        // Builds the "day/running" pair by prefixing the column name with "Acum". It therefore
        // works only for columns that have such a twin: QtPedidos reads QtPedidos and
        // AcumQtPedidos and gives "2/3".
        const auto na = [&](const char* c) { return n(c) + "/" + n((std::string("Acum") + c).c_str()); };
        for (t.First(); !t.Eof(); t.Next()) {
            r += r.empty() ? "" : "\n";
            // The date is null in "Resumido", where a line covers the whole period; it shows as
            // "--". Otherwise the first two characters of the date text are the day.
            r += (t.FieldByName("Data").IsNull() ? std::string("--")
                                                 : core::Data_Texto(t.FieldByName("Data").AsDateTime()).substr(0, 2)) +
                 " " + t.FieldByName("lkVendedorComNome").AsString() + " " + v("VlrVendas") + "/" +
                 v("AcumVlrVendas") + " " + na("QtClientes") + " " + na("QtPedidos") + " " + v("VlrVendasMedia") +
                 " | " + v("VlProdVendaCalcadosLig") + " " + na("QtProdVendaCalcadosLig") + " | " +
                 v("VlProdVendaAcessoriosLig") + " " + na("QtProdVendaAcessoriosLig") + " | " +
                 Currency::DeDouble(t.FieldByName("PA").AsFloat()).Formatar(2, false) + " | " +
                 na("QtParcelaAvista") + " " + na("QtProdTroca") + " | " + v("VlProdVendaCalcadosPromo") + " " +
                 na("QtProdVendaCalcadosPromo") + " | " + v("VlProdVendaAcessoriosPromo") + " " +
                 na("QtProdVendaAcessoriosPromo");
        }
        return r;
    }

    std::unique_ptr<TResumoPorVendedor> resumo;
    // SetUp fills only the dates. With Lojas left empty the report takes in every store, which the
    // title prints as "TODAS AS LOJAS".
    TResumoMensalFiltro filtro;
};

// The March fixture, whole month, every store. ANA's lines show the running values day by day: on the 10th the
// shoes "CALCADO" and "CALÇADO FEMININO" net of the exchanged one, the accessory without article, P.A 1.50 and
// only the cheque and cash installments due that day; on the 12th the return without installments lowering
// "Vendas" by its net 70.00 and "Qt. Vendas" by one. Gifts, the cancelled and the zero-gross sale count nowhere;
// the released pre-sale counts as a sale without items.
TEST_F(ResumoPorVendedorTeste, OneLinePerDayAndSellerWithTheRunningValues)
{
    ASSERT_TRUE(resumo->ResumoPorVendedor_Gerar(Conexao(), filtro));
    // The average and P.A divide by the net number of sales. On the 12th that is -1, so -70.00 /
    // -1 prints 70,00 and -1 piece / -1 sale prints 1,00. Running values are kept per seller: ANA
    // goes 200, 500, 430, 530, 580, while BRUNO and CAIO start from their own first sale. Lines
    // are ordered by day, then seller.
    EXPECT_EQ(Linhas(),
              "05 0001 ANA VENDAS 200,00/200,00 1/1 1/1 200,00 | 120,00 1/1 | 80,00 1/1 | 2,00 | 1/1 0/0 | 0,00 0/0 | 0,00 0/0\n"
              "10 0001 ANA VENDAS 300,00/500,00 2/3 2/3 150,00 | 210,00 2/3 | 90,00 1/2 | 1,50 | 2/3 1/1 | 180,00 2/2 | 0,00 0/0\n"
              "12 0001 ANA VENDAS -70,00/430,00 1/4 -1/2 70,00 | 0,00 0/3 | -70,00 -1/1 | 1,00 | 0/3 1/2 | 0,00 0/2 | 0,00 0/0\n"
              "13 0002 BRUNO 60,00/60,00 1/1 1/1 60,00 | 0,00 0/0 | 0,00 0/0 | 0,00 | 0/0 0/0 | 0,00 0/0 | 0,00 0/0\n"
              "15 0003 CAIO 250,00/250,00 1/1 1/1 250,00 | 100,00 1/1 | 150,00 3/3 | 4,00 | 2/2 0/0 | 100,00 1/1 | 150,00 3/3\n"
              "20 0001 ANA VENDAS 100,00/530,00 1/5 1/3 100,00 | 100,00 1/4 | 0,00 0/1 | 1,00 | 0/3 0/2 | 100,00 1/3 | 0,00 0/0\n"
              "25 0001 ANA VENDAS 50,00/580,00 1/6 1/4 50,00 | 0,00 0/4 | 50,00 1/2 | 1,00 | 1/4 0/2 | 0,00 0/3 | 0,00 0/0");
    // The totals dataset holds one record per seller for the whole period. Locate moves its
    // cursor, and the reads below take their values from that record, hence the ASSERT.
    TClientDataSet& s = resumo->cdsResumoPorVendedorTotal;
    ASSERT_EQ(s.RecordCount(), 3);
    ASSERT_TRUE(s.Locate("Vendedor", TValor("0001")));
    EXPECT_EQ(s.FieldByName("VlrVendas").AsCurrency(), Currency(580));
    // This column is gross, before exchanges. Less the 120.00 of exchanged shoes checked next, it
    // leaves 430.00, which is the sum of ANA's net daily values 120 + 210 + 0 + 100 + 0.
    EXPECT_EQ(s.FieldByName("VlProdVendaCalcados").AsCurrency(), Currency(550)) << "120 + 180 + 150 + 100";
    EXPECT_EQ(s.FieldByName("VlProdTrocaCalcados").AsCurrency(), Currency(120));
    EXPECT_EQ(s.FieldByName("VlProdVendaAcessoriosPromo").AsCurrency(), Currency());
    EXPECT_EQ(resumo->QRLblTitulo->Caption(), " Resumo de vendas  de 01/03/2026 até 31/03/2026 - TODAS AS LOJAS");
    // Generating the report must raise no message box.
    EXPECT_TRUE(gravador.Caixas().empty());
}

// With vResumido each seller has one line: the first value of a pair covers the filter's period,
// the running one starts on the 1st of the month. For ANA the period gives 300 - 70 + 100 = 330,
// and the 200 of the 5th brings the running value to 530. The average is 330 / 2 = 165.
TEST_F(ResumoPorVendedorTeste, ResumidoGivesOneLinePerSellerWithTheMonthToDate)
{
    resumo->vResumido = true;
    filtro.Data1 = EncodeDate(2026, 3, 10);
    filtro.Data2 = EncodeDate(2026, 3, 20);
    ASSERT_TRUE(resumo->ResumoPorVendedor_Gerar(Conexao(), filtro));
    // ANA from the 10th to the 20th beside 1 to 20 March (her sale of the 5th in the running columns only).
    EXPECT_EQ(Linhas(),
              "-- 0001 ANA VENDAS 330,00/530,00 4/5 2/3 165,00 | 310,00 3/4 | 20,00 0/1 | 1,50 | 2/3 2/2 | 280,00 3/3 | 0,00 0/0\n"
              "-- 0002 BRUNO 60,00/60,00 1/1 1/1 60,00 | 0,00 0/0 | 0,00 0/0 | 0,00 | 0/0 0/0 | 0,00 0/0 | 0,00 0/0\n"
              "-- 0003 CAIO 250,00/250,00 1/1 1/1 250,00 | 100,00 1/1 | 150,00 3/3 | 4,00 | 2/2 0/0 | 100,00 1/1 | 150,00 3/3");
    // Run again without "Resumido": nothing of the earlier run is left.
    resumo->vResumido = false;
    // The five lines are ANA on the 10th, 12th and 20th, BRUNO on the 13th and CAIO on the 15th.
    // Without "Resumido" the running values start with the period, so the first line shows 300 and
    // not the 500 it has when the whole month is asked for.
    ASSERT_TRUE(resumo->ResumoPorVendedor_Gerar(Conexao(), filtro));
    EXPECT_EQ(resumo->cdsResumoPorVendedor.RecordCount(), 5);
    resumo->cdsResumoPorVendedor.First();
    EXPECT_EQ(resumo->cdsResumoPorVendedor.FieldByName("AcumVlrVendas").AsCurrency(), Currency(300));
    EXPECT_EQ(resumo->cdsResumoPorVendedorTotal.RecordCount(), 3);
}

// A false result means there is nothing to print, whether the period has no sales, is reversed or
// the store code is not usable. In each of these cases the detail dataset must also be empty, so
// that lines of the previous case cannot be printed by mistake.
TEST_F(ResumoPorVendedorTeste, TheStoreChoiceAndThePeriodNarrowTheSellers)
{
    const struct {
        const char* nome;
        std::function<void(TResumoMensalFiltro&)> ajustar;
        bool gera;
        const char* vendedores;
    } casos[] = {
        {"store 02", [](TResumoMensalFiltro& f) { f.Lojas = {"02"}; }, true, "0003"},
        {"store 01", [](TResumoMensalFiltro& f) { f.Lojas = {"01"}; }, true, "0001 0001 0001 0002 0001 0001"},
        {"areas are not read", [](TResumoMensalFiltro& f) { f.Areas = {"999"}; }, true,
         "0001 0001 0001 0002 0003 0001 0001"},
        {"April", [](TResumoMensalFiltro& f) { f.Data1 = f.Data2 = EncodeDate(2026, 4, 1); }, true, "0001"},
        {"a day without sales", [](TResumoMensalFiltro& f) { f.Data1 = f.Data2 = EncodeDate(2026, 3, 11); }, false,
         ""},
        {"start after end", [](TResumoMensalFiltro& f) { std::swap(f.Data1, f.Data2); }, false, ""},
        {"a store code with a quote", [](TResumoMensalFiltro& f) { f.Lojas = {"'-"}; }, false, ""},
    };
    for (const auto& c : casos) {
        // Each case changes a copy, so its stores or dates do not carry over to the next one. The
        // report object is shared on purpose, which also checks that a run replaces the lines of
        // the one before.
        TResumoMensalFiltro f = filtro;
        c.ajustar(f);
        EXPECT_EQ(resumo->ResumoPorVendedor_Gerar(Conexao(), f), c.gera) << c.nome;
        std::string vendedores;
        TVirtualTable& t = resumo->cdsResumoPorVendedor;
        for (t.First(); !t.Eof(); t.Next())
            vendedores += (vendedores.empty() ? "" : " ") + t.FieldByName("Vendedor").AsString();
        EXPECT_EQ(vendedores, c.vendedores) << c.nome;
    }
    // The report itself shows no box even when it returns false; telling the user is left to the
    // screen.
    EXPECT_TRUE(gravador.Caixas().empty()) << "every statement ran";
}

// The area totals report the fixture's orders under two areas.
class ResumoPorVendedorComAreas : public ResumoPorVendedorTeste {
protected:
    void SetUp() override
    {
        // The base SetUp goes first, since the updates below need the fixture's orders in place.
        // Each store gets its own area, so the area table has exactly two lines.
        ResumoPorVendedorTeste::SetUp();
        Escrever({
            "insert into AREA01 (CODAREA, LOCAL) values ('001', 'CENTRO NORTE')",
            "insert into AREA01 (CODAREA, LOCAL) values ('002', 'SUL')",
            "update PEDI01 set CODAREA = '001' where LOJA = '01'",
            "update PEDI01 set CODAREA = '002' where LOJA = '02'",
        });
        areas.reset(new TRelatTotalDeVendasPorArea(nullptr));
    }
    std::unique_ptr<TRelatTotalDeVendasPorArea> areas;
};

TEST_F(ResumoPorVendedorComAreas, TheWorkbookLeavesOutTheUnprintedFieldsAndPutsTheAreasBelow)
{
    std::vector<std::string> arquivos;
    bool abre = true;
    // Stands in for opening the workbook in a program: it notes the path and answers with the
    // current value of abre. Both locals are captured by reference, so changing abre later changes
    // the answer, and the hook has to be cleared before they go out of scope.
    TAplicacaoPlanilha::AbrirArquivo = [&](const std::string& a) { return arquivos.push_back(a), abre; };
    // A store title adds row 3 to the sheet and pushes everything below it down by one. The rows
    // are then: 5 header, 6 to 12 sellers, 13 blank, 14 totals, 16 area header, 17 and 18 areas.
    resumo->vLojaTitulo = "01 CENTRO";
    ASSERT_TRUE(resumo->ResumoPorVendedor_Gerar(Conexao(), filtro));
    ASSERT_TRUE(areas->Abrir(Conexao(), filtro));
    ASSERT_TRUE(resumo->ExportarExcel("Resumo mensal - Por vendedor", filtro, areas.get()));
    ASSERT_EQ(arquivos.size(), 1u);
    const PlanilhaXlsx p = Xlsx_Ler(arquivos[0]);
    EXPECT_EQ(p["A1"].valor, "Resumo mensal - Por vendedor");
    EXPECT_EQ(p["A2"].valor, "Período de");
    EXPECT_EQ(p["C2"].valor, " até ");
    EXPECT_EQ(p["A3"].valor, "Loja(s)");
    EXPECT_EQ(p["B3"].valor, "01 CENTRO");
    // The sellers' header two rows below the store, seven lines, a blank row and the totals.
    std::vector<std::string> cabecalho;
    // Collects the header until the first missing cell in row 5, so it stops at the end of the
    // table and reads column Z at the furthest.
    for (char c = 'A'; c <= 'Z' && p.Tem(std::string(1, c) + "5"); ++c)
        cabecalho.push_back(p[std::string(1, c) + "5"].valor);
    ASSERT_GE(cabecalho.size(), 5u);
    EXPECT_EQ(cabecalho[0], "Data");
    EXPECT_EQ(cabecalho[1], "Vendedor");
    EXPECT_EQ(cabecalho[2], "Vendas");
    const std::set<std::string> nomes(cabecalho.begin(), cabecalho.end());
    for (const char* oculto : {"lk_Vend01NomeVend", "QtClientes", "VlProdVendaCalcados", "QtProdTrocaAcessorios",
                               "QtProdVenda", "QtProdVendaLig"})
        EXPECT_EQ(nomes.count(oculto), 0u) << oculto;
    for (const char* visto : {"Ticket Médio", "Vlr. Sapato", "P.A", "Venda a vista", "Qt. Trocas"})
        EXPECT_EQ(nomes.count(visto), 1u) << visto;
    EXPECT_EQ(p["B6"].valor, "0001 ANA VENDAS");
    EXPECT_EQ(p["B12"].valor, "0001 ANA VENDAS");
    EXPECT_EQ(p["A14"].valor, "Total: ");
    // Column C is "Vendas", and the formula must span exactly the seven seller lines; a range one
    // row off would leave out a seller or take in the blank row.
    EXPECT_EQ(p["C14"].formula, "SUM(C6:C12)");
    // The area table two rows below the totals, without its code.
    EXPECT_EQ(p["A16"].valor, "LOCAL");
    EXPECT_EQ(p["A17"].valor, "CENTRO NORTE");
    EXPECT_EQ(p["A18"].valor, "SUL");
    // Fields left out of the workbook must be visible again afterwards, because the same datasets
    // serve later exports and reports.
    for (int i = 0; i < resumo->cdsResumoPorVendedor.FieldCount(); ++i)
        EXPECT_TRUE(resumo->cdsResumoPorVendedor.Fields(i).Visible()) << i;
    EXPECT_TRUE(resumo->cdsTotalPorArea.FieldByName("CODAREA").Visible());

    // "Resumido" leaves the day out; a workbook that no program opens ends in the Excel error, the fields back.
    resumo->vResumido = true;
    resumo->vLojaTitulo = "";
    ASSERT_TRUE(resumo->ResumoPorVendedor_Gerar(Conexao(), filtro));
    // The file is still written and its path noted, so arquivos grows to two. Only the opening
    // fails, which gives one box and a false result.
    abre = false;
    EXPECT_FALSE(resumo->ExportarExcel("Resumo mensal - Por vendedor", filtro, nullptr));
    TAplicacaoPlanilha::AbrirArquivo = nullptr;
    ASSERT_EQ(arquivos.size(), 2u);
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    const PlanilhaXlsx r = Xlsx_Ler(arquivos[1]);
    EXPECT_FALSE(r.Tem("A3") && r["A3"].valor == "Loja(s)");
    EXPECT_EQ(r["A4"].valor, "Vendedor") << "no store chosen: the table two rows below the period";
    EXPECT_EQ(r["A5"].valor, "0001 ANA VENDAS");
    for (int i = 0; i < resumo->cdsResumoPorVendedor.FieldCount(); ++i)
        EXPECT_TRUE(resumo->cdsResumoPorVendedor.Fields(i).Visible()) << i;
}

TEST_F(ResumoPorVendedorComAreas, ThePreviewPrintsTheDaysTheirTotalsAndTheAreas)
{
    ASSERT_TRUE(resumo->ResumoPorVendedor_Gerar(Conexao(), filtro));
    ASSERT_TRUE(areas->Abrir(Conexao(), filtro));
    // The seller report is listed alone when there are no areas; with them, the area report comes
    // second.
    EXPECT_EQ(resumo->Relatorios(nullptr).size(), 1u);
    const std::vector<TQuickRep*> lista = resumo->Relatorios(areas.get());
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[1], areas->QuickRep1);
    const std::string vendedor = Temporaria() + "/vendedor.pdf", composto = Temporaria() + "/composto.pdf";
    resumo->QuickRep2->ExportToPDF(vendedor);
    resumo->QRCompositeReportResumoMensalPorVendedor->ExportToPDF(composto);
    // The total is 580 + 60 + 250 = 890.00, and the sales are ANA's net 4 plus one each for BRUNO
    // and CAIO. The average is taken from these sums, 890 / 6 = 148.33, not from the sellers'
    // averages.
    const std::string v = LeitorPdf(vendedor).Texto(), c = LeitorPdf(composto).Texto();
    // "Total geral": 890.00 over 6 sales, average 148.33; the 10th's total: 300.00 over 2.
    for (const char* trecho : {"LOJAS MERCURIO", "Resumo de vendas", "01/03/2026 até 31/03/2026", "TODAS AS LOJAS",
                               "Ticket Médio", "Sapato em promoção", "a vista", "Data:", "10/03/2026 - ",
                               "0001 ANA VENDAS", "Total do dia", "Total geral", "890,00", "148,33", "1,50"})
        EXPECT_NE(v.find(trecho), std::string::npos) << trecho << "\n" << v;
    for (const char* trecho : {"Total geral", "CENTRO NORTE", "Devolução"})
        EXPECT_NE(c.find(trecho), std::string::npos) << trecho << "\n" << c;

    // "Resumido" drops the day heading and the day total but keeps the grand total, which stays at
    // 890,00 because the same sales are summed.
    resumo->vResumido = true;
    ASSERT_TRUE(resumo->ResumoPorVendedor_Gerar(Conexao(), filtro));
    resumo->QuickRep2->ExportToPDF(vendedor);
    const std::string r = LeitorPdf(vendedor).Texto();
    EXPECT_EQ(r.find("Total do dia"), std::string::npos) << r;
    EXPECT_EQ(r.find("Data:"), std::string::npos) << r;
    EXPECT_NE(r.find("Total geral"), std::string::npos) << r;
    EXPECT_NE(r.find("890,00"), std::string::npos) << r;
}

// The screen's per-seller kind through Abrir, its boxes, the preview, the workbook and the refusals.
class ResumoPorVendedorTela : public ComResumoMensal {
protected:
    void SetUp() override
    {
        ComResumoMensal::SetUp();
        estado::sessao.V_OPERADOR = 5;
    }
    // Abrir shows the dialog modally and returns only when it closes, so the steps must be
    // registered beforehand and run while it is open. Setting ModalResult after them ends the
    // dialog. The global pointer must be null again by then.
    void Tela(std::function<void(TfrmSellVendaPeriodoNormal&)> acao)
    {
        ModalTeste::Registrar<TfrmSellVendaPeriodoNormal>([&](TfrmSellVendaPeriodoNormal& d) {
            acao(d);
            d.ModalResult(mrCancel);
        });
        TfrmSellVendaPeriodoNormal::Abrir(nullptr, rmPorVendedor);
        EXPECT_EQ(frmSellVendaPeriodoNormal, nullptr);
    }
    ModalTeste::Escopo modais;
};

TEST_F(ResumoPorVendedorTela, OkPreviewsOrExportsAndRefusesWhatIsNoPeriod)
{
    const std::string arquivo = Temporaria() + "/tela.pdf";
    int previas = 0;
    // The preview opens inside the OK click and is modal too. The handler exports the report while
    // the screen and its data still exist, then closes the preview; without that click the OK
    // handler would not return.
    ModalTeste::RegistrarSempre<TQRStandardPreview>([&](TQRStandardPreview& p) {
        ++previas;
        ASSERT_NE(frmSellVendaPeriodoNormal, nullptr);
        ASSERT_NE(frmSellVendaPeriodoNormal->ResumoPorVendedorDados, nullptr);
        frmSellVendaPeriodoNormal->ResumoPorVendedorDados->QRCompositeReportResumoMensalPorVendedor->ExportToPDF(
            arquivo);
        p.btnFechar->Click();
    });
    std::vector<std::string> arquivos;
    TAplicacaoPlanilha::AbrirArquivo = [&](const std::string& a) { return arquivos.push_back(a), true; };
    Tela([&](TfrmSellVendaPeriodoNormal& d) {
        // The per-seller kind offers the summary, Excel and area total boxes but hides the area
        // filter, in line with the report not reading Areas.
        EXPECT_TRUE(d.cbResumido->Visible() && d.cbsExcel->Visible() && d.cbTotalPorArea->Visible());
        EXPECT_FALSE(d.FrameArea1->Visible());
        EXPECT_EQ(d.cbsExcel->Caption(), "Exportar p/ Excel ");
        d.Data1->Date(EncodeDate(2026, 3, 1));
        d.Data2->Date(EncodeDate(2026, 3, 31));
        d.cbResumido->Checked(true);
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(previas, 1);
        const std::string texto = LeitorPdf(arquivo).Texto();
        EXPECT_NE(texto.find("Total geral"), std::string::npos) << texto;
        EXPECT_EQ(texto.find("Total do dia"), std::string::npos) << texto;
        EXPECT_TRUE(gravador.Caixas().empty());

        // The choices stay on the screen between clicks, so this OK repeats the March summary and
        // only its destination changes.
        d.cbsExcel->Checked(true);
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(previas, 1) << "the workbook instead of the preview";
        ASSERT_EQ(arquivos.size(), 1u);
        EXPECT_EQ(Xlsx_Ler(arquivos[0])["A1"].valor, "Resumo mensal - Por vendedor");
        EXPECT_TRUE(gravador.Caixas().empty());

        // February has no sales in the fixture. The false result becomes the "no information" box
        // here, and no workbook is produced, so the number of files stays at one.
        d.Data1->Date(EncodeDate(2026, 2, 1));
        d.Data2->Date(EncodeDate(2026, 2, 28));
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(gravador.Ultima().texto, kResumoMensalSemInformacao);
        EXPECT_EQ(arquivos.size(), 1u);

        // Counted just before the step, since the February box is already recorded.
        const size_t antes = gravador.Caixas().size();
        d.Data1->SetFocus();
        d.Data1->Text("");
        d.Data1->Digitar("Ação O'Brien @ ;:!");
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(gravador.Caixas().size(), antes + 1) << "a date that is no date";
        EXPECT_TRUE(d.Data1->Focused());
        EXPECT_EQ(arquivos.size(), 1u);
        // After a refusal the button and the filter panel must be usable again, so the user can
        // correct the date and retry.
        EXPECT_TRUE(d.btnOK->Enabled() && d.pnlFiltro->Enabled());
        d.Data1->PressionarTecla(VK_ESCAPE, {}, u'\x1b');
        EXPECT_EQ(d.ModalResult(), mrCancel) << "Esc closes the screen";
    });
    // The hook outlives this test while the vector it refers to does not, so it is cleared here.
    TAplicacaoPlanilha::AbrirArquivo = nullptr;
}

} // namespace
