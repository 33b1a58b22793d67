// uFrmBuscaProd01_Marca.cpp
#include "cadastros/uFrmBuscaProd01_Marca.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"

namespace cadastros {

// Searches product brands by code or name and lets the user tick several of them across any number
// of searches. The found rows live in CdsProd01_Marca, which each search refills. The selection
// lives apart in cdsSelProd01Marca, which takes part in every post of the found rows through
// CdsProd01_MarcaBeforePost. Confirmar reads the selection table, not the visible list, so a brand
// ticked under an earlier search still counts. FormCreate must run before the first search,
// because it stores the base select that BuscaProd01Marca_Sql wraps.
TFrmBuscaProd01_Marca* FrmBuscaProd01_Marca = nullptr;

namespace {

const char* const cQryProd01_Marca = "select pm.*\r\nfrom prod01_marca pm\r\norder by pm.descr, pm.cod_marca";
// Both the width of the DESCR fields and the length at which the name search changes from prefix
// to equality.
constexpr int cTamanhoDescr = 50;
// These two positions must follow the order of .Chaves in the constructor, since the code compares
// them with cbxOpcoes->ItemIndex().
constexpr int cItemCodigo = 0;
constexpr int cItemNome = 1;

// The two tables differ just in lk_Checar, the visible mark, which the hidden selection does not
// need. The shared field names let rows be copied between them by name.
void CriarTabela(TClientDataSet& pTabela, bool pComMarca)
{
    if (pComMarca)
        pTabela.CriarComCampos({{"Checar", ftBoolean},
                                {"lk_Checar", ftString, 1},
                                {"COD_MARCA", ftInteger},
                                {"CODFORN", ftString, 6},
                                {"DESCR", ftString, cTamanhoDescr}});
    else
        pTabela.CriarComCampos({{"Checar", ftBoolean},
                                {"COD_MARCA", ftInteger},
                                {"CODFORN", ftString, 6},
                                {"DESCR", ftString, cTamanhoDescr}});
    pTabela.FieldByName("COD_MARCA").DisplayLabel("Código");
    pTabela.FieldByName("COD_MARCA").DisplayFormat("00000");
    pTabela.FieldByName("DESCR").DisplayLabel("Nome");
}

} // namespace

TProd01MarcaSelecao BuscaCodigos_Resultado(TDataSet& pSelecao, const char* pCampo, int pZeros)
{
    TProd01MarcaSelecao r;
    std::string primeiroNome;
    for (pSelecao.First(); !pSelecao.Eof(); pSelecao.Next()) {
        if (!pSelecao.FieldByName("Checar").AsBoolean())
            continue;
        const int codigo = pSelecao.FieldByName(pCampo).AsInteger();
        const std::string nome = pSelecao.FieldByName("DESCR").AsString();
        // An empty r.Codigos means first ticked row for the name and both separators, so the
        // push_back has to stay last in the loop.
        if (r.Codigos.empty())
            primeiroNome = nome;
        r.TipoCodList += (r.Codigos.empty() ? "" : ", ") + std::to_string(codigo);
        r.TipoDetalhe += (r.Codigos.empty() ? "" : ", ") + core::Multiselecao_NomeDetalhe(nome);
        r.Codigos.push_back(codigo);
    }
    pSelecao.First();
    // Leaves all the texts empty when nothing is ticked; going on would build a condition with an
    // empty list, "COD_MARCA in ()".
    if (r.Codigos.empty())
        return r;
    // pCampo enters the condition as text, so it must be a column name from the program. The codes
    // are integers and need no quoting.
    r.Selecao = std::string(pCampo) + " " + (r.Codigos.size() == 1 ? "=" : "in") + " (" + r.TipoCodList + ")";
    // For code 7 with pZeros 5 this gives "00007" and the name.
    r.Tipo = r.Codigos.size() == 1 ? core::IntParaStrZeros(r.Codigos[0], pZeros) + " " + primeiroNome : "VÁRIOS";
    return r;
}

TProd01MarcaSelecao BuscaProd01Marca_Resultado(TDataSet& pSelecao)
{
    return BuscaCodigos_Resultado(pSelecao, "COD_MARCA", 5);
}

std::string BuscaProd01Marca_Sql(const std::string& pQryInicial, bool pPorCodigo, int pCodigo,
                                 const std::string& pNome, core::TSqlParametros& pParametros)
{
    // The base select is nested, so its own filters and order do not clash with what is added
    // here. "WHERE 1=1" lets either condition start with "and".
    std::string sql = " SELECT P2.* \r\n FROM ( \r\n" + pQryInicial + "\r\n) P2 \r\n WHERE 1=1";
    if (pPorCodigo) {
        sql += "\r\n and (COD_MARCA = :COD_MARCA)";
        pParametros.push_back({"COD_MARCA", TValor(pCodigo)});
    } else if (core::TextoTamanho(pNome) < cTamanhoDescr) {
        sql += "\r\n and (" + Sql_LikeCondicao("DESCR", "DESCR", pNome, "", "%", pParametros) + ")";
    } else {
        sql += "\r\n and (" + Sql_IgualTexto("DESCR", "DESCR", pNome, pParametros) + ")";
    }
    return sql + "\r\n ORDER BY " + (pPorCodigo ? "COD_MARCA" : "DESCR") + ", DESCR ";
}

TFrmBuscaProd01_Marca::TFrmBuscaProd01_Marca(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "FrmBuscaProd01_Marca",
                         .Titulo = "Selecão de marca(s) de produtos",
                         .Largura = 384,
                         .Altura = 492,
                         .Posicao = poDesktopCenter,
                         .NomePesquisa = "pnlFiltro",
                         .AlturaPesquisa = 50,
                         .Chaves = {{"Código", 6}, {"Nome", 20}},
                         .ChaveInicial = cItemNome,
                         .LarguraChaves = 80,
                         .LarguraTexto = 190,
                         .Pesquisar = "&Pesquisar",
                         .Colunas = {{"lk_Checar", "  ", 16}, {"COD_MARCA", "Código", 50}, {"DESCR", "Nome", 260}},
                         .Multiselecao = true,
                         .MarcarTodasNoRodape = true,
                         .Faixa = true,
                         .Ok = "&OK"})
{
    QryProd01_Marca.Name("QryProd01_Marca");
    QryProd01_Marca.SQL(cQryProd01_Marca);
    CdsProd01_Marca.Name("CdsProd01_Marca");
    cdsSelProd01Marca.Name("cdsSelProd01Marca");
    CriarTabela(CdsProd01_Marca, true);
    CriarTabela(cdsSelProd01Marca, false);
    // Runs for each row posted by a search and by ListarSelecionadas, as well as for a tick.
    CdsProd01_Marca.BeforePost = [this](TDataSet& ds) { CdsProd01_MarcaBeforePost(ds); };
    DBGrid2->Visible(false);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    // A search started from here reports an empty result and moves the focus to the grid when it
    // finds something.
    AoPesquisar = [this] { Pesquisar(true, true); };
    AoConfirmar = [this] { return Confirmar(); };
    edPesquisa->OnKeyUp = [this](TObject* s, Word& k, TShiftState sh) { edPesquisaKeyUp(s, k, sh); };
    DBGrid1->OnEnter = [this](TObject*) { vCdsProd01_Marca_Locate.clear(); };
    DBGrid1->OnExit = [this](TObject*) {
        // Keeps the current brand so that its row can still be drawn in bold after the focus
        // leaves; entering the grid clears it.
        vCdsProd01_Marca_Locate = CdsProd01_Marca.IsEmpty() ? "" : CdsProd01_Marca.FieldByName("COD_MARCA").AsString();
        DBGrid1->Repaint();
    };
    // Without the focus the brand found by the typed name stands out in bold.
    DBGrid1->OnDrawColumnCell = [this](TObject*, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        // The value compared comes from the row being drawn, not from the current record, which is
        // in general another row. A negative number means no data row.
        const int linha = DBGrid1->LinhaDesenhada();
        const bool destaque = !DBGrid1->Focused() && !vCdsProd01_Marca_Locate.empty() && linha >= 0 &&
                              CdsProd01_Marca.ValorNaLinha(linha, CdsProd01_Marca.FieldByName("COD_MARCA").Index())
                                      .AsString() == vCdsProd01_Marca_Locate;
        if (!destaque)
            return;
        // The cell is drawn again in bold and the style is reset at once, or the cells drawn next
        // would turn bold too.
        DBGrid1->Canvas().Font().Style(fsBold);
        DBGrid1->DefaultDrawColumnCell(r, col, c, st);
        DBGrid1->Canvas().Font().Style({});
    };
}

TFrmBuscaProd01_Marca::~TFrmBuscaProd01_Marca()
{
    // Detached first, because the handler uses this form and its selection table, both on their
    // way out.
    CdsProd01_Marca.BeforePost = nullptr;
    if (FrmBuscaProd01_Marca == this)
        FrmBuscaProd01_Marca = nullptr;
}

void TFrmBuscaProd01_Marca::FormCreate(TObject*)
{
    // Kept apart from the query, so each search wraps the same base select and not the statement
    // of the search before it.
    vQry_Inicial = QryProd01_Marca.SQL();
    QryProd01_Marca.Close();
    // The selection is emptied here and not in FormShow or Pesquisar; that is what lets it last
    // from one search to the next.
    cdsSelProd01Marca.EmptyTable();
}

void TFrmBuscaProd01_Marca::FormShow(TObject*)
{
    AplicarMoldura();
    CdsProd01_Marca.EmptyTable();
    // Empty text with the name key makes the search below bring the list without a filter; false
    // keeps it from reporting an empty result.
    edPesquisa->Text("");
    cbxOpcoes->ItemIndex(cItemNome);
    MudarChave();
    Pesquisar(false, true);
    FecharAviso();
}

void TFrmBuscaProd01_Marca::FormClose(TObject*, TCloseAction&)
{
    FecharAviso();
}

bool TFrmBuscaProd01_Marca::Pesquisar(bool pMostrarMsg, bool pFocarGrid)
{
    return Lista.Preencher([&](TDataSet&) {
        // Its destructor runs on every way out of the search, refusals included, so the list
        // always ends on its first row and the query closed.
        struct Fim {
            TFrmBuscaProd01_Marca& f;
            ~Fim()
            {
                f.CdsProd01_Marca.First();
                f.QryProd01_Marca.Close();
            }
        } fim{*this};
        // Lowered before the checks, so after a refused search the list no longer counts as
        // complete.
        vCdsProd01_Marca_TrouxeTudo = false;
        FecharAviso();
        const std::string texto = edPesquisa->Text();
        const bool porCodigo = cbxOpcoes->ItemIndex() == cItemCodigo;
        int codigo = 0;
        if (porCodigo) {
            if (Trim(texto).empty()) {
                Avisar(core::msddtError, "Preenchimento de filtro é obrigatório para realização da pesquisa!");
                return false;
            }
            // " 12 " is accepted as 12, while "12a" is refused. Both refusals come before the list
            // is emptied, so the rows found earlier stay on screen.
            if (!TryStrToInt(Trim(texto), codigo)) {
                Avisar(core::msddtError, "Código da marca não é válido!");
                return false;
            }
        }
        CdsProd01_Marca.EmptyTable();
        // Connects at the first search and leaves a connection that was already set alone.
        if (!QryProd01_Marca.Connection() && shell::DMMaster)
            QryProd01_Marca.Connection(&shell::DMMaster->IBServer);
        core::TSqlParametros parametros;
        const std::string sql = BuscaProd01Marca_Sql(vQry_Inicial, porCodigo, codigo, texto, parametros);
        if (core::Sql_Abrir(QryProd01_Marca, sql, parametros, true)) {
            for (QryProd01_Marca.First(); !QryProd01_Marca.Eof(); QryProd01_Marca.Next()) {
                CdsProd01_Marca.Append();
                // Checar is not copied from the query. The Post below goes through
                // CdsProd01_MarcaBeforePost, where the selection table comes in.
                for (const char* campo : {"COD_MARCA", "CODFORN", "DESCR"})
                    CdsProd01_Marca.FieldByName(campo).Value(QryProd01_Marca.FieldByName(campo).Value());
                CdsProd01_Marca.Post();
            }
        }
        // An empty text gets this far just with the name key, so it stands for a search without a
        // filter. The text is not trimmed: a single blank counts as a filter.
        vCdsProd01_Marca_TrouxeTudo = texto.empty();
        const bool achou = !CdsProd01_Marca.IsEmpty();
        if (achou) {
            if (pFocarGrid)
                FocarGrade();
        } else {
            // The search made while typing passes false for the focus, so the user can go on
            // writing in the box.
            if (pMostrarMsg)
                Avisar(core::msddtWarning, "Não foi possível encontrar informações para essa consulta!");
            if (pFocarGrid)
                FocarTexto();
        }
        return achou;
    });
}

// Moves to the first brand whose name starts with the text, ignoring case, and marks it for bold.
// The mark is cleared beforehand, so a text that finds nothing leaves no row in bold.
void TFrmBuscaProd01_Marca::LocalizarNome(const std::string& pTexto)
{
    vCdsProd01_Marca_Locate.clear();
    // Remembered so that a failed search returns to the row the user was on; a negative value
    // means there was none.
    const int marca = CdsProd01_Marca.GetBookmark();
    if (!pTexto.empty() && CdsProd01_Marca.Locate("DESCR", TValor(pTexto), loPartialKey | loCaseInsensitive))
        vCdsProd01_Marca_Locate = CdsProd01_Marca.FieldByName("COD_MARCA").AsString();
    else if (marca >= 0)
        CdsProd01_Marca.GotoBookmark(marca);
    DBGrid1->Repaint();
}

// Replaces the found rows with the brands of the selection table, in its order. The database is
// not read.
void TFrmBuscaProd01_Marca::ListarSelecionadas()
{
    CdsProd01_Marca.EmptyTable();
    for (cdsSelProd01Marca.First(); !cdsSelProd01Marca.Eof(); cdsSelProd01Marca.Next()) {
        CdsProd01_Marca.Append();
        for (const char* campo : {"COD_MARCA", "CODFORN", "DESCR"})
            CdsProd01_Marca.FieldByName(campo).Value(cdsSelProd01Marca.FieldByName(campo).Value());
        CdsProd01_Marca.Post();
    }
    CdsProd01_Marca.First();
}

void TFrmBuscaProd01_Marca::edPesquisaKeyUp(TObject*, Word& Key, TShiftState)
{
    if (cbxOpcoes->ItemIndex() != cItemNome)
        return;
    const std::string texto = edPesquisa->Text();
    // With the unfiltered list loaded, typing just moves within it. Otherwise the first letter
    // queries the database and the following ones move within that result: "a" fetches the names
    // starting with "a", then "ac" locates the first match among them.
    if (vCdsProd01_Marca_TrouxeTudo) {
        LocalizarNome(texto);
    } else if (texto.empty()) {
        // Enter on the empty box is left out, so it does not swap the list for the ticked brands.
        if (Key != VK_RETURN)
            ListarSelecionadas();
    } else if (core::TextoTamanho(texto) == 1) {
        Pesquisar(true, false);
    } else {
        LocalizarNome(texto);
    }
}

void TFrmBuscaProd01_Marca::CdsProd01_MarcaBeforePost(TDataSet& ds)
{
    // COD_MARCA identifies a brand in both tables; the three listed fields are those the selection
    // shares with the found rows.
    core::Multiselecao_AntesDeGravar(ds, cdsSelProd01Marca, "COD_MARCA", {"COD_MARCA", "CODFORN", "DESCR"});
}

bool TFrmBuscaProd01_Marca::Confirmar()
{
    // An empty selection table refuses the confirmation without a message; rows that are present
    // but not ticked go through NadaMarcado.
    if (cdsSelProd01Marca.IsEmpty())
        return false;
    TProd01MarcaSelecao r = BuscaProd01Marca_Resultado(cdsSelProd01Marca);
    if (r.Codigos.empty()) {
        NadaMarcado(core::cCaixaPadrao);
        return false;
    }
    // The result fields are written after both checks, so a refused confirmation leaves the
    // previous ones as they were.
    str_selecao = std::move(r.Selecao);
    v_tipo = std::move(r.Tipo);
    V_TipoDetalhe = std::move(r.TipoDetalhe);
    v_tipoCodList = std::move(r.TipoCodList);
    vCodigos = std::move(r.Codigos);
    return true;
}

bool BuscaProd01Marca_Escolher(TForm* pChamador, TProd01MarcaEscolha& pEscolha)
{
    return core::Form_MostrarModalELiberar<TFrmBuscaProd01_Marca>(
               FrmBuscaProd01_Marca, pChamador, core::TModalComo::SobreChamadorSombra, {},
               [&](TFrmBuscaProd01_Marca& f) {
                   // Copied out of the form's own fields, which are destroyed with it.
                   pEscolha = {f.getEscreveSelecao(), f.getTipo(), f.getTipoDetalhe(), f.getTipoCodList(),
                               f.getCodigos()};
               }) == mrOk;
}

} // namespace cadastros
