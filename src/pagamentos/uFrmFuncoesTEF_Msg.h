// uFrmFuncoesTEF_Msg.h - TEF message screen: asks the card's three-digit security code when the Cappta client
// requests it. Made by the program block at start; each use shows it modally and releases it, the next use
// makes it again.
#pragma once
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace pagamentos {

enum TFrmFuncoesTEF_Msg_Tela { tTefMsgCrtCodigoSeguranca, tTefMsgNda };

// The code typed is acceptable: empty and short codes refused with their message.
enum class TCodigoSegurancaCheck { Ok, Vazio, Curto };
TCodigoSegurancaCheck CodigoSeguranca_Conferir(const std::string& pCodigo);

class TFrmFuncoesTEF_Msg : public TForm {
public:
    explicit TFrmFuncoesTEF_Msg(TComponent* AOwner);
    ~TFrmFuncoesTEF_Msg() override;

    TFrmFuncoesTEF_Msg_Tela vTela = tTefMsgNda;
    std::string vMensagem;
    std::string vResposta;  // the code typed; the caller clears it once sent

    TNotebook* Notebook1;  // "Branco", "CodigoSeguranca"
    TPanel* pnlCodigoSeguranca;
    TImage* imgCodigoSeguranca;
    TLabel* lblCodigoSegurancaMensagem;
    TEdit* edtCodigoSeguranca;
    TBitBtn *btnConfirmar, *btnCancelar;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnConfirmarClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
};

extern TFrmFuncoesTEF_Msg* FrmFuncoesTEF_Msg;

// Asks the code over the TEF screen with the client's text; true with the code in pCodigo after Confirmar.
bool CodigoSeguranca_Pedir(const std::string& pMensagem, std::string& pCodigo);

} // namespace pagamentos
