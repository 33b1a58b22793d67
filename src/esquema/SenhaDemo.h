// SenhaDemo.h - the password of the demo users, drawn when the demo database is made.
#pragma once
#include <string>

namespace esquema {

// Five characters (the login's password field takes at most five), from a cryptographic
// random source, without look-alike characters.
std::string SenhaDemo_Gerar();

} // namespace esquema
