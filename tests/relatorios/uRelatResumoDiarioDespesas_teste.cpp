#include "relatorios/uRelatResumoDiarioDespesas.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "relatorios/RelatoriosDeTeste.h"
#include <memory>
#include <string>
#include <vector>

using namespace relatorios;

namespace {

class ResumoDiarioDespesas : public ComRelatorios {
protected:
    void SetUp() override
    {
        ComRelatorios::SetUp();
        Escrever({
            "insert into FORN01 (CODFORN, NOME) values ('000001', 'ALUGUEL')",
            "insert into FORN01 (CODFORN, NOME) values ('000002', 'LANCHE')",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, AMREFE, DATA, CODFORN, USUARIO_INCL, VL_DEVI, OBS) "
            "values ('E1', '001', '01', 'D', 'L', '14.03.2026', '000001', 5, 20, 'março')",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, AMREFE, DATA, CODFORN, USUARIO_INCL, VL_DEVI) "
            "values ('E2', '001', '02', 'D', 'L', '13.03.2026', '000002', 6, 7.5)",
            // Not settled at the cash desk, without the mark, another kind of payable, outside the period.
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, AMREFE, DATA, CODFORN, USUARIO_INCL, VL_DEVI) "
            "values ('E3', '001', '01', 'D', 'C', '14.03.2026', '000001', 5, 100)",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, DATA, CODFORN, USUARIO_INCL, VL_DEVI) "
            "values ('E4', '001', '01', 'D', '14.03.2026', '000001', 5, 200)",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, AMREFE, DATA, CODFORN, USUARIO_INCL, VL_DEVI) "
            "values ('E5', '001', '01', 'P', 'L', '14.03.2026', '000001', 5, 300)",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, AMREFE, DATA, CODFORN, USUARIO_INCL, VL_DEVI) "
            "values ('E6', '001', '01', 'D', 'L', '15.03.2026', '000001', 5, 400)",
        });
        rel.reset(NovoForm<TRelatResumoDiarioDespesas>(nullptr));
    }

    std::string Pedidos()
    {
        std::string r;
        TIBCQuery& q = rel->QryResumoDiarioDespesa;
        for (q.First(); q.Active() && !q.Eof(); q.Next())
            r += (r.empty() ? "" : " ") + q.FieldByName("PEDIDO").AsString() + ":" +
                 q.FieldByName("FORNECEDOR").AsString() + ":" + q.FieldByName("NOME_USUARIO_INCL").AsString();
        return r;
    }

    std::unique_ptr<TRelatResumoDiarioDespesas> rel;
};

TEST_F(ResumoDiarioDespesas, ListsTheCashDeskExpensesOfThePeriod)
{
    EXPECT_FALSE(rel->QryResumoDiarioDespesa.Active());
    const TDateTime d13 = EncodeDate(2026, 3, 13), d14 = EncodeDate(2026, 3, 14) + 0.9;
    const struct {
        std::vector<int> grupos;
        std::vector<std::string> lojas;
        const char* oper;
        const char* pedidos;
        const char* total;
    } casos[] = {
        {{}, {}, "", "E2:LANCHE:ANA E1:ALUGUEL:GERENTE", "27,50"},
        {{}, {}, "6", "E2:LANCHE:ANA", "7,50"},         // entered by that user
        {{}, {"01"}, "", "E1:ALUGUEL:GERENTE", "20,00"},
        {{2}, {}, "", "E2:LANCHE:ANA", "7,50"},
        {{}, {}, "ANA' or '1'='1", "", "0,00"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(rel->AbrirQry(d13, d14, c.grupos, c.lojas, c.oper), *c.pedidos != 0) << c.pedidos;
        EXPECT_EQ(Pedidos(), c.pedidos);
        EXPECT_EQ(rel->vGetTotalDespesas.Formatar(2, false), c.total) << c.pedidos;
    }
    // A period without expenses: zero.
    EXPECT_TRUE(rel->AbrirQry(d13, d14, {}, {}, ""));
    EXPECT_FALSE(rel->AbrirQry(EncodeDate(2026, 2, 1), EncodeDate(2026, 2, 28), {}, {}, ""));
    EXPECT_EQ(rel->vGetTotalDespesas, Currency());
}

TEST_F(ResumoDiarioDespesas, ThePagePrintsTitleHeadsAndTotal)
{
    estado::empresa.vEmpresa = "LOJAS DEMO";
    ASSERT_TRUE(rel->AbrirQry(EncodeDate(2026, 3, 13), EncodeDate(2026, 3, 14), {}, {}, ""));
    const std::string arquivo = Temporaria() + "/despesas.pdf";
    rel->QuickRep1->ExportToPDF(arquivo);
    EXPECT_FALSE(rel->ColumnHeaderBand1->Enabled());
    const LeitorPdf pdf(arquivo);
    ASSERT_TRUE(pdf.Valido());
    const std::string texto = pdf.Texto();
    for (const char* t : {"LOJAS DEMO", "RESUMO DE DESPESAS", "Despesa", "ALUGUEL", "março", "Total GERAL", "27,50"})
        EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
    // The day summary leaves the page header out.
    rel->PageHeaderBand1->Enabled(false);
    rel->QuickRep1->ExportToPDF(arquivo);
    EXPECT_EQ(LeitorPdf(arquivo).Texto().find("LOJAS DEMO"), std::string::npos);
}

} // namespace
