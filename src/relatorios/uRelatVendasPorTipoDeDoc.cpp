// uRelatVendasPorTipoDeDoc.cpp
#include "relatorios/uRelatVendasPorTipoDeDoc.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaTexto.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/FiltroRelatorio.h"
#include "relatorios/LayoutRelatorio.h"
#include "shell/uDMMaster.h"
#include <memory>

namespace relatorios {

namespace {

// The conditions of the sales statements and their values.
struct TFiltrosDaVenda {
    std::string texto;
    core::TSqlParametros parametros;
};

// The sales of the day reports (sales, returns, released pre-sales) or only finished sales, within the period,
// with the filters: the ticked stores, else the store groups (through the store alias l, on every page, so that a
// group's report holds only its stores' cards too), the operator and the payment documents, all bound.
TFiltrosDaVenda FiltrosDaVenda(bool pSoVendas, TDateTime pDataI, TDateTime pDataF, const std::vector<int>& pGrupoLojas,
                               const std::vector<std::string>& pLojas, const std::string& pOperador,
                               const std::vector<std::string>& pFiltroTipo_Doc)
{
    TFiltrosDaVenda f;
    TFiltroRelatorio filtro;
    filtro.Lojas = pLojas;
    filtro.GruposLoja = pGrupoLojas;
    f.texto = pSoVendas ? " (p.TIPO = '1')"
                        : " ((p.TIPO in ('1', '5')) or (p.TIPO = 'B' and (p.CODACES = 'L' or p.TPVENDA = 'X')))";
    f.texto += " and (p.DATA between " + Filtro_Dia("DATAI", pDataI, f.parametros) + " and " +
               Filtro_Dia("DATAF", pDataF, f.parametros) + ")";
    f.texto += Filtro_SoComNota("p");
    f.texto += Filtro_Lojas(filtro, "p.LOJA", "l.COD_GRUPOLOJA", f.parametros);
    if (!pOperador.empty())
        f.texto += Filtro_E("p.OPERADOR", "OPERADOR", std::vector<std::string>{pOperador}, f.parametros);
    f.texto += Filtro_E("r.TIPODOC", "TIPODOC", pFiltroTipo_Doc, f.parametros);
    return f;
}

// The joins every sales statement shares: order, store, installments, payment document (codes as integers).
constexpr const char* kJuncoes = "from PEDI01 p\r\n"
                                 "inner join LOJA01 l on (l.CODLOJA = p.LOJA)\r\n"
                                 "inner join RECE01 r on (r.PEDIDO = p.PEDIDO)\r\n"
                                 "inner join TIPO_DOC td on (cast(td.CODIGO as integer) = cast(r.TIPODOC as integer))\r\n";

constexpr int kFonteVendas = 7;

TQRLabel* RotuloDoc(TComponent* dono, TQRCustomBand* b, int x, int y, const std::string& texto, int largura = 0,
                 TAlignment alinhamento = taLeftJustify, int fonte = kFonteVendas, bool negrito = false)
{
    return Relatorio_Rotulo(dono, b, x, y, texto, largura, alinhamento, fonte, negrito);
}

TQRDBText* CampoDoc(TComponent* dono, TQRCustomBand* b, TDataSet* ds, int x, int largura, const char* campo)
{
    return Relatorio_Campo(dono, b, ds, x, largura, campo, kFonteVendas);
}

TQRDBText* CampoValorDoc(TComponent* dono, TQRCustomBand* b, TDataSet* ds, int x, int largura, const char* campo)
{
    return Relatorio_CampoValor(dono, b, ds, x, largura, campo, kFonteVendas);
}

TQRExpr* SomaDoc(TComponent* dono, TQRCustomBand* b, TDataSet* ds, int x, int largura, const char* campo)
{
    return Relatorio_Soma(dono, b, ds, x, largura, campo, kFonteVendas);
}

TQuickRep* Relatorio(TComponent* dono, const char* nome, const std::string& titulo, TDataSet* ds)
{
    auto* r = new TQuickRep(dono);
    r->Name(nome);
    r->ReportTitle(titulo);
    r->DataSet(ds);
    return r;
}

} // namespace

std::string RelatVendasPorTipoDeDoc_Pontilhado(const std::string& pTexto)
{
    return core::CompletaCaractere(pTexto, "D", ".", 18) + ":";
}

int RelatVendasPorTipoDeDoc_ColunaDaCondicao(std::string (&pRotulos)[7], int pPagto, int pInt1)
{
    std::string rotulo;
    if (pPagto == 1 && pInt1 <= 1)
        rotulo = "a vista";
    else if (pPagto == 99 || (pPagto > 5 && !pRotulos[5].empty() && pRotulos[5] != "Mult."))
        rotulo = "Mult.";
    else if (pPagto > 0)
        rotulo = IntToStr(pPagto) + " X";
    for (int i = 0; i < 7; ++i)
        if (pRotulos[i] == rotulo || pRotulos[i].empty()) {
            pRotulos[i] = rotulo;
            return i;
        }
    return -1;
}

namespace {

// The movement: the month distance of each due date from its sale's month; a due date before that month is in
// the total only.
std::string SqlMovimento(const std::string& pCondicoes)
{
    std::string sql = "select t.TIPODOC, t.DESCRICAO, t.TP_DOC";
    const std::string d = "((t.VENCMES + t.DIFANOEMMES) - t.DATAMES)";
    for (int m = 0; m <= 5; ++m)
        sql += ",\r\n sum(case when " + d + " = " + IntToStr(m) + " then t.VL_DEVI else 0 end) as TOTAL_MES0" +
               IntToStr(m);
    sql += ",\r\n sum(case when " + d + " >= 6 then t.VL_DEVI else 0 end) as TOTAL_MES06";
    sql += ",\r\n sum(t.VL_DEVI) as TOTAL\r\n"
           "from (select p.DATA, r.DTA_VENCI, r.TIPODOC, td.DESCRICAO, td.TP_DOC, sum(r.VL_DEVI) as VL_DEVI,\r\n"
           " extract(month from p.DATA) as DATAMES, extract(month from r.DTA_VENCI) as VENCMES,\r\n"
           " (extract(year from r.DTA_VENCI) - extract(year from p.DATA)) * 12 as DIFANOEMMES\r\n";
    sql += kJuncoes;
    sql += "where" + pCondicoes + "\r\n"
           "group by p.DATA, r.DTA_VENCI, r.TIPODOC, td.DESCRICAO, td.TP_DOC) t\r\n"
           "group by t.TIPODOC, t.DESCRICAO, t.TP_DOC\r\n"
           "order by t.TIPODOC, t.DESCRICAO";
    return sql;
}

// The card and link sales by brand: the document's, else the TEF's upper-cased, else "NÃO PREENCHIDO".
std::string SqlBandeira(const std::string& pCondicoes)
{
    std::string sql = "select b.LKTIPODOC_BANDEIRA, sum(b.VALORPOS) as VALORPOS, sum(b.VALORTEF) as VALORTEF,\r\n"
                      " sum(b.VALORLINK) as VALORLINK\r\n"
                      "from (select case when coalesce(td.BANDEIRA, '') <> '' then td.BANDEIRA\r\n"
                      "   when coalesce(r.TEFNOMEBANDEIRACARTAO, '') <> '' then upper(r.TEFNOMEBANDEIRACARTAO)\r\n"
                      "   else 'NÃO PREENCHIDO' end as LKTIPODOC_BANDEIRA,\r\n"
                      " case when td.TP_DOC = 3 then r.VL_DEVI else 0 end as VALORPOS,\r\n"
                      " case when td.TP_DOC = 4 then r.VL_DEVI else 0 end as VALORTEF,\r\n"
                      " case when td.TP_DOC in (101, 102, 103) then r.VL_DEVI else 0 end as VALORLINK\r\n";
    sql += kJuncoes;
    sql += "where" + pCondicoes + "\r\n  and (td.tp_doc in (3, 4, 101, 102, 103))) b\r\n"
           " GROUP BY b.LKTIPODOC_BANDEIRA\r\n ORDER BY b.LKTIPODOC_BANDEIRA";
    return sql;
}

// The rate registry: each acquirer's rate sets with the brands they cover in each of its stores.
std::string SqlTaxas(const std::vector<std::string>& pLojas, core::TSqlParametros& pParametros)
{
    return "select ca.ID, ca.NOME as ADQUIRENTE, upper(catb.BANDEIRA) as BANDEIRA, cal.LOJA, cal.ANTECIPACAO,\r\n"
           " cat.IDTAXA, cat.DEBITO, cat.ROTATIVO, cat.PARC2A6, cat.PARC7A12, cat.PARCACIMA12, cat.ADICPARC\r\n"
           "from CAD_ADQUIRENTE ca\r\n"
           "inner join CAD_ADQUIRENTELOJA cal on (cal.IDADQUIRENTE = ca.ID)\r\n"
           "inner join CAD_ADQUIRENTETAXA cat on (cat.IDADQUIRENTE = ca.ID)\r\n"
           "inner join CAD_ADQUIRENTETAXABAND catb on (catb.IDTAXA = cat.IDTAXA) and (catb.LOJA = cal.LOJA)\r\n"
           "where (1 = 1)" + Filtro_E("cal.LOJA", "LOJA", pLojas, pParametros) + "\r\n"
           "order by cal.Loja, ca.Id, ca.Nome, catb.Bandeira, cat.IdTaxa";
}

// One row per card transaction (the acquirer of the TEF, else the store's first), then per store, acquirer and
// brand by term.
std::string SqlAdquirente(const std::string& pCondicoes)
{
    std::string sql =
        "select x.LOJA, x.ADQUIRENTE, x.BANDEIRA, -1 as TP_DOC,\r\n"
        " sum(case when x.TIPOTRANSACAO = 'D' then x.VL_DEVI else 0 end) as DEBITO,\r\n"
        " sum(case when x.TIPOTRANSACAO <> 'D' and x.QTPARCELAS = 1 then x.VL_DEVI else 0 end) as ROTATIVO,\r\n"
        " sum(case when x.TIPOTRANSACAO <> 'D' and x.QTPARCELAS between 2 and 6 then x.VL_DEVI else 0 end)"
        " as PARC2A6,\r\n"
        " sum(case when x.TIPOTRANSACAO <> 'D' and x.QTPARCELAS between 7 and 12 then x.VL_DEVI else 0 end)"
        " as PARC7A12,\r\n"
        " sum(case when x.TIPOTRANSACAO <> 'D' and x.QTPARCELAS > 12 then x.VL_DEVI else 0 end) as PARCACIMA12,\r\n"
        " sum(x.VL_DEVI) as TOTAL\r\n"
        "from (select t.LOJA, t.PEDIDO, t.DOCUMENTO, t.RETORNO30, t.ADQUIRENTE, t.BANDEIRA, t.TIPOTRANSACAO,\r\n"
        "  t.TP_DOC, count(*) as QTPARCELAS, sum(t.VL_DEVI) as VL_DEVI\r\n"
        " from (select p.LOJA, p.PEDIDO, r.DOCUMENTO, r.RETORNO30, td.TP_DOC, r.VL_DEVI,\r\n"
        "   coalesce(nullif(trim(r.TEFNOMEADQUIRENTE), ''),\r\n"
        "     (select first 1 a.NOME from CAD_ADQUIRENTELOJA al\r\n"
        "      inner join CAD_ADQUIRENTE a on (a.ID = al.IDADQUIRENTE)\r\n"
        "      where (al.LOJA = p.LOJA) order by al.ID)) as ADQUIRENTE,\r\n"
        "   coalesce(nullif(trim(td.BANDEIRA), ''), nullif(upper(r.TEFNOMEBANDEIRACARTAO), ''), '') as BANDEIRA,\r\n"
        "   case when (coalesce(r.DOCUMENTO, '') = '' or coalesce(r.RETORNO30, '') = '')\r\n"
        "     and coalesce(r.TEFTIPODATRANSACAO, '') = '' then 'CV' else r.TEFTIPODATRANSACAO end"
        " as TIPOTRANSACAO\r\n";
    sql += kJuncoes;
    sql += "  where" + pCondicoes + "\r\n    and (td.TP_DOC in (3, 4))) t\r\n"
           " group by t.LOJA, t.PEDIDO, t.DOCUMENTO, t.RETORNO30, t.ADQUIRENTE, t.BANDEIRA, t.TIPOTRANSACAO,"
           " t.TP_DOC) x\r\n"
           "group by x.LOJA, x.ADQUIRENTE, x.BANDEIRA\r\n"
           "order by x.LOJA, x.ADQUIRENTE, x.BANDEIRA";
    return sql;
}

// The card sales by the order's payment condition and its sixteen intervals.
std::string SqlCondicao(const std::string& pCondicoes)
{
    std::string intervalos, agrupados;
    for (int i = 1; i <= 16; ++i) {
        const std::string coluna = "int" + IntToStr(i);
        intervalos += std::string(i > 1 ? "," : "") + "coalesce(c." + coluna + " , 0) as " + coluna;
        agrupados += ", coalesce(c." + coluna + " ,0) ";
    }
    std::string sql = "SELECT r.tipodoc,td.descricao,Sum(vl_devi) as vl_devi,c.pagto," + intervalos + "\r\n";
    sql += kJuncoes;
    sql += "inner join COND01 c on (c.CODAREA = p.CODAREA) and (c.CONDICAO = p.CONDICAO)\r\n";
    sql += "where" + pCondicoes + " and (td.tp_doc in (3, 4)) \r\n";
    sql += "group by r.tipodoc, td.descricao, c.pagto" + agrupados + "\r\n";
    sql += "order by c.pagto" + agrupados + ", r.tipodoc, td.descricao";
    return sql;
}

} // namespace

TRelatVendasPorTipoDeDocSql RelatVendasPorTipoDeDoc_Comandos(TDateTime pDataI, TDateTime pDataF,
                                                             const std::vector<int>& pGrupoLojas,
                                                             const std::vector<std::string>& pLojas,
                                                             const std::string& pOperador,
                                                             const std::vector<std::string>& pFiltroTipo_Doc)
{
    TRelatVendasPorTipoDeDocSql c;
    const TFiltrosDaVenda vendas =
        FiltrosDaVenda(false, pDataI, pDataF, pGrupoLojas, pLojas, pOperador, pFiltroTipo_Doc);
    const TFiltrosDaVenda finalizadas =
        FiltrosDaVenda(true, pDataI, pDataF, pGrupoLojas, pLojas, pOperador, pFiltroTipo_Doc);
    c.ParametrosVendas = vendas.parametros;
    c.ParametrosFinalizadas = finalizadas.parametros;
    c.Movimento = SqlMovimento(vendas.texto);
    c.Bandeira = SqlBandeira(vendas.texto);
    c.Taxas = SqlTaxas(pLojas, c.ParametrosTaxas);
    c.Adquirente = SqlAdquirente(finalizadas.texto);
    c.Condicao = SqlCondicao(vendas.texto);
    return c;
}

TRelatVendasPorTipoDeDoc::TRelatVendasPorTipoDeDoc(TComponent* AOwner) : TForm(AOwner)
{
    Name("RelatVendasPorTipoDeDoc");
    QVendasPorTipoDeDoc.Name("QVendasPorTipoDeDoc");
    QVendasPorTipoDeDoc_CartPorCond.Name("QVendasPorTipoDeDoc_CartPorCond");
    QVales.Name("QVales");
    QVales.SQL("select c.COD_VALE, c.LOJA, c.OPERADOR, c.VENDEDOR, c.DATA, v.NOMEVEND as LK_NOMEVEND, c.VALOR, "
               "c.OBS\r\n"
               "from VALES c\r\n"
               "left join VEND01 v on (v.VENDEDOR = c.VENDEDOR)\r\n");
    if (shell::DMMaster)
        for (TIBCQuery* q : {&QVendasPorTipoDeDoc, &QVendasPorTipoDeDoc_CartPorCond, &QVales})
            q->Connection(&shell::DMMaster->IBServer);

    cdsVendaPorBandeiraCartao.Name("cdsVendaPorBandeiraCartao");
    cdsVendaPorBandeiraCartao.CriarComCampos({{"lkTipoDoc_Bandeira", ftString, 50},
                                              {"ValorPos", ftCurrency},
                                              {"ValorTef", ftCurrency},
                                              {"ValorLink", ftCurrency},
                                              {"ValorTotal", ftCurrency}});
    cdsVendaPorBandeiraCartao.BeforePost = [](TDataSet& d) {
        d.FieldByName("ValorTotal").AsCurrency(d.FieldByName("ValorPos").AsCurrency() +
                                               d.FieldByName("ValorTef").AsCurrency() +
                                               d.FieldByName("ValorLink").AsCurrency());
    };

    cdsCadAdquirenteTaxas.Name("cdsCadAdquirenteTaxas");
    cdsCadAdquirenteTaxas.CriarComCampos({{"Id", ftInteger},
                                          {"Adquirente", ftString, 60},
                                          {"Bandeira", ftString, 80},
                                          {"Loja", ftString, 2},
                                          {"Antecipacao", ftString, 1},
                                          {"IdTaxa", ftInteger},
                                          {"Debito", ftCurrency},
                                          {"Rotativo", ftCurrency},
                                          {"Parc2a6", ftCurrency},
                                          {"Parc7a12", ftCurrency},
                                          {"ParcAcima12", ftCurrency},
                                          {"AdicParc", ftCurrency}});

    cdsVendaDeCartaoPorAdquirente.Name("cdsVendaDeCartaoPorAdquirente");
    cdsVendaDeCartaoPorAdquirente.CriarComCampos({{"Loja", ftString, 2},
                                                  {"lkTipoDoc_Adquirente", ftString, 60},
                                                  {"lkTipoDoc_Bandeira", ftString, 40},
                                                  {"TP_DOC", ftInteger},
                                                  {"lkTpDoc_Desc", ftString, 40},
                                                  {"DescrPrazo", ftString, 30},
                                                  {"VlBruto", ftCurrency},
                                                  {"TaxaPerc", ftCurrency},
                                                  {"TaxaAntecipacao", ftCurrency},
                                                  {"TaxaValor", ftCurrency},
                                                  {"VlLiquido", ftCurrency}});
    cdsVendaDeCartaoPorAdquirente.BeforePost = [](TDataSet& d) {
        const int tp = d.FieldByName("TP_DOC").AsInteger();
        d.FieldByName("lkTpDoc_Desc").AsString(tp == 3 ? "POS" : tp == 4 ? "TEF" : "?");
    };

    CdsVendasPorTipoDeDoc_CartPorCond.Name("CdsVendasPorTipoDeDoc_CartPorCond");
    CdsVendasPorTipoDeDoc_CartPorCond.CriarComCampos({{"TipoDoc", ftString, 2},
                                                      {"TipoDocDescricao", ftString, 40},
                                                      {"Cond00_Vl_Devi", ftCurrency},
                                                      {"Cond01_Vl_Devi", ftCurrency},
                                                      {"Cond02_Vl_Devi", ftCurrency},
                                                      {"Cond03_Vl_Devi", ftCurrency},
                                                      {"Cond04_Vl_Devi", ftCurrency},
                                                      {"Cond05_Vl_Devi", ftCurrency},
                                                      {"Cond06_Vl_Devi", ftCurrency},
                                                      {"Total_Vl_Devi", ftCurrency}});
    CdsVendasPorTipoDeDoc_CartPorCond.BeforePost = [](TDataSet& d) {
        Currency t;
        for (int i = 0; i < 7; ++i)
            t += d.FieldByName("Cond0" + IntToStr(i) + "_Vl_Devi").AsCurrency();
        d.FieldByName("Total_Vl_Devi").AsCurrency(t);
    };

    MontarMovimento();
    MontarBandeira();
    MontarAdquirente();
    MontarCondicao();
    FormCreate();
}

TRelatVendasPorTipoDeDoc::~TRelatVendasPorTipoDeDoc()
{
    if (RelatVendasPorTipoDeDoc == this)
        RelatVendasPorTipoDeDoc = nullptr;
}

void TRelatVendasPorTipoDeDoc::FormCreate()
{
    vMostrarFundoDeCaixa = true;
    vQryInicial_Vales = QVales.SQL();
}

// ---------------------------------------------------------------- layouts

void TRelatVendasPorTipoDeDoc::MontarMovimento()
{
    TDataSet* ds = &QVendasPorTipoDeDoc;
    QuickRep1 = Relatorio(this, "QuickRep1", "RESUMO DO MOVIMENTO", ds);
    TQRBand* titulo = Relatorio_Banda(QuickRep1, rbTitle, 24);
    QRLabelTituloMovimento = RotuloDoc(this, titulo, 0, 4, "RESUMO DO MOVIMENTO", 0, taLeftJustify, 9, true);
    TQRBand* colunas = Relatorio_Banda(QuickRep1, rbColumnHeader, 18);
    const char* campos[] = {"TOTAL_MES00", "TOTAL_MES01", "TOTAL_MES02", "TOTAL_MES03",
                            "TOTAL_MES04", "TOTAL_MES05", "TOTAL_MES06", "TOTAL"};
    for (int i = 0; i < 8; ++i)
        QRLabelMes[i] = RotuloDoc(this, colunas, 130 + 72 * i, 2, "", 70, taRightJustify, kFonteVendas, true);
    TQRBand* detalhe = Relatorio_Banda(QuickRep1, rbDetail, 15);
    QRDBTextMovimento[0] = CampoDoc(this, detalhe, ds, 0, 128, "DESCRICAO");
    QRDBTextMovimento[0]->OnPrint = [](TObject*, std::string& v) { v = RelatVendasPorTipoDeDoc_Pontilhado(v); };
    for (int i = 0; i < 8; ++i)
        QRDBTextMovimento[i + 1] = CampoValorDoc(this, detalhe, ds, 130 + 72 * i, 70, campos[i]);
    TQRBand* resumo = Relatorio_Banda(QuickRep1, rbSummary, 22);
    QRLabelTotalGeral = RotuloDoc(this, resumo, 0, 4, "Total GERAL", 0, taLeftJustify, kFonteVendas, true);
    for (int i = 0; i < 8; ++i)
        QRExprMovimento[i] = SomaDoc(this, resumo, ds, 130 + 72 * i, 70, campos[i]);
    Relatorio_LinhasAlternadas(*QuickRep1, *detalhe, {colunas});
}

void TRelatVendasPorTipoDeDoc::MontarBandeira()
{
    TDataSet* ds = &cdsVendaPorBandeiraCartao;
    qrVendaPorBandeira = Relatorio(this, "qrVendaPorBandeira", "RESUMO DE CARTÃO POR BANDEIRA", ds);
    TQRBand* titulo = Relatorio_Banda(qrVendaPorBandeira, rbTitle, 24);
    RotuloDoc(this, titulo, 0, 4, "RESUMO DE CARTÃO POR BANDEIRA", 0, taLeftJustify, 9, true);
    TQRBand* colunas = Relatorio_Banda(qrVendaPorBandeira, rbColumnHeader, 18);
    RotuloDoc(this, colunas, 0, 2, "Bandeira", 0, taLeftJustify, kFonteVendas, true);
    const char* cabecas[] = {"POS", "TEF", "Link", "Total"};
    const char* campos[] = {"ValorPos", "ValorTef", "ValorLink", "ValorTotal"};
    for (int i = 0; i < 4; ++i)
        RotuloDoc(this, colunas, 130 + 82 * i, 2, cabecas[i], 80, taRightJustify, kFonteVendas, true);
    TQRBand* detalhe = Relatorio_Banda(qrVendaPorBandeira, rbDetail, 15);
    CampoDoc(this, detalhe, ds, 0, 128, "lkTipoDoc_Bandeira")->OnPrint = [](TObject*, std::string& v) {
        v = RelatVendasPorTipoDeDoc_Pontilhado(v);
    };
    for (int i = 0; i < 4; ++i)
        CampoValorDoc(this, detalhe, ds, 130 + 82 * i, 80, campos[i]);
    TQRBand* resumo = Relatorio_Banda(qrVendaPorBandeira, rbSummary, 22);
    RotuloDoc(this, resumo, 0, 4, "Total GERAL", 0, taLeftJustify, kFonteVendas, true);
    for (int i = 0; i < 4; ++i)
        SomaDoc(this, resumo, ds, 130 + 82 * i, 80, campos[i]);
    Relatorio_LinhasAlternadas(*qrVendaPorBandeira, *detalhe, {colunas});
}

void TRelatVendasPorTipoDeDoc::MontarAdquirente()
{
    TDataSet* ds = &cdsVendaDeCartaoPorAdquirente;
    QuickRep2 = Relatorio(this, "QuickRep2", "RESUMO DE CARTÃO POR ADQUIRENTE", ds);
    TQRBand* titulo = Relatorio_Banda(QuickRep2, rbTitle, 24);
    RotuloDoc(this, titulo, 0, 4, "RESUMO DE CARTÃO POR ADQUIRENTE", 0, taLeftJustify, 9, true);
    TQRBand* colunas = Relatorio_Banda(QuickRep2, rbColumnHeader, 18);
    TQRBand* detalhe = Relatorio_Banda(QuickRep2, rbDetail, 15);
    const struct {
        const char* cabeca;
        const char* campo;
        int x, largura;
        bool valor;
    } colunasDef[] = {{"Lj", "Loja", 0, 20, false},
                      {"Adquirente", "lkTipoDoc_Adquirente", 22, 130, false},
                      {"Bandeira", "lkTipoDoc_Bandeira", 154, 110, false},
                      {"Prazo", "DescrPrazo", 266, 80, false},
                      {"Valor", "VlBruto", 348, 70, true},
                      {"Taxa %", "TaxaPerc", 420, 50, true},
                      {"Add. %", "TaxaAntecipacao", 472, 50, true},
                      {"Vl. Taxa", "TaxaValor", 524, 64, true},
                      {"V.Liquido", "VlLiquido", 590, 70, true}};
    for (const auto& c : colunasDef) {
        RotuloDoc(this, colunas, c.x, 2, c.cabeca, c.largura, c.valor ? taRightJustify : taLeftJustify, kFonteVendas, true);
        if (c.valor)
            CampoValorDoc(this, detalhe, ds, c.x, c.largura, c.campo);
        else
            CampoDoc(this, detalhe, ds, c.x, c.largura, c.campo);
    }
    TQRBand* resumo = Relatorio_Banda(QuickRep2, rbSummary, 22);
    RotuloDoc(this, resumo, 0, 4, "Total GERAL", 0, taLeftJustify, kFonteVendas, true);
    SomaDoc(this, resumo, ds, 348, 70, "VlBruto");
    SomaDoc(this, resumo, ds, 524, 64, "TaxaValor");
    SomaDoc(this, resumo, ds, 590, 70, "VlLiquido");
    Relatorio_LinhasAlternadas(*QuickRep2, *detalhe, {colunas});
}

void TRelatVendasPorTipoDeDoc::MontarCondicao()
{
    TDataSet* ds = &CdsVendasPorTipoDeDoc_CartPorCond;
    QuickRep4 = Relatorio(this, "QuickRep4", "RESUMO DO MOVIMENTO POR CONDIÇÃO DE PAGAMENTO", ds);
    TQRBand* titulo = Relatorio_Banda(QuickRep4, rbTitle, 24);
    QRLabelTituloCond =
        RotuloDoc(this, titulo, 0, 4, "RESUMO DO MOVIMENTO POR CONDIÇÃO DE PAGAMENTO", 0, taLeftJustify, 9, true);
    TQRBand* colunas = Relatorio_Banda(QuickRep4, rbColumnHeader, 18);
    TQRBand* detalhe = Relatorio_Banda(QuickRep4, rbDetail, 15);
    TQRBand* resumo = Relatorio_Banda(QuickRep4, rbSummary, 22);
    CampoDoc(this, detalhe, ds, 0, 128, "TipoDocDescricao");
    RotuloDoc(this, resumo, 0, 4, "Total GERAL", 0, taLeftJustify, kFonteVendas, true);
    for (int i = 0; i < 7; ++i) {
        const std::string campo = "Cond0" + IntToStr(i) + "_Vl_Devi";
        QRLabelCond[i] = RotuloDoc(this, colunas, 130 + 72 * i, 2, "", 70, taRightJustify, kFonteVendas, true);
        QRDBTextCond[i] = CampoValorDoc(this, detalhe, ds, 130 + 72 * i, 70, campo.c_str());
        QRExprCond[i] = SomaDoc(this, resumo, ds, 130 + 72 * i, 70, campo.c_str());
    }
    RotuloDoc(this, colunas, 130 + 72 * 7, 2, "Total", 70, taRightJustify, kFonteVendas, true);
    CampoValorDoc(this, detalhe, ds, 130 + 72 * 7, 70, "Total_Vl_Devi");
    SomaDoc(this, resumo, ds, 130 + 72 * 7, 70, "Total_Vl_Devi");
    Relatorio_LinhasAlternadas(*QuickRep4, *detalhe, {colunas});
}

void TRelatVendasPorTipoDeDoc::QuickRep1_FontGrande()
{
    QRLabelTituloMovimento->Font().Size(10);
    for (TQRLabel* l : QRLabelMes)
        l->Font().Size(8);
    for (TQRDBText* t : QRDBTextMovimento)
        t->Font().Size(8);
    QRLabelTotalGeral->Font().Size(8);
    for (TQRExpr* e : QRExprMovimento)
        e->Font().Size(8);
}

// ---------------------------------------------------------------- openers

bool TRelatVendasPorTipoDeDoc::AbrirQryResumo_Old(TDateTime pDataI, TDateTime pDataF,
                                                  const std::vector<std::string>& pLoja, const std::string& pOperador,
                                                  const std::vector<std::string>& pFiltroTipo_Doc)
{
    return AbrirQryResumo_Novo(pDataI, pDataF, {}, pLoja, pOperador, pFiltroTipo_Doc);
}

bool TRelatVendasPorTipoDeDoc::AbrirQryResumo_Novo(TDateTime pDataI, TDateTime pDataF,
                                                   const std::vector<int>& pGrupoLojas,
                                                   const std::vector<std::string>& pLojas,
                                                   const std::string& pOperador,
                                                   const std::vector<std::string>& pFiltroTipo_Doc)
{
    std::unique_ptr<TIBCQuery> trabalho;
    if (!shell::DMMaster || !core::Sql_QueryCriar(shell::DMMaster->IBServer, trabalho))
        return true;
    for (TIBCQuery* q : {&QVendasPorTipoDeDoc, &QVendasPorTipoDeDoc_CartPorCond})
        if (!q->Connection())
            q->Connection(&shell::DMMaster->IBServer);

    for (TClientDataSet* t :
         {&cdsVendaPorBandeiraCartao, &cdsVendaDeCartaoPorAdquirente, &CdsVendasPorTipoDeDoc_CartPorCond}) {
        t->Open();
        t->EmptyDataSet();
    }
    vGetTotalVendas = vGetTotalVndDnh = vGetTotalVndCart = vGetTotalVndPos = Currency();

    const TRelatVendasPorTipoDeDocSql c =
        RelatVendasPorTipoDeDoc_Comandos(pDataI, pDataF, pGrupoLojas, pLojas, pOperador, pFiltroTipo_Doc);
    AbrirMovimento(c.Movimento, c.ParametrosVendas);
    AbrirBandeira(*trabalho, c.Bandeira, c.ParametrosVendas);
    AbrirAdquirente(*trabalho, c.Taxas, c.ParametrosTaxas, c.Adquirente, c.ParametrosFinalizadas);
    if (estado::Empresa_PerfilEntre({"ZUV", "QUV"}))
        AbrirCondicao(c.Condicao, c.ParametrosVendas);
    return true;
}

void TRelatVendasPorTipoDeDoc::AbrirMovimento(const std::string& pSql, const core::TSqlParametros& pParametros)
{
    const char* legendas[] = {"PARC.0", "1ª PARC.", "2ª PARC.", "3ª PARC.", "4ª PARC.", "5ª PARC.", "MAIS PARC",
                              "Total"};
    for (int i = 0; i < 8; ++i)
        QRLabelMes[i]->Caption(legendas[i]);

    if (!core::Sql_Abrir(QVendasPorTipoDeDoc, pSql, pParametros, true) || QVendasPorTipoDeDoc.IsEmpty())
        return;
    vGetTotalVendas = Currency();
    const bool qwk = estado::Empresa_Perfil("QWK");
    for (QVendasPorTipoDeDoc.First(); !QVendasPorTipoDeDoc.Eof(); QVendasPorTipoDeDoc.Next()) {
        const Currency total = QVendasPorTipoDeDoc.FieldByName("TOTAL").AsCurrency();
        if (!(qwk && QVendasPorTipoDeDoc.FieldByName("DESCRICAO").AsString() == "A RECEBER"))
            vGetTotalVendas += total;
        switch (QVendasPorTipoDeDoc.FieldByName("TP_DOC").AsInteger()) {
        case 1: vGetTotalVndDnh += total; break;
        case 3: vGetTotalVndPos += total; break;
        case 4: vGetTotalVndCart += total; break;
        default: break;
        }
    }
    QVendasPorTipoDeDoc.First();
}

void TRelatVendasPorTipoDeDoc::AbrirBandeira(TIBCQuery& pTrabalho, const std::string& pSql,
                                             const core::TSqlParametros& pParametros)
{
    if (!core::Sql_Abrir(pTrabalho, pSql, pParametros, true))
        return;
    for (pTrabalho.First(); !pTrabalho.Eof(); pTrabalho.Next()) {
        cdsVendaPorBandeiraCartao.Append();
        for (const char* c : {"lkTipoDoc_Bandeira", "ValorPos", "ValorTef", "ValorLink"})
            cdsVendaPorBandeiraCartao.FieldByName(c).Value(pTrabalho.FieldByName(c).Value());
        cdsVendaPorBandeiraCartao.Post();
    }
    pTrabalho.Close();
    cdsVendaPorBandeiraCartao.First();
}

void TRelatVendasPorTipoDeDoc::AbrirAdquirente(TIBCQuery& pTrabalho, const std::string& pSqlTaxas,
                                               const core::TSqlParametros& pParametrosTaxas, const std::string& pSql,
                                               const core::TSqlParametros& pParametros)
{
    // The rate registry: each acquirer's rate sets with the brands they cover in each of its stores.
    cdsCadAdquirenteTaxas.Open();
    cdsCadAdquirenteTaxas.EmptyDataSet();
    if (core::Sql_Abrir(pTrabalho, pSqlTaxas, pParametrosTaxas, true)) {
        for (pTrabalho.First(); !pTrabalho.Eof(); pTrabalho.Next()) {
            cdsCadAdquirenteTaxas.Append();
            for (int i = 0; i < cdsCadAdquirenteTaxas.FieldCount(); ++i) {
                TField& f = cdsCadAdquirenteTaxas.Fields(i);
                f.Value(pTrabalho.FieldByName(f.FieldName()).Value());
            }
            cdsCadAdquirenteTaxas.Post();
        }
        pTrabalho.Close();
    }

    if (!core::Sql_Abrir(pTrabalho, pSql, pParametros, true))
        return;
    const struct {
        const char* coluna;
        const char* prazo;
        bool parcelado;
    } prazos[] = {{"Debito", "Débito", false},
                  {"Rotativo", "Rotativo", false},
                  {"Parc2a6", "2 a 6 parc.", true},
                  {"Parc7a12", "7 a 12 parc.", true},
                  {"ParcAcima12", "acima de 12 parc.", true}};
    TClientDataSet& a = cdsVendaDeCartaoPorAdquirente;
    for (pTrabalho.First(); !pTrabalho.Eof(); pTrabalho.Next()) {
        const std::string loja = pTrabalho.FieldByName("LOJA").AsString();
        const std::string adquirente = pTrabalho.FieldByName("ADQUIRENTE").AsString();
        const std::string bandeira = pTrabalho.FieldByName("BANDEIRA").AsString();
        const bool temTaxa = cdsCadAdquirenteTaxas.Locate("Adquirente;Bandeira;Loja", {adquirente, bandeira, loja});
        for (const auto& p : prazos) {
            const Currency bruto = pTrabalho.FieldByName(p.coluna).AsCurrency();
            if (bruto == Currency())
                continue;
            Currency perc, antecipacao;
            if (temTaxa) {
                perc = cdsCadAdquirenteTaxas.FieldByName(p.coluna).AsCurrency();
                if (p.parcelado && cdsCadAdquirenteTaxas.FieldByName("Antecipacao").AsString() == "S")
                    antecipacao = cdsCadAdquirenteTaxas.FieldByName("AdicParc").AsCurrency();
            }
            const Currency taxa = Currency::DeDouble(core::Arredonda(
                bruto.ToDouble() * perc.ToDouble() / 100 + bruto.ToDouble() * antecipacao.ToDouble() / 100, 4));
            a.Append();
            a.FieldByName("Loja").AsString(loja);
            a.FieldByName("lkTipoDoc_Adquirente").AsString(adquirente);
            a.FieldByName("lkTipoDoc_Bandeira").AsString(bandeira);
            a.FieldByName("TP_DOC").AsInteger(pTrabalho.FieldByName("TP_DOC").AsInteger());
            a.FieldByName("DescrPrazo").AsString(p.prazo);
            a.FieldByName("VlBruto").AsCurrency(bruto);
            a.FieldByName("TaxaPerc").AsCurrency(perc);
            a.FieldByName("TaxaAntecipacao").AsCurrency(antecipacao);
            a.FieldByName("TaxaValor").AsCurrency(taxa);
            a.FieldByName("VlLiquido").AsCurrency(bruto - taxa);
            a.Post();
        }
    }
    pTrabalho.Close();
    a.First();
}

void TRelatVendasPorTipoDeDoc::AbrirCondicao(const std::string& pSql, const core::TSqlParametros& pParametros)
{
    std::string rotulos[7];
    TClientDataSet& t = CdsVendasPorTipoDeDoc_CartPorCond;
    if (core::Sql_Abrir(QVendasPorTipoDeDoc_CartPorCond, pSql, pParametros, true)) {
        TIBCQuery& q = QVendasPorTipoDeDoc_CartPorCond;
        for (q.First(); !q.Eof(); q.Next()) {
            const int coluna = RelatVendasPorTipoDeDoc_ColunaDaCondicao(rotulos, q.FieldByName("PAGTO").AsInteger(),
                                                                        q.FieldByName("INT1").AsInteger());
            const std::string tipo = q.FieldByName("TIPODOC").AsString();
            if (t.Locate("TipoDoc", TValor(tipo)))
                t.Edit();
            else {
                t.Append();
                t.FieldByName("TipoDoc").AsString(tipo);
                t.FieldByName("TipoDocDescricao").AsString(q.FieldByName("DESCRICAO").AsString());
            }
            if (coluna >= 0) {
                TField& f = t.FieldByName("Cond0" + IntToStr(coluna) + "_Vl_Devi");
                f.AsCurrency(f.AsCurrency() + q.FieldByName("VL_DEVI").AsCurrency());
            }
            t.Post();
        }
        q.Close();
    }
    t.IndexFieldNames("TipoDocDescricao");
    t.First();
    QRLabelTituloCond->Caption("RESUMO DE CARTAO");
    for (int i = 0; i < 7; ++i) {
        QRLabelCond[i]->Caption(rotulos[i]);
        QRDBTextCond[i]->Enabled(!rotulos[i].empty());
        QRExprCond[i]->Enabled(!rotulos[i].empty());
    }
}

} // namespace relatorios

// ---------------------------------------------------------------- cash pages

namespace relatorios {

TRelatVendasPorTipoDeDoc* RelatVendasPorTipoDeDoc = nullptr;

std::string RelatVendasPorTipoDeDoc_LinhaSaldo(const std::string&, Currency) { return {}; }
TSaldoCaixa RelatVendasPorTipoDeDoc_SaldoCaixa(const TSaldoCaixaEntrada&) { return {}; }

bool TRelatVendasPorTipoDeDoc::AbrirQryFundoDeCaixa(TDateTime, TDateTime, const std::vector<int>&,
                                                    const std::vector<std::string>&, const std::string&)
{
    return false;
}
bool TRelatVendasPorTipoDeDoc::AbrirQrySangriaSuprimento(TDateTime, TDateTime, const std::vector<int>&,
                                                         const std::vector<std::string>&, const std::string&)
{
    return false;
}
bool TRelatVendasPorTipoDeDoc::AbrirQryVales(TDateTime, TDateTime, const std::vector<int>&,
                                             const std::vector<std::string>&, const std::string&)
{
    return false;
}
bool TRelatVendasPorTipoDeDoc::AbrirRece01_Recebido(TIBCQuery&, TDateTime, TDateTime, const std::vector<int>&,
                                                    const std::vector<std::string>&, const std::string&)
{
    return false;
}
bool TRelatVendasPorTipoDeDoc::AbrirDeposito(TIBCQuery&, TDateTime, TDateTime, const std::vector<int>&,
                                             const std::vector<std::string>&, const std::string&)
{
    return false;
}
bool TRelatVendasPorTipoDeDoc::AbrirDevolucaoCliente(TIBCQuery&, TDateTime, TDateTime, const std::vector<int>&,
                                                     const std::vector<std::string>&, const std::string&)
{
    return false;
}
TSaldoCaixaEntrada TRelatVendasPorTipoDeDoc::SaldoCaixaEntrada() const { return {}; }
void TRelatVendasPorTipoDeDoc::QRBand6BeforePrint(TQRCustomBand*, bool&) {}
void TRelatVendasPorTipoDeDoc::QRSubDetail1BeforePrint(TQRCustomBand*, bool&) {}
void TRelatVendasPorTipoDeDoc::MontarFundoDeCaixa() {}
void TRelatVendasPorTipoDeDoc::MontarSangria() {}
void TRelatVendasPorTipoDeDoc::MontarVales() {}
void TRelatVendasPorTipoDeDoc::MontarRece01_Recebido() {}
void TRelatVendasPorTipoDeDoc::MontarDeposito() {}
void TRelatVendasPorTipoDeDoc::MontarDevolucao() {}
void TRelatVendasPorTipoDeDoc::MontarSaldo() {}

} // namespace relatorios
