// uPesquisaEncomendas.cpp
#include "cadastros/uPesquisaEncomendas.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/vcl/Graphics.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"
#include <algorithm>

namespace cadastros {

// Finds a store's orders from a date on and lets the user pick one. Showing the form, the search
// button and Enter in the date all lead to btnBuscarClick, which opens the query with the grid
// detached, totals it and gives the grid its rows back. Choosing a row leaves its number in
// sPedidoE and closes the form. Statement, totals, pause between searches and row style are free
// functions that touch no control of the form. The right to see read orders steers the filter, the
// totals and their panel alike.
TPesquisaEncomendas* PesquisaEncomendas = nullptr;
std::function<bool()> PesquisaEncomendas_PafEcfHomologado;

namespace {

const std::vector<core::TPesquisaColuna> cColunasEncomendas = {
    {"PEDIDO", "Pedido", 94},  {"DATA", "Dt. pedido", 85}, {"HORA", "Hora", 75},
    {"NOME", "Cliente", 150},  {"VALOR", "Valor", 72},     {"OBS", "Obs", 212},
    {"NUMNOTA", "Nº do Boleto", 90}, {"TPVENDA", " ", 19},
};

// The match is exact and case-sensitive; any other kind, an empty one included, gets the orders
// that are not rentals.
bool Locacao(const std::string& pTipoTela)
{
    return pTipoTela == "LocacaoReserva" || pTipoTela == "LocacaoLocacao";
}

// Runs at the end of a search, whatever happened in it.
struct TAoFimDaBusca {
    // Called from the destructor, so an early return or an exception still gets here. It must be
    // set and must not throw: an exception leaving a destructor ends the program.
    std::function<void()> f;
    ~TAoFimDaBusca() { f(); }
};

} // namespace

bool PesquisaEncomendas_Abrir(TIBCQuery& pQuery, TDateTime pData, const std::string& pLoja,
                              const std::string& pTipoTela, bool pVerLidas)
{
    // p.cpf is served under the name HORA, which the grid column and the row drawing look up;
    // renaming the alias breaks both. The inner join leaves out an order whose customer has no row
    // in Clie01.
    std::string sql =
        "select p.cpf as HORA, p.Pedido, p.Data, p.Dta_Proc, p.Dta_Producao, p.NumNota, p.NF, p.Loja, c.Nome,\r\n"
        "       p.Desconto, (p.Bruto-p.Desconto) as Valor, p.ObsP1 as Obs, p.CodAces as CodAces, p.TpVenda\r\n"
        "from Pedi01 p\r\n"
        "inner join Clie01 c on (p.CodForn=c.CodClie)\r\n"
        "where (p.tipo = 'B')\r\n";
    sql += Locacao(pTipoTela) ? "  and (p.CodAces = 'L')\r\n" : "  and (p.CodAces <> 'L')\r\n";
    sql += "  and (p.Data >= :DATA)\r\n"
           "  and (p.loja = :LOJA)\r\n";
    // The null test is needed because in SQL a null TPVENDA does not satisfy "<> 'X'", and orders
    // never marked would drop out.
    if (!pVerLidas)
        sql += "  and ((TPVENDA <> 'X') or (TPVENDA is null))\r\n";
    sql += "order by tpvenda, pedido desc ";
    // The time of day is cut off, so the first day counts from midnight: 45000.6 is bound as
    // 45000.
    if (!core::Sql_Abrir(pQuery, sql, {{"DATA", TValor::Data(std::trunc(pData))}, {"LOJA", TValor(pLoja)}}))
        return false;
    pQuery.FieldByName("VALOR").DisplayFormat(",0.00");
    pQuery.FieldByName("NUMNOTA").DisplayLabel("Nº do Boleto");
    return true;
}

TPesquisaEncomendasTotais PesquisaEncomendas_Totalizar(TDataSet& pEncomendas)
{
    TPesquisaEncomendasTotais t;
    if (!pEncomendas.Active())
        return t;
    // The loop below runs the cursor to the end, so the place is noted first; a negative bookmark
    // means there is none to go back to.
    const int marca = pEncomendas.GetBookmark();
    // Attached controls stay still during the walk. They are enabled again after the return to the
    // old row, so they do not show the movement.
    pEncomendas.DisableControls();
    for (pEncomendas.First(); !pEncomendas.Eof(); pEncomendas.Next()) {
        const Currency valor = pEncomendas.FieldByName("VALOR").AsCurrency();
        // With 10.00 marked "X" and 5.00 and 2.50 not marked, Lido ends at 10.00, NaoLido at 7.50
        // and Geral at 17.50.
        if (pEncomendas.FieldByName("TPVENDA").AsString() == "X")
            t.Lido += valor;
        else
            t.NaoLido += valor;
        t.Geral += valor;
    }
    if (marca >= 0)
        pEncomendas.GotoBookmark(marca);
    pEncomendas.EnableControls();
    return t;
}

bool PesquisaEncomendas_PodeBuscar(TDateTime pUltimaConsulta, TDateTime pAgora)
{
    // A TDateTime counts days, so the difference times 86400 gives seconds: a search 1.5 seconds
    // after the last is refused, one after 3 seconds runs.
    return (pAgora - pUltimaConsulta) * 86400.0 > 2.0;
}

TEncomendaEstilo PesquisaEncomendas_Estilo(const std::string& pHora, TDateTime pDtaProducao, TDateTime pDataHoje)
{
    // Decided before the dates are looked at, so the production day of an order without an hour
    // has no effect.
    if (pHora.empty())
        return TEncomendaEstilo::Padrao;
    // Whole days are compared: an order due today at 08:00 is still in time at 17:00 and becomes
    // late when the business date moves on.
    return std::trunc(pDtaProducao) < std::trunc(pDataHoje) ? TEncomendaEstilo::Atrasada : TEncomendaEstilo::NoPrazo;
}

TPesquisaEncomendas::TPesquisaEncomendas(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "PesquisaEncomendas",
                         .Titulo = "Pesquisa encomendas",
                         .Largura = 842,
                         .Altura = 429,
                         .Posicao = poMainFormCenter,
                         .NomePesquisa = "pnlFiltro",
                         .AlturaPesquisa = 44,
                         .Texto = false,
                         .NomePainelGrade = "pnlGrade",
                         .Colunas = cColunasEncomendas,
                         .Cancelar = ""})
{
    // The form must see keys before the focused control does, or FormKeyDown would miss Esc.
    KeyPreview(true);
    QEncomendasAbertas.Name("QEncomendasAbertas");
    // No buttons are shown: a row is chosen in the grid and the form is left with Esc.
    pnlBotoes->Visible(false);

    lblData1 = core::Controle_NaTela<TLabel>(pnlFiltro, 8, 13, 70, 16);
    lblData1->Caption("A partir de:");
    Data1 = core::Controle_NaTela<TDateEdit>(pnlFiltro, 80, 10, 100, 24);
    Data1->Name("Data1");
    lblData1->FocusControl(Data1);
    btnBuscar = core::Controle_NaTela<TBitBtn>(pnlFiltro, 186, 7, 90, 30);
    btnBuscar->Name("btnBuscar");
    btnBuscar->Caption("Buscar");
    btnBuscar->Flat(true);

    Pnl_Total = core::Controle_NaTela<TPanel>(pnlFiltro, 290, 2, 550, 40);
    Pnl_Total->Name("Pnl_Total");
    Pnl_Total->Caption("");
    Pnl_Total->Align(alRight);
    // Makes a caption and, 92 to its right, the label for the value, handed back through the
    // reference. For esquerda 186 the value label starts at 278.
    auto rotulo = [this](int esquerda, const char* texto, const char* nome, TLabel*& valor) {
        TLabel* l = core::Controle_NaTela<TLabel>(Pnl_Total, esquerda, 13, 90, 16);
        l->Caption(texto);
        valor = core::Controle_NaTela<TLabel>(Pnl_Total, esquerda + 92, 13, 80, 16);
        valor->Name(nome);
        valor->Caption("");
        return l;
    };
    lblTotalNLido = rotulo(4, "Total não lido:", "Lbl_TotalizadorNLido", Lbl_TotalizadorNLido);
    lblTotalLido = rotulo(186, "Total lido:", "Lbl_TotalizadorLido", Lbl_TotalizadorLido);
    lblTotal = rotulo(368, "Total geral:", "Lbl_Totalizador", Lbl_Totalizador);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnPaint = [this](TObject* s) { FormPaint(s); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    btnBuscar->OnClick = [this](TObject* s) { btnBuscarClick(s); };
    Data1->OnKeyPress = [this](TObject* s, Char& k) { Data1KeyPress(s, k); };
    DBGrid1->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        DBGrid1DrawColumnCell(s, r, col, c, st);
    };
    // Goes through the double-click handler, so sPedidoE is filled before the form closes.
    AoEscolher = [this] { DBGrid1DblClick(DBGrid1); };
}

TPesquisaEncomendas::~TPesquisaEncomendas()
{
    // The test keeps the destruction of one instance from wiping a pointer that already refers to
    // another.
    if (PesquisaEncomendas == this)
        PesquisaEncomendas = nullptr;
}

void TPesquisaEncomendas::FormCreate(TObject*)
{
    // So that the first search always runs.
    vUltimaConsulta = Now() - 20;
    vHeightMax = Screen->Height() - 2;
    vWidthMax = Screen->Width() - 20;
    core::Panel_BevelOuter({pnlForm, pnlCaption, Pnl_Total}, bvNone);
    if (core::BibliotecaImagens)
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnBuscar, core::TDovrNameImagem::PESQUISAR);
    // The function may be unset, and calling an empty std::function throws; hence the test before
    // the call.
    if (PesquisaEncomendas_PafEcfHomologado && PesquisaEncomendas_PafEcfHomologado())
        core::DBGrid_MostraColuna(DBGrid1, "TPVENDA", false);
    if (shell::vLojaMod_FrmRestaurante)
        core::DBGrid_TituloColuna(DBGrid1, "NUMNOTA", "Comanda/Mesa");
}

// The order matters: the size is settled before centring, which depends on it, and the date is set
// before the search reads it.
void TPesquisaEncomendas::FormShow(TObject*)
{
    AplicarMoldura();
    // The form grows to the caller's height less 2 but does not shrink to it.
    if (vChamadoPeloForm)
        Height(std::max(Height(), vChamadoPeloForm->Height() - 2));
    // If the columns come to 797, the width wanted is 857. A screen 1024 wide allows 1004, so 857
    // stands; one 800 wide allows 780 and cuts it.
    const int largura = core::DBGrid_LarguraColunas(DBGrid1) + 60;
    Width(vWidthMax > 0 ? std::min(largura, vWidthMax) : largura);
    if (vChamadoPeloForm)
        core::CentralizaFormSobreForm(vChamadoPeloForm, this);
    else
        core::CentralizaFormNaTela(this);
    // Cleared up front because btnBuscarClick can return before it writes any total.
    TotaisLimpar();
    Pnl_Total->Visible(shell::vAcesso_frmVendasAbrirEncomendasAposLida);
    Data1->Date(shell::vDataHoje);
    btnBuscarClick(btnBuscar);
}

void TPesquisaEncomendas::FormPaint(TObject*)
{
    // A form disabled by a modal dialog over it must not paint itself to the front of that dialog.
    if (Visible() && Enabled())
        BringToFront();
}

void TPesquisaEncomendas::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    // sPedidoE keeps its earlier value on Esc, so the caller has to go by the modal result.
    if (Key == VK_ESCAPE) {
        Key = 0;
        ModalResult(mrCancel);
    }
}

void TPesquisaEncomendas::TotaisLimpar()
{
    for (TLabel* l : {Lbl_TotalizadorNLido, Lbl_TotalizadorLido, Lbl_Totalizador})
        l->Caption("");
}

void TPesquisaEncomendas::btnBuscarClick(TObject*)
{
    // Enter in the date reaches this method without the button, so the button's disabled state has
    // to be tested here to stop a second search during a running one.
    if (!btnBuscar->Enabled() || !PesquisaEncomendas_PodeBuscar(vUltimaConsulta, Now()))
        return;
    if (!core::Data_EditValidar(Data1, true, true))
        return;
    btnBuscar->Enabled(false);
    Lista.Desligar();
    // Declared once the button is off and the list detached, so each return below undoes both. The
    // pause is counted from the end of the search, so a slow one does not use it up.
    TAoFimDaBusca fim{[this] {
        vUltimaConsulta = Now();
        Lista.Religar();
        btnBuscar->Enabled(true);
    }};
    // The connection is set once, at the first search that finds the data module.
    if (!QEncomendasAbertas.Connection() && shell::DMMaster)
        QEncomendasAbertas.Connection(&shell::DMMaster->IBServer);
    const bool verLidas = shell::vAcesso_frmVendasAbrirEncomendasAposLida;
    if (!PesquisaEncomendas_Abrir(QEncomendasAbertas, Data1->Date(), shell::vCfg_LOJA, shell::vPesquisa_TipoTela,
                                  verLidas))
        return;
    // Without the right, read orders are not in the result, so a split into read and unread would
    // say nothing; the labels stay blank.
    if (verLidas) {
        const TPesquisaEncomendasTotais t = PesquisaEncomendas_Totalizar(QEncomendasAbertas);
        Lbl_TotalizadorNLido->Caption(core::FormataCurrCasas(2, t.NaoLido, true));
        Lbl_TotalizadorLido->Caption(core::FormataCurrCasas(2, t.Lido, true));
        Lbl_Totalizador->Caption(core::FormataCurrCasas(2, t.Geral, true));
    }
    QEncomendasAbertas.First();
    // The grid gets its rows back before it takes the focus; the guard calls Religar again on the
    // way out.
    Lista.Religar();
    FocarGrade();
}

void TPesquisaEncomendas::Data1KeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    // The key is used up here, so the date field does not process Enter as well.
    Key = core::TECLA_NULA;
    btnBuscarClick(btnBuscar);
}

void TPesquisaEncomendas::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                TGridDrawState State)
{
    TDataSet& ds = QEncomendasAbertas;
    // Values are taken from the row being drawn, not from the cursor's row;
    // FieldByName(...).AsString would give all rows the style of the current one.
    const int linha = DBGrid1->LinhaDesenhada();
    if (!ds.Active() || ds.IsEmpty() || linha < 0)
        return;
    const std::string hora = ds.ValorNaLinha(linha, ds.FieldByName("HORA").Index()).AsString();
    const TDateTime producao = ds.ValorNaLinha(linha, ds.FieldByName("DTA_PRODUCAO").Index()).AsDateTime();
    TFont& fonte = DBGrid1->Canvas().Font();
    switch (PesquisaEncomendas_Estilo(hora, producao, shell::vDataHoje)) {
    // Nothing is painted, so the cell stays as the grid drew it.
    case TEncomendaEstilo::Padrao:
        return;
    case TEncomendaEstilo::Atrasada:
        fonte.Style(fonte.Style() | fsBold);
        core::DBGrid_PintaCelulaFocada(DBGrid1, Rect, DataCol, Column, State, cEncomendaAtrasadaCor, fonte.Color());
        return;
    case TEncomendaEstilo::NoPrazo:
        {
            TFontStyles estilo = fonte.Style();
            // Bold is taken off, so an order in time is plain whatever style the canvas font came
            // with.
            fonte.Style(estilo >> fsBold);
        }
        core::DBGrid_PintaCelulaFocada(DBGrid1, Rect, DataCol, Column, State, clWhite, fonte.Color());
        return;
    }
}

// Closes with mrOk even when there is no row; the empty sPedidoE is what tells the caller that
// nothing was chosen.
void TPesquisaEncomendas::DBGrid1DblClick(TObject*)
{
    sPedidoE = QEncomendasAbertas.Active() && !QEncomendasAbertas.IsEmpty()
                   ? QEncomendasAbertas.FieldByName("PEDIDO").AsString()
                   : std::string();
    ModalResult(mrOk);
}

} // namespace cadastros
