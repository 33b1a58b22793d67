// The mervan-db tool as a user runs it, and databases made from the project's db/.
#include "apoio/BancoDeTeste.h"
#include "apoio/PaginasDeBanco.h"
#include "esquema/Esquema.h"
#include "core/bibliotecaSenha.h"
#include "esquema/SenhaDemo.h"
#include "esquema/Verificacao.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/Certificado.h"
#include <ctime>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <gtest/gtest.h>
#include <regex>
#include <csignal>

namespace fs = std::filesystem;
using namespace esquema;

namespace {

// codigo is -1 when the tool did not end by itself, for example when it was killed, so a test can
// tell that from any exit code it returns.
struct SaidaDaFerramenta {
    int codigo = -1;
    std::string out, err;
};

// entrada: what the tool reads from its standard input (closed after it).
SaidaDaFerramenta RodarMervanDb(const QStringList& args, const QProcessEnvironment& amb = QProcessEnvironment::systemEnvironment(),
                                const std::string& entrada = "")
{
    // Runs the tool to its end and collects both outputs. Starting and finishing may each take up
    // to 120 seconds.
    QProcess p;
    p.setProcessEnvironment(amb);
    p.start(MERVAN_DB_EXE, args);
    if (p.waitForStarted(120000)) {
        p.write(entrada.data(), qint64(entrada.size()));
        // Closing the channel gives the tool an end of file; without it, a command that reads its
        // standard input to the end would wait until the timeout.
        p.closeWriteChannel();
    }
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

// The version a new database reaches from the project's db/.
int VersaoDoProjeto()
{
    const auto lista = Pastas_Atualizacoes(Pastas_De(Pastas_RaizDoFonte()).atualizacoes);
    // With no update script the schema alone counts as version 1; otherwise the last script in the
    // list decides.
    return lista.empty() ? 1 : lista.back().versao;
}

std::string SenhaGravadaDe(TIBCConnection& c, const std::string& usuario)
{
    TIBCQuery q(c);
    q.SQL("select SENHA from USUARIO where NOME = :NOME");
    q.ParamByName("NOME").AsString(usuario);
    q.Open();
    // The marker keeps a missing user apart from a user whose password is empty, and it shows up
    // in the failure text.
    return q.Eof() ? "<no user>" : q.FieldByName("SENHA").AsString();
}

// The user's stored password is the salted form of senha.
testing::AssertionResult GuardaASenha(TIBCConnection& c, const std::string& usuario, const std::string& senha)
{
    const std::string gravada = SenhaGravadaDe(c, usuario);
    // Both checks are needed: the first demands the current storage form, the second that this
    // very password produces a match. An old unsalted value fails the first.
    if (core::SenhaFormaAtual(gravada) && core::SenhaConfere(gravada, senha))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << usuario << " stores " << gravada;
}

// What the demo creation gave a store to issue its NFC-e.
struct FiscalDeLoja {
    // pfx holds the raw bytes of the certificate file, not text; csc is the code and idCsc its
    // identifier.
    std::string cnpj, pfx, serie, titular, senha, idCsc, csc;
};
// Reads the certificate from the store's row and the passwords from its module entries. An unknown
// store gives a result with all fields empty.
FiscalDeLoja FiscalDaLoja(TIBCConnection& c, const std::string& loja)
{
    FiscalDeLoja f;
    TIBCQuery q(c);
    q.SQL("select CNPJ, NFECERT_ARQUIVO, NFECERT_NUMSERIE, NFECERT_SUBJECTNAME from LOJA01 where CODLOJA = :LOJA");
    q.ParamByName("LOJA").AsString(loja);
    q.Open();
    if (q.Eof())
        return f;
    f.cnpj = q.FieldByName("CNPJ").AsString();
    f.pfx = q.FieldByName("NFECERT_ARQUIVO").AsBytes();
    f.serie = q.FieldByName("NFECERT_NUMSERIE").AsString();
    f.titular = q.FieldByName("NFECERT_SUBJECTNAME").AsString();
    // The same query object is given a new statement, so the first result set is closed before.
    q.Close();
    q.SQL("select MODULO from LOJA01_MODULO where CODLOJA = :LOJA and MODULO starting with '['");
    q.ParamByName("LOJA").AsString(loja);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const std::string m = q.FieldByName("MODULO").AsString();
        // Entries look like [name|value]. In [NFCeIdToken|000001] the bar is at index 12 of 20
        // characters, so the name is 11 characters from index 1 and the value is 20 - 12 - 2 = 6
        // from index 13. Entries without a bar or a closing bracket are passed over.
        const size_t barra = m.find('|');
        if (barra == std::string::npos || m.back() != ']')
            continue;
        const std::string nome = m.substr(1, barra - 1), valor = m.substr(barra + 1, m.size() - barra - 2);
        if (nome == "NFeCert_Senha")
            f.senha = valor;
        else if (nome == "NFCeIdToken")
            f.idCsc = valor;
        else if (nome == "NFCeToken")
            f.csc = valor;
    }
    return f;
}

// Characters the column takes.
int TamanhoDaColuna(TIBCConnection& c, const std::string& tabela, const std::string& coluna)
{
    // Asks the engine's system tables, so it reports what the database really has and not what a
    // script says. -1 means that there is no such column.
    TIBCQuery q(c);
    q.SQL("select f.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS r join RDB$FIELDS f "
          "on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE where r.RDB$RELATION_NAME = :TABELA and r.RDB$FIELD_NAME = :COLUNA");
    q.ParamByName("TABELA").AsString(tabela);
    q.ParamByName("COLUNA").AsString(coluna);
    q.Open();
    return q.Eof() ? -1 : q.Fields(0).AsInteger();
}

// A source tree of one table, USUARIO; each demo file adds one user.
void FonteDeUsuarios(const fs::path& raiz, std::initializer_list<const char*> usuarios)
{
    // Writes 01_usuario.sql, 02_usuario.sql and so on, numbered in the order given. The prefix is
    // a fixed 0, so the names sort properly for up to nine users. The rows leave SENHA null, so a
    // password found later was set by the tool.
    fs::create_directories(raiz / "db" / "esquema");
    fs::create_directories(raiz / "db" / "demo");
    std::ofstream(raiz / "db" / "esquema" / "01_usuario.sql")
        << "create table USUARIO (CODIGO INTEGER NOT NULL primary key, NOME VARCHAR(60), SENHA VARCHAR(128));\n";
    int codigo = 0;
    for (const char* nome : usuarios) {
        ++codigo;
        std::ofstream(raiz / "db" / "demo" / ("0" + std::to_string(codigo) + "_usuario.sql"))
            << "insert into USUARIO (CODIGO, NOME) values (" << codigo << ", '" << nome << "');\n";
    }
}

// The files a creation left beside banco under a temporary name.
std::vector<fs::path> Sobras(const fs::path& banco)
{
    // Matches by prefix, since the temporary name may go on after the suffix. The folder of banco
    // must exist, or the iterator throws.
    std::vector<fs::path> r;
    for (const auto& e : fs::directory_iterator(banco.parent_path()))
        if (e.path().filename().string().rfind(banco.filename().string() + kSufixoIncompleto, 0) == 0)
            r.push_back(e.path());
    return r;
}

// Makes an environment in which the tool stops at the named point; a number after # picks the
// occurrence. Mode matar kills the process there, esperar holds it so that a test can send a
// signal. The test's own environment stays unchanged.
QProcessEnvironment ParadaEm(const std::string& ponto, const char* modo = "matar")
{
    auto amb = QProcessEnvironment::systemEnvironment();
    amb.insert("MERVAN_DB_PARAR_EM", QString::fromStdString(ponto));
    amb.insert("MERVAN_DB_PARADA", modo);
    return amb;
}

} // namespace

// kill -9 at points across a creation: nothing under the final name; the leftover is never taken for a
// whole database (upgrade refuses it), the engine finds it sound, and the next creation clears it.
TEST(MervanDb, CriacaoMortaNaoDeixaBancoNoNomeFinalEUpgradeARecusa)
{
    struct Caso {
        const char* ponto;
        bool completa;  // everything committed, only the rename missing
    };
    // The points follow the creation from the schema through the version record and the updates to
    // the demo data; at pronto only the rename is left.
    const Caso casos[] = {
        {"esquema#2", false}, {"versao", false}, {"atualizacao#1", false}, {"demo#1", false}, {"demo#6", false},
        {"pronto", true},
    };
    QTemporaryDir tmp;
    const fs::path banco = tmp.filePath("MERVAN.GDB").toStdString();
    const QString nome = QString::fromStdString(banco.string());
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ponto);
        const auto s = RodarMervanDb({"criar", "--demo", nome}, ParadaEm(caso.ponto));
        EXPECT_EQ(s.codigo, -1) << s.err;  // killed
        // Without this text the tool may have died elsewhere, and the rest of the round would
        // prove nothing about the point.
        ASSERT_NE(s.err.find("stopped at"), std::string::npos) << s.err;
        EXPECT_FALSE(fs::exists(banco));
        const auto sobras = Sobras(banco);
        // All rounds use the same target name, so exactly one leftover shows that this run removed
        // the one of the round before.
        ASSERT_EQ(sobras.size(), 1u);  // the run before was cleared away
        const QString sobra = QString::fromStdString(sobras[0].string());

        const auto upgrade = RodarMervanDb({"upgrade", sobra});
        if (caso.completa) {
            // A file killed at pronto already holds its full version record, so upgrade accepts it
            // even under its temporary name.
            EXPECT_EQ(upgrade.codigo, 0) << upgrade.err;
        } else {
            EXPECT_EQ(upgrade.codigo, 1) << upgrade.out;
            EXPECT_NE(upgrade.err.find("no complete version record"), std::string::npos) << upgrade.err;
            EXPECT_EQ(upgrade.out.find("upgraded"), std::string::npos) << upgrade.out;
        }
        // A kill can leave the engine's own tables with index entries missing: the validation says either way.
        const auto verificar = RodarMervanDb({"verificar", sobra});
        if (caso.completa || verificar.codigo == 0) {
            EXPECT_EQ(verificar.codigo, 0) << verificar.out << verificar.err;
            EXPECT_NE(verificar.out.find(" is sound"), std::string::npos) << verificar.out;
        } else {
            EXPECT_EQ(verificar.codigo, 1) << verificar.err;
            EXPECT_NE(verificar.out.find(" is not sound:\nSummary of validation errors"), std::string::npos)
                << verificar.out << verificar.err;
        }

        // Demo users and their passwords commit together.
        TIBCConnection c;
        Banco_Conectar(c, sobras[0].string(), {});
        TIBCQuery q(c);
        // A kill early in the schema can come before USUARIO exists, and counting its rows would
        // then raise an error, so the system table is asked first.
        q.SQL("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'USUARIO'");
        q.Open();
        if (q.Fields(0).AsInteger() > 0) {
            q.Close();
            // coalesce makes a null password count as empty. A single such row would mean that
            // users were committed before their passwords.
            q.SQL("select count(*) from USUARIO where coalesce(SENHA, '') = ''");
            q.Open();
            EXPECT_EQ(q.Fields(0).AsInteger(), 0);
        }
        q.Close();
        c.Disconnect();
    }
    // The leftover of the last round is a complete database, and the normal creation must clear
    // that one as well.
    const auto s = RodarMervanDb({"criar", "--demo", nome});
    ASSERT_EQ(s.codigo, 0) << s.err;
    EXPECT_TRUE(Sobras(banco).empty());
    const auto verificar = RodarMervanDb({"verificar", nome});
    EXPECT_EQ(verificar.codigo, 0) << verificar.out << verificar.err;
    TIBCConnection c;
    Banco_Conectar(c, banco.string(), {});
    EXPECT_EQ(Versao_Atual(c), VersaoDoProjeto());
}

// Exit 0 sound, 1 not sound, 2 not checked: a file that is not there, that another engine holds or that the
// check may not write is no verdict on the database.
TEST(MervanDb, VerificarTemTresRespostas)
{
    QTemporaryDir tmp;
    const std::string bom = tmp.filePath("BOM.FDB").toStdString();
    CreateDatabase(bom, "SYSDBA", "");
    const std::string vazio = tmp.filePath("VAZIO.FDB").toStdString();
    // Creates a file of zero bytes: it exists and can be opened, but reading its first page fails,
    // which counts as not sound rather than not checked.
    std::ofstream{vazio};
    const std::string soLeitura = tmp.filePath("SOLEITURA.FDB").toStdString();
    fs::copy_file(bom, soLeitura);
    fs::permissions(soLeitura, fs::perms::owner_read | fs::perms::group_read);
    const std::string emUso = tmp.filePath("EMUSO.FDB").toStdString();
    fs::copy_file(bom, emUso);
    // Must stay connected until the loop has ended, as the in-use answer depends on it.
    TIBCConnection dono;  // this process's engine holds it; the tool's engine is another
    Banco_Conectar(dono, emUso, {});

    const struct {
        std::string banco;
        int codigo;
        const char* saida;
    } casos[] = {
        {bom, 0, " is sound: "},
        {vazio, 1, " is not sound:\nI/O error during \"read\""},
        {tmp.filePath("NADA.FDB").toStdString(), 2, " could not be checked: the file does not exist.\n"},
        {emUso, 2, " could not be checked: it is in use by another program.\n"},
        {soLeitura, 2, " could not be checked: no permission to write the file"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.banco);
        const auto v = RodarMervanDb({"verificar", QString::fromStdString(c.banco)});
        EXPECT_EQ(v.codigo, c.codigo) << v.out << v.err;
        EXPECT_NE(v.out.find("Database " + c.banco + c.saida), std::string::npos) << v.out;
    }
}

// A row of the engine's own table of relations stamped by a transaction far beyond any the file has had, with a
// back version: the engine's validation then waits on itself, never ends and takes no signal but SIGKILL. The
// check gives up when it makes no progress for the stall limit, says so, and leaves the file as it was.
TEST(MervanDb, VerificarSemProgressoDesisteNoLimite)
{
    QTemporaryDir tmp;
    const std::string bom = tmp.filePath("BOM.FDB").toStdString();
    CreateDatabase(bom, "SYSDBA", "");
    // The number of the relations table is read from the database itself, because the damage below
    // has to hit a data page of that very table.
    int relacoes = 0;
    {
        TIBCConnection c;
        Banco_Conectar(c, bom, {});
        TIBCQuery q(c);
        q.SQL("select RDB$RELATION_ID from RDB$RELATIONS where RDB$RELATION_NAME = 'RDB$RELATIONS'");
        q.Open();
        relacoes = q.Fields(0).AsInteger();
        q.Close();
        // The connection must be closed before the file is copied, so that the copy is not taken
        // from a database in use.
        c.Disconnect();
    }
    const std::string parado = tmp.filePath("PARADO.FDB").toStdString();
    // The damage goes to a copy; the intact original serves later to show that the limit does not
    // condemn a good database.
    fs::copy_file(bom, parado);
    // The header of the page's first row: its transaction, then the page of its back version (this one).
    ASSERT_TRUE(Pagina_Estragar(parado, kPaginaDeDados, relacoes, [](const std::vector<char>& p) {
        const uint32_t cabecalho[2] = {0x7FFFFFFFu, Pagina_Longa(p, 12)};
        return std::pair{size_t(Pagina_Palavra(p, 24)), Pagina_Bytes(cabecalho)};
    }));
    // Every page but the header, which an engine updates at each attachment.
    auto paginas = [&] {
        std::ifstream f(parado, std::ios::binary);
        // Skips the first page, so the comparison covers the rest of the file.
        f.seekg(kPagina);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    const std::string antes = paginas();

    // Twice: a killed check leaves nothing behind that makes the file look in use.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const auto inicio = std::chrono::steady_clock::now();
        const auto v = RodarMervanDb({"verificar", "--parado", "3", QString::fromStdString(parado)});
        // A wide margin over the 3 second limit: it catches a check that never gives up without
        // failing on a slow machine.
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(60));
        EXPECT_EQ(v.codigo, 2) << v.out << v.err;
        EXPECT_NE(v.out.find("Database " + parado +
                             " could not be checked: the engine's validation stopped and did nothing for 3 s (no "
                             "processor time, no reads); the file is probably damaged.\n"),
                  std::string::npos)
            << v.out;
        // Compared inside EXPECT_TRUE, so a difference does not print two whole database files
        // into the log.
        EXPECT_TRUE(paginas() == antes);
    }
    const auto intacto = RodarMervanDb({"verificar", "--parado", "3", QString::fromStdString(bom)});
    EXPECT_EQ(intacto.codigo, 0) << intacto.out << intacto.err;

    // Zero, a negative number, a unit after the digits and an empty text are all refused before
    // any verdict, with exit 2 and the reason on standard error.
    for (const char* ruim : {"0", "-1", "3s", ""}) {
        SCOPED_TRACE(ruim);
        const auto v = RodarMervanDb({"verificar", "--parado", ruim, QString::fromStdString(bom)});
        EXPECT_EQ(v.codigo, 2) << v.out;
        EXPECT_NE(v.err.find("--parado needs a whole number of seconds"), std::string::npos) << v.err;
    }
}

// SIGINT and SIGTERM stop the creation at its next statement and take away what it made.
TEST(MervanDb, CriacaoInterrompidaPorSinalNaoDeixaArquivo)
{
    QTemporaryDir fonte;
    FonteDeUsuarios(fonte.path().toStdString(), {"GERENTE", "CAIXA"});
    // One signal during the schema and one during the demo data. The expected exit codes are 128
    // plus the signal number: 143 for SIGTERM and 130 for SIGINT.
    const std::pair<const char*, int> casos[] = {{"esquema#1", SIGTERM}, {"demo#1", SIGINT}};
    for (const auto& [ponto, sinal] : casos) {
        SCOPED_TRACE(ponto);
        QTemporaryDir tmp;
        const fs::path banco = tmp.filePath("MERVAN.GDB").toStdString();
        QProcess p;
        p.setProcessEnvironment(ParadaEm(ponto, "esperar"));
        // waitForReadyRead watches only the current read channel, and the stop message comes on
        // standard error.
        p.setReadChannel(QProcess::StandardError);
        p.start(MERVAN_DB_EXE, {"criar", "--demo", "--fonte", fonte.path(), QString::fromStdString(banco.string())});
        std::string err;
        // Output can arrive in pieces, so it is gathered until the message is complete. The signal
        // is sent only then, when the tool is known to be waiting at the point.
        while (err.find("stopped at") == std::string::npos && p.waitForReadyRead(60000))
            err += p.readAllStandardError().toStdString();
        ASSERT_NE(err.find("stopped at"), std::string::npos) << err;
        ::kill(static_cast<pid_t>(p.processId()), sinal);
        ASSERT_TRUE(p.waitForFinished(60000));
        err += p.readAllStandardError().toStdString();
        // The tool must handle the signal and leave by itself; dying from it would count as a
        // crash and skip the clean-up.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 128 + sinal) << err;
        EXPECT_NE(err.find("no database was created"), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(banco));
        EXPECT_TRUE(Sobras(banco).empty());
    }
}

// Follows one demo database from its creation: the password shown, the forms stored, a refused
// second creation, an upgrade with nothing to do, and the fiscal data of the stores. The output of
// the first run is kept in s, as the secrets read later are searched for in it.
TEST(MervanDb, CriarComDemoMostraASenhaUmaVezEGuardaSoOResumo)
{
    QTemporaryDir tmp;
    const std::string banco = tmp.filePath("DEMO.FDB").toStdString();
    const auto s = RodarMervanDb({"criar", "--demo", QString::fromStdString(banco)});
    ASSERT_EQ(s.codigo, 0) << s.err;

    std::smatch m;
    const std::regex linha("Demo password: ([a-z0-9]{5})\n");
    ASSERT_TRUE(std::regex_search(s.out, m, linha)) << s.out;
    const std::string senha = m[1];
    // First and last occurrence at the same place means exactly one.
    EXPECT_EQ(s.out.find("Demo password:"), s.out.rfind("Demo password:"));  // printed once
    EXPECT_EQ(s.err.find(senha), std::string::npos);

    TIBCConnection c;
    Banco_Conectar(c, banco, {});
    EXPECT_EQ(Versao_Atual(c), VersaoDoProjeto());
    std::set<std::string> gravadas;
    for (const char* usuario : {"GERENTE", "CAIXA", "VENDEDOR"}) {
        EXPECT_TRUE(GuardaASenha(c, usuario, senha));
        gravadas.insert(SenhaGravadaDe(c, usuario));
    }
    EXPECT_EQ(gravadas.size(), 3u);  // one salt per user: the same password is stored three ways
    EXPECT_EQ(TamanhoDaColuna(c, "USUARIO", "SENHA"), 128);
    EXPECT_EQ(TamanhoDaColuna(c, "USUARIO_EXPIRA", "SENHA"), 128);
    const std::string gravada = SenhaGravadaDe(c, "GERENTE");
    // Needed before the tool runs again: while this process holds the file, the tool's engine
    // finds it in use.
    c.Disconnect();

    // A second run neither overwrites the database nor draws a new password.
    const auto de_novo = RodarMervanDb({"criar", "--demo", QString::fromStdString(banco)});
    EXPECT_NE(de_novo.codigo, 0);
    EXPECT_EQ(de_novo.out.find("Demo password:"), std::string::npos);
    Banco_Conectar(c, banco, {});
    // Comparing the salted text is stricter than checking the password: even the same password
    // stored anew would get another salt and differ.
    EXPECT_EQ(SenhaGravadaDe(c, "GERENTE"), gravada);
    c.Disconnect();

    const auto atualizar = RodarMervanDb({"upgrade", QString::fromStdString(banco)});
    EXPECT_EQ(atualizar.codigo, 0) << atualizar.err;
    EXPECT_NE(atualizar.out.find("is current"), std::string::npos) << atualizar.out;

    // Each store got a test certificate of its CNPJ that signs, sealed with a password of its own, and a CSC; none
    // of them was printed.
    EXPECT_NE(s.out.find("Test certificate and CSC of the homologation environment made for store 01 02."),
              std::string::npos)
        << s.out;
    Banco_Conectar(c, banco, {});
    std::set<std::string> segredos;
    for (const char* loja : {"01", "02"}) {
        SCOPED_TRACE(loja);
        const auto d = FiscalDaLoja(c, loja);
        ASSERT_FALSE(d.pfx.empty());
        EXPECT_EQ(d.idCsc, "000001");
        // Only the length of the code is fixed here, as its content is drawn at random.
        EXPECT_EQ(d.csc.size(), 36u);
        EXPECT_GE(d.senha.size(), 16u);
        const auto cert = dfe::Certificado_LerDados(d.pfx, d.senha);
        EXPECT_EQ(cert.Cnpj, d.cnpj);
        EXPECT_EQ(cert.NumeroSerie, d.serie);
        EXPECT_EQ(cert.Titular, d.titular);
        // Both sides are seconds since the epoch, and 365 * 86400 is one year, so the certificate
        // must outlast the next year.
        EXPECT_GT(cert.ValidoAte, std::time(nullptr) + 365 * 86400);
        // Opening with an empty password must fail; otherwise the password stored beside the
        // certificate would protect nothing.
        EXPECT_THROW(dfe::Certificado_LerDados(d.pfx, ""), dfe::ECertificado);
        const dfe::TAssinador assinador(d.pfx, d.senha);
        // The full round trip, signing a minimal NFe and verifying it, shows that the private key
        // in the file belongs to the certificate.
        const std::string assinado =
            assinador.Assinar("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe1\"><x>1</x></infNFe></NFe>");
        std::string motivo;
        EXPECT_TRUE(dfe::Assinatura_Verificar(assinado, motivo)) << motivo;
        for (const std::string& segredo : {d.senha, d.csc}) {
            EXPECT_EQ(s.out.find(segredo), std::string::npos);
            EXPECT_EQ(s.err.find(segredo), std::string::npos);
            segredos.insert(segredo);
        }
    }
    // Two stores with a password and a CSC each: a value shared between any two of them would
    // shrink the set below 4.
    EXPECT_EQ(segredos.size(), 4u);  // drawn for each store
    // The till's store takes PIX: a key of its own, and a PIX the service charges besides the one it confirms by hand.
    TIBCQuery q(c);
    // RDB$DATABASE has a single row, so the three counts come back as one record.
    q.SQL("select (select count(*) from LOJA01_MODULO where CODLOJA = '01' and MODULO = "
          "'[ChavePIX|pix@demonstracao.invalid]') as CHAVES, (select count(*) from TIPO_DOC where TP_DOC = 110 and "
          "ATIVO = 'A') as PIX_CODIGO, (select count(*) from TIPO_DOC where TP_DOC = 111 and ATIVO = 'A') as "
          "PIX_SERVICO from RDB$DATABASE");
    q.Open();
    EXPECT_EQ(q.FieldByName("CHAVES").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("PIX_CODIGO").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("PIX_SERVICO").AsInteger(), 1);
    q.Close();
    c.Disconnect();
}

TEST(MervanDb, UpgradeDeUmBancoDaVersao2AlargaASenhaEGuardaAsGravadas)
{
    // The project's schema as it stood at version 2.
    QTemporaryDir tmp;
    const fs::path raiz = tmp.path().toStdString();
    const Pastas projeto = Pastas_De(Pastas_RaizDoFonte());
    fs::create_directories(raiz / "db" / "atualizacoes");
    fs::copy(projeto.esquema, raiz / "db" / "esquema", fs::copy_options::recursive);
    // Copying only update 0002 is what makes the creation stop at version 2, however many updates
    // the project has.
    fs::copy_file(projeto.atualizacoes / "0002_gerador_conta_loja.sql",
                  raiz / "db" / "atualizacoes" / "0002_gerador_conta_loja.sql");
    const QString banco = tmp.filePath("V2.FDB");
    const auto criar = RodarMervanDb({"criar", "--fonte", tmp.path(), banco});
    ASSERT_EQ(criar.codigo, 0) << criar.err;
    // The unsalted form that old databases hold: 32 hexadecimal digits, which exactly fill the
    // column as it is at this version.
    const std::string md5 = core::Md5Texto(core::SenhaFormatoAntigo("1234"));
    {
        TIBCConnection c;
        Banco_Conectar(c, banco.toStdString(), {});
        // An ASSERT, because with another starting version the upgrade below would not test the
        // widening at all.
        ASSERT_EQ(Versao_Atual(c), 2);
        EXPECT_EQ(TamanhoDaColuna(c, "USUARIO", "SENHA"), 32);
        TIBCTransaction tr(c);
        TIBCSQL cmd(tr);
        cmd.SQL("insert into USUARIO (CODIGO, NOME, SENHA) values (90, 'ANTIGO', :SENHA)");
        cmd.ParamByName("SENHA").AsString(md5);
        cmd.ExecSQL();
        tr.Commit();
        c.Disconnect();
    }

    // The source is now the real project, so every update after 2 is applied to a database that
    // already has a user.
    const auto atualizar = RodarMervanDb({"upgrade", "--fonte", QString::fromStdString(Pastas_RaizDoFonte().string()), banco});
    ASSERT_EQ(atualizar.codigo, 0) << atualizar.err;
    TIBCConnection c;
    Banco_Conectar(c, banco.toStdString(), {});
    EXPECT_EQ(Versao_Atual(c), VersaoDoProjeto());
    EXPECT_EQ(TamanhoDaColuna(c, "USUARIO", "SENHA"), 128);
    EXPECT_EQ(TamanhoDaColuna(c, "USUARIO_EXPIRA", "SENHA"), 128);
    // The upgrade widens the column but leaves the value alone, since a salted form cannot be made
    // from the digest without the password.
    EXPECT_EQ(SenhaGravadaDe(c, "ANTIGO"), md5);
    // The salted form fits both columns.
    const std::string salgada = core::SenhaFormaGravada("1234");
    TIBCTransaction tr(c);
    TIBCSQL cmd(tr);
    cmd.SQL("update USUARIO set SENHA = :SENHA where CODIGO = 90");
    cmd.ParamByName("SENHA").AsString(salgada);
    // The engine raises an error for a text longer than its column, so a successful execution
    // shows that the salted form fits.
    cmd.ExecSQL();
    cmd.SQL("insert into USUARIO_EXPIRA (ID, CODUSR, SENHA) values (1, 90, :SENHA)");
    cmd.ParamByName("SENHA").AsString(salgada);
    cmd.ExecSQL();
    tr.Commit();
    EXPECT_TRUE(GuardaASenha(c, "ANTIGO", "1234"));
    c.Disconnect();
}

TEST(MervanDb, DuasCriacoesTemSenhasDiferentes)
{
    // A source tree of one table is enough to see where the password comes from.
    QTemporaryDir tmp;
    FonteDeUsuarios(tmp.path().toStdString(), {"GERENTE"});
    std::set<std::string> senhas;
    for (const char* nome : {"A.FDB", "B.FDB"}) {
        const auto s = RodarMervanDb({"criar", "--demo", "--fonte", tmp.path(), tmp.filePath(nome)});
        ASSERT_EQ(s.codigo, 0) << s.err;
        const auto p = s.out.find("Demo password: ");
        ASSERT_NE(p, std::string::npos) << s.out;
        // The label with its trailing space is 15 characters long, and the password after it has
        // 5.
        senhas.insert(s.out.substr(p + 15, 5));
    }
    EXPECT_EQ(senhas.size(), 2u);  // drawn, not built in
}

TEST(MervanDb, ErroNoEsquemaDizOndeENaoDeixaBancoPelaMetade)
{
    QTemporaryDir tmp;
    const fs::path raiz = tmp.path().toStdString();
    fs::create_directories(raiz / "db" / "esquema");
    std::ofstream(raiz / "db" / "esquema" / "01_a.sql") << "create table A (X INTEGER);\n";
    std::ofstream(raiz / "db" / "esquema" / "02_b.sql") << "create table B (Y INTEGER);\n\nalter table NADA add Z INTEGER;\n";
    const QString banco = tmp.filePath("MEIO.FDB");
    const auto s = RodarMervanDb({"criar", "--fonte", tmp.path(), banco});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_NE(s.err.find("02_b.sql: statement 2 (line 3) failed"), std::string::npos) << s.err;
    EXPECT_NE(s.err.find("NADA"), std::string::npos) << s.err;  // the engine's text
    // Table A and table B were created without error, yet the failure must leave no file under the
    // final name.
    EXPECT_FALSE(fs::exists(banco.toStdString()));
}

TEST(MervanDb, EstacaoGravaSoOQueFalta)
{
    QTemporaryDir tmp;
    const QString cfg = tmp.filePath("Mervan.conf");
    {
        // The inner block matters: QSettings writes the file at the latest when it is destroyed,
        // and the tool must find these values there.
        QSettings s(cfg, QSettings::IniFormat);
        s.setValue("LOJA", "05");
        s.setValue("Caixa_Num", 7);
        s.setValue("NFeWebServ_NFeStatusServico4", "https://status.invalid/ws");
    }
    auto amb = QProcessEnvironment::systemEnvironment();
    amb.insert("MERVAN_CONFIG", cfg);
    amb.insert("MERVAN_HOME", tmp.filePath("raiz"));
    const auto r = RodarMervanDb({"estacao", tmp.filePath("Dados")}, amb);
    ASSERT_EQ(r.codigo, 0) << r.err;

    // Opened only after the tool has ended, so it reads what the tool wrote.
    QSettings s(cfg, QSettings::IniFormat);
    EXPECT_EQ(s.value("LOJA").toString(), "05");      // kept
    EXPECT_EQ(s.value("Caixa_Num").toInt(), 7);       // kept
    EXPECT_EQ(s.value("NFeWebServ_NFeStatusServico4").toString(), "https://status.invalid/ws");  // kept
    EXPECT_EQ(s.value("CAMINHO").toString(), tmp.filePath("Dados"));
    EXPECT_EQ(s.value("BancoEmbutido").toInt(), 1);
    EXPECT_FALSE(s.contains("CNH"));                  // no password is written for the embedded engine
    // An NFC-e station of the homologation environment, emitting normally, on the demo authority.
    EXPECT_EQ(s.value("NFCe").toInt(), 1);
    EXPECT_EQ(s.value("NFeWebServ_TpAmb").toInt(), 1);
    EXPECT_EQ(s.value("NFeGeral_FormaEmis").toInt(), 0);
    EXPECT_EQ(s.value("NFeWebServ_NFeAutorizacao4").toString(), "https://127.0.0.1:17443/ws/NFeAutorizacao4.asmx");
    EXPECT_EQ(s.value("NFeWebServ_NFeConsultaProtocolo4").toString(),
              "https://127.0.0.1:17443/ws/NFeConsultaProtocolo4.asmx");
    EXPECT_EQ(s.value("Web_CertificadosCA").toString(), tmp.filePath("raiz/Autoridade/autoridade.pem"));
    EXPECT_TRUE(fs::exists(s.value("NFeGeral_PathSchemas").toString().toStdString() + "/nfe_v4.00.xsd"));
    EXPECT_EQ(s.value("TIPO_TEF").toInt(), 0);        // the file-exchange manager
    // The demo PIX service that make run starts, and the certificate it writes for the station to trust.
    EXPECT_EQ(s.value("PixApi_Endereco").toString(), "https://127.0.0.1:17444/pix/");
    EXPECT_EQ(s.value("PixApi_CertificadosCA").toString(), tmp.filePath("raiz/Pix/pix.pem"));
    // No secret of the store in the station's file: they live in the database.
    const std::string texto = [&] {
        std::ifstream f(cfg.toStdString());
        return std::string(std::istreambuf_iterator<char>(f), {});
    }();
    // The search is for key names rather than values, so a secret would be noticed whatever its
    // content, as long as its key carries one of these words.
    for (const char* nome : {"Senha", "Token", "CSC"})
        EXPECT_EQ(texto.find(nome), std::string::npos) << nome;

    // Another authority, and a station without fiscal documents.
    QTemporaryDir outra;
    // The same environment is used again with only the configuration path replaced, so each
    // station starts from a file that does not exist yet.
    amb.insert("MERVAN_CONFIG", outra.filePath("Mervan.conf"));
    ASSERT_EQ(RodarMervanDb({"estacao", "--autoridade", "https://127.0.0.1:5555", "--certificado-autoridade",
                             outra.filePath("ca.pem"), outra.filePath("Dados")},
                            amb)
                  .codigo,
              0);
    QSettings o(outra.filePath("Mervan.conf"), QSettings::IniFormat);
    EXPECT_EQ(o.value("NFeWebServ_NFeAutorizacao4").toString(), "https://127.0.0.1:5555/ws/NFeAutorizacao4.asmx");
    EXPECT_EQ(o.value("Web_CertificadosCA").toString(), outra.filePath("ca.pem"));
    QTemporaryDir sem;
    amb.insert("MERVAN_CONFIG", sem.filePath("Mervan.conf"));
    ASSERT_EQ(RodarMervanDb({"estacao", "--sem-nfce", sem.filePath("Dados")}, amb).codigo, 0);
    QSettings n(sem.filePath("Mervan.conf"), QSettings::IniFormat);
    // The key is written with 0 rather than left out, while the addresses, the TEF type and the
    // PIX service are absent altogether.
    EXPECT_EQ(n.value("NFCe").toInt(), 0);            // required by the station loader
    EXPECT_FALSE(n.contains("NFeWebServ_NFeAutorizacao4"));
    EXPECT_FALSE(n.contains("TIPO_TEF"));
    EXPECT_FALSE(n.contains("PixApi_Endereco"));
    // A fiscal-printer station: the emulator's model on its port, no NFC-e, no TEF; also with --sem-nfce.
    for (const QStringList& opcoes :
         {QStringList{"--impressora-fiscal"}, QStringList{"--sem-nfce", "--impressora-fiscal"}}) {
        // Names the option set in a failure, since both sets run the same checks.
        SCOPED_TRACE(opcoes.join(' ').toStdString());
        QTemporaryDir ecf;
        amb.insert("MERVAN_CONFIG", ecf.filePath("Mervan.conf"));
        ASSERT_EQ(RodarMervanDb(QStringList{"estacao"} + opcoes + QStringList{ecf.filePath("Dados")}, amb).codigo, 0);
        QSettings f(ecf.filePath("Mervan.conf"), QSettings::IniFormat);
        EXPECT_EQ(f.value("POSSUI_IF").toString(), "S");
        EXPECT_EQ(f.value("IF").toInt(), 1);  // 0 and 2 are refused models
        EXPECT_EQ(f.value("COM").toInt(), 1);
        EXPECT_EQ(f.value("NFCe").toInt(), 0);  // the loader refuses a station with both
        EXPECT_FALSE(f.contains("NFeWebServ_NFeAutorizacao4"));
        EXPECT_FALSE(f.contains("TIPO_TEF"));
    }
}

// The code comes in on standard input, and the file may keep only its digest. Two codes are set,
// three wrong entries are refused, and the two digests must still match the first codes.
TEST(MervanDb, CodigoAutorizacaoGuardaSoOResumoDoNovoCodigo)
{
    QTemporaryDir tmp;
    const QString cfg = tmp.filePath("Mervan.conf");
    auto amb = QProcessEnvironment::systemEnvironment();
    amb.insert("MERVAN_CONFIG", cfg);
    amb.insert("MERVAN_HOME", tmp.filePath("raiz"));
    // Typed in lower case but checked in upper case below, so the tool converts it before making
    // the digest.
    auto r = RodarMervanDb({"codigo-autorizacao", "adm"}, amb, "qwer123\n");
    ASSERT_EQ(r.codigo, 0) << r.err;
    // The CR and LF at the end are not part of the code: the digest must match the 11 characters
    // alone.
    r = RodarMervanDb({"codigo-autorizacao", "padrao"}, amb, "ABC12345678\r\n");
    ASSERT_EQ(r.codigo, 0) << r.err;
    // Refused by its format: nothing written over the code set.
    for (const auto& [tipo, codigo] : {std::pair{"adm", "ABC1234\n"}, std::pair{"padrao", "ABC1234567 \n"},
                                       std::pair{"outro", "ABCD123\n"}}) {
        SCOPED_TRACE(tipo);
        EXPECT_EQ(RodarMervanDb({"codigo-autorizacao", tipo}, amb, codigo).codigo, 2);
    }
    QSettings s(cfg, QSettings::IniFormat);
    const std::string adm = s.value("CodigoAutorizacaoAdm").toString().toStdString();
    const std::string padrao = s.value("CodigoAutorizacaoPadrao").toString().toStdString();
    EXPECT_TRUE(core::SenhaConfere(adm, "QWER123")) << adm;
    EXPECT_TRUE(core::SenhaConfere(padrao, "ABC12345678")) << padrao;
    const std::string texto = [&] {
        std::ifstream f(cfg.toStdString());
        return std::string(std::istreambuf_iterator<char>(f), {});
    }();
    // Looks for each code as typed and as converted, and for a refused one, so none of them may
    // stand in the file in clear.
    for (const char* codigo : {"qwer123", "QWER123", "ABC12345678", "ABC1234"})
        EXPECT_EQ(texto.find(codigo), std::string::npos) << codigo;
}

// Creates the database through the library in this process, not through the tool, on a server
// given by the environment. Without both variables the test is skipped.
TEST(BancoNovo, DoDbDoProjetoNoServidor)
{
    const char* servidor = std::getenv("MERVAN_FB_SERVIDOR");
    const char* pasta = std::getenv("MERVAN_FB_PASTA");
    if (!servidor || !pasta)
        GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set";
    // Firebird's server:path form. The path is one on the server, and the process number keeps
    // runs at the same time from meeting in one file.
    const std::string banco =
        std::string(servidor) + ":" + (fs::path(pasta) / ("mervan-db-" + std::to_string(getpid()) + ".fdb")).string();
    const auto cred = Credenciais_DoAmbiente();
    const auto r = Banco_Criar(banco, cred, Pastas_De(Pastas_RaizDoFonte()), true);
    EXPECT_EQ(r.versao, VersaoDoProjeto());
    {
        // The block closes the connection before DropDatabase, which needs the database free of
        // other users.
        TIBCConnection c;
        Banco_Conectar(c, banco, cred);
        EXPECT_EQ(Versao_Atual(c), VersaoDoProjeto());
        EXPECT_TRUE(GuardaASenha(c, "GERENTE", r.senhaDemo));
    }
    DropDatabase(banco, cred.usuario, cred.senha);
}

// Two copies are open at the same time; the path is kept outside the block so that the file can be
// looked for after both are gone.
TEST(BancoDeTeste, CopiasSeparadasQueSomemNoFim)
{
    std::string caminho;
    {
        auto a = BancoDeTeste::Novo();
        auto b = BancoDeTeste::Novo();
        ASSERT_NE(a->Caminho(), b->Caminho());
        caminho = a->Caminho();
        EXPECT_EQ(Versao_Atual(a->Conexao()), VersaoDoProjeto());

        auto tr = a->Transacao();
        TIBCQuery q(tr);
        q.SQL("insert into AREA01 (CODAREA, LOCAL) values ('999', 'SO EM A')");
        q.ExecSQL();
        // Without the commit, the count of 0 in the other copy would prove nothing, as uncommitted
        // rows are invisible to any other connection.
        tr.Commit();
        TIBCQuery l(b->Conexao());
        l.SQL("select count(*) from AREA01 where CODAREA = '999'");
        l.Open();
        EXPECT_EQ(l.Fields(0).AsInteger(), 0);  // a suite never sees another's rows
    }
    // Leaving the block destroyed the object, and its file must have gone with it.
    EXPECT_FALSE(fs::exists(caminho));
}

TEST(BancoDeTeste, DemoComSenhaPropria)
{
    auto a = BancoDeTeste::NovoComDemo();
    auto b = BancoDeTeste::NovoComDemo();
    ASSERT_EQ(a->SenhaDemo().size(), 5u);
    EXPECT_TRUE(GuardaASenha(a->Conexao(), "GERENTE", a->SenhaDemo()));
    EXPECT_TRUE(GuardaASenha(b->Conexao(), "CAIXA", b->SenhaDemo()));
    // A copy without demo data has no demo password to give, and reports an empty text.
    EXPECT_TRUE(BancoDeTeste::Novo()->SenhaDemo().empty());
}

TEST(BancoDeTeste, NoServidor)
{
    auto b = BancoDeTeste::NoServidor();
    // A null result means that no server is configured, which skips the test instead of failing
    // it.
    if (!b)
        GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set";
    EXPECT_NE(b->Caminho().find(std::getenv("MERVAN_FB_SERVIDOR")), std::string::npos);
    EXPECT_EQ(Versao_Atual(b->Conexao()), VersaoDoProjeto());
    TIBCQuery q(b->Conexao());
    q.SQL("select mon$remote_protocol from mon$attachments where mon$attachment_id = current_connection");
    q.Open();
    // Four characters cover both TCPv4 and TCPv6; an embedded connection has no remote protocol
    // and would give an empty text.
    EXPECT_EQ(q.Fields(0).AsString().substr(0, 4), "TCPv");  // really over the network
}
