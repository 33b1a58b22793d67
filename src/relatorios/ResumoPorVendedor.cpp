// ResumoPorVendedor.cpp
#include "relatorios/ResumoPorVendedor.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaExcel.h"
#include "core/bibliotecaNumeros.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/FiltroRelatorio.h"
#include "relatorios/LayoutRelatorio.h"
#include "relatorios/uRelatTotalDeVendasPorArea.h"
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

namespace relatorios {

namespace {

// The money and count figures the seller statement gives, by the table's names (the statement's columns take
// the same names).
const char* const kPorVendedorValoresSql[] = {
    "VlProdVendaCalcados",      "VlProdTrocaCalcados",       "VlProdVendaAcessorios", "VlProdTrocaAcessorios",
    "VlProdVendaCalcadosPromo", "VlProdVendaAcessoriosPromo"};
const char* const kPorVendedorQuantidadesSql[] = {
    "QtParcelaAvista",       "QtProdVenda",           "QtProdTroca",
    "QtProdVendaCalcados",   "QtProdTrocaCalcados",   "QtProdVendaAcessorios",
    "QtProdTrocaAcessorios", "QtProdVendaCalcadosPromo", "QtProdVendaAcessoriosPromo"};
// The running sums of cdsResumoPorVendedorTotal.
const char* const kPorVendedorSomasValor[] = {
    "VlrVendas",           "VlProdVendaCalcados",      "VlProdTrocaCalcados",       "VlProdVendaAcessorios",
    "VlProdTrocaAcessorios", "VlProdVendaCalcadosLig", "VlProdVendaAcessoriosLig", "VlProdVendaCalcadosPromo",
    "VlProdVendaAcessoriosPromo"};
// The counts with a running value beside them ("Acum" + name).
const char* const kPorVendedorAcumulados[] = {
    "QtClientes",           "QtPedidos",           "QtParcelaAvista",        "QtProdVenda",
    "QtProdTroca",          "QtProdVendaLig",      "QtProdVendaCalcados",    "QtProdTrocaCalcados",
    "QtProdVendaAcessorios", "QtProdTrocaAcessorios", "QtProdVendaCalcadosLig", "QtProdVendaAcessoriosLig",
    "QtProdVendaCalcadosPromo", "QtProdVendaAcessoriosPromo"};

std::string PorVendedorAcum(const std::string& pCampo)
{
    return "Acum" + pCampo;
}

// An item's net value: quantity x price less its share of the order's discount.
constexpr const char* kPorVendedorLiquido =
    "(coalesce(m.QTDADE, 0) * coalesce(m.PRECO, 0) - case when p.BRUTO > 0 then"
    " coalesce(m.QTDADE, 0) * coalesce(m.PRECO, 0) * (cast(coalesce(p.DESCONTO, 0) as double precision) / p.BRUTO)"
    " else 0 end)";
constexpr const char* kPorVendedorCalcado = "((ar.DESCR like '%CALCADO%') or (ar.DESCR like '%CALÇADO%'))";
// A null discount kind counts as "P".
constexpr const char* kPorVendedorPromocao =
    "(m.TIPO = '1') and (m.PRECO < m.PRECO_BRUTO) and (coalesce(m.DESCONTOTIPO, 'P') = 'P')";

std::string PorVendedorSoma(const std::string& pCondicao, const std::string& pValor, const std::string& pNome)
{
    return "  sum(case when " + pCondicao + " then " + pValor + " else 0 end) as " + pNome;
}

int PorVendedorInteiro(TField& f)
{
    return int(std::lround(f.AsFloat()));
}

// The counts of the statement's current row, with the net ones (sold less exchanged).
std::map<std::string, int> PorVendedorQuantidades(TDataSet& q)
{
    std::map<std::string, int> n;
    n["QtClientes"] = PorVendedorInteiro(q.FieldByName("QtClientes"));
    n["QtPedidos"] = PorVendedorInteiro(q.FieldByName("QtPedidos"));
    for (const char* f : kPorVendedorQuantidadesSql)
        n[f] = PorVendedorInteiro(q.FieldByName(f));
    n["QtProdVendaCalcadosLig"] = n["QtProdVendaCalcados"] - n["QtProdTrocaCalcados"];
    n["QtProdVendaAcessoriosLig"] = n["QtProdVendaAcessorios"] - n["QtProdTrocaAcessorios"];
    n["QtProdVendaLig"] = n["QtProdVenda"] - n["QtProdTroca"];
    return n;
}

std::string PorVendedorValor(Currency v)
{
    return core::FormataCurrCasas(2, v, true);
}

std::string PorVendedorContagem(long v)
{
    return core::FormataCurrCasas(0, Currency(v), true);
}

} // namespace

std::string ResumoPorVendedor_Sql(const TResumoMensalFiltro& pFiltro, bool pResumido,
                                  core::TSqlParametros& pParametros)
{
    TResumoMensalFiltro semArea = pFiltro;
    semArea.Areas.clear();
    const TResumoMensalCondicoes c = ResumoMensal_Condicoes(semArea);
    pParametros = c.Parametros;
    const std::string periodo = "(p.DATA between :DATA1 and :DATA2)" + c.Lojas;
    const std::string tipos =
        "((p.TIPO = '1' and p.BRUTO > 0) or (p.TIPO = '5') or (p.TIPO = 'B' and p.CODACES = 'L'))";
    const std::string pedidos = tipos + " and " + periodo;

    // Per order: its installments with the count of those due on their own day per kind of document, and the
    // returns that gave back none at their net amount, negative.
    std::string parcelas = "select p.PEDIDO, coalesce(sum(r.VL_DEVI), 0) as VL_DEVI";
    for (int tp = 0; tp <= 6; ++tp)
        parcelas += ",\r\n  sum(case when (td.TP_DOC = " + IntToStr(tp) +
                    ") and (r.DATA = r.DTA_VENCI) then 1 else 0 end) as QTDOC" + IntToStr(tp);
    parcelas += "\r\n from PEDI01 p\r\n"
                " inner join RECE01 r on (r.PEDIDO = p.PEDIDO)\r\n"
                " inner join TIPO_DOC td on (td.CODIGO = r.TIPODOC)\r\n"
                " where " + pedidos + "\r\n"
                " group by p.PEDIDO\r\n"
                " union all\r\n"
                " select p.PEDIDO, -(coalesce(p.BRUTO, 0) - coalesce(p.DESCONTO, 0))";
    for (int tp = 0; tp <= 6; ++tp)
        parcelas += ", 0";
    parcelas += "\r\n from PEDI01 p\r\n"
                " where (p.TIPO = '5') and " + periodo +
                " and not exists(select 1 from RECE01 rd where (rd.PEDIDO = p.PEDIDO))";

    // Per order: its items but gifts, shoes told apart from accessories by the article.
    const std::string liquido = kPorVendedorLiquido, calcado = kPorVendedorCalcado,
                      acessorio = "not " + std::string(kPorVendedorCalcado) + " or (ar.DESCR is null)";
    const std::string qt = "coalesce(m.QTDADE, 0)";
    const std::string itens =
        "select m.PEDIDO,\r\n" + PorVendedorSoma("m.TIPO = '1'", qt, "QtProdVenda") + ",\r\n" +
        PorVendedorSoma("m.TIPO = '5'", qt, "QtProdTroca") + ",\r\n" +
        PorVendedorSoma("(m.TIPO = '1') and " + calcado, liquido, "VlProdVendaCalcados") + ",\r\n" +
        PorVendedorSoma("(m.TIPO = '5') and " + calcado, liquido, "VlProdTrocaCalcados") + ",\r\n" +
        PorVendedorSoma("(m.TIPO = '1') and (" + acessorio + ")", liquido, "VlProdVendaAcessorios") + ",\r\n" +
        PorVendedorSoma("(m.TIPO = '5') and (" + acessorio + ")", liquido, "VlProdTrocaAcessorios") + ",\r\n" +
        PorVendedorSoma("(m.TIPO = '1') and " + calcado, qt, "QtProdVendaCalcados") + ",\r\n" +
        PorVendedorSoma("(m.TIPO = '5') and " + calcado, qt, "QtProdTrocaCalcados") + ",\r\n" +
        PorVendedorSoma("(m.TIPO = '1') and (" + acessorio + ")", qt, "QtProdVendaAcessorios") + ",\r\n" +
        PorVendedorSoma("(m.TIPO = '5') and (" + acessorio + ")", qt, "QtProdTrocaAcessorios") + ",\r\n" +
        PorVendedorSoma(std::string(kPorVendedorPromocao) + " and " + calcado, liquido, "VlProdVendaCalcadosPromo") +
        ",\r\n" +
        PorVendedorSoma(std::string(kPorVendedorPromocao) + " and (" + acessorio + ")", liquido,
                        "VlProdVendaAcessoriosPromo") +
        ",\r\n" +
        PorVendedorSoma(std::string(kPorVendedorPromocao) + " and " + calcado, qt, "QtProdVendaCalcadosPromo") +
        ",\r\n" +
        PorVendedorSoma(std::string(kPorVendedorPromocao) + " and (" + acessorio + ")", qt,
                        "QtProdVendaAcessoriosPromo") +
        "\r\n from MOVI01 m\r\n"
        " inner join PEDI01 p on (p.PEDIDO = m.PEDIDO)\r\n"
        " left join PROD01 pr on (pr.CODPROD = m.CODPROD)\r\n"
        " left join PROD01_ARTIGO ar on (ar.COD_ARTIGO = pr.COD_ARTIGO)\r\n"
        " where (m.TIPO in ('1', '5', 'B')) and (coalesce(m.AMBIENTE, '') <> 'BRINDE') and " + pedidos + "\r\n"
        " group by m.PEDIDO";

    // Per day, seller and customer.
    std::string dia = "select p.DATA, p.VENDEDOR, v.NOMEVEND, p.CODFORN, sum(r.VL_DEVI) as VL_DEVI,\r\n"
                      "  sum(case when p.TIPO in ('1', 'B') then 1 when p.TIPO = '5' then -1 else 0 end)"
                      " as QtPedidos,\r\n"
                      "  sum(r.QTDOC1 + r.QTDOC2) as QtParcelaAvista";
    for (const char* f : kPorVendedorValoresSql)
        dia += ",\r\n  sum(coalesce(m." + std::string(f) + ", 0)) as " + f;
    for (const char* f : kPorVendedorQuantidadesSql)
        if (std::string(f) != "QtParcelaAvista")
            dia += ",\r\n  sum(coalesce(m." + std::string(f) + ", 0)) as " + f;
    dia += "\r\n from PEDI01 p\r\n"
           " inner join VEND01 v on (v.VENDEDOR = p.VENDEDOR)\r\n"
           " inner join (" + parcelas + ") r on (r.PEDIDO = p.PEDIDO)\r\n"
           " left join (" + itens + ") m on (m.PEDIDO = p.PEDIDO)\r\n"
           " where " + pedidos + "\r\n"
           " group by p.DATA, p.VENDEDOR, v.NOMEVEND, p.CODFORN";

    const std::string chave = pResumido ? "d.VENDEDOR, d.NOMEVEND" : "d.DATA, d.VENDEDOR, d.NOMEVEND";
    std::string sql = "select " + chave + ", sum(d.VL_DEVI) as VL_DEVI, count(*) as QtClientes,"
                      " sum(d.QtPedidos) as QtPedidos,\r\n"
                      "  case when sum(d.QtPedidos) = 0 then 0"
                      " else cast(sum(d.VL_DEVI) as double precision) / sum(d.QtPedidos) end as VendasMedia";
    for (const char* f : kPorVendedorValoresSql)
        sql += ",\r\n  sum(d." + std::string(f) + ") as " + f;
    for (const char* f : kPorVendedorQuantidadesSql)
        sql += ",\r\n  sum(d." + std::string(f) + ") as " + f;
    sql += "\r\nfrom (" + dia + ") d\r\n"
           "group by " + chave + "\r\n"
           "order by " + chave;
    return sql;
}

double ResumoPorVendedor_PA(int pQtCalcadosLig, int pQtAcessoriosLig, int pQtPedidos)
{
    return core::MediaArredondada(double(pQtCalcadosLig + pQtAcessoriosLig), pQtPedidos, 2);
}

TResumoPorVendedor::TResumoPorVendedor(TComponent* AOwner) : TComponent(AOwner)
{
    Campos();
    MontarQuickRep2();
    QRCompositeReportResumoMensalPorVendedor = new TQRCompositeReport(this);
    QRCompositeReportResumoMensalPorVendedor->Name("QRCompositeReportResumoMensalPorVendedor");
    QRCompositeReportResumoMensalPorVendedor->OnAddReports = [this](TObject*) {
        for (TQuickRep* r : vRelatorios)
            QRCompositeReportResumoMensalPorVendedor->Reports().Add(r);
    };
}

TResumoPorVendedor::~TResumoPorVendedor() = default;

void TResumoPorVendedor::Campos()
{
    TVirtualTable& t = cdsResumoPorVendedor;
    t.Name("cdsResumoPorVendedor");
    t.CriarComCampos({{"Data", ftDate}});
    t.Close();
    // Fields in the order the report prints them, the ones it leaves out beside their neighbours: name, kind,
    // display label (none: the name).
    const std::vector<std::tuple<const char*, TFieldType, const char*>> campos = {
        {"lkVendedorComNome", ftString, "Vendedor"},
        {"Vendedor", ftString, ""},
        {"lk_Vend01NomeVend", ftString, ""},
        {"VlrVendas", ftCurrency, "Vendas"},
        {"AcumVlrVendas", ftCurrency, "Acum"},
        {"QtClientes", ftInteger, ""},
        {"AcumQtClientes", ftInteger, "Acum"},
        {"QtPedidos", ftInteger, "Qt.Vendas"},
        {"AcumQtPedidos", ftInteger, "Acum"},
        {"VlrVendasMedia", ftCurrency, "Ticket Médio"},
        {"VlProdVendaCalcados", ftCurrency, ""},
        {"VlProdTrocaCalcados", ftCurrency, ""},
        {"VlProdVendaAcessorios", ftCurrency, ""},
        {"VlProdTrocaAcessorios", ftCurrency, ""},
        {"QtProdVendaCalcados", ftInteger, ""},
        {"AcumQtProdVendaCalcados", ftInteger, "Acum"},
        {"QtProdTrocaCalcados", ftInteger, ""},
        {"AcumQtProdTrocaCalcados", ftInteger, "Acum"},
        {"QtProdVendaAcessorios", ftInteger, ""},
        {"AcumQtProdVendaAcessorios", ftInteger, "Acum"},
        {"QtProdTrocaAcessorios", ftInteger, ""},
        {"AcumQtProdTrocaAcessorios", ftInteger, "Acum"},
        {"QtProdVenda", ftInteger, ""},
        {"AcumQtProdVenda", ftInteger, "Acum"},
        {"QtProdVendaLig", ftInteger, ""},
        {"AcumQtProdVendaLig", ftInteger, "Acum"},
        {"VlProdVendaCalcadosLig", ftCurrency, "Vlr. Sapato"},
        {"QtProdVendaCalcadosLig", ftInteger, "Qt. Sapato"},
        {"AcumQtProdVendaCalcadosLig", ftInteger, "Acum"},
        {"VlProdVendaAcessoriosLig", ftCurrency, "Vlr. Acess."},
        {"QtProdVendaAcessoriosLig", ftInteger, "Qt. Acess."},
        {"AcumQtProdVendaAcessoriosLig", ftInteger, "Acum"},
        {"PA", ftFloat, "P.A"},
        {"QtParcelaAvista", ftInteger, "Venda a vista"},
        {"AcumQtParcelaAvista", ftInteger, "Acum"},
        {"QtProdTroca", ftInteger, "Qt. Trocas"},
        {"AcumQtProdTroca", ftInteger, "Acum"},
        {"VlProdVendaCalcadosPromo", ftCurrency, "Vlr. Sapato em promoção"},
        {"QtProdVendaCalcadosPromo", ftInteger, "Qt. Sapato em promoção"},
        {"AcumQtProdVendaCalcadosPromo", ftInteger, "Acum"},
        {"VlProdVendaAcessoriosPromo", ftCurrency, "Vlr. Acess. em promoção"},
        {"QtProdVendaAcessoriosPromo", ftInteger, "Qt. Acess. em promoção"},
        {"AcumQtProdVendaAcessoriosPromo", ftInteger, "Acum"},
    };
    for (const auto& [nome, tipo, rotulo] : campos)
        t.AddField(nome, tipo, tipo == ftString ? (std::string(nome) == "Vendedor" ? 4 : 40) : 0);
    t.Open();
    for (const auto& [nome, tipo, rotulo] : campos) {
        TField& f = t.FieldByName(nome);
        if (*rotulo)
            f.DisplayLabel(rotulo);
        if (tipo == ftCurrency)
            f.DisplayFormat(",0.00");
        else if (tipo == ftInteger)
            f.DisplayFormat(",0");
        else if (tipo == ftFloat)
            f.DisplayFormat("0.00");
    }
    t.BeforePost = [this](TDataSet& d) { cdsResumoPorVendedorBeforePost(d); };

    TClientDataSet& s = cdsResumoPorVendedorTotal;
    s.Name("cdsResumoPorVendedorTotal");
    s.CriarComCampos({{"Vendedor", ftString, 4}});
    s.Close();
    for (const char* f : kPorVendedorSomasValor)
        s.AddField(f, ftCurrency);
    for (const char* f : kPorVendedorAcumulados)
        s.AddField(f, ftInteger);
    s.Open();
    s.IndexFieldNames("Vendedor");
    cdsTotalPorArea.Name("cdsTotalPorArea");
}

void TResumoPorVendedor::cdsResumoPorVendedorBeforePost(TDataSet& d)
{
    d.FieldByName("PA").AsFloat(ResumoPorVendedor_PA(d.FieldByName("QtProdVendaCalcadosLig").AsInteger(),
                                                     d.FieldByName("QtProdVendaAcessoriosLig").AsInteger(),
                                                     d.FieldByName("QtPedidos").AsInteger()));
}

bool TResumoPorVendedor::Preencher(TIBCQuery& q)
{
    TVirtualTable& t = cdsResumoPorVendedor;
    TClientDataSet& s = cdsResumoPorVendedorTotal;
    for (q.First(); !q.Eof(); q.Next()) {
        // The row's figures, with the net ones (sold less exchanged).
        std::map<std::string, Currency> valor;
        std::map<std::string, int> quantidade = PorVendedorQuantidades(q);
        valor["VlrVendas"] = q.FieldByName("VL_DEVI").AsCurrency();
        for (const char* f : kPorVendedorValoresSql)
            valor[f] = q.FieldByName(f).AsCurrency();
        valor["VlProdVendaCalcadosLig"] = valor["VlProdVendaCalcados"] - valor["VlProdTrocaCalcados"];
        valor["VlProdVendaAcessoriosLig"] = valor["VlProdVendaAcessorios"] - valor["VlProdTrocaAcessorios"];

        const std::string vendedor = q.FieldByName("VENDEDOR").AsString();
        if (s.Locate("Vendedor", TValor(vendedor))) {
            s.Edit();
        } else {
            s.Append();
            s.FieldByName("Vendedor").AsString(vendedor);
            for (const char* f : kPorVendedorSomasValor)
                s.FieldByName(f).AsCurrency(Currency());
            for (const char* f : kPorVendedorAcumulados)
                s.FieldByName(f).AsInteger(0);
        }
        for (const char* f : kPorVendedorSomasValor)
            s.FieldByName(f).AsCurrency(s.FieldByName(f).AsCurrency() + valor[f]);
        for (const char* f : kPorVendedorAcumulados)
            s.FieldByName(f).AsInteger(s.FieldByName(f).AsInteger() + quantidade[f]);
        s.Post();

        const std::string nome = q.FieldByName("NOMEVEND").AsString();
        t.Append();
        if (!vResumido)
            t.FieldByName("Data").AsDateTime(q.FieldByName("DATA").AsDateTime());
        t.FieldByName("Vendedor").AsString(vendedor);
        t.FieldByName("lk_Vend01NomeVend").AsString(nome);
        t.FieldByName("lkVendedorComNome").AsString(vendedor.substr(0, 22) + " " + nome);
        for (const auto& [f, v] : valor)
            t.FieldByName(f).AsCurrency(v);
        for (const auto& [f, v] : quantidade)
            t.FieldByName(f).AsInteger(v);
        t.FieldByName("VlrVendasMedia").AsCurrency(q.FieldByName("VendasMedia").AsCurrency());
        t.FieldByName(PorVendedorAcum("VlrVendas")).AsCurrency(s.FieldByName("VlrVendas").AsCurrency());
        for (const char* f : kPorVendedorAcumulados)
            t.FieldByName(PorVendedorAcum(f)).AsInteger(s.FieldByName(f).AsInteger());
        t.Post();
    }
    return true;
}

void TResumoPorVendedor::AcumuladoDoMes(TIBCQuery& q)
{
    TVirtualTable& t = cdsResumoPorVendedor;
    for (q.First(); !q.Eof(); q.Next()) {
        if (!t.Locate("Vendedor", TValor(q.FieldByName("VENDEDOR").AsString())))
            continue;
        std::map<std::string, int> n = PorVendedorQuantidades(q);
        t.Edit();
        t.FieldByName("AcumVlrVendas").AsCurrency(q.FieldByName("VL_DEVI").AsCurrency());
        for (const char* f : kPorVendedorAcumulados)
            t.FieldByName(PorVendedorAcum(f)).AsInteger(n[f]);
        t.Post();
    }
}

bool TResumoPorVendedor::ResumoPorVendedor_Gerar(TIBCConnection& pConexao, const TResumoMensalFiltro& pFiltro)
{
    cdsResumoPorVendedor.Open();
    cdsResumoPorVendedor.IndexFieldNames("");
    cdsResumoPorVendedor.EmptyTable();
    cdsResumoPorVendedorTotal.Open();
    cdsResumoPorVendedorTotal.EmptyDataSet();

    // Both statements read one snapshot and commit nothing.
    TIBCTransaction leitura(pConexao);
    leitura.ReadOnly(true);
    leitura.DefaultCloseAction(taRollback);
    TIBCQuery q(pConexao);
    q.Transaction(&leitura);

    core::TSqlParametros parametros;
    const std::string sql = ResumoPorVendedor_Sql(pFiltro, vResumido, parametros);
    if (!core::Sql_Abrir(q, sql, parametros, true) || q.IsEmpty())
        return false;
    Preencher(q);
    q.Close();
    if (vResumido) {
        TResumoMensalFiltro mes = pFiltro;
        mes.Data1 = core::Data_PrimeiroDiaDoMes(pFiltro.Data1);
        const std::string sqlMes = ResumoPorVendedor_Sql(mes, true, parametros);
        if (core::Sql_Abrir(q, sqlMes, parametros, true))
            AcumuladoDoMes(q);
        q.Close();
    }
    cdsResumoPorVendedor.First();

    const std::string periodo = core::Data_Texto(pFiltro.Data1) + " até " + core::Data_Texto(pFiltro.Data2);
    QRLblTitulo->Caption(" Resumo de vendas  de " + periodo + " - " +
                         (vLojaTitulo.empty() ? std::string("TODAS AS LOJAS") : "Loja(s) " + vLojaTitulo));
    return true;
}

std::vector<TQuickRep*> TResumoPorVendedor::Relatorios(TRelatTotalDeVendasPorArea* pAreas)
{
    vRelatorios = {QuickRep2};
    if (pAreas && pAreas->TemLinhas())
        vRelatorios.push_back(pAreas->QuickRep1);
    return vRelatorios;
}

// ---------------------------------------------------------------- Excel

bool TResumoPorVendedor::ExportarExcel(const std::string& pCaption, const TResumoMensalFiltro& pFiltro,
                                       TRelatTotalDeVendasPorArea* pAreas)
{
    TVirtualTable& t = cdsResumoPorVendedor;
    const bool areas = pAreas && pAreas->TemLinhas();
    if (areas) {
        cdsTotalPorArea.Close();
        cdsTotalPorArea.CopiarDe(pAreas->QVendasPorArea, true, true);
    }
    std::vector<TField*> ocultos;
    for (const char* c : {"Vendedor", "lk_Vend01NomeVend", "QtClientes", "AcumQtClientes", "VlProdVendaCalcados",
                          "VlProdTrocaCalcados", "VlProdVendaAcessorios", "VlProdTrocaAcessorios",
                          "QtProdVendaCalcados", "AcumQtProdVendaCalcados", "QtProdTrocaCalcados",
                          "AcumQtProdTrocaCalcados", "QtProdVendaAcessorios", "AcumQtProdVendaAcessorios",
                          "QtProdTrocaAcessorios", "AcumQtProdTrocaAcessorios", "QtProdVenda", "AcumQtProdVenda",
                          "QtProdVendaLig", "AcumQtProdVendaLig"})
        ocultos.push_back(&t.FieldByName(c));
    if (vResumido)
        ocultos.push_back(&t.FieldByName("Data"));
    if (areas)
        ocultos.push_back(&cdsTotalPorArea.FieldByName("CODAREA"));
    // The hidden fields come back however the export ends.
    struct PorVendedorReexibir {
        std::vector<TField*>& campos;
        ~PorVendedorReexibir()
        {
            for (TField* f : campos)
                f->Visible(true);
        }
    } reexibir{ocultos};
    for (TField* f : ocultos)
        f->Visible(false);

    if (!core::Excel_Abre())
        return false;
    core::Excel_Linha = 1;
    core::Excel_Coluna = 1;
    if (!core::Excel_EscreveCelula(1, 1, pCaption, 0) ||
        !core::Excel_EscrevePeriodo(2, 1, "Período de", pFiltro.Data1, pFiltro.Data2))
        return false;
    int linha = 2;
    if (!vLojaTitulo.empty() && !core::Excel_EscreveRotuloValor(++linha, 1, "Loja(s)", vLojaTitulo))
        return false;
    linha += 2;
    if (!core::Excel_ExportaVirtualTable(linha, 1, t, true, true))
        return false;
    linha += t.RecordCount() + 2;
    if (areas) {
        linha += 2;
        if (!core::Excel_ExportaClientDataSet(linha, 1, cdsTotalPorArea, true, true))
            return false;
    }
    return core::Excel_Mostra(true);
}

// ---------------------------------------------------------------- layout

void TResumoPorVendedor::MontarQuickRep2()
{
    constexpr int fonte = 6, titulo = 5, x0 = 84, passo = 43, largura = 42;
    const auto x = [](int coluna) { return x0 + passo * coluna; };
    TDataSet* ds = &cdsResumoPorVendedor;
    QuickRep2 = new TQuickRep(this);
    QuickRep2->Name("QuickRep2");
    QuickRep2->ReportTitle("Resumo de vendas por vendedor");
    QuickRep2->DataSet(ds);
    QuickRep2->Page().Orientation = poLandscape;

    TQRBand* cabecalho = Relatorio_Banda(QuickRep2, rbPageHeader, 40);
    Relatorio_Rotulo(this, cabecalho, 0, 2, "", 600, taLeftJustify, 9, true)->OnPrint =
        [](TObject*, std::string& v) { v = estado::empresa.vEmpresa; };
    QRLblTitulo = Relatorio_Rotulo(this, cabecalho, 0, 20, "", 800, taLeftJustify, 8, true);
    Relatorio_Rotulo(this, cabecalho, 820, 2, "", 200, taRightJustify, 7, false)->OnPrint =
        [this](TObject*, std::string& v) { v = "Folha: " + IntToStr(QuickRep2->PageCount()); };
    Relatorio_Rotulo(this, cabecalho, 820, 20, "", 200, taRightJustify, 7, false)->OnPrint =
        [](TObject*, std::string& v) { v = core::Data_TextoComHora(Now()); };

    // Two heading rows: the group titles above, the columns' own below.
    TQRBand* colunas = Relatorio_Banda(QuickRep2, rbColumnHeader, 26);
    Relatorio_Rotulo(this, colunas, 0, 13, "Vendedor", x0 - 2, taLeftJustify, titulo, true);
    Relatorio_Rotulo(this, colunas, x(12), 2, "venda", largura, taRightJustify, titulo, true);
    Relatorio_Rotulo(this, colunas, x(16), 2, "Sapato em promoção", passo * 3 - 1, taCenter, titulo, true);
    Relatorio_Rotulo(this, colunas, x(19), 2, "Acess. em promoção ", passo * 3 - 1, taCenter, titulo, true);
    const char* titulos[] = {"Vendas", "Acum", "Qt. Vendas", "Acum", "Ticket Médio", "Vlr. Sapato", "Qt. Sapato",
                             "Acum", "Vlr. Acess.", "Qt. Acess.", "Acum", "P.A", "a vista", "Acum", "Qt. Trocas",
                             "Acum", "Vlr.", "Qt.", "Acum", "Vlr.", "Qt.", "Acum"};
    // "Ticket Médio" is wider than its column: it reaches into the count's before it.
    for (int i = 0; i < 22; ++i)
        Relatorio_Rotulo(this, colunas, x(i) - (i == 4 ? 14 : 0), 13, titulos[i], largura + (i == 4 ? 14 : 0),
                         taRightJustify, titulo, true);

    TQRGroup* grupo = Relatorio_Grupo(QuickRep2, "Data", 14);
    Relatorio_Rotulo(this, grupo, 0, 1, "Data:", 30, taLeftJustify, fonte + 1, true);
    Relatorio_Rotulo(this, grupo, 32, 1, "", 200, taLeftJustify, fonte + 1, true)->OnPrint =
        [ds](TObject*, std::string& v) {
            if (ds->Active() && !ds->IsEmpty()) {
                const TDateTime d = ds->FieldByName("Data").AsDateTime();
                v = core::Data_Texto(d) + " - " + core::Data_DiaDaSemanaNome(d);
            }
        };

    // The detail's columns: field and kind (0 money, 1 count, 2 pieces per sale).
    const std::pair<const char*, int> detalhes[] = {
        {"VlrVendas", 0}, {"AcumVlrVendas", 0}, {"QtPedidos", 1}, {"AcumQtPedidos", 1}, {"VlrVendasMedia", 0},
        {"VlProdVendaCalcadosLig", 0}, {"QtProdVendaCalcadosLig", 1}, {"AcumQtProdVendaCalcadosLig", 1},
        {"VlProdVendaAcessoriosLig", 0}, {"QtProdVendaAcessoriosLig", 1}, {"AcumQtProdVendaAcessoriosLig", 1},
        {"PA", 2}, {"QtParcelaAvista", 1}, {"AcumQtParcelaAvista", 1}, {"QtProdTroca", 1}, {"AcumQtProdTroca", 1},
        {"VlProdVendaCalcadosPromo", 0}, {"QtProdVendaCalcadosPromo", 1}, {"AcumQtProdVendaCalcadosPromo", 1},
        {"VlProdVendaAcessoriosPromo", 0}, {"QtProdVendaAcessoriosPromo", 1},
        {"AcumQtProdVendaAcessoriosPromo", 1}};
    TQRBand* detalhe = Relatorio_Banda(QuickRep2, rbDetail, 12);
    Relatorio_Campo(this, detalhe, ds, 0, x0 - 2, "lkVendedorComNome", fonte);
    for (int i = 0; i < 22; ++i) {
        const std::string campo = detalhes[i].first;
        const int tipo = detalhes[i].second;
        Relatorio_Campo(this, detalhe, ds, x(i), largura, detalhes[i].first, fonte, taRightJustify)->OnPrint =
            [ds, campo, tipo](TObject*, std::string& v) {
                if (!ds->Active() || ds->IsEmpty())
                    return;
                TField& f = ds->FieldByName(campo);
                v = tipo == 0   ? PorVendedorValor(f.AsCurrency())
                    : tipo == 1 ? PorVendedorContagem(f.AsInteger())
                                : core::FormataCurrCasas(2, Currency::DeDouble(f.AsFloat()), false);
            };
    }

    // The day's and the report's sums, added as each line prints: columns of the sums (the average ticket's
    // column takes sales over count).
    struct PorVendedorSomas {
        Currency valores[22];
        long contagens[22] = {};
    };
    auto dia = std::make_shared<PorVendedorSomas>();
    auto geral = std::make_shared<PorVendedorSomas>();
    const std::vector<int> somadas = {0, 2, 5, 6, 8, 9, 12, 14, 16, 17, 19, 20};
    QuickRep2->BeforePrint = [dia, geral](TQuickRep*, bool&) { *dia = *geral = PorVendedorSomas(); };
    grupo->BeforePrint = [this, dia](TQRCustomBand*, bool& imprimir) {
        *dia = PorVendedorSomas();
        imprimir = !vResumido;
    };
    detalhe->BeforePrint = [ds, dia, geral, somadas, detalhes](TQRCustomBand*, bool& imprimir) {
        if (!imprimir || !ds->Active() || ds->IsEmpty())
            return;
        for (int i : somadas) {
            TField& f = ds->FieldByName(detalhes[i].first);
            for (PorVendedorSomas* s : {dia.get(), geral.get()}) {
                if (detalhes[i].second == 0)
                    s->valores[i] += f.AsCurrency();
                else
                    s->contagens[i] += f.AsInteger();
            }
        }
    };
    auto* rodape = new TQRBand(QuickRep2, rbGroupFooter);
    rodape->Height(14);
    grupo->FooterBand(rodape);
    rodape->BeforePrint = [this](TQRCustomBand*, bool& imprimir) { imprimir = !vResumido; };
    TQRBand* resumo = Relatorio_Banda(QuickRep2, rbSummary, 16);
    Relatorio_Rotulo(this, rodape, 0, 2, "Total do dia", x0 - 2, taLeftJustify, fonte, true);
    Relatorio_Rotulo(this, resumo, 0, 3, "Total geral", x0 - 2, taLeftJustify, fonte, true);
    for (const auto& [banda, somas] : {std::pair<TQRBand*, std::shared_ptr<PorVendedorSomas>>{rodape, dia},
                                       {resumo, geral}}) {
        const int y = banda == rodape ? 2 : 3;
        for (int i : somadas) {
            const bool dinheiro = detalhes[i].second == 0;
            Relatorio_Rotulo(this, banda, x(i), y, "", largura, taRightJustify, fonte, true)->OnPrint =
                [somas, i, dinheiro](TObject*, std::string& v) {
                    v = dinheiro ? PorVendedorValor(somas->valores[i]) : PorVendedorContagem(somas->contagens[i]);
                };
        }
        Relatorio_Rotulo(this, banda, x(4), y, "", largura, taRightJustify, fonte, true)->OnPrint =
            [somas](TObject*, std::string& v) {
                v = PorVendedorValor(Currency::DeDouble(
                    core::MediaArredondada(somas->valores[0].ToDouble(), int(somas->contagens[2]), 2)));
            };
    }
    Relatorio_LinhasAlternadas(*QuickRep2, *detalhe, {grupo});
}

} // namespace relatorios
