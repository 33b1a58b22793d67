// Niveis.h - inside this layer: the levels of a Windows path or registry key.
#pragma once
#include <string>
#include <vector>

namespace windows_interno {

// The names between "\" or "/" separators; empty names (doubled or end separators) are dropped.
inline std::vector<std::string> Niveis(const std::string& texto)
{
    std::vector<std::string> niveis;
    std::string atual;
    for (char c : texto) {
        if (c == '\\' || c == '/') {
            if (!atual.empty())
                niveis.push_back(atual);
            atual.clear();
        } else {
            atual += c;
        }
    }
    if (!atual.empty())
        niveis.push_back(atual);
    return niveis;
}

} // namespace windows_interno
