/*
 * Checks three things about sale items: the discount kinds and their one-letter codes, the state
 * of an item that was just built, and the copy a list keeps of an added item. The item tests first
 * set the session's business date, because the constructor takes the order date from there. The
 * list test then alters and destroys its source item before reading the stored one back.
 */
#include "cadastros/Biblioteca.Classes.Movi01.Variaveis.h"
#include "cadastros/Biblioteca.Classes.Movi01.h"
#include "plataforma/sistema/Relogio.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace {

using namespace cadastros;

TEST(Movi01_DescontoTipo, LetraDeIdaEVolta)
{
    const struct {
        TMovi01_DescontoTipo tipo;
        const char* letra;
    } tipos[] = {{tdPromocao, "P"}, {tdCampanha, "C"}, {tdPrecoDeAtacado, "A"}, {tdDescontoPorItem, "D"},
                 {tdKit, "K"},      {tdSemDesc, ""},   {tdBrinde, "B"}};
    for (const auto& t : tipos) {
        EXPECT_EQ(Movi01_DescontoTipoToStr(t.tipo), t.letra);
        EXPECT_EQ(Movi01_StrToDescontoTipo(Movi01_DescontoTipoToStr(t.tipo)), t.tipo);
    }
    // Only the first character decides, and case matters: "KIT" reads as K and "Dx" as D, while
    // "k", a leading space, an unknown letter and an empty text all give tdSemDesc.
    const struct {
        const char* gravado;
        TMovi01_DescontoTipo tipo;
    } lidos[] = {{"k", tdSemDesc}, {"p", tdSemDesc}, {"KIT", tdKit}, {"Dx", tdDescontoPorItem},
                 {" P", tdSemDesc}, {"X", tdSemDesc}, {"", tdSemDesc}};
    for (const auto& l : lidos)
        EXPECT_EQ(Movi01_StrToDescontoTipo(l.gravado), l.tipo) << '"' << l.gravado << '"';
}

TEST(Movi01, NovoItemTemADataDoLoginENaoADoRelogio)
{
    // The clock stands two days after the login date, so an item that took its date from the clock
    // would show the 16th instead of the 14th.
    RelogioDeTeste relogio(EncodeDate(2026, 12, 16) + EncodeTime(10, 0, 0));
    Relogio::Definir(&relogio);
    shell::vDataHoje = EncodeDate(2026, 12, 14);
    TMovi01 m;
    Relogio::Definir(nullptr);
    EXPECT_EQ(m.Dta_Ped(), EncodeDate(2026, 12, 14));
    EXPECT_EQ(m.Pedido(), "");
    EXPECT_EQ(m.NroItem(), 0);
    EXPECT_EQ(m.Qtdade(), 0);
    EXPECT_EQ(m.Prod01().CodProd(), "");
    EXPECT_EQ(m.Prod01().Venda(), 0);
}

TEST(ListaMovi01, GuardaUmaCopiaInteiraEIndependente)
{
    shell::vDataHoje = EncodeDate(2026, 12, 14);
    TListaMovi01 lista;
    {
        TMovi01 m;
        m.Pedido("0126350001");
        m.NroItem(3);
        m.Loja("01");
        m.Dta_Ped(EncodeDate(2026, 12, 1));
        m.CodProd("00042");
        m.Numero("001");
        m.Prod01().CodProd("00042");
        m.Prod01().Descr("CAMISA POLO");
        m.Prod01().Refe("CP-10");
        m.Prod01().Venda(59.9);
        m.Tipo("1");
        m.Preco(49.9);
        m.Qtdade(3);
        EXPECT_TRUE(lista.Adicionar(m));
        // Altered after Adicionar and then destroyed with the block: a list that kept a reference
        // to m or to its product would show this text or read freed memory.
        m.Prod01().Descr("mudou depois");
    }
    ASSERT_EQ(lista.Count(), 1);
    const TMovi01& c = *lista.Resp()[0];
    EXPECT_EQ(c.Pedido(), "0126350001");
    EXPECT_EQ(c.NroItem(), 3);
    EXPECT_EQ(c.Loja(), "01");
    EXPECT_EQ(c.Dta_Ped(), EncodeDate(2026, 12, 1));
    EXPECT_EQ(c.CodProd(), "00042");
    EXPECT_EQ(c.Numero(), "001");
    EXPECT_EQ(c.Prod01().CodProd(), "00042");
    EXPECT_EQ(c.Prod01().Descr(), "CAMISA POLO");
    EXPECT_EQ(c.Prod01().Refe(), "CP-10");
    EXPECT_DOUBLE_EQ(c.Prod01().Venda(), 59.9);
    EXPECT_EQ(c.Tipo(), "1");
    EXPECT_DOUBLE_EQ(c.Preco(), 49.9);
    EXPECT_DOUBLE_EQ(c.Qtdade(), 3);
    // The total is quantity times the item's own price, 3 * 49.9 = 149.7, and does not use the
    // product's list price of 59.9.
    EXPECT_DOUBLE_EQ(c.PrecoTotal(), 3 * 49.9);
}

} // namespace
