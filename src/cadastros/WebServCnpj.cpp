// WebServCnpj.cpp
#include "cadastros/WebServCnpj.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaFormsDialogs.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Registro.h"
#include <nlohmann/json.hpp>

namespace cadastros {

namespace {

// Looks up a company by CNPJ over HTTP and turns the JSON answer into a TCnpj; it also holds the
// HTTP client and the GET with a wait window that the CEP lookup shares. Search checks the number,
// sends the request and hands the whole response to ConsultaCnpj_Ler, which sorts it by HTTP
// status, then by the body's own "status". Failures from the request onward come back as a record
// with Erro and Mensagem set, built by the helper below.
TCnpj Erro(const std::string& pMensagem)
{
    TCnpj r;
    r.Erro = true;
    r.Mensagem = pMensagem;
    return r;
}

std::string Texto(const nlohmann::json& j, const char* chave)
{
    // A key that is absent, null or not a string reads as empty text, so an incomplete answer does
    // not raise a type error.
    const auto it = j.find(chave);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only the characters of a CNPJ go into the address (digits, and the capitals of an alphanumeric one).
std::string SoCaracteresDoCnpj(const std::string& pCnpj)
{
    std::string r;
    for (char c : pCnpj)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))
            r += c;
    return r;
}

} // namespace

web::ClienteHttp ConsultaWeb_Cliente()
{
    web::ClienteHttp c;
    c.ConexaoMs = 10000;
    c.TotalMs = 20000;
    // 1 << 20 is 1,048,576 bytes, or 1 MiB.
    c.LimiteBytes = 1 << 20;
    c.CertificadosCA = Registro_EstacaoTexto("Web_CertificadosCA", "");
    return c;
}

web::RespostaHttp ConsultaWeb_Get(const std::string& pEndereco, const std::string& pAguarde)
{
    // The window is tied to the lifetime of this local object: its destructor also runs when Get
    // throws, and on success after the response has been built.
    struct TAguarde {
        explicit TAguarde(const std::string& texto) { core::Aguarde_Exibir(true, texto); }
        ~TAguarde() { core::Aguarde_Exibir(false); }
    } aguarde(pAguarde);
    return ConsultaWeb_Cliente().Get(pEndereco);
}

TCnpj ConsultaCnpj_Ler(const web::RespostaHttp& pResposta)
{
    if (pResposta.status == 404)
        return Erro("Consulta não realizada(Cod.404),\r\nverifique o CNPJ.");
    if (pResposta.status >= 400)
        return Erro(core::Erro_Traduzir(pResposta.linhaDeStatus.empty() ? "HTTP " + std::to_string(pResposta.status)
                                                                        : pResposta.linhaDeStatus));
    // What is left here is any other status below 400, such as 204 or a redirect that came back as
    // the answer.
    if (pResposta.status != 200)
        return Erro("Consulta do CNPJ indisponível!");
    // With exceptions switched off, a malformed body gives a discarded value, which is no object
    // and so fails the next check.
    const nlohmann::json j = nlohmann::json::parse(pResposta.corpo, nullptr, false);
    if (!j.is_object())
        return Erro("Consulta do CNPJ indisponível!");
    // The service can refuse a query inside an HTTP 200; its own "message" then becomes the error
    // text, empty if it sent none.
    if (Texto(j, "status") != "OK")
        return Erro(Texto(j, "message"));
    TCnpj r;
    r.Ativa = Texto(j, "situacao") == "ATIVA";
    r.Tipo = Texto(j, "tipo");
    r.Nome = Texto(j, "nome");
    r.Fantasia = Texto(j, "fantasia");
    r.Cnpj = core::LimpaCnpjCpf(Texto(j, "cnpj"));
    r.Porte = Texto(j, "porte");
    r.NaturezaJuridica = Texto(j, "natureza_juridica");
    r.Cep = core::LimpaCep(Texto(j, "cep"));
    r.Logradouro = Texto(j, "logradouro");
    r.Numero = Texto(j, "numero");
    r.Complemento = Texto(j, "complemento");
    r.Bairro = Texto(j, "bairro");
    r.Municipio = Texto(j, "municipio");
    r.Uf = Texto(j, "uf");
    r.Email = Texto(j, "email");
    r.Telefone = core::LimpaTelefone(Texto(j, "telefone"), false);
    return r;
}

TConsultaCnpj::TConsultaCnpj(TComponent* AOwner)
    : TComponent(AOwner), Endereco(Registro_EstacaoTexto("WebServCnpj_Endereco", ""))
{
}

TCnpj TConsultaCnpj::Search(TForm*, const std::string& ACnpj)
{
    if (Trim(ACnpj).empty())
        throw Exception("CNPJ não está preenchido!");
    // This check and the one above stand outside the try, so their exceptions reach the caller
    // instead of becoming a record.
    if (!core::CnpjCpfValido(nullptr, ACnpj, false))
        throw Exception("CNPJ geral não pode ser consultado!");
    if (Endereco.empty())
        return Erro("Consulta do CNPJ indisponível!");
    try {
        return ConsultaCnpj_Ler(ConsultaWeb_Get(Endereco + "/v1/cnpj/" + SoCaracteresDoCnpj(ACnpj), "Consultando o CNPJ!"));
    } catch (const std::exception& e) {
        return Erro(core::Erro_Traduzir(e.what()));
    }
}

} // namespace cadastros
