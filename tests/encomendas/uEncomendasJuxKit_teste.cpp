// A kit's prices spread over its components (the last share taking what the others left), the components' item
// keys and the one stock question of a kit.
#include "encomendas/uEncomendasJuxKit.h"
#include <gtest/gtest.h>

using namespace encomendas;

namespace uEncomendasJuxKit_teste {

Currency M(const char* t) { return Currency::Ler(t); }

vendas::TKitComponente Componente(const char* percentual, double qtdade)
{
    vendas::TKitComponente c;
    c.Percentual = M(percentual);
    c.Qtdade = qtdade;
    return c;
}

TEST(EncomendaKit, PrecosRateadosComRestoNaUltima)
{
    const struct {
        const char* caso;
        const char *venda, *promocao;
        std::vector<vendas::TKitComponente> itens;
        std::vector<const char*> vendaUn, promocaoUn;
    } casos[] = {
        {"three thirds",
         "10",
         "7",
         {Componente("33,33", 1), Componente("33,33", 1), Componente("33,34", 1)},
         {"3,33", "3,33", "3,34"},
         {"2,33", "2,33", "2,34"}},
        // 5,00 over 3 units is 1,67 a unit: the row takes 5,01, and the rest drops by that.
        {"quantity of three", "10", "0", {Componente("50", 3), Componente("50", 1)}, {"1,67", "4,99"}, {"0", "0"}},
        {"shares short of 100", "10", "9", {Componente("30", 1), Componente("30", 2)}, {"3", "3,5"}, {"2,7", "3,15"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto p = EncomendaKit_Precos(M(c.venda), M(c.promocao), c.itens, 2);
        ASSERT_EQ(p.size(), c.vendaUn.size());
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].VendaUn, M(c.vendaUn[i])) << i;
            EXPECT_EQ(p[i].PromocaoUn, M(c.promocaoUn[i])) << i;
        }
    }
}

TEST(EncomendaKit, ChaveEPerguntaDeEstoque)
{
    EXPECT_EQ(EncomendaKit_Chave("00007", "001", "00020001", 2), "00007001k00020001;002");
    EXPECT_EQ(EncomendaKit_Chave("00007", "001", "00020001", 12), "00007001k00020001;012");
    // 5 in stock: the second component, 5 listed, is the first one short of one more kit.
    EXPECT_EQ(EncomendaKit_EstoqueAPerguntar(5, {M("2"), M("5"), M("9")}, M("1")), 1);
    EXPECT_EQ(EncomendaKit_EstoqueAPerguntar(10, {M("2"), M("5"), M("9")}, M("1")), -1);
    EXPECT_EQ(EncomendaKit_EstoqueAPerguntar(10, {M("2"), M("5"), M("9")}, M("2")), 2);
}

} // namespace uEncomendasJuxKit_teste
