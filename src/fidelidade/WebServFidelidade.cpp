// WebServFidelidade.cpp
#include "fidelidade/WebServFidelidade.h"
#include "core/biblioteca.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Registro.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include <cstdio>

namespace fidelidade {

using Json = nlohmann::ordered_json;

bool WsConv_TemValor(const std::string& pTexto)
{
    return !pTexto.empty() && pTexto != "null";
}

TDateTime WsConv_StrToData(const std::string& pTexto)
{
    const auto parte = [&](size_t inicio, size_t tamanho) {
        return inicio < pTexto.size() ? pTexto.substr(inicio, tamanho) : std::string();
    };
    if (pTexto.size() == 11)
        return core::Data_DeNumeros(StrToInt(parte(0, 2)), core::Data_MesNumero(parte(3, 3)), StrToInt(parte(7, 4)));
    return core::Data_DeNumeros(StrToInt(parte(0, 2)), StrToInt(parte(3, 2)), StrToInt(parte(6, 4)));
}

std::string WsConv_DataToStr(TDateTime pData)
{
    const TDataPartes d = DecodeDate(pData);
    char t[16];
    std::snprintf(t, sizeof t, "%02d.%02d.%04d", d.dia, d.mes, d.ano);
    return t;
}

std::string WsConv_FloatToStr(Currency pValor)
{
    std::string t = pValor.Formatar(2, false);
    while (t.back() == '0')
        t.pop_back();
    if (t.back() == ',')
        t.pop_back();
    return core::SubstituiTexto(t, ",", ".");
}

Currency WsConv_StrToCurr(const std::string& pTexto)
{
    const std::string t = Trim(pTexto);
    bool digito = false, separador = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9')
            digito = true;
        else if (c == core::SeparadorDecimal() && !separador)
            separador = true;
        else if (!(c == '-' && i == 0)) {
            digito = false;
            break;
        }
    }
    if (!digito)
        throw EConvertError("'" + pTexto + "' is not a valid floating point value");
    std::string lido = t;
    if (core::SeparadorDecimal() != ',')
        lido = core::SubstituiTexto(lido, std::string(1, core::SeparadorDecimal()), ",");
    return Currency::Ler(lido);
}

TWebServFidelidade::TWebServFidelidade(TComponent* AOwner) : TComponent(AOwner)
{
    vClient.ConexaoMs = 30000;
    vClient.TotalMs = 30000;
    vEndereco = Registro_EstacaoTexto(kFidelidadeWs_Endereco, "");
    vClient.CertificadosCA = Registro_EstacaoTexto(kFidelidadeWs_CertificadosCA, "");
}

TWebServFidelidade::~TWebServFidelidade() = default;

std::string TWebServFidelidade::CnpjLoja() const
{
    const int i = shell::Loja_Indice(shell::vCfg_LOJA);
    return i >= 0 && size_t(i) < shell::vLoja01_CNPJ.size() ? shell::vLoja01_CNPJ[size_t(i)] : std::string();
}

bool TWebServFidelidade::Executar()
{
    const std::string naoDisponivel = "Serviço web '" + pResourceAdd + "' não disponível!";
    pMsgErro.clear();
    std::string endereco = Trim(vEndereco);
    // The body names the store and the customer: only to a verified HTTPS service.
    if (LowerCase(endereco).rfind("https://", 0) != 0) {
        pMsgErro = "O endereço do serviço de fidelidade deve começar com \"https://\" (" +
                   std::string(kFidelidadeWs_Endereco) + ").";
        return false;
    }
    while (!endereco.empty() && endereco.back() == '/')
        endereco.pop_back();
    web::RespostaHttp resposta;
    try {
        core::TCursorEspera cursor;
        resposta = vClient.Post(endereco + "/" + pResourceAdd, pParamAdd.dump(), "application/json");
        if (resposta.status == 500)
            throw web::EHttpStatus(resposta.status, resposta.linhaDeStatus);
    } catch (const Exception& e) {
        pMsgErro = e.Message();
        return false;
    }
    if (Application)
        Application->ProcessMessages();
    // "Not found" is the HTTP status, never a "404" inside the answer (an order number may hold it).
    if (resposta.status < 200 || resposta.status > 299) {
        pMsgErro = naoDisponivel;
        return false;
    }
    const std::string limpo = Trim(core::SubstituiTexto(
        core::SubstituiTexto(core::SubstituiTexto(resposta.corpo, "[", ""), "]", ""), "\"", ""));
    if (limpo.empty() || core::ContemTexto(LowerCase(limpo), "login.htm")) {
        pMsgErro = naoDisponivel;
        return false;
    }
    Json j = Json::parse(resposta.corpo, nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        pMsgErro = naoDisponivel;
        return false;
    }
    pRetorno = std::move(j);
    return true;
}

bool TWebServFidelidade::consultarFidelidadeCliente(const std::string& pClie01CnpjCpf, TDateTime pData)
{
    if (Trim(pClie01CnpjCpf).empty()) {
        pMsgErro = "CPF/CNPJ do cliente não está preenchido";
        return false;
    }
    pResourceAdd = "consultarFidelidadeCliente";
    pParamAdd = Json::object();
    pParamAdd["CNPJLOJA"] = CnpjLoja();
    pParamAdd["CPFCLIENTE"] = Trim(pClie01CnpjCpf);
    pParamAdd["DATA"] = WsConv_DataToStr(pData);
    pParamAdd["ENTRAVENDADODIA"] = shell::vPar_Fidelidade_BonusPorProduto ? "N" : "S";
    return Executar();
}

bool TWebServFidelidade::salvarFidelidadeCliente(const Json& pJsonRece01)
{
    if (!pJsonRece01.is_array() || pJsonRece01.empty()) {
        pMsgErro = "Não foi informada uma lista de contas a receber a ser baixada!";
        return false;
    }
    pResourceAdd = "salvarFidelidadeCliente";
    pParamAdd = Json::object();
    pParamAdd["CNPJLOJA"] = CnpjLoja();
    pParamAdd["RECE01"] = pJsonRece01;
    if (!Executar())
        return false;
    const Json& primeiro = pRetorno.empty() ? Json() : pRetorno[0];
    const auto retorno = primeiro.is_object() ? primeiro.find("RETORNO") : primeiro.end();
    if (!primeiro.is_object() || retorno == primeiro.end() || !retorno->is_string() ||
        retorno->get<std::string>() != "true") {
        pMsgErro = "Não foi possível atualisar o resgate da atualisação";
        return false;
    }
    return true;
}

} // namespace fidelidade
