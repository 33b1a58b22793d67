#include "fechamento/uFecharVendaItensDaTela.h"
#include "VendaDeTeste.h"
#include "plataforma/dados/memoria.h"
#include "vendas/uCupomFiscal.h"
#include <gtest/gtest.h>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFecharVendaItensDaTela_teste {

// The save must write the items of the screen that called the closing, never another screen's open sale.
TEST(FecharVendaItens_DaTela, ItensDaTelaQueChamou)
{
    vendas::TCupomFiscal cupom;
    vendas::TCupomLinha l;
    l.Codigo = "00001002";
    l.Qtdade = M("1");
    cupom.Adicionar(l, 0);
    TClientDataSet manual;
    manual.CriarComCampos({{"CodProd", ftString, 5}, {"Numero", ftString, 3}, {"Qtdade", ftFloat},
                           {"Preco", ftCurrency}, {"Preco_Bruto", ftCurrency}, {"PCusto", ftCurrency}});
    manual.Append();
    manual.FieldByName("CodProd").AsString("00007");
    manual.FieldByName("Numero").AsString("001");
    manual.FieldByName("Qtdade").AsFloat(2);
    manual.Post();

    const struct {
        const char* tipoTela;
        bool agrupados, comCupom, comManual;
        std::vector<std::string> codigos;
    } casos[] = {
        {"VendaFrenteCaixa", false, true, true, {"00001"}},
        {"VendaFrenteCaixa", true, true, true, {}},     // grouped orders keep their own items
        {"VendaFrenteCaixa", false, false, true, {}},   // the sales screen is gone
        {"VendaManual", false, true, true, {"00007"}},
        {"VendaManual", true, true, true, {"00007"}},   // the manual sale never groups orders
        {"VendaManual", false, true, false, {}},        // the manual sale's screen is gone: not the sales screen's
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipoTela) + (c.agrupados ? " agrupados" : "") + (c.comCupom ? " cupom" : "") +
                     (c.comManual ? " manual" : ""));
        std::vector<std::string> codigos;
        for (const auto& it : FecharVendaItens_DaTela(c.tipoTela, c.agrupados, c.comCupom ? &cupom : nullptr,
                                                      c.comManual ? &manual : nullptr))
            codigos.push_back(it.CodProd);
        EXPECT_EQ(codigos, c.codigos);
    }
}

} // namespace uFecharVendaItensDaTela_teste
