// SenhaDemo.h - the password of the demo users, drawn when the demo database is made.
#pragma once
#include <string>

namespace esquema {

// Five characters (the login's password field takes at most five), from a cryptographic
// random source, without look-alike characters.
std::string SenhaDemo_Gerar();

// What USUARIO.SENHA stores for a password: the 32 lower-case hex digits of the MD5 of
// "X" + the password right-aligned in 10 characters. Texts are taken byte for byte.
std::string SenhaDemo_FormaGravada(const std::string& senha);

} // namespace esquema
