// uFrmCadastroDeClientesFidelidade.h - the screen "Cadastro de Cartão Fidelidade", shown by the main menu; its content comes with the loyalty work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace fidelidade {

class TfrmCadastroDeClientesFidelidade : public TForm {
public:
    explicit TfrmCadastroDeClientesFidelidade(TComponent* AOwner);
    ~TfrmCadastroDeClientesFidelidade() override;
};

extern TfrmCadastroDeClientesFidelidade* frmCadastroDeClientesFidelidade;

} // namespace fidelidade
