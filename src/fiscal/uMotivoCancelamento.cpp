// uMotivoCancelamento.cpp
#include "fiscal/uMotivoCancelamento.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>
#include <cctype>

namespace fiscal {

// Checks the four answers one at a time and returns at the first gap, with the field, the message
// and its box, so that the dialog shows one message and focuses one control.
std::optional<TMotivoCancelamentoFalta> TMotivoCancelamento::Falta() const
{
    using C = TMotivoCancelamentoCampo;
    if (Trim(Solicitante).empty())
        return TMotivoCancelamentoFalta{C::Solicitante, "Digite o nome do Solicitante!", {300, 220}};
    if (Trim(Motivo).empty())
        return TMotivoCancelamentoFalta{C::Motivo, "Digite o motivo!", {250, 220}};
    if (Trim(Rg).empty())
        return TMotivoCancelamentoFalta{C::Rg, "Digite a RG!", {200, 220}};
    // The mask takes digits only: the empty mask "(  )    -    " is the one text without any.
    if (std::none_of(Telefone.begin(), Telefone.end(), [](unsigned char c) { return std::isdigit(c); }))
        return TMotivoCancelamentoFalta{C::Telefone, "Digite o Telefone!", {250, 220}};
    // Only presence is checked, not form: a telephone of "(11)    -    " passes.
    return std::nullopt;
}

} // namespace fiscal
