// The platform's own state: the clock in force (a test's clock never outlives its test).
#include "plataforma/sistema/EstadoRegistrado.h"
#include "plataforma/sistema/Relogio.h"

ESTADO_REGISTRAR_GUARDA("Relogio", "Relogio::Atual()", [] {
    return [antes = &Relogio::Atual()] { Relogio::Definir(antes); };
});

