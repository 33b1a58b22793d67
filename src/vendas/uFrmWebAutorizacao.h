// uFrmWebAutorizacao.h - web authorisation request; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace vendas {

class TFrmWebAutorizacao : public TForm {
public:
    explicit TFrmWebAutorizacao(TComponent* AOwner);
    ~TFrmWebAutorizacao() override;
};

extern TFrmWebAutorizacao* FrmWebAutorizacao;

} // namespace vendas
