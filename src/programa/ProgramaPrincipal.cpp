// ProgramaPrincipal.cpp
#include "programa/ProgramaPrincipal.h"
#include "cadastros/uDMMasterClie01.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "cadastros/uFrmWebConsCnpjCpf.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaAtualizarPrograma.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/uBibliotecaImagens.h"
#include "core/uFrmBuscaSimples.h"
#include "estoque/uDmMasterForn01.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uDmFuncional.h"
#include "farmacia/uDmTrnCentre.h"
#include "farmacia/uDmVidaLink.h"
#include "farmacia/uFrmVendas_TrnCentre.h"
#include "farmacia/uFrmVendas_Vidalink.h"
#include "financeiro/GanchosFinanceiro.h"
#include "financeiro/uDmACBrBoleto.h"
#include "financeiro/uDmRece01.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/uDmEcf.h"
#include "fiscal/uFBibliotecaEcf.h"
#include "fiscal/uFBibliotecaEcf_MovimentoPorECF.h"
#include "fiscal/uFBibliotecaEcf_VendasPorPeriodo.h"
#include "fiscal/uFBibliotecaImpressoraTexto.h"
#include "fiscal/uFrmMenuFiscal_RegistrosDoPafEcf.h"
#include "nfe/uDmNota.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/uFBibliotecaMovDeOlhoNoImposto.h"
#include "nfe/ufrmPedidosDeVenda_NFe_Integracao.h"
#include "nfeadm/uFrmMenuMDFeAdm.h"
#include "pagamentos/uFrmFuncoesTEF_Msg.h"
#include "plataforma/dados/sinais.h"
#include "plataforma/sistema/Sinais.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/windows/InstanciaUnica.h"
#include "plataforma/windows/Pastas.h"
#include "relatorios/uFrmBuscaFornecedores.h"
#include "relatorios/uRelatFechaCaixa.h"
#include "relatorios/ufrmBuscaClientes.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uDmPedido.h"
#include "shell/uFBibliotecaAuditoria.h"
#include "programa/uFrmAtualizaAutomatico.h"
#include "programa/uFrmPrincipal.h"
#include "programa/uFrmSplash.h"
#include "vendas/uFrmVendasImportPedido.h"
#include "vendas/uFrmWebAutorizacao.h"
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

namespace shell {

namespace {

void CriarResidentes()
{
    // The main form first: it becomes the application's main form, and its creation handler runs before any
    // data module exists.
    Application->CreateForm(shell::frmPrincipal);
    Application->CreateForm(financeiro::DmACBrBoleto);
    Application->CreateForm(estoque::DmMasterForn01);
    Application->CreateForm(fiscal::FBibliotecaEcf);
    Application->CreateForm(core::frmBibliotecaDisco);
    Application->CreateForm(core::FBibliotecaArquivoTexto);
    Application->CreateForm(core::frmAguarde);
    Application->CreateForm(shell::DMMaster);
    Application->CreateForm(shell::DmMasterFireDAC);
    Application->CreateForm(shell::DmMasterCadGerais);
    Application->CreateForm(cadastros::DMMasterClie01);
    Application->CreateForm(cadastros::DmMasterProd01Qtda01);
    Application->CreateForm(shell::DmPedido);
    Application->CreateForm(financeiro::DmRece01);
    Application->CreateForm(nfe::DmNota);
    Application->CreateForm(fiscal::DmEcf);
    Application->CreateForm(farmacia::DmTrnCentre);
    Application->CreateForm(farmacia::DmVidaLink);
    Application->CreateForm(farmacia::DmFuncional);
    Application->CreateForm(farmacia::DmEPharmaWeb);
    Application->CreateForm(cadastros::FrmWebConsCnpjCpf);
    Application->CreateForm(vendas::FrmVendasImportPedido);
    Application->CreateForm(nfe::frmPedidosDeVenda_NFe_Integracao);
    Application->CreateForm(nfeadm::FrmMenuMDFeAdm);
    Application->CreateForm(relatorios::frmBuscaClientes);
    Application->CreateForm(shell::FBibliotecaAuditoria);
    Application->CreateForm(pagamentos::FrmFuncoesTEF_Msg);
    Application->CreateForm(vendas::FrmWebAutorizacao);
    Application->CreateForm(core::FrmBuscaSimples);
    Application->CreateForm(nfe::FBibliotecaMovDeOlhoNoImposto);
    Application->CreateForm(relatorios::RelatFechaCaixa);
    Application->CreateForm(shell::FrmAtualizaAutomatico);
    Application->CreateForm(relatorios::FrmBuscaFornecedores);
    Application->CreateForm(fiscal::FBibliotecaImpressoraTexto);
    Application->CreateForm(farmacia::FrmVendas_TrnCentre);
    Application->CreateForm(fiscal::FBibliotecaEcf_MovimentoPorECF);
    Application->CreateForm(farmacia::FrmVendas_Vidalink);
    Application->CreateForm(fiscal::FBibliotecaEcf_VendasPorPeriodo);
    Application->CreateForm(fiscal::FrmMenuFiscal_RegistrosDoPafEcf);
    Application->CreateForm(nfe::FBibliotecaACBrNFe);
}

// The end asked by the system (SIGTERM, SIGINT) ends the program as "Sair" does: the open screens are cancelled
// from the top one down, as Esc would, then the main form closes (the logout is recorded). A start still running
// is let finish. What still holds the program after a few seconds is cut short.
bool g_fimPedido = false;

void FimPorSinalPasso()
{
    static QElapsedTimer desde;
    if (!desde.isValid())
        desde.start();
    if (desde.elapsed() > 5000) {
        Application->Terminate();
        return;
    }
    auto depois = [] { QTimer::singleShot(100, qApp, FimPorSinalPasso); };
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        d->reject();
        depois();
    } else if (TForm* f = TForm::ModalDoTopo()) {
        f->ModalResult(mrCancel);
        depois();
    } else if (frmSplash) {
        depois();
    } else if (frmPrincipal) {
        frmPrincipal->Close();
    } else {
        Application->Terminate();
    }
}

void FimPorSinal(int)
{
    if (g_fimPedido)
        return;
    g_fimPedido = true;
    FimPorSinalPasso();
}

} // namespace

bool ProgramaPrincipal_Iniciar(TInstanciaUnica& instancia)
{
    fiscal::Ganchos_Ligar();
    financeiro::Ganchos_Ligar();
    Application->Initialize();
    // The lock of the work root, not a window title: another program's window never blocks the start.
    if (!instancia.Adquirir() && !QFileInfo::exists(QString::fromStdString(CaminhoReal(vArqInstancias)))) {
        MessageBox(kProgramaOutraCopia, "Informacao", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // Owned by the application, but never candidates for the main form.
    core::BibliotecaImagens = NovoForm<core::TBibliotecaImagens>(Application);
    frmSplash = NovoForm<TfrmSplash>(Application);
    frmSplash->Show();
    TfrmSplash::CarregarObjeto("Carregando telas iniciais.");
    Application->Title(kProgramaTitulo);
    CriarResidentes();
    return true;
}

void ProgramaPrincipal_Finalizar()
{
    // Newest first, as the application frees them. The wait panel, the folder host and the splash do not clear
    // their globals themselves: each is cleared as soon as its object is gone, so that nothing freed after it
    // (the main form is the last) reaches a freed window through them.
    while (Application->ComponentCount() > 0) {
        TComponent* c = Application->Components(Application->ComponentCount() - 1);
        const bool aguarde = c == core::frmAguarde, disco = c == core::frmBibliotecaDisco, splash = c == frmSplash;
        delete c;
        if (aguarde)
            core::frmAguarde = nullptr;
        if (disco)
            core::frmBibliotecaDisco = nullptr;
        if (splash)
            frmSplash = nullptr;
    }
}

int ProgramaPrincipal()
{
    TInstanciaUnica instancia(kProgramaInstancia);
    Motor_SinaisAoPrograma();
    Sinais_FimPedido(FimPorSinal);
    if (!ProgramaPrincipal_Iniciar(instancia))
        return 0;
    Application->Run();
    // Cut short with the main form still open: its close records the logout before the connection goes.
    if (g_fimPedido && frmPrincipal)
        frmPrincipal->Close();
    // A background update still working must end with the forms it reports to, and never be cut off halfway.
    core::Atualizacao_AguardarSegundoPlano();
    ProgramaPrincipal_Finalizar();
    return 0;
}

} // namespace shell
