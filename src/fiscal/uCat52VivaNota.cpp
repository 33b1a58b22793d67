// uCat52VivaNota.cpp
#include "fiscal/uCat52VivaNota.h"

namespace fiscal {

std::string vCat52_ConversaoMsg;

bool Cat52_ParaVivaNota(const std::string& pArquivo, const std::string& pPastaDestino, bool)
{
    std::string pasta = pPastaDestino;
    if (!pasta.empty() && pasta.back() != '\\')
        pasta += '\\';
    vCat52_ConversaoMsg = "Arquivo não gravado: \r\n" + pasta + pArquivo.substr(pArquivo.find_last_of("\\/") + 1);
    return false;
}

bool ArquivoFiscal_EnviarEmailContador(TForm*, TIBCQuery&, const std::string&, const std::string&, bool,
                                       const std::string&)
{
    return false;
}

} // namespace fiscal
