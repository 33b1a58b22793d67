// Rules the database keeps for the programs: derived amounts, stored-at moments, lot ids, history
// copies of cancelled orders and removed installments, registers that may not be deleted, and the
// small procedures and views the screens read.
#include "esquema/RegrasApoio.h"
#include <gtest/gtest.h>

namespace regras_banco {

using namespace regras;

// One database serves the whole suite. The tests undo their work with a rollback, except the one
// on stored moments, which commits and then deletes its rows. Generators are not undone by a
// rollback, so a test that depends on one has to read its current value first.
class RegrasBanco : public testing::Test {
protected:
    static void SetUpTestSuite() { banco = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { banco.reset(); }
    static inline std::unique_ptr<BancoDeTeste> banco;
};

// Store and document type are fixed at '01', and the view test relies on that type to find its
// description. No order row is needed: several tests create installments for orders that do not
// exist in PEDI01.
void Parcela(TIBCTransaction& tr, const std::string& pedido, const std::string& parcela, double valor,
             const std::string& cliente = "000001")
{
    Executar(tr,
             "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, VL_DEVI) values (:P, :N, '01', '01', :C, :V)",
             {{"P", pedido}, {"N", parcela}, {"C", cliente}, {"V", valor}});
}

// A table name cannot be a bound parameter, so it is joined to the text, while the order number is
// bound.
int Contar(TIBCTransaction& tr, const std::string& tabela, const std::string& pedido)
{
    // The table names come from the tests themselves.
    return int(Valor(tr, "select count(*) from " + tabela + " where PEDIDO = :P", {{"P", pedido}}).AsLargeInt());
}

TEST_F(RegrasBanco, ValorLiquidoDaParcelaEDerivado)
{
    const struct {
        const char* caso;
        // The fragment closes the column list and opens the values, and the test adds the
        // beginning and the last parenthesis. This way each case chooses which amounts it fills in
        // and which it leaves to the database.
        const char* insercao;  // after the key columns
        const char* alteracao;
        // The net amount is value plus addition minus discount: 100 + 7.5 - 2.25 = 105.25, and
        // 97.75 once the addition is set to zero. These figures are exact in binary, so comparing
        // them with plain equality is fine.
        double antes, depois;
    } casos[] = {
        {"sem acrescimo nem desconto", "VL_DEVI) values ('R1', '001', 100", "VL_DEVI = 80", 100, 80},
        {"acrescimo e desconto", "VL_DEVI, VL_ACRESC, VL_DESC) values ('R1', '001', 100, 7.5, 2.25",
         "VL_ACRESC = 0", 105.25, 97.75},
        {"desconto dado na baixa", "VL_DEVI) values ('R1', '001', 50", "VL_DESC = 50", 50, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        auto tr = banco->Transacao();
        Executar(tr, std::string("insert into RECE01 (PEDIDO, PARCELA, ") + c.insercao + ")");
        EXPECT_EQ(Numero(tr, "select VL_DEVI_LIG from RECE01 where PEDIDO = 'R1'"), c.antes);
        Executar(tr, std::string("update RECE01 set ") + c.alteracao + " where PEDIDO = 'R1'");
        EXPECT_EQ(Numero(tr, "select VL_DEVI_LIG from RECE01 where PEDIDO = 'R1'"), c.depois);
        // A value written by a program is replaced by the derived one.
        Executar(tr, "update RECE01 set VL_DEVI_LIG = 12345 where PEDIDO = 'R1'");
        EXPECT_EQ(Numero(tr, "select VL_DEVI_LIG from RECE01 where PEDIDO = 'R1'"), c.depois);
        tr.Rollback();
    }
}

TEST_F(RegrasBanco, ComplementosGuardamQuandoForamGravados)
{
    // The inserts give DATA as null and the changes do not mention it, so in both steps the moment
    // has to come from the database. The "update or insert" finds the existing row by its three
    // matching columns and therefore takes the update path.
    const struct {
        const char* tabela;
        const char* insercao;
        const char* alteracao;
    } casos[] = {
        {"PEDI01_CPL", "insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR, DATA) values ('C1', 'TROCA', 'CREDITODISPONIVEL', '10.00', null)",
         "update or insert into Pedi01_Cpl (PEDIDO, MODULO, CAMPO, VALOR) values ('C1', 'TROCA', 'CREDITODISPONIVEL', '5.00') matching (PEDIDO, MODULO, CAMPO)"},
        {"RECE01_CPL", "insert into RECE01_CPL (PEDIDO, PARCELA, MODULO, CAMPO, VALOR, DATA) values ('C1', '001', 'TEF', 'CUPOM', 'x', null)",
         "update RECE01_CPL set VALOR = 'y' where PEDIDO = 'C1'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        const std::string data = std::string("select DATA from ") + c.tabela + " where PEDIDO = 'C1'";
        TDateTime gravado;
        {
            auto tr = banco->Transacao();
            // The reference moment is read from the server, the same clock that stamps the row, so
            // a difference with the clock of the test machine does not matter.
            const TDateTime antes = Valor(tr, "select current_timestamp from rdb$database").AsDateTime();
            Executar(tr, c.insercao);
            const auto v = Valor(tr, data);
            ASSERT_FALSE(v.IsNull());
            gravado = v.AsDateTime();
            EXPECT_GE(gravado, antes);
            // The row is committed so that a second transaction can change it later. For the same
            // reason a rollback cannot clean up, and the row is deleted at the end.
            tr.Commit();
        }
        auto tr = banco->Transacao();
        // Wait for the server clock to move past the stored moment, so a refresh shows.
        TDateTime agora = gravado;
        // Each query is a new statement and gets a fresh current_timestamp, so the loop ends as
        // soon as the server reports a later moment.
        while (agora <= gravado)
            agora = Valor(tr, "select current_timestamp from rdb$database").AsDateTime();
        Executar(tr, c.alteracao);
        // agora is strictly later than the first stored moment, so a DATA left as it was would
        // fail here.
        EXPECT_GE(Valor(tr, data).AsDateTime(), agora);
        Executar(tr, std::string("delete from ") + c.tabela + " where PEDIDO = 'C1'");
        tr.Commit();
    }
}

TEST_F(RegrasBanco, LoteSemIdRecebeODoGerador)
{
    auto tr = banco->Transacao();
    // A step of 0 reads the generator without advancing it, so the next id handed out will be this
    // value plus 1. Reading it avoids assuming a starting number.
    const int64_t proximo = Valor(tr, "select gen_id(GEN_QTDA01LOTE_ID, 0) from rdb$database").AsLargeInt() + 1;
    // The order of the cases matters, because each generated id uses up one value: the null id
    // takes proximo and the zero id takes proximo + 1. An id that is neither null nor zero is kept
    // as given.
    const struct {
        const char* caso;
        TValor id;
        int64_t esperado;
        const char* nlote;
    } casos[] = {
        {"sem id", TValor(), proximo, "LA"},
        {"id zero", TValor(0), proximo + 1, "LB"},
        {"id do gerador dado pelo programa", TValor(7000), 7000, "LC"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Executar(tr,
                 "insert into Qtda01Lote (ID, CODPROD, NUMERO, LOJA, NLOTE, DFAB, DVAL) values (:ID, '00100', '001', '01', :N, null, null)",
                 {{"ID", c.id}, {"N", c.nlote}});
        EXPECT_EQ(Valor(tr, "select ID from QTDA01LOTE where NLOTE = :N", {{"N", c.nlote}}).AsLargeInt(), c.esperado);
        // ESTOQUE is not part of the insert, and a new lot must still read as having zero stock.
        EXPECT_EQ(Numero(tr, "select ESTOQUE from QTDA01LOTE where NLOTE = :N", {{"N", c.nlote}}), 0);
    }
    tr.Rollback();
}

TEST_F(RegrasBanco, PedidoCanceladoGanhaCopiaEPerdeAsParcelas)
{
    // Each pair is the type before and after the cancellation. The sale and the return being
    // closed both end in 'Z', so the copy's original type cannot be worked out from the cancelled
    // order.
    const struct {
        const char* antes;
        const char* depois;
    } casos[] = {
        {"1", "Z"},  // sale
        {"5", "Y"},  // customer return
        {"B", "W"},  // pre-sale
        {"E", "Z"},  // return being closed
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.antes) + " -> " + c.depois);
        auto tr = banco->Transacao();
        // In PEDI01 the customer of a sale sits in CODFORN, the column purchases use for the
        // supplier. The history copy holds it in CODCLIE, which is checked below with '000042'.
        Executar(tr,
                 "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, VENDEDOR, BRUTO, DESCONTO, CONDICAO, DATA)"
                 " values ('H1', :T, '01', '000042', '0003', 90, 5, '02', '2026-02-05')",
                 {{"T", c.antes}});
        Parcela(tr, "H1", "001", 45);
        Parcela(tr, "H1", "002", 40);
        // This single update does all the work: the database writes the copy of the order, copies
        // the installments to HISTORICO_RECE01 and removes them from RECE01.
        Executar(tr, "update PEDI01 set TIPO = :T where PEDIDO = 'H1'", {{"T", c.depois}});

        TIBCQuery h(tr);
        h.SQL("select TIPO, CODCLIE, VENDEDOR, BRUTO, DESCONTO, CONDICAO, LOJA from HISTORICO_PEDI01 where PEDIDO = 'H1'");
        h.Open();
        ASSERT_FALSE(h.Eof());
        // The copy must hold the type from before the update, not the cancelled one just written.
        EXPECT_EQ(h.FieldByName("TIPO").AsString(), c.antes);
        EXPECT_EQ(h.FieldByName("CODCLIE").AsString(), "000042");
        EXPECT_EQ(h.FieldByName("VENDEDOR").AsString(), "0003");
        EXPECT_EQ(h.FieldByName("BRUTO").AsFloat(), 90);
        EXPECT_EQ(h.FieldByName("CONDICAO").AsString(), "02");
        EXPECT_EQ(Contar(tr, "HISTORICO_PEDI01", "H1"), 1);
        EXPECT_EQ(Contar(tr, "RECE01", "H1"), 0);
        // The two installments of 45 and 40 make 85, so both were copied before they were removed.
        EXPECT_EQ(Numero(tr, "select sum(VL_DEVI) from HISTORICO_RECE01 where PEDIDO = 'H1'"), 85);

        // The cancelling code then stamps the copies.
        EXPECT_EQ(Executar(tr, "update historico_pedi01 set usuario_exclusao = '5', usuariogerente = '',"
                               " data_exclusao = '2026-02-05', hora_exclusao = '10:00:00', Tipo = :T,"
                               " motivo = 'CANCELADO' where Pedido = 'H1'",
                           {{"T", c.antes}}),
                  1);
        EXPECT_EQ(Executar(tr, "update historico_rece01 set usuario_exclusao = '5', data_exclusao = '2026-02-05',"
                               " hora_exclusao = '10:00:00' where Pedido = 'H1'"),
                  2);
        // Cancelling again keeps a single copy.
        Executar(tr, "update PEDI01 set TIPO = :T where PEDIDO = 'H1'", {{"T", c.depois}});
        EXPECT_EQ(Contar(tr, "HISTORICO_PEDI01", "H1"), 1);
        tr.Rollback();
    }
}

TEST_F(RegrasBanco, CancelamentoDaPreVendaComASequenciaDoProgramaDeixaUmaCopia)
{
    auto tr = banco->Transacao();
    Executar(tr, "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN) values ('H2', 'B', '01', '000042')");
    Parcela(tr, "H2", "001", 30);
    // The program makes its own copy here, and it must get along with the one the database makes.
    // The first update creates a copy and moves the installment to the history; the delete drops
    // that copy and the insert writes another. By then the order is already of type 'W', so the
    // last update puts 'B' back.
    for (const char* sql : {
             "update pedi01 set tipo = 'W' where Pedido = 'H2'",
             "delete from HISTORICO_PEDI01 where Pedido = 'H2'",
             "insert into HISTORICO_PEDI01 (pedido, vendedor, bruto, desconto, data, codclie, loja, tipo, condicao)"
             " select pedido, vendedor, bruto, desconto, data, codforn, loja, tipo, condicao from pedi01 where Pedido = 'H2'",
             "delete from rece01 where Pedido = 'H2'",
             "update historico_pedi01 set usuario_exclusao = '5', Tipo = 'B', motivo = 'X' where Pedido = 'H2'",
         })
        Executar(tr, sql);
    EXPECT_EQ(Contar(tr, "HISTORICO_PEDI01", "H2"), 1);
    EXPECT_EQ(Texto(tr, "select TIPO from HISTORICO_PEDI01 where PEDIDO = 'H2'"), "B");
    // The installment was already moved by the first update, so the program's own delete finds
    // nothing left to copy and the history keeps one row.
    EXPECT_EQ(Contar(tr, "HISTORICO_RECE01", "H2"), 1);
    tr.Rollback();
}

TEST_F(RegrasBanco, TransferenciaCanceladaNaoViraHistorico)
{
    auto tr = banco->Transacao();
    Executar(tr, "insert into PEDI01 (PEDIDO, TIPO, LOJA, CONDICAO) values ('H3', '3', '01', '02')");
    Parcela(tr, "H3", "001", 10);
    // Going from '3' to 'R' is also a cancellation, but of a transfer: no copy of the order is
    // made and its installment stays in RECE01.
    Executar(tr, "update PEDI01 p set p.tipo = 'R' where (p.tipo = '3') and (p.pedido = 'H3')");
    EXPECT_EQ(Contar(tr, "HISTORICO_PEDI01", "H3"), 0);
    EXPECT_EQ(Contar(tr, "RECE01", "H3"), 1);
    tr.Rollback();
}

TEST_F(RegrasBanco, ParcelasEContasApagadasGuardamCopia)
{
    auto tr = banco->Transacao();
    Parcela(tr, "H4", "001", 12.5);
    // The account to pay uses the same order and installment numbers as the receivable above, with
    // another store, so the two histories can be told apart.
    Executar(tr, "insert into PAGA01 (PEDIDO, PARCELA, LOJA, CODFORN, VL_DEVI) values ('H4', '001', '02', '000777', 99)");
    Executar(tr, "delete from RECE01 where PEDIDO = 'H4'");
    Executar(tr, "delete from PAGA01 where PEDIDO = 'H4'");
    // The derived net amount is copied too, and it equals the 12.5 of the value because there is
    // no addition or discount.
    EXPECT_EQ(Numero(tr, "select VL_DEVI_LIG from HISTORICO_RECE01 where PEDIDO = 'H4' and PARCELA = '001'"), 12.5);
    // The program looks for the copy by order, installment and store, so all three must have been
    // copied for one row to be found.
    EXPECT_EQ(Executar(tr, "UPDATE historico_paga01 set usuario_exclusao = '3', data_exclusao = '2026-02-05',"
                           " hora_exclusao = '09:00:00' where pedido = 'H4' and parcela = '001' and loja = '02'"),
              1);
    EXPECT_EQ(Texto(tr, "select CODFORN from HISTORICO_PAGA01 where PEDIDO = 'H4'"), "000777");
    tr.Rollback();
}

TEST_F(RegrasBanco, CadastroEmUsoNaoPodeSerExcluidoNemPedidoTrocarDeCarga)
{
    // The cases that expect no error mark the limits of each rule. A type '2' order belongs to a
    // supplier, so it does not hold a customer with the same code. In a type '3' order CONDICAO is
    // the destination store, so '07' there does not hold payment condition '07'. An order may
    // enter a load or leave it, but not go straight from one load to another.
    const struct {
        const char* caso;
        std::vector<const char*> preparar;
        const char* comando;
        const char* texto;  // empty: the statement goes through
    } casos[] = {
        {"cliente com parcela",
         {"insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000100', 'ANA', 'D')",
          "insert into RECE01 (PEDIDO, PARCELA, CODCLIE, VL_DEVI) values ('X1', '001', '000100', 10)"},
         "delete from CLIE01 where CODCLIE = '000100'", "Cliente possui títulos a receber"},
        {"cliente com venda",
         {"insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000100', 'ANA', 'D')",
          "insert into PEDI01 (PEDIDO, TIPO, CODFORN) values ('X1', '1', '000100')"},
         "delete from CLIE01 where CODCLIE = '000100'", "Cliente possui vendas"},
        {"cliente cujo codigo e tambem de um fornecedor com compra",
         {"insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000100', 'ANA', 'D')",
          "insert into PEDI01 (PEDIDO, TIPO, CODFORN) values ('X1', '2', '000100')"},
         "delete from CLIE01 where CODCLIE = '000100'", ""},
        {"fornecedor com conta a pagar",
         {"insert into FORN01 (CODFORN, NOME) values ('000200', 'F')",
          "insert into PAGA01 (PEDIDO, PARCELA, LOJA, CODFORN) values ('X1', '001', '01', '000200')"},
         "delete from FORN01 where CODFORN = '000200'", "Fornecedor possui títulos a pagar"},
        {"fornecedor com compra",
         {"insert into FORN01 (CODFORN, NOME) values ('000200', 'F')",
          "insert into PEDI01 (PEDIDO, TIPO, CODFORN) values ('X1', '2', '000200')"},
         "delete from FORN01 where CODFORN = '000200'", "Fornecedor possui compras"},
        {"produto com movimento",
         {"insert into PROD01 (CODPROD, DESCR) values ('00300', 'P')",
          "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('X1', '01', '7', '00300', '001', 1)"},
         "delete from PROD01 where CODPROD = '00300'", "Produto possui movimentação"},
        {"produto sem movimento", {"insert into PROD01 (CODPROD, DESCR) values ('00300', 'P')"},
         "delete from PROD01 where CODPROD = '00300'", ""},
        {"vendedor com venda",
         {"insert into VEND01 (VENDEDOR, NOMEVEND) values ('0400', 'V')",
          "insert into PEDI01 (PEDIDO, TIPO, VENDEDOR) values ('X1', '1', '0400')"},
         "delete from VEND01 where VENDEDOR = '0400'", "Vendedor possui vendas"},
        {"motorista de uma carga",
         {"insert into VEND01 (VENDEDOR, NOMEVEND) values ('0400', 'V')",
          "insert into CARG01 (CODCARG, VENDEDOR) values ('000001', '0400')"},
         "delete from VEND01 where VENDEDOR = '0400'", "Motorista possui cargas"},
        {"grupo com produto",
         {"insert into GRUP01 (GRUPO, TITULO) values ('050', 'G')",
          "insert into PROD01 (CODPROD, DESCR, GRUPO) values ('00301', 'P', '050')"},
         "delete from GRUP01 where GRUPO = '050'", "Grupo possui produtos"},
        {"carga com pedido",
         {"insert into CARG01 (CODCARG) values ('000002')",
          "insert into PEDI01 (PEDIDO, TIPO, CODCARG) values ('X1', '1', '000002')"},
         "delete from CARG01 where CODCARG = '000002'", "Carga possui pedidos"},
        {"pedido de uma carga levado para outra",
         {"insert into PEDI01 (PEDIDO, TIPO, CODCARG) values ('X1', '1', '000002')"},
         "update PEDI01 set CODCARG = '000003' where PEDIDO = 'X1'", "Pedido X1 já está na carga 000002"},
        {"pedido posto numa carga", {"insert into PEDI01 (PEDIDO, TIPO) values ('X1', '1')"},
         "update PEDI01 set CODCARG = '000003' where PEDIDO = 'X1'", ""},
        {"pedido tirado da carga ao ser cancelado",
         {"insert into PEDI01 (PEDIDO, TIPO, CODCARG) values ('X1', '1', '000002')"},
         "UPDATE Pedi01 SET CodUsr_Update=1, CodCarg=null, Tipo='Z' WHERE (Pedido='X1')", ""},
        {"condicao de uma venda",
         {"insert into COND01 (CODAREA, CONDICAO, DESCR) values ('001', '07', 'C')",
          "insert into PEDI01 (PEDIDO, TIPO, CONDICAO, CODAREA) values ('X1', '1', '07', '001')"},
         "delete from COND01 where CODAREA = '001' and CONDICAO = '07'", "Condição de pagamento utilizada"},
        {"condicao igual a loja destino de uma transferencia",
         {"insert into COND01 (CODAREA, CONDICAO, DESCR) values ('001', '07', 'C')",
          "insert into PEDI01 (PEDIDO, TIPO, CONDICAO, LOJA) values ('X1', '3', '07', '01')"},
         "delete from COND01 where CODAREA = '001' and CONDICAO = '07'", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        auto tr = banco->Transacao();
        for (const char* sql : c.preparar)
            Executar(tr, sql);
        // The statement is expected to fail in many cases, so its error is caught as text, which
        // is empty when it goes through.
        const auto erro = Erro([&] { Executar(tr, c.comando); });
        // The text is searched inside the message, since the database may surround it with other
        // information. The accents are compared byte by byte, so this file's encoding must match
        // what the connection returns.
        if (*c.texto)
            EXPECT_NE(erro.find(c.texto), std::string::npos) << erro;
        else
            EXPECT_EQ(erro, "");
        tr.Rollback();
    }
}

TEST_F(RegrasBanco, ExcecoesTemTextoEmPortugues)
{
    auto tr = banco->Transacao();
    // The names are in capitals because that is how the database stores names created without
    // quotes, and the comparison with the catalogue is case sensitive.
    for (const char* nome : {"CLIENTE_COM_TITULO", "CLIENTE_COM_VENDA", "EXCLUIR_CARGA", "EXCLUIR_CONDICAO",
                             "EXCLUIR_CONTA", "EXCLUIR_GRUPO", "EXCLUIR_PRODUTO", "EXCLUIR_VENDEDOR",
                             "EXC_CAMPO_BRANCO", "EXC_PAFECF_OPERACAOILEGAL", "EXC_VALORINVALIDO",
                             "EXP_DESC_ACEITAVEL", "EXP_NAO_ALTERA", "FORNECEDOR_COM_TITULO",
                             "FORNECEDOR_COM_VENDA", "MOTORISTA_COM_CARGA", "NOTA_COM_ITENS",
                             "PEDIDO_JA_ESTA_NA_CARGA", "USUARIO_CADASTRADO", "VIOLACAO_PK"}) {
        SCOPED_TRACE(nome);
        // The message is trimmed so that trailing blanks cannot hide the exclamation mark it has
        // to end with.
        const auto texto = Texto(tr, "select trim(RDB$MESSAGE) from RDB$EXCEPTIONS where RDB$EXCEPTION_NAME = :N",
                                 {{"N", nome}});
        EXPECT_FALSE(texto.empty());
        EXPECT_EQ(texto.back(), '!');
    }
    tr.Rollback();
}

TEST_F(RegrasBanco, ProximaParcelaDaOMaiorNumeroDoPedido)
{
    // Despite the procedure's name, the result is the highest number in use and not the next free
    // one: 001, 002 and 010 give 10, and an order without installments gives 0. A number such as
    // 'ABC' is skipped without failing the query.
    const struct {
        const char* caso;
        std::vector<const char*> parcelas;
        int valor;
    } casos[] = {
        {"pedido sem parcelas", {}, 0},
        {"maior numero, nao a quantidade", {"001", "002", "010"}, 10},
        {"numero que nao e numero fica de fora", {"003", "ABC"}, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        auto tr = banco->Transacao();
        // With 099 in another order, a search that ignored the order number would give 99 in each
        // of these cases.
        Parcela(tr, "Q2", "099", 1);  // another order
        for (const char* p : c.parcelas)
            Parcela(tr, "Q1", p, 1);
        EXPECT_EQ(Numero(tr, " select Valor from Proxima_Parcela('Q1','R') "), c.valor);
        tr.Rollback();
    }
}

TEST_F(RegrasBanco, DataEHoraDoPedidoViramUmMomento)
{
    // A date and time value counts days, with the time as a fraction, so date and time are simply
    // added. Text that is not a valid time, such as "MudEnd", "25:61" or an empty one, and a null
    // both leave the date at midnight and raise no error.
    const struct {
        TValor hora;
        TDateTime esperado;
    } casos[] = {
        {TValor("14:07"), EncodeDate(2026, 2, 5) + EncodeTime(14, 7, 0, 0)},
        {TValor("09:30:15"), EncodeDate(2026, 2, 5) + EncodeTime(9, 30, 15, 0)},
        {TValor("MudEnd"), EncodeDate(2026, 2, 5)},
        {TValor(""), EncodeDate(2026, 2, 5)},
        {TValor("25:61"), EncodeDate(2026, 2, 5)},
        {TValor(), EncodeDate(2026, 2, 5)},
    };
    auto tr = banco->Transacao();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hora.AsString());
        const auto v = Valor(tr, "select DATAHORA from PR_DATEPARADATETIME(:D, :H)",
                             {{"D", TValor::Data(EncodeDate(2026, 2, 5))}, {"H", c.hora}});
        // The moments are compared with a tolerance because a time is a fraction of a day and may
        // be rounded. 1e-6 of a day is less than a tenth of a second.
        EXPECT_NEAR(v.AsDateTime(), c.esperado, 1e-6);
    }
    tr.Rollback();
}

TEST_F(RegrasBanco, CadaLoginGanhaSeuId)
{
    auto tr = banco->Transacao();
    // Although it is read with a select, the procedure stores a row in AD_MACLOGIN, so running the
    // same text twice records two logins.
    const std::string sql = "select IdMacLogin from Pr_Ad_MacLogin('00-1A-2B-3C-4D-5E', '192.168.0.10', 'C 2.0.1', '01', :U)";
    const auto primeiro = Valor(tr, sql, {{"U", 5}}).AsLargeInt();
    const auto segundo = Valor(tr, sql, {{"U", 6}}).AsLargeInt();
    EXPECT_GT(primeiro, 0);
    EXPECT_GT(segundo, primeiro);
    // Looking up the second id and finding user 6 shows that the id returned belongs to the row
    // just written, and not to the first login.
    EXPECT_EQ(Valor(tr, "select COD_USR from AD_MACLOGIN where IDMACLOGIN = :I", {{"I", TValor((long long)segundo)}})
                  .AsLargeInt(),
              6);
    tr.Rollback();
}

TEST_F(RegrasBanco, VisoesDasParcelasEDosItensDoPedido)
{
    auto tr = banco->Transacao();
    // The document type may already exist in the new database, so it is updated or created, which
    // leaves a known description either way.
    Executar(tr, "update or insert into TIPO_DOC (CODIGO, DESCRICAO) values ('01', 'DINHEIRO') matching (CODIGO)");
    Executar(tr, "insert into PROD01 (CODPROD, DESCR) values ('00500', 'CANETA AZUL')");
    Parcela(tr, "W1", "001", 30);
    Parcela(tr, "W1", "002", 20);
    Parcela(tr, "W2", "001", 99);
    // The same item is stored three times and only the type differs, so the number of rows in the
    // view depends on which types it accepts.
    for (const char* tipo : {"1", "5", "Z"})
        Executar(tr, "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values ('W1', '01', :T, '00500', '001', 2, 1.25)",
                 {{"T", tipo}});

    TIBCQuery p(tr);
    // The order by is needed because the checks below go row by row: 30 for the first installment,
    // 20 for the second, then the end. The 99 of order W2 must not appear.
    p.SQL("Select * From Pesquisa_Rece01 where pedido = 'W1' order by PARCELA");
    p.Open();
    ASSERT_FALSE(p.Eof());
    EXPECT_EQ(p.FieldByName("PARCELA").AsString(), "001");
    EXPECT_EQ(p.FieldByName("NOMETIPODOC").AsString(), "DINHEIRO");
    EXPECT_EQ(p.FieldByName("TIPODOC_CODIGO").AsString(), "01");
    EXPECT_EQ(p.FieldByName("VALOR").AsFloat(), 30);
    p.Next();
    ASSERT_FALSE(p.Eof());
    EXPECT_EQ(p.FieldByName("VALOR").AsFloat(), 20);
    p.Next();
    EXPECT_TRUE(p.Eof());

    TIBCQuery i(tr);
    i.SQL("select * from ITENS_DO_MOVI where pedido=:vpedido");
    i.ParamByName("vpedido").AsString("W1");
    i.Open();
    int linhas = 0;
    for (; !i.Eof(); i.Next(), ++linhas) {
        // The view joins the product code and the number into one code: '00500' and '001' give
        // "00500001".
        EXPECT_EQ(i.FieldByName("CODIGO").AsString(), "00500001");
        EXPECT_EQ(i.FieldByName("DESCRICAO").AsString(), "CANETA AZUL");
        // Quantity times price: 2 * 1.25 = 2.5. Both rows show the same values, so no order by is
        // needed here.
        EXPECT_EQ(i.FieldByName("VALOR_TOTAL").AsFloat(), 2.5);
    }
    EXPECT_EQ(linhas, 2);  // the cancelled row is left out
    tr.Rollback();
}

TEST_F(RegrasBanco, ExcluirParcelasDoPedidoApagaSoAsDele)
{
    auto tr = banco->Transacao();
    Parcela(tr, "K1", "001", 1);
    Parcela(tr, "K1", "002", 1);
    Parcela(tr, "K2", "001", 1);
    // This procedure is executed and not selected from, since it returns no rows; its effect is
    // read from RECE01 afterwards.
    TIBCStoredProc sp(tr);
    sp.StoredProcName("EXCLUIR_PARCELAS_DO_PEDIDO");
    sp.ParamByName("VPEDIDO").AsString("K1");
    sp.ExecProc();
    EXPECT_EQ(Contar(tr, "RECE01", "K1"), 0);
    // K2 has an installment with the same number, 001, so this fails if the procedure deletes by
    // installment number or without a filter.
    EXPECT_EQ(Contar(tr, "RECE01", "K2"), 1);
    tr.Rollback();
}

} // namespace regras_banco
