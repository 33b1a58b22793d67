/*
 * Checks the access questions the program asks before opening a module: by store, by user, by
 * single right and by manager. Each answer comes from a row in the test database, and only an
 * upper-case S grants; a missing row, a null or a lower-case s denies. The rows are inserted once
 * for the suite and the tests just read them. Two globals say who is asking: the module functions
 * follow V_OPERADOR, and Acesso_Gerente follows vCodUsr.
 */
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "PrincipalDosServicos.h"
#include "shell/uAcessoModulo.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>

using namespace shell;

namespace {

class AcessoModulo : public AmbienteWindows {
protected:
    static void SetUpTestSuite()
    {
        banco = BancoDeTeste::Novo();
        // The rows cover the edges of the rule: TEF leaves ENTRAR null, user 6 has no module row,
        // and some rights hold a lower-case s. A doubled apostrophe in SQL text stands for one in
        // the data, so O''Brien is stored as O'Brien.
        for (const char* sql : {"insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('01', 'UtilizarNFe', 'S')",
                                "insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('01', 'FrmFarmacia', 's')",
                                "insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('01', 'O''Brien', 'S')",
                                "insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR) values (5, 'frmVendas', 'S', 'S', 's')",
                                "insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'frmVales', 's')",
                                "insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'Nivel''2', 'S')",
                                "insert into MODULO (USUARIO, MODULO) values (5, 'TEF')",
                                "insert into USUARIO (CODIGO, NOME, GERENTE) values (5, 'ANA', 'S')",
                                "insert into USUARIO (CODIGO, NOME, GERENTE) values (6, 'BETO', 's')"})
            banco->Conexao().ExecSQL(sql);
    }
    static void TearDownTestSuite() { banco.reset(); }
    void SetUp() override
    {
        // The data module has no connection of its own here; its three queries are pointed at the
        // suite's database instead.
        dm.Consulta.Connection(&banco->Conexao());
        dm.MODULO.Connection(&banco->Conexao());
        dm.Consulta3.Connection(&banco->Conexao());
        DMMaster = &dm;
        // A reference to the session state, so setting it here changes what the access functions
        // read.
        principal.V_OPERADOR = 5;
        vCodUsr = 5;
    }
    void TearDown() override { DMMaster = nullptr; }  // not the module about to go

    static inline std::unique_ptr<BancoDeTeste> banco;
    PrincipalDosServicos principal;
    // Made anew for each test, so its queries are gone before TearDownTestSuite releases the
    // database they point at.
    TDMMaster dm{nullptr};
};

TEST_F(AcessoModulo, SoEntrarSMaiusculoDaLinhaDaChave)
{
    GravadorMensagens gravador;
    const struct { const char* chave; const char* loja; bool ligado; } lojas[] = {
        {"UtilizarNFe", "01", true},
        {"UtilizarNFe", "02", false},    // no row for that store
        {"FrmFarmacia", "01", false},    // lower case
        {"O'Brien", "01", true},         // apostrophe kept as data
        {"frmEncomendas", "01", false},
    };
    for (const auto& c : lojas) {
        SCOPED_TRACE(c.chave);
        EXPECT_EQ(Acesso_ModuloLoja(c.chave, c.loja), c.ligado);
    }
    const struct { int usuario; const char* modulo; bool pode; } usuarios[] = {
        {5, "frmVendas", true}, {6, "frmVendas", false}, {5, "frmVales", false},
        {5, "Nivel'2", true},   {5, "TEF", false},        // null ENTRAR
    };
    for (const auto& c : usuarios) {
        SCOPED_TRACE(c.modulo);
        EXPECT_EQ(Acesso_ModuloUsuario(c.usuario, c.modulo), c.pode);
    }
    EXPECT_TRUE(Acesso_Modulo("frmVendas"));  // the logged-in operator
    // The operator is changed without any other call: the right must be looked up again, not
    // remembered from the line above.
    principal.V_OPERADOR = 6;
    EXPECT_FALSE(Acesso_Modulo("frmVendas"));
    // The queries are shared by the whole module, so each question must leave them closed for the
    // next user.
    EXPECT_FALSE(dm.Consulta.Active());
    EXPECT_FALSE(dm.MODULO.Active());
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(AcessoModulo, ModuloMsgAvisaQuandoNegado)
{
    GravadorMensagens gravador;
    EXPECT_TRUE(Acesso_ModuloMsg("frmVendas"));
    EXPECT_TRUE(gravador.Caixas().empty());
    for (const char* modulo : {"frmVales", "frmEncomendas"}) {  // lower-case "s", no row
        SCOPED_TRACE(modulo);
        // Empties the record so that the count of one below belongs to this module alone.
        gravador.Esquecer();
        EXPECT_FALSE(Acesso_ModuloMsg(modulo));
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Caixas()[0].texto,
                  "Desculpe. Você não está autorizado a entrar neste módulo do sistema.\r\rAcesso Negado !!!");
        EXPECT_EQ(gravador.Caixas()[0].largura, 500);
        EXPECT_EQ(gravador.Caixas()[0].tipo, core::cmtInformation);
    }
}

// The name of the right picks the column to read, so it is matched against a list first; a name
// outside the list denies access even where the user has a row for the module.
TEST_F(AcessoModulo, DireitoPelaColunaDaListaSemDiferencaDeCaixa)
{
    const struct { int usuario; const char* modulo; const char* direito; bool pode; } casos[] = {
        {5, "frmVendas", "ENTRAR", true},
        {5, "frmVendas", "entrar", true},       // callers pass any case
        {5, "frmVendas", "Incluir", true},
        {5, "frmVendas", "ALTERAR", false},     // lower-case "s"
        {5, "frmVendas", "EXCLUIR", false},     // null
        {5, "frmVendas", "MODULO", false},      // not a right: never read as one
        {5, "frmVendas", "ENTRAR) or (1=1", false},
        {5, "frmVendas", "", false},
        {6, "frmVendas", "ENTRAR", false},      // no row
        {5, "Nivel'2", "Entrar", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modulo) + "/" + c.direito);
        EXPECT_EQ(Acesso_ModuloDireitoUsuario(c.usuario, c.modulo, c.direito), c.pode);
    }
    EXPECT_TRUE(Acesso_ModuloDireito("frmVendas", "incluir"));
    principal.V_OPERADOR = 6;
    EXPECT_FALSE(Acesso_ModuloDireito("frmVendas", "incluir"));
    // The name comes back in the upper case of the list, and an empty text says that it is not a
    // right.
    EXPECT_EQ(Acesso_ColunaDireito("pesquisar"), "PESQUISAR");
    EXPECT_EQ(Acesso_ColunaDireito("TODAS_LOJA"), "");
}

// The argument only decides whether a refusal is shown; the answer is the same both ways.
TEST_F(AcessoModulo, GerenteSoComSMaiusculoEMensagemQuandoPedida)
{
    GravadorMensagens gravador;
    EXPECT_TRUE(Acesso_Gerente(true));
    EXPECT_TRUE(gravador.Caixas().empty());
    // User 6 has a row with a lower-case s, and user 7 has no row at all.
    for (int usuario : {6, 7}) {  // lower-case "s", no such user
        SCOPED_TRACE(usuario);
        vCodUsr = usuario;
        gravador.Esquecer();
        EXPECT_FALSE(Acesso_Gerente(false));
        EXPECT_TRUE(gravador.Caixas().empty());
        EXPECT_FALSE(Acesso_Gerente(true));
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        // This refusal is shown as an error, while the refusal of a module above is shown as
        // information.
        EXPECT_EQ(gravador.Caixas()[0].tipo, core::cmtError);
        EXPECT_EQ(gravador.Caixas()[0].texto, "Você necessita de acesso de \"Gerente\" para esse módulo!");
        EXPECT_EQ(gravador.Caixas()[0].largura, 500);
    }
}

} // namespace
