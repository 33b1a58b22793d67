// uNFContigencia.h - the contingency hooks of the sales program and the outside legal-file generators.
//
// The sales program never resends contingency documents itself: that belongs to the follow-up program Brivalto,
// which every hook starts when the station issues NFC-e and it does not run yet (its single-instance lock in the
// work root says whether it runs). The generators (SPED, Sintegra, Nota Legal DF) are programs of the work root's
// "Mod" folder, run with ten values as separate arguments, never through a shell.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace nfe {

// The program file name of the follow-up program and the name of its single-instance lock.
inline constexpr const char* cAcompanhamentoPrograma = "Brivalto";

// The folder the follow-up program is started from; empty: the folder of the running program (the installed
// programs' folder).
extern std::string vAcompanhamento_Pasta;

// Acompanhamento_Executar.
void NFContigencia_Iniciar(TForm* pForm);
void NFContigencia_Reiniciar(TForm* pForm);
// Nothing: no resend runs in this program.
void NFContigencia_Parar(TForm* pForm);
void NFContigencia_Finalizar(TForm* pForm, bool pAguardar);
// Starts the follow-up program, detached and without arguments, when the station issues NFC-e, it is not running
// and its file is in the program folder; otherwise nothing (the next hook tries again). True when started.
bool Acompanhamento_Executar(TForm* pForm);

// The ten values of a generator's command line: server, database folder (the path without its file name),
// database user and password (the generators read the database with them), program code, company profile, the
// station's store, the logged-in user's code, pCodUsuario and pParametros.
std::vector<std::string> ModuloExterno_Argumentos(TIBCConnection& pConexao, int pCodUsuario,
                                                  const std::string& pParametros);
// Runs the generator pPrograma of the work root's "Mod" folder (made when missing) with those values and waits,
// the main form disabled meanwhile; true when it ended with exit code 0.
bool ModuloExterno_Executar(core::TPerguntas& pPerguntas, TForm* pPrincipal, TIBCConnection& pConexao,
                            const std::string& pPrograma, int pCodUsuario, const std::string& pParametros,
                            int pShowMode);
// Runs the program with the arguments and waits; true on exit code 0, else "Erro ao executar o programa.".
// pShowMode is kept for the callers: programs here have no window to hide.
bool ModuloExterno_ExecutarComando(core::TPerguntas& pPerguntas, const std::string& pPrograma,
                                   const std::vector<std::string>& pArgumentos, int pShowMode);

} // namespace nfe
