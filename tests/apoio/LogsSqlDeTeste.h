// LogsSqlDeTeste.h - the SQL error logs the code under test wrote under the work root.
#pragma once
#include "plataforma/windows/Pastas.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string LerArquivoDeTeste(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Every "_SQL.LOG" file under "C:\Mervan\Log", by name.
inline std::vector<std::filesystem::path> LogsSql()
{
    namespace fs = std::filesystem;
    std::vector<fs::path> r;
    const fs::path pasta = CaminhoReal("C:\\Mervan\\Log");
    std::error_code ec;
    if (!fs::exists(pasta, ec))
        return r;
    for (const auto& e : fs::recursive_directory_iterator(pasta))
        if (e.is_regular_file() && e.path().filename().string().find("_SQL.LOG") != std::string::npos)
            r.push_back(e.path());
    std::sort(r.begin(), r.end());
    return r;
}
