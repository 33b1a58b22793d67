#include "apoio/PaginasDeBanco.h"
#include <cstring>
#include <fstream>

uint16_t Pagina_Palavra(const std::vector<char>& p, size_t em)
{
    uint16_t v = 0;
    std::memcpy(&v, p.data() + em, 2);
    return v;
}

uint32_t Pagina_Longa(const std::vector<char>& p, size_t em)
{
    uint32_t v = 0;
    std::memcpy(&v, p.data() + em, 4);
    return v;
}

uint16_t Pagina_Relacao(const std::vector<char>& p)
{
    switch (static_cast<unsigned char>(p[0])) {
    case kPaginaDePonteiros: return Pagina_Palavra(p, 26);
    case kPaginaDeDados: return Pagina_Palavra(p, 20);
    case kPaginaDeIndice: return Pagina_Palavra(p, 28);
    default: return 0;
    }
}

bool Pagina_Estragar(const std::filesystem::path& arquivo, unsigned char tipo, int relacao, const Estrago& estrago)
{
    std::fstream f(arquivo, std::ios::in | std::ios::out | std::ios::binary);
    std::vector<char> pagina(kPagina);
    for (size_t n = 0; f.seekg(static_cast<std::streamoff>(n * kPagina)) && f.read(pagina.data(), kPagina); ++n) {
        if (static_cast<unsigned char>(pagina[0]) != tipo || Pagina_Relacao(pagina) != relacao)
            continue;
        const auto [onde, bytes] = estrago(pagina);
        f.seekp(static_cast<std::streamoff>(n * kPagina + onde));
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return bool(f);
    }
    return false;
}

std::vector<std::vector<char>> Pagina_DaTabela(const std::filesystem::path& arquivo, int relacao)
{
    std::ifstream f(arquivo, std::ios::binary);
    std::vector<std::vector<char>> r;
    std::vector<char> pagina(kPagina);
    while (f.read(pagina.data(), kPagina))
        if (Pagina_Relacao(pagina) == relacao)
            r.push_back(pagina);
    return r;
}
