// uFrmFecharVendaRapido.cpp
#include "fechamento/uFrmFecharVendaRapido.h"

namespace fechamento {

TFrmFecharVendaRapido* FrmFecharVendaRapido = nullptr;

TFrmFecharVendaRapido::TFrmFecharVendaRapido(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmFecharVendaRapido");
    Caption("Fechamento de venda");
    Position(poScreenCenter);
}

TFrmFecharVendaRapido::~TFrmFecharVendaRapido()
{
    if (FrmFecharVendaRapido == this)
        FrmFecharVendaRapido = nullptr;
}

} // namespace fechamento
