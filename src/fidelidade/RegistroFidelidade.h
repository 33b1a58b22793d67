// RegistroFidelidade.h - what the loyalty and messaging subsystem hands to the program layer at start (shell::Registro()).
#pragma once

namespace fidelidade {

// Registers its menu actions and the WhatsApp gateway's start and end.
void Registrar();

} // namespace fidelidade
