// uFrmBuscaProduto.cpp
#include "relatorios/uFrmBuscaProduto.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/BuscaMarcavel.h"
#include "shell/uDMMaster.h"

namespace relatorios {

TFrmBuscaProduto* FrmBuscaProduto = nullptr;

namespace {

const char* const cQryProduto =
    "select p.CODPROD, '-' as NUMERO, p.REFE, p.DESCR, f.GRUPO_FORN, p.CODFORN, f.NOME, p.GRUPO, g.TITULO,\r\n"
    "       sum(q.TOTAL) as ESTOQUE\r\n"
    "from PROD01 p\r\n"
    "inner join QTDA01 q on (q.CODPROD = p.CODPROD)\r\n"
    "inner join FORN01 f on (f.CODFORN = p.CODFORN)\r\n"
    "inner join GRUP01 g on (g.GRUPO = p.GRUPO)\r\n"
    "group by p.CODPROD, p.REFE, p.DESCR, f.GRUPO_FORN, p.CODFORN, f.NOME, p.GRUPO, g.TITULO\r\n"
    "order by p.DESCR";

struct TColunaProduto {
    const char* Coluna;
    int Tamanho;  // from this length on the text is compared whole
};
// By key: code, description, reference, approximate (description), barcode (looked up first), supplier, group.
constexpr TColunaProduto cColunasProduto[] = {{"codprod", 5}, {"descr", 50}, {"refe", 15}, {"descr", 50},
                                     {"codbarra", 13}, {"nome", 35}, {"titulo", 35}};

} // namespace

TBuscaProdutoSelecao BuscaProduto_Resultado(TDataSet& pLista)
{
    TBuscaProdutoSelecao r;
    for (pLista.First(); !pLista.Eof(); pLista.Next()) {
        if (!pLista.FieldByName("Checar").AsBoolean())
            continue;
        if (r.Codigos.empty())
            r.Tipo = pLista.FieldByName("DESCR").AsString();
        r.Codigos.push_back(pLista.FieldByName("CODPROD").AsString());
    }
    pLista.First();
    r.Selecao = Busca_CondicaoIgual(" ", "CODPROD", r.Codigos);
    if (r.Codigos.size() > 1)
        r.Tipo = "VÁRIOS";
    return r;
}

std::string BuscaProduto_Condicao(const std::string& pCampo, const std::vector<std::string>& pCodigos,
                                  core::TSqlParametros& pParametros)
{
    return Busca_Condicao(pCampo, "PRODUTO", pCodigos, pParametros);
}

std::string BuscaProduto_Sql(const std::string& pQryInicial, TBuscaProdutoChave pChave, const std::string& pTexto,
                             core::TSqlParametros& pParametros)
{
    const TColunaProduto& c = cColunasProduto[pChave == bpCodBarra ? bpCodigo : pChave];
    std::string condicao;
    if (pChave == bpCodigo || pChave == bpCodBarra)
        condicao = cadastros::Sql_LikeCondicao(c.Coluna, "PARAM", core::Str_ZerosAEsquerda(pTexto, 5), "", "",
                                               pParametros);
    else if (pChave == bpAproximada)
        condicao = cadastros::Sql_LikeCondicao(c.Coluna, "PARAM", pTexto, "%", "%", pParametros);
    else
        condicao = cadastros::Sql_LikeCondicao(c.Coluna, "PARAM", pTexto, "",
                                               core::TextoTamanho(pTexto) < c.Tamanho ? "%" : "", pParametros);
    return " SELECT P2.*  FROM ( \r\n\r\n" + pQryInicial + "\r\n\r\n) P2 \r\n WHERE 1=1\r\n AND " + condicao +
           " ORDER BY " + c.Coluna + ", descr ";
}

std::string BuscaProduto_CodigoDaBarra(TIBCQuery& pBuscaQTDA01, TIBCQuery& pBuscaDEVI01, const std::string& pCodigo)
{
    if (Trim(pCodigo).empty())  // no stock row without a barcode stands for one
        return {};
    const auto produto = [&pCodigo](TIBCQuery& q, const char* pSelect, const char* pColuna) {
        core::TSqlParametros p;
        std::string codProd;
        if (core::Sql_Abrir(q, std::string(pSelect) + cadastros::Sql_IgualTexto(pColuna, "CODIGO", pCodigo, p), p) &&
            !q.IsEmpty())
            codProd = q.FieldByName("CODPROD").AsString();
        q.Close();
        return codProd;
    };
    const std::string codProd = produto(pBuscaQTDA01, "select CODBARRA, CODPROD, NUMERO from QTDA01 where ", "CODBARRA");
    return codProd.empty() ? produto(pBuscaDEVI01, "select CODCLIE, CODPROD, DEFEITO from DEVI01 where ", "DEFEITO")
                           : codProd;
}

TFrmBuscaProduto::TFrmBuscaProduto(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "FrmBuscaProduto",
                         .Titulo = "Selecão de Vários Produtos",
                         .Largura = 760,
                         .Altura = 500,
                         .Posicao = poDesktopCenter,
                         .AlturaPesquisa = 50,
                         .Chaves = {{"Código", 5},
                                    {"Descrição", 34},
                                    {"Referência", 15},
                                    {"Aproximada", 34},
                                    {"Cod Barra", 13},
                                    {"Fornecedor", 0},
                                    {"Grupo", 0}},
                         .ChaveInicial = bpDescricao,
                         .LarguraChaves = 110,
                         .LarguraTexto = 300,
                         .Pesquisar = "&Pesquisar",
                         .Colunas = {{"lk_Checar", "  ", 16},
                                     {"CODPROD", "Código", 50},
                                     {"REFE", "Referência", 100},
                                     {"DESCR", "Descrição", 250},
                                     {"ESTOQUE", "Estoque", 60},
                                     {"NOME", "Fornecedor", 120},
                                     {"TITULO", "Grupo", 100}},
                         .Multiselecao = true,
                         .Faixa = true,
                         .Ok = "&OK"})
{
    ibqProduto.Name("ibqProduto");
    ibqProduto.SQL(cQryProduto);
    qBuscaBarrasQTDA01.Name("qBuscaBarrasQTDA01");
    qBuscaBarrasDEVI01.Name("qBuscaBarrasDEVI01");
    cdsProduto.Name("cdsProduto");
    cdsProduto.CriarComCampos({{"Checar", ftBoolean},
                               {"lk_Checar", ftString, 1},
                               {"CODPROD", ftString, 5},
                               {"NUMERO", ftString, 3},
                               {"REFE", ftString, 30},
                               {"DESCR", ftString, 50},
                               {"ESTOQUE", ftFloat},
                               {"NOME", ftString, 60},
                               {"TITULO", ftString, 50}});
    cdsProduto.BeforePost = [](TDataSet& ds) { core::Multiselecao_Marca(ds); };
    vQry_Inicial = ibqProduto.SQL();

    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    AoPesquisar = [this] { Pesquisar(); };
    AoConfirmar = [this] { return Confirmar(); };
}

TFrmBuscaProduto::~TFrmBuscaProduto()
{
    cdsProduto.BeforePost = nullptr;
    if (FrmBuscaProduto == this)
        FrmBuscaProduto = nullptr;
}

void TFrmBuscaProduto::FormShow(TObject*)
{
    AplicarMoldura();
    FecharAviso();
    // The list starts empty, on the description.
    cdsProduto.EmptyTable();
    cbxOpcoes->ItemIndex(bpDescricao);
    MudarChave();
}

void TFrmBuscaProduto::FormClose(TObject*, TCloseAction&)
{
    FecharAviso();
    ibqProduto.Close();
}

bool TFrmBuscaProduto::Pesquisar()
{
    FecharAviso();
    for (TIBCQuery* q : {&ibqProduto, &qBuscaBarrasQTDA01, &qBuscaBarrasDEVI01})
        if (!q->Connection() && shell::DMMaster)
            q->Connection(&shell::DMMaster->IBServer);
    TBuscaProdutoChave chave = TBuscaProdutoChave(Chave());
    std::string texto = edPesquisa->Text();
    bool buscar = true;
    if (chave == bpCodBarra) {
        texto = BuscaProduto_CodigoDaBarra(qBuscaBarrasQTDA01, qBuscaBarrasDEVI01, Trim(texto));
        buscar = !texto.empty();
        if (buscar)
            edPesquisa->Text(texto);
        chave = bpCodigo;
    }
    // The rows of a search replace the list, ticks and all.
    Lista.Preencher([&](TDataSet&) {
        cdsProduto.EmptyTable();
        core::TSqlParametros p;
        if (buscar && core::Sql_Abrir(ibqProduto, BuscaProduto_Sql(vQry_Inicial, chave, texto, p), p, true)) {
            for (ibqProduto.First(); !ibqProduto.Eof(); ibqProduto.Next()) {
                cdsProduto.Append();
                cdsProduto.FieldByName("Checar").AsBoolean(false);
                for (const char* campo : {"CODPROD", "NUMERO", "REFE", "DESCR", "ESTOQUE", "NOME", "TITULO"})
                    cdsProduto.FieldByName(campo).Value(ibqProduto.FieldByName(campo).Value());
                cdsProduto.Post();
            }
        }
        ibqProduto.Close();
        cdsProduto.First();
    });
    return Listou();
}

bool TFrmBuscaProduto::Confirmar()
{
    TBuscaProdutoSelecao r = Lista.SemGrade([](TDataSet& d) { return BuscaProduto_Resultado(d); });
    str_selecao = std::move(r.Selecao);
    v_tipo = std::move(r.Tipo);
    vCodigos = std::move(r.Codigos);
    // Confirmed or not, the dialog ends by closing.
    Close();
    return false;
}

} // namespace relatorios
