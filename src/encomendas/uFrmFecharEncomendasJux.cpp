// uFrmFecharEncomendasJux.cpp
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "core/bibliotecaControles.h"

namespace encomendas {

TFrmFecharEncomendasJux* FrmFecharEncomendasJux = nullptr;

TFrmFecharEncomendasJux::TFrmFecharEncomendasJux(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmFecharEncomendasJux");
    Caption("Fechar encomendas balcão");
    Position(poScreenCenter);
    ClientWidth(420);
    ClientHeight(120);
    lblTotalLiquido = core::Controle_NaTela<TLabel>(this, 16, 16, 120, 16);
    lblTotalLiquido->Name("lblTotalLiquido");
    lblTotalLiquido->Caption("Vr Líquido");
    TotalLiquido = core::Controle_NaTela<TCurrencyEdit>(this, 16, 34, 140, 24);
    TotalLiquido->Name("TotalLiquido");
    TotalLiquido->ReadOnly(true);
    // The save comes with the order closing; until then the screen only gives the order back.
    btnCancelar = core::Controle_Nomeado<TButton>(this, "btnCancelar", 320, 80, 80, 28);
    btnCancelar->Caption("&Cancelar");
    btnCancelar->Cancel(true);
    btnCancelar->ModalResult(mrCancel);
}

TFrmFecharEncomendasJux::~TFrmFecharEncomendasJux()
{
    if (FrmFecharEncomendasJux == this)
        FrmFecharEncomendasJux = nullptr;
}

void TFrmFecharEncomendasJux::SetVend01(const std::string& pVendedor, const std::string& pVend01Nome)
{
    vVendedor = pVendedor;
    vVend01Nome = pVend01Nome;
}

bool TFrmFecharEncomendasJux::ImprimeCdsAbrir(const std::string&)
{
    // The print data of a stored order come with the order printouts.
    return false;
}

bool TFrmFecharEncomendasJux::ImprimeEncomendas(const std::string&)
{
    return false;
}

} // namespace encomendas
