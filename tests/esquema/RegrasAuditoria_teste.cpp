// Audit rows of the fiscally relevant tables: one per changed field, with the program's user code
// taken from the connection, and with no user code for a change made outside the program.
#include "esquema/RegrasApoio.h"
#include <gtest/gtest.h>

namespace regras_auditoria {

using namespace regras;

// The suite shares one database, and each test works inside its own transaction that it rolls back
// at the end. Rows written by one case are therefore gone before the next one reuses the same
// product or order codes.
class AuditoriaBanco : public testing::Test {
protected:
    static void SetUpTestSuite() { banco = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { banco.reset(); }
    static inline std::unique_ptr<BancoDeTeste> banco;
};

// A case is played in the order of its fields: the rows in preparar are written, alterar runs
// under a chosen user code, and auditoria must then find exactly one row.
struct CasoAuditoria {
    const char* caso;
    std::vector<const char*> preparar;  // rows as they are before the change
    const char* alterar;
    // The text is appended right after "from", so it has to begin with the table name and carry
    // its own where clause. It must be narrow enough to leave out audit rows of other fields
    // changed by the same statement.
    const char* auditoria;  // audit table and the condition that finds its row
    const char* anterior;   // old value as text; null: not checked
    // This is read only when anterior is not null, so a case that gives null there leaves both
    // values unchecked.
    const char* novo;
};

// The audit rows of one case, found by its condition; each row's user code and values.
struct LinhaAuditoria {
    // The value is kept as a TValor rather than a number, because a null user code has to stay
    // distinguishable from a real one.
    TValor usuario;
    std::string anterior, novo;
};

// The condition is pasted into the statement and not bound as a parameter, which is what lets one
// function read audit tables with different names and keys.
std::vector<LinhaAuditoria> Linhas(TIBCTransaction& tr, const std::string& condicao)
{
    TIBCQuery q(tr);
    // The text, numeric and date audit tables store values in different types. The casts bring
    // them to text so one structure can hold them, and a numeric value shows its four decimals:
    // 2.5 comes back as "2.5000".
    q.SQL("select COD_USR, cast(VALOR_ANTERIOR as varchar(500)) as VALOR_ANTERIOR,"
          " cast(VALOR_NOVO as varchar(500)) as VALOR_NOVO from " + condicao);
    q.Open();
    std::vector<LinhaAuditoria> r;
    // The select has no order by, so the order of several rows is not defined. Callers check that
    // there is a single row before they look at index 0.
    for (; !q.Eof(); q.Next())
        r.push_back({q.FieldByName("COD_USR").Value(), q.FieldByName("VALOR_ANTERIOR").AsString(),
                     q.FieldByName("VALOR_NOVO").AsString()});
    return r;
}

// Some entries pin down less obvious rules. In "totalizador do dia" the changed field is also used
// to find the row, and the audit row is found under the new value, '01T1700'. "venda bruta do dia"
// leaves the amount out of its insert and still expects the old value "0.0000". "documento
// cancelado" writes COD_USR = 5 in the row itself, yet the audit must show the user of the
// connection. The QTDA01 entries compare NOME_CAMPO without upper(), so the name must be stored in
// capitals there.
const CasoAuditoria casosAuditoria[] = {
    {"descricao do produto", {"insert into PROD01 (CODPROD, DESCR, VENDA) values ('00010', 'CANETA', 2)"},
     "update PROD01 set DESCR = 'CANETA AZUL' where CODPROD = '00010'",
     "AD_PROD01_TEXTO where CODPROD = '00010' and upper(NOME_CAMPO) = 'DESCR'", "CANETA", "CANETA AZUL"},
    {"preco do produto", {"insert into PROD01 (CODPROD, DESCR, VENDA) values ('00010', 'CANETA', 2)"},
     "update PROD01 set VENDA = 2.5 where CODPROD = '00010'",
     "AD_PROD01_NUMERICO where CODPROD = '00010' and upper(NOME_CAMPO) = 'VENDA'", "2.0000", "2.5000"},
    {"estoque de uma loja", {"insert into QTDA01 (CODPROD, NUMERO, LOJA7) values ('00010', '002', 4)"},
     "update QTDA01 set LOJA7 = 3 where CODPROD = '00010' and NUMERO = '002'",
     "AD_QTDA01_NUMERICO where CODPROD = '00010' and NUMERO = '002' and NOME_CAMPO = 'LOJA7'", "4.0000", "3.0000"},
    {"data do estoque",
     {"insert into QTDA01 (CODPROD, NUMERO, DTA_ESTOQUE) values ('00010', '002', '2026-01-31 18:00:00')"},
     "update QTDA01 set DTA_ESTOQUE = '2026-02-28 18:00:00' where CODPROD = '00010'",
     "AD_QTDA01_DATA where CODPROD = '00010' and NUMERO = '002' and NOME_CAMPO = 'DTA_ESTOQUE'", nullptr, nullptr},
    {"tipo do item",
     {"insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values ('A1', '01', '7', '00010', '001', 1, 2)"},
     "update MOVI01 set TIPO = '1' where PEDIDO = 'A1'",
     "AD_MOVI01_TEXTO where PEDIDO = 'A1' and CODPROD = '00010' and NUMERO = '001' and LOJA = '01'"
     " and upper(NOME_CAMPO) = 'TIPO'",
     "7", "1"},
    {"quantidade do item",
     {"insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values ('A1', '01', '7', '00010', '001', 1, 2)"},
     "update MOVI01 set QTDADE = 4 where PEDIDO = 'A1'",
     "AD_MOVI01_NUMERICO where PEDIDO = 'A1' and upper(NOME_CAMPO) = 'QTDADE'", "1.0000", "4.0000"},
    {"serie da impressora",
     {"insert into AC_ECF (CODIGO, MARCA, MODELO, NUM_FABRICACAO, NUM_SEQUENCIAL, TIPO_ECF, CNPJ_LOJA, IE_LOJA)"
      " values (3, 'M', 'X', 'BE0001', 1, 'ECF-IF', '1', '1')"},
     "update AC_ECF set NUM_FABRICACAO = 'BE0002' where CODIGO = 3",
     "AD_AC_A_IMPRESSORA_TEXTO where CODIGO = 3 and upper(NOME_CAMPO) = 'NUM_FABRICACAO'", "BE0001", "BE0002"},
    {"contador do dia fiscal", {"insert into AC_ECF_DIA (CODIGO, DATAMOV, CRZ) values (3, '2026-02-05', '000010')"},
     "update AC_ECF_DIA set CRZ = '000011' where CODIGO = 3",
     "AD_AC_ECF_DIA_TEXTO where CODIGO = 3 and DATAMOV = '2026-02-05' and upper(NOME_CAMPO) = 'CRZ'", "000010",
     "000011"},
    {"venda bruta do dia", {"insert into AC_ECF_DIA (CODIGO, DATAMOV) values (3, '2026-02-05')"},
     "update AC_ECF_DIA set VENDABRUTADIARIA = 10 where CODIGO = 3",
     "AD_AC_ECF_DIA_NUMERICO where CODIGO = 3 and upper(NOME_CAMPO) = 'VENDABRUTADIARIA'", "0.0000", "10.0000"},
    {"totalizador do dia",
     {"insert into AC_ECF_DIA_DETALHE (CODIGO, DATAMOV, TOTALIZADORPARCIAL) values (3, '2026-02-05', '01T1800')"},
     "update AC_ECF_DIA_DETALHE set TOTALIZADORPARCIAL = '01T1700' where CODIGO = 3",
     "AD_AC_ECF_DIA_DETALHE_TEXTO where CODIGO = 3 and TOTALIZADORPARCIAL = '01T1700'"
     " and upper(NOME_CAMPO) = 'TOTALIZADORPARCIAL'",
     "01T1800", "01T1700"},
    {"documento cancelado",
     {"insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, CANCELADO, DENOMINACAO) values ('A2', 3, 'N', 'CF')"},
     "update AC_ECF_PEDI01 set CANCELADO = 'S', COD_USR = 5 where PEDIDO = 'A2'",
     "AD_AC_ECF_PEDI01_TEXTO where PEDIDO = 'A2' and CODIGO_ECF = 3 and upper(NOME_CAMPO) = 'CANCELADO'", "N", "S"},
    {"valor do documento",
     {"insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, CANCELADO, DENOMINACAO, VALORTOTAL, DATA)"
      " values ('A2', 3, 'N', 'CF', 5, '2026-02-05 10:11:12')"},
     "update AC_ECF_PEDI01 set VALORTOTAL = 6 where PEDIDO = 'A2'",
     "AD_AC_ECF_PEDI01_NUMERICO where PEDIDO = 'A2' and CODIGO_ECF = 3 and upper(NOME_CAMPO) = 'VALORTOTAL'"
     " and DATA = '2026-02-05 10:11:12'",
     "5.0000", "6.0000"},
    {"comprovante da parcela",
     {"insert into AC_ECF_RECE01 (PEDIDO, PARCELA, CODIGO_ECF, DENOMINACAO, GNF) values ('A2', '001', 3, 'CC', '000001')"},
     "update AC_ECF_RECE01 set GNF = '000002' where PEDIDO = 'A2'",
     "AD_AC_ECF_RECE01_TEXTO where PEDIDO = 'A2' and PARCELA = '001' and CODIGO_ECF = 3 and upper(NOME_CAMPO) = 'GNF'",
     "000001", "000002"},
    {"emissao do comprovante",
     {"insert into AC_ECF_RECE01 (PEDIDO, PARCELA, CODIGO_ECF, DENOMINACAO) values ('A2', '001', 3, 'CC')"},
     "update AC_ECF_RECE01 set DATAHORA_EMISSAO = '2026-02-05 10:00:00' where PEDIDO = 'A2'",
     "AD_AC_ECF_RECE01_DATA where PEDIDO = 'A2' and upper(NOME_CAMPO) = 'DATAHORA_EMISSAO'", nullptr, nullptr},
};

TEST_F(AuditoriaBanco, CampoAlteradoGravaUmaLinhaComOUsuarioDoPrograma)
{
    for (const auto& c : casosAuditoria) {
        // Each case runs twice from the same starting rows, first with user code 17 and then with
        // none, so the two results differ only by the user.
        for (const std::string usuario : {"17", ""}) {
            SCOPED_TRACE(std::string(c.caso) + (usuario.empty() ? " fora do programa" : " pelo programa"));
            auto tr = banco->Transacao();
            for (const char* sql : c.preparar)
                Executar(tr, sql);
            // The code is set after the preparation, so the starting rows are written as if
            // outside the program and the change under test is the first one to carry the user.
            Usuario(tr, usuario);
            Executar(tr, c.alterar);
            const auto linhas = Linhas(tr, c.auditoria);
            // This has to be an ASSERT, since the lines below read linhas[0]. A failure leaves the
            // whole test, so the remaining cases are not run.
            ASSERT_EQ(linhas.size(), 1u);
            if (usuario.empty())
                EXPECT_TRUE(linhas[0].usuario.IsNull());
            else
                EXPECT_EQ(linhas[0].usuario.AsLargeInt(), 17);
            // The date cases give null here: for them the test checks that the row exists and who
            // made it, without depending on how a date is written as text.
            if (c.anterior) {
                EXPECT_EQ(linhas[0].anterior, c.anterior);
                EXPECT_EQ(linhas[0].novo, c.novo);
            }
            // The user code belongs to the connection and not to the rows that the rollback
            // undoes, so it is cleared by hand before the next round prepares its data.
            Usuario(tr, "");
            tr.Rollback();
        }
    }
}

TEST_F(AuditoriaBanco, GravacaoSemMudancaNaoAudita)
{
    auto tr = banco->Transacao();
    Executar(tr, "insert into PROD01 (CODPROD, DESCR, VENDA, UN) values ('00011', 'LAPIS', 1, null)");
    // A change is judged by value and not by the columns named in the update. 1.0000 equals the
    // stored 1 although it is written differently, and null over null counts as equal, which a
    // plain <> comparison in SQL would not decide.
    Executar(tr, "update PROD01 set DESCR = 'LAPIS', VENDA = 1.0000, UN = null where CODPROD = '00011'");
    // The counts also cover the insert above: creating a product leaves no rows in these two
    // tables, which hold changes of fields.
    EXPECT_EQ(Numero(tr, "select count(*) from AD_PROD01_TEXTO where CODPROD = '00011'"), 0);
    EXPECT_EQ(Numero(tr, "select count(*) from AD_PROD01_NUMERICO where CODPROD = '00011'"), 0);
    tr.Rollback();
}

TEST_F(AuditoriaBanco, ProdutosELinhasDeEstoqueIncluidosEApagados)
{
    // Each query finds the row for one product, and it is used twice below: once for its value and
    // once wrapped in a count.
    const struct {
        const char* caso;
        const char* sql;
        const char* auditoria;
    } casos[] = {
        {"produto incluido", "insert into PROD01 (CODPROD, DESCR) values ('00012', 'X')",
         "select COD_USR from AD_PROD01_INSERT where CODPROD = '00012'"},
        {"produto apagado", "delete from PROD01 where CODPROD = '00013'",
         "select COD_USR from AD_PROD01_DELETE where CODPROD = '00013'"},
        {"linha de estoque incluida", "insert into QTDA01 (CODPROD, NUMERO) values ('00012', '001')",
         "select COD_USR from AD_QTDA01_INSERT where CODPROD = '00012' and NUMERO = '001'"},
        {"linha de estoque apagada", "delete from QTDA01 where CODPROD = '00013'",
         "select COD_USR from AD_QTDA01_DELETE where CODPROD = '00013' and NUMERO = '001'"},
    };
    for (const auto& c : casos) {
        for (const std::string usuario : {"8", ""}) {
            SCOPED_TRACE(std::string(c.caso) + " [" + usuario + "]");
            auto tr = banco->Transacao();
            // Product 00013 and its stock line are there for the two delete cases, and are written
            // before the user code is set. They create insertion audit rows of their own, which
            // the queries for 00012 do not match.
            Executar(tr, "insert into PROD01 (CODPROD, DESCR) values ('00013', 'Y')");
            Executar(tr, "insert into QTDA01 (CODPROD, NUMERO) values ('00013', '001')");
            Usuario(tr, usuario);
            Executar(tr, c.sql);
            const auto v = Valor(tr, c.auditoria);
            if (usuario.empty())
                EXPECT_TRUE(v.IsNull());
            else
                EXPECT_EQ(v.AsLargeInt(), 8);
            // Counting over the same select proves that a null user code came from an existing
            // row, and that the row was not written twice.
            EXPECT_EQ(Numero(tr, std::string("select count(*) from (") + c.auditoria + ")"), 1);
            Usuario(tr, "");
            tr.Rollback();
        }
    }
}

TEST_F(AuditoriaBanco, EstoqueMovidoPorUmaVendaLevaOUsuarioDaVenda)
{
    // The stock column a sale lowers is marked as changed by the program, or outside it when the
    // item was written by something else.
    for (const std::string usuario : {"21", ""}) {
        SCOPED_TRACE(usuario.empty() ? "fora do programa" : "pelo programa");
        auto tr = banco->Transacao();
        // The stock line exists before the user code is set, so the audit row found later can only
        // come from the sale lowering it.
        Executar(tr, "insert into QTDA01 (CODPROD, NUMERO, LOJA2) values ('00014', '001', 9)");
        Usuario(tr, usuario);
        Executar(tr, "insert into PEDI01 (PEDIDO, TIPO, LOJA) values ('A3', '1', '02')");
        // The item is of type '1' in store '02' with quantity 2, so column LOJA2 goes from 9 to 7.
        // The test never updates QTDA01 itself; the database does it while storing the item, and
        // the audit of that inner update must still see the user.
        Executar(tr, "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('A3', '02', '1', '00014', '001', 2)");
        const auto linhas = Linhas(tr, "AD_QTDA01_NUMERICO where CODPROD = '00014' and NOME_CAMPO = 'LOJA2'");
        ASSERT_EQ(linhas.size(), 1u);
        // Both sides are true or false: the audit user must be null exactly when the sale was
        // written without a user code.
        EXPECT_EQ(linhas[0].usuario.IsNull(), usuario.empty());
        EXPECT_EQ(linhas[0].anterior, "9.0000");
        EXPECT_EQ(linhas[0].novo, "7.0000");
        Usuario(tr, "");
        tr.Rollback();
    }
}

TEST_F(AuditoriaBanco, CamposFiscaisDoPedidoAlteradosForaDoProgramaVaoParaATrilhaGeral)
{
    const struct {
        const char* usuario;
        int linhas;  // the program writes its own rows of the general trail
    } casos[] = {{"", 3}, {"4", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(*c.usuario ? "pelo programa" : "fora do programa");
        auto tr = banco->Transacao();
        Executar(tr, "insert into PEDI01 (PEDIDO, TIPO, PEDIDOIMP, BRUTO, DESCONTO) values ('0160360001', '1', '65', 10, 0)");
        Usuario(tr, c.usuario);
        // Four columns change but three rows are expected outside the program: OBS is not a fiscal
        // field and stays out of the trail.
        Executar(tr, "update PEDI01 set PEDIDOIMP = '55', BRUTO = 12.5, DESCONTO = 1, OBS = 'x'"
                     " where PEDIDO = '0160360001'");
        TIBCQuery q(tr);
        q.SQL("select NOME_CHAVEANDVALUE, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO, COD_USR"
              " from AD_GERAL_TEXTO where NOME_TABELA = 'PEDI01' order by NOME_CAMPO");
        q.Open();
        int linhas = 0;
        for (; !q.Eof(); q.Next(), ++linhas) {
            // The key is stored as text in the form column="value", with the order number inside
            // double quotes.
            EXPECT_EQ(q.FieldByName("NOME_CHAVEANDVALUE").AsString(), "PEDIDO=\"0160360001\"");
            EXPECT_EQ(q.FieldByName("OPERACAO").AsString(), "U");
            // The loop body runs for the case without a user only, since the other one expects no
            // rows, so the user code here is null by definition.
            EXPECT_TRUE(q.FieldByName("COD_USR").IsNull());
            if (q.FieldByName("NOME_CAMPO").AsString() == "PEDIDOIMP") {
                // The general trail keeps the values inside single quotes, unlike the audit tables
                // of each table, where the bare value is expected.
                EXPECT_EQ(q.FieldByName("VALOR_ANTERIOR").AsString(), "'65'");
                EXPECT_EQ(q.FieldByName("VALOR_NOVO").AsString(), "'55'");
            }
        }
        EXPECT_EQ(linhas, c.linhas);
        Usuario(tr, "");
        tr.Rollback();
    }
}

TEST_F(AuditoriaBanco, UsuarioQueNaoENumeroContaComoForaDoPrograma)
{
    auto tr = banco->Transacao();
    Executar(tr, "insert into PROD01 (CODPROD, DESCR) values ('00015', 'A')");
    Usuario(tr, "admin");
    // Text that is not a number must not make the update fail: the change goes through, and the
    // audit row is written with a null user.
    EXPECT_EQ(Erro([&] { Executar(tr, "update PROD01 set DESCR = 'B' where CODPROD = '00015'"); }), "");
    EXPECT_TRUE(Valor(tr, "select COD_USR from AD_PROD01_TEXTO where CODPROD = '00015'").IsNull());
    Usuario(tr, "");
    tr.Rollback();
}

} // namespace regras_auditoria
