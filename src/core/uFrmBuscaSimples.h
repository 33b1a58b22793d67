// uFrmBuscaSimples.h - simple search dialog; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace core {

class TFrmBuscaSimples : public TForm {
public:
    explicit TFrmBuscaSimples(TComponent* AOwner);
    ~TFrmBuscaSimples() override;
};

extern TFrmBuscaSimples* FrmBuscaSimples;

} // namespace core
