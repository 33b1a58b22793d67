// uFrmCadListaPresente.cpp
#include "encomendas/uFrmCadListaPresente.h"

namespace encomendas {

TFrmCadListaPresente* FrmCadListaPresente = nullptr;

TFrmCadListaPresente::TFrmCadListaPresente(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmCadListaPresente");
    Caption("Lista de presente");
    Position(poScreenCenter);
}

TFrmCadListaPresente::~TFrmCadListaPresente()
{
    if (FrmCadListaPresente == this)
        FrmCadListaPresente = nullptr;
}

} // namespace encomendas
