// uFrmCadRota.cpp
#include "nfeadm/uFrmCadRota.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterCadGerais.h"

namespace nfeadm {

// Drives the choice of a cargo route through three notebook pages: the two end states, the routes
// found, and the registration of a new one. A search leads to the list when routes exist and
// straight to registration when there are none; saving a route repeats the search so that the new
// one appears. The rules object owns the tables, the grids are linked to them, and scrolling the
// route table reloads the states. The registration page takes its end states from the filter
// combos, which therefore hold the searched pair throughout. A confirmed choice is copied into the
// form's fields, from where CadRota_Escolher hands it to the caller.
TFrmCadRota* FrmCadRota = nullptr;

namespace {

// These positions must match the order in which the constructor adds the pages "Principal",
// "Consulta" and "Cadastro".
constexpr int cPaginaFiltro = 0, cPaginaConsulta = 1, cPaginaCadastro = 2;

// The states of the general registers' list, by their letters.
std::vector<std::string> Ufs()
{
    std::vector<std::string> ufs;
    // The register's table is used only when it is already open, which saves a query. Its cursor
    // is moved by the walk and left on the first row. With neither source available the list is
    // empty.
    if (shell::DmMasterCadGerais && shell::DmMasterCadGerais->CdsUF.Active()) {
        TDataSet& d = shell::DmMasterCadGerais->CdsUF;
        for (d.First(); !d.Eof(); d.Next())
            ufs.push_back(d.FieldByName("UF").AsString());
        d.First();
    } else if (shell::DMMaster) {
        TIBCQuery q(shell::DMMaster->IBServer);
        q.SQL("select UF from CAD_UF order by UF");
        q.Open();
        for (; !q.Eof(); q.Next())
            ufs.push_back(q.FieldByName("UF").AsString());
    }
    // Sorted here because the rows of the open table come in whatever order it has at the moment.
    std::sort(ufs.begin(), ufs.end());
    return ufs;
}

// The object made is a TDBLookupComboBox handed back as its base, which is what makes the
// constructor's two static_casts valid. As a drop-down list it takes no free text, so Text is one
// of the items or empty.
TComboBox* Combo(TWinControl* pai, const char* nome, int x, int y, const std::vector<std::string>& itens)
{
    auto* c = core::Controle_Nomeado<TDBLookupComboBox>(pai, nome, x, y, 60, 24);
    c->Style(csDropDownList);
    for (const std::string& i : itens)
        c->Items().Add(i);
    return c;
}

TEdit* SoLeitura(TWinControl* pai, const char* nome, int x, int y, int largura)
{
    auto* e = core::Controle_Nomeado<TEdit>(pai, nome, x, y, largura, 24);
    e->ReadOnly(true);
    e->TabStop(false);
    return e;
}

// Setting Key to 0 swallows the keystroke, so the grid does not get to its own Ctrl+Delete, which
// in the VCL deletes a row.
void BloquearCtrlDel(Word& Key, TShiftState Shift)
{
    // States leave a route's list only with the route: never by the grid.
    if (Key == VK_DELETE && Shift.Contains(ssCtrl))
        Key = 0;
}

} // namespace

// The rules object is created before the body because the grids below link to its tables. The
// connection comes from shell::DMMaster, which must exist before this form is built.
TFrmCadRota::TFrmCadRota(TComponent* AOwner)
    : TForm(AOwner), m_regras(std::make_unique<TCadRotaRegras>(shell::DMMaster->IBServer))
{
    Name("FrmCadRota");
    Caption("Cadastro de Rota(Percurso)");
    Position(poScreenCenter);
    KeyPreview(true);
    ClientWidth(520);
    ClientHeight(360);
    // Read once and shared by the three state combos, so they offer the same list.
    const std::vector<std::string> ufs = Ufs();

    Notebook1 = core::Controle_Nomeado<TNotebook>(this, "Notebook1", 0, 0, 520, 360);
    Notebook1->Align(alClient);
    Notebook1->Pages().Clear();
    for (const char* p : {"Principal", "Consulta", "Cadastro"})
        Notebook1->Pages().Add(p);

    pnlFiltro = core::Controle_Nomeado<TPanel>(Notebook1->Page(cPaginaFiltro), "pnlFiltro", 0, 0, 240, 110);
    pnlFiltro->Caption("");
    core::Controle_Rotulo(pnlFiltro, "UF\r\norigem", 12, 8, 60)->WordWrap(true);
    dbUfIni = static_cast<TDBLookupComboBox*>(Combo(pnlFiltro, "dbUfIni", 12, 40, ufs));
    core::Controle_Rotulo(pnlFiltro, "UF\r\ndestino", 90, 8, 60)->WordWrap(true);
    dbUfFim = static_cast<TDBLookupComboBox*>(Combo(pnlFiltro, "dbUfFim", 90, 40, ufs));
    btnOK = core::Controle_Botao(pnlFiltro, "btnOK", "&OK", 50, 74, 90);
    btnCancelar = core::Controle_Botao(pnlFiltro, "btnCancelar", "&Cancelar", 144, 74, 90);

    pnlConsulta = core::Controle_Nomeado<TPanel>(Notebook1->Page(cPaginaConsulta), "pnlConsulta", 0, 0, 520, 360);
    pnlConsulta->Align(alClient);
    pnlConsulta->Caption("");
    core::Controle_Rotulo(pnlConsulta, "Rota", 8, 4, 100);
    DBGrid1 = core::Controle_Nomeado<TDBGrid>(pnlConsulta, "DBGrid1", 8, 22, 340, 280);
    DBGrid1->Options(DBGrid1->Options() | dgRowSelect);
    DBGrid1->ReadOnly(true);
    core::Controle_Rotulo(pnlConsulta, "Percurso", 356, 4, 100);
    DBGrid2 = core::Controle_Nomeado<TDBGrid>(pnlConsulta, "DBGrid2", 356, 22, 156, 200);
    DBGrid2->ReadOnly(true);
    core::Controle_Rotulo(pnlConsulta, "Oigem", 356, 228, 60);
    edtConsUfIni = SoLeitura(pnlConsulta, "edtConsUfIni", 356, 246, 60);
    core::Controle_Rotulo(pnlConsulta, "Destino", 430, 228, 60);
    edtConsUfFim = SoLeitura(pnlConsulta, "edtConsUfFim", 430, 246, 60);
    SpeedButton1 = core::Controle_Nomeado<TSpeedButton>(pnlConsulta, "SpeedButton1", 8, 316, 100, 31);
    SpeedButton1->Caption("&Nova rota");
    btnConsOK = core::Controle_Botao(pnlConsulta, "btnConsOK", "&OK", 326, 316, 90);
    btnConsCancelar = core::Controle_Botao(pnlConsulta, "btnConsCancelar", "&Cancelar", 422, 316, 90);

    pnlCadastro = core::Controle_Nomeado<TPanel>(Notebook1->Page(cPaginaCadastro), "pnlCadastro", 0, 0, 420, 300);
    pnlCadastro->Caption("");
    core::Controle_Rotulo(pnlCadastro, "Nome", 8, 8, 200);
    edtCadNome = core::Controle_Nomeado<TEdit>(pnlCadastro, "edtCadNome", 8, 26, 290, 24);
    edtCadNome->CharCase(ecUpperCase);
    edtCadNome->MaxLength(30);
    core::Controle_Rotulo(pnlCadastro, "Código", 306, 8, 100);
    edtCadId = SoLeitura(pnlCadastro, "edtCadId", 306, 26, 100);
    core::Controle_Rotulo(pnlCadastro, "UF Percurso", 8, 58, 100);
    edtCadUfAdd = Combo(pnlCadastro, "edtCadUfAdd", 8, 76, ufs);
    btnCadUfAdd = core::Controle_Nomeado<TSpeedButton>(pnlCadastro, "btnCadUfAdd", 72, 76, 24, 24);
    btnCadUfAdd->Caption("+");
    core::Controle_Rotulo(pnlCadastro, "Percurso", 8, 106, 100);
    DBGrid3 = core::Controle_Nomeado<TDBGrid>(pnlCadastro, "DBGrid3", 8, 124, 200, 130);
    DBGrid3->ReadOnly(true);
    core::Controle_Rotulo(pnlCadastro, "Oigem", 220, 106, 60);
    edtCadUfIni = SoLeitura(pnlCadastro, "edtCadUfIni", 220, 124, 60);
    core::Controle_Rotulo(pnlCadastro, "Destino", 290, 106, 60);
    edtCadUfFim = SoLeitura(pnlCadastro, "edtCadUfFim", 290, 124, 60);
    btnCadOK = core::Controle_Botao(pnlCadastro, "btnCadOK", "&OK", 226, 264, 90);
    btnCadCancelar = core::Controle_Botao(pnlCadastro, "btnCadCancelar", "&Cancelar", 322, 264, 90);

    // Each grid is tied to one table of m_regras. These links hold references into it, so the
    // destructor releases them before the rules object goes.
    m_grade1 = std::make_unique<core::TGradeLigada>(DBGrid1, m_regras->cdsCadRota);
    m_grade2 = std::make_unique<core::TGradeLigada>(DBGrid2, m_regras->cdsCadRotaPer);
    m_grade3 = std::make_unique<core::TGradeLigada>(DBGrid3, m_regras->cdsTmpCadRotaPer);
    // The columns are named one by one, which keeps IdRota, needed only for filtering, off the
    // screen.
    DBGrid2->Columns().Clear();
    for (TDBGrid* g : {DBGrid2, DBGrid3})
        for (const char* campo : {"PerSeq", "Uf"}) {
            TColumn* c = g->Columns().Add();
            c->FieldName(campo);
        }

    // Handlers are attached once the controls and links exist, since many of them touch several of
    // these at once.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnConsOK->OnClick = [this](TObject* s) { btnConsOKClick(s); };
    btnConsCancelar->OnClick = [this](TObject* s) { btnConsCancelarClick(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    btnCadOK->OnClick = [this](TObject* s) { btnCadOKClick(s); };
    btnCadCancelar->OnClick = [this](TObject* s) { btnCadCancelarClick(s); };
    btnCadUfAdd->OnClick = [this](TObject* s) { btnCadUfAddClick(s); };
    // This is what makes the states follow the selected route: each move in the route list ends in
    // PercursoCarregar.
    m_regras->cdsCadRota.AfterScroll = [this](TDataSet& d) { cdsCadRotaAfterScroll(d); };
    DBGrid1->OnDblClick = [this](TObject* s) { DBGrid1DblClick(s); };
    DBGrid1->OnKeyPress = [this](TObject* s, Char& k) { DBGrid1KeyPress(s, k); };
    DBGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid1KeyDown(s, k, sh); };
    DBGrid1->OnEnter = [this](TObject* s) { DBGrid1Enter(s); };
    DBGrid1->OnExit = [this](TObject* s) { DBGrid1Exit(s); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
    DBGrid2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid2KeyDown(s, k, sh); };
    DBGrid2->OnTitleClick = [this](TColumn* c) { DBGrid2TitleClick(c); };
    DBGrid3->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid3KeyDown(s, k, sh); };
    dbUfFim->OnEnter = [this](TObject* s) { dbUfFimEnter(s); };
    dbUfFim->OnExit = [this](TObject* s) { dbUfFimExit(s); };
    dbUfFim->OnKeyPress = [this](TObject* s, Char& k) { dbUfFimKeyPress(s, k); };
    edtCadUfAdd->OnEnter = [this](TObject* s) { edtCadUfAddEnter(s); };
    edtCadUfAdd->OnExit = [this](TObject* s) { edtCadUfAddExit(s); };
    edtCadUfAdd->OnKeyPress = [this](TObject* s, Char& k) { edtCadUfAddKeyPress(s, k); };
}

TFrmCadRota::~TFrmCadRota()
{
    // Detached first, so that a scroll caused by the teardown cannot call back into a form being
    // destroyed.
    m_regras->cdsCadRota.AfterScroll = nullptr;
    // The grids let go of the lists first.
    m_grade1.reset();
    m_grade2.reset();
    m_grade3.reset();
    // The global is cleared only when it points to this form; another instance keeps its own
    // entry.
    if (FrmCadRota == this)
        FrmCadRota = nullptr;
}

// Puts the result fields in the state of "nothing chosen", with Id -1, and takes the sizes that
// Pagina applies later. It must therefore run before the form is shown.
void TFrmCadRota::FormCreate(TObject*)
{
    vId = -1;
    vNome.clear();
    vUfIni.clear();
    vUfFim.clear();
    vAtivo = false;
    vPercursoUF.clear();
    CadastroLimpar();
    // The full size is that of the form as built, used by the list page. The small one comes from
    // the filter panel: 240 + 8 = 248 wide and 110 + 27 = 137 high.
    vWidth_Max = Width();
    vHeight_Max = Height();
    vWidth_Min = pnlFiltro->Width() + 8;
    vHeight_Min = pnlFiltro->Height() + 27;
    pnlFiltro->SetBounds(0, 0, pnlFiltro->Width(), pnlFiltro->Height());
    pnlCadastro->SetBounds(0, 0, pnlCadastro->Width(), pnlCadastro->Height());
    for (TControl* c : std::initializer_list<TControl*>{edtConsUfIni, edtConsUfFim, edtCadId, edtCadUfIni, edtCadUfFim})
        core::EstadoCampo(c, false, 0);
    // Icons are an extra: without the image library the buttons keep their captions and work the
    // same.
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btnCadUfAdd, core::TDovrNameImagem::REL_OK);
        for (TBitBtn* b : {btnOK, btnConsOK, btnCadOK})
            core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(b, core::TDovrNameImagem::REL_OK);
        for (TBitBtn* b : {btnCancelar, btnConsCancelar, btnCadCancelar})
            core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(b, core::TDovrNameImagem::REL_CANCELAR);
    }
    Notebook1->PageIndex(cPaginaFiltro);
}

void TFrmCadRota::FormShow(TObject*)
{
    Pagina(Notebook1->PageIndex());
}

// The one place where pages change, because each page has its own form size. A handler that set
// PageIndex directly would leave the size of the previous page.
void TFrmCadRota::Pagina(int pIndice)
{
    Notebook1->PageIndex(pIndice);
    switch (pIndice) {
    case cPaginaFiltro:
        SetBounds(Left(), Top(), vWidth_Min, vHeight_Min);
        break;
    case cPaginaConsulta:
        SetBounds(Left(), Top(), vWidth_Max, vHeight_Max);
        break;
    default:
        // The registration page is sized from its panel, 420 + 8 = 428 by 300 + 27 = 327.
        SetBounds(Left(), Top(), pnlCadastro->Width() + 8, pnlCadastro->Height() + 27);
        // The new route takes its end states from the filter, in read-only fields. They are filled
        // at each entry, since CadastroLimpar blanks them.
        edtCadUfIni->Text(dbUfIni->Text());
        edtCadUfFim->Text(dbUfFim->Text());
        break;
    }
    // Centred after the resize, as the position depends on the new width and height.
    core::CentralizaFormNaTela(this);
}

// The order in which Enter walks the visible page. A control added to a page has to be listed here
// to be reached that way.
std::vector<TWinControl*> TFrmCadRota::OrdemDaPagina() const
{
    switch (Notebook1->PageIndex()) {
    case cPaginaFiltro:
        return {dbUfIni, dbUfFim, btnOK, btnCancelar};
    case cPaginaConsulta:
        return {DBGrid1, DBGrid2, btnConsOK, btnConsCancelar};
    default:
        return {edtCadNome, edtCadUfAdd, DBGrid3, btnCadOK, btnCadCancelar};
    }
}

void TFrmCadRota::FormKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    // These take Enter themselves: choose, search, add.
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBGrid1, dbUfFim, edtCadUfAdd})
        if (c->Focused())
            return;
    // The key is cleared so that the focused control does not handle the same Enter after the
    // focus has moved.
    Key = core::TECLA_NULA;
    core::FocaProximoObjeto(OrdemDaPagina());
}

// Runs the search for the button, for Enter in the destination combo and again after a route is
// saved, always from the two filter combos.
void TFrmCadRota::btnOKClick(TObject*)
{
    const std::string ini = dbUfIni->Text(), fim = dbUfFim->Text();
    // Emptied before the check, so that a refused search leaves no routes of the previous one
    // behind.
    m_regras->cdsCadRota.EmptyTable();
    m_regras->cdsCadRotaPer.EmptyTable();
    const std::string recusa = TCadRotaRegras::PesquisaRecusa(ini, fim);
    if (!recusa.empty()) {
        core::Msg_InformacaoForm(this, recusa, core::cCaixaPadrao);
        dbUfIni->SetFocus();
        return;
    }
    // The list opens also when its first route crosses no state: it may be the route wanted.
    if (m_regras->Pesquisar(ini, fim) > 0) {
        ConsultaMostrar();
        Pagina(cPaginaConsulta);
        if (DBGrid1->CanFocus())
            DBGrid1->SetFocus();
        return;
    }
    // No active route joins the two states, so the user goes straight to registering one. A search
    // from SP to RJ without result opens the page with SP and RJ filled in.
    Pagina(cPaginaCadastro);
    if (edtCadNome->CanFocus())
        edtCadNome->SetFocus();
}

void TFrmCadRota::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

// The states come from the current row, and an empty table gives blank fields instead of a read
// without a row.
void TFrmCadRota::ConsultaMostrar()
{
    TDataSet& r = m_regras->cdsCadRota;
    edtConsUfIni->Text(r.IsEmpty() ? "" : r.FieldByName("UfIni").AsString());
    edtConsUfFim->Text(r.IsEmpty() ? "" : r.FieldByName("UfFim").AsString());
}

void TFrmCadRota::cdsCadRotaAfterScroll(TDataSet&)
{
    // The answer is not needed: a route without states simply shows an empty list beside it.
    m_regras->PercursoCarregar();
    ConsultaMostrar();
}

void TFrmCadRota::btnConsOKClick(TObject*)
{
    TRotaEscolhida r;
    bool escolhida = false;
    // Escolher walks cdsCadRotaPer, the table behind DBGrid2, so it runs inside that grid's
    // Preencher. The lambda hands the result out through the two locals.
    m_grade2->Preencher([&](TDataSet&) { escolhida = m_regras->Escolher(r); });
    if (!escolhida) {
        core::Msg_InformacaoForm(this, cMsgRotaNenhuma, core::cCaixaPadrao);
        return;
    }
    // Copied into the form's own fields because the caller reads them after the modal loop ends.
    // ModalResult is set last, and only with a route chosen.
    vId = r.Id;
    vNome = r.Nome;
    vUfIni = r.UfIni;
    vUfFim = r.UfFim;
    vAtivo = r.Ativo;
    vPercursoUF = r.PercursoUF;
    ModalResult(mrOk);
}

void TFrmCadRota::btnConsCancelarClick(TObject*)
{
    // Cancelling here goes back one step to the filter; only the filter's own Cancel closes the
    // form with mrCancel.
    Pagina(cPaginaFiltro);
}

void TFrmCadRota::SpeedButton1Click(TObject*)
{
    Pagina(cPaginaCadastro);
}

// Used at creation and after a save. The temporary table is emptied along with the fields, or the
// next route would start with the states of the previous one.
void TFrmCadRota::CadastroLimpar()
{
    edtCadNome->Text("");
    edtCadId->Text("");
    edtCadUfIni->Text("");
    edtCadUfFim->Text("");
    m_regras->cdsTmpCadRotaPer.EmptyTable();
}

void TFrmCadRota::btnCadUfAddClick(TObject*)
{
    const std::string recusa =
        m_regras->PercursoAdicionar(edtCadUfAdd->Text(), edtCadUfIni->Text(), edtCadUfFim->Text());
    if (!recusa.empty())
        core::Msg_InformacaoForm(this, recusa, core::cCaixaPadrao);
    // The focus returns to the combo after a refusal and after an addition, so several states can
    // be entered in a row.
    if (edtCadUfAdd->CanFocus())
        edtCadUfAdd->SetFocus();
}

void TFrmCadRota::btnCadOKClick(TObject*)
{
    try {
        // A negative id ends the handler with the page untouched, and so does an engine error once
        // its message is shown. The name and the states entered remain for another attempt.
        if (m_regras->Gravar(edtCadNome->Text(), edtCadUfIni->Text(), edtCadUfFim->Text()) < 0)
            return;
    } catch (const EDatabaseError& e) {
        core::Msg_ErroForm(this, e.what(), core::cCaixaPadrao);
        return;
    }
    CadastroLimpar();
    // The filter combos still hold the pair just registered, so the repeated search finds the new
    // route, stored as active, and opens the list.
    btnOKClick(btnOK);
}

void TFrmCadRota::btnCadCancelarClick(TObject*)
{
    Pagina(cPaginaConsulta);
}

void TFrmCadRota::DBGrid1DblClick(TObject* Sender)
{
    btnConsOKClick(Sender);
}

void TFrmCadRota::DBGrid1KeyPress(TObject* Sender, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    // Cleared before the choice is made, so this Enter does nothing further in the grid.
    Key = core::TECLA_NULA;
    btnConsOKClick(Sender);
}

void TFrmCadRota::DBGrid1KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    BloquearCtrlDel(Key, Shift);
}

void TFrmCadRota::DBGrid1Enter(TObject*)
{
    // With KeyPreview off the form no longer sees keys before the grid does, and Enter reaches
    // DBGrid1KeyPress. DBGrid1Exit must switch it on again, or Enter would stop moving the focus
    // on the other controls.
    KeyPreview(false);
}

void TFrmCadRota::DBGrid1Exit(TObject*)
{
    KeyPreview(true);
}

void TFrmCadRota::DBGrid1TitleClick(TColumn*) {}

void TFrmCadRota::DBGrid2KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    BloquearCtrlDel(Key, Shift);
}

void TFrmCadRota::DBGrid2TitleClick(TColumn* Column)
{
    core::DBGrid_OrdenaPelaColuna(DBGrid2, Column);
}

void TFrmCadRota::DBGrid3KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    BloquearCtrlDel(Key, Shift);
}

void TFrmCadRota::dbUfFimEnter(TObject*)
{
    // The same switch as in DBGrid1, here so that Enter in the destination combo starts the
    // search.
    KeyPreview(false);
}

void TFrmCadRota::dbUfFimExit(TObject*)
{
    KeyPreview(true);
}

void TFrmCadRota::dbUfFimKeyPress(TObject* Sender, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    btnOKClick(Sender);
}

void TFrmCadRota::edtCadUfAddEnter(TObject*)
{
    // Enter in this combo adds the state instead of moving on, so the form's key preview is off
    // while it has the focus.
    KeyPreview(false);
}

void TFrmCadRota::edtCadUfAddExit(TObject*)
{
    KeyPreview(true);
}

void TFrmCadRota::edtCadUfAddKeyPress(TObject* Sender, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    // The click handler puts the focus back on this combo, so choosing a state and pressing Enter
    // can be repeated for each state crossed.
    btnCadUfAddClick(Sender);
}

// Shows the form over the caller and copies the result out before it is released. True comes only
// with mrOk; a form closed any other way still holds the values of FormCreate, Id -1 and no
// states, so the caller should look at pRota only on true.
bool CadRota_Escolher(TForm* pChamador, TRotaEscolhida& pRota)
{
    return core::Form_MostrarModalELiberar<TFrmCadRota>(
               FrmCadRota, pChamador, core::TModalComo::SobreChamador, {},
               [&](TFrmCadRota& f) {
                   pRota.Id = f.vId;
                   pRota.Nome = f.vNome;
                   pRota.UfIni = f.vUfIni;
                   pRota.UfFim = f.vUfFim;
                   pRota.Ativo = f.vAtivo;
                   pRota.PercursoUF = f.vPercursoUF;
               }) == mrOk;
}

} // namespace nfeadm
