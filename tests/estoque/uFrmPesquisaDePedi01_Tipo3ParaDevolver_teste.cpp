/*
 * Checks the search for purchases that still have something to return at three levels: the SQL
 * built from a filter, the resolving of a typed product code or barcode, and the dialog itself.
 * The dialog fixture derives from the query fixture, so both work on the same orders and the same
 * shell globals. Tables of cases drive the lower levels, each case starting from its own input and
 * ending in one flat string to compare. Dialog tests hand their steps to the modal hook before the
 * dialog is shown, because the call that shows it returns only after it closes.
 */
#include "estoque/uFrmPesquisaDePedi01_Tipo3ParaDevolver.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTeclas.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

namespace {

using namespace estoque;

// With a single grade, up to five characters are taken as the product code alone: padded to five
// and followed by grade 001, so "1234" gives 01234001. From six characters on, or without a single
// grade, the text already counts as code plus grade and is just padded on the left to eight. Five
// characters are the boundary: "12345" gives 12345001 or 00012345 depending on the flag.
TEST(Tipo3ParaDevolver_CompletarProduto, PeloParametroDeGradeUnica)
{
    const struct {
        const char* texto;
        bool gradeUnica;
        const char* esperado;
    } casos[] = {
        {"1", true, "00001001"},      {"1234", true, "01234001"}, {"12345", true, "12345001"},
        {"123456", true, "00123456"}, {"1234567", true, "01234567"}, {"12345678", true, "12345678"},
        {"1", false, "00000001"},     {"12345", false, "00012345"}, {"12345678", false, "12345678"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Tipo3ParaDevolver_CompletarProduto(c.texto, c.gradeUnica), c.esperado) << c.texto << c.gradeUnica;
}

// Purchases are orders of TIPO 3, and their returns are orders of TIPO 6 that point back through
// PEDIDOORIGEM. Order 0126010001 bought 5 of product 00001 and 2 of 00002 and its return took the
// 5, so the other 2 units keep it listed. The destination store is the LOJA of the return, not of
// the purchase: 0126010001 belongs to store 01 but went to 02. Order 0226010003 has no return, so
// it has no destination name to match.
class ComprasNaoDevolvidas : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // A fixed today keeps the dialog's default period predictable: the dialog test expects it
        // to run from 01/11/2025 to this date.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_LOJA = "01";
        // With the single grade off, short product texts in the dialog are padded to eight digits,
        // which is why "2001" becomes 00002001 there.
        shell::vPar_GRADE_UNICA = false;
        shell::vCfg_EAN13 = false;
        shell::vEmpresa = "LOJAS DEMO";
        // The query and dialog tests count on exactly these rows, so another order, return or note
        // number added here can change their expected lists.
        for (const char* sql : {
                 "insert into LOJA01 (CODLOJA, DESCLOJA) values ('01', 'CENTRO')",
                 "insert into LOJA01 (CODLOJA, DESCLOJA) values ('02', 'BAIRRO 100%')",
                 "insert into LOJA01 (CODLOJA, DESCLOJA) values ('03', 'BAIRRO NOVO')",
                 "insert into PROD01 (CODPROD, DESCR, DTECE) values ('00001', 'CAMISA', 'A')",
                 "insert into PROD01 (CODPROD, DESCR, DTECE) values ('00002', 'BONÉ', 'A')",
                 "insert into PROD01 (CODPROD, DESCR, DTECE) values ('00003', 'MEIA', 'I')",
                 // returned in part: listed
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, NF) values ('0126010001', '3', '2026-03-10', '01', '02', '000123')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values ('0126010001', '01', '3', '00001', '001', 5, 10)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values ('0126010001', '01', '3', '00002', '001', 2, 7)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, PEDIDOORIGEM) values ('0126019001', '6', '2026-03-12', '02', '01', '0126010001')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0126019001', '02', '6', '00001', '001', 5)",
                 // returned in full: never listed
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO) values ('0126010002', '3', '2026-03-11', '01', '03')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0126010002', '01', '3', '00001', '001', 3)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, PEDIDOORIGEM) values ('0126019002', '6', '2026-03-12', '03', '01', '0126010002')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0126019002', '03', '6', '00001', '001', 3)",
                 // another store, note 000000
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, NF) values ('0226010003', '3', '2026-03-12', '02', '01', '000000')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0226010003', '02', '3', '00001', '001', 1)",
                 // before the period
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO) values ('0125100004', '3', '2025-10-01', '01', '03')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0125100004', '01', '3', '00002', '001', 1)",
             })
            mestre->Escrever(sql);
    }
    // Runs the query as the filter builds it and joins the order numbers with semicolons in the
    // order the rows arrive, so the expected strings check the sorting as well as the selection.
    std::string Pedidos(const TTipo3ParaDevolverFiltro& f)
    {
        // Filled by Tipo3ParaDevolver_Sql with the values its text refers to; the text and the
        // parameters must be used as a pair.
        core::TSqlParametros p;
        const std::string sql = Tipo3ParaDevolver_Sql(f, p);
        TIBCQuery q(shell::DMMaster->IBServer);
        // A query that does not open is reported with its text, and the test goes on to the next
        // case.
        EXPECT_TRUE(core::Sql_Abrir(q, sql, p, true)) << sql;
        std::string s;
        for (q.First(); !q.Eof(); q.Next())
            s += q.FieldByName("PEDIDO").AsString() + ";";
        return s;
    }
    // The period starts on 1 November 2025, which leaves out order 0125100004 of 1 October. Store
    // 01 is set too, so order 0226010003 of store 02 appears just in the cases that clear UmaLoja.
    TTipo3ParaDevolverFiltro Base()
    {
        TTipo3ParaDevolverFiltro f;
        f.Data1 = EncodeDate(2025, 11, 1);
        f.Data2 = EncodeDate(2026, 3, 14);
        f.Loja = "01";
        return f;
    }
};

// An order text of ten characters is an exact number and ignores the period, which is how the
// October order 0125100004 is found. With a % it is a pattern inside the period, so "01%" misses
// that same order. A short text without % matches nothing, even though 01260100 begins an existing
// number. A coupon is padded to six digits and also ignores the period: "123" finds note 000123 of
// 10 March although the case narrows the period to 14 March.
TEST_F(ComprasNaoDevolvidas, FiltrosDaPesquisa)
{
    const struct {
        const char* caso;
        // Applies the one difference of the case to a filter that Base has just filled.
        std::function<void(TTipo3ParaDevolverFiltro&)> mudar;
        const char* esperado;
    } casos[] = {
        {"loja e período, o devolvido por inteiro fora", [](TTipo3ParaDevolverFiltro&) {}, "0126010001;"},
        {"todas as lojas", [](TTipo3ParaDevolverFiltro& f) { f.UmaLoja = false; }, "0126010001;0226010003;"},
        {"nome da loja de destino pelo começo",
         [](TTipo3ParaDevolverFiltro& f) { f.UmaLoja = false; f.Texto = "BAIRRO"; }, "0126010001;"},
        {"o % do nome é o próprio sinal",
         [](TTipo3ParaDevolverFiltro& f) { f.UmaLoja = false; f.Texto = "BAIRRO 100%"; }, "0126010001;"},
        {"aspas no nome não mudam a consulta",
         [](TTipo3ParaDevolverFiltro& f) { f.Texto = "B' or '1'='1"; }, ""},
        {"pedido com 10 caracteres: o número, sem o período",
         [](TTipo3ParaDevolverFiltro& f) { f.Chave = t3Pedido; f.Texto = "0125100004"; }, "0125100004;"},
        {"pedido com %: padrão dentro do período",
         [](TTipo3ParaDevolverFiltro& f) { f.Chave = t3Pedido; f.Texto = "01%"; }, "0126010001;"},
        {"pedido curto sem %: nem padrão nem período",
         [](TTipo3ParaDevolverFiltro& f) { f.Chave = t3Pedido; f.Texto = "01260100"; }, ""},
        {"pedido %: sem condição, no período",
         [](TTipo3ParaDevolverFiltro& f) { f.Chave = t3Pedido; f.Texto = "%"; }, "0126010001;"},
        {"cupom em seis dígitos, sem o período",
         [](TTipo3ParaDevolverFiltro& f) { f.Chave = t3CupomFiscal; f.Texto = "123"; f.Data1 = f.Data2; },
         "0126010001;"},
        {"cupom vazio procura 000000",
         [](TTipo3ParaDevolverFiltro& f) { f.Chave = t3CupomFiscal; f.UmaLoja = false; }, "0226010003;"},
        {"produto ainda não devolvido",
         [](TTipo3ParaDevolverFiltro& f) { f.Produto = "00002001"; }, "0126010001;"},
        {"produto devolvido por inteiro",
         [](TTipo3ParaDevolverFiltro& f) { f.Produto = "00001001"; }, ""},
    };
    for (const auto& c : casos) {
        // Built again for each case, so a change such as clearing UmaLoja does not leak into the
        // next one.
        TTipo3ParaDevolverFiltro f = Base();
        c.mudar(f);
        EXPECT_EQ(Pedidos(f), c.esperado) << c.caso;
    }
}

// The accepted text is five characters of product followed by three of grade. Codes come from
// QTDA01 by barcode or from DEVI01 by related code, where DEFEITO holds the code and CODCLIE the
// grade. Labels longer than a barcode are cut first: "LBL12345ABC12399" has 16 characters and
// yields ABC123 from positions 9 to 14, while "XX7891000001069" has 15 and yields 789100000106
// from positions 3 to 14.
TEST_F(ComprasNaoDevolvidas, ProdutoPorCodigoOuCodigoDeBarras)
{
    // Update or insert, matched on product and grade, gives the row this barcode whether or not
    // the row is already there.
    mestre->Escrever("update or insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00001', '001', '7891000000106') matching (CODPROD, NUMERO)");
    mestre->Escrever("update or insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00002', '001', '') matching (CODPROD, NUMERO)");
    // Product 00003 gets a grade row of its own, so its refusal comes from the inactive product
    // and not from a missing grade.
    mestre->Escrever("update or insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00003', '001', '') matching (CODPROD, NUMERO)");
    mestre->Escrever("insert into DEVI01 (CODPROD, CODCLIE, DEFEITO) values ('00002', '001', '7899999000019')");
    mestre->Escrever("insert into DEVI01 (CODPROD, CODCLIE, DEFEITO) values ('00002', '001', 'ABC123')");
    mestre->Escrever("insert into DEVI01 (CODPROD, CODCLIE, DEFEITO) values ('00001', '001', '789100000106')");
    mestre->Escrever("update or insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00002', '002', '7891000000999') matching (CODPROD, NUMERO)");
    mestre->Escrever("insert into DEVI01 (CODPROD, CODCLIE, DEFEITO) values ('00001', '002', '7891000000999')");
    TIBCConnection& b = shell::DMMaster->IBServer;
    // The second member is the single-grade flag. Under these settings "1" is padded to 00000001,
    // read as product 00000 with grade 001, and refused; turning the flag on makes it 00001001. A
    // company name with QEZO completes the code even while the flag is off.
    const TTipo3ProdutoAjuste normal{"LOJAS DEMO", false, false};
    const struct {
        const char* caso;
        const char* texto;
        TTipo3ProdutoAjuste ajuste;
        // CodBarraErro is kept apart from Recusado because the dialog treats them differently: a
        // refusal empties the field and an unknown barcode leaves the text in place.
        TTipo3Produto::TResultado resultado;
        const char* saida;  // the text, or the message
    } casos[] = {
        {"vazio", "", normal, TTipo3Produto::Vazio, ""},
        {"código e grade", "00001001", normal, TTipo3Produto::Aceito, "00001001|CAMISA"},
        {"código curto sem grade única: zeros até 8, sem grade", "1", normal, TTipo3Produto::Recusado,
         "Produto não Cadastrado, Inativo!:Grade de Numero \"001\" não foi encontrado para o código \"00000\", verifique!"},
        {"código curto com grade única", "1", {"LOJAS DEMO", true, false}, TTipo3Produto::Aceito, "00001001|CAMISA"},
        {"empresa QEZO completa o código", "2", {"QEZO MODAS", false, false}, TTipo3Produto::Aceito, "00002001|BONÉ"},
        {"código de barras da grade", "7891000000106", normal, TTipo3Produto::Aceito, "00001001|CAMISA"},
        {"código de barras relacionado", "7899999000019", normal, TTipo3Produto::Aceito, "00002001|BONÉ"},
        {"etiqueta de 16 com o código nas posições 9 a 14", "LBL12345ABC12399", normal, TTipo3Produto::Aceito,
         "00002001|BONÉ"},
        {"etiqueta mais longa com o código nas posições 3 a 14", "XX7891000001069", normal, TTipo3Produto::Aceito,
         "00001001|CAMISA"},
        {"código de barras desconhecido", "7890000000000", normal, TTipo3Produto::CodBarraErro,
         "Codigo de Barras não foi encontrado"},
        {"inativo", "00003001", normal, TTipo3Produto::Recusado,
         "Produto não Cadastrado, Inativo!:Grade de Numero \"001\" não foi encontrado para o código \"00003\", verifique!"},
        {"aspas", "0'1", normal, TTipo3Produto::Recusado,
         "Produto não Cadastrado, Inativo!:Grade de Numero \"0'1\" não foi encontrado para o código \"00000\", verifique!"},
    };
    for (const auto& c : casos) {
        const TTipo3Produto r = Tipo3ParaDevolver_Produto(b, c.texto, c.ajuste);
        EXPECT_EQ(r.Resultado, c.resultado) << c.caso;
        // One expected column serves both outcomes: text and description joined by a bar when
        // accepted, the message otherwise. The empty input has neither, hence its empty string.
        EXPECT_EQ(r.Resultado == TTipo3Produto::Aceito ? r.Texto + "|" + r.Descricao : r.Mensagem, c.saida) << c.caso;
    }
}

// Adds the real dialog to the same orders. The steps of a test run inside the modal hook, and the
// result and the chosen order are checked after the dialog has closed.
class DialogoComprasNaoDevolvidas : public ComprasNaoDevolvidas {
protected:
    // Returns the modal result. The order number is written just when the dialog closes with OK on
    // a list that has rows; otherwise the caller's string stays as it was.
    int Mostrar(std::function<void(TFrmPesquisaDePedi01_Tipo3ParaDevolver&)> acao, std::string& pedido)
    {
        // Created without an owner and held here, so the form outlives its modal run and its
        // dataset can still be read.
        std::unique_ptr<TFrmPesquisaDePedi01_Tipo3ParaDevolver> d(NovoForm<TFrmPesquisaDePedi01_Tipo3ParaDevolver>(nullptr));
        // Must come before MostraModal, which does not return until these steps close the dialog.
        ModalTeste::Registrar<TFrmPesquisaDePedi01_Tipo3ParaDevolver>(std::move(acao));
        const int r = core::MostraModal(nullptr, d.get(), false);
        if (r == mrOk && !d->cdsPedi01.IsEmpty())
            pedido = d->cdsPedi01.FieldByName("PEDIDO").AsString();
        return r;
    }
    ModalTeste::Escopo modal;
};

// Follows one whole use of the dialog: defaults, a search by destination store, a search by
// coupon, and the choice of a row with Enter.
TEST_F(DialogoComprasNaoDevolvidas, AbreComOPadraoBuscaEEscolhe)
{
    std::string pedido;
    EXPECT_EQ(Mostrar(
                  [](TFrmPesquisaDePedi01_Tipo3ParaDevolver& d) {
                      EXPECT_EQ(d.Caption(), "Pesquisa de compras não devolvidas");
                      EXPECT_EQ(d.Data1->Text(), "01/11/2025");
                      EXPECT_EQ(d.Data2->Text(), "14/03/2026");
                      EXPECT_EQ(d.ComboLOJA->Text(), "01");
                      // Index 1 is one store, with its combo visible; index 0 below is all stores
                      // and hides the combo.
                      EXPECT_EQ(d.RGLoja->ItemIndex(), 1);
                      EXPECT_TRUE(d.ComboLOJA->Visible());
                      EXPECT_EQ(d.cbxOpcoes->Text(), "Loja de destino");
                      EXPECT_EQ(d.Procura->MaxLength(), 60);
                      EXPECT_EQ(Screen->ActiveControl(), d.Procura);
                      // A double click on the empty list does not close it.
                      d.DBGrid1->OnDblClick(d.DBGrid1);
                      EXPECT_EQ(d.ModalResult(), mrNone);

                      d.RGLoja->ItemIndex(0);
                      EXPECT_FALSE(d.ComboLOJA->Visible());
                      // Lower case still finds BAIRRO 100%. The single row is 0126010001, since
                      // the other listed order has no destination store.
                      d.Procura->Digitar("bai");
                      d.Procura->PressionarTecla(VK_RETURN, {}, core::TECLA_ENTER);
                      // An ASSERT inside the lambda leaves just the lambda, not the test.
                      ASSERT_EQ(d.cdsPedi01.RecordCount(), 1);
                      EXPECT_EQ(d.cdsPedi01.FieldByName("lkLojaDestino").AsString(), "BAIRRO 100%");
                      EXPECT_EQ(d.cdsPedi01.FieldByName("NF").AsString(), "000123");
                      // The total covers the whole purchase, 5 x 10 + 2 x 7 = 64, not the 14 still
                      // to be returned.
                      EXPECT_EQ(d.cdsPedi01.FieldByName("lkTotalProduto").AsCurrency(), Currency(64));
                      EXPECT_EQ(Screen->ActiveControl(), d.DBGrid1);

                      // The search key is used directly as the combo index, so the order of the
                      // combo items must match the enum.
                      d.cbxOpcoes->ItemIndex(t3CupomFiscal);
                      // In the VCL, setting ItemIndex of a combo from code does not raise
                      // OnChange, so the handler is called by hand.
                      d.cbxOpcoes->OnChange(d.cbxOpcoes);
                      EXPECT_EQ(d.Procura->MaxLength(), 6);
                      EXPECT_EQ(d.Procura->Text(), "");
                      // The changed option has emptied the field, and an empty coupon searches for
                      // 000000, the note of order 0226010003. It is found because the dialog is
                      // still on all stores.
                      ModalTeste::Clicar(*d.btnBuscar);  // "000000"
                      ASSERT_EQ(d.cdsPedi01.RecordCount(), 1);
                      d.DBGrid1->PressionarTecla(VK_RETURN, {}, core::TECLA_ENTER);
                  },
                  pedido),
              mrOk);
    EXPECT_EQ(pedido, "0226010003");
    EXPECT_TRUE(gravador.Caixas().empty());
}

// Enter on an empty list still closes with OK, unlike the double click, so a caller has to check
// for rows before reading an order.
TEST_F(DialogoComprasNaoDevolvidas, EnterNaListaVaziaFechaComOk)
{
    std::string pedido;
    EXPECT_EQ(Mostrar([](TFrmPesquisaDePedi01_Tipo3ParaDevolver& d) {
                  d.DBGrid1->PressionarTecla(VK_RETURN, {}, core::TECLA_ENTER);
              }, pedido), mrOk);
    EXPECT_EQ(pedido, "");
}

TEST_F(DialogoComprasNaoDevolvidas, ProdutoRecusadoFicaNoCampo)
{
    std::string pedido;
    EXPECT_EQ(Mostrar(
                  [this](TFrmPesquisaDePedi01_Tipo3ParaDevolver& d) {
                      d.edProduto2->Text("00003001");
                      // The exit handler is called directly. EAbort is the VCL's silent exception:
                      // it stops the exit without an error box of its own, so the refusal message
                      // is the one box recorded.
                      EXPECT_THROW(d.edProduto2Exit(d.edProduto2), EAbort);
                      ASSERT_EQ(gravador.Caixas().size(), 1u);
                      EXPECT_EQ(d.edProduto2->Text(), "");
                      EXPECT_EQ(Screen->ActiveControl(), d.edProduto2);
                      // A barcode that is not there: the box titled "Erro", the text kept.
                      ModalTeste::Registrar<TCaixaDeMensagem>([](TCaixaDeMensagem& m) {
                          EXPECT_EQ(m.Mensagem(), "Codigo de Barras não foi encontrado");
                          EXPECT_EQ(m.Titulo(), "Erro");
                          m.Responder(IDOK);
                      });
                      d.edProduto2->Text("7890000000000");
                      d.edProduto2Exit(d.edProduto2);
                      EXPECT_EQ(d.edProduto2->Text(), "7890000000000");
                      d.edProduto2->Text("2001");
                      d.edProduto2Exit(d.edProduto2);
                      EXPECT_EQ(d.edProduto2->Text(), "00002001");
                      EXPECT_EQ(d.EdtlProduto_Nome->Text(), "BONÉ");
                      // Leaving this way gives mrCancel, so Mostrar does not touch the order
                      // string.
                      ModalTeste::Clicar(*d.btnSair);
                  },
                  pedido),
              mrCancel);
}

} // namespace
