// The orders screen's rules without the database: its kinds, the closing's inputs and what its result does.
#include "encomendas/uEncomendasJuxRegras.h"
#include "plataforma/vcl/Controls.h"
#include <gtest/gtest.h>

using namespace encomendas;

namespace {

// Hands plain values to five free functions and compares what comes back, so no form, dataset or
// connection is opened. Amounts are written as text with a decimal comma and read into Currency
// here. Origem supplies the source for the closing tests and gives the fields of a type different
// values, so a value copied from the wrong field shows as a mismatch. The larger checks are tables
// whose rows are named or identified through SCOPED_TRACE, which tells a failing row from its
// neighbours.
Currency ValorRegras(const char* texto) { return Currency::Ler(texto); }

// The name comes back through the second argument and the result tells whether the kind is known.
// The comparison is exact: "encomenda" in lower case is refused just as the empty text is.
TEST(EncomendasJux_TelaNome, SoAsDuasTelas)
{
    // Starts with a text that no expectation uses, so returning true without writing the name
    // would fail.
    std::string nome = "antes";
    EXPECT_TRUE(EncomendasJux_TelaNome("Encomenda", nome));
    EXPECT_EQ(nome, "Pré-venda");
    EXPECT_TRUE(EncomendasJux_TelaNome("LocacaoReserva", nome));
    EXPECT_EQ(nome, "Locação");
    for (const char* outra : {"", "VendaFrenteCaixa", "LocacaoDevolucao", "encomenda"}) {
        SCOPED_TRACE(outra);
        EXPECT_FALSE(EncomendasJux_TelaNome(outra, nome));
    }
}

// Only the open order's number varies between calls: empty stands for a new order, a number for a
// reopened one. A changed value here must be changed in the expectations below too.
TEncomendasJuxOrigem Origem(const char* aberto)
{
    TEncomendasJuxOrigem o;
    o.pForm_TipoTela = "LocacaoReserva";
    o.vFrmWebPedirAutorizacao = true;
    o.vCodUsr_DescNoItem = "0005";
    o.vUnificarPedido = "0100007";
    o.vComanda = "12";
    o.Vendedor = "0002";
    o.VendedorNome = "MARIA";
    o.CodClie = "000123";
    o.ClienteNome = "JOSE";
    o.vAbertoPedido = aberto;
    o.vAbertoObsp1 = "PORTARIA";
    o.vAbertoCondicao = "03";
    o.vAbertoTpg = "02";
    // The two totals differ on purpose: 80 must arrive as vBrutoBcDesc and 100 as vBruto, so
    // swapping them cannot pass.
    o.TotalDoCupomSoNormal = ValorRegras("80");
    o.TotalDoCupom = ValorRegras("100");
    o.vAbertoDesconto = ValorRegras("15");
    o.vAbertoFrete = ValorRegras("5");
    o.vAbertoDta_Proc = EncodeDate(2026, 3, 20);
    o.vAbertoDta_Producao = EncodeDate(2026, 3, 22);
    o.vAbertoEntrQtDiaria = ValorRegras("2");
    o.vAbertoEntrKm = ValorRegras("7,5");
    o.vAbertoEntrTaxaEntrega = ValorRegras("12");
    o.vAbertoEntrEndereco = "RUA A";
    o.vAbertoEntrContato = "ANA";
    o.vAbertoEntrFone = "99";
    o.vAbertoCliePromoId = 4;
    return o;
}

// At the counter the order's own seller, customer, remark, condition and payment go through. With
// a scale or in the restaurant, fixed values replace them: customer 000001, condition 01, blank
// remark and payment, and the tab "12" as the note number.
TEST(EncomendasJux_FechamentoEntrada, BalcaoBalancaERestaurante)
{
    // Two choices are easy to break. A new order becomes "-" away from the counter, but a reopened
    // one keeps its number there. The restaurant flag wins over the scale flag for the seller:
    // with both on it stays 0002 MARIA, while the scale alone gives 0001 with no name.
    const struct {
        const char* caso;
        const char* aberto;
        bool balanca, restaurante;
        const char *pedido, *numNota, *vendedor, *vendNome, *codForn, *clieNome, *obsp1, *condicao, *tpg;
    } casos[] = {
        {"balcão, novo", "", false, false, "", "", "0002", "MARIA", "000123", "JOSE", "PORTARIA", "03", "02"},
        {"balcão, reaberto", "0100001", false, false, "0100001", "", "0002", "MARIA", "000123", "JOSE", "PORTARIA",
         "03", "02"},
        {"balança, novo", "", true, false, "-", "12", "0001", "", "000001", "", "", "01", ""},
        {"balança, reaberto", "0100001", true, false, "0100001", "12", "0001", "", "000001", "", "", "01", ""},
        {"restaurante", "", false, true, "-", "12", "0002", "MARIA", "000001", "", "", "01", ""},
        {"restaurante com balança", "", true, true, "-", "12", "0002", "MARIA", "000001", "", "", "01", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const TFecharEncomendasJuxEntrada e = EncomendasJux_FechamentoEntrada(Origem(c.aberto), c.balanca,
                                                                             c.restaurante);
        EXPECT_EQ(e.vPedido, c.pedido);
        EXPECT_EQ(e.vNumNota, c.numNota);
        EXPECT_EQ(e.vVendedor, c.vendedor);
        EXPECT_EQ(e.vVend01Nome, c.vendNome);
        EXPECT_EQ(e.vCodForn, c.codForn);
        EXPECT_EQ(e.vClie01Nome, c.clieNome);
        EXPECT_EQ(e.vObsp1, c.obsp1);
        EXPECT_EQ(e.vCondicao, c.condicao);
        EXPECT_EQ(e.vPedi01_Tpg, c.tpg);
        // The same in every column.
        EXPECT_EQ(e.pForm_TipoTela, "LocacaoReserva");
        EXPECT_TRUE(e.vFrmWebPedirAutorizacao);
        EXPECT_EQ(e.vCodUsuario_Desconto, "0005");
        EXPECT_EQ(e.vUnificarPedido, "0100007");
        EXPECT_EQ(e.vBrutoBcDesc, ValorRegras("80"));
        EXPECT_EQ(e.vBruto, ValorRegras("100"));
        EXPECT_EQ(e.vDesconto, ValorRegras("15"));
        EXPECT_EQ(e.vFrete, ValorRegras("5"));
        EXPECT_EQ(e.vDta_Proc, EncodeDate(2026, 3, 20));
        EXPECT_EQ(e.vDta_Producao, EncodeDate(2026, 3, 22));
        EXPECT_EQ(e.vEntr_QtDiaria, ValorRegras("2"));
        EXPECT_EQ(e.vEntr_Km, ValorRegras("7,5"));
        EXPECT_EQ(e.vEntr_Taxa_Entrega, ValorRegras("12"));
        EXPECT_EQ(e.vEntr_Endereco, "RUA A");
        EXPECT_EQ(e.vEntr_Contato, "ANA");
        EXPECT_EQ(e.vEntr_Fone, "99");
        EXPECT_EQ(e.vCliePromoId, 4);
    }
}

// A result other than mrOk leaves the three outputs at false, empty and false, whatever the flags
// say. After mrOk the screen restarts, the panel text depends on the scale or restaurant flag, and
// closing with OK depends only on having been opened from another screen.
TEST(EncomendasJux_FechamentoFim, SoOQueFoiGravadoReiniciaATela)
{
    const char* const concluida = "<<<<< Pré-venda concluída >>>>>";
    const struct {
        const char* caso;
        int resultado;
        bool balanca, restaurante, deOutraTela;
        bool reiniciar;
        const char* painel;
        bool fecharComOk;
    } casos[] = {
        {"balcão gravado", mrOk, false, false, false, true, "", false},
        {"balcão cancelado", mrCancel, false, false, false, false, "", false},
        {"balcão abortado", mrAbort, false, false, false, false, "", false},
        {"aberto pela venda, gravado", mrOk, false, false, true, true, "", true},
        {"aberto pela venda, cancelado", mrCancel, false, false, true, false, "", false},
        {"balança gravada", mrOk, true, false, false, true, concluida, false},
        {"restaurante gravado", mrOk, false, true, true, true, concluida, true},
        // The closing that confirms itself and did not save: the order stays on screen.
        {"balança não gravada", mrCancel, true, false, false, false, "", false},
        {"restaurante não gravado", mrNone, false, true, false, false, "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const TEncomendasJuxFechamentoFim f =
            EncomendasJux_FechamentoFim(c.resultado, c.balanca, c.restaurante, c.deOutraTela);
        EXPECT_EQ(f.Reiniciar, c.reiniciar);
        EXPECT_EQ(f.PainelProduto, c.painel);
        EXPECT_EQ(f.FecharComOk, c.fecharComOk);
    }
}

// The description takes what the other columns leave: 500 - (80 + 40) = 380, and 325 - 120 = 205.
// At 200 only 80 would be left, so a column of 200 stops at 150, while one that already has 140 is
// not pushed up to that floor.
TEST(EncomendasJux_LarguraDescricao, ColunasEnchemALista)
{
    const struct {
        std::vector<int> larguras;
        int lista, descricao;
    } casos[] = {
        {{80, 200, 40}, 500, 380},   // widened by tens, then by ones
        {{80, 200, 40}, 325, 205},
        {{80, 400, 40}, 300, 180},   // narrowed
        {{80, 200, 40}, 200, 150},   // no narrower than 150
        {{80, 140, 40}, 200, 140},   // already narrow: kept
        {{80, 140, 40}, 400, 280},   // a narrow one still widens
        {{80, 200, 40}, 320, 200},   // already fits
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lista);
        // Index 1 is the description column; the widths at 0 and 2 only count towards the space
        // already taken.
        EXPECT_EQ(EncomendasJux_LarguraDescricao(c.larguras, 1, c.lista), c.descricao);
    }
}

// The first argument gates everything: when false, nothing is discarded and nothing is asked, even
// with an empty list. When true, the question is asked only if there are items.
TEST(EncomendasJux_EscDescarta, ListaVaziaSemPerguntar)
{
    // Both lambdas count into this one variable, because the return value alone cannot show
    // whether the question was put.
    int perguntas = 0;
    auto sim = [&] { ++perguntas; return true; };
    auto nao = [&] { ++perguntas; return false; };
    // The "no" callback is passed here so that true can only come from the empty list, not from an
    // answer.
    EXPECT_TRUE(EncomendasJux_EscDescarta(true, 0, nao));
    EXPECT_EQ(perguntas, 0);
    EXPECT_TRUE(EncomendasJux_EscDescarta(true, 3, sim));
    EXPECT_FALSE(EncomendasJux_EscDescarta(true, 3, nao));
    EXPECT_EQ(perguntas, 2);
    // The reverse of the first check: the callback would say yes, so false proves that it was not
    // consulted.
    EXPECT_FALSE(EncomendasJux_EscDescarta(false, 0, sim));
    EXPECT_EQ(perguntas, 2);
}

} // namespace
