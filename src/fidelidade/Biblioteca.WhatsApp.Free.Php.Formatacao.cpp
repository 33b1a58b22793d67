// Biblioteca.WhatsApp.Free.Php.Formatacao.cpp
#include "fidelidade/Biblioteca.WhatsApp.Free.Php.Formatacao.h"
#include "fiscal/FuncoesImpressoraFiscal.h"

namespace fidelidade {

std::string WhatsApp_Cabecalho()
{
    return "*" + fiscal::SoftwareHouse_AssistenteVirtual() + "* \xF0\x9F\xA4\x96\r\n\r\n";
}

std::string WhatsApp_Negrito(bool pSemFormatacao, const std::string& pTexto)
{
    return pSemFormatacao ? pTexto : "*" + pTexto + "*";
}

} // namespace fidelidade
