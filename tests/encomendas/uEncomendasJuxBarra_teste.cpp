// The orders screen's tool bar rule (which controls show for the kind, the list and the settings) and the reset's
// release of a re-opened order's open mark on the test database, a row held by another station among them.
#include "encomendas/uEncomendasJuxBarra.h"
#include "encomendas/PedidoPresoEmOutraEstacao.h"
#include "plataforma/vcl/Forms.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include <gtest/gtest.h>
#include <memory>

using namespace encomendas;

namespace {

// Compares the whole tool bar as one line of text: each case fills a TBarraSituacao,
// EncomendasJux_Barra turns it into visibility flags, and Visiveis lists the names whose flag is
// set. Two smaller rules, for the fiscal pharmacy and for installations that never print, are
// checked by their arguments alone. The second half marks an order as open in PEDI01 and calls
// EncomendasJux_MarcaLiberar, first with the row free and then while another station holds it,
// reading the mark back from the database.
const char* const cNomes[] = {"TbNovo",         "Bevel2",     "TbExcluir",          "btnTabelaPreco",
                              "TbDevolucao",    "btnBrinde",  "btnUnificarPedido",  "btnDescProd",
                              "Bevel4",         "TbCancelar", "BtnAbrirEncomenda",  "btnContratoImprimir",
                              "btnEncomendaImprimir", "Bevel1", "TbCadClie",        "Bevel3",
                              "btnSair"};
// Names and flags are matched by position, so the list has to follow the order of the bar's items.
// This line catches a missing or extra name but not two swapped ones.
static_assert(std::size(cNomes) == cBarraItens);

// The visible controls, left to right.
std::string Visiveis(const TBarraEstado& e)
{
    std::string r;
    for (std::size_t i = 0; i < cBarraItens; ++i)
        if (e.Visivel[i])
            r += (r.empty() ? "" : " ") + std::string(cNomes[i]);
    return r;
}

TEST(EncomendasJux_Barra, BotoesPorTipoListaEAjustes)
{
    // Returns a fresh value for each case, so no change leaks into the next. Printing is not set
    // here yet shows in the first case, which means ImprimirPermitido starts out true.
    const auto base = [] {
        TBarraSituacao s;
        s.TrocaPermitida = true;
        s.TabelaDePrecos = true;
        s.EncomendaAbrir = true;
        return s;
    };
    // The lambdas in the rows are called on the spot, so each row stores a finished situation. The
    // comparison is on the full list, so a control that appears without being expected fails the
    // case too.
    const struct {
        const char* caso;
        TBarraSituacao s;
        const char* visiveis;
    } casos[] = {
        {"empty list", base(),
         "btnTabelaPreco TbDevolucao Bevel4 TbCancelar BtnAbrirEncomenda btnEncomendaImprimir Bevel1 TbCadClie Bevel3 "
         "btnSair"},
        {"empty list, simplified screen, no exchanges, never printing",
         [&] {
             // The price table and the opening of orders stay enabled from base(), yet only the
             // second still shows: the simplified screen hides the price table and the cancel
             // button by itself.
             TBarraSituacao s = base();
             s.Simplificada = true;
             s.TrocaPermitida = false;
             s.ImprimirPermitido = false;
             return s;
         }(),
         "BtnAbrirEncomenda Bevel1 TbCadClie Bevel3 btnSair"},
        {"items with the item discount",
         [&] {
             // Opening an order is still enabled here, but a list with items hides that button.
             TBarraSituacao s = base();
             s.TemItens = true;
             s.DescontoNoItem = true;
             return s;
         }(),
         "TbNovo Bevel2 TbExcluir btnTabelaPreco TbDevolucao btnBrinde btnDescProd Bevel4 TbCadClie Bevel3 btnSair"},
        {"a pharmacy's fiscal pre-sale offers no price table",
         [&] {
             // TabelaDePrecos stays true from base(), so the missing price table comes from
             // FarmaciaFiscal alone.
             TBarraSituacao s = base();
             s.FarmaciaFiscal = true;
             s.TrocaPermitida = false;
             s.EncomendaAbrir = false;
             return s;
         }(),
         "TbCancelar btnEncomendaImprimir Bevel1 TbCadClie Bevel3 btnSair"},
        {"reservation with items in a restaurant: no exchange, gift nor merge",
         [&] {
             // Exchanges remain permitted in the settings and are still not offered. Gift and
             // merge do show for a restaurant with items in the last case, so here it is the
             // reservation that removes them.
             TBarraSituacao s = base();
             s.Reserva = true;
             s.TemItens = true;
             s.Restaurante = true;
             s.TabelaDePrecos = false;
             return s;
         }(),
         "TbNovo Bevel2 TbExcluir Bevel4 btnContratoImprimir Bevel1 TbCadClie Bevel3 btnSair"},
        {"restaurant, empty list, a tab set, the counter panel hidden",
         [&] {
             // This case and the next differ only in BalcaoVisivel, which takes the merge button
             // away while the list is empty.
             TBarraSituacao s = base();
             s.Restaurante = true;
             s.ComandaDefinida = true;
             s.TabelaDePrecos = s.TrocaPermitida = s.EncomendaAbrir = false;
             return s;
         }(),
         "btnUnificarPedido TbCancelar btnEncomendaImprimir Bevel1 TbCadClie Bevel3 btnSair"},
        {"the same while the counter panel asks for the seller",
         [&] {
             TBarraSituacao s = base();
             s.Restaurante = true;
             s.ComandaDefinida = true;
             s.BalcaoVisivel = true;
             s.TabelaDePrecos = s.TrocaPermitida = s.EncomendaAbrir = false;
             return s;
         }(),
         "TbCancelar btnEncomendaImprimir Bevel1 TbCadClie Bevel3 btnSair"},
        {"restaurant with items: merge even while the panel is up",
         [&] {
             // Starts from the plain defaults instead of base(), and sets no tab: in a restaurant,
             // items in the list are enough for the merge button.
             TBarraSituacao s;
             s.Restaurante = true;
             s.TemItens = true;
             s.BalcaoVisivel = true;
             return s;
         }(),
         "TbNovo Bevel2 TbExcluir btnBrinde btnUnificarPedido Bevel4 TbCadClie Bevel3 btnSair"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const TBarraEstado e = EncomendasJux_Barra(c.s);
        EXPECT_EQ(Visiveis(e), c.visiveis);
        EXPECT_EQ(e.AbrirLegenda, c.s.Reserva ? "Abrir reserva" : "Abrir encomenda");
        EXPECT_EQ(e.PnlLocacaoReserva, c.s.Reserva);
    }
}

TEST(EncomendasJux_Barra, FarmaciaFiscalEInstalacoesSemImpressao)
{
    // The first argument must be true, together with either "S" or the third argument. The kind
    // "LocacaoReserva" rules the answer out even when all three hold.
    EXPECT_TRUE(EncomendasJux_FarmaciaFiscal(true, "S", false, "Encomenda"));
    EXPECT_TRUE(EncomendasJux_FarmaciaFiscal(true, "N", true, "Encomenda"));
    EXPECT_FALSE(EncomendasJux_FarmaciaFiscal(true, "N", false, "Encomenda"));
    EXPECT_FALSE(EncomendasJux_FarmaciaFiscal(false, "S", true, "Encomenda"));
    EXPECT_FALSE(EncomendasJux_FarmaciaFiscal(true, "S", true, "LocacaoReserva"));
    // Codes are compared exactly, with no trimming or change of case: "VX " with its blank does
    // not print, while "VX" and "qov" do.
    for (const char* codigo : {"QOV", "JQX", "VX ", "QAVO"})
        EXPECT_FALSE(EncomendasJux_ImprimirPermitido(codigo)) << codigo;
    for (const char* codigo : {"", "VX", "QOX", "qov"})
        EXPECT_TRUE(EncomendasJux_ImprimirPermitido(codigo)) << codigo;
}

// Order 0100001 of store 01 marked open by this station.
class MarcaLiberar : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // DESC2 is the open mark: '1' while a station has the order open, null once it is
        // released.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, DESC2) values ('0100001', 'B', '01', 'A', "
                         "'1')");
        dmPedido.reset(NovoForm<shell::TDmPedido>(nullptr));
    }
    void TearDown() override
    {
        // Application outlives the fixture, so whatever a failed release left on it must not reach
        // the next test.
        Application->Reiniciar();
        dmPedido.reset();
        ComOsMestres::TearDown();
    }
    std::string Marca()
    {
        return mestre->Ler("select coalesce(DESC2, '-') from PEDI01 where PEDIDO = '0100001'");
    }
    std::unique_ptr<shell::TDmPedido> dmPedido;
};

TEST_F(MarcaLiberar, LiberaOuJaNaoHaPedido)
{
    // True means that no mark is left to release, not that a row was changed; hence an order
    // already free and one that does not exist succeed as well.
    EXPECT_TRUE(EncomendasJux_MarcaLiberar(shell::DMMaster->IBServer, *dmPedido, "0100001"));
    EXPECT_EQ(Marca(), "-");
    EXPECT_TRUE(EncomendasJux_MarcaLiberar(shell::DMMaster->IBServer, *dmPedido, "0100001")) << "already free";
    EXPECT_TRUE(EncomendasJux_MarcaLiberar(shell::DMMaster->IBServer, *dmPedido, "0199999")) << "no such order";
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(MarcaLiberar, LinhaPresaEmOutraEstacaoDesisteSemEncerrarOPrograma)
{
    {
        // The inner block sets how long the row stays held: the object goes out of scope at the
        // closing brace, and only then can the release below succeed.
        encomendas_teste::PedidoPresoEmOutraEstacao preso(mestre->Arquivo(), "0100001");
        EXPECT_FALSE(EncomendasJux_MarcaLiberar(shell::DMMaster->IBServer, *dmPedido, "0100001"));
        EXPECT_FALSE(Application->Terminated()) << "a failed release must not end the program";
        // The attempts are limited, and one box for each shows that the function gave up after
        // exactly that number.
        EXPECT_EQ(gravador.Caixas().size(), std::size_t(cMarcaLiberarTentativas)) << "each attempt said why";
    }
    EXPECT_EQ(Marca(), "1");
    // The same call works once the row is free, so the failed attempts left nothing behind that
    // blocks a retry.
    EXPECT_TRUE(EncomendasJux_MarcaLiberar(shell::DMMaster->IBServer, *dmPedido, "0100001"));
    EXPECT_EQ(Marca(), "-");
}

} // namespace
