// The row an item of the orders screen becomes: its promotion mark, the reference before the description, the
// gift's ambient, and the product panel's text.
#include "encomendas/uEncomendasJuxItem.h"
#include <gtest/gtest.h>

using namespace encomendas;

namespace uEncomendasJuxItem_teste {

// Checks how an item typed on the orders screen turns into the row of the list, the text of the
// product panel and the item record. A helper makes one polo shirt with a fixed list price of
// 89,9, and the tests vary its price, promotion, rules or code. These are pure conversions: no
// database or screen is needed, and no state is kept between tests.
Currency M(const char* t) { return Currency::Ler(t); }

// ConvQt is set to 3 on purpose: the rows below have to show 0, which proves that the value is not
// copied from the entry.
vendas::TCupomEntrada Entrada(const char* preco, const char* promocao)
{
    vendas::TCupomEntrada e;
    e.Codigo = "00010001";
    e.Descr = "CAMISA POLO";
    e.Refe = "POLO-26";
    e.Qtdade = M("2");
    e.Preco = M(preco);
    e.Venda = M("89,9");
    e.Promocao = M(promocao);
    e.ConvQt = 3;
    return e;
}

TEST(EncomendaItem_Linha, MarcaReferenciaEAmbiente)
{
    const struct {
        const char* caso;
        const char *preco, *promocao;
        // The rules are filled by position. The cases show that the second flag puts the mark of a
        // reservation aside, the third makes the item a gift, and the last text is the ambient.
        TEncomendaItemLinhaRegras regras;
        const char *descricao, *pro, *ambiente;
    } casos[] = {
        {"sold at its promotion", "79,9", "79,9", {"UN", false, false, false, ""}, "CAMISA POLO", "X", ""},
        // Marked by the product's promotion even when another price took over (a price table).
        {"a promotion not applied", "74,9", "79,9", {"UN", false, false, false, ""}, "CAMISA POLO", "X", ""},
        {"no promotion", "89,9", "0", {"UN", false, false, false, "SALA"}, "CAMISA POLO", "", "SALA"},
        {"a reservation shows no mark", "79,9", "79,9", {"UN", false, true, false, ""}, "CAMISA POLO", "", ""},
        {"reference in front", "89,9", "0", {"UN", true, false, false, ""}, "POLO-26-CAMISA POLO", "", ""},
        {"a gift in an ambient", "0", "0", {"UN", false, false, true, "SALA"}, "CAMISA POLO", "", "BRINDE | SALA"},
        {"a gift without one", "0", "0", {"UN", false, false, true, ""}, "CAMISA POLO", "", "BRINDE"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const vendas::TCupomLinha l = EncomendaItem_Linha(Entrada(c.preco, c.promocao), c.regras);
        EXPECT_EQ(l.Descricao, c.descricao);
        EXPECT_EQ(l.Pro, c.pro);
        EXPECT_EQ(l.Ambiente, c.ambiente);
        EXPECT_EQ(vendas::CupomLinha_Texto(l, vendas::ccConvQt), "0");
        EXPECT_EQ(vendas::CupomLinha_Texto(l, vendas::ccVlBonusPorProd01), "0");
        EXPECT_EQ(vendas::CupomLinha_Texto(l, vendas::ccDescItemSN), "N");
        EXPECT_EQ(l.Un, "UN");
    }
}

TEST(EncomendaItem_Painel, PrecoNormalSoNaPromocao)
{
    // The name has 40 characters and the panel shows the first 35. The normal price follows only
    // when the price charged is the promotion's, as 79,9 is here.
    const std::string polo = "CAMISA POLO PIQUET MANGA CURTA GOLA ALTA";
    EXPECT_EQ(EncomendaItem_Painel(polo, M("1"), M("79,9"), M("89,9"), M("79,9")),
              "CAMISA POLO PIQUET MANGA CURTA GOLA  R$ 79,90   Preço normal :R$ 89,90");
    EXPECT_EQ(EncomendaItem_Painel("CAMISA", M("1"), M("69,9"), M("89,9"), M("79,9")), "CAMISA  R$ 69,90")
        << "at its wholesale price";
    // A negative quantity leaves out the normal price, although the price is the promotional one.
    EXPECT_EQ(EncomendaItem_Painel("CAMISA", M("-1"), M("79,9"), M("89,9"), M("79,9")), "CAMISA  R$ 79,90")
        << "an exchange";
}

TEST(EncomendaItem_Espelho, ParteDoProdutoNaGrade)
{
    vendas::TCupomEntrada e = Entrada("79,9", "79,9");
    // The key is taken apart by position: five characters of product, three of size. The lot and
    // the gift mark after them do not reach the record.
    e.Codigo = "00010001:L=7b";
    e.PromoId = 4;
    // A fraction held as a floating-point number, which has to arrive as exactly 0,1 in the
    // currency type.
    e.DescProdMax = 0.1;
    const vendas::TMovi01Item m = EncomendaItem_Espelho(e, "POLO-26-CAMISA POLO");
    EXPECT_EQ(m.CodProd, "00010");
    EXPECT_EQ(m.Numero, "001");
    EXPECT_EQ(m.Descr, "POLO-26-CAMISA POLO");
    EXPECT_EQ(m.Qtdade, M("2"));
    EXPECT_EQ(m.Preco, M("79,9"));
    EXPECT_EQ(m.DescProdMax, M("0,1"));
    EXPECT_EQ(m.PromoId, 4);
}

} // namespace uEncomendasJuxItem_teste
