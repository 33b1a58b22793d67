// The orders screen's counter panel and table tabs without widgets: codes, the event period, the tab typed and its
// open order, and the customer check on the demo database.
#include "encomendas/uEncomendasJuxBalcao.h"
#include "cadastros/uDMMasterClie01.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace encomendas;

namespace {

// Checks the counter panel's free functions with tables of cases, then its two database reads
// through one TEncomendasJuxBalcao. The fixture adds its own rows to the demo database, builds the
// customer module and the panel object on it, and replaces the Autorizar callback with one that
// records the question and returns a flag. Tests set that flag, call the object and compare the
// returned result, the struct it fills, the recorded questions and the message boxes gathered by
// gravador.
TEST(EncomendasJux_Balcao, CodigosComZerosAEsquerda)
{
    // Blanks around the number are dropped before zeros fill it up on the left, to four places for
    // a seller and six for a customer: " 12 " gives "0012" and "12" gives "000012". A text already
    // at full width comes back unchanged.
    EXPECT_EQ(EncomendasJux_VendedorCodigo("7"), "0007");
    EXPECT_EQ(EncomendasJux_VendedorCodigo(" 12 "), "0012");
    EXPECT_EQ(EncomendasJux_VendedorCodigo("0002"), "0002");
    EXPECT_EQ(EncomendasJux_ClienteCodigo("12"), "000012");
    EXPECT_EQ(EncomendasJux_ClienteCodigo("000006"), "000006");
}

TEST(EncomendasJux_Balcao, PeriodoDoEvento)
{
    // The current moment carries a time of day while d14 is midnight. A start on d14 still has to
    // pass as today, so the check must compare whole days; compared raw, d14 lies before 09:05:07
    // and would be refused.
    const TDateTime hoje = EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7, 0);
    const TDateTime d14 = EncodeDate(2026, 3, 14), d13 = EncodeDate(2026, 3, 13), d17 = EncodeDate(2026, 3, 17);
    const std::optional<TDateTime> nada;
    // The order of the checks shows in "end yesterday": its end also lies before its start, yet
    // the message about the current date wins. Dias is 0 on a refusal, otherwise the distance
    // between the dates with a minimum of 1: the 14th to the 17th gives 3, the 14th to the 14th
    // gives 1.
    const struct {
        const char* caso;
        std::optional<TDateTime> ini, fim;
        const char* mensagem;
        TEventoCampo campo;
        int dias;
    } casos[] = {
        {"no start", nada, d17, "Selecione a data de inicio do evento!", TEventoCampo::Inicio, 0},
        {"no end", d14, nada, "Selecione a data de final do evento!", TEventoCampo::Fim, 0},
        {"start yesterday", d13, d17, "Data de inicio do evento não pode ser inferior a data atual!",
         TEventoCampo::Inicio, 0},
        {"end yesterday", d14, d13, "Data de final do evento não pode ser inferior a data atual!", TEventoCampo::Fim,
         0},
        {"end before start", d17, d14 + 1, "A data inicial não pode ser superior a data final!",
         TEventoCampo::Inicio, 0},
        {"one day today, the time of day aside", d14, d14 + 0.75, "", TEventoCampo::Nenhum, 1},
        {"three days", d14, d17, "", TEventoCampo::Nenhum, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const TEventoPeriodo p = EncomendasJux_EventoVerificar(c.ini, c.fim, hoje);
        EXPECT_EQ(p.Mensagem, c.mensagem);
        EXPECT_EQ(p.Campo, c.campo);
        EXPECT_EQ(p.Dias, c.dias);
    }
}

TEST(EncomendasJux_Balcao, ComandaDigitadaELimiteDeMesas)
{
    // These rows fit one rule: outer blanks go, and so does whatever stands before the first digit
    // from 1 to 9. "A07" and "007" both end as "7", "000" has nothing left, and letters after the
    // number stay, as in "12A".
    const struct {
        const char* digitado;
        const char* comanda;
    } normal[] = {{"007", "7"}, {"  30 ", "30"}, {"A07", "7"}, {"000", ""}, {"ç@ã", ""}, {"12A", "12A"},
                  {"mesa 10", "10"}};
    for (const auto& c : normal)
        EXPECT_EQ(EncomendasJux_ComandaNormalizar(c.digitado), c.comanda) << c.digitado;

    // The limit itself is allowed: 30 of 30 passes and 31 does not. Ten nines do not fit a 32-bit
    // integer and still have to count as above the limit instead of wrapping round to a small or
    // negative number.
    const struct {
        const char* comanda;
        int mesas;
        const char* mensagem;
    } limite[] = {
        {"31", 30, "O estabelecimento tem apenas '30' mesas!"},
        {"30", 30, ""},
        {"9999999999", 30, "O estabelecimento tem apenas '30' mesas!"},
        {"12A", 5, ""},  // no number: 0
        {"99999", 0, ""},  // no limit
    };
    for (const auto& c : limite)
        EXPECT_EQ(EncomendasJux_ComandaLimiteMensagem(c.comanda, c.mesas), c.mensagem) << c.comanda;

    // With the digits-only flag set, control characters such as backspace must pass along with the
    // digits, or typed text could not be corrected.
    for (char16_t k : {u'0', u'9', u'\b', u'\x16'})
        EXPECT_TRUE(EncomendasJux_ComandaTeclaAceita(k, true)) << int(k);
    for (char16_t k : {u'a', u'ç', u'@', u' ', u'-'})
        EXPECT_FALSE(EncomendasJux_ComandaTeclaAceita(k, true)) << int(k);
    EXPECT_TRUE(EncomendasJux_ComandaTeclaAceita(u'ç', false)) << "a scale station takes any text";
}

TEST(EncomendasJux_Balcao, PerguntaDaUnificacao)
{
    // The first argument is the tab that gives its products and the second the one that receives
    // them, so swapping them would ask about the opposite merge.
    EXPECT_EQ(EncomendasJux_UnificarPergunta("12", "7"),
              "Deseja incluir os produtos da Comanda \"12\"\r\npara a Comanda \"7\"?\r\n\r\nApenas o gerente tem "
              "autorização!");
    EXPECT_EQ(EncomendasJux_ClienteAtrasoPergunta(Currency::Ler("1234,5")),
              "Cliente  com contas em atrazo \r\n(valor de 1.234,50)\rÉ necessário autorização do gerente!");
}

// The demo database on 14.03.2026: customer 000006 owes 1234.50 since the 10th, 000098 is inactive; tab "7" of
// store 01 has the open order 0100001 of seller 0002, tab "8" only a sale and another store's order.
class BalcaoBanco : public ComOsMestresDaDemo {
protected:
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        // Customer 000006 gets one instalment due before the 14th and one after it, so a total
        // that ignored the due date would be 1333.50 instead of 1234.50. In PEDI01 the tab is kept
        // in NUMNOTA, and TIPO tells the open order 'B' from the sale '1'.
        for (const char* sql :
             {"insert into RECE01 (PEDIDO, PARCELA, CODCLIE, DTA_VENCI, VL_DEVI) values ('P1', 1, '000006', "
              "'2026-03-10', 1234.50)",
              "insert into RECE01 (PEDIDO, PARCELA, CODCLIE, DTA_VENCI, VL_DEVI) values ('P1', 2, '000006', "
              "'2026-04-10', 99)",
              "insert into CLIE01 (CODCLIE, NOME, SIGLA, FRETEPORCONTA) values ('000098', 'INATIVO', 'I', 'E')",
              "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, VENDEDOR, NUMNOTA) values ('0100001', 'B', '01', "
              "'A', '0002', '7')",
              "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, VENDEDOR, NUMNOTA) values ('0100002', '1', '01', "
              "'A', '0002', '8')",
              "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, VENDEDOR, NUMNOTA) values ('0200003', 'B', '02', "
              "'A', '0003', '8')"})
            mestre->Escrever(sql);
        clientes.reset(NovoForm<cadastros::TDMMasterClie01>(nullptr));
        balcao = std::make_unique<TEncomendasJuxBalcao>(shell::DMMaster->IBServer, *clientes);
        // The flag is read when the question is asked, not when the callback is installed, so a
        // test can change it between two calls.
        balcao->Autorizar = [this](const std::string& texto) {
            perguntas.push_back(texto);
            return autorizar;
        };
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp, because the panel object was built on the
        // customer module and both on the masters.
        balcao.reset();
        clientes.reset();
        ComOsMestresDaDemo::TearDown();
    }
    std::unique_ptr<cadastros::TDMMasterClie01> clientes;
    std::unique_ptr<TEncomendasJuxBalcao> balcao;
    std::vector<std::string> perguntas;
    bool autorizar = false;
};

TEST_F(BalcaoBanco, ClienteVerificado)
{
    // The row with "000099" as the last accepted code returns Mesmo although no such customer
    // exists, as the next row shows. The comparison therefore has to come after the zeros are
    // added and before the database is asked. A refused customer still has the name filled in.
    const struct {
        const char* codigo;
        const char* antigo;
        bool autoriza;
        TBalcaoCliente resultado;
        const char* nome;
        bool perguntou;
    } casos[] = {
        {"  ", "", false, TBalcaoCliente::Vazio, "", false},
        {"4", "", false, TBalcaoCliente::Aceito, "CONSTRUTORA HORIZONTE LTDA", false},
        {"99", "000099", false, TBalcaoCliente::Mesmo, "", false},  // accepted last: no lookup at all
        {"99", "", false, TBalcaoCliente::NaoEncontrado, "", false},
        {"98", "", false, TBalcaoCliente::NaoEncontrado, "", false},  // inactive
        {"0' or '1'='1", "", false, TBalcaoCliente::NaoEncontrado, "", false},
        {"6", "", false, TBalcaoCliente::Recusado, "ANA LÚCIA PEREIRA", true},
        {"000006", "", true, TBalcaoCliente::Aceito, "ANA LÚCIA PEREIRA", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // The list belongs to the fixture, not to the row; without clearing it, the last row would
        // count the question of the row before as well.
        perguntas.clear();
        autorizar = c.autoriza;
        TBalcaoClienteLido lido;
        EXPECT_EQ(balcao->ClienteVerificar(c.codigo, c.antigo, lido), c.resultado);
        EXPECT_EQ(lido.Nome, c.nome);
        if (c.resultado == TBalcaoCliente::Aceito) {
            EXPECT_EQ(lido.Codigo, EncomendasJux_ClienteCodigo(c.codigo));
        }
        // This must stop the test on a mismatch, since the first element is read just below.
        ASSERT_EQ(perguntas.size(), c.perguntou ? 1u : 0u);
        if (c.perguntou) {
            EXPECT_EQ(perguntas[0], EncomendasJux_ClienteAtrasoPergunta(Currency::Ler("1234,50")))
                << "only what fell due before the day";
        }
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(BalcaoBanco, PedidoAbertoDaComanda)
{
    // The struct is reused for the lookups below, so it still holds order 0100001 when the first
    // miss runs; a miss has to empty Pedido and not merely return false.
    TComandaPedido p;
    ASSERT_TRUE(balcao->ComandaPedidoLer("01", "7", p));
    EXPECT_EQ(p.Pedido, "0100001");
    EXPECT_EQ(p.Vendedor, "0002");
    EXPECT_EQ(p.VendedorNome, "CARLOS EDUARDO LIMA");
    // "07" finds nothing although tab "7" has an order: the text is compared as given, so a caller
    // has to pass it through EncomendasJux_ComandaNormalizar first.
    for (const char* comanda : {"8", "07", "7' or '1'='1", "12345678901", ""}) {
        SCOPED_TRACE(comanda);
        EXPECT_FALSE(balcao->ComandaPedidoLer("01", comanda, p));
        EXPECT_EQ(p.Pedido, "");
    }
    ASSERT_TRUE(balcao->ComandaPedidoLer("02", "8", p)) << "the station's store only";
    EXPECT_EQ(p.Pedido, "0200003");
    EXPECT_TRUE(gravador.Caixas().empty());
}

} // namespace
