// ProgramaPrincipal.h - the program block of Caldrivo: one copy per work root, the resident forms and data
// modules made in their fixed order, then the message loop.
//
// The block touches neither the station settings nor the database; the real start-up runs when the main form
// is first shown. Every resident object is owned by Application and lives until the program ends.
#pragma once
#include <string>

class TInstanciaUnica;

namespace shell {

// Application title; the main form copies it into its caption.
inline constexpr const char* kProgramaTitulo = "Mervan 7KD";
// Name of the single-instance lock of the program.
inline constexpr const char* kProgramaInstancia = "Caldrivo";
// Text of the refusal of a second copy.
inline constexpr const char* kProgramaOutraCopia = "Você não pode executar outra cópia do aplicativo";

// Takes the lock of the instance; when another copy holds it and the marker file is missing, shows the refusal
// (the marker vArqInstancias of the station configuration: only its existence counts) and answers false with
// nothing created. Otherwise makes the image repository and the splash (step text
// "Carregando telas iniciais."), sets the title and creates the resident objects, the main form first; answers
// true. The lock stays with instancia, which the caller keeps for the whole run. An exception raised by a
// creation passes to the caller.
bool ProgramaPrincipal_Iniciar(TInstanciaUnica& instancia);

// Frees the resident objects, newest first, as the end of the program does.
void ProgramaPrincipal_Finalizar();

// The whole block: start, message loop, end. The exit code of the process (0; also for a refused copy).
int ProgramaPrincipal();

} // namespace shell
