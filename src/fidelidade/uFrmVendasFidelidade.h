// uFrmVendasFidelidade.h - the screen "Premiação por Fidelidade", shown by the main menu; its content comes with the loyalty work.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace fidelidade {

class TfrmVendasFidelidade : public TForm {
public:
    explicit TfrmVendasFidelidade(TComponent* AOwner);
    ~TfrmVendasFidelidade() override;

    // Set by the caller before showing: the customer, the sale's gross and whether the award may be confirmed.
    std::string vpCodClie;
    Currency vpTotalProd;
    bool vPermiteConfirmar = false;
    // After mrOk: the value of the redeemed bonus to discount from the sale.
    Currency vpDesconto;

    // The bonus being redeemed consumed in the sale's transaction (pQuery): true when nothing is redeemed.
    bool ProcessaBonusRecibo(TForm* pForm, TIBCQuery& pQuery);
    // The loyalty-prize receipt: true when nothing was redeemed.
    bool ImprimirRecibo(TForm* pForm);
};

extern TfrmVendasFidelidade* frmVendasFidelidade;

} // namespace fidelidade
