// BibliotecaACBrTEFD.cpp
#include "pagamentos/BibliotecaACBrTEFD.h"

namespace pagamentos {

TFBibliotecaACBrTEFD* FBibliotecaACBrTEFD = nullptr;

TFBibliotecaACBrTEFD::TFBibliotecaACBrTEFD(TComponent* AOwner) : TForm(AOwner)
{
    Name("FBibliotecaACBrTEFD");
}

TFBibliotecaACBrTEFD::~TFBibliotecaACBrTEFD()
{
    if (FBibliotecaACBrTEFD == this)
        FBibliotecaACBrTEFD = nullptr;
}

void TFBibliotecaACBrTEFD::Criar(TForm* pChamador)
{
    if (!FBibliotecaACBrTEFD)
        FBibliotecaACBrTEFD = NovoForm<TFBibliotecaACBrTEFD>(pChamador);
}

void TFBibliotecaACBrTEFD::Destruir()
{
    delete FBibliotecaACBrTEFD;
}

} // namespace pagamentos
