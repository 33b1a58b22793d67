// RegistroEtiquetas.h - what the labels subsystem hands to the program layer at start (shell::Registro()).
#pragma once
#include <string>

class TForm;

namespace etiquetas {

// Registers its menu actions and the customer label of the quick customer registration.
void Registrar();

// The label screen on its first page (no code), or with the customer's label added, shown modally over pDono.
void EtiquetaCliente_Abrir(TForm* pDono, const std::string& pCodClie);

} // namespace etiquetas
