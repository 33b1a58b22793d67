// uFrmWebAutorizacao.cpp
#include "vendas/uFrmWebAutorizacao.h"

namespace vendas {

TFrmWebAutorizacao* FrmWebAutorizacao = nullptr;

TFrmWebAutorizacao::TFrmWebAutorizacao(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmWebAutorizacao");
    Caption("Pedido de autorização");
}

TFrmWebAutorizacao::~TFrmWebAutorizacao()
{
    if (FrmWebAutorizacao == this)
        FrmWebAutorizacao = nullptr;
}

} // namespace vendas
