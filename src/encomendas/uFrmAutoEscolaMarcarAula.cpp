// uFrmAutoEscolaMarcarAula.cpp - the screen's layout and its upper half; the lower half is in
// uFrmAutoEscolaMarcarAula_Agenda.cpp.
#include "encomendas/uFrmAutoEscolaMarcarAula.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/dados/grade.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uParametros.h"
#include <algorithm>

namespace encomendas {

// Builds the booking screen and drives its student half: a search fills in-memory tables, the
// grids show them through dataset models, and the tables' scroll events refresh the footer, the
// exam filter and the instructor lists. The constructor creates the tables first, then the
// controls of both halves, and hooks the events last, because the handlers use those controls.
// FormShow loads vehicle types and instructors, and FormClose empties what was loaded. An exam
// booking goes through a modal dialog whose result is written back to the same tables without a
// new search.
TFrmAutoEscolaMarcarAula* FrmAutoEscolaMarcarAula = nullptr;

namespace {

TDBGrid* Grade(TWinControl* pai, const char* nome, TDataSet& ds, std::unique_ptr<TDataSetModel>& modelo,
               bool linhaInteira)
{
    // The model is stored in the caller's unique_ptr while the grid keeps a plain pointer to it,
    // so the model has to outlive the grid's use of it.
    auto* g = core::Controle_Nomeado<TDBGrid>(pai, nome, 0, 0, 100, 100);
    g->Align(alClient);
    g->ReadOnly(true);
    g->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | (linhaInteira ? dgRowSelect : 0u));
    modelo = std::make_unique<TDataSetModel>(&ds);
    g->Modelo(modelo.get());
    TDataSetModel* m = modelo.get();
    // Selecting a row in the grid moves the dataset to that row, and that movement is what the
    // AfterScroll handlers set in the constructor react to.
    g->AoMudarLinha = [m](int linha) { m->IrParaLinha(linha); };
    return g;
}

// A panel with its title bar on top.
TPanel* Quadro(TWinControl* pai, const char* nome, const char* titulo, TAlign alinhamento, int tamanho)
{
    // tamanho serves as both width and height, and the alignment decides which one counts: with
    // alLeft, 480 gives a column 480 wide, while with alClient the panel takes whatever room is
    // left. The title keeps the top 22, so a client-aligned grid added later fills the rest.
    auto* p = core::Controle_NaTela<TPanel>(pai, 0, 0, tamanho, tamanho);
    p->Name(nome);
    p->Align(alinhamento);
    p->BevelOuter(bvNone);
    auto* t = core::Controle_NaTela<TPanel>(p, 0, 0, tamanho, 22);
    t->Align(alTop);
    t->Caption(titulo);
    core::FormataTituloPainel(t);
    return p;
}

} // namespace

// m_tabelas groups the form's own tables for the loading functions. They are declared before it in
// the class, so they already exist when it is initialised.
TFrmAutoEscolaMarcarAula::TFrmAutoEscolaMarcarAula(TComponent* AOwner)
    : TForm(AOwner),
      m_tabelas{cdsClie01, cdsClie01Atividade, cdsClie01AtividadeDetalhado, cdsClie01AutoEscolaExameDetalhe, cdsTipoVeiculo}
{
    Name("FrmAutoEscolaMarcarAula");
    Caption("Marcar Aulas Praticas");
    Position(poScreenCenter);
    // The form's OnKeyDown depends on this: it sees each key before the focused control does, and
    // so can swallow Ctrl+Delete before a grid acts on it.
    KeyPreview(true);
    ClientWidth(1200);
    Height(870);
    AutoEscolaTabelas_Criar(m_tabelas);
    // These two fields are what the agenda's NomeTipoVeiculo callback needs: it locates by
    // TVeiculo and returns Nome.
    cdsTipoVeiculo.CriarComCampos({{"TVeiculo", ftSmallint}, {"Nome", ftString, 40}});
    dsClie01 = new TDataSource(this);
    dsClie01->DataSet(&cdsClie01);
    dsClie01Atividade = new TDataSource(this);
    dsClie01Atividade->DataSet(&cdsClie01Atividade);
    dsClie01AtividadeDetalhado = new TDataSource(this);
    dsClie01AtividadeDetalhado->DataSet(&cdsClie01AtividadeDetalhado);
    dsClie01AutoEscolaExameDetalhe = new TDataSource(this);
    dsClie01AutoEscolaExameDetalhe->DataSet(&cdsClie01AutoEscolaExameDetalhe);
    // The vectors run parallel to the items ControlesSuperior adds to cbOpcoes from the same list,
    // so one ItemIndex addresses all of them. Sorting or filtering only one side would apply the
    // wrong limits to an option.
    for (const TAutoEscolaFiltroOpcao& o : AutoEscolaAlunos_Opcoes()) {
        vFiltroFieldAlias.push_back(o.Alias);
        vFiltroFieldNome.push_back(o.Campo);
        vFiltroFieldSize.push_back(o.Tamanho);
        vFiltroApenasNumero.push_back(o.ApenasNumero);
        vFiltroAproximado.push_back(o.Aproximado);
    }

    pnlBotoes = core::Controle_NaTela<TPanel>(this, 0, 830, 1200, 40);
    pnlBotoes->Name("pnlBotoes");
    pnlBotoes->Align(alBottom);
    btnImprimirHorarioDia = core::Controle_Botao(pnlBotoes, "btnImprimirHorarioDia", "Horário do dia", 8, 6, 120);
    brnSair = core::Controle_Botao(pnlBotoes, "brnSair", "&Sair", 1100, 6);
    ControlesSuperior();
    // Has to come before AgendaCriar, which places its grids in the panels created here and
    // enlarges pnlRodapeSelecao.
    ControlesInferior();
    AgendaCriar();

    btnPesquisar->OnClick = [this](TObject*) { PesquisarAlunos(); };
    btnImprimirHorarioDia->OnClick = [this](TObject*) { btnImprimirHorarioDiaClick(); };
    brnSair->OnClick = [this](TObject*) { brnSairClick(); };
    cbOpcoes->OnChange = [this](TObject*) { cbOpcoesChange(); };
    cbOpcoes->OnKeyPress = [this](TObject*, Char& Key) {
        // Enter moves on to the search text. Clearing the key keeps the combo box from handling it
        // as well.
        if (Key == core::TECLA_ENTER) {
            Key = core::TECLA_NULA;
            edPesquisa->SetFocus();
        }
    };
    edPesquisa->OnKeyPress = [this](TObject*, Char& Key) {
        if (Key == core::TECLA_ENTER) {
            Key = core::TECLA_NULA;
            PesquisarAlunos();
            return;
        }
        // The digit filter applies only to options flagged as numeric. With no option chosen the
        // index is -1 and the key passes unchanged.
        const int i = cbOpcoes->ItemIndex();
        if (i >= 0 && vFiltroApenasNumero.at(size_t(i)))
            Key = core::TeclaSomenteNumeros(Key, true, false);
    };
    DBGrid1->OnCellClick = [this](TColumn* c) { DBGrid1CellClick(c); };
    DBGrid2->OnCellClick = [this](TColumn* c) { DBGrid2CellClick(c); };
    cdsClie01.AfterScroll = [this](TDataSet&) { RodapeAtualizar(); };
    cdsClie01Atividade.AfterScroll = [this](TDataSet&) { FiltrarExame(); };
    // The exam filter is built from the values of the current activity row, so a post to that row
    // renews it even though the cursor has not moved.
    cdsClie01Atividade.AfterPost = [this](TDataSet&) { FiltrarExame(); };
    // The lesson item supplies the vehicle type by which the instructors are filtered, so moving
    // to another item refilters the lower half too.
    cdsClie01AtividadeDetalhado.AfterScroll = [this](TDataSet&) {
        RodapeAtualizar();
        FiltrarInstrutores();
    };
    OnShow = [this](TObject*) { FormShow(); };
    OnClose = [this](TObject*, TCloseAction&) { FormClose(); };
    OnKeyDown = [this](TObject*, Word& Key, TShiftState Shift) {
        // No row of any grid is ever deleted here.
        if (Key == VK_DELETE && Shift.Contains(ssCtrl) && dynamic_cast<TDBGrid*>(ActiveControl()))
            Key = 0;
        else if (Key == VK_ESCAPE) {
            Key = 0;
            Close();
        }
    };
}

TFrmAutoEscolaMarcarAula::~TFrmAutoEscolaMarcarAula()
{
    // The models are members and are destroyed before the TForm base, whose controls may still
    // exist at that point. Detaching them here keeps these grids from holding pointers to dead
    // models.
    for (TDBGrid* g : {DBGrid1, DBGrid2, DBGrid3, DBGrid10})
        g->Modelo(nullptr);
    // These handlers capture this and use the footer controls, so they are removed before teardown
    // can move a cursor and call them.
    for (TVirtualTable* t : {&cdsClie01, &cdsClie01Atividade, &cdsClie01AtividadeDetalhado})
        t->AfterScroll = nullptr;
    // The global is cleared only if it refers to this instance, so destroying one form leaves a
    // pointer to another intact.
    if (FrmAutoEscolaMarcarAula == this)
        FrmAutoEscolaMarcarAula = nullptr;
}

void TFrmAutoEscolaMarcarAula::ControlesSuperior()
{
    pnlSuperior = core::Controle_NaTela<TPanel>(this, 0, 0, 1200, 330);
    pnlSuperior->Name("pnlSuperior");
    pnlSuperior->Align(alTop);
    pnlSuperior->BevelOuter(bvNone);
    // The search strip takes 44 of the 330, which is why the splitters below start at 44 and are
    // 286 high.
    pnlPesquisa = core::Controle_NaTela<TPanel>(pnlSuperior, 0, 0, 1200, 44);
    pnlPesquisa->Name("pnlPesquisa");
    pnlPesquisa->Align(alTop);
    cbOpcoes = core::Controle_Nomeado<TComboBox>(pnlPesquisa, "cbOpcoes", 8, 10, 110, 24);
    cbOpcoes->Style(csDropDownList);
    for (const TAutoEscolaFiltroOpcao& o : AutoEscolaAlunos_Opcoes())
        cbOpcoes->Items().Add(o.Caption);
    edPesquisa = core::Controle_Caixa<TEdit>(pnlPesquisa, "edPesquisa", 124, 10, 360, 24);
    edPesquisa->CharCase(ecUpperCase);
    edPesquisaAproximada = core::Controle_Nomeado<TCheckBox>(pnlPesquisa, "edPesquisaAproximada", 492, 12, 100, 20);
    edPesquisaAproximada->Caption("Aproximada");
    btnPesquisar = core::Controle_Botao(pnlPesquisa, "btnPesquisar", "&Pesquisar", 600, 8, 100);

    pnlAlunos = Quadro(pnlSuperior, "pnlAlunos", "Lista de Alunos", alLeft, 480);
    DBGrid1 = Grade(pnlAlunos, "DBGrid1", cdsClie01, m_modeloClie01, false);
    // The field name ties three places together: this column, the icon GradeDesenhar paints in it
    // and the click handled in DBGrid1CellClick. BtnMarcarExame in DBGrid2 works the same way, so
    // a rename has to reach all three.
    core::DBGrid_AdicionaColuna(DBGrid1, "BtnImprimir", " ", 20, true);
    core::DBGrid_AdicionaColuna(DBGrid1, "CodClie", "Código", 60, true);
    core::DBGrid_AdicionaColuna(DBGrid1, "Nome", "Nome", 270, true);
    core::DBGrid_AdicionaColuna(DBGrid1, "lkCpf", "CPF", 110, true);
    Splitter1 = core::Controle_NaTela<TSplitter>(pnlSuperior, 480, 44, 4, 286);
    Splitter1->Align(alLeft);
    Splitter1->Enabled(false);
    pnlAtividades = Quadro(pnlSuperior, "pnlAtividades", "Atividades resumidas", alLeft, 330);
    DBGrid2 = Grade(pnlAtividades, "DBGrid2", cdsClie01Atividade, m_modeloAtividade, false);
    core::DBGrid_AdicionaColuna(DBGrid2, "BtnMarcarExame", " ", 20, true);
    core::DBGrid_AdicionaColuna(DBGrid2, "lkTVeiculoDescricao", "Veículos", 120, true);
    core::DBGrid_AdicionaColuna(DBGrid2, "AulasMarcadas", "Marcadas", 70, true);
    core::DBGrid_AdicionaColuna(DBGrid2, "AulasNaoMarcadas", "Não Marcadas", 90, true);
    // The 480 of the students, 4 of the first splitter and 330 of the activities put this one at
    // 814. The client-aligned panel after it gets the remaining 382 of the 1200.
    Splitter2 = core::Controle_NaTela<TSplitter>(pnlSuperior, 814, 44, 4, 286);
    Splitter2->Align(alLeft);
    Splitter2->Enabled(false);
    pnlAtividadesDetalhe = Quadro(pnlSuperior, "pnlAtividadesDetalhe", "Atividades", alClient, 380);
    DBGrid3 = Grade(pnlAtividadesDetalhe, "DBGrid3", cdsClie01AtividadeDetalhado, m_modeloDetalhado, true);
    core::DBGrid_AdicionaColuna(DBGrid3, "lkProd01Descr", "Atividades", 220, true);
    core::DBGrid_AdicionaColuna(DBGrid3, "AulasMarcadas", "Marcadas", 70, true);
    core::DBGrid_AdicionaColuna(DBGrid3, "AulasNaoMarcadas", "Não Marcadas", 90, true);
    DBGrid10 = Grade(pnlAtividadesDetalhe, "DBGrid10", cdsClie01AutoEscolaExameDetalhe, m_modeloExame, true);
    // DBGrid10 and DBGrid3 are both client-aligned in the same panel, so only one of them can
    // usefully be visible.
    DBGrid10->Visible(false);
    core::FormataTituloGrids({DBGrid1, DBGrid2, DBGrid3, DBGrid10});
    // g is captured by value because the loop variable no longer exists when the event fires.
    // DBGrid3 is left out here: it selects whole rows, so it has no single current cell to follow.
    for (TDBGrid* g : {DBGrid1, DBGrid2})
        g->OnColEnter = [g](TObject*) { core::DBGrid_AoEntrarColuna(g); };
    for (TDBGrid* g : {DBGrid1, DBGrid2, DBGrid3})
        g->OnDrawColumnCell = [this, g](TObject*, const TRect& r, int col, TColumn* c, TGridDrawState st) {
            GradeDesenhar(g, r, col, c, st);
        };
}

void TFrmAutoEscolaMarcarAula::GradeDesenhar(TDBGrid* pGrid, const TRect& Rect, int DataCol, TColumn* Column,
                                             TGridDrawState State)
{
    // The normal cell is painted first and the icon goes on top. Without a column or an image
    // library, the plain cell is all that is drawn.
    core::DBGrid_PintaCelula(pGrid, Rect, DataCol, Column, State, true, clWhite, clBlack);
    if (!Column || !core::BibliotecaImagens)
        return;
    using core::TDovrNameImagem;
    // The print icon depends on the table having rows, not on the row being drawn, so it looks the
    // same on all of them.
    if (pGrid == DBGrid1 && Column->FieldName() == "BtnImprimir")
        core::DBGrid_DesenhaImagemEstado(pGrid, Rect, cdsClie01.RecordCount() > 0,
                                         core::BibliotecaImagens->ImageDinamico(TDovrNameImagem::IMPRIMIR),
                                         core::BibliotecaImagens->ImageDinamico(TDovrNameImagem::ImprimirInativo));
    else if (pGrid == DBGrid2 && Column->FieldName() == "BtnMarcarExame") {
        // The row drawn, not the current one: each activity shows whether its own exam may be booked.
        const int linha = pGrid->LinhaDesenhada();
        // Painting can ask for a row beyond the data: with an empty table, row 0 already fails
        // this test.
        if (linha < 0 || linha >= cdsClie01Atividade.RecordCount())
            return;
        // ValorNaLinha reads the drawn row without moving the cursor. Moving it would fire
        // AfterScroll and refilter the exams in the middle of painting.
        const int naoMarcadas = cdsClie01Atividade.ValorNaLinha(linha, cdsClie01Atividade.FieldByName("AulasNaoMarcadas").Index()).AsInteger();
        const int exames = cdsClie01Atividade.ValorNaLinha(linha, cdsClie01Atividade.FieldByName("ExameTotal").Index()).AsInteger();
        // With one exam and no unbooked lessons the icon is active; with one exam and two unbooked
        // lessons, or with no exam, it is inactive. The click asks ExamePodeMarcar instead, so a
        // change to the rule has to be made in both places or icon and click will disagree.
        core::DBGrid_DesenhaImagemEstado(pGrid, Rect, exames > 0 && naoMarcadas < 1,
                                         core::BibliotecaImagens->ImageDinamico(TDovrNameImagem::MarcarAulaAtivo),
                                         core::BibliotecaImagens->ImageDinamico(TDovrNameImagem::MarcarAulaInativo));
    }
}

void TFrmAutoEscolaMarcarAula::ControlesInferior()
{
    pnlInferior = core::Controle_NaTela<TPanel>(this, 0, 330, 1200, 500);
    pnlInferior->Name("pnlInferior");
    pnlInferior->Align(alClient);
    pnlInferior->BevelOuter(bvNone);
    // The bottom strip takes 160 of the 500 across the full width, leaving 340 in height for the
    // instructors on the left and the agenda beside them.
    pnlHorarios = core::Controle_NaTela<TPanel>(pnlInferior, 0, 340, 1200, 160);
    pnlHorarios->Name("pnlHorarios");
    pnlHorarios->Align(alBottom);
    pnlHorarios->BevelOuter(bvNone);
    pnlInstrutores = core::Controle_NaTela<TPanel>(pnlInferior, 0, 0, 420, 340);
    pnlInstrutores->Name("pnlInstrutores");
    pnlInstrutores->Align(alLeft);
    pnlInstrutores->BevelOuter(bvNone);
    pnlAgenda = core::Controle_NaTela<TPanel>(pnlInferior, 420, 0, 780, 340);
    pnlAgenda->Name("pnlAgenda");
    pnlAgenda->Align(alClient);
    pnlAgenda->BevelOuter(bvNone);
    pnlRodapeSelecao = core::Controle_NaTela<TPanel>(pnlInstrutores, 0, 240, 420, 100);
    pnlRodapeSelecao->Name("pnlRodapeSelecao");
    pnlRodapeSelecao->Align(alBottom);
    // The first member is a reference to the form's pointer, so the loop's assignment to c.e sets
    // edtAluno and the others directly. The label stands at y and the box 16 below: edtAtividade
    // has its label at 40 and its box at 56, and ends at 128 + 286 = 414, level with edtAluno.
    const struct { TDBEdit*& e; const char *nome, *rotulo, *campo; int x, y, w; } campos[] = {
        {edtAluno, "edtAluno", "Aluno", "Nome", 4, 0, 410},
        {edtTipoVeiculo, "edtTipoVeiculo", "Tipo de Veículo", "lkTVeiculoDescricao", 4, 40, 120},
        {edtAtividade, "edtAtividade", "Atividade", "lkProd01Descr", 128, 40, 286},
    };
    for (const auto& c : campos) {
        core::Controle_Rotulo(pnlRodapeSelecao, c.rotulo, c.x, c.y, c.w);
        c.e = core::Controle_Caixa<TDBEdit>(pnlRodapeSelecao, c.nome, c.x, c.y + 16, c.w, 22, true);
        c.e->DataField(c.campo);
        core::AplicaPapelNoControle(c.e, "CampoConsulta");
    }
    // RodapeAtualizar finds the dataset through these links and the field through DataField, so
    // both must be set before it first runs.
    edtAluno->DataSource(dsClie01);
    edtTipoVeiculo->DataSource(dsClie01Atividade);
    edtAtividade->DataSource(dsClie01AtividadeDetalhado);
}

// Copies the current row's values into the footer by hand. A closed or empty table gives an empty
// text, so the previous student does not linger after a search without results.
void TFrmAutoEscolaMarcarAula::RodapeAtualizar()
{
    for (TDBEdit* e : {edtAluno, edtTipoVeiculo, edtAtividade}) {
        TDataSet* ds = e->DataSource()->DataSet();
        e->Text(ds->Active() && ds->RecordCount() > 0 ? ds->FieldByName(e->DataField()).AsString() : "");
    }
}

void TFrmAutoEscolaMarcarAula::FormShow()
{
    // Centred, then a little up: the agenda's last rows stay clear of the task bar.
    Top(std::max(0, Top() - 30));
    // Emptied first because AcrescentarDe adds rows; showing the form again would otherwise repeat
    // the types. Without DmMasterCadGerais the table stays empty and type names come back blank.
    cdsTipoVeiculo.EmptyTable();
    if (shell::DmMasterCadGerais) {
        shell::DmMasterCadGerais->PreencheTableTipoVeiculo();
        cdsTipoVeiculo.AcrescentarDe(shell::DmMasterCadGerais->cdsTipoVeiculo);
    }
    // Comes after the vehicle types because the agenda resolves their names through
    // cdsTipoVeiculo.
    CarregarInstrutores();
    cbOpcoes->ItemIndex(AutoEscolaAlunos_OpcaoInicial(cbOpcoes->Items().Count()));
    // Called directly so that the length limit and the checkbox match the initial option from the
    // start.
    cbOpcoesChange();
    ActiveControl(edPesquisa);
}

void TFrmAutoEscolaMarcarAula::FormClose()
{
    // Nothing is kept between openings.
    AutoEscolaTabelas_Esvaziar(m_tabelas);
    cdsTipoVeiculo.EmptyTable();
    vAgenda.LimparAgenda();
    // These two belong to vAgenda and are reached through the form's references. One that is not
    // open is skipped.
    for (TClientDataSet* t : {&cdsVend01, &cdsVend01Veiculos})
        if (t->Active())
            t->EmptyTable();
}

void TFrmAutoEscolaMarcarAula::cbOpcoesChange()
{
    const int i = cbOpcoes->ItemIndex();
    // Text typed for the previous option may be too long or not numeric for the new one, so it is
    // dropped, even when no option is selected.
    edPesquisa->Text("");
    if (i < 0)
        return;
    edPesquisa->MaxLength(vFiltroFieldSize.at(size_t(i)));
    edPesquisaAproximada->Visible(vFiltroAproximado.at(size_t(i)));
}

// Validates the text, reads the students and replaces the screen's tables. Without an option or
// with a refused value it returns false and leaves the earlier results in place; a failed read
// also returns false, but clears them.
bool TFrmAutoEscolaMarcarAula::PesquisarAlunos()
{
    const int i = cbOpcoes->ItemIndex();
    if (i < 0)
        return false;
    const TAutoEscolaFiltroOpcao& opcao = AutoEscolaAlunos_Opcoes().at(size_t(i));
    const std::string valor = edPesquisa->Text();
    const std::string msg = AutoEscolaAlunos_Validar(opcao, valor);
    if (!msg.empty()) {
        core::Msg_InformacaoEFocar(edPesquisa, msg, core::cCaixaPadrao);
        return false;
    }
    std::vector<TAutoEscolaAlunoLinha> linhas;
    // The checkbox keeps its tick while hidden, so it counts only when the chosen option shows it.
    const bool ok = AutoEscolaAlunos_Ler(shell::DMMaster->IBServer, opcao, valor,
                                         edPesquisaAproximada->Visible() && edPesquisaAproximada->Checked(), linhas);
    // Controls bound to the two detail tables are cut off while the rows are replaced, so they do
    // not follow each intermediate position. Both sources have to be enabled again afterwards.
    for (TDataSource* d : {dsClie01AtividadeDetalhado, dsClie01AutoEscolaExameDetalhe})
        d->Enabled(false);
    AutoEscolaAlunos_Carregar(ok ? linhas : std::vector<TAutoEscolaAlunoLinha>{}, m_tabelas);
    for (TDataSource* d : {dsClie01AtividadeDetalhado, dsClie01AutoEscolaExameDetalhe})
        d->Enabled(true);
    // Refreshed explicitly so that footer, instructors and exam filter match the final rows even
    // if the load ended without a scroll, as with an empty result.
    RodapeAtualizar();
    FiltrarInstrutores();
    FiltrarExame();
    return ok;
}

void TFrmAutoEscolaMarcarAula::FiltrarExame()
{
    // The expression is fixed at the time of the call and does not follow the activity table by
    // itself, so each change of activity row has to come through here.
    cdsClie01AutoEscolaExameDetalhe.Filter(AutoEscola_ExameFiltro(cdsClie01Atividade));
    cdsClie01AutoEscolaExameDetalhe.Filtered(true);
}

bool TFrmAutoEscolaMarcarAula::ExamePodeMarcar()
{
    return AutoEscola_ExamePodeMarcar(cdsClie01Atividade);
}

TAutoEscolaAtual TFrmAutoEscolaMarcarAula::AlunoAtual()
{
    // Collects a snapshot for the dialog, so later cursor movements do not alter what it was
    // given.
    TAutoEscolaAtual a;
    if (cdsClie01.Active() && cdsClie01.RecordCount() > 0) {
        a.TemAluno = true;
        a.CodClie = cdsClie01.FieldByName("CodClie").AsString();
        a.Nome = cdsClie01.FieldByName("Nome").AsString();
        a.Cpf = cdsClie01.FieldByName("Cpf").AsString();
        a.Tele = cdsClie01.FieldByName("Tele").AsString();
        a.Tele2 = cdsClie01.FieldByName("Tele2").AsString();
        a.Tele3 = cdsClie01.FieldByName("Tele3").AsString();
    }
    TDataSet& i = cdsClie01AtividadeDetalhado;
    // The item is accepted only if it carries the current student's code; otherwise a booking
    // could combine one student with another's order.
    if (a.TemAluno && i.Active() && i.RecordCount() > 0 && i.FieldByName("CodClie").AsString() == a.CodClie) {
        a.TemItem = true;
        a.Pedido = i.FieldByName("Pedido").AsString();
        a.CodProd = i.FieldByName("CodProd").AsString();
        a.Numero = i.FieldByName("Numero").AsString();
        a.lkProd01Descr = i.FieldByName("lkProd01Descr").AsString();
        a.AulasNaoMarcadas = i.FieldByName("AulasNaoMarcadas").AsInteger();
    }
    return a;
}

// Opens the exam dialog for the current activity row and returns true only if it was confirmed.
// The eligibility test is repeated here, so the method can be called without going through the
// grid click.
bool TFrmAutoEscolaMarcarAula::MarcarExame()
{
    if (!ExamePodeMarcar())
        return false;
    // Keeps a further click on the grid from starting a second booking while the dialog is open.
    DBGrid2->Enabled(false);
    TVirtualTable* tabelas[] = {&cdsClie01Atividade, &cdsClie01AutoEscolaExameDetalhe, &cdsClie01AtividadeDetalhado};
    int marcas[3];
    for (int k = 0; k < 3; ++k)
        marcas[k] = tabelas[k]->GetBookmark();
    bool ok = false;
    {
        std::unique_ptr<TFrmAutoEscolaMarcarAula_Marcar> d(NovoForm<TFrmAutoEscolaMarcarAula_Marcar>(this));
        // The dialog works on its own copy of the exam rows, so cancelling leaves the screen's
        // table as it was.
        d->cdsClie01AutoEscolaExameDetalhe.EmptyTable();
        d->cdsClie01AutoEscolaExameDetalhe.AcrescentarDe(cdsClie01AutoEscolaExameDetalhe);
        d->vTela(fAgendarExamePratico);
        if (d->ShowModal() == mrOk) {
            ExameMarcacaoAplicar(*d);
            ok = true;
        }
    }
    // The activity table is restored first on purpose: its AfterScroll refilters the exams, which
    // could undo an exam position restored earlier. A negative mark means there was no row to
    // return to.
    for (int k = 0; k < 3; ++k)
        if (marcas[k] >= 0)
            tabelas[k]->GotoBookmark(marcas[k]);
    // Has to precede SetFocus, since a disabled control cannot take the focus.
    DBGrid2->Enabled(true);
    DBGrid2->SetFocus();
    return ok;
}

void TFrmAutoEscolaMarcarAula::ExameMarcacaoAplicar(TFrmAutoEscolaMarcarAula_Marcar& pDialogo)
{
    const TAulaOperacao op = pDialogo.vOperacao();
    if (op != TAulaOperacao::Marcar && op != TAulaOperacao::Desmarcar)
        return;
    const TExameMarcacao e = pDialogo.vExame();
    // The exam is identified by all four key fields. If the dialog's table does not hold it,
    // nothing is written back.
    if (!pDialogo.cdsClie01AutoEscolaExameDetalhe.Locate(
            "CodClie;Pedido;CodProd;Numero",
            TValores{TValor(e.CodClie), TValor(e.Pedido), TValor(e.CodProd), TValor(e.Numero)}))
        return;
    // Marcar passes on the dialog's date, time and note. Desmarcar passes 0 and two empty texts
    // for the same key, which blanks the booking.
    const TExameAplicar a{e.CodClie, e.Pedido, e.CodProd, e.Numero, op == TAulaOperacao::Marcar ? e.Data : 0,
                          op == TAulaOperacao::Marcar ? e.Hora : "", op == TAulaOperacao::Marcar ? e.Obs : ""};
    AutoEscola_ExameMarcacaoAplicar(a, cdsClie01AutoEscolaExameDetalhe, cdsClie01Atividade);
}

void TFrmAutoEscolaMarcarAula::DBGrid1CellClick(TColumn* Column)
{
    if (Column && Column->FieldName() == "BtnImprimir" && cdsClie01.RecordCount() > 0)
        ImprimirAluno();
}

void TFrmAutoEscolaMarcarAula::DBGrid2CellClick(TColumn* Column)
{
    if (Column && Column->FieldName() == "BtnMarcarExame" && ExamePodeMarcar())
        MarcarExame();
}

void TFrmAutoEscolaMarcarAula::ImprimirAluno()
{
    if (cdsClie01.RecordCount() == 0)
        return;
    DBGrid1->Enabled(false);
    // The student grid is disabled for the duration of the printout, so the current student cannot
    // be changed by a click meanwhile.
    AutoEscolaImprimirAluno();
    DBGrid1->Enabled(true);
}

void TFrmAutoEscolaMarcarAula::btnImprimirHorarioDiaClick()
{
    AutoEscolaImprimirHorarioDia();
}

void TFrmAutoEscolaMarcarAula::brnSairClick()
{
    Close();
}

bool AutoEscolaMarcarAula_Abrir(TForm* pChamadoPeloForm)
{
    // The result is true whatever was done on the screen, so a caller cannot learn from it whether
    // anything was booked.
    core::Form_MostrarModalELiberar<TFrmAutoEscolaMarcarAula>(FrmAutoEscolaMarcarAula, pChamadoPeloForm,
                                                              core::TModalComo::SobreChamador);
    return true;
}

} // namespace encomendas
