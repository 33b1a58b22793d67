/*
 * Follows a scanned barcode from the text typed to the product found. The conversion functions
 * turn a code into the forms to look for, depending on its length and on two global settings, the
 * profile and the company name. Those forms are then searched in a dataset in memory or, as bound
 * parameters, in the tables of the database. A hit leaves product and number in vCodProd and
 * vNumero and the current row in the dataset or query. The globals keep their value between calls,
 * so each case has to set them before it runs the code.
 */
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/dados/memoria.h"
#include "shell/MestreDeTeste.h"
#include "shell/uEmpresaPerfil.h"
#include <gtest/gtest.h>
#include <memory>

using cadastros::TDmMasterProd01Qtda01;

namespace {

// Sets both globals together, so that neither keeps a value from an earlier case. The default
// company name matches none of the name rules tested here.
void Perfil(const std::string& perfil, const std::string& empresa = "LOJA TESTE")
{
    estado::empresa.vEmpresaIni = perfil;
    shell::vEmpresa = empresa;
}

// Codes with valid GS1 check digits: EAN-13, EAN-8, GTIN-14 and a scale label of the restricted prefix 2.
constexpr const char* cEan13 = "7891000315507";
constexpr const char* cEan8 = "96385074";
constexpr const char* cGtin14 = "17891000315504";
constexpr const char* cBalanca = "2001230001506";

// With no profile, codes of up to 14 characters are used as they are, and longer ones are cut.
// Under WJQ the shorter forms come before the code itself: 12 digits give the first 8, the first 7
// and then all. KWZ puts a 0 in front of 12 digits and drops the last one, so 789123456788 becomes
// 078912345678. A company name beginning with ZK cuts 11 digits to the first 6, but ZK later in
// the name has no effect.
TEST(EanConvertParaConsA, FormasPorPerfilETamanho)
{
    const struct {
        const char* perfil;
        const char* empresa;
        const char* codigo;
        // Compared in order, not as a set: a form in the wrong place fails the case too.
        core::TDynamicStringArray formas;
    } casos[] = {
        {"", "LOJA", cEan13, {cEan13}},
        {"", "LOJA", cEan8, {cEan8}},
        {"", "LOJA", cGtin14, {cGtin14}},
        {"", "LOJA", cBalanca, {cBalanca}},
        {"", "LOJA", "", {}},
        {"", "LOJA", "ABCDEFGH123456XY", {"123456"}},             // 16: positions 9 to 14
        {"", "LOJA", "01" "7891000315507", {"789100031550"}},      // 15: 12 from position 3
        {"", "LOJA", "01" "17891000315504" "1", {"178910003155"}},  // 17
        {"WJQ", "LOJA", cGtin14, {"17891000", cGtin14}},
        {"WJQ", "LOJA", "789123456788", {"78912345", "7891234", "789123456788"}},
        {"WJQ", "LOJA", "7891234567", {"789123", "7891234567"}},
        {"WJQ", "LOJA", cEan13, {cEan13}},                         // other lengths go on as everywhere
        {"WJQ", "LOJA", "ABCDEFGH123456XY", {"123456"}},
        {"KWZ", "LOJA", "789123456788", {"078912345678"}},
        {"KWZ", "LOJA", "007891234567", {"007891234567"}},         // begins with "00": itself
        {"", "ZK MODAS", "78912345678", {"789123"}},
        {"", "LOJA ZK", "78912345678", {"78912345678"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.perfil) + "/" + c.codigo);
        Perfil(c.perfil, c.empresa);
        // The leftover entry shows that the list is replaced and not extended. This matters most
        // for the empty code, which must give an empty list.
        core::TDynamicStringArray formas{"resto de antes"};
        TDmMasterProd01Qtda01::EanConvertParaConsA(c.codigo, formas);
        EXPECT_EQ(formas, c.formas);
    }
}

TEST(EanConvertParaConsToSql, ListaCitadaEContada)
{
    Perfil("WJQ");
    std::string sql;
    int qt = -1;
    TDmMasterProd01Qtda01::EanConvertParaConsToSql("789123456788", sql, qt);
    EXPECT_EQ(sql, "'78912345', '7891234', '789123456788'");
    EXPECT_EQ(qt, 3);
    Perfil("");
    // A quote inside the code is doubled, because this function returns text to be placed directly
    // in a statement.
    TDmMasterProd01Qtda01::EanConvertParaConsToSql("78'1000315507", sql, qt);
    EXPECT_EQ(sql, "'78''1000315507'");
    EXPECT_EQ(qt, 1);
    // The variables still hold the previous result, so this also checks that an empty code resets
    // both the text and the count.
    TDmMasterProd01Qtda01::EanConvertParaConsToSql("", sql, qt);
    EXPECT_EQ(sql, "");
    EXPECT_EQ(qt, 0);
}

// One value gives an equality and several give an in list. Each cast takes the length of the
// longest value in its list: 1, 22 and an empty text give varchar(2). The explicit size keeps a
// long code from being bound to a parameter as short as the column, which Firebird rejects as
// truncation.
TEST(Ean_ListaParametros, IgualParaUmInParaVarios)
{
    core::TSqlParametros p;
    EXPECT_EQ(cadastros::Ean_ListaParametros({"a'b"}, "C", p), " = (cast(:C0 as varchar(3)))");
    EXPECT_EQ(cadastros::Ean_ListaParametros({"1", "22", ""}, "D", p),
              " in (cast(:D0 as varchar(2)), cast(:D1 as varchar(2)), cast(:D2 as varchar(2)))");
    // Both calls add to the same list, one entry from the first and three from the second. Their
    // prefixes keep the names apart although both start counting at 0.
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].first, "C0");
    EXPECT_EQ(p[0].second.AsString(), "a'b");
    EXPECT_EQ(p[3].first, "D2");
}

// Zeros are removed only from text that does not fit a 32-bit integer. 2147483647 is the largest
// that fits, so 02147483648 loses its zero while 00123 keeps both. Text with letters does not
// count as an integer either, and the blanks around it are trimmed.
TEST(Ean_RemoveZerosEsquerda, SoTiraZerosQuandoNaoEInteiro)
{
    const struct { const char* codigo; const char* resultado; } casos[] = {
        {"00123", "00123"},                   // fits a 32-bit integer: unchanged
        {"2147483647", "2147483647"},
        {"02147483648", "2147483648"},        // beyond 32 bits
        {"0007891000315507", "7891000315507"},
        {" 00ABC ", "ABC"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(cadastros::Ean_RemoveZerosEsquerda(c.codigo), c.resultado) << c.codigo;
}

TEST(Etiqueta_UsaTelaNova, PerfisENomesQueFicamNaTelaAntiga)
{
    // The blank in "XW " is part of the profile: it belongs to this list, while XWA below uses the
    // new screen.
    for (const char* perfil :
         {"QZX", "QEZ", "KWQ", "XW ", "XW.", "VQZ", "ZGQ", "-JX", "GKQ", "ZWJ", "QUV", "QGX", "XHQ"}) {
        Perfil(perfil);
        EXPECT_FALSE(cadastros::Etiqueta_UsaTelaNova()) << perfil;
    }
    // Here the company name takes part as well. The letters ZOFRE matter only together with
    // profile ZKX, while a name that begins with ZIVRA is enough under a profile not in the list
    // above.
    const struct { const char* perfil; const char* empresa; bool nova; } casos[] = {
        {"ZKX", "CALCADOS ZOFRE LTDA", false},
        {"ZKX", "CALCADOS ZOFRA LTDA", true},   // the mark counts only in its own profile
        {"LOJ", "CALCADOS ZOFRE LTDA", true},
        {"LOJ", "ZIVRA MODAS", false},          // a name beginning so, in any profile
        {"LOJ", "MODAS ZIVRA", true},
        {"XWA", "LOJA TESTE", true},
        {"xw ", "LOJA TESTE", true},            // profiles are compared exactly
    };
    for (const auto& c : casos) {
        Perfil(c.perfil, c.empresa);
        EXPECT_EQ(cadastros::Etiqueta_UsaTelaNova(), c.nova) << c.perfil << " / " << c.empresa;
    }
}

// The caller's list: CODBARRA, CodProd, Numero.
class CdsCodBarraLocate : public testing::Test {
protected:
    // Each row serves a case below: some must be found, and others, such as the lowercase abcdefgh
    // and the 7-character code, are there to show that they are not.
    void SetUp() override
    {
        lista.AddField("CODBARRA", ftString, 20);
        lista.AddField("CodProd", ftString, 5);
        lista.AddField("Numero", ftString, 3);
        lista.CreateDataSet();
        for (const auto& [barra, prod, num] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
                 {cEan13, "00010", "001"},
                 {cEan8, "00020", "002"},
                 {"78912345", "00030", "003"},
                 {"ABC123", "00040", "001"},
                 {"abcdefgh", "00041", "001"},
                 {"1234567", "00042", "001"},
                 {"12345678901", "00050", "001"},
                 {"987654321", "00060", "001"},
                 {"Z9", "00099", "009"}}) {
            lista.Append();
            lista.FieldByName("CODBARRA").AsString(barra);
            lista.FieldByName("CodProd").AsString(prod);
            lista.FieldByName("Numero").AsString(num);
            lista.Post();
        }
        lista.Last();  // the last row is where a miss leaves the cursor
    }
    TClientDataSet lista;
    // Created without an owner. The product and number of a hit are left in its public fields,
    // next to the return value.
    TDmMasterProd01Qtda01 dm{nullptr};
};

// Under "ZK " a code that is not found is cut from the end. 12345678901234 reaches the stored
// 12345678901, but 98765432100000 stops at 10 characters and so does not reach the stored
// 987654321. Under WJQ the stored 78912345 is found because it is one of the converted forms of
// the 12-digit code.
TEST_F(CdsCodBarraLocate, FormasTamanhosEPerfis)
{
    const struct {
        const char* perfil;
        const char* empresa;
        const char* codigo;
        const char* achado;  // CodProd + Numero, or nullptr
    } casos[] = {
        {"", "LOJA", cEan13, "00010001"},
        {"", "LOJA", cEan8, "00020002"},
        {"", "LOJA", "ABCDEFGH", nullptr},      // exact, case counted
        {"", "LOJA", "1234567", nullptr},       // 7 characters are never looked up
        {"", "LOJA", "ABC123", nullptr},        // 6 only for the company "XW"
        {"", "XW LOJAS", "ABC123", "00040001"},
        {"WJQ", "LOJA", "789123456788", "00030003"},  // the first 8 of a 12-digit code
        {"ZK ", "LOJA", "12345678901234", "00050001"},  // shortened to its first 11
        {"ZK ", "LOJA", "98765432100000", nullptr},     // never shortened below 10
        {"", "LOJA", "12345678901234", nullptr},        // shortening belongs to "ZK " only
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.perfil) + "/" + c.empresa + "/" + c.codigo);
        Perfil(c.perfil, c.empresa);
        // Clears the result of the previous case, so that a hit from there cannot pass for one of
        // this case.
        dm.vCodProd = dm.vNumero = "";
        // Puts the cursor on row 00099 again, because an earlier hit has moved it and the check
        // after a miss expects that row.
        lista.Last();
        const bool achou = dm.CdsCodBarraLocate(lista, c.codigo);
        EXPECT_EQ(achou, c.achado != nullptr);
        if (c.achado) {
            EXPECT_EQ(dm.vCodProd + dm.vNumero, c.achado);
            // A hit must also leave the list on the row found, since a caller goes on reading from
            // there.
            EXPECT_EQ(lista.FieldByName("CodProd").AsString() + lista.FieldByName("Numero").AsString(), c.achado);
        } else {
            EXPECT_EQ(dm.vCodProd, "");
            EXPECT_EQ(lista.FieldByName("CodProd").AsString(), "00099");
        }
    }
}

// Barcodes of grades (QTDA01) and related barcodes with a pack quantity (DEVI01) in a real database.
class ConsultaCodigoBarras : public ComOsMestres {
protected:
    // Barcode 2001230001506 is stored in both tables for different products, which makes the
    // precedence between them visible. The codes of 11 and 9 digits are the targets for the
    // shortening under "ZK ".
    void SetUp() override
    {
        ComOsMestres::SetUp();
        for (const char* prod : {"00010", "00030", "00040", "00050", "00060", "00070"})
            mestre->Escrever(std::string("insert into PROD01 (CODPROD, DESCR) values ('") + prod + "', 'P" + prod + "')");
        for (const char* sql : {
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00010', '001', '7891000315507')",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00030', '001', '96385074')",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00040', '002', '2001230001506')",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00050', '001', '12345678901')",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00060', '001', '987654321')",
                 "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) values ('00070', '003', '7891234567895', 12)",
                 "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) values ('00070', '004', '2001230001506', 6)"})
            mestre->Escrever(sql);
        // The fatal check stops a test from going on to use a query that was not created.
        ASSERT_TRUE(core::Sql_QueryCriar(shell::DMMaster->IBServer, q));
    }
    // The query is released before the base class takes down the connection it was created on.
    void TearDown() override
    {
        q.reset();
        ComOsMestres::TearDown();
    }
    std::unique_ptr<TIBCQuery> q;
    TDmMasterProd01Qtda01 dm{nullptr};
};

TEST_F(ConsultaCodigoBarras, GradeOuCodigoRelacionado)
{
    const struct {
        const char* perfil;
        const char* codigo;
        // Passed as the last argument. It is true for the stored 8-character code, which is not
        // looked up without it, as the next test shows.
        bool barras;
        const char* achado;  // CodProd + Numero + "x" + QtEmb + " " + CodBarra, or nullptr
    } casos[] = {
        {"", "7891000315507", false, "00010001x1 7891000315507"},
        {"", "7891234567895", false, "00070003x12 7891234567895"},  // only in DEVI01: its pack quantity
        {"", "2001230001506", false, "00040002x1 2001230001506"},   // in both: the grade's own barcode only
        {"", "96385074", true, "00030001x1 96385074"},
        {"", "0000000000000", false, nullptr},
        {"ZK ", "12345678901234", false, "00050001x1 12345678901"},  // shortened to its first 11
        {"ZK ", "98765432100000", false, nullptr},                   // never below 10 characters
        // Longer than both barcode columns: shortened down to the stored code without a failing statement.
        {"ZK ", "123456789012345678901234567890123456789012345", false, "00050001x1 12345678901"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.perfil) + "/" + c.codigo);
        Perfil(c.perfil);
        // Both fields are cleared so that the text compared below can only come from this call.
        dm.vCodProd = dm.vNumero = "";
        const bool achou = dm.ConsultaCodigoBarras(*q, c.codigo, c.barras);
        EXPECT_EQ(achou, c.achado != nullptr);
        if (c.achado) {
            // One row even for the barcode present in both tables: the grade is returned with
            // quantity 1, and the related code with its pack of 6 is left out. For a barcode found
            // only in DEVI01, Numero comes from CODCLIE and QtEmb from QTEMB, so 00070, 003 and
            // 12.
            EXPECT_EQ(q->RecordCount(), 1);
            EXPECT_EQ(dm.vCodProd + dm.vNumero + "x" + q->FieldByName("QtEmb").AsString() + " " +
                          q->FieldByName("CodBarra").AsString(),
                      c.achado);
        }
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

// Short codes reach the database only under certain settings: 6 characters for a company beginning
// with XW or for profile WGX, and 4 for profile QAX. The flag alone does not open the way for 6 or
// 7 characters.
TEST_F(ConsultaCodigoBarras, CodigosCurtosNaoConsultam)
{
    const struct {
        const char* perfil;
        const char* empresa;
        const char* codigo;
        bool barras;
        bool consulta;
    } casos[] = {
        {"", "LOJA", "96385074", false, false},  // 8 characters need pBarras
        {"", "LOJA", "1234567", true, false},
        {"", "LOJA", "123456", true, false},
        {"", "XW LOJA", "123456", false, true},
        {"WGX", "LOJA", "123456", false, true},
        {"QAX", "LOJA", "1234", false, true},
        {"QAX", "LOJA", "96385074", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.perfil) + "/" + c.empresa + "/" + c.codigo);
        Perfil(c.perfil, c.empresa);
        q->Close();
        // A marker statement. Every code here ends in false, so the return value cannot tell a
        // search without a match from no search at all. If the text has changed after the call,
        // the method has put its own statement there.
        q->SQL("select 1 from RDB$DATABASE");
        EXPECT_FALSE(dm.ConsultaCodigoBarras(*q, c.codigo, c.barras));  // none of these is stored
        EXPECT_EQ(q->SQL() != "select 1 from RDB$DATABASE", c.consulta);
    }
}

// The codes travel as parameters, so the statement must not contain a single quote character,
// whether from the code or from a literal.
TEST_F(ConsultaCodigoBarras, AspasNoCodigoNuncaChegamAoSql)
{
    Perfil("");
    for (const char* codigo : {"7891'00315507", "1' or '1'='1", "78910003155'7"}) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(dm.ConsultaCodigoBarras(*q, codigo, true));
        EXPECT_EQ(q->SQL().find('\''), std::string::npos) << q->SQL();
    }
    Perfil("ZK ");
    // The 14 characters go through the shortening as well, so the statement left at the end is
    // also checked for quotes.
    EXPECT_FALSE(dm.ConsultaCodigoBarras(*q, "12345678'01234", false));
    EXPECT_EQ(q->SQL().find('\''), std::string::npos) << q->SQL();
    EXPECT_TRUE(gravador.Caixas().empty());  // no failing statement either
}

} // namespace
