// uFrmEncomendasJux.cpp
#include "encomendas/uFrmEncomendasJux.h"

namespace encomendas {

TfrmEncomendasJux* frmEncomendasJux = nullptr;

TEncomendasJuxGanchos& EncomendasJuxGanchos()
{
    static TEncomendasJuxGanchos ganchos;
    return ganchos;
}

TfrmEncomendasJux::TfrmEncomendasJux(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmEncomendasJux");
    Caption("Encomendas");
    Position(poScreenCenter);
    btnDescProd = new TSpeedButton(this);
    btnDescProd->Parent(this);
    btnDescProd->Name("btnDescProd");
    btnDescProd->Caption("Desconto");
    btnDescProd->SetBounds(8, 8, 72, 42);
    btnDescProd->Flat(true);
    btnDescProd->OnClick = [this](TObject* s) { btnDescProdClick(s); };
}

TfrmEncomendasJux::~TfrmEncomendasJux()
{
    if (frmEncomendasJux == this)
        frmEncomendasJux = nullptr;
}

void TfrmEncomendasJux::Inicializar()
{
    vCodUsrDesc.clear();
    vEncomenda_DescModif = false;
    // A request accepted for the last order does not carry over to the next one.
    vFrmWebPedirAutorizacao = false;
}

void TfrmEncomendasJux::btnDescProdClick(TObject*)
{
    if (EncomendasJuxGanchos().DescontoItens)
        EncomendasJuxGanchos().DescontoItens(*this);
}

} // namespace encomendas
