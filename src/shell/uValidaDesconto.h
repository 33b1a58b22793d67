// uValidaDesconto.h - whether a discount typed on an order may be given: the store's policy (a limit from the
// products of the sale, a percentage per user or the payment condition's maximum), with a supervisor's consent
// where the policy asks for it.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace shell {

// Left behind by every call for the item-discount dialog: the user lacked the right, a supervisor refused, or
// the authorising user's own limit was exceeded; and the last message produced (both cleared at each call).
extern bool vDescontoNegado;
extern std::string vDescontoUltimaMensagem;
// Highest discount percentage of the payment condition chosen on the closing screen; "0" or empty: no limit.
extern std::string vDescontoMaxCondicao;

// Shown over the form (information, 500 x 220) when asked, always kept in vDescontoUltimaMensagem.
void ValidaDesconto_Mensagem(TForm* pForm, bool pMostrarMsg, const std::string& pMensagem);

// True when the discount on pTotal may be given. pUsuarioAutorizou receives the code of the user who
// consented (emptied when a manager refused). pLimiteProdutos: the highest discount the order's products allow.
// A negative discount is a surcharge and is accepted.
bool ValidaDesconto(TForm* pForm, std::string& pUsuarioAutorizou, bool pMostrarMsg, Currency pTotal,
                    Currency pDesconto, Currency pLimiteProdutos);

// The three policies, as ValidaDesconto chooses them by the store switches.
bool ValidaDesconto_LimiteProdutos(TForm* pForm, std::string& pUsuarioAutorizou, bool pMostrarMsg, Currency pTotal,
                                   Currency pDesconto, Currency pLimiteProdutos);
bool ValidaDesconto_LimiteUsuario(TForm* pForm, std::string& pUsuarioAutorizou, bool pMostrarMsg, Currency pTotal,
                                  Currency pDesconto);
bool ValidaDesconto_LimiteCondicao(TForm* pForm, bool pMostrarMsg, Currency pTotal, Currency pDesconto);

} // namespace shell
