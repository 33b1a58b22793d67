/*
 * Drives TDocumentoWord against real packages in a temporary folder: a test builds a .docx with
 * GravarDocx, opens it, replaces tags, saves, and reads the saved XML entries back without the
 * class under test. Checking both Texto() and the raw entry catches a value that is right in
 * memory but written wrongly. The printing tests put shell scripts in place of soffice and lp by
 * pointing PATH at a folder of their own, so neither program has to be installed.
 */
#include "plataforma/escritorio/Documento.h"
#include "plataforma/escritorio/DocxDeTeste.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace escritorio;
using namespace docx_teste;

namespace {

class Documento : public testing::Test {
protected:
    // Builds a path and touches nothing on disk. The folder is new for each test and QTemporaryDir
    // deletes it with the fixture, so file names may repeat between tests.
    std::string Caminho(const std::string& nome) const { return m_pasta.path().toStdString() + "/" + nome; }
    QTemporaryDir m_pasta;
};

TEST_F(Documento, TagPartidaEmVariosRunsTomaOFormatoDoPrimeiroEOResto)
{
    // As Word splits a tag it has checked for spelling: "<Clie01." in bold, "Nome" plain, ">" in italic.
    GravarDocx(Caminho("modelo.docx"),
              "<w:p><w:r><w:t>Cliente: </w:t></w:r>"
              "<w:r><w:rPr><w:b/></w:rPr><w:t>&lt;Clie01.</w:t></w:r>"
              "<w:r><w:t>Nome</w:t></w:r>"
              "<w:r><w:rPr><w:i/></w:rPr><w:t>&gt; fim</w:t></w:r></w:p>");
    TDocumentoWord d;
    d.Open(Caminho("modelo.docx"));
    // The tag starts in the bold run and ends in the italic one, so it is found only in the joined
    // text of the runs. The value goes into the bold run, the plain run's piece vanishes and the
    // italic run keeps " fim".
    EXPECT_EQ(d.Substituir("<Clie01.Nome>", "Ana & Filhos <Ltda>", false), 1);
    EXPECT_EQ(d.Texto(), "Cliente: Ana & Filhos <Ltda> fim\n");
    d.SaveAs(Caminho("saida.docx"));

    const std::string xml = Entrada(Caminho("saida.docx"), "word/document.xml");
    EXPECT_NE(xml.find("<w:b/></w:rPr><w:t xml:space=\"preserve\">Ana &amp; Filhos &lt;Ltda&gt;</w:t>"),
              std::string::npos) << xml;
    // The kept text begins with a space, which Word drops unless the element carries
    // xml:space="preserve".
    EXPECT_NE(xml.find("<w:i/></w:rPr><w:t xml:space=\"preserve\"> fim</w:t>"), std::string::npos) << xml;

    TDocumentoWord relido;  // what the writer escaped reads back as it was
    relido.Open(Caminho("saida.docx"));
    EXPECT_EQ(relido.Texto(), "Cliente: Ana & Filhos <Ltda> fim\n");
}

TEST_F(Documento, TodasAsOcorrenciasEmQualquerCaixaNoCorpoENoCabecalho)
{
    GravarDocx(Caminho("m.docx"),
              Paragrafo({"<LOJA01.CNPJ> e <loja01.cnpj>"}) + Paragrafo({"<Loja01.Cnpj>", "!"}),
              Paragrafo({"Cabeçalho <LOJA01.CNPJ>"}));
    TDocumentoWord d;
    d.Open(Caminho("m.docx"));
    // Three matches in the body and one in the header make 4; Texto() shows the body alone.
    EXPECT_EQ(d.Substituir("<LOJA01.CNPJ>", "12", false), 4);
    EXPECT_EQ(d.Texto(), "12 e 12\n12!\n");
    EXPECT_EQ(d.Substituir("<LOJA01.CNPJ>", "x", false), 0);  // nothing left to find
    // The target is the file the document was opened from, so saving in place has to work.
    d.SaveAs(Caminho("m.docx"));
    EXPECT_NE(Entrada(Caminho("m.docx"), "word/header1.xml").find("Cabeçalho 12"), std::string::npos);

    GravarDocx(Caminho("c.docx"), Paragrafo({"<A> <a>"}));
    TDocumentoWord c;
    c.Open(Caminho("c.docx"));
    // With true as the last argument the case must match, so <A> stays.
    EXPECT_EQ(c.Substituir("<a>", "1", true), 1);
    EXPECT_EQ(c.Texto(), "<A> 1\n");
}

TEST_F(Documento, ValorQueContemATagNaoSeRepeteEQuebrasETabulacoesFicam)
{
    GravarDocx(Caminho("m.docx"), Paragrafo({"[<T>]"}));
    TDocumentoWord d;
    d.Open(Caminho("m.docx"));
    // The search goes on after the inserted value; looking inside it would find the tag again
    // without end.
    EXPECT_EQ(d.Substituir("<T>", "<T><T>", false), 1);
    EXPECT_EQ(d.Texto(), "[<T><T>]\n");
    // \r\n is one break, not two. The byte 0x01 and U+FFFF (EF BF BF) are dropped, as XML 1.0
    // allows neither.
    EXPECT_EQ(d.Substituir("<T><T>", "linha 1\r\nlinha 2\n\tfim\x01\xEF\xBF\xBF", false), 1);
    EXPECT_EQ(d.Texto(), "[linha 1\nlinha 2\n\tfim]\n");
    d.SaveAs(Caminho("s.docx"));
    const std::string xml = Entrada(Caminho("s.docx"), "word/document.xml");
    EXPECT_NE(xml.find("linha 1</w:t><w:br/><w:t xml:space=\"preserve\">linha 2</w:t><w:br/><w:tab/>"),
              std::string::npos) << xml;
    EXPECT_EQ(xml.find('\x01'), std::string::npos);  // XML cannot hold it: the file would not open

    // A value of UTF-8 text and code-page bytes (an empty column written as byte 0x81): each as it is meant.
    GravarDocx(Caminho("m.docx"), Paragrafo({"[<T>]"}));
    d.Open(Caminho("m.docx"));
    // A lone \r is a break too. 0x81 and 0xE7 are not valid UTF-8 here, so each becomes the
    // character of the same number, U+0081 and ç, while the é before them is read as UTF-8.
    EXPECT_EQ(d.Substituir("<T>", "Café\r\x81\xE7", false), 1);
    EXPECT_EQ(d.Texto(), "[Café\n\u0081ç]\n");
}

TEST_F(Documento, ModeloViraDocumentoSemNomeEOModeloFicaComoEra)
{
    const std::string tipos = std::string(kTiposDocumento);
    std::string tiposModelo = tipos;
    // 13 is the length of "document.main", so just the main part's type changes and the package
    // declares itself a template.
    tiposModelo.replace(tiposModelo.find("document.main"), 13, "template.main");
    GravarDocx(Caminho("contrato.dotx"), Paragrafo({"<X>"}), "", tiposModelo.c_str());
    TDocumentoWord d;
    // Add leaves the document without a name until SaveAs gives it one; the saved package must be
    // typed document.main again.
    d.Add(Caminho("contrato.dotx"));
    EXPECT_EQ(d.FullName(), "");
    d.Substituir("<X>", "y", false);
    d.SaveAs(Caminho("novo.docx"));
    EXPECT_EQ(d.FullName(), Caminho("novo.docx"));
    EXPECT_NE(Entrada(Caminho("novo.docx"), "[Content_Types].xml").find("document.main+xml"), std::string::npos);
    EXPECT_NE(Entrada(Caminho("novo.docx"), "_rels/.rels").find("officeDocument"), std::string::npos);
    EXPECT_NE(Entrada(Caminho("contrato.dotx"), "word/document.xml").find("&lt;X&gt;"), std::string::npos);
}

TEST_F(Documento, ArquivoQueNaoEDocxEGravacaoQueFalhaLevantamENaoEstragamNada)
{
    QFile f(QString::fromStdString(Caminho("velho.doc")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xD0\xCF\x11\xE0 documento binario antigo");
    f.close();
    TDocumentoWord d;
    // Three ways to fail: a file that is not a ZIP package, one that does not exist and a package
    // with no word/document.xml. The same object opens a good file afterwards, so a failed Open
    // must leave it usable.
    EXPECT_THROW(d.Open(Caminho("velho.doc")), EDocumento);
    EXPECT_THROW(d.Open(Caminho("nao-existe.docx")), EDocumento);
    Gravar(Caminho("sem-corpo.docx"), {{"[Content_Types].xml", kTiposDocumento}});
    EXPECT_THROW(d.Open(Caminho("sem-corpo.docx")), EDocumento);

    GravarDocx(Caminho("m.docx"), Paragrafo({"<A>"}));
    d.Open(Caminho("m.docx"));
    d.Substituir("<A>", "b", false);
    // A folder where the file should go: the rename fails and no temporary file stays behind.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Caminho("ocupado.docx"))));
    EXPECT_THROW(d.SaveAs(Caminho("ocupado.docx")), EDocumento);
    EXPECT_THROW(d.SaveAs(Caminho("falta/pasta.docx")), EDocumento);
    // The three are velho.doc, sem-corpo.docx and m.docx; ocupado.docx is a folder, which
    // QDir::Files leaves out. A fourth would be a leftover temporary file.
    EXPECT_EQ(QDir(m_pasta.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 3);
}

// A station with the office suite: soffice makes the PDF, lp gets it with the copies.
class Impressao : public Documento {
protected:
    // PATH is replaced, not extended, so an installed soffice or lp is not found and a test sees
    // just the scripts it wrote. The old value is kept because the variable belongs to the whole
    // process.
    void SetUp() override
    {
        m_path = std::getenv("PATH") ? std::getenv("PATH") : "";
        QDir().mkpath(QString::fromStdString(Caminho("bin")));
        setenv("PATH", Caminho("bin").c_str(), 1);
    }
    void TearDown() override { setenv("PATH", m_path.c_str(), 1); }

    // Returns void because ASSERT_TRUE needs that. A second call with the same name replaces the
    // script.
    void Programa(const std::string& nome, const std::string& corpo)
    {
        QFile f(QString::fromStdString(Caminho("bin/" + nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/sh\n" + corpo).c_str());
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    // A file that cannot be opened reads as "", so a script that did not run shows up as a failed
    // comparison.
    std::string Ler(const std::string& nome)
    {
        QFile f(QString::fromStdString(Caminho(nome)));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "";
    }
    std::string m_path;
};

// The loop in the soffice script leaves its last argument, the document's path, in $a; the PDF is
// then written beside it, x.docx giving x.pdf.
TEST_F(Impressao, ConverteParaPdfEMandaAsCopiasAoLp)
{
    // soffice writes the PDF where --outdir says, named after the document; lp keeps its arguments.
    // The path holds only these two: the scripts name every other program in full.
    Programa("soffice", "echo \"$@\" > \"" + Caminho("soffice.txt") + "\"\n"
             "for a; do :; done\n/bin/cp \"$a\" \"" + Caminho("impresso.docx") + "\"\n"
             "echo pdf > \"${a%.docx}.pdf\"\n");
    // The first two arguments are logged and the content of the third, the PDF, is appended, hence
    // "-n 2" and then "pdf" below.
    Programa("lp", "echo \"$1 $2\" > \"" + Caminho("lp.txt") + "\"\n/bin/cat \"$3\" >> \"" + Caminho("lp.txt") + "\"\n");
    GravarDocx(Caminho("m.docx"), Paragrafo({"<A>"}));
    TDocumentoWord d;
    d.Open(Caminho("m.docx"));
    d.Substituir("<A>", "impresso", false);
    EXPECT_TRUE(d.PrintOut(2, Caminho("temp")));
    EXPECT_EQ(Ler("lp.txt"), "-n 2\npdf\n");
    EXPECT_NE(Ler("soffice.txt").find("--headless --convert-to pdf --outdir"), std::string::npos);
    TDocumentoWord impresso;  // what was printed is the document as it is now
    impresso.Open(Caminho("impresso.docx"));
    EXPECT_EQ(impresso.Texto(), "impresso\n");
    // The print's own files are gone afterwards.
    EXPECT_TRUE(QDir(QString::fromStdString(Caminho("temp"))).entryList({"*.docx", "*.pdf"}, QDir::Files).isEmpty());
}

TEST_F(Impressao, SemASuiteNadaSeFazEUmaFalhaLevanta)
{
    GravarDocx(Caminho("m.docx"), Paragrafo({"<A>"}));
    TDocumentoWord d;
    d.Open(Caminho("m.docx"));
    // False means a program is missing; once both are there, a failure raises instead.
    EXPECT_FALSE(d.PrintOut(1, Caminho("temp")));  // no soffice, no lp on the path
    Programa("soffice", "echo 'sem impressora' >&2\nexit 1\n");
    EXPECT_FALSE(d.PrintOut(1, Caminho("temp")));  // still no lp
    Programa("lp", "exit 0\n");
    // A try block rather than EXPECT_THROW, because the message must carry what soffice wrote to
    // stderr.
    try {
        d.PrintOut(1, Caminho("temp"));
        ADD_FAILURE() << "a failed conversion must raise";
    } catch (const EDocumento& e) {
        EXPECT_NE(std::string(e.what()).find("sem impressora"), std::string::npos) << e.what();
    }
}

} // namespace
