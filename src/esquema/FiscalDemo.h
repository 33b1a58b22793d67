// FiscalDemo.h - what the demo stores need to issue NFC-e in the homologation environment, made when the demo
// database is created: a test A1 certificate of each store's CNPJ (a self-signed RSA key in a PKCS#12 with a drawn
// password) and a drawn CSC. Nothing of it is built into the programs.
#pragma once
#include "plataforma/dados/ibc.h"
#include <string>
#include <vector>

namespace esquema {

// The certificate's PKCS#12 bytes for cnpj ("LOJA:<cnpj>" as its holder), sealed with senha; valid from an hour ago
// for dias days.
std::string FiscalDemo_Certificado(const std::string& razao, const std::string& cnpj, const std::string& senha,
                                   int dias = 3650);

// A drawn secret of tamanho characters (capital letters and digits), from a cryptographic random source.
std::string FiscalDemo_Segredo(size_t tamanho);

// Gives every store with a CNPJ and no certificate yet its certificate (LOJA01.NFECERT_ARQUIVO, NFECERT_NUMSERIE,
// NFECERT_SUBJECTNAME), the certificate's password (store parameter NFeCert_Senha) and a CSC (NFCeIdToken
// "000001", NFCeToken), in one transaction; a schema without the certificate's column is left alone. Answers the
// stores' codes.
std::vector<std::string> FiscalDemo_Gravar(TIBCConnection& c);

} // namespace esquema
