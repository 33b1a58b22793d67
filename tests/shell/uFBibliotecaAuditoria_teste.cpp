#include "MestreDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaWindows.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uFBibliotecaAuditoria.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace shell;

namespace {

constexpr const char* kColunas =
    "IDMACLOGIN, END_MAC, VERSAO, COD_USR, DATA, OPERACAO, NOME_TABELA, NOME_CHAVEANDVALUE, NOME_CAMPO, "
    "VALOR_ANTERIOR, VALOR_NOVO";

// The audit host and both stacks over a copy of a fresh database; the clock between two seconds.
class Auditoria : public ComOsMestres {
protected:
    Auditoria() : ComOsMestres(0.4) {}

    // Every audit row, its columns joined by "|" with "<null>" for SQL null, in the order written.
    std::vector<std::string> Linhas()
    {
        return Banco_Linhas(mestre->Arquivo(), std::string("select ") + kColunas +
                                                   " from AD_GERAL_TEXTO order by DATA, NOME_TABELA, NOME_CAMPO");
    }
    // The columns after DATA: operation, table, key, field, old and new value.
    std::vector<std::string> Conteudos()
    {
        std::vector<std::string> r;
        for (const std::string& l : Linhas()) {
            std::string::size_type p = 0;
            for (int i = 0; i < 5; ++i)
                p = l.find('|', p) + 1;
            r.push_back(l.substr(p));
        }
        return r;
    }
    void Limpar() { mestre->Escrever("delete from AD_GERAL_TEXTO"); }
};

TEST_F(Auditoria, AlteracaoDeTextosIguaisNaoGravaEMaiusculaContraMinusculaGrava)
{
    TIBCQuery& q = DMMaster->Consulta;
    EXPECT_TRUE(Auditoria_Alteracao(q, "Clie01", "Codigo='1'", "Nome", "'ana'", "'ana'"));
    EXPECT_TRUE(Linhas().empty());
    EXPECT_TRUE(Auditoria_Alteracao(q, "Clie01", "Codigo='1'", "Nome", "'ANA'", "'ana'"));
    EXPECT_EQ(Conteudos(), std::vector<std::string>{"U|CLIE01|CODIGO='1'|NOME|'ANA'|'ana'"});
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(Auditoria, LinhaGuardaOsLiteraisComNomesEmMaiusculasEAPalavraNullComoNulo)
{
    const struct { int operacao; const char* tabela; const char* chave; const char* campo; const char* anterior;
                   const char* novo; const char* linha; } casos[] = {
        // The word null in any case is SQL null, in the field and in both values.
        {1, "clie01", "codigo='1'", "null", "NULL", "Null", "U|CLIE01|CODIGO='1'|<null>|<null>|<null>"},
        // The key is upper-cased whole (a-z only), the old value keeps its case and its quotes.
        {1, "Lista_Evento", "Codigo='Ab1' and Nome='joão'", "Obs", "'Maria D''Ávila'", "'x'",
         "U|LISTA_EVENTO|CODIGO='AB1' AND NOME='JOãO'|OBS|'Maria D''Ávila'|'x'"},
        // The quoted text 'NULL' is a value, not the word.
        {0, "pedi01", "pedido='1'", "obs", "null", "'NULL'", "I|PEDI01|PEDIDO='1'|OBS|<null>|'NULL'"},
        {2, "Pedi01", "pedido='2'", "null", "null", "null", "D|PEDI01|PEDIDO='2'|<null>|<null>|<null>"},
        // A secret field: the values never reach the trail.
        {1, "Usuario", "codigo=7", "Senha", "'123'", "'456'", "U|USUARIO|CODIGO=7|SENHA|***|***"},
        {0, "Loja01_Modulo", "codloja='01'", "Token", "null", "'abc'", "I|LOJA01_MODULO|CODLOJA='01'|TOKEN|<null>|***"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        Limpar();
        ASSERT_TRUE(FBibliotecaAuditoria->Auditoria_Gravar(DMMaster->Consulta, c.operacao, c.tabela, c.chave, c.campo,
                                                           c.anterior, c.novo));
        EXPECT_EQ(Conteudos(), std::vector<std::string>{c.linha});
    }
}

TEST_F(Auditoria, TextoMaiorQueAColunaECortadoEALinhaSeGrava)
{
    // A memo of 4500 characters (accents and quotes among them), names and a key past their columns.
    std::string memo = "'";
    for (int i = 0; i < 900; ++i)
        memo += "çã'ab";
    memo += "'";
    const std::string tabela(40, 't'), campo(40, 'c'), chave = "codigo='" + std::string(600, 'k') + "'";
    vVersao = std::string(40, '9');
    ASSERT_TRUE(Auditoria_Alteracao(DMMaster->Consulta, tabela, chave, campo, memo, "'curto'"));
    EXPECT_EQ(mestre->Ler("select char_length(NOME_TABELA), char_length(NOME_CHAVEANDVALUE), char_length(NOME_CAMPO), "
                          "char_length(VALOR_ANTERIOR), VALOR_NOVO, VERSAO from AD_GERAL_TEXTO"),
              "31|500|31|4000|'curto'|7Kd" + std::string(27, '9'));
    EXPECT_EQ(mestre->Ler("select substring(VALOR_ANTERIOR from 1 for 6), NOME_TABELA from AD_GERAL_TEXTO"),
              "'çã'ab|" + std::string(31, 'T'));
    // The host keeps what was written: the logout finds the row by it.
    EXPECT_EQ(FBibliotecaAuditoria->getVersao(), "7Kd" + std::string(27, '9'));
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(Auditoria, SemRegistroDoLoginDezColunasDepoisOnze)
{
    TIBCQuery& q = DMMaster->Consulta;
    ASSERT_TRUE(Auditoria_Inclusao(q, "Clie01", "codigo='1'"));
    EXPECT_EQ(q.SQL().find("IdMacLogin"), std::string::npos) << q.SQL();
    const std::string mac = core::Rede_EnderecoMac();
    EXPECT_EQ(Linhas(), std::vector<std::string>{"<null>|" + mac +
                                                 "|7Kd1.2.3.0|5|14/03/2026 09:05:07|I|CLIE01|CODIGO='1'|<null>|<null>|<null>"});
    // The host describes the row just built.
    EXPECT_EQ(FBibliotecaAuditoria->getEnd_Mac(), mac);
    EXPECT_EQ(FBibliotecaAuditoria->getVersao(), "7Kd1.2.3.0");
    EXPECT_EQ(FBibliotecaAuditoria->getStrOperacao(), "I");
    EXPECT_EQ(FBibliotecaAuditoria->getData(), relogio.Agora());

    Limpar();
    ASSERT_TRUE(Login_RegistrarMac());
    ASSERT_GT(vIdMacLogin, 0);
    ASSERT_TRUE(Auditoria_Exclusao(q, "Clie01", "codigo='1'", "null", "null", "null"));
    EXPECT_NE(q.SQL().find("IdMacLogin"), std::string::npos);
    const auto linhas = Linhas();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].substr(0, linhas[0].find('|')), std::to_string(vIdMacLogin));
}

TEST_F(Auditoria, NaSegundaPilhaENaTransacaoDoChamador)
{
    {
        core::TSqlFDQueryLocal fd(DmMasterFireDAC->ConexaoPrincipal);
        ASSERT_TRUE(Auditoria_InclusaoCampo(*fd, "Prod01", "codprod='9'", "Preco", "12.5"));
    }
    EXPECT_EQ(Conteudos(), std::vector<std::string>{"I|PROD01|CODPROD='9'|PRECO|<null>|12.5"});

    // The row goes with the caller's change: rolled back together.
    Limpar();
    TIBCTransaction tr(DMMaster->IBServer);
    TIBCQuery q(DMMaster->IBServer, tr);
    tr.StartTransaction();
    ASSERT_TRUE(Auditoria_Alteracao(q, "Prod01", "codprod='9'", "Preco", "12.5", "13"));
    tr.Rollback();
    EXPECT_TRUE(Linhas().empty());
}

TEST_F(Auditoria, CamposDoDataSetAntesEDepoisDaEdicao)
{
    TVirtualTable vt;
    vt.Name("vtLote");
    vt.AddField("VALIDADE", ftDate);
    vt.AddField("LOTE", ftString, 20);
    vt.AddField("OBS", ftString, 20);
    vt.AddField("PRECO", ftFloat);
    vt.CreateDataSet();
    vt.Append();
    vt.FieldByName("LOTE").AsString("L1");
    vt.FieldByName("OBS").AsString("igual");
    vt.FieldByName("PRECO").AsFloat(10.5);
    vt.Post();
    vt.Edit();
    vt.FieldByName("VALIDADE").AsDateTime(EncodeDate(2025, 12, 31));
    vt.FieldByName("LOTE").AsString("L2");
    vt.FieldByName("PRECO").AsFloat(12.25);

    TIBCQuery& q = DMMaster->Consulta;
    EXPECT_TRUE(Auditoria_AlteracaoCampoData(q, vt, "Qtda01Lote", "lote='L1'", "Validade"));
    EXPECT_TRUE(Auditoria_AlteracaoCamposTexto(q, vt, "Qtda01Lote", "lote='L1'", {"Obs", "Lote"}));
    EXPECT_TRUE(Auditoria_AlteracaoCamposNumero(q, vt, "Qtda01Lote", "lote='L1'", {"Preco"}));
    EXPECT_TRUE(Auditoria_AlteracaoCamposData(q, vt, "Qtda01Lote", "lote='L1'", {}));
    EXPECT_EQ(Conteudos(), (std::vector<std::string>{"U|QTDA01LOTE|LOTE='L1'|LOTE|'L1'|'L2'",
                                                     "U|QTDA01LOTE|LOTE='L1'|PRECO|10.5|12.25",
                                                     "U|QTDA01LOTE|LOTE='L1'|VALIDADE|<null>|'31.12.2025'"}));
}

TEST_F(Auditoria, ComponenteSemSuporteMostraONomeENaoGrava)
{
    TClientDataSet cds;
    cds.Name("cdsClientes");
    TVirtualTable vt;
    vt.Name("vtClientes");
    vt.AddField("NOME", ftString, 20);
    vt.CreateDataSet();
    vt.Append();
    vt.FieldByName("NOME").AsString("A");
    vt.Post();
    vt.Edit();

    EXPECT_FALSE(Auditoria_Inclusao(cds, "Clie01", "codigo='1'"));
    EXPECT_FALSE(Auditoria_AlteracaoCampoTexto(cds, vt, "Clie01", "codigo='1'", "Nome"));
    // A virtual table may compare: equal values answer true, a difference cannot be written.
    EXPECT_TRUE(Auditoria_AlteracaoCampoTexto(vt, vt, "Clie01", "codigo='1'", "Nome"));
    vt.FieldByName("NOME").AsString("B");
    EXPECT_FALSE(Auditoria_AlteracaoCampoTexto(vt, vt, "Clie01", "codigo='1'", "Nome"));

    const auto caixas = gravador.Caixas();
    ASSERT_EQ(caixas.size(), 3u);
    EXPECT_EQ(caixas[0].tipo, core::cmtInformation);
    EXPECT_EQ(caixas[0].texto, "Não foi possível executar o SQL no componente 'cdsClientes'!");
    EXPECT_EQ(caixas[1].texto, caixas[0].texto);
    EXPECT_EQ(caixas[2].texto, "Não foi possível executar o SQL no componente 'vtClientes'!");
    EXPECT_TRUE(Linhas().empty());
}

TEST(Auditoria_VariantParaSql, TextoPorTipoDeCampo)
{
    const struct { TValor valor; TFieldType tipo; const char* sql; } casos[] = {
        {TValor(), ftString, "null"},
        {TValor(), ftBlob, "null"},  // null of any kind
        {TValor("O'Brien"), ftString, "'O''Brien'"},
        {TValor::Data(EncodeDate(2025, 12, 31) + EncodeTime(14, 7, 9)), ftDate, "'31.12.2025'"},
        {TValor::Data(EncodeDate(2025, 12, 31) + EncodeTime(14, 7, 9)), ftDateTime, "'31.12.2025 14:07:09'"},
        {TValor(1234.5), ftFloat, "1234.5"},
        {TValor(Currency::DeBruto(101000)), ftCurrency, "10.1"},
        {TValor(42), ftInteger, "42"},
        {TValor("abc"), ftBlob, "antes"},  // another kind leaves the text as it was
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        std::string sql = "antes";
        Auditoria_VariantParaSql(c.valor, c.tipo, sql);
        EXPECT_EQ(sql, c.sql);
    }
}

} // namespace
