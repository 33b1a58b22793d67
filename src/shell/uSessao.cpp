/*
 * Defines the session globals with the values they hold at program start.
 */
#include "shell/uSessao.h"

namespace shell {

int vCodUsr = 0;
std::string vNomeUsr;
std::string vUsrGerente;
TDateTime vDataHoje = 0;
TDateTime vDataServidor = 0;
int vIdMacLogin = -1;

std::string vModoPrograma = "7Kd";
std::string vVersao;

} // namespace shell
