// The benefit programs of the open sale without the screen: the parts and totals of a line, and a closed agreement
// that refuses what it did not authorise.
#include "vendas/uVendasConvenios.h"
#include "farmacia/uConvenioComum.h"
#include "farmacia/uDmVidaLink.h"
#include "vendas/uVendasCupomTabelas.h"
#include <gtest/gtest.h>
#include <memory>

using namespace vendas;

namespace uVendasConvenios_teste {

Currency M(const char* t) { return Currency::Ler(t); }

// Holds an open coupon with one line of 3 units at 10. The object under test works on the coupon,
// the parts table and the selected program declared here, so the tests read its results from them.
// Members are built in declaration order, so convenios must stay last.
class ConveniosDaVenda : public testing::Test {
protected:
    void SetUp() override
    {
        // The table needs its columns before a part can be added to it.
        CupomTabelas_CriarTmpMovi01(partes);
        TCupomLinha l;
        l.Codigo = "00001001";
        l.Descricao = "REMEDIO";
        l.Qtdade = M("3");
        l.Preco = M("10");
        cupom.Adicionar(l, 0);
    }
    void TearDown() override
    {
        // The global points to a form owned by the test body, which is already destroyed at this
        // point; clearing it keeps a later test from using it.
        farmacia::DmVidaLink = nullptr;
    }
    TCupomFiscal cupom;
    TVirtualTable partes;
    shell::TFrmVenda_Convenio selecionado = shell::cNDA;
    TVendasConvenios convenios{cupom, partes, selecionado};
};

TEST_F(ConveniosDaVenda, PartesSomadasEZeradasAoLimpar)
{
    const TCupomLinha& l = cupom.Linha(0);
    // The line's 3 units are split in two: 1 authorised at 7.5 here, and 2 not authorised at 10 in
    // the next call.
    ASSERT_TRUE(convenios.ItemAdicionar(nullptr, true, l,
                                        {M("1"), M("7,5"), M("12"), M("2"), M("5,5"), M("1"), M("0,5"), {}, {}, {},
                                         "7891000100103", "UN"}));
    ASSERT_TRUE(convenios.ItemAdicionar(nullptr, false, l, {M("2"), M("10"), {}, {}, {}, {}, {}, {}, {}, {}, "", "UN"}));
    EXPECT_EQ(convenios.QtAutorizada, M("1"));
    EXPECT_EQ(convenios.QtNaoAutorizada, M("2"));
    EXPECT_EQ(partes.RecordCount(), 2);
    partes.Last();
    EXPECT_EQ(partes.FieldByName("CodBarra").AsString(), "");  // the line has no barcode of its own either
    // Both parts count: 1 x 7.5 + 2 x 10 = 27.5. The two totals below come from the authorised
    // part alone, as the other gives no such values.
    EXPECT_EQ(cupom.Totais.Conv_TotalDoCupom, M("27,5"));
    EXPECT_EQ(cupom.Totais.Conv_TPrecoClienteAReceber, M("5,5"));
    EXPECT_EQ(cupom.Totais.Conv_TReenbolso, M("0,5"));

    // Clears the parts, the quantities and the coupon's program totals together, so a new
    // authorisation does not add to the old one.
    convenios.Limpar();
    EXPECT_TRUE(partes.IsEmpty());
    EXPECT_EQ(convenios.QtNaoAutorizada, Currency());
    EXPECT_EQ(cupom.Totais.Conv_TotalDoCupom, Currency());
}

TEST_F(ConveniosDaVenda, AcordoFechadoRecusaOQueNaoAutorizou)
{
    std::unique_ptr<farmacia::TDmVidaLink> vidalink(NovoForm<farmacia::TDmVidaLink>(nullptr));
    farmacia::DmVidaLink = vidalink.get();
    selecionado = shell::cFarmVidalink;
    const struct {
        const char* tipo;
        bool aceito;
        const char* inicio;
    } casos[] = {
        {"1", true, ""},
        {"2", false, "\"Convênio Fechado\""},
        {"4", false, "\"Vidalink Fechado\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        // Both answer tables are emptied for each case, so the rows of the case before do not
        // remain.
        vidalink->CdsConsulta.EmptyTable();
        vidalink->CdsConsultaItem.EmptyTable();
        farmacia::Convenio_LinhaAcrescentar(vidalink->CdsConsulta, {{"Resposta", true}, {"TipoAutorizacao", c.tipo}});
        // Product 00001 and number 001 together match the line's code 00001001. Only 1 of its 3
        // units is authorised, so 2 remain; type 1 accepts that, while 2 and 4 refuse and name the
        // product.
        farmacia::Convenio_LinhaAcrescentar(
            vidalink->CdsConsultaItem, {{"CodProd", "00001"}, {"Numero", "001"}, {"Ean", "7891000100103"},
                                        {"QTAutorizada", 1}, {"PrecoDeVenda", M("7,5")}});
        convenios.Limpar();
        EXPECT_EQ(convenios.AplicarAutorizacao(nullptr), c.aceito);
        const std::string texto = convenios.NaoAutorizadosMensagem();
        EXPECT_EQ(texto.substr(0, std::string(c.inicio).size()), c.inicio);
        if (!c.aceito) {
            EXPECT_NE(texto.find("Produto: 00001001 REMEDIO"), std::string::npos) << texto;
        }
        // The line shows the program's price whatever the agreement.
        EXPECT_EQ(cupom.Texto(0, ccVlUni), "7,50");
    }
}

} // namespace uVendasConvenios_teste
