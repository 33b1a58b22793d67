/*
 * Checks the search for customer orders, from two small pure rules (row style and the pause
 * between searches) through the query and its totals to the form itself. The fixture sets the
 * shell's store, date, screen type and access right, then writes customers and orders that each
 * pass or break a particular filter. Query tests open their own TIBCQuery, while form tests
 * register a handler that runs inside the modal loop. Time comes from a clock that the tests move
 * by hand, so the pause between searches can be checked without waiting.
 */
#include "cadastros/uPesquisaEncomendas.h"
#include "core/bibliotecaForms.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uEmpresaPerfil.h"
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using namespace cadastros;
using Lista = std::vector<std::string>;

// A TDateTime counts days, so this is midnight of the day; adding EncodeTime gives an hour within
// it and adding 1 gives the next day.
const TDateTime cHoje = EncodeDate(2026, 3, 14);

// The current moment passed in is 09:05:07, yet a production value of midnight today still counts
// as on time: whole days are compared, not hours. A zero date lies before any real day and so is
// late. An empty hour decides first and gives the default style whatever the date.
TEST(PesquisaEncomendas_Estilo, AtrasadaSoComHoraEProducaoAntesDoDia)
{
    const struct { const char* hora; TDateTime producao; TEncomendaEstilo estilo; } casos[] = {
        {"10:30", cHoje - 1, TEncomendaEstilo::Atrasada},
        {"10:30", cHoje, TEncomendaEstilo::NoPrazo},
        {"10:30", cHoje + EncodeTime(0, 0, 1, 0), TEncomendaEstilo::NoPrazo},
        {"10:30", cHoje + 5, TEncomendaEstilo::NoPrazo},
        {"10:30", 0, TEncomendaEstilo::Atrasada},    // no production day
        {"", cHoje - 1, TEncomendaEstilo::Padrao},   // without an hour the grid draws it
        {"", cHoje, TEncomendaEstilo::Padrao},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.hora) + " " + std::to_string(c.producao));
        EXPECT_EQ(PesquisaEncomendas_Estilo(c.hora, c.producao, cHoje + EncodeTime(9, 5, 7, 0)), c.estilo);
    }
}

// One second is 1/86400 of a day. The limit itself is excluded: exactly 2 seconds is refused and
// 2.5 seconds is accepted.
TEST(PesquisaEncomendas_PodeBuscar, MaisDeDoisSegundos)
{
    const TDateTime t = cHoje + EncodeTime(9, 5, 7, 0);
    const struct { TDateTime ultima; bool pode; } casos[] = {
        {t, false}, {t - 1.0 / 86400, false}, {t - 2.0 / 86400, false},
        {t - 2.5 / 86400, true}, {t - 20, true},  // the start value: the first search always runs
        {t - 1.0 / 24, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((t - c.ultima) * 86400);
        EXPECT_EQ(PesquisaEncomendas_PodeBuscar(c.ultima, t), c.pode);
    }
}

// Orders of stores 01 and 02 over a copy of a fresh database; the station is store 01 on 14.03.2026.
class PesquisaEncomendasBanco : public ComOsMestres {
protected:
    // Several rows fail on one point each: A004 belongs to store 02, A005 is dated one day before
    // the earliest search start of 10.03, A006 has TIPO '1', and A003 has CODACES 'L' and so shows
    // only for rental screens. In TPVENDA, 'X' marks an order as read, while null and 'V' count as
    // unread.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = cHoje;
        shell::vPesquisa_TipoTela = "VendaFrenteCaixa";
        shell::vAcesso_frmVendasAbrirEncomendasAposLida = false;
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('C00001', 'MARIA', '0')");
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('C00002', 'JOSE', '0')");
        // PEDIDO, TIPO, DATA, DTA_PRODUCAO, LOJA, CODFORN, CODACES, TPVENDA, CPF (the hour), BRUTO, DESCONTO
        for (const char* linha : {
                 "'A001', 'B', '14.03.2026', '13.03.2026', '01', 'C00001', 'E', null, '10:30', 100, 10",
                 "'A002', 'B', '14.03.2026', '14.03.2026', '01', 'C00001', 'E', 'X', '11:00', 50, 0",
                 "'A003', 'B', '14.03.2026', null, '01', 'C00002', 'L', null, null, 30, 0",
                 "'A004', 'B', '14.03.2026', '14.03.2026', '02', 'C00001', 'E', null, '10:00', 10, 0",
                 "'A005', 'B', '09.03.2026', '14.03.2026', '01', 'C00001', 'E', null, null, 10, 0",
                 "'A006', '1', '14.03.2026', '14.03.2026', '01', 'C00001', 'E', null, null, 10, 0",
                 "'A007', 'B', '12.03.2026', '15.03.2026', '01', 'C00002', 'E', 'V', '09:00', 20, 5",
                 "'A008', 'B', '10.03.2026', null, '01', 'C00001', 'E', null, null, 1234.5, 0.5",
                 "'A009', 'B', '14.03.2026', '14.03.2026', '01', 'C09999', 'E', null, null, 10, 0",  // no customer
             })
            mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, DTA_PRODUCAO, LOJA, CODFORN, "
                                         "CODACES, TPVENDA, CPF, BRUTO, DESCONTO) values (") + linha + ")");
    }
    void TearDown() override
    {
        delete PesquisaEncomendas;
        // Clears the hook that one test sets, so that its lambda does not answer for the next
        // test.
        PesquisaEncomendas_PafEcfHomologado = nullptr;
        ComOsMestres::TearDown();
    }

    // Walks the whole dataset and then restores the bookmark, so callers can go on reading fields
    // from the row they were on.
    static Lista Pedidos(TDataSet& ds)
    {
        Lista r;
        const int marca = ds.GetBookmark();
        for (ds.First(); !ds.Eof(); ds.Next())
            r.push_back(ds.FieldByName("PEDIDO").AsString());
        ds.GotoBookmark(marca);
        return r;
    }
    // Reads the first grid column, which holds the order number, so it checks what the grid shows
    // and not just what the dataset contains.
    static Lista Linhas(TDBGrid* g)
    {
        Lista r;
        for (int i = 0; i < g->RowCount(); ++i)
            r.push_back(g->Celula(i, 0));
        return r;
    }

    ModalTeste::Escopo escopo;
};

TEST_F(PesquisaEncomendasBanco, TiposPelaTelaLidasPeloDireitoDaLojaEDesdeAData)
{
    // The start date is inclusive: A008, dated 10.03, is found and A005, dated 09.03, is not. A002
    // is read, so it appears only when read orders are allowed, and then last. An empty screen
    // type behaves like the order screens.
    const struct { const char* tipoTela; bool verLidas; Lista pedidos; } casos[] = {
        {"VendaFrenteCaixa", false, {"A008", "A001", "A007"}},  // unread first, newest first
        {"VendaFrenteCaixa", true, {"A008", "A001", "A007", "A002"}},
        {"Encomenda", false, {"A008", "A001", "A007"}},
        {"", false, {"A008", "A001", "A007"}},
        {"LocacaoReserva", false, {"A003"}},  // rentals only
        {"LocacaoLocacao", true, {"A003"}},
    };
    TIBCQuery q(shell::DMMaster->IBServer);
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipoTela) + (c.verLidas ? " lidas" : ""));
        ASSERT_TRUE(PesquisaEncomendas_Abrir(q, EncodeDate(2026, 3, 10), "01", c.tipoTela, c.verLidas));
        EXPECT_EQ(Pedidos(q), c.pedidos);
    }
    // Starting at today drops A007 and A008, which leaves one row for the field checks. VALOR is
    // gross less discount, 100 - 10 = 90, and HORA is taken from the CPF column.
    ASSERT_TRUE(PesquisaEncomendas_Abrir(q, cHoje, "01", "VendaFrenteCaixa", false));
    EXPECT_EQ(Pedidos(q), (Lista{"A001"}));
    EXPECT_EQ(q.FieldByName("HORA").AsString(), "10:30");
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "MARIA");
    EXPECT_EQ(q.FieldByName("VALOR").DisplayText(), "90,00");
    EXPECT_EQ(q.FieldByName("NUMNOTA").DisplayLabel(), "Nº do Boleto");
}

TEST_F(PesquisaEncomendasBanco, TotaisNaoLidoLidoEGeral)
{
    TIBCQuery q(shell::DMMaster->IBServer);
    ASSERT_TRUE(PesquisaEncomendas_Abrir(q, EncodeDate(2026, 3, 10), "01", "VendaFrenteCaixa", true));
    // Row 2 of 4 is neither the first nor the last, so a total that left the cursor at either end
    // would be noticed.
    q.RecNo(2);
    const TPesquisaEncomendasTotais t = PesquisaEncomendas_Totalizar(q);
    EXPECT_EQ(t.NaoLido, Currency(1339));  // 1234,00 + 90,00 + 15,00: "V" is not read
    EXPECT_EQ(t.Lido, Currency(50));
    EXPECT_EQ(t.Geral, Currency(1389));
    EXPECT_EQ(q.RecNo(), 2) << "the cursor stays";
}

TEST_F(PesquisaEncomendasBanco, DuasBuscasEmDoisSegundosUmaConsulta)
{
    TForm chamador(nullptr);
    chamador.Height(700);
    PesquisaEncomendas = NovoForm<TPesquisaEncomendas>(nullptr);
    PesquisaEncomendas->setChamadoPeloForm(&chamador);
    ModalTeste::Registrar<TPesquisaEncomendas>([this](TPesquisaEncomendas& f) {
        EXPECT_EQ(f.lblPnlCaption->Caption(), "Pesquisa encomendas");
        EXPECT_EQ(f.Height(), 698) << "the caller's height less 2";
        EXPECT_FALSE(f.Pnl_Total->Visible()) << "totals only with the right";
        EXPECT_EQ(f.Data1->Date(), cHoje);
        EXPECT_EQ(Linhas(f.DBGrid1), (Lista{"A001"})) << "searched at the show";
        EXPECT_TRUE(f.DBGrid1->Focused());

        // Moving the start date back first makes an accepted search visible: it would list three
        // orders instead of A001 alone.
        f.Data1->Date(EncodeDate(2026, 3, 10));
        relogio.Avancar(2.0 / 86400);
        f.Data1->PressionarTecla(VK_RETURN);
        EXPECT_EQ(Linhas(f.DBGrid1), (Lista{"A001"})) << "2 seconds after the last search: ignored";
        ModalTeste::Clicar(*f.btnBuscar);
        EXPECT_EQ(Linhas(f.DBGrid1), (Lista{"A001"}));
        EXPECT_TRUE(f.btnBuscar->Enabled());

        // The clock is now 4.5 seconds past the search at show and 2.5 past the ignored attempts,
        // so the limit is exceeded from either point.
        relogio.Avancar(2.5 / 86400);
        ModalTeste::Clicar(*f.btnBuscar);
        EXPECT_EQ(Linhas(f.DBGrid1), (Lista{"A008", "A001", "A007"}));
        ModalTeste::Clicar(*f.btnBuscar);  // the clock did not move: the list stays as it is
        EXPECT_EQ(Linhas(f.DBGrid1), (Lista{"A008", "A001", "A007"}));

        // Rows count from zero, so 2 is the third order, A007, which Enter must hand over in
        // sPedidoE.
        f.DBGrid1->Row(2);
        f.DBGrid1->PressionarTecla(VK_RETURN);
    });
    EXPECT_EQ(core::MostraModal(&chamador, PesquisaEncomendas, false), mrOk);
    EXPECT_EQ(PesquisaEncomendas->sPedidoE, "A007");
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(PesquisaEncomendasBanco, ComODireitoLidasTotaisECoresDasLinhas)
{
    // Set before the form exists, so that both the list and the totals panel see the right from
    // the start.
    shell::vAcesso_frmVendasAbrirEncomendasAposLida = true;
    PesquisaEncomendas = NovoForm<TPesquisaEncomendas>(nullptr);
    std::map<int, bool> negrito;
    ModalTeste::Registrar<TPesquisaEncomendas>([&](TPesquisaEncomendas& f) {
        EXPECT_TRUE(f.Pnl_Total->Visible());
        EXPECT_EQ(Linhas(f.DBGrid1), (Lista{"A001", "A002"}));
        EXPECT_EQ(f.Lbl_TotalizadorNLido->Caption(), "90,00");
        EXPECT_EQ(f.Lbl_TotalizadorLido->Caption(), "50,00");
        EXPECT_EQ(f.Lbl_Totalizador->Caption(), "140,00");

        // Wraps the form's own draw handler instead of replacing it. The original must run first,
        // because the bold style is read from the canvas font after it has prepared the cell. The
        // map keeps one result per row, written again for each column drawn.
        auto desenhar = f.DBGrid1->OnDrawColumnCell;
        f.DBGrid1->OnDrawColumnCell = [&, desenhar](TObject* s, const TRect& r, int col, TColumn* c,
                                                     TGridDrawState st) {
            desenhar(s, r, col, c, st);
            negrito[f.DBGrid1->LinhaDesenhada()] = f.DBGrid1->Canvas().Font().Style().Contains(fsBold);
        };
        f.Data1->SetFocus();  // the selection shows only while the grid has the focus
        // Grabbing the widget paints it at once, which also runs the wrapped handler and fills the
        // map read below.
        const QImage img = f.DBGrid1->Widget()->grab().toImage();
        // Samples a point 2 pixels in from the lower right corner of the cell, to get the row's
        // background and not its border.
        auto cor = [&](int row) {
            const TRect r = f.DBGrid1->CellRect(3, row);
            return img.pixelColor(r.Right - 2, r.Bottom - 2);
        };
        // A001 has an hour and was produced on 13.03, so it is red and bold; A002 is due on 14.03
        // and stays plain.
        EXPECT_EQ(cor(0), QColor(255, 89, 89)) << "produced yesterday";
        EXPECT_EQ(cor(1), QColor(Qt::white)) << "due today";
        EXPECT_TRUE(negrito[0]);
        EXPECT_FALSE(negrito[1]);

        f.DBGrid1->PressionarTecla(VK_ESCAPE);
    });
    EXPECT_EQ(PesquisaEncomendas->ShowModal(), mrCancel);
    EXPECT_TRUE(PesquisaEncomendas->sPedidoE.empty());
}

TEST_F(PesquisaEncomendasBanco, RestauranteEHomologacaoPafMudamAsColunas)
{
    // Finds the columns by field name, so the check does not depend on their position in the grid.
    const auto colunas = [](TPesquisaEncomendas& f) {
        return std::make_pair(f.DBGrid1->Columns()[f.DBGrid1->Columns().IndexOf("NUMNOTA")]->Title().Caption(),
                              f.DBGrid1->Columns()[f.DBGrid1->Columns().IndexOf("TPVENDA")]->Visible());
    };
    std::unique_ptr<TPesquisaEncomendas> comum(NovoForm<TPesquisaEncomendas>(nullptr));
    EXPECT_EQ(colunas(*comum), std::make_pair(std::string("Nº do Boleto"), true));

    // Changed between the two constructions, because the form settles its columns when it is
    // created; neither form is ever shown here.
    shell::vLojaMod_FrmRestaurante = true;
    PesquisaEncomendas_PafEcfHomologado = [] { return true; };
    std::unique_ptr<TPesquisaEncomendas> restaurante(NovoForm<TPesquisaEncomendas>(nullptr));
    EXPECT_EQ(colunas(*restaurante), std::make_pair(std::string("Comanda/Mesa"), false));
}

} // namespace
