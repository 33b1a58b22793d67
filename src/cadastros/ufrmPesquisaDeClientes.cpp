// ufrmPesquisaDeClientes.cpp
#include "cadastros/ufrmPesquisaDeClientes.h"
#include "cadastros/uDMMasterClie01.h"
#include "core/biblioteca.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include <algorithm>

namespace cadastros {

// Searches the customer table by code, name, document, city, phone or loyalty card and lists the
// matches with formatted columns. Pesquisar gathers the screen's choices into a filter,
// PesquisaDeClientes_Sql turns it into a statement with its parameters, and the rows of QConsulta
// are copied into the in-memory QPesquisaCliente, where PesquisaDeClientes_Calcular fills the
// display fields. The position of the selected key is the index into cChaves throughout, so the
// table, the combo and the pc constants must keep one order. The caller sets pCie01Tipo and
// pSoCartFidelidade before showing the form; closing it resets the card filter but not the type.
TfrmPesquisaDeClientes* frmPesquisaDeClientes = nullptr;

namespace {

// Caption, column, size of its field in the result (0: special) and whether it is searched anywhere in the text.
const struct {
    const char* titulo;
    // Empty for the two keys that PesquisaDeClientes_Sql handles in branches of their own, over
    // several columns.
    const char* coluna;
    // Also decides the comparison: a shorter text is searched with LIKE, one that reaches this
    // size by equality.
    int tamanho;
    bool aproximado;
} cChaves[cPesquisaDeClientesChaves] = {
    {"Código", "c.CodClie", 6, false},   {"Nome", "c.Nome", 50, false},       {"Cnpj/Cpf", "", 0, false},
    {"Cidade", "c.Cida", 35, false},     {"Aproximada", "c.Nome", 50, true}, {"Telefone", "", 0, false},
    {"Cartão Fidelidade", "c.DocClie", 10, false},
};

// The left joins keep customers that have no seller, group, state or city row. Funcionario is 'S'
// when an active vend01 row carries the customer's CPF or CNPJ. The closing (1=1) lets each filter
// added later start with "and", whichever of them apply.
const char* const cSqlBase =
    "select c.CodClie, c.Nome, c.Fantasia, c.Nasc, c.inscr, c.Cgc, c.Cpf, c.CpfCli, c.Tele, c.Tele2, c.Tele3, "
    "c.Cep, c.Ende, c.Bairro, cc.nome_municipio as Cida, uf.Uf, c.NomeP, c.CodArea, c.DescVenda, c.docclie, "
    "c.SIGLA, c.Vendedor, case when (v.Situacao='A') then 'S' else 'N' end as Funcionario\r\n"
    "from Clie01 c\r\n"
    "left join vend01 v on ((v.CpfVend=c.Cpf) or (v.CpfVend=c.Cgc)) and (v.Situacao='A')\r\n"
    "left join GCli01 cg on c.CodGCli = cg.CodGCli\r\n"
    "left join Cad_Uf uf on c.Cod_uf = uf.Uf_Cod_Ibge\r\n"
    "left join Cad_Cidade cc on c.Cod_cida = cc.municipio_cod_ibge\r\n"
    "where (1=1) \r\n";

// Adds the value to the list and returns the text that stands for it in the statement. A caller
// can repeat that text for several columns while the value is listed once.
std::string Parametro(core::TSqlParametros& pParametros, const std::string& pNome, const std::string& pValor)
{
    pParametros.push_back({pNome, TValor(pValor)});
    return Clie01_ParametroTexto(pNome, pValor);
}

std::string Like(core::TSqlParametros& pParametros, const std::string& pNome, const std::string& pPadrao)
{
    // The escape character must be the one PesquisaDeClientes_LikeTexto puts before the wildcards;
    // changing one without the other breaks searches for "%" or "_".
    return "like " + Parametro(pParametros, pNome, pPadrao) + " escape '\\'";
}

// The result's fields: the statement's, then the shown ones.
void CriarResultado(TVirtualTable& t)
{
    // The lk fields do not come from the statement: they are empty after the copy until
    // PesquisaDeClientes_Calcular fills them.
    t.CriarComCampos({{"CODCLIE", ftString, 6},   {"NOME", ftString, 60},     {"FANTASIA", ftString, 40},
                      {"NASC", ftDate},           {"INSCR", ftString, 18},    {"CGC", ftString, 18},
                      {"CPF", ftString, 11},      {"CPFCLI", ftString, 15},   {"TELE", ftString, 11},
                      {"TELE2", ftString, 11},    {"TELE3", ftString, 11},    {"CEP", ftString, 8},
                      {"ENDE", ftString, 60},     {"BAIRRO", ftString, 20},   {"CIDA", ftString, 50},
                      {"UF", ftString, 2},        {"NOMEP", ftString, 35},    {"CODAREA", ftString, 3},
                      {"DESCVENDA", ftFloat},     {"DOCCLIE", ftString, 10},  {"SIGLA", ftString, 1},
                      {"VENDEDOR", ftString, 4},  {"FUNCIONARIO", ftString, 1}, {"lkCgcCpf", ftString, 18},
                      {"lkTele", ftString, 18},   {"lkTele2", ftString, 18},  {"lkTele3", ftString, 18},
                      {"lkAtivo", ftString, 30},  {"lkFuncionario", ftString, 20}});
    t.FieldByName("NomeP").DisplayLabel("Responsável");
    t.FieldByName("FUNCIONARIO").ReadOnly(true);
    t.FieldByName("lkCgcCpf").DisplayLabel("Cnpj/Cpf");
    t.FieldByName("lkTele").DisplayLabel("Telefone");
}

} // namespace

std::string PesquisaDeClientes_LikeTexto(const std::string& pTexto)
{
    std::string r;
    for (char c : pTexto) {
        // "50%_A" becomes "50\%\_A", so typed wildcards match themselves. The backslash needs the
        // same treatment, or it would escape the character after it.
        if (c == '\\' || c == '%' || c == '_')
            r += '\\';
        r += c;
    }
    return r;
}

std::string PesquisaDeClientes_PreencheComZero(int pChave, const std::string& pValor)
{
    // Other keys pass through unchanged, and so does a code of six characters. This makes a second
    // call harmless: Pesquisar pads the text on screen and PesquisaDeClientes_Sql pads the
    // filter's value again.
    if (pChave != pcCodigo || core::TextoTamanho(pValor) == 6)
        return pValor;
    return core::Str_ZerosAEsquerda(pValor, 6);
}

std::string PesquisaDeClientes_Sql(const TPesquisaDeClientesFiltro& pFiltro, core::TSqlParametros& pParametros)
{
    // Keeps the index inside cChaves for any caller: -1 becomes 0, the code key, and a value past
    // the end becomes the last key.
    const int chave = std::clamp(pFiltro.Chave, 0, cPesquisaDeClientesChaves - 1);
    const auto& k = cChaves[chave];
    const std::string v = PesquisaDeClientes_PreencheComZero(chave, pFiltro.Valor);
    std::string sql = cSqlBase;
    // A customer with no TpClient recorded still counts as a customer, whereas the other type
    // needs an explicit 'S'.
    sql += pFiltro.Tipo == TpClient ? "  and ((c.TpClient='S') or (c.TpClient is null))\r\n"
                                    : "  and (c.TpFarmac='S')\r\n";
    if (pFiltro.SoAtivos)
        sql += "  and (c.Sigla='A')\r\n";
    // FidelidadeCnpjCpf has an effect just inside this filter: it widens it from customers with a
    // card to those with a card, a CNPJ, a CPF or a first phone.
    if (pFiltro.SoCartFidelidade)
        sql += pFiltro.FidelidadeCnpjCpf
                   ? "  and ((c.DocClie is not null) or ( (c.CGC is not null) or (c.CPF is not null) or "
                     "(c.Tele is not null) ) )\r\n"
                   : "  and (c.DocClie is not null)\r\n";
    const std::string antes = k.aproximado ? "%" : "";
    if (chave == pcCgcCpf) {
        // The length tells the documents apart: 11 characters are compared with both CPF columns,
        // 14 with the CNPJ, and any other length is searched as the beginning of all three
        // columns.
        const int n = core::TextoTamanho(v);
        if (n == 11) {
            const std::string p = Parametro(pParametros, "CPF", v);
            sql += " and ( (c.Cpf=" + p + ") or (c.CpfCli=" + p + ") )";
        } else if (n == 14) {
            sql += " and (c.Cgc=" + Parametro(pParametros, "CGC", v) + ")";
        } else {
            const std::string padrao = antes + PesquisaDeClientes_LikeTexto(v) + "%";
            const std::string p = Like(pParametros, "DOCUMENTO", padrao);
            sql += " and (c.Cgc " + p + " or c.Cpf " + p + " or c.CpfCli " + p + ")";
        }
        // No space is needed before ORDER BY, as the conditions added above end in ")".
        return sql + "ORDER BY c.Nome";
    }
    if (chave == pcTelefone) {
        // The number is cleaned first, then one parameter serves the three phone columns. The
        // key's entry in cChaves has aproximado false, so the whole number must match one of them;
        // setting it to true would switch to a search anywhere in the number.
        const std::string fone = core::LimpaTelefone(v, false);
        const std::string p = k.aproximado ? Like(pParametros, "FONE", "%" + PesquisaDeClientes_LikeTexto(fone) + "%")
                                           : "=" + Parametro(pParametros, "FONE", fone);
        const char* sep = k.aproximado ? " " : "";
        sql += std::string(" and (c.Tele") + sep + p + " or c.Tele2" + sep + p + " or c.Tele3" + sep + p + ")";
        return sql + "ORDER BY c.Nome";
    }
    // "SILVA" under Nome gives c.Nome like "SILVA%" or c.fantasia like "%SILVA%"; under Aproximada
    // both columns are searched anywhere. The fantasia test also applies to a short city or card
    // text. A code padded to "000123" has its full six characters and goes to the equality below.
    if (core::TextoTamanho(v) < k.tamanho) {
        const std::string padrao = antes + PesquisaDeClientes_LikeTexto(v) + "%";
        // Built in its own statement so that VALOR enters the parameter list before FANTASIA, as
        // in the SQL; inside one expression the order of the two calls would not be fixed.
        const std::string nome = Like(pParametros, "VALOR", padrao);
        sql += " and (" + std::string(k.coluna) + " " + nome + " or c.fantasia " +
               Like(pParametros, "FANTASIA", "%" + padrao) + ")";
    } else {
        // Text beyond the key's size is cut: 55 characters typed under Nome are compared by their
        // first 50.
        sql += " and (" + std::string(k.coluna) + " = " +
               Parametro(pParametros, "VALOR", core::TextoCopia(v, 1, k.tamanho)) + ")";
    }
    return sql + "ORDER BY " + k.coluna;
}

// Works on the current row, which must already be in edit mode; Pesquisar does the Edit and the
// Post around it.
void PesquisaDeClientes_Calcular(TDataSet& r)
{
    const std::string cgc = r.FieldByName("CGC").AsString();
    // The CNPJ wins when both documents are filled; one made up of spaces counts as empty and lets
    // the CPF show.
    r.FieldByName("lkCgcCpf").AsString(!Trim(cgc).empty() ? core::FormataCnpj(cgc)
                                                          : core::FormataCpf(r.FieldByName("CPF").AsString()));
    for (const char* campo : {"Tele", "Tele2", "Tele3"})
        r.FieldByName(std::string("lk") + campo).AsString(core::FormataTelefone(r.FieldByName(campo).AsString(), false));
    const std::string sigla = r.FieldByName("SIGLA").AsString();
    // A status other than A or I, an empty one included, shows as "?".
    r.FieldByName("lkAtivo").AsString(sigla == "A" ? "Ativo" : sigla == "I" ? "Inativo" : "?");
    const std::string funcionario = r.FieldByName("FUNCIONARIO").AsString();
    r.FieldByName("lkFuncionario").AsString(funcionario == "S" ? "Funcionário" : funcionario == "N" ? "Cliente" : "");
}

TfrmPesquisaDeClientes::TfrmPesquisaDeClientes(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "frmPesquisaDeClientes",
                         .Titulo = "Pesquisa de clientes",
                         .Largura = 940,
                         .Altura = 480,
                         .NomeBotoes = "PnlRodape",
                         .NomePesquisa = "PnlPesquisa",
                         .AlturaPesquisa = 56,
                         .Chaves = {{cChaves[pcCodigo].titulo}, {cChaves[pcNome].titulo}, {cChaves[pcCgcCpf].titulo},
                                    {cChaves[pcCidade].titulo}, {cChaves[pcAproximada].titulo},
                                    {cChaves[pcTelefone].titulo}, {cChaves[pcCartao].titulo}},
                         .ChaveInicial = pcNome,
                         .RotuloChaves = "Chave de procura:",
                         .RotuloTexto = "Valor a ser procurado:",
                         .NomeChaves = "cbOpcoes",
                         .LarguraTexto = 330,
                         .Colunas = {{"CODCLIE", "Código", 56, true},
                                     {"NOME", "Nome / Razão social", 170, true},
                                     {"FANTASIA", "Fantasia", 120, true},
                                     {"lkCgcCpf", "Cnpj/Cpf", 100, true},
                                     {"UF", "UF", 24, true},
                                     {"CIDA", "Cidade", 119, true},
                                     {"lkTele", "Telefone", 110, true},
                                     {"lkTele2", "Telefone 2", 110, true},
                                     {"lkTele3", "Telefone 3", 110, true},
                                     {"lkAtivo", "Situação", 60, true},
                                     {"NomeP", "Responsável", 120, true},
                                     {"lkFuncionario", " ", 70, true}},
                         .Faixa = true,
                         .Navegador = true,
                         .Cancelar = "Cancelar"})
{
    KeyPreview(true);
    QConsulta.Name("QConsulta");
    QPesquisaCliente.Name("QPesquisaCliente");
    CriarResultado(QPesquisaCliente);

    cbMostrarSoAtivos = core::Controle_NaTela<TCheckBox>(PnlPesquisa, 506, 27, 250, 20);
    cbMostrarSoAtivos->Name("cbMostrarSoAtivos");
    cbMostrarSoAtivos->Caption("Mostrar somente cadastros Ativos");
    // Set just here: FormShow does not touch it, so the user's choice lasts from one showing to
    // the next.
    cbMostrarSoAtivos->Checked(true);
    btnCadClientes = core::Controle_NaTela<TBitBtn>(PnlPesquisa, 690, 18, 90, 30);
    btnCadClientes->Name("btnCadClientes");
    btnCadClientes->Caption("Cad. &Clientes");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    AoPesquisar = [this] { Pesquisar(); };
    // The capture takes the handler the grid already had before this one replaces it, so every key
    // except Esc still reaches it. Esc has to be handled here because FormKeyPress does not
    // preview keys while the grid has the focus.
    DBGrid1->OnKeyDown = [this, escolha = DBGrid1->OnKeyDown](TObject* s, Word& k, TShiftState sh) {
        if (k == VK_ESCAPE) {
            k = 0;
            Close();
        } else {
            escolha(s, k, sh);
        }
    };
    DBGrid1->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        DBGrid1DrawColumnCell(s, r, col, c, st);
    };
    // Key preview is off while the grid has the focus: its own keys first.
    DBGrid1->OnEnter = [this](TObject*) { KeyPreview(false); };
    DBGrid1->OnExit = [this](TObject*) { KeyPreview(true); };
}

TfrmPesquisaDeClientes::~TfrmPesquisaDeClientes()
{
    if (frmPesquisaDeClientes == this)
        frmPesquisaDeClientes = nullptr;
}

void TfrmPesquisaDeClientes::FormCreate(TObject*)
{
    pSoCartFidelidade = false;
    vHeightMax = (Application->MainForm() ? Application->MainForm()->Height() : Screen->Height()) - 2;
    // Read before ClientWidth changes the form, so the design width is the upper limit on a screen
    // wide enough for it.
    vWidthMax = Screen->Width() >= Width() ? Width() : Screen->Width() - 2;
    // These columns must go before the widths are added up below, or the form would be sized for
    // columns it does not show.
    for (const char* campo : {"FANTASIA", "lkAtivo", "NomeP"})
        core::DBGrid_RemoveColuna(DBGrid1, campo);
    ClientWidth(std::min(core::DBGrid_LarguraColunas(DBGrid1) + 55, vWidthMax));
    // As tall as the main form; a main form too small for a list (not yet laid out) leaves the design height.
    if (vHeightMax >= 300)
        Height(vHeightMax);
    // Just the starting value: a caller that wants prescribers changes it after creation and
    // before showing, as FormShow takes the caption from it.
    pCie01Tipo = TpClient;
    core::Panel_BevelOuter({pnlForm, pnlCaption}, bvNone);
}

void TfrmPesquisaDeClientes::FormShow(TObject*)
{
    AplicarMoldura();
    Caption(pCie01Tipo == TpFarmac ? "Pesquisa de prescritor de receita" : "Pesquisa de clientes");
    lblPnlCaption->Caption(Caption());
    btnCadClientes->Visible(false);
    QConsulta.Close();
    // The previous showing's rows are dropped along with its text, so the list opens empty.
    QPesquisaCliente.EmptyTable();
    edPesquisa->Clear();
    // Two installations search mostly by phone and by city.
    int chave = pcNome;
    // This test comes first and wins if both conditions hold.
    if (SameText(core::TextoCopia(shell::vEmpresa, 1, 4), "ZOJA"))
        chave = pcTelefone;
    else if (shell::Empresa_Perfil("QOJ"))
        chave = pcCidade;
    cbOpcoes->ItemIndex(chave);
    FecharAviso();
    FocarTexto();
}

void TfrmPesquisaDeClientes::FormKeyPress(TObject*, Char& Key)
{
    if (Key == Char(VK_ESCAPE)) {
        // The key is cleared once handled, here and for Enter, so that the focused control does
        // not act on it too.
        Key = core::TECLA_NULA;
        Close();
    } else if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        // Enter moves the user along: from the key to the text, from the text to the search, and
        // from elsewhere to the grid if it has rows, otherwise back to the text.
        if (edPesquisa->Focused())
            Pesquisar();
        else if (cbOpcoes->Focused())
            FocarTexto();
        else if (DBGrid1->CanFocus() && !QPesquisaCliente.IsEmpty())
            DBGrid1->SetFocus();
        else
            FocarTexto();
    } else {
        // Any other key means the user is typing again, so the notice of the last search goes
        // away.
        FecharAviso();
    }
}

void TfrmPesquisaDeClientes::FormClose(TObject*, TCloseAction&)
{
    // The card filter holds for one showing; a caller that wants it again must set it again.
    pSoCartFidelidade = false;
    FecharAviso();
}

void TfrmPesquisaDeClientes::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                   TGridDrawState State)
{
    if (QPesquisaCliente.Active() && !QPesquisaCliente.IsEmpty())
        core::DBGrid_PintaCelula(DBGrid1, Rect, DataCol, Column, State, false, clWhite, clBlack);
}

void TfrmPesquisaDeClientes::PreencheComZero()
{
    const std::string v = PesquisaDeClientes_PreencheComZero(cbOpcoes->ItemIndex(), edPesquisa->Text());
    // Written back just when it differs, so that an unchanged text is not set again.
    if (v != edPesquisa->Text())
        edPesquisa->Text(v);
}

bool TfrmPesquisaDeClientes::Pesquisar()
{
    FecharAviso();
    // Leaves before anything is cleared: a search without text keeps the rows already listed.
    if (!TextoPreenchido())
        return false;
    PreencheComZero();
    TPesquisaDeClientesFiltro filtro;
    // With no key selected the search goes by name; passing -1 on would make the clamp in
    // PesquisaDeClientes_Sql choose the code.
    filtro.Chave = cbOpcoes->ItemIndex() < 0 ? pcNome : cbOpcoes->ItemIndex();
    filtro.Valor = edPesquisa->Text();
    filtro.Tipo = pCie01Tipo;
    filtro.SoAtivos = cbMostrarSoAtivos->Checked();
    filtro.SoCartFidelidade = pSoCartFidelidade;
    filtro.FidelidadeCnpjCpf = shell::vPar_Fidelidade_CnpjCpf;
    core::TSqlParametros parametros;
    const std::string sql = PesquisaDeClientes_Sql(filtro, parametros);
    if (!QConsulta.Connection() && shell::DMMaster)
        QConsulta.Connection(&shell::DMMaster->IBServer);
    // Emptied before the query runs, so that a failed search does not leave the last one's rows on
    // screen as if they were its result.
    QPesquisaCliente.EmptyTable();
    // Drops any sort left on the table, so the new rows keep the order of the statement.
    QPesquisaCliente.IndexFieldNames("");
    if (core::Sql_Abrir(QConsulta, sql, parametros, true)) {
        QPesquisaCliente.AcrescentarDe(QConsulta);
        // The rows now live in QPesquisaCliente, so the query need not stay open while the user
        // browses.
        QConsulta.Close();
        for (QPesquisaCliente.First(); !QPesquisaCliente.Eof(); QPesquisaCliente.Next()) {
            QPesquisaCliente.Edit();
            PesquisaDeClientes_Calcular(QPesquisaCliente);
            QPesquisaCliente.Post();
        }
        // The loop ends past the last row; this puts the selection back on the first match.
        QPesquisaCliente.First();
    }
    // Reached after a failed query too, with the list then empty.
    return Listou();
}

} // namespace cadastros
