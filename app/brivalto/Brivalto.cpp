// Brivalto - document follow-up program in the notification area.
#include "acompanhamento/bibliotecaSimples.h"
#include "acompanhamento/uDmEscritorio.h"
#include "acompanhamento/uFrmAtualVud.h"
#include "acompanhamento/uFrmSenhaN.h"
#include "acompanhamento/uThread_NFContigencia_Util.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaAtualizarPrograma.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaMensagens.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "fechamento/uFecharVendaDocumentoDevido.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/uNFContigencia.h"
#include "nfe/uNFContigenciaVigia.h"
#include "plataforma/dados/sinais.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Sinais.h"
#include "plataforma/vcl/vcl.h"
#include "plataforma/windows/InstanciaUnica.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "vendas/uFrmVendasCancelamento.h"
#include <QApplication>
#include <QTimer>
#include <clocale>
#include <QDateTime>
#include <QDir>

namespace {

using namespace acompanhamento;

// The program's message file, beside its log memo: what the memo shows is also kept on disk.
void EscreverNoArquivo(const std::string& tipo, const std::string& texto)
{
    const std::string log = "C:\\Mervan\\Log\\BrivaltoMensagens.txt";
    try {
        QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan\\Log")));
        const std::string hora = QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm:ss").toStdString();
        core::ArquivoTexto_Adicionar(log, hora + " " + tipo + ": " + texto, true);
    } catch (const std::exception&) {
        // a log that cannot be written loses the line, not the program
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Before any thread: the end requests wait for the program, never for a library's handler.
    Sinais_Reservar();
    QApplication qt(argc, argv);
    // The toolkit takes the station's locale; numbers written and read as text keep the dot.
    std::setlocale(LC_NUMERIC, "C");
    Application->Initialize();
    // One copy per work root: the sales program's hooks read this lock to know it runs.
    TInstanciaUnica instancia(nfe::cAcompanhamentoPrograma);
    if (!instancia.Adquirir()) {
        if (instancia.Recusa() == TInstanciaUnica::TRecusa::OutraCopia)
            Msg_InformacaoSimples(cMsgOutraCopia);
        return 0;
    }
    // No message dialog here: every box of the shared units becomes a line of the log memo and of the file.
    const TEscritorDoLog noLog = Acompanhamento_DefinirModos(EscreverNoArquivo);
    // The NF-e layer writes its messages to the same log and runs as this program's.
    nfe::vNFe_Brivalto = true;
    nfe::NFeMensagens_Definir(nfe::NFeMensagens_Log(noLog));
    // A document its resend finds cancelled at the authority cancels its sale here too, as in the sales program.
    nfe::vNFeCancelamentoCompletar = &vendas::Cancelamento_CompletarDaAutoridade;
    core::Atualizacao_DefinirPrograma(core::TProgramaAtualizacao::Brivalto);
    Application->Title(cTituloPrograma);
    Application->CreateForm(farmacia::DmEPharmaWeb);
    try {
        Application->CreateForm(FrmAtualVud);
    } catch (const EAbort&) {
        // the station configuration is missing: said, and the program ends
        return 1;
    }
    // Hidden at the start; the creation shows it itself when the start-up stopped at the connection.
    Application->ShowMainForm(false);
    Application->CreateForm(nfe::FBibliotecaACBrNFe);
    Application->CreateForm(FrmSenhaN);
    Application->CreateForm(core::frmBibliotecaDisco);
    if (FrmAtualVud->vIniciado) {
        // Sales saved without their document (a till stopped on its road ten minutes ago or more) get it 10 s
        // after the start and then every ten minutes; those that cannot reach the authority are then pending and
        // the resend thread takes them.
        auto* devidos = new QTimer(&qt);
        QObject::connect(devidos, &QTimer::timeout, [devidos] {
            devidos->setInterval(600000);
            fechamento::DocumentoDevido_EmitirTodos(nullptr, shell::vCfg_LOJA, shell::vCfg_Caixa_Num, 10);
        });
        devidos->start(10000);
        // Between the thread's cycles, every 30 s: a document that went pending, or all of them once the authority
        // answers again, wakes the thread, so it is resent at once rather than up to ten minutes later.
        auto* vigia = new nfe::TNFContigenciaVigia();
        auto* vigiar = new QTimer(&qt);
        QObject::connect(vigiar, &QTimer::timeout, [vigia] {
            nfe::TFBibliotecaACBrNFe* host = nfe::FBibliotecaACBrNFe;
            if (!host || host->vNF_Processando || !shell::DMMaster || !vThread_NFContigencia)
                return;
            TIBCQuery lista(shell::DMMaster->IBServer);
            const std::set<std::string> pendentes = nfe::NFContigencia_Pendentes(*host, lista);
            if (vigia->PassarAgora(pendentes,
                                   [host] { return nfe::NFContigencia_AutoridadeResponde(*host, shell::vCfg_LOJA); }))
                NFContigencia_Acordar();
        });
        vigiar->start(30000);
    }
    // SIGTERM and SIGINT end the session: the work stopped, no exit password asked.
    Motor_SinaisAoPrograma();
    Sinais_FimPedido([](int) {
        if (FrmAtualVud)
            FrmAtualVud->EncerrarSessao();
        else
            Application->Terminate();
    });
    Application->Run();
    core::Atualizacao_AguardarSegundoPlano();
    return 0;
}
