// uFrmDespesasLoja.cpp
#include "financeiro/uFrmDespesasLoja.h"
#include "core/bibliotecaForms.h"
#include "shell/uAcessoModulo.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"

namespace financeiro {

TFrmDespesasLoja* FrmDespesasLoja = nullptr;

TFrmDespesasLoja::TFrmDespesasLoja(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmDespesasLoja");
    Caption("Despesas da loja");
    Position(poScreenCenter);
}

TFrmDespesasLoja::~TFrmDespesasLoja()
{
    if (FrmDespesasLoja == this)
        FrmDespesasLoja = nullptr;
}

void TFrmDespesasLoja::Abrir(TForm* pChamadoPeloForm)
{
    if (!shell::Acesso_Modulo("Paga01DespesasDaLoja") &&
        !shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(
            pChamadoPeloForm, "Paga01DespesasDaLoja", "É necessário autorização de nível\r\n\"Despesas da loja\"!",
            true))
        return;
    core::Form_MostrarModalELiberar<TFrmDespesasLoja>(FrmDespesasLoja, pChamadoPeloForm,
                                                      core::TModalComo::SobreChamador);
}

} // namespace financeiro
