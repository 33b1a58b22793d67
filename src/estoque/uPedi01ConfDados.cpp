// uPedi01ConfDados.cpp
#include "estoque/uPedi01ConfDados.h"

namespace estoque {

bool Pedi01Conf_TabelaExiste(TIBCConnection&) { return true; }
bool Pedi01Conf_Carregar(TIBCConnection&, const std::vector<std::string>&, TPedi01ConfRegras&) { return false; }
std::vector<TPedi01ConfCodigo> Pedi01Conf_BuscarCodBarra(TIBCConnection&, const std::string&) { return {}; }
TPedi01ConfGravacao Pedi01Conf_Gravar(TIBCConnection&, const std::vector<std::string>&, TPedi01ConfRegras&,
                                      const TPedi01ConfSessao&)
{
    return {};
}
bool Pedi01Conf_GravarMovi01Conf(TIBCQuery&, const std::string&, TPedi01ConfRegras&, const TPedi01ConfSessao&)
{
    return false;
}
bool Pedi01Conf_GerarTransferencia(TIBCTransaction&, TIBCQuery&, const std::string&, TPedi01ConfRegras&,
                                   const TPedi01ConfSessao&, std::string&)
{
    return false;
}

} // namespace estoque
