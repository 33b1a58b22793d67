// ufrmPedidosDeVenda_NFe_Integracao.h - NF-e integration host; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"
#include "shell/uPedi01TipoOpr.h"

namespace nfe {

// Operation kinds of the NF-e (TTipo1: sales), kept by the services.
using shell::TPedi01TipoOpr;
using enum shell::TPedi01TipoOpr;

class TfrmPedidosDeVenda_NFe_Integracao : public TForm {
public:
    explicit TfrmPedidosDeVenda_NFe_Integracao(TComponent* AOwner);
    ~TfrmPedidosDeVenda_NFe_Integracao() override;
};

extern TfrmPedidosDeVenda_NFe_Integracao* frmPedidosDeVenda_NFe_Integracao;

} // namespace nfe
