// uWsCrmBonusApi.cpp
#include "fidelidade/uWsCrmBonusApi.h"
#include "core/bibliotecaDB.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/web/Http.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include "plataforma/web/Json.h"
#include "shell/uLojaParametros.h"
#include <cstdio>
#include <nlohmann/json.hpp>

namespace fidelidade {

namespace {

using nlohmann::json;

// Talks to the CRM bonus service: each request builds a JSON body, posts it through Enviar and
// reads a yes or no from the answer. Inicio comes first, since the session requests send the
// CustomerId it obtains and ValidarPin relies on the PIN flag it sets. It also clears the order
// and the totals, so SetPedido, SetValorBruto and SetTotalLiquido belong after it, before
// FinalizaCompra and VendasTotais. Cancelling needs no session: CrmBonus_CancelarDoPedido takes
// the ids from the order's stored record.
std::string DataIso(TDateTime d)
{
    const TDataPartes p = DecodeDate(d);
    // A four-digit year gives ten characters and the terminator, so 16 leaves room.
    char t[16];
    std::snprintf(t, sizeof t, "%04d-%02d-%02d", p.ano, p.mes, p.dia);
    return t;
}

double Valor(Currency c) { return c.ToDouble(); }

// Accepts the JSON value true or the exact text "true". A missing member, the number 1 or "TRUE"
// count as false, so an unexpected answer never passes for consent.
bool Verdade(const json& j, const char* membro)
{
    const auto it = j.find(membro);
    return it != j.end() && ((it->is_boolean() && it->get<bool>()) || (it->is_string() && it->get<std::string>() == "true"));
}

} // namespace

// CertificadosCA stays empty here, which means the system's authorities.
TCrmBonusConfig CrmBonus_ConfigDaLoja()
{
    TCrmBonusConfig c;
    c.BaseURL = shell::vLojaPar_CrmBonusBaseURL;
    c.CodLoja = shell::vLojaPar_CrmBonusCodLoja;
    c.CodEmpresa = shell::vLojaPar_CrmBonusCodEmpresa;
    c.Authorization = shell::vLojaPar_CrmBonusAuthorization;
    c.TokenMaster = shell::LojaPar_CrmBonusTokenMaster();
    return c;
}

TWsCrmBonusApi::TWsCrmBonusApi(TComponent* AOwner, TCrmBonusConfig pConfig) : TComponent(AOwner), m_config(std::move(pConfig))
{
    // Paths are appended bare, so the base must end in one slash: a base ending in "api" becomes
    // "api/" and gives "api/inicio". An empty base is left empty.
    if (!m_config.BaseURL.empty() && m_config.BaseURL.back() != '/')
        m_config.BaseURL += '/';
}

// The single way out to the service. True means a 2xx status only; whether the request was granted
// is in the body, which each caller reads. A successful post leaves Mensagem as it was.
bool TWsCrmBonusApi::Enviar(const std::string& pCaminho, const std::string& pCorpo, std::string& pResposta)
{
    web::ClienteHttp http;
    // Bounds the wait of the sale: 10 seconds to connect, 30 in all, and an answer of at most 1
    // MiB (1 << 20 = 1,048,576 bytes).
    http.ConexaoMs = 10000;
    http.TotalMs = 30000;
    http.LimiteBytes = 1 << 20;
    http.CertificadosCA = m_config.CertificadosCA;
    http.Cabecalhos = {"Authorization: " + m_config.Authorization, "X-Token-Master: " + m_config.TokenMaster};
    try {
        const web::RespostaHttp r = http.Post(m_config.BaseURL + pCaminho, pCorpo, "application/json");
        pResposta = r.corpo;
        if (r.status >= 200 && r.status < 300)
            return true;
        // Parsed without exceptions: a body that is not JSON gives a discarded value, is_object is
        // false and the general text is used. A 422 with a "mensagem" shows that text; a 500 with
        // an HTML page ends in "(500).".
        const json j = json::parse(r.corpo, nullptr, false);
        const auto m = j.is_object() ? web::Json_Texto(j, "mensagem") : std::nullopt;
        Mensagem = m ? *m : "O serviço CRM Bônus recusou o pedido (" + std::to_string(r.status) + ").";
    } catch (const std::exception&) {
        // The service's address and credentials stay out of the message.
        Mensagem = "O serviço CRM Bônus não respondeu.";
    }
    return false;
}

// Starts the customer's data afresh, with the previous sale's order, totals and PIN demand
// dropped. The name test ignores case and outer blanks, so " Consumidor Final " also matches.
void TWsCrmBonusApi::SetInicio(TForm*, const std::string& pNome, TDateTime pNasc, const std::string& pEmail,
                               const std::string& pCelular, const std::string& pCpf)
{
    // The unidentified customer goes without data.
    const bool consumidor = Trim(UpperCase(pNome)) == "CONSUMIDOR FINAL";
    m_nome = consumidor ? "" : pNome;
    m_nasc = pNasc;
    m_email = consumidor ? "" : pEmail;
    m_celular = consumidor ? "" : pCelular;
    m_cpf = consumidor ? "" : pCpf;
    m_pedido.clear();
    m_bruto = m_liquido = Currency();
    m_pinObrigatorio = false;
}

bool TWsCrmBonusApi::Inicio(TForm* pForm, const std::string& pNome, TDateTime pNasc, const std::string& pEmail,
                            const std::string& pCelular, const std::string& pCpf)
{
    SetInicio(pForm, pNome, pNasc, pEmail, pCelular, pCpf);
    // Cleared before the request, so a failed start cannot leave the previous customer's id for
    // the later requests.
    CustomerId.clear();
    // Built from the members, not the parameters, because SetInicio has already blanked them for
    // the unidentified customer.
    const json corpo = {{"loja", m_config.CodLoja}, {"empresa", m_config.CodEmpresa}, {"nome", m_nome},
                        {"nascimento", DataIso(m_nasc)}, {"email", m_email}, {"celular", m_celular}, {"cpf", m_cpf}};
    std::string resposta;
    if (!Enviar("inicio", corpo.dump(), resposta))
        return false;
    const json j = json::parse(resposta, nullptr, false);
    const auto id = j.is_object() ? web::Json_Texto(j, "customerId") : std::nullopt;
    // A 2xx answer without an id is still a failure: the later requests would have no customer to
    // name.
    if (!id || id->empty()) {
        Mensagem = "O serviço CRM Bônus não iniciou a sessão do cliente.";
        return false;
    }
    CustomerId = *id;
    m_pinObrigatorio = Verdade(j, "pinObrigatorio");
    return true;
}

// Call it after Inicio. The PIN demand stays set after a valid PIN, so another call asks again.
bool TWsCrmBonusApi::ValidarPin(TForm* pForm)
{
    if (!m_pinObrigatorio)
        return true;
    std::string pin;
    // No PedirPin, a refused prompt and an empty PIN all end in false before anything is sent.
    if (!PedirPin || !PedirPin(pForm, pin) || pin.empty())
        return false;
    std::string resposta;
    if (!Enviar("pin", json{{"customerId", CustomerId}, {"pin", pin}}.dump(), resposta))
        return false;
    const json j = json::parse(resposta, nullptr, false);
    return j.is_object() && Verdade(j, "valido");
}

bool TWsCrmBonusApi::BonusDisponivel(TForm*, Currency pValor)
{
    // Balance and text are reset first, so a failure does not show the values of an earlier query.
    SaldoBonus = {};
    Mensagem.clear();
    std::string resposta;
    if (!Enviar("bonus", json{{"customerId", CustomerId}, {"valor", Valor(pValor)}}.dump(), resposta))
        return false;
    const json j = json::parse(resposta, nullptr, false);
    if (!j.is_object())
        return false;
    if (const auto m = web::Json_Texto(j, "mensagem"))
        Mensagem = *m;
    if (const auto s = web::Json_Texto(j, "saldo")) {
        try {
            // std::stod throws on text that does not begin with a number; the balance is then zero
            // and the query goes on. The result comes from "disponivel" alone, so true with a zero
            // balance is possible.
            SaldoBonus = Currency::DeDouble(std::stod(*s));
        } catch (const std::exception&) {
            SaldoBonus = {};
        }
    }
    return Verdade(j, "disponivel");
}

// Reduces the answer to yes or no; unlike BonusDisponivel it keeps no text from an accepted
// request.
bool TWsCrmBonusApi::CampanhaDisponivel(TForm*, Currency pLiquido)
{
    std::string resposta;
    if (!Enviar("campanha", json{{"customerId", CustomerId}, {"valor", Valor(pLiquido)}}.dump(), resposta))
        return false;
    const json j = json::parse(resposta, nullptr, false);
    return j.is_object() && Verdade(j, "disponivel");
}

// The order number comes from the parameter, not from SetPedido, but the gross amount is the one
// given to SetValorBruto; without that call 0 is sent.
bool TWsCrmBonusApi::FinalizaCompra(TForm*, const std::string& pPedido, const std::string& pVendedor,
                                    const std::string& pDocumento)
{
    const json corpo = {{"customerId", CustomerId}, {"pedido", pPedido},        {"vendedor", pVendedor},
                        {"documento", pDocumento},  {"bruto", Valor(m_bruto)}};
    std::string resposta;
    if (!Enviar("finalizar", corpo.dump(), resposta))
        return false;
    const json j = json::parse(resposta, nullptr, false);
    return j.is_object() && Verdade(j, "ok");
}

// Uses only its arguments and the store's configuration, which is why a fresh object without
// Inicio can call it.
bool TWsCrmBonusApi::CancelarBonus(TForm*, const std::string& pCelular, const std::string& pCustomerId,
                                   const std::string& pBonusId, const std::string& pPedido)
{
    const json corpo = {{"loja", m_config.CodLoja}, {"celular", pCelular}, {"customerId", pCustomerId},
                        {"bonusId", pBonusId}, {"pedido", pPedido}};
    std::string resposta;
    if (!Enviar("cancelar", corpo.dump(), resposta))
        return false;
    const json j = json::parse(resposta, nullptr, false);
    return j.is_object() && Verdade(j, "ok");
}

// The service is asked first and the local status written after. A refusal therefore leaves the
// record unchanged and the cancellation can be tried again.
bool CrmBonus_CancelarDoPedido(TForm* pForm, const std::string& pPedido)
{
    if (!shell::vCrmBonusConfigurado || !shell::DMMaster)
        return true;
    TIBCQuery& q = shell::DMMaster->Consulta;
    // The record is stored as one row per field; the max(case) columns turn it into a single row.
    // With no GROUP BY the query gives one row even for an order without a record, so count(*)
    // tells whether there is one.
    if (!core::Sql_Abrir(q,
                         "select max(case when CAMPO='CUSTOMER_ID' then VALOR end) as CUSTOMERID,"
                         " max(case when CAMPO='BONUS_ID' then VALOR end) as BONUSID,"
                         " max(case when CAMPO='TELEFONE' then VALOR end) as TELEFONE,"
                         " max(case when CAMPO='STATUS' then VALOR end) as STATUS, count(*) as N"
                         " from PEDI01_CPL where PEDIDO=:PEDIDO and MODULO='CRMBONUS'",
                         {{"PEDIDO", pPedido}}))
        return false;
    const bool existe = q.FieldByName("N").AsInteger() > 0;
    const std::string cliente = Trim(q.FieldByName("CUSTOMERID").AsString());
    const std::string bonus = Trim(q.FieldByName("BONUSID").AsString());
    const std::string telefone = Trim(q.FieldByName("TELEFONE").AsString());
    const std::string status = Trim(q.FieldByName("STATUS").AsString());
    // The fields are copied out before closing, because the same shared query runs the update
    // below.
    q.Close();
    // Status "C" alone is not enough to skip: if a customer, bonus or phone is still recorded, the
    // service is asked again.
    if (!existe || (cliente.empty() && bonus.empty() && telefone.empty() && status == "C"))
        return true;
    TWsCrmBonusApi api(pForm);
    if (!api.CancelarBonus(pForm, telefone, cliente, bonus, pPedido))
        return false;
    // Matching on order, module and field keeps one STATUS row: an existing one is changed to "C",
    // otherwise it is inserted. False here means the local mark failed after the service had
    // accepted.
    return core::Sql_Executar(q,
                              "update or insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR, COD_USR) values"
                              " (:PEDIDO, 'CRMBONUS', 'STATUS', 'C', :USR) matching (PEDIDO, MODULO, CAMPO)",
                              {{"PEDIDO", pPedido}, {"USR", shell::vCodUsr}}, true, false);
}

// Sends the order from SetPedido and the net from SetTotalLiquido, both reset by Inicio. The
// answer's body is not read: a 2xx status is enough.
bool TWsCrmBonusApi::VendasTotais(TForm*, const std::string& pVendedor, int pItens)
{
    const json corpo = {{"customerId", CustomerId}, {"pedido", m_pedido}, {"vendedor", pVendedor},
                        {"itens", pItens},          {"liquido", Valor(m_liquido)}};
    std::string resposta;
    return Enviar("totais", corpo.dump(), resposta);
}

} // namespace fidelidade
