/*
 * Keeps at most one resend thread, held in a global pointer, together with a mark on the global
 * host that says it is there. Starting creates the thread, raises the mark and resumes it;
 * finishing asks it to end, serves its queued calls until it has stopped, then deletes it and
 * lowers the mark. Restarting and stopping look at the thread's state first and then go through
 * those two. The pointer has no lock, so the calls belong on the user-interface thread.
 */
#include "acompanhamento/uThread_NFContigencia_Util.h"
#include "acompanhamento/uDmEscritorio.h"
#include "acompanhamento/uDmMaster.h"
#include "acompanhamento/uFrmAtualVud.h"
#include "nfe/uNFeServico.h"
#include "plataforma/sistema/Relogio.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include <QCoreApplication>
#include <QEventLoop>

namespace acompanhamento {

TThread_NFContigencia* vThread_NFContigencia = nullptr;

namespace {

// The global host's mark that a thread resends: the sales roads of this program leave the pending documents to it.
void ProcessandoMarcar(bool pProcessando)
{
    if (nfe::TNFeServico* global = nfe::NFeServico())
        global->vThread_NF_Processando = pProcessando;
}

} // namespace

TNFContigenciaPrograma NFContigencia_DoFormulario(TFrmAtualVud& pForm)
{
    // The connection pointer is taken once, here, while DmMaster is looked up again at each call;
    // without a DmMaster the answer is true.
    TNFContigenciaPrograma p;
    p.Conexao = DmEscritorio ? &DmEscritorio->ConexaoPrincipal : nullptr;
    p.EnvNotaEnvia = [](const std::string& pPedido) { return !DmMaster || DmMaster->EnvNotaEnvia(pPedido); };
    // The callbacks below hold this bare pointer, so the form must outlive any thread that can
    // still call them.
    TFrmAtualVud* form = &pForm;
    p.NFeDistribuicaoDFe_Checar = [form] { form->NFeDistribuicaoDFe_Checar(nullptr); };
    p.InicializarBarrasdePrograsso = [form](bool pHabilita, const std::string& pTitulo, int pProgresso,
                                            int pQtMaxRegistro) {
        form->InicializarBarrasdePrograsso(pHabilita, pTitulo, pProgresso, pQtMaxRegistro);
    };
    p.AddLog = [form](const std::string& pTextLog, bool pPularLinha) { form->AddLog(pTextLog, pPularLinha); };
    return p;
}

void NFContigencia_Iniciar(TForm* pForm)
{
    // A set pointer blocks a new start even when its thread has already ended, which is why
    // NFContigencia_Reiniciar finishes the old one first.
    if (vThread_NFContigencia || (!shell::vCfg_NFCe && !shell::vLojaMod_UtilizarNFe_Acbr))
        return;
    // A null or different form fails the cast and leaves the program defined earlier in place.
    if (auto* form = dynamic_cast<TFrmAtualVud*>(pForm))
        NFContigencia_ProgramaDefinir(NFContigencia_DoFormulario(*form));
    vThread_NFContigencia = new TThread_NFContigencia();
    // Raised before Resume, so the thread is never at work with the mark still down.
    ProcessandoMarcar(true);
    vThread_NFContigencia->Resume();
}

void NFContigencia_Reiniciar(TForm* pForm)
{
    nfe::TNFeServico* global = nfe::NFeServico();
    if ((global && global->vCertVencido) || nfe::vCertNumSerie.empty())
        return;
    if (vThread_NFContigencia) {
        if (vThread_NFContigencia->Estado() == tPlay)
            return;
        NFContigencia_Finalizar(pForm);
    }
    NFContigencia_Iniciar(pForm);
}

void NFContigencia_Parar(TForm* pForm)
{
    if (!vThread_NFContigencia)
        return;
    // In these two states the pointer and the mark stay set until NFContigencia_Finalizar is
    // called.
    const TThreadExecult estado = vThread_NFContigencia->Estado();
    if (estado == tExit || estado == tDestroy)
        return;
    vThread_NFContigencia->Terminate();
    NFContigencia_Finalizar(pForm);
}

void NFContigencia_Finalizar(TForm*)
{
    if (!vThread_NFContigencia)
        return;
    TThread_NFContigencia* thread = vThread_NFContigencia;
    thread->Terminate();
    // The thread may be waiting for a call it queued here: serving them lets it reach its next check.
    while (!thread->Suspended() && thread->Estado() != tDestroy) {
        // Clicks and keys stay queued meanwhile, so none of them can call back into these
        // functions while the thread is being taken down.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        Relogio::Atual().Dormir(10);
    }
    // The loop ends on a reported state, so the thread is still joined before its object is
    // deleted.
    thread->WaitFor();
    delete thread;
    vThread_NFContigencia = nullptr;
    ProcessandoMarcar(false);
    // What it queued last (progress off, a log line) shows before the caller goes on.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void NFContigencia_Acordar()
{
    if (vThread_NFContigencia && vThread_NFContigencia->Estado() == tPlay)
        vThread_NFContigencia->Acordar();
}

} // namespace acompanhamento
