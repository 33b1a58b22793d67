/*
 * Drives the rental delivery and return screen without its modal loop, by calling its event
 * handlers directly, and compares the form, the messages, the print folder and the database. The
 * screen kind must be set before FormShow, which loads the open orders for it. In a return, a
 * double click opens the order's items, keystrokes count what came back, and F10 passes the
 * remaining value to the closing screen. In a delivery, the same double click marks the order and
 * a button saves the marked ones.
 */
#include "encomendas/LocacoesDeTeste.h"
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "encomendas/uFrmVendasGeral.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/Teclas.h"
#include <filesystem>
#include <gtest/gtest.h>

using namespace encomendas;

namespace {

class FrmVendasGeralTeste : public Locacoes {
protected:
    // Creates the screen for one kind. FormShow is called by hand because the form is never really
    // shown, and it reads pForm_TipoTela, so the order of these two lines matters.
    std::unique_ptr<TFrmVendasGeral> Abrir(const char* tipo)
    {
        std::unique_ptr<TFrmVendasGeral> f(NovoForm<TFrmVendasGeral>(nullptr));
        f->pForm_TipoTela = tipo;
        f->FormShow(f.get());
        return f;
    }
    // Imitates typing: each character goes through the key handler first and enters the field if
    // the handler did not zero it.
    static void Teclar(TFrmVendasGeral& f, const std::string& texto)
    {
        for (char c : texto) {
            Char k = char16_t(c);
            f.edProdutoKeyPress(f.edProduto, k);
            // The original character is appended, not the handler's. For the multiplier, "3*" has
            // to become "3X", so the handler must write the X itself and zero the key.
            if (k)
                f.edProduto->Text(f.edProduto->Text() + c);
        }
    }
};

// Follows one return from the list to the closing screen and back, checking that a cancelled
// closing loses nothing that was counted.
TEST_F(FrmVendasGeralTeste, DevolucaoContadaECanceladaNoFechamentoFicaComoEstava)
{
    auto f = Abrir("LocacaoDevolucao");
    EXPECT_EQ(f->Caption(), "Devolução - " + shell::vCfg_LOJA + " - 14/03/2026");
    EXPECT_EQ(shell::vTipoTelaAtual, "LocacaoDevolucao");
    ASSERT_EQ(f->CdsPedi01Aberto.RecordCount(), 1);
    EXPECT_TRUE(f->PnlTelaLocacaoDevolucaoGrid->Visible());
    EXPECT_FALSE(f->PnlTelaLocacao_Locacao_Rodape->Visible());

    // Digits only reach the order filter.
    for (Char k : {u'1', u'a', u'\'', u'@', u'2'}) {
        // A copy is passed because the handler zeroes refused keys, while k is still needed to
        // decide what was expected.
        Char t = k;
        f->EdtFiltroPedidoKeyPress(f->EdtFiltroPedido, t);
        EXPECT_EQ(t != 0, k == u'1' || k == u'2') << char(k);
    }

    f->GrdTelaLocacao_LocacaoOuDevolucaoDblClick(f.get());
    ASSERT_EQ(f->Notebook1->ActivePage(), "FrmVenda");
    EXPECT_EQ(f->PnlBarra->Parent(), f->Notebook1->Page(f->Notebook1->PageIndex()));
    EXPECT_EQ(f->vPedido, "0100000201");
    Teclar(*f, "3*");
    EXPECT_EQ(f->edProduto->Text(), "3X");
    Teclar(*f, "00011001\r");
    Teclar(*f, "7890000000111\r");
    // 3 of the first product through the multiplier plus 1 read by bar code make 4. The multiplier
    // applies to one entry, so Quantidade is back at 1 afterwards.
    EXPECT_EQ(f->TotalDaQtdadeDevolvida, Currency(4));
    EXPECT_EQ(f->Quantidade, Currency(1));
    EXPECT_EQ(f->edProduto->Text(), "");
    // A count past the rented quantity is refused, its multiplier kept.
    Teclar(*f, "7*00011001\r");
    EXPECT_EQ(gravador.Textos().back(), kVendasGeralMsgDevolvidaSuperior);
    EXPECT_EQ(f->Quantidade, Currency(7));
    EXPECT_EQ(f->TotalDaQtdadeDevolvida, Currency(4));
    // The refused entry left its text and the 7 in place; both are reset here so they do not
    // affect what follows.
    f->edProduto->Clear();
    f->Quantidade = Currency(1);

    // The closing gets the deposit value of what did not come back (6 chairs, 4 tablecloths); cancelled, the
    // count stays on the item page.
    TFecharEncomendasJuxEntrada recebido;
    ModalTeste::Registrar<TFrmFecharEncomendasJux>([&](TFrmFecharEncomendasJux& c) {
        // Copies just the input part of the closing form, because that form no longer exists when
        // the values are checked below.
        recebido = c;
        EXPECT_EQ(c.CdsMovi01.RecordCount(), 2);
        c.ModalResult(mrCancel);
    });
    Word f10 = VK_F10;
    f->FormKeyDown(f.get(), f10, TShiftState());
    EXPECT_EQ(recebido.pForm_TipoTela, "LocacaoDevolucao");
    EXPECT_EQ(recebido.vBruto, Currency(180));
    // After the cancel the user is back on the items with the same 4 counted, the window enabled
    // and the 180 still displayed.
    EXPECT_EQ(f->Notebook1->ActivePage(), "FrmVenda");
    EXPECT_EQ(f->TotalDaQtdadeDevolvida, Currency(4));
    EXPECT_TRUE(f->Enabled());
    EXPECT_NE(f->lbTotalPreco_BrutoDaDevolucao->Caption().find("180,00"), std::string::npos);

    // Going back to the list, unlike cancelling the closing, discards the items and the count.
    f->BtnVoltarClick(f.get());
    EXPECT_EQ(f->Notebook1->ActivePage(), "Inicio");
    EXPECT_TRUE(f->CdsMovi01.IsEmpty());
    EXPECT_EQ(f->TotalDaQtdadeDevolvida, Currency());
}

TEST_F(FrmVendasGeralTeste, FecharSemItensAvisaENaoAbreNada)
{
    auto f = Abrir("LocacaoDevolucao");
    f->TbNovoClick(f.get());
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{kVendasGeralMsgSemItens});
    // The names of all windows shown are searched, so the closing screen must not have opened even
    // for a moment.
    for (const std::string& m : ModalTeste::Mostrados())
        EXPECT_EQ(m.find("FecharEncomendas"), std::string::npos) << m;
    EXPECT_TRUE(f->Enabled());
}

TEST_F(FrmVendasGeralTeste, EntregaDosMarcadosSemTermosETermoSemMarcados)
{
    auto f = Abrir("LocacaoLocacao");
    EXPECT_EQ(f->Caption(), "Entregas - " + shell::vCfg_LOJA + " - 14/03/2026");
    ASSERT_EQ(f->CdsPedi01Aberto.RecordCount(), 1);
    // The page shown is the one that holds the list and its buttons.
    EXPECT_EQ(f->PnlInferior->Parent(), f->Notebook1->Page(f->Notebook1->PageIndex()));
    const std::string pasta = Temporaria() + "/impressoes";
    std::filesystem::create_directories(pasta);
    // Printing is diverted to an empty temporary folder, so the presence of files there tells
    // whether a term was printed.
    QR_ImpressaoDesviar(pasta);
    // Nothing marked: the term prints nothing.
    f->BtnTermoDeVistoriaClick(f.get());
    EXPECT_TRUE(std::filesystem::is_empty(pasta));
    // In a delivery the double click marks the row with X and does not open the items.
    f->GrdTelaLocacao_LocacaoOuDevolucaoDblClick(f.get());
    EXPECT_EQ(f->CdsPedi01Aberto.FieldByName("Marcado").AsString(), "X");
    // The answer must be prepared before the click, since the question appears while BtnLocarClick
    // is running.
    gravador.Responder(core::tmbNao);
    f->BtnLocarClick(f.get());
    // The diversion is not tied to the form, so it is switched off before the test ends.
    QR_ImpressaoDesviar("");
    EXPECT_TRUE(std::filesystem::is_empty(pasta)) << "answered Não: no term";
    // Refusing the term does not hold back the delivery: the order's record has been written all
    // the same.
    EXPECT_EQ(Estado("0100000101"), "1|Locacao=Versão 7Kd.Cfm1.2.3.0|000105,000111");
    EXPECT_TRUE(f->CdsPedi01Aberto.IsEmpty()) << "the list is searched again";
}

// A kind this screen does not handle gives one message and loads no orders.
TEST_F(FrmVendasGeralTeste, TipoDeTelaDesconhecidoNaoAbre)
{
    auto f = Abrir("VendaFrenteCaixa");
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{kVendasGeralMsgTipoTela});
    EXPECT_TRUE(f->CdsPedi01Aberto.IsEmpty());
}

} // namespace
