// The writer of a sale's installments on a real database: settlement by document, PIX and its bank move, card
// kinds, card installments, the grouped pre-sale and the caller's transaction.
#include "fechamento/ufrmParcelasDaVenda.h"
#include "VendaDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "plataforma/dados/memoria.h"
#include <gtest/gtest.h>
#include <tuple>

using namespace fechamento;

namespace ufrmParcelasDaVenda_Rece01_teste {

using VendaDeTeste::M;

TParcelaLinha Linha(const char* parcela, const char* codigo, const char* descr, int tpDoc, const char* valor,
                    int dias, const char* retorno30 = "")
{
    TParcelaLinha l;
    l.Parcela = parcela;
    l.Codigo = codigo;
    l.NomeTipoDoc = descr;
    l.TpDoc = tpDoc;
    l.Valor = M(valor);
    l.Vencimento = shell::vDataHoje + dias;
    l.Retorno30 = retorno30;
    return l;
}

class Rece01 : public VendaDeTeste::Venda {
protected:
    void SetUp() override
    {
        VendaDeTeste::Venda::SetUp();
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CONDICAO, TPG) values ('0100001', 'V', '01', '00', '9')");
        venda.Pedido = "0100001";
        venda.Condicao = "01";
        venda.TipoDoc = "1";
        venda.CodClie = "000123";
        venda.ClienteNome = "JOSE";
        venda.TotalLiquido = M("100");
        venda.Operador = 5;
    }
    // Grava_Rece01 in a scope of the sale transaction, committed when it answers true.
    bool Gravar(std::vector<TParcelaLinha>& linhas)
    {
        return NaVenda([&](TIBCQuery& q) { return Grava_Rece01(q, venda, linhas); });
    }
    TRece01Venda venda;
    GravadorMensagens gravador;
};

TEST_F(Rece01, QuitacaoPorDocumentoSemContaPix)
{
    std::vector<TParcelaLinha> l{
        Linha("001", "1", "DINHEIRO", 1, "10", 30),       // cash: paid today whatever its date
        Linha("002", "2", "CHEQUE", 2, "10", 0),          // cheque due today: paid
        Linha("003", "2", "CHEQUE", 2, "10", 30),         // ... due later: open
        Linha("004", "7", "PIX LOJA", 0, "10", 0),        // kind 0 named PIX: open
        Linha("005", "4", "PIX", 110, "10", 5),           // manual PIX without its answer: open, due date kept
        Linha("006", "4", "PIX", 110, "50", 5, "E123"),   // answered, no PIX account: paid today, no bank move
    };
    l[0].Obs = "O'Brien; --";
    ASSERT_TRUE(Gravar(l));
    EXPECT_EQ(Linhas("select PARCELA, TIPODOC, TIPODOC_TPDOC, VL_DEVI, coalesce(VL_PAGO, -1), DTA_PAGTO, DTA_VENCI,"
                     " coalesce(RETORNO20, '-'), DEVI_REAL, USUARIO_INCL, CODCLIE, BANCO from RECE01 order by PARCELA"),
              (std::vector<std::string>{
                  "001|1|1|10|10|14/03/2026|14/03/2026|-|10|5|000123|0001",
                  "002|2|2|10|10|14/03/2026|14/03/2026|-|10|5|000123|0001",
                  "003|2|2|10|-1|<null>|13/04/2026|-|10|5|000123|0001",
                  "004|7|0|10|-1|<null>|14/03/2026|-|10|5|000123|0001",
                  "005|4|110|10|-1|<null>|19/03/2026|-|10|5|000123|0001",
                  "006|4|110|50|50|14/03/2026|14/03/2026|-|50|5|000123|0001",
              }));
    EXPECT_EQ(Ler("select OBS from RECE01 where PARCELA='001'"), "O'Brien; --");
    EXPECT_EQ(Ler("select CONDICAO || '|' || TPG from PEDI01"), "01|1");
    EXPECT_EQ(Ler("select count(*) from MBCO01"), "0");
}

TEST_F(Rece01, PixComContaDaLojaUmMovimentoBancario)
{
    shell::vLojaPar_PixApiCC = "CC-PIX";
    mestre->Escrever("insert into MBCO01 (CONTA, DATA, DOC, HIST, VALOR, DEBCRED, CHAVE) values ('CC-PIX', "
                     "'2026-03-14', '1', 'REC - VENDA CX. 0100001', 99, 'C', '0100001')");
    std::vector<TParcelaLinha> l{Linha("001", "8", "PIX API", 112, "30", 0), Linha("002", "8", "PIX API", 112, "20", 0),
                                 Linha("003", "1", "DINHEIRO", 1, "50", 0)};
    ASSERT_TRUE(Gravar(l));
    EXPECT_EQ(Linhas("select PARCELA, VL_PAGO, DTA_PAGTO, coalesce(RETORNO20, '-') from RECE01 order by PARCELA"),
              (std::vector<std::string>{"001|30|14/03/2026|0100001", "002|20|14/03/2026|0100001",
                                        "003|50|14/03/2026|-"}));
    // The day's older move of the order is replaced by the total of its PIX receipts.
    EXPECT_EQ(Linhas("select CONTA, DATA, DOC, HIST, VALOR, DEBCRED, CHAVE from MBCO01"),
              (std::vector<std::string>{"CC-PIX|14/03/2026|" + std::to_string(shell::vCodUsr) +
                                        "|REC - VENDA CX. 0100001|50|C|0100001"}));
}

TEST_F(Rece01, TipoDoCartaoDaMaquininha)
{
    const struct {
        std::vector<TParcelaLinha> linhas;
        std::vector<std::string> tipos, codigos;
    } casos[] = {
        // the same document, acquirer, brand, number and answer twice: installments
        {{Linha("001", "3", "CARTAO POS", 3, "50", 30, "NSU1"), Linha("002", "3", "CARTAO POS", 3, "50", 60, "NSU1")},
         {"CP", "CP"}, {"10", "10"}},
        // one alone: debit when due within two days, else credit at once
        {{Linha("001", "3", "CARTAO POS", 3, "50", 1, "NSU1"), Linha("002", "3", "CARTAO POS", 3, "50", 30, "NSU2")},
         {"D", "CV"}, {"0", "10"}},
        // without an answer, or with a kind of its own, or not a POS card: as it is
        {{Linha("001", "3", "CARTAO POS", 3, "50", 1), Linha("002", "1", "DINHEIRO", 1, "50", 0, "X")},
         {"", ""}, {"", ""}},
    };
    for (const auto& c : casos) {
        std::vector<TParcelaLinha> l = c.linhas;
        for (TParcelaLinha& x : l)
            x.Documento = "1234";
        SCOPED_TRACE(c.tipos[0] + c.tipos[1]);
        ASSERT_TRUE(Gravar(l));
        EXPECT_EQ(Linhas("select coalesce(TEFTIPODATRANSACAO, '') from RECE01 order by PARCELA"), c.tipos);
        EXPECT_EQ((std::vector<std::string>{l[0].TefTipoDaTransacao, l[1].TefTipoDaTransacao}), c.tipos);
        EXPECT_EQ((std::vector<std::string>{l[0].TipoTransacao, l[1].TipoTransacao}), c.codigos);
    }
    std::vector<TParcelaLinha> proprio{Linha("001", "3", "CARTAO POS", 3, "50", 30, "NSU1")};
    proprio[0].Documento = "1234";
    proprio[0].TefTipoDaTransacao = "d";
    EXPECT_EQ(Rece01_TiposDeTransacao(proprio, shell::vDataHoje), (std::vector<std::string>{"d"}));
}

// Two open rows paid by one card in three: 33.33, 33.33, 33.34 from a month on, 30 days apart; the exchange
// credit keeps its row; the card receipt follows its installment and is stored again over the one the card
// flow stored.
TEST_F(Rece01, CartaoTefEmParcelas)
{
    std::vector<TParcelaLinha> l{Linha("001", "9", "TROCA", 5, "10", 0), Linha("002", "6", "CARTAO TEF", 4, "60", 0),
                                 Linha("003", "6", "CARTAO TEF", 4, "40", 0)};
    l[2].QtParcela = 3;
    l[2].TefTipoDaTransacao = "CP";
    l[2].TefNomeBandeiraCartao = "visa";
    l[2].TefNumeroControle = "NSU77";
    venda.TotalLiquido = M("110");
    venda.Complementos = {{"002", "002", financeiro::rcTef, "Cupom", "via do cliente"}};
    ASSERT_TRUE(NaVenda([&](TIBCQuery& q) {
        return financeiro::Rece01Cpl_Executar(
            q, financeiro::Rece01Cpl_SqlSalvar(true, "0100001", "002", financeiro::rcTef, "Cupom", "primeira via"));
    }));
    ASSERT_TRUE(NaVenda([&](TIBCQuery& q) { return Grava_Rece01TefParcela(q, venda, l, "9"); }));
    EXPECT_EQ(Linhas("select PARCELA, TIPODOC, VL_DEVI, DTA_VENCI, coalesce(TEFNUMEROCONTROLE, ''),"
                     " coalesce(TEFNOMEBANDEIRACARTAO, '') from RECE01 order by PARCELA"),
              (std::vector<std::string>{"001|9|10|14/03/2026||", "002|6|33,33|14/04/2026|NSU77|VISA",
                                        "003|6|33,33|14/05/2026|NSU77|VISA", "004|6|33,34|13/06/2026|NSU77|VISA"}));
    EXPECT_EQ(Linhas("select PARCELA, MODULO, CAMPO, VALOR from RECE01_CPL"),
              (std::vector<std::string>{"002|TEF|CUPOM|via do cliente"}));
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[3].Valor, M("33,34"));
}

// The multiple condition: each row its own card installments, numbered on across the sale; a debit falls due the
// next day, a row without a kind on its own date.
TEST_F(Rece01, CartaoTefCondicaoMultipla)
{
    std::vector<TParcelaLinha> l{Linha("001", "6", "CARTAO TEF", 4, "30", 0), Linha("002", "6", "CARTAO TEF", 4, "20", 0),
                                 Linha("003", "1", "DINHEIRO", 1, "10", 7)};
    l[0].TefTipoDaTransacao = "D";
    l[0].QtParcela = 2;
    l[1].TefTipoDaTransacao = "CP";
    l[1].QtParcela = 2;
    venda.CondicaoMultipla = true;
    venda.Complementos = {{"002", "002", financeiro::rcTef, "Cupom", "segunda"}, {"002", "002", financeiro::rcPix, "Cupom", "pix"}};
    ASSERT_TRUE(NaVenda([&](TIBCQuery& q) { return Grava_Rece01TefParcela(q, venda, l, "9"); }));
    EXPECT_EQ(Linhas("select PARCELA, VL_DEVI, DTA_VENCI from RECE01 order by PARCELA"),
              (std::vector<std::string>{"001|15|15/03/2026", "002|15|14/04/2026", "003|10|14/04/2026",
                                        "004|10|14/05/2026", "005|10|14/03/2026"}));
    // Only the card receipt follows its installment.
    EXPECT_EQ(Linhas("select PARCELA, MODULO from RECE01_CPL order by MODULO"),
              (std::vector<std::string>{"002|PIX", "003|TEF"}));
}

// The kinds the writer gave go back onto the window's rows, which the coupon and the fiscal document read; the
// rows' totals stay.
TEST_F(Rece01, TiposVoltamParaAsLinhasDaJanela)
{
    std::unique_ptr<TfrmParcelasDaVenda> form(NovoForm<TfrmParcelasDaVenda>(nullptr));
    form->vPedido = "0100001";
    form->vTotalLiquido = M("90");
    form->vCond01Pagto = 3;
    form->vCond01Int = {0, 30, 60, 90};
    form->vTipoDocCodigo = "1";
    form->vTipoDocDescricao = "DINHEIRO";
    form->vTipoDocTpDoc = 1;
    form->vTiposDoc = TTiposDoc({{"1", "DINHEIRO", 1, 0}});
    form->PreencheSemSql();
    const Currency total = form->vTotTipoDoc_TpDocVlTotal;
    std::vector<TParcelaLinha> l = form->Linhas();
    ASSERT_EQ(l.size(), 3u);
    l[1].TefTipoDaTransacao = "CP";
    l[1].TipoTransacao = "10";
    form->TiposDeTransacaoMarcar(l);
    const auto depois = form->Linhas();
    EXPECT_EQ(depois[1].TefTipoDaTransacao, "CP");
    EXPECT_EQ(depois[1].TipoTransacao, "10");
    EXPECT_EQ(depois[0].TefTipoDaTransacao, "");
    EXPECT_EQ(depois[1].Valor, l[1].Valor);
    EXPECT_EQ(form->vTotTipoDoc_TpDocVlTotal, total);
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST(Rece01_RepartirAgrupado, PartesPorPedido)
{
    const struct {
        std::vector<const char*> valores;
        std::vector<std::vector<const char*>> partes;
    } casos[] = {
        {{"100"}, {{"60", "40"}}},
        {{"50", "50"}, {{"30", "20"}, {"30", "20"}}},
        {{"33,33", "66,67"}, {{"19,99", "13,34"}, {"40,01", "26,66"}}},
    };
    for (const auto& c : casos) {
        std::vector<TParcelaLinha> l;
        for (const char* v : c.valores)
            l.push_back(Linha("001", "1", "DINHEIRO", 1, v, 0));
        std::vector<TRece01PedidoAgrupado> p{{"A", "1", M("60"), M("60")}, {"B", "2", M("40"), M("40")}};
        const auto r = Rece01_RepartirAgrupado(l, p, M("100"), Currency());
        ASSERT_EQ(r.size(), c.partes.size());
        for (size_t i = 0; i < r.size(); ++i)
            for (size_t j = 0; j < 2; ++j)
                EXPECT_EQ(r[i][j], M(c.partes[i][j])) << c.valores[0] << " " << i << " " << j;
        EXPECT_EQ(p[0].Rece01Resto, Currency());
        EXPECT_EQ(p[1].Rece01Resto, Currency());
    }
    EXPECT_EQ(Rece01_BonusDaParcela(M("50"), M("4"), M("100")), M("2"));
    EXPECT_EQ(Rece01_BonusDaParcela(M("50"), M("4"), Currency()), Currency());
}

// The grouped orders as the sales screen holds them, in its order; its current row kept.
TEST(Rece01_PedidosAgrupados, DaTabelaDaTelaDeVendas)
{
    TClientDataSet sel;
    sel.CriarComCampos({{"Pedido", ftString, 20}, {"CodForn", ftString, 6}, {"ValorLiguido", ftCurrency},
                        {"Rece01Resto", ftCurrency}});
    for (const auto& [pedido, cliente, valor] : {std::tuple{"0100002", "000999", "40"}, {"0100001", "000123", "60"}}) {
        sel.Append();
        sel.FieldByName("Pedido").AsString(pedido);
        sel.FieldByName("CodForn").AsString(cliente);
        sel.FieldByName("ValorLiguido").AsCurrency(M(valor));
        sel.FieldByName("Rece01Resto").AsCurrency(M("1"));
        sel.Post();
    }
    sel.First();
    const auto p = Rece01_PedidosAgrupados(sel);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].Pedido, "0100002");
    EXPECT_EQ(p[0].CodForn, "000999");
    EXPECT_EQ(p[1].ValorLiguido, M("60"));
    EXPECT_EQ(p[1].Rece01Resto, M("1"));
    EXPECT_EQ(sel.FieldByName("Pedido").AsString(), "0100002");
}

// Each grouped order gets its share of each row under its own customer and its own PIX bank move; the old
// installments of every order go.
TEST_F(Rece01, PreVendaAgrupada)
{
    shell::vLojaPar_PixApiCC = "CC-PIX";
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA) values ('0100002', 'V', '01')");
    mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, VL_DEVI) values ('0100002', '009', 1)");
    venda.Agrupados = {{"0100001", "000123", M("60"), Currency()}, {"0100002", "000999", M("40"), Currency()}};
    std::vector<TParcelaLinha> l{Linha("001", "8", "PIX API", 112, "50", 0), Linha("002", "1", "DINHEIRO", 1, "50", 0)};
    ASSERT_TRUE(Gravar(l));
    EXPECT_EQ(Linhas("select PEDIDO, PARCELA, CODCLIE, VL_DEVI from RECE01 order by PEDIDO, PARCELA"),
              (std::vector<std::string>{"0100001|001|000123|30", "0100001|002|000123|30", "0100002|001|000999|20",
                                        "0100002|002|000999|20"}));
    EXPECT_EQ(Linhas("select CHAVE, VALOR from MBCO01 order by CHAVE"),
              (std::vector<std::string>{"0100001|30", "0100002|20"}));
    EXPECT_EQ(Linhas("select PEDIDO, CONDICAO, TPG from PEDI01 order by PEDIDO"),
              (std::vector<std::string>{"0100001|01|1", "0100002|01|1"}));
}

// A failing write answers false without ending the program; the caller's scope leaves nothing of the new rows
// nor of the header change, and the old installments stay.
TEST_F(Rece01, FalhaNadaFicaNemOCabecalho)
{
    mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, VL_DEVI) values ('0100001', '001', 7)");
    mestre->EscreverEsquema("create or alter trigger T_FALHA for RECE01 active before insert position 0 as "
                            "begin if (new.PARCELA = '002') then exception EXC_VALORINVALIDO 'falha de teste'; end");
    std::vector<TParcelaLinha> l{Linha("001", "1", "DINHEIRO", 1, "50", 0), Linha("002", "1", "DINHEIRO", 1, "50", 0)};
    EXPECT_FALSE(Gravar(l));
    mestre->EscreverEsquema("drop trigger T_FALHA");
    EXPECT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(Linhas("select PARCELA, VL_DEVI from RECE01"), (std::vector<std::string>{"001|7"}));
    EXPECT_EQ(Ler("select CONDICAO || '|' || TPG from PEDI01"), "00|9");
}

// An exception in the middle (a bonus share beyond the money range): the message, the installments window closed,
// the save abandoned silently and nothing of it stored.
TEST_F(Rece01, ExcecaoNoMeioMensagemEAbandono)
{
    std::vector<TParcelaLinha> l{Linha("001", "1", "DINHEIRO", 1, "50", 0), Linha("002", "1", "DINHEIRO", 1, "50", 0)};
    venda.TotalLiquido = Currency::DeBruto(1);
    venda.TotalVlBonusPoProd01 = Currency(2000000000);
    EXPECT_THROW(Gravar(l), EAbort);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto.rfind("Não foi possivel finalizar a venda, erro:\r\n\r\n", 0), 0u);
    EXPECT_EQ(Ler("select count(*) from RECE01"), "0");
    EXPECT_EQ(Ler("select CONDICAO || '|' || TPG from PEDI01"), "00|9");
}

// Each installment's DEVI_REAL is what of it does not count for loyalty: its share of the sale's per-product
// bonus (value x bonus / total) goes to the balance. A bonus different from the value catches a call that swaps
// the two.
TEST_F(Rece01, FidelidadeParteQueNaoContaPorParcela)
{
    const struct {
        const char* caso;
        bool ligado, porProduto;
        const char *funcionario, *bonus;
        std::vector<std::string> devi;
    } casos[] = {
        {"per product", true, true, "", "30", {"001|60|42", "002|40|28"}},
        {"a bonus above the sale", true, true, "", "150", {"001|60|0", "002|40|0"}},
        {"employee", true, true, "Funcionário", "30", {"001|60|60", "002|40|40"}},
        {"by value", true, false, "", "30", {"001|60|0", "002|40|0"}},
        {"program off", false, true, "", "30", {"001|60|60", "002|40|40"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        shell::vPar_Fidelidade = c.ligado;
        shell::vPar_Fidelidade_BonusPorProduto = c.porProduto;
        shell::vPar_Fidelidade_Funcionario = false;
        venda.ClieFuncionario = c.funcionario;
        venda.TotalVlBonusPoProd01 = M(c.bonus);
        std::vector<TParcelaLinha> l{Linha("001", "1", "DINHEIRO", 1, "60", 0), Linha("002", "2", "CHEQUE", 2, "40", 30)};
        ASSERT_TRUE(Gravar(l));
        EXPECT_EQ(Linhas("select PARCELA, VL_DEVI, DEVI_REAL from RECE01 order by PARCELA"), c.devi);
    }
}

// A card receipt is kept as its installment's TEF complement, each line trimmed on the right, and stored at once;
// a receipt without lines adds nothing and answers true.
TEST_F(Rece01, CupomTefComoComplementoDaParcela)
{
    std::vector<TRece01Complemento> cpl;
    ASSERT_TRUE(NaVenda([&](TIBCQuery& q) { return Rece01Cpl_TefCupom_Add(q, cpl, "0100001", "002", {}); }));
    EXPECT_TRUE(cpl.empty());
    ASSERT_TRUE(NaVenda([&](TIBCQuery& q) {
        return Rece01Cpl_TefCupom_Add(q, cpl, "0100001", "002", {"VIA DA LOJA  ", "  APROVADO "});
    }));
    ASSERT_EQ(cpl.size(), 1u);
    EXPECT_EQ(cpl[0].ParcelaIni + "|" + cpl[0].Parcela + "|" + cpl[0].Campo, "002|002|Cupom");
    EXPECT_EQ(cpl[0].Modulo, financeiro::rcTef);
    EXPECT_EQ(Linhas("select PEDIDO, PARCELA, MODULO, CAMPO, VALOR from RECE01_CPL"),
              (std::vector<std::string>{"0100001|002|TEF|CUPOM|VIA DA LOJA\r\n  APROVADO"}));
}

} // namespace ufrmParcelasDaVenda_Rece01_teste
