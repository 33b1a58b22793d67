// uFrmFecharEncomendasJux_Parcela.h - the installments editor of the order closing: the installments of the order
// in CdsRece01.
#pragma once
#include "encomendas/uEncomendasJuxSalvar.h"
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

// The order's installments written in the caller's transaction (pSql): the ones it already has, under the customer
// now chosen, else the condition's proposal of gross - discount. The dialog that lets them be corrected comes with
// the editor; until then pMostrar shows nothing. False when a statement failed (the caller rolls back and tries
// again); the silent abort when the installments were given up.
bool Parcelas_Gravar(TForm* pChamador, TIBCQuery& pSql, const TEncomendaParcelasEntrada& pParcelas, bool pMostrar);

// The single instance while the editor exists (may be absent).
extern TFrmFecharEncomendasJux_Parcela* FrmFecharEncomendasJux_Parcela;

} // namespace encomendas
