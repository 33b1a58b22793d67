// bibliotecaConsultas.h - a read of this subsystem's searches: the statement run in a transaction of its own on
// the connection, each row handed to the reader.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include <functional>
#include <string>

namespace financeiro {

// False when the transaction or the statement failed (already reported by the SQL routines).
bool Consulta_Linhas(TIBCConnection& pBanco, const std::string& pSql, const core::TSqlParametros& pParametros,
                     const std::function<void(TIBCQuery&)>& pLinha);

} // namespace financeiro
