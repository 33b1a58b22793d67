// ServicoHttpFalso.h - the base of the fake JSON services: a ServidorHttpFalso whose resources live under one
// base path ("/crm/"), every request answered by the derived fake and kept for the test to read.
#pragma once
#include "plataforma/web/ServidorHttpFalso.h"
#include <nlohmann/json.hpp>
#include <string>

class ServicoHttpFalso {
public:
    using Resposta = RespostasHttpFalsas::Resposta;

    explicit ServicoHttpFalso(std::string pBase) : m_base(std::move(pBase))
    {
        m_servidor.ResponderCom([this](const PedidoHttpFalso& p) { return Atender(p); });
    }
    virtual ~ServicoHttpFalso() = default;
    std::string Endereco() const { return m_servidor.Url(m_base); }
    std::vector<PedidoHttpFalso> Pedidos() const { return m_servidor.PedidosCompletos(); }
    // The paths asked, in order, without the base.
    std::vector<std::string> Caminhos() const
    {
        std::vector<std::string> r;
        for (const PedidoHttpFalso& p : Pedidos())
            r.push_back(Recurso(p));
        return r;
    }
    nlohmann::json Corpo(size_t i) const { return nlohmann::json::parse(Pedidos().at(i).corpo); }

protected:
    // The path without the base; empty outside it.
    std::string Recurso(const PedidoHttpFalso& p) const
    {
        return p.caminho.rfind(m_base, 0) == 0 ? p.caminho.substr(m_base.size()) : "";
    }
    virtual Resposta Atender(const PedidoHttpFalso& p) = 0;

private:
    std::string m_base;
    ServidorHttpFalso m_servidor;
};
