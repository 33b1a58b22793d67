// uFrmVendasPercParaValor.cpp
#include "vendas/uFrmVendasPercParaValor.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"

namespace vendas {

// Asks for a discount as a percentage and gives it back to the caller as an amount over a base.
// PercParaValor_Abrir puts the base and the current amount into the form before it is shown,
// FormShow derives the starting percentage from them, and the buttons leave their answer in
// vPercentual, from which the new amount is calculated. The amounts enter and leave as double but
// are held as Currency in between.
TFrmVendasPercParaValor* FrmVendasPercParaValor = nullptr;

Currency PercParaValor_Calcular(Currency pPercentual, Currency pBase)
{
    return core::ValorDoPercentualCurr(pPercentual, pBase);
}

// A value of zero is answered before the base is used, so a sale with no discount yet opens at 0
// whatever its base.
Currency PercParaValor_Percentual(Currency pValor, Currency pBase)
{
    if (pValor == Currency())
        return Currency();
    return Currency::DeDouble(core::PercentualDe(true, pBase.ToDouble(), pValor.ToDouble()));
}

// Both limits are themselves refused: 0 and 100 each give a message, while 0.01 and 99.99 pass. An
// empty text means the percentage is accepted.
std::string PercParaValor_Recusa(Currency pPercentual)
{
    if (pPercentual <= Currency())
        return "O percentual não pode ser inferior 0%";
    if (pPercentual >= Currency(100))
        return "O percentual não pode ser superior 100%";
    return "";
}

TFrmVendasPercParaValor::TFrmVendasPercParaValor(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendasPercParaValor");
    Caption("Perc. para valor");
    Position(poScreenCenter);
    KeyPreview(true);
    Moldura.Montar(this, {.Largura = 230, .Altura = 118, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    pnlConteudo = Moldura.CriarConteudo("pnlConteudo");
    edDesconto = new TCurrencyEdit(pnlConteudo);
    edDesconto->Parent(pnlConteudo);
    edDesconto->Name("edDesconto");
    edDesconto->SetBounds(50, 14, 100, 24);
    // Five characters are enough for the largest percentage accepted with two decimals, 99.99.
    edDesconto->MaxLength(5);
    edDesconto->DecimalPlaces(2);
    lblPerc = new TLabel(pnlConteudo);
    lblPerc->Parent(pnlConteudo);
    lblPerc->Name("lblPerc");
    lblPerc->Caption("%");
    lblPerc->SetBounds(156, 18, 16, 16);
    TbGravar = new TBitBtn(pnlBotoes);
    TbGravar->Parent(pnlBotoes);
    TbGravar->Name("TbGravar");
    TbGravar->Caption("&Gravar");
    TbGravar->SetBounds(0, 3, 90, 31);
    TbCancelar = new TBitBtn(pnlBotoes);
    TbCancelar->Parent(pnlBotoes);
    TbCancelar->Name("TbCancelar");
    TbCancelar->Caption("&Cancelar");
    TbCancelar->SetBounds(0, 3, 90, 31);
    TbCancelar->Cancel(true);

    OnShow = [this](TObject* s) { FormShow(s); };
    TbGravar->OnClick = [this](TObject* s) { TbGravarClick(s); };
    TbCancelar->OnClick = [this](TObject* s) { TbCancelarClick(s); };
    edDesconto->OnKeyPress = [this](TObject* s, Char& k) { edDescontoKeyPress(s, k); };
}

TFrmVendasPercParaValor::~TFrmVendasPercParaValor()
{
    // The global is cleared only when it still points to this form, so destroying another instance
    // does not lose it.
    if (FrmVendasPercParaValor == this)
        FrmVendasPercParaValor = nullptr;
}

void TFrmVendasPercParaValor::FormShow(TObject*)
{
    // The caller may have changed the caption after construction, so the title panel takes it at
    // show time.
    lblPnlCaption->Caption(Caption());
    Moldura.Aplicar({}, {TbCancelar, TbGravar});
    // Kept to compare with the answer after closing. It depends on vVlrDescOld and vBaseCalculo
    // being set before the form is shown.
    vPercDescOld = PercParaValor_Percentual(vVlrDescOld, vBaseCalculo);
    edDesconto->Value(vPercDescOld);
    if (edDesconto->CanFocus())
        edDesconto->SetFocus();
    // What is typed replaces the value shown.
    edDesconto->SelectAll();
}

void TFrmVendasPercParaValor::TbGravarClick(TObject*)
{
    const Currency perc = edDesconto->Value();
    const std::string recusa = PercParaValor_Recusa(perc);
    if (!recusa.empty()) {
        core::Msg_ErroForm(this, recusa, core::cCaixaPadrao);
        // A refused percentage leaves vPercentual unchanged and the form open for another try.
        return;
    }
    vPercentual = perc;
    ModalResult(mrOk);
}

void TFrmVendasPercParaValor::TbCancelarClick(TObject*)
{
    vPercentual = Currency();
    ModalResult(mrCancel);
}

void TFrmVendasPercParaValor::edDescontoKeyPress(TObject* Sender, Char& Key)
{
    // Enter confirms through the same check as the button. On a zero value the key is swallowed
    // and nothing happens, so no refusal message appears.
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    if (edDesconto->Value() != Currency())
        TbGravarClick(Sender);
}

bool PercParaValor_Abrir(TForm* pForm, double& pValor, const std::string& pCaption, double pBase)
{
    return core::Form_MostrarModalELiberar<TFrmVendasPercParaValor>(
               FrmVendasPercParaValor, pForm, core::TModalComo::SobreChamadorSombra,
               [&](TFrmVendasPercParaValor& f) {
                   f.vBaseCalculo = Currency::DeDouble(pBase);
                   f.vVlrDescOld = Currency::DeDouble(pValor);
                   f.vPercentual = Currency();
                   // An empty caption keeps the one set by the constructor.
                   if (!pCaption.empty())
                       f.Caption(pCaption);
                   return true;
               },
               [&](TFrmVendasPercParaValor& f) {
                   // When the percentage is the one the form opened with, pValor stays exactly as
                   // the caller passed it instead of being recalculated from a percentage.
                   if (f.vPercentual != f.vPercDescOld)
                       pValor = PercParaValor_Calcular(f.vPercentual, f.vBaseCalculo).ToDouble();
               }) == mrOk;
}

} // namespace vendas
