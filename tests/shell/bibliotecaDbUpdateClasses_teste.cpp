/*
 * Checks how a registered column becomes an alter table statement and how a list of them is
 * applied to a database. TDbUpdField writes the statement; TListaDbUpdField takes or refuses an
 * entry in ListaAdd, and Salvar then adds the columns the table lacks and empties the list. The
 * list tests share one database for the whole suite, so a column added by one stays there for the
 * next, and counts are taken relative to a starting value.
 */
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaDB.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/bibliotecaDbUpdateClasses.h"
#include <gtest/gtest.h>

using namespace shell;

namespace {

const TDateTime kHoje = EncodeDate(2026, 3, 14);

// The size goes in parentheses, followed by the scale when it is not zero: 60 and 0 give
// VARCHAR(60), 15 and 2 give NUMERIC(15, 2). The default is trimmed and stands before NOT NULL,
// the order the SQL grammar of Firebird asks for.
TEST(TDbUpdField, DefinicaoDaColunaNoAlterTable)
{
    const struct { TDbGdbTable tabela; const char* nome; const char* tipo; int tamanho, escala; bool naoNulo;
                   const char* padrao; const char* sql; } casos[] = {
        {TblProd01, "Obs_Web", "VARCHAR", 60, 0, false, "", "alter table Prod01\r\n    add Obs_Web VARCHAR(60)"},
        {TblPedi01, "Valor_Frete", "NUMERIC", 15, 2, false, "", "alter table Pedi01\r\n    add Valor_Frete NUMERIC(15, 2)"},
        // Without a size no parentheses, whatever the scale.
        {TblQtda01, "Qt_Minima", "INTEGER", 0, 2, false, "", "alter table Qtda01\r\n    add Qt_Minima INTEGER"},
        {TblProd01_Genero, "Ativo", "CHAR", 1, 0, true, "  'S' ",
         "alter table Prod01_Genero\r\n    add Ativo CHAR(1) default 'S' NOT NULL"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        TDbUpdField f;
        f.fTable = c.tabela;
        f.fFieldName = c.nome;
        f.fFieldType = c.tipo;
        f.fSize = c.tamanho;
        f.fScale = c.escala;
        f.fNotNull = c.naoNulo;
        f.fDefaultSource = c.padrao;
        EXPECT_EQ(f.SqlAlterTable(), c.sql);
    }
}

class ListaDbUpd : public AmbienteWindows {
protected:
    static void SetUpTestSuite() { banco = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { banco.reset(); }
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        core::Sql_ErroModoPadrao(true);
    }
    void TearDown() override { Relogio::Definir(nullptr); }

    // Firebird stores unquoted names in upper case and the comparison is exact, so the table must
    // be passed as PROD01; Prod01 would count 0.
    int Colunas(const std::string& tabela)
    {
        TIBCQuery q(banco->Conexao());
        q.SQL("select count(*) from Rdb$Relation_Fields where Rdb$Relation_Name = '" + tabela + "'");
        q.Open();
        return q.Fields(0).AsInteger();
    }

    static inline std::unique_ptr<BancoDeTeste> banco;
    // One second before midnight, so that the limit has to be compared by whole days: an entry
    // whose last day is kHoje still counts at 23:59:59.
    RelogioDeTeste relogio{kHoje + EncodeTime(23, 59, 59)};
    GravadorMensagens gravador;
};

// The last day is the entry's date plus three. Dated 10 March it ends on the 13th and is refused
// on the 14th; dated 11 March it ends on the 14th and is taken.
TEST_F(ListaDbUpd, RegistroValeAteTresDiasDepoisDaData)
{
    TListaDbUpdField lista(nullptr);
    EXPECT_FALSE(lista.ListaAdd(kHoje - 4, TblProd01, "Obs_Web", "VARCHAR", 60, 0, false, ""));
    EXPECT_EQ(lista.Count(), 0);
    ASSERT_TRUE(lista.ListaAdd(kHoje - 3, TblProd01, "Obs_Web", "VARCHAR", 60, 0, false, ""));
    ASSERT_EQ(lista.Count(), 1);
    EXPECT_EQ(lista.Items(0).fDataMaxParaUpdate, kHoje);
    EXPECT_EQ(lista.Items(0).fFieldName, "Obs_Web");
    // The statement is built from these texts: only plain names and type words are taken.
    EXPECT_FALSE(lista.ListaAdd(kHoje, TblProd01, "X varchar(1), add Y", "VARCHAR", 1, 0, false, ""));
    // The size has its own argument, so a type that already brings parentheses is refused.
    EXPECT_FALSE(lista.ListaAdd(kHoje, TblProd01, "Obs2", "VARCHAR(10)", 0, 0, false, ""));
    // A number outside the table list is refused as well, and none of the refusals changes the
    // list.
    EXPECT_FALSE(lista.ListaAdd(kHoje, TDbGdbTable(99), "Obs2", "VARCHAR", 10, 0, false, ""));
    EXPECT_EQ(lista.Count(), 1);
}

TEST_F(ListaDbUpd, SalvarAcrescentaSoAsColunasQueFaltamEDuasVezesNaoMudaNada)
{
    TListaDbUpdField vazia(nullptr);
    // Nothing to do counts as success.
    EXPECT_TRUE(vazia.Salvar(banco->Conexao()));

    const int antes = Colunas("PROD01");
    TListaDbUpdField lista(nullptr);
    ASSERT_TRUE(lista.ListaAdd(kHoje, TblProd01, "Obs_Web", "VARCHAR", 60, 0, false, ""));
    ASSERT_TRUE(lista.ListaAdd(kHoje, TblProd01, "Valor_Web", "NUMERIC", 15, 2, true, "0"));
    // Given in lower case on purpose: the check for an existing column must ignore case, or the
    // statement would fail on a duplicate.
    ASSERT_TRUE(lista.ListaAdd(kHoje, TblProd01, "codprod", "VARCHAR", 20, 0, false, ""));  // exists already
    ASSERT_TRUE(lista.Salvar(banco->Conexao()));
    EXPECT_EQ(lista.Count(), 0);
    EXPECT_EQ(Colunas("PROD01"), antes + 2);
    // VALOR_WEB is left out of the insert, so the 0 read below can come only from the column's
    // default.
    banco->Conexao().ExecSQL("insert into PROD01 (CODPROD, OBS_WEB) values ('T1', 'ok')");
    TIBCQuery q(banco->Conexao());
    q.SQL("select OBS_WEB, VALOR_WEB from PROD01 where CODPROD = 'T1'");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), "ok");
    EXPECT_EQ(q.Fields(1).AsString(), "0");
    q.Close();

    // Again, in another letter case: nothing is added.
    ASSERT_TRUE(lista.ListaAdd(kHoje, TblProd01, "OBS_WEB", "VARCHAR", 60, 0, false, ""));
    ASSERT_TRUE(lista.ListaAdd(kHoje, TblProd01, "valor_web", "NUMERIC", 15, 2, true, "0"));
    EXPECT_TRUE(lista.Salvar(banco->Conexao()));
    EXPECT_EQ(Colunas("PROD01"), antes + 2);
    EXPECT_TRUE(gravador.Caixas().empty());
}

} // namespace
