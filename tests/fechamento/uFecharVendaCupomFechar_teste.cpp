// The end of the fiscal-printer coupon: the subtotal's amount and kind, the footer, and the payments and closing
// as the printer emulator receives them.
#include "fechamento/uFecharVendaCupomFechar.h"
#include "apoio/GravadorMensagens.h"
#include "fiscal/EcfDeTeste.h"
#include "core/bibliotecaTexto.h"
#include <gtest/gtest.h>

namespace uFecharVendaCupomFechar_teste {

using namespace fechamento;

// Checks how a coupon is brought to its end: the amount and kind of the subtotal, the footer text,
// then the payments and the closing. The first two are plain calculations on structs. The others
// talk to the printer emulator, where a coupon is already open with one item of 100, and they
// follow the order the printer needs: subtotal, payments, and a last payment that also closes the
// coupon. Answers for the cashier are queued on gravador before the call that will ask.
Currency Dinheiro(const char* t)
{
    return Currency::Ler(t);
}

TEST(CupomFechar, DescontoOuAcrescimoDoSubtotal)
{
    // The parts are added up: 10 + 2,5 = 12,50. An exchange of -30 counts as 30 more, 5 + 30 = 35,
    // but only when it is marked as a discount. The agreement's 2 is added to 1 unless the TRN
    // flag is set, as it would then be taken off twice.
    const struct {
        const char* caso;
        const char *desconto, *tef, *convenio, *troca;
        bool trocaNoDesconto, trn;
        const char* valor;
        const char* tipo;
    } casos[] = {
        {"discount and TEF discounts", "10", "2,5", "0", "0", false, false, "12,50", "D"},
        {"exchange as discount", "5", "0", "0", "-30", true, false, "35,00", "D"},
        {"exchange not as discount", "5", "0", "0", "-30", false, false, "5,00", "D"},
        {"negative edit is an increase", "-5", "0", "0", "0", false, false, "5,00", "A"},
        {"agreement discount", "1", "0", "2", "0", false, false, "3,00", "D"},
        {"agreement already in the TRN prices", "1", "0", "2", "0", false, true, "1,00", "D"},
        {"cent half to even", "0,125", "0", "0", "0", false, false, "0,12", "D"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TFecharVendaCupomDesconto d;
        d.Desconto = Dinheiro(c.desconto);
        d.TefSomaDesconto = Dinheiro(c.tef);
        d.ConvenioSomaDesc = Dinheiro(c.convenio);
        d.TrocaNoCupom = Dinheiro(c.troca);
        d.TrocaNoDesconto = c.trocaNoDesconto;
        d.TrnCentreConsultada = c.trn;
        // The amount comes back without a sign: -5 gives 5,00. The kind, D or A, has to be asked
        // for separately from the same struct, and the two belong together.
        EXPECT_EQ(DescontoDoCupomCalcular(d), Dinheiro(c.valor));
        EXPECT_EQ(DescontoOuAcrescimo(d), c.tipo);
    }
}

TEST(CupomFechar, Rodape)
{
    TFecharVendaCupomRodape r;
    r.Md5 = "ABC123";
    r.Pedido = "0100001";
    // Forty letters do not fit in the room the footer gives the seller, so the name is cut: 32
    // less the ten characters of the label leaves 22.
    r.Vendedor = std::string(40, 'X');
    r.OlhoNoImposto = "Trib aprox R$ 1,00";
    r.ObsEcf = "OBRIGADO";
    // Filled from the start but absent from the first footer, because the store's observation
    // takes its place. It appears at the end, once ObsEcf has been cleared.
    r.MsgIf = "VOLTE SEMPRE";
    r.SoftwareHouse = "SOFT";
    r.Telefone = "(11) 1111-1111";
    r.Colunas = 40;
    // "Vendedor: " and the name take 32 characters; the software-house line centred on the receipt's width.
    EXPECT_EQ(RodapeMontar(r), "MD5:ABC123 \r\nPV0100001    Vendedor: " + std::string(22, 'X') +
                                   "\r\nTrib aprox R$ 1,00\r\nOBRIGADO\r\n" +
                                   core::CentralizaTexto("SOFT   Fone: (11) 1111-1111", 40));
    // Certified, printer switched on: two lines for order and seller, no software house; an empty tax message
    // leaves its line break; without the store's observation the station's message.
    r.EcfAtivo = r.PafEcfHomologado = true;
    r.Vendedor = "ANA";
    r.OlhoNoImposto.clear();
    r.ObsEcf.clear();
    // The MD5 is still filled in the struct, yet the certified footer does not print it.
    EXPECT_EQ(RodapeMontar(r), "PV0100001\r\nVendedor: ANA\r\n\r\nVOLTE SEMPRE");
}

class CupomFecharNaImpressora : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The payments below name their form by these descriptions, including TROCA, which the
        // exchange is registered under.
        estacao.TabelasCarregar({{"01", "DINHEIRO", false}, {"03", "CARTAO", true}, {"05", "TROCA", false}});
        ASSERT_EQ(fiscal::Ecf_AbrirCupom("", "", "", ""), 1);
        // The single item sets the coupon's total at 100, the amount the payments in the tests add
        // up to.
        ASSERT_EQ(fiscal::Ecf_VenderItem("00001", "CANETA", "01", 1, Dinheiro("100"), Currency(), "UN"), 1);
        // Opening and selling have already sent commands. Forgetting them lets each test count and
        // compare just what its own calls send.
        ecf.EsquecerComandos();
    }
    GravadorMensagens gravador;
    core::TPerguntasCaixas perguntas;
    EstacaoComEcf estacao;
    // A reference into estacao, so it has to stay declared after it: members are initialised in
    // the order they are declared.
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
};

TEST_F(CupomFecharNaImpressora, SubtotalComTipoEValor)
{
    TFecharVendaCupomDesconto d;
    d.Desconto = Dinheiro("-5");
    ASSERT_TRUE(FecharVendaCupom_Subtotalizar(perguntas, d, true));
    // The command has two amounts, and a surcharge goes in the first with the second left empty.
    // The emulator then holds it as 500 cents.
    EXPECT_EQ(EcfArgumentos(ecf, "SubtotalizaCupom"), (std::vector<std::vector<std::string>>{{"5,00", ""}}));
    EXPECT_EQ(ecf.CuponsDoDia().back().Acrescimo, 500);
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(CupomFecharNaImpressora, SubtotalRecusado)
{
    // The flag itens decides what a refused subtotal means: without items registered here it is
    // accepted silently, with them the cashier is asked and the answer becomes the result.
    const struct { const char* caso; bool itens; core::TMyButtons resposta; bool resultado; size_t caixas; } casos[] = {
        {"items not registered here: accepted", false, core::tmbNaoDefinido, true, 0},
        {"cashier goes on", true, core::tmbSim, true, 1},
        {"cashier gives up", true, core::tmbNao, false, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ecf.EsquecerComandos();
        ecf.Falhar("SubtotalizaCupom", "falha de teste");
        // The recorder keeps the boxes of earlier rows, so each row compares with the count taken
        // just before its call.
        const size_t antes = gravador.Caixas().size();
        // An answer is queued only for rows that expect a question; one left unused would be
        // waiting for a later row.
        if (c.caixas)
            gravador.Responder(c.resposta);
        EXPECT_EQ(FecharVendaCupom_Subtotalizar(perguntas, {}, c.itens), c.resultado);
        EXPECT_EQ(EcfVezes(ecf, "SubtotalizaCupom"), 1);  // never sent again
        ASSERT_EQ(gravador.Caixas().size(), antes + c.caixas);
        if (c.caixas)
            EXPECT_NE(gravador.Caixas().back().texto.find(fiscal::vEcf_MsgNaoResponde), std::string::npos);
    }
}

TEST_F(CupomFecharNaImpressora, ImpressoraAntesDoSubtotal)
{
    ecf.Falhar("PoucoPapel", kImpressoraFiscal_NaoEmLinha);
    gravador.Responder(core::tmbSim);
    EXPECT_TRUE(FecharVendaCupom_Subtotalizar(perguntas, {}, true));
    // Two paper checks: the one that failed and the one made after the cashier said yes.
    EXPECT_EQ(EcfVezes(ecf, "PoucoPapel"), 2);
    ecf.Falhar("PoucoPapel", kImpressoraFiscal_NaoEmLinha);
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(FecharVendaCupom_Subtotalizar(perguntas, {}, true));
    // The single subtotal belongs to the first call. In the second the cashier gave up at the
    // paper check, so the command was not sent.
    EXPECT_EQ(EcfVezes(ecf, "SubtotalizaCupom"), 1);
}

TEST_F(CupomFecharNaImpressora, PagamentosTrocaNoUltimoEFechamentoComRodape)
{
    ASSERT_TRUE(FecharVendaCupom_Subtotalizar(perguntas, {}, true));
    // The same struct serves the three payments. Exchange and footer are filled from the beginning
    // but take effect only once Ultimo is set.
    TFecharVendaCupomPagamento p;
    p.TrocaValor = Dinheiro("10");
    p.Rodape = "PV0100001\r\nVOLTE SEMPRE";
    p.Forma = "CARTAO";
    p.Valor = Dinheiro("50");
    ASSERT_TRUE(FecharVendaCupom_Pagar(perguntas, p));
    p.Valor = Dinheiro("20");
    ASSERT_TRUE(FecharVendaCupom_Pagar(perguntas, p));
    EXPECT_TRUE(ecf.CupomAberto());
    EXPECT_EQ(EcfVezes(ecf, "FechaCupom"), 0);
    p.Forma = "DINHEIRO";
    p.Valor = Dinheiro("20");
    p.Ultimo = true;
    ASSERT_TRUE(FecharVendaCupom_Pagar(perguntas, p));
    EXPECT_FALSE(ecf.CupomAberto());
    const TCupomEmulado& c = ecf.CuponsDoDia().back();
    // Two payments in the same form stay as separate entries, and the exchange is added after the
    // last one. In cents, 5000 + 2000 + 2000 + 1000 = 10000, the whole coupon.
    EXPECT_EQ(c.Pagamentos, (std::vector<std::pair<std::string, int64_t>>{
                                {"CARTAO", 5000}, {"CARTAO", 2000}, {"DINHEIRO", 2000}, {"TROCA", 1000}}));
    EXPECT_EQ(EcfArgumentos(ecf, "FechaCupom"), (std::vector<std::vector<std::string>>{{p.Rodape}}));
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(CupomFecharNaImpressora, TrocaComoDescontoNaoEPaga)
{
    ASSERT_TRUE(FecharVendaCupom_Subtotalizar(perguntas, {}, true));
    // The fourth field, true here, marks the exchange as a discount. The 10 is then not registered
    // as a payment, and the 100 in DINHEIRO settles the coupon alone.
    TFecharVendaCupomPagamento p{"DINHEIRO", Dinheiro("100"), true, true, Dinheiro("10"), "PV1"};
    ASSERT_TRUE(FecharVendaCupom_Pagar(perguntas, p));
    EXPECT_EQ(ecf.CuponsDoDia().back().Pagamentos.size(), 1u);
    EXPECT_FALSE(ecf.CupomAberto());
}

TEST_F(CupomFecharNaImpressora, PagamentoRecusadoNaoFechaOCupom)
{
    ASSERT_TRUE(FecharVendaCupom_Subtotalizar(perguntas, {}, true));
    ecf.Falhar("EfetuaPagamento", "falha de teste");
    gravador.Responder(core::tmbNao);
    TFecharVendaCupomPagamento p{"DINHEIRO", Dinheiro("100"), true, false, Dinheiro("10"), "PV1"};
    EXPECT_FALSE(FecharVendaCupom_Pagar(perguntas, p));
    EXPECT_EQ(EcfVezes(ecf, "EfetuaPagamento"), 1);
    // A refused payment the cashier gives up on must stop before the closing, and the coupon stays
    // open for the caller to deal with.
    EXPECT_EQ(EcfVezes(ecf, "FechaCupom"), 0);
    EXPECT_TRUE(ecf.CupomAberto());
    // The printer not answering before a payment: asked until it answers or the cashier gives up.
    ecf.Falhar("PoucoPapel", kImpressoraFiscal_NaoEmLinha, 2);
    // Two failures are matched by two answers: the first asks the printer again, the second gives
    // up.
    gravador.Responder(core::tmbSim).Responder(core::tmbNao);
    EXPECT_FALSE(FecharVendaCupom_Pagar(perguntas, p));
    // Still the one attempt from the first part: giving up at the paper check means no payment was
    // sent.
    EXPECT_EQ(EcfVezes(ecf, "EfetuaPagamento"), 1);
}

} // namespace uFecharVendaCupomFechar_teste
