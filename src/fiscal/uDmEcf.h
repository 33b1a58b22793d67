// uDmEcf.h - fiscal-printer sequences and coupon cancellation; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"

namespace fiscal {

class TDmEcf : public TDataModule {
public:
    explicit TDmEcf(TComponent* AOwner);
    ~TDmEcf() override;

    // Cancels the last fiscal coupon in the printer and marks its sale cancelled in the transaction; false on
    // failure. The printer layer is not there yet: nothing can be cancelled.
    bool DbEcfCupomFiscal_CancelaOUltimo(TForm* pForm, TIBCQuery& pQuery, bool pMostrarErros, int pUsuario,
                                         TIBCTransaction& pTransacao);
};

extern TDmEcf* DmEcf;

} // namespace fiscal
