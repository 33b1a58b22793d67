// uFrmFecharEncomendasJux.cpp
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "core/bibliotecaControles.h"

namespace encomendas {

TFrmFecharEncomendasJux* FrmFecharEncomendasJux = nullptr;

namespace {

TEdit* Campo(TWinControl* pai, const char* nome, int x, int y, int w, bool soLeitura = false)
{
    return core::Controle_Caixa<TEdit>(pai, nome, x, y, w, 24, soLeitura);
}

TCurrencyEdit* Valor(TWinControl* pai, const char* nome, int x, int y, int w, bool soLeitura = false)
{
    return core::Controle_Caixa<TCurrencyEdit>(pai, nome, x, y, w, 24, soLeitura);
}

TSpeedButton* Lupa(TWinControl* pai, const char* nome, int x, int y, const char* legenda = "...")
{
    auto* b = core::Controle_Nomeado<TSpeedButton>(pai, nome, x, y, 24, 24);
    b->Caption(legenda);
    return b;
}

} // namespace

TFrmFecharEncomendasJux::TFrmFecharEncomendasJux(TComponent* AOwner) : TForm(AOwner)
{
    Montar();
}

void TFrmFecharEncomendasJux::Montar()
{
    Name("FrmFecharEncomendasJux");
    Caption("Fechar encomendas balcão");
    Position(poScreenCenter);
    KeyPreview(true);
    ClientWidth(640);
    ClientHeight(560);

    Notebook1 = core::Controle_Nomeado<TNotebook>(this, "Notebook1", 0, 0, 640, 560);
    Notebook1->Pages().Clear();
    Notebook1->Pages().Add("Principal");
    Notebook1->Pages().Add("Message");
    PagePrincipal = Notebook1->Page(0);
    PageMessage = Notebook1->Page(1);
    TWinControl* p = PagePrincipal;

    PnlMsg = core::Controle_Nomeado<TPanel>(PageMessage, "PnlMsg", 40, 160, 560, 200);
    PnlMsg->Caption("");

    lblVendedor = core::Controle_Rotulo(p, "Vendedor", 8, 8, 120);
    CodVendedor = Campo(p, "CodVendedor", 8, 26, 60);
    CodVendedor->MaxLength(4);
    btnPesqVend = Lupa(p, "btnPesqVend", 70, 26);
    Vendedor = Campo(p, "Vendedor", 96, 26, 250, true);
    LblRespTecnico = core::Controle_RotuloNomeado(p, "LblRespTecnico", "Responsável técnico", 360, 8, 160, 18);
    EdtRespTecnico = Campo(p, "EdtRespTecnico", 360, 26, 60);
    EdtRespTecnico->MaxLength(4);
    BtnRespTecnico = Lupa(p, "BtnRespTecnico", 422, 26);
    PnlRespTecnicoNome = core::Controle_Nomeado<TPanel>(p, "PnlRespTecnicoNome", 448, 26, 184, 24);
    PnlRespTecnicoNome->Caption("");
    EdtRespTecnicoNome = Campo(PnlRespTecnicoNome, "EdtRespTecnicoNome", 0, 0, 184, true);

    lblCliente = core::Controle_Rotulo(p, "Cliente (informe: Codigo, CPF/CNPJ ou Telefone)", 8, 54, 360);
    edCodClie = Campo(p, "edCodClie", 8, 72, 130);
    edCodClie->MaxLength(14);
    pnlBotoesCliente = core::Controle_Nomeado<TPanel>(p, "pnlBotoesCliente", 140, 72, 52, 24);
    pnlBotoesCliente->Caption("");
    btnPesquisar = Lupa(pnlBotoesCliente, "btnPesquisar", 0, 0);
    Btn_CadastroCliente = Lupa(pnlBotoesCliente, "Btn_CadastroCliente", 26, 0, "+");
    Btn_CadastroCliente->Hint("Cadastrar Novo Cliente");
    Btn_CadastroCliente->ShowHint(true);
    edCliente = Campo(p, "edCliente", 196, 72, 436, true);

    lblObservacao = core::Controle_Rotulo(p, "Observação", 8, 100, 120);
    edNome2 = Campo(p, "edNome2", 8, 118, 624);
    edNome2->CharCase(ecUpperCase);
    edNome2->MaxLength(40);

    lblCondicao = core::Controle_Rotulo(p, "Condição de pagamento", 8, 146, 200);
    CodCondicao = Campo(p, "CodCondicao", 8, 164, 40);
    CodCondicao->MaxLength(2);
    BtnCondicao = Lupa(p, "BtnCondicao", 50, 164);
    Condicao = Campo(p, "Condicao", 76, 164, 256, true);
    lblFormaDePagto = core::Controle_RotuloNomeado(p, "lblFormaDePagto", "Forma de Pagamento", 340, 146, 200, 18);
    cbxFormaDePagto = core::Controle_Nomeado<TComboBox>(p, "cbxFormaDePagto", 340, 164, 292, 24);
    cbxFormaDePagto->Style(csDropDownList);

    PnlLocacaoDatas = core::Controle_Nomeado<TPanel>(p, "PnlLocacaoDatas", 8, 194, 624, 106);
    PnlLocacaoDatas->Caption("");
    TWinControl* l = PnlLocacaoDatas;
    lblEvento = core::Controle_Rotulo(l, "Evento de:", 8, 4, 100);
    EdtDataEventoIni = core::Controle_Caixa<TDateEdit>(l, "EdtDataEventoIni", 8, 22, 100, 24);
    lblEventoAte = core::Controle_Rotulo(l, " até ", 110, 26, 28);
    EdtDataEventoFim = core::Controle_Caixa<TDateEdit>(l, "EdtDataEventoFim", 140, 22, 100, 24);
    lblEntrQtDiaria = core::Controle_Rotulo(l, "Qt.Dias", 250, 4, 60);
    EdtEntrQtDiaria = Valor(l, "EdtEntrQtDiaria", 250, 22, 60);
    lblTaxaEntrega = core::Controle_Rotulo(l, "Taxa/Km", 318, 4, 70);
    TaxaEntrega = Valor(l, "TaxaEntrega", 318, 22, 70, true);
    lblEntrKm = core::Controle_Rotulo(l, "Km", 396, 4, 60);
    EdtEntrKm = Valor(l, "EdtEntrKm", 396, 22, 60);
    lblEntrTaxaEntrega = core::Controle_Rotulo(l, "Tx.Entrega", 464, 4, 90);
    EdtEntrTaxaEntrega = Valor(l, "EdtEntrTaxaEntrega", 464, 22, 90, true);
    lblEntrEndereco = core::Controle_Rotulo(l, "Endereço de entrega", 8, 52, 200);
    EdtEntrEndereco = Campo(l, "EdtEntrEndereco", 8, 70, 290);
    EdtEntrEndereco->CharCase(ecUpperCase);
    EdtEntrEndereco->MaxLength(50);
    SpeedButton1 = Lupa(l, "SpeedButton1", 300, 70);
    lblEntrContato = core::Controle_Rotulo(l, "Contato", 330, 52, 100);
    EdtEntrContato = Campo(l, "EdtEntrContato", 330, 70, 160);
    EdtEntrContato->CharCase(ecUpperCase);
    EdtEntrContato->MaxLength(50);
    lblEntrFone = core::Controle_Rotulo(l, "Telefone", 496, 52, 100);
    EdtEntrFone = Campo(l, "EdtEntrFone", 496, 70, 120);
    EdtEntrFone->MaxLength(11);

    // What follows the rental panel moves up with it when the panel is hidden.
    PnlInferior = core::Controle_Nomeado<TPanel>(p, "PnlInferior", 0, 304, 640, 256);
    PnlInferior->Caption("");
    PnlInferior->BevelOuter(bvNone);
    TWinControl* b = PnlInferior;

    pnlRetornoPelaCampanha = core::Controle_Nomeado<TPanel>(b, "pnlRetornoPelaCampanha", 8, 0, 320, 200);
    pnlRetornoPelaCampanha->Caption("");
    lblCampanha = core::Controle_RotuloNomeado(pnlRetornoPelaCampanha, "lblCampanha",
                                               "Qual canal de \"Marketing\" \r\ntrouxe o cliente até a loja?", 6, 4,
                                               308, 34);
    DBGrid1 = core::Controle_Nomeado<TDBGrid>(pnlRetornoPelaCampanha, "DBGrid1", 6, 40, 308, 110);
    lblCampanhaDesconto = core::Controle_Rotulo(pnlRetornoPelaCampanha, "Desconto", 6, 156, 70);
    lkTipoDesc = core::Controle_Nomeado<TDBText>(pnlRetornoPelaCampanha, "lkTipoDesc", 80, 156, 20, 18);
    lkDesconto = core::Controle_Nomeado<TDBText>(pnlRetornoPelaCampanha, "lkDesconto", 104, 156, 90, 18);
    lblVendaMin = core::Controle_Rotulo(pnlRetornoPelaCampanha, "Venda mínima", 6, 176, 90);
    VlVendaMin = core::Controle_Nomeado<TDBText>(pnlRetornoPelaCampanha, "VlVendaMin", 104, 176, 90, 18);

    lblTotalBruto = core::Controle_Rotulo(b, "Total Bruto", 340, 0, 140);
    TotalBruto = Valor(b, "TotalBruto", 490, 0, 142, true);
    TotalBrutoBcDesc = Valor(b, "TotalBrutoBcDesc", 490, 0, 142, true);
    TotalBrutoBcDesc->Visible(false);
    Lbl_AcrecDesc = core::Controle_RotuloNomeado(b, "Lbl_AcrecDesc", vLblAcrecDesc, 340, 32, 140, 18);
    BtnDescPercParaValor = Lupa(b, "BtnDescPercParaValor", 462, 30, "%");
    BtnDescPercParaValor->Hint("Converter % para valor");
    BtnDescPercParaValor->ShowHint(true);
    edDesconto = Valor(b, "edDesconto", 490, 30, 142);
    lblFrete = core::Controle_Rotulo(b, "Frete/Outras desp.", 340, 62, 140);
    VlFrete = Valor(b, "VlFrete", 490, 60, 142);
    lblMarketingDesconto = core::Controle_Rotulo(b, "Desc. por Marketing", 340, 92, 140);
    edMarketingDesconto = Valor(b, "edMarketingDesconto", 490, 90, 142, true);
    pnlTotalLiquido = core::Controle_Nomeado<TPanel>(b, "pnlTotalLiquido", 340, 122, 292, 34);
    pnlTotalLiquido->Caption("");
    lblTotalLiquido = core::Controle_RotuloNomeado(pnlTotalLiquido, "lblTotalLiquido", "Vr Líquido", 4, 8, 120, 18);
    TotalLiquido = Valor(pnlTotalLiquido, "TotalLiquido", 150, 4, 138, true);

    LblMenuFiscal = core::Controle_RotuloNomeado(b, "LblMenuFiscal", "Menu fiscal", 8, 216, 100, 18);
    LblMenuFiscal->Visible(false);
    spOK = core::Controle_Botao(b, "spOK", "OK", 440, 212);
    BitBtnCancelar = core::Controle_Botao(b, "BitBtnCancelar", "Cancelar", 540, 212);
    BitBtnCancelar->Cancel(true);
    BitBtnCancelar->ModalResult(mrCancel);
    btnClose = core::Controle_Nomeado<TSpeedButton>(this, "btnClose", 614, 2, 22, 20);
    btnClose->Caption("X");

    PnlPrincipal_Endereco = core::Controle_Nomeado<TPanel>(b, "PnlPrincipal_Endereco", 8, 160, 624, 44);
    PnlPrincipal_Endereco->Caption("");
    PnlPrincipal_Endereco->Visible(false);
    TWinControl* e = PnlPrincipal_Endereco;
    Lbl_Cpf = core::Controle_RotuloNomeado(e, "Lbl_Cpf", "", 4, 2, 140);
    Lbl_Tele = core::Controle_RotuloNomeado(e, "Lbl_Tele", "", 150, 2, 110);
    Lbl_Tele2 = core::Controle_RotuloNomeado(e, "Lbl_Tele2", "", 264, 2, 110);
    Lbl_Tele3 = core::Controle_RotuloNomeado(e, "Lbl_Tele3", "", 378, 2, 110);
    Lbl_Cep = core::Controle_RotuloNomeado(e, "Lbl_Cep", "", 492, 2, 90);
    Lbl_Endereco = core::Controle_RotuloNomeado(e, "Lbl_Endereco", "", 4, 22, 250);
    Lbl_Bairro = core::Controle_RotuloNomeado(e, "Lbl_Bairro", "", 258, 22, 120);
    Lbl_Cidade = core::Controle_RotuloNomeado(e, "Lbl_Cidade", "", 382, 22, 150);
    Lbl_Uf = core::Controle_RotuloNomeado(e, "Lbl_Uf", "", 536, 22, 30);

    dsClie01Promo_TipoM = new TDataSource(this);
    dsClie01Promo_TipoM->DataSet(&cdsClie01Promo_TipoM);
}

TFrmFecharEncomendasJux::~TFrmFecharEncomendasJux()
{
    if (FrmFecharEncomendasJux == this)
        FrmFecharEncomendasJux = nullptr;
}

void TFrmFecharEncomendasJux::SetVend01(const std::string& pVendedor, const std::string& pVend01Nome)
{
    vVendedor = pVendedor;
    vVend01Nome = pVend01Nome;
}

bool TFrmFecharEncomendasJux::ImprimeCdsAbrir(const std::string&)
{
    // The print data of a stored order come with the order printouts.
    return false;
}

bool TFrmFecharEncomendasJux::ImprimeEncomendas(const std::string&)
{
    return false;
}

} // namespace encomendas
