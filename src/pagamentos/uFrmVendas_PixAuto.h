// uFrmVendas_PixAuto.h - "PAGAMENTO COM O PIX": one PIX installment of a sale. A static code made by the program
// (payment document kind 110) is confirmed by hand once the customer shows the proof; a charge of the PIX service
// (kind 111) is created or resumed, its QR code shown and the service queried every minute until the bank reports
// it paid, or the cashier confirms by hand.
#pragma once
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMoldura.h"
#include "pagamentos/uWsPixApi.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace pagamentos {

// The payment document kinds of PIX.
inline constexpr int kTpDoc_PixCodigo = 110;   // code made by the program
inline constexpr int kTpDoc_PixServico = 111;  // charge of the PIX service

// The start of a payment: Ok with the payload to show (empty when a known charge is resumed), or the text of
// the box after which the dialog closes.
struct TPixAutoInicio {
    bool Ok = true;
    std::string Mensagem;
    std::string Payload;
};

// One query of the charge: the strip's text (empty: nothing to show) and whether the bank reported it paid.
struct TPixAutoConsulta {
    std::string Mensagem;
    bool Paga = false;
};

// The payment of one installment without widgets: what the dialog shows and decides.
class TFrmVendas_PixAutoRegras {
public:
    std::string vLoja, vPedido, vParcela, vRece01_TipoDoc;
    int vTipoDoc_TpDoc = -1;
    Currency vValor;
    // The caller's charge to resume comes in; the confirmed one goes back.
    std::string vPix_TxId;
    std::string vPix_endToEndId;
    // The service's client, kind 111 only; owned by whoever made it.
    TWsPixApi* vWsPixApi = nullptr;
    TWsPixResposta vWsPixResp;
    int vApiConsulta_SegRest_Default = 60;
    int vApiConsulta_SegRest = -1;  // -1 while a query runs

    // Back to no payment: kind -1, no charge.
    void Reiniciar();
    // Kind 111: queries the known charge or creates one; kind 110: the program's payload.
    TPixAutoInicio Iniciar(TForm* pForm);
    // One second of the count-down: the label's text; true when the query is due now.
    bool Tick(std::string& pRotulo);
    // The query of the charge; the count-down starts again unless it was paid.
    TPixAutoConsulta Consultar(TForm* pForm);
    // The cashier confirms by hand; kind 110 takes "<order field>/<installment field>" as its identifier.
    void Confirmar(const std::string& pPedidoCampo, const std::string& pParcelaCampo);
    // The payment receipt in the receipt markup, "<pPedido>" and "<pParcela>" left for the caller; empty when
    // the store parameter PixPrintNaFrenteDeCaixa_Comprovante is off.
    std::string getCupomComprovanteDePagtoText(TForm* pChamadoPeloForm) const;
};

class TFrmVendas_PixAuto : public TForm {
public:
    explicit TFrmVendas_PixAuto(TComponent* AOwner);
    ~TFrmVendas_PixAuto() override;

    // The payment of one installment over the calling form: true when confirmed, with the charge identifier
    // and the receipt text set; false leaves both as they were. Refuses an empty document code, one that is not
    // a payment document, one that is not PIX and a store whose PIX key is missing or fits no kind (Pix_Chave),
    // each with its message, without opening the dialog.
    static bool Abrir(TForm* pChamadoPeloForm, const std::string& pLoja, const std::string& pPedido,
                      const std::string& pParcela, const std::string& pRece01_TipoDoc, Currency pValor,
                      std::string& pPix_TxId, std::string& pCupomComprovanteDePagtoText);
    // Every "<pPedido>" of the receipt replaced by the order and every "<pParcela>" by the installment.
    static std::string getCupomComprovanteDePagtoText_Replace(const std::string& pPedido, const std::string& pParcela,
                                                             const std::string& pCupomComprovanteDePagtoText);
    std::string getCupomComprovanteDePagtoText(TForm* pChamadoPeloForm) const
    {
        return Regras.getCupomComprovanteDePagtoText(pChamadoPeloForm);
    }

    TFrmVendas_PixAutoRegras Regras;
    core::TMsgScreenDialogs* vMsgScreenDialogs = nullptr;

    core::TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TPanel* pnlCadastro;
    TLabel *lblPedido, *lblParcela, *lblValor;
    TEdit *edtPedido, *edtParcela, *edtValor;
    TImage* ImgQrCode;
    TMemo* memoQrCode;
    TLabel* lblTitulo;
    TLabel* lblInstrucoes;
    TPanel* pnlApiConsulta_SegRest;
    TLabel* lblFaltam;
    TLabel* LblApiConsulta_SegRest;
    TLabel* lblConsultarAutomaticamente;
    TBitBtn* btnConsultarManualmente;
    TPanel* pnlSoliciteComprovante;
    TLabel* lblSoliciteComprovante;
    TPanel* pnlBotoes;
    TBitBtn* btnImprimir;
    TBitBtn* btnCancelar;
    TBitBtn* btnConfirmar;
    TTimer* Timer1_ApiConsulta;

    void FormShow(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void Timer1_ApiConsultaTimer(TObject* Sender);
    void btnConsultarManualmenteClick(TObject* Sender);
    void btnConfirmarClick(TObject* Sender);
    void btnImprimirClick(TObject* Sender);

private:
    void ApiConsultar();
};

extern TFrmVendas_PixAuto* FrmVendas_PixAuto;

} // namespace pagamentos
