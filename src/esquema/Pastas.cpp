#include "esquema/Pastas.h"
#include "esquema/Resumo.h"
#include "esquema/Script.h"
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <openssl/evp.h>
#include <sstream>

namespace fs = std::filesystem;

namespace esquema {

Pastas Pastas_De(const fs::path& raiz)
{
    return {raiz / "db" / "esquema", raiz / "db" / "atualizacoes", raiz / "db" / "demo"};
}

fs::path Pastas_RaizDoFonte()
{
    if (const char* s = std::getenv("MERVAN_SOURCE_DIR"); s && *s)
        return s;
    return MERVAN_SOURCE_DIR_PADRAO;
}

std::vector<fs::path> Pastas_Scripts(const fs::path& pasta)
{
    std::vector<fs::path> arquivos;
    std::error_code ec;
    if (!fs::is_directory(pasta, ec))
        return arquivos;
    for (const auto& e : fs::directory_iterator(pasta))
        if (e.is_regular_file() && e.path().extension() == ".sql")
            arquivos.push_back(e.path());
    std::sort(arquivos.begin(), arquivos.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    return arquivos;
}

std::vector<Atualizacao> Pastas_Atualizacoes(const fs::path& pasta)
{
    std::map<int, fs::path> porVersao;
    for (const auto& arq : Pastas_Scripts(pasta)) {
        const std::string nome = arq.filename().string();
        const auto digitos = nome.find_first_not_of("0123456789");
        if (digitos == 0 || digitos == std::string::npos || nome[digitos] != '_' || digitos > 6)
            throw EEsquema(arq.string() + ": an upgrade file is named NNNN_description.sql");
        const int versao = std::stoi(nome.substr(0, digitos));
        if (versao < 2)
            throw EEsquema(arq.string() + ": upgrades start at version 2 (version 1 is the schema folder)");
        if (!porVersao.emplace(versao, arq).second)
            throw EEsquema(arq.string() + ": version " + std::to_string(versao) + " also in "
                           + porVersao[versao].filename().string());
    }
    std::vector<Atualizacao> lista;
    for (const auto& [v, a] : porVersao)
        lista.push_back({v, a});
    return lista;
}

std::string Pastas_Impressao(const Pastas& p)
{
    // Each piece goes in with its length, so moving text from one file to the next changes the print.
    std::string tudo;
    auto acrescentar = [&](const std::string& s) { tudo += std::to_string(s.size()) + ":" + s; };
    for (const auto* pasta : {&p.esquema, &p.atualizacoes, &p.demo}) {
        acrescentar(pasta == &p.esquema ? "esquema" : pasta == &p.atualizacoes ? "atualizacoes" : "demo");
        for (const auto& arq : Pastas_Scripts(*pasta)) {
            std::ifstream in(arq, std::ios::binary);
            std::ostringstream conteudo;
            conteudo << in.rdbuf();
            acrescentar(arq.filename().string());
            acrescentar(conteudo.str());
        }
    }
    return Resumo_Hex(EVP_sha256(), tudo);
}

} // namespace esquema
