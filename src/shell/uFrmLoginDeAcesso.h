// uFrmLoginDeAcesso.h - the login form, the gate between the start-up and the main form. Shown modally by the
// main form with its date preset; a cancel ends the program. The check of user and password comes with the
// login's own work: until then "Entrar" stays disabled and the form can only be left.
#pragma once
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"

namespace shell {

class TfrmLoginDeAcesso : public TForm {
public:
    explicit TfrmLoginDeAcesso(TComponent* AOwner);
    ~TfrmLoginDeAcesso() override;

    TPanel* Panel2;
    TEdit* edUsuario;
    TEdit* edSenha;
    TDateEdit* DataHoje;
    TLabel* lblLoja;
    TMemo* MemoInformacao;
    TBitBtn* btnOK;
    TBitBtn* btnCancelar;
};

extern TfrmLoginDeAcesso* frmLoginDeAcesso;

} // namespace shell
