// uMotivoCancelamento.h - the answer of the cancellation reason dialog and its checks: who asks for the
// cancellation, the RG, the telephone and the reason.
#pragma once
#include "core/bibliotecaMoldura.h"
#include <optional>
#include <string>

namespace fiscal {

// The telephone field's mask (area code in parentheses, eight digits with a dash, literals kept, "_" blank) and
// the text it reads while nothing was typed.
inline constexpr const char* cMotivoCancelamento_MascaraTelefone = "!\\(99\\)9999-9999;1;_";
inline constexpr const char* cMotivoCancelamento_TelefoneVazio = "(  )    -    ";
// The fields' limits in characters.
inline constexpr int cMotivoCancelamento_TamSolicitante = 40;
inline constexpr int cMotivoCancelamento_TamRg = 30;
inline constexpr int cMotivoCancelamento_TamMotivo = 40;

enum class TMotivoCancelamentoCampo { Solicitante, Rg, Telefone, Motivo };

// A check that failed: the field to focus and the message over the dialog.
struct TMotivoCancelamentoFalta {
    TMotivoCancelamentoCampo Campo;
    std::string Mensagem;
    core::TCaixa Caixa;
};

class TMotivoCancelamento {
public:
    std::string Solicitante, Rg, Telefone, Motivo;

    // The first check that fails, in the order requester, reason, RG, telephone; none when the answer is whole.
    // A field of blanks is empty; a telephone counts as given once any digit of it was typed.
    std::optional<TMotivoCancelamentoFalta> Falta() const;
};

} // namespace fiscal
