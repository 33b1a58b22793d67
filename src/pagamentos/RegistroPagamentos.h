// RegistroPagamentos.h - what the payments subsystem hands to the program layer at start (shell::Registro()).
#pragma once

namespace pagamentos {

// Registers its TEF menu action, resident screen and start-up steps.
void Registrar();

} // namespace pagamentos
