// WebServCep.cpp
#include "cadastros/WebServCep.h"
#include "cadastros/WebServCnpj.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Registro.h"
#include <pugixml.hpp>

namespace cadastros {

namespace {

// Finds the address of a CEP, first through the core's CepGeral and then by a web request whose
// XML answer becomes a TCep. Search drives it: when the core has no answer, the digits of the CEP
// go out through ConsultaWeb_Get and the body goes to ConsultaCep_Ler, which reports failure
// through Erro and a message. Search shows that message itself, while an HTTP status outside 200
// to 299 leaves as an exception.
std::string SoDigitos(const std::string& pTexto)
{
    std::string r;
    for (char c : pTexto)
        if (c >= '0' && c <= '9')
            r += c;
    return r;
}

} // namespace

TCep ConsultaCep_Ler(const std::string& pXml, std::string& pMensagem)
{
    TCep r;
    r.Erro = true;
    pMensagem.clear();
    pugi::xml_document doc;
    // A body that does not parse gives a null node; pugixml lets child() and text() run on it and
    // yield nothing, so the checks below cover that case too.
    const pugi::xml_node raiz = doc.load_buffer(pXml.data(), pXml.size()) ? doc.document_element() : pugi::xml_node();
    const pugi::xml_node logradouro = raiz.child("logradouro");
    if (!logradouro && !raiz.child("erro"))
        pMensagem = "Consulta do CEP está indisponível!";
    // An "erro" element or a blank street ends here with pMensagem still empty, which Search turns
    // into its "not found" text.
    if (Trim(logradouro.text().get()).empty())
        return r;
    r.Erro = false;
    r.Cep = raiz.child("cep").text().get();
    r.Logradouro = logradouro.text().get();
    r.Bairro = raiz.child("bairro").text().get();
    r.Cidade = raiz.child("cidade").text().get();
    r.Uf = raiz.child("uf").text().get();
    r.IbgeCidade = raiz.child("ibge").text().as_int(0);
    // The state is the first two digits of the city code: 3550308 gives "035", thus 35, and a
    // missing code gives "00", thus 0.
    r.IbgeUf = std::stoi("0" + std::to_string(r.IbgeCidade).substr(0, 2));
    return r;
}

TConsultaCep::TConsultaCep(TComponent* AOwner, const std::string& AKey)
    : TComponent(AOwner), Endereco(Registro_EstacaoTexto("WebServCep_Endereco", "")),
      FKey(AKey.empty() ? Registro_EstacaoTexto("WebServCep_Chave", "") : AKey)
{
}

TCep TConsultaCep::Search(TForm* pChamadoPeloForm, const std::string& ACep, bool pAbortAposErro)
{
    TCep r;
    auto falhar = [&](const std::string& pMensagem) {
        r.Erro = true;
        core::Msg_InformacaoForm(pChamadoPeloForm, pMensagem, core::cCaixaEstreita);
        if (pAbortAposErro)
            throw EAbort();
        return r;
    };
    if (Trim(ACep).empty())
        return falhar("CEP não está preenchido!");
    // A hit here leaves Logradouro and Bairro empty.
    if (core::CepGeral(pChamadoPeloForm, ACep, false)) {
        r.Cep = core::vCepGeral.Cep;
        r.Uf = core::vCepGeral.Uf;
        r.Cidade = core::vCepGeral.Cidade;
        r.IbgeUf = core::vCepGeral.IbgeUf;
        r.IbgeCidade = core::vCepGeral.IbgeCidade;
        return r;
    }
    const std::string cep = SoDigitos(core::LimpaCep(ACep));
    if (cep.empty())
        return falhar("Não foi possível encontrar o CEP!");
    if (Endereco.empty())
        return falhar("Consulta do CEP está indisponível!");
    const web::RespostaHttp resposta = ConsultaWeb_Get(Endereco + "/ws/" + cep + "/xml", "Consultando o CEP!");
    if (resposta.status < 200 || resposta.status > 299)
        throw web::EHttpStatus(resposta.status, resposta.linhaDeStatus);
    std::string mensagem;
    r = ConsultaCep_Ler(resposta.corpo, mensagem);
    if (!r.Erro)
        return r;
    return falhar(mensagem.empty() ? "Não foi possível encontrar o CEP!" : mensagem);
}

} // namespace cadastros
