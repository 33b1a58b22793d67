// The full closing's customer field on its real controls, without the screen: the screen's entry points and
// hooks are recorded. What the code's exit runs depends on who left it (the sales screen sets the code itself).
#include "fechamento/uFecharVendaClienteTela.h"
#include "ControlesDeTeste.h"
#include "core/bibliotecaControles.h"
#include <gtest/gtest.h>

using namespace fechamento;

namespace uFecharVendaClienteTela_teste {

// The controls and kept state of the screen, and its entry points as they were called.
struct Tela : TFecharVendaControles, TFecharVendaCamposEstado, ControlesDeTeste::TEntradasSemEfeito {
    // One log serves the overridden entry point and the hooks, so comparing it checks the order of
    // the calls across both as well as their presence.
    std::vector<std::string> chamadas;
    bool aceita = true;
    // The sender tells who asked for the lookup. The search button, another control and null are
    // logged apart, so a test notices when the wrong one is passed on.
    bool ClienteResolver(TObject* s) override
    {
        chamadas.push_back("procura " + std::string(s == btnPesquisar ? "pela pesquisa" : s ? "pelo campo" : "sem"));
        return aceita;
    }
};

class FecharVendaClienteTela : public ::testing::Test {
protected:
    TForm janela{nullptr};
    Tela t;
    // Nothing here asks: no lookup runs and without the data module no credit is read.
    core::TPerguntasCaixas perguntas;
    std::string pedido;
    bool habilitada = true;
    bool pesquisaEscolhe = true;

    void SetUp() override
    {
        // These three controls are made by hand before FecharVenda_Montar, which provides the
        // others the tests use, such as edCodClie and cbPrimeiraCompra.
        t.pnlForm = core::Controle_NaTela<TPanel>(&janela, 0, 0, cFecharVenda_Largura, 600);
        t.pnlCaption = core::Controle_NaTela<TPanel>(&janela, 0, 0, cFecharVenda_Largura, 20);
        t.lblPnlCaption = core::Controle_NaTela<TLabel>(t.pnlCaption, 0, 0, 200, 16);
        FecharVenda_Montar(t);
        janela.Show();
    }
    // Builds a new object on each call. What must last between calls lives in t and in the
    // fixture, and the hooks read the fixture's flags when they run, so a test can change a flag
    // at any time. The same t is passed three times, once for each of its bases.
    TFecharVendaClienteTela Cliente()
    {
        TFecharVendaValoresGanchos v;
        // Each hook gets an empty function, so none is left unset if the code under test calls it.
        v.TotalBrutoCalcular = v.TotaisRecalcular = v.RotuloAtualizar = v.TrocoCalcular = v.Frente = [] {};
        v.Focar = [](TWinControl*, bool) { return true; };
        TFecharVendaClienteGanchos g;
        g.Habilitar = [](bool) {};
        g.Habilitada = [this] { return habilitada; };
        g.Foco = [] { return nullptr; };
        g.Focar = [this](TWinControl* c, bool) { return t.chamadas.push_back("foco " + c->Name()), true; };
        g.Frente = [] {};
        g.CampanhaEscolher = [this](int& pId, Currency&) { t.chamadas.push_back("campanhas"), pId = -1; };
        // Fills in customer 7 whether or not one is chosen; only the returned flag tells a choice
        // from a cancelled search.
        g.Pesquisar = [this](std::string& pCodigo, std::string& pNome) {
            pCodigo = "7", pNome = "JOSE";
            return pesquisaEscolhe;
        };
        g.CrmBonusAutoChamar = [this] { t.chamadas.push_back("crm"); };
        return TFecharVendaClienteTela(t, t, t, TFecharVendaValoresTela(t, t, {pedido}, std::move(v), perguntas),
                                       std::move(g), perguntas, false);
    }
};

TEST_F(FecharVendaClienteTela, SaidaDoCodigoPorQuemSaiu)
{
    // The disabled screen keeps the first-purchase tick because the exit stops before touching it.
    // In the refused row the tick is already gone, so it is cleared even when the lookup does not
    // accept the customer.
    const struct {
        const char* caso;
        bool habilitada, telaDeVendas, aceita;
        const char* nome;
        std::vector<std::string> chamadas;
        bool primeiraCompra;  // after the exit, ticked before it
    } casos[] = {
        {"the screen disabled: nothing", false, false, true, "JOSE", {}, true},
        {"a new code: looked up with the field, its campaigns offered, then the CRM bonus", true, false, true,
         "JOSE", {"procura pelo campo", "campanhas", "crm"}, false},
        {"set by the sales screen: no campaigns", true, true, true, "JOSE", {"procura pelo campo", "crm"}, false},
        {"the final consumer: no campaigns", true, false, true, "CONSUMIDOR FINAL", {"procura pelo campo", "crm"},
         false},
        {"refused: nothing follows", true, false, false, "JOSE", {"procura pelo campo"}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The rows share one fixture, so the log, the previous code and the tick are set again for
        // each. With 5 as the previous code, the 7 typed counts as a change.
        t.chamadas.clear();
        habilitada = c.habilitada;
        t.aceita = c.aceita;
        t.vEdtCodClieOld = "5";
        t.edCodClie->Text("7");
        t.edCliente->Text(c.nome);
        t.cbPrimeiraCompra->Checked(true);
        Cliente().edCodClieExit(t.edCodClie, c.telaDeVendas);
        EXPECT_EQ(t.chamadas, c.chamadas);
        EXPECT_EQ(t.cbPrimeiraCompra->Checked(), c.primeiraCompra);
    }
}

TEST_F(FecharVendaClienteTela, PesquisaEscolhidaSaiDoCodigoComoAPesquisa)
{
    t.vEdtCodClieOld = "5";
    Cliente().btnPesquisarClick();
    EXPECT_EQ(t.edCodClie->Text(), "7");
    EXPECT_EQ(t.edCliente->Text(), "JOSE");
    // The exit runs with the search button as its sender, and the focus returns to the code only
    // after the lookup, the campaigns and the bonus.
    EXPECT_EQ(t.chamadas, (std::vector<std::string>{"procura pela pesquisa", "campanhas", "crm", "foco edCodClie"}));

    t.chamadas.clear();
    // A cancelled search must run no lookup, yet the focus still goes back to the code.
    pesquisaEscolhe = false;
    Cliente().btnPesquisarClick();
    EXPECT_EQ(t.chamadas, (std::vector<std::string>{"foco edCodClie"}));
}

} // namespace uFecharVendaClienteTela_teste
