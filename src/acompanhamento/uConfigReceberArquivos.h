// uConfigReceberArquivos.h - the follow-up program's settings file "Brivalto.cfg" in the work root: an INI file
// with the section "ReceberArquivos" and four keys, held in memory for the run.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include <string>

namespace acompanhamento {

inline constexpr const char* cArquivoConfiguracao = "C:\\Mervan\\Brivalto.cfg";
inline constexpr const char* cSecaoReceberArquivos = "ReceberArquivos";

struct TConfigReceberArquivos {
    bool Ativado = false;
    bool IniPrg = false;
    std::string Path;
    // A time of day.
    TDateTime Intervalo = 0;

    // With the file: each key read over the value held (a missing key or an unreadable time keeps it). Without
    // it: ticked, unticked, empty, 01:00:00.
    void Ler(const std::string& pArquivo = cArquivoConfiguracao);
    // All four keys written, the file created when missing; false when it could not be written (nothing
    // half-written: the file is replaced whole).
    bool Gravar(const std::string& pArquivo = cArquivoConfiguracao) const;
};

// Whether the text goes into the file and comes back the same: one line, every character in the file's code
// page (Windows-1252).
bool Config_TextoGravavel(const std::string& pTexto);
// A time of day as "hh:mm:ss" (the interval as the file and the page write it).
std::string Hora_Texto(TDateTime pHora);

} // namespace acompanhamento
