// WebServ.MercadoPago.Variaveis.h - the request kinds, operating modes, sale kinds and intent states of the
// card-terminal payment service.
#pragma once
#include <string>

namespace pagamentos {

enum TMercadoPago_TipoReq {
    MercadoPago_devices,
    MercadoPago_OperatingMode,
    MercadoPago_PaymentIntents,
    MercadoPago_ConsultarIntents,
    MercadoPago_CancelarIntents,
};

enum TMercadoPago_OperatingMode { MpMode_Pdv, MpMode_StandAlone, MpMode_Nda };

// Credit or debit card.
enum TMercadoPago_PosMP_VendaType { MpTCred, MpTDeb };

// The state of a payment intent.
enum TWebServMercadoPago_Status {
    MpSOpen,
    MpSOnTerminal,
    MpSProcessing,
    MpSErro,
    MpSCanceled,
    MpSAprovado,
    MpSNaoReconhecido,
};

// The service's state text, in any letter case: "OPEN", "ON_TERMINAL", "PROCESSING", "ERROR", "CANCELED", and
// "APPROVED" or "FINISHED" for an approval; any other text is not recognised.
TWebServMercadoPago_Status MercadoPago_StrToStatus(const std::string& pStatus);
// The state as the cashier reads it ("Aberto" ...); empty for a state not recognised.
std::string MercadoPago_StatusToStr(TWebServMercadoPago_Status pStatus);

} // namespace pagamentos
