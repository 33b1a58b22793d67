// RegistroFinanceiro.cpp
#include "financeiro/RegistroFinanceiro.h"
#include "financeiro/GanchosFinanceiro.h"
#include "core/bibliotecaForms.h"
#include "core/uBibliotecaImagens.h"
#include "financeiro/uDmACBrBoleto.h"
#include "financeiro/uDmRece01.h"
#include "financeiro/uFrmBaixaDeContasAreceber.h"
#include "financeiro/uFrmCadDeposito.h"
#include "financeiro/uFrmCorrigeContas.h"
#include "financeiro/uFrmDespesasLoja.h"
#include "financeiro/uFrmFechaDiaTessio.h"
#include "financeiro/uFrmFechaValores.h"
#include "financeiro/uFrmFechaValoresRegras.h"
#include "financeiro/uFrmFundoDeCaixa.h"
#include "financeiro/uFrmPesquisaDeLoja01_CC.h"
#include "financeiro/uFrmVales.h"
#include "financeiro/uFrmVendas_ConfZuv.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Graphics.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uRegistro.h"

namespace financeiro {

// The manager form's outcome is read: a refused check is no consent.
TFechaValoresAutorizar vFechaValoresAutorizar = [](TForm* pForm, const std::string& pTexto, std::string& pUsuario) {
    using shell::TfrmCadastroDeSenhaDeNivelPersonalizado;
    const bool ok = TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaGerente(pForm, pTexto);
    const auto* f = shell::frmCadastroDeSenhaDeNivelPersonalizado;
    // Consent needs all three: a true result, a form still there to be read and vNegado not set.
    if (!ok || !f || f->vNegado)
        return false;
    // Written only on consent, so after a refusal the caller's string keeps its old content.
    pUsuario = f->V_Usuario;
    return true;
};

TFechaValoresFecharDia vFechaValoresFecharDia = [](TForm*, TDateTime pData) {
    // Uses the same global form variable as the Resumo_do_dia action below. The calling form is
    // not used, and a form that could not be created counts as a day not closed.
    core::Form_CriarSeNil(FrmFechaDiaTessio, 3);
    TFrmFechaDiaTessio* f = FrmFechaDiaTessio;
    if (!f)
        return false;
    f->Caption("Fecha dia");
    // The date must be in place before ShowModal, which returns only when the user has finished
    // with the form.
    f->vData = pData;
    const bool ok = f->ShowModal() == mrOk;
    // Release puts off the destruction until the form's pending messages are handled, so the
    // global is cleared by hand; otherwise the next call would find a pointer to a form on its way
    // out.
    f->Release();
    FrmFechaDiaTessio = nullptr;
    return ok;
};

namespace {

// The screen a road runs on: the modal one on top (the closings run modal, under a wait panel that may be the
// active window), else the active window.
TForm* TelaAtiva()
{
    if (TForm* topo = TForm::ModalDoTopo())
        return topo;
    // Null when there is no Screen or no active form, so the callers that use the window directly
    // test for it.
    return Screen ? Screen->ActiveForm() : nullptr;
}

} // namespace

// The five functions are bound to the fields of TBoletoTela by position, so their order here must
// follow the order of its declaration.
TBoletoTela vBoletoTela{
    [](const std::string& pTexto) {
        return shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaGerente(TelaAtiva(), pTexto);
    },
    [](const std::string& pLoja, int& pIdConta) { return Boleto_EscolherConta(TelaAtiva(), pLoja, pIdConta); },
    [] {
        TForm* tela = TelaAtiva();
        // Without a window the height is reported as 0.
        return tela ? tela->Height() : 0;
    },
    [](const std::function<void()>& pImprimir) {
        // The window is looked up once and kept, so the one disabled here is the one restored,
        // even if printing brings another to the front. Without a window the printing runs all the
        // same.
        TForm* tela = TelaAtiva();
        // The earlier state is remembered instead of assuming true: a window that was already
        // disabled stays disabled afterwards.
        const bool ativo = tela ? tela->Enabled() : false;
        if (tela)
            tela->Enabled(false);
        try {
            pImprimir();
        } catch (...) {
            // A failed print must not leave the window locked, so its state is restored before the
            // exception goes on to the caller.
            if (tela)
                tela->Enabled(ativo);
            throw;
        }
        if (tela)
            tela->Enabled(ativo);
    },
    [](const std::string& pBanco, const std::string& pArquivo) {
        TBitmap* logo = core::BibliotecaImagens ? core::BibliotecaImagens->ImageBancoLogo(pBanco) : nullptr;
        if (logo)
            logo->SaveToFile(pArquivo);
        // True means a logo was found for the bank and saved to pArquivo; with false no file has
        // been written.
        return logo != nullptr;
    }};

std::function<bool(const std::string&)> vContasVencidasGerenteAutorizar = [](const std::string& pTexto) {
    return shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(TelaAtiva(), "cbGerente", pTexto, true);
};

// Connects the hooks first, then fills the registry. The entries are functions, so registering
// them opens no form by itself; each menu action gets the form it is called from as dono.
void Registrar()
{
    Ganchos_Ligar();
    using core::TModalComo;
    shell::TRegistro& r = shell::Registro();
    r.Residente("DmACBrBoleto", [] { Application->CreateForm(DmACBrBoleto); });
    r.Residente("DmRece01", [] { Application->CreateForm(DmRece01); });

    r.Acao("BaixaDeContasAreceber", [](TForm* dono) {
        core::Form_MostrarModalELiberar(frmBaixaDeContasAreceber, dono, TModalComo::SobreChamador);
    });
    r.Acao("MenuFundodeCaixa",
           [](TForm* dono) { core::Form_MostrarModalELiberar(frmFundoDeCaixa, dono, TModalComo::Proprio); });
    // texto: the caption of the entry, without its hot-key marks.
    r.Acao("Resumo_do_dia", [](TForm* dono, const std::string& legenda) {
        // The caption is captured by reference, which holds only while this action is running; the
        // set-up function must not be kept for later.
        core::Form_MostrarModalELiberar<TFrmFechaDiaTessio>(FrmFechaDiaTessio, dono, TModalComo::Proprio,
                                                            [&](TFrmFechaDiaTessio& f) {
                                                                f.Caption(legenda);
                                                                return true;
                                                            });
    });
    r.Acao("MenuFechamentoCaixaporValores", [](TForm* dono) {
        core::Form_MostrarModalELiberar<TFrmFechaValores>(FrmFechaValores, dono, TModalComo::SobreChamadorSombra,
                                                          [](TFrmFechaValores& f) {
                                                              // This menu entry opens the closing with cashier
                                                              // access and without treasury access. Both flags are
                                                              // set explicitly before the form is shown.
                                                              f.vAcessoTezouraria = false;
                                                              f.vAcessoCaixa = true;
                                                              return true;
                                                          });
    });
    r.Acao("ManutenodeVendas1",
           [](TForm* dono) { core::Form_MostrarModalELiberar(FrmCorrigeContas, dono, TModalComo::Proprio); });
    r.Acao("Menu_ConfernciadeVendas1", [](TForm* dono) {
        core::Form_MostrarModalELiberar<TfrmVendas_ConfZuv>(frmVendas_ConfZuv, dono, TModalComo::Proprio,
                                                            [dono](TfrmVendas_ConfZuv& t) {
                                                                // Gives the form its caller; dono is captured by
                                                                // value, as it is only a pointer.
                                                                t.vChamadoPeloForm = dono;
                                                                return true;
                                                            });
    });
    // These three screens have opening functions of their own, so the action just passes the
    // caller on.
    r.Acao("MenuVales", [](TForm* dono) { TfrmVales::Abrir(dono); });
    r.Acao("MenuDespesas", [](TForm* dono) { TFrmDespesasLoja::Abrir(dono); });
    r.Acao("MenuDeposito", [](TForm* dono) { CadDeposito_Abrir(dono); });
}

} // namespace financeiro
