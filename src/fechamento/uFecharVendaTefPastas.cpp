// uFecharVendaTefPastas.cpp
#include "fechamento/uFecharVendaTefPastas.h"
#include "core/bibliotecaDisco.h"

namespace fechamento {

std::string FecharVendaTefPastas_Pasta(pagamentos::TTefDedicado& pTef, int pTipoTef)
{
    pTef.Tag(pTipoTef);
    return pagamentos::TTefDedicado::PastaTefDaEstacao();
}

std::string FecharVendaTefPastas_Resp(const std::string& pPasta)
{
    if (pPasta.empty())
        return pPasta;
    // The manager's group writes its answers there.
    return core::Pasta_CriarSoDoDono(pPasta + "\\RESP", true);
}

std::string FecharVendaTefPastas_RespBackup(const std::string& pPasta)
{
    if (pPasta.empty())
        return pPasta;
    return core::Pasta_CriarSoDoDono(pPasta + "\\RESP_Backup");
}

} // namespace fechamento
