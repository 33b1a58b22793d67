/*
 * Exercises the consignment summary from its small rule functions up to the screen that launches
 * it. The data tests fill a filter, call Gerar on the seeded orders K1 to K4, and read back two
 * tables: the orders, and the items filtered to the current order. The layout tests run Gerar
 * first, then Prepare, and compare the rendered text, colours and exported PDF. The screen tests
 * drive the dialog from inside a modal handler, so their checks run while it is still open.
 * Message boxes land in gravador, whose count grows through a test.
 */
#include "relatorios/ResumoConsignado.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/ModalTeste.h"
#include "relatorios/ResumoConsignadoDeTeste.h"
#include "relatorios/uFrmSellVendaPeriodoNormal.h"
#include "shell/uDMMaster.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace relatorios;

namespace {

// These functions need no database, so the test uses no fixture. It pins the texts that reports
// print and the SQL fragments that Gerar's results depend on.
TEST(ResumoConsignadoRegras, StatusCustomerDocumentAndTheStatusBoxes)
{
    EXPECT_EQ(ResumoConsignado_Status("F"), "Devolvido");
    EXPECT_EQ(ResumoConsignado_Status("A"), "Pendente");
    // An empty code reads as pending, just like "A", so an order with no code yet still gets a
    // status.
    EXPECT_EQ(ResumoConsignado_Status(""), "Pendente");
    EXPECT_EQ(ResumoConsignado_CnpjCpf("12345678000190", "12345678901"), "12345678000190") << "the CNPJ first";
    // A CNPJ made of blanks counts as absent, so the CPF is taken. A plain test for an empty
    // string would pick the two spaces.
    EXPECT_EQ(ResumoConsignado_CnpjCpf("  ", "12345678901"), "12345678901");
    // The fragments begin with " and", so they must follow an existing where condition. Both boxes
    // add no condition. Pending needs the coalesce because in SQL a null CODACES compared with <>
    // is neither true nor false, and the order would drop out. With neither box, 1 = 0 matches no
    // row, which keeps "nothing chosen" from meaning "everything".
    const struct {
        bool devolvido, pendente;
        const char* condicao;
    } casos[] = {{true, true, ""},
                 {true, false, " and (p.CODACES = 'F')"},
                 {false, true, " and (coalesce(p.CODACES, '') <> 'F')"},
                 {false, false, " and (1 = 0)"}};
    for (const auto& c : casos)
        EXPECT_EQ(ResumoConsignado_CondicaoStatus(c.devolvido, c.pendente), c.condicao) << c.devolvido << c.pendente;
}

// Fixture for tests that call the summary directly, without the screen. Every test gets a fresh
// summary and a filter covering March 2026, and changes just the fields it is about.
class ResumoConsignadoDados : public ComConsignados {
protected:
    void SetUp() override
    {
        ComConsignados::SetUp();
        r.reset(new TResumoConsignado(nullptr));
        // The status boxes keep the filter's own defaults. The first case of the next test shows
        // them: pending on, returned off.
        filtro.Data1 = EncodeDate(2026, 3, 1);
        filtro.Data2 = EncodeDate(2026, 3, 31);
    }
    TIBCConnection& Conexao() { return shell::DMMaster->IBServer; }

    // "order seller status" for each order, in the table's order.
    std::string Pedidos()
    {
        // Walking the table leaves its cursor at the end, so a caller that needs a particular
        // order must move to it again. An empty table gives an empty string.
        std::string s;
        TClientDataSet& t = r->cdsConsignado;
        for (t.First(); !t.Eof(); t.Next())
            s += (s.empty() ? "" : " | ") + t.FieldByName("Pedido").AsString() + " " +
                 t.FieldByName("Vendedor").AsString() + " " + t.FieldByName("lkStatus").AsString();
        return s;
    }

    std::unique_ptr<TResumoConsignado> r;
    TResumoConsignadoFiltro filtro;
};

TEST_F(ResumoConsignadoDados, TheOrdersFollowTheStatusStoreCustomerAndGrouping)
{
    // The cases run one after another on the same summary, so they also show that a run replaces
    // the rows of the one before. When sellers are not grouped the seller field is blank, which is
    // why "K4  Pendente" has two spaces.
    const struct {
        const char* nome;
        std::function<void(TResumoConsignadoFiltro&)> ajustar;
        const char* pedidos;  // nullptr: nothing found
    } casos[] = {
        {"pending only (the default)", [](TResumoConsignadoFiltro&) {}, "K4  Pendente | K2  Pendente"},
        {"both boxes, newest first",
         [](TResumoConsignadoFiltro& f) { f.Devolvido = true; },
         "K4  Pendente | K3  Devolvido | K2  Pendente | K1  Devolvido"},
        {"returned only",
         [](TResumoConsignadoFiltro& f) {
             // The default has pending ticked, so it must be cleared here for returned orders to
             // stand alone.
             f.Devolvido = true;
             f.Pendente = false;
         },
         "K3  Devolvido | K1  Devolvido"},
        {"neither box", [](TResumoConsignadoFiltro& f) { f.Pendente = false; }, nullptr},
        {"store 02",
         [](TResumoConsignadoFiltro& f) {
             // Returned orders are switched on because K3, store 02's order, is a returned one and
             // the default filter would hide it.
             f.Devolvido = true;
             f.Lojas = {"02"};
         },
         "K3  Devolvido"},
        {"one customer",
         [](TResumoConsignadoFiltro& f) {
             f.Devolvido = true;
             f.Clientes = {"000001"};
         },
         "K4  Pendente | K1  Devolvido"},
        {"a hostile customer code", [](TResumoConsignadoFiltro& f) { f.Clientes = {"' or '"}; }, nullptr},
        // Sellers by name, the one missing from VEND01 (no name) first, kept rather than lost.
        {"grouped by seller",
         [](TResumoConsignadoFiltro& f) {
             f.Devolvido = true;
             // Grouping puts the seller's name ahead of the date: no name (0009), ANA (0002), ZECA
             // (0001). Within ZECA the newest order still comes first, K3 before K1.
             f.AgruparPorVendedor = true;
         },
         "K4 0009 Pendente | K2 0002 Pendente | K3 0001 Devolvido | K1 0001 Devolvido"},
    };
    for (const auto& c : casos) {
        // Each case adjusts its own copy, so a box or list changed by one case does not reach the
        // next.
        TResumoConsignadoFiltro f = filtro;
        c.ajustar(f);
        ASSERT_EQ(r->Gerar(Conexao(), f), c.pedidos != nullptr) << c.nome;
        if (c.pedidos) {
            EXPECT_EQ(Pedidos(), c.pedidos) << c.nome;
        } else {
            // A run that finds nothing must also clear the table. "neither box" follows a case
            // that left two rows, so leftovers would show here.
            EXPECT_TRUE(r->cdsConsignado.IsEmpty()) << c.nome;
        }
    }
    // An empty result is told by the return value alone; the message for the user belongs to the
    // screen.
    EXPECT_TRUE(gravador.Caixas().empty()) << "every statement ran";
}

// Covers the values worked out for the rows, as opposed to which orders are chosen: net value,
// document, names and the returned quantity of each item.
TEST_F(ResumoConsignadoDados, TheRowsAndItemsComputedBeforePost)
{
    filtro.Devolvido = true;
    filtro.AgruparPorVendedor = true;
    ASSERT_TRUE(r->Gerar(Conexao(), filtro));
    // Gerar leaves the cursor on the first order with the items already narrowed to it, so they
    // can be read before any call to FiltrarItens.
    EXPECT_EQ(r->cdsConsignado.FieldByName("Pedido").AsString(), "K4") << "the first order, its items filtered";
    EXPECT_EQ(r->cdsConsignadoItem.RecordCount(), 1);
    EXPECT_EQ(r->cdsConsignadoItem.FieldByName("lkCodigo").AsString(), "00020001");

    TClientDataSet& t = r->cdsConsignado;
    // After moving to another order, FiltrarItens is called before the items are read, so that the
    // item table matches the current order.
    ASSERT_TRUE(t.Locate("Pedido", TValor(std::string("K1"))));
    // Net value: K1's 200,00 less 20,00. The seller totals in the grouped test carry the same
    // amounts, 280 less 20 giving 260 together with K3's 80.
    EXPECT_EQ(t.FieldByName("Liquido").AsCurrency(), Currency(180));
    EXPECT_EQ(t.FieldByName("lkClie01_CnpjCpf").AsString(), "12345678000190");
    EXPECT_EQ(t.FieldByName("lkClie01_Nome").AsString(), "ALFA LTDA");
    EXPECT_EQ(t.FieldByName("lkVend01_Nome").AsString(), "ZECA");
    EXPECT_EQ(t.FieldByName("NumNota").AsString(), "B100");
    r->FiltrarItens();
    // One entry per item: code, description, reference, then consigned, sold and returned.
    // Returned is consigned less sold, so the shirt's 5 less 2 leaves 3 and the trousers' 1 less 1
    // leaves 0.
    std::string itens;
    TClientDataSet& i = r->cdsConsignadoItem;
    for (i.First(); !i.Eof(); i.Next())
        itens += (itens.empty() ? "" : " | ") + i.FieldByName("lkCodigo").AsString() + " " +
                 i.FieldByName("lkProd01_Descr").AsString() + " " + i.FieldByName("lkProd01_Refe").AsString() + " " +
                 core::FormataPelasCasas(i.FieldByName("Qtdade").AsFloat()) + " " +
                 core::FormataPelasCasas(i.FieldByName("QtdadeSol").AsFloat()) + " " +
                 core::FormataPelasCasas(i.FieldByName("QtdadeDevolvido").AsFloat());
    EXPECT_EQ(itens, "00010001 CAMISA CM-10 5,00 2,00 3,00 | 00020002 CALÇA CL-20 1,00 1,00 0,00") << "the cancelled item left out";
    ASSERT_TRUE(t.Locate("Pedido", TValor(std::string("K2"))));
    EXPECT_EQ(t.FieldByName("lkClie01_CnpjCpf").AsString(), "98765432100") << "no CNPJ: the CPF";
    r->FiltrarItens();
    // K2 is pending, yet its returned quantity is still filled in, 3 less nothing. Hiding it is
    // the layout's job, not the table's.
    EXPECT_EQ(i.FieldByName("QtdadeDevolvido").AsFloat(), 3) << "nothing sold yet";
    ASSERT_TRUE(t.Locate("Pedido", TValor(std::string("K3"))));
    r->FiltrarItens();
    // K3 has no items. The filter must give an empty table here, not keep those of the order
    // visited before.
    EXPECT_TRUE(i.IsEmpty());
    ASSERT_TRUE(t.Locate("Pedido", TValor(std::string("K4"))));
    // A seller code without a VEND01 record leaves the name empty, and the order stays in the
    // table.
    EXPECT_EQ(t.FieldByName("lkVend01_Nome").AsString(), "");
}

// Compares whole runs of printed lines, joined by their line breaks, so that the order of
// headings, items and footers is checked along with the amounts.
TEST_F(ResumoConsignadoDados, TheLayoutShowsReturnedColumnsOnlyForSettledOrdersAndTotalsPerOrder)
{
    shell::vNomeUsr = "JOÃO";
    filtro.Devolvido = true;
    // Called without the screen, the summary gets its store titles from the test. The PDF check
    // below looks for this text after "Loja(s)".
    r->vLojaTitulo = "01 CENTRO";
    r->vLojaCabecalho = "01";
    ASSERT_TRUE(r->Gerar(Conexao(), filtro));
    // Prepare must come before Documento is read, since it lays out the pages from the tables that
    // Gerar filled.
    r->QuickRep5->Prepare();
    const std::string texto = r->QuickRep5->Documento().Texto();

    // K1 settled: returned and sold columns, its totals 6 / 3 / 3; K2 pending: the consigned quantity only.
    for (const char* linha : {"Produto Referência Preço Consignado Devolvido Vendido\r\n"
                              "00010001 CAMISA CM-10 40,00 5,00 3,00 2,00\r\n"
                              "00020002 CALÇA CL-20 50,00 1,00 0,00 1,00\r\n"
                              "Total: 6,00 3,00 3,00\r\n",
                              "B101 BRUNO Pendente 150,00 0,00 150,00\r\n"
                              "Produto Referência Preço Consignado\r\n"
                              "00010002 CAMISA CM-10 50,00 3,00\r\n"
                              "Total: 3,00\r\n",
                              // K3 has no items: its heading and a footer of zeros print.
                              "B102 CARLA Devolvido 80,00 0,00 80,00\r\n"
                              "Produto Referência Preço Consignado Devolvido Vendido\r\n"
                              "Total: 0,00 0,00 0,00\r\n",
                              "K4 20/03/2026 - sexta-feira B103 ALFA LTDA Pendente 60,00 0,00 60,00\r\n"
                              "Produto Referência Preço Consignado\r\n"
                              "00020001 CALÇA CL-20 30,00 2,00\r\n"
                              "Total: 2,00\r\n",
                              "Total: 490,00 20,00 470,00\r\nOperador: JOÃO"})
        EXPECT_NE(texto.find(linha), std::string::npos) << linha << "\n" << texto;
    // Orders print as K4, K3, K2, K1 with consigned quantities of 2, 0, 3 and 6. If the sum were
    // not reset after each footer, K2 would show 5 and K1 11.
    EXPECT_EQ(r->vConsTotalConsignado, 0) << "the sums start again after their footer prints";

    // The status in red for pending orders, in blue for settled ones (the legend's texts stay black).
    int vermelhos = 0, azuis = 0;
    // Looks at single printed items because colour is lost in the plain text. Each comparison adds
    // 0 or 1, and the whole text must match, so a longer text containing the word is not counted.
    for (const TQRPagina& p : r->QuickRep5->Documento().Paginas)
        for (const TQRItem& item : p.Itens) {
            vermelhos += item.Texto == "Pendente" && item.Cor == clRed;
            azuis += item.Texto == "Devolvido" && item.Cor == clBlue;
        }
    // K4 and K2 are the pending orders, K3 and K1 the settled ones.
    EXPECT_EQ(vermelhos, 2);
    EXPECT_EQ(azuis, 2);
    EXPECT_EQ(texto.find("Vendedor"), std::string::npos) << "no seller group without grouping";

    // Reads the exported file back, so the PDF output is checked apart from the pages held in
    // memory.
    const std::string pdf = Temporaria() + "/consignados.pdf";
    r->QuickRep5->ExportToPDF(pdf);
    const std::string lido = LeitorPdf(pdf).Texto();
    for (const char* trecho : {"Consignados", "01/03/2026 até 31/03/2026 - Loja(s) 01 CENTRO", "NºBoleto",
                               "05/03/2026 - quinta-feira", "Total:", "490,00", "470,00"})
        EXPECT_NE(lido.find(trecho), std::string::npos) << trecho << "\n" << lido;
}

// Each expected piece joins the end of one group to the start of the next, which proves a seller's
// total prints before the following seller's heading. The sellers' 60, 150 and 280 add up to the
// report's 490.
TEST_F(ResumoConsignadoDados, GroupedBySellerEachSellerHasItsTotal)
{
    filtro.Devolvido = true;
    filtro.AgruparPorVendedor = true;
    ASSERT_TRUE(r->Gerar(Conexao(), filtro));
    r->QuickRep5->Prepare();
    const std::string texto = r->QuickRep5->Documento().Texto();
    // Sellers by name (the one missing from VEND01 first), each with its total before the report's.
    for (const char* linha : {"Vendedor 0009 \r\nK4 ", "Total: 60,00 0,00 60,00\r\nVendedor 0002 ANA\r\nK2 ",
                              "Total: 150,00 0,00 150,00\r\nVendedor 0001 ZECA\r\nK3 ",
                              "Total: 0,00 0,00 0,00\r\nK1 ",  // K3's items, then K1 within the same seller
                              "Total: 6,00 3,00 3,00\r\nTotal: 280,00 20,00 260,00\r\nTotal: 490,00 20,00 470,00"})
        EXPECT_NE(texto.find(linha), std::string::npos) << linha << "\n" << texto;
}

// ---------------------------------------------------------------- the screen

class ResumoConsignadoTela : public ComConsignados {
protected:
    void SetUp() override
    {
        ComConsignados::SetUp();
        estado::sessao.V_OPERADOR = 5;
    }
    // Opens the screen and runs acao inside it. The handler is registered first because Abrir does
    // not return until the dialog closes, so nothing placed after Abrir could touch the open
    // screen.
    void Tela(TRelResumoMensal pKind, std::function<void(TfrmSellVendaPeriodoNormal&)> acao)
    {
        ModalTeste::Registrar<TfrmSellVendaPeriodoNormal>([&](TfrmSellVendaPeriodoNormal& d) {
            acao(d);
            // Closed from the keyboard.
            d.Data1->SetFocus();
            // The key goes to the start date, which was just given the focus, so closing also
            // works when acao left the focus elsewhere.
            d.Data1->PressionarTecla(VK_ESCAPE);
        });
        TfrmSellVendaPeriodoNormal::Abrir(nullptr, pKind);
        // The global pointer must be null once the dialog is gone. The preview handlers rely on it
        // pointing to the screen while it is open.
        EXPECT_EQ(frmSellVendaPeriodoNormal, nullptr);
    }
    static void Periodo(TfrmSellVendaPeriodoNormal& d, TDateTime pInicio, TDateTime pFim)
    {
        d.Data1->Date(pInicio);
        d.Data2->Date(pFim);
    }
    ModalTeste::Escopo modais;
};

// One long session on a single open dialog: the tick boxes, the box count and the preview count
// carry over from step to step, so the order of the steps matters.
TEST_F(ResumoConsignadoTela, OkPreviewsTheConsignmentsOrSaysThereAreNone)
{
    const std::string arquivo = Temporaria() + "/tela-consignados.pdf";
    int previas = 0;
    // Registered for every preview because this test opens two. Each one writes to the same file,
    // so the PDF must be read before the next click on OK.
    ModalTeste::RegistrarSempre<TQRStandardPreview>([&](TQRStandardPreview& p) {
        ++previas;
        ASSERT_NE(frmSellVendaPeriodoNormal, nullptr);
        frmSellVendaPeriodoNormal->ResumoConsignadoDados->QuickRep5->ExportToPDF(arquivo);
        p.btnFechar->Click();
    });
    Tela(rmConsignado, [&](TfrmSellVendaPeriodoNormal& d) {
        EXPECT_TRUE(d.pnlFiltroClie01->Visible() && d.cbAgruparPorVendedor->Visible() &&
                    d.gbConsignadoStatus->Visible());
        EXPECT_FALSE(d.cbConsStatusDevolvido->Checked());
        EXPECT_TRUE(d.cbConsStatusPendente->Checked());
        // The screen's first text field is the start date: hostile text there is no date.
        d.Data1->SetFocus();
        // Text that is no date must stop the run before any preview, show one box and put the
        // focus back on the start date.
        d.Data1->Text("Ação O'Brien @ ;:!");
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(previas, 0);
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_TRUE(d.Data1->Focused());

        Periodo(d, EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31));
        // Returned is unticked by default, so clearing pending leaves neither box on and the
        // search finds nothing.
        d.cbConsStatusPendente->Checked(false);
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(previas, 0);
        ASSERT_EQ(gravador.Caixas().size(), 2u);
        EXPECT_EQ(gravador.Ultima().texto, kResumoMensalSemInformacao) << "both boxes unticked";

        d.cbConsStatusDevolvido->Checked(true);
        d.cbAgruparPorVendedor->Checked(true);
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(previas, 1);
        // Still two boxes: a successful preview adds no message.
        EXPECT_EQ(gravador.Caixas().size(), 2u);
        const std::string texto = LeitorPdf(arquivo).Texto();
        for (const char* trecho : {"Consignados", "TODAS AS LOJAS", "Vendedor", "ZECA", "K1", "K3", "200,00"})
            EXPECT_NE(texto.find(trecho), std::string::npos) << trecho << "\n" << texto;
        EXPECT_EQ(texto.find("K2"), std::string::npos) << "only the returned ones";
        EXPECT_TRUE(d.btnOK->Enabled() && d.btnCancelar->Enabled() && d.pnlFiltro->Enabled());

        // The ticked customers and the boxes reach the summary's choice.
        d.vClientes = {"000002"};
        d.cbConsStatusDevolvido->Checked(false);
        d.cbConsStatusPendente->Checked(true);
        const TResumoConsignadoFiltro f = d.FiltroConsignado(d.Filtro());
        EXPECT_EQ(f.Clientes, std::vector<std::string>{"000002"});
        EXPECT_TRUE(!f.Devolvido && f.Pendente && f.AgruparPorVendedor);
        EXPECT_EQ(core::Data_Texto(f.Data1), "01/03/2026");
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(previas, 2);
        const std::string bruno = LeitorPdf(arquivo).Texto();
        // Customer 000002 is BRUNO, whose pending order is K2. ALFA, customer 000001, must be
        // absent even though K4 is pending too.
        EXPECT_NE(bruno.find("BRUNO"), std::string::npos) << bruno;
        EXPECT_EQ(bruno.find("ALFA"), std::string::npos) << bruno;
    });
}

// The same dialog opened for the account analysis, where the customer and consignment controls are
// hidden.
TEST_F(ResumoConsignadoTela, TheAccountAnalysisPreviewsAndEmptiesItsTable)
{
    const std::string arquivo = Temporaria() + "/tela-analise.pdf";
    int previas = 0;
    ModalTeste::RegistrarSempre<TQRStandardPreview>([&](TQRStandardPreview& p) {
        ++previas;
        TAnaliseDeContas& a = *frmSellVendaPeriodoNormal->AnaliseDeContasDados;
        // The rows have to be counted inside the preview, because the screen empties the table
        // once the preview closes.
        EXPECT_EQ(a.cdsAnaliseDeContas.RecordCount(), 4);
        a.QuickRep4->ExportToPDF(arquivo);
        p.btnFechar->Click();
    });
    Tela(rmAnaliseDeContas, [&](TfrmSellVendaPeriodoNormal& d) {
        EXPECT_EQ(d.Caption(), "Resumo mensal - Análise de Contas");
        EXPECT_FALSE(d.pnlFiltroClie01->Visible() || d.gbConsignadoStatus->Visible());
        EXPECT_EQ(d.Data1->Text(), "01/02/2026");
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(previas, 1);
        EXPECT_TRUE(d.AnaliseDeContasDados->cdsAnaliseDeContas.IsEmpty()) << "emptied after the preview";
        const std::string texto = LeitorPdf(arquivo).Texto();
        for (const char* trecho : {"Análise de Contas", "Somente contas quitadas - 01/02/2026 até 28/02/2026",
                                   "Acumulado", "500,00", "400,00"})
            EXPECT_NE(texto.find(trecho), std::string::npos) << trecho << "\n" << texto;
        EXPECT_TRUE(gravador.Caixas().empty());

        // A period with no settled accounts shows the message and opens no preview, so the count
        // stays at 1.
        Periodo(d, EncodeDate(2025, 6, 1), EncodeDate(2025, 6, 30));
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(previas, 1);
        EXPECT_EQ(gravador.Ultima().texto, kResumoMensalSemInformacao);
        EXPECT_TRUE(d.btnOK->Enabled());
    });
}

} // namespace
