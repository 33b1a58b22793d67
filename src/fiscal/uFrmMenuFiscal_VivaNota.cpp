// uFrmMenuFiscal_VivaNota.cpp
#include "fiscal/uFrmMenuFiscal_VivaNota.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "shell/uSessao.h"

namespace fiscal {

TFrmMenuFiscal_VivaNota* FrmMenuFiscal_VivaNota = nullptr;

TFrmMenuFiscal_VivaNota::TFrmMenuFiscal_VivaNota(TComponent* AOwner) : TFormPeriodo(AOwner)
{
    Name("FrmMenuFiscal_VivaNota");
    Caption("Viva Nota (MA)");
}

TFrmMenuFiscal_VivaNota::~TFrmMenuFiscal_VivaNota()
{
    if (FrmMenuFiscal_VivaNota == this)
        FrmMenuFiscal_VivaNota = nullptr;
}

void TFrmMenuFiscal_VivaNota::btnOKClick(TObject*)
{
    // Only the last reduction bounds this period.
    const std::string recusa =
        IntervaloDeDatas_Conferir(Data1->Date(), Data2->Date(), vEcf_UltimaZ_DataMovimento, shell::vDataHoje, false);
    if (!recusa.empty()) {
        core::Msg_Erro(recusa, core::cCaixaPadrao);
        return;
    }
    if (!Ecf_VivaNotaGerar(this, cbGerarEmailParaContador->Checked(), Data2->Date(), Data1->Date()))
        return;
    core::Msg_Informacao("\"Viva Nota\" gerado com sucesso!", core::cCaixaPadrao);
    Data1->SetFocus();
}

} // namespace fiscal
