/*
 * Checks the rules that turn a sale's total into installment rows and then split, verify,
 * renumber, total and settle them. Most tests build rows by hand, often with Linha, pass them to
 * one function and compare the result with a table of cases. Amounts are written as text with a
 * decimal comma and read by M, and the dates are fixed, so results do not depend on the clock.
 * ParcelasBanco is the exception: it stores rows in a database and checks that deleting them
 * follows the transaction of the sale. A null expected message in a table means that the rule must
 * let the rows pass.
 */
#include "fechamento/uParcelasDaVendaRegras.h"
#include "VendaDeTeste.h"
#include "core/bibliotecaNumeros.h"
#include <gtest/gtest.h>

using namespace fechamento;
using VendaDeTeste::M;

namespace uParcelasDaVendaRegras_teste {

// A fixed mid-March date: adding 30 days reaches 13 April, which the monthly sums of the credit
// limit test rely on.
const TDateTime hoje = EncodeDate(2026, 3, 14);

// Formats each value with two decimals, so a share of nothing reads "0,00" and a failed comparison
// prints readable amounts.
std::vector<std::string> Valores(const std::vector<TParcelaGerada>& l)
{
    std::vector<std::string> r;
    for (const TParcelaGerada& g : l)
        r.push_back(core::FormataCurrCasas(2, g.Valor));
    return r;
}

TEST(Parcelas_DaCondicao, PartesCreditoEConcedido)
{
    // Shares are rounded to the cent and the last row takes the rest: 10 in 6 gives five of 1,67,
    // which is 8,35, and leaves 1,65. In "cap", 0,11 / 16 rounds up to 0,01, so eleven rows use up
    // the total and the other five are zero. The credit is a row on top of the total, while the
    // granted amount is taken out of it: 100 with 30 granted leaves 70, in one row whatever Pagto
    // says.
    const struct { const char* caso; const char* total; int pagto; const char* credito; const char* concedido;
                   std::vector<std::string> valores; } casos[] = {
        {"three", "100", 3, "0", "0", {"33,33", "33,33", "33,34"}},
        {"six", "10", 6, "0", "0", {"1,67", "1,67", "1,67", "1,67", "1,67", "1,65"}},
        // each share capped by what is left: never a negative installment
        {"cap", "0,11", 16, "0", "0",
         {"0,01", "0,01", "0,01", "0,01", "0,01", "0,01", "0,01", "0,01", "0,01", "0,01", "0,01", "0,00", "0,00",
          "0,00", "0,00", "0,00"}},
        {"multiple", "50", 99, "0", "0", {"50,00"}},
        {"credit", "80", 2, "20", "0", {"20,00", "40,00", "40,00"}},
        {"granted whole", "30", 3, "0", "30", {"30,00"}},
        {"granted part", "100", 3, "0", "30", {"30,00", "70,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TGeracaoEntrada e;
        e.Total = M(c.total);
        e.Credito = M(c.credito);
        e.ConcedidoAuto = M(c.concedido);
        e.Pagto = c.pagto;
        // Intervals are indexed from 1, so Int[i] belongs to installment i and position 0 is not
        // an installment.
        for (int i = 1; i <= 16; ++i)
            e.Int[size_t(i)] = 30 * i;
        e.Hoje = hoje;
        e.CodigoDoc = "1";
        e.CodigoTroca = "9";
        const auto l = Parcelas_DaCondicao(e);
        EXPECT_EQ(Valores(l), c.valores);
        for (const TParcelaGerada& g : l)
            EXPECT_GE(g.Valor, Currency()) << g.Parcela;
        // Row numbers are text padded to three digits: "003" for three rows, "016" for sixteen.
        EXPECT_EQ(l.back().Parcela, c.valores.size() < 10 ? "00" + std::to_string(c.valores.size())
                                                           : "0" + std::to_string(c.valores.size()));
    }
}

TEST(Parcelas_Valores, TelaDeEncomendasEOrcamento)
{
    // The arguments are a net total of 80, a credit of 20 and an order total of 95. With both
    // flags on, the quote wins: 80 + 20 = 100, and the 95 is ignored.
    const struct { bool encomendas, orcamento; const char* total; const char* credito; } casos[] = {
        {false, false, "80", "20"},  // the closing's net total and its exchange credit
        {true, true, "100", "0"},    // a quote: net total plus the credit, no credit row
        {true, false, "95", "0"},    // an order: the order-closing screen's net total
    };
    for (const auto& c : casos) {
        const TValoresDaVenda v = Parcelas_Valores(M("80"), M("20"), c.encomendas, c.orcamento, M("95"));
        EXPECT_EQ(v.Total, M(c.total)) << c.encomendas << c.orcamento;
        EXPECT_EQ(v.Credito, M(c.credito));
    }
}

TEST(Parcelas_DaCondicao, LinhaDeCreditoEConcedidoTravado)
{
    TGeracaoEntrada e;
    e.Total = M("80");
    e.Credito = M("20");
    e.Pagto = 2;
    // Installment 1 takes 30 days and installment 2 takes 60; the credit row in front of them must
    // not shift these positions.
    e.Int = {0, 30, 60};
    e.Hoje = hoje;
    e.CodigoDoc = "1";
    e.CodigoTroca = "9";
    auto l = Parcelas_DaCondicao(e);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].Obs, "CRED. POR DEVOLUÇÃO");
    EXPECT_EQ(l[0].Codigo, "9");
    EXPECT_EQ(l[0].Vencimento, hoje);
    EXPECT_EQ(l[1].Vencimento, hoje + 30);  // the credit takes no interval of its own
    EXPECT_EQ(l[2].Vencimento, hoje + 60);
    EXPECT_FALSE(l[0].Travada);

    // The credit is cleared so that the granted row comes first. Pagto is still 2, yet only one
    // row follows it.
    e.Credito = Currency();
    e.ConcedidoAuto = M("30");
    l = Parcelas_DaCondicao(e);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_TRUE(l[0].Travada);
    EXPECT_FALSE(l[1].Travada);

    // PAGTO 1 with INT1 0: the whole value today
    e.ConcedidoAuto = Currency();
    e.Pagto = 1;
    // Clears the intervals left from above, so the single installment falls due at hoje + 0.
    e.Int = {};
    l = Parcelas_DaCondicao(e);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].Vencimento, hoje);
    EXPECT_EQ(l[0].Valor, M("80"));
}

// The program's share comes out of the total: 80 - 30 leaves 50 for the customer today, and the 30
// falls due a month later. When the program covers the whole 80, the customer's row is left out
// and the program's row becomes "001".
TEST(Parcelas_DoBeneficio, DinheiroHojeEProgramaNoMesSeguinte)
{
    TBeneficio b{TProgramaBeneficio::Vidalink, M("30"), "A123"};
    auto l = Parcelas_DoBeneficio(M("80"), b, EncodeDate(2026, 1, 31), "1", "7");
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].Codigo, "1");
    EXPECT_EQ(l[0].Valor, M("50"));
    EXPECT_EQ(l[0].Vencimento, EncodeDate(2026, 1, 31));
    EXPECT_EQ(l[1].Parcela, "002");
    EXPECT_EQ(l[1].Obs, "VIDALINK AUTORIZACAO: A123");
    EXPECT_EQ(l[1].Vencimento, EncodeDate(2026, 2, 28));  // lowered to the month's last day
    // the customer's row is the cashier's to change; the program's share is locked
    EXPECT_FALSE(l[0].Travada);
    EXPECT_TRUE(l[1].Travada);

    // With an empty authorization, the note holds the program's name alone.
    b = {TProgramaBeneficio::EPharma, M("80"), ""};
    l = Parcelas_DoBeneficio(M("80"), b, hoje, "1", "14");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].Parcela, "001");
    EXPECT_EQ(l[0].Obs, "ePharma");
}

// Builds a row whose Vencimento and DtPagto are the same date. Codigo is not set here, so tests of
// rules that go by the document code assign it themselves.
TParcelaLinha Linha(const char* parcela, const char* descr, int tpDoc, const char* valor, TDateTime venc = 0)
{
    TParcelaLinha l;
    l.Parcela = parcela;
    l.NomeTipoDoc = descr;
    l.TpDoc = tpDoc;
    l.Valor = M(valor);
    l.Vencimento = l.DtPagto = venc;
    l.Pedido = "0100001";
    return l;
}

// Splits the middle row of three. Shares are cut to the cent, not rounded: 100 / 3 gives 33,33
// twice and 33,34 last. A kind 4 card has its first part a month on, a kind 3 card on the row's
// own date, and later parts follow month by month.
TEST(Parcela_Dividir, PartesTruncadasDatasMensaisEOsSeguintesRenumerados)
{
    const TDateTime dez = EncodeDate(2026, 1, 10);
    const struct { const char* caso; int tpDoc; const char* valor; int qt; TDateTime venc;
                   std::vector<std::string> valores; std::vector<TDateTime> datas; } casos[] = {
        {"TEF card from a month on", 4, "250", 4, dez, {"62,50", "62,50", "62,50", "62,50"},
         {EncodeDate(2026, 2, 10), EncodeDate(2026, 3, 10), EncodeDate(2026, 4, 10), EncodeDate(2026, 5, 10)}},
        {"POS card from its date", 3, "250", 4, EncodeDate(2026, 1, 15), {"62,50", "62,50", "62,50", "62,50"},
         {EncodeDate(2026, 1, 15), EncodeDate(2026, 2, 15), EncodeDate(2026, 3, 15), EncodeDate(2026, 4, 15)}},
        {"cut, the last takes the rest", 3, "100", 3, dez, {"33,33", "33,33", "33,34"},
         {dez, EncodeDate(2026, 2, 10), EncodeDate(2026, 3, 10)}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The row after the card is there to show the shift: with four parts the list grows from
        // three rows to six, and the old "003" must come out as "006" with its value unchanged.
        std::vector<TParcelaLinha> l{Linha("001", "DINHEIRO", 1, "5", dez), Linha("002", "CARTAO", c.tpDoc, c.valor, c.venc),
                                     Linha("003", "DINHEIRO", 1, "7", dez)};
        // The row carries its number of parts into the split, and each resulting row must come out
        // as a single installment.
        l[1].QtParcela = c.qt;
        // The card's return data has to be copied to each part, not just to the first.
        l[1].Retorno30 = "NSU9";
        Parcela_Dividir(l, 1, c.qt, dez);
        ASSERT_EQ(l.size(), size_t(c.qt) + 2);
        for (int i = 0; i < c.qt; ++i) {
            const TParcelaLinha& p = l[size_t(i) + 1];
            EXPECT_EQ(core::FormataCurrCasas(2, p.Valor), c.valores[size_t(i)]);
            EXPECT_EQ(p.Vencimento, c.datas[size_t(i)]);
            EXPECT_EQ(p.Parcela, "00" + std::to_string(i + 2));
            EXPECT_EQ(p.QtParcela, 1);
            EXPECT_EQ(p.Retorno30, "NSU9");
        }
        EXPECT_EQ(l.back().Parcela, "00" + std::to_string(c.qt + 2));  // the former "003"
        EXPECT_EQ(l.back().Valor, M("7"));
    }
}

TEST(Parcelas_Verificar, TotalDocumentoEDiaParcela)
{
    // Only the Vencimento of the second row moves; its DtPagto stays at hoje, so the two dates
    // differ by exactly the days that the case names.
    auto linhas = [](TDateTime venc2) {
        std::vector<TParcelaLinha> l{Linha("001", "DINHEIRO", 1, "50", hoje), Linha("002", "CHEQUE", 2, "50", hoje)};
        l[1].Vencimento = venc2;
        return l;
    };
    // The difference shown is installments minus sale: 100,00 - 100,01 = -0,01. A gap of 0,0049 is
    // under half a cent and passes. With a limit of 5 days, 5 pass and 6 do not; an earlier date
    // passes, and the multiple condition skips the limit.
    const struct { const char* caso; std::vector<TParcelaLinha> l; const char* venda; const char* dia; bool multipla;
                   const char* msg; } casos[] = {
        {"adds up", linhas(hoje), "100", "", false, nullptr},
        {"a cent short", linhas(hoje), "100,01", "", false,
         "O total das parcelas não confere com o valor da venda !\r Valor venda .:     100,01\r"
         " Valor parcela :     100,00\r Diferença ....:      -0,01"},
        {"below half a cent", linhas(hoje), "100,0049", "", false, nullptr},
        {"five days later", linhas(hoje + 5), "100", "5", false, nullptr},
        {"six days later", linhas(hoje + 6), "100", "5", false, "O vencimento alterado não pode passar de 05 dias "},
        {"six days in the multiple condition", linhas(hoje + 6), "100", "5", true, nullptr},
        {"thirty days earlier", linhas(hoje - 30), "100", "5", false, nullptr},
        {"no document", {Linha("001", " ", 0, "100", hoje)}, "100", "", false, "Informe o tipo de documento"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto r = Parcelas_Verificar(c.l, {M(c.venda), c.dia, c.multipla});
        // value_or avoids reading an empty optional when a case that should fail passes, and
        // prints "(passed)" instead.
        if (c.msg)
            EXPECT_EQ(r.value_or("(passed)"), c.msg);
        else
            EXPECT_FALSE(r) << *r;
    }
}

// Rows are built with kind 0, so the rule can tell them apart only by description. A longer name
// counts as the same kind: "DINHEIRO A VISTA" is a second "DINHEIRO".
TEST(Parcelas_Homologacao, UmDeCadaNaVenda)
{
    const struct { std::vector<const char*> docs; const char* msg; } casos[] = {
        {{"DINHEIRO", "CARTAO CREDITO"}, nullptr},
        {{"DINHEIRO", "DINHEIRO A VISTA"}, "Não é possível mais de um \"Dinheiro\" na mesma venda!"},
        {{"CHEQUE", "CARTAO"}, "Não é possível \"Cartão\" e \"Cheque\" na mesma venda!"},
        {{"CARTAO A", "CARTAO B"}, "Não é possível mais de um \"Cartão\" na mesma venda!"},
        {{"CHEQUE", "CHEQUE PRE"}, "Não é possível mais de um \"Cheque\" na mesma venda!"},
    };
    for (const auto& c : casos) {
        std::vector<TParcelaLinha> l;
        for (const char* d : c.docs)
            l.push_back(Linha("001", d, 0, "1"));
        const auto r = Parcelas_Homologacao(l);
        SCOPED_TRACE(c.docs[1]);
        if (c.msg)
            EXPECT_EQ(r.value_or("(passed)"), c.msg);
        else
            EXPECT_FALSE(r);
    }
}

// The document table shared by the tests below. The fourth value is 1 for the two cards, and the
// list is not in code order, so a lookup by position would give wrong results.
const TTiposDoc docs({{"1", "DINHEIRO", 1, 0},   {"2", "CHEQUE", 2, 0},     {"3", "CARTAO TEF", 4, 1},
                      {"4", "PIX", 110, 0},      {"9", "TROCA", 0, 0},      {"6", "CARTAO LOJA", 20, 1},
                      {"7", "VIDALINK", 7, 0}});

// The groups come out as exchange, cash, PIX, cheque, VIDALINK, TEF card, store card. "SEM
// CADASTRO" is not in docs and has no group of its own, so it stays behind the cheque it followed.
TEST(Parcelas_Renumerar, GruposNaOrdemEDesconhecidoSegueSuaLinha)
{
    std::vector<TParcelaLinha> l{Linha("001", "CARTAO TEF", 4, "10"), Linha("002", "CHEQUE", 2, "11"),
                                 Linha("003", "SEM CADASTRO", 0, "12"), Linha("004", "PIX", 110, "13"),
                                 Linha("005", "DINHEIRO", 1, "14"), Linha("006", "TROCA", 0, "15"),
                                 Linha("007", "CARTAO LOJA", 20, "16"), Linha("008", "VIDALINK", 7, "17")};
    // Ids mark the starting positions, so the order can be checked even after the row numbers are
    // rewritten.
    for (size_t i = 0; i < l.size(); ++i)
        l[i].Id = int(i) + 1;
    // A row of an unknown document with the same data as the row before it: still its own row.
    l[2].Valor = l[1].Valor;
    // Receives the old numbers in the new order: its first entry, "006", is the old number of the
    // row that is now "001".
    std::vector<std::string> antigas;
    const auto r = Parcelas_Renumerar(l, docs, "9", &antigas);
    std::vector<int> ids;
    for (size_t k = 0; k < r.size(); ++k) {
        ids.push_back(r[k].Id);
        EXPECT_EQ(r[k].Parcela, "00" + std::to_string(k + 1));
    }
    EXPECT_EQ(ids, (std::vector<int>{6, 5, 4, 2, 3, 8, 1, 7}));
    EXPECT_EQ(antigas, (std::vector<std::string>{"006", "005", "004", "002", "003", "008", "001", "007"}));
}

TEST(Cartao_Faltas, BandeiraQuatroDigitosENsu)
{
    const TTipoDocItem pos{"3", "CARTAO POS", 3, 1}, tef{"4", "CARTAO TEF", 4, 1}, din{"1", "DINHEIRO", 1, 0};
    // Checks apply only with the parameter on, on the front screen and for a card. The document
    // number must have exactly four digits, so 123 and 12345 both fail. A TEF card is checked only
    // in the case without a manager, where tipoTef is 2.
    const struct { const char* caso; bool obrig, frente; int tipoTef; const TTipoDocItem* doc; const char* nsu;
                   const char* ndoc; const char* band; bool fb, fd, fn; } casos[] = {
        {"complete", true, true, 0, &pos, "123", "1234", "VISA", false, false, false},
        {"three digits", true, true, 0, &pos, "123", "123", "VISA", false, true, false},
        {"five digits", true, true, 0, &pos, "123", "12345", "VISA", false, true, false},
        {"no NSU, no brand", true, true, 0, &pos, "", "1234", "", true, false, true},
        {"another screen", true, false, 0, &pos, "", "", "", false, false, false},
        {"parameter off", false, true, 0, &pos, "", "", "", false, false, false},
        {"TEF card with a manager", true, true, 0, &tef, "", "", "", false, false, false},
        {"TEF card without a manager", true, true, 2, &tef, "", "", "", true, true, true},
        {"cash", true, true, 2, &din, "", "", "", false, false, false},
        {"unknown document", true, true, 2, nullptr, "", "", "", false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const TFaltaCartao f = Cartao_Faltas({c.obrig, c.frente, c.tipoTef}, c.doc, c.nsu, c.ndoc, c.band);
        EXPECT_EQ(f.Bandeira, c.fb);
        EXPECT_EQ(f.NDoc, c.fd);
        EXPECT_EQ(f.Nsu, c.fn);
    }
    // The flags stand for brand, document number and NSU, in that order, and only the missing ones
    // get a line. With nothing missing the text is empty.
    EXPECT_EQ(MsgNsuNDoc_Texto("002", {true, false, true}),
              "A parcela \"002\" falta informar:\r\n\r\nA \"Bandeira do cartão\" deve ser preenchida\r\n"
              "O \"NSU\" deve ser preenchido \r\npara a conciliação!");
    EXPECT_EQ(MsgNsuNDoc_Texto("001", {}), "");
}

// In a single payment the open rows are added up: 40 + 40 = 80, without the 20 of exchange credit.
// The result takes its Retorno30 from the last row.
TEST(Parcelas_ParaPagamento, SoOQueEstaEmAberto)
{
    std::vector<TParcelaLinha> l{Linha("001", "TROCA", 0, "20"), Linha("002", "CARTAO TEF", 4, "40"),
                                 Linha("003", "CARTAO TEF", 4, "40")};
    l[0].Codigo = "9";
    l[1].Codigo = l[2].Codigo = "3";
    l[2].Retorno30 = "ULTIMA";
    // One payment of what is open: the exchange credit is not charged again.
    auto r = Parcelas_ParaPagamento(l, false, "9");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Valor, M("80"));
    EXPECT_EQ(r[0].Retorno30, "ULTIMA");
    // A locked row (granted credit, paid card) either.
    l[1].Habilitado = false;
    r = Parcelas_ParaPagamento(l, false, "9");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Valor, M("40"));
    // The multiple condition: one per row.
    EXPECT_EQ(Parcelas_ParaPagamento(l, true, "9").size(), 3u);
}

// Keeps a value and a count per document code, plus overall totals. Here the totals are 10 + 30 +
// 5 - 30 = 15 in value and 1 + 1 + 0 - 1 = 1 in count.
TEST(TTotTipoDoc, SomaSubtraiESinalErrado)
{
    TTotTipoDoc t;
    t.Somar('+', "1", M("10"), 1);
    t.Somar('+', "4", M("30"), 1);
    // A count of 0 adds value to a document without counting another installment.
    t.Somar('+', "1", M("5"), 0);
    // Taking back all of "4" brings its count to 0 but keeps its entry, so the parallel lists
    // TpDoc and Qt still line up.
    t.Somar('-', "4", M("30"), 1);
    t.Somar('-', "13", M("99"), 1);  // unknown: nothing
    EXPECT_EQ(t.TpDoc, (std::vector<std::string>{"1", "4"}));
    EXPECT_EQ(t.Qt, (std::vector<int>{1, 0}));
    EXPECT_EQ(t.ValorDe("1"), M("15"));
    EXPECT_EQ(t.QtTotal, 1);
    EXPECT_EQ(t.VlTotal, M("15"));
    // A sign other than '+' or '-' throws EParcelas.
    EXPECT_THROW(t.Somar('*', "1", M("1"), 1), EParcelas);

    Currency corrigido;
    // 10 + 5 reaches the maximum of 15 exactly and is accepted, so the limit itself is allowed.
    EXPECT_FALSE(Concedido_Conferir(M("10"), M("5"), M("15"), corrigido));
    // 10 + 1000 goes over the maximum, so corrigido receives what still fits: 15 - 10 = 5.
    const auto msg = Concedido_Conferir(M("10"), M("1000"), M("15"), corrigido);
    ASSERT_TRUE(msg);
    EXPECT_EQ(*msg, "Foi digitado o total de '1.010,00'\r\n o máximo para esse dodumento é de '15,00'");
    EXPECT_EQ(corrigido, M("5"));
}

// The due date is fixed for kinds 1, 110, 111 and 112, and a cheque's can be changed. A kind 4
// card's data can be edited when the second argument is 2, but not when it is 0.
TEST(Direitos, VencimentoCartaoETransacao)
{
    for (int t : {1, 110, 111, 112})
        EXPECT_FALSE(Parcela_VencimentoEditavel(t)) << t;
    EXPECT_TRUE(Parcela_VencimentoEditavel(2));
    EXPECT_TRUE(Parcela_CartaoEditavel(3, 0, true));
    EXPECT_FALSE(Parcela_CartaoEditavel(3, 0, false));
    EXPECT_FALSE(Parcela_CartaoEditavel(4, 0, true));
    EXPECT_TRUE(Parcela_CartaoEditavel(4, 2, true));
    EXPECT_EQ(TefTipoDaTransacao_De("10", 1), "CV");
    EXPECT_EQ(TefTipoDaTransacao_De("11", 3), "CP");
    EXPECT_EQ(TefTipoDaTransacao_De("20", 1), "D");
    EXPECT_EQ(TefTipoDaTransacao_De(" ", 1), "");
    EXPECT_EQ(TipoDoc_SemPrefixo("01-DINHEIRO"), "DINHEIRO");
    // Starting from a document that is no card, the list offers only the five non-card entries, in
    // table order. An empty name gives all seven.
    EXPECT_EQ(docs.Lista("DINHEIRO"), (std::vector<std::string>{"DINHEIRO", "CHEQUE", "PIX", "TROCA", "VIDALINK"}));
    EXPECT_EQ(docs.Lista("").size(), 7u);
    // An unknown description falls back to code "1", while Cartao answers -1, which differs from
    // both 0 and 1.
    EXPECT_EQ(docs.Codigo("nada"), "1");
    EXPECT_EQ(docs.Cartao("nada"), -1);
}

// Works on the rows in place: a limit row due today is moved to tomorrow. The paid row would fall
// on 3 April, so April's 30, rather than 50, shows that it is left out of the monthly sums as well
// as the total.
TEST(Parcelas_LimiteCredito, AmanhaNoMinimoESomaPorMes)
{
    std::vector<TParcelaLinha> l{Linha("001", "CREDIARIO", 13, "40", hoje), Linha("002", "CREDIARIO", 13, "30", hoje + 30),
                                 Linha("003", "DINHEIRO", 1, "10", hoje), Linha("004", "CREDIARIO", 13, "20", hoje + 20)};
    l[0].Codigo = l[1].Codigo = l[3].Codigo = "5";
    l[2].Codigo = "1";
    l[3].Habilitado = false;  // paid already: not counted again
    // The caller decides which document codes use the limit; here only "5" does, so the cash row
    // keeps its date and is not added.
    const TLimiteCredito r = Parcelas_LimiteCredito(l, [](const std::string& c) { return c == "5"; }, hoje);
    EXPECT_EQ(l[0].Vencimento, hoje + 1);   // due today: tomorrow
    EXPECT_EQ(l[1].Vencimento, hoje + 30);
    EXPECT_EQ(l[2].Vencimento, hoje);       // not on the limit
    EXPECT_EQ(r.Total, M("70"));
    EXPECT_EQ(r.Codigo, "5");
    ASSERT_EQ(r.Meses.size(), 2u);
    EXPECT_EQ(r.Meses[0].MesAno, "03/2026");
    EXPECT_EQ(r.Meses[0].Inicio, EncodeDate(2026, 3, 1));
    EXPECT_EQ(r.Meses[1].MesAno, "04/2026");
    EXPECT_EQ(r.Meses[1].Valor, M("30"));
}

// ---------------------------------------------------------------- database

class ParcelasBanco : public VendaDeTeste::Venda {
protected:
    // Stores a row through the stored procedure, with the data passed as parameters. A failed
    // ASSERT leaves only this helper, not the calling test, so the later row counts matter.
    void Incluir(const char* parcela, const char* valor, TDateTime venc)
    {
        ASSERT_TRUE(NaVenda([&](TIBCQuery& q) {
            return core::Sql_Executar(
                q, "execute procedure INCLUIR_RECE01(:P, :PA, :V, :VL, '0001', '000123', :D, '01', '1', null, null, '')",
                {{"P", std::string("0100001")}, {"PA", std::string(parcela)}, {"V", TValor::Data(venc)},
                 {"VL", M(valor)}, {"D", TValor::Data(hoje)}},
                true, false);
        }));
    }
};

TEST_F(ParcelasBanco, CarregaExcluiNaTransacaoDaVendaECondicaoSoAchada)
{
    Incluir("001", "30", hoje - 3);
    Incluir("002", "70", hoje + 30);
    const auto l = Rece01_DoPedido(shell::DMMaster->Consulta, "0100001");
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].NomeTipoDoc, "DINHEIRO");
    EXPECT_EQ(l[0].Vencimento, hoje - 3);
    EXPECT_EQ(l[1].Valor, M("70"));
    EXPECT_TRUE(Rece01_DoPedido(shell::DMMaster->Consulta, "0' or '1'='1").empty());  // a value, never SQL

    // Inside the closing's step: deleted there, stored only by the step's commit, gone with its rollback.
    {
        // Nothing commits this scope, so leaving the block rolls the delete back. The query on the
        // sale's connection sees 0 rows while Ler still sees 2, because Ler reads outside this
        // transaction.
        core::TTransacaoEscopo venda(Venda_(), core::Retendo);
        ASSERT_TRUE(Parcelas_ExcluirDoPedido(Venda_(), "0100001"));
        TIBCQuery q(Venda_());
        ASSERT_TRUE(core::Sql_Abrir(q, "select count(*) N from RECE01", false, true));
        EXPECT_EQ(q.FieldByName("N").AsInteger(), 0);
        EXPECT_EQ(Ler("select count(*) from RECE01"), "2");  // not committed
    }
    EXPECT_EQ(Ler("select count(*) from RECE01"), "2");
    // Outside any closing step nothing is committed either.
    EXPECT_TRUE(Parcelas_ExcluirDoPedido(Venda_(), "0100001"));
    EXPECT_EQ(Ler("select count(*) from RECE01"), "2");
}

// Only the last share makes the sum exact: 0,01 / 2 is 0,005, which rounds to the even 0,00, so
// the last row carries the whole cent.
TEST(ParcelasDaCondicao, CentavosInteirosOUltimoLevaOResto)
{
    const TDateTime hoje = EncodeDate(2026, 3, 14);
    // Seventeen places so that dias[1] to dias[16] can be indexed by installment number; row i,
    // counted from 0, therefore uses dias[i + 1].
    std::array<int, 17> dias{};
    for (int i = 1; i <= 16; ++i)
        dias[size_t(i)] = 30 * i;
    const struct { const char* total; int pagto; std::vector<const char*> valores; } casos[] = {
        {"100", 3, {"33,33", "33,33", "33,34"}},
        {"10", 6, {"1,67", "1,67", "1,67", "1,67", "1,67", "1,65"}},
        {"50", 99, {"50"}},  // the multiple condition: one row
        {"0,01", 2, {"0", "0,01"}},  // half a cent to even: the last takes it
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.total);
        const auto p = ParcelasDaCondicao(M(c.total), c.pagto, dias, hoje, "1", "DINHEIRO", 1);
        ASSERT_EQ(p.size(), c.valores.size());
        Currency soma;
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].Valor, M(c.valores[i])) << i;
            EXPECT_EQ(p[i].Vencimento, hoje + dias[i + 1]);
            soma += p[i].Valor;
        }
        EXPECT_EQ(soma, M(c.total));
        EXPECT_EQ(p.back().Parcela, c.valores.size() == 1 ? "001" : p.back().Parcela);
    }
    EXPECT_EQ(ParcelasDaCondicao(M("100"), 3, dias, hoje, "1", "D", 1)[2].Parcela, "003");
}

TEST(Rece01_Quitacao, PagoNaHoraPixEAberto)
{
    const TDateTime hoje = EncodeDate(2026, 3, 14);
    // In each case a paid row has its due date brought to today and an open one keeps its own. The
    // name matters for kind 0: "PIX LOJA" stays open, "VALE" is paid. The wallet is the one case
    // with an account, "CC1", and the one whose Retorno20 receives the order number.
    const struct { int tpDoc; const char* descr; const char* retorno30; int dias; const char* pix; bool pago, omitir;
                   int venceEm; const char* retorno20; } casos[] = {
        {1, "DINHEIRO", "", 30, "", true, false, 0, ""},          // cash: paid today whatever its date
        {2, "CHEQUE", "", 0, "", true, false, 0, ""},             // cheque due today
        {2, "CHEQUE", "", 30, "", false, false, 30, ""},          // ... due later: open
        {0, "PIX LOJA", "", 0, "", false, false, 0, ""},          // kind 0 named PIX: open
        {0, "VALE", "", 5, "", true, false, 0, ""},
        {110, "PIX", "", 5, "", false, false, 5, ""},             // manual PIX without its answer: open
        {110, "PIX", "E123", 5, "", true, false, 0, ""},          // answered, no PIX account: paid, no bank move
        {112, "CARTEIRA", "", 5, "CC1", true, false, 0, "0100001"},
        {13, "CREDIARIO", "", 30, "", false, false, 30, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.descr) + " " + std::to_string(c.dias));
        TFecharVendaParcela p;
        p.TpDoc = c.tpDoc;
        p.NomeTipoDoc = c.descr;
        p.Retorno30 = c.retorno30;
        p.Vencimento = hoje + c.dias;
        const TRece01Quitacao q = Rece01_Quitacao(p, hoje, "0100001", c.pix);
        EXPECT_EQ(q.Pago, c.pago);
        EXPECT_EQ(q.OmitirPagamento, c.omitir);
        EXPECT_EQ(q.Vencimento, hoje + c.venceEm);
        EXPECT_EQ(q.Retorno20, c.retorno20);
    }
}

// The default acquirer of a row or of the document panel: the first of the list for a stand-alone terminal card
// that has none, a TEF card keeps its own, any other document none.
TEST(Adquirente_Padrao, PorTipoDeDocumento)
{
    const std::vector<std::string> lista{"REDE", "CIELO"};
    // Blanks count as no acquirer, and an empty list gives an empty result instead of a first
    // entry. A TEF card without one stays empty rather than taking "REDE", and cash drops the
    // "CIELO" it had.
    const struct { int tpDoc; const char* atual; std::vector<std::string> lista; const char* esperado; } casos[] = {
        {3, "", lista, "REDE"},
        {3, "  ", lista, "REDE"},
        {3, "CIELO", lista, "CIELO"},
        {3, "", {}, ""},
        {4, "CIELO", lista, "CIELO"},
        {4, "", lista, ""},
        {1, "CIELO", lista, ""},
        {110, "REDE", lista, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tpDoc) + " '" + c.atual + "'");
        EXPECT_EQ(Adquirente_Padrao(c.tpDoc, c.atual, c.lista), c.esperado);
    }
}

} // namespace uParcelasDaVendaRegras_teste
