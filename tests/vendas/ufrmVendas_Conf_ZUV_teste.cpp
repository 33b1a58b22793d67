/*
 * Drives the goods-checking dialog of the sales screen as a user would, with text typed into its
 * reading edit, keys and button clicks, then checks its data set, modal result and recorded
 * messages. The fixture supplies a caller form, a two-line coupon and one article in the database.
 * In the modal tests a handler is registered with ModalTeste before the call that opens the
 * dialog, because that call does not return until the dialog has closed. The gravador hands out
 * queued answers and keeps the messages shown.
 */
#include "vendas/ufrmVendas_Conf_ZUV.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaForms.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uParametros.h"
#include "vendas/uCupomFiscal.h"
#include "vendas/uFrmVendas.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace vendas;

namespace {

TCupomLinha Linha(const char* codigo, const char* descricao, const char* qt, const char* preco)
{
    TCupomLinha l;
    l.Codigo = codigo;
    l.Descricao = descricao;
    l.Qtdade = Currency::Ler(qt);
    l.Preco = Currency::Ler(preco);
    return l;
}

// The open coupon of a sale: 2 pens sold (barcode 7890000000015) and 1 rubber returned.
class ConferenciaDoCupom : public ComOsMestres {
protected:
    static void SetUpTestSuite()
    {
        ComOsMestres::SetUpTestSuite();
        // CODPROD 00001 followed by NUMERO 001 is the coupon's code 00001001, so reading the
        // barcode must reach the same line as reading that code. The rubber has no rows here and
        // is read by its code.
        for (const char* sql : {"insert into PROD01 (CODPROD, DESCR) values ('00001', 'CANETA')",
                                "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00001', '001', '7890000000015')"})
            modelo->Conexao().ExecSQL(sql);
    }
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // A global parameter, set again before each test so that a value left by another test
        // cannot change how the articles are read.
        shell::vPar_GRADE_UNICA = false;
        chamador.reset(NovoForm<TForm>(nullptr));
        chamador->SetBounds(0, 0, 900, 700);
        cupom.Adicionar(Linha("00001001", "CANETA", "2", "10,00"), 0);
        // The dialog is expected to take 00003 and 002 from the first eight characters and to
        // leave out what follows the colon. The negative quantity is what makes the line a return.
        cupom.Adicionar(Linha("00003002:T=0100009", "BORRACHA", "-1", "4,00"), 0);
    }
    void TearDown() override
    {
        chamador.reset();
        ComOsMestres::TearDown();
    }
    // The key decides which kind of line the reading is counted against: Enter for goods sold,
    // VK_F5 for goods returned. Text such as 2*code counts two units in one reading.
    static void Ler(TfrmVendas_Conf_ZUV& f, const std::string& texto, Word tecla = VK_RETURN)
    {
        f.edProduto->Digitar(texto);
        f.edProduto->PressionarTecla(tecla);
    }

    ModalTeste::Escopo modais;
    std::unique_ptr<TForm> chamador;
    TCupomFiscal cupom;
};

TEST_F(ConferenciaDoCupom, CupomVazioNaoAbre)
{
    EXPECT_EQ(frmVendas_Conf_ZUV_Abrir(chamador.get(), TCupomFiscal()), mrNone);
    EXPECT_EQ(gravador.Ultima().texto, "Não há itens lançados no cupom!");
    for (const std::string& f : ModalTeste::Mostrados())
        EXPECT_EQ(f.find("Conf_ZUV"), std::string::npos) << f;
}

TEST_F(ConferenciaDoCupom, LinhasDoCupomConferidasAteOFim)
{
    ModalTeste::Registrar<TfrmVendas_Conf_ZUV>([&](TfrmVendas_Conf_ZUV& f) {
        TClientDataSet& c = f.cdsConsultaMovi01;
        ASSERT_EQ(c.RecordCount(), 2);
        // The returned line: quantity -1 of the coupon arrives as Tipo 5 with a quantity of 1, the
        // sign moved into the type.
        c.RecNo(2);
        EXPECT_EQ(c.FieldByName("CodProd").AsString(), "00003");
        EXPECT_EQ(c.FieldByName("Numero").AsString(), "002");
        EXPECT_EQ(c.FieldByName("Tipo").AsString(), "5");
        EXPECT_EQ(c.FieldByName("Qtdade").AsFloat(), 1);
        EXPECT_EQ(c.FieldByName("Preco").AsCurrency(), Currency::Ler("4"));
        EXPECT_EQ(f.Height(), 600);  // the caller's height less 100
        EXPECT_FALSE(f.DBGrid1->Columns()[f.DBGrid1->Columns().IndexOf("Preco")]->Visible());
        EXPECT_TRUE(f.edProduto->Focused());
        // This completes the two pens, but the rubber is still open, so the dialog must stay. The
        // F5 reading below completes the last line and closes it with mrOk.
        Ler(f, "2*7890000000015");
        EXPECT_EQ(f.ModalResult(), mrNone);
        Ler(f, "00003002", VK_F5);
    });
    EXPECT_EQ(frmVendas_Conf_ZUV_Abrir(chamador.get(), cupom), mrOk);
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Verificação foi concluída!"});
    EXPECT_EQ(frmVendas_Conf_ZUV, nullptr);
}

TEST_F(ConferenciaDoCupom, SairSemConcluirPerguntaEManterMantemAsContagens)
{
    // Answers are used up in order: the no goes to the Escape key, the yes to the click on
    // btn_voltar.
    gravador.Responder(core::tmbNao).Responder(core::tmbSim);
    ModalTeste::Registrar<TfrmVendas_Conf_ZUV>([&](TfrmVendas_Conf_ZUV& f) {
        Ler(f, "00001001");
        f.edProduto->PressionarTecla(VK_ESCAPE);
        EXPECT_EQ(gravador.Ultima().texto, "Deseja Sair sem concluir a conferência");
        EXPECT_EQ(gravador.Ultima().largura, 400);
        // Answered no: still open, the count kept.
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_EQ(f.cdsConsultaMovi01.FieldByName("Qtdade_Conf").AsFloat(), 1);
        ModalTeste::Clicar(*f.btn_voltar);
    });
    EXPECT_EQ(frmVendas_Conf_ZUV_Abrir(chamador.get(), cupom), mrCancel);
    EXPECT_EQ(gravador.Caixas().size(), 2u);
}

// The cash desk's sales conference fills this dialog through its factory: prices shown, a returned line negative.
TEST_F(ConferenciaDoCupom, FabricaDaConferenciaDeVendasPreencheODialogo)
{
    std::unique_ptr<financeiro::IConferenciaDeMercadorias> d = frmVendas_Conf_ZUV_Conferencia(nullptr);
    d->setChamadoPeloForm(chamador.get());
    d->setPrecoShow(true);
    // Price comes before quantity in this call, and the sign of the quantity again tells a sale
    // from a return.
    d->AdicionaItemConferencia("00001001", "CANETA", Currency::Ler("10"), 2);
    d->AdicionaItemConferencia("00003002", "BORRACHA", Currency::Ler("4"), -1);
    ModalTeste::Registrar<TfrmVendas_Conf_ZUV>([&](TfrmVendas_Conf_ZUV& f) {
        EXPECT_EQ(f.vChamadoPeloForm, chamador.get());
        EXPECT_TRUE(f.DBGrid1->Columns()[f.DBGrid1->Columns().IndexOf("Preco")]->Visible());
        ASSERT_EQ(f.cdsConsultaMovi01.RecordCount(), 2);
        f.cdsConsultaMovi01.RecNo(2);
        EXPECT_EQ(f.cdsConsultaMovi01.FieldByName("Tipo").AsString(), "5");
        Ler(f, "2*7890000000015");
        Ler(f, "00003002", VK_F5);
    });
    EXPECT_EQ(core::MostraModal(chamador.get(), d->Form(), true), mrOk);
}

TEST_F(ConferenciaDoCupom, EditDeLeituraAceitaLetrasEmMaiusculas)
{
    // Shown without a modal loop, so the test acts on the form directly and needs no ModalTeste
    // handler.
    std::unique_ptr<TfrmVendas_Conf_ZUV> f(NovoForm<TfrmVendas_Conf_ZUV>(nullptr));
    f->AdicionaItemConferencia("00001001", "CANETA", Currency::Ler("10"), 1);
    f->Show();
    f->edProduto->Digitar("ab-1");
    EXPECT_EQ(f->edProduto->Text(), "AB1");
    // A returned article read with Enter: no sold line of it.
    f->edProduto->Clear();
    // VK_F5 looks for a returned line, and the one line of this dialog is a sale of 1, so the
    // article is not found.
    Ler(*f, "00001001", VK_F5);
    EXPECT_EQ(gravador.Ultima().texto.rfind("não foi possível localizar o produto (00001001)", 0), 0u);
    ModalTeste::Clicar(*f->Btn_Limpar);
    EXPECT_EQ(f->Conferencia.vQTDADE_CONF, 0);
}

TEST_F(ConferenciaDoCupom, BotaoConferirDaTelaDeVendasAbreOCupom)
{
    std::unique_ptr<TfrmVendas> vendas(NovoForm<TfrmVendas>(nullptr));
    // The screen's own coupon is filled, not the fixture's; with one unit in it, a single reading
    // finishes the check.
    vendas->Cupom.Adicionar(Linha("00001001", "CANETA", "1", "10,00"), 0);
    ModalTeste::Registrar<TfrmVendas_Conf_ZUV>([&](TfrmVendas_Conf_ZUV& f) {
        EXPECT_EQ(f.vChamadoPeloForm, vendas.get());
        EXPECT_EQ(f.cdsConsultaMovi01.RecordCount(), 1);
        Ler(f, "00001001");
    });
    vendas->BtnConferir->Click();
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Verificação foi concluída!"});
}

} // namespace
