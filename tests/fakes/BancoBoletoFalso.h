// BancoBoletoFalso.h - a bank's boleto web service for tests, on 127.0.0.1 over HTTPS that demands a client
// certificate: the test makes its own authority, which signs the server's certificate and the account's client
// certificate (PEM certificate and key, as banks hand them), and a client certificate of a stranger authority.
// Answers by path as the HTTP fakes do; each request notes whether the client showed a certificate of the
// authority. Links OpenSSL::SSL.
#pragma once
#include "plataforma/web/ServidorHttpFalso.h"
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <pthread.h>
#include <string>
#include <unistd.h>

// A key and certificate; signed by emissor (self-signed when null).
struct ChaveECertificadoFalsos {
    EVP_PKEY* chave = nullptr;
    X509* cert = nullptr;

    ChaveECertificadoFalsos(const char* nome, const ChaveECertificadoFalsos* emissor, bool autoridade, long serie)
    {
        chave = EVP_EC_gen("P-256");
        cert = X509_new();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), serie);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
        X509_set_pubkey(cert, chave);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(nome), -1, -1, 0);
        X509_set_issuer_name(cert, X509_get_subject_name(emissor ? emissor->cert : cert));
        X509V3_CTX v3;
        X509V3_set_ctx_nodb(&v3);
        X509V3_set_ctx(&v3, emissor ? emissor->cert : cert, cert, nullptr, nullptr, 0);
        auto ext = [&](int id, const char* v) {
            X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &v3, id, v);
            X509_add_ext(cert, e, -1);
            X509_EXTENSION_free(e);
        };
        ext(NID_basic_constraints, autoridade ? "critical,CA:TRUE" : "critical,CA:FALSE");
        if (!autoridade && std::string(nome) == "127.0.0.1")
            ext(NID_subject_alt_name, "IP:127.0.0.1");
        X509_sign(cert, emissor ? emissor->chave : chave, EVP_sha256());
    }
    ~ChaveECertificadoFalsos()
    {
        X509_free(cert);
        EVP_PKEY_free(chave);
    }
    ChaveECertificadoFalsos(const ChaveECertificadoFalsos&) = delete;
    ChaveECertificadoFalsos& operator=(const ChaveECertificadoFalsos&) = delete;

    std::string CertificadoPem() const
    {
        BIO* b = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(b, cert);
        return Ler(b);
    }
    std::string ChavePem() const
    {
        BIO* b = BIO_new(BIO_s_mem());
        PEM_write_bio_PrivateKey(b, chave, nullptr, nullptr, 0, nullptr, nullptr);
        return Ler(b);
    }

private:
    static std::string Ler(BIO* b)
    {
        char* p = nullptr;
        const long n = BIO_get_mem_data(b, &p);
        std::string s(p, size_t(n));
        BIO_free(b);
        return s;
    }
};

class BancoBoletoFalso : public RespostasHttpFalsas {
public:
    BancoBoletoFalso()
        : m_ac("AC de teste", nullptr, true, 1), m_servidor("127.0.0.1", &m_ac, false, 2),
          m_cliente("Conta de teste", &m_ac, false, 3), m_acEstranha("AC estranha", nullptr, true, 4),
          m_estranho("Estranho", &m_acEstranha, false, 5)
    {
        m_pemAc = (std::filesystem::temp_directory_path() /
                   ("banco-falso-ac-" + std::to_string(::getpid()) + "-" +
                    std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".pem"))
                      .string();
        FILE* f = std::fopen(m_pemAc.c_str(), "w");
        PEM_write_X509(f, m_ac.cert);
        std::fclose(f);
        m_ctx = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(m_ctx, m_servidor.cert);
        SSL_CTX_use_PrivateKey(m_ctx, m_servidor.chave);
        X509_STORE_add_cert(SSL_CTX_get_cert_store(m_ctx), m_ac.cert);
        SSL_CTX_set_verify(m_ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
        Escutar();
        m_fio = std::thread([this] { Servir(); });
    }
    ~BancoBoletoFalso()
    {
        PedirParada();
        m_fio.join();
        Fechar();
        SSL_CTX_free(m_ctx);
        std::error_code ec;
        std::filesystem::remove(m_pemAc, ec);
    }

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(m_porta); }
    // The authority's PEM file: what the client trusts for the server.
    const std::string& Autoridade() const { return m_pemAc; }
    std::string CertificadoCliente() const { return m_cliente.CertificadoPem(); }
    std::string ChaveCliente() const { return m_cliente.ChavePem(); }
    std::string CertificadoEstranho() const { return m_estranho.CertificadoPem(); }
    std::string ChaveEstranha() const { return m_estranho.ChavePem(); }
    // TLS handshakes refused (no client certificate, or one of another authority).
    int Recusados() const { return m_recusados; }

private:
    void Servir()
    {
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
            else {
                ++m_recusados;
                ERR_clear_error();
            }
            SSL_shutdown(ssl);
            SSL_free(ssl);
            ::close(c);
        }
    }

    ChaveECertificadoFalsos m_ac, m_servidor, m_cliente, m_acEstranha, m_estranho;
    std::string m_pemAc;
    SSL_CTX* m_ctx = nullptr;
    std::atomic<int> m_recusados{0};
    std::thread m_fio;
};
