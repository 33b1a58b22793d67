/*
 * Drives the dialog that searches returns, from the keys typed to the order number its caller gets
 * back. The fixture seeds three returns and fixes today's date and the station's store; each test
 * hands Pesquisar a script that plays the user while the modal dialog is open. One form object
 * serves the whole test, so rows and filters carry over between showings. The outcome is read from
 * the form's dataset after it closes.
 */
#include "estoque/ufrmPesquisaDeDevolucao.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTeclas.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace {

using namespace estoque;

class DialogoDevolucoes : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // The expected default period rests on this date: it runs from 01/11/2025, the first day
        // of the month four months back, to 14/03/2026.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_LOJA = "01";
        // The client's code is stored in CODFORN, which is how a return gets its Nome. One row
        // fits store and period, one belongs to store 02, and one is dated 2025-10-05, before the
        // default start, so both filters have a row to drop.
        for (const char* sql : {
                 "insert into CLIE01 (CODCLIE, FRETEPORCONTA, NOME) values ('000001', '0', 'MARIA JOSÉ')",
                 "insert into CLIE01 (CODCLIE, FRETEPORCONTA, NOME) values ('000002', '0', 'MARCOS')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, PEDIDOORIGEM, NUMNOTA, BRUTO) values ('0126039001', '5', '2026-03-11', '01', '000001', '0126030001', '000123', 45.5)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, PEDIDOORIGEM, BRUTO) values ('0226039002', '5', '2026-03-12', '02', '000002', '0226030002', 10)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, PEDIDOORIGEM, BRUTO) values ('0125109003', '5', '2025-10-05', '01', '000001', '0125100003', 7)",
             })
            mestre->Escrever(sql);
        dialogo.reset(NovoForm<TfrmPesquisaDeDevolucao>(nullptr));
    }
    void TearDown() override
    {
        // Destroys the form before the base fixture is torn down; left to the unique_ptr alone,
        // that would come only after TearDown had finished.
        dialogo.reset();
        ComOsMestres::TearDown();
    }
    // The screen's way: only its store, shown with the shade; the order chosen, or "" on Cancel.
    std::string Pesquisar(std::function<void(TfrmPesquisaDeDevolucao&)> acao, bool loja = true)
    {
        dialogo->vLojaLogada = loja;
        ModalTeste::Registrar<TfrmPesquisaDeDevolucao>(std::move(acao));
        const int r = core::MostraModal(nullptr, dialogo.get(), true);
        // The store restriction lasts for one showing: it is off again on return, so it is set
        // anew before each call.
        EXPECT_FALSE(dialogo->vLojaLogada);
        if (r != mrOk)
            return "<cancelado>";
        // OK with no rows gives an empty string, which keeps it apart from the cancel text above.
        return dialogo->cdsPedi01.IsEmpty() ? "" : dialogo->cdsPedi01.FieldByName("Pedido").AsString();
    }
    ModalTeste::Escopo modal;
    std::unique_ptr<TfrmPesquisaDeDevolucao> dialogo;
};

TEST_F(DialogoDevolucoes, BuscaPorClienteEscolheEReabreComOsMesmosResultados)
{
    EXPECT_EQ(Pesquisar([](TfrmPesquisaDeDevolucao& d) {
                  EXPECT_EQ(d.Caption(), "Devoluções");
                  EXPECT_EQ(d.Height(), Screen->Height() - 20);
                  EXPECT_LE(d.Width(), Screen->Width() - 2);
                  EXPECT_EQ(d.Data1->Text(), "01/11/2025");
                  EXPECT_EQ(d.Data2->Text(), "14/03/2026");
                  EXPECT_EQ(d.rgOpcoes->ItemIndex(), pdCliente);
                  EXPECT_TRUE(d.PnlFiltroPeriodo->Visible());
                  EXPECT_EQ(d.Procura->MaxLength(), 60);
                  EXPECT_EQ(Screen->ActiveControl(), d.Procura);
                  // Typed in lower case; the second showing reads the same box as MAR.
                  d.Procura->Digitar("mar");
                  d.Procura->PressionarTecla(VK_RETURN, {}, core::TECLA_ENTER);
                  // Only the station's store, within the period.
                  ASSERT_EQ(d.cdsPedi01.RecordCount(), 1);
                  EXPECT_EQ(d.cdsPedi01.FieldByName("Nome").AsString(), "MARIA JOSÉ");
                  EXPECT_EQ(d.cdsPedi01.FieldByName("NumNota").AsString(), "000123");
                  EXPECT_EQ(d.cdsPedi01.FieldByName("PedidoOrigem").AsString(), "0126030001");
                  EXPECT_EQ(d.cdsPedi01.FieldByName("Valor").AsCurrency(), Currency::DeDouble(45.5));
                  EXPECT_EQ(Screen->ActiveControl(), d.DBGrid1);
                  d.DBGrid1->PressionarTecla(VK_RETURN, {}, core::TECLA_ENTER);
              }),
              "0126039001");
    // Shown again: the same rows and filters, no new search.
    mestre->Escrever("delete from PEDI01 where PEDIDO = '0126039001'");
    // The row is gone from the table by now, so a count of 1 can only come from rows the form
    // kept.
    EXPECT_EQ(Pesquisar([](TfrmPesquisaDeDevolucao& d) {
                  EXPECT_EQ(d.Procura->Text(), "MAR");
                  EXPECT_EQ(d.cdsPedi01.RecordCount(), 1);
                  ModalTeste::Clicar(*d.btnSair);
              }),
              "<cancelado>");
    // A return deleted by the screen leaves the list.
    dialogo->RetirarDaLista("0126039001");
    EXPECT_TRUE(dialogo->cdsPedi01.IsEmpty());
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(DialogoDevolucoes, PorPedidoSemPeriodoEPeriodoInvertido)
{
    EXPECT_EQ(Pesquisar([this](TfrmPesquisaDeDevolucao& d) {
                  // Start after end: the message and no search.
                  d.Data1->Date(EncodeDate(2026, 3, 15));
                  d.Procura->PressionarTecla(VK_RETURN, {}, core::TECLA_ENTER);
                  ASSERT_EQ(gravador.Textos(), std::vector<std::string>{"Data inicial maior que data final."});
                  EXPECT_TRUE(d.cdsPedi01.IsEmpty());
                  EXPECT_EQ(Screen->ActiveControl(), d.Data1);

                  // By number the period does not count.
                  d.Data1->Date(EncodeDate(2026, 3, 14));
                  // The period now covers 14/03/2026 alone, so finding a return of 2025-10-05
                  // shows that it is ignored for this option.
                  d.rgOpcoes->ItemIndex(pdPedido);
                  d.rgOpcoes->OnClick(d.rgOpcoes);
                  EXPECT_FALSE(d.PnlFiltroPeriodo->Visible());
                  EXPECT_EQ(d.Procura->MaxLength(), 10);
                  EXPECT_EQ(Screen->ActiveControl(), d.Procura);
                  d.Procura->Digitar("0125109003");
                  ModalTeste::Clicar(*d.btnBuscar);
                  ASSERT_EQ(d.cdsPedi01.RecordCount(), 1);
                  d.DBGrid1->OnDblClick(d.DBGrid1);
              }),
              "0125109003");
}

TEST_F(DialogoDevolucoes, DuploCliqueNaListaVaziaFechaComOk)
{
    // No search has run, yet the double click closes with mrOk: a caller must expect OK without an
    // order.
    EXPECT_EQ(Pesquisar([](TfrmPesquisaDeDevolucao& d) { d.DBGrid1->OnDblClick(d.DBGrid1); }), "");
    // Every store when the caller does not fix it.
    EXPECT_EQ(Pesquisar(
                  [](TfrmPesquisaDeDevolucao& d) {
                      d.Procura->Digitar("MARCOS");
                      d.Procura->PressionarTecla(VK_RETURN, {}, core::TECLA_ENTER);
                      d.DBGrid1->OnDblClick(d.DBGrid1);
                  },
                  false),
              "0226039002");
}

} // namespace
