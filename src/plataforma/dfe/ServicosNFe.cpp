#include "plataforma/dfe/ServicosNFe.h"

namespace dfe {

std::string ServicoNFe_Namespace(const std::string& s) { return "http://www.portalfiscal.inf.br/nfe/wsdl/" + s; }
std::string ServicoNFe_Operacao(const std::string&) { return ""; }
std::string ConsStatServ_Xml(TpcnTipoAmbiente, int) { return ""; }
std::string EnviNFe_Xml(const std::string&, bool, const std::vector<std::string>&) { return ""; }
std::string ConsReciNFe_Xml(TpcnTipoAmbiente, const std::string&) { return ""; }
std::string ConsSitNFe_Xml(TpcnTipoAmbiente, const std::string&) { return ""; }
TRetConsStatServ RetConsStatServ_Ler(const std::string&) { return {}; }
TRetEnviNFe RetEnviNFe_Ler(const std::string&) { return {}; }
TRetConsReciNFe RetConsReciNFe_Ler(const std::string&) { return {}; }
TRetConsSitNFe RetConsSitNFe_Ler(const std::string&) { return {}; }
std::string ServicoNFe_Enviar(const TServicoDfe&, const std::string&) { throw EServicoNFe("ServicoNFe_Enviar"); }

} // namespace dfe
