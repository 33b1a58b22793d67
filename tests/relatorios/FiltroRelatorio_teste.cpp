#include "relatorios/FiltroRelatorio.h"
#include "relatorios/RelatoriosDeTeste.h"
#include "shell/uDMMaster.h"
#include <memory>

using namespace relatorios;

namespace {

class Filtros : public ComRelatorios {
protected:
    void SetUp() override
    {
        ComRelatorios::SetUp();
        Escrever({
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR) values ('A1', '1', '13.03.2026', '01', '5')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR) values ('A2', '1', '14.03.2026', '02', '6')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR) values ('A3', '1', '15.03.2026', '02', '5')",
            "insert into NOTA01 (PEDIDO, NUMERO, MODELO) values ('A2', 1, '65')",
        });
    }

    // The orders the filter leaves, in order.
    std::string Pedidos(const TFiltroRelatorio& f, TDateTime ini, TDateTime fim)
    {
        core::TSqlParametros p;
        std::string sql = "select p.PEDIDO from PEDI01 p join LOJA01 l on l.CODLOJA = p.LOJA where p.DATA between " +
                          Filtro_Dia("DATAI", ini, p) + " and " + Filtro_Dia("DATAF", fim, p) +
                          Filtro_Lojas(f, "p.LOJA", "l.COD_GRUPOLOJA", p) + Filtro_E("p.OPERADOR", "OPER",
                          f.Operador.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.Operador}, p) +
                          Filtro_SoComNota("p") + " order by p.PEDIDO";
        std::unique_ptr<TIBCQuery> q;
        EXPECT_TRUE(core::Sql_QueryCriar(shell::DMMaster->IBServer, q));
        EXPECT_TRUE(core::Sql_Abrir(*q, sql, p, true));
        std::string r;
        for (q->First(); !q->Eof(); q->Next())
            r += (r.empty() ? "" : " ") + q->FieldByName("PEDIDO").AsString();
        return r;
    }
};

TEST_F(Filtros, BindTheTickedCodesOnTheReportsOwnColumns)
{
    const TDateTime d13 = EncodeDate(2026, 3, 13), d15 = EncodeDate(2026, 3, 15) + 0.75;
    struct Caso {
        TFiltroRelatorio filtro;
        const char* esperado;
    } casos[] = {
        {{}, "A1 A2 A3"},
        {{{"02"}, {}, "", {}}, "A2 A3"},
        {{{"01", "02"}, {}, "", {}}, "A1 A2 A3"},
        {{{}, {2}, "", {}}, "A2 A3"},
        {{{"01"}, {2}, "", {}}, "A1"},  // a ticked store wins over the groups
        {{{}, {}, "5", {}}, "A1 A3"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Pedidos(c.filtro, d13, d15), c.esperado) << c.esperado;
    EXPECT_EQ(Pedidos({}, EncodeDate(2026, 3, 14), EncodeDate(2026, 3, 14) + 0.5), "A2");
}

TEST_F(Filtros, AUserWhoIsNoManagerSeesOnlyOrdersWithAFiscalDocument)
{
    shell::vUsrGerente = "N";
    EXPECT_EQ(Pedidos({}, EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31)), "A2");
    shell::vUsrGerente = "S";
    EXPECT_EQ(Filtro_SoComNota("p"), "");
}

} // namespace
