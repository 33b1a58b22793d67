// uAcessoModulo.h - rights of the logged-in user per module (MODULO) and the per-store switches
// (LOJA01_MODULO), asked of the database at every call. A right or switch is on only with ENTRAR exactly "S".
#pragma once
#include <string>

namespace shell {

// The switch is on for the store.
bool Acesso_ModuloLoja(const std::string& pModulo, const std::string& pLoja);
// The user may enter the module.
bool Acesso_ModuloUsuario(int pUsuario, const std::string& pModulo);
// The logged-in user (the main form's V_OPERADOR) may enter the module.
bool Acesso_Modulo(const std::string& pModulo);

} // namespace shell
