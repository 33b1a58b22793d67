/*
 * Checks the product search at three levels: the pure functions that choose a form and compute
 * figures, the SQL built from a search description, and the form driven as a user would drive it.
 * The SQL tests describe a search with Busca, run it with Linhas and compare compact row strings
 * against the products written in SetUp. The form tests set global parameters, register a handler
 * and then call ShowModal or PesquisaDeProdutos_Escolher; the handler runs inside that call and
 * must close the form. Expected rows and totals depend on the seeded data, so a changed or added
 * product can affect several tests.
 */
#include "vendas/ufrmPesquisaDeProdutos.h"
#include "apoio/FotosDeTeste.h"
#include "core/bibliotecaDBGrid.h"
#include "cadastros/ufrmConsultaProduto.h"
#include "cadastros/ufrmPesquisaDeProdutos2.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace {

using namespace vendas;
using Lista = std::vector<std::string>;

// The flags are weighed in order: without gradeUnica the answer is Consulta, and consLojas also
// gives Consulta. Only with gradeUnica on and consLojas off does autoEscola decide, between
// Pesquisa and Pesquisa2.
TEST(PesquisaDeProdutos_Forma, PelosParametrosGerais)
{
    using F = TPesquisaDeProdutosForma;
    const struct {
        bool gradeUnica, consLojas, autoEscola;
        F forma;
    } casos[] = {
        {false, false, false, F::Consulta},  {false, false, true, F::Consulta}, {true, true, false, F::Consulta},
        {true, true, true, F::Consulta},     {true, false, true, F::Pesquisa},  {true, false, false, F::Pesquisa2},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PesquisaDeProdutos_Forma(c.gradeUnica, c.consLojas, c.autoEscola), c.forma)
            << c.gradeUnica << c.consLojas << c.autoEscola;
}

// Lucro is measured against the cost and Margem against the sale price, so the same pair gives two
// figures: for 100 and 40, 60/40 is 150% and 60/100 is 60%.
TEST(PesquisaDeProdutos_Calculados, LucroMargemCorEItemDoPacote)
{
    Currency lucro;
    ASSERT_TRUE(PesquisaDeProdutos_Lucro(Currency(100), Currency(40), lucro));
    EXPECT_EQ(lucro, Currency(150));
    // Currency keeps four decimals, so 7/3 is cut to 2.3333 before the multiplication and gives
    // 233.33, which is 2333300 in raw units. Floating point would give 233.3333 here.
    ASSERT_TRUE(PesquisaDeProdutos_Lucro(Currency(10), Currency(3), lucro));
    EXPECT_EQ(lucro, Currency::DeBruto(2333300)) << "money arithmetic: 2.3333 x 100";
    EXPECT_FALSE(PesquisaDeProdutos_Lucro(Currency(80), Currency(0), lucro)) << "no cost: no figure";
    EXPECT_DOUBLE_EQ(PesquisaDeProdutos_Margem(100, 40), 60);
    // A sale price of zero or less cannot be the divisor; the margin is then 0, while Lucro
    // reports a missing base through its return value.
    EXPECT_DOUBLE_EQ(PesquisaDeProdutos_Margem(0, 10), 0);
    EXPECT_DOUBLE_EQ(PesquisaDeProdutos_Margem(-5, 10), 0);

    // TColor holds blue, green, red from the high byte down, so 0xB0E9EC has red EC and blue B0.
    // An empty or unknown status gets the same colour as "I".
    const struct { const char* status; TColor cor; } cores[] = {
        {"A", clWhite}, {"I", TColor(0xB0E9EC)}, {"F", TColor(0xC0DCC0)}, {"E", TColor(0x5959FF)},
        {"", TColor(0xB0E9EC)}, {"X", TColor(0xB0E9EC)}};
    for (const auto& c : cores)
        EXPECT_EQ(PesquisaDeProdutos_CorStatus(c.status), c.cor) << c.status;

    // With the flag on, grade "001" is dropped from the code and any other grade shown here is
    // kept; with the flag off even "001" is appended.
    EXPECT_EQ(PesquisaDeProdutos_CodigoItem("00012", "001", true), "00012");
    EXPECT_EQ(PesquisaDeProdutos_CodigoItem("00013", "002", true), "00013002");
    EXPECT_EQ(PesquisaDeProdutos_CodigoItem("00012", "001", false), "00012001");
}

// Driving-school products: two lessons (active with two grades, inactive with a barcode and stock only in store 2),
// a discontinued package of both with negative stock, an erased theory lesson with a related barcode, another
// package and VALES; suppliers, groups and brands for the keys.
class PesquisaDeProdutos : public ComOsMestres {
protected:
    // Stock sits in QTDA01 per product and grade, with one column per store and a TOTAL. 00012 has
    // 3 in grade 001 and 1 in grade 002, which tells a single-grade row (3) from a summed one (4).
    // 00013 has its 5 pieces only in LOJA2, which tells the store's stock from the total. The
    // package 00014 lists its two lessons in REC_ITENS.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vCfg_LojaNum = 1;
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        for (const char* sql : {
                 "insert into FORN01 (CODFORN, NOME, FANTASIA) values ('000001', 'AUTO ESCOLA LTDA', 'BETA')",
                 "insert into GRUP01 (GRUPO, TITULO) values ('001', 'AULAS')",
                 "insert into PROD01_MARCA (COD_MARCA, DESCR) values (1, 'MARCA ZETA')",
                 "insert into PROD01_MARCA (COD_MARCA, DESCR) values (2, 'MARCA ALFA')",
                 "insert into PROD01 (CODPROD, DESCR, REFE, DTECE, CUSTO, VENDA, GRUPO, CODFORN, COD_MARCA, DATA_CAD) "
                 "values ('00012', 'AULA PRATICA CARRO', 'ABCDEFGHIJKLMNO', 'A', 40, 100, '001', '000001', 1, '2026-03-13')",
                 "insert into PROD01 (CODPROD, DESCR, REFE, DTECE, CUSTO, VENDA, COD_MARCA, DATA_CAD) "
                 "values ('00013', 'AULA PRATICA MOTO', 'ABCDEFGHIJKLMN', 'I', 0, 80, 2, '2026-01-10')",
                 "insert into PROD01 (CODPROD, DESCR, DTECE, CUSTO, VENDA) values ('00014', 'PACOTE 10 AULAS 50% OFF', 'F', 300, 500)",
                 "insert into PROD01 (CODPROD, DESCR, DTECE, VENDA) values ('00015', 'AULA_TEORICA', 'E', 0)",
                 "insert into PROD01 (CODPROD, DESCR, DTECE, VENDA, COD_MARCA) values ('00016', 'PACOTE 50 AULAS', 'A', 900, 2)",
                 "insert into PROD01 (CODPROD, DESCR, DTECE, VENDA) values ('VALES', 'VALE AULA', 'A', 10)",
                 "insert into QTDA01 (CODPROD, NUMERO, LOJA1, LOJA2, TOTAL) values ('00012', '001', 3, 0, 3)",
                 "insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('00012', '002', 1, 1)",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, LOJA2, TOTAL) values ('00013', '001', '7891000100103', 0, 5, 5)",
                 "insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('00014', '001', -1, -1)",
                 "insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('00015', '001', 2, 2)",
                 "insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('00016', '001', 0, 0)",
                 "insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('VALES', '001', 9, 9)",
                 "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) values ('00015', '001', '7890000000015', 1)",
                 "insert into REC_ITENS (CODPROD, NUMERO, CODCOMP, NUMCOMP, QTDADE, CUSTO) values ('00014', '001', '00012', '001', 10, 40)",
                 "insert into REC_ITENS (CODPROD, NUMERO, CODCOMP, NUMCOMP, QTDADE, CUSTO) values ('00014', '001', '00013', '002', 2, 35)"})
            mestre->Escrever(sql);
    }
    void TearDown() override
    {
        // The forms are held in globals and outlive the call that shows them, so they are deleted
        // here, before the base class tears down its part. Deleting a null pointer does nothing,
        // so a test that opened no form passes through as well.
        delete frmPesquisaDeProdutos;
        delete cadastros::frmPesquisaDeProdutos2;
        delete cadastros::frmConsultaProduto;
        ComOsMestres::TearDown();
    }

    // Base search for store 1: every status is ticked and one grade is taken per product, so a
    // test changes only the field it is about. Fields not set here keep the defaults of the
    // struct.
    static TPesquisaDeProdutosBusca Busca(int chave, const std::string& texto)
    {
        TPesquisaDeProdutosBusca b;
        b.Chave = chave;
        b.Texto = texto;
        b.Ativo = b.Inativo = b.ForaDeLinha = b.Excluido = true;
        b.Loja = 1;
        b.GradeUnica = true;
        b.MostrarGrade = false;
        return b;
    }
    // Per row: CODPROD+NUMERO and the asked fields, joined by "|".
    static Lista Linhas(const TPesquisaDeProdutosBusca& b, const Lista& campos = {})
    {
        // The SQL builder receives the same parameter list that is then used to open the query, so
        // text and values must come from the same call.
        core::TSqlParametros p;
        TIBCQuery q(shell::DMMaster->IBServer);
        // ASSERT_TRUE would not compile in a function that returns a value; a failed open is
        // recorded and the code goes on.
        EXPECT_TRUE(core::Sql_Abrir(q, PesquisaDeProdutos_Sql(b, p), p));
        Lista r;
        for (q.First(); !q.Eof(); q.Next()) {
            // A row of a summed product has an empty NUMERO, so its string starts with the bare
            // product code.
            std::string l = q.FieldByName("CODPROD").AsString() + q.FieldByName("NUMERO").AsString();
            for (const auto& c : campos)
                l += "|" + q.FieldByName(c).AsString();
            r.push_back(l);
        }
        return r;
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it covers the whole
    // life of the forms. Each test has its own.
    ModalTeste::Escopo escopo;
};

TEST_F(PesquisaDeProdutos, ChavesComOValorDigitadoLigado)
{
    // This product matches none of the other texts below, so it changes no other expected list.
    mestre->Escrever("insert into PROD01 (CODPROD, DESCR, DTECE, VENDA) values ('00017', 'DIREÇÃO NOTURNA', 'A', 120)");
    mestre->Escrever("insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('00017', '001', 1, 1)");
    // The lists also fix the row order. For the 14-character reference 00013 comes first because
    // its reference is the shorter of two that begin alike; for the brand, MARCA ALFA (00013,
    // 00016) comes before MARCA ZETA (00012). The barcode with quotes is compared as one whole
    // value, equals no barcode and finds nothing.
    const struct { int chave; const char* texto; Lista linhas; } casos[] = {
        {pdDescricao, "DIREÇÃ", {"00017001"}},                           // letters beyond ASCII
        {pdAproximada, "ÇÃO NOT", {"00017001"}},
        {pdCodigo, "12", {"00012001"}},                                  // padded to 5, one grade per product
        {pdCodigo, " 12 ", {"00012001"}},
        {pdCodigo, "VALES", {}},                                         // never listed
        {pdReferencia, "ABCDEFGHIJKLMNO", {"00012001"}},                 // 15 characters: the whole reference
        {pdReferencia, "ABCDEFGHIJKLMN", {"00013001", "00012001"}},      // 14: a prefix, by reference
        {pdDescricao, "AULA PRATICA", {"00012001", "00013001"}},
        {pdDescricao, "AULA_", {"00015001"}},                            // "_" typed matches itself
        {pdAproximada, "50%", {"00014001"}},                             // "%" too ("50 AULAS" is not listed)
        {pdAproximada, "LMNO", {"00012001"}},                            // the reference as well
        {pdCodBarra, "7891000100103", {"00013001"}},
        {pdCodBarra, "7890000000015", {"00015001"}},                     // a related barcode
        {pdCodBarra, "7890000000015' or '1'='1", {}},
        {pdFornecedor, "BETA", {"00012001"}},                            // the trade name
        {pdFornecedor, "AUTO", {"00012001"}},
        {pdGrupo, "AUL", {"00012001"}},
        {pdMarca, "MARCA", {"00013001", "00016001", "00012001"}},         // by brand, then by code
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.chave) + " " + c.texto);
        EXPECT_EQ(Linhas(Busca(c.chave, c.texto)), c.linhas);
    }
}

TEST_F(PesquisaDeProdutos, EstoqueStatusEFiltros)
{
    TPesquisaDeProdutosBusca b = Busca(pdAproximada, "AULA");
    // Rows come by description. 00012 shows 3 and not 4 because only grade 001 is read, and VALES
    // is absent although its description contains AULA.
    EXPECT_EQ(Linhas(b, {"ESTLOJA", "ESTTOTAL"}),
              (Lista{"00012001|3|3", "00013001|0|5", "00015001|2|2", "00014001|-1|-1", "00016001|0|0"}));
    // Having stock means more than zero: 00014 with -1 and 00016 with 0 drop out as well.
    b.SemEstoque = false;
    EXPECT_EQ(Linhas(b), (Lista{"00012001", "00015001"})) << "stock only in another store: left out";
    // The stock test now looks at the total, so 00013 returns with the 5 pieces of store 2.
    b.EstoqueTotal = true;
    EXPECT_EQ(Linhas(b), (Lista{"00012001", "00013001", "00015001"}));
    // A store number without a stock column must still give a valid query; its stock counts as
    // zero, so even 00012 is left out.
    b.Loja = 61;
    b.EstoqueTotal = false;
    EXPECT_EQ(Linhas(b), Lista{}) << "no column for the store: no stock of its own";

    // A fresh search drops the filters set above, which would otherwise narrow the next lists.
    b = Busca(pdAproximada, "AULA");
    b.Ativo = b.Inativo = b.ForaDeLinha = b.Excluido = false;
    EXPECT_EQ(Linhas(b), Lista{}) << "no status ticked finds nothing";
    // Ticked statuses add up: "I" brings 00013 and "E" brings 00015.
    b.Inativo = b.Excluido = true;
    EXPECT_EQ(Linhas(b), (Lista{"00013001", "00015001"}));

    b = Busca(pdAproximada, "AULA");
    b.FiltroPreco = true;
    // The upper limit is included: 00014 at exactly 500 stays and 00012 at 100 is inside, while
    // 00013 at 80 and 00016 at 900 fall out.
    b.VendaIni = 90;
    b.VendaFim = 500;
    EXPECT_EQ(Linhas(b), (Lista{"00012001", "00014001"}));
    b.FiltroPreco = false;
    b.FiltroDataCad = true;
    // 00012 was registered on this very day and stays; 00013, from January, goes, and so do the
    // products that have no registration date.
    b.DataCad = EncodeDate(2026, 3, 13);
    EXPECT_EQ(Linhas(b), (Lista{"00012001"}));
    // The filter is still switched on here; the zero date alone makes it ineffective, so all five
    // rows return.
    b.DataCad = 0;
    EXPECT_EQ(Linhas(b).size(), 5u) << "no valid date: no date filter";
}

TEST_F(PesquisaDeProdutos, SemGradeUnicaUmaLinhaPorGradeOuOProdutoSomado)
{
    TPesquisaDeProdutosBusca b = Busca(pdCodigo, "12");
    // With GradeUnica off, MostrarGrade decides between one row per grade and one row per product.
    b.GradeUnica = false;
    b.MostrarGrade = true;
    Lista grades = Linhas(b, {"ESTLOJA"});
    // The order of the grades within a product is not part of what is checked, so they are sorted
    // before comparing.
    std::sort(grades.begin(), grades.end());
    EXPECT_EQ(grades, (Lista{"00012001|3", "00012002|1"}));
    // Asking for the photo must not multiply or split the summed row: 3 + 1 stays 4 either way.
    for (bool foto : {false, true}) {
        SCOPED_TRACE(foto);
        b.MostrarGrade = false;
        b.MostrarFoto = foto;
        b.LocalEstoque = true;
        EXPECT_EQ(Linhas(b, {"ESTLOJA", "ESTTOTAL"}), (Lista{"00012|4|4"})) << "the grades summed";
    }
}

TEST_F(PesquisaDeProdutos, PesquisaItensDoPacoteFotoEEscolha)
{
    shell::vPar_TpNegAutoEscola = shell::vPar_GRADE_UNICA = true;
    shell::vPar_Prod01CadastrarFoto = true;
    {
        TIBCQuery q(shell::DMMaster->IBServer);
        q.SQL("insert into PROD01_FOTO (CODPROD, FOTO) values ('00012', :FOTO)");
        // The blob is bound as a parameter. The picture is 40 wide, and that width is looked for
        // again in the form.
        q.ParamByName("FOTO").AsBlob(JpegDeTeste(40, 30));
        q.ExecSQL();
    }
    // The global is set so that TearDown deletes the form even if an ASSERT leaves the test early.
    frmPesquisaDeProdutos = NovoForm<TfrmPesquisaDeProdutos>(nullptr);
    TfrmPesquisaDeProdutos& f = *frmPesquisaDeProdutos;
    f.setMostrarGrade(false);
    // Nothing in this block runs yet; it runs inside ShowModal below. A failed ASSERT in it
    // returns from the handler only, not from the test.
    ModalTeste::Registrar<TfrmPesquisaDeProdutos>([this](TfrmPesquisaDeProdutos& d) {
        EXPECT_EQ(d.cbxOpcoes->Text(), "Descrição");
        EXPECT_TRUE(d.edPesquisa->Focused());
        EXPECT_TRUE(d.pnlPacoteDeServicoItem->Visible());
        d.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        EXPECT_EQ(gravador.Ultima().texto, "Preenchimento de filtro é obrigatório para realização da pesquisa!");

        // Only the active status is ticked when the form opens, so clearing it leaves none. The
        // text is filled in this time, which gets the search past the empty-filter message.
        d.cbStatusAtivo->Checked(false);
        d.edPesquisa->Text("AULA");
        d.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        EXPECT_EQ(gravador.Ultima().texto, "Nenhuma ocorrência foi encontrada !") << "no status ticked";

        for (TCheckBox* c : {d.cbStatusAtivo, d.cbStatusInativo, d.cbStatusForaDeLinha, d.cbStatusExcluir})
            c->Checked(true);
        d.cbxOpcoes->ItemIndex(pdAproximada);
        // Setting ItemIndex from code does not raise OnChange, so the event is called by hand to
        // apply the text limit of the new key.
        d.cbxOpcoes->OnChange(d.cbxOpcoes);
        EXPECT_EQ(d.edPesquisa->MaxLength(), 34);
        d.edPesquisa->Text("AULA");
        d.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        TDataSet& q = d.QryProd01;
        ASSERT_EQ(q.RecordCount(), 5);
        EXPECT_TRUE(d.DBGrid1->Focused());
        // The first row is 00012, sold at 100 with a cost of 40, so the calculated fields repeat
        // the 150 and 60 of the pure functions.
        EXPECT_EQ(q.FieldByName("CodProd").AsString(), "00012");
        EXPECT_EQ(q.FieldByName("Lucro").AsCurrency(), Currency(150));
        EXPECT_DOUBLE_EQ(q.FieldByName("lkPercentual_Lucro").AsFloat(), 60);
        EXPECT_EQ(q.FieldByName("LkFoto").AsString(), "X");
        EXPECT_TRUE(d.Pnl_Prod01_Foto->Visible());
        EXPECT_EQ(d.ImgProd01_Foto->Picture().Width(), 40);
        EXPECT_TRUE(d.cdsRecItens.IsEmpty()) << "not a package";

        // Moving to another row is enough to refresh the photo panel and the package items; no
        // further call is made.
        ASSERT_TRUE(q.Locate("CodProd", TValor("00014")));
        EXPECT_FALSE(d.Pnl_Prod01_Foto->Visible()) << "no photo";
        EXPECT_TRUE(q.FieldByName("Lucro").AsString().size() > 0);
        Lista itens;
        for (d.cdsRecItens.First(); !d.cdsRecItens.Eof(); d.cdsRecItens.Next())
            itens.push_back(d.cdsRecItens.FieldByName("lkCodigo").AsString() + "|" +
                            d.cdsRecItens.FieldByName("LKCUSTOTOTAL").AsString());
        // Each item total is quantity times cost: 10 x 40 = 400 and 2 x 35 = 70. Grade 001 is left
        // out of the item code and 002 is kept.
        EXPECT_EQ(itens, (Lista{"00012|400", "00013002|70"}));
        q.First();
        EXPECT_TRUE(d.cdsRecItens.IsEmpty());
        ASSERT_TRUE(q.Locate("CodProd", TValor("00014")));
        EXPECT_EQ(d.cdsRecItens.RecordCount(), 2) << "read once, filtered again";
        // Without the filter everything loaded so far is visible. Still 2, not 4, shows that the
        // second visit to the package did not append its items again.
        d.cdsRecItens.Filtered(false);
        EXPECT_EQ(d.cdsRecItens.RecordCount(), 2);
        d.cdsRecItens.Filtered(true);
        // Enter in the grid accepts the current row, which is why the package must be the selected
        // one at this point.
        d.DBGrid1->PressionarTecla(VK_RETURN, {}, '\r');
    });
    ASSERT_EQ(f.ShowModal(), mrOk);
    // The query stays open on the chosen row after the form closes, so the caller can read the
    // product and grade from it.
    EXPECT_EQ(f.QryProd01.FieldByName("CodProd").AsString() + f.QryProd01.FieldByName("Numero").AsString(), "00014001");
    EXPECT_TRUE(f.getMostrarGrade()) << "the close switches the grades on again";
    // Closing stores the search key in a global, from which the next opening takes its starting
    // key.
    EXPECT_EQ(vPesquisaDeProdutos_UltimaChave, pdAproximada);

    // The same form object is shown again, without a new search.
    ModalTeste::Registrar<TfrmPesquisaDeProdutos>([](TfrmPesquisaDeProdutos& d) {
        EXPECT_EQ(d.QryProd01.RecordCount(), 5) << "the last result stays";
        EXPECT_TRUE(d.DBGrid1->Focused());
        ModalTeste::Clicar(*d.btnCancelar);
    });
    EXPECT_NE(f.ShowModal(), mrOk);
}

TEST_F(PesquisaDeProdutos, EnterSoPesquisaDoUltimoCampoDosFiltros)
{
    shell::vPar_GRADE_UNICA = true;
    frmPesquisaDeProdutos = NovoForm<TfrmPesquisaDeProdutos>(nullptr);
    ModalTeste::Registrar<TfrmPesquisaDeProdutos>([this](TfrmPesquisaDeProdutos& d) {
        EXPECT_EQ(d.cbxOpcoes->Text(), "Marca") << "the key of the last close";
        EXPECT_FALSE(d.PnlFiltro->Visible());
        // Ticking the box opens the filter panel and moves the focus to the first price field, so
        // the search box has to be focused again before Enter is sent to it.
        d.CB_FiltroHabPreVenda->Checked(true);  // as a click
        EXPECT_TRUE(d.PnlFiltro->Visible());
        EXPECT_FALSE(d.pnlFiltroDataCad->Visible());
        EXPECT_TRUE(d.VrlVendaIni->Focused());
        d.cbxOpcoes->ItemIndex(pdDescricao);
        d.edPesquisa->Text("AULA");
        d.edPesquisa->SetFocus();
        d.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        EXPECT_FALSE(d.QryProd01.Active() && !d.QryProd01.IsEmpty()) << "the filter panel is open: no search yet";
        EXPECT_FALSE(d.edPesquisa->Focused());
        // Of the descriptions that begin with AULA, only 00012 at 100 lies between 90 and 200;
        // 00013 costs 80 and 00015 costs 0.
        d.VrlVendaIni->Value(Currency(90));
        d.VrlVendaFim->Value(Currency(200));
        d.VrlVendaFim->SetFocus();
        d.VrlVendaFim->PressionarTecla(VK_RETURN, {}, '\r');
        ASSERT_EQ(d.QryProd01.RecordCount(), 1);
        EXPECT_EQ(d.QryProd01.FieldByName("CodProd").AsString(), "00012");
        // An Enter that only moves the focus must stay silent, so no message box may have been
        // recorded up to here.
        EXPECT_TRUE(gravador.Caixas().empty());
        ModalTeste::Clicar(*d.btnCancelar);
    });
    // Set before ShowModal, and so before the handler above runs; the form reads it on opening and
    // starts with the brand key.
    vPesquisaDeProdutos_UltimaChave = pdMarca;
    EXPECT_NE(frmPesquisaDeProdutos->ShowModal(), mrOk);
}

TEST_F(PesquisaDeProdutos, TotalDoEstoqueNoPerfilKZQ)
{
    // The profile is set before the form is created and shown, since it decides on the totals
    // panel and the grade column.
    estado::empresa.vEmpresaIni = "KZQ";
    shell::vPar_GRADE_UNICA = true;
    frmPesquisaDeProdutos = NovoForm<TfrmPesquisaDeProdutos>(nullptr);
    ModalTeste::Registrar<TfrmPesquisaDeProdutos>([](TfrmPesquisaDeProdutos& d) {
        EXPECT_TRUE(d.PnlTotalizador->Visible());
        EXPECT_FALSE(core::DBGrid_ColunaVisivel(d.DBGrid1, "Numero")) << "no grade column in KZQ";
        // The active status is already ticked, so with these three every product counts in the
        // total.
        for (TCheckBox* c : {d.cbStatusInativo, d.cbStatusForaDeLinha, d.cbStatusExcluir})
            c->Checked(true);
        d.cbxOpcoes->ItemIndex(pdAproximada);
        d.edPesquisa->Text("AULA");
        d.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        ASSERT_EQ(d.QryProd01.RecordCount(), 5);
        // The 5 of 00013 lies in store 2, so the sum uses the total stock and not that of the
        // store. Negative stock is subtracted.
        EXPECT_EQ(d.LblTotalEstoque->Caption(), "9,000") << "3 + 5 + 2 - 1 + 0";
        // Only 00016 matches this text and its stock is 0, so the caption of the previous search
        // has to be cleared.
        d.edPesquisa->Text("PACOTE 50");
        d.edPesquisa->SetFocus();
        d.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        EXPECT_EQ(d.LblTotalEstoque->Caption(), "") << "a total of 0 is not shown";
        ModalTeste::Clicar(*d.btnCancelar);
    });
    EXPECT_NE(frmPesquisaDeProdutos->ShowModal(), mrOk);
}

TEST_F(PesquisaDeProdutos, BotaoDePesquisaPelosParametros)
{
    // A value no product has, so a cancelled search that wrote to the output would be noticed.
    std::string codigo = "antes";
    // Driving school with one grade per product: this search, grades off, tag 1.
    shell::vPar_GRADE_UNICA = shell::vPar_TpNegAutoEscola = true;
    shell::vPar_GRADE_CONS_LOJAS = false;
    ModalTeste::Registrar<TfrmPesquisaDeProdutos>([](TfrmPesquisaDeProdutos& d) {
        EXPECT_EQ(d.Tag(), 1);
        EXPECT_FALSE(d.getMostrarGrade());
        // The typed 12 is padded to 00012, and the double click returns product and grade joined:
        // 00012 + 001.
        d.edPesquisa->Text("12");
        d.cbxOpcoes->ItemIndex(pdCodigo);
        d.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        d.DBGrid1->OnDblClick(d.DBGrid1);
    });
    ASSERT_TRUE(PesquisaDeProdutos_Escolher(nullptr, codigo));
    EXPECT_EQ(codigo, "00012001");
    ASSERT_NE(frmPesquisaDeProdutos, nullptr) << "kept for the next use";

    ModalTeste::Registrar<TfrmPesquisaDeProdutos>([](TfrmPesquisaDeProdutos& d) { ModalTeste::Clicar(*d.btnCancelar); });
    codigo = "antes";
    EXPECT_FALSE(PesquisaDeProdutos_Escolher(nullptr, codigo));
    EXPECT_EQ(codigo, "antes");

    // With gradeUnica still on and consLojas off, this flag alone moves the choice to the second
    // search form.
    shell::vPar_TpNegAutoEscola = false;
    ModalTeste::Registrar<cadastros::TfrmPesquisaDeProdutos2>(
        [](cadastros::TfrmPesquisaDeProdutos2& d) { d.ModalResult(mrCancel); });
    EXPECT_FALSE(PesquisaDeProdutos_Escolher(nullptr, codigo));
    shell::vPar_TpNegAutoEscola = true;
    // consLojas outweighs the driving-school flag, so the consultation form opens even though both
    // are on.
    shell::vPar_GRADE_CONS_LOJAS = true;
    ModalTeste::Registrar<cadastros::TfrmConsultaProduto>(
        [](cadastros::TfrmConsultaProduto& d) { d.ModalResult(mrCancel); });
    EXPECT_FALSE(PesquisaDeProdutos_Escolher(nullptr, codigo));
    // The names are listed in the order of showing. The first form appears twice because the
    // cancelled search counts as well, and the list shows that each call opened exactly one form.
    EXPECT_EQ(ModalTeste::Mostrados(),
              (Lista{"vendas::TfrmPesquisaDeProdutos", "vendas::TfrmPesquisaDeProdutos",
                     "cadastros::TfrmPesquisaDeProdutos2", "cadastros::TfrmConsultaProduto"}));
}

} // namespace
