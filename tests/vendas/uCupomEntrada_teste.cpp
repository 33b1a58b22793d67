// The coupon line an entry makes, and a line of the recovery file entering the list again as it was written.
#include "vendas/uCupomEntrada.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vendas;

namespace uCupomEntrada_teste {

// Amounts are written as text with a decimal comma, so values such as "8,25" reach Currency
// without passing through a floating literal.
Currency M(const char* t) { return Currency::Ler(t); }

// The starting row of most cases here: price 9 equals promotion 9 under a list price of 10, so
// left unchanged it makes a promotion line. It is returned by value, so a case can change its copy
// without touching another's.
TCupomEntrada Arroz()
{
    TCupomEntrada e;
    e.Codigo = "00001001";
    e.Descr = "ARROZ";
    e.Refe = "R7";
    e.Un = "UN";
    e.Qtdade = M("2");
    e.Preco = M("9");
    e.Venda = M("10");
    e.Promocao = M("9");
    return e;
}

TEST(CupomEntrada_Linha, DescricaoPromocaoETipo)
{
    // The "X" mark needs the price to equal a promotion that is not zero: 9 and 9 give it, 10 and
    // 9 do not, nor do 0 and 0. For a kit, what follows the "K" in the code becomes the discount
    // text, so "00001001K00042" gives "K:00042" and a bare "K" at the end gives just "K".
    const struct {
        const char* nome;
        bool comRefe;
        const char *refe, *preco, *promocao;
        cadastros::TMovi01_DescontoTipo tipo;
        const char* codigo;
        const char *descricao, *pro, *descontoTipo;
    } casos[] = {
        {"referência na frente", true, "R7", "9", "9", cadastros::tdPromocao, "00001001", "R7-ARROZ", "X", "P"},
        {"referência em branco", true, "  ", "9", "9", cadastros::tdPromocao, "00001001", "ARROZ", "X", "P"},
        {"sem a opção da referência", false, "R7", "9", "9", cadastros::tdPromocao, "00001001", "ARROZ", "X", "P"},
        {"preço fora da promoção", false, "", "10", "9", cadastros::tdSemDesc, "00001001", "ARROZ", "", ""},
        {"promoção zero não marca", false, "", "0", "0", cadastros::tdSemDesc, "00001001", "ARROZ", "", ""},
        {"kit com o seu código", false, "", "10", "0", cadastros::tdKit, "00001001K00042", "ARROZ", "", "K:00042"},
        {"kit sem código", false, "", "10", "0", cadastros::tdKit, "00001001K", "ARROZ", "", "K"},
    };
    for (const auto& c : casos) {
        TCupomEntrada e = Arroz();
        e.Refe = c.refe;
        e.Preco = M(c.preco);
        e.Promocao = M(c.promocao);
        e.DescontoTipo = c.tipo;
        e.Codigo = c.codigo;
        // The unit passed is "Un" while the entry holds "UN", so the check on the unit below shows
        // that the line takes the argument and not the entry's field.
        const TCupomLinha l = CupomEntrada_Linha(e, "Un", c.comRefe, "SALA");
        EXPECT_EQ(l.Descricao, c.descricao) << c.nome;
        // The product's own description stays free of the reference, even in the case where the
        // shown one becomes "R7-ARROZ".
        EXPECT_EQ(l.DescricaoProduto, "ARROZ") << c.nome;
        EXPECT_EQ(l.Pro, c.pro) << c.nome;
        EXPECT_EQ(l.DescontoTipo, c.descontoTipo) << c.nome;
        EXPECT_EQ(l.Codigo, c.codigo) << c.nome;
        EXPECT_EQ(l.Un, "Un") << c.nome;
        EXPECT_EQ(l.Ambiente, "SALA") << c.nome;
        EXPECT_EQ(l.DescItemSN, "N") << c.nome;
    }
}

// The product's data go to the row as the product has them; the wholesale pack and price by their row names.
TEST(CupomEntrada_DoProduto, DadosDoProduto)
{
    TVendasProduto p;
    p.Codigo = "00001001";
    p.Descr = "ARROZ";
    p.Refe = "R7";
    p.Un = "KG";
    p.Ncm = "10063021";
    p.NcmCest = "1700100";
    p.Ean = "7891000000014";
    p.SitTrib = "0102";
    p.ProdIcm = 18;
    p.Icmi = 12;
    p.IcmReducao = 33.33;
    p.PromoId = 7;
    p.ControlarLote = "S";
    // Some fields change name on the way to the row: QtdaEmb arrives as QtEmb, MdMedio as
    // VendaAtacado and Dtec1 as ProdPai.
    p.QtdaEmb = 6;
    p.MdMedio = 8.5;
    p.NcmTaxaFcp = M("2");
    p.Artigo = "ARTIGO";
    p.DB = "DB";
    p.Dtec1 = "00009";
    p.CodArtigo = "A1";
    const TCupomEntrada e = CupomEntrada_DoProduto(p);
    // The order of this list must match the expected one below, position by position; a field
    // added to one has to be added to the other at the same place.
    const std::vector<std::string> textos{e.Descr, e.Refe,          e.Un,     e.Ncm, e.NcmCest,  e.Ean,
                                          e.SitTrib, e.ControlarLote, e.Artigo, e.DB,  e.ProdPai, e.CodArtigo};
    EXPECT_EQ(textos, (std::vector<std::string>{"ARROZ", "R7", "KG", "10063021", "1700100", "7891000000014", "0102",
                                                "S", "ARTIGO", "DB", "00009", "A1"}));
    const std::vector<double> numeros{e.ProdIcm, e.Icmi, e.IcmReducao, double(e.PromoId), e.QtEmb, e.NcmTaxaFcp};
    EXPECT_EQ(numeros, (std::vector<double>{18, 12, 33.33, 7, 6, 2}));
    EXPECT_EQ(e.VendaAtacado, M("8,5"));
    // The row's own values are not the product's.
    EXPECT_EQ(e.Codigo, "");
    // The code and the quantity belong to the entry being made, so they stay at their defaults
    // although the product has a code of its own.
    EXPECT_EQ(e.Qtdade, Currency());
    EXPECT_FALSE(e.SemPromocoes);
}

// Every value the file keeps comes back in its own field: the line made again is the line that was written, short
// of the barcode the file does not bring back.
TEST(CupomEntrada_DoArquivo, ALinhaGravadaVoltaIgual)
{
    // Each of the five entries fills a different group of fields, so a value lost on the way
    // through the file shows up under the name of its group.
    TCupomEntrada lote = Arroz();
    lote.Codigo = "00003002";
    lote.ControlarLote = "S";
    lote.IdLote = "72";
    lote.Prescritor = "CRM 1";
    lote.Cid = "J10";
    lote.NNotifMed = "N5";
    lote.DPrescrMed = "14/03/2026";
    lote.UsoProlongado = "S";
    TCupomEntrada fiscal = Arroz();
    fiscal.Ncm = "10063021";
    fiscal.NcmCest = "1700100";
    fiscal.Ean = "7891000000014";
    fiscal.SitTrib = "0102";
    fiscal.ProdIcm = 18;
    fiscal.Icmi = 12;
    fiscal.IcmReducao = 33.33;
    fiscal.NcmTaxaFcp = 2;
    fiscal.Custo = M("4,5");
    fiscal.DescProdMax = 0.1;
    TCupomEntrada convenio = Arroz();
    convenio.ConvQt = 1;
    convenio.ConvPmc = 12.5;
    convenio.ConvPrecoLiq = M("8,25");
    convenio.ConvPrecoARecNaLoja = M("3,5");
    convenio.ConvDescPerc = 20;
    TCupomEntrada atacado = Arroz();
    atacado.DescontoTipo = cadastros::tdPrecoDeAtacado;
    atacado.QtEmb = 12;
    atacado.VendaAtacado = M("8,75");
    atacado.PedidoTroca = "0100077";
    atacado.Artigo = "ART";
    atacado.ProdPai = "00009";
    TCupomEntrada kit = Arroz();
    kit.DescontoTipo = cadastros::tdKit;
    kit.Codigo = "00001001K00042";
    // A negative quantity with a fraction checks that both the sign and the decimals survive being
    // written as text.
    kit.Qtdade = M("-1,5");

    const struct {
        const char* nome;
        TCupomEntrada entrada;
    } casos[] = {{"lote e receita", lote}, {"dados fiscais", fiscal}, {"convênio", convenio},
                 {"atacado, troca e artigo", atacado}, {"kit devolvido", kit}};
    for (const auto& c : casos) {
        TCupomLinha escrita = CupomEntrada_Linha(c.entrada, "UN", true, "SALA");
        // The largest discount is written as a fraction, here 0.1, so it is placed on the line
        // before the recovery record is made from it.
        escrita.DescProdMaxFracao = c.entrada.DescProdMax;
        // The whole path is walked: line to record, record to text, text back to record, record to
        // entry. A field dropped at one of these steps makes the comparison below fail.
        const TCupomEntrada e =
            CupomEntrada_DoArquivo(ArqAutoSave_Movi01Ler(ArqAutoSave_Movi01Linha(CupomLinha_ArqAutoSave(escrita))));
        // A row that comes from the file has this flag set, whereas one made from a product leaves
        // it false.
        EXPECT_TRUE(e.SemPromocoes) << c.nome;
        EXPECT_EQ(e.DescProdMax, c.entrada.DescProdMax) << c.nome;
        // The unit comes from the restored entry and not from the literal used for the first line,
        // so it too must have survived the file.
        TCupomLinha lida = CupomEntrada_Linha(e, e.Un, true, "SALA");
        lida.DescProdMaxFracao = e.DescProdMax;
        // Cleared only after the line was written, so the barcode still goes through the writing
        // and reading, and every other field stays in the comparison.
        escrita.Ean.clear();
        EXPECT_EQ(lida, escrita) << c.nome;
    }
}

} // namespace uCupomEntrada_teste
