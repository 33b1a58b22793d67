// MapaDeVendasFiltro.cpp
#include "relatorios/MapaDeVendasFiltro.h"
#include "core/bibliotecaExcel.h"
#include "core/bibliotecaFormsDialogs.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/sistema/SysUtils.h"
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
    // The hidden fields come back and the wait panel goes on every way out.
    struct Restaurar {
        std::vector<TField*> campos;
        ~Restaurar()
        {
            for (TField* c : campos)
                c->Visible(true);
            core::Aguarde_Exibir(false);
        }
    } restaurar;
    for (const std::string& nome : pOcultos)
        if (TField* c = pTabela.FindField(nome); c && c->Visible()) {
            c->Visible(false);
            restaurar.campos.push_back(c);
        }
    core::Aguarde_Exibir(true, "Gerando arquivo Excel");
    if (!core::Excel_Abre())
        return false;
    int linha = 1;
    if (!core::Excel_EscreveCelula(linha, 1, pTitulo, 0))
        return false;
    ++linha;
    if (!core::Excel_EscrevePeriodo(linha, 1, "Periodo: ", pFiltro.DataIni, pFiltro.DataFim))
        return false;
    MapaDeVendas_EscreverRotuloExcel(pFiltro, linha);
    linha += 2;
    if (!core::Excel_ExportaVirtualTable(linha, 1, pTabela, pTotaisPecasPorVenda, pTotaisPecasPorVenda))
        return false;
    if (pTotaisPecasPorVenda) {
        // Pieces per sale of the totals, not the sum of the sellers' ratios.
        const std::string r = IntToStr(linha + pTabela.RecordCount() + 2);
        if (!core::Excel_EscreveFormula(linha + pTabela.RecordCount() + 2, 4, "=(B" + r + "/C" + r + ")", 2))
            return false;
    }
    return core::Excel_Mostra(true);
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
