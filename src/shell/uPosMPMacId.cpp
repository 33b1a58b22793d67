/*
 * Turns the stored text that ties a cash desk to a card terminal into a record, and clears or
 * copies such records.
 */
#include "shell/uPosMPMacId.h"
#include "core/bibliotecaArray.h"
#include "plataforma/sistema/SysUtils.h"

namespace shell {

void PosMPMacId_Limpar(TParam01_Modulo_PosMP_MacId& pBinding)
{
    // Assigning a fresh record puts every field back to its default, including fields added to the
    // type later.
    pBinding = TParam01_Modulo_PosMP_MacId();
}

void PosMPMacId_Copiar(const TParam01_Modulo_PosMP_MacId& pOrigem, TParam01_Modulo_PosMP_MacId& pDestino)
{
    pDestino = pOrigem;
}

std::unique_ptr<TParam01_Modulo_PosMP_MacId> PosMPMacId_DeTexto(const std::string& pTexto)
{
    // Unset until an item names it: a text without "Cx" binds no cash desk.
    auto binding = std::make_unique<TParam01_Modulo_PosMP_MacId>();
    core::TDynamicStringArray itens;
    core::ArraySeparaTexto(itens, ";", pTexto);
    for (const std::string& item : itens) {
        // Only the first "=" separates, so a value may contain more: "Id=a=b" gives key "Id" and
        // value "a=b".
        const size_t igual = item.find('=');
        if (igual == std::string::npos)
            continue;
        const std::string chave = item.substr(0, igual);
        const std::string valor = item.substr(igual + 1);
        // For example, "Cx=3;PosId=x" gives CaixaNum 3 and Devices_PosId -1.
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

} // namespace shell
