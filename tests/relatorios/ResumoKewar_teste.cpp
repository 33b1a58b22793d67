/*
 * Checks the cash summary per store and day, first as a table, then as an Excel workbook, then
 * through the monthly summary screen. Gerar builds the rows and the list of stores from sales,
 * expenses and vouchers, and ExportarExcel writes one block per store from them, so it must run
 * after Gerar. The hook TAplicacaoPlanilha::AbrirArquivo is shared by the whole program: tests
 * replace it to catch the file path, and it has to be set back to null afterwards.
 */
#include "relatorios/ResumoKewar.h"
#include "core/bibliotecaData.h"
#include "plataforma/escritorio/LeitorXlsx.h"
#include "plataforma/escritorio/Planilha.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/ModalTeste.h"
#include "relatorios/ResumoKewarDeTeste.h"
#include "relatorios/ResumoNormal.h"
#include "relatorios/uFrmSellVendaPeriodoNormal.h"
#include "shell/uDMMaster.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace relatorios;

namespace {

// Fixture for the summary used without the screen, with the period set to March 2026 and no store
// or area chosen.
class ResumoKewarTeste : public ComResumoKewar {
protected:
    void SetUp() override
    {
        ComResumoKewar::SetUp();
        resumo = std::make_unique<TResumoKewar>(nullptr);
        // Records the progress texts in the order they are raised. The list is not cleared between
        // runs, so a test comparing all of it must do so after a single Gerar.
        resumo->OnPasso = [this](const std::string& p) { passos.push_back(p); };
        filtro.Data1 = EncodeDate(2026, 3, 1);
        filtro.Data2 = EncodeDate(2026, 3, 31);
    }
    void TearDown() override
    {
        // The hook outlives the test, and the lambda put there may refer to the test's local
        // variables. Resetting it here also covers a test that stops early at a failed ASSERT.
        TAplicacaoPlanilha::AbrirArquivo = nullptr;
        ComResumoKewar::TearDown();
    }
    TIBCConnection& Conexao() { return shell::DMMaster->IBServer; }

    // "loja dd/mm total outros dinheiro despesa vales liquido" per row, in the order the rows were added.
    std::string Linhas()
    {
        std::string r;
        TVirtualTable& t = resumo->cdsResumoKewar;
        // Formats an amount with two decimals and no thousands separator, which is why the
        // expected rows read "1000,00".
        const auto v = [&t](const char* c) { return " " + t.FieldByName(c).AsCurrency().Formatar(2, false); };
        for (t.First(); !t.Eof(); t.Next())
            r += t.FieldByName("Loja").AsString() + " " +
                 core::Data_Texto(t.FieldByName("Data").AsDateTime()).substr(0, 5) + v("VendaTotal") +
                 v("VendaOutrosDoc") + v("VendaDinheiro") + v("VlDespesa") + v("VlVales") + v("VlDinheiroLiquido") +
                 "\n";
        return r;
    }

    std::unique_ptr<TResumoKewar> resumo;
    TResumoMensalFiltro filtro;
    std::vector<std::string> passos;
};

TEST_F(ResumoKewarTeste, EachStoreDaySplitsItsCashAndNetsItOfExpensesAndVouchers)
{
    ASSERT_TRUE(resumo->Gerar(Conexao(), filtro));
    // The 5th: cash 800 less 150 of two users' expenses and a voucher of 50; store 01 has no sales and comes after.
    EXPECT_EQ(Linhas(), "02 05/03 1000,00 200,00 800,00 150,00 50,00 600,00\n"
                        "02 06/03 120,00 0,00 120,00 30,00 20,00 70,00\n"
                        "01 07/03 0,00 0,00 0,00 70,00 0,00 -70,00\n"
                        "01 08/03 0,00 0,00 0,00 0,00 10,00 -10,00\n");
    // Stores are listed in the order met. Sales are read first and only store 02 has any, so it
    // leads although 01 is the lower code. The workbook follows this order.
    EXPECT_EQ(resumo->vListLoja, (core::TDynamicStringArray{"02", "01"}));
    // The 5th's two users give two expense rows.
    EXPECT_EQ(passos, (std::vector<std::string>{"Vendas", "Despesa", "Despesa 01/07/03/2026", "Despesa 02/05/03/2026",
                                                "Despesa 02/05/03/2026", "Despesa 02/06/03/2026", "Despesa",
                                                "Despesa 01 08/03/2026", "Despesa 02 05/03/2026",
                                                "Despesa 02 06/03/2026"}));

    // A second run starts from nothing.
    ASSERT_TRUE(resumo->Gerar(Conexao(), filtro));
    // Without clearing, a second run would leave more rows or repeated stores behind.
    EXPECT_EQ(resumo->cdsResumoKewar.RecordCount(), 4);
    EXPECT_EQ(resumo->vListLoja.size(), 2u);
}

TEST_F(ResumoKewarTeste, TheChoicesNarrowWhatTheyShould)
{
    // In the first case K05 belongs to area 002 and drops out, so the row for the 6th is created
    // by the expense instead of the sale. It then comes after store 01's 7th, and its net is 0
    // less 30 less 20, that is -50.
    const struct {
        std::vector<std::string> lojas, areas;
        bool achou;
        std::string linhas;
    } casos[] = {
        // The area narrows the sales only: the 6th keeps its expense and voucher.
        {{}, {"001"}, true,
         "02 05/03 1000,00 200,00 800,00 150,00 50,00 600,00\n"
         "01 07/03 0,00 0,00 0,00 70,00 0,00 -70,00\n"
         "02 06/03 0,00 0,00 0,00 30,00 20,00 -50,00\n"
         "01 08/03 0,00 0,00 0,00 0,00 10,00 -10,00\n"},
        {{"02"}, {}, true,
         "02 05/03 1000,00 200,00 800,00 150,00 50,00 600,00\n"
         "02 06/03 120,00 0,00 120,00 30,00 20,00 70,00\n"},
        // A store without sales: nothing, whatever its expenses.
        {{"01"}, {}, false, ""},
        {{"02"}, {"999"}, false, ""},
        // A hostile code is a value like any other.
        {{"' or 1=1 --"}, {}, false, ""},
    };
    for (const auto& c : casos) {
        // Both lists are set for every case, so no choice is left over from the case before.
        filtro.Lojas = c.lojas;
        filtro.Areas = c.areas;
        EXPECT_EQ(resumo->Gerar(Conexao(), filtro), c.achou) << c.linhas;
        if (c.achou)
            EXPECT_EQ(Linhas(), c.linhas);
    }
    // The last case left its store code in the filter. It must go, or the February run would find
    // nothing for the wrong reason.
    filtro.Lojas.clear();
    filtro.Areas.clear();
    filtro.Data1 = EncodeDate(2026, 2, 1);
    filtro.Data2 = EncodeDate(2026, 2, 28);
    EXPECT_FALSE(resumo->Gerar(Conexao(), filtro)) << "a period without sales";
}

TEST_F(ResumoKewarTeste, TheWorkbookHoldsOneTablePerStoreInTheOrderMet)
{
    std::vector<std::string> arquivos;
    // Stands in for starting a spreadsheet program: it keeps the path and answers true, which the
    // export takes as opened.
    TAplicacaoPlanilha::AbrirArquivo = [&](const std::string& a) { return arquivos.push_back(a), true; };
    ASSERT_TRUE(resumo->Gerar(Conexao(), filtro));
    ASSERT_TRUE(resumo->ExportarExcel("Resumo mensal - Normal", filtro));
    ASSERT_EQ(arquivos.size(), 1u);
    const PlanilhaXlsx p = Xlsx_Ler(arquivos[0]);
    EXPECT_EQ(p["A1"].valor, "Resumo mensal - Normal");
    EXPECT_TRUE(p["A1"].negrito);
    EXPECT_EQ(p["A2"].valor, "Período de");
    EXPECT_EQ(p["C2"].valor, " até ");
    // Date cells hold a serial number, 46082 for 1 March 2026, so they are compared as numbers and
    // not as text.
    EXPECT_EQ(std::stod(p["B2"].valor), EncodeDate(2026, 3, 1));
    EXPECT_EQ(std::stod(p["D2"].valor), EncodeDate(2026, 3, 31));

    const std::vector<std::string> cabecalho{"Loja",          "Data",          "Valor da venda",
                                             "Vendas em outros doc.", "Vendas em dinheiro", "Valor despesa",
                                             "Valor vales(dinheiro)", "Dinheiro liquido"};
    const std::string colunas = "ABCDEFGH";
    // Each store's table two rows below what came before: header, its days, a blank row and the totals.
    const struct {
        // Row of the table's header. Store 02 has its header in 4, days in 5 and 6, a blank 7 and
        // totals in 8; two rows further down, store 01 starts at 10 and ends at 14.
        int cabecalho;
        std::string loja;
        std::vector<std::pair<TDateTime, std::vector<std::string>>> dias;
    } tabelas[] = {
        {4, "02", {{EncodeDate(2026, 3, 5), {"1000", "200", "800", "150", "50", "600"}},
                   {EncodeDate(2026, 3, 6), {"120", "0", "120", "30", "20", "70"}}}},
        {10, "01", {{EncodeDate(2026, 3, 7), {"0", "0", "0", "70", "0", "-70"}},
                    {EncodeDate(2026, 3, 8), {"0", "0", "0", "0", "10", "-10"}}}},
    };
    for (const auto& t : tabelas) {
        const std::string h = IntToStr(t.cabecalho);
        for (size_t i = 0; i < cabecalho.size(); ++i) {
            EXPECT_EQ(p[colunas.substr(i, 1) + h].valor, cabecalho[i]) << t.loja << " " << i;
            EXPECT_TRUE(p[colunas.substr(i, 1) + h].negrito);
        }
        int linha = t.cabecalho;
        for (const auto& [data, valores] : t.dias) {
            const std::string l = IntToStr(++linha);
            EXPECT_EQ(p["A" + l].valor, t.loja) << l;
            EXPECT_EQ(std::stod(p["B" + l].valor), data) << l;
            // The amounts start at column C, after the store and the date, hence the shift of 2.
            for (size_t i = 0; i < valores.size(); ++i)
                EXPECT_EQ(p[colunas.substr(i + 2, 1) + l].valor, valores[i]) << l << " " << i;
            EXPECT_EQ(p["E" + l].formato, "#,##0.00_);(#,##0.00)") << l;
        }
        // After the loop linha is on the last day, so store 02 gives rows 5 to 6 and the total in
        // C must be SUM(C5:C6). The blank row stays outside the sum.
        const std::string primeira = IntToStr(t.cabecalho + 1), ultima = IntToStr(linha);
        for (char c : colunas)
            EXPECT_TRUE(!p.Tem(c + IntToStr(linha + 1)) || p[c + IntToStr(linha + 1)].valor.empty())
                << "a blank row before the totals";
        const std::string total = IntToStr(linha + 2);
        EXPECT_EQ(p["A" + total].valor, "Total: ");
        for (const char* c : {"C", "D", "E", "F", "G", "H"})
            EXPECT_EQ(p[c + total].formula, std::string("SUM(") + c + primeira + ":" + c + ultima + ")") << c;
        EXPECT_EQ(p["H" + total].baixo, "medium");
    }
    EXPECT_FALSE(p.Tem("A15")) << "nothing after the last table";
    // The export must hand the table back without sorting or filter; otherwise later readers would
    // see one store's rows or another order.
    EXPECT_TRUE(resumo->cdsResumoKewar.IndexFieldNames().empty());
    EXPECT_FALSE(resumo->cdsResumoKewar.Filtered());
    EXPECT_EQ(passos.back(), "Gerando Excel");
}

TEST_F(ResumoKewarTeste, AWorkbookNoProgramOpensEndsInTheExcelMessageAndLeavesTheTableWhole)
{
    // Answering false plays the part of a machine where no program opens the file.
    TAplicacaoPlanilha::AbrirArquivo = [](const std::string&) { return false; };
    ASSERT_TRUE(resumo->Gerar(Conexao(), filtro));
    EXPECT_FALSE(resumo->ExportarExcel("Resumo mensal - Normal", filtro));
    // The export reports the failure itself with one box and also returns false. The table must
    // come back whole here too, just as after a success.
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_TRUE(resumo->cdsResumoKewar.IndexFieldNames().empty());
    EXPECT_FALSE(resumo->cdsResumoKewar.Filtered());
    EXPECT_EQ(resumo->cdsResumoKewar.RecordCount(), 4);
}

// The normal kind of the monthly summary screen, through Abrir, on the profile that has the box.
class ResumoKewarTela : public ComResumoKewar {
protected:
    // Runs acao inside the open dialog, then cancels it through its result. The handler is
    // registered before Abrir, which holds control until the dialog closes.
    void Tela(std::function<void(TfrmSellVendaPeriodoNormal&)> acao)
    {
        ModalTeste::Registrar<TfrmSellVendaPeriodoNormal>([&](TfrmSellVendaPeriodoNormal& d) {
            acao(d);
            d.ModalResult(mrCancel);
        });
        TfrmSellVendaPeriodoNormal::Abrir(nullptr, rmNormal);
        EXPECT_EQ(frmSellVendaPeriodoNormal, nullptr);
    }
    ModalTeste::Escopo modais;
};

TEST_F(ResumoKewarTela, TheBoxTicked_OkWritesTheWorkbookInsteadOfThePreview)
{
    std::vector<std::string> arquivos;
    TAplicacaoPlanilha::AbrirArquivo = [&](const std::string& a) { return arquivos.push_back(a), true; };
    Tela([&](TfrmSellVendaPeriodoNormal& d) {
        ASSERT_TRUE(d.cbsExcelKewar->Visible());
        EXPECT_EQ(d.cbsExcelKewar->Caption(), "Excel resumido");
        d.Data1->Date(EncodeDate(2026, 3, 1));
        d.Data2->Date(EncodeDate(2026, 3, 31));
        // With the box ticked, OK takes the workbook path. No preview handler is registered, since
        // none should open.
        d.cbsExcelKewar->Checked(true);
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_TRUE(gravador.Caixas().empty());
        ASSERT_EQ(arquivos.size(), 1u);
        const PlanilhaXlsx p = Xlsx_Ler(arquivos[0]);
        EXPECT_EQ(p["A1"].valor, "Resumo mensal - Normal");
        // Spot checks on the same layout as above: H5 is the net cash of store 02's first day, and
        // A11 is the first day row of store 01.
        EXPECT_EQ(p["H5"].valor, "600");
        EXPECT_EQ(p["A11"].valor, "01");
        EXPECT_TRUE(d.btnOK->Enabled() && d.pnlFiltro->Enabled());

        // No sales: the summary's box, then the screen's; no workbook.
        d.Data1->Date(EncodeDate(2026, 2, 1));
        d.Data2->Date(EncodeDate(2026, 2, 28));
        ModalTeste::Clicar(*d.btnOK);
        // Two boxes appear in a row, the first from the sales summary and the second from the
        // screen, so their order is checked as well as their texts.
        ASSERT_EQ(gravador.Caixas().size(), 2u);
        EXPECT_EQ(gravador.Caixas()[0].texto, kResumoNormalSemVendas);
        EXPECT_EQ(gravador.Caixas()[1].texto, kResumoMensalSemInformacao);
        // The count stays at 1, so the empty period wrote and opened no second file.
        EXPECT_EQ(arquivos.size(), 1u);
        EXPECT_TRUE(d.btnOK->Focused());
    });
    // This fixture has no TearDown of its own, so the hook is reset here, before arquivos goes out
    // of scope.
    TAplicacaoPlanilha::AbrirArquivo = nullptr;

    // Another profile never sees the box.
    estado::empresa.vEmpresaIni = "LOJ";
    Tela([&](TfrmSellVendaPeriodoNormal& d) { EXPECT_FALSE(d.cbsExcelKewar->Visible()); });
}

} // namespace
