// uFecharVendaControles.cpp
#include "fechamento/uFecharVendaControles.h"
#include "core/bibliotecaControles.h"
#include "fechamento/uFecharVendaCamposMontar.h"
#include "plataforma/sistema/SysUtils.h"
#include <initializer_list>
#include <string>

namespace fechamento {

namespace {

// The screen's label, text box and money box at their places.
TLabel* Rotulo(TWinControl* pai, const char* nome, const char* texto, int x, int y, int l = 130)
{
    // The 4 pixels centre the 16-pixel label on the 24-pixel box of the same row, so callers give
    // label and box the same y.
    auto* r = core::Controle_NaTela<TLabel>(pai, x, y + 4, l, 16);
    r->Name(nome);
    r->Caption(texto);
    return r;
}

TEdit* Caixa(TWinControl* pai, const char* nome, int x, int y, int l, bool soLeitura = false)
{
    return core::Controle_Caixa<TEdit>(pai, nome, x, y, l, 24, soLeitura);
}

// The width is fixed at 120; a caller with less room narrows the box afterwards, as the 220-pixel
// customer panel does.
TCurrencyEdit* CampoValor(TWinControl* pai, const char* nome, int x, int y, bool soLeitura = false)
{
    return core::Controle_Caixa<TCurrencyEdit>(pai, nome, x, y, 120, 24, soLeitura);
}

// y is a cursor down the panel: six labels from 10 bring it to 118, the address to 158, the check
// box to 180, the marketing row to 206. The credit rows hang from there and end at 302, above the
// buttons at 330. A row added or made taller moves the ones after it, but not those buttons.
void MontarCliente(TFecharVendaControles& c, TPage* pagina)
{
    // The customer's data, credits and campaign discount, to the right of the fields.
    auto* direita = core::Controle_NaTela<TPanel>(pagina, 540, 0, 220, 430);
    direita->Name("pnlClienteDados");
    direita->BevelOuter(bvNone);
    int y = 10;
    // The list holds the addresses of the pointers in c, so the loop fills the fields themselves;
    // its order is the order on the screen. The names are given after it because each one differs.
    for (TLabel** l : {&c.lblClie01Nasc, &c.lblClie01CnpjCpf, &c.Lbl_IE, &c.lblClie01Telefone, &c.lblClie01Email,
                       &c.lblClie01_Funcionario}) {
        *l = core::Controle_NaTela<TLabel>(direita, 4, y, 212, 16);
        y += 18;
    }
    c.lblClie01Nasc->Name("lblClie01Nasc");
    c.lblClie01CnpjCpf->Name("lblClie01CnpjCpf");
    c.Lbl_IE->Name("Lbl_IE");
    c.lblClie01Telefone->Name("lblClie01Telefone");
    c.lblClie01Email->Name("lblClie01Email");
    c.lblClie01_Funcionario->Name("lblClie01_Funcionario");
    c.lblClie01Endereco = core::Controle_NaTela<TLabel>(direita, 4, y, 212, 36);
    c.lblClie01Endereco->Name("lblClie01Endereco");
    // AutoSize is off so that a long address wraps inside the 36 pixels set aside for it instead
    // of resizing the label over the check box below.
    c.lblClie01Endereco->AutoSize(false);
    c.lblClie01Endereco->WordWrap(true);
    y += 40;
    c.cbPrimeiraCompra = core::Controle_NaTela<TCheckBox>(direita, 4, y, 212, 20);
    c.cbPrimeiraCompra->Name("cbPrimeiraCompra");
    c.cbPrimeiraCompra->Caption("Primeira compra");
    c.cbPrimeiraCompra->TabStop(false);
    y += 22;
    auto* mkt = core::Controle_NaTela<TPanel>(direita, 0, y, 220, 24);
    mkt->Name("pnlMarketingDesconto");
    mkt->BevelOuter(bvNone);
    c.lblMarketingDesconto = Rotulo(mkt, "lblMarketingDesconto", "Desc. Marketing", 4, 0, 110);
    c.edMarketingDesconto = CampoValor(mkt, "edMarketingDesconto", 114, 0, true);
    // At x 114 the usual 120 pixels would run past the 220-pixel panel; 100 ends at 214.
    c.edMarketingDesconto->Width(100);
    y += 26;
    // Shown as they apply: the return credit in its plain or NF field (never both), the CRM bonus; the granted
    // credit is spent through its document and its panels stay hidden.
    const auto credito = [&](const char* painel, const char* nome, const char* texto, int pY, TPanel*& p) {
        // Each credit gets a panel of its own, made hidden, so that showing or hiding the panel
        // takes the label and the box along. The panel goes back through p and the money box as
        // the result; both have to be stored in c.
        p = core::Controle_NaTela<TPanel>(direita, 0, pY, 220, 24);
        p->Name(painel);
        p->BevelOuter(bvNone);
        p->Visible(false);
        Rotulo(p, (std::string("lbl") + nome).c_str(), texto, 4, 0, 110);
        TCurrencyEdit* e = CampoValor(p, nome, 114, 0, true);
        e->Width(100);
        return e;
    };
    c.edTroca_CreditoDisponivel_ValorMax = credito("pnlTrocaDisponivel", "edTroca_CreditoDisponivel_ValorMax",
                                                   "Cred.dev.disponível", y, c.pnlTrocaDisponivel);
    c.edTroca_CreditoDisponivel_Valor =
        credito("pnlTrocaValor", "edTroca_CreditoDisponivel_Valor", "Credito devolução", y + 24, c.pnlTrocaValor);
    // Sits on the same y + 24 as the plain field above; FecharVenda_CreditoTrocaPaineis shows one
    // or the other, which is what lets them share the place.
    c.edTroca_CreditoDisponivelNF_Valor = credito("pnlTrocaNFValor", "edTroca_CreditoDisponivelNF_Valor",
                                                  "Credito devolução", y + 24, c.pnlTrocaNFValor);
    c.edCrmBonus_Valor =
        credito("pnlEdCrmBonus_Valor", "edCrmBonus_Valor", "CRM Bônus", y + 48, c.pnlEdCrmBonus_Valor);
    c.edVlConcedidoDisponivel_ValorMax = credito("pnlVlConcedidoDisponivel", "edVlConcedidoDisponivel_ValorMax",
                                                 "Vl. concedido disp.", y + 72, c.pnlVlConcedidoDisponivel);
    c.edVlConcedidoDisponivel_Valor = credito("pnlVlConcedidoValor", "edVlConcedidoDisponivel_Valor",
                                              "Vl. concedido", y + 72, c.pnlVlConcedidoValor);
    // Made hidden on the row of the first credit panel, so it takes no room in the layout.
    c.TotalBrutoBcDesc = CampoValor(direita, "TotalBrutoBcDesc", 114, y, true);
    c.TotalBrutoBcDesc->Visible(false);
    c.Btn_CadastroCliente = core::Controle_NaTela<TBitBtn>(direita, 4, 330, 104, 30);
    c.Btn_CadastroCliente->Name("Btn_CadastroCliente");
    c.Btn_CadastroCliente->Caption("Cliente");
    c.Btn_CadastroCliente->Hint("Cadastrar Novo Cliente");
    c.Btn_CadastroCliente->TabStop(false);
    c.btnGiverConsultaSaldo = core::Controle_NaTela<TBitBtn>(direita, 112, 330, 104, 30);
    c.btnGiverConsultaSaldo->Name("btnGiverConsultaSaldo");
    c.btnGiverConsultaSaldo->Caption("CRM Bônus");
    c.btnGiverConsultaSaldo->TabStop(false);
    c.btnGiverConsultaSaldo->Visible(false);
}

// Needs Notebook1 with both pages, GroupBox1, CodVendedor and CodCondicao already made, because it
// adds to them or resizes them; FecharVenda_Montar therefore calls it last.
void MontarRodape(TFecharVendaControles& c, TPage* pagina)
{
    TWinControl* g = c.GroupBox1;
    // Starts at 430, just where GroupBox1 ends, and is 110 high. FecharVenda_Altura takes that
    // height off when the panel is hidden, so a change of size here follows through to the form.
    c.pnlLocacao = core::Controle_NaTela<TPanel>(pagina, 0, 430, 540, 110);
    c.pnlLocacao->Name("pnlLocacao");
    c.pnlLocacao->BevelOuter(bvNone);
    Rotulo(c.pnlLocacao, "lblEvento", "Evento", 10, 0);
    c.EdtDataEventoIni = core::Controle_NaTela<TDateEdit>(c.pnlLocacao, 150, 0, 110, 24);
    c.EdtDataEventoIni->Name("EdtDataEventoIni");
    c.EdtDataEventoFim = core::Controle_NaTela<TDateEdit>(c.pnlLocacao, 270, 0, 110, 24);
    c.EdtDataEventoFim->Name("EdtDataEventoFim");
    Rotulo(c.pnlLocacao, "lblEntrKm", "Km / taxa de entrega", 10, 28);
    c.EdtEntrKm = CampoValor(c.pnlLocacao, "EdtEntrKm", 150, 28);
    c.EdtEntrTaxaEntrega = CampoValor(c.pnlLocacao, "EdtEntrTaxaEntrega", 280, 28);
    Rotulo(c.pnlLocacao, "lblEntrEndereco", "Endereço", 10, 56);
    c.EdtEntrEndereco = Caixa(c.pnlLocacao, "EdtEntrEndereco", 150, 56, 370);
    Rotulo(c.pnlLocacao, "lblEntrContato", "Contato / fone", 10, 84);
    c.EdtEntrContato = Caixa(c.pnlLocacao, "EdtEntrContato", 150, 84, 220);
    c.EdtEntrFone = Caixa(c.pnlLocacao, "EdtEntrFone", 380, 84, 140);
    auto* botoes = c.pnlBotoes = core::Controle_NaTela<TPanel>(pagina, 0, 370, 540, 50);
    botoes->Name("pnlBotoes");
    // The alignment overrides the position given above: the bar sticks to the bottom of the page
    // whatever the form's height, and only its own height of 50 counts.
    botoes->Align(alBottom);
    botoes->BevelOuter(bvNone);
    c.spOK = core::Controle_NaTela<TBitBtn>(botoes, 300, 8, 110, 34);
    c.spOK->Name("spOK");
    c.spOK->Caption("&OK");
    c.BitBtnCancelar = core::Controle_NaTela<TBitBtn>(botoes, 420, 8, 110, 34);
    c.BitBtnCancelar->Name("BitBtnCancelar");
    c.BitBtnCancelar->Caption("&Cancelar");
    // ModalResult closes a modal form without a click handler. spOK is given none here, since the
    // checks must run before the form may close.
    c.BitBtnCancelar->ModalResult(mrCancel);
    // Page 1 is the second one added in FecharVenda_Montar; changing the order of the Add calls
    // would put these controls on the closing page.
    TPage* branca = c.Notebook1->Page(1);
    c.lblBranca = core::Controle_NaTela<TLabel>(branca, 10, 10, 520, 60);
    c.lblBranca->Name("lblBranca");
    c.lblBranca->AutoSize(false);
    c.lblBranca->WordWrap(true);
    c.lblBranca->Alignment(taCenter);
    c.imgQRCode = core::Controle_NaTela<TImage>(branca, 170, 80, 200, 200);
    c.imgQRCode->Name("imgQRCode");
    // Center and Proportional fit the picture inside the 200-pixel square without distorting it,
    // so that a QR code keeps its square shape.
    c.imgQRCode->Center(true);
    c.imgQRCode->Proportional(true);
    c.imgQRCode->Visible(false);

    // The condition and seller searches beside their codes, out of the tab order as the customer's.
    c.BtnCondicao = core::Controle_NaTela<TBitBtn>(g, 214, 100, 24, 24);
    c.BtnCondicao->Name("BtnCondicao");
    c.BtnCondicao->Caption("...");
    c.BtnCondicao->TabStop(false);
    c.btnPesquisarVendedor = core::Controle_NaTela<TBitBtn>(g, 214, 10, 24, 24);
    c.btnPesquisarVendedor->Name("btnPesquisarVendedor");
    c.btnPesquisarVendedor->Caption("...");
    c.btnPesquisarVendedor->TabStop(false);
    // The boxes were made 80 wide and would reach 230, under the search buttons at 214; at 62 they
    // end at 212, as edCodClie does from the start.
    c.CodVendedor->Width(62);
    c.CodCondicao->Width(62);
    // Read-only and hidden, it still carries a value: FecharVenda_LocacaoMostrar writes the
    // delivery fee into it for a rental.
    c.TaxaEntrega = CampoValor(c.pnlLocacao, "TaxaEntrega", 410, 28, true);
    c.TaxaEntrega->Visible(false);
    c.btnPixTeste = core::Controle_NaTela<TBitBtn>(botoes, 10, 8, 130, 34);
    c.btnPixTeste->Name("btnPixTeste");
    c.btnPixTeste->Caption("Testar PixAuto");
    c.btnPixTeste->Visible(false);
}

} // namespace

// Builds the whole screen inside pnlCaption and pnlForm, which must exist already. The order of
// creation matters twice: the helpers at the end use controls made here, and Tab follows the order
// in which the boxes of a panel are made.
void FecharVenda_Montar(TFecharVendaControles& c)
{
    c.btnClose = core::Controle_NaTela<TSpeedButton>(c.pnlCaption, cFecharVenda_Largura - 26, 1, 24, 22);
    c.btnClose->Name("btnClose");
    c.btnClose->Caption("X");
    c.Notebook1 = core::Controle_NaTela<TNotebook>(c.pnlForm, 0, 0, 540, 420);
    c.Notebook1->Name("Notebook1");
    // alClient stretches the notebook over pnlForm, so the 540 by 420 above is only a starting
    // size.
    c.Notebook1->Align(alClient);
    // The pages are reached by index from here on: "Fechamento" is 0 and "Branca" is 1.
    c.Notebook1->Pages().Add("Fechamento");
    c.Notebook1->Pages().Add("Branca");
    TPage* pagina = c.Notebook1->Page(0);
    c.GroupBox1 = core::Controle_NaTela<TPanel>(pagina, 0, 0, 540, 430);
    c.GroupBox1->Name("GroupBox1");
    c.GroupBox1->BevelOuter(bvNone);
    TWinControl* g = c.GroupBox1;
    c.lblVendedor = Rotulo(g, "lblVendedor", "Vendedor", 10, 10);
    c.CodVendedor = Caixa(g, "CodVendedor", 150, 10, 80);
    c.Vendedor = Caixa(g, "Vendedor", 240, 10, 280, true);
    c.lblRespTecnico = Rotulo(g, "lblRespTecnico", "Responsável técnico", 10, 40);
    c.EdtRespTecnico = Caixa(g, "EdtRespTecnico", 150, 40, 80);
    c.EdtRespTecnicoNome = Caixa(g, "EdtRespTecnicoNome", 240, 40, 280, true);
    Rotulo(g, "lblCliente", "Cliente", 10, 70);
    c.edCodClie = Caixa(g, "edCodClie", 150, 70, 62);
    c.btnPesquisar = core::Controle_NaTela<TBitBtn>(g, 214, 70, 24, 24);
    c.btnPesquisar->Name("btnPesquisar");
    c.btnPesquisar->Caption("...");
    c.btnPesquisar->TabStop(false);
    c.edCliente = Caixa(g, "edCliente", 240, 70, 280, true);
    Rotulo(g, "lblCondicao", "Condição", 10, 100);
    c.CodCondicao = Caixa(g, "CodCondicao", 150, 100, 80);
    c.Condicao = Caixa(g, "Condicao", 240, 100, 280, true);
    Rotulo(g, "lblFormaDePagto", "Forma de pagamento", 10, 130);
    c.Lbl_AcrecDesc = Rotulo(g, "Lbl_AcrecDesc", "Desconto", 10, 160);
    // The discount box fills a panel of its own. FecharVenda_DescontoUsavel looks at this panel,
    // not at the box, so enabling or hiding the discount has to be done on the panel.
    c.pnlEdDesconto = core::Controle_NaTela<TPanel>(g, 150, 160, 120, 24);
    c.pnlEdDesconto->Name("pnlEdDesconto");
    c.pnlEdDesconto->BevelOuter(bvNone);
    c.edDesconto = CampoValor(c.pnlEdDesconto, "edDesconto", 0, 0);
    c.edDesconto->Align(alClient);
    c.lblFrete = Rotulo(g, "lblFrete", "Frete", 290, 160, 80);
    c.VlFrete = CampoValor(g, "VlFrete", 400, 160);
    Rotulo(g, "lblTotalBruto", "Total bruto", 10, 190);
    c.TotalBruto = CampoValor(g, "TotalBruto", 150, 190, true);
    c.Lbl_VlLiguido = Rotulo(g, "lblTotalLiquido", "Vr Líquido", 290, 190, 100);
    c.TotalLiquido = CampoValor(g, "TotalLiquido", 400, 190, true);
    // Two fields, one label: a caption or visibility changed through lblVrPago is also seen
    // through lblPago, which FecharVenda_PagoEntrada reads.
    c.lblVrPago = c.lblPago = Rotulo(g, "lblVrPago", "Valor Recebido", 10, 220);
    c.VrPago = CampoValor(g, "VrPago", 150, 220);
    c.lblTroco = Rotulo(g, "lblTroco", "Troco", 290, 220, 100);
    c.Troco = CampoValor(g, "Troco", 400, 220, true);
    // Its visibility also decides the focus: FecharVenda_Campo gives out Edt_NumNota only while
    // this panel is shown.
    c.pnlBoleto = core::Controle_NaTela<TPanel>(g, 0, 250, 540, 30);
    c.pnlBoleto->Name("pnlBoleto");
    c.pnlBoleto->BevelOuter(bvNone);
    Rotulo(c.pnlBoleto, "lblNumNota", "Boleto", 10, 0);
    c.Edt_NumNota = Caixa(c.pnlBoleto, "Edt_NumNota", 150, 0, 120);
    // Made after the boleto so that Tab, as Enter, reaches the document last.
    c.cbxFormaDePagto = core::Controle_NaTela<TComboBox>(g, 150, 130, 240, 24);
    c.cbxFormaDePagto->Name("cbxFormaDePagto");
    // A drop-down list takes no typed text, so what is read from it later is one of its items, or
    // empty when none is chosen.
    c.cbxFormaDePagto->Style(csDropDownList);
    c.cbCupomPresente = core::Controle_NaTela<TCheckBox>(g, 150, 285, 240, 22);
    c.cbCupomPresente->Name("cbCupomPresente");
    c.cbCupomPresente->Caption("Imprimir cupom de presente");
    c.cbImprimirContrato = core::Controle_NaTela<TCheckBox>(g, 400, 285, 140, 22);
    c.cbImprimirContrato->Name("cbImprimirContrato");
    c.cbImprimirContrato->Caption("Imprimir contrato");
    c.pnlCampanha = core::Controle_NaTela<TPanel>(g, 0, 310, 540, 114);
    c.pnlCampanha->Name("pnlRetornoPelaCampanha");
    c.pnlCampanha->BevelOuter(bvNone);
    // A second name for the same panel, not another one: disabling or hiding either acts on both.
    c.pnlRetornoPelaCampanha = c.pnlCampanha;
    MontarCliente(c, pagina);
    MontarRodape(c, pagina);
}

// The 590 covers the page with the rental panel; with that panel hidden, its 110 come off and 480
// remain, plus the caption and the frame. The answer depends on the visibility at the moment of
// the call, so ask again after FecharVenda_LocacaoMostrar.
int FecharVenda_Altura(const TFecharVendaControles& c)
{
    return cFecharVenda_RecuoMoldura + c.pnlCaption->Height() + 590 -
           (c.pnlLocacao->Visible() ? 0 : c.pnlLocacao->Height());
}

void FecharVenda_CamposLimpar(TFecharVendaControles& c)
{
    // These are emptied as text rather than set to zero: FecharVenda_TotaisMostrar takes an empty
    // VrPago to mean that nothing was received yet and then leaves Troco blank. The list names
    // TEdit* because it mixes text and money boxes.
    for (TEdit* e : std::initializer_list<TEdit*>{c.VrPago, c.edCodClie, c.TotalLiquido, c.Troco, c.TotalBruto,
                                                  c.CodCondicao, c.Condicao, c.edCliente, c.CodVendedor, c.Vendedor})
        e->Text("");
    c.edDesconto->Value({});
    // The bonus and the customer's granted credit of the previous sale are never this sale's.
    c.edVlBonus->Value({});
    // Used without a null test, as is edVlBonus, so both boxes must exist before the first
    // clearing.
    c.edtClie01VlConcedido->Value({});
    c.VlFrete->Value({});
}

// Label, code and name go together, so no part of the row is left behind. The list is of TControl
// because a label is not a TWinControl.
void FecharVenda_RespTecnicoMostrar(TFecharVendaControles& c, bool pObrigatorio)
{
    for (TControl* e : std::initializer_list<TControl*>{c.lblRespTecnico, c.EdtRespTecnico, c.EdtRespTecnicoNome})
        e->Visible(pObrigatorio);
}

void FecharVenda_LocacaoMostrar(TFecharVendaControles& c, bool pLocacao, Currency pTaxaEntrega)
{
    c.pnlLocacao->Visible(pLocacao);
    c.cbImprimirContrato->Visible(pLocacao);
    // Outside a rental the box keeps its previous fee; read it only when pLocacao was true.
    if (pLocacao)
        c.TaxaEntrega->Value(pTaxaEntrega);
}

// Turns the field named by a rule into the control to focus. The answer is null for fcNenhum, for
// the technician when pRespTecnico is false and for the boleto number while its panel is hidden,
// so callers must test it.
TWinControl* FecharVenda_Campo(TFecharVendaControles& c, TFecharVendaCampo pCampo, bool pRespTecnico)
{
    // No default on purpose of the cases: a new value of the enum that is not listed falls through
    // to the null below.
    switch (pCampo) {
    case fcVendedor: return c.CodVendedor;
    case fcRespTecnico: return pRespTecnico ? c.EdtRespTecnico : nullptr;
    case fcCliente: return c.edCodClie;
    case fcCondicao: return c.CodCondicao;
    case fcDesconto: return c.edDesconto;
    case fcVrPago: return c.VrPago;
    case fcNumNota: return c.pnlBoleto->Visible() ? c.Edt_NumNota : nullptr;
    case fcDocumento: return c.cbxFormaDePagto;
    case fcOK: return c.spOK;
    case fcDataEventoIni: return c.EdtDataEventoIni;
    case fcDataEventoFim: return c.EdtDataEventoFim;
    case fcEntrKm: return c.EdtEntrKm;
    case fcNenhum: break;
    }
    return nullptr;
}

// Keeps the order of pCampos and drops what cannot take the focus. The direct parent is tested
// too, because a box in a hidden panel still calls itself visible: with pnlLocacao hidden,
// {fcVrPago, fcEntrKm, fcOK} becomes {fcVrPago, fcOK}.
std::vector<TFecharVendaCampo> FecharVenda_CamposUsaveis(TFecharVendaControles& c,
                                                         const std::vector<TFecharVendaCampo>& pCampos,
                                                         bool pRespTecnico)
{
    std::vector<TFecharVendaCampo> r;
    for (TFecharVendaCampo campo : pCampos)
        if (TWinControl* e = FecharVenda_Campo(c, campo, pRespTecnico);
            e && e->Visible() && e->Enabled() && e->Parent()->Visible())
            r.push_back(campo);
    return r;
}

void FecharVenda_ClienteRotulos(TFecharVendaControles& c, const TFecharVendaClienteRotulos& r)
{
    Cliente_RotulosMostrar(c, r);
}

void FecharVenda_TotaisMostrar(TFecharVendaControles& c, const TFecharVendaDinheiro& d)
{
    c.edDesconto->Value(d.Desconto);
    c.VlFrete->Value(d.Frete);
    c.edMarketingDesconto->Value(d.MarketingDesconto);
    c.edTroca_CreditoDisponivel_Valor->Value(d.TrocaAplicado);
    c.edTroca_CreditoDisponivelNF_Valor->Value(d.TrocaNFAplicado);
    c.edVlConcedidoDisponivel_Valor->Value(d.VlConcedidoAplicado);
    c.TotalLiquido->Value(d.Liquido);
    // Change is shown only once something was typed as received; a typed zero counts, an empty box
    // does not.
    if (!Trim(c.VrPago->Text()).empty())
        c.Troco->Value(d.Troco);
}

void FecharVenda_CreditoTrocaPaineis(TFecharVendaControles& c, bool pNF)
{
    // Reads the maximum from its box, so that box must be filled before this call. At zero all
    // three panels hide; at 50,00 the maximum shows together with the NF field when pNF is true,
    // or the plain one when it is false.
    const bool disponivel = c.edTroca_CreditoDisponivel_ValorMax->Value() != Currency();
    c.pnlTrocaDisponivel->Visible(disponivel);
    c.pnlTrocaValor->Visible(disponivel && !pNF);
    c.pnlTrocaNFValor->Visible(disponivel && pNF);
}

bool FecharVenda_DescontoUsavel(const TFecharVendaControles& c)
{
    return c.pnlEdDesconto->Enabled() && c.pnlEdDesconto->Visible();
}

// Takes the amounts as the boxes show them now, so a recalculation must have been displayed before
// this is called. The two captions go along as part of the input, which means that renaming those
// labels changes what the receiver gets.
TFecharVendaPagoEntrada FecharVenda_PagoEntrada(const TFecharVendaControles& c)
{
    TFecharVendaPagoEntrada e;
    e.Pago = c.VrPago->Value();
    e.Liquido = c.TotalLiquido->Value();
    e.Bruto = c.TotalBruto->Value();
    e.Frete = c.VlFrete->Value();
    e.Desconto = c.edDesconto->Value();
    e.DescontoUsavel = FecharVenda_DescontoUsavel(c);
    e.CaptionPago = c.lblPago->Caption();
    e.CaptionLiquido = c.Lbl_VlLiguido->Caption();
    return e;
}

TFecharVendaEncomenda FecharVenda_EncomendaEntrada(const TFecharVendaControles& c, TDataSet& pCampanhas)
{
    TFecharVendaEncomenda e;
    e.CodClie = c.edCodClie->Text();
    e.Bruto = c.TotalBruto->Value();
    e.Desconto = c.edDesconto->Value();
    e.Frete = c.VlFrete->Value();
    e.MarketingDesconto = c.edMarketingDesconto->Value();
    e.TrocaAplicado = c.edTroca_CreditoDisponivel_Valor->Value();
    e.TrocaNFAplicado = c.edTroca_CreditoDisponivelNF_Valor->Value();
    e.DocumentoEscolhido = c.cbxFormaDePagto->Text();
    // The campaign is the row the dataset stands on. With the panel disabled or no rows,
    // CliePromoId keeps the default of the structure instead of reading a field that has no
    // record.
    if (c.pnlRetornoPelaCampanha->Enabled() && !pCampanhas.IsEmpty())
        e.CliePromoId = pCampanhas.FieldByName("Id").AsInteger();
    return e;
}

// ---- the discount, campaign, fiscal-menu and rental controls

std::unique_ptr<TDataSetModel> FecharVenda_DescontoMontar(TFecharVendaControles& c, TDataSet& pCampanhas)
{
    // The starred controls are dereferenced here, so FecharVenda_Montar must have run first;
    // DBGrid1 has to be set by the time this call returns, since the model is attached to it next.
    FecharVendaDesconto_Montar({*c.GroupBox1, *c.pnlEdDesconto, *c.pnlRetornoPelaCampanha, *c.pnlBotoes,
                                *c.pnlLocacao, *c.EdtEntrEndereco, *c.EdtEntrContato, *c.EdtEntrFone,
                                *c.EdtEntrTaxaEntrega, *c.TaxaEntrega, c.RG_AcrecimoDesconto, c.BtnDescPercParaValor,
                                c.DBGrid1, c.edCampanhaVlVendaMin, c.edCampanhaDesconto, c.LblMenuFiscal,
                                c.SpeedButton1});
    auto modelo = std::make_unique<TDataSetModel>(&pCampanhas);
    // The grid receives a bare pointer while the caller receives the ownership. The caller must
    // keep the result for as long as the grid uses it, or the grid is left pointing at a destroyed
    // model; pCampanhas, whose address the model was given, must last as long.
    c.DBGrid1->Modelo(modelo.get());
    return modelo;
}

} // namespace fechamento
