// ufrmPedidosDeVenda_NFe_Integracao.cpp
#include "nfe/ufrmPedidosDeVenda_NFe_Integracao.h"

namespace nfe {

TfrmPedidosDeVenda_NFe_Integracao* frmPedidosDeVenda_NFe_Integracao = nullptr;

TfrmPedidosDeVenda_NFe_Integracao::TfrmPedidosDeVenda_NFe_Integracao(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmPedidosDeVenda_NFe_Integracao");
    Caption("Gerar arquivo de NF-e");
}

TfrmPedidosDeVenda_NFe_Integracao::~TfrmPedidosDeVenda_NFe_Integracao()
{
    if (frmPedidosDeVenda_NFe_Integracao == this)
        frmPedidosDeVenda_NFe_Integracao = nullptr;
}

} // namespace nfe
