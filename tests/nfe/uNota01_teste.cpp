/*
 * Checks how the XML of fiscal documents is stored in NOTA01, against a real database file. Saving
 * looks up the row by order and number, inserts it if absent and otherwise overwrites just the
 * parts that were passed with content. It works inside the caller's transaction, so the tests read
 * back through that same transaction and mostly end with a rollback. The tests of the fixture
 * share one database and keep apart by using their own order numbers. The last test builds an
 * older database of its own and upgrades it.
 */
#include "nfe/uNota01.h"
#include "apoio/BancoDeTeste.h"
#include "core/bibliotecaTexto.h"
#include "esquema/Esquema.h"
#include "esquema/Pastas.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "plataforma/dfe/Assinatura.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace nfe;

namespace {

// "existe" tells a missing row from a row whose columns are empty, which would otherwise look
// alike.
struct LinhaNota01 {
    bool existe = false;
    std::string modelo, data, hora, xml, xmlDest, status;
};

// The model is left out of the search, as in the save itself. Reading through the caller's
// transaction makes rows visible that are not committed yet.
LinhaNota01 Ler(TIBCTransaction& tr, const std::string& pedido, const std::string& numero)
{
    TIBCQuery q(tr);
    // Casting the date in SQL gives the text as year-month-day, independent of the date format of
    // the machine running the test.
    q.SQL("select MODELO, cast(DATA as varchar(10)) as D, HORA, XML, XMLDEST, XMLSTATUS from NOTA01 "
          "where PEDIDO = :P and NUMERO = :N");
    q.ParamByName("P").AsString(pedido);
    q.ParamByName("N").AsString(numero);
    q.Open();
    LinhaNota01 l;
    if (q.Eof())
        return l;
    l.existe = true;
    l.modelo = q.FieldByName("MODELO").AsString();
    l.data = q.FieldByName("D").AsString();
    l.hora = q.FieldByName("HORA").AsString();
    l.xml = q.FieldByName("XML").AsString();
    l.xmlDest = q.FieldByName("XMLDEST").AsString();
    l.status = q.FieldByName("XMLSTATUS").AsString();
    return l;
}

// Counts across numbers, so a second row inserted by mistake shows up even if the first one looks
// right.
int Linhas(TIBCTransaction& tr, const std::string& pedido)
{
    TIBCQuery q(tr);
    q.SQL("select count(*) from NOTA01 where PEDIDO = :P");
    q.ParamByName("P").AsString(pedido);
    q.Open();
    return q.Fields(0).AsInteger();
}

// The table's columns in their order.
std::string Colunas(TIBCConnection& c, const std::string& tabela)
{
    TIBCQuery q(c);
    // System names are stored padded with blanks, hence the trim.
    q.SQL("select trim(RDB$FIELD_NAME) as N from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :T "
          "order by RDB$FIELD_POSITION");
    q.ParamByName("T").AsString(tabela);
    q.Open();
    // Table name, colon, then each column followed by a comma. The closing blank lets the texts of
    // two tables be joined and compared as one.
    std::string s = tabela + ":";
    for (; !q.Eof(); q.Next())
        s += q.FieldByName("N").AsString() + ",";
    return s + " ";
}

// One-digit month, day, hour, minute and second make missing zero padding visible: the stored
// texts must read "2026-03-07" and "09:05:03".
const TDateTime kDia = EncodeDate(2026, 3, 7);
const TDateTime kHora = EncodeTime(9, 5, 3);

// A signed XML may carry any character: "€" (in WIN1252), "ő" and an emoji (outside it).
const std::string kXmlForaDoWin1252 =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe><infAdic><obsCont xCampo=\"Loja \xE2\x82\xAC "
    "Kov\xC3\xA1\x63s \xC5\x91 \xF0\x9F\x98\x80\"><xTexto>A\xC3\xA7\xC3\xA3o</xTexto></obsCont></infAdic></NFe>";

} // namespace

// Creating a database is slow compared with a test, so one instance serves the suite. What a test
// commits is seen by the tests after it.
class Nota01Banco : public testing::Test {
protected:
    static void SetUpTestSuite() { banco = BancoDeTeste::Novo(); }
    // Released when the suite ends rather than during static destruction at program exit.
    static void TearDownTestSuite() { banco.reset(); }
    static inline std::unique_ptr<BancoDeTeste> banco;
};

// A chain of saves on one row. Each step starts from what the previous one left, so the steps
// cannot be reordered without changing the expected values.
TEST_F(Nota01Banco, InsereEAtualizaPeloPedidoENumero)
{
    auto tr = banco->Transacao();
    TIBCQuery q(tr);
    // Mind the argument order: status, then recipient XML, then signed XML, and the time before
    // the date. The XML arguments are plain strings, so swapping them would still compile.
    ASSERT_TRUE(Nota01_SalvarXml(q, "0000000001", "000123", "", "", "<NFe>1</NFe>", kHora, kDia, "55"));
    LinhaNota01 l = Ler(tr, "0000000001", "000123");
    ASSERT_TRUE(l.existe);
    EXPECT_EQ(l.modelo, "55");
    EXPECT_EQ(l.data, "2026-03-07");
    EXPECT_EQ(l.hora, "09:05:03");
    EXPECT_EQ(l.xml, "<NFe>1</NFe>");
    EXPECT_TRUE(l.xmlDest.empty());

    // Status and recipient XML later: the signed XML stays, nothing is added as a second row.
    ASSERT_TRUE(Nota01_SalvarXml(q, "0000000001", "000123", "100 - Autorizado o uso da NF-e", "<nfeProc/>", "",
                                 kHora + EncodeTime(0, 1, 0), kDia, "55"));
    // The time was passed as 09:05:03 plus one minute, so the stored hour moves to 09:06:03 along
    // with the status.
    l = Ler(tr, "0000000001", "000123");
    EXPECT_EQ(l.xml, "<NFe>1</NFe>");
    EXPECT_EQ(l.xmlDest, "<nfeProc/>");
    EXPECT_EQ(l.status, "100 - Autorizado o uso da NF-e");
    EXPECT_EQ(l.hora, "09:06:03");

    // A status without recipient XML updates Xml and XmlStatus, XmlDest stays.
    ASSERT_TRUE(Nota01_SalvarXml(q, "0000000001", "000123", "204 - Duplicidade", "  ", "<NFe>2</NFe>", kHora, kDia,
                                 "55"));
    // The recipient XML was passed as two blanks. That counts as nothing to store, so the one from
    // the step before remains.
    l = Ler(tr, "0000000001", "000123");
    EXPECT_EQ(l.xml, "<NFe>2</NFe>");
    EXPECT_EQ(l.xmlDest, "<nfeProc/>");
    EXPECT_EQ(l.status, "204 - Duplicidade");

    // An answer longer than the column is cut, not a failed save that loses the XML.
    const std::string longo = "539 - Rejei\xC3\xA7\xC3\xA3o: Duplicidade de NF-e, com diferen\xC3\xA7\x61 na Chave de Acesso " +
                              std::string(100, 'x');
    // The message has 70 characters before the 100 "x", well over the 120 that are kept. Its
    // letter "a" after the cedilla is written as \x61 because a plain "a" is a hex digit and would
    // be read as part of the escape before it.
    ASSERT_TRUE(Nota01_SalvarXml(q, "0000000001", "000123", longo, "", "", kHora, kDia, "55"));
    l = Ler(tr, "0000000001", "000123");
    EXPECT_EQ(l.status, core::TextoCopia(longo, 1, 120));
    // Puts a short status back, so the next step can show that a blank status leaves it alone.
    ASSERT_TRUE(Nota01_SalvarXml(q, "0000000001", "000123", "204 - Duplicidade", "", "", kHora, kDia, "55"));

    // Nothing but the moment: only Data and Hora change.
    ASSERT_TRUE(Nota01_SalvarXml(q, "0000000001", "000123", " ", "", "", EncodeTime(23, 59, 59),
                                 EncodeDate(2026, 3, 8), "55"));
    l = Ler(tr, "0000000001", "000123");
    EXPECT_EQ(l.data, "2026-03-08");
    EXPECT_EQ(l.hora, "23:59:59");
    EXPECT_EQ(l.xml, "<NFe>2</NFe>");
    EXPECT_EQ(l.xmlDest, "<nfeProc/>");
    EXPECT_EQ(l.status, "204 - Duplicidade");

    // Another number of the same order is another row.
    ASSERT_TRUE(Nota01_SalvarXml(q, "0000000001", "000124", "", "", "<NFe>3</NFe>", kHora, kDia, "65"));
    // Two rows in total also proves that the earlier saves of 000123 updated one row instead of
    // adding more.
    EXPECT_EQ(Linhas(tr, "0000000001"), 2);
    tr.Rollback();
}

// A search that also compared MODELO would miss both rows, since null equals nothing in SQL and
// '01' is not '55'. The save must find them by order and number and then write the new model over
// the old one.
TEST_F(Nota01Banco, LinhaDeOutroOuNenhumModeloEAtualizadaNaoRecusadaPelaChave)
{
    auto tr = banco->Transacao();
    {
        TIBCQuery q(tr);
        // As the issue dialog and the printer coupon write them: no model, or another one.
        q.SQL("insert into NOTA01 (PEDIDO, NUMERO, MODELO, CFOP, XMLDEST) values ('0000000002', '000010', null, "
              "'5102', '<antigo/>')");
        q.ExecSQL();
        q.SQL("insert into NOTA01 (PEDIDO, NUMERO, MODELO) values ('0000000002', '000011', '01')");
        q.ExecSQL();
    }
    TIBCQuery q(tr);
    ASSERT_TRUE(Nota01_SalvarXml(q, "0000000002", "000010", "", "", "<NFe>a</NFe>", kHora, kDia, "65"));
    ASSERT_TRUE(Nota01_SalvarXml(q, "0000000002", "000011", "", "", "<NFe>b</NFe>", kHora, kDia, "55"));
    // Still the two rows inserted by hand, now updated.
    EXPECT_EQ(Linhas(tr, "0000000002"), 2);
    const LinhaNota01 a = Ler(tr, "0000000002", "000010");
    EXPECT_EQ(a.modelo, "65");
    EXPECT_EQ(a.xml, "<NFe>a</NFe>");
    // No recipient XML was passed, so the text the row already had is kept.
    EXPECT_EQ(a.xmlDest, "<antigo/>");
    EXPECT_EQ(Ler(tr, "0000000002", "000011").modelo, "55");
    tr.Rollback();
}

TEST_F(Nota01Banco, NadaConfirmadoPorElaEErroDoBancoChegaAoChamador)
{
    {
        auto tr = banco->Transacao();
        TIBCQuery q(tr);
        ASSERT_TRUE(Nota01_SalvarXml(q, "0000000003", "000001", "", "", "<NFe/>", kHora, kDia, "65"));
        tr.Rollback();  // the caller's transaction decides
    }
    auto tr = banco->Transacao();
    // Counted in a new transaction after the rollback. A commit inside the save would have left a
    // row here.
    EXPECT_EQ(Linhas(tr, "0000000003"), 0);

    // An order longer than its column: the engine's error, and no row.
    TIBCQuery q(tr);
    // Eleven characters for a column of ten. Cut to fit, "00000000031" would become "0000000003",
    // which is why the count that follows looks for that order.
    EXPECT_THROW(Nota01_SalvarXml(q, "00000000031", "000001", "", "", "<NFe/>", kHora, kDia, "65"), EDatabaseError);
    EXPECT_EQ(Linhas(tr, "0000000003"), 0);
    // The query is reusable for the next document.
    EXPECT_TRUE(Nota01_SalvarXml(q, "0000000003", "000002", "", "", "<NFe/>", kHora, kDia, "65"));
    tr.Rollback();
}

TEST_F(Nota01Banco, XmlVoltaByteAByteNasDuasPilhas)
{
    // Several hundred kilobytes, characters outside WIN1252, a quote and line breaks: as they were signed.
    std::string grande = "<NFe>";
    // Grows in whole items until it reaches at least 614,400 bytes, then the closing tag is added.
    while (grande.size() < 600 * 1024)
        grande += "<det nItem=\"1\"><xProd>P\xC3\x83O 'DOCE' \xE2\x82\xAC \xC5\x91</xProd></det>\r\n";
    grande += "</NFe>";
    {
        auto tr = banco->Transacao();
        TIBCQuery q(tr);
        // The large text goes in as signed XML and the one with foreign characters as recipient
        // XML, so both columns are tested in one save.
        ASSERT_TRUE(
            Nota01_SalvarXml(q, "0000000004", "000001", "", kXmlForaDoWin1252, grande, kHora, kDia, "65"));
        // The commit is required: the second connection opened below has its own transaction and
        // can see committed rows only. The row stays in the shared database, under an order number
        // the other tests do not use.
        tr.Commit();
    }
    {
        auto tr = banco->Transacao();
        const LinhaNota01 l = Ler(tr, "0000000004", "000001");
        // Compared as a boolean, so a mismatch prints two sizes instead of two texts of 600 KB
        // each.
        EXPECT_TRUE(l.xml == grande) << l.xml.size() << " bytes back of " << grande.size();
        EXPECT_EQ(l.xmlDest, kXmlForaDoWin1252);
        tr.Rollback();
    }

    // The second stack writes and reads the same bytes.
    TFDConnection fd;
    // A separate connection to the same file, with the same credentials as the first one.
    fd.Params().Database(banco->Caminho());
    fd.Params().UserName(banco->Usuario());
    fd.Params().Password(banco->Senha());
    fd.Connected(true);
    TFDTransaction ftr(fd);
    ftr.StartTransaction();
    TFDQuery fq(fd, ftr);
    // The same save called with the other library's query type.
    ASSERT_TRUE(Nota01_SalvarXml(fq, "0000000004", "000002", "", "", kXmlForaDoWin1252, kHora, kDia, "65"));
    // Sorted by number, the first row is the one written by the first stack and the second the one
    // just written here. Reading both covers crossing from one stack to the other as well as a
    // round trip within the second.
    fq.SQL("select XML from NOTA01 where PEDIDO = '0000000004' order by NUMERO");
    fq.Open();
    EXPECT_TRUE(fq.FieldByName("XML").AsString() == grande);
    fq.Next();
    EXPECT_EQ(fq.FieldByName("XML").AsString(), kXmlForaDoWin1252);
    fq.Close();
    // Removes 000002 only; 000001 was committed before.
    ftr.Rollback();
}

// An XML signature holds digests of the signed content, so a single character altered on the way
// through the column would make it invalid. The text includes "€", "ő" and an emoji for that
// reason.
TEST_F(Nota01Banco, AssinaturaConfereDepoisDaIdaEVolta)
{
    QTemporaryDir pasta;
    CertificadoA1Falso cert(pasta.path().toStdString(), "senha", "12345678000195", 86400, true);
    // The signer opens the certificate with the password it was created with.
    const dfe::TAssinador assinador(cert.Bytes(), "senha");
    const std::string assinado = assinador.Assinar(
        "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" "
        "Id=\"NFe35260312345678000195650010000001231000001234\"><infAdic><obsCont xCampo=\"Loja \xE2\x82\xAC "
        "\xC5\x91 \xF0\x9F\x98\x80\"><xTexto>A\xC3\xA7\xC3\xA3o</xTexto></obsCont></infAdic></infNFe></NFe>");
    auto tr = banco->Transacao();
    TIBCQuery q(tr);
    ASSERT_TRUE(Nota01_SalvarXml(q, "0000000005", "000001", "", "", assinado, kHora, kDia, "65"));
    const std::string lido = Ler(tr, "0000000005", "000001").xml;
    EXPECT_EQ(lido, assinado);
    std::string motivo;
    // Verifies the text read from the table, not the one in memory. On failure the reason is
    // printed.
    EXPECT_TRUE(dfe::Assinatura_Verificar(lido, motivo)) << motivo;
    tr.Rollback();
}

// A database made before the XML columns held UTF8, with the fiscal documents' tables as version 1 made them: the
// upgrade keeps its rows and their texts.
TEST(Nota01_Atualizacao, ColunasXmlPassamAUtf8ComAsLinhasGuardadas)
{
    QTemporaryDir tmp;
    const fs::path raiz = tmp.path().toStdString();
    // The real folders serve only as a source to copy from. The old database is built from
    // temporary ones holding a single schema file and an empty updates folder, which is why
    // applying them must end at version 1.
    const esquema::Pastas reais = esquema::Pastas_De(esquema::Pastas_RaizDoFonte());
    esquema::Pastas antigas{raiz / "esquema", raiz / "atualizacoes", raiz / "demo"};
    fs::create_directories(antigas.esquema);
    fs::create_directories(antigas.atualizacoes);
    fs::copy_file(reais.esquema / "05_nfe.sql", antigas.esquema / "05_nfe.sql");
    const fs::path novas = raiz / "novas";
    fs::create_directories(novas);
    // Copies update 5 alone, so the upgrade goes straight from 1 to 5. If no such file were found,
    // the list of applied versions would come back empty and the test would fail.
    for (const auto& a : esquema::Pastas_Atualizacoes(reais.atualizacoes))
        if (a.versao == 5)
            fs::copy_file(a.arquivo, novas / a.arquivo.filename());

    const std::string arq = (raiz / "antigo.fdb").string();
    CreateDatabase(arq, "SYSDBA", "");
    TIBCConnection c;
    esquema::Banco_Conectar(c, arq, {});
    ASSERT_EQ(esquema::Esquema_Aplicar(c, antigas), 1);
    // These accents and "€" exist in WIN1252, so the old columns can hold them. It contains no
    // single quote either, as it is pasted into the SQL literals below.
    const std::string latino = "<NFe><xNome>JO\xC3\x83O \xE2\x82\xAC A\xC3\xA7\xC3\xA3o</xNome></NFe>";
    c.ExecSQL("insert into NOTA01 (PEDIDO, NUMERO, MODELO, CHAVE, VR_VENDA, XML, XMLDEST, XMLSTATUS) values "
              "('0000000009', '000001', '65', '35260312345678000190650010000000011000000019', 12.5, '" + latino +
              "', '<nfeProc>" + latino + "</nfeProc>', '100 - Autorizado')");
    // A row whose XML columns are null must survive the conversion too.
    c.ExecSQL("insert into NOTA01 (PEDIDO, NUMERO, MODELO) values ('0000000009', '000002', '55')");
    // The history table has XML columns of its own and goes through the same upgrade.
    c.ExecSQL("insert into NOTA01_HIST (ID, TIPO, PEDIDO, NUMERO, NSEQ, XML) values (1, 'CC', '0000000009', "
              "'000001', 1, '<evento>" + latino + "</evento>')");

    // Taken before the upgrade, as a column that is dropped and added again would land at the end
    // of its table.
    const std::string antes = Colunas(c, "NOTA01") + Colunas(c, "NOTA01_HIST");
    EXPECT_EQ(esquema::Esquema_Atualizar(c, novas), std::vector<int>{5});
    EXPECT_EQ(Colunas(c, "NOTA01") + Colunas(c, "NOTA01_HIST"), antes);

    {
        TIBCQuery q(c);
        // Field type 261 is Firebird's code for a BLOB. The inner join on the character set leaves
        // out binary BLOBs, which have none. Each result reads table, column, position and set:
        // "NOTA01.XML@15:UTF8" is the column at position 15, counted from zero.
        q.SQL("select trim(r.RDB$RELATION_NAME) || '.' || trim(r.RDB$FIELD_NAME) || '@' || r.RDB$FIELD_POSITION || "
              "':' || trim(cs.RDB$CHARACTER_SET_NAME) as C from RDB$RELATION_FIELDS r "
              "join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
              "join RDB$CHARACTER_SETS cs on cs.RDB$CHARACTER_SET_ID = f.RDB$CHARACTER_SET_ID "
              "where r.RDB$RELATION_NAME in ('NOTA01', 'NOTA01_HIST') and f.RDB$FIELD_TYPE = 261 "
              "order by 1");
        q.Open();
        std::string colunas;
        for (; !q.Eof(); q.Next())
            colunas += q.FieldByName("C").AsString() + " ";
        // The same places as before: readers that go by position find them there.
        EXPECT_EQ(colunas, "NOTA01.XML@15:UTF8 NOTA01.XMLDEST@16:UTF8 NOTA01_HIST.XML@12:UTF8 "
                           "NOTA01_HIST.XMLDEST@13:UTF8 ");
    }
    TIBCTransaction tr(c);
    tr.StartTransaction();
    LinhaNota01 l = Ler(tr, "0000000009", "000001");
    EXPECT_EQ(l.xml, latino);
    EXPECT_EQ(l.xmlDest, "<nfeProc>" + latino + "</nfeProc>");
    EXPECT_EQ(l.status, "100 - Autorizado");
    EXPECT_TRUE(Ler(tr, "0000000009", "000002").existe);
    {
        // Columns the upgrade has no reason to touch are checked as well. 12.5 has an exact binary
        // form, so comparing for equality works.
        TIBCQuery q(tr);
        q.SQL("select CHAVE, VR_VENDA from NOTA01 where NUMERO = '000001'");
        q.Open();
        EXPECT_EQ(q.FieldByName("CHAVE").AsString(), "35260312345678000190650010000000011000000019");
        EXPECT_EQ(q.FieldByName("VR_VENDA").AsFloat(), 12.5);
    }
    {
        TIBCQuery q(tr);
        q.SQL("select XML from NOTA01_HIST where ID = 1");
        q.Open();
        EXPECT_EQ(q.FieldByName("XML").AsString(), "<evento>" + latino + "</evento>");
    }
    // Written afterwards, a character outside WIN1252 comes back as it went.
    TIBCQuery q(tr);
    // This row had no XML until now, so a formerly empty column is shown to accept the new
    // characters.
    ASSERT_TRUE(Nota01_SalvarXml(q, "0000000009", "000002", "", "", kXmlForaDoWin1252, kHora, kDia, "55"));
    EXPECT_EQ(Ler(tr, "0000000009", "000002").xml, kXmlForaDoWin1252);
    tr.Rollback();
}
