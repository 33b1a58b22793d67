// uFrmAutoEscolaMarcarAula_Marcar.cpp
#include "encomendas/uFrmAutoEscolaMarcarAula_Marcar.h"
#include "encomendas/uAutoEscolaAgenda.h"
#include "encomendas/uAutoEscolaAlunos.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/dados/grade.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"

namespace encomendas {

namespace {

// Joins the row's phone numbers into one text. Blank ones are skipped and the separator goes in
// only once something precedes it, so an empty lkClie01_Tele followed by two filled phones gives
// "second / third" with no leading slash.
std::string Telefones(TDataSet& ds)
{
    std::string r;
    for (const char* c : {"lkClie01_Tele", "lkClie01_Tele2", "lkClie01_Tele3"}) {
        const std::string t = Trim(ds.FieldByName(c).AsString());
        if (!t.empty())
            r += (r.empty() ? "" : " / ") + core::FormataTelefone(t, false);
    }
    return r;
}

// Puts the label at y and the box 18 below it, so a field at y 56 has its box at 74. The object
// made is a TDBEdit although the return type is TEdit, which is what makes the casts back to
// TDBEdit in ControlesAula valid.
TEdit* Campo(TWinControl* pai, const char* rotulo, const char* nome, int x, int y, int largura, bool soLeitura)
{
    core::Controle_Rotulo(pai, rotulo, x, y, largura);
    return core::Controle_Caixa<TDBEdit>(pai, nome, x, y + 18, largura, 24, soLeitura);
}

} // namespace

// Creates both tables before the pages, because ControlesAula and ControlesExame attach data
// sources and a grid model to them. The mode is not known yet, so both pages are built here and
// FormShow picks one.
TFrmAutoEscolaMarcarAula_Marcar::TFrmAutoEscolaMarcarAula_Marcar(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmAutoEscolaMarcarAula_Marcar");
    Caption("");
    Position(poScreenCenter);
    KeyPreview(true);
    ClientWidth(600);
    ClientHeight(360);
    AutoEscolaAgenda_CriarHorario(cdsCadVeiculoAgendaTmp, true);
    // Runs at every Post of the slot table and rebuilds the joined phones from the three phone
    // fields. Code that changes those fields has to post the row, and needs no separate step for
    // lkClie01_Telefones.
    cdsCadVeiculoAgendaTmp.BeforePost = [](TDataSet& ds) {
        ds.FieldByName("lkClie01_Telefones").AsString(Telefones(ds));
    };
    AutoEscolaExameDetalhe_Criar(cdsClie01AutoEscolaExameDetalhe);

    pnlBotoes = core::Controle_NaTela<TPanel>(this, 0, 320, 600, 40);
    pnlBotoes->Name("pnlBotoes");
    pnlBotoes->Align(alBottom);
    pnlBotoes->BevelOuter(bvNone);
    btnOK = core::Controle_Botao(pnlBotoes, "btnOK", "&OK", 404, 6);
    btnCancelar = core::Controle_Botao(pnlBotoes, "btnCancelar", "&Cancelar", 500, 6);
    pnlCorpo = core::Controle_NaTela<TPanel>(this, 0, 0, 600, 320);
    pnlCorpo->Name("pnlCorpo");
    pnlCorpo->Align(alClient);
    pnlCorpo->BevelOuter(bvNone);
    Notebook1 = core::Controle_NaTela<TNotebook>(pnlCorpo, 0, 0, 600, 320);
    Notebook1->Name("Notebook1");
    Notebook1->Align(alClient);
    // The pages have to exist before the IndexOf calls below look them up by name. FormShow and
    // the two Preparar methods use the same names, so a renamed page must be changed there too.
    for (const char* p : {"TelaEmBranco", "AgendarAulaPratica", "AgendarExamePratico"})
        Notebook1->Pages().Add(p);
    ControlesAula(Notebook1->Page(Notebook1->Pages().IndexOf("AgendarAulaPratica")));
    ControlesExame(Notebook1->Page(Notebook1->Pages().IndexOf("AgendarExamePratico")));

    btnOK->OnClick = [this](TObject*) { btnOKClick(); };
    btnCancelar->OnClick = [this](TObject*) { btnCancelarClick(); };
    OnShow = [this](TObject*) { FormShow(); };
    OnClose = [this](TObject*, TCloseAction&) { FormClose(); };
    // KeyPreview lets the form see keys before the focused control. Ctrl+Del is swallowed while
    // the exam grid has the focus, so it never reaches the grid, and Esc acts as Cancelar from any
    // control.
    OnKeyDown = [this](TObject*, Word& Key, TShiftState Shift) {
        if (Key == VK_DELETE && Shift.Contains(ssCtrl) && DBGrid1->Focused()) {
            Key = 0;
        } else if (Key == VK_ESCAPE) {
            Key = 0;
            btnCancelarClick();
        }
    };
    OnKeyPress = [this](TObject*, Char& Key) { FormKeyPress(Key); };
}

TFrmAutoEscolaMarcarAula_Marcar::~TFrmAutoEscolaMarcarAula_Marcar()
{
    // m_modeloExame is a member and is destroyed right after this body, before the base form. The
    // grid is given a raw pointer to that model, so it has to let go of it here.
    DBGrid1->Modelo(nullptr);
}

// Builds the lesson page and binds its boxes to the slot table. Only edtObs is created writable;
// the others just show the slot.
void TFrmAutoEscolaMarcarAula_Marcar::ControlesAula(TWinControl* pg)
{
    dsCadVeiculoAgendaTmp = new TDataSource(this);
    dsCadVeiculoAgendaTmp->DataSet(&cdsCadVeiculoAgendaTmp);
    edtData = static_cast<TDBEdit*>(Campo(pg, "Data", "edtData", 8, 8, 90, true));
    edtAula = static_cast<TDBEdit*>(Campo(pg, "Aula", "edtAula", 104, 8, 50, true));
    edtHora = static_cast<TDBEdit*>(Campo(pg, "Hora", "edtHora", 160, 8, 60, true));
    edtPedido = static_cast<TDBEdit*>(Campo(pg, "Pedido", "edtPedido", 226, 8, 100, true));
    edtPlaca = static_cast<TDBEdit*>(Campo(pg, "Placa", "edtPlaca", 332, 8, 90, true));
    edtCodClie = static_cast<TDBEdit*>(Campo(pg, "Aluno", "edtCodClie", 8, 56, 60, true));
    edtNome = core::Controle_Caixa<TDBEdit>(pg, "edtNome", 72, 74, 350, 24, true);
    edtTelefones = static_cast<TDBEdit*>(Campo(pg, "Telefone(s)", "edtTelefones", 8, 104, 414, true));
    edtAtividades = static_cast<TDBEdit*>(Campo(pg, "Atividades", "edtAtividades", 8, 152, 414, true));
    edtObs = static_cast<TDBEdit*>(Campo(pg, "Observação", "edtObs", 8, 200, 300, false));
    edtObs->CharCase(ecUpperCase);
    edtObs->MaxLength(30);
    edtOperador = static_cast<TDBEdit*>(Campo(pg, "Operador", "edtOperador", 8, 248, 300, true));
    const std::pair<TDBEdit*, const char*> ligacoes[] = {
        {edtData, "Data"},          {edtAula, "Aula"},         {edtHora, "Hora"},
        {edtPedido, "Pedido"},      {edtPlaca, "Placa"},       {edtCodClie, "CodClie"},
        {edtNome, "lkClie01_Nome"}, {edtTelefones, "lkClie01_Telefones"}, {edtAtividades, "lkProd01_Descr"},
        {edtObs, "Obs"},            {edtOperador, "lkUsuario_Nome"},
    };
    // DataField does double duty: CamposAulaMostrar reads it back to know which field fills each
    // box. A box added to this list should be added there as well.
    for (auto [e, campo] : ligacoes) {
        e->DataSource(dsCadVeiculoAgendaTmp);
        e->DataField(campo);
        // edtObs is left out because its look changes with the chosen operation; AulaObsHabilitar
        // sets it.
        if (e != edtObs)
            core::AplicaPapelNoControle(e, "CampoConsulta");
    }
    grpOperacao = core::Controle_Nomeado<TGroupBox>(pg, "grpOperacao", 434, 56, 150, 110);
    grpOperacao->Caption("Operação");
    rbOperacaoMarcar = core::Controle_Nomeado<TRadioButton>(grpOperacao, "rbOperacaoMarcar", 10, 22, 130, 22);
    rbOperacaoMarcar->Caption("Marcar");
    // Never shown together with "Marcar": it takes its place.
    rbOperacaoDesmarcar = core::Controle_Nomeado<TRadioButton>(grpOperacao, "rbOperacaoDesmarcar", 10, 22, 130, 22);
    rbOperacaoDesmarcar->Caption("Desmarcar");
    rbOperacaoNaoHaveraAula =
        core::Controle_Nomeado<TRadioButton>(grpOperacao, "rbOperacaoNaoHaveraAula", 10, 50, 130, 22);
    rbOperacaoNaoHaveraAula->Caption("Não haverá aula");
    // Each click re-evaluates the observation box, since one of the three operations makes it
    // read-only.
    for (TRadioButton* rb : {rbOperacaoMarcar, rbOperacaoDesmarcar, rbOperacaoNaoHaveraAula})
        rb->OnClick = [this](TObject*) { AulaObsHabilitar(); };
}

// Builds the exam page: a read-only grid over the student's exam items, and below it the boxes for
// the exam being booked. Those boxes have no data source; ExamePreparar fills them and
// ExameConfirmar reads them.
void TFrmAutoEscolaMarcarAula_Marcar::ControlesExame(TWinControl* pg)
{
    dsClie01AutoEscolaExameDetalhe = new TDataSource(this);
    dsClie01AutoEscolaExameDetalhe->DataSet(&cdsClie01AutoEscolaExameDetalhe);
    DBGrid1 = core::Controle_Nomeado<TDBGrid>(pg, "DBGrid1", 8, 8, 584, 120);
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect);
    const struct { const char* campo; const char* titulo; int largura; } colunas[] = {
        {"Pedido", "Pedido", 80}, {"Data", "Data", 80}, {"Hora", "Hora", 44},
        {"lkProd01Descr", "Atividade", 194}, {"Obs", "Obs", 160},
    };
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, true);
    m_modeloExame = std::make_unique<TDataSetModel>(&cdsClie01AutoEscolaExameDetalhe);
    DBGrid1->Modelo(m_modeloExame.get());
    // Passes the grid's selected row on to the table through the model. The boxes below do not
    // follow: they keep the item ExamePreparar loaded, and that item is the one booked, whichever
    // row is selected.
    DBGrid1->AoMudarLinha = [this](int linha) { m_modeloExame->IrParaLinha(linha); };
    core::FormataTituloGrid(DBGrid1);

    lblAgendamentoExame = core::Controle_RotuloNomeado(pg, "lblAgendamentoExame", "Agendamento do exame", 8, 134, 584);
    lblAgendamentoExame->Alignment(taCenter);
    edtExamePraticoPedido = Campo(pg, "Pedido", "edtExamePraticoPedido", 8, 154, 100, true);
    edtExamePraticolkProd01Descr = Campo(pg, "Atividade", "edtExamePraticolkProd01Descr", 114, 154, 310, true);
    for (TEdit* e : {edtExamePraticoPedido, edtExamePraticolkProd01Descr})
        core::AplicaPapelNoControle(e, "CampoConsulta");
    // Four invisible boxes carry the item's keys and vehicle type from ExamePreparar to
    // ExameConfirmar, which uses them to find the row again and to fill the record it writes.
    edtExamePraticoCodClie = core::Controle_Caixa<TEdit>(pg, "edtExamePraticoCodClie", 0, 0, 10, 10, true);
    edtExamePraticoTVeiculo = core::Controle_Caixa<TEdit>(pg, "edtExamePraticoTVeiculo", 0, 0, 10, 10, true);
    edtExamePraticoCodProd = core::Controle_Caixa<TEdit>(pg, "edtExamePraticoCodProd", 0, 0, 10, 10, true);
    edtExamePraticoNumero = core::Controle_Caixa<TEdit>(pg, "edtExamePraticoNumero", 0, 0, 10, 10, true);
    for (TEdit* e : {edtExamePraticoCodClie, edtExamePraticoTVeiculo, edtExamePraticoCodProd, edtExamePraticoNumero})
        e->Visible(false);
    core::Controle_Rotulo(pg, "Data", 8, 202, 90);
    edtExamePraticoData = core::Controle_Caixa<TDateEdit>(pg, "edtExamePraticoData", 8, 220, 100, 24);
    core::Controle_Rotulo(pg, "Hora", 114, 202, 60);
    edtExamePraticoHora = core::Controle_Caixa<TMaskEdit>(pg, "edtExamePraticoHora", 114, 220, 60, 24);
    // The 1 in the mask keeps the colon as part of the text, so a complete time such as "08:30"
    // has five characters, the length used by MaxLength here and by the cut in ExameConfirmar.
    edtExamePraticoHora->EditMask("!90:00;1;_");
    edtExamePraticoHora->MaxLength(5);
    core::Controle_Rotulo(pg, "Obs", 180, 202, 60);
    edtExamePraticoObs = core::Controle_Caixa<TEdit>(pg, "edtExamePraticoObs", 180, 220, 244, 24);
    edtExamePraticoObs->CharCase(ecUpperCase);
    edtExamePraticoObs->MaxLength(60);
    grpOperacaoExame = core::Controle_Nomeado<TGroupBox>(pg, "grpOperacaoExame", 434, 154, 150, 90);
    grpOperacaoExame->Caption("Operação");
    rbOperacaoExameMarcar = core::Controle_Nomeado<TRadioButton>(grpOperacaoExame, "rbOperacaoExameMarcar", 10, 22, 130, 22);
    rbOperacaoExameMarcar->Caption("Marcar");
    rbOperacaoExameDesmarcar =
        core::Controle_Nomeado<TRadioButton>(grpOperacaoExame, "rbOperacaoExameDesmarcar", 10, 50, 130, 22);
    rbOperacaoExameDesmarcar->Caption("Desmarcar");
    for (TRadioButton* rb : {rbOperacaoExameMarcar, rbOperacaoExameDesmarcar})
        rb->OnClick = [this](TObject*) { ExameCamposHabilitar(); };
}

// Turns the radio buttons of the current mode into an operation, or Nenhuma when none applies. In
// lesson mode a button counts only if it is also visible, so a check left on a hidden button
// cannot choose an operation that was not offered.
TAulaOperacao TFrmAutoEscolaMarcarAula_Marcar::OperacaoMarcada() const
{
    if (m_vTela == fAgendarExamePratico) {
        if (rbOperacaoExameMarcar->Checked())
            return TAulaOperacao::Marcar;
        return rbOperacaoExameDesmarcar->Checked() ? TAulaOperacao::Desmarcar : TAulaOperacao::Nenhuma;
    }
    if (rbOperacaoMarcar->Visible() && rbOperacaoMarcar->Checked())
        return TAulaOperacao::Marcar;
    if (rbOperacaoDesmarcar->Visible() && rbOperacaoDesmarcar->Checked())
        return TAulaOperacao::Desmarcar;
    if (rbOperacaoNaoHaveraAula->Visible() && rbOperacaoNaoHaveraAula->Checked())
        return TAulaOperacao::NaoHaveraAula;
    return TAulaOperacao::Nenhuma;
}

// Nenhuma from each FormShow until a confirmation has been written, so after Cancelar it still
// tells the caller that nothing was saved.
TAulaOperacao TFrmAutoEscolaMarcarAula_Marcar::vOperacao() const
{
    return m_operacao;
}

// Set only by a successful ExameConfirmar and not reset by FormShow. Read it only when vOperacao
// reports an operation made in exam mode, or it may hold the exam of an earlier show.
TExameMarcacao TFrmAutoEscolaMarcarAula_Marcar::vExame() const
{
    return m_exame;
}

// Starts from the blank page and lets the Preparar method of the mode switch to its own. The blank
// page therefore stays when the mode is fNda or when the lesson table has no slot.
void TFrmAutoEscolaMarcarAula_Marcar::FormShow()
{
    Caption("");
    Notebook1->ActivePage("TelaEmBranco");
    m_operacao = TAulaOperacao::Nenhuma;
    if (m_vTela == fAgendarAulaPratica) {
        Caption("Marcar Aulas Praticas");
        AulaPreparar();
    } else if (m_vTela == fAgendarExamePratico) {
        Caption("Marcar Exame Pratico");
        ExamePreparar();
    }
}

// Drops the mode, so the caller has to set vTela again before the next show. The results are kept,
// because the caller reads vOperacao and vExame after the close.
void TFrmAutoEscolaMarcarAula_Marcar::FormClose()
{
    m_vTela = fNda;
}

// Makes Enter move through the page's fields and confirm on a radio button. While the exam grid
// has the focus the key is left to the grid.
void TFrmAutoEscolaMarcarAula_Marcar::FormKeyPress(Char& Key)
{
    if (DBGrid1->Focused() || Key != core::TECLA_ENTER)
        return;
    // Consumed before anything else, so the focused control does not also react to the Enter
    // handled here.
    Key = core::TECLA_NULA;
    for (TRadioButton* rb : {rbOperacaoNaoHaveraAula, rbOperacaoMarcar, rbOperacaoDesmarcar, rbOperacaoExameMarcar,
                             rbOperacaoExameDesmarcar})
        if (rb->Focused()) {
            btnOKClick();
            return;
        }
    // The next field of the page in its order.
    std::vector<TWinControl*> ordem;
    if (m_vTela == fAgendarExamePratico)
        ordem = {edtExamePraticoData, edtExamePraticoHora, edtExamePraticoObs, rbOperacaoExameMarcar,
                 rbOperacaoExameDesmarcar, btnOK};
    else
        ordem = {edtObs, rbOperacaoMarcar, rbOperacaoDesmarcar, rbOperacaoNaoHaveraAula, btnOK};
    // Finds the focused control and moves to the next one in the list that can take the focus.
    // From edtObs with "Marcar" hidden and "Desmarcar" shown, index 1 is skipped and index 2 gets
    // it. If the focus is on no listed control, i ends at the list's size and nothing moves.
    size_t i = 0;
    while (i < ordem.size() && !ordem[i]->Focused())
        ++i;
    for (size_t j = i + 1; j < ordem.size(); ++j)
        if (ordem[j]->CanFocus()) {
            ordem[j]->SetFocus();
            return;
        }
}

// Reads the table's current row into a slot, with texts trimmed and the time in the agenda's text
// form. AulaPreparar and AulaConfirmar both go through it, so the slot shown and the slot to write
// are put in the same form and differ only in real content.
TAulaSlot TFrmAutoEscolaMarcarAula_Marcar::SlotDaTabela()
{
    TDataSet& t = cdsCadVeiculoAgendaTmp;
    auto c = [&](const char* campo) { return Trim(t.FieldByName(campo).AsString()); };
    TAulaSlot s;
    s.Vendedor = c("Vendedor");
    s.Data = t.FieldByName("Data").AsDateTime();
    s.Aula = t.FieldByName("Aula").AsInteger();
    s.Hora = AutoEscolaAgenda_HoraTexto(t.FieldByName("Hora"));
    s.Placa = c("Placa");
    s.Pedido = c("Pedido");
    s.CodClie = c("CodClie");
    s.CodProd = c("CodProd");
    s.Numero = c("Numero");
    s.Obs = c("Obs");
    s.Cod_Usr = t.FieldByName("Cod_Usr").AsInteger();
    return s;
}

// Copies the row into the boxes by hand, using each box's DataField, and blanks them all when the
// table is empty. It has to run after the Post in AulaPreparar, or the joined phones would still
// be the old ones.
void TFrmAutoEscolaMarcarAula_Marcar::CamposAulaMostrar()
{
    TDataSet& t = cdsCadVeiculoAgendaTmp;
    for (TDBEdit* e : {edtData, edtAula, edtHora, edtPedido, edtPlaca, edtCodClie, edtNome, edtTelefones,
                       edtAtividades, edtObs, edtOperador})
        e->Text(t.IsEmpty() ? std::string() : t.FieldByName(e->DataField()).DisplayText());
    // Replaces the field's own display text with the agenda's form of the time; a null time keeps
    // what the loop wrote.
    if (!t.IsEmpty() && !t.FieldByName("Hora").IsNull())
        edtHora->Text(AutoEscolaAgenda_HoraTexto(t.FieldByName("Hora")));
}

// The observation is read-only only while "Desmarcar" is both shown and chosen. AulaPreparar calls
// this after setting the buttons, because the result depends on them.
void TFrmAutoEscolaMarcarAula_Marcar::AulaObsHabilitar()
{
    const bool desmarcar = rbOperacaoDesmarcar->Visible() && rbOperacaoDesmarcar->Checked();
    edtObs->ReadOnly(desmarcar);
    core::AplicaPapelNoControle(edtObs, desmarcar ? "CampoConsulta" : "CampoNormal");
}

// Prepares the lesson page from the first row of the slot table; returns false, leaving the blank
// page, when there is none.
bool TFrmAutoEscolaMarcarAula_Marcar::AulaPreparar()
{
    TVirtualTable& t = cdsCadVeiculoAgendaTmp;
    if (t.IsEmpty())
        return false;
    t.First();
    // Taken before the student's data goes into the row below. AulaMarcacao_Gravar receives it as
    // the slot the user was shown; taken later, it would already contain the new booking.
    m_slotMostrado = SlotDaTabela();
    // The second argument is true only with a current lesson item that still has lessons to book:
    // an item with AulasNaoMarcadas at 0 gives false, just like no item at all.
    const TAulaOperacoes o =
        AulaOperacoes_Oferecidas(m_slotMostrado, vAtual.TemItem && vAtual.AulasNaoMarcadas > 0);
    rbOperacaoMarcar->Visible(o.Marcar);
    rbOperacaoNaoHaveraAula->Visible(o.NaoHaveraAula);
    rbOperacaoDesmarcar->Visible(o.Desmarcar);
    rbOperacaoMarcar->Checked(o.Inicial == TAulaOperacao::Marcar);
    rbOperacaoDesmarcar->Checked(o.Inicial == TAulaOperacao::Desmarcar);
    rbOperacaoNaoHaveraAula->Checked(o.Inicial == TAulaOperacao::NaoHaveraAula);
    // When booking is offered, the current student, item and vehicle are put in the row at once,
    // whichever operation is chosen later. AulaConfirmar takes them out again if the choice was
    // not "Marcar".
    if (o.Marcar) {
        t.Edit();
        t.FieldByName("CodClie").AsString(vAtual.CodClie);
        t.FieldByName("lkClie01_Nome").AsString(vAtual.Nome);
        t.FieldByName("lkClie01_CPF").AsString(vAtual.Cpf);
        t.FieldByName("lkClie01_Tele").AsString(vAtual.Tele);
        t.FieldByName("lkClie01_Tele2").AsString(vAtual.Tele2);
        t.FieldByName("lkClie01_Tele3").AsString(vAtual.Tele3);
        t.FieldByName("Pedido").AsString(vAtual.Pedido);
        t.FieldByName("CodProd").AsString(vAtual.CodProd);
        t.FieldByName("Numero").AsString(vAtual.Numero);
        t.FieldByName("lkProd01_Descr").AsString(vAtual.lkProd01Descr);
        // Without a current vehicle the plate and vehicle name are blanked, so no earlier value
        // stays in the row.
        t.FieldByName("Placa").AsString(vAtual.TemVeiculo ? vAtual.Placa : std::string());
        t.FieldByName("lkCadVeiculo_Nome").AsString(vAtual.TemVeiculo ? vAtual.NomeVeiculo : std::string());
        t.Post();
    } else {
        t.Edit();
        t.Post();  // the joined phones
    }
    CamposAulaMostrar();
    AulaObsHabilitar();
    Notebook1->ActivePage("AgendarAulaPratica");
    if (!edtObs->ReadOnly())
        ActiveControl(edtObs);
    return true;
}

// Checks the choice, writes the slot and only then updates the local row. It returns true only
// after the write succeeded, which is what lets btnOKClick close the dialog.
bool TFrmAutoEscolaMarcarAula_Marcar::AulaConfirmar()
{
    TVirtualTable& t = cdsCadVeiculoAgendaTmp;
    if (t.IsEmpty())
        return false;
    const TAulaOperacao op = OperacaoMarcada();
    const std::string obs = Trim(edtObs->Text());
    edtObs->Text(obs);
    // Blocking a slot needs a reason in the observation. The text was trimmed first, so one made
    // only of spaces is refused too.
    if (op == TAulaOperacao::NaoHaveraAula && obs.empty()) {
        core::Msg_InformacaoForm(this, "É necessário preenche uma 'Observação', para essa operação!",
                                 core::cCaixaPadrao);
        if (edtObs->CanFocus())
            edtObs->SetFocus();
        return false;
    }
    if (op == TAulaOperacao::Nenhuma)
        return false;
    // The keys and student come from the row, but the observation is taken from the box, where the
    // user typed it.
    TAulaSlot s = SlotDaTabela();
    s.Obs = obs;
    const TAulaSlot gravar = AulaSlot_Aplicar(s, op, shell::vCodUsr);
    // Passes both the slot as first shown and the slot to store, so the write can compare before
    // it changes anything.
    const TMarcacaoResposta r = AulaMarcacao_Gravar(shell::DMMaster->IBServer, op, m_slotMostrado, gravar);
    if (r.Resultado != TMarcacaoResultado::Gravada) {
        // Not written: the slot keeps what the dialog shows and the dialog stays open.
        if (!r.Mensagem.empty())
            core::Msg_InformacaoForm(this, r.Mensagem, core::cCaixaPadrao);
        return false;
    }
    t.Edit();
    // Cancelling or blocking leaves no student, item or vehicle in the row, while "Marcar" keeps
    // what AulaPreparar loaded. lkClie01_Telefones is not in the list because the Post below
    // rebuilds it, as empty text, from the three blanked phones.
    if (op != TAulaOperacao::Marcar)
        for (const char* c : {"CodClie", "lkClie01_Nome", "lkClie01_CPF", "lkClie01_Tele", "lkClie01_Tele2",
                              "lkClie01_Tele3", "Pedido", "CodProd", "Numero", "lkProd01_Descr", "Placa",
                              "lkCadVeiculo_Nome"})
            t.FieldByName(c).AsString("");
    // Taken from the slot that was written and not from the box, so the row shows what was stored.
    t.FieldByName("Obs").AsString(gravar.Obs);
    t.FieldByName("Cod_Usr").AsInteger(shell::vCodUsr);
    t.FieldByName("lkUsuario_Nome").AsString(shell::vNomeUsr);
    t.Post();
    m_operacao = op;
    return true;
}

// Date, time and observation can be edited only while "Marcar" is chosen; cancelling takes no
// input from them.
void TFrmAutoEscolaMarcarAula_Marcar::ExameCamposHabilitar()
{
    const bool marcar = rbOperacaoExameMarcar->Checked();
    // The list type is spelled out because the three pointers have different types, and a plain
    // braced list could not deduce a common one.
    for (TEdit* e : std::initializer_list<TEdit*>{edtExamePraticoData, edtExamePraticoHora, edtExamePraticoObs}) {
        e->ReadOnly(!marcar);
        core::AplicaPapelNoControle(e, marcar ? "CampoNormal" : "CampoConsulta");
    }
}

// Loads the exam page from the last row of the table. With an empty table the page still opens
// with blank boxes, and ExameConfirmar then refuses to save.
bool TFrmAutoEscolaMarcarAula_Marcar::ExamePreparar()
{
    TVirtualTable& t = cdsClie01AutoEscolaExameDetalhe;
    for (TEdit* e : {edtExamePraticoPedido, edtExamePraticolkProd01Descr, edtExamePraticoCodClie,
                     edtExamePraticoTVeiculo, edtExamePraticoCodProd, edtExamePraticoNumero, edtExamePraticoObs,
                     static_cast<TEdit*>(edtExamePraticoHora)})
        e->Text("");
    edtExamePraticoData->Text("");
    bool temData = false;
    if (!t.IsEmpty()) {
        // The student's last exam item of the vehicle type.
        dsClie01AutoEscolaExameDetalhe->Enabled(false);
        // The cursor goes to the last row for reading and back to the first afterwards. The data
        // source is disabled meanwhile, so its controls do not follow the trip.
        t.Last();
        edtExamePraticoPedido->Text(t.FieldByName("Pedido").AsString());
        edtExamePraticoCodClie->Text(t.FieldByName("CodClie").AsString());
        edtExamePraticoTVeiculo->Text(t.FieldByName("TVeiculo").AsString());
        edtExamePraticoCodProd->Text(t.FieldByName("CodProd").AsString());
        edtExamePraticoNumero->Text(t.FieldByName("Numero").AsString());
        edtExamePraticolkProd01Descr->Text(t.FieldByName("lkProd01Descr").AsString());
        temData = !t.FieldByName("Data").IsNull();
        if (temData)
            edtExamePraticoData->Date(t.FieldByName("Data").AsDateTime());
        if (!t.FieldByName("Hora").IsNull())
            edtExamePraticoHora->Text(AutoEscolaAgenda_HoraTexto(t.FieldByName("Hora")));
        if (!Trim(t.FieldByName("Obs").AsString()).empty())
            edtExamePraticoObs->Text(t.FieldByName("Obs").AsString());
        t.First();
        dsClie01AutoEscolaExameDetalhe->Enabled(true);
    }
    // Cancelling is offered only when there is something to undo. An item without a date but with
    // an observation still qualifies; one with neither shows only "Marcar".
    rbOperacaoExameDesmarcar->Visible(temData || !Trim(edtExamePraticoObs->Text()).empty());
    rbOperacaoExameMarcar->Checked(true);
    ExameCamposHabilitar();
    Notebook1->ActivePage("AgendarExamePratico");
    // An exam that already has a date opens on the observation; a new one opens on the date, the
    // first thing to fill in.
    ActiveControl(temData ? static_cast<TWinControl*>(edtExamePraticoObs) : edtExamePraticoData);
    return true;
}

// Validates, finds the item's row again, writes the exam and then mirrors it in the table. Each
// failure returns false and leaves the dialog open. Date and time are checked only for "Marcar",
// as cancelling does not use them.
bool TFrmAutoEscolaMarcarAula_Marcar::ExameConfirmar()
{
    const TAulaOperacao op = OperacaoMarcada();
    if (op == TAulaOperacao::Marcar) {
        if (!core::Data_EditValidar(edtExamePraticoData, true, true)) {
            edtExamePraticoData->SetFocus();
            return false;
        }
        if (!core::Hora_Validar(edtExamePraticoHora->Text(), true, true)) {
            edtExamePraticoHora->SetFocus();
            return false;
        }
    } else if (op != TAulaOperacao::Desmarcar) {
        return false;
    }
    TVirtualTable& t = cdsClie01AutoEscolaExameDetalhe;
    DBGrid1->Enabled(false);
    const int marca = t.GetBookmark();
    // Its destructor puts the cursor back and enables the grid again on every return from here on,
    // early ones included. Without it the Locate below would leave the user on another row, and a
    // failed save would leave the grid disabled. A negative bookmark is not restored.
    struct Restaurar {
        TDBGrid* g;
        TVirtualTable& t;
        int m;
        ~Restaurar()
        {
            if (m >= 0)
                t.GotoBookmark(m);
            g->Enabled(true);
        }
    } restaurar{DBGrid1, t, marca};
    // Drops any edit still open, so that the Locate below starts from a table in browse state.
    if (t.State() != dsBrowse && t.Active())
        t.Cancel();
    TExameMarcacao e;
    e.CodClie = edtExamePraticoCodClie->Text();
    e.Pedido = edtExamePraticoPedido->Text();
    e.CodProd = edtExamePraticoCodProd->Text();
    e.Numero = edtExamePraticoNumero->Text();
    e.TVeiculo = StrToIntDef(edtExamePraticoTVeiculo->Text(), 0);
    e.Cod_Usr = shell::vCodUsr;
    // Finds the item by its four keys before the write. This also places the cursor on the row
    // that is edited afterwards, so moving it in between would update the wrong item.
    if (t.IsEmpty() || !t.Locate("CodClie;Pedido;CodProd;Numero", TValores{TValor(e.CodClie), TValor(e.Pedido),
                                                                           TValor(e.CodProd), TValor(e.Numero)})) {
        core::Msg_InformacaoForm(this, "Não foi possível salvar,\r\ntente mais tarde!", core::cCaixaPadrao);
        return false;
    }
    // For "Desmarcar" the date, time and observation keep the defaults of TExameMarcacao, and
    // vExame later returns them that way.
    if (op == TAulaOperacao::Marcar) {
        e.Data = edtExamePraticoData->Date();
        e.Hora = Trim(edtExamePraticoHora->Text()).substr(0, 5);
        e.Obs = Trim(edtExamePraticoObs->Text());
    }
    const TMarcacaoResposta r = ExameMarcacao_Gravar(shell::DMMaster->IBServer, op, e);
    if (r.Resultado != TMarcacaoResultado::Gravada)
        return false;
    // Reached only after a successful write, so the local table never shows an exam that was not
    // stored.
    t.Edit();
    if (op == TAulaOperacao::Marcar) {
        t.FieldByName("Data").AsDateTime(e.Data);
        t.FieldByName("Hora").AsDateTime(core::Hora_DoTexto(e.Hora));
        t.FieldByName("Obs").AsString(e.Obs);
    } else {
        // Cleared to null and not set to zero, because ExamePreparar decides by IsNull whether the
        // item has a date.
        t.FieldByName("Data").Clear();
        t.FieldByName("Hora").Clear();
        t.FieldByName("Obs").AsString("");
    }
    t.Post();
    m_exame = e;
    m_operacao = op;
    return true;
}

// Closes with mrOk only when the confirmation of the current mode succeeded; otherwise the dialog
// stays open for a correction. In mode fNda there is nothing to confirm and OK simply closes.
void TFrmAutoEscolaMarcarAula_Marcar::btnOKClick()
{
    bool ok = true;
    if (m_vTela == fAgendarAulaPratica)
        ok = AulaConfirmar();
    else if (m_vTela == fAgendarExamePratico)
        ok = ExameConfirmar();
    if (ok)
        ModalResult(mrOk);
}

void TFrmAutoEscolaMarcarAula_Marcar::btnCancelarClick()
{
    // Discards only an edit still open in the slot table. The student data AulaPreparar already
    // posted stays in the row, so after mrCancel the caller should not take that row as a booking.
    if (cdsCadVeiculoAgendaTmp.Active() && cdsCadVeiculoAgendaTmp.State() != dsBrowse)
        cdsCadVeiculoAgendaTmp.Cancel();
    ModalResult(mrCancel);
}

} // namespace encomendas
