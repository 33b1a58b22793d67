// uAcessoModulo.h - rights of the logged-in user per module (MODULO) and the per-store switches
// (LOJA01_MODULO), asked of the database at every call. A right or switch is on only with ENTRAR exactly "S".
#pragma once
#include <string>

namespace shell {

// The switch is on for the store.
bool Acesso_ModuloLoja(const std::string& pModulo, const std::string& pLoja);
// The user may enter the module.
bool Acesso_ModuloUsuario(int pUsuario, const std::string& pModulo);
// The logged-in operator (V_OPERADOR of the session, 0 without a main form) may enter the module.
bool Acesso_Modulo(const std::string& pModulo);

// The logged-in user may enter the module; when not, the denial box.
bool Acesso_ModuloMsg(const std::string& pModulo);
// The user has "S" in the right column (ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR; any case).
bool Acesso_ModuloDireitoUsuario(int pUsuario, const std::string& pModulo, const std::string& pDireito);
bool Acesso_ModuloDireito(const std::string& pModulo, const std::string& pDireito);
// The column of a right name, upper case, from the fixed list; empty for any other name.
std::string Acesso_ColunaDireito(const std::string& pDireito);
// The logged-in user is a manager (USUARIO.GERENTE "S"); when not and asked, the error box.
bool Acesso_Gerente(bool pMostrarMsg);

} // namespace shell
