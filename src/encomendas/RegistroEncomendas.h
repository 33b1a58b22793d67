// RegistroEncomendas.h - what the orders and rentals subsystem hands to the program layer at start (shell::Registro()).
#pragma once

namespace encomendas {

// Registers its menu actions.
void Registrar();

} // namespace encomendas
