// FidelidadeDeTeste.h - what the loyalty tests share: money from its text, an NFC-e station printing on the receipt
// printer's emulator, and the text of one printed job.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "shell/uConfiguracaoEstacao.h"
#include <string>
#include <vector>

namespace FidelidadeDeTeste {

inline Currency M(const char* t)
{
    return Currency::Ler(t);
}

// Receipts go to the thermal printer (the emulator stands in for its port); no fiscal printer.
inline void EstacaoNFCe()
{
    shell::vCfg_NFePrint_Drive = 3;
    shell::vCfg_NFePrint_DevicePorta = "TCP:127.0.0.1:9";
    shell::vCfg_NFCe = true;
    shell::vCfg_POSSUI_IF = "N";
}

// The blocks of one job of the receipt printer joined.
inline std::string Junto(const std::vector<std::string>& pBlocos)
{
    std::string t;
    for (const std::string& b : pBlocos)
        t += b;
    return t;
}

} // namespace FidelidadeDeTeste
