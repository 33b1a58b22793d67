// Processos.h - starting outside programs, waiting for them, and looking for a running program by name.
//
// Programs start without a shell: the program and its arguments go as a list. The program is found by
// Processo_Programa, so the Windows names the program keeps ("C:\Mervan\Brivalto.exe", "winrar.exe") reach
// the file of this machine.
#pragma once
#include <string>
#include <vector>

struct ResultadoProcesso {
    enum Estado {
        NaoIniciou,     // not found or not executable
        Terminou,       // ended by itself; codigo holds its exit code
        Caiu,           // ended by a signal
        TempoEsgotado,  // still running at the limit: it was killed
    };
    Estado estado = NaoIniciou;
    int codigo = -1;
};

// The file to run for a program name: a Windows path goes through CaminhoReal; when that file is missing and
// the name ends in ".exe" (any case) the name without it is tried; a bare name is looked up in PATH the same
// way. A name that leads nowhere comes back as given (starting it then fails).
std::string Processo_Programa(const std::string& programa);

// Starts and waits at most limiteMs (-1: no limit). pasta "" is the current folder.
ResultadoProcesso Processo_ExecutarEsperar(const std::string& programa, const std::vector<std::string>& argumentos,
                                           int limiteMs = -1, const std::string& pasta = "");

// Starts without waiting; the program outlives this one. pid receives its process id when given.
bool Processo_IniciarSolto(const std::string& programa, const std::vector<std::string>& argumentos,
                           const std::string& pasta = "", long long* pid = nullptr);

// A Windows command line split as Windows programs split it: blanks separate outside double quotes;
// 2n backslashes before a quote give n and the quote delimits, 2n+1 give n and a literal quote; other
// backslashes are literal; "" inside quotes is a literal quote. The first item, the program, ends at its
// closing quote or first blank and has no escapes.
std::vector<std::string> Processo_DividirLinha(const std::string& linha);

// True when a running process has that program name, without regard to case and to a final ".exe" on either
// side ("caldrivo.EXE" finds "Caldrivo"); a name with a folder in it finds nothing, as on Windows.
bool Processo_Ativo(const std::string& nomePrograma);
