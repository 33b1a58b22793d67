// bibliotecaCsv.h - semicolon-separated files for spreadsheets, and the WhatsApp web send link.
#pragma once
#include <string>

namespace core {

// Opens the WhatsApp web send page in the desktop's browser with the phone ("55" and its digits) and the text;
// true when the page was asked for.
bool WhatsApp_AbreConversa(const std::string& pTelefone, const std::string& pTexto);

} // namespace core
