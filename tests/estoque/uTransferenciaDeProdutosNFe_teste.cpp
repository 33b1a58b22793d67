#include "estoque/NFeDaLoja01DeTeste.h"
#include "estoque/RegistroEstoque.h"
#include "estoque/uFrmPedi01Cpl_SalvarValor.h"
#include "estoque/uFrmTransferenciaDeProdutos.h"
#include "estoque/uTransferenciaDeProdutosNFe.h"
#include "estado/Sessao.h"
#include "nfe/PedidoNFeDeTeste.h"
#include "nfe/ServicoNFeDeTeste.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/ufrmCancelaNotas.h"
#include "plataforma/vcl/Teclas.h"
#include <filesystem>
#include "plataforma/relatorios/QRPreview.h"
#include "shell/uDmPedido.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace uTransferenciaDeProdutosNFe_teste {

using namespace estoque;

// The text is built in item order, one block for each incomplete product and a closing
// "Verifique!". Complete items add nothing, and when no item has a problem the result is empty,
// which means the note may go on.
TEST(TransfNFe_ProblemasDosItens, UmBlocoPorProdutoEALinhaDoCestSoComFaltaDeCest)
{
    // The values are product, NCM, CEST, tax situation, CFOP and a flag that makes ICMS count as
    // missing. An empty CEST is no problem by itself: this item has none and passes with 0102,
    // while semCest below is reported with 060.
    const TTransfNFeItem completo{"00009", "96081000", "", "0102", "6152", false};
    const TTransfNFeItem semCstNemCfop{"00001", "96081000", "", "", "", false};
    const TTransfNFeItem semNcm{"00002", "", "", "0102", "6152", false};
    // ST needs a CEST: the NCM has none.
    const TTransfNFeItem semCest{"00003", "30049099", "", "060", "6409", false};
    const TTransfNFeItem semIcms{"00004", "85287200", "", "0102", "6152", true};
    const std::string cest = " # Para cadastrar o CEST vá para o menu: \"Produtos > Cadastro de NCM\"\r\n";
    const struct {
        const char* caso;
        std::vector<TTransfNFeItem> itens;
        std::string texto;
    } casos[] = {
        {"completo", {completo}, ""},
        {"dois produtos, dois blocos",
         {semCstNemCfop, completo, semNcm},
         "O produto 00001 está com problema(s):\r\n  * \"Situação Tributária\" não está preenchido\r\n"
         "  * \"CFOP\" não está preenchido\r\n\r\nO produto 00002 está com problema(s):\r\n"
         "  * \"NCM\" não está preenchido\r\n\r\nVerifique!"},
        {"CEST", {semCest},
         "O produto 00003 está com problema(s):\r\n  * \"CEST\" não está preenchido\r\n\r\n" + cest + "Verifique!"},
        {"ICMS", {semIcms}, "O produto 00004 está com problema(s):\r\n  * \"ICMS\" não está preenchido\r\n\r\nVerifique!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(TransfNFe_ProblemasDosItens(c.itens), c.texto);
    }
}

// Unticked, the value is the cost plus 5 percent with all four decimals of Currency kept: 33,33 x
// 1.05 = 34,9965. A zero cost gives zero; it does not fall back to the first value.
TEST(Pedi01CplSalvarValor_DaConferencia, MarcadoOValorSenaoOCustoMaisCincoPorCento)
{
    EXPECT_EQ(Pedi01CplSalvarValor_DaConferencia(true, Currency(1000), Currency(600)), Currency(1000));
    EXPECT_EQ(Pedi01CplSalvarValor_DaConferencia(false, Currency(1000), Currency::Ler("33,33")),
              Currency::Ler("34,9965"));
    EXPECT_EQ(Pedi01CplSalvarValor_DaConferencia(false, Currency(1000), Currency()), Currency());
}

// The SQL texts below repeat this number as a literal, so a change here must be made in them too.
constexpr const char* cPedido = "0126073001";

// The transfer 0126073001 of store 01 (São Paulo, its A1 certificate) to store 02 (Bahia): two items of 500.00,
// the tax authority on loopback, DANFEs as PDF files of the test, the station at store 01.
class NFeDaTransferencia : public estoque_teste::NFeDaLoja01 {
protected:
    // ItensNFe is set up before the store is prepared, and TearDown undoes the two in the reverse
    // order. The discount parameter is a global that two tests turn on, so it is turned off here
    // for the others.
    void SetUp() override
    {
        ItensNFe::SetUp();
        shell::vPar_Venda_NFeComDescontoSimulado = false;
        shell::vPar_CONF_TRANSF = false;
        shell::vPar_PreTransferencia = false;
        Loja01_Preparar();
        // The user gets rights on two screens, because the first test goes from the transfer to
        // the note cancellation.
        for (const char* sql : {
                 "insert into USUARIO (CODIGO, NOME, STATUS) values (5, 'ANA', 'A')",
                 "insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR) values "
                 "(5, 'frmTransferenciaDeProdutos', 'S', 'S', 'S', 'S', 'S')",
                 "insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR) values "
                 "(5, 'frmCancelaNotas', 'S', 'S', 'S', 'S', 'S')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, DTA_PROC, LOJA, CONDICAO, OPERADOR, BANCO, FONE, BRUTO) "
                 "values ('0126073001', '3', '2026-03-14', '2026-03-14 08:00:00', '01', '02', '5', '5', 'B', 1000)",
             })
            Escrever(sql);
        // 60 x 10 plus 40 x 10 gives the 1000 stored as BRUTO in the header, the total expected
        // later in the XML and in the value dialog.
        Item(1, "00001", "60", "10");
        Item(2, "00002", "40", "10");
    }
    void TearDown() override
    {
        Loja01_Desfazer();
        ItensNFe::TearDown();
    }
    // Fills in the tax situation and the CFOP, so that an item made here passes the check before
    // emission. The test of the incomplete item blanks them again.
    void Item(int nro, const char* prod, const char* qtdade, const char* preco)
    {
        ItemN(cPedido, "01", "3", nro, prod, "001", qtdade, preco, ", CST, CFOP, ALIQ_ICMS, DTA_PED",
              ", '0102', '6152', 0, '2026-03-14'");
    }
    // The transfer screen with the transfer loaded; acao plays the user.
    void NaTela(const std::function<void(TfrmTransferenciaDeProdutos&)>& acao)
    {
        // The handler runs while Abrir is executing, so capturing acao by reference is enough. The
        // transfer is loaded before acao starts, and mrCancel closes the screen afterwards. Any
        // dialog that was registered but did not open makes the check below fail.
        ModalTeste::Registrar<TfrmTransferenciaDeProdutos>([&](TfrmTransferenciaDeProdutos& f) {
            f.PesquisarTransferencia(cPedido);
            acao(f);
            f.ModalResult(mrCancel);
        });
        TfrmTransferenciaDeProdutos::Abrir(nullptr, shell::ModTransf);
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    }
    // An increment of 0 reads the generator without advancing it, so looking does not use up a
    // note number.
    std::string Gerador() { return Ler("select gen_id(GEN_NOTA01, 0) from RDB$DATABASE"); }
    // Counts the entries of the print folder. With the error code overload a folder that was never
    // created counts as 0 instead of throwing.
    size_t Pdfs()
    {
        std::error_code ec;
        size_t n = 0;
        for (auto it = std::filesystem::directory_iterator(Temporaria() + "/impressoes", ec);
             !ec && it != std::filesystem::directory_iterator(); ++it)
            ++n;
        return n;
    }

};

TEST_F(NFeDaTransferencia, EmitidaComNumeroDaLojaDeOrigemValidaEAssinada)
{
    // The authority's reply and the answer to the confirmation are queued before the screen opens,
    // since both are used during the click.
    autoridade.ResponderAutorizacao(100);
    gravador.Responder(core::tmbSim);
    NaTela([&](TfrmTransferenciaDeProdutos& f) {
        ModalTeste::Clicar(*f.TbNFe);
        EXPECT_TRUE(f.Enabled());
        EXPECT_TRUE(f.TbNFe->Visible());
        // The reload shows the number and the key.
        EXPECT_EQ(f.DbEdtChaveNFe->Text().size(), 44u);
        // The DANFE printed again, and the note cancellation screen opened for transfers.
        ModalTeste::Registrar<TQRStandardPreview>([](TQRStandardPreview& p) {
            p.btnImprimir->Click();
            p.btnFechar->Click();
        });
        ModalTeste::Clicar(*f.TbNFeImprimirDanfe);
        // The cancellation screen must arrive already filtered to transfers and to electronic
        // notes. It is closed without cancelling, so the note is still there for the checks below.
        ModalTeste::Registrar<nfe::TfrmCancelaNotas>([](nfe::TfrmCancelaNotas& c) {
            EXPECT_EQ(c.vSelTipo, "3");
            EXPECT_TRUE(c.vSelSoNFe);
            c.ModalResult(mrCancel);
        });
        ModalTeste::Clicar(*f.TbNFeCancela);
    });
    // One PDF comes from the emission itself and one from the reprint through the preview.
    EXPECT_EQ(Pdfs(), 2u);
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(gravador.Caixas()[0].texto, cMsgTransfNFeConfirmar);
    EXPECT_EQ(gravador.Caixas()[0].largura, 400);
    EXPECT_EQ(Gerador(), "1");
    const std::string chave = Ler("select NFE_CHAVE from PEDI01 where PEDIDO = '0126073001'");
    ASSERT_EQ(chave.size(), 44u);
    // The first generator value is stored as a number of six digits, 000001, and the note carries
    // the same key as the order.
    EXPECT_EQ(Ler("select NUMERO, MODELO, CHAVE from NOTA01 where PEDIDO = '0126073001'"), "000001|55|" + chave);
    const std::string xml = Ler("select XML from NOTA01 where PEDIDO = '0126073001'");
    // The validator returns the error text, so an empty string means that the XML fits the schema.
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "nfe_v4.00.xsd", xml), "");
    std::string motivo;
    EXPECT_TRUE(dfe::Assinatura_Verificar(xml, motivo)) << motivo;
    // The destination store is the recipient.
    EXPECT_NE(xml.find("<CNPJ>11222333000181</CNPJ>"), std::string::npos);
    EXPECT_NE(xml.find("<vNF>1000.00</vNF>"), std::string::npos);
    for (nfe::TNFeServico* s : {static_cast<nfe::TNFeServico*>(host.get())})
        EXPECT_TRUE(s->parResolver55 && s->parResolver65);
}

TEST_F(NFeDaTransferencia, EstacaoDeOutraLojaParaAntesDeTirarONumero)
{
    // The transfer leaves from store 01. With the station at 02 the only message is the refusal:
    // no confirmation is asked, no number drawn, no note row written and no request sent.
    shell::vCfg_LOJA = "02";
    NaTela([&](TfrmTransferenciaDeProdutos& f) {
        ModalTeste::Clicar(*f.TbNFe);
        EXPECT_TRUE(f.Enabled());
        EXPECT_TRUE(f.TbNFe->Visible());
    });
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{cMsgTransfNFeOutraLoja});
    EXPECT_EQ(Gerador(), "0");
    EXPECT_EQ(Ler("select count(*) from NOTA01"), "0");
    EXPECT_TRUE(autoridade.Pedidos().empty());
}

TEST_F(NFeDaTransferencia, ItemIncompletoNaoEmite)
{
    // One column is set to null and the other to an empty string; both count as not filled in.
    // Only one of the two products is spoiled, which is enough to stop the whole note.
    Escrever("update MOVI01 set CST = null, CFOP = '' where PEDIDO = '0126073001' and CODPROD = '00001'");
    NaTela([&](TfrmTransferenciaDeProdutos& f) { ModalTeste::Clicar(*f.TbNFe); });
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    // With a start position of 0, rfind can match only at the beginning, so this is a test for a
    // prefix.
    EXPECT_EQ(gravador.Caixas()[0].texto.rfind("O produto 00001 está com problema(s):", 0), 0u);
    EXPECT_EQ(Gerador(), "0");
    EXPECT_TRUE(autoridade.Pedidos().empty());
}

TEST_F(NFeDaTransferencia, ValorFinalGuardaODescontoSimuladoQueANotaLe)
{
    shell::vPar_Venda_NFeComDescontoSimulado = true;
    autoridade.ResponderAutorizacao(100);
    int vistos = 0;
    // This handler answers every opening of the dialog, so a second one would not fail by itself;
    // the counter proves that it opened once.
    ModalTeste::RegistrarSempre<TFrmPedi01Cpl_SalvarValor>([&](TFrmPedi01Cpl_SalvarValor& d) {
        ++vistos;
        EXPECT_EQ(d.Caption(), "Digitar simulação valor da venda");
        EXPECT_EQ(d.edtValorNumerico->Value(), Currency(1000));
        // Above the total: refused, the dialog stays.
        d.edtValorNumerico->Value(Currency::Ler("1000,01"));
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(d.ModalResult(), mrNone);
        // Enter in the value confirms it.
        d.edtValorNumerico->Value(Currency(900));
        d.edtValorNumerico->SetFocus();
        d.edtValorNumerico->PressionarTecla(VK_RETURN, {}, u'\r');
    });
    NaTela([&](TfrmTransferenciaDeProdutos& f) { ModalTeste::Clicar(*f.TbNFe); });
    EXPECT_EQ(vistos, 1);
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{cMsgSalvarValorMaior});
    // What is stored is the discount, not the value typed: 1000 - 900 = 100.00. The note then
    // reads it back and totals 900.00.
    EXPECT_EQ(Ler("select MODULO, CAMPO, VALOR, COD_USR from PEDI01_CPL where PEDIDO = '0126073001'"),
              "VENDA_NFECOMDESCONTOSIMULADO|DESCONTO|100.00|5");
    const std::string xml = Ler("select XML from NOTA01 where PEDIDO = '0126073001'");
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "nfe_v4.00.xsd", xml), "");
    EXPECT_NE(xml.find("<vNF>900.00</vNF>"), std::string::npos) << xml;

    // Asked again for the same transfer, the dialog starts at the value typed; 0 is within the limits.
    ModalTeste::Limpar();
    // The handler that answers every time was cleared just before, so this one takes the next
    // opening. The dialog starts at 900, the total of 1000 less the stored 100, and typing 0
    // stores the whole 1000.00 as discount.
    ModalTeste::Registrar<TFrmPedi01Cpl_SalvarValor>([&](TFrmPedi01Cpl_SalvarValor& d) {
        EXPECT_EQ(d.edtValorNumerico->Value(), Currency(900));
        d.edtValorNumerico->Value(Currency());
        ModalTeste::Clicar(*d.btnOK);
    });
    EXPECT_TRUE(TFrmPedi01Cpl_SalvarValor::Abrir(nullptr, cPedido, Currency(1000), shell::pcVenda_NFeComDescontoSimulado));
    EXPECT_EQ(Ler("select VALOR from PEDI01_CPL where PEDIDO = '0126073001'"), "1000.00");
    // The global pointer to the form must be null again once the dialog has closed.
    EXPECT_EQ(FrmPedi01Cpl_SalvarValor, nullptr);
}

// Escape in the value dialog gives up the emission: nothing is written to PEDI01_CPL and no note
// number is drawn.
TEST_F(NFeDaTransferencia, ValorFinalCanceladoNaoEmite)
{
    shell::vPar_Venda_NFeComDescontoSimulado = true;
    ModalTeste::Registrar<TFrmPedi01Cpl_SalvarValor>([&](TFrmPedi01Cpl_SalvarValor& d) {
        Word esc = VK_ESCAPE;
        d.GeralKeyDown(&d, esc, {});
    });
    NaTela([&](TfrmTransferenciaDeProdutos& f) { ModalTeste::Clicar(*f.TbNFe); });
    EXPECT_EQ(Gerador(), "0");
    EXPECT_EQ(Ler("select count(*) from PEDI01_CPL"), "0");
}

} // namespace uTransferenciaDeProdutosNFe_teste
