// uFrmSenhaN.cpp
#include "acompanhamento/uFrmSenhaN.h"
#include "acompanhamento/bibliotecaSimples.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTeclas.h"
#include "plataforma/sistema/SysUtils.h"

namespace acompanhamento {

TFrmSenhaN* FrmSenhaN = nullptr;

bool SenhaSaida_Confere(const std::string& pDigitado)
{
    // The edit turns typing into capitals; a text put in otherwise is compared the same way.
    std::string maiusculas = UpperCase(pDigitado);
    const bool confere = nfeadm::CodigoAutorizacao_Confere(nfeadm::CodigoAutorizacaoAdm(), maiusculas);
    // Wipes the upper-cased copy once the comparison is done; the caller still has to wipe its own
    // text, as btnOKClick does.
    core::Senha_Apagar(maiusculas);
    return confere;
}

TFrmSenhaN::TFrmSenhaN(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmSenhaN");
    Caption("Digite a senha");
    BorderStyle(bsSingle);
    Position(poDesktopCenter);
    // The form sees each key before the edit does, which FormKeyPress needs in order to take
    // Enter.
    KeyPreview(true);
    SetBounds(0, 0, 330, 150);
    imgSenha = core::Controle_Nomeado<TImage>(this, "imgSenha", 12, 14, 48, 48);
    lblSenha = core::Controle_Nomeado<TLabel>(this, "lblSenha", 70, 18, 60, 16);
    lblSenha->Caption("Senha:");
    edSenha = core::Controle_Nomeado<TEdit>(this, "edSenha", 70, 38, 240, 24);
    edSenha->CharCase(ecUpperCase);
    edSenha->MaxLength(cSenhaSaidaTamanho);
    edSenha->PasswordChar('#');
    pnlBotoes = core::Controle_Nomeado<TPanel>(this, "pnlBotoes", 0, 108, 330, 42);
    pnlBotoes->Align(alBottom);
    pnlBotoes->Caption("");
    imgBotoes = core::Controle_Nomeado<TImage>(pnlBotoes, "imgBotoes", 0, 0, 330, 42);
    imgBotoes->Align(alClient);
    btnOK = core::Controle_Nomeado<TSpeedButton>(pnlBotoes, "btnOK", 134, 6, 90, 30);
    btnOK->Caption("OK");
    btnCancelar = core::Controle_Nomeado<TSpeedButton>(pnlBotoes, "btnCancelar", 230, 6, 90, 30);
    btnCancelar->Caption("Cancelar");
    // The handlers are attached after the controls exist, since FormCreate and FormShow use them.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
}

TFrmSenhaN::~TFrmSenhaN()
{
    // Clears the global only when it points at this form, so destroying another instance leaves it
    // alone.
    if (FrmSenhaN == this)
        FrmSenhaN = nullptr;
}

void TFrmSenhaN::FormCreate(TObject*) { pnlBotoes->BevelOuter(bvNone); }

void TFrmSenhaN::FormShow(TObject*)
{
    // A form shown again starts empty, whatever was typed before.
    edSenha->Text("");
    if (edSenha->CanFocus())
        edSenha->SetFocus();
}

void TFrmSenhaN::FormKeyPress(TObject* Sender, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    // Enter is consumed even when nothing is confirmed, so the edit does not receive it.
    Key = core::TECLA_NULA;
    // Three spaces and Enter do nothing. The trim serves this test only; btnOKClick passes on the
    // text untrimmed.
    if (edSenha->Focused() && !Trim(edSenha->Text()).empty())
        btnOKClick(Sender);
}

void TFrmSenhaN::btnOKClick(TObject*)
{
    std::string digitado = edSenha->Text();
    const bool confere = SenhaSaida_Confere(digitado);
    // Wiped before the result is looked at, so acceptance and refusal alike leave no text in this
    // variable; the edit is emptied separately.
    core::Senha_Apagar(digitado);
    if (confere) {
        edSenha->Text("");
        ModalResult(mrOk);
        return;
    }
    Msg_InformacaoFormSimples(this, cMsgSenhaSaidaRecusada);
    // ModalResult stays untouched after a refusal, so the dialog remains open for another try.
    edSenha->Text("");
    if (edSenha->CanFocus())
        edSenha->SetFocus();
}

void TFrmSenhaN::btnCancelarClick(TObject*)
{
    edSenha->Text("");
    ModalResult(mrCancel);
}

} // namespace acompanhamento
