// bibliotecaDbUpdate.h - two services of the start-up and the close: the column update of the database and
// the login audit row (AD_GERAL_TEXTO, table "LOGIN", field "ACESSO") that records each working period.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include <string>

namespace shell {

// The key of the newest login row, which the logout updates.
extern std::string vLoginAuditoria_EndMac;
extern std::string vLoginAuditoria_Versao;
extern std::string vLoginAuditoria_Operacao;
extern TDateTime vLoginAuditoria_Data;
extern TDateTime vLoginAuditoria_Entrada;
extern TDateTime vLoginAuditoria_Saida;

// Adds the columns this program version needs; no column is registered, so true at once.
bool DbUpdate_Atualizar(const std::string& pModoPrograma);
bool DbUpdate_AtualizarCampos(const std::string& pModoPrograma);

// Writes the login row of the logged-in user on the main connection; true when written.
bool Login_AuditoriaEntrada();
// Writes the logout moment into the newest login row; no row of this run, no change. Needs the main connection.
void Login_AuditoriaSaida();

} // namespace shell
