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
