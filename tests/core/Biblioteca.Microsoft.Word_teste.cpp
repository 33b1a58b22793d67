#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <string>
#include <vector>
#ifndef Q_MOC_RUN  // moc cannot read the dataset headers; the class it needs is below
#include "apoio/GravadorMensagens.h"
#include "core/Biblioteca.Microsoft.Word.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaWindows.h"
#include "estado/LojaParametros.h"
#include "plataforma/escritorio/DocxDeTeste.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <gtest/gtest.h>
#endif

using namespace core;
using namespace docx_teste;

// Keeps the files the program asks the desktop to open.
class CapturaUrlWord : public QObject {
    Q_OBJECT
public:
    // Qt finds the slot by this text at run time, so renaming Abrir without changing the string
    // still compiles but catches nothing.
    CapturaUrlWord() { QDesktopServices::setUrlHandler("file", this, "Abrir"); }
    ~CapturaUrlWord() override { QDesktopServices::unsetUrlHandler("file"); }
    std::vector<std::string> arquivos;
public slots:
    void Abrir(const QUrl& url) { arquivos.push_back(url.toLocalFile().toStdString()); }
};

namespace {

TEST(Word_AdicionaTag, ParesNaOrdemELojaComEnderecoMontado)
{
    // The store arrays are global. Slot 7 is the one that the code "7" selects below, and it is
    // cleared again at the end.
    estado::TLojaParametros& l = estado::loja;
    const int k = 7;
    l.vLoja01_DESCLOJA[k] = "Centro";
    l.vLoja01_RAZAO_SOCIAL[k] = "Farmácia Modelo Ltda";
    l.vLoja01_CNPJ[k] = "11222333000181";
    l.vLoja01_TELEFONE[k] = "1155550100";
    l.vLoja01_ENDERECO[k] = "Rua das Flores";
    // With no district and no number the address must close up, leaving single spaces between
    // street and city.
    l.vLoja01_BAIRRO[k] = "";
    l.vLoja01_NUMERO[k] = "";
    l.vLoja01_CIDADE[k] = "Campinas";
    l.vLoja01_UF[k] = "SP";
    l.vLoja01_CEP[k] = "13010000";
    l.vLoja01_EMAIL[k] = "loja@exemplo.com.br";

    TDynamicStringArray lista;
    Word_AdicionaTag(lista, "<Clie01.Nome>", "Ana=Maria");
    Word_AdicionaTagsLoja(lista, "7");
    // The value's own "=" stays in the pair, so a reader has to split at the first one:
    // "<Clie01.Nome>=Ana=Maria" gives the value "Ana=Maria".
    EXPECT_EQ(lista, (TDynamicStringArray{
                         "<Clie01.Nome>=Ana=Maria",
                         "<LOJA01.CODLOJA>=7",
                         "<LOJA01.DESCLOJA>=Centro",
                         "<LOJA01.RAZAO_SOCIAL>=Farmácia Modelo Ltda",
                         "<LOJA01.CNPJ>=11.222.333/0001-81",
                         "<LOJA01.FONE>=" + FormataTelefone("1155550100", false),
                         "<LOJA01.ENDERECO>=Rua das Flores Campinas-SP CEP 13.010-000",
                         "<LOJA01.EMAIL>=loja@exemplo.com.br",
                     }));

    // The opposite case: district and number appear in their places, and the word CEP goes away
    // together with its empty value.
    l.vLoja01_BAIRRO[k] = "Cambuí";
    l.vLoja01_NUMERO[k] = "120";
    l.vLoja01_CEP[k] = "";
    lista.clear();
    Word_AdicionaTagsLoja(lista, "7");
    // The address is at index 5 here because this list holds store tags only; in the first list
    // the client pair pushed it to 6.
    EXPECT_EQ(lista[5], "<LOJA01.ENDERECO>=Rua das Flores Cambuí 120 Campinas-SP");
    // The checks above are EXPECTs, which do not return, so this clearing is reached even when one
    // of them fails.
    for (auto* a : {&l.vLoja01_DESCLOJA, &l.vLoja01_RAZAO_SOCIAL, &l.vLoja01_CNPJ, &l.vLoja01_TELEFONE, &l.vLoja01_ENDERECO,
                    &l.vLoja01_BAIRRO, &l.vLoja01_NUMERO, &l.vLoja01_CIDADE, &l.vLoja01_UF, &l.vLoja01_CEP, &l.vLoja01_EMAIL})
        (*a)[k].clear();
}

class DovrWord : public AmbienteWindows {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan"))));
        // Kept before PATH is replaced, for TearDown to restore; getenv may return null, which a
        // std::string cannot be built from.
        m_path = std::getenv("PATH") ? std::getenv("PATH") : "";
        QDir().mkpath(QString::fromStdString(Temporaria() + "/bin"));
        setenv("PATH", (Temporaria() + "/bin").c_str(), 1);  // no office suite unless a test puts one
        // A contract as Word leaves it: the name split over runs, a tag three times in lower case.
        GravarDocx(CaminhoReal("C:\\Mervan\\ContratoCrediario.docx"),
                  "<w:p><w:r><w:t xml:space=\"preserve\">Cliente: </w:t></w:r>"
                  "<w:r><w:rPr><w:b/></w:rPr><w:t>&lt;Clie01</w:t></w:r><w:r><w:t>.Nome&gt;</w:t></w:r></w:p>"
                  + Paragrafo({"<loja01.razao_social>, <loja01.razao_social> e <loja01.razao_social>"})
                  + Paragrafo({"[<Movi01List.Qtdade>][<Clie01.Obs>][<Falta.Tag>]"}),
                  Paragrafo({"<LOJA01.RAZAO_SOCIAL>"}));
    }
    void TearDown() override { setenv("PATH", m_path.c_str(), 1); }

    // The padded values show which spaces survive: name and note come out trimmed in the document,
    // while the quantity keeps its padding, "   2 ". The store tag is in upper case here and in
    // lower case in the contract's body.
    TDynamicStringArray Pares() const
    {
        TDynamicStringArray lista;
        Word_AdicionaTag(lista, "<Clie01.Nome>", "  Ana Souza  ");
        Word_AdicionaTag(lista, "<LOJA01.RAZAO_SOCIAL>", "Farmácia & Cia");
        Word_AdicionaTag(lista, "<Movi01List.Qtdade>", "   2 ");
        Word_AdicionaTag(lista, "<Clie01.Obs>", " a=b ");
        return lista;
    }
    std::string m_path;
    CapturaUrlWord m_captura;
};

TEST_F(DovrWord, ModeloPreenchidoComCadaTagEmQualquerCaixaEOModeloIntacto)
{
    TDovrWord w;
    w.Open(tAdd, "C:\\Mervan\\ContratoCrediario.docx");
    EXPECT_EQ(w.vArquivoNome, "C:\\Mervan\\ContratoCrediario.docx");
    w.ReplaceTagToValue(Pares());
    w.SaveAs("C:\\Mervan\\Contrato-1.docx");
    escritorio::TDocumentoWord lido;
    lido.Open(CaminhoReal("C:\\Mervan\\Contrato-1.docx"));
    // The split name tag is found across its runs, all three lower-case store tags are replaced,
    // and <Falta.Tag>, which has no pair, stays as written.
    EXPECT_EQ(lido.Texto(), "Cliente: Ana Souza\n"
                            "Farmácia & Cia, Farmácia & Cia e Farmácia & Cia\n"
                            "[   2 ][a=b][<Falta.Tag>]\n");
    // The header is a separate part of the package and must be filled too; in its raw XML the
    // ampersand is escaped.
    EXPECT_NE(Entrada(CaminhoReal("C:\\Mervan\\Contrato-1.docx"), "word/header1.xml").find("Farmácia &amp; Cia"),
              std::string::npos);
    EXPECT_NE(Entrada(CaminhoReal("C:\\Mervan\\ContratoCrediario.docx"), "word/document.xml").find("&lt;Clie01"),
              std::string::npos);
}

TEST_F(DovrWord, QuantidadeNegativaAvisaEODocumentoFicaAberto)
{
    TDovrWord w;
    w.Open(tAdd, "C:\\Mervan\\ContratoCrediario.docx");
    GravadorMensagens g;
    TForm form(nullptr);
    // A negative quantity brings a message and keeps the document open, unlike zero, which
    // releases it without printing.
    w.DocPrint(&form, -1);
    // An ASSERT, since Ultima has nothing to return if no message was recorded.
    ASSERT_EQ(g.Caixas().size(), 1u);
    EXPECT_EQ(g.Ultima().tipo, cmtInformation);
    EXPECT_EQ(g.Ultima().texto, "Não foi selecionada a quantidade a ser impresso!");
    EXPECT_EQ(g.Ultima().largura, 500);
    EXPECT_EQ(g.Ultima().altura, 220);
    ASSERT_NE(w.vDoc, nullptr);
    EXPECT_FALSE(w.vWordApp->Visible);
    EXPECT_TRUE(m_captura.arquivos.empty());
}

TEST_F(DovrWord, SemSuiteDeEscritorioImprimirEVisualizarAbremUmaCopiaNaPastaTemporaria)
{
    for (const bool imprimir : {true, false}) {
        SCOPED_TRACE(imprimir);
        // The capture belongs to the fixture and lasts through both passes, so the first pass's
        // file is dropped before the second counts its own.
        m_captura.arquivos.clear();
        TDovrWord w;
        w.Open(tAdd, "C:\\Mervan\\ContratoCrediario.docx");
        w.ReplaceTagToValue(Pares());
        if (imprimir)
            w.DocPrint(nullptr, 1);
        else
            w.DocPreview();
        EXPECT_EQ(w.vDoc, nullptr);
        EXPECT_EQ(w.vWordApp, nullptr);
        ASSERT_EQ(m_captura.arquivos.size(), 1u);
        const std::string aberto = m_captura.arquivos[0];
        // absolutePath gives no trailing slash, while the temporary folder's name ends in one.
        EXPECT_EQ(QFileInfo(QString::fromStdString(aberto)).absolutePath().toStdString() + "/",
                  CaminhoReal(Pasta_LogTemp()));
        // rfind from position 0 can match only at the start, so this checks the prefix of the
        // name.
        EXPECT_EQ(aberto.rfind(CaminhoReal(Pasta_LogTemp()) + "ContratoCrediario_", 0), 0u) << aberto;
        escritorio::TDocumentoWord lido;
        lido.Open(aberto);
        // The first 19 bytes are the whole first line, newline included: enough to tell that the
        // copy is the filled document and not the bare template.
        EXPECT_EQ(lido.Texto().substr(0, 19), "Cliente: Ana Souza\n");
    }

    m_captura.arquivos.clear();
    TDovrWord zero;  // no copies: nothing printed, nothing shown
    zero.Open(tAdd, "C:\\Mervan\\ContratoCrediario.docx");
    zero.DocPrint(nullptr, 0);
    EXPECT_EQ(zero.vDoc, nullptr);
    EXPECT_TRUE(m_captura.arquivos.empty());
}

TEST_F(DovrWord, CopiasMostradasHaMaisDeUmDiaSaemDaPastaTemporaria)
{
    // The clock stands at noon on 2 March, so the one-day limit falls at noon on 1 March. The copy
    // from 28 February 09:00 is 51 hours old and goes; the one from 1 March 20:00 is 16 hours old
    // and stays, though dated the day before.
    RelogioDeTeste relogio(EncodeDate(2026, 3, 2) + EncodeTime(12, 0, 0));
    Relogio::Definir(&relogio);
    const QString pasta = QString::fromStdString(CaminhoReal(Pasta_LogTemp()));
    auto copia = [&](const QString& nome, const QDateTime& quando) {
        QFile f(pasta + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        // Written out before the time is set; a buffered write reaching the disk later would renew
        // the modification time.
        f.flush();
        ASSERT_TRUE(f.setFileTime(quando, QFileDevice::FileModificationTime));
    };
    copia("ContratoCrediario_a1B2c3.docx", QDateTime(QDate(2026, 2, 28), QTime(9, 0)));
    copia("ContratoCrediario_d4E5f6.docx", QDateTime(QDate(2026, 3, 1), QTime(20, 0)));
    copia("Contrato.docx", QDateTime(QDate(2026, 1, 5), QTime(9, 0)));  // not one of the shown copies
    TDovrWord w;
    w.Open(tAdd, "C:\\Mervan\\ContratoCrediario.docx");
    w.DocPreview();
    // Removed before the checks, because a failing ASSERT returns early and the clock object is
    // local to this test.
    Relogio::Definir(nullptr);
    EXPECT_FALSE(QFile::exists(pasta + "ContratoCrediario_a1B2c3.docx"));
    EXPECT_TRUE(QFile::exists(pasta + "ContratoCrediario_d4E5f6.docx"));
    EXPECT_TRUE(QFile::exists(pasta + "Contrato.docx"));
    ASSERT_EQ(m_captura.arquivos.size(), 1u);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(m_captura.arquivos[0])));
}

TEST_F(DovrWord, ComSuiteImprimeAsCopiasELibera)
{
    // Puts an executable shell script in the only folder on PATH. The scripts therefore keep to
    // shell built-ins.
    auto programa = [&](const std::string& nome, const std::string& corpo) {
        QFile f(QString::fromStdString(Temporaria() + "/bin/" + nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/sh\n" + corpo).c_str());
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    };
    const std::string registro = Temporaria() + "/lp.txt";
    // The empty loop leaves the last argument in a, and the script writes a .pdf beside it: c.docx
    // gives c.pdf.
    programa("soffice", "for a; do :; done\necho pdf > \"${a%.docx}.pdf\"\n");
    programa("lp", "printf '%s\\n' \"$*\" > \"" + registro + "\"\n");
    TDovrWord w;
    w.Open(tAdd, "C:\\Mervan\\ContratoCrediario.docx");
    w.DocPrint(nullptr, 3);
    EXPECT_EQ(w.vDoc, nullptr);
    EXPECT_TRUE(m_captura.arquivos.empty());
    QFile f(QString::fromStdString(registro));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The space after the 3 matters: without it "-n 30" would pass as well.
    EXPECT_EQ(f.readAll().left(5).toStdString(), "-n 3 ");

    TDovrWord zero;  // no copies: nothing printed, the document is released
    zero.Open(tOpen, "C:\\Mervan\\ContratoCrediario.docx");
    // The log of the first print is deleted, so a file found afterwards could only come from a new
    // call to lp.
    QFile::remove(QString::fromStdString(registro));
    zero.DocPrint(nullptr, 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(registro)));
    EXPECT_EQ(zero.vDoc, nullptr);
}

TEST_F(DovrWord, ModeloQueNaoAbreLevantaAoChamador)
{
    TDovrWord w;
    EXPECT_THROW(w.Open(tAdd, "C:\\Mervan\\NaoExiste.docx"), escritorio::EDocumento);
    // After the failed Open the object holds no document, and later calls must raise the same
    // exception type instead of passing silently.
    EXPECT_THROW(w.ReplaceTagToValue(Pares()), escritorio::EDocumento);
    EXPECT_THROW(w.DocPrint(nullptr, 1), escritorio::EDocumento);
}

} // namespace

#include "Biblioteca.Microsoft.Word_teste.moc"
