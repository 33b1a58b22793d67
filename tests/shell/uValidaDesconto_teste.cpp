/*
 * Drives ValidaDesconto through its store policies: first the checks common to all stores, then
 * the limit by payment condition, by user percentage, by products, and the manager request of one
 * company profile. The policies are switched through globals, which the fixture resets before each
 * test. A test prepares the supervisor's answer with Responder, calls Validar and then reads four
 * results: the return value, autorizou, the vDesconto globals and the message boxes recorded by
 * gravador. The answer must be prepared before the call, since the password form runs inside it.
 */
#include "MestreDeTeste.h"
#include "SupervisorDeTeste.h"
#include "plataforma/vcl/ModalTeste.h"
#include "PrincipalDosServicos.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uValidaDesconto.h"
#include <gtest/gtest.h>

using namespace shell;

namespace {

Currency M(const char* texto) { return Currency::Ler(texto); }

// Users: 5 the cashier (may change sales, DESCVENDA 5), 6 without the right to change sales; authorising
// users 10 (manager, releases any discount, DESCVENDA 10), 11 (no privilege at all) and 12 (releases any
// discount, DESCVENDA 2).
class ValidaDescontoTeste : public ComOsMestres {
protected:
    // Being static, this hides the base function, which therefore has to be called by name, and
    // first, because modelo is used right after it. The rows go in once and serve the whole suite,
    // so tests must not alter them.
    static void SetUpTestSuite()
    {
        ComOsMestres::SetUpTestSuite();
        for (const char* sql :
             {"insert into USUARIO (CODIGO, NOME, STATUS, DESCVENDA) values (5, 'ANA', 'A', 5)",
              "insert into USUARIO (CODIGO, NOME, STATUS) values (6, 'BETO', 'A')",
              "insert into USUARIO (CODIGO, NOME, SENHA, STATUS, DESCVENDA) values (10, 'GERSON', '123', 'A', 10)",
              "insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (11, 'IVO', '456', 'A')",
              "insert into USUARIO (CODIGO, NOME, SENHA, STATUS, DESCVENDA) values (12, 'JOANA', '789', 'A', 2)",
              "insert into MODULO (USUARIO, MODULO, ENTRAR, ALTERAR) values (5, 'frmVendas', 'S', 'S')",
              "insert into MODULO (USUARIO, MODULO, ENTRAR, ALTERAR) values (6, 'frmVendas', 'S', 'N')",
              "insert into MODULO (USUARIO, MODULO, ENTRAR) values (10, 'frmVendasLiberarQualquerDesconto', 'S')",
              "insert into MODULO (USUARIO, MODULO, ENTRAR) values (10, 'cbGerente', 'S')",
              "insert into MODULO (USUARIO, MODULO, ENTRAR) values (12, 'frmVendasLiberarQualquerDesconto', 'S')"})
            modelo->Conexao().ExecSQL(sql);
    }

    void SetUp() override
    {
        ComOsMestres::SetUp();
        // User 5 may change sales and has a 5 % limit, so a test that says nothing else starts
        // from a cashier who gets past the rights check.
        principal.V_OPERADOR = 5;
        vCfg_LOJA = "01";
        vEmpresa = "COMERCIAL TESTE LTDA";
        vDescontoMaxCondicao.clear();
        // With the three switches off and the condition limit empty no store policy applies; each
        // test then turns on just the one it examines.
        vLojaMod_PARAM_DESC_PROD_MAX = vLojaMod_PARAM_DESC_USUARIO_MAX = vLojaMod_FrenteDeCaixa_DescontoNoItem = false;
    }
    void TearDown() override
    {
        delete frmCadastroDeSenhaDeNivelPersonalizado;
        ComOsMestres::TearDown();
    }

    void Responder(const std::string& codigo, const std::string& senha) { Supervisor_Responder(supervisor, codigo, senha); }
    // The limit defaults to zero and the routine's own boxes to silent, so a box recorded after a
    // short call comes from the password form and not from ValidaDesconto.
    bool Validar(const char* total, const char* desconto, const char* limite = "0", bool mostrar = false)
    {
        return ValidaDesconto(&principal, autorizou, mostrar, M(total), M(desconto), M(limite));
    }
    // True once a modal form has been shown since the record was last cleared, so it speaks of the
    // whole test and not of the last call.
    bool PediuAutorizacao() const { return !ModalTeste::Mostrados().empty(); }

    PrincipalDosServicos principal;
    ModalTeste::Escopo modal;
    // A value that no user has: finding "99" after a call proves the routine left it alone, as
    // opposed to clearing it or writing a code.
    std::string autorizou = "99";
    TPedidoDeSupervisor supervisor;
};

TEST_F(ValidaDescontoTeste, PassosAntesDaPoliticaDaLoja)
{
    const struct {
        int usuario;
        const char *total, *desconto;
        bool mostrar, aceito, negado;
        const char* mensagem;
    } casos[] = {
        {6, "100,00", "0,00", true, true, false, ""},
        {6, "100,00", "0,01", true, false, true, "Não foi possível autorizar \"Desconto\" para esse usuário!"},
        {6, "100,00", "0,01", false, false, true, "Não foi possível autorizar \"Desconto\" para esse usuário!"},
        {5, "100,00", "-5,00", true, true, false, ""},  // a surcharge
        {5, "0,00", "1,00", true, false, false, "Não é possível dar desconto para essa venda!"},
        {5, "-10,00", "1,00", false, false, false, "Não é possível dar desconto para essa venda!"},
        {5, "100,00", "100,00", true, false, false, "O valor do desconto tem que ser menor que \"100,00\"!"},
        {5, "1234,50", "2000,00", false, false, false, "O valor do desconto tem que ser menor que \"1.234,50\"!"},
        // Without a condition limit anything below the total passes.
        {5, "100,00", "99,99", true, true, false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.usuario) + " " + c.total + " " + c.desconto);
        principal.V_OPERADOR = c.usuario;
        // Both outputs start with the wrong answer, the flag inverted and the message "anterior",
        // so a call that forgets to set them fails the row.
        vDescontoNegado = !c.negado;
        vDescontoUltimaMensagem = "anterior";
        gravador.Esquecer();
        EXPECT_EQ(Validar(c.total, c.desconto, "0", c.mostrar), c.aceito);
        EXPECT_EQ(vDescontoNegado, c.negado);
        EXPECT_EQ(vDescontoUltimaMensagem, c.mensagem);
        // The message is stored even when mostrar is false; only the box depends on it. Accepted
        // rows have an empty message and show nothing.
        if (c.mostrar && *c.mensagem) {
            ASSERT_EQ(gravador.Caixas().size(), 1u);
            EXPECT_EQ(gravador.Caixas()[0].tipo, core::cmtInformation);
            EXPECT_EQ(gravador.Caixas()[0].texto, c.mensagem);
            EXPECT_EQ(gravador.Caixas()[0].largura, 500);
            EXPECT_EQ(gravador.Caixas()[0].altura, 220);
        } else {
            EXPECT_TRUE(gravador.Caixas().empty());
        }
        EXPECT_EQ(autorizou, "99");
    }
    EXPECT_FALSE(PediuAutorizacao());
}

TEST_F(ValidaDescontoTeste, CondicaoDePagamentoPedeOGerenteAcimaDoPercentual)
{
    // "0" means no limit rather than no discount: 150.00 off 200.00 passes without the manager.
    vDescontoMaxCondicao = "0";
    EXPECT_TRUE(Validar("200,00", "150,00"));
    vDescontoMaxCondicao = "10";
    // 10 % of 200.00 is 20.00, and a discount equal to the limit still passes; one cent more,
    // below, opens the request.
    EXPECT_TRUE(Validar("200,00", "20,00"));
    EXPECT_FALSE(PediuAutorizacao());

    Responder("10", "123");
    EXPECT_TRUE(Validar("200,00", "20,01"));
    EXPECT_EQ(supervisor.modulo, "cbGerente");
    EXPECT_EQ(supervisor.texto, "O desconto máximo é \"10 %\" sobre o valor de \"200,00\",\r\n"
                           "é necessário autorização do gerente!");
    EXPECT_EQ(autorizou, "99");  // this path names nobody

    // The password is right, but user 11 lacks the cbGerente module, so the form itself refuses.
    // Its box appears although mostrar is false, and the routine adds no message.
    Responder("11", "456");
    EXPECT_FALSE(Validar("200,00", "20,01"));
    ASSERT_EQ(gravador.Caixas().size(), 1u);  // the form's own refusal
    EXPECT_EQ(gravador.Caixas()[0].texto, "Acesso Negado! - Usuario não possui autorização!");
    EXPECT_EQ(vDescontoUltimaMensagem, "");

    // The percentage is read with a decimal comma: 2.5 % of 1000.00 is 25.00, so 25.00 passes and
    // 25.01 asks.
    vDescontoMaxCondicao = "2,5";
    EXPECT_TRUE(Validar("1000,00", "25,00"));
    Responder("", "");
    EXPECT_FALSE(Validar("1000,00", "25,01"));
    vDescontoMaxCondicao = "10,5";
    // 10.5 % of 200.00 is 21.00. If the fraction were lost the limit would be 20.00 and this would
    // be refused.
    EXPECT_TRUE(Validar("200,00", "21,00"));

    // A percentage that is no number allows no discount without the manager.
    ModalTeste::Limpar();
    vDescontoMaxCondicao = "abc";
    Responder("", "");
    EXPECT_FALSE(Validar("200,00", "0,01"));
    // Earlier calls in this test already opened the form; without the clearing above this would
    // hold whatever the last call did.
    EXPECT_TRUE(PediuAutorizacao());
}

TEST_F(ValidaDescontoTeste, PercentualDoUsuarioEDoQueAutoriza)
{
    vLojaMod_PARAM_DESC_USUARIO_MAX = true;
    // At 1 % this would cap the discount at 0.99, so 4.99 passing below shows that the condition
    // is not consulted while the user policy is on.
    vDescontoMaxCondicao = "1";  // not this policy
    EXPECT_TRUE(Validar("99,99", "4,99"));  // 4.9995 cut to cents
    EXPECT_FALSE(PediuAutorizacao());

    Responder("10", "123");
    // Here the cut matters: 4.9995 rounded would be 5.00 and this discount would pass unasked.
    // User 10 may release it, his own 10 % being 9.99.
    EXPECT_TRUE(Validar("99,99", "5,00"));
    EXPECT_EQ(autorizou, "10");
    EXPECT_EQ(supervisor.modulo, "frmVendasLiberarQualquerDesconto");
    EXPECT_EQ(supervisor.texto, "O desconto acima do máximo permitido\r\nnecessário autorização de usuário\r\n"
                           "\"Liberar desconto\"!");
    EXPECT_FALSE(vDescontoNegado);

    // The authorising user's own limit (2 % of 99.99 = 1.99) is below the discount.
    autorizou = "99";
    Responder("12", "789");
    EXPECT_FALSE(Validar("99,99", "5,00", "0", true));
    EXPECT_TRUE(vDescontoNegado);
    EXPECT_EQ(vDescontoUltimaMensagem, "O desconto máximo permitido é \"1,99\",\r\nverifique!");
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto, vDescontoUltimaMensagem);
    // Holding the right is not enough: user 12 was accepted by the form but is not recorded,
    // because the discount exceeds that user's own limit.
    EXPECT_EQ(autorizou, "99");

    // A refusal by the form: its own message only.
    gravador.Esquecer();
    Responder("11", "456");
    EXPECT_FALSE(Validar("99,99", "5,00", "0", true));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].tipo, core::cmtError);
    EXPECT_EQ(vDescontoUltimaMensagem, "");
}

TEST_F(ValidaDescontoTeste, LimiteDosProdutosRecusadoPeloFormulario)
{
    vLojaMod_PARAM_DESC_PROD_MAX = true;
    vLojaMod_PARAM_DESC_USUARIO_MAX = true;  // the products limit comes first
    // User 5's own 5 % would allow only 5.00, so 10.00 passing shows that the products limit
    // replaces it. Equal to the limit is still allowed.
    EXPECT_TRUE(Validar("100,00", "10,00", "10,00"));
    // 4.9951 becomes 5.00 here; cut as the user percentage is, it would be 4.99 and ask for
    // authorisation.
    EXPECT_TRUE(Validar("100,00", "5,00", "4,9951"));  // the limit rounded to cents
    EXPECT_FALSE(PediuAutorizacao());

    Responder("10", "123");
    EXPECT_TRUE(Validar("100,00", "10,01", "10,00"));
    EXPECT_EQ(autorizou, "10");
    EXPECT_EQ(supervisor.modulo, "frmVendasLiberarQualquerDesconto");
    EXPECT_EQ(supervisor.texto, "O desconto acima do máximo permitido\r\nnecessário autorização de nível\r\n"
                           "\"Liberar desconto\"!");

    const std::string negado = "Acesso Negado! - Usuario não possui autorização!";
    const struct {
        bool descontoNoItem;
        const char* codigo;  // empty: the request cancelled
        const char* limite;
        bool negado;
        std::string mensagem;
    } casos[] = {
        {false, "11", "10,00", true, negado + "\r\n\r\nO desconto máximo permitido é \"10,00\",\r\nverifique!"},
        {false, "11", "0,00", true, negado + "\r\n\r\nO desconto não foi autorizado,\r\nverifique!"},
        {false, "", "1234,00", false, "\r\n\r\nO desconto máximo permitido é \"1.234,00\",\r\nverifique!"},
        {true, "11", "10,00", true, negado},
        {true, "", "10,00", false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.limite + (c.descontoNoItem ? " no item" : ""));
        // With the item switch on, the message is the form's refusal alone, or empty after a
        // cancel. With it off, the limit is appended after a blank line, and a zero limit changes
        // the wording to a discount not authorised.
        vLojaMod_FrenteDeCaixa_DescontoNoItem = c.descontoNoItem;
        gravador.Esquecer();
        Responder(c.codigo, "456");
        // 1500.00 lies below the total, so the common checks pass, and above each limit in the
        // table, so the request opens in each row.
        EXPECT_FALSE(Validar("5000,00", "1500,00", c.limite, true));
        // Only a refused user counts as denied; a cancelled request returns false with the flag
        // down.
        EXPECT_EQ(vDescontoNegado, c.negado);
        EXPECT_EQ(vDescontoUltimaMensagem, c.mensagem);
        // The form stays silent: only this routine's message is shown.
        ASSERT_EQ(gravador.Caixas().size(), c.mensagem.empty() ? 0u : 1u);
        if (!c.mensagem.empty()) {
            EXPECT_EQ(gravador.Caixas()[0].tipo, core::cmtInformation);
        }
    }
}

TEST_F(ValidaDescontoTeste, PerfilZkxPedeOGerenteMesmoDentroDoLimite)
{
    vLojaMod_PARAM_DESC_PROD_MAX = true;
    principal.vEmpresaIni = "ZKX";

    Responder("10", "123");
    // 5.00 is well inside the 10.00 limit, which would pass unasked without this profile.
    EXPECT_TRUE(Validar("100,00", "5,00", "10,00"));
    EXPECT_EQ(autorizou, "10");
    EXPECT_EQ(supervisor.modulo, "cbGerente");
    EXPECT_EQ(supervisor.texto, "Para conceder desconto é\r\nnecessário autorização do gerente!");

    Responder("11", "456");
    EXPECT_FALSE(Validar("100,00", "5,00", "10,00"));
    // The previous approval left "10" here, so the empty value shows that a refusal clears it.
    EXPECT_EQ(autorizou, "");
    ASSERT_EQ(gravador.Caixas().size(), 1u);  // the refusal is shown
    EXPECT_EQ(gravador.Caixas()[0].tipo, core::cmtError);

    ModalTeste::Limpar();
    // The company name takes part as well: with this one, and vEmpresaIni still "ZKX", the same
    // discount passes without the manager.
    vEmpresa = "FARMACIA ZOFRE LTDA";
    EXPECT_TRUE(Validar("100,00", "5,00", "10,00"));
    EXPECT_FALSE(PediuAutorizacao());
}

} // namespace
