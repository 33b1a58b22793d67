// uFrmConfirmaPreco.cpp
#include "vendas/uFrmConfirmaPreco.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Teclas.h"

namespace vendas {

// Asks for a price in a small borderless window that closes with mrOk once Enter is pressed on a
// value above zero. Showing the window focuses the edit with its content selected; Enter runs
// ConfirmaPreco_Recusa on the value, and Esc closes with mrCancel. The accepted price stays in
// edConfirmaPreco.
TfrmConfirmaPreco* frmConfirmaPreco = nullptr;

// Negative values are refused along with zero: 0.01 gives an empty text, while 0 and -1 give the
// message.
std::string ConfirmaPreco_Recusa(Currency pPreco)
{
    return pPreco <= Currency() ? "Preço deve ser diferênte de 0 (zero)!" : "";
}

TfrmConfirmaPreco::TfrmConfirmaPreco(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmConfirmaPreco");
    Caption("Confirma Preço");
    BorderStyle(bsNone);
    Position(poScreenCenter);
    Color(clYellow);
    ClientWidth(220);
    ClientHeight(48);
    lblPreco = core::Controle_NaTela<TLabel>(this, 10, 15, 50, 18);
    lblPreco->Name("lblPreco");
    lblPreco->Caption("Preço:");
    lblPreco->Transparent(true);
    edConfirmaPreco = core::Controle_NaTela<TCurrencyEdit>(this, 66, 11, 140, 26);
    edConfirmaPreco->Name("edConfirmaPreco");
    // Dragged by any point.
    OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, int, int) {
        if (b == mbLeft)
            MoverPeloMouse();
    };
    OnShow = [this](TObject* s) { FormShow(s); };
    edConfirmaPreco->OnKeyPress = [this](TObject* s, Char& k) { edConfirmaPrecoKeyPress(s, k); };
}

TfrmConfirmaPreco::~TfrmConfirmaPreco()
{
    // Cleared only when it points to this instance, so destroying another one leaves the global
    // alone.
    if (frmConfirmaPreco == this)
        frmConfirmaPreco = nullptr;
}

void TfrmConfirmaPreco::FormShow(TObject*)
{
    core::TrazJanelaParaFrente(this);
    Sleep(50);
    if (edConfirmaPreco->CanFocus())
        edConfirmaPreco->SetFocus();
    // What is typed replaces the value shown.
    edConfirmaPreco->SelectAll();
}

void TfrmConfirmaPreco::edConfirmaPrecoKeyPress(TObject*, Char& Key)
{
    if (Key == Char(VK_ESCAPE)) {
        Key = core::TECLA_NULA;
        ModalResult(mrCancel);
        return;
    }
    // Other keys pass through untouched, so the edit handles digits and separators itself.
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    const std::string recusa = ConfirmaPreco_Recusa(edConfirmaPreco->Value());
    if (!recusa.empty()) {
        core::Msg_ErroForm(this, recusa, core::cCaixaPadrao);
        if (edConfirmaPreco->CanFocus())
            edConfirmaPreco->SetFocus();
        // ModalResult is not set here, so the window stays open for another try.
        return;
    }
    ModalResult(mrOk);
}

} // namespace vendas
