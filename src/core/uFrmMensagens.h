// uFrmMensagens.h - the program's message dialog: kinds, buttons, the dialog form and the HTML page it shows.
#pragma once
#include "core/bibliotecaArray.h"
#include "core/bibliotecaMoldura.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include "plataforma/vcl/WebBrowser.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace core {

// Kind of message; one byte, values fixed (stored and compared as numbers).
enum TDovrMsgDlgType : std::uint8_t {
    cmtDeleteConfirmation = 0,
    cmtConfirmation = 1,
    cmtWarning = 2,
    cmtInformation = 3,
    cmtError = 4,
};

// Buttons of the dialog; tmbNaoDefinido is "no button" (a list entry that shows nothing, or an unknown answer).
enum TMyButtons : std::uint8_t {
    tmbSim = 0,
    tmbNao = 1,
    tmbOk = 2,
    tmbCancel = 3,
    tmbAbort = 4,
    tmbNaoDefinido = 5,
};

using TDynamicMyButtons = std::vector<TMyButtons>;

class TfrmMensagens;

// Test seam of the message layer. Empty members mean the real thing: the dialog waits for the user, the
// system box and the file dialogs are the layer's own. The test recorder (tests/apoio/GravadorMensagens.h)
// fills them while it lives.
struct TGanchoMensagens {
    // Called in place of the wait for the user, after the dialog's creation and show steps; it answers by
    // setting the form's ModalResult (clicking a button). A result left at mrNone is a closed dialog.
    std::function<void(TfrmMensagens&)> Dialogo;
    // The system message box: text, title, MB_ flags; returns the IDYES/IDNO/IDOK... answer.
    std::function<int(const std::string& texto, const std::string& titulo, int flags)> CaixaDoSistema;
    // A file dialog ready to be shown (filter, folder, proposed name set): true when a file was chosen,
    // then in dialogo.FileName().
    std::function<bool(TOpenDialog& dialogo, bool salvar)> Arquivo;
};
TGanchoMensagens& GanchoMensagens();

// The system message box through the seam above (the dialog's required-button box, Msg_ConfirmacaoSistema).
int CaixaDoSistema(const std::string& texto, const std::string& titulo, int flags);

class TfrmMensagens : public TForm {
public:
    explicit TfrmMensagens(TComponent* AOwner);

    // A standard message of a kind with the kind's buttons and default captions: true for Sim or OK.
    static bool Mensagem(TDovrMsgDlgType pDlgType, const std::string& Texto, TMyButtons pDefaultButton,
                         TCaixa pCaixa);
    // A message with the caller's buttons; pBtnCaption runs parallel to pBotoes (a blank caption, or none,
    // keeps the button's default caption). Returns the button pressed; a dialog closed otherwise gives
    // tmbCancel. A list without the kind's required buttons ends the program (system box, Terminate, Abort).
    static TMyButtons MensagemPersonal(TDovrMsgDlgType pDlgType, const std::string& Texto, TMyButtons pDefaultButton,
                                       const TDynamicMyButtons& pBotoes, const TDynamicStringArray& pBtnCaption,
                                       TCaixa pCaixa);
    // The whole page the dialog shows around an HTML body (the body is taken as it is).
    static std::string TextoHtml(const std::string& TextoConteudoDoBbody);
    // A page with a short text and a detailed text that a link unfolds.
    static std::string TextoHtmlDetal(const std::string& pBodyMsgResumido, const std::string& pBodyMsgDetalhado);
    // Data made safe for an HTML body: & < > " ' become entities, line breaks become <br>.
    static std::string TextoParaHtml(const std::string& texto);
    // The smaller of pHeigtht and pMaxHeigtht - 100.
    static int HeigthtScreen(int pHeigtht, int pMaxHeigtht);

    // The button that receives the focus when the dialog is shown.
    TMyButtons vDefaultButton = tmbOk;

    // The kind applied by MensagemPersonal and the text it shows (plain or as a page).
    TDovrMsgDlgType Tipo() const { return m_tipo; }
    std::string Texto() const { return m_texto; }
    bool ExibeHtml() const { return m_html; }
    // The visible buttons, left to right as they stand in the button row.
    std::vector<TButton*> BotoesVisiveis() const;
    // The button of an answer (nullptr for tmbNaoDefinido).
    TButton* Botao(TMyButtons b) const;
    // The answer of a modal result (mrYes -> tmbSim ...; any other -> tmbNaoDefinido).
    static TMyButtons RespostaDoResultado(TModalResult r);
    // A text the dialog shows as an HTML page: trimmed, it starts with "<html>" in any letter case.
    static bool EhTextoHtml(const std::string& texto);
    // The caption of a kind ("Confirmação", "Advertência", "Informação", "Erro"; "" for an unknown one).
    static const char* TituloDoTipo(TDovrMsgDlgType tipo);

    TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TPanel* pnlIcones;
    TImage* imgDeletar;
    TImage* imgQuestao;
    TImage* imgCuidado;
    TImage* imgInformacao;
    TImage* imgErro;
    TPanel* pnlMensagem;
    TSplitter* Splitter1;
    TLabel* lblMensagem;
    TSplitter* Splitter2;
    TWebBrowser* WebBrowser1;
    TPanel* pnlBotoes;
    TBitBtn* btnSim;
    TBitBtn* btnNao;
    TBitBtn* btnOK;
    TBitBtn* btnCancel;
    TBitBtn* btnAbort;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void btnSimClick(TObject* Sender);
    void btnNaoClick(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnCancelClick(TObject* Sender);
    void btnAbortClick(TObject* Sender);
    // After every move: back inside the screen.
    void FormMoved(TObject* Sender);

private:
    void ResetarBotoes();
    void AplicarTipo(TDovrMsgDlgType tipo, const TDynamicMyButtons& botoes, const TDynamicStringArray& legendas);
    void VerificarObrigatorios();
    void PrepararAreaDaMensagem(const std::string& texto);

    TDovrMsgDlgType m_tipo = cmtInformation;
    std::string m_texto;
    bool m_html = false;
};

} // namespace core
