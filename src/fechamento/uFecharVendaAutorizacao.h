// uFecharVendaAutorizacao.h - how a closing screen asks for a discount authorisation: the level prompt of a
// module, the manager's prompt, the users' discount values and the level-2 password, each over the screen, which
// waits disabled while one is open.
#pragma once
#include "fechamento/uFecharVendaTotais.h"
#include "plataforma/vcl/Forms.h"
#include <functional>

namespace fechamento {

// pEsperando(true) before a prompt opens over pTela, pEsperando(false) after it closed.
TFecharVendaAutorizador FecharVenda_Autorizador(TForm* pTela, const std::function<void(bool)>& pEsperando);

} // namespace fechamento
