#include "plataforma/boleto/Bancos.h"
#include <gtest/gtest.h>

namespace {

using namespace boleto;

TEST(Bancos, NossoNumeroComDigitoDoBanco)
{
    const struct {
        TTipoCobranca tipo;
        TContaBoleto conta;
        const char* nossoNumero;
        const char* impresso;
    } casos[] = {
        // the bank's published example: agency 0057, account 12345-7, wallet 110
        {cobItau, {"0057", "", "12345", "7", "", "", "110", ""}, "12345678", "110/12345678-8"},
        {cobItau, {"0057", "", "12345", "7", "", "", "126", ""}, "12345678", "126/12345678-5"},  // wallet alone
        {cobBradesco, {"1234", "", "0012345", "", "", "", "09", ""}, "2", "09/00000000002-P"},   // remainder 1
        {cobBradesco, {"1234", "", "0012345", "", "", "", "09", ""}, "7", "09/00000000007-0"},   // remainder 0
        {cobSantander, {"", "", "", "", "", "1234567", "101", ""}, "1", "000000000001-9"},
        {cobCaixaEconomica, {"", "", "", "", "", "123456", "", ""}, "1", "14000000000000001-4"},
        {cobBancoDoBrasilAPI, {"", "", "", "", "1234567", "", "17", ""}, "42", "12345670000000042"},
        {cobBancoob, {"0001", "", "", "", "", "9", "1", "01"}, "21", "0000021-0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.impresso);
        EXPECT_EQ(Banco_NossoNumeroImpresso(c.tipo, c.conta, c.nossoNumero), c.impresso);
    }
}

TEST(Bancos, CampoLivreDeCadaBanco)
{
    const struct {
        TTipoCobranca tipo;
        TContaBoleto conta;
        const char* nossoNumero;
        const char* livre;
    } casos[] = {
        // wallet, own number, its digit, agency, account, their digit, "000"
        {cobItau, {"0057", "", "12345", "7", "", "", "110", ""}, "12345678", "1101234567880057123457000"},
        // agency, wallet, own number, account, "0"
        {cobBradesco, {"1234", "", "12345", "", "", "", "09", ""}, "2", "1234090000000000200123450"},
        // zeros, agreement, own number, wallet
        {cobBancoDoBrasilAPI, {"", "", "", "", "1234567", "", "17", ""}, "42", "0000001234567000000004217"},
        // "9", code, own number with digit, IOF, wallet
        {cobSantander, {"", "", "", "", "", "1234567", "101", ""}, "1", "9123456700000000000190101"},
        // wallet, cooperative, modality, client, own number with digit, instalment
        {cobBancoob, {"0001", "", "", "", "", "9", "1", "01"}, "21", "1000101000000900000210001"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.livre);
        EXPECT_EQ(Banco_CampoLivre(c.tipo, c.conta, c.nossoNumero), c.livre);
    }
    // Caixa: code, its digit, the own number's three pieces between the two constants, the field's own digit.
    const std::string cx = Banco_CampoLivre(cobCaixaEconomica, {"", "", "", "", "", "123456", "", ""}, "000000000000001");
    ASSERT_EQ(cx.size(), 25u);
    EXPECT_EQ(cx.substr(0, 6), "123456");
    EXPECT_EQ(cx.substr(7, 3) + cx.substr(11, 3) + cx.substr(15, 9), "000000000000001");
    EXPECT_EQ(cx[10], '1');
    EXPECT_EQ(cx[14], '4');
}

TEST(Bancos, BancoSemLayoutEhRecusado)
{
    for (TTipoCobranca t : {cobNenhum, cobBancoDoNordeste, cobBRB, cobBancoInter, cobHSBC, cobBancoSafra, cobSicred}) {
        SCOPED_TRACE(Banco_Numero(t));
        EXPECT_FALSE(Banco_Programado(t));
        try {
            Banco_CampoLivre(t, {}, "1");
            ADD_FAILURE() << "drawn";
        } catch (const ELayoutBoleto& e) {
            EXPECT_EQ(std::string(e.what()), "O Banco '" + Banco_Numero(t) + "' não programado!");
        }
    }
}

TEST(Bancos, CamposQueNaoCabemSaoRecusados)
{
    const TContaBoleto itau{"0057", "", "12345", "7", "", "", "110", ""};
    EXPECT_THROW(Banco_CampoLivre(cobItau, itau, "123456789"), ELayoutBoleto);  // nine digits on eight
    EXPECT_THROW(Banco_CampoLivre(cobItau, itau, "12A45678"), ELayoutBoleto);
    EXPECT_THROW(Banco_CampoLivre(cobItau, {"0057", "", "123456", "", "", "", "110", ""}, "1"), ELayoutBoleto);
    EXPECT_THROW(Banco_CampoLivre(cobBancoDoBrasilAPI, {"", "", "", "", "12345678", "", "17", ""}, "1"), ELayoutBoleto);
    // Leading zeros beyond the size are no digits lost.
    EXPECT_NO_THROW(Banco_CampoLivre(cobItau, itau, "0012345678"));
}

} // namespace
