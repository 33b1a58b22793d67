/*
 * Checks how typed values reach the rows of a FireDAC array parameter and then the database. Rows
 * are filled through FDArrayDML_ParamAtribuir, sent as one batch by SqlFD_ExecutarArray, and read
 * back over a different connection from the one that wrote them. One test runs two batches on the
 * same query; the other executes nothing and inspects the parameter itself.
 */
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDBFireDACArrayDML.h"
#include "plataforma/windows/AmbienteTeste.h"
#include <gtest/gtest.h>

using namespace core;

namespace {

class ArrayDML : public AmbienteWindows {
protected:
    static void SetUpTestSuite()
    {
        banco = BancoDeTeste::Novo();
        banco->Conexao().ExecSQL("create table T_ARR (ID integer not null primary key, TXT varchar(20), "
                                 "INT_ integer, REAL_ double precision, MOEDA numeric(15,4), DIA date, "
                                 "MOMENTO timestamp)");
    }
    static void TearDownTestSuite() { banco.reset(); }
    void SetUp() override
    {
        // The table lives as long as the suite, so rows left by an earlier test would still hold
        // their primary keys.
        banco->Conexao().ExecSQL("delete from T_ARR");
        conexao.Params().Database(banco->Conexao().Database());
        conexao.Params().UserName(banco->Conexao().Username());
        conexao.Params().Password(banco->Conexao().Password());
    }
    // The column name is joined into the SQL because a parameter can only stand for a value.
    // Reading through banco's connection means that only rows committed by conexao are seen.
    static TValor Coluna(int id, const char* coluna)
    {
        TIBCQuery q(banco->Conexao());
        q.SQL(std::string("select ") + coluna + " from T_ARR where ID = :ID");
        q.ParamByName("ID").AsInteger(id);
        q.Open();
        return q.Fields(0).Value();
    }
    static inline std::unique_ptr<BancoDeTeste> banco;
    TFDConnection conexao;
    GravadorMensagens gravador;
};

const char* kInsert = "insert into T_ARR (ID, TXT, INT_, REAL_, MOEDA, DIA, MOMENTO) "
                      "values (:ID, :TXT, :INT_, :REAL_, :MOEDA, :DIA, :MOMENTO)";

// Puts the same v into each column except ID under a different field type, so a single value
// exercises every conversion. Here i is the array row, counted from 0, while id is the key stored.
void Linha(TFDQuery& q, int i, int id, const TValor& v)
{
    FDArrayDML_ParamAtribuir(q, "ID", i, ftInteger, id);
    FDArrayDML_ParamAtribuir(q, " TXT ", i, ftString, v);  // the name is trimmed
    FDArrayDML_ParamAtribuir(q, "INT_", i, ftInteger, v);
    FDArrayDML_ParamAtribuir(q, "REAL_", i, ftFloat, v);
    FDArrayDML_ParamAtribuir(q, "MOEDA", i, ftCurrency, v);
    FDArrayDML_ParamAtribuir(q, "DIA", i, ftDate, v);
    FDArrayDML_ParamAtribuir(q, "MOMENTO", i, ftDateTime, v);
}

} // namespace

TEST_F(ArrayDML, CadaTipoNaSuaLinhaENuloSobreUmLoteAnterior)
{
    const TDateTime momento = EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7);
    // One query serves both batches, so its parameters still hold the first batch's dates when the
    // second is filled.
    TSqlFDQueryLocal q(conexao);
    q->SQL(kInsert);
    for (int i = 0; i < 5; ++i)
        Linha(*q, i, i + 1, TValor::Data(momento + i));
    ASSERT_TRUE(SqlFD_ExecutarArray(*q, 5, true, false));

    // The next batch fills the same rows again, row 3 with a null of every type.
    for (int i = 0; i < 5; ++i)
        Linha(*q, i, i + 11, i == 3 ? TValor::Null() : TValor(7.5));
    ASSERT_TRUE(SqlFD_ExecutarArray(*q, 5, true, false));
    EXPECT_TRUE(gravador.Caixas().empty());

    // Row 3 of the second batch has ID 3 + 11 = 14, and its neighbour, row 2, has ID 13. Checking
    // both shows that the null replaced the old date and stayed within its own row.
    for (const char* coluna : {"TXT", "INT_", "REAL_", "MOEDA", "DIA", "MOMENTO"}) {
        SCOPED_TRACE(coluna);
        EXPECT_TRUE(Coluna(14, coluna).IsNull());
        EXPECT_FALSE(Coluna(13, coluna).IsNull());
    }
    EXPECT_EQ(Coluna(13, "TXT").AsString(), TValor(7.5).AsString());
    EXPECT_EQ(Coluna(13, "INT_").AsInteger(), 8);  // as an integer, rounded as the engine converts
    EXPECT_DOUBLE_EQ(Coluna(13, "REAL_").AsFloat(), 7.5);
    EXPECT_EQ(Coluna(13, "MOEDA").AsCurrency(), Currency::DeDouble(7.5));
    // The first batch: a date drops the time, a date-time keeps it.
    EXPECT_DOUBLE_EQ(Coluna(1, "DIA").AsDateTime(), EncodeDate(2026, 3, 14));
    // The tolerance is in days: 1e-8 is about 0.9 ms.
    EXPECT_NEAR(Coluna(1, "MOMENTO").AsDateTime(), momento, 1e-8);
}

TEST_F(ArrayDML, TipoSemConversaoNaoMexeNaLinha)
{
    TSqlFDQueryLocal q(conexao);
    q->SQL(kInsert);
    FDArrayDML_ParamAtribuir(*q, "TXT", 0, ftString, TValor("antes"));
    FDArrayDML_ParamAtribuir(*q, "TXT", 0, ftBlob, TValor("depois"));
    FDArrayDML_ParamAtribuir(*q, "TXT", 0, ftBoolean, TValor(true));
    // One check covers both calls above, since a write by either would have replaced "antes".
    EXPECT_EQ(q->ParamByName("TXT").ValorLinha(0).AsString(), "antes");
    FDArrayDML_ParamAtribuir(*q, "TXT", 0, ftBlob, TValor::Null());  // a null clears whatever the type
    EXPECT_TRUE(q->ParamByName("TXT").ValorLinha(0).IsNull());
}
