// ProdutosMaisVendidos.cpp
#include "relatorios/ProdutosMaisVendidos.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaArray.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaExcel.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/FiltroRelatorio.h"
#include "shell/uEmpresaPerfil.h"
#include <map>
#include <memory>
#include <utility>

namespace relatorios {

namespace {

// The item's sign: sales and pre-sale items count up, returns (and pre-sale items returned, 'T5') down.
const char* const cMaisVendidosSinal =
    "case when ( (m.tipo='1') or ((m.Tipo='B') and (m.PedidoOrigem is null or m.PedidoOrigem<>'T5')) ) then (1) "
    "else case when ( (m.tipo='5') or ((m.Tipo='B') and (m.PedidoOrigem='T5')) ) then (-1) else 0 end end";

std::string MaisVendidosSoma(const std::string& pExpressao, const char* pNome)
{
    return "           coalesce(sum(" + pExpressao + " * (" + cMaisVendidosSinal + ")), 0) as " + pNome;
}

void MaisVendidosCampos(TVirtualTable& t, std::initializer_list<TFieldDef> campos,
                        std::initializer_list<std::pair<const char*, const char*>> rotulos)
{
    t.CriarComCampos(campos);
    for (const auto& [campo, rotulo] : rotulos)
        t.FieldByName(campo).DisplayLabel(rotulo);
}

// What a store row or a product row adds up while the rows come in.
struct TMaisVendidosSoma {
    std::string Loja, Nome, Refe, CodProd, Numero, Descr, CodBarra;
    double Estoque = 0, Qtdade = 0;
    Currency PCustoTotal, PrecoTotal, PrecoBrutoTotal;
    double PercVenda = 0;
};

Currency MaisVendidosUnitario(Currency pTotal, double pQtdade)
{
    return pQtdade == 0 ? Currency() : Currency::DeDouble(core::Arredonda(pTotal.ToDouble() / pQtdade, 2));
}

void MaisVendidosValores(TDataSet& t, const TMaisVendidosSoma& s)
{
    t.FieldByName("Loja").AsString(s.Loja);
    t.FieldByName("lkLoja01_DescLoja").AsString(s.Nome);
    t.FieldByName("Estoque").AsFloat(s.Estoque);
    t.FieldByName("Qtdade").AsFloat(s.Qtdade);
    t.FieldByName("PCustoTotal").AsCurrency(s.PCustoTotal);
    t.FieldByName("PrecoBrutoTotal").AsCurrency(s.PrecoBrutoTotal);
    t.FieldByName("PrecoTotal").AsCurrency(s.PrecoTotal);
    t.FieldByName("PCusto").AsCurrency(MaisVendidosUnitario(s.PCustoTotal, s.Qtdade));
    t.FieldByName("PrecoBruto").AsCurrency(MaisVendidosUnitario(s.PrecoBrutoTotal, s.Qtdade));
    t.FieldByName("Preco").AsCurrency(MaisVendidosUnitario(s.PrecoTotal, s.Qtdade));
    t.FieldByName("PercVenda").AsFloat(s.PercVenda);
}

void MaisVendidosSomar(TMaisVendidosSoma& s, double pEstoque, double pQtdade, Currency pCusto, Currency pPreco,
                       Currency pBruto)
{
    s.Estoque += pEstoque;
    s.Qtdade += pQtdade;
    s.PCustoTotal += pCusto;
    s.PrecoTotal += pPreco;
    s.PrecoBrutoTotal += pBruto;
}

// A money column of the statement: exact for NUMERIC, to four decimals for the sold total (a double, see the
// statement).
Currency MaisVendidosMoeda(TField& f)
{
    return f.DataType() == ftFloat ? Currency::DeDouble(core::Arredonda(f.AsFloat(), 4)) : f.AsCurrency();
}

} // namespace

std::string MaisVendidos_CondicaoTipos(const std::string& pAlias, bool pVenda, bool pPreVenda)
{
    std::vector<std::string> tipos;
    if (pVenda) {
        tipos.push_back("'1'");
        tipos.push_back("'5'");
    }
    if (pPreVenda)
        tipos.push_back("'B'");
    std::string lista;
    for (const std::string& t : tipos)
        lista += (lista.empty() ? "" : ", ") + t;
    // Neither kind: the list would be empty and the statement invalid; only the released pre-sales remain.
    if (lista.empty())
        lista = "''";
    const std::string& A = pAlias;
    return "  and ( (" + A + ".tipo in (" + lista + ")) or (" + A + ".tipo='B' and " + A + ".CODACES='L') )\r\n";
}

std::string MaisVendidos_SqlLojas(const TMaisVendidosFiltro& pFiltro, core::TSqlParametros& pParametros)
{
    return "Select l.CodLoja, l.DescLoja\r\nfrom Loja01 l\r\nwhere (1=1)" +
           Filtro_E("l.CodLoja", "LOJA", pFiltro.Lojas, pParametros) + "\r\norder by l.CodLoja, l.DescLoja";
}

std::string MaisVendidos_Sql(const TMaisVendidosFiltro& pFiltro, TDataSet& pCdsLoja,
                             core::TSqlParametros& pParametros)
{
    const std::string nl = "\r\n";
    std::string s = "with Tbl_Qtda01 as (" + nl + cadastros::Qtda01_SqlEstoquePorLoja(pCdsLoja, 6, true) + nl +
                    "), " + nl + "Tbl_Movi01_Soma as (" + nl +
                    "    select p1.Loja, M.CodProd, M.Numero," + nl +
                    MaisVendidosSoma("M.Qtdade", "Qtdade") + "," + nl +
                    MaisVendidosSoma("(M.Qtdade*M.PCusto)", "PCustoTotal") + "," + nl +
                    MaisVendidosSoma("(case when M.Preco_Bruto<> 0 then (M.Qtdade*M.Preco_Bruto) else "
                                     "(M.Qtdade*M.Preco) end)",
                                     "PrecoBrutoTotal") +
                    "," + nl +
                    // The discount's share in double precision: the exact NUMERIC product of four scaled
                    // factors leaves too few integer digits and overflows on ordinary sales.
                    MaisVendidosSoma("(case when p1.Bruto     <> 0 then (M.Qtdade*M.Preco) - "
                                     "((M.Qtdade*M.Preco)*(cast(p1.Desconto as double precision)/p1.Bruto)) "
                                     "else (M.Qtdade*M.Preco) end)",
                                     "PrecoTotal") +
                    nl + "    from Pedi01 P1" + nl +
                    "    inner join Movi01 M on (M.Pedido = P1.Pedido) and (M.Tipo in ('1', '5', 'B') )";
    if (pFiltro.SemNF)
        s += " and ( (P1.Nf is null) or (P1.Nf='') ) ";
    s += nl + "    where (1=1)" + nl + MaisVendidos_CondicaoTipos("P1", pFiltro.Venda, pFiltro.PreVenda);
    s += Filtro_E("p1.Loja", "LOJA", pFiltro.Lojas, pParametros);
    s += Filtro_E("p1.CodForn", "CLIE", pFiltro.Clientes, pParametros);
    s += Filtro_E("p1.Vendedor", "VEND", pFiltro.Vendedores, pParametros);
    s += nl + "      and (p1.data between " + Filtro_Dia("DATA1", pFiltro.Data1, pParametros) + " and " +
         Filtro_Dia("DATA2", pFiltro.Data2, pParametros) + ")" + nl +
         "      and ( ( (P1.Tipo in ('1', 'B') ) and exists(select pedido from rece01 r where r.pedido=p1.pedido) ) "
         "or (P1.Tipo='5') ) " + nl + "    group by p1.Loja, M.CodProd, M.Numero" + nl + ")" + nl;
    s += "select Mv1.Loja, Mv1.CodProd, Mv1.Numero, pr.Refe As LkProd01_Refe,  pr.Descr As LkProd01_Descr, " + nl +
         "Q.CodBarra, coalesce(Q.EstoqueAtual, 0) as Estoque, " + nl +
         "Mv1.Qtdade, Mv1.PCustoTotal, Mv1.PrecoTotal, Mv1.PrecoBrutoTotal " + nl + "from Tbl_Movi01_Soma Mv1 " +
         nl + "inner join Prod01 pr ON (Mv1.CodProd = Pr.CodProd) " + nl +
         "inner join Tbl_Qtda01 Q  ON (Mv1.CodProd=Q.CodProd) AND (Mv1.Numero = Q.Numero) and (Mv1.Loja=q.Loja)" +
         nl + "where (1=1)";
    s += Filtro_E("pr.CodForn", "FORN", pFiltro.Fornecedores, pParametros);
    s += Filtro_E("PR.COD_ARTIGO", "ART", pFiltro.Artigos, pParametros);
    s += Filtro_E("PR.COD_MARCA", "MARCA", pFiltro.Marcas, pParametros);
    s += Filtro_E("PR.GRUPO", "GRUPO", pFiltro.Grupos, pParametros);
    s += Filtro_E("PR.CODPROD", "PROD", pFiltro.Produtos, pParametros);
    s += nl + "  and ((coalesce(Mv1.qtdade, 0)<> 0) or (coalesce(Q.EstoqueAtual, 0) <> 0) or "
              "(coalesce(Mv1.PCustoTotal, 0)<> 0) or (coalesce(Mv1.PrecoTotal, 0)<> 0) or "
              "(coalesce(Mv1.PrecoBrutoTotal, 0)<> 0) ) ";
    if (pFiltro.QtMinimaAtiva) {
        s += nl + "  and (coalesce(Mv1.qtdade, 0) >= :QTMIN) ";
        pParametros.emplace_back("QTMIN", TValor(pFiltro.QtMinima));
    }
    return s + nl + "order by Qtdade desc, refe ASC, ESTOQUE desc ";
}

std::string MaisVendidos_SqlVendedores(const TMaisVendidosFiltro& pFiltro)
{
    std::string s = "select v.VENDEDOR, v.NOMEVEND \r\nfrom VEND01 v\r\nwhere ( (v.SITUACAO = 'A') or exists("
                    "select p.pedido from pedi01 p where (1=1)\r\n" +
                    MaisVendidos_CondicaoTipos("p", pFiltro.Venda, pFiltro.PreVenda) +
                    "          and (p.data between " + core::Sql_Data(pFiltro.Data1) + " and " +
                    core::Sql_Data(pFiltro.Data2) + ")\r\n          and (p.vendedor = v.vendedor) )) \r\n";
    if (!pFiltro.Lojas.empty())
        s += "  and (v.LojaVend in (" + core::Sql_TextoLista(pFiltro.Lojas) + "))\r\n";
    return s + "order by v.NOMEVEND";
}

std::vector<double> MaisVendidos_Percentuais(const std::vector<Currency>& pValores, Currency pTotal, size_t pResto)
{
    std::vector<double> r(pValores.size(), 0.0);
    if (pValores.empty() || pTotal == Currency())
        return r;
    const std::vector<Currency> partes =
        core::Valor_Ratear(Currency(100), pValores, pTotal, core::TRateioResto::Nenhum,
                           [](size_t, Currency v) { return core::TruncaCurr(v, 3); });
    Currency soma;
    for (size_t i = 0; i < partes.size(); ++i) {
        soma += partes[i];
        r[i] = partes[i].ToDouble();
    }
    if (pResto < r.size())
        r[pResto] = (partes[pResto] + (Currency(100) - soma)).ToDouble();
    return r;
}

std::string MaisVendidos_LinhaFiltros(const TMaisVendidosFiltro& pFiltro)
{
    std::string s = pFiltro.TextoLoja.empty() ? "TODAS AS LOJAS" : "LOJA(S) " + pFiltro.TextoLoja;
    for (const auto& [rotulo, texto] : {std::pair<const char*, const std::string*>{"FORNECEDOR(ES) ",
                                                                                   &pFiltro.TextoFornecedor},
                                        {"ARTIGO(S) ", &pFiltro.TextoArtigo},
                                        {"MARCA(S) ", &pFiltro.TextoMarca},
                                        {"GRUPO DE PRODUTOS(S) ", &pFiltro.TextoGrupo},
                                        {"PRODUTO(S) ", &pFiltro.TextoProduto}})
        if (!texto->empty())
            s += " | " + std::string(rotulo) + *texto;
    return s;
}

TProdutosMaisVendidos::TProdutosMaisVendidos()
{
    MaisVendidosCampos(cdsLoja, {{"CodLoja", ftString, 2}, {"DescLoja", ftString, 40}}, {});
    MaisVendidosCampos(cdsMaisVendidos_PorLoja,
                       {{"Loja", ftString, 2},
                        {"lkLoja01_DescLoja", ftString, 40},
                        {"Estoque", ftFloat},
                        {"Qtdade", ftFloat},
                        {"PCusto", ftCurrency},
                        {"PrecoBruto", ftCurrency},
                        {"Preco", ftCurrency},
                        {"PCustoTotal", ftCurrency},
                        {"PrecoBrutoTotal", ftCurrency},
                        {"PrecoTotal", ftCurrency},
                        {"PercVenda", ftFloat}},
                       {{"Loja", "Lj"},
                        {"lkLoja01_DescLoja", "Loja"},
                        {"Estoque", "Estq"},
                        {"Qtdade", "Qt.Vend"},
                        {"PCustoTotal", "P.Custo Total"},
                        {"PrecoBrutoTotal", "P.Venda Total"},
                        {"PrecoTotal", "P.Vendido Total"},
                        {"PercVenda", "%"}});
    MaisVendidosCampos(cdsMaisVendidos_PorProduto,
                       {{"Loja", ftString, 2},
                        {"lkLoja01_DescLoja", ftString, 40},
                        {"CodBarra", ftString, 19},
                        {"lkProduto", ftString, 90},
                        {"CodProd", ftString, 5},
                        {"Numero", ftString, 3},
                        {"lkProd01_Descr", ftString, 80},
                        {"lkProd01_Refe", ftString, 30},
                        {"Estoque", ftFloat},
                        {"Qtdade", ftFloat},
                        {"PCusto", ftCurrency},
                        {"PCustoTotal", ftCurrency},
                        {"PrecoBruto", ftCurrency},
                        {"PrecoBrutoTotal", ftCurrency},
                        {"Preco", ftCurrency},
                        {"PrecoTotal", ftCurrency},
                        {"PercVenda", ftFloat},
                        {"Markup", ftCurrency}},
                       {{"lkLoja01_DescLoja", "Loja"},
                        {"CodBarra", "Cod. Barra"},
                        {"lkProduto", "Produto"},
                        {"lkProd01_Refe", "Referência"},
                        {"Estoque", "Estq"},
                        {"Qtdade", "Qt.Vend"},
                        {"PCusto", "P.Custo Un."},
                        {"PCustoTotal", "P.Custo Total"},
                        {"PrecoBruto", "P.Venda Un."},
                        {"PrecoBrutoTotal", "P.Venda Total"},
                        {"Preco", "P.Vendido Un."},
                        {"PrecoTotal", "P.Vendido Total"},
                        {"PercVenda", "%"}});
    // Posting a product row names it and gives its markup.
    cdsMaisVendidos_PorProduto.BeforePost = [](TDataSet& t) {
        t.FieldByName("lkProduto").AsString(t.FieldByName("CodProd").AsString() + t.FieldByName("Numero").AsString() +
                                            " " + t.FieldByName("lkProd01_Descr").AsString().substr(0, 40));
        t.FieldByName("Markup").AsCurrency(core::IndiceMarkup(t.FieldByName("PrecoTotal").AsCurrency(),
                                                              t.FieldByName("PCustoTotal").AsCurrency()));
    };
}

bool TProdutosMaisVendidos::Gerar(TIBCConnection& pConexao, const TMaisVendidosFiltro& pFiltro,
                                  const std::function<void(const std::string&)>& pPasso)
{
    const auto passo = [&](const std::string& t) {
        if (pPasso)
            pPasso(t);
    };
    for (TVirtualTable* t : {&cdsLoja, &cdsMaisVendidos_PorLoja, &cdsMaisVendidos_PorProduto}) {
        t->Filtered(false);
        t->Filter("");
        t->IndexFieldNames("");
        t->EmptyTable();
    }
    vListLoja.clear();

    // Both statements read one snapshot and commit nothing; the transaction ends with them.
    TIBCTransaction leitura(pConexao);
    leitura.ReadOnly(true);
    leitura.DefaultCloseAction(taRollback);
    TIBCQuery q(pConexao);
    q.Transaction(&leitura);

    passo("Abrindo lojas");
    core::TSqlParametros p;
    if (!core::Sql_Abrir(q, MaisVendidos_SqlLojas(pFiltro, p), p, true))
        return false;
    std::map<std::string, std::string> nomes;
    for (q.First(); !q.Eof(); q.Next()) {
        cdsLoja.Append();
        cdsLoja.FieldByName("CodLoja").AsString(q.FieldByName("CODLOJA").AsString());
        cdsLoja.FieldByName("DescLoja").AsString(q.FieldByName("DESCLOJA").AsString());
        cdsLoja.Post();
        nomes[Trim(q.FieldByName("CODLOJA").AsString())] = q.FieldByName("DESCLOJA").AsString();
    }
    q.Close();
    if (cdsLoja.IsEmpty())
        return false;

    passo("Consultando movimentação das lojas");
    p.clear();
    if (!core::Sql_Abrir(q, MaisVendidos_Sql(pFiltro, cdsLoja, p), p, true))
        return false;

    passo("Recuperando movimentação das lojas");
    // The stores and products in the order they are met; with the reference grouping one product row per
    // store and reference.
    std::vector<TMaisVendidosSoma> lojas, produtos;
    std::map<std::string, size_t> indiceLoja;
    std::map<std::pair<std::string, std::string>, size_t> indiceRefe;
    TField &fLoja = q.FieldByName("LOJA"), &fCod = q.FieldByName("CODPROD"), &fNum = q.FieldByName("NUMERO"),
           &fRefe = q.FieldByName("LKPROD01_REFE"), &fDescr = q.FieldByName("LKPROD01_DESCR"),
           &fBarra = q.FieldByName("CODBARRA"), &fEst = q.FieldByName("ESTOQUE"), &fQt = q.FieldByName("QTDADE"),
           &fCusto = q.FieldByName("PCUSTOTOTAL"), &fPreco = q.FieldByName("PRECOTOTAL"),
           &fBruto = q.FieldByName("PRECOBRUTOTOTAL");
    for (q.First(); !q.Eof(); q.Next()) {
        const std::string loja = Trim(fLoja.AsString());
        const double est = fEst.AsFloat(), qt = fQt.AsFloat();
        const Currency custo = MaisVendidosMoeda(fCusto), preco = MaisVendidosMoeda(fPreco),
                       bruto = MaisVendidosMoeda(fBruto);
        auto [il, nova] = indiceLoja.try_emplace(loja, lojas.size());
        if (nova) {
            TMaisVendidosSoma s;
            s.Loja = loja;
            const auto n = nomes.find(loja);
            s.Nome = n == nomes.end() ? "?" : n->second;
            lojas.push_back(s);
        }
        MaisVendidosSomar(lojas[il->second], est, qt, custo, preco, bruto);
        const std::string refe = fRefe.AsString();
        size_t ip = produtos.size();
        if (pFiltro.AgruparPorReferencia) {
            auto [ir, novo] = indiceRefe.try_emplace({loja, refe}, produtos.size());
            ip = ir->second;
            if (novo)
                produtos.push_back({});
        } else
            produtos.push_back({});
        TMaisVendidosSoma& pr = produtos[ip];
        if (pr.Loja.empty()) {
            pr.Loja = loja;
            pr.Nome = lojas[il->second].Nome;
            pr.Refe = refe;
            if (!pFiltro.AgruparPorReferencia) {
                pr.CodProd = fCod.AsString();
                pr.Numero = fNum.AsString();
                pr.Descr = fDescr.AsString();
                pr.CodBarra = fBarra.AsString();
            }
        }
        MaisVendidosSomar(pr, est, qt, custo, preco, bruto);
    }
    q.Close();
    if (produtos.empty())
        return false;

    // The shares: of each store in the grand total, the rest to the first store; of each product in its store,
    // the rest to the store's product of the greatest share.
    Currency total;
    std::vector<Currency> totaisLoja;
    for (const TMaisVendidosSoma& l : lojas) {
        total += l.PrecoTotal;
        totaisLoja.push_back(l.PrecoTotal);
    }
    for (size_t i = 0; i < lojas.size(); ++i) {
        passo("Calculando coluna \"%\" da loja " + lojas[i].Loja);
        std::vector<size_t> dela;
        std::vector<Currency> valores;
        for (size_t k = 0; k < produtos.size(); ++k)
            if (produtos[k].Loja == lojas[i].Loja) {
                dela.push_back(k);
                valores.push_back(produtos[k].PrecoTotal);
            }
        std::vector<double> perc = MaisVendidos_Percentuais(valores, lojas[i].PrecoTotal, valores.size());
        size_t maior = 0;
        for (size_t k = 1; k < perc.size(); ++k)
            if (perc[k] > perc[maior])
                maior = k;
        perc = MaisVendidos_Percentuais(valores, lojas[i].PrecoTotal, maior);
        for (size_t k = 0; k < dela.size(); ++k)
            produtos[dela[k]].PercVenda = perc[k];
    }
    const std::vector<double> percLojas = MaisVendidos_Percentuais(totaisLoja, total, 0);
    for (size_t i = 0; i < lojas.size(); ++i)
        lojas[i].PercVenda = percLojas[i];

    for (const TMaisVendidosSoma& l : lojas) {
        cdsMaisVendidos_PorLoja.Append();
        MaisVendidosValores(cdsMaisVendidos_PorLoja, l);
        cdsMaisVendidos_PorLoja.Post();
    }
    TVirtualTable& t = cdsMaisVendidos_PorProduto;
    t.DisableControls();
    for (const TMaisVendidosSoma& pr : produtos) {
        t.Append();
        MaisVendidosValores(t, pr);
        t.FieldByName("lkProd01_Refe").AsString(pr.Refe);
        t.FieldByName("CodProd").AsString(pr.CodProd);
        t.FieldByName("Numero").AsString(pr.Numero);
        t.FieldByName("lkProd01_Descr").AsString(pr.Descr);
        t.FieldByName("CodBarra").AsString(pr.CodBarra);
        t.Post();
        int ja = -1;
        if (!core::ArrayIndiceString(vListLoja, pr.Loja, ja))
            vListLoja.push_back(pr.Loja);
    }
    t.EnableControls();
    Ordenar();
    return true;
}

void TProdutosMaisVendidos::Ordenar()
{
    if (shell::Empresa_Perfil("QOX") || shell::Empresa_Perfil("KWX")) {
        cdsMaisVendidos_PorLoja.IndexFieldNames("Qtdade:D;Estoque:D");
        cdsMaisVendidos_PorProduto.IndexFieldNames("Loja;Qtdade:D;PercVenda:D");
    } else {
        cdsMaisVendidos_PorLoja.IndexFieldNames("Loja;PercVenda:D");
        cdsMaisVendidos_PorProduto.IndexFieldNames("Loja;PercVenda:D");
    }
    cdsMaisVendidos_PorLoja.First();
    cdsMaisVendidos_PorProduto.First();
}

bool TProdutosMaisVendidos::ExportarExcel(const std::string& pTitulo, const TMaisVendidosFiltro& pFiltro,
                                          bool pSintetico, bool pAnalitico)
{
    TVirtualTable &lojas = cdsMaisVendidos_PorLoja, &prods = cdsMaisVendidos_PorProduto;
    const bool refe = pFiltro.AgruparPorReferencia;
    std::vector<TField*> ocultos;
    for (const char* c : {"Loja", "PCusto", "PrecoBruto", "Preco"})
        ocultos.push_back(&lojas.FieldByName(c));
    for (const char* c : {"Loja", "CodProd", "Numero", "lkProd01_Descr"})
        ocultos.push_back(&prods.FieldByName(c));
    if (refe)
        for (const char* c : {"lkProduto", "CodBarra", "PCusto", "PrecoBruto", "Preco"})
            ocultos.push_back(&prods.FieldByName(c));
    // The hidden fields come back and the product table's filter goes, however the export ends.
    struct Reexibir {
        std::vector<TField*>& campos;
        TVirtualTable& prods;
        ~Reexibir()
        {
            for (TField* f : campos)
                f->Visible(true);
            prods.Filtered(false);
            prods.Filter("");
        }
    } reexibir{ocultos, prods};
    for (TField* f : ocultos)
        f->Visible(false);
    m_linhasTotais.clear();

    if (!core::Excel_Abre())
        return false;
    core::Excel_Linha = 1;
    core::Excel_Coluna = 1;
    if (!core::Excel_EscreveCelula(1, 1, pTitulo, 0))
        return false;
    int linha = 1;
    for (const auto& [rotulo, texto] : {std::pair<const char*, const std::string*>{"Loja: ", &pFiltro.TextoLoja},
                                        {"Fornecedor: ", &pFiltro.TextoFornecedor},
                                        {"Artigo: ", &pFiltro.TextoArtigo},
                                        {"Marca: ", &pFiltro.TextoMarca},
                                        {"Grupo de produto: ", &pFiltro.TextoGrupo},
                                        {"Produtos: ", &pFiltro.TextoProduto}})
        if (!texto->empty() && !core::Excel_EscreveRotuloValor(++linha, 1, rotulo, *texto))
            return false;
    if (pSintetico) {
        linha += 2;
        if (!core::Excel_ExportaVirtualTable(linha, refe ? 2 : 4, lojas, true, true))
            return false;
        linha += lojas.RecordCount() + 2;
    }
    if (pAnalitico) {
        for (const std::string& loja : vListLoja) {
            prods.Filter("(Loja=" + core::Sql_Texto(loja) + ")");
            prods.Filtered(true);
            linha += 2;
            if (!core::Excel_ExportaVirtualTable(linha, 1, prods, true, true))
                return false;
            linha += prods.RecordCount() + 2;
            m_linhasTotais.push_back(linha);
            // The sums of unit values mean nothing.
            if (!refe)
                for (int coluna : {7, 9, 11})
                    if (!core::Excel_EscreveCelula(linha, coluna, "", 3))
                        return false;
        }
        prods.Filtered(false);
        prods.Filter("");
        linha += 2;
        if (!core::Excel_EscreveCelula(linha, 1, "Total:", 0))
            return false;
        for (const char* letra : refe ? std::vector<const char*>{"C", "D", "E", "F", "G"}
                                      : std::vector<const char*>{"E", "F", "H", "J", "L"}) {
            const int coluna = letra[0] - 'A' + 1;
            if (!core::Excel_FormulaLinhas(linha, coluna, 0, letra, m_linhasTotais, 2))
                return false;
        }
    }
    return core::Excel_Mostra(true);
}

} // namespace relatorios
