// uFrmVendasCupomFiscalEcf.cpp
#include "vendas/uFrmVendasCupomFiscalEcf.h"
#include "core/bibliotecaMensagens.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/sistema/Excecoes.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include "vendas/GanchosVendas.h"

namespace vendas {

namespace {

// Keeps the fiscal printer's coupon in step with the sales screen. Both coupon routines do nothing
// on a station without POSSUI_IF "S"; otherwise they cancel a leftover coupon and repeat their
// printer command until it answers or the cashier declines another try. The open mark belongs to
// the caller and changes only after the printer has answered.
bool EstacaoComImpressora()
{
    return shell::vCfg_POSSUI_IF == "S";
}

} // namespace

bool CupomFiscal_AbertoCancelar(TForm* pForm)
{
    if (!fiscal::Ecf_CupomFiscalAberto(pForm))
        return true;
    // The program block makes the module at start; a program without it gets one here.
    if (!fiscal::DmEcf)
        fiscal::DmEcf = NovoForm<fiscal::TDmEcf>(Application);
    // DMMaster is tested first because the call dereferences it for executa and the sale
    // transaction; without it the cancellation counts as failed.
    if (!shell::DMMaster ||
        !fiscal::DmEcf->DbEcfCupomFiscal_CancelaOUltimo(pForm, shell::DMMaster->executa, true, shell::vCodUsr,
                                                        shell::DMMaster->IBCTransaction_Venda)) {
        core::Msg_Erro("Ocorreu um erro durante o cancelamento da venda!", core::cCaixaPadrao);
        return false;
    }
    return true;
}

bool CupomFiscal_AbrirNaImpressora(TForm* pForm, bool& pCupomAberto)
{
    // A coupon already marked open also ends here, so a repeated call does not open a second one.
    if (!EstacaoComImpressora() || !Ganchos_TefHomologado() || pCupomAberto)
        return true;
    if (!fiscal::Ecf_RetornoConferirMsg(pForm, true))
        return false;
    if (!CupomFiscal_AbertoCancelar(pForm))
        Abort();
    for (;;) {
        const int retorno = fiscal::Ecf_AbrirCupom("", "", "", "");
        if (retorno == 1 && fiscal::Ecf_RetornoConferir(pForm, false, false, false)) {
            pCupomAberto = true;
            return true;
        }
        if (!core::Msg_Confirmacao(pForm, fiscal::vEcf_MsgNaoResponde, core::cCaixaMedia))
            return false;
    }
}

bool CupomFiscal_CancelarAberto(TForm* pForm, bool& pCupomAberto)
{
    if (!EstacaoComImpressora())
        return true;
    for (;;) {
        const int status = fiscal::Ecf_StatusPapel();
        // Read at once: the open-coupon test clears the result.
        const bool respondeu = status == 1 && fiscal::Ecf_RetornoConferir(pForm, false, false, false);
        if (!CupomFiscal_AbertoCancelar(pForm))
        Abort();
        // The answer taken before the cancellation decides: with no answer the mark stays as it
        // was, and another try queries the paper status and tests for an open coupon again.
        if (respondeu) {
            pCupomAberto = false;
            return true;
        }
        if (!core::Msg_Confirmacao(pForm, fiscal::vEcf_MsgNaoResponde, core::cCaixaMedia))
            return false;
    }
}

void Gaveta_Abrir(TForm*)
{
    if (EstacaoComImpressora() && shell::vCfg_POSSUI_GAVETA)
        fiscal::Ecf_AbrirGaveta();
}

} // namespace vendas
