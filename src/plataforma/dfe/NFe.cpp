#include "plataforma/dfe/NFe.h"

namespace dfe {

int UF_Codigo(const std::string&) { return 0; }
std::string UF_Sigla(int) { return ""; }
int Chave_Digito(const std::string&) { return 0; }
std::string NFe_GerarChave(TNFe&) { return ""; }
std::string NFe_Chave(const TNFe& nfe) { return nfe.Id.size() >= 44 ? nfe.Id.substr(nfe.Id.size() - 44) : ""; }
std::string NFe_GerarXml(TNFe&) { throw ENFe("NFe_GerarXml"); }
TNFe NFe_LerXml(const std::string&) { throw ENFe("NFe_LerXml"); }
std::string NFe_ElementoNFe(const std::string&) { return ""; }
std::string NFe_ProcXml(const std::string&, const std::string&) { return ""; }
std::string NFCe_QrCode(const std::string&, const std::string&, TpcnTipoAmbiente, TpcnTipoEmissao, TDateTime,
                        Currency, const std::string&, const std::string&, const std::string&)
{
    return "";
}
std::string NFe_DataHora(TDateTime, const std::string&) { return ""; }
std::string NFe_Data(TDateTime) { return ""; }
std::string NFe_FusoLocal(TDateTime) { return "-03:00"; }

} // namespace dfe
