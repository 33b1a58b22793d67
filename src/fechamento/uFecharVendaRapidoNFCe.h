// uFecharVendaRapidoNFCe.h - the fiscal document of a quick-closed sale on an NFC-e station: an NF-e for a company
// customer through the order integration, else an NFC-e numbered from the store's sequence, built (header,
// recipient, the items' pass, totals from the items as rounded in the XML, payments, notes), stored in the sale
// transaction, sent, printed, its PDF written and its key kept. A refused document is not issued; one that got no
// answer stays stored for the resend.
#pragma once
#include "fechamento/uFecharVendaNFCe.h"
#include "fechamento/uFecharVendaNFCeConteudo.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dfe/NFe.h"
#include "plataforma/sistema/Currency.h"
#include <functional>
#include <string>
#include <vector>

namespace fechamento {

// The sale-level amounts prepared before the items, shared with the item pass.
struct TNFCeRapidoMontantes {
    Currency DescontoVenda;  // positive parts of the discount, the exchange credit and the campaign discount
    Currency TotalTrocas;    // goods taken back, when they count as discount
    Currency Desconto;       // the discount pool: DescontoVenda + TotalTrocas
    Currency TotalItens;     // the sold items' value
    Currency Frete, Acrescimo, Troco;
    int LinhasNormais = 0, LinhasContadas = 0;
    Currency BaseNormal, BaseCupom;  // the sales screen's totals plus TotalTrocas
};

// What the quick closing hands to the document: its fields and the sales screen's figures.
struct TNFCeRapidoVenda {
    TNFCeVenda Venda;
    int TotalDaQtLnSoNormal = 0, TotalDaQtLnSoPromo = 0, TotalDaQtLnBrinde = 0;
    Currency TotalDoCupomSoNormal, TotalDoCupom;
};

TNFCeRapidoMontantes FecharVendaRapido_NFCeMontantes(const TNFCeRapidoVenda& pVenda,
                                                     const std::vector<TNFCeItem>& pItens);

// The item pass: one det per sold item with its shares of the pools and its taxes, each item's figures written
// back to its own MOVI01 row on pQuery (the sale transaction's step); false when a write-back failed.
using TNFCeRapidoItens =
    std::function<bool(TIBCQuery& pQuery, const TNFCeRapidoVenda& pVenda, const TNFCeRapidoMontantes& pMontantes,
                       const std::vector<TNFCeItem>& pItens, const TNFCeLoja& pLoja, int pRegime, dfe::TNFe& pNFe)>;

// Fills pNFe for the number in one step of pTransacao, committed with retention after the item pass. False when
// the customer could not be read (identification and issuer filled, nothing else) or the item pass failed
// (rolled back).
bool FecharVendaRapido_NFCeMontar(TIBCTransaction& pTransacao, const TNFCeRapidoVenda& pVenda,
                                  const std::vector<TNFCeItem>& pItens, const std::vector<TNFCeParcela>& pParcelas,
                                  const std::string& pNumero, const TNFCeRapidoItens& pItensPassar,
                                  dfe::TNFe& pNFe);

// The road of the quick closing: FecharVendaNFCe_Gravar with this closing's builder; a document the authority
// refused is told and answers false.
bool FecharVendaRapido_NFCeGravar(TForm* pChamadoPeloForm, const TNFCeRapidoVenda& pVenda, TNFCeEmissao& pEmissao,
                                  const TNFCeRapidoItens& pItensPassar, std::string& pReciboCompactado,
                                  shell::TFrmVenda_CpfNaNota& pCpfNaNota);

} // namespace fechamento
