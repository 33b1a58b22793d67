// uFrmFecharEncomendasJux_Relatorio.h - the A4 report of an order, printed from the order closing's print data.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace encomendas {

class TFrmFecharEncomendasJux_Relatorio : public TForm {
public:
    explicit TFrmFecharEncomendasJux_Relatorio(TComponent* AOwner);
    ~TFrmFecharEncomendasJux_Relatorio() override;
};

// The single instance while one print runs (may be absent).
extern TFrmFecharEncomendasJux_Relatorio* FrmFecharEncomendasJux_Relatorio;

} // namespace encomendas
