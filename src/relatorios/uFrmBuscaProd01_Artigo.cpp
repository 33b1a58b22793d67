// uFrmBuscaProd01_Artigo.cpp
#include "relatorios/uFrmBuscaProd01_Artigo.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include <algorithm>

namespace relatorios {

// Lets the user search product articles, tick several and hand the ticked ones to a report.
// Pesquisar fills the grid's table from the database, while the ticked rows live in a second
// table, cdsSelGrup01, so they outlast a new search that replaces the grid. ListarSelecionados
// shows that second table in the grid, and Confirmar turns it into the result fields the caller
// reads. While the user types a name, edPesquisaKeyUp decides between a database search, a move
// within the loaded rows and the list of ticked ones.
TFrmBuscaProd01_Artigo* FrmBuscaProd01_Artigo = nullptr;

namespace {

// Serves both as the width of the DESCR fields and as the length from which a name search becomes
// an exact comparison.
constexpr int cTamanhoDescr = 30;
// These two are positions in the Chaves list given to the base class and must follow its order.
constexpr int cItemCodigo = 0;
constexpr int cItemNome = 1;
// Copied by name between the query and both tables, so a replaced base select must still return
// all of them.
const std::vector<const char*> cCampos = {"COD_ARTIGO", "DESCR", "DESCR_ABREV", "PEDIDO_LOTE"};

// The grid's table has the extra field lk_Checar, which the first grid column shows; the table of
// ticked rows does without it.
void CriarTabela(TClientDataSet& pTabela, bool pComMarca)
{
    if (pComMarca)
        pTabela.CriarComCampos({{"Checar", ftBoolean},
                                {"lk_Checar", ftString, 1},
                                {"COD_ARTIGO", ftInteger},
                                {"DESCR", ftString, cTamanhoDescr},
                                {"DESCR_ABREV", ftString, 5},
                                {"PEDIDO_LOTE", ftString, 10}});
    else
        pTabela.CriarComCampos({{"Checar", ftBoolean},
                                {"COD_ARTIGO", ftInteger},
                                {"DESCR", ftString, cTamanhoDescr},
                                {"DESCR_ABREV", ftString, 5},
                                {"PEDIDO_LOTE", ftString, 10}});
    // Affects display alone: code 7 is shown as 007 but stays the integer 7.
    pTabela.FieldByName("COD_ARTIGO").DisplayFormat("000");
}

} // namespace

TProd01ArtigoSelecao BuscaProd01Artigo_Resultado(TDataSet& pSelecao)
{
    return cadastros::BuscaCodigos_Resultado(pSelecao, "COD_ARTIGO", 3);
}

std::string BuscaProd01Artigo_Condicao(const std::string& pCampo, const std::vector<int>& pCodigos,
                                       core::TSqlParametros& pParametros)
{
    return cadastros::Sql_CondicaoLista(pCampo, "ARTIGO", {pCodigos.begin(), pCodigos.end()}, pParametros);
}

// The base select is wrapped as a derived table, so the condition applies to its result whatever
// conditions it has itself. Parameters are added to pParametros without clearing it, so the caller
// passes an empty list.
std::string BuscaProd01Artigo_Sql(const std::string& pQryInicial, bool pPorCodigo, const std::string& pTexto,
                                  core::TSqlParametros& pParametros)
{
    std::string sql = " SELECT P2.* \r\n FROM ( \r\n\r\n" + pQryInicial + "\r\n\r\n) P2 \r\n WHERE 1=1\r\n AND ";
    if (pPorCodigo) {
        int codigo = -1;
        // Text that is not a number, such as "12a" or an empty field, searches for code -1 instead
        // of raising an error.
        if (!TryStrToInt(Trim(pTexto), codigo))
            codigo = -1;
        sql += "COD_ARTIGO = :COD_ARTIGO";
        // Bound as an integer, like the field COD_ARTIGO, so "007" and "7" search for the same
        // code.
        pParametros.push_back({"COD_ARTIGO", TValor(codigo)});
    } else if (core::TextoTamanho(pTexto) < cTamanhoDescr) {
        // A shorter text may be the beginning of a name and gets a LIKE with "%"; one of 30
        // characters or more already fills the field and is compared for equality.
        sql += cadastros::Sql_LikeCondicao("DESCR", "DESCR", pTexto, "", "%", pParametros);
    } else {
        sql += cadastros::Sql_IgualTexto("DESCR", "DESCR", pTexto, pParametros);
    }
    return sql + " ORDER BY " + (pPorCodigo ? "COD_ARTIGO" : "DESCR") + ", DESCR ";
}

TFrmBuscaProd01_Artigo::TFrmBuscaProd01_Artigo(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "FrmBuscaProd01_Artigo",
                         .Titulo = "Selecão de vários artigos de produtos",
                         .Largura = 384,
                         .Altura = 500,
                         .Posicao = poDesktopCenter,
                         .NomePesquisa = "pnlFiltro",
                         .AlturaPesquisa = 50,
                         .Chaves = {{"Código", 6}, {"Nome artigo", 20}},
                         .ChaveInicial = cItemNome,
                         .LarguraChaves = 100,
                         .LarguraTexto = 190,
                         .Pesquisar = "&Pesquisar",
                         .Colunas = {{"lk_Checar", "  ", 16},
                                     {"COD_ARTIGO", "Código", 50},
                                     {"DESCR", "Nome", 260},
                                     {"DESCR_ABREV", "Abrev.", 50}},
                         .Multiselecao = true,
                         .Faixa = true,
                         .Ok = "&OK"})
{
    QryProd01_Artigo.Name("QryProd01_Artigo");
    QryProd01_Artigo.SQL("select pa.*\r\nfrom prod01_artigo pa\r\norder by pa.descr, pa.cod_artigo");
    CdsProd01_Artigo.Name("CdsProd01_Artigo");
    cdsSelGrup01.Name("cdsSelGrup01");
    CriarTabela(CdsProd01_Artigo, true);
    CriarTabela(cdsSelGrup01, false);
    // Each post on the grid's table passes through here with the table of ticked rows, identified
    // by COD_ARTIGO; this includes the posts made while the grid is being filled.
    CdsProd01_Artigo.BeforePost = [this](TDataSet& ds) {
        core::Multiselecao_AntesDeGravar(ds, cdsSelGrup01, "COD_ARTIGO", cCampos);
    };
    vQry_Inicial = QryProd01_Artigo.SQL();

    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    AoPesquisar = [this] { Pesquisar(true); };
    AoConfirmar = [this] { return Confirmar(); };
    edPesquisa->OnKeyUp = [this](TObject* s, Word& k, TShiftState sh) { edPesquisaKeyUp(s, k, sh); };
}

TFrmBuscaProd01_Artigo::~TFrmBuscaProd01_Artigo()
{
    // The handler uses this form and cdsSelGrup01, so it is detached before the members start to
    // be destroyed.
    CdsProd01_Artigo.BeforePost = nullptr;
    if (FrmBuscaProd01_Artigo == this)
        FrmBuscaProd01_Artigo = nullptr;
}

void TFrmBuscaProd01_Artigo::FormShow(TObject*)
{
    ClientHeight(500);
    // The width follows the grid's columns plus 50, limited to the screen less 2: columns of 376
    // give 426, while columns of 1400 on a screen of 1366 give 1364.
    ClientWidth(std::min(core::DBGrid_LarguraColunas(DBGrid1) + 50, Screen->Width() - 2));
    AplicarMoldura();
    core::CentralizaFormNoMonitor(this);
    FecharAviso();
    CdsProd01_Artigo.EmptyTable();
    cbxOpcoes->ItemIndex(cItemNome);
    MudarChave();
}

void TFrmBuscaProd01_Artigo::FormClose(TObject*, TCloseAction&)
{
    FecharAviso();
    QryProd01_Artigo.Close();
}

bool TFrmBuscaProd01_Artigo::Pesquisar(bool pFocarGrid)
{
    FecharAviso();
    const std::string texto = edPesquisa->Text();
    if (!QryProd01_Artigo.Connection() && shell::DMMaster)
        QryProd01_Artigo.Connection(&shell::DMMaster->IBServer);
    core::TSqlParametros p;
    const std::string sql = BuscaProd01Artigo_Sql(vQry_Inicial, cbxOpcoes->ItemIndex() == cItemCodigo, texto, p);
    // Set inside the callback and read after it; it stays false both when the statement fails and
    // when it returns no rows.
    bool achou = false;
    Lista.Preencher([&](TDataSet&) {
        // A search without rows leaves the grid as it was.
        if (!core::Sql_Abrir(QryProd01_Artigo, sql, p, true) || QryProd01_Artigo.IsEmpty()) {
            QryProd01_Artigo.Close();
            return;
        }
        achou = true;
        // Emptied only once the new search is known to have rows.
        CdsProd01_Artigo.EmptyTable();
        for (QryProd01_Artigo.First(); !QryProd01_Artigo.Eof(); QryProd01_Artigo.Next()) {
            CdsProd01_Artigo.Append();
            for (const char* campo : cCampos)
                CdsProd01_Artigo.FieldByName(campo).Value(QryProd01_Artigo.FieldByName(campo).Value());
            CdsProd01_Artigo.Post();
        }
        QryProd01_Artigo.Close();
        CdsProd01_Artigo.First();
        // An empty search text means that every row of the base select is loaded, so later typing
        // can move within the grid without going back to the database. A search without rows
        // leaves this flag unchanged, in keeping with the grid.
        vDbPesquisar_TrouxeTudo = texto.empty();
    });
    if (achou) {
        if (pFocarGrid)
            FocarGrade();
        return true;
    }
    Avisar(core::msddtWarning, "Não foi possível encontrar informações para essa consulta!");
    FocarTexto();
    return false;
}

void TFrmBuscaProd01_Artigo::ListarSelecionados()
{
    Lista.Preencher([this](TDataSet&) {
        CdsProd01_Artigo.EmptyTable();
        for (cdsSelGrup01.First(); !cdsSelGrup01.Eof(); cdsSelGrup01.Next()) {
            CdsProd01_Artigo.Append();
            for (const char* campo : cCampos)
                CdsProd01_Artigo.FieldByName(campo).Value(cdsSelGrup01.FieldByName(campo).Value());
            CdsProd01_Artigo.Post();
        }
        CdsProd01_Artigo.First();
    });
}

// Typing "C" runs a search without taking the focus from the text; "CA" then only moves to the
// first loaded name that begins so. Once everything is loaded, the single letter moves as well.
// Clearing the text lists the ticked rows, unless everything is loaded or the key was Enter, which
// must not swap the grid's contents.
void TFrmBuscaProd01_Artigo::edPesquisaKeyUp(TObject*, Word& Key, TShiftState)
{
    if (cbxOpcoes->ItemIndex() != cItemNome)
        return;
    const std::string texto = edPesquisa->Text();
    const bool localizar = vDbPesquisar_TrouxeTudo || core::TextoTamanho(texto) > 1;
    if (localizar && !texto.empty())
        CdsProd01_Artigo.Locate("DESCR", TValor(texto), loPartialKey);
    else if (texto.empty() && !vDbPesquisar_TrouxeTudo && Key != VK_RETURN)
        ListarSelecionados();
    else if (core::TextoTamanho(texto) == 1)
        Pesquisar(false);
}

bool TFrmBuscaProd01_Artigo::Confirmar()
{
    // Ticked rows are enough even when the grid is empty. With neither, the focus goes to the text
    // to search again; with rows but no ticks, it goes to the grid.
    if (CdsProd01_Artigo.IsEmpty() && cdsSelGrup01.IsEmpty()) {
        core::Msg_InformacaoForm(this, "Não existe informação para ser seleciona", core::cCaixaEstreita);
        FocarTexto();
        return false;
    }
    if (cdsSelGrup01.IsEmpty()) {
        core::Msg_InformacaoForm(this, "Nenhum registro foi selecionado!", core::cCaixaEstreita);
        FocarGrade();
        return false;
    }
    // The result fields are replaced only after both checks have passed, so a refused OK leaves
    // the previous selection as it was.
    TProd01ArtigoSelecao r = BuscaProd01Artigo_Resultado(cdsSelGrup01);
    str_selecao = std::move(r.Selecao);
    v_tipo = std::move(r.Tipo);
    V_TipoDetalhe = std::move(r.TipoDetalhe);
    v_tipoCodList = std::move(r.TipoCodList);
    vCodigos = std::move(r.Codigos);
    return true;
}

} // namespace relatorios
