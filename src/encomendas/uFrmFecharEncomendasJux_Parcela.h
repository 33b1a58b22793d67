// uFrmFecharEncomendasJux_Parcela.h - the installments editor of the order closing: the installments of the order
// in CdsRece01.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace encomendas {

class TFrmFecharEncomendasJux_Parcela : public TForm {
public:
    explicit TFrmFecharEncomendasJux_Parcela(TComponent* AOwner);
    ~TFrmFecharEncomendasJux_Parcela() override;

    // The order whose installments are edited.
    std::string vPedi01Pedido;
    // The installments of the order.
    TVirtualTable CdsRece01;

    // Empties CdsRece01 and loads the installments of vPedi01Pedido into it (or makes them from the condition).
    bool GravaCdsRece01(TIBCQuery& pQuery);
};

// The single instance while the editor exists (may be absent).
extern TFrmFecharEncomendasJux_Parcela* FrmFecharEncomendasJux_Parcela;

} // namespace encomendas
