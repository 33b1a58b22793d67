// The price rules of an item being entered on the orders screen: the base price of the kind, the promotion price
// in force and its period, whether the station takes it, and the largest discount outside the period.
#include "encomendas/uEncomendasJuxPrecos.h"
#include "shell/uDmPedido.h"
#include <gtest/gtest.h>

using namespace encomendas;

namespace uEncomendasJuxPrecos_teste {

Currency M(const char* t) { return Currency::Ler(t); }

TEST(EncomendaPreco, BasePelaTela)
{
    EXPECT_EQ(EncomendaPreco_Base(shell::TipoTela_Encomenda, M("10"), M("4")), M("10"));
    EXPECT_EQ(EncomendaPreco_Base(shell::TipoTela_LocacaoReserva, M("10"), M("4")), M("4"));
    EXPECT_EQ(EncomendaPreco_Base(shell::TipoTela_LocacaoLocacao, M("10"), M("4")), M("4"));
}

TEST(EncomendaPreco, PromocaoNoPeriodoEAplicada)
{
    const TDateTime ini = EncodeDate(2026, 3, 10), fim = EncodeDate(2026, 3, 20);
    const struct {
        const char* caso;
        const char* tela;
        bool entreDatas;
        TDateTime hoje;
        const char* promocao;
        bool registrar;
    } casos[] = {
        {"dates ignored: outside the period", shell::TipoTela_Encomenda, false, EncodeDate(2026, 4, 1), "8", false},
        {"first day", shell::TipoTela_Encomenda, true, ini + 0.9, "8", true},
        {"last day", shell::TipoTela_Encomenda, true, fim + 0.9, "8", true},
        {"day before", shell::TipoTela_Encomenda, true, ini - 1, "0", false},
        {"day after", shell::TipoTela_Encomenda, true, fim + 1, "0", false},
        {"reservation", shell::TipoTela_LocacaoReserva, false, ini, "0", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        bool registrar = !c.registrar;
        EXPECT_EQ(EncomendaPreco_Promocao(c.tela, c.entreDatas, M("8"), c.hoje, ini, fim, registrar), M(c.promocao));
        EXPECT_EQ(registrar, c.registrar);
    }

    const struct {
        bool pdv;
        const char *promocao, *preco;
        cadastros::TMovi01_DescontoTipo tipo;
    } aplicar[] = {
        {false, "8", "10", cadastros::tdSemDesc},  // the station does not sell at promotion prices
        {true, "0", "10", cadastros::tdSemDesc},
        {true, "8", "8", cadastros::tdPromocao},
    };
    for (const auto& a : aplicar) {
        cadastros::TMovi01_DescontoTipo tipo = cadastros::tdSemDesc;
        EXPECT_EQ(EncomendaPreco_PromocaoAplicar(a.pdv, tipo, M(a.promocao), M("10")), M(a.preco));
        EXPECT_EQ(tipo, a.tipo);
    }
    EXPECT_EQ(EncomendaPreco_DescProdMax(0.1, fim, ini, fim), 0) << "no extra discount on a promotion day";
    EXPECT_EQ(EncomendaPreco_DescProdMax(0.1, fim + 1, ini, fim), 0.1);
}

} // namespace uEncomendasJuxPrecos_teste
