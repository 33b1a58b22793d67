// uFrmBuscaProdutoCodprodNumero.cpp
#include "fiscal/uFrmBuscaProdutoCodprodNumero.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"

namespace fiscal {

TFrmBuscaProdutoCodprodNumero* FrmBuscaProdutoCodprodNumero = nullptr;

namespace {

const char* const cQryInicial =
    "select P.CODPROD, Q.NUMERO, P.REFE, P.DESCR, F.GRUPO_FORN, P.CODFORN, F.NOME, P.GRUPO, G.TITULO,\r\n"
    "       sum(Q.TOTAL) as ESTOQUE\r\n"
    "from PROD01 P\r\n"
    "join QTDA01 Q on Q.CODPROD = P.CODPROD\r\n"
    "left join FORN01 F on F.CODFORN = P.CODFORN\r\n"
    "left join GRUP01 G on G.GRUPO = P.GRUPO\r\n"
    "group by P.CODPROD, Q.NUMERO, P.REFE, P.DESCR, F.GRUPO_FORN, P.CODFORN, F.NOME, P.GRUPO, G.TITULO\r\n"
    "order by P.DESCR, P.CODPROD, Q.NUMERO";
// The wrapping of the fiscal menu's callers.
const char* const cEnvolverInicio = " select * from( \r\n";
const char* const cEnvolverFim = "\r\n ) gr where (1 = 1) \r\n";
// Opens the list empty with its columns.
const char* const cTextoVazio = "FLAG1";

struct TOpcao {
    const char* Legenda;
    const char* Coluna;
    int Tamanho;        // length allowed in the search text (0: unchanged)
    int TamanhoColuna;  // the column's size in the list
};
const TOpcao cOpcoes[] = {
    {"Código", "codprod", 5, 5},       {"Descrição", "descr", 34, 50},  {"Referência", "refe", 15, 15},
    {"Aproximada", "descr", 34, 50},   {"Cod Barra", "codbarra", 13, 0}, {"Fornecedor", "nome", 0, 35},
    {"Grupo", "titulo", 0, 35},
};
constexpr int cQtdOpcoes = sizeof(cOpcoes) / sizeof(cOpcoes[0]);

const TOpcao& Opcao(int pOpcao)
{
    return cOpcoes[pOpcao >= 0 && pOpcao < cQtdOpcoes ? pOpcao : bpoDescricao];
}

const char* const cCamposDaConsulta[] = {"CODPROD", "NUMERO", "REFE",  "DESCR",  "GRUPO_FORN",
                                         "CODFORN", "NOME",   "GRUPO", "TITULO", "ESTOQUE"};

std::vector<core::TPesquisaChave> Chaves()
{
    std::vector<core::TPesquisaChave> r;
    for (const TOpcao& o : cOpcoes)
        r.push_back({o.Legenda, o.Tamanho});
    return r;
}

} // namespace

std::string BuscaProduto_Coluna(int pOpcao)
{
    return Opcao(pOpcao).Coluna;
}

int BuscaProduto_Tamanho(int pOpcao)
{
    return Opcao(pOpcao).Tamanho;
}

std::string BuscaProduto_Codigo(const std::string& pCodProd, const std::string& pNumero)
{
    return core::ZerosEsquerda(pCodProd + pNumero, 14);
}

std::string BuscaProduto_Parametro(int pOpcao, const std::string& pColuna, const std::string& pTexto)
{
    if (pColuna == "codprod")
        return core::CompletaCaractere(pTexto, "E", "0", 5);
    const std::string escapado = cadastros::Sql_LikeEscapar(pTexto);
    if (pOpcao == bpoAproximada)
        return "%" + escapado + "%";
    int tamanho = 0;
    for (const TOpcao& o : cOpcoes)
        if (pColuna == o.Coluna)
            tamanho = o.TamanhoColuna;
    return core::TextoTamanho(pTexto) < tamanho ? escapado + "%" : escapado;
}

std::string BuscaProduto_Sql(const std::string& pQryInicial, const std::string& pColuna)
{
    return " select P2.* \r\n from ( \r\n" + pQryInicial + "\r\n ) P2 \r\n where P2." + pColuna +
           " like cast(:param as varchar(200) character set UTF8) escape '\\' \r\n order by P2." + pColuna +
           ", P2.descr ";
}

std::string BuscaProduto_CodProdDoCodBarra(TIBCConnection& pBanco, const std::string& pCodBarra)
{
    TIBCQuery q(pBanco);
    if (core::Sql_Abrir(q, "select first 1 CODPROD from QTDA01 where CODBARRA = :CODBARRA",
                        {{"CODBARRA", TValor(pCodBarra)}}) &&
        !q.Eof())
        return q.FieldByName("CODPROD").AsString();
    if (core::Sql_Abrir(q, "select first 1 CODPROD from DEVI01 where DEFEITO = :DEFEITO",
                        {{"DEFEITO", TValor(pCodBarra)}}) &&
        !q.Eof())
        return q.FieldByName("CODPROD").AsString();
    return "";
}

void BuscaProduto_CriarLista(TClientDataSet& pLista)
{
    pLista.CriarComCampos({{"Checar", ftBoolean},
                           {"lk_Checar", ftString, 1},
                           {"Codigo", ftString, 14},
                           {"CODPROD", ftString, 5},
                           {"NUMERO", ftString, 3},
                           {"REFE", ftString, 30},
                           {"DESCR", ftString, 80},
                           {"GRUPO_FORN", ftInteger},
                           {"CODFORN", ftString, 6},
                           {"NOME", ftString, 60},
                           {"GRUPO", ftString, 3},
                           {"TITULO", ftString, 50},
                           {"ESTOQUE", ftFloat}});
    pLista.FieldByName("Codigo").DisplayLabel("Código");
    pLista.FieldByName("NOME").DisplayLabel("Fornecedor");
    pLista.FieldByName("TITULO").DisplayLabel("Grupo");
    // A row without a product is never ticked: its key would select nothing.
    pLista.BeforePost = [](TDataSet& ds) {
        if (Trim(ds.FieldByName("CODPROD").AsString()).empty())
            ds.FieldByName("Checar").AsBoolean(false);
        core::Multiselecao_Marca(ds);
    };
}

bool BuscaProduto_Pesquisar(TIBCConnection& pBanco, const std::string& pQryInicial, int pOpcao, std::string& pTexto,
                            TMemDataSet& pLista, std::string* pSql)
{
    pLista.EmptyTable();
    std::string coluna = BuscaProduto_Coluna(pOpcao);
    if (coluna == "codbarra") {
        // An unknown barcode finds nothing: the base query has no barcode column.
        const std::string codprod = BuscaProduto_CodProdDoCodBarra(pBanco, Trim(pTexto));
        if (codprod.empty())
            return true;
        pTexto = codprod;
        coluna = "codprod";
    }
    const std::string sql = BuscaProduto_Sql(pQryInicial, coluna);
    if (pSql)
        *pSql = sql;
    TIBCQuery q(pBanco);
    if (!core::Sql_Abrir(q, sql, {{"param", TValor(BuscaProduto_Parametro(pOpcao, coluna, pTexto))}}, true))
        return false;
    for (q.First(); !q.Eof(); q.Next()) {
        pLista.Append();
        pLista.FieldByName("Checar").AsBoolean(false);
        pLista.FieldByName("lk_Checar").AsString("");
        for (const char* campo : cCamposDaConsulta)
            if (q.FindField(campo))
                pLista.FieldByName(campo).Value(q.FieldByName(campo).Value());
        pLista.FieldByName("Codigo").AsString(
            BuscaProduto_Codigo(Trim(pLista.FieldByName("CODPROD").AsString()),
                                Trim(pLista.FieldByName("NUMERO").AsString())));
        pLista.Post();
    }
    pLista.First();
    return true;
}

std::string BuscaProduto_ChavesTexto(const TProdutosVariantes& pSelecao, const std::string& pSeparador)
{
    std::string chaves;
    for (const TProdutoVariante& p : pSelecao)
        chaves += (chaves.empty() ? "" : pSeparador) + p.CodProd + p.Numero;
    return chaves;
}

TBuscaProdutoSelecao BuscaProduto_Resultado(TDataSet& pLista)
{
    TBuscaProdutoSelecao r;
    std::string primeira;
    const int linha = pLista.IsEmpty() ? 0 : pLista.RecNo();
    for (pLista.First(); !pLista.Eof(); pLista.Next()) {
        if (!pLista.FieldByName("Checar").AsBoolean())
            continue;
        if (r.Chaves.empty())
            primeira = pLista.FieldByName("DESCR").AsString();
        r.Chaves.push_back({pLista.FieldByName("CODPROD").AsString(), pLista.FieldByName("NUMERO").AsString()});
    }
    if (linha > 0)
        pLista.RecNo(linha);
    if (!r.Chaves.empty())
        r.Tipo = r.Chaves.size() == 1 ? primeira : "VÁRIOS";
    return r;
}

TFrmBuscaProdutoCodprodNumero::TFrmBuscaProdutoCodprodNumero(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "FrmBuscaProdutoCodprodNumero",
                         .Titulo = "Selecão de Vários Produtos",
                         .Largura = 900,
                         .Altura = 520,
                         .AlturaPesquisa = 50,
                         .Chaves = Chaves(),
                         .ChaveInicial = bpoDescricao,
                         .LarguraChaves = 120,
                         .LarguraTexto = 300,
                         .Colunas = {{"lk_Checar", "", 16},
                                     {"Codigo", "Código", 110},
                                     {"REFE", "REFE", 110},
                                     {"DESCR", "DESCR", 300},
                                     {"ESTOQUE", "ESTOQUE", 70},
                                     {"NOME", "Fornecedor", 140},
                                     {"TITULO", "Grupo", 120}},
                         .Multiselecao = true,
                         .Ok = "&OK"})
{
    vQry_Inicial = cQryInicial;
    QryProdutos.Name("QryProdutos");
    CdsProdutos.Name("CdsProdutos");
    BuscaProduto_CriarLista(CdsProdutos);
    Memo1 = core::Controle_NaTela<TMemo>(pnlGrid, 0, 0, 10, 10);
    Memo1->Name("Memo1");
    Memo1->Visible(false);
    OnShow = [this](TObject* s) { FormShow(s); };
    AoPesquisar = [this] { Pesquisar(); };
    AoConfirmar = [this] { return Confirmar(); };
}

TFrmBuscaProdutoCodprodNumero::~TFrmBuscaProdutoCodprodNumero()
{
    CdsProdutos.BeforePost = nullptr;
    if (FrmBuscaProdutoCodprodNumero == this)
        FrmBuscaProdutoCodprodNumero = nullptr;
}

void TFrmBuscaProdutoCodprodNumero::FormShow(TObject*)
{
    AplicarMoldura();
    cbxOpcoes->ItemIndex(bpoCodigo);
    edPesquisa->Text(cTextoVazio);
    Pesquisar();
    edPesquisa->Text("");
    cbxOpcoes->ItemIndex(bpoDescricao);
    MudarChave();
    FocarTexto();
}

void TFrmBuscaProdutoCodprodNumero::Pesquisar()
{
    if (!shell::DMMaster)
        return;
    std::string texto = edPesquisa->Text(), sql;
    Lista.Preencher([&](TDataSet&) {
        return BuscaProduto_Pesquisar(shell::DMMaster->IBServer, vQry_Inicial, cbxOpcoes->ItemIndex(), texto, CdsProdutos,
                                      &sql);
    });
    if (texto != edPesquisa->Text())
        edPesquisa->Text(texto);
    Memo1->Lines().Text(sql);
}

bool TFrmBuscaProdutoCodprodNumero::Confirmar()
{
    TBuscaProdutoSelecao r = BuscaProduto_Resultado(CdsProdutos);
    vSelecao = std::move(r.Chaves);
    v_tipo = std::move(r.Tipo);
    return true;
}

bool BuscaProdutoCodprodNumero_Escolher(TForm* pChamador, bool pEnvolver, TProdutosVariantes& pSelecao,
                                        std::string& pTipo)
{
    return core::Form_MostrarModalELiberar<TFrmBuscaProdutoCodprodNumero>(
               FrmBuscaProdutoCodprodNumero, pChamador, core::TModalComo::Proprio,
               [&](TFrmBuscaProdutoCodprodNumero& f) {
                   if (pEnvolver)
                       f.vQry_Inicial = cEnvolverInicio + f.vQry_Inicial + cEnvolverFim;
                   return true;
               },
               [&](TFrmBuscaProdutoCodprodNumero& f) {
                   pSelecao = f.vSelecao;
                   pTipo = f.v_tipo;
               }) == mrOk;
}

} // namespace fiscal
