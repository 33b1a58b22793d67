// uFrmFecharEncomendasJux.h - "Fechar encomendas balcão": the closing of a counter order or a rental; its seller,
// customer, condition and save come with the orders work. What the sale's closing reads of it is the net total.
#pragma once
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace encomendas {

class TFrmFecharEncomendasJux : public TForm {
public:
    explicit TFrmFecharEncomendasJux(TComponent* AOwner);
    ~TFrmFecharEncomendasJux() override;

    // The screen kind, set by the caller before the show ("Encomenda", "LocacaoReserva", "LocacaoDevolucao").
    std::string pForm_TipoTela;

    TLabel* lblTotalLiquido;
    // "Vr Líquido": the net total the installments of a closed order (other than a quote) must reach.
    TCurrencyEdit* TotalLiquido;
};

// The single instance while the screen exists (may be absent).
extern TFrmFecharEncomendasJux* FrmFecharEncomendasJux;

} // namespace encomendas
