// uWhatsApp.cpp
#include "fidelidade/uWhatsApp.h"

namespace fidelidade {

bool vWhatsAppAtivo = false;

void WhatsApp_Iniciar(TForm*)
{
}

void WhatsApp_Finalizar(TForm*)
{
}

} // namespace fidelidade
