// The quick closing's CRM bonus (against the fake service on 127.0.0.1), loyalty bonus and marketing campaigns,
// over the real sales screen and database; dialogs answered through the modal hook.
#include "fechamento/uFrmFecharVendaRapido.h"
#include "cadastros/uDMMasterClie01.h"
#include "core/uBibliotecaImagens.h"
#include "fakes/CrmBonusFalso.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "fidelidade/uFrmVendas_Clie01PromoCart.h"
#include "fidelidade/uFrmVendas_CrmBonus.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "vendas/TelaDeVendasDeTeste.h"
#include "vendas/uFrmVendas.h"
#include <gtest/gtest.h>
#include <memory>
#include "fechamento/RegistroFecharVendaRapido.h"

using namespace fechamento;

namespace uFrmFecharVendaRapido_Bonus_teste {

using Nomes = std::vector<std::string>;
// Amounts are given as text with a decimal comma, so "12,5" is twelve and a half and no
// floating-point literal stands between the test and the compared value.
Currency M(const char* t) { return Currency::Ler(t); }

// Customers 000012 with a phone and 000015 without. Campaigns by name: "CARTAO NATAL" (P$ 10,00 from 50,00, card
// 12345678901 with password 1234), "INSTAGRAM" (M% 10 from 100,00), "JORNAL" (M$ 15,00).
class RapidoBonus : public TelaDeVendasDeTeste {
protected:
    // The base class goes first because the sales form, the database and the message recorder used
    // below come from it. The customer data module is then created and published before the
    // closing screen, and TearDown undoes the two in the opposite order.
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        // The sales screen's side of the hand-over, as the closing's registration sets it.
        FecharVendaRapido_TelaDeVendasLigar();
        // These parameters are process-wide globals, so the values the tests count on are written
        // here instead of being taken from whatever ran before.
        shell::vCfg_POSSUI_IF = "N";
        shell::vPar_Clie01_ConfInf = false;
        shell::vPar_NaoPermitirDescontoEmPromocao = false;
        // The campaigns are inserted with ids 21, 22 and 23 in an order that is not alphabetical,
        // so CanalDeMarketing can tell a list sorted by name from one in id order. The card row is
        // tied to campaign 23 through PROMOID.
        Escrever({"insert into CLIE01 (CODCLIE, NOME, SIGLA, CPF, TELE, NASC, FRETEPORCONTA) values ('000012', 'ANA', "
                  "'A', '52998224725', '13988887777', '1980-05-02', 'E')",
                  "insert into CLIE01 (CODCLIE, NOME, SIGLA, FRETEPORCONTA) values ('000015', 'SEM FONE', 'A', 'E')",
                  "insert into CLIE01_PROMO (ID, NOME, VLVENDAMIN, TIPO, DESCONTO, ATIVO) values (21, 'INSTAGRAM', "
                  "100, 'M%', 10, 'A')",
                  "insert into CLIE01_PROMO (ID, NOME, VLVENDAMIN, TIPO, DESCONTO, ATIVO) values (22, 'JORNAL', 0, "
                  "'M$', 15, 'A')",
                  "insert into CLIE01_PROMO (ID, NOME, VLVENDAMIN, TIPO, DESCONTO, ATIVO) values (23, "
                  "'CARTAO NATAL', 50, 'P$', 10, 'A')",
                  "insert into CLIE01_PROMOCART (PROMOID, CARTNRO, CARTSENHA) values (23, '12345678901', '1234')"});
        // The smart pointers own the module and the screen; the two globals only point at them.
        clie01.reset(NovoForm<cadastros::TDMMasterClie01>(nullptr));
        cadastros::DMMasterClie01 = clie01.get();
        rapido.reset(NovoForm<TFrmFecharVendaRapido>(nullptr));
        FrmFecharVendaRapido = rapido.get();
        rapido->pForm_TipoTela = "VendaFrenteCaixa";
    }
    // The screen is destroyed while the data module still exists, and the module's global is
    // cleared before the module goes, so it is not left pointing at a destroyed object. The CRM
    // and loyalty switches are put back because ComCrm and the loyalty test turn them on for the
    // whole process.
    void TearDown() override
    {
        rapido.reset();
        cadastros::DMMasterClie01 = nullptr;
        clie01.reset();
        shell::vCrmBonusConfigurado = shell::vLojaPar_CrmBonusAutoChamar = false;
        shell::vPar_Fidelidade_CnpjCpf = false;
        TelaDeVendasDeTeste::TearDown();
    }
    // Builds the sale on both sides: one line of quantity 1 in the sales screen's cart, and the
    // same total in the closing, since the normal opening of the closing does not run here. The
    // line is appended, so a second call would leave two lines in the cart.
    void Venda(const char* valor)
    {
        vendas::TCupomLinha l;
        l.Codigo = "00001001";
        l.Descricao = "ITEM";
        l.Qtdade = M("1");
        l.Preco = l.Venda = M(valor);
        form->Cupom.Adicionar(l, 0);
        rapido->TotalCupomTmp = M(valor);
        rapido->Campos().TotaisCalcular();
    }
    // Calls the field's handlers directly, in the order in which the focus would fire them.
    void Cliente(const char* texto)
    {
        rapido->edCodClieEnter(rapido->edCodClie);
        rapido->edCodClie->Text(texto);
        rapido->edCodClieExit(rapido->edCodClie);
    }
    // The store's CRM bonus at the fake service.
    void ComCrm(bool pAutomatico)
    {
        // All the parameters, and the configured flag below, are set before CrmBonus_Criar runs:
        // without that flag it leaves vCrmBonus false, as the manual test shows. The empty
        // Currency is a minimum of zero, so a sale of any value in these tests passes it.
        shell::vLojaPar_CrmBonusBaseURL = crm.Endereco();
        shell::vLojaPar_CrmBonusCodLoja = "L01";
        shell::vLojaPar_CrmBonusCodEmpresa = "E9";
        shell::vLojaPar_CrmBonusAuthorization = "tok";
        shell::vLojaPar_CrmBonusVendaMinVl = Currency();
        shell::vLojaPar_CrmBonusAutoChamar = pAutomatico;
        shell::vCrmBonusConfigurado = true;
        rapido->CrmBonus_Criar();
    }
    static void CampanhaCrmConfirmada()
    {
        // The answer has to be registered before the action that opens the campaign screen,
        // because the modal runs inside that call.
        ModalTeste::Registrar<fidelidade::TFrmVendas_CrmBonus>(
            [](fidelidade::TFrmVendas_CrmBonus& f) { f.btnOKClick(&f); });
    }
    // Holds the boxes recorded since the last Esquecer, in the order shown, so comparing the whole
    // list also proves that no other message appeared.
    Nomes Textos()
    {
        Nomes t;
        for (const auto& c : gravador.Caixas())
            t.push_back(c.texto);
        return t;
    }
    // Runs the grid's draw handler on a small rectangle and reads the brush colour it leaves on
    // the canvas, so the painting can be checked without showing the window.
    TColor CorDaCelula()
    {
        rapido->DBGrid2DrawColumnCell(rapido->DBGrid2, TRect{0, 0, 40, 16}, 0, rapido->DBGrid2->Columns()[0], {});
        return rapido->DBGrid2->Canvas().Brush().Color();
    }

    // The fixture is built anew for each test, so each starts with an empty request log. Being
    // declared before the screen, the service also outlives it.
    CrmBonusFalso crm;
    std::unique_ptr<cadastros::TDMMasterClie01> clie01;
    std::unique_ptr<TFrmFecharVendaRapido> rapido;
};

// With the automatic query on, leaving the customer field does everything: the service is asked,
// the campaign screen confirmed and the bonus moved into the discount.
TEST_F(RapidoBonus, CrmAutomaticoAoSairDoCliente)
{
    ComCrm(true);
    ASSERT_TRUE(rapido->vCrmBonus);
    Venda("100");
    Cliente("15");  // no phone: the service is not asked
    EXPECT_EQ(rapido->edCliente->Text(), "SEM FONE");
    EXPECT_EQ(crm.Caminhos(), Nomes{});

    CampanhaCrmConfirmada();
    Cliente("12");
    EXPECT_EQ(crm.Caminhos(), (Nomes{"api_inicio", "api_bonus_disponivel", "api_campanha_disponivel"}));
    // The phone is searched for as a fragment, so the check does not depend on how the area code
    // before it is written.
    EXPECT_NE(crm.Corpo(0)["customer_cel"].get<std::string>().find("988887777"), std::string::npos);
    // The bonus is kept in a hidden field and copied to the discount, giving 100 - 12,5 = 87,5
    // net.
    EXPECT_EQ(rapido->edCrmBonus_Valor->Value(), M("12,5"));
    EXPECT_FALSE(rapido->edCrmBonus_Valor->Visible());
    EXPECT_EQ(rapido->edDesconto->Value(), M("12,5"));
    EXPECT_EQ(rapido->TotalLiquido->Value(), M("87,5"));
    // The customer and the discount are locked for the rest of the showing.
    EXPECT_FALSE(rapido->edCodClie->Enabled());
    EXPECT_FALSE(rapido->TbFidelidade->Enabled());
    EXPECT_FALSE(rapido->edDesconto->Enabled());
    EXPECT_EQ(Textos(), Nomes{});

    // After the save: the purchase (no NFC-e issued: the client sends the order in its place) and the totals.
    rapido->FPedido = "0100021";
    // No save runs in this test, so the order and document numbers it would leave behind are
    // filled in by hand.
    rapido->vNumDocumentoVenda = "55";
    ASSERT_TRUE(rapido->Campos().CrmBonus_FinalizarCompra());
    // Requests 0 to 2 belong to the query made on leaving the customer, so the purchase is number
    // 3 and the totals number 4. The net value travels as text with a point and two decimals.
    EXPECT_EQ(crm.Caminhos().size(), 5u);
    EXPECT_EQ(crm.Caminhos()[3], "api_finaliza_compra");
    EXPECT_EQ(crm.Corpo(3)["nf"], "0100021");
    EXPECT_EQ(crm.Caminhos()[4], "api_vendas_totais");
    EXPECT_EQ(crm.Corpo(4)["qtd_total_itens"], 1);
    EXPECT_EQ(crm.Corpo(4)["total_venda_liquida"], "87.50");
}

// Goes through the ways in which no bonus is granted. The request log is not cleared between
// steps, so its size also shows which refusals happened before the service was contacted.
TEST_F(RapidoBonus, CrmManualRecusasENaoConfigurado)
{
    {
        // Not configured: no client, nothing asked, the closing goes on.
        rapido->CrmBonus_Criar();
        EXPECT_FALSE(rapido->vCrmBonus);
        rapido->Campos().CrmBonus_Consultar(false);
        // Returns true although there is no client, so a store without the CRM is not held up
        // after its save; CrmBonus_Iniciar, in contrast, answers false.
        EXPECT_TRUE(rapido->Campos().CrmBonus_FinalizarCompra());
        EXPECT_FALSE(rapido->Campos().CrmBonus_Iniciar(false));
    }
    ComCrm(false);
    Venda("100");
    // A leftover caption is planted so that the empty one expected below proves the query clears
    // the label even when it stops for lack of a customer.
    rapido->lblClie01Telefone->Caption("Telefone: RESTO DE OUTRO");
    rapido->btnGiverConsultaSaldoClick(rapido->btnGiverConsultaSaldo);
    EXPECT_EQ(Textos(), Nomes{"Cliente não foi informado, verifique!"});
    EXPECT_EQ(rapido->lblClie01Telefone->Caption(), "");

    Cliente("12");  // the automatic query is off
    EXPECT_EQ(crm.Caminhos(), Nomes{});
    gravador.Esquecer();
    // The sale of 100 is below this minimum of 150, so the query is refused. The minimum goes back
    // to zero afterwards to let the next click through.
    shell::vLojaPar_CrmBonusVendaMinVl = M("150");
    rapido->btnGiverConsultaSaldoClick(rapido->btnGiverConsultaSaldo);
    EXPECT_EQ(Textos(), Nomes{"Essa venda não atingiu o valor mínimo\r\npara ser pontuada pelo CRM Bônus!"});
    shell::vLojaPar_CrmBonusVendaMinVl = Currency();

    // The campaign screen cancelled: no bonus, the customer free.
    ModalTeste::Registrar<fidelidade::TFrmVendas_CrmBonus>(
        [](fidelidade::TFrmVendas_CrmBonus& f) { f.btnCancelarClick(&f); });
    rapido->btnGiverConsultaSaldoClick(rapido->btnGiverConsultaSaldo);
    // The three query requests are made before the cashier can cancel. That the count is exactly 3
    // also shows that the two refusals above sent nothing.
    EXPECT_EQ(crm.Caminhos().size(), 3u);
    EXPECT_EQ(rapido->edDesconto->Value(), Currency());
    EXPECT_TRUE(rapido->edCodClie->Enabled());

    // No exchange started: the purchase is not closed, only the totals of the sale go.
    rapido->CrmBonus_Liberar();
    rapido->CrmBonus_Criar();
    rapido->FPedido = "0100022";
    EXPECT_TRUE(rapido->Campos().CrmBonus_FinalizarCompra());
    EXPECT_EQ(crm.Caminhos().back(), "api_vendas_totais");
    EXPECT_EQ(crm.Caminhos().size(), 4u);
}

TEST_F(RapidoBonus, BonusDeFidelidadeVaiAoDesconto)
{
    shell::vPar_Fidelidade_CnpjCpf = true;  // the CPF takes part in the programme
    Venda("100");
    // Without a customer the loyalty screen is not shown (an unexpected modal would throw).
    rapido->TbFidelidadeClick(rapido->TbFidelidade);
    EXPECT_EQ(Textos(), Nomes{"Cliente não foi informado, verifique!"});

    Cliente("12");
    // Cancel comes first because OK locks the customer. Both answers write 30 into vpDesconto, so
    // the cancelled round proves that the modal result decides, not the value left in the field.
    // Confirmed, 100 - 30 = 70.
    for (const TModalResult r : {mrCancel, mrOk}) {
        ModalTeste::Registrar<fidelidade::TfrmVendasFidelidade>([r](fidelidade::TfrmVendasFidelidade& f) {
            EXPECT_EQ(f.edtCodClie->Text(), "000012");
            EXPECT_EQ(f.vpTotalProd, M("100"));
            EXPECT_TRUE(f.vPermiteConfirmar);
            f.vpDesconto = M("30");
            f.ModalResult(r);
        });
        rapido->TbFidelidadeClick(rapido->TbFidelidade);
        SCOPED_TRACE(r);
        EXPECT_EQ(rapido->vFidelidadeBonusRecuperado, r == mrOk);
        EXPECT_EQ(rapido->edDesconto->Value(), r == mrOk ? M("30") : Currency());
        EXPECT_EQ(rapido->edVlBonus->Value(), r == mrOk ? M("30") : Currency());
        EXPECT_EQ(rapido->TotalLiquido->Value(), r == mrOk ? M("70") : M("100"));
        EXPECT_EQ(rapido->edCodClie->Enabled(), r != mrOk);
        EXPECT_EQ(rapido->btnPesquisar->Enabled(), r != mrOk);
        EXPECT_EQ(rapido->edDesconto->Enabled(), r != mrOk);
    }
}

TEST_F(RapidoBonus, CanalDeMarketing)
{
    Venda("250");
    TVirtualTable& c = rapido->cdsClie01Promo_TipoM;
    rapido->Campos().CampanhasCarregar();
    // Three campaigns plus the "Nenhuma campanha" row. The row numbers used further down rest on
    // this count, so the test stops here if it is wrong.
    ASSERT_EQ(c.RecordCount(), 4);
    Nomes linhas;
    // The walk passes over the card campaign with no modal answer registered, so row changes must
    // have no effect while the list is read.
    c.DisableControls();
    for (c.First(); !c.Eof(); c.Next())
        linhas.push_back(c.FieldByName("Nome").AsString() + "|" + c.FieldByName("lkTipoDesc").AsString() + "|" +
                         c.FieldByName("lkDesconto").AsString());
    EXPECT_EQ(linhas, (Nomes{"Nenhuma campanha|%|0,00 %", "CARTAO NATAL|$|R$ 10,00", "INSTAGRAM|%|10,00 %",
                             "JORNAL|$|R$ 15,00"}));
    // The cursor returns to the row without a campaign before the controls are enabled again, so
    // that no campaign is current when row changes count once more.
    c.First();
    c.EnableControls();
    // Loading chose nothing.
    EXPECT_EQ(rapido->edMarketingDesconto->Value(), Currency());

    // Moving the cursor is how the cashier picks a campaign. Rows count from 1 in the order listed
    // above: none, card, INSTAGRAM, JORNAL.
    const auto mover = [&](int recno) { c.RecNo(recno); };
    mover(4);
    EXPECT_EQ(rapido->edMarketingDesconto->Value(), M("15"));
    EXPECT_EQ(rapido->TotalLiquido->Value(), M("235"));
    mover(3);
    // 10 % of 250 is 25, and it replaces the 15 of the previous row: were they added up, the net
    // would be 210 and not 225.
    EXPECT_EQ(rapido->edMarketingDesconto->Value(), M("25"));
    EXPECT_EQ(rapido->TotalLiquido->Value(), M("225"));

    // The card campaign: cancelled gives nothing, the last row's discount neither.
    ModalTeste::Registrar<fidelidade::TFrmVendas_Clie01PromoCart>(
        [](fidelidade::TFrmVendas_Clie01PromoCart& f) { f.ModalResult(mrCancel); });
    mover(2);
    EXPECT_EQ(rapido->edMarketingDesconto->Value(), Currency());
    EXPECT_EQ(rapido->TotalLiquido->Value(), M("250"));
    EXPECT_EQ(rapido->vClie01PromoCart_CartNro, "");
    // Leaves the card row first, so that moving to it again is a real change of row and asks for
    // the card once more.
    mover(1);
    ModalTeste::Registrar<fidelidade::TFrmVendas_Clie01PromoCart>([](fidelidade::TFrmVendas_Clie01PromoCart& f) {
        EXPECT_EQ(f.vVlVenda, M("250"));
        f.edtCartao->Text("12345678901");
        f.edtSenha->Text("1234");
        // Clicks the button instead of setting the result, so the card and password go through the
        // screen's own confirmation before the number and campaign 23 are handed back.
        ModalTeste::Clicar(*f.BitBtnOK);
    });
    mover(2);
    EXPECT_EQ(rapido->vClie01PromoCart_CartNro, "12345678901");
    EXPECT_EQ(rapido->vClie01PromoCart_PromoId, 23);
    EXPECT_EQ(rapido->edMarketingDesconto->Value(), M("10"));
    EXPECT_EQ(rapido->TotalLiquido->Value(), M("240"));

    // Paid: the panel is locked and painted read-only.
    EXPECT_TRUE(rapido->pnlRetornoPelaCampanha->Enabled());
    // Checked before the payment too, so the colour expected after it is known to come from the
    // locking.
    EXPECT_EQ(CorDaCelula(), clWhite);
    // The payment equals the net of 250 - 10, and it is TrocoCalcular that locks the panel, not
    // the assignment of the value.
    rapido->VrPago->Value(M("240"));
    rapido->Campos().TrocoCalcular();
    EXPECT_FALSE(rapido->pnlRetornoPelaCampanha->Enabled());
    EXPECT_EQ(CorDaCelula(), core::CorFundoPapel("CampoConsulta"));
}

} // namespace uFrmFecharVendaRapido_Bonus_teste
