// ufrmMotivoCancelamento.cpp
#include "fiscal/ufrmMotivoCancelamento.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/vcl/Teclas.h"

namespace fiscal {

// Asks for the four cancellation answers and lets OK end the dialog only when
// TMotivoCancelamento::Falta finds no gap. The constructor builds the controls and ties the
// events, FormShow empties the fields for each use, and Enter leads from field to field up to the
// confirmation. FormClose has the last word and can keep the form open. The texts remain after
// closing, so the caller can read them through Resposta until the next show.
TfrmMotivoCancelamento* frmMotivoCancelamento = nullptr;

namespace {

TLabel* MotivoRotulo(TWinControl* pai, int topo, const char* nome, const char* texto)
{
    // The label starts 4 below the field of the same row, so that its height of 17 falls within
    // the field's 23: for a row at 14, label 18 to 35, field 14 to 37.
    TLabel* l = core::Controle_NaTela<TLabel>(pai, 16, topo + 4, 130, 17);
    l->Name(nome);
    l->Caption(texto);
    return l;
}

// Returns the concrete control type, so that the caller can set what only that type has, such as
// the EditMask of the telephone.
template <class E>
E* MotivoCampo(TWinControl* pai, int topo, int largura, const char* nome)
{
    E* e = core::Controle_NaTela<E>(pai, 150, topo, largura, 23);
    e->Name(nome);
    return e;
}

TEdit* MotivoTexto(TWinControl* pai, int topo, int largura, const char* nome, int tamanho)
{
    TEdit* e = MotivoCampo<TEdit>(pai, topo, largura, nome);
    e->MaxLength(tamanho);
    e->CharCase(ecUpperCase);
    return e;
}

} // namespace

TfrmMotivoCancelamento::TfrmMotivoCancelamento(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmMotivoCancelamento");
    Caption("Motivo Cancelamento");
    BorderStyle(bsSingle);
    Position(poDesktopCenter);
    KeyPreview(true);
    // Comes before Partes and CriarConteudo, which hand out panels of the mounted frame; the
    // buttons and fields below need those as parents.
    Moldura.Montar(this, {.Largura = 509, .Altura = 229, .Arrasta = false});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    lblPnlCaption->Caption(Caption());
    btnOK = core::Controle_NaTela<TSpeedButton>(pnlBotoes, 300, 3, 100, 31);
    btnOK->Name("btnOK");
    btnOK->Caption("&OK");
    btnCancelar = core::Controle_NaTela<TSpeedButton>(pnlBotoes, 404, 3, 100, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");

    pnlPrincipal = Moldura.CriarConteudo("pnlPrincipal");
    pnlPrincipal->ShowCaption(false);
    lblSolicitante = MotivoRotulo(pnlPrincipal, 14, "lblSolicitante", "Nome do Solicitante:");
    edtSolicitante = MotivoTexto(pnlPrincipal, 14, 340, "edtSolicitante", cMotivoCancelamento_TamSolicitante);
    lblRg = MotivoRotulo(pnlPrincipal, 50, "lblRg", "RG:");
    edtrg = MotivoTexto(pnlPrincipal, 50, 220, "edtrg", cMotivoCancelamento_TamRg);
    lblTelefone = MotivoRotulo(pnlPrincipal, 86, "lblTelefone", "Telefone:");
    // The mask gives its 13 characters.
    MaskEdit1 = MotivoCampo<TMaskEdit>(pnlPrincipal, 86, 120, "MaskEdit1");
    MaskEdit1->EditMask(cMotivoCancelamento_MascaraTelefone);
    lblMotivo = MotivoRotulo(pnlPrincipal, 122, "lblMotivo", "Motivo;");
    edtmotivo = MotivoTexto(pnlPrincipal, 122, 340, "edtmotivo", cMotivoCancelamento_TamMotivo);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    pnlCaption->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        pnlCaptionMouseDown(s, b, sh, x, y);
    };
    // A press on the title text goes to the label and not to the panel, so both share the handler.
    // This copies it and must follow the panel's assignment.
    lblPnlCaption->OnMouseDown = pnlCaption->OnMouseDown;
}

TfrmMotivoCancelamento::~TfrmMotivoCancelamento()
{
    if (frmMotivoCancelamento == this)
        frmMotivoCancelamento = nullptr;
}

void TfrmMotivoCancelamento::FormCreate(TObject*)
{
    // The cast gives the braced list a single element type; with mixed pointer types the loop
    // would not compile.
    for (TEdit* e : {edtSolicitante, edtrg, static_cast<TEdit*>(MaskEdit1), edtmotivo})
        e->Text("");
    core::Panel_SemBordas({pnlPrincipal});
    core::IconeBotao(btnOK, core::TDovrNameImagem::REL_OK);
    core::IconeBotao(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    core::BotoesPlanos({btnOK, btnCancelar}, true);
}

// Only visible fields are emptied, so a field the caller hid keeps its text. That matters because
// Falta checks all four, hidden or not: a hidden field needs a value before OK can succeed.
void TfrmMotivoCancelamento::FormShow(TObject*)
{
    Moldura.Aplicar({}, {btnCancelar, btnOK});
    core::PainelConteudoBranco(pnlPrincipal);
    // Each cancellation is answered afresh, also over what the caller put into a field.
    for (TEdit* e : {edtSolicitante, edtrg, static_cast<TEdit*>(MaskEdit1), edtmotivo})
        if (e->Visible())
            e->Text("");
    // Runs after the clearing and goes in screen order, so the cursor lands in the first field
    // able to take it.
    for (TEdit* e : {edtSolicitante, edtrg, static_cast<TEdit*>(MaskEdit1), edtmotivo})
        if (e->CanFocus()) {
            e->SetFocus();
            break;
        }
}

TMotivoCancelamento TfrmMotivoCancelamento::Resposta() const
{
    // The order is that of the members, Solicitante, Rg, Telefone, Motivo, and not that of the
    // checks. All are strings, so a swap would go unnoticed by the compiler.
    return {edtSolicitante->Text(), edtrg->Text(), MaskEdit1->Text(), edtmotivo->Text()};
}

TWinControl* TfrmMotivoCancelamento::Campo(TMotivoCancelamentoCampo pCampo) const
{
    switch (pCampo) {
    case TMotivoCancelamentoCampo::Solicitante: return edtSolicitante;
    case TMotivoCancelamentoCampo::Rg: return edtrg;
    case TMotivoCancelamentoCampo::Telefone: return MaskEdit1;
    case TMotivoCancelamentoCampo::Motivo: return edtmotivo;
    }
    // Reached only by a value outside the enumeration; btnOKClick tests for null before it sets
    // the focus.
    return nullptr;
}

void TfrmMotivoCancelamento::btnOKClick(TObject*)
{
    // One gap is reported per click. ModalResult stays untouched on this path, so the dialog
    // remains open for the correction.
    if (const auto falta = Resposta().Falta()) {
        core::Msg_InformacaoForm(this, falta->Mensagem, falta->Caixa);
        if (TWinControl* c = Campo(falta->Campo); c && c->CanFocus())
            c->SetFocus();
        return;
    }
    // Setting the result is what ends the modal display; the caller tells OK from Cancel by it.
    ModalResult(mrOk);
}

void TfrmMotivoCancelamento::btnCancelarClick(TObject*) { ModalResult(mrCancel); }

void TfrmMotivoCancelamento::FormKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    // The key is consumed first, so the focused control does not handle the Enter as well.
    Key = core::TECLA_NULA;
    TWinControl* ativo = ActiveControl();
    // Enter in the reason field confirms, provided OK is visible and enabled. In other fields, or
    // with OK unavailable, it acts as Tab.
    if (ativo == edtmotivo && btnOK->Visible() && btnOK->Enabled())
        btnOKClick(btnOK);
    else if (ativo)
        ativo->PressionarTecla(VK_TAB);
}

void TfrmMotivoCancelamento::FormClose(TObject*, TCloseAction& Action)
{
    // Closing is refused in one case only: the result is mrCancel and the caller hid Cancel. An
    // mrOk passes even then, and mrCancel passes while the button is visible.
    if (ModalResult() != mrCancel || btnCancelar->Visible())
        return;
    // caNone keeps the form open; the message then tells the user why.
    Action = caNone;
    core::Msg_InformacaoForm(this, "Não é possível cancelar a operação!", {300, 220});
}

void TfrmMotivoCancelamento::pnlCaptionMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    MoverPeloMouse();
}

} // namespace fiscal
