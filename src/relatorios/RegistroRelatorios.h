// RegistroRelatorios.h - what the reports subsystem hands to the program layer at start (shell::Registro()).
#pragma once

namespace relatorios {

// Registers its menu actions and resident objects.
void Registrar();

} // namespace relatorios
