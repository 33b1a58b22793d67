// bibliotecaACBrSAT.h - the SAT unit of a station that issues its sales' fiscal documents as CF-e.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>

namespace fiscal {

// Whether the store's SAT unit is in operation, asked before a SAT sale; no message. No SAT unit can be reached
// yet: false on a SAT station (setting SAT on), true on any other.
bool Sat_StatusOperacionalOk(TForm* pForm, const std::string& pLoja);

} // namespace fiscal
