// The quick closing screen's own rules, without widgets.
#include "fechamento/uFecharVendaRapidoTela.h"
#include "apoio/GravadorMensagens.h"
#include "fechamento/uFecharVendaRapidoPagamentos.h"
#include "vendas/uArqAutoSave.h"
#include <gtest/gtest.h>

using namespace fechamento;

namespace uFecharVendaRapidoTela_teste {

// Amounts are written in Brazilian notation, with a comma before the decimals and up to four of
// them, as in "12,3456" further down.
Currency C(const char* t) { return Currency::Ler(t); }
// A moment on 14 March 2026. TDateTime counts in days, so the date is the whole part, the time its
// fraction, and adding 1 moves to the same time on the next day.
TDateTime Hora(int h, int m, int s, int ms = 0) { return EncodeDate(2026, 3, 14) + EncodeTime(h, m, s, ms); }

TEST(FecharVendaRapido_Altura, PelaAlturaDaTela)
{
    // The rows sit on both sides of each limit. 959 gives 959 - 30 = 929, more than the 800 that
    // 960 gives, so the height does not grow steadily with the screen. A rule such as min(tela -
    // 30, 800) would fail on that row.
    const struct { int tela, altura; } casos[] = {
        {1080, 800}, {960, 800},  // tall desktops stop at 800
        {959, 929},  {700, 670},  // the middle band leaves 30 for the task bar
        {699, 699},  {600, 600},  // small desktops: the whole height
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tela);
        EXPECT_EQ(FecharVendaRapido_Altura(c.tela), c.altura);
    }
}

TEST(TTeclasRapidasGuarda, DoisSegundosDesdeOUltimoToqueAgidoOuNao)
{
    // The time the screen was made counts as the first press. This one guard goes through the
    // whole table, so the order of the rows matters: each is judged against the time of the row
    // before it.
    TTeclasRapidasGuarda g(Hora(10, 0, 0));
    // 10:00:04.5 comes 1.5 s after 10:00:03 and is refused. 10:00:06 is 3 s after the press acted
    // on but 1.5 s after the refused one, so it is refused too. 10:00:08 is exactly 2 s after that
    // and passes. At midnight one real second passes as well, because 23:59:59 and 00:00:00 are
    // almost a day apart as times of day.
    const struct { TDateTime quando; bool age; const char* porque; } toques[] = {
        {Hora(10, 0, 1), false, "one second after the screen was made"},
        {Hora(10, 0, 3), true, "two seconds after the last press"},
        {Hora(10, 0, 4, 500), false, "a second press within two seconds"},
        {Hora(10, 0, 6), false, "counted from the refused press, not from the one acted on"},
        {Hora(10, 0, 8), true, "exactly two seconds"},
        {Hora(10, 0, 8) + 1, false, "the next day at the same time: only the time of day counts"},
        {EncodeDate(2026, 3, 15) + EncodeTime(23, 59, 59), true, "late at night"},
        {EncodeDate(2026, 3, 16) + EncodeTime(0, 0, 0), true, "one second later past midnight: the times of day differ"},
    };
    for (const auto& t : toques) {
        SCOPED_TRACE(t.porque);
        EXPECT_EQ(g.Pressionar(t.quando), t.age);
        // A refused press replaces the stored time too, so someone who keeps hitting the key keeps
        // it blocked until two quiet seconds have gone by.
        EXPECT_EQ(g.Ultima(), t.quando);
    }
}

TEST(FecharVendaRapido_Cancelar, PeloLiquidoEPeloPago)
{
    // Each pair is the net, then the paid amount. The last two rows fix the order of the tests:
    // with a net of 0, a bare paid >= net would give fvrNaoCancela for both, yet 0 paid cancels
    // and 5 paid asks.
    const struct { const char *liquido, *pago; TFecharVendaRapidoCancelar r; } casos[] = {
        {"30", "0", fvrCancela},      // nothing paid: at once
        {"30", "10", fvrPergunta},    // partly paid: asked
        {"30", "30", fvrNaoCancela},  // fully paid: the sale goes on to its finishing
        {"30", "50", fvrNaoCancela},  // paid with change
        {"0", "0", fvrCancela},       // a sale of nothing
        {"0", "5", fvrPergunta},      // a net of 0 never counts as fully paid
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.liquido) + " / " + c.pago);
        EXPECT_EQ(FecharVendaRapido_Cancelar(C(c.liquido), C(c.pago)), c.r);
    }
}

TEST(FecharVendaRapido_PodeFechar, TerminadaOuSemPagamento)
{
    // Result 1 closes whatever was paid. The other results depend on the payment: 2 closes with
    // nothing paid and is refused with 10.
    const struct { int resultado; const char* pago; bool pode; } casos[] = {
        {1, "30", true},   // finished
        {2, "0", true},    // cancelled, nothing paid
        {0, "0", true},    // the window's close button, nothing paid
        {2, "10", false},  // payments taken: the sale must be finished
        {3, "10", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resultado);
        EXPECT_EQ(FecharVendaRapido_PodeFechar(c.resultado, C(c.pago)), c.pode);
    }
}

// A saved sale's payments are its own: Cancel leaves its screen without asking or undoing anything, even with
// payments on it; the TEF's wait comes before everything; a cancel of taken payments only when confirmed.
TEST(FecharVendaRapido_Cancelamento, EsperaDoTefVendaGravadaEPergunta)
{
    // The net is 30 in every row. The first row also has a saved sale, which shows that the TEF
    // wait is tested before it. The last three have two empty order numbers: they are equal, but
    // that must not count as a saved sale, or the answer would be rcVendaGravada.
    const struct { bool esperaTef; const char *gravado, *pedido, *pago; core::TMyButtons resposta;
                   TRapidoCancelamento r; } casos[] = {
        {true, "0100961", "0100961", "10", core::tmbNaoDefinido, rcEsperaTef},
        {false, "0100961", "0100961", "10", core::tmbNaoDefinido, rcVendaGravada},
        {false, "0100961", "0100962", "0", core::tmbNaoDefinido, rcCancela},  // saved for another sale
        {false, "", "", "10", core::tmbSim, rcCancela},
        {false, "", "", "10", core::tmbNao, rcFica},
        {false, "", "", "30", core::tmbNaoDefinido, rcFica},  // fully paid: the finishing goes on
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.gravado) + " / " + c.pedido + " / " + c.pago);
        GravadorMensagens gravador;
        // tmbNaoDefinido marks a row in which no question may appear, so no answer is queued for
        // it. The box count below then proves that the question came up exactly once or not at
        // all.
        if (c.resposta != core::tmbNaoDefinido)
            gravador.Responder(c.resposta);
        core::TPerguntasCaixas perguntas;
        EXPECT_EQ(FecharVendaRapido_Cancelamento(c.esperaTef, c.gravado, c.pedido, C("30"), C(c.pago), perguntas), c.r);
        EXPECT_EQ(gravador.Caixas().size(), c.resposta != core::tmbNaoDefinido ? 1u : 0u);
    }
}

TEST(FecharVendaRapido_FechamentoPode, VendaGravadaFechaComPagamentos)
{
    GravadorMensagens gravador;
    core::TPerguntasCaixas perguntas;
    // Both calls carry the same result 2 and 10 paid, and just the saved flag differs. The
    // accepted call comes first so that the recorder is still empty and the text checked last can
    // come from the refusal alone.
    EXPECT_TRUE(FecharVendaRapido_FechamentoPode(2, C("10"), true, perguntas));
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_FALSE(FecharVendaRapido_FechamentoPode(2, C("10"), false, perguntas));
    EXPECT_EQ(gravador.Textos(),
              std::vector<std::string>{"Foi informado o pagamento,\r\nfavor conclua o fechamento da venda!"});
}

// Every question shows the screen's count again (not the refused answer); zero is told, a non-number is not.
TEST(FecharVendaRapido_ParcelasPerguntar, PerguntaDeNovoAteUmNumeroValido)
{
    GravadorMensagens gravador;
    core::TPerguntasCaixas perguntas;
    std::vector<std::string> mostradas, respostas{"0", "x", "3"};
    size_t i = 0;
    // Stands in for the input box. It notes the text offered, then overwrites it with the next
    // answer. When the answers run out it returns false, as an operator who gives up would.
    const auto perguntar = [&](std::string& r) {
        mostradas.push_back(r);
        if (i == respostas.size())
            return false;
        r = respostas[i++];
        return true;
    };
    int qt = 2;
    // Three rounds: "0" brings the message, "x" is passed over in silence, "3" is taken. A text
    // box that kept the refused answer would have shown "2", "0", "x".
    EXPECT_TRUE(FecharVendaRapido_ParcelasPerguntar(qt, perguntar, perguntas));
    EXPECT_EQ(qt, 3);
    EXPECT_EQ(mostradas, (std::vector<std::string>{"2", "2", "2"}));
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Tem que ter no mínimo 1 parcela!"});

    // The answer index is shared with the first call and already at its end, so this question is
    // given up at once. The count must stay 0 although "1" was offered.
    qt = 0;
    mostradas.clear();
    EXPECT_FALSE(FecharVendaRapido_ParcelasPerguntar(qt, perguntar, perguntas));
    EXPECT_EQ(qt, 0);
    EXPECT_EQ(mostradas, std::vector<std::string>{"1"});  // none yet: one is offered
}

TEST(FecharVendaRapido_ProximoCampo, PulaOsInutilizaveisEAcabaNoFim)
{
    const std::vector<bool> usaveis{true, true, false, false, true};
    // -1 means before the first field on the way in and no field left on the way out. From 1 the
    // search passes over 2 and 3 to 4; from 2, itself unusable, it gives 4 as well.
    const struct { int atual, proximo; } casos[] = {{-1, 0}, {0, 1}, {1, 4}, {2, 4}, {4, -1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.atual);
        EXPECT_EQ(FecharVendaRapido_ProximoCampo(usaveis, c.atual), c.proximo);
    }
    EXPECT_EQ(FecharVendaRapido_ProximoCampo({false, false}, -1), -1);
}

TEST(FecharVendaRapido_ClienteBotoes, ONomeCresceComOsBotoesEscondidos)
{
    const struct {
        bool tef, fidelidade, giver;
        // The three lefts are those of the PIN-pad, loyalty and Giver buttons. A hidden one still
        // gets a left, but takes no room, so the next one shares it.
        std::vector<int> esquerdas;
        int nomeEsquerda, nomeLargura;
    } casos[] = {
        {true, true, true, {184, 208, 232}, 256, 200},     // all shown
        {false, true, true, {184, 184, 208}, 232, 224},    // only the PIN-pad button hidden: no extra 2
        {true, false, true, {184, 208, 208}, 232, 226},    // loyalty hidden: its width and 2
        {false, false, false, {184, 184, 184}, 184, 274},  // all hidden: 2 once
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nomeLargura);
        // The row starts at 184, each button is 24 wide and the name 200. With all shown the name
        // starts at 184 + 3 * 24 = 256. With all hidden it starts at 184 and is 200 + 72 + 2 = 274
        // wide. Its right edge is therefore 456 while loyalty is shown and 458 once that is
        // hidden.
        const TClienteBotoesLinha l =
            FecharVendaRapido_ClienteBotoes(184, {c.tef, 24}, {c.fidelidade, 24}, {c.giver, 24}, 200);
        EXPECT_EQ(l.Esquerdas, c.esquerdas);
        EXPECT_EQ(l.NomeEsquerda, c.nomeEsquerda);
        EXPECT_EQ(l.NomeLargura, c.nomeLargura);
    }
}

TEST(FecharVendaRapido_ValorTexto, DuasCasasEMilhares)
{
    EXPECT_EQ(FecharVendaRapido_ValorTexto(C("1234567,5")), "1.234.567,50");
    EXPECT_EQ(FecharVendaRapido_ValorTexto(C("0,05")), "0,05");
    EXPECT_EQ(FecharVendaRapido_ValorTexto(Currency()), "0,00");
    EXPECT_EQ(FecharVendaRapido_DicaSaldo(true), "Programa CRM Bonus");
    EXPECT_EQ(FecharVendaRapido_DicaSaldo(false), "Consulta o saldo de um CPF no programa \"Giver\"!");
}

TEST(FecharVendaRapido_Reposicao, UmPagamentoPorLinhaRestaurada)
{
    TVirtualTable reabertos;
    vendas::ArqAutoSave_Rece01ReopenCriar(reabertos);
    for (const auto& [doc, valor] : {std::pair{"1", "1500,5"}, std::pair{"7", "12,3456"}}) {
        reabertos.Append();
        reabertos.FieldByName("lkTipoDocCodigo").AsString(doc);
        reabertos.FieldByName("Valor").AsCurrency(C(valor));
        reabertos.Post();
    }
    // One entry per row, in the table's order. The number in the message is the row's position
    // from 1, not the document: document "7" is announced as [2].
    const auto r = FecharVendaRapido_Reposicao(reabertos);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Documento, "1");
    EXPECT_EQ(r[0].Valor, "1.500,50");
    EXPECT_EQ(r[0].Mensagem, "Recuperando \"Pagto\" [1]");
    EXPECT_EQ(r[1].Valor, "12,35");  // the box shows cents
    EXPECT_EQ(r[1].Mensagem, "Recuperando \"Pagto\" [2]");
    EXPECT_EQ(reabertos.RecNo(), 1);

    // At least one payment must have been restored and the paid amount must reach the net. One
    // cent short fails, and so does a full 30 when nothing was restored.
    const struct { int restaurados; const char *pago, *liquido; bool ok; } casos[] = {
        {2, "30", "30", true}, {2, "40", "30", true}, {2, "29,99", "30", false}, {0, "30", "30", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pago);
        EXPECT_EQ(FecharVendaRapido_OKAposReposicao(c.restaurados, C(c.pago), C(c.liquido)), c.ok);
    }
}

TEST(FecharVendaRapido_Pago, SoAsLinhasNaoCanceladas)
{
    TVirtualTable t;
    // These two fields are enough for the sum, which needs no other column of the payments table.
    t.CriarComCampos({{"Valor", ftCurrency}, {"StsCancel", ftBoolean}});
    for (const auto& [valor, cancelada] : {std::pair{"10", false}, std::pair{"20", true}, std::pair{"5,5", false}}) {
        t.Append();
        t.FieldByName("Valor").AsCurrency(C(valor));
        t.FieldByName("StsCancel").AsBoolean(cancelada);
        t.Post();
    }
    // The cursor is put on the cancelled row, in the middle. The sum has to visit the rows around
    // it, 10 + 5,5, and then come back here.
    t.RecNo(2);
    EXPECT_EQ(FecharVendaRapido_Pago(t), C("15,5"));
    EXPECT_EQ(t.RecNo(), 2);  // the grid stays on its row
}

} // namespace uFecharVendaRapidoTela_teste
