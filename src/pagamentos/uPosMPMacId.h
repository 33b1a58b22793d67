// uPosMPMacId.h - the binding of a cash desk to a card terminal of the card-terminal payment service, kept
// in the store parameter PosMP_MacId as "Cx=2;Id=...;PosId=...;StoreId=...;ExternalPosId=...". The record and
// its reading live in the services; these are their names here.
#pragma once
#include "shell/uPosMPMacId.h"

namespace pagamentos {

using shell::PosMPMacId_Copiar;
using shell::PosMPMacId_DeTexto;
using shell::PosMPMacId_Limpar;
using shell::TParam01_Modulo_PosMP_MacId;

} // namespace pagamentos
