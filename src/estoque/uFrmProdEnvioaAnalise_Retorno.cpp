// uFrmProdEnvioaAnalise_Retorno.cpp
#include "estoque/uFrmProdEnvioaAnalise_Retorno.h"
#include "core/bibliotecaForms.h"

namespace estoque {

TFrmProdEnvioaAnalise_Retorno* FrmProdEnvioaAnalise_Retorno = nullptr;

TFrmProdEnvioaAnalise_Retorno::TFrmProdEnvioaAnalise_Retorno(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmProdEnvioaAnalise_Retorno");
    Caption("Produto Enviado para análise > Retorno");
    Position(poScreenCenter);
}

TFrmProdEnvioaAnalise_Retorno::~TFrmProdEnvioaAnalise_Retorno()
{
    if (FrmProdEnvioaAnalise_Retorno == this)
        FrmProdEnvioaAnalise_Retorno = nullptr;
}

void TFrmProdEnvioaAnalise_Retorno::Abrir(TForm* pChamadoPeloForm, bool pInfRetorno)
{
    core::Form_MostrarModalELiberar<TFrmProdEnvioaAnalise_Retorno>(FrmProdEnvioaAnalise_Retorno, pChamadoPeloForm,
                                                                   core::TModalComo::SobreChamadorSombra,
                                                                   [pInfRetorno](TFrmProdEnvioaAnalise_Retorno& f) {
                                                                       f.vInfRetorno = pInfRetorno;
                                                                       return true;
                                                                   });
}

} // namespace estoque
