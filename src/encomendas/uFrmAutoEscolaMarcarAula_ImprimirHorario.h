// uFrmAutoEscolaMarcarAula_ImprimirHorario.h - the driving school's printed lists: an instructor's day sheet of
// booked lessons (with the students' initials box and the instructor's signature), the booked practical exams of
// the chosen stores, and a student's booked lessons. The data is uAutoEscolaImpressao's.
#pragma once
#include "encomendas/uAutoEscolaAgenda.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <vector>

namespace encomendas {

class TFrmAutoEscolaMarcarAula;

// Scoped: the booking dialog's modes share the last value's name.
enum class TFrmAutoEscolaMarcarAula_Imprimir_Tela { fRelInstrutorHorarioDia, fRelAlunoAulasMarcadas, fNda };

inline constexpr const char* cImprimirHorario_MsgSemRelatorio = "Relatório não foi encontrado!";
inline constexpr const char* cImprimirHorario_MsgSemDados = "Não existem informações para gerar esse relatório!";
inline constexpr const char* cImprimirHorario_MsgDatas = "Data inicial maior que data final.";

// "sábado, 14 de março de 2026".
std::string ImprimirHorario_DataLonga(TDateTime pData);

// What the lists read of the booking screen.
struct TAutoEscolaImpressaoOrigem {
    TAutoEscolaAgenda* Agenda = nullptr;  // the loaded slots, the period's dates and the current instructor
    int Posicao = 0;                      // date position of the agenda's selected column, 0 for none
    std::string CodClie;                  // the current student
};

class TFrmAutoEscolaMarcarAula_Imprimir : public TForm {
public:
    explicit TFrmAutoEscolaMarcarAula_Imprimir(TComponent* AOwner);
    ~TFrmAutoEscolaMarcarAula_Imprimir() override;

    TFrmAutoEscolaMarcarAula_Imprimir_Tela vTela = TFrmAutoEscolaMarcarAula_Imprimir_Tela::fNda;
    TAutoEscolaImpressaoOrigem vOrigem;

    TVirtualTable cdsAgendaHorarioDiaDoInstrutor, cdsAgendaMarcadaExame;
    TQuickRep *qrInstrutorHorarioDia, *qrExameMarcado, *qrAlunoHoraMarcada;

    TPanel *pnlPrincipal, *pnlLoja, *pnlBotoes;
    TLabel *lblPeriodo, *lblAte, *lblLojaTitulo, *LblLoja, *lbllojas, *lblestoque;
    TDateEdit *edtFiltroDataIni, *edtFiltroDataFim;
    TGroupBox* grpAgendaDe;
    TRadioButton *rbAgendaMarcadaAula, *rbAgendaMarcadaExame;
    TBitBtn *btn_FiltroLoja, *btn_FiltroLojaApagar, *btnOK, *btnCancelar;
    // The chosen stores' codes, bound into the exam list's condition; empty: every store.
    std::vector<std::string> vLojas;

    void FormShow();
    void btnOKClick();
    void btnCancelarClick();
    void btn_FiltroLojaClick();
    void btn_FiltroLojaApagarClick();
    // Prints by mode and choice; false with the message shown when nothing was printed.
    bool Imprimir();

    bool RelInstrutorHorarioDia();
    bool RelExameMarcado();
    bool RelAlunoAulasMarcadas();

    TDateTime vDataMin = 0, vDataMax = 0, vDataDefault = 0;

private:
    void MontarInstrutor();
    void MontarExame();
    void MontarAluno();
    void LojaPanelAtualizar();
    // Alternating detail rows and the group's count: white and grey from each group header.
    void GrupoInicio(TQRGroup* pGrupo);
    TQRBand* DetalheAlternado(TQuickRep* pRel, int pAltura);
    TQRBand* TotalDoGrupo(TQuickRep* pRel, TQRGroup* pGrupo);
    bool Visualizar(TQuickRep& pRelatorio);
    TColor m_corDetalhe = clWhite;
    int m_linhasGrupo = 0;
    std::string m_periodo;
};

extern TFrmAutoEscolaMarcarAula_Imprimir* FrmAutoEscolaMarcarAula_Imprimir;

// Creates the form for the mode: the student list prints at once, the other mode shows the dialog over pChamador;
// the form is destroyed in every case. True when something was printed.
bool AutoEscolaImprimirHorario_Abrir(TForm* pChamador, const TAutoEscolaImpressaoOrigem& pOrigem,
                                     TFrmAutoEscolaMarcarAula_Imprimir_Tela pTela);

} // namespace encomendas
