// MapaDeVendasFiltro.cpp
#include "relatorios/MapaDeVendasFiltro.h"
#include "core/bibliotecaExcel.h"
#include "estado/EmpresaPerfil.h"
#include "relatorios/FiltroRelatorio.h"

namespace relatorios {

TMapaDeVendasGerarCotas MapaDeVendas_GerarCotas;

std::string MapaDeVendas_CondicaoLoja(const TMapaDeVendasFiltro& pFiltro, const std::string& pColunaLoja,
                                      core::TSqlParametros& pParametros)
{
    return Filtro_E(pColunaLoja, "MVLOJA", pFiltro.Lojas, pParametros);
}

std::string MapaDeVendas_CondicaoVendedor(const TMapaDeVendasFiltro& pFiltro, const std::string& pColunaVendedor,
                                          core::TSqlParametros& pParametros)
{
    return Filtro_E(pColunaVendedor, "MVVEND", pFiltro.Vendedores, pParametros);
}

std::string MapaDeVendas_CondicaoPeriodo(const TMapaDeVendasFiltro& pFiltro, const std::string& pColuna,
                                         const std::string& pPrefixo, core::TSqlParametros& pParametros)
{
    return " and (" + pColuna + " between " + Filtro_Dia(pPrefixo + "INI", pFiltro.DataIni, pParametros) + " and " +
           Filtro_Dia(pPrefixo + "FIM", pFiltro.DataFim, pParametros) + ")";
}

void MapaDeVendas_EscreverRotuloExcel(const TMapaDeVendasFiltro& pFiltro, int& pLinha)
{
    const std::pair<const char*, const std::string*> rotulos[] = {{"Grupo(s) de lojas:", &pFiltro.TituloLojaGrupo},
                                                                  {"Loja(s): ", &pFiltro.TituloLoja},
                                                                  {"Vendedores:", &pFiltro.TextoVendedores}};
    for (const auto& [rotulo, texto] : rotulos)
        if (!texto->empty())
            core::Excel_EscreveRotuloValor(++pLinha, 1, rotulo, *texto);
}

bool MapaDeVendas_ExportarExcel(const std::string& pTitulo, const TMapaDeVendasFiltro& pFiltro,
                                TVirtualTable& pTabela, const std::vector<std::string>& pOcultos,
                                bool pTotaisPecasPorVenda)
{
    (void)pTitulo;
    (void)pFiltro;
    (void)pTabela;
    (void)pOcultos;
    (void)pTotaisPecasPorVenda;
    return false;
}

std::vector<std::string> MapaDeVendas_CamposOcultosCotas(bool pVisivelCota, bool pVisivelComissao)
{
    std::vector<std::string> ocultos{"Tipo"};
    if (estado::Empresa_PerfilEntre({"WZK", "WXK", "QZV", "QW ", "KXZ", "KQX"}))
        return ocultos;
    for (const char* c : {"LojaVend", "Vendedor", "Situacao", "Bruto", "BRUTO_TROCA", "Frete", "Bruto_Liguido",
                          "BrutoDomingoFeriado", "Bruto_TrocaDomingoFeriado", "FreteDomingoFeriado",
                          "Bruto_LiguidoDomingoFeriado", "PerComissao", "Comissao", "COMISSAO_TROCA", "ComissaoExtra",
                          "ComissaoDomingoFeriado", "QtDiaTrabalhadoDomingoFeriado", "PerComissaoDom",
                          "VendaMinimaGarantida", "VendaMinimaGarantidaDif", "QtDiaDomingoFeriado",
                          "ComissaoDomingoFeriadoLig"})
        ocultos.push_back(c);
    if (!pVisivelCota)
        ocultos.push_back("lkCotas_Cota");
    if (!pVisivelComissao) {
        ocultos.push_back("TotalPerComissao");
        ocultos.push_back("TotalComissao");
    }
    return ocultos;
}

} // namespace relatorios
