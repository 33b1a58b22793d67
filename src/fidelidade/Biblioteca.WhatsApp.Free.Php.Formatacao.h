// Biblioteca.WhatsApp.Free.Php.Formatacao.h - the first lines and the bold words of every WhatsApp notice.
#pragma once
#include <string>

namespace fidelidade {

// "*" + the virtual assistant + "*", the robot and two line breaks: the first lines of every notice.
std::string WhatsApp_Cabecalho();
// The text in WhatsApp bold, or unchanged with pSemFormatacao.
std::string WhatsApp_Negrito(bool pSemFormatacao, const std::string& pTexto);

} // namespace fidelidade
