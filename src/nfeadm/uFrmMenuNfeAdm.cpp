// uFrmMenuNfeAdm.cpp
#include "nfeadm/uFrmMenuNfeAdm.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"

namespace nfeadm {

TFrmMenuNfeAdm* FrmMenuNfeAdm = nullptr;

TFrmMenuNfeAdm::TFrmMenuNfeAdm(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmMenuNfeAdm");
    Caption("Funções administrativas para NFe");
    Position(poScreenCenter);
}

TFrmMenuNfeAdm::~TFrmMenuNfeAdm()
{
    if (FrmMenuNfeAdm == this)
        FrmMenuNfeAdm = nullptr;
}

void MenuNfeAdm_Abrir(TForm* pChamadoPeloForm, TFrmMenuNfeAdm_Tela pTela)
{
    if (pTela == docNda) {
        core::Msg_Informacao("Parâmetro da tela não foi selecionado corretamente,\r\ninforme a equipe técnica!",
                             core::cCaixaPadrao);
        return;
    }
    core::Form_MostrarModalELiberar<TFrmMenuNfeAdm>(FrmMenuNfeAdm, pChamadoPeloForm, core::TModalComo::SobreChamador,
                                                    [pTela](TFrmMenuNfeAdm& f) {
                                                        f.vTelaSel = pTela;
                                                        f.Caption(pTela == docSAT
                                                                      ? "Funções administrativas para SAT"
                                                                      : "Funções administrativas para NFe");
                                                        return true;
                                                    });
}

} // namespace nfeadm
