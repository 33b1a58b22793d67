// WebServ.MercadoPago.cpp
#include "pagamentos/WebServ.MercadoPago.h"
#include "core/biblioteca.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaWindows.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Registro.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <nlohmann/json.hpp>

namespace pagamentos {

namespace {

// Sends requests to the card-terminal service over HTTPS and keeps the answers in the object. Each
// public call first stores its parameters through SetInicio, then Requisitar checks them, builds
// body and path, sends, logs and reads the answer. The intent id read by a successful
// PaymentIntents stays in vPosMP_IdVenda, and ConsultarIntents and CancelarIntents are refused
// while it is blank. Starting a device list, a mode change or a new payment clears that id.
// Failures come back as false, with the text in vCrmResp.
const char* const cCaminhoBase = "/point/integration-api";
const char* const cLinhaLog = "--------------------";
constexpr int cPausaTentativaMs = 1000;
constexpr int cParcelasMax = 24;

std::string ZerosMercadoPago(int pValor, int pTamanho)
{
    return core::IntParaStrZeros(pValor, pTamanho);
}

// "YYYYMMDD-HHMMSS"
std::string ReferenciaDoMomento(TDateTime pMomento)
{
    const TDataPartes d = DecodeDate(pMomento);
    const THoraPartes h = DecodeTime(pMomento);
    // Zero padding keeps the text at 15 characters: 9 h 5 min 3 s ends in "-090503".
    return ZerosMercadoPago(d.ano, 4) + ZerosMercadoPago(d.mes, 2) + ZerosMercadoPago(d.dia, 2) + "-" + ZerosMercadoPago(h.hora, 2) + ZerosMercadoPago(h.minuto, 2) +
           ZerosMercadoPago(h.segundo, 2);
}

// An id as one segment of the path: nothing in it can reach another path of the service.
std::string Segmento(const std::string& pId)
{
    std::string s = core::Url_Codificar(pId);
    // True when only dots are left, as in "..", which in a path means the parent level; it is
    // written "%2E%2E". An id like "a.b" keeps its dot.
    if (s.find_first_not_of('.') == std::string::npos)
        s = core::SubstituiTexto(s, ".", "%2E");
    return s;
}

std::string Metodo(TMercadoPago_TipoReq pTipoReq)
{
    switch (pTipoReq) {
    case MercadoPago_OperatingMode:
        return "PATCH";
    case MercadoPago_PaymentIntents:
        return "POST";
    case MercadoPago_CancelarIntents:
        return "DELETE";
    case MercadoPago_devices:
    case MercadoPago_ConsultarIntents:
        // Listing the reading kinds instead of a default lets the compiler warn when a new kind
        // has no method chosen.
        break;
    }
    return "GET";
}

// What a refused status tells: its status line, and the service's own message when it sent one.
std::string FalhaDoStatus(const web::RespostaHttp& pResposta)
{
    // A blank status line is replaced by, for example, "HTTP 404", so the cashier's message never
    // lacks a reason.
    std::string texto = Trim(pResposta.linhaDeStatus);
    if (texto.empty())
        texto = "HTTP " + std::to_string(pResposta.status);
    // Error bodies may be HTML or empty; parsing without exceptions then just leaves the status
    // line as the whole text.
    const nlohmann::json j = nlohmann::json::parse(pResposta.corpo, nullptr, false);
    if (j.is_object()) {
        const auto m = j.find("message");
        if (m != j.end() && m->is_string() && !Trim(m->get<std::string>()).empty())
            texto += "\r\n" + m->get<std::string>();
    }
    return texto;
}

} // namespace

std::string MercadoPago_ArquivoLog()
{
    // A session date of 0 counts as not set and the clock's date is used. There is one folder per
    // month and one file per day.
    const TDataPartes d = DecodeDate(shell::vDataHoje != 0 ? shell::vDataHoje : Date());
    const std::string mes = ZerosMercadoPago(d.ano, 4) + "-" + ZerosMercadoPago(d.mes, 2);
    return "C:\\Mervan\\Log\\" + mes + "\\" + mes + "-" + ZerosMercadoPago(d.dia, 2) + "_MercadoPagoApi.LOG";
}

long long MercadoPago_Centavos(Currency pValor)
{
    // Works on the formatted text, so no floating-point rounding enters: 25.90 is formatted with
    // two decimals, loses its separator, whichever it is, and gives 2590. Text that is no number
    // gives 0.
    const std::string texto = core::SubstituiLista(pValor.Formatar(2, false), {".", ","}, "");
    return StrToInt64Def(texto, 0);
}

// The address is read from the station's registry when the object is made; a blank one is accepted
// here and refused later by Checar.
TWsMercadoPagoApi::TWsMercadoPagoApi(TComponent* AOwner)
    : TComponent(AOwner), vHttp(std::make_unique<web::ClienteHttp>()),
      Endereco(Trim(Registro_EstacaoTexto("WebServMercadoPago_Endereco", "")))
{
    // Requisitar tries twice, so these limits apply to each attempt and the 1 s pause comes on
    // top. The size limit is 1,048,576 bytes.
    vHttp->ConexaoMs = 10000;
    vHttp->TotalMs = 30000;
    vHttp->LimiteBytes = 1 << 20;
    vHttp->CertificadosCA = Registro_EstacaoTexto("Web_CertificadosCA", "");
}

TWsMercadoPagoApi::~TWsMercadoPagoApi() = default;

void TWsMercadoPagoApi::SetInicio(TForm*, TMercadoPago_TipoReq pTipoReq, const std::string& pPosMP_AccessToken,
                                  const std::string& pDevicesId, TMercadoPago_OperatingMode pUpdateToMode)
{
    // An empty token means the store's own one; SemToken later masks whichever was chosen.
    vPosMP_AccessToken = pPosMP_AccessToken.empty() ? shell::vLojaPar_PosMP_AccessToken : pPosMP_AccessToken;
    vPosMP_DevicesId = pDevicesId;
    // The other calls pass MpMode_Nda as a filler, which must not overwrite the stored mode.
    if (pTipoReq == MercadoPago_OperatingMode)
        vPosMP_DevicesMode = pUpdateToMode;
    // Consulting and cancelling are left out because they act on the intent created earlier and
    // need its id.
    if (pTipoReq == MercadoPago_devices || pTipoReq == MercadoPago_OperatingMode ||
        pTipoReq == MercadoPago_PaymentIntents) {
        // Cleared before the request is even checked, so after a failed new payment a query cannot
        // name the previous sale's intent.
        vPosMP_IdVenda.clear();
        vPosMP_VendaDescription.clear();
        vPosMP_VendaType = MpTCred;
        vPosMP_VendaQtParc = 1;
        vPosMP_VendaValor = Currency();
    }
}

bool TWsMercadoPagoApi::ProcDevices(TForm* pChamadoPeloForm, const std::string& pPosMP_AccessToken,
                                    TWsMercadoPagoResp_Devices& pListDevices)
{
    SetInicio(pChamadoPeloForm, MercadoPago_devices, pPosMP_AccessToken, "", MpMode_Nda);
    // On failure the caller's list is left untouched.
    const bool ok = Requisitar(MercadoPago_devices);
    if (ok)
        pListDevices = vCrmRespDevices;
    return ok;
}

bool TWsMercadoPagoApi::DevicesOperatingMode(TForm* pChamadoPeloForm, const std::string& pPosMP_AccessToken,
                                             const std::string& pDevicesId, TMercadoPago_OperatingMode pUpdateToMode)
{
    SetInicio(pChamadoPeloForm, MercadoPago_OperatingMode, pPosMP_AccessToken, pDevicesId, pUpdateToMode);
    return Requisitar(MercadoPago_OperatingMode);
}

bool TWsMercadoPagoApi::PaymentIntents(TForm* pChamadoPeloForm, const std::string& pPosMP_AccessToken,
                                       const std::string& pDevicesId, const std::string& pNomeCliente,
                                       TMercadoPago_PosMP_VendaType pType, int pQtParc, Currency pValor)
{
    SetInicio(pChamadoPeloForm, MercadoPago_PaymentIntents, pPosMP_AccessToken, pDevicesId, MpMode_Nda);
    // These must follow SetInicio, which resets the sale fields to their defaults.
    vPosMP_VendaDescription = pNomeCliente;
    vPosMP_VendaType = pType;
    vPosMP_VendaQtParc = pQtParc;
    vPosMP_VendaValor = pValor;
    return Requisitar(MercadoPago_PaymentIntents);
}

bool TWsMercadoPagoApi::ConsultarIntents(TForm* pChamadoPeloForm, const std::string& pPosMP_AccessToken,
                                         const std::string& pDevicesId)
{
    // There is no id parameter: the path uses the id kept from the last PaymentIntents.
    SetInicio(pChamadoPeloForm, MercadoPago_ConsultarIntents, pPosMP_AccessToken, pDevicesId, MpMode_Nda);
    return Requisitar(MercadoPago_ConsultarIntents);
}

bool TWsMercadoPagoApi::CancelarIntents(TForm* pChamadoPeloForm, const std::string& pPosMP_AccessToken,
                                        const std::string& pDevicesId)
{
    SetInicio(pChamadoPeloForm, MercadoPago_CancelarIntents, pPosMP_AccessToken, pDevicesId, MpMode_Nda);
    return Requisitar(MercadoPago_CancelarIntents);
}

// Always returns false, so a caller can record the message and leave in one statement.
bool TWsMercadoPagoApi::Recusar(const std::string& pMensagem)
{
    vCrmResp.Erro = true;
    vCrmResp.Mensagem = pMensagem;
    return false;
}

// Returns the reason for refusing, or empty to go on. It is not a pure check: it also corrects the
// installment count that Corpo sends afterwards, so it has to run first.
std::string TWsMercadoPagoApi::Checar(TMercadoPago_TipoReq pTipoReq)
{
    if (pTipoReq == MercadoPago_PaymentIntents) {
        if (Trim(vPosMP_VendaDescription).empty())
            return "\"Descrição da venda não está preenchido!\" não foi preenchido.";
        // Raised to 1 before the limits are tested: 0 installments on a debit sale passes as 1,
        // while 2 is refused.
        if (vPosMP_VendaQtParc < 1)
            vPosMP_VendaQtParc = 1;
        if (vPosMP_VendaType == MpTDeb && vPosMP_VendaQtParc > 1)
            return "Debito só pode ter 01 parcela.";
        // 24 is accepted, 25 refused. The message spells out the number, so it must change
        // together with cParcelasMax.
        if (vPosMP_VendaQtParc > cParcelasMax)
            return "Não é possível vender mais que 24 parcelas.";
        if (vPosMP_VendaValor < Currency())
            return "Venda não pode ser negativa.";
    } else if (pTipoReq == MercadoPago_ConsultarIntents || pTipoReq == MercadoPago_CancelarIntents) {
        if (Trim(vPosMP_IdVenda).empty())
            return "\"Id da venda\" não foi preenchido.";
    }
    // The token travels in a header: only over a verified HTTPS connection.
    if (Endereco.empty())
        return "O endereço do Mercado Pago não foi configurado!";
    if (LowerCase(Endereco).rfind("https://", 0) != 0)
        return "O endereço do Mercado Pago precisa ser \"https\"!";
    return "";
}

// The part after cCaminhoBase. Ids go through Segmento, so a "/" in one cannot add a level to the
// path.
std::string TWsMercadoPagoApi::Caminho(TMercadoPago_TipoReq pTipoReq) const
{
    switch (pTipoReq) {
    case MercadoPago_devices:
        return "devices";
    case MercadoPago_OperatingMode:
        return "devices/" + Segmento(vPosMP_DevicesId);
    case MercadoPago_PaymentIntents:
        return "devices/" + Segmento(vPosMP_DevicesId) + "/payment-intents";
    case MercadoPago_ConsultarIntents:
        return "payment-intents/" + Segmento(vPosMP_IdVenda);
    case MercadoPago_CancelarIntents:
        // Cancelling names both the terminal and the intent, whereas the query above needs the
        // intent alone.
        return "devices/" + Segmento(vPosMP_DevicesId) + "/payment-intents/" + Segmento(vPosMP_IdVenda);
    }
    return "";
}

// An empty result means the request has no body, as for listing, querying and cancelling;
// Requisitar tests for exactly that.
std::string TWsMercadoPagoApi::Corpo(TMercadoPago_TipoReq pTipoReq) const
{
    // The service reads the members in the order written.
    nlohmann::ordered_json j;
    if (pTipoReq == MercadoPago_OperatingMode) {
        j["operating_mode"] = vPosMP_DevicesMode == MpMode_Pdv ? "PDV" : "STANDALONE";
    } else if (pTipoReq == MercadoPago_PaymentIntents) {
        j["additional_info"]["external_reference"] = ReferenciaDoMomento(Now());
        j["additional_info"]["print_on_terminal"] = true;
        // The amount travels as a whole number of cents: 10.00 is sent as 1000.
        j["amount"] = MercadoPago_Centavos(vPosMP_VendaValor);
        j["description"] = vPosMP_VendaDescription;
        j["payment"]["installments"] = vPosMP_VendaQtParc;
        j["payment"]["type"] = vPosMP_VendaType == MpTCred ? "credit_card" : "debit_card";
        j["payment"]["installments_cost"] = "seller";
    } else {
        return "";
    }
    // The description is a customer name that may hold bytes invalid in UTF-8; the replace handler
    // substitutes them, where the default one would throw. Indent -1 keeps the JSON on one line.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string TWsMercadoPagoApi::SemToken(const std::string& pTexto) const
{
    // An empty token leaves nothing to search for, so the text is returned unchanged.
    return vPosMP_AccessToken.empty() ? pTexto : core::SubstituiTexto(pTexto, vPosMP_AccessToken, "***");
}

void TWsMercadoPagoApi::Log_Adicionar(const std::string& pArquivo, const std::string& pTexto) const
{
    // A log that cannot be written never stops a payment.
    try {
        // The folders are made one level at a time, from the top down; the last one is the month
        // folder, obtained by cutting the file name off the path.
        core::Pasta_CriarNivel("C:\\Mervan");
        core::Pasta_CriarNivel("C:\\Mervan\\Log");
        core::Pasta_CriarSoDoDono(pArquivo.substr(0, pArquivo.rfind('\\')));
        // Masking happens here, so both entries written by Requisitar get it without doing it
        // themselves.
        core::ArquivoTexto_Adicionar(pArquivo, SemToken(pTexto), false);
        // Comes after the append, since the first entry of the day is what brings the file into
        // being.
        core::Arquivo_SoDoDono(pArquivo);
    } catch (const std::exception&) {
    }
}

std::string TWsMercadoPagoApi::Ler(TMercadoPago_TipoReq pTipoReq, const std::string& pCorpo)
{
    switch (pTipoReq) {
    case MercadoPago_devices:
        return MercadoPagoResp_Ler(pCorpo, vCrmRespDevices);
    case MercadoPago_OperatingMode:
        return MercadoPagoResp_Ler(pCorpo, vCrmRespOperatingMode);
    case MercadoPago_PaymentIntents: {
        const std::string erro = MercadoPagoResp_Ler(pCorpo, vCrmRespPaymentIntents);
        // The id is kept only from an answer that was read whole, and the reader has already
        // refused a blank one.
        if (erro.empty())
            vPosMP_IdVenda = vCrmRespPaymentIntents.id;
        return erro;
    }
    case MercadoPago_ConsultarIntents:
        return MercadoPagoResp_Ler(pCorpo, vCrmRespConsultarIntents);
    case MercadoPago_CancelarIntents:
        return MercadoPagoResp_Ler(pCorpo, vCrmRespCancelarIntents);
    }
    return "";
}

bool TWsMercadoPagoApi::Requisitar(TMercadoPago_TipoReq pTipoReq)
{
    // A refusal here ends the call before anything is sent or logged, and before the earlier
    // answer is cleared.
    const std::string recusa = Checar(pTipoReq);
    if (!recusa.empty())
        return Recusar(recusa);
    // Fixed once, so the request and its answer go to the same file even when midnight falls
    // between them.
    const std::string arquivoLog = MercadoPago_ArquivoLog();
    // Built once, outside the loop, because the external reference comes from the clock: both
    // attempts carry the same one.
    const std::string corpo = Corpo(pTipoReq);
    const std::string url = Endereco + cCaminhoBase + "/" + Caminho(pTipoReq);
    // An answer of an earlier request never passes for this one's.
    switch (pTipoReq) {
    case MercadoPago_devices:
        vCrmRespDevices = {};
        break;
    case MercadoPago_OperatingMode:
        vCrmRespOperatingMode = {};
        break;
    case MercadoPago_PaymentIntents:
        vCrmRespPaymentIntents = {};
        break;
    case MercadoPago_ConsultarIntents:
        vCrmRespConsultarIntents = {};
        break;
    case MercadoPago_CancelarIntents:
        vCrmRespCancelarIntents = {};
        break;
    }

    web::RespostaHttp resposta;
    std::string falha;
    bool enviado = false;
    {
        // Lives only in this block, so the wait cursor covers the attempts and the first log
        // entry, not the message processing further down.
        core::TCursorEspera cursor;
        for (int tentativa = 1; tentativa <= 2 && !enviado; ++tentativa) {
            try {
                // Assigned afresh in each attempt; otherwise the push_back below would add a
                // second Content-Type on the retry.
                vHttp->Cabecalhos = {"Authorization: Bearer " + vPosMP_AccessToken};
                if (corpo.empty())
                    vHttp->Cabecalhos.push_back("Content-Type: application/json");
                resposta = vHttp->Requisitar(Metodo(pTipoReq), url, corpo.empty() ? nullptr : &corpo,
                                             "application/json");
                // Throwing sends a refused status down the same path as a network failure: it is
                // tried once more, then reported.
                if (resposta.status < 200 || resposta.status > 299)
                    throw web::EHttpStatus(resposta.status, FalhaDoStatus(resposta));
                enviado = true;
            } catch (const std::exception& e) {
                // The second attempt overwrites the first one's reason, so the user sees the
                // latest. The pause comes only between attempts, not after the last.
                falha = e.what();
                if (tentativa == 1)
                    Relogio::Atual().Dormir(cPausaTentativaMs);
            }
        }
        // The client outlives this call, so the header holding the token is removed whether or not
        // the request went through.
        vHttp->Cabecalhos.clear();
        // Written once for both attempts and before the failure return, so a request that never
        // got through is still on record. Headers are not logged.
        Log_Adicionar(arquivoLog, std::string(cLinhaLog) + "\r\nData/Hora " + core::Data_TextoComHora(Now()) + "\r\nURL: " +
                                      url + "\r\nBody: " + corpo + "\r\n\r\n");
    }
    // The text may come from the service or the HTTP layer, so the token is masked before it
    // reaches the screen.
    if (!enviado)
        return Recusar(SemToken("Não foi possível acessar o Mercado Pago!\r\n\r\n" + falha));
    // Application may be null when there is no user interface. Handling pending messages lets the
    // windows repaint after the blocking request.
    if (Application)
        Application->ProcessMessages();

    Log_Adicionar(arquivoLog, "Retorno: " + resposta.corpo + "\r\n\r\n" + cLinhaLog + "\r\n");
    // The previous outcome is dropped only now; every earlier exit goes through Recusar, which
    // overwrites it.
    vCrmResp = {};
    if (resposta.status == 200 || resposta.status == 201) {
        // A well-delivered answer can still fail here, for example a payment without "id"; the
        // call then returns false with the reader's message.
        const std::string erro = Ler(pTipoReq, resposta.corpo);
        if (!erro.empty())
            return Recusar(erro);
    } else {
        vCrmResp.Erro = true;
    }
    return true;
}

} // namespace pagamentos
