// WebServFidelidade.h - the loyalty service's client for stations on an off-line database: reads a customer's
// instalments that still carry loyalty balance and records what a redemption consumed from them.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Classes.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/web/Http.h"
#include <nlohmann/json.hpp>
#include <string>

namespace fidelidade {

// The settings of the station key: the service's base address (https only, ending in
// "/quintorra/index.php/api/Rest") and a PEM file of the authorities trusted for it (empty: the system's).
inline constexpr const char* kFidelidadeWs_Endereco = "FidelidadeWs_Endereco";
inline constexpr const char* kFidelidadeWs_CertificadosCA = "FidelidadeWs_CertificadosCA";

// True when the text is neither empty nor "null".
bool WsConv_TemValor(const std::string& pTexto);
// 11 characters as "dd/Mon/yyyy" (month by name, January when unknown), anything else as "dd/mm/yyyy".
// Raises EConvertError for parts that are not numbers or a day that does not exist.
TDateTime WsConv_StrToData(const std::string& pTexto);
// "dd.mm.yyyy".
std::string WsConv_DataToStr(TDateTime pData);
// The amount to the cent in its shortest text, "." as the decimal separator: 12.5, 1500, -0.01.
std::string WsConv_FloatToStr(Currency pValor);
// A number of an answer, written with the station's decimal separator (SeparadorDecimal) and no thousands
// separator; raises EConvertError for any other text, so that "12.5" is never read as 125.
Currency WsConv_StrToCurr(const std::string& pTexto);

class TWebServFidelidade : public TComponent {
public:
    explicit TWebServFidelidade(TComponent* AOwner);
    ~TWebServFidelidade() override;

    // The customer's instalments with balance from pData on; true with a non-empty list in pRetorno.
    bool consultarFidelidadeCliente(const std::string& pClie01CnpjCpf, TDateTime pData);
    // Records the consumption (objects PEDIDO, PARCELA, DEVI_REAL); true when the service answered "true".
    bool salvarFidelidadeCliente(const nlohmann::ordered_json& pJsonRece01);

    // The REST client: its time limits and trusted authorities; peer and host always verified.
    web::ClienteHttp vClient;
    std::string vEndereco;
    std::string pResourceAdd;
    nlohmann::ordered_json pParamAdd;
    nlohmann::ordered_json pRetorno = nlohmann::ordered_json::array();
    std::string pMsgErro;

private:
    bool Executar();
    std::string CnpjLoja() const;
};

} // namespace fidelidade
