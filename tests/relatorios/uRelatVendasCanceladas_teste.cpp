#include "relatorios/uRelatVendasCanceladas.h"
#include "core/bibliotecaForms.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "relatorios/RelatoriosDeTeste.h"
#include <memory>
#include <string>

using namespace relatorios;

namespace {

TEST(RelatVendasCanceladas, CamposCalculadosEPercentuais)
{
    const TValor d10 = TValor::Data(EncodeDate(2026, 3, 10)), d11 = TValor::Data(EncodeDate(2026, 3, 11));
    EXPECT_EQ(VendasCanceladas_DataHora(d10, d11, "10:15"), "10/03/26 10:15");
    EXPECT_EQ(VendasCanceladas_DataHora(TValor(), d11, "10:15"), "11/03/26 10:15") << "the order's own date";
    EXPECT_EQ(VendasCanceladas_DataHora(d10, TValor(), "  "), "10/03/26") << "an empty time: the date alone";
    EXPECT_EQ(VendasCanceladas_DataHora(TValor(), TValor(), "10:15"), "");

    const struct {
        const char* tipo;
        const char* lista;
        const char* resumo;
    } tipos[] = {{"1", "Venda", "Venda"},
                 {"Z", "Venda", "Operação não foi reconhecida como operação de venda"},
                 {"5", "Dev.venda", "Troca"},
                 {"Y", "Dev.venda", "Operação não foi reconhecida como operação de venda"},
                 {"B", "Pré-venda", "Encomenda"},
                 {"W", "...", "Operação não foi reconhecida como operação de venda"}};
    for (const auto& t : tipos) {
        EXPECT_EQ(VendasCanceladas_TipoDescr(t.tipo), t.lista) << t.tipo;
        EXPECT_EQ(VendasCanceladas_TipoResumo(t.tipo), t.resumo) << t.tipo;
    }
    EXPECT_EQ(VendasCanceladas_Grupo("S"), "Venda(s) cancelada(s)");
    EXPECT_EQ(VendasCanceladas_Grupo("N"), "Venda(s) ativa(s) com itens cancelados");
    EXPECT_EQ(VendasCanceladas_Grupo(""), "Não identificado o tipo de cancelamento");

    const Currency c1100(1100), c1000(1000), zero;
    EXPECT_NEAR(TotalizadoLoja_Crescimento(c1100, c1000), 10, 1e-9);
    EXPECT_DOUBLE_EQ(TotalizadoLoja_Crescimento(zero, c1000), 0);
    EXPECT_DOUBLE_EQ(TotalizadoLoja_Crescimento(c1100, zero), 0);
    EXPECT_DOUBLE_EQ(TotalizadoLoja_PercMeta(1100, 5000), 22);
    EXPECT_DOUBLE_EQ(TotalizadoLoja_PercMeta(1100, 0), 0);
    // The summary's quotient is 0 without an earlier total: the label then reads -100,00.
    EXPECT_DOUBLE_EQ(TotalizadoLoja_CrescimentoTotal(c1100, zero), -100);
    EXPECT_NEAR(TotalizadoLoja_CrescimentoTotal(c1100, c1000), 10, 1e-9);

    const struct {
        TDateTime ini, fim;
        Currency valor;
        const char* projecao;
    } projecoes[] = {
        {EncodeDate(2026, 3, 10), EncodeDate(2026, 3, 20), c1100, "3100,00"},  // 1100 / 11 x 31
        {EncodeDate(2026, 4, 10), EncodeDate(2026, 4, 20), c1100, "3000,00"},  // 1100 / 11 x 30
        {EncodeDate(2026, 2, 20), EncodeDate(2026, 3, 10), Currency(600), "1863,15"},  // 600 / 19 x 59, cut
        {EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31), c1100, "1100,00"},
        {EncodeDate(2026, 3, 10), EncodeDate(2026, 3, 20), zero, "0,00"},
    };
    for (const auto& p : projecoes)
        EXPECT_EQ(TotalizadoLoja_Projecao(p.valor, p.ini, p.fim).Formatar(2, false), p.projecao) << p.projecao;
}

// Two cancelled orders (one of store 01 with its time, one return of store 02 without a time), an active order
// of store 01 with two items cancelled on different days, and audit rows that do not match the key form.
class VendasCanceladas : public ComRelatorios {
protected:
    void SetUp() override
    {
        ComRelatorios::SetUp();
        estado::empresa.vEmpresa = "LOJAS MERCURIO";
        Escrever({
            "insert into VEND01 (VENDEDOR, NOMEVEND) values ('001', 'JOAO')",
            "insert into PROD01 (CODPROD, DESCR) values ('00001', 'CAMISA POLO')",
            "insert into PROD01 (CODPROD, DESCR) values ('00002', 'BERMUDA')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, TPG, CPF, BRUTO, DESCONTO) "
            "values ('C1', '1', '10.03.2026', '01', '001', '01', '10:15', 100, 10)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, TPG, BRUTO, DESCONTO) "
            "values ('C2', '5', '11.03.2026', '02', '001', '03', 40, null)",
            // Its user does not exist: the list leaves it out.
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, TPG, BRUTO, DESCONTO) "
            "values ('C3', '1', '11.03.2026', '01', '001', '01', 70, 0)",
            "update PEDI01 set TIPO = 'Z' where PEDIDO in ('C1', 'C3')",
            "update PEDI01 set TIPO = 'Y' where PEDIDO = 'C2'",
            "update HISTORICO_PEDI01 set USUARIO_EXCLUSAO = '5', USUARIOGERENTE = '5', DATA_EXCLUSAO = '12.03.2026', "
            "HORA_EXCLUSAO = '11:20:00', MOTIVO = 'CLIENTE DESISTIU' where PEDIDO = 'C1'",
            "update HISTORICO_PEDI01 set USUARIO_EXCLUSAO = '6', DATA_EXCLUSAO = '13.03.2026', MOTIVO = 'TROCA' "
            "where PEDIDO = 'C2'",
            "update HISTORICO_PEDI01 set USUARIO_EXCLUSAO = '99', DATA_EXCLUSAO = '12.03.2026' where PEDIDO = 'C3'",

            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, TPG, CPF, BRUTO, DESCONTO) "
            "values ('A1', '1', '11.03.2026', '01', '001', '04', '09:00', 200, 20)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) "
            "values ('A1', '01', 'Z', -1, '00001', '001', 2, 25)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) "
            "values ('A1', '01', 'Z', -2, '00002', '003', 1, 30)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) "
            "values ('A1', '01', '1', 3, '00002', '004', 1, 150)",
            "insert into AD_GERAL_TEXTO (COD_USR, DATA, OPERACAO, NOME_TABELA, NOME_CHAVEANDVALUE, NOME_CAMPO, "
            "VALOR_ANTERIOR, VALOR_NOVO) values (5, '12.03.2026 15:00:00', 'U', 'MOVI01', "
            "'(PEDIDO=\"A1\") AND (LOJA =\"01\") AND (CODPROD=\"00001\") AND (NUMERO=\"001\")', 'TIPO', '\"1\"', "
            "'\"Z\"')",
            "insert into AD_GERAL_TEXTO (COD_USR, DATA, OPERACAO, NOME_TABELA, NOME_CHAVEANDVALUE, NOME_CAMPO, "
            "VALOR_ANTERIOR, VALOR_NOVO) values (5, '11.03.2026 16:30:00', 'U', 'Movi01', "
            "'(PEDIDO=\"A1\") AND (LOJA =\"01\") AND (CODPROD=\"00002\") AND (NUMERO=\"003\")', 'Tipo', '\"1\"', "
            "'\"Z\"')",
            // Earlier, but neither the key form nor the quoted value of an item cancellation.
            "insert into AD_GERAL_TEXTO (COD_USR, DATA, OPERACAO, NOME_TABELA, NOME_CHAVEANDVALUE, NOME_CAMPO, "
            "VALOR_ANTERIOR, VALOR_NOVO) values (5, '09.03.2026 08:00:00', 'U', 'MOVI01', "
            "'(PEDIDO=\"A1\") AND (LOJA=\"01\") AND (CODPROD=\"00001\") AND (NUMERO=\"001\")', 'TIPO', '\"1\"', "
            "'\"Z\"')",
            "insert into AD_GERAL_TEXTO (COD_USR, DATA, OPERACAO, NOME_TABELA, NOME_CHAVEANDVALUE, NOME_CAMPO, "
            "VALOR_ANTERIOR, VALOR_NOVO) values (5, '09.03.2026 09:00:00', 'U', 'MOVI01', "
            "'(PEDIDO=\"A1\") AND (LOJA =\"01\") AND (CODPROD=\"00001\") AND (NUMERO=\"001\")', 'TIPO', '1', 'Z')",
        });
        relat.reset(new TRelatVendasCanceladas(nullptr));
    }

    // "order kind store" of every row of the list.
    std::string Lista()
    {
        std::string r;
        TIBCQuery& q = relat->QvendasCanceladas;
        if (!q.Active())
            return "(fechada)";
        for (q.First(); !q.Eof(); q.Next())
            r += (r.empty() ? "" : " | ") + q.FieldByName("PEDIDO").AsString() + " " +
                 q.FieldByName("VENDACANCELADA").AsString() + " " + q.FieldByName("LOJA").AsString();
        return r;
    }

    std::unique_ptr<TRelatVendasCanceladas> relat;
    const TDateTime d01 = EncodeDate(2026, 3, 1), d31 = EncodeDate(2026, 3, 31);
};

TEST_F(VendasCanceladas, TheListHoldsWholeCancellationsAndActiveOrdersWithCancelledItems)
{
    EXPECT_NE(relat->vQryInicial_QvendasCanceladas.find("/*Filtro*/"), std::string::npos);
    EXPECT_NE(relat->vQryInicial_QvendasCanceladas.find("/*FiltroAdt*/"), std::string::npos);
    EXPECT_NE(relat->vQryInicial_QTotalResumidoCanceladas.find("/*Filtro*/"), std::string::npos);
    EXPECT_FALSE(relat->pDetalhePedigo);

    ASSERT_TRUE(relat->AbrirQvendasCanceladas(d01, d31, {}));
    EXPECT_EQ(Lista(), "C1 S 01 | C2 S 02 | A1 N 01");
    TIBCQuery& q = relat->QvendasCanceladas;
    const struct {
        const char* pedido;
        const char* valor;
        const char* dataHora;
        const char* exclusao;
        const char* nome;
        const char* motivo;
        const char* tipoDoc;
        const char* tipo;
    } linhas[] = {
        {"C1", "90,00", "10/03/26 10:15", "12/03/26 11:20:00", "GERENTE", "CLIENTE DESISTIU", "DINHEIRO", "Venda"},
        {"C2", "40,00", "11/03/26", "13/03/26", "ANA", "TROCA", "CARTAO POS", "Dev.venda"},
        // Dated by the earliest audit row of its item cancellations.
        {"A1", "180,00", "11/03/26 09:00", "11/03/26", "", "Itens cancelados", "CARTAO TEF", "Venda"},
    };
    for (const auto& l : linhas) {
        ASSERT_TRUE(q.Locate("PEDIDO", TValor(l.pedido))) << l.pedido;
        EXPECT_EQ(q.FieldByName("VALOR").DisplayText(), l.valor) << l.pedido;
        EXPECT_EQ(relat->LkPedi01_DataHora(), l.dataHora) << l.pedido;
        EXPECT_EQ(relat->lkExclusao_DataFora(), l.exclusao) << l.pedido;
        EXPECT_EQ(q.FieldByName("NOME").AsString(), l.nome) << l.pedido;
        EXPECT_EQ(q.FieldByName("MOTIVO").AsString(), l.motivo) << l.pedido;
        EXPECT_EQ(q.FieldByName("LKTIPODOC_NOME").AsString(), l.tipoDoc) << l.pedido;
        EXPECT_EQ(q.FieldByName("TIPODESCR").AsString(), l.tipo) << l.pedido;
        EXPECT_EQ(q.FieldByName("VENDEDOR").AsString(), "001 - JOAO") << l.pedido;
    }
    EXPECT_TRUE(q.FieldByName("CODIGO").IsNull()) << "no user on an item cancellation";
}

TEST_F(VendasCanceladas, TheListBindsItsPeriodStoresAndOperator)
{
    const TDateTime d10 = EncodeDate(2026, 3, 10), d12 = EncodeDate(2026, 3, 12);
    const struct {
        TDateTime ini, fim;
        TFiltroRelatorio filtro;
        TRelatVendasCanceladas::TPeriodoPela pela;
        const char* esperado;
    } casos[] = {
        {d01, d31, {{"02"}, {}, "", {}}, TRelatVendasCanceladas::ppDataDaExclusao, "C2 S 02"},
        {d01, d31, {{"01", "02"}, {}, "", {}}, TRelatVendasCanceladas::ppDataDaExclusao,
         "C1 S 01 | C2 S 02 | A1 N 01"},
        // Store groups do not apply to the list.
        {d01, d31, {{}, {2}, "", {}}, TRelatVendasCanceladas::ppDataDaExclusao, "C1 S 01 | C2 S 02 | A1 N 01"},
        // A one-day period takes the audit rows of the whole day, the earliest of them within it.
        {d12, d12, {}, TRelatVendasCanceladas::ppDataDaExclusao, "C1 S 01 | A1 N 01"},
        {d01, d31, {{}, {}, "6", {}}, TRelatVendasCanceladas::ppDataDaExclusao, "C2 S 02 | A1 N 01"},
        {d10, d10, {}, TRelatVendasCanceladas::ppDataDaVenda, "C1 S 01"},
        {EncodeDate(2026, 3, 13), d31, {}, TRelatVendasCanceladas::ppDataDaExclusao, "C2 S 02"},
        // Codes are bound, never spliced.
        {d01, d31, {{"1'"}, {}, "", {}}, TRelatVendasCanceladas::ppDataDaExclusao, ""},
        {d01, d31, {{}, {}, "5'or'1'='1", {}}, TRelatVendasCanceladas::ppDataDaExclusao, "A1 N 01"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(relat->AbrirQvendasCanceladas(c.ini, c.fim, c.filtro, c.pela), *c.esperado != 0) << c.esperado;
        EXPECT_EQ(Lista(), c.esperado);
    }
    relat->AbrirQvendasCanceladas(d12, d12, {});
    ASSERT_TRUE(relat->QvendasCanceladas.Locate("PEDIDO", TValor("A1")));
    EXPECT_EQ(relat->lkExclusao_DataFora(), "12/03/26");
    EXPECT_EQ(relat->vQryInicial_QvendasCanceladas.find(":DATAI"), std::string::npos) << "the design text stays";
}

TEST_F(VendasCanceladas, TheSummaryCountsTheCancelledOrdersByTypeStoreAndDay)
{
    // "type store day qt value" of every row.
    const auto resumo = [this] {
        std::string r;
        TIBCQuery& q = relat->QTotalResumidoCanceladas;
        for (q.First(); q.Active() && !q.Eof(); q.Next())
            r += (r.empty() ? "" : " | ") + q.FieldByName("TIPO").AsString() + " " + q.FieldByName("LOJA").AsString() +
                 " " + q.FieldByName("DATA_EXCLUSAO").AsString() + " " + q.FieldByName("QT").DisplayText() + " " +
                 q.FieldByName("VLLIQUIDO").DisplayText();
        return r;
    };
    const struct {
        TFiltroRelatorio filtro;
        const char* esperado;
    } casos[] = {
        {{}, "1 01 12/03/2026 2 160,00 | 5 02 13/03/2026 1 40,00"},
        {{{}, {2}, "", {}}, "5 02 13/03/2026 1 40,00"},
        {{{"01"}, {2}, "", {}}, "1 01 12/03/2026 2 160,00"},  // a ticked store wins over the groups
        {{{"9"}, {}, "", {}}, ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(relat->AbrirQTotalResumidoCanceladas(d01, d31, c.filtro), *c.esperado != 0) << c.esperado;
        EXPECT_EQ(resumo(), c.esperado);
    }
    EXPECT_FALSE(relat->AbrirQTotalResumidoCanceladas(EncodeDate(2026, 3, 14), d31, {}));
}

// Store 01 sells 600 on the 10th and 500 on the 15th of March 2026, 500 in February and 1000 a year earlier; store
// 02 sells only in February. Targets: March 2026 of store 01, and rows of another year and month that must not
// count.
class TotalizadoLoja : public VendasCanceladas {
protected:
    void SetUp() override
    {
        VendasCanceladas::SetUp();
        const struct {
            const char* pedido;
            const char* tipo;
            const char* data;
            const char* loja;
            const char* valor;
        } vendas[] = {{"T1", "1", "10.03.2026", "01", "600"}, {"T2", "1", "15.03.2026", "01", "500"},
                      {"T3", "1", "15.02.2026", "01", "500"}, {"T4", "5", "12.03.2025", "01", "1000"},
                      {"T5", "1", "18.02.2026", "02", "300"}, {"T6", "7", "16.03.2026", "01", "999"}};
        for (const auto& v : vendas) {
            mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA) values ('") + v.pedido +
                             "', '" + v.tipo + "', '" + v.data + "', '" + v.loja + "')");
            mestre->Escrever(std::string("insert into RECE01 (PEDIDO, PARCELA, LOJA, DATA, VL_DEVI) values ('") +
                             v.pedido + "', '001', '" + v.loja + "', '" + v.data + "', " + v.valor + ")");
        }
        Escrever({
            "insert into COTAS (LOJA, MES, ANO, META_LOJA) values ('01', '03', '26', 5000)",
            "insert into COTAS (LOJA, MES, ANO, META_LOJA) values ('01', '03', '25', 9999)",
            "insert into COTAS (LOJA, MES, ANO, META_LOJA) values ('01', '04', '26', 7777)",
        });
    }

    // "store value month year target days projection growth-year growth-month reached to-reach" per row.
    std::string Tabela()
    {
        std::string r;
        TVirtualTable& t = relat->cdsTotalizadoLoja;
        for (t.First(); !t.Eof(); t.Next()) {
            r += r.empty() ? "" : " | ";
            for (const char* f : {"LOJA", "VALOR", "ValorMesAnterior", "ValorAnterior", "LKCOTASMETALOJA", "QtDias",
                                  "lkProjCresc", "lkValorCrescPer", "lkValorMesCrescPer", "lkMetaAtingidaPerc",
                                  "lkMetaAtingirPerc"})
                r += (std::string(f) == "LOJA" ? "" : " ") + t.FieldByName(f).DisplayText();
        }
        return r;
    }
};

TEST_F(TotalizadoLoja, StoresAgainstThePreviousPeriodTheYearBeforeAndTheirTargets)
{
    const TDateTime d10 = EncodeDate(2026, 3, 10), d20 = EncodeDate(2026, 3, 20);
    const struct {
        TDateTime ini, fim;
        TFiltroRelatorio filtro;
        const char* esperado;
    } casos[] = {
        {d10, d20, {},
         "01 1.100,00 500,00 1.000,00 5.000,00 2 3.100,00 10,00 120,00 22,00 62,00"
         " | 02 0,00 300,00 0,00 0,00 0 0,00 0,00 0,00 0,00 0,00"},
        {d10, d20, {{}, {2}, "", {}}, "02 0,00 300,00 0,00 0,00 0 0,00 0,00 0,00 0,00 0,00"},
        {d10, d20, {{"01"}, {2}, "", {}}, "01 1.100,00 500,00 1.000,00 5.000,00 2 3.100,00 10,00 120,00 22,00 62,00"},
        // Over two months: 600 / 19 x 59, truncated; February 20th–March 10th against January and the year before.
        {EncodeDate(2026, 2, 20), d10, {{"01"}, {}, "", {}},
         "01 600,00 0,00 0,00 5.000,00 1 1.863,15 0,00 0,00 12,00 37,26"},
    };
    for (const auto& c : casos) {
        EXPECT_TRUE(relat->AbrirCdsTotalizadoLoja(c.ini, c.fim, c.filtro)) << c.esperado;
        EXPECT_EQ(Tabela(), c.esperado);
    }
    EXPECT_EQ(relat->cdsTotalizadoLoja.FieldByName("ValorAnterior").DisplayLabel(), "Ano anterior");
    EXPECT_EQ(relat->QRLblValorAnterior->Caption(), "Ano anterior");

    EXPECT_FALSE(relat->AbrirCdsTotalizadoLoja(EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31), {}));
    EXPECT_EQ(relat->cdsTotalizadoLoja.RecordCount(), 0) << "emptied on every call";
}

TEST_F(TotalizadoLoja, AStatementTheServerRefusesIsReportedAndTheNextOnesStillRun)
{
    ASSERT_TRUE(relat->AbrirCdsTotalizadoLoja(EncodeDate(2026, 3, 10), EncodeDate(2026, 3, 20), {}));
    // A store code wider than the column: the server refuses each of the three statements.
    GravadorMensagens mensagens;
    EXPECT_FALSE(relat->AbrirCdsTotalizadoLoja(EncodeDate(2026, 3, 10), EncodeDate(2026, 3, 20),
                                               {{"01') or (1=1"}, {}, "", {}}));
    EXPECT_EQ(relat->cdsTotalizadoLoja.RecordCount(), 0);
    EXPECT_EQ(mensagens.Caixas().size(), 3u);
    EXPECT_FALSE(relat->AbrirQvendasCanceladas(d01, d31, {{"01') or (1=1"}, {}, "", {}}));
    EXPECT_FALSE(relat->QvendasCanceladas.Active());
}

TEST_F(TotalizadoLoja, TheSummaryBandsGrowthLabels)
{
    ASSERT_TRUE(relat->AbrirCdsTotalizadoLoja(EncodeDate(2026, 3, 10), EncodeDate(2026, 3, 20), {}));
    EXPECT_EQ(relat->RotuloCrescimentoAno(), "10,00");      // 1100 / 1000
    EXPECT_EQ(relat->RotuloCrescimentoPeriodo(), "37,50");  // 1100 / 800
    EXPECT_EQ(relat->RotuloAtingido(), "22,00");
    EXPECT_EQ(relat->RotuloAtingir(), "62,00");
    // Only store 02: no sales a year earlier and no target.
    ASSERT_TRUE(relat->AbrirCdsTotalizadoLoja(EncodeDate(2026, 3, 10), EncodeDate(2026, 3, 20), {{"02"}, {}, "", {}}));
    EXPECT_EQ(relat->RotuloCrescimentoAno(), "-100,00");
    EXPECT_EQ(relat->RotuloCrescimentoPeriodo(), "-100,00");
    EXPECT_EQ(relat->RotuloAtingido(), "0,00");
    EXPECT_EQ(relat->RotuloAtingir(), "0,00");
}

TEST_F(TotalizadoLoja, TheThreeLayoutsPrint)
{
    const std::string lista = Temporaria() + "/lista.pdf", semItens = Temporaria() + "/semitens.pdf",
                      resumo = Temporaria() + "/resumo.pdf", totais = Temporaria() + "/totais.pdf",
                      kwx = Temporaria() + "/kwx.pdf";
    int aberturas = 0;
    relat->tbDetalhes.AfterOpen = [&aberturas](TDataSet&) { ++aberturas; };

    ASSERT_TRUE(relat->AbrirQvendasCanceladas(d01, d31, {}));
    relat->QuickRep1->ExportToPDF(semItens);
    EXPECT_EQ(aberturas, 0) << "without the items the item query is not reopened";
    EXPECT_FALSE(relat->tbDetalhes.Active());
    relat->pDetalhePedigo = true;
    relat->QuickRep1->ExportToPDF(lista);
    EXPECT_EQ(aberturas, 3) << "once per order";

    ASSERT_TRUE(relat->AbrirQTotalResumidoCanceladas(d01, d31, {}));
    relat->QuickRep2->ExportToPDF(resumo);

    ASSERT_TRUE(relat->AbrirCdsTotalizadoLoja(EncodeDate(2026, 3, 10), EncodeDate(2026, 3, 20), {}));
    relat->QRLblTitulo->Caption("Resumo mensal [Totais por loja]");
    relat->QRLblFiltro->Caption("período: 10/03/2026 à 20/03/2026");
    relat->QuickRep3->ExportToPDF(totais);
    estado::empresa.vEmpresaIni = "KWX";
    relat->QuickRep3->ExportToPDF(kwx);

    const LeitorPdf pLista(lista), pSemItens(semItens), pResumo(resumo), pTotais(totais), pKwx(kwx);
    for (const LeitorPdf* p : {&pLista, &pSemItens, &pResumo, &pTotais, &pKwx})
        ASSERT_TRUE(p->Valido());
    const std::string l = pLista.Texto(), s = pSemItens.Texto(), r = pResumo.Texto(), t = pTotais.Texto(),
                      k = pKwx.Texto();
    for (const char* trecho : {"Vendas Canceladas", "Resp. p/ Exclusão", "Venda(s) cancelada(s)",
                               "Venda(s) ativa(s) com itens cancelados", "Loja :", "CLIENTE DESISTIU",
                               "Itens cancelados", "Total:", "130,00", "Total Geral:", "310,00", "12/03/26 11:20:00",
                               "Descrição", "CAMISA POLO", "BERMUDA"})
        EXPECT_NE(l.find(trecho), std::string::npos) << trecho << "\n" << l;
    EXPECT_NE(s.find("Total Geral:"), std::string::npos);
    for (const char* trecho : {"CAMISA POLO", "Descrição"})
        EXPECT_EQ(s.find(trecho), std::string::npos) << trecho << " printed without the items";
    for (const char* trecho : {"Vendas canceladas", "Data Canc.", "Venda", "Troca", "12/03/2026", "Total", "200,00"})
        EXPECT_NE(r.find(trecho), std::string::npos) << trecho << "\n" << r;
    for (const char* trecho : {"LOJAS MERCURIO", "Folha: 1", "Resumo mensal [Totais por loja]",
                               "período: 10/03/2026 à 20/03/2026", "Ano anterior", "Período anterior",
                               "% crescimento", "Projeção de", "% Atingir", "CENTRO", "BAIRRO", "3.100,00", "Total",
                               "1.100,00", "37,50", "62,00"})
        EXPECT_NE(t.find(trecho), std::string::npos) << trecho << "\n" << t;
    for (const char* trecho : {"Projeção de", "% Atingir", "3.100,00", "62,00"})
        EXPECT_EQ(k.find(trecho), std::string::npos) << trecho << " printed for KWX";
    EXPECT_NE(k.find("% Atingido"), std::string::npos);
}

} // namespace
