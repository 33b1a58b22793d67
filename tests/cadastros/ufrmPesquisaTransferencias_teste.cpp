/*
 * Tests the search for stock transfers and pre-transfers, from the state calculation and the SQL
 * filters to the printed report and the form. Pre-transfers are requests, and later transfers
 * serve them by naming them as the origin of their item rows. Much of the arithmetic compares
 * requested with served quantities. The fixture's orders are small enough to add up by hand, and
 * the totals in the report and on the form come from the same rows. A replaceable function
 * translates the screen's mode into an order type, and the fixture sets it before a query runs.
 */
#include "cadastros/ufrmPesquisaTransferencias.h"
#include "core/bibliotecaDBGrid.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace {

using namespace cadastros;
using Lista = std::vector<std::string>;

// The stock subsystem owns the types; these tests stand in for it.
std::string TipoDeTeste(shell::TFrmTransferenciaDeProdutos_Modulo m)
{
    // Transfers are type 3 in the test rows, and both pre-transfer modes, for search and for
    // import, share the type "/".
    return m == shell::ModTransf ? "3" : "/";
}

// The arguments are the served and the requested quantity, in that order.
TEST(PesquisaTransferencias_Estado, PendenteParcialAtendido)
{
    EXPECT_EQ(PesquisaTransferencias_Estado(0, 10), TPreTransfEstado::Pendente);
    EXPECT_EQ(PesquisaTransferencias_Estado(7, 10), TPreTransfEstado::Parcial);
    EXPECT_EQ(PesquisaTransferencias_Estado(10, 10), TPreTransfEstado::Atendido);
    // TColor holds blue, green and red from the high byte down, so B1DEFC is a light orange with
    // red FC, not a light blue.
    EXPECT_EQ(PesquisaTransferencias_Cor(TPreTransfEstado::Parcial), TColor(0xB1DEFC));
    EXPECT_EQ(PesquisaTransferencias_Cor(TPreTransfEstado::Atendido), TColor(0x8CFF8C));
}

// Two rows of one product are two deliveries against the same request, so each must start from
// what the one before left open. Product 00001 goes 10 - 4 = 6, then 6 - 3 = 3, and Qtdade of the
// second row is rewritten from 10 to 6. A new product starts from its own request, and sending too
// much gives a negative rest: 5 - 6 = -1.
TEST(TRelPreTransferencia, RestantesPorProdutoNaOrdemDasTransferencias)
{
    TClientDataSet t;
    t.CriarComCampos({{"CodProd", ftString, 5}, {"Numero", ftString, 3}, {"Qtdade", ftFloat},
                      {"lkConfQtdade", ftFloat}, {"lkQtRestante", ftFloat}});
    for (const auto& [prod, pedida, conf] : std::vector<std::tuple<const char*, double, double>>{
             {"00001", 10, 4}, {"00001", 10, 3}, {"00002", 10, 0}, {"00003", 5, 6}}) {
        t.Append();
        t.FieldByName("CodProd").AsString(prod);
        t.FieldByName("Numero").AsString("001");
        t.FieldByName("Qtdade").AsFloat(pedida);
        t.FieldByName("lkConfQtdade").AsFloat(conf);
        t.Post();
    }
    TRelPreTransferencia::CalcularRestantes(t);
    // Collects both columns, since the calculation changes the requested quantity as well as
    // filling in the rest.
    std::vector<std::pair<double, double>> r;
    for (t.First(); !t.Eof(); t.Next())
        r.emplace_back(t.FieldByName("Qtdade").AsFloat(), t.FieldByName("lkQtRestante").AsFloat());
    EXPECT_EQ(r, (std::vector<std::pair<double, double>>{{10, 6}, {6, 3}, {10, 10}, {5, -1}}));
}

// Stores 01 and 02, operators 1 and 2, transfers of March and pre-transfers served by transfers.
class PesquisaTransferenciasBanco : public ComOsMestres {
protected:
    // In the order rows LOJA is the store of origin and CONDICAO holds the destination, so T1 goes
    // from 01 to 02. T1 is also the one with a NUMNOTA, hence the printed note. T3 and 50% are
    // dated 1 February, outside the period the tests use. Item rows carry PEDIDOORIGEM, which ties
    // T4 and T5 to P1 and T6 to P2.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // The search takes its order types from this hook, so it is set before a form or query
        // needs it.
        PesquisaTransferencias_ModuloToTipo = TipoDeTeste;
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vNomeUsr = "JOÃO";
        // Operator 3 is inactive and must not appear in the form's operator list, which expects
        // two.
        for (const char* l : {"insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA) values ('01', 'CENTRO', 'S')",
                              "insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA) values ('02', 'BAIRRO', 'S')",
                              "insert into USUARIO (CODIGO, NOME, STATUS) values (1, 'BETO', 'A')",
                              "insert into USUARIO (CODIGO, NOME, STATUS) values (2, 'CIDA', 'A')",
                              "insert into USUARIO (CODIGO, NOME, STATUS) values (3, 'EX', 'I')",
                              "insert into PROD01 (CODPROD, DESCR, REFE) values ('00001', 'CAMISA AÇÃO', 'R1')",
                              "insert into PROD01 (CODPROD, DESCR, REFE) values ('00002', 'CALÇA', 'R2')"})
            mestre->Escrever(l);
        // PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR, BANCO, NUMNOTA, PONTUAL, OBS
        for (const char* l : {"'T1', '3', '2026-03-14', '01', '02', '1', '2', '123', 77, 'PRIMEIRA'",
                              "'T2', '3', '2026-03-14', '02', '01', '2', null, null, null, null",
                              "'T3', '3', '2026-02-01', '01', '02', '1', null, null, null, null",
                              "'50%', '3', '2026-02-01', '01', '02', '1', null, null, null, null",
                              "'P1', '/', '2026-03-14', '02', '01', '1', null, null, null, 'PEDIDO DA LOJA 2'",
                              "'P2', '/', '2026-03-14', '02', '01', '1', null, null, null, null",
                              "'P3', '/', '2026-03-14', '02', '01', '1', null, null, null, null",
                              "'T4', '3', '2026-03-14', '01', '02', '1', null, null, null, null",
                              "'T5', '3', '2026-03-14', '01', '02', '2', null, null, null, null",
                              "'T6', '3', '2026-03-14', '01', '02', '2', null, null, null, null"})
            mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR, BANCO, "
                                         "NUMNOTA, PONTUAL, OBS) values (") + l + ")");
        // PEDIDO, LOJA, TIPO, CODPROD, NUMERO, PEDIDOORIGEM, DTA_PED, QTDADE, PRECO
        for (const char* l : {"'T1', '01', '3', '00001', '001', null, '2026-03-14', 2, 10",
                              "'T1', '02', '4', '00001', '001', null, '2026-03-14', 2, 10",
                              "'T2', '02', '3', '00002', '001', null, '2026-03-14', 1, 5.5",
                              // P1: 10 of product 1 served by T4 (4) and T5 (3); 10 of product 2 never served.
                              "'P1', '02', '/', '00001', '001', null, '2026-03-14', 10, 10",
                              "'P1', '02', '/', '00002', '001', null, '2026-03-14', 10, 20",
                              "'T4', '01', '3', '00001', '001', 'P1', '2026-03-14', 4, 10",
                              "'T5', '01', '3', '00001', '001', 'P1', '2026-03-15', 3, 10",
                              // P2: 10 requested, 12 sent: counts as 10 served.
                              "'P2', '02', '/', '00001', '001', null, '2026-03-14', 10, 10",
                              "'T6', '01', '3', '00001', '001', 'P2', '2026-03-14', 12, 10",
                              // P3: never served.
                              "'P3', '02', '/', '00002', '001', null, '2026-03-14', 1, 20"})
            mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, PEDIDOORIGEM, "
                                         "DTA_PED, QTDADE, PRECO) values (") + l + ")");
    }

    // Returns the cursor to the first row after reading, and the form tests rely on that when they
    // double-click to choose.
    static Lista Pedidos(TDataSet& ds)
    {
        Lista r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r.push_back(ds.FieldByName("PEDIDO").AsString());
        ds.First();
        return r;
    }
    // Opens the generated statement with the parameters that PesquisaTransferencias_Sql filled in,
    // so the conditions are tested by the database and not by comparing SQL text.
    Lista Listar(const TPesquisaTransferenciasFiltro& f)
    {
        core::TSqlParametros p;
        TIBCQuery q(shell::DMMaster->IBServer);
        EXPECT_TRUE(core::Sql_Abrir(q, PesquisaTransferencias_Sql(f, TipoDeTeste(f.Modulo), p), p, true));
        return Pedidos(q);
    }
    // A period of the single day 14 March; the remaining fields keep their defaults, which let
    // both printed and unprinted notes through.
    static TPesquisaTransferenciasFiltro Filtro(shell::TFrmTransferenciaDeProdutos_Modulo m)
    {
        TPesquisaTransferenciasFiltro f;
        f.Modulo = m;
        f.Data1 = f.Data2 = EncodeDate(2026, 3, 14);
        return f;
    }
    ModalTeste::Escopo escopo;
};

// T2 comes last in the lists because its store of origin is 02. T3 is found by its number although
// it lies outside the period. Controle is compared with PONTUAL, where T1 has 77, and a text that
// is no number gives an empty list instead of an error.
TEST_F(PesquisaTransferenciasBanco, FiltrosDeTransferencias)
{
    // Builds a new filter for each case and lets the case adjust it, so no change carries over to
    // the next.
    const auto com = [](auto ajustar) {
        TPesquisaTransferenciasFiltro f = Filtro(shell::ModTransf);
        ajustar(f);
        return f;
    };
    const struct { const char* caso; TPesquisaTransferenciasFiltro f; Lista pedidos; } casos[] = {
        {"o dia, ambas as notas", com([](auto&) {}), {"T1", "T4", "T5", "T6", "T2"}},
        {"só nota impressa", com([](auto& f) { f.NotaNaoImpressa = false; }), {"T1"}},
        {"só nota não impressa", com([](auto& f) { f.NotaImpressa = false; }), {"T4", "T5", "T6", "T2"}},
        {"origem", com([](auto& f) { f.LojaOrigem = "02"; }), {"T2"}},
        {"destino", com([](auto& f) { f.LojaDestino = "02"; }), {"T1", "T4", "T5", "T6"}},
        {"operador", com([](auto& f) { f.Operador = "2"; }), {"T5", "T6", "T2"}},
        {"pedido ignora período e nota", com([](auto& f) { f.Pedido = "T3"; f.NotaImpressa = false; }), {"T3"}},
        {"pedido com %", com([](auto& f) { f.Pedido = "50%"; }), {"50%"}},
        {"pedido com aspas", com([](auto& f) { f.Pedido = "O'B"; }), {}},
        {"controle", com([](auto& f) { f.Controle = "77"; }), {"T1"}},
        {"controle que não é número", com([](auto& f) { f.Controle = "X'"; }), {}},
        {"pular pedido", com([](auto& f) { f.PularPedido = "T4"; }), {"T1", "T5", "T6", "T2"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(Listar(c.f), c.pedidos);
    }
}

// Service is measured over the whole request. P1 asked for 20 in two products and got 4 + 3 = 7,
// so it is partial; P2 is served; P3 got nothing and is pending. The delivery of T5 counts
// although its item row is dated a day after the period.
TEST_F(PesquisaTransferenciasBanco, PreTransferenciasAtendidasAteOPedido)
{
    const auto pre = [](auto ajustar) {
        TPesquisaTransferenciasFiltro f = Filtro(shell::ModPreTransf);
        ajustar(f);
        return f;
    };
    const struct { const char* caso; TPesquisaTransferenciasFiltro f; Lista pedidos; } casos[] = {
        {"todas", pre([](auto&) {}), {"P1", "P2", "P3"}},
        {"atendidas (12 contra 10 conta 10)", pre([](auto& f) { f.Parcial = f.Pendente = false; }), {"P2"}},
        {"parciais", pre([](auto& f) { f.Atendido = f.Pendente = false; }), {"P1"}},
        {"pendentes ou parciais", pre([](auto& f) { f.Atendido = false; }), {"P1", "P3"}},
        {"para importar, nunca as atendidas", [] { return Filtro(shell::ModPreTransfImport); }(), {"P1", "P3"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(Listar(c.f), c.pedidos);
    }
    core::TSqlParametros p;
    TIBCQuery q(shell::DMMaster->IBServer);
    ASSERT_TRUE(core::Sql_Abrir(q, PesquisaTransferencias_Sql(Filtro(shell::ModPreTransf), "/", p), p, true));
    ASSERT_TRUE(q.Locate("PEDIDO", TValor("P2")));
    EXPECT_DOUBLE_EQ(q.FieldByName("lkMovi01Solicitado").AsFloat(), 10);
    // T6 sent 12 against a request for 10, and the served quantity stops at 10, so an excess
    // cannot hide a shortage elsewhere.
    EXPECT_DOUBLE_EQ(q.FieldByName("lkMovi01Atendido").AsFloat(), 10);
    ASSERT_TRUE(q.Locate("PEDIDO", TValor("P1")));
    EXPECT_DOUBLE_EQ(q.FieldByName("lkMovi01Solicitado").AsFloat(), 20);
    EXPECT_DOUBLE_EQ(q.FieldByName("lkMovi01Atendido").AsFloat(), 7);
    EXPECT_DOUBLE_EQ(q.FieldByName("lkMovi01Tipo_Qtdade").AsFloat(), 20);
    // The value comes from the requested items, not the served ones: 10 at 10 plus 10 at 20 makes
    // 300.
    EXPECT_DOUBLE_EQ(q.FieldByName("lkTotalProduto").AsFloat(), 300);
}

// Loads the service report for a pre-transfer, checks its rows, then exports it to PDF and
// searches the text of the page.
TEST_F(PesquisaTransferenciasBanco, RelatorioDeAtendimentoEmPdf)
{
    // Declared before the report it owns, so it is also destroyed after it.
    TComponent dono(nullptr);
    TRelPreTransferencia rel(&dono);
    ASSERT_TRUE(rel.Carregar(shell::DMMaster->IBServer, "P1"));
    using Linha = std::tuple<std::string, std::string, double, double, std::string>;
    std::vector<Linha> linhas;
    for (rel.cdsPreTransfItem.First(); !rel.cdsPreTransfItem.Eof(); rel.cdsPreTransfItem.Next()) {
        TDataSet& t = rel.cdsPreTransfItem;
        // The displayed code joins product and number: 00001 and 001 give 00001001. CALÇA comes
        // ahead of CAMISA AÇÃO although its product code is higher.
        linhas.emplace_back(t.FieldByName("lkCodigo").AsString(), t.FieldByName("lkConfPedido").AsString(),
                            t.FieldByName("Qtdade").AsFloat(), t.FieldByName("lkQtRestante").AsFloat(),
                            t.FieldByName("lkConfOperador").AsString());
    }
    // Open before each transfer and remaining after it; a product never served shows its whole request.
    EXPECT_EQ(linhas, (std::vector<Linha>{{"00002001", "", 10, 10, ""},
                                          {"00001001", "T4", 10, 6, "BETO"},
                                          {"00001001", "T5", 6, 3, "CIDA"}}));
    EXPECT_FALSE(rel.Carregar(shell::DMMaster->IBServer, "T1")) << "a transfer has no requested items";

    // P1 is loaded again because the attempt with T1 came in between.
    ASSERT_TRUE(rel.Carregar(shell::DMMaster->IBServer, "P1"));
    rel.Documento("Pesquisa Pré-transferência", "P1", "02 BAIRRO", "14/03/2026", "01 CENTRO", "PEDIDO DA LOJA 2");
    const std::string arquivo = Temporaria() + "/atendimento.pdf";
    rel.QuickRep1->ExportToPDF(arquivo);
    const LeitorPdf pdf(arquivo);
    ASSERT_TRUE(pdf.Valido());
    EXPECT_EQ(pdf.Paginas(), 1);
    const std::string texto = pdf.Texto();
    for (const char* esperado : {"Pesquisa Pré-transferência", "Folha: 1", "Pedido: P1", "Loja Origem: 02 BAIRRO",
                                 "Observação: PEDIDO DA LOJA 2", "CAMISA AÇÃO", "CALÇA", "Restante", "BETO", "CIDA",
                                 "Operador: JOÃO"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
    // The product's code and name print once for its two transfers.
    size_t vezes = 0;
    // Each search starts one character past the last hit, so the same occurrence is not counted
    // twice and the loop ends.
    for (size_t i = texto.find("CAMISA AÇÃO"); i != std::string::npos; i = texto.find("CAMISA AÇÃO", i + 1))
        ++vezes;
    EXPECT_EQ(vezes, 1u);
}

// Runs a whole session in pre-transfer mode: the initial state of the form, the state filters, the
// totals, the print preview and the choice of a row.
TEST_F(PesquisaTransferenciasBanco, TelaDePreTransferenciaImprimeEEscolhe)
{
    std::unique_ptr<TfrmPesquisaTransferencias> f(NovoForm<TfrmPesquisaTransferencias>(nullptr));
    f->setModulo(shell::ModPreTransf);
    // Starts at an impossible page count, so the check at the end fails if the preview never
    // opened.
    int paginas = -1;
    ModalTeste::Registrar<TfrmPesquisaTransferencias>([&paginas](TfrmPesquisaTransferencias& d) {
        EXPECT_EQ(d.Caption(), "Pesquisa Pré-transferência");
        EXPECT_FALSE(d.gbNota->Visible());
        EXPECT_TRUE(d.gbAberto->Visible());
        EXPECT_TRUE(core::DBGrid_ColunaVisivel(d.Gride, "BtnImprimir"));
        EXPECT_FALSE(core::DBGrid_ColunaVisivel(d.Gride, "LKUSUARIOCONF_NOME"));
        EXPECT_EQ(d.RGLojaOrigem->ItemIndex(), 1);
        EXPECT_EQ(d.ComboLOJAOrigem->Text(), "01");
        EXPECT_EQ(d.cdsUsuario.RecordCount(), 2) << "active operators only";
        // The pre-transfers have store 02 as origin, while the form starts on the station's store
        // 01; without opening the choice to every store the list would be empty.
        d.RGLojaOrigem->ItemIndex(0);
        for (TCheckBox* c : {d.cbFiltroAbertoAtendido, d.cbFiltroAbertoParcial, d.cbFiltroAbertoPendente})
            c->Checked(false);  // none ticked: all three again
        ModalTeste::Clicar(*d.btnAplicar);
        EXPECT_TRUE(d.cbFiltroAbertoPendente->Checked());
        EXPECT_EQ(Pedidos(d.QPesquisaTransferencias), (Lista{"P1", "P2", "P3"}));
        EXPECT_EQ(d.LblRegistros->Caption(), "Reg. 3");
        // The totals run over the three requests: 20 + 10 + 1 = 31 pieces, and 300 + 100 + 20 =
        // 420 in value.
        EXPECT_EQ(d.edtTotQt->Text(), "31,00");
        EXPECT_EQ(d.edtTotValor->Text(), "420,00");
        // The preview opens from inside this session, so its own script is registered here, just
        // before the call that prints.
        ModalTeste::Registrar<TQRStandardPreview>([&paginas](TQRStandardPreview& p) {
            paginas = p.Documento().PageCount();
            p.btnFechar->Click();
        });
        EXPECT_TRUE(d.ImprimirAtual());
        EXPECT_TRUE(d.Relatorio->cdsPreTransfItem.IsEmpty()) << "emptied after the preview";
        EXPECT_TRUE(d.btnAplicar->Enabled());
        // The cursor is on P1, where Pedidos left it, so the double-click chooses that order and
        // closes the form.
        d.GrideDblClick(d.Gride);
    });
    ASSERT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(paginas, 1);
    EXPECT_EQ(f->QPesquisaTransferencias.FieldByName("PEDIDO").AsString(), "P1");
}

// Drives the transfer mode through its refusals. The recorded messages are compared as a whole
// list, so an extra or missing box would also fail.
TEST_F(PesquisaTransferenciasBanco, RecusasDaTelaDeTransferencias)
{
    std::unique_ptr<TfrmPesquisaTransferencias> f(NovoForm<TfrmPesquisaTransferencias>(nullptr));
    ModalTeste::Registrar<TfrmPesquisaTransferencias>([](TfrmPesquisaTransferencias& d) {
        EXPECT_EQ(d.Caption(), "Pesquisa transferências");
        EXPECT_FALSE(d.PodeImprimir());
        // Asks for one particular operator without picking one, which must be refused.
        d.rgOperador->ItemIndex(1);
        ModalTeste::Clicar(*d.btnAplicar);
        d.rgOperador->ItemIndex(0);
        d.CB_NotaImpressa->Checked(false);
        d.CB_NotaNaoImpressa->Checked(false);
        ModalTeste::Clicar(*d.btnAplicar);
        // The query is still closed, which shows that both refusals came before the search ran.
        EXPECT_FALSE(d.QPesquisaTransferencias.Active());
        d.CB_NotaNaoImpressa->Checked(true);
        // No transfer exists on this day, so the filter is valid and the search runs but finds
        // nothing.
        d.Data1->Date(EncodeDate(2025, 1, 1));
        d.Data2->Date(EncodeDate(2025, 1, 1));
        ModalTeste::Clicar(*d.btnAplicar);
        EXPECT_EQ(d.LblRegistros->Caption(), "Reg. 0");
        // A double-click on the empty list neither closes the form nor adds a message; the exit
        // button ends the session.
        d.GrideDblClick(d.Gride);  // nothing to choose
        ModalTeste::Clicar(*d.BitBtnSair);
    });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_EQ(gravador.Textos(), (Lista{"Você deve selecionar um operador",
                                        "É obrigatório selecionar o filtro \"Nota impressa\" ou \"Nota não impressa\"!",
                                        "Não há transferências para o período informado !"}));
}

// The label mode turns the search round: the station's store becomes the destination and the
// origin is left open. The right then locks the destination side, not the origin.
TEST_F(PesquisaTransferenciasBanco, EtiquetasPartemDoDestinoEDireitoTravaALoja)
{
    mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'ResumodoDiaPorOperador', 'S')");
    std::unique_ptr<TfrmPesquisaTransferencias> f(NovoForm<TfrmPesquisaTransferencias>(nullptr));
    // Set before ShowModal, since the script checks the starting position of both store groups.
    f->setPequisaEtiquetas(true);
    ModalTeste::Registrar<TfrmPesquisaTransferencias>([](TfrmPesquisaTransferencias& d) {
        EXPECT_EQ(d.RGLojaOrigem->ItemIndex(), 0);
        EXPECT_EQ(d.RGLojaDestino->ItemIndex(), 1);
        EXPECT_EQ(d.ComboLojaDestino->Text(), "01");
        EXPECT_FALSE(d.RGLojaDestino->Enabled());
        EXPECT_FALSE(d.ComboLojaDestino->Enabled());
        EXPECT_TRUE(d.RGLojaOrigem->Enabled());
        ModalTeste::Clicar(*d.btnAplicar);
        // Into the station's store, note not printed (the default).
        EXPECT_EQ(Pedidos(d.QPesquisaTransferencias), Lista{"T2"});
        d.GrideDblClick(d.Gride);
    });
    ASSERT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(f->QPesquisaTransferencias.FieldByName("PEDIDO").AsString(), "T2");
}

} // namespace
