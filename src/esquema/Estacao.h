// Estacao.h - the station settings that point the programs at a demo database on this machine.
#pragma once
#include <string>
#include <vector>

// Writes to the station configuration (the registry stand-in, Registro_Arquivo())
// the values that open <pasta>/MERVAN.GDB through the embedded engine, plus
// the values the loader requires. Values already there are kept. Answers the names written.
std::vector<std::string> Estacao_GravarPadrao(const std::string& pasta, const std::string& loja);
