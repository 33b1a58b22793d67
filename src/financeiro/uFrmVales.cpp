// uFrmVales.cpp
#include "financeiro/uFrmVales.h"
#include "core/bibliotecaForms.h"
#include "shell/uAcessoModulo.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"

namespace financeiro {

TfrmVales* frmVales = nullptr;

TfrmVales::TfrmVales(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmVales");
    Caption("Vales");
    Position(poScreenCenter);
}

TfrmVales::~TfrmVales()
{
    if (frmVales == this)
        frmVales = nullptr;
}

void TfrmVales::Abrir(TForm* pChamadoPeloForm)
{
    if (!shell::Acesso_Modulo("frmVales") &&
        !shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(pChamadoPeloForm, "frmVales",
                                                                  "É necessário autorização de nível\r\n\"Vales\"!",
                                                                  true))
        return;
    core::Form_MostrarModalELiberar<TfrmVales>(frmVales, pChamadoPeloForm, core::TModalComo::SobreChamadorSombra);
}

} // namespace financeiro
