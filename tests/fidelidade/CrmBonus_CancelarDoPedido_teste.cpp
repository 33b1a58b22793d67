/*
 * Runs CrmBonus_CancelarDoPedido against a fake CRM service and a test database, to see which
 * orders cause a request and what their records hold afterwards. The fixture points the shell's
 * CRM settings at the fake, and the test plants the PEDI01_CPL rows that stand for each order's
 * bonus.
 */
#include "fidelidade/uWsCrmBonusApi.h"
#include "fakes/CrmBonusFalso.h"
#include "shell/MestreDeTeste.h"
#include "shell/uLojaParametros.h"
#include <gtest/gtest.h>

using namespace fidelidade;

namespace CrmBonus_CancelarDoPedido_teste {

class CancelarCrm : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCrmBonusConfigurado = true;
        shell::vLojaPar_CrmBonusBaseURL = crm.Endereco();
        shell::vLojaPar_CrmBonusAuthorization = "segredo-teste-autorizacao";
    }
    void Registro(const char* pedido, const char* campo, const char* valor)
    {
        mestre->Escrever(std::string("insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values ('") + pedido +
                         "', 'CRMBONUS', '" + campo + "', '" + valor + "')");
    }
    CrmBonusFalso crm;
    TForm tela{nullptr};
};

TEST_F(CancelarCrm, SoOPedidoComBonusVaiAoServico)
{
    // This order has a record but no customer or bonus in it, unlike 0100001, which has no rows at
    // all. Both must give true without a request.
    Registro("0100002", "STATUS", "C");  // empty and already cancelled
    Registro("0100003", "CUSTOMER_ID", "C-77");
    Registro("0100003", "BONUS_ID", "B-1");
    Registro("0100003", "TELEFONE", "13988887777");
    Registro("0100003", "STATUS", "F");
    EXPECT_TRUE(CrmBonus_CancelarDoPedido(&tela, "0100001"));  // no record
    EXPECT_TRUE(CrmBonus_CancelarDoPedido(&tela, "0100002"));
    EXPECT_TRUE(crm.Caminhos().empty());

    EXPECT_TRUE(CrmBonus_CancelarDoPedido(&tela, "0100003"));
    ASSERT_EQ(crm.Caminhos(), (std::vector<std::string>{"cancelar"}));
    EXPECT_EQ(crm.Corpo(0)["customerId"], "C-77");
    EXPECT_EQ(crm.Corpo(0)["bonusId"], "B-1");
    EXPECT_EQ(mestre->Ler("select VALOR from PEDI01_CPL where PEDIDO='0100003' and CAMPO='STATUS'"), "C");

    // The fake's list of paths keeps growing, so a size still at 1 shows that this call sent
    // nothing.
    shell::vCrmBonusConfigurado = false;
    EXPECT_TRUE(CrmBonus_CancelarDoPedido(&tela, "0100003"));
    EXPECT_EQ(crm.Caminhos().size(), 1u);
}

} // namespace CrmBonus_CancelarDoPedido_teste
