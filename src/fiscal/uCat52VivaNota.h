// uCat52VivaNota.h - the conversion of a CAT52 file into the VivaNota file, and the e-mail of a fiscal file to the
// store's accountant.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>

class TIBCQuery;

namespace fiscal {

// The result text of the last conversion: "Arquivo gravado: \r\n" or "Arquivo não gravado: \r\n" and the file.
extern std::string vCat52_ConversaoMsg;

// The CAT52 file converted into the target folder; the conversion is not built yet: nothing is written, the
// source stays where it is, false with "Arquivo não gravado" and the file it would have written.
bool Cat52_ParaVivaNota(const std::string& pArquivo, const std::string& pPastaDestino, bool pMoverOrigem);

// The file sent to the store's accountant with the company's mail settings; sending is not built yet: nothing is
// sent, false.
bool ArquivoFiscal_EnviarEmailContador(TForm* pForm, TIBCQuery& pQuery, const std::string& pAssunto,
                                       const std::string& pArquivo, bool pHtml, const std::string& pTexto);

} // namespace fiscal
