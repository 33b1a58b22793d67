// uFrmCalendario.cpp
#include "cadastros/uFrmCalendario.h"

namespace cadastros {

TfrmCalendario* frmCalendario = nullptr;

TfrmCalendario::TfrmCalendario(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmCalendario");
    Caption("Calendário");
    Position(poScreenCenter);
}

TfrmCalendario::~TfrmCalendario()
{
    if (frmCalendario == this)
        frmCalendario = nullptr;
}

} // namespace cadastros
