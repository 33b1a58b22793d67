// uFrmFechaValores.h - "Fechamento Caixa - Valores e Data": a cashier's day closed by values. The day, store and
// cashier are chosen, the counted amount of each payment document typed (the expected figures hidden until the
// closing is typed), saved and printed. The rules live in uFrmFechaValoresRegras, the printouts in
// uRelatFechaValores.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "financeiro/uFrmFechaValoresRegras.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>
#include <vector>

class TDBLookupComboBox;

namespace financeiro {

class TFrmFechaValores : public TForm {
public:
    explicit TFrmFechaValores(TComponent* AOwner);
    ~TFrmFechaValores() override;

    // Opened by the treasury, set by the caller.
    bool vAcessoTezouraria = false;
    // Opened by the cashier, set by the caller.
    bool vAcessoCaixa = false;
    bool vPedirAutorizacaoFechamento = true;
    bool vDigitadoCaixa = false;
    int vMinWidth = 588, vMinHeight = 0;
    std::string vCaptionOriginal;
    int vVendasCanceladasQt = 0;
    Currency vVendasDesconto;

    core::TMoldura Moldura;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TPanel* pnlSelecao;
    TLabel* LblData;
    TDateEdit* EdData;
    TLabel* lbLoja;
    TComboBox* ComboLOJA;
    TLabel* Label1;
    TDBLookupComboBox* DBLookupComboBox1;
    TBitBtn* btnAcesso;
    TLabel* LblMsg;
    TPanel* pnlGrid;
    TDBGrid* DBGrid1;
    TClientDataSet DgValores;
    TPanel* pnlTotais;
    TLabel* Label3;
    TEdit* edtSomaVlrDigCaixa;
    TEdit* edtSomaVlrDiaLiquido;
    TEdit* edtSomaVlrDifCaixa;
    TLabel* lblVlrDeposito;
    TEdit* edtVlrDeposito;
    TLabel* lblPedi01Frete;
    TEdit* edtPedi01Frete;
    TLabel* LblObs;
    TTimer* Timer1;
    TPanel* pnlBotoes;
    TBitBtn* BtnNovaConsulta;
    TBitBtn* Btn_Gravar;
    TBitBtn* Btn_Cancelar;
    TBitBtn* BtnImprimir;
    TBitBtn* BtnSair;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void EdDataChange(TObject* Sender);
    void ComboLOJAChange(TObject* Sender);
    void btnAcessoClick(TObject* Sender);
    void DgValoresBeforePost(TDataSet& DataSet);
    void Btn_GravarClick(TObject* Sender);
    void Btn_CancelarClick(TObject* Sender);
    void BtnNovaConsultaClick(TObject* Sender);
    void BtnImprimirClick(TObject* Sender);
    void BtnSairClick(TObject* Sender);
    void GeralKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void Timer1Timer(TObject* Sender);

    // What the screen loaded and chose (for the printouts and the tests).
    const TFechaValoresDia& Dia() const { return m_dia; }
    TFechaValoresSelecao Selecao() const;
    TFechaValoresRegras& Regras() { return *m_regras; }
    const std::vector<TFechaValoresOperador>& Operadores() const { return m_operadores; }
    // The display state is on (the grid shown).
    bool Exibindo() const { return m_exibindo; }

private:
    void OperadoresAtualizar();
    void LimparFechamento();
    void Estado(bool pExibicao);
    void Totais();
    void Dimensionar();
    void GradeCarregar();
    std::vector<TFechaValoresLinha> GradeLinhas();
    TFechaValoresLinha LinhaAtual();
    void PostarSeEditando();

    std::unique_ptr<TFechaValoresRegras> m_regras;
    std::unique_ptr<TDataSetModel> m_modelo;
    TFechaValoresDia m_dia;
    TFechaValoresTotais m_totais;
    std::vector<TFechaValoresOperador> m_operadores;
    bool m_exibindo = false;
    bool m_carregando = false;
};

extern TFrmFechaValores* FrmFechaValores;

} // namespace financeiro
