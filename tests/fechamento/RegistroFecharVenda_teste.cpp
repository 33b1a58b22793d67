// The full closing's hand-over with the sales screen and the manual sale is set by the closing's registration;
// without a sales screen every call answers empty and does nothing.
#include "fechamento/RegistroFechamento.h"
#include "fechamento/uFecharVendaTelaDeVendas.h"
#include "fechamento/uFecharVendaAbertura.h"
#include "vendas/uFrmVendaManual.h"
#include "vendas/uFrmVendas.h"
#include <gtest/gtest.h>

using namespace fechamento;

namespace RegistroFecharVenda_teste {

TEST(RegistroFecharVenda, RegistroLigaAEntregaDaTelaDeVendas)
{
    FecharVenda_TelaDeVendas() = {};
    Registrar();
    const TFecharVendaTelaDeVendas& t = FecharVenda_TelaDeVendas();
    EXPECT_TRUE(t.TelaVendas && t.Placa && t.ApenasUmPedido && t.PedidoExiste && t.Cabecalho && t.GravacaoIniciar &&
                t.Gravada && t.VendaManualItens && t.ConsignadoDevolucaoImprimir && t.Fidelidade && t.CupomRece01 &&
                t.UltimaVenda && t.UltimaVendaMostrar && t.PromoCartao);

    ASSERT_EQ(vendas::frmVendas, nullptr);
    ASSERT_EQ(vendas::FrmVendaManual, nullptr);
    EXPECT_FALSE(FecharVenda_TelaVendas().Aberta);
    EXPECT_EQ(FecharVenda_Placa(), nullptr);
    EXPECT_FALSE(FecharVenda_ComPreVenda());
    EXPECT_FALSE(FecharVenda_ApenasUmPedido().has_value());
    EXPECT_EQ(FecharVenda_TotaisDaTelaDeVendas(), nullptr);
    EXPECT_TRUE(FecharVenda_CupomLinhas().empty());
    EXPECT_TRUE(FecharVenda_ItensDaTelaDeVendas(cTipoTela_VendaFrenteCaixa).empty());
    EXPECT_TRUE(FecharVenda_ItensDaTelaDeVendas(cTipoTela_VendaManual).empty());
    TFecharVendaCabecalho c;
    FecharVenda_CabecalhoDaTelaDeVendas(c, 7, "123");
    EXPECT_EQ(c.PreVendaTela, nullptr);
    EXPECT_FALSE(c.PromoCart_Salvar);
    EXPECT_EQ(FecharVenda_CupomRece01(), nullptr);
    EXPECT_EQ(FecharVenda_PromoCartao(), nullptr);
    EXPECT_EQ(FecharVenda_UltimaVenda(), "");
    FecharVenda_UltimaVendaMostrar("0100000001");
    FecharVenda_GravacaoIniciar();
    FecharVenda_Gravada("0100000001", true, true);
    // Nothing returned with the sale: nothing to print.
    EXPECT_TRUE(ECF_CupomDevolucaoConsignadoImprimir(nullptr));
}

} // namespace RegistroFecharVenda_teste
