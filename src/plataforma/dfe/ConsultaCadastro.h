// ConsultaCadastro.h - the taxpayer-register query of a state tax authority (consCad 2.00, service
// CadConsultaCadastro4): the request, the reading of its answer and the exchange.
#pragma once
#include "plataforma/dfe/Soap.h"
#include <string>
#include <vector>

namespace dfe {

inline constexpr const char* cNamespaceConsultaCadastro = "http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4";

// One register entry of the answer (the texts as they came; absent elements empty).
struct TInfCad {
    std::string IE, CNPJ, CPF, UF, cSit, xNome, xFant;
    std::string xLgr, nro, xCpl, xBairro, cMun, xMun, CEP;
};

struct TRetConsCad {
    std::string verAplic, cStat, xMotivo, UF;
    std::vector<TInfCad> infCad;
};

// The request for a state (letters, "SU" for SUFRAMA) and a document: sent as CNPJ with pCnpj, as CPF otherwise.
// Texts are escaped as XML.
std::string ConsCad_Xml(const std::string& pUf, const std::string& pDocumento, bool pCnpj);

// Reads an answer; raises ERespostaInvalida for a text that is not a retConsCad.
TRetConsCad RetConsCad_Ler(const std::string& pXml);

// Sends the request; the answer's XML (retConsCad) in pXmlRetorno and read. Failures as Soap12_Enviar raises them.
TRetConsCad ConsultaCadastro_Enviar(const TServicoDfe& pServico, const std::string& pXmlConsulta,
                                    std::string& pXmlRetorno);

} // namespace dfe
