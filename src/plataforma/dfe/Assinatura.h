// Assinatura.h - XML signatures of the fiscal documents: the enveloped signature of an element by its Id
// (C14N, RSA-SHA1, SHA-1 digest, the certificate in KeyInfo), made with the key of the store's A1 certificate read
// from the PKCS#12 bytes in memory, and its verification.
#pragma once
#include "plataforma/sistema/Excecoes.h"
#include <memory>
#include <string>

namespace dfe {

// The document cannot be signed: no element of that name with an Id, a key that does not sign, a broken XML.
class EAssinatura : public Exception {
public:
    using Exception::Exception;
};

// The key and certificate of a PKCS#12, loaded once and used for many signatures. The password goes to the
// cryptography library only; no file is written.
class TAssinador {
public:
    // Raises ECertificado (Certificado.h) when the bytes are no certificate with that password.
    TAssinador(const std::string& pPfx, const std::string& pSenha);
    ~TAssinador();
    TAssinador(const TAssinador&) = delete;
    TAssinador& operator=(const TAssinador&) = delete;

    // The text with a Signature appended to the parent of the first element pElemento ("infNFe", "infEvento",
    // "infInut"), referring to its Id. An existing Signature of that parent is replaced.
    std::string Assinar(const std::string& pXml, const std::string& pElemento = "infNFe") const;

    struct Dados;

private:
    std::unique_ptr<Dados> m;
};

// Verifies the first Signature of the text against the certificate it carries: the digest of the referred
// element and the signature value. False with pMotivo saying why.
bool Assinatura_Verificar(const std::string& pXml, std::string& pMotivo);

// The DigestValue of the first Signature of the text (base64), empty without one.
std::string Assinatura_DigestValue(const std::string& pXml);

// The library's one set-up; every routine here calls it.
void Assinatura_Iniciar();

} // namespace dfe
