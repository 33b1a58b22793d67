// uFrmVendasFidelidade.h - the screen "Premiação por Fidelidade", shown by the main menu; its content comes with the loyalty work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace fidelidade {

class TfrmVendasFidelidade : public TForm {
public:
    explicit TfrmVendasFidelidade(TComponent* AOwner);
    ~TfrmVendasFidelidade() override;
};

extern TfrmVendasFidelidade* frmVendasFidelidade;

} // namespace fidelidade
