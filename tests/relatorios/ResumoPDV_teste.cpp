#include "relatorios/ResumoPDV.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaExcel.h"
#include "plataforma/escritorio/LeitorXlsx.h"
#include "plataforma/dados/grade.h"
#include "plataforma/escritorio/Planilha.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/ModalTeste.h"
#include "relatorios/ResumoPDVDeTeste.h"
#include "relatorios/uFrmSellVendaPeriodoNormal.h"
#include "shell/uDMMaster.h"
#include <memory>
#include <string>
#include <vector>

using namespace relatorios;

namespace {

std::string PdvMoeda(Currency c)
{
    return c.Formatar(2, false);
}

std::string PdvReal(double d)
{
    return Currency::DeDouble(d).Formatar(2, false);
}

TEST(ResumoPDV, TheFiguresOfARow)
{
    const struct {
        TResumoPDVSomas s;
        const char *tc, *cv, *pa, *va, *pm, *calcClie, *acessCalc;
        const char* caso;
    } casos[] = {
        {{10, 4, 6, Currency(400), 4, 2}, "40,00", "250,00", "1,50", "100,00", "66,67", "1,00", "0,50",
         "10 attendances, 4 converted"},
        {{7, 0, 0, Currency(), 0, 0}, "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
         "attendances without a sale"},
        {{0, 2, 3, Currency(250), 0, 3}, "0,00", "0,00", "1,50", "125,00", "83,33", "0,00", "0,00",
         "sales without attendances"},
        // 0.0625 and 2.125 are exact halves: to the even cent, 0.06 and 2.12.
        {{1600, 1, 8, Currency::DeBruto(21250), 2, 1}, "0,06", "166666,67", "8,00", "2,12", "0,27", "2,00", "0,50",
         "halves to even"},
        {{3, -1, -1, Currency(-70), 0, -1}, "-33,33", "-300,03", "1,00", "70,00", "70,00", "0,00", "0,00",
         "more returned than sold"},
    };
    for (const auto& c : casos) {
        const TResumoPDVIndices i = ResumoPDV_Calcular(c.s);
        EXPECT_EQ(PdvReal(i.TC), c.tc) << c.caso;
        EXPECT_EQ(PdvReal(i.CV), c.cv) << c.caso;
        EXPECT_EQ(PdvReal(i.PA), c.pa) << c.caso;
        EXPECT_EQ(PdvMoeda(i.VA), c.va) << c.caso;
        EXPECT_EQ(PdvMoeda(i.PM), c.pm) << c.caso;
        EXPECT_EQ(PdvReal(i.MediaCalcadosClientes), c.calcClie) << c.caso;
        EXPECT_EQ(PdvReal(i.MediaAcessorioCalcados), c.acessCalc) << c.caso;
    }
}

TEST(ResumoPDV, TheShoeProfile)
{
    const struct {
        const char *ini, *nome;
        bool bolinto;
    } casos[] = {
        {"ZUV", "LOJAS Z", true}, {"QUV", "LOJAS Q", true}, {"LOJ", "CALCADOS YUXE LTDA", true},
        {"LOJ", "CALCADOS yuxe LTDA", false}, {"ZU ", "LOJAS Z", false}, {"", "", false},
    };
    const estado::TEmpresaPerfil antes = estado::empresa;
    for (const auto& c : casos) {
        estado::empresa.vEmpresaIni = c.ini;
        estado::empresa.vEmpresa = c.nome;
        EXPECT_EQ(ResumoPDV_Bolinto(), c.bolinto) << c.ini << " " << c.nome;
    }
    estado::empresa = antes;
}

class ResumoPDVDados : public ComResumoPDV {
protected:
    void SetUp() override
    {
        ComResumoPDV::SetUp();
        pdv = std::make_unique<TResumoPDV>(nullptr);
        filtro.Data1 = EncodeDate(2026, 3, 1);
        filtro.Data2 = EncodeDate(2026, 3, 31);
    }

    // "store[/seller] dd CA CC TC CV PA VA VP VF PM calc acess calc/clie acess/calc" per row, in the table's order.
    static std::string Linhas(TClientDataSet& t)
    {
        std::string r;
        for (t.First(); !t.Eof(); t.Next()) {
            r += (r.empty() ? "" : " | ") + t.FieldByName("Loja").AsString();
            if (t.FindField("Vendedor"))
                r += "/" + t.FieldByName("Vendedor").AsString();
            r += " " + IntToStr(DecodeDate(t.FieldByName("Data").AsDateTime()).dia) + " " +
                 t.FieldByName("CA").AsString() + " " + t.FieldByName("CC").AsString();
            for (const char* c : {"TC", "CV", "PA"})
                r += " " + PdvReal(t.FieldByName(c).AsFloat());
            r += " " + PdvMoeda(t.FieldByName("VA").AsCurrency()) + " " + PdvReal(t.FieldByName("VP").AsFloat()) +
                 " " + PdvMoeda(t.FieldByName("VF").AsCurrency()) + " " + PdvMoeda(t.FieldByName("PM").AsCurrency()) +
                 " " + t.FieldByName("QtProdVendaCalcados").AsString() + " " +
                 t.FieldByName("QtProdVendaAcessorios").AsString() + " " +
                 PdvReal(t.FieldByName("MediaCalcadosClientes").AsFloat()) + " " +
                 PdvReal(t.FieldByName("MediaAcessorioCalcados").AsFloat());
        }
        return r;
    }

    TIBCConnection& Conexao() { return shell::DMMaster->IBServer; }

    std::unique_ptr<TResumoPDV> pdv;
    TResumoMensalFiltro filtro;
};

TEST_F(ResumoPDVDados, StoreAndSellerRowsOfTheMonth)
{
    ASSERT_TRUE(pdv->ResumoPDV_Emitir(Conexao(), filtro));
    // Seller 0009 (no VEND01 row) counts nowhere: the 10th shows ANA's 5 attendances alone.
    EXPECT_EQ(Linhas(pdv->cdsPdvLoja01),
              "01 5 4 1 25,00 400,00 2,00 200,00 2,00 200,00 100,00 1 1 1,00 1,00"
              " | 01 10 5 2 40,00 250,00 1,50 210,00 3,00 420,00 140,00 2 1 1,00 0,50"
              " | 01 12 0 -1 0,00 0,00 1,00 70,00 -1,00 -70,00 70,00 0 -1 0,00 0,00"
              " | 01 13 7 0 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0 0 0,00 0,00"
              " | 01 20 0 1 0,00 0,00 1,00 100,00 1,00 100,00 100,00 1 0 1,00 0,00"
              " | 01 25 0 1 0,00 0,00 1,00 50,00 1,00 50,00 50,00 0 1 0,00 0,00"
              " | 02 15 2 1 50,00 200,00 4,00 250,00 4,00 250,00 62,50 1 3 1,00 3,00");
    EXPECT_EQ(Linhas(pdv->cdsPdvVend01),
              "01/0001 5 4 1 25,00 400,00 2,00 200,00 2,00 200,00 100,00 1 1 1,00 1,00"
              " | 01/0001 10 5 2 40,00 250,00 1,50 210,00 3,00 420,00 140,00 2 1 1,00 0,50"
              " | 01/0001 12 0 -1 0,00 0,00 1,00 70,00 -1,00 -70,00 70,00 0 -1 0,00 0,00"
              " | 01/0001 20 0 1 0,00 0,00 1,00 100,00 1,00 100,00 100,00 1 0 1,00 0,00"
              " | 01/0001 25 0 1 0,00 0,00 1,00 50,00 1,00 50,00 50,00 0 1 0,00 0,00"
              " | 01/0002 13 7 0 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0 0 0,00 0,00"
              " | 02/0003 15 2 1 50,00 200,00 4,00 250,00 4,00 250,00 62,50 1 3 1,00 3,00");
    TClientDataSet& v = pdv->cdsPdvVend01;
    ASSERT_TRUE(v.Locate("Vendedor", TValor(std::string("0003"))));
    EXPECT_EQ(v.FieldByName("lkVend01_NomeVend").AsString(), "CAIO");
    EXPECT_EQ(v.FieldByName("lkLoja01_DescLoja").AsString(), "BAIRRO");
    EXPECT_EQ(v.FieldByName("DiaDaSemana").AsString(), "domingo");
    EXPECT_EQ(pdv->cdsPdvLoja01.IndexFieldNames(), "Loja;Data");
    EXPECT_EQ(v.IndexFieldNames(), "Loja;Vendedor;Data");
}

TEST_F(ResumoPDVDados, TheStoreChoiceIsBoundOnEveryPart)
{
    filtro.Lojas = {"02"};
    core::TSqlParametros p;
    const std::string sql = ResumoPDV_Sql(filtro, p);
    EXPECT_EQ(sql.find("'02'"), std::string::npos) << "codes are bound, never written";
    for (const char* c : {"(c.LOJA = :LOJAC0)", "(p1.LOJA = :LOJAI0)", "(p.LOJA = :LOJAP0)"})
        EXPECT_NE(sql.find(c), std::string::npos) << c;
    ASSERT_TRUE(pdv->ResumoPDV_Emitir(Conexao(), filtro));
    EXPECT_EQ(Linhas(pdv->cdsPdvLoja01), "02 15 2 1 50,00 200,00 4,00 250,00 4,00 250,00 62,50 1 3 1,00 3,00");
    EXPECT_EQ(pdv->cdsPdvVend01.RecordCount(), 1);

    // A hostile code finds nothing and harms nothing; a period without rows answers false with empty tables.
    filtro.Lojas = {"01' or '1'='1"};
    EXPECT_FALSE(pdv->ResumoPDV_Emitir(Conexao(), filtro));
    filtro.Lojas.clear();
    filtro.Data1 = filtro.Data2 = EncodeDate(2026, 2, 10);
    EXPECT_FALSE(pdv->ResumoPDV_Emitir(Conexao(), filtro));
    EXPECT_TRUE(pdv->cdsPdvLoja01.IsEmpty());
    EXPECT_TRUE(pdv->cdsPdvVend01.IsEmpty());
}

// The workbook opened again.
class ResumoPDVExcel : public ResumoPDVDados {
protected:
    void SetUp() override
    {
        ResumoPDVDados::SetUp();
        TAplicacaoPlanilha::AbrirArquivo = [this](const std::string& a) { return arquivos.push_back(a), true; };
        ASSERT_TRUE(pdv->ResumoPDV_Emitir(Conexao(), filtro));
    }
    void TearDown() override
    {
        TAplicacaoPlanilha::AbrirArquivo = nullptr;
        ResumoPDVDados::TearDown();
    }
    PlanilhaXlsx Exportar(bool pAnalitico, const std::string& pLojas, bool pBolinto)
    {
        arquivos.clear();
        EXPECT_TRUE(pdv->PDV_ExportarExcel(pAnalitico, "Resumo mensal - PDV", filtro, pLojas, pBolinto));
        EXPECT_EQ(arquivos.size(), 1u);
        return Xlsx_Ler(arquivos.at(0));
    }
    static std::string Linha(int r) { return std::to_string(r); }
    std::vector<std::string> arquivos;
};

TEST_F(ResumoPDVExcel, TheAnalyticTabHasSubTotalsPerSellerATotalPerStoreAndTheTotal)
{
    const PlanilhaXlsx x = Exportar(true, "VÁRIOS", false);
    EXPECT_EQ(x["A1"].valor, "Resumo mensal - PDV");
    EXPECT_EQ(x["A2"].valor, "Período de : ");
    EXPECT_EQ(x["A3"].valor, "Loja(s) : ");
    EXPECT_EQ(x["B3"].valor, "VÁRIOS");
    // Two rows below the heading, the first block's titles without the seller code.
    EXPECT_EQ(x["A5"].valor, "Loja");
    EXPECT_EQ(x["C5"].valor, "Nome do vendedor");
    EXPECT_EQ(x["F5"].valor, "CA");
    EXPECT_EQ(x["N5"].valor, "PM");
    for (const char* c : {"O5", "P5", "Q5", "R5"})
        EXPECT_FALSE(x.Tem(c)) << "nothing after PM without the profile: " << c;

    // ANA (5 days), BRUNO: store 01's total; CAIO: store 02's; then the whole.
    const std::vector<int> sub = pdv->LinhasSubTotais(), lojas = pdv->LinhasTotaisLoja();
    ASSERT_EQ(sub.size(), 3u);
    ASSERT_EQ(lojas.size(), 2u);
    EXPECT_EQ(sub[0], 11);
    EXPECT_EQ(lojas[0], sub[1] + 1);
    EXPECT_EQ(sub[2], lojas[0] + 2 + 2);
    EXPECT_EQ(lojas[1], sub[2] + 1);
    EXPECT_EQ(pdv->LinhaTotal(), lojas[1] + 2);
    for (int r : sub) {
        const std::string n = Linha(r);
        EXPECT_EQ(x["A" + n].valor, "Sub Total:");
        EXPECT_EQ(x["H" + n].formula, "(G" + n + "/F" + n + ")*100");
        EXPECT_EQ(x["I" + n].formula, "(100 / H" + n + ")*100");
        EXPECT_EQ(x["J" + n].formula, "(L" + n + " / G" + n + ")");
        EXPECT_EQ(x["K" + n].formula, "(M" + n + " / G" + n + ")");
        EXPECT_EQ(x["N" + n].formula, "(M" + n + " / L" + n + ")");
    }
    EXPECT_EQ(x["F11"].formula, "SUM(F6:F10)");
    EXPECT_EQ(x["M11"].formula, "SUM(M6:M10)");
    EXPECT_NE(x["M11"].formato.find("0.00"), std::string::npos) << x["M11"].formato;
    EXPECT_EQ(x["F11"].formato, "General") << "the counts take no decimals";

    const std::string l1 = Linha(lojas[0]), l2 = Linha(lojas[1]), t = Linha(pdv->LinhaTotal());
    EXPECT_EQ(x["A" + l1].valor, "Total loja 01:");
    EXPECT_EQ(x["A" + l2].valor, "Total loja 02:");
    EXPECT_EQ(x["F" + l1].formula, "(F11+ F" + Linha(sub[1]) + ")");
    EXPECT_EQ(x["M" + l2].formula, "(M" + Linha(sub[2]) + ")");
    EXPECT_EQ(x["H" + l1].formula, "(G" + l1 + "/F" + l1 + ")*100");
    EXPECT_EQ(x["A" + t].valor, "Total:");
    EXPECT_EQ(x["G" + t].formula, "(G11+ G" + Linha(sub[1]) + "+ G" + Linha(sub[2]) + ")");
    EXPECT_EQ(x["N" + t].formula, "(M" + t + " / L" + t + ")");
    EXPECT_FALSE(x.Tem("O" + t));

    // Everything the export changed is back: the seller code shown, no filter, the first row current.
    TClientDataSet& v = pdv->cdsPdvVend01;
    EXPECT_TRUE(v.FieldByName("Vendedor").Visible());
    EXPECT_TRUE(v.FieldByName("QtProdVendaCalcados").Visible()) << "the grids had not hidden it";
    EXPECT_FALSE(v.Filtered());
    EXPECT_EQ(v.RecordCount(), 7);
    EXPECT_EQ(v.RecNo(), 1);
}

TEST_F(ResumoPDVExcel, TheSyntheticTabSumsPerStoreAndTheProfileAddsItsColumns)
{
    pdv->cdsPdvLoja01.FieldByName("MediaCalcadosClientes").Visible(false);  // as a grid might leave it
    const PlanilhaXlsx x = Exportar(false, "", true);
    EXPECT_FALSE(x.Tem("A3")) << "no store row without a store chosen";
    EXPECT_EQ(x["A4"].valor, "Loja");
    EXPECT_EQ(x["E4"].valor, "CA");
    EXPECT_EQ(x["M4"].valor, "PM");
    EXPECT_EQ(x["N4"].valor, "Qt.Calç.");
    EXPECT_EQ(x["O4"].valor, "Qt.Acess.");
    const std::vector<int> sub = pdv->LinhasSubTotais();
    ASSERT_EQ(sub.size(), 2u);
    EXPECT_TRUE(pdv->LinhasTotaisLoja().empty());
    EXPECT_EQ(sub[0], 4 + 6 + 1);
    const std::string a = Linha(sub[0]), b = Linha(sub[1]), t = Linha(pdv->LinhaTotal());
    EXPECT_EQ(x["G" + a].formula, "(F" + a + "/E" + a + ")*100");
    EXPECT_EQ(x["I" + b].formula, "(K" + b + " / F" + b + ")");
    EXPECT_EQ(x["J" + b].formula, "(L" + b + " / F" + b + ")");
    EXPECT_EQ(x["M" + b].formula, "(L" + b + " / K" + b + ")");
    EXPECT_EQ(x["A" + t].valor, "Total:");
    EXPECT_EQ(x["E" + t].formula, "(E" + a + "+ E" + b + ")");
    EXPECT_EQ(x["N" + t].formula, "(N" + a + "+ N" + b + ")");
    EXPECT_EQ(x["H" + t].formula, "(100 / G" + t + ")*100");
    EXPECT_FALSE(pdv->cdsPdvLoja01.FieldByName("MediaCalcadosClientes").Visible()) << "kept as it was";
}

// The screen of the kind, opened as its menu would: OK fills the grid page, "&Voltar" gives the filters back.
class ResumoPDVTela : public ComResumoPDV {
protected:
    ModalTeste::Escopo modais;
};

TEST_F(ResumoPDVTela, OkShowsTheGridPageAndVoltarTheFilters)
{
    ModalTeste::Registrar<TfrmSellVendaPeriodoNormal>([&](TfrmSellVendaPeriodoNormal& d) {
        EXPECT_EQ(d.Caption(), "Resumo mensal - PDV");
        EXPECT_FALSE(d.vRmPDV_Bolinto);
        EXPECT_FALSE(d.pnlGrade->Visible());
        d.Data1->Date(EncodeDate(2026, 3, 1));
        d.Data2->Date(EncodeDate(2026, 3, 31));
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_TRUE(d.pnlGrade->Visible());
        EXPECT_FALSE(d.pnlFiltro->Visible());
        EXPECT_EQ(d.PageControl1->ActivePage(), d.tsSintetico);
        EXPECT_EQ(d.tsSintetico->Caption(), "Sintético");
        EXPECT_EQ(d.tsAnalitico->Caption(), "Analítico");
        EXPECT_EQ(d.DBGrid2->RowCount(), 7);
        EXPECT_EQ(d.DBGrid3->RowCount(), 7);
        // Without the profile the shoe columns are not in the grids.
        EXPECT_EQ(core::DBGrid_IndiceColuna(d.DBGrid2, "QtProdVendaCalcados"), -1);
        EXPECT_EQ(core::DBGrid_IndiceColuna(d.DBGrid3, "PM"), d.DBGrid3->Columns().Count() - 1);
        EXPECT_EQ(d.DBGrid3->Columns().Items(0)->Title().Caption(), "Loja");
        for (TDataSetModel* m : {d.vPdvModeloLoja.get(), d.vPdvModeloVend.get()}) {
            ASSERT_NE(m->CampoDaColuna(m->columnCount() - 1), nullptr);
            EXPECT_EQ(m->CampoDaColuna(m->columnCount() - 1)->FieldName(), "PM");
        }
        EXPECT_TRUE(gravador.Caixas().empty());
        // Ctrl+Delete deletes nothing.
        Word k = VK_DELETE;
        d.DBGrid3KeyDown(d.DBGrid3, k, TShiftState(ssCtrl));
        EXPECT_EQ(k, 0);

        // The analytic tab exports the seller table.
        std::vector<std::string> arquivos;
        TAplicacaoPlanilha::AbrirArquivo = [&](const std::string& a) { return arquivos.push_back(a), true; };
        d.PageControl1->ActivePage(d.tsAnalitico);
        ModalTeste::Clicar(*d.BtnExportarExcel);
        TAplicacaoPlanilha::AbrirArquivo = nullptr;
        ASSERT_EQ(arquivos.size(), 1u);
        const PlanilhaXlsx x = Xlsx_Ler(arquivos[0]);
        EXPECT_EQ(x["A1"].valor, "Resumo mensal - PDV");
        EXPECT_EQ(x["C4"].valor, "Nome do vendedor");
        EXPECT_EQ(d.DBGrid3->RowCount(), 7) << "the grid follows its table again";
        EXPECT_TRUE(d.BtnExportarExcel->Enabled());

        // A workbook that cannot be opened is said so, and the page is as it was.
        TAplicacaoPlanilha::AbrirArquivo = [](const std::string&) { return false; };
        ModalTeste::Clicar(*d.BtnExportarExcel);
        TAplicacaoPlanilha::AbrirArquivo = nullptr;
        EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
        EXPECT_EQ(d.DBGrid3->RowCount(), 7);
        EXPECT_TRUE(d.ResumoPDVDados->cdsPdvVend01.FieldByName("Vendedor").Visible());
        EXPECT_FALSE(d.ResumoPDVDados->cdsPdvVend01.Filtered());
        EXPECT_TRUE(d.BtnExportarExcel->Enabled() && d.btnCancelarGrid->Enabled());

        ModalTeste::Clicar(*d.btnCancelarGrid);
        EXPECT_FALSE(d.pnlGrade->Visible());
        EXPECT_TRUE(d.pnlFiltro->Visible() && d.btnOK->Enabled());
        EXPECT_TRUE(d.ResumoPDVDados->cdsPdvLoja01.IsEmpty());
        EXPECT_EQ(d.DBGrid2->RowCount(), 0);

        // A period without rows says so and stays on the filters.
        d.Data1->Date(EncodeDate(2026, 2, 1));
        d.Data2->Date(EncodeDate(2026, 2, 28));
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(gravador.Ultima().texto, kResumoMensalSemInformacao);
        EXPECT_FALSE(d.pnlGrade->Visible());
        d.ModalResult(mrCancel);
    });
    TfrmSellVendaPeriodoNormal::Abrir(nullptr, rmPDV);
    EXPECT_EQ(frmSellVendaPeriodoNormal, nullptr);
}

} // namespace
