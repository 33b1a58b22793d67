// Test programs of core and above store the demo users' password as the program does.
#include "core/bibliotecaSenha.h"
#include "esquema/Esquema.h"

namespace {

const bool g_ligada = [] {
    esquema::Esquema_SenhaFormaGravada = core::SenhaFormaGravada;
    return true;
}();

} // namespace
