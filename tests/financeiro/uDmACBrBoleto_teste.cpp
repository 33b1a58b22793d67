/*
 * Checks two steps around the boletos of an order: a summary that lists its open boleto
 * instalments with a count per document kind, and the issuing call, which warns when the order has
 * nothing left open. The fixture writes document types and RECE01 instalments through the base
 * fixture's database, and the tests call the functions directly on those orders. Warning boxes go
 * to the inherited recorder, so a test reads their text back without a user.
 */
#include "financeiro/uDmACBrBoleto.h"
#include "core/bibliotecaPerguntas.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

using namespace financeiro;

namespace uDmACBrBoleto_teste {

// Order 1: two open boleto instalments (a trade bill and a registered boleto), one paid one and a cash one;
// order 2: its boleto instalment paid.
class BoletoPedido : public ComOsMestres {
protected:
    void SetUp() override
    {
        // The base must run first, because the statements below are written through its mestre.
        ComOsMestres::SetUp();
        for (const char* sql : {
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('06', 'DUPLICATA', 6) "
                 "matching (CODIGO)",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('15', 'BOLETO', 15) "
                 "matching (CODIGO)",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('01', 'DINHEIRO', 1) "
                 "matching (CODIGO)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI) values ('0100000001', '001', '01', "
                 "'06', 10)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI) values ('0100000001', '002', '01', "
                 "'15', 10)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI, VL_PAGO) values ('0100000001', "
                 "'003', '01', '15', 10, 10)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI) values ('0100000001', '004', '01', "
                 "'01', 10)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI, VL_PAGO) values ('0100000002', "
                 "'001', '01', '15', 10, 10)",
             })
            mestre->Escrever(sql);
    }
};

TEST_F(BoletoPedido, ParcelasAbertasDeBoletoPorTipo)
{
    TBoletoPedidoResumo r;
    ASSERT_TRUE(Boleto_PedidoResumo("0100000001", r));
    // Sorted here so that the comparison does not depend on the order in which the summary returns
    // the instalments.
    std::sort(r.Parcelas.begin(), r.Parcelas.end());
    EXPECT_EQ(r.Parcelas, (std::vector<std::string>{"001", "002"}));
    // Instalment 001 has type 06 and counts in QtDpl, 002 has type 15 and counts in QtBol; 003 is
    // paid and 004 is cash, so both stay out.
    EXPECT_EQ(r.QtDpl, 1);
    EXPECT_EQ(r.QtBol, 1);
}

TEST_F(BoletoPedido, PedidoJaBaixadoAvisaEResponde)
{
    std::unique_ptr<TForm> chamador(NovoForm<TForm>(nullptr));
    core::TPerguntasCaixas perguntas(chamador.get());
    const struct { const char* pedido; bool resposta; bool aviso; } casos[] = {
        {"0100000002", true, true},   // every boleto instalment paid
        {"0199999999", true, true},   // no instalment at all
        {"0100000001", false, false}, // open ones: not issued here, and not reported as done
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        // Boxes recorded by the previous case are dropped, otherwise the count below would add up
        // over the loop.
        gravador.Esquecer();
        EXPECT_EQ(Boleto_GerarPedido(perguntas, c.pedido, -1, true, true, true), c.resposta);
        // An assertion, not an expectation: Ultima() below needs a recorded box.
        ASSERT_EQ(gravador.Caixas().size(), c.aviso ? 1u : 0u);
        if (c.aviso) {
            EXPECT_EQ(gravador.Ultima().texto, "Atenção! Já foi baixado o contas a receber desse pedido, você não pode "
                                               "imprimir esse boleto!");
        }
    }
}

} // namespace uDmACBrBoleto_teste
