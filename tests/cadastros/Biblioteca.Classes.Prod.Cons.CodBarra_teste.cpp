/*
 * Checks the product search by typed or scanned code, from the code's normalisation to the
 * product, grade and pack quantity it yields. The first fixture runs the search on a seeded
 * database: one match is taken silently, several open a selection dialog, and none or a refused
 * code ends in a message box. The second fixture drives that dialog alone with rows built in
 * memory. Dialog handlers are registered before the call that shows the dialog, since they run
 * inside it. Profile, company and barcode settings are globals, so each fixture or case sets what
 * it depends on.
 */
#include "cadastros/Biblioteca.Classes.Prod.Cons.CodBarra.h"
#include "cadastros/uFrmProdConsCodBarraSel.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

using cadastros::TFrmProdConsCodBarraSel;
using cadastros::TProdConsCodBarra;

namespace {

// Products with brand and collection, grades with their barcodes, related barcodes with pack quantities.
class ProdConsCodBarra : public ComOsMestres {
protected:
    // Resets the globals that steer the search before seeding. The rows are chosen so that each
    // kind of match has its own product, and the codes meant to be ambiguous hit two rows.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        estado::empresa.vEmpresaIni = "";
        shell::vEmpresa = "LOJA TESTE";
        shell::vCfg_EAN13 = true;
        shell::vPar_GRADE_UNICA = false;
        for (const char* sql : {
                 "insert into PROD01_MARCA (COD_MARCA, DESCR) values (1, 'MARCA UM')",
                 "insert into PROD01_COLECAO (ID, DESCR) values (7, 'VERAO')",
                 "insert into PROD01 (CODPROD, DESCR, REFE, COD_MARCA, COLECAOID) values "
                 "('00010', 'CAFE TORRADO', 'REF10', 1, 7)",
                 "insert into PROD01 (CODPROD, DESCR, REFE) values ('00011', 'CAFE MOIDO', 'REF11')",
                 "insert into PROD01 (CODPROD, DESCR, REFE) values ('00012', 'ACUCAR', 'REF12')",
                 "insert into PROD01 (CODPROD, DESCR, REFE) values ('00001', 'PRODUTO UM', 'R1')",
                 "insert into PROD01 (CODPROD, DESCR, REFE) values ('01001', 'PRODUTO MIL E UM', 'R1001')",
                 "insert into PROD01 (CODPROD, DESCR, REFE) values ('00050', 'CAMISA', 'R50')",
                 "insert into PROD01 (CODPROD, DESCR, REFE) values ('00070', 'REFRIGERANTE', 'R70')",
                 "insert into PROD01 (CODPROD, DESCR, REFE) values ('00123', 'QUEIJO', 'R123')",
                 "insert into PROD01 (CODPROD, DESCR, REFE) values ('00999', 'ETIQUETA', 'R999')",
                 // The 13-digit EAN stored as its 14-digit GTIN.
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00010', '001', '07891000315507')",
                 // One EAN-13 and its GTIN-14 form on two products: both match.
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00011', '001', '7891234567895')",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00012', '002', '07891234567895')",
                 "insert into QTDA01 (CODPROD, NUMERO) values ('00001', '001')",
                 "insert into QTDA01 (CODPROD, NUMERO) values ('01001', '001')",
                 // A barcode that is the grade's own code: found as product and grade and as barcode.
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00050', '001', '00050001')",
                 "insert into QTDA01 (CODPROD, NUMERO) values ('00070', '001')",
                 "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) values ('00070', '001', '17891000315504', 12)",
                 "insert into QTDA01 (CODPROD, NUMERO) values ('00123', '001')",
                 // A UPC-A kept as its EAN-13.
                 "insert into PROD01 (CODPROD, DESCR, REFE) values ('00080', 'IMPORTADO', 'R80')",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00080', '001', '0036000291452')",
                 // A scale label stored as a barcode, and the same code as a related barcode of the grade.
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00999', '001', '2001230001506')",
                 "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) values ('00999', '001', '2001230001506', 6)"})
            mestre->Escrever(sql);
    }
    ModalTeste::Escopo modal;
};

TEST_F(ProdConsCodBarra, UmaLinhaSemDialogo)
{
    const struct {
        const char* caso;
        bool gradeUnica;
        const char* codigo;
        const char* normalizado;
        const char* codigoAchado;
        // The last columns are the code as the search rewrites it, the product plus grade it finds
        // (5 + 3 digits) and the pack quantity. With four digits the last three are the grade, so
        // "1001" is product 00001, grade 001. With a single grade the four digits are the product
        // instead: 01001 with grade 001.
        int qtEmb;
    } casos[] = {
        {"EAN-13 guardado como GTIN-14", false, "7891000315507", "7891000315507", "00010001", 1},
        {"GTIN-14 de caixa com 12", false, "17891000315504", "17891000315504", "00070001", 12},
        {"UPC-A guardado como EAN-13", false, "036000291452", "036000291452", "00080001", 1},
        {"4 dígitos: produto e grade", false, "1001", "00001001", "00001001", 1},
        {"4 dígitos com grade única", true, "1001", "01001001", "01001001", 1},
        {"produto e grade de 8", false, "00070001", "00070001", "00070001", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        shell::vPar_GRADE_UNICA = c.gradeUnica;
        TProdConsCodBarra p;
        // Consulta takes the code by reference and writes the normalised form back, so each case
        // needs its own variable. CodBarra keeps the text as typed, as the checks on both show.
        std::string codigo = c.codigo;
        ASSERT_TRUE(p.Consulta(nullptr, codigo));
        EXPECT_EQ(codigo, c.normalizado);
        EXPECT_EQ(p.CodBarra(), c.codigo);
        EXPECT_EQ(p.Codigo(), c.codigoAchado);
        // The first five characters of the found code are the product, so "00070001" must have
        // loaded product 00070.
        EXPECT_EQ(p.Prod01().CodProd(), std::string(c.codigoAchado).substr(0, 5));
        EXPECT_EQ(p.QtEmb(), c.qtEmb);
        EXPECT_FALSE(p.CodBalanca());
    }
    TProdConsCodBarra p;
    std::string codigo = "7891000315507";
    ASSERT_TRUE(p.Consulta(nullptr, codigo));
    EXPECT_EQ(p.Prod01().Descr(), "CAFE TORRADO");
    EXPECT_EQ(p.Prod01().Refe(), "REF10");
    // A single match must open neither the selection dialog nor a message box, in the cases above
    // as well as here.
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(ProdConsCodBarra, EtiquetaDeBalancaSoNoPerfilWQY)
{
    // The product sits at position 2, counted from 1, with 5 digits: "2001230001506" gives
    // "00123". Grade 001 is then appended, which makes 00123001.
    shell::vBalanca_CodigoIni = 2;
    shell::vBalanca_CodigoTam = 5;
    estado::empresa.vEmpresaIni = "WQY";
    TProdConsCodBarra p;
    std::string codigo = "2001230001506";
    ASSERT_TRUE(p.Consulta(nullptr, codigo));  // the stored barcodes of the label are never read
    EXPECT_TRUE(p.CodBalanca());
    EXPECT_EQ(codigo, "00123001");
    EXPECT_EQ(p.Codigo(), "00123001");
    EXPECT_EQ(p.Prod01().Descr(), "QUEIJO");

    // Elsewhere the label is an ordinary barcode: the grade's and the related one, grade first.
    estado::empresa.vEmpresaIni = "";
    // The same object is searched again, so this also shows that CodBalanca goes back to false.
    // The two rows are the grade's barcode and the related barcode with a pack of 6. QtEmb 1 under
    // the cursor proves that it stands on the grade's row.
    ModalTeste::Registrar<TFrmProdConsCodBarraSel>([](TFrmProdConsCodBarraSel& f) {
        EXPECT_EQ(f.cdsProduto.RecordCount(), 2);
        EXPECT_EQ(f.cdsProduto.FieldByName("QtEmb").AsInteger(), 1);
        ModalTeste::Clicar(*f.btnOk);
    });
    codigo = "2001230001506";
    ASSERT_TRUE(p.Consulta(nullptr, codigo));
    EXPECT_FALSE(p.CodBalanca());
    EXPECT_EQ(p.Codigo(), "00999001");
    EXPECT_EQ(p.QtEmb(), 1);
    EXPECT_EQ(codigo, "2001230001506");
}

TEST_F(ProdConsCodBarra, VariosProdutosAbremODialogo)
{
    ModalTeste::Registrar<TFrmProdConsCodBarraSel>([](TFrmProdConsCodBarraSel& f) {
        EXPECT_EQ(f.Caption(), "Produtos encontrados");
        EXPECT_EQ(f.LblRegistros->Caption(), "Reg. 2");
        TDataSet& ds = f.cdsProduto;
        // Product 00011 stores exactly the digits that were read, and 00012 stores them with a
        // leading zero. The cursor opens on the exact one, although the other comes first by
        // description.
        EXPECT_EQ(ds.FieldByName("Codigo").AsString(), "00011001");  // the row of the code as read
        ds.First();  // sorted by description
        EXPECT_EQ(ds.FieldByName("lkProd01Descr").AsString(), "ACUCAR");
        EXPECT_EQ(ds.FieldByName("Codigo").AsString(), "00012002");
        ds.Next();
        EXPECT_EQ(ds.FieldByName("lkProd01Descr").AsString(), "CAFE MOIDO");
        // The row under the cursor at OK is the one taken. First and Next have left it on the
        // second row, CAFE MOIDO, which the checks after Consulta expect.
        ModalTeste::Clicar(*f.btnOk);
    });
    TProdConsCodBarra p;
    std::string codigo = "7891234567895";
    ASSERT_TRUE(p.Consulta(nullptr, codigo));
    EXPECT_EQ(p.Codigo(), "00011001");
    EXPECT_EQ(p.Prod01().Descr(), "CAFE MOIDO");

    // The object still holds 00011001 from the accepted search, so the empty Codigo below shows
    // that a cancelled search clears the earlier result.
    ModalTeste::Registrar<TFrmProdConsCodBarraSel>([](TFrmProdConsCodBarraSel& f) { ModalTeste::Clicar(*f.btnCancelar); });
    EXPECT_FALSE(p.Consulta(nullptr, codigo));
    EXPECT_EQ(p.Codigo(), "");
    EXPECT_TRUE(gravador.Caixas().empty());  // a cancel says nothing
    // Both registered handlers were used up, so the dialog did open twice, once for OK and once
    // for Cancel.
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
}

TEST_F(ProdConsCodBarra, ProdutoEGradeQueTambemEBarrasApareceDuasVezes)
{
    // One grade matches twice here, by product plus grade and by its stored barcode. Both rows
    // carry the same Codigo, so the choice does not change the product that results.
    ModalTeste::Registrar<TFrmProdConsCodBarraSel>([](TFrmProdConsCodBarraSel& f) {
        EXPECT_EQ(f.cdsProduto.RecordCount(), 2);
        EXPECT_EQ(f.cdsProduto.FieldByName("Codigo").AsString(), "00050001");
        ModalTeste::Clicar(*f.btnOk);
    });
    TProdConsCodBarra p;
    std::string codigo = "00050001";
    ASSERT_TRUE(p.Consulta(nullptr, codigo));
    EXPECT_EQ(p.Codigo(), "00050001");

    // The profiles that keep one row per code take it without asking.
    for (const char* perfil : {"ZQK", "QOJ"}) {
        estado::empresa.vEmpresaIni = perfil;
        ASSERT_TRUE(p.Consulta(nullptr, codigo)) << perfil;
        EXPECT_EQ(p.Codigo(), "00050001");
    }
    EXPECT_EQ(ModalTeste::Mostrados().size(), 1u);
}

TEST_F(ProdConsCodBarra, RecusasComMensagem)
{
    // The expected box is given by its text and width; the height is 220 in each case. With
    // vCfg_EAN13 off, a code that is too long is refused before any search. Five digits are too
    // many for QGW and six for XW LOJA, while five digits in LOJA are searched and merely not
    // found.
    const struct {
        const char* caso;
        bool ean13;
        const char* empresa;
        const char* codigo;
        const char* mensagem;
        int largura;
    } casos[] = {
        {"não achado", true, "LOJA", "7890000000000", "Não foi possível encontrar esse produto!", 350},
        {"aspas no código", true, "LOJA", "7891'00315507", "Não foi possível encontrar esse produto!", 350},
        {"sem EAN13: 9 ou mais", false, "LOJA", "7891000315507", "O sistema não está parametrizado para \"Lê EAN13\"!", 400},
        {"sem EAN13: 5 na QGW", false, "QGW", "12345", "O sistema não está parametrizado para \"Lê EAN13\"!", 400},
        {"sem EAN13: 6 na XW", false, "XW LOJA", "123456", "O sistema não está parametrizado para \"Lê EAN13\"!", 400},
        {"sem EAN13, código curto", false, "LOJA", "98765", "Não foi possível encontrar esse produto!", 350},
        {"mais longo que as colunas", true, "LOJA", "789100031550778910003155077891000315507123",
         "Não foi possível encontrar esse produto!", 350},
        // the forms are cut between characters: a cut inside "Ç" made the statement fail
        {"acentos, 18 caracteres", true, "LOJA", "AÇÃO O'BRIEN @ ;:!", "Não foi possível encontrar esse produto!", 350},
        {"acentos, 8 bytes", true, "LOJA", "AÇÃO12", "Não foi possível encontrar esse produto!", 350},
    };
    // One code holds an apostrophe, one is longer than the columns, and "AÇÃO12" has six
    // characters but eight bytes in UTF-8, the length of a product plus grade. Each must end as a
    // plain "not found" and not as a database error.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        shell::vCfg_EAN13 = c.ean13;
        shell::vEmpresa = c.empresa;
        // The recorder keeps the boxes of the earlier cases, so each case is compared with the
        // count just before it. Two new boxes would mean that a failed statement also reported
        // itself.
        const size_t antes = gravador.Caixas().size();
        TProdConsCodBarra p;
        std::string codigo = c.codigo;
        EXPECT_FALSE(p.Consulta(nullptr, codigo));
        // A failed search leaves the pack quantity at 1 and not at 0, so a caller that multiplies
        // by it is not zeroed.
        EXPECT_EQ(p.QtEmb(), 1);
        ASSERT_EQ(gravador.Caixas().size(), antes + 1);  // that box only: no failing statement
        EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
        EXPECT_EQ(gravador.Ultima().largura, c.largura);
        EXPECT_EQ(gravador.Ultima().altura, 220);
    }
}

// The list alone, without a database.
class ProdConsCodBarraSel : public testing::Test {
protected:
    // Here the form is created without an owner and held by the unique_ptr. The source table gets
    // the form's own field structure, so Add can match its rows by field name.
    void SetUp() override
    {
        estado::empresa.vEmpresaIni = "";
        f.reset(NovoForm<TFrmProdConsCodBarraSel>(nullptr));
        origem.CopiarDe(f->cdsProduto, true, false);  // a query's rows carry the same fields
    }
    // Appends one search row to the source table. Codigo is not filled in here: Add builds it from
    // CodProd and Numero, so "00001" and "001" become "00001001".
    void Linha(const char* prod, const char* num, const char* descr, const char* barra, int qt = 1)
    {
        origem.Append();
        origem.FieldByName("CodProd").AsString(prod);
        origem.FieldByName("Numero").AsString(num);
        origem.FieldByName("lkProd01Descr").AsString(descr);
        origem.FieldByName("CodBarra").AsString(barra);
        origem.FieldByName("QtEmb").AsInteger(qt);
        origem.Post();
    }
    // Declared before f so that it outlives the form, since members are destroyed in reverse
    // order.
    ModalTeste::Escopo modal;
    std::unique_ptr<TFrmProdConsCodBarraSel> f;
    TClientDataSet origem;
};

TEST_F(ProdConsCodBarraSel, VazioOuUmaLinhaNaoMostram)
{
    // An empty list returns false and a single row returns true, both without showing the form.
    // This is how a search with one match stays silent.
    EXPECT_FALSE(f->Seleciona(nullptr, "x"));
    Linha("00001", "001", "UM", "111");
    f->Add(origem);
    EXPECT_EQ(f->cdsProduto.FieldByName("Codigo").AsString(), "00001001");
    EXPECT_TRUE(f->Seleciona(nullptr, "x"));
    // Iniciar empties the list, which is needed before a form is used again because Add appends to
    // what is there.
    f->Iniciar();
    EXPECT_TRUE(f->cdsProduto.IsEmpty());
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

TEST_F(ProdConsCodBarraSel, CursorNoCodigoOuNoBarrasEContagem)
{
    // The rows go in as C, A, B and the list shows them by description, so the last row is CCC,
    // whatever the order of insertion. That row is the fallback for a code found in neither
    // column.
    Linha("00003", "001", "CCC", "333");
    Linha("00001", "001", "AAA", "111");
    Linha("00002", "001", "BBB", "222");
    f->Add(origem);
    const struct { const char* codigo; const char* atual; } casos[] = {
        {"00002001", "00002001"},  // by Codigo
        {"111", "00001001"},       // by barcode
        {"ausente", "00003001"},   // neither: the last row by description
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // The handler runs inside Seleciona in the same pass of the loop, so capturing c by
        // reference holds. The rows are added once and serve all three passes, as selecting does
        // not consume them.
        ModalTeste::Registrar<TFrmProdConsCodBarraSel>([&c](TFrmProdConsCodBarraSel& s) {
            EXPECT_EQ(s.cdsProduto.FieldByName("Codigo").AsString(), c.atual);
            EXPECT_EQ(s.LblRegistros->Caption(), "Reg. 3");
            ModalTeste::Clicar(*s.btnOk);
        });
        EXPECT_TRUE(f->Seleciona(nullptr, c.codigo));
        EXPECT_EQ(f->cdsProduto.FieldByName("Codigo").AsString(), c.atual);
    }
}

TEST_F(ProdConsCodBarraSel, TelaTeclasETitulos)
{
    // 1200 equal rows plus one give 1201, enough to show the thousands separator in "Reg. 1.201".
    // The odd row, ZZZ, is the one whose position tells how the list is sorted.
    for (int i = 0; i < 1200; ++i)
        Linha("00001", "001", "MESMO", "1");
    Linha("00002", "001", "ZZZ", "2");
    f->Add(origem);
    ModalTeste::Registrar<TFrmProdConsCodBarraSel>([](TFrmProdConsCodBarraSel& s) {
        EXPECT_EQ(s.LblRegistros->Caption(), "Reg. 1.201");
        EXPECT_EQ(s.ClientHeight(), 300);
        // The wanted width is 812 + 60 = 872, limited to the screen width less 2 so that the
        // window still fits a small screen.
        EXPECT_EQ(s.Width(), std::min(812 + 60, Screen->Width() - 2));
        // The frame was laid out at the final size: its panel fills the window inside the border.
        EXPECT_EQ(s.pnlForm->Width(), s.Width() - 4 * s.BorderWidth());
        EXPECT_EQ(s.pnlForm->Height(), s.Height() - 4 * s.BorderWidth());
        EXPECT_EQ(s.ActiveControl(), s.DBGrid1);
        ASSERT_EQ(s.DBGrid1->Columns().Count(), 8);
        EXPECT_EQ(s.DBGrid1->Columns()[2]->Width(), 225);
        EXPECT_EQ(s.DBGrid1->Columns()[7]->Title().Caption(), "Qt.Emb.");
        // The list starts ascending by description, so a first click on that title turns it round
        // and ZZZ, formerly the last row, comes first.
        s.DBGrid1->OnTitleClick(s.DBGrid1->Columns()[2]);  // descending by description
        s.cdsProduto.First();
        EXPECT_EQ(s.cdsProduto.FieldByName("lkProd01Descr").AsString(), "ZZZ");
        Word tecla = VK_DELETE;
        s.DBGrid1->OnKeyDown(s.DBGrid1, tecla, TShiftState(ssCtrl));
        EXPECT_EQ(s.cdsProduto.RecordCount(), 1201);  // Ctrl+Delete deletes nothing
        // Return acts as OK for the row under the cursor. After the sort and First that is ZZZ,
        // which is 00002001, the code checked after Seleciona.
        tecla = VK_RETURN;
        s.DBGrid1->OnKeyDown(s.DBGrid1, tecla, TShiftState());
        EXPECT_EQ(s.ModalResult(), mrOk);
    });
    EXPECT_TRUE(f->Seleciona(nullptr, "00002001"));
    EXPECT_EQ(f->cdsProduto.FieldByName("Codigo").AsString(), "00002001");

    // The form is reused and still carries mrOk from the Return key. Clearing it means the double
    // click has to set the result itself.
    f->ModalResult(mrNone);
    ModalTeste::Registrar<TFrmProdConsCodBarraSel>([](TFrmProdConsCodBarraSel& s) { s.DBGrid1->OnDblClick(s.DBGrid1); });
    EXPECT_TRUE(f->Seleciona(nullptr, "00002001"));
    // Closing by the button in the caption counts as a cancel, although the same row is under the
    // cursor as in the accepted runs.
    ModalTeste::Registrar<TFrmProdConsCodBarraSel>([](TFrmProdConsCodBarraSel& s) { ModalTeste::Clicar(*s.btnClose); });
    EXPECT_FALSE(f->Seleciona(nullptr, "00002001"));
}

} // namespace
