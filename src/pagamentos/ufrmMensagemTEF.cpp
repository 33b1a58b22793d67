// ufrmMensagemTEF.cpp
#include "pagamentos/ufrmMensagemTEF.h"
#include "core/bibliotecaForms.h"
#include "core/uBibliotecaImagens.h"
#include "pagamentos/bibliotecaTEF.h"

namespace pagamentos {

// Shows one reusable, non-modal message window above the sale closing screen and locks that screen
// while the window is up. MensagemTEF_Exibir creates the window on first use, sets text and place,
// then shows or hides it. The screen it disables is kept in FecharVendaDesabilitado, and FormHide,
// run by OnHide, gives it back. An empty text and a click therefore end in the same cleanup.
TfrmMensagemTEF* frmMensagemTEF = nullptr;

TfrmMensagemTEF::TfrmMensagemTEF(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmMensagemTEF");
    BorderStyle(bsNone);
    FormStyle(fsStayOnTop);
    Position(poScreenCenter);
    ClientWidth(384);
    ClientHeight(64);

    Panel1 = new TPanel(this);
    Panel1->Name("Panel1");
    Panel1->Parent(this);
    Panel1->Align(alClient);
    Panel1->Caption("");
    Panel1->ParentBackground(false);
    LblMSG = new TLabel(Panel1);
    LblMSG->Name("LblMSG");
    LblMSG->Parent(Panel1);
    LblMSG->AutoSize(false);
    LblMSG->Align(alClient);
    LblMSG->Alignment(taCenter);
    LblMSG->Layout(tlCenter);
    LblMSG->WordWrap(true);
    LblMSG->Transparent(true);
    LblMSG->Font().Style(fsBold);
    LblMSG->Caption("Transacao OK");

    Panel1->OnClick = [this](TObject* s) { MensagemClick(s); };
    LblMSG->OnClick = [this](TObject* s) { MensagemClick(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnHide = [this](TObject* s) { FormHide(s); };
}

TfrmMensagemTEF::~TfrmMensagemTEF()
{
    // Only the registered instance clears the global, so a later Exibir finds null and creates the
    // window again.
    if (frmMensagemTEF == this)
        frmMensagemTEF = nullptr;
}

void TfrmMensagemTEF::FormShow(TObject*)
{
    core::FormataTituloPainel(Panel1);
}

// However the window goes (a click, an empty message), the closing screen is not left disabled.
void TfrmMensagemTEF::FormHide(TObject*)
{
    // The hook is asked again instead of using the stored pointer directly: the screen is enabled
    // only if the hook still reports that same form.
    TTefFecharVendaTela t;
    const auto& tela = TefGanchos().FecharVendaTela;
    if (FecharVendaDesabilitado && tela && tela(t) && t.Tela == FecharVendaDesabilitado)
        FecharVendaDesabilitado->Enabled(true);
    FecharVendaDesabilitado = nullptr;
}

void TfrmMensagemTEF::MensagemClick(TObject*)
{
    Close();
}

void MensagemTEF_Exibir(TForm* pForm, const std::string& pTexto)
{
    core::Form_CriarSeNil(frmMensagemTEF, 3);
    if (!frmMensagemTEF)
        return;
    TfrmMensagemTEF& f = *frmMensagemTEF;
    f.LblMSG->Caption(pTexto);

    TTefFecharVendaTela t;
    const auto& tela = TefGanchos().FecharVendaTela;
    const bool fecharVenda = tela && tela(t) && t.Tela;
    // Placed here, not by the show.
    f.Position(fecharVenda || pForm ? poDesigned : poScreenCenter);
    if (fecharVenda && t.PaginaPagamentos) {
        f.Top(t.Tela->Top() + t.MensagemTop + 45);
        f.Left(t.Tela->Left() + t.MensagemLeft + 20);
    } else if (pForm) {
        core::CentralizaFormSobreForm(pForm, &f);
    }

    // The hide comes before any disabling, and FormHide then frees a screen locked by an earlier
    // message.
    if (pTexto.empty()) {
        f.Hide();
        return;
    }
    f.Show();
    // Painted at once, since the window is not modal and the caller goes on running.
    f.Repaint();
    if (fecharVenda) {
        f.Top(t.Tela->Top() + 200);
        t.Tela->Enabled(false);
        // Kept so that FormHide knows which form to enable.
        f.FecharVendaDesabilitado = t.Tela;
    }
}

} // namespace pagamentos
