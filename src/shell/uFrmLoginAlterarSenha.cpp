// uFrmLoginAlterarSenha.cpp
#include "shell/uFrmLoginAlterarSenha.h"

namespace shell {

// Placeholders until the password change lands.
void AlterarSenha_UsuarioAtual(TForm*)
{
}

bool AlterarSenha_SeExpirada(TForm*, int)
{
    return true;
}

} // namespace shell
