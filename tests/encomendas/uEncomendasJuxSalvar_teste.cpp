// The save of a closed order against a real database: what lands in PEDI01, RECE01, MOVI01 and Rem_SngpcItem, a
// statement failing midway, the retries and their question, a rental return, and a commit whose answer is lost.
#include "encomendas/uEncomendasJuxSalvar.h"
#include "encomendas/uVendasGeralLocacao.h"
#include "plataforma/dados/memoria.h"
#include "apoio/ProxyDeTeste.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPerguntas.h"
#include "fakes/ServicoHttpFalso.h"
#include "fidelidade/WebServMobileAvaliador.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/MestreDeTeste.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>

using namespace encomendas;

namespace uEncomendasJuxSalvar_teste {

// Saves orders with TEncomendaSalvar and judges the result by the rows left in the tables. Two
// table tests cover the CFOP choice and the split into installments without a database. In the
// EncomendaSalvar fixture, SetUp stores the master rows, Encomenda builds a complete entry, Salvar
// runs it with message boxes whose answers the test queues, and Linhas reads rows back as text.
// The entry is passed by reference and receives the order's number, so saving the same entry again
// rewrites that order. The last test connects through a proxy that cuts the link during the
// commit.
Currency V(const char* t) { return Currency::Ler(t); }

// The choice runs in steps: operations 999 to 996 first, then CST 0500, then 0101 and 0102, then
// the mark, and at last the plain sale. The first digit is 5 when the customer's state equals the
// store's and 6 otherwise.
TEST(CfopDefinir, OperacaoCstEEstados)
{
    // For CST 0500 the state changes more than the first digit: 5405 within the state becomes 6404
    // outside it, so the code cannot be built by swapping the leading digit.
    const struct {
        const char *operacao, *marca, *cst, *ufCliente, *cfop;
    } casos[] = {
        {"999", "", "0500", "SP", "5202"},  // the operation wins over the CST
        {"999", "", "", "RJ", "6202"},
        {"998", "", "", "SP", "5910"},
        {"997", "", "", "", "6915"},        // an unknown customer state counts as another state
        {"996", "", "", "SP", "5917"},
        {"001", "", "0500", "SP", "5405"},
        {"001", "", "0500", "RJ", "6404"},
        {"001", "x", "0101", "SP", "5102"}, // 0101/0102 before the mark
        {"001", "", "0102", "RJ", "6102"},
        {"001", "x", "0000", "SP", "5929"},
        {"001", "x", "0000", "MG", "6929"},
        {"001", "", "0000", "SP", "5102"},
        {"001", "", "0000", "", "6102"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.operacao) + "/" + c.cst + "/" + c.ufCliente);
        EXPECT_EQ(CfopDefinir(c.operacao, c.marca, c.cst, "SP", c.ufCliente), c.cfop);
    }
}

// The last installment takes whatever the earlier ones leave, so the sum stays equal to the total:
// 100 in three gives 33,33 twice and then 33,34. A count of 0, 99 or more than 16 falls back to a
// single installment of the whole.
TEST(Parcelas_DaCondicao, DivisaoVencimentosEPagas)
{
    const TDateTime hoje = EncodeDate(2026, 3, 14);
    const struct {
        const char* total;
        int pagto;
        std::array<int, 16> dias;
        std::vector<std::string> valores;
        std::vector<int> vencimentos;
        std::vector<bool> pagas;
    } casos[] = {
        {"100", 3, {0, 30, 60}, {"33,33", "33,33", "33,34"}, {0, 30, 60}, {true, false, false}},
        {"100", 99, {30}, {"100"}, {30}, {false}},  // several payment forms: one of the whole
        {"100", 0, {}, {"100"}, {0}, {true}},       // no division by zero: one, due today and paid
        {"0,05", 2, {10, 20}, {"0,02", "0,03"}, {10, 20}, {false, false}},
        {"10", 17, {5}, {"10"}, {5}, {false}},      // beyond the 16 offsets: one
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.total) + " in " + std::to_string(c.pagto));
        // The 0.4 is a time of day in the date's fraction. Due dates are compared with whole days,
        // so a time left in them would fail.
        const auto p = Parcelas_DaCondicao(V(c.total), c.pagto, c.dias, hoje + 0.4);
        // Must hold before the loop, which indexes the expected lists by the result's size.
        ASSERT_EQ(p.size(), c.valores.size());
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].Valor, V(c.valores[i].c_str())) << i;
            EXPECT_EQ(p[i].Vencimento, hoje + c.vencimentos[i]) << i;
            // An installment counts as paid when it falls due today: offset 0 is paid, offsets 10
            // or 30 are not.
            EXPECT_EQ(p[i].Paga, c.pagas[i]) << i;
            // The number has three digits: index 0 gives "001", index 9 gives "010".
            EXPECT_EQ(p[i].Parcela, std::string(i < 9 ? "00" : "0") + std::to_string(i + 1));
        }
    }
}

// A customer of another state, a seller, products 00001 to 00003, a condition of three installments (the first
// due today) and the rental 0100009 handed over with 10 pieces of 00003.
class EncomendaSalvar : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        // 14 March 2026 is day 73 of the year (31 + 28 + 14), which is where the 073 in the
        // expected order numbers comes from. Encomenda takes its dates from here.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        // Several expectations rest on these rows. The customer is in RJ while the store is in SP,
        // so the CFOPs begin with 6; only product 00001 has a commission rate; and the rental's
        // piece carries T5 as its origin.
        for (const char* sql :
             {"insert into CLIE01 (CODCLIE, NOME, UF, FRETEPORCONTA) values ('000123', 'JOSÉ D''ÁVILA', 'RJ', 'D')",
              "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, COMISSAOVE) values ('0001', 'ANA', 'A', 2)",
              "insert into PROD01 (CODPROD, DESCR, SIT_TRIB, PRODICM, ICMI, COMISSAO) values "
              "('00001', 'CANETA', '0000', 18, 12, 3)",
              "insert into PROD01 (CODPROD, DESCR, SIT_TRIB, PRODICM, ICMI, COMISSAO) values "
              "('00002', 'REMEDIO', '0500', 17, 7, 0)",
              "insert into PROD01 (CODPROD, DESCR, SIT_TRIB, PRODICM, ICMI, COMISSAO) values "
              "('00003', 'CADEIRA', '0000', 18, 12, 0)",
              "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, CODFORN) values ('0100009', '1', '01', 'L', "
              "'000123')",
              "insert into MOVI01 (PEDIDO, TIPO, LOJA, CODPROD, NUMERO, PEDIDOORIGEM, QTDADE) values "
              "('0100009', 'B', '01', '00003', '001', 'T5', 10)"})
            mestre->Escrever(sql);
    }

    // The code joins five digits of product and three of number: 00001001 is saved as CODPROD
    // 00001 and NUMERO 001. The tax rates travel in the line, so 00002 is saved with 12 although
    // its product row has 7.
    static TEncomendaSalvarItem Item(const char* codigo, const char* qt, const char* preco)
    {
        TEncomendaSalvarItem i;
        i.Linha.Codigo = codigo;
        i.Linha.Qtdade = V(qt);
        i.Linha.Preco = V(preco);
        i.Linha.Venda = V(preco);
        i.Linha.Custo = V("4");
        i.Linha.Cst = "0000";
        i.Linha.ProdIcm = 18;
        i.Linha.Icmi = 12;
        return i;
    }

    // A counter order: gross 200, discount 10 with a freight of 4 in it, three installments of the net 194.
    TEncomendaSalvarEntrada Encomenda()
    {
        TEncomendaSalvarEntrada e;
        e.TipoTela = "Encomenda";
        e.Vendedor = "0001";
        e.CodForn = "000123";
        e.Obsp1 = "Entregar à tarde; ção @ 'aspas'";
        e.Loja = "01";
        e.Banco = "0341";
        e.Operador = "5";
        e.UfLoja = "SP";
        e.UfCliente = "RJ";
        e.Versao = "1.2.3.0";
        e.ModoPrograma = "7Kd";
        e.TipoDoc = "01";
        e.TpDoc = 2;
        e.Condicao.Condicao = "03";
        e.Condicao.Pagto = 3;
        e.Condicao.Dias = {0, 30, 60};
        e.Condicao.PercComis = V("1,5");
        // The two gross values are equal because this order has no daily charges or delivery fee;
        // the reservation test sets them apart.
        e.Bruto = e.BrutoComDiariaMaisTaxas = V("200");
        // Stored net of the freight: DESCONTO reads back as 10 - 4 = 6, while PERCENTUAL stays at
        // 10 of 200, which is 5.
        e.Desconto = V("10");
        e.Frete = V("4");
        e.TotalLiquido = V("194");
        e.Hoje = shell::vDataHoje;
        e.Agora = shell::vDataHoje + EncodeTime(9, 5, 7);
        // A price with three decimals, to show what the table keeps: it reads back as 50.
        TEncomendaSalvarItem caneta = Item("00001001", "3", "50,005");
        // This 7 is what the saved row returns in CUSTO, where the items without it return 0; the
        // line's own Custo of 4 is not what lands there.
        caneta.Estoque = V("7");
        caneta.CodUsr_EstAut = "9";
        TEncomendaSalvarItem zero = Item("00003001", "0", "1");
        // The negative quantity marks a returned piece. It is saved as a positive 2.
        TEncomendaSalvarItem devolvido = Item("00001002", "-2", "25");
        TEncomendaSalvarItem remedio = Item("00002001", "1", "100");
        remedio.Linha.Cst = "0500";
        // The one item with a lot and prescription data, and so the one expected in REM_SNGPCITEM.
        remedio.Linha.IdLote = "42";
        remedio.Linha.Prescritor = "000777";
        remedio.Linha.Cid = "J45";
        remedio.Linha.DPrescrMed = "10/03/2026";
        e.Itens = {caneta, zero, devolvido, remedio};
        return e;
    }

    // A new TEncomendaSalvar is made per call, so what carries over from one save to the next is
    // in the entry, above all the order's number.
    TEncomendaSalvarResultado Salvar(TEncomendaSalvarEntrada& e, int tentativas = 5)
    {
        TEncomendaSalvar s(shell::DMMaster->IBServer, e, perguntas);
        s.Aguarde = [this](const std::string& t) {
            // Empty texts are left out of the record, so the counts made by the tests refer to
            // messages only.
            if (!t.empty())
                aguarde.push_back(t);
        };
        return s.PedidoSalvar(tentativas);
    }
    // Works from the database file instead of the connection that did the saving. A row comes back
    // as its columns joined by "|", with a null shown as <null>.
    std::vector<std::string> Linhas(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }

    // Declared before perguntas, which keeps its address: members are built in this order and
    // destroyed in reverse, so the form outlives its user.
    TForm tela{nullptr};
    core::TPerguntasCaixas perguntas{&tela};
    std::vector<std::string> aguarde;
};

// The full round trip: one order with a sale, a skipped row, a return and a medicine, read back
// from the four tables it touches.
TEST_F(EncomendaSalvar, PedidoLidoDeVoltaCabecalhoParcelasItensEReceita)
{
    TEncomendaSalvarEntrada e = Encomenda();
    const TEncomendaSalvarResultado r = Salvar(e);
    ASSERT_TRUE(r.Gravado) << core::Sql_UltimoErro;
    EXPECT_EQ(r.Pedido, "0160730001");  // store 01, 2026, day 73, first of the day
    // The number is also written into the caller's entry, which a second save of the same order
    // relies on.
    EXPECT_EQ(e.Pedido, r.Pedido);
    // Worth knowing when reading the row: CPF holds the time of the order, 09:05, and PEDIDOORIGEM
    // the version text. The commission is 1,5% of 200, which is 3.
    EXPECT_EQ(Linhas("select TIPO, CODACES, DATA, VENDEDOR, CODFORN, CONDICAO, TPG, BRUTO, VL_FATU, DESCONTO, FRETE, "
                     "PERCENTUAL, PCOMISSAO, VCOMISSAO, CODAREA, CPF, OBSP1, OBSP2, OBSP3, PEDIDOORIGEM, PAGTOS, "
                     "OPERADOR, DESC2, CLIEPROMOID from PEDI01 where PEDIDO = '0160730001'"),
              std::vector<std::string>{"B|A|14/03/2026|0001|000123|03|01|200|200|6|4|5|"
                                       "1,5|3|001|09:05|Entregar à tarde; ção @ 'aspas'|"
                                       "Encomenda=Versão 7Kd1.2.3.0|Encomenda=Versão 7Kd1.2.3.0|1.2.3.0|-1|5|"
                                       "<null>|<null>"});
    // 194 in three gives 64,67 twice and 64,66 for the rest. The offsets 0, 30 and 60 lead to
    // 14/03, 13/04 and 13/05, and only the one due today has a payment date and a paid amount.
    EXPECT_EQ(Linhas("select PARCELA, CODCLIE, BANCO, TIPODOC, TIPODOC_TPDOC, DTA_VENCI, VL_DEVI, "
                     "coalesce(DTA_PAGTO, ''), coalesce(VL_PAGO, 0) from RECE01 order by PARCELA"),
              (std::vector<std::string>{"001|000123|0341|01|2|14/03/2026|64,67|2026-03-14|64,67",
                                        "002|000123|0341|01|2|13/04/2026|64,67||0",
                                        "003|000123|0341|01|2|13/05/2026|64,66||0"}));
    // Item numbers count the skipped row of quantity 0; the returned row goes as its quantity with T5.
    EXPECT_EQ(Linhas("select NROITEM, CODPROD, NUMERO, TIPO, coalesce(PEDIDOORIGEM, ''), QTDADE, PRECO, CUSTO, "
                     "ALIQ_ICMS, CFOP, coalesce(CODUSR_ESTAUT, '') from MOVI01 where PEDIDO = '0160730001' order by "
                     "NROITEM"),
              (std::vector<std::string>{"1|00001|001|B||3|50|7|12|6102|9",
                                        "3|00001|002|B|T5|2|25|0|12|6102|",
                                        "4|00002|001|B||1|100|0|12|6404|"}));
    EXPECT_EQ(Linhas("select CODPROD, IDLOTE, IDPRESCRITOR, CID, DPRESCRMED from REM_SNGPCITEM"),
              std::vector<std::string>{"00002|42|000777|J45|10/03/2026"});
}

// The commission mode decides which rate is used and where it is stored: 1,5% of 200 = 3 from the
// condition, 2% of 200 = 4 from the seller, or the product's 3 in the item with nothing in the
// header.
TEST_F(EncomendaSalvar, ComissaoEParcelasPelosParametros)
{
    const struct {
        int comissao;
        bool rapido, simplificada;
        const char *pcomissao, *vcomissao, *ipiDoItem, *parcelas;
    } casos[] = {
        {0, false, false, "1,5", "3", "0", "3"},  // the condition's rate on the gross
        {1, false, false, "0", "0", "3", "3"},    // the product's rate in each item's IPI
        {2, false, false, "2", "4", "0", "3"},    // the seller's rate
        {3, true, false, "0", "0", "0", "0"},     // quick closing: no installment
        {0, false, true, "1,5", "3", "0", "0"},   // simplified screen: no installment
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.comissao);
        // Built anew for each row of the table, so no order number is carried over. The saved
        // orders pile up in one database, which is why the queries filter by r.Pedido.
        TEncomendaSalvarEntrada e = Encomenda();
        e.TipoComissao = c.comissao;
        e.FechamentoRapido = c.rapido;
        e.TelaSimplificada = c.simplificada;
        const TEncomendaSalvarResultado r = Salvar(e);
        ASSERT_TRUE(r.Gravado);
        TIBCQuery q(shell::DMMaster->IBServer);
        q.SQL("select PCOMISSAO, VCOMISSAO from PEDI01 where PEDIDO = :P");
        q.ParamByName("P").AsString(r.Pedido);
        q.Open();
        EXPECT_EQ(q.FieldByName("PCOMISSAO").AsCurrency(), V(c.pcomissao));
        EXPECT_EQ(q.FieldByName("VCOMISSAO").AsCurrency(), V(c.vcomissao));
        q.Close();
        // Item 1 is product 00001, the one whose master row has a commission of 3.
        EXPECT_EQ(mestre->Ler("select coalesce(IPI, 0) from MOVI01 where NROITEM = 1 and PEDIDO = '" + r.Pedido + "'"),
                  c.ipiDoItem);
        EXPECT_EQ(mestre->Ler("select count(*) from RECE01 where PEDIDO = '" + r.Pedido + "'"), c.parcelas);
    }
}

TEST_F(EncomendaSalvar, SegundaGravacaoReescreveOPedidoEUnificadoFicaW)
{
    TEncomendaSalvarEntrada e = Encomenda();
    ASSERT_TRUE(Salvar(e).Gravado);
    // The order to be merged gets a row in each of the three tables, so the zero counts below
    // prove a deletion.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA) values ('0100005', 'B', '01')");
    mestre->Escrever("insert into MOVI01 (PEDIDO, TIPO, LOJA, CODPROD, NUMERO) values ('0100005', 'B', '01', '00001', '001')");
    mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA) values ('0100005', '001')");
    // One item instead of four: a count of 1 afterwards shows that the earlier item rows were
    // replaced and not added to.
    e.Itens.resize(1);
    e.UnificarPedido = "0100005";
    // Changes the saved order's TIPO from B to J.
    e.PedirAutorizacao = true;
    const TEncomendaSalvarResultado r = Salvar(e);
    ASSERT_TRUE(r.Gravado);
    EXPECT_EQ(r.Pedido, "0160730001");  // the same order, not a new number
    // The prefix covers the numbers this store gives on this day, so 1 means that the second save
    // took no new one.
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where PEDIDO starting with '016073'"), "1");
    EXPECT_EQ(mestre->Ler("select count(*) from MOVI01 where PEDIDO = '0160730001'"), "1");
    EXPECT_EQ(mestre->Ler("select count(*) from RECE01 where PEDIDO = '0160730001'"), "3");
    EXPECT_EQ(mestre->Ler("select TIPO from PEDI01 where PEDIDO = '0160730001'"), "J");
    EXPECT_EQ(mestre->Ler("select TIPO || '|' || OBS from PEDI01 where PEDIDO = '0100005'"),
              "W|Foi passado para o pedido 0160730001");
    EXPECT_EQ(mestre->Ler("select count(*) from MOVI01 where PEDIDO = '0100005'"), "0");
    EXPECT_EQ(mestre->Ler("select count(*) from RECE01 where PEDIDO = '0100005'"), "0");
}

// A failure on the last item must undo the whole attempt, and the routine must then go through its
// attempts, its waits and one question.
TEST_F(EncomendaSalvar, FalhaNoMeioNaoDeixaNadaEPassaPelasTentativasEAPergunta)
{
    // The last item fails: header, installments and the items before it must go with it.
    mestre->EscreverEsquema(
        "create exception EXC_TESTE 'item recusado'");
    mestre->EscreverEsquema(
        "create trigger TESTE_MOVI01 for MOVI01 before insert as begin if (new.CODPROD = '00002') then "
        "exception EXC_TESTE; end");
    TEncomendaSalvarEntrada e = Encomenda();
    // Each failed attempt's statement shows the SQL routine's own box; then the question.
    for (int i = 0; i < 5; ++i)
        gravador.Responder(core::tmbOk);
    // The answer to the question, queued after the five error boxes. "No" ends the save but does
    // not cancel the order.
    gravador.Responder(core::tmbNao);
    const TEncomendaSalvarResultado r = Salvar(e);
    EXPECT_FALSE(r.Gravado);
    EXPECT_FALSE(r.Cancelar);  // the screen stays, the order on it
    // Rental 0100009 is excluded because SetUp stored it; what remains could only come from the
    // failed save.
    for (const char* t : {"PEDI01", "RECE01", "MOVI01", "REM_SNGPCITEM"})
        EXPECT_EQ(mestre->Ler(std::string("select count(*) from ") + t + " where PEDIDO <> '0100009'"), "0") << t;
    // Five attempts, four waits of ten half seconds between them, then one question.
    EXPECT_EQ(relogio.Pausas(), 40);
    EXPECT_EQ(relogio.Dormido(), 20000);
    EXPECT_EQ(std::count(aguarde.begin(), aguarde.end(), "Salvando [Gravando]"), 5);
    EXPECT_EQ(std::count(aguarde.begin(), aguarde.end(), "Salvando \r\n[Tentando novamente .         ]"), 4);
    EXPECT_EQ(std::count(aguarde.begin(), aguarde.end(), "Salvando \r\n[Tentando novamente ......... ]"), 4);
    // Five boxes from the failing statement and one question. The last box therefore has to be the
    // confirmation, with the database's message still in its text.
    ASSERT_EQ(gravador.Caixas().size(), 6u);
    EXPECT_NE(gravador.Ultima().texto.find("item recusado"), std::string::npos) << gravador.Ultima().texto;
    EXPECT_NE(gravador.Ultima().texto.find("\r\n\r\nDeseja tentar novamente?"), std::string::npos);
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtConfirmation);
}

TEST_F(EncomendaSalvar, SimNaPerguntaTentaDeNovoESalvaUmaVez)
{
    mestre->EscreverEsquema("create exception EXC_TESTE 'item recusado'");
    mestre->EscreverEsquema(
        "create trigger TESTE_MOVI01 for MOVI01 before insert as begin if (new.CODPROD = '00002') then "
        "exception EXC_TESTE; end");
    // While the question is up the fault goes away.
    for (int i = 0; i < 5; ++i)
        gravador.Responder(core::tmbOk);
    // The callback drops the trigger when the question is shown, before "Yes" is acted on, so the
    // next attempt meets no fault. It checks the box's text so as to act only on the question.
    gravador.Responder(core::tmbSim).AoExibir([this](const GravadorMensagens::Caixa& c) {
        if (c.texto.find("Deseja tentar novamente?") != std::string::npos)
            mestre->EscreverEsquema("drop trigger TESTE_MOVI01");
    });
    TEncomendaSalvarEntrada e = Encomenda();
    const TEncomendaSalvarResultado r = Salvar(e);
    ASSERT_TRUE(r.Gravado);
    // Still six boxes: the attempt made after the question succeeded at once and showed no further
    // error.
    EXPECT_EQ(gravador.Caixas().size(), 6u);
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where PEDIDO <> '0100009'"), "1");
    // The rolled-back attempts gave their number back: the order takes the first of the day.
    EXPECT_EQ(r.Pedido, "0160730001");
    // Three rows from four entries, since the one with quantity 0 is skipped. A larger count would
    // mean that a failed attempt had left rows behind.
    EXPECT_EQ(mestre->Ler("select count(*) from MOVI01 where PEDIDO = '0160730001'"), "3");
}

// A reservation is saved with CODACES L, keeps the order's date in DATA and puts the event's two
// dates in columns of their own. The phone is stored as digits only: (11) 9876-5432 becomes
// 1198765432.
TEST_F(EncomendaSalvar, ReservaComDiasDoEventoEntregaEParcelasDoEditor)
{
    TEncomendaSalvarEntrada e = Encomenda();
    e.TipoTela = "LocacaoReserva";
    e.Dta_Proc = EncodeDate(2026, 3, 20);
    e.Dta_Producao = EncodeDate(2026, 3, 22);
    e.Entr_QtDiaria = 2;
    e.Entr_Km = V("12,5");
    e.Entr_Taxa_Entrega = V("25");
    e.Entr_Endereco = "Rua d'Ávila, 10";
    e.Entr_Contato = "Conceição";
    e.Entr_Fone = "(11) 9876-5432";
    // The goods' 200 plus the delivery fee of 25. The screen's discount of 25 brings the base of
    // the installments back to 200, giving 66,67, 66,67 and 66,66.
    e.BrutoComDiariaMaisTaxas = V("225");
    e.EdDesconto = V("25");
    const TEncomendaSalvarResultado r = Salvar(e);
    ASSERT_TRUE(r.Gravado);
    EXPECT_EQ(Linhas("select CODACES, DATA, DTA_PROC, DTA_PRODUCAO, ENTR_QTDIARIA, ENTR_KM, ENTR_TAXA_ENTREGA, "
                     "ENTR_ENDERECO, ENTR_CONTATO, ENTR_FONE, BRUTO from PEDI01 where PEDIDO = '" + r.Pedido + "'"),
              std::vector<std::string>{"L|14/03/2026|20/03/2026|22/03/2026|2|12,5|25|Rua d'Ávila, 10|"
                                       "Conceição|1198765432|225"});
    // The editor splits gross less the screen's discount: 200 in the condition's three.
    EXPECT_EQ(Linhas("select VL_DEVI from RECE01 where PEDIDO = '" + r.Pedido + "' order by PARCELA"),
              (std::vector<std::string>{"66,67", "66,67", "66,66"}));
    // Without a table tab the reservation is listed for its hand-over; with one it keeps the tab.
    TVirtualTable entregas;
    // Gives the list its columns; it has to come before the load that fills it.
    VendasGeral_CdsPedi01AbertoCriar(entregas);
    // Asked for as the hand-over screen would, with the event's date and not the date on which the
    // order was made.
    ASSERT_TRUE(VendasGeral_PedidosCarregar(shell::DMMaster->Consulta, "LocacaoLocacao", r.Pedido,
                                            e.Dta_Proc, entregas));
    EXPECT_TRUE(VendasGeral_PedidoLocalizar(entregas, r.Pedido));
    TEncomendaSalvarEntrada comanda = Encomenda();
    comanda.TipoTela = "LocacaoReserva";
    comanda.NumNota = "M7";
    const TEncomendaSalvarResultado m = Salvar(comanda);
    ASSERT_TRUE(m.Gravado);
    // An empty tab is stored as null, which coalesce turns into "-"; the second order returns its
    // M7.
    EXPECT_EQ(Linhas("select coalesce(NUMNOTA, '-') from PEDI01 where PEDIDO in ('" + r.Pedido + "', '" + m.Pedido +
                     "') order by PEDIDO"),
              (std::vector<std::string>{"-", "M7"}));
}

// A return reads two quantities per piece, handed over and brought back. The difference is sold
// under the new order, and the rental itself is marked as settled.
TEST_F(EncomendaSalvar, DevolucaoDaLocacao)
{
    const struct {
        const char *devolvidas, *bruto;
        std::vector<std::string> itensNovos;
        std::string parcelas;
    } casos[] = {
        // Every piece back: gross 0 is accepted, nothing to receive and nothing sold.
        {"10", "0", {}, "0"},
        // 7 of 10 back: the 3 missing are sold under the new order, received through the installments editor.
        {"7", "150", {"1|00003|3|50"}, "3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.devolvidas);
        // Puts the rental back as it was handed over. The previous case has settled its row, added
        // another and filled DTA_FATU, which would spoil the next one.
        mestre->Escrever("delete from MOVI01 where PEDIDO = '0100009'");
        mestre->Escrever("insert into MOVI01 (PEDIDO, TIPO, LOJA, CODPROD, NUMERO, PEDIDOORIGEM, QTDADE) values "
                         "('0100009', 'B', '01', '00003', '001', 'T5', 10)");
        mestre->Escrever("update PEDI01 set DTA_FATU = null where PEDIDO = '0100009'");
        TEncomendaSalvarEntrada e = Encomenda();
        e.TipoTela = "LocacaoDevolucao";
        e.PedidoOrigem = "0100009";
        // The pieces come from ItensLocacao in this mode, so the ordinary item list is switched
        // off and left empty.
        e.ItensDaLista = false;
        e.Itens.clear();
        // 10 handed over and 7 brought back leave 3, at 50 each: the gross of 150 in the table.
        // With 10 back nothing is left and the gross is 0.
        e.ItensLocacao = {{"00003", "001", "", V("10"), V(c.devolvidas), V("50"), V("20"), V("50")}};
        e.Bruto = e.BrutoComDiariaMaisTaxas = e.TotalLiquido = V(c.bruto);
        e.Desconto = e.Frete = Currency();
        const TEncomendaSalvarResultado r = Salvar(e);
        ASSERT_TRUE(r.Gravado) << core::Sql_UltimoErro;
        // The discount percentage must also come out as 0 in the case whose gross is 0, where
        // discount over gross has no value.
        EXPECT_EQ(mestre->Ler("select TIPO || '|' || PEDIDOORIGEM || '|' || PERCENTUAL from PEDI01 where PEDIDO = '" +
                              r.Pedido + "'"),
                  "1|0100009|0.0000");
        EXPECT_EQ(Linhas("select TIPO, CODPROD, QTDADE, PRECO from MOVI01 where PEDIDO = '" + r.Pedido + "'"),
                  c.itensNovos);
        EXPECT_EQ(mestre->Ler("select count(*) from RECE01 where PEDIDO = '" + r.Pedido + "'"), c.parcelas);
        // The rental leaves the return list: its pieces settled as '5', the returned row added under it.
        EXPECT_EQ(mestre->Ler("select DTA_FATU from PEDI01 where PEDIDO = '0100009'"), "14/03/2026");
        // Both rows show 10 in both cases; the 3 missing pieces appear only under the new order.
        EXPECT_EQ(Linhas("select TIPO, PEDIDOORIGEM, QTDADE from MOVI01 where PEDIDO = '0100009'"),
                  (std::vector<std::string>{"5|T5|10", "5|T5|10"}));
    }
}

TEST_F(EncomendaSalvar, ComplementoDaCondicaoNaAreaDaEmpresa)
{
    // Condition 03 exists in two areas with different terms, and area 001 goes in first. Only a
    // lookup that uses the area from PARAM01 ends up with three installments and 2,5.
    for (const char* sql :
         {"insert into PARAM01 (EMPRESA, CONTA, CODAREA) values ('LOJA', '0341', '002')",
          "insert into LOJA01 (CODLOJA, UF) values ('01', 'SP')",
          "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('04', 'CHEQUE', 3)",
          "insert into COND01 (CODAREA, CONDICAO, PAGTO, INT1, PERC_COMIS) values ('001', '03', 1, 10, 1)",
          "insert into COND01 (CODAREA, CONDICAO, PAGTO, INT1, INT2, INT3, PERC_COMIS) values "
          "('002', '03', 3, 0, 30, 60, 2.5)"})
        mestre->Escrever(sql);
    // Only the three keys are filled in. The bank, the area, the store's state, the document type
    // and the condition's terms have to come from the tables.
    TEncomendaSalvarEntrada e;
    e.Loja = "01";
    e.TipoDoc = "04";
    e.Condicao.Condicao = "03";
    ASSERT_TRUE(PedidoSalvar_Complementar(shell::DMMaster->Consulta, e));
    EXPECT_EQ(e.Banco, "0341");
    EXPECT_EQ(e.CodArea, "002");
    EXPECT_EQ(e.UfLoja, "SP");
    EXPECT_EQ(e.TpDoc, 3);
    // The company's area's condition, not the first one found.
    EXPECT_EQ(e.Condicao.Pagto, 3);
    // The fourth offset has no value in the inserted row and must read as 0.
    EXPECT_EQ((std::vector<int>{e.Condicao.Dias[0], e.Condicao.Dias[1], e.Condicao.Dias[2], e.Condicao.Dias[3]}),
              (std::vector<int>{0, 30, 60, 0}));
    EXPECT_EQ(e.Condicao.PercComis, V("2,5"));
}

// The rating device of the cash desk on 127.0.0.1: answers the status the test gives.
class AvaliadorFalso : public ServicoHttpFalso {
public:
    AvaliadorFalso() : ServicoHttpFalso("/") {}
    // What the next request gets. A test may replace it between calls, including with one whose
    // last field makes the device drop the link.
    Resposta Proxima{200, R"({"status":"deu certo"})"};

private:
    // Answers without looking at the request; the checks read what arrived through Pedidos and
    // Corpo.
    Resposta Atender(const PedidoHttpFalso&) override { return Proxima; }
};

TEST_F(EncomendaSalvar, PedidoDeAvaliacaoAoDispositivo)
{
    AvaliadorFalso dispositivo;
    const std::string endereco = dispositivo.Endereco();  // "http://127.0.0.1:N/"
    fidelidade::vMobileAvaliador_Porta = std::stoi(endereco.substr(17, endereco.size() - 18));
    shell::vCfg_Caixa_Num = 2;
    // The device is registered for store 01 and till 2, the same values as the station's settings,
    // so that the request finds this address.
    mestre->Escrever("insert into CELULAR (UUID, IP, LOJA, CAIXA) values ('B', '127.0.0.1', '01', 2)");
    fidelidade::vMobileAvaliador_Ativar = true;

    fidelidade::vMobileAvaliador_Local = 0;  // rated at the till: nothing goes out
    EncomendaAvaliacao_Pedir(perguntas, "0160730001", "ANA", V("194"), "BIA");
    EXPECT_TRUE(dispositivo.Pedidos().empty());

    fidelidade::vMobileAvaliador_Local = 1;
    // An accent and an apostrophe in the name must reach the device unchanged, and the amount must
    // travel with a decimal point: 194,5 is sent as "194.5".
    EncomendaAvaliacao_Pedir(perguntas, "0160730001", "JOSÉ D'ÁVILA", V("194,5"), "ANA");
    ASSERT_EQ(dispositivo.Pedidos().size(), 1u);
    EXPECT_EQ(dispositivo.Corpo(0)["pedidoVenda"], "0160730001");
    EXPECT_EQ(dispositivo.Corpo(0)["nomeCliente"], "JOSÉ D'ÁVILA");
    EXPECT_EQ(dispositivo.Corpo(0)["valorVenda"], "194.5");
    EXPECT_EQ(dispositivo.Corpo(0)["nomeVendedor"], "ANA");
    EXPECT_TRUE(gravador.Caixas().empty());

    dispositivo.Proxima = {200, "", true};  // the device drops the link: told, and OK goes on
    EncomendaAvaliacao_Pedir(perguntas, "0160730002", "ANA", V("1"), "BIA");
    EXPECT_EQ(gravador.Textos().back(), "Não foi possível comunicar com o dispositivo Mobile!");

    // These settings are global; left on, they could make later tests send rating requests.
    fidelidade::vMobileAvaliador_Ativar = false;
    fidelidade::vMobileAvaliador_Local = 0;
}

// ---------------------------------------------------------------- a lost commit answer, on the test server

TEST(EncomendaSalvarNoServidor, CommitSemRespostaUmPedidoDadoComoSalvo)
{
    std::unique_ptr<BancoDeTeste> banco = BancoDeTeste::NoServidor();
    if (!banco)
        GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
    // Counts through the test's own connection, which does not pass through the proxy and so keeps
    // working after the cut.
    auto contar = [&] {
        TIBCQuery q(banco->Conexao());
        q.SQL("select count(*) from PEDI01");
        q.Open();
        return q.Fields(0).AsString();
    };
    shell::vCfg_LOJA = "01";
    shell::vDataHoje = EncodeDate(2026, 3, 14);
    ProxyDeTeste proxy(std::getenv("MERVAN_FB_SERVIDOR"));
    TIBCConnection c;
    banco->LigarPor(c, proxy.Servidor());
    // The cut waits until another connection can see the order, which means that the commit has
    // taken effect. Cutting earlier would test an ordinary failure instead.
    proxy.CortarQuandoSalvo([&] { return contar() != "0"; });
    TEncomendaSalvarEntrada e;
    e.TipoTela = "Encomenda";
    e.Loja = "01";
    e.Operador = "5";
    e.Hoje = shell::vDataHoje;
    e.Agora = e.Hoje + EncodeTime(10, 0, 0);
    e.Bruto = e.BrutoComDiariaMaisTaxas = e.TotalLiquido = V("30");
    e.Condicao.Pagto = 1;
    // One default item, so that index 0 exists for the lines that fill it.
    e.Itens = {{}};
    e.Itens[0].Linha.Codigo = "00001001";
    e.Itens[0].Linha.Qtdade = V("1");
    e.Itens[0].Linha.Preco = V("30");
    GravadorMensagens gravador;
    TForm tela{nullptr};
    core::TPerguntasCaixas perguntas{&tela};
    RelogioDeTeste relogio(e.Agora);
    // The global clock now points at a local object, so any waiting between attempts is only
    // recorded.
    Relogio::Definir(&relogio);
    TEncomendaSalvar s(c, e, perguntas);
    s.Aguarde = [](const std::string&) {};
    const TEncomendaSalvarResultado r = s.PedidoSalvar(5);
    // Taken back before the local clock goes out of scope, otherwise the global would point at a
    // destroyed object.
    Relogio::Definir(nullptr);
    // Proves that the link really was cut. Without this check a save that met no trouble would
    // pass the two that follow.
    EXPECT_EQ(proxy.Cortes(), 1);
    EXPECT_TRUE(r.Gravado) << core::Sql_UltimoErro;  // landed: reported saved, and only once
    EXPECT_EQ(contar(), "1");
    c.Disconnect();
}

} // namespace uEncomendasJuxSalvar_teste
