// uFecharVendaListas.h - the sale's item texts: the closing's own item table copied from the sales screen's coupon
// lines, the exchange list of the returned items (the text printed under the exchange voucher, with its value and
// volume count) and the quote slip written straight to the station's local text printer.
#pragma once
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "vendas/uCupomFiscal.h"
#include <functional>
#include <string>
#include <vector>

namespace fechamento {

// The exchange list: the returned items' total value and quantity, and their lines separated by a line feed.
// Two lines per item on a fiscal-printer station, else one line fitted to the receipt printer's width.
struct TFecharVendaTroca {
    Currency vTroca_Vlr, vTroca_Qt_Volumes;
    std::string vTroca_Lista;
    bool ImpressoraFiscal = false;
    int Largura = 48;
};
void TrocaLista_Ini(TFecharVendaTroca& pTroca, bool pImpressoraFiscal, int pLargura);
// The title line, only on an empty list.
void TrocaLista_AddTitulo(TFecharVendaTroca& pTroca);
// A returned item by its total and quantity (signs dropped; the unit is the total over the quantity, truncated to
// cents, 0 for a quantity of 0), added to the list's value and volumes.
void TrocaLista_AddItem(TFecharVendaTroca& pTroca, const std::string& pCodigo, Currency pTotal, double pQtdade,
                        const std::string& pDescr);
void TrocaLista_AddLinha(TFecharVendaTroca& pTroca, const std::string& pCodigo, const std::string& pTotal,
                         const std::string& pQtdade, const std::string& pDesconto, const std::string& pUnitario,
                         const std::string& pDescr);

// The layout of the closing's item table (one row per coupon line, in list order).
void Movi01List_Criar(TMemDataSet& pCds);
// What the copy needs of the sale besides its lines.
struct TFecharVendaMovi01 {
    bool Consignado = false;  // a positive line is of kind "K", else "1"
    TDateTime DataPedido = 0; // Dta_Ped of every row
};
// One row per line appended to pCds (emptied first): returned lines (quantity 0 or below) of kind "5" from "T5",
// added to pTroca after its title; pPresente hears of every line (code, description, reference, quantity).
// Answers the benefit-program bonus of the lines, truncated to cents.
Currency Movi01List_Preencher(const std::vector<vendas::TCupomLinha>& pLinhas, const TFecharVendaMovi01& pVenda,
                              TMemDataSet& pCds, TFecharVendaTroca& pTroca,
                              const std::function<void(const vendas::TCupomLinha&)>& pPresente);
// A fiscal-printer till sale with returned items paid as "TROCA" (the station's TROCANODESCONTO off) needs that
// payment form in the printer.
bool Movi01List_PrecisaFormaTroca(const std::string& pPossuiIf, const std::string& pTipoTela,
                                  bool pTrocaNoDesconto, const TFecharVendaTroca& pTroca);
// The full closing's rows: of kind "K" for a consigned sale; a rental hand-over's carry the order's date, every
// other sale's the business date.
TFecharVendaMovi01 Movi01List_Venda(bool pConsignado, const std::string& pTipoTela, TDateTime pDataPedido,
                                    TDateTime pHoje);

// The quote slip of an order.
struct TFecharVendaOrcamento {
    std::string Empresa, Pedido, ClienteCodigo, ClienteNome, VendedorCodigo, VendedorNome, Versao;
    TDateTime Data = 0;
    Currency Desconto, TotalLiquido;
    bool PrecoDaLista = false;  // the condition's PROMOCAO is "S": the unit price as sold, else the list's PROMOCAO
};
// The slip's bytes: printer commands, the text in the printer's 8-bit code page, lines ended by CR LF.
std::string Orcamento_Texto(const TFecharVendaOrcamento& pOrcamento, const std::vector<vendas::TCupomLinha>& pItens);
// Written to the port's file (rewritten); nothing without items. A port that cannot be written raises Exception.
void Orcamento_ImprimirLocal(const std::string& pPorta, const TFecharVendaOrcamento& pOrcamento,
                             const std::vector<vendas::TCupomLinha>& pItens);

} // namespace fechamento
