// RegistroEtiquetas.h - what the labels subsystem hands to the program layer at start (shell::Registro()).
#pragma once

namespace etiquetas {

// Registers its menu actions.
void Registrar();

} // namespace etiquetas
