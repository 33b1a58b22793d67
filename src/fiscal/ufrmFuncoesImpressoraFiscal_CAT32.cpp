// ufrmFuncoesImpressoraFiscal_CAT32.cpp
#include "fiscal/ufrmFuncoesImpressoraFiscal_CAT32.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "shell/uSessao.h"

namespace fiscal {

// Generates the CAT files for the period typed into the dialog inherited from TFormPeriodo. OK
// checks the dates against the last Z's movement date and today, and only an accepted period
// reaches Ecf_Cat52Gerar.
TfrmFuncoesImpressoraFiscal_CAT32* frmFuncoesImpressoraFiscal_CAT32 = nullptr;

TfrmFuncoesImpressoraFiscal_CAT32::TfrmFuncoesImpressoraFiscal_CAT32(TComponent* AOwner) : TFormPeriodo(AOwner)
{
    Name("frmFuncoesImpressoraFiscal_CAT32");
    Caption("Gerar CAT - Nota Legal (DF/SP)");
}

TfrmFuncoesImpressoraFiscal_CAT32::~TfrmFuncoesImpressoraFiscal_CAT32()
{
    if (frmFuncoesImpressoraFiscal_CAT32 == this)
        frmFuncoesImpressoraFiscal_CAT32 = nullptr;
}

void TfrmFuncoesImpressoraFiscal_CAT32::btnOKClick(TObject*)
{
    const std::string recusa =
        IntervaloDeDatas_Conferir(Data1->Date(), Data2->Date(), vEcf_UltimaZ_DataMovimento, shell::vDataHoje);
    if (!recusa.empty()) {
        // Without a usable movement date, at or below IntervaloDeDatas_SemReducao, the refusal is
        // shown as an error; otherwise it is information over this form.
        if (vEcf_UltimaZ_DataMovimento <= IntervaloDeDatas_SemReducao())
            core::Msg_Erro(recusa, core::cCaixaPadrao);
        else
            core::Msg_InformacaoForm(this, recusa, core::cCaixaPadrao);
        return;
    }
    const bool email = cbGerarEmailParaContador->Checked();
    // The end date goes before the start date here, the reverse of the check above; both have one
    // type, so a swap would compile. On false the method ends without a message of its own.
    if (!Ecf_Cat52Gerar(this, email, true, Data2->Date(), Data1->Date()))
        return;
    if (email)
        core::Msg_Informacao("CAT enviado com sucesso!", core::cCaixaPadrao);
    else
        core::Msg_Informacao("CAT gerado com sucesso!\r\n" + Ecf_PastaFiscalMes(3, Data2->Date()), core::cCaixaPadrao);
    Data1->SetFocus();
}

} // namespace fiscal
