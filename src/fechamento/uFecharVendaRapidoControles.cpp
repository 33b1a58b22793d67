// uFecharVendaRapidoControles.cpp
#include "fechamento/uFecharVendaRapidoControles.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "fechamento/uFecharVendaRapidoPagamentos.h"
#include "fechamento/uFecharVendaRapidoTela.h"

namespace fechamento {

namespace {

// Builds the quick closing's window in code and keeps its controls in TFecharVendaRapidoControles.
// FecharVendaRapido_MolduraMontar makes the frame and then calls FecharVendaRapido_Montar for the
// content; FecharVendaRapido_Preparar comes next, adapting visibility, hints and layout to the
// station. While payments are typed, FecharVendaRapido_EntradaAplicar switches the entry fields by
// a computed state and FecharVendaRapido_Campo turns a field identifier into its control. Labels
// without a member in the structure are reached by name through FecharVendaRapido_Rotulo, so
// control names are part of the contract.
TCurrencyEdit* ValorCaixa(TWinControl* pai, const char* nome, int x, int y, int l = 110, bool soLeitura = false)
{
    auto* e = core::Controle_NaTela<TCurrencyEdit>(pai, x, y, l, 24);
    e->Name(nome);
    if (soLeitura) {
        e->ReadOnly(true);
        e->TabStop(false);
        e->Enabled(false);
    }
    return e;
}

} // namespace

TControl* FecharVendaRapido_Rotulo(TWinControl* pPainel, const char* pNome)
{
    // The cast gives null both for a name that is not found and for a component that is no
    // TControl, so callers test the result before using it.
    return dynamic_cast<TControl*>(pPainel->FindComponent(pNome));
}

void FecharVendaRapido_MolduraMontar(TFecharVendaRapidoControles& c, TForm& pForm, core::TMoldura& pMoldura,
                                     const std::string& pRotuloAcrecDesc)
{
    pForm.BorderStyle(bsNone);
    pForm.BorderWidth(2);
    pMoldura.Montar(&pForm, {.Largura = cFecharVendaRapido_Largura, .Altura = 700, .DentroDaTela = true});
    // The parts are assigned by position, so this order must match the one Partes returns: form
    // panel, caption bar, caption label, button bar.
    std::tie(c.pnlForm, c.pnlCaption, c.lblPnlCaption, c.pnlBotoes) = pMoldura.Partes();
    // The title is copied once, so the form's caption has to be set before this function is
    // called.
    c.lblPnlCaption->Caption(pForm.Caption());
    c.btnClose = core::Controle_NaTela<TSpeedButton>(c.pnlCaption, cFecharVendaRapido_Largura - 26, 1, 24, 22);
    c.btnClose->Name("btnClose");
    c.btnClose->Caption("X");
    c.btnClose->Visible(false);
    // Comes last because FecharVendaRapido_Montar puts its buttons on c.pnlBotoes, which exists
    // only after the tie above.
    FecharVendaRapido_Montar(c, pMoldura.CriarConteudo("pnlConteudo"), pRotuloAcrecDesc);
}

void FecharVendaRapido_Montar(TFecharVendaRapidoControles& c, TPanel* pConteudo, const std::string& pRotuloAcrecDesc)
{
    // Callers that ignore the returned pointer leave a label that can be found only by its name,
    // as lblQtParcelas and lblTroco are later.
    const auto rotulo = [](TWinControl* pai, const char* nome, const std::string& texto, int x, int y, int l = 120) {
        auto* r = core::Controle_NaTela<TLabel>(pai, x, y, l, 16);
        r->Name(nome);
        r->Caption(texto);
        return r;
    };
    const auto edit = [](TWinControl* pai, const char* nome, int x, int y, int l, bool soLeitura = false) {
        return core::Controle_Caixa<TEdit>(pai, nome, x, y, l, 24, soLeitura);
    };
    const auto botao = [](TWinControl* pai, const char* nome, const std::string& texto, int x, int y, int l = 24) {
        auto* b = core::Controle_NaTela<TSpeedButton>(pai, x, y, l, 24);
        b->Name(nome);
        b->Caption(texto);
        return b;
    };
    // The caption is emptied after the name is set, since a VCL panel can take its name as its
    // caption and would show it on the screen.
    const auto painel = [](TWinControl* pai, const char* nome, int x, int y, int l, int a) {
        auto* p = core::Controle_NaTela<TPanel>(pai, x, y, l, a);
        p->Name(nome);
        p->Caption("");
        p->BevelOuter(bvNone);
        return p;
    };

    // Header: seller, customer, condition and totals at the left; credits, ticket and notebook at the right.
    c.pnlPedi01 = painel(pConteudo, "pnlPedi01", 0, 0, cFecharVendaRapido_Largura, 372);
    // Docked on top with a height of 372; pnlFormaPgto starts at that same 372 and fills the rest.
    c.pnlPedi01->Align(alTop);
    TWinControl* h = c.pnlPedi01;
    c.lblVendedor = rotulo(h, "lblVendedor", "Vendedor", 10, 4);
    c.CodVendedor = edit(h, "CodVendedor", 10, 20, 70);
    c.btnPesqVend = botao(h, "btnPesqVend", "...", 82, 20);
    c.Vendedor = edit(h, "Vendedor", 108, 20, 440, true);
    c.lblCliente = rotulo(h, "lblCliente", "Cliente (informe: Codigo, CPF/CNPJ ou Telefone)", 10, 50, 400);
    c.edCodClie = edit(h, "edCodClie", 10, 66, 120);
    // Fourteen characters hold a CNPJ's digits, the longest number this box accepts; a shorter
    // limit would cut it.
    c.edCodClie->MaxLength(14);
    c.btnPesquisar = botao(h, "btnPesquisar", "...", 132, 66);
    c.Btn_CadastroCliente = botao(h, "Btn_CadastroCliente", "+", 158, 66);
    // This button and the next two stand at 184, 210 and 236, each 24 wide with a gap of 2, and
    // the name panel follows at 262. FecharVendaRapido_Preparar starts from these places when it
    // closes the gaps of hidden buttons.
    c.btnTefObtemCpf = botao(h, "btnTefObtemCpf", "P", 184, 66);
    c.TbFidelidade = botao(h, "TbFidelidade", "F", 210, 66);
    c.btnGiverConsultaSaldo = botao(h, "btnGiverConsultaSaldo", "$", 236, 66);
    c.pnlClienteNome = painel(h, "pnlClienteNome", 262, 66, 286, 24);
    c.edCliente = edit(c.pnlClienteNome, "edCliente", 0, 0, 286, true);
    // Fills its panel, so widening pnlClienteNome later is enough to widen the name shown.
    c.edCliente->Align(alClient);
    c.cbPrimeiraCompra = core::Controle_NaTela<TCheckBox>(h, 10, 94, 150, 20);
    c.cbPrimeiraCompra->Name("cbPrimeiraCompra");
    c.cbPrimeiraCompra->Caption("Primeira compra?");
    // The address takes two lines (district and city on the second): the state registration and the employee mark
    // beside it, the e-mail and the phone under it.
    c.lblClie01Nasc = rotulo(h, "lblClie01Nasc", "", 170, 96, 130);
    c.lblClie01CnpjCpf = rotulo(h, "lblClie01CnpjCpf", "", 300, 96, 248);
    c.lblClie01Endereco = rotulo(h, "lblClie01Endereco", "", 10, 114, 416);
    c.Lbl_IE = rotulo(h, "Lbl_IE", "", 430, 114, 118);
    c.lblClie01_Funcionario = rotulo(h, "lblClie01_Funcionario", "", 430, 132, 118);
    c.lblClie01Email = rotulo(h, "lblClie01Email", "", 10, 150, 286);
    c.lblClie01Telefone = rotulo(h, "lblClie01Telefone", "", 300, 150, 248);
    c.lblCondicao = rotulo(h, "lblCondicao", "Condição de pagto", 10, 170);
    c.CodCondicao = edit(h, "CodCondicao", 10, 186, 50);
    c.CodCondicao->MaxLength(2);
    c.BtnCondicao = botao(h, "BtnCondicao", "...", 62, 186);
    c.Condicao = edit(h, "Condicao", 88, 186, 460, true);
    rotulo(h, "lblTotalBruto", "Vr Bruto", 10, 218);
    c.TotalBruto = ValorCaixa(h, "TotalBruto", 10, 234, 120, true);
    // The text comes from the caller, so a change to the wording is made there and not here.
    c.Lbl_AcrecDesc = rotulo(h, "Lbl_AcrecDesc", pRotuloAcrecDesc, 140, 218, 140);
    c.edDesconto = ValorCaixa(h, "edDesconto", 140, 234, 110);
    c.BtnDescPercParaValor = botao(h, "BtnDescPercParaValor", "%", 252, 234);
    rotulo(h, "lblVlFrete", "Frete / Outras desp.", 284, 218, 130);
    c.VlFrete = ValorCaixa(h, "VlFrete", 284, 234, 120);
    rotulo(h, "lblTotalLiquido", "Vr Líquido", 418, 218);
    c.TotalLiquido = ValorCaixa(h, "TotalLiquido", 418, 234, 130, true);
    // Hidden boxes that carry amounts and are not meant to be seen; their place over TotalBruto
    // has no effect while they stay invisible.
    c.TotalBrutoBcDesc = ValorCaixa(h, "TotalBrutoBcDesc", 10, 234, 10, true);
    c.TotalBrutoBcDesc->Visible(false);
    // The component is named TotalCupomTmp, without the "ed" of its member, so a search by name
    // must use the shorter form.
    c.edTotalCupomTmp = ValorCaixa(h, "TotalCupomTmp", 10, 234, 10, true);
    c.edTotalCupomTmp->Visible(false);

    // Quick payments.
    c.pnlFormLegPgtoFX = painel(h, "pnlFormLegPgtoFX", 10, 268, 538, 34);
    c.btnAdicionarPgtoDinheiro = botao(c.pnlFormLegPgtoFX, "btnAdicionarPgtoDinheiro", "[F2] Dinheiro", 0, 4, 170);
    c.btnAdicionarPgtoCartaoDebito = botao(c.pnlFormLegPgtoFX, "btnAdicionarPgtoCartaoDebito", "[F4] Débito", 180, 4, 170);
    // Stands between the two card buttons: debit ends at 350, the line is at 354 and credit starts
    // at 360. It is hidden together with them.
    c.BevelPgtoFX = core::Controle_NaTela<TBevel>(c.pnlFormLegPgtoFX, 354, 4, 2, 24);
    c.BevelPgtoFX->Name("BevelPgtoFX");
    c.btnAdicionarPgtoCartaoCredito = botao(c.pnlFormLegPgtoFX, "btnAdicionarPgtoCartaoCredito", "[F5] Credito", 360, 4, 170);

    // Credits applied to the sale.
    const int xc = 570, xv = 730;
    rotulo(h, "lblTroca_CreditoDisponivel", "Credito devolução", xc, 24, 150);
    c.edTroca_CreditoDisponivel_Valor = ValorCaixa(h, "edTroca_CreditoDisponivel_Valor", xv, 20, 110, true);
    c.edTroca_CreditoDisponivelNF_Valor = ValorCaixa(h, "edTroca_CreditoDisponivelNF_Valor", xv, 20, 110, true);
    rotulo(h, "lblMarketingDesconto", "Desc. por Marketing", xc, 52, 150);
    c.edMarketingDesconto = ValorCaixa(h, "edMarketingDesconto", xv, 48, 110, true);
    rotulo(h, "lblVlConcedidoDisponivel", "Vl. concedido disp.", xc, 80, 150);
    c.edVlConcedidoDisponivel_ValorMax = ValorCaixa(h, "edVlConcedidoDisponivel_ValorMax", xv, 76, 110, true);
    // The applied part stands right of the available maximum: 730 + 115 = 845, which leaves 5
    // after a box 110 wide.
    c.edVlConcedidoDisponivel_Valor = ValorCaixa(h, "edVlConcedidoDisponivel_Valor", xv + 115, 76, 110, true);
    rotulo(h, "lblCrmBonus", "Bônus CRM", xc, 108, 150);
    c.edCrmBonus_Valor = ValorCaixa(h, "edCrmBonus_Valor", xv, 104, 110, true);
    rotulo(h, "lblClie01VlConcedido", "Vl. concedido", xc, 136, 150);
    c.edtClie01VlConcedido = ValorCaixa(h, "edtClie01VlConcedido", xv, 132, 110, true);
    rotulo(h, "lblVlBonus", "Bônus", xc, 164, 150);
    c.edVlBonus = ValorCaixa(h, "edVlBonus", xv, 160, 110, true);
    c.Pnl_Boleto = painel(h, "Pnl_Boleto", xc, 190, 400, 28);
    rotulo(c.Pnl_Boleto, "lblNumNota", "Nº do Boleto", 0, 4, 150);
    c.Edt_NumNota = edit(c.Pnl_Boleto, "Edt_NumNota", 160, 2, 110);
    c.Edt_NumNota->MaxLength(9);

    // Marketing, credits and the PIX QR code.
    c.Notebook1 = core::Controle_NaTela<TNotebook>(h, xc, 222, 400, 146);
    c.Notebook1->Name("Notebook1");
    // The pages are reached by index below, so this order decides what goes where: 0 takes the
    // marketing controls and 1 the QR code. Both must be added before Page is called.
    c.Notebook1->Pages().Add("Markeiing");
    c.Notebook1->Pages().Add("QrCode");
    TPage* mk = c.Notebook1->Page(0);
    c.pnlRetornoPelaCampanha = painel(mk, "pnlRetornoPelaCampanha", 0, 0, 250, 146);
    // The caption has a line break, so the label is raised from the usual 16 to 30 to show both
    // lines.
    rotulo(c.pnlRetornoPelaCampanha, "lblRetornoPelaCampanha", "Qual canal de \"Marketing\" \r\ntrouxe o cliente até a loja?",
           0, 0, 250)
        ->Height(30);
    c.DBGrid2 = core::Controle_NaTela<TDBGrid>(c.pnlRetornoPelaCampanha, 0, 32, 250, 70);
    c.DBGrid2->Name("DBGrid2");
    core::DBGrid_AdicionaColuna(c.DBGrid2, "Nome", "Canal de Marketing", 220, true);
    rotulo(c.pnlRetornoPelaCampanha, "lblCampanhaVlVendaMin", "Venda mínima", 0, 104, 120);
    c.edCampanhaVlVendaMin = ValorCaixa(c.pnlRetornoPelaCampanha, "edCampanhaVlVendaMin", 0, 120, 120, true);
    rotulo(c.pnlRetornoPelaCampanha, "lblCampanhaDesconto", "Desconto", 126, 104, 120);
    c.edCampanhaDesconto = ValorCaixa(c.pnlRetornoPelaCampanha, "edCampanhaDesconto", 126, 120, 120, true);
    rotulo(mk, "lblTroca_CreditoDisponivelMax", "Cred.dev.disponível", 256, 0, 140);
    c.edTroca_CreditoDisponivel_ValorMax = ValorCaixa(mk, "edTroca_CreditoDisponivel_ValorMax", 256, 16, 140, true);
    // p is a reference to the panel's member, so one call stores the panel in the structure and
    // returns the box inside it. The label's name is derived: "EdtSubsidio" gives
    // "lblEdtSubsidio".
    const auto conv = [&](const char* nomePainel, const char* nome, const char* texto, int y, TPanel*& p) {
        p = painel(mk, nomePainel, 256, y, 140, 40);
        rotulo(p, (std::string("lbl") + nome).c_str(), texto, 0, 0, 140);
        return ValorCaixa(p, nome, 0, 16, 140, true);
    };
    c.EdtDescontoConv = conv("pnlDescontoConv", "EdtDescontoConv", "Desc. Conv", 42, c.pnlDescontoConv);
    // Shares its place with pnlDescontoConv, both at 42, so only one of the two can be seen at a
    // time. The third panel starts at 84, clear of their lower edge at 82.
    c.EdtSubsidio = conv("pnlSubsidio", "EdtSubsidio", "Subsidio", 42, c.pnlSubsidio);
    c.EdtReembolso = conv("pnlReembolso", "EdtReembolso", "Reembolso", 84, c.pnlReembolso);
    c.VlReceComLimite = ValorCaixa(mk, "VlReceComLimite", 256, 120, 140, true);
    // Kept as a hidden holder of an amount; at 120 it would overlap the reimbursement panel, which
    // reaches 124.
    c.VlReceComLimite->Visible(false);
    TPage* qr = c.Notebook1->Page(1);
    c.imgQRCode = core::Controle_NaTela<TImage>(qr, 0, 0, 146, 146);
    c.imgQRCode->Name("imgQRCode");
    c.DBMemo1 = core::Controle_NaTela<TMemo>(qr, 150, 0, 250, 146);
    c.DBMemo1->Name("DBMemo1");
    c.DBMemo1->ReadOnly(true);
    // Set after both pages are filled, so the notebook opens on the marketing page.
    c.Notebook1->PageIndex(0);

    // Payments: the entry row, the rows taken and the totals.
    c.pnlFormaPgto = painel(pConteudo, "pnlFormaPgto", 0, 372, cFecharVendaRapido_Largura, 300);
    // Takes whatever the header leaves. The heights inside add up to its 300: 52 for the entry
    // row, 178 for the grid and 70 for the totals.
    c.pnlFormaPgto->Align(alClient);
    c.pnlFormaPgto_Add = painel(c.pnlFormaPgto, "pnlFormaPgto_Add", 0, 0, cFecharVendaRapido_Largura, 52);
    c.pnlFormaPgto_Add->Align(alTop);
    TWinControl* a = c.pnlFormaPgto_Add;
    rotulo(a, "lblTipoDoc", "Forma de Pagamento", 10, 4, 220);
    c.cbTipoDoc = core::Controle_NaTela<TComboBox>(a, 10, 22, 240, 24);
    c.cbTipoDoc->Name("cbTipoDoc");
    // A pure list: the cashier picks an entry and cannot type a payment form that does not exist
    // in it.
    c.cbTipoDoc->Style(csDropDownList);
    rotulo(a, "lblValorPago", "Valor Pago", 256, 4, 110);
    // A plain text box, unlike the TCurrencyEdit boxes used for the other amounts, so whoever
    // reads it has to convert the text.
    c.seValorPago = edit(a, "seValorPago", 256, 22, 110);
    rotulo(a, "lblQtParcelas", "Parcelas", 372, 4, 60);
    c.seQtParcelas = core::Controle_NaTela<TSpinEdit>(a, 372, 22, 60, 24);
    c.seQtParcelas->Name("seQtParcelas");
    // The limits come before the value, so 1 is set inside the range of 1 to 12.
    c.seQtParcelas->MinValue(1);
    c.seQtParcelas->MaxValue(12);
    c.seQtParcelas->Value(1);
    rotulo(a, "lblTefNomeBandeiraCartao", "Bandeira do cartão", 438, 4, 170);
    c.cbTefNomeBandeiraCartao = core::Controle_NaTela<TComboBox>(a, 438, 22, 170, 24);
    c.cbTefNomeBandeiraCartao->Name("cbTefNomeBandeiraCartao");
    c.cbTefNomeBandeiraCartao->Style(csDropDownList);
    // This label and lblDocumento keep a member because FecharVendaRapido_EntradaAplicar enables
    // them along with their boxes; the card brand's label is searched by name instead.
    c.lblNSU = rotulo(a, "lblNSU", "NSU", 614, 4, 110);
    c.edtNSU = edit(a, "edtNSU", 614, 22, 110);
    // What is typed is turned into capitals and limited to 10 characters here, and to 6 in the
    // document box.
    c.edtNSU->CharCase(ecUpperCase);
    c.edtNSU->MaxLength(10);
    c.lblDocumento = rotulo(a, "lblDocumento", "Nº Doc (Cartão)", 730, 4, 110);
    c.edtDocumento = edit(a, "edtDocumento", 730, 22, 110);
    c.edtDocumento->CharCase(ecUpperCase);
    c.edtDocumento->MaxLength(6);
    c.btGravar = core::Controle_NaTela<TButton>(a, 846, 22, 90, 24);
    c.btGravar->Name("btGravar");
    c.btGravar->Caption("Adicionar");
    // Starts hidden, as spOK does, so the window opens without offering either action.
    c.btGravar->Visible(false);

    c.pnlFormaPgto_Total = painel(c.pnlFormaPgto, "pnlFormaPgto_Total", 0, 230, cFecharVendaRapido_Largura, 70);
    // The total bar is docked at the bottom and the entry row on top, so the grid panel with
    // alClient gets the space between them.
    c.pnlFormaPgto_Total->Align(alBottom);
    rotulo(c.pnlFormaPgto_Total, "lblVrPago", "Valor Recebido", 10, 4, 140);
    c.VrPago = ValorCaixa(c.pnlFormaPgto_Total, "VrPago", 10, 22, 140, true);
    rotulo(c.pnlFormaPgto_Total, "lblTroco", "Troco", 160, 4, 140);
    c.Troco = ValorCaixa(c.pnlFormaPgto_Total, "Troco", 160, 22, 140, true);

    c.pnlFormaPgto_Grid = painel(c.pnlFormaPgto, "pnlFormaPgto_Grid", 0, 52, cFecharVendaRapido_Largura, 178);
    c.pnlFormaPgto_Grid->Align(alClient);
    // The legend under the grid: the colour of a cancelled row in a small mark, its name beside it.
    c.pnlLegendas = painel(c.pnlFormaPgto_Grid, "pnlLegendas", 0, 158, cFecharVendaRapido_Largura, 20);
    // The legend takes the bottom 20 of the grid's panel, and the grid fills the 158 above it.
    c.pnlLegendas->Align(alBottom);
    c.pnlLegendas->Caption("");
    c.pnlLegPgtoCancelado = core::Controle_NaTela<TShape>(c.pnlLegendas, 6, 3, 14, 14);
    c.pnlLegPgtoCancelado->Name("pnlLegPgtoCancelado");
    c.pnlLegPgtoCancelado->Shape(stRoundSquare);
    c.pnlLegPgtoCancelado->Brush().Color(TColor(0x8080FF));
    c.lblLegPgtoCancelado = core::Controle_NaTela<TLabel>(c.pnlLegendas, 24, 2, 200, 16);
    c.lblLegPgtoCancelado->Name("lblLegPgtoCancelado");
    c.lblLegPgtoCancelado->Caption("Pagamento cancelado");
    c.DBGrid1 = core::Controle_NaTela<TDBGrid>(c.pnlFormaPgto_Grid, 0, 0, cFecharVendaRapido_Largura, 158);
    c.DBGrid1->Name("DBGrid1");
    c.DBGrid1->Align(alClient);
    // This replaces the whole option set. dgEditing is not in it, so cells are not edited in
    // place, and dgRowSelect marks the full row even when the focus is elsewhere.
    c.DBGrid1->Options(dgTitles | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    // Field, title and width of each column, in display order. The field names must match those of
    // the payment table, and FecharVendaRapido_Preparar hides some of them by the same names, so a
    // rename has to be made in both places.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {
        {"BtnExcluir", " ", 24},
        {"NroItem", "Item", 40},          {"PgtoCodigo", "Código", 50},      {"PgtoDescricao", "Pagamento", 120},
        {"lkTipoDocDescricao", "Forma de Pagamento", 180}, {"lkTipoDocTpDoc", "Tipo", 40},
        {"lkTipoCartao", "Cartão", 50},   {"Valor", "Valor", 90},            {"ValorCancel", "Cancelado", 80},
        {"QtParcelas", "Parcelas", 60},   {"NSU", "NSU", 90},                {"Rede", "Rede", 90},
        {"CredenciadoraCNPJ", "CNPJ Credenciadora", 130}, {"StsDescr", "Status", 90},
        {"StsCancel", "Cancelada", 50},   {"StsConfir", "Confirmada", 50},   {"StsPend", "Pendente", 50},
    };
    // Every column is created visible; hiding is left to FecharVendaRapido_Preparar, so the full
    // set exists whatever the screen shows.
    for (const auto& col : colunas)
        core::DBGrid_AdicionaColuna(c.DBGrid1, col.campo, col.titulo, col.largura, true);

    // Buttons.
    c.spOK = core::Controle_NaTela<TBitBtn>(c.pnlBotoes, cFecharVendaRapido_Largura - 240, 6, 110, 26);
    c.spOK->Name("spOK");
    c.spOK->Caption("OK");
    c.spOK->Visible(false);
    c.BitBtnCancelar = core::Controle_NaTela<TBitBtn>(c.pnlBotoes, cFecharVendaRapido_Largura - 120, 6, 110, 26);
    c.BitBtnCancelar->Name("BitBtnCancelar");
    c.BitBtnCancelar->Caption("Cancelar");
    // In the VCL this makes Esc press the button, so leaving by keyboard takes the same road as
    // the click.
    c.BitBtnCancelar->Cancel(true);
    c.cbCupomPresente = core::Controle_NaTela<TCheckBox>(c.pnlBotoes, 10, 8, 220, 20);
    c.cbCupomPresente->Name("cbCupomPresente");
    c.cbCupomPresente->Caption("Imprimir cupom de presente");

    // The TEF's message to the operator, over the totals.
    c.pMensagem = new TPanel(c.pnlFormaPgto_Total);
    // The owner passed to the constructor frees the panel and the parent makes it appear; both are
    // needed, and nothing here may delete it by hand.
    c.pMensagem->Parent(c.pnlFormaPgto_Total);
    c.pMensagem->Name("pMensagem");
    // Starts at 320, past the change box that ends at 300, and its width leaves 20 free on the
    // right.
    c.pMensagem->SetBounds(320, 2, cFecharVendaRapido_Largura - 340, 64);
    c.pMensagem->Visible(false);
    c.lTituloMsgOperador = new TLabel(c.pMensagem);
    c.lTituloMsgOperador->Parent(c.pMensagem);
    c.lTituloMsgOperador->Name("lTituloMsgOperador");
    c.lTituloMsgOperador->Caption("Mensagem Operador");
    c.lTituloMsgOperador->Align(alTop);
    c.pMensagemOperador = new TPanel(c.pMensagem);
    c.pMensagemOperador->Parent(c.pMensagem);
    c.pMensagemOperador->Name("pMensagemOperador");
    c.pMensagemOperador->Align(alClient);
    // The inner panel has a visibility of its own, so showing a message takes making both this one
    // and pMensagem visible.
    c.pMensagemOperador->Visible(false);
    c.lMensagemOperador = new TLabel(c.pMensagemOperador);
    c.lMensagemOperador->Parent(c.pMensagemOperador);
    c.lMensagemOperador->Name("lMensagemOperador");
    // With automatic sizing off the label keeps the panel's whole area, which the wrapping and the
    // centring in both directions need.
    c.lMensagemOperador->AutoSize(false);
    c.lMensagemOperador->WordWrap(true);
    c.lMensagemOperador->Alignment(taCenter);
    c.lMensagemOperador->Layout(tlCenter);
    c.lMensagemOperador->Align(alClient);

    // The caption bar and its label drag the window (the frame's own drag).
}

void FecharVendaRapido_Preparar(TFecharVendaRapidoControles& c, const TFecharVendaRapidoPreparo& p)
{
    // Starts hidden whatever the station's settings are; p.CrmBonus rules the balance button below
    // and not this box.
    c.edCrmBonus_Valor->Visible(false);
    // Only the cash button remains. The dividing line goes too, since it would separate nothing.
    if (p.SoDinheiroRapido) {
        c.btnAdicionarPgtoCartaoDebito->Visible(false);
        c.btnAdicionarPgtoCartaoCredito->Visible(false);
        c.BevelPgtoFX->Visible(false);
    }
    // The exchange credit with NF stands exactly over the exchange credit.
    const TCurrencyEdit* troca = c.edTroca_CreditoDisponivel_Valor;
    c.edTroca_CreditoDisponivelNF_Valor->SetBounds(troca->Left(), troca->Top(), troca->Width(), troca->Height());
    // Hidden and not removed: the columns stay in the grid and can be shown again by name.
    for (const char* coluna : {"PgtoCodigo", "PgtoDescricao", "lkTipoDocTpDoc", "lkTipoCartao", "ValorCancel",
                               "StsDescr", "StsCancel", "StsConfir", "StsPend"})
        core::DBGrid_MostraColuna(c.DBGrid1, coluna, false);
    core::DBGrid_MostraColuna(c.DBGrid1, "CredenciadoraCNPJ", true);

    c.btnPesqVend->Hint("Pesquisar Vendedor");
    c.btnPesquisar->Hint("Pesquisar Cliente");
    c.btnTefObtemCpf->Hint("Digite o CPF ou Telefone no Pin Pad.");
    c.Btn_CadastroCliente->Hint("Cadastro de Cliente");
    c.TbFidelidade->Hint("Consultar pontuação do cartão fidelidade do Cliente");
    c.BtnCondicao->Hint("Pesquisar Condição de pagto");
    c.btnGiverConsultaSaldo->Hint(FecharVendaRapido_DicaSaldo(p.CrmBonus));
    // A hint text alone displays nothing; each control also needs ShowHint, so a new button with a
    // hint must join this list.
    for (TControl* b : std::initializer_list<TControl*>{c.btnPesqVend, c.btnPesquisar, c.btnTefObtemCpf,
                                                        c.Btn_CadastroCliente, c.TbFidelidade, c.BtnCondicao,
                                                        c.btnGiverConsultaSaldo})
        b->ShowHint(true);

    // Emptied first so that preparing the window again does not list each card brand twice.
    c.cbTefNomeBandeiraCartao->Items().Clear();
    for (const std::string& b : p.Bandeiras)
        c.cbTefNomeBandeiraCartao->Items().Add(b);
    for (TSpeedButton* b : {c.btnClose, c.btnPesqVend, c.btnPesquisar, c.Btn_CadastroCliente, c.btnTefObtemCpf,
                            c.TbFidelidade, c.btnGiverConsultaSaldo, c.BtnCondicao, c.BtnDescPercParaValor,
                            c.btnAdicionarPgtoDinheiro, c.btnAdicionarPgtoCartaoDebito, c.btnAdicionarPgtoCartaoCredito})
        b->Flat(true);

    // These three are decided before the layout below, which reads each button's Visible to know
    // whether it needs room.
    c.btnTefObtemCpf->Visible(p.TefCpf);
    c.TbFidelidade->Visible(p.Fidelidade);
    c.btnGiverConsultaSaldo->Visible(p.CrmBonus);
    // The layout is reckoned from the present Left of the first button and the present width of
    // the name panel, 184 and 286 as built, so this step belongs after FecharVendaRapido_Montar
    // and before anything else moves them.
    const TClienteBotoesLinha l = FecharVendaRapido_ClienteBotoes(
        c.btnTefObtemCpf->Left(), {c.btnTefObtemCpf->Visible(), c.btnTefObtemCpf->Width()},
        {c.TbFidelidade->Visible(), c.TbFidelidade->Width()},
        {c.btnGiverConsultaSaldo->Visible(), c.btnGiverConsultaSaldo->Width()}, c.pnlClienteNome->Width());
    // The positions come back in the order the buttons were passed: PIN pad, loyalty, balance.
    c.btnTefObtemCpf->Left(l.Esquerdas[0]);
    c.TbFidelidade->Left(l.Esquerdas[1]);
    c.btnGiverConsultaSaldo->Left(l.Esquerdas[2]);
    // Only left and width change; top and height are passed back as they are, because SetBounds
    // sets all four.
    c.pnlClienteNome->SetBounds(l.NomeEsquerda, c.pnlClienteNome->Top(), l.NomeLargura, c.pnlClienteNome->Height());
}

void FecharVendaRapido_EntradaAplicar(TFecharVendaRapidoControles& c, const TPagamentoEntradaEstado& r)
{
    // A form of payment without instalments goes back to 1, so that a 6 left from the previous
    // payment is not carried over in a box the cashier can no longer change.
    if (!r.ParcelasEditaveis)
        c.seQtParcelas->Value(1);
    c.seQtParcelas->Enabled(r.ParcelasEditaveis);
    if (TControl* l = FecharVendaRapido_Rotulo(c.pnlFormaPgto_Add, "lblQtParcelas"))
        l->Enabled(r.ParcelasEditaveis);
    // May be null when no such label exists, which is why the loop tests each pointer before
    // enabling it.
    TControl* bandeira = FecharVendaRapido_Rotulo(c.pnlFormaPgto_Add, "lblTefNomeBandeiraCartao");
    for (TControl* x : std::initializer_list<TControl*>{c.cbTefNomeBandeiraCartao, c.edtNSU, c.edtDocumento, c.lblNSU,
                                                        c.lblDocumento, bandeira})
        if (x)
            x->Enabled(r.PosHabilitado);
    // Only the caption of the change is shown or hidden here; the Troco box itself is not touched.
    if (TControl* l = FecharVendaRapido_Rotulo(c.pnlFormaPgto_Total, "lblTroco"))
        l->Visible(r.TrocoVisivel);
}

// pcNenhum and any value without a case both end in nullptr, so the caller has to test the result
// before moving the focus. A new identifier needs its own line here, or it will count as no field.
TWinControl* FecharVendaRapido_Campo(TFecharVendaRapidoControles& c, TPagamentoCampo pCampo)
{
    switch (pCampo) {
    case pcVendedor: return c.CodVendedor;
    case pcCliente: return c.edCodClie;
    case pcCondicao: return c.CodCondicao;
    case pcTipoDoc: return c.cbTipoDoc;
    case pcValorPago: return c.seValorPago;
    case pcBandeira: return c.cbTefNomeBandeiraCartao;
    case pcNSU: return c.edtNSU;
    case pcDocumento: return c.edtDocumento;
    case pcNenhum: break;
    }
    return nullptr;
}

} // namespace fechamento
