#include "vendas/GanchosVendas.h"

namespace vendas {

TVendasGanchos& VendasGanchos()
{
    static TVendasGanchos g;
    return g;
}

bool Ganchos_PafEcfHomologado()
{
    auto& g = VendasGanchos();
    return g.PafEcfHomologado && g.PafEcfHomologado();
}

bool Ganchos_TefHomologado()
{
    auto& g = VendasGanchos();
    return g.TefHomologado && g.TefHomologado();
}

bool Ganchos_PromocaoDesconto()
{
    auto& g = VendasGanchos();
    return g.PromocaoDesconto && g.PromocaoDesconto();
}

bool Ganchos_ConsultaPedidosVisivel()
{
    auto& g = VendasGanchos();
    return g.ConsultaPedidosVisivel && g.ConsultaPedidosVisivel();
}

void Ganchos_EncomendasJux_Destruir()
{
    auto& g = VendasGanchos();
    if (g.EncomendasJux_Destruir)
        g.EncomendasJux_Destruir();
}

bool Ganchos_EncomendasJux_AbrirPedido(TForm* pDono, const std::string& pPedido)
{
    auto& g = VendasGanchos();
    return g.EncomendasJux_AbrirPedido && g.EncomendasJux_AbrirPedido(pDono, pPedido);
}

bool Ganchos_Locacao_ImprimirContrato(const std::string& pPedido)
{
    auto& g = VendasGanchos();
    return g.Locacao_ImprimirContrato && g.Locacao_ImprimirContrato(pPedido);
}

bool Ganchos_Locacao_ImprimirTermoDeVistoria(const std::string& pPedido, bool pPreview)
{
    auto& g = VendasGanchos();
    return g.Locacao_ImprimirTermoDeVistoria && g.Locacao_ImprimirTermoDeVistoria(pPedido, pPreview);
}

bool Ganchos_ParcelasDaVenda_Preencher(TForm* pDono, TDataSet& pParcelas)
{
    auto& g = VendasGanchos();
    return g.ParcelasDaVenda_Preencher && g.ParcelasDaVenda_Preencher(pDono, pParcelas);
}

void Ganchos_ParcelasDaVenda_Liberar()
{
    auto& g = VendasGanchos();
    if (g.ParcelasDaVenda_Liberar)
        g.ParcelasDaVenda_Liberar();
}

} // namespace vendas
