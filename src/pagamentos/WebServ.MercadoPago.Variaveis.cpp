// WebServ.MercadoPago.Variaveis.cpp
#include "pagamentos/WebServ.MercadoPago.Variaveis.h"
#include "plataforma/sistema/SysUtils.h"

namespace pagamentos {

// Translates the service's state texts into the enumeration and the enumeration into the
// Portuguese text shown to the cashier. The two do not mirror each other: "FINISHED" and
// "APPROVED" both become MpSAprovado, which reads "Aprovado".
TWebServMercadoPago_Status MercadoPago_StrToStatus(const std::string& pStatus)
{
    const struct {
        const char* texto;
        TWebServMercadoPago_Status status;
    } estados[] = {
        {"OPEN", MpSOpen},           {"ON_TERMINAL", MpSOnTerminal}, {"PROCESSING", MpSProcessing},
        {"ERROR", MpSErro},          {"CANCELED", MpSCanceled},      {"APPROVED", MpSAprovado},
        {"FINISHED", MpSAprovado},
    };
    // SameText compares whole texts, so "finished" matches but "FINISHED " with a trailing blank
    // falls through to MpSNaoReconhecido.
    for (const auto& e : estados)
        if (SameText(pStatus, e.texto))
            return e.status;
    return MpSNaoReconhecido;
}

std::string MercadoPago_StatusToStr(TWebServMercadoPago_Status pStatus)
{
    switch (pStatus) {
    case MpSOpen:
        return "Aberto";
    case MpSOnTerminal:
        return "No terminal";
    case MpSProcessing:
        return "Processando";
    case MpSErro:
        return "Erro";
    case MpSCanceled:
        return "Cancelado";
    case MpSAprovado:
        return "Aprovado";
    case MpSNaoReconhecido:
        break;
    }
    return "";
}

} // namespace pagamentos
