// uFrmSenhaDialogo.h - the frame both password dialogs share: a caption bar that drags the window, the user
// code and password fields, and the OK / Cancel bar, in the program's dialog look.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <vector>

namespace shell {

class TFrmSenhaDialogo : public TForm {
public:
    TFrmSenhaDialogo(TComponent* AOwner, const std::string& pCaption, const std::string& pRotuloUsuario);

    core::TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TPanel* pnlConteudo;
    TImage* imgSenha;  // the repository's "LoginSenhaInt"
    TLabel* lblUsuario;
    TEdit* Edit1;
    TLabel* lblSenha;
    TEdit* edSenha;  // at most 5 characters, shown as "#"
    TPanel* pnlBotoes;
    TBitBtn* btnOK;
    TBitBtn* btnCancelar;

    virtual void btnOKClick(TObject* Sender) = 0;
    void edSenhaKeyPress(TObject* Sender, Char& Key);
    void btnCancelarClick(TObject* Sender);

protected:
    // From the show handlers: the look, with these panels white.
    void AplicarVisual(const std::vector<TPanel*>& pBrancos);
};

} // namespace shell
