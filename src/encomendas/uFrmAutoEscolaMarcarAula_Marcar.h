// uFrmAutoEscolaMarcarAula_Marcar.h - the booking dialog: books, cancels or blocks one lesson slot of an instructor,
// or books or cancels a student's practical exam; the write is uAutoEscolaMarcacao's.
#pragma once
#include "encomendas/uAutoEscolaMarcacao.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include "plataforma/vcl/Teclas.h"
#include <memory>
#include <string>

class TDataSetModel;

namespace encomendas {

enum TFrmAutoEscolaMarcarAula_Marcar_Tela { fAgendarAulaPratica, fAgendarExamePratico, fNda };

// What the booking screen has current when a lesson slot is opened: the student, the lesson item and the vehicle.
struct TAutoEscolaAtual {
    bool TemAluno = false;
    std::string CodClie, Nome, Cpf, Tele, Tele2, Tele3;
    bool TemItem = false;
    std::string Pedido, CodProd, Numero, lkProd01Descr;
    int AulasNaoMarcadas = 0;
    bool TemVeiculo = false;
    std::string Placa, NomeVeiculo;
};

class TFrmAutoEscolaMarcarAula_Marcar : public TForm {
public:
    explicit TFrmAutoEscolaMarcarAula_Marcar(TComponent* AOwner);
    ~TFrmAutoEscolaMarcarAula_Marcar() override;

    // Filled by the caller before the show: one slot with the fields of the screen's slot table plus
    // lkClie01_Telefones (lesson mode), or the exam items of one student and vehicle type (exam mode).
    TVirtualTable cdsCadVeiculoAgendaTmp;
    TVirtualTable cdsClie01AutoEscolaExameDetalhe;
    // The screen's current rows read at the lesson slot's preparation.
    TAutoEscolaAtual vAtual;

    // The mode, fNda after creation and after every close; the caller sets it before the show.
    TFrmAutoEscolaMarcarAula_Marcar_Tela vTela() const { return m_vTela; }
    void vTela(TFrmAutoEscolaMarcarAula_Marcar_Tela t) { m_vTela = t; }

    // After OK: the radio button chosen (lesson: Marcar, Desmarcar or Não haverá aula; exam: Marcar or
    // Desmarcar), and in exam mode the exam as written (keys, date, time and observation).
    TAulaOperacao vOperacao() const;
    TExameMarcacao vExame() const;

    void FormShow();
    bool AulaPreparar();
    bool AulaConfirmar();
    bool ExamePreparar();
    bool ExameConfirmar();
    void btnOKClick();
    void btnCancelarClick();

    TPanel *pnlBotoes, *pnlCorpo;
    TNotebook* Notebook1;
    TBitBtn *btnOK, *btnCancelar;
    // Lesson page.
    TDataSource* dsCadVeiculoAgendaTmp;
    TDBEdit *edtData, *edtAula, *edtHora, *edtCodClie, *edtNome, *edtTelefones, *edtPedido, *edtAtividades,
        *edtPlaca, *edtObs, *edtOperador;
    TGroupBox* grpOperacao;
    TRadioButton *rbOperacaoNaoHaveraAula, *rbOperacaoMarcar, *rbOperacaoDesmarcar;
    // Exam page.
    TDataSource* dsClie01AutoEscolaExameDetalhe;
    TDBGrid* DBGrid1;
    TLabel* lblAgendamentoExame;
    TEdit *edtExamePraticoPedido, *edtExamePraticolkProd01Descr, *edtExamePraticoCodClie, *edtExamePraticoTVeiculo,
        *edtExamePraticoCodProd, *edtExamePraticoNumero, *edtExamePraticoObs;
    TDateEdit* edtExamePraticoData;
    TMaskEdit* edtExamePraticoHora;
    TGroupBox* grpOperacaoExame;
    TRadioButton *rbOperacaoExameMarcar, *rbOperacaoExameDesmarcar;

private:
    void AulaObsHabilitar();
    void ExameCamposHabilitar();
    void FormClose();
    void FormKeyPress(Char& Key);
    void ControlesAula(TWinControl* pagina);
    void ControlesExame(TWinControl* pagina);
    void CamposAulaMostrar();
    TAulaSlot SlotDaTabela();
    TAulaOperacao OperacaoMarcada() const;

    TFrmAutoEscolaMarcarAula_Marcar_Tela m_vTela = fNda;
    TAulaSlot m_slotMostrado;  // the slot as the screen handed it, checked again at the write
    TAulaOperacao m_operacao = TAulaOperacao::Nenhuma;
    TExameMarcacao m_exame;
    std::unique_ptr<TDataSetModel> m_modeloExame;
};

} // namespace encomendas
