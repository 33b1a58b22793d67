// uRelatVendasCanceladas.cpp
#include "relatorios/uRelatVendasCanceladas.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaTexto.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/LayoutRelatorio.h"
#include "shell/uDMMaster.h"
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace relatorios {

TRelatVendasCanceladas* RelatVendasCanceladas = nullptr;

namespace {

// Cancelled orders from their history copy, then active orders whose items were cancelled, dated by the first
// audit row of those items. The audit key and the quoted new value are the forms the item cancellation writes.
const char* const cSqlVendasCanceladas =
    "select * from (\n"
    "  select 'S' as VendaCancelada, hp.Pedido, hp.Loja, hp.Tipo, hp.Data,\n"
    "         (coalesce(hp.Bruto, 0) - coalesce(hp.Desconto, 0)) as Valor,\n"
    "         p.Tpg, td.Descricao as lkTipoDoc_Nome, p.Data as lkPedi01_Data, p.Cpf as lkPedi01_Cpf,\n"
    "         cast(hp.Data_Exclusao as date) as Data_Exclusao, hp.Hora_Exclusao,\n"
    "         u.Codigo, u.Nome, (hp.Vendedor || ' - ' || coalesce(v.NomeVend, '')) as Vendedor,\n"
    "         cast(hp.Motivo as varchar(200)) as Motivo, hp.UsuarioGerente,\n"
    "         cast(trim(case when hp.Tipo in ('1', 'Z') then 'Venda' when hp.Tipo in ('5', 'Y') then 'Dev.venda'\n"
    "              when hp.Tipo = 'B' then 'Pré-venda' else '...' end) as varchar(10)) as TipoDescr\n"
    "  from Historico_Pedi01 hp\n"
    "    left join Pedi01 p on p.Pedido = hp.Pedido\n"
    "    inner join Usuario u on cast(u.Codigo as varchar(10)) = hp.Usuario_Exclusao\n"
    "    inner join Vend01 v on v.Vendedor = hp.Vendedor\n"
    "    inner join Tipo_Doc td on td.Codigo = p.Tpg\n"
    "  where hp.Tipo in ('1', '5', 'B', 'W', 'Y', 'Z')\n"
    "  /*Filtro*/\n"
    "  union all\n"
    "  select 'N', hp.Pedido, hp.Loja, hp.Tipo, hp.Data,\n"
    "         (coalesce(hp.Bruto, 0) - coalesce(hp.Desconto, 0)),\n"
    "         hp.Tpg, td.Descricao, hp.Data, hp.Cpf,\n"
    "         cast(adt.DataAdt as date), cast(null as varchar(8)),\n"
    "         cast(null as integer), cast(null as varchar(60)),\n"
    "         (hp.Vendedor || ' - ' || coalesce(v.NomeVend, '')),\n"
    "         cast('Itens cancelados' as varchar(200)), cast(null as varchar(10)),\n"
    "         cast(trim(case when hp.Tipo in ('1', 'Z') then 'Venda' when hp.Tipo in ('5', 'Y') then 'Dev.venda'\n"
    "              when hp.Tipo = 'B' then 'Pré-venda' else '...' end) as varchar(10))\n"
    "  from Pedi01 hp\n"
    "    inner join (select m.Pedido, min(adt1.Data) as DataAdt\n"
    "                from Movi01 m\n"
    "                  inner join Ad_Geral_Texto adt1 on adt1.Nome_ChaveAndValue =\n"
    "                    '(PEDIDO=\"' || m.Pedido || '\") AND (LOJA =\"' || m.Loja || '\") AND (CODPROD=\"' ||\n"
    "                    m.CodProd || '\") AND (NUMERO=\"' || m.Numero || '\")'\n"
    "                where m.Tipo in ('Z', 'Y', 'W')\n"
    "                  and upper(adt1.Nome_Tabela) = 'MOVI01' and upper(adt1.Nome_Campo) = 'TIPO'\n"
    "                  and adt1.Valor_Novo in ('\"Z\"', '\"Y\"', '\"W\"')\n"
    "                  /*FiltroAdt*/\n"
    "                group by m.Pedido) adt on adt.Pedido = hp.Pedido\n"
    "    left join Vend01 v on v.Vendedor = hp.Vendedor\n"
    "    left join Tipo_Doc td on td.Codigo = hp.Tpg\n"
    "  where hp.Tipo in ('1', '5', 'B')\n"
    ") order by VendaCancelada desc, Loja, Tipo desc, Pedido";

const char* const cSqlDetalhes =
    "select pr.CodProd, pr.Descr, pr.Refe, pr.Embal, pr.PesoLiq, pr.ProdIcm, pr.Icmi, pr.Icm_Recucao, pr.Sit_Trib,\n"
    "       pr.Un, m.Numero, m.Pedido, m.Tipo, m.Dta_Ped, m.Loja, l.DescLoja, m.PCusto, m.Preco, m.QtDade,\n"
    "       m.QtDadeSol, m.Preco_Bruto, m.Desconto, (m.Preco * m.QtDade) as Total\n"
    "from Movi01 m\n"
    "  inner join Prod01 pr on pr.CodProd = m.CodProd\n"
    "  inner join Loja01 l on l.CodLoja = m.Loja\n"
    "where m.Pedido = :PEDIDO and m.Tipo in ('Z', 'Y', 'W')\n"
    "order by m.NroItem, m.CodProd, m.Numero";

const char* const cSqlTotalResumido =
    "select h.Tipo, h.Loja, h.Data_Exclusao, sum(coalesce(h.Bruto, 0) - coalesce(h.Desconto, 0)) as VlLiquido,\n"
    "       count(*) as Qt\n"
    "from Historico_Pedi01 h\n"
    "  inner join Loja01 l on l.CodLoja = h.Loja\n"
    "where h.Tipo in ('1', '5', 'B', 'Z')\n"
    "/*Filtro*/\n"
    "group by h.Tipo, h.Loja, h.Data_Exclusao\n"
    "order by h.Tipo, h.Data_Exclusao, h.Loja";

std::string Valor2(Currency v)
{
    return core::FormataCurrCasas(2, v, true);
}

std::string Perc2(double v)
{
    return core::FormataFloatCasas(2, v, true);
}

TQRLabel* RotuloCanc(TComponent* dono, TQRCustomBand* b, int x, int y, const std::string& t, bool negrito = false,
                 int largura = 0, TAlignment a = taLeftJustify)
{
    return Relatorio_Rotulo(dono, b, x, y, t, largura, a, 8, negrito);
}

TQRDBText* CampoCanc(TComponent* dono, TQRCustomBand* b, TDataSet* d, int x, int largura, const char* campo,
                 TAlignment a = taLeftJustify)
{
    return Relatorio_Campo(dono, b, d, x, largura, campo, 8, a);
}

// A label whose text is computed when it prints.
TQRLabel* Calculado(TComponent* dono, TQRCustomBand* b, int x, int y, int largura, std::function<std::string()> f,
                    TAlignment a = taLeftJustify, bool negrito = false)
{
    TQRLabel* l = RotuloCanc(dono, b, x, y, "", negrito, largura, a);
    l->OnPrint = [f](TObject*, std::string& v) { v = f(); };
    return l;
}

} // namespace

// ---------------------------------------------------------------- rules

std::string VendasCanceladas_DataHora(const TValor& pData, const TValor& pReserva, const std::string& pHora)
{
    const TValor& d = pData.IsNull() ? pReserva : pData;
    if (d.IsNull())
        return {};
    const TDataPartes p = DecodeDate(d.AsDateTime());
    char s[16];
    std::snprintf(s, sizeof s, "%02d/%02d/%02d", p.dia, p.mes, p.ano % 100);
    const std::string hora = Trim(pHora);
    return hora.empty() ? std::string(s) : std::string(s) + " " + hora;
}

std::string VendasCanceladas_TipoDescr(const std::string& pTipo)
{
    if (pTipo == "1" || pTipo == "Z")
        return "Venda";
    if (pTipo == "5" || pTipo == "Y")
        return "Dev.venda";
    if (pTipo == "B")
        return "Pré-venda";
    return "...";
}

std::string VendasCanceladas_TipoResumo(const std::string& pTipo)
{
    if (pTipo == "1")
        return "Venda";
    if (pTipo == "5")
        return "Troca";
    if (pTipo == "B")
        return "Encomenda";
    return "Operação não foi reconhecida como operação de venda";
}

std::string VendasCanceladas_Grupo(const std::string& pVendaCancelada)
{
    if (pVendaCancelada == "S")
        return "Venda(s) cancelada(s)";
    if (pVendaCancelada == "N")
        return "Venda(s) ativa(s) com itens cancelados";
    return "Não identificado o tipo de cancelamento";
}

double TotalizadoLoja_Crescimento(Currency pValor, Currency pBase)
{
    if (pValor == Currency() || pBase == Currency())
        return 0;
    return (pValor.ToDouble() / pBase.ToDouble() - 1) * 100;
}

double TotalizadoLoja_PercMeta(double pValor, double pMeta)
{
    return pMeta == 0 ? 0 : pValor / pMeta * 100;
}

Currency TotalizadoLoja_Projecao(Currency pValor, TDateTime pDataI, TDateTime pDataF)
{
    const double dias = std::floor(pDataF) - std::floor(pDataI) + 1;
    if (dias <= 0)
        return Currency();
    const double diasDosMeses =
        std::floor(core::Data_UltimoDiaDoMes(pDataF)) - std::floor(core::Data_PrimeiroDiaDoMes(pDataI)) + 1;
    return Currency::DeDouble(core::Trunca(pValor.ToDouble() / dias * diasDosMeses, 2));
}

double TotalizadoLoja_CrescimentoTotal(Currency pValor, Currency pBase)
{
    const double quociente = pBase == Currency() ? 0 : pValor.ToDouble() / pBase.ToDouble();
    return (quociente - 1) * 100;
}

// ---------------------------------------------------------------- form

TRelatVendasCanceladas::TRelatVendasCanceladas(TComponent* AOwner) : TForm(AOwner)
{
    Name("RelatVendasCanceladas");
    QvendasCanceladas.Name("QvendasCanceladas");
    tbDetalhes.Name("tbDetalhes");
    QTotalResumidoCanceladas.Name("QTotalResumidoCanceladas");
    cdsTotalizadoLoja.Name("cdsTotalizadoLoja");
    if (shell::DMMaster)
        for (TIBCQuery* q : {&QvendasCanceladas, &tbDetalhes, &QTotalResumidoCanceladas})
            q->Connection(&shell::DMMaster->IBServer);
    QvendasCanceladas.SQL(cSqlVendasCanceladas);
    tbDetalhes.SQL(cSqlDetalhes);
    QTotalResumidoCanceladas.SQL(cSqlTotalResumido);
    vQryInicial_QvendasCanceladas = QvendasCanceladas.SQL();
    vQryInicial_QTotalResumidoCanceladas = QTotalResumidoCanceladas.SQL();
    pDetalhePedigo = false;

    cdsTotalizadoLoja.CriarComCampos({{"LOJA", ftString, 2},
                                      {"LKLOJA01_DESCLOJA", ftString, 60},
                                      {"VALOR", ftCurrency},
                                      {"ValorMesAnterior", ftCurrency},
                                      {"ValorAnterior", ftCurrency},
                                      {"LKCOTASMETALOJA", ftFloat},
                                      {"QtDias", ftInteger},
                                      {"lkProjCresc", ftCurrency},
                                      {"lkValorCrescPer", ftFloat},
                                      {"lkValorMesCrescPer", ftFloat},
                                      {"lkMetaAtingidaPerc", ftFloat},
                                      {"lkMetaAtingirPerc", ftFloat}});
    for (const char* f : {"VALOR", "ValorMesAnterior", "ValorAnterior", "lkProjCresc"})
        cdsTotalizadoLoja.FieldByName(f).DisplayFormat(",0.00");
    for (const char* f : {"LKCOTASMETALOJA", "lkValorCrescPer", "lkValorMesCrescPer", "lkMetaAtingidaPerc",
                          "lkMetaAtingirPerc"})
        cdsTotalizadoLoja.FieldByName(f).DisplayFormat("#,##0.00");
    cdsTotalizadoLoja.BeforePost = [this](TDataSet&) { PostarTotalizado(); };

    CriarLista();
    CriarResumo();
    CriarTotalizado();
}

TRelatVendasCanceladas::~TRelatVendasCanceladas()
{
    if (RelatVendasCanceladas == this)
        RelatVendasCanceladas = nullptr;
}

// ---------------------------------------------------------------- openers

bool TRelatVendasCanceladas::AbrirQvendasCanceladas(TDateTime pDataI, TDateTime pDataF,
                                                    const TFiltroRelatorio& pFiltro, TPeriodoPela pPela)
{
    QvendasCanceladas.Close();
    tbDetalhes.Close();
    if (!QvendasCanceladas.Connection())
        return false;
    core::TSqlParametros p;
    const std::string coluna = pPela == ppDataDaVenda ? "hp.Data" : "hp.Data_Exclusao";
    std::string filtro = " and (" + coluna + " between " + Filtro_Dia("DATAI", pDataI, p) + " and " +
                         Filtro_Dia("DATAF", pDataF, p) + ")" + Filtro_E("hp.Loja", "LOJA", pFiltro.Lojas, p);
    if (!pFiltro.Operador.empty())
        filtro += Filtro_E("hp.Usuario_Exclusao", "OPER", std::vector<std::string>{pFiltro.Operador}, p);
    // The audit time carries the hour: the whole last day counts.
    std::string filtroAdt = " and (adt1.Data >= " + Filtro_Dia("ADTI", pDataI, p) + " and adt1.Data < " +
                            Filtro_Dia("ADTF", std::floor(pDataF) + 1, p) + ")" +
                            Filtro_E("m.Loja", "MLOJA", pFiltro.Lojas, p);
    std::string sql = core::SubstituiTexto(vQryInicial_QvendasCanceladas, "/*Filtro*/", filtro);
    sql = core::SubstituiTexto(sql, "/*FiltroAdt*/", filtroAdt);
    if (!core::Sql_Abrir(QvendasCanceladas, sql, p, true))
        return false;
    QvendasCanceladas.FieldByName("VALOR").DisplayFormat("###,###,##0.00");
    return !QvendasCanceladas.IsEmpty();
}

bool TRelatVendasCanceladas::AbrirQTotalResumidoCanceladas(TDateTime pDataI, TDateTime pDataF,
                                                           const TFiltroRelatorio& pFiltro)
{
    QTotalResumidoCanceladas.Close();
    if (!QTotalResumidoCanceladas.Connection())
        return false;
    core::TSqlParametros p;
    const std::string filtro = " and (h.Data_Exclusao between " + Filtro_Dia("DATAI", pDataI, p) + " and " +
                               Filtro_Dia("DATAF", pDataF, p) + ")" +
                               Filtro_Lojas(pFiltro, "h.Loja", "l.Cod_GrupoLoja", p);
    const std::string sql = core::SubstituiTexto(vQryInicial_QTotalResumidoCanceladas, "/*Filtro*/", filtro);
    if (!core::Sql_Abrir(QTotalResumidoCanceladas, sql, p, true))
        return false;
    QTotalResumidoCanceladas.FieldByName("VLLIQUIDO").DisplayFormat(",0.00");
    QTotalResumidoCanceladas.FieldByName("QT").DisplayFormat(",0");
    return !QTotalResumidoCanceladas.IsEmpty();
}

bool TRelatVendasCanceladas::AbrirTbDetalhes()
{
    tbDetalhes.Close();
    if (!tbDetalhes.Connection() || !QvendasCanceladas.Active() || QvendasCanceladas.Eof())
        return false;
    if (!core::Sql_Abrir(tbDetalhes, cSqlDetalhes,
                         {{"PEDIDO", TValor(QvendasCanceladas.FieldByName("PEDIDO").AsString())}}, true))
        return false;
    return !tbDetalhes.IsEmpty();
}

std::string TRelatVendasCanceladas::SqlPeriodo(TDateTime pDataI, TDateTime pDataF, const TFiltroRelatorio& pFiltro,
                                               core::TSqlParametros& pParametros) const
{
    return "with TblVendas as (\n"
           "  select count(distinct p.Data) as QtDias, extract(year from p.Data) as lkAno,\n"
           "         extract(month from p.Data) as lkMes, p.Loja, l.DescLoja as lkLoja01_DescLoja,\n"
           "         sum(r.Vl_Devi) as Valor\n"
           "  from Pedi01 p\n"
           "    inner join Loja01 l on l.CodLoja = p.Loja\n"
           "    inner join Rece01 r on r.Pedido = p.Pedido\n"
           "  where p.Tipo in ('5', '1') and p.Data between " +
           Filtro_Dia("DATAI", pDataI, pParametros) + " and " + Filtro_Dia("DATAF", pDataF, pParametros) +
           Filtro_Lojas(pFiltro, "p.Loja", "l.Cod_GrupoLoja", pParametros) +
           "\n"
           "  group by extract(year from p.Data), extract(month from p.Data), p.Loja, l.DescLoja)\n"
           "select Tv.Loja, Tv.lkLoja01_DescLoja, sum(coalesce(c.Meta_Loja, 0)) as lkCotasMetaLoja,\n"
           "       sum(Tv.Valor) as Valor, sum(Tv.QtDias) as QtDias\n"
           "from TblVendas Tv\n"
           "  left join Cotas c on c.Loja = Tv.Loja and cast(c.Mes as integer) = Tv.lkMes\n"
           "                   and 2000 + cast(c.Ano as integer) = Tv.lkAno\n"
           "group by Tv.Loja, Tv.lkLoja01_DescLoja\n"
           "order by Tv.Loja";
}

void TRelatVendasCanceladas::PostarTotalizado()
{
    TVirtualTable& t = cdsTotalizadoLoja;
    const Currency valor = t.FieldByName("VALOR").AsCurrency();
    const double meta = t.FieldByName("LKCOTASMETALOJA").AsFloat();
    const Currency projecao = TotalizadoLoja_Projecao(valor, vDataI, vDataF);
    t.FieldByName("lkProjCresc").AsCurrency(projecao);
    t.FieldByName("lkValorCrescPer")
        .AsFloat(TotalizadoLoja_Crescimento(valor, t.FieldByName("ValorAnterior").AsCurrency()));
    t.FieldByName("lkValorMesCrescPer")
        .AsFloat(TotalizadoLoja_Crescimento(valor, t.FieldByName("ValorMesAnterior").AsCurrency()));
    t.FieldByName("lkMetaAtingidaPerc").AsFloat(TotalizadoLoja_PercMeta(valor.ToDouble(), meta));
    t.FieldByName("lkMetaAtingirPerc").AsFloat(TotalizadoLoja_PercMeta(projecao.ToDouble(), meta));
}

void TRelatVendasCanceladas::SomarPeriodo(TIBCQuery& pQuery, const char* pCampo)
{
    TVirtualTable& t = cdsTotalizadoLoja;
    for (pQuery.First(); !pQuery.Eof(); pQuery.Next()) {
        const std::string loja = pQuery.FieldByName("LOJA").AsString();
        if (t.Locate("LOJA", TValor(loja))) {
            t.Edit();
        } else {
            t.Append();
            t.FieldByName("LOJA").AsString(loja);
            t.FieldByName("LKLOJA01_DESCLOJA").AsString(pQuery.FieldByName("LKLOJA01_DESCLOJA").AsString());
            t.FieldByName("VALOR").AsCurrency(Currency());
            t.FieldByName("LKCOTASMETALOJA").AsFloat(0);
            t.FieldByName("QtDias").AsInteger(0);
            t.FieldByName("ValorMesAnterior").AsCurrency(Currency());
            t.FieldByName("ValorAnterior").AsCurrency(Currency());
        }
        t.FieldByName(pCampo).AsCurrency(t.FieldByName(pCampo).AsCurrency() +
                                         pQuery.FieldByName("VALOR").AsCurrency());
        t.Post();
    }
}

bool TRelatVendasCanceladas::AbrirCdsTotalizadoLoja(TDateTime pDataI, TDateTime pDataF,
                                                    const TFiltroRelatorio& pFiltro)
{
    TVirtualTable& t = cdsTotalizadoLoja;
    t.IndexFieldNames("");
    if (!t.Active())
        t.Open();
    t.EmptyTable();
    vDataI = pDataI;
    vDataF = pDataF;
    if (!shell::DMMaster)
        return false;
    std::unique_ptr<TIBCQuery> q;
    if (!core::Sql_QueryCriar(shell::DMMaster->IBServer, q))
        return false;

    core::TSqlParametros p;
    if (core::Sql_Abrir(*q, SqlPeriodo(pDataI, pDataF, pFiltro, p), p, true))
        for (q->First(); !q->Eof(); q->Next()) {
            t.Append();
            t.FieldByName("LOJA").AsString(q->FieldByName("LOJA").AsString());
            t.FieldByName("LKLOJA01_DESCLOJA").AsString(q->FieldByName("LKLOJA01_DESCLOJA").AsString());
            t.FieldByName("LKCOTASMETALOJA").AsFloat(q->FieldByName("LKCOTASMETALOJA").AsFloat());
            t.FieldByName("VALOR").AsCurrency(q->FieldByName("VALOR").AsCurrency());
            t.FieldByName("QtDias").AsInteger(q->FieldByName("QTDIAS").AsInteger());
            t.FieldByName("ValorMesAnterior").AsCurrency(Currency());
            t.FieldByName("ValorAnterior").AsCurrency(Currency());
            t.Post();
        }
    q->Close();

    const struct {
        int meses;
        const char* campo;
    } anteriores[] = {{1, "ValorMesAnterior"}, {12, "ValorAnterior"}};
    for (const auto& a : anteriores) {
        core::TSqlParametros pa;
        const std::string sql = SqlPeriodo(core::Data_SubtrairMeses(a.meses, pDataI),
                                           core::Data_SubtrairMeses(a.meses, pDataF), pFiltro, pa);
        if (core::Sql_Abrir(*q, sql, pa, true))
            SomarPeriodo(*q, a.campo);
        q->Close();
    }

    if (t.IsEmpty())
        return false;
    t.IndexFieldNames("LOJA");
    t.FieldByName("ValorAnterior").DisplayLabel("Ano anterior");
    QRLblValorAnterior->Caption(t.FieldByName("ValorAnterior").DisplayLabel());
    return true;
}

// ---------------------------------------------------------------- calculated fields and sums

std::string TRelatVendasCanceladas::LkPedi01_DataHora()
{
    TIBCQuery& q = QvendasCanceladas;
    if (!q.Active() || q.Eof())
        return {};
    return VendasCanceladas_DataHora(q.FieldByName("LKPEDI01_DATA").Value(), q.FieldByName("DATA").Value(),
                                     q.FieldByName("LKPEDI01_CPF").AsString());
}

std::string TRelatVendasCanceladas::lkExclusao_DataFora()
{
    TIBCQuery& q = QvendasCanceladas;
    if (!q.Active() || q.Eof())
        return {};
    return VendasCanceladas_DataHora(q.FieldByName("DATA_EXCLUSAO").Value(), TValor(),
                                     q.FieldByName("HORA_EXCLUSAO").AsString());
}

Currency TRelatVendasCanceladas::SomaTotalizado(const char* pCampo)
{
    if (!cdsTotalizadoLoja.Active())
        return Currency();
    return cdsTotalizadoLoja.Agregado("SUM", pCampo).AsCurrency();
}

double TRelatVendasCanceladas::SomaMetas()
{
    if (!cdsTotalizadoLoja.Active())
        return 0;
    return cdsTotalizadoLoja.Agregado("SUM", "LKCOTASMETALOJA").AsFloat();
}

std::string TRelatVendasCanceladas::RotuloCrescimentoAno()
{
    return Perc2(TotalizadoLoja_CrescimentoTotal(SomaTotalizado("VALOR"), SomaTotalizado("ValorAnterior")));
}

std::string TRelatVendasCanceladas::RotuloCrescimentoPeriodo()
{
    return Perc2(TotalizadoLoja_CrescimentoTotal(SomaTotalizado("VALOR"), SomaTotalizado("ValorMesAnterior")));
}

std::string TRelatVendasCanceladas::RotuloAtingido()
{
    return Perc2(TotalizadoLoja_PercMeta(SomaTotalizado("VALOR").ToDouble(), SomaMetas()));
}

std::string TRelatVendasCanceladas::RotuloAtingir()
{
    return Perc2(TotalizadoLoja_PercMeta(SomaTotalizado("lkProjCresc").ToDouble(), SomaMetas()));
}

// ---------------------------------------------------------------- layouts

void TRelatVendasCanceladas::CriarLista()
{
    TIBCQuery* d = &QvendasCanceladas;
    auto* r = QuickRep1 = new TQuickRep(this);
    r->Name("QuickRep1");
    r->ReportTitle("Vendas Canceladas");
    r->DataSet(d);

    TQRBand* titulo = Relatorio_Banda(r, rbTitle, 58);
    RotuloCanc(this, titulo, 0, 4, "Vendas Canceladas", true, r->LarguraUtil(), taCenter)->Font().Size(12);
    const struct {
        int x, y;
        const char* t;
    } colunas[] = {{0, 36, "Pedido"},           {62, 36, "Data/Hora"},     {205, 36, "Valor"},
                   {248, 36, "Resp. p/ Exclusão"}, {362, 36, "Vendedor"},
                   {480, 22, "Data/Hora"},      {480, 36, "Exclusão"},     {584, 36, "Tipo doc."},
                   {656, 36, "Operação"}};
    for (const auto& c : colunas)
        RotuloCanc(this, titulo, c.x, c.y, c.t, true);

    auto* grupoTipo = new TQRGroup(r);
    grupoTipo->Name("QRGroupVendaCancelada");
    grupoTipo->Expression("VendaCancelada");
    grupoTipo->Height(20);
    Calculado(this, grupoTipo, 0, 2, 500,
              [d] { return VendasCanceladas_Grupo(d->FieldByName("VENDACANCELADA").AsString()); }, taLeftJustify,
              true);
    grupoTipo->BeforePrint = [this](TQRCustomBand*, bool&) {
        m_soma[1] = m_soma[2] = Currency();
        m_qt[1] = m_qt[2] = 0;
    };
    auto* grupoLoja = new TQRGroup(r);
    grupoLoja->Name("QRGroupLoja");
    grupoLoja->Expression("LOJA");
    grupoLoja->Height(18);
    RotuloCanc(this, grupoLoja, 10, 2, "Loja :", true);
    CampoCanc(this, grupoLoja, d, 50, 40, "LOJA")->Font().Style(fsBold);
    grupoLoja->BeforePrint = [this](TQRCustomBand*, bool&) {
        m_soma[2] = Currency();
        m_qt[2] = 0;
    };

    TQRBand* detalhe = Relatorio_Banda(r, rbDetail, 36);
    detalhe->Name("DetailBand1");
    CampoCanc(this, detalhe, d, 0, 60, "PEDIDO");
    Calculado(this, detalhe, 62, 2, 105, [this] { return LkPedi01_DataHora(); });
    CampoCanc(this, detalhe, d, 168, 75, "VALOR", taRightJustify);
    Calculado(this, detalhe, 248, 2, 95, [d] { return core::TextoCopia(d->FieldByName("NOME").AsString(), 1, 15); });
    CampoCanc(this, detalhe, d, 362, 116, "VENDEDOR");
    Calculado(this, detalhe, 480, 2, 108, [this] { return lkExclusao_DataFora(); });
    CampoCanc(this, detalhe, d, 584, 70, "LKTIPODOC_NOME");
    CampoCanc(this, detalhe, d, 656, 62, "TIPODESCR");
    RotuloCanc(this, detalhe, 62, 18, "Motivo", true);
    CampoCanc(this, detalhe, d, 110, 608, "MOTIVO")->Top(18);
    detalhe->BeforePrint = [this, d](TQRCustomBand*, bool&) {
        const Currency v = d->FieldByName("VALOR").AsCurrency();
        for (int i = 0; i < 3; ++i) {
            m_soma[i] += v;
            ++m_qt[i];
        }
    };

    // The cancelled items of the order, below it, with their heading.
    TQRBand* itens = Relatorio_Banda(r, rbDetail, 34);
    itens->Name("QRSubDetail1");
    const struct {
        int x, largura;
        const char* titulo;
        TAlignment a;
    } colunasItens[] = {{20, 40, "Loja", taLeftJustify},     {60, 50, "Código", taLeftJustify},
                        {110, 40, "Grade", taLeftJustify},   {150, 300, "Descrição", taLeftJustify},
                        {450, 80, "Preço", taRightJustify},  {530, 70, "Qtdade", taRightJustify},
                        {600, 90, "Total", taRightJustify}};
    std::vector<TQRMemo*> memos;
    for (const auto& c : colunasItens) {
        RotuloCanc(this, itens, c.x, 2, c.titulo, true, c.largura, c.a);
        TQRMemo* m = Relatorio_Memo(this, itens, c.x, 18, c.largura, 14, c.a, 8);
        memos.push_back(m);
    }
    itens->BeforePrint = [this, memos](TQRCustomBand*, bool& imprimir) {
        for (TQRMemo* m : memos)
            m->Lines().Clear();
        if (!pDetalhePedigo || !AbrirTbDetalhes()) {
            imprimir = false;
            return;
        }
        TIBCQuery& t = tbDetalhes;
        for (t.First(); !t.Eof(); t.Next()) {
            memos[0]->Lines().Add(t.FieldByName("LOJA").AsString());
            memos[1]->Lines().Add(t.FieldByName("CODPROD").AsString());
            memos[2]->Lines().Add(t.FieldByName("NUMERO").AsString());
            memos[3]->Lines().Add(t.FieldByName("DESCR").AsString());
            memos[4]->Lines().Add(Valor2(t.FieldByName("PRECO").AsCurrency()));
            memos[5]->Lines().Add(core::FormataFloatCasas(2, t.FieldByName("QTDADE").AsFloat(), true));
            memos[6]->Lines().Add(Valor2(t.FieldByName("TOTAL").AsCurrency()));
        }
    };

    const auto rodape = [this](TQRCustomBand* b, int nivel, const char* titulo) {
        RotuloCanc(this, b, 60, 3, titulo, true);
        Calculado(this, b, 148, 3, 95, [this, nivel] { return Valor2(m_soma[nivel]); }, taRightJustify, true);
        Calculado(this, b, 240, 3, 40, [this, nivel] { return IntToStr(m_qt[nivel]); }, taRightJustify, true);
        RotuloCanc(this, b, 290, 3, "Vendas Canceladas", true);
    };
    TQRBand* rodapeLoja = Relatorio_Banda(r, rbGroupFooter, 22);
    rodapeLoja->Name("QRBandRodapeLoja");
    grupoLoja->FooterBand(rodapeLoja);
    rodape(rodapeLoja, 2, "Total:");
    TQRBand* rodapeTipo = Relatorio_Banda(r, rbGroupFooter, 22);
    rodapeTipo->Name("QRBandRodapeTipo");
    grupoTipo->FooterBand(rodapeTipo);
    rodape(rodapeTipo, 1, "Total:");
    TQRBand* resumo = Relatorio_Banda(r, rbSummary, 24);
    rodape(resumo, 0, "Total Geral:");

    r->BeforePrint = [this, itens](TQuickRep*, bool&) {
        for (int i = 0; i < 3; ++i) {
            m_soma[i] = Currency();
            m_qt[i] = 0;
        }
        itens->Enabled(pDetalhePedigo);
        if (pDetalhePedigo)
            tbDetalhes.Close();
    };
    Relatorio_LinhasAlternadas(*r, *detalhe, {grupoTipo, grupoLoja});
}

void TRelatVendasCanceladas::CriarResumo()
{
    TIBCQuery* d = &QTotalResumidoCanceladas;
    auto* r = QuickRep2 = new TQuickRep(this);
    r->Name("QuickRep2");
    r->ReportTitle("Vendas canceladas");
    r->DataSet(d);

    TQRBand* titulo = Relatorio_Banda(r, rbTitle, 26);
    RotuloCanc(this, titulo, 0, 4, "Vendas canceladas", true, r->LarguraUtil(), taCenter)->Font().Size(12);
    TQRBand* colunas = Relatorio_Banda(r, rbColumnHeader, 18);
    RotuloCanc(this, colunas, 330, 2, "Loja", true);
    RotuloCanc(this, colunas, 380, 2, "Data Canc.", true);
    RotuloCanc(this, colunas, 470, 2, "Qtde", true, 50, taRightJustify);
    RotuloCanc(this, colunas, 530, 2, "Valor", true, 100, taRightJustify);

    TQRBand* detalhe = Relatorio_Banda(r, rbDetail, 18);
    Calculado(this, detalhe, 0, 2, 320, [d] { return VendasCanceladas_TipoResumo(d->FieldByName("TIPO").AsString()); });
    CampoCanc(this, detalhe, d, 330, 40, "LOJA");
    CampoCanc(this, detalhe, d, 380, 80, "DATA_EXCLUSAO");
    CampoCanc(this, detalhe, d, 470, 50, "QT", taRightJustify);
    CampoCanc(this, detalhe, d, 530, 100, "VLLIQUIDO", taRightJustify);

    TQRBand* resumo = Relatorio_Banda(r, rbSummary, 22);
    RotuloCanc(this, resumo, 330, 3, "Total", true);
    Calculado(this, resumo, 470, 3, 50,
              [d] { return core::FormataFloatCasas(0, d->Agregado("SUM", "QT").AsFloat(), true); }, taRightJustify,
              true);
    Calculado(this, resumo, 530, 3, 100, [d] { return Valor2(d->Agregado("SUM", "VLLIQUIDO").AsCurrency()); },
              taRightJustify, true);
    Relatorio_LinhasAlternadas(*r, *detalhe);
}

void TRelatVendasCanceladas::CriarTotalizado()
{
    TVirtualTable* d = &cdsTotalizadoLoja;
    auto* r = QuickRep3 = new TQuickRep(this);
    r->Name("QuickRep3");
    r->Page().Orientation = poLandscape;
    r->ReportTitle("Resumo Diário - Totalizadores por Loja");
    r->DataSet(d);
    const int largura = r->LarguraUtil();

    TQRBand* titulo = Relatorio_Banda(r, rbTitle, 70);
    Calculado(this, titulo, 0, 2, 600, [] { return estado::empresa.vEmpresa; }, taLeftJustify, true);
    Calculado(this, titulo, largura - 160, 2, 160, [this] { return "Folha: " + IntToStr(m_pagina); },
              taRightJustify);
    Calculado(this, titulo, largura - 160, 16, 160, [] { return "Data: " + core::Data_Texto(Date()); },
              taRightJustify);
    Calculado(this, titulo, largura - 160, 30, 160,
              [] { return "Hora: " + core::Data_TextoComHora(Now()).substr(11); }, taRightJustify);
    QRLblTitulo = RotuloCanc(this, titulo, 0, 24, "Resumo Diário - Totalizadores por Loja", true, largura, taCenter);
    QRLblTitulo->Name("QRLblTitulo");
    QRLblTitulo->Font().Size(11);
    QRLblFiltro = RotuloCanc(this, titulo, 0, 48, "", false, largura, taCenter);
    QRLblFiltro->Name("QRLblFiltro");
    titulo->BeforePrint = [this](TQRCustomBand*, bool&) { ++m_pagina; };

    // x of the columns: store, previous year, previous period, sales, growth year, growth period, targets,
    // reached, projection, to reach.
    const int x[] = {0, 215, 325, 435, 540, 610, 680, 785, 865, 970};
    const int w[] = {0, 105, 105, 100, 65, 65, 100, 75, 100, 70};
    TQRBand* colunas = Relatorio_Banda(r, rbColumnHeader, 32);
    RotuloCanc(this, colunas, x[0], 8, "Loja", true);
    QRLblValorAnterior = RotuloCanc(this, colunas, x[1], 8, "ValorAnterior", true, w[1], taRightJustify);
    QRLblValorAnterior->Name("QRLblValorAnterior");
    RotuloCanc(this, colunas, x[2], 8, "Período anterior", true, w[2], taRightJustify);
    RotuloCanc(this, colunas, x[3], 8, "Vendas", true, w[3], taRightJustify);
    RotuloCanc(this, colunas, x[4], 0, "% crescimento", true, 135, taCenter);
    RotuloCanc(this, colunas, x[4], 16, "Ano", true, w[4], taRightJustify);
    RotuloCanc(this, colunas, x[5], 16, "Período", true, w[5], taRightJustify);
    RotuloCanc(this, colunas, x[6], 8, "Metas", true, w[6], taRightJustify);
    RotuloCanc(this, colunas, x[7], 8, "% Atingido", true, w[7], taRightJustify);
    TQRLabel* tituloProjecao = RotuloCanc(this, colunas, x[8], 0, "Projeção de", true, w[8], taRightJustify);
    TQRLabel* tituloProjecao2 = RotuloCanc(this, colunas, x[8], 16, "crescimento", true, w[8], taRightJustify);
    TQRLabel* tituloAtingir = RotuloCanc(this, colunas, x[9], 8, "% Atingir", true, w[9], taRightJustify);

    TQRBand* detalhe = Relatorio_Banda(r, rbDetail, 18);
    CampoCanc(this, detalhe, d, x[0], 25, "LOJA");
    CampoCanc(this, detalhe, d, x[0] + 25, 200, "LKLOJA01_DESCLOJA");
    CampoCanc(this, detalhe, d, x[1], w[1], "ValorAnterior", taRightJustify);
    CampoCanc(this, detalhe, d, x[2], w[2], "ValorMesAnterior", taRightJustify);
    CampoCanc(this, detalhe, d, x[3], w[3], "VALOR", taRightJustify);
    CampoCanc(this, detalhe, d, x[4], w[4], "lkValorCrescPer", taRightJustify);
    CampoCanc(this, detalhe, d, x[5], w[5], "lkValorMesCrescPer", taRightJustify);
    CampoCanc(this, detalhe, d, x[6], w[6], "LKCOTASMETALOJA", taRightJustify);
    CampoCanc(this, detalhe, d, x[7], w[7], "lkMetaAtingidaPerc", taRightJustify);
    TQRDBText* projecao = CampoCanc(this, detalhe, d, x[8], w[8], "lkProjCresc", taRightJustify);
    TQRDBText* atingir = CampoCanc(this, detalhe, d, x[9], w[9], "lkMetaAtingirPerc", taRightJustify);

    TQRBand* resumo = Relatorio_Banda(r, rbSummary, 22);
    RotuloCanc(this, resumo, x[0], 3, "Total", true);
    const auto soma = [&](int coluna, const char* campo) {
        const std::string c = campo;
        return Calculado(this, resumo, x[coluna], 3, w[coluna], [this, c] { return Valor2(SomaTotalizado(c.c_str())); },
                         taRightJustify, true);
    };
    soma(1, "ValorAnterior");
    soma(2, "ValorMesAnterior");
    soma(3, "VALOR");
    Calculado(this, resumo, x[4], 3, w[4], [this] { return RotuloCrescimentoAno(); }, taRightJustify, true);
    Calculado(this, resumo, x[5], 3, w[5], [this] { return RotuloCrescimentoPeriodo(); }, taRightJustify, true);
    Calculado(this, resumo, x[6], 3, w[6], [this] { return Perc2(SomaMetas()); }, taRightJustify, true);
    Calculado(this, resumo, x[7], 3, w[7], [this] { return RotuloAtingido(); }, taRightJustify, true);
    TQRLabel* somaProjecao = soma(8, "lkProjCresc");
    TQRLabel* somaAtingir =
        Calculado(this, resumo, x[9], 3, w[9], [this] { return RotuloAtingir(); }, taRightJustify, true);

    // The projection does not print for the KWX profile.
    r->BeforePrint = [=, this](TQuickRep*, bool&) {
        m_pagina = 0;
        const bool mostrar = estado::empresa.vEmpresaIni != "KWX";
        for (TQRPrintable* c : std::initializer_list<TQRPrintable*>{tituloProjecao, tituloProjecao2, tituloAtingir,
                                                                    projecao, atingir, somaProjecao, somaAtingir})
            c->Enabled(mostrar);
    };
    Relatorio_LinhasAlternadas(*r, *detalhe);
}

} // namespace relatorios
