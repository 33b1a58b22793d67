// MensagensDoFechamento.h - the boxes a closing opened from the sales screen showed, without the sales screen's own
// question after a closing left unfinished.
#pragma once
#include "apoio/GravadorMensagens.h"
#include <string>
#include <vector>

inline std::vector<std::string> MensagensDoFechamento(const GravadorMensagens& pGravador)
{
    std::vector<std::string> r;
    for (const std::string& t : pGravador.Textos())
        if (t != "Deseja acrescentar mais produtos ao pedido?")
            r.push_back(t);
    return r;
}
