/*
 * Checks the order complement table PEDI01_CPL, which holds one value for each order, module and
 * field. The first tests compare names, amounts and SQL as text, with no database. The later ones
 * point a data module at the suite's test database and publish it in the global DmMasterFireDAC,
 * through which the write and read functions work. Results are then read back over the suite's own
 * connection, apart from the one under test.
 */
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaDBFireDAC.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uPedi01Cpl.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>

using namespace shell;

// These names are stored in the table as part of its key, so a changed spelling would no longer
// find rows already written. A value outside the enumeration gives an empty text.
TEST(Pedi01Cpl_ModuloToStr, NomesGuardadosEmMaiusculas)
{
    const struct { TPedi01Cpl_Modulo modulo; const char* nome; } casos[] = {
        {pcVenda_NFeComDescontoSimulado, "VENDA_NFECOMDESCONTOSIMULADO"},
        {pcVenda_ePharmaWeb, "EPHARMAWEB"},
        {pcTroca, "TROCA"},
        {pcEtapasDeProducaoObs, "ETAPASDEPRODUCAOOBS"},
        {pcValePresenteValor, "VALEPRESENTEVALOR"},
        {pcDesmembracaoEvetivada, "DESMEMBRACAOEFETIVADA"},  // spelled with an f
        {pcCrmBonus, "CRMBONUS"},
        {pcGeral, "GERAL"},
        {TPedi01Cpl_Modulo(99), ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Pedi01Cpl_ModuloToStr(c.modulo), c.nome);

    EXPECT_EQ(Pedi01Cpl_TrocaStatusToStr("RP"), "Reparado");
    EXPECT_EQ(Pedi01Cpl_TrocaStatusToStr("SR"), "Sem reparo");
    EXPECT_EQ(Pedi01Cpl_TrocaStatusToStr("CD"), "Crédito gerado");
    // Status codes are compared with their case, and an unknown or empty code gives an empty text.
    EXPECT_EQ(Pedi01Cpl_TrocaStatusToStr("rp"), "");
    EXPECT_EQ(Pedi01Cpl_TrocaStatusToStr(""), "");
}

// Amounts are read here with a decimal comma but stored with a point. The last case has half a
// cent: 1234567,125 goes up to 1234567.13.
TEST(Pedi01Cpl_ValorTexto, DuasCasasComPonto)
{
    const struct { Currency valor; const char* texto; } casos[] = {
        {Currency::Ler("12,5"), "12.50"},
        {Currency::Ler("-30"), "-30.00"},
        {Currency(), "0.00"},
        {Currency::Ler("1234567,125"), "1234567.13"},  // no thousands separator, rounded to cents
    };
    for (const auto& c : casos)
        EXPECT_EQ(Pedi01Cpl_ValorTexto(c.valor), c.texto);
}

TEST(Pedi01Cpl_SqlGravar, CamposEmOrdemCampoEmMaiusculasValoresCitados)
{
    // The SQL builder takes the user code from this global and puts it in the last column, here
    // the 7. The old value is kept so that other tests find it unchanged.
    const int usuarioAntes = vCodUsr;
    vCodUsr = 7;
    // The text is compared in full, line breaks included. The field name is turned to upper case,
    // while the value goes in as given.
    EXPECT_EQ(Pedi01Cpl_SqlGravar(false, false, "1001", pcGeral, "Troco", "2.50"),
              "INSERT INTO Pedi01_Cpl\r\n       (Pedido,Modulo,Campo,Valor,Cod_Usr)\r\n"
              "VALUES ('1001','GERAL','TROCO','2.50',7)");
    // Matching by order or not, the update or insert matches the table's key.
    const std::string comPedido = Pedi01Cpl_SqlGravar(true, true, "1001", pcTroca, "CreditoUtilizado", "O'k");
    // Only the second flag differs between the two calls, and it must not change the SQL.
    EXPECT_EQ(comPedido, Pedi01Cpl_SqlGravar(true, false, "1001", pcTroca, "CreditoUtilizado", "O'k"));
    EXPECT_NE(comPedido.find("'O''k'"), std::string::npos) << comPedido;
    EXPECT_NE(comPedido.find("Matching (Pedido, Modulo, Campo)"), std::string::npos) << comPedido;
    // Reached even when a check above fails, because EXPECT goes on; an ASSERT there would skip
    // this and leave the 7 behind.
    vCodUsr = usuarioAntes;

    EXPECT_EQ(Pedi01Cpl_SqlExcluir("10'01", pcGeral, "troco"),
              "Delete From Pedi01_Cpl \r\nWhere Pedido='10''01' and Modulo='GERAL' and Campo='TROCO'");
}

TEST(Pedi01Cpl_SqlCreditoTroca, PrefixoEmCadaLinhaEClienteSoQuandoDado)
{
    // With no customer and a prefix of two spaces, each line must begin with the prefix, and the
    // text ends with the prefix on a line of its own.
    const std::string sql = Pedi01Cpl_SqlCreditoTroca("", true, "  ");
    size_t linhas = 0;
    // Visits the start of each line. The count goes up only when a line break was found, as the
    // break at the last line skips the increment.
    for (size_t inicio = 0;; ++linhas) {
        EXPECT_EQ(sql.compare(inicio, 2, "  "), 0) << sql.substr(inicio, 20);
        const size_t fim = sql.find("\r\n", inicio);
        if (fim == std::string::npos) {
            EXPECT_EQ(sql.substr(inicio), "  ") << "the prefix closes the text";
            break;
        }
        inicio = fim + 2;
    }
    // Keeps the loop from passing on a text with hardly any lines in it.
    EXPECT_GT(linhas, 5u);
    EXPECT_EQ(sql.find("CodForn ="), std::string::npos);
    EXPECT_NE(Pedi01Cpl_SqlCreditoTroca("0'1", false, "").find("(p.CodForn = '0''1')"), std::string::npos);
}

namespace {

class Pedi01CplBanco : public testing::Test {
protected:
    static void SetUpTestSuite() { banco = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { banco.reset(); }
    void SetUp() override
    {
        banco->Conexao().ExecSQL("delete from PEDI01_CPL");
        banco->Conexao().ExecSQL("delete from PEDI01");
        // The handler has to go before the first connection, or the settings made below would not
        // be the ones that count.
        dm.ConexaoPrincipal.BeforeConnect = nullptr;  // straight on the suite's database, not the station's
        dm.ConexaoPrincipal.Params().Database(banco->Caminho());
        dm.ConexaoPrincipal.Params().UserName(banco->Usuario());
        dm.ConexaoPrincipal.Params().Password(banco->Senha());
        // The functions under test take no connection and find it through this pointer, so it must
        // be set before any of them is called.
        DmMasterFireDAC = &dm;
        vCodUsr = 3;
    }
    // dm is a member and is destroyed after TearDown, so the global would otherwise point to a
    // dead object.
    void TearDown() override { DmMasterFireDAC = nullptr; }  // not the module about to go
    // Returns a whole result as one text, with "|" between fields and ";" after each row: two rows
    // of two fields read "A|1;B|2;", and no rows give an empty text.
    std::string Ler(const std::string& sql)
    {
        TIBCQuery q(banco->Conexao());
        q.SQL(sql);
        q.Open();
        std::string v;
        for (; !q.Eof(); q.Next()) {
            for (int i = 0; i < q.FieldCount(); ++i)
                v += (i ? "|" : "") + q.Fields(i).AsString();
            v += ";";
        }
        return v;
    }
    // The arguments go into the SQL as they are, so they must not contain a quote.
    void Pedido(const char* pedido, const char* tipo, const char* cliente)
    {
        banco->Conexao().ExecSQL(std::string("insert into PEDI01 (PEDIDO, TIPO, CODFORN) values ('") + pedido +
                                 "', '" + tipo + "', '" + cliente + "')");
    }
    // Uses the plain insert, so the same field can be given only once for an order. A failed
    // ASSERT leaves just this helper; the test that called it goes on.
    void Credito(const char* pedido, const char* campo, const char* valor)
    {
        ASSERT_TRUE(Pedi01Cpl_Gravar(false, false, pedido, pcTroca, campo, valor));
    }

    static inline std::unique_ptr<BancoDeTeste> banco;
    TDmMasterFireDAC dm{nullptr};
};

} // namespace

TEST_F(Pedi01CplBanco, CampoGravadoLidoEApagadoEmMaiusculas)
{
    ASSERT_TRUE(Pedi01Cpl_Gravar(true, true, "1001", pcGeral, "Troco", Pedi01Cpl_ValorTexto(Currency::Ler("2,5"))));
    EXPECT_EQ(Ler("select PEDIDO, MODULO, CAMPO, VALOR, COD_USR from PEDI01_CPL"), "1001|GERAL|TROCO|2.50|3;");
    EXPECT_EQ(core::SqlFD_ConexaoUsuarios(dm.ConexaoPrincipal), 0) << "query and transaction released";

    // Starts with a text that is not in the table, so a read that leaves it untouched is noticed.
    std::string valor = "lixo";
    for (const char* campo : {"Troco", "TROCO", "troco"}) {
        SCOPED_TRACE(campo);
        EXPECT_TRUE(Pedi01Cpl_ValorLer("1001", pcGeral, campo, valor));
        EXPECT_EQ(valor, "2.50");
    }
    EXPECT_FALSE(Pedi01Cpl_ValorLer("1002", pcGeral, "Troco", valor));
    // A miss empties the output; the 2.50 of the read before must not remain.
    EXPECT_EQ(valor, "");
    // Order and field exist, but under another module, which is part of the key.
    EXPECT_FALSE(Pedi01Cpl_ValorLer("1001", pcTroca, "Troco", valor));

    banco->Conexao().ExecSQL(Pedi01Cpl_SqlExcluir("1001", pcGeral, "troco"));
    EXPECT_FALSE(Pedi01Cpl_ValorLer("1001", pcGeral, "Troco", valor));
    EXPECT_EQ(Ler("select count(*) from PEDI01_CPL"), "0;");
}

TEST_F(Pedi01CplBanco, AtualizarOuInserirNaoTrocaOValorDeOutroPedido)
{
    // Both orders use the same module and field. If the match left out the order, the second write
    // would replace A's value with 2 instead of adding a row.
    ASSERT_TRUE(Pedi01Cpl_Gravar(true, false, "A", pcGeral, "X", "1"));
    ASSERT_TRUE(Pedi01Cpl_Gravar(true, false, "B", pcGeral, "X", "2"));
    EXPECT_EQ(Ler("select PEDIDO, VALOR from PEDI01_CPL order by PEDIDO"), "A|1;B|2;");
    ASSERT_TRUE(Pedi01Cpl_Gravar(true, true, "A", pcGeral, "X", "O'Brien"));
    EXPECT_EQ(Ler("select PEDIDO, VALOR from PEDI01_CPL order by PEDIDO"), "A|O'Brien;B|2;");
    std::string valor;
    EXPECT_TRUE(Pedi01Cpl_ValorLer("A", pcGeral, "x", valor));
    EXPECT_EQ(valor, "O'Brien");
}

TEST_F(Pedi01CplBanco, InsercaoRepetidaFalhaENadaFicaPelaMetade)
{
    ASSERT_TRUE(Pedi01Cpl_Gravar(false, false, "1001", pcTroca, "CreditoDisponivel", "10.00"));
    GravadorMensagens gravador;
    // The first flag is off, so this is a plain insert and the table's key refuses the second row.
    // The function reports that as false, and the stored 10.00 stays.
    EXPECT_FALSE(Pedi01Cpl_Gravar(false, false, "1001", pcTroca, "CreditoDisponivel", "99.00"));
    EXPECT_EQ(Ler("select VALOR from PEDI01_CPL"), "10.00;");
    // The failed write must release its query and transaction just as a successful one does.
    EXPECT_EQ(core::SqlFD_ConexaoUsuarios(dm.ConexaoPrincipal), 0);
}

TEST_F(Pedi01CplBanco, CreditoDeTrocaPorClienteEPorLinha)
{
    Pedido("V1", "1", "000001");  // sale: credit created 100, all used in another sale
    Pedido("V2", "1", "000001");
    Pedido("D1", "5", "000002");  // customer return: 100 created, 30 used in a consignment
    Pedido("K1", "K", "000002");
    Pedido("X1", "2", "000002");  // another kind of order does not count
    Credito("V1", "CreditoDisponivel", "100.00");
    Credito("V2", "CreditoUtilizado", "100");
    Credito("D1", "CreditoDisponivel", "100.00");
    Credito("K1", "CreditoUtilizado", "30.00");
    Credito("X1", "CreditoDisponivel", "500.00");
    ASSERT_TRUE(Pedi01Cpl_Gravar(false, false, "D1", pcTroca, "EnvioParaAnalise", "5.00"));  // not a credit row

    // The dates of the two credit rows themselves: D1's other row was written later, maybe in another second.
    const std::string datas =
        Ler("select max(case when PEDIDO = 'D1' and CAMPO = 'CREDITODISPONIVEL' then DATA end), "
            "max(case when PEDIDO = 'K1' and CAMPO = 'CREDITOUTILIZADO' then DATA end) from PEDI01_CPL");
    // Grouped by customer, 000002 has 100 created less 30 used, which is 70; the 500 of X1 and the
    // 5 for analysis stay out. Customer 000001 comes to 100 - 100 = 0 and gets no row. The substr
    // drops the closing ";" from the dates so that they fit between the other fields.
    EXPECT_EQ(Ler(Pedi01Cpl_SqlCreditoTroca("", true, "")), "000002|" + datas.substr(0, datas.size() - 1) + "|70;");
    EXPECT_EQ(Ler(Pedi01Cpl_SqlCreditoTroca("000001", true, "")), "");
    // The query must also work inside another one, with its amount under the name Valor.
    EXPECT_EQ(Ler("select Valor from (" + Pedi01Cpl_SqlCreditoTroca("000002", true, "") + ")"), "70;");

    // Ungrouped, each credit row comes out by itself, and used credit has a negative sign, so a
    // plain sum gives the balance.
    EXPECT_EQ(Ler("select Pedido, CodClie, Campo, Valor from (" + Pedi01Cpl_SqlCreditoTroca("000002", false, "") +
                  ") order by Pedido"),
              "D1|000002|CREDITODISPONIVEL|100;K1|000002|CREDITOUTILIZADO|-30;");
    // The four rows are those of V1, V2, D1 and K1.
    EXPECT_EQ(Ler("select count(*) from (" + Pedi01Cpl_SqlCreditoTroca("", false, "") + ")"), "4;");
}

namespace {

// A database of its own whose complement table has lost its key, the only way to hold two rows of one
// order, module and field.
class Pedi01CplSemChave : public Pedi01CplBanco {};

} // namespace

// A suite of its own makes gtest run the inherited SetUpTestSuite again, so the dropped key and
// the stopped trigger do not reach the other tests.
TEST_F(Pedi01CplSemChave, LeituraTrazOValorMaisNovoPorData)
{
    banco->Conexao().ExecSQL("alter table PEDI01_CPL drop constraint PK_PEDI01_CPL");
    banco->Conexao().ExecSQL("alter trigger PEDI01_CPL_DATA inactive");  // the dates below stay as written
    // The newest row is written second of three, so taking the first or the last one inserted
    // would give the wrong value, and so would the highest text, "velho".
    for (const char* linha : {"'velho', '2026-01-05 10:00:00'", "'novo', '2026-03-05 10:00:00'",
                              "'meio', '2026-02-05 10:00:00'"})
        banco->Conexao().ExecSQL(std::string("insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR, DATA) "
                                             "values ('1001', 'GERAL', 'TROCO', ") + linha + ")");
    std::string valor;
    EXPECT_TRUE(Pedi01Cpl_ValorLer("1001", pcGeral, "troco", valor));
    EXPECT_EQ(valor, "novo");
}
