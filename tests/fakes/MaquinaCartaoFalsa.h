// MaquinaCartaoFalsa.h - the card-terminal payment service for tests: HTTPS on 127.0.0.1 with a certificate of
// its own, the account's devices, operating modes and payment intents kept as the service would keep them.
//
// Use:
//   MaquinaCartaoFalsa servico;                          // device "PAX_A910__123", token cToken
//   servico.ConfigurarEstacao();                         // the station's settings name it and trust it
//   servico.Estados({"OPEN", "ON_TERMINAL", "FINISHED"});  // the states the next queries answer, the last kept
//   servico.Antes({{.derrubar = true}});                  // answers given before the service's own, in order
//   ... the client creates, queries and cancels ...
//   EXPECT_EQ(servico.Intencoes().at(0)["amount"], 123456);
//
// A request without "Authorization: Bearer <token>" gets 401; an unknown path or device 404; a cancel of an
// intent that is no longer open 409. An intent is made open; a cancel makes it "CANCELED".
#pragma once
#include "plataforma/web/ServidorHttpsFalso.h"
#include "plataforma/windows/Registro.h"
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class MaquinaCartaoFalsa {
public:
    using Resposta = RespostasHttpFalsas::Resposta;
    static constexpr const char* cToken = "APP_USR-1234567890-segredo";
    static constexpr const char* cDevice = "PAX_A910__SMARTPOS123";

    MaquinaCartaoFalsa()
    {
        m_https.ResponderCom([this](const PedidoHttpFalso& p) { return Atender(p); });
    }

    // The address the client is configured with.
    std::string Endereco() const { return m_https.Url(""); }
    std::string Certificado() const { return m_https.Certificado(); }
    // The station's settings of the client: this address, and its certificate trusted.
    void ConfigurarEstacao() const { ConfigurarEstacao(Endereco(), Certificado()); }
    static void ConfigurarEstacao(const std::string& endereco, const std::string& certificados)
    {
        TRegistry reg;
        reg.OpenKey(kRegistro_ChaveEstacao, true);
        reg.WriteString("WebServMercadoPago_Endereco", endereco);
        reg.WriteString("Web_CertificadosCA", certificados);
        reg.CloseKey();
    }

    // The states the next queries find, in order; the last one stays.
    void Estados(std::vector<std::string> estados)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_estados.assign(estados.begin(), estados.end());
    }
    // Answers given before the service's own, one per request, in order.
    void Antes(std::vector<Resposta> respostas)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_antes.insert(m_antes.end(), respostas.begin(), respostas.end());
    }
    // The bodies of the intents created, as sent.
    std::vector<nlohmann::json> Intencoes() const
    {
        std::lock_guard<std::mutex> l(m_trava);
        return m_intencoes;
    }
    // Ids of the intents cancelled.
    std::vector<std::string> Canceladas() const
    {
        std::lock_guard<std::mutex> l(m_trava);
        return m_canceladas;
    }
    std::vector<PedidoHttpFalso> Pedidos() const { return m_https.PedidosCompletos(); }

    // The header's value in a request ("" when absent); names in any case.
    static std::string Cabecalho(const PedidoHttpFalso& p, const std::string& nome)
    {
        const std::string alvo = Minusculas(nome) + ":";
        for (size_t a = 0; a < p.cabecalhos.size();) {
            const size_t b = p.cabecalhos.find("\r\n", a);
            const std::string linha = p.cabecalhos.substr(a, b - a);
            if (Minusculas(linha.substr(0, alvo.size())) == alvo) {
                std::string v = linha.substr(alvo.size());
                return v.substr(v.find_first_not_of(' ') == std::string::npos ? v.size() : v.find_first_not_of(' '));
            }
            a = b + 2;
        }
        return "";
    }

private:
    static std::string Minusculas(std::string s)
    {
        for (char& c : s)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }
    static Resposta Json(int status, const nlohmann::json& j) { return {status, j.dump(), false}; }

    Resposta Atender(const PedidoHttpFalso& p)
    {
        std::lock_guard<std::mutex> l(m_trava);
        if (!m_antes.empty()) {
            Resposta r = m_antes.front();
            m_antes.pop_front();
            return r;
        }
        if (Cabecalho(p, "Authorization") != std::string("Bearer ") + cToken)
            return Json(401, {{"message", "invalid token"}, {"status", 401}});
        const std::string base = "/point/integration-api/";
        if (p.caminho.rfind(base, 0) != 0)
            return Json(404, {{"message", "not found"}});
        const std::string resto = p.caminho.substr(base.size());
        const std::string intencoes = std::string("devices/") + cDevice + "/payment-intents";
        if (p.metodo == "GET" && resto == "devices")
            return Json(200, {{"devices",
                               {{{"id", cDevice},
                                 {"pos_id", 47792478},
                                 {"store_id", "47792476"},
                                 {"external_pos_id", "CAIXA01"},
                                 {"operating_mode", m_modo}}}},
                              {"paging", {{"total", 1}}}});
        if (p.metodo == "PATCH" && resto == std::string("devices/") + cDevice) {
            const nlohmann::json corpo = nlohmann::json::parse(p.corpo, nullptr, false);
            m_modo = corpo.value("operating_mode", m_modo);
            return Json(200, {{"operating_mode", m_modo}});
        }
        if (p.metodo == "POST" && resto == intencoes) {
            const nlohmann::json corpo = nlohmann::json::parse(p.corpo, nullptr, false);
            m_intencoes.push_back(corpo);
            const std::string id = "7f25f9aa-eea6-4f9c-bf16-a341f71ba2f" + std::to_string(m_intencoes.size());
            m_ids.push_back(id);
            m_abertas.push_back(true);
            nlohmann::json r = corpo;
            r["id"] = id;
            r["device_id"] = cDevice;
            return Json(201, r);
        }
        for (size_t i = 0; i < m_ids.size(); ++i) {
            if (p.metodo == "GET" && resto == "payment-intents/" + m_ids[i]) {
                std::string estado = "OPEN";
                if (!m_abertas[i])
                    estado = "CANCELED";
                else if (!m_estados.empty()) {
                    estado = m_estados.front();
                    if (m_estados.size() > 1)
                        m_estados.pop_front();
                }
                return Json(200, {{"id", m_ids[i]},
                                  {"state", estado},
                                  {"amount", m_intencoes[i].value("amount", 0)},
                                  {"device_id", cDevice},
                                  {"additional_info", m_intencoes[i].value("additional_info", nlohmann::json::object())}});
            }
            if (p.metodo == "DELETE" && resto == intencoes + "/" + m_ids[i]) {
                if (!m_abertas[i])
                    return Json(409, {{"message", "payment intent is not open"}});
                m_abertas[i] = false;
                m_canceladas.push_back(m_ids[i]);
                return Json(200, {{"id", m_ids[i]}});
            }
        }
        return Json(404, {{"message", "not found"}});
    }

    mutable std::mutex m_trava;
    std::deque<std::string> m_estados;
    std::deque<Resposta> m_antes;
    std::vector<nlohmann::json> m_intencoes;
    std::vector<std::string> m_ids;
    std::vector<bool> m_abertas;
    std::vector<std::string> m_canceladas;
    std::string m_modo = "PDV";
    // Last: it stops serving before the state above goes.
    ServidorHttpsFalso m_https;
};
