// The payment document's change from the closing's box: when the supervisor is asked and what the screen is told
// before anything reaches the database.
#include "fechamento/uFecharVendaFormaPagto.h"
#include <gtest/gtest.h>

using namespace fechamento;

namespace uFecharVendaFormaPagto_teste {

TEST(FormaPagto_Mudar, SupervisorSoPerguntadoNumaTrocaSemSenhaDispensada)
{
    const struct {
        const char* atual;
        const char* escolhido;
        bool dispensada, autoriza;
        int perguntas;
        TFormaPagtoMudanca::TAcao acao;
        const char* texto;
    } casos[] = {
        {"", "PIX", false, true, 0, TFormaPagtoMudanca::Mantida, ""},          // no document on the order yet
        {"PIX", "PIX", false, true, 0, TFormaPagtoMudanca::Mantida, ""},       // left unchanged
        {"DINHEIRO", "PIX", false, false, 1, TFormaPagtoMudanca::SemAutorizacao, cFormaPagtoSemAutorizacao},
        // Authorised (or waived) without an order to write: the silent stop, nothing told.
        {"DINHEIRO", "PIX", false, true, 1, TFormaPagtoMudanca::Indisponivel, ""},
        {"DINHEIRO", "PIX", true, false, 0, TFormaPagtoMudanca::Indisponivel, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.atual) + ">" + c.escolhido);
        int perguntas = 0;
        const TFormaPagtoMudanca m = FormaPagto_Mudar(
            c.atual, c.escolhido, c.dispensada, [&] { return ++perguntas, c.autoriza; }, nullptr, "000100");
        EXPECT_EQ(perguntas, c.perguntas);
        EXPECT_EQ(m.Acao, c.acao);
        EXPECT_EQ(m.Texto, c.texto);
    }
}

} // namespace uFecharVendaFormaPagto_teste
