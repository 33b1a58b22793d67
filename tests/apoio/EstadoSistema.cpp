// The platform's own state: the clock in force (a test's clock never outlives its test).
#include "EstadoDeTeste.h"
#include "plataforma/sistema/Relogio.h"

namespace {

const bool g_relogio = EstadoDeTeste_Guardar("Relogio", [] {
    return [antes = &Relogio::Atual()] { Relogio::Definir(antes); };
});

} // namespace
