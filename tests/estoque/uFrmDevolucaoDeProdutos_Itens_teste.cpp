#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "estoque/DevolucaoDeTeste.h"
#include "estoque/uFrmDevolucaoDeProdutos.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include <gtest/gtest.h>

namespace {

using namespace estoque;

class PaginaDeItens : public estoque_teste::DevolucaoDeTeste {
protected:
    void SetUp() override
    {
        DevolucaoDeTeste::SetUp();
        mestre->Escrever("update PEDI01 set OBS = 'TROCA' where PEDIDO = '0126073002'");
        // "Criar credito" chosen at the save: the credit follows every change.
        mestre->Escrever("insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values "
                         "('0126073002', 'TROCA', 'CREDITODISPONIVEL', '0.00')");
    }
    void TearDown() override
    {
        if (frmDevolucaoDeProdutos) {
            delete frmDevolucaoDeProdutos;
            frmDevolucaoDeProdutos = nullptr;
        }
        DevolucaoDeTeste::TearDown();
    }
    static void Entrar(TfrmDevolucaoDeProdutos& f, const std::string& texto, Word tecla = VK_RETURN)
    {
        f.edProduto->Digitar(texto);
        f.edProduto->PressionarTecla(tecla, {}, tecla == VK_RETURN ? '\r' : 0);
    }
    // The screen shown modally with the return opened; acao plays the user, then the screen is closed.
    void NaTela(std::function<void(TfrmDevolucaoDeProdutos&)> acao)
    {
        ModalTeste::Registrar<TfrmDevolucaoDeProdutos>([acao](TfrmDevolucaoDeProdutos& f) {
            ASSERT_TRUE(f.AbreDevolucao("0126073002"));
            acao(f);
            f.ModalResult(mrCancel);
        });
        core::Form_CriarSeNil(frmDevolucaoDeProdutos, 3);
        core::MostraModal(nullptr, frmDevolucaoDeProdutos, false);
    }
    ModalTeste::Escopo modal;
};

TEST_F(PaginaDeItens, EntradaComQuantidadeF5ERecusasMantemOFocoENadaGravam)
{
    NaTela([this](TfrmDevolucaoDeProdutos& f) {
        ModalTeste::Clicar(*f.tbItens);
        ASSERT_TRUE(f.PaginaItensAberta());
        // "2*" then the barcode: written at once with the header's total.
        f.edProduto->Digitar("2*");
        Entrar(f, "7890000000017");
        EXPECT_EQ(Linhas("QTDADE, PRECO"), (std::vector<std::string>{"2|9"}));
        EXPECT_EQ(Bruto(), "18");
        EXPECT_EQ(f.dbTotal->Text(), "18,00");
        EXPECT_EQ(f.vUltimoProduto, "00001001");

        // Hostile entries: a huge quantity, symbols, a code not in the list, going below what was returned.
        const struct { const char* quantidade; const char* codigo; bool negativo; std::string msg; } casos[] = {
            {"99999999999*", "00001001", false, cMsgDevItensAcimaDoVendido},
            {"", "00009001", false, "Não foi possível localizar o produto (00009001),\r\nVerifique!"},
            {"5*", "00001001", true, cMsgDevItensAbaixoDoMinimo},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.codigo);
            f.edProduto->Digitar(c.quantidade);
            if (c.negativo)
                f.edProduto->PressionarTecla(VK_F5);
            Entrar(f, c.codigo);
            EXPECT_EQ(gravador.Ultima().texto, c.msg);
            EXPECT_FALSE(f.pF5Press);
            EXPECT_TRUE(f.edProduto->Focused());
            EXPECT_EQ(Linhas("QTDADE"), (std::vector<std::string>{"2"}));
        }
        f.edProduto->Digitar("@ç-ã");  // not part of any code: dropped
        EXPECT_EQ(f.edProduto->Text(), "");

        // F5 with the code typed takes one back at once; the entry's colours follow the mode.
        f.edProduto->Digitar("00001001");
        f.edProduto->PressionarTecla(VK_F5);
        EXPECT_EQ(Linhas("QTDADE"), (std::vector<std::string>{"1"}));
        EXPECT_FALSE(f.pF5Press);
        EXPECT_NE(f.edProduto->Color(), clYellow);
        f.edProduto->PressionarTecla(VK_F5);
        EXPECT_EQ(f.edProduto->Color(), clYellow);
        f.edProduto->PressionarTecla(VK_F5);

        // "Sair": back to the main page, which lists the returned rows only.
        ModalTeste::Clicar(*f.btnSairItem);
        EXPECT_FALSE(f.PaginaItensAberta());
        EXPECT_EQ(f.QuantidadeDeItens(), 1);
        EXPECT_EQ(f.vItens->CdsMovi01.RecordCount(), 1);
    });
    EXPECT_EQ(Credito(), "9.00");
}

TEST_F(PaginaDeItens, DevolvidoNaGradeMarcarTodasEDuploClique)
{
    NaTela([this](TfrmDevolucaoDeProdutos& f) {
        ModalTeste::Clicar(*f.tbItens);
        TVirtualTable& d = f.vItens->CdsMovi01;
        ASSERT_TRUE(f.vItens->LocalizaItem("00001", "001"));
        // A "Devolvido" below 0 typed into the grid: told, the row keeps what is stored.
        d.Edit();
        d.FieldByName("Qtdade").AsFloat(-1);
        core::DBGrid_SelecionaColuna(f.DBGrid2, "Qtdade");
        f.DBGrid2->PressionarTecla(VK_RETURN, {}, '\r');
        EXPECT_EQ(gravador.Ultima().texto, cMsgDevItensAbaixoDeZero);
        EXPECT_EQ(d.FieldByName("Qtdade").AsFloat(), 0);
        EXPECT_TRUE(Linhas().empty());
        if (d.State() == dsEdit)
            d.Cancel();
        d.Edit();
        d.FieldByName("Qtdade").AsFloat(1);
        core::DBGrid_SelecionaColuna(f.DBGrid2, "Qtdade");
        f.DBGrid2->PressionarTecla(VK_RETURN, {}, '\r');
        EXPECT_EQ(Linhas("QTDADE"), (std::vector<std::string>{"1"}));
        EXPECT_EQ(f.dbTotal->Text(), "9,00");

        // The mark-all box returns everything but VALES, in one write.
        f.cbMarcarTodas->Checked(true);
        EXPECT_EQ(Linhas("CODPROD, QTDADE"), (std::vector<std::string>{"00001|2"}));
        ASSERT_TRUE(f.vItens->LocalizaItem("VALES", "001"));
        f.DBGrid2DblClick(f.DBGrid2);  // VALES: nothing
        ASSERT_TRUE(f.vItens->LocalizaItem("00001", "001"));
        f.DBGrid2DblClick(f.DBGrid2);  // unchecks the row and the box
        EXPECT_TRUE(Linhas().empty());
        EXPECT_FALSE(f.cbMarcarTodas->Checked());
        EXPECT_EQ(f.dbTotal->Text(), "0,00");
    });
}

} // namespace
