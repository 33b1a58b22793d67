// uDmACBrBoleto.cpp
#include "financeiro/uDmACBrBoleto.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uLojaParametros.h"
#include "shell/uPastasSistema.h"
#include <filesystem>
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
    const int k = shell::Loja_Indice(pLoja);
    std::string cnpj = k > 0 ? shell::vLoja01_CNPJ[k] : std::string();
    // A CNPJ stored with its mask carries a "/": it must not open a folder in the name.
    std::erase_if(cnpj, [](char c) { return c == '/' || c == '\\'; });
    const char* extensao = pTipo == 0 ? "Crt" : pTipo == 1 ? "Key" : "NoPrg";
    const std::string arquivo = shell::vPastaRaiz + "\\CedWs" + pLoja + "_" + core::IntParaStrZeros(pId, 6) + "_" +
                                cnpj + "." + extensao;
    core::Arquivo_Apagar(arquivo, true);
    if (pCampo.IsNull())
        return;
    {
        std::ofstream saida(CaminhoReal(arquivo), std::ios::binary | std::ios::trunc);
        saida << pCampo.AsBytes();
    }
    std::error_code ec;
    if (std::filesystem::exists(CaminhoReal(arquivo), ec))
        pArquivo = arquivo;
}

} // namespace financeiro
