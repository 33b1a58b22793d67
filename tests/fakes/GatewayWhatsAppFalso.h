// GatewayWhatsAppFalso.h - the store's WhatsApp gateway for tests: plain HTTP on 127.0.0.1, a session that
// answers the state word the test gives, and sends answered as the test says; every request is kept.
#pragma once
#include "fakes/ServicoHttpFalso.h"
#include <nlohmann/json.hpp>
#include <string>

class GatewayWhatsAppFalso : public ServicoHttpFalso {
public:
    std::string EstadoInicio = "CONNECTED";  // the "message" of a start
    std::string QrCode = "data:image/png;base64,iVBORw0KGgo=";
    // The answer to a send; status 200 and {"result":"success","erro":"false"} unless the test changes it.
    Resposta RespostaEnvio{200, R"([{"result":"success","erro":"false"}])"};

    GatewayWhatsAppFalso() : ServicoHttpFalso("/zap/") {}

private:
    Resposta Atender(const PedidoHttpFalso& p) override
    {
        using nlohmann::json;
        const std::string c = Recurso(p);
        const std::string recurso = c.substr(0, c.find('?'));
        if (recurso == "start")
            return {200, json{{"result", "success"}, {"message", EstadoInicio}}.dump()};
        if (recurso == "qrcode")
            return {200, json{{"result", "success"}, {"message", "QRCODE"}, {"qrcode", QrCode}}.dump()};
        if (recurso == "close")
            return {200, json{{"result", "success"}, {"message", "CLOSED"}}.dump()};
        if (p.metodo == "POST" && (recurso == "sendText" || recurso == "sendArquivosBase64"))
            return RespostaEnvio;
        return {404, "nada aqui"};
    }
};
