// Verificacao.h - the engine's own validation of a database file.
#pragma once
#include "esquema/Esquema.h"
#include <string>

namespace esquema {

struct Verificacao {
    bool integro = false;
    std::string relato;  // the engine's text when not sound
};

// Runs the engine's full validation (the repair service with validate and full, nothing mended) on banco:
// a file through the embedded engine, or host:path / host/port:path through that server's service
// manager with cred. A database the service cannot reach or read is not sound either; its text says why.
Verificacao Banco_Verificar(const std::string& banco, const Credenciais& cred);

} // namespace esquema
