// uFrmSenhaInputQuery.h - the authorisation-code prompt: a small dialog that asks for the code before an
// administrative operation that passes the ordinary rules of a screen, and answers whether it was the code
// expected. Attempts are not limited: it stays open until the right code or a cancel.
#pragma once
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMoldura.h"
#include "nfeadm/uCodigoAutorizacao.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace nfeadm {

inline constexpr const char* cMsgSenhaEmBranco = "Senha não pode ser em branco!";
inline constexpr const char* cMsgSenhaIncorreta = "Senha incorreta!";
// What the guarded operations ask with.
inline constexpr const char* cAutorizacaoTitulo = "Autorização";
inline constexpr const char* cAutorizacaoPrompt = "Digite o código de autorização";

class TFrmSenhaInputQuery : public TForm {
public:
    explicit TFrmSenhaInputQuery(TComponent* AOwner);
    ~TFrmSenhaInputQuery() override;

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *PnlSenha, *pnlSenhaMsg, *pnlBotoes;
    TLabel *lblPnlCaption, *lblDigSenha;
    TImage* imgLoginSenhaInt;
    TEdit* edtDigSenha;
    TSpeedButton *btnOK, *btnCancelar;
    core::TMsgScreenDialogs* vMsgScreenDialogs = nullptr;
    // The code expected.
    TCodigoAutorizacao vSenhaDeAcesso;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormKeyPress(TObject* Sender, Char& Key);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormDestroy(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void pnlCaptionMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
};

extern TFrmSenhaInputQuery* FrmSenhaInputQuery;

// True only when the user typed the expected code and confirmed; an expected code without digest is the station's
// CodigoAutorizacaoPadrao.
bool PedeCodigoAutorizacao(TForm* pOwner, std::string pTitulo, std::string pPrompt, TCodigoAutorizacao pEsperado);

} // namespace nfeadm
