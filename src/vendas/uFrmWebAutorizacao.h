// uFrmWebAutorizacao.h - "Pedido de autorização": a refused discount turned into an authorisation request once the
// cashier types the code shown. Nothing is sent anywhere: the confirmed request is only the caller's flag. One
// instance is made by the program block at start; each request makes its own and frees it.
#pragma once
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <functional>
#include <string>

namespace vendas {

// Six characters, each a digit 0-8 when the first draw of 0-8 is odd, else a letter "A"-"Y"; pSorteio(n) is a
// uniform draw of 0 .. n-1.
std::string WebAutorizacao_Codigo(const std::function<int(int)>& pSorteio);

class TFrmWebAutorizacao : public TForm {
public:
    explicit TFrmWebAutorizacao(TComponent* AOwner);
    ~TFrmWebAutorizacao() override;

    TLabel *LblMsgErro, *LblPedidoAutoricacao, *LblDigite, *LblCaptcha;
    TPanel* pnlCaptcha;
    TEdit* edtCaptcha;
    TBitBtn *btnOK, *btnCancelar;
    TTimer* Timer1;

    void FormShow(TObject* Sender);
    void edtCaptchaChange(TObject* Sender);
    void edtCaptchaKeyPress(TObject* Sender, Char& Key);
    void Timer1Timer(TObject* Sender);
};

extern TFrmWebAutorizacao* FrmWebAutorizacao;

// The request over pForm with its question and the refusal's text: true when confirmed with the code.
bool FrmWebAutorizacao_Abrir(TForm* pForm, const std::string& pPergunta, const std::string& pMensagem);

} // namespace vendas
