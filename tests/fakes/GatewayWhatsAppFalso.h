// GatewayWhatsAppFalso.h - the store's WhatsApp gateway for tests: plain HTTP on 127.0.0.1. Each session resource
// ("start", "qrcode", "close") answers the state words the test scripts for it, in order, then its default;
// a script entry may also be a whole answer (HTTP 404 or 500, the body "[]"). Every request is kept.
#pragma once
#include "fakes/ServicoHttpFalso.h"
#include <QBuffer>
#include <QImage>
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

class GatewayWhatsAppFalso : public ServicoHttpFalso {
public:
    // The "message" of a start when nothing is scripted.
    std::string EstadoInicio = "CONNECTED";
    // The QR code of a "qrcode": a real PNG of 8 by 8 pixels (its top-left pixel red).
    std::string QrCode = "data:image/png;base64," + PngBase64();
    // The answer to a send; status 200 and {"result":"success","erro":"false"} unless the test changes it.
    Resposta RespostaEnvio{200, R"([{"result":"success","erro":"false"}])"};

    GatewayWhatsAppFalso() : ServicoHttpFalso("/zap/") {}

    // The next answer of the session resource: a state word ...
    void Estado(const std::string& recurso, const std::string& palavra)
    {
        Proxima(recurso, {200, Sessao(recurso, palavra)});
    }
    // ... or a whole answer.
    void Proxima(const std::string& recurso, Resposta r)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_roteiro[recurso].push_back(std::move(r));
    }

    static std::string PngBase64()
    {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::white);
        img.setPixel(0, 0, qRgb(255, 0, 0));
        QByteArray bytes;
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
        return bytes.toBase64().toStdString();
    }

private:
    std::string Sessao(const std::string& recurso, const std::string& palavra) const
    {
        nlohmann::json j{{"result", "success"}, {"message", palavra}};
        if (recurso == "qrcode")
            j["qrcode"] = palavra == "QRCODE" ? QrCode : "false";
        return j.dump();
    }

    Resposta Atender(const PedidoHttpFalso& p) override
    {
        const std::string c = Recurso(p);
        const std::string recurso = c.substr(0, c.find('?'));
        {
            std::lock_guard<std::mutex> l(m_trava);
            auto& fila = m_roteiro[recurso];
            if (!fila.empty()) {
                Resposta r = fila.front();
                fila.pop_front();
                return r;
            }
        }
        if (recurso == "start")
            return {200, Sessao(recurso, EstadoInicio)};
        if (recurso == "qrcode")
            return {200, Sessao(recurso, "QRCODE")};
        if (recurso == "close")
            return {200, Sessao(recurso, "CLOSED")};
        if (p.metodo == "POST" && (recurso == "sendText" || recurso == "sendArquivosBase64"))
            return RespostaEnvio;
        return {404, "nada aqui"};
    }

    std::mutex m_trava;
    std::map<std::string, std::deque<Resposta>> m_roteiro;
};
