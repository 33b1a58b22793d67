// uDmEPharmaWeb.cpp
#include "farmacia/uDmEPharmaWeb.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"

namespace farmacia {

TDmEPharmaWeb* DmEPharmaWeb = nullptr;

TDmEPharmaWeb::TDmEPharmaWeb(TComponent* AOwner) : TDmConvenioPreAuto(AOwner, "DmEPharmaWeb", "ePharma", false) {}

TDmEPharmaWeb::~TDmEPharmaWeb()
{
    if (DmEPharmaWeb == this)
        DmEPharmaWeb = nullptr;
}

bool TDmEPharmaWeb::ePharmaExiste() const
{
    return false;
}

void TDmEPharmaWeb::Adm_Abrir(TForm*)
{
    if (!ePharmaExiste())
        core::Msg_Informacao("O plug-in do ePharma não está instalado nesta estação.", core::cCaixaPadrao);
}

} // namespace farmacia
