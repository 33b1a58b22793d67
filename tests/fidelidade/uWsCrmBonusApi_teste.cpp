/*
 * Runs the CRM bonus client against a fake service, through a whole purchase and through its
 * failures. The calls build on each other: the start gives the customer id, then come PIN, bonus,
 * campaign, end of purchase and totals, with the sale's values set on the client just before they
 * are needed. Refusals come back as false with a text in Mensagem.
 */
#include "fidelidade/uWsCrmBonusApi.h"
#include "fakes/CrmBonusFalso.h"
#include <gtest/gtest.h>

using namespace fidelidade;

namespace uWsCrmBonusApi_teste {

// The fourth value is sent as the Authorization header and the fifth as X-Token-Master. Both begin
// with "segredo-teste", so one search finds either.
TCrmBonusConfig Config(const std::string& base)
{
    return {base, "L01", "E9", "segredo-teste-autorizacao", "segredo-teste-mestre", ""};
}

TEST(TWsCrmBonusApi, SessaoBonusCampanhaEFimDaCompra)
{
    CrmBonusFalso crm;
    crm.Pin = "4321";
    TWsCrmBonusApi api(nullptr, Config(crm.Endereco()));
    ASSERT_TRUE(api.Inicio(nullptr, "JOÃO D'ÁVILA", EncodeDate(1980, 5, 17), "", "13988887777", ""));
    EXPECT_EQ(api.CustomerId, "C-77");
    // The PIN the customer types: none given is refused, a wrong one too.
    EXPECT_FALSE(api.ValidarPin(nullptr));
    // The callback stands in for the PIN dialog: the comma expression fills p, then returns true
    // for "typed".
    api.PedirPin = [](TForm*, std::string& p) { return p = "1111", true; };
    EXPECT_FALSE(api.ValidarPin(nullptr));
    api.PedirPin = [](TForm*, std::string& p) { return p = "4321", true; };
    EXPECT_TRUE(api.ValidarPin(nullptr));
    ASSERT_TRUE(api.BonusDisponivel(nullptr, Currency(100)));
    EXPECT_EQ(api.SaldoBonus, Currency::Ler("12,5"));
    EXPECT_TRUE(api.CampanhaDisponivel(nullptr, Currency(88)));
    // The gross value travels in the body of the request that ends the purchase, so it must be set
    // before that call.
    api.SetValorBruto(Currency(100));
    EXPECT_TRUE(api.FinalizaCompra(nullptr, "0100001", "ANA", "123"));
    api.SetTotalLiquido(Currency(88));
    EXPECT_TRUE(api.VendasTotais(nullptr, "ANA", 3));

    // Two "pin" entries for three attempts: without a callback to ask for the PIN, no request is
    // made.
    EXPECT_EQ(crm.Caminhos(),
              (std::vector<std::string>{"inicio", "pin", "pin", "bonus", "campanha", "finalizar", "totais"}));
    const auto inicio = crm.Corpo(0);
    EXPECT_EQ(inicio["nome"], "JOÃO D'ÁVILA");
    EXPECT_EQ(inicio["nascimento"], "1980-05-17");
    EXPECT_EQ(inicio["loja"], "L01");
    // Index 5 is "finalizar" in the list above.
    EXPECT_EQ(crm.Corpo(5)["bruto"], 100.0);
    // The credentials go as headers.
    const std::string cab = crm.Pedidos().at(0).cabecalhos;
    EXPECT_NE(cab.find("Authorization: segredo-teste-autorizacao"), std::string::npos);
    EXPECT_NE(cab.find("X-Token-Master: segredo-teste-mestre"), std::string::npos);
}

TEST(TWsCrmBonusApi, RecusaOuSemRespostaDaoMensagemSemSegredos)
{
    CrmBonusFalso crm;
    crm.StatusInicio = 403;
    TWsCrmBonusApi api(nullptr, Config(crm.Endereco()));
    EXPECT_FALSE(api.Inicio(nullptr, "ANA", 0, "", "", ""));
    EXPECT_EQ(api.Mensagem, "Loja não autorizada");

    // The same client is used again after the refusal: a failed start does not block the next one.
    crm.StatusInicio = 200;
    crm.Disponivel = false;
    ASSERT_TRUE(api.Inicio(nullptr, "ANA", 0, "", "", ""));
    EXPECT_FALSE(api.BonusDisponivel(nullptr, Currency(10)));
    EXPECT_EQ(api.Mensagem, "Cliente sem bônus");

    std::string endereco = crm.Endereco();
    {
        // The inner scope ends the second fake at once, leaving an address where nothing listens.
        CrmBonusFalso outro;  // a port that answers no more once it is gone
        endereco = outro.Endereco();
    }
    TWsCrmBonusApi longe(nullptr, Config(endereco));
    EXPECT_FALSE(longe.Inicio(nullptr, "ANA", 0, "", "", ""));
    EXPECT_EQ(longe.Mensagem, "O serviço CRM Bônus não respondeu.");
    // The message is meant for the user, so neither credential may show up in it.
    EXPECT_EQ(longe.Mensagem.find("segredo-teste"), std::string::npos);
}

} // namespace uWsCrmBonusApi_teste
