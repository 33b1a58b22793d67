// uFecharVendaTeclas.h - what a key does in the full closing's fields: the key taken or passed on, and the step
// that follows (a search, OK, the next field). The screen runs the searches it owns; the rest moves the focus
// and presses the controls' own buttons.
#pragma once
#include "fechamento/uFecharVendaControles.h"
#include "fechamento/uFecharVendaAbertura.h"
#include "plataforma/vcl/Controls.h"
#include <functional>

namespace fechamento {

struct TFecharVendaTecla {
    enum TPasso {
        tpNenhum,
        tpPesquisarCliente,   // the screen's customer search, from the customer code
        tpPesquisarCondicao,  // the screen's condition search
        tpPesquisarVendedor,  // the seller search button pressed, then Foco
        tpOK,                 // OK pressed while it is enabled
        tpIrDireto,           // Foco takes the focus as it is, without the field chain
        tpSairDoValor,        // the value field left for OK; Foco when the field kept the focus
    };
    TPasso Passo = tpNenhum;
    // The field that takes the focus next through the screen's field chain (nullptr: none).
    TWinControl* Foco = nullptr;
};

// Key down in any control of the closing; Key becomes 0 when taken. pCampo gives the field chain's controls.
TFecharVendaTecla FecharVendaTeclas_KeyDown(TFecharVendaControles& c, TObject* pSender, Word& Key,
                                            TShiftState pShift,
                                            const std::function<TWinControl*(TFecharVendaCampo)>& pCampo);
// Key press in the condition code, the seller code, the paid value, and the discount, freight, bonus and granted
// credit values (pTelaSimplificada: the simplified sales screen's keys); Key becomes 0 when taken.
TFecharVendaTecla FecharVendaTeclas_Condicao(const TFecharVendaControles& c, Char& Key);
TFecharVendaTecla FecharVendaTeclas_Vendedor(const TFecharVendaControles& c, Char& Key);
TFecharVendaTecla FecharVendaTeclas_VrPago(const TFecharVendaControles& c, Char& Key);
TFecharVendaTecla FecharVendaTeclas_Valor(const TFecharVendaControles& c, Char& Key, bool pTelaSimplificada);

// The steps that are the controls' own run (pSender: the control the key came from); answers the field still to
// be focused through the screen's chain, nullptr for none. The searches of the screen are left to the caller.
TWinControl* FecharVendaTeclas_Seguir(TFecharVendaControles& c, const TFecharVendaTecla& t, TObject* pSender);

} // namespace fechamento
