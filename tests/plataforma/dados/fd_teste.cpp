#include "plataforma/dados/fd.h"
#include "BancoLocal.h"
#include <gtest/gtest.h>

namespace {

class FdBanco : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        banco = std::make_unique<BancoLocal>(
            "create table ITEM (ID integer not null primary key, NOME varchar(20), PRECO numeric(18,4), "
            "DATA timestamp)");
    }
    static void TearDownTestSuite() { banco.reset(); }
    void SetUp() override
    {
        con.Params().DriverID("FB");
        con.Params().Database(banco->Caminho());
        con.Params().UserName("SYSDBA");
        con.Open();
        con.ExecSQL("delete from ITEM");
    }
    static inline std::unique_ptr<BancoLocal> banco;
    TFDConnection con;
};

TEST_F(FdBanco, ParametrosDaConexaoEConsulta)
{
    EXPECT_TRUE(con.Connected());
    EXPECT_EQ(con.Params().Values("database"), banco->Caminho());  // names without case
    TFDQuery q(con);
    q.SQL("insert into ITEM (ID, NOME, PRECO) values (:ID, :NOME, :PRECO)");
    q.ParamByName("ID").AsInteger(1);
    q.ParamByName("NOME").AsString("Pão de açúcar");
    q.ParamByName("PRECO").AsCurrency(Currency::DeBruto(99999));
    q.ExecSQL();
    q.SQL("select * from ITEM");
    q.Open();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Pão de açúcar");
    EXPECT_EQ(q.FieldByName("PRECO").AsCurrency().Bruto(), 99999);
    EXPECT_EQ(con.ExecSQLScalar("select count(*) from ITEM").AsInteger(), 1);
    EXPECT_TRUE(con.ExecSQLScalar("select NOME from ITEM where ID = 0").IsNull());
}

TEST_F(FdBanco, ErroComPrefixoDaPilhaETextoDoServidor)
{
    con.ExecSQL("insert into ITEM (ID) values (1)");
    try {
        con.ExecSQL("insert into ITEM (ID) values (1)");
        FAIL();
    } catch (const EFDDBEngineException& e) {
        std::string m = e.what();
        EXPECT_EQ(m.rfind("[FireDAC][Phys][FB]", 0), 0u) << m;
        EXPECT_NE(m.find("violation of PRIMARY or UNIQUE KEY constraint"), std::string::npos) << m;
        EXPECT_EQ(e.ErrorCode(), 335544665);
    }
}

TEST_F(FdBanco, ExecucaoEmArray)
{
    TFDQuery q(con);
    q.SQL("insert into ITEM (ID, NOME, PRECO, DATA) values (:ID, :NOME, :PRECO, :DATA)");
    q.Params().ArraySize(3);
    for (int i = 0; i < 3; ++i) {
        q.ParamByName("ID").AsIntegers(i, i + 1);
        q.ParamByName("NOME").AsStrings(i, "item " + std::to_string(i));
        q.ParamByName("PRECO").AsCurrencys(i, Currency::DeBruto(10000 * (i + 1)));
        q.ParamByName("DATA").AsDateTimes(i, EncodeDate(2026, 1, i + 1));
    }
    q.ParamByName("NOME").Clear(1);  // one row null
    q.Execute(3);
    EXPECT_EQ(q.RowsAffected(), 3);
    q.SQL("select * from ITEM order by ID");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 3);
    q.Next();
    EXPECT_TRUE(q.FieldByName("NOME").IsNull());
    EXPECT_EQ(q.FieldByName("PRECO").AsCurrency().Bruto(), 20000);
    q.Next();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "item 2");
}

TEST_F(FdBanco, ArrayComFalhaNaoDeixaMetade)
{
    TFDQuery q(con);
    q.SQL("insert into ITEM (ID) values (:ID)");
    q.Params().ArraySize(3);
    const int ids[] = {1, 2, 1};  // the third row repeats the key
    for (int i = 0; i < 3; ++i)
        q.ParamByName("ID").AsIntegers(i, ids[i]);
    EXPECT_THROW(q.Execute(3), EFDDBEngineException);
    EXPECT_FALSE(con.InTransaction());
    EXPECT_EQ(con.ExecSQLScalar("select count(*) from ITEM").AsInteger(), 0);

    q.ParamByName("ID").AsIntegers(2, 3);  // mended, the whole array runs again
    q.Execute(3);
    EXPECT_EQ(q.RowsAffected(), 3);
    EXPECT_EQ(con.ExecSQLScalar("select count(*) from ITEM").AsInteger(), 3);
    EXPECT_FALSE(con.InTransaction());
}

TEST_F(FdBanco, TransacaoPropria)
{
    TFDTransaction tr(con);
    TFDQuery q(con, tr);
    q.AutoCommit(false);
    q.SQL("insert into ITEM (ID) values (5)");
    q.ExecSQL();
    tr.Rollback();
    EXPECT_EQ(con.ExecSQLScalar("select count(*) from ITEM").AsInteger(), 0);
    q.ExecSQL();
    tr.Commit();
    EXPECT_EQ(con.ExecSQLScalar("select count(*) from ITEM").AsInteger(), 1);
}

}  // namespace
