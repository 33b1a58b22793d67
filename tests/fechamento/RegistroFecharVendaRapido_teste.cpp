// The quick closing's hand-over with the sales screen is set by the closing's registration; without a sales screen
// it hands in an empty plate and no items.
#include "fechamento/RegistroFechamento.h"
#include "fechamento/uFecharVendaRapidoTelaDeVendas.h"
#include "vendas/uFrmVendas.h"
#include <gtest/gtest.h>

using namespace fechamento;

namespace RegistroFecharVendaRapido_teste {

TEST(RegistroFecharVendaRapido, RegistroLigaAEntregaDaTelaDeVendas)
{
    FecharVendaRapido_TelaDeVendas() = {};
    Registrar();
    const TFecharVendaRapidoTelaDeVendas& t = FecharVendaRapido_TelaDeVendas();
    EXPECT_TRUE(t.VendaEntregue && t.Itens && t.Cupom && t.GravacaoPassos && t.Gravada &&
                t.FidelidadeResgatar);

    ASSERT_EQ(vendas::frmVendas, nullptr);
    const TRapidoVendaEntregue v = FecharVendaRapido_VendaEntregue();
    EXPECT_TRUE(v.PlacaVazia);
    EXPECT_TRUE(v.Cliente.empty());
    EXPECT_TRUE(FecharVendaItens_DaTelaDeVendas().empty());
    EXPECT_EQ(FecharVendaRapido_Cupom(), nullptr);
}

} // namespace RegistroFecharVendaRapido_teste
