/*
 * Tests the manual sale form and the free functions under it, which normalise an invoice number,
 * complete a product code and work out a price. The first three tests call those functions with
 * tables of cases and need no database. The others share a fixture that seeds rows, sets the
 * station's globals and replaces the closing dialog with a hook that records its arguments. They
 * drive the form as a user would: an accepted invoice number opens the product page, Enter adds
 * items, and F10 or the button closes the sale. Results are read from the form, its item dataset
 * and the recorded message boxes. Modal handlers are registered before the key press that opens
 * the dialog.
 */
#include "vendas/uFrmVendaManual.h"
#include "cadastros/ufrmConsultaProduto.h"
#include "cadastros/ufrmPesquisaDeProdutos2.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/GanchosVendas.h"
#include <gtest/gtest.h>

namespace {

using namespace vendas;

// Spaces are trimmed before the checks, so two blanks count as empty and not as invalid. Zero is
// refused even when written with six digits. The output string starts empty in each round, so the
// table also proves that a refusal leaves it empty.
TEST(VendaManual_NumeroNota, SeisDigitosOuRecusa)
{
    const struct { const char* texto; TVendaManualNota r; const char* nf; } casos[] = {
        {"4711", TVendaManualNota::Ok, "004711"}, {" 12 ", TVendaManualNota::Ok, "000012"},
        {"999999", TVendaManualNota::Ok, "999999"}, {"", TVendaManualNota::Vazia, ""},
        {"  ", TVendaManualNota::Vazia, ""}, {"0", TVendaManualNota::Invalida, ""},
        {"000000", TVendaManualNota::Invalida, ""}, {"12A", TVendaManualNota::Invalida, ""},
        {"-5", TVendaManualNota::Invalida, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        std::string nf;
        EXPECT_EQ(VendaManual_NumeroNota(c.texto, nf), c.r);
        EXPECT_EQ(nf, c.nf);
    }
}

// A code is a five-digit product followed by a three-digit grade. With the single grid, "12" is
// padded to 00012 and gets grade 001, giving 00012001, while seven digits only gain a leading
// zero. The company QEZO MODAS gets the short-code completion without the single grid, but its
// seven-digit code stays as typed.
TEST(VendaManual_Codigo, CodigoDeBarrasEGrade)
{
    const struct { const char* codigo; const char* empresa; bool gradeUnica; const char* r; } casos[] = {
        {"12", "", true, "00012001"},          {"12345", "", true, "12345001"},
        {"1234567", "", true, "01234567"},     {"12345678", "", true, "12345678"},
        {"12", "QEZO MODAS", false, "00012001"}, {"1234567", "QEZO MODAS", false, "1234567"},
        {"12", "LOJA", false, "12"},           {"00010002", "", false, "00010002"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(VendaManual_Codigo(c.codigo, c.empresa, c.gradeUnica), c.r);
    }
    // Length decides: nine digits are a barcode and eight are still product plus grade. For XW
    // CALCADOS six digits are already enough.
    EXPECT_TRUE(VendaManual_EhCodBarra("123456789", ""));
    EXPECT_FALSE(VendaManual_EhCodBarra("12345678", ""));
    EXPECT_FALSE(VendaManual_EhCodBarra("123456", ""));
    EXPECT_TRUE(VendaManual_EhCodBarra("123456", "XW CALCADOS"));
}

// Checks how dates, till and truncation combine. The gross price stays at 10,5678 in all the rows,
// whichever price is charged.
TEST(VendaManual_Preco, PromocaoEntreDatasNoPdvETruncada)
{
    TVendaManualProduto p;
    p.Venda = Currency::Ler("10,5678");
    p.Promocao = Currency::Ler("8,00");
    p.Desconto = 10;
    p.IniProm = TValor::Data(EncodeDate(2026, 3, 1));
    p.FimProm = TValor::Data(EncodeDate(2026, 3, 14));
    // The first moment is 18:00 on the last day, so a comparison that kept the time of day would
    // wrongly end the promotion at midnight. The second is the very start of the following day.
    const TDateTime dentro = EncodeDate(2026, 3, 14) + 0.75, fora = EncodeDate(2026, 3, 15);
    const struct { TDateTime hoje; bool entreDatas, pdv, tipo; const char* preco; const char* promocao; double taxa; } casos[] = {
        {dentro, true, true, false, "8,0000", "8,0000", 0},      // in force on its last day
        {fora, true, true, false, "10,5678", "0,0000", 10},      // over: no promotion, the discount is back
        {fora, false, true, false, "8,0000", "8,0000", 10},      // offered whatever the dates
        {dentro, true, false, false, "10,5678", "8,0000", 0},    // not at the till: the sale price
        {dentro, true, true, true, "10,5600", "8,0000", 0},      // the sale price cut to whole cents
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.entreDatas << c.pdv << c.tipo << " " << c.hoje);
        const TVendaManualPreco r = VendaManual_Preco(p, c.hoje, c.entreDatas, c.pdv, c.tipo);
        EXPECT_EQ(r.Preco.Formatar(4), c.preco);
        EXPECT_EQ(r.Promocao.Formatar(4), c.promocao);
        EXPECT_EQ(r.PrecoBruto.Formatar(4), "10,5678");
        EXPECT_DOUBLE_EQ(r.TaxaDesconto, c.taxa);
    }
    // Only the start date is cleared; the end date is still set. One missing date is enough to
    // keep the promotion out of force when dates are checked.
    p.IniProm = TValor();
    EXPECT_EQ(VendaManual_Preco(p, dentro, true, true, false).Promocao, Currency()) << "no dates: not in force";
}

// The demo database in store 01 on 14.03.2026, with earlier manual sales and products of every status.
class VendaManual : public ComOsMestres {
protected:
    static void SetUpTestSuite() { modelo = BancoDeTeste::NovoComDemo(); }
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vCfg_LojaNum = 1;
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        // V1 is the manual sale that blocks number 004711. V2 to V5 differ from it in number and
        // in one other column, so a wrong answer points to the condition that failed. Products
        // 00030 and 00031 both have a grade 001, which leaves their status as the difference that
        // matters.
        for (const char* sql : {
                 "insert into PEDI01 (PEDIDO, TIPO, LOJA, PEDIDOIMP, NF) values ('V1', '1', '01', '02', '004711')",
                 "insert into PEDI01 (PEDIDO, TIPO, LOJA, PEDIDOIMP, NF) values ('V2', '5', '01', '02', '004712')",
                 "insert into PEDI01 (PEDIDO, TIPO, LOJA, PEDIDOIMP, NF) values ('V3', '1', '02', '02', '004713')",
                 "insert into PEDI01 (PEDIDO, TIPO, LOJA, PEDIDOIMP, NF) values ('V4', '1', '01', '01', '004714')",
                 "insert into PEDI01 (PEDIDO, TIPO, LOJA, PEDIDOIMP, NF) values ('V5', 'B', '01', '02', '004715')",
                 "insert into PROD01 (CODPROD, DESCR, DTECE, VENDA, CUSTO, DESCONTO) values ('00030', 'INATIVO', 'I', 5, 1, 0)",
                 "insert into PROD01 (CODPROD, DESCR, DTECE, VENDA, CUSTO, DESCONTO) values ('00031', 'APAGADO', 'E', 7, 2, 10)",
                 "insert into QTDA01 (CODPROD, NUMERO, LOJA1) values ('00030', '001', 1)",
                 "insert into QTDA01 (CODPROD, NUMERO, LOJA1) values ('00031', '001', 1)",
                 "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) values ('00011', '039', '7899999999990', 6)"})
            mestre->Escrever(sql);
        // The hooks are global and outlive a test, so they are reset before this test's own
        // closing hook is installed.
        VendaManualGanchos() = {};
        // Stands in for the closing dialog. It reads the answer when it is called, so a test may
        // change respostaFechamento after the form is open.
        VendaManualGanchos().Fechar = [this](TForm*, const std::string& nf, int operador, Currency total) {
            fechamentos.push_back(nf + "|" + std::to_string(operador) + "|" + total.Formatar(2));
            return respostaFechamento;
        };
    }
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so tests that end without a form also pass through
        // here.
        delete FrmVendaManual;
        ComOsMestres::TearDown();
    }

    TFrmVendaManual& Tela()
    {
        FrmVendaManual = NovoForm<TFrmVendaManual>(nullptr);
        FrmVendaManual->Show();
        return *FrmVendaManual;
    }
    static void Nota(TFrmVendaManual& f, const std::string& nf)
    {
        f.edNumNota->Text(nf);
        ModalTeste::Clicar(*f.BtnNumOk);
    }
    // Overwrites whatever the box holds, including a "3X" left by the quantity key, and then
    // presses Enter.
    static void Produto(TFrmVendaManual& f, const std::string& codigo)
    {
        f.edProduto->Text(codigo);
        f.edProduto->PressionarTecla(VK_RETURN, {}, '\r');
    }
    // Turns the items into text as item|code|quantity|price|total|discount. The last part is an
    // amount for the whole line, not a rate: 10 % of 269,70 gives 26,97. The walk leaves the
    // dataset at its end, so position it again before reading a current row.
    static std::vector<std::string> Itens(TDataSet& ds)
    {
        std::vector<std::string> r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r.push_back(ds.FieldByName("Item").AsString() + "|" + ds.FieldByName("lkCodigo").AsString() + "|" +
                        ds.FieldByName("Qtdade").AsString() + "|" + ds.FieldByName("Preco").AsCurrency().Formatar(2) +
                        "|" + ds.FieldByName("TotalPreco").AsCurrency().Formatar(2) + "|" +
                        ds.FieldByName("lkProd01_Desconto").AsCurrency().Formatar(2));
        return r;
    }

    std::vector<std::string> fechamentos;
    int respostaFechamento = mrOk;
    ModalTeste::Escopo escopo;
};

// Checks the duplicate query first and then the same rule through the form.
TEST_F(VendaManual, NotaRepetidaEntreVendasEVendasDeTotalZero)
{
    TIBCConnection& c = shell::DMMaster->IBServer;
    EXPECT_TRUE(VendaManual_NotaExiste(c, "01", "004711"));
    EXPECT_TRUE(VendaManual_NotaExiste(c, "01", "004712")) << "a manual sale of total 0 is saved as 5";
    EXPECT_FALSE(VendaManual_NotaExiste(c, "01", "004713")) << "another store";
    EXPECT_FALSE(VendaManual_NotaExiste(c, "01", "004714")) << "not a model 02 invoice";
    EXPECT_FALSE(VendaManual_NotaExiste(c, "01", "004715")) << "not a sale";

    TFrmVendaManual& f = Tela();
    // Typed without zeros, yet it collides with the stored 004711, because the number is padded
    // before the lookup.
    Nota(f, "4711");
    EXPECT_EQ(f.edNumNota->Text(), "004711");
    EXPECT_EQ(gravador.Ultima().texto, "Já existe uma venda com esse numero de NF!");
    EXPECT_EQ(f.Notebook1->ActivePage(), "TelaInicial");
    Nota(f, "");
    EXPECT_EQ(gravador.Ultima().texto, "É necessário um valor para \"Numero da Nota\"!");
    Nota(f, "0");
    EXPECT_EQ(gravador.Ultima().texto, "É necessário um valor válido para \"Numero da Nota\"!");
    EXPECT_EQ(f.edNumNota->Text(), "");
    Nota(f, "4716");
    EXPECT_EQ(f.edNumNota->Text(), "004716");
    EXPECT_EQ(f.Notebook1->ActivePage(), "IncluirProdutos");
    EXPECT_TRUE(f.edProduto->Focused());
    // Three refusals gave three boxes; the accepted number added none.
    EXPECT_EQ(gravador.Caixas().size(), 3u);
}

TEST_F(VendaManual, ItensQuantidadeCodigoDeBarrasERecusas)
{
    TFrmVendaManual& f = Tela();
    EXPECT_EQ(f.vloja, "loja1");
    Nota(f, "100");
    // The star key turns the typed number into a multiplier for the next product. Later items go
    // back to quantity 1.
    f.edProduto->Text("3");
    f.edProduto->PressionarTecla('*', {}, '*');
    EXPECT_EQ(f.edProduto->Text(), "3X");
    Produto(f, "00010002");  // 89,90 with 10 % of largest discount
    Produto(f, "7891000000106");  // the grade's barcode
    Produto(f, "7899999999990");  // a pack barcode of DEVI01: grade 039 of 00011
    Produto(f, "00031001");  // erased: only inactive products are refused
    // The pack barcode finds its product, but the pack size of 6 is not multiplied in: item 3 has
    // quantity 1.
    EXPECT_EQ(Itens(f.cdsTmpMovi01),
              (std::vector<std::string>{"1|00010002|3|89,90|269,70|26,97", "2|00010001|1|89,90|89,90|8,99",
                                        "3|00011039|1|249,90|249,90|12,50", "4|00031001|1|7,00|7,00|0,70"}));
    EXPECT_EQ(f.lbTotalDoCupom->Caption(), "Total do Cupom:        616,50");
    // The sum uses unrounded line discounts: 26,97 + 8,99 + 12,495 + 0,70 = 49,155. Adding the
    // displayed amounts, with 12,50 for item 3, would give 49,16.
    EXPECT_EQ(f.vMovi01_TotalDoDescProdMax.Formatar(4), "49,1550");
    EXPECT_TRUE(gravador.Caixas().empty());

    // Grade 001 of this product exists, but an inactive product gets the same message as a grade
    // that is missing.
    Produto(f, "00030001");
    EXPECT_EQ(gravador.Ultima().texto, "Produto não Cadastrado, Inativo!:Grade de Numero \"001\" não foi encontrado "
                                       "para o código \"00030\", verifique!");
    Produto(f, "00010009");
    EXPECT_EQ(gravador.Ultima().texto, "Produto não Cadastrado, Inativo!:Grade de Numero \"009\" não foi encontrado "
                                       "para o código \"00010\", verifique!");
    EXPECT_EQ(f.edProduto->Text(), "");
    std::string caixa;
    // Nine digits take the barcode path, whose failure opens a message form instead of a recorded
    // box. The handler has to be waiting before the key press.
    ModalTeste::Registrar<TCaixaDeMensagem>([&caixa](TCaixaDeMensagem& m) {
        caixa = m.Titulo() + ": " + m.Mensagem();
        m.Responder(IDOK);
    });
    Produto(f, "999999999");
    EXPECT_EQ(caixa, "Erro: Codigo de Barras não foi encontrado");
    f.edProduto->Text("0,5");
    f.edProduto->PressionarTecla('*', {}, '*');
    EXPECT_EQ(gravador.Ultima().texto, "A quantidade 0,5 não é válida!");
    f.edProduto->Text("A");
    f.edProduto->PressionarTecla('*', {}, '*');
    EXPECT_EQ(gravador.Ultima().texto, "A quantidade informada não é válida !");
    EXPECT_EQ(f.cdsTmpMovi01.RecordCount(), 4) << "nothing refused was added";
}

// A lone "1" becomes product 00001 with grade 001.
TEST_F(VendaManual, GradeUnicaCompletaOCodigo)
{
    shell::vPar_GRADE_UNICA = true;
    TFrmVendaManual& f = Tela();
    Nota(f, "101");
    Produto(f, "1");
    ASSERT_EQ(f.cdsTmpMovi01.RecordCount(), 1);
    EXPECT_EQ(f.cdsTmpMovi01.FieldByName("lkCodigo").AsString(), "00001001");
}

// Goes through an empty sale, a cancelled closing and a confirmed one, in that order on the same
// form, so the items kept by the cancel are the ones closed later.
TEST_F(VendaManual, FechamentoEntregaOsItensERecomeca)
{
    TFrmVendaManual& f = Tela();
    Nota(f, "200");
    f.PressionarTecla(VK_F10);
    EXPECT_EQ(gravador.Ultima().texto, "Não é possível fechar venda sem itens cadastrados!");
    EXPECT_TRUE(fechamentos.empty());
    Produto(f, "00010001");
    Produto(f, "00010003");
    respostaFechamento = mrCancel;
    f.PressionarTecla(VK_F10);
    // The hook receives the padded number, the operator and the total: 2 x 89,90 = 179,80.
    EXPECT_EQ(fechamentos, std::vector<std::string>{"000200|5|179,80"});
    EXPECT_EQ(f.cdsTmpMovi01.RecordCount(), 2) << "a cancelled closing keeps the items";
    EXPECT_EQ(f.edNumNota->Text(), "000200");
    EXPECT_TRUE(f.Enabled());
    shell::vLojaMod_frmEncomendas = true;
    bool preVendaNoFechamento = true;
    // Replaces the fixture's hook to look at the switch while the closing runs. It must be off
    // during the call and on again afterwards.
    VendaManualGanchos().Fechar = [&](TForm*, const std::string&, int, Currency) {
        preVendaNoFechamento = shell::vLojaMod_frmEncomendas;
        return int(mrOk);
    };
    ModalTeste::Clicar(*f.btnFechar);
    EXPECT_FALSE(preVendaNoFechamento);
    EXPECT_TRUE(shell::vLojaMod_frmEncomendas) << "the switch is put back";
    EXPECT_TRUE(f.cdsTmpMovi01.IsEmpty());
    EXPECT_EQ(f.edNumNota->Text(), "");
    EXPECT_EQ(f.Notebook1->ActivePage(), "TelaInicial");
    // The item counter returns to zero with the rest, so the next sale numbers its items from 1.
    EXPECT_EQ(f.vMovi01_Item, 0);
}

// Enter on an empty box opens a product search, and the row chosen there is added as if its code
// had been typed.
TEST_F(VendaManual, EnterSemCodigoAbreAPesquisaDaGrade)
{
    TFrmVendaManual& f = Tela();
    Nota(f, "300");
    ModalTeste::Registrar<cadastros::TfrmConsultaProduto>([](cadastros::TfrmConsultaProduto& c) {
        c.edPesquisa->Text("POLO");
        c.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        // The last grade listed is 003, hence item 00010003 below.
        c.QTDA01.Last();
        c.GradeDblClick(c.Grade);
    });
    Produto(f, "");
    ModalTeste::Registrar<cadastros::TfrmConsultaProduto>(
        [](cadastros::TfrmConsultaProduto& c) { ModalTeste::Clicar(*c.btnCancelar); });
    Produto(f, "");  // cancelled: nothing
    // Changed while the form is open: the parameter is read at the time of the search, so the next
    // Enter opens the other search form.
    shell::vPar_GRADE_UNICA = true;
    shell::vPar_GRADE_CONS_LOJAS = false;
    ModalTeste::Registrar<cadastros::TfrmPesquisaDeProdutos2>([](cadastros::TfrmPesquisaDeProdutos2& c) {
        c.cbxOpcoes->ItemIndex(cadastros::ppCodigo);
        c.edPesquisa->Text("3");
        c.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        c.DBGrid1DblClick(c.DBGrid1);
    });
    Produto(f, "");  // the single-grid search
    EXPECT_EQ(Itens(f.cdsTmpMovi01),
              (std::vector<std::string>{"1|00010003|1|89,90|89,90|8,99", "2|00003001|1|16,99|16,99|0,00"}));
    delete cadastros::frmConsultaProduto;
    delete cadastros::frmPesquisaDeProdutos2;
}

// Showing the form is enough to open the list of conditions. The SQL is compared exactly, line
// breaks included, so an added order clause would fail here.
TEST_F(VendaManual, ListaDeCondicoesDaAreaSemOrdem)
{
    Tela();
    TClientDataSet& cond = shell::DMMaster->cdsCOND01;
    ASSERT_TRUE(cond.Active());
    EXPECT_EQ(cond.RecordCount(), std::stoi(mestre->Ler("select count(*) from COND01 where CODAREA = '001'")));
    EXPECT_EQ(shell::DMMaster->COND01T.SQL(), "select c.*\r\nfrom COND01 c\r\nwhere (c.CODAREA = :CODAREA)");
}

TEST_F(VendaManual, AberturaRecusadaComImpressoraAcessivelNaHomologacao)
{
    VendasGanchos().PafEcfHomologado = [] { return true; };
    TFrmVendaManual::Abrir(nullptr);  // a station without fiscal printer: the printer "answers"
    EXPECT_EQ(gravador.Ultima().texto, "Acesso ao módulo somente qdo impressora inacessível");
    EXPECT_EQ(FrmVendaManual, nullptr);
}

// Opening switches the menu off once, the second call keeps the existing form without touching it,
// and Escape switches it on again.
TEST_F(VendaManual, AbreAoLadoDaPrincipalComOMenuNaoFiscalDesligado)
{
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VL_FATU) "
                     "values ('G000000005', 'G', '2026-03-14', '01', '5', 100)");
    std::vector<bool> menu;
    VendaManualGanchos().MenuNaoFiscal = [&menu](bool h) { menu.push_back(h); };
    TFrmVendaManual::Abrir(nullptr);
    ASSERT_NE(FrmVendaManual, nullptr);
    EXPECT_TRUE(FrmVendaManual->Visible());
    TFrmVendaManual* primeira = FrmVendaManual;
    TFrmVendaManual::Abrir(nullptr);
    EXPECT_EQ(FrmVendaManual, primeira) << "one at a time";
    EXPECT_EQ(menu, std::vector<bool>{false});
    FrmVendaManual->PressionarTecla(VK_ESCAPE);
    EXPECT_EQ(menu, (std::vector<bool>{false, true}));
    EXPECT_EQ(FrmVendaManual, nullptr);
    // Lets messages still pending from the closing run before the last check for boxes.
    Application->ProcessMessages();
    EXPECT_TRUE(gravador.Caixas().empty());
}

} // namespace
