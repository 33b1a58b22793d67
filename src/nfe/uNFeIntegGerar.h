// uNFeIntegGerar.h - an order issued as NF-e: the document built (header, items, totals), its XML saved, recorded
// into the order, sent, printed and e-mailed; and the checks of the recipient's and the store's registration that
// the calling screens run before. The integration form holds the building state; these routines take it.
#pragma once
#include "nfe/uNFeServico.h"
#include "nfe/uNFeIntegPedido.h"
#include <functional>
#include <optional>
#include <string>

namespace nfe {

// True when the customer's document, address, district, CEP, UF and city are filled (the list of what is missing
// shown otherwise); a customer abroad (COD_UF "99") needs no document.
bool NFeInteg_ClienteConferir(TForm* pForm, const std::string& pCliente);
// True when the store's UF, city, address, district and CEP (8 characters) are filled.
bool NFeInteg_LojaConferir(const std::string& pLoja);

// The components of one issue are made, the order pPedido of store pLoja built into them on pEstado, its XML saved
// and recorded into the order; then a preview (pPrevia) is printed, any other document sent (printed by the
// sending as authorised, or printed as it stands when the send failed) and, once authorised, e-mailed. True when
// the document was built, recorded and, outside preview, sent; the components go with the call. pImpressao: the
// layout the user chose for the sending's print; none: the station's (compact with a receipt printer kind).
bool NFeInteg_Emitir(TForm* pForm, TNFeIntegPedido& pEstado, const std::string& pLoja, const std::string& pPedido,
                     bool pPrevia, const std::string& pTextoExtra, bool pImprimir,
                     std::optional<TNFeImpressao> pImpressao = std::nullopt);

} // namespace nfe
