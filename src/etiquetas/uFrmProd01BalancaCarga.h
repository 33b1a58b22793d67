// uFrmProd01BalancaCarga.h - the scale-loading screen; its content comes with the labels work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace etiquetas {

class TFrmProd01BalancaCarga : public TForm {
public:
    explicit TFrmProd01BalancaCarga(TComponent* AOwner);
    ~TFrmProd01BalancaCarga() override;

    // Creates the screen, shows it modally over the calling form with the shade and releases it; true only when
    // it closed with OK.
    static bool Abrir(TForm* pChamadoPeloForm);
};

extern TFrmProd01BalancaCarga* FrmProd01BalancaCarga;

} // namespace etiquetas
