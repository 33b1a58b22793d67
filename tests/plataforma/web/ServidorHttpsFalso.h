// ServidorHttpsFalso.h - the HTTPS twin of ServidorHttpFalso for tests: a self-signed certificate for
// 127.0.0.1 made at start (its PEM file is what a client trusts), fixed answers by path, one request per
// connection, served on a thread of its own until the object goes. Links OpenSSL::SSL.
#pragma once
#include "plataforma/web/ServidorHttpFalso.h"
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <pthread.h>
#include <string>
#include <utility>

class ServidorHttpsFalso : public RespostasHttpFalsas {
public:
    ServidorHttpsFalso()
    {
        CriarCertificado();
        Escutar();
        m_fio = std::thread([this] { Servir(); });
    }

    ~ServidorHttpsFalso()
    {
        PedirParada();
        m_fio.join();
        Fechar();
        SSL_CTX_free(m_ctx);
        std::error_code ec;
        std::filesystem::remove(m_pem, ec);
    }

    ServidorHttpsFalso(const ServidorHttpsFalso&) = delete;
    ServidorHttpsFalso& operator=(const ServidorHttpsFalso&) = delete;

    std::string Url(const std::string& caminho) const
    {
        return "https://127.0.0.1:" + std::to_string(m_porta) + caminho;
    }
    // The PEM file of the server's certificate, to trust it.
    std::string Certificado() const { return m_pem; }

private:
    void CriarCertificado()
    {
        EVP_PKEY* chave = EVP_EC_gen("P-256");
        X509* cert = X509_new();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
        X509_set_pubkey(cert, chave);
        X509_NAME* nome = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                                   -1, -1, 0);
        X509_set_issuer_name(cert, nome);
        X509V3_CTX v3;
        X509V3_set_ctx_nodb(&v3);
        X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
        for (const auto& [id, valor] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                        std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, id, valor);
            X509_add_ext(cert, ext, -1);
            X509_EXTENSION_free(ext);
        }
        X509_sign(cert, chave, EVP_sha256());

        m_pem = (std::filesystem::temp_directory_path()
                 / ("mervan-https-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".pem"))
                    .string();
        FILE* f = std::fopen(m_pem.c_str(), "w");
        PEM_write_X509(f, cert);
        std::fclose(f);

        m_ctx = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(m_ctx, cert);
        SSL_CTX_use_PrivateKey(m_ctx, chave);
        X509_free(cert);
        EVP_PKEY_free(chave);
    }

    void Servir()
    {
        // A client that hangs up mid-answer (a download cut at its size limit) makes the write fail here
        // instead of ending the test program.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        for (int c; (c = Aceitar()) >= 0;) {
            SSL* ssl = SSL_new(m_ctx);
            SSL_set_fd(ssl, c);
            if (SSL_accept(ssl) == 1)
                Atender([ssl](char* b, size_t n) { return long(SSL_read(ssl, b, int(std::min<size_t>(n, 1 << 16)))); },
                        [ssl](const char* b, size_t n) { return long(SSL_write(ssl, b, int(std::min<size_t>(n, 1 << 16)))); });
            else
                ERR_clear_error();
            SSL_shutdown(ssl);
            SSL_free(ssl);
            ::close(c);
        }
    }

    SSL_CTX* m_ctx = nullptr;
    std::string m_pem;
    std::thread m_fio;
};
