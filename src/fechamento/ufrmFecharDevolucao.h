// ufrmFecharDevolucao.h - the return closing "Devolução" of a coupon whose total is not positive: condition,
// customer, seller, payment document and what becomes of the returned value, then the save (uFecharDevolucaoGravar)
// and its receipts. The rules live in uFecharDevolucao; the form reads its controls and shows the answers.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "fechamento/uFecharDevolucaoGravar.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <utility>
#include <vector>

namespace fechamento {

class TfrmFecharDevolucao : public TForm {
public:
    explicit TfrmFecharDevolucao(TComponent* AOwner);
    ~TfrmFecharDevolucao() override;

    // The return's order: the sales screen's open order, if any, and the save's number afterwards.
    std::string vPedido;
    std::string vFormaDePagto;  // TIPO_DOC code of the chosen document

    core::TMoldura Moldura;
    TPanel *FormModerno, *pnlCaption, *PainelBotoes, *pnlInput, *pnlMsgVendaNeg, *Pnl_Boleto, *pnlPedi01Obs;
    TLabel *lblPnlCaption, *lblMsgVendaNeg, *Lbl_Message, *lblInformacao;
    TSpeedButton *btnClose, *btnPesquisar, *Btn_CadastroCliente, *btnPesqVend;
    TBitBtn *spOK, *BitBtnCancelar;
    TNotebook* Notebook1;
    TTimer* Timer1;
    TEdit *CodCondicao, *edtCond01Descr, *edCodClie, *edtClie01Nome, *CodVendedor, *edtVend01Nome, *Edt_NumNota,
        *edtPedi01Obs;
    TGroupBox* gbValorFim;
    TRadioButton *rbValorFimDevolver, *rbValorFimSem, *rbValorFimCredito, *rbValorFimEnviarParaAnalise;
    TCurrencyEdit *TotalBruto, *TotalLiquido;
    TComboBox* cbxFormaDePagto;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void spOKClick(TObject* Sender);
    void rbValorFimDevolverClick(TObject* Sender);
    void rbValorFimSemClick(TObject* Sender);
    void rbValorFimCreditoClick(TObject* Sender);
    void rbValorFimEnviarParaAnaliseClick(TObject* Sender);
    void CodCondicaoKeyPress(TObject* Sender, Char& Key);
    void edCodClieExit(TObject* Sender);
    void edCodClieKeyPress(TObject* Sender, Char& Key);
    void btnPesquisarClick(TObject* Sender);
    void Btn_CadastroClienteClick(TObject* Sender);
    void CodVendedorExit(TObject* Sender);
    void CodVendedorKeyPress(TObject* Sender, Char& Key);
    void btnPesqVendClick(TObject* Sender);
    void edtPedi01ObsKeyPress(TObject* Sender, Char& Key);
    void Edt_NumNotaKeyPress(TObject* Sender, Char& Key);
    void TotalBrutoKeyPress(TObject* Sender, Char& Key);
    void TotalLiquidoKeyPress(TObject* Sender, Char& Key);
    void Timer1Timer(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    void ValorFimDefinir(int pIndice);
    std::string TipoDocCodigoLer();
    bool CondicaoLocalizar(const std::string& pCodigo);
    void CupomTrocaImprimir();
    void ComprovantesImprimir();
    bool ValidarCampos();
    // The closing's model of this return: the controls and the sales screen's items read into it.
    TFecharVendaSessao Sessao;
    void SessaoLer();
    // What the return's save takes beside the model.
    TDevolucaoEscolhas Devolucao_Escolhas();

private:
    TDevolucaoValorFim m_escolha = vfZerar;
    std::string m_pedidoIncerto;  // an earlier OK whose commit answer was lost
    bool m_piscar = false;
    void Focar(TWinControl* c);
    void EntradaHabilitar(bool pSim);
    void EventosLigar();
};

extern TfrmFecharDevolucao* frmFecharDevolucao;

} // namespace fechamento
