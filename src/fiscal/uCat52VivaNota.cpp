// uCat52VivaNota.cpp
#include "fiscal/uCat52VivaNota.h"
#include "core/bibliotecaArquivos.h"

namespace fiscal {

std::string vCat52_ConversaoMsg;

bool Cat52_ParaVivaNota(const std::string& pArquivo, const std::string& pPastaDestino, bool)
{
    std::string pasta = pPastaDestino;
    if (!pasta.empty() && pasta.back() != '\\')
        pasta += '\\';
    std::string nome;
    core::Arquivo_Nome(pArquivo, nome);
    vCat52_ConversaoMsg = "Arquivo não gravado: \r\n" + pasta + nome;
    return false;
}

bool ArquivoFiscal_EnviarEmailContador(TForm*, TIBCQuery&, const std::string&, const std::string&, bool,
                                       const std::string&)
{
    return false;
}

} // namespace fiscal
