// The till's keyboard: scans typed while an item is processed reach the product field afterwards, in order, and
// the field has the keyboard again after every dialog that the screen opens.
#include "TelaDeVendasDeTeste.h"
#include "plataforma/vcl/Ocupado.h"
#include "vendas/uFrmConfirmaPreco.h"
#include "vendas/ufrmExcluirItemDoCupom.h"
#include "vendas/ufrmVendas_Conf_ZUV.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <functional>
#include <gtest/gtest.h>

using namespace vendas;

namespace {

class DigitacaoNaTela : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        estado::sessao.V_OPERADOR = shell::vCodUsr;
        Escrever({
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO, CUSTO) values ('00001', 'ARROZ', '1', 10, 0, 6)",
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO, CUSTO) values ('00002', 'FEIJAO', '1', 8, 0, 5)",
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO, CUSTO) values ('00003', 'SAL', '1', 2, 0, 1)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00001', '001', '7891000000014', 50, 50)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00002', '001', '7891000000021', 50, 50)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00003', '001', '7891000000038', 50, 50)",
        });
        form->Show();
        form->edProduto->SetFocus();
    }
    // A scanner's keys as the window system posts them: press and release of each digit, then Enter.
    static void Postar(TWinControl* c, const std::string& codigo)
    {
        for (QChar ch : QString::fromStdString(codigo + "\r")) {
            const int tecla = ch == u'\r' ? int(Qt::Key_Return) : int(ch.unicode());
            for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(c->Widget(), new QKeyEvent(t, tecla, Qt::NoModifier, QString(ch)));
        }
    }
};

TEST_F(DigitacaoNaTela, EscaneamentosDuranteOItemEntramDepoisEmOrdem)
{
    // Each item stops at the price confirmation: the scanner keeps sending meanwhile.
    shell::vCfg_CONFIRMA_PRECO = true;
    ModalTeste::Registrar<TfrmConfirmaPreco>([this](TfrmConfirmaPreco& d) {
        // Into the product field and into the payment grid, which would take them while the field was disabled.
        Postar(form->edProduto, "7891000000021");
        Postar(form->DBGrid1, "7891000000038");
        QCoreApplication::processEvents();
        EXPECT_EQ(form->Cupom.Count(), 0) << "the first item is still being processed";
        EXPECT_EQ(TOcupado::TeclasEsperando(form->edProduto), 56);
        d.ModalResult(mrOk);
    });
    for (int i = 0; i < 2; ++i)
        ModalTeste::Registrar<TfrmConfirmaPreco>([](TfrmConfirmaPreco& d) { d.ModalResult(mrOk); });
    Digitar("7891000000014");
    ASSERT_EQ(form->Cupom.Count(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(Coluna(ccCodigo), (std::vector<std::string>{"00001001", "00002001", "00003001"}));
    EXPECT_EQ(form->Cupom.Totais.TotalDoCupom, Currency(20));
    EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Textos().front();
    EXPECT_EQ(TOcupado::TeclasEsperando(form->edProduto), 0);
    EXPECT_EQ(form->edProduto->Text(), "");
    EXPECT_TRUE(form->edProduto->Enabled());
    EXPECT_TRUE(form->edProduto->Focused());
}

TEST_F(DigitacaoNaTela, CampoDoProdutoTemOTecladoDepoisDeCadaDialogo)
{
    mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR, EXCLUIR) values (5, 'frmVendas', 'S', 'S')");
    const struct {
        const char* dialogo;
        std::function<void()> abrir;
    } casos[] = {
        {"an invalid quantity", [this] { Digitar("0*", false); }},
        {"the item deletion dialog", [this] {
             ModalTeste::Registrar<TfrmExcluirItemDoCupom>([](TfrmExcluirItemDoCupom& f) { ModalTeste::Clicar(*f.btnSair); });
             ModalTeste::Clicar(*form->TbExcluir);
         }},
        {"the goods check", [this] {
             ModalTeste::Registrar<TfrmVendas_Conf_ZUV>([this](TfrmVendas_Conf_ZUV& f) {
                 gravador.Responder(core::tmbSim);
                 f.ModalResult(mrCancel);
             });
             Tecla(VK_F11);
         }},
        {"the price confirmation", [this] {
             shell::vCfg_CONFIRMA_PRECO = true;
             ModalTeste::Registrar<TfrmConfirmaPreco>([](TfrmConfirmaPreco& d) { d.ModalResult(mrOk); });
             Digitar("7891000000038");
             shell::vCfg_CONFIRMA_PRECO = false;
         }},
        {"the question before the sale is dropped", [this] {
             gravador.Responder(core::tmbNao);
             Tecla(VK_ESCAPE);
         }},
    };
    Digitar("7891000000014");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dialogo);
        const size_t mostrados = ModalTeste::Mostrados().size();
        gravador.Esquecer();
        c.abrir();
        EXPECT_GT(gravador.Caixas().size() + ModalTeste::Mostrados().size() - mostrados, 0u) << "a dialog came up";
        EXPECT_TRUE(form->edProduto->Focused());
        EXPECT_EQ(form->ActiveControl(), form->edProduto);
        // The next scan goes into the sale.
        const int depois = form->Cupom.Count();
        Digitar("7891000000021");
        EXPECT_EQ(form->Cupom.Count(), depois + 1);
    }
}

} // namespace
