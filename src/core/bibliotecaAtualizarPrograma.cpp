// bibliotecaAtualizarPrograma.cpp
#include "core/bibliotecaAtualizarPrograma.h"

namespace core {

std::string vVersaoDisponivel;
bool vVersaoNovaDisponivel = false;

bool ThreadWinDownloadAtualizarPrograma(TForm*, const std::string&)
{
    return true;
}

bool AtualizarPrograma(TForm*, const std::string&, bool, bool, int)
{
    return false;
}

} // namespace core
