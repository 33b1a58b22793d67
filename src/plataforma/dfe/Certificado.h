// Certificado.h - the store's A1 certificate (a PKCS#12 file): read with its password, its holder and validity.
#pragma once
#include "plataforma/sistema/Excecoes.h"
#include <ctime>
#include <string>

namespace dfe {

// The file cannot be read as a certificate with that password. The text never holds the password.
class ECertificado : public Exception {
public:
    using Exception::Exception;
};

struct TCertificadoA1 {
    std::string Titular;  // the subject's common name
    std::string Cnpj;     // the 14 characters after the last ":" of the common name, when there are such
    std::string NumeroSerie;
    std::time_t ValidoDe = 0;
    std::time_t ValidoAte = 0;
};

TCertificadoA1 Certificado_Ler(const std::string& pArquivo, const std::string& pSenha);
// The same from the PKCS#12 bytes in memory (the store's record); no file is written.
TCertificadoA1 Certificado_LerDados(const std::string& pPfx, const std::string& pSenha);

// Readable and valid at pAgora; otherwise pMotivo says why.
bool Certificado_Valido(const std::string& pArquivo, const std::string& pSenha, std::time_t pAgora,
                        std::string& pMotivo);

} // namespace dfe
