// uFrmVendas_MercadoPago.h - a card payment on the cash desk's terminal of the card-terminal payment service: a
// payment intent is created for the amount, its state queried every 30 seconds or on demand, the dialog closes
// with OK once it is approved or confirmed by hand, and an intent left open is cancelled when the cashier gives up.
#pragma once
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMoldura.h"
#include "pagamentos/WebServ.MercadoPago.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>
#include <vector>

namespace pagamentos {

// The payment document kind of a card on the cash desk's terminal.
constexpr int cTpDoc_MercadoPago = 121;

// The refusal of a payment document for this dialog, empty when it is one (its kind then in pTpDoc): no code, a
// code that is not in TIPO_DOC, or a document of another kind; pCaixa the size of its box.
std::string MercadoPago_DocumentoRecusa(const std::string& pRece01_TipoDoc, int& pTpDoc, core::TCaixa& pCaixa);

// What the dialog shows or does after a step of the payment, in order.
struct TMercadoPagoEfeito {
    enum TTipo { Faixa, FaixaFechar, Caixa, CaixaHtml, Fechar };
    TTipo Tipo = Faixa;
    core::TMsgScreenDialogsDlgType FaixaTipo = core::msddtInformation;
    std::string Texto;
    core::TCaixa Tamanho = core::cCaixaPadrao;
    TModalResult Resultado = mrNone;  // of Fechar
};
using TMercadoPagoEfeitos = std::vector<TMercadoPagoEfeito>;

// The payment's steps without a widget: what the dialog shows comes back as effects; the count-down is the
// state below, which the dialog copies to its timer and label.
class TMercadoPagoPagamento {
public:
    explicit TMercadoPagoPagamento(TWsMercadoPagoApi& pApi);

    // The sale, and the terminal's device (the station's binding).
    std::string vNomeCliente;
    int vQtParcelas = 1;
    Currency vValor;
    std::string vDevicesId;

    TWebServMercadoPago_Status vStatus = MpSOpen;
    std::string vPix_TxId;  // the intent created
    int vApiConsulta_SegRest_Default = 30;
    int vApiConsulta_SegRest = -1;  // -1 while a query runs
    bool TimerLigado = false;
    bool ContagemVisivel = false;  // the count-down panel, once the intent exists
    std::string RotuloSegundos;

    // The dialog was shown: the intent is created (always a new one, by credit card) and the count-down starts
    // with one tick at once.
    TMercadoPagoEfeitos Iniciar();
    // One second of the count-down; at zero the query runs.
    TMercadoPagoEfeitos Tick();
    // The state of the intent; polling goes on unless it was approved, failed or the query failed.
    TMercadoPagoEfeitos Consultar();
    // The cashier gives up: the query first, then an open intent is cancelled at the service, one cancelled at
    // the terminal closes the dialog, an approved one keeps it closing with OK, any other stays.
    TMercadoPagoEfeitos Cancelar();

private:
    TWsMercadoPagoApi& m_api;
};

class TFrmVendas_MercadoPago : public TForm {
public:
    explicit TFrmVendas_MercadoPago(TComponent* AOwner);
    ~TFrmVendas_MercadoPago() override;

    std::string vLoja, vPedido, vParcela, vRece01_TipoDoc;
    int vTipoDoc_TpDoc = -1;
    std::string vNomeCliente;
    int vQtParcelas = 1;
    Currency vValor;
    TWsMercadoPagoApi* vMercadoPago = nullptr;
    std::unique_ptr<TMercadoPagoPagamento> vPagamento;
    TWebServMercadoPago_Status vStatus = MpSOpen;
    std::string vPix_TxId, vPix_endToEndId;
    int vApiConsulta_SegRest_Default = 30;
    int vApiConsulta_SegRest = -1;
    core::TMsgScreenDialogs* vMsgScreenDialogs = nullptr;

    core::TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TPanel* pnlBotoes;
    TPanel* pnlCadastro;
    TLabel* lblPagamentoCom;
    TImage* imgLogo;
    TLabel* lblValor;
    TCurrencyEdit* edValor;
    TEdit* edPedido;
    TEdit* edParcela;
    TMemo* Memo1;
    TPanel* pnlApiConsulta;
    TLabel* lblFaltam;
    TLabel* lblApiConsulta_SegRest;
    TLabel* lblParaConsultar;
    TBitBtn* btnApiConsultar;
    TBitBtn* btnCancelar;
    TBitBtn* btnConfirmar;
    TTimer* Timer1_ApiConsulta;

    // Called by the quick closing screen for a payment row of kind 121: true when the payment was approved or
    // confirmed by hand, pPix_TxId then the intent's id and pCupomComprovanteDePagtoText empty; false leaves both.
    static bool Abrir(TForm* pChamadoPeloForm, const std::string& pLoja, const std::string& pPedido,
                      const std::string& pParcela, const std::string& pRece01_TipoDoc, const std::string& pNomeCliente,
                      Currency pValor, int pQtParcelas, std::string& pPix_TxId,
                      std::string& pCupomComprovanteDePagtoText);
    // No receipt of its own: always empty.
    static std::string getCupomComprovanteDePagtoText(TForm* pChamadoPeloForm);
    // Every "<pPedido>" and "<pParcela>" of the receipt replaced by the order and the installment.
    static std::string getCupomComprovanteDePagtoText_Replace(const std::string& pPedido, const std::string& pParcela,
                                                              const std::string& pCupomComprovanteDePagtoText);

    void FormShow(TObject* Sender);
    void Timer1_ApiConsultaTimer(TObject* Sender);
    void btnApiConsultarClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btnConfirmarClick(TObject* Sender);

private:
    void Aplicar(const TMercadoPagoEfeitos& pEfeitos);
    // The timer stays off while a step runs, so that queries never overlap.
    void Executar(TMercadoPagoEfeitos (TMercadoPagoPagamento::*pPasso)());
};

extern TFrmVendas_MercadoPago* FrmVendas_MercadoPago;

} // namespace pagamentos
