// uInicio.h - the start-up as an ordered table of named steps: each shows its splash text, runs, and leaves its
// step-log line. The main form's table names its own steps and, in their places, the steps the subsystems
// registered; the runner needs no main form.
#pragma once
#include "shell/uRegistro.h"
#include <functional>
#include <string>
#include <vector>

namespace shell {

// Where the runner writes: the splash text and the step-log line.
struct TInicioSaidas {
    std::function<void(const std::string&)> Splash;
    std::function<void(const std::string&)> Registrar;
};

// The table with each entry that has nothing to run (Executar unset and no Splash, Registro or Quando of its
// own) taken from the registry under its name; ERegistro when a name was not registered.
std::vector<TPassoDeInicio> Inicio_Montar(const std::vector<TPassoDeInicio>& tabela, const TRegistro& registro);

// Runs the steps in order. True when every step ran; false when one answered false or aborted (EAbort), the
// later steps not run. fim runs in every case, also before any other exception passes on to the caller.
bool Inicio_Executar(const std::vector<TPassoDeInicio>& passos, TForm* dono, const TInicioSaidas& saidas,
                     const std::function<void()>& fim);

} // namespace shell
