// Prod01Pesquisa.cpp
#include "cadastros/Prod01Pesquisa.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>
#include <array>
#include <cctype>

namespace cadastros {

namespace {

using TNomes = std::array<std::string, cQtda01Lojas + 1>;  // [0] stays empty

// Fills positions 1 to 60 and leaves 0 empty, so that a store number is its own index. Store 7
// gives "LOJA7" without padding and "COSIGNADO07" with two digits.
TNomes Nomes(const char* pPrefixo, bool pDoisDigitos)
{
    TNomes nomes;
    for (int i = 1; i <= cQtda01Lojas; ++i)
        nomes[size_t(i)] = pPrefixo + (pDoisDigitos ? core::IntParaStrZeros(i, 2) : std::to_string(i));
    return nomes;
}

const std::string& Nome(const TNomes& pNomes, int pLoja)
{
    // A number outside the range is sent to the empty entry 0. A reference can therefore be
    // returned in every case, with no index past the array.
    return pNomes[pLoja >= 1 && pLoja <= cQtda01Lojas ? size_t(pLoja) : 0];
}

std::string ParametroTexto(const std::string& pNome, const std::string& pValor)
{
    // An empty value still declares a length of 1, since varchar(0) is not a valid type.
    return "cast(:" + pNome + " as varchar(" + std::to_string(std::max(1, core::TextoTamanho(pValor))) +
           ") character set UTF8)";
}

} // namespace

const std::string& Qtda01_ColunaLoja(int pLoja)
{
    // The table is built at the first call and then kept, so the returned references stay valid
    // for the rest of the run.
    static const TNomes nomes = Nomes("LOJA", false);
    return Nome(nomes, pLoja);
}

const std::string& Qtda01_ColunaCosignado(int pLoja)
{
    static const TNomes nomes = Nomes("COSIGNADO", true);
    return Nome(nomes, pLoja);
}

const std::string& Qtda01_ColunaDisponivel(int pLoja)
{
    static const TNomes nomes = Nomes("DISPONIVEL", true);
    return Nome(nomes, pLoja);
}

int Qtda01_NumeroLoja(const std::string& pCodLoja)
{
    const std::string codigo = Trim(pCodLoja);
    // The length limit keeps std::stoi within int. "007" gives 7, "061" passes this test but fails
    // the range below, and "0060" is refused here for its four digits.
    if (codigo.empty() || codigo.size() > 3 ||
        !std::all_of(codigo.begin(), codigo.end(), [](unsigned char c) { return std::isdigit(c); }))
        return 0;
    const int numero = std::stoi(codigo);
    return numero >= 1 && numero <= cQtda01Lojas ? numero : 0;
}

std::string Sql_LikeEscapar(const std::string& pTexto)
{
    std::string r;
    r.reserve(pTexto.size());
    for (char c : pTexto) {
        // The escape character itself is escaped too. A typed 50%_a becomes 50\%\_a.
        if (c == '\\' || c == '%' || c == '_')
            r += '\\';
        r += c;
    }
    return r;
}

std::string Sql_LikeCondicao(const std::string& pCampo, const std::string& pNome, const std::string& pTexto,
                             const char* pAntes, const char* pDepois, core::TSqlParametros& pParametros)
{
    // Only the typed text is escaped; pAntes and pDepois are joined as they are, so their "%"
    // still works as a wildcard.
    const std::string padrao = pAntes + Sql_LikeEscapar(pTexto) + pDepois;
    pParametros.push_back({pNome, TValor(padrao)});
    return pCampo + " like " + ParametroTexto(pNome, padrao) + " escape '\\'";
}

std::string Sql_IgualTexto(const std::string& pCampo, const std::string& pNome, const std::string& pTexto,
                           core::TSqlParametros& pParametros)
{
    pParametros.push_back({pNome, TValor(pTexto)});
    return pCampo + " = " + ParametroTexto(pNome, pTexto);
}

std::string Sql_CondicaoLista(const std::string& pCampo, const std::string& pPrefixo,
                              const std::vector<TValor>& pValores, core::TSqlParametros& pParametros)
{
    // No values means no condition, so the caller must not join the empty result with an "and".
    if (pValores.empty())
        return {};
    std::string lista;
    for (size_t i = 0; i < pValores.size(); ++i) {
        // The names are the prefix plus the position. Two lists in one statement need different
        // prefixes, or their parameters would collide.
        const std::string nome = pPrefixo + std::to_string(i);
        lista += (i ? ", :" : ":") + nome;
        pParametros.push_back({nome, pValores[i]});
    }
    return pValores.size() == 1 ? pCampo + " = " + lista : pCampo + " in (" + lista + ")";
}

std::string Prod01Marca_Condicao(const std::string& pCampo, const std::vector<int>& pCodigos,
                                 core::TSqlParametros& pParametros)
{
    return Sql_CondicaoLista(pCampo, "MARCA", {pCodigos.begin(), pCodigos.end()}, pParametros);
}

} // namespace cadastros
