// uFBibliotecaACBrNFe.h - NF-e and NFC-e service host; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace nfe {

class TFBibliotecaACBrNFe : public TForm {
public:
    explicit TFBibliotecaACBrNFe(TComponent* AOwner);
    ~TFBibliotecaACBrNFe() override;
};

extern TFBibliotecaACBrNFe* FBibliotecaACBrNFe;

} // namespace nfe
