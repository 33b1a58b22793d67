// uFrmCadDeposito.cpp
#include "financeiro/uFrmCadDeposito.h"
#include "core/bibliotecaForms.h"

namespace financeiro {

TFrmCadDeposito* FrmCadDeposito = nullptr;

TFrmCadDeposito::TFrmCadDeposito(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmCadDeposito");
    Caption("Cadastro de depósito");
    Position(poScreenCenter);
}

TFrmCadDeposito::~TFrmCadDeposito()
{
    if (FrmCadDeposito == this)
        FrmCadDeposito = nullptr;
}

void CadDeposito_Abrir(TForm* pChamadoPeloForm)
{
    core::Form_MostrarModalELiberar<TFrmCadDeposito>(FrmCadDeposito, pChamadoPeloForm,
                                                     core::TModalComo::SobreChamador);
}

} // namespace financeiro
