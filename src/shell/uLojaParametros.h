// uLojaParametros.h - per-store data of the installation, indexed by store code 1 to 60 (element 0 unused).
// Loaded at start-up from LOJA01; empty for codes without a row.
#pragma once
#include <array>
#include <string>

namespace shell {

constexpr int LOJAS_MAX = 60;

extern std::array<std::string, LOJAS_MAX + 1> vLoja01_CNPJ;

} // namespace shell
