// uFrmAutoEscolaMarcarAula.h - the practical-lesson booking screen "Marcar Aulas Praticas": the student search with
// the lessons and exams bought, booked and still to book per vehicle type (upper half, uAutoEscolaAlunos) and the
// instructors' agendas (lower half, the section "Agenda" below, uFrmAutoEscolaMarcarAula_Agenda.cpp).
#pragma once
#include "encomendas/uAutoEscolaAgenda.h"
#include "encomendas/uAutoEscolaAlunos.h"
#include "encomendas/uFrmAutoEscolaMarcarAula_Marcar.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TDataSetModel;

namespace encomendas {

class TFrmAutoEscolaMarcarAula : public TForm {
public:
    explicit TFrmAutoEscolaMarcarAula(TComponent* AOwner);
    ~TFrmAutoEscolaMarcarAula() override;

    // Student side (read by the booking dialog and the printouts).
    TVirtualTable cdsClie01, cdsClie01Atividade, cdsClie01AtividadeDetalhado, cdsClie01AutoEscolaExameDetalhe,
        cdsTipoVeiculo;
    TDataSource *dsClie01, *dsClie01Atividade, *dsClie01AtividadeDetalhado, *dsClie01AutoEscolaExameDetalhe;

    void FormShow();
    void FormClose();
    void cbOpcoesChange();
    bool PesquisarAlunos();
    bool ExamePodeMarcar();
    bool MarcarExame();
    void ExameMarcacaoAplicar(TFrmAutoEscolaMarcarAula_Marcar& pDialogo);
    void ImprimirAluno();
    void btnImprimirHorarioDiaClick();
    void brnSairClick();
    // The exam table follows the current activity row.
    void FiltrarExame();
    // The current student and lesson item for the booking dialog (the vehicle is the agenda's).
    TAutoEscolaAtual AlunoAtual();

    // Upper half: search, students, activities, lesson items; the exam grid is hidden.
    TPanel *pnlSuperior, *pnlPesquisa, *pnlAlunos, *pnlAtividades, *pnlAtividadesDetalhe;
    TComboBox* cbOpcoes;
    TEdit* edPesquisa;
    TCheckBox* edPesquisaAproximada;
    TBitBtn* btnPesquisar;
    TDBGrid *DBGrid1, *DBGrid2, *DBGrid3, *DBGrid10;
    TSplitter *Splitter1, *Splitter2;
    // Lower half's containers: the agenda places its controls in them.
    TPanel *pnlInferior, *pnlInstrutores, *pnlAgenda, *pnlHorarios;
    // Footer under the instructor and vehicle lists: the agenda adds "Instrutor" and "Veículo".
    TPanel* pnlRodapeSelecao;
    TDBEdit *edtAluno, *edtTipoVeiculo, *edtAtividade;
    // Bottom buttons.
    TPanel* pnlBotoes;
    TBitBtn *btnImprimirHorarioDia, *brnSair;

    // Agenda
    // The instructors, their vehicles and the agenda of the period (uFrmAutoEscolaMarcarAula_Agenda.cpp).
    TAutoEscolaAgenda vAgenda;
    TClientDataSet& cdsVend01 = vAgenda.cdsVend01;
    TClientDataSet& cdsVend01Veiculos = vAgenda.cdsVend01Veiculos;
    TClientDataSet& cdsCadVeiculoAgendaTmp = vAgenda.cdsCadVeiculoAgendaTmp;
    TClientDataSet& cdsCadVeiculoAgendaHorario = vAgenda.cdsCadVeiculoAgendaHorario;
    TClientDataSet& cdsCadVeiculoAgenda = vAgenda.cdsCadVeiculoAgenda;
    std::vector<std::string>& vTVListAgendaData = vAgenda.vTVListAgendaData;
    TPanel *pnlAgendaTitulo, *pnlLegenda, *pnlHorarioCampos;
    TBitBtn *btnAtualizar, *btnAtualizarAgenda;
    TDateEdit *edtDataIni, *edtDataFin;
    TDBGrid *DBGrid4, *DBGrid5, *DBGrid7, *DBGrid8;
    TEdit *edtInstrutor, *edtVeiculo, *edtHorarioData, *edtHorarioAula;

    void AgendaCriar();
    bool CarregarInstrutores();
    bool CarregarAgenda();
    void FiltrarInstrutores();
    void FiltrarVeiculos();
    void FiltrarAgenda();
    void FiltrarHorarios();
    bool MarcarAula();
    void AulaMarcacaoAplicar(TFrmAutoEscolaMarcarAula_Marcar& pDialogo);
    void HorarioAtualizar();
    void btnAtualizarClick();
    void btnAtualizarAgendaClick();
    // The date position of the agenda's selected column; 0 when it is not a date column.
    int AgendaPosicaoSelecionada();
    void AutoEscolaImprimirAluno();
    void AutoEscolaImprimirHorarioDia();
    void AgendaRodapeAtualizar();
    void AgendaColunasMontar();
    // The vehicle type of the current lesson item; none without one.
    std::optional<int> AgendaTipoVeiculo();
    void DBGrid4KeyDown(Word& Key, TShiftState Shift);
    void DBGrid4KeyPress(Char& Key);
    std::unique_ptr<TDataSetModel> m_modeloVend01, m_modeloVeiculos, m_modeloAgenda, m_modeloHorario;
    bool m_agendaCarregando = false;
    // Agenda (end)

private:
    void ControlesSuperior();
    void ControlesInferior();
    void RodapeAtualizar();
    void DBGrid1CellClick(TColumn* Column);
    void GradeDesenhar(TDBGrid* pGrid, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
    void DBGrid2CellClick(TColumn* Column);

    // Search options, one entry per item of cbOpcoes.
    std::vector<std::string> vFiltroFieldAlias, vFiltroFieldNome;
    std::vector<int> vFiltroFieldSize;
    std::vector<bool> vFiltroApenasNumero, vFiltroAproximado;
    std::unique_ptr<TDataSetModel> m_modeloClie01, m_modeloAtividade, m_modeloDetalhado, m_modeloExame;
    TAutoEscolaTabelas m_tabelas;
};

extern TFrmAutoEscolaMarcarAula* FrmAutoEscolaMarcarAula;

// Creates the lesson-booking screen, shows it modally over the calling form and releases it; true.
bool AutoEscolaMarcarAula_Abrir(TForm* pChamadoPeloForm);

} // namespace encomendas
