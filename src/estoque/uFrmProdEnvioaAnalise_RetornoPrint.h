// uFrmProdEnvioaAnalise_RetornoPrint.h - the A4 print of an answered return sent for analysis: the store's header,
// the order, its current item, the total quantity, the answer in its colour and the customer's signature line.
#pragma once
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include <string>

namespace estoque {

// The answer's colour on the print (TColor): "RP" $008000, "SR" $000080, "CD" $008080, black otherwise.
TColor AnaliseRetornoPrint_Cor(const std::string& pResposta);

class TFrmProdEnvioaAnalise_RetornoPrint {
public:
    explicit TFrmProdEnvioaAnalise_RetornoPrint(TComponent* pDono);

    // Emptied, then a copy of the current row of each table (same fields as the list screen's).
    void Carregar(TDataSet& pPedido, TDataSet& pItem);
    // The modal preview.
    void Visualizar();

    TClientDataSet cdsPedi01Enivio, cdsMovi01;
    TQuickRep* QuickRep1;
    TQRLabel *QRLblCabecalho, *QRLblResposta, *QRLblTotal;
    TQRShape* QRShpResposta;
};

} // namespace estoque
