// uFrmAutoEscolaMarcarAula_Agenda.cpp - the booking screen's lower half: instructors, their vehicles, the agenda of
// the period and the students booked at the selected date and lesson; the rules are uAutoEscolaAgenda's.
#include "encomendas/uFrmAutoEscolaMarcarAula.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "encomendas/uFrmAutoEscolaMarcarAula_ImprimirHorario.h"
#include "plataforma/dados/grade.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uSessao.h"

namespace encomendas {

namespace {

// Runs the instructor and agenda half of the screen on top of vAgenda, whose tables the grids
// show. The filters form a chain: the lesson item's vehicle type narrows the instructors, the
// instructor row selects vehicles and agenda, and the agenda's row and date column select the list
// of booked students. m_agendaCarregando silences the instructor, vehicle and agenda scroll
// handlers during loads and filtering, after which the dependent parts are refreshed explicitly.
// MarcarAula hands the chosen slot to a modal dialog and applies the answer to the tables. The
// struct here carries what is needed to build one grid.
struct TGradeDaAgenda {
    // A reference to the form's pointer, as modelo is to its unique_ptr: AgendaGradeMontar stores
    // the new grid and model in the form through them.
    TDBGrid*& grade;
    const char* nome;
    TWinControl* pai;
    TDataSet& dados;
    std::unique_ptr<TDataSetModel>& modelo;
    unsigned opcoes;
};

void AgendaGradeMontar(const TGradeDaAgenda& g)
{
    g.grade = core::Controle_Nomeado<TDBGrid>(g.pai, g.nome, 0, 0, 100, 100);
    g.grade->Align(alClient);
    g.grade->Options(g.opcoes);
    // The form's member owns the model; the grid and the lambda below hold only plain pointers to
    // it. ReadOnly is left to the caller, because the agenda grid handles its keys itself.
    g.modelo = std::make_unique<TDataSetModel>(&g.dados);
    g.grade->Modelo(g.modelo.get());
    TDataSetModel* m = g.modelo.get();
    g.grade->AoMudarLinha = [m](int linha) { m->IrParaLinha(linha); };
}

TEdit* Consulta(TWinControl* pai, const char* nome, const char* rotulo, int x, int y, int w)
{
    core::Controle_Rotulo(pai, rotulo, x, y, w);
    // The box sits 16 below its label, so a field placed at y = 80 occupies 96 to 118.
    auto* e = core::Controle_Caixa<TEdit>(pai, nome, x, y + 16, w, 22, true);
    core::AplicaPapelNoControle(e, "CampoConsulta");
    return e;
}

} // namespace

// Builds the lower half once, from the constructor. It needs the panels of ControlesInferior, and
// it sets the period that CarregarInstrutores reads when the form is shown.
void TFrmAutoEscolaMarcarAula::AgendaCriar()
{
    // The lookup moves the cursor of cdsTipoVeiculo. A type not found there gives an empty name.
    vAgenda.NomeTipoVeiculo = [this](int t) {
        return cdsTipoVeiculo.Locate("TVeiculo", t) ? cdsTipoVeiculo.FieldByName("Nome").AsString() : std::string();
    };
    vAgenda.NomeCambio = [](int c) {
        // The name is read from a shared table that this call has to fill first. If the module is
        // absent or the fill fails, the name is empty rather than that of another row.
        if (!shell::DmMasterCadGerais || !shell::DmMasterCadGerais->PreencheTableCambioDeFiltroLocaliza(c, false))
            return std::string();
        return shell::DmMasterCadGerais->cdsCambio.FieldByName("Nome").AsString();
    };

    // Instructors over their vehicles; "Instrutor" and "Veículo" join the footer.
    auto* pnlVeiculos = core::Controle_NaTela<TPanel>(pnlInstrutores, 0, 120, 420, 120);
    pnlVeiculos->Align(alBottom);
    pnlVeiculos->BevelOuter(bvNone);
    const unsigned linha = dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect;
    for (const TGradeDaAgenda& g :
         {TGradeDaAgenda{DBGrid5, "DBGrid5", pnlInstrutores, cdsVend01, m_modeloVend01, linha},
          TGradeDaAgenda{DBGrid7, "DBGrid7", pnlVeiculos, cdsVend01Veiculos, m_modeloVeiculos, linha}})
        AgendaGradeMontar(g);
    DBGrid5->ReadOnly(true);
    DBGrid7->ReadOnly(true);
    // The footer was created 100 high for two rows of fields. The extra 40 make room for a third
    // row at y = 80, which needs space down to 118.
    pnlRodapeSelecao->Height(pnlRodapeSelecao->Height() + 40);
    edtInstrutor = Consulta(pnlRodapeSelecao, "edtInstrutor", "Instrutor", 4, 80, 200);
    edtVeiculo = Consulta(pnlRodapeSelecao, "edtVeiculo", "Veículo", 208, 80, 206);
    for (const auto& [campo, titulo, largura] : std::initializer_list<std::tuple<const char*, const char*, int>>{
             {"LojaVend", "Loja", 30}, {"Vendedor", "Inst.", 31}, {"NomeVend", "Nome do instrutor", 192},
             {"lkTeleVend", "Telefone", 95}, {"QtAulas", "Aulas", 40}, {"QtVeiculos", "Veiculos", 50}})
        core::DBGrid_AdicionaColuna(DBGrid5, campo, titulo, largura, true);
    for (const auto& [campo, titulo, largura] : std::initializer_list<std::tuple<const char*, const char*, int>>{
             {"Nome", "Nome", 156}, {"lkPlaca", "Placa", 70}, {"UF", "UF", 30},
             {"lkTVeiculoDescricao", "Veículos", 106}, {"lkCambio", "Cambio", 138}})
        core::DBGrid_AdicionaColuna(DBGrid7, campo, titulo, largura, true);

    // The agenda: its title bar with the reloads and the period, the grid, the legend.
    pnlAgendaTitulo = core::Controle_NaTela<TPanel>(pnlAgenda, 0, 0, 780, 34);
    pnlAgendaTitulo->Name("pnlAgendaTitulo");
    pnlAgendaTitulo->Align(alTop);
    pnlAgendaTitulo->BevelOuter(bvNone);
    btnAtualizar = core::Controle_Botao(pnlAgendaTitulo, "btnAtualizar", "&Atualizar", 4, 3);
    core::Controle_Rotulo(pnlAgendaTitulo, "Período", 110, 8, 50);
    edtDataIni = core::Controle_Caixa<TDateEdit>(pnlAgendaTitulo, "edtDataIni", 162, 5, 100, 24);
    core::Controle_Rotulo(pnlAgendaTitulo, " até ", 266, 8, 30);
    edtDataFin = core::Controle_Caixa<TDateEdit>(pnlAgendaTitulo, "edtDataFin", 298, 5, 100, 24);
    btnAtualizarAgenda = core::Controle_Botao(pnlAgendaTitulo, "btnAtualizarAgenda", "&Atualizar", 404, 3);
    pnlLegenda = core::Controle_NaTela<TPanel>(pnlAgenda, 0, 310, 780, 24);
    pnlLegenda->Name("pnlLegenda");
    pnlLegenda->Align(alBottom);
    pnlLegenda->Caption("Legenda: Tecla X = marcar/desmarcar aula");
    // Without dgRowSelect the grid selects single cells, which matters because the column gives
    // the date and the row the lesson. dgAlwaysShowSelection keeps the chosen cell visible when
    // the focus is elsewhere.
    AgendaGradeMontar({DBGrid4, "DBGrid4", pnlAgenda, cdsCadVeiculoAgenda, m_modeloAgenda,
                       dgTitles | dgIndicator | dgColLines | dgRowLines | dgAlwaysShowSelection});
    // The only permanent column; the date columns are added by AgendaColunasMontar once a load has
    // determined the dates.
    core::DBGrid_AdicionaColuna(DBGrid4, "Aula", "Aula", 30, true);
    core::DBGrid_CorColunaPapel(DBGrid4, 0, "CampoConsulta");

    // Everybody booked at the selected date and lesson.
    pnlHorarioCampos = core::Controle_NaTela<TPanel>(pnlHorarios, 0, 0, 1200, 40);
    pnlHorarioCampos->Name("pnlHorarioCampos");
    pnlHorarioCampos->Align(alTop);
    pnlHorarioCampos->BevelOuter(bvNone);
    edtHorarioData = Consulta(pnlHorarioCampos, "edtHorarioData", "Data", 4, 0, 90);
    edtHorarioAula = Consulta(pnlHorarioCampos, "edtHorarioAula", "Aula", 98, 0, 40);
    AgendaGradeMontar({DBGrid8, "DBGrid8", pnlHorarios, cdsCadVeiculoAgendaHorario, m_modeloHorario, linha});
    DBGrid8->ReadOnly(true);
    for (const auto& [campo, titulo, largura] : std::initializer_list<std::tuple<const char*, const char*, int>>{
             {"Hora", "Hora", 33}, {"lkVend01_NomeVend", "Instrutor", 128}, {"Pedido", "Pedido", 80},
             {"lkClie01_Nome", "Aluno", 183}, {"lkClie01_Telefones", "Telefone(s)", 272},
             {"lkProd01_Descr", "Atividades", 155}, {"Placa", "Placa", 64}, {"Obs", "Obs", 144},
             {"lkUsuario_Nome", "Operador", 118}})
        core::DBGrid_AdicionaColuna(DBGrid8, campo, titulo, largura, true);
    core::FormataTituloGrids({DBGrid4, DBGrid5, DBGrid7, DBGrid8});

    // The period starts as today and seven days on: if today is the 10th, the boxes show the 10th
    // and the 17th.
    edtDataIni->Date(shell::vDataHoje);
    edtDataFin->Date(shell::vDataHoje + 7);
    btnAtualizar->OnClick = [this](TObject*) { btnAtualizarClick(); };
    btnAtualizarAgenda->OnClick = [this](TObject*) { btnAtualizarAgendaClick(); };
    // A new instructor changes everything below it. The agenda is filtered before the booked list,
    // because that list depends on the agenda's current row.
    cdsVend01.AfterScroll = [this](TDataSet&) {
        if (m_agendaCarregando)
            return;
        FiltrarAgenda();
        FiltrarVeiculos();
        FiltrarHorarios();
        AgendaRodapeAtualizar();
    };
    cdsVend01Veiculos.AfterScroll = [this](TDataSet&) {
        if (!m_agendaCarregando)
            AgendaRodapeAtualizar();
    };
    // Another agenda row is another lesson, so the list of booked students is selected again.
    cdsCadVeiculoAgenda.AfterScroll = [this](TDataSet&) {
        if (!m_agendaCarregando)
            FiltrarHorarios();
    };
    // Needs no check of the loading flag: it only rewrites the footer texts and moves no cursor.
    cdsCadVeiculoAgendaHorario.AfterScroll = [this](TDataSet&) { AgendaRodapeAtualizar(); };
    DBGrid4->OnCoresCelula = [this](TObject*, int Row, TColumn* Column, TGridDrawState State, TColor& Fundo,
                                    TColor& Fonte) {
        // Position 0 stands for a column without a date, such as Aula, or for no column at all;
        // such cells get the plain consultation colours.
        const int k = Column ? AutoEscolaAgenda_PosicaoDoCampo(Column->FieldName()) : 0;
        if (k == 0) {
            Fundo = core::CorDoPapel("CampoConsulta", false);
            Fonte = core::CorDoPapel("CampoConsulta", true);
            return;
        }
        const std::string p = AutoEscolaAgenda_Prefixo(k);
        // Reads another column of the row being painted, hidden ones included, without moving the
        // dataset. A column that is not in the grid yields an empty text.
        const auto celula = [this, Row](const std::string& campo) {
            const int i = core::DBGrid_IndiceColuna(DBGrid4, campo);
            return i >= 0 ? DBGrid4->Celula(Row, i) : std::string();
        };
        Fundo = AutoEscolaAgenda_CorCelula(k, celula(p + "Hora"), (State & gdSelected) != 0);
        // The cell shows the student's name, or the observation when there is none.
        Fonte = AutoEscolaAgenda_CorTexto(celula(p + "lkClie01_Nome"), celula(p + "lkClienteObs"));
    };
    DBGrid4->OnKeyDown = [this](TObject*, Word& Key, TShiftState Shift) { DBGrid4KeyDown(Key, Shift); };
    DBGrid4->OnKeyPress = [this](TObject*, Char& Key) { DBGrid4KeyPress(Key); };
    // The double click books like the X key, and likewise does nothing on an empty agenda.
    DBGrid4->OnDblClick = [this](TObject*) {
        if (!cdsCadVeiculoAgenda.IsEmpty())
            MarcarAula();
    };
    DBGrid4->OnCellClick = [this](TColumn*) { core::DBGrid_AoClicarCelula(DBGrid4); };
    // Moving sideways changes the date but not the row, so no AfterScroll fires and the booked
    // list has to be refiltered here.
    DBGrid4->OnColEnter = [this](TObject*) {
        core::DBGrid_AoEntrarColuna(DBGrid4);
        FiltrarHorarios();
    };
    DBGrid4->OnEnter = [this](TObject*) { core::DBGrid_SelecionaPrimeiraColuna(DBGrid4); };
}

std::optional<int> TFrmAutoEscolaMarcarAula::AgendaTipoVeiculo()
{
    TDataSet& i = cdsClie01AtividadeDetalhado;
    // An absent value tells the filters that no lesson item is chosen, which is different from any
    // type number, including 0.
    if (!i.Active() || i.IsEmpty())
        return std::nullopt;
    return i.FieldByName("TVeiculo").AsInteger();
}

void TFrmAutoEscolaMarcarAula::AgendaColunasMontar()
{
    // Runs from the last column to the first, so a deletion does not shift those still to be
    // checked. Only fields that begin with "Agenda" go; Aula stays.
    for (int i = DBGrid4->Columns().Count() - 1; i >= 0; --i)
        if (DBGrid4->Columns()[i]->FieldName().rfind("Agenda", 0) == 0)
            DBGrid4->Columns().Delete(i);
    // The last argument is true only for fields ending in "Hora". The length test comes first
    // because size() - 4 is unsigned and would wrap around for a shorter name.
    for (const TAgendaColuna& c : AutoEscolaAgenda_Colunas(vTVListAgendaData))
        core::DBGrid_AdicionaColuna(DBGrid4, c.Campo, c.Titulo, c.Largura,
                                    c.Campo.size() > 4 && c.Campo.compare(c.Campo.size() - 4, 4, "Hora") == 0);
    // The student's name of each date, hidden: the text colour tells a name from an observation.
    for (size_t k = 1; k <= vTVListAgendaData.size(); ++k) {
        const std::string campo = AutoEscolaAgenda_Prefixo(int(k)) + "lkClie01_Nome";
        core::DBGrid_AdicionaColuna(DBGrid4, campo, "", 0, true);
        core::DBGrid_MostraColuna(DBGrid4, campo, false);
    }
}

void TFrmAutoEscolaMarcarAula::AgendaRodapeAtualizar()
{
    edtInstrutor->Text(cdsVend01.IsEmpty() ? "" : cdsVend01.FieldByName("NomeVend").AsString());
    edtVeiculo->Text(cdsVend01Veiculos.IsEmpty() ? "" : cdsVend01Veiculos.FieldByName("Nome").AsString());
    TDataSet& h = cdsCadVeiculoAgendaHorario;
    // Date and lesson are taken from the booked list, not from the selected cell, so both are
    // blank when nobody is booked there.
    edtHorarioData->Text(h.IsEmpty() ? "" : h.FieldByName("Data").AsString());
    edtHorarioAula->Text(h.IsEmpty() ? "" : h.FieldByName("Aula").AsString());
}

// Loads instructors and agenda data for the period in the two date boxes and returns true only on
// a completed load. A refused period is reported to the user; other failures show no message here.
bool TFrmAutoEscolaMarcarAula::CarregarInstrutores()
{
    // While the tables are refilled, the handlers would otherwise filter and redraw on half-loaded
    // data.
    m_agendaCarregando = true;
    const TAgendaCarga r = vAgenda.CarregarInstrutores(shell::DMMaster->IBServer, edtDataIni->Date(), edtDataFin->Date());
    m_agendaCarregando = false;
    // Done before the result is examined, so the date columns match vTVListAgendaData after a
    // failed load as well.
    AgendaColunasMontar();
    if (r == TAgendaCarga::PeriodoRecusado)
        core::Msg_InformacaoForm(this, AutoEscolaAgenda_MsgPeriodo(), core::cCaixaPadrao);
    if (r != TAgendaCarga::Carregada)
        return false;
    // Also refreshes the booked list and the footer, so no further call is needed here.
    FiltrarInstrutores();
    return true;
}

bool TFrmAutoEscolaMarcarAula::CarregarAgenda()
{
    m_agendaCarregando = true;
    const TAgendaCarga r = vAgenda.CarregarAgenda(shell::DMMaster->IBServer, edtDataIni->Date(), edtDataFin->Date());
    m_agendaCarregando = false;
    // A refused period returns at once and leaves the columns as they are. Any other outcome
    // rebuilds the display first, even if the method then returns false.
    if (r == TAgendaCarga::PeriodoRecusado) {
        core::Msg_InformacaoForm(this, AutoEscolaAgenda_MsgPeriodo(), core::cCaixaPadrao);
        return false;
    }
    AgendaColunasMontar();
    FiltrarHorarios();
    AgendaRodapeAtualizar();
    return r == TAgendaCarga::Carregada;
}

void TFrmAutoEscolaMarcarAula::btnAtualizarClick()
{
    // This button reloads the instructors as well, while btnAtualizarAgenda goes through
    // CarregarAgenda only. Both carry the same caption and use the same two dates.
    CarregarInstrutores();
}

void TFrmAutoEscolaMarcarAula::btnAtualizarAgendaClick()
{
    CarregarAgenda();
}

void TFrmAutoEscolaMarcarAula::FiltrarInstrutores()
{
    // The instructor handler is silenced while the filter moves the cursor, so the booked list and
    // the footer are brought up to date once, afterwards.
    m_agendaCarregando = true;
    vAgenda.FiltrarInstrutores(AgendaTipoVeiculo());
    m_agendaCarregando = false;
    FiltrarHorarios();
    AgendaRodapeAtualizar();
}

void TFrmAutoEscolaMarcarAula::FiltrarVeiculos()
{
    // Leaves the flag alone, because the scroll handler of the vehicle table does no more than
    // refresh the footer.
    vAgenda.FiltrarVeiculos(AgendaTipoVeiculo());
}

void TFrmAutoEscolaMarcarAula::FiltrarAgenda()
{
    // Without the flag, each cursor movement caused by the filter would refilter the booked list.
    // The instructor handler does that itself once this returns.
    m_agendaCarregando = true;
    vAgenda.FiltrarAgenda();
    m_agendaCarregando = false;
}

void TFrmAutoEscolaMarcarAula::FiltrarHorarios()
{
    // The selected column supplies the date position. When it is not a date column, 0 is passed.
    vAgenda.FiltrarHorarios(AgendaPosicaoSelecionada());
    AgendaRodapeAtualizar();
}

int TFrmAutoEscolaMarcarAula::AgendaPosicaoSelecionada()
{
    TColumn* c = DBGrid4 ? DBGrid4->SelectedColumn() : nullptr;
    return c ? AutoEscolaAgenda_PosicaoDoCampo(c->FieldName()) : 0;
}

void TFrmAutoEscolaMarcarAula::DBGrid4KeyDown(Word& Key, TShiftState Shift)
{
    if (Key == VK_DELETE && Shift.Contains(ssCtrl)) {
        Key = 0;
        return;
    }
    // No row is ever added from the keyboard.
    if (Key == VK_DOWN && (cdsCadVeiculoAgenda.State() == dsInsert ||
                           cdsCadVeiculoAgenda.RecNo() >= cdsCadVeiculoAgenda.RecordCount())) {
        // Going down past the last row would append one in an editable grid. On record 12 of 12
        // the key is dropped; on 11 of 12 it moves normally.
        Key = 0;
        return;
    }
    if (Key == VK_TAB && Shift.Contains(ssShift)) {
        Key = 0;
        // Shift+Tab goes back by editable column instead of leaving the grid or stopping on
        // columns that cannot be edited.
        core::DBGrid_ColunaEditavelAnterior(DBGrid4);
        return;
    }
    core::DBGrid_TeclaEnter(DBGrid4, Key, Shift, false);
}

void TFrmAutoEscolaMarcarAula::DBGrid4KeyPress(Char& Key)
{
    // Enter has already been dealt with in DBGrid4KeyDown, so it passes through untouched, as do
    // all keys on an empty agenda.
    if (cdsCadVeiculoAgenda.IsEmpty() || Key == core::TECLA_ENTER)
        return;
    if (Key == ' ' || Key == '*' || Key == 'X' || Key == 'x')
        MarcarAula();
    // Characters are discarded after the booking keys have been checked. The grid is not set to
    // read-only, so this is what keeps typed text out of the cells.
    Key = core::TECLA_NULA;
}

// Opens the lesson dialog for the selected cell and returns true only when it was confirmed. The
// slot found by LocalizarHorario is handed over as a copy, and cancelling applies nothing.
bool TFrmAutoEscolaMarcarAula::MarcarAula()
{
    const int k = AgendaPosicaoSelecionada();
    // Only a cell with a weekly time or a booking opens.
    if (k == 0 || !vAgenda.LocalizarHorario(k))
        return false;
    bool ok = false;
    {
        std::unique_ptr<TFrmAutoEscolaMarcarAula_Marcar> d(NovoForm<TFrmAutoEscolaMarcarAula_Marcar>(this));
        TVirtualTable& slot = d->cdsCadVeiculoAgendaTmp;
        slot.EmptyTable();
        slot.Append();
        // Fields are matched by name, so the two tables may differ in order and number. A field
        // that the agenda's table lacks is left as Append created it.
        for (int i = 0; i < slot.FieldCount(); ++i)
            if (TField* f = cdsCadVeiculoAgendaTmp.FindField(slot.Fields(i).FieldName()))
                slot.Fields(i).Value(f->Value());
        slot.Post();
        // Replaces the whole record, so the vehicle has to be filled in after it. Without a
        // vehicle row, the vehicle part stays as AlunoAtual returned it.
        d->vAtual = AlunoAtual();
        if (!cdsVend01Veiculos.IsEmpty()) {
            d->vAtual.TemVeiculo = true;
            d->vAtual.Placa = cdsVend01Veiculos.FieldByName("Placa").AsString();
            d->vAtual.NomeVeiculo = cdsVend01Veiculos.FieldByName("Nome").AsString();
        }
        // Selects the lesson side of a dialog that also serves exams, and therefore comes before
        // ShowModal.
        d->vTela(fAgendarAulaPratica);
        if (d->ShowModal() == mrOk) {
            AulaMarcacaoAplicar(*d);
            ok = true;
        }
    }
    // CanFocus is asked first because SetFocus fails on a control that is disabled or not visible.
    if (DBGrid4->CanFocus())
        DBGrid4->SetFocus();
    return ok;
}

void TFrmAutoEscolaMarcarAula::AulaMarcacaoAplicar(TFrmAutoEscolaMarcarAula_Marcar& pDialogo)
{
    TDataSet* tabelas[] = {&cdsClie01Atividade, &cdsClie01AtividadeDetalhado, &cdsVend01, &cdsVend01Veiculos,
                           &cdsCadVeiculoAgenda, &cdsCadVeiculoAgendaHorario, &cdsCadVeiculoAgendaTmp};
    // One mark for each entry of tabelas, in the same order; adding a table means changing this
    // size and both loops. A table without a current row has a negative mark and is not
    // repositioned.
    int marcas[7];
    for (int i = 0; i < 7; ++i)
        marcas[i] = tabelas[i]->GetBookmark();
    m_agendaCarregando = true;
    const TAulaAplicada r =
        vAgenda.AulaMarcacaoAplicar(pDialogo.cdsCadVeiculoAgendaTmp, pDialogo.vOperacao(), AgendaPosicaoSelecionada());
    // The outcome of the booking is carried over to the student side's item and activity tables,
    // so no new search is needed.
    AutoEscolaAgenda_AplicarContadores(cdsClie01AtividadeDetalhado, cdsClie01Atividade, r);
    for (int i = 0; i < 7; ++i)
        if (marcas[i] >= 0)
            tabelas[i]->GotoBookmark(marcas[i]);
    m_agendaCarregando = false;
    // Comes last because the booked list depends on the agenda row that has just been restored.
    FiltrarHorarios();
}

void TFrmAutoEscolaMarcarAula::HorarioAtualizar()
{
    vAgenda.HorarioAtualizar();
}

void TFrmAutoEscolaMarcarAula::AutoEscolaImprimirAluno()
{
    // With no student loaded the code is empty. The print button in the student grid does not get
    // this far in that case, as ImprimirAluno returns first.
    const std::string aluno = cdsClie01.IsEmpty() ? "" : cdsClie01.FieldByName("CodClie").AsString();
    AutoEscolaImprimirHorario_Abrir(this, {&vAgenda, AgendaPosicaoSelecionada(), aluno},
                                    TFrmAutoEscolaMarcarAula_Imprimir_Tela::fRelAlunoAulasMarcadas);
}

void TFrmAutoEscolaMarcarAula::AutoEscolaImprimirHorarioDia()
{
    const std::string aluno = cdsClie01.IsEmpty() ? "" : cdsClie01.FieldByName("CodClie").AsString();
    // Passes the same three values as the student printout; only the report constant differs. The
    // position is 0 if no date column is selected.
    AutoEscolaImprimirHorario_Abrir(this, {&vAgenda, AgendaPosicaoSelecionada(), aluno},
                                    TFrmAutoEscolaMarcarAula_Imprimir_Tela::fRelInstrutorHorarioDia);
}

} // namespace encomendas
