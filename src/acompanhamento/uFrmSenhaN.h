// uFrmSenhaN.h - the exit password dialog "Digite a senha": only someone who knows the installation's exit
// password (the administrative authorisation code, CodigoAutorizacaoAdm) may end the follow-up program.
#pragma once
#include "nfeadm/uCodigoAutorizacao.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace acompanhamento {

inline constexpr const char* cMsgSenhaSaidaRecusada = "Senha digitada não dá direito a encerrar o aplicativo!";
inline constexpr int cSenhaSaidaTamanho = 20;

// The exit password check, plain: the typed text (upper-cased) against the station's code.
bool SenhaSaida_Confere(const std::string& pDigitado);

class TFrmSenhaN : public TForm {
public:
    explicit TFrmSenhaN(TComponent* AOwner);
    ~TFrmSenhaN() override;

    TLabel* lblSenha;
    TEdit* edSenha;
    TSpeedButton *btnOK, *btnCancelar;
    TPanel* pnlBotoes;
    TImage *imgSenha, *imgBotoes;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormKeyPress(TObject* Sender, Char& Key);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
};

extern TFrmSenhaN* FrmSenhaN;

} // namespace acompanhamento
