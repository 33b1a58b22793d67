// uFecharVendaCupom.h - the fiscal-printer coupon of a saved till sale: opened for the customer once the printer
// answers (a coupon left open by a crash cancelled first, with its sale), the order marked by the coupon's number,
// date and time so that the coupon and its sale are found again by either, and the sale's items sold on it with
// their prices, discounts and tax-rate codes. The cashier is asked through pPerguntas; pForm owns the printer's
// own dialogs.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "fechamento/uFecharVendaCampos.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include "vendas/uCupomFiscal.h"
#include <string>
#include <vector>

namespace fechamento {

inline constexpr const char* kCupomNaoAbriu =
    "Erro de Comunicação - Impossível Abrir Cupom/Realizar Vendas - Contate Sup.Tecnico";
inline constexpr const char* kCupomCancelamentoFalhou = "Ocorreu um erro durante o cancelamento da venda!";

// What the opening needs of the sale.
struct TFecharVendaCupomPedido {
    std::string Pedido;
    TFecharVendaCliente Cliente;
    std::string ClienteNome;  // as typed in the closing's customer name
    Currency TotalLiquido;
    bool MostrarErros = true;  // the cancellation of an old coupon shows the printer's texts
};

enum TFecharVendaCupomAbertura {
    fcaAberto,        // open, the order marked (pNumDocFiscal its COO)
    fcaDesistiu,      // the cashier gave up on the printer
    fcaNaoAbriu,      // refused: the screen shows kCupomNaoAbriu
    fcaNaoMarcado,    // open, but the order could not be marked: the sale must not go on with it
};

// The whole opening: paper state until the printer answers (or the cashier gives up), the next COO, CCF and GNF
// (any failure starts over), an old coupon cancelled with its sale (a failed cancellation shows
// kCupomCancelamentoFalhou and aborts silently), the coupon opened, the printer's texts confirmed, then the order
// row marked in a step of pTransacao and, in the PAF-ECF homologation mode, the coupon recorded for the order.
// pNumDocFiscal: the COO.
TFecharVendaCupomAbertura FecharVendaCupom_Abrir(TForm* pForm, core::TPerguntas& pPerguntas, TIBCQuery& pQuery,
                                                 TIBCTransaction& pTransacao,
                                                 const TFecharVendaCupomPedido& pPedido, std::string& pNumDocFiscal);

// The product's rate code on the printer: the rate (PROD01.IcmI with the station's ALIQUOTA set, else ProdIcm)
// mapped to the station settings ICMS_7, ICMS_12, ICMS_17, ICMS_25, ISENTO (0) and SUBS_TRIB (0.01); any other
// rate, or no product, leaves pAliquota as it was.
void BuscaAliquota(TIBCQuery& pQuery, const std::string& pCodProd, std::string& pAliquota);

// One line of the sale as the printer receives it.
struct TFecharVendaCupomItem {
    std::string Codigo, Descricao, Unidade, Aliquota;
    Currency Qtdade, Preco, Desconto;
};
// The price rules of a line: a promotion shown as a discount (the regular price printed, the promotion taken off),
// a benefit-program line (its price raised by the program's discount, taken off again), or the price as sold. The
// code is the normalised EAN when it has up to 13 characters, else the line's code cut to 13; the description cut
// to 29 and made printable. pAliquota: the rate code, trimmed here.
TFecharVendaCupomItem FecharVendaCupom_Item(const vendas::TCupomLinha& pLinha, bool pPromocaoDesconto,
                                            bool pConvenioConsultado, const std::string& pAliquota);

// What selling the items needs of the sale.
struct TFecharVendaCupomVenda {
    bool PromocaoDesconto = false;    // the main form's "promotion as discount" box
    bool ConvenioConsultado = false;  // a benefit-program consultation was made for the sale
};
// The lines sold on the open coupon in order: returned lines (negative quantity) summed into pTrocaNoCupom and not
// printed, lines of quantity 0 skipped. A printer text after an item is confirmed by the cashier: No gives false;
// Yes refreshes the PAF-ECF registration and sends the item again only when the printer did not register it.
bool FecharVendaCupom_VenderItens(TForm* pForm, core::TPerguntas& pPerguntas, TIBCQuery& pQuery,
                                  const std::vector<vendas::TCupomLinha>& pLinhas,
                                  const TFecharVendaCupomVenda& pVenda, Currency& pTrocaNoCupom);

// The item's CFOP by the sale area, the reference text (the fiscal-printer mark), the two states (in-state code
// when equal) and the tax code ("0" + CST or CSOSN).
std::string Item_Cfop(const std::string& pArea, const std::string& pReferencia, const std::string& pUFA,
                      const std::string& pUFB, const std::string& pCodigoFiscal);

} // namespace fechamento
