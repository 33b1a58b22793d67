// The closing screen's customer, condition, campaign and discount fields driven from the real sales screen.
#include "fechamento/RegistroFechamento.h"
#include "cadastros/Biblioteca.Classes.Tipo_Doc.h"
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "fechamento/uFrmVendasClie01Promo.h"
#include "cadastros/ufrmPesquisaDeClientes.h"
#include "fakes/CrmBonusFalso.h"
#include "fidelidade/uFrmVendas_CrmBonus.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "MensagensDoFechamento.h"
#include "vendas/CupomEntradaDeTeste.h"
#include "vendas/TelaDeVendasDeTeste.h"
#include <gtest/gtest.h>

using namespace fechamento;

namespace ufrmFecharVenda_Cliente_teste {

// Defined inside this file's own namespace, so the helper of the same name and signature in the
// other test file does not clash with it when both are linked into one program.
Currency M(const char* t) { return Currency::Ler(t); }

// These tests follow one amount through the screen: an item of 10.00 from which a condition, a
// campaign, a CRM bonus or a return credit takes its share, with the net and the amount to pay
// recalculated after each. The handlers are mostly called directly, in the order the keyboard
// would cause.
class FecharVendaCliente : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        Registrar();
        estado::empresa.vEmpresaIni = "ABC";
        shell::vLojaPar_FrenteDeCaixaFechamentoRapido = false;
        shell::vCfg_POSSUI_IF = "N";
        // The pinned day falls inside campaign 30, which runs from 1 to 31 March 2026. Moving it
        // out of that month would leave customer 000012 without a campaign.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        // Condition 01 carries PERCENTUAL -10, a discount, while 02 changes no price and suits
        // tests that need a neutral condition. Customer 000012 has a full address and takes part
        // in campaign 30. Customer 000013 has no address and exists to be refused.
        Escrever({"insert into AREA01 (CODAREA, LOCAL) values ('001', 'CENTRO')",
                  "insert into VEND01 (VENDEDOR, NOMEVEND, COMISSAOVE, SITUACAO, LOJAVEND) values ('0001', "
                  "'VENDEDORA ANA', 2, 'A', '01')",
                  "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA, CPF, UF, CIDA, CEP, BAIRRO, ENDE, TELE, SIGLA) "
                  "values ('000012', 'JOÃO DA SILVA', 'E', '52998224725', 'SP', 'SANTOS', '11010000', 'CENTRO', "
                  "'RUA A', '13988887777', 'A')",
                  "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA, SIGLA) values ('000013', 'SEM ENDEREÇO', 'E', 'A')",
                  "insert into CLIE01_PROMO (ID, NOME, DATAINI, DATAFIM, VLVENDAMIN, TIPO, DESCONTO, ATIVO) values "
                  "(30, 'DEZ POR CENTO', '2026-03-01', '2026-03-31', 0, '%', 10, 'A')",
                  "insert into CLIE01_PROMOPARTIC (PROMOID, CODCLIE) values (30, '000012')",
                  "insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA) "
                  "values ('1', 'DINHEIRO', 0, 'N', 1, 'A', '', 'S')",
                  "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, PROMOCAO, PRIMEIRA, PERCENTUAL, "
                  "PERC_COMIS) values ('001', '01', 'À VISTA', 1, 0, 'N', 0, -10, 2)",
                  "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, PROMOCAO, PRIMEIRA, PERCENTUAL, "
                  "PERC_COMIS) values ('001', '02', 'PRAZO', 1, 30, 'N', 0, 0, 2)",
                  "insert into PROD01 (CODPROD, DESCR, UN, VENDA, CUSTO, PROMOCAO) values ('00001', 'ARROZ', '1', 10, "
                  "6, 0)"});
        form->Show();
        // A price of 10 keeps the arithmetic easy to follow: the campaign's or the condition's 10
        // % is 1, and the net is 9.
        auto e = CupomEntradaDeTeste("00001001", "ARROZ", "UN", M("1"), M("10"), M("10"));
        ASSERT_TRUE(form->CupomFiscal_AddListView(e));
    }
    void TearDown() override
    {
        delete frmFecharVenda;
        TelaDeVendasDeTeste::TearDown();
    }
    // The closing opened with F10; acao runs while it is up, then it is cancelled.
    void NoFechamento(const std::function<void(TfrmFecharVenda&)>& acao)
    {
        bool abriu = false;
        ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
            abriu = true;
            acao(f);
            f.ModalResult(mrCancel);
        });
        // This "Sim" answers the question about more products when the closing is left. It is
        // queued behind whatever the test queued before, so a test must queue exactly as many
        // answers as the messages it raises, or this one is used up too early.
        gravador.Responder(core::tmbSim);
        Tecla(VK_F10);
        EXPECT_TRUE(abriu);
    }
    // Runs enter, text and exit in the order a typed code would cause. It moves no focus itself,
    // so a Focused check afterwards tells what the exit handler did.
    static void Cliente(TfrmFecharVenda& f, const char* texto)
    {
        f.edCodClieEnter(f.edCodClie);
        f.edCodClie->Text(texto);
        f.edCodClieExit(f.edCodClie);
    }
    std::vector<std::string> Mensagens() { return MensagensDoFechamento(gravador); }
};

// Leaving the field completes "12" to "000012", fills in the customer's data and, as a campaign is
// valid for that customer, opens the picker. Accepting it turns the campaign into the discount.
TEST_F(FecharVendaCliente, CodigoCurtoCompletadoLetrasRecusadasECampanhaEscolhida)
{
    bool picker = false;
    // Registered before the closing, because the picker opens from inside the customer's exit
    // handler.
    ModalTeste::Registrar<TFrmVendasClie01Promo>([&](TFrmVendasClie01Promo& p) {
        picker = true;
        EXPECT_EQ(p.lblMensagem->Caption(), "Encontrei 1 campanha de descontos para o cliente");
        EXPECT_EQ(p.cdsClie01_Promo.FieldByName("lkDesconto").AsString(), "10,00 %");
        p.btnOKClick(p.btnOK);
    });
    NoFechamento([&](TfrmFecharVenda& f) {
        // Both keys are passed by reference: the handler zeroes the letter to drop it and leaves
        // the digit as it was.
        Char letra = u'a', digito = u'1';
        f.edCodClieKeyPress(f.edCodClie, letra);
        f.edCodClieKeyPress(f.edCodClie, digito);
        EXPECT_EQ(letra, Char(0));
        EXPECT_EQ(digito, u'1');
        Cliente(f, "12");
        EXPECT_EQ(f.edCodClie->Text(), "000012");
        EXPECT_EQ(f.edCliente->Text(), "JOÃO DA SILVA");
        EXPECT_EQ(f.lblClie01CnpjCpf->Caption(), "CPF/CNPJ: 529.982.247-25");
        EXPECT_EQ(f.lblClie01Telefone->Caption(), "Telefone: (13) 98888 7777");
        // The campaign's 10 % of 10.00 became the discount; the customer and discount fields are locked.
        EXPECT_EQ(f.vCliePromoId, 30);
        EXPECT_EQ(f.edDesconto->Value(), M("1"));
        EXPECT_EQ(f.TotalLiquido->Value(), M("9"));
        EXPECT_FALSE(f.edCodClie->Enabled());
        EXPECT_FALSE(f.edDesconto->Enabled());
    });
    // Without this check, a picker that never opened would skip the caption and percentage checks
    // unnoticed.
    EXPECT_TRUE(picker);
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
}

TEST_F(FecharVendaCliente, CpfNovoCadastradoEEnderecoExigido)
{
    // With this parameter on, an unknown CPF is inserted as a customer directly, without the
    // registration dialog.
    shell::vPar_Venda_CpfComoClienteAuto = true;
    // One OK for each refusal below, the first for the new CPF and the second for customer 13.
    // Both come before the answer that NoFechamento queues.
    gravador.Responder(core::tmbOk).Responder(core::tmbOk);
    NoFechamento([&](TfrmFecharVenda& f) {
        Cliente(f, "39053344705");
        // Registered, but named by the number and without an address: the address checks refuse it.
        EXPECT_EQ(f.edCliente->Text(), "39053344705");
        EXPECT_TRUE(f.cbPrimeiraCompra->Checked());
        EXPECT_TRUE(f.edCodClie->Focused());
        // A customer without an address is refused with the CEP message; the focus stays in the field.
        f.cbPrimeiraCompra->Checked(false);
        Cliente(f, "13");
        EXPECT_TRUE(f.edCodClie->Focused());
    });
    EXPECT_EQ(Mensagens(), std::vector<std::string>(2, "O \"CEP\" deve ser preenchido!"));
    // The new customer remains although its address was refused and the closing cancelled, and it
    // was inserted exactly once.
    EXPECT_EQ(mestre->Ler("select count(*) from CLIE01 where CPF = '39053344705'"), "1");
}

TEST_F(FecharVendaCliente, CondicaoDaDescontoEDescontoAcimaDaBaseVoltaComFoco)
{
    shell::vCfg_SAT = true;  // the freight is a field of this station, settled when the screen is made
    delete frmFecharVenda;
    // Answers the one message this test raises, the discount above the base.
    gravador.Responder(core::tmbOk);
    NoFechamento([&](TfrmFecharVenda& f) {
        f.CodCondicaoEnter(f.CodCondicao);
        f.CodCondicao->Text("1");
        f.CodCondicaoExit(f.CodCondicao);
        EXPECT_EQ(f.CodCondicao->Text(), "01");
        EXPECT_EQ(f.edDesconto->Value(), M("1"));  // the condition's -10 %
        EXPECT_EQ(f.TotalLiquido->Value(), M("9"));
        EXPECT_EQ(f.Lbl_AcrecDesc->Caption(), "Desconto (10,00%)");

        f.edDescontoEnter(f.edDesconto);
        // 12 is more than the 10.00 of products, so it is refused and the field returns to 1, the
        // value it had on entry. That is why the enter handler is called before the new value is
        // written.
        f.edDesconto->Value(M("12"));
        // The keyboard is moved away first, so the Focused check below proves that the refusal
        // brought it back.
        f.VlFrete->SetFocus();
        f.edDescontoExit(f.edDesconto);
        EXPECT_EQ(f.edDesconto->Value(), M("1"));
        EXPECT_TRUE(f.edDesconto->Focused());

        f.VlFreteEnter(f.VlFrete);
        // A negative freight has its sign dropped, so -2 becomes 2. The net is then 10 - 1 + 2 =
        // 11, and the amount to pay follows it.
        f.VlFrete->Value(M("-2"));
        f.VlFreteExit(f.VlFrete);
        EXPECT_EQ(f.VlFrete->Value(), M("2"));
        EXPECT_EQ(f.TotalLiquido->Value(), M("11"));
        EXPECT_EQ(f.VrPago->Value(), M("11"));
    });
    // The limit quoted is the products' 10,00 and not the net of 9,00, so a discount already given
    // does not lower it.
    EXPECT_EQ(Mensagens(), std::vector<std::string>{"O valor do desconto não pode ser maior que o valor \"10,00\"!"});
}

TEST_F(FecharVendaCliente, DescontoAcimaDoLimiteDoProdutoPedeSupervisor)
{
    // The same discount is tried twice, first refused and then granted by the supervisor, over the
    // same sale.
    for (const bool concede : {false, true}) {
        SCOPED_TRACE(concede);
        // Drops the messages recorded in the earlier round, so the check at the end of each round
        // sees only its own.
        gravador.Esquecer();
        // Only the refusal shows a message. In the granted round an extra OK would stay at the
        // head of the queue and be given to the question about more products.
        if (!concede)
            gravador.Responder(core::tmbOk);
        std::string pedido;
        NoFechamento([&](TfrmFecharVenda& f) {
            // The store's switch on for the closing only: the sales screen checks its own limits too.
            shell::vLojaMod_PARAM_DESC_PROD_MAX = true;
            ModalTeste::Registrar<shell::TfrmCadastroDeSenhaDeNivelPersonalizado>(
                [&](shell::TfrmCadastroDeSenhaDeNivelPersonalizado& d) {
                    pedido = d.Lbl_Modulo->Caption();
                    // The user is filled in for both answers, but vCodUsuario_Desconto may receive
                    // "7" only with OK. A refusal must leave no authoriser behind.
                    d.V_Usuario = "7";
                    d.ModalResult(concede ? mrOk : mrCancel);
                });
            // Condition 02 gives no discount of its own, so the value before the edit is 0, and
            // that is what a refusal returns to.
            f.CodCondicao->Text("02");
            f.CodCondicaoExit(f.CodCondicao);
            f.edDescontoEnter(f.edDesconto);
            f.edDesconto->Value(M("2"));
            f.edDescontoExit(f.edDesconto);
            EXPECT_EQ(f.edDesconto->Value(), concede ? M("2") : M("0"));
            EXPECT_EQ(f.vCodUsuario_Desconto, concede ? "7" : "");
            shell::vLojaMod_PARAM_DESC_PROD_MAX = false;
        });
        // Names the permission that was asked for. It stays empty if the password dialog never
        // opened.
        EXPECT_EQ(pedido, "frmVendasLiberarQualquerDesconto");
        EXPECT_EQ(Mensagens(), concede ? std::vector<std::string>{}
                                       : std::vector<std::string>{"O desconto acima do máximo permitido,\r\nverifique!"});
    }
}

TEST_F(FecharVendaCliente, BonusDoCrmChamadoSozinhoViraDesconto)
{
    // Declared outside the loop, so one server answers both rounds and its list of requests covers
    // them together.
    CrmBonusFalso crm;
    crm.Saldo = "3.00";
    shell::vCrmBonusConfigurado = true;
    shell::vLojaPar_CrmBonusBaseURL = crm.Endereco();
    shell::vLojaPar_CrmBonusAuthorization = "segredo-teste-autorizacao";
    shell::vLojaPar_CrmBonusAutoChamar = true;
    // The sale is worth 10. A minimum of 50 keeps the automatic check from starting, while 0 lets
    // it run.
    for (const char* minimo : {"50", "0"}) {
        SCOPED_TRACE(minimo);
        shell::vLojaPar_CrmBonusVendaMinVl = M(minimo);
        // Customer 000012 also has a campaign. It is declined here so that the discount can come
        // from the bonus alone.
        ModalTeste::Registrar<TFrmVendasClie01Promo>([](TFrmVendasClie01Promo& p) { p.ModalResult(mrCancel); });
        // The bonus dialog is answered only in the round where it should open.
        if (M(minimo) == Currency())
            ModalTeste::Registrar<fidelidade::TFrmVendas_CrmBonus>(
                [](fidelidade::TFrmVendas_CrmBonus& c) { c.btnOKClick(&c); });
        NoFechamento([&](TfrmFecharVenda& f) {
            Cliente(f, "12");
            if (M(minimo) > Currency()) {
                // Below the minimum, a silent check says nothing and asks nothing.
                EXPECT_EQ(f.edDesconto->Value(), Currency());
                EXPECT_TRUE(f.edCodClie->Enabled());
                // Leaves the lambda only. NoFechamento still cancels the closing and the loop goes
                // on to the second minimum.
                return;
            }
            EXPECT_EQ(f.edCrmBonus_Valor->Value(), M("3"));
            // The balance of 3.00 is used in full as the discount, so net and payment are both 10
            // - 3 = 7, and customer and discount are locked as they are with a campaign.
            EXPECT_EQ(f.edDesconto->Value(), M("3"));
            EXPECT_EQ(f.TotalLiquido->Value(), M("7"));
            EXPECT_EQ(f.VrPago->Value(), M("7"));
            EXPECT_FALSE(f.edCodClie->Enabled());
            EXPECT_FALSE(f.edDesconto->Enabled());
        });
    }
    // Three requests in this order for both rounds together, so the round below the minimum never
    // contacted the service.
    EXPECT_EQ(crm.Caminhos(),
              (std::vector<std::string>{"api_inicio", "api_bonus_disponivel", "api_campanha_disponivel"}));
    // The first request identifies the customer by the telephone from the record, as bare digits.
    EXPECT_EQ(crm.Corpo(0)["customer_cel"], "13988887777");
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
}

TEST_F(FecharVendaCliente, CreditoDeDevolucaoOferecidoERecusado)
{
    // The credit is not a column of the order. It is a row of PEDI01_CPL under module TROCA and
    // field CREDITODISPONIVEL, with the amount as text, tied to the customer through the order's
    // CODFORN.
    Escrever({"insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN) values ('0100960', '5', '01', '000012')",
              "insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values ('0100960', 'TROCA', "
              "'CREDITODISPONIVEL', '50.00')"});
    ModalTeste::RegistrarSempre<TFrmVendasClie01Promo>([](TFrmVendasClie01Promo& p) { p.ModalResult(mrCancel); });
    for (const bool aceita : {true, false}) {
        SCOPED_TRACE(aceita);
        gravador.Esquecer();
        // Queued before NoFechamento adds its own "Sim", so this answer goes to the offer of the
        // credit and the other to the question on leaving.
        gravador.Responder(aceita ? core::tmbSim : core::tmbNao);
        NoFechamento([&](TfrmFecharVenda& f) {
            Cliente(f, "12");
            // 50.00 available, the net of 10.00 takes 10.00 of it.
            EXPECT_EQ(f.edTroca_CreditoDisponivel_ValorMax->Value(), aceita ? M("50") : M("0"));
            EXPECT_EQ(f.edTroca_CreditoDisponivel_Valor->Value(), aceita ? M("10") : M("0"));
            EXPECT_EQ(f.TotalLiquido->Value(), aceita ? M("0") : M("10"));
            EXPECT_EQ(f.pnlTrocaDisponivel->Visible(), aceita);
            // With the credit refused, the rest does not apply, as the full 10.00 is still to be
            // paid.
            if (!aceita)
                return;
            // OK's checks take the same net: nothing left to pay.
            f.CodVendedor->Text("1");
            f.CodVendedorExit(f.CodVendedor);
            f.CodCondicao->Text("02");
            f.CodCondicaoExit(f.CodCondicao);
            f.cbxFormaDePagto->ItemIndex(f.cbxFormaDePagto->Items().IndexOf("DINHEIRO"));
            // The seller, a condition without discount and the payment document are filled in
            // first, so that the validation gets past them and settles the amount. With 10 of
            // credit against 10 of products, that is 0.
            EXPECT_TRUE(f.ValidarCampos(&f));
            EXPECT_EQ(f.VrPago->Value(), Currency());
        });
        // Fatal on purpose, since front() on an empty list is undefined behaviour.
        ASSERT_FALSE(gravador.Textos().empty());
        // The offer names both amounts: all that is available, 50,00, and what this sale can take,
        // the smaller of 50 and 10.
        EXPECT_EQ(gravador.Textos().front(),
                  "O cliente possui \"R$ 50,00\" em créditos\r\nobtido por devolução de mercadorias,\r\n"
                  "podendo aplicar \"R$ 10,00\" nessa venda,\r\nDeseja aplicar?");
    }
}

// Applied as a payment document, the return credit is the installments' first row, the rest the sale's document.
TEST_F(FecharVendaCliente, CreditoDeDevolucaoComoDocumentoEhAPrimeiraParcela)
{
    // The credit of 4.00 is less than the sale, so a rest remains for a second document. Condition
    // 99 has PAGTO 99 and leads to the installments dialog that the test reads.
    Escrever({"insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN) values ('0100961', '5', '01', '000012')",
              "insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values ('0100961', 'TROCA', "
              "'CREDITODISPONIVEL', '4.00')",
              "insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA) "
              "values ('2', 'TROCA', 0, 'N', 1, 'A', '', 'S')",
              "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, PROMOCAO, PRIMEIRA, PERCENTUAL, "
              "PERC_COMIS) values ('001', '99', 'MULTIPLOS', 99, 0, 'N', 0, 0, 2)"});
    // Has to match the description of document type 2 inserted above, which is how the credit's
    // installment gets the name TROCA.
    cadastros::vTipoDoc_TrocaNomes = {"TROCA"};
    // With this switch on, the credit lands in the NF field, whereas in the test before it went to
    // edTroca_CreditoDisponivel_Valor. The net is reduced in both cases.
    shell::vLojaPar_FrmDevolucaoDeCliente = true;
    ModalTeste::RegistrarSempre<TFrmVendasClie01Promo>([](TFrmVendasClie01Promo& p) { p.ModalResult(mrCancel); });
    std::vector<std::string> linhas;
    Currency credito;
    gravador.Responder(core::tmbSim);
    NoFechamento([&](TfrmFecharVenda& f) {
        Cliente(f, "12");
        EXPECT_EQ(f.edTroca_CreditoDisponivelNF_Valor->Value(), M("4"));
        EXPECT_EQ(f.TotalLiquido->Value(), M("6"));
        f.CodVendedor->Text("1");
        f.CodVendedorExit(f.CodVendedor);
        f.CodCondicao->Text("99");
        f.CodCondicaoExit(f.CodCondicao);
        f.cbxFormaDePagto->ItemIndex(f.cbxFormaDePagto->Items().IndexOf("DINHEIRO"));
        // Registered before OK is clicked, because the click opens the installments dialog and
        // returns only after it has been answered.
        ModalTeste::Registrar<TfrmParcelasDaVenda>([&](TfrmParcelasDaVenda& p) {
            credito = p.vCreditoTroca;
            // The rows are copied out as text while the dialog is up and compared after everything
            // is closed.
            for (const TFecharVendaParcela& x : p.Parcelas())
                linhas.push_back(x.Parcela + "|" + x.NomeTipoDoc + "|" + x.Valor.Formatar(2));
            // Goes back instead of confirming, so the sale is not recorded and the closing can be
            // cancelled as usual.
            ModalTeste::Clicar(*p.btnVoltar);
        });
        ModalTeste::Clicar(*f.spOK);
    });
    EXPECT_EQ(credito, M("4"));
    // The two rows add up to the whole sale, 4,00 + 6,00 = 10,00. The order matters too, since the
    // credit must come first.
    EXPECT_EQ(linhas, (std::vector<std::string>{"001|TROCA|4,00", "002|DINHEIRO|6,00"}));
}

TEST_F(FecharVendaCliente, EnterNoClienteVazioAbreAPesquisaEDevolveOFoco)
{
    bool pesquisou = false;
    ModalTeste::Registrar<cadastros::TfrmPesquisaDeClientes>([&](cadastros::TfrmPesquisaDeClientes& p) {
        pesquisou = true;
        // From the closing, the search must not offer the switch that limits the list to active
        // customers.
        EXPECT_FALSE(p.cbMostrarSoAtivos->Visible());
        p.ModalResult(mrCancel);
    });
    NoFechamento([&](TfrmFecharVenda& f) {
        f.edCodClie->SetFocus();
        f.edCodClie->PressionarTecla(VK_RETURN);
        // Checked after a cancelled search: the field is still empty, so the keyboard must stay
        // there and not move on as Enter normally does.
        EXPECT_TRUE(f.edCodClie->Focused());
    });
    EXPECT_TRUE(pesquisou);
}

} // namespace ufrmFecharVenda_Cliente_teste
