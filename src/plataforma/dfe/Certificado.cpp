#include "plataforma/dfe/Certificado.h"
#include <fstream>
#include <iterator>
#include <memory>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

namespace dfe {

namespace {

std::time_t Instante(const ASN1_TIME* t)
{
    struct tm tm {};
    if (!t || ASN1_TIME_to_tm(t, &tm) != 1)
        return 0;
    return timegm(&tm);
}

std::string NomeComum(X509* cert)
{
    char buf[512] = {};
    X509_NAME_get_text_by_NID(X509_get_subject_name(cert), NID_commonName, buf, sizeof buf - 1);
    return buf;
}

} // namespace

TCertificadoA1 Certificado_Ler(const std::string& pArquivo, const std::string& pSenha)
{
    std::ifstream f(pArquivo, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (!f && bytes.empty())
        throw ECertificado("O arquivo do certificado não foi encontrado.");
    return Certificado_LerDados(bytes, pSenha);
}

TCertificadoA1 Certificado_LerDados(const std::string& bytes, const std::string& pSenha)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::unique_ptr<PKCS12, void (*)(PKCS12*)> p12(d2i_PKCS12(nullptr, &p, long(bytes.size())), PKCS12_free);
    EVP_PKEY* chave = nullptr;
    X509* cert = nullptr;
    const bool lido = p12 && PKCS12_parse(p12.get(), pSenha.c_str(), &chave, &cert, nullptr) == 1 && cert;
    ERR_clear_error();
    EVP_PKEY_free(chave);
    std::unique_ptr<X509, void (*)(X509*)> c(cert, X509_free);
    if (!lido)
        throw ECertificado("O certificado não pôde ser lido: arquivo inválido ou senha incorreta.");
    TCertificadoA1 r;
    r.Titular = NomeComum(cert);
    if (const auto i = r.Titular.rfind(':'); i != std::string::npos && r.Titular.size() - i - 1 == 14)
        r.Cnpj = r.Titular.substr(i + 1);
    if (BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get_serialNumber(cert), nullptr)) {
        if (char* hex = BN_bn2hex(bn)) {
            r.NumeroSerie = hex;
            OPENSSL_free(hex);
        }
        BN_free(bn);
    }
    r.ValidoDe = Instante(X509_get0_notBefore(cert));
    r.ValidoAte = Instante(X509_get0_notAfter(cert));
    return r;
}

bool Certificado_Valido(const std::string& pArquivo, const std::string& pSenha, std::time_t pAgora,
                        std::string& pMotivo)
{
    pMotivo.clear();
    try {
        const TCertificadoA1 c = Certificado_Ler(pArquivo, pSenha);
        if (pAgora < c.ValidoDe)
            pMotivo = "O certificado ainda não é válido.";
        else if (pAgora >= c.ValidoAte)
            pMotivo = "O certificado está vencido.";
    } catch (const ECertificado& e) {
        pMotivo = e.what();
    }
    return pMotivo.empty();
}

} // namespace dfe
