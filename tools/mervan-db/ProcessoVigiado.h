// ProcessoVigiado.h - work done in a child process that is killed when it stops making progress.
#pragma once
#include <functional>
#include <string>

struct ResultadoVigiado {
    enum Estado {
        Terminou,      // the child handed back its answer (saida)
        Parado,        // no processor time and no reads for the limit: killed
        Caiu,          // ended without a whole answer (exit code or signal in codigo / sinal)
        NaoIniciou,    // fork or pipe failed (erro)
        Interrompido,  // SIGINT, SIGTERM or SIGHUP reached this process (sinal): the child was killed
    };
    Estado estado = NaoIniciou;
    std::string saida;
    int codigo = -1, sinal = 0, erro = 0;
};

// Runs trabalho in a child made by fork (call it before this process has other threads, e.g. before the
// database engine is first used) and returns the text it gave back through a pipe. The parent watches the
// child's processor time and read bytes; when neither grows for parado seconds, the child is killed with
// SIGKILL: a child that waits on itself ignores every other signal. The child also dies with this process.
ResultadoVigiado ProcessoVigiado_Executar(const std::function<std::string()>& trabalho, int parado);
