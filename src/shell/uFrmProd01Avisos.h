// uFrmProd01Avisos.h - the notice board (recent price changes, open orders) that the main form opens at its
// first activation.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace shell {

enum TFrmProd01Avisos_Modo { AvisosInicializacao, AvisosBotao };

class TFrmProd01Avisos : public TForm {
public:
    explicit TFrmProd01Avisos(TComponent* AOwner);
    // Opens the board for the calling form when it has notices to show. The notices come with the board's own
    // work: until then there is none and nothing opens.
    static void Abrir(TForm* pChamador, TFrmProd01Avisos_Modo pModo);
};

} // namespace shell
