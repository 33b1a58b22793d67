/*
 * Builds small Firebird databases in a temporary folder and checks that schema scripts and
 * numbered upgrades are applied, recorded and refused as expected. The tests make a source tree,
 * create an empty database in it and add upgrade files before or after the first version is
 * applied, which decides whether a change arrives through Esquema_Aplicar or Esquema_Atualizar.
 * Results are read back with plain queries on the data, on ESQUEMA_VERSAO and on the engine's
 * system tables. Script failures are checked by the file, statement and line named in the EEsquema
 * text.
 */
#include "esquema/Esquema.h"
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace esquema;

namespace {

// The stream is a temporary, so the file is closed when the function returns and can be read at
// once. Parent folders are created on the way.
void GravarArquivoDeFonte(const fs::path& arq, const std::string& texto)
{
    fs::create_directories(arq.parent_path());
    std::ofstream(arq, std::ios::binary) << texto;
}

// A small source tree of its own: version 1 is one table, upgrades are added by the tests.
class FonteDeAtualizacao {
public:
    FonteDeAtualizacao() : raiz(tmp.path().toStdString()), pastas(Pastas_De(raiz))
    {
        // The script holds what a plain split on semicolons would break: the procedure body has
        // semicolons of its own, one of them inside a comment, and ends at ^ between the two SET
        // TERM lines.
        GravarArquivoDeFonte(pastas.esquema / "01_clientes.sql",
               "-- first version\n"
               "create table CLIENTE_T (\n"
               "    ID   INTEGER NOT NULL,\n"
               "    NOME VARCHAR(40),\n"
               "    constraint PK_CLIENTE_T primary key (ID)\n"
               ");\n"
               "SET TERM ^ ;\n"
               "create procedure CLIENTE_T_NOME (ID INTEGER) returns (NOME VARCHAR(40)) as\n"
               "begin\n"
               "  select NOME from CLIENTE_T where ID = :ID into :NOME; -- one row; a ';' here\n"
               "  suspend;\n"
               "end^\n"
               "SET TERM ; ^\n");
        // The upgrades folder exists but is empty, so Esquema_Aplicar ends at version 1 until a
        // test adds files.
        fs::create_directories(pastas.atualizacoes);
    }
    void Atualizacao(const std::string& nome, const std::string& texto) { GravarArquivoDeFonte(pastas.atualizacoes / nome, texto); }
    // An empty database file, connected.
    std::string NovoBanco(const std::string& nome, TIBCConnection& c)
    {
        // Two databases of one test need different names, since their files lie in the same root.
        const std::string arq = (raiz / (nome + ".fdb")).string();
        CreateDatabase(arq, "SYSDBA", "");
        Banco_Conectar(c, arq, {});
        return arq;
    }

    // Declaration order matters: raiz is taken from tmp, and pastas from raiz. The folder is
    // deleted with tmp, so the tests declare the source tree before their connections, which are
    // then destroyed first.
    QTemporaryDir tmp;
    fs::path raiz;
    Pastas pastas;
};

// Answers the first column of the first row, so the statement must be one that surely gives a row,
// such as a count.
int ContarLinhas(TIBCConnection& c, const std::string& sql)
{
    TIBCQuery q(c);
    q.SQL(sql);
    q.Open();
    return q.Fields(0).AsInteger();
}

std::string ColunasDaTabela(TIBCConnection& c, const std::string& tabela)
{
    TIBCQuery q(c);
    // System names are blank-padded, hence the trim, and unquoted identifiers are stored in upper
    // case, so the table name is passed in capitals. Sorting by position makes the text show the
    // order of the columns as well as their names.
    q.SQL("select trim(RDB$FIELD_NAME) as N from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :T "
          "order by RDB$FIELD_POSITION");
    q.ParamByName("T").AsString(tabela);
    q.Open();
    std::string s;
    for (; !q.Eof(); q.Next())
        s += q.FieldByName("N").AsString() + ",";
    return s;
}

void InserirCliente(TIBCConnection& c, int id, const std::string& nome)
{
    TIBCQuery q(c);
    // Naming the columns keeps the insert valid after an upgrade has added others.
    q.SQL("insert into CLIENTE_T (ID, NOME) values (:ID, :NOME)");
    q.ParamByName("ID").AsInteger(id);
    q.ParamByName("NOME").AsString(nome);
    q.ExecSQL();
}

} // namespace

TEST(Esquema_Atualizar, LinhasSobrevivemVersaoGravadaESegundaVezNadaFaz)
{
    FonteDeAtualizacao f;
    TIBCConnection c;
    f.NovoBanco("antigo", c);
    ASSERT_EQ(Esquema_Aplicar(c, f.pastas), 1);
    // The rows go in at version 1, before any upgrade file exists, so the upgrades run over a
    // table that already has data.
    InserirCliente(c, 1, "ANA");
    InserirCliente(c, 2, "JOÃO");

    f.Atualizacao("0002_email.sql", "alter table CLIENTE_T add EMAIL VARCHAR(80);\n"
                                    "update CLIENTE_T set EMAIL = lower(NOME) || '@x.invalid';\n");
    f.Atualizacao("0003_indice.sql", "create index IX_CLIENTE_T_EMAIL on CLIENTE_T (EMAIL);\ncommit;\n");
    // The answer lists the versions applied by this call, in order; version 1 was recorded before
    // and is not in it.
    EXPECT_EQ(Esquema_Atualizar(c, f.pastas.atualizacoes), (std::vector<int>{2, 3}));
    EXPECT_EQ(Versao_Atual(c), 3);

    TIBCQuery q(c);
    q.SQL("select ID, NOME, EMAIL from CLIENTE_T order by ID");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "ANA");
    EXPECT_EQ(q.FieldByName("EMAIL").AsString(), "ana@x.invalid");  // the ALTER was committed before the UPDATE
    q.Next();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "JOÃO");
    q.Close();
    // One row is kept for each version, the first included, and not just the latest number.
    EXPECT_EQ(ContarLinhas(c, "select count(*) from ESQUEMA_VERSAO where VERSAO in (1, 2, 3)"), 3);

    // Again: nothing to do, nothing applied twice.
    EXPECT_TRUE(Esquema_Atualizar(c, f.pastas.atualizacoes).empty());
    EXPECT_EQ(ContarLinhas(c, "select count(*) from CLIENTE_T"), 2);
    EXPECT_EQ(ContarLinhas(c, "select count(*) from RDB$INDICES where RDB$INDEX_NAME = 'IX_CLIENTE_T_EMAIL'"), 1);
}

TEST(Esquema_Aplicar, BancoNovoEBancoAtualizadoTemOMesmoEsquema)
{
    FonteDeAtualizacao f;
    TIBCConnection antigo;
    f.NovoBanco("antigo", antigo);
    // The first version goes in before the upgrade files are written, so this database gets them
    // through Esquema_Atualizar, while novo finds them already in the folder.
    Esquema_Aplicar(antigo, f.pastas);
    f.Atualizacao("0002_email.sql", "alter table CLIENTE_T add EMAIL VARCHAR(80);\n");
    f.Atualizacao("0004_ativo.sql", "alter table CLIENTE_T add ATIVO CHAR(1) default 'S';\n");
    Esquema_Atualizar(antigo, f.pastas.atualizacoes);

    TIBCConnection novo;
    f.NovoBanco("novo", novo);
    // The answer is the version reached, not a count of files: versions 1, 2 and 4 give 4, and the
    // gap at 3 is accepted.
    EXPECT_EQ(Esquema_Aplicar(novo, f.pastas), 4);
    EXPECT_EQ(Versao_Atual(novo), 4);
    EXPECT_EQ(ColunasDaTabela(novo, "CLIENTE_T"), "ID,NOME,EMAIL,ATIVO,");
    EXPECT_EQ(ColunasDaTabela(antigo, "CLIENTE_T"), ColunasDaTabela(novo, "CLIENTE_T"));
    EXPECT_EQ(ContarLinhas(novo, "select count(*) from ESQUEMA_VERSAO"), 3);  // 1, 2 and 4
}

TEST(Esquema_Atualizar, FalhaDizArquivoComandoELinhaEVersaoFica)
{
    FonteDeAtualizacao f;
    TIBCConnection c;
    f.NovoBanco("banco", c);
    Esquema_Aplicar(c, f.pastas);
    InserirCliente(c, 1, "ANA");
    f.Atualizacao("0002_ok.sql", "alter table CLIENTE_T add EMAIL VARCHAR(80);\n");
    f.Atualizacao("0003_ruim.sql", "alter table CLIENTE_T add FONE VARCHAR(20);\n\n"
                                   "alter table NAO_EXISTE add X INTEGER;\n");
    try {
        Esquema_Atualizar(c, f.pastas.atualizacoes);
        FAIL() << "no error";
    } catch (const EEsquema& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("0003_ruim.sql: statement 2 (line 3)"), std::string::npos) << m;
        EXPECT_NE(m.find("NAO_EXISTE"), std::string::npos) << m;  // the engine's own text
    }
    EXPECT_EQ(Versao_Atual(c), 2);  // version 3 is not recorded half-done
    EXPECT_EQ(ContarLinhas(c, "select count(*) from CLIENTE_T"), 1);
}

TEST(Esquema_Atualizar, RecusaBancoSemTabelaDeVersao)
{
    FonteDeAtualizacao f;
    TIBCConnection c;
    f.NovoBanco("alheio", c);
    c.ExecSQL("create table OUTRA (X INTEGER)");
    try {
        // The upgrades folder is empty here, so the refusal comes from the absent version table
        // and not from a pending script.
        Esquema_Atualizar(c, f.pastas.atualizacoes);
        FAIL() << "no error";
    } catch (const EEsquema& e) {
        EXPECT_NE(std::string(e.what()).find("not made by mervan-db"), std::string::npos) << e.what();
    }
    // Nor is a schema applied over one already there.
    TIBCConnection d;
    f.NovoBanco("duas", d);
    Esquema_Aplicar(d, f.pastas);
    EXPECT_THROW(Esquema_Aplicar(d, f.pastas), EEsquema);
}

TEST(Script_Aplicar, CorpoPsqlComDoisPontosELinhasEmUmaTransacao)
{
    FonteDeAtualizacao f;
    TIBCConnection c;
    f.NovoBanco("psql", c);
    Esquema_Aplicar(c, f.pastas);
    // This row is stored before the script runs, and it is the one the last count must still find.
    InserirCliente(c, 7, "RITA");
    {
        // The procedure's ":ID" reached the server as PSQL, not as a parameter of ours.
        TIBCQuery q(c);
        q.SQL("select NOME from CLIENTE_T_NOME(7)");
        q.Open();
        EXPECT_EQ(q.FieldByName("NOME").AsString(), "RITA");
    }

    const fs::path dados = f.raiz / "dados.sql";
    // The semicolon in 'B;C' belongs to the value: a split there would move the duplicate from
    // statement 3 to 4. The first two inserts succeed when they run, so there is work to undo when
    // the third fails.
    GravarArquivoDeFonte(dados, "insert into CLIENTE_T (ID, NOME) values (1, 'A');\n"
                                "insert into CLIENTE_T (ID, NOME) values (2, 'B;C');\n"
                                "insert into CLIENTE_T (ID, NOME) values (1, 'DUPLICADO');\n");
    try {
        Script_Aplicar(c, dados);
        FAIL() << "no error";
    } catch (const EEsquema& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("dados.sql: statement 3 (line 3)"), std::string::npos) << m;
        EXPECT_NE(m.find("violation of PRIMARY or UNIQUE KEY constraint"), std::string::npos) << m;
    }
    // The run of inserts is one transaction: none of it stays.
    EXPECT_EQ(ContarLinhas(c, "select count(*) from CLIENTE_T"), 1);
}
