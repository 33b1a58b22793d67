// ServidorHttpsFalso.h - the HTTPS twin of ServidorHttpFalso for tests: a self-signed certificate for
// 127.0.0.1 made at start (its PEM file is what a client trusts), fixed answers by path, one request per
// connection, served on a thread of its own until the object goes. Links OpenSSL::SSL.
#pragma once
#include "plataforma/web/CertificadoFalso.h"
#include "plataforma/web/ServidorHttpFalso.h"
#include <algorithm>
#include <csignal>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <pthread.h>
#include <string>

class ServidorHttpsFalso : public RespostasHttpFalsas {
public:
    // On a free port of 127.0.0.1, or on porta.
    explicit ServidorHttpsFalso(int porta = 0)
    {
        Escutar(porta);
        m_fio = std::thread([this] { Servir(); });
    }

    ~ServidorHttpsFalso()
    {
        PedirParada();
        m_fio.join();
        Fechar();
    }

    ServidorHttpsFalso(const ServidorHttpsFalso&) = delete;
    ServidorHttpsFalso& operator=(const ServidorHttpsFalso&) = delete;

    std::string Url(const std::string& caminho) const
    {
        return "https://127.0.0.1:" + std::to_string(m_porta) + caminho;
    }
    // The PEM file of the server's certificate, to trust it.
    std::string Certificado() const { return m_certificado.Pem(); }

private:
    void Servir()
    {
        // A client that hangs up mid-answer (a download cut at its size limit) makes the write fail here
        // instead of ending the test program.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        for (int c; (c = Aceitar()) >= 0;) {
            SSL* ssl = SSL_new(m_certificado.Contexto());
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

    CertificadoFalso m_certificado{"mervan-https"};
    std::thread m_fio;
};
