// uFrmVendasConsignadoDelvol.h - the consignment return "Devolver consignado". The return itself comes with the
// consignment work; what the sales screen asks of it is here.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace fechamento {

class TFrmVendasConsignadoDelvol : public TForm {
public:
    explicit TFrmVendasConsignadoDelvol(TComponent* AOwner);
    ~TFrmVendasConsignadoDelvol() override;

    // Finishes the consignment return in progress.
    void ConsignadoConcluirFim();
    // The consignment being returned with the sale pPedido marked settled, on pQuery in the caller's transaction
    // (never ended here); nothing to write, and true, when none is being returned.
    bool ConsignadoConcluirSalvar(TIBCQuery& pQuery, const std::string& pPedido);

    // Set before each showing.
    TForm* vChamadoPeloForm = nullptr;
    // The consignment whose kept items the sale sells; empty when it was settled here.
    std::string vPedido;
    // The consignment's header (CodForn, lkClie01_Nome, Vendedor, lkVend01Nome) at its current row, and the items
    // the customer keeps (lkCodigo, CodProd, Numero, QtdadeSol).
    TVirtualTable cdsPedi01, cdsMovi01Vender;
};

extern TFrmVendasConsignadoDelvol* FrmVendasConsignadoDelvol;

} // namespace fechamento
