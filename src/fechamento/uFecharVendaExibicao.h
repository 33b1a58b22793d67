// uFecharVendaExibicao.h - what the full closing shows on its controls: the look of its message panel, the
// payment's QR code, the field group locked or not, the documents offered, the paid value after the check. Values
// in, controls set; nothing here decides.
#pragma once
#include "fechamento/uFecharVendaAbertura.h"
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaControles.h"
#include "core/bibliotecaPerguntas.h"
#include <functional>

class QImage;

namespace fechamento {

// The fields' colours and the message panel's look; the panel keeps its place at 420 from the top as long as a
// client area pAltura high shows it whole.
void FecharVendaExibicao_Aparencia(TFecharVendaControles& c, int pAltura);
// The payment's QR code on the blank page; a null image hides it.
void FecharVendaExibicao_QRCode(TFecharVendaControles& c, const QImage& pImagem);
// The field group and the two buttons enabled or not; enabled also ends the wait cursor.
void TelaHabilitar(TFecharVendaControles& c, bool pHabilitar);
// The documents' descriptions as the payment-document list.
void FecharVendaExibicao_Documentos(TFecharVendaControles& c, const TFecharVendaDocumentos& d);
// The paid value and change as the check computed them, unless the paid value was left empty on a sale to pay.
void FecharVendaExibicao_PagoConferido(TFecharVendaControles& c, const TFecharVendaCamposValores& v);
// An answer told through pPerguntas: the screen unlocked on its fields' page first, so that the field at fault
// gets the keyboard back after the box (pFocar); pFrente brings the screen to the front for an information.
void FecharVendaExibicao_Avisar(TFecharVendaControles& c, core::TPerguntas& pPerguntas, const TFecharVendaAviso& pAviso,
                                const std::function<void()>& pFrente,
                                const std::function<void(TFecharVendaCampo)>& pFocar);

} // namespace fechamento
