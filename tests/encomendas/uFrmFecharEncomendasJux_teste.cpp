// The order closing screen over the demo database: the caller's seller and customer, the condition's increase,
// the rental's daily count and gross with fees, the zero-value return's question, the discount lock, the checks'
// boxes and the table tab's automatic answer.
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "cadastros/UFrmVenda_CadCliente_Resumido.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>
#include <memory>

using namespace encomendas;

namespace {

// Amounts are read from text, so the expected values are exact Currency figures and no
// floating-point literal takes part in the comparisons.
Currency Reais(const char* texto) { return Currency::Ler(texto); }

// Each test gets the demo database with known station settings. The tests describe a caller
// through TFecharEncomendasJuxEntrada, open the screen with Mostrar and make their checks inside
// the lambda, while the form still exists.
class FrmFecharEncomendasJuxTeste : public ComOsMestresDaDemo {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because mestre is used further down to write to the
        // database.
        ComOsMestresDaDemo::SetUp();
        // Callers that name no customer get this code on the screen, so the tests built on
        // Balcao() start with 000001 filled in.
        shell::vCfg_Venda_CliPadrao = "000001";
        // Kept off so that the screen waits for the test's own actions.
        // ComandaDaBalancaSemGravarCancela turns it on to get the automatic confirmation.
        shell::vCfg_POSSUI_BALANCA = false;
        shell::vLojaMod_FrmRestaurante = false;
        // A condition with a 5 percent increase. On a gross of 100 it becomes a discount of -5,
        // which CondicaoTrocaODescontoPeloAcrescimo relies on.
        mestre->Escrever("insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, PERCENTUAL) values ('001', '05', "
                         "'ACRÉSCIMO', 1, 5)");
    }

    // Shows the screen with the inputs; acao is what the user does while it is up. The modal result.
    int Mostrar(const TFecharEncomendasJuxEntrada& e, std::function<void(TFrmFecharEncomendasJux&)> acao)
    {
        // The form is freed when Mostrar returns, so nothing may keep a pointer to its controls
        // after that; checks on them belong in acao.
        std::unique_ptr<TFrmFecharEncomendasJux> f(NovoForm<TFrmFecharEncomendasJux>(nullptr));
        // The form derives from the input structure, and the cast limits the assignment to that
        // part, leaving the controls and the rest of the form as they were created.
        static_cast<TFecharEncomendasJuxEntrada&>(*f) = e;
        f->SetVend01(e.vVendedor, e.vVend01Nome);
        // The handler must be registered before ShowModal, since that call runs it and does not
        // return until the form has a modal result.
        ModalTeste::Registrar<TFrmFecharEncomendasJux>([&](TFrmFecharEncomendasJux& t) {
            // If the screen has already closed itself while being shown, acao is skipped and that
            // result is the one returned.
            if (t.ModalResult() == mrNone)
                acao(t);
            // An action that leaves the screen open ends in Cancel. Without this the modal loop
            // would go on and the test would hang.
            if (t.ModalResult() == mrNone)
                t.ModalResult(mrCancel);
        });
        return f->ShowModal();
    }

    // The smallest counter order: gross and discount base are equal and the daily count is 1, so
    // the net total starts as the gross. Seller, customer and condition stay empty for each test
    // to fill.
    static TFecharEncomendasJuxEntrada Balcao(const char* bruto = "100")
    {
        TFecharEncomendasJuxEntrada e;
        e.pForm_TipoTela = "Encomenda";
        e.vBruto = e.vBrutoBcDesc = Reais(bruto);
        e.vEntr_QtDiaria = Currency(1);
        return e;
    }

    ModalTeste::Escopo modais;
};

// Compares two callers: one that brings seller and customer, whose fields are then locked, and one
// that brings neither, whose fields stay open for typing.
TEST_F(FrmFecharEncomendasJuxTeste, VendedorEClienteDoChamadorTravados)
{
    TFecharEncomendasJuxEntrada e = Balcao();
    e.vVendedor = "0001";  // without its name: looked up
    // Given without leading zeros on purpose: the screen pads it to 000002 before showing it and
    // finding the name.
    e.vCodForn = "2";
    Mostrar(e, [](TFrmFecharEncomendasJux& f) {
        EXPECT_EQ(f.Caption(), "Fechamento de encomendas");
        EXPECT_EQ(f.Vendedor->Text(), "VENDEDOR");
        EXPECT_FALSE(f.CodVendedor->Enabled());
        EXPECT_FALSE(f.btnPesqVend->Enabled());
        EXPECT_EQ(f.edCodClie->Text(), "000002");
        EXPECT_EQ(f.edCliente->Text(), "MARIA APARECIDA CONCEIÇÃO");
        EXPECT_FALSE(f.edCodClie->Enabled());
        EXPECT_FALSE(f.Btn_CadastroCliente->Enabled());
        EXPECT_EQ(f.Lbl_Uf->Caption(), "SP");
        EXPECT_EQ(f.Lbl_Cpf->Caption(), "123.456.789-09");
        EXPECT_FALSE(f.PnlLocacaoDatas->Visible());
        EXPECT_EQ(f.cbxFormaDePagto->Text(), "DINHEIRO");
    });

    // Same screen with an empty caller: focus starts on the seller, and filling in the default
    // customer must raise no message.
    Mostrar(Balcao(), [this](TFrmFecharEncomendasJux& f) {
        EXPECT_TRUE(f.CodVendedor->Enabled());
        EXPECT_TRUE(f.edCodClie->Enabled());
        EXPECT_EQ(f.edCodClie->Text(), "000001");  // the station's default customer
        EXPECT_EQ(f.edCliente->Text(), "CONSUMIDOR FINAL");
        EXPECT_EQ(f.ActiveControl(), f.CodVendedor);
        EXPECT_TRUE(gravador.Caixas().empty());
    });
}

TEST_F(FrmFecharEncomendasJuxTeste, CondicaoTrocaODescontoPeloAcrescimo)
{
    Mostrar(Balcao(), [this](TFrmFecharEncomendasJux& f) {
        // A discount typed beforehand, to show that choosing a condition replaces it instead of
        // adding to it.
        f.edDesconto->Value(Reais("7"));
        f.CodCondicao->Text("5");
        f.CodCondicaoExit(f.CodCondicao);
        EXPECT_EQ(f.CodCondicao->Text(), "05");
        EXPECT_EQ(f.Condicao->Text(), "ACRÉSCIMO");
        // 5 percent of 100 is 5, stored as a negative discount; the net is gross minus discount,
        // 100 - (-5) = 105. The typed 7 is gone.
        EXPECT_EQ(f.edDesconto->Value(), Reais("-5"));
        EXPECT_EQ(f.TotalLiquido->Value(), Reais("105"));
        EXPECT_EQ(f.Lbl_AcrecDesc->Caption(), "Desconto (-5,00%)");

        // A condition without increase puts the discount at 0, so neither the earlier -5 nor the
        // typed 7 comes back and the net is 100 again.
        f.CodCondicao->Text("01");
        f.CodCondicaoExit(f.CodCondicao);
        EXPECT_EQ(f.edDesconto->Value(), Reais("0"));
        EXPECT_EQ(f.TotalLiquido->Value(), Reais("100"));

        // An unknown code clears both the code and the description, so the name of the previous
        // condition cannot stay beside an empty code.
        f.CodCondicao->Text("77");
        f.CodCondicaoExit(f.CodCondicao);
        EXPECT_EQ(gravador.Ultima().texto, "Condição não encontrada!");
        EXPECT_EQ(f.CodCondicao->Text(), "");
        EXPECT_EQ(f.Condicao->Text(), "");
    });

    // With this value the same condition 05 that was accepted above is refused, with a message
    // different from the one for an unknown code. It is set before the form is created.
    estado::empresa.vEmpresaIni = "ZKX";
    Mostrar(Balcao(), [this](TFrmFecharEncomendasJux& f) {
        f.CodCondicao->Text("05");
        f.CodCondicaoExit(f.CodCondicao);
        EXPECT_EQ(gravador.Ultima().texto, "Condição indisponível!");
        EXPECT_EQ(f.CodCondicao->Text(), "");
        EXPECT_EQ(f.Condicao->Text(), "");
    });
}

TEST_F(FrmFecharEncomendasJuxTeste, ReservaDiariasETaxaDeEntrega)
{
    // The charge for each unit typed in EdtEntrKm: 10 at 2 gives the 20 expected below.
    shell::vLoja01_Taxa_Entrega[1] = Reais("2");
    TFecharEncomendasJuxEntrada e = Balcao("50");
    e.pForm_TipoTela = "LocacaoReserva";
    // From the 20th to the 22nd is a period of two days, the upper limit for the daily count.
    e.vDta_Proc = EncodeDate(2026, 3, 20);
    e.vDta_Producao = EncodeDate(2026, 3, 22);
    Mostrar(e, [this](TFrmFecharEncomendasJux& f) {
        // A failed ASSERT leaves just this lambda; Mostrar then cancels the screen and the test
        // ends normally.
        ASSERT_TRUE(f.PnlLocacaoDatas->Visible());
        f.EdtEntrKm->Value(Reais("10"));
        f.EdtEntrKmExit(f.EdtEntrKm);
        EXPECT_EQ(f.EdtEntrTaxaEntrega->Value(), Reais("20"));

        // Three daily rates over a period of two are refused and the field keeps them for a new try.
        f.EdtEntrQtDiariaEnter(f.EdtEntrQtDiaria);
        f.EdtEntrQtDiaria->Value(Reais("3"));
        f.EdtEntrQtDiariaExit(f.EdtEntrQtDiaria);
        EXPECT_EQ(gravador.Ultima().texto, "Não é possível colocar mais diaria que existe no periodo!");
        EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);

        f.EdtEntrQtDiaria->Value(Reais("2"));
        f.EdtEntrQtDiariaExit(f.EdtEntrQtDiaria);
        // Still the one box from the refused 3, so the accepted 2 raised no message.
        EXPECT_EQ(gravador.Caixas().size(), 1u);
        // The gross shown stays at the value for one day. The daily count and fee go into the
        // other total: 50 x 2 + 20 = 120, which is also the net.
        EXPECT_EQ(f.TotalBruto->Value(), Reais("50"));
        EXPECT_EQ(f.vBrutoComDiariaMaisTaxas, Reais("120"));
        EXPECT_EQ(f.TotalLiquido->Value(), Reais("120"));
    });
}

// With a gross of zero there is nothing to pay, so a return shows a question page in place of the
// closing fields.
TEST_F(FrmFecharEncomendasJuxTeste, DevolucaoSemValorPerguntaComOkECancelar)
{
    TFecharEncomendasJuxEntrada e = Balcao("0");
    e.pForm_TipoTela = "LocacaoDevolucao";
    e.vPedido = "0100002";
    e.vCodForn = "2";  // the rental's customer, looked up as the form comes up
    const int r = Mostrar(e, [](TFrmFecharEncomendasJux& f) {
        EXPECT_EQ(f.edCliente->Text(), "MARIA APARECIDA CONCEIÇÃO");
        EXPECT_EQ(f.Notebook1->ActivePage(), "Message");
        EXPECT_EQ(f.PnlMsg->Caption(), "Confirma a devolução?");
        // Both buttons are moved onto the message panel; left on their usual page they would be
        // out of sight while the question is shown.
        EXPECT_EQ(f.spOK->Parent(), f.PnlMsg);
        EXPECT_EQ(f.BitBtnCancelar->Parent(), f.PnlMsg);
        EXPECT_TRUE(f.spOK->Visible() && f.spOK->Enabled());
        // The return is saved as a new order whose origin is the rental.
        EXPECT_EQ(f.vPedidoOrigem, "0100002");
        EXPECT_EQ(f.vPedido, "");
        ModalTeste::Clicar(*f.BitBtnCancelar);
    });
    EXPECT_EQ(r, mrCancel);
}

TEST_F(FrmFecharEncomendasJuxTeste, F9AlternaOBloqueioDoDesconto)
{
    // The lock hides the discount field at opening; F9 shows and enables it, and a second F9 hides
    // it again.
    shell::vLojaMod_frmEncomendasBloqDesconto = true;
    shell::vLojaMod_FrenteDeCaixa_DescontoNoItem = false;
    Mostrar(Balcao(), [](TFrmFecharEncomendasJux& f) {
        EXPECT_FALSE(f.edDesconto->Visible());
        EXPECT_TRUE(f.TMP_frmEncomendasBloqDesconto);
        // FormKeyDown takes the key by reference, so it needs a variable.
        Word f9 = VK_F9;
        f.FormKeyDown(&f, f9, {});
        EXPECT_TRUE(f.edDesconto->Visible());
        EXPECT_TRUE(f.edDesconto->Enabled());
        // The key is assigned again within the call because the handler may have changed the
        // variable on the first press.
        f.FormKeyDown(&f, f9 = VK_F9, {});
        EXPECT_FALSE(f.edDesconto->Visible());
    });
}

TEST_F(FrmFecharEncomendasJuxTeste, ClienteNaoEncontradoEConsumidorFinal)
{
    Mostrar(Balcao(), [this](TFrmFecharEncomendasJux& f) {
        f.edCodClieEnter(f.edCodClie);
        // Short enough to be taken as a customer code. When the search fails, code and name are
        // both emptied, so the default customer's name does not remain.
        f.edCodClie->Text("99");
        f.edCodClieExit(f.edCodClie);
        EXPECT_EQ(gravador.Ultima().texto, "\"Código\" do cliente não encontrado !");
        EXPECT_EQ(f.edCodClie->Text(), "");
        EXPECT_EQ(f.edCliente->Text(), "");

        // A phone of nobody opens the quick registration with the question.
        ModalTeste::Registrar<cadastros::TFrmVenda_CadCliente_Resumido>(
            [&](cadastros::TFrmVenda_CadCliente_Resumido& c) { c.ModalResult(mrCancel); });
        // The quotes are matched as plain text. If they reached the SQL as syntax, the condition
        // would be true for some customer and the registration would not open.
        f.edCodClie->Text("1' or '1'='1");
        f.edCodClieExit(f.edCodClie);
        // An empty list means the registered handler was used, which proves that the quick
        // registration really opened.
        EXPECT_EQ(ModalTeste::NaoUsados(), std::vector<std::string>{});
        // The closing screen has to accept input again once the window opened over it is gone.
        EXPECT_TRUE(f.Enabled());

        // The code fields take digits; Esc goes on to Cancelar.
        using Tecla = void (TFrmFecharEncomendasJux::*)(TObject*, Char&);
        // The three handlers share one signature, so a member pointer runs the same three keys
        // through each of them.
        for (Tecla campo : {&TFrmFecharEncomendasJux::edCodClieKeyPress, &TFrmFecharEncomendasJux::CodVendedorKeyPress,
                            &TFrmFecharEncomendasJux::CodCondicaoKeyPress}) {
            Char letra = u'a', esc = 27, digito = u'7';
            (f.*campo)(&f, letra);
            (f.*campo)(&f, esc);
            (f.*campo)(&f, digito);
            // Zero means the key was dropped. Esc is left untouched so that the form can still act
            // on it.
            EXPECT_EQ(letra, 0);
            EXPECT_EQ(esc, 27);
            EXPECT_EQ(digito, u'7');
        }

        // The final consumer's record is shared by anonymous sales, so the registration button
        // answers with a message instead of opening it for change.
        f.edCodClie->Text("000001");
        f.Btn_CadastroClienteClick(f.Btn_CadastroCliente);
        EXPECT_EQ(gravador.Ultima().texto, "Cliente \"000001-Consumidor Final\" não pode ser alterado!");
    });
}

TEST_F(FrmFecharEncomendasJuxTeste, ResponsavelTecnicoSoComVendedor)
{
    // The technician's fields appear for this value; it must be set before the screen is shown.
    estado::empresa.vEmpresaIni = "QOV";
    Mostrar(Balcao(), [this](TFrmFecharEncomendasJux& f) {
        EXPECT_TRUE(f.EdtRespTecnico->Visible());
        f.EdtRespTecnico->Text("5");
        f.EdtRespTecnicoExit(f.EdtRespTecnico);  // no seller yet: not looked up
        EXPECT_EQ(f.EdtRespTecnicoNome->Text(), "");
        EXPECT_TRUE(gravador.Caixas().empty());
        f.CodVendedor->Text("1");
        f.CodVendedorExit(f.CodVendedor);
        // The same exit that did nothing before now pads the code to 0005 and brings the name,
        // because a seller has been accepted in between.
        f.EdtRespTecnicoExit(f.EdtRespTecnico);
        EXPECT_EQ(f.EdtRespTecnico->Text(), "0005");
        EXPECT_EQ(f.EdtRespTecnicoNome->Text(), "DR. PAULO FARMACÊUTICO");
        EXPECT_TRUE(gravador.Caixas().empty());
        // Emptying the field makes it the failing one: once shown, it is compulsory for the order
        // to be accepted.
        f.EdtRespTecnico->Clear();
        EXPECT_FALSE(f.ValidarCampos());
        EXPECT_EQ(gravador.Ultima().texto, "O \"Responsável técnico\" deve preenchido!");
    });
}

TEST_F(FrmFecharEncomendasJuxTeste, ConferenciaDoClienteSoQuandoMuda)
{
    // With Clie01_ConfInf the quick registration confirms a customer that changed, not the same one retyped.
    shell::vPar_Clie01_ConfInf = true;
    // Registered to answer repeatedly, since the registration opens twice in this test, for
    // customers 2 and 3.
    ModalTeste::RegistrarSempre<cadastros::TFrmVenda_CadCliente_Resumido>(
        [](cadastros::TFrmVenda_CadCliente_Resumido& c) { c.ModalResult(mrCancel); });
    Mostrar(Balcao(), [](TFrmFecharEncomendasJux& f) {
        f.edCodClie->Text("2");
        f.edCodClieExit(f.edCodClie);  // from the default customer: confirmed
        EXPECT_EQ(ModalTeste::Mostrados(), (std::vector<std::string>{"encomendas::TFrmFecharEncomendasJux",
                                                                     "cadastros::TFrmVenda_CadCliente_Resumido"}));
        f.edCodClieEnter(f.edCodClie);
        // Typed as 2 while the field held 000002: the comparison has to be made on the padded
        // code, or the same customer would be confirmed again. The count stays at 2.
        f.edCodClie->Text("2");
        f.edCodClieExit(f.edCodClie);  // 000002 again
        EXPECT_EQ(ModalTeste::Mostrados().size(), 2u);
        f.edCodClieEnter(f.edCodClie);
        f.edCodClie->Text("3");
        f.edCodClieExit(f.edCodClie);
        EXPECT_EQ(ModalTeste::Mostrados().size(), 3u);
        EXPECT_EQ(f.edCliente->Text(), "JOSÉ ANTÔNIO ARAÚJO");
    });
}

// The checks stop at the first failure, condition before seller, and move the focus to the field
// concerned. The customer raises no message, as the default one is already filled in.
TEST_F(FrmFecharEncomendasJuxTeste, ValidarCamposMostraEFoca)
{
    Mostrar(Balcao(), [this](TFrmFecharEncomendasJux& f) {
        EXPECT_FALSE(f.ValidarCampos());
        EXPECT_EQ(gravador.Ultima().texto, "Você deve informar a condição de pagamento!");
        EXPECT_EQ(f.ActiveControl(), f.CodCondicao);
        f.CodCondicao->Text("01");
        f.CodCondicaoExit(f.CodCondicao);
        EXPECT_FALSE(f.ValidarCampos());
        EXPECT_EQ(gravador.Ultima().texto, "Você deve informar o vendedor!");
        EXPECT_EQ(f.ActiveControl(), f.CodVendedor);
        f.CodVendedor->Text("1");
        f.CodVendedorExit(f.CodVendedor);
        EXPECT_TRUE(f.ValidarCampos());
    });
}

TEST_F(FrmFecharEncomendasJuxTeste, ComandaDaBalancaSemGravarCancela)
{
    // The table tab confirms itself; a check that fails gives Cancel, never an OK for a save that did not happen.
    shell::vCfg_POSSUI_BALANCA = true;
    TFecharEncomendasJuxEntrada e = Balcao();
    // A seller that does not exist. Customer and condition are valid, so this is what makes the
    // automatic confirmation fail.
    e.vVendedor = "0099";
    e.vCodForn = "000001";
    e.vCondicao = "01";
    e.vPedido = "-";
    EXPECT_EQ(Mostrar(e,
                      [this](TFrmFecharEncomendasJux& f) {
                          // The confirmation is a posted message, so it does not run until the
                          // queue is processed here.
                          Application->ProcessMessages();  // the confirmation posted by the show
                          // Checked inside the action, before the fallback in Mostrar could set
                          // the same value; it therefore shows that the screen cancelled itself.
                          EXPECT_EQ(f.ModalResult(), mrCancel);
                          // Exactly two messages, in order: the failed search for 0099, then the
                          // check that finds the seller missing.
                          EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{
                                                           "Código não encontrado !",
                                                           "Você deve informar o vendedor!"}));
                          EXPECT_EQ(f.Condicao->Text(), "À VISTA");  // the tab's condition taken
                      }),
              mrCancel);
}

} // namespace
