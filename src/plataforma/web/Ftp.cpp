#include "plataforma/web/Ftp.h"
#include <QSaveFile>
#include <QString>
#include <curl/curl.h>

namespace web {

EFtpResposta::EFtpResposta(long codigo, const std::string& texto) : Exception(texto), m_codigo(codigo)
{
}

// The logged-in connection lives in the multi handle's cache between requests. The easy handle goes first (members
// end in reverse order); the connection, still in the cache, says QUIT when the multi handle goes.
struct ClienteFtp::Sessao {
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, void (*)(CURL*)> curl{curl_easy_init(), curl_easy_cleanup};
    char erro[CURL_ERROR_SIZE] = {};
};

namespace {

// The address of a path on the server, its characters escaped; the account never goes in it.
std::string FtpEndereco(const std::string& host, int porta, const std::string& caminho)
{
    std::unique_ptr<CURLU, void (*)(CURLU*)> u(curl_url(), curl_url_cleanup);
    if (!u || curl_url_set(u.get(), CURLUPART_SCHEME, "ftp", 0) != CURLUE_OK
        || curl_url_set(u.get(), CURLUPART_HOST, host.c_str(), 0) != CURLUE_OK
        || curl_url_set(u.get(), CURLUPART_PORT, std::to_string(porta).c_str(), 0) != CURLUE_OK
        || curl_url_set(u.get(), CURLUPART_PATH, caminho.c_str(), CURLU_URLENCODE) != CURLUE_OK)
        throw ESemResposta("Servidor FTP inválido: \"" + host + "\"");
    char* texto = nullptr;
    if (curl_url_get(u.get(), CURLUPART_URL, &texto, 0) != CURLUE_OK)
        throw ESemResposta("Servidor FTP inválido: \"" + host + "\"");
    std::string url = texto;
    curl_free(texto);
    return url;
}

// A name stays one name of the current folder and one argument of one command.
void FtpConferirNome(const std::string& nome)
{
    if (nome.empty() || nome.find_first_of(std::string("/\\\r\n\0", 5)) != std::string::npos)
        throw EFtpResposta(501, "Nome de arquivo inválido para o servidor FTP: \"" + nome + "\"");
}

size_t FtpParaTexto(char* dados, size_t tamanho, size_t n, void* destino)
{
    static_cast<std::string*>(destino)->append(dados, tamanho * n);
    return tamanho * n;
}

size_t FtpParaArquivo(char* dados, size_t tamanho, size_t n, void* destino)
{
    const auto bytes = qint64(tamanho * n);
    return static_cast<QSaveFile*>(destino)->write(dados, bytes) == bytes ? tamanho * n : 0;
}

} // namespace

ClienteFtp::ClienteFtp() = default;

ClienteFtp::~ClienteFtp() = default;

void* ClienteFtp::Preparar(const std::string& caminho)
{
    IniciarCurl();
    if (!m_sessao)
        m_sessao = std::make_unique<Sessao>();
    CURL* h = m_sessao->curl.get();
    if (!h || !m_sessao->multi)
        throw ESemResposta("Não foi possível iniciar a conexão com o servidor FTP " + Host);
    // A reset keeps the logged-in connection of the handle: the next request goes on it.
    curl_easy_reset(h);
    m_sessao->erro[0] = '\0';
    curl_easy_setopt(h, CURLOPT_URL, FtpEndereco(Host, Port, caminho).c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(h, CURLOPT_USERNAME, Username.c_str());
    curl_easy_setopt(h, CURLOPT_PASSWORD, Password.c_str());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, m_sessao->erro);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(ConexaoMs));
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, long((RespostaMs + 999) / 1000));
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, long((SemProgressoMs + 999) / 1000));
    if (!Passive)
        curl_easy_setopt(h, CURLOPT_FTPPORT, "-");
    return h;
}

namespace {

// Runs the request on the session's multi handle. The library does not wake a waiting caller when it opens the
// data connection, so the waits are short.
CURLcode FtpExecutar(CURLM* multi, CURL* h)
{
    if (curl_multi_add_handle(multi, h) != CURLM_OK)
        return CURLE_FAILED_INIT;
    CURLcode rc = CURLE_OK;
    for (int ativos = 1; ativos;) {
        if (curl_multi_perform(multi, &ativos) != CURLM_OK) {
            rc = CURLE_FAILED_INIT;
            break;
        }
        if (ativos)
            curl_multi_poll(multi, nullptr, 0, 20, nullptr);
    }
    int restantes = 0;
    while (CURLMsg* m = curl_multi_info_read(multi, &restantes))
        if (m->msg == CURLMSG_DONE && m->easy_handle == h)
            rc = m->data.result;
    curl_multi_remove_handle(multi, h);
    return rc;
}

} // namespace

void ClienteFtp::Executar(void* h, const std::string& oQue)
{
    const CURLcode rc = FtpExecutar(m_sessao->multi.get(), static_cast<CURL*>(h));
    if (rc == CURLE_OK)
        return;
    const std::string motivo = m_sessao->erro[0] ? m_sessao->erro : curl_easy_strerror(rc);
    long codigo = 0;
    curl_easy_getinfo(static_cast<CURL*>(h), CURLINFO_RESPONSE_CODE, &codigo);
    // A reply of the 4xx/5xx families is the server's no; anything else is a server that did not answer.
    if (codigo >= 400)
        throw EFtpResposta(codigo, "O servidor FTP " + Host + " recusou " + oQue + " (" + std::to_string(codigo)
                                       + "): " + motivo);
    throw ESemResposta("Sem resposta do servidor FTP " + Host + " em " + oQue + ": " + motivo);
}

void ClienteFtp::Connect()
{
    m_conectado = false;
    if (Host.empty())
        throw ESemResposta("Servidor FTP não informado");
    void* h = Preparar("/");
    // Login and nothing more: the connection stays open in the handle for the next requests.
    curl_easy_setopt(static_cast<CURL*>(h), CURLOPT_NOBODY, 1L);
    Executar(h, "o acesso");
    m_conectado = true;
}

void ClienteFtp::Disconnect()
{
    m_sessao.reset();
    m_conectado = false;
}

void ClienteFtp::Get(const std::string& nomeRemoto, const std::string& arquivoLocal)
{
    FtpConferirNome(nomeRemoto);
    if (!m_conectado)
        throw ESemResposta("Não conectado ao servidor FTP");
    QSaveFile arquivo(QString::fromStdString(arquivoLocal));
    if (!arquivo.open(QIODevice::WriteOnly))
        throw Exception("Não foi possível criar \"" + arquivoLocal + "\": " + arquivo.errorString().toStdString());
    void* h = Preparar("/" + nomeRemoto);
    curl_easy_setopt(static_cast<CURL*>(h), CURLOPT_WRITEFUNCTION, FtpParaArquivo);
    curl_easy_setopt(static_cast<CURL*>(h), CURLOPT_WRITEDATA, &arquivo);
    Executar(h, "o arquivo " + nomeRemoto);
    if (!arquivo.commit())
        throw Exception("Não foi possível gravar \"" + arquivoLocal + "\": " + arquivo.errorString().toStdString());
}

std::string ClienteFtp::List(const std::string& nome)
{
    FtpConferirNome(nome);
    if (!m_conectado)
        throw ESemResposta("Não conectado ao servidor FTP");
    std::string texto;
    void* h = Preparar("/");
    curl_easy_setopt(static_cast<CURL*>(h), CURLOPT_CUSTOMREQUEST, ("LIST " + nome).c_str());
    curl_easy_setopt(static_cast<CURL*>(h), CURLOPT_WRITEFUNCTION, FtpParaTexto);
    curl_easy_setopt(static_cast<CURL*>(h), CURLOPT_WRITEDATA, &texto);
    Executar(h, "a lista de " + nome);
    return texto;
}

} // namespace web
