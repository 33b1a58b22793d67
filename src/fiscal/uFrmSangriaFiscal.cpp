// uFrmSangriaFiscal.cpp
#include "fiscal/uFrmSangriaFiscal.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"

namespace fiscal {

TFrmSangriaFiscal* FrmSangriaFiscal = nullptr;

TFrmSangriaFiscal::TFrmSangriaFiscal(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmSangriaFiscal");
    Caption("Suprimento");
    Position(poScreenCenter);
}

TFrmSangriaFiscal::~TFrmSangriaFiscal()
{
    if (FrmSangriaFiscal == this)
        FrmSangriaFiscal = nullptr;
}

void SangriaFiscal_Abrir(TForm* pChamadoPeloForm, int pTipo)
{
    if (pTipo == 2) {
        core::Msg_Informacao("Parâmetro da tela não foi selecionado corretamente,\r\ninforme a equipe técnica!",
                             core::cCaixaPadrao);
        return;
    }
    if (pTipo != 0 && pTipo != 1) {
        core::Msg_Erro("Parammetro incorreto, verifique!", core::cCaixaPadrao);
        return;
    }
    core::Form_MostrarModalELiberar<TFrmSangriaFiscal>(FrmSangriaFiscal, pChamadoPeloForm,
                                                       core::TModalComo::SobreChamador,
                                                       [pTipo](TFrmSangriaFiscal& f) {
                                                           f.vCaixaOperacao = pTipo == 1 ? docSangria : docSuprimento;
                                                           f.Caption(pTipo == 1 ? "Sangria" : "Suprimento");
                                                           return true;
                                                       });
}

} // namespace fiscal
