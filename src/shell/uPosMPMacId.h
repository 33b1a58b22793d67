// uPosMPMacId.h - the binding of a cash desk to a card terminal of the card-terminal payment service (the
// record is estado's TParam01_Modulo_PosMP_MacId), read from the store parameter PosMP_MacId.
#pragma once
#include "estado/LojaParametros.h"
#include <memory>
#include <string>

namespace shell {

using estado::TParam01_Modulo_PosMP_MacId;

void PosMPMacId_Limpar(TParam01_Modulo_PosMP_MacId& pBinding);
void PosMPMacId_Copiar(const TParam01_Modulo_PosMP_MacId& pOrigem, TParam01_Modulo_PosMP_MacId& pDestino);
// Items "key=value" split at ";"; keys compared exactly, numbers that do not convert give -1, other keys and
// items without "=" are ignored, a later item of the same key wins. CaixaNum and Devices_PosId stay -1 without their item.
std::unique_ptr<TParam01_Modulo_PosMP_MacId> PosMPMacId_DeTexto(const std::string& pTexto);

} // namespace shell
