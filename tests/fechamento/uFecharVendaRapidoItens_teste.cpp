/*
 * Checks two decisions of the quick closing: whether an area has exactly one condition, handed
 * back filled in if so, and which date the order takes. The first runs on seeded records through
 * the shared query, the second on plain values.
 */
#include "fechamento/uFecharVendaRapidoItens.h"
#include "VendaDeTeste.h"
#include "shell/uDMMaster.h"
#include <gtest/gtest.h>

using namespace fechamento;

namespace uFecharVendaRapidoItens_teste {

// Area 001 holds condition 01 only (the sale's records); area 002 gets two, area 0'1 one.
class CondicaoDaArea : public VendaDeTeste::Venda {
protected:
    void SetUp() override
    {
        Venda::SetUp();
        mestre->Escrever("insert into COND01 (CODAREA, CONDICAO, DESCR) values ('002', '01', 'A VISTA')");
        mestre->Escrever("insert into COND01 (CODAREA, CONDICAO, DESCR) values ('002', '02', '30 DIAS')");
        // The doubled quote is SQL escaping: the stored area is 0'1, the text the last case passes
        // unescaped.
        mestre->Escrever("insert into COND01 (CODAREA, CONDICAO, DESCR) values ('0''1', '03', 'PIX')");
    }
};

TEST_F(CondicaoDaArea, SoUmaCondicaoFixa)
{
    // Two rows (002) and no row (003) both answer false with empty fields.
    const struct { const char* area; bool unica; const char* condicao, *descricao; } casos[] = {
        {"001", true, "01", "A VISTA"},
        {"002", false, "", ""},
        {"003", false, "", ""},
        {"0'1", true, "03", "PIX"},  // the area reaches the query as a value
    };
    TIBCQuery& q = shell::DMMaster->Consulta;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.area);
        // Fresh for each case, so an earlier case's values can't show up where empty ones are
        // expected.
        TFecharVendaRapidoCondicao r;
        EXPECT_EQ(Condicao_UnicaDaArea(q, c.area, r), c.unica);
        EXPECT_EQ(r.Condicao, c.condicao);
        EXPECT_EQ(r.Descricao, c.descricao);
        // Every case reuses this query, so it must come back closed, on a false answer too.
        EXPECT_FALSE(q.Active());
    }
}

TEST(FecharVendaRapido_Movi01, DataDaLocacaoOuDoDia)
{
    // The dates differ so each result shows which one was taken: 1 March for LocacaoLocacao, 14
    // March for VendaFrenteCaixa.
    const TDateTime venda = EncodeDate(2026, 3, 1), hoje = EncodeDate(2026, 3, 14);
    EXPECT_EQ(FecharVendaRapido_Movi01("LocacaoLocacao", false, venda, hoje).DataPedido, venda);
    EXPECT_EQ(FecharVendaRapido_Movi01("VendaFrenteCaixa", true, venda, hoje).DataPedido, hoje);
    EXPECT_TRUE(FecharVendaRapido_Movi01("VendaFrenteCaixa", true, venda, hoje).Consignado);
}

} // namespace uFecharVendaRapidoItens_teste
