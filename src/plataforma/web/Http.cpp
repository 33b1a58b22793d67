#include "plataforma/web/Http.h"
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace web {

EHttpStatus::EHttpStatus(long status, const std::string& texto)
    : Exception(texto), m_status(status)
{
}

void IniciarCurl()
{
    static std::once_flag uma;
    std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

namespace {

struct Destino {
    std::string* corpo;
    std::size_t limite;
    bool excedido = false;
};

size_t Receber(char* dados, size_t tamanho, size_t n, void* destino)
{
    auto* d = static_cast<Destino*>(destino);
    if (d->limite && d->corpo->size() + tamanho * n > d->limite) {
        d->excedido = true;
        return 0;  // ends the transfer
    }
    d->corpo->append(dados, tamanho * n);
    return tamanho * n;
}

// Keeps the last status line: after a redirect or a "100 Continue" the final answer's.
size_t Cabecalho(char* dados, size_t tamanho, size_t n, void* destino)
{
    std::string linha(dados, tamanho * n);
    if (linha.rfind("HTTP/", 0) == 0) {
        while (!linha.empty() && (linha.back() == '\r' || linha.back() == '\n'))
            linha.pop_back();
        *static_cast<std::string*>(destino) = linha;
    }
    return tamanho * n;
}

int Progresso(void* cliente, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* c = static_cast<const ClienteHttp*>(cliente);
    return c->AoProgredir && !c->AoProgredir() ? 1 : 0;
}

} // namespace

RespostaHttp ClienteHttp::Get(const std::string& endereco) const
{
    return Requisitar("GET", endereco, nullptr, "");
}

RespostaHttp ClienteHttp::Post(const std::string& endereco, const std::string& corpo,
                               const std::string& tipoConteudo) const
{
    return Requisitar("POST", endereco, &corpo, tipoConteudo);
}

RespostaHttp ClienteHttp::Requisitar(const std::string& metodo, const std::string& endereco, const std::string* corpo,
                                     const std::string& tipoConteudo) const
{
    IniciarCurl();
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        throw ESemResposta("Não foi possível iniciar a conexão com " + endereco);
    RespostaHttp r;
    char erro[CURL_ERROR_SIZE] = {};
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, endereco.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, erro);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(ConexaoMs));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(TotalMs));
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, long((SemProgressoMs + 999) / 1000));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Receber);
    Destino destino{&r.corpo, LimiteBytes};
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &destino);
    if (LimiteBytes)
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(LimiteBytes));
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, Cabecalho);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &r.linhaDeStatus);
    if (!CertificadosCA.empty())
        curl_easy_setopt(h, CURLOPT_CAINFO, CertificadosCA.c_str());
    curl_blob pem{const_cast<char*>(Certificado.Pem.data()), Certificado.Pem.size(), CURL_BLOB_COPY};
    curl_blob chavePem{const_cast<char*>(Certificado.ChavePem.data()), Certificado.ChavePem.size(), CURL_BLOB_COPY};
    if (!Certificado.Pem.empty() || !Certificado.ArquivoPem.empty()) {
        curl_easy_setopt(h, CURLOPT_SSLCERTTYPE, "PEM");
        curl_easy_setopt(h, CURLOPT_SSLKEYTYPE, "PEM");
        if (!Certificado.Pem.empty())
            curl_easy_setopt(h, CURLOPT_SSLCERT_BLOB, &pem);
        else
            curl_easy_setopt(h, CURLOPT_SSLCERT, Certificado.ArquivoPem.c_str());
        if (!Certificado.ChavePem.empty())
            curl_easy_setopt(h, CURLOPT_SSLKEY_BLOB, &chavePem);
        else if (!Certificado.ArquivoChavePem.empty())
            curl_easy_setopt(h, CURLOPT_SSLKEY, Certificado.ArquivoChavePem.c_str());
        if (!Certificado.Senha.empty())
            curl_easy_setopt(h, CURLOPT_KEYPASSWD, Certificado.Senha.c_str());
    } else if (!Certificado.Dados.empty()) {
        curl_blob blob{const_cast<char*>(Certificado.Dados.data()), Certificado.Dados.size(), CURL_BLOB_COPY};
        curl_easy_setopt(h, CURLOPT_SSLCERTTYPE, "P12");
        curl_easy_setopt(h, CURLOPT_SSLCERT_BLOB, &blob);
        curl_easy_setopt(h, CURLOPT_KEYPASSWD, Certificado.Senha.c_str());
    } else if (!Certificado.Arquivo.empty()) {
        curl_easy_setopt(h, CURLOPT_SSLCERTTYPE, "P12");
        curl_easy_setopt(h, CURLOPT_SSLCERT, Certificado.Arquivo.c_str());
        curl_easy_setopt(h, CURLOPT_KEYPASSWD, Certificado.Senha.c_str());
    }
    if (TlsMinimo == 12)
        curl_easy_setopt(h, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    else if (TlsMinimo == 13)
        curl_easy_setopt(h, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_3));
    if (!Proxy.empty()) {
        curl_easy_setopt(h, CURLOPT_PROXY, Proxy.c_str());
        if (!ProxyUsuario.empty()) {
            curl_easy_setopt(h, CURLOPT_PROXYUSERNAME, ProxyUsuario.c_str());
            curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, ProxySenha.c_str());
        }
    }
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> cabecalhos(nullptr, curl_slist_free_all);
    auto acrescentar = [&](const std::string& linha) {
        curl_slist* lista = curl_slist_append(cabecalhos.get(), linha.c_str());
        if (!lista)
            throw ESemResposta("Não foi possível montar a requisição a " + endereco);
        cabecalhos.release();
        cabecalhos.reset(lista);
    };
    if (metodo != "GET") {
        // Anything but a GET goes once: a redirect never turns it into another request.
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
        if (metodo == "POST")
            curl_easy_setopt(h, CURLOPT_POST, 1L);
        else
            curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, metodo.c_str());
    }
    if (corpo) {
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, corpo->data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(corpo->size()));
        acrescentar("Content-Type: " + tipoConteudo);
        acrescentar("Expect:");
    } else if (metodo == "POST") {
        // An empty body, never one read from the standard input.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, "");
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(0));
    }
    for (const std::string& linha : Cabecalhos)
        acrescentar(linha);
    if (cabecalhos)
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, cabecalhos.get());
    if (AoProgredir) {
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, Progresso);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    }
    const CURLcode rc = curl_easy_perform(h);
    if (destino.excedido || rc == CURLE_FILESIZE_EXCEEDED)
        throw ELimiteExcedido("A resposta de " + endereco + " passa de " + std::to_string(LimiteBytes) + " bytes");
    if (rc != CURLE_OK)
        throw ESemResposta("Sem resposta de " + endereco + ": " + (erro[0] ? erro : curl_easy_strerror(rc)));
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &r.status);
    return r;
}

std::string ClienteHttp::Baixar(const std::string& endereco) const
{
    RespostaHttp r = Get(endereco);
    if (r.status < 200 || r.status > 299)
        throw EHttpStatus(r.status, "HTTP " + std::to_string(r.status) + " em " + endereco);
    return std::move(r.corpo);
}

} // namespace web
