// uFrmVendas_Balanca.h - "Balança": the quantity of a product sold by weight, read from the station's scale;
// shown only when the first reading fails, with the reason and a new try.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace vendas {

class TFrmVendas_Balanca : public TForm {
public:
    explicit TFrmVendas_Balanca(TComponent* AOwner);
    ~TFrmVendas_Balanca() override;

    // In: the quantity typed; out: the weight read, to four decimals.
    Currency vQtdade;

    // One weighing on a component of its own: true with vQtdade set; false with the reason in lblMsg. A port
    // that cannot be opened raises the component's EBalanca.
    bool BalancaPesar(TForm* pChamadoPeloForm);

    TLabel* lblMsg;
    TPanel* PnlFiltro_barra;
    TImage* imgBarra;
    TBitBtn* btnOK;
    TBitBtn* btnCancelar;

    void FormCreate(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
};

extern TFrmVendas_Balanca* FrmVendas_Balanca;

// The quantity of the product: unchanged and true on a station without a scale or for a product not sold by
// weight; otherwise the weight read and true, or false when the cashier cancelled the weighing.
bool FrmVendasBalanca_Abrir(TForm* pChamadoPeloForm, const std::string& pCodProd, Currency& pQtdade);

} // namespace vendas
