// RelogioLocal.h - setting the computer's clock.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include <functional>

// Sets the system clock to a local moment. Only an account allowed to set the clock can: otherwise the refusal
// is logged and the answer is false.
bool RelogioLocal_Ajustar(TDateTime momentoLocal);

// Puts a setter in place of the system's (tests); an empty one restores the system's.
void RelogioLocal_DefinirAjustador(std::function<bool(TDateTime)> ajustador);
