/*
 * Checks the product search from its calculated fields up to the modal screen with photos. A
 * search is described by a plain structure, turned into SQL with parameters, opened, and flattened
 * by the fixture into one string per row, so whole results are compared at once, order included.
 * The fixture adds its own products, store prices, stock and rental orders to a demo database. The
 * last two tests run the form through callbacks registered before each ShowModal.
 */
#include "cadastros/ufrmPesquisaDeProdutos2.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "apoio/FotosDeTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace {

using namespace cadastros;
using Lista = std::vector<std::string>;

TEST(PesquisaDeProdutos2_Calculados, SituacaoTributariaECodigoMostrado)
{
    // A value of 0.01 in the rate field marks tax substitution and is no real rate, so the rate
    // shown is 0; 0.019 still counts as that mark. Real rates are rounded to four decimals:
    // 7.12345 becomes 7.1235.
    const struct { double icms; const char* sit; double aliquota; } casos[] = {
        {0.01, "F-Substituição", 0}, {0.019, "F-Substituição", 0}, {0, "I-Isento", 0},
        {18, "T-Tributado", 18}, {7.12345, "T-Tributado", 7.1235}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.icms);
        std::string sit;
        // Starts at a value that no case expects, so an expected 0 proves that the function wrote
        // it.
        double aliquota = -1;
        PesquisaDeProdutos2_SitTrib(c.icms, sit, aliquota);
        EXPECT_EQ(sit, c.sit);
        EXPECT_DOUBLE_EQ(aliquota, c.aliquota);
    }
    // A barcode is trimmed and filled with zeros on the left to 14 digits. Without one, product
    // and grade are joined first, 00010 and 001 giving 00010001, and then filled the same way. The
    // third code already has 15 digits and stays as it is.
    EXPECT_EQ(PesquisaDeProdutos2_Codigo(" 789 ", "00010", "001"), "00000000000789");
    EXPECT_EQ(PesquisaDeProdutos2_Codigo("", "00010", "001"), "00000000010001");
    EXPECT_EQ(PesquisaDeProdutos2_Codigo("178910000000421", "1", "2"), "178910000000421") << "never cut";
}

// Demo products with prices of store 01 of our own, a barcode in DEVI01 that is also another product's grade
// barcode, and a rental reservation of 00021 in the period 15.03 to 25.03.2026.
class PesquisaDeProdutos2 : public ComOsMestres {
protected:
    // gtest runs this once, before the first test of the suite. Products such as 00010 and 00011
    // come from this demo model and are not inserted below.
    static void SetUpTestSuite() { modelo = BancoDeTeste::NovoComDemo(); }
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vCfg_LojaNum = 1;
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        // The rows are built in pairs that differ in one point. "50%" and "500", or "REF_A" and
        // "REFXA", would both match if a typed "%" or "_" were a wildcard. Product 00020 has no
        // stock in store 1 but 3 units in store 2. One promotion covers 14 March, the other starts
        // in April. Of the three rental lines for 00021, a single one should reduce the stock of
        // store 01.
        for (const char* sql : {
                 "insert into PROD01_LOJAPRECO (CODPROD, LOJA, VENDA, PROMOCAO, PROMOCAOINI, PROMOCAOFIM) "
                 "values ('00010', '01', 0, 70, '2026-03-01', '2026-03-31')",
                 "insert into PROD01_LOJAPRECO (CODPROD, LOJA, VENDA, PROMOCAO, PROMOCAOINI, PROMOCAOFIM) "
                 "values ('00011', '01', 199.90, 150, '2026-04-01', '2026-04-30')",
                 "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) values ('00011', '038', '7891000000106', 1)",
                 "insert into PROD01 (CODPROD, DESCR, REFE, DTECE, VENDA, PRODICM) "
                 "values ('00020', 'ESMALTE 50% BRILHO', 'REF_A', 'A', 10, 0.01)",
                 "insert into PROD01 (CODPROD, DESCR, REFE, DTECE, VENDA) values ('00021', 'ESMALTE 500', 'REFXA', 'A', 12)",
                 "insert into QTDA01 (CODPROD, NUMERO, LOJA1, LOJA2) values ('00020', '001', 0, 3)",
                 "insert into QTDA01 (CODPROD, NUMERO, LOJA1) values ('00021', '001', 4)",
                 "insert into QTDA01 (CODPROD, NUMERO, LOJA1) values ('00021', '002', 4)",
                 "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, DTA_PROC) values ('L0001', 'B', '01', 'L', '2026-03-20 10:00')",
                 "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, DTA_PROC) values ('L0002', 'B', '02', 'L', '2026-03-20')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PEDIDOORIGEM) "
                 "values ('L0001', '01', 'B', 1, '00021', '001', 1, 'L0000')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PEDIDOORIGEM) "
                 "values ('L0001', '01', 'B', 2, '00021', '001', 2, 'T5')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PEDIDOORIGEM) "
                 "values ('L0002', '02', 'B', 1, '00021', '001', 2, 'L0000')"})
            mestre->Escrever(sql);
    }
    void TearDown() override
    {
        delete frmPesquisaDeProdutos2;
        ComOsMestres::TearDown();
    }

    // The store is given twice because the tables key it differently: stock sits in one column per
    // store number (LOJA1, LOJA2), prices in rows by store code ('01'). The two values must name
    // the same store.
    static TPesquisaDeProdutos2Busca Busca(int chave, const std::string& texto)
    {
        TPesquisaDeProdutos2Busca b;
        b.Chave = chave;
        b.Texto = texto;
        b.Loja = 1;
        b.LojaCodigo = "01";
        b.Hoje = EncodeDate(2026, 3, 14);
        return b;
    }
    // Per row: CODPROD+NUMERO and the asked fields, joined by "|".
    static Lista Linhas(const TPesquisaDeProdutos2Busca& b, const Lista& campos)
    {
        core::TSqlParametros p;
        TIBCQuery q(shell::DMMaster->IBServer);
        // EXPECT and not ASSERT, because a function that returns a value cannot use gtest's fatal
        // assertions.
        EXPECT_TRUE(core::Sql_Abrir(q, PesquisaDeProdutos2_Sql(b, p), p));
        Lista r;
        for (q.First(); !q.Eof(); q.Next()) {
            std::string l = q.FieldByName("CODPROD").AsString() + q.FieldByName("NUMERO").AsString();
            for (const auto& c : campos)
                l += "|" + q.FieldByName(c).AsString();
            r.push_back(l);
        }
        return r;
    }

    ModalTeste::Escopo escopo;
};

TEST_F(PesquisaDeProdutos2, PrecoEPromocaoDaLoja)
{
    // The fields are compared as AsString writes them: decimal comma, no trailing zeros, day
    // before month. A price of 89.90 therefore reads "89,9".
    const Lista campos = {"VENDA", "TEMPROMOCAO", "PROMOCAO", "INIPROM", "FIMPROM", "ESTOQUELOJA"};
    // Store price 0: the product's; the store's promotion in force replaces the product's.
    EXPECT_EQ(Linhas(Busca(ppCodigo, "10"), campos),
              (Lista{"00010001|89,9|S|70|01/03/2026|31/03/2026|8", "00010002|89,9|S|70|01/03/2026|31/03/2026|12",
                     "00010003|89,9|S|70|01/03/2026|31/03/2026|10"}));
    // The store's own price; its promotion not yet in force leaves the product's (none).
    EXPECT_EQ(Linhas(Busca(ppCodigo, "11"), {"VENDA", "TEMPROMOCAO"}).front(), "00011038|199,9|N");
    // The fixture gives store 02 no price row, so the product's own price and promotion (79.90)
    // show through, and the stock is that of store 2. Both store fields are changed together.
    TPesquisaDeProdutos2Busca outra = Busca(ppCodigo, "10");
    outra.LojaCodigo = "02";
    outra.Loja = 2;
    EXPECT_EQ(Linhas(outra, {"VENDA", "PROMOCAO", "ESTOQUELOJA"}).front(), "00010001|89,9|79,9|4");
}

TEST_F(PesquisaDeProdutos2, ChavesEEstoque)
{
    EXPECT_EQ(Linhas(Busca(ppDescricao, "ESMALTE 50%"), {}), Lista{"00020001"});  // "%" matches itself
    // Product 00021 has REFXA and would also appear if "_" stood for any character.
    EXPECT_EQ(Linhas(Busca(ppReferencia, "REF_"), {}), Lista{"00020001"});
    // Here the text may stand anywhere in the description, while the plain description search
    // above matches its beginning.
    EXPECT_EQ(Linhas(Busca(ppAproximada, "MALTE 5"), {}), (Lista{"00020001", "00021001", "00021002"}));
    EXPECT_EQ(Linhas(Busca(ppCodBarra, "00011"), {}), (Lista{"00011038", "00011039", "00011040"}))
        << "a found barcode's product by the start of its code";
    EXPECT_EQ(Linhas(Busca(ppFornecedor, "PASSO"), {}), (Lista{"00011038", "00011039", "00011040"}));
    TPesquisaDeProdutos2Busca grade = Busca(ppDescricao, "ESMALTE");
    // Leaves out products without stock, and the page decides which stock is meant. Product 00020
    // has 0 + 3: the total of 3 keeps it in the grid, the 0 of store 1 removes it from the photo
    // page.
    grade.SemEstoque = false;
    EXPECT_EQ(Linhas(grade, {}), (Lista{"00020001", "00021001", "00021002"})) << "the grid page: total stock";
    grade.PaginaFoto = true;
    EXPECT_EQ(Linhas(grade, {}), (Lista{"00021001", "00021002"})) << "the photo page: the store's stock";
}

TEST_F(PesquisaDeProdutos2, CodigoDeBarrasDoPacoteVenceOdaGrade)
{
    std::string codprod;
    // This barcode is in DEVI01 for 00011 and is also a grade barcode of another product; the
    // DEVI01 entry wins. The second code below is found among the grades and gives 00010.
    ASSERT_TRUE(PesquisaDeProdutos2_CodBarra(shell::DMMaster->IBServer, "7891000000106", codprod));
    EXPECT_EQ(codprod, "00011");
    ASSERT_TRUE(PesquisaDeProdutos2_CodBarra(shell::DMMaster->IBServer, "7891000000113", codprod));
    EXPECT_EQ(codprod, "00010");
    // A quote in the typed code must end as "not found" and not as an SQL error.
    EXPECT_FALSE(PesquisaDeProdutos2_CodBarra(shell::DMMaster->IBServer, "O'B", codprod));
}

TEST_F(PesquisaDeProdutos2, EstoqueDaReservaDeLocacao)
{
    TPesquisaDeProdutos2Busca b = Busca(ppCodigo, "21");
    b.LocacaoReserva = true;
    b.PeriodoIni = EncodeDate(2026, 3, 15);
    // The reservation is on this last day at 10:00. It counts, so the end of the period covers the
    // whole day and not just its midnight.
    b.PeriodoFim = EncodeDate(2026, 3, 20);
    // One unit reserved in the period (the T5 line and the other store's order do not count); the other grade
    // has no rental movement.
    EXPECT_EQ(Linhas(b, {"ESTOQUELOJA", "ESTOQUELOCACAOLOJA"}), (Lista{"00021001|4|3", "00021002|4|4"}));
    // Without the reservation mode the rental stock is simply the store's stock, and the reserved
    // unit is no longer taken off: 4 and not 4 - 1 = 3.
    b.LocacaoReserva = false;
    EXPECT_EQ(Linhas(b, {"ESTOQUELOCACAOLOJA"}), (Lista{"00021001|4", "00021002|4"}));
}

TEST_F(PesquisaDeProdutos2, EscolheLinhaECodigoDesconhecidoViraCodigo)
{
    frmPesquisaDeProdutos2 = NovoForm<TfrmPesquisaDeProdutos2>(nullptr);
    TfrmPesquisaDeProdutos2& f = *frmPesquisaDeProdutos2;
    ModalTeste::Registrar<TfrmPesquisaDeProdutos2>([this](TfrmPesquisaDeProdutos2& d) {
        EXPECT_EQ(d.cbxOpcoes->Text(), "Descrição");
        // Clicked with an empty box: a message is shown and no search is made.
        ModalTeste::Clicar(*d.btnPesquisar);
        EXPECT_EQ(gravador.Ultima().texto, "Preenchimento de filtro é obrigatório para realização da pesquisa!");
        d.cbxOpcoes->ItemIndex(ppCodBarra);
        d.edPesquisa->Text("999");
        // Enter searches for a barcode, finds none, switches the option to the product code and
        // tries again. Only when that fails too does the message appear.
        d.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        EXPECT_EQ(d.cbxOpcoes->Text(), "Código") << "not a barcode: tried as a code";
        EXPECT_EQ(gravador.Ultima().texto, "Nenhuma ocorrência foi encontrada !");
        d.cbxOpcoes->ItemIndex(ppDescricao);
        d.edPesquisa->Text("ESMALTE 50");
        d.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        // One grade of 00020 and two of 00021: both descriptions begin with "ESMALTE 50".
        ASSERT_EQ(d.QPesquisaProdutos.RecordCount(), 3);
        EXPECT_EQ(d.QPesquisaProdutos.FieldByName("lk_SitTrib_ECF").AsString(), "F-Substituição");
        EXPECT_EQ(d.QPesquisaProdutos.FieldByName("Codigo").AsString(), "00020001");
        EXPECT_TRUE(d.DBGrid1->Focused());
        // Moves from 00020 to the first grade of 00021, so the result below proves that the
        // current row is returned and not just the first one.
        d.QPesquisaProdutos.Next();
        d.DBGrid1->PressionarTecla(VK_RETURN, {}, '\r');
    });
    ASSERT_EQ(f.ShowModal(), mrOk);
    EXPECT_EQ(f.QPesquisaProdutos.FieldByName("CODPROD").AsString() + f.QPesquisaProdutos.FieldByName("NUMERO").AsString(),
              "00021001");
    // Each showing needs its own callback. The same form is opened again here to see what survives
    // between showings: the text is cleared, the rows are kept.
    ModalTeste::Registrar<TfrmPesquisaDeProdutos2>([](TfrmPesquisaDeProdutos2& d) {
        EXPECT_EQ(d.edPesquisa->Text(), "");
        EXPECT_EQ(d.QPesquisaProdutos.RecordCount(), 3) << "the last result stays";
        ModalTeste::Clicar(*d.btnCancelar);
    });
    EXPECT_NE(f.ShowModal(), mrOk);
}

TEST_F(PesquisaDeProdutos2, FotosDoCatalogo)
{
    // Set before the form is created, which then opens on the photo page.
    shell::vPar_Prod01CadastrarFoto = true;
    mestre->Escrever("insert into PROD01_FOTO (CODPROD, FOTO) values ('00021', null)");
    {
        TIBCQuery q(shell::DMMaster->IBServer);
        q.SQL("insert into PROD01_FOTO (CODPROD, FOTO) values ('00020', :FOTO)");
        // The photo goes in as a blob parameter. Its uneven size, 40 by 30, lets the checks below
        // recognise it by width in one image and by height in the other.
        q.ParamByName("FOTO").AsBlob(JpegDeTeste(40, 30));
        q.ExecSQL();
    }
    frmPesquisaDeProdutos2 = NovoForm<TfrmPesquisaDeProdutos2>(nullptr);
    TfrmPesquisaDeProdutos2& f = *frmPesquisaDeProdutos2;
    ModalTeste::Registrar<TfrmPesquisaDeProdutos2>([](TfrmPesquisaDeProdutos2& d) {
        EXPECT_EQ(d.NotebookGridConsulta->ActivePage(), "GridFoto");
        d.edPesquisa->Text("ESMALTE 50");
        d.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        EXPECT_TRUE(d.DBCtrlGrid1->Focused());
        EXPECT_EQ(d.ImgProd01_Foto->Picture().Width(), 40) << "the JPEG of 00020 decoded";
        d.ImgProd01_Foto->OnDblClick(d.ImgProd01_Foto);
        EXPECT_EQ(d.NotebookGridFoto->ActivePage(), "GridFotoApliado");
        EXPECT_EQ(d.ImgProd02_Foto->Picture().Height(), 30);
        // A double click on the enlarged photo goes back to the normal page; the later check of
        // "GridFotoNormal" depends on this.
        d.ImgProd02_Foto->OnDblClick(d.ImgProd02_Foto);
        // The move to 00021, whose FOTO is null, must empty the image. Otherwise the photo of
        // 00020 would stay beside the wrong product.
        d.QPesquisaProdutos.Next();
        EXPECT_EQ(d.ImgProd01_Foto->Picture().Width(), 0) << "00021 has none";
        d.ImgProd01_Foto->OnDblClick(d.ImgProd01_Foto);
        EXPECT_EQ(d.NotebookGridFoto->ActivePage(), "GridFotoNormal") << "no photo: nothing to enlarge";
        // On the grid itself, outside the photo, a double click chooses the product and closes the
        // form with mrOk.
        d.DBCtrlGrid1->OnDblClick(d.DBCtrlGrid1);
    });
    EXPECT_EQ(f.ShowModal(), mrOk);
}

} // namespace
