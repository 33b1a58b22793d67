// WebServWhatsAppFreePhp.cpp
#include "fidelidade/WebServWhatsAppFreePhp.h"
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

// Restores the panel's timer however the request ends.
struct TTimerSuspenso {
    bool* timer;
    bool antes;
    explicit TTimerSuspenso(bool* t) : timer(t), antes(t && *t)
    {
        if (timer)
            *timer = false;
    }
    ~TTimerSuspenso()
    {
        if (timer)
            *timer = antes;
    }
};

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
    if (vMenssage)
        vMenssage->Caption(Rotulo(pTipoReq, pMensagem));
}

bool TWhatsAppFreePhp::Executa(TForm* pChamadoPeloForm, TWhatsAppFreePhp_TipoReq pTipoReq,
                               const std::string& pSendTelefone, const std::string& pSendTexto,
                               const std::string& pSendArquivoPath, int pQtTentativas)
{
    TTimerSuspenso timer(vTimerHabilitado);
    return Requisitar(pChamadoPeloForm, pTipoReq, pSendTelefone, pSendTexto, pSendArquivoPath, pQtTentativas);
}

bool TWhatsAppFreePhp::Requisitar(TForm* pForm, TWhatsAppFreePhp_TipoReq pTipoReq, const std::string& pTelefone,
                                  const std::string& pTexto, const std::string& pArquivo, int pQtTentativas)
{
    const std::string telefone = core::LimpaTelefone(pTelefone, false);
    std::string nomeArquivo, dataUri;
    auto recusar = [&](const std::string& m) {
        Registrar(pTipoReq, true, m, "", false);
        return false;
    };
    if (Sessao(pTipoReq)) {
        if (!telefone.empty() || !Trim(pTexto).empty() || !Trim(pArquivo).empty())
            return recusar("Parâmetros inválidos para essa função!");
    } else {
        if (telefone.empty())
            return recusar("Telefone não foi informado");
        if (Trim(pTexto).empty())
            return recusar("Mensagem não foi informada");
        if (pTipoReq == ZapEviarMsgComArquivo) {
            if (Trim(pArquivo).empty())
                return recusar("Arquivo não foi informado");
            core::Arquivo_Nome(pArquivo, nomeArquivo);
            core::Arquivo_DataUri(pArquivo, dataUri);
            if (dataUri.empty())
                return recusar("Não foi possível converter arquivo");
        }
    }

    web::ClienteHttp http;
    http.ConexaoMs = 5000;
    http.TotalMs = 5000;
    http.LimiteBytes = 1 << 22;
    web::RespostaHttp r;
    try {
        switch (pTipoReq) {
        case ZapStart: r = http.Get(vBaseURL + "start?sessionName=" + vSessionName); break;
        case ZapGeraQrcode: r = http.Get(vBaseURL + "qrcode?sessionName=" + vSessionName); break;
        case ZapClose: r = http.Get(vBaseURL + "close?sessionName=" + vSessionName); break;
        case ZapEviarMensagem:
            r = http.Post(vBaseURL + "sendText",
                          json{{"sessionName", vSessionName}, {"number", "55" + telefone}, {"text", pTexto}}.dump(),
                          "application/json");
            break;
        case ZapEviarMsgComArquivo:
            r = http.Post(vBaseURL + "sendArquivosBase64",
                          json{{"sessionName", vSessionName}, {"number", "55" + telefone}, {"text", pTexto},
                               {"fileName", nomeArquivo}, {"base64Data", dataUri}}.dump(),
                          "application/json");
            break;
        }
        if (r.status == 500)
            throw web::EHttpStatus(r.status, r.linhaDeStatus);
    } catch (const std::exception&) {
        Registrar(pTipoReq, true, MensagemDeFalha(pTipoReq), "", false);
        if (!Sessao(pTipoReq))
            Sleep(1000);
        return false;
    }

    std::string corpo;
    for (char c : r.corpo)
        if (c != '[' && c != ']' && c != '"')
            corpo += c;
    if (vJsonRetorno)
        vJsonRetorno->Lines().Text(corpo);
    if (r.status != 200) {
        Registrar(pTipoReq, true, "Erro " + std::to_string(r.status), "", false);
        return true;
    }
    if (corpo.empty()) {
        Registrar(pTipoReq, true, "Não foi possível recuperar resposta do WhatsApp.", "", false);
        return true;
    }
    std::string mensagem;
    // The gateway may wrap its object in an array.
    json j = json::parse(r.corpo, nullptr, false);
    if (j.is_array() && j.size() == 1)
        j = j.front();
    const auto campo = [&](const char* m) { return j.is_object() ? web::Json_Texto(j, m) : std::nullopt; };
    const auto result = campo("result");
    bool lido = bool(result);
    if (lido) {
        const bool erro = *result != "success";
        std::string qr;
        bool enviado = false;
        if (Sessao(pTipoReq)) {
            const auto m = campo("message");
            lido = bool(m);
            mensagem = m.value_or("");
            if (pTipoReq == ZapGeraQrcode) {
                const auto q = campo("qrcode");
                lido = lido && q;
                qr = q.value_or("");
            }
        } else {
            const auto e = campo("erro");
            lido = bool(e);
            if (e && *e == "false") {
                mensagem = "Mensagem enviada";
                enviado = true;
            } else
                mensagem = campo("status").value_or("") == "404" ? "Telefone incorreto" : "Erro, mensagem não enviada";
        }
        if (lido) {
            Registrar(pTipoReq, erro, mensagem, qr, enviado);
            if (erro && !Sessao(pTipoReq))
                Sleep(2000);
        }
    }
    if (!lido) {
        Registrar(pTipoReq, true, "Erro ao ler retorno", "", false);
        if (pQtTentativas < 1)
            return false;
        Sleep(2000);
        if (Sessao(pTipoReq))
            return Requisitar(pForm, ZapStart, "", "", "", pQtTentativas - 1);
        Sleep(5000);
        return Requisitar(pForm, pTipoReq, pTelefone, pTexto, pArquivo, pQtTentativas - 1);
    }

    if (mensagem == "PAIRING") {
        Sleep(2000);
        Requisitar(pForm, ZapClose, "", "", "", 3);
        Sleep(2000);
        return Requisitar(pForm, ZapStart, "", "", "", 3);
    }
    if (!vResp.Erro) {
        if (mensagem == "CONNECTED")
            vResp.QrCode.clear();
        if (pTipoReq == ZapStart && mensagem == "STARTING" && pQtTentativas - 1 >= 1) {
            Sleep(5000);
            if (!Requisitar(pForm, ZapStart, "", "", "", pQtTentativas - 1))
                return false;
        } else if (pTipoReq == ZapStart && mensagem == "QRCODE") {
            Sleep(5000);
            Requisitar(pForm, ZapGeraQrcode, "", "", "", 3);
        }
    }
    return true;
}

} // namespace fidelidade
