// uFecharVendaRapidoNFCe.h - the fiscal document of a quick-closed sale on an NFC-e station: an NF-e for a company
// customer through the order integration, else an NFC-e numbered from the store's sequence, built (header,
// recipient, the items' pass, totals from the items as rounded in the XML, payments, notes), stored in the sale
// transaction, sent, printed, its PDF written and its key kept. A refused document is not issued; one that got no
// answer stays stored for the resend.
#pragma once
#include "fechamento/uFecharVendaNFCe.h"
#include "fechamento/uFecharVendaNFCeConteudo.h"
#include "fechamento/uFecharVendaRapidoNFCeItens.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dfe/NFe.h"
#include "plataforma/sistema/Currency.h"
#include <string>
#include <vector>

namespace fechamento {

// What the quick closing hands to the document: its fields and the sales screen's figures.
struct TNFCeRapidoVenda {
    TNFCeVenda Venda;
    int TotalDaQtLnSoNormal = 0, TotalDaQtLnSoPromo = 0, TotalDaQtLnBrinde = 0;
    Currency TotalDoCupomSoNormal, TotalDoCupom;
};

// The amounts prepared before the items, as the item pass takes them.
TNFCeRapidoItensEntrada FecharVendaRapido_NFCeEntrada(const TNFCeRapidoVenda& pVenda, const TNFCeLoja& pLoja,
                                                      const std::vector<TNFCeItem>& pItens);

// Fills pNFe for the number: the store and customer read on a lookup query of the main connection, then the item pass in a step of
// pTransacao. False when the customer could not be read (identification and issuer filled, nothing else) or the item
// pass failed (rolled back).
bool FecharVendaRapido_NFCeMontar(TIBCTransaction& pTransacao, const TNFCeRapidoVenda& pVenda,
                                  const std::vector<TNFCeItem>& pItens, const std::vector<TNFCeParcela>& pParcelas,
                                  const std::string& pNumero, dfe::TNFe& pNFe, core::TPerguntas& pPerguntas);

// The road of the quick closing: FecharVendaNFCe_Gravar with this closing's builder; a document the authority
// refused is told and answers false.
bool FecharVendaRapido_NFCeGravar(TForm* pChamadoPeloForm, const TNFCeRapidoVenda& pVenda, TNFCeEmissao& pEmissao,
                                  std::string& pReciboCompactado, shell::TFrmVenda_CpfNaNota& pCpfNaNota);

} // namespace fechamento
