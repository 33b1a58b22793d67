/*
 * Checks the payment rules of the quick closing as plain calls with plain data, with no form or
 * database set up in the tests. A payment's path is followed in pieces: the typed amount is read,
 * the entry's state decides which controls are open, the checks accept or refuse, the operation
 * for the card terminal is chosen, and the totals by kind of document are added up. Most tests
 * walk a table of cases and name the running case with SCOPED_TRACE. Two fixtures hold shared
 * state: one fixes the clock for the Pix receipt, the other keeps a payment entry that the tests
 * then alter.
 */
#include "fechamento/uFecharVendaRapidoPagamentos.h"
#include "apoio/GravadorMensagens.h"
#include "fiscal/RegistroFiscal.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include <gtest/gtest.h>

using namespace fechamento;

namespace uFecharVendaRapidoPagamentos_teste {

// Amounts are written with a decimal comma and an optional thousands point, so C("30,01") is one
// centavo above thirty.
Currency C(const char* t) { return Currency::Ler(t); }

// The three vectors run in parallel: one index stands for the same kind of document in kinds, qts
// and vls. vlTotal and qtTotal add up all kinds together.
struct Totais {
    std::vector<std::string> kinds;
    std::vector<int> qts;
    std::vector<Currency> vls;
    Currency vlTotal;
    int qtTotal = 0;
    core::TPerguntasCaixas perguntas;
    // Hands the whole state by reference, so a run of calls accumulates as successive payments of
    // one sale would.
    void Somar(const char* valor, int qt, const char* kind, char sinal)
    {
        TpDocTotais_Somar(perguntas, kinds, qts, vls, C(valor), qt, kind, sinal, vlTotal, qtTotal);
    }
};

TEST(TpDocTotais, PorTipoNaOrdemDoPrimeiroPagamento)
{
    // Has to exist before the first call, so that the later count of boxes covers every Somar in
    // the test.
    GravadorMensagens mensagens;
    Totais t;
    t.Somar("10", 1, "4", '-');  // taken back before any payment of the kind: nothing
    EXPECT_TRUE(t.kinds.empty());
    // Kind "1" takes index 0 and kind "4" index 1. The further 5 brings kind "1" to 55 in 2
    // payments; taking away 55 and 2 leaves it at zero, and the overall totals at 20 and 1, which
    // belong to kind "4".
    t.Somar("50", 1, "1", '+');
    t.Somar("20", 1, "4", '+');
    t.Somar("5", 1, "1", '+');
    t.Somar("55", 2, "1", '-');  // back to nothing: the entry stays in its place
    EXPECT_EQ(t.kinds, (std::vector<std::string>{"1", "4"}));
    EXPECT_EQ(t.qts, (std::vector<int>{0, 1}));
    EXPECT_EQ(t.vls, (std::vector<Currency>{Currency(), C("20")}));
    EXPECT_EQ(t.vlTotal, C("20"));
    EXPECT_EQ(t.qtTotal, 1);
    // Starts outside any valid index, so the 1 expected below can only have been written by the
    // search.
    int i = -1;
    EXPECT_TRUE(TpDocTotais_Indice(t.kinds, "4", i));
    EXPECT_EQ(i, 1);
    // Added to kinds alone, which makes it one longer than vls. The lookup ignores case and finds
    // index 2, while the amount has no entry there: the value must come back as zero instead of
    // being read past the end.
    t.kinds.push_back("Ab");
    EXPECT_TRUE(TpDocTotais_Indice(t.kinds, "aB", i));
    EXPECT_EQ(i, 2);
    EXPECT_FALSE(TpDocTotais_Indice(t.kinds, "5", i));
    EXPECT_EQ(TpDocTotais_Valor(t.kinds, t.vls, "4"), C("20"));
    EXPECT_EQ(TpDocTotais_Valor(t.kinds, t.vls, "5"), Currency());
    EXPECT_EQ(TpDocTotais_Valor(t.kinds, t.vls, "ab"), Currency());  // listed, its amount not yet
    EXPECT_TRUE(mensagens.Caixas().empty());

    // Any other sign: the message, and the action stops there.
    EXPECT_THROW(t.Somar("1", 1, "1", '*'), EAbort);
    ASSERT_EQ(mensagens.Caixas().size(), 1u);
    EXPECT_EQ(mensagens.Caixas()[0].texto, "Parametro incorreto,\r\n“Sinal” somente poderá ser \"-\" ou \"+\"!");
    EXPECT_EQ(mensagens.Caixas()[0].largura, 500);
    // A refused sign leaves the counts as they were: kind "1" is still at zero.
    EXPECT_EQ(t.qts[0], 0);
    // Clears the lists while their lengths still differ (three kinds, two amounts), along with
    // both overall totals.
    TpDocTotais_Limpar(t.kinds, t.qts, t.vls, t.vlTotal, t.qtTotal);
    EXPECT_TRUE(t.kinds.empty() && t.qts.empty() && t.vls.empty());
    EXPECT_EQ(t.vlTotal, Currency());
    EXPECT_EQ(t.qtTotal, 0);
}

TEST(ValorPago, DigitosLidosComoCentavos)
{
    // Punctuation is dropped and the remaining digits are centavos, so "25,901" becomes 25901 and
    // then 259,01. The digits have to fit a signed 32-bit integer: 2147483647 passes, and one more
    // gives zero. The limit is on the value and not on the length, as the twenty digits ending in
    // 5 show with 0,05.
    const struct { const char* texto; const char* valor; } casos[] = {
        {"12,34", "12,34"},     {"1234", "12,34"},          {"1.234", "12,34"},
        {"1.234,56", "1234,56"}, {"Ação O'Brien @ ;:!", "0"}, {"", "0"},
        {"25,901", "259,01"},   {"2147483647", "21474836,47"}, {"2147483648", "0"},
        {"12345678901", "0"},   {"00000000000000000005", "0,05"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(FecharVendaRapido_ValorPagoLer(c.texto), C(c.valor));
    }
}

TEST(EntradaDoPagamento, ParcelasPosEBotaoPeloDocumento)
{
    // A negative troco is what is still missing, a positive one is change to hand back. The add
    // button needs an amount above zero and something missing; 10 against -20 has both.
    // Instalments depend on the card choice too: type 4 opens them with cartao 2 and not with 1.
    const struct {
        const char* id;
        int tp, cartao;
        const char* valor;
        const char* troco;
        bool parcelas, pos, trocoVisivel, gravar;
    } casos[] = {
        {"01", 1, 0, "10", "-20", false, false, false, true},
        {"03", 4, 2, "10", "-20", true, false, false, true},
        {"04", 4, 1, "10", "-20", false, false, false, true},
        {"99", 3, 1, "10", "-20", false, true, false, true},   // POS debit: one instalment
        {"99", 3, 2, "10", "-20", true, true, false, true},    // POS credit
        {"99", 121, 2, "10", "-20", true, false, false, true},
        {"02", 2, 0, "10", "-20", true, false, false, true},
        {"99", 13, 0, "10", "-20", true, false, false, true},
        {"01", 1, 0, "10", "0", false, false, false, false},   // nothing missing: no add
        {"01", 1, 0, "10", "5", false, false, true, false},
        {"01", 1, 0, "0", "-20", false, false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tp) + "/" + std::to_string(c.cartao) + " " + c.troco);
        // Filled by position, so the order of the fields in TPagamentoEntrada matters; the leading
        // true says a document is chosen.
        TPagamentoEntrada e{true, c.id, c.tp, c.cartao, C(c.valor), C(c.troco)};
        const TPagamentoEntradaEstado r = FecharVendaRapido_EntradaEstado(e);
        EXPECT_EQ(r.ParcelasEditaveis, c.parcelas);
        EXPECT_EQ(r.PosHabilitado, c.pos);
        EXPECT_EQ(r.TrocoVisivel, c.trocoVisivel);
        EXPECT_EQ(r.GravarHabilitado, c.gravar);
    }
    // Uses the same 10 and -20 that enable the button in the table, so the lack of a document is
    // what turns it off.
    TPagamentoEntrada semDocumento{false, "", 0, 0, C("10"), C("-20")};
    EXPECT_FALSE(FecharVendaRapido_EntradaEstado(semDocumento).GravarHabilitado);
}

TEST(FormaPagamento, QuemPodeSerRetirado)
{
    // For a pending card (type 4) the row number is compared with the count of restored payments:
    // with 2 restored, row 3 was taken now and may go, row 2 was replayed and may not. Type 1 may
    // be removed whether pending or confirmed.
    const struct { bool pend, confir; int tp, recno, restaurados; bool pode; } casos[] = {
        {true, false, 1, 1, 0, true},
        {true, false, 4, 3, 2, true},    // pending TEF card taken now
        {true, false, 4, 2, 2, false},   // pending TEF card replayed
        {false, true, 1, 1, 0, true},
        {false, true, 4, 1, 0, false},   // confirmed TEF card: only by cancelling the whole sale
        {false, false, 1, 1, 0, false},  // cancelled
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tp) + " " + std::to_string(c.recno));
        EXPECT_EQ(FormaPagamento_PodeExcluir(c.pend, c.confir, c.tp, c.recno, c.restaurados), c.pode);
    }
}

TEST(FormaPagamento, OperacaoDoTefPeloTipo)
{
    // Every case passes 3 instalments, and the last column shows which keep them. Ids "03" and
    // "04" share type 4, yet only "03" keeps the 3. With an empty id, type 4 comes back as 0 with
    // no operation, so the type alone is not enough.
    const struct { const char* id; int tp; TTefOperacaoRapida op; int tpTef, parcelas; } casos[] = {
        {"01", 1, tefNda, 1, 0}, {"02", 2, tefNda, 2, 3}, {"03", 4, tefCrt, 4, 3}, {"04", 4, tefCrt, 4, 0},
        {"05", 112, tefCrt, 112, 0}, {"99", 3, tefNda, 3, 3}, {"", 4, tefNda, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const TPagamentoOperacao o = FecharVendaRapido_Operacao(c.id, c.tp, 3);
        EXPECT_EQ(o.Operacao, c.op);
        EXPECT_EQ(o.TpDoc, c.tpTef);
        EXPECT_EQ(o.QtParcelas, c.parcelas);
    }
}

TEST(FormaPagamento, CupomCortadoNaColunaSemPartirCaracter)
{
    // In UTF-8 each of the three accented letters takes two bytes, so the text has 1004 bytes. The
    // result has 1000, the 998 plain letters and a whole "ç"; cutting inside a letter would leave
    // invalid text in the column.
    const std::string longo = std::string(998, 'a') + "çãé";
    const std::string cortado = FormaPagamento_CupomCortar(longo);
    EXPECT_EQ(cortado, std::string(998, 'a') + "ç");
    EXPECT_EQ(FormaPagamento_CupomCortar("curto"), "curto");
}

class ComprovantePix : public AmbienteWindows {
protected:
    void SetUp() override
    {
        fiscal::Registrar();
        // The receipt carries the time: built twice, it must not cross a second.
        Relogio::Definir(&relogio);
    }
    // The clock is a member of the fixture, so the global pointer to it must be dropped before the
    // fixture is destroyed, or later tests would read a dead object.
    void TearDown() override { Relogio::Definir(nullptr); }

    // Built together with the fixture, hence already valid when SetUp hands out its address.
    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7)};
};

TEST_F(ComprovantePix, CarteiraDigitalGuardaOComprovanteEmVoltaDaSegundaVia)
{
    const std::vector<std::string> via1{"VIA CLIENTE"}, via2{"VIA LOJA", "NSU 42"};
    // Other kinds keep the TEF receipt as it came: the store copy, or the customer's when there is none.
    EXPECT_EQ(TefCupomLoja_Montar(4, C("10"), via1, via2), "VIA LOJA\r\nNSU 42");
    // An empty store copy falls back to the customer's one.
    EXPECT_EQ(TefCupomLoja_Montar(4, C("10"), via1, {}), "VIA CLIENTE");
    // Type 112 is the one that gets a Pix receipt built around the store copy; the lines are
    // joined by CR LF before they go in.
    const std::string pix = TefCupomLoja_Montar(112, C("1234,5"), via1, via2);
    EXPECT_EQ(pix, PixComprovante_Montar(C("1234,5"), "VIA LOJA\r\nNSU 42"));
    std::vector<std::string> linhas;
    // Splits on CR LF, the step of 2 jumping over the separator. With "A\r\nB" the starts are 0
    // and 3; the last line sets j to the size, 4, and the next start, 6, ends the loop. The <=
    // keeps an empty last line when the text ends in a separator.
    for (size_t i = 0, j; i <= pix.size(); i = j + 2) {
        j = pix.find("\r\n", i);
        if (j == std::string::npos)
            j = pix.size();
        linhas.push_back(pix.substr(i, j - i));
    }
    // A line by its text, the centring's blanks or markup around it.
    const auto achar = [&](const std::string& l) {
        // Only texts longer than six bytes may match inside a line; a shorter one must be the
        // whole line, so it can't hit by chance in the middle of another.
        return std::find_if(linhas.begin(), linhas.end(),
                            [&](const std::string& x) { return x == l || (l.size() > 6 && x.find(l) != std::string::npos); });
    };
    ASSERT_NE(achar("VIA LOJA"), linhas.end());
    EXPECT_EQ(*(achar("VIA LOJA") + 1), "NSU 42");
    ASSERT_NE(achar("Autenticação"), linhas.end());
    // Fixes the layout: a blank line, the authentication heading, then the store copy directly
    // below it.
    EXPECT_EQ(achar("Autenticação") + 1, achar("VIA LOJA"));
    EXPECT_EQ(*(achar("Autenticação") - 1), "");
    // rfind with position 0 tests only the start of the line, so a "Valor:" further along does not
    // count.
    const auto valor = std::find_if(linhas.begin(), linhas.end(),
                                    [](const std::string& l) { return l.rfind("Valor:", 0) == 0; });
    ASSERT_NE(valor, linhas.end());
    EXPECT_NE(valor->find("R$ 1.234,50"), std::string::npos);
    EXPECT_NE(pix.find("COMPROVANTE POR PIX"), std::string::npos);
    EXPECT_LT(pix.find("COMPROVANTE POR PIX"), pix.find("Valor:"));
}

// ---- the checks before a payment is added

class Conferir : public ::testing::Test {
protected:
    // Sets up a cash entry of 10 for a sale of 30 with nothing paid yet, which is why Troco is
    // -30. The two labels are inputs because the refusal messages quote them.
    void SetUp() override
    {
        e.Vendedor = "0001";
        e.Cliente = "000001";
        e.Condicao = "01";
        e.ACBrPagId = "01";
        e.Codigo = "1";
        e.TpDoc = 1;
        e.Valor = C("10");
        e.Troco = C("-30");
        e.TotalLiquido = C("30");
        e.RotuloNSU = "NSU";
        e.RotuloDocumento = "Nº Doc (Cartão)";
        // Notes each type it is asked about and refuses only 13, so a test can tell both that the
        // question was put and what the answer led to.
        c.CrediarioPodeVender = [this](int tp) {
            crediario.push_back(tp);
            return tp != 13;
        };
    }
    TPagamentoConferirEntrada e;
    TPagamentoConferirConsultas c;
    std::vector<int> crediario;
};

TEST_F(Conferir, CadaRecusaComSuaMensagemESeuCampo)
{
    // mudar turns the base entry into the one that must be refused; the rest is the expected
    // answer: text, box width and the field that takes the focus.
    struct Caso {
        const char* nome;
        std::function<void(TPagamentoConferirEntrada&)> mudar;
        std::string mensagem;
        int largura;
        TPagamentoCampo campo;
    };
    // Builds a complete POS entry with the given numbers, so that a case lacks just one thing. The
    // inner lambda captures by value because nsu and doc are gone once pos returns; the literals
    // they point to remain.
    const auto pos = [](const char* nsu, const char* doc) {
        return [=](TPagamentoConferirEntrada& x) {
            x.ACBrPagId = "99";
            x.TpDoc = 3;
            x.PosObrigatorioNsuNDoc = true;
            x.BandeiraEscolhida = true;
            x.NSU = nsu;
            x.Documento = doc;
        };
    };
    // Several cases sit one centavo off the limit: 30,01 on a card when 30 is missing would need
    // change, and 29,99 is below the net of 30 that consignment and type 999 demand.
    const Caso casos[] = {
        {"vendedor", [](auto& x) { x.Vendedor = " "; },
         "Deve preencher o \"Vendedor\", antes de acrescentar a \"Forma de Pagamento\"!", 500, pcVendedor},
        {"cliente", [](auto& x) { x.Cliente = ""; },
         "Deve preencher o \"Cliente\", antes de acrescentar a \"Forma de Pagamento\"!", 500, pcCliente},
        {"condicao", [](auto& x) { x.Condicao = ""; },
         "Deve preencher a \"Condição de pagto\", antes de acrescentar a \"Forma de Pagamento\"!", 500, pcCondicao},
        {"troco no cartao", [](auto& x) { x.ACBrPagId = "04"; x.TpDoc = 4; x.Valor = C("30,01"); },
         "Operação com esse documento não aceita \"troco\"!", 500, pcValorPago},
        {"pos sem bandeira", [&](auto& x) { pos("123456", "1234")(x); x.BandeiraEscolhida = false; },
         "Selecione a bandeira do cartão passado na maquina de POS!", 500, pcBandeira},
        {"pos sem nsu", pos("", "1234"), "Selecione o 'NSU' passado na maquina de POS!", 500, pcNSU},
        {"pos sem documento", pos("123456", ""), "Selecione o 'Nº Doc (Cartão)' passado na maquina de POS!", 500,
         pcDocumento},
        {"pos documento curto", pos("123456", "123"),
         "O 'Nº Doc (Cartão)' passado na maquina de POS tem que ter no mínimo 4 numeros!", 500, pcDocumento},
        {"retirada", [](auto& x) { x.ACBrPagId = "99"; x.TpDoc = 5; },
         "Essa Forma de Pagamento é exclusiva para funcionários,\r\n\r\nselecione outra \"forma de pagamento\"  ou "
         "selecione um\r\n\"cliente\" que pertence ao quadro de funcionários!",
         400, pcTipoDoc},
        {"consignado com troca", [](auto& x) { x.ACBrPagId = "99"; x.TpDoc = 8; x.Valor = C("30"); x.TrocaVolumes = C("1"); },
         "Não é possível realizar uma consignação que contenha troca!", 400, pcTipoDoc},
        {"consignado abaixo do liquido", [](auto& x) { x.ACBrPagId = "99"; x.TpDoc = 8; x.Valor = C("29,99"); },
         "O \"Valor Pago\" do consignado tem que ser igual ao \"Vr Líquido\"!", 400, pcValorPago},
        {"consignado consumidor final",
         [](auto& x) { x.ACBrPagId = "99"; x.TpDoc = 8; x.Valor = C("30"); x.ConsumidorFinal = true; },
         "O \"Consumidor Final\" não pode fazer Consignado,\r\nselecione o cliente para fazer o consignado!", 400,
         pcCliente},
        {"permuta acima do concedido",
         [](auto& x) {
             // The limit applies to the sum with what was already paid this way: 5 plus 6 is 11,
             // above the 10,50 granted, though 6 alone would fit.
             x.ACBrPagId = "99"; x.TpDoc = 11; x.DocumentoTexto = "PERMUTA"; x.Valor = C("6");
             x.PermutaPaga = C("5"); x.VlConcedido = C("10,5");
         },
         "Não é possível realizar o fechamento por \"PERMUTA\"\r\no valor da venda  excede o valor de \"10,50\"!", 500,
         pcTipoDoc},
        {"emitir pelo pdv abaixo do liquido", [](auto& x) { x.ACBrPagId = "99"; x.TpDoc = 999; x.Valor = C("29,99"); },
         "Para essa \"forma de pagamento\" o \"valor pago\"\r\ndeve ser igual ao valor \"Vr Líquido\"!", 400,
         pcTipoDoc},
        // Store credit for an incomplete registration: the customer's own message, shown by its check.
        {"crediario", [](auto& x) { x.ACBrPagId = "99"; x.TpDoc = 13; }, "", 500, pcCliente},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Works on a copy, so one case's change does not reach the next.
        TPagamentoConferirEntrada x = e;
        caso.mudar(x);
        const TPagamentoConferirResposta r = FecharVendaRapido_PagamentoConferir(x, c);
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.Mensagem, caso.mensagem);
        EXPECT_EQ(r.Largura, caso.largura);
        EXPECT_EQ(r.Campo, caso.campo);
    }
    // Type 13 did reach the lookup, so the refusal without a message came after the customer's
    // check had been asked.
    EXPECT_NE(std::find(crediario.begin(), crediario.end(), 13), crediario.end());
}

TEST_F(Conferir, AceitosEOQueDeixamParaOPagamento)
{
    // Cash above the missing amount makes change.
    e.Valor = C("50");
    // The same entry serves the whole test: what one step sets stays for those below unless they
    // overwrite it.
    TPagamentoConferirResposta r = FecharVendaRapido_PagamentoConferir(e, c);
    EXPECT_TRUE(r.Ok);
    EXPECT_EQ(r.NroItem, "001");
    EXPECT_EQ(r.ACBrPagId, "01");

    // POS fields not required: a short document number passes.
    e.ACBrPagId = "99";
    e.TpDoc = 3;
    e.Valor = C("10");
    e.NSU = "123456";
    e.Documento = "123";
    // The new payment's number is the count of lines plus one, in three digits: 2 lines give
    // "003", as none gave "001" above.
    e.Linhas = 2;
    r = FecharVendaRapido_PagamentoConferir(e, c);
    EXPECT_TRUE(r.Ok);
    EXPECT_EQ(r.NroItem, "003");

    // Consignment of the net, and "Emitir pelo PDV" of the net without a fiscal document.
    e.TpDoc = 8;
    // Exactly the net value; the type 999 step below relies on this amount as well.
    e.Valor = C("30");
    r = FecharVendaRapido_PagamentoConferir(e, c);
    EXPECT_TRUE(r.Ok);
    EXPECT_TRUE(r.Consignado);
    e.TpDoc = 999;
    r = FecharVendaRapido_PagamentoConferir(e, c);
    EXPECT_TRUE(r.Ok);
    EXPECT_FALSE(r.EmitirNFe);
    EXPECT_FALSE(r.Consignado);

    // A restored card payment is registered without the TEF.
    e.ACBrPagId = "04";
    e.TpDoc = 4;
    e.Valor = C("10");
    e.Linhas = 0;
    // With no lines yet and two restored payments, the next row still belongs to the restored
    // ones. The card id "04" is therefore answered as "99" with type 0, which keeps the terminal
    // from being called again.
    e.Restaurados = 2;
    r = FecharVendaRapido_PagamentoConferir(e, c);
    EXPECT_TRUE(r.Ok);
    EXPECT_EQ(r.ACBrPagId, "99");
    EXPECT_EQ(r.TpDoc, 0);
}

TEST_F(Conferir, ConsultasNaOrdemEComOValorDaVenda)
{
    // Each lookup appends its name and arguments here, so a single comparison proves both the
    // order and the values passed.
    std::vector<std::string> chamadas;
    e.CnpjCpf = "12.345.678/0001-99";
    // Added to the payment of 10, this gives the 110,00 that the restriction lookup must receive.
    e.VlReceComLimite = C("100");
    // A card type without an id is what makes the check ask for the kind of card; the id chosen
    // there comes back in the answer.
    e.ACBrPagId = "";
    e.TpDoc = 4;
    c.DestinatarioNFe = [&](const std::string& cli) { chamadas.push_back("nfe " + cli); return true; };
    c.PerguntarTipoCartao = [&](std::string& id, int& qt) {
        chamadas.push_back("cartao");
        id = "03";
        qt = 3;
        return true;
    };
    c.CondicaoValida = [&](const std::string& doc, const std::string& cond) {
        chamadas.push_back("condicao " + doc + " " + cond);
        return true;
    };
    // Being the last lookup, its refusal still lets the earlier ones run; the answer then points
    // to the document field.
    c.SemRestricao = [&](Currency v, const std::string& doc, const std::string& cli) {
        chamadas.push_back("restricao " + v.Formatar(2) + " " + doc + " " + cli);
        return false;
    };
    const TPagamentoConferirResposta r = FecharVendaRapido_PagamentoConferir(e, c);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Campo, pcTipoDoc);
    EXPECT_EQ(r.ACBrPagId, "03");
    EXPECT_EQ(chamadas, (std::vector<std::string>{"nfe 000001", "cartao", "condicao 1 01", "restricao 110,00 1 000001"}));

    // A CPF is not checked as an NF-e recipient.
    chamadas.clear();
    e.CnpjCpf = "123.456.789-01";
    // With the lookup cleared the check has to pass over it.
    c.SemRestricao = nullptr;
    FecharVendaRapido_PagamentoConferir(e, c);
    // The card question comes up again because the first call put the chosen id in its answer and
    // left e.ACBrPagId empty.
    EXPECT_EQ(chamadas.front(), "cartao");
}

TEST(Parcelas, RespostaDoCampo)
{
    // Zero has an answer of its own, apart from text that is no number, so the caller can treat
    // the two differently; in both the count stays 0.
    const struct { const char* texto; TParcelasResposta r; int qt; } casos[] = {
        {"3", prAceita, 3}, {"0", prZero, 0}, {"00", prZero, 0}, {"", prInvalida, 0}, {"a", prInvalida, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        int qt = 0;
        EXPECT_EQ(FecharVendaRapido_ParcelasLer(c.texto, qt), c.r);
        EXPECT_EQ(qt, c.qt);
    }
}

} // namespace uFecharVendaRapidoPagamentos_teste
