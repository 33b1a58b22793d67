// RegistroCadastros.h - what the registers subsystem hands to the program layer at start (shell::Registro()).
#pragma once

namespace cadastros {

// Registers its menu actions, resident data modules and start-up steps.
void Registrar();

} // namespace cadastros
