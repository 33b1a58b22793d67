// A saved order's items as the coupon list takes them, without the screen: the item code's markers, the promotion
// and largest discount, sign and stock authoriser, and the mark of the order open on this till.
#include "vendas/uVendasPedidoCarregar.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

using namespace vendas;

namespace uVendasPedidoCarregar_teste {

Currency M(const char* t) { return Currency::Ler(t); }

// Base row for the tests: price 10 equal to the list price, quantity 2 and stock 5, so unless a
// test changes a field the item has no price marker and needs no stock authoriser.
TPedidoItemLido Item(const char* preco = "10")
{
    TPedidoItemLido i;
    i.CodProd = "00001";
    i.Numero = "001";
    i.Preco = M(preco);
    i.Quantidade = M("2");
    i.Qtdade = 2;
    i.Venda = M("10");
    i.Estoque = 5;
    return i;
}

TEST(PedidoItem_Codigo, MarcadoresNaOrdemDoCodigo)
{
    // Each row gives the lot, exchange order and price, and the code expected from them. The
    // markers come in a fixed order: lot, exchange, price. A price that differs from the list
    // price is marked in restaurant mode only, in cents (8,5 gives ":P850"), while a zero price
    // gives "b" in either mode.
    const struct {
        const char* nome;
        const char *lote, *troca, *preco;
        bool restaurante;
        const char* codigo;
    } casos[] = {
        {"simples", "", "", "10", false, "00001001"},
        {"lote e troca", "72", "0100077", "10", false, "00001001:L=72:T=0100077"},
        {"preço zero depois dos outros", "72", "0100077", "0", false, "00001001:L=72:T=0100077b"},
        {"restaurante, preço cobrado em centavos", "", "", "8,5", true, "00001001:P850"},
        {"restaurante ao preço da lista", "", "", "10", true, "00001001"},
        {"restaurante, preço zero só 'b'", "", "", "0", true, "00001001b"},
        {"fora do restaurante o preço não marca", "", "", "8,5", false, "00001001"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TPedidoItemLido i = Item(c.preco);
        i.IdLote = c.lote;
        i.PedidoTroca = c.troca;
        // The second argument is the list price that the item's own price is compared with. At 10
        // against 10 even the restaurant adds no marker.
        EXPECT_EQ(PedidoItem_Codigo(i, M("10"), c.restaurante), c.codigo);
    }
}

TEST(PedidoItem_ParaCupom, PromocaoEDescontoMaximo)
{
    // The business day is fixed inside March, so the marco1 to marco31 range is running and the
    // fev1 to fev28 range is over, whatever day the tests run on.
    const TDateTime hoje = EncodeDate(2026, 3, 14);
    const TDateTime marco1 = EncodeDate(2026, 3, 1), marco31 = EncodeDate(2026, 3, 31);
    const TDateTime fev1 = EncodeDate(2026, 2, 1), fev28 = EncodeDate(2026, 2, 28);
    const struct {
        const char* nome;
        bool naoPermitir;
        const char *lpVenda, *lpPromocao;
        TDateTime lpIni, lpFim;
        const char* promocao;
        TDateTime iniProm, fimProm;
        const char* tipo;  // the item's discount kind
        TDateTime itemIni, itemFim;
        // Expected campaign number. Every item goes in with 7, so -1 shows that the store's own
        // table shut the campaign out.
        int promoId;
        bool registrada;
        // The promotional price reaches the line only when a promotion is running and discounts on
        // it are not allowed. The largest discount is then 0; in the other cases it stays at the
        // product's.
        const char* promocaoNaLinha;
        double descMax;
    } casos[] = {
        {"sem promoção: o desconto do produto", false, "0", "0", 0, 0, "0", 0, 0, "", 0, 0, 7, false, "0", 0.1},
        {"promoção do produto hoje, desconto permitido", false, "0", "0", 0, 0, "4", marco1, marco31, "", 0, 0, 7,
         true, "0", 0.1},
        {"promoção do produto hoje, sem desconto nela", true, "0", "0", 0, 0, "4", marco1, marco31, "", 0, 0, 7,
         true, "4", 0},
        {"promoção do produto vencida", true, "0", "0", 0, 0, "4", fev1, fev28, "", 0, 0, 7, false, "0", 0.1},
        // A promotion item keeps the days it was sold under when both are set.
        {"datas do item de promoção", true, "0", "0", 0, 0, "4", fev1, fev28, "P", marco1, marco31, 7, true, "4", 0},
        {"item sem promoção usa as do produto", true, "0", "0", 0, 0, "4", fev1, fev28, "", marco1, marco31, 7,
         false, "0", 0.1},
        // The store's table rules when it has a promotion today or a price of its own: no campaign then.
        {"tabela da loja em promoção", true, "0", "3", marco1, marco31, "4", fev1, fev28, "", 0, 0, -1, true, "3", 0},
        {"preço próprio da loja sem promoção", true, "12", "0", 0, 0, "4", marco1, marco31, "", 0, 0, -1, false,
         "0", 0.1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TPedidoItemLido i = Item();
        // The product's discount is a percentage and the result a fraction: 10 here comes out as
        // 0.1 in DescProdMax.
        i.Desconto = 10;
        i.LpVenda = M(c.lpVenda);
        i.LpPromocao = M(c.lpPromocao);
        i.LpPromoIni = c.lpIni;
        i.LpPromoFim = c.lpFim;
        i.Promocao = M(c.promocao);
        i.IniProm = c.iniProm;
        i.FimProm = c.fimProm;
        i.DescontoTipo = c.tipo;
        i.PromoIni = c.itemIni;
        i.PromoFim = c.itemFim;
        i.PromoId = 7;
        // The rules are rebuilt for each row because the second flag, no discount on a promotion,
        // changes with it. The last argument is the stock authoriser, empty here as stock 5 covers
        // quantity 2.
        const TPedidoItemCupom r = PedidoItem_ParaCupom(i, {false, c.naoPermitir, hoje}, "");
        EXPECT_EQ(r.Entrada.PromoId, c.promoId);
        EXPECT_EQ(r.PromocaoRegistrar, c.registrada);
        EXPECT_EQ(r.Entrada.Promocao, M(c.promocaoNaLinha));
        EXPECT_DOUBLE_EQ(r.Entrada.DescProdMax, c.descMax);
        EXPECT_TRUE(r.Entrada.SemPromocoes);
        EXPECT_EQ(r.Entrada.DB, "X");
    }
}

TEST(PedidoItem_ParaCupom, DevolvidoNegativoEQuemLiberouOEstoque)
{
    // Four items that differ only in what decides the stock question: a returned one with stock 0,
    // one with stock 1 for quantity 2, the same one with an earlier authoriser "12", and one fully
    // covered. Only the second still waits for somebody, hence the count of 1.
    TPedidoItemLido devolvido = Item();
    devolvido.PedidoOrigem = "T5";
    devolvido.Estoque = 0;
    TPedidoItemLido curto = Item();
    curto.Estoque = 1;
    TPedidoItemLido liberado = curto;
    liberado.CodUsrEstAut = "12";
    const TPedidoItemLido coberto = Item();
    // The returned item needs no stock; the one authorised before needs no one now.
    EXPECT_EQ(PedidoItens_SemEstoque({devolvido, curto, liberado, coberto}), 1);

    const TPedidoItemRegras regras{false, false, EncodeDate(2026, 3, 14)};
    const struct {
        const char* nome;
        // The rows hold references, not copies, so the four items above have to outlive the table.
        const TPedidoItemLido& item;
        const char* quantidade;
        const char* usuario;
    } casos[] = {
        {"devolvido", devolvido, "-2", "10"},
        {"curto: quem autorizou agora", curto, "2", "10"},
        {"liberado antes: o seu", liberado, "2", "12"},
        {"coberto: ninguém", coberto, "2", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // "10" is the user authorising now. It lands on the short item alone: the earlier "12" is
        // kept, and the covered item gets nobody. The returned item gets "10" too, although it is
        // not counted among those without stock.
        const TPedidoItemCupom r = PedidoItem_ParaCupom(c.item, regras, "10");
        EXPECT_EQ(r.Entrada.Qtdade, M(c.quantidade));
        EXPECT_EQ(r.UsuarioEstoque, c.usuario);
    }
}

TEST(PedidoItem_ParaCupom, ReceitaSoComLote)
{
    // The item asks for lot control and has prescription data but no lot yet. Lot control then
    // falls to "N" and the prescriber and Cid are dropped, while the notification number passes
    // through.
    TPedidoItemLido i = Item();
    i.ControlarLote = "S";
    i.IdPrescritor = "000123";
    i.Cid = "J45";
    i.NNotifMed = "NT-9";
    i.UsoProlongado = "X";
    const TPedidoItemRegras regras{false, false, EncodeDate(2026, 3, 14)};
    TPedidoItemCupom r = PedidoItem_ParaCupom(i, regras, "");
    // The fields are joined with bars so that one comparison covers them all and a failure shows
    // the whole set.
    EXPECT_EQ(r.Entrada.ControlarLote + "|" + r.Entrada.Prescritor + "|" + r.Entrada.Cid + "|" + r.Entrada.NNotifMed +
                  "|" + r.Entrada.UsoProlongado,
              "N|||NT-9|N");
    // With a lot number the same item keeps "S", the prescriber and the Cid.
    i.IdLote = "72";
    i.UsoProlongado = "S";
    r = PedidoItem_ParaCupom(i, regras, "");
    EXPECT_EQ(r.Entrada.ControlarLote + "|" + r.Entrada.Prescritor + "|" + r.Entrada.Cid + "|" + r.Entrada.IdLote +
                  "|" + r.Entrada.UsoProlongado,
              "S|000123|J45|72|S");
}

class PedidoAbertoNoCaixa : public ComOsMestres {};

TEST_F(PedidoAbertoNoCaixa, MarcaNaTransacaoDaVendaQueSegueAberta)
{
    // DESC2, TPVENDA and OPERADOR are left out of the insert, so a "-" read back later means that
    // the column is still null.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, DESCONTO) values ('0100080', 'B', '01', 'A', 0)");
    // Both calls below use this one shared transaction. The failing call comes first, so the
    // second also proves that the transaction still works after an error.
    TIBCTransaction& venda = shell::DMMaster->IBCTransaction_Venda;
    // An operator longer than its column: the statement fails, nothing is marked and the sale transaction stays.
    EXPECT_ANY_THROW(Pedido_MarcarAbertoNoCaixa(venda, "0100080", 4, "12345"));
    EXPECT_EQ(Banco_Ler(mestre->Arquivo(), "select coalesce(TPVENDA, '-') from PEDI01 where PEDIDO = '0100080'"), "-");
    EXPECT_TRUE(venda.Active());

    ASSERT_TRUE(Pedido_MarcarAbertoNoCaixa(venda, "0100080", 4, ""));
    // The number 4 goes to DESC2 and "X" to TPVENDA, and an empty operator is stored as null. The
    // row is read by database file rather than through the sale transaction, which must still be
    // active afterwards.
    EXPECT_EQ(Banco_Ler(mestre->Arquivo(), "select DESC2, TPVENDA, coalesce(OPERADOR, '-') from PEDI01 "
                                           "where PEDIDO = '0100080'"),
              "4|X|-");
    EXPECT_TRUE(venda.Active());
}

} // namespace uVendasPedidoCarregar_teste
