// uFrmProdEnvioaAnalise_Retorno.h - the products sent for analysis and their return;
// its content comes with the stock work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace estoque {

class TFrmProdEnvioaAnalise_Retorno : public TForm {
public:
    explicit TFrmProdEnvioaAnalise_Retorno(TComponent* AOwner);
    ~TFrmProdEnvioaAnalise_Retorno() override;

    // Opened to register the return, set by Abrir.
    bool vInfRetorno = false;

    // Creates the screen in the mode, shows it modally over the calling form with the shade and releases it.
    static void Abrir(TForm* pChamadoPeloForm, bool pInfRetorno);
};

extern TFrmProdEnvioaAnalise_Retorno* FrmProdEnvioaAnalise_Retorno;

} // namespace estoque
