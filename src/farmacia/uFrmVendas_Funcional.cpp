// uFrmVendas_Funcional.cpp
#include "farmacia/uFrmVendas_Funcional.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTeclas.h"
#include "plataforma/sistema/SysUtils.h"

namespace farmacia {

// Asks for an authorisation number in a single edit and hands it back as an int. Each showing
// starts with an empty edit, and Enter either reports an empty number or stores it and closes with
// mrOk. The caller should read getAutorizacao after mrOk, since a cancelled form still holds the
// earlier number.
TFrmVendas_Funcional* FrmVendas_Funcional = nullptr;

TFrmVendas_Funcional::TFrmVendas_Funcional(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendas_Funcional");
    Caption("Funcional");
    BorderStyle(bsSingle);
    Position(poDesktopCenter);
    ClientWidth(260);
    ClientHeight(70);
    LblAutorizacao = core::Controle_Rotulo(this, "Nº Autorização", 12, 8, 200);
    LblAutorizacao->Name("LblAutorizacao");
    EdtAutorizacao = core::Controle_Nomeado<TEdit>(this, "EdtAutorizacao", 12, 30, 236, 24);
    // The log's field holds seven digits.
    EdtAutorizacao->MaxLength(7);
    OnShow = [this](TObject* s) { FormShow(s); };
    EdtAutorizacao->OnKeyPress = [this](TObject* s, Char& k) { EdtAutorizacaoKeyPress(s, k); };
}

TFrmVendas_Funcional::~TFrmVendas_Funcional()
{
    if (FrmVendas_Funcional == this)
        FrmVendas_Funcional = nullptr;
}

void TFrmVendas_Funcional::FormShow(TObject*)
{
    EdtAutorizacao->Clear();
    if (EdtAutorizacao->CanFocus())
        EdtAutorizacao->SetFocus();
}

void TFrmVendas_Funcional::EdtAutorizacaoKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER) {
        // Keys other than Enter pass through the digit filter, which may replace the key.
        Key = core::TeclaSomenteNumeros(Key, true, false);
        return;
    }
    // The key is cleared so that Enter is not also processed by the edit.
    Key = 0;
    const std::string numero = Trim(EdtAutorizacao->Text());
    if (numero.empty()) {
        core::Msg_InformacaoForm(this, "Nº Autorização deverá ser informado!", core::cCaixaPadrao);
        if (EdtAutorizacao->CanFocus())
            EdtAutorizacao->SetFocus();
        return;
    }
    // Seven digits reach at most 9999999, well inside an int; text that is no number would give 0.
    parAutorizacao = StrToIntDef(numero, 0);
    ModalResult(mrOk);
}

} // namespace farmacia
