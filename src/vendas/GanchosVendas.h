// GanchosVendas.h - what the sales screen reaches of the levels above it: the main form's check boxes and menu,
// the closing screens and the orders screen. The program layer and the closing subsystem set them at start-up;
// until then each answers as a station without those screens.
#pragma once
#include "plataforma/dados/dataset.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <string>

namespace vendas {

struct TVendasGanchos {
    // The main form's PAF-ECF homologation box is checked.
    std::function<bool()> PafEcfHomologado;
    // The main form's TEF homologation box is checked.
    std::function<bool()> TefHomologado;
    // The main form's box that shows a promotion on the fiscal coupon as a discount on the regular price.
    std::function<bool()> PromocaoDesconto;
    // The main form's menu entry "Consulta pedidos" is visible.
    std::function<bool()> ConsultaPedidosVisivel;
    // Destroys the orders screen's instance when there is one.
    std::function<void()> EncomendasJux_Destruir;
    // Shows the orders screen ("Encomenda") modally over pDono on the order pPedido; true when it reports a
    // discount changed there.
    std::function<bool(TForm* pDono, const std::string& pPedido)> EncomendasJux_AbrirPedido;
    // The rental contract of an order, previewed; its delivery inspection term, previewed when asked.
    std::function<bool(const std::string& pPedido)> Locacao_ImprimirContrato;
    std::function<bool(const std::string& pPedido, bool pPreview)> Locacao_ImprimirTermoDeVistoria;
    // The SAT road of a sale: the closing's installments screen made when missing and prepared as its own show
    // does, but not shown, holding pParcelas (the sale's RECE01 rows: Pedido, Parcela, TipoDoc,
    // lkTipoDoc_Descricao, Dta_Venci, Retorno30, Vl_Devi) for the CF-e; false when it could not be made.
    std::function<bool(TForm* pDono, TDataSet& pParcelas)> ParcelasDaVenda_Preencher;
    // That instance freed once the CF-e was issued.
    std::function<void()> ParcelasDaVenda_Liberar;
};

// The hooks of this program; empty members answer false / do nothing.
TVendasGanchos& VendasGanchos();

bool Ganchos_PafEcfHomologado();
bool Ganchos_TefHomologado();
bool Ganchos_PromocaoDesconto();
bool Ganchos_ConsultaPedidosVisivel();
void Ganchos_EncomendasJux_Destruir();
bool Ganchos_EncomendasJux_AbrirPedido(TForm* pDono, const std::string& pPedido);
bool Ganchos_Locacao_ImprimirContrato(const std::string& pPedido);
bool Ganchos_Locacao_ImprimirTermoDeVistoria(const std::string& pPedido, bool pPreview);
bool Ganchos_ParcelasDaVenda_Preencher(TForm* pDono, TDataSet& pParcelas);
void Ganchos_ParcelasDaVenda_Liberar();

} // namespace vendas
