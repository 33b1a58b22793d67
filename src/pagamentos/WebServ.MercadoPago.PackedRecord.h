// WebServ.MercadoPago.PackedRecord.h - the answers of the card-terminal payment service as value records, and
// their reading from the service's JSON bodies.
#pragma once
#include <string>
#include <vector>

namespace pagamentos {

// The outcome of the last request.
struct TWsMercadoPagoResp {
    bool Erro = false;
    std::string Mensagem;
};

struct TWsMercadoPagoResp_Device {
    std::string Id;
    int Pos_Id = -1;  // -1 when the service's value is not a number
    std::string Store_Id;
    std::string External_Pos_Id;
    std::string Operating_Mode;
};

struct TWsMercadoPagoResp_Devices {
    std::vector<TWsMercadoPagoResp_Device> Devices;
};

struct TWsMercadoPagoResp_OperatingMode {
    std::string Operating_Mode;
};

struct TWsMercadoPagoResp_PaymentIntents {
    std::string id;
    std::string external_reference;
};

struct TWsMercadoPagoResp_ConsultarIntents {
    std::string id;
    std::string status;
    std::string external_reference;
};

struct TWsMercadoPagoResp_CancelarIntents {
    std::string id;
};

// Each reads a body of status 200 or 201 into its record: empty when it was read, else the message of what is
// wrong with it (not a JSON object, or a member the program works with missing). The record is only written
// when the body was read whole.
std::string MercadoPagoResp_Ler(const std::string& pCorpo, TWsMercadoPagoResp_Devices& pResp);
std::string MercadoPagoResp_Ler(const std::string& pCorpo, TWsMercadoPagoResp_OperatingMode& pResp);
std::string MercadoPagoResp_Ler(const std::string& pCorpo, TWsMercadoPagoResp_PaymentIntents& pResp);
std::string MercadoPagoResp_Ler(const std::string& pCorpo, TWsMercadoPagoResp_ConsultarIntents& pResp);
std::string MercadoPagoResp_Ler(const std::string& pCorpo, TWsMercadoPagoResp_CancelarIntents& pResp);

} // namespace pagamentos
