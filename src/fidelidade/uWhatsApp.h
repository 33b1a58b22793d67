// uWhatsApp.h - the WhatsApp gateway of the store, made with the main form when the store uses it.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace fidelidade {

// The store sends WhatsApp messages through the gateway. No setting turns it on yet: the gateway client comes
// with the messaging work.
extern bool vWhatsAppAtivo;

// With vWhatsAppAtivo, makes the gateway component and its status screen owned by the main form.
void WhatsApp_Iniciar(TForm* pPrincipal);
// With vWhatsAppAtivo, releases the gateway component.
void WhatsApp_Finalizar(TForm* pPrincipal);

} // namespace fidelidade
