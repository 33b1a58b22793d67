// ResumoPDV.cpp
#include "relatorios/ResumoPDV.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaExcel.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaArray.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/FiltroRelatorio.h"
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace relatorios {

const std::vector<std::string> kResumoPDVLegenda = {
    "CA CLIENTES ATENDIDOS", "CC CLIENTES CONVERTIDOS", "TC TAXA DE CONVERSÃO",
    "CV CADASTRAMENTO VYK",  "PM PREÇO MÉDIO",          "VA VALOR POR ATENDIMENTO(Ticket médio)",
    "VP VOLUME DE PEÇAS",    "VF VALOR FINANCEIRO",     "PA PEÇAS POR ATENDIMENTO"};

const std::vector<std::string> kResumoPDVCamposBolinto = {"QtProdVendaCalcados", "QtProdVendaAcessorios",
                                                          "MediaCalcadosClientes", "MediaAcessorioCalcados"};

TResumoPDVSomas& operator+=(TResumoPDVSomas& a, const TResumoPDVSomas& b)
{
    a.CA += b.CA;
    a.CC += b.CC;
    a.VP += b.VP;
    a.VF += b.VF;
    a.QtCalcados += b.QtCalcados;
    a.QtAcessorios += b.QtAcessorios;
    return a;
}

namespace {

// To 2 decimals, 0 on a zero divisor.
double ResumoPDVRazao(double pDividendo, double pDivisor)
{
    return pDivisor == 0 ? 0 : core::Arredonda(pDividendo / pDivisor, 2);
}

} // namespace

TResumoPDVIndices ResumoPDV_Calcular(const TResumoPDVSomas& s)
{
    TResumoPDVIndices i;
    i.TC = ResumoPDVRazao(s.CC * 100.0, s.CA);
    i.CV = ResumoPDVRazao(100.0 * 100.0, i.TC);
    i.PA = ResumoPDVRazao(s.VP, s.CC);
    // Money divided exactly, to the cent with a half to even; 0 when the divisor is 0.
    i.VA = core::ProporcaoCurr(s.VF, Currency(1), Currency(s.CC), 2);
    i.PM = core::ProporcaoCurr(s.VF, Currency(1), Currency::DeDouble(s.VP), 2);
    i.MediaCalcadosClientes = ResumoPDVRazao(s.QtCalcados, s.CC);
    i.MediaAcessorioCalcados = ResumoPDVRazao(s.QtAcessorios, s.QtCalcados);
    return i;
}

bool ResumoPDV_Bolinto()
{
    return estado::Empresa_PerfilEntre({"ZUV", "QUV"}) ||
           estado::empresa.vEmpresa.find("YUXE") != std::string::npos;
}

std::string ResumoPDV_Sql(const TResumoMensalFiltro& pFiltro, core::TSqlParametros& pParametros)
{
    pParametros.clear();
    Filtro_Dia("DATA1", pFiltro.Data1, pParametros);
    Filtro_Dia("DATA2", pFiltro.Data2, pParametros);
    const std::string lojasCirc = Filtro_E("c.LOJA", "LOJAC", pFiltro.Lojas, pParametros);
    const std::string lojasItens = Filtro_E("p1.LOJA", "LOJAI", pFiltro.Lojas, pParametros);
    const std::string lojasPedidos = Filtro_E("p.LOJA", "LOJAP", pFiltro.Lojas, pParametros);
    // An item's pieces, + sold and - returned; a shoe when its article says so (no article: not a shoe).
    const std::string pecas = "(case m.TIPO when '1' then 1 else -1 end * coalesce(m.QTDADE, 0))";
    const std::string calcado = "((a.DESCR like '%CALCADO%') or (a.DESCR like '%CALÇADO%'))";
    return "with tblClie01Circula as (\r\n"
           "  select c.LOJA, c.DATA, c.VENDEDOR, sum(coalesce(c.QTCLIENTES, 0)) as CA\r\n"
           "  from CLIE01_CIRCULA c\r\n"
           "  where (c.DATA between :DATA1 and :DATA2)" + lojasCirc + "\r\n"
           "  group by c.LOJA, c.DATA, c.VENDEDOR),\r\n"
           "tblItens as (\r\n"
           "  select m.PEDIDO, sum(" + pecas + ") as VP,\r\n"
           "    sum(case when " + calcado + " then " + pecas + " else 0 end) as QTCALC,\r\n"
           "    sum(case when " + calcado + " then 0 else " + pecas + " end) as QTACESS\r\n"
           "  from MOVI01 m\r\n"
           "  inner join PEDI01 p1 on (p1.PEDIDO = m.PEDIDO) and (p1.LOJA = m.LOJA)\r\n"
           "  left join PROD01 pr on (pr.CODPROD = m.CODPROD)\r\n"
           "  left join PROD01_ARTIGO a on (a.COD_ARTIGO = pr.COD_ARTIGO)\r\n"
           "  where (m.TIPO in ('1', '5')) and (p1.DATA between :DATA1 and :DATA2)" + lojasItens +
           " and (coalesce(m.AMBIENTE, '') <> 'BRINDE')\r\n"
           "  group by m.PEDIDO),\r\n"
           "tblPedi01 as (\r\n"
           "  select p.LOJA, p.DATA, p.VENDEDOR,\r\n"
           "    sum(case p.TIPO when '1' then 1 else -1 end) as CC,\r\n"
           "    sum(case p.TIPO when '1' then 1 else -1 end * (coalesce(p.BRUTO, 0) - coalesce(p.DESCONTO, 0))) as VF,\r\n"
           "    sum(coalesce(i.VP, 0)) as VP, sum(coalesce(i.QTCALC, 0)) as QTCALC,\r\n"
           "    sum(coalesce(i.QTACESS, 0)) as QTACESS\r\n"
           "  from PEDI01 p\r\n"
           "  left join tblItens i on (i.PEDIDO = p.PEDIDO)\r\n"
           "  where (p.DATA between :DATA1 and :DATA2)" + lojasPedidos +
           " and (((p.TIPO = '1') and (p.BRUTO > 0)) or (p.TIPO = '5'))\r\n"
           "  group by p.LOJA, p.DATA, p.VENDEDOR),\r\n"
           "tblResumo as (\r\n"
           "  select u.LOJA, u.DATA, u.VENDEDOR, sum(u.CA) as CA, sum(u.CC) as CC, sum(u.VP) as VP,\r\n"
           "    sum(u.VF) as VF, sum(u.QTCALC) as QTCALC, sum(u.QTACESS) as QTACESS\r\n"
           "  from (select t.LOJA, t.DATA, t.VENDEDOR, cast(t.CA as bigint) as CA, cast(0 as bigint) as CC,\r\n"
           "          cast(0 as numeric(18, 4)) as VP, cast(0 as numeric(18, 4)) as VF,\r\n"
           "          cast(0 as numeric(18, 4)) as QTCALC, cast(0 as numeric(18, 4)) as QTACESS\r\n"
           "        from tblClie01Circula t\r\n"
           "        union all\r\n"
           "        select o.LOJA, o.DATA, o.VENDEDOR, cast(0 as bigint), cast(o.CC as bigint),\r\n"
           "          cast(o.VP as numeric(18, 4)), cast(o.VF as numeric(18, 4)), cast(o.QTCALC as numeric(18, 4)),\r\n"
           "          cast(o.QTACESS as numeric(18, 4))\r\n"
           "        from tblPedi01 o) u\r\n"
           "  group by u.LOJA, u.DATA, u.VENDEDOR)\r\n"
           "select r.LOJA, l.DESCLOJA as LKLOJA01_DESCLOJA, r.DATA, r.VENDEDOR, v.NOMEVEND as LKVEND01_NOMEVEND,\r\n"
           "  r.CA, r.CC, r.VF, r.VP, r.QTCALC as QTPRODVENDACALCADOS, r.QTACESS as QTPRODVENDAACESSORIOS\r\n"
           "from tblResumo r\r\n"
           "inner join VEND01 v on (v.VENDEDOR = r.VENDEDOR)\r\n"
           "inner join LOJA01 l on (l.CODLOJA = r.LOJA)\r\n"
           "order by r.LOJA, r.VENDEDOR, r.DATA";
}

namespace {

void ResumoPDVCriarTabela(TClientDataSet& t, const char* pNome, bool pVendedor)
{
    t.Name(pNome);
    std::initializer_list<TFieldDef> loja = {
        {"Loja", ftString, 2},       {"lkLoja01_DescLoja", ftString, 60}, {"Data", ftDate},
        {"DiaDaSemana", ftString, 15}, {"CA", ftInteger},                 {"CC", ftInteger},
        {"TC", ftFloat},             {"CV", ftFloat},                     {"PA", ftFloat},
        {"VA", ftCurrency},          {"VP", ftFloat},                     {"VF", ftCurrency},
        {"PM", ftCurrency},          {"QtProdVendaCalcados", ftInteger},  {"QtProdVendaAcessorios", ftInteger},
        {"MediaCalcadosClientes", ftFloat}, {"MediaAcessorioCalcados", ftFloat}};
    std::initializer_list<TFieldDef> vendedor = {
        {"Loja", ftString, 2},       {"lkLoja01_DescLoja", ftString, 60}, {"Vendedor", ftString, 4},
        {"lkVend01_NomeVend", ftString, 60}, {"Data", ftDate},            {"DiaDaSemana", ftString, 15},
        {"CA", ftInteger},           {"CC", ftInteger},                   {"TC", ftFloat},
        {"CV", ftFloat},             {"PA", ftFloat},                     {"VA", ftCurrency},
        {"VP", ftFloat},             {"VF", ftCurrency},                  {"PM", ftCurrency},
        {"QtProdVendaCalcados", ftInteger}, {"QtProdVendaAcessorios", ftInteger},
        {"MediaCalcadosClientes", ftFloat}, {"MediaAcessorioCalcados", ftFloat}};
    t.CriarComCampos(pVendedor ? vendedor : loja);
    for (const auto& [campo, rotulo] : std::initializer_list<std::pair<const char*, const char*>>{
             {"lkLoja01_DescLoja", "Nome da loja"}, {"DiaDaSemana", "Dia da semana"}, {"TC", "TC %"},
             {"CV", "CV %"}, {"QtProdVendaCalcados", "Qt.Calç."}, {"QtProdVendaAcessorios", "Qt.Acess."},
             {"MediaCalcadosClientes", "Calç./Clie."}, {"MediaAcessorioCalcados", "Aces./Calç."}})
        t.FieldByName(campo).DisplayLabel(rotulo);
    if (pVendedor)
        t.FieldByName("lkVend01_NomeVend").DisplayLabel("Nome do vendedor");
    for (const char* c : {"TC", "CV"})
        t.FieldByName(c).DisplayFormat(",0.00%");
    for (const char* c : {"VA", "VF", "PM"})
        t.FieldByName(c).DisplayFormat(",0.00");
}

void ResumoPDVGravar(TClientDataSet& t, const TResumoPDVSomas& s)
{
    const TResumoPDVIndices i = ResumoPDV_Calcular(s);
    t.FieldByName("CA").AsInteger(s.CA);
    t.FieldByName("CC").AsInteger(s.CC);
    t.FieldByName("TC").AsFloat(i.TC);
    t.FieldByName("CV").AsFloat(i.CV);
    t.FieldByName("VP").AsFloat(s.VP);
    t.FieldByName("PA").AsFloat(i.PA);
    t.FieldByName("VF").AsCurrency(s.VF);
    t.FieldByName("PM").AsCurrency(i.PM);
    t.FieldByName("VA").AsCurrency(i.VA);
    t.FieldByName("QtProdVendaCalcados").AsInteger(s.QtCalcados);
    t.FieldByName("QtProdVendaAcessorios").AsInteger(s.QtAcessorios);
    t.FieldByName("MediaCalcadosClientes").AsFloat(i.MediaCalcadosClientes);
    t.FieldByName("MediaAcessorioCalcados").AsFloat(i.MediaAcessorioCalcados);
}

// One table line of the result, before its sums.
struct TResumoPDVLinha {
    std::string Loja, DescLoja, Vendedor, NomeVend;
    TDateTime Data = 0;
    TResumoPDVSomas Somas;
};

} // namespace

TResumoPDV::TResumoPDV(TComponent* AOwner) : TComponent(AOwner)
{
    ResumoPDVCriarTabela(cdsPdvLoja01, "cdsPdvLoja01", false);
    ResumoPDVCriarTabela(cdsPdvVend01, "cdsPdvVend01", true);
}

TResumoPDV::~TResumoPDV() = default;

void TResumoPDV::Passo(const std::string& pTexto)
{
    if (OnPasso)
        OnPasso(pTexto);
}

void TResumoPDV::Limpar()
{
    for (TClientDataSet* t : {&cdsPdvLoja01, &cdsPdvVend01}) {
        t->Filtered(false);
        t->Filter("");
        t->IndexFieldNames("");
        t->Open();
        t->EmptyDataSet();
    }
}

bool TResumoPDV::ResumoPDV_Emitir(TIBCConnection& pConexao, const TResumoMensalFiltro& pFiltro)
{
    Limpar();
    // Every statement reads one snapshot and commits nothing.
    TIBCTransaction leitura(pConexao);
    leitura.ReadOnly(true);
    leitura.DefaultCloseAction(taRollback);
    TIBCQuery q(pConexao);
    q.Transaction(&leitura);
    core::TSqlParametros parametros;
    Passo("Consultando atendimentos e vendas");
    if (!core::Sql_Abrir(q, ResumoPDV_Sql(pFiltro, parametros), parametros, true) || q.IsEmpty())
        return false;

    // The rows in the result's order; the store rows add up their sellers' rows of the day.
    std::vector<TResumoPDVLinha> lojas, vendedores;
    std::map<std::pair<std::string, TDateTime>, size_t> indiceLoja;
    std::map<std::tuple<std::string, std::string, TDateTime>, size_t> indiceVendedor;
    TField &fLoja = q.FieldByName("LOJA"), &fDesc = q.FieldByName("LKLOJA01_DESCLOJA"),
           &fData = q.FieldByName("DATA"), &fVend = q.FieldByName("VENDEDOR"),
           &fNome = q.FieldByName("LKVEND01_NOMEVEND"), &fCA = q.FieldByName("CA"), &fCC = q.FieldByName("CC"),
           &fVF = q.FieldByName("VF"), &fVP = q.FieldByName("VP"), &fCalc = q.FieldByName("QTPRODVENDACALCADOS"),
           &fAcess = q.FieldByName("QTPRODVENDAACESSORIOS");
    Passo("Acumulando");
    for (q.First(); !q.Eof(); q.Next()) {
        TResumoPDVLinha l;
        l.Loja = Trim(fLoja.AsString());
        l.DescLoja = fDesc.AsString();
        l.Vendedor = Trim(fVend.AsString());
        l.NomeVend = fNome.AsString();
        l.Data = std::floor(fData.AsDateTime());
        l.Somas.CA = fCA.AsInteger();
        l.Somas.CC = fCC.AsInteger();
        l.Somas.VF = fVF.AsCurrency();
        l.Somas.VP = fVP.AsFloat();
        l.Somas.QtCalcados = int(std::lround(fCalc.AsFloat()));
        l.Somas.QtAcessorios = int(std::lround(fAcess.AsFloat()));
        const auto [il, novaLoja] = indiceLoja.try_emplace({l.Loja, l.Data}, lojas.size());
        if (novaLoja) {
            lojas.push_back(l);
            lojas.back().Vendedor.clear();
            lojas.back().NomeVend.clear();
        } else
            lojas[il->second].Somas += l.Somas;
        const auto [iv, novoVendedor] = indiceVendedor.try_emplace({l.Loja, l.Vendedor, l.Data}, vendedores.size());
        if (novoVendedor)
            vendedores.push_back(l);
        else
            vendedores[iv->second].Somas += l.Somas;
    }
    q.Close();

    const auto gravar = [](TClientDataSet& t, const std::vector<TResumoPDVLinha>& linhas, bool pVendedor) {
        t.DisableControls();
        for (const TResumoPDVLinha& l : linhas) {
            t.Append();
            t.FieldByName("Data").AsDateTime(l.Data);
            t.FieldByName("DiaDaSemana").AsString(core::Data_DiaDaSemanaNome(l.Data));
            t.FieldByName("Loja").AsString(l.Loja);
            t.FieldByName("lkLoja01_DescLoja").AsString(l.DescLoja);
            if (pVendedor) {
                t.FieldByName("Vendedor").AsString(l.Vendedor);
                t.FieldByName("lkVend01_NomeVend").AsString(l.NomeVend);
            }
            ResumoPDVGravar(t, l.Somas);
            t.Post();
        }
        t.EnableControls();
    };
    gravar(cdsPdvLoja01, lojas, false);
    gravar(cdsPdvVend01, vendedores, true);
    cdsPdvLoja01.IndexFieldNames("Loja;Data");
    cdsPdvVend01.IndexFieldNames("Loja;Vendedor;Data");
    cdsPdvLoja01.First();
    cdsPdvVend01.First();
    return true;
}

// ---------------------------------------------------------------- the workbook

namespace {

// The columns of the figures in one exported table: the seller table has its seller's name one column before.
struct TResumoPDVColunas {
    int CA, CC, TC, CV, PA, VA, VP, VF, PM, Calc, Acess;
    explicit TResumoPDVColunas(bool pAnalitico)
    {
        const int o = pAnalitico ? 1 : 0;
        CA = 5 + o, CC = 6 + o, TC = 7 + o, CV = 8 + o, PA = 9 + o, VA = 10 + o, VP = 11 + o, VF = 12 + o,
        PM = 13 + o, Calc = 14 + o, Acess = 15 + o;
    }
};

std::string ResumoPDVLetra(int pColuna)
{
    std::string l;
    core::Excel_ColunaLetra(pColuna, l);
    return l;
}

// The ratio cells of a sub-total or total line, over the line's own sums.
bool ResumoPDVFormulas(int r, const TResumoPDVColunas& c)
{
    const std::string n = std::to_string(r);
    const auto cel = [&](int coluna) { return ResumoPDVLetra(coluna) + n; };
    return core::Excel_EscreveFormula(r, c.TC, "=(" + cel(c.CC) + "/" + cel(c.CA) + ")*100", 2) &&
           core::Excel_EscreveFormula(r, c.CV, "=(100 / " + cel(c.TC) + ")*100", 2) &&
           core::Excel_EscreveFormula(r, c.PA, "=(" + cel(c.VP) + " / " + cel(c.CC) + ")", 2) &&
           core::Excel_EscreveFormula(r, c.VA, "=(" + cel(c.VF) + " / " + cel(c.CC) + ")", 2) &&
           core::Excel_EscreveFormula(r, c.PM, "=(" + cel(c.VF) + " / " + cel(c.VP) + ")", 2);
}

// A line summing the listed sub-total rows, with its ratios.
bool ResumoPDVLinhaDeTotais(int r, const std::string& pRotulo, const core::TDynamicIntArray& pLinhas,
                            const TResumoPDVColunas& c, bool pBolinto)
{
    if (!core::Excel_EscreveCelula(r, 1, pRotulo, 0))
        return false;
    std::vector<std::pair<int, int>> somas = {{c.CA, 0}, {c.CC, 0}, {c.VP, 2}, {c.VF, 2}};
    if (pBolinto) {
        somas.emplace_back(c.Calc, 2);
        somas.emplace_back(c.Acess, 2);
    }
    for (const auto& [coluna, casas] : somas)
        if (!core::Excel_FormulaLinhas(r, coluna, 0, ResumoPDVLetra(coluna), pLinhas, casas))
            return false;
    return ResumoPDVFormulas(r, c);
}

} // namespace

bool TResumoPDV::PDV_ExportarExcel(bool pAnalitico, const std::string& pTitulo, const TResumoMensalFiltro& pFiltro,
                                   const std::string& pLojas, bool pBolinto)
{
    TClientDataSet& t = pAnalitico ? cdsPdvVend01 : cdsPdvLoja01;
    vLinhasSubTotais.clear();
    vLinhasTotaisLoja.clear();
    vLinhaTotal = 0;
    std::vector<std::string> ocultar;
    if (pAnalitico)
        ocultar.push_back("Vendedor");
    if (!pBolinto)
        ocultar.insert(ocultar.end(), kResumoPDVCamposBolinto.begin(), kResumoPDVCamposBolinto.end());
    // The fields keep the visibility the grids gave them, the filter goes and the table is back on its first
    // row, however the export ends.
    struct Restaurar {
        TClientDataSet& t;
        std::vector<std::pair<TField*, bool>> campos;
        ~Restaurar()
        {
            for (auto& [campo, visivel] : campos)
                campo->Visible(visivel);
            t.Filtered(false);
            t.Filter("");
            if (t.Active())
                t.First();
        }
    } restaurar{t, {}};
    for (const std::string& nome : ocultar) {
        TField& f = t.FieldByName(nome);
        restaurar.campos.emplace_back(&f, f.Visible());
        f.Visible(false);
    }

    Passo("Gerando arquivo Excel");
    if (!core::Excel_Abre())
        return false;
    core::Excel_Linha = 1;
    core::Excel_Coluna = 1;
    if (!core::Excel_EscreveCelula(1, 1, pTitulo, 0) || !core::Excel_Borda(1, 1, 4, 1) ||
        !core::Excel_EscrevePeriodo(2, 1, "Período de : ", pFiltro.Data1, pFiltro.Data2))
        return false;
    int linha = 2;
    if (!pLojas.empty()) {
        if (!core::Excel_EscreveRotuloValor(3, 1, "Loja(s) : ", pLojas))
            return false;
        linha = 3;
    }

    Passo("[Agrupando]");
    std::vector<std::pair<std::string, std::string>> chaves;
    t.Filtered(false);
    for (t.First(); !t.Eof(); t.Next()) {
        std::pair<std::string, std::string> k{t.FieldByName("Loja").AsString(),
                                              pAnalitico ? t.FieldByName("Vendedor").AsString() : ""};
        if (chaves.empty() || chaves.back() != k)
            chaves.push_back(k);
    }

    const TResumoPDVColunas c(pAnalitico);
    core::TDynamicIntArray daLoja;
    for (size_t i = 0; i < chaves.size(); ++i) {
        const auto& [loja, vendedor] = chaves[i];
        Passo(pAnalitico ? "[Loja: " + loja + " Vendedor: " + vendedor + "]" : "[Loja " + loja + "]");
        std::string filtro = "(Loja = " + core::Sql_Texto(loja) + ")";
        if (pAnalitico)
            filtro += " and (Vendedor = " + core::Sql_Texto(vendedor) + ")";
        core::Cds_Filtrar(t, filtro);
        const int registros = t.RecordCount();
        linha += 2;
        if (!core::Excel_ExportaClientDataSet(linha, 1, t, true, false))
            return false;
        const int r = linha + registros + 1;
        if (!core::Excel_EscreveCelula(r, 1, "Sub Total:", 0))
            return false;
        // The export sums without decimals; all but the counts take 2.
        std::vector<int> comCasas = {c.VP, c.VF};
        if (pBolinto)
            comCasas.insert(comCasas.end(), {c.Calc, c.Acess});
        for (int coluna : comCasas)
            if (registros > 0 &&
                !core::Excel_FormulaColuna(r, coluna, 0, ResumoPDVLetra(coluna), linha + 1, r - 1, 2))
                return false;
        if (!ResumoPDVFormulas(r, c))
            return false;
        vLinhasSubTotais.push_back(r);
        daLoja.push_back(r);
        linha = r;
        if (pAnalitico && (i + 1 == chaves.size() || chaves[i + 1].first != loja)) {
            linha += 1;
            if (!ResumoPDVLinhaDeTotais(linha, "Total loja " + loja + ":", daLoja, c, pBolinto))
                return false;
            vLinhasTotaisLoja.push_back(linha);
            daLoja.clear();
        }
    }
    t.Filtered(false);
    t.Filter("");
    linha += 2;
    if (!ResumoPDVLinhaDeTotais(linha, "Total:", vLinhasSubTotais, c, pBolinto))
        return false;
    vLinhaTotal = linha;
    return core::Excel_Mostra(true);
}

} // namespace relatorios
