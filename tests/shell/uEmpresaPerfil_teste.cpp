#include "apoio/BancoDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace {

TEST(Empresa_CodigosDe, CodigoDoPerfilPeloNomeDaEmpresa)
{
    const struct { const char* nome; const char* ini; const char* complemento; } casos[] = {
        {"ZUFEL MODAS LTDA", "ZUFEL", ""},
        {"QAVO COMERCIO", "QAVO", ""},
        {"JUX CALCADOS", "-JX", ""},      // a profile "JUX" never matches
        {"QAZ DISTRIBUIDORA", "KZQ", ""},
        {"QKW ATACADO", "KZQ", ""},
        {"ABC FARMA", "ABC", ""},
        {"AB", "AB", ""},                 // shorter than the prefix
        {"", "", ""},
        {"QOJ ZELVIA CENTRO", "QOJ", "QOJ ZELVIA"},
        {"QOJ YIQ", "QOJ", "QOJ YIQ"},
        {"zufel modas", "zuf", ""},       // exact case
        {"ÁGUA VIVA", "ÁGU", ""},         // characters, not bytes
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::string ini = "x", complemento = "x";
        shell::Empresa_CodigosDe(c.nome, ini, complemento);
        EXPECT_EQ(ini, c.ini);
        EXPECT_EQ(complemento, c.complemento);
    }
}

class EmpresaPerfilBanco : public testing::Test {
protected:
    static void SetUpTestSuite() { banco = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { banco.reset(); }
    static void Executar(const std::string& sql)
    {
        TIBCQuery q(banco->Conexao());
        q.SQL(sql);
        q.ExecSQL();
    }
    static inline std::unique_ptr<BancoDeTeste> banco;
};

TEST_F(EmpresaPerfilBanco, AreaEOPrimeiroCodigoEmOrdem)
{
    TIBCQuery q(banco->Conexao());
    std::string area = "x";
    ASSERT_TRUE(shell::Area_Primeira(q, area));
    EXPECT_EQ(area, "");  // none registered
    // Inserted out of order; the engine's natural order follows the insertion.
    Executar("insert into AREA01 (CODAREA, LOCAL) values ('020', 'FUNDOS')");
    Executar("insert into AREA01 (CODAREA, LOCAL) values ('003', 'FRENTE')");
    Executar("insert into AREA01 (CODAREA, LOCAL) values ('010', 'MEIO')");
    ASSERT_TRUE(shell::Area_Primeira(q, area));
    EXPECT_EQ(area, "003");
    EXPECT_FALSE(q.Active());
}

class ChavesDaLoja : public EmpresaPerfilBanco {
protected:
    void SetUp() override
    {
        dm.Consulta.Connection(&banco->Conexao());
        shell::DMMaster = &dm;
        antes = {shell::vCfg_UsaBancoOffLine, shell::vCfg_LOCAL_SERVER};
    }
    void TearDown() override
    {
        std::tie(shell::vCfg_UsaBancoOffLine, shell::vCfg_LOCAL_SERVER) = antes;
        Executar("delete from LOJA01_MODULO");
        shell::LojaMod_Carregar("01");
        shell::DMMaster = nullptr;
    }
    shell::TDMMaster dm{nullptr};
    std::pair<bool, bool> antes;
};

TEST_F(ChavesDaLoja, CadaChaveLigaSoASuaGlobal)
{
    const struct { const char* chave; const bool& global; } chaves[] = {
        {"UtilizarNFe", shell::vLojaMod_UtilizarNFe},
        {"UtilizarNFe_Acbr", shell::vLojaMod_UtilizarNFe_Acbr},
        {"Prod01UsarPrecoAtacado", shell::vLojaMod_Prod01UsarPrecoAtacado},
        {"Prod01UsarPrecoAtacadoSoParaFardoFechado", shell::vLojaMod_Prod01UsarPrecoAtacadoSoParaFardoFechado},
        {"frmEncomendas", shell::vLojaMod_frmEncomendas},
        {"PARAM_DESC_PROD_MAX", shell::vLojaMod_PARAM_DESC_PROD_MAX},
        {"PARAM_DESC_USUARIO_MAX", shell::vLojaMod_PARAM_DESC_USUARIO_MAX},
        {"FrenteDeCaixa_DescontoNoItem", shell::vLojaMod_FrenteDeCaixa_DescontoNoItem},
        {"frmEncomendasFechaInfParc", shell::vLojaMod_frmEncomendasFechaInfParc},
        {"frmEncomendasBloqDesconto", shell::vLojaMod_frmEncomendasBloqDesconto},
        {"frmEncomendasDigitaMaisProdVenda", shell::vLojaMod_frmEncomendasDigitaMaisProdVenda},
        {"FrenteDeCaixaImportarCompras", shell::vLojaMod_FrenteDeCaixaImportarCompras},
        {"FrenteDeCaixaImprimirCodBarraDoPedido", shell::vLojaMod_FrenteDeCaixaImprimirCodBarraDoPedido},
        {"FrmRevistaria", shell::vLojaMod_FrmRevistaria},
        {"FrmFarmacia", shell::vLojaMod_FrmFarmacia},
        {"FrmRestaurante", shell::vLojaMod_FrmRestaurante},
        {"FrmIndustria", shell::vLojaMod_FrmIndustria},
    };
    shell::vCfg_UsaBancoOffLine = false;
    for (const auto& ligada : chaves) {
        SCOPED_TRACE(ligada.chave);
        Executar("delete from LOJA01_MODULO");
        // The key on for the station's store only; another store's row is not read.
        Executar(std::string("insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('01', '") + ligada.chave +
                 "', 'S')");
        for (const auto& c : chaves)
            Executar(std::string("insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('02', '") + c.chave +
                     "', 'S')");
        shell::LojaMod_Carregar("01");
        for (const auto& c : chaves)
            EXPECT_EQ(c.global, &c.global == &ligada.global) << c.chave;
        EXPECT_EQ(shell::vLojaMod_SemDescontoNoItem, !shell::vLojaMod_FrenteDeCaixa_DescontoNoItem);
    }

    // Off-line mode: the pre-sale switch counts only on the station's local database.
    Executar("update LOJA01_MODULO set MODULO = 'frmEncomendas' where CODLOJA = '01'");
    shell::vCfg_UsaBancoOffLine = true;
    shell::vCfg_LOCAL_SERVER = true;
    shell::LojaMod_Carregar("01");
    EXPECT_TRUE(shell::vLojaMod_frmEncomendas);
    shell::vCfg_LOCAL_SERVER = false;
    shell::LojaMod_Carregar("01");
    EXPECT_FALSE(shell::vLojaMod_frmEncomendas);
}

} // namespace
