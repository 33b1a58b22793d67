// uFecharVendaAvisos.cpp - the full closing's answers told through the screen's questions.
#include "fechamento/uFecharVendaAvisos.h"
#include "plataforma/sistema/SysUtils.h"

namespace fechamento {

// Turns an answer of the closing's checks into an error or information box, and refuses the
// loyalty discount with a notice while the customer code is blank.
void Aviso_Mostrar(core::TPerguntas& pPerguntas, const TFecharVendaAviso& pAviso)
{
    if (pAviso.Texto.empty())
        return;
    if (pAviso.Erro)
        pPerguntas.Erro(pAviso.Texto, pAviso.Caixa);
    else
        pPerguntas.Informacao(pAviso.Texto, pAviso.Caixa);
}

bool Fidelidade_ClienteInformado(const std::string& pCodigo, core::TPerguntas& pPerguntas)
{
    // A code made of spaces alone counts as blank too.
    if (!Trim(pCodigo).empty())
        return true;
    pPerguntas.Informacao("Cliente não foi informado, verifique!", {500, 220});
    return false;
}

} // namespace fechamento
