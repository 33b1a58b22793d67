// uBuscaEmpresa.cpp
#include "cadastros/uBuscaEmpresa.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include <algorithm>

namespace cadastros {

// Shows a dialog in which the user ticks one or more stores, and turns the ticks into texts and
// SQL fragments for the caller. BuscaEmpresa_Escolher opens it; Pesquisar collects the filter, has
// BuscaEmpresa_Sql build the query and copies the rows into the in-memory table cdsForn01, where
// the ticks live. Confirmar passes that table to BuscaEmpresa_Resultado and keeps the result in
// members that the caller reads after OK. The flag vDbPesquisar_TrouxeTudo links searching and
// typing: it tells whether the table already holds the full list. This pointer refers to the open
// dialog.
TFrmBuscaEmpresas* FrmBuscaEmpresas = nullptr;

namespace {

// Serves both as the input limit of the code key and as the width to which a typed code is padded.
constexpr int cTamanhoCodigo = 6;
constexpr int cTamanhoNome = 35;
// From this length on a name is compared whole.
constexpr int cNomeInteiro = 20;

// The field's text as a six-digit number; a text that is no number gives "000000".
std::string CodigoSeisDigitos(const std::string& pTexto)
{
    // "7" gives "000007"; "abc" and "-3" both give "000000".
    int numero = 0;
    if (!TryStrToInt(Trim(pTexto), numero) || numero < 0)
        numero = 0;
    return core::IntParaStrZeros(numero, cTamanhoCodigo);
}

} // namespace

TLoja01Selecao BuscaEmpresa_Resultado(TDataSet& pLista)
{
    TLoja01Selecao r;
    std::string primeiroNome;
    for (pLista.First(); !pLista.Eof(); pLista.Next()) {
        if (!pLista.FieldByName("Checar").AsBoolean())
            continue;
        const std::string codigo = Trim(pLista.FieldByName("CODLOJA").AsString());
        const std::string nome = pLista.FieldByName("DESCLOJA").AsString();
        // Depends on r.Codigos still lacking the current store, which is why push_back comes last
        // in the loop. Codes 01 and 03 give "01, 03".
        const std::string separador = r.Codigos.empty() ? "" : ", ";
        if (r.Codigos.empty())
            primeiroNome = nome;
        r.TipoCodList += separador + codigo;
        r.TipoDetalhe += separador + core::Multiselecao_NomeDetalhe(nome);
        // The stock columns come from the fixed list only: a code that is no store number adds none.
        const std::string& coluna = Qtda01_ColunaLoja(Qtda01_NumeroLoja(codigo));
        if (!coluna.empty())
            r.Estoque += (r.Estoque.empty() ? "q." : "+q.") + LowerCase(coluna);
        r.Codigos.push_back(codigo);
    }
    // The walk moved the dataset, so it is put back on the first row, also when nothing was
    // ticked.
    pLista.First();
    if (r.Codigos.empty())
        return r;
    // One store gives an equality and several give an "in" list; both name the column LOJA, so the
    // caller's query must have one by that name.
    r.Selecao = r.Codigos.size() == 1 ? "LOJA = " + core::Sql_Texto(r.Codigos[0])
                                      : "LOJA in (" + core::Sql_TextoLista(r.Codigos) + ")";
    r.Tipo = r.Codigos.size() == 1 ? r.Codigos[0] + " " + primeiroNome : "VÁRIOS";
    return r;
}

std::string BuscaEmpresa_Condicao(const std::string& pCampo, const std::vector<std::string>& pCodigos,
                                  core::TSqlParametros& pParametros)
{
    // Same choice of stores as Selecao, but for a column of the caller's choosing and with the
    // codes added to pParametros.
    return Sql_CondicaoLista(pCampo, "LOJA", {pCodigos.begin(), pCodigos.end()}, pParametros);
}

std::string BuscaEmpresa_Sql(const TBuscaEmpresaFiltro& f, core::TSqlParametros& p)
{
    // The condition that is true for every row lets each later filter start with "and", whichever
    // of them apply.
    std::string sql = "select l1.CodLoja, l1.DescLoja\r\nfrom Loja01 l1\r\nwhere (1=1)\r\n";
    // Asking for neither state means the same as asking for both: the two flags become true and no
    // condition on Ativa is added. Ativo alone gives 'S', Inativo alone gives 'N'.
    const bool ativo = f.Ativo || !f.Inativo, inativo = f.Inativo || !f.Ativo;
    if (ativo && !inativo)
        sql += " and (l1.Ativa='S')\r\n";
    else if (inativo && !ativo)
        sql += " and (l1.Ativa='N')\r\n";
    if (!f.LojaPular.empty()) {
        std::vector<TValor> pular(f.LojaPular.begin(), f.LojaPular.end());
        sql += "  and not (" + Sql_CondicaoLista("l1.CodLoja", "PULAR", pular, p) + ")\r\n";
    }
    // This text is joined to the query as it stands, so it must be a complete SQL condition that
    // fits a query on Loja01 under the alias l1.
    if (!f.Loja01Grupo.empty())
        sql += " and (" + f.Loja01Grupo + ") \r\n";
    if (f.Chave == beNome) {
        if (!Trim(f.Texto).empty()) {
            // Up to 19 characters the text is matched as the start of the name; from 20 on the
            // name must equal it. Blank text adds no condition and lists all names.
            if (core::TextoTamanho(f.Texto) < cNomeInteiro)
                sql += "  and " + Sql_LikeCondicao("l1.DescLoja", "DESCLOJA", f.Texto, "", "%", p) + "\r\n";
            else
                sql += "  and " + Sql_IgualTexto("l1.DescLoja", "DESCLOJA", f.Texto, p) + "\r\n";
        }
        return sql + " order by l1.DescLoja, l1.CodLoja";
    }
    int numero = 0;
    // A code that is blank or no number adds a condition that is never true, so the query still
    // runs and returns no rows.
    if (Trim(f.Texto).empty() || !TryStrToInt(Trim(f.Texto), numero)) {
        sql += "  and (1<>1)\r\n";
    } else {
        // A number against the two-character code: "7" and "07" are the same store.
        const std::vector<TValor> formas = {TValor(std::to_string(numero)), TValor(core::IntParaStrZeros(numero, 2))};
        sql += "  and (" + Sql_CondicaoLista("l1.CodLoja", "CODLOJA", formas, p) + ")\r\n";
    }
    return sql + " order by l1.CodLoja, l1.DescLoja ";
}

TFrmBuscaEmpresas::TFrmBuscaEmpresas(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "FrmBuscaEmpresas",
                         .Titulo = "Selecão de Várias Empresas",
                         .Largura = 460,
                         .Altura = 500,
                         .Posicao = poDesktopCenter,
                         .NomePesquisa = "PnlFiltro",
                         .AlturaPesquisa = 90,
                         .Chaves = {{"Código", cTamanhoCodigo}, {"Nome", cTamanhoNome}},
                         .ChaveInicial = beNome,
                         .LarguraChaves = 80,
                         .Pesquisar = "&Pesquisar",
                         .Colunas = {{"lk_Checar", "  ", 16}, {"CODLOJA", "Código", 46}, {"DESCLOJA", "Nome", 339}},
                         .Multiselecao = true,
                         .Faixa = true,
                         .Ok = "&OK"})
{
    ibqFornecedor.Name("ibqFornecedor");
    cdsForn01.Name("cdsForn01");
    // Checar holds the tick that BuscaEmpresa_Resultado reads, while the grid shows the text
    // column lk_Checar; the BeforePost handler set below runs on each post of a row.
    cdsForn01.CriarComCampos(
        {{"Checar", ftBoolean}, {"lk_Checar", ftString, 1}, {"CODLOJA", ftString, 2}, {"DESCLOJA", ftString, 60}});
    cdsForn01.FieldByName("CODLOJA").Required(true);
    cdsForn01.FieldByName("CODLOJA").DisplayLabel("Código");
    cdsForn01.FieldByName("DESCLOJA").DisplayLabel("Nome");
    cdsForn01.BeforePost = [](TDataSet& ds) { core::Multiselecao_Marca(ds); };

    gbAtiva = core::Controle_NaTela<TGroupBox>(PnlFiltro, 6, 44, 200, 40);
    gbAtiva->Name("gbAtiva");
    cbAtivaS = core::Controle_NaTela<TCheckBox>(gbAtiva, 10, 14, 80, 18);
    cbAtivaS->Name("cbAtivaS");
    cbAtivaS->Caption("Ativo");
    cbAtivaN = core::Controle_NaTela<TCheckBox>(gbAtiva, 100, 14, 80, 18);
    cbAtivaN->Name("cbAtivaN");
    cbAtivaN->Caption("Inativo");

    // The handlers capture this, so they are valid only as long as the form lives.
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    AoPesquisar = [this] { Pesquisar(); };
    AoConfirmar = [this] { return Confirmar(); };
    edPesquisa->OnKeyUp = [this](TObject* s, Word& k, TShiftState sh) { edPesquisaKeyUp(s, k, sh); };
    DBGrid1->OnExit = [this](TObject*) { DBGrid1->Repaint(); };
}

TFrmBuscaEmpresas::~TFrmBuscaEmpresas()
{
    cdsForn01.BeforePost = nullptr;
    // Clears the global only if it points to this instance, so destroying another form does not
    // lose the open one.
    if (FrmBuscaEmpresas == this)
        FrmBuscaEmpresas = nullptr;
}

void TFrmBuscaEmpresas::FormShow(TObject*)
{
    // The width follows the grid's columns plus 50, but stays 2 below the screen's width. Centring
    // comes later because it depends on the final size.
    ClientWidth(std::min(core::DBGrid_LarguraColunas(DBGrid1) + 50, Screen->Width() - 2));
    ClientHeight(500);
    AplicarMoldura();
    core::CentralizaFormNoMonitor(this);
    FecharAviso();
    cbAtivaS->Checked(true);
    cbAtivaN->Checked(false);
    gbAtiva->Visible(vMostrarInativo);
    // Takes the space of the hidden boxes, and the gap of 2, out of the filter panel.
    if (!vMostrarInativo)
        PnlFiltro->Height(PnlFiltro->Height() - gbAtiva->Height() - 2);
    cbxOpcoes->ItemIndex(beNome);
    MudarChave();
    cdsForn01.EmptyTable();
    // The boxes and the key must be set by now, because Pesquisar reads them. If the search field
    // is empty, this first search lists every store that the filters allow.
    Pesquisar();
    FocarTexto();
}

void TFrmBuscaEmpresas::FormClose(TObject*, TCloseAction&)
{
    FecharAviso();
    ibqFornecedor.Close();
}

void TFrmBuscaEmpresas::edPesquisaKeyUp(TObject*, Word& Key, TShiftState)
{
    // Typing searches by name only; a code is looked up when Pesquisar is started.
    if (cbxOpcoes->ItemIndex() != beNome)
        return;
    const std::string texto = edPesquisa->Text();
    // With the full list loaded, typing just moves the cursor and needs no query.
    if (vDbPesquisar_TrouxeTudo)
        Localizar(texto);
    else if (texto.empty()) {
        // Clearing the field empties a partial list, but Enter on an empty field leaves the rows
        // alone.
        if (Key != VK_RETURN)
            cdsForn01.EmptyTable();
    } else if (core::TextoTamanho(texto) == 1)
        Pesquisar();
    else
        Localizar(texto);
}

void TFrmBuscaEmpresas::Localizar(const std::string& pTexto)
{
    if (pTexto.empty() || cdsForn01.IsEmpty())
        return;
    const int marca = cdsForn01.GetBookmark();
    // When no name starts with the text, the cursor returns to the row it was on; a negative
    // bookmark is not restored.
    if (!cdsForn01.Locate("DESCLOJA", TValor(pTexto), loPartialKey) && marca >= 0)
        cdsForn01.GotoBookmark(marca);
}

bool TFrmBuscaEmpresas::Pesquisar()
{
    FecharAviso();
    TBuscaEmpresaFiltro f;
    f.Chave = cbxOpcoes->ItemIndex() == beCodigo ? beCodigo : beNome;
    if (f.Chave == beCodigo) {
        const std::string texto = Trim(edPesquisa->Text());
        if (texto.empty()) {
            Avisar(core::msddtError, "O campo de pesquisa não foi preenchido.");
            FocarTexto();
            return false;
        }
        // The length is checked on the typed text, before padding; "1234567" is refused here.
        if (core::TextoTamanho(texto) > cTamanhoCodigo) {
            Avisar(core::msddtError, "O Campo de pesquisa possui mais \r\nque 6 digitos, verifique!");
            FocarTexto();
            return false;
        }
        edPesquisa->Text(CodigoSeisDigitos(texto));
    }
    // With both boxes cleared, both are ticked again, so the screen agrees with the unfiltered
    // list that the query gives.
    if (!cbAtivaS->Checked() && !cbAtivaN->Checked()) {
        cbAtivaS->Checked(true);
        cbAtivaN->Checked(true);
    }
    // With the boxes hidden only active stores are ever listed.
    f.Ativo = cbAtivaS->Checked() || !vMostrarInativo;
    f.Inativo = cbAtivaN->Checked() && vMostrarInativo;
    // Read after the code was padded, so the query gets the same text that the field shows.
    f.Texto = edPesquisa->Text();
    f.LojaPular = vLojaPular;
    f.Loja01Grupo = str_Loja01GrupoSelecionado;
    core::TSqlParametros p;
    const std::string sql = BuscaEmpresa_Sql(f, p);

    // Reset before loading, so a search that fails or finds nothing does not leave typing to rely
    // on an older full list.
    vDbPesquisar_TrouxeTudo = false;
    Lista.Preencher([&](TDataSet&) {
        cdsForn01.EmptyTable();
        // The query is connected on first use; without the shared data module there is no
        // connection and the list stays empty.
        if (!ibqFornecedor.Connection() && shell::DMMaster)
            ibqFornecedor.Connection(&shell::DMMaster->IBServer);
        if (ibqFornecedor.Connection() && core::Sql_Abrir(ibqFornecedor, sql, p, true)) {
            for (ibqFornecedor.First(); !ibqFornecedor.Eof(); ibqFornecedor.Next()) {
                cdsForn01.Append();
                cdsForn01.FieldByName("Checar").AsBoolean(false);
                cdsForn01.FieldByName("CODLOJA").AsString(ibqFornecedor.FieldByName("CodLoja").AsString());
                cdsForn01.FieldByName("DESCLOJA").AsString(ibqFornecedor.FieldByName("DescLoja").AsString());
                cdsForn01.Post();
            }
        }
        ibqFornecedor.Close();
        cdsForn01.First();
    });
    // The list counts as complete only if it has rows and no text narrowed it. A search by code
    // cannot get here with an empty field.
    vDbPesquisar_TrouxeTudo = TemLinhas() && f.Texto.empty();
    return Listou();
}

bool TFrmBuscaEmpresas::Confirmar()
{
    if (cdsForn01.IsEmpty()) {
        core::Msg_Informacao("Não existe informação para ser seleciona", core::cCaixaEstreita);
        return false;
    }
    TLoja01Selecao r = Lista.SemGrade([](TDataSet& d) { return BuscaEmpresa_Resultado(d); });
    if (r.Codigos.empty()) {
        core::Msg_Informacao("Nenhum registro foi selecionado!", core::cCaixaEstreita);
        return false;
    }
    // The members change only after both checks have passed, so a refused confirmation leaves them
    // untouched.
    str_selecao = std::move(r.Selecao);
    v_tipo = std::move(r.Tipo);
    v_tipoCodList = std::move(r.TipoCodList);
    v_tipoDetalhe = std::move(r.TipoDetalhe);
    str_estoque = std::move(r.Estoque);
    vCodigos = std::move(r.Codigos);
    return true;
}

bool BuscaEmpresa_Escolher(TForm* pChamador, TLoja01Selecao& pSelecao, const std::string& pLoja01Grupo)
{
    return core::Form_MostrarModalELiberar<TFrmBuscaEmpresas>(
               FrmBuscaEmpresas, pChamador, core::TModalComo::SobreChamadorSombra,
               [&](TFrmBuscaEmpresas& f) {
                   // The group filter is set before the dialog is shown, since FormShow already
                   // runs the first search with it.
                   f.SetFiltro_Loja01Grupo(pLoja01Grupo);
                   return true;
               },
               [&](TFrmBuscaEmpresas& f) {
                   // The values are assigned by position, so their order must follow the fields of
                   // TLoja01Selecao.
                   pSelecao = {f.EscreveSelecao(), f.Tipo(),         f.TipoCodList(),
                               f.TipoDetalhe(),    f.MontaEstoque(), f.Codigos()};
               }) == mrOk;
}

} // namespace cadastros
