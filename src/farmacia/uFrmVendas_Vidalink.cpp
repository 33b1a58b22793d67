// uFrmVendas_Vidalink.cpp
#include "farmacia/uFrmVendas_Vidalink.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTeclas.h"
#include "farmacia/uDmVidaLink.h"

namespace farmacia {

// Takes a pre-authorisation number and keeps it as text for the caller. Enter in the edit and the
// OK button both end in BtnOkClick, which leaves the decision to VidaLink_AutorizacaoConferir. The
// form closes with mrOk on an accepted number, and Numero should be read after that result.
TFrmVendas_Vidalink* FrmVendas_Vidalink = nullptr;

TFrmVendas_Vidalink::TFrmVendas_Vidalink(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendas_Vidalink");
    Caption("Vidalink");
    BorderStyle(bsSingle);
    Position(poDesktopCenter);
    ClientWidth(330);
    ClientHeight(150);
    PnlImagem = core::Controle_Nomeado<TPanel>(this, "PnlImagem", 0, 0, 330, 34);
    PnlImagem->Align(alTop);
    PnlImagem->Caption("");
    LblVidalink = core::Controle_Rotulo(PnlImagem, "Vidalink", 12, 8, 200);
    LblVidalink->Name("LblVidalink");
    LblPreAutorizacao = core::Controle_Rotulo(this, "Pré-Autorização nº:", 12, 48, 200);
    LblPreAutorizacao->Name("LblPreAutorizacao");
    EdtNumAuroricacao = core::Controle_Nomeado<TEdit>(this, "EdtNumAuroricacao", 12, 68, 306, 24);
    EdtNumAuroricacao->MaxLength(12);
    BtnOk = core::Controle_Botao(this, "BtnOk", "&OK", 132, 108);
    BtnCancelar = core::Controle_Botao(this, "BtnCancelar", "&Cancelar", 228, 108);
    // Cancel ties Escape to this button, and its ModalResult closes the form without any click
    // handler.
    BtnCancelar->Cancel(true);
    BtnCancelar->ModalResult(mrCancel);
    EdtNumAuroricacao->TabOrder(0);
    BtnOk->TabOrder(1);
    BtnCancelar->TabOrder(2);

    OnShow = [this](TObject* s) { FormShow(s); };
    EdtNumAuroricacao->OnKeyPress = [this](TObject* s, Char& k) { EdtNumAuroricacaoKeyPress(s, k); };
    BtnOk->OnClick = [this](TObject* s) { BtnOkClick(s); };
}

TFrmVendas_Vidalink::~TFrmVendas_Vidalink()
{
    if (FrmVendas_Vidalink == this)
        FrmVendas_Vidalink = nullptr;
}

void TFrmVendas_Vidalink::FormShow(TObject*)
{
    // Only the focus is set: a form shown again still has the text of the earlier showing.
    if (EdtNumAuroricacao->CanFocus())
        EdtNumAuroricacao->SetFocus();
}

void TFrmVendas_Vidalink::EdtNumAuroricacaoKeyPress(TObject*, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        // The key is cleared before the check, so Enter does not reach the edit after the message
        // or the close.
        Key = 0;
        BtnOkClick(BtnOk);
        return;
    }
    Key = core::TeclaSomenteNumeros(Key, true, false);
}

void TFrmVendas_Vidalink::BtnOkClick(TObject*)
{
    std::string numero = EdtNumAuroricacao->Text();
    // The check answers with the message to show; an empty answer means that the number was
    // accepted.
    const std::string erro = VidaLink_AutorizacaoConferir(numero);
    if (erro.empty()) {
        // m_numero changes on acceptance alone, so after a refusal or a cancel it still holds the
        // last number confirmed.
        m_numero = numero;
        ModalResult(mrOk);
        return;
    }
    core::Msg_InformacaoForm(this, erro, core::cCaixaPadrao);
    if (EdtNumAuroricacao->CanFocus())
        EdtNumAuroricacao->SetFocus();
}

} // namespace farmacia
