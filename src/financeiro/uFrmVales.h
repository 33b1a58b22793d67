// uFrmVales.h - the vouchers screen "Vales"; its content comes with the cash-desk work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace financeiro {

class TfrmVales : public TForm {
public:
    explicit TfrmVales(TComponent* AOwner);
    ~TfrmVales() override;

    // Opens the screen modally over the calling form with the shade when the user has the right "frmVales" or a
    // supervisor authorises it.
    static void Abrir(TForm* pChamadoPeloForm);
};

extern TfrmVales* frmVales;

} // namespace financeiro
