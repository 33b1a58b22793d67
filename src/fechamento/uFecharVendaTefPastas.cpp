// uFecharVendaTefPastas.cpp
#include "fechamento/uFecharVendaTefPastas.h"
#include "core/bibliotecaDisco.h"

namespace fechamento {

// The folder comes from a static call that takes neither argument, so pTipoTef serves here just to
// set the Tag left on pTef. Both answer-folder functions go through this one and leave the same
// mark.
std::string TefDedicadoSelecionaPasta(pagamentos::TTefDedicado& pTef, int pTipoTef)
{
    pTef.Tag(pTipoTef);
    return pagamentos::TTefDedicado::PastaTefDaEstacao();
}

std::string TefDedicadoSelecionaPastaResp(pagamentos::TTefDedicado& pTef, int pTipoTef)
{
    const std::string pasta = TefDedicadoSelecionaPasta(pTef, pTipoTef);
    // Without this exit the path would become "\RESP", a folder at the root of the current drive.
    if (pasta.empty())
        return pasta;
    // The manager's group writes its answers there.
    return core::Pasta_CriarSoDoDono(pasta + "\\RESP", true);
}

std::string TefDedicadoSelecionaPastaRespBackup(pagamentos::TTefDedicado& pTef, int pTipoTef)
{
    const std::string pasta = TefDedicadoSelecionaPasta(pTef, pTipoTef);
    if (pasta.empty())
        return pasta;
    return core::Pasta_CriarSoDoDono(pasta + "\\RESP_Backup");
}

std::string TefDedicadoSelecionaPastaRespMervan(pagamentos::TTefDedicado& pTef)
{
    return pTef.PastaTefRespMervan();
}

pagamentos::TTefDedicado* FecharVendaTefPastas_Criar(TComponent* pDono)
{
    auto* tef = new pagamentos::TTefDedicado(pDono);
    tef->DiretorioDeTrabalho("C:\\Mervan");
    return tef;
}

} // namespace fechamento
