// uFrmLoginAlterarSenha.h - a user changes his own password: from the menu (typing the current one first) or
// at the login when it has expired.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace shell {

// The password change of the logged-in user, asking the current password (menu "Alteração de senha").
void AlterarSenha_UsuarioAtual(TForm* pForm);
// True when expiry is off, the password has not expired, or the user saved a new one at the login.
bool AlterarSenha_SeExpirada(TForm* pFormLogin, int pCodUsr);

} // namespace shell
