/*
 * Runs the weighing step of a sale through FrmVendasBalanca_Abrir against an emulated scale,
 * checking both its answer and the quantity it leaves behind. A good first reading replaces the
 * quantity without a dialog; a failed one opens the dialog, where the operator weighs again or
 * cancels; a port that does not open or a model without a driver throws before any dialog. Dialog
 * handlers are registered before the call, because they run while it is still waiting on the modal
 * form. The global FrmVendas_Balanca must be null again when each test ends.
 */
#include "vendas/uFrmVendas_Balanca.h"
#include "BalancaDeTeste.h"
#include "plataforma/vcl/ModalTeste.h"
#include "vendas/bibliotecaAcbrBalanca.h"
#include <gtest/gtest.h>

using namespace vendas;
using TDialogo = TFrmVendas_Balanca;

namespace {

// Quantity held before weighing. No emulated weight equals 3, so finding it afterwards proves that
// the quantity was not replaced.
constexpr Currency cDigitada = Currency(3);

// A station with the emulated scale.
class Pesagem : public ComProdutosPorPeso {
protected:
    void SetUp() override
    {
        ComProdutosPorPeso::SetUp();
        // The station takes its port from the emulator, which already exists here because members
        // are built before SetUp runs.
        Estacao_ComBalanca(emulador.Porta());
    }
    void TearDown() override
    {
        EXPECT_EQ(FrmVendas_Balanca, nullptr);  // destroyed on every way out
        ComProdutosPorPeso::TearDown();
    }
    // Quantity in, the answer and the quantity out.
    bool Abrir(const std::string& pCodProd, Currency& pQtdade)
    {
        return FrmVendasBalanca_Abrir(&principal.principal, pCodProd, pQtdade);
    }

    EmuladorBalanca emulador{balUrano};
    ModalTeste::Escopo modal;
};

TEST_F(Pesagem, SemBalancaOuProdutoNaoVendidoPorPesoQuantidadeFica)
{
    emulador.Peso("0.7325");
    const struct {
        bool possuiBalanca;
        const char* codProd;
    } casos[] = {
        {false, "00001"},  // no scale: not even the product is read
        {true, "00002"},
        {true, "00003"},   // empty
        {true, "00004"},   // null
        {true, "99999"},   // not found
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codProd);
        shell::vCfg_POSSUI_BALANCA = c.possuiBalanca;
        Currency qtdade = cDigitada;
        EXPECT_TRUE(Abrir(c.codProd, qtdade));
        EXPECT_EQ(qtdade, cDigitada);
    }
    // A weight of 0.7325 was ready throughout, so zero requests show that the scale was not asked,
    // rather than asked and ignored.
    EXPECT_EQ(emulador.Pedidos(), 0);
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(Pesagem, PrimeiraLeituraBoaNaoMostraODialogoEArredondaAQuatroCasas)
{
    const struct {
        const char* peso;
        // Expected raw Currency value in ten-thousandths: 0.73256 becomes 7326, 0.73254 becomes
        // 7325, and 0.0001 is the smallest step, 1.
        int64_t decimilesimos;
    } casos[] = {
        {"0.7325", 7325},
        {"0.73256", 7326},
        {"0.73254", 7325},
        {"12.5", 125000},
        {"0.0001", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.peso);
        emulador.Peso(c.peso);
        Currency qtdade = cDigitada;
        EXPECT_TRUE(Abrir("00001", qtdade));
        EXPECT_EQ(qtdade, Currency::DeBruto(c.decimilesimos));
    }
    EXPECT_TRUE(ModalTeste::Mostrados().empty());  // an unexpected dialog would also have thrown
}

TEST_F(Pesagem, LeituraFalhaMostraOMotivoEPesarDeNovoFechaComOPeso)
{
    emulador.Instavel();
    ModalTeste::Registrar<TDialogo>([this](TDialogo& f) {
        EXPECT_EQ(f.Caption(), "Balança");
        EXPECT_FALSE(principal.principal.Enabled());  // shown over the caller
        EXPECT_EQ(f.lblMsg->Caption(), "Peso Instavel ! \r\nTente Nova Leitura");
        EXPECT_EQ(f.btnOK->Caption(), "&Pesar");
        EXPECT_EQ(f.btnCancelar->Caption(), "&Cancelar");
        // The 5 is the widest gap accepted, here between Cancelar and the panel's right edge and
        // below between the two buttons.
        EXPECT_GE(f.btnCancelar->Left() + f.btnCancelar->Width() + 5, f.PnlFiltro_barra->ClientWidth());  // right end
        EXPECT_LE(f.btnOK->Left() + f.btnOK->Width(), f.btnCancelar->Left());  // Pesar beside it
        EXPECT_GE(f.btnOK->Left() + f.btnOK->Width() + 5, f.btnCancelar->Left());

        emulador.Sobrepeso();  // still no weight: the dialog stays, with the new reason
        ModalTeste::Clicar(*f.btnOK);
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_EQ(f.lblMsg->Caption(), "Sobrepeso !");
        EXPECT_TRUE(f.btnOK->Enabled());

        emulador.Peso("0.5");
        ModalTeste::Clicar(*f.btnOK);
        EXPECT_EQ(f.ModalResult(), mrOk);
        EXPECT_TRUE(f.btnOK->Enabled());
    });
    Currency qtdade = cDigitada;
    EXPECT_TRUE(Abrir("00001", qtdade));
    EXPECT_EQ(qtdade, Currency::DeBruto(5000));
    EXPECT_EQ(ModalTeste::Mostrados(), std::vector<std::string>{"vendas::TFrmVendas_Balanca"});
}

TEST_F(Pesagem, CancelarNaoUsaAQuantidade)
{
    shell::vCfg_BalancaTimeOut = 100;
    emulador.SemResposta();
    ModalTeste::Registrar<TDialogo>([](TDialogo& f) {
        EXPECT_EQ(f.lblMsg->Caption(), "TimeOut !\r\nColoque o produto sobre a Balança!");
        // No new reading is given before cancelling, so the call must return false and leave the 3
        // in place.
        ModalTeste::Clicar(*f.btnCancelar);
    });
    Currency qtdade = cDigitada;
    EXPECT_FALSE(Abrir("00001", qtdade));
    EXPECT_EQ(qtdade, cDigitada);
}

TEST_F(Pesagem, PortaQueNaoAbreOuModeloSemDriverLevantaSemDialogo)
{
    const struct {
        int modelo;
        const char* porta;
        const char* erro;
    } casos[] = {
        {4, "/dev/mervan-sem-balanca",
         "Não foi possível abrir a porta da balança \"/dev/mervan-sem-balanca\" (porta inexistente)."},
        {2, nullptr, "Não há driver para a balança modelo Toledo."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        shell::vCfg_BalancaModelo = c.modelo;
        // A null port selects the emulator's working one, so in that case only the model can cause
        // the failure.
        shell::vCfg_BalancaPorta = c.porta ? c.porta : emulador.Porta();
        Currency qtdade = cDigitada;
        try {
            Abrir("00001", qtdade);
            // Reached only when the call returns normally; without it a missing exception would
            // pass unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const EBalanca& e) {
            EXPECT_EQ(std::string(e.what()), c.erro);
        }
        EXPECT_EQ(qtdade, cDigitada);
        EXPECT_EQ(FrmVendas_Balanca, nullptr);
    }
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

} // namespace
