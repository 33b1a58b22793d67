// uRelatVendasPorTipoDeDoc.cpp
#include "relatorios/uRelatVendasPorTipoDeDoc.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaTexto.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/FiltroRelatorio.h"
#include "relatorios/LayoutRelatorio.h"
#include "relatorios/uRelatResumoDiarioDespesas.h"
#include "relatorios/uRelatVendasCanceladas.h"
#include "shell/uParametros.h"
#include "shell/uDMMaster.h"
#include <functional>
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
    QFundoDeCaixa.Name("QFundoDeCaixa");
    QSangria.Name("QSangria");
    if (shell::DMMaster)
        for (TIBCQuery* q : {&QVendasPorTipoDeDoc, &QVendasPorTipoDeDoc_CartPorCond, &QVales, &QFundoDeCaixa, &QSangria})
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

    CdsRece01_Recebido.Name("CdsRece01_Recebido");
    CdsRece01_Recebido.CriarComCampos({{"Pedido", ftString, 10},
                                       {"Parcela", ftString, 3},
                                       {"Loja", ftString, 2},
                                       {"Data", ftDate},
                                       {"Dta_Venci", ftDate},
                                       {"Dta_Pagto", ftDate},
                                       {"CodClie", ftString, 6},
                                       {"LkClie01_Nome", ftString, 80},
                                       {"Vl_Devi_Lig", ftCurrency},
                                       {"Vl_Pago", ftCurrency},
                                       {"Usuario_Bx", ftInteger},
                                       {"LkUsuario_Bx_Nome", ftString, 40}});
    CdsDeposito.Name("CdsDeposito");
    CdsDeposito.CriarComCampos({{"Pedido", ftString, 10},
                                {"Seq", ftInteger},
                                {"Conta", ftInteger},
                                {"Loja", ftString, 2},
                                {"Data", ftDate},
                                {"Tipo", ftString, 1},
                                {"TipoDoc", ftString, 2},
                                {"lkTipoDoc_Descricao", ftString, 40},
                                {"lkTipoDoc_TpDoc", ftInteger},
                                {"Valor", ftCurrency},
                                {"Historico", ftString, 70},
                                {"Cod_Usr", ftInteger},
                                {"lkUsuario_Nome", ftString, 40}});
    CdsPedi01_Tipo5.Name("CdsPedi01_Tipo5");
    CdsPedi01_Tipo5.CriarComCampos({{"Pedido", ftString, 10},
                                    {"PedidoOrigem", ftString, 10},
                                    {"Loja", ftString, 2},
                                    {"Data", ftDate},
                                    {"Tipo", ftString, 1},
                                    {"VlDevolucao", ftCurrency},
                                    {"Obs", ftString, 150},
                                    {"Vendedor", ftString, 4},
                                    {"CodForn", ftString, 6},
                                    {"Operador", ftString, 3},
                                    {"lkVend01_NomeVend", ftString, 50},
                                    {"lkClie01_Nome", ftString, 60},
                                    {"lkUsuario_Nome", ftString, 50}});
    CdsMovi01_Tipo5.Name("CdsMovi01_Tipo5");
    CdsMovi01_Tipo5.CriarComCampos({{"Pedido", ftString, 10},
                                    {"Loja", ftString, 2},
                                    {"Data", ftDate},
                                    {"Tipo", ftString, 1},
                                    {"CodProd", ftString, 5},
                                    {"Numero", ftString, 3},
                                    {"lkProd01_Refe", ftString, 30},
                                    {"lkProd01_Descr", ftString, 80},
                                    {"Preco", ftCurrency},
                                    {"Qtdade", ftFloat},
                                    {"Total", ftCurrency}});

    MontarMovimento();
    MontarBandeira();
    MontarAdquirente();
    MontarCondicao();
    MontarFundoDeCaixa();
    MontarSangria();
    MontarVales();
    MontarRece01_Recebido();
    MontarDeposito();
    MontarDevolucao();
    MontarSaldo();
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

namespace {

// The conditions every cash page shares: the period on its date column, the ticked stores on its store column,
// else the store groups on l.COD_GRUPOLOJA (every statement joins LOJA01 l), and the operator on its own column
// (pOperadorNumero: an integer column, where a code that is no number is nobody's).
std::string CaixaFiltros(const std::string& pColunaData, const std::string& pColunaLoja,
                         const std::string& pColunaOperador, bool pOperadorNumero, TDateTime pDataI,
                         TDateTime pDataF, const std::vector<int>& pGrupoLojas,
                         const std::vector<std::string>& pLojas, const std::string& pOperador,
                         core::TSqlParametros& pParametros)
{
    TFiltroRelatorio filtro;
    filtro.Lojas = pLojas;
    filtro.GruposLoja = pGrupoLojas;
    std::string sql = " (" + pColunaData + " between " + Filtro_Dia("DATAI", pDataI, pParametros) + " and " +
                      Filtro_Dia("DATAF", pDataF, pParametros) + ")";
    sql += Filtro_Lojas(filtro, pColunaLoja, "l.COD_GRUPOLOJA", pParametros);
    if (!pOperador.empty()) {
        if (pOperadorNumero)
            sql += Filtro_E(pColunaOperador, "OPERADOR", std::vector<int>{core::StrParaInteiroPadrao(pOperador, -1)},
                            pParametros);
        else
            sql += Filtro_E(pColunaOperador, "OPERADOR", std::vector<std::string>{pOperador}, pParametros);
    }
    return sql;
}

// The user of an operator code kept as text (PEDI01.OPERADOR): a code that is no number matches no user instead
// of failing the statement.
std::string CaixaUsuarioDoOperador(const std::string& pColuna)
{
    return "(case when trim(" + pColuna + ") similar to '[0-9]+' then cast(trim(" + pColuna + ") as integer) end)";
}

// Copies every row of the open query into the table, field by field by name, the names matched once (the
// table's fields the query does not have stay null); pAoCopiar runs on each row, the new row still in edit.
void CaixaCopiar(TDataSet& pOrigem, TClientDataSet& pDestino, const std::function<void()>& pAoCopiar = {})
{
    std::vector<std::pair<TField*, TField*>> campos;
    for (int i = 0; i < pDestino.FieldCount(); ++i)
        if (TField* o = pOrigem.FindField(pDestino.Fields(i).FieldName()))
            campos.emplace_back(&pDestino.Fields(i), o);
    for (pOrigem.First(); !pOrigem.Eof(); pOrigem.Next()) {
        pDestino.Append();
        for (const auto& [destino, origem] : campos)
            destino->Value(origem->Value());
        if (pAoCopiar)
            pAoCopiar();
        pDestino.Post();
    }
}

void CaixaEsvaziar(TClientDataSet& pTabela)
{
    pTabela.Filtered(false);
    pTabela.Open();
    pTabela.EmptyDataSet();
}

// A column of a cash page: its head, the field it prints (empty: none) and whether it is money.
struct TCaixaColuna {
    const char* cabeca;
    const char* campo;
    int x, largura;
    bool valor;
};

// A cash page: the title on the first page, the column heads, one detail line per row and "Total GERAL" with the
// sums of the fields asked for.
struct TCaixaPagina {
    TQuickRep* relatorio;
    TQRBand *colunas, *detalhe, *resumo;
    std::vector<TQRLabel*> cabecas;
    std::vector<TQRDBText*> campos;
};

TCaixaPagina CaixaPagina(TComponent* dono, const char* nome, const std::string& titulo, TDataSet* ds,
                         std::initializer_list<TCaixaColuna> pColunas, std::initializer_list<const char*> pSomas)
{
    TCaixaPagina p{Relatorio(dono, nome, titulo, ds), nullptr, nullptr, nullptr, {}, {}};
    TQRBand* banda = Relatorio_Banda(p.relatorio, rbTitle, 24);
    RotuloDoc(dono, banda, 0, 4, titulo, 0, taLeftJustify, 9, true);
    p.colunas = Relatorio_Banda(p.relatorio, rbColumnHeader, 18);
    p.detalhe = Relatorio_Banda(p.relatorio, rbDetail, 15);
    p.resumo = Relatorio_Banda(p.relatorio, rbSummary, 22);
    RotuloDoc(dono, p.resumo, 0, 4, "Total GERAL", 0, taLeftJustify, kFonteVendas, true);
    for (const TCaixaColuna& c : pColunas) {
        p.cabecas.push_back(RotuloDoc(dono, p.colunas, c.x, 2, c.cabeca, c.largura,
                                      c.valor ? taRightJustify : taLeftJustify, kFonteVendas, true));
        TQRDBText* t = nullptr;
        if (*c.campo)
            t = c.valor ? CampoValorDoc(dono, p.detalhe, ds, c.x, c.largura, c.campo)
                        : CampoDoc(dono, p.detalhe, ds, c.x, c.largura, c.campo);
        p.campos.push_back(t);
        for (const char* soma : pSomas)
            if (std::string(soma) == c.campo)
                SomaDoc(dono, p.resumo, ds, c.x, c.largura, c.campo);
    }
    Relatorio_LinhasAlternadas(*p.relatorio, *p.detalhe, {p.colunas});
    return p;
}

} // namespace

std::string RelatVendasPorTipoDeDoc_LinhaSaldo(const std::string& pTexto, Currency pValor)
{
    return core::CompletaCaractere(pTexto, "D", ".", 30) + ":" +
           core::CompletaEspacosEsquerda(core::FormataCurrCasas(2, pValor, true), 10);
}

TSaldoCaixa RelatVendasPorTipoDeDoc_SaldoCaixa(const TSaldoCaixaEntrada& e)
{
    const Currency R = e.SomarRece01Pago ? e.Rece01_Recebido : Currency();
    const bool reserva = e.ReservarFundoDiaSeguinte && e.MostrarFundoDeCaixa;
    const Currency H = reserva ? e.FundoCaixaTransp : Currency();
    const bool K = e.EmpresaDeduzFundo && !e.ReservarFundoDiaSeguinte;
    TSaldoCaixa s;
    s.Dinheiro = e.VndDnh + e.FundoCaixa + e.Suprimento - (e.Sangria + e.DepositoDnh + H + e.Despesas + e.Vales);
    s.DinheiroSemFundo = K ? s.Dinheiro - e.FundoCaixa : s.Dinheiro;
    s.Outros = e.Vendas - (e.DepositoChq + e.VndDnh + e.VndCart + e.VndPos);
    s.TotalEmCaixa = s.DinheiroSemFundo + s.Outros + R + (e.VndCart + e.VndPos);

    // A line shows when asked always, or else when its amount is not zero.
    const auto linha = [](std::string& coluna, const char* texto, Currency valor, bool sempre, bool vazia = false) {
        if (!sempre && valor == Currency())
            return;
        if (!coluna.empty())
            coluna += "\n";
        coluna += RelatVendasPorTipoDeDoc_LinhaSaldo(texto, valor);
        if (vazia)
            coluna += "\n";
    };
    std::string& c1 = s.Coluna1;
    linha(c1, "(-) Despesas", e.Despesas, true);
    linha(c1, "(-) Vales", e.Vales, true);
    if (e.MostrarFundoDeCaixa)
        linha(c1, "(+) Fundo de Caixa", e.FundoCaixa, true);
    linha(c1, "(+) Suprimento", e.Suprimento, false);
    linha(c1, "(-) Sangria", e.Sangria, false);
    linha(c1, "(+) Vendas em dinheiro", e.VndDnh, true);
    if (reserva)
        linha(c1, "(-) Fundo de Caixa (Fech.hoje)", H, true);
    linha(c1, "(-) Depositos em dinheiro", e.DepositoDnh, true);
    linha(c1, "(=) Dinheiro em caixa", s.Dinheiro, true);
    if (K && e.MostrarFundoDeCaixa)
        linha(c1, "(=) Dinheiro-(Fundo de caixa)", s.DinheiroSemFundo, true);
    std::string& c2 = s.Coluna2;
    linha(c2, "(-) Depositos em cheque", e.DepositoChq, true);
    linha(c2, "(+) Vendas outro documentos", s.Outros, true, true);
    linha(c2, "(+) Vendas com cartão(TEF+POS)", e.VndCart + e.VndPos, true, true);
    if (e.SomarRece01Pago)
        linha(c2, "(+) Contas Recebidas", R, true, true);
    linha(c2, "(=) Total em caixa", s.TotalEmCaixa, true);
    return s;
}

// ---------------------------------------------------------------- cash layouts

void TRelatVendasPorTipoDeDoc::MontarFundoDeCaixa()
{
    const TCaixaPagina p = CaixaPagina(this, "QrFundoDeCaixa", "FUNDO DE CAIXA", &QFundoDeCaixa,
                                       {{"Loja", "LOJA", 0, 30, false},
                                        {"Operador", "LKOPERADORCOMCODIGO", 32, 220, false},
                                        {"Valor", "VL_FATU", 254, 80, true},
                                        {"Fech.Anterior", "BRUTO", 336, 80, true},
                                        {"Fech.hoje", "RETIRADAS", 418, 80, true},
                                        {"", "PEDIDOORIGEM", 500, 80, false}},
                                       {"VL_FATU", "BRUTO", "RETIRADAS"});
    QrFundoDeCaixa = p.relatorio;
    // The previous closing's and today's columns: their heads, fields and sums.
    m_fundoAnterior = {p.cabecas[3], p.campos[3]};
    m_fundoHoje = {p.cabecas[4], p.campos[4], p.campos[5]};
    for (int i = 0; i < p.resumo->ControlCount(); ++i)
        if (auto* e = dynamic_cast<TQRExpr*>(p.resumo->Controls(i))) {
            if (e->Left() == p.cabecas[3]->Left())
                m_fundoAnterior.push_back(e);
            else if (e->Left() == p.cabecas[4]->Left())
                m_fundoHoje.push_back(e);
        }
    QrFundoDeCaixa->BeforePrint = [this](TQuickRep* r, bool& imprimir) { QrFundoDeCaixaBeforePrint(r, imprimir); };
}

void TRelatVendasPorTipoDeDoc::QrFundoDeCaixaBeforePrint(TQuickRep*, bool&)
{
    const bool reserva = estado::Empresa_Perfil("KZQ") || shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte;
    bool comOrigem = false;
    if (QFundoDeCaixa.Active() && !QFundoDeCaixa.IsEmpty()) {
        QFundoDeCaixa.First();
        comOrigem = !Trim(QFundoDeCaixa.FieldByName("PEDIDOORIGEM").AsString()).empty();
    }
    for (TQRPrintable* c : m_fundoAnterior)
        c->Enabled(reserva);
    for (TQRPrintable* c : m_fundoHoje)
        c->Enabled(reserva && comOrigem);
}

void TRelatVendasPorTipoDeDoc::MontarSangria()
{
    const TCaixaPagina p = CaixaPagina(this, "QrSangria", "Suprimento / Sangria", &QSangria,
                                       {{"Loja", "LOJA", 0, 30, false},
                                        {"Operador", "LKOPERADORCOMCODIGO", 32, 220, false},
                                        {"", "LKTIPO", 254, 70, false},
                                        {"Valor", "LKVALOR", 326, 80, true},
                                        {"Observação", "OBS", 410, 300, false}},
                                       {"LKVALOR"});
    QrSangria = p.relatorio;
    QrSangria->BeforePrint = [this](TQuickRep* r, bool& imprimir) { QrFundoDeCaixaBeforePrint(r, imprimir); };
}

void TRelatVendasPorTipoDeDoc::MontarVales()
{
    QuickRepVales = CaixaPagina(this, "QuickRepVales", "VALES", &QVales,
                                {{"Lj", "LOJA", 0, 20, false},
                                 {"Vendedor", "VENDEDOR", 22, 40, false},
                                 {"", "LK_NOMEVEND", 64, 200, false},
                                 {"Valor", "VALOR", 266, 80, true},
                                 {"Data", "DATA", 350, 70, false},
                                 {"Obs", "OBS", 424, 300, false}},
                                {"VALOR"})
                        .relatorio;
}

void TRelatVendasPorTipoDeDoc::MontarRece01_Recebido()
{
    QuickRepRece01_Recebido = CaixaPagina(this, "QuickRepRece01_Recebido", "Contas recebidas", &CdsRece01_Recebido,
                                          {{"Lj", "Loja", 0, 20, false},
                                           {"Cliente", "LkClie01_Nome", 22, 250, false},
                                           {"Valor", "Vl_Pago", 274, 80, true},
                                           {"Data", "Data", 358, 70, false},
                                           {"Dta.Venc.", "Dta_Venci", 430, 70, false},
                                           {"Pedido", "Pedido", 502, 80, false},
                                           {"Parc.", "Parcela", 584, 40, false}},
                                          {"Vl_Pago"})
                                  .relatorio;
}

void TRelatVendasPorTipoDeDoc::MontarDeposito()
{
    QuickRep5 = CaixaPagina(this, "QuickRep5", "Depositos", &CdsDeposito,
                            {{"Lj", "Loja", 0, 20, false},
                             {"Espécie", "lkTipoDoc_Descricao", 22, 150, false},
                             {"Valor", "Valor", 174, 80, true},
                             {"Usuario", "Cod_Usr", 258, 50, false},
                             {"Histórico", "Historico", 310, 300, false},
                             {"Data", "Data", 612, 70, false}},
                            {"Valor"})
                    .relatorio;
}

void TRelatVendasPorTipoDeDoc::MontarDevolucao()
{
    TDataSet* ds = &CdsPedi01_Tipo5;
    const TCaixaPagina p = CaixaPagina(this, "QuickRep6", "Devolução de vendas", ds,
                                       {{"Lj", "Loja", 0, 20, false},
                                        {"Cliente", "lkClie01_Nome", 22, 200, false},
                                        {"Valor", "VlDevolucao", 224, 80, true},
                                        {"Usuario", "Operador", 308, 40, false},
                                        {"Obs.", "Obs", 350, 230, false},
                                        {"Data", "Data", 582, 60, false},
                                        {"Pedido", "Pedido", 644, 80, false}},
                                       {"VlDevolucao"});
    QuickRep6 = p.relatorio;
    p.detalhe->Name("QRBand17");
    p.detalhe->BeforePrint = [this](TQRCustomBand* b, bool& imprimir) { QRBand17BeforePrint(b, imprimir); };
    p.campos[5]->OnPrint = [ds](TObject*, std::string& v) {
        v = VendasCanceladas_DataHora(ds->FieldByName("Data").Value(), TValor(), "");
    };

    // The returned items of the current return, under it.
    TQRBand* itens = Relatorio_Banda(QuickRep6, rbDetail, 34);
    itens->Name("QRSubDetail1");
    const struct {
        const char* titulo;
        int x, largura;
        TAlignment a;
    } colunas[] = {{"Código", 30, 50, taLeftJustify},      {"Grade", 82, 40, taLeftJustify},
                   {"Ref.", 124, 100, taLeftJustify},      {"Descrição", 226, 250, taLeftJustify},
                   {"Preço", 478, 70, taRightJustify},     {"Qtdade", 550, 60, taRightJustify},
                   {"Total", 612, 80, taRightJustify}};
    std::vector<TQRMemo*> memos;
    for (const auto& c : colunas) {
        RotuloDoc(this, itens, c.x, 2, c.titulo, c.largura, c.a, kFonteVendas, true);
        TQRMemo* m = Relatorio_Memo(this, itens, c.x, 16, c.largura, 14, c.a, kFonteVendas);
        memos.push_back(m);
    }
    itens->BeforePrint = [this, memos](TQRCustomBand* b, bool& imprimir) {
        for (TQRMemo* m : memos)
            m->Lines().Clear();
        QRSubDetail1BeforePrint(b, imprimir);
        if (!imprimir)
            return;
        const std::string tipo = CdsPedi01_Tipo5.FieldByName("Tipo").AsString();
        const TColor cor = tipo == "5" ? clBlue : (tipo == "Z" || tipo == "Y") ? clRed : clBlack;
        TClientDataSet& t = CdsMovi01_Tipo5;
        for (t.First(); !t.Eof(); t.Next()) {
            memos[0]->Lines().Add(t.FieldByName("CodProd").AsString());
            memos[1]->Lines().Add(t.FieldByName("Numero").AsString());
            memos[2]->Lines().Add(t.FieldByName("lkProd01_Refe").AsString());
            memos[3]->Lines().Add(t.FieldByName("lkProd01_Descr").AsString());
            memos[4]->Lines().Add(core::FormataCurrCasas(2, t.FieldByName("Preco").AsCurrency(), true));
            memos[5]->Lines().Add(core::FormataPelasCasas(t.FieldByName("Qtdade").AsFloat()));
            memos[6]->Lines().Add(core::FormataCurrCasas(2, t.FieldByName("Total").AsCurrency(), true));
        }
        for (TQRMemo* m : memos)
            m->Font().Color(cor);
    };
}

void TRelatVendasPorTipoDeDoc::QRBand17BeforePrint(TQRCustomBand*, bool&)
{
    // The items of the current return only.
    TClientDataSet& t = CdsMovi01_Tipo5;
    if (!vMovi01Mostrar || !t.Active() || !CdsPedi01_Tipo5.Active() || CdsPedi01_Tipo5.Eof())
        return;
    const std::string pedido = CdsPedi01_Tipo5.FieldByName("Pedido").AsString();
    t.OnFilterRecord = [pedido](TDataSet& d) { return d.FieldByName("Pedido").AsString() == pedido; };
    t.Filtered(false);
    t.Filtered(true);
}

void TRelatVendasPorTipoDeDoc::QRSubDetail1BeforePrint(TQRCustomBand*, bool& PrintBand)
{
    PrintBand = vMovi01Mostrar && CdsMovi01_Tipo5.Active() && CdsMovi01_Tipo5.Filtered() &&
                !CdsMovi01_Tipo5.IsEmpty();
}

void TRelatVendasPorTipoDeDoc::MontarSaldo()
{
    QuickRepVlLiguido = Relatorio(this, "QuickRepVlLiguido", "Saldo do caixa", nullptr);
    QRBand6 = Relatorio_Banda(QuickRepVlLiguido, rbSummary, 200);
    QRBand6->Name("QRBand6");
    RotuloDoc(this, QRBand6, 0, 4, "Totais:", 0, taLeftJustify, 9, true);
    const auto coluna = [this](int x) {
        TQRLabel* l = RotuloDoc(this, QRBand6, x, 24, "", 340, taLeftJustify, 8, false);
        l->Font().Name("Courier New");
        l->AutoSize(false);
        l->AutoStretch(true);
        return l;
    };
    QRLblSaldoColuna1 = coluna(0);
    QRLblSaldoColuna2 = coluna(360);
    QRBand6->BeforePrint = [this](TQRCustomBand* b, bool& imprimir) { QRBand6BeforePrint(b, imprimir); };
}

TSaldoCaixaEntrada TRelatVendasPorTipoDeDoc::SaldoCaixaEntrada() const
{
    TSaldoCaixaEntrada e;
    e.Despesas = vRelatDespesas ? vRelatDespesas->vGetTotalDespesas : Currency();
    e.Vales = vGetTotalVales;
    e.FundoCaixa = vGetTotalFundoCaixa;
    e.FundoCaixaTransp = vGetTotalFundoCaixaTransp;
    e.Suprimento = vGetTotalSuprimento;
    e.Sangria = vGetTotalSangria;
    e.DepositoDnh = vGetTotalDepositoDnh;
    e.DepositoChq = vGetTotalDepositoChq;
    e.VndDnh = vGetTotalVndDnh;
    e.VndCart = vGetTotalVndCart;
    e.VndPos = vGetTotalVndPos;
    e.Vendas = vGetTotalVendas;
    e.Rece01_Recebido = vGetTotalRece01_Recebido;
    e.MostrarFundoDeCaixa = vMostrarFundoDeCaixa;
    e.SomarRece01Pago = shell::vPar_RelFechamentoSomarRece01Pago;
    e.ReservarFundoDiaSeguinte = shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte;
    e.EmpresaDeduzFundo = estado::Empresa_PerfilEntre({"ZUV", "QUV"});
    return e;
}

void TRelatVendasPorTipoDeDoc::QRBand6BeforePrint(TQRCustomBand*, bool&)
{
    const TSaldoCaixa s = RelatVendasPorTipoDeDoc_SaldoCaixa(SaldoCaixaEntrada());
    QRLblSaldoColuna1->Caption(s.Coluna1);
    QRLblSaldoColuna2->Caption(s.Coluna2);
}

// ---------------------------------------------------------------- cash openers

bool TRelatVendasPorTipoDeDoc::AbrirQryFundoDeCaixa(TDateTime pDataI, TDateTime pDataF,
                                                    const std::vector<int>& pGrupoLojas,
                                                    const std::vector<std::string>& pLojas,
                                                    const std::string& pOperador)
{
    vGetTotalFundoCaixa = vGetTotalFundoCaixaTransp = Currency();
    QFundoDeCaixa.Close();
    if (!QFundoDeCaixa.Connection())
        return false;
    core::TSqlParametros par;
    const std::string sql =
        "select P.LOJA, P.OPERADOR, U.NOME as LK_OPERADOR,\r\n"
        " trim(P.OPERADOR) || '-' || coalesce(U.NOME, '') as LKOPERADORCOMCODIGO,\r\n"
        " sum(coalesce(P.VL_FATU, 0)) as VL_FATU, sum(coalesce(P.BRUTO, 0)) as BRUTO,\r\n"
        " sum(coalesce(P.RETIRADAS, 0)) as RETIRADAS, P.PEDIDOORIGEM\r\n"
        "from PEDI01 P\r\n"
        "inner join LOJA01 l on (l.CODLOJA = P.LOJA)\r\n"
        "inner join USUARIO U on (U.CODIGO = " + CaixaUsuarioDoOperador("P.OPERADOR") + ")\r\n"
        "where (P.TIPO = 'G') and" +
        CaixaFiltros("P.DATA", "P.LOJA", "P.OPERADOR", false, pDataI, pDataF, pGrupoLojas, pLojas, pOperador, par) +
        "\r\ngroup by P.LOJA, P.OPERADOR, U.NOME, P.PEDIDOORIGEM\r\n"
        "order by P.LOJA, U.NOME, P.OPERADOR";
    if (!core::Sql_Abrir(QFundoDeCaixa, sql, par, true) || QFundoDeCaixa.IsEmpty())
        return false;
    for (QFundoDeCaixa.First(); !QFundoDeCaixa.Eof(); QFundoDeCaixa.Next()) {
        vGetTotalFundoCaixa += QFundoDeCaixa.FieldByName("VL_FATU").AsCurrency();
        vGetTotalFundoCaixaTransp += QFundoDeCaixa.FieldByName("RETIRADAS").AsCurrency();
    }
    QFundoDeCaixa.First();
    return true;
}

bool TRelatVendasPorTipoDeDoc::AbrirQrySangriaSuprimento(TDateTime pDataI, TDateTime pDataF,
                                                         const std::vector<int>& pGrupoLojas,
                                                         const std::vector<std::string>& pLojas,
                                                         const std::string& pOperador)
{
    vGetTotalSuprimento = vGetTotalSangria = Currency();
    QSangria.Close();
    if (!QSangria.Connection())
        return false;
    core::TSqlParametros par;
    const std::string sql =
        "select p.TIPO, trim(case p.TIPO when '+' then 'Suprimento' when '-' then 'Sangria' else '' end) as LKTIPO,\r\n"
        " p.LOJA, p.OPERADOR, u.NOME as LKOPERADOR,\r\n"
        " trim(p.OPERADOR) || '-' || coalesce(u.NOME, '') as LKOPERADORCOMCODIGO, p.OBS,\r\n"
        " sum(coalesce(p.VL_FATU, 0)) as VALOR,\r\n"
        " sum(case p.TIPO when '+' then coalesce(p.VL_FATU, 0) when '-' then -coalesce(p.VL_FATU, 0) else 0 end)"
        " as LKVALOR\r\n"
        "from PEDI01 p\r\n"
        "inner join LOJA01 l on (l.CODLOJA = p.LOJA)\r\n"
        "inner join USUARIO u on (u.CODIGO = " + CaixaUsuarioDoOperador("p.OPERADOR") + ")\r\n"
        "where (p.TIPO in ('-', '+')) and" +
        CaixaFiltros("p.DATA", "p.LOJA", "p.OPERADOR", false, pDataI, pDataF, pGrupoLojas, pLojas, pOperador, par) +
        "\r\ngroup by p.TIPO, p.LOJA, p.OPERADOR, u.NOME, p.PEDIDOORIGEM, p.OBS\r\n"
        "order by p.LOJA, u.NOME, p.OPERADOR";
    if (!core::Sql_Abrir(QSangria, sql, par, true) || QSangria.IsEmpty())
        return false;
    for (QSangria.First(); !QSangria.Eof(); QSangria.Next()) {
        const std::string tipo = QSangria.FieldByName("TIPO").AsString();
        if (tipo == "+")
            vGetTotalSuprimento += QSangria.FieldByName("VALOR").AsCurrency();
        else if (tipo == "-")
            vGetTotalSangria += QSangria.FieldByName("VALOR").AsCurrency();
    }
    QSangria.First();
    return true;
}

bool TRelatVendasPorTipoDeDoc::AbrirQryVales(TDateTime pDataI, TDateTime pDataF, const std::vector<int>& pGrupoLojas,
                                             const std::vector<std::string>& pLojas, const std::string& pOperador)
{
    vGetTotalVales = Currency();
    QVales.Close();
    if (!QVales.Connection())
        return false;
    core::TSqlParametros par;
    const std::string sql =
        vQryInicial_Vales + "     inner join loja01  l on l.codloja = c.loja \r\n WHERE" +
        CaixaFiltros("c.DATA", "c.LOJA", "c.OPERADOR", true, pDataI, pDataF, pGrupoLojas, pLojas, pOperador, par) +
        "\r\n order by v.lojavend, v.nomevend, c.data, c.cod_vale ";
    if (!core::Sql_Abrir(QVales, sql, par, true) || QVales.IsEmpty())
        return false;
    for (QVales.First(); !QVales.Eof(); QVales.Next())
        vGetTotalVales += QVales.FieldByName("VALOR").AsCurrency();
    QVales.First();
    return true;
}

bool TRelatVendasPorTipoDeDoc::AbrirRece01_Recebido(TIBCQuery& pQuery, TDateTime pDataI, TDateTime pDataF,
                                                    const std::vector<int>& pGrupoLojas,
                                                    const std::vector<std::string>& pLojas,
                                                    const std::string& pOperador)
{
    vGetTotalRece01_Recebido = Currency();
    CaixaEsvaziar(CdsRece01_Recebido);
    core::TSqlParametros par;
    const std::string sql =
        "select R.PEDIDO, R.PARCELA, R.LOJA, R.DATA, R.DTA_VENCI, R.DTA_PAGTO, R.CODCLIE,\r\n"
        " C.NOME as LKCLIE01_NOME, R.VL_DEVI_LIG, R.VL_PAGO, R.USUARIO_BX, U.NOME as LKUSUARIO_BX_NOME\r\n"
        "from RECE01 R\r\n"
        "inner join LOJA01 l on (l.CODLOJA = R.LOJA)\r\n"
        "left join CLIE01 C on (C.CODCLIE = R.CODCLIE)\r\n"
        "left join USUARIO U on (U.CODIGO = R.USUARIO_BX)\r\n"
        "where" +
        CaixaFiltros("R.DTA_PAGTO", "R.LOJA", "R.USUARIO_BX", true, pDataI, pDataF, pGrupoLojas, pLojas, pOperador,
                     par) +
        "\r\n  and not exists ( select p.Pedido from Pedi01 P where (P.Pedido=R.Pedido) and (P.data=R.Dta_Pagto) )"
        "\r\norder by R.Dta_Pagto, R.data, R.Pedido, R.Parcela, R.Loja";
    if (!core::Sql_Abrir(pQuery, sql, par, true))
        return false;
    TField& pago = pQuery.FieldByName("VL_PAGO");
    CaixaCopiar(pQuery, CdsRece01_Recebido, [&] { vGetTotalRece01_Recebido += pago.AsCurrency(); });
    pQuery.Close();
    CdsRece01_Recebido.First();
    return !CdsRece01_Recebido.IsEmpty();
}

bool TRelatVendasPorTipoDeDoc::AbrirDeposito(TIBCQuery& pQuery, TDateTime pDataI, TDateTime pDataF,
                                             const std::vector<int>& pGrupoLojas,
                                             const std::vector<std::string>& pLojas, const std::string& pOperador)
{
    vGetTotalDepositoDnh = vGetTotalDepositoChq = vGetTotalDeposito = Currency();
    CaixaEsvaziar(CdsDeposito);
    core::TSqlParametros par;
    const std::string sql =
        "select mc.PEDIDO, mc.LOJA, mc.CONTA, mc.DATA, mc.TIPO, mc.HISTORICO, mc.TIPODOC,\r\n"
        " td.DESCRICAO as LKTIPODOC_DESCRICAO, td.TP_DOC as LKTIPODOC_TPDOC, mc.COD_USR, u.NOME as LKUSUARIO_NOME,\r\n"
        " sum(mc.VALOR) as VALOR\r\n"
        "from MOV_CONTAS mc\r\n"
        "inner join LOJA01 l on (l.CODLOJA = mc.LOJA)\r\n"
        "left join TIPO_DOC td on (td.CODIGO = mc.TIPODOC)\r\n"
        "left join USUARIO u on (u.CODIGO = mc.COD_USR)\r\n"
        "where (mc.TIPO = 'C') and" +
        CaixaFiltros("mc.DATA", "mc.LOJA", "mc.COD_USR", true, pDataI, pDataF, pGrupoLojas, pLojas, pOperador,
                     par) +
        "\r\ngroup by mc.PEDIDO, mc.LOJA, mc.CONTA, mc.DATA, mc.TIPO, mc.HISTORICO, mc.TIPODOC, td.DESCRICAO,"
        " td.TP_DOC, mc.COD_USR, u.NOME\r\n"
        "order by mc.DATA, mc.LOJA";
    if (!core::Sql_Abrir(pQuery, sql, par, true))
        return false;
    int seq = 0;
    TField& valorDoc = pQuery.FieldByName("VALOR");
    TField& tpDoc = pQuery.FieldByName("LKTIPODOC_TPDOC");
    TField& seqDoc = CdsDeposito.FieldByName("Seq");
    CaixaCopiar(pQuery, CdsDeposito, [&] {
        seqDoc.AsInteger(++seq);
        const Currency valor = valorDoc.AsCurrency();
        // Cash deposits apart: every other document (cheques, and a document no longer registered) as cheques.
        if (!tpDoc.IsNull() && tpDoc.AsInteger() == 1)
            vGetTotalDepositoDnh += valor;
        else
            vGetTotalDepositoChq += valor;
        vGetTotalDeposito += valor;
    });
    pQuery.Close();
    CdsDeposito.First();
    return !CdsDeposito.IsEmpty();
}

bool TRelatVendasPorTipoDeDoc::AbrirDevolucaoCliente(TIBCQuery& pQuery, TDateTime pDataI, TDateTime pDataF,
                                                     const std::vector<int>& pGrupoLojas,
                                                     const std::vector<std::string>& pLojas,
                                                     const std::string& pOperador)
{
    CaixaEsvaziar(CdsMovi01_Tipo5);
    CaixaEsvaziar(CdsPedi01_Tipo5);
    core::TSqlParametros par;
    // The returns paid back in cash: those with installments were paid back otherwise.
    const std::string devolucoes =
        "from PEDI01 p\r\n"
        "inner join LOJA01 l on (l.CODLOJA = p.LOJA)\r\n"
        "left join VEND01 v on (v.VENDEDOR = p.VENDEDOR)\r\n"
        "left join CLIE01 c on (c.CODCLIE = p.CODFORN)\r\n"
        "left join USUARIO u on (u.CODIGO = " + CaixaUsuarioDoOperador("p.OPERADOR") + ")\r\n"
        "where (p.TIPO = '5') and" +
        CaixaFiltros("p.DATA", "p.LOJA", "p.OPERADOR", false, pDataI, pDataF, pGrupoLojas, pLojas, pOperador, par) +
        "\r\n  and not exists (select r.PEDIDO from RECE01 r where (r.PEDIDO = p.PEDIDO))";
    const std::string sql =
        "select p.PEDIDO, p.PEDIDOORIGEM, p.DATA, p.LOJA, p.TIPO, p.BRUTO, p.DESCONTO,\r\n"
        " coalesce(p.BRUTO, 0) - coalesce(p.DESCONTO, 0) as VLDEVOLUCAO, p.OBS, p.VENDEDOR,\r\n"
        " v.NOMEVEND as LKVEND01_NOMEVEND, p.CODFORN, c.NOME as LKCLIE01_NOME, p.OPERADOR,\r\n"
        " u.NOME as LKUSUARIO_NOME, p.CONDICAO, p.VL_FATU, p.PAGTOS, p.CODAREA\r\n" +
        devolucoes + "\r\norder by p.Data, p.Loja, p.Pedido ";
    if (!core::Sql_Abrir(pQuery, sql, par, true))
        return false;
    CaixaCopiar(pQuery, CdsPedi01_Tipo5);
    pQuery.Close();
    CdsPedi01_Tipo5.First();
    if (CdsPedi01_Tipo5.IsEmpty())
        return false;

    // The returned items of every return listed, in one statement over the same returns.
    if (vMovi01Mostrar) {
        const std::string itens =
            "select m.PEDIDO, m.LOJA, m.DTA_PED as DATA, m.TIPO, m.CODPROD, m.NUMERO, pr.REFE as LKPROD01_REFE,\r\n"
            " pr.DESCR as LKPROD01_DESCR, m.PRECO, m.QTDADE, m.PRECO * m.QTDADE as TOTAL\r\n"
            "from MOVI01 m\r\n"
            "left join PROD01 pr on (pr.CODPROD = m.CODPROD)\r\n"
            "where (m.TIPO = '5') and m.PEDIDO in (select p.PEDIDO " + devolucoes + ")\r\n"
            "order by m.PEDIDO, m.CODPROD, m.NUMERO";
        if (core::Sql_Abrir(pQuery, itens, par, true)) {
            CaixaCopiar(pQuery, CdsMovi01_Tipo5);
            pQuery.Close();
        }
        CdsMovi01_Tipo5.First();
    }
    return true;
}

} // namespace relatorios
