// WebServ.MercadoPago.h - the client of the card-terminal payment service: the account's devices, a device's
// operating mode, and the payment intents of a sale on the station's terminal (create, query, cancel).
//
// Requests go by HTTPS to the address of the station setting "WebServMercadoPago_Endereco" followed by
// "/point/integration-api", trusting the authorities of "Web_CertificadosCA" (empty: the system's). Each request
// and answer is appended to the day's log "C:\Mervan\Log\YYYY-MM\YYYY-MM-DD_MercadoPagoApi.LOG"; the access
// token goes in the Authorization header only, never into the log or a message.
#pragma once
#include "pagamentos/WebServ.MercadoPago.PackedRecord.h"
#include "pagamentos/WebServ.MercadoPago.Variaveis.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/web/Http.h"
#include <memory>
#include <string>

namespace pagamentos {

// The day's log of the service: the working date chosen at login, today without one.
std::string MercadoPago_ArquivoLog();

// The amount in centavos as the service takes it: written with two decimals, without "." and ",".
long long MercadoPago_Centavos(Currency pValor);

class TWsMercadoPagoApi : public TComponent {
public:
    explicit TWsMercadoPagoApi(TComponent* AOwner);
    ~TWsMercadoPagoApi() override;

    std::unique_ptr<web::ClienteHttp> vHttp;
    // The service's address (the setting, read at creation).
    std::string Endereco;

    // Request state; a query or a cancel works on vPosMP_IdVenda, the id of the last payment intent.
    std::string vPosMP_AccessToken;
    std::string vPosMP_DevicesId;
    TMercadoPago_OperatingMode vPosMP_DevicesMode = MpMode_Nda;
    std::string vPosMP_IdVenda;
    std::string vPosMP_VendaDescription;
    TMercadoPago_PosMP_VendaType vPosMP_VendaType = MpTCred;
    int vPosMP_VendaQtParc = 1;
    Currency vPosMP_VendaValor;

    // Last answers.
    TWsMercadoPagoResp vCrmResp;
    TWsMercadoPagoResp_Devices vCrmRespDevices;
    TWsMercadoPagoResp_OperatingMode vCrmRespOperatingMode;
    TWsMercadoPagoResp_PaymentIntents vCrmRespPaymentIntents;
    TWsMercadoPagoResp_ConsultarIntents vCrmRespConsultarIntents;
    TWsMercadoPagoResp_CancelarIntents vCrmRespCancelarIntents;

    const TWsMercadoPagoResp& Resp() const { return vCrmResp; }
    const TWsMercadoPagoResp_PaymentIntents& RespPayment() const { return vCrmRespPaymentIntents; }
    const TWsMercadoPagoResp_ConsultarIntents& RespConsultar() const { return vCrmRespConsultarIntents; }
    const TWsMercadoPagoResp_CancelarIntents& RespCancelar() const { return vCrmRespCancelarIntents; }

    // Prepares a request of the kind: token (empty: the store parameter PosMP_AccessToken) and device; an
    // operating-mode request takes pUpdateToMode; a devices, operating-mode or payment-intent request clears the
    // intent id and the sale (credit, one installment, no amount), a query or a cancel keeps them.
    void SetInicio(TForm* pChamadoPeloForm, TMercadoPago_TipoReq pTipoReq, const std::string& pPosMP_AccessToken,
                   const std::string& pDevicesId, TMercadoPago_OperatingMode pUpdateToMode);

    // Each is true when the request went out and its answer was read; false when a check refused it, sending
    // failed twice or the answer could not be read. Resp tells the outcome: Erro with an empty Mensagem for a
    // success status other than 200 and 201.
    bool ProcDevices(TForm* pChamadoPeloForm, const std::string& pPosMP_AccessToken,
                     TWsMercadoPagoResp_Devices& pListDevices);
    bool DevicesOperatingMode(TForm* pChamadoPeloForm, const std::string& pPosMP_AccessToken,
                              const std::string& pDevicesId, TMercadoPago_OperatingMode pUpdateToMode);
    // Creates the intent of the sale on the device, pNomeCliente as its description; its id comes back in
    // RespPayment().id and stays for the next query or cancel.
    bool PaymentIntents(TForm* pChamadoPeloForm, const std::string& pPosMP_AccessToken, const std::string& pDevicesId,
                        const std::string& pNomeCliente, TMercadoPago_PosMP_VendaType pType, int pQtParc,
                        Currency pValor);
    // The state of the current intent, in RespConsultar().status.
    bool ConsultarIntents(TForm* pChamadoPeloForm, const std::string& pPosMP_AccessToken,
                          const std::string& pDevicesId);
    bool CancelarIntents(TForm* pChamadoPeloForm, const std::string& pPosMP_AccessToken,
                         const std::string& pDevicesId);

private:
    bool Requisitar(TMercadoPago_TipoReq pTipoReq);
    bool Recusar(const std::string& pMensagem);
    std::string Checar(TMercadoPago_TipoReq pTipoReq);
    std::string Corpo(TMercadoPago_TipoReq pTipoReq) const;
    std::string Caminho(TMercadoPago_TipoReq pTipoReq) const;
    std::string Ler(TMercadoPago_TipoReq pTipoReq, const std::string& pCorpo);
    // The text without the access token, for the log and the messages.
    std::string SemToken(const std::string& pTexto) const;
    void Log_Adicionar(const std::string& pArquivo, const std::string& pTexto) const;
};

} // namespace pagamentos
