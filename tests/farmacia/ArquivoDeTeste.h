// ArquivoDeTeste.h - a file of the work root (a Windows path) read or written whole, as bytes.
#pragma once
#include "plataforma/windows/Pastas.h"
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline std::string Arquivo_Ler(const std::string& pWindows)
{
    std::ifstream f(CaminhoReal(pWindows), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void Arquivo_Gravar(const std::string& pWindows, const std::string& pBytes)
{
    std::filesystem::create_directories(std::filesystem::path(CaminhoReal(pWindows)).parent_path());
    std::ofstream(CaminhoReal(pWindows), std::ios::binary) << pBytes;
}
