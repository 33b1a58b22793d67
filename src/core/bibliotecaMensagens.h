// bibliotecaMensagens.h - how every screen talks to the user: information, warning and error boxes,
// questions, custom-button questions, the file dialogs, and the station's input block around them.
//
// Input block: a box must be answerable, so the routines lift the block before they show one. When they
// found it on, information and warning boxes put it back; error boxes leave it off; confirmations and file
// dialogs put it back only after a positive answer; custom-button boxes and the system confirmation never
// touch it. Sizes are the outer size of the box in pixels, most often a named one of bibliotecaMoldura.h
// (cCaixaPadrao ...); the dialog raises anything below 250 x 170.
#pragma once
#include "core/uFrmMensagens.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <string>

namespace core {

// Whether the input block is on, as last set through Entrada_Bloquear.
extern bool vEntradaBloqueada;

// Turns the station's input block on or off; nothing happens when the flag equals vEntradaBloqueada.
void Entrada_Bloquear(bool pBloquear);
// Same argument, no effect: for the places that must leave the block as it is.
void Entrada_BloquearVazio(bool pBloquear);

// Boxes. The handle arguments (pHandle) are not used: callers pass the active form or the application.
void Msg_Informacao(const std::string& Texto, TCaixa pCaixa);
void Msg_Advertencia(const std::string& Texto, TCaixa pCaixa);
void Msg_Erro(const std::string& Texto, TCaixa pCaixa);
// Sim and Não; pConfirmacao false makes it a delete confirmation; default Não with pDefaultNao. True for Sim.
bool Msg_ConfirmacaoBase(TComponent* pHandle, const std::string& Texto, bool pDefaultNao, bool pConfirmacao,
                         TCaixa pCaixa);
bool Msg_ConfirmacaoJanela(TComponent* pHandle, const std::string& Texto, TCaixa pCaixa);
// The owner (when enabled) is disabled while the box is up, then enabled and focused again.
bool Msg_ConfirmacaoObj(TWinControl* pObj, const std::string& Texto, bool pDefaultNao, bool pConfirmacao,
                        TCaixa pCaixa);
bool Msg_Confirmacao(TForm* pForm, const std::string& Texto, TCaixa pCaixa);
bool Msg_ConfirmacaoExclusao(TForm* pForm, const std::string& Texto, TCaixa pCaixa);
// The question after a printout that is printed again until the answer is yes ("Foi impresso comprovante?"):
// true for Sim, and also where boxes only go to the log (Mensagens_DestinoLog), since nobody can answer there
// and a no would print it for ever.
bool Msg_ConfirmacaoImpresso(TForm* pForm, const std::string& Texto, TCaixa pCaixa);
// The caller's buttons and captions (TfrmMensagens::MensagemPersonal); the input block is left as it is.
TMyButtons Msg_PersonalizadaJanela(TComponent* pHandle, TDovrMsgDlgType pDlgType, const std::string& Texto,
                                   TMyButtons pDefaultButton, const TDynamicMyButtons& pBotoes,
                                   const TDynamicStringArray& pBtnCaption, TCaixa pCaixa);
TMyButtons Msg_Personalizada(TForm* pForm, TDovrMsgDlgType pDlgType, const std::string& Texto,
                             TMyButtons pDefaultButton, const TDynamicMyButtons& pBotoes,
                             const TDynamicStringArray& pBtnCaption, TCaixa pCaixa);
// The system box "Confirmação" with Yes and No (No the default with pDefaultNo); true for Yes.
bool Msg_ConfirmacaoSistema(const std::string& Texto, bool pDefaultNo);

// With an owner form: disabled while the box is up, enabled and focused again afterwards (also on failure).
void Msg_InformacaoForm(TForm* pForm, const std::string& Texto, TCaixa pCaixa);
void Msg_AdvertenciaForm(TForm* pForm, const std::string& Texto, TCaixa pCaixa);
// Gives the owner back the enabled state it had, and the focus only when it was enabled.
void Msg_AdvertenciaFormEstado(TForm* pForm, const std::string& Texto, TCaixa pCaixa);
void Msg_ErroForm(TForm* pForm, const std::string& Texto, TCaixa pCaixa);

// The information, then the focus on the control (text, money and date edits, combo and check boxes; not
// their data-aware relatives); any other control gets a second box saying it was not focused.
void Msg_InformacaoEFocar(TControl* pObj, const std::string& Texto, TCaixa pCaixa);
void Msg_EmConstrucao();

// The file dialogs: true when the user chose a file, then in pArquivo (untouched otherwise). pFiltro is
// written as "Textos|*.txt|Todos|*.*" (trimmed; the first filter is preselected). The open dialog starts in
// the current folder and accepts existing files only; the save dialog starts in the folder of pArquivo
// (the current one when it has none) and proposes its name.
bool Dlg_AbrirArquivo(TForm* pForm, std::string& pArquivo, const std::string& pFiltro);
bool Dlg_SalvarArquivo(TForm* pForm, std::string& pArquivo, const std::string& pFiltro);

// Where the boxes go. A program without message dialog (Brivalto) sets a log writer at start: every box
// becomes one log line (the kind's caption and the text) and nothing waits; questions then answer no
// (false, tmbNaoDefinido, no file). An empty writer brings the dialog back.
using TEscritorMensagens = std::function<void(const std::string& tipo, const std::string& texto)>;
void Mensagens_DestinoLog(TEscritorMensagens escritor);
bool Mensagens_NoLog();

// Boxes and the wait panel asked for by a background thread are shown by the user-interface thread: true when
// the caller is another thread (and an application object exists to hand the work to).
bool Interface_ForaDaThread();
// Runs acao on the user-interface thread and waits for it; what acao raises comes back to the caller. While
// the program is closing nothing is run: a request still queued when the program drops its events comes back
// without running. The user-interface thread must keep serving its events while it waits for such a caller.
void Interface_Executar(const std::function<void()>& acao);

} // namespace core
