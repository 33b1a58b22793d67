/*
 * Checks the notice board from two sides: the functions that load price changes and open transfers
 * into in-memory tables, and the form that shows them. The rows are inserted once for the suite,
 * while the working date, the store and the two switches are globals that are set before each test
 * and put back after it. Loader tests call the functions on the fixture's own tables and read the
 * result row by row. Form tests first register a callback through Olhar and then call Abrir,
 * because the board is modal and the callback has to play the user while it is up.
 */
#include "shell/MestreDeTeste.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaExcel.h"
#include "estoque/uFrmConfirmaTransf.h"
#include "plataforma/vcl/Menus.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "programa/uFrmPrincipal.h"
#include "programa/uFrmProd01Avisos.h"
#include "shell/uParametros.h"
#include "plataforma/escritorio/Planilha.h"
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// What the desktop was asked to open.
struct PlanilhasAbertas {
    int abertas = 0;
    PlanilhasAbertas()
    {
        // The comma operator counts the call and then yields true, so the export takes the file as
        // opened. The path is ignored.
        TAplicacaoPlanilha::AbrirArquivo = [this](const std::string&) { return ++abertas, true; };
    }
    // The hook is static and the lambda holds this, so it has to be cleared before the counter
    // goes out of scope.
    ~PlanilhasAbertas() { TAplicacaoPlanilha::AbrirArquivo = nullptr; }
};

// Working date 14.03.2026 at store 01. Price changes of the audit trail: product 00001 by ANA (sale price
// three times, promotion once) and by CIRO (promotion start), 00002 on the first moment of yesterday, 00003
// four days ago; rows of another table or field never count. Transfers to store 01: T1 of yesterday, T2 of
// three days ago (two items of kind 3, one of another kind), T3 already confirmed, T4 to another store, T5
// of two days ago with its document.
class Avisos : public ComOsMestres {
protected:
    // Runs once before the tests of the suite. The base goes first because the inserts below need
    // the connection of modelo.
    static void SetUpTestSuite()
    {
        ComOsMestres::SetUpTestSuite();
        for (const char* sql : {
                 "insert into USUARIO (CODIGO, NOME) values (5, 'ANA')",
                 "insert into USUARIO (CODIGO, NOME) values (7, 'CIRO')",
                 "insert into PROD01 (CODPROD, DESCR, REFE, VENDA, PROMOCAO) values ('00001', 'CAFE', 'C1', 12.5, 11)",
                 "insert into PROD01 (CODPROD, DESCR, REFE, VENDA) values ('00002', 'ACUCAR', 'A1', 4)",
                 "insert into PROD01 (CODPROD, DESCR, REFE, VENDA) values ('00003', 'ARROZ', 'R1', 20)",
                 "insert into LOJA01 (CODLOJA, DESCLOJA) values ('01', 'MATRIZ')",
                 "insert into LOJA01 (CODLOJA, DESCLOJA) values ('02', 'FILIAL CENTRO')",
             })
            modelo->Conexao().ExecSQL(sql);
        // With a period of one day the cut-off is 13.03 at 00:00, so the row of 00002 pins a lower
        // bound that is inclusive. Six rows fall within that period and count; they collapse into
        // three groups of product and user: 00001 with ANA (four rows), 00001 with CIRO (one) and
        // 00002 with ANA (one).
        const struct { const char *chave, *campo, *data, *tabela; int usuario; } auditoria[] = {
            {"00001", "VENDA", "2026-03-13 08:00:00", "PROD01", 5},
            {"00001", "VENDA", "2026-03-13 09:00:00", "PROD01", 5},
            {"00001", "VENDA", "2026-03-14 07:30:00", "PROD01", 5},
            {"00001", "PROMOCAO", "2026-03-13 10:00:00", "PROD01", 5},
            {"00001", "INIPROM", "2026-03-14 08:00:00", "PROD01", 7},
            {"00001", "DESCR", "2026-03-14 08:00:00", "PROD01", 5},
            {"00001", "VENDA", "2026-03-14 08:00:00", "CLIE01", 5},
            {"00002", "FIMPROM", "2026-03-13 00:00:00", "PROD01", 5},
            {"00003", "VENDA", "2026-03-10 12:00:00", "PROD01", 5},
        };
        // The doubled quotes become single ones in the stored text: for product 00001 the column
        // holds CODPROD='00001', and the loader has to get the product code back out of that.
        for (const auto& a : auditoria)
            modelo->Conexao().ExecSQL(std::string("insert into AD_GERAL_TEXTO (COD_USR, DATA, OPERACAO, NOME_TABELA, "
                                                  "NOME_CHAVEANDVALUE, NOME_CAMPO) values (") +
                                      std::to_string(a.usuario) + ", '" + a.data + "', 'A', '" + a.tabela +
                                      "', 'CODPROD=''" + a.chave + "''', '" + a.campo + "')");
        // CONDICAO carries the destination store and FONE the confirmation. T1, T2 and T5 go to 01
        // with a null FONE and are open; T3 has OK, and T4 goes to 03.
        const struct { const char *pedido, *data, *condicao, *fone; } pedidos[] = {
            {"T1", "2026-03-13", "01", nullptr}, {"T2", "2026-03-11", "01", nullptr},
            {"T3", "2026-03-10", "01", "OK"},    {"T4", "2026-03-10", "03", nullptr},
            {"T5", "2026-03-12", "01", nullptr},
        };
        for (const auto& p : pedidos) {
            // A missing FONE has to reach the statement as an unquoted null. In quotes it would be
            // a text of four letters and no longer an open transfer's null.
            modelo->Conexao().ExecSQL(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, FONE, "
                                                  "OPERADOR) values ('") +
                                      p.pedido + "', '3', '" + p.data + "', '02', '" + p.condicao + "', " +
                                      (p.fone ? std::string("'") + p.fone + "'" : std::string("null")) + ", '001')");
            // One item of 2 x 10 per transfer, so its total starts at 20.
            modelo->Conexao().ExecSQL(std::string("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, "
                                                  "PRECO) values ('") +
                                      p.pedido + "', '02', '3', '00001', '001', 2, 10)");
        }
        // T2 gets a second item of 1 x 5.5, which takes its total to 25.50. The row of kind 4
        // would add 10,000, so the total shows at once if the filter on the kind is lost.
        for (const char* sql : {
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) "
                 "values ('T2', '02', '3', '00002', '001', 1, 5.5)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) "
                 "values ('T2', '01', '4', '00002', '001', 100, 100)",
                 "insert into NOTA01 (PEDIDO, NUMERO) values ('T5', '000123')",
             })
            modelo->Conexao().ExecSQL(sql);
    }

    void SetUp() override
    {
        ComOsMestres::SetUp();
        // These globals outlive the test, so the values found here are kept for TearDown to put
        // back.
        antesData = vDataHoje;
        antesServidor = vDataServidor;
        antesLoja = vCfg_LOJA;
        vDataHoje = EncodeDate(2026, 3, 14);
        // The transfer control refuses a working date other than the server's.
        vDataServidor = vDataHoje - 1;
        vCfg_LOJA = "01";
        // Both notices start switched off, and a test turns on those it wants to see.
        vPar_Prod01AlteraPrecoRecent = vPar_Pedi01Tipo3EmAberto = false;
        // Gives the fixture's own tables their columns, which the loaders need. The form fills
        // tables of its own, so the form tests do not touch these.
        Avisos_CriarTabelas(avisos, precos, transferencias);
    }
    void TearDown() override
    {
        vPar_Prod01AlteraPrecoRecent = vPar_Pedi01Tipo3EmAberto = false;
        // Some tests point this global at the fixture's principal, which is destroyed with the
        // test.
        frmPrincipal = nullptr;
        vDataHoje = antesData;
        vDataServidor = antesServidor;
        vCfg_LOJA = antesLoja;
        ComOsMestres::TearDown();
    }

    // Replaces the whole parameter table. An entry is the raw text of the two SQL values, quotes
    // included, so an empty list means that no parameter is set. The data set is opened again at
    // the end, after the rows are in place.
    void Parametros(const std::vector<std::string>& linhas)
    {
        mestre->Escrever("delete from PARAM01_MODULO");
        for (const std::string& l : linhas)
            mestre->Escrever("insert into PARAM01_MODULO (MODULO, ENTRAR) values (" + l + ")");
        DMMaster->AbrirCdsParam01_Modulo();
    }

    // What the board showed when the test's user looked at it.
    struct Visto {
        bool mostrado = false, fechouSozinho = false, excel = false;
        // Starts at a page that no test expects, so a callback that never ran cannot pass for a
        // result.
        TFrmProd01AvisosTela tela = TpNda;
        std::string titulo, venda;
        int avisos = 0;
        int sobraTransferencias = 0;  // the transfer grid's width beyond its columns and 40 pixels
    };
    // Call this before Abrir, which returns when the board is closed. The callback keeps a
    // reference to v, so v has to outlive the showing, while depois is copied. Whoever passes
    // depois takes over the closing of a board that has not closed itself.
    void Olhar(Visto& v, std::function<void(TFrmProd01Avisos&)> depois = {})
    {
        ModalTeste::Registrar<TFrmProd01Avisos>([&v, depois](TFrmProd01Avisos& f) {
            v.mostrado = true;
            // A modal result already set here, before the callback clicks anything, means that the
            // board decided to close on its own.
            v.fechouSozinho = f.ModalResult() != mrNone;
            v.tela = f.vTipoTela;
            v.titulo = f.Caption();
            v.excel = f.btnExcel->Visible();
            v.avisos = f.cdsProd01Aviso.RecordCount();
            v.sobraTransferencias = f.DBGrid3->Width() - core::DBGrid_LarguraColunas(f.DBGrid3) - 40;
            // The cell is read on the price page alone, where the grid has the changes loaded.
            if (f.vTipoTela == TpAtzPreco)  // the sale price of the first row as its grid shows it
                v.venda = f.DBGrid2->Celula(0, core::DBGrid_IndiceColuna(f.DBGrid2, "Venda"));
            // A board that stayed open needs someone to close it, or Abrir would not return. One
            // that already has its result is left alone.
            if (depois)
                depois(f);
            else if (!v.fechouSozinho)
                ModalTeste::Clicar(*f.btnSair);
        });
    }

    TVirtualTable avisos, precos, transferencias;
    TfrmPrincipal principal{nullptr};
    ModalTeste::Escopo modal;
    TDateTime antesData = 0, antesServidor = 0;
    std::string antesLoja;
};

// The parameter is stored as a name, a bar and a number within brackets. Every ",00" is taken out
// of the number, not just the last one: "1,0012,00" loses two of them and gives 112. A parameter
// marked 'N' counts as absent and yields the default of 2, whereas text that is no number yields 0
// and not the default.
TEST_F(Avisos, DiasDoParametroSemOsCentavos)
{
    const struct { std::vector<std::string> linhas; int dias; } casos[] = {
        {{}, 2},
        {{"'[Prod01AlteraPrecoRecentNDias|7,00]', 'S'"}, 7},
        {{"'[Prod01AlteraPrecoRecentNDias|1,0012,00]', 'S'"}, 112},
        {{"'[Prod01AlteraPrecoRecentNDias|7,00]', 'N'"}, 2},
        {{"'[Prod01AlteraPrecoRecentNDias|sete]', 'S'"}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas.empty() ? "nenhum" : c.linhas[0]);
        Parametros(c.linhas);
        EXPECT_EQ(Avisos_DiasDoParametro("Prod01AlteraPrecoRecentNDias", 2), c.dias);
    }
}

// One output row stands for a product and a user, with a counter for each price field and the date
// of the latest change. ANA's four changes of 00001 become one row with 3 for the sale price, 1
// for the promotion and the time 14.03 07:30. Rows come oldest date first, which is why 00002
// leads.
TEST_F(Avisos, PrecosAgrupadosPorProdutoEUsuario)
{
    EXPECT_EQ(Avisos_CarregarPrecos(precos, avisos, 1), 3);
    const struct { const char *codigo, *usuario; TDateTime data; int venda, promocao, inicio, fim; } esperado[] = {
        {"00002", "ANA", EncodeDate(2026, 3, 13), 0, 0, 0, 1},
        {"00001", "ANA", EncodeDate(2026, 3, 14) + EncodeTime(7, 30, 0), 3, 1, 0, 0},
        {"00001", "CIRO", EncodeDate(2026, 3, 14) + EncodeTime(8, 0, 0), 0, 0, 1, 0},
    };
    precos.First();
    for (const auto& e : esperado) {
        SCOPED_TRACE(std::string(e.codigo) + " " + e.usuario);
        // Stops the test when a row is missing, since the field checks below need a current
        // record.
        ASSERT_FALSE(precos.Eof());
        EXPECT_EQ(precos.FieldByName("CodProd").AsString(), e.codigo);
        EXPECT_EQ(precos.FieldByName("lkNomeUsuario").AsString(), e.usuario);
        // Dates are floating-point days. The tolerance of 1e-7 day is about 9 milliseconds, enough
        // for rounding and far below the second that the data is given in.
        EXPECT_NEAR(precos.FieldByName("lkAdGeralTexto_Data").AsDateTime(), e.data, 1e-7);
        EXPECT_EQ(precos.FieldByName("lkAdGeralTexto_QtVenda").AsInteger(), e.venda);
        EXPECT_EQ(precos.FieldByName("lkAdGeralTexto_QtPromocao").AsInteger(), e.promocao);
        EXPECT_EQ(precos.FieldByName("lkAdGeralTexto_QtIniProm").AsInteger(), e.inicio);
        EXPECT_EQ(precos.FieldByName("lkAdGeralTexto_QtFimProm").AsInteger(), e.fim);
        precos.Next();
    }
    EXPECT_TRUE(precos.Eof());
    // Moves the cursor to ANA's row of 00001; the checks that follow read the current record.
    precos.Locate("CodProd;lkNomeUsuario", TValores{"00001", "ANA"});
    EXPECT_EQ(precos.FieldByName("Descr").AsString(), "CAFE");
    EXPECT_EQ(precos.FieldByName("Venda").AsCurrency(), Currency::Ler("12,5"));
    // The display text has two fixed decimals while the plain text drops the trailing zero, so the
    // two must not be swapped where a price is shown.
    EXPECT_EQ(precos.FieldByName("Venda").DisplayText(), "12,50");
    EXPECT_EQ(precos.FieldByName("Venda").AsString(), "12,5");

    ASSERT_EQ(avisos.RecordCount(), 1);
    EXPECT_EQ(avisos.FieldByName("Id").AsInteger(), TpAtzPreco);
    EXPECT_EQ(avisos.FieldByName("Descricao").AsString(), "Alterações de preços");
    EXPECT_EQ(avisos.FieldByName("Qt").AsInteger(), 3);
    // With a single notice the board goes straight to that notice's page instead of the list.
    EXPECT_EQ(Avisos_PaginaInicial(avisos), TpAtzPreco);

    // Changed price cells in the legend colour, on the grid row of ANA's change of 00001.
    const struct { const char* campo; TColor cor; } cores[] = {
        {"Venda", cAvisos_CorAlteracao}, {"Promocao", cAvisos_CorAlteracao}, {"IniProm", clWhite},
        {"FimProm", clWhite}, {"Descr", clYellow},
    };
    // Row 1 is the second row, counted from zero. Its counters are 3 and 1 for Venda and Promocao
    // and 0 for the two dates, so the first pair is coloured and the second is white. Descr has no
    // counter and gets back the colour passed in, here yellow.
    for (const auto& c : cores) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(Avisos_CorPreco(precos, 1, c.campo, clYellow), c.cor);
    }

    // Seven days reach the change of 00003.
    precos.EmptyTable();
    avisos.EmptyTable();
    // The cut-off moves to 07.03, so the change of 10.03 joins as a fourth group and, being the
    // oldest, comes first.
    EXPECT_EQ(Avisos_CarregarPrecos(precos, avisos, 7), 4);
    precos.First();
    EXPECT_EQ(precos.FieldByName("CodProd").AsString(), "00003");
}

// Here the number of days is a minimum age, the reverse of the price loader's period. With 2 days
// the limit is 12.03: T2 of 11.03 and T5 of 12.03 are listed, oldest first, and T1 of 13.03 is
// still too young.
TEST_F(Avisos, TransferenciasEmAbertoAPartirDaIdade)
{
    EXPECT_EQ(Avisos_CarregarTransferencias(transferencias, avisos, 2), 2);
    transferencias.First();
    EXPECT_EQ(transferencias.FieldByName("Pedido").AsString(), "T2");
    // 2 x 10 plus 1 x 5.5; the row of kind 4 stays out.
    EXPECT_EQ(transferencias.FieldByName("VlTotal").AsCurrency(), Currency::Ler("25,50"));
    EXPECT_EQ(transferencias.FieldByName("VlTotal").DisplayText(), "25,50");
    // T2 has no row in NOTA01, so the looked-up document number is empty and the transfer is
    // listed all the same.
    EXPECT_EQ(transferencias.FieldByName("lkNota01_Numero").AsString(), "");
    EXPECT_EQ(transferencias.FieldByName("lkLoja01Origem_Descloja").AsString(), "FILIAL CENTRO");
    EXPECT_EQ(transferencias.FieldByName("lkLoja01Destino_Descloja").AsString(), "MATRIZ");
    transferencias.Next();
    EXPECT_EQ(transferencias.FieldByName("Pedido").AsString(), "T5");
    EXPECT_EQ(transferencias.FieldByName("lkNota01_Numero").AsString(), "000123");
    EXPECT_EQ(transferencias.FieldByName("Data").AsString(), "12/03/2026");
    ASSERT_EQ(avisos.RecordCount(), 1);
    EXPECT_EQ(avisos.FieldByName("Descricao").AsString(), "Transferências em aberto para confirmação");
    EXPECT_EQ(avisos.FieldByName("Qt").AsInteger(), 2);

    // One day of age reaches yesterday's transfer.
    transferencias.EmptyTable();
    EXPECT_EQ(Avisos_CarregarTransferencias(transferencias, avisos, 1), 3);
    // The notices were not emptied between the loads, so the counts add up: 2 from the first and 3
    // from the second.
    EXPECT_EQ(avisos.FieldByName("Qt").AsInteger(), 5);
    EXPECT_EQ(Avisos_PaginaInicial(avisos), TpPedi01Tipo3EmAberto);
    Avisos_CarregarPrecos(precos, avisos, 1);
    // As soon as a second notice exists the list is the first page.
    EXPECT_EQ(Avisos_PaginaInicial(avisos), TpPrincipal);
}

// With both switches off Abrir returns without showing a form, so no callback is registered here.
TEST_F(Avisos, SemParametrosNadaAbre)
{
    TFrmProd01Avisos::Abrir(&principal, AvisosInicializacao);
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

TEST_F(Avisos, SoPrecosAbreNaPaginaDePrecos)
{
    vPar_Prod01AlteraPrecoRecent = true;
    Visto v;
    Olhar(v);
    TFrmProd01Avisos::Abrir(&principal, AvisosBotao);
    ASSERT_TRUE(v.mostrado);
    EXPECT_FALSE(v.fechouSozinho);
    EXPECT_EQ(v.tela, TpAtzPreco);
    EXPECT_EQ(v.titulo, "Alterações de preços");
    EXPECT_TRUE(v.excel);
    // The first row is the oldest change, that of 00002, and its price of 4 is shown with two
    // decimals.
    EXPECT_EQ(v.venda, "4,00");

    // Nothing changed within the period: the board closes itself.
    vDataHoje = EncodeDate(2026, 4, 1);
    // The latest change in the audit trail is now 18 days old. A second Visto keeps the first
    // showing's values from hiding a callback that did not run.
    Visto vazio;
    Olhar(vazio);
    TFrmProd01Avisos::Abrir(&principal, AvisosBotao);
    ASSERT_TRUE(vazio.mostrado);
    EXPECT_TRUE(vazio.fechouSozinho);
    EXPECT_EQ(vazio.avisos, 0);
}

// The four counter columns serve the colouring and must not reach the workbook, yet they have to
// be visible again afterwards. The keys are tried in the same showing: Ctrl+Delete must not remove
// a row, and Esc closes the board.
TEST_F(Avisos, ExportaPrecosSemAsContagensETeclas)
{
    vPar_Prod01AlteraPrecoRecent = true;
    Visto v;
    std::vector<bool> contagensVisiveis;
    bool habilitado = false;
    int linhas = -1;
    PlanilhasAbertas abertas;
    std::vector<std::string> titulos, titulosContagens;
    Olhar(v, [&](TFrmProd01Avisos& f) {
        ModalTeste::Clicar(*f.btnExcel);  // the workbook opened, then the board as it was
        habilitado = f.Enabled() && f.btnExcel->Enabled() && f.Widget()->updatesEnabled();
        TFolhaPlanilha& folha = core::Excel_Aplicacao()->ActiveSheet();
        // Walks along the heading row until there is no cell, which marks the end of the columns.
        for (int c = 1; folha.Celula(1, c); ++c)
            titulos.push_back(folha.Celula(1, c)->Text());
        for (const char* campo : {"lkAdGeralTexto_QtVenda", "lkAdGeralTexto_QtPromocao", "lkAdGeralTexto_QtIniProm",
                                  "lkAdGeralTexto_QtFimProm"}) {
            contagensVisiveis.push_back(f.cdsProdi01PrecoAlteracao.FieldByName(campo).Visible());
            titulosContagens.push_back(f.cdsProdi01PrecoAlteracao.FieldByName(campo).DisplayLabel());
        }
        // The handler gets the key by reference and sets it to 0 to swallow it. The three rows
        // still present afterwards show that nothing was deleted.
        Word tecla = VK_DELETE;
        f.DBGrid2->OnKeyDown(f.DBGrid2, tecla, TShiftState(ssCtrl));
        EXPECT_EQ(tecla, 0);
        linhas = f.cdsProdi01PrecoAlteracao.RecordCount();
        // Nothing else in this callback closes the board, so Abrir returns because Esc works.
        tecla = VK_ESCAPE;
        f.OnKeyDown(&f, tecla, TShiftState());
    });
    TFrmProd01Avisos::Abrir(&principal, AvisosBotao);
    EXPECT_TRUE(gravador.Textos().empty());
    EXPECT_EQ(abertas.abertas, 1);
    // Guards the loop below, which would pass on an empty sheet without having compared anything.
    EXPECT_FALSE(titulos.empty());
    for (const std::string& t : titulosContagens)
        EXPECT_EQ(std::count(titulos.begin(), titulos.end(), t), 0) << t;
    EXPECT_TRUE(habilitado);
    EXPECT_EQ(contagensVisiveis, std::vector<bool>(4, true));
    EXPECT_EQ(linhas, 3);
}

TEST_F(Avisos, SoTransferenciasFechaOQuadroSozinho)
{
    vPar_Pedi01Tipo3EmAberto = true;
    // SetUp left the server date one day behind, which the transfer control refuses. So the board
    // closes itself on its transfer page whether the menu item is visible or not.
    for (bool menuVisivel : {false, true}) {
        SCOPED_TRACE(menuVisivel);
        frmPrincipal = menuVisivel ? &principal : nullptr;
        principal.Controledetransferncias1->Visible(menuVisivel);
        Visto v;
        Olhar(v);
        TFrmProd01Avisos::Abrir(&principal, AvisosInicializacao);
        ASSERT_TRUE(v.mostrado);
        EXPECT_TRUE(v.fechouSozinho);
        EXPECT_EQ(v.tela, TpPedi01Tipo3EmAberto);
        EXPECT_FALSE(v.excel);
        if (!menuVisivel) {  // its page, the store names fitted in steps of 5 to the grid laid out
            EXPECT_GE(v.sobraTransferencias, 0);
            EXPECT_LT(v.sobraTransferencias, 5);
        }
    }
}

TEST_F(Avisos, ControleDeTransferenciasAbertoPeloQuadro)
{
    vPar_Pedi01Tipo3EmAberto = true;
    // The two dates now agree, so the transfer control accepts to open.
    vDataServidor = vDataHoje;
    frmPrincipal = &principal;
    principal.Controledetransferncias1->Visible(true);
    using estoque::TFrmConfirmaTransf;
    std::string loja;
    bool pAviso = false;
    // Registers the user of the transfer control. With confirmaT2 that user confirms T2 directly
    // in the database while the control is open. The flag is captured by value because the
    // parameter is gone by the time the callback runs.
    auto confirmar = [&](bool confirmaT2) {
        ModalTeste::Registrar<TFrmConfirmaTransf>([&, confirmaT2](TFrmConfirmaTransf& f) {
            pAviso = f.pAviso;
            loja = f.ComboLojaDestino->Text();
            if (confirmaT2)
                mestre->Escrever("update PEDI01 set FONE = 'OK' where PEDIDO = 'T2'");
            f.ModalResult(mrOk);
        });
    };

    // The only notice: the control opens over the board, which then closes without its transfer page.
    confirmar(false);
    Visto v;
    bool naLista = false;
    // No click is needed here, as the board already has its result when it is looked at.
    Olhar(v, [&](TFrmProd01Avisos& f) { naLista = f.PageControl1->ActivePage() == f.tsAvisos; });
    TFrmProd01Avisos::Abrir(&principal, AvisosInicializacao);
    EXPECT_TRUE(v.fechouSozinho);
    EXPECT_TRUE(naLista);
    EXPECT_TRUE(pAviso);
    EXPECT_EQ(loja, "01");
    EXPECT_EQ(ModalTeste::Mostrados(),
              (std::vector<std::string>{"shell::TFrmProd01Avisos", "estoque::TFrmConfirmaTransf"}));

    // Beside the price notice: the transfers left open are counted again and the list comes back.
    vPar_Prod01AlteraPrecoRecent = true;
    confirmar(true);
    int abertas = -1;
    TFrmProd01AvisosTela tela = TpNda;
    Olhar(v, [&](TFrmProd01Avisos& f) {
        ASSERT_TRUE(f.cdsProd01Aviso.Locate("Id", TValor(int(TpPedi01Tipo3EmAberto))));
        // Acts on the notice under the cursor, hence the Locate before it. The call comes back
        // after the control has closed and the count has been renewed.
        f.AbrirAvisoAtual();
        tela = f.vTipoTela;
        // The notice is looked up again because the recount may have moved the cursor or dropped
        // the row; abertas stays at -1 in that case.
        if (f.cdsProd01Aviso.Locate("Id", TValor(int(TpPedi01Tipo3EmAberto))))
            abertas = f.cdsProd01Aviso.FieldByName("Qt").AsInteger();
        ModalTeste::Clicar(*f.btnSair);
    });
    TFrmProd01Avisos::Abrir(&principal, AvisosBotao);
    EXPECT_EQ(tela, TpPrincipal);
    // T2 was confirmed during the visit, and T1, one day old, is still below the age that counts.
    EXPECT_EQ(abertas, 1);  // T5 only
}

// The same button has two effects: on a notice's page it goes back to the list, and on the list it
// closes the board. Enter on a row of the list opens its page, so the pages seen are the price
// page and then the list.
TEST_F(Avisos, VariosAvisosListaEFecharVoltaALista)
{
    vPar_Prod01AlteraPrecoRecent = vPar_Pedi01Tipo3EmAberto = true;
    Visto v;
    std::vector<TFrmProd01AvisosTela> telas;
    bool abertoAposFechar = false;
    Olhar(v, [&](TFrmProd01Avisos& f) {
        ASSERT_TRUE(f.cdsProd01Aviso.Locate("Id", TValor(int(TpAtzPreco))));
        Word enter = VK_RETURN;
        f.DBGrid1->OnKeyDown(f.DBGrid1, enter, TShiftState());
        telas.push_back(f.vTipoTela);
        ModalTeste::Clicar(*f.btnSair);  // back to the list
        telas.push_back(f.vTipoTela);
        abertoAposFechar = f.Visible() && f.Caption() == "Quadro de avisos";
        ModalTeste::Clicar(*f.btnSair);
    });
    TFrmProd01Avisos::Abrir(&principal, AvisosBotao);
    ASSERT_TRUE(v.mostrado);
    EXPECT_EQ(v.tela, TpPrincipal);
    EXPECT_EQ(v.titulo, "Quadro de avisos");
    EXPECT_EQ(v.avisos, 2);
    EXPECT_EQ(telas, (std::vector<TFrmProd01AvisosTela>{TpAtzPreco, TpPrincipal}));
    EXPECT_TRUE(abertoAposFechar);
}

} // namespace
