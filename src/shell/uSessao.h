// uSessao.h - who is logged in and on which business day, and which program is running.
// Filled by the start-up and the login; read by every subsystem.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include <string>

namespace shell {

extern int vCodUsr;              // USUARIO.CODIGO of the logged-in user; 0 before the login
extern std::string vNomeUsr;     // USUARIO.NOME, trimmed
extern std::string vUsrGerente;  // USUARIO.GERENTE
extern TDateTime vDataHoje;      // business date chosen at login; 0 while none is set
extern TDateTime vDataServidor;  // the server's date read at start-up
extern int vIdMacLogin;          // login registration id carried by audit rows; -1 until registered

extern std::string vModoPrograma; // program code: "7Kd" for Caldrivo
extern std::string vVersao;       // version text of the executable

} // namespace shell
