// uFrmPedi01Cpl_SalvarValor.cpp
#include "estoque/uFrmPedi01Cpl_SalvarValor.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/vcl/Teclas.h"

namespace estoque {

// Modal dialog that asks for the final value of a sale and stores the discount it implies, not the
// value itself. Mostrar fills the order, module, default value and cost, FormShow prepares the
// controls and limits from them, and btnOKClick hands the typed value to
// Pedi01CplSalvarValor_Gravar, whose result decides whether the dialog closes. The arithmetic sits
// in three free functions that touch no control. Only the module pcVenda_NFeComDescontoSimulado
// has an entry field; with another one OK just closes the dialog.
TFrmPedi01Cpl_SalvarValor* FrmPedi01Cpl_SalvarValor = nullptr;

Currency Pedi01CplSalvarValor_Inicial(const std::string& pPedido, shell::TPedi01Cpl_Modulo pModulo, Currency pPadrao)
{
    std::string gravado;
    if (!shell::Pedi01Cpl_ValorLer(pPedido, pModulo, cPedi01CplCampoDesconto, gravado))
        return pPadrao;
    try {
        return pPadrao - shell::Pedi01Cpl_ValorDoTexto(gravado);
    } catch (const EConvertError&) {
        // A value that cannot be read is no discount: the total is shown and the next confirmation replaces it.
        return pPadrao;
    }
}

// Both limits are inclusive, and a value outside them returns before anything is written.
// NaoGravado means that the value was in range but the write reported failure.
TSalvarValor Pedi01CplSalvarValor_Gravar(const std::string& pPedido, shell::TPedi01Cpl_Modulo pModulo,
                                         Currency pPadrao, Currency pValor, Currency pMinimo, Currency pMaximo)
{
    if (pValor > pMaximo)
        return TSalvarValor::AcimaDoMaximo;
    if (pValor < pMinimo)
        return TSalvarValor::AbaixoDoMinimo;
    // The discount is cut, not rounded, to two decimals: 100.00 - 89.995 gives 10.005 and is
    // stored as 10.00. A value equal to the default stores a discount of zero.
    const Currency desconto = core::TruncaCurr(pPadrao - pValor, 2);
    return shell::Pedi01Cpl_Gravar(true, true, pPedido, pModulo, cPedi01CplCampoDesconto,
                                   shell::Pedi01Cpl_ValorTexto(desconto))
               ? TSalvarValor::Gravado
               : TSalvarValor::NaoGravado;
}

Currency Pedi01CplSalvarValor_DaConferencia(bool pMarcado, Currency pPadrao, Currency pCusto)
{
    if (pMarcado)
        return pPadrao;
    // The raw amount is widened to 128 bits before the multiplication, so a large cost times 105
    // cannot overflow 64 bits.
    return Currency::DeFracao(__int128(pCusto.Bruto()) * 105, 100);
}

TFrmPedi01Cpl_SalvarValor::TFrmPedi01Cpl_SalvarValor(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmPedi01Cpl_SalvarValor");
    Position(poScreenCenter);
    // The form sees keys before the focused control does, which GeralKeyDown and GeralKeyPress
    // need to handle Escape and Enter from any field.
    KeyPreview(true);
    // The frame has to be built first: its panels are the parents of the controls created below.
    Moldura.Montar(this, {.Largura = 400, .Altura = 190, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = core::Controle_Nomeado<TSpeedButton>(pnlCaption, "btnClose", 374, 1, 23, 23);
    btnClose->Caption("X");
    btnOK = core::Controle_Botao(pnlBotoes, "btnOK", "OK", 206, 3, 90);
    btnCancelar = core::Controle_Botao(pnlBotoes, "btnCancelar", "Cancelar", 304, 3, 90);
    pnlPrincipal = Moldura.CriarConteudo("pnlPrincipal");
    pnlValorNumerico = core::Controle_Nomeado<TPanel>(pnlPrincipal, "pnlValorNumerico", 0, 0, 400, 40);
    pnlValorNumerico->Align(alBottom);
    pnlValorNumerico->Caption("");
    pnlMensagem = core::Controle_Nomeado<TPanel>(pnlPrincipal, "pnlMensagem", 0, 0, 400, 60);
    pnlMensagem->Align(alClient);
    pnlMensagem->Caption("");
    lblMensagem = core::Controle_Nomeado<TLabel>(pnlMensagem, "lblMensagem", 8, 4, 384, 52);
    lblValorNumerico = core::Controle_Nomeado<TLabel>(pnlValorNumerico, "lblValorNumerico", 8, 11, 190, 18);
    // Occupies the same left area as lblValorNumerico, so FormShow hides the label whenever it
    // shows this box.
    cbCheckConf = core::Controle_Nomeado<TCheckBox>(pnlValorNumerico, "cbCheckConf", 8, 9, 150, 22);
    edtValorNumerico = core::Controle_Nomeado<TCurrencyEdit>(pnlValorNumerico, "edtValorNumerico", 230, 8, 150, 24);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { GeralKeyDown(s, k, sh); };
    OnKeyPress = [this](TObject* s, Char& k) { GeralKeyPress(s, k); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    cbCheckConf->OnClick = [this](TObject* s) { cbCheckConfClick(s); };
}

TFrmPedi01Cpl_SalvarValor::~TFrmPedi01Cpl_SalvarValor()
{
    // The global is cleared only if it points to this instance, so destroying a second dialog does
    // not lose the pointer to the first.
    if (FrmPedi01Cpl_SalvarValor == this)
        FrmPedi01Cpl_SalvarValor = nullptr;
}

void TFrmPedi01Cpl_SalvarValor::FormCreate(TObject*)
{
    // In the VCL a change of Checked fires OnClick. Detaching the handler keeps this reset from
    // running cbCheckConfClick, which writes to the value field.
    cbCheckConf->OnClick = nullptr;
    cbCheckConf->Checked(false);
    cbCheckConf->OnClick = [this](TObject* s) { cbCheckConfClick(s); };
    core::Panel_SemBordas({pnlValorNumerico, pnlMensagem});
    // Without the image library the buttons simply stay without icons.
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }
    for (TBitBtn* b : {btnOK, btnCancelar})
        b->Flat(true);
}

void TFrmPedi01Cpl_SalvarValor::FormShow(TObject*)
{
    // Everything starts empty and hidden; the branch for the module then turns on what it needs.
    lblMensagem->Caption("");
    lblMensagem->Align(alClient);
    lblMensagem->Layout(tlCenter);
    lblMensagem->WordWrap(true);
    lblValorNumerico->Caption("");
    edtValorNumerico->Visible(false);
    cbCheckConf->Visible(false);
    if (vModulo == shell::pcVenda_NFeComDescontoSimulado) {
        Caption("Digitar simulação valor da venda");
        Height(190);
        Width(400);
        lblMensagem->Caption("Deseja gerar nota fiscal?\r\nEntre com o valor de venda final com o desconto para "
                             "geração da NF-e");
        lblValorNumerico->Caption("Valor da venda com desconto");
        edtValorNumerico->Visible(true);
        edtValorNumerico->DecimalPlaces(2);
        // The range from zero to the default keeps the discount between zero and the whole sale
        // value.
        vValorMinimo = Currency();
        vValorMaximo = vValueDefault;
        if (estado::Empresa_Perfil("QUX")) {
            cbCheckConf->Caption("Não aplicar desconto");
            // Placed 8 pixels left of the value field; with the constructor's sizes that is 230 -
            // 150 - 8 = 72.
            cbCheckConf->Left(edtValorNumerico->Left() - cbCheckConf->Width() - 8);
            cbCheckConf->Visible(true);
            lblValorNumerico->Visible(false);
        } else {
            edtValorNumerico->Value(vValueDefault);
        }
        edtValorNumerico->Value(Pedi01CplSalvarValor_Inicial(vPedido, vModulo, edtValorNumerico->Value()));
    }
    // Copied after the branch, because the module sets the form's caption there.
    lblPnlCaption->Caption(Caption());
    Moldura.Aplicar({btnClose}, {btnCancelar, btnOK});
    core::PainelConteudo(pnlPrincipal);
    // In the VCL, focusing a control that cannot take focus raises an exception, hence the test.
    // Selecting the text lets the first typed digit replace the proposed value.
    if (edtValorNumerico->Visible() && edtValorNumerico->CanFocus()) {
        edtValorNumerico->SetFocus();
        edtValorNumerico->SelectAll();
    }
}

void TFrmPedi01Cpl_SalvarValor::GeralKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key != VK_ESCAPE)
        return;
    Key = 0;
    btnCancelarClick(btnCancelar);
}

void TFrmPedi01Cpl_SalvarValor::GeralKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    // Clearing the character keeps the focused control from handling Enter as well. Enter in the
    // value field confirms; elsewhere it moves the focus along the list.
    Key = core::TECLA_NULA;
    if (edtValorNumerico->Focused())
        btnOKClick(btnOK);
    else
        core::FocaProximoObjeto({cbCheckConf, edtValorNumerico, btnOK, btnCancelar});
}

void TFrmPedi01Cpl_SalvarValor::btnOKClick(TObject*)
{
    if (vModulo != shell::pcVenda_NFeComDescontoSimulado) {
        ModalResult(mrOk);
        return;
    }
    // Only Gravado closes the dialog. The other results leave it open with the focus on the value,
    // so the operator can correct it or try again.
    switch (Pedi01CplSalvarValor_Gravar(vPedido, vModulo, vValueDefault, edtValorNumerico->Value(), vValorMinimo,
                                        vValorMaximo)) {
    case TSalvarValor::Gravado:
        ModalResult(mrOk);
        return;
    case TSalvarValor::AcimaDoMaximo:
        core::Msg_InformacaoEFocar(edtValorNumerico, cMsgSalvarValorMaior, core::cCaixaPadrao);
        return;
    case TSalvarValor::AbaixoDoMinimo:
        core::Msg_InformacaoEFocar(edtValorNumerico, cMsgSalvarValorMenor, core::cCaixaPadrao);
        return;
    // No message is shown here, unlike in the two range cases.
    case TSalvarValor::NaoGravado:
        edtValorNumerico->SetFocus();
        return;
    }
}

void TFrmPedi01Cpl_SalvarValor::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

void TFrmPedi01Cpl_SalvarValor::btnCloseClick(TObject*)
{
    ModalResult(mrCancel);
}

void TFrmPedi01Cpl_SalvarValor::cbCheckConfClick(TObject*)
{
    if (!estado::Empresa_Perfil("QUX"))
        return;
    // Overwrites whatever was typed. With a default of 200.00 and a cost of 100.00, ticking shows
    // 200.00 and unticking 105.00.
    edtValorNumerico->Value(
        Pedi01CplSalvarValor_DaConferencia(cbCheckConf->Checked(), vValueDefault, vValueDefaultCusto));
}

void TFrmPedi01Cpl_SalvarValor::pnlCaptionMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    MoverPeloMouse();
}

// Common path of Abrir and AbrirCusto. True means the dialog ended with mrOk; cancelling, closing
// or Escape gives false.
bool TFrmPedi01Cpl_SalvarValor::Mostrar(TForm* pChamadoPeloForm, const std::string& pPedido,
                                        Currency pValueDefaultCusto, Currency pValueDefault,
                                        shell::TPedi01Cpl_Modulo pModulo)
{
    return core::Form_MostrarModalELiberar<TFrmPedi01Cpl_SalvarValor>(
               FrmPedi01Cpl_SalvarValor, pChamadoPeloForm, core::TModalComo::SobreChamadorSombra,
               [&](TFrmPedi01Cpl_SalvarValor& f) {
                   // FormShow and the OK handler read these fields, so they must be set before the
                   // dialog is shown.
                   f.vPedido = pPedido;
                   f.vModulo = pModulo;
                   f.vValueDefault = pValueDefault;
                   f.vValueDefaultCusto = pValueDefaultCusto;
                   return true;
               }) == mrOk;
}

bool TFrmPedi01Cpl_SalvarValor::Abrir(TForm* pChamadoPeloForm, const std::string& pPedido, Currency pValueDefault,
                                      shell::TPedi01Cpl_Modulo pModulo)
{
    // The cost goes in as zero; it is used only by the checkbox calculation.
    return Mostrar(pChamadoPeloForm, pPedido, Currency(), pValueDefault, pModulo);
}

bool TFrmPedi01Cpl_SalvarValor::AbrirCusto(TForm* pChamadoPeloForm, const std::string& pPedido,
                                           Currency pValueDefaultCusto, Currency pValueDefault,
                                           shell::TPedi01Cpl_Modulo pModulo)
{
    return Mostrar(pChamadoPeloForm, pPedido, pValueDefaultCusto, pValueDefault, pModulo);
}

} // namespace estoque
