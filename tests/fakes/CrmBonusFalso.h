// CrmBonusFalso.h - the CRM bonus service for tests: plain HTTP on 127.0.0.1, one customer whose bonus balance
// and PIN the test gives; every request is kept (headers and body) for the test to read.
#pragma once
#include "plataforma/web/ServidorHttpFalso.h"
#include <nlohmann/json.hpp>
#include <string>

class CrmBonusFalso {
public:
    using Resposta = RespostasHttpFalsas::Resposta;

    std::string Saldo = "12.50";
    bool Disponivel = true;
    bool Campanha = true;
    std::string Pin;  // empty: no PIN required
    int StatusInicio = 200;

    CrmBonusFalso()
    {
        m_servidor.ResponderCom([this](const PedidoHttpFalso& p) { return Atender(p); });
    }
    std::string Endereco() const { return m_servidor.Url("/crm/"); }
    std::vector<PedidoHttpFalso> Pedidos() const { return m_servidor.PedidosCompletos(); }
    // The paths asked, in order, without the base.
    std::vector<std::string> Caminhos() const
    {
        std::vector<std::string> r;
        for (const PedidoHttpFalso& p : Pedidos())
            r.push_back(p.caminho.substr(5));
        return r;
    }
    nlohmann::json Corpo(size_t i) const { return nlohmann::json::parse(Pedidos().at(i).corpo); }

private:
    Resposta Atender(const PedidoHttpFalso& p)
    {
        using nlohmann::json;
        const std::string c = p.caminho.rfind("/crm/", 0) == 0 ? p.caminho.substr(5) : "";
        if (p.metodo != "POST")
            return {404, "nada aqui"};
        if (c == "inicio") {
            if (StatusInicio != 200)
                return {StatusInicio, json{{"mensagem", "Loja não autorizada"}}.dump()};
            return {200, json{{"customerId", "C-77"}, {"pinObrigatorio", !Pin.empty()}}.dump()};
        }
        const json corpo = json::parse(p.corpo, nullptr, false);
        if (c == "pin")
            return {200, json{{"valido", corpo.value("pin", "") == Pin}}.dump()};
        if (c == "bonus")
            return {200, json{{"disponivel", Disponivel}, {"saldo", Saldo},
                              {"mensagem", Disponivel ? "" : "Cliente sem bônus"}}.dump()};
        if (c == "campanha")
            return {200, json{{"disponivel", Campanha}}.dump()};
        if (c == "finalizar")
            return {200, json{{"ok", true}}.dump()};
        if (c == "totais")
            return {200, "{}"};
        return {404, "nada aqui"};
    }

    ServidorHttpFalso m_servidor;
};
