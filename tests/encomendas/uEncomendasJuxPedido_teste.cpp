// Re-opening and cancelling a stored pre-sale order against the demo database: the open mark, the header and the
// outcomes the screen shows.
#include "encomendas/uEncomendasJuxPedido.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace encomendas;

namespace {

Currency ValorPedido(const char* texto) { return Currency::Ler(texto); }

// Orders of TIPO "B" of store 01: 0100001 (discount 10, freight 5, held by another terminal), 0100002 (rental
// "L", free), 0100003 (settled "F"); 0100004 is a quote.
class EncomendasJuxPedido : public ComOsMestres {
protected:
    // The rows go in before the form and the object under test are built, so every test starts
    // from the same four orders, with only 0100001 marked as open.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // CODFORN '000123' and VENDEDOR '0001' on order 0100001 match the customer and seller rows
        // inserted first, which is where the expected names JOSE and VENDEDOR come from. The other
        // orders leave DESC2 null, meaning no terminal holds them.
        for (const char* sql :
             {"insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000123', 'JOSE', 'D')",
              "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND) values ('0001', 'VENDEDOR', 'A', '01')",
              "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, VENDEDOR, CODFORN, DESCONTO, FRETE, OBSP1, NUMNOTA, "
              "CONDICAO, DESC2) values ('0100001', 'B', '01', 'A', '0001', '000123', 10, 5, 'PORTARIA', '12', '01', "
              "'1')",
              "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, DTA_PROC, DTA_PRODUCAO, ENTR_QTDIARIA, CLIEPROMOID) "
              "values ('0100002', 'B', '01', 'L', '2026-03-20', '2026-03-22', 2, 7)",
              "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES) values ('0100003', 'B', '01', 'F')",
              "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES) values ('0100004', '1', '01', 'A')"})
            mestre->Escrever(sql);
        // The form must exist before pedido, whose constructor is handed *dmPedido; TearDown
        // releases the two in the opposite order.
        dmPedido.reset(NovoForm<shell::TDmPedido>(nullptr));
        pedido = std::make_unique<TEncomendasJuxPedido>(shell::DMMaster->IBServer, *dmPedido);
    }
    void TearDown() override
    {
        pedido.reset();
        dmPedido.reset();
        ComOsMestres::TearDown();
    }
    // A null DESC2 reads as "-", so a cleared mark can be told from the "1" of an open order.
    std::string Marca(const std::string& p)
    {
        return mestre->Ler("select coalesce(DESC2, '-') from PEDI01 where PEDIDO = '" + p + "'");
    }
    // Opens p with a load that answers carregou; what the load saw of the mark is kept.
    TEncomendaAbertura Abrir(const std::string& p, bool carregou = true)
    {
        // Only the record of the load is reset per call. lidos and cabecalho carry over between
        // calls in one test, so a test that counts header reads clears lidos itself.
        carregados.clear();
        marcaAoCarregar.clear();
        // The first callback receives the header and the second stands in for loading the items;
        // its return value decides between Aberta and NaoCarregada. 14/03/2026 is the working
        // date.
        return pedido->Abrir(
            p, EncodeDate(2026, 3, 14), [this](const TEncomendaCabecalho& c) { lidos.push_back(c.Pedido); },
            [&](const std::string& q) {
                carregados.push_back(q);
                // Read inside the callback because this intermediate state is gone once Abrir
                // returns with the mark set to "1".
                marcaAoCarregar = Marca(q);
                return carregou;
            },
            cabecalho);
    }

    // Declared before pedido, so implicit destruction, which runs in reverse order, also destroys
    // pedido first.
    std::unique_ptr<shell::TDmPedido> dmPedido;
    std::unique_ptr<TEncomendasJuxPedido> pedido;
    TEncomendaCabecalho cabecalho;
    std::vector<std::string> carregados, lidos;
    std::string marcaAoCarregar;
};

TEST_F(EncomendasJuxPedido, PedidoDeOutroTerminalReabertoEMarcado)
{
    EXPECT_EQ(Abrir("0100001"), TEncomendaAbertura::Aberta);
    // Taken over: the other terminal's mark cleared before the load, then this terminal's set.
    EXPECT_EQ(marcaAoCarregar, "-");
    EXPECT_EQ(Marca("0100001"), "1");
    EXPECT_EQ(carregados, std::vector<std::string>{"0100001"});
    EXPECT_EQ(cabecalho.Clie01Nome, "JOSE");
    EXPECT_EQ(cabecalho.NomeVend, "VENDEDOR");
    EXPECT_EQ(cabecalho.Obsp1, "PORTARIA");
    EXPECT_EQ(cabecalho.NumNota, "12");
    EXPECT_EQ(cabecalho.Condicao, "01");
    // DESCONTO 10 plus FRETE 5 gives 15, while Frete still reports its own 5.
    EXPECT_EQ(cabecalho.Desconto, ValorPedido("15"));  // the discount carries the freight
    EXPECT_EQ(cabecalho.Frete, ValorPedido("5"));
    EXPECT_EQ(cabecalho.Dta_Proc, EncodeDate(2026, 3, 15));  // no date: the day after the working date
    // CLIEPROMOID is null in this row and comes back as -1, distinct from a real id such as the 7
    // of order 0100002.
    EXPECT_EQ(cabecalho.CliePromoId, -1);
}

TEST_F(EncomendasJuxPedido, LocacaoReabertaComoPreVenda)
{
    EXPECT_EQ(Abrir("0100002"), TEncomendaAbertura::Aberta);
    EXPECT_EQ(Marca("0100002"), "1");
    // A stored DTA_PROC is kept; the day after the working date, 15/03, is only the default for an
    // order without one.
    EXPECT_EQ(cabecalho.Dta_Proc, EncodeDate(2026, 3, 20));
    EXPECT_EQ(cabecalho.Dta_Producao, EncodeDate(2026, 3, 22));
    EXPECT_EQ(cabecalho.EntrQtDiaria, ValorPedido("2"));
    EXPECT_EQ(cabecalho.CliePromoId, 7);
}

TEST_F(EncomendasJuxPedido, PedidoQueNaoSeReabre)
{
    // 0100004 has a row but TIPO '1', and ends like 0109999, which has no row: the header is not
    // read. 0100003 passes on TIPO 'B', so its header is read before CODACES 'F' turns it down.
    const struct {
        const char* pedido;
        TEncomendaAbertura resultado;
        const char* mensagem;
        bool cabecalhoLido;
    } casos[] = {
        {"0100004", TEncomendaAbertura::NaoExiste, "", false},  // a quote: a new order, silently
        {"0109999", TEncomendaAbertura::NaoExiste, "", false},
        {"0100003", TEncomendaAbertura::NaoEncontrada, "Pedido não encontrado!", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        lidos.clear();
        EXPECT_EQ(Abrir(c.pedido), c.resultado);
        EXPECT_EQ(EncomendaAbertura_Mensagem(c.resultado), c.mensagem);
        EXPECT_TRUE(carregados.empty());  // nothing loaded
        EXPECT_EQ(lidos.size(), c.cabecalhoLido ? 1u : 0u);
        if (c.cabecalhoLido) {
            // Checked only where the header was read: the refused order must not be left marked as
            // open.
            EXPECT_EQ(Marca(c.pedido), "-");
        }
    }
}

TEST_F(EncomendasJuxPedido, CargaQueFalhaDeixaOPedidoLivre)
{
    EXPECT_EQ(Abrir("0100001", false), TEncomendaAbertura::NaoCarregada);
    EXPECT_EQ(EncomendaAbertura_Mensagem(TEncomendaAbertura::NaoCarregada), "");
    // The other terminal's mark was taken over and none is left: any terminal may open it again.
    EXPECT_EQ(Marca("0100001"), "-");
    // The same object opens the order after the failure, so nothing left in it blocks a retry.
    EXPECT_EQ(Abrir("0100001"), TEncomendaAbertura::Aberta);
}

TEST_F(EncomendasJuxPedido, CancelamentoSempreLimpaAMarca)
{
    // The cases share one database and run in order. 0100002 can serve three times because the
    // cancelling callback is a stub that leaves the row in place.
    const struct {
        const char* pedido;
        bool autoriza, cancela;
        TEncomendaCancelamento resultado;
        const char* mensagem;
        bool perguntou;
    } casos[] = {
        {"0100002", true, true, TEncomendaCancelamento::Cancelada, "", true},
        {"0100002", false, true, TEncomendaCancelamento::Recusada, "", true},
        {"0100002", true, false, TEncomendaCancelamento::Falhou, "Ocorreu um erro durante o cancelamento da venda!",
         true},
        // The mark another terminal left is cleared too: the cancelled order is nobody's.
        {"0100001", true, true, TEncomendaCancelamento::Cancelada, "", true},
        {"0100004", true, true, TEncomendaCancelamento::NaoEncontrada, "Não foi encontrado essa encomenda!", false},
        {"0109999", true, true, TEncomendaCancelamento::NaoEncontrada, "Não foi encontrado essa encomenda!", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.pedido) + (c.autoriza ? " autoriza" : " recusa") + (c.cancela ? "" : " falha"));
        // Fresh per case, so a string still empty after Cancelar shows that its callback was not
        // called.
        std::string pergunta, marcaAoPerguntar, canceladoPor, cancelado;
        // Both callbacks capture this iteration's locals by reference, so they must be assigned
        // again before Cancelar is called for another case.
        pedido->Autorizar = [&](const std::string& texto, std::string& usuario) {
            pergunta = texto;
            marcaAoPerguntar = Marca(c.pedido);
            // The user is filled in even on a refusal, so an empty canceladoPor then means the
            // cancellation was not reached, not that the user was blank.
            usuario = "0003";
            return c.autoriza;
        };
        pedido->CancelarVendaTotal = [&](const std::string& usuario, const std::string& p) {
            canceladoPor = usuario;
            cancelado = p;
            return c.cancela;
        };
        EXPECT_EQ(pedido->Cancelar(c.pedido), c.resultado);
        EXPECT_EQ(EncomendaCancelamento_Mensagem(c.resultado), c.mensagem);
        // An order that is not found ends before the question, and 0109999 has no row whose mark
        // could be read.
        if (!c.perguntou) {
            EXPECT_EQ(pergunta, "");
            continue;
        }
        EXPECT_EQ(pergunta, std::string("Confirma exclusão da encomenda \"") + c.pedido +
                                "\"?\r\rApenas o gerente tem autorização!");
        EXPECT_EQ(marcaAoPerguntar, "1");  // held while the supervisor decides
        EXPECT_EQ(Marca(c.pedido), "-");
        // In the failing case the number is still recorded, since the stub stores it before
        // returning false; only a refusal leaves it empty.
        EXPECT_EQ(cancelado, c.autoriza ? c.pedido : "");
        EXPECT_EQ(canceladoPor, c.autoriza ? "0003" : "");
    }
}

} // namespace
