#include "financeiro/GanchosFinanceiro.h"
#include "core/bibliotecaDB.h"
#include "plataforma/windows/Pastas.h"
#include "shell/DMMasterDeTeste.h"
#include "shell/uLojaParametros.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace shell;
namespace fs = std::filesystem;

namespace {

// The main data module saves the store accounts' bank files through the financial subsystem.
class DMMasterFinanceiro : public DMMasterTeste {
protected:
    void SetUp() override
    {
        DMMasterTeste::SetUp();
        financeiro::Ganchos_Ligar();
    }
    void TearDown() override
    {
        DMMaster_GravaArquivoCedenteWS = nullptr;
        DMMasterTeste::TearDown();
    }
};

} // namespace

TEST_F(DMMasterFinanceiro, ContasDasLojasComOsArquivosDoCertificado)
{
    BancoEmbutido();
    FireDACDeTeste segunda;  // the accounts are read on the second stack
    TDMMaster& m = Modulo();
    m.IBServer.Connect();
    EXPECT_FALSE(m.CdsLoja01Cc_Abrir(nullptr, false));
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_FALSE(m.CdsLoja01Cc_Abrir(nullptr, true));
    EXPECT_EQ(gravador.Ultima().texto, "Não foi possível encontrar nenhum conta cadastrada!");

    ASSERT_TRUE(core::Sql_Executar(m.Consulta,
                                   "insert into LOJA01_CC (ID, LOJA, BANCO, CEDENTEWS_ARQUIVOCRT) values (7, '02', "
                                   "'001', :CRT)",
                                   {{"CRT", TValor::Binario(std::string("CERT\0DATA", 9))}}, false, true));
    ASSERT_TRUE(core::Sql_Executar(m.Consulta, "insert into LOJA01_CC (ID, LOJA, BANCO) values (3, '01', 'CL')",
                                   false, true));
    vLoja01_CNPJ[2] = "11.222.333/0001-81";
    fs::create_directories(CaminhoReal("C:\\Mervan"));  // made by the start-up
    ASSERT_TRUE(m.CdsLoja01Cc_Abrir(nullptr, true));
    EXPECT_EQ(m.CdsLoja01Cc.RecordCount(), 2);
    EXPECT_EQ(m.CdsLoja01Cc.FieldByName("Id").AsInteger(), 3);  // by store, then id
    EXPECT_FALSE(m.CdsLoja01Cc_Locate("abc"));
    ASSERT_TRUE(m.CdsLoja01Cc_Locate("7"));

    // The certificate went to its file on the post (the CNPJ's digits in the name); no key, no file.
    const std::string crt = m.CdsLoja01Cc.FieldByName("CedenteWS_ArquivoCRT_File").AsString();
    EXPECT_EQ(crt, "C:\\Mervan\\CedWs02_000007_11222333000181.Crt");
    std::ifstream f(CaminhoReal(crt), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), std::string("CERT\0DATA", 9));
    EXPECT_EQ(m.CdsLoja01Cc.FieldByName("CedenteWS_ArquivoKEY_File").AsString(), "");
    EXPECT_EQ(m.CdsLoja01Cc.FieldByName("lkCedenteWS_ArquivoCRT").AsString(), "Arquivo anexado");
    EXPECT_EQ(m.CdsLoja01Cc.FieldByName("lkCedenteWS_ArquivoKEY").AsString(), "");
    vLoja01_CNPJ[2].clear();
}

TEST_F(DMMasterFinanceiro, CertificadoQueNaoSeGravaNaoDaNomeDeArquivo)
{
    BancoEmbutido();
    FireDACDeTeste segunda;  // the accounts are read on the second stack
    TDMMaster& m = Modulo();
    m.IBServer.Connect();
    ASSERT_TRUE(core::Sql_Executar(m.Consulta,
                                   "insert into LOJA01_CC (ID, LOJA, BANCO, CEDENTEWS_ARQUIVOCRT) values (8, '03', "
                                   "'001', :CRT)",
                                   {{"CRT", TValor::Binario(std::string("CERT"))}}, false, true));
    // A folder where the file should go: nothing can be written there.
    fs::create_directories(CaminhoReal("C:\\Mervan\\CedWs03_000008_SemCNPJ.Crt"));
    ASSERT_TRUE(m.CdsLoja01Cc_Abrir(nullptr, true));
    ASSERT_TRUE(m.CdsLoja01Cc_Locate("8"));
    EXPECT_EQ(m.CdsLoja01Cc.FieldByName("CedenteWS_ArquivoCRT_File").AsString(), "");
    EXPECT_EQ(m.CdsLoja01Cc.FieldByName("lkCedenteWS_ArquivoCRT").AsString(), "Arquivo anexado");
}
