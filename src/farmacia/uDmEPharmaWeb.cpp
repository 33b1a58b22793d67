// uDmEPharmaWeb.cpp
#include "farmacia/uDmEPharmaWeb.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"

namespace farmacia {

TDmEPharmaWeb* DmEPharmaWeb = nullptr;

TDmEPharmaWeb::TDmEPharmaWeb(TComponent* AOwner) : TDmConvenioPreAuto(AOwner, "DmEPharmaWeb", "ePharma", false) {}

TDmEPharmaWeb::~TDmEPharmaWeb()
{
    if (DmEPharmaWeb == this)
        DmEPharmaWeb = nullptr;
}

std::string TDmEPharmaWeb::Pasta()
{
    return Registro_EstacaoTexto("EPharma_Pasta", "C:\\Mervan\\ePharma");
}

bool TDmEPharmaWeb::ePharmaExiste() const
{
    const std::string pasta = Pasta();
    return !pasta.empty() && DirectoryExists(pasta);
}

bool TDmEPharmaWeb::FechamentoDoDia(TForm*)
{
    // The client program that takes the day-closing file does not exist here: nothing is sent.
    return false;
}

void TDmEPharmaWeb::Adm_Abrir(TForm*)
{
    if (!ePharmaExiste())
        core::Msg_Informacao("O plug-in do ePharma não está instalado nesta estação.", core::cCaixaPadrao);
}

} // namespace farmacia
