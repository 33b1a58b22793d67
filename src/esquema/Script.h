// Script.h - statements of an isql-style script file.
#pragma once
#include "plataforma/sistema/Excecoes.h"
#include <string>
#include <vector>

namespace esquema {

// A fault in a schema file or while applying one; the text names the file and statement.
class EEsquema : public Exception {
public:
    using Exception::Exception;
};

struct Comando {
    std::string texto;  // without the terminator, comments inside kept
    int linha = 0;      // line where the statement starts (1-based)
    int numero = 0;     // position among the file's statements (1-based)
};

// Splits a script: statements end with the current terminator (';' until a SET TERM),
// quotes, q'...' strings and comments hide terminators. Client-side commands (SET TERM,
// SET NAMES, SET SQL DIALECT, SET AUTODDL ..., COMMIT, ROLLBACK) are consumed, not returned:
// the caller commits after every statement. Throws EEsquema on an unterminated quote,
// comment or last statement.
std::vector<Comando> Script_Dividir(const std::string& texto);

} // namespace esquema
