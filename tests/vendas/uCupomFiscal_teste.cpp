/*
 * Exercises the list of coupon lines, from the text of its cells to its totals, ordering, merging
 * and labels. Lines enter through Adicionar, may be changed in place through the reference that
 * Linha gives, and are read back as column text, as totals or as a recovery record. Adding and
 * merging leave the totals up to date, while the tests that change lines in place call
 * Totais_Recalcular before reading them. Each test builds its own coupon; the state they share is
 * the global rounding mode, which one test switches and then puts back.
 */
#include "vendas/uCupomFiscal.h"
#include "core/bibliotecaNumeros.h"
#include <functional>
#include <gtest/gtest.h>

namespace uCupomFiscal_teste {

using namespace vendas;

// Four-place amounts such as "0,0001" are given as text so that they reach Currency exactly.
Currency C(const char* t) { return Currency::Ler(t); }

// Without a list price the line's price serves as both, which makes it a normal line in the
// totals. A list price above the price makes a promotion line, and a price of zero under a list
// price makes a gift.
TCupomLinha Linha(const std::string& codigo, const char* qt, const char* preco, const char* venda = nullptr)
{
    TCupomLinha l;
    l.Codigo = codigo;
    l.Descricao = "PRODUTO " + codigo;
    l.Un = "UN";
    l.Qtdade = C(qt);
    l.Preco = C(preco);
    l.Venda = C(venda ? venda : preco);
    return l;
}

TEST(CupomFiscal, ColunasEscritasComoALista)
{
    // The total is 1,5 times 3,3333, or 4,99995, and is cut to 4,99 rather than rounded to 5,00.
    // The unit price is shown with two places but multiplied with all four.
    TCupomLinha l = Linha("00012001", "1,5", "3,3333", "4");
    l.Promocao = C("3,3333");
    l.Custo = C("1,2");
    l.ProdIcm = 18;
    l.IcmReducao = 33.33;
    l.ConvQt = 2;
    TCupomFiscal cupom;
    // The second argument is a fraction, while the column shows an amount taken on the list price:
    // 4 times 1,5 times 0,1 gives 0,60.
    cupom.Adicionar(l, 0.1);
    const struct {
        int coluna;
        const char* texto;
    } casos[] = {
        {ccCodigo, "00012001"}, {ccQt, "1,5"},       {ccVlUni, "3,33"}, {ccVlTotal, "4,99"},
        {ccVenda, "4,00"},      {ccPromocao, "3,33"}, {ccCusto, "1,20"},   {ccDescProdMax, "0,60"},
        {ccProdIcm, "18"},      {ccIcmReducao, "33,33"}, {ccConvQt, "2"},  {ccDescItemSN, "N"},
        {ccDB, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(CupomColuna(c.coluna).Titulo);
        EXPECT_EQ(cupom.Texto(0, c.coluna), c.texto);
    }
    // A row has one cell for each column, including the empty ones, so a column number can index
    // it directly.
    EXPECT_EQ(cupom.Textos().at(0).size(), size_t(ccQuantidadeDeColunas));
    // A column number outside the range is refused with an exception instead of giving an empty
    // text.
    EXPECT_THROW(cupom.Texto(0, 42), std::out_of_range);
}

// Writing a cell converts the text to the type of the field behind the column: the quantity and
// price become Currency again, while the S/N flag stays text.
TEST(CupomFiscal, TextoEscritoNaColunaVoltaTipado)
{
    TCupomFiscal cupom;
    cupom.Adicionar(Linha("00012001", "1", "10"), 0);
    cupom.DefinirTexto(0, ccQt, "2,5");
    cupom.DefinirTexto(0, ccVlUni, "9,99");
    cupom.DefinirTexto(0, ccDescProdMax, "texto");  // not a number: 0
    cupom.DefinirTexto(0, ccDescItemSN, "S");
    EXPECT_EQ(cupom.Linha(0).Qtdade, C("2,5"));
    EXPECT_EQ(cupom.Linha(0).Preco, C("9,99"));
    EXPECT_EQ(cupom.Linha(0).DescProdMax, Currency());
    EXPECT_EQ(cupom.Texto(0, ccDescItemSN), "S");
}

// The benefit program's prices and the loyalty bonus are money: every cent and ten-thousandth kept through the
// column text, the text written back, the merge and the recovery line, where a floating value of 15 significant
// digits drops the cent of a large amount and a sum of tenths is not the tenths' sum.
TEST(CupomFiscal, ValoresDoConvenioEDoBonusSemPerderCentavos)
{
    // The second value is the bonus expected once two equal lines are merged, so it must be
    // exactly twice the first.
    const struct {
        const char *valor, *dobro;
    } casos[] = {
        {"10000000000000,01", "20000000000000,02"},
        {"0,1", "0,2"},
        {"0,0001", "0,0002"},
        {"1234567,8901", "2469135,7802"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        TCupomLinha l = Linha("00012001", "1", "10");
        l.ConvPrecoLiq = l.ConvPrecoARecNaLoja = l.VlBonusPorProd01 = C(c.valor);
        TCupomFiscal cupom;
        cupom.Adicionar(l, 0);
        // The same line goes in twice so that Agrupar has a pair to merge and a bonus to add up.
        cupom.Adicionar(l, 0);
        for (int coluna : {ccConvPrecoLiq, ccConvPrecoARecNaLoja, ccVlBonusPorProd01}) {
            EXPECT_EQ(cupom.Texto(0, coluna), c.valor);
            // A copy is changed, not the line in the list. Writing a cell's own text back must
            // leave the line equal to what it was, which fails if the text drops a digit.
            TCupomLinha relida = cupom.Linha(0);
            CupomLinha_DefinirTexto(relida, coluna, cupom.Texto(0, coluna));
            EXPECT_EQ(relida, cupom.Linha(0));
        }
        // Taken before the merge, so the record is checked against the values of a single line.
        const TArqAutoSaveMovi01 a = CupomLinha_ArqAutoSave(cupom.Linha(0));
        EXPECT_EQ(a.ConvPrecoLiq, C(c.valor));
        EXPECT_EQ(a.ConvPrecoARecNaLoja, C(c.valor));
        cupom.Agrupar();
        ASSERT_EQ(cupom.Count(), 1);
        EXPECT_EQ(cupom.Texto(0, ccVlBonusPorProd01), c.dobro);
    }
    // Ten tenths of bonus merged make one.
    TCupomFiscal cupom;
    // Ten additions of 0.1 in binary floating point come to slightly less than 1; the amounts here
    // must give exactly 1.
    for (int i = 0; i < 10; ++i) {
        TCupomLinha l = Linha("00012001", "1", "10");
        l.VlBonusPorProd01 = C("0,1");
        cupom.Adicionar(l, 0);
    }
    cupom.Agrupar();
    EXPECT_EQ(cupom.Linha(0).VlBonusPorProd01, Currency(1));
}

TEST(CupomFiscal, OrdenaPeloTextoDaColunaEDizDeOndeVeioCadaLinha)
{
    TCupomFiscal cupom;
    cupom.Adicionar(Linha("00003001", "9", "1"), 0);
    cupom.Adicionar(Linha("00001001", "10", "1"), 0);
    cupom.Adicionar(Linha("00002001", "-2", "1"), 0);
    // Codes, quantities and descriptions each sort these lines differently, so the resulting order
    // shows which column was used. The mixed case matters as well: compared by plain character
    // codes, "CAJU" would come before "banana".
    cupom.Linha(0).Descricao = "banana";
    cupom.Linha(1).Descricao = "Abacaxi";
    cupom.Linha(2).Descricao = "CAJU";
    const auto codigos = [&] {
        std::vector<std::string> r;
        for (const TCupomLinha& l : cupom.Linhas())
            r.push_back(l.Codigo);
        return r;
    };
    // Numbers compare as text: "10" before "9", the sign first.
    EXPECT_EQ(cupom.Ordenar(ccQt, false), (std::vector<int>{3, 2, 1}));
    // The list returned by the sort gives, for each new row, the place it had before, counted from
    // 1. Here {3, 2, 1} says that the third line, with -2, is now the first.
    EXPECT_EQ(codigos(), (std::vector<std::string>{"00002001", "00001001", "00003001"}));
    // The places refer to the order left by the sort before, not to the order in which the lines
    // were added.
    EXPECT_EQ(cupom.Ordenar(ccQt, true), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(codigos(), (std::vector<std::string>{"00003001", "00001001", "00002001"}));
    // Letters without regard to case; the caption for column 0.
    cupom.Ordenar(ccDescricao, false);
    EXPECT_EQ(codigos(), (std::vector<std::string>{"00001001", "00003001", "00002001"}));
    // The rows stood as 00001001, 00003001, 00002001, so the last two change places and the result
    // is {1, 3, 2}.
    EXPECT_EQ(cupom.Ordenar(ccCodigo, false), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(codigos(), (std::vector<std::string>{"00001001", "00002001", "00003001"}));
    // Equal texts keep their order.
    EXPECT_EQ(cupom.Ordenar(ccVlUni, true), (std::vector<int>{1, 2, 3}));

    // A click on a new column starts ascending, a second click on the same one reverses it, and
    // moving to another column drops the reversal.
    TCupomOrdem ordem;
    CupomOrdem_Clicar(ordem, ccQt);
    EXPECT_EQ(ordem.Coluna, ccQt);
    EXPECT_FALSE(ordem.Descendente);
    CupomOrdem_Clicar(ordem, ccQt);
    EXPECT_TRUE(ordem.Descendente);
    CupomOrdem_Clicar(ordem, ccDescricao);
    EXPECT_EQ(ordem.Coluna, ccDescricao);
    EXPECT_FALSE(ordem.Descendente);
}

TEST(CupomFiscal, CoresDaLinha)
{
    TCupomLinha normal = Linha("00001001", "1", "10"), promocao = normal;
    // The two lines differ in this mark alone, so the red background and white letters can come
    // only from it. Lines without it alternate by index: grey on even ones, white on odd ones.
    promocao.Pro = "X";
    const struct {
        const TCupomLinha* linha;
        int indice;
        TColor fundo, fonte;
    } casos[] = {
        {&normal, 0, RGB(243, 243, 243), clWindowText},
        {&normal, 1, clWhite, clWindowText},
        {&promocao, 2, RGB(255, 47, 47), clWhite},
        {&normal, 3, clWhite, clWindowText},  // the row after a red one keeps its index's colour
        {&normal, 4, RGB(243, 243, 243), clWindowText},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.indice);
        const TCupomCores cores = Cupom_CoresDaLinha(*c.linha, c.indice);
        EXPECT_EQ(cores.Fundo, c.fundo);
        EXPECT_EQ(cores.Fonte, c.fonte);
    }
}

TEST(CupomFiscal, LinhaDoArquivoDeRecuperacaoComOQueALinhaTemAgora)
{
    TCupomFiscal cupom;
    TCupomLinha l = Linha("00001001:L=7", "3", "8,5", "10");
    l.Ambiente = "ADEGA";
    l.IdLote = "7";
    l.QtdaAtacado = 6;
    l.VendaAtacado = C("8,5");
    l.DescontoTipo = "A";
    cupom.Adicionar(l, 0.1);
    // Changed after the line was added, so the record must read the line as it stands: 12, not the
    // 3 it came in with.
    cupom.Linha(0).Qtdade = C("12");
    const TArqAutoSaveMovi01 a = CupomLinha_ArqAutoSave(cupom.Linha(0));
    EXPECT_EQ(a.Codigo, "00001001:L=7");
    EXPECT_EQ(a.Qt, 12);
    EXPECT_EQ(a.Preco, C("8,5"));
    EXPECT_EQ(a.Prod01_Venda, C("10"));
    // The fraction the restore hands back to the list, not the amount of the column.
    EXPECT_EQ(a.DescProdMax, C("0,1"));
    EXPECT_EQ(a.Ambiente, "ADEGA");
    EXPECT_EQ(a.IdLote, "7");
    // The wholesale pack has a different name on each side: QtdaAtacado on the line, QtEmb in the
    // record.
    EXPECT_EQ(a.QtEmb, 6);
    EXPECT_EQ(a.VendaAtacado, 8.5);
    EXPECT_EQ(a.DescontoTipo, "A");
}

TEST(CupomFiscal, TotaisDaAdicao)
{
    TCupomFiscal cupom;
    cupom.Adicionar(Linha("00001001", "3", "0,333", "0,5"), 0);  // promotion line, total truncated to 0,99
    cupom.Adicionar(Linha("00002001", "2", "10"), 0.05);         // normal line
    cupom.Adicionar(Linha("00003001", "1", "0", "7"), 0);         // gift
    cupom.Adicionar(Linha("00002001", "-1", "10"), 0);           // a return counts in no line count
    const TCupomTotais& t = cupom.Totais;
    EXPECT_EQ(t.TotalDaQuantidade, C("5"));
    // The lines give 0,99 plus 20 plus 0 minus 10.
    EXPECT_EQ(t.TotalDoCupom, C("10,99"));
    // The same lines at list price: 1,5 plus 20 plus 7 minus 10. The gift counts here at its full
    // 7.
    EXPECT_EQ(t.TotalDoCupomNormal, C("18,5"));
    // The saving is the difference between the two totals above, 18,50 less 10,99, so it includes
    // the cent fraction cut from the promotion line.
    EXPECT_EQ(t.TotalDoDescPorPromo, C("7,51"));
    EXPECT_EQ(t.TotalDoCupomSoPromocao, C("0,99"));
    // The return takes its 10 off this amount, though it adds nothing to the number of normal
    // lines.
    EXPECT_EQ(t.TotalDoCupomSoNormal, C("10"));
    // The gift is counted both here, with the promotion line, and in its own counter below.
    EXPECT_EQ(t.TotalDaQtLnSoPromo, 2);
    EXPECT_EQ(t.TotalDaQtLnSoNormal, 1);
    EXPECT_EQ(t.TotalDaQtLnBrinde, 1);
    // Only the second line has a discount fraction: 2 times 10 times 0,05.
    EXPECT_EQ(t.TotalDoDescProdMax, C("1"));
}

TEST(CupomFiscal, RecalculoIgualAAdicaoEQuantidadePorItem)
{
    TCupomFiscal cupom;
    cupom.Adicionar(Linha("00001001", "3", "0,333", "0,5"), 0);
    cupom.Adicionar(Linha("00002001", "2", "10"), 0.05);
    cupom.Adicionar(Linha("00002001", "1", "10"), 0);
    // A copy, because the recalculation rewrites the coupon's totals and a reference would end up
    // compared with itself.
    const TCupomTotais antes = cupom.Totais;
    // The caller supplies the reference price that the normal total and the saving are measured
    // against; here it is the list price.
    const std::function<Currency(const TCupomLinha&)> venda = [](const TCupomLinha& l) { return l.Venda; };
    const auto porItem = cupom.Totais_Recalcular(&venda);
    EXPECT_EQ(cupom.Totais.TotalDoCupom, antes.TotalDoCupom);
    EXPECT_EQ(cupom.Totais.TotalDoDescPorPromo, antes.TotalDoDescPorPromo);
    // Two lines of the same item count as two lines, while the returned map adds their quantities
    // under one code, 2 plus 1.
    EXPECT_EQ(cupom.Totais.TotalDaQtLnSoNormal, 2);
    EXPECT_EQ(porItem.at("00002001"), C("3"));
    // Other screen kinds count no promotion totals.
    cupom.Totais_Recalcular(nullptr);
    // Without a reference price the normal total stays at zero, but the coupon total is still
    // worked out.
    EXPECT_EQ(cupom.Totais.TotalDoCupomNormal, Currency());
    EXPECT_EQ(cupom.Totais.TotalDoCupom, antes.TotalDoCupom);
}

// Each recalculation of a sale whose lines were changed in place, removed, merged or sorted since the last one, on
// either rounding mode, comes to what the same lines recalculated for the first time come to.
TEST(CupomFiscal, RecalculoDepoisDeMudancasIgualAoDeUmCupomNovo)
{
    const std::function<Currency(const TCupomLinha&)> venda = [](const TCupomLinha& l) { return l.Venda; };
    const std::function<Currency(const TCupomLinha&)> custo = [](const TCupomLinha& l) { return l.Custo; };
    // The rounding mode is global and one of the steps flips it, so its value is kept here to be
    // put back at the end.
    const bool arredondava = core::vArredondarMultiplicacao;
    TCupomFiscal cupom;
    cupom.Adicionar(Linha("00001001", "3", "0,333", "0,5"), 0);
    cupom.Adicionar(Linha("00002001", "2", "10"), 0.05);
    cupom.Adicionar(Linha("00003001", "1", "0", "7"), 0);
    cupom.Adicionar(Linha("00002001", "1", "10"), 0);
    cupom.Adicionar(Linha("00004001", "1,5", "2,677", "3"), 0);  // 4,0155: truncated and rounded apart
    // A cost different from the prices makes the step that switches the reference to the cost give
    // another normal total.
    for (int i = 0; i < cupom.Count(); ++i)
        cupom.Linha(i).Custo = C("1,111");
    // The steps build on each other and their order matters. The removal leaves four lines, the
    // merge joins the two of 00002001 and leaves three, and the addition makes four again. Each
    // step's line indexes hold for the list as it is at that point.
    const struct {
        const char* mudanca;
        std::function<void()> fazer;
        const std::function<Currency(const TCupomLinha&)>* normal;
    } passos[] = {
        {"none", [] {}, &venda},
        {"quantity", [&] { cupom.Linha(1).Qtdade = C("7"); }, &venda},
        {"price", [&] { cupom.Linha(0).Preco = C("0,337"); }, &venda},
        {"list price", [&] { cupom.Linha(4).Venda = C("2,9"); }, &venda},
        {"benefit program", [&] {
             cupom.Linha(2).ConvQt = 2;
             cupom.Linha(2).ConvPmc = 9.99;
             cupom.Linha(2).ConvPrecoLiq = C("7,5");
             cupom.Linha(2).ConvPrecoARecNaLoja = C("6,25");
         }, &venda},
        {"rounding mode", [] { core::vArredondarMultiplicacao = !core::vArredondarMultiplicacao; }, &venda},
        {"removal", [&] { cupom.Excluir(0); }, &venda},
        {"sorting", [&] { cupom.Ordenar(ccVlTotal, true); }, &venda},
        {"merge", [&] { cupom.Agrupar(); }, &venda},
        {"addition", [&] { cupom.Adicionar(Linha("00005001", "4", "1,255"), 0); }, &venda},
        {"item code", [&] { cupom.Linha(0).Codigo = "00006001"; }, &venda},
        {"largest discount", [&] { cupom.Linha(1).DescProdMax = C("3"); }, &venda},
        {"other reference price", [] {}, &custo},
        {"no reference price", [] {}, nullptr},
    };
    for (const auto& passo : passos) {
        SCOPED_TRACE(passo.mudanca);
        passo.fazer();
        const auto porItem = cupom.Totais_Recalcular(passo.normal);
        // A new coupon has nothing left over from earlier calculations, so it gives the result the
        // much-changed one has to match.
        TCupomFiscal novo;
        for (const TCupomLinha& l : cupom.Linhas()) {
            novo.Adicionar(l, 0);
            // Adding works out values of its own, such as the discount amount from the fraction,
            // so the line is copied over afterwards as it stands. Without this, a discount amount
            // set by hand would not be sure to reach the new coupon.
            novo.Linha(novo.Count() - 1) = l;
        }
        EXPECT_EQ(porItem, novo.Totais_Recalcular(passo.normal));
        const TCupomTotais &t = cupom.Totais, &n = novo.Totais;
        EXPECT_EQ(t.TotalDaQuantidade, n.TotalDaQuantidade);
        EXPECT_EQ(t.TotalDoCupom, n.TotalDoCupom);
        EXPECT_EQ(t.TotalDoCupomPromocao, n.TotalDoCupomPromocao);
        EXPECT_EQ(t.TotalDoCupomNormal, n.TotalDoCupomNormal);
        EXPECT_EQ(t.TotalDoDescPorPromo, n.TotalDoDescPorPromo);
        EXPECT_EQ(t.TotalDoCupomSoPromocao, n.TotalDoCupomSoPromocao);
        EXPECT_EQ(t.TotalDoCupomSoNormal, n.TotalDoCupomSoNormal);
        EXPECT_EQ(t.TotalDoDescProdMax, n.TotalDoDescProdMax);
        EXPECT_EQ(t.TotalDaQtLnSoPromo, n.TotalDaQtLnSoPromo);
        EXPECT_EQ(t.TotalDaQtLnSoNormal, n.TotalDaQtLnSoNormal);
        EXPECT_EQ(t.TotalDaQtLnBrinde, n.TotalDaQtLnBrinde);
        EXPECT_EQ(t.Conv_TDesconto, n.Conv_TDesconto);
        EXPECT_EQ(t.Conv_TSubsidio, n.Conv_TSubsidio);
        // Each line's own total is compared too, since errors in two lines could cancel out in the
        // sum.
        for (int i = 0; i < cupom.Count(); ++i)
            EXPECT_EQ(cupom.Linha(i).Total, novo.Linha(i).Total) << "line " << i;
    }
    // The step that flips the mode does not undo it, and later tests in the same run would
    // otherwise cut or round differently.
    core::vArredondarMultiplicacao = arredondava;
}

// What shows the lines hears of the lines changed since its last look: a line taken to change and changed, the
// lines added, and after a sort every line that moved; a line taken and left as it was is not shown again.
TEST(CupomFiscal, VistoSoAsLinhasMudadas)
{
    TCupomFiscal cupom;
    for (const char* codigo : {"00001001", "00002001", "00003001"})
        cupom.Adicionar(Linha(codigo, "1", "2"), 0);
    // The watcher remembers what it saw at its last look, so each call reports the differences
    // since the previous call and not since the start. On the first look every line is new, which
    // counts as a pure addition.
    TCupomVisto visto;
    TCupomMudanca m = visto.Acompanhar(cupom);
    EXPECT_EQ(m.Linhas, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(m.SoAcrescimo);

    cupom.Linha(1).Qtdade = C("5");
    cupom.Linha(2);
    m = visto.Acompanhar(cupom);
    EXPECT_EQ(m.Linhas, (std::vector<int>{1}));
    EXPECT_FALSE(m.SoAcrescimo);

    cupom.Adicionar(Linha("00004001", "1", "9"), 0);
    m = visto.Acompanhar(cupom);
    EXPECT_EQ(m.Linhas, (std::vector<int>{3}));
    EXPECT_TRUE(m.SoAcrescimo);
    // The look just before already took in the added line, so asking again with nothing changed
    // reports nothing.
    EXPECT_TRUE(visto.Acompanhar(cupom).Nenhuma());

    cupom.Ordenar(ccVlUni, true);  // 9, 2 ... : the last line first, every line one place down
    m = visto.Acompanhar(cupom);
    EXPECT_EQ(m.Linhas, (std::vector<int>{0, 1, 2, 3}));
    // Removing the first line moves the other three up, so each of those rows now shows something
    // else.
    cupom.Excluir(0);
    m = visto.Acompanhar(cupom);
    EXPECT_EQ(m.Linhas, (std::vector<int>{0, 1, 2}));
    // The count of lines after the change tells that a fourth row is gone, which the changed rows
    // alone do not say.
    EXPECT_EQ(m.Depois, 3);
}

TEST(CupomFiscal, QuantidadeDoItemPelasSuasLinhas)
{
    // An item's lines are found by its code without the suffix: the plain line, the batch and the
    // wholesale row add up with the return to 2 plus 1,5 plus 6 minus 1, or 8,5. Asking with a
    // batch that is not in the coupon gives the same sum, another grade is kept apart, and an
    // absent item gives 0.
    TCupomFiscal cupom;
    cupom.Adicionar(Linha("00001001", "2", "10"), 0);
    cupom.Adicionar(Linha("00001001:L=72", "1,5", "10"), 0);  // its batch
    cupom.Adicionar(Linha("00001001f", "6", "9"), 0);         // its wholesale row
    cupom.Adicionar(Linha("00001001", "-1", "10"), 0);        // one taken back
    cupom.Adicionar(Linha("00001002", "4", "10"), 0);         // another grade
    cupom.Adicionar(Linha("00002001", "5", "3"), 0);
    const struct {
        const char *codigo, *quantidade;
    } casos[] = {{"00001001", "8,5"}, {"00001001:L=9", "8,5"}, {"00001002", "4"}, {"00002001", "5"}, {"00003001", "0"}};
    for (const auto& c : casos)
        EXPECT_EQ(cupom.QuantidadeDoItem(c.codigo), C(c.quantidade)) << c.codigo;
}

TEST(CupomFiscal, AgruparSomaOProdutoERemoveOQueVoltou)
{
    // The lines are added out of code order on purpose: merging also leaves the coupon sorted by
    // code.
    TCupomFiscal cupom;
    cupom.Adicionar(Linha("00002001", "2", "10"), 0);
    cupom.Adicionar(Linha("00001001", "1", "5"), 0);
    cupom.Adicionar(Linha("00002001", "1", "10"), 0);
    cupom.Adicionar(Linha("VALES001", "1", "20"), 0);
    cupom.Adicionar(Linha("VALES001", "1", "20"), 0);
    cupom.Adicionar(Linha("00003001", "1", "4"), 0);
    cupom.Adicionar(Linha("00003001", "-1", "4"), 0);
    cupom.Agrupar();
    // Seven lines become four: one of 00001001, one merged line of 00002001 and the two vouchers.
    // The pair of 00003001 sums to zero and leaves the coupon.
    ASSERT_EQ(cupom.Count(), 4);
    EXPECT_EQ(cupom.Texto(0, ccCodigo), "00001001");
    EXPECT_EQ(cupom.Texto(1, ccCodigo), "00002001");
    EXPECT_EQ(cupom.Texto(1, ccQt), "3");
    EXPECT_EQ(cupom.Texto(1, ccVlTotal), "30,00");
    EXPECT_EQ(cupom.Texto(2, ccCodigo), "VALES001");  // vouchers never merge
    EXPECT_EQ(cupom.Texto(3, ccCodigo), "VALES001");
    // An item whose quantities cancel out is recorded here, so that it can still be reported after
    // its lines are gone.
    ASSERT_EQ(cupom.T5IgualT1.size(), 1u);
    EXPECT_EQ(cupom.T5IgualT1[0].Codigo, "00003001");
    // The totals already follow the merged lines with no separate recalculation: 1 plus 3 plus 2
    // units, and 5 plus 30 plus 40 in money.
    EXPECT_EQ(cupom.Totais.TotalDaQuantidade, C("6"));
    EXPECT_EQ(cupom.Totais.TotalDoCupom, C("75"));
}

TEST(CupomFiscal, AgruparGuardaOPrimeiroPrecoNaoZeroEOKitDaUltimaLinha)
{
    TCupomFiscal cupom;
    TCupomLinha brinde = Linha("00002001", "1", "0", "10");
    // The gift comes first with a price of zero, so keeping simply the first line's price would
    // make the merged line free.
    brinde.Pro = "-X";
    cupom.Adicionar(brinde, 0);
    TCupomLinha kit = Linha("00002001", "1", "8", "10");
    kit.DescontoTipo = "K:00009001;001";
    cupom.Adicionar(kit, 0);
    cupom.Agrupar();
    ASSERT_EQ(cupom.Count(), 1);
    EXPECT_EQ(cupom.Texto(0, ccVlUni), "8,00");
    // The price kept applies to the whole merged quantity, 2 times 8, so the unit that came in as
    // a gift is charged as well.
    EXPECT_EQ(cupom.Texto(0, ccVlTotal), "16,00");
    EXPECT_EQ(cupom.Texto(0, ccDescontoTipo), "K:00009001;001");
    EXPECT_EQ(cupom.Texto(0, ccPro), "X");  // the first line's mark, "-" taken out
}

TEST(CupomFiscal, Rotulos)
{
    // With no lines the "registro(s)" part is left out, and blanks before the numbers fill the
    // places the digits do not use.
    EXPECT_EQ(Cupom_TextoTotal(0, Currency(), Currency()),
              "Total:  " + std::string(9, ' ') + "0 qt." + std::string(10, ' ') + std::string(11, ' ') + "0,00" +
                  std::string(12, ' '));
    EXPECT_EQ(Cupom_TextoTotal(2, C("1,5"), C("1234,5")).substr(0, 24), "Total:    2 registro(s) ");
    EXPECT_NE(Cupom_TextoTotal(2, C("1,5"), C("1234,5")).find("1.234,50"), std::string::npos);
    EXPECT_EQ(Cupom_TextoEconomia(C("2,5")), "Você economizou \"2,50\"");
    // Nothing saved gives an empty label rather than a saving of zero.
    EXPECT_EQ(Cupom_TextoEconomia(Currency()), "");
    EXPECT_EQ(Cupom_TextoDescBc(C("-1")), "");
    EXPECT_EQ(Cupom_TextoDescProdMax(2026, C("3")), "Versão 2026 3,00");
}

TEST(CupomFiscal, MensagemDosRemovidosEscapaOsTextos)
{
    // A product description can hold characters that mean something in HTML, so they must come out
    // as entities; otherwise "<b>" would change the look of the message instead of being shown.
    const std::string html = Cupom_RemovidosHtml({{"00001001", "<b>LEITE & CAFÉ</b>"}}, true);
    EXPECT_NE(html.find("&lt;b&gt;LEITE &amp; CAFÉ&lt;/b&gt;"), std::string::npos);
    EXPECT_EQ(html.find("<b>LEITE"), std::string::npos);
    EXPECT_NE(html.find("por estarem com a qt. devolvidos igual a vendida"), std::string::npos);
    // The flag chooses the wording: true explains that the items left because returns equal sales,
    // false says that they cannot be returned. An empty list still gives the message.
    EXPECT_NE(Cupom_RemovidosHtml({}, false).find("Não é possível devolver"), std::string::npos);
    EXPECT_EQ(Cupom_RemovidosAltura(1), 240);
    EXPECT_EQ(Cupom_RemovidosAltura(20), 660);
}

} // namespace uCupomFiscal_teste
