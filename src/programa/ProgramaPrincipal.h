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
// The message of a lock that cannot be made in pasta.
std::string ProgramaPrincipal_MensagemSemTrava(const std::string& pasta);

// Takes the lock of the instance; when another copy holds it and the marker file is missing, shows the refusal
// (the marker vArqInstancias of the station configuration: only its existence counts) and answers false with
// nothing created. A lock that cannot be made (the work folder cannot be written) is told with the folder's
// path, as a start-up fault, and nothing is created either. Otherwise makes the image repository and the splash (step text
// "Carregando telas iniciais."), sets the title and creates the resident objects, the main form first; answers
// true. The lock stays with instancia, which the caller keeps for the whole run. An exception raised by a
// creation passes to the caller.
bool ProgramaPrincipal_Iniciar(TInstanciaUnica& instancia);

// Frees the resident objects, newest first, as the end of the program does.
void ProgramaPrincipal_Finalizar();

// A start-up that ends on a fault (settings, database, work folder) says so here; the exit code is then 1.
// A refused second copy, a cancelled login or a denied date are no fault.
void ProgramaPrincipal_FalhaNoInicio();
bool ProgramaPrincipal_HouveFalhaNoInicio();
// Tests that checked a fault start the next run clean.
void ProgramaPrincipal_LimparFalhaNoInicio();

// The whole block: start, message loop, end. The exit code of the process: 0, also for a refused copy; 1 after
// a start-up fault.
int ProgramaPrincipal();

} // namespace shell
