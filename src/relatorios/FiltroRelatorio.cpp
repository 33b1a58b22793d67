// FiltroRelatorio.cpp
#include "relatorios/FiltroRelatorio.h"
#include "cadastros/Prod01Pesquisa.h"
#include "shell/uSessao.h"
#include <cmath>

namespace relatorios {

std::string Filtro_E(const std::string& pColuna, const std::string& pPrefixo, const std::vector<TValor>& pCodigos,
                     core::TSqlParametros& pParametros)
{
    const std::string c = cadastros::Sql_CondicaoLista(pColuna, pPrefixo, pCodigos, pParametros);
    return c.empty() ? c : " and (" + c + ")";
}

std::string Filtro_E(const std::string& pColuna, const std::string& pPrefixo,
                     const std::vector<std::string>& pCodigos, core::TSqlParametros& pParametros)
{
    return Filtro_E(pColuna, pPrefixo, std::vector<TValor>(pCodigos.begin(), pCodigos.end()), pParametros);
}

std::string Filtro_E(const std::string& pColuna, const std::string& pPrefixo, const std::vector<int>& pCodigos,
                     core::TSqlParametros& pParametros)
{
    return Filtro_E(pColuna, pPrefixo, std::vector<TValor>(pCodigos.begin(), pCodigos.end()), pParametros);
}

std::string Filtro_Lojas(const TFiltroRelatorio& pFiltro, const std::string& pColunaLoja,
                         const std::string& pColunaGrupo, core::TSqlParametros& pParametros)
{
    if (!pFiltro.Lojas.empty())
        return Filtro_E(pColunaLoja, "LOJA", pFiltro.Lojas, pParametros);
    if (pColunaGrupo.empty())
        return {};
    return Filtro_E(pColunaGrupo, "GRUPOLOJA", pFiltro.GruposLoja, pParametros);
}

std::string Filtro_Dia(const std::string& pNome, TDateTime pDia, core::TSqlParametros& pParametros)
{
    pParametros.push_back({pNome, TValor::Data(std::floor(pDia))});
    return ":" + pNome;
}

std::string Filtro_SoComNota(const std::string& pAlias)
{
    if (shell::vUsrGerente == "S")
        return {};
    return " and (exists(select n.Pedido from nota01 n where (n.Pedido=" + pAlias + ".Pedido) ) )";
}

} // namespace relatorios
