// CrmBonusFalso.h - the CRM bonus service for tests: plain HTTP on 127.0.0.1, one customer whose bonus balance
// and PIN the test gives; every request is kept (headers and body) for the test to read.
#pragma once
#include "fakes/ServicoHttpFalso.h"
#include <nlohmann/json.hpp>
#include <string>

class CrmBonusFalso : public ServicoHttpFalso {
public:
    std::string Saldo = "12.50";
    bool Disponivel = true;
    bool Campanha = true;
    std::string Pin;  // empty: no PIN required
    int StatusInicio = 200;

    CrmBonusFalso() : ServicoHttpFalso("/crm/") {}

private:
    Resposta Atender(const PedidoHttpFalso& p) override
    {
        using nlohmann::json;
        const std::string c = Recurso(p);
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
        if (c == "cancelar")
            return {200, json{{"ok", true}}.dump()};
        if (c == "totais")
            return {200, "{}"};
        return {404, "nada aqui"};
    }
};
