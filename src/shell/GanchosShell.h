// GanchosShell.h - what the program layer above lends the services: the start-up splash.
#pragma once
#include <functional>
#include <string>

namespace shell {

// The start-up splash, which the program layer owns: its step text while it shows (empty otherwise), and a text put
// on it. Unset: no splash.
struct TSplashGanchos {
    std::function<std::string()> Texto;
    std::function<void(const std::string& pTexto)> Mostrar;
};
extern TSplashGanchos vSplashGanchos;

// The splash's step while it shows, remembered before a web request's attempts; empty when there is none.
std::string Splash_Passo();
// Before each attempt of a web request: the remembered step with " Nª tentativa" on the splash; nothing without a
// step.
void Splash_Tentativa(const std::string& pPasso, int pTentativa);

} // namespace shell
