/*
 * Checks the spreadsheet classes at two levels: in memory, through cells, ranges and pictures, and
 * on disk, by reading the written .xlsx back with Xlsx_Ler. In the tests on the PlanilhaGravada
 * fixture, making the application visible writes the workbook to a file and hands its path to the
 * AbrirArquivo hook, which ArquivosAbertos replaces so that no desktop program starts. The sheet
 * must therefore be complete before Visible(true) is called. Failure tests also look at what is
 * left behind: no opened file and no partial one.
 */
#include "plataforma/escritorio/Planilha.h"
#include "LeitorXlsx.h"
#include "apoio/FotosDeTeste.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>

namespace {

// What the desktop was asked to open.
struct ArquivosAbertos {
    std::vector<std::string> arquivos;
    ArquivosAbertos()
    {
        // The comma expression records the path and then returns true, as if the desktop had
        // opened the file. The lambda holds this, so the object must not be copied or moved, and
        // its destructor takes the hook out before the pointer dangles.
        TAplicacaoPlanilha::AbrirArquivo = [this](const std::string& a) { return arquivos.push_back(a), true; };
    }
    ~ArquivosAbertos() { TAplicacaoPlanilha::AbrirArquivo = nullptr; }
};

TEST(Planilha_Formato, CodigosBrasileirosEInvariantes)
{
    // Each row is checked in both directions, so a pair must convert back to exactly what it came
    // from. The separators trade places and the year letter a becomes y, but nothing changes
    // inside quotes or a bracketed colour.
    const struct { const char* local; const char* invariante; } casos[] = {
        {"#.##0,00_);(#.##0,00)", "#,##0.00_);(#,##0.00)"},
        {"#.##0,000_);(#.##0,000)", "#,##0.000_);(#,##0.000)"},
        {"dd/mm/aaaa", "dd/mm/yyyy"},
        {"dd/mm/aaaa hh:mm", "dd/mm/yyyy hh:mm"},
        {"\"R$ a.\"#.##0,00", "\"R$ a.\"#,##0.00"},  // quoted text stays
        {"[Red]#.##0", "[Red]#,##0"},                // colour word stays
        {"Geral", "General"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.local);
        EXPECT_EQ(Planilha_FormatoInvariante(c.local), c.invariante);
        EXPECT_EQ(Planilha_FormatoLocal(c.invariante), c.local);
    }
}

TEST(Planilha_Celula, TextoNuncaViraNumeroNemFormula)
{
    TFolhaPlanilha f("Plan1");
    // The leading apostrophe marks the value as text: it is taken off Text() and reported by
    // PrefixCharacter().
    f.Cells(1, 1).Value("'00457");
    f.Cells(1, 2).Value("=1+1");
    f.Cells(1, 3).Value(12.5);
    EXPECT_EQ(f.Cells(1, 1).Text(), "00457");
    EXPECT_EQ(f.Cells(1, 1).PrefixCharacter(), "'");
    EXPECT_EQ(f.Cells(1, 2).TipoValor(), TCelulaPlanilha::tcTexto);
    EXPECT_EQ(f.Cells(1, 2).Formula(), "");
    EXPECT_EQ(f.Cells(1, 3).TipoValor(), TCelulaPlanilha::tcNumero);
    // A formula replaces the number the cell held, so the value's type goes back to empty.
    f.Cells(1, 3).Formula("=SUM(A1:B1)");
    EXPECT_EQ(f.Cells(1, 3).TipoValor(), TCelulaPlanilha::tcVazia);
    // No format was set on this cell: ValorData brings the date format with it.
    f.Cells(2, 1).ValorData(45000);
    EXPECT_EQ(f.Cells(2, 1).NumberFormatLocal(), "dd/mm/aaaa");
}

TEST(Planilha_Celula, ForaDaPlanilhaEBordaDesconhecidaFalham)
{
    TFolhaPlanilha f("Plan1");
    EXPECT_THROW(f.Cells(0, 1), EPlanilha);
    // The sheet ends at row 1048576 and column 16384, which is XFD (24*676 + 6*26 + 4); XFE is the
    // first column outside.
    EXPECT_THROW(f.Cells(1, 16385), EPlanilha);
    EXPECT_THROW(f.Cells(1048577, 1), EPlanilha);
    EXPECT_NO_THROW(f.Cells(1048576, 16384));
    EXPECT_THROW(f.Cells(1, 1).Borders(11), EPlanilha);
    EXPECT_THROW(f.Cells(1, 1).Borders(bpTopo).Weight(5), EPlanilha);
    EXPECT_THROW(f.Range("XFE1"), EPlanilha);
    EXPECT_THROW(f.Range("5C"), EPlanilha);
    EXPECT_EQ(f.Range("c5").Column(), 3);
    EXPECT_EQ(f.Range("XFD7").Column(), 16384);
}

TEST(Planilha_Celula, TopoEEsquerdaSeguemAlturasELarguras)
{
    TFolhaPlanilha f("Plan1");
    // Positions are in points and add up what lies before the cell: two default rows of 15 give
    // 30, and two columns of 64 pixels at 0.75 point each give 96.
    EXPECT_DOUBLE_EQ(f.Cells(3, 3).Top(), 30);
    EXPECT_DOUBLE_EQ(f.Cells(3, 3).Left(), 96);  // two default columns of 64 pixels
    f.Range("A2").RowHeight(30);
    f.ColumnWidth(2, 20);                        // 145 pixels
    EXPECT_DOUBLE_EQ(f.Cells(3, 3).Top(), 45);
    EXPECT_DOUBLE_EQ(f.Cells(3, 3).Left(), (64 + 145) * 0.75);
    EXPECT_DOUBLE_EQ(f.Cells(2, 1).Top(), 15);   // a row's own height does not move it
}

class PlanilhaGravada : public testing::Test {
protected:
    // Members are destroyed in reverse order, so the folder outlives the application and the hook.
    QTemporaryDir pasta;
    ArquivosAbertos abertos;
    TAplicacaoPlanilha app;

    // Log/Temp does not exist yet, so the application has to cope with a missing folder.
    void SetUp() override { app.PastaArquivos(pasta.path().toStdString() + "/Log/Temp"); }

    // Call it once per test: a second Visible(true) writes and opens another file, and the count
    // of 1 would fail.
    PlanilhaXlsx Mostrar()
    {
        app.Visible(true);
        EXPECT_EQ(abertos.arquivos.size(), 1u);
        EXPECT_EQ(app.ArquivosGravados(), abertos.arquivos);
        return Xlsx_Ler(abertos.arquivos.at(0));
    }
};

TEST_F(PlanilhaGravada, OQueOUsuarioVe)
{
    app.Workbooks().Add();
    TFolhaPlanilha& f = app.ActiveSheet();
    f.Cells(1, 1).Value("Código");
    f.Cells(1, 1).Font().Bold(true);
    f.Cells(2, 1).Value("'00457");
    f.Cells(3, 1).Value("=HYPERLINK(\"http://x\")");
    f.Cells(2, 2).NumberFormatLocal("#.##0,00_);(#.##0,00)");
    f.Cells(2, 2).Value(-1234.5);
    f.Cells(2, 3).NumberFormatLocal("dd/mm/aaaa hh:mm");
    f.Cells(2, 3).Value(45000.5);
    // The file must hold the formula without "=" and with the function name in capitals:
    // SUM(B2:B3). B3 is empty and adds nothing.
    f.Cells(4, 2).Formula("=Sum(B2:B3)");
    f.Cells(4, 2).Font().Italic(true);
    // Weights 1 to 4 are hair, thin, medium and thick. The four edges get different ones, so a
    // swapped edge shows.
    f.Cells(4, 2).Borders(bpTopo).Weight(3);
    f.Cells(4, 2).Borders(bpBaixo).Weight(4);
    f.Cells(4, 2).Borders(bpEsquerda).Weight(1);
    f.Cells(4, 2).Borders(bpDireita).Weight(2);
    // B4 is itself a formula, so its result has to be known before this one can be worked out.
    // COUNTA counts the three texts in column A.
    f.Cells(5, 2).Formula("=((B2+ B4)/2)+COUNTA(A1:A3)*2");
    f.Cells(5, 3).Formula("=A1+1");  // a text in the sum: no result to keep
    // A division by zero has no result either; both this cell and C5 are written with 0.
    f.Cells(5, 4).Formula("=B2/0");
    f.Range("A5").RowHeight(30);
    // Comes after the values and formats because the widths are fitted to the text as displayed.
    f.Columns().AutoFit();

    const PlanilhaXlsx p = Mostrar();
    EXPECT_EQ(p["A1"].valor, "Código");
    EXPECT_TRUE(p["A1"].negrito);
    EXPECT_EQ(p["A2"].tipo, "s");
    EXPECT_EQ(p["A2"].valor, "00457");
    EXPECT_EQ(p["A3"].tipo, "s");  // a text that looks like a formula stays a text
    EXPECT_EQ(p["A3"].formula, "");
    EXPECT_EQ(p["B2"].valor, "-1234.5");
    EXPECT_EQ(p["B2"].formato, "#,##0.00_);(#,##0.00)");
    EXPECT_EQ(p["C2"].formato, "dd/mm/yyyy hh:mm");
    EXPECT_EQ(p["B4"].formula, "SUM(B2:B3)");
    EXPECT_EQ(p["B4"].valor, "-1234.5");
    EXPECT_EQ(p["B5"].valor, "-1228.5");  // ((-1234.5 + -1234.5) / 2) + 3 * 2
    EXPECT_EQ(p["C5"].valor, "0");
    EXPECT_EQ(p["D5"].valor, "0");
    EXPECT_TRUE(p["B4"].italico);
    EXPECT_EQ(p["B4"].topo, "medium");
    EXPECT_EQ(p["B4"].baixo, "thick");
    EXPECT_EQ(p["B4"].esquerda, "hair");
    EXPECT_EQ(p["B4"].direita, "thin");
    EXPECT_DOUBLE_EQ(p.alturas.at(5), 30);
    // Fitted: the date column is wider than its default, the first as wide as its longest text.
    EXPECT_GT(p.larguras.at(3), 16);
    EXPECT_GE(p.larguras.at(1), 22);  // the hyperlink text, 22 characters
    EXPECT_TRUE(app.Visible());
}

TEST_F(PlanilhaGravada, ImagemNaCelulaDoSeuCanto)
{
    QTemporaryDir fotos;
    const std::string foto = fotos.path().toStdString() + "/f.jpg";
    {
        // The inner block closes the file, which flushes the bytes to disk before Insert reads it.
        const std::string bytes = JpegDeTeste(40, 20);
        QFile q(QString::fromStdString(foto));
        ASSERT_TRUE(q.open(QIODevice::WriteOnly));
        q.write(bytes.data(), qint64(bytes.size()));
    }
    app.Workbooks().Add();
    TFolhaPlanilha& f = app.ActiveSheet();
    TImagemPlanilha& im = f.Pictures().Insert(foto);
    QFile::remove(QString::fromStdString(foto));  // read at once: the file may go
    EXPECT_EQ(im.LarguraOriginal(), 40);
    EXPECT_EQ(im.AlturaOriginal(), 20);
    im.Height(26);
    im.Width(52);
    im.ShapeRange().Left(f.Cells(3, 2).Left() + 2);
    im.ShapeRange().Top(f.Cells(3, 2).Top() + 2);
    // The file is gone, so the insert fails, and it must leave no picture: the saved sheet still
    // has just one.
    EXPECT_THROW(f.Pictures().Insert(foto), EPlanilha);
    // Resizing column 1 and row 1 moves cell (3, 2), and the picture must keep its 2 points from
    // that cell's corner.
    f.ColumnWidth(1, 30);  // the picture moves with its cell
    f.Range("A1").RowHeight(40);
    EXPECT_DOUBLE_EQ(im.Left(), f.Cells(3, 2).Left() + 2);
    EXPECT_DOUBLE_EQ(im.Top(), f.Cells(3, 2).Top() + 2);

    const PlanilhaXlsx p = Mostrar();
    ASSERT_EQ(p.imagens.size(), 1u);
    EXPECT_EQ(p.imagens[0].coluna, 2);
    EXPECT_EQ(p.imagens[0].linha, 3);
    EXPECT_NEAR(double(p.imagens[0].deslocX), 2 * 12700.0, 9525 * 2);  // 2 points, within a pixel or two
    EXPECT_NEAR(double(p.imagens[0].altura), 26 * 12700.0, 9525 * 2);
    EXPECT_NEAR(double(p.imagens[0].largura), 52 * 12700.0, 9525 * 2);
}

// The program runs under the station's locale; a Brazilian one prints numbers with a decimal comma.
struct LocalComVirgula {
    // Copied into a string because the pointer setlocale returns may be overwritten by the next
    // call. It is read before the constructor body changes the locale.
    std::string anterior = std::setlocale(LC_NUMERIC, nullptr);
    bool ativo = false;
    LocalComVirgula()
    {
        // Takes the first installed locale whose decimal point really is a comma. If none fits,
        // the old locale is put back and ativo stays false.
        for (const char* nome : {"pt_BR.UTF-8", "pt_BR.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"})
            if (std::setlocale(LC_NUMERIC, nome) && std::string(std::localeconv()->decimal_point) == ",") {
                ativo = true;
                return;
            }
        std::setlocale(LC_NUMERIC, anterior.c_str());
    }
    ~LocalComVirgula() { std::setlocale(LC_NUMERIC, anterior.c_str()); }
};

TEST_F(PlanilhaGravada, NumerosDoArquivoNaoSeguemOLocalDaEstacao)
{
    {
        // The locale is process-wide; this block limits it to the writing, and the destructor also
        // restores it when the test skips.
        const LocalComVirgula local;
        if (!local.ativo)
            GTEST_SKIP() << "no locale with a decimal comma installed";
        app.Workbooks().Add();
        TFolhaPlanilha& f = app.ActiveSheet();
        f.Cells(1, 1).NumberFormatLocal("#.##0,00_);(#.##0,00)");
        f.Cells(1, 1).Value(1234.5);
        // 1234.5 / 2 + 0.25 = 617.5. The 0.25 in the formula must be read with a point even while
        // the locale uses a comma.
        f.Cells(2, 1).Formula("=A1/2+0.25");
        f.Range("A1").RowHeight(22.5);
        f.Columns().AutoFit();
        app.Visible(true);
    }
    // Read back under the test's own locale.
    const PlanilhaXlsx p = Xlsx_Ler(abertos.arquivos.at(0));
    EXPECT_EQ(p["A1"].valor, "1234.5");
    EXPECT_EQ(p["A2"].valor, "617.5");
    EXPECT_DOUBLE_EQ(p.alturas.at(1), 22.5);
    EXPECT_LT(p.larguras.at(1), 12) << "\"1.234,50\" and the margin, not counted from a comma text";
}

TEST_F(PlanilhaGravada, CadaVezUmArquivoNovo)
{
    app.Workbooks().Add().Worksheets(1).Cells(1, 1).Value("a");
    app.Visible(true);
    app.Visible(true);
    // Showing again writes the workbook again under a new name, so a file already open is not
    // overwritten.
    ASSERT_EQ(abertos.arquivos.size(), 2u);
    EXPECT_NE(abertos.arquivos[0], abertos.arquivos[1]);
}

TEST_F(PlanilhaGravada, PastaImpossivelNaoDeixaArquivo)
{
    // A plain file stands where a folder is needed, so creating Temp below it fails whatever the
    // user's permissions are.
    const QString ocupado = pasta.path() + "/arquivo";
    QFile q(ocupado);
    ASSERT_TRUE(q.open(QIODevice::WriteOnly));
    q.close();
    app.PastaArquivos(ocupado.toStdString() + "/Temp");
    app.Workbooks().Add();
    EXPECT_THROW(app.Visible(true), EPlanilha);
    EXPECT_TRUE(abertos.arquivos.empty());
    EXPECT_FALSE(app.Visible());
    // A new application has no workbook, hence no active sheet.
    EXPECT_THROW(TAplicacaoPlanilha().ActiveSheet(), EPlanilha);
}

TEST(Planilha_Gravar, FalhaNoMeioNaoDeixaMeioArquivo)
{
    QTemporaryDir pasta;
    TPastaPlanilha livro;
    // A valid cell comes first, so the failure is caused by the second one; the folder must end up
    // empty, with no temporary file either.
    livro.Worksheets(1).Cells(1, 1).Value("x");
    // A text longer than a cell may hold fails the file.
    livro.Worksheets(1).Cells(2, 1).Value(std::string(40000, 'A'));
    const std::string arquivo = pasta.path().toStdString() + "/p.xlsx";
    EXPECT_THROW(Planilha_Gravar(livro, arquivo), EPlanilha);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 0);
}

} // namespace

