// GanchosShell.cpp
#include "shell/GanchosShell.h"

namespace shell {

TSplashGanchos vSplashGanchos;

std::string Splash_Passo()
{
    return vSplashGanchos.Texto ? vSplashGanchos.Texto() : std::string();
}

void Splash_Tentativa(const std::string& pPasso, int pTentativa)
{
    if (!pPasso.empty() && vSplashGanchos.Mostrar)
        vSplashGanchos.Mostrar(pPasso + " " + std::to_string(pTentativa) + "ª tentativa");
}

} // namespace shell
