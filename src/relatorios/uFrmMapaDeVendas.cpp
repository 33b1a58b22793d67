// uFrmMapaDeVendas.cpp
#include "relatorios/uFrmMapaDeVendas.h"
#include "cadastros/uBuscaVend01.h"

namespace relatorios {

TfrmMapaDeVendas* frmMapaDeVendas = nullptr;

TMapaDeVendasTipo MapaDeVendas_Tipo(int pVenda_TipoComissao)
{
    if (pVenda_TipoComissao == 1)
        return mvPorProduto;
    if (pVenda_TipoComissao == 0 || pVenda_TipoComissao == 2)
        return mvResumido;
    return mvCotas;
}

TMapaDeVendasPorProduto::TMapaDeVendasPorProduto(TIBCConnection& pConexao) : vConexao(pConexao) {}
TMapaDeVendasPorProduto::~TMapaDeVendasPorProduto() = default;

TfrmMapaDeVendas::TfrmMapaDeVendas(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmMapaDeVendas");
    Caption("Mapa de vendas");
    Position(poScreenCenter);
}

TfrmMapaDeVendas::~TfrmMapaDeVendas()
{
    if (frmMapaDeVendas == this)
        frmMapaDeVendas = nullptr;
}

} // namespace relatorios
