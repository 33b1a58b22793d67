// The order closing's print entry points over the demo database: a stored order printed again from a hidden
// screen, the choice of printout, and the kitchen jobs of a table tab whose failure the save logs.
#include "encomendas/uFrmEncomendasJux.h"
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "encomendas/uFrmFecharEncomendasJux_Relatorio.h"
#include "fiscal/ReciboDeTeste.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>
#include <memory>

using namespace encomendas;

namespace uFrmFecharEncomendasJux_Impressao_teste {

// A thermal receipt printer at store 01 and order 01E0000003 of JOSÉ: two coffees at 18,49, discount 2,00 and
// freight 3,00 (stored as the save stores them: discount - freight).
class ImpressaoDoFechamento : public ComOsMestresDaDemo {
protected:
    // The base class runs first because it supplies mestre, the database handle used for the
    // inserts. The station and company settings are globals, so each test states the values it
    // depends on instead of taking what an earlier one left.
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        Recibo_EstacaoTermica();
        shell::vCfg_COPIAS_ORCAMENTO = 1;
        shell::vCfg_Venda_CliPadrao = "000001";
        shell::vCfg_POSSUI_BALANCA = false;
        estado::empresa.vEmpresaIni = "ABC";
        estado::empresa.vEmpresaCompl = "";
        shell::vLojaMod_FrmRestaurante = false;
        shell::vLojaMod_frmEncomendasFechaInfParc = false;
        shell::vPar_TpNegAutoEscola = false;
        // The data module is made and published in the global before the closing screen, since the
        // print methods fill and empty its datasets.
        dm.reset(NovoForm<shell::TDmPedido>(nullptr));
        shell::DmPedido = dm.get();
        // Gross is 2 x 18,49 = 36,98. The stored discount is 2,00 - 3,00 = -1,00, so gross less
        // discount gives the 37,98 expected on the ticket.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, CONDICAO, TPG, BRUTO, "
                         "DESCONTO, FRETE) values ('01E0000003', 'B', '2026-03-14', '01', '000003', '0001', '01', "
                         "'1', 36.98, -1.00, 3.00)");
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, "
                         "PRECO_BRUTO) values ('01E0000003', '01', 'B', 1, '00003', '001', '2026-03-14', 2, 18.49, "
                         "18.49)");
        f.reset(NovoForm<TFrmFecharEncomendasJux>(nullptr));
        f->pForm_TipoTela = shell::TipoTela_Encomenda;
    }
    // Undoes SetUp backwards: the screens go before the data module, and the global pointer is
    // cleared before its object is destroyed. The orders screen exists only in tests that call
    // Mesa, and this fixture owns it.
    void TearDown() override
    {
        f.reset();
        if (frmEncomendasJux) {
            delete frmEncomendasJux;
            frmEncomendasJux = nullptr;
        }
        shell::DmPedido = nullptr;
        dm.reset();
        ComOsMestresDaDemo::TearDown();
    }
    // The ticket's lines of the one print job, or none.
    std::vector<std::string> Impresso()
    {
        // Two or more jobs also give an empty list, so an order printed twice fails the text
        // checks just like one not printed.
        return impressora->Trabalhos().size() == 1 ? Recibo_Linhas(impressora->Trabalhos()[0])
                                                   : std::vector<std::string>{};
    }

    std::unique_ptr<shell::TDmPedido> dm;
    std::unique_ptr<TFrmFecharEncomendasJux> f;
    // Built with the fixture, so it is already in place when SetUp creates the screen.
    TImpressoraReciboEmuladorEscopo impressora;
    ModalTeste::Escopo modais;
};

// Amounts are right-aligned in eight columns: three spaces before 37,98 here, four before the 2,00
// of the discount line.
const std::string kTotal = std::string(15, ' ') + "(=) TOTAL DO ORCAMENTO : " + "   37,98";

TEST_F(ImpressaoDoFechamento, ReimpressaoDeUmPedidoGuardadoEsvaziaOsDados)
{
    // Printing takes two calls: the first loads the stored order into the shared datasets, the
    // second prints from them and leaves them empty.
    ASSERT_TRUE(f->ImprimeCdsAbrir("01E0000003"));
    EXPECT_TRUE(f->ImprimeEncomendas("01E0000003"));
    const std::vector<std::string> l = Impresso();
    // 36,98 + 3,00 freight - 2,00 discount.
    EXPECT_TRUE(Recibo_Contem(l, kTotal)) << testing::PrintToString(l);
    // The ticket shows the discount as given, not as stored: -1,00 + 3,00 freight = 2,00.
    EXPECT_TRUE(Recibo_Contem(l, "(-) DESCONTO CABEÇALHO : " + std::string("    2,00")));
    EXPECT_TRUE(dm->cdsPedi01.IsEmpty());
    EXPECT_TRUE(dm->cdsMovi01.IsEmpty());

    // An order that does not exist answers false and leaves no rows behind for a later print to
    // pick up.
    EXPECT_FALSE(f->ImprimeCdsAbrir("01E0000404"));
    EXPECT_TRUE(dm->cdsPedi01.IsEmpty());
}

TEST_F(ImpressaoDoFechamento, EscolhaDaImpressaoEPerguntaDeImprimir)
{
    const struct {
        const char* caso;
        const char* perfil;
        const char* marca;
        const char* tela;
        core::TMyButtons escolha;  // "Qual tipo de impressão que deseja?"
        int sistema;               // "Deseja imprimir?": 6 yes, 7 no, 0 not asked
        // Only the cancelled choice answers false. Answering no to "Deseja imprimir?" prints
        // nothing and still counts as success.
        bool resultado;
        bool cupom;
        bool a4;  // the full-page report previewed
    } casos[] = {
        {"compact", "ABC", "QOJ YIQ", "Encomenda", core::tmbSim, 0, true, true, false},
        {"A4", "ABC", "QOJ YIQ", "Encomenda", core::tmbNao, 0, true, false, true},
        {"choice cancelled", "ABC", "QOJ YIQ", "Encomenda", core::tmbCancel, 0, false, false, false},
        {"A4 company", "QOV", "", "Encomenda", core::tmbNaoDefinido, 0, true, false, true},
        {"asked, no", "QOX", "", "Encomenda", core::tmbNaoDefinido, 7, true, false, false},
        {"asked, yes", "QOX", "", "Encomenda", core::tmbNaoDefinido, 6, true, true, false},
        {"a return without gross", "ABC", "", "LocacaoDevolucao", core::tmbNaoDefinido, 0, true, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Impresso accepts exactly one job, so a ticket left from the previous case would hide
        // this one's.
        impressora->Reiniciar();
        estado::empresa.vEmpresaIni = c.perfil;
        estado::empresa.vEmpresaCompl = c.marca;
        f->pForm_TipoTela = c.tela;
        // tmbNaoDefinido here and 0 below mark cases where the question is not expected, so no
        // answer is prepared for it.
        if (c.escolha != core::tmbNaoDefinido)
            gravador.Responder(c.escolha);
        if (c.sistema)
            gravador.ResponderSistema(c.sistema);
        // Starts empty in each case and stays so when no preview opens, which is how the A4 check
        // below tells the two apart. The hook holds a reference to this string, so it is
        // registered again on every turn.
        std::string relatorio;
        ModalTeste::Registrar<TQRStandardPreview>([&](TQRStandardPreview& p) {
            relatorio = p.Documento().Texto();
            p.btnFechar->Click();
        });
        // Must be loaded again each time, because printing empties the datasets even when the
        // choice is cancelled.
        ASSERT_TRUE(f->ImprimeCdsAbrir("01E0000003"));
        EXPECT_EQ(f->ImprimeEncomendas("01E0000003"), c.resultado);
        EXPECT_EQ(Recibo_Contem(Impresso(), kTotal), c.cupom);
        // The report leaves the freight out: 36,98 - 2,00.
        EXPECT_EQ(relatorio.find("TOTAL DO ORCAMENTO :") != std::string::npos, c.a4) << relatorio;
        if (c.a4) {
            EXPECT_NE(relatorio.find("34,98"), std::string::npos) << relatorio;
        }
        // Checked in every case: the report screen must be gone after a preview as well as when
        // none was needed.
        EXPECT_EQ(FrmFecharEncomendasJux_Relatorio, nullptr);
        EXPECT_TRUE(dm->cdsPedi01.IsEmpty());
    }
}

TEST_F(ImpressaoDoFechamento, ReservaReimpressaImprimeOContratoDoPedido)
{
    // The reprint's hidden screen has no order of its own.
    f->pForm_TipoTela = shell::TipoTela_LocacaoReserva;
    std::string texto;
    ModalTeste::Registrar<TQRStandardPreview>([&](TQRStandardPreview& p) {
        texto = p.Documento().Texto();
        p.btnFechar->Click();
    });
    ASSERT_TRUE(f->ImprimeCdsAbrir("01E0000003"));
    EXPECT_TRUE(f->ImprimeEncomendas("01E0000003"));
    // The test never sets vPedido on the screen, so the number in the contract has to come from
    // the order loaded and passed in.
    EXPECT_NE(texto.find("01E0000003"), std::string::npos) << texto;
    // The contract goes to the preview alone; the receipt printer gets nothing.
    EXPECT_TRUE(impressora->Trabalhos().empty());
    EXPECT_TRUE(dm->cdsPedi01.IsEmpty());
}

// A table tab of the restaurant with one new row of the article given.
class ComandaDoFechamento : public ImpressaoDoFechamento {
protected:
    // Expects no orders screen to exist, as it overwrites the global pointer without freeing it. A
    // test that calls it twice deletes the screen in between.
    void Mesa(const std::string& artigo)
    {
        shell::vLojaMod_FrmRestaurante = true;
        frmEncomendasJux = NovoForm<TfrmEncomendasJux>(nullptr);
        vendas::TCupomLinha l;
        // Product 00003 followed by grade 001, the same article as the stored order's item.
        l.Codigo = "00003001";
        l.Descricao = "CAFÉ TORRADO E MOÍDO 500G";
        l.Qtdade = Currency(2);
        l.Preco = l.Venda = l.Total = Currency::Ler("18,49");
        l.Artigo = artigo;
        frmEncomendasJux->Cupom.Adicionar(l, 0);
        f->vNumNota = "12";
        f->vPedido = "01E0000003";
        f->SetVend01("0001", "VENDEDOR");
    }
};

TEST_F(ComandaDoFechamento, TrabalhoRecusadoAvisaERespondeFalso)
{
    Mesa("../COZINHA");
    EXPECT_FALSE(f->ImprimeComandaArtigos());
    // Stops the test here if no message came up, since back() on an empty list is undefined.
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(gravador.Caixas().back().texto, "A página de testes não foi impresso!");
    EXPECT_EQ(gravador.Caixas().back().largura, 500);

    f->vNumNota = "13";
    // Same screen and same row: with a plain article name the job is accepted.
    frmEncomendasJux->Cupom.Linha(0).Artigo = "COZINHA";
    EXPECT_TRUE(f->ImprimeComandaArtigos());
}

TEST_F(ComandaDoFechamento, OSalvarRegistraErroAoImprimir)
{
    const struct {
        const char* artigo;
        const char* passo;
    } casos[] = {{"COZINHA", "Impresso"}, {"", "Erro ao imprimir"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.artigo);
        Mesa(c.artigo);
        // Mesa gave the screen an order number; it is cleared so that each save starts without
        // one, even though both cases share the same closing screen.
        f->vPedido = "";
        // The row's two units at 18,49.
        f->vBruto = f->vBrutoBcDesc = Currency::Ler("36,98");
        f->vEntr_QtDiaria = Currency(1);
        // Leaving the payment condition may already end the screen, so each later step runs only
        // while there is no result. The final mrCancel keeps ShowModal from waiting forever when
        // the save did not go through.
        ModalTeste::Registrar<TFrmFecharEncomendasJux>([&](TFrmFecharEncomendasJux& t) {
            t.CodCondicao->Text("01");
            t.CodCondicaoExit(t.CodCondicao);
            if (t.ModalResult() == mrNone)
                t.spOKClick();
            if (t.ModalResult() == mrNone)
                t.ModalResult(mrCancel);
        });
        // Both cases expect mrOk: a kitchen job that fails is recorded in the step text but does
        // not undo or block the save.
        EXPECT_EQ(f->ShowModal(), mrOk) << testing::PrintToString(gravador.Textos());
        EXPECT_EQ(f->vImpressaoPasso, c.passo);
        // Freed before the next Mesa makes another, and set to null so that TearDown does not
        // delete it a second time.
        delete frmEncomendasJux;
        frmEncomendasJux = nullptr;
    }
}

} // namespace uFrmFecharEncomendasJux_Impressao_teste
