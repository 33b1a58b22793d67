#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include "PrincipalDosServicos.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include <filesystem>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using namespace shell;
namespace fs = std::filesystem;

namespace {

using TLinhasLoja = std::vector<std::tuple<std::string, std::string, std::string>>;  // CODLOJA, MODULO, ENTRAR

class LojaParametros : public AmbienteWindows {
protected:
    static void SetUpTestSuite() { banco = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { banco.reset(); }
    void SetUp() override
    {
        DMMaster = &dm;
        vCfg_UsaBancoOffLine = false;
        vCfg_LOCAL_SERVER = false;
        vCfg_ACBrTipoTEF = true;
        vCfg_ACBrTefQRCode = 4;
        vCfg_Caixa_Num = 1;
        vCfg_TIPO_TEF = 0;
        vCfg_LojaNum = 1;
        banco->Conexao().ExecSQL("delete from LOJA01_MODULO");
        banco->Conexao().ExecSQL("delete from LOJA01");
    }
    void TearDown() override { DMMaster = nullptr; }  // not the module about to go
    static void Loja(const std::string& cod, const std::string& desc, const std::string& pos = "N")
    {
        TIBCQuery q(banco->Conexao());
        q.SQL("insert into LOJA01 (CODLOJA, DESCLOJA, CNPJ, CIDADE, UF, TAXA_ENTREGA, TEM_CARTAO_POS, OBSNFE) "
              "values (:C, :D, :CNPJ, 'Campinas', 'SP', 7.5, :POS, :OBS)");
        q.ParamByName("C").AsString(cod);
        q.ParamByName("D").AsString(desc);
        q.ParamByName("CNPJ").AsString("11222333000" + cod);
        q.ParamByName("POS").AsString(pos);
        q.ParamByName("OBS").AsString("Obs " + cod);
        q.ExecSQL();
    }
    bool Arrays()
    {
        TIBCQuery q(banco->Conexao());
        return Loja01_ArraysCarregar(q);
    }
    bool Modulos(const TLinhasLoja& linhas, const std::string& loja)
    {
        TIBCQuery q(banco->Conexao());
        for (const auto& [cod, modulo, entrar] : linhas) {
            q.SQL("insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values (:C, :M, :E)");
            q.ParamByName("C").AsString(cod);
            q.ParamByName("M").AsString(modulo);
            q.ParamByName("E").AsString(entrar);
            q.ExecSQL();
        }
        return Loja01Modulo_Carregar(q, loja);
    }
    // Every SQL log written under the work root, concatenated (they are kept in the Windows code page).
    std::string Logs() const
    {
        std::string tudo;
        std::error_code ec;
        const fs::path raiz = CaminhoReal("C:\\Mervan\\Log");
        if (!fs::exists(raiz, ec))
            return tudo;
        for (const auto& e : fs::recursive_directory_iterator(raiz, ec))
            if (e.path().string().ends_with("_SQL.LOG")) {
                std::ifstream f(e.path(), std::ios::binary);
                std::ostringstream s;
                s << f.rdbuf();
                tudo += Cp1252ParaUtf8(s.str());
            }
        return tudo;
    }

    static inline std::unique_ptr<BancoDeTeste> banco;
    GravadorMensagens gravador;
    PrincipalDosServicos principal;
    TDMMaster dm{nullptr};
};

} // namespace

TEST(Loja_Indice, SoCodigosDe1a60)
{
    const struct { const char* cod; int k; } casos[] = {
        {"01", 1}, {"1", 1}, {"60", 60}, {" 7", 7}, {"61", 0}, {"00", 0}, {"-1", 0}, {"AB", 0}, {"", 0}, {"1A", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cod);
        EXPECT_EQ(Loja_Indice(c.cod), c.k);
    }
}

TEST_F(LojaParametros, ArraysPreenchidosPorCodigoEATabelaDeLojas)
{
    Loja("02", "Centro", "s");
    Loja("01", "Matriz", "S");
    Loja("60", "Ultima");
    const std::string razao = "COMERCIO DE ARTIGOS DOMESTICOS DO CENTRO LTDA";  // 45 characters
    banco->Conexao().ExecSQL("update LOJA01 set RAZAO_SOCIAL = '" + razao + "' where CODLOJA = '01'");
    ASSERT_TRUE(Arrays());

    EXPECT_EQ(vLoja01_DESCLOJA[1], "Matriz");
    EXPECT_EQ(vLoja01_DESCLOJA[2], "Centro");
    EXPECT_EQ(vLoja01_DESCLOJA[60], "Ultima");
    EXPECT_EQ(vLoja01_CODLOJA[2], "02");
    EXPECT_EQ(vLoja01_CNPJ[60], "1122233300060");
    EXPECT_EQ(vLoja01_CIDADE[1], "Campinas");
    EXPECT_EQ(vLoja01_ObsNfe[2], "Obs 02");
    EXPECT_EQ(vLoja01_Taxa_Entrega[1], Currency::DeBruto(75000));
    EXPECT_EQ(vLoja01_DESCLOJA[3], "");  // no row
    EXPECT_EQ(vLoja01_Taxa_Entrega[3], Currency());

    EXPECT_EQ(dm.cdsLoja01.RecordCount(), 3);
    EXPECT_EQ(dm.cdsLoja01.FieldByName("CODLOJA").AsString(), "01");  // on the first row
    EXPECT_TRUE(dm.LojaTemPOS("01"));
    EXPECT_TRUE(dm.LojaTemPOS("02"));  // either case
    EXPECT_FALSE(dm.LojaTemPOS("60"));
    EXPECT_FALSE(dm.LojaTemPOS("07"));  // not a store
    ASSERT_TRUE(dm.CdsLoja01_Locate("01"));
    EXPECT_EQ(dm.cdsLoja01.FieldByName("RAZAO_SOCIAL").AsString(), razao);  // not cut
    EXPECT_EQ(vLoja01_RAZAO_SOCIAL[1], razao);
    EXPECT_TRUE(dm.CdsLoja01_Locate("60"));
    EXPECT_EQ(dm.cdsLoja01.FieldByName("DESCLOJA").AsString(), "Ultima");

    // A second load starts from empty arrays.
    banco->Conexao().ExecSQL("delete from LOJA01 where CODLOJA = '60'");
    ASSERT_TRUE(Arrays());
    EXPECT_EQ(vLoja01_DESCLOJA[60], "");
    EXPECT_EQ(dm.cdsLoja01.RecordCount(), 2);
}

TEST_F(LojaParametros, CodigosDeLojaInvalidosIgnoradosComAvisoNoLog)
{
    Loja("AB", "Letras");
    Loja("61", "Fora");
    Loja("03", "Valida");
    ASSERT_TRUE(Arrays());
    EXPECT_EQ(vLoja01_DESCLOJA[3], "Valida");  // the stores after a bad one still load
    EXPECT_EQ(dm.cdsLoja01.RecordCount(), 3);

    ASSERT_TRUE(Modulos({{"AB", "ChavePIX", "S"},
                         {"99", "[FrenteDeCaixaFechamentoMsgF10|x]", ""},
                         {"99", "[NFCeToken|y]", ""},
                         {"03", "[NFCeToken|token-03]", ""}},
                        "03"));
    EXPECT_EQ(vLojaPar_NFCeToken[3], "token-03");
    EXPECT_TRUE(gravador.Caixas().empty());

    const std::string log = Logs();
    EXPECT_NE(log.find("Código de loja inválido \"AB\""), std::string::npos) << log;
    EXPECT_NE(log.find("Código de loja inválido \"61\""), std::string::npos);
    // Once per code and load, whatever the number of its rows.
    const std::string aviso99 = "Código de loja inválido \"99\"";
    const size_t primeiro = log.find(aviso99);
    ASSERT_NE(primeiro, std::string::npos);
    EXPECT_EQ(log.find(aviso99, primeiro + 1), std::string::npos);
}

TEST_F(LojaParametros, PadroesAntesDasLinhas)
{
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kRegistro_ChaveEstacao, true));
        reg.WriteString("FrenteDeCaixa_OperadoraTefCnpj", "00000000000191");
    }
    ASSERT_TRUE(Modulos({{"01", "[ChavePIX|chave@exemplo]", ""}, {"01", "PixPrintNaPreVenda", "N"}}, "01"));
    ASSERT_EQ(vLojaPar_ChavePIX, "chave@exemplo");
    ASSERT_FALSE(vLojaPar_PixPrintNaPreVenda);

    banco->Conexao().ExecSQL("delete from LOJA01_MODULO");
    ASSERT_TRUE(Modulos({}, "01"));
    EXPECT_EQ(vLojaPar_ChavePIX, "");
    EXPECT_TRUE(vLojaPar_PixPrintNaPreVenda);
    EXPECT_TRUE(vLojaPar_PixPrintNaFrenteDeCaixa);
    EXPECT_TRUE(vLojaPar_PixPrintNaFrenteDeCaixa_Comprovante);
    EXPECT_EQ(vLojaPar_FrenteDeCaixa_OperadoraTefCnpj, "00000000000191");  // no row: the station's
    EXPECT_EQ(vLojaPar_FrenteDeCaixa_TefApiCapptaQtMaxParcelas[1], 1);
    EXPECT_TRUE(vLojaPar_frmEncomendasVendaInformaOperador[60]);
    EXPECT_EQ(vLojaPar_RegimeTributario[1], 0);
    EXPECT_FALSE(vCrmBonusConfigurado);
    EXPECT_TRUE(vVendaEstadoLivre);
    EXPECT_EQ(vLojaPar_PosMP_MacId.CaixaNum, -1);
}

TEST_F(LojaParametros, ConfiguracoesDaEstacaoSoDaPropriaLoja)
{
    ASSERT_TRUE(Modulos({{"01", "[ChavePIX|chave-01]", ""},
                         {"02", "[ChavePIX|chave-02]", ""},
                         {"01", "EXIBIR_ESTOQUE", "S"},
                         {"02", "[FrenteDeCaixa_OperadoraTefCnpj|99888777000166]", ""},
                         {"02", "[FrenteDeCaixa_OperadoraTefCodigo|1.234]", ""},
                         {"02", "[RegimeTributario1Aliquota|2,5]", ""},
                         {"02", "[CrmBonusVendaMinVl|1.000,00]", ""},
                         {"02", "ESTOQUE_TOTAL", "s"}},
                        "02"));
    EXPECT_EQ(vLojaPar_ChavePIX, "chave-02");
    EXPECT_FALSE(vLojaPar_EXIBIR_ESTOQUE);
    EXPECT_EQ(vLojaPar_FrenteDeCaixa_OperadoraTefCnpj, "99888777000166");
    EXPECT_EQ(vLojaPar_FrenteDeCaixa_OperadoraTefCodigo, 1234);
    EXPECT_EQ(vLojaPar_RegimeTributario1Aliquota, Currency::DeBruto(25000));
    EXPECT_EQ(vLojaPar_CrmBonusVendaMinVl, Currency(1000));
    EXPECT_FALSE(vLojaPar_ESTOQUE_TOTAL);
}

TEST_F(LojaParametros, ConfiguracoesDeCadaLoja)
{
    ASSERT_TRUE(Modulos({{"01", "RegimeTributario1", "S"},
                         {"02", "RegimeTributario3", "S"},
                         {"04", "RegimeTributario1", "S"},
                         {"04", "RegimeTributario3", "S"},
                         {"05", "RegimeTributario2", "S"},
                         {"06", "RegimeTributario3_Real", "S"},
                         {"07", "RegimeTributario3_Real", "S"},
                         {"07", "RegimeTributario3_Presumido", "S"},
                         {"01", "[ReducaoDeBaseDeCalculo_cBenef|  SP123  ]", ""},
                         {"01", "[FrenteDeCaixa_TefApiCapptaModo|5]", ""},
                         {"02", "[FrenteDeCaixa_TefApiCapptaModo|0]", ""},
                         {"01", "[FrmRestaurante_QtMesas|12,7]", ""},
                         {"02", "[FrenteDeCaixa_TefApiCapptaQtMaxParcelas|6]", ""},
                         {"02", "frmEncomendasVendaInformaOperador", "N"},
                         {"03", "[NFeCert_Senha|segredo]", ""}},
                        "01"));
    EXPECT_EQ(vLojaPar_RegimeTributario[1], 1);
    EXPECT_EQ(vLojaPar_RegimeTributario[2], 3);
    EXPECT_EQ(vLojaPar_RegimeTributario[3], 0);
    EXPECT_EQ(vLojaPar_RegimeTributario[4], 1);  // the first one on wins
    EXPECT_EQ(vLojaPar_RegimeTributario[5], 2);
    EXPECT_TRUE(vLojaPar_RegimeTributarioPresumido[1]);   // not real
    EXPECT_FALSE(vLojaPar_RegimeTributarioPresumido[6]);  // real, not presumed
    EXPECT_TRUE(vLojaPar_RegimeTributarioPresumido[7]);   // real but presumed on
    EXPECT_TRUE(vLojaPar_RegimeTributario3_Real[6]);
    EXPECT_EQ(vLojaPar_ReducaoDeBaseDeCalculo_cBenef[1], "SP123");
    EXPECT_EQ(vLojaPar_FrenteDeCaixa_TefApiCapptaModo[1], 1);
    EXPECT_EQ(vLojaPar_FrenteDeCaixa_TefApiCapptaModo[2], 0);
    EXPECT_EQ(vLojaPar_FrmRestaurante_QtMesas[1], 12);
    EXPECT_EQ(vLojaPar_FrenteDeCaixa_TefApiCapptaQtMaxParcelas[2], 6);
    EXPECT_FALSE(vLojaPar_frmEncomendasVendaInformaOperador[2]);
    EXPECT_TRUE(vLojaPar_frmEncomendasVendaInformaOperador[1]);
    EXPECT_EQ(vLojaPar_NFeCert_Senha[3], "segredo");  // other stores' rows fill their elements too
}

TEST_F(LojaParametros, FechamentoRapidoLigaOTefDoComponenteEApagaOMarcador)
{
    const fs::path marcador = CaminhoReal(vArqInstancias);
    fs::create_directories(marcador.parent_path());
    std::ofstream(marcador) << "x";
    vCfg_ACBrTipoTEF = false;
    ASSERT_TRUE(Modulos({{"01", "FrenteDeCaixaFechamentoRapido", "S"}}, "01"));
    EXPECT_TRUE(vLojaPar_FrenteDeCaixaFechamentoRapido);
    EXPECT_TRUE(vCfg_ACBrTipoTEF);
    EXPECT_EQ(vCfg_ACBrTefQRCode, 0);
    EXPECT_FALSE(fs::exists(marcador));

    // Without the quick closing nor the Cappta client the marker stays.
    banco->Conexao().ExecSQL("delete from LOJA01_MODULO");
    std::ofstream(marcador) << "x";
    vCfg_ACBrTefQRCode = 4;
    ASSERT_TRUE(Modulos({}, "01"));
    EXPECT_EQ(vCfg_ACBrTefQRCode, 4);
    EXPECT_TRUE(fs::exists(marcador));

    // The Cappta client of the station's store: single copy too.
    ASSERT_TRUE(Modulos({{"01", "FrenteDeCaixa_TefApiCappta", "S"}}, "01"));
    EXPECT_TRUE(Loja_TefApiCappta());
    EXPECT_FALSE(fs::exists(marcador));
    EXPECT_FALSE(Loja_TefApiCapptaDaLoja(2));
    vCfg_TIPO_TEF = 1;
    EXPECT_FALSE(Loja_TefApiCappta());
}

TEST_F(LojaParametros, TerminalDoCaixaDaEstacao)
{
    vCfg_Caixa_Num = 2;
    ASSERT_TRUE(Modulos({{"01", "[PosMP_MacId|Cx=1;Id=AAA;PosId=10]", ""},
                         {"01", "[PosMP_MacId|Cx=2;Id=BBB;PosId=20;StoreId=S1;ExternalPosId=E2]", ""},
                         {"01", "[PosMP_MacId|Cx=2;Id=CCC;PosId=30]", ""},  // already bound
                         {"02", "[PosMP_MacId|Cx=2;Id=DDD]", ""}},          // another store
                        "01"));
    EXPECT_EQ(vLojaPar_PosMP_MacId.CaixaNum, 2);
    EXPECT_EQ(vLojaPar_PosMP_MacId.Devices_Id, "BBB");
    EXPECT_EQ(vLojaPar_PosMP_MacId.Devices_PosId, 20);
    EXPECT_EQ(vLojaPar_PosMP_MacId.Devices_StoreId, "S1");
    EXPECT_EQ(vLojaPar_PosMP_MacId.Devices_ExternalPosId, "E2");

    vCfg_Caixa_Num = 3;
    ASSERT_TRUE(Modulos({}, "01"));
    EXPECT_EQ(vLojaPar_PosMP_MacId.CaixaNum, -1);
    EXPECT_EQ(vLojaPar_PosMP_MacId.Devices_Id, "");

    // A binding that names no cash desk binds none, not even desk 0.
    banco->Conexao().ExecSQL("delete from LOJA01_MODULO");
    vCfg_Caixa_Num = 0;
    ASSERT_TRUE(Modulos({{"01", "[PosMP_MacId|Id=EEE;PosId=5]", ""}}, "01"));
    EXPECT_EQ(vLojaPar_PosMP_MacId.Devices_Id, "");
}

TEST_F(LojaParametros, EstacaoOffLineNoBancoLocalLeSoASuaLoja)
{
    vCfg_UsaBancoOffLine = true;
    vCfg_LOCAL_SERVER = true;
    ASSERT_TRUE(Modulos({{"01", "[NFCeToken|t1]", ""}, {"02", "[NFCeToken|t2]", ""}, {"02", "[ChavePIX|p2]", ""}},
                        "02"));
    EXPECT_EQ(vLojaPar_NFCeToken[1], "");
    EXPECT_EQ(vLojaPar_NFCeToken[2], "t2");
    EXPECT_EQ(vLojaPar_ChavePIX, "p2");
    EXPECT_TRUE(vOffLineNaCarga);
}

TEST_F(LojaParametros, CrmBonusConfiguradoComOsCincoTextos)
{
    TLinhasLoja linhas = {{"01", "[CrmBonusCodLoja|1]", ""},
                      {"01", "[CrmBonusAuthorization|a]", ""},
                      {"01", "[CrmBonusCodEmpresa|e]", ""},
                      {"01", "[CrmBonusBaseURL|http://192.0.2.7]", ""}};
    ASSERT_TRUE(Modulos(linhas, "01"));
    EXPECT_FALSE(vCrmBonusConfigurado);  // no master token
    banco->Conexao().ExecSQL("delete from LOJA01_MODULO");
    linhas.push_back({"01", "[CrmBonusTokenMaster|m]", ""});
    ASSERT_TRUE(Modulos(linhas, "01"));
    EXPECT_TRUE(vCrmBonusConfigurado);
}

TEST_F(LojaParametros, BalancaEArredondamentoPeloPerfil)
{
    principal.vEmpresaIni = "WQY";
    ASSERT_TRUE(Modulos({}, "01"));
    EXPECT_EQ(std::vector<int>({vBalanca_CodigoIni, vBalanca_CodigoTam, vBalanca_ValorTipo, vBalanca_ValorIni,
                                vBalanca_ValorTam, vBalanca_ValorDecimais}),
              std::vector<int>({2, 5, 1, 7, 6, 3}));
    EXPECT_TRUE(core::vArredondarMultiplicacao);

    principal.vEmpresaIni = "ABC";
    ASSERT_TRUE(Modulos({}, "01"));
    EXPECT_EQ(std::vector<int>({vBalanca_CodigoIni, vBalanca_CodigoTam, vBalanca_ValorTipo, vBalanca_ValorIni,
                                vBalanca_ValorTam, vBalanca_ValorDecimais}),
              std::vector<int>({2, 4, 2, 6, 7, 2}));
    EXPECT_FALSE(core::vArredondarMultiplicacao);
    EXPECT_FALSE(vLojaPar_FrmVenda_CadCliente_Resumido_Clie01Dep);

    principal.vEmpresaIni = "KWZ";
    ASSERT_TRUE(Modulos({}, "01"));
    EXPECT_TRUE(vLojaPar_FrmVenda_CadCliente_Resumido_Clie01Dep);
}

TEST_F(LojaParametros, FalhaDaLeituraMostraAsMensagens)
{
    banco->Conexao().ExecSQL("alter table LOJA01_MODULO alter column ENTRAR to ENTRAR_X");
    const bool ok = Loja01_ParametrosCarregar(&principal, banco->Conexao(), "01");
    banco->Conexao().ExecSQL("alter table LOJA01_MODULO alter column ENTRAR_X to ENTRAR");
    EXPECT_FALSE(ok);
    const auto textos = gravador.Textos();
    ASSERT_GE(textos.size(), 2u);
    EXPECT_EQ(textos[textos.size() - 2],
              "Não foi possível carregar algumas informações de parametros,\n\r"
              "seu banco de dados pode não estar atualizado, o sistema pode\n\r"
              "funcionar de maneira incorreta, informe a equipe de suporte!");
    EXPECT_EQ(textos.back(),
              "Ocorreu um erro ao abrir os parametros de loja,\r\nfavor feche o sistema e abra novamente,\r\n"
              "caso o erro persista informe a equipe técnica!");

    gravador.Esquecer();
    Loja("01", "Matriz");
    EXPECT_TRUE(Loja01_ParametrosCarregar(&principal, banco->Conexao(), "01"));
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(vLoja01_DESCLOJA[1], "Matriz");
}
