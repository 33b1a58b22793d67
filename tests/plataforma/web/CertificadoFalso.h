// CertificadoFalso.h - a self-signed certificate for 127.0.0.1 made for a test's TLS server: the server's
// context, and the PEM file a client trusts (removed with the object). Links OpenSSL::SSL.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <string>
#include <unistd.h>
#include <utility>

// Makes a P-256 key and a certificate signed by that same key, then offers them in two forms: an
// SSL_CTX loaded with both for the server side, and a PEM file with the certificate alone for the
// client to trust. The constructor does all the work and the accessors hand out what it stored.
// The PEM file is deleted in the destructor, so the object must live as long as a client may still
// read that path.
class CertificadoFalso {
public:
    explicit CertificadoFalso(const std::string& prefixo)
    {
        EVP_PKEY* chave = EVP_EC_gen("P-256");
        X509* cert = X509_new();
        // The version field counts from zero, so 2 means X.509 v3, the version that allows the
        // extensions added below.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from an hour ago until a day ahead, so a small clock difference does not reject
        // it.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
        X509_set_pubkey(cert, chave);
        X509_NAME* nome = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                                   -1, -1, 0);
        // The issuer is a copy of the subject, so the name must be filled in first.
        X509_set_issuer_name(cert, nome);
        X509V3_CTX v3;
        X509V3_set_ctx_nodb(&v3);
        X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
        // A client that connects to an IP address checks it against an IP entry here, and CA:TRUE
        // lets the certificate act as its own authority.
        for (const auto& [id, valor] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                        std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, id, valor);
            // The certificate keeps its own copy of the extension, so this one is freed right
            // after.
            X509_add_ext(cert, ext, -1);
            X509_EXTENSION_free(ext);
        }
        // The signature covers the fields and extensions set above, so signing comes last.
        X509_sign(cert, chave, EVP_sha256());

        // Process id and object address keep the names of objects alive at the same time apart.
        m_pem = (std::filesystem::temp_directory_path()
                 / (prefixo + "-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".pem"))
                    .string();
        FILE* f = std::fopen(m_pem.c_str(), "w");
        PEM_write_X509(f, cert);
        std::fclose(f);

        m_ctx = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(m_ctx, cert);
        SSL_CTX_use_PrivateKey(m_ctx, chave);
        // The context holds its own references to the certificate and key.
        X509_free(cert);
        EVP_PKEY_free(chave);
    }

    ~CertificadoFalso()
    {
        SSL_CTX_free(m_ctx);
        std::error_code ec;
        // The error_code overload does not throw if the file is already gone.
        std::filesystem::remove(m_pem, ec);
    }

    // A copy would free the same context and remove the same file twice.
    CertificadoFalso(const CertificadoFalso&) = delete;
    CertificadoFalso& operator=(const CertificadoFalso&) = delete;

    SSL_CTX* Contexto() const { return m_ctx; }
    const std::string& Pem() const { return m_pem; }

private:
    SSL_CTX* m_ctx = nullptr;
    std::string m_pem;
};
