#include "esquema/Pastas.h"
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
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        throw EEsquema("SHA-256 is not available");
    auto acrescentar = [&](const std::string& s) {
        const std::string tamanho = std::to_string(s.size()) + ":";
        EVP_DigestUpdate(ctx.get(), tamanho.data(), tamanho.size());
        EVP_DigestUpdate(ctx.get(), s.data(), s.size());
    };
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
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_DigestFinal_ex(ctx.get(), md, &n);
    static const char hex[] = "0123456789abcdef";
    std::string saida;
    for (unsigned i = 0; i < n; ++i) {
        saida += hex[md[i] >> 4];
        saida += hex[md[i] & 0xF];
    }
    return saida;
}

} // namespace esquema
