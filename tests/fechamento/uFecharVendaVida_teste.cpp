// The close of the full closing screen: the close query of a cancelled pre-sale closing, its decisions, and the
// pre-sale order brought up to date in one step of the sale transaction over a real database.
#include "fechamento/uFecharVendaVida.h"
#include "VendaDeTeste.h"
#include "plataforma/vcl/Controls.h"
#include <gtest/gtest.h>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFecharVendaVida_teste {

// The screen's checks as the close query calls them, and what it asked.
struct Consulta {
    bool campos = true, cliente = true;
    std::string conhecida = "01", descricao = "A VISTA";
    std::vector<std::string> chamadas;
    TFecharVendaPodeFecharConsulta Montar()
    {
        TFecharVendaPodeFecharConsulta c;
        c.ValidarCampos = [this] { chamadas.push_back("campos"); return campos; };
        c.ClienteLocalizar = [this] { chamadas.push_back("cliente"); return cliente; };
        c.CondicaoLer = [this](const std::string& pCodigo, std::string& pDescricao) {
            chamadas.push_back("condicao " + pCodigo);
            if (pCodigo != conhecida)
                return false;
            pDescricao = descricao;
            return true;
        };
        return c;
    }
};

TEST(FechamentoPodeFechar, SoCanceladoNaPreVendaConfereCamposClienteECondicao)
{
    const struct {
        const char* caso;
        int modal;
        bool loja, campos, cliente;
        const char* condicao;
        bool pode;
        TFecharVendaCampo foco;
        const char* condicaoFinal;
        bool mensagem;
        size_t chamadas;
    } casos[] = {
        {"OK closes unchecked", mrOk, true, false, false, "9", true, fcNenhum, "9", false, 0},
        {"Retry closes unchecked", mrRetry, true, false, false, "9", true, fcNenhum, "9", false, 0},
        {"no pre-sale store", mrCancel, false, false, false, "9", true, fcNenhum, "9", false, 0},
        {"fields refused", mrCancel, true, false, true, "1", false, fcNenhum, "1", false, 1},
        {"customer not found", mrNo, true, true, false, "1", false, fcCliente, "1", false, 2},
        {"condition padded and found", mrCancel, true, true, true, " 1", true, fcNenhum, "01", false, 3},
        {"unknown condition cleared", mrNo, true, true, true, "7", false, fcCondicao, "", true, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Consulta q;
        q.campos = c.campos;
        q.cliente = c.cliente;
        const TFecharVendaPodeFechar r = FechamentoPodeFechar(c.modal, c.loja, c.condicao, "A VISTA", q.Montar());
        EXPECT_EQ(r.Pode, c.pode);
        EXPECT_EQ(r.Foco, c.foco);
        EXPECT_EQ(r.Condicao, c.condicaoFinal);
        EXPECT_EQ(r.Mensagem, c.mensagem ? cVidaCondicaoInvalida : "");
        EXPECT_EQ(q.chamadas.size(), c.chamadas);
        EXPECT_FALSE(r.CondicaoReaplicar);
    }
    // The code found under another description than the one shown: its exit runs again.
    Consulta q;
    const TFecharVendaPodeFechar r = FechamentoPodeFechar(mrCancel, true, "01", "30/60", q.Montar());
    EXPECT_TRUE(r.Pode);
    EXPECT_TRUE(r.CondicaoReaplicar);
}

TEST(FechamentoVida, DecisoesDoFechamento)
{
    // Only what changed since the showing makes the installments recompute.
    EXPECT_FALSE(Vida_ContasRecalcular(0, 0, "01", "01", M("2"), M("2")));
    EXPECT_FALSE(Vida_ContasRecalcular(0, 0, "01", " 01 ", M("2"), M("2")));
    EXPECT_TRUE(Vida_ContasRecalcular(0, 0, "01", "01", M("2"), M("2,01")));
    EXPECT_TRUE(Vida_ContasRecalcular(0, 1, "01", "01", M("2"), M("2")));
    EXPECT_TRUE(Vida_ContasRecalcular(0, 0, "01", "03", M("2"), M("2")));

    EXPECT_TRUE(Vida_MotivoCancelamentoLiberar(true, "LOJA CENTRO", mrCancel, false));
    EXPECT_FALSE(Vida_MotivoCancelamentoLiberar(true, "Zofre Comercio", mrCancel, false));
    EXPECT_FALSE(Vida_MotivoCancelamentoLiberar(false, "LOJA CENTRO", mrCancel, false));
    EXPECT_FALSE(Vida_MotivoCancelamentoLiberar(true, "LOJA CENTRO", mrNo, false));
    EXPECT_FALSE(Vida_MotivoCancelamentoLiberar(true, "LOJA CENTRO", mrCancel, true));

    EXPECT_TRUE(Vida_PreVendaNoFechamento(mrCancel, true, true, true));
    EXPECT_TRUE(Vida_PreVendaNoFechamento(mrNo, true, true, true));
    EXPECT_FALSE(Vida_PreVendaNoFechamento(mrOk, true, true, true));
    EXPECT_FALSE(Vida_PreVendaNoFechamento(mrCancel, false, true, true));
    EXPECT_FALSE(Vida_PreVendaNoFechamento(mrCancel, true, false, true));
    EXPECT_FALSE(Vida_PreVendaNoFechamento(mrCancel, true, true, false));
}

class PreVenda : public VendaDeTeste::Venda {
protected:
    void SetUp() override
    {
        VendaDeTeste::Venda::SetUp();
        shell::vLojaMod_frmEncomendas = true;
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, DESCONTO, FRETE) values ('0100007', 'B', '01', 0, 0)");
    }
    TPreVendaAtualizacao Atualizacao(bool pExiste = true)
    {
        TPreVendaAtualizacao a;
        a.Pedido.Pedido = "0100007";
        a.Pedido.CodClie = " 000123 ";
        a.Pedido.Desconto = M("2");
        a.Pedido.CreditoTroca = M("1,5");
        a.Pedido.MarketingDesconto = M("0,25");
        a.Pedido.Frete = M("3");
        a.Pedido.PrimeiraCompra = true;
        a.Pedido.CliePromoId = 7;
        a.PedidoExiste = pExiste;
        a.ApenasUmPedido = true;
        a.Cabecalho = VendaDeTeste::Cabecalho();
        a.Cabecalho.PedidoExistente = "0100007";
        a.Parcelas = VendaDeTeste::Parcelas();
        return a;
    }
    std::string Pedido()
    {
        return Ler("select CODFORN || '|' || DESCONTO || '|' || FRETE || '|' || coalesce(PRIMOPR, -1) || '|' ||"
                   " coalesce(CLIEPROMOID, -1) || '|' || coalesce(PEDIDOORIGEM, '') from PEDI01 where PEDIDO = '0100007'");
    }
    std::string Parcelas() { return Ler("select count(*) from RECE01 where PEDIDO = '0100007'"); }
};

TEST_F(PreVenda, CabecalhoParcelasEClienteGravadosJuntos)
{
    ASSERT_EQ(FecharVenda_PreVendaAtualizar(Venda_(), Atualizacao()), pvaGravada);
    // discount + exchange credit + marketing - freight
    EXPECT_EQ(Pedido(), "000123|0.7500|3.0000|1|7|");
    EXPECT_EQ(Linhas("select CODCLIE, VL_DEVI from RECE01 where PEDIDO = '0100007'"),
              (std::vector<std::string>{"000123|28"}));

    // A campaign left at -1 keeps the order's; the first-purchase box unticked writes 0.
    auto a = Atualizacao();
    a.Pedido.CliePromoId = -1;
    a.Pedido.PrimeiraCompra = false;
    a.Pedido.Frete = {};
    ASSERT_EQ(FecharVenda_PreVendaAtualizar(Venda_(), a), pvaGravada);
    EXPECT_EQ(Pedido(), "000123|3.7500|0.0000|0|7|");
    // No customer typed: the order and its installments get the default one.
    a.Pedido.CodClie = "";
    ASSERT_EQ(FecharVenda_PreVendaAtualizar(Venda_(), a), pvaGravada);
    EXPECT_EQ(Pedido(), "000001|3.7500|0.0000|0|7|ClieNull");
    EXPECT_EQ(Ler("select CODCLIE from RECE01 where PEDIDO = '0100007'"), "000001");
}

// A sale of several orders gets its header only; an order not in PEDI01 gets nothing.
TEST_F(PreVenda, SoOCabecalhoSemPedidoUnicoOuExistente)
{
    auto a = Atualizacao();
    a.ApenasUmPedido = false;
    ASSERT_EQ(FecharVenda_PreVendaAtualizar(Venda_(), a), pvaGravada);
    EXPECT_EQ(Pedido(), "000123|0.7500|3.0000|1|7|");
    EXPECT_EQ(Parcelas(), "0");
    mestre->Escrever("delete from PEDI01");
    ASSERT_EQ(FecharVenda_PreVendaAtualizar(Venda_(), Atualizacao(false)), pvaGravada);
    EXPECT_EQ(Ler("select count(*) from PEDI01") + "|" + Parcelas(), "0|0");
}

// A write that fails at the header, the installments or the customer leaves none of the three.
TEST_F(PreVenda, FalhaEmQualquerEscritaNaoDeixaNada)
{
    const std::string antes = Pedido();
    const struct { const char* tabela; const char* evento; TPreVendaAtualizada r; } casos[] = {
        {"PEDI01", "update", pvaCabecalhoFalhou},
        {"RECE01", "insert", pvaParcelasFalharam},
        {"RECE01", "update", pvaParcelasFalharam},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tabela) + " " + c.evento);
        mestre->EscreverEsquema(std::string("create or alter trigger T_FALHA for ") + c.tabela + " active before " +
                                c.evento + " position 0 as begin exception EXC_VALORINVALIDO 'falha de teste'; end");
        auto a = Atualizacao();
        a.Pedido.CodClie = "";  // the customer's step rewrites the installments too
        EXPECT_EQ(FecharVenda_PreVendaAtualizar(Venda_(), a), c.r);
        EXPECT_EQ(Pedido(), antes);
        EXPECT_EQ(Parcelas(), "0");
        EXPECT_FALSE(gravador.Caixas().empty());
        mestre->EscreverEsquema("drop trigger T_FALHA");
    }
    // The sale transaction goes on: the next update lands whole.
    ASSERT_EQ(FecharVenda_PreVendaAtualizar(Venda_(), Atualizacao()), pvaGravada);
    EXPECT_EQ(Parcelas(), "1");
}

} // namespace uFecharVendaVida_teste
