// The close of a cancelled pre-sale closing on the full closing's real controls, without the screen: the other
// screens' parts are recorded hooks, the order written in the sale transaction of a real database.
#include "fechamento/uFecharVendaCamposPassos.h"
#include "ControlesDeTeste.h"
#include "VendaDeTeste.h"
#include "fiscal/uDmEcf.h"
#include "shell/uEmpresaPerfil.h"
#include <gtest/gtest.h>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFecharVendaCamposPassos_teste {

// The screen's entry points, none of which the close needs.
struct Tela : TFecharVendaControles, TFecharVendaCamposEstado, ControlesDeTeste::TEntradasSemEfeito {};

class PreVendaFechar : public VendaDeTeste::Venda {
protected:
    Tela t;
    ControlesDeTeste::TJanelaDosControles janela{t, t.cdsClie01Promo_TipoM};
    core::TPerguntasCaixas perguntas;
    bool saindo = false;
    std::array<int, 16> dias{};
    std::vector<std::string> passos;  // the other screens' parts, in the order the close asked for them

    void SetUp() override
    {
        VendaDeTeste::Venda::SetUp();
        shell::vLojaMod_frmEncomendas = true;
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, DESCONTO, FRETE) values ('0100007', 'B', '01', 0, 0)");
        t.edCodClie->Text("000123");
        t.edDesconto->Value(M("2"));
        fiscal::vMotivoCancelamento_PermitirCancelar = false;
    }
    void TearDown() override
    {
        fiscal::vMotivoCancelamento_PermitirCancelar = false;
        VendaDeTeste::Venda::TearDown();
    }
    TFecharVendaCamposPassos Passos()
    {
        TFecharVendaCamposGanchos g;
        g.Focar = [](TWinControl*, bool) { return true; };
        g.Ativo = [] { return nullptr; };
        return {t, t, t, std::move(g), {nullptr, false, saindo, dias}, perguntas};
    }
    TFecharVendaPreVendaGanchos Ganchos()
    {
        TFecharVendaPreVendaGanchos h;
        h.PedidoExiste = [this] { return passos.push_back("existe"), true; };
        h.ApenasUmPedido = [this] { return passos.push_back("um pedido"), true; };
        h.ParcelasPreparar = [this](bool r) { passos.push_back(r ? "preparar, refazendo" : "preparar"); };
        h.ParcelasRefazer = [this] { passos.push_back("refazer"); };
        h.Cabecalho = [this] {
            passos.push_back("cabecalho");
            auto c = VendaDeTeste::Cabecalho();
            c.PedidoExistente = "0100007";
            return c;
        };
        h.Parcelas = [this] { return passos.push_back("parcelas"), VendaDeTeste::Parcelas(); };
        h.CupomPresenteImprimir = [this] { passos.push_back("cupom presente"); };
        h.BoletosGerar = [this] { passos.push_back("boletos"); };
        return h;
    }
    std::string Pedido()
    {
        return Ler("select coalesce(CODFORN, '') || '|' || DESCONTO from PEDI01 where PEDIDO = '0100007'");
    }
};

// Not clicked: the order brought up to date first, then the receipts; clicked: the receipts alone; a database that
// is gone ends the close before them. The cancellation-reason's Cancel only on a cancelled, unclicked close.
TEST_F(PreVendaFechar, AtualizaAntesDosComprovantesSoSemOKEParaNaFalha)
{
    // The discount typed (2,00) differs from the one shown: the installments recompute their rows.
    const std::vector<std::string> atualizacao{"existe",    "preparar, refazendo", "refazer",        "um pedido",
                                               "cabecalho", "parcelas",            "cupom presente", "boletos"};
    const struct {
        const char* caso;
        bool okClicou, banco;
        const char* descontoAntes;
        std::vector<std::string> passos;
        const char* pedido;
        bool motivoLiberado;
    } casos[] = {
        {"cancelled: updated, then the receipts", false, true, "0", atualizacao, "000123|2.0000", true},
        {"OK clicked: nothing written", true, true, "0", {"cupom presente", "boletos"}, "|0.0000", false},
        {"no database, nothing changed: the pre-sale work ends", false, false, "2",
         {"existe", "preparar", "refazer"}, "|0.0000", false},
    };
    const estado::TEmpresaPerfil antes = estado::empresa;
    estado::empresa.vEmpresa = "LOJA CENTRO";
    estado::empresa.vEmpresaIni = "ZKX";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        passos.clear();
        mestre->Escrever("update PEDI01 set CODFORN = null, DESCONTO = 0 where PEDIDO = '0100007'");
        fiscal::vMotivoCancelamento_PermitirCancelar = false;
        t.vDesconto_Old = M(c.descontoAntes);
        Passos().PreVendaFechar(Ganchos(), "0100007", c.banco ? &Venda_() : nullptr, mrCancel, c.okClicou);
        EXPECT_EQ(passos, c.passos);
        EXPECT_EQ(Pedido(), c.pedido);
        EXPECT_EQ(fiscal::vMotivoCancelamento_PermitirCancelar, c.motivoLiberado);
    }
    estado::empresa = antes;
}

} // namespace uFecharVendaCamposPassos_teste
