// WebServ.CrmBonus.cpp
#include "fidelidade/WebServ.CrmBonus.h"
#include "core/biblioteca.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/sistema/Base64.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/web/Http.h"
#include "plataforma/web/Json.h"
#include "shell/GanchosShell.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "shell/uPedi01Cpl.h"
#include "shell/uSessao.h"
#include <cstdio>
#include <nlohmann/json.hpp>
#include <regex>

namespace fidelidade {

namespace {

using nlohmann::json;

const char* const cLinhaLog = "--------------------";
const core::TCaixa cCaixaFalha{500, 220};

// A failed or refused answer: never raises into the closing screen.
class ELeitura : public std::runtime_error {
public:
    ELeitura() : std::runtime_error("") {}
};

const char* Recurso(TCrmBonus_TipoReq t)
{
    switch (t) {
    case CrmBonus_Inicio: return "api_inicio";
    case CrmBonus_ValidarPin: return "api_validar_pin";
    case CrmBonus_BonusDisponivel: return "api_bonus_disponivel";
    case CrmBonus_CampanhaDisponivel: return "api_campanha_disponivel";
    case CrmBonus_FinalizaCompra: return "api_finaliza_compra";
    case CrmBonus_CancelarBonus: return "api_cancelar_bonus";
    case CrmBonus_VendasTotais: return "api_vendas_totais";
    }
    return "";
}

std::string Zeros(int n, int casas)
{
    std::string s = std::to_string(n);
    return s.size() < size_t(casas) ? std::string(size_t(casas) - s.size(), '0') + s : s;
}

// A JSON string: the text escaped, so no value can close its quotes or add a member.
std::string Q(const std::string& s) { return json(s).dump(-1, ' ', false, json::error_handler_t::replace); }

// A bare value as the service takes it; a text that is no number goes quoted instead.
std::string B(const std::string& s)
{
    static const std::regex numero("-?[0-9]+(\\.[0-9]+)?");
    return std::regex_match(s, numero) ? s : Q(s);
}

std::string Bool(bool b) { return b ? "true" : "false"; }

// Two decimals with ".".
std::string Valor2(Currency c)
{
    std::string s = c.Formatar(2, false);
    for (char& ch : s)
        if (ch == ',')
            ch = '.';
    return s;
}

std::string Base64(const std::string& s) { return Base64Codificar(s); }

// "{", one member a line indented by two blanks, "}".
std::string Objeto(const std::vector<std::pair<std::string, std::string>>& membros)
{
    std::string r = "{\r\n";
    for (size_t i = 0; i < membros.size(); ++i)
        r += "  \"" + membros[i].first + "\": " + membros[i].second + (i + 1 < membros.size() ? ",\r\n" : "\r\n");
    return r + "}";
}

// "message" of a refusal: its members one a line, without braces and quotes.
std::string Limpar(std::string s)
{
    s = core::SubstituiTexto(s, ", ", "\r\n");
    std::string r;
    for (char c : s)
        if (c != '{' && c != '}' && c != '"')
            r += c;
    return r;
}

std::string Texto(const json& j, const char* membro)
{
    const auto v = web::Json_Texto(j, membro);
    if (!v)
        throw ELeitura();
    return *v;
}
bool Logico(const json& j, const char* membro) { return Texto(j, membro) == "true"; }
int Inteiro(const json& j, const char* membro) { return StrToIntDef(Trim(Texto(j, membro)), 0); }
Currency Dinheiro(const json& j, const char* membro)
{
    std::string t = Trim(Texto(j, membro));
    for (char& ch : t)
        if (ch == '.')
            ch = ',';
    try {
        return Currency::Ler(t);
    } catch (const std::exception&) {
        throw ELeitura();
    }
}
const json& Membro(const json& j, const char* membro, bool lista)
{
    const auto it = j.find(membro);
    if (it == j.end() || (lista ? !it->is_array() : !it->is_object()))
        throw ELeitura();
    return *it;
}

// The input box of the PIN, its field masked: the PIN is never shown.

} // namespace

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

std::string CrmBonus_ArquivoLog()
{
    const TDataPartes d = DecodeDate(shell::vDataHoje != 0 ? shell::vDataHoje : Date());
    const std::string mes = Zeros(d.ano, 4) + "-" + Zeros(d.mes, 2);
    return "C:\\Mervan\\Log\\" + mes + "\\" + mes + "-" + Zeros(d.dia, 2) + "_CrmBonus.LOG";
}

TWsCrmBonusApi::TWsCrmBonusApi(TComponent* AOwner, TCrmBonusConfig pConfig)
    : TComponent(AOwner), m_config(std::move(pConfig))
{
    while (!m_config.BaseURL.empty() && m_config.BaseURL.back() == '/')
        m_config.BaseURL.pop_back();
    LimparRespostas();
}

void TWsCrmBonusApi::LimparRespostas()
{
    vCrmRespInicio = {};
    vCrmRespValidarPin = {};
    vCrmRespBonusDisponivel = {};
    vCrmRespCampanhaDisponivel = {};
    vCrmRespFinalizaCompra = {};
    vCrmRespCancelarBonus = {};
    vCrmRespVendasTotais = {};
}

void TWsCrmBonusApi::SetInicio(const std::string& pClieNome, const std::string& pClieCpf, const std::string& pClieCel,
                               const std::string& pClieEmail, TDateTime pClieNasc)
{
    vVend01Nome.clear();
    if (pClieNome == "CONSUMIDOR FINAL") {
        vClie01Nome.clear();
        vClie01Cpf.clear();
        vClie01Cel.clear();
        vClie01Email.clear();
    } else {
        vClie01Nome = pClieNome;
        vClie01Cpf = pClieCpf;
        vClie01Cel = pClieCel;
        vClie01Email = pClieEmail;
    }
    vClie01Nasc = pClieNasc;
    vPin.clear();
    vValorBruto = vTotalLiquido = Currency();
    vPedido.clear();
    vNf.clear();
    vTicket.clear();
}

bool TWsCrmBonusApi::Inicio(core::TPerguntas& pPerguntas, const std::string& pClieNome, const std::string& pClieCpf,
                            const std::string& pClieCel, const std::string& pClieEmail, TDateTime pClieNasc)
{
    SetInicio(pClieNome, pClieCpf, pClieCel, pClieEmail, pClieNasc);
    if (Requisitar(CrmBonus_Inicio))
        return true;
    pPerguntas.Informacao(vCrmResp.Mensagem, cCaixaFalha);
    return false;
}

bool TWsCrmBonusApi::ValidarPin(core::TPerguntas& pPerguntas)
{
    if (!vCrmRespInicio.SolicitaPin)
        return true;
    for (;;) {
        std::string pin;
        do {
            if (!vCrmBonusTelas.PedirPin || !vCrmBonusTelas.PedirPin(pin)) {
                LimparRespostas();
                return false;
            }
            pin = Trim(pin);
        } while (pin.empty());
        vPin = pin;
        vValorBruto = vTotalLiquido = Currency();
        vPedido.clear();
        vNf.clear();
        vTicket.clear();
        if (!Requisitar(CrmBonus_ValidarPin)) {
            pPerguntas.Informacao(vCrmResp.Mensagem, cCaixaFalha);
            return false;
        }
        if (vCrmRespValidarPin.ValidPin)
            return true;
        pPerguntas.Informacao("O \"PIN\" digitado não é válido!", {350, 220});
    }
}

bool TWsCrmBonusApi::BonusDisponivel(core::TPerguntas& pPerguntas, Currency pVlBruto)
{
    vValorBruto = pVlBruto;
    vTotalLiquido = Currency();
    vPedido.clear();
    vNf.clear();
    vTicket.clear();
    if (!Requisitar(CrmBonus_BonusDisponivel)) {
        pPerguntas.Informacao(vCrmResp.Mensagem, cCaixaFalha);
        return false;
    }
    if (!vCrmRespBonusDisponivel.TemBonus)
        return true;
    if (vCrmRespBonusDisponivel.SaldoBonus <= Currency()) {
        vCrmResp.Mensagem = "O cliente não possui bônus!";
        return false;
    }
    if (vCrmRespBonusDisponivel.FlagAcumularBonus &&
        !pPerguntas.Confirmacao(vCrmRespBonusDisponivel.QuestionAcumularBonus, {400, 220})) {
        vCrmRespBonusDisponivel.TemBonus = false;
        vCrmRespBonusDisponivel.SaldoBonus = Currency();
    }
    return true;
}

bool TWsCrmBonusApi::CampanhaDisponivel(core::TPerguntas& pPerguntas, Currency pTotalLiquido)
{
    vCrmSelectCampanhaDisponivelId = -1;
    vTotalLiquido = pTotalLiquido;
    vPedido.clear();
    vNf.clear();
    vTicket.clear();
    if (!Requisitar(CrmBonus_CampanhaDisponivel)) {
        pPerguntas.Informacao(vCrmResp.Mensagem, cCaixaFalha);
        return false;
    }
    int id = -1;
    if (!vCrmBonusTelas.EscolherCampanha || !vCrmBonusTelas.EscolherCampanha(vCrmRespCampanhaDisponivel, id))
        return false;
    vCrmSelectCampanhaDisponivelId = id;
    return true;
}

bool TWsCrmBonusApi::FinalizaCompra(core::TPerguntas& pPerguntas, const std::string& pPedido, const std::string& pNf,
                                    const std::string& pVend01Nome)
{
    vPedido = pPedido;
    vNf = pNf.empty() ? pPedido : pNf;
    vTicket = pPedido;
    vVend01Nome = pVend01Nome;
    if (!Requisitar(CrmBonus_FinalizaCompra)) {
        pPerguntas.Informacao(vCrmResp.Mensagem, cCaixaFalha);
        return false;
    }
    return GravarLinhas(false);
}

bool TWsCrmBonusApi::CancelarBonus(core::TPerguntas& pPerguntas, const std::string& pPedido,
                                   const std::string& pClieCel, const std::string& pCustomerId, int pBonusId)
{
    vPedido = pPedido;
    vClie01Cel = pClieCel;
    vCrmRespInicio.CustomerId = pCustomerId;
    vCrmRespFinalizaCompra.BonusId = pBonusId;
    if (!Requisitar(CrmBonus_CancelarBonus)) {
        pPerguntas.Informacao(vCrmResp.Mensagem, cCaixaFalha);
        return false;
    }
    return GravarLinhas(true);
}

bool TWsCrmBonusApi::VendasTotais(core::TPerguntas& pPerguntas, const std::string& pVend01Nome, int pQtdTotalItens)
{
    vVend01Nome = pVend01Nome;
    vQtdTotalItens = pQtdTotalItens;
    if (Requisitar(CrmBonus_VendasTotais))
        return true;
    if (vCrmResp.Mensagem.find("html") != std::string::npos)
        pPerguntas.Informacao(core::TfrmMensagens::TextoHtml(core::SubstituiTexto(vCrmResp.Mensagem, "\r\n", "<br>")),
                              {450, 300});
    else
        pPerguntas.Informacao(vCrmResp.Mensagem, cCaixaFalha);
    return false;
}

std::string TWsCrmBonusApi::Checar(TCrmBonus_TipoReq pTipoReq) const
{
    switch (pTipoReq) {
    case CrmBonus_Inicio:
        if (Trim(vClie01Nome).empty())
            return "Deve-se preencher o nome do cliente!";
        if (core::LimpaTelefone(vClie01Cel, false).empty())
            return "Deve-se preencher o celular do cliente!";
        break;
    case CrmBonus_ValidarPin:
        if (Trim(vPin).empty())
            return "O \"PIN\" não foi preenchido";
        break;
    case CrmBonus_FinalizaCompra:
        if (Trim(vPedido).empty())
            return "É necessário colocar o numero do pedido!";
        break;
    case CrmBonus_CancelarBonus:
        if (Trim(vCrmRespInicio.CustomerId).empty())
            return "\"CustomerId\" não foi informado!";
        if (vCrmRespFinalizaCompra.BonusId <= 0)
            return "\"BonusId\" não foi informado!";
        break;
    default: break;
    }
    return "";
}

std::string TWsCrmBonusApi::Corpo(TCrmBonus_TipoReq pTipoReq, bool pParaLog) const
{
    const std::string nome = core::RemoveAcentos(Trim(vClie01Nome), true);
    const std::string vendedor = core::RemoveAcentos(Trim(vVend01Nome), true);
    const std::string fone = core::LimpaTelefone(vClie01Cel, false);
    const std::string loja = m_config.CodLoja;
    const std::string cliente = vCrmRespInicio.CustomerId;
    const auto& bonus = vCrmRespBonusDisponivel;
    switch (pTipoReq) {
    case CrmBonus_Inicio:
        return Objeto({{"cod_loja", Q(loja)},
                       {"customer_name", Q(nome)},
                       {"customer_cel", Q(fone)},
                       {"customer_email", Q(vClie01Email)},
                       {"customer_birth", Q("")},
                       {"customer_cpf", Q(core::LimpaCnpjCpf(vClie01Cpf))}});
    case CrmBonus_ValidarPin:
        return Objeto({{"pin", Q(pParaLog ? "****" : vPin)}, {"loja_id", Q(loja)}, {"customer_id", Q(cliente)}});
    case CrmBonus_BonusDisponivel:
        return Objeto({{"loja_id", Q(loja)}, {"customer_id", Q(cliente)}, {"valor_bruto", Q(Valor2(vValorBruto))}});
    case CrmBonus_CampanhaDisponivel:
        return Objeto(
            {{"loja_id", Q(loja)}, {"total_liquido", Q(Valor2(vTotalLiquido))}, {"card_own_store", "false"}});
    case CrmBonus_FinalizaCompra:
        return Objeto({{"restricao_horario", Bool(bonus.RestricaoHorario)},
                       {"vai_utilizar_bonus", Bool(bonus.TemBonus)},
                       {"ids_bonus", Q(bonus.TemBonus ? bonus.IdsBonus : "")},
                       {"loja_id", Q(loja)},
                       {"customer_id", Q(cliente)},
                       {"valor_bruto", Valor2(vValorBruto)},
                       {"bonus_resgatado", Valor2(bonus.SaldoBonus)},
                       {"campanha_id", std::to_string(vCrmSelectCampanhaDisponivelId)},
                       {"sms", Q("")},
                       {"pin_master", Bool(vCrmRespValidarPin.PinMaster)},
                       {"nome_vendedor", Q(vendedor)},
                       {"nf", Q(vNf)},
                       {"terminal", Q("")},
                       {"ticket", Q(vTicket)}});
    case CrmBonus_CancelarBonus:
        // The service's own layout: ", " after the customer and a blank after the bonus.
        return "{\r\n  \"loja_id\": " + B(loja) + ",\r\n  \"customer_id\": " + B(cliente) + ", \r\n  \"bonus_id\": " +
               std::to_string(vCrmRespFinalizaCompra.BonusId) + " \r\n}";
    case CrmBonus_VendasTotais:
        return Objeto({{"total_venda_liquida", Q(Valor2(vTotalLiquido))},
                       {"qtd_total_itens", std::to_string(vQtdTotalItens)},
                       {"nome_vendedor", Q(vendedor)},
                       {"nome_consumidor", Q(nome)},
                       {"celular_consumidor", Q(fone)},
                       {"bonus_id", std::to_string(vCrmRespFinalizaCompra.BonusId)},
                       {"order_id", std::to_string(vCrmRespFinalizaCompra.OrderId)},
                       {"nr_pedido", Q(vPedido)}});
    }
    return "";
}

bool TWsCrmBonusApi::Recusar(const std::string& pMensagem)
{
    vCrmResp.Erro = true;
    vCrmResp.Mensagem = pMensagem;
    return false;
}

void TWsCrmBonusApi::Log(const std::string& pTexto) const
{
    // A log that cannot be written never stops a sale.
    try {
        const std::string arquivo = CrmBonus_ArquivoLog();
        core::Pasta_CriarNivel("C:\\Mervan");
        core::Pasta_CriarNivel("C:\\Mervan\\Log");
        core::Pasta_CriarSoDoDono(arquivo.substr(0, arquivo.rfind('\\')));
        std::string texto = pTexto;
        for (const std::string* segredo : {&m_config.Authorization, &m_config.TokenMaster, &vPin})
            if (!segredo->empty())
                texto = core::SubstituiTexto(texto, *segredo, "****");
        core::ArquivoTexto_Adicionar(arquivo, Utf8ParaCp1252(texto), false);
        core::Arquivo_SoDoDono(arquivo);
    } catch (const std::exception&) {
    }
}

bool TWsCrmBonusApi::LerDados(TCrmBonus_TipoReq pTipoReq, const std::string& pCorpo)
{
    const json j = json::parse(pCorpo, nullptr, false);
    try {
        if (!j.is_object())
            throw ELeitura();
        const auto falha = [&](const std::string& m) { return Recusar(m); };
        if (web::Json_Texto(j, "status").value_or("") == "false") {
            const auto m = j.find("message");
            std::string texto = m != j.end() && m->is_object() ? "" : Limpar(web::Json_Texto(j, "message").value_or(""));
            if (pTipoReq == CrmBonus_CancelarBonus && Trim(texto).empty() && m != j.end() && m->is_object())
                texto = web::Json_Texto(*m, "msg").value_or("");
            return falha(texto);
        }
        const json& d = Membro(j, "data", false);
        switch (pTipoReq) {
        case CrmBonus_Inicio: {
            TWsCrmBonusResp_Inicio r;
            r.LojaId = Texto(d, "loja_id");
            r.CustomerId = Texto(d, "customer_id");
            r.SolicitaPin = Logico(d, "solicita_pin");
            r.Sms = Texto(d, "sms");
            vCrmRespInicio = r;
            break;
        }
        case CrmBonus_ValidarPin: {
            TWsCrmBonusResp_ValidarPin r;
            r.LojaId = Texto(d, "loja_id");
            r.CustomerId = Texto(d, "customer_id");
            r.ValidPin = Logico(d, "valid_pin");
            r.PinMaster = Logico(d, "pin_master");
            vCrmRespValidarPin = r;
            break;
        }
        case CrmBonus_BonusDisponivel: {
            TWsCrmBonusResp_BonusDisponivel r;
            r.TemBonus = Logico(d, "tem_bonus");
            r.SaldoBonus = r.TemBonus ? Dinheiro(d, "saldo_bonus") : Currency();
            r.Produtos = Texto(d, "produtos");
            r.IdsBonus = r.TemBonus ? Texto(d, "ids_bonus") : "0";
            r.RestricaoHorario = Logico(d, "restricao_horario");
            r.FlagAcumularBonus = Logico(d, "flag_acumular_bonus");
            r.QuestionAcumularBonus = Texto(d, "question_acumular_bonus");
            r.IsMultiResgate = Logico(d, "is_multi_resgate");
            r.PrimeiraDataValida = Texto(d, "primeira_data_valida");
            r.MsgVendaPrime = Texto(d, "msg_venda_prime");
            r.MsgVendaPrimeObrigado = Texto(d, "msg_venda_prime_obrigado");
            for (const json& h : Membro(d, "historico", true)) {
                if (!h.is_object())
                    throw ELeitura();
                r.Historico.push_back({Texto(h, "validade_inicio"), Texto(h, "validade_fim"), Dinheiro(h, "valor")});
            }
            vCrmRespBonusDisponivel = r;
            break;
        }
        case CrmBonus_CampanhaDisponivel: {
            TWsCrmBonusResp_CampanhaDisponivel r;
            r.LojaId = Inteiro(d, "loja_id");
            for (const json& c : Membro(d, "campanhas", true)) {
                if (!c.is_object())
                    throw ELeitura();
                r.Campanhas.push_back({Inteiro(c, "id"), Texto(c, "name"), Texto(c, "texto"), Dinheiro(c, "valor"),
                                       Texto(c, "data_inicio"), Texto(c, "data_fim")});
            }
            vCrmRespCampanhaDisponivel = r;
            break;
        }
        case CrmBonus_FinalizaCompra: {
            TWsCrmBonusResp_FinalizaCompra r;
            r.BonusId = Inteiro(d, "bonus_id");
            r.OrderId = Inteiro(d, "order_id");
            r.BonusResgatado = vCrmRespBonusDisponivel.SaldoBonus;
            vCrmRespFinalizaCompra = r;
            break;
        }
        case CrmBonus_CancelarBonus: vCrmRespCancelarBonus.Msg = Texto(d, "msg"); break;
        case CrmBonus_VendasTotais: vCrmRespVendasTotais.Msg = Texto(d, "msg"); break;
        }
        const std::string mensagem = Trim(Texto(j, "message"));
        if (mensagem == "Erro.")
            return falha(pTipoReq == CrmBonus_VendasTotais ? Texto(d, "msg") : Limpar(mensagem));
    } catch (const ELeitura&) {
        return Recusar("Não foi possível ler o retorno do CRM Bônus!");
    }
    vCrmResp = {};
    return true;
}

bool TWsCrmBonusApi::Requisitar(TCrmBonus_TipoReq pTipoReq)
{
    // An answer of an earlier request never passes for this one's.
    switch (pTipoReq) {
    case CrmBonus_Inicio:
        LimparRespostas();
        vCrmResp = {};
        vCrmSelectCampanhaDisponivelId = -1;
        break;
    case CrmBonus_ValidarPin: vCrmRespValidarPin = {}; break;
    case CrmBonus_BonusDisponivel: vCrmRespBonusDisponivel = {}; break;
    case CrmBonus_CampanhaDisponivel:
        vCrmRespCampanhaDisponivel = {};
        vCrmSelectCampanhaDisponivelId = -1;
        break;
    case CrmBonus_FinalizaCompra: vCrmRespFinalizaCompra = {}; break;
    case CrmBonus_CancelarBonus: vCrmRespCancelarBonus = {}; break;
    case CrmBonus_VendasTotais: vCrmRespVendasTotais = {}; break;
    }
    const std::string recusa = Checar(pTipoReq);
    if (!recusa.empty())
        return Recusar(recusa);

    const std::string url = m_config.BaseURL + "/" + Recurso(pTipoReq);
    const std::string corpo = Corpo(pTipoReq, false);
    // Base64 without line breaks: a long token never splits a header.
    std::vector<std::string> cabecalhos = {"Authorization: " + Base64(m_config.Authorization),
                                           "Codempresa: " + Base64(m_config.CodEmpresa)};
    if (pTipoReq != CrmBonus_VendasTotais)
        cabecalhos.push_back("Celular: " + Base64(core::LimpaTelefone(vClie01Cel, false)));
    std::string cabecalhosLog;
    for (size_t i = 0; i < cabecalhos.size(); ++i)
        cabecalhosLog += (i == 0 ? std::string("Authorization: ****") : cabecalhos[i]) + "\r\n";
    const std::string pedidoLog = std::string(cLinhaLog) + "\r\nData/Hora " + core::Data_TextoComHora(Now()) +
                                  "\r\nURL: " + url + "\r\nHeader: \r\n" + cabecalhosLog;
    const std::string corpoLog = "\r\nBody: \r\n" + Corpo(pTipoReq, true) + "\r\n\r\n";

    web::ClienteHttp http;
    http.ConexaoMs = 5000;
    http.TotalMs = 5000;
    http.LimiteBytes = 1 << 20;
    http.CertificadosCA = m_config.CertificadosCA;
    // The window keeps painting while the service is asked.
    http.AoProgredir = [] {
        if (Application)
            Application->ProcessMessages();
        return true;
    };
    http.Cabecalhos = cabecalhos;
    web::RespostaHttp resposta;
    std::string falha;
    bool enviado = false;
    {
        core::TCursorEspera cursor;
        const std::string passo = shell::Splash_Passo();
        for (int tentativa = 1; tentativa <= 2 && !enviado; ++tentativa) {
            shell::Splash_Tentativa(passo, tentativa);
            try {
                resposta = http.Post(url, corpo, "application/json");
                if (resposta.status < 200 || resposta.status > 299)
                    throw web::EHttpStatus(resposta.status, Trim(resposta.linhaDeStatus));
                enviado = true;
            } catch (const std::exception& e) {
                falha = e.what();
                if (tentativa == 1)
                    Sleep(500);
            }
        }
    }
    if (!enviado) {
        Log(pedidoLog + falha + "\r\n" + corpoLog);
        return Recusar("Não foi possível acessar o CRM Bônus!\r\n\r\n" + falha);
    }
    Log(pedidoLog + corpoLog);
    if (Application)
        Application->ProcessMessages();
    Log("Retorno: \r\n" + resposta.corpo + "\r\n\r\n" + cLinhaLog + "\r\n");

    if (resposta.status != 200) {
        vCrmResp.Erro = true;
        vCrmResp.Mensagem.clear();
        return true;
    }
    return LerDados(pTipoReq, resposta.corpo);
}

bool TWsCrmBonusApi::GravarLinhas(bool pCancelamento)
{
    if (!shell::DMMaster)
        return false;
    const std::string modulo = shell::Pedi01Cpl_ModuloToStr(shell::pcCrmBonus);
    std::vector<std::pair<std::string, std::string>> linhas;
    if (pCancelamento)
        linhas = {{"status", "C"}};
    else
        linhas = {{"loja_id", m_config.CodLoja},
                  {"customer_id", vCrmRespInicio.CustomerId},
                  {"bonus_id", std::to_string(vCrmRespFinalizaCompra.BonusId)},
                  {"bonus_resgatado", core::Sql_Numero(vCrmRespFinalizaCompra.BonusResgatado)},
                  {"telefone", vClie01Cel},
                  {"status", "I"}};
    const std::string sql = std::string(pCancelamento ? "update or insert" : "insert") +
                            " into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR, COD_USR)"
                            " values (:PEDIDO, :MODULO, :CAMPO, :VALOR, :USR)" +
                            (pCancelamento ? " matching (PEDIDO, MODULO, CAMPO)" : "");
    {
        core::TTransacaoEscopo t(shell::DMMaster->IBServer);
        if (!t.Iniciada())
            return false;
        bool gravou = true;
        for (const auto& [campo, valor] : linhas)
            if (gravou)
                gravou = core::Sql_Executar(t.Query(), sql,
                                            {{"PEDIDO", TValor(vPedido)},
                                             {"MODULO", TValor(modulo)},
                                             {"CAMPO", TValor(UpperCase(campo))},
                                             {"VALOR", TValor(valor)},
                                             {"USR", TValor(shell::vCodUsr)}},
                                            true, false);
        if (!gravou)
            return false;
        if (t.Confirmar())
            return true;
    }
    // A commit whose answer was lost: the status row tells whether it landed.
    TIBCQuery& q = shell::DMMaster->Consulta;
    if (!core::Sql_Abrir(q, "select VALOR from PEDI01_CPL where PEDIDO = :PEDIDO and MODULO = :MODULO and CAMPO = 'STATUS'",
                         {{"PEDIDO", TValor(vPedido)}, {"MODULO", TValor(modulo)}}))
        return false;
    const bool gravado = !q.Eof() && Trim(q.FieldByName("VALOR").AsString()) == (pCancelamento ? "C" : "I");
    q.Close();
    return gravado;
}

bool CrmBonus_CancelarDoPedido(core::TPerguntas& pPerguntas, const std::string& pPedido)
{
    if (!shell::vCrmBonusConfigurado || !shell::DMMaster)
        return true;
    TIBCQuery& q = shell::DMMaster->Consulta;
    if (!core::Sql_Abrir(q,
                         "select max(iif(CAMPO = upper('loja_id'), VALOR, null)) as LOJAID,"
                         " max(iif(CAMPO = upper('customer_id'), VALOR, null)) as CUSTOMERID,"
                         " max(iif(CAMPO = upper('bonus_id'), VALOR, null)) as BONUSID,"
                         " max(iif(CAMPO = upper('telefone'), VALOR, null)) as TELEFONE,"
                         " max(iif(CAMPO = upper('status'), VALOR, null)) as STATUS"
                         " from PEDI01_CPL where PEDIDO = :PEDIDO and MODULO = upper('CrmBonus')"
                         " group by PEDIDO",
                         {{"PEDIDO", pPedido}}))
        return false;
    if (q.Eof()) {
        q.Close();
        return true;
    }
    const std::string cliente = Trim(q.FieldByName("CUSTOMERID").AsString());
    const std::string bonus = Trim(q.FieldByName("BONUSID").AsString());
    const std::string telefone = Trim(q.FieldByName("TELEFONE").AsString());
    const std::string status = Trim(q.FieldByName("STATUS").AsString());
    q.Close();
    if (cliente.empty() && bonus.empty() && telefone.empty() && status == "C")
        return true;
    TWsCrmBonusApi api(nullptr);
    return api.CancelarBonus(pPerguntas, pPedido, telefone, cliente, StrToIntDef(bonus, 0));
}

} // namespace fidelidade
