// ProgramaPrincipal.cpp
#include "programa/ProgramaPrincipal.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaAtualizarPrograma.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/uBibliotecaImagens.h"
#include "core/uFrmBuscaSimples.h"
#include "plataforma/dados/sinais.h"
#include "plataforma/sistema/Sinais.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/windows/InstanciaUnica.h"
#include "plataforma/windows/Pastas.h"
#include "programa/uFrmAtualizaAutomatico.h"
#include "programa/uFrmPrincipal.h"
#include "programa/uFrmSplash.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uDmPedido.h"
#include "shell/uFBibliotecaAuditoria.h"
#include "shell/uRegistro.h"
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

namespace shell {

namespace {

// A resident of the program block: made here, or (criar unset) registered by its subsystem under the name.
struct TResidente {
    const char* nome;
    void (*criar)();
};

template <class F>
void Criar(F*& global)
{
    Application->CreateForm(global);
}

void CriarResidentes()
{
    // The main form first: it becomes the application's main form, and its creation handler runs before any
    // data module exists. The order is the creation order the data modules rely on.
    static const TResidente residentes[] = {
        {"frmPrincipal", [] { Criar(frmPrincipal); }},
        {"DmACBrBoleto", nullptr},
        {"DmMasterForn01", nullptr},
        {"FBibliotecaEcf", nullptr},
        {"frmBibliotecaDisco", [] { Criar(core::frmBibliotecaDisco); }},
        {"FBibliotecaArquivoTexto", [] { Criar(core::FBibliotecaArquivoTexto); }},
        {"frmAguarde", [] { Criar(core::frmAguarde); }},
        {"DMMaster", [] { Criar(DMMaster); }},
        {"DmMasterFireDAC", [] { Criar(DmMasterFireDAC); }},
        {"DmMasterCadGerais", [] { Criar(DmMasterCadGerais); }},
        {"DMMasterClie01", nullptr},
        {"DmMasterProd01Qtda01", nullptr},
        {"DmPedido", [] { Criar(DmPedido); }},
        {"DmRece01", nullptr},
        {"DmNota", nullptr},
        {"DmEcf", nullptr},
        {"DmTrnCentre", nullptr},
        {"DmVidaLink", nullptr},
        {"DmFuncional", nullptr},
        {"DmEPharmaWeb", nullptr},
        {"FrmWebConsCnpjCpf", nullptr},
        {"FrmVendasImportPedido", nullptr},
        {"frmPedidosDeVenda_NFe_Integracao", nullptr},
        {"FrmMenuMDFeAdm", nullptr},
        {"frmBuscaClientes", nullptr},
        {"FBibliotecaAuditoria", [] { Criar(FBibliotecaAuditoria); }},
        {"FrmFuncoesTEF_Msg", nullptr},
        {"FrmWebAutorizacao", nullptr},
        {"FrmBuscaSimples", [] { Criar(core::FrmBuscaSimples); }},
        {"FBibliotecaMovDeOlhoNoImposto", nullptr},
        {"RelatFechaCaixa", nullptr},
        {"FrmAtualizaAutomatico", [] { Criar(FrmAtualizaAutomatico); }},
        {"FrmBuscaFornecedores", nullptr},
        {"FBibliotecaImpressoraTexto", nullptr},
        {"FrmVendas_TrnCentre", nullptr},
        {"FBibliotecaEcf_MovimentoPorECF", nullptr},
        {"FrmVendas_Vidalink", nullptr},
        {"FBibliotecaEcf_VendasPorPeriodo", nullptr},
        {"FrmMenuFiscal_RegistrosDoPafEcf", nullptr},
        {"FBibliotecaACBrNFe", nullptr},
    };
    for (const TResidente& r : residentes) {
        if (r.criar)
            r.criar();
        else
            Registro().ResidenteCriar(r.nome);
    }
}

// The end asked by the system (SIGTERM, SIGINT) ends the program as "Sair" does: the open screens are cancelled
// from the top one down, as Esc would, then the main form closes (the logout is recorded). A start still running
// is let finish. What still holds the program after a few seconds is cut short.
bool g_fimPedido = false;
bool g_falhaNoInicio = false;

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
    // The screens cancelled now ask nothing: an open sale stays in its recovery file for the next start.
    Application->PedirFim();
    FimPorSinalPasso();
}

} // namespace

std::string ProgramaPrincipal_MensagemSemTrava(const std::string& pasta)
{
    return "Não foi possível iniciar o programa: a pasta\r\n\"" + pasta +
           "\"\r\nnão pode ser gravada (sem permissão ou disco cheio).\r\n"
           "Peça ao suporte que libere a gravação dessa pasta.";
}

void ProgramaPrincipal_FalhaNoInicio()
{
    g_falhaNoInicio = true;
}

bool ProgramaPrincipal_HouveFalhaNoInicio()
{
    return g_falhaNoInicio;
}

void ProgramaPrincipal_LimparFalhaNoInicio()
{
    g_falhaNoInicio = false;
}

bool ProgramaPrincipal_Iniciar(TInstanciaUnica& instancia)
{
    Application->Initialize();
    // The lock of the work root, not a window title: another program's window never blocks the start.
    if (!instancia.Adquirir()) {
        // No lock at all is no other copy: the folder is named, whatever the marker says.
        if (instancia.Recusa() == TInstanciaUnica::TRecusa::SemGravacao) {
            MessageBox(ProgramaPrincipal_MensagemSemTrava(instancia.PastaTrava()), "Erro", MB_OK | MB_ICONERROR);
            ProgramaPrincipal_FalhaNoInicio();
            return false;
        }
        if (!QFileInfo::exists(QString::fromStdString(CaminhoReal(vArqInstancias)))) {
            MessageBox(kProgramaOutraCopia, "Informacao", MB_OK | MB_ICONINFORMATION);
            return false;
        }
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
        return g_falhaNoInicio ? 1 : 0;
    Application->Run();
    // Cut short with the main form still open: its close records the logout before the connection goes.
    if (g_fimPedido && frmPrincipal)
        frmPrincipal->Close();
    // A background update still working must end with the forms it reports to, and never be cut off halfway.
    core::Atualizacao_AguardarSegundoPlano();
    ProgramaPrincipal_Finalizar();
    return g_falhaNoInicio ? 1 : 0;
}

} // namespace shell
