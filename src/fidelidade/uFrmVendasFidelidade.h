// uFrmVendasFidelidade.h - the screen "Premiação por Fidelidade", shown by the main menu; its content comes with the loyalty work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace fidelidade {

class TfrmVendasFidelidade : public TForm {
public:
    explicit TfrmVendasFidelidade(TComponent* AOwner);
    ~TfrmVendasFidelidade() override;

    // The award may be confirmed on this screen (set by its owner).
    bool vPermiteConfirmar = false;
};

extern TfrmVendasFidelidade* frmVendasFidelidade;

} // namespace fidelidade
