// ufrmPesquisaDeFornecedores.cpp
#include "estoque/ufrmPesquisaDeFornecedores.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaCsv.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include <algorithm>

namespace estoque {

// Searches suppliers and expense accounts, lists them in memory and exports the list as CSV. The
// free functions do the work without needing the dialog's state: one prepares the text, one builds
// the statement, one creates the list, one fills it and one writes the file. The dialog turns its
// boxes into a TFornFiltro in btnPesquisarClick and passes it on to
// PesquisaDeFornecedores_Consultar, which replaces the rows of cdsPesquisa. The list must have
// been created first, because its BeforePost handler fills the two calculated columns.
// vTipoFornecedor and vTransportadora steer both the layout in FormShow and the condition of each
// search.
TfrmPesquisaDeFornecedores* frmPesquisaDeFornecedores = nullptr;

namespace {

// Ties a search key to its column, the table alias used in the statement and the longest text the
// column takes. The rows of cChaves are picked by position, so their order has to agree with the
// fc constants, the key list given to the base class and the array in edPesquisaKeyUp.
struct TChaveForn {
    const char* Coluna;
    const char* Alias;
    int Limite;
};
// "Código", "Razão social", "Fantasia", "CNPJ", "Grupo de fornecedor".
constexpr TChaveForn cChaves[] = {{"CodForn", "f", 6},
                                  {"Nome", "f", 60},
                                  {"Fantasia", "f", 60},
                                  {"Cgc", "f", 18},
                                  {"Descr_Grupo_Fron", "fg", 30}};

// An index outside the table is pulled to its nearest end instead of reading past it: -1 gives the
// first row and 9 the last.
const TChaveForn& ChaveForn(int pChave)
{
    return cChaves[std::clamp(pChave, 0, int(std::size(cChaves)) - 1)];
}

// Carriers are expense rows that also have L07=1, so the carrier flag only narrows an expense
// search and has no effect on a search for suppliers.
std::string FiltroDespesa(bool pTransportadora)
{
    return std::string(" and (f.sigla='D') ") + (pTransportadora ? " and (f.L07=1)" : "");
}

} // namespace

// Codes are compared as six characters, so a shorter one is filled with zeros: 123 becomes 000123.
// Texts for the other keys pass unchanged.
std::string PesquisaDeFornecedores_Texto(int pChave, const std::string& pTexto)
{
    if (pChave == fcCodigo && core::TextoTamanho(pTexto) != 6)
        return core::Str_ZerosAEsquerda(pTexto, 6);
    return pTexto;
}

// Builds the statement and appends the value of its search condition to p, so text typed by the
// user is never joined into the SQL. The (1=1) lets each condition begin with "and", and the left
// joins keep suppliers that have no group or state.
std::string PesquisaDeFornecedores_Sql(const TFornFiltro& f, core::TSqlParametros& p)
{
    std::string sql = "SELECT f.codforn,f.nome,f.fantasia, f.CGC, Sigla, L06,\r\n"
                      "       fg.descr_grupo_fron as lkFornGrupo_Nome,\r\n"
                      "       cu.uf as lkForn01_CadUf_Uf\r\n"
                      "FROM  forn01 f\r\n"
                      "     left join forn_grupo fg on (fg.grupo_forn = f.grupo_forn)\r\n"
                      "     left join cad_uf     cu on (cu.uf_cod_ibge= f.cod_uf    )\r\n"
                      "where (1=1)\r\n";
    switch (f.Tipo) {
    case fornFornecedor:
        sql += " and (f.sigla='F') ";
        break;
    case fornDespesa:
        sql += FiltroDespesa(f.Transportadora);
        break;
    // The two boxes count only in this case. One box ticked alone selects its own kind; both or
    // neither select everything but 'E'. A row whose sigla is null fails that last comparison too
    // and is not listed.
    case fornTodos:
        if (f.Fornecedor && !f.Despesa)
            sql += " and (f.sigla='F') ";
        else if (!f.Fornecedor && f.Despesa)
            sql += FiltroDespesa(f.Transportadora);
        else
            sql += " and (f.sigla<>'E') ";
        break;
    }
    const TChaveForn& c = ChaveForn(f.Chave);
    if (f.Chave == fcCodigo) {
        sql += std::string(" and ") + "f." + c.Coluna + " = :CODFORN";
        // The text goes through a number and back to six digits: 000123 gives 123 and then 000123
        // again, while a text that is no number becomes 000000.
        p.push_back({"CODFORN", TValor(core::IntParaStrZeros(core::StrParaInteiroPadrao(f.Texto, 0), 6))});
    } else {
        // A text shorter than the column is searched as a beginning, with % after it. One that
        // fills the column is cut to the limit and gets no wildcard: for the CNPJ, 10 characters
        // take the %, and 18 do not.
        const bool curto = core::TextoTamanho(f.Texto) < c.Limite;
        sql += " and " + cadastros::Sql_LikeCondicao(std::string(c.Alias) + "." + c.Coluna, "TEXTO",
                                                     curto ? f.Texto : core::TextoCopia(f.Texto, 1, c.Limite), "",
                                                     curto ? "%" : "", p);
    }
    return sql + "\r\n" + "order by " + c.Coluna + "\r\n";
}

// L06 matters only for expenses: 1 is fixed, 0 is variable, and null or another value leaves the
// bare "Despesa ". Both bracketed texts come to exactly the 20 characters of lkSiglaDescricao, so
// a longer wording needs a wider field.
std::string PesquisaDeFornecedores_SiglaDescricao(const std::string& pSigla, const TValor& pL06)
{
    if (pSigla == "F")
        return "Fornecedor";
    if (pSigla == "D") {
        std::string s = "Despesa ";
        if (!pL06.IsNull() && pL06.AsFloat() == 1)
            s += "[   Fixa   ]";
        else if (!pL06.IsNull() && pL06.AsFloat() == 0)
            s += "[ Variável ]";
        return s;
    }
    return "?";
}

// Creates the fields for the columns of PesquisaDeFornecedores_Sql plus two that the query does
// not return, lkCnpjCpf and lkSiglaDescricao. CGC, SIGLA and L06 are kept as the sources of those
// two and get no label.
void PesquisaDeFornecedores_CriarLista(TVirtualTable& d)
{
    d.Name("cdsPesquisa");
    d.CriarComCampos({{"CODFORN", ftString, 6},
                      {"NOME", ftString, 60},
                      {"FANTASIA", ftString, 60},
                      {"LKFORNGRUPO_NOME", ftString, 30},
                      {"LKFORN01_CADUF_UF", ftString, 2},
                      {"CGC", ftString, 18},
                      {"lkCnpjCpf", ftString, 20},
                      {"SIGLA", ftString, 1},
                      {"lkSiglaDescricao", ftString, 20},
                      {"L06", ftFloat}});
    const std::pair<const char*, const char*> rotulos[] = {
        {"CODFORN", "Código"}, {"NOME", "Razão social"}, {"FANTASIA", "Fantasia"}, {"LKFORNGRUPO_NOME", "Grupo"},
        {"LKFORN01_CADUF_UF", "UF"}, {"lkCnpjCpf", "Cpf/Cgc"}, {"lkSiglaDescricao", "Tipo"}};
    for (const auto& [campo, rotulo] : rotulos)
        d.FieldByName(campo).DisplayLabel(rotulo);
    // The calculated texts follow every row written.
    d.BeforePost = [](TDataSet& l) {
        l.FieldByName("lkCnpjCpf").AsString(core::FormataCnpjCpf(l.FieldByName("CGC").AsString()));
        // Trailing blanks are removed first because the description compares with exactly "F" or
        // "D"; an empty SIGLA therefore shows "?".
        l.FieldByName("lkSiglaDescricao")
            .AsString(PesquisaDeFornecedores_SiglaDescricao(TrimRight(l.FieldByName("SIGLA").AsString()),
                                                            l.FieldByName("L06").Value()));
    };
}

// True means that the query ran, even when it found nothing; false means that it could not be
// opened. In both cases the earlier rows are gone, since the list is emptied before the query is
// tried.
bool PesquisaDeFornecedores_Consultar(TFDConnection& pConexao, const TFornFiltro& pFiltro, TVirtualTable& pLista)
{
    pLista.EmptyTable();
    core::TSqlParametros p;
    const std::string sql = PesquisaDeFornecedores_Sql(pFiltro, p);
    core::TSqlFDQueryLocal q(pConexao);
    // A read without rows answers false too; only a query left closed failed.
    const bool linhas = core::SqlFD_Abrir(*q, sql, p, true);
    if (!q->Active())
        return false;
    if (linhas)
        core::Vt_CarregarFD(*q, pLista, true);
    q->Close();
    return true;
}

bool PesquisaDeFornecedores_ExportarCsv(TForm* pForm, TVirtualTable& pLista, std::string& pArquivoNome)
{
    core::TArquivoCsv arquivo;
    // Leaves before the wait message is shown and before any field is hidden, so there is nothing
    // to restore.
    if (!core::Csv_Abre(pForm, arquivo, pArquivoNome, false))
        return false;
    core::Aguarde_Mensagem("Gerando arquivo CSV");
    TField& l06 = pLista.FieldByName("L06");
    TField& cgc = pLista.FieldByName("CGC");
    // Put in place before the fields are hidden, so an exception during the export also brings
    // them back and takes the wait message away. It runs after Csv_Fecha has returned, so the
    // message stays up until the file is closed.
    struct Volta {
        TField &a, &b;
        ~Volta()
        {
            core::Aguarde_Exibir(false);
            a.Visible(true);
            b.Visible(true);
        }
    } volta{l06, cgc};
    // The raw L06 and CGC are hidden for the export because the type description and the formatted
    // document number already carry them.
    l06.Visible(false);
    cgc.Visible(false);
    core::Csv_ExportaDataSet(arquivo, pLista);
    return core::Csv_Fecha(pForm, arquivo);
}

// ---------------------------------------------------------------- the dialog

TfrmPesquisaDeFornecedores::TfrmPesquisaDeFornecedores(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "frmPesquisaDeFornecedores",
                         .Titulo = "Pesquisa de fornecedores",
                         .Largura = 820,
                         .Altura = 520,
                         .AlturaPesquisa = 60,
                         .Chaves = {{"Código", 6}, {"Razão social", 60}, {"Fantasia", 60}, {"CNPJ", 18},
                                    {"Grupo de fornecedor", 30}},
                         .ChaveInicial = fcRazaoSocial,
                         .RotuloChaves = "Chave de procura:",
                         .RotuloTexto = "Valor a ser procurado:",
                         .LarguraTexto = 300,
                         .Pesquisar = "Pesquisar",
                         .Colunas = {{"CODFORN", "Código", 55},
                                     {"NOME", "Razão social", 220},
                                     {"FANTASIA", "Fantasia", 160},
                                     {"LKFORNGRUPO_NOME", "Grupo", 100},
                                     {"LKFORN01_CADUF_UF", "UF", 30},
                                     {"lkCnpjCpf", "Cpf/Cgc", 120},
                                     {"lkSiglaDescricao", "Tipo", 120}},
                         .Faixa = true,
                         .Navegador = true,
                         .Cancelar = "Sair",
                         .IconeCancelar = core::TDovrNameImagem::SAIR,
                         .Exportar = "&Excel (Csv)",
                         .NomeExportar = "btnExportarExcel"})
{
    PesquisaDeFornecedores_CriarLista(cdsPesquisa);
    btnCancelar->ModalResult(mrCancel);
    pnlFiltroTipo = core::Controle_Nomeado<TPanel>(pnlPesquisa, "pnlFiltroTipo", 590, 4, 120, 52);
    pnlFiltroTipo->Caption("");
    core::Controle_Rotulo(pnlFiltroTipo, "Tipo", 6, 2, 60);
    cbFiltroFornecedor = core::Controle_Nomeado<TCheckBox>(pnlFiltroTipo, "cbFiltroFornecedor", 6, 16, 110, 18);
    cbFiltroFornecedor->Caption("Fornecedor");
    cbFiltroFornecedor->Checked(true);
    cbFiltroDespesa = core::Controle_Nomeado<TCheckBox>(pnlFiltroTipo, "cbFiltroDespesa", 6, 34, 110, 18);
    cbFiltroDespesa->Caption("Despesa");
    cbFiltroDespesa->Checked(true);
    pnlFiltroOutros = core::Controle_Nomeado<TPanel>(pnlPesquisa, "pnlFiltroOutros", 714, 4, 100, 52);
    pnlFiltroOutros->Caption("");
    cbFiltroOutros = core::Controle_Nomeado<TCheckBox>(pnlFiltroOutros, "cbFiltroOutros", 6, 16, 90, 18);
    cbFiltroOutros->Caption("Outros");
    pnlFiltroOutros->Visible(false);
    Btn_CadForn = core::Controle_Botao(pnlBotoes, "Btn_CadForn", "Cad. &Fornecedores", 300, 4, 130);
    Btn_CadForn->Visible(false);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    AoPesquisar = [this] { btnPesquisarClick(btnPesquisar); };
    AoExportar = [this] { btnExportarExcelClick(btnExportarExcel); };
    edPesquisa->OnKeyUp = [this](TObject* s, Word& k, TShiftState sh) { edPesquisaKeyUp(s, k, sh); };
    for (TWinControl* c : std::initializer_list<TWinControl*>{cbxOpcoes, edPesquisa, cbFiltroFornecedor,
                                                             cbFiltroDespesa, cbFiltroOutros}) {
        // The handler already on the control is copied before being replaced, and it is called
        // only when GeralKeyDown left the key alive. Without the copy, the control would lose its
        // earlier keys.
        TKeyEvent antes = c->OnKeyDown;
        c->OnKeyDown = [this, antes](TObject* s, Word& k, TShiftState sh) {
            GeralKeyDown(s, k, sh);
            if (k && antes)
                antes(s, k, sh);
        };
    }
    // The grid keeps its own keys (Ctrl+Delete swallowed, Enter chooses) after Esc.
    TKeyEvent grade = DBGrid1->OnKeyDown;
    DBGrid1->OnKeyDown = [this, grade](TObject* s, Word& k, TShiftState sh) {
        GeralKeyDown(s, k, sh);
        if (k && grade)
            grade(s, k, sh);
    };
    cbFiltroOutros->OnClick = [this](TObject* s) { cbFiltroOutrosClick(s); };
    Btn_CadForn->OnClick = [this](TObject* s) { Btn_CadFornClick(s); };
    DBGrid1->OnDrawColumnCell = [this](TObject* s, const TRect& r, int c, TColumn* col, TGridDrawState st) {
        DBGrid1DrawColumnCell(s, r, c, col, st);
    };
}

TfrmPesquisaDeFornecedores::~TfrmPesquisaDeFornecedores() = default;

void TfrmPesquisaDeFornecedores::FormCreate(TObject*)
{
    // Both must be set before the search further down, which reads them through btnPesquisarClick.
    vTipoFornecedor = fornTodos;
    vTransportadora = false;
    TForm* principal = Application ? Application->MainForm() : nullptr;
    // Two pixels less than the main form; without a main form, the +2 and -2 cancel out and the
    // present height stays.
    vHeightMax = (principal ? principal->Height() : Height() + 2) - 2;
    vWidthMax = Screen->Width() >= Width() ? Width() : Screen->Width() - 2;
    // The width can shrink to the columns but not grow past the limit: columns adding up to 805
    // ask for 855, which a form 820 wide cuts back to 820.
    Width(std::min(core::DBGrid_LarguraColunas(DBGrid1) + 50, vWidthMax));
    Height(vHeightMax);
    // An empty list with its fields, the strip closed again.
    cbxOpcoes->ItemIndex(fcCodigo);
    // This runs the normal search, so creating the form already queries the database. The key and
    // the text are set back afterwards, and the user starts with an empty search by name.
    edPesquisa->Text("-1");
    btnPesquisarClick(btnPesquisar);
    FecharAviso();
    cbxOpcoes->ItemIndex(fcRazaoSocial);
    edPesquisa->Clear();
    Btn_CadForn->Visible(false);
}

void TfrmPesquisaDeFornecedores::FormShow(TObject*)
{
    FecharAviso();
    // Only an empty list is prepared anew. Rows from an earlier showing stay together with their
    // search text, and the focus goes straight to the grid.
    if (cdsPesquisa.IsEmpty()) {
        AplicarMoldura();
        pnlFiltroOutros->Visible(false);
        // The kind boxes are offered only when no fixed kind was asked for, as the statement
        // ignores them otherwise.
        pnlFiltroTipo->Visible(vTipoFornecedor == fornTodos);
        Btn_CadForn->Visible(false);
        if (vTransportadora) {
            Caption("Transportadora");
            lblPnlCaption->Caption("Transportadora");
            // Carriers are stored among the expenses, so the kind is forced here and FiltroDespesa
            // adds the carrier condition.
            vTipoFornecedor = fornDespesa;
        }
        cdsPesquisa.EmptyTable();
        edPesquisa->Clear();
    }
    if (TemLinhas())
        FocarGrade();
    else
        FocarTexto();
}

void TfrmPesquisaDeFornecedores::FormClose(TObject*, TCloseAction&)
{
    FecharAviso();
    // The next showing searches by the kind boxes again (also after a carrier search).
    vTipoFornecedor = fornTodos;
}

void TfrmPesquisaDeFornecedores::btnPesquisarClick(TObject*)
{
    FecharAviso();
    const std::string texto = PesquisaDeFornecedores_Texto(Chave(), edPesquisa->Text());
    // The prepared text is written back so that the box shows what was really searched, for
    // example 000123 after typing 123.
    edPesquisa->Text(texto);
    TFornFiltro f;
    f.Tipo = vTipoFornecedor;
    f.Transportadora = vTransportadora;
    f.Fornecedor = cbFiltroFornecedor->Checked();
    f.Despesa = cbFiltroDespesa->Checked();
    f.Chave = Chave();
    f.Texto = texto;
    const bool leu = Lista.Preencher(
        [&](TDataSet&) { return PesquisaDeFornecedores_Consultar(core::SqlFD_ConexaoPrincipal(), f, cdsPesquisa); });
    // Skipped only when the query failed; a search that found no rows still reaches Listou.
    if (leu)
        Listou();
}

// Moves to the first loaded row that begins with the typed text, without asking the database. The
// code and group keys have no entry in the array and move nothing, and an index out of range or an
// empty list is left before Locate.
void TfrmPesquisaDeFornecedores::edPesquisaKeyUp(TObject*, Word&, TShiftState)
{
    static const char* const campos[] = {nullptr, "NOME", "FANTASIA", "CGC", nullptr};
    const int chave = Chave();
    if (chave < 0 || chave >= int(std::size(campos)) || !campos[chave] || cdsPesquisa.IsEmpty())
        return;
    cdsPesquisa.Locate(campos[chave], TValor(edPesquisa->Text()), loPartialKey);
}

// The cleared key tells the wrappers set in the constructor not to call the control's earlier
// handler, so Esc does nothing but close the dialog.
void TfrmPesquisaDeFornecedores::GeralKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_ESCAPE) {
        Key = 0;
        ModalResult(mrCancel);
    }
}

void TfrmPesquisaDeFornecedores::cbFiltroOutrosClick(TObject*) {}

void TfrmPesquisaDeFornecedores::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                      TGridDrawState State)
{
    if (TemLinhas())
        core::DBGrid_PintaCelula(DBGrid1, Rect, DataCol, Column, State, true, clWhite, clBlack);
    else
        DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

void TfrmPesquisaDeFornecedores::btnExportarExcelClick(TObject*)
{
    btnExportarExcel->Enabled(false);
    // Switches the button on again on every way out, also when the export raises an exception;
    // while it is off, a second click cannot start another export.
    struct Religar {
        TBitBtn* b;
        ~Religar() { b->Enabled(true); }
    } religar{btnExportarExcel};
    std::string nome;
    bool gravou = false;
    Lista.SemGrade([&](TDataSet&) {
        // The result is kept outside the lambda so that the message appears only after SemGrade
        // has finished. A cancelled or failed export shows no message from here.
        gravou = PesquisaDeFornecedores_ExportarCsv(this, cdsPesquisa, nome);
        return gravou;
    });
    if (gravou)
        core::Msg_InformacaoForm(this, "Arquivo foi gravado com sucesso!", core::TCaixa{300, 220});
}

void TfrmPesquisaDeFornecedores::Btn_CadFornClick(TObject*) {}

} // namespace estoque
