// uFecharVendaCondicaoEscolhida.h - the payment condition a closing screen chose, kept where the screen's rules read
// it: its record, its surcharge percentage, its payment kind, its installment days, the code last looked up (so
// that an exit with the same code asks nothing again) and the largest discount it allows. No widget.
#pragma once
#include "fechamento/uFecharVendaCondicao.h"
#include <array>
#include <string>

namespace fechamento {

// Where the screen keeps them.
struct TCondicaoGuardada {
    cadastros::TCond01& Cond;
    double& Percentual;
    int& Pagto;
    std::array<int, 16>& Dias;        // the installment days 1 to 16
    std::string& CodigoAnterior;
    std::string& DescontoMaximo;      // the discount check's limit of the closing
};
// The choice's condition kept whole (before its surcharge is confirmed: the percentage is the choice's).
void Condicao_Guardar(const TCondicaoEscolha& pEscolha, const TCondicaoGuardada& pGuardada);

} // namespace fechamento
