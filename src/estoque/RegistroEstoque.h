// RegistroEstoque.h - what the stock subsystem hands to the program layer at start (shell::Registro()).
#pragma once

namespace estoque {

// Registers its menu actions, the transfers' notice check and resident data module.
void Registrar();

} // namespace estoque
