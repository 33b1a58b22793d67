// uFrmVendasConsignadoDelvol.h - the consignment return "Devolver consignado". The return itself comes with the
// consignment work; what the sales screen asks of it is here.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace fechamento {

class TFrmVendasConsignadoDelvol : public TForm {
public:
    explicit TFrmVendasConsignadoDelvol(TComponent* AOwner);
    ~TFrmVendasConsignadoDelvol() override;

    // Finishes the consignment return in progress.
    void ConsignadoConcluirFim();
};

extern TFrmVendasConsignadoDelvol* FrmVendasConsignadoDelvol;

} // namespace fechamento
