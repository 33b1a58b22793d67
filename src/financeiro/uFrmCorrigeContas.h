// uFrmCorrigeContas.h - the sale maintenance screen "Manutenção de Venda" of managers;
// its content comes with the cash-desk work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace financeiro {

class TFrmCorrigeContas : public TForm {
public:
    explicit TFrmCorrigeContas(TComponent* AOwner);
    ~TFrmCorrigeContas() override;
};

extern TFrmCorrigeContas* FrmCorrigeContas;

} // namespace financeiro
