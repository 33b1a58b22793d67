// RegistroFiscal.h - what the fiscal subsystem hands to the program layer at start (shell::Registro()).
#pragma once

namespace fiscal {

// Registers its menu actions, checks, resident objects and start-up steps.
void Registrar();

} // namespace fiscal
