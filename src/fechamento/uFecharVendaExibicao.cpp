// uFecharVendaExibicao.cpp
#include "fechamento/uFecharVendaExibicao.h"
#include "fechamento/uFecharVendaAvisos.h"
#include "core/biblioteca.h"
#include "core/bibliotecaLayout.h"
#include <QImage>
#include <algorithm>

namespace fechamento {

// Puts values that were worked out elsewhere onto the closing's controls. The functions keep no
// state of their own: each one gets the control set and changes only that, so they can be called
// again whenever the values change. The warning path ties several steps together, since it unlocks
// the fields through TelaHabilitar before it shows the box and hands the focus back.
void FecharVendaExibicao_Aparencia(TFecharVendaControles& c, int pAltura)
{
    core::PaineisCorFundo({c.pnlLocacao});
    c.GroupBox1->Color(c.pnlLocacao->Color());
    core::PainelModerno(c.pnlFormMSG, c.pnlMSG2, false);
    core::PainelTituloInterno(c.pnlFormMSG, c.Panel1, c.Label22, {});
    c.Label22->Font().Color(clBlack);
    core::PainelConteudoBranco(c.pnlMSG2);
    c.lblMSG2->Align(alClient);
    c.lblMSG2->Layout(tlCenter);
    // The top is the smaller of 420 and what the height leaves: a panel 250 high sits at 350 in an
    // area of 600, and at 420 in one of 800.
    c.pnlFormMSG->SetBounds(103, std::min(420, pAltura - c.pnlFormMSG->Height()), c.pnlFormMSG->Width(),
                            c.pnlFormMSG->Height());
}

void FecharVendaExibicao_QRCode(TFecharVendaControles& c, const QImage& pImagem)
{
    if (pImagem.isNull()) {
        c.imgQRCode->Picture().Clear();
        c.imgQRCode->Visible(false);
        return;
    }
    c.imgQRCode->Picture().Assign(pImagem);
    c.imgQRCode->Visible(true);
    c.imgQRCode->Invalidate();
}

void TelaHabilitar(TFecharVendaControles& c, bool pHabilitar)
{
    c.GroupBox1->Enabled(pHabilitar);
    c.spOK->Enabled(pHabilitar);
    c.BitBtnCancelar->Enabled(pHabilitar);
    // Locking does not start a wait cursor; only unlocking touches it.
    if (pHabilitar)
        core::Cursor_Espera(false);
}

void FecharVendaExibicao_Documentos(TFecharVendaControles& c, const TFecharVendaDocumentos& d)
{
    // Emptied first, so that a second call replaces the list instead of doubling it.
    c.cbxFormaDePagto->Items().Clear();
    for (const TFecharVendaDocumento& doc : d.Lista)
        c.cbxFormaDePagto->Items().Add(doc.Descricao);
}

void FecharVendaExibicao_PagoConferido(TFecharVendaControles& c, const TFecharVendaCamposValores& v)
{
    // An empty field with 30.00 to pay stays empty for the cashier to fill; with a net of zero the
    // computed values are written even so.
    if (v.VrPagoVazio && v.Totais.Liquido > Currency())
        return;
    c.VrPago->Value(v.Totais.Pago);
    c.Troco->Value(v.Totais.Troco);
}

void FecharVendaExibicao_Avisar(TFecharVendaControles& c, core::TPerguntas& pPerguntas, const TFecharVendaAviso& pAviso,
                                const std::function<void()>& pFrente,
                                const std::function<void(TFecharVendaCampo)>& pFocar)
{
    c.Notebook1->PageIndex(0);
    // Must come before pFocar, because a disabled control cannot take the focus.
    TelaHabilitar(c, true);
    if (!pAviso.Texto.empty() && !pAviso.Erro)
        pFrente();
    Aviso_Mostrar(pPerguntas, pAviso);
    pFocar(pAviso.Foco);
}

} // namespace fechamento
