/*
 * Tests the routines that work out which sold goods can still be returned, against tables filled
 * by the fixture. It writes one set of sales, returns and quotes through mestre, and the tests
 * read it back as quantities, as the two searches and as the check for a valid note. The searches
 * only build SQL and parameters; Pedidos runs them and joins the order numbers, so the sequence is
 * compared too. gravador holds the message boxes shown, and the tests that look at it expect none.
 * Expected results rest on the whole set, so a row added for one case can change others.
 */
#include "estoque/uPesquisaDeDevolucao.h"
#include "core/bibliotecaTransacao.h"
#include "estoque/uDevolucaoQuantidades.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace estoque;

// Sales of store 01 (and one of 02) with their installments, items and the returns that took goods back.
class VendasEDevolucoes : public ComOsMestres {
protected:
    // ComOsMestres is set up first because the inserts go through mestre.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // A return names its sale in PEDIDOORIGEM: type 5 is a return by itself, type 7 only with
        // T5 in OBSP4. What is left follows from the items: 0126030001 has 1 of each product,
        // 0126030003 has 1 out of its two rows, and 0126030002 and 0126030004 have nothing. The
        // doubled quote in ANA D''ÁVILA is SQL for a single one.
        for (const char* sql : {
                 "insert into CLIE01 (CODCLIE, FRETEPORCONTA, NOME) values ('000001', '0', 'MARIA JOSÉ')",
                 "insert into CLIE01 (CODCLIE, FRETEPORCONTA, NOME) values ('000002', '0', 'ANA D''ÁVILA')",
                 "insert into CLIE01 (CODCLIE, FRETEPORCONTA, NOME) values ('000003', '0', 'JOÃO 100%')",
                 // two products sold, one unit of one returned: still listed, for both products
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, NF, BRUTO, DESCONTO) values ('0126030001', '1', '2026-03-10', '01', '000001', '000045', 100, 10)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0126030001', '01', '1', '00001', '001', 2)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0126030001', '01', '1', '00002', '001', 1)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, PEDIDOORIGEM, BRUTO) values ('0126039001', '5', '2026-03-11', '01', '000001', '0126030001', 45)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0126039001', '01', '5', '00001', '001', 1)",
                 // returned in full by a quote recorded as a return
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN) values ('0126030002', '1', '2026-03-11', '01', '000002')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0126030002', '01', '1', '00001', '001', 1)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, PEDIDOORIGEM, OBSP4, BRUTO) values ('0126039002', '7', '2026-03-12', '01', '000002', '0126030002', 'T5', 30)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0126039002', '01', '7', '00001', '001', 1)",
                 // one product on two rows, one unit returned: one is left
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN) values ('0126030003', '1', '2026-03-12', '01', '000003')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0126030003', '01', '1', '00001', '001', 1)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0126030003', '01', '1', '00001', '001', 1)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, PEDIDOORIGEM) values ('0126039003', '5', '2026-03-12', '01', '000003', '0126030003')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0126039003', '01', '5', '00001', '001', 1)",
                 // returned in full by two returns; a quote naming it is no return
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN) values ('0126030004', '1', '2026-03-12', '01', '000001')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0126030004', '01', '1', '00002', '001', 3)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, PEDIDOORIGEM) values ('0125109004', '5', '2025-10-05', '01', '000001', '0126030004')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0125109004', '01', '5', '00002', '001', 2)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, PEDIDOORIGEM) values ('0226039005', '5', '2026-03-13', '02', '000001', '0126030004')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0226039005', '02', '5', '00002', '001', 1)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, PEDIDOORIGEM, OBSP4) values ('0126039006', '7', '2026-03-13', '01', '000001', '0126030004', 'T1')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0126039006', '01', '7', '00002', '001', 1)",
                 // a quote sold without any mark is a sale
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN) values ('0126030005', '7', '2026-03-13', '01', '000002')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0126030005', '01', '7', '00001', '001', 1)",
                 // no installments
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN) values ('0126030006', '1', '2026-03-13', '01', '000001')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0126030006', '01', '1', '00001', '001', 1)",
                 // another store
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN) values ('0226030007', '1', '2026-03-13', '02', '000001')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0226030007', '02', '1', '00001', '001', 1)",
                 // before the period
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN) values ('0125100008', '1', '2025-10-01', '01', '000001')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0125100008', '01', '1', '00002', '001', 1)",
                 // a return that was given installments is no longer a recorded return
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, PEDIDOORIGEM) values ('0126039007', '5', '2026-03-13', '01', '000003', '0126030003')",
             })
            mestre->Escrever(sql);
        // 0126030006 gets no installment and so stays out of the search for sales, though nothing
        // of it was returned. 0126039007 gets one, which takes it out of the search for returns;
        // it has no items, so it does not alter what is left of 0126030003.
        for (const char* pedido : {"0126030001", "0126030002", "0126030003", "0126030004", "0126030005", "0226030007",
                                   "0125100008", "0126039007"})
            mestre->Escrever(std::string("insert into RECE01 (PEDIDO, PARCELA, LOJA) values ('") + pedido +
                             "', '001', '01')");
    }
    // Each row gives its value in the named column followed by a semicolon, so sequence, repeats
    // and an empty result all show in one comparison. A query that fails is reported with its text
    // by EXPECT_TRUE, since the ASSERT macros cannot be used in a function that returns a value.
    static std::string Pedidos(const std::string& sql, const core::TSqlParametros& p, const char* coluna)
    {
        TIBCQuery q(shell::DMMaster->IBServer);
        EXPECT_TRUE(core::Sql_Abrir(q, sql, p, true)) << sql;
        std::string s;
        for (q.First(); !q.Eof(); q.Next())
            s += q.FieldByName(coluna).AsString() + ";";
        return s;
    }
};

TEST_F(VendasEDevolucoes, QuantidadeDevolvidaContaAsDevolucoesEOsOrcamentosMarcados)
{
    // exceto names a return to leave out, so one being edited does not count against itself:
    // 0126030001 has 2 sold and 1 returned, and 0 returned without 0126039001. For 0126030004, 2
    // units from 0125109004 and 1 from 0226039005 make 3, whatever their store or date; counting
    // the T1 quote as well would make 4.
    const struct {
        const char* caso;
        const char* venda;
        const char* produto;
        const char* exceto;
        double vendida, devolvida;
    } casos[] = {
        {"uma devolução em parte", "0126030001", "00001", "", 2, 1},
        {"a devolução em edição fora da conta", "0126030001", "00001", "0126039001", 2, 0},
        {"produto não devolvido", "0126030001", "00002", "", 1, 0},
        {"orçamento marcado T5 conta", "0126030002", "00001", "", 1, 1},
        {"duas devoluções somadas, o orçamento T1 não", "0126030004", "00002", "", 3, 3},
        {"duas linhas do mesmo produto", "0126030003", "00001", "", 2, 1},
        {"orçamento vendido conta como vendido", "0126030005", "00001", "", 1, 0},
        {"venda inexistente", "0199999999", "00001", "", 0, 0},
    };
    // One query object goes through all the calls and cases, so nothing one routine leaves in it
    // may affect the next.
    TIBCQuery q(shell::DMMaster->IBServer);
    for (const auto& c : casos) {
        EXPECT_EQ(Devolucao_QuantidadeVendida(q, c.venda, c.produto, "001"), c.vendida) << c.caso;
        EXPECT_EQ(Devolucao_QuantidadeDevolvida(q, c.venda, c.produto, "001", c.exceto), c.devolvida) << c.caso;
        EXPECT_EQ(Devolucao_QuantidadeDisponivel(q, c.venda, c.produto, "001", c.exceto), c.vendida - c.devolvida)
            << c.caso;
    }
    // One unit left of either product is enough for true; 0126030002 and 0126030004 are false
    // because everything came back. The text with quotes is taken as an order number that matches
    // nothing, not as a condition that holds for every row.
    const struct {
        const char* venda;
        bool tem;
    } vendas[] = {{"0126030001", true}, {"0126030002", false}, {"0126030003", true},
                  {"0126030004", false}, {"0199999999", false}, {"01' or '1'='1", false}};
    for (const auto& v : vendas)
        EXPECT_EQ(Devolucao_VendaTemDisponivel(q, v.venda), v.tem) << v.venda;
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(VendasEDevolucoes, QuantidadeDevolvidaLidaNaTransacaoDeQuemGrava)
{
    // A return written and not yet committed counts for the one writing it, and for no one else.
    core::TTransacaoEscopo t(shell::DMMaster->IBServer);
    // Everything after this uses the query of the transaction, so the test stops here if it did
    // not start.
    ASSERT_TRUE(t.Iniciada());
    // The routines are given this query because it sees the rows written in its own transaction
    // before they are committed.
    TIBCQuery& q = t.Query();
    // The return takes two inserts: this one ties it to the sale through PEDIDOORIGEM, and the
    // next holds the product and the unit.
    q.SQL("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, PEDIDOORIGEM) values ('0126039010', '5', "
          "'2026-03-14', '01', '000001', '0126030001')");
    q.ExecSQL();
    q.SQL("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0126039010', '01', '5', "
          "'00001', '001', 1)");
    q.ExecSQL();
    // Of the 2 sold, 0126039001 took back 1 and the uncommitted 0126039010 the other, which leaves
    // 0; without the new return, 1 is available again.
    EXPECT_EQ(Devolucao_QuantidadeDisponivel(q, "0126030001", "00001", "001"), 0.0);
    EXPECT_EQ(Devolucao_QuantidadeDisponivel(q, "0126030001", "00001", "001", "0126039010"), 1.0);
    // mestre reads from outside the transaction and finds no row. This has to come before
    // Desfazer, after which a count of 0 would prove nothing.
    EXPECT_EQ(mestre->Ler("select count(*) from MOVI01 where PEDIDO = '0126039010'"), "0");
    t.Desfazer();
}

TEST_F(VendasEDevolucoes, PesquisaDeVendasNaoDevolvidas)
{
    // The period leaves out 0125100008, of 1 October 2025, and ends after the newest sale. Each
    // case changes a fresh copy, so no change reaches the next case.
    const auto base = [] {
        TTipo1ParaDevolverFiltro f;
        f.Data1 = EncodeDate(2025, 11, 1);
        f.Data2 = EncodeDate(2026, 3, 14);
        f.Loja = "01";
        return f;
    };
    // The base list lacks 0126030002 and 0126030004, returned in full, and 0126030006, without
    // installments. 0226030007 comes in only when UmaLoja is turned off, and follows 0126030005,
    // which has the same date.
    const struct {
        const char* caso;
        // Chave decides how Texto is read. A name matches from its beginning with % as a plain
        // character, so "J%O" finds nothing. An order number of ten characters ignores the period
        // and finds 0125100008, but "%8" is a pattern within the period and misses that same sale.
        std::function<void(TTipo1ParaDevolverFiltro&)> mudar;
        // Coupon "45" becomes "000045", the NF of 0126030001, which is found although moving Data1
        // to 14 March puts its date outside the period. Product "00001001" keeps that sale because
        // 1 of 2 units is left, while "00002001" does not bring 0126030004, whose 3 units all came
        // back.
        const char* esperado;
    } casos[] = {
        {"da loja no período, as mais novas primeiro", [](TTipo1ParaDevolverFiltro&) {},
         "0126030005;0126030003;0126030001;"},
        {"todas as lojas", [](TTipo1ParaDevolverFiltro& f) { f.UmaLoja = false; },
         "0126030005;0226030007;0126030003;0126030001;"},
        {"nome pelo começo", [](TTipo1ParaDevolverFiltro& f) { f.Texto = "MARIA"; }, "0126030001;"},
        {"aspas no nome", [](TTipo1ParaDevolverFiltro& f) { f.Texto = "ANA D'"; }, "0126030005;"},
        {"o % do nome é o próprio sinal", [](TTipo1ParaDevolverFiltro& f) { f.Texto = "JOÃO 100%"; }, "0126030003;"},
        {"o % do nome não é padrão", [](TTipo1ParaDevolverFiltro& f) { f.Texto = "J%O"; }, ""},
        {"pedido de 10 caracteres: o número, sem o período",
         [](TTipo1ParaDevolverFiltro& f) { f.Chave = t1Pedido; f.Texto = "0125100008"; }, "0125100008;"},
        {"pedido com %: padrão, no período",
         [](TTipo1ParaDevolverFiltro& f) { f.Chave = t1Pedido; f.Texto = "%8"; }, ""},
        {"pedido com % no meio",
         [](TTipo1ParaDevolverFiltro& f) { f.Chave = t1Pedido; f.Texto = "01260%1"; }, "0126030001;"},
        {"pedido curto sem %: nada",
         [](TTipo1ParaDevolverFiltro& f) { f.Chave = t1Pedido; f.Texto = "0126030"; }, ""},
        {"aspas no pedido",
         [](TTipo1ParaDevolverFiltro& f) { f.Chave = t1Pedido; f.Texto = "0' or '1'='1"; }, ""},
        {"cupom 45 procura 000045, sem o período",
         [](TTipo1ParaDevolverFiltro& f) { f.Chave = t1CupomFiscal; f.Texto = "45"; f.Data1 = f.Data2; },
         "0126030001;"},
        {"cupom que não é número procura 000000",
         [](TTipo1ParaDevolverFiltro& f) { f.Chave = t1CupomFiscal; f.Texto = "4A"; }, ""},
        {"produto ainda não devolvido", [](TTipo1ParaDevolverFiltro& f) { f.Produto = "00002001"; }, "0126030001;"},
        {"produto devolvido em parte",
         [](TTipo1ParaDevolverFiltro& f) { f.Produto = "00001001"; }, "0126030005;0126030003;0126030001;"},
        {"produto sem venda", [](TTipo1ParaDevolverFiltro& f) { f.Produto = "00009001"; }, ""},
    };
    for (const auto& c : casos) {
        TTipo1ParaDevolverFiltro f = base();
        c.mudar(f);
        // The SQL builder fills p as it writes the text, so the filter must be complete by then. p
        // is new for each case because the parameters of one text need not fit another.
        core::TSqlParametros p;
        const std::string sql = Tipo1ParaDevolver_Sql(f, p);
        EXPECT_EQ(Pedidos(sql, p, "PEDIDO"), c.esperado) << c.caso;
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(VendasEDevolucoes, PesquisaDeDevolucoes)
{
    // Loja alone does not narrow this search: 0226039005, of store 02, is listed until SoLoja is
    // set. The period drops 0125109004, of 5 October 2025.
    const auto base = [] {
        TPesquisaDevolucaoFiltro f;
        f.Data1 = EncodeDate(2025, 11, 1);
        f.Data2 = EncodeDate(2026, 3, 14);
        f.Loja = "01";
        return f;
    };
    // 0126039006 is on no list because its mark is T1, and 0126039007 because it has an
    // installment.
    const struct {
        const char* caso;
        // By order number the period is ignored and the number must be whole: "012603900%" is no
        // pattern here, unlike in the search for sales, and an empty number finds nothing. A name
        // is still a beginning with % as a plain character, so "J%" does not find JOÃO.
        std::function<void(TPesquisaDevolucaoFiltro&)> mudar;
        const char* esperado;
    } casos[] = {
        {"por cliente no período, as devoluções e os orçamentos T5", [](TPesquisaDevolucaoFiltro&) {},
         "0126039001;0126039002;0126039003;0226039005;"},
        {"só a loja da estação", [](TPesquisaDevolucaoFiltro& f) { f.SoLoja = true; },
         "0126039001;0126039002;0126039003;"},
        {"nome pelo começo", [](TPesquisaDevolucaoFiltro& f) { f.Texto = "MARIA"; }, "0126039001;0226039005;"},
        {"aspas no nome", [](TPesquisaDevolucaoFiltro& f) { f.Texto = "ANA D'"; }, "0126039002;"},
        {"o % do nome é o próprio sinal", [](TPesquisaDevolucaoFiltro& f) { f.Texto = "J%"; }, ""},
        {"por pedido, sem o período",
         [](TPesquisaDevolucaoFiltro& f) { f.Chave = pdPedido; f.Texto = "0125109004"; }, "0125109004;"},
        {"por pedido, só o número inteiro",
         [](TPesquisaDevolucaoFiltro& f) { f.Chave = pdPedido; f.Texto = "012603900%"; }, ""},
        {"pedido vazio", [](TPesquisaDevolucaoFiltro& f) { f.Chave = pdPedido; }, ""},
        {"nome do tamanho do campo: o próprio nome",
         [](TPesquisaDevolucaoFiltro& f) { f.Texto = std::string(60, 'M'); }, ""},
    };
    for (const auto& c : casos) {
        TPesquisaDevolucaoFiltro f = base();
        c.mudar(f);
        core::TSqlParametros p;
        const std::string sql = PesquisaDeDevolucao_Sql(f, p);
        EXPECT_EQ(Pedidos(sql, p, "Pedido"), c.esperado) << c.caso;
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(VendasEDevolucoes, NotaValidaDoPedido)
{
    // The two notes share the model, and only the second has MOTIVO filled, which is enough for it
    // not to count as valid. 0126030003 has no note at all and gives the same false.
    mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, MODELO) values ('0126030001', '000000101', '55')");
    mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, MODELO, MOTIVO) values ('0126030002', '000000102', '55', "
                     "'CANCELADA A PEDIDO')");
    TIBCQuery q(shell::DMMaster->IBServer);
    const struct {
        const char* pedido;
        bool tem;
    } casos[] = {{"0126030001", true}, {"0126030002", false}, {"0126030003", false}, {"0126030001' or '1'='1", false}};
    for (const auto& c : casos) {
        // Cleared on each turn, so a box is reported under the order that caused it.
        gravador.Esquecer();
        // The answer may also hold no value, which equals neither true nor false, so a count that
        // could not be read fails here in every case.
        EXPECT_EQ(Nota01_TemNotaValida(q, c.pedido), c.tem) << c.pedido;
        EXPECT_EQ(Nota01_ExisteNota(q, c.pedido), c.tem) << c.pedido;
        // The caller tells it: a plain routine shows no box.
        EXPECT_TRUE(gravador.Caixas().empty()) << c.pedido;
    }
}

TEST_F(VendasEDevolucoes, NotaQueNaoSePodeContarContaComoExistente)
{
    // A count that cannot be read never lets a second document through.
    mestre->EscreverEsquema("drop table NOTA01_STATUS");
    // With the table gone the count cannot run at all, which is a different case from running and
    // finding no rows.
    mestre->EscreverEsquema("drop table NOTA01");
    TIBCQuery q(shell::DMMaster->IBServer);
    // False would mean the notes were read and none was valid; no value means they could not be
    // read. Nota01_ExisteNota has only yes or no to give, and answers yes.
    EXPECT_EQ(Nota01_TemNotaValida(q, "0126030001"), std::nullopt);
    EXPECT_TRUE(Nota01_ExisteNota(q, "0126030001"));
}

} // namespace
