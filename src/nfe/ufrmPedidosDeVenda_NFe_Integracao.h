// ufrmPedidosDeVenda_NFe_Integracao.h - NF-e integration host; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace nfe {

// Operation kinds of the NF-e, one per family of PEDI01.TIPO codes (TTipo1: sales).
enum TPedi01TipoOpr { TTipoNenhum, TTipo1, TTipo2, TTipo3, TTipo4, TTipo5, TTipo6, TTipoK, TTipoK_Dev, TTipon };

class TfrmPedidosDeVenda_NFe_Integracao : public TForm {
public:
    explicit TfrmPedidosDeVenda_NFe_Integracao(TComponent* AOwner);
    ~TfrmPedidosDeVenda_NFe_Integracao() override;
};

extern TfrmPedidosDeVenda_NFe_Integracao* frmPedidosDeVenda_NFe_Integracao;

} // namespace nfe
