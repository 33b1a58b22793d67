// uFrmCadCirculacaoClientes.h - the screen "Cadastro de circulação de clientes / funcionários", shown by the main menu; its content comes with the loyalty work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace fidelidade {

class TFrmCadCirculacaoClientes : public TForm {
public:
    explicit TFrmCadCirculacaoClientes(TComponent* AOwner);
    ~TFrmCadCirculacaoClientes() override;
};

extern TFrmCadCirculacaoClientes* FrmCadCirculacaoClientes;

} // namespace fidelidade
