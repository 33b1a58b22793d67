// RegistroFinanceiro.h - what the cash and receivables subsystem hands to the program layer at start (shell::Registro()).
#pragma once

namespace financeiro {

// Registers its menu actions and resident data modules.
void Registrar();

} // namespace financeiro
