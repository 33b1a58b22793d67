/*
 * Exercises the sales search at three levels: the filter check, the SQL text with its parameters,
 * and the form driven through scripted modal sessions. The first two tests call plain functions;
 * the rest use a fixture that fills a small set of orders, customers and fiscal documents, so the
 * expected lists can be worked out by hand from those rows. Lists are compared in order, which
 * checks sorting together with filtering. Station store, operator, today's date and calling screen
 * are process-wide values, so the fixture sets them up and puts them back or clears them
 * afterwards.
 */
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "core/bibliotecaForms.h"
#include "estado/EmpresaPerfil.h"
#include "estado/Sessao.h"
#include "plataforma/escritorio/LeitorXlsx.h"
#include "plataforma/escritorio/Planilha.h"
#include "plataforma/vcl/GridsSelecao.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include <gtest/gtest.h>

namespace {

using namespace cadastros;
using Lista = std::vector<std::string>;

// An empty returned text means the filter is accepted. An order search needs a text and ignores
// the period, while the other keys tried here need a start day that is not after the end day.
TEST(PesquisaDeVendas, ValidacaoDaChave)
{
    // TDateTime counts days, with the hour as the fraction, so d14 + 0.7 is still 14 March, at
    // 16:48. The case using it starts later than it ends as a number, yet must pass because whole
    // days are compared.
    const TDateTime d14 = EncodeDate(2026, 3, 14), d10 = EncodeDate(2026, 3, 10);
    // Three spaces must be refused just like an empty text, so blanks do not count as an order
    // number.
    const struct { int chave; const char* texto; TDateTime ini, fim; const char* erro; } casos[] = {
        {pvPedido, "", d10, d14, "É necessário preencher o pedido!"},
        {pvPedido, "   ", d10, d14, "É necessário preencher o pedido!"},
        {pvPedido, "0100000001", d14, d10, ""},  // the period does not count for an order number
        {pvCliente, "", d14, d10, "Data inicial maior que data final"},
        {pvCupomFiscal, "45", d14, d10, "Data inicial maior que data final"},
        {pvCliente, "", d14 + 0.7, d14, ""},     // same day, whatever the hour
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        TPesquisaDeVendasFiltro f;
        f.Chave = c.chave;
        f.Texto = c.texto;
        f.DataIni = c.ini;
        f.DataFim = c.fim;
        EXPECT_EQ(PesquisaDeVendas_Validar(f), c.erro);
    }
}

// Sends quotes and wildcards through the text, store and hidden-order fields and checks that they
// stay out of the statement. Chave keeps its default here, under which the text goes to the NOME
// parameter.
TEST(PesquisaDeVendas, TextosDigitadosSoComoParametros)
{
    TPesquisaDeVendasFiltro f;
    f.Texto = "O'B%_";
    f.Loja = "0'1";
    f.OcultarPedido = "9' or '1'='1";
    core::TSqlParametros p;
    const std::string sql = PesquisaDeVendas_Sql(f, p);
    // The start of a value up to its quote is enough: finding O'B in the statement would mean the
    // text was pasted in instead of bound.
    for (const char* bruto : {"O'B", "0'1", "9'"})
        EXPECT_EQ(sql.find(bruto), std::string::npos) << bruto;
    // The value check sits inside a loop, so without this flag the test would pass when there is
    // no NOME parameter to look at.
    bool achou = false;
    for (const auto& [nome, valor] : p)
        if (nome == "NOME") {
            achou = true;
            // Typed wildcards get a backslash and one live % is added at the end, so O'B%_ becomes
            // O'B\%\_% and matches by the beginning of the name. The quote stays single because
            // the value is bound.
            EXPECT_EQ(valor.AsString(), "O'B\\%\\_%");
        }
    EXPECT_TRUE(achou);

    // An order number with "%" takes the period too; the "%" itself is a character to look for.
    f.Chave = pvPedido;
    f.Texto = "0100%";
    // One parameter set serves three statements, so it is emptied before the next is built to keep
    // earlier bindings out.
    p.clear();
    const std::string comPeriodo = PesquisaDeVendas_Sql(f, p);
    EXPECT_NE(comPeriodo.find(":DATAINI"), std::string::npos);
    // Without the %, the five digits are a plain piece of an order number and the period must drop
    // out of the statement.
    f.Texto = "01000";
    p.clear();
    EXPECT_EQ(PesquisaDeVendas_Sql(f, p).find(":DATAINI"), std::string::npos);
}

// Sales, returns, orders and rentals of two stores, with and without their fiscal documents.
class PesquisaDeVendasBanco : public ComOsMestres {
protected:
    // The orders cover one distinction each or nearly so: 0100000003 lies before March, 0100000007
    // is marked read by TPVENDA 'X', 0100000010 points to the grouped sale 0100000011, and the
    // return 0100000012 points to 0100000006. CODACES separates counter orders ('A') from rental
    // reservations ('L') among the type B rows. Changing one row shifts the expected lists of
    // several tests.
    void SetUp() override
    {
        // The base fixture has to run first because the inserts below go through its mestre.
        ComOsMestres::SetUp();
        tipoTelaAntes = shell::vPesquisa_TipoTela;
        lojaAntes = shell::vCfg_LOJA;
        operadorAntes = estado::sessao.V_OPERADOR;
        lidasAntes = shell::vAcesso_frmVendasAbrirEncomendasAposLida;
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        estado::sessao.V_OPERADOR = 5;
        // BRUNO 50% and BRUNO 50X differ in one character, so a % taken as a wildcard would return
        // both. The accented name covers letters outside ASCII.
        for (const char* c : {"'000001', 'ANA SILVA'", "'000002', 'BRUNO 50% LTDA'", "'000003', 'BRUNO 50X LTDA'",
                              "'000004', 'JOÃO ÇAPATEIRO'"})
            mestre->Escrever(std::string("insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values (") + c + ", 'N')");
        // The order inserts append this seller's code to each row, which is why lkVend01Nome can
        // be checked against a single name.
        mestre->Escrever("insert into VEND01 (VENDEDOR, NOMEVEND) values ('0001', 'VENDEDOR UM')");
        // PEDIDO, TIPO, DATA, LOJA, CODFORN, NF, NUMNOTA, BRUTO, DESCONTO, FRETE, CODACES, TPVENDA, PEDIDOORIGEM, CPF
        for (const char* p : {
                 "'0100000001', '1', '2026-03-14', '01', '000001', null, '000045', 100, 10, 5, null, null, null, '09:30'",
                 "'0100000002', '5', '2026-03-10', '01', '000001', null, null, 20, 0, null, null, null, null, null",
                 "'0100000003', '1', '2026-02-01', '01', '000001', '000777', null, 50, null, null, null, null, null, null",
                 "'0100000004', 'B', '2026-03-14', '01', '000001', null, null, 30, 0, 0, 'A', null, null, null",
                 "'0100000005', 'B', '2026-03-14', '01', '000001', null, null, 40, 0, 0, 'L', null, null, null",
                 "'0100000006', '1', '2026-03-14', '01', '000001', null, null, 60, 0, 0, 'L', null, null, null",
                 "'0100000007', '1', '2026-03-13', '01', '000001', null, null, 70, 0, 0, null, 'X', null, null",
                 "'0200000008', '1', '2026-03-14', '02', '000002', null, null, 80, 0, 0, null, null, null, null",
                 "'0200000009', '1', '2026-03-14', '02', '000003', null, null, 90, 0, 0, null, null, null, null",
                 "'0100000010', '1', '2026-03-12', '01', '000004', null, null, 11, 0, 0, null, null, '0100000011', null",
                 "'0100000011', 'H', '2026-03-12', '01', '000004', null, null, 11, 0, 0, null, null, null, null",
                 "'0100000012', '5', '2026-03-12', '01', '000004', null, null, 11, 0, 0, null, null, '0100000006', null",
             })
            mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, NF, NUMNOTA, BRUTO, "
                                         "DESCONTO, FRETE, CODACES, TPVENDA, PEDIDOORIGEM, CPF, VENDEDOR) values (") +
                             p + ", '0001')");
        // Order 0100000001 gets a valid document, and 0200000008 below gets one whose MOTIVO marks
        // it cancelled. ValoresDasLinhas expects the number of the first and blanks for the
        // second.
        mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, MODELO) values ('0100000001', '000123', '65')");
        mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, MODELO, MOTIVO) values ('0200000008', '000124', '65', "
                         "'CANCELADA')");
    }
    // The form is freed first, while the globals and what the base fixture provides are still in
    // place.
    void TearDown() override
    {
        delete frmPesquisaDeVendas;
        shell::vPesquisa_TipoTela = tipoTelaAntes;
        shell::vCfg_LOJA = lojaAntes;
        shell::vDataHoje = 0;
        estado::sessao.V_OPERADOR = operadorAntes;
        shell::vAcesso_frmVendasAbrirEncomendasAposLida = lidasAntes;
        ComOsMestres::TearDown();
    }

    // The period runs from 1 to 14 March, which takes in the fixture's orders except 0100000003 of
    // 1 February. Tests start from this filter and change one or two fields, so a difference in
    // the result points to that field.
    static TPesquisaDeVendasFiltro Filtro(const std::string& tela, int chave = pvCliente, const std::string& texto = "")
    {
        TPesquisaDeVendasFiltro f;
        f.TipoTela = tela;
        f.Chave = chave;
        f.Texto = texto;
        f.DataIni = EncodeDate(2026, 3, 1);
        f.DataFim = EncodeDate(2026, 3, 14);
        return f;
    }
    // Runs the search into a fresh table and returns the order numbers in row order, so a
    // comparison with the result also checks the sorting.
    Lista Pedidos(const TPesquisaDeVendasFiltro& f)
    {
        TIBCQuery q;
        TClientDataSet t;
        PesquisaDeVendas_CriarTabela(t);
        // EXPECT is used because ASSERT macros return without a value and do not compile in a
        // function that returns a list.
        EXPECT_TRUE(PesquisaDeVendas_Executar(q, f, t));
        Lista r;
        for (t.First(); !t.Eof(); t.Next())
            r.push_back(t.FieldByName("PEDIDO").AsString());
        return r;
    }
    // Grants or denies a right to user 5, the operator set in SetUp. The statement updates an
    // existing row for the same user and module or inserts one, so it can be repeated without
    // leaving duplicates.
    void Direito(const char* modulo, const char* entrar)
    {
        mestre->Escrever(std::string("update or insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, '") + modulo +
                         "', '" + entrar + "') matching (USUARIO, MODULO)");
    }

    ModalTeste::Escopo modal;
    // Values of the process-wide settings from before the test. TearDown writes them back so that
    // later tests do not inherit this fixture's store, operator or screen.
    std::string tipoTelaAntes, lojaAntes;
    std::uint32_t operadorAntes = 0;
    bool lidasAntes = false;
};

// The calling screen decides which order types are listed. Rows come by date descending and then
// by number: the four orders of 14 March, then those of the 12th, then 0100000002 of the 10th.
TEST_F(PesquisaDeVendasBanco, TiposPelaTelaQueChamou)
{
    TPesquisaDeVendasFiltro h = Filtro(shell::TipoTela_Venda);
    // With this flag the grouped sale 0100000011 is listed and 0100000010, which names it as its
    // origin, disappears. An origin alone does not hide a row: in the till case 0100000012 also
    // has one, but it points to an ordinary sale and stays.
    h.Pedi01TipoH = true;
    TPesquisaDeVendasFiltro tillH = Filtro(shell::TipoTela_VendaFrenteCaixa);
    tillH.Pedi01TipoH = true;
    TPesquisaDeVendasFiltro semImportados = Filtro(shell::TipoTela_VendaFrenteCaixa);
    // An order counts as imported when another names it in PEDIDOORIGEM. Here that removes
    // 0100000006, the origin of the return 0100000012, while the return itself stays.
    semImportados.OcultarPedImp = true;
    TPesquisaDeVendasFiltro semUm = Filtro(shell::TipoTela_Venda);
    semUm.OcultarPedido = "0200000008";
    TPesquisaDeVendasFiltro loja02 = Filtro(shell::TipoTela_Venda);
    loja02.Loja = "02";
    const struct { const char* caso; TPesquisaDeVendasFiltro filtro; Lista pedidos; } casos[] = {
        // Newest first; the read sale 0100000007 stays hidden without the right.
        {"till: sales and returns", Filtro(shell::TipoTela_VendaFrenteCaixa),
         {"0100000001", "0100000006", "0200000008", "0200000009", "0100000010", "0100000012", "0100000002"}},
        {"orçamento as the till", Filtro(shell::TipoTela_Orcamento),
         {"0100000001", "0100000006", "0200000008", "0200000009", "0100000010", "0100000012", "0100000002"}},
        {"sales only after the pre-sale print", Filtro(shell::TipoTela_Venda),
         {"0100000001", "0100000006", "0200000008", "0200000009", "0100000010"}},
        {"returns", Filtro(shell::TipoTela_Troca), {"0100000012", "0100000002"}},
        {"counter orders", Filtro(shell::TipoTela_Encomenda), {"0100000004"}},
        {"rental reservations", Filtro(shell::TipoTela_LocacaoReserva), {"0100000005"}},
        {"rentals", Filtro(shell::TipoTela_LocacaoLocacao), {"0100000006"}},
        {"grouped sales in place of their sales", h,
         {"0100000001", "0100000006", "0200000008", "0200000009", "0100000011"}},
        {"till with grouped sales", tillH,
         {"0100000001", "0100000006", "0200000008", "0200000009", "0100000011", "0100000012", "0100000002"}},
        {"imported orders left out", semImportados,
         {"0100000001", "0200000008", "0200000009", "0100000010", "0100000012", "0100000002"}},
        {"one order left out", semUm, {"0100000001", "0100000006", "0200000009", "0100000010"}},
        {"one store", loja02, {"0200000008", "0200000009"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(Pedidos(c.filtro), c.pedidos);
    }
}

// A full order number matches exactly, but a shorter piece is looked for anywhere in the number.
// So 00000 also finds 0100000003 of 1 February, last because it is the oldest, while 0100000007
// stays out as a read order.
TEST_F(PesquisaDeVendasBanco, ChavesDeProcura)
{
    const struct { int chave; const char* texto; Lista pedidos; } casos[] = {
        {pvPedido, "0100000003", {"0100000003"}},           // exactly that order, whatever its date
        {pvPedido, "00000", {"0100000001", "0100000006", "0200000008", "0200000009", "0100000010", "0100000003"}},
        {pvPedido, "010000%", {}},                          // "%" is a character, and the period applies
        {pvCupomFiscal, "45", {"0100000001"}},              // numnota 000045
        {pvCupomFiscal, "000045", {"0100000001"}},
        {pvCupomFiscal, "4A", {}},                          // no number: looked for as typed
        {pvCliente, "BRUNO 50%", {"0200000008"}},           // not BRUNO 50X
        {pvCliente, "BRUNO 50_", {}},
        {pvCliente, "JOÃO Ç", {"0100000010"}},
        {pvCliente, "' OR '1'='1", {}},
        {pvCliente, "ANA", {"0100000001", "0100000006"}},   // within the period
    };
    // The screen is fixed to sales, which explains the short name results: JOÃO has three orders,
    // but one is a return and one a grouped sale, leaving 0100000010.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Pedidos(Filtro(shell::TipoTela_Venda, c.chave, c.texto)), c.pedidos);
    }
}

// Whether read orders appear depends on the right, on a cancellation search and on the calling
// screen. The same filter object is changed between searches, so VerLidas must be switched off
// again before VendaExcluirUsar is tried alone.
TEST_F(PesquisaDeVendasBanco, PedidosLidosPeloDireito)
{
    TPesquisaDeVendasFiltro f = Filtro(shell::TipoTela_Venda, pvPedido, "0100000007");
    EXPECT_EQ(Pedidos(f), Lista{}) << "read orders are hidden without the right";
    f.VerLidas = true;
    EXPECT_EQ(Pedidos(f), Lista{"0100000007"});
    f.VerLidas = false;
    f.VendaExcluirUsar = true;
    EXPECT_EQ(Pedidos(f), Lista{"0100000007"}) << "a cancellation search hides them among counter orders only";
    // Marks the counter order and the rental reservation as read, so that the two screens can be
    // compared on the same condition.
    mestre->Escrever("update PEDI01 set TPVENDA = 'X' where PEDIDO in ('0100000004', '0100000005')");
    TPesquisaDeVendasFiltro encomenda = Filtro(shell::TipoTela_Encomenda);
    encomenda.VendaExcluirUsar = true;
    EXPECT_EQ(Pedidos(encomenda), Lista{});
    // Neither VerLidas nor VendaExcluirUsar is set here, so the row appears because of the screen
    // alone.
    TPesquisaDeVendasFiltro reserva = Filtro(shell::TipoTela_LocacaoReserva);
    EXPECT_EQ(Pedidos(reserva), Lista{"0100000005"}) << "rental reservations are listed read or not";
}

// Checks the derived columns. For 0100000001 the shown discount is 15, the 10 of the order plus 5
// of freight, yet the net value is 90, which is 100 less the 10 alone. LIGUIDO therefore cannot be
// recomputed from the two displayed columns. Null discount and freight, as in 0100000003, count as
// zero.
TEST_F(PesquisaDeVendasBanco, ValoresDasLinhas)
{
    TIBCQuery q;
    TClientDataSet t;
    PesquisaDeVendas_CriarTabela(t);
    // The text 0 occurs in the number of each order, so this one search also brings 0100000003
    // from outside the period.
    ASSERT_TRUE(PesquisaDeVendas_Executar(q, Filtro(shell::TipoTela_VendaFrenteCaixa, pvPedido, "0"), t));
    const struct { const char* pedido; const char* nf; const char* modelo; double bruto, desconto, liquido; } casos[] = {
        {"0100000001", "000123", "65", 100, 15, 90},  // the valid NFC-e's number; freight counted in the discount
        {"0100000003", "000777", "", 50, 0, 50},      // its own number
        {"0200000008", "", "", 80, 0, 80},            // the cancelled document does not count
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        // Locate moves the cursor that the following reads depend on, so a missing order ends the
        // test instead of comparing another row's values.
        ASSERT_TRUE(t.Locate("PEDIDO", TValor(c.pedido), {}));
        EXPECT_EQ(t.FieldByName("NF").AsString(), c.nf);
        EXPECT_EQ(t.FieldByName("Modelo").AsString(), c.modelo);
        EXPECT_DOUBLE_EQ(t.FieldByName("BRUTO").AsFloat(), c.bruto);
        EXPECT_DOUBLE_EQ(t.FieldByName("DESCONTO").AsFloat(), c.desconto);
        EXPECT_DOUBLE_EQ(t.FieldByName("LIGUIDO").AsFloat(), c.liquido);
        EXPECT_EQ(t.FieldByName("lkVend01Nome").AsString(), "VENDEDOR UM");
    }
    // The loop left the cursor on 0200000008, so the first order must be found again.
    ASSERT_TRUE(t.Locate("PEDIDO", TValor("0100000001"), {}));
    EXPECT_EQ(t.FieldByName("HORA").AsString(), "09:30");
    EXPECT_EQ(t.FieldByName("NUMNOTA").AsString(), "000045");
    EXPECT_EQ(t.FieldByName("NOME").AsString(), "ANA SILVA");
}

// Walks the form through an empty export, a refused period, a good search, an export and a choice
// with Enter, then reads the exported workbook back.
TEST_F(PesquisaDeVendasBanco, TelaProcuraEscolheEExporta)
{
    shell::vPesquisa_TipoTela = shell::TipoTela_Venda;
    std::vector<std::string> abertos;
    // Stands in for opening the finished file: it keeps the path for the checks below and reports
    // success, so no spreadsheet program is started.
    TAplicacaoPlanilha::AbrirArquivo = [&abertos](const std::string& a) { return abertos.push_back(a), true; };
    frmPesquisaDeVendas = NovoForm<TfrmPesquisaDeVendas>(nullptr);
    frmPesquisaDeVendas->Caption("Pesquisa de Vendas");
    // The script runs while ShowModal is in progress, so it has to be registered before that call.
    ModalTeste::Registrar<TfrmPesquisaDeVendas>([](TfrmPesquisaDeVendas& f) {
        EXPECT_EQ(f.lblPnlCaption->Caption(), "Pesquisa de Vendas");
        EXPECT_EQ(f.cbxOpcoes->Text(), "Cliente");
        EXPECT_EQ(f.RGLoja->ItemIndex(), 1);
        EXPECT_EQ(f.ComboLOJA->Text(), "01");
        EXPECT_TRUE(f.ComboLOJA->Visible());
        EXPECT_TRUE(f.RGLoja->Enabled());
        EXPECT_EQ(f.Data1->Date(), EncodeDate(2026, 3, 14));

        // An empty list has nothing to export.
        ModalTeste::Clicar(*f.btnExportar);

        // One day past the closing date of 14 March, which makes the period invalid for the next
        // Enter.
        f.Data1->Date(EncodeDate(2026, 3, 15));
        f.Procura->SetFocus();
        f.Procura->PressionarTecla(VK_RETURN);
        EXPECT_TRUE(f.vMsgScreenDialogs->pnlMsgScreen->Visible());
        EXPECT_EQ(f.vMsgScreenDialogs->lbllMsgScreen->Caption(), "Data inicial maior que data final");
        f.Procura->Digitar("a");
        EXPECT_FALSE(f.vMsgScreenDialogs->pnlMsgScreen->Visible()) << "a key in the edit hides the strip";

        f.Data1->Date(EncodeDate(2026, 3, 1));
        // Removes the letter typed to hide the message strip; otherwise it would become part of
        // the name searched.
        f.Procura->Clear();
        f.Procura->SetFocus();
        f.Procura->Digitar("ana");
        EXPECT_EQ(f.Procura->Text(), "ANA");
        f.Procura->PressionarTecla(VK_RETURN);
        // With the period open from 1 March, ANA has two unread sales in store 01: 0100000001 and
        // 0100000006.
        ASSERT_EQ(f.cdsPedi01.RecordCount(), 2);
        EXPECT_TRUE(f.DBGrid1->Focused());
        ModalTeste::Clicar(*f.btnExportar);

        // Enter takes the current row, so moving to the last one first shows that the choice
        // follows the cursor; the check after ShowModal expects 0100000006.
        f.cdsPedi01.Last();
        f.DBGrid1->PressionarTecla(VK_RETURN);
    });
    EXPECT_EQ(frmPesquisaDeVendas->ShowModal(), mrOk);
    EXPECT_EQ(frmPesquisaDeVendas->cdsPedi01.FieldByName("PEDIDO").AsString(), "0100000006");
    // One recorded message proves that the period error went to the strip on the form and not to a
    // dialog.
    EXPECT_EQ(gravador.Textos(), Lista{"Não existe informação selecionada."});
    // Two export clicks but one opened file: the click on the empty list produced nothing.
    ASSERT_EQ(abertos.size(), 1u);
    // The lambda refers to the local list abertos, so the hook must not stay in place after this
    // test.
    TAplicacaoPlanilha::AbrirArquivo = nullptr;

    const PlanilhaXlsx x = Xlsx_Ler(abertos[0]);
    EXPECT_EQ(x["A1"].valor, "Pesquisa de Vendas");
    EXPECT_EQ(x["A2"].valor, "Período de : ");
    // Dates are stored as whole day numbers, which TDateTime and the sheet count alike: 1 March
    // 2026 is 46082 and 14 March is 46095.
    EXPECT_EQ(x["B2"].valor, std::to_string(int(EncodeDate(2026, 3, 1))));
    EXPECT_EQ(x["C2"].valor, " até ");
    EXPECT_EQ(x["D2"].valor, std::to_string(int(EncodeDate(2026, 3, 14))));
    // Row 3 stays blank between the period and the headings, so data begins in row 5.
    EXPECT_FALSE(x.Tem("A3"));
    EXPECT_EQ(x["A4"].valor, "Pedido");
    EXPECT_EQ(x["H4"].valor, "Desconto");
    EXPECT_EQ(x["A5"].valor, "0100000001");
    EXPECT_EQ(x["H5"].valor, "15");
    EXPECT_EQ(x["J5"].valor, "90");
    EXPECT_EQ(x["A6"].valor, "0100000006");
}

// Uses one form instance for two modal sessions, to show what it keeps between them and how a
// right ties it to the station's store.
TEST_F(PesquisaDeVendasBanco, InstanciaGuardadaELojaTravada)
{
    // This right, when granted, locks the store choice to vCfg_LOJA. It is written before the form
    // is created so that the form finds it.
    Direito("ResumodoDiaPorOperador", "S");
    shell::vCfg_LOJA = "02";
    shell::vPesquisa_TipoTela = shell::TipoTela_VendaFrenteCaixa;
    frmPesquisaDeVendas = NovoForm<TfrmPesquisaDeVendas>(nullptr);
    frmPesquisaDeVendas->setMultiSelect(true);
    ModalTeste::Registrar<TfrmPesquisaDeVendas>([](TfrmPesquisaDeVendas& f) {
        EXPECT_FALSE(f.RGLoja->Enabled());
        EXPECT_FALSE(f.ComboLOJA->Enabled());
        EXPECT_EQ(f.ComboLOJA->Text(), "02");
        f.Procura->SetFocus();
        f.Procura->PressionarTecla(VK_RETURN);
        // Store 02 has two till orders on 14 March, 0200000008 and 0200000009; the cursor then
        // goes to the second.
        ASSERT_EQ(f.cdsPedi01.RecordCount(), 2);
        f.cdsPedi01.Last();
        f.DBGrid1->PressionarTecla(VK_RETURN);
    });
    EXPECT_EQ(frmPesquisaDeVendas->ShowModal(), mrOk);
    EXPECT_EQ(frmPesquisaDeVendas->PedidosSelecionados(), Lista{"0200000009"})
        << "the current row counts as chosen when nothing else is";

    // Shown again: the former result, searched again and back on the same order.
    mestre->Escrever("update PEDI01 set BRUTO = 95 where PEDIDO = '0200000009'");
    // Asks the next showing to repeat the search. The changed value of 95 tells a real new query
    // from the old rows, which held 90.
    frmPesquisaDeVendas->setAtualisarPesquisa(true);
    ModalTeste::Registrar<TfrmPesquisaDeVendas>([](TfrmPesquisaDeVendas& f) {
        EXPECT_EQ(f.cdsPedi01.FieldByName("PEDIDO").AsString(), "0200000009");
        EXPECT_DOUBLE_EQ(f.cdsPedi01.FieldByName("BRUTO").AsFloat(), 95);
        EXPECT_TRUE(f.DBGrid1->Focused());
        // Ctrl+Delete is the grid's usual shortcut for deleting a record, and in a search list it
        // must have no effect.
        f.DBGrid1->PressionarTecla(VK_DELETE, TShiftState(ssCtrl));
        EXPECT_EQ(f.cdsPedi01.RecordCount(), 2) << "Ctrl+Delete deletes no row";
        f.DBGrid1->PressionarTecla(VK_ESCAPE);
    });
    EXPECT_EQ(frmPesquisaDeVendas->ShowModal(), mrCancel);
}

// Selects rows out of order and leaves with the exit button: the selection is still readable after
// a cancel, and it comes back in list order, not in the order of selection.
TEST_F(PesquisaDeVendasBanco, VariasLinhasEscolhidas)
{
    shell::vPesquisa_TipoTela = shell::TipoTela_Venda;
    frmPesquisaDeVendas = NovoForm<TfrmPesquisaDeVendas>(nullptr);
    frmPesquisaDeVendas->setMultiSelect(true);
    ModalTeste::Registrar<TfrmPesquisaDeVendas>([](TfrmPesquisaDeVendas& f) {
        f.RGLoja->ItemIndex(0);  // the click searches every store
        EXPECT_FALSE(f.ComboLOJA->Visible());
        // The period is still the single day 14 March, which holds four visible sales over both
        // stores. Row indexes start at zero, so 3 is 0200000009 and 1 is 0100000006.
        ASSERT_EQ(f.cdsPedi01.RecordCount(), 4);
        DBGrid_SelecionaLinha(f.DBGrid1, 3, true);
        DBGrid_SelecionaLinha(f.DBGrid1, 1, true);
        ModalTeste::Clicar(*f.btnSair);
    });
    EXPECT_EQ(frmPesquisaDeVendas->ShowModal(), mrCancel);
    EXPECT_EQ(frmPesquisaDeVendas->PedidosSelecionados(), (Lista{"0100000006", "0200000009"}));
}

} // namespace
