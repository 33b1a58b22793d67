// uFrmAtualVud.h - the follow-up program's main form "Atualizador de Dados": its log, the settings page, the
// tray icon, the e-Pharma price-list timer and the gate of the supplier-document download. It is also the
// message sink of the program: the shared units write into its log (AddLog) and the failing statements of the
// database routines into Memo2.
//
// AddLog, Memo2_Adicionar, InicializarBarrasdePrograsso, HabilitarTimerS and NFeDistribuicaoDFe_Checar may be
// called from any thread: off the user-interface thread they are queued to it (NaTelaPrincipal), in the order
// of the calls, and return at once.
#pragma once
#include "acompanhamento/uConfigReceberArquivos.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/AppEvnts.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/FileCtrl.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Menus.h"
#include "plataforma/vcl/StdCtrls.h"
#include <atomic>
#include <functional>
#include <string>

class TIconeBandeja;

namespace acompanhamento {

inline constexpr const char* cTituloPrograma = "DFe Brivalto";
inline constexpr const char* cMsgOutraCopia = "Você não pode executar outra cópia do aplicativo";
inline constexpr const char* cMsgSemConfiguracao =
    "Erro de inicialização do Banco de Dados. Execute o Mervan Config";
inline constexpr const char* cDicaBandeja = "Brivalto NFe/NFCe";
inline constexpr const char* cMsgTabelaEPharma = "Tabela de preços foi gerada para ePharma";
inline constexpr const char* cMsgPastaInvalida =
    "O campo Pasta dos arquivos tem caracteres que não podem ser gravados!";
inline constexpr const char* cMsgConfigNaoGravada = "Não foi possível gravar o arquivo de configuração!";
inline constexpr int cIntervaloEPharma = 1800000;
inline constexpr int cIntervaloTimerEnviar = 1000;

// The shared units as this program runs them, set once at its start: their boxes become lines of the log memo
// (and of pArquivo, the program's message file), failing statements go to Memo2, the day is the computer's and
// the second stack's main connection is the office connection. Answers the log writer it set, for the units that
// take one of their own.
using TEscritorDoLog = std::function<void(const std::string& tipo, const std::string& texto)>;
TEscritorDoLog Acompanhamento_DefinirModos(TEscritorDoLog pArquivo);

// Runs the call on the user-interface thread: at once when already there, else queued in order and returned
// from at once. Calls queued after the main loop ended are dropped.
void NaTelaPrincipal(std::function<void()> pChamada);

// The 30-minute gate of the download, plain: the clock in force, the shared busy flag taken and given back in
// one step each, the download itself a callback.
class TPortaoDownload {
public:
    // The busy flag shared by the price-list job and this gate: while one runs the other is skipped.
    static std::atomic<bool> vTimerEPharmaTimer_Processando;
    // True when the flag was free and is now taken.
    static bool Ocupado_Tomar();
    static void Ocupado_Liberar();

    std::atomic<bool> vFrmEntradaDeProdutos_NFeOnline_Processando{false};
    // The earliest start of the next download; now at creation, so that the first check downloads.
    TDateTime vFrmEntradaDeProdutos_NFeOnline_TimeRest = 0;
    // True when the download ran (the flag was free, its time reached, no download running); the next one then
    // not before 30 minutes later. Both flags are given back however the download ends.
    bool Checar(const std::function<void()>& pBaixar);
};

class TFrmMiniProgresso;

class TFrmAtualVud : public TForm {
public:
    explicit TFrmAtualVud(TComponent* AOwner);
    ~TFrmAtualVud() override;

    TPortaoDownload vPortao;
    TDateTime vTimerReceber_Prod01 = 0;
    // False when the start-up stopped at the connection: nothing scheduled and the form shown.
    bool vIniciado = false;

    TNotebook* Notebook1;
    TMemo *Memo1, *Memo2;
    TPanel* PnlProgressBar;
    TLabel *Lbl_Cliente, *LblMsgUser, *LblTimerProd01Import, *LblEnviar;
    TGauge* GaugeImportacao;
    TSpeedButton *BtnMinimizarParaBandeija, *SpeedButton5, *SpeedButton10, *SpeedButton8, *SpeedButton9;
    TCheckBox *cbConfigReceberArquivos_Ativado, *cbConfigReceberArquivos_IniPrg;
    TLabel *lblPasta, *lblIntervalo;
    TDirectoryEdit* edtConfigReceberArquivos_Path;
    TDateTimePicker* edtConfigReceberArquivos_Intervalo;
    TPopupMenu* PopupMenu1;
    TApplicationEvents* ApplicationEvents1;
    TTimer *TimerEnviar, *Timer_ePharma;
    // The settings held for the run.
    TConfigReceberArquivos vConfig;

    // "[" dd.mm.yyyy "-" time "] - " text; with pPularLinha an empty line first in a log that holds text.
    void AddLog(const std::string& pTextLog, bool pPularLinha = false);
    // A failing statement or final error text of the database routines.
    void Memo2_Adicionar(const std::string& pTexto);
    void InicializarBarrasdePrograsso(bool pHabilita, const std::string& pTitulo, int pProgresso,
                                      int pQtMaxRegistro);
    void HabilitarTimerS(bool pHabilita);
    void NFeDistribuicaoDFe_Checar(TObject* Sender);

    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormDestroy(TObject* Sender);
    void TimerEnviarTimer(TObject* Sender);
    void Timer_ePharmaTimer(TObject* Sender);
    void BtnMinimizarParaBandeijaClick(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void SpeedButton10Click(TObject* Sender);
    void SpeedButton8Click(TObject* Sender);
    void SpeedButton9Click(TObject* Sender);
    void MostrarTela1Click(TObject* Sender);
    void ApplicationEvents1Exception(TObject* Sender, const std::exception& E);
    void ConfigReceberArquivos_Ler();
    void ConfigReceberArquivos_Mostrar();
    void ConfigReceberArquivos_Gravar();
    bool Intervalo_Validar();
    void TimerCadastroProd01Zerar();
    void TimerCadastroProd01Incrementar();
    void IconTrayCreate();
    void IconTrayDestroy();

    // The start-up after the station configuration: data modules, timers, settings, store, hidden.
    void Iniciar();
    // A session end (SIGTERM, SIGINT): the thread stopped, the form closed without the exit dialog.
    void EncerrarSessao();

private:
    bool m_sessaoEncerrando = false;
    TIconeBandeja* m_bandeja = nullptr;
};

extern TFrmAtualVud* FrmAtualVud;

// The floating progress form shown while the main form is hidden.
class TFrmMiniProgresso : public TForm {
public:
    explicit TFrmMiniProgresso(TComponent* AOwner);
    ~TFrmMiniProgresso() override;
    TLabel* Lbl_Cliente;
    TGauge* GaugeImportacao;
};

extern TFrmMiniProgresso* FrmMiniProgresso;

// The progress caption: the title, and with a position of 0 or more " [ " pos "/" max " ]" each ",0" padded
// to 7 characters.
std::string Progresso_Legenda(const std::string& pTitulo, int pProgresso, int pQtMaxRegistro);
// The log line of the text at the moment.
std::string Log_Linha(TDateTime pMomento, const std::string& pTexto);

} // namespace acompanhamento
