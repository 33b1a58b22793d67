// Brivalto - document follow-up program in the notification area.
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaAtualizarPrograma.h"
#include "core/bibliotecaMensagens.h"
#include "fechamento/uFecharVendaDocumentoDevido.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/uNFContigencia.h"
#include "nfe/uNFContigenciaVigia.h"
#include "plataforma/dados/sinais.h"
#include "plataforma/sistema/Sinais.h"
#include "plataforma/vcl/vcl.h"
#include "plataforma/windows/InstanciaUnica.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include <QApplication>
#include <QTimer>
#include <clocale>
#include <QDateTime>
#include <QDir>

namespace {

// No message dialog here: every box of the shared units becomes a line of the program's log.
void EscreverNoLog(const std::string& tipo, const std::string& texto)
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
    if (!instancia.Adquirir())
        return 0;
    core::Mensagens_DestinoLog(EscreverNoLog);
    // The NF-e layer writes its messages to the same log and runs as this program's.
    nfe::vNFe_Brivalto = true;
    nfe::NFeMensagens_Definir(nfe::NFeMensagens_Log(EscreverNoLog));
    core::Atualizacao_DefinirPrograma(core::TProgramaAtualizacao::Brivalto);
    Application->Title("Brivalto");
    TForm* principal = nullptr;
    Application->CreateForm(principal);
    principal->Caption("Brivalto");
    // Its own NF-e service host, kept to the end.
    Application->CreateForm(nfe::FBibliotecaACBrNFe);
    // The station's database and its store: what the resend works on.
    if (!shell::LerConfiguracaoEstacaoAcompanhamento())
        return 1;
    Application->CreateForm(shell::DMMaster);
    try {
        shell::DMMaster->IBServer.Connect();
    } catch (const std::exception& e) {
        EscreverNoLog("Erro", e.what());
        return 1;
    }
    shell::Loja01_ParametrosCarregar(nullptr, shell::DMMaster->IBServer, shell::vCfg_LOJA);
    shell::Param01Modulo_Carregar(shell::DMMaster->IBServer, false);
    // Documents left pending (issued off line, or sent without an answer) are resent 10 s after the start and
    // then every ten minutes, each pass on the event loop.
    QTimer reenvio;
    QObject::connect(&reenvio, &QTimer::timeout, [&reenvio] {
        reenvio.setInterval(600000);
        // Sales saved without their document (a till stopped on its road ten minutes ago or more) get it first;
        // those that cannot reach the authority then wait with the others.
        fechamento::DocumentoDevido_EmitirTodos(nullptr, shell::vCfg_LOJA, shell::vCfg_Caixa_Num, 10);
        nfe::Thread_Nf_ContigenciaEnviar(shell::vCfg_LOJA);
    });
    reenvio.start(10000);
    // Between the cycle's passes, every 30 s: a document that went pending, or all of them once the authority
    // answers again, is resent at once rather than up to ten minutes later.
    nfe::TNFContigenciaVigia vigia;
    QTimer vigiar;
    QObject::connect(&vigiar, &QTimer::timeout, [&vigia] {
        nfe::TFBibliotecaACBrNFe* host = nfe::FBibliotecaACBrNFe;
        if (!host || host->vNF_Processando || host->vThread_NF_Processando)
            return;
        TIBCQuery lista(shell::DMMaster->IBServer);
        const std::set<std::string> pendentes = nfe::NFContigencia_Pendentes(*host, lista);
        if (vigia.PassarAgora(pendentes,
                              [host] { return nfe::NFContigencia_AutoridadeResponde(*host, shell::vCfg_LOJA); }))
            nfe::Thread_Nf_ContigenciaEnviar(shell::vCfg_LOJA);
    });
    vigiar.start(30000);
    // SIGTERM and SIGINT close the program as its own exit does.
    Motor_SinaisAoPrograma();
    Sinais_FimPedido([principal](int) { principal->Close(); });
    Application->Run();
    core::Atualizacao_AguardarSegundoPlano();
    return 0;
}
