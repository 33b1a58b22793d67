// uFrmDespesasLoja.h - the store-expenses screen; its content comes with the cash-desk work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace financeiro {

class TFrmDespesasLoja : public TForm {
public:
    explicit TFrmDespesasLoja(TComponent* AOwner);
    ~TFrmDespesasLoja() override;

    // Opens the screen modally over the calling form when the user has the right "Paga01DespesasDaLoja" or a
    // supervisor authorises it.
    static void Abrir(TForm* pChamadoPeloForm);
};

extern TFrmDespesasLoja* FrmDespesasLoja;

} // namespace financeiro
