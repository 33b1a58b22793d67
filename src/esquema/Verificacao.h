// Verificacao.h - the engine's own validation of a database file.
#pragma once
#include "esquema/Esquema.h"
#include <string>

namespace esquema {

enum class TResultadoVerificacao {
    Integro,        // the validation ran and found nothing
    Danificado,     // the validation found faults, or the file is no readable database
    NaoVerificado,  // the validation could not run: missing, in use, no permission, server or login refused
};

struct Verificacao {
    TResultadoVerificacao resultado = TResultadoVerificacao::NaoVerificado;
    std::string motivo;  // NaoVerificado: why, in a few words ("the file does not exist", ...)
    std::string relato;  // the engine's text: its findings, or what stopped it
    bool integro() const { return resultado == TResultadoVerificacao::Integro; }
};

// Runs the engine's full validation (the repair service validating records, record versions, pages and
// indexes, with nothing mended: the file is only read) on banco: a file through the embedded engine, or
// host:path / host/port:path through that server's service manager with cred. parado > 0: a read of the
// service's lines waits at most that long, and a running service that gives none for that long is given up
// (NaoVerificado) and left to itself; 0 waits as long as it runs. The service's start answers only once the
// engine's validation is over, and on some damaged files never (an embedded engine then also keeps its process
// from ending): a caller that must not hang runs this in a process it can kill, as the tool does.
Verificacao Banco_Verificar(const std::string& banco, const Credenciais& cred, int parado = 0);

// What an engine status vector (ending in isc_arg_end) says of a database that failed to open or validate:
// the reason it could not be checked, or "" when the failure is about the file's own content (a damaged or
// truncated file, a file that is no database, the validation's findings).
std::string Verificacao_MotivoNaoVerificado(const intptr_t* status);

} // namespace esquema
