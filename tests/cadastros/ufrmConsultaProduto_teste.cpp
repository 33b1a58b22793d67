/*
 * Tests the product search at two levels: first the SQL builders run straight against a test
 * database, then the search form is driven by scripted key presses and clicks. Produtos and Grade
 * open the built statements and turn the rows into lists of text, so a test compares codes, order
 * and figures at once. The form tests register a script with ModalTeste before calling ShowModal;
 * the script acts as the user and the result is read after the form closes. The expected values
 * rest on the rows written in SetUp, so a changed row there can shift several tests.
 */
#include "cadastros/ufrmConsultaProduto.h"
#include "cadastros/uFrmBuscaProd01_Marca.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

namespace {

using namespace cadastros;
using Lista = std::vector<std::string>;

// The demo products and a few of our own: discontinued, inactive, erased, e-commerce only, the voucher product,
// texts with wildcards, and consignments of the polo shirt (00010: 8 and 12 units in store 1, 4 and 6 in store 2).
class ConsultaProduto : public ComOsMestres {
protected:
    // Runs once, before the first SetUp of the suite, so the model database with the demo products
    // exists by the time the base fixture is set up.
    static void SetUpTestSuite() { modelo = BancoDeTeste::NovoComDemo(); }
    void SetUp() override
    {
        // The base comes first because the inserts below go through mestre.
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vCfg_LojaNum = 1;
        for (const char* linha : {"'00020', 'ESMALTE 50% BRILHO', 'REF_A', 'F', null, '000001'",
                                  "'00021', 'ESMALTE 500 FOSCO', 'REFXA', 'A', null, '000003'",
                                  "'00022', 'ESMALTE INATIVO', 'REF_B', 'I', null, '000001'",
                                  "'00023', 'ESMALTE APAGADO', 'REF_C', 'E', null, '000001'",
                                  "'00024', 'ESMALTE DA LOJA VIRTUAL', 'REF_D', 'A', 'S', '000001'",
                                  "'VALES', 'ESMALTE VALE', 'REF_E', 'A', null, '000001'"})
            mestre->Escrever(std::string("insert into PROD01 (CODPROD, DESCR, REFE, DTECE, DTEC2, CODFORN) values (") +
                             linha + ")");
        // The two products have their stock in different stores: 00020 has 0 in store 1 and 3 in
        // store 2, 00021 has 5 in store 1 and nothing recorded for store 2. A search limited to
        // stock must therefore swap one for the other when the store changes.
        mestre->Escrever("insert into QTDA01 (CODPROD, NUMERO, LOJA1, LOJA2) values ('00020', '001', 0, 3)");
        mestre->Escrever("insert into QTDA01 (CODPROD, NUMERO, LOJA1) values ('00021', '001', 5)");
        // Three orders that differ in one point each: K0001 is an open consignment, K0002 has
        // CODACES 'F' and counts as returned, V0001 is of type '1'. The V0001 item below still
        // carries type 'K', so its 5 units of grade 002 are kept out by the type of the order, not
        // of the item.
        for (const char* pedido : {"'K0001', 'K', null", "'K0002', 'K', 'F'", "'V0001', '1', null"})
            mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, CODACES) values (") + pedido + ")");
        // Pending consignment: 2 of grade 001 in store 1 and 1 in store 2; returned one: 3 (not counted).
        for (const char* item : {"'K0001', '01', 'K', 1, '001', 2", "'K0001', '02', 'K', 2, '001', 1",
                                 "'K0002', '01', 'K', 1, '001', 3", "'V0001', '01', 'K', 1, '002', 5"})
            mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, NUMERO, QTDADESOL, CODPROD) "
                                         "values (") + item + ", '00010')");
    }
    void TearDown() override
    {
        // Tests that made no form leave the pointer null, and deleting null does nothing. The form
        // goes while the base fixture is still standing.
        delete frmConsultaProduto;
        ComOsMestres::TearDown();
    }

    // Returns the codes in the order the statement gives them. The builder fills p with the values
    // while it writes the text, and the same p is bound on opening.
    static Lista Produtos(TConsultaProdutoBusca b)
    {
        core::TSqlParametros p;
        TIBCQuery q(shell::DMMaster->IBServer);
        EXPECT_TRUE(core::Sql_Abrir(q, ConsultaProduto_SqlProdutos(b, p), p));
        Lista r;
        for (q.First(); !q.Eof(); q.Next())
            r.push_back(q.FieldByName("CODPROD").AsString());
        return r;
    }
    // Per variant: NUMERO and the asked fields, joined by "|".
    static Lista Grade(const std::string& pCodProd, bool pSemEstoque, bool pConsignados, int pLoja,
                       const Lista& pCampos)
    {
        // The store number and both switches go into the text of the statement; the product code
        // is bound as PCODPROD. A null field comes out as an empty piece between the bars, which
        // keeps it apart from a 0.
        TIBCQuery q(shell::DMMaster->IBServer);
        EXPECT_TRUE(core::Sql_Abrir(q, ConsultaProduto_SqlGrade(pSemEstoque, pConsignados, pLoja),
                                    {{"PCODPROD", TValor(pCodProd)}}));
        Lista r;
        for (q.First(); !q.Eof(); q.Next()) {
            std::string l = q.FieldByName("NUMERO").AsString();
            for (const auto& c : pCampos)
                l += "|" + q.FieldByName(c).AsString();
            r.push_back(l);
        }
        return r;
    }

    ModalTeste::Escopo escopo;
};

// One table covers the search keys, the status rules, the brand filter and the stock filter. Codes
// are compared as whole lists, so an extra row or another order fails as well as a missing one.
TEST_F(ConsultaProduto, ChavesStatusMarcasEEstoque)
{
    // Codes are filled with zeros to five digits before the search: "20" finds 00020. "22" finds
    // nothing although 00022 exists, since the inactive status holds for an exact code too. An
    // empty text with brands is a valid search, and several brands add up: {2} gives 00011, {1, 2}
    // gives 00010 and 00011. With semEstoque false and store 0 there is no store whose stock could
    // count, so the list is empty.
    const struct { int chave; const char* texto; std::vector<int> marcas; bool semEstoque; int loja; Lista codigos; } casos[] = {
        {cpDescricao, "ESMALTE 50%", {}, true, 1, {"00020"}},     // "%" matches itself: not 00021
        {cpDescricao, "ESMALTE", {}, true, 1, {"00020", "00021"}},  // not I, E, e-commerce only or VALES
        {cpReferencia, "REF_", {}, true, 1, {"00020"}},           // "_" matches itself: not REFXA
        {cpAproximadaRef, "EF_", {}, true, 1, {"00020"}},
        {cpAproximadaDesc, "E 50%", {}, true, 1, {"00020"}},
        {cpAproximadaDesc, "500", {}, true, 1, {"00003", "00014", "00021"}},
        {cpCodigo, "20", {}, true, 1, {"00020"}},
        {cpCodigo, "22", {}, true, 1, {}},
        {cpCodigo, "1", {}, true, 1, {"00001"}},  // a product without status counts as active
        {cpCodigo, "O'B", {}, true, 1, {}},
        {cpFornecedor, "CALÇADOS", {}, true, 1, {"00011"}},
        {cpFornecedor, "PASSO", {}, true, 1, {"00011"}},  // by the trade name too
        {cpDescricao, "", {2}, true, 1, {"00011"}},
        {cpDescricao, "", {1, 2}, true, 1, {"00010", "00011"}},
        {cpDescricao, "ESMALTE", {}, false, 1, {"00021"}},  // stock in the station's store only
        {cpDescricao, "ESMALTE", {}, false, 2, {"00020"}},
        {cpDescricao, "ESMALTE", {}, false, 0, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.chave << " " << c.texto << " loja " << c.loja);
        // A new search object per case keeps brands or store of the previous case from leaking
        // into this one.
        TConsultaProdutoBusca b;
        b.Chave = c.chave;
        b.Texto = c.texto;
        b.Marcas = c.marcas;
        b.SemEstoque = c.semEstoque;
        b.Loja = c.loja;
        EXPECT_EQ(Produtos(b), c.codigos);
    }
}

TEST_F(ConsultaProduto, CodigoDeBarrasDaGradeDoPacoteOuComoCodigo)
{
    TIBCConnection& c = shell::DMMaster->IBServer;
    EXPECT_EQ(ConsultaProduto_CodProdDoCodBarra(c, "7891000000113"), "00010");
    EXPECT_EQ(ConsultaProduto_CodProdDoCodBarra(c, "17891000000042"), "00004");  // the pack barcode of DEVI01
    // A text that is no known barcode comes back unchanged, which lets the search go on and try it
    // as a product code.
    EXPECT_EQ(ConsultaProduto_CodProdDoCodBarra(c, "999"), "999");
    TConsultaProdutoBusca b;
    b.Chave = cpCodBarra;
    b.Texto = "999";
    EXPECT_TRUE(Produtos(b).empty()) << "searched as the code 00999";
}

// Available units are the stock less the pending consignments, per store and in total. Grade 001
// has 8 in store 1 with 2 out, leaving 6, and 4 in store 2 with 1 out, leaving 3; the totals are
// 12, 3 and 9. Had the 3 units of K0002 been counted, store 1 would show 3 available.
TEST_F(ConsultaProduto, ConsignadosPendentesBaixamODisponivel)
{
    const Lista campos = {"LOJA1", "COSIGNADO01", "DISPONIVEL01", "LOJA2", "DISPONIVEL02", "TOTAL",
                          "COSIGNADOTOTAL", "DISPONIVELTOTAL"};
    EXPECT_EQ(Grade("00010", true, true, 1, campos),
              (Lista{"001|8|2|6|4|3|12|3|9", "002|12|0|12|6|6|18|0|18", "003|10|0|10|5|5|15|0|15"}));
    // With consignments not asked for, the consigned column is 0 and the available one equals the
    // stock: 8 instead of 6, and 12 instead of 9 in total.
    EXPECT_EQ(Grade("00010", true, false, 1, {"LOJA1", "COSIGNADO01", "DISPONIVEL01", "DISPONIVELTOTAL"}),
              (Lista{"001|8|0|8|12", "002|12|0|12|18", "003|10|0|10|15"}));
    EXPECT_EQ(Grade("00020", false, true, 1, {"LOJA2"}), Lista{}) << "no stock in store 1";
    EXPECT_EQ(Grade("00020", false, true, 2, {"LOJA2"}), Lista{"001|3"});
    // Store 60 has no stock recorded for this product, so both of its fields are null and print as
    // nothing between the bars.
    EXPECT_EQ(Grade("00020", true, true, 60, {"LOJA60", "DISPONIVEL60"}), Lista{"001||"});
}

TEST_F(ConsultaProduto, ColunasDeEstoquePelasRegrasDaLoja)
{
    frmConsultaProduto = NovoForm<TfrmConsultaProduto>(nullptr);
    TDBGrid* g = frmConsultaProduto->Grade;
    // Lists the visible columns in grid order. A "*" marks a column titled "Deposito", so the test
    // also sees which store column stands for the depot.
    auto visiveis = [g] {
        Lista r;
        for (int i = 0; i < g->Columns().Count(); ++i)
            if (g->Columns()[i]->Visible())
                r.push_back(g->Columns()[i]->FieldName() + (g->Columns()[i]->Title().Caption() == "Deposito" ? "*" : ""));
        return r;
    };
    EXPECT_EQ(visiveis(), (Lista{"CODPROD", "NUMERO", "CODBARRA"})) << "neither rule";
    // The first rule shows the station's store, here 3, with its available column and the depot,
    // store 5. The next call leaves the depot text empty and the consignments off, and LOJA5 and
    // DISPONIVEL03 must disappear again.
    ConsultaProduto_ColunasEstoque(g, true, false, true, 3, "5", nullptr);
    EXPECT_EQ(visiveis(), (Lista{"CODPROD", "NUMERO", "CODBARRA", "LOJA3", "DISPONIVEL03", "LOJA5*"}));
    ConsultaProduto_ColunasEstoque(g, true, false, false, 3, "", nullptr);
    EXPECT_EQ(visiveis(), (Lista{"CODPROD", "NUMERO", "CODBARRA", "LOJA3"})) << "no consignments read";
    // The second rule is handed the store dataset, so it is reopened here with known content and
    // order; stores 1 and 2 are expected as columns after the totals.
    shell::DMMaster->Loja01.Close();
    ASSERT_TRUE(core::Sql_Abrir(shell::DMMaster->Loja01, "select * from LOJA01 order by CODLOJA"));
    ConsultaProduto_ColunasEstoque(g, false, true, true, 1, "", &shell::DMMaster->Loja01);
    EXPECT_EQ(visiveis(), (Lista{"CODPROD", "NUMERO", "CODBARRA", "TOTAL", "DISPONIVELTOTAL", "LOJA1", "DISPONIVEL01",
                                 "LOJA2", "DISPONIVEL02"}));
    // The previous call left six stock columns visible, so this also proves that each call hides
    // the old ones before it decides what to show.
    ConsultaProduto_ColunasEstoque(g, true, true, true, 1, "", &shell::DMMaster->Loja01);
    EXPECT_EQ(visiveis(), (Lista{"CODPROD", "NUMERO", "CODBARRA"})) << "both: none";
}

// Walks the whole path by keyboard: search, product grid, variant grid, choice. Then the same form
// object is shown a second time.
TEST_F(ConsultaProduto, EscolheVarianteEGuardaOResultado)
{
    frmConsultaProduto = NovoForm<TfrmConsultaProduto>(nullptr);
    TfrmConsultaProduto& f = *frmConsultaProduto;
    // The script must be registered before ShowModal, which runs it while the form is open.
    ModalTeste::Registrar<TfrmConsultaProduto>([](TfrmConsultaProduto& d) {
        EXPECT_EQ(d.cbxOpcoes->Text(), "Referência");
        ModalTeste::Clicar(*d.btnPesquisar);
        EXPECT_EQ(d.vMsgScreenDialogs->lbllMsgScreen->Caption(),
                  "Preenchimento de filtro é obrigatório para realização da pesquisa!");
        d.edPesquisa->Text("NADA");
        d.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        EXPECT_EQ(d.vMsgScreenDialogs->lbllMsgScreen->Caption(),
                  "Não foi possível encontrar informações para essa consulta!");
        EXPECT_TRUE(d.edPesquisa->Focused());
        d.edPesquisa->Text("POLO");
        d.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        // A successful search moves the focus to the products, with the 3 variants of the current
        // one already loaded. Enter there goes on to the variants, and Enter on a variant accepts
        // the form.
        EXPECT_TRUE(d.GrideProdutos->Focused());
        EXPECT_EQ(d.QTDA01.RecordCount(), 3);
        d.GrideProdutos->PressionarTecla(VK_RETURN, {}, '\r');
        EXPECT_TRUE(d.Grade->Focused());
        d.QTDA01.Next();
        d.Grade->PressionarTecla(VK_RETURN, {}, '\r');
    });
    ASSERT_EQ(f.ShowModal(), mrOk);
    // Read after the form has closed, so the datasets must stay open and on the chosen row:
    // "00010" and "002" joined.
    EXPECT_EQ(f.getCodprod() + f.getNumero(), "00010002");
    EXPECT_EQ(f.QTDA01.FieldByName("NUMERO").AsString(), "002");

    ModalTeste::Registrar<TfrmConsultaProduto>([](TfrmConsultaProduto& d) {
        EXPECT_EQ(d.edPesquisa->Text(), "");
        EXPECT_EQ(d.PROD01.FieldByName("CODPROD").AsString(), "00010") << "the last result stays";
        d.PressionarTecla(VK_ESCAPE);
    });
    EXPECT_EQ(f.ShowModal(), mrCancel);
    // The warnings went to the banner of the form, so no message box was recorded.
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(ConsultaProduto, FiltroDeMarcasPelaSelecao)
{
    frmConsultaProduto = NovoForm<TfrmConsultaProduto>(nullptr);
    TfrmConsultaProduto& f = *frmConsultaProduto;
    // The script picks brand 2 with a double click in the brand form and confirms. It is
    // registered first because the click handler called below opens that form.
    ModalTeste::Registrar<TFrmBuscaProd01_Marca>([](TFrmBuscaProd01_Marca& m) {
        m.CdsProd01_Marca.Locate("COD_MARCA", TValor(2));
        m.DBGrid1->OnDblClick(m.DBGrid1);
        ModalTeste::Clicar(*m.btnOk);
    });
    f.btn_FiltroProd01MarcaClick(nullptr);
    EXPECT_EQ(FrmBuscaProd01_Marca, nullptr) << "the brand form is gone";
    // The filter lives in two labels: one holds the condition, the other the text for the user.
    // Clearing the filter has to empty what both the user and MarcasDoFiltro see.
    EXPECT_EQ(f.lblProd01_Marcas->Caption(), "COD_MARCA = (2)");
    EXPECT_EQ(f.lblProd01_Marca->Caption(), "00002 PASSO FIRME");
    EXPECT_EQ(f.MarcasDoFiltro(), std::vector<int>{2});
    ModalTeste::Registrar<TfrmConsultaProduto>([](TfrmConsultaProduto& d) {
        d.cbxOpcoes->ItemIndex(cpAproximadaDesc);
        // The filter was set before the form was shown and still holds: "E" alone would also match
        // the ESMALTE products, but just 00011 belongs to brand 2.
        d.edPesquisa->Text("E");
        ModalTeste::Clicar(*d.btnPesquisar);
        EXPECT_EQ(d.PROD01.RecordCount(), 1);
        EXPECT_EQ(d.PROD01.FieldByName("CODPROD").AsString(), "00011");
        ModalTeste::Clicar(*d.btn_FiltroProd01MarcaApagar);
        EXPECT_TRUE(d.MarcasDoFiltro().empty());
        EXPECT_EQ(d.lblProd01_Marca->Caption(), "");
        ModalTeste::Clicar(*d.btnCancelar);
    });
    EXPECT_EQ(f.ShowModal(), mrCancel);
}

} // namespace
