// uFrmSellVendaPeriodoNormal.h - the period summary "Resumo por periodo - Normal";
// its content comes with the reports work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace relatorios {

class TfrmSellVendaPeriodoNormal : public TForm {
public:
    explicit TfrmSellVendaPeriodoNormal(TComponent* AOwner);
    ~TfrmSellVendaPeriodoNormal() override;

    // Set by the caller (the main menu leaves it off).
    bool vNomeRelatorio = false;
};

extern TfrmSellVendaPeriodoNormal* frmSellVendaPeriodoNormal;

} // namespace relatorios
