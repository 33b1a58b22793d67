/*
 * Wraps a message in a SOAP 1.2 envelope, posts it and extracts the message element from the
 * reply. Soap12_Enviar drives the path: it sets up an HTTP client for the one call, sends what
 * Soap12_Envelope builds, and then reads the body with Soap12_Falha on an error status or with
 * Soap12_Resultado on a 2xx one.
 */
#include "plataforma/dfe/Soap.h"
#include "plataforma/dfe/Xml.h"
#include <pugixml.hpp>
#include <sstream>

namespace dfe {

std::string Soap12_Envelope(const std::string& pNamespace, const std::string& pXmlDados, const std::string& pElemento,
                            const std::string& pCabecalho)
{
    // The message and the header block go in as they are, which keeps signed bytes unchanged. They
    // must therefore be well-formed XML already, without an XML declaration, which is allowed only
    // at the start of a document.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">" +
           (pCabecalho.empty() ? std::string() : "<soap12:Header>" + pCabecalho + "</soap12:Header>") +
           "<soap12:Body><" + pElemento + " xmlns=\"" + pNamespace + "\">" + pXmlDados + "</" + pElemento +
           "></soap12:Body></soap12:Envelope>";
}

std::string Soap12_Falha(const std::string& pResposta)
{
    pugi::xml_document doc;
    // An error body may be an HTML page or empty, so a failed parse just means that there is no
    // fault to report.
    if (!doc.load_buffer(pResposta.data(), pResposta.size()))
        return "";
    const pugi::xml_node falha = Xml_Procurar(doc, "Fault");
    const pugi::xml_node texto = falha ? Xml_Procurar(falha, "Text") : pugi::xml_node();
    return texto ? texto.text().get() : "";
}

std::string Soap12_Resultado(const std::string& pResposta, const std::string& pElemento)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(pResposta.data(), pResposta.size()))
        throw ERespostaInvalida("A resposta do serviço não é um XML válido.");
    const pugi::xml_node resultado = Xml_Procurar(doc, pElemento.c_str());
    // A null pugixml node has no children, so a missing pElemento and an empty one end in the same
    // exception. The loop skips text or comments before the message.
    pugi::xml_node mensagem = resultado.first_child();
    while (mensagem && mensagem.type() != pugi::node_element)
        mensagem = mensagem.next_sibling();
    if (!mensagem)
        throw ERespostaInvalida("A resposta do serviço não traz o resultado.");
    std::ostringstream s;
    // Raw format adds no indentation or line breaks to the message.
    mensagem.print(s, "", pugi::format_raw);
    return s.str();
}

std::string Soap12_Enviar(const TServicoDfe& pServico, const std::string& pXmlDados)
{
    web::ClienteHttp cliente;
    // Connecting and the whole exchange get the same limit, 15000 ms unless the service sets
    // another.
    cliente.ConexaoMs = pServico.TempoMs;
    cliente.TotalMs = pServico.TempoMs;
    // 16 << 20 is 16777216 bytes, or 16 MiB.
    cliente.LimiteBytes = 16 << 20;
    cliente.CertificadosCA = pServico.CertificadosCA;
    cliente.Certificado = pServico.Certificado;
    cliente.TlsMinimo = pServico.TlsMinimo;
    cliente.Proxy = pServico.Proxy;
    cliente.ProxyUsuario = pServico.ProxyUsuario;
    cliente.ProxySenha = pServico.ProxySenha;
    // SOAP 1.2 carries the action as a parameter of the content type, here the namespace, a slash
    // and the operation, as in ".../NFeStatusServico4/nfeStatusServicoNF".
    const web::RespostaHttp r =
        cliente.Post(pServico.Endereco, Soap12_Envelope(pServico.Namespace, pXmlDados, pServico.ElementoDados, pServico.Cabecalho),
                     "application/soap+xml; charset=utf-8; action=\"" + pServico.Namespace + "/" +
                         pServico.Operacao + "\"");
    if (r.status < 200 || r.status > 299) {
        std::string texto = r.linhaDeStatus.empty() ? "HTTP " + std::to_string(r.status) : r.linhaDeStatus;
        // The fault's reason is added now because the exception carries only the status and this
        // text, not the body.
        if (const std::string falha = Soap12_Falha(r.corpo); !falha.empty())
            texto += "\r\n" + falha;
        throw web::EHttpStatus(r.status, texto);
    }
    return Soap12_Resultado(r.corpo, pServico.ElementoResultado);
}

} // namespace dfe
