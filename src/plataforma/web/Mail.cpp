#include "plataforma/web/Mail.h"
#include "plataforma/sistema/Base64.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <curl/curl.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <random>

namespace web {

namespace {

// An address reaches the SMTP commands and the headers: nothing in it may end a line or a bracket.
std::string EnderecoValido(const std::string& email)
{
    const std::string e = Trim(email);
    const bool ruim = e.empty() || e.find('@') == std::string::npos
        || std::any_of(e.begin(), e.end(), [](unsigned char c) {
               return c <= ' ' || c == 0x7f || c == '<' || c == '>' || c == ',' || c == ';' || c == '"';
           });
    if (ruim)
        throw EMailInvalido("Endereço de e-mail inválido: \"" + e + "\"");
    return e;
}

// Base64 in lines of 76, as MIME bodies take it.
std::string Base64EmLinhas(const std::string& dados)
{
    const std::string b = Base64Codificar(dados);
    std::string r;
    for (size_t i = 0; i < b.size(); i += 76)
        r += b.substr(i, 76) + "\r\n";
    return r;
}

bool AsciiSimples(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c >= ' ' && c < 0x7f; });
}

// A header text: line breaks become blanks (no header can be added through it); other than plain ASCII goes
// as encoded words of at most 45 bytes each, cut between UTF-8 characters.
std::string TextoDeCabecalho(std::string s)
{
    std::replace_if(s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
    if (AsciiSimples(s))
        return s;
    std::string r;
    for (size_t i = 0; i < s.size();) {
        size_t fim = std::min(s.size(), i + 45);
        while (fim < s.size() && fim > i + 1 && (static_cast<unsigned char>(s[fim]) & 0xC0) == 0x80)
            --fim;
        if (!r.empty())
            r += "\r\n ";
        r += "=?UTF-8?B?" + Base64Codificar(s.substr(i, fim - i)) + "?=";
        i = fim;
    }
    return r;
}

std::string NomeEEndereco(const std::string& email, const std::string& nome)
{
    if (nome.empty())
        return email;
    std::string n = TextoDeCabecalho(nome);
    if (AsciiSimples(nome)) {
        std::string q = "\"";
        for (char c : n) {
            if (c == '"' || c == '\\')
                q += '\\';
            q += c;
        }
        n = q + "\"";
    }
    return n + " <" + email + ">";
}

std::string Lista(const auto& enderecos)
{
    std::string r;
    for (const auto& e : enderecos)
        r += (r.empty() ? "" : ",\r\n ") + NomeEEndereco(e.email, e.nome);
    return r;
}

// Day and month names of the Date header are English whatever the locale.
std::string DataDoCabecalho()
{
    static const char* dias[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* meses[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t agora = std::time(nullptr);
    std::tm t{};
    gmtime_r(&agora, &t);
    char b[64];
    std::snprintf(b, sizeof b, "%s, %02d %s %04d %02d:%02d:%02d +0000", dias[t.tm_wday], t.tm_mday, meses[t.tm_mon],
                  t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
    return b;
}

std::string Aleatorio()
{
    static std::mutex trava;
    static std::mt19937_64 gerador{std::random_device{}()};
    std::lock_guard<std::mutex> l(trava);
    char b[40];
    std::snprintf(b, sizeof b, "%016llx%08llx", static_cast<unsigned long long>(gerador()),
                  static_cast<unsigned long long>(gerador() & 0xffffffffu));
    return b;
}

std::string NomeDoArquivo(const std::string& caminho)
{
    const size_t i = caminho.find_last_of("/\\");
    return i == std::string::npos ? caminho : caminho.substr(i + 1);
}

std::string LerArquivo(const std::string& caminho)
{
    std::ifstream f(caminho, std::ios::binary);
    if (!f)
        throw EMailInvalido("Não foi possível ler o anexo \"" + caminho + "\"");
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// An HTML page that declares ISO-8859-1 goes in it, so that the part's charset and the page's own agree: each
// character becomes its byte, one outside the set a character reference the page reads back as it was.
bool DeclaraLatin1(const std::string& html)
{
    std::string minusculo = html;
    std::transform(minusculo.begin(), minusculo.end(), minusculo.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return minusculo.find("charset=iso-8859-1") != std::string::npos;
}

std::string ParaLatin1(const std::string& texto)
{
    std::string r;
    for (size_t i = 0; i < texto.size();) {
        char32_t c = 0;
        const size_t n = Utf8LerCaractere(texto, i, c);
        if (n == 0) {  // not UTF-8: an 8-bit byte already
            r += texto[i++];
            continue;
        }
        i += n;
        if (c < 0x100)
            r += char(c);
        else
            r += "&#" + std::to_string(uint32_t(c)) + ";";
    }
    return r;
}

std::string ParteDeTexto(const std::string& texto, bool html)
{
    if (html && DeclaraLatin1(texto))
        return "Content-Type: text/html; charset=ISO-8859-1\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
               Base64EmLinhas(ParaLatin1(texto));
    return std::string("Content-Type: ") + (html ? "text/html" : "text/plain") +
           "; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" + Base64EmLinhas(texto);
}

std::string Multiparte(const std::string& tipo, const std::vector<std::string>& partes)
{
    // Base64 never holds "_", so no part can contain the boundary.
    const std::string limite = "=_parte_" + Aleatorio();
    std::string r = "Content-Type: multipart/" + tipo + "; boundary=\"" + limite + "\"\r\n\r\n";
    for (const auto& p : partes)
        r += "--" + limite + "\r\n" + p + "\r\n";
    return r + "--" + limite + "--\r\n";
}

bool HostValido(const std::string& h)
{
    return !h.empty() && std::all_of(h.begin(), h.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == '_';
    });
}

struct Leitura {
    const std::string* texto;
    size_t feito = 0;
};

size_t Ler(char* destino, size_t tamanho, size_t n, void* leitura)
{
    auto* l = static_cast<Leitura*>(leitura);
    const size_t k = std::min(tamanho * n, l->texto->size() - l->feito);
    std::memcpy(destino, l->texto->data() + l->feito, k);
    l->feito += k;
    return k;
}

} // namespace

void TACBrMail::AddAddress(const std::string& email, const std::string& nome)
{
    m_para.push_back({EnderecoValido(email), nome});
}

void TACBrMail::AddCC(const std::string& email, const std::string& nome)
{
    m_copias.push_back({EnderecoValido(email), nome});
}

void TACBrMail::AddBCC(const std::string& email)
{
    m_ocultas.push_back({EnderecoValido(email), ""});
}

void TACBrMail::AddReplyTo(const std::string& email, const std::string& nome)
{
    m_responder.push_back({EnderecoValido(email), nome});
}

void TACBrMail::AddAttachment(const std::string& arquivo, const std::string& descricao,
                              TMailAttachmentDisposition disposicao)
{
    m_anexos.push_back({arquivo, descricao, disposicao, false, {}});
}

void TACBrMail::AnexarConteudo(const std::string& conteudo, const std::string& nomeArquivo,
                               const std::string& descricao, TMailAttachmentDisposition disposicao)
{
    m_anexos.push_back({nomeArquivo, descricao, disposicao, true, conteudo});
}

void TACBrMail::Clear()
{
    m_para.clear();
    m_copias.clear();
    m_ocultas.clear();
    m_responder.clear();
    m_anexos.clear();
    Subject.clear();
    Body.clear();
    AltBody.clear();
    IsHTML = false;
}

std::vector<std::string> TACBrMail::Envelope() const
{
    std::vector<std::string> r;
    for (const auto* lista : {&m_para, &m_copias, &m_ocultas})
        for (const auto& e : *lista)
            r.push_back(e.email);
    return r;
}

std::string TACBrMail::MontarMensagem() const
{
    const std::string remetente = From.empty() ? std::string() : EnderecoValido(From);
    std::string m = "Date: " + DataDoCabecalho() + "\r\n";
    if (!remetente.empty())
        m += "From: " + NomeEEndereco(remetente, FromName) + "\r\n";
    if (!m_para.empty())
        m += "To: " + Lista(m_para) + "\r\n";
    if (!m_copias.empty())
        m += "Cc: " + Lista(m_copias) + "\r\n";
    if (!m_responder.empty())
        m += "Reply-To: " + Lista(m_responder) + "\r\n";
    const size_t arroba = remetente.find('@');
    m += "Message-ID: <" + Aleatorio() + "@" + (arroba == std::string::npos ? "localhost" : remetente.substr(arroba + 1)) +
         ">\r\n";
    m += "Subject: " + TextoDeCabecalho(Subject) + "\r\nMIME-Version: 1.0\r\n";

    std::string corpo = AltBody.empty()
        ? ParteDeTexto(Body, IsHTML)
        : Multiparte("alternative", {ParteDeTexto(AltBody, false), ParteDeTexto(Body, IsHTML)});
    if (!m_anexos.empty()) {
        std::vector<std::string> partes{corpo};
        for (const auto& a : m_anexos) {
            const std::string nome = TextoDeCabecalho(NomeDoArquivo(a.arquivo));
            std::string p = "Content-Type: application/octet-stream; name=\"" + nome + "\"\r\n"
                            "Content-Transfer-Encoding: base64\r\n"
                            "Content-Disposition: " + (a.disposicao == adInline ? "inline" : "attachment") +
                            "; filename=\"" + nome + "\"\r\n";
            if (!a.descricao.empty())
                p += "Content-Description: " + TextoDeCabecalho(a.descricao) + "\r\n";
            partes.push_back(p + "\r\n" + Base64EmLinhas(a.emMemoria ? a.conteudo : LerArquivo(a.arquivo)));
        }
        corpo = Multiparte("mixed", partes);
    }
    return m + corpo;
}

std::string TACBrMail::PortaUsada() const
{
    return Port.empty() ? (SetSSL ? "465" : "25") : Port;
}

bool TACBrMail::TlsDesdeOInicio() const
{
    // One setting switches both flags: a submission port (587) only speaks STARTTLS, 465 only TLS from the start.
    return SetSSL && (!SetTLS || PortaUsada() == "465");
}

void TACBrMail::Send()
{
    const std::string porta = PortaUsada();
    const bool portaValida =
        porta.size() <= 5 && std::all_of(porta.begin(), porta.end(), [](unsigned char c) { return std::isdigit(c) != 0; })
        && std::stol(porta) >= 1 && std::stol(porta) <= 65535;
    if (!HostValido(Host) || !portaValida)
        throw EMailInvalido("Servidor de e-mail inválido: \"" + Host + ":" + porta + "\"");
    const std::vector<std::string> destinos = Envelope();
    if (destinos.empty())
        throw EMailInvalido("O e-mail não tem destinatário");
    const std::string mensagem = MontarMensagem();
    const std::string servidor = Host + ":" + porta;

    IniciarCurl();
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        throw ESemResposta("Não foi possível iniciar a conexão com o servidor de e-mail " + servidor);
    CURL* h = curl.get();
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> rcpt(nullptr, curl_slist_free_all);
    for (const auto& d : destinos)
        rcpt.reset(curl_slist_append(rcpt.release(), ("<" + d + ">").c_str()));
    char erro[CURL_ERROR_SIZE] = {};
    const std::string url = (TlsDesdeOInicio() ? "smtps://" : "smtp://") + servidor;
    const std::string de = "<" + (From.empty() ? std::string() : EnderecoValido(From)) + ">";
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, erro);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(ConexaoMs));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(TotalMs));
    curl_easy_setopt(h, CURLOPT_USE_SSL, long(SetSSL || SetTLS ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    if (!CertificadosCA.empty())
        curl_easy_setopt(h, CURLOPT_CAINFO, CertificadosCA.c_str());
    if (!Username.empty()) {
        curl_easy_setopt(h, CURLOPT_USERNAME, Username.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, Password.c_str());
    }
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, de.c_str());
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt.get());
    Leitura leitura{&mensagem};
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, Ler);
    curl_easy_setopt(h, CURLOPT_READDATA, &leitura);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(mensagem.size()));

    const CURLcode rc = curl_easy_perform(h);
    if (rc == CURLE_OK)
        return;
    long codigo = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &codigo);
    const std::string motivo = erro[0] ? erro : curl_easy_strerror(rc);
    if (rc == CURLE_LOGIN_DENIED)
        throw EMailRecusado(codigo, "O servidor de e-mail " + servidor + " recusou o usuário \"" + Username +
                                        "\" ou a senha: " + motivo);
    if (codigo >= 400)
        throw EMailRecusado(codigo, "O servidor de e-mail " + servidor + " recusou a mensagem: " + motivo);
    throw ESemResposta("Sem resposta do servidor de e-mail " + servidor + ": " + motivo);
}

} // namespace web
