// RegistroEstoque.h - what the stock subsystem hands to the program layer at start (shell::Registro()).
#pragma once

namespace estoque {

// Registers its menu actions, the transfers' notice check and resident data module.
void Registrar();
// The hooks that lower libraries call into this one (Registrar sets them too).
void Ganchos_Definir();

} // namespace estoque
