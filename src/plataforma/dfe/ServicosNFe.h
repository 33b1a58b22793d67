// ServicosNFe.h - the NF-e 4.00 web services of the tax authorities: status (NFeStatusServico4), authorisation of
// a lot (NFeAutorizacao4, synchronous or with its receipt for NFeRetAutorizacao4) and the protocol query by key
// (NFeConsultaProtocolo4): their messages, the reading of their answers and the exchange over SOAP 1.2.
#pragma once
#include "plataforma/dfe/NFe.h"
#include "plataforma/dfe/Soap.h"
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

namespace dfe {

inline constexpr const char* cServicoStatus = "NFeStatusServico4";
inline constexpr const char* cServicoAutorizacao = "NFeAutorizacao4";
inline constexpr const char* cServicoRetAutorizacao = "NFeRetAutorizacao4";
inline constexpr const char* cServicoConsultaProtocolo = "NFeConsultaProtocolo4";

// The WSDL namespace of a service ("http://www.portalfiscal.inf.br/nfe/wsdl/" + name) and its operation.
std::string ServicoNFe_Namespace(const std::string& pServico);
std::string ServicoNFe_Operacao(const std::string& pServico);

// The service failed to answer in its layout: no connection, dropped, timed out, an HTTP error or a text that is
// not its answer. The text names the service and the cause; never a password.
class EServicoNFe : public Exception {
public:
    using Exception::Exception;
};

// What every answer of these services carries.
struct TRetornoNFe {
    std::string tpAmb, verAplic, cUF, dhRecbto;
    int cStat = 0;
    std::string xMotivo;
};

struct TRetConsStatServ : TRetornoNFe {
    std::string tMed, dhRetorno, xObs;
};

struct TRetEnviNFe : TRetornoNFe {
    std::string nRec, tMed;
    std::vector<TProtNFe> protNFe;  // synchronous answers
};

struct TRetConsReciNFe : TRetornoNFe {
    std::string nRec, cMsg, xMsg;
    std::vector<TProtNFe> protNFe;
};

// The query's answer; a cancelled document also brings the protocol of its cancellation event.
struct TRetConsSitNFe : TRetornoNFe {
    std::string chNFe;
    bool ComProtNFe = false;
    TProtNFe protNFe;
    std::string nProtEvento;  // nProt of the latest homologated event (cancellation ...)
    std::vector<std::string> procEventoNFe;  // as they came
};

// The messages (no declaration; fields escaped).
std::string ConsStatServ_Xml(TpcnTipoAmbiente pAmbiente, int pCUF);
// An enviNFe of signed NFe elements, their bytes kept as signed.
std::string EnviNFe_Xml(const std::string& pIdLote, bool pSincrono, const std::vector<std::string>& pNFes);
std::string ConsReciNFe_Xml(TpcnTipoAmbiente pAmbiente, const std::string& pNRec);
std::string ConsSitNFe_Xml(TpcnTipoAmbiente pAmbiente, const std::string& pChave);

// The answer's root element of that local name, and the cStat of an element (0 without one); both raise
// ERespostaInvalida for a text that is not the answer or a cStat that is not a number.
pugi::xml_node ServicoNFe_Raiz(pugi::xml_document& doc, const std::string& xml, const char* nome);
int ServicoNFe_CStat(const pugi::xml_node& pai);
// What every answer carries (tpAmb, verAplic, cStat, xMotivo, cUF, dhRecbto), read from the element.
void ServicoNFe_CabecalhoLer(const pugi::xml_node& r, TRetornoNFe& a);

// The answers; raise ERespostaInvalida for a text that is not the answer named.
TRetConsStatServ RetConsStatServ_Ler(const std::string& pXml);
TRetEnviNFe RetEnviNFe_Ler(const std::string& pXml);
TRetConsReciNFe RetConsReciNFe_Ler(const std::string& pXml);
TRetConsSitNFe RetConsSitNFe_Ler(const std::string& pXml);

// One exchange with a service: the message sent, the answer's message element returned; every failure raised
// as EServicoNFe.
std::string ServicoNFe_Enviar(const TServicoDfe& pServico, const std::string& pXml);

} // namespace dfe
