// uFecharVendaTelaDeVendas.h - what the full closing takes from the screen that hands it the sale (the sales screen,
// or the manual sale in front of it) and gives back to it after the save. The screens' side is set once, at the
// closing's registration; without a sales screen each call answers empty and does nothing. The sale's list is the
// quick closing's hand-over (FecharVendaRapido_Cupom): the same list for both closings.
#pragma once
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/uFecharVendaSessaoLeitura.h"
#include "plataforma/dados/dataset.h"
#include "vendas/uCupomFiscal.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TForm;
class TIBCQuery;

class TMemDataSet;
class TVirtualTable;

namespace fidelidade {
class TfrmVendasFidelidade;
class TFrmVendas_Clie01PromoCart;
}
namespace vendas {
struct TQPlaca;
}

namespace fechamento {

struct TFecharVendaTelaDeVendas {
    // What the sales screen behind the closing tells the OK road.
    std::function<TFecharVendaTelaVendas()> TelaVendas;
    // The sales screen's plate: the pre-sale it holds.
    std::function<const vendas::TQPlaca*()> Placa;
    // Whether a single one of the loaded orders is selected; empty without the sales screen.
    std::function<std::optional<bool>()> ApenasUmPedido;
    // The pre-sale's order still stored, read with pQuery.
    std::function<bool(TIBCQuery& pQuery)> PedidoExiste;
    // The save's writers that are the sales screen's: its pre-sale (orders module) and the campaign's card
    // pCartNro of promotion pPromoId.
    std::function<void(TFecharVendaCabecalho& c, int pPromoId, const std::string& pCartNro)> Cabecalho;
    // The save starts: the operator's panel shown again on the sales screen (orders module).
    std::function<void()> GravacaoIniciar;
    // After the save of order pPedido: the campaign's card let go when the sale used one, the calling screen's
    // label showing the order (the manual sale's when it called).
    std::function<void(const std::string& pPedido, bool pCartaoUsado, bool pVendaManual)> Gravada;
    // The manual sale's item table.
    std::function<TDataSet*()> VendaManualItens;
    // The slip of the consignment returned with the sale; false when it did not print.
    std::function<bool(TForm* pChamadoPeloForm)> ConsignadoDevolucaoImprimir;
    // The loyalty screen of the sale: the sales screen's, else the resident one.
    std::function<fidelidade::TfrmVendasFidelidade*()> Fidelidade;
    // The sales screen's receivables of the coupon.
    std::function<TVirtualTable*()> CupomRece01;
    // The sales screen's last sale, as its label shows it, and the label set to pPedido.
    std::function<std::string()> UltimaVenda;
    std::function<void(const std::string& pPedido)> UltimaVendaMostrar;
    // The sales screen's dialog of the campaign's card.
    std::function<std::unique_ptr<fidelidade::TFrmVendas_Clie01PromoCart>*()> PromoCartao;
};
// The one hand-over, set at registration.
TFecharVendaTelaDeVendas& FecharVenda_TelaDeVendas();

// What the sales screen tells the OK road; closed (Aberta false) without it.
TFecharVendaTelaVendas FecharVenda_TelaVendas();
// The sales screen's plate; null without it.
const vendas::TQPlaca* FecharVenda_Placa();
// The sales screen holds a pre-sale.
bool FecharVenda_ComPreVenda();
// Whether a single loaded order is selected; empty without the sales screen.
std::optional<bool> FecharVenda_ApenasUmPedido();
// The pre-sale's order still stored; false without the sales screen.
bool FecharVenda_PedidoExiste(TIBCQuery& pQuery);
// The sales screen's totals; null without it.
const vendas::TCupomTotais* FecharVenda_TotaisDaTelaDeVendas();
// The sales screen's list lines; none without it.
std::vector<vendas::TCupomLinha> FecharVenda_CupomLinhas();
// The sales screen's writers put into the save's header c.
void FecharVenda_CabecalhoDaTelaDeVendas(TFecharVendaCabecalho& c, int pPromoId, const std::string& pCartNro);
void FecharVenda_GravacaoIniciar();
void FecharVenda_Gravada(const std::string& pPedido, bool pCartaoUsado, bool pVendaManual);
// The items the full closing's save writes, by the screen pTipoTela that called it.
std::vector<TFecharVendaItem> FecharVenda_ItensDaTelaDeVendas(const std::string& pTipoTela);
// The slip (or NF-e) of the consignment returned with the sale: false when it failed; true (nothing to print)
// without the sales screen.
bool ECF_CupomDevolucaoConsignadoImprimir(TForm* pChamadoPeloForm);
// The single pre-sale order pPedido's items replaced by the sales screen's open sale, in pQuery's transaction.
bool FecharVenda_GravaItensUpdateBTo1(TIBCQuery& pQuery, const TFecharVendaCabecalho& pCab, const std::string& pPedido);
// The fiscal coupon of pPedido closed with its items pTmpMovi01 and the installments pParcelas (none without the
// sales screen) copied into pTmpRece01; the printer's refusals are shown, and false while the coupon stays open.
bool Ecf_CupomFechar(TForm* pChamadoPeloForm, TVirtualTable& pTmpMovi01, const std::string& pPedido,
                     TVirtualTable& pTmpRece01, TMemDataSet* pParcelas);
fidelidade::TfrmVendasFidelidade* FecharVenda_FidelidadeDaVenda();
// Null without the sales screen.
TVirtualTable* FecharVenda_CupomRece01();
// Empty without the sales screen.
std::string FecharVenda_UltimaVenda();
void FecharVenda_UltimaVendaMostrar(const std::string& pPedido);
// Null without the sales screen.
std::unique_ptr<fidelidade::TFrmVendas_Clie01PromoCart>* FecharVenda_PromoCartao();

} // namespace fechamento
