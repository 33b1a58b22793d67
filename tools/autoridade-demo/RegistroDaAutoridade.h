// RegistroDaAutoridade.h - the demo authority's log: one line per request, so that whoever tries the till can see
// what was authorised, refused, cancelled or voided.
#pragma once
#include "fakes/AutoridadeFiscalFalsa.h"
#include <ctime>
#include <string>

// "<date> <time> <service> <what was asked>: <code> <text>", and for each document of the answer
// "; NFe <key>: <code> <text>". A dropped connection reads "sem resposta"; an answer without a code, its HTTP status.
std::string RegistroDaAutoridade_Linha(const AutoridadeFiscalFalsa::Pedido& pPedido,
                                       const AutoridadeFiscalFalsa::Resposta& pResposta, std::time_t pHora);
