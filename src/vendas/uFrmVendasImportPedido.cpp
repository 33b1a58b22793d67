// uFrmVendasImportPedido.cpp
#include "vendas/uFrmVendasImportPedido.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include "cadastros/ufrmPesquisaDePedidosDeEntrada.h"

namespace vendas {

// Lets the cashier pick, from the items of one purchase, what goes into the sale and in what
// quantity. VendasImportPedido_Escolher gets an order number from the search dialog, Abrir fills
// the in-memory table through VendasImportPedido_Carregar, and VendasImportPedido_Itens turns the
// chosen rows into the result. Quantity changes pass through the table's BeforePost hook, which
// checks the row, derives its code and mark, and keeps the running totals. Those totals are
// differences added row by row, so a change to the table that skips the hook leaves them wrong.
// vMarcandoTodas is raised while code sets the mark-all box, so that its click handler does not
// answer.
TFrmVendasImportPedido* FrmVendasImportPedido = nullptr;

// Both ends of the range stand: with 5 bought, 0 and 5 are accepted, while -1 and 6 each give
// their message. Zero has to pass because it is how a row is left out of the sale.
std::string VendasImportPedido_Validar(double pQtdade, double pQtdadeCmp)
{
    if (pQtdade < 0)
        return "Não é possível vennder quantidade inferior a 0 (zero)!";
    if (pQtdade > pQtdadeCmp)
        return "Não é possível vender quantidade superior a quantidade comprada!";
    return {};
}

// Rows are appended to whatever pItens already holds, so the caller empties it first. Qtdade is
// not set here: in the dialog's table the BeforePost hook fills it as each row is posted. The
// inner joins leave out a movement line without a matching product or stock row, and the table
// ends on its first row.
bool VendasImportPedido_Carregar(TIBCConnection& pConexao, const std::string& pPedido, TDataSet& pItens)
{
    TIBCQuery q(pConexao);
    const bool abriu = core::Sql_Abrir(
        q,
        "select m.pedido, m.CodProd, m.Numero, pr.Descr as lkProd01Descr, pr.Refe as lkProd01Refe,\r\n"
        "  q.CodBarra as lkQtda01CodBarra, m.Qtdade as QtdadeCmp\r\n"
        "from Movi01 m\r\n"
        "inner join Prod01 pr on pr.CodProd = m.CodProd\r\n"
        "inner join Qtda01 q on (q.CodProd = m.CodProd) and (q.Numero = m.Numero)\r\n"
        "where (m.tipo='2') and (m.Pedido = :PEDIDO)\r\n"
        "order by m.pedido, m.CodProd, m.Numero",
        {{"PEDIDO", TValor(pPedido)}}, true);
    bool algum = false;
    if (abriu)
        for (q.First(); !q.Eof(); q.Next()) {
            pItens.Append();
            // The names serve both datasets, so a column alias in the query must match the field
            // name in pItens.
            for (const char* c : {"Pedido", "CodProd", "Numero", "lkProd01Descr", "lkProd01Refe", "lkQtda01CodBarra",
                                  "QtdadeCmp"})
                pItens.FieldByName(c).Value(q.FieldByName(c).Value());
            pItens.Post();
            algum = true;
        }
    q.Close();
    pItens.First();
    return algum;
}

TFrmVendasImportPedido::TFrmVendasImportPedido(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendasImportPedido");
    Caption("Importação de Compra");
    Position(poScreenCenter);
    cdsMovi01.Name("cdsMovi01");
    // lkCodigo is CodProd followed by Numero, hence its 8 characters: 5 plus 3.
    cdsMovi01.CriarComCampos({{"lk_Checar", ftString, 1},
                              {"Checar", ftBoolean},
                              {"Pedido", ftString, 10},
                              {"CodProd", ftString, 5},
                              {"Numero", ftString, 3},
                              {"lkCodigo", ftString, 8},
                              {"lkProd01Descr", ftString, 80},
                              {"lkProd01Refe", ftString, 30},
                              {"lkQtda01CodBarra", ftString, 40},
                              {"QtdadeCmp", ftFloat},
                              {"Qtdade", ftFloat}});
    const struct { const char* campo; const char* titulo; } rotulos[] = {
        {"lk_Checar", " "},           {"CodProd", "Código"},     {"Numero", "Grade"},
        {"lkProd01Descr", "Descrição"}, {"lkProd01Refe", "Referência"}, {"lkQtda01CodBarra", "Cod. Barra"},
        {"QtdadeCmp", "Qt.Comp."},    {"Qtdade", "Vendido"},
    };
    // Labels are set before the grid is built, since its columns take their titles from them.
    for (const auto& r : rotulos)
        cdsMovi01.FieldByName(r.campo).DisplayLabel(r.titulo);
    cdsMovi01.BeforePost = [this](TDataSet& ds) { cdsMovi01BeforePost(ds); };

    Moldura.Montar(this, {.Largura = 760, .Altura = 420, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnOK = core::Controle_NaTela<TBitBtn>(pnlBotoes, 566, 3, 90, 31);
    btnOK->Name("btnOK");
    btnOK->Caption("&OK");
    btnCancelar = core::Controle_NaTela<TBitBtn>(pnlBotoes, 664, 3, 90, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    btnCancelar->Cancel(true);
    btnCancelar->ModalResult(mrCancel);

    pnlGrid = Moldura.CriarConteudo("pnlGrid");
    pnlTotal = core::Controle_NaTela<TPanel>(pnlGrid, 0, 330, 760, 28);
    pnlTotal->Name("pnlTotal");
    pnlTotal->Caption("");
    pnlTotal->Align(alBottom);
    TLabel* total = core::Controle_NaTela<TLabel>(pnlTotal, 470, 6, 40, 16);
    total->Caption("Total");
    TotalQtdadeCmp = core::Controle_NaTela<TEdit>(pnlTotal, 520, 2, 100, 24);
    TotalQtdadeCmp->Name("TotalQtdadeCmp");
    TotalQtdade = core::Controle_NaTela<TEdit>(pnlTotal, 626, 2, 100, 24);
    TotalQtdade->Name("TotalQtdade");
    for (TEdit* e : {TotalQtdadeCmp, TotalQtdade})
        e->ReadOnly(true);
    DBGrid1 = new TDBGrid(pnlGrid);
    DBGrid1->Parent(pnlGrid);
    DBGrid1->Name("DBGrid1");
    DBGrid1->Align(alClient);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgEditing | dgAlwaysShowSelection);
    const struct { const char* campo; int largura; bool soLeitura; } colunas[] = {
        {"lk_Checar", 16, true},   {"CodProd", 50, true},       {"Numero", 40, true},      {"lkQtda01CodBarra", 100, true},
        {"lkProd01Descr", 235, true}, {"lkProd01Refe", 162, true}, {"QtdadeCmp", 60, true}, {"Qtdade", 60, false},
    };
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, cdsMovi01.FieldByName(c.campo).DisplayLabel(), c.largura,
                                    c.soLeitura);
    for (const char* c : {"lk_Checar", "CodProd", "Numero", "lkQtda01CodBarra", "lkProd01Descr", "lkProd01Refe",
                          "QtdadeCmp", "Pedido", "lkCodigo", "Checar"})
        cdsMovi01.FieldByName(c).ReadOnly(true);
    m_modelo = std::make_unique<TDataSetModel>(&cdsMovi01);
    DBGrid1->Modelo(m_modelo.get());
    DBGrid1->AoMudarLinha = [this](int linha) {
        // A refused quantity keeps the row where it is.
        try {
            // Leaving a row can post its pending edit, and the hook may refuse that with an abort.
            m_modelo->IrParaLinha(linha);
        } catch (const EAbort&) {
        }
    };
    cbMarcarTodas = core::Controle_NaTela<TCheckBox>(pnlGrid, 14, 3, 14, 14);
    cbMarcarTodas->Name("cbMarcarTodas");
    cbMarcarTodas->Caption("");
    core::FormataTituloGrid(DBGrid1);
    cbMarcarTodas->Color(DBGrid1->FixedColor());
    pnlTotal->Color(DBGrid1->FixedColor());
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }

    OnShow = [this](TObject*) { Moldura.Aplicar({}, {btnCancelar, btnOK}); };
    DBGrid1->OnDblClick = [this](TObject*) { Alternar(); };
    DBGrid1->OnKeyPress = [this](TObject*, Char& k) {
        if (k == ' ') {
            k = core::TECLA_NULA;
            Alternar();
        } else if (k == core::TECLA_ENTER) {
            k = core::TECLA_NULA;
            // Enter posts the typed quantity and moves down one row; a refused quantity stops the
            // move.
            if (Gravar() && !cdsMovi01.Eof())
                cdsMovi01.Next();
        }
    };
    DBGrid1->OnKeyDown = [](TObject*, Word& k, TShiftState s) {
        // Ctrl+Delete is the grid's row deletion. A deleted row would not pass BeforePost, and the
        // totals would go on counting it.
        if (k == VK_DELETE && s.Contains(ssCtrl))
            k = 0;
    };
    DBGrid1->OnTitleClick = [this](TColumn* c) {
        // The mark column is left out of sorting by title; its title area is where the mark-all
        // box sits.
        if (c && c->FieldName() != "lk_Checar")
            core::DBGrid_OrdenaPelaColuna(DBGrid1, c);
    };
    cbMarcarTodas->OnClick = [this](TObject* s) { cbMarcarTodasClick(s); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
}

TFrmVendasImportPedido::~TFrmVendasImportPedido()
{
    // The hook and the grid's model are detached first: m_modelo is destroyed with this class's
    // members, while the grid lives on until the base form releases its components.
    cdsMovi01.BeforePost = nullptr;
    DBGrid1->Modelo(nullptr);
    if (FrmVendasImportPedido == this)
        FrmVendasImportPedido = nullptr;
}

bool TFrmVendasImportPedido::Abrir(TForm* pChamadoPeloForm, const std::string& pPedido)
{
    // The same instance serves one purchase after another, and emptying the table does not take
    // the old rows off the totals, so they restart at zero here.
    vTotalQtdadeCmp = vTotalQtdade = 0;
    DBGrid1->Modelo(nullptr);
    cdsMovi01.Open();
    cdsMovi01.EmptyTable();
    // The box must be ticked before loading, because BeforePost reads it to give each inserted row
    // its full bought quantity. The flag keeps this tick from being taken as a click by the
    // cashier.
    vMarcandoTodas = true;
    cbMarcarTodas->Checked(true);
    vMarcandoTodas = false;
    // Without the data module nothing is loaded and the answer is the same as for a purchase
    // without items. The grid is detached meanwhile, so it does not follow each append.
    const bool tem = shell::DMMaster && VendasImportPedido_Carregar(shell::DMMaster->IBServer, pPedido, cdsMovi01);
    DBGrid1->Modelo(m_modelo.get());
    MostrarTotais();
    if (!tem) {
        core::Msg_InformacaoForm(pChamadoPeloForm,
                                 "Não foi possível encontrar itens,\r\nverifique  se o pedido " +
                                     core::Sql_Texto(pPedido) + " se é uma compra ou possui itens!",
                                 core::cCaixaPadrao);
        return false;
    }
    return core::MostraModal(pChamadoPeloForm, this, false) == mrOk;
}

// Runs before each post of cdsMovi01, whether it comes from loading, typing, toggling or the
// mark-all box. A refusal shows its message, undoes the edit and raises EAbort, which Gravar turns
// into false.
void TFrmVendasImportPedido::cdsMovi01BeforePost(TDataSet& ds)
{
    const bool inserindo = ds.State() == dsInsert;
    const double cmp = ds.FieldByName("QtdadeCmp").AsFloat();
    // Only inserted rows are filled in; on a later edit the typed quantity must stand even while
    // the box is ticked.
    if (inserindo && cbMarcarTodas->Checked())
        ds.FieldByName("Qtdade").AsFloat(cmp);
    const double qt = ds.FieldByName("Qtdade").AsFloat();
    const std::string erro = VendasImportPedido_Validar(qt, cmp);
    if (!erro.empty()) {
        core::Msg_InformacaoForm(this, erro, core::cCaixaPadrao);
        ds.Cancel();
        // The abort stops the post itself; without it the code below would go on to change the
        // totals for a row already cancelled.
        Abort();
    }
    ds.FieldByName("lkCodigo").AsString(ds.FieldByName("CodProd").AsString() + ds.FieldByName("Numero").AsString());
    if (inserindo) {
        vTotalQtdadeCmp += cmp;
        vTotalQtdade += qt;
    } else {
        // An edit adds only the difference from the stored values: lowering a row from 10 to 4
        // takes 6 off the sold total, and the bought total stays as it was.
        vTotalQtdadeCmp += cmp - ds.FieldByName("QtdadeCmp").OldValue().AsFloat();
        vTotalQtdade += qt - ds.FieldByName("Qtdade").OldValue().AsFloat();
    }
    // A row counts as marked only at its full quantity: 5 of 5 shows the X, 4 of 5 does not. The
    // exact comparison holds for marked rows because their quantity is a copy of QtdadeCmp.
    ds.FieldByName("Checar").AsBoolean(qt == cmp);
    ds.FieldByName("lk_Checar").AsString(qt == cmp ? "X" : "");
    MostrarTotais();
}

void TFrmVendasImportPedido::MostrarTotais()
{
    TotalQtdadeCmp->Text(core::FormataFloatCasas(2, vTotalQtdadeCmp, true));
    TotalQtdade->Text(core::FormataFloatCasas(2, vTotalQtdade, true));
}

bool TFrmVendasImportPedido::Gravar()
{
    // In browse state there is no edit pending, which counts as success.
    if (cdsMovi01.State() == dsBrowse)
        return true;
    try {
        cdsMovi01.Post();
        return true;
    } catch (const EAbort&) {
        return false;
    }
}

bool TFrmVendasImportPedido::DefinirQuantidade(double pQtdade)
{
    if (cdsMovi01.IsEmpty())
        return false;
    cdsMovi01.Edit();
    cdsMovi01.FieldByName("Qtdade").AsFloat(pQtdade);
    const bool ok = Gravar();
    // Checar has just been recomputed by the post. One row below its full quantity unticks the
    // mark-all box, but completing the rows one by one does not tick it again.
    if (ok && !vMarcandoTodas && !cdsMovi01.FieldByName("Checar").AsBoolean() && cbMarcarTodas->Checked()) {
        // Unticked without re-applying the box to the other rows.
        vMarcandoTodas = true;
        cbMarcarTodas->Checked(false);
        vMarcandoTodas = false;
    }
    return ok;
}

void TFrmVendasImportPedido::Alternar()
{
    if (cdsMovi01.IsEmpty())
        return;
    // A partly sold row counts as unmarked: with 5 bought and 2 chosen, the first toggle gives 5
    // and the next gives 0.
    const bool marcar = !cdsMovi01.FieldByName("Checar").AsBoolean();
    DefinirQuantidade(marcar ? cdsMovi01.FieldByName("QtdadeCmp").AsFloat() : 0);
}

void TFrmVendasImportPedido::cbMarcarTodasClick(TObject*)
{
    if (vMarcandoTodas)
        return;
    // A half-typed quantity is dropped rather than posted, since every row is about to be
    // overwritten and a refusal would interrupt the marking.
    if (cdsMovi01.State() != dsBrowse)
        cdsMovi01.Cancel();
    Screen->Cursor(crHourGlass);
    const int linha = cdsMovi01.RecNo();
    DBGrid1->Modelo(nullptr);
    const bool marcar = cbMarcarTodas->Checked();
    // While the flag is up, DefinirQuantidade leaves the box alone, so it keeps the state being
    // applied to the rows.
    vMarcandoTodas = true;
    for (cdsMovi01.First(); !cdsMovi01.Eof(); cdsMovi01.Next())
        DefinirQuantidade(marcar ? cdsMovi01.FieldByName("QtdadeCmp").AsFloat() : 0);
    vMarcandoTodas = false;
    cbMarcarTodas->Checked(marcar);
    // The scan ends past the last row, so the cashier's row is restored; on an empty table there
    // is none to go back to.
    if (linha > 0)
        cdsMovi01.RecNo(linha);
    DBGrid1->Modelo(m_modelo.get());
    Screen->Cursor(crDefault);
}

void TFrmVendasImportPedido::btnOKClick(TObject*)
{
    // A quantity still being typed is posted first, so that the total tested below includes it. If
    // it is refused the dialog stays open.
    if (cdsMovi01.Active() && !Gravar())
        return;
    if (vTotalQtdade <= 0) {
        core::Msg_InformacaoForm(this, "A quantidade deverá ser superior a zero!", core::cCaixaPadrao);
        return;
    }
    ModalResult(mrOk);
}

// Walks the whole table and so moves its current row, leaving it on the first. Rows at zero are
// the ones the cashier left out.
std::vector<TItemImportado> VendasImportPedido_Itens(TDataSet& pItens)
{
    std::vector<TItemImportado> r;
    for (pItens.First(); !pItens.Eof(); pItens.Next())
        if (pItens.FieldByName("Qtdade").AsFloat() > 0)
            r.push_back({pItens.FieldByName("CodProd").AsString(), pItens.FieldByName("Numero").AsString(),
                         pItens.FieldByName("lkCodigo").AsString(), pItens.FieldByName("lkProd01Descr").AsString(),
                         pItens.FieldByName("lkProd01Refe").AsString(), pItens.FieldByName("Qtdade").AsFloat()});
    pItens.First();
    return r;
}

std::vector<TItemImportado> VendasImportPedido_Escolher(TForm* pChamador)
{
    std::string pedido;
    core::Form_MostrarModalELiberar<cadastros::TfrmPesquisaDePedidosDeEntrada>(
        cadastros::frmPesquisaDePedidosDeEntrada, pChamador, core::TModalComo::SobreChamadorSombra, {},
        [&](cadastros::TfrmPesquisaDePedidosDeEntrada& f) {
            if (!f.cdsPedidos.IsEmpty())
                pedido = f.cdsPedidos.FieldByName("PEDIDO").AsString();
        });
    // The dialog is created here if it does not exist yet. It is not released after use, so its
    // table can still be read once it has closed.
    core::Form_CriarSeNil(FrmVendasImportPedido, 3);
    if (pedido.empty() || !FrmVendasImportPedido || !FrmVendasImportPedido->Abrir(pChamador, pedido))
        return {};
    return VendasImportPedido_Itens(FrmVendasImportPedido->cdsMovi01);
}

} // namespace vendas
