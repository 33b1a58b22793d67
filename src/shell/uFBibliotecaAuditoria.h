// uFBibliotecaAuditoria.h - audit host; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace shell {

class TFBibliotecaAuditoria : public TForm {
public:
    explicit TFBibliotecaAuditoria(TComponent* AOwner);
    ~TFBibliotecaAuditoria() override;
};

extern TFBibliotecaAuditoria* FBibliotecaAuditoria;

} // namespace shell
