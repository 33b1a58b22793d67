// uFrmFecharVendaRapido_Finalizar.cpp - the quick closing's finishing: the screen's steps handed to
// FinalizarRapido_Executar, the paid-amount check and the rating message.
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "fechamento/uFecharVendaConfirmar.h"
#include "fechamento/uFecharVendaDocumentoDevido.h"
#include "fechamento/uFecharVendaRapidoFinalizar.h"
#include "fechamento/uFecharVendaRapidoLeitura.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "pagamentos/BibliotecaACBrTEFD.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

namespace {

// Joins the quick closing's form to the shared finishing routine. spOKClick reads the session and
// the figures from the form, wraps the form in TPassosDoRapido and calls
// FinalizarRapido_Confirmar, which reaches the screen through these overridden steps. ItensCopiar
// fills vTmpMovi01, the table that NFCe and SAT hand on, so the copy has to come before either.
// Steps that need the sales screen or DMMaster answer false when it does not exist.
class TPassosDoRapido final : public TFinalizarRapidoPassosTela {
public:
    TPassosDoRapido(TFrmFecharVendaRapido& f, TFecharVendaSessao& s, core::TPerguntas& p)
        : TFinalizarRapidoPassosTela(f, f, s, p), f(f)
    {
    }

    void CupomPresenteZerar() override
    {
        if (f.vFormVendasCupomPresente)
            f.vFormVendasCupomPresente->ListDesmarcar();
    }
    bool VendaGravar() override { return f.GravaVendaRapida(); }
    bool Comprovantes(std::string& pRecibo) override { return f.ComprovantesImprimir(&f, pRecibo); }
    bool ItensCopiar() override
    {
        vendas::TfrmVendas* v = vendas::frmVendas;
        // Rows of an earlier try are dropped first, since OK can be pressed again after a finish
        // that did not close the screen.
        if (f.vTmpMovi01.Active())
            f.vTmpMovi01.EmptyDataSet();
        return v && v->cdsCupomMovi01_ListViewToCds(&f, v->Cupom, f.vTmpMovi01, f.FPedido);
    }
    bool Consignacao() override { return f.ECF_CupomConsignado(&f); }
    bool PreVendaDistribuidora() override
    {
        vendas::TfrmVendas* v = vendas::frmVendas;
        return v && v->PreVendaImprimir_Distribuidora(&f, f.FPedido, f.VrPago->Value(), f.edDesconto->Value(),
                                                      f.vTmpClie01.Fone3, f.vTmpClie01.Fone2, f.vTmpClie01.Fone,
                                                      f.edCliente->Text());
    }
    bool NFCe(std::string& pRecibo, shell::TFrmVenda_CpfNaNota& pModo) override
    {
        // The && stops before Consulta is touched when there is no data module, and the step then
        // answers false.
        return shell::DMMaster &&
               f.NFCe_Gravar(&f, f.vTmpMovi01, f.vTmpRece01, &shell::DMMaster->Consulta, 0, pRecibo, pModo);
    }
    bool SAT(std::string& pRecibo, shell::TFrmVenda_CpfNaNota& pModo) override
    {
        return shell::DMMaster &&
               f.SAT_Gravar(&f, f.vTmpMovi01, f.vTmpRece01, shell::DMMaster->Consulta, pRecibo, pModo);
    }
    bool DocumentoDevido(std::string& pRecibo, shell::TFrmVenda_CpfNaNota& pModo) override
    {
        // Only ddFalhou counts as a failure; every other answer of the emission is a success for
        // this step.
        return DocumentoDevido_Emitir(&f, shell::vCfg_LOJA, f.FPedido, pRecibo, pModo) != ddFalhou;
    }
    void CrmBonusFinalizar() override { f.Campos().CrmBonus_FinalizarCompra(); }
    void TefFim() override { pagamentos::TFBibliotecaACBrTEFD::Fim(); }
    void Mensagem(const std::string& pTexto, core::TCaixa pCaixa) override { core::Msg_Informacao(pTexto, pCaixa); }

private:
    TFrmFecharVendaRapido& f;
};

} // namespace

void TFrmFecharVendaRapido::spOKClick(TObject*)
{
    // A click that arrives while a finish is still running, for example while a message box is
    // open, is dropped.
    if (m_finalizando)
        return;
    // The assignment yields m_finalizando itself, so one expression both raises the flag and binds
    // b to it. The destructor lowers it on every way out, exceptions included; otherwise OK would
    // stay dead.
    struct TVolta {
        bool& b;
        ~TVolta() { b = false; }
    } volta{m_finalizando = true};
    TFecharVendaSessao sessao = FecharVendaRapido_SessaoLer(*this, *this, vendas::frmVendas != nullptr);
    TPassosDoRapido passos(*this, sessao, m_perguntas);
    const TFinalizarRapidoDados dados = FecharVendaRapido_FinalizarDados(*this, *this, vendas::frmVendas != nullptr);
    const TResultadoFechamento r = FinalizarRapido_Confirmar(sessao, dados, passos);
    // A negative answer keeps the screen open; 0 or more becomes the modal result, so mrOk closes
    // it.
    const int fim = FecharVendaRapido_FimAplicar(*this, r);
    if (fim < 0)
        spOK->Visible(true);  // the payments stay; OK finishes again
    else
        ModalResult(fim);
}

} // namespace fechamento
