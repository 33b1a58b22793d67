/*
 * Reads a PKCS#12 certificate into a TCertificadoA1 and judges its validity at a given time.
 * Certificado_Valido calls Certificado_Ler, which loads the file and hands its bytes to
 * Certificado_LerDados; that one parses through LerPfx unless the digest of bytes and password
 * matches the last successful read. The single remembered result is shared by the process under a
 * mutex. Unreadable input raises ECertificado, which only Certificado_Valido turns into a text.
 */
#include "plataforma/dfe/Certificado.h"
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <openssl/evp.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

namespace dfe {

namespace {

// The time is taken as UTC through timegm. The null test matters because ASN1_TIME_to_tm reads
// null as the current time; 0 stands for a time that could not be read.
std::time_t Instante(const ASN1_TIME* t)
{
    struct tm tm {};
    if (!t || ASN1_TIME_to_tm(t, &tm) != 1)
        return 0;
    return timegm(&tm);
}

std::string NomeComum(X509* cert)
{
    // The zeroed buffer makes a subject without a common name come back as an empty string.
    char buf[512] = {};
    X509_NAME_get_text_by_NID(X509_get_subject_name(cert), NID_commonName, buf, sizeof buf - 1);
    return buf;
}

// The digest of the file's bytes and its password: what the last read was of, without keeping the password.
std::string ChaveDaLeitura(const std::string& pPfx, const std::string& pSenha)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // A zero byte goes between the two parts, so that "ab" with "c" and "a" with "bc" give
    // different digests.
    const unsigned char zero = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), pPfx.data(), pPfx.size()) != 1 || EVP_DigestUpdate(ctx.get(), &zero, 1) != 1 ||
        EVP_DigestUpdate(ctx.get(), pSenha.data(), pSenha.size()) != 1 || EVP_DigestFinal_ex(ctx.get(), md, &n) != 1)
        return {};
    return std::string(reinterpret_cast<const char*>(md), n);
}

// Every document of a sale reads the same certificate several times; its parse is the costly part.
struct UltimaLeitura {
    std::mutex m;
    std::string chave;
    TCertificadoA1 dados;
};
UltimaLeitura& Ultima()
{
    static UltimaLeitura u;
    return u;
}

TCertificadoA1 LerPfx(const std::string& bytes, const std::string& pSenha);

} // namespace

TCertificadoA1 Certificado_Ler(const std::string& pArquivo, const std::string& pSenha)
{
    std::ifstream f(pArquivo, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The iterators leave the stream's state alone, so !f means that the open failed. An existing
    // but empty file goes on and fails in the parse instead.
    if (!f && bytes.empty())
        throw ECertificado("O arquivo do certificado não foi encontrado.");
    return Certificado_LerDados(bytes, pSenha);
}

TCertificadoA1 Certificado_LerDados(const std::string& bytes, const std::string& pSenha)
{
    const std::string chave = ChaveDaLeitura(bytes, pSenha);
    UltimaLeitura& u = Ultima();
    {
        const std::lock_guard<std::mutex> trava(u.m);
        // An empty key means that the digest failed; it never matches, so such a read is parsed
        // again.
        if (!chave.empty() && chave == u.chave)
            return u.dados;
    }
    // The parse runs outside the lock: two threads may both parse, and the last one is remembered.
    // When it throws, the earlier entry stays.
    TCertificadoA1 r = LerPfx(bytes, pSenha);
    const std::lock_guard<std::mutex> trava(u.m);
    u.chave = chave;
    u.dados = r;
    return r;
}

namespace {

TCertificadoA1 LerPfx(const std::string& bytes, const std::string& pSenha)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::unique_ptr<PKCS12, void (*)(PKCS12*)> p12(d2i_PKCS12(nullptr, &p, long(bytes.size())), PKCS12_free);
    EVP_PKEY* chave = nullptr;
    X509* cert = nullptr;
    const bool lido = p12 && PKCS12_parse(p12.get(), pSenha.c_str(), &chave, &cert, nullptr) == 1 && cert;
    // Errors left in OpenSSL's per-thread queue could be taken for those of a later call.
    ERR_clear_error();
    // Only the certificate's data is wanted, so the private key is released at once, on failure
    // too.
    EVP_PKEY_free(chave);
    std::unique_ptr<X509, void (*)(X509*)> c(cert, X509_free);
    if (!lido)
        throw ECertificado("O certificado não pôde ser lido: arquivo inválido ou senha incorreta.");
    TCertificadoA1 r;
    r.Titular = NomeComum(cert);
    // "LOJA LTDA:12345678000195" has 14 characters after the last colon and gives the Cnpj; a tail
    // of 11 leaves it empty.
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

} // namespace

bool Certificado_Valido(const std::string& pArquivo, const std::string& pSenha, std::time_t pAgora,
                        std::string& pMotivo)
{
    pMotivo.clear();
    try {
        const TCertificadoA1 c = Certificado_Ler(pArquivo, pSenha);
        // The first second of the validity counts as valid, the final one already as expired.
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
