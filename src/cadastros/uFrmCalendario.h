// uFrmCalendario.h - the calendar screen "Calendário"; its content comes with the searches work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace cadastros {

class TfrmCalendario : public TForm {
public:
    explicit TfrmCalendario(TComponent* AOwner);
    ~TfrmCalendario() override;
};

extern TfrmCalendario* frmCalendario;

} // namespace cadastros
