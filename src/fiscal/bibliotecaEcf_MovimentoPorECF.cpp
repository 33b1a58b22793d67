// uFBibliotecaEcf_MovimentoPorECF.cpp
#include "fiscal/uFBibliotecaEcf_MovimentoPorECF.h"

namespace fiscal {

TFBibliotecaEcf_MovimentoPorECF* FBibliotecaEcf_MovimentoPorECF = nullptr;

TFBibliotecaEcf_MovimentoPorECF::TFBibliotecaEcf_MovimentoPorECF(TComponent* AOwner) : TForm(AOwner)
{
    Name("FBibliotecaEcf_MovimentoPorECF");
}

TFBibliotecaEcf_MovimentoPorECF::~TFBibliotecaEcf_MovimentoPorECF()
{
    if (FBibliotecaEcf_MovimentoPorECF == this)
        FBibliotecaEcf_MovimentoPorECF = nullptr;
}

bool TFBibliotecaEcf_MovimentoPorECF::RelMoviECF(TForm*, TDateTime, TDateTime, bool)
{
    return true;
}

} // namespace fiscal
