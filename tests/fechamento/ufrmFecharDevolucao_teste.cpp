// The return closing over the sales screen of a fresh database: one 00001 taken back at 10,00; condition 01,
// customer 000123, seller 0007 of store 01.
#include "fechamento/ufrmFecharDevolucao.h"
#include "fechamento/RegistroFecharVendaRapido.h"
#include "cadastros/ufrmPesquisaDeClientes.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Teclas.h"
#include "vendas/TelaDeVendasDeTeste.h"
#include "vendas/uFrmVendas.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>
#include <memory>

using namespace fechamento;

namespace ufrmFecharDevolucao_teste {

// Fixture that fills the sales screen's coupon first and opens the return dialog over it
// afterwards, when the test calls Abrir. The tests call the dialog's event handlers directly and
// read the results from its controls, the recorded message boxes and the database.
class TelaDevolucao : public TelaDeVendasDeTeste {
protected:
    static Currency M(const char* t) { return Currency::Ler(t); }
    void SetUp() override
    {
        // The base set-up comes first because the inserts need its database and Item needs its
        // form.
        TelaDeVendasDeTeste::SetUp();
        // The sales screen's items reach the return through the hand-over the closing's registration sets.
        fechamento::FecharVendaRapido_TelaDeVendasLigar();
        // These settings are globals that outlive a test, so each one is set here rather than
        // taken from whatever ran before. The last one being off goes with the refusal of seller
        // 0008, who belongs to store 02.
        shell::vCodUsr = 5;
        shell::vLojaMod_frmEncomendas = false;
        shell::vPar_VendedorTrabQualquerFilial = false;
        Escrever({"insert into PROD01 (CODPROD, DESCR, SIT_TRIB, PRODICM, ICMI) values ('00001', 'CANETA', '0102', "
                  "18, 12)",
                  "insert into CLIE01 (CODCLIE, NOME, SIGLA, UF, FRETEPORCONTA) values ('000123', 'JOSE', 'A', 'SP', "
                  "'D')",
                  "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND) values ('0007', 'ANA', 'A', '01')",
                  "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND) values ('0008', 'BIA', 'A', '02')",
                  "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1) values"
                  " ('001', '01', 'A VISTA', 1, 0)",
                  "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('1', 'DINHEIRO', 1, 'A')",
                  "insert into PARAM01 (EMPRESA, CONTA) values ('LOJA', '0001')"});
        Item("-1", "-10");
    }
    void TearDown() override
    {
        // The dialog goes before the base tears down the screen and database that it works over.
        tela.reset();
        TelaDeVendasDeTeste::TearDown();
    }
    // The sign of a return is in quantity and total, while the price stays at 10. The total is not
    // worked out here, so the caller must pass one that fits: -1 with -10.
    void Item(const char* qt, const char* total)
    {
        vendas::TCupomLinha l;
        l.Codigo = "00001001";
        l.Descricao = "CANETA";
        l.Qtdade = M(qt);
        l.Preco = l.Venda = M("10");
        l.Total = M(total);
        l.Cst = "0102";
        form->Cupom.Adicionar(l, 0);
    }
    TfrmFecharDevolucao& Abrir()
    {
        tela.reset(NovoForm<TfrmFecharDevolucao>(nullptr));
        tela->Show();
        // Lets messages queued by Show run before the test reads the controls.
        Application->ProcessMessages();
        return *tela;
    }
    // Sets the text and calls the key handler directly with 13, so no key message is sent; a field
    // without a handler just gets the text.
    void Enter(TEdit* e, const std::string& texto)
    {
        e->Text(texto);
        Char k = 13;
        if (e->OnKeyPress)
            e->OnKeyPress(e, k);
    }
    // Reads through the database file, with the columns of a row joined by "|".
    std::vector<std::string> Linhas(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }
    std::unique_ptr<TfrmFecharDevolucao> tela;
};

// The gross total stays at -10 while the net one follows the option: 0 with "Sem", -10 with
// "Devolver" and 0 again when sent for analysis, which also shows the notes panel.
TEST_F(TelaDevolucao, MostraOTotalComZerarValorEAListaDeDocumentos)
{
    TfrmFecharDevolucao& d = Abrir();
    EXPECT_EQ(d.TotalBruto->Value(), M("-10"));
    EXPECT_TRUE(d.rbValorFimSem->Checked());
    EXPECT_EQ(d.TotalLiquido->Value(), Currency());
    EXPECT_TRUE(d.rbValorFimCredito->Enabled());
    EXPECT_EQ(d.cbxFormaDePagto->Items().Count(), 1);
    // A single document in the list is still not preselected; the user has to choose it.
    EXPECT_EQ(d.cbxFormaDePagto->ItemIndex(), -1);
    d.rbValorFimDevolver->Checked(true);
    EXPECT_EQ(d.TotalLiquido->Value(), M("-10"));
    d.rbValorFimEnviarParaAnalise->Checked(true);
    EXPECT_TRUE(d.pnlPedi01Obs->Visible());
    EXPECT_EQ(d.TotalLiquido->Value(), Currency());
}

// The customer entry keeps 14 characters; a text that is no CPF/CNPJ is refused by the document check and cleared,
// and reaches no SQL.
TEST_F(TelaDevolucao, ClienteDigitadoInvalidoRecusado)
{
    TfrmFecharDevolucao& d = Abrir();
    d.edCodClie->SetFocus();
    d.edCodClie->Digitar("Ação O'Brien @ ;:!");
    // The accented letters count as one character each, so the cut falls right after the "@".
    EXPECT_EQ(d.edCodClie->Text(), "Ação O'Brien @");
    d.edCodClieExit(d.edCodClie);
    EXPECT_EQ(d.edCodClie->Text(), "");
    EXPECT_EQ(d.edtClie01Nome->Text(), "");
    ASSERT_FALSE(gravador.Caixas().empty());  // the CPF/CNPJ check's own message
    // Clears the recorded boxes so that the next check cannot pass on the CPF/CNPJ message.
    gravador.Esquecer();
    // A short number passes as a customer code, so this refusal comes from the lookup and has its
    // own message.
    d.edCodClie->Text("99");
    d.edCodClieExit(d.edCodClie);
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(gravador.Ultima().texto, "Código do cliente não encontrado !");
}

// Enter on the empty customer field opens the search by name with its active-only box: the chosen customer fills
// code and name and the seller is next; a cancelled search leaves the field to type in.
TEST_F(TelaDevolucao, ClientePesquisado)
{
    TfrmFecharDevolucao& d = Abrir();
    bool soAtivosVisivel = false;
    // Enter in the search field runs the search and Enter in the grid picks the row. Visibility is
    // copied out because it is read inside the handler, while the search is open.
    ModalTeste::Registrar<cadastros::TfrmPesquisaDeClientes>([&](cadastros::TfrmPesquisaDeClientes& p) {
        soAtivosVisivel = p.cbMostrarSoAtivos->Visible();
        p.edPesquisa->Text("JOSE");
        p.edPesquisa->SetFocus();
        p.edPesquisa->PressionarTecla(VK_RETURN);
        p.DBGrid1->PressionarTecla(VK_RETURN);
    });
    Enter(d.edCodClie, "");
    EXPECT_TRUE(soAtivosVisivel);
    EXPECT_EQ(d.edCodClie->Text(), "000123");
    EXPECT_EQ(d.edtClie01Nome->Text(), "JOSE");
    EXPECT_TRUE(d.CodVendedor->Focused());

    ModalTeste::Registrar<cadastros::TfrmPesquisaDeClientes>(
        [](cadastros::TfrmPesquisaDeClientes& p) { ModalTeste::Clicar(*p.btnCancelar); });
    d.edCodClie->Text("");
    // The cancelled search is opened with the button this time, so both ways in are covered.
    d.btnPesquisarClick(d.btnPesquisar);
    EXPECT_EQ(d.edCodClie->Text(), "");
    EXPECT_TRUE(d.edCodClie->Focused());
}

TEST_F(TelaDevolucao, CreditoGravadoDoOK)
{
    TfrmFecharDevolucao& d = Abrir();
    // OK without a condition must stop before anything is written, which the count of 0 in PEDI01
    // confirms.
    d.spOKClick(&d);
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(gravador.Ultima().texto, "Você deve informar a condição de pagamento!");
    EXPECT_EQ(Linhas("select count(*) from PEDI01"), (std::vector<std::string>{"0"}));
    // Typed codes are padded to their stored width: "1" becomes "01" here, and "123" and "7" end
    // up in the order as "000123" and "0007".
    Enter(d.CodCondicao, "1");
    EXPECT_EQ(d.CodCondicao->Text(), "01");
    EXPECT_EQ(d.edtCond01Descr->Text(), "A VISTA");
    d.edCodClie->Text("123");
    d.edCodClieExit(d.edCodClie);
    EXPECT_EQ(d.edtClie01Nome->Text(), "JOSE");
    gravador.Esquecer();
    d.CodVendedor->Text("8");  // another store's seller
    d.CodVendedorExit(d.CodVendedor);
    EXPECT_EQ(d.edtVend01Nome->Text(), "");
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(gravador.Ultima().texto, "Código não encontrado !");
    d.CodVendedor->Text("7");
    d.CodVendedorExit(d.CodVendedor);
    EXPECT_EQ(d.edtVend01Nome->Text(), "ANA");
    d.cbxFormaDePagto->ItemIndex(0);
    d.rbValorFimCredito->Checked(true);
    d.spOKClick(&d);
    EXPECT_EQ(d.ModalResult(), mrOk);
    ASSERT_FALSE(d.vPedido.empty());
    EXPECT_EQ(form->lblUltimaVenda->Caption(), d.vPedido);
    // The order keeps the sign of the return in DESCONTO, -10, but the credit is stored as a
    // positive 10.00 and the item's quantity as 1, although the coupon line had -1.
    EXPECT_EQ(Linhas("select TIPO, CODFORN, VENDEDOR, CONDICAO, TPG, DESCONTO from PEDI01"),
              (std::vector<std::string>{"1|000123|0007|01|1|-10"}));
    EXPECT_EQ(Linhas("select CAMPO, VALOR from PEDI01_CPL"), (std::vector<std::string>{"CREDITODISPONIVEL|10.00"}));
    EXPECT_EQ(Linhas("select TIPO, QTDADE from MOVI01"), (std::vector<std::string>{"5|1"}));
}

// An even exchange: only "Devolver valor", the others disabled.
TEST_F(TelaDevolucao, TotalZeroSoDevolverValor)
{
    // Added before the dialog opens, so that it starts from -10 + 10 = 0.
    Item("1", "10");
    TfrmFecharDevolucao& d = Abrir();
    EXPECT_EQ(d.TotalBruto->Value(), Currency());
    EXPECT_TRUE(d.rbValorFimDevolver->Checked());
    // The loop includes the checked button itself, so with nothing to give back the choice cannot
    // be changed at all.
    for (TRadioButton* b : {d.rbValorFimDevolver, d.rbValorFimSem, d.rbValorFimCredito, d.rbValorFimEnviarParaAnalise})
        EXPECT_FALSE(b->Enabled());
}

} // namespace ufrmFecharDevolucao_teste
