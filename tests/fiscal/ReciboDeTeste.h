// ReciboDeTeste.h - reading what the receipt printer received.
#pragma once
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include <string>
#include <vector>

// The lines of a print job, each text of it cut at its line breaks.
inline std::vector<std::string> Recibo_Linhas(const std::vector<std::string>& pTrabalho)
{
    std::vector<std::string> r;
    for (const std::string& t : pTrabalho) {
        size_t ini = 0;
        for (size_t p; (p = t.find("\r\n", ini)) != std::string::npos; ini = p + 2)
            r.push_back(t.substr(ini, p - ini));
        r.push_back(t.substr(ini));
    }
    return r;
}

// How many lines begin with the text.
inline int Recibo_Comecam(const std::vector<std::string>& pLinhas, const std::string& pInicio)
{
    int n = 0;
    for (const std::string& l : pLinhas)
        n += l.rfind(pInicio, 0) == 0;
    return n;
}

// Whether a line holds the text.
inline bool Recibo_Contem(const std::vector<std::string>& pLinhas, const std::string& pTexto)
{
    for (const std::string& l : pLinhas)
        if (l.find(pTexto) != std::string::npos)
            return true;
    return false;
}

// A station of store 01 that issues NFC-e, with a thermal receipt printer (model 3) and no fiscal printer, of the
// company "LOJA MODELO LTDA".
inline void Recibo_EstacaoTermica()
{
    shell::vCfg_LOJA = "01";
    shell::vCfg_NFePrint_Drive = 3;
    shell::vCfg_NFCePrint_Windows = "";
    shell::vCfg_POSSUI_IF = "N";
    shell::vCfg_NFCe = true;
    shell::vCfg_SAT = false;
    shell::vEmpresa = "LOJA MODELO LTDA";
}
