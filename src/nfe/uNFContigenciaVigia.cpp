// uNFContigenciaVigia.cpp
#include "nfe/uNFContigenciaVigia.h"
#include "nfe/uNFeServico.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>

namespace nfe {

bool TNFContigenciaVigia::PassarAgora(const std::set<std::string>& pPendentes,
                                      const std::function<bool()>& pAutoridadeResponde)
{
    if (pPendentes.empty()) {
        m_vistos.clear();
        return false;
    }
    if (!pAutoridadeResponde || !pAutoridadeResponde()) {
        m_foraDoAr = true;
        return false;
    }
    const bool novo = std::any_of(pPendentes.begin(), pPendentes.end(),
                                  [this](const std::string& p) { return !m_vistos.count(p); });
    if (!novo && !m_foraDoAr)
        return false;
    m_foraDoAr = false;
    m_vistos = pPendentes;
    return true;
}

std::set<std::string> NFContigencia_Pendentes(TNFeServico& pHost, TIBCQuery& pQuery)
{
    std::set<std::string> pedidos;
    if (pHost.NF_ContigenciaExiste(pQuery, true, -1))
        for (; !pQuery.Eof(); pQuery.Next())
            pedidos.insert(Trim(pQuery.FieldByName("pedido").AsString()));
    pQuery.Close();
    return pedidos;
}

bool NFContigencia_AutoridadeResponde(TNFeServico& pHost, const std::string& pLoja)
{
    TACBrNFe componente;
    if (!pHost.LerConfiguracao(componente, pLoja, true, false, false, 1))
        return false;
    try {
        return componente.WebServices.StatusServico.Executar();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace nfe
