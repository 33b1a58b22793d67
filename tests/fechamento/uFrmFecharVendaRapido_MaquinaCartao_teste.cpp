/*
 * Drives a card terminal payment of the quick closing through its dialog against a fake terminal
 * service, then compares the payment row with the requests the service recorded. A test first sets
 * the states the service will report and the button the dialog's handler will press, and only then
 * calls the form, because the dialog opens and closes inside that call. An approved intent must
 * leave one row carrying its id, a cancelled one no row.
 */
#include "fechamento/uFecharVendaRapidoEntrada.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fakes/MaquinaCartaoFalsa.h"
#include "pagamentos/uFrmVendas_MercadoPago.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uLojaParametros.h"
#include "vendas/uArqAutoSave.h"
#include <gtest/gtest.h>

using namespace fechamento;

namespace {

// The quick closing screen of a sale in its recovery file, the station bound to the fake terminal service.
class FecharVendaRapidoMaquina : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('21', 'MAQUININHA', 121)");
        servico.ConfigurarEstacao();
        shell::vLojaPar_PosMP_AccessToken = MaquinaCartaoFalsa::cToken;
        shell::vLojaPar_PosMP_MacId.Devices_Id = MaquinaCartaoFalsa::cDevice;
        // This flag is global and outlives a test, so it is cleared before the form is created.
        vendas::vArqAutoSave_FrenteDeCaixaPendente = false;
        form.reset(NovoForm<TFrmFecharVendaRapido>(nullptr));
        FrmFecharVendaRapido = form.get();
        form->FPedido = "012345";
        ASSERT_TRUE(vendas::ArqAutoSave_Iniciar(vendas::tFileFrenteDeCaixa));
    }
    void TearDown() override
    {
        // The form goes first, while what the base fixture set up still exists.
        form.reset();
        ComOsMestres::TearDown();
    }

    MaquinaCartaoFalsa servico;
    ModalTeste::Escopo modal;
    std::unique_ptr<TFrmFecharVendaRapido> form;
};

TEST_F(FecharVendaRapidoMaquina, PagamentoAprovadoViraLinhaComOIdDaIntencao)
{
    servico.Estados({"FINISHED"});
    ModalTeste::Registrar<pagamentos::TFrmVendas_MercadoPago>(
        [](pagamentos::TFrmVendas_MercadoPago& f) { ModalTeste::Clicar(*f.btnApiConsultar); });
    ASSERT_TRUE(form->FormaPagamento_MaquinaCartao(1, "21", "JOSE", Currency(80), 2));
    TVirtualTable& t = form->cdsFormaPagamento;
    ASSERT_EQ(t.RecordCount(), 1);
    // The id is what follows the fixed prefix in the path of the last request, so a request sent
    // after the intent's query would break this line.
    const std::string id = servico.Pedidos().back().caminho.substr(std::string("/point/integration-api/payment-intents/").size());
    EXPECT_EQ(t.FieldByName("NSU").AsString(), id);
    EXPECT_EQ(t.FieldByName("lkTipoDocTpDoc").AsInteger(), 121);
    EXPECT_EQ(t.FieldByName("Valor").AsCurrency(), Currency(80));
    EXPECT_EQ(t.FieldByName("QtParcelas").AsInteger(), 2);
    // The service takes cents: 80,00 goes out as 8000.
    EXPECT_EQ(servico.Intencoes().at(0)["amount"], 8000);

    // Given up: the intent cancelled, no row.
    ModalTeste::Registrar<pagamentos::TFrmVendas_MercadoPago>(
        [](pagamentos::TFrmVendas_MercadoPago& f) { ModalTeste::Clicar(*f.btnCancelar); });
    servico.Estados({"OPEN"});
    EXPECT_FALSE(form->FormaPagamento_MaquinaCartao(2, "21", "JOSE", Currency(20), 1));
    // The one row left is the approved payment of 80 from above.
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(servico.Canceladas().size(), 1u);
}

} // namespace

namespace {

TEST_F(FecharVendaRapidoMaquina, AdicionadoPelaTelaComAsParcelasDigitadas)
{
    mestre->Escrever("insert into VEND01 (VENDEDOR, NOMEVEND, COMISSAOVE, SITUACAO, LOJAVEND) values ('0001', 'ANA', "
                     "0, 'A', '01')");
    // SetUp's row has no ATIVO, VER_VENDA or CARTAO; they are filled in before cdsTipoDocAbrir
    // loads the documents.
    mestre->Escrever("update TIPO_DOC set ATIVO = 'A', VER_VENDA = 'S', CARTAO = '2' where CODIGO = '21'");
    form->cdsTipoDocAbrir();
    form->CodVendedor->Text("0001");
    form->edCodClie->Text("000001");
    form->CodCondicao->Text("01");
    form->edCliente->Text("JOSE");
    form->TotalLiquido->Value(Currency(100));
    form->Campos().TrocoCalcular();
    servico.Estados({"FINISHED"});
    ModalTeste::Registrar<pagamentos::TFrmVendas_MercadoPago>(
        [](pagamentos::TFrmVendas_MercadoPago& f) { ModalTeste::Clicar(*f.btnApiConsultar); });
    ASSERT_TRUE(FecharVendaRapido_TipoDocSelecionar(*form, *form, "21"));
    Pagamento_AtualizarEntrada(*form, *form);
    EXPECT_TRUE(form->seQtParcelas->Enabled());  // a credit terminal document takes instalments
    form->seQtParcelas->Value(4);
    // Typed digits carry two decimals, so "6000" is 60,00, which leaves 40 of the 100 open and the
    // sale unfinished.
    form->seValorPago->Text("6000");
    form->btGravarClick(nullptr);
    TVirtualTable& t = form->cdsFormaPagamento;
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName("lkTipoDocCodigo").AsString(), "21");
    EXPECT_EQ(t.FieldByName("QtParcelas").AsInteger(), 4);
    EXPECT_FALSE(t.FieldByName("NSU").AsString().empty());
    EXPECT_EQ(servico.Intencoes().at(0)["amount"], 6000);
    EXPECT_EQ(form->VrPago->Value(), Currency(60));
}

} // namespace
