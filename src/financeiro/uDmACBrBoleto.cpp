// uDmACBrBoleto.cpp
#include "financeiro/uDmACBrBoleto.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaPath.h"
#include "plataforma/windows/Pastas.h"
#include <fstream>

namespace financeiro {

TDmACBrBoleto* DmACBrBoleto = nullptr;

TDmACBrBoleto::TDmACBrBoleto(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmACBrBoleto");
}

TDmACBrBoleto::~TDmACBrBoleto()
{
    if (DmACBrBoleto == this)
        DmACBrBoleto = nullptr;
}

void GravaArquivoCedenteWS(int pTipo, const std::string& pLoja, int pId, std::string& pArquivo, TField& pCampo)
{
    pArquivo.clear();
    std::string arquivo;
    core::CedenteWs_NomeArquivo(pTipo, pLoja, pId, arquivo);
    core::Arquivo_Apagar(arquivo, true);
    if (pCampo.IsNull())
        return;
    std::ofstream saida(CaminhoReal(arquivo), std::ios::binary | std::ios::trunc);
    saida << pCampo.AsBytes();
    saida.close();
    // A file cut short, or a name that could not be written, is no certificate to hand on.
    if (saida)
        pArquivo = arquivo;
    else
        core::Arquivo_Apagar(arquivo, false);
}

} // namespace financeiro
