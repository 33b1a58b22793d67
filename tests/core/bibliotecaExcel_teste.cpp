/*
 * Tests the spreadsheet functions twice over: on the workbook in memory, through cell text, font,
 * border and formula, and on the xlsx file that reaches the user, read back with Xlsx_Ler. The
 * Excel fixture opens a workbook before each test, records message boxes, and replaces the
 * desktop's open action with a list of file names. ExcelTabela adds a table with one field of each
 * interesting kind for the export tests. The functions work on one shared workbook and keep the
 * last written position in Excel_Linha and Excel_Coluna, so Excel_Abre must come first and
 * Excel_Mostra last.
 */
#include "core/bibliotecaExcel.h"
#include "apoio/FotosDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaWindows.h"
#include "plataforma/dados/grade.h"
#include "plataforma/escritorio/LeitorXlsx.h"
#include "plataforma/escritorio/Planilha.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/windows/Pastas.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace core;

namespace {

// The general text shown when an operation on the workbook fails. Refused arguments such as
// negative decimals have their own message, so comparing with this one tells the two kinds apart.
const char* const ErroDesconhecido = "Aconteceu um erro desconhecido durante a \r\nconversão de dados para o Ms-Excel";

// What the desktop was asked to open.
struct PlanilhasAbertas {
    std::vector<std::string> arquivos;
    PlanilhasAbertas()
    {
        // The comma expression stores the name and then yields true, so the caller believes the
        // file was opened while no program is started.
        TAplicacaoPlanilha::AbrirArquivo = [this](const std::string& a) { return arquivos.push_back(a), true; };
    }
    // The hook holds the address of this object and must not outlive it.
    ~PlanilhasAbertas() { TAplicacaoPlanilha::AbrirArquivo = nullptr; }
};

// The wait window may not exist yet, and a null pointer counts as not visible.
bool AguardeVisivel()
{
    return frmAguarde && frmAguarde->Visible();
}

// The message recorder and the open hook are members, so they are in place before SetUp opens the
// workbook and go away after each test.
class Excel : public testing::Test {
protected:
    GravadorMensagens msgs;
    PlanilhasAbertas abertos;

    // A fatal failure in SetUp keeps the test body from running without a workbook.
    void SetUp() override { ASSERT_TRUE(Excel_Abre()); }

    // Cells is used to read a cell. Where a test must show that a cell was not written at all, it
    // calls Celula on the sheet, which then gives null.
    TFolhaPlanilha& Folha() { return Excel_Aplicacao()->ActiveSheet(); }
    const TCelulaPlanilha& Celula(int l, int c) { return Folha().Cells(l, c); }

    // Shows the workbook and reads back the file the user gets.
    PlanilhaXlsx Mostrar(bool autoAjuste = false)
    {
        // Showing must also hide the wait window and open exactly one file, so a test can call
        // this once. If no file was opened, at(0) below throws instead of reading outside the
        // list.
        EXPECT_TRUE(Excel_Mostra(autoAjuste));
        EXPECT_FALSE(AguardeVisivel());
        EXPECT_EQ(abertos.arquivos.size(), 1u);
        return Xlsx_Ler(abertos.arquivos.at(0));
    }
};

TEST_F(Excel, TextoQueLeComoNumeroOuFormulaFicaTexto)
{
    // The prefix is the apostrophe that marks a cell as text. It is expected where a program would
    // read the content as a number, or where it starts with =, +, - or @. "1,2,3" is no valid
    // number and needs none.
    const struct { const char* texto; const char* valor; const char* prefixo; } casos[] = {
        {"00457", "00457", "'"},        // leading zeros kept
        {"9.876,50", "9.876,50", "'"},  // separators kept
        {"ABC", "ABC", ""},
        {"0", "0", "'"},
        {"", "", ""},
        {"=SOMA(A1)", "=SOMA(A1)", "'"},  // never a formula
        {"+55 11", "+55 11", "'"},
        {"-x", "-x", "'"},
        {"@x", "@x", "'"},
        {"1,2,3", "1,2,3", ""},
        {"1e5", "1e5", "'"},
    };
    int linha = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // The rows follow the table's order, so the sixth entry, the one with SOMA, lands in B6,
        // which is read back from the file below.
        ASSERT_TRUE(Excel_EscreveCelula(linha, 2, c.texto, 3));
        EXPECT_EQ(Excel_Linha, linha);
        EXPECT_EQ(Excel_Coluna, 2);
        EXPECT_EQ(Celula(linha, 2).Text(), c.valor);
        EXPECT_EQ(Celula(linha, 2).PrefixCharacter(), c.prefixo);
        ++linha;
    }
    const PlanilhaXlsx p = Mostrar();
    // Type s is a text in the file's shared string table, so "00457" keeps its zeros.
    EXPECT_EQ(p["B1"].tipo, "s");
    EXPECT_EQ(p["B1"].valor, "00457");
    EXPECT_EQ(p["B6"].valor, "=SOMA(A1)");
    EXPECT_EQ(p["B6"].formula, "");
    EXPECT_TRUE(msgs.Caixas().empty());
}

TEST_F(Excel, EstilosDaFonte)
{
    // The first number sets the starting font and the second is the code under test. Code 0 turns
    // bold on, 1 turns italic on, 2 sets both and 3 clears both. The last two rows start from a
    // font with something set, which shows what a code leaves untouched.
    const struct { int inicial, estilo; bool negrito, italico; } casos[] = {
        {3, 0, true, false}, {3, 1, false, true}, {3, 2, true, true}, {2, 3, false, false},
        {2, 7, true, true},  // an unknown code leaves the font as it was
        {0, 1, true, true},  // italic leaves bold alone
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estilo);
        Excel_Estilo(1, 1, c.inicial);
        Excel_Estilo(1, 1, c.estilo);
        EXPECT_EQ(Celula(1, 1).Font().Bold(), c.negrito);
        EXPECT_EQ(Celula(1, 1).Font().Italic(), c.italico);
    }
}

TEST_F(Excel, RotuloValorEPeriodo)
{
    ASSERT_TRUE(Excel_EscreveRotuloValor(2, 1, "Loja:", "001"));
    // A period takes four cells in a row: bold label, first date, the word between and last date.
    ASSERT_TRUE(Excel_EscrevePeriodo(3, 1, "Período:", EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31)));
    const PlanilhaXlsx p = Mostrar();
    EXPECT_TRUE(p["A2"].negrito);
    EXPECT_EQ(p["B2"].valor, "001");
    EXPECT_FALSE(p["B2"].negrito);
    EXPECT_TRUE(p["A3"].negrito);
    EXPECT_EQ(p["B3"].formato, "dd/mm/yyyy");
    // Dates are stored as whole day numbers and only the format makes them look like dates, so the
    // two values here differ by 30.
    EXPECT_EQ(p["B3"].valor, std::to_string(int(EncodeDate(2024, 1, 1))));
    EXPECT_EQ(p["C3"].valor, " até ");
    EXPECT_TRUE(p["C3"].negrito);
    EXPECT_EQ(p["D3"].valor, std::to_string(int(EncodeDate(2024, 1, 31))));
}

TEST_F(Excel, NumerosEDatasNosFormatosDoGravador)
{
    // These are the Brazilian forms, with a point for thousands and a comma for decimals. The file
    // read back below has the same formats with the separators exchanged. Zero decimals gives no
    // format at all, which the file shows as General.
    EXPECT_EQ(Excel_TextoFormatoNumero(2), "#.##0,00_);(#.##0,00)");
    EXPECT_EQ(Excel_TextoFormatoNumero(3), "#.##0,000_);(#.##0,000)");
    EXPECT_EQ(Excel_TextoFormatoNumero(0), "");
    ASSERT_TRUE(Excel_EscreveNumero(1, 1, 2, 1234.5));
    ASSERT_TRUE(Excel_EscreveNumero(2, 1, 0, 7));
    ASSERT_TRUE(Excel_EscreveData(3, 1, EncodeDate(2024, 2, 29)));
    // A day plus a fraction: 13:45 is 13.75 / 24, about 0.573. The fraction is what makes the
    // format include hours and minutes.
    ASSERT_TRUE(Excel_EscreveData(4, 1, EncodeDate(2024, 2, 29) + EncodeTime(13, 45, 0)));
    Excel_FormatoNumero(5, 1, 3);
    EXPECT_EQ(Celula(1, 1).NumberFormatLocal(), "#.##0,00_);(#.##0,00)");
    EXPECT_EQ(Celula(3, 1).NumberFormatLocal(), "dd/mm/aaaa");
    EXPECT_EQ(Celula(4, 1).NumberFormatLocal(), "dd/mm/aaaa hh:mm");
    EXPECT_EQ(Celula(5, 1).NumberFormatLocal(), "#.##0,000_);(#.##0,000)");
    // Setting a format on row 5 writes no value, so the last written row is still 4.
    EXPECT_EQ(Excel_Linha, 4);

    EXPECT_FALSE(Excel_EscreveNumero(6, 1, -1, 5));
    EXPECT_EQ(msgs.Ultima().texto, "numero de casas decimais não pode ser inferior a zero!");
    // The refusal comes before the cell is touched, so row 6 has no cell.
    EXPECT_EQ(Folha().Celula(6, 1), nullptr);

    const PlanilhaXlsx p = Mostrar();
    EXPECT_EQ(p["A1"].formato, "#,##0.00_);(#,##0.00)");
    EXPECT_EQ(p["A1"].valor, "1234.5");
    EXPECT_EQ(p["A2"].formato, "General");
    EXPECT_EQ(p["A3"].formato, "dd/mm/yyyy");
    EXPECT_EQ(p["A4"].formato, "dd/mm/yyyy hh:mm");
    EXPECT_EQ(p["A5"].formato, "#,##0.000_);(#,##0.000)");
}

TEST(Excel_ColunaLetra, AteAUltimaColunaDaFolha)
{
    // Letters count from 1 with no zero, so 26 is Z and 27 is AA. 703 is 676 + 26 + 1, hence AAA,
    // and the last column is 24 * 676 + 6 * 26 + 4 = 16384, hence XFD.
    const struct { int n; const char* letra; } casos[] = {
        {1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"},
        {703, "AAA"},  // no longer wraps to "A"
        {16384, "XFD"},
    };
    for (const auto& c : casos) {
        std::string letra;
        EXPECT_TRUE(Excel_ColunaLetra(c.n, letra)) << c.n;
        EXPECT_EQ(letra, c.letra);
    }
    for (int n : {0, -3, 16385}) {
        // Starts with a value in it to prove that a refused number also clears the result.
        std::string letra = "X";
        EXPECT_FALSE(Excel_ColunaLetra(n, letra)) << n;
        EXPECT_EQ(letra, "");
    }
}

TEST_F(Excel, FormulasDeColunaEDeLinhas)
{
    // The code chooses the function: 0 sum, 1 average, 2 count of all cells, 3 count of filled
    // cells, 4 count of blank cells. An unknown code such as 9 leaves the bare range.
    const struct { int codigo, casas; const char* formula; } colunas[] = {
        {0, 2, "=Sum(D5:D9)"},
        {1, 0, "=Average(D5:D9)"},
        {2, 0, "=CountA(D5:D9)+CountBlank(D5:D9)"},
        {3, -1, "=CountA(D5:D9)"},  // a negative count of decimals counts as none
        {4, 0, "=CountBlank(D5:D9)"},
        {9, 0, "=(D5:D9)"},
    };
    int linha = 1;
    for (const auto& c : colunas) {
        SCOPED_TRACE(c.formula);
        EXPECT_TRUE(Excel_FormulaColuna(linha, 1, c.codigo, "D", 5, 9, c.casas));
        EXPECT_EQ(Celula(linha, 1).Formula(), c.formula);
        ++linha;
    }
    EXPECT_EQ(Celula(1, 1).NumberFormatLocal(), "#.##0,00_);(#.##0,00)");

    // The same code 3 passed above with -1 decimals. With 2 it is refused, and the cell is not
    // created.
    EXPECT_FALSE(Excel_FormulaColuna(10, 1, 3, "D", 5, 9, 2));
    EXPECT_EQ(msgs.Ultima().texto, "Função de contagem não podem ter casas decimais!");
    EXPECT_EQ(Folha().Celula(10, 1), nullptr);

    // Here the rows are listed one by one. The average divides by the length of the list, so two
    // rows give /2, and the count is that length itself. An empty list gives 0 in place of an
    // empty pair of brackets.
    const struct { int codigo; TDynamicIntArray linhas; const char* formula; } listas[] = {
        {0, {1, 5, 9}, "=(C1+ C5+ C9)"},
        {1, {1, 5}, "=((C1+ C5)/2)"},
        {2, {1, 5}, "=2"},
        {0, {}, "=0"},
    };
    linha = 11;
    for (const auto& c : listas) {
        SCOPED_TRACE(c.formula);
        EXPECT_TRUE(Excel_FormulaLinhas(linha, 2, c.codigo, "C", c.linhas, 0));
        EXPECT_EQ(Celula(linha, 2).Formula(), c.formula);
        ++linha;
    }
    // After four formulas from row 11 this is row 15. Code 3 has no form for a list of rows.
    EXPECT_FALSE(Excel_FormulaLinhas(linha, 2, 3, "C", {1}, 0));
    EXPECT_EQ(Folha().Celula(linha, 2), nullptr);

    const PlanilhaXlsx p = Mostrar();
    EXPECT_EQ(p["A3"].formula, "COUNTA(D5:D9)+COUNTBLANK(D5:D9)");
    // D5 to D9 are empty, so the filled count is 0, the blank count is 5 and the stored result is
    // 5.
    EXPECT_EQ(p["A3"].valor, "5") << "the result is kept for a program that does not recalculate";
    EXPECT_EQ(p["B12"].formula, "((C1+ C5)/2)");
}

TEST_F(Excel, BordasEMoldura)
{
    const struct { int lado; std::vector<int> bordas; } lados[] = {
        {0, {bpBaixo}}, {1, {bpEsquerda}}, {2, {bpDireita}}, {3, {bpTopo}},
        {4, {bpTopo, bpBaixo, bpEsquerda, bpDireita}}, {5, {}},
    };
    int coluna = 1;
    for (const auto& c : lados) {
        SCOPED_TRACE(c.lado);
        // Each side gets its own column so that borders of earlier cases do not mix in. Thickness
        // 2 gives weight 3, and an edge that was not asked for must stay at 0.
        ASSERT_TRUE(Excel_Borda(1, coluna, c.lado, 2));
        for (int b : {bpTopo, bpBaixo, bpEsquerda, bpDireita}) {
            const bool marcada = std::find(c.bordas.begin(), c.bordas.end(), b) != c.bordas.end();
            EXPECT_EQ(Celula(1, coluna).Borders(b).Weight(), marcada ? 3 : 0) << b;
        }
        ++coluna;
    }
    // The weight is the thickness plus one for 0 to 3. Another value, such as 8, falls back to
    // weight 2, the same as thickness 1. The same edge is overwritten each time.
    const struct { int espessura, peso; } pesos[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {8, 2}};
    for (const auto& c : pesos) {
        ASSERT_TRUE(Excel_Borda(2, 1, 0, c.espessura));
        EXPECT_EQ(Celula(2, 1).Borders(bpBaixo).Weight(), c.peso) << c.espessura;
    }

    // The expected frame is the block B4:D6. Corner cells carry two edges, cells along a side
    // carry one, and C5 in the middle and E5 outside are not in the file at all.
    EXPECT_TRUE(Excel_Moldura(4, 2, 6, 99, 4));
    const PlanilhaXlsx p = Mostrar();
    EXPECT_EQ(p["B4"].topo, "medium");
    EXPECT_EQ(p["B4"].esquerda, "medium");
    EXPECT_EQ(p["C4"].topo, "medium");
    EXPECT_EQ(p["C4"].esquerda, "");
    EXPECT_EQ(p["D5"].direita, "medium");
    EXPECT_FALSE(p.Tem("C5")) << "the inside of the block is left alone";
    EXPECT_EQ(p["C6"].baixo, "medium");
    EXPECT_EQ(p["D6"].direita, "medium");
    EXPECT_FALSE(p.Tem("E5"));
}

class ExcelTabela : public Excel {
protected:
    TVirtualTable t;

    void SetUp() override
    {
        Excel::SetUp();
        // The fields cover text, whole number, money, date, hidden text, picture and memo, so one
        // export goes through each kind of cell.
        t.CriarComCampos({{"CODIGO", ftString, 10}, {"QTDE", ftInteger}, {"PRECO", ftCurrency},
                          {"VALIDADE", ftDate}, {"OCULTO", ftString, 5}, {"foto", ftBlob}, {"OBS", ftMemo}});
        // A label different from the field name shows which of the two becomes the column title.
        t.FieldByName("CODIGO").DisplayLabel("Código");
        t.FieldByName("OCULTO").Visible(false);
    }
    // Adds and posts one record. An empty TValor leaves the field null, and OCULTO is always
    // filled so that its value would be noticed if it were exported.
    void Linha(const char* codigo, TValor qtde, TValor preco, TValor validade, TValor foto, TValor obs)
    {
        t.Append();
        t.FieldByName("CODIGO").AsString(codigo);
        t.FieldByName("QTDE").Value(qtde);
        t.FieldByName("PRECO").Value(preco);
        t.FieldByName("VALIDADE").Value(validade);
        t.FieldByName("OCULTO").AsString("x");
        t.FieldByName("foto").Value(foto);
        t.FieldByName("OBS").Value(obs);
        t.Post();
    }
};

TEST_F(ExcelTabela, CabecalhoRegistrosTotaisEMoldura)
{
    Linha("007", 3, Currency::DeDouble(12.5), TValor::Data(EncodeDate(2025, 3, 1)), TValor::Binario(JpegDeTeste(60, 30)),
          "=1+1");
    Linha("008", TValor(), Currency(1000), TValor::Data(EncodeDate(1799, 12, 31)), TValor(), TValor());
    Linha("009", 4, TValor(), TValor(), TValor::Binario("no picture"), "ok");
    // Puts the table on the middle record, so an export that ends on the first or last one is
    // noticed.
    t.RecNo(2);

    // The export starts at row 3, column 2. That puts the titles in row 3, the records in rows 4
    // to 6, a blank row in 7 and the totals in row 8.
    ASSERT_TRUE(Excel_ExportaVirtualTable(3, 2, t, true, true));
    EXPECT_EQ(t.RecNo(), 2) << "the current record comes back";
    const PlanilhaXlsx p = Mostrar(true);

    // Header from B3: the visible fields in order, labels in bold, thin edges inside the medium frame.
    const char* titulos[] = {"Código", "QTDE", "PRECO", "VALIDADE", "foto", "OBS"};
    // Six visible fields fill columns B to G, so a cell in H would mean the hidden field had been
    // exported.
    for (int i = 0; i < 6; ++i) {
        const std::string e = std::string(1, char('B' + i)) + "3";
        SCOPED_TRACE(e);
        EXPECT_EQ(p[e].valor, titulos[i]);
        EXPECT_TRUE(p[e].negrito);
        EXPECT_EQ(p[e].topo, "medium");
        EXPECT_EQ(p[e].baixo, "thin");
    }
    EXPECT_FALSE(p.Tem("H3"));
    EXPECT_EQ(p["B4"].valor, "007");
    EXPECT_EQ(p["B4"].tipo, "s");
    EXPECT_EQ(p["B4"].esquerda, "medium");
    EXPECT_EQ(p["C4"].valor, "3");
    EXPECT_EQ(p["C4"].formato, "General");
    EXPECT_EQ(p["D4"].valor, "12.5");
    EXPECT_EQ(p["D4"].formato, "#,##0.00_);(#,##0.00)");
    EXPECT_EQ(p["E4"].formato, "dd/mm/yyyy");
    // The memo text starts with an equals sign but must arrive as text, with no formula behind it.
    EXPECT_EQ(p["G4"].valor, "=1+1");
    EXPECT_EQ(p["G4"].formula, "");
    EXPECT_EQ(p["G4"].direita, "medium");
    // Nulls and dates before 1800 leave bordered empty cells.
    EXPECT_EQ(p["C5"].valor, "");
    EXPECT_EQ(p["C5"].topo, "thin");
    EXPECT_EQ(p["E5"].valor, "");
    // The photo: a 30-point row, the picture 26 points high at its proportions, 2 points into its cell.
    EXPECT_DOUBLE_EQ(p.alturas.at(4), 30);
    ASSERT_EQ(p.imagens.size(), 1u) << "an unreadable photo is left out";
    // The photo is the fifth visible field, and counting from column 2 that makes column 6.
    EXPECT_EQ(p.imagens[0].coluna, 6);
    EXPECT_EQ(p.imagens[0].linha, 4);
    // The file measures in units of 12700 to the point and 9525 to the pixel. The 60 by 30 picture
    // is 26 points high, so its width is 52. The margin of two pixels allows for rounding.
    EXPECT_NEAR(double(p.imagens[0].altura), 26 * 12700.0, 2 * 9525);
    EXPECT_NEAR(double(p.imagens[0].largura), 52 * 12700.0, 2 * 9525);
    EXPECT_NEAR(double(p.imagens[0].deslocY), 2 * 12700.0, 2 * 9525);
    EXPECT_GE(p.larguras.at(6), 12) << "the blanks of the photo cell keep the fitted column wide";
    // Totals two rows under the last record, summing the numeric columns only.
    EXPECT_EQ(p["B7"].valor, "");
    EXPECT_EQ(p["B8"].valor, "Total: ");
    EXPECT_EQ(p["C8"].formula, "SUM(C4:C6)");
    EXPECT_EQ(p["D8"].formula, "SUM(D4:D6)");
    // The null fields count as nothing: 3 + 4 gives 7, and 12.5 + 1000 gives 1012.5 in the next
    // column.
    EXPECT_EQ(p["C8"].valor, "7");
    EXPECT_EQ(p["D8"].valor, "1012.5");
    EXPECT_EQ(p["E8"].formula, "");
    EXPECT_EQ(p["E8"].valor, "");
    EXPECT_EQ(p["B8"].baixo, "medium");
    EXPECT_EQ(p["B7"].esquerda, "medium") << "the frame takes in the blank row";
    EXPECT_TRUE(msgs.Caixas().empty());
    // The picture passes through a temporary file, which must be gone after the export.
    EXPECT_TRUE(QDir(QString::fromStdString(CaminhoReal("C:\\Mervan\\Log\\Temp")))
                    .entryList({"ImgTmp.jpg"}, QDir::Files).isEmpty());
}

TEST_F(ExcelTabela, SemRegistrosCabecalhoETotal)
{
    // With no records the total goes to row 2, directly under the titles, and the frame closes
    // around those two rows.
    ASSERT_TRUE(Excel_ExportaVirtualTable(1, 1, t, true, false));
    EXPECT_EQ(Celula(1, 1).Text(), "Código");
    EXPECT_EQ(Celula(2, 1).Text(), "Total: ");
    EXPECT_EQ(Celula(2, 2).Formula(), "");  // nothing to sum: no range into the header
    EXPECT_EQ(Celula(2, 2).Numero(), 0);
    EXPECT_EQ(Celula(2, 1).Borders(bpBaixo).Weight(), 3);
    EXPECT_EQ(Celula(1, 6).Borders(bpDireita).Weight(), 3);

    ASSERT_TRUE(Excel_ExportaVirtualTableSimples(5, 1, t));
    // The simple export writes no totals, so the title row is also the bottom of the frame.
    EXPECT_EQ(Folha().Celula(6, 1), nullptr);
    EXPECT_EQ(Celula(5, 1).Borders(bpBaixo).Weight(), 3);
}

TEST_F(ExcelTabela, FotoForaDaFolhaUmaSoMensagemENadaDeixado)
{
    Linha("1", 1, Currency(1), TValor(), TValor::Binario(JpegDeTeste(10, 10)), TValor());
    // Column 16385 is one past the last, so the write fails. One failure must give one message box
    // and still remove the temporary picture.
    EXPECT_FALSE(Excel_EscreveFoto(1, 16385, t.FieldByName("foto")));
    EXPECT_EQ(msgs.Textos(), std::vector<std::string>{ErroDesconhecido});
    EXPECT_FALSE(FileExists("C:\\Mervan\\Log\\Temp\\ImgTmp.jpg"));
    EXPECT_TRUE(Excel_EscreveFoto(2, 1, t.FieldByName("OBS"))) << "a null field writes nothing";
    EXPECT_EQ(Folha().Celula(2, 1), nullptr);
}

TEST_F(ExcelTabela, ClientDataSetEGradeComSuasColunas)
{
    Linha("1", 2, Currency(3), TValor(), TValor(), "a");
    TClientDataSet c;
    // Copies the table into the other dataset type. Row 2, column 3 is then PRECO of the single
    // record, which is 3.
    c.CopiarDe(t, true, true);
    ASSERT_TRUE(Excel_ExportaClientDataSet(1, 1, c, false, false));
    EXPECT_EQ(Celula(2, 3).Numero(), 3);

    TForm form(nullptr);
    TDataSetModel modelo(&t);
    TDBGrid* grade = new TDBGrid(&form);
    grade->Modelo(&modelo);
    // The grid columns are added in the reverse of the field order, so the check below can tell
    // which of the two orders the export follows.
    for (const char* campo : {"OBS", "PRECO", "CODIGO"}) {
        TColumn* col = grade->Columns().Add();
        col->FieldName(campo);
    }
    // Column 0 is OBS, the first one added. Hiding it leaves two columns to export.
    grade->Columns()[0]->Visible(false);
    ASSERT_TRUE(Excel_ExportaDBGrid(10, 1, grade, true, false));
    // Field order, visible grid columns only; OCULTO has no column at all.
    EXPECT_EQ(Celula(10, 1).Text(), "Código");
    EXPECT_EQ(Celula(10, 2).Text(), "PRECO");
    EXPECT_EQ(Folha().Celula(10, 3), nullptr);
    // The titles are in row 10 and the one record in row 11. The last argument is false here and
    // the total follows at once in row 12, with a range of a single cell.
    EXPECT_EQ(Celula(12, 2).Formula(), "=Sum(B11:B11)");

    // A null grid is reported with the general message and a false result, not with a crash.
    EXPECT_FALSE(Excel_ExportaDBGrid(1, 1, nullptr, false, false));
    EXPECT_EQ(msgs.Ultima().texto, ErroDesconhecido);
}

TEST_F(Excel, AguardeDaAberturaAteMostrar)
{
    // SetUp has already opened the workbook, and the wait window stays up through the writes until
    // Mostrar checks that it is hidden.
    EXPECT_TRUE(AguardeVisivel());
    Excel_EscreveCelula(1, 1, "a", 3);
    EXPECT_TRUE(AguardeVisivel());
    Mostrar();
    EXPECT_TRUE(msgs.Caixas().empty());
}

TEST_F(Excel, ErroDeAutomacaoEscondeOAguardeEDizOTexto)
{
    // Rows start at 1, so row 0 fails. The wait window must be hidden too, or it would stay on the
    // screen beside the error.
    EXPECT_FALSE(Excel_EscreveCelula(0, 1, "a", 3));
    EXPECT_FALSE(AguardeVisivel());
    ASSERT_EQ(msgs.Caixas().size(), 1u);
    EXPECT_EQ(msgs.Ultima().texto, ErroDesconhecido);
    EXPECT_EQ(msgs.Ultima().tipo, cmtError);

    EXPECT_FALSE(Excel_EscreveFormula(1, 16385, "=1", 0));
    EXPECT_FALSE(Excel_Borda(-1, 1, 4, 1));
    EXPECT_FALSE(Excel_EscreveData(1, 0, 1));
    // One box from the first failure and one from each of the three calls above, which go past the
    // last column, to a negative row and to column 0.
    EXPECT_EQ(msgs.Caixas().size(), 4u);
}

TEST_F(Excel, AberturaApagaAsPlanilhasDeOutroDia)
{
    const QString pasta = QString::fromStdString(CaminhoReal(Pasta_LogTemp()));
    // A file is deleted only if it is old enough and its name has the generated form. The limit
    // lies between 2 and 30 hours, and names a user might choose stay whatever their age.
    const struct { const char* nome; int horas; bool fica; } casos[] = {
        {"PlanilhaAbc123.xlsx", 30, false},
        {"PlanilhaDef456.xlsx", 2, true},    // maybe still open
        {"Vendas.xlsx", 30, true},           // not one of ours
        {"PlanilhaDe vendas.xlsx", 30, true},
    };
    for (const auto& c : casos) {
        QFile f(pasta + "/" + c.nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Sets the modification time back by the given hours, since that age decides the deletion.
        const QDateTime escrita = QDateTime::currentDateTime().addSecs(-3600 * c.horas);
        ASSERT_TRUE(f.setFileTime(escrita, QFileDevice::FileModificationTime));
    }
    // SetUp opened a workbook before these files existed, so this second opening is the one that
    // has to clean up.
    ASSERT_TRUE(Excel_Abre());
    for (const auto& c : casos) {
        EXPECT_EQ(QFile::exists(pasta + "/" + c.nome), c.fica) << c.nome;
        // Removes the files that were rightly kept, so they do not pile up in the shared folder.
        QFile::remove(pasta + "/" + c.nome);
    }
}

TEST_F(Excel, MostrarSemPastaGravavelDizOErro)
{
    // Nobody can create a folder under /proc, so saving fails whatever rights the test runs with.
    Excel_Aplicacao()->PastaArquivos("/proc/nao-gravavel");
    EXPECT_FALSE(Excel_Mostra(true));
    EXPECT_FALSE(AguardeVisivel());
    EXPECT_EQ(msgs.Ultima().texto, ErroDesconhecido);
    // Since nothing was saved, no file name may reach the desktop.
    EXPECT_TRUE(abertos.arquivos.empty());
}

} // namespace

