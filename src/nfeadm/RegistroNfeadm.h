// RegistroNfeadm.h - what the document administration subsystem hands to the program layer at start (shell::Registro()).
#pragma once

namespace nfeadm {

// Registers its menu actions and resident screen.
void Registrar();

} // namespace nfeadm
