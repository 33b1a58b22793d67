// uFBibliotecaACBrNFe.cpp
#include "nfe/uFBibliotecaACBrNFe.h"

namespace nfe {

TFBibliotecaACBrNFe* FBibliotecaACBrNFe = nullptr;

TFBibliotecaACBrNFe::TFBibliotecaACBrNFe(TComponent* AOwner) : TForm(AOwner)
{
    Name("FBibliotecaACBrNFe");
}

TFBibliotecaACBrNFe::~TFBibliotecaACBrNFe()
{
    if (FBibliotecaACBrNFe == this)
        FBibliotecaACBrNFe = nullptr;
}

} // namespace nfe
