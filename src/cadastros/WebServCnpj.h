// WebServCnpj.h - a company's register data by CNPJ from the public company-register service (JSON), asked at
// the setting WebServCnpj_Endereco followed by "/v1/cnpj/" and the CNPJ.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Classes.h"
#include "plataforma/web/Http.h"
#include <string>

class TForm;

namespace cadastros {

struct TCnpj {
    bool Erro = false;
    std::string Mensagem;
    bool Ativa = false;
    std::string Tipo, Nome, Fantasia, Cnpj, Porte, NaturezaJuridica, Cep, Logradouro, Numero, Complemento, Bairro,
        Municipio, Uf, Email, Telefone;
    Currency CapitalSocial;  // not filled by the lookup
};

// The HTTP client of the public lookups: time limits, and the authorities trusted for https (the setting
// Web_CertificadosCA, a PEM file; empty: the system's). The server's certificate is always verified.
web::ClienteHttp ConsultaWeb_Cliente();

// A GET through that client while the wait window shows pAguarde (closed however the request ends).
web::RespostaHttp ConsultaWeb_Get(const std::string& pEndereco, const std::string& pAguarde);

// The record of an answer: the HTTP status, its status line and its body.
TCnpj ConsultaCnpj_Ler(const web::RespostaHttp& pResposta);

class TConsultaCnpj : public TComponent {
public:
    explicit TConsultaCnpj(TComponent* AOwner);

    // Raises Exception for a blank CNPJ ("CNPJ não está preenchido!") and for one the check digits refuse ("CNPJ
    // geral não pode ser consultado!"); every other failure comes back in the record.
    TCnpj Search(TForm* pChamadoPeloForm, const std::string& ACnpj);

    // The base address of the service (the setting), read at creation.
    std::string Endereco;
};

} // namespace cadastros
