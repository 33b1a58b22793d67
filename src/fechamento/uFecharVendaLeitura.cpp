// uFecharVendaLeitura.cpp
#include "fechamento/uFecharVendaLeitura.h"
#include "core/bibliotecaControles.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace fechamento {

// Moves the focus between the closing's fields and copies what the controls hold into plain
// records. The functions that pick a next control merely answer it and leave the focusing to this
// one, which also turns the discount panel into its edit. The readers write into a record supplied
// by the caller and leave its other fields as they were, so values from elsewhere can be set
// before or after. The message panel has to be built before a text is shown, because showing one
// uses the controls that building creates.
bool FecharVendaLeitura_Focar(TFecharVendaControles& c, TWinControl* pControle, bool pSelecionar)
{
    if (!c.GroupBox1->Enabled() || !pControle)
        return false;
    // The order of this array is the order in which the focus is passed on. The discount is listed
    // as its panel, so the edit has to be mapped to the panel before the search.
    TWinControl* const cadeia[] = {c.CodVendedor, c.EdtRespTecnico, c.edCodClie, c.CodCondicao,
                                   c.pnlEdDesconto, c.VrPago, c.Edt_NumNota, c.cbxFormaDePagto};
    const auto focar = [&](TWinControl* w) {
        // The swap to the edit happens here, so callers may pass the panel and CanFocus is still
        // asked of the edit that takes the typing.
        if (w == c.pnlEdDesconto)
            w = c.edDesconto;
        if (!w->CanFocus())
            return false;
        try {
            w->SetFocus();
            // The selection applies to a TEdit; another kind of control, such as a combo box, gets
            // the focus alone.
            if (pSelecionar)
                if (auto* e = dynamic_cast<TEdit*>(w))
                    e->SelectAll();
        } catch (const std::exception&) {
            // A field that could not take the focus still ends the search.
        }
        return true;
    };
    TWinControl* const* i =
        std::find(std::begin(cadeia), std::end(cadeia), pControle == c.edDesconto ? c.pnlEdDesconto : pControle);
    // A control outside the chain has no successor: it is tried by itself, and its refusal is the
    // answer.
    if (i == std::end(cadeia))
        return focar(pControle);
    // The walk starts at the requested field and goes forward without wrapping. With the discount
    // asked for but disabled, the paid value is next, then the slip number, then the document; the
    // seller and the customer before it are not tried.
    for (; i != std::end(cadeia); ++i)
        if (focar(*i))
            return true;
    return false;
}

TWinControl* FecharVendaLeitura_DepoisDaCondicao(const TFecharVendaControles& c)
{
    // The answer may be the panel rather than the edit, so it is meant for
    // FecharVendaLeitura_Focar, which resolves it.
    if (c.pnlEdDesconto->Enabled() && c.pnlEdDesconto->Visible())
        return c.pnlEdDesconto;
    if (c.VrPago->Enabled())
        return c.VrPago;
    return c.edCodClie;
}

TWinControl* FecharVendaLeitura_DepoisDoVrPago(const TFecharVendaControles& c)
{
    // The order of the tests is the priority: a sale lacking both customer and seller goes to the
    // customer first. A code of blanks counts as missing.
    if (Trim(c.edCodClie->Text()).empty())
        return c.edCodClie;
    if (Trim(c.CodVendedor->Text()).empty())
        return c.CodVendedor;
    if (c.pnlBoleto->Visible())
        return c.Edt_NumNota;
    if (c.cbxFormaDePagto->Visible() && c.cbxFormaDePagto->Enabled())
        return c.cbxFormaDePagto;
    return c.spOK->CanFocus() ? c.spOK : nullptr;
}

bool FecharVendaLeitura_EnterProprio(const TFecharVendaControles& c, TObject* pSender)
{
    // Senders are matched by address, so the discount counts through its edit, not its panel. The
    // customer edit is absent from the list and therefore answers false.
    for (TWinControl* w : std::initializer_list<TWinControl*>{c.CodVendedor, c.EdtRespTecnico, c.CodCondicao, c.VrPago,
                                                              c.edDesconto, c.VlFrete, c.Edt_NumNota,
                                                              c.cbxFormaDePagto})
        if (pSender == w)
            return true;
    return false;
}

TWinControl* FecharVendaLeitura_DepoisDoEnter(TFecharVendaControles& c, TObject* pSender,
                                              const std::function<TWinControl*(TFecharVendaCampo)>& pCampo,
                                              bool& pNaCadeia)
{
    const TFecharVendaCampo cadeia[] = {fcVendedor, fcRespTecnico, fcCliente, fcCondicao, fcDesconto, fcNenhum,
                                        fcVrPago,   fcNumNota,     fcDocumento, fcOK};
    // Cleared first because the loop reads it as "the sender has been passed"; a true left over
    // from the caller would make the first focusable field the answer.
    pNaCadeia = false;
    for (TFecharVendaCampo campo : cadeia) {
        // The freight has no field code of its own, so fcNenhum marks its place between the
        // discount and the paid value.
        TWinControl* w = campo == fcNenhum ? c.VlFrete : pCampo(campo);
        // Tested before the sender is compared, so the sender never answers itself. From the
        // discount, a hidden freight is skipped and the paid value is tried next; a null from
        // pCampo is skipped too.
        if (pNaCadeia && w && w->CanFocus())
            return w;
        if (w == pSender)
            pNaCadeia = true;
    }
    // Reached with pNaCadeia true when the sender is on the chain but nothing after it can take
    // the focus, and false when the sender was not found. The caller needs the flag to tell the
    // two apart.
    return nullptr;
}

void FecharVendaLeitura_Cabecalho(const TFecharVendaControles& c, TFecharVendaSessaoCabecalho& s)
{
    // Codes are trimmed so that blanks around them do not count as part of the key; names and
    // descriptions are taken as they stand.
    s.CodClie = Trim(c.edCodClie->Text());
    s.ClienteNome = c.edCliente->Text();
    s.Vendedor = Trim(c.CodVendedor->Text());
    s.VendedorNome = c.Vendedor->Text();
    s.Condicao = Trim(c.CodCondicao->Text());
    s.CondicaoDescricao = c.Condicao->Text();
    s.TipoDocDescricao = c.cbxFormaDePagto->Text();
    s.Bruto = c.TotalBruto->Value();
    s.Desconto = c.edDesconto->Value();
    s.Frete = c.VlFrete->Value();
    s.Liquido = c.TotalLiquido->Value();
    s.VrPago = c.VrPago->Value();
    s.Troco = c.Troco->Value();
    s.DescontoMarketing = c.edMarketingDesconto->Value();
    s.DescontoHabilitado = c.edDesconto->Enabled();
}

void FecharVendaLeitura_Campos(const TFecharVendaControles& c, TFecharVendaCamposValores& v)
{
    v.RespTecnico = c.EdtRespTecnico->Text();
    v.Documento = c.cbxFormaDePagto->Text();
    // Kept beside the amounts because a value alone cannot tell an empty field from a typed zero.
    v.VrPagoVazio = Trim(c.VrPago->Text()).empty();
    v.CodCondicao = c.CodCondicao->Text();
    v.Condicao = c.Condicao->Text();
    v.CodClie = c.edCodClie->Text();
    v.ClienteNome = c.edCliente->Text();
    v.VendedorVisivel = c.Vendedor->Visible();
    v.VendedorNome = c.Vendedor->Text();
    v.VlConcedidoCliente = c.edtClie01VlConcedido->Value();
    // A date edit holding no real day counts as empty.
    const auto data = [](TDateEdit* e, std::string& pTexto, TDateTime& pData) {
        // The text is taken before the date is converted, so it survives a failed conversion. A
        // typed text with a date of 0 thus remains distinguishable from an empty field.
        pTexto = e->Text();
        try {
            pData = e->Date();
        } catch (const std::exception&) {
            pData = 0;
        }
    };
    data(c.EdtDataEventoIni, v.DataEventoIniTexto, v.DataEventoIni);
    data(c.EdtDataEventoFim, v.DataEventoFimTexto, v.DataEventoFim);
    v.EntrKm = c.EdtEntrKm->Value();
}

void FecharVendaLeitura_Gravacao(const TFecharVendaControles& c, TFecharVendaCabecalho& g)
{
    g.FidelidadeVlBonus = c.edVlBonus->Value();
    // A number left in the hidden slip panel is not saved: the field is overwritten with an empty
    // text.
    g.NumBoleto = c.pnlBoleto->Visible() ? Trim(c.Edt_NumNota->Text()) : std::string();
    g.RespTecnico = Trim(c.EdtRespTecnico->Text());
    // Without the rental panel the delivery fields of g keep what the caller put there; they are
    // not cleared.
    if (!c.pnlLocacao->Visible())
        return;
    // Read without the guard used in FecharVendaLeitura_Campos, so an exception from Date()
    // reaches the caller.
    g.EventoIni = c.EdtDataEventoIni->Date();
    g.EventoFim = c.EdtDataEventoFim->Date();
    g.EntrKm = c.EdtEntrKm->Value();
    g.EntrTaxaEntrega = c.EdtEntrTaxaEntrega->Value();
    g.EntrEndereco = c.EdtEntrEndereco->Text();
    g.EntrContato = c.EdtEntrContato->Text();
    g.EntrFone = c.EdtEntrFone->Text();
}

void FecharVendaLeitura_CrmBonus(const TFecharVendaControles& c, fidelidade::TCrmBonusVenda& v)
{
    v.CodClie = c.edCodClie->Text();
    v.ClienteNome = c.edCliente->Text();
    v.TotalBruto = c.TotalBruto->Value();
    v.Desconto = c.edDesconto->Value();
    v.TotalLiquido = c.TotalLiquido->Value();
    v.Vendedor = c.Vendedor->Text();
}

void FecharVendaLeitura_Documento(const TFecharVendaControles& c, bool pAcrescimo, TNFCeVenda& v)
{
    v.CodClie = Trim(c.edCodClie->Text());
    v.Vendedor = c.Vendedor->Text();
    // Subtracting from a zero Currency flips the sign: a surcharge typed as 5,00 goes out as
    // -5,00, while a discount of 5,00 stays 5,00.
    v.Desconto = pAcrescimo ? Currency() - c.edDesconto->Value() : c.edDesconto->Value();
    v.MarketingDesconto = c.edMarketingDesconto->Value();
    v.Frete = c.VlFrete->Value();
    v.VrPago = c.VrPago->Value();
    v.Troco = c.Troco->Value();
    v.TotalLiquido = c.TotalLiquido->Value();
}

void FecharVendaLeitura_Orcamento(const TFecharVendaControles& c, TFecharVendaOrcamento& o)
{
    o.ClienteCodigo = c.edCodClie->Text();
    o.ClienteNome = c.edCliente->Text();
    o.VendedorCodigo = c.CodVendedor->Text();
    o.VendedorNome = c.Vendedor->Text();
    o.Desconto = c.edDesconto->Value();
    o.TotalLiquido = c.TotalLiquido->Value();
}

const TFecharVendaDocumento* FecharVendaLeitura_Documento(const TFecharVendaDocumentos& d, const std::string& pDescricao)
{
    // The comparison is exact, including case and blanks, and the first of two equal descriptions
    // wins.
    const auto i = std::find_if(d.Lista.begin(), d.Lista.end(),
                                [&](const TFecharVendaDocumento& x) { return x.Descricao == pDescricao; });
    // The pointer leads into d.Lista itself, so it holds while that list lives and is not changed.
    return i == d.Lista.end() ? nullptr : &*i;
}

TTiposDoc FecharVendaLeitura_TiposDoc(const TFecharVendaDocumentos& d)
{
    std::vector<TTipoDocItem> docs;
    // The order of the list is kept. Cartao is text here and a number there; a text that is no
    // number becomes 0.
    for (const TFecharVendaDocumento& x : d.Lista)
        docs.push_back({x.Codigo, x.Descricao, x.TpDoc, StrToIntDef(x.Cartao, 0)});
    return TTiposDoc(std::move(docs));
}

void FecharVendaLeitura_MontarMensagem(TFecharVendaControles& c)
{
    // The heights belong together: the title strip of 24 and the body of 66 fill the panel's 90.
    // Change one and the others have to follow.
    c.pnlFormMSG = core::Controle_NaTela<TPanel>(c.pnlForm, 103, 420, 554, 90);
    c.pnlFormMSG->Name("pnlFormMSG");
    // Hidden at once, so nothing shows until FecharVendaLeitura_Mensagem is given a text.
    c.pnlFormMSG->Visible(false);
    c.Panel1 = core::Controle_NaTela<TPanel>(c.pnlFormMSG, 0, 0, 554, 24);
    c.Panel1->Name("Panel1");
    c.Panel1->Align(alTop);
    c.Label22 = core::Controle_NaTela<TLabel>(c.Panel1, 4, 0, 546, 24);
    c.Label22->Name("Label22");
    c.Label22->Caption("Aguarde");
    c.pnlFormMSGLabel = core::Controle_NaTela<TPanel>(c.pnlFormMSG, 0, 24, 554, 66);
    c.pnlFormMSGLabel->Name("pnlMSG2");
    c.pnlFormMSGLabel->Align(alClient);
    c.pnlFormMSGLabel->BevelOuter(bvNone);
    // The body panel is both owner and parent: as owner it frees the label, as parent it displays
    // it. The constructor sets the first, so Parent is assigned separately.
    c.lblMSG2 = new TLabel(c.pnlFormMSGLabel);
    c.lblMSG2->Parent(c.pnlFormMSGLabel);
    c.lblMSG2->Name("lblMSG2");
    // With automatic sizing off, the label keeps the whole area given by its alignment, which lets
    // a wrapped text be centred in it.
    c.lblMSG2->AutoSize(false);
    c.lblMSG2->WordWrap(true);
    c.lblMSG2->Alignment(taCenter);
    c.lblMSG2->Layout(tlCenter);
    c.lblMSG2->Align(alClient);
    c.lblMSG2->Caption("Aguarde. Imprimindo Cupom...");
}

void FecharVendaLeitura_Mensagem(TFecharVendaControles& c, const std::string& pTexto)
{
    // The text is set before the panel is made visible, so the previous message does not flash up.
    c.lblMSG2->Caption(pTexto);
    c.pnlMSG2->Caption("");
    // An empty text is the way to close the message; there is no separate hide call.
    c.pnlFormMSG->Visible(!pTexto.empty());
    if (c.pnlFormMSG->Visible())
        c.pnlFormMSG->BringToFront();
}

} // namespace fechamento
