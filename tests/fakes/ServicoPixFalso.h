// ServicoPixFalso.h - the PIX proxy service for tests: HTTPS on 127.0.0.1 with a certificate of its own (its PEM
// file is what the client trusts), charges kept by txid, each answered in the state the test gives it. Requests
// other than a POST of JSON to the two paths are answered 404; a test may also answer one request its own way
// (a refusal, a broken body, a dropped connection). Links OpenSSL::SSL.
#pragma once
#include "plataforma/web/ServidorHttpsFalso.h"
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class ServicoPixFalso {
public:
    using Resposta = RespostasHttpFalsas::Resposta;

    // The base address the client is given (scheme, host and leading path, ending with "/").
    static constexpr const char* kBase = "/pix/";

    struct Cobranca {
        std::string status = "ATIVA";
        std::string qrcode;
        std::vector<std::string> endToEndIds;  // the "pix" array of a paid charge
    };

    // On a free port of 127.0.0.1, or on porta.
    explicit ServicoPixFalso(int porta = 0) : m_servidor(porta)
    {
        m_servidor.ResponderCom([this](const PedidoHttpFalso& p) { return Atender(p); });
    }

    std::string Endereco() const { return m_servidor.Url(kBase); }
    std::string Certificado() const { return m_servidor.Certificado(); }
    std::vector<PedidoHttpFalso> Pedidos() const { return m_servidor.PedidosCompletos(); }
    // The body of request i read as JSON.
    nlohmann::json Corpo(size_t i) const { return nlohmann::json::parse(Pedidos().at(i).corpo); }

    // The state of a charge (created by the client, or known beforehand).
    void Definir(const std::string& txid, Cobranca c)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_cobrancas[txid] = std::move(c);
    }
    // The next requests answered so, in order, before the service's own answers.
    void ProximaResposta(Resposta r)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_roteiro.push_back(std::move(r));
    }
    // The txid the next creation gets.
    void ProximoTxId(const std::string& txid)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_proximoTxId = txid;
    }

    // A charge still open when it is looked up is paid then (one PIX of its amount), as a customer who pays at once.
    void PagarAoConsultar(bool p)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_pagarAoConsultar = p;
    }

    static std::string Recusa(const std::string& mensagem)
    {
        return nlohmann::json{{"IsOK", "false"}, {"Mensagem", mensagem}}.dump();
    }

private:
    Resposta Atender(const PedidoHttpFalso& p)
    {
        std::lock_guard<std::mutex> l(m_trava);
        if (!m_roteiro.empty()) {
            Resposta r = m_roteiro.front();
            m_roteiro.pop_front();
            return r;
        }
        const bool criar = p.caminho == std::string(kBase) + "quintorra/index.php/api/Rest/pixbb";
        const bool consultar = p.caminho == std::string(kBase) + "quintorra/index.php/api/Rest/pixbbConsultar";
        if (p.metodo != "POST" || (!criar && !consultar))
            return {404, "nada aqui"};
        const nlohmann::json pedido = nlohmann::json::parse(p.corpo, nullptr, false);
        if (pedido.is_discarded())
            return {400, "corpo"};
        std::string txid;
        if (criar) {
            txid = m_proximoTxId.empty() ? "TX" + std::to_string(m_cobrancas.size() + 1) : m_proximoTxId;
            m_proximoTxId.clear();
            Cobranca c;
            c.qrcode = "00020101021226PAYLOAD-" + txid + "-" + pedido.value("valor", "");
            m_cobrancas[txid] = c;
        } else {
            txid = pedido.value("txID", "");
            if (!m_cobrancas.count(txid))
                return {200, Recusa("{\"erro\": \"txid nao encontrado\", \"txid\": \"" + txid + "\"}")};
        }
        Cobranca& c = m_cobrancas[txid];
        if (consultar && m_pagarAoConsultar && c.status == "ATIVA") {
            c.status = "CONCLUIDA";
            c.endToEndIds = {"E" + txid};
        }
        nlohmann::json dados = {{"status", c.status}, {"txid", txid}, {"qrcode", c.qrcode}};
        if (!c.endToEndIds.empty()) {
            nlohmann::json pix = nlohmann::json::array();
            for (const std::string& e : c.endToEndIds)
                pix.push_back({{"endToEndId", e}, {"valor", pedido.value("valor", "")}});
            dados["pix"] = pix;
        }
        return {200, nlohmann::json{{"IsOK", "true"}, {"Dados", dados}}.dump()};
    }

    ServidorHttpsFalso m_servidor;
    mutable std::mutex m_trava;
    std::map<std::string, Cobranca> m_cobrancas;
    std::deque<Resposta> m_roteiro;
    std::string m_proximoTxId;
    bool m_pagarAoConsultar = false;
};
