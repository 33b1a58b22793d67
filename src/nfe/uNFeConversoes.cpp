// uNFeConversoes.cpp
#include "nfe/uNFeConversoes.h"
#include "shell/uParametros.h"
#include "plataforma/sistema/Relogio.h"

namespace nfe {

std::string NFeConv_ChaveModelo(const std::string& pChave)
{
    return pChave.size() >= 22 ? pChave.substr(20, 2) : std::string();
}

TTpDOCe NFeConv_ModeloParaTpDOCe(const std::string& pModelo)
{
    if (pModelo == "65")
        return docNFCe;
    if (pModelo == "55")
        return docNFe;
    return docLimpar;
}

std::string NFeConv_TpDOCeNome(TTpDOCe pTipDoc)
{
    switch (pTipDoc) {
    case docNFe:
        return "NFe";
    case docNFCe:
        return "NFCe";
    default:
        return "documento";
    }
}

bool NFeConv_ItemServico(const std::string& pTipoItem, const std::string& pUF)
{
    return shell::vPar_TpNegAutoEscola || (pTipoItem == "09" && pUF == "DF");
}

bool NFeConv_AntesDe(bool pFlag, TDateTime pData)
{
    return pFlag && int(Relogio::Atual().Agora()) < int(pData);
}

} // namespace nfe
