// The orders screen's item entry without its widgets: the quantity typed before "*", scale barcodes by the store's
// layout, and the product query on the demo database (code, barcode, related barcode, hidden products, the store's
// price row, the rental stock of a reservation's period).
#include "encomendas/uEncomendasJuxEntrada.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include <gtest/gtest.h>

using namespace encomendas;

namespace uEncomendasJuxEntrada_teste {

// Follows an item from typed text to product data: quantity, scale label, stock checks, then the
// product search. The fixture's Busca prepares the search for store 01, Pesquisar runs it and
// leaves the row in linha, and EncomendaProduto_Campos turns that row into a product or a reason
// to refuse it. Tests change the database between searches, so a change is seen only after another
// Pesquisar. M reads amounts with a decimal comma.
Currency M(const char* t) { return Currency::Ler(t); }

TEST(EncomendaQuantidade_Ler, SoAcimaDeZeroEFracaoComAEstacao)
{
    const struct {
        const char* texto;
        bool fracionada;
        bool aceita;
        const char* quantidade;  // taken, or shown in the refusal
    } casos[] = {
        {"3", false, true, "3"},
        {"0,5", true, true, "0,5"},
        {"0,5", false, false, "0,5"},   // a fraction only where the station allows it
        {"0", true, false, "0"},        // never 0 ...
        {"-2", true, false, "-2"},      // ... nor below
        {"ABC", false, true, "4"},      // an unreadable text keeps the current quantity
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // The current quantity is 4 so that the two outcomes can be told apart: unreadable text
        // keeps the 4 and counts as accepted, while a refusal returns 1.
        const TEncomendaQuantidadeLida r = EncomendaQuantidade_Ler(c.texto, M("4"), c.fracionada);
        EXPECT_EQ(r.Aceita, c.aceita);
        if (c.aceita) {
            EXPECT_EQ(r.Quantidade, M(c.quantidade));
        } else {
            EXPECT_EQ(r.Quantidade, Currency(1));
            EXPECT_EQ(r.Mensagem, std::string("A quantidade ") + c.quantidade + " não é válida!");
        }
    }
}

TEST(EncomendaBalanca_Ler, PesoOuPrecoPelaEtiquetaDaLoja)
{
    // The four numbers act as mode, first digit counted from 1, length and decimals. With {2, 6,
    // 7, 2}, digits 6 to 12 of 2001200012500 are 0001250, a price of 12,50, and at 25,00 the unit
    // that makes 0,5. With {1, 7, 6, 3}, digits 7 to 12 of 2000120007503 are 000750, a weight of
    // 0,750. Mode 3 reads nothing.
    const vendas::TVendasEtiquetaBalanca preco{2, 6, 7, 2}, peso{1, 7, 6, 3}, outro{3, 6, 7, 2};
    const struct {
        const char* caso;
        const char* codBarra;
        vendas::TVendasEtiquetaBalanca layout;
        bool lida;
        const char *quantidade, *valor;
    } casos[] = {
        {"12,50 at 25,00 the unit", "2001200012500", preco, true, "0,5", "12,5"},
        {"0,750 kg", "2000120007503", peso, true, "0,75", "0"},
        {"0,001 kg keeps the quantity typed", "2000120000013", peso, true, "3", "0"},
        {"not a scale barcode", "7891000000106", preco, false, "3", "0"},
        {"twelve digits", "200120001250", preco, false, "3", "0"},
        {"a mode of no layout", "2001200012500", outro, false, "3", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Passed in as the quantity typed and overwritten only by a usable label, so it has to
        // start again at 3 in each row. The label of 0,001 is read, yet the 3 stays.
        Currency quantidade = M("3");
        const TEncomendaBalanca b = EncomendaBalanca_Ler(c.codBarra, c.layout, M("25"), quantidade);
        EXPECT_EQ(b.Lida, c.lida);
        EXPECT_EQ(quantidade, M(c.quantidade));
        EXPECT_EQ(b.Valor, M(c.valor));
    }
    // The same price label as in the first row, but the quantity is the price divided by the unit
    // price, so a zero unit price has to be turned away before the division and leave the 3
    // untouched.
    Currency quantidade = M("3");
    EXPECT_FALSE(EncomendaBalanca_Ler("2001200012500", preco, Currency(), quantidade).Lida) << "no unit price";
    EXPECT_EQ(quantidade, M("3"));
}

TEST(EncomendaEntrada_Checagens, ListadoMaisONovoContraOEstoque)
{
    // The stock comes first, then what is already listed, then the new quantity. 1 + 2 just fits
    // into 3, while 2 + 2 does not; a negative quantity lowers the sum, so 1 - 1 fits even a stock
    // of 0.
    EXPECT_TRUE(EncomendaLocacao_Atende(M("3"), M("1"), M("2")));
    EXPECT_FALSE(EncomendaLocacao_Atende(M("3"), M("2"), M("2")));
    EXPECT_TRUE(EncomendaLocacao_Atende(M("0"), M("1"), M("-1"))) << "an exchange gives back";
    EXPECT_TRUE(EncomendaEstoque_Atende(8, M("6"), M("2")));
    // 6 + 2,5 is 8,5 against 8: fractions count in full and are not cut off before the comparison.
    EXPECT_FALSE(EncomendaEstoque_Atende(8, M("6"), M("2,5")));
}

// The demo store 01 on 14.03.2026.
class ProdutoDaEncomenda : public ComOsMestresDaDemo {
protected:
    // The common starting point, which tests copy and change. The store goes in twice, as a number
    // and as its code, and the two have to name the same store.
    TEncomendaProdutoBusca Busca() const
    {
        TEncomendaProdutoBusca b;
        b.Loja = 1;
        b.LojaCodigo = "01";
        b.Dia = shell::vDataHoje;
        return b;
    }
    vendas::TVendasProdutoResultado Pesquisar(const std::string& chave, const std::string& texto,
                                              const TEncomendaProdutoBusca& b)
    {
        // The query ends with this call, while the row it found stays in the fixture's linha until
        // the next search.
        TIBCQuery q(shell::DMMaster->IBServer);
        return EncomendaProduto_Pesquisar(q, b, chave, texto, linha);
    }
    TEncomendaProdutoLinha linha;
};

TEST_F(ProdutoDaEncomenda, PorCodigoCodigoDeBarrasOuBarraRelacionada)
{
    // Makes product 00002 inactive, so that even its exact code finds nothing in the fourth row.
    mestre->Escrever("update PROD01 set DTECE = 'I' where CODPROD = '00002'");
    // The expected text is the five-digit product followed by the three-digit grade, "00010" and
    // "002". When the key leads to no grade, the typed text is tried as a barcode. The last row
    // makes sure that an empty text matches no product.
    const struct {
        const char *chave, *texto, *achado;
    } casos[] = {
        {"00010002", "00010002", "00010002"},
        {"00010", "7891000000113", "00010002"},       // the key names no grade: the grade's barcode
        {"99999001", "17891000000042", "00004001"},   // a related barcode of the product's grade
        {"00002001", "00002001", nullptr},            // inactive
        {"99999001", "", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const vendas::TVendasProdutoResultado r = Pesquisar(c.chave, c.texto, Busca());
        ASSERT_EQ(r, c.achado ? vendas::prAchou : vendas::prNaoAchou);
        if (c.achado) {
            EXPECT_EQ(linha.CodProd + linha.Numero, c.achado);
        }
    }
    EXPECT_EQ(EncomendaProduto_MensagemNaoDisponivel("00002", "001"),
              "Produto (código\"00002\" e numero \"001\") não disponível,\r\nverifique!");
}

TEST_F(ProdutoDaEncomenda, CamposDoProdutoEPrecoDaLoja)
{
    // A store price row with no promotion still governs: the product's own promotion is not consulted.
    mestre->Escrever("update PROD01 set PROMOCAO = 80, INIPROM = '2026-03-01', FIMPROM = '2026-03-31' "
                     "where CODPROD = '00010'");
    mestre->Escrever("insert into PROD01_LOJAPRECO (CODPROD, LOJA, VENDA, PROMOCAO) values ('00010', '01', 85, 0)");
    // The key already names product and grade, so no typed text is needed.
    ASSERT_EQ(Pesquisar("00010001", "", Busca()), vendas::prAchou);
    TEncomendaProduto p;
    ASSERT_EQ(EncomendaProduto_Campos(linha, "00010001", shell::vDataHoje, p), TEncomendaProdutoRecusa::Nenhuma);
    EXPECT_EQ(p.Codigo, "00010001");
    EXPECT_EQ(p.Descr, "CAMISA POLO PIQUET");
    EXPECT_EQ(p.Refe, "POLO-2026");
    EXPECT_EQ(p.Venda, M("85"));
    // -1 stands for no campaign. The campaign that shows up after the store row is deleted is
    // hidden here, just like the product's own promotion.
    EXPECT_EQ(p.PromoId, -1);
    EXPECT_EQ(p.Promocao, Currency());
    EXPECT_EQ(p.Custo, M("38"));
    EXPECT_DOUBLE_EQ(p.DescProdMax, 0.10);
    EXPECT_DOUBLE_EQ(p.Estoque, 8);
    EXPECT_EQ(p.EstoqueLocacaoLoja, M("8"));
    EXPECT_EQ(p.Artigo, "VESTUÁRIO");

    // Without the store row the product's campaign of the day and its own promotion.
    mestre->Escrever("delete from PROD01_LOJAPRECO where CODPROD = '00010' and LOJA = '01'");
    // Campos works on the row in linha, so without this second search it would still see the
    // deleted store price.
    ASSERT_EQ(Pesquisar("00010001", "", Busca()), vendas::prAchou);
    ASSERT_EQ(EncomendaProduto_Campos(linha, "00010001", shell::vDataHoje, p), TEncomendaProdutoRecusa::Nenhuma);
    // The price now comes from the product itself, and the promotion of 80 counts because the 14th
    // lies between 01.03 and 31.03.
    EXPECT_EQ(p.Venda, M("89,9"));
    EXPECT_EQ(p.PromoId, 1);
    EXPECT_EQ(p.Promocao, M("80"));

    // The price table's price.
    TEncomendaProdutoBusca b = Busca();
    // Asking for a price table adds its price to the row as lkTabPreco.
    b.IdTab = 2;
    ASSERT_EQ(Pesquisar("00010001", "", b), vendas::prAchou);
    EXPECT_EQ(linha.lkTabPreco, M("69,9"));

    // The statements build on each other: the second has to clear DTEC2, or the e-commerce refusal
    // would still be in force. In both rows the search succeeds and the refusal comes only from
    // EncomendaProduto_Campos.
    const struct {
        const char* sql;
        TEncomendaProdutoRecusa recusa;
    } recusas[] = {
        {"update PROD01 set DTEC2 = 'S' where CODPROD = '00010'", TEncomendaProdutoRecusa::SoECommerce},
        {"update PROD01 set DTEC2 = null, VENDA = 0 where CODPROD = '00010'",
         TEncomendaProdutoRecusa::SemPrecoDeVenda},
    };
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.sql);
        mestre->Escrever(r.sql);
        ASSERT_EQ(Pesquisar("00010001", "", Busca()), vendas::prAchou);
        EXPECT_EQ(EncomendaProduto_Campos(linha, "00010001", shell::vDataHoje, p), r.recusa);
    }
    EXPECT_EQ(EncomendaProdutoRecusa_Mensagem(TEncomendaProdutoRecusa::SoECommerce),
              "Produto está disponível somente para e-commerce.");
}

// The polo shirt 00010/001 has 8 in store 01; the reservation being entered is for 15.03 to 20.03.
TEST_F(ProdutoDaEncomenda, EstoqueDaLocacaoNoPeriodo)
{
    // PedidoAberto names the reservation being edited, so that its own pieces are not counted
    // against it, as the last case shows.
    TEncomendaProdutoBusca b = Busca();
    b.LocacaoReserva = true;
    b.PeriodoIni = EncodeDate(2026, 3, 15);
    b.PeriodoFim = EncodeDate(2026, 3, 20);
    b.PedidoAberto = "0100090";
    // Both ends of the period count: a reservation ending on the 15th still takes 2 from 8, while
    // one starting on the 21st takes none. A rental handed over has already lowered the column to
    // 6; if it came back before the period its 2 pieces are added again for 8, and if it runs into
    // the period the result stays at 6.
    const struct {
        const char* caso;
        const char *codAces, *tipo, *ini, *fim, *pedido;
        int qtdade;
        const char* estoque;
        double coluna = 8;  // the store's stock column: a rental handed over took its pieces out
    } casos[] = {
        {"no rental holds it: the whole stock", nullptr, nullptr, nullptr, nullptr, nullptr, 0, "8"},
        {"a reservation inside the period", "L", "B", "2026-03-16", "2026-03-16", "0100091", 3, "5"},
        {"a reservation spanning the whole period", "L", "B", "2026-03-10", "2026-03-25", "0100091", 2, "6"},
        {"a reservation ending on its first day", "L", "B", "2026-03-10", "2026-03-15", "0100091", 2, "6"},
        {"a reservation after it", "L", "B", "2026-03-21", "2026-03-22", "0100091", 1, "8"},
        {"handed over and back before it", "L", "1", "2026-03-01", "2026-03-05", "0100091", 2, "8", 6},
        {"handed over into the period", "L", "1", "2026-03-14", "2026-03-16", "0100091", 2, "6", 6},
        {"a pre-sale, no rental", "A", "B", "2026-03-16", "2026-03-16", "0100091", 3, "8"},
        {"the reservation being entered itself", "L", "B", "2026-03-16", "2026-03-16", "0100090", 3, "8"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The first case has no order, and building the SQL from its null pointers would be
        // undefined behaviour.
        if (c.pedido) {
            mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, DTA_PROC, DTA_PRODUCAO) "
                                         "values ('") + c.pedido + "', '" + c.tipo + "', '01', '" + c.codAces +
                             "', '" + c.ini + "', '" + c.fim + "')");
            mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, TIPO, LOJA, NROITEM, CODPROD, NUMERO, QTDADE) "
                                         "values ('") + c.pedido + "', '" + c.tipo + "', '01', 1, '00010', '001', " +
                             std::to_string(c.qtdade) + ")");
        }
        ASSERT_EQ(Pesquisar("00010001", "", b), vendas::prAchou);
        EXPECT_EQ(linha.EstoqueLocacaoLoja, M(c.estoque));
        EXPECT_DOUBLE_EQ(linha.Estoque, c.coluna);
        // The prefix covers both 0100090 and 0100091. Later rows expect the stock column at 8
        // again, so deleting the item must also give back what a handed-over rental took out.
        mestre->Escrever("delete from MOVI01 where PEDIDO starting with '010009'");
        mestre->Escrever("delete from PEDI01 where PEDIDO starting with '010009'");
    }
}

TEST_F(ProdutoDaEncomenda, LojaSemColunaDeEstoque)
{
    TEncomendaProdutoBusca b = Busca();
    // Store number 0 has no stock column, so no SQL can be built. The search then reports prFalhou
    // instead of prNaoAchou, which keeps a failure apart from a product that does not exist.
    b.Loja = 0;
    core::TSqlParametros p;
    EXPECT_EQ(EncomendaProduto_Sql(b, p), "");
    EXPECT_EQ(Pesquisar("00010001", "", b), vendas::prFalhou);
}

} // namespace uEncomendasJuxEntrada_teste
