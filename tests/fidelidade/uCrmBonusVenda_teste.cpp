/*
 * Drives the CRM bonus steps around a sale against a fake service that records each requested path
 * and JSON body. CrmBonus_Consultar runs before saving: it checks customer, phone and minimum
 * value, then asks for the bonus and the campaigns and lets a modal form accept or cancel.
 * CrmBonus_AposGravar runs after saving and must receive the same api object, because what the
 * lookup found stays in it. The fixture holds one sale and one fake service per test, so request
 * indexes keep growing across the blocks of a test.
 */
#include "fidelidade/uCrmBonusVenda.h"
#include "apoio/GravadorMensagens.h"
#include "fakes/CrmBonusFalso.h"
#include "fidelidade/uFrmVendas_CrmBonus.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

using namespace fidelidade;

namespace uCrmBonusVenda_teste {

using Nomes = std::vector<std::string>;

// A closing of 58.37 gross (40.00 of it not on promotion) for a customer with a phone.
class CrmNaVenda : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCrmBonusConfigurado = true;
        shell::vLojaPar_CrmBonusVendaMinVl = Currency();
        venda.CodClie = "000012";
        venda.ClienteNome = "ANA";
        venda.ClienteFone = "(61) 99999-8888";
        venda.ClienteNasc = "31/02/1980";  // no date: today
        // The amounts are chosen so that a request body shows which deduction was used: 58.37 less
        // the 12.50 bonus is 45.87, while 58.37 less the typed discount of 2.00 is 56.37.
        venda.TotalBruto = Currency::Ler("58,37");
        venda.TotalDoCupomSoNormal = Currency(40);
        venda.Desconto = Currency(2);
        venda.TotalLiquido = Currency::Ler("45,87");
        venda.TotalDaQuantidade = Currency::Ler("3,75");
        venda.Pedido = "0100021";
        venda.Vendedor = "JOSÉ";
    }
    void TearDown() override
    {
        // These parameters are globals that outlive the fixture, so they are put back here;
        // otherwise a minimum or a promotion rule set by one test would reach the next.
        shell::vCrmBonusConfigurado = false;
        shell::vPar_NaoPermitirDescontoEmPromocao = false;
        shell::vLojaPar_CrmBonusVendaMinVl = Currency();
        ComOsMestres::TearDown();
    }
    // Builds a new client on each call, with no bonus or campaign remembered from an earlier
    // lookup. A test that goes on to CrmBonus_AposGravar therefore keeps the returned object in a
    // variable.
    TWsCrmBonusApi Api() { return TWsCrmBonusApi(nullptr, {crm.Endereco(), "L01", "E9", "tok", "", ""}); }
    Nomes Caminhos() const { return crm.Caminhos(); }
    // The paths asked from the n-th on.
    Nomes Desde(size_t n) const
    {
        const Nomes c = crm.Caminhos();
        // An n at or past the end gives an empty list instead of an invalid iterator range, which
        // is what the cases with no request expect.
        return n < c.size() ? Nomes(c.begin() + long(n), c.end()) : Nomes{};
    }

    CrmBonusFalso crm;
    TCrmBonusVenda venda;
    // Must stay declared before perguntas, which is built with its address; members are
    // constructed in this order and destroyed in reverse.
    TForm tela{nullptr};
    core::TPerguntasCaixas perguntas{&tela};
    GravadorMensagens gravador;
    ModalTeste::Escopo modal;
};

TEST_F(CrmNaVenda, ConsultaAntesDeGravar)
{
    // An unmet condition ends an automatic lookup silently, while one asked for by the user shows
    // the reason. With 58.37 gross a minimum of 60 fails and 50 passes, unless the promotion rule
    // lowers the base to 40.00.
    const struct {
        const char* caso;
        bool automatico;
        const char *cliente, *fone, *minimo;
        bool semPromocao;
        Nomes caminhos, mensagens;
        bool aplicar;
    } casos[] = {
        {"automática sem fone", true, "000012", "", "0", false, {}, {}, false},
        {"sob demanda sem cliente", false, "", "(61) 99999-8888", "0", false, {}, {"Cliente não foi informado, verifique!"}, false},
        {"automática abaixo do mínimo", true, "000012", "(61) 99999-8888", "60", false, {}, {}, false},
        {"sob demanda abaixo do mínimo", false, "000012", "(61) 99999-8888", "60", false, {},
         {"Essa venda não atingiu o valor mínimo\r\npara ser pontuada pelo CRM Bônus!"}, false},
        // without discounts on promotions only the 40.00 not on promotion counts, under the minimum of 50
        {"só itens normais", false, "000012", "(61) 99999-8888", "50", true, {},
         {"Essa venda não atingiu o valor mínimo\r\npara ser pontuada pelo CRM Bônus!"}, false},
        {"completa", true, "000012", "(61) 99999-8888", "50", false,
         {"api_inicio", "api_bonus_disponivel", "api_campanha_disponivel"}, {}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The fake service keeps the requests of earlier cases, so the count taken here marks
        // where this case begins.
        const size_t antes = Caminhos().size();
        gravador.Esquecer();
        venda.CodClie = c.cliente;
        venda.ClienteFone = c.fone;
        shell::vLojaPar_CrmBonusVendaMinVl = Currency::Ler(c.minimo);
        shell::vPar_NaoPermitirDescontoEmPromocao = c.semPromocao;
        // The form opens just in the case that passes the checks, so its handler is registered for
        // that case alone.
        if (c.aplicar)
            ModalTeste::Registrar<TFrmVendas_CrmBonus>([](TFrmVendas_CrmBonus& f) { f.btnOKClick(&f); });
        TWsCrmBonusApi api = Api();
        const TCrmBonusConsulta r = CrmBonus_Consultar(api, perguntas, c.automatico, venda);
        EXPECT_EQ(r.Aplicar, c.aplicar);
        EXPECT_EQ(Desde(antes), c.caminhos);
        EXPECT_EQ(gravador.Textos(), c.mensagens);
        if (c.aplicar) {
            EXPECT_EQ(r.Bonus, Currency::Ler("12,5"));
            // The net passed on: the gross less the bonus.
            EXPECT_EQ(crm.Corpo(Caminhos().size() - 1)["total_liquido"], "45.87");
            // Requests go in the order of the path list: antes is api_inicio, antes + 1 the bonus
            // and the last one the campaign. The bonus is asked for on the full gross value.
            EXPECT_EQ(crm.Corpo(antes + 1)["valor_bruto"], "58.37");
            EXPECT_EQ(api.SelectCampanhaDisponivelId(), 31);
        }
    }
}

TEST_F(CrmNaVenda, BonusRecusadoSegueParaACampanhaComODesconto)
{
    // Replaces the answer to the next bonus request, so it has to be set before the lookup runs.
    crm.Proxima("api_bonus_disponivel", CrmBonusFalso::Recusa("Cliente bloqueado"));
    ModalTeste::Registrar<TFrmVendas_CrmBonus>([](TFrmVendas_CrmBonus& f) { f.btnCancelarClick(&f); });
    TWsCrmBonusApi api = Api();
    const TCrmBonusConsulta r = CrmBonus_Consultar(api, perguntas, false, venda);
    EXPECT_FALSE(r.Aplicar);  // no campaign chosen: nothing applied
    // Shown by the client and again by the lookup.
    EXPECT_EQ(gravador.Textos(), (Nomes{"Cliente bloqueado", "Cliente bloqueado"}));
    // Index 2 is the campaign request, after the start and the refused bonus. With no bonus to
    // deduct, the net is 58.37 - 2.00.
    EXPECT_EQ(crm.Corpo(2)["total_liquido"], "56.37");  // gross less the typed discount
}

TEST_F(CrmNaVenda, DepoisDeGravar)
{
    {
        // A customer identified by a lookup: the purchase, its rows and the totals.
        ModalTeste::Registrar<TFrmVendas_CrmBonus>([](TFrmVendas_CrmBonus& f) { f.btnOKClick(&f); });
        TWsCrmBonusApi api = Api();
        ASSERT_TRUE(CrmBonus_Consultar(api, perguntas, false, venda).Aplicar);
        // The fiscal number is filled in between the two steps, as it exists once the sale is
        // saved; it goes out as "nf" when the purchase is finished.
        venda.NumDocFiscal = "000321";
        EXPECT_TRUE(CrmBonus_AposGravar(api, perguntas, venda));
        // Indexes 0 to 2 belong to the lookup, so what follows the saving starts at 3.
        EXPECT_EQ(Desde(3), (Nomes{"api_finaliza_compra", "api_vendas_totais"}));
        EXPECT_EQ(crm.Corpo(3)["nf"], "000321");
        // The quantity of 3.75 is cut to its whole part, not rounded to 4.
        EXPECT_EQ(crm.Corpo(4)["qtd_total_itens"], 3);
        EXPECT_EQ(crm.Corpo(4)["total_venda_liquida"], "45.87");
        EXPECT_EQ(mestre->Ler("select VALOR from PEDI01_CPL where PEDIDO = '0100021' and CAMPO = 'STATUS'"), "I");
    }
    {
        // A purchase the service refuses: the sale stays without CRM rows and the totals are not sent.
        venda.Pedido = "0100022";
        ModalTeste::Registrar<TFrmVendas_CrmBonus>([](TFrmVendas_CrmBonus& f) { f.btnOKClick(&f); });
        TWsCrmBonusApi api = Api();
        ASSERT_TRUE(CrmBonus_Consultar(api, perguntas, false, venda).Aplicar);
        crm.Proxima("api_finaliza_compra", CrmBonusFalso::Recusa("Bônus expirado"));
        // Counted after the lookup, so that Desde(antes) lists just what the saving asked for.
        const size_t antes = Caminhos().size();
        EXPECT_FALSE(CrmBonus_AposGravar(api, perguntas, venda));
        EXPECT_EQ(Desde(antes), Nomes{"api_finaliza_compra"});
        EXPECT_EQ(mestre->Ler("select count(*) from PEDI01_CPL where PEDIDO = '0100022'"), "0");
    }
    {
        // No lookup: only the totals, with no bonus and no order of the service.
        venda.Pedido = "0100023";
        // The sale object is the one used above; the new client is what makes bonus_id and
        // order_id come out as 0.
        TWsCrmBonusApi api = Api();
        const size_t antes = Caminhos().size();
        EXPECT_TRUE(CrmBonus_AposGravar(api, perguntas, venda));
        // An assertion that stops the test, because the body at index antes is read next.
        ASSERT_EQ(Desde(antes), Nomes{"api_vendas_totais"});
        const auto totais = crm.Corpo(antes);
        EXPECT_EQ(totais["bonus_id"], 0);
        EXPECT_EQ(totais["order_id"], 0);
        EXPECT_EQ(totais["nr_pedido"], "0100023");
        // The phone is sent as digits alone, without the brackets, space and hyphen of the sale.
        EXPECT_EQ(totais["celular_consumidor"], "61999998888");
    }
}

} // namespace uCrmBonusVenda_teste
