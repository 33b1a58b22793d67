// GanchosFiscal.h - what the core reaches of the fiscal subsystem: the support telephone and the text printer.
#pragma once
#include "plataforma/sistema/Currency.h"
#include <functional>
#include <string>
#include <vector>

class TForm;

namespace fiscal {

// What the fiscal layer reads of the main form, set by the program block at start-up: its check boxes of the
// PAF-ECF homologation mode and of the TEF homologation; unset, both are unticked.
struct TFiscalGanchos {
    std::function<bool()> PafEcfHomologado;
    std::function<bool()> HomologacaoTEF;
    // The closing screen's number of the fiscal document, set by the closing subsystem at its registration.
    std::function<void(const std::string&)> NumDocFiscal;
    // The store's WhatsApp notices, set by the loyalty subsystem at its registration: whether they are on, the
    // managers' phones, the first lines of every notice and the sending (form, phone, text).
    std::function<bool()> WhatsAppAtivo;
    std::function<std::vector<std::string>()> WhatsAppGerentesFones;
    std::function<std::string()> WhatsAppCabecalho;
    std::function<bool(TForm*, const std::string&, const std::string&)> WhatsAppEnviarMensagem;
    // The main form's check that the station drives a fiscal printer (its message with the flag); unset, it may.
    std::function<bool(bool pMostrarMsg)> PodeUsarECF;
    // A pre-sale's coupon through the closing and sales screens (the closing's registration sets it): opened for the
    // order with no customer and the amount, its items printed and paid; true when it was opened.
    std::function<bool(TForm* pForm, const std::string& pPedido, Currency pValor)> PreVendaCupomImprimir;
};
extern TFiscalGanchos vFiscalGanchos;
bool Fiscal_PafEcfHomologado();
bool Fiscal_HomologacaoTEF();

// Sets the core's hooks into this subsystem; once at start-up.
void Ganchos_Ligar();

} // namespace fiscal
