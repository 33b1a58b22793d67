// uFrmAtualizaAutomatico.h - automatic update screen; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace shell {

class TFrmAtualizaAutomatico : public TForm {
public:
    explicit TFrmAtualizaAutomatico(TComponent* AOwner);
    ~TFrmAtualizaAutomatico() override;
};

extern TFrmAtualizaAutomatico* FrmAtualizaAutomatico;

} // namespace shell
