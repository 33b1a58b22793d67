// uFrmBuscaSimples.cpp
#include "core/uFrmBuscaSimples.h"

namespace core {

TFrmBuscaSimples* FrmBuscaSimples = nullptr;

TFrmBuscaSimples::TFrmBuscaSimples(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmBuscaSimples");
    Caption("Busca");
}

TFrmBuscaSimples::~TFrmBuscaSimples()
{
    if (FrmBuscaSimples == this)
        FrmBuscaSimples = nullptr;
}

} // namespace core
