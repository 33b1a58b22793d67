// ServicoFidelidadeFalso.h - the loyalty service for tests: HTTPS on 127.0.0.1 with a certificate of its own (its
// PEM file is what the client trusts). It keeps each customer's instalments as the service's texts, answers
// "consultarFidelidadeCliente" with those that still carry balance and applies what "salvarFidelidadeCliente"
// sends. Other paths get 404; a test may answer the next requests its own way. Links OpenSSL::SSL.
#pragma once
#include "plataforma/web/ServidorHttpsFalso.h"
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class ServicoFidelidadeFalso {
public:
    using Resposta = RespostasHttpFalsas::Resposta;
    static constexpr const char* kBase = "/quintorra/index.php/api/Rest";

    // One instalment as the service writes it; numbers with the decimal separator given.
    struct Parcela {
        std::string pedido, parcela, data, venciReal, vlDevi, deviReal;
        double saldo = 0;  // VL_DEVI - DEVI_REAL, kept by the service
    };

    ServicoFidelidadeFalso()
    {
        m_servidor.ResponderCom([this](const PedidoHttpFalso& p) { return Atender(p); });
    }

    std::string Endereco() const { return m_servidor.Url(kBase); }
    std::string Certificado() const { return m_servidor.Certificado(); }
    std::vector<PedidoHttpFalso> Pedidos() const { return m_servidor.PedidosCompletos(); }
    nlohmann::json Corpo(size_t i) const { return nlohmann::json::parse(Pedidos().at(i).corpo); }

    void Definir(const std::string& cpf, std::vector<Parcela> parcelas)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_clientes[cpf] = std::move(parcelas);
    }
    // The DEVI_REAL last recorded for the instalment ("" when never).
    std::string Gravado(const std::string& pedido, const std::string& parcela) const
    {
        std::lock_guard<std::mutex> l(m_trava);
        const auto it = m_gravados.find(pedido + "/" + parcela);
        return it == m_gravados.end() ? "" : it->second;
    }
    void ProximaResposta(Resposta r)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_roteiro.push_back(std::move(r));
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
        const std::string base = kBase;
        const nlohmann::json pedido = nlohmann::json::parse(p.corpo, nullptr, false);
        if (p.metodo != "POST" || pedido.is_discarded())
            return {404, "<html>404 Not Found</html>"};
        if (p.caminho == base + "/consultarFidelidadeCliente") {
            nlohmann::json lista = nlohmann::json::array();
            for (const Parcela& r : m_clientes[pedido.value("CPFCLIENTE", "")]) {
                if (r.saldo <= 0)
                    continue;
                lista.push_back({{"PEDIDO", r.pedido},     {"PARCELA", r.parcela},   {"DATA", r.data},
                                 {"VENCI_REAL", r.venciReal}, {"VL_DEVI", r.vlDevi}, {"DEVI_REAL", r.deviReal},
                                 {"BONUS", Texto(r.saldo)}});
            }
            return {200, lista.dump()};
        }
        if (p.caminho == base + "/salvarFidelidadeCliente") {
            for (const auto& r : pedido.value("RECE01", nlohmann::json::array()))
                m_gravados[r.value("PEDIDO", "") + "/" + r.value("PARCELA", "")] = r.value("DEVI_REAL", "");
            return {200, R"([{"RETORNO":"true"}])"};
        }
        return {404, "<html>404 Not Found</html>"};
    }

    // The service's numbers use the Brazilian decimal comma.
    static std::string Texto(double v)
    {
        std::string t = nlohmann::json(v).dump();
        for (char& c : t)
            if (c == '.')
                c = ',';
        return t;
    }

    ServidorHttpsFalso m_servidor;
    mutable std::mutex m_trava;
    std::map<std::string, std::vector<Parcela>> m_clientes;
    std::map<std::string, std::string> m_gravados;
    std::deque<Resposta> m_roteiro;
};
