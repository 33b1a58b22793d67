// uFecharVendaAvisos.h - how the full closing tells an answer's message: through the screen's questions, so that
// the rules' answers reach the user without the form choosing the box.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "fechamento/uFecharVendaConfirmar.h"
#include <string>

namespace fechamento {

// pAviso's box: an error box when it says so, else information; nothing when it carries no text (the check that
// refused has told its own).
void Aviso_Mostrar(core::TPerguntas& pPerguntas, const TFecharVendaAviso& pAviso);

// The loyalty discount needs the customer: false, told, while the customer field (pCodigo) is blank.
bool Fidelidade_ClienteInformado(const std::string& pCodigo, core::TPerguntas& pPerguntas);

} // namespace fechamento
