// uFrmDespesasLoja.cpp
#include "financeiro/uFrmDespesasLoja.h"
#include "core/bibliotecaForms.h"
#include "shell/uAcessoModulo.h"

namespace financeiro {

TFrmDespesasLoja* FrmDespesasLoja = nullptr;

TFrmDespesasLoja::TFrmDespesasLoja(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmDespesasLoja");
    Caption("Despesas");
    Position(poScreenCenter);
}

TFrmDespesasLoja::~TFrmDespesasLoja()
{
    if (FrmDespesasLoja == this)
        FrmDespesasLoja = nullptr;
}

void TFrmDespesasLoja::Abrir(TForm* pChamadoPeloForm)
{
    if (!shell::Acesso_ModuloMsg("Paga01DespesasDaLoja"))
        return;
    core::Form_MostrarModalELiberar<TFrmDespesasLoja>(FrmDespesasLoja, pChamadoPeloForm,
                                                      core::TModalComo::SobreChamador);
}

} // namespace financeiro
