/*
 * Converts a percentage of a base into an amount and back, first as plain functions and then
 * through the dialog built on them. The dialog shows the current amount as a percentage, takes a
 * new one and writes the amount back only when it is accepted. The dialog tests play the user with
 * a registered handler that runs inside the opening call.
 */
#include "vendas/uFrmVendasPercParaValor.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include <gtest/gtest.h>

using namespace vendas;

namespace {

TEST(PercParaValor, CalculoPercentualERecusas)
{
    EXPECT_EQ(PercParaValor_Calcular(Currency::Ler("7,5"), Currency(200)), Currency(15));
    // Results are rounded to cents: 33,33 % of 10 is 3,333 and becomes 3,33. In the same way 1 of
    // 3 becomes 33,33 %.
    EXPECT_EQ(PercParaValor_Calcular(Currency::Ler("33,33"), Currency::Ler("10")), Currency::Ler("3,33"));
    EXPECT_EQ(PercParaValor_Percentual(Currency(10), Currency(200)), Currency(5));
    EXPECT_EQ(PercParaValor_Percentual(Currency(1), Currency(3)), Currency::Ler("33,33"));
    EXPECT_EQ(PercParaValor_Percentual(Currency(), Currency(200)), Currency());
    EXPECT_EQ(PercParaValor_Percentual(Currency(10), Currency()), Currency()) << "no base: no division";
    // Both ends are excluded: 0 and 100 are refused, 0,01 and 99,99 pass. An empty text means
    // accepted.
    const struct { const char* perc; const char* recusa; } casos[] = {
        {"0", "O percentual não pode ser inferior 0%"},
        {"-1", "O percentual não pode ser inferior 0%"},
        {"100", "O percentual não pode ser superior 100%"},
        {"99,99", ""},
        {"0,01", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.perc);
        EXPECT_EQ(PercParaValor_Recusa(Currency::Ler(c.perc)), c.recusa);
    }
}

class PercParaValorDialogo : public AmbienteWindows {
protected:
    // What the dialog showed, the percentage typed, then "&Gravar"; Cancel when the dialog stayed.
    bool Abrir(double& valor, double base, const char* digitado, const char* caption = "")
    {
        ModalTeste::Registrar<TFrmVendasPercParaValor>([this, digitado](TFrmVendasPercParaValor& f) {
            mostrado = f.edDesconto->Value();
            titulo = f.lblPnlCaption->Caption();
            f.edDesconto->Value(Currency::Ler(digitado));
            ModalTeste::Clicar(*f.TbGravar);
            // A refused percentage leaves the dialog open, and without this Cancel the modal call
            // would never return.
            if (f.ModalResult() == mrNone)
                ModalTeste::Clicar(*f.TbCancelar);
        });
        return PercParaValor_Abrir(&principal.principal, valor, caption, base);
    }
    GravadorMensagens gravador;
    PrincipalDoPrograma principal;
    ModalTeste::Escopo modal;
    Currency mostrado;
    std::string titulo;
};

TEST_F(PercParaValorDialogo, BaseDuzentosValorDez)
{
    // 10 of 200 is shown as 5 %; typing 7,5 turns the amount into 15.
    double valor = 10;
    ASSERT_TRUE(Abrir(valor, 200, "7,5", "Desconto do item"));
    EXPECT_EQ(mostrado, Currency(5));
    EXPECT_EQ(titulo, "Desconto do item");
    EXPECT_DOUBLE_EQ(valor, 15);
    EXPECT_EQ(FrmVendasPercParaValor, nullptr) << "released by its opener";

    valor = 10;
    ASSERT_TRUE(Abrir(valor, 200, "5"));
    EXPECT_DOUBLE_EQ(valor, 10) << "the same percentage leaves the value";
    EXPECT_EQ(titulo, "Perc. para valor");
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(PercParaValorDialogo, ZeroMostraZeroERecusa)
{
    // An amount of 0 opens at 0 %, which the dialog itself does not accept, so saving without
    // typing anything else is refused.
    double valor = 0;
    EXPECT_FALSE(Abrir(valor, 200, "0"));
    EXPECT_EQ(mostrado, Currency());
    EXPECT_EQ(valor, 0);
    EXPECT_EQ(gravador.Ultima().texto, "O percentual não pode ser inferior 0%");
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    EXPECT_EQ(gravador.Ultima().largura, 500);

    valor = 20;
    EXPECT_FALSE(Abrir(valor, 200, "100"));
    EXPECT_EQ(gravador.Ultima().texto, "O percentual não pode ser superior 100%");
    EXPECT_EQ(valor, 20) << "Cancel keeps the value";
}

} // namespace
