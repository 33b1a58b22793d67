#include "BancoLocal.h"
#include <gtest/gtest.h>

namespace {

class IbcBanco : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        banco = std::make_unique<BancoLocal>();
        auto c = banco->Conectar();
        for (const char* ddl : {
                 "create table TIPOS (ID integer not null primary key, TEXTO varchar(40), FIXO char(5), "
                 "VALOR numeric(18,4), PRECO numeric(15,2), QTD double precision, QUANDO timestamp, DIA date, "
                 "HORA time, NOTA blob sub_type text, BIN blob, GRANDE bigint)",
                 "create table PESSOA (CODIGO integer not null primary key, NOME varchar(60) not null, "
                 "constraint UQ_PESSOA_NOME unique (NOME))",
                 "create generator GEN_TESTE"})
            c->ExecSQL(ddl);
    }
    static void TearDownTestSuite() { banco.reset(); }
    void SetUp() override
    {
        con = banco->Conectar();
        con->ExecSQL("delete from TIPOS");
        con->ExecSQL("delete from PESSOA");
    }
    static inline std::unique_ptr<BancoLocal> banco;
    std::unique_ptr<TIBCConnection> con;
};

TEST_F(IbcBanco, ValoresIdaEVolta)
{
    TIBCQuery ins(*con);
    ins.SQL("insert into TIPOS (ID, TEXTO, VALOR, QUANDO, NOTA) values (:ID, :TEXTO, :VALOR, :QUANDO, :NOTA)");
    ins.ParamByName("ID").AsInteger(1);
    ins.ParamByName("TEXTO").AsString("ação çÇ");
    ins.ParamByName("VALOR").AsCurrency(Currency::DeBruto(-12345678901234));
    ins.ParamByName("QUANDO").AsDateTime(EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7, 250));
    ins.ParamByName("NOTA").AsString("linha 1\nlinha 2");
    ins.ExecSQL();
    EXPECT_EQ(ins.RowsAffected(), 1);

    TIBCQuery q(*con);
    q.SQL("select * from TIPOS where ID = :ID");
    q.ParamByName("ID").AsInteger(1);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("TEXTO").AsString(), "ação çÇ");
    EXPECT_EQ(q.FieldByName("VALOR").AsCurrency().Bruto(), -12345678901234);
    EXPECT_DOUBLE_EQ(q.FieldByName("QUANDO").AsDateTime(), EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7, 250));
    EXPECT_EQ(q.FieldByName("NOTA").AsString(), "linha 1\nlinha 2");
    EXPECT_TRUE(q.FieldByName("FIXO").IsNull());
}

}  // namespace
