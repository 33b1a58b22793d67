// uFecharVendaDesconto.h - the closing screen's discount, marketing campaign and delivery rules as values: the
// discount/surcharge caption, the campaign's discount, what a move in the campaign list changes, the order's
// totals written at once, and the customer's address as the delivery fields take it. Both closings use the
// campaign rule.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <memory>
#include <string>

namespace fidelidade {
class TFrmVendas_Clie01PromoCart;
}

namespace fechamento {

// The discount box's caption stem for the discount/surcharge group's item: "Acrescimo" for item 1, else
// "Desconto".
std::string AcrecDesc_Rotulo(int pItem);

// The marketing discount of a campaign: 0 when the minimum sale is above the gross; for the discount kind "%"
// the discount's percentage of the gross to the cent, for "$" the discount itself, for any other kind 0.
Currency CampanhaDescontoCalcular(const std::string& pTipoDesc, Currency pBruto, Currency pVendaMinima,
                                  Currency pDesconto);

// A move to another row of the campaign list of the full closing.
struct TCampanhaRolagemEntrada {
    int Id = -1;
    std::string TipoDesc;        // "%", "$" or empty
    Currency VlVendaMin, Desconto;
    int CliePromoId = -1;        // the campaign the order was last saved with
    Currency Bruto, MarketingAtual, Pago, Liquido;
    bool ApenasUmPedido = true;  // the sale is made of one order
};
struct TCampanhaRolagem {
    Currency MarketingDesconto;
    bool Recalcular = false;    // totals again; paid := net when PagoCobria, else 0; change again
    bool PagoCobria = false;
    bool GravarTotais = false;  // the order's totals written at once
};
TCampanhaRolagem Campanha_Rolagem(const TCampanhaRolagemEntrada& e);
// The campaign's part of the move read from the list's current row (Id, lkTipoDesc, VlVendaMin, Desconto).
TCampanhaRolagemEntrada Campanha_RolagemEntrada(TDataSet& pLinha);

// The totals of an order as the closing screen shows them.
struct TPedi01Totais {
    std::string Pedido;
    Currency Bruto, Desconto, Frete, MarketingDesconto, CreditoTroca;
};
// DESCONTO := discount + return credit + marketing discount − freight, FRETE and BRUTO, for the order, in one
// retained step of the sale transaction; a lost commit answer is resolved by reading the row back. False (and
// nothing changed) when it failed; pErro then holds the database's message.
bool Pedi01Totais_Gravar(TIBCTransaction& pTransacao, const TPedi01Totais& t, std::string& pErro);
// The discount box as the order keeps it: a surcharge (the caption stem "Acrescimo") negative.
Currency Pedi01Totais_Desconto(const std::string& pRotulo, Currency pValor);

// The delivery fields filled from a customer.
struct TEntregaDados {
    std::string Endereco, Contato, Fone;
};
// "ENDE BAIRRO CIDA-UF" to its first 50 characters.
std::string EntregaEndereco_Montar(const std::string& pEnde, const std::string& pBairro, const std::string& pCida,
                                   const std::string& pUF);
// The customer's address, name and phone (formatted); a code not in CLIE01 gives the separators alone.
TEntregaDados EntregaDados_Ler(TIBCQuery& pConsulta, const std::string& pCodClie);

// The sales screen's promotion-card dialog (pDialogo, made on first use; none when that screen is closed) for a
// card campaign, over pTela with the gross as the sale value: true when it was confirmed with a card number, which
// then comes back with its campaign id (-1 when none).
bool Campanha_CartaoPedir(TForm* pTela, std::unique_ptr<fidelidade::TFrmVendas_Clie01PromoCart>* pDialogo,
                          Currency pBruto, int& pPromoId, std::string& pCartNro);

// The saved sale offered to the customer's rating device; true when sent, or with the device off or the rating
// made at the till itself (nothing sent); a device not reached is told through pPerguntas.
bool Avaliacao_Pedir(core::TPerguntas& pPerguntas, const std::string& pPedido, const std::string& pCliente,
                     Currency pLiquido, const std::string& pVendedor);

} // namespace fechamento
