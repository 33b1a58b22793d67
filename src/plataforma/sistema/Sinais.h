#pragma once
// The end requests of the system (SIGTERM, SIGINT) delivered to the program's UI thread.
#include <functional>

// From now on SIGTERM and SIGINT call aoPedir(signal) on the thread running the event loop instead of ending the
// process at once. Another call replaces the handler. Needs a running Qt application.
void Sinais_FimPedido(std::function<void(int)> aoPedir);
