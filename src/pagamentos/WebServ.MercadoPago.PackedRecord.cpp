// WebServ.MercadoPago.PackedRecord.cpp
#include "pagamentos/WebServ.MercadoPago.PackedRecord.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/web/Json.h"
#include <nlohmann/json.hpp>
#include <initializer_list>
#include <optional>
#include <utility>

namespace pagamentos {

namespace {

using nlohmann::json;

// Turns the service's JSON bodies into value records and words, in Portuguese, what is wrong with
// a body that cannot be used. The MercadoPagoResp_Ler overloads share Objeto for parsing and Texto
// for members, and those with a flat body go through Ler. Each fills a local record and copies it
// to the caller's only at the end, so a failure part-way leaves the caller's record as it was. An
// empty return string means success, which callers test with empty().
std::string Invalido(const std::string& pMotivo)
{
    return "Retorno do Mercado Pago inválido:\r\n" + pMotivo;
}

std::string Falta(const char* pMembro)
{
    return Invalido("não foi informado \"" + std::string(pMembro) + "\".");
}

// The body as a JSON object; false for anything else.
bool Objeto(const std::string& pCorpo, json& pJson)
{
    // With exceptions turned off, text that is not JSON gives a discarded value, which is_object()
    // then refuses like an array or a number.
    pJson = json::parse(pCorpo, nullptr, false);
    return pJson.is_object();
}

std::optional<std::string> Texto(const json& pJson, const char* pMembro)
{
    return web::Json_Texto(pJson, pMembro);
}

std::string TextoOuVazio(const json& pJson, const char* pMembro)
{
    return Texto(pJson, pMembro).value_or("");
}

// "additional_info"."external_reference", empty when the answer has none.
std::string ReferenciaExterna(const json& pJson)
{
    const auto it = pJson.find("additional_info");
    // A missing or non-object "additional_info" is no error: the reference is optional, unlike the
    // members passed to Ler.
    return it != pJson.end() && it->is_object() ? TextoOuVazio(*it, "external_reference") : std::string();
}

// The body as a JSON object with the members the program works with, each read as text into its place; empty
// when all were there, else what is wrong.
std::string Ler(const std::string& pCorpo, json& pJson,
                std::initializer_list<std::pair<const char*, std::string*>> pMembros)
{
    if (!Objeto(pCorpo, pJson))
        return Invalido("não é um objeto JSON.");
    // Stops at the first missing member in the order listed; earlier destinations are already
    // written by then, so callers must pass fields of a local record.
    for (const auto& [membro, destino] : pMembros) {
        const auto valor = Texto(pJson, membro);
        if (!valor)
            return Falta(membro);
        *destino = *valor;
    }
    return "";
}

} // namespace

std::string MercadoPagoResp_Ler(const std::string& pCorpo, TWsMercadoPagoResp_Devices& pResp)
{
    json j;
    if (!Objeto(pCorpo, j))
        return Invalido("não é um objeto JSON.");
    const auto lista = j.find("devices");
    // An empty array passes and gives an empty list; only a missing or non-array "devices" is an
    // error.
    if (lista == j.end() || !lista->is_array())
        return Falta("devices");
    TWsMercadoPagoResp_Devices r;
    // One bad entry refuses the whole list, so the caller never gets a shortened one.
    for (const json& d : *lista) {
        if (!d.is_object())
            return Invalido("\"devices\" não é uma lista de objetos.");
        const auto id = Texto(d, "id");
        if (!id)
            return Falta("id");
        TWsMercadoPagoResp_Device device;
        device.Id = *id;
        // An absent "pos_id" becomes "" and then -1; from here down the members are optional and
        // only "id" is required.
        device.Pos_Id = StrToIntDef(TextoOuVazio(d, "pos_id"), -1);
        device.Store_Id = TextoOuVazio(d, "store_id");
        device.External_Pos_Id = TextoOuVazio(d, "external_pos_id");
        device.Operating_Mode = TextoOuVazio(d, "operating_mode");
        r.Devices.push_back(device);
    }
    pResp = r;
    return "";
}

std::string MercadoPagoResp_Ler(const std::string& pCorpo, TWsMercadoPagoResp_OperatingMode& pResp)
{
    json j;
    TWsMercadoPagoResp_OperatingMode r;
    const std::string erro = Ler(pCorpo, j, {{"operating_mode", &r.Operating_Mode}});
    if (erro.empty())
        pResp = r;
    return erro;
}

std::string MercadoPagoResp_Ler(const std::string& pCorpo, TWsMercadoPagoResp_PaymentIntents& pResp)
{
    json j;
    TWsMercadoPagoResp_PaymentIntents r;
    std::string erro = Ler(pCorpo, j, {{"id", &r.id}});
    // The id is what every later query and cancel names.
    if (erro.empty() && Trim(r.id).empty())
        erro = Falta("id");
    if (erro.empty()) {
        r.external_reference = ReferenciaExterna(j);
        pResp = r;
    }
    return erro;
}

std::string MercadoPagoResp_Ler(const std::string& pCorpo, TWsMercadoPagoResp_ConsultarIntents& pResp)
{
    json j;
    TWsMercadoPagoResp_ConsultarIntents r;
    // The service's "state" lands in the field called status.
    const std::string erro = Ler(pCorpo, j, {{"id", &r.id}, {"state", &r.status}});
    if (erro.empty()) {
        r.external_reference = ReferenciaExterna(j);
        pResp = r;
    }
    return erro;
}

std::string MercadoPagoResp_Ler(const std::string& pCorpo, TWsMercadoPagoResp_CancelarIntents& pResp)
{
    json j;
    TWsMercadoPagoResp_CancelarIntents r;
    const std::string erro = Ler(pCorpo, j, {{"id", &r.id}});
    if (erro.empty())
        pResp = r;
    return erro;
}

} // namespace pagamentos
