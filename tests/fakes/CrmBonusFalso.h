// CrmBonusFalso.h - the CRM bonus service for tests: plain HTTP on 127.0.0.1 with its seven resources. Each
// answers a JSON object {"status", "message", "data"} built from the test's values; a test may script the next
// answers of a resource (a refusal, a failed attempt, a body that is no JSON). Every request is kept.
#pragma once
#include "fakes/ServicoHttpFalso.h"
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

class CrmBonusFalso : public ServicoHttpFalso {
public:
    // The data of a start: a PIN is asked when Pin is set.
    std::string CustomerId = "C-77";
    std::string Pin;
    bool PinMaster = false;
    // The bonus answer.
    bool TemBonus = true;
    std::string Saldo = "12.50";
    std::string IdsBonus = "901;902";
    bool AcumularBonus = false;
    std::string PerguntaAcumular = "Deseja acumular o bônus?";
    bool RestricaoHorario = false;
    // The campaigns answered ("data"."campanhas").
    nlohmann::json Campanhas = nlohmann::json::array(
        {{{"id", 31}, {"name", "Dia das Mães"}, {"texto", "Ganhe 10%"}, {"valor", "5.00"},
          {"data_inicio", "2026-05-01 00:00:00"}, {"data_fim", "2026-05-31"}}});
    int BonusId = 4455, OrderId = 7788;

    CrmBonusFalso() : ServicoHttpFalso("/crm/") {}

    // The next answer of the resource ("api_inicio" ...), before the built one.
    void Proxima(const std::string& recurso, Resposta r)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_roteiro[recurso].push_back(std::move(r));
    }
    // A refusal as the service writes it.
    static Resposta Recusa(const std::string& mensagem)
    {
        return {200, nlohmann::json{{"status", "false"}, {"message", mensagem}}.dump()};
    }

private:
    Resposta Atender(const PedidoHttpFalso& p) override
    {
        using nlohmann::json;
        const std::string c = Recurso(p);
        {
            std::lock_guard<std::mutex> l(m_trava);
            auto& fila = m_roteiro[c];
            if (!fila.empty()) {
                Resposta r = fila.front();
                fila.pop_front();
                return r;
            }
        }
        if (p.metodo != "POST")
            return {404, "nada aqui"};
        const json corpo = json::parse(p.corpo, nullptr, false);
        const auto ok = [](json data) {
            return Resposta{200, json{{"status", "true"}, {"message", "Sucesso"}, {"data", std::move(data)}}.dump()};
        };
        const auto t = [](bool b) { return b ? "true" : "false"; };
        if (c == "api_inicio")
            return ok({{"loja_id", "L01"}, {"customer_id", CustomerId}, {"solicita_pin", t(!Pin.empty())},
                       {"sms", "Código enviado"}});
        if (c == "api_validar_pin")
            return ok({{"loja_id", "L01"}, {"customer_id", CustomerId},
                       {"valid_pin", t(corpo.is_object() && corpo.value("pin", "") == Pin)},
                       {"pin_master", t(PinMaster)}});
        if (c == "api_bonus_disponivel")
            return ok({{"tem_bonus", t(TemBonus)}, {"saldo_bonus", Saldo}, {"produtos", ""}, {"ids_bonus", IdsBonus},
                       {"restricao_horario", t(RestricaoHorario)}, {"flag_acumular_bonus", t(AcumularBonus)},
                       {"question_acumular_bonus", PerguntaAcumular}, {"is_multi_resgate", "false"},
                       {"primeira_data_valida", "2026-03-01"}, {"msg_venda_prime", ""},
                       {"msg_venda_prime_obrigado", ""},
                       {"historico", json::array({{{"validade_inicio", "2026-01-01"}, {"validade_fim", "2026-12-31"},
                                                   {"valor", Saldo}}})}});
        if (c == "api_campanha_disponivel")
            return ok({{"loja_id", "12"}, {"campanhas", Campanhas}});
        if (c == "api_finaliza_compra")
            return ok({{"bonus_id", std::to_string(BonusId)}, {"order_id", std::to_string(OrderId)}});
        if (c == "api_cancelar_bonus")
            return ok({{"msg", "Bônus cancelado"}});
        if (c == "api_vendas_totais")
            return ok({{"msg", "Totais recebidos"}});
        return {404, "nada aqui"};
    }

    std::mutex m_trava;
    std::map<std::string, std::deque<Resposta>> m_roteiro;
};
