// WebServ.WhatsApp.Free.Php.cpp
#include "fidelidade/WebServ.WhatsApp.Free.Php.h"
#include "core/biblioteca.h"
#include "core/bibliotecaFormsDialogs.h"
#include "plataforma/sistema/Base64.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaContatos.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/StdCtrls.h"
#include "plataforma/web/Http.h"
#include "plataforma/web/Json.h"
#include "plataforma/windows/Registro.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include <nlohmann/json.hpp>

namespace fidelidade {

namespace {

using nlohmann::json;

bool Sessao(TWhatsAppFreePhp_TipoReq t) { return t == ZapStart || t == ZapGeraQrcode || t == ZapClose; }

std::string MensagemDeFalha(TWhatsAppFreePhp_TipoReq t)
{
    switch (t) {
    case ZapStart: return "Não foi possível gerar conectar";
    case ZapGeraQrcode: return "Não foi possível gerar QrCode";
    case ZapEviarMensagem: return "Mensagem não foi enviada";
    case ZapEviarMsgComArquivo: return "Arquivo não foi enviado";
    case ZapClose: return "Conexão foi interrompida";
    }
    return "Erro não definido";
}

std::string Rotulo(TWhatsAppFreePhp_TipoReq t, const std::string& m)
{
    if (m == "STARTING") return "Conectando ao WhatsApp";
    if (m == "CONNECTED") return "WhatsApp Conectado";
    if (m == "PAIRING") return "Houve interrupção";
    if (m == "CLOSED") return "WhatsApp desconectado";
    if (m == "QRCODE") return t == ZapStart ? "Gerando QrCode" : "Leia o QrCode";
    return m;
}

// The status timer and the wait panel as they were before the request, however it ends.
struct TPainelSuspenso {
    TTimer* timer;
    bool antes;
    bool aguardeAntes;
    explicit TPainelSuspenso(TTimer* t)
        : timer(t), antes(t && t->Enabled()), aguardeAntes(core::Aguarde_Aberto())
    {
        if (timer)
            timer->Enabled(false);
    }
    ~TPainelSuspenso()
    {
        if (!aguardeAntes && core::Aguarde_Aberto())
            core::Aguarde_Exibir(false);
        if (timer)
            timer->Enabled(antes);
    }
};

// A line of the wait panel under the request's text, for a while.
void Aguarde_Linha(const std::string& pEspera, const std::string& pLinha, int pMs)
{
    if (pEspera.empty())
        return;
    core::Aguarde_Mensagem(pEspera + "\r\n[ " + pLinha + " ]");
    if (pMs > 0)
        Sleep(pMs);
}

const char* const cPrefixoPng = "data:image/png;base64,";

} // namespace

std::string WhatsApp_ServidorPadrao()
{
    return Registro_EstacaoTexto("WhatsAppFreePhp_ServidorPadrao", "http://127.0.0.1:3000/");
}

TWhatsAppFreePhp::TWhatsAppFreePhp(TComponent* AOwner, const std::string& pBaseURL) : TComponent(AOwner)
{
    vResp.Status = ZapStClosed;
    const int loja = shell::Loja_Indice(shell::vCfg_LOJA);
    vSessionName = loja > 0 ? shell::vLoja01_CNPJ[size_t(loja)] : "";
    if (shell::vCfg_NFeWebServ_TpAmb == 1)
        vSessionName += "Homolog";
    vBaseURL = pBaseURL;
    if (vBaseURL.empty() && loja > 0)
        vBaseURL = shell::vLojaPar_WhatsAppFreePhp_Servidor[size_t(loja)];
    if (vBaseURL.empty())
        vBaseURL = WhatsApp_ServidorPadrao();
    if (!vBaseURL.empty() && vBaseURL.back() != '/')
        vBaseURL += '/';
}

void TWhatsAppFreePhp::QrCodeDesenhar(const std::string& pQrCode)
{
    if (!vImgQrCode || pQrCode.rfind(cPrefixoPng, 0) != 0)
        return;
    // The picture straight from memory: no file in between.
    std::string png;
    if (!Base64DecodificarTolerante(pQrCode.substr(std::string(cPrefixoPng).size()), png))
        return;
    auto grafico = std::make_unique<TPngImage>();
    try {
        grafico->LoadFromBytes(png);
    } catch (const std::exception&) {
        return;
    }
    vImgQrCode->Picture().Grafico(std::move(grafico));
    vImgQrCode->Invalidate();
}

void TWhatsAppFreePhp::Registrar(TWhatsAppFreePhp_TipoReq pTipoReq, bool pErro, const std::string& pMensagem,
                                 const std::string& pQrCode, bool pEnviado)
{
    const std::string qr = pQrCode == "false" ? "" : pQrCode;
    if (pMensagem == "STARTING")
        vResp.Status = ZapStStarting;
    else if (pMensagem == "CONNECTED")
        vResp.Status = ZapStConnected;
    else if (pMensagem == "PAIRING")
        vResp.Status = ZapStPairing;
    else if (pMensagem == "CLOSED")
        vResp.Status = ZapStClosed;
    else if (pMensagem == "QRCODE")
        vResp.Status = pTipoReq == ZapStart ? ZapStQrCodeNsoGerado : ZapStQrCodeGerado;
    else
        vResp.Status = ZapStOutros;
    vResp.Erro = pErro;
    vResp.Mensagem = pMensagem;
    vResp.QrCode = qr;
    vResp.ZapEviado = pEnviado;
    if (vQrCode)
        vQrCode->Lines().Text(qr);
    if (vImgQrCode) {
        if (!qr.empty()) {
            vImgQrCode->Visible(false);
            QrCodeDesenhar(qr);
            vImgQrCode->Visible(true);
        } else {
            vImgQrCode->Picture().Clear();
        }
    }
    if (vMenssage)
        vMenssage->Caption(Rotulo(pTipoReq, pMensagem));
}

bool TWhatsAppFreePhp::Executa(TWhatsAppFreePhp_TipoReq pTipoReq, const std::string& pSendTelefone,
                               const std::string& pSendTexto, const std::string& pSendArquivoPath,
                               int pQtTentativas)
{
    TPainelSuspenso painel(vTimerStatus);
    std::string espera;
    if (pTipoReq == ZapEviarMensagem)
        espera = "Enviando mensagem de WhatsApp";
    else if (pTipoReq == ZapEviarMsgComArquivo) {
        std::string extensao;
        core::Arquivo_Extensao(pSendArquivoPath, extensao);
        if (!extensao.empty() && extensao.front() == '.')
            extensao.erase(0, 1);
        espera = "Enviando o arquivo '" + LowerCase(extensao) + "' pelo WhatsApp";
    }

    const std::string telefone = core::LimpaTelefone(pSendTelefone, false);
    std::string nomeArquivo, dataUri;
    auto recusar = [&](const std::string& m) {
        Registrar(pTipoReq, true, m, "", false);
        return false;
    };
    if (Sessao(pTipoReq)) {
        if (!telefone.empty() || !Trim(pSendTexto).empty() || !Trim(pSendArquivoPath).empty())
            return recusar("Parâmetros inválidos para essa função!");
    } else {
        if (telefone.empty())
            return recusar("Telefone não foi informado");
        if (Trim(pSendTexto).empty())
            return recusar("Mensagem não foi informada");
        if (pTipoReq == ZapEviarMsgComArquivo) {
            if (Trim(pSendArquivoPath).empty())
                return recusar("Arquivo não foi informado");
            core::Arquivo_Nome(pSendArquivoPath, nomeArquivo);
            core::Arquivo_DataUri(pSendArquivoPath, dataUri);
            if (dataUri.empty())
                return recusar("Não foi possível converter arquivo");
        }
    }

    web::ClienteHttp http;
    http.ConexaoMs = 5000;
    http.TotalMs = 5000;
    http.LimiteBytes = 1 << 22;
    // The wait panel and the window keep painting while the gateway is asked.
    http.AoProgredir = [] {
        if (Application)
            Application->ProcessMessages();
        return true;
    };
    web::RespostaHttp r;
    {
        core::TCursorEspera cursor;
        Aguarde_Linha(espera, "Enviando requisição", 0);
        try {
            switch (pTipoReq) {
            case ZapStart: r = http.Get(vBaseURL + "start?sessionName=" + vSessionName); break;
            case ZapGeraQrcode: r = http.Get(vBaseURL + "qrcode?sessionName=" + vSessionName); break;
            case ZapClose: r = http.Get(vBaseURL + "close?sessionName=" + vSessionName); break;
            case ZapEviarMensagem:
                r = http.Post(vBaseURL + "sendText",
                              json{{"sessionName", vSessionName}, {"number", "55" + telefone}, {"text", pSendTexto}}
                                  .dump(-1, ' ', false, json::error_handler_t::replace),
                              "application/json");
                break;
            case ZapEviarMsgComArquivo:
                r = http.Post(vBaseURL + "sendArquivosBase64",
                              json{{"sessionName", vSessionName}, {"number", "55" + telefone}, {"text", pSendTexto},
                                   {"fileName", nomeArquivo}, {"base64Data", dataUri}}
                                  .dump(-1, ' ', false, json::error_handler_t::replace),
                              "application/json");
                break;
            }
            if (r.status == 500)
                throw web::EHttpStatus(r.status, r.linhaDeStatus);
        } catch (const std::exception&) {
            Registrar(pTipoReq, true, MensagemDeFalha(pTipoReq), "", false);
            Aguarde_Linha(espera, MensagemDeFalha(pTipoReq), 1000);
            return false;
        }
    }
    if (Application)
        Application->ProcessMessages();

    std::string corpo;
    for (char c : r.corpo)
        if (c != '[' && c != ']' && c != '"')
            corpo += c;
    if (vJsonRetorno)
        vJsonRetorno->Lines().Text(corpo);
    std::string mensagem;
    bool lido = true;
    if (r.status != 200) {
        mensagem = "Erro " + std::to_string(r.status);
        Registrar(pTipoReq, true, mensagem, "", false);
    } else if (Trim(corpo).empty()) {
        mensagem = "Não foi possível recuperar resposta do WhatsApp.";
        Registrar(pTipoReq, true, mensagem, "", false);
    } else {
        // The gateway may wrap its object in an array.
        json j = json::parse(r.corpo, nullptr, false);
        if (j.is_array() && j.size() == 1)
            j = j.front();
        const auto campo = [&](const char* m) { return j.is_object() ? web::Json_Texto(j, m) : std::nullopt; };
        const auto result = campo("result");
        lido = bool(result);
        std::string qr;
        bool enviado = false;
        if (lido && Sessao(pTipoReq)) {
            const auto m = campo("message");
            lido = bool(m);
            mensagem = m.value_or("");
            if (pTipoReq == ZapGeraQrcode) {
                const auto q = campo("qrcode");
                lido = lido && q;
                qr = q.value_or("");
            }
        } else if (lido) {
            const auto e = campo("erro");
            lido = bool(e);
            if (e && *e == "false") {
                mensagem = "Mensagem enviada";
                enviado = true;
            } else
                mensagem = campo("status").value_or("") == "404" ? "Telefone incorreto" : "Erro, mensagem não enviada";
        }
        if (lido) {
            const bool erro = *result != "success";
            Registrar(pTipoReq, erro, mensagem, qr, enviado);
            if (erro)
                Aguarde_Linha(espera, mensagem, 2000);
        }
    }
    if (!lido) {
        Registrar(pTipoReq, true, "Erro ao ler retorno", "", false);
        if (pQtTentativas < 1)
            return false;
        Sleep(2000);
        if (Sessao(pTipoReq))
            return Executa(ZapStart, "", "", "", pQtTentativas - 1);
        Sleep(5000);
        return Executa(pTipoReq, pSendTelefone, pSendTexto, pSendArquivoPath, pQtTentativas - 1);
    }

    if (mensagem == "PAIRING") {
        // Each close-and-start uses up an attempt: a gateway that keeps pairing ends the restarts.
        if (pQtTentativas < 1)
            return false;
        Sleep(2000);
        Executa(ZapClose, "", "", "", 3);
        Sleep(2000);
        return Executa(ZapStart, "", "", "", pQtTentativas - 1);
    }
    if (!vResp.Erro) {
        if (mensagem == "CONNECTED" && vImgQrCode)
            vImgQrCode->Picture().Clear();
        if (pTipoReq == ZapStart && mensagem == "STARTING" && pQtTentativas - 1 >= 1) {
            Sleep(5000);
            if (!Executa(ZapStart, "", "", "", pQtTentativas - 1))
                return false;
        } else if (pTipoReq == ZapStart && mensagem == "QRCODE") {
            Sleep(5000);
            Executa(ZapGeraQrcode, "", "", "", 3);
        }
    }
    return true;
}

} // namespace fidelidade
