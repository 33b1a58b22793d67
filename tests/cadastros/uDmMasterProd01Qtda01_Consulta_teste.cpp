#include "cadastros/uDmMasterProd01Qtda01.h"
#include "estado/EmpresaPerfil.h"
#include "shell/MestreDeTeste.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>
#include <memory>

using cadastros::TDmMasterProd01Qtda01;

namespace uDmMasterProd01Qtda01_Consulta_teste {

void Perfil(const std::string& perfil, const std::string& empresa = "LOJA TESTE")
{
    estado::empresa.vEmpresaIni = perfil;
    shell::vEmpresa = empresa;
}

TEST(ConsultaProd01_Codigo, NormalizaCodigoGradeEEtiquetaDeBalanca)
{
    const struct {
        const char* perfil;
        const char* empresa;
        bool gradeUnica;
        const char* codigo;
        const char* normalizado;
        bool barras;
    } casos[] = {
        {"", "LOJA", false, "12", "00012", false},                 // a bare product code
        {"", "LOJA", true, "12", "00012001", false},               // one grade per product
        {"", "QEZO LTDA", false, "12", "00012001", false},
        {"", "LOJA", false, "00012002", "00012002", false},
        {"", "LOJA", true, "123456", "123456", true},              // 6 and 7 characters are barcodes
        {"", "LOJA", false, "7891000315507", "7891000315507", true},
        {"", "LOJA", false, "2012345678901", "00123001", false},   // scale label: characters 2 to 5
        {"", "LOJA", false, "2 01234567890", "00012001", false},   // trimmed before the padding
        {"YQZ", "LOJA", false, "2012345678901", "2012345678901", true},
        {"", "LOJA", false, "3012345678901", "3012345678901", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.perfil) + "/" + c.empresa + "/" + c.codigo);
        Perfil(c.perfil, c.empresa);
        shell::vPar_GRADE_UNICA = c.gradeUnica;
        bool barras = !c.barras;
        EXPECT_EQ(cadastros::ConsultaProd01_Codigo(c.codigo, barras), c.normalizado);
        EXPECT_EQ(barras, c.barras);
    }
}

// 00010 with three grades (the second with a barcode, the third with a related one), 00020 kept only under "00U",
// 00030 discontinued (its barcode also a related one of 00123), 00040 inactive, 00123 the product of a scale label, 00050 holding the label's digits as its
// barcode, and VALES.
class ConsultaProd01 : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        Perfil("");
        for (const char* sql : {
                 "insert into PROD01 (CODPROD, DESCR, REFE, DTECE, VENDA, NCM) values ('00010', 'CAMISA', 'R10', 'A', 50, '61091000')",
                 "insert into PROD01 (CODPROD, DESCR, DTECE) values ('00020', 'AULA AVULSA', 'A')",
                 "insert into PROD01 (CODPROD, DESCR, DTECE) values ('00030', 'BONE', 'F')",
                 "insert into PROD01 (CODPROD, DESCR, DTECE) values ('00040', 'MEIA', 'I')",
                 "insert into PROD01 (CODPROD, DESCR, DTECE) values ('00123', 'QUEIJO', 'A')",
                 "insert into PROD01 (CODPROD, DESCR, DTECE) values ('00050', 'ROTULO', 'A')",
                 "insert into PROD01 (CODPROD, DESCR, DTECE) values ('VALES', 'VALE', 'A')",
                 "insert into PROD01_NCM (NCM, CEST) values ('61091000', '2806300')",
                 "insert into QTDA01 (CODPROD, NUMERO, LOJA1, LOJA2, TOTAL) values ('00010', '001', 5, 50, 55)",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, LOJA2, TOTAL) values ('00010', '002', '7891000315507', 6, 60, 66)",
                 "insert into QTDA01 (CODPROD, NUMERO, LOJA1, LOJA2, TOTAL) values ('00010', '003', 7, 70, 77)",
                 "insert into QTDA01 (CODPROD, NUMERO, LOJA3) values ('00020', '00U', 9)",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1) values ('00030', '001', '789000000000', 1)",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1) values ('00123', '001', '78912345', 2)",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1) values ('00040', '001', '7891234', 3)",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00050', '001', '2012345678901')",
                 "insert into QTDA01 (CODPROD, NUMERO) values ('VALES', '001')",
                 "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) values ('00010', '003', '7894900011517', 6)",
                 "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) values ('00123', '001', '789000000000', 1)",
                 "insert into RECEITA (CODPROD, NUMERO) values ('00010', '002')"})
            mestre->Escrever(sql);
        q = std::make_unique<TIBCQuery>(shell::DMMaster->IBServer);
    }
    void TearDown() override
    {
        q.reset();
        ComOsMestres::TearDown();
    }
    bool Consultar(const std::string& codigo, const std::string& loja = "01", bool ativo = true, bool foraDeLinha = true)
    {
        gravador.Esquecer();
        return dm.ConsultaProd01CodBarra(*q, codigo, "T", loja, ativo, foraDeLinha);
    }
    std::string Achado() const { return dm.vCodProd + "/" + dm.vNumero; }
    // CODPROD/NUMERO of each consultation row.
    std::vector<std::string> Linhas()
    {
        std::vector<std::string> r;
        TClientDataSet& c = dm.CdsConsultaProd01;
        for (c.First(); !c.Eof(); c.Next())
            r.push_back(c.FieldByName("CODPROD").AsString() + "/" + c.FieldByName("NUMERO").AsString());
        return r;
    }

    std::unique_ptr<TIBCQuery> q;
    TDmMasterProd01Qtda01 dm{nullptr};
};

TEST_F(ConsultaProd01, CodigoSemGradeDeixaAGradeEmAbertoComOEstoqueDaPrimeira)
{
    ASSERT_TRUE(Consultar("10", "2"));
    EXPECT_EQ(Achado(), "00010/");
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"00010/", "00010/001", "00010/002", "00010/003"}));
    EXPECT_DOUBLE_EQ(dm.ConsultaProd01LocalizaEstoque("00010", ""), 50) << "copied from the first grade's row";
    EXPECT_DOUBLE_EQ(dm.ConsultaProd01LocalizaEstoque("00010", "003"), 70);
    EXPECT_DOUBLE_EQ(dm.ConsultaProd01LocalizaEstoque("00099", "001"), 0);
    EXPECT_EQ(q->RecordCount(), 3) << "the caller's query keeps the rows read";
    TClientDataSet& c = dm.CdsConsultaProd01;
    ASSERT_TRUE(c.Locate("CODPROD;NUMERO", {TValor("00010"), TValor("001")}));
    EXPECT_EQ(c.FieldByName("DESCR").AsString(), "CAMISA");
    EXPECT_EQ(c.FieldByName("Cest").AsString(), "2806300");
    EXPECT_EQ(c.FieldByName("lkQtda01_Total").AsFloat(), 55);
    EXPECT_EQ(c.FieldByName("lkQtReceita").AsString(), "0") << "without composition control: 0";
    EXPECT_FALSE(c.FieldByName("lkQtReceita").IsNull());
    EXPECT_TRUE(dm.CdsConsultaProd01CodBarra.IsEmpty()) << "no barcode was read";
}

TEST_F(ConsultaProd01, GradeCodigoDeBarrasERelacionado)
{
    shell::vPar_Prod01UsarControleDeComposicao = true;
    ASSERT_TRUE(Consultar("00010002"));
    EXPECT_EQ(Achado(), "00010/002");
    EXPECT_DOUBLE_EQ(dm.ConsultaProd01LocalizaEstoque("00010", "002"), 6);
    ASSERT_TRUE(dm.CdsConsultaProd01.Locate("CODPROD;NUMERO", {TValor("00010"), TValor("002")}));
    EXPECT_EQ(dm.CdsConsultaProd01.FieldByName("lkQtReceita").AsInteger(), 1);

    ASSERT_TRUE(Consultar("7891000315507", "1"));
    EXPECT_EQ(Achado(), "00010/002");
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"00010/", "00010/002"}));
    ASSERT_EQ(dm.CdsConsultaProd01CodBarra.RecordCount(), 1);
    EXPECT_EQ(dm.CdsConsultaProd01CodBarra.FieldByName("CODBARRA").AsString(), "7891000315507");

    ASSERT_TRUE(Consultar("7894900011517", "02")) << "DEVI01 after QTDA01";
    EXPECT_EQ(Achado(), "00010/003");
    EXPECT_DOUBLE_EQ(dm.ConsultaProd01LocalizaEstoque("00010", "003"), 70);
    EXPECT_DOUBLE_EQ(dm.ConsultaProd01LocalizaEstoque("00010", "002"), 0) << "emptied by the new lookup";

    EXPECT_FALSE(Consultar("00010099")) << "an unknown grade is tried as a barcode: none";
}

TEST_F(ConsultaProd01, AceitacaoPorStatusEProdutosNuncaAchados)
{
    const std::string duasLinhas = "Produto/Grade não Cadastrado ou Inativo,\r\nverifique!";
    const struct {
        const char* codigo;
        bool ativo, foraDeLinha;
        const char* achado;  // nullptr: refused with the two-line message
    } casos[] = {
        {"00020001", true, true, "00020/00U"},  // "001" not kept: "00U"
        {"00030001", true, true, "00030/001"},  // discontinued, both switches
        {"00030001", true, false, nullptr},
        {"00030001", false, true, "00030/001"},
        {"00040001", true, true, nullptr},      // inactive
        {"00040001", false, false, "00040/001"},
        {"VALES", false, false, nullptr},       // never by its code; not a barcode either
        {"00099", true, true, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + (c.ativo ? " A" : "") + (c.foraDeLinha ? " F" : ""));
        const bool achou = Consultar(c.codigo, "1", c.ativo, c.foraDeLinha);
        EXPECT_EQ(achou, c.achado != nullptr);
        if (c.achado) {
            EXPECT_EQ(Achado(), c.achado);
            EXPECT_TRUE(gravador.Caixas().empty());
        } else {
            EXPECT_EQ(gravador.Ultima().texto, duasLinhas);
            EXPECT_EQ(gravador.Ultima().largura, 350);
        }
    }
}

TEST_F(ConsultaProd01, EtiquetaDeBalancaEPerfis)
{
    ASSERT_TRUE(Consultar("2012345678901"));
    EXPECT_EQ(Achado(), "00123/001") << "the product of characters 2 to 5";
    EXPECT_DOUBLE_EQ(dm.ConsultaProd01LocalizaEstoque("00123", "001"), 2);
    Perfil("YQZ");
    ASSERT_TRUE(Consultar("2012345678901"));
    EXPECT_EQ(Achado(), "00050/001") << "YQZ reads the label as a barcode";

    // A code both a grade's barcode (00030) and a related one (00123): QTDA01 first, DEVI01 first in KZQ.
    Perfil("");
    ASSERT_TRUE(Consultar("789000000000"));
    EXPECT_EQ(Achado(), "00030/001");
    Perfil("KZQ");
    ASSERT_TRUE(Consultar("789000000000"));
    EXPECT_EQ(Achado(), "00123/001");
}

TEST_F(ConsultaProd01, UltimoAchadoInativoRecusado)
{
    // The 12-digit forms of WJQ match an active product (first 8 digits) and an inactive one (first 7).
    Perfil("WJQ");
    EXPECT_FALSE(Consultar("789123456788"));
    EXPECT_EQ(gravador.Ultima().texto, "Produto/Grade não Cadastrado ou Inativo, verifique!");
    EXPECT_EQ(gravador.Ultima().largura, 500);
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"00123/", "00123/001", "00040/001"})) << "what was written stays";
    EXPECT_TRUE(Consultar("789123456788", "1", false, false)) << "without the switch any status goes";
}

TEST_F(ConsultaProd01, LojaForaDeUmASessentaRecusada)
{
    ASSERT_TRUE(Consultar("10"));
    for (const char* loja : {"0", "61", "AB", "", "1; drop table PROD01"}) {
        SCOPED_TRACE(loja);
        EXPECT_FALSE(Consultar("10", loja));
        EXPECT_EQ(gravador.Ultima().texto,
                  "Código de loja inválido \"" + std::string(loja) + "\" (deve ser de 1 a 60)!");
        EXPECT_EQ(Linhas().size(), 4u) << "the last lookup's rows stay";
    }
    ASSERT_TRUE(Consultar("00020001", "3"));
    EXPECT_DOUBLE_EQ(dm.ConsultaProd01LocalizaEstoque("00020", "00U"), 9);
    ASSERT_TRUE(Consultar("00020001", "060"));
    EXPECT_DOUBLE_EQ(dm.ConsultaProd01LocalizaEstoque("00020", "00U"), 0);
}

TEST_F(ConsultaProd01, ConsultaDoModuloNaConexaoPrincipal)
{
    TDmMasterProd01Qtda01 modulo(nullptr);
    ASSERT_EQ(modulo.QryConsultaProd01.Connection(), &shell::DMMaster->IBServer);
    ASSERT_TRUE(core::Sql_Abrir(modulo.QryConsultaProd01, modulo.QryConsultaProd01.SQL() + " where q.codprod='00030'"));
    EXPECT_EQ(modulo.QryConsultaProd01.FieldByName("ativo").AsString(), "F");
    EXPECT_DOUBLE_EQ(modulo.QryConsultaProd01.FieldByName("estoque").AsFloat(), 1);
}

} // namespace uDmMasterProd01Qtda01_Consulta_teste
