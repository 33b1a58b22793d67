/*
 * Checks the list of salespeople's limits and balances, from the column colours to the exported
 * workbook. Gerar fills a dataset for the chosen stores and a working date, and ExportarExcel
 * writes that same dataset to a file, so a run has to come before an export. The sellers,
 * customers and entries come from ComLimitesDeVendedores. Opening the workbook goes through a
 * replaceable hook, which lets the test collect the file names and read the cells back.
 */
#include "relatorios/Vend01LimiteSaldo.h"
#include "plataforma/escritorio/LeitorXlsx.h"
#include "plataforma/escritorio/Planilha.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/Vend01LimiteSaldoDeTeste.h"
#include "shell/uDMMaster.h"
#include <algorithm>
#include <string>
#include <vector>

using namespace relatorios;

namespace {

// Needs no database. The names match in any letter case but only as a whole: ADIANTMESDISPONIVEL
// is painted and AdiantMesX is not.
TEST(Vend01LimiteSaldoCores, AdvanceAndWithdrawalColumnsTakeTheirLegendColours)
{
    const struct {
        const char* campo;
        bool pintada;
        TColor cor;
    } casos[] = {
        {"AdiantLimite", true, TColor(0xFFFBF1)},   {"AdiantMes", true, TColor(0xFFFBF1)},
        {"ADIANTMESDISPONIVEL", true, TColor(0xFFFBF1)}, {"RetirMercLimite", true, TColor(0xC0DCC0)},
        {"retirmerc", true, TColor(0xC0DCC0)},      {"RetirMercDisponivel", true, TColor(0xC0DCC0)},
        {"LojaVend", false, 0},  {"Vendedor", false, 0}, {"NomeVend", false, 0}, {"AdiantMesX", false, 0},
    };
    for (const auto& c : casos) {
        TColor cor = 0;
        EXPECT_EQ(Vend01LimiteSaldo_CorDaColuna(c.campo, cor), c.pintada) << c.campo;
        // The colour is compared only for painted columns; what the function leaves in it
        // otherwise is not fixed here.
        if (c.pintada) {
            EXPECT_EQ(cor, c.cor) << c.campo;
        }
    }
}

class Vend01LimiteSaldoTeste : public ComLimitesDeVendedores {
protected:
    TIBCConnection& Conexao() { return shell::DMMaster->IBServer; }

    // "store seller customer name | limit month free | limit open free" per row, by seller and customer.
    std::vector<std::string> Linhas()
    {
        std::vector<std::string> r;
        TVirtualTable& t = dados.cdsVend01LimiteDisponivel;
        const auto v = [&t](const char* c) { return t.FieldByName(c).AsCurrency().Formatar(2, false); };
        for (t.First(); !t.Eof(); t.Next())
            r.push_back(t.FieldByName("LojaVend").AsString() + " " + t.FieldByName("Vendedor").AsString() + " " +
                        t.FieldByName("CodClie").AsString() + " " + t.FieldByName("NomeVend").AsString() + " | " +
                        v("AdiantLimite") + " " + v("AdiantMes") + " " + v("AdiantMesDisponivel") + " | " +
                        v("RetirMercLimite") + " " + v("RetirMerc") + " " + v("RetirMercDisponivel"));
        // Only the order of the stores is promised, so the rows are sorted before being compared
        // as a whole.
        std::sort(r.begin(), r.end());
        return r;
    }

    // Built anew for each test, so no rows pass from one test to another.
    TVend01LimiteSaldo dados{nullptr};
};

// A seller gets one row for each active customer with the same CPF, and each row sums only its own
// customer's entries. The name is the seller's: customer BRUNO 2 is listed as BRUNO. A null limit
// counts as zero and the free amount may go negative, as in 0 - 60 = -60 and 100 - 180 = -80.
TEST_F(Vend01LimiteSaldoTeste, ListsTheLinkedSellersWithNextMonthsAdvancesAndOpenWithdrawals)
{
    // An empty store list means every store.
    ASSERT_TRUE(dados.Gerar(Conexao(), {}, shell::vDataHoje));
    EXPECT_EQ(Linhas(), (std::vector<std::string>{
                            "01 0001 000101 ANA ÇÃO | 300,00 255,00 45,00 | 500,00 350,00 150,00",
                            "01 0002 000201 BRUNO | 0,00 0,00 0,00 | 100,00 180,00 -80,00",
                            "01 0002 000202 BRUNO | 0,00 60,00 -60,00 | 0,00 0,00 0,00",
                            "02 0003 000301 CAIO | 200,00 0,00 200,00 | 0,00 0,00 0,00",
                        }));
    // The stores come in order.
    TVirtualTable& t = dados.cdsVend01LimiteDisponivel;
    // The dataset is read again here because Linhas sorts its own copy and would hide a wrong
    // store order.
    std::vector<std::string> lojas;
    for (t.First(); !t.Eof(); t.Next())
        lojas.push_back(t.FieldByName("LojaVend").AsString());
    EXPECT_TRUE(std::is_sorted(lojas.begin(), lojas.end()));
    EXPECT_EQ(gravador.Caixas().size(), 0u);
}

TEST_F(Vend01LimiteSaldoTeste, TheAdvanceWindowIsTheMonthAfterTheWorkingDate)
{
    // The window is the whole calendar month after the date. 31/03 still gives April and does not
    // slip into May. 14/02 gives March, with the 70 due on 14/03. 01/04 gives May, whose first day
    // counts: 25 due on 01/05. 20/12/2025 crosses into January 2026, where ANA has no advance due.
    const struct {
        TDateTime hoje;
        const char* adiantMes;  // ANA's
    } casos[] = {
        {EncodeDate(2026, 3, 31), "255,00"},
        {EncodeDate(2026, 2, 14), "70,00"},  // the one due this month counts only a month earlier
        {EncodeDate(2026, 4, 1), "25,00"},
        {EncodeDate(2025, 12, 20), "0,00"},  // January of the next year
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.adiantMes);
        ASSERT_TRUE(dados.Gerar(Conexao(), {"01"}, c.hoje));
        TVirtualTable& t = dados.cdsVend01LimiteDisponivel;
        // Store 01 has two sellers in no fixed order, so ANA's row is looked up by code.
        ASSERT_TRUE(t.Locate("Vendedor", TValor("0001")));
        EXPECT_EQ(t.FieldByName("AdiantMes").AsCurrency().Formatar(2, false), c.adiantMes);
    }
}

TEST_F(Vend01LimiteSaldoTeste, TheStoreChoiceIsBoundOnTheSellersStore)
{
    ASSERT_TRUE(dados.Gerar(Conexao(), {"02"}, shell::vDataHoje));
    // The store compared is the seller's own, LOJAVEND, so only CAIO remains.
    EXPECT_EQ(Linhas(), std::vector<std::string>{"02 0003 000301 CAIO | 200,00 0,00 200,00 | 0,00 0,00 0,00"});
    ASSERT_TRUE(dados.Gerar(Conexao(), {"01", "02"}, shell::vDataHoje));
    EXPECT_EQ(Linhas().size(), 4u);
    // A hostile code is a value like any other: no store has it.
    EXPECT_FALSE(dados.Gerar(Conexao(), {"01') or ('1'='1"}, shell::vDataHoje));
    // The run before this one left four rows, so an empty dataset also shows that a run without
    // matches clears them.
    EXPECT_TRUE(dados.cdsVend01LimiteDisponivel.IsEmpty());
    core::TSqlParametros p;
    // The function returns the text and fills p with the values. A store code between quotes in
    // the text would mean that it had been pasted in instead of bound.
    const std::string sql = Vend01LimiteSaldo_Sql({"01", "02"}, shell::vDataHoje, p);
    EXPECT_EQ(sql.find("'01'"), std::string::npos) << sql;
    EXPECT_EQ(p.size(), 4u) << "two dates and two stores";
}

TEST_F(Vend01LimiteSaldoTeste, EachRunStartsEmptyAndAPostRecomputesTheFreeAdvance)
{
    ASSERT_TRUE(dados.Gerar(Conexao(), {}, shell::vDataHoje));
    // With every seller inactive, the next run has nobody to list.
    Escrever({"update VEND01 set SITUACAO = 'I'"});
    EXPECT_FALSE(dados.Gerar(Conexao(), {}, shell::vDataHoje));
    TVirtualTable& t = dados.cdsVend01LimiteDisponivel;
    EXPECT_TRUE(t.IsEmpty()) << "no row of the earlier run is kept";

    t.Append();
    t.FieldByName("Vendedor").AsString("0009");
    t.FieldByName("AdiantLimite").AsCurrency(Currency::DeDouble(10));
    t.FieldByName("AdiantMes").AsCurrency(Currency::DeDouble(25.5));
    // Posting replaces this value: the free advance is recomputed as 10 - 25,50 = -15,50, so 999
    // does not survive.
    t.FieldByName("AdiantMesDisponivel").AsCurrency(Currency::DeDouble(999));
    t.Post();
    EXPECT_EQ(t.FieldByName("AdiantMesDisponivel").AsCurrency().Formatar(2, false), "-15,50");
}

TEST_F(Vend01LimiteSaldoTeste, TheWorkbookHoldsTheTitleTheStoreAndTheTableWithoutTheCustomer)
{
    std::vector<std::string> arquivos;
    bool abre = true;
    // The hook receives the path of each workbook, keeps it, and answers whether the file could be
    // opened.
    TAplicacaoPlanilha::AbrirArquivo = [&](const std::string& a) { return arquivos.push_back(a), abre; };
    ASSERT_TRUE(dados.Gerar(Conexao(), {"01"}, shell::vDataHoje));
    TVirtualTable& t = dados.cdsVend01LimiteDisponivel;
    // Leaves the first row, so that the RecNo of 1 checked below can only come from the export.
    t.Last();
    ASSERT_TRUE(dados.ExportarExcel("Limites/Saldos de Vendedores", "01 CENTRO"));
    // The title is in row 1, the store in row 2, and row 3 stays blank before the headings.
    // Without a store the headings move up to row 3.
    EXPECT_EQ(dados.LinhaDaTabela(), 4);
    // The customer code is missing from the sheet but must be visible again in the dataset
    // afterwards.
    EXPECT_TRUE(t.FieldByName("CodClie").Visible());
    EXPECT_EQ(t.RecNo(), 1) << "back on the first row";

    ASSERT_TRUE(dados.Gerar(Conexao(), {}, shell::vDataHoje));
    ASSERT_TRUE(dados.ExportarExcel("Limites/Saldos de Vendedores", ""));
    // A workbook that cannot be opened is an error, and the table comes back whole all the same.
    abre = false;
    t.Last();
    EXPECT_FALSE(dados.ExportarExcel("Limites/Saldos de Vendedores", ""));
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_TRUE(t.FieldByName("CodClie").Visible());
    EXPECT_EQ(t.RecNo(), 1);
    // The hook holds arquivos and abre by reference, so it must not outlive this test.
    TAplicacaoPlanilha::AbrirArquivo = nullptr;
    // The failed attempt counts too: its workbook had already been handed to the hook.
    ASSERT_EQ(arquivos.size(), 3u);

    const std::vector<std::string> titulos = {"Loja",
                                              "Código",
                                              "Nome do Vendedor",
                                              "Limite do adiantamento",
                                              "Adiantamento do mês",
                                              "Limite disponível para adiantamento",
                                              "Limite de retiradas de mercadoria",
                                              "Retiradas de mercadoria",
                                              "Retiradas de mercadoria disponível"};
    const auto linha = [](const PlanilhaXlsx& p, int n) {
        std::vector<std::string> r;
        // Nine headings fill A to I. Reading on to K makes an extra column show up as a
        // difference.
        for (char c = 'A'; c <= 'K'; ++c)
            if (p.Tem(c + std::to_string(n)))
                r.push_back(p[c + std::to_string(n)].valor);
        return r;
    };
    const PlanilhaXlsx com = Xlsx_Ler(arquivos[0]);
    EXPECT_EQ(com["A1"].valor, "Limites/Saldos de Vendedores");
    EXPECT_EQ(com["A2"].valor, "Loja(s): ");
    EXPECT_EQ(com["B2"].valor, "01 CENTRO");
    EXPECT_EQ(linha(com, 4), titulos);
    // Three rows of store 01, and nothing after them: no totals.
    for (int n = 5; n <= 7; ++n)
        EXPECT_EQ(com["A" + std::to_string(n)].valor, "01") << n;
    EXPECT_TRUE(linha(com, 8).empty());
    EXPECT_TRUE(linha(com, 9).empty());
    // Store 01 fills three rows, ANA's one and BRUNO's two, in no fixed order, so her row is
    // searched for. The flag keeps the loop from passing without having found her.
    bool achouAna = false;
    for (int n = 5; n <= 7; ++n)
        if (com["B" + std::to_string(n)].valor == "0001") {
            achouAna = true;
            EXPECT_EQ(com["C" + std::to_string(n)].valor, "ANA ÇÃO");
            // Column F is the free advance, 300 - 255, and H the open withdrawals.
            EXPECT_DOUBLE_EQ(std::stod(com["F" + std::to_string(n)].valor), 45.0);
            EXPECT_DOUBLE_EQ(std::stod(com["H" + std::to_string(n)].valor), 350.0);
        }
    EXPECT_TRUE(achouAna);

    const PlanilhaXlsx sem = Xlsx_Ler(arquivos[1]);
    EXPECT_EQ(sem["A1"].valor, "Limites/Saldos de Vendedores");
    EXPECT_FALSE(sem.Tem("A2"));
    EXPECT_EQ(linha(sem, 3), titulos) << "no store chosen: the table two rows below the title";
    // Four rows follow the headings in row 3, and CAIO of store 02 closes the list in row 7.
    EXPECT_EQ(sem["A7"].valor, "02");
    EXPECT_TRUE(linha(sem, 8).empty());
}

} // namespace
