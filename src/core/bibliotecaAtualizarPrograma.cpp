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

bool Atualizacao_AssinaturaValida(const std::string&, const std::string&, std::string& pMotivo)
{
    pMotivo = "O pacote de atualização não pôde ser verificado.";
    return false;
}

} // namespace core
