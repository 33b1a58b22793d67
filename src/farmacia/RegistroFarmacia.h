// RegistroFarmacia.h - what the pharmacy subsystem hands to the program layer at start (shell::Registro()).
#pragma once

namespace farmacia {

// Registers its resident objects and the pending-transaction check of the sales screen.
void Registrar();

} // namespace farmacia
