// uFrmSelecionaDataELoja.h - the day summary screen "Selecione a data e a loja": one business day, one store or
// all, one operator or all and the payment documents that count; OK previews the full summary or the movement
// summary as a composite report, or prints the receipt-width summary (ResumoDoDiaSql.h) on the station's
// printer. The menu's kind (vRelatorioCaixaTipo) must be "ResumoDiarioOperador" for OK to run a report.
#pragma once
#include "cadastros/uFrameTipoDocumento.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include "relatorios/ResumoDoDiaSql.h"
#include <string>
#include <vector>

namespace relatorios {

class TRelatResumoDiarioDespesas;

class TfrmSelecionaDataELoja : public TForm {
public:
    explicit TfrmSelecionaDataELoja(TComponent* AOwner);
    ~TfrmSelecionaDataELoja() override;

    // The kind the menu opened the screen for.
    std::string vRelatorioCaixaTipo;

    TPanel *pnlTopo, *pnlOperador, *pnlBotoes;
    TImage* imgBarra;
    TLabel *lblData, *lbLoja;
    TDateEdit* Data1;
    TRadioGroup* RGLoja;
    TComboBox* ComboLOJA;
    TRadioGroup* rgOperador;
    TDBLookupComboBox* cbOperador;
    TCheckBox *cbDetalheDasVendas, *cbSomenteComDesconto, *cb_Imp80colTotal, *cb_ImpResumoMovimento,
        *CbDetalharContasRecebidas;
    cadastros::TFrameTipoDocumento* FrameTipoDocumento1;
    TBitBtn *btnOK, *btnCancelar;
    TMemo* MemoSql;  // hidden: the statement of the sales by seller
    TClientDataSet QryUsuario;  // the active users (CODIGO, NOME as "code - name")

    // The screen makes the payment-document, seller, cancelled-sales and payment-condition reports into their
    // unit variables and frees them with itself; the daily expenses report is its own.
    TRelatResumoDiarioDespesas* RelatResumoDiarioDespesas = nullptr;
    TQRCompositeReport* QrCompReportFechaCaixa = nullptr;
    TQRCompositeReport* QRComposite_ResumoMovimento = nullptr;
    // The pages the last composite collected, in order.
    std::vector<TResumoDoDiaPagina> vPaginas;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormDestroy(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void RGLojaClick(TObject* Sender);
    void rgOperadorClick(TObject* Sender);
    void cbDetalheDasVendasClick(TObject* Sender);
    void cb_Imp80colTotalClick(TObject* Sender);
    void cb_ImpResumoMovimentoClick(TObject* Sender);
    void QrCompReportFechaCaixaAddReports(TObject* Sender);
    void QRComposite_ResumoMovimentoAddReports(TObject* Sender);

    // What the controls say (the day as typed: 0 when it is no date).
    TResumoDoDiaEscolha Escolha() const;
    // The day is one and inside the profile's window, a store and an operator are chosen where asked; else the
    // message, the focus on the field, false.
    bool ValidarFiltros();
    void GerarRelatorio();
    std::string FiltroDescricao();
    void Imprimir80Colunas();
    // The receipt-width summary of a choice: read, printed (on the receipt printer again until the user says the
    // slip came out), then "O relatório foi enviado para a impressora!". True when sent.
    bool Imprimir80Colunas(const TResumoDoDiaEscolha& pEscolha, const std::string& pOperadorTexto);
    void HabilitarOpcoes();
    void HabilitarBotoes(bool pHabilitar);

private:
    void PreencherOperadores();
    // What each page's dataset holds, after the openers.
    TResumoDoDiaComLinhas ComLinhas() const;
    void AdicionarPaginas(TQRCompositeReport& pComposto, bool pSoMovimento);
    void FecharConsultas();
    // The day's payment documents are ticked; else the message.
    bool TemFormas();
    std::vector<std::string> vOperadores;  // the code of each combo item
    TWinControl* m_foco = nullptr;         // where the keyboard goes once OK is done
    std::string OperadorTexto() const;
};

extern TfrmSelecionaDataELoja* frmSelecionaDataELoja;

} // namespace relatorios
