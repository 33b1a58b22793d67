// uCat52VivaNota.h - the conversion of a CAT52 file into the VivaNota file, the conversion of a folder of them,
// and the e-mail of a fiscal file with the company's mail settings.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <string>
#include <vector>

class TIBCQuery;

namespace fiscal {

// The result text of the last conversion: "Arquivo gravado: \r\n" or "Arquivo não gravado: \r\n" and the file.
extern std::string vCat52_ConversaoMsg;

// The register codes of the VivaNota file for the CAT52 ones; empty: the record is not written.
std::string Cat52_CodigoVivaNota(const std::string& pCodigo);
// The VivaNota text of the lines of a CAT52 file (Windows code page), lines joined by CR LF; pNomeArquivo gets
// "<CNPJ>_<serial>_<start date>.TXT" and pMes "YYYY_MM" of the start date. False for a file without its E01 or
// E02 (no state registration of the user to fill in).
bool Cat52_VivaNotaTexto(const std::vector<std::string>& pLinhas, std::string& pTexto, std::string& pNomeArquivo,
                         std::string& pMes);
// The CAT52 file converted into the target folder and signed; with pMoverOrigem the source goes into the month
// folder of its own folder. Leaves vCat52_ConversaoMsg.
bool Cat52_ParaVivaNota(const std::string& pArquivo, const std::string& pPastaDestino, bool pMoverOrigem);
// Every file of the source folder, in name order: pEtapa before each (its name), pLog after each conversion.
// False when the folder had no file ("não foi encontrado arquivos para converter" logged).
bool Cat52_ConverterPasta(const std::string& pPastaOrigem, const std::string& pPastaDestino,
                          const std::function<void(const std::string&)>& pEtapa,
                          const std::function<void(const std::string&)>& pLog);

// The sending step of both e-mails: true when sent; never raises.
bool Email_EnviarArquivo(int pPorta, const std::string& pHost, const std::string& pRemetente,
                         const std::string& pArquivo, bool pHtml, const std::string& pCorpo,
                         const std::string& pAssunto, const std::string& pDestinatarios, bool pSsl,
                         const std::string& pSenha, const std::string& pConta);
// The file to the store's accountant and the store; missing settings, no address and a failed send are told over
// pForm and answer false.
bool ArquivoFiscal_EnviarEmailContador(TForm* pForm, TIBCQuery& pQuery, const std::string& pAssunto,
                                       const std::string& pArquivo, bool pHtml, const std::string& pTexto);
// The same to the given ";"-separated addresses.
bool ArquivoFiscal_EnviarEmail(TForm* pForm, TIBCQuery& pQuery, const std::string& pEmails,
                               const std::string& pArquivo, bool pHtml, const std::string& pTexto,
                               const std::string& pAssunto);

} // namespace fiscal
