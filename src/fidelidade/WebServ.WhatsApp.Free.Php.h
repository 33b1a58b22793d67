// WebServ.WhatsApp.Free.Php.h - the client of the store's WhatsApp gateway: one session per store (started,
// paired by QR code, closed) and the sends of a text or a text with a file to a phone. JSON over HTTP; every
// failure ends in the answer record, nothing raises to the caller.
#pragma once
#include "plataforma/vcl/Classes.h"
#include "plataforma/vcl/Forms.h"
#include <string>

class TLabel;
class TMemo;
class TImage;
class TTimer;

namespace fidelidade {

enum TWhatsAppFreePhp_TipoReq { ZapStart, ZapGeraQrcode, ZapEviarMensagem, ZapEviarMsgComArquivo, ZapClose };

enum TWhatsAppFreePhp_Status {
    ZapStStarting,
    ZapStConnected,
    ZapStPairing,
    ZapStClosed,
    ZapStQrCodeNsoGerado,
    ZapStQrCodeGerado,
    ZapStOutros
};

struct TWhatsAppFreePhp_Resp {
    TWhatsAppFreePhp_Status Status = ZapStClosed;
    bool Erro = false;
    std::string Mensagem;
    std::string QrCode;  // data URI of the QR picture; empty when none
    bool ZapEviado = false;
};

// The installation's gateway when the store gives none (setting "WhatsAppFreePhp_ServidorPadrao").
std::string WhatsApp_ServidorPadrao();

class TWhatsAppFreePhp : public TComponent {
public:
    // Session name and base address from the station's store; pBaseURL, when given, replaces the address.
    explicit TWhatsAppFreePhp(TComponent* AOwner, const std::string& pBaseURL = "");

    // True when the request reached the gateway and its answer was read; vResp tells the outcome.
    bool Executa(TWhatsAppFreePhp_TipoReq pTipoReq, const std::string& pSendTelefone, const std::string& pSendTexto,
                 const std::string& pSendArquivoPath, int pQtTentativas);

    std::string vBaseURL;
    std::string vSessionName;
    TWhatsAppFreePhp_Resp vResp;
    // Panel controls, not owned; any may be null.
    TImage* vImgQrCode = nullptr;
    TMemo* vQrCode = nullptr;
    TLabel* vMenssage = nullptr;
    TMemo* vJsonRetorno = nullptr;
    // The panel's status timer while it exists: disabled during a request, given its state back after.
    TTimer* vTimerStatus = nullptr;

private:
    void Registrar(TWhatsAppFreePhp_TipoReq pTipoReq, bool pErro, const std::string& pMensagem,
                   const std::string& pQrCode, bool pEnviado);
    void QrCodeDesenhar(const std::string& pQrCode);
};

} // namespace fidelidade
