// uFecharVendaTeclas.cpp
#include "fechamento/uFecharVendaTeclas.h"
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaLeitura.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDmPedido.h"

namespace fechamento {

namespace {

// Turns keys typed in the closing into steps and then carries part of them out. Each handler sets
// Key to 0 when it takes the key and answers a step built by Passo, with the field to focus next
// when there is one. FecharVendaTeclas_Seguir then presses buttons or moves the focus and returns
// the field still to be focused through the screen's chain. The customer and condition searches
// get no action there, so the caller has to run them from the step itself.
TFecharVendaTecla Passo(TFecharVendaTecla::TPasso pPasso, TWinControl* pFoco = nullptr)
{
    TFecharVendaTecla t;
    t.Passo = pPasso;
    t.Foco = pFoco;
    return t;
}

} // namespace

TFecharVendaTecla FecharVendaTeclas_KeyDown(TFecharVendaControles& c, TObject* pSender, Word& Key,
                                            TShiftState pShift,
                                            const std::function<TWinControl*(TFecharVendaCampo)>& pCampo)
{
    // A campaign row is never deleted from the grid.
    if (Key == VK_DELETE && pShift.Contains(ssCtrl) && dynamic_cast<TDBGrid*>(pSender)) {
        Key = 0;
        return {};
    }
    // Without this profile F10 falls through to the Enter test below and leaves with Key
    // untouched.
    if (Key == VK_F10 && shell::FecharVenda_PerfilWQY()) {
        Key = 0;
        return Passo(TFecharVendaTecla::tpOK);
    }
    if (Key != VK_RETURN || FecharVendaLeitura_EnterProprio(c, pSender))
        return {};
    // Enter on an empty customer field opens the customer search.
    if (pSender == c.edCodClie && Trim(c.edCodClie->Text()).empty()) {
        Key = 0;
        return Passo(TFecharVendaTecla::tpPesquisarCliente);
    }
    bool naCadeia = false;
    TWinControl* proximo = FecharVendaLeitura_DepoisDoEnter(c, pSender, pCampo, naCadeia);
    // Enter is taken for a control of the chain even when no next control was found; the empty
    // step then leaves the focus where it is.
    if (naCadeia)
        Key = 0;
    return proximo ? Passo(TFecharVendaTecla::tpIrDireto, proximo) : TFecharVendaTecla{};
}

TFecharVendaTecla FecharVendaTeclas_Condicao(const TFecharVendaControles& c, Char& Key)
{
    // Enter is handled before the character filter, so it works whatever Campos_TeclaDeCodigo says
    // about it.
    if (Key == Char(VK_RETURN)) {
        Key = 0;
        if (Trim(c.CodCondicao->Text()).empty())
            return Passo(TFecharVendaTecla::tpPesquisarCondicao);
        return Passo(TFecharVendaTecla::tpNenhum, FecharVendaLeitura_DepoisDaCondicao(c));
    }
    if (!Campos_TeclaDeCodigo(Key))
        Key = 0;
    return {};
}

TFecharVendaTecla FecharVendaTeclas_Vendedor(const TFecharVendaControles& c, Char& Key)
{
    if (Key == Char(VK_RETURN)) {
        Key = 0;
        // Both outcomes carry the same next field; an empty seller code just adds the search
        // before it.
        return Passo(Trim(c.CodVendedor->Text()).empty() ? TFecharVendaTecla::tpPesquisarVendedor
                                                         : TFecharVendaTecla::tpNenhum,
                     c.EdtRespTecnico);
    }
    if (!Campos_TeclaDeCodigo(Key))
        Key = 0;
    return {};
}

TFecharVendaTecla FecharVendaTeclas_VrPago(const TFecharVendaControles& c, Char& Key)
{
    if (Key != Char(VK_RETURN))
        return {};
    Key = 0;
    TWinControl* proximo = FecharVendaLeitura_DepoisDoVrPago(c);
    // The OK button is focused directly, while other fields go back to the caller's field chain.
    if (proximo == c.spOK)
        return Passo(TFecharVendaTecla::tpIrDireto, proximo);
    return Passo(TFecharVendaTecla::tpNenhum, proximo);
}

TFecharVendaTecla FecharVendaTeclas_Valor(const TFecharVendaControles& c, Char& Key, bool pTelaSimplificada)
{
    // The filter comes first here, unlike in the code fields, so Enter reaches the step below only
    // if Campos_TeclaDeValor accepts it.
    if (!Campos_TeclaDeValor(Key, pTelaSimplificada)) {
        Key = 0;
        return {};
    }
    if (Key != Char(VK_RETURN))
        return {};
    Key = 0;
    return Passo(TFecharVendaTecla::tpSairDoValor, c.VrPago);
}

TWinControl* FecharVendaTeclas_Seguir(TFecharVendaControles& c, const TFecharVendaTecla& t, TObject* pSender)
{
    switch (t.Passo) {
    case TFecharVendaTecla::tpOK:
        // With OK disabled nothing happens, though the key was already taken.
        if (c.spOK->Enabled())
            c.spOK->Click();
        return nullptr;
    case TFecharVendaTecla::tpPesquisarVendedor:
        c.btnPesquisarVendedor->Click();
        return t.Foco;
    case TFecharVendaTecla::tpIrDireto:
        // Foco is used without a null test, so a tpIrDireto step must carry a control; KeyDown
        // picks this step only when it found one.
        t.Foco->SetFocus();
        return nullptr;
    case TFecharVendaTecla::tpSairDoValor: {
        // Leaving the field runs its exit handling; a field that kept the focus hands it to the paid value.
        if (c.spOK->CanFocus())
            c.spOK->SetFocus();
        // If the sender no longer has the focus, the exit went through and nothing is left to
        // focus. If it still has it, the paid value in Foco is returned.
        auto* campo = dynamic_cast<TWinControl*>(pSender);
        return campo && campo->Focused() ? t.Foco : nullptr;
    }
    default:
        // Covers tpNenhum and the two searches of the screen; Foco is null for those searches, so
        // the caller focuses nothing.
        return t.Foco;
    }
}

} // namespace fechamento
