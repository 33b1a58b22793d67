// AnaliseDeContas.cpp
#include "relatorios/AnaliseDeContas.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaNumeros.h"
#include "relatorios/FiltroRelatorio.h"
#include "relatorios/LayoutRelatorio.h"
#include "relatorios/ResumoConsignado.h"
#include "shell/uSessao.h"
#include <memory>

namespace relatorios {

namespace {

constexpr int kAnaliseFonte = 8;
constexpr int kAnaliseLargura = 96;
constexpr int kAnaliseX[] = {0, 150, 250, 350, 450, 550};  // date, then the five amounts

std::string AnaliseValor(Currency v)
{
    return core::FormataCurrCasas(2, v, true);
}

} // namespace

std::string AnaliseDeContas_Sql(TDateTime pData1, TDateTime pData2, const std::vector<std::string>& pLojas,
                                core::TSqlParametros& pParametros)
{
    Filtro_Dia("DATA1", pData1, pParametros);
    Filtro_Dia("DATA2", pData2, pParametros);
    const std::string zero = "cast(0 as numeric(18,4))";
    return "select u.DATA as Data, sum(u.RECEITA) as lkRece01Valor, sum(u.COMPRA) as lkPaga01ValorF,\r\n"
           "  sum(u.DESPESA) as lkPaga01ValorD\r\n"
           "from (\r\n"
           "  select r.DTA_PAGTO as DATA, cast(r.VL_PAGO as numeric(18,4)) as RECEITA, " + zero + " as COMPRA, " +
           zero + " as DESPESA\r\n"
           "  from RECE01 r\r\n"
           "  where (r.DTA_PAGTO between :DATA1 and :DATA2) and (coalesce(r.VL_PAGO, 0) <> 0)" +
           Filtro_E("r.LOJA", "LOJAR", pLojas, pParametros) + "\r\n"
           "  union all\r\n"
           "  select p.DATA, cast(-(coalesce(p.BRUTO, 0) - coalesce(p.DESCONTO, 0)) as numeric(18,4)), " + zero +
           ", " + zero + "\r\n"
           "  from PEDI01 p\r\n"
           "  where (p.TIPO = '5') and (p.DATA between :DATA1 and :DATA2)" +
           Filtro_E("p.LOJA", "LOJAP", pLojas, pParametros) + "\r\n"
           "  union all\r\n"
           "  select pg.DTA_PAGTO, " + zero + ",\r\n"
           "    cast(case when pg.TIPO = 'F' then pg.VL_PAGO else 0 end as numeric(18,4)),\r\n"
           "    cast(case when pg.TIPO = 'D' then pg.VL_PAGO else 0 end as numeric(18,4))\r\n"
           "  from PAGA01 pg\r\n"
           "  where (pg.DTA_PAGTO between :DATA1 and :DATA2) and (coalesce(pg.VL_PAGO, 0) <> 0)" +
           Filtro_E("pg.LOJA", "LOJAG", pLojas, pParametros) + "\r\n"
           ") u\r\n"
           "group by u.DATA\r\n"
           "order by u.DATA";
}

Currency AnaliseDeContas_Total(Currency pReceitas, Currency pCompras, Currency pDespesas)
{
    return pReceitas - (pCompras + pDespesas);
}

TAnaliseDeContas::TAnaliseDeContas(TComponent* AOwner) : TComponent(AOwner)
{
    cdsAnaliseDeContas.Name("cdsAnaliseDeContas");
    cdsAnaliseDeContas.CriarComCampos({{"Loja", ftString, 2},
                                       {"Data", ftDate},
                                       {"lkRece01Valor", ftCurrency},
                                       {"lkPaga01ValorF", ftCurrency},
                                       {"lkPaga01ValorD", ftCurrency},
                                       {"lkTotal", ftCurrency}});
    cdsAnaliseDeContas.BeforePost = [](TDataSet& d) {
        d.FieldByName("lkTotal").AsCurrency(AnaliseDeContas_Total(d.FieldByName("lkRece01Valor").AsCurrency(),
                                                                  d.FieldByName("lkPaga01ValorF").AsCurrency(),
                                                                  d.FieldByName("lkPaga01ValorD").AsCurrency()));
    };
    MontarQuickRep4();
}

TAnaliseDeContas::~TAnaliseDeContas() = default;

bool TAnaliseDeContas::Gerar(TIBCConnection& pConexao, TDateTime pData1, TDateTime pData2,
                             const std::vector<std::string>& pLojas)
{
    core::Cds_Abrir(cdsAnaliseDeContas, true);
    std::unique_ptr<TIBCQuery> q;
    if (!core::Sql_QueryCriar(pConexao, q))
        return false;
    core::TSqlParametros parametros;
    const std::string sql = AnaliseDeContas_Sql(pData1, pData2, pLojas, parametros);
    if (!core::Sql_Abrir(*q, sql, parametros, true) || q->IsEmpty())
        return false;
    core::Cds_CarregarQuery(*q, cdsAnaliseDeContas, true);
    q->Close();
    QRLblTitulo->Caption(" Análise de Contas \r\nSomente contas quitadas - " +
                         ResumoMensal_PeriodoELojas(pData1, pData2, vLojaTitulo));
    cdsAnaliseDeContas.First();
    return true;
}

void TAnaliseDeContas::Esvaziar()
{
    core::Cds_Abrir(cdsAnaliseDeContas, true);
}

void TAnaliseDeContas::MontarQuickRep4()
{
    TDataSet* ds = &cdsAnaliseDeContas;
    QuickRep4 = new TQuickRep(this);
    QuickRep4->Name("QuickRep4");
    QuickRep4->ReportTitle("Análise de Contas");
    QuickRep4->DataSet(ds);

    QRLblTitulo = ResumoMensal_Cabecalho(this, QuickRep4, &vLojaCabecalho, 84);

    TQRBand* colunas = Relatorio_Banda(QuickRep4, rbColumnHeader, 18);
    const char* titulos[] = {"Data", "Receitas", "Compras", "Despesas", "Total", "Acumulado"};
    for (int i = 0; i < 6; ++i)
        Relatorio_Rotulo(this, colunas, kAnaliseX[i], 2, titulos[i], i == 0 ? 140 : kAnaliseLargura,
                         i == 0 ? taLeftJustify : taRightJustify, kAnaliseFonte, true);

    TQRBand* detalhe = Relatorio_Banda(QuickRep4, rbDetail, 16);
    detalhe->Name("DetailBand4");
    ResumoMensal_CampoData(this, detalhe, ds, kAnaliseX[0], 140, kAnaliseFonte);
    const char* valores[] = {"lkRece01Valor", "lkPaga01ValorF", "lkPaga01ValorD", "lkTotal"};
    for (int i = 0; i < 4; ++i)
        Relatorio_CampoValor(this, detalhe, ds, kAnaliseX[1 + i], kAnaliseLargura, valores[i], kAnaliseFonte);
    Relatorio_Rotulo(this, detalhe, kAnaliseX[5], 2, "", kAnaliseLargura, taRightJustify, kAnaliseFonte, false)
        ->OnPrint = [this](TObject*, std::string& v) { v = AnaliseValor(vAcumulado); };
    detalhe->BeforePrint = [this, ds](TQRCustomBand*, bool&) {
        if (ds->Active() && !ds->Eof())
            vAcumulado += ds->FieldByName("lkTotal").AsCurrency();
    };

    TQRBand* resumo = Relatorio_Banda(QuickRep4, rbSummary, 42);
    resumo->BeforePrint = [this](TQRCustomBand*, bool&) { vAcumulado = Currency(); };
    Relatorio_Rotulo(this, resumo, kAnaliseX[0], 4, "Total:", 140, taLeftJustify, kAnaliseFonte, true);
    for (int i = 0; i < 4; ++i)
        Relatorio_Soma(this, resumo, ds, kAnaliseX[1 + i], kAnaliseLargura, valores[i], kAnaliseFonte);
    Relatorio_Rotulo(this, resumo, 0, 24, "Operador:", 300, taLeftJustify, kAnaliseFonte, false)->OnPrint =
        [](TObject*, std::string& v) { v = "Operador: " + shell::vNomeUsr; };

    QuickRep4->BeforePrint = [this](TQuickRep*, bool&) { vAcumulado = Currency(); };
    Relatorio_LinhasAlternadas(*QuickRep4, *detalhe, {colunas});
}

} // namespace relatorios
