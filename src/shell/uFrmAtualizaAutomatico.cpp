// uFrmAtualizaAutomatico.cpp
#include "shell/uFrmAtualizaAutomatico.h"

namespace shell {

TFrmAtualizaAutomatico* FrmAtualizaAutomatico = nullptr;

TFrmAtualizaAutomatico::TFrmAtualizaAutomatico(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmAtualizaAutomatico");
    Caption("Programa de Atualização Automácica");
}

TFrmAtualizaAutomatico::~TFrmAtualizaAutomatico()
{
    if (FrmAtualizaAutomatico == this)
        FrmAtualizaAutomatico = nullptr;
}

} // namespace shell
