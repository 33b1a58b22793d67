#pragma once
// The end requests of the system (SIGTERM, SIGINT) delivered to the program's UI thread.
#include <functional>

// First thing in main, before any thread exists: SIGTERM and SIGINT stay blocked in every thread of the program
// (the embedded database engine's own handlers never see them) and wait for Sinais_FimPedido. Child processes
// made by fork get them back.
void Sinais_Reservar();
// From now on SIGTERM and SIGINT call aoPedir(signal) on the thread running the event loop instead of ending the
// process at once. Another call replaces the handler. Needs a running Qt application.
void Sinais_FimPedido(std::function<void(int)> aoPedir);

// Ends the process with codigo once its work is done and every database is closed: output flushed, leaks checked
// under the sanitizer, then no exit handler and no library unload. The database engine's threads of the last
// database closed may still be returning, and unloading the engine under them crashed programs at their very end.
[[noreturn]] void Sinais_Sair(int codigo);
