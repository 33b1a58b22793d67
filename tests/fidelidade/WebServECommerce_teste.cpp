#include "fidelidade/WebServECommerce.h"
#include "shell/MestreDeTeste.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

namespace {

using namespace fidelidade;
using Nomes = std::vector<std::string>;

// Order P1 sells products 00001 (twice), 00002 and 00003; the online shop publishes 00001 and 00003.
class ECommerce : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        for (const char* sql : {
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA) values ('P1', '1', '14.03.2026', '01')",
                 "insert into MOVI01 (PEDIDO, LOJA, CODPROD, NUMERO, TIPO, QTDADE) values ('P1', '01', '00003', '001', '1', 1)",
                 "insert into MOVI01 (PEDIDO, LOJA, CODPROD, NUMERO, TIPO, QTDADE) values ('P1', '01', '00001', '001', '1', 1)",
                 "insert into MOVI01 (PEDIDO, LOJA, CODPROD, NUMERO, TIPO, QTDADE) values ('P1', '01', '00001', '002', '1', 2)",
                 "insert into MOVI01 (PEDIDO, LOJA, CODPROD, NUMERO, TIPO, QTDADE) values ('P1', '01', '00002', '001', '1', 1)",
                 "insert into ECOMMERCE_PROD01 (CODPROD) values ('00001')",
                 "insert into ECOMMERCE_PROD01 (CODPROD) values ('00003')",
             })
            mestre->Escrever(sql);
    }
};

TEST_F(ECommerce, ProdutosPublicadosDoPedidoUmaVezCada)
{
    EXPECT_EQ(ECommerce_ProdutosDoPedido("P1"), (Nomes{"00001", "00003"}));
    EXPECT_TRUE(ECommerce_ProdutosDoPedido("P2").empty());
}

TEST_F(ECommerce, DesligadoSemPedidoOuSemProdutoPublicadoNadaAEnviar)
{
    shell::vPar_ECommerce = false;
    EXPECT_TRUE(ECommerce_AtualizarEstoqueDoPedido(nullptr, "P1", 3));
    shell::vPar_ECommerce = true;
    EXPECT_TRUE(ECommerce_AtualizarEstoqueDoPedido(nullptr, "", 3));
    EXPECT_TRUE(ECommerce_AtualizarEstoqueDoPedido(nullptr, "P2", 3));
    // Published products with no rules-server client to send them: not reported as sent.
    EXPECT_FALSE(ECommerce_AtualizarEstoqueDoPedido(nullptr, "P1", 3));
    EXPECT_TRUE(gravador.Caixas().empty());
}

} // namespace
