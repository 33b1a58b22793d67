// uRelatTotaisMapaDeVendasMarvi.cpp
#include "relatorios/uRelatTotaisMapaDeVendasMarvi.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/FiltroRelatorio.h"
#include "relatorios/LayoutRelatorio.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace relatorios {

TRelatTotaisMapaDeVendasMarvi* RelatTotaisMapaDeVendasMarvi = nullptr;

namespace {

const char* const kCotasSemDados = "Não existem informações para esse filtro!";
const char* const kCotasSemCota = "É necessário cadastrar a comissão para essa loja";
const char* const kCotasDeclaro =
    "Declaro que os valores apostos na presente relação correspondente fidedignamente com as vendas por mim "
    "realizadas no mês de referência.";

// The six profiles that print ordinary days and Sundays/holidays side by side.
bool CotasPerfilLadoALado()
{
    return estado::Empresa_PerfilEntre({"WZK", "WXK", "QZV", "QW ", "KXZ", "KQX"});
}

// Money of a field of either kind: float fields hold values already brought to four decimals.
Currency CotasLer(TDataSet& t, const char* campo)
{
    TField& f = t.FieldByName(campo);
    return f.DataType() == ftCurrency ? f.AsCurrency() : Currency::DeDouble(f.AsFloat());
}

void CotasGravar(TDataSet& t, const char* campo, Currency v)
{
    TField& f = t.FieldByName(campo);
    if (f.DataType() == ftCurrency)
        f.AsCurrency(v);
    else
        f.AsFloat(v.ToDouble());
}

void CotasSomar(TDataSet& t, const char* campo, Currency v)
{
    CotasGravar(t, campo, CotasLer(t, campo) + v);
}

// A value of the day rows' query, to four decimals.
Currency CotasDaConsulta(TDataSet& q, const char* campo)
{
    return Currency::DeDouble(q.FieldByName(campo).AsFloat());
}

// The sum of day-row values into the field of the same meaning of the tables.
struct CotasSoma {
    const char* consulta;
    const char* tabela;
};
const CotasSoma kCotasSomas[] = {
    {"FRETE", "Frete"},
    {"BRUTO", "Bruto"},
    {"BRUTO_TROCA", "BRUTO_TROCA"},
    {"COMISSAO", "Comissao"},
    {"COMISSAO_TROCA", "COMISSAO_TROCA"},
    {"FRETEDOMINGOFERIADO", "FreteDomingoFeriado"},
    {"BRUTODOMINGOFERIADO", "BrutoDomingoFeriado"},
    {"BRUTO_TROCADOMINGOFERIADO", "Bruto_TrocaDomingoFeriado"},
};

std::string CotasDoisDigitos(int v)
{
    char s[8];
    std::snprintf(s, sizeof s, "%02d", v % 100);
    return s;
}

// How a column prints.
enum CotasFormato { cfTexto, cfValor, cfPercentual, cfPecasVenda, cfContagem, cfData };

std::string CotasFormatar(CotasFormato f, TField& c)
{
    switch (f) {
    case cfTexto:
        return c.AsString();
    case cfData:
        return c.IsNull() ? std::string() : core::Data_Texto(c.AsDateTime());
    case cfPercentual:
        return core::FormataFloatCasas(2, c.AsFloat(), true) + " %";
    case cfContagem:
        return core::FormataFloatCasas(0, c.AsFloat(), true);
    case cfValor:
    case cfPecasVenda:
        break;
    }
    return CotasLer(c.DataSet(), c.FieldName().c_str()).Formatar(2, true);
}

// A column of a layout: its heading (two lines when the second is given), field, width and format; summed
// columns print their sums in the footers.
struct CotasColuna {
    const char* titulo;
    const char* titulo2;
    const char* campo;
    int largura;
    CotasFormato formato;
    bool soma;
};

TQRLabel* CotasRotulo(TComponent* dono, TQRCustomBand* b, int x, int y, const std::string& t, int largura = 0,
                      TAlignment a = taLeftJustify, bool negrito = false, int fonte = 7)
{
    return Relatorio_Rotulo(dono, b, x, y, t, largura, a, fonte, negrito);
}

// A label whose text is computed when it prints.
TQRLabel* CotasCalculado(TComponent* dono, TQRCustomBand* b, int x, int y, int largura,
                         std::function<std::string()> f, TAlignment a = taLeftJustify, bool negrito = false)
{
    TQRLabel* l = CotasRotulo(dono, b, x, y, "", largura, a, negrito);
    l->OnPrint = [f](TObject*, std::string& v) { v = f(); };
    return l;
}

} // namespace

// ---------------------------------------------------------------- form

TRelatTotaisMapaDeVendasMarvi::TRelatTotaisMapaDeVendasMarvi(TComponent* AOwner) : TForm(AOwner)
{
    Name("RelatTotaisMapaDeVendasMarvi");
    QryCotas.Name("QryCotas");
    QMapaDeVendas.Name("QMapaDeVendas");
    cdsMapaDeVendas.Name("cdsMapaDeVendas");
    cdsMapaDeVendasDetalhe.Name("cdsMapaDeVendasDetalhe");
    if (shell::DMMaster)
        for (TIBCQuery* q : {&QryCotas, &QMapaDeVendas})
            q->Connection(&shell::DMMaster->IBServer);
    CriarTabelas();
    CriarLayoutPorVendedor(1);
    CriarLayoutPorVendedor(2);
    CriarLayout3();
}

TRelatTotaisMapaDeVendasMarvi::~TRelatTotaisMapaDeVendasMarvi()
{
    if (RelatTotaisMapaDeVendasMarvi == this)
        RelatTotaisMapaDeVendasMarvi = nullptr;
}

void TRelatTotaisMapaDeVendasMarvi::CriarTabelas()
{
    cdsMapaDeVendas.CriarComCampos({{"Tipo", ftString, 1},
                                    {"lkTipoNome", ftString, 30},
                                    {"LojaVend", ftString, 2},
                                    {"LOJA", ftString, 2},
                                    {"Situacao", ftString, 1},
                                    {"Vendedor", ftString, 20},
                                    {"Nome", ftString, 40},
                                    {"Qtdade", ftCurrency},
                                    {"vendas", ftCurrency},
                                    {"pecas_vendas", ftCurrency},
                                    {"Frete", ftFloat},
                                    {"Bruto", ftCurrency},
                                    {"BRUTO_TROCA", ftFloat},
                                    {"Bruto_Liguido", ftCurrency},
                                    {"PerComissao", ftFloat},
                                    {"Comissao", ftCurrency},
                                    {"COMISSAO_TROCA", ftFloat},
                                    {"FreteDomingoFeriado", ftFloat},
                                    {"BrutoDomingoFeriado", ftCurrency},
                                    {"Bruto_TrocaDomingoFeriado", ftCurrency},
                                    {"Bruto_LiguidoDomingoFeriado", ftCurrency},
                                    {"PerComissaoDom", ftFloat},
                                    {"ComissaoDomingoFeriado", ftCurrency},
                                    {"ComissaoExtra", ftCurrency},
                                    {"TotalBruto", ftCurrency},
                                    {"TotalBruto_Troca", ftFloat},
                                    {"TotalFrete", ftFloat},
                                    {"TotalBrutoLiguido", ftCurrency},
                                    {"TicketMedio", ftCurrency},
                                    {"QtDiaTrabalhadoDomingoFeriado", ftInteger},
                                    {"VendaMinimaGarantida", ftCurrency},
                                    {"VendaMinimaGarantidaDif", ftCurrency},
                                    {"QtDiaDomingoFeriado", ftInteger},
                                    {"ComissaoDomingoFeriadoLig", ftCurrency},
                                    {"VlVendaAnterior", ftCurrency},
                                    {"lkPrevisaoVrVendas", ftCurrency},
                                    {"lkCotas_Cota", ftCurrency},
                                    {"TotalPerComissao", ftFloat},
                                    {"TotalComissao", ftCurrency}});
    const struct {
        const char* campo;
        const char* rotulo;
    } rotulos[] = {{"lkTipoNome", "Tipo de movimentação"},
                   {"LOJA", "Lj"},
                   {"Nome", "Vendedor"},
                   {"Qtdade", "Num. Peças"},
                   {"vendas", "Num. Vendas"},
                   {"pecas_vendas", "Peças/ Vendas"},
                   {"Bruto", "Valor Vendas"},
                   {"BRUTO_TROCA", "Valor Devolução"},
                   {"Bruto_Liguido", "Valor   Líquido"},
                   {"TicketMedio", "Ticket Médio"},
                   {"VlVendaAnterior", "Mês Anterior"},
                   {"lkPrevisaoVrVendas", "Previsão Vendas"},
                   {"lkCotas_Cota", "Cota"},
                   {"TotalPerComissao", "Comissão %"},
                   {"TotalComissao", "Comissão Valor"}};
    for (const auto& r : rotulos)
        cdsMapaDeVendas.FieldByName(r.campo).DisplayLabel(r.rotulo);

    cdsMapaDeVendasDetalhe.CriarComCampos({{"Tipo", ftString, 1},
                                           {"lkTipoNome", ftString, 30},
                                           {"LojaVend", ftString, 2},
                                           {"LOJA", ftString, 2},
                                           {"Data", ftDate},
                                           {"Vendedor", ftString, 20},
                                           {"Nome", ftString, 40},
                                           {"Situacao", ftString, 1},
                                           {"Qtdade", ftCurrency},
                                           {"Frete", ftFloat},
                                           {"FreteDomingoFeriado", ftFloat},
                                           {"vendas", ftCurrency},
                                           {"pecas_vendas", ftCurrency},
                                           {"bruto", ftCurrency},
                                           {"BRUTO_TROCA", ftFloat},
                                           {"PerComissao", ftFloat},
                                           {"Comissao", ftCurrency},
                                           {"COMISSAO_TROCA", ftFloat},
                                           {"BrutoDomingoFeriado", ftCurrency},
                                           {"Bruto_TrocaDomingoFeriado", ftCurrency},
                                           {"ComissaoExtra", ftCurrency},
                                           {"Bruto_Liguido", ftCurrency},
                                           {"Bruto_LiguidoDomingoFeriado", ftCurrency},
                                           {"ComissaoDomingoFeriado", ftCurrency},
                                           {"TotalBrutoLiguido", ftCurrency},
                                           {"TotalComissao", ftCurrency},
                                           {"QtDiaTrabalhadoDomingoFeriado", ftInteger},
                                           {"PerComissaoDom", ftFloat},
                                           {"VendaMinimaGarantida", ftCurrency},
                                           {"VendaMinimaGarantidaDif", ftCurrency},
                                           {"QtDiaDomingoFeriado", ftInteger},
                                           {"ComissaoDomingoFeriadoLig", ftCurrency}});
    cdsMapaDeVendas.BeforePost = [this](TDataSet& d) { cdsMapaDeVendasBeforePost(d); };
    cdsMapaDeVendasDetalhe.BeforePost = [this](TDataSet& d) { cdsMapaDeVendasDetalheBeforePost(d); };
}

// ---------------------------------------------------------------- quota rows

bool TRelatTotaisMapaDeVendasMarvi::AbrirQryCotas()
{
    QryCotas.Close();
    if (!QryCotas.Connection())
        return false;
    const TDataPartes d = DecodeDate(vOpcoes.DataFim);
    return core::Sql_Abrir(QryCotas, "Select * from cotas c where c.ano = :ANO and c.mes = :MES",
                           {{"ANO", TValor(CotasDoisDigitos(d.ano))}, {"MES", TValor(CotasDoisDigitos(d.mes))}},
                           true);
}

bool TRelatTotaisMapaDeVendasMarvi::QryCotasLocaliza(const std::string& pLoja)
{
    vCota = TCotaLoja();
    if (!QryCotas.Active() || !QryCotas.Locate("LOJA", TValor(pLoja)))
        return false;
    for (int i = 0; i < 5; ++i) {
        const std::string n = IntToStr(i + 1);
        vCota.Cota[i] = QryCotas.FieldByName("COTA" + n).AsFloat();
        vCota.Indice[i] = QryCotas.FieldByName("INDICE" + n).AsFloat();
        vCota.IndiceDom[i] = QryCotas.FieldByName("INDICEDOM" + n).AsFloat();
    }
    vCota.IndiceGeral = QryCotas.FieldByName("INDICE").AsFloat();
    vCota.Decrescimo = QryCotas.FieldByName("DECRESCIMO").AsFloat();
    vCota.VendaMinimaGarantida = QryCotas.FieldByName("VENDAMINIMAGARANTIDA").AsFloat();
    return true;
}

// ---------------------------------------------------------------- statements

std::string TRelatTotaisMapaDeVendasMarvi::ColunaLojaVend() const
{
    return estado::Empresa_Perfil("KXZ") ? "v.Pedido_Lote" : "v.lojavend";
}

std::string TRelatTotaisMapaDeVendasMarvi::ColunaLoja() const
{
    return vOpcoes.LojaVend ? ColunaLojaVend() : "p0.loja";
}

// The join to the store groups (only when groups and no store are ticked) and the conditions on the period,
// the sellers, the stores or groups and the sellers' status, shared by the day rows and the previous month.
std::string TRelatTotaisMapaDeVendasMarvi::SqlFiltros(core::TSqlParametros& p, const std::string& pGrupo) const
{
    const bool grupos = vOpcoes.Lojas.empty() && !vOpcoes.GruposLoja.empty();
    std::string sql = grupos ? "  inner join Loja01 l1 on l1.codloja = " + ColunaLoja() + "\n" : "";
    sql += pGrupo;
    sql += MapaDeVendas_CondicaoVendedor(vOpcoes, "v.Vendedor", p);
    sql += MapaDeVendas_CondicaoLoja(vOpcoes, ColunaLoja(), p);
    if (grupos)
        sql += Filtro_E("l1.Cod_GrupoLoja", "GRUPO", vOpcoes.GruposLoja, p);
    if (!vOpcoes.MostrarInativos)
        sql += " AND (v.Situacao='A')";
    return sql;
}

std::string TRelatTotaisMapaDeVendasMarvi::MontarSqlMapa(core::TSqlParametros& p) const
{
    std::string tipos;
    if (vOpcoes.Venda)
        tipos = "'1', '5'";
    if (vOpcoes.PreVenda)
        tipos += std::string(tipos.empty() ? "" : ", ") + "'B'";
    const std::string periodo = MapaDeVendas_CondicaoPeriodo(vOpcoes, "p0.data", "DATA", p);
    // The type list stays as built: with neither type ticked it is empty and the statement is refused.
    const std::string condicoes = "  where p0.Tipo in (" + tipos +
                                  ") and (exists(select 1 from Rece01 r where r.Pedido = p0.Pedido)" +
                                  (vOpcoes.Venda ? " or p0.Tipo = '5'" : "") + ")" + periodo;
    std::string sql =
        "with tblFeriado as (\n"
        "  select l.CodLoja as Loja, f.Data, count(*) as QtFeriados\n"
        "  from Loja01 l inner join Cad_Feriados f on f.Cod_Cida = l.Cod_Cida\n"
        "  group by l.CodLoja, f.Data),\n"
        "tblVendasBasic as (\n"
        "  select p0.Tipo, p0.Loja, p0.Vendedor, v.NomeVend, v.Situacao, " + ColunaLojaVend() + " as LojaVend,\n"
        "         p0.Data,\n"
        "         case when extract(weekday from p0.Data) = 0 or coalesce(tf.QtFeriados, 0) > 0 then 1 else 0 end\n"
        "           as DiaDomingoFeriado,\n"
        "         case when p0.Tipo in ('1', 'B') and p0.Bruto > 0 then 1 else 0 end as Vendas,\n"
        "         case when p0.Bruto > 0 then coalesce((select sum(case m.Tipo when '1' then m.Qtdade\n"
        "           when '5' then -m.Qtdade else 0 end) from Movi01 m where m.Pedido = p0.Pedido\n"
        "           and m.Tipo in ('1', '5')), 0) else 0 end as Qtdade,\n"
        "         coalesce(p0.Frete, 0) as Frete,\n"
        "         case when p0.Tipo in ('1', 'B') and p0.Bruto > 0 then coalesce((select sum(r.Vl_Devi)\n"
        "           from Rece01 r where r.Pedido = p0.Pedido), 0) else 0 end as Bruto,\n"
        "         case when p0.Tipo = '5' then coalesce(p0.Bruto, 0) - coalesce(p0.Desconto, 0) else 0 end\n"
        "           as Bruto_Troca,\n"
        "         coalesce(p0.VComissao, 0) as Comissao,\n"
        "         case when p0.Tipo = '5' then coalesce(p0.VComissao, 0) else 0 end as Comissao_Troca\n"
        "  from Pedi01 p0\n"
        "  inner join Vend01 v on v.Vendedor = p0.Vendedor\n"
        "  left join tblFeriado tf on tf.Loja = p0.Loja and tf.Data = p0.Data\n";
    sql += SqlFiltros(p, condicoes);
    sql += ")\n"
           "select b.Loja, b.Vendedor, b.NomeVend, b.Situacao, b.LojaVend, b.Data, b.DiaDomingoFeriado, b.Tipo,\n"
           "       1 as DiaTrabalhado,\n"
           "       case when b.DiaDomingoFeriado = 1 then 1 else 0 end as QtDiaTrabalhadoDomingoFeriado,\n"
           "       sum(b.Vendas) as Vendas, cast(sum(b.Qtdade) as double precision) as Qtdade,\n";
    const char* const valores[] = {"Frete", "Bruto", "Bruto_Troca", "Comissao", "Comissao_Troca"};
    for (const char* v : valores)
        sql += std::string("       cast(sum(case when b.DiaDomingoFeriado <> 1 then b.") + v +
               " else 0 end) as double precision) as " + v + ",\n";
    const char* const domingo[] = {"FreteDomingoFeriado", "BrutoDomingoFeriado", "Bruto_TrocaDomingoFeriado",
                                   "ComissaoDomingoFeriado", "ComissaoTrocaDomingoFeriado"};
    for (int i = 0; i < 5; ++i)
        sql += std::string("       cast(sum(case when b.DiaDomingoFeriado = 1 then b.") + valores[i] +
               " else 0 end) as double precision) as " + domingo[i] + (i < 4 ? ",\n" : "\n");
    sql += "from tblVendasBasic b\n"
           "group by b.Loja, b.Vendedor, b.NomeVend, b.Situacao, b.LojaVend, b.Data, b.DiaDomingoFeriado, b.Tipo\n";
    if (vOpcoes.Detalhado)
        sql += "ORDER BY Situacao, nomevend, data, loja, Tipo";
    else
        sql += std::string("ORDER BY ") + (estado::Empresa_Perfil("KXZ") ? "lojavend, " : "loja, ") +
               " Situacao, nomevend, data, Tipo ";
    return sql;
}

std::string TRelatTotaisMapaDeVendasMarvi::MontarSqlMesAnterior(core::TSqlParametros& p) const
{
    TMapaDeVendasFiltro anterior = vOpcoes;
    anterior.DataIni = core::Data_SubtrairMeses(1, vOpcoes.DataIni);
    anterior.DataFim = core::Data_SubtrairMeses(1, vOpcoes.DataFim);
    const std::string periodo = MapaDeVendas_CondicaoPeriodo(anterior, "p0.data", "DATA", p);
    return "select p0.loja, p0.vendedor, v.NomeVend, v.Situacao, v.lojavend,\n"
           "       cast(case when p0.Tipo = '1' then coalesce(p0.Bruto, 0) - coalesce(p0.Desconto, 0)\n"
           "            else -(coalesce(p0.Bruto, 0) - coalesce(p0.Desconto, 0)) end as double precision)\n"
           "         as VlVendaAnterior\n"
           "from Pedi01 p0\n"
           "  inner join Vend01 v on v.Vendedor = p0.Vendedor\n" +
           SqlFiltros(p, "  where p0.Tipo in ('1', '5')" + periodo) + "\norder by p0.Vendedor, v.NomeVend, p0.loja";
}

// ---------------------------------------------------------------- steps

void TRelatTotaisMapaDeVendasMarvi::AcumularLinhaMapa(TVirtualTable& t, bool pDetalhe)
{
    TIBCQuery& q = QMapaDeVendas;
    const std::string loja = q.FieldByName("LOJA").AsString(), vendedor = q.FieldByName("VENDEDOR").AsString();
    const TDateTime dia = std::floor(q.FieldByName("DATA").AsDateTime());
    const bool achou = pDetalhe ? t.Locate("Tipo;LOJA;Vendedor;Data",
                                           {TValor("1"), TValor(loja), TValor(vendedor), TValor::Data(dia)})
                                : t.Locate("Tipo;LOJA;Vendedor", {TValor("1"), TValor(loja), TValor(vendedor)});
    if (achou) {
        t.Edit();
    } else {
        t.Append();
        for (int i = 0; i < t.FieldCount(); ++i) {
            TField& f = t.Fields(i);
            if (f.DataType() == ftInteger || f.DataType() == ftFloat)
                f.AsFloat(0);
            else if (f.DataType() == ftCurrency)
                f.AsCurrency(Currency());
        }
        t.FieldByName("Tipo").AsString("1");
        t.FieldByName("LOJA").AsString(loja);
        t.FieldByName("Vendedor").AsString(vendedor);
        t.FieldByName("Nome").AsString(q.FieldByName("NOMEVEND").AsString());
        t.FieldByName("Situacao").AsString(q.FieldByName("SITUACAO").AsString());
        t.FieldByName("LojaVend").AsString(q.FieldByName("LOJAVEND").AsString());
        if (pDetalhe)
            t.FieldByName("Data").AsDateTime(dia);
    }
    CotasSomar(t, "vendas", CotasDaConsulta(q, "VENDAS"));
    CotasSomar(t, "Qtdade", CotasDaConsulta(q, "QTDADE"));
    t.FieldByName("pecas_vendas")
        .AsCurrency(MapaCotas_PecasPorVenda(CotasLer(t, "Qtdade"), CotasLer(t, "vendas")));
    for (const CotasSoma& s : kCotasSomas)
        CotasSomar(t, s.tabela, CotasDaConsulta(q, s.consulta));
    const int qtDom = q.FieldByName("QTDIATRABALHADODOMINGOFERIADO").AsInteger();
    TField& qtDiaTrab = t.FieldByName("QtDiaTrabalhadoDomingoFeriado");
    qtDiaTrab.AsInteger(qtDiaTrab.AsInteger() + qtDom);
    CotasSomar(t, "ComissaoDomingoFeriado",
               CotasDaConsulta(q, "COMISSAODOMINGOFERIADO") - CotasDaConsulta(q, "COMISSAOTROCADOMINGOFERIADO"));
    if (qtDom > 0) {
        TField& qtDia = t.FieldByName("QtDiaDomingoFeriado");
        qtDia.AsInteger(qtDia.AsInteger() + 1);
    }
    t.FieldByName("ComissaoExtra").AsCurrency(MapaCotas_ComissaoExtra(CotasLer(t, "Comissao")));
    t.Post();
}

void TRelatTotaisMapaDeVendasMarvi::SomarComissoesDoDetalhe()
{
    TVirtualTable& s = cdsMapaDeVendas;
    TVirtualTable& d = cdsMapaDeVendasDetalhe;
    for (s.First(); !s.Eof(); s.Next()) {
        const std::string loja = s.FieldByName("LOJA").AsString(), vendedor = s.FieldByName("Vendedor").AsString();
        Currency comissao, comissaoDom, comissaoDomLig;
        for (d.First(); !d.Eof(); d.Next())
            if (d.FieldByName("LOJA").AsString() == loja && d.FieldByName("Vendedor").AsString() == vendedor) {
                comissao += d.FieldByName("Comissao").AsCurrency();
                comissaoDom += d.FieldByName("ComissaoDomingoFeriado").AsCurrency();
                comissaoDomLig += d.FieldByName("ComissaoDomingoFeriadoLig").AsCurrency();
            }
        s.Edit();
        s.FieldByName("Comissao").AsCurrency(comissao);
        s.FieldByName("ComissaoDomingoFeriado").AsCurrency(comissaoDom);
        s.FieldByName("ComissaoDomingoFeriadoLig").AsCurrency(comissaoDomLig);
        s.Post();
    }
}

void TRelatTotaisMapaDeVendasMarvi::AcumularVendaMesAnterior()
{
    if (!shell::DMMaster)
        return;
    std::unique_ptr<TIBCQuery> q;
    if (!core::Sql_QueryCriar(shell::DMMaster->IBServer, q))
        return;
    core::TSqlParametros p;
    const std::string sql = MontarSqlMesAnterior(p);
    if (!core::Sql_Abrir(*q, sql, p, true))
        return;
    TVirtualTable& s = cdsMapaDeVendas;
    for (q->First(); !q->Eof(); q->Next()) {
        if (!s.Locate("Tipo;LOJA;Vendedor",
                      {TValor("1"), TValor(q->FieldByName("LOJA").AsString()),
                       TValor(q->FieldByName("VENDEDOR").AsString())}))
            continue;
        s.Edit();
        CotasSomar(s, "VlVendaAnterior", CotasDaConsulta(*q, "VLVENDAANTERIOR"));
        s.Post();
    }
}

void TRelatTotaisMapaDeVendasMarvi::CalcularComissaoPorCota()
{
    TVirtualTable& s = cdsMapaDeVendas;
    const bool semTroca = estado::Empresa_Perfil("XZK");
    for (s.First(); !s.Eof(); s.Next()) {
        QryCotasLocaliza(s.FieldByName("LOJA").AsString());
        TVendasDoVendedor v;
        v.Bruto = CotasLer(s, "Bruto");
        v.BrutoTroca = CotasLer(s, "BRUTO_TROCA");
        v.Frete = CotasLer(s, "Frete");
        v.BrutoDom = CotasLer(s, "BrutoDomingoFeriado");
        v.BrutoTrocaDom = CotasLer(s, "Bruto_TrocaDomingoFeriado");
        v.FreteDom = CotasLer(s, "FreteDomingoFeriado");
        const TComissaoCota c = MapaCotas_ComissaoPorCota(vCota, v, semTroca);
        s.Edit();
        s.FieldByName("Comissao").AsCurrency(c.Comissao);
        s.FieldByName("ComissaoDomingoFeriado").AsCurrency(c.ComissaoDomingoFeriado);
        s.FieldByName("TotalComissao").AsCurrency(c.TotalComissao);
        s.FieldByName("lkCotas_Cota").AsCurrency(Currency::DeDouble(c.Faixa.Cota));
        s.FieldByName("PerComissao").AsFloat(c.Faixa.PerComissao);
        s.FieldByName("PerComissaoDom").AsFloat(c.Faixa.PerComissaoDom);
        s.FieldByName("TotalPerComissao").AsFloat(c.TotalPerComissao);
        s.Post();
    }
}

void TRelatTotaisMapaDeVendasMarvi::CopiarPercentuaisParaDetalhe()
{
    TVirtualTable& s = cdsMapaDeVendas;
    TVirtualTable& d = cdsMapaDeVendasDetalhe;
    for (d.First(); !d.Eof(); d.Next()) {
        if (!s.Locate("Tipo;LOJA;Vendedor",
                      {TValor("1"), TValor(d.FieldByName("LOJA").AsString()),
                       TValor(d.FieldByName("Vendedor").AsString())}))
            continue;
        d.Edit();
        d.FieldByName("PerComissao").AsFloat(s.FieldByName("PerComissao").AsFloat());
        d.FieldByName("PerComissaoDom").AsFloat(s.FieldByName("PerComissaoDom").AsFloat());
        d.Post();
    }
}

void TRelatTotaisMapaDeVendasMarvi::cdsMapaDeVendasBeforePost(TDataSet& pDados)
{
    MapaCotas_FormulasVendedor(pDados, vOpcoes.DataIni, vOpcoes.DataFim);
}

void TRelatTotaisMapaDeVendasMarvi::cdsMapaDeVendasDetalheBeforePost(TDataSet& pDados)
{
    double minimo = 0;
    if (pDados.FieldByName("QtDiaDomingoFeriado").AsInteger() > 0) {
        QryCotasLocaliza(pDados.FieldByName("LOJA").AsString());
        minimo = vCota.VendaMinimaGarantida;
    }
    MapaCotas_FormulasDia(pDados, minimo);
}

bool TRelatTotaisMapaDeVendasMarvi::Gerar(const TMapaDeVendasFiltro& pOpcoes)
{
    vOpcoes = pOpcoes;
    for (TVirtualTable* t : {&cdsMapaDeVendas, &cdsMapaDeVendasDetalhe}) {
        t->IndexFieldNames("");
        if (!t->Active())
            t->Open();
        t->EmptyTable();
    }
    QMapaDeVendas.Close();
    if (!QMapaDeVendas.Connection())
        return false;
    AbrirQryCotas();
    core::TSqlParametros p;
    const std::string sql = MontarSqlMapa(p);
    if (!core::Sql_Abrir(QMapaDeVendas, sql, p, true) || QMapaDeVendas.IsEmpty()) {
        QMapaDeVendas.Close();
        return false;
    }
    for (QMapaDeVendas.First(); !QMapaDeVendas.Eof(); QMapaDeVendas.Next())
        AcumularLinhaMapa(cdsMapaDeVendas, false);
    for (QMapaDeVendas.First(); !QMapaDeVendas.Eof(); QMapaDeVendas.Next())
        AcumularLinhaMapa(cdsMapaDeVendasDetalhe, true);
    if (!vOpcoes.Detalhado)
        SomarComissoesDoDetalhe();
    AcumularVendaMesAnterior();
    CalcularComissaoPorCota();
    CopiarPercentuaisParaDetalhe();
    QMapaDeVendas.Close();
    cdsMapaDeVendas.First();
    cdsMapaDeVendasDetalhe.First();
    return true;
}

// ---------------------------------------------------------------- layout texts

std::string TRelatTotaisMapaDeVendasMarvi::QRLabel2Texto() const
{
    return "Mapa de Vendas de: " + core::Data_Texto(vOpcoes.DataIni) + " Até: " + core::Data_Texto(vOpcoes.DataFim);
}

std::string TRelatTotaisMapaDeVendasMarvi::QRLabel55Texto() const
{
    return "Mapa de Vendas [Detalhado] de: " + core::Data_Texto(vOpcoes.DataIni) + " Até: " +
           core::Data_Texto(vOpcoes.DataFim);
}

std::string TRelatTotaisMapaDeVendasMarvi::QRLabel10Texto() const
{
    std::string s = vOpcoes.TituloLoja.empty() ? "TODAS AS LOJAS" : "LOJA : " + vOpcoes.TituloLoja;
    std::string tipos;
    if (vOpcoes.Venda)
        tipos = "Venda";
    if (vOpcoes.PreVenda)
        tipos += std::string(tipos.empty() ? "" : ", ") + "Pré-venda";
    return s + " - " + tipos;
}

std::string TRelatTotaisMapaDeVendasMarvi::NotaCota(const std::string& pLoja)
{
    return QryCotasLocaliza(pLoja) ? std::string() : kCotasSemCota;
}

std::string TRelatTotaisMapaDeVendasMarvi::TextoSituacao(const std::string& pSituacao)
{
    return pSituacao == "A" ? "Ativo" : "Inativo";
}

// ---------------------------------------------------------------- sums of the layouts

Currency TRelatTotaisMapaDeVendasMarvi::Soma(int pNivel, const std::string& pCampo) const
{
    const auto& m = m_somas[pNivel];
    for (const auto& [campo, valor] : m)
        if (SameText(campo, pCampo))
            return valor;
    return Currency();
}

void TRelatTotaisMapaDeVendasMarvi::ZerarSomas(int pNivel)
{
    for (int i = pNivel; i < 3; ++i)
        m_somas[i].clear();
}

void TRelatTotaisMapaDeVendasMarvi::SomarLinha(TDataSet& d)
{
    for (int i = 0; i < d.FieldCount(); ++i) {
        TField& f = d.Fields(i);
        if (f.DataType() != ftCurrency && f.DataType() != ftFloat && f.DataType() != ftInteger)
            continue;
        const Currency v = CotasLer(d, f.FieldName().c_str());
        for (auto& m : m_somas)
            m[f.FieldName()] += v;
    }
}

TQuickRep* TRelatTotaisMapaDeVendasMarvi::PrepararLayout()
{
    if (CotasPerfilLadoALado()) {
        QRGroupSituacao2->Enabled(vOpcoes.MostrarInativos);
        QRGroupSituacao2->FooterBand()->Enabled(vOpcoes.MostrarInativos);
        QRLblSituacao3->Enabled(vOpcoes.MostrarInativos);
        if (vOpcoes.Detalhado)
            return QuickRep3;
        if (estado::Empresa_Perfil("KXZ")) {
            QRGroup2->Expression("LojaVend");
            QRDBTextLoja2->DataField("LojaVend");
        }
        return QuickRep2;
    }
    QRGroupSituacao1->Enabled(vOpcoes.MostrarInativos);
    QRGroupSituacao1->FooterBand()->Enabled(vOpcoes.MostrarInativos);
    for (TQuickRep* r : {QuickRep1})
        for (int b = 0; b < r->BandCount(); ++b)
            for (int c = 0; c < r->Bands(b)->ControlCount(); ++c) {
                TQRPrintable* p = r->Bands(b)->Controls(c);
                if (p->Name().rfind("Cota", 0) == 0)
                    p->Enabled(vOpcoes.VisivelCota);
                else if (p->Name().rfind("Comissao", 0) == 0)
                    p->Enabled(vOpcoes.VisivelComissao);
            }
    return QuickRep1;
}

// ---------------------------------------------------------------- layouts

namespace {

// The page header every layout shares: company, page, title, date, time and subtitle.
void CotasCabecalho(TRelatTotaisMapaDeVendasMarvi* f, TQuickRep* r, std::function<std::string()> titulo,
                    int& pagina)
{
    const int largura = r->LarguraUtil();
    TQRBand* b = Relatorio_Banda(r, rbPageHeader, 56);
    CotasCalculado(f, b, 0, 2, 600, [] { return estado::empresa.vEmpresa; }, taLeftJustify, true);
    CotasCalculado(f, b, largura - 160, 2, 160, [&pagina] { return "Folha: " + IntToStr(pagina); },
                   taRightJustify);
    CotasCalculado(f, b, largura - 160, 14, 160, [] { return "Data: " + core::Data_Texto(Date()); },
                   taRightJustify);
    CotasCalculado(f, b, largura - 160, 26, 160, [] { return "Hora: " + core::Data_TextoComHora(Now()).substr(11); },
                   taRightJustify);
    TQRLabel* t = CotasCalculado(f, b, 0, 18, largura, std::move(titulo), taCenter, true);
    t->Font().Size(11);
    CotasCalculado(f, b, 0, 38, largura, [f] { return f->QRLabel10Texto(); }, taCenter);
    b->BeforePrint = [&pagina](TQRCustomBand*, bool&) { ++pagina; };
}

// Column headings, the detail line's fields and, for each footer band given, the sums at its level.
struct CotasGrade {
    std::vector<CotasColuna> colunas;
    std::vector<int> x;
};

CotasGrade CotasMontarGrade(std::vector<CotasColuna> colunas, int x0)
{
    CotasGrade g;
    g.colunas = std::move(colunas);
    int x = x0;
    for (const CotasColuna& c : g.colunas) {
        g.x.push_back(x);
        x += c.largura + 2;
    }
    return g;
}

// A control's name tells PrepararLayout which visibility switch it follows: "Cota…" or "Comissao…".
std::string CotasNomeVisibilidade(const char* campo)
{
    const std::string c = campo;
    if (c == "lkCotas_Cota")
        return "Cota";
    if (c == "TotalPerComissao" || c == "TotalComissao")
        return "Comissao";
    return {};
}

void CotasTitulos(TRelatTotaisMapaDeVendasMarvi* f, TQRCustomBand* b, const CotasGrade& g, int y)
{
    int n = 0;
    for (size_t i = 0; i < g.colunas.size(); ++i) {
        const CotasColuna& c = g.colunas[i];
        const TAlignment a = c.formato == cfTexto || c.formato == cfData ? taLeftJustify : taRightJustify;
        const std::string vis = CotasNomeVisibilidade(c.campo);
        // A heading over two columns ("Comissão" over "%" and "Valor") spans both, centred.
        const bool sobreDuas = c.titulo2 && i + 1 < g.colunas.size() && !*g.colunas[i + 1].titulo;
        TQRLabel* l1 = sobreDuas ? CotasRotulo(f, b, g.x[i], y, c.titulo, c.largura + 2 + g.colunas[i + 1].largura,
                                               taCenter, true)
                                 : CotasRotulo(f, b, g.x[i], y, c.titulo, c.largura, a, true);
        l1->WordWrap(true);
        l1->AutoSize(false);
        l1->AutoStretch(true);
        if (!vis.empty())
            l1->Name(vis + "Titulo" + IntToStr(++n));
        if (c.titulo2) {
            TQRLabel* l2 = CotasRotulo(f, b, g.x[i], y + 20, c.titulo2, c.largura, a, true);
            if (!vis.empty())
                l2->Name(vis + "Titulo" + IntToStr(++n));
        }
    }
}

void CotasLinha(TRelatTotaisMapaDeVendasMarvi* f, TQRCustomBand* b, TDataSet* d, const CotasGrade& g,
                std::vector<TQRLabel*>* criados = nullptr)
{
    int n = 0;
    for (size_t i = 0; i < g.colunas.size(); ++i) {
        const CotasColuna c = g.colunas[i];
        const TAlignment a = c.formato == cfTexto || c.formato == cfData ? taLeftJustify : taRightJustify;
        TQRLabel* l = CotasCalculado(
            f, b, g.x[i], 2, c.largura, [d, c] { return CotasFormatar(c.formato, d->FieldByName(c.campo)); }, a);
        l->AutoSize(false);
        const std::string vis = CotasNomeVisibilidade(c.campo);
        if (!vis.empty())
            l->Name(vis + "Valor" + IntToStr(++n));
        if (criados)
            criados->push_back(l);
    }
}

// The sums of a footer at the level: money and counts summed, pieces per sale and the ticket as ratios of the
// sums. A ratio without sales shows the pieces themselves (as a seller line does) and a ticket of 0.
void CotasTotais(TRelatTotaisMapaDeVendasMarvi* f, TQRCustomBand* b, const CotasGrade& g, int nivel,
                 const std::string& rotulo, int xRotulo)
{
    CotasRotulo(f, b, xRotulo, 3, rotulo, 0, taLeftJustify, true);
    int n = 0;
    for (size_t i = 0; i < g.colunas.size(); ++i) {
        const CotasColuna c = g.colunas[i];
        if (!c.soma)
            continue;
        std::function<std::string()> texto;
        const std::string campo = c.campo;
        if (campo == "pecas_vendas")
            texto = [f, nivel] {
                return MapaCotas_PecasPorVenda(f->Soma(nivel, "Qtdade"), f->Soma(nivel, "vendas")).Formatar(2, true);
            };
        else if (campo == "TicketMedio")
            texto = [f, nivel] {
                return core::DivideCurr(f->Soma(nivel, "vendas"), f->Soma(nivel, "TotalBrutoLiguido"))
                    .Formatar(2, true);
            };
        else if (c.formato == cfContagem)
            texto = [f, nivel, campo] { return core::FormataFloatCasas(0, f->Soma(nivel, campo).ToDouble(), true); };
        else
            texto = [f, nivel, campo] { return f->Soma(nivel, campo).Formatar(2, true); };
        TQRLabel* l = CotasCalculado(f, b, g.x[i], 3, c.largura, texto, taRightJustify, true);
        l->AutoSize(false);
        const std::string vis = CotasNomeVisibilidade(c.campo);
        if (!vis.empty())
            l->Name(vis + "Soma" + IntToStr(++n));
    }
}

void CotasAssinatura(TRelatTotaisMapaDeVendasMarvi* f, TQRCustomBand* b, int y)
{
    CotasRotulo(f, b, 20, y, "Recebido em     /    /   ", 0, taLeftJustify, false, 8);
    CotasRotulo(f, b, 300, y, "Assinatura ______________________________________________", 0, taLeftJustify, false,
                8);
}

void CotasPagina(TQuickRep* r, bool letter, double lateral)
{
    r->Page().Width = letter ? 215.9 : 210;
    r->Page().Length = letter ? 279.4 : 297;
    r->Page().Orientation = poLandscape;
    r->Page().TopMargin = r->Page().BottomMargin = 10;
    r->Page().LeftMargin = r->Page().RightMargin = lateral;
}

} // namespace

// QuickRep1 (pNumero 1: every day together) and QuickRep2 (2: ordinary days and Sundays/holidays side by side):
// one line per seller, grouped by store and, inside it, by status.
void TRelatTotaisMapaDeVendasMarvi::CriarLayoutPorVendedor(int pNumero)
{
    const bool um = pNumero == 1;
    const std::string n = IntToStr(pNumero);
    TVirtualTable* d = &cdsMapaDeVendas;
    auto* r = new TQuickRep(this);
    (um ? QuickRep1 : QuickRep2) = r;
    r->Name("QuickRep" + n);
    r->ReportTitle("Mapa de Vendas");
    r->DataSet(d);
    CotasPagina(r, um, um ? 10 : 5);
    CotasCabecalho(this, r, [this] { return QRLabel2Texto(); }, m_pagina);

    const CotasGrade g =
        um ? CotasMontarGrade({{"Lj", nullptr, "LOJA", 16, cfTexto, false},
                               {"Vendedor", nullptr, "Nome", 150, cfTexto, false},
                               {"Num. Peças", nullptr, "Qtdade", 52, cfValor, true},
                               {"Num. Vendas", nullptr, "vendas", 46, cfContagem, true},
                               {"Peças/ Vendas", nullptr, "pecas_vendas", 46, cfPecasVenda, true},
                               {"Valor Vendas", nullptr, "TotalBruto", 66, cfValor, true},
                               {"Valor Devolução", nullptr, "TotalBruto_Troca", 62, cfValor, true},
                               {"Valor Frete", nullptr, "TotalFrete", 54, cfValor, true},
                               {"Valor   Líquido", nullptr, "TotalBrutoLiguido", 66, cfValor, true},
                               {"Ticket Médio", nullptr, "TicketMedio", 54, cfValor, true},
                               {"Mês Anterior", nullptr, "VlVendaAnterior", 62, cfValor, false},
                               {"Previsão Vendas", nullptr, "lkPrevisaoVrVendas", 66, cfValor, true},
                               {"Cota", nullptr, "lkCotas_Cota", 60, cfValor, false},
                               {"Comissão", "%", "TotalPerComissao", 44, cfPercentual, false},
                               {"", "Valor", "TotalComissao", 60, cfValor, true}},
                              0)
           : CotasMontarGrade({{"Lj", nullptr, "LOJA", 14, cfTexto, false},
                               {"Vendedor", nullptr, "Nome", 110, cfTexto, false},
                               {"Num. Peças", nullptr, "Qtdade", 44, cfValor, true},
                               {"Nr. Vendas", nullptr, "vendas", 36, cfContagem, true},
                               {"Peças/ Vendas", nullptr, "pecas_vendas", 40, cfPecasVenda, true},
                               {"Valor Vendas", nullptr, "Bruto", 56, cfValor, true},
                               {"Valor Frete", nullptr, "Frete", 44, cfValor, true},
                               {"Valor Devolução", nullptr, "BRUTO_TROCA", 52, cfValor, true},
                               {"Valor   Líquido", nullptr, "Bruto_Liguido", 56, cfValor, true},
                               {"Comissão", "%", "PerComissao", 38, cfPercentual, false},
                               {"", "Valor", "Comissao", 50, cfValor, true},
                               {"Dom. Fer.", nullptr, "QtDiaTrabalhadoDomingoFeriado", 30, cfContagem, true},
                               {"Adicional Total", nullptr, "BrutoDomingoFeriado", 54, cfValor, true},
                               {"Valor Frete", nullptr, "FreteDomingoFeriado", 44, cfValor, true},
                               {"Adicional   Líquido", nullptr, "Bruto_LiguidoDomingoFeriado", 54, cfValor, true},
                               {"Comissão Adicional", nullptr, "ComissaoDomingoFeriado", 52, cfValor, true},
                               {"Total Liquido", nullptr, "TotalBrutoLiguido", 58, cfValor, true},
                               {"Total Comissão", nullptr, "TotalComissao", 54, cfValor, true}},
                              0);
    TQRBand* colunas = Relatorio_Banda(r, rbColumnHeader, 40);
    CotasTitulos(this, colunas, g, 0);

    auto* grupoLoja = Relatorio_Grupo(r, "LOJA", 18);
    (um ? QRGroup1 : QRGroup2) = grupoLoja;
    grupoLoja->Name("QRGroup" + n);
    CotasRotulo(this, grupoLoja, 0, 2, "Loja:", 0, taLeftJustify, true, 8);
    TQRDBText* loja = Relatorio_Campo(this, grupoLoja, d, 36, 30, "LOJA", 8);
    loja->Font().Style(fsBold);
    if (!um)
        QRDBTextLoja2 = loja;
    CotasCalculado(this, grupoLoja, 80, 2, 400, [this, d] { return NotaCota(d->FieldByName("LOJA").AsString()); },
                   taLeftJustify, true);
    grupoLoja->BeforePrint = [this](TQRCustomBand*, bool&) { ZerarSomas(1); };
    auto* grupoSit = Relatorio_Grupo(r, "Situacao", 16);
    (um ? QRGroupSituacao1 : QRGroupSituacao2) = grupoSit;
    grupoSit->Name("QRGroupSituacao" + n);
    CotasCalculado(this, grupoSit, 10, 2, 200, [d] { return TextoSituacao(d->FieldByName("Situacao").AsString()); },
                   taLeftJustify, true)
        ->Name("QRLblSituacao" + n);
    grupoSit->BeforePrint = [this](TQRCustomBand*, bool&) { ZerarSomas(2); };

    TQRBand* detalhe = Relatorio_Banda(r, rbDetail, 15);
    detalhe->Name("DetailBand" + n);
    CotasLinha(this, detalhe, d, g);
    detalhe->BeforePrint = [this, d](TQRCustomBand*, bool&) { SomarLinha(*d); };

    const int xRotulo = um ? 20 : 14;
    TQRBand* rodapeSit = Relatorio_Banda(r, rbGroupFooter, 18);
    grupoSit->FooterBand(rodapeSit);
    CotasTotais(this, rodapeSit, g, 2, "Total status:", xRotulo);
    TQRBand* rodapeLoja = Relatorio_Banda(r, rbGroupFooter, 18);
    grupoLoja->FooterBand(rodapeLoja);
    CotasTotais(this, rodapeLoja, g, 1, "Total Loja:", xRotulo);
    TQRBand* resumo = Relatorio_Banda(r, rbSummary, 60);
    CotasTotais(this, resumo, g, 0, "Total:", xRotulo);
    CotasAssinatura(this, resumo, 36);

    r->BeforePrint = [this](TQuickRep*, bool&) {
        m_pagina = 0;
        ZerarSomas(0);
    };
    Relatorio_LinhasAlternadas(*r, *detalhe, {grupoLoja, grupoSit});
}

void TRelatTotaisMapaDeVendasMarvi::CriarLayout3()
{
    TVirtualTable* d = &cdsMapaDeVendasDetalhe;
    auto* r = QuickRep3 = new TQuickRep(this);
    r->Name("QuickRep3");
    r->ReportTitle("Mapa de Vendas [Detalhado]");
    r->DataSet(d);
    CotasPagina(r, false, 5);
    CotasCabecalho(this, r, [this] { return QRLabel55Texto(); }, m_pagina);

    const CotasGrade g = CotasMontarGrade(
        {{"Data", nullptr, "Data", 56, cfData, false},
         {"Lj", nullptr, "LOJA", 12, cfTexto, false},
         {"Num. Peças", nullptr, "Qtdade", 42, cfValor, true},
         {"Nr. Vendas", nullptr, "vendas", 34, cfContagem, true},
         {"Peças/ Vendas", nullptr, "pecas_vendas", 38, cfPecasVenda, true},
         {"Valor Vendas", nullptr, "bruto", 54, cfValor, true},
         {"Valor Frete", nullptr, "Frete", 42, cfValor, true},
         {"Valor Devolução", nullptr, "BRUTO_TROCA", 50, cfValor, true},
         {"Valor   Líquido", nullptr, "Bruto_Liguido", 54, cfValor, true},
         {"Comissão", "%", "PerComissao", 36, cfPercentual, false},
         {"", "Valor", "Comissao", 46, cfValor, true},
         {"Dom. Fer.", nullptr, "QtDiaTrabalhadoDomingoFeriado", 28, cfContagem, true},
         {"Adicional Total", nullptr, "BrutoDomingoFeriado", 52, cfValor, true},
         {"Valor Frete", nullptr, "FreteDomingoFeriado", 42, cfValor, true},
         {"Adicional   Líquido", nullptr, "Bruto_LiguidoDomingoFeriado", 52, cfValor, true},
         {"Comissão", "%", "PerComissaoDom", 36, cfPercentual, false},
         {"", "Adicional", "ComissaoDomingoFeriado", 46, cfValor, true},
         {"Total Liquido", nullptr, "TotalBrutoLiguido", 56, cfValor, true},
         {"Total Comissão", nullptr, "TotalComissao", 52, cfValor, true}},
        0);

    // One seller per page run: every seller after the first starts a new page.
    auto* grupo = QRGroup4 = Relatorio_Grupo(r, "Vendedor", 78);
    grupo->Name("QRGroup4");
    grupo->ForceNewPage(true);
    CotasRotulo(this, grupo, 0, 2, "Vendedor:", 0, taLeftJustify, true, 8);
    Relatorio_Campo(this, grupo, d, 66, 40, "Vendedor", 8)->Font().Style(fsBold);
    Relatorio_Campo(this, grupo, d, 110, 220, "Nome", 8)->Font().Style(fsBold);
    QRLblSituacao3 = CotasCalculado(this, grupo, 330, 2, 80,
                                    [d] { return TextoSituacao(d->FieldByName("Situacao").AsString()); },
                                    taLeftJustify, true);
    QRLblSituacao3->Name("QRLblSituacao3");
    CotasCalculado(this, grupo, 420, 2, 400, [this, d] { return NotaCota(d->FieldByName("LOJA").AsString()); },
                   taLeftJustify, true);
    CotasRotulo(this, grupo, 0, 18, "Loja....:", 0, taLeftJustify, true, 8);
    Relatorio_Campo(this, grupo, d, 66, 30, "LojaVend", 8)->Top(18);
    CotasTitulos(this, grupo, g, 36);
    grupo->BeforePrint = [this](TQRCustomBand*, bool&) { ZerarSomas(1); };

    TQRBand* detalhe = Relatorio_Banda(r, rbDetail, 15);
    detalhe->Name("QRBand8");
    std::vector<TQRLabel*> linha;
    CotasLinha(this, detalhe, d, g, &linha);
    TQRLabel* data = QRLblData3 = linha.front();
    data->Name("QRLblData3");
    // A Sunday or holiday on which the guaranteed minimum was applied prints its date in red.
    detalhe->BeforePrint = [this, d, data](TQRCustomBand*, bool&) {
        data->Font().Color(d->FieldByName("VendaMinimaGarantida").AsCurrency() > Currency() ? clRed : clBlack);
        SomarLinha(*d);
    };

    TQRBand* rodape = Relatorio_Banda(r, rbGroupFooter, 110);
    rodape->Name("QRBand12");
    grupo->FooterBand(rodape);
    CotasTotais(this, rodape, g, 1, "Total Loja:", 0);
    TQRLabel* declaro = CotasRotulo(this, rodape, 0, 26, kCotasDeclaro, r->LarguraUtil(), taLeftJustify, false, 8);
    declaro->Name("QRLblRelResumidoTextoDeclaro");
    CotasAssinatura(this, rodape, 54);
    CotasCalculado(this, rodape, 20, 80, 400, [] { return "Operador: " + shell::vNomeUsr; })->Name("QRLabel18");

    r->BeforePrint = [this](TQuickRep*, bool&) {
        m_pagina = 0;
        ZerarSomas(0);
    };
}

// ---------------------------------------------------------------- entry point

bool MapaCotas_Gerar(const TMapaDeVendasFiltro& pFiltro, TForm* pDono)
{
    core::Form_CriarSeNil(RelatTotaisMapaDeVendasMarvi, 3);
    TRelatTotaisMapaDeVendasMarvi* r = RelatTotaisMapaDeVendasMarvi;
    if (!r)
        return false;
    bool linhas = false;
    {
        struct Fechar {
            ~Fechar() { core::Aguarde_Exibir(false); }
        } fechar;
        core::Aguarde_Exibir(true, "Aguarde...");
        linhas = r->Gerar(pFiltro);
    }
    if (!linhas) {
        core::Msg_ErroForm(pDono, kCotasSemDados, core::cCaixaPadrao);
        return false;
    }
    if (pFiltro.ExportarExcel)
        MapaDeVendas_ExportarExcel(pDono ? pDono->Caption() : "Mapa de vendas", pFiltro, r->cdsMapaDeVendas,
                                   MapaDeVendas_CamposOcultosCotas(pFiltro.VisivelCota, pFiltro.VisivelComissao),
                                   false);
    else if (TQuickRep* layout = r->PrepararLayout())
        core::QuickRep_VisualizarModal(*layout);
    return true;
}

} // namespace relatorios
