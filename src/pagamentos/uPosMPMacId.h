// uPosMPMacId.h - the binding of a cash desk to a card terminal of the card-terminal payment service, kept
// in the store parameter PosMP_MacId as "Cx=2;Id=...;PosId=...;StoreId=...;ExternalPosId=...".
#pragma once
#include <memory>
#include <string>

namespace pagamentos {

class TParam01_Modulo_PosMP_MacId {
public:
    int CaixaNum = -1;        // cash-desk number; -1 when unset
    std::string Devices_Id;   // the terminal's device id; empty when unset
    int Devices_PosId = -1;
    std::string Devices_StoreId;
    std::string Devices_ExternalPosId;
};

void PosMPMacId_Limpar(TParam01_Modulo_PosMP_MacId& pBinding);
void PosMPMacId_Copiar(const TParam01_Modulo_PosMP_MacId& pOrigem, TParam01_Modulo_PosMP_MacId& pDestino);
// Items "key=value" split at ";"; keys compared exactly, numbers that do not convert give -1, other keys and
// items without "=" are ignored, a later item of the same key wins. CaixaNum and Devices_PosId stay -1 without their item.
std::unique_ptr<TParam01_Modulo_PosMP_MacId> PosMPMacId_DeTexto(const std::string& pTexto);

} // namespace pagamentos
