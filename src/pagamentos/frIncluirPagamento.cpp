// frIncluirPagamento.cpp
#include "pagamentos/frIncluirPagamento.h"
#include "core/bibliotecaControles.h"
#include "pagamentos/BibliotecaACBrTEFD.ObtemCampo.h"
#include "pagamentos/BibliotecaACBrTEFD.VendaClass.h"

namespace pagamentos {

// Asks for a payment code and an amount, and hands both back through TipoPagamento() and Valor().
// The combo is filled in the order of TiposPagamento(), so the selected index must keep pointing
// at the same entry of that list. Keys typed in the amount pass a filter, then the change handler
// rewrites the whole text as centavos with two decimals. No separate number is stored: Valor()
// parses the text again when asked.
TFormIncluirPagamento::TFormIncluirPagamento(TComponent* AOwner) : TForm(AOwner)
{
    Name("FormIncluirPagamento");
    Caption("Incluir Pagamento");
    Position(poScreenCenter);
    Moldura.Montar(this, {.Largura = 330, .Altura = 170});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    pnlConteudo = Moldura.CriarConteudo("pnlConteudo");

    lTipoPagamento = core::Controle_NaTela<TLabel>(pnlConteudo, 16, 12, 200, 16);
    lTipoPagamento->Name("lTipoPagamento");
    lTipoPagamento->Caption("Tipo de Pagamento");
    cbTipoPagamento = core::Controle_NaTela<TComboBox>(pnlConteudo, 16, 30, 296, 24);
    cbTipoPagamento->Name("cbTipoPagamento");
    cbTipoPagamento->Style(csDropDownList);
    for (const TTipoPagamento& t : TiposPagamento())
        cbTipoPagamento->Items().Add(std::string(t.Codigo) + " - " + t.Descricao);
    cbTipoPagamento->ItemIndex(0);

    lValor = core::Controle_NaTela<TLabel>(pnlConteudo, 16, 60, 200, 16);
    lValor->Name("lValor");
    lValor->Caption("Valor");
    edValor = core::Controle_NaTela<TEdit>(pnlConteudo, 16, 78, 140, 24);
    edValor->Name("edValor");
    edValor->Alignment(taRightJustify);
    edValor->Text(ObtemCampo_CentesimosTexto(tcoDecimal, 0));

    btGravar = core::Controle_NaTela<TButton>(pnlBotoes, 150, 6, 85, 25);
    btGravar->Name("btGravar");
    btGravar->Caption("Gravar");
    btGravar->ModalResult(mrOk);
    btGravar->Default(true);
    btCancelar = core::Controle_NaTela<TButton>(pnlBotoes, 240, 6, 85, 25);
    btCancelar->Name("btCancelar");
    btCancelar->Caption("Cancelar");
    btCancelar->ModalResult(mrCancel);
    btCancelar->Cancel(true);

    edValor->OnKeyPress = [this](TObject* s, Char& k) { edValorKeyPress(s, k); };
    edValor->OnChange = [this](TObject* s) { edValorChange(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
}

std::string TFormIncluirPagamento::TipoPagamento() const
{
    const int i = cbTipoPagamento->ItemIndex();
    return i < 0 ? std::string() : TiposPagamento().at(size_t(i)).Codigo;
}

Currency TFormIncluirPagamento::Valor() const
{
    // The text is read as whole centavos and scaled to the raw unit of Currency: "1,23" gives 123,
    // then 123 * (Escala / 100).
    return Currency::DeBruto(ObtemCampo_Centesimos(edValor->Text()) * (Currency::Escala / 100));
}

void TFormIncluirPagamento::FormShow(TObject*)
{
    Moldura.Aplicar({}, {btCancelar, btGravar});
    if (edValor->CanFocus())
        edValor->SetFocus();
    edValor->SelStart(int(edValor->Text().size()));
}

void TFormIncluirPagamento::edValorKeyPress(TObject*, Char& Key)
{
    Key = ObtemCampo_FiltrarTecla(tcoDecimal, Key, 0, 0);
}

// Digits typed as cents: "1", "2", "3" give 1,23.
void TFormIncluirPagamento::edValorChange(TObject*)
{
    // Assigning Text below fires OnChange again; the flag makes that nested call return at once
    // instead of recursing.
    if (fFormatando)
        return;
    fFormatando = true;
    const std::string texto = ObtemCampo_CentesimosTexto(tcoDecimal, ObtemCampo_Centesimos(edValor->Text()));
    edValor->Text(texto);
    fFormatando = false;
    // Replacing the text can move the caret, and the next digit must land at the right end to
    // become the new last centavo.
    edValor->SelStart(int(texto.size()));
}

} // namespace pagamentos
