// uWsPixApi.cpp
#include "pagamentos/uWsPixApi.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaTexto.h"
#include "pagamentos/uFrmVendas_PIX.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/web/Json.h"
#include "plataforma/windows/Registro.h"
#include "shell/GanchosShell.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include <nlohmann/json.hpp>

namespace pagamentos {

namespace {

using Json = nlohmann::ordered_json;

// A broken answer of the service, for the user.
const std::string kRespostaInvalida = "A resposta do serviço do PIX não é válida: ";

TWsPixResposta Falha(const std::string& pMensagem)
{
    TWsPixResposta r;
    r.Erro = true;
    r.Mensagem = pMensagem;
    return r;
}

bool Texto(const Json& pObjeto, const char* pNome, std::string& pValor)
{
    const std::optional<std::string> v = web::Json_Texto(pObjeto, pNome);
    if (v)
        pValor = *v;
    return v.has_value();
}

bool ComecaCom(const std::string& pTexto, const std::string& pInicio)
{
    return core::TextoCopia(LowerCase(pTexto), 1, int(pInicio.size())) == pInicio;
}

} // namespace

TPixPhp_Status PixPhp_Status(const std::string& pTexto)
{
    if (pTexto == "ATIVA")
        return PixPhpSts_Ativa;
    if (pTexto == "CONCLUIDA" || pTexto == "CONCLUIDO")
        return PixPhpSts_Concluida;
    if (pTexto == "EM_PROCESSAMENTO")
        return PixPhpSts_EmProcessamento;
    return PixPhpSts_Erro;
}

std::string WsPix_MensagemRecusa(const std::string& pMensagem)
{
    return core::SubstituiTexto(
        core::SubstituiTexto(core::SubstituiTexto(core::SubstituiTexto(pMensagem, ", ", "\r\n"), "{", ""), "}", ""),
        "\"", "");
}

TWsPixApi::TWsPixApi(TComponent* AOwner, const std::string&) : TComponent(AOwner)
{
    vHttp.ConexaoMs = 15000;
    vHttp.TotalMs = 60000;
    vEndereco = Registro_EstacaoTexto(kPixApi_Endereco, "");
    vHttp.CertificadosCA = Registro_EstacaoTexto(kPixApi_CertificadosCA, "");
    if (shell::DMMaster && shell::DMMaster->CdsLoja01Cc_Locate(shell::vLojaPar_PixApiCC)) {
        TDataSet& cc = shell::DMMaster->CdsLoja01Cc;
        vTmpBanco = cc.FieldByName("Banco").AsString();
        vTmpWs_ClientId = cc.FieldByName("CedenteWs_ClientId").AsString();
        vTmpWs_ClientSecret = cc.FieldByName("CedenteWs_ClientSecret").AsString();
        vTmpWs_KeyUser = cc.FieldByName("CedenteWs_KeyUser").AsString();
    }
}

TWsPixResposta TWsPixApi::CriarSolicitacao(TForm*, const std::string& pLoja, Currency pValor,
                                           const std::string& pClie01_Cpf, const std::string& pClie01_Nome)
{
    return Solicitar(true, pLoja, "", pValor, pClie01_Cpf, pClie01_Nome);
}

TWsPixResposta TWsPixApi::ConsultarSolicitacao(TForm*, const std::string& pLoja, const std::string& pTxID,
                                               Currency pValor)
{
    return Solicitar(false, pLoja, pTxID, pValor, "", "");
}

std::string TWsPixApi::Corpo(const std::string& pLoja, const std::string& pTxID, Currency pValor,
                             const std::string& pCpf, const std::string& pNome) const
{
    const size_t i = size_t(shell::Loja_Indice(pLoja));
    Json j;
    j["cidade"] = shell::vLoja01_CIDADE[i];
    j["fantasia"] = core::RemoveAcentos(shell::vPar_NomeFantasia);
    j["cnpj"] = core::LimpaCnpjCpf(shell::vLoja01_CNPJ[i]);
    j["banco"] = vTmpBanco;
    j["chave"] = Pix_Chave(shell::vLojaPar_ChavePIX);
    j["developer_application_key"] = vTmpWs_KeyUser;
    j["client_id"] = vTmpWs_ClientId;
    j["client_secret"] = vTmpWs_ClientSecret;
    if (!pTxID.empty())
        j["txID"] = pTxID;
    j["valor"] = Pix_Valor(pValor);
    j["cpf"] = pCpf;
    j["nome"] = Trim(pCpf).empty() ? std::string() : pNome;
    // One member a line, four blanks in, lines ended by CR LF.
    return core::SubstituiTexto(j.dump(4, ' ', false, Json::error_handler_t::replace), "\n", "\r\n");
}

TWsPixResposta TWsPixApi::Solicitar(bool pCriar, const std::string& pLoja, const std::string& pTxID, Currency pValor,
                                    const std::string& pCpf, const std::string& pNome)
{
    if (Trim(pLoja).empty())
        return Falha("Código da loja não foi preenchido");
    if (!pCriar && Trim(pTxID).empty())
        return Falha("O \"pTxID\" não foi preenchido");
    if (pCriar && pValor <= Currency())
        return Falha("Deve-se preencher o valor da operação com um valor positivo!");
    try {
        Pix_Chave(shell::vLojaPar_ChavePIX);
    } catch (const EPixBrCode& e) {
        return Falha(e.Message());
    }
    // The body carries the bank credentials: only to a verified HTTPS service.
    if (Trim(vEndereco).empty())
        return Falha("O endereço do serviço do PIX não foi configurado (" + std::string(kPixApi_Endereco) + ").");
    if (!ComecaCom(Trim(vEndereco), "https://"))
        return Falha("O endereço do serviço do PIX deve começar com \"https://\": " + vEndereco);
    vLoja = pLoja;
    vValor = pValor;
    const std::string corpo = Corpo(pLoja, Trim(pTxID), pValor, pCpf, pNome);
    std::string endereco = Trim(vEndereco);
    if (endereco.back() != '/')
        endereco += '/';
    endereco += pCriar ? kPixApi_CaminhoCriar : kPixApi_CaminhoConsultar;

    web::RespostaHttp resposta;
    {
        core::TCursorEspera cursor;
        // The step as it was before the first attempt: each attempt shows its own number after it.
        const std::string passo = shell::Splash_Passo();
        for (int tentativa = 1;; ++tentativa) {
            shell::Splash_Tentativa(passo, tentativa);
            std::string falha;
            try {
                resposta = vHttp.Post(endereco, corpo, "application/json");
                if (resposta.status >= 200 && resposta.status <= 299)
                    break;
                falha = "HTTP " + std::to_string(resposta.status) + " em " + endereco;
            } catch (const Exception& e) {
                falha = e.Message();
            }
            if (tentativa == 2)
                return Falha(falha);
            Sleep(1000);
        }
    }
    if (Application)
        Application->ProcessMessages();

    if (resposta.status != 200)
        return Falha("");
    const Json j = Json::parse(resposta.corpo, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return Falha(kRespostaInvalida + "não é um objeto JSON.");
    const auto isOk = j.find("IsOK");
    if (isOk == j.end())
        return Falha(kRespostaInvalida + "falta \"IsOK\".");
    if ((isOk->is_string() && isOk->get<std::string>() == "false") || (isOk->is_boolean() && !isOk->get<bool>())) {
        const auto m = j.find("Mensagem");
        if (m == j.end() || m->is_null())
            return Falha("O serviço do PIX recusou a solicitação sem informar o motivo.");
        return Falha(WsPix_MensagemRecusa(m->is_string() ? m->get<std::string>() : m->dump()));
    }
    const auto dados = j.find("Dados");
    if (dados == j.end() || !dados->is_object())
        return Falha(kRespostaInvalida + "falta \"Dados\".");
    TWsPixResposta r;
    std::string status;
    if (!Texto(*dados, "status", status))
        return Falha(kRespostaInvalida + "falta \"Dados\".\"status\".");
    if (!Texto(*dados, "txid", r.txID))
        return Falha(kRespostaInvalida + "falta \"Dados\".\"txid\".");
    r.Status = PixPhp_Status(status);
    if (pCriar && r.Status == PixPhpSts_Ativa && !Texto(*dados, "qrcode", r.QrCode))
        return Falha(kRespostaInvalida + "falta \"Dados\".\"qrcode\".");
    if (r.Status == PixPhpSts_Concluida) {
        const auto pix = dados->find("pix");
        if (pix == dados->end() || !pix->is_array() || pix->empty() || !(*pix)[0].is_object() ||
            !Texto((*pix)[0], "endToEndId", r.endToEndId))
            return Falha(kRespostaInvalida + "falta \"Dados\".\"pix\"[0].\"endToEndId\".");
    }
    return r;
}

} // namespace pagamentos
