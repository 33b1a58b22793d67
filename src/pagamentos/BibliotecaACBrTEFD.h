// BibliotecaACBrTEFD.h - the hidden host of the TEF managers' component, made once per run after the login and
// released when the program closes.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace pagamentos {

class TFBibliotecaACBrTEFD : public TForm {
public:
    explicit TFBibliotecaACBrTEFD(TComponent* AOwner);
    ~TFBibliotecaACBrTEFD() override;

    // Makes the host owned by the calling form unless it exists.
    static void Criar(TForm* pChamador);
    static void Destruir();
};

extern TFBibliotecaACBrTEFD* FBibliotecaACBrTEFD;

} // namespace pagamentos
