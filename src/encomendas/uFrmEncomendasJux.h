// uFrmEncomendasJux.h - the orders and rental-reservation screen "Encomendas"; its content comes with the orders work.
#pragma once
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <string>

namespace encomendas {

class TfrmEncomendasJux;

// What the screen reaches of the sales subsystem beside it; the program's list of subsystems sets it. Unset, the
// screen has none of it.
struct TEncomendasJuxGanchos {
    // The item-discount dialog over the screen's items: true when confirmed and written back (the screen's
    // authorising user, change flag and authorisation request then follow the dialog).
    std::function<bool(TfrmEncomendasJux& pTela)> DescontoItens;
};
TEncomendasJuxGanchos& EncomendasJuxGanchos();

class TfrmEncomendasJux : public TForm {
public:
    explicit TfrmEncomendasJux(TComponent* AOwner);
    ~TfrmEncomendasJux() override;

    // The screen kind, set by the caller before the show ("VendaFrenteCaixa" ...).
    std::string pForm_TipoTela;
    // Who authorised the last item discount, a discount changed, an authorisation request accepted: they travel
    // from one opening of the discount dialog to the next until the screen's reset.
    std::string vCodUsrDesc;
    bool vEncomenda_DescModif = false;
    bool vFrmWebPedirAutorizacao = false;

    TSpeedButton* btnDescProd;

    // The screen's reset for a new order.
    void Inicializar();
    // "Desconto": the item-discount dialog of the order.
    void btnDescProdClick(TObject* Sender);
};

extern TfrmEncomendasJux* frmEncomendasJux;

} // namespace encomendas
