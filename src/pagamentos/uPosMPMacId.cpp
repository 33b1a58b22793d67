#include "pagamentos/uPosMPMacId.h"
#include "plataforma/sistema/SysUtils.h"

namespace pagamentos {

void PosMPMacId_Limpar(TParam01_Modulo_PosMP_MacId& pBinding)
{
    pBinding.CaixaNum = -1;
    pBinding.Devices_PosId = -1;
    pBinding.Devices_Id.clear();
    pBinding.Devices_StoreId.clear();
    pBinding.Devices_ExternalPosId.clear();
}

void PosMPMacId_Copiar(const TParam01_Modulo_PosMP_MacId& pOrigem, TParam01_Modulo_PosMP_MacId& pDestino)
{
    pDestino.CaixaNum = pOrigem.CaixaNum;
    pDestino.Devices_Id = pOrigem.Devices_Id;
    pDestino.Devices_PosId = pOrigem.Devices_PosId;
    pDestino.Devices_StoreId = pOrigem.Devices_StoreId;
    pDestino.Devices_ExternalPosId = pOrigem.Devices_ExternalPosId;
}

std::unique_ptr<TParam01_Modulo_PosMP_MacId> PosMPMacId_DeTexto(const std::string& pTexto)
{
    // Unset until an item names it: a text without "Cx" binds no cash desk.
    auto binding = std::make_unique<TParam01_Modulo_PosMP_MacId>();
    size_t inicio = 0;
    while (inicio < pTexto.size()) {
        size_t fim = pTexto.find(';', inicio);
        if (fim == std::string::npos)
            fim = pTexto.size();
        const std::string item = pTexto.substr(inicio, fim - inicio);
        inicio = fim + 1;
        const size_t igual = item.find('=');
        if (igual == std::string::npos)
            continue;
        const std::string chave = item.substr(0, igual);
        const std::string valor = item.substr(igual + 1);
        if (chave == "Cx")
            binding->CaixaNum = StrToIntDef(valor, -1);
        else if (chave == "Id")
            binding->Devices_Id = valor;
        else if (chave == "PosId")
            binding->Devices_PosId = StrToIntDef(valor, -1);
        else if (chave == "StoreId")
            binding->Devices_StoreId = valor;
        else if (chave == "ExternalPosId")
            binding->Devices_ExternalPosId = valor;
    }
    return binding;
}

} // namespace pagamentos
