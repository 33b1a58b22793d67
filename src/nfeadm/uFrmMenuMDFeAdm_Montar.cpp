// uFrmMenuMDFeAdm_Montar.cpp - the page "MontarMDFe" of the MDF-e administration screen: its controls and
// handlers over TMDFeMontagem, which holds the lists and does the work.
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaPesquisa.h"
#include "nfeadm/uFrmMenuMDFeAdm.h"
#include "nfeadm/uFrmMenuNfeAdm_Nota01Hist.h"
#include "nfeadm/uMDFeMontagem.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"

namespace nfeadm {

namespace {

// Builds the manifest assembly page and turns its clicks and keys into calls on m_montagem, which
// owns both lists. A search fills cdsMntPedidoPesq in the upper grid, ticks are set on its rows,
// and the add button carries notes into cdsMntPedidoSelecionado in the lower grid. Creating a
// manifest checks that second list, settles a pending one, opens the transport data form and then
// calls Criar; an authorised result is printed and the page is left. MontarCriar has to run before
// any handler, since it creates the assembly object, the controls and the grid links they use.
constexpr int cMntPaginaAdm = 0, cMntPaginaMontar = 1;
// TColor holds its bytes as blue, green, red from high to low, so 0x0000FF is pure red and
// 0x008000 a half-strength green.
constexpr TColor cMntCorVerde = TColor(0x008000), cMntCorVermelho = TColor(0x0000FF);

// One column list serves both grids. With pPesquisa the 16 pixel tick column comes first and the
// city shrinks from 186 to 170, so 16 + 170 = 186 and the two grids end up with the same total
// width.
std::vector<core::TPesquisaColuna> MntColunas(bool pPesquisa)
{
    std::vector<core::TPesquisaColuna> c;
    if (pPesquisa)
        c.push_back({"lk_Checar", " ", 16});
    c.insert(c.end(), {{"lkTipoDescricao", "Tipo de movimentação", 112},
                       {"Pedido", "Pedido", 70},
                       {"Loja", "Lj", 24},
                       {"Data", "Data", 74},
                       {"Hora", "Hora", 52},
                       {"Numero", "Numero", 60},
                       {"PedidoImp", "Mod", 28},
                       {"lkPartic_Nome", "Nome do Participante", 212},
                       {"lkPartic_Uf", "UF", 20},
                       {"lkPartic_Cidade", "Cidade", pPesquisa ? 170 : 186}});
    return c;
}

// The caption is cleared after creation so that the control's name is not painted on the panel.
// Once aligned, a panel keeps just the size its alignment leaves free: alTop and alBottom use h,
// while the width follows the parent.
TPanel* MntPainel(TWinControl* pai, const char* nome, TAlign a, int w, int h)
{
    TPanel* p = core::Controle_Nomeado<TPanel>(pai, nome, 0, 0, w, h);
    p->Caption("");
    p->Align(a);
    return p;
}

// The grid's value of a field on the row being drawn.
TValor MntValorDesenhado(TDBGrid* g, TDataSet& d, const char* campo)
{
    // A grid paints rows other than the dataset's current one, so reading the field directly is
    // right just for the current row, or when no row is being drawn (a negative index). For the
    // others the value is asked for by drawn row and field index.
    const int linha = g->LinhaDesenhada();
    if (linha < 0 || linha == g->Row())
        return d.FieldByName(campo).Value();
    return d.ValorNaLinha(linha, d.FieldByName(campo).Index());
}

// Both grids paint through here with a white background; the callers differ in how they pick the
// font colour.
void MntPintar(TDBGrid* g, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State, TColor fonte)
{
    core::DBGrid_PintaCelulaFocada(g, Rect, DataCol, Column, State, clWhite, fonte);
}

} // namespace

void TFrmMenuMDFeAdm::MontarCriar()
{
    // Created first because the grid links below take references to its two datasets and the
    // handlers call it.
    m_montagem = std::make_unique<TMDFeMontagem>(shell::DMMaster->IBServer);
    // Fills the operation types, their descriptions and the default index together. The combo is
    // loaded from the descriptions in the same order, so its ItemIndex is also the index into
    // vOperacaoTipo used by the search.
    MDFeMontagem_Operacoes(vOperacaoTipo, vOperacaoDescricao, vOperacaoDefaultIndex);
    TWinControl* pagina = Notebook1->Page(cMntPaginaMontar);

    pnlMntTopo = MntPainel(pagina, "pnlMntTopo", alTop, 970, 40);
    core::Controle_Rotulo(pnlMntTopo, "Operacao de ", 8, 11, 80);
    cbMntOperacao = core::Controle_Nomeado<TComboBox>(pnlMntTopo, "cbMntOperacao", 88, 8, 180, 24);
    cbMntOperacao->Style(csDropDownList);
    for (const std::string& d : vOperacaoDescricao)
        cbMntOperacao->Items().Add(d);
    cbMntOperacao->ItemIndex(vOperacaoDefaultIndex);
    core::Controle_Rotulo(pnlMntTopo, "Data de ", 280, 11, 52);
    Data1 = core::Controle_Nomeado<TDateEdit>(pnlMntTopo, "Data1", 334, 8, 110, 23);
    core::Controle_Rotulo(pnlMntTopo, "até", 452, 11, 28);
    Data2 = core::Controle_Nomeado<TDateEdit>(pnlMntTopo, "Data2", 482, 8, 110, 23);
    MontarDatas();
    btnMntPesquisar = core::Controle_Botao(pnlMntTopo, "btnMntPesquisar", "Pesquisar", 604, 6, 110);

    pnlMntBotoes = MntPainel(pagina, "pnlMntBotoes", alBottom, 970, 40);
    btnMntSalvar = core::Controle_Botao(pnlMntBotoes, "btnMntSalvar", "&Gravar", 520, 6, 110);
    btnMntSalvar->Visible(false);
    btnMntEnviar = core::Controle_Botao(pnlMntBotoes, "btnMntEnviar", "Criar MDFe", 736, 6, 110);
    btnMntSair = core::Controle_Botao(pnlMntBotoes, "btnMntSair", "&Sair", 852, 6, 110);

    pnlMntPesquisa = MntPainel(pagina, "pnlMntPesquisa", alClient, 970, 280);
    auto* dica = MntPainel(pnlMntPesquisa, "pnlMntDica", alTop, 970, 22);
    dica->Caption("Dê um duplo click no pedido para selecionar");
    auto* barra = MntPainel(pnlMntPesquisa, "pnlMntAdicionar", alBottom, 970, 38);
    btnMntPedidoSelecionadoAdd =
        core::Controle_Botao(barra, "btnMntPedidoSelecionadoAdd", "Adicionar pedido", 8, 5, 140);
    DBGrid1 = core::Pesquisa_Grade(pnlMntPesquisa, "DBGrid1", MntColunas(true));
    DBGrid1->Align(alClient);
    cbMarcarTodas = core::Controle_Nomeado<TCheckBox>(pnlMntPesquisa, "cbMarcarTodas", 12, 26, 16, 18);
    cbMarcarTodas->Caption("");
    cbMarcarTodas->Color(clBtnFace);  // over the tick column's title cell
    cbMarcarTodas->BringToFront();

    pnlMntSelecionados = MntPainel(pagina, "pnlMntSelecionados", alBottom, 970, 200);
    MntPainel(pnlMntSelecionados, "pnlMntSelecionadosTitulo", alTop, 970, 22)
        ->Caption("Notas selecionadas para gerar MDFe");
    DBGrid2 = core::Pesquisa_Grade(pnlMntSelecionados, "DBGrid2", MntColunas(false));
    DBGrid2->Align(alClient);
    DBGrid2->ReadOnly(true);
    DBGrid1->ReadOnly(true);

    // Each link ties a grid to one list of m_montagem. Later bulk changes go through Preencher of
    // the link whose grid shows the list being changed.
    m_mntGrade1 = std::make_unique<core::TGradeLigada>(DBGrid1, m_montagem->cdsMntPedidoPesq);
    m_mntGrade2 = std::make_unique<core::TGradeLigada>(DBGrid2, m_montagem->cdsMntPedidoSelecionado);

    btnMntPesquisar->OnClick = [this](TObject* s) { btnMntPesquisarClick(s); };
    btnMntPedidoSelecionadoAdd->OnClick = [this](TObject* s) { btnMntPedidoSelecionadoAddClick(s); };
    btnMntSalvar->OnClick = [this](TObject* s) { btnMntSalvarClick(s); };
    btnMntEnviar->OnClick = [this](TObject* s) { btnMntEnviarClick(s); };
    btnMntSair->OnClick = [this](TObject* s) { btnMntSairClick(s); };
    cbMarcarTodas->OnClick = [this](TObject* s) { cbMarcarTodasClick(s); };
    DBGrid1->OnDblClick = [this](TObject* s) { DBGrid1DblClick(s); };
    DBGrid1->OnKeyPress = [this](TObject* s, Char& k) { DBGrid1KeyPress(s, k); };
    DBGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid1KeyDown(s, k, sh); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
    DBGrid1->OnCellClick = [this](TColumn* c) { DBGrid1CellClick(c); };
    DBGrid1->OnExit = [this](TObject* s) { DBGrid1Exit(s); };
    // With default drawing off the grid paints no cell text itself, so the OnDrawColumnCell
    // handler below has to draw each data cell completely.
    DBGrid1->DefaultDrawing(false);
    DBGrid1->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        DBGrid1DrawColumnCell(s, r, col, c, st);
    };
    DBGrid2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid2KeyDown(s, k, sh); };
    // The page opens with the search's button in focus.
    Notebook1->OnPageChanged = [this, anterior = Notebook1->OnPageChanged](TObject* s) {
        // The handler found on the notebook is captured and run first, so whatever the form had
        // attached to the page change keeps working.
        if (anterior)
            anterior(s);
        // CanFocus is tested because in the VCL focusing a hidden or disabled control raises an
        // exception.
        if (Notebook1->PageIndex() == cMntPaginaMontar && btnMntPesquisar->CanFocus())
            btnMntPesquisar->SetFocus();
    };
    core::Panel_BevelOuter({pnlMntTopo, pnlMntBotoes}, bvNone);
    core::PainelBotoes(this, pnlMntBotoes, {btnMntSair, btnMntEnviar});
    DBGrid2->DefaultDrawing(false);
    DBGrid2->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        DBGrid2DrawColumnCell(s, r, col, c, st);
    };
}

// Sets the period to the business date and the three days before it: on the 10th it runs from the
// 7th to the 10th. m_mntDataHoje keeps the date last applied, so a period typed by the user
// survives until the business date changes.
void TFrmMenuMDFeAdm::MontarDatas()
{
    // The screen is made at start, before the business date is known: the period follows it when it changes.
    if (m_mntDataHoje == shell::vDataHoje)
        return;
    m_mntDataHoje = shell::vDataHoje;
    Data1->Date(shell::vDataHoje - 3);
    Data2->Date(shell::vDataHoje);
}

void TFrmMenuMDFeAdm::MontarLimpar()
{
    // The page may be asked to clear itself before MontarCriar has run; without the assembly
    // object there are no controls to touch either.
    if (!m_montagem)
        return;
    MontarDatas();
    m_montagem->Limpar();
    // Clearing a ticked box fires cbMarcarTodasClick, which calls MarcarTodas(false). Coming after
    // Limpar, that call works on the list already cleared.
    cbMarcarTodas->Checked(false);
    if (btnMntPesquisar->CanFocus())
        btnMntPesquisar->SetFocus();
}

// ---------------------------------------------------------------- search

void TFrmMenuMDFeAdm::btnMntPesquisarClick(TObject*)
{
    // Keeps the index inside vOperacaoTipo, which is subscripted two lines further on; with no
    // item chosen (-1) the default operation is used.
    if (cbMntOperacao->ItemIndex() < 0 || cbMntOperacao->ItemIndex() >= int(vOperacaoTipo.size()))
        cbMntOperacao->ItemIndex(vOperacaoDefaultIndex);
    TMDFeMontagemPesquisa p;
    p.Operacao = vOperacaoTipo[size_t(cbMntOperacao->ItemIndex())];
    // Reading a date edit whose text is no date raises EConvertError. Both edits are read before
    // anything on the page changes, so the lists keep their previous content when the search is
    // abandoned here.
    try {
        p.Data1 = Data1->Date();
        p.Data2 = Data2->Date();
    } catch (const EConvertError&) {
        core::Msg_InformacaoForm(this, "Data inválida, verifique!", core::cCaixaPadrao);
        if (Data1->CanFocus())
            Data1->SetFocus();
        return;
    }
    p.Loja = shell::vCfg_LOJA;
    p.TodasLojas = shell::Empresa_PerfilEntre({"QW ", "QZV"});
    // The box must not claim that rows about to be loaded are ticked. It is cleared before the
    // load, so the handler it fires still works on the old rows.
    cbMarcarTodas->Checked(false);
    int linhas = 0;
    // There are three outcomes: false leaves quietly, true with linhas at 0 tells the user that
    // nothing was found, and true with rows moves the focus to the grid so that ticking by
    // keyboard can start.
    const bool ok = m_mntGrade1->Preencher([&](TDataSet&) { return m_montagem->Pesquisar(p, linhas); });
    if (!ok)
        return;
    if (linhas == 0) {
        core::Msg_InformacaoForm(this, cMsgMntSemNotas, {350, 220});
        return;
    }
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

void TFrmMenuMDFeAdm::cdsMntPedidoPesqBeforePost(TDataSet& DataSet) { m_montagem->cdsMntPedidoPesqBeforePost(DataSet); }

void TFrmMenuMDFeAdm::cdsMntPedidoPesqCalcFields(TDataSet&) {}

// ---------------------------------------------------------------- ticking

void TFrmMenuMDFeAdm::DBGrid1DblClick(TObject*)
{
    bool desmarcou = false;
    // Marcar toggles the current row. A non-empty text is a refusal to show to the user; otherwise
    // desmarcou says whether the tick was taken away.
    const std::string recusa = m_montagem->Marcar(desmarcou);
    if (!recusa.empty()) {
        core::Msg_InformacaoForm(this, recusa, core::cCaixaPadrao);
        if (DBGrid1->CanFocus())
            DBGrid1->SetFocus();
        return;
    }
    // A row without its tick makes the "all" box untrue, so the box is cleared too. With 12 rows
    // ticked and one unticked, m_mntMarcandoPelaTela makes cbMarcarTodasClick return early and the
    // other 11 stay ticked.
    if (desmarcou && cbMarcarTodas->Checked()) {
        // Only the box: the other rows keep their ticks.
        m_mntMarcandoPelaTela = true;
        cbMarcarTodas->Checked(false);
        m_mntMarcandoPelaTela = false;
    }
    // The tick also changes the font colour of the row's other cells, so the grid is painted
    // again.
    DBGrid1->Invalidate();
}

void TFrmMenuMDFeAdm::DBGrid1KeyPress(TObject* Sender, Char& Key)
{
    if (Key == ' ') {
        // The space is consumed here, so the grid does not handle it as well after the toggle.
        Key = 0;
        DBGrid1DblClick(Sender);
    }
}

// In a VCL grid Ctrl+Delete removes the current record; zeroing the key keeps the found note in
// the list.
void TFrmMenuMDFeAdm::DBGrid1KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    if (Key == VK_DELETE && Shift.Contains(ssCtrl))
        Key = 0;
}

void TFrmMenuMDFeAdm::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                            TGridDrawState State)
{
    if (!Column)
        return;
    // Green is tested before red: a ticked note, or one with a correction letter, is green even
    // when its XmlDest is empty. Red marks the remaining notes with an empty XmlDest, and the rest
    // stay black.
    TDataSet& d = m_montagem->cdsMntPedidoPesq;
    TColor fonte = clBlack;
    if (MntValorDesenhado(DBGrid1, d, "Selecionado").AsBoolean() ||
        MntValorDesenhado(DBGrid1, d, "QtCartaDeCorrecao").AsInteger() > 0)
        fonte = cMntCorVerde;
    else if (MntValorDesenhado(DBGrid1, d, "XmlDest").AsString().empty())
        fonte = cMntCorVermelho;
    MntPintar(DBGrid1, Rect, DataCol, Column, State, fonte);
}

void TFrmMenuMDFeAdm::DBGrid1TitleClick(TColumn* Column)
{
    // The title of lk_Checar lies under the "all" box, so it takes no part in sorting.
    if (Column && Column->FieldName() != "lk_Checar")
        core::DBGrid_OrdenaPelaColuna(DBGrid1, Column);
}

void TFrmMenuMDFeAdm::DBGrid1CellClick(TColumn*) {}

void TFrmMenuMDFeAdm::DBGrid1Exit(TObject*) {}

void TFrmMenuMDFeAdm::cbMarcarTodasClick(TObject*)
{
    // A change made by the ticking itself (a row unticked) ticks nothing.
    if (m_mntMarcandoPelaTela) {
        DBGrid1->Invalidate();
        return;
    }
    const TCursor cursor = Screen->Cursor();
    Screen->Cursor(crHourGlass);
    // The destructor puts the previous cursor back on leaving the method, also when MarcarTodas
    // raises.
    struct TVolta {
        TCursor c;
        ~TVolta() { Screen->Cursor(c); }
    } volta{cursor};
    m_mntGrade1->Preencher([&](TDataSet&) { m_montagem->MarcarTodas(cbMarcarTodas->Checked()); });
}

void TFrmMenuMDFeAdm::btnMntPedidoSelecionadoAddClick(TObject*)
{
    bool algum = false;
    // algum comes back false when Adicionar took nothing over, and the user is told so.
    m_mntGrade2->Preencher([&](TDataSet&) { algum = m_montagem->Adicionar(); });
    DBGrid1->Invalidate();
    if (!algum)
        core::Msg_InformacaoForm(this, cMsgMntNenhumNovo, core::cCaixaPadrao);
    // The ticks have served their purpose. If the box was ticked, clearing it runs
    // cbMarcarTodasClick and unticks the rows of the search as well.
    cbMarcarTodas->Checked(false);
}

void TFrmMenuMDFeAdm::cdsMntPedidoSelecionadoAfterInsert(TDataSet& DataSet)
{
    m_montagem->cdsMntPedidoSelecionadoAfterInsert(DataSet);
}

void TFrmMenuMDFeAdm::cdsMntPedidoSelecionadoBeforePost(TDataSet&) {}

void TFrmMenuMDFeAdm::DBGrid2DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                            TGridDrawState State)
{
    if (!Column)
        return;
    // Red marks a selected note whose lkDbSalvo is false; once it is true the row turns black.
    const bool salvo = MntValorDesenhado(DBGrid2, m_montagem->cdsMntPedidoSelecionado, "lkDbSalvo").AsBoolean();
    MntPintar(DBGrid2, Rect, DataCol, Column, State, salvo ? clBlack : cMntCorVermelho);
}

void TFrmMenuMDFeAdm::DBGrid2KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    if (Key == VK_DELETE && Shift.Contains(ssCtrl))
        Key = 0;
}

// ---------------------------------------------------------------- save, create, leave

bool TFrmMenuMDFeAdm::MontarConferir()
{
    // Conferir gives back a notice with its own text and box size when something stands against
    // going on. True means there was none; saving and creating both start with this check.
    if (const auto aviso = m_montagem->Conferir()) {
        core::Msg_InformacaoForm(this, aviso->Texto, {aviso->Largura, aviso->Altura});
        if (DBGrid2->CanFocus())
            DBGrid2->SetFocus();
        return false;
    }
    return true;
}

void TFrmMenuMDFeAdm::btnMntSalvarClick(TObject*)
{
    if (!MontarConferir())
        return;
    m_mntGrade2->Preencher([&](TDataSet&) { m_montagem->Gravar(false); });
}

void TFrmMenuMDFeAdm::btnMntEnviarClick(TObject*)
{
    // Disabled for the whole run, so a second click while messages are being handled cannot start
    // another manifest.
    btnMntEnviar->Enabled(false);
    TDataSet& s = m_montagem->cdsMntPedidoSelecionado;
    // The fill and the checks may move the cursor of the selected list. The bookmark brings it
    // back on each way out, provided the list is still open, and the button is enabled again at
    // the same time.
    const int marca = s.GetBookmark();
    struct TVolta {
        TBitBtn* b;
        TDataSet& s;
        int marca;
        ~TVolta()
        {
            if (s.Active())
                s.GotoBookmark(marca);
            b->Enabled(true);
        }
    } volta{btnMntEnviar, s, marca};

    if (!MontarConferir())
        return;
    // Has to come before PendenteResolver and Criar, since both work with the ACBrMDFe1 component
    // handed over here.
    MDFe_Ini(this, ACBrMDFe1, &ACBrMDFeDAMDFeRL1, 0, shell::vCfg_LOJA);
    // A manifest sent earlier without an answer is settled first: it is never sent under a second number.
    if (m_montagem->NSeq() == cMDFeEnviado && m_montagem->PendenteResolver(ACBrMDFe1)) {
        core::Msg_InformacaoForm(this, "O MDFe '" + vMDFe_Numero + "' já estava autorizado pela SEFAZ!",
                                 core::cCaixaPadrao);
        MontarAutorizado();
        return;
    }
    // Leaving the transport data form without confirming ends the run before Criar is called.
    if (!Nota01Hist_Abrir(this, ntMDFe_DadosTransp, "", ""))
        return;
    // Starts as Falhou, so a fill that ends without a result from Criar is not taken for an
    // authorisation.
    TMDFeCriacao r = TMDFeCriacao::Falhou;
    m_mntGrade2->Preencher([&](TDataSet&) { r = m_montagem->Criar(ACBrMDFe1); });
    // A refusal with a status text is shown and the page stays as it is, with its list.
    // JaAutorizado is finished in the same way as Autorizado, by printing and leaving.
    if (r == TMDFeCriacao::Recusado && !m_montagem->vXmlStatus.empty()) {
        core::Msg_InformacaoForm(this, m_montagem->vXmlStatus, core::cCaixaPadrao);
        return;
    }
    if (r == TMDFeCriacao::Autorizado || r == TMDFeCriacao::JaAutorizado)
        MontarAutorizado();
}

void TFrmMenuMDFeAdm::MontarAutorizado()
{
    // The report reads the first manifest held by the component, so printing comes before Clear.
    // With none loaded the printing is skipped and the page is still left.
    if (ACBrMDFe1.Manifestos.Count() > 0)
        ACBrMDFeDAMDFeRL1.ImprimirDAMDFE(ACBrMDFe1.Manifestos[0].MDFe);
    ACBrMDFe1.Manifestos.Clear();
    btnMntSairClick(btnMntSair);
}

void TFrmMenuMDFeAdm::btnMntSairClick(TObject*)
{
    // The assembly is emptied on the way out, so the next visit to the page does not find the old
    // selection.
    m_montagem->Limpar();
    cbMarcarTodas->Checked(false);
    Notebook1->PageIndex(cMntPaginaAdm);
}

} // namespace nfeadm
