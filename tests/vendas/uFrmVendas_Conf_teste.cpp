/*
 * Checks the goods of a sale against scans: an operator enters a tag or user code, the sale's
 * lines are loaded, and each scan adds to the counted quantity of a matching line. A multiplier
 * typed as "2*" is held until the next accepted scan, Enter counts a sold line and F5 a returned
 * one. When all lines are complete the tag row is deleted and the screen goes back to its first
 * page. Most tests drive the real form over test databases, while the last one feeds keys straight
 * to TConferencia.
 */
#include "vendas/uFrmVendas_Conf.h"
#include "apoio/GravadorMensagens.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace vendas;

namespace {

// Sale 0100010 under tag 12000345, checked by user 12 (MARIA): 2 pens sold (barcode 7890000000015), 1 pencil sold
// (extra barcode 7890000000022 of DEVI01) and 1 rubber returned (grade 002, barcode 789000000003). Sale 0100011
// under tag 00987654 holds one pen; user 0 is ZECA.
class ConferenciaPorPlaca : public ComOsMestres {
protected:
    // Products, users and sales go in once for the whole suite through modelo; the tags are
    // written before each test through mestre, because a finished check deletes them.
    static void SetUpTestSuite()
    {
        ComOsMestres::SetUpTestSuite();
        for (const char* sql : {
                 "insert into PROD01 (CODPROD, DESCR) values ('00001', 'CANETA')",
                 "insert into PROD01 (CODPROD, DESCR) values ('00002', 'LAPIS')",
                 "insert into PROD01 (CODPROD, DESCR) values ('00003', 'BORRACHA')",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00001', '001', '7890000000015')",
                 "insert into QTDA01 (CODPROD, NUMERO) values ('00002', '001')",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00003', '002', '789000000003')",
                 "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) values ('00002', '001', '7890000000022', 1)",
                 "insert into USUARIO (CODIGO, NOME, STATUS) values (12, 'MARIA', 'A')",
                 "insert into USUARIO (CODIGO, NOME, STATUS) values (0, 'ZECA', 'A')",
                 "insert into PEDI01 (PEDIDO, TIPO, LOJA, VENDEDOR, CODFORN, BRUTO, DESCONTO) "
                 "values ('0100010', '1', '01', '0007', '000123', 30, 1)",
                 "insert into PEDI01 (PEDIDO, TIPO, LOJA) values ('0100011', '1', '01')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) "
                 "values ('0100010', '01', '1', 1, '00001', '001', 2, 10)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) "
                 "values ('0100010', '01', '1', 2, '00002', '001', 1, 5)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) "
                 "values ('0100010', '01', '5', 3, '00003', '002', 1, 4)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) "
                 "values ('0100011', '01', '1', 1, '00001', '001', 1, 10)",
             })
            modelo->Conexao().ExecSQL(sql);
    }

    void SetUp() override
    {
        ComOsMestres::SetUp();
        // Defaults for the suite. The code reads them while handling an entry too, so a test may
        // change them after the form is shown.
        shell::vCfg_CONF_PLACA_VENDA = true;
        shell::vPar_GRADE_UNICA = false;
        shell::vEmpresa = "LOJA MODELO";
        for (const char* sql : {"insert into PEDI01_CONF (PEDIDO, PLACA_CONF) values ('0100010', '12000345')",
                                "insert into PEDI01_CONF (PEDIDO, PLACA_CONF) values ('0100011', '00987654')"})
            mestre->Escrever(sql);
        form.reset(NovoForm<TfrmVendas_Conf>(nullptr));
        form->Show();
    }
    void TearDown() override
    {
        // The form goes first, while the test databases prepared by the base class still exist.
        form.reset();
        ComOsMestres::TearDown();
    }

    void Placa(const std::string& texto)
    {
        form->edOperador->Digitar(texto);
        // Typing alone does nothing; Enter is what submits the code.
        form->edOperador->PressionarTecla(VK_RETURN);
    }
    // A scan as the keyboard-wedge reader types it: the characters, then Enter (or F5 for a returned line).
    void Ler(const std::string& texto, Word tecla = VK_RETURN)
    {
        form->edProduto->Digitar(texto);
        form->edProduto->PressionarTecla(tecla);
    }
    // Counted quantity of one line, numbered from 0 in item order. For sale 0100010, 0 is the pen,
    // 1 the pencil and 2 the returned rubber.
    double Conferido(int linha)
    {
        TClientDataSet& c = form->Client_ConsultaMovi01;
        return c.ValorNaLinha(linha, c.FieldByName("QTDADE_CONF").Index()).AsFloat();
    }
    // Number of rows holding tag 12000345, as text: "1" while it is pending and "0" once released.
    std::string Placas() { return mestre->Ler("select count(*) from PEDI01_CONF where PLACA_CONF = '12000345'"); }

    std::unique_ptr<TfrmVendas_Conf> form;
};

TEST_F(ConferenciaPorPlaca, PlacaAbreAVendaEOperadorVemDosDoisPrimeirosCaracteres)
{
    EXPECT_EQ(form->Notebook1->ActivePage(), "Default");
    EXPECT_FALSE(form->Pnl_UltimoPedConferido->Visible());
    Placa("12000345");
    // The text after << is evaluated only on failure, when at least one box exists, so front() is
    // not called on an empty list.
    EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Textos().front();
    EXPECT_EQ(form->Notebook1->ActivePage(), "Conferencia");
    EXPECT_EQ(vPlacaConferencia, "12000345");
    // The first two characters of 12000345 give user 12.
    EXPECT_EQ(form->lblOperador->Caption(), "MARIA");
    EXPECT_EQ(form->Lbl_Placa->Caption(), "Placa de conferência: 12000345");
    EXPECT_EQ(form->lblPedido->Caption(), "0100010");
    EXPECT_EQ(form->lblVendedor->Caption(), "0007");
    EXPECT_EQ(form->Client_ConsultaMovi01.RecordCount(), 3);
    EXPECT_EQ(form->Client_ConsultaMovi01.FieldByName("CODPROD_NUM").AsString(), "00001001");
    EXPECT_EQ(form->Client_ConsultaMovi01.FieldByName("DESCR").AsString(), "CANETA");
    EXPECT_TRUE(form->edProduto->Focused());
}

TEST_F(ConferenciaPorPlaca, PlacasRecusadas)
{
    // Five digits are too few for a tag, although six are accepted elsewhere in these tests; eight
    // digits are well formed but belong to no sale; an empty entry asks for the user.
    const struct {
        const char* entrada;
        const char* mensagem;
    } casos[] = {
        {"54321", "Deve-se informar um numero de placa, válido!"},
        {"77777777", "Essa placa de conferencia não tem venda associada, verifique com o caixa!"},
        {"", "favor informar o código do usuário!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada);
        // Clears the previous case's message so that exactly one box can be expected.
        gravador.Esquecer();
        Placa(c.entrada);
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
        EXPECT_EQ(gravador.Ultima().largura, 500);
        EXPECT_EQ(form->edOperador->Text(), "");
        EXPECT_EQ(form->Notebook1->ActivePage(), "Default");
    }
}

TEST_F(ConferenciaPorPlaca, PlacaCurtaCompletadaComZerosEUsuarioZero)
{
    // Six digits are filled on the left to eight, giving 00987654, and the leading 00 then selects
    // user 0.
    Placa("987654");
    EXPECT_EQ(vPlacaConferencia, "00987654");
    EXPECT_EQ(form->lblOperador->Caption(), "ZECA");
    EXPECT_EQ(form->lblPedido->Caption(), "0100011");
}

TEST_F(ConferenciaPorPlaca, SemPlacaOCodigoEhOUsuario)
{
    // With tags switched off the whole entry is the user code, so 12 opens the check with no tag
    // involved.
    shell::vCfg_CONF_PLACA_VENDA = false;
    Placa("99");
    EXPECT_EQ(gravador.Ultima().texto, "Código do usuário inválido!");
    EXPECT_EQ(form->Notebook1->ActivePage(), "Default");
    // Not a number: no user, and nothing reaches the integer column.
    gravador.Esquecer();
    Placa("1A");
    EXPECT_EQ(gravador.Ultima().texto, "Código do usuário inválido!");
    gravador.Esquecer();
    Placa("12");
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(form->lblOperador->Caption(), "MARIA");
    EXPECT_EQ(form->Notebook1->ActivePage(), "Conferencia");
}

TEST_F(ConferenciaPorPlaca, ConferenciaCompletaLiberaAPlaca)
{
    Placa("12000345");
    Ler("2*");
    // The X marks a held multiplier; the next key typed clears it.
    EXPECT_EQ(form->edProduto->Text(), "X");
    EXPECT_EQ(form->Conferencia.vQTDADE_CONF, 2);
    Ler("7890000000015");  // the prefix counts both pens at once
    EXPECT_EQ(Conferido(0), 2);
    Ler("7890000000022");  // the pencil's extra barcode
    EXPECT_EQ(Conferido(1), 1);
    EXPECT_EQ(Placas(), "1");
    // Third and last line: with 2 pens, 1 pencil and 1 rubber counted, the check is complete and
    // the tag row goes from 1 to 0.
    Ler("789000000003", VK_F5);  // the returned rubber
    EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Textos().front();
    EXPECT_EQ(Placas(), "0");
    EXPECT_EQ(form->Notebook1->ActivePage(), "Default");
    EXPECT_TRUE(form->Pnl_UltimoPedConferido->Visible());
    EXPECT_EQ(form->lblUltimoPedConferido->Caption(), "Verificação da placa\r\n\"12000345\"\r\nfoi concluída!");
    ModalTeste::Clicar(*form->SpeedButton1);
    EXPECT_FALSE(form->Pnl_UltimoPedConferido->Visible());
    // A released tag has no sale any more.
    Placa("12000345");
    EXPECT_EQ(gravador.Ultima().texto, "Essa placa de conferencia não tem venda associada, verifique com o caixa!");
}

TEST_F(ConferenciaPorPlaca, ContagemQuePassaDoVendido)
{
    Placa("12000345");
    // Multiplier and barcode in a single entry. Since 3 is more than the 2 sold, the scan is
    // refused as a whole and nothing is counted, not even the 2 that would fit.
    Ler("3*7890000000015");
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    EXPECT_EQ(gravador.Ultima().texto,
              "Contagem de conferência não confere para esse produto\r\nvendido      = 2\r\nconferido    = 3");
    EXPECT_EQ(Conferido(0), 0);
    // The prefix is dropped: the next scan counts one.
    EXPECT_EQ(form->Conferencia.vQTDADE_CONF, 1);
    // Five characters of product code followed by three of grade.
    Ler("00001001");
    EXPECT_EQ(Conferido(0), 1);
}

TEST_F(ConferenciaPorPlaca, DevolvidoLidoComoVendidoNaoEncontrado)
{
    Placa("12000345");
    // The barcode is found and resolves to 00003002, but that line is a return, so Enter, which
    // looks for sold lines, does not match it.
    Ler("789000000003");
    EXPECT_EQ(gravador.Ultima().texto,
              "não foi possível localizar o produto (00003002),\r\no produto pode não está nessa movimentação de venda\r\n"
              "ou o tipo informado incorreto.\r\n\r\nVerifique!");
    EXPECT_EQ(form->edProduto->Text(), "");
    // Seven characters are enough: with the missing leading zero this is 00003002, and F5 looks
    // among the returned lines.
    Ler("0003002", VK_F5);  // typed code and grade
    EXPECT_EQ(Conferido(2), 1);
}

TEST_F(ConferenciaPorPlaca, CodigoDeBarrasDesconhecido)
{
    Placa("12000345");
    Ler("2*");
    Ler("7890000000777");
    // An unknown barcode is reported in a system message box, recorded apart from the
    // application's own boxes.
    ASSERT_EQ(gravador.CaixasSistema().size(), 1u);
    EXPECT_EQ(gravador.CaixasSistema()[0].texto, "Codigo de Barras não foi encontrado");
    EXPECT_EQ(gravador.CaixasSistema()[0].titulo, "Erro");
    // Masked because the flags may carry other bits besides the icon.
    EXPECT_EQ(gravador.CaixasSistema()[0].flags & MB_ICONERROR, MB_ICONERROR);
    // The entry and the pending prefix stay.
    EXPECT_EQ(form->edProduto->Text(), "7890000000777");
    EXPECT_EQ(form->Conferencia.vQTDADE_CONF, 2);
}

TEST_F(ConferenciaPorPlaca, FormasDaEntrada)
{
    // Gives the pencil a six-digit barcode to be found inside the longer label below.
    mestre->Escrever("update QTDA01 set CODBARRA = '123456' where CODPROD = '00002'");
    Placa("12000345");
    Ler("0000000012345699");  // a label of 16 characters carries the barcode at 9-14
    EXPECT_EQ(Conferido(1), 1);
    // Sixteen characters are typed but the X is dropped, leaving 15; positions 3 to 14 are then
    // 789000000003, the rubber.
    Ler("99789000000003X9", VK_F5);  // 15 and more at 3-14; the letter never reaches the edit
    EXPECT_EQ(Conferido(2), 1);
    // Without its first character this is 01001, which stands for product 00001 and grade 001, the
    // pen.
    Ler("901001");  // six characters that are no barcode lose the first one
    EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Textos().front();
    EXPECT_EQ(Conferido(0), 1);
}

TEST_F(ConferenciaPorPlaca, GradeUnicaEEmpresaXW)
{
    shell::vPar_GRADE_UNICA = true;
    Placa("12000345");
    // With a single grade the product number alone is enough, and 1 finds product 00001.
    Ler("1");
    EXPECT_EQ(Conferido(0), 1);
    // Elsewhere six characters lose their first one; in an XW store they are a barcode.
    mestre->Escrever("update QTDA01 set CODBARRA = '654321' where CODPROD = '00002'");
    // The first digit is lost here, leaving 54321, which matches no line, so the pencil stays at
    // 0.
    Ler("654321");
    EXPECT_EQ(Conferido(1), 0);
    // Changed with the check already open, so the store name is read at each scan.
    shell::vEmpresa = "XWZ MODAS";
    Ler("654321");
    EXPECT_EQ(Conferido(1), 1);
}

TEST_F(ConferenciaPorPlaca, LimparEVoltar)
{
    Placa("12000345");
    Ler("00001001");
    Ler("5*");
    ModalTeste::Clicar(*form->Btn_Limpar);
    EXPECT_EQ(Conferido(0), 0);
    // Clearing leaves the multiplier at 0, whereas a refused count leaves it at 1.
    EXPECT_EQ(form->Conferencia.vQTDADE_CONF, 0);
    ModalTeste::Clicar(*form->btn_voltar);
    EXPECT_EQ(form->Notebook1->ActivePage(), "Default");
    EXPECT_FALSE(form->Client_ConsultaMovi01.Active());
    EXPECT_EQ(form->edOperador->Text(), "");
    // Going back abandons the check without releasing the tag, so the sale can be opened again.
    EXPECT_EQ(Placas(), "1");
}

// Two lines of one product, grade and kind: a scan past the first line's quantity counts on the next one.
TEST_F(ConferenciaPorPlaca, DuasLinhasDoMesmoProdutoCompletam)
{
    // The sale now has lines of 1 and 2 pens, 3 in all.
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) "
                     "values ('0100011', '01', '1', 2, '00001', '001', 2, 10)");
    Placa("00987654");
    Ler("00001001");
    EXPECT_EQ(Conferido(0), 1);
    EXPECT_EQ(Conferido(1), 0);
    // The first line is full at 1 of 1, so the 2 go to the second, which takes exactly 2.
    Ler("2*00001001");  // no room left on the first line: counted on the second, which completes the check
    EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Textos().front();
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01_CONF where PLACA_CONF = '00987654'"), "0");
    EXPECT_TRUE(form->Pnl_UltimoPedConferido->Visible());
}

// ---------------------------------------------------------------- the key filter

TEST(TConferencia_Tecla, PrefixoDeQuantidade)
{
    TClientDataSet itens;
    // The second argument tells whether letters are accepted. The key filter needs no form, and
    // the item list can stay empty.
    TConferencia c(itens, false);
    std::string texto = "3";
    Char k = u'*';
    EXPECT_FALSE(c.Tecla(k, texto));
    EXPECT_EQ(texto, "X");
    EXPECT_EQ(c.vQTDADE_CONF, 3);
    k = u'7';
    EXPECT_TRUE(c.Tecla(k, texto));  // the next key clears the "X" first
    EXPECT_EQ(texto, "");
    for (Char recusada : {u'A', u'-', u' '}) {
        k = recusada;
        EXPECT_FALSE(c.Tecla(k, texto));
        // A refused key is also zeroed, so it does not reach the edit.
        EXPECT_EQ(k, 0);
    }
    TConferencia comLetras(itens, true);
    k = u'a';
    EXPECT_TRUE(comLetras.Tecla(k, texto));
    // The multiplier may be fractional and uses a decimal comma: "1,5" followed by the asterisk
    // gives 1.5.
    texto = "1,5";
    k = u'*';
    comLetras.Tecla(k, texto);
    EXPECT_EQ(comLetras.vQTDADE_CONF, 1.5);
}

} // namespace
