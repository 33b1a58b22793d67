// uCadastroDeFornecedores.h - the register "Cadastro de fornecedores" of suppliers, expense accounts and carriers
// (FORN01).
#pragma once
#include "plataforma/vcl/Forms.h"

namespace estoque {

class TfrmCadastroDeFornecedores : public TForm {
public:
    explicit TfrmCadastroDeFornecedores(TComponent* AOwner);
    ~TfrmCadastroDeFornecedores() override;

    // Carrier mode: new rows are carriers and the kind is fixed.
    bool vTransportadora = false;
};

extern TfrmCadastroDeFornecedores* frmCadastroDeFornecedores;

} // namespace estoque
