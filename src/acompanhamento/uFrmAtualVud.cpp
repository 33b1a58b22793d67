// uFrmAtualVud.cpp
#include "acompanhamento/uFrmAtualVud.h"
#include "acompanhamento/bibliotecaSimples.h"
#include "acompanhamento/uDmEscritorio.h"
#include "acompanhamento/uFrmEntradaDeProdutos_NFeOnline.h"
#include "acompanhamento/uFrmSenhaN.h"
#include "acompanhamento/uThread_NFContigencia_Util.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Bandeja.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uPastasSistema.h"
#include <QCoreApplication>
#include <cstdio>

namespace acompanhamento {

// Set at the top of FormCreate and not by the constructor. The log writers, which may be called
// before the form exists, test it on each call.
TFrmAtualVud* FrmAtualVud = nullptr;
TFrmMiniProgresso* FrmMiniProgresso = nullptr;
// Static, so it is shared by the ePharma timer and every download gate: while one of them works,
// the other gives up its turn.
std::atomic<bool> TPortaoDownload::vTimerEPharmaTimer_Processando{false};

namespace {

constexpr TDateTime cMeiaHora = 30.0 / 1440.0;

// A whole number with the thousands grouped, blanks in front up to 7 characters.
std::string Numero7(int n)
{
    // 42 gets five blanks in front; a text already longer than 7 characters is kept whole, not
    // cut.
    std::string t = core::FormataFloatCasas(0, n, true);
    if (t.size() < 7)
        t.insert(0, 7 - t.size(), ' ');
    return t;
}

} // namespace

TEscritorDoLog Acompanhamento_DefinirModos(TEscritorDoLog pArquivo)
{
    // The file writer is captured by copy and called first, so a message reaches it even when
    // there is no form to show it.
    TEscritorDoLog noLog = [pArquivo](const std::string& tipo, const std::string& texto) {
        if (pArquivo)
            pArquivo(tipo, texto);
        if (FrmAtualVud)
            FrmAtualVud->AddLog(texto);
    };
    core::Mensagens_DestinoLog(noLog);
    core::Sql_ErroNoPrograma = [](const std::string& texto) {
        if (FrmAtualVud)
            FrmAtualVud->Memo2_Adicionar(texto);
    };
    core::vSemDataDeTrabalho = true;
    // The module is looked up at each call, so this can be set before DmEscritorio exists; until
    // then the answer is null.
    core::SqlFD_Principal = [] { return DmEscritorio ? &DmEscritorio->ConexaoPrincipal : nullptr; };
    return noLog;
}

void NaTelaPrincipal(std::function<void()> pChamada)
{
    // On the interface thread the call runs at once and is finished on return.
    if (!core::Interface_ForaDaThread()) {
        pChamada();
        return;
    }
    // With the application object going away, the call is dropped.
    if (QCoreApplication::closingDown())
        return;
    // From another thread the call is only queued and this returns before it has run. What it uses
    // must therefore be captured by value, and the caller cannot count on its effect yet.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(pChamada), Qt::QueuedConnection);
}

// ---------------------------------------------------------------- the download gate

bool TPortaoDownload::Ocupado_Tomar()
{
    bool livre = false;
    // Test and set are one atomic step, so of two threads asking together only one gets true. It
    // never waits.
    return vTimerEPharmaTimer_Processando.compare_exchange_strong(livre, true);
}

// There is no check of who holds the flag, so it is called only after a successful Ocupado_Tomar,
// or by Iniciar to start from a free state.
void TPortaoDownload::Ocupado_Liberar() { vTimerEPharmaTimer_Processando = false; }

bool TPortaoDownload::Checar(const std::function<void()>& pBaixar)
{
    // The shared flag is taken first, so the rest time below is compared and moved by one caller
    // at a time.
    if (!Ocupado_Tomar())
        return false;
    // Releases the flag on every way out from here, exceptions included. It is declared after the
    // take, so a failed take does not release what somebody else holds.
    struct TLibera {
        ~TLibera() { Ocupado_Liberar(); }
    } libera;
    // A moment equal to the rest time passes, which lets the first check after FormCreate through.
    if (Relogio::Atual().Agora() < vFrmEntradaDeProdutos_NFeOnline_TimeRest)
        return false;
    bool livre = false;
    // This second flag marks the download itself.
    if (!vFrmEntradaDeProdutos_NFeOnline_Processando.compare_exchange_strong(livre, true))
        return false;
    // Destroyed before libera, so the download mark is gone by the time the shared flag is free
    // again.
    struct TFim {
        std::atomic<bool>& processando;
        ~TFim() { processando = false; }
    } fim{vFrmEntradaDeProdutos_NFeOnline_Processando};
    // Set before the download starts, so one that fails or throws also waits: begun at 10:00, the
    // next is possible from 10:30, however the first one ended.
    vFrmEntradaDeProdutos_NFeOnline_TimeRest = Relogio::Atual().Agora() + cMeiaHora;
    if (pBaixar)
        pBaixar();
    // True says that the turn was used, not that the download succeeded.
    return true;
}

// ---------------------------------------------------------------- texts

std::string Progresso_Legenda(const std::string& pTitulo, int pProgresso, int pQtMaxRegistro)
{
    // A negative progress asks for the title alone, without counters.
    if (pTitulo.empty() || pProgresso < 0)
        return pTitulo;
    // Both numbers have the same minimum width, so the caption does not shift as the count grows:
    // progress 5 of 120 is written with six and four blanks in front.
    return pTitulo + " [ " + Numero7(pProgresso) + "/" + Numero7(pQtMaxRegistro) + " ]";
}

std::string Log_Linha(TDateTime pMomento, const std::string& pTexto)
{
    const TDataPartes d = DecodeDate(pMomento);
    char dia[16];
    // Gives "dd.mm.yyyy"; the finished line reads "[dd.mm.yyyy-hh:mm:ss] - text".
    std::snprintf(dia, sizeof dia, "%02d.%02d.%04d", d.dia, d.mes, d.ano);
    return std::string("[") + dia + "-" + Hora_Texto(pMomento) + "] - " + pTexto;
}

// ---------------------------------------------------------------- the main form

TFrmAtualVud::TFrmAtualVud(TComponent* AOwner) : TForm(AOwner)
{
    // The constructor only builds the controls and connects their events; settings, database and
    // timers are started by FormCreate, when OnCreate fires.
    Name("FrmAtualVud");
    Caption("Atualizador de Dados");
    SetBounds(0, 0, 640, 440);
    Position(poScreenCenter);
    m_bandeja = new TIconeBandeja(this);

    PnlProgressBar = core::Controle_Nomeado<TPanel>(this, "PnlProgressBar", 0, 380, 640, 34);
    PnlProgressBar->Align(alBottom);
    PnlProgressBar->Caption("");
    Lbl_Cliente = core::Controle_Nomeado<TLabel>(PnlProgressBar, "Lbl_Cliente", 8, 2, 620, 14);
    Lbl_Cliente->AutoSize(false);
    Lbl_Cliente->Alignment(taCenter);
    GaugeImportacao = core::Controle_Nomeado<TGauge>(PnlProgressBar, "GaugeImportacao", 8, 18, 620, 12);
    GaugeImportacao->Color(clNavy);

    TPanel* status = core::Controle_Nomeado<TPanel>(this, "PnlStatus", 0, 414, 640, 22);
    status->Align(alBottom);
    status->Caption("");
    LblMsgUser = core::Controle_Nomeado<TLabel>(status, "LblMsgUser", 8, 4, 300, 14);
    LblTimerProd01Import = core::Controle_Nomeado<TLabel>(status, "LblTimerProd01Import", 380, 4, 180, 14);
    LblEnviar = core::Controle_Nomeado<TLabel>(status, "LblEnviar", 580, 4, 50, 14);
    LblEnviar->Caption("Enviar");

    // The order of the two pages matters: the handlers below switch by index, 0 for the log and 1
    // for the settings.
    Notebook1 = core::Controle_Nomeado<TNotebook>(this, "Notebook1", 0, 0, 640, 380);
    Notebook1->Pages().Add("Principal");
    Notebook1->Pages().Add("Configuracao");
    Notebook1->Align(alClient);

    // Page 0: the buttons, the log and the failing statements.
    TPage* principal = Notebook1->Page(0);
    TPanel* botoes = core::Controle_Nomeado<TPanel>(principal, "PnlBotoes", 0, 0, 640, 36);
    botoes->Align(alTop);
    botoes->Caption("");
    BtnMinimizarParaBandeija = core::Controle_Nomeado<TSpeedButton>(botoes, "BtnMinimizarParaBandeija", 4, 3, 110, 30);
    BtnMinimizarParaBandeija->Caption("Minimizar");
    SpeedButton10 = core::Controle_Nomeado<TSpeedButton>(botoes, "SpeedButton10", 118, 3, 110, 30);
    SpeedButton10->Caption("Configuração");
    SpeedButton5 = core::Controle_Nomeado<TSpeedButton>(botoes, "SpeedButton5", 526, 3, 110, 30);
    SpeedButton5->Caption("&Sair");
    // Filled by Memo2_Adicionar, while AddLog writes to Memo1.
    Memo2 = core::Controle_Nomeado<TMemo>(principal, "Memo2", 0, 290, 640, 90);
    Memo2->Align(alBottom);
    Memo2->ReadOnly(true);
    Memo2->ScrollBars(ssVertical);
    Memo1 = core::Controle_Nomeado<TMemo>(principal, "Memo1", 0, 36, 640, 254);
    Memo1->Align(alClient);
    Memo1->ReadOnly(true);
    Memo1->ScrollBars(ssVertical);

    // Page 1: the four settings.
    TPage* config = Notebook1->Page(1);
    cbConfigReceberArquivos_Ativado = core::Controle_Nomeado<TCheckBox>(config, "cbConfigReceberArquivos_Ativado",
                                                                        16, 16, 300, 20);
    cbConfigReceberArquivos_Ativado->Caption("Receber");
    cbConfigReceberArquivos_IniPrg = core::Controle_Nomeado<TCheckBox>(config, "cbConfigReceberArquivos_IniPrg", 16,
                                                                       44, 420, 20);
    cbConfigReceberArquivos_IniPrg->Caption("Efetuar \"Carga do inicio do dia\" ao abrir programa");
    lblPasta = core::Controle_Nomeado<TLabel>(config, "lblPasta", 16, 76, 200, 14);
    lblPasta->Caption("Pasta dos arquivos");
    edtConfigReceberArquivos_Path = core::Controle_Nomeado<TDirectoryEdit>(config, "edtConfigReceberArquivos_Path",
                                                                           16, 92, 500, 24);
    lblIntervalo = core::Controle_Nomeado<TLabel>(config, "lblIntervalo", 16, 126, 200, 14);
    lblIntervalo->Caption("Intervalo");
    edtConfigReceberArquivos_Intervalo =
        core::Controle_Nomeado<TDateTimePicker>(config, "edtConfigReceberArquivos_Intervalo", 16, 142, 120, 24);
    edtConfigReceberArquivos_Intervalo->Kind(dtkTime);
    SpeedButton8 = core::Controle_Nomeado<TSpeedButton>(config, "SpeedButton8", 16, 186, 110, 30);
    SpeedButton8->Caption("Salvar");
    SpeedButton9 = core::Controle_Nomeado<TSpeedButton>(config, "SpeedButton9", 132, 186, 110, 30);
    SpeedButton9->Caption("&Cancelar");

    PopupMenu1 = new TPopupMenu(this);
    auto* mostrar = new TMenuItem(this);
    mostrar->Caption("Mostrar Tela");
    mostrar->OnClick = [this](TObject* s) { MostrarTela1Click(s); };
    PopupMenu1->Items().Add(mostrar);
    auto* linha = new TMenuItem(this);
    linha->Caption("-");
    PopupMenu1->Items().Add(linha);

    ApplicationEvents1 = new TApplicationEvents(this);
    // An exception that reaches the application goes to the log in Memo1, so an unattended program
    // is not held up by a message box.
    ApplicationEvents1->OnException = [this](TObject* s, const std::exception& e) { ApplicationEvents1Exception(s, e); };
    TimerEnviar = new TTimer(this);
    // Both timers are created switched off, so neither fires before Iniciar has the connections
    // ready.
    TimerEnviar->Enabled(false);
    TimerEnviar->Interval(cIntervaloTimerEnviar);
    TimerEnviar->OnTimer = [this](TObject* s) { TimerEnviarTimer(s); };
    Timer_ePharma = new TTimer(this);
    Timer_ePharma->Enabled(false);
    Timer_ePharma->Interval(cIntervaloEPharma);
    Timer_ePharma->OnTimer = [this](TObject* s) { Timer_ePharmaTimer(s); };

    m_bandeja->OnDuploClique = [this] { MostrarTela1Click(this); };
    m_bandeja->OnMenu = [this](int x, int y) { PopupMenu1->Popup(x, y); };
    BtnMinimizarParaBandeija->OnClick = [this](TObject* s) { BtnMinimizarParaBandeijaClick(s); };
    SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
    SpeedButton10->OnClick = [this](TObject* s) { SpeedButton10Click(s); };
    SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
    SpeedButton9->OnClick = [this](TObject* s) { SpeedButton9Click(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

TFrmAtualVud::~TFrmAtualVud()
{
    // Called directly, while the members of the form and the global pointer still stand; the
    // pointer is cleared afterwards.
    FormDestroy(this);
    if (FrmAtualVud == this)
        FrmAtualVud = nullptr;
}

void TFrmAtualVud::FormCreate(TObject*)
{
    // Comes first because the steps below report through this pointer.
    FrmAtualVud = this;
    // The form is created here so that NFeDistribuicaoDFe_Checar finds it when a download is due.
    Form_CriarUmaVez(FrmEntradaDeProdutos_NFeOnline);
    // The download may start at the first check.
    vPortao.vFrmEntradaDeProdutos_NFeOnline_TimeRest = Relogio::Atual().Agora();
    vPortao.vFrmEntradaDeProdutos_NFeOnline_Processando = false;
    shell::Pastas_CriarAcompanhamento();
    LblMsgUser->Caption("");
    Memo2->Clear();
    LblTimerProd01Import->Caption("");
    // Has to come before Iniciar: connecting the office module needs the station's record. Without
    // it the program is told to end and Abort leaves the start-up at once.
    if (!shell::LerConfiguracaoEstacaoAcompanhamento()) {
        Msg_ErroSimples(cMsgSemConfiguracao);
        if (Application)
            Application->Terminate();
        Abort();
    }
    try {
        Iniciar();
    } catch (const EAbort&) {
        // An abort is passed on to the caller without a log entry, unlike the failures below.
        throw;
    } catch (const std::exception& e) {
        // The start-up stops where it failed: the error in the log, nothing scheduled, the form shown.
        TimerEnviar->Enabled(false);
        Timer_ePharma->Enabled(false);
        ApplicationEvents1Exception(this, e);
        WindowState(wsNormal);
        Show();
    }
}

void TFrmAtualVud::Iniciar()
{
    // The global is set only after DoCreate succeeded. If the connection test throws, the module
    // is deleted, the pointer stays null, and FormCreate logs the error.
    if (!DmEscritorio) {
        auto* dm = new TDmEscritorio(Application);
        try {
            dm->DoCreate();
        } catch (...) {
            delete dm;
            throw;
        }
        DmEscritorio = dm;
    }
    // The NF-e layer and the store register read the station's database through the first stack.
    if (!shell::DMMaster)
        Application->CreateForm(shell::DMMaster);
    shell::DMMaster->IBServer.Connect();
    // The flag is static and must be free here, or the direct call to Timer_ePharmaTimer below
    // would return without doing its work.
    TPortaoDownload::Ocupado_Liberar();
    Timer_ePharma->Enabled(false);
    if (farmacia::DmEPharmaWeb && farmacia::DmEPharmaWeb->ePharmaExiste()) {
        Timer_ePharma->Interval(cIntervaloEPharma);
        Timer_ePharma->Enabled(true);
        // The first run is made now; the timer would bring it only after a full interval.
        Timer_ePharmaTimer(this);
    }
    TimerEnviar->Enabled(false);
    // Read before the timer is switched on, so the first cycle already finds the settings of the
    // file.
    ConfigReceberArquivos_Ler();
    TimerEnviar->Enabled(true);
    TimerCadastroProd01Zerar();
    Memo1->Clear();
    Notebook1->PageIndex(0);
    // True means idle: the exit button is enabled and the progress panel hidden.
    HabilitarTimerS(true);
    // A store that cannot be loaded is said (by the loader) and the start-up goes on.
    if (shell::Loja01_ParametrosCarregar(this, shell::DMMaster->IBServer, shell::vCfg_LOJA))
        shell::Param01Modulo_Carregar(shell::DMMaster->IBServer, false);
    // A successful start ends with the window out of the way; only a failed one leaves it open,
    // through FormCreate.
    BtnMinimizarParaBandeijaClick(this);
    // Reached only when nothing above threw, so it marks a complete start.
    vIniciado = true;
    ProximaExecucao_Definir(Relogio::Atual().Agora());
    TimerEnviar->Enabled(true);
}

void TFrmAtualVud::FormClose(TObject*, TCloseAction& Action)
{
    // The worker is stopped before the password is asked, so it does not go on behind the dialog.
    // Each way out below then either leaves it stopped or starts it again.
    NFContigencia_Parar(this);
    // A session end closes without the password: nobody is there to give it.
    if (m_sessaoEncerrando || (Application && Application->FimPedido())) {
        // The worker is not finished here; FormDestroy does that when the form goes.
        IconTrayDestroy();
        return;
    }
    // The password form is created at the first closing and reused after a refusal.
    if (!FrmSenhaN)
        Form_CriarUmaVez(FrmSenhaN);
    if (FrmSenhaN->ShowModal() == mrOk) {
        NFContigencia_Finalizar(this);
        IconTrayDestroy();
        return;
    }
    // Without the right answer the close is undone: the worker starts again and caNone keeps the
    // form open.
    NFContigencia_Reiniciar(this);
    Action = caNone;
}

void TFrmAtualVud::FormDestroy(TObject*)
{
    // Nothing is left running on a form that goes.
    NFContigencia_Finalizar(this);
    delete FrmEntradaDeProdutos_NFeOnline;
    // Set to null so that a second run, from the destructor, deletes nothing twice.
    FrmEntradaDeProdutos_NFeOnline = nullptr;
    IconTrayDestroy();
    delete FrmMiniProgresso;
    FrmMiniProgresso = nullptr;
}

void TFrmAtualVud::EncerrarSessao()
{
    // Set before Close, because FormClose reads it to skip the password.
    m_sessaoEncerrando = true;
    TimerEnviar->Enabled(false);
    Timer_ePharma->Enabled(false);
    Close();
}

void TFrmAtualVud::TimerEnviarTimer(TObject*)
{
    // The timer switches itself off, so one enabling gives one start and ticks do not pile up on a
    // running worker.
    TimerEnviar->Enabled(false);
    NFContigencia_Iniciar(this);
}

void TFrmAtualVud::Timer_ePharmaTimer(TObject*)
{
    // With the flag held, by a download for instance, this tick is skipped and the next one tries
    // again.
    if (!TPortaoDownload::Ocupado_Tomar())
        return;
    struct TLibera {
        ~TLibera() { TPortaoDownload::Ocupado_Liberar(); }
    } libera;
    // The log gets a line only when a table was really produced.
    if (farmacia::DmEPharmaWeb && farmacia::DmEPharmaWeb->TabelaDePrecos_Gerar(this, false))
        AddLog(cMsgTabelaEPharma);
}

void TFrmAtualVud::NFeDistribuicaoDFe_Checar(TObject* Sender)
{
    // Called from a worker, the method queues itself for the interface thread and returns; the
    // gate and the form are then touched there only.
    if (core::Interface_ForaDaThread())
        return NaTelaPrincipal([this, Sender] { NFeDistribuicaoDFe_Checar(Sender); });
    // The answer is not used: a refused turn is simply left to the next check. The form is looked
    // up when the download starts, not when it was asked for.
    vPortao.Checar([] {
        if (FrmEntradaDeProdutos_NFeOnline)
            FrmEntradaDeProdutos_NFeOnline->NFeDistribuicaoDFe("");
    });
}

void TFrmAtualVud::AddLog(const std::string& pTextLog, bool pPularLinha)
{
    // The text is copied into the queued call, since the caller's string may be gone when it runs.
    if (core::Interface_ForaDaThread())
        return NaTelaPrincipal([this, pTextLog, pPularLinha] { AddLog(pTextLog, pPularLinha); });
    // The blank line separates entries, so it is left out while the log is empty.
    if (pPularLinha && !Memo1->Text().empty())
        Memo1->Lines().Add("");
    // The stamp is taken when the line is added; for a call from a worker that is slightly after
    // the event.
    Memo1->Lines().Add(Log_Linha(Relogio::Atual().Agora(), pTextLog));
    Memo1->RolarLinhas(10);
}

void TFrmAtualVud::Memo2_Adicionar(const std::string& pTexto)
{
    if (core::Interface_ForaDaThread())
        return NaTelaPrincipal([this, pTexto] { Memo2_Adicionar(pTexto); });
    Memo2->Lines().Add(pTexto);
}

void TFrmAtualVud::InicializarBarrasdePrograsso(bool pHabilita, const std::string& pTitulo, int pProgresso,
                                                 int pQtMaxRegistro)
{
    if (core::Interface_ForaDaThread())
        return NaTelaPrincipal([=, this] { InicializarBarrasdePrograsso(pHabilita, pTitulo, pProgresso, pQtMaxRegistro); });
    const std::string legenda = Progresso_Legenda(pTitulo, pProgresso, pQtMaxRegistro);
    // Without a title, or with a negative progress, there is nothing to measure and only the
    // caption is used.
    const bool comMedidor = !pTitulo.empty() && pProgresso >= 0;
    PnlProgressBar->Visible(pHabilita);
    Lbl_Cliente->Caption(legenda);
    GaugeImportacao->Visible(comMedidor);
    GaugeImportacao->MaxValue(pQtMaxRegistro);
    GaugeImportacao->Progress(pProgresso);
    // When the user cannot see the main window, the progress goes to the small floating one
    // instead.
    const bool escondido = !Showing() || WindowState() == wsMinimized;
    if (!escondido) {
        // Drawn at once, since long work on this thread may keep the message loop from doing it.
        Repaint();
        return;
    }
    if (!pHabilita) {
        // The end of the work removes the floating window; the next progress creates a new one.
        // Deleting null does nothing.
        delete FrmMiniProgresso;
        FrmMiniProgresso = nullptr;
        return;
    }
    // Created at the first progress and reused for the following ones.
    if (!FrmMiniProgresso) {
        FrmMiniProgresso = new TFrmMiniProgresso(Application);
        FrmMiniProgresso->FormStyle(fsStayOnTop);
        // Lower right corner, 20 from the edge and 60 from the bottom: on a 1920 by 1080 screen
        // the window of 254 by 20 stands at 1646, 1000.
        FrmMiniProgresso->Left(Screen->Width() - FrmMiniProgresso->Width() - 20);
        FrmMiniProgresso->Top(Screen->Height() - FrmMiniProgresso->Height() - 60);
        FrmMiniProgresso->Show();
    }
    FrmMiniProgresso->Lbl_Cliente->Caption(legenda);
    FrmMiniProgresso->GaugeImportacao->Visible(!pTitulo.empty());
    FrmMiniProgresso->GaugeImportacao->MaxValue(pQtMaxRegistro);
    FrmMiniProgresso->GaugeImportacao->Progress(pProgresso);
    FrmMiniProgresso->Repaint();
}

void TFrmAtualVud::HabilitarTimerS(bool pHabilita)
{
    if (core::Interface_ForaDaThread())
        return NaTelaPrincipal([this, pHabilita] { HabilitarTimerS(pHabilita); });
    // The exit button and the progress panel are opposites: while work runs, the user cannot leave
    // by the button.
    SpeedButton5->Enabled(pHabilita);
    PnlProgressBar->Enabled(!pHabilita);
    // The bar is hidden for both values; work that wants it shows it with its own first progress.
    InicializarBarrasdePrograsso(false, "", 0, 0);
}

void TFrmAtualVud::BtnMinimizarParaBandeijaClick(TObject*)
{
    // Without a notification area (a bare X server) the window is minimised instead of hidden.
    if (TIconeBandeja::Disponivel()) {
        // The hidden window can be reached again only through the tray icon, which is therefore
        // added right away.
        Hide();
        IconTrayCreate();
    } else {
        WindowState(wsMinimized);
        Show();
    }
}

// Goes through FormClose, so the password is asked here as well.
void TFrmAtualVud::SpeedButton5Click(TObject*) { Close(); }

void TFrmAtualVud::SpeedButton10Click(TObject*)
{
    // The worker rests while the settings are edited. The fields are refilled from vConfig, so
    // editing starts from the values in force; Salvar or Cancelar leads back.
    NFContigencia_Parar(this);
    ConfigReceberArquivos_Mostrar();
    Notebook1->PageIndex(1);
}

void TFrmAtualVud::SpeedButton8Click(TObject*)
{
    if (!Intervalo_Validar())
        return;
    ConfigReceberArquivos_Gravar();
    // ConfigReceberArquivos_Gravar returns nothing, but it goes to page 0 only after a successful
    // write. If page 1 is still showing, the worker stays stopped and the user can correct the
    // entry.
    if (Notebook1->PageIndex() == 0)
        NFContigencia_Reiniciar(this);
}

void TFrmAtualVud::SpeedButton9Click(TObject*)
{
    // Puts the held values back over what was typed, so nothing of a cancelled edit remains on the
    // page.
    ConfigReceberArquivos_Mostrar();
    NFContigencia_Reiniciar(this);
    Notebook1->PageIndex(0);
    HabilitarTimerS(true);
}

void TFrmAtualVud::MostrarTela1Click(TObject*)
{
    // The state is restored before showing, because the window may be minimised and not only
    // hidden.
    WindowState(wsNormal);
    Show();
    BringToFront();
}

void TFrmAtualVud::ApplicationEvents1Exception(TObject*, const std::exception& E) { AddLog(E.what()); }

void TFrmAtualVud::ConfigReceberArquivos_Ler()
{
    // Ler keeps the held value for a key it cannot use, so the page shows the values in force and
    // not the raw text of the file.
    vConfig.Ler(cArquivoConfiguracao);
    ConfigReceberArquivos_Mostrar();
}

void TFrmAtualVud::ConfigReceberArquivos_Mostrar()
{
    cbConfigReceberArquivos_Ativado->Checked(vConfig.Ativado);
    cbConfigReceberArquivos_IniPrg->Checked(vConfig.IniPrg);
    edtConfigReceberArquivos_Path->Text(vConfig.Path);
    edtConfigReceberArquivos_Intervalo->Time(vConfig.Intervalo);
}

void TFrmAtualVud::ConfigReceberArquivos_Gravar()
{
    // The new values are collected apart and replace vConfig only after the file is written; on a
    // failure, memory and file both keep the old settings.
    TConfigReceberArquivos novo;
    novo.Ativado = cbConfigReceberArquivos_Ativado->Checked();
    novo.IniPrg = cbConfigReceberArquivos_IniPrg->Checked();
    novo.Path = edtConfigReceberArquivos_Path->Text();
    novo.Intervalo = edtConfigReceberArquivos_Intervalo->Time();
    // What the file cannot keep is said before anything is written, and the page stays as typed.
    if (!Config_TextoGravavel(novo.Path)) {
        Msg_InformacaoFormSimples(this, cMsgPastaInvalida);
        if (edtConfigReceberArquivos_Path->CanFocus())
            edtConfigReceberArquivos_Path->SetFocus();
        return;
    }
    if (!novo.Gravar(cArquivoConfiguracao)) {
        Msg_InformacaoFormSimples(this, cMsgConfigNaoGravada);
        return;
    }
    // From here on the new settings are in force; the change of page also tells SpeedButton8Click
    // that the save succeeded.
    vConfig = novo;
    Notebook1->PageIndex(0);
    HabilitarTimerS(true);
}

bool TFrmAtualVud::Intervalo_Validar()
{
    // Compared in the form the file gets, so what is refused is exactly what would be written as
    // zero; 00:00:01 passes.
    const std::string t = Hora_Texto(edtConfigReceberArquivos_Intervalo->Time());
    if (t != "00:00:00")
        return true;
    Msg_InformacaoFormSimples(this, "O campo Intervalo não pode ser '" + t + "'!");
    if (edtConfigReceberArquivos_Intervalo->CanFocus())
        edtConfigReceberArquivos_Intervalo->SetFocus();
    return false;
}

void TFrmAtualVud::TimerCadastroProd01Zerar()
{
    vTimerReceber_Prod01 = 0;
    // Counts one second straight away, so the label starts at 00:00:01 and not at zero.
    TimerCadastroProd01Incrementar();
}

void TFrmAtualVud::TimerCadastroProd01Incrementar()
{
    // One second is added per call, whatever time has really passed; the value is right only if
    // the calls come a second apart.
    vTimerReceber_Prod01 += EncodeTime(0, 0, 1);
    LblTimerProd01Import->Caption("Produtos ......: " + Hora_Texto(vTimerReceber_Prod01));
}

void TFrmAtualVud::IconTrayCreate() { m_bandeja->Adicionar(cDicaBandeja); }

void TFrmAtualVud::IconTrayDestroy()
{
    // Called on closing and again on destruction, so it has to bear being repeated.
    if (m_bandeja)
        m_bandeja->Remover();
}

// ---------------------------------------------------------------- the floating progress

TFrmMiniProgresso::TFrmMiniProgresso(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmMiniProgresso");
    Caption("Progresso");
    // The window has no border, so the controls fill it exactly: the label takes 14 of the 20 in
    // height, and the gauge starts at 15 with 5.
    BorderStyle(bsNone);
    SetBounds(0, 0, 254, 20);
    Color(clSilver);
    Lbl_Cliente = core::Controle_Nomeado<TLabel>(this, "Lbl_Cliente", 0, 0, 254, 14);
    Lbl_Cliente->AutoSize(false);
    Lbl_Cliente->Alignment(taCenter);
    GaugeImportacao = core::Controle_Nomeado<TGauge>(this, "GaugeImportacao", 0, 15, 254, 5);
    GaugeImportacao->Color(clNavy);
}

TFrmMiniProgresso::~TFrmMiniProgresso()
{
    // Application owns this form and may delete it by itself; clearing the pointer here keeps
    // FormDestroy and the progress method from using a dead one.
    if (FrmMiniProgresso == this)
        FrmMiniProgresso = nullptr;
}

} // namespace acompanhamento
