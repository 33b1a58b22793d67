// WebServCep.h - street, district, city and state of a CEP from the public postcode service (XML), asked at the
// setting WebServCep_Endereco followed by "/ws/", the CEP and "/xml"; a city with a single CEP comes from the
// core's table without a request.
#pragma once
#include "plataforma/vcl/Classes.h"
#include <string>

class TForm;

namespace cadastros {

struct TCep {
    bool Erro = false;
    std::string Cep, Logradouro, Bairro, Cidade, Uf;
    int IbgeCidade = 0;
    int IbgeUf = 0;
};

// The record of the service's answer; pMensagem gets the reason of an error (empty: "not found").
TCep ConsultaCep_Ler(const std::string& pXml, std::string& pMensagem);

class TConsultaCep : public TComponent {
public:
    // AKey empty: the setting WebServCep_Chave.
    TConsultaCep(TComponent* AOwner, const std::string& AKey);

    // Tells its failures over pChamadoPeloForm (350 by 220) and with pAbortAposErro then ends the caller's action
    // silently (EAbort). A request that got no answer raises web::ESemResposta, one answered with an HTTP error
    // web::EHttpStatus.
    TCep Search(TForm* pChamadoPeloForm, const std::string& ACep, bool pAbortAposErro);

    std::string Endereco;  // the base address of the service (the setting), read at creation
    std::string Chave() const { return FKey; }

private:
    std::string FKey;
};

} // namespace cadastros
