#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/uAcessoModulo.h"
#include "shell/uDMMaster.h"
#include "shell/uFrmPrincipal.h"
#include <gtest/gtest.h>
#include <memory>

using namespace shell;

namespace {

class AcessoModulo : public AmbienteWindows {
protected:
    static void SetUpTestSuite()
    {
        banco = BancoDeTeste::Novo();
        for (const char* sql : {"insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('01', 'UtilizarNFe', 'S')",
                                "insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('01', 'FrmFarmacia', 's')",
                                "insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('01', 'O''Brien', 'S')",
                                "insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'frmVendas', 'S')",
                                "insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'frmVales', 's')",
                                "insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'Nivel''2', 'S')",
                                "insert into MODULO (USUARIO, MODULO) values (5, 'TEF')"})
            banco->Conexao().ExecSQL(sql);
    }
    static void TearDownTestSuite() { banco.reset(); }
    void SetUp() override
    {
        dm.Consulta.Connection(&banco->Conexao());
        dm.MODULO.Connection(&banco->Conexao());
        DMMaster = &dm;
        frmPrincipal = &principal;
        principal.V_OPERADOR = 5;
    }
    void TearDown() override
    {
        DMMaster = nullptr;
        frmPrincipal = nullptr;
    }

    static inline std::unique_ptr<BancoDeTeste> banco;
    TfrmPrincipal principal{nullptr};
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
    principal.V_OPERADOR = 6;
    EXPECT_FALSE(Acesso_Modulo("frmVendas"));
    EXPECT_FALSE(dm.Consulta.Active());
    EXPECT_FALSE(dm.MODULO.Active());
    EXPECT_TRUE(gravador.Caixas().empty());
}

} // namespace
