// uWsPixApi.h - the client of the PIX proxy service, which creates and queries PIX charges at the store's bank
// with the store's bank web-service credentials. Failures come back in the result, never as exceptions.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Classes.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/web/Http.h"
#include <functional>
#include <string>

namespace pagamentos {

// The settings of the station key: the service's base address (scheme, host and leading path; https only) and
// a PEM file of the authorities trusted for it (empty: the system's).
inline constexpr const char* kPixApi_Endereco = "PixApi_Endereco";
inline constexpr const char* kPixApi_CertificadosCA = "PixApi_CertificadosCA";

// The service's paths after the base address.
inline constexpr const char* kPixApi_CaminhoCriar = "quintorra/index.php/api/Rest/pixbb";
inline constexpr const char* kPixApi_CaminhoConsultar = "quintorra/index.php/api/Rest/pixbbConsultar";

enum TPixPhp_Status { PixPhpSts_Ativa, PixPhpSts_Concluida, PixPhpSts_EmProcessamento, PixPhpSts_Erro };

// The state of the service's text, compared exactly: "ATIVA", "CONCLUIDA" or "CONCLUIDO", "EM_PROCESSAMENTO";
// any other text is PixPhpSts_Erro.
TPixPhp_Status PixPhp_Status(const std::string& pTexto);

// The result of one request. An Erro result has Status PixPhpSts_Erro and no QrCode, txID or endToEndId.
struct TWsPixResposta {
    bool Erro = false;
    std::string Mensagem;
    TPixPhp_Status Status = PixPhpSts_Erro;
    std::string QrCode;      // only for a creation answered "ATIVA"
    std::string txID;
    std::string endToEndId;  // only for a paid charge
};

// A refusal's text as the user reads it: every ", " a line break, braces and double quotes taken out.
std::string WsPix_MensagemRecusa(const std::string& pMensagem);

class TWsPixApi : public TComponent {
public:
    // pChave is not used. The credentials of the store account named by the store parameter PixApiCC are
    // copied from the main data module's accounts; the base address and trusted authorities from the settings.
    TWsPixApi(TComponent* AOwner, const std::string& pChave);

    // Asks for a new charge of pValor (above zero) for the store pLoja.
    TWsPixResposta CriarSolicitacao(TForm* pChamadoPeloForm, const std::string& pLoja, Currency pValor,
                                    const std::string& pClie01_Cpf, const std::string& pClie01_Nome);
    // Asks for the state of the charge pTxID.
    TWsPixResposta ConsultarSolicitacao(TForm* pChamadoPeloForm, const std::string& pLoja, const std::string& pTxID,
                                        Currency pValor);

    web::ClienteHttp vHttp;
    // The service's base address.
    std::string vEndereco;
    std::string vLoja;
    Currency vValor;
    // Secrets of the store's bank account: sent to the service only, never logged or shown.
    std::string vTmpBanco, vTmpWs_ClientId, vTmpWs_ClientSecret, vTmpWs_KeyUser;

private:
    TWsPixResposta Solicitar(bool pCriar, const std::string& pLoja, const std::string& pTxID, Currency pValor,
                             const std::string& pCpf, const std::string& pNome);
    std::string Corpo(const std::string& pLoja, const std::string& pTxID, Currency pValor, const std::string& pCpf,
                      const std::string& pNome) const;
};

} // namespace pagamentos
