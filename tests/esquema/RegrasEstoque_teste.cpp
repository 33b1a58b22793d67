// The stock of QTDA01 and of the lots follows the order items of MOVI01: by item kind and store,
// undone while the order has a cancelled form, and never losing a concurrent sale.
#include "esquema/RegrasApoio.h"
#include <gtest/gtest.h>
#include <chrono>
#include <thread>

namespace regras_estoque {

using namespace regras;

// LOJA1, LOJA2 and TOTAL of one stock row. The tests use whole quantities, which a double holds
// exactly, so EXPECT_EQ can compare them without a tolerance.
struct Estoque {
    double loja1, loja2, total;
};

// Reads the row through the caller's transaction, so a test sees its own moves before they are
// committed. A product without a row comes back as -999 in the three fields, a value that no test
// expects, so a missing row fails the comparisons instead of passing as zero stock.
Estoque EstoqueDe(TIBCTransaction& tr, const std::string& codprod)
{
    TIBCQuery q(tr);
    q.SQL("select LOJA1, LOJA2, TOTAL from QTDA01 where CODPROD = :P and NUMERO = '001'");
    q.ParamByName("P").AsString(codprod);
    q.Open();
    if (q.Eof())
        return {-999, -999, -999};
    return {q.FieldByName("LOJA1").AsFloat(), q.FieldByName("LOJA2").AsFloat(),
            q.FieldByName("TOTAL").AsFloat()};
}

// Writes the starting row for grade '001' with a TOTAL that already agrees with the two stores, so
// that a later difference comes from the order items and not from the setup.
void Produto(TIBCTransaction& tr, const std::string& codprod, int loja1, int loja2)
{
    Executar(tr, "insert into QTDA01 (CODPROD, NUMERO, LOJA1, LOJA2, TOTAL) values (:P, '001', :L1, :L2, :T)",
             {{"P", codprod}, {"L1", loja1}, {"L2", loja2}, {"T", loja1 + loja2}});
}

// Inserts only the order header. An empty condicao is bound as a default TValor instead of an
// empty string; the transfers in these tests pass the other store's code there.
void Pedido(TIBCTransaction& tr, const std::string& pedido, const std::string& tipo, const std::string& loja = "01",
            const std::string& condicao = "")
{
    Executar(tr, "insert into PEDI01 (PEDIDO, TIPO, LOJA, CONDICAO) values (:PED, :T, :L, :C)",
             {{"PED", pedido}, {"T", tipo}, {"L", loja}, {"C", condicao.empty() ? TValor() : TValor(condicao)}});
}

// Inserts one item of grade '001'. This insert is the act under test: no helper here updates
// QTDA01 afterwards, so a stock change seen after the call comes from the database's own rules.
// The quantity is passed with its sign, which the stock count and lot adjustment cases use for
// negative differences.
void Item(TIBCTransaction& tr, const std::string& pedido, const std::string& tipo, const std::string& loja,
          const std::string& codprod, double qtdade, TValor idlote = TValor(), TValor nroitem = TValor())
{
    Executar(tr,
             "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, IDLOTE)"
             " values (:PED, :L, :T, :N, :P, '001', :Q, :LOTE)",
             {{"PED", pedido}, {"L", loja}, {"T", tipo}, {"N", nroitem}, {"P", codprod}, {"Q", qtdade},
              {"LOTE", idlote}});
}

// Current quantity of one lot, read in the caller's transaction like EstoqueDe.
double Lote(TIBCTransaction& tr, int id)
{
    return Numero(tr, "select ESTOQUE from QTDA01LOTE where ID = :ID", {{"ID", id}});
}

// One database serves the whole suite, so what a test commits stays there for the next ones. Tests
// either roll back or commit under product codes that no other test of the fixture uses; a new
// test has to do the same.
class EstoqueBanco : public testing::Test {
protected:
    static void SetUpTestSuite() { banco = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { banco.reset(); }
    static inline std::unique_ptr<BancoDeTeste> banco;
};

// Starts each case from 10 in store 1 and 5 in store 2 and inserts a single item. The item's own
// type and store decide the result, not the header's: a header "3" with an item "4" of 4 units in
// store "02" leaves 10 and 5 + 4 = 9.
TEST_F(EstoqueBanco, CadaTipoDeItemTiraOuSomaNaLojaDoItem)
{
    const struct {
        const char* caso;
        const char* cabecalho;
        const char* tipo;
        const char* loja;
        int nroitem;  // 0: not written
        double qtdade;
        int loja1, loja2;
    } casos[] = {
        {"venda tira", "1", "1", "01", 1, 2, 8, 5},
        {"devolucao de cliente soma", "5", "5", "01", 1, 2, 12, 5},
        {"entrada de compra soma", "2", "2", "01", 0, 3, 13, 5},
        {"devolucao para fabrica tira", "6", "6", "01", 0, 3, 7, 5},
        {"saida de transferencia tira da origem", "3", "3", "01", 0, 4, 6, 5},
        {"entrada de transferencia soma no destino", "3", "4", "02", 0, 4, 10, 9},
        {"balanco soma a diferenca contada", "A", "A", "01", 0, -3, 7, 5},
        {"loja sem zero a esquerda", "1", "1", "1", 1, 1, 9, 5},
        {"ajuste de lote nao move a loja", "A", "@", "01", 0, 2, 10, 5},
        {"orcamento nao move", "7", "7", "01", 1, 2, 10, 5},
        {"pre-venda nao move", "B", "B", "01", 1, 2, 10, 5},
        {"consignado nao move", "K", "K", "01", 1, 2, 10, 5},
        {"pedido de compra nao move", "9", "9", "01", 0, 2, 10, 5},
        {"pre-transferencia nao move", "/", "/", "01", 0, 2, 10, 5},
        {"item cancelado nao move", "1", "Z", "01", 1, 2, 10, 5},
        {"linha cancelada (numero negativo) nao move", "1", "1", "01", -1, 2, 10, 5},
    };
    // The rollback at the end of each turn is what lets the cases share order P1 and product
    // T0001.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        auto tr = banco->Transacao();
        Produto(tr, "T0001", 10, 5);
        Pedido(tr, "P1", c.cabecalho);
        // Only 0 turns into an empty TValor. The cancelled line's -1 is not zero, so it reaches
        // NROITEM as a negative number, which is what that case depends on.
        Item(tr, "P1", c.tipo, c.loja, "T0001", c.qtdade, TValor(), c.nroitem ? TValor(c.nroitem) : TValor());
        const auto e = EstoqueDe(tr, "T0001");
        EXPECT_EQ(e.loja1, c.loja1);
        EXPECT_EQ(e.loja2, c.loja2);
        EXPECT_EQ(e.total, e.loja1 + e.loja2);
        tr.Rollback();
    }
}

// The steps build on one another in a single transaction, so their order cannot change. Store 1
// goes 10 - 3 = 7, + 1 = 8, - 2 = 6, + 3 = 9, + 2 = 11, - 1 = 10, - 3 = 7, while store 2 holds the
// transferred 2 only until the transfer is cancelled. The last four steps touch nothing but the
// header's TIPO, so the move of the stored items has to follow from that update.
TEST_F(EstoqueBanco, VendaDevolucaoTransferenciaECancelamentos)
{
    auto tr = banco->Transacao();
    Produto(tr, "T0002", 10, 0);
    const struct {
        const char* passo;
        // The lambdas capture tr by reference and run in the loop below, so the transaction must
        // stay open until the last step is done.
        std::function<void()> fazer;
        int loja1, loja2;
    } passos[] = {
        {"venda de 3", [&] { Pedido(tr, "V1", "1"); Item(tr, "V1", "1", "01", "T0002", 3, TValor(), 1); }, 7, 0},
        {"devolucao de 1", [&] { Pedido(tr, "D1", "5"); Item(tr, "D1", "5", "01", "T0002", 1, TValor(), 1); }, 8, 0},
        {"transferencia de 2 da loja 1 para a 2",
         [&] {
             // The header names the origin in LOJA and the destination in CONDICAO, but each stock
             // move comes from an item row carrying its own store: "3" takes 2 from store 1 and
             // "4" adds 2 to store 2.
             Pedido(tr, "T1", "3", "01", "02");
             Item(tr, "T1", "3", "01", "T0002", 2);
             Item(tr, "T1", "4", "02", "T0002", 2);
         },
         6, 2},
        {"venda cancelada devolve os 3",
         [&] { Executar(tr, "update PEDI01 set TIPO = 'Z' where PEDIDO = 'V1'"); }, 9, 2},
        {"transferencia cancelada volta para a origem",
         [&] { Executar(tr, "update PEDI01 p set p.tipo = 'R' where (p.tipo = '3') and (p.pedido = 'T1')"); }, 11, 0},
        {"devolucao cancelada tira o que entrou",
         [&] { Executar(tr, "update PEDI01 set TIPO = 'Y' where PEDIDO = 'D1'"); }, 10, 0},
        {"venda restaurada tira de novo", [&] { Executar(tr, "update PEDI01 set TIPO = '1' where PEDIDO = 'V1'"); },
         7, 0},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.passo);
        p.fazer();
        const auto e = EstoqueDe(tr, "T0002");
        EXPECT_EQ(e.loja1, p.loja1);
        EXPECT_EQ(e.loja2, p.loja2);
        // Only stores 1 and 2 take part in these steps, so their expected values add up to the
        // whole total.
        EXPECT_EQ(e.total, p.loja1 + p.loja2);
    }
    tr.Rollback();
}

// The same cancellation arrives twice, through the header and then through the items, and must
// count once. Undone a second time, the exchange would give back 2 and take 1 again, ending at 11
// instead of 10.
TEST_F(EstoqueBanco, CancelamentoDeTrocaDesfazUmaVezSo)
{
    // A return closing ("E") with an item sold in exchange and one taken back, cancelled by the
    // header update followed by the item updates, in that order.
    auto tr = banco->Transacao();
    Produto(tr, "T0003", 10, 0);
    Pedido(tr, "E1", "E");
    Item(tr, "E1", "1", "01", "T0003", 2, TValor(), 1);
    Item(tr, "E1", "5", "01", "T0003", 1, TValor(), 2);
    // 10 - 2 sold + 1 taken back = 9. The test stops here if this fails, since the cancellation
    // would then be measured from a wrong start.
    ASSERT_EQ(EstoqueDe(tr, "T0003").loja1, 9);
    Executar(tr, "update PEDI01 set TIPO = 'Z' where PEDIDO = 'E1'");
    // The order of the four updates matters: rows already in 'Z' and 'Y' are renamed first, so the
    // ones that turn from '1' and '5' into 'Z' and 'Y' afterwards are not renamed again. This
    // order has no such earlier rows, so the first two change nothing.
    for (const char* troca : {"'V' where TIPO = 'Z'", "'U' where TIPO = 'Y'", "'Z' where TIPO = '1'",
                              "'Y' where TIPO = '5'"})
        Executar(tr, std::string("update MOVI01 set TIPO = ") + troca + " and PEDIDO = 'E1'");
    EXPECT_EQ(EstoqueDe(tr, "T0003").loja1, 10);
    EXPECT_EQ(EstoqueDe(tr, "T0003").total, 10);
    tr.Rollback();
}

// Here the header stays a valid transfer and only the items change type. The transfer leaves 6 and
// 4; 'R' gives the 4 back to store 1 and 'S' takes them out of store 2. Both updates are needed,
// because each one settles a single store.
TEST_F(EstoqueBanco, ItemRemovidoDaTransferenciaVoltaNasDuasLojas)
{
    auto tr = banco->Transacao();
    Produto(tr, "T0004", 10, 0);
    Pedido(tr, "T2", "3", "01", "02");
    Item(tr, "T2", "3", "01", "T0004", 4);
    Item(tr, "T2", "4", "02", "T0004", 4);
    Executar(tr, "update MOVI01 set TIPO = 'R', CODUSR_UPDATE = 1 where PEDIDO = 'T2' and TIPO = '3'");
    Executar(tr, "update MOVI01 set TIPO = 'S', CODUSR_UPDATE = 1 where PEDIDO = 'T2' and TIPO = '4'");
    const auto e = EstoqueDe(tr, "T0004");
    EXPECT_EQ(e.loja1, 10);
    EXPECT_EQ(e.loja2, 0);
    tr.Rollback();
}

// Each step starts from the stock left by the one before. After the sale of 2 store 1 has 8;
// raising the quantity to 5 takes only the difference of 3, giving 5. Moving the item to store 2
// returns 5 to store 1 and leaves store 2 at -5, so negative stock is accepted. An update that
// changes neither quantity nor store moves nothing, and the delete gives the 5 back.
TEST_F(EstoqueBanco, AlteracaoEExclusaoDoItemAcertamOEstoque)
{
    auto tr = banco->Transacao();
    Produto(tr, "T0005", 10, 0);
    Pedido(tr, "V2", "1");
    Item(tr, "V2", "1", "01", "T0005", 2, TValor(), 1);
    const struct {
        const char* passo;
        const char* sql;
        int loja1, loja2;
    } passos[] = {
        {"quantidade 2 -> 5", "update MOVI01 set QTDADE = 5 where PEDIDO = 'V2'", 5, 0},
        {"outra loja", "update MOVI01 set LOJA = '02' where PEDIDO = 'V2'", 10, -5},
        {"so o preco muda", "update MOVI01 set PRECO = 9.99, CST = '060' where PEDIDO = 'V2'", 10, -5},
        {"itens regravados pela venda",
         "delete from movi01 where pedido = 'V2' and not tipo in ('Z','Y','W')", 10, 0},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.passo);
        Executar(tr, p.sql);
        const auto e = EstoqueDe(tr, "T0005");
        EXPECT_EQ(e.loja1, p.loja1);
        EXPECT_EQ(e.loja2, p.loja2);
        EXPECT_EQ(e.total, p.loja1 + p.loja2);
    }
    tr.Rollback();
}

// An item counts as soon as it is inserted, even with no header yet: 10 - 3 = 7. The header that
// arrives later must not take the 3 again, and cancelling it must still find the item and return
// them.
TEST_F(EstoqueBanco, ItensGravadosAntesDoCabecalhoContamUmaVez)
{
    auto tr = banco->Transacao();
    Produto(tr, "T0006", 10, 0);
    Item(tr, "V3", "1", "01", "T0006", 3, TValor(), 1);
    EXPECT_EQ(EstoqueDe(tr, "T0006").loja1, 7);
    Pedido(tr, "V3", "1");
    EXPECT_EQ(EstoqueDe(tr, "T0006").loja1, 7);
    Executar(tr, "update PEDI01 set TIPO = 'Z' where PEDIDO = 'V3'");
    EXPECT_EQ(EstoqueDe(tr, "T0006").loja1, 10);
    tr.Rollback();
}

// Produto is not called, so T0007 has no QTDA01 row when the item arrives. The move has to create
// it with 6 in LOJA3, the column matching store "03", and the same 6 in TOTAL.
TEST_F(EstoqueBanco, GradeSemLinhaDeEstoqueGanhaALinha)
{
    auto tr = banco->Transacao();
    Pedido(tr, "C1", "2");
    Item(tr, "C1", "2", "03", "T0007", 6);
    EXPECT_EQ(Numero(tr, "select LOJA3 from QTDA01 where CODPROD = 'T0007' and NUMERO = '001'"), 6);
    EXPECT_EQ(Numero(tr, "select TOTAL from QTDA01 where CODPROD = 'T0007' and NUMERO = '001'"), 6);
    tr.Rollback();
}

// Two stations move a grade that has no stock row yet. A second station that cannot wait for the
// first one's new row (NO WAIT, or a snapshot taken before the row was committed) is refused, never
// left with a sale that moved no stock; its retry then counts.
TEST_F(EstoqueBanco, GradeNovaMovidaPorDuasEstacoesNaoPerdeAVenda)
{
    // The cases commit their sales, so each needs a product of its own that starts without a stock
    // row.
    const struct {
        const char* caso;
        TIBCIsolationLevel isolamento;
        bool primeiraJaGravou;  // the first station commits before the second writes
        const char* codprod;
    } casos[] = {
        {"sem espera, linha nova ainda aberta", iblReadCommitted, false, "T0013"},
        {"instantaneo anterior a linha nova", iblSnapshot, true, "T0014"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TIBCConnection estacaoA, estacaoB;
        Conectar(estacaoA, *banco);
        Conectar(estacaoB, *banco);
        TIBCTransaction trA(estacaoA), trB(estacaoB);
        // Isolation and lock wait are set before the transaction starts two lines below. It has to
        // start before A writes: in the snapshot case B must not be able to see the row that A
        // commits in between.
        trB.IsolationLevel(c.isolamento);
        trB.LockTimeout(0);
        Anexo(trB);  // B's transaction starts here
        Pedido(trA, std::string("N") + c.codprod + "A", "1");
        Item(trA, std::string("N") + c.codprod + "A", "1", "01", c.codprod, 2, TValor(), 1);
        if (c.primeiraJaGravou)
            trA.Commit();
        Pedido(trB, std::string("N") + c.codprod + "B", "1");
        // Any error text will do, because the two cases fail for different reasons. An empty text
        // would mean that B's sale was accepted.
        EXPECT_NE(Erro([&] { Item(trB, std::string("N") + c.codprod + "B", "1", "01", c.codprod, 3, TValor(), 1); }),
                  "");
        // Takes back B's header as well, so the retry writes the whole order again.
        trB.Rollback();
        // By the time of the retry A's row is committed in both cases: here in the first, before
        // B's attempt in the second.
        if (!c.primeiraJaGravou)
            trA.Commit();

        // The second station saves its sale again.
        TIBCTransaction de_novo(estacaoB);
        Pedido(de_novo, std::string("N") + c.codprod + "B", "1");
        Item(de_novo, std::string("N") + c.codprod + "B", "1", "01", c.codprod, 3, TValor(), 1);
        de_novo.Commit();
        auto ver = banco->Transacao();
        // Both sales start from no stock: 0 - 2 - 3 = -5. A lost sale would show as -2 or -3.
        EXPECT_EQ(EstoqueDe(ver, c.codprod).loja1, -5);
        EXPECT_EQ(EstoqueDe(ver, c.codprod).total, -5);
        ver.Rollback();
    }
}

// TOTAL follows the store columns whatever the statement writes into it: 99 becomes 3 + 2 = 5,
// lowering LOJA5 to 1 gives 1 + 2 = 3, and writing 0 leaves 3. LOJA60 takes part so that a sum
// ending at an earlier column would be caught.
TEST_F(EstoqueBanco, TotalESempreASomaDasLojas)
{
    auto tr = banco->Transacao();
    const struct {
        const char* passo;
        const char* sql;
        double total;
    } passos[] = {
        {"linha gravada com um total errado",
         "insert into QTDA01 (CODPROD, NUMERO, LOJA5, LOJA60, TOTAL) values ('T0012', '001', 3, 2, 99)", 5},
        {"coluna de uma loja acertada a mao", "update QTDA01 set LOJA5 = 1 where CODPROD = 'T0012'", 3},
        {"total escrito a mao", "update QTDA01 set TOTAL = 0 where CODPROD = 'T0012'", 3},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.passo);
        Executar(tr, p.sql);
        EXPECT_EQ(Numero(tr, "select TOTAL from QTDA01 where CODPROD = 'T0012'"), p.total);
    }
    tr.Rollback();
}

// A number past the last store, a zero, an empty code and a code with a letter are each refused.
// No header is written, so the error can only come from the item insert.
TEST_F(EstoqueBanco, LojaForaDaListaERecusada)
{
    for (const char* loja : {"61", "0", "", "X1"}) {
        SCOPED_TRACE(loja);
        auto tr = banco->Transacao();
        Produto(tr, "T0008", 10, 0);
        const auto erro = Erro([&] { Item(tr, "V4", "1", loja, "T0008", 1); });
        // The message has to name the product and grade, which tells the user which line of an
        // order was refused.
        EXPECT_NE(erro.find("inválida no estoque do produto T0008/001"), std::string::npos) << erro;
        // The transaction goes on after the failed insert, so this read shows that the refused
        // item left the stock as it was.
        EXPECT_EQ(EstoqueDe(tr, "T0008").total, 10);
        tr.Rollback();
    }
}

// Follows the lot and the store side by side over cumulative steps. Lot 901 goes 10, 7, 12, 8, 5,
// 9 and store 1 goes 10, 10, 10, 6, 3, 7: an "@" item moves the lot alone, while sales, purchases
// and transfers move both.
TEST_F(EstoqueBanco, EstoqueDoLoteAcompanhaOsItensComLote)
{
    auto tr = banco->Transacao();
    Produto(tr, "T0009", 0, 0);
    // The two lots share the same NLOTE and differ in store and ID, so a move applied by lot
    // number instead of IDLOTE would change both and fail the test.
    Executar(tr, "insert into QTDA01LOTE (ID, CODPROD, NUMERO, LOJA, NLOTE) values (901, 'T0009', '001', '01', 'L1')");
    Executar(tr, "insert into QTDA01LOTE (ID, CODPROD, NUMERO, LOJA, NLOTE) values (902, 'T0009', '001', '02', 'L1')");
    const struct {
        const char* passo;
        std::function<void()> fazer;
        int lote1, lote2, loja1;
    } passos[] = {
        {"entrada de 10 no lote", [&] { Pedido(tr, "C2", "2"); Item(tr, "C2", "2", "01", "T0009", 10, 901); }, 10, 0,
         10},
        {"ajuste do lote de 10 para 7", [&] { Pedido(tr, "A1", "A"); Item(tr, "A1", "@", "01", "T0009", -3, 901); }, 7,
         0, 10},
        {"ajuste refeito de 10 para 12",
         [&] {
             // Redoing an adjustment means deleting the old item and inserting the new one. The
             // delete returns the -3, from 7 to 10, and the new item adds 2 for 12; without the
             // delete the lot would end at 9.
             Executar(tr, "delete from Movi01 where (Pedido = 'A1') and (Loja = '01') and (CodProd = 'T0009')"
                          " and (Numero = '001') and (IdLote = 901)");
             Item(tr, "A1", "@", "01", "T0009", 2, 901);
         },
         12, 0, 10},
        {"venda de 4 do lote", [&] { Pedido(tr, "V5", "1"); Item(tr, "V5", "1", "01", "T0009", 4, 901, 1); }, 8, 0, 6},
        {"transferencia de 3 para o lote da loja 2",
         [&] {
             Pedido(tr, "T3", "3", "01", "02");
             Item(tr, "T3", "3", "01", "T0009", 3, 901);
             // The incoming item names lot 902, so the 3 units enter that lot while 901 drops from
             // 8 to 5.
             Item(tr, "T3", "4", "02", "T0009", 3, 902);
         },
         5, 3, 3},
        {"venda cancelada devolve ao lote", [&] { Executar(tr, "update PEDI01 set TIPO = 'Z' where PEDIDO = 'V5'"); },
         9, 3, 7},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.passo);
        p.fazer();
        EXPECT_EQ(Lote(tr, 901), p.lote1);
        EXPECT_EQ(Lote(tr, 902), p.lote2);
        EXPECT_EQ(EstoqueDe(tr, "T0009").loja1, p.loja1);
    }
    tr.Rollback();
}

// Two stations sell the same product at the same moment: the second waits for the first and both
// quantities come off the stock, also when the first sale creates the grade's stock row.
void DuasVendasAoMesmoTempo(BancoDeTeste& banco, const std::string& codprod, bool linhaNova = false)
{
    // With linhaNova the product gets no stock row and the count starts at 0, so the two sales
    // must end at -5; otherwise they end at 10 - 5 = 5.
    const int inicial = linhaNova ? 0 : 10;
    // Committed, because the stations work through other connections and could not see an open
    // transaction's row.
    if (!linhaNova) {
        auto tr = banco.Transacao();
        Produto(tr, codprod, inicial, 0);
        tr.Commit();
    }
    // The third connection only reads at the end, so what it sees is what both stations really
    // committed.
    TIBCConnection estacaoA, estacaoB, leitura;
    Conectar(estacaoA, banco);
    Conectar(estacaoB, banco);
    Conectar(leitura, banco);

    TIBCTransaction trA(estacaoA);
    trA.LockTimeout(-1);
    Pedido(trA, "S" + codprod + "A", "1");
    Item(trA, "S" + codprod + "A", "1", "01", codprod, 2, TValor(), 1);

    TIBCTransaction trB(estacaoB);
    // B has to wait here; with a timeout of 0 it would be refused at once, as in the test for new
    // grades above.
    trB.LockTimeout(-1);
    // Taken before the thread starts, because from then on trB belongs to the thread. The number
    // tells EsperarComandoAtivo which attachment to watch.
    const int64_t anexoB = Anexo(trB);
    // The header first, so that B's only statement in the thread is the one held on the stock row.
    Pedido(trB, "S" + codprod + "B", "1");
    std::string erroB;
    // Erro turns a failure into text, since an exception leaving the thread would end the test
    // program. The main thread reads erroB only after join.
    std::thread vendaB([&] {
        erroB = Erro([&] {
            Item(trB, "S" + codprod + "B", "1", "01", codprod, 3, TValor(), 1);
            trB.Commit();
        });
    });
    // Commit A only once B is held on the stock row.
    EsperarComandoAtivo(banco, anexoB);
    // Must come before join: B is waiting for this transaction to end, and joining first would
    // leave the two threads waiting for each other.
    trA.Commit();
    vendaB.join();
    EXPECT_EQ(erroB, "");

    TIBCTransaction ver(leitura);
    const auto e = EstoqueDe(ver, codprod);
    EXPECT_EQ(e.loja1, inicial - 5);
    EXPECT_EQ(e.total, inicial - 5);
    // Both items are saved as well, so the stock agrees with two stored sales and not with one
    // counted wrongly.
    EXPECT_EQ(Numero(ver, "select count(*) from MOVI01 where CODPROD = :P", {{"P", codprod}}), 2);
    ver.Rollback();
}

TEST_F(EstoqueBanco, DuasVendasSimultaneasBaixamAsDuas)
{
    DuasVendasAoMesmoTempo(*banco, "T0010");
}

// Passing true skips the setup row, so A's uncommitted insert is what B has to wait for.
TEST_F(EstoqueBanco, DuasVendasSimultaneasDeGradeSemLinhaBaixamAsDuas)
{
    DuasVendasAoMesmoTempo(*banco, "T0015", true);
}

// A stock row held past the second writer's own lock wait: its move is refused with the held-row error once that
// wait has passed (not asked again a thousand waits over), and nothing of it stays.
TEST_F(EstoqueBanco, LinhaPresaAlemDaEsperaRecusaOMovimento)
{
    {
        // Closed in its own block and committed, so both stations find the row and compete only
        // for its lock.
        auto tr = banco->Transacao();
        Produto(tr, "T0016", 10, 0);
        tr.Commit();
    }
    TIBCConnection estacaoA, estacaoB;
    Conectar(estacaoA, *banco);
    Conectar(estacaoB, *banco);
    TIBCTransaction trA(estacaoA);
    Pedido(trA, "ST0016A", "1");
    Item(trA, "ST0016A", "1", "01", "T0016", 2, TValor(), 1);
    TIBCTransaction trB(estacaoB);
    // B gets a short wait of its own. Both transactions run on this one thread and A commits only
    // afterwards, so the wait is certain to run out.
    trB.LockTimeout(1);
    Pedido(trB, "ST0016B", "1");
    const std::string erro = Erro([&] { Item(trB, "ST0016B", "1", "01", "T0016", 3, TValor(), 1); });
    EXPECT_NE(erro.find("deadlock"), std::string::npos) << erro;
    // Ends B before estacaoB is used again for the final read.
    trB.Rollback();
    trA.Commit();
    TIBCTransaction ver(estacaoB);
    // 10 - 2 = 8: only A's sale counts, and nothing of B's 3 remains.
    EXPECT_EQ(EstoqueDe(ver, "T0016").loja1, 8);
    ver.Rollback();
}

// Repeats the concurrent sale against a database on a Firebird server. It stands outside the
// fixture because it needs a database of its own, and it is skipped when NoServidor returns none.
TEST(EstoqueServidor, DuasVendasSimultaneasBaixamAsDuas)
{
    auto banco = BancoDeTeste::NoServidor();
    if (!banco)
        GTEST_SKIP() << "sem servidor Firebird (MERVAN_FB_SERVIDOR)";
    DuasVendasAoMesmoTempo(*banco, "T0011");
}

} // namespace regras_estoque
