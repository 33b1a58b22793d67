// RegistroVendas.h - what the sales subsystem hands to the program layer at start (shell::Registro()).
#pragma once

namespace vendas {

// Registers its menu actions, resident screens and the check of the auto-saved sales.
void Registrar();

} // namespace vendas
