// Soap.h - a message to a tax authority's web service: SOAP 1.2 over HTTPS, the store's A1 certificate (PKCS#12)
// presented to the server, the server's certificate verified, a time limit on the whole exchange.
#pragma once
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/web/Http.h"
#include <string>

namespace dfe {

// The service answered, but not with a message of its layout (a SOAP fault, a page, broken XML).
class ERespostaInvalida : public Exception {
public:
    using Exception::Exception;
};

struct TServicoDfe {
    std::string Endereco;       // https address of the service
    std::string Namespace;      // of the WSDL ("http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4")
    std::string Operacao;       // of the WSDL ("consultaCadastro")
    web::CertificadoCliente Certificado;
    std::string CertificadosCA;  // PEM file of the trusted authorities; empty: the system's
    int TempoMs = 15000;
    int TlsMinimo = 12;  // as web::ClienteHttp takes it
    std::string Proxy, ProxyUsuario, ProxySenha;  // the password is a secret
    // The elements of the layout's envelope: the message's and the answer's ("mdfeDadosMsg", "mdfeRecepcaoResult"),
    // and a header block of the layout (empty: none).
    std::string ElementoDados = "nfeDadosMsg";
    std::string ElementoResultado = "nfeResultMsg";
    std::string Cabecalho;
};

// The envelope that carries a message of a layout inside pElemento of the service's namespace, after the header
// block given (inside a Header of its own; empty: no header).
std::string Soap12_Envelope(const std::string& pNamespace, const std::string& pXmlDados,
                            const std::string& pElemento = "nfeDadosMsg", const std::string& pCabecalho = "");
// The first element inside pElemento of an answer, as XML; raises ERespostaInvalida without one.
std::string Soap12_Resultado(const std::string& pResposta, const std::string& pElemento = "nfeResultMsg");

// The reason of a SOAP fault; empty when the text is none.
std::string Soap12_Falha(const std::string& pResposta);

// Sends the message and gives the answer of the service. A service that did not answer raises
// web::ESemResposta; one that answered with a status other than 2xx raises web::EHttpStatus (its status line as
// text); an answer without a result raises ERespostaInvalida.
std::string Soap12_Enviar(const TServicoDfe& pServico, const std::string& pXmlDados);

} // namespace dfe
