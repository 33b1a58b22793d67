// RegistroNfe.h - what the electronic invoice subsystem hands to the program layer at start (shell::Registro()).
#pragma once

namespace nfe {

// Registers its resident objects, start-up step and contingency calls.
void Registrar();

} // namespace nfe
