// ufrmFecharVenda.cpp
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "fechamento/uFecharVendaCupom.h"
#include "fechamento/uFecharVendaItens.h"
#include "fechamento/uFecharVendaPedido.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTransacao.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uDmFuncional.h"
#include "farmacia/uDmTrnCentre.h"
#include "farmacia/uDmVidaLink.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaACBrSAT.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/uDmEcf.h"
#include "fiscal/uFBibliotecaEcf.h"
#include "fiscal/uFrmMenuFiscal.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/ufrmPedidosDeVenda_NFe_Integracao.h"
#include "pagamentos/BibliotecaACBrTEFD.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/GanchosVendas.h"
#include "vendas/uFrmVendaManual.h"
#include "vendas/uFrmVendaValePresente.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasCupomFiscalEcf.h"
#include "vendas/uFrmVendasReimpressao.h"
#include "vendas/uVendasComprovantes.h"
#include "vendas/uVendasCupomTabelas.h"
#include <QImage>
#include <algorithm>

namespace fechamento {

TfrmFecharVenda* frmFecharVenda = nullptr;
TFecharVendaEstado vFecharVenda;
std::string vNumDocFiscal;

namespace {

// Payment documents whose installments are taken through TEF, PIX or the card terminal.
bool TpDoc_PagamentoEletronico(int pTpDoc)
{
    return pTpDoc == 4 || (pTpDoc >= 101 && pTpDoc <= 103) || (pTpDoc >= 110 && pTpDoc <= 112) || pTpDoc == 121;
}

bool PerfilDistribuidor()
{
    return shell::Empresa_PerfilEntre({"KZQ", "ZQK", "QOJ", "KXZ", "YUX", "YIQ", "YQZ"});
}

bool TelaDeVendasComPreVenda()
{
    return vendas::frmVendas && !vendas::frmVendas->QPlaca.vQplacaIsEmpty;
}

TFecharVendaConvenio ConvenioDaVenda()
{
    TFecharVendaConvenio c;
    if (farmacia::DmVidaLink && farmacia::DmVidaLink->ConsultaFeita(false))
        c.Programa = TFecharVendaConvenio::Vidalink;
    else if (farmacia::DmTrnCentre && farmacia::DmTrnCentre->ConsultaFeita(nullptr, false))
        c.Programa = TFecharVendaConvenio::TrnCentre;
    else if (farmacia::DmEPharmaWeb && farmacia::DmEPharmaWeb->ConsultaFeita(nullptr, false))
        c.Programa = TFecharVendaConvenio::EPharma;
    else if (farmacia::DmFuncional && farmacia::DmFuncional->ConsultaFeita(nullptr, false))
        c.Programa = TFecharVendaConvenio::Funcional;
    return c;
}

// A money field's text as a value; an empty text is zero.
Currency Valor(const TCurrencyEdit* e) { return e->Value(); }

} // namespace

TfrmFecharVenda::TfrmFecharVenda(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmFecharVenda");
    Caption("Fechamento de venda");
    Position(poScreenCenter);
    ClientWidth(540);
    ClientHeight(420);
    KeyPreview(true);
    Montar();
    TefCriar();
    for (const char* n : {"Id", "Nome", "VlVendaMin", "Tipo", "Desconto"})
        cdsClie01Promo_TipoM.AddField(n, std::string(n) == "Nome" || std::string(n) == "Tipo" ? ftString : ftFloat,
                                      std::string(n) == "Nome" ? 60 : 1);
    cdsClie01Promo_TipoM.CreateDataSet();
    vendas::CupomTabelas_CriarMovi01(vTmpMovi01);
    vendas::CupomTabelas_CriarRece01(vTmpRece01);
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
    // Esc leaves the closing without finishing; the sales screen decides what follows.
    OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_ESCAPE && BitBtnCancelar->Enabled()) {
            Key = 0;
            ModalResult(mrCancel);
        }
    };
}

TfrmFecharVenda::~TfrmFecharVenda()
{
    if (frmFecharVenda == this)
        frmFecharVenda = nullptr;
}

void TfrmFecharVenda::Montar()
{
    Notebook1 = core::Controle_NaTela<TNotebook>(this, 0, 0, 540, 420);
    Notebook1->Name("Notebook1");
    Notebook1->Align(alClient);
    Notebook1->Pages().Add("Fechamento");
    Notebook1->Pages().Add("Branca");
    TPage* pagina = Notebook1->Page(0);
    GroupBox1 = core::Controle_NaTela<TPanel>(pagina, 0, 0, 540, 370);
    GroupBox1->Name("GroupBox1");
    GroupBox1->BevelOuter(bvNone);
    const auto rotulo = [&](TWinControl* pai, const char* nome, const char* texto, int x, int y, int l = 130) {
        auto* r = core::Controle_NaTela<TLabel>(pai, x, y + 4, l, 16);
        r->Name(nome);
        r->Caption(texto);
        return r;
    };
    const auto edit = [&](TWinControl* pai, const char* nome, int x, int y, int l, bool soLeitura = false) {
        auto* e = core::Controle_NaTela<TEdit>(pai, x, y, l, 24);
        e->Name(nome);
        if (soLeitura) {
            e->ReadOnly(true);
            e->TabStop(false);
        }
        return e;
    };
    const auto valor = [&](TWinControl* pai, const char* nome, int x, int y, bool soLeitura = false) {
        auto* e = core::Controle_NaTela<TCurrencyEdit>(pai, x, y, 120, 24);
        e->Name(nome);
        if (soLeitura) {
            e->ReadOnly(true);
            e->TabStop(false);
        }
        return e;
    };
    TWinControl* g = GroupBox1;
    lblVendedor = rotulo(g, "lblVendedor", "Vendedor", 10, 10);
    CodVendedor = edit(g, "CodVendedor", 150, 10, 80);
    Vendedor = edit(g, "Vendedor", 240, 10, 280, true);
    lblRespTecnico = rotulo(g, "lblRespTecnico", "Responsável técnico", 10, 40);
    EdtRespTecnico = edit(g, "EdtRespTecnico", 150, 40, 80);
    EdtRespTecnicoNome = edit(g, "EdtRespTecnicoNome", 240, 40, 280, true);
    rotulo(g, "lblCliente", "Cliente", 10, 70);
    edCodClie = edit(g, "edCodClie", 150, 70, 80);
    edCliente = edit(g, "edCliente", 240, 70, 280, true);
    rotulo(g, "lblCondicao", "Condição", 10, 100);
    CodCondicao = edit(g, "CodCondicao", 150, 100, 80);
    Condicao = edit(g, "Condicao", 240, 100, 280, true);
    rotulo(g, "lblFormaDePagto", "Forma de pagamento", 10, 130);
    Lbl_AcrecDesc = rotulo(g, "Lbl_AcrecDesc", "Desconto", 10, 160);
    pnlEdDesconto = core::Controle_NaTela<TPanel>(g, 150, 160, 120, 24);
    pnlEdDesconto->Name("pnlEdDesconto");
    pnlEdDesconto->BevelOuter(bvNone);
    edDesconto = valor(pnlEdDesconto, "edDesconto", 0, 0);
    edDesconto->Align(alClient);
    rotulo(g, "lblFrete", "Frete", 290, 160, 80);
    VlFrete = valor(g, "VlFrete", 400, 160);
    rotulo(g, "lblTotalBruto", "Total bruto", 10, 190);
    TotalBruto = valor(g, "TotalBruto", 150, 190, true);
    rotulo(g, "lblTotalLiquido", "Total líquido", 290, 190, 100);
    TotalLiquido = valor(g, "TotalLiquido", 400, 190, true);
    lblVrPago = rotulo(g, "lblVrPago", "Valor pago", 10, 220);
    VrPago = valor(g, "VrPago", 150, 220);
    lblTroco = rotulo(g, "lblTroco", "Troco", 290, 220, 100);
    Troco = valor(g, "Troco", 400, 220, true);
    pnlBoleto = core::Controle_NaTela<TPanel>(g, 0, 250, 540, 30);
    pnlBoleto->Name("pnlBoleto");
    pnlBoleto->BevelOuter(bvNone);
    rotulo(pnlBoleto, "lblNumNota", "Boleto", 10, 0);
    Edt_NumNota = edit(pnlBoleto, "Edt_NumNota", 150, 0, 120);
    // Made after the boleto so that Tab, as Enter, reaches the document last.
    cbxFormaDePagto = core::Controle_NaTela<TComboBox>(g, 150, 130, 240, 24);
    cbxFormaDePagto->Name("cbxFormaDePagto");
    cbxFormaDePagto->Style(csDropDownList);
    cbCupomPresente = core::Controle_NaTela<TCheckBox>(g, 150, 285, 240, 22);
    cbCupomPresente->Name("cbCupomPresente");
    cbCupomPresente->Caption("Imprimir cupom de presente");
    cbImprimirContrato = core::Controle_NaTela<TCheckBox>(g, 400, 285, 140, 22);
    cbImprimirContrato->Name("cbImprimirContrato");
    cbImprimirContrato->Caption("Imprimir contrato");
    pnlCampanha = core::Controle_NaTela<TPanel>(g, 0, 310, 540, 30);
    pnlCampanha->Name("pnlCampanha");
    pnlCampanha->BevelOuter(bvNone);
    pnlCampanha->Visible(false);
    pnlLocacao = core::Controle_NaTela<TPanel>(pagina, 0, 370, 540, 110);
    pnlLocacao->Name("pnlLocacao");
    pnlLocacao->BevelOuter(bvNone);
    rotulo(pnlLocacao, "lblEvento", "Evento", 10, 0);
    EdtDataEventoIni = core::Controle_NaTela<TDateEdit>(pnlLocacao, 150, 0, 110, 24);
    EdtDataEventoIni->Name("EdtDataEventoIni");
    EdtDataEventoFim = core::Controle_NaTela<TDateEdit>(pnlLocacao, 270, 0, 110, 24);
    EdtDataEventoFim->Name("EdtDataEventoFim");
    rotulo(pnlLocacao, "lblEntrKm", "Km / taxa de entrega", 10, 28);
    EdtEntrKm = valor(pnlLocacao, "EdtEntrKm", 150, 28);
    EdtEntrTaxaEntrega = valor(pnlLocacao, "EdtEntrTaxaEntrega", 280, 28);
    rotulo(pnlLocacao, "lblEntrEndereco", "Endereço", 10, 56);
    EdtEntrEndereco = edit(pnlLocacao, "EdtEntrEndereco", 150, 56, 370);
    rotulo(pnlLocacao, "lblEntrContato", "Contato / fone", 10, 84);
    EdtEntrContato = edit(pnlLocacao, "EdtEntrContato", 150, 84, 220);
    EdtEntrFone = edit(pnlLocacao, "EdtEntrFone", 380, 84, 140);
    auto* botoes = core::Controle_NaTela<TPanel>(pagina, 0, 370, 540, 50);
    botoes->Name("pnlBotoes");
    botoes->Align(alBottom);
    botoes->BevelOuter(bvNone);
    spOK = core::Controle_NaTela<TBitBtn>(botoes, 300, 8, 110, 34);
    spOK->Name("spOK");
    spOK->Caption("&OK");
    BitBtnCancelar = core::Controle_NaTela<TBitBtn>(botoes, 420, 8, 110, 34);
    BitBtnCancelar->Name("BitBtnCancelar");
    BitBtnCancelar->Caption("&Cancelar");
    BitBtnCancelar->ModalResult(mrCancel);
    TPage* branca = Notebook1->Page(1);
    lblBranca = core::Controle_NaTela<TLabel>(branca, 10, 10, 520, 60);
    lblBranca->Name("lblBranca");
    lblBranca->AutoSize(false);
    lblBranca->WordWrap(true);
    lblBranca->Alignment(taCenter);
    imgQRCode = core::Controle_NaTela<TImage>(branca, 170, 80, 200, 200);
    imgQRCode->Name("imgQRCode");
    imgQRCode->Center(true);
    imgQRCode->Proportional(true);
    imgQRCode->Visible(false);

    spOK->OnClick = [this](TObject* s) { spOKClick(s); };
    CodVendedor->OnExit = [this](TObject* s) { CodVendedorExit(s); };
    edCodClie->OnExit = [this](TObject* s) { edCodClieExit(s); };
    CodCondicao->OnExit = [this](TObject* s) { CodCondicaoExit(s); };
    VrPago->OnEnter = [this](TObject* s) { VrPagoEnter(s); };
    for (TCurrencyEdit* e : {edDesconto, VlFrete, VrPago})
        e->OnExit = [this](TObject*) { Totais_Recalcular(); };
    for (TWinControl* c : std::initializer_list<TWinControl*>{CodVendedor, EdtRespTecnico, edCodClie, CodCondicao,
                                                              cbxFormaDePagto, edDesconto, VlFrete, VrPago,
                                                              Edt_NumNota})
        c->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { GeralKeyDown(s, k, sh); };
}

// ---- opening and closing

void TfrmFecharVenda::FormShow(TObject*)
{
    m_abrindo = true;
    vFrmEncomendas_CalcDesconto = false;
    if (pagamentos::FBibliotecaACBrTEFD)
        pagamentos::FBibliotecaACBrTEFD->ResetNew(this);
    pnlFormMsgShow("");
    vCliePromoCampanhaId = -1;
    vCliePromoCampanhaDesc = {};
    vClie01PromoCart_PromoId = -1;
    vClie01PromoCart_CartNro.clear();
    vCliePromoId = -1;
    CrmBonus_Criar();
    TefDedicado->Tag(shell::Config_TipoTef());
    VlConcedido_Limpar(true);
    CreditoTroca_Limpar(true);
    vFidelidadeBonusRecuperado = false;
    if (!shell::vLojaMod_FrenteDeCaixa_DescontoNoItem)
        vCodUsuario_Desconto.clear();

    // The technical responsible is asked only where the profile requires one.
    vRespTecnicoObrigatorio = shell::Empresa_Perfil("QOV");
    for (TControl* c : std::initializer_list<TControl*>{lblRespTecnico, EdtRespTecnico, EdtRespTecnicoNome})
        c->Visible(vRespTecnicoObrigatorio);
    // Layout by kind.
    pnlLocacao->Visible(Abertura_LocacaoVisivel(pForm_TipoTela));
    cbImprimirContrato->Visible(pnlLocacao->Visible());
    ClientHeight(pnlLocacao->Visible() ? 530 : 420);
    CampanhasMarketing_Carregar();
    vTmpArea = "001";
    DescontoHabilitarPelaLoja(shell::vPar_FrenteDeCaixa_BloquearDarDesconto);

    if (pForm_TipoTela == cTipoTela_VendaFrenteCaixa &&
        (shell::vCfg_NFCe || (shell::vPar_TpNegAutoEscola && shell::vLoja01_UF.at(size_t(shell::vCfg_LojaNum)) == "DF")) &&
        nfe::FBibliotecaACBrNFe)
        nfe::FBibliotecaACBrNFe->CertificadoConferido(this, shell::vCfg_LOJA, true);
    vNumDocFiscal.clear();
    vNFeChave.clear();
    if (shell::DMMaster)
        shell::DMMaster->TestarConecxao();

    Edt_NumNota->Text(vNumNota);
    pnlBoleto->Visible(Abertura_BoletoVisivel(shell::vPar_Venda_HabilitarTelaSimplificada));

    Notebook1->PageIndex(0);
    vLblAcrecDesc = "Desconto";
    Lbl_AcrecDesc->Caption(vLblAcrecDesc);
    vTotalVlBonusPoProd01Liquido = {};
    TipoDoc_Abrir(true);
    Cliente_Limpar(true);
    vFecharVenda.CupomAbrir = true;
    for (TEdit* e : std::initializer_list<TEdit*>{VrPago, edCodClie, TotalLiquido, Troco, TotalBruto, CodCondicao,
                                                  Condicao, edCliente, CodVendedor, Vendedor})
        e->Text("");
    edDesconto->Value({});
    VlFrete->Value({});
    TotalBruto->Value(TotalCupomTmp);
    Totais_Recalcular();
    vDesconto_Old = Valor(edDesconto);
    CrmBonus_Limpar();
    vFecharVenda.TrocaCodigo = vDocumentos.CodigoTroca;

    sTipoDoc = vendas::frmVendas ? vendas::frmVendas->QPlaca.vQPlacaDESCRICAO : std::string();
    if (vFrenteDeCaixaDescCampEmProm_Tipo_Desconto > Currency())
        edDesconto->Value(vFrenteDeCaixaDescCampEmProm_Tipo_Desconto);
    vPedi01Data = shell::vDataHoje;
    vPedi01IsEmpty = true;

    // The orders screen is not built: a pre-sale comes only from the sales screen.
    if (TelaDeVendasComPreVenda() && (shell::vLojaMod_frmEncomendas || pForm_TipoTela == cTipoTela_LocacaoLocacao)) {
        const vendas::TQPlaca& q = vendas::frmVendas->QPlaca;
        cbImprimirContrato->Checked(false);
        Caption("Fechamento de venda");
        CodVendedor->Text(q.vQPlacaVENDEDOR);
        Vendedor->Text(q.vQPlacaNOMEVEND);
        edCodClie->Text(q.vQPlacaCODFORN);
        CodCondicao->Text(q.vQPlacaCONDICAO);
        VlFrete->Value(core::ArredondaCurr(q.vQPlacaFrete, 2));
        edDesconto->Value(core::ArredondaCurr(q.vQPlacaDESCONTO - q.vQPlacaFrete, 2));
        if (pForm_TipoTela == cTipoTela_LocacaoLocacao) {
            vPedi01Data = q.vQPlacaData;
            vPedi01IsEmpty = q.vQplacaIsEmpty;
            EdtEntrKm->Value(q.vQPlacaEntrKm);
            EdtEntrTaxaEntrega->Value(q.vQPlacaEntrTaxaEntrega);
            EdtEntrEndereco->Text(q.vQPlacaEntrEndereco);
            EdtEntrContato->Text(q.vQPlacaEntrContato);
            EdtEntrFone->Text(q.vQPlacaEntrFone);
        }
        if (!Trim(CodCondicao->Text()).empty())
            Condicao_Localizar(this, vTmpArea, CodCondicao->Text());
        ClienteResolver(this);
        CodVendedorExit(this);
        Totais_Recalcular();
    } else {
        const vendas::TQPlaca* q = vendas::frmVendas ? &vendas::frmVendas->QPlaca : nullptr;
        TFecharVendaPadroesEntrada e;
        e.PreVendaLigada = shell::vLojaMod_frmEncomendas;
        e.FixarVendedor0001 = shell::vPar_FixarVendedor0001;
        e.PerfilWQY = shell::FecharVenda_PerfilWQY();
        e.Vendedor = CodVendedor->Text();
        e.Cliente = edCodClie->Text();
        e.Condicao = CodCondicao->Text();
        e.Documento = cbxFormaDePagto->Text();
        if (q) {
            e.PreVendaVendedor = q->vQPlacaVENDEDOR;
            e.PreVendaCliente = q->vQPlacaCODFORN;
            e.PreVendaCondicao = q->vQPlacaCONDICAO;
            e.PreVendaDocumento = q->vQPlacaDESCRICAO;
        }
        e.ClientePadrao = shell::vCfg_Venda_CliPadrao;
        const TFecharVendaPadroes p = Abertura_Padroes(e);
        CodVendedor->Text(p.Vendedor);
        CodVendedor->Enabled(p.VendedorHabilitado);
        if (!p.Vendedor.empty())
            CodVendedorExit(this);
        edCodClie->Text(p.Cliente);
        if (!p.Cliente.empty())
            ClienteResolver(this);
        CodCondicao->Text(p.Condicao);
        if (!p.Condicao.empty())
            Condicao_Localizar(this, vTmpArea, p.Condicao);
        if (!p.Documento.empty())
            cbxFormaDePagto->ItemIndex(cbxFormaDePagto->Items().IndexOf(p.Documento));
        vFormaDePagtoIndex_Old = cbxFormaDePagto->ItemIndex();
        Totais_Recalcular();
        if (shell::FecharVenda_PerfilWQY()) {
            VrPago->Value(Valor(TotalLiquido));
            Troco_Calcular();
        }
    }

    // Common end.
    if (shell::vPar_NaoMostraFormaPgtoNoFecha && !shell::Empresa_Perfil("ZKX"))
        cbxFormaDePagto->ItemIndex(-1);
    Condicao_PreencherUnica();
    std::vector<TFecharVendaCampo> usaveis;
    for (TFecharVendaCampo c : {fcVendedor, fcRespTecnico, fcCliente, fcCondicao, fcDesconto, fcVrPago, fcNumNota,
                                fcDocumento})
        if (Campo(c) && Campo(c)->Visible() && Campo(c)->Enabled() && Campo(c)->Parent()->Visible())
            usaveis.push_back(c);
    const TFecharVendaCampo primeiro = Abertura_PrimeiroCampo(usaveis, shell::FecharVenda_PerfilWQY());
    if (TWinControl* c = Campo(primeiro))
        ActiveControl(c);
    vFrmEncomendas_CalcDesconto = true;
    m_abrindo = false;
}

void TfrmFecharVenda::FormClose(TObject*)
{
    vBtnOKClicou = false;
    Cliente_Limpar(false);
    vFidelidadeBonusRecuperado = false;
}

// ---- fields

TWinControl* TfrmFecharVenda::Campo(TFecharVendaCampo pCampo)
{
    switch (pCampo) {
    case fcVendedor: return CodVendedor;
    case fcRespTecnico: return vRespTecnicoObrigatorio ? EdtRespTecnico : nullptr;
    case fcCliente: return edCodClie;
    case fcCondicao: return CodCondicao;
    case fcDesconto: return edDesconto;
    case fcVrPago: return VrPago;
    case fcNumNota: return pnlBoleto->Visible() ? Edt_NumNota : nullptr;
    case fcDocumento: return cbxFormaDePagto;
    case fcOK: return spOK;
    case fcNenhum: break;
    }
    return nullptr;
}

void TfrmFecharVenda::Totais_Recalcular()
{
    TFecharVendaTotais t;
    t.Bruto = Valor(TotalBruto);
    t.Desconto = Valor(edDesconto);
    t.Frete = Valor(VlFrete);
    t.Pago = Valor(VrPago);
    t.Acrescimo = vLblAcrecDesc == "Acrescimo";
    Totais_Calcular(t);
    TotalLiquido->Value(t.Liquido);
    if (!Trim(VrPago->Text()).empty())
        Troco->Value(t.Troco);
}

void TfrmFecharVenda::Troco_Calcular() { Troco->Value(Valor(VrPago) - Valor(TotalLiquido)); }

void TfrmFecharVenda::VrPagoEnter(TObject*)
{
    if (Trim(VrPago->Text()).empty()) {
        VrPago->Value(Valor(TotalLiquido));
        Troco->Value({});
    } else {
        Troco_Calcular();
    }
    VrPago->SelectAll();
}

void TfrmFecharVenda::CodVendedorExit(TObject*)
{
    const std::string codigo = Trim(CodVendedor->Text());
    if (codigo.empty() || codigo == "-1") {
        if (codigo.empty())
            Vendedor->Text("");
        return;
    }
    std::string nome;
    if (shell::DMMaster && Vendedor_Ler(shell::DMMaster->Consulta, codigo, nome, vVend01Comissao)) {
        CodVendedor->Text(Vendedor_Codigo(codigo));
        Vendedor->Text(nome);
        return;
    }
    Vendedor->Text("");
}

bool TfrmFecharVenda::ClienteResolver(TObject*)
{
    const std::string codigo = Trim(edCodClie->Text());
    vEdtCodClieOld = codigo;
    if (codigo.empty()) {
        Cliente_Limpar(false);
        return false;
    }
    TFecharVendaCliente c;
    if (!shell::DMMaster || !Cliente_Ler(shell::DMMaster->Consulta, codigo, c)) {
        Cliente_Limpar(false);
        return false;
    }
    vTmpClie01 = c;
    edCodClie->Text(c.CodClie);
    edCliente->Text(c.Nome);
    vedCliente_atual = c.Nome;
    return true;
}

void TfrmFecharVenda::edCodClieExit(TObject* s)
{
    if (Trim(edCodClie->Text()) != vEdtCodClieOld || edCliente->Text().empty())
        ClienteResolver(s);
}

void TfrmFecharVenda::CodCondicaoExit(TObject* s)
{
    const std::string codigo = Trim(CodCondicao->Text());
    if (codigo.empty() || codigo == vEdtCodCondicaoOld)
        return;
    Condicao_Localizar(s, vTmpArea, codigo);
}

bool TfrmFecharVenda::Condicao_Localizar(TObject*, const std::string& pArea, const std::string& pCondicao)
{
    cadastros::TCond01 c;
    if (!shell::DMMaster || !fechamento::Condicao_Ler(*shell::DMMaster, pArea, pCondicao, c)) {
        Condicao->Text("");
        vEdtCodCondicaoOld.clear();
        if (!m_abrindo)
            core::Msg_Informacao("Condição não encontrada!", {400, 220});
        CodCondicao->Text("");
        if (!m_abrindo && CodCondicao->CanFocus())
            CodCondicao->SetFocus();
        return false;
    }
    vTmpCond01 = c;
    CodCondicao->Text(c.fCondicao);
    Condicao->Text(c.fDescr);
    vEdtCodCondicaoOld = c.fCondicao;
    vCond01Percentual = c.fPercentual;
    vCond01Pagto = c.fPagto;
    vFecharVenda.PagtoTipo = c.fPagtoTipo();
    return true;
}

void TfrmFecharVenda::Condicao_PreencherUnica()
{
    cadastros::TCond01 c;
    if (!shell::DMMaster || !Condicao_Unica(*shell::DMMaster, vTmpArea, c))
        return;
    Condicao_Localizar(this, vTmpArea, c.fCondicao);
    CodCondicao->Enabled(false);
}

void TfrmFecharVenda::DescontoHabilitar(bool pHabilitado)
{
    edDesconto->Enabled(pHabilitado);
    pnlEdDesconto->Enabled(pHabilitado);
}

void TfrmFecharVenda::DescontoHabilitarPelaLoja(bool pBloqueado)
{
    DescontoHabilitar(!pBloqueado && !shell::vLojaMod_FrenteDeCaixa_DescontoNoItem);
}

void TfrmFecharVenda::Cliente_Limpar(bool pCodigoENome)
{
    vTmpClie01 = {};
    vedCliente_atual.clear();
    if (pCodigoENome) {
        edCodClie->Text("");
        vEdtCodClieOld.clear();
    }
    edCliente->Text("");
}

void TfrmFecharVenda::VlConcedido_Limpar(bool pDisponivel)
{
    vTmpVlConcedido = {};
    if (pDisponivel)
        vVlConcedidoDisponivel_ValorAuto = {};
}

void TfrmFecharVenda::CreditoTroca_Limpar(bool pDisponivel)
{
    vCreditoTrocaDesconto = {};
    if (pDisponivel)
        vCreditoTrocaDocumento = {};
}

void TfrmFecharVenda::CampanhasMarketing_Carregar()
{
    cdsClie01Promo_TipoM.EmptyDataSet();
    cdsClie01Promo_TipoM.Append();
    cdsClie01Promo_TipoM.FieldByName("Id").AsInteger(-1);
    cdsClie01Promo_TipoM.FieldByName("Nome").AsString("Nenhuma campanha");
    cdsClie01Promo_TipoM.Post();
}

void TfrmFecharVenda::TipoDoc_Abrir(bool pForcar)
{
    if (!pForcar && !vDocumentos.Lista.empty())
        return;
    cbxFormaDePagto->Items().Clear();
    vDocumentos = {};
    if (!shell::DMMaster)
        return;
    vDocumentos = Abertura_Documentos(shell::DMMaster->Consulta, ConvenioDaVenda(),
                                      shell::DMMaster->LojaTemPOS(shell::vCfg_LOJA));
    for (const TFecharVendaDocumento& d : vDocumentos.Lista)
        cbxFormaDePagto->Items().Add(d.Descricao);
}

std::string TfrmFecharVenda::DocumentoEscolhido() const { return cbxFormaDePagto->Text(); }

const TFecharVendaDocumento* TfrmFecharVenda::Documento() const
{
    const std::string d = DocumentoEscolhido();
    const auto i = std::find_if(vDocumentos.Lista.begin(), vDocumentos.Lista.end(),
                                [&](const TFecharVendaDocumento& x) { return x.Descricao == d; });
    return i == vDocumentos.Lista.end() ? nullptr : &*i;
}

bool TfrmFecharVenda::Campo_Focar(TWinControl* pControle, bool pSelecionar)
{
    if (!Enabled() || !GroupBox1->Enabled() || !pControle)
        return false;
    const TFecharVendaCampo cadeia[] = {fcVendedor, fcRespTecnico, fcCliente, fcCondicao,
                                        fcDesconto, fcVrPago,      fcNumNota, fcDocumento};
    bool achou = false;
    for (TFecharVendaCampo c : cadeia) {
        TWinControl* w = Campo(c);
        if (w == pControle)
            achou = true;
        if (!achou || !w || !w->CanFocus())
            continue;
        w->SetFocus();
        if (pSelecionar)
            if (auto* e = dynamic_cast<TEdit*>(w))
                e->SelectAll();
        return true;
    }
    if (!achou && pControle->CanFocus()) {
        pControle->SetFocus();
        return true;
    }
    return false;
}

void TfrmFecharVenda::GeralKeyDown(TObject* Sender, Word& Key, TShiftState)
{
    if (Key != VK_RETURN)
        return;
    // Enter moves along the fields as Tab does (freight after the discount, where it stands); the last one
    // reaches OK.
    Key = 0;
    const TFecharVendaCampo cadeia[] = {fcVendedor, fcRespTecnico, fcCliente, fcCondicao, fcDesconto, fcNenhum,
                                        fcVrPago,   fcNumNota,     fcDocumento, fcOK};
    bool depois = false;
    for (TFecharVendaCampo c : cadeia) {
        TWinControl* w = c == fcNenhum ? VlFrete : Campo(c);
        if (depois && w && w->CanFocus()) {
            w->SetFocus();
            return;
        }
        if (w == Sender)
            depois = true;
    }
}

bool TfrmFecharVenda::ValidarCampos(TForm* pChamadoPeloForm)
{
    TFecharVendaCamposValores v;
    v.RespTecnicoObrigatorio = vRespTecnicoObrigatorio;
    v.RespTecnico = EdtRespTecnico->Text();
    v.TipoTelaChamador = vendas::frmVendas ? vendas::frmVendas->pForm_TipoTela : pForm_TipoTela;
    v.Documento = DocumentoEscolhido();
    v.Totais.Bruto = Valor(TotalBruto);
    v.Totais.Desconto = Valor(edDesconto);
    v.Totais.Frete = Valor(VlFrete);
    v.Totais.Pago = Valor(VrPago);
    v.Totais.Acrescimo = vLblAcrecDesc == "Acrescimo";
    Totais_Calcular(v.Totais);
    v.VrPagoVazio = Trim(VrPago->Text()).empty();
    v.CodCondicao = CodCondicao->Text();
    v.Condicao = Condicao->Text();
    v.CodClie = edCodClie->Text();
    v.ClienteNome = edCliente->Text();
    v.VendedorVisivel = Vendedor->Visible();
    v.VendedorNome = Vendedor->Text();
    const TFecharVendaAviso a = Campos_Validar(v);
    if (!v.VrPagoVazio || v.Totais.Liquido <= Currency()) {
        VrPago->Value(v.Totais.Pago);
        Troco->Value(v.Totais.Troco);
    }
    if (a) {
        Avisar(a);
        return false;
    }
    const std::string numero = vTmpClie01.CnpjCpf();
    if (!numero.empty() && !core::CnpjCpfValido(pChamadoPeloForm, numero, true)) {
        TelaHabilitar(true);
        Notebook1->PageIndex(0);
        Campo_Focar(edCodClie, true);
        return false;
    }
    return true;
}

void TfrmFecharVenda::Avisar(const TFecharVendaAviso& pAviso)
{
    Notebook1->PageIndex(0);
    TelaHabilitar(true);
    if (pAviso.Erro)
        core::Msg_ErroForm(this, pAviso.Texto, pAviso.Caixa);
    else
        core::Msg_Informacao(pAviso.Texto, pAviso.Caixa);
    if (TWinControl* c = Campo(pAviso.Foco))
        Campo_Focar(c, true);
}

void TfrmFecharVenda::HabilitaFechaVenda(bool Status)
{
    Enabled(Status);
    spOK->Enabled(Status);
    BitBtnCancelar->Enabled(Status);
}

void TfrmFecharVenda::TelaHabilitar(bool pHabilitar)
{
    GroupBox1->Enabled(pHabilitar);
    spOK->Enabled(pHabilitar);
    BitBtnCancelar->Enabled(pHabilitar);
    if (pHabilitar)
        core::Cursor_Espera(false);
}

// ---- CRM bonus

void TfrmFecharVenda::CrmBonus_Criar() {}
void TfrmFecharVenda::CrmBonus_Liberar() {}
void TfrmFecharVenda::CrmBonus_Limpar() {}
bool TfrmFecharVenda::CrmBonus_Finalizar() { return true; }

// ---- OK

bool TfrmFecharVenda::ValidaTpDoc13(TForm*, int pTipodocTp_Doc)
{
    TFecharVendaDocumentoChecagem c;
    c.TpDoc = pTipodocTp_Doc;
    c.CrediarioPodeVender = vCrediarioPodeVender;
    c.CrediarioCamposEmBranco = vCrediariolistCampoBranco;
    c.PagtoTipo = cadastros::cptMultiplo;
    const TFecharVendaAviso a = Confirmar_Documento(c);
    if (a)
        core::Msg_Informacao(a.Texto, a.Caixa);
    return !a;
}

TFecharVendaCabecalho TfrmFecharVenda::Cabecalho(bool pPedidoExistente, bool pParcelasNecessarias)
{
    TFecharVendaCabecalho c;
    c.TipoTela = pForm_TipoTela;
    c.TipoTelaChamador = vendas::frmVendas ? vendas::frmVendas->pForm_TipoTela : pForm_TipoTela;
    c.TelaVendasAberta = vendas::frmVendas != nullptr;
    c.PreVenda = shell::vLojaMod_frmEncomendas;
    c.Consignado = vTmpConsignado;
    c.ConsignadoDevolvendo = vendas::frmVendas && !vendas::frmVendas->vPedidoConsignadoDelvolver.empty();
    c.PedidoExistente = pPedidoExistente ? FPedido : std::string();
    c.PedidoExistenteEncontrado = pPedidoExistente;
    c.Vendedor = Trim(CodVendedor->Text());
    c.CodClie = Trim(edCodClie->Text());
    c.Condicao = Trim(CodCondicao->Text());
    if (const TFecharVendaDocumento* d = Documento())
        c.TipoDoc = d->Codigo;
    c.Bruto = Valor(TotalBruto);
    c.Liquido = Valor(TotalLiquido);
    c.Desconto = vFecharVenda.DescontoNoOK;
    c.Conv_SomaDesc = vConv_SomaDesc;
    c.CreditoTrocaDesconto = vCreditoTrocaDesconto;
    c.CreditoTrocaDocumento = vCreditoTrocaDocumento;
    c.DescontoMarketing = vCliePromoCampanhaDesc;
    c.Frete = vFecharVenda.FreteNoOK;
    c.Troco = Valor(Troco);
    c.Acrescimo = vLblAcrecDesc == "Acrescimo";
    c.Cond01PercComis = vTmpCond01.fPerc_Comis;
    c.Vend01ComissaoVe = vVend01Comissao;
    c.ClienteUF = vTmpClie01.UF;
    c.ForaDoEstado = shell::vCfg_NFCe && vTmpClie01.CnpjCpf().size() == 14 && !vTmpClie01.UF.empty() &&
                     vTmpClie01.UF != shell::vLoja01_UF.at(size_t(shell::vCfg_LojaNum));
    c.ClienteIsento = UpperCase(Trim(vTmpClie01.Inscr)) == "ISENTO";
    c.NF = vNF;
    // A customer without a state buys in the store's.
    const std::string ufLoja = shell::vLoja01_UF.at(size_t(shell::vCfg_LojaNum));
    c.ItemCfop = [area = vTmpArea, ufLoja, ufCliente = vTmpClie01.UF.empty() ? ufLoja : vTmpClie01.UF](
                     const std::string& pMarca, const std::string& pCst) {
        return Item_Cfop(area, pMarca, ufCliente, ufLoja, "0" + Trim(pCst));
    };
    c.NumBoleto = pnlBoleto->Visible() ? Trim(Edt_NumNota->Text()) : std::string();
    c.NumNota = vNumNota;
    c.CliePromoId = vCliePromoId;
    c.IdTab = vPedi01IdTab;
    c.Pedi01Data = vPedi01Data;
    if (pnlLocacao->Visible()) {
        c.EventoIni = EdtDataEventoIni->Date();
        c.EventoFim = EdtDataEventoFim->Date();
        c.EntrKm = Valor(EdtEntrKm);
        c.EntrTaxaEntrega = Valor(EdtEntrTaxaEntrega);
        c.EntrEndereco = EdtEntrEndereco->Text();
        c.EntrContato = EdtEntrContato->Text();
        c.EntrFone = EdtEntrFone->Text();
    }
    c.RespTecnico = Trim(EdtRespTecnico->Text());
    c.CodUsuarioDesconto = vCodUsuario_Desconto;
    c.Operador = vOperador_Tmp;
    c.ParcelasNecessarias = pParcelasNecessarias;
    c.ParcelasCondicao = c.Condicao;
    c.ValesPresente = pForm_TipoTela == cTipoTela_VendaFrenteCaixa;
    c.ChamadoPeloForm = this;
    c.PreVendaTela = vendas::frmVendas && shell::vLojaMod_frmEncomendas ? &vendas::frmVendas->PreVenda : nullptr;
    c.FidelidadeBonusUsado_Salvar = [this](TIBCQuery& q, const std::string& p) {
        return FidelidadeBonusUsado_Salvar(q, p);
    };
    return c;
}

namespace {

std::vector<TFecharVendaItem> ItensDoCupom()
{
    return vendas::frmVendas ? FecharVendaItens_DoCupom(vendas::frmVendas->Cupom) : std::vector<TFecharVendaItem>{};
}

std::vector<TFecharVendaItem> ItensDaVendaManual()
{
    return vendas::FrmVendaManual ? FecharVendaItens_DaVendaManual(vendas::FrmVendaManual->cdsTmpMovi01)
                                  : std::vector<TFecharVendaItem>{};
}

} // namespace

std::vector<TFecharVendaItem> TfrmFecharVenda::ItensDaTela(bool pPedidoExistente)
{
    if (pForm_TipoTela == cTipoTela_VendaManual)
        return ItensDaVendaManual();
    // Grouped orders keep their own items.
    if (shell::vLojaMod_frmEncomendas && vendas::frmVendas && !vendas::frmVendas->CdsPedi01SelApenasUmPedido(false))
        return {};
    (void)pPedidoExistente;
    // The orders screen is not built: its list has no items of its own.
    return ItensDoCupom();
}

bool TfrmFecharVenda::GravaItensDaVenda(TIBCQuery& pQuery, TIBCTransaction&)
{
    std::vector<TFecharVendaItem> itens = ItensDoCupom();
    return fechamento::GravaItensDaVenda(pQuery, Cabecalho(false, false), FPedido, itens);
}

bool TfrmFecharVenda::GravaItensUpdateBTo1(TIBCQuery& pQuery, TIBCTransaction&)
{
    std::vector<TFecharVendaItem> itens = ItensDoCupom();
    return fechamento::GravaItensUpdateBTo1(pQuery, Cabecalho(true, false), FPedido, itens);
}

bool TfrmFecharVenda::GravaItensDaVendaJux(TIBCQuery& pQuery, TIBCTransaction&)
{
    return fechamento::GravaItensDaVendaJux(pQuery, Cabecalho(false, false), FPedido, {});
}

bool TfrmFecharVenda::GravaItensDaVendaManual(TIBCQuery& pQuery, TIBCTransaction&)
{
    return fechamento::GravaItensDaVendaManual(pQuery, Cabecalho(false, false), FPedido, ItensDaVendaManual());
}

bool TfrmFecharVenda::GravaOuAlteraPedido(bool pPedidoExistente)
{
    if (shell::vLojaMod_frmEncomendas && vendas::frmVendas)
        vendas::frmVendas->pnOperador->Visible(true);
    return pPedidoExistente && pForm_TipoTela != cTipoTela_VendaManual ? AlteraPedido() : GravaVenda();
}

namespace {

// The save of the screen's sale; the items by the screen's kind.
struct TFecharVendaSalvar {
    TfrmFecharVenda& f;
    bool existente;
    bool Executar()
    {
        std::vector<TFecharVendaItem> itens = f.ItensDaTela(existente);
        const bool parcelas = Confirmar_ParcelasNecessarias(f.pForm_TipoTela, f.vPedi01IsEmpty) && !f.vTmpConsignado;
        const TFecharVendaCabecalho cab = f.Cabecalho(existente, parcelas);
        std::vector<TFecharVendaParcela> rece01;
        if (parcelas && frmParcelasDaVenda)
            rece01 = frmParcelasDaVenda->Parcelas();
        core::Aguarde_Mensagem("Salvando");
        const TFecharVendaResultado r =
            FecharVenda_Gravar(shell::DMMaster->IBCTransaction_Venda, cab, itens, rece01);
        core::Aguarde_Exibir(false);
        if (!r.Gravada) {
            if (!r.Mensagem.empty())
                core::Msg_Erro(r.Mensagem, {500, 220});
            return false;
        }
        f.FPedido = r.Pedido;
        return true;
    }
};

} // namespace

bool TfrmFecharVenda::GravaVenda() { return TFecharVendaSalvar{*this, false}.Executar(); }

bool TfrmFecharVenda::AlteraPedido() { return TFecharVendaSalvar{*this, true}.Executar(); }

bool TfrmFecharVenda::Pedi01AposGravar()
{
    const TFecharVendaCabecalho cab = Cabecalho(!vPedi01IsEmpty, true);
    return fechamento::Pedi01AposGravar(shell::DMMaster->IBCTransaction_Venda, cab, FPedido, vNumDocFiscal);
}

bool TfrmFecharVenda::ProcessaPagamentos(std::string&)
{
    // The payment loop of TEF, PIX and card terminals comes with the payments work: a sale paid by them is not
    // taken here, and the cashier chooses another document.
    if (!frmParcelasDaVenda)
        return true;
    for (const TFecharVendaParcela& p : frmParcelasDaVenda->Parcelas())
        if (TpDoc_PagamentoEletronico(p.TpDoc)) {
            vFecharVenda.CartaoNaoEfetuado = true;
            return false;
        }
    return true;
}

bool TfrmFecharVenda::NFCe_Gravar(TForm* pChamadoPeloForm, const std::string& pNumNota, std::string& pReciboCompactado)
{
    vTmpMovi01.EmptyDataSet();
    vTmpRece01.EmptyDataSet();
    if (vendas::frmVendas &&
        (!vendas::frmVendas->cdsCupomMovi01_ListViewToCds(this, vendas::frmVendas->Cupom, vTmpMovi01, FPedido) ||
         (frmParcelasDaVenda &&
          !vendas::frmVendas->cdsCupomRece01_ListViewToCds(this, frmParcelasDaVenda->cdsRece01, vTmpRece01, FPedido))))
        return false;
    // The rows the save wrote carry a benefit-program line's raised price.
    std::vector<Currency> precos;
    if (pForm_TipoTela == cTipoTela_VendaFrenteCaixa && vendas::frmVendas) {
        const TFecharVendaCabecalho cab = Cabecalho(!vPedi01IsEmpty, false);
        for (const TFecharVendaItem& i : ItensDaTela(!vPedi01IsEmpty))
            precos.push_back(FecharVendaItens_Valores(cab, i).Preco);
    }
    return NFCe_Gravar(pChamadoPeloForm, vTmpMovi01, vTmpRece01, pNumNota, pReciboCompactado, vCpfNaNota, &precos);
}

bool TfrmFecharVenda::NFCe_Gravar(TForm* pChamadoPeloForm, TMemDataSet& pItens, TMemDataSet& pRece01,
                                  const std::string& pNumNota, std::string& pReciboCompactado,
                                  shell::TFrmVenda_CpfNaNota& pCpfNaNota, const std::vector<Currency>* pPrecosGravados)
{
    TNFCeEmissao e;
    e.NFe = NFCeGravar_NFePrint();
    e.NumNota = pNumNota;
    e.Itens = NFCeItens_DaTabela(pItens);
    e.Parcelas = NFCeParcelas_DaTabela(pRece01);
    if (pPrecosGravados && pPrecosGravados->size() == e.Itens.size())
        for (size_t i = 0; i < e.Itens.size(); ++i)
            e.Itens[i].PrecoGravado = (*pPrecosGravados)[i];
    TNFCeVenda& v = e.Venda;
    v.Pedido = FPedido;
    v.Loja = shell::vCfg_LOJA;
    v.CodClie = Trim(edCodClie->Text());
    v.Vendedor = Vendedor->Text();
    v.Area = vTmpArea;
    // A surcharge is shown as a positive value under the "Acrescimo" caption; the document takes it negative.
    v.Desconto = vLblAcrecDesc == "Acrescimo" ? Currency() - Valor(edDesconto) : Valor(edDesconto);
    v.CreditoTroca = vCreditoTrocaDesconto;
    v.MarketingDesconto = vCliePromoCampanhaDesc;
    v.Frete = Valor(VlFrete);
    v.VrPago = Valor(VrPago);
    v.Troco = Valor(Troco);
    v.TotalLiquido = Valor(TotalLiquido);
    v.ClienteIsento = UpperCase(Trim(vTmpClie01.Inscr)) == "ISENTO";
    if (vendas::frmVendas && !vendas::frmVendas->CdsPedi01SelApenasUmPedido(false))
        v.TextoOlhoImposto = vMsgECF_MovDeOlhoNoImposto;
    core::TCursorEspera espera;
    const bool r = FecharVendaNFCe_Gravar(pChamadoPeloForm, e, pReciboCompactado, pCpfNaNota);
    if (!e.Numero.empty() && !e.NFe)
        vNumDocFiscal = e.Numero;
    vArqDFePdf = e.ArqDFePdf;
    vNFeChave = e.NFeChave;
    return r;
}

bool TfrmFecharVenda::NFCeGravar_NFePrint() { return fechamento::NFCeGravar_NFePrint(shell::vCfg_NFCe, vTmpClie01.CnpjCpf()); }

bool TfrmFecharVenda::VendaParaForaDoEstado()
{
    return fechamento::VendaParaForaDoEstado(shell::vCfg_NFCe, vTmpClie01.CnpjCpf(), vTmpClie01.UF,
                                             shell::vLoja01_UF.at(size_t(shell::vCfg_LojaNum)));
}

std::string TfrmFecharVenda::Pedi01Banco() { return fechamento::Pedi01Banco(VendaParaForaDoEstado()); }

bool TfrmFecharVenda::CpfNaNota_Incluir(TForm* pForm, const std::string& pCpf, Currency pTotal,
                                        shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    return fechamento::CpfNaNota_Incluir(pForm, pCpf, pTotal, pCpfNaNota, nullptr);
}
bool TfrmFecharVenda::SAT_Gravar(TForm*, std::string&) { return true; }
bool TfrmFecharVenda::NFSe_Gravar(TForm*, const std::string&) { return true; }
bool TfrmFecharVenda::Convenio_VendaConfirmar() { return true; }
// No loyalty bonus is used at this closing yet.
bool TfrmFecharVenda::FidelidadeBonusUsado_Salvar(TIBCQuery&, const std::string&) { return true; }
bool TfrmFecharVenda::ECF_CupomFidelidadeBonusUsado() { return true; }
bool TfrmFecharVenda::ECF_CupomConsignado() { return true; }
void TfrmFecharVenda::ECF_CupomDevolucaoConsignadoImprimir() {}
bool TfrmFecharVenda::ECF_CupomVale() { return true; }
void TfrmFecharVenda::ECF_GerarBoleto() {}
void TfrmFecharVenda::Orcamento_ImprimirComParcelas() {}
void TfrmFecharVenda::Orcamento_ImprimirLocal() {}
void TfrmFecharVenda::MobileAvaliador_Avalaliar() {}

void TfrmFecharVenda::FecharEncomenda()
{
    if (shell::DMMaster)
        fechamento::FecharEncomenda(shell::DMMaster->IBCTransaction_Venda, FPedido);
}

// WhatsApp messages to the customer come with the messaging gateway; the rating phone likewise.
void TfrmFecharVenda::WhatsAppPosVenda(const std::string&) { MobileAvaliador_Avalaliar(); }

void TfrmFecharVenda::DesfazVendaFalhaPagamento()
{
    if (vFecharVenda.ImpressoraFalhouNosComprovantes) {
        if (!fiscal::DmEcf->DbEcfCupomFiscal_CancelaOUltimo(this, shell::DMMaster->executa, vFecharVenda.MostrarErros,
                                                             shell::vCodUsr, shell::DMMaster->IBCTransaction_Venda) &&
            !FecharVenda_CancelarVendaTotal(this, FPedido, "CANCELADO", vFecharVenda.MostrarErros)) {
            core::Msg_Erro("Ocorreu um erro durante o cancelamento da venda!", {500, 220});
            Abort();
        }
        HabilitaFechaVenda(true);
        ModalResult(mrOk);
        return;
    }
    HabilitaFechaVenda(true);
    Repaint();
    if (Visible() && Notebook1->PageIndex() == 0) {
        Campo_Focar(CodVendedor, false);
        Campo_Focar(cbxFormaDePagto, false);
    }
    if (vFecharVenda.CartaoNaoEfetuado) {
        BringToFront();
        core::Msg_Informacao("Venda com cartão não efetuada. \n\rEscolha outra forma de pagamento.", {500, 220});
    }
    vFecharVenda.CupomAbrir = false;
}

void TfrmFecharVenda::spOKClick(TObject*)
{
    if (!spOK->Enabled())
        return;
    // Every way out passes the common end: the screen back to the cashier, the parameter put back.
    const bool naoPermitir = shell::vPar_NaoPermitirDescontoEmPromocao;
    const bool ecf = shell::vCfg_POSSUI_IF == "S" && pForm_TipoTela == cTipoTela_VendaFrenteCaixa;
    struct Fim {
        TfrmFecharVenda& f;
        bool naoPermitir, ecf;
        ~Fim()
        {
            shell::vPar_NaoPermitirDescontoEmPromocao = naoPermitir;
            try {
                f.FimComum(ecf);
            } catch (...) {
            }
        }
    } fim{*this, naoPermitir, ecf};
    if (vCreditoTrocaDesconto > Currency())
        shell::vPar_NaoPermitirDescontoEmPromocao = false;
    TelaHabilitar(false);
    vFecharVenda.MostrarErros = true;
    vArqDFePdf.clear();
    OKExecutar();
}

void TfrmFecharVenda::FimComum(bool pECF)
{
    pnlFormMsgShow("");
    core::Cursor_Espera(false);
    if (pECF && fiscal::Ecf_CupomFiscalAberto(this) && fiscal::DmEcf &&
        !fiscal::DmEcf->DbEcfCupomFiscal_CancelaOUltimo(this, shell::DMMaster->executa, vFecharVenda.MostrarErros,
                                                         shell::vCodUsr, shell::DMMaster->IBCTransaction_Venda))
        core::Msg_Erro("Ocorreu um erro durante o cancelamento da venda!", {500, 220});
    core::Aguarde_Exibir(false);
    if (pECF) {
        fiscal::TFrmMenuFiscal::PafEcfAtualizaEstoque(this);
        if (!fiscal::PafEcf_ArqRegistroAtualizar())
            core::Msg_Erro(Confirmar_PafEcfPerdidoTexto(fiscal::SoftwareHouse_Telefone()), {500, 220});
    }
    if (shell::DMMaster)
        FecharVenda_PendentesConfirmar(shell::DMMaster->IBCTransaction_Venda);
    Notebook1->PageIndex(0);
    TelaHabilitar(true);
}

void TfrmFecharVenda::OKExecutar()
{
    // Customer identity.
    TFecharVendaAviso aviso;
    const std::string cnpjCpf = vTmpClie01.CnpjCpf();
    const Currency liquido = Valor(TotalLiquido);
    const std::string ufLoja = shell::vLoja01_UF.at(size_t(shell::vCfg_LojaNum));
    if (Confirmar_ClienteIdentidade(cnpjCpf, liquido, ufLoja, aviso) == fiConferirDestinatario &&
        !nfe::TfrmPedidosDeVenda_NFe_Integracao::NFeInteg_ClienteConferir(this, Trim(edCodClie->Text()), true)) {
        TelaHabilitar(true);
        Campo_Focar(edCodClie, true);
        return;
    }
    if (aviso) {
        Avisar(aviso);
        return;
    }
    const TFecharVendaDocumento* doc = Documento();
    TFecharVendaPreChecagem pre;
    pre.OKJaClicado = vBtnOKClicou;
    pre.CreditoTrocaDocumento = vCreditoTrocaDocumento;
    pre.ExisteDocumentoTroca = !vFecharVenda.TrocaCodigo.empty();
    pre.Liquido = liquido;
    pre.VlConcedidoAuto = vVlConcedidoDisponivel_ValorAuto;
    pre.TpDocEscolhido = doc ? doc->TpDoc : 0;
    if ((aviso = Confirmar_PreChecagens(pre))) {
        Avisar(aviso);
        return;
    }

    // Fiscal-printer readiness.
    if (pForm_TipoTela == cTipoTela_VendaFrenteCaixa && shell::vCfg_POSSUI_IF == "S") {
        if (!fiscal::PafEcf_Inicializar(this, vendas::Ganchos_PafEcfHomologado()) ||
            fiscal::Ecf_ReducaoZJaEmitida(this, true) ||
            !fiscal::Ecf_RetornoVerificar(this, true, vendas::Ganchos_TefHomologado(), false))
            return;
    }

    TFecharVendaBonus b;
    b.FidelidadeCnpjCpf = shell::vPar_Fidelidade_CnpjCpf;
    b.SemBonusComDesconto = shell::vPar_Fidelidade_BonusPorProdutoSemBonusVndComDesc;
    b.ClienteTemCnpjCpfOuFone = !cnpjCpf.empty() || !vTmpClie01.Fone.empty();
    b.Desconto = Valor(edDesconto);
    b.Bruto = Valor(TotalBruto);
    b.Liquido = liquido;
    b.BonusPorProduto = vTotalVlBonusPoProd01;
    vTotalVlBonusPoProd01Liquido = Confirmar_BonusLiquido(b);
    bool parcelasNecessarias = Confirmar_ParcelasNecessarias(pForm_TipoTela, vPedi01IsEmpty);

    if (!ValidarCampos(this))
        return;
    vFecharVenda.DescontoNoOK = Valor(edDesconto);
    vFecharVenda.FreteNoOK = Valor(VlFrete);

    // Document and condition.
    doc = Documento();
    vTmpArea = "001";
    TFecharVendaDocumentoChecagem dc;
    dc.Descricao = DocumentoEscolhido();
    dc.TpDoc = doc ? doc->TpDoc : 0;
    dc.TipoTef = shell::vCfg_TIPO_TEF;
    dc.ACBrTipoTEF = shell::vCfg_ACBrTipoTEF;
    dc.PagtoTipo = vFecharVenda.PagtoTipo;
    dc.CreditoTrocaDocumento = vCreditoTrocaDocumento;
    dc.CrediarioPodeVender = true;
    if ((aviso = Confirmar_Documento(dc))) {
        Avisar(aviso);
        return;
    }
    vTmpValeSemCupomNF = false;
    vTmpConsignado = false;
    if (pForm_TipoTela == cTipoTela_VendaFrenteCaixa && dc.TpDoc == 8) {
        vTmpConsignado = true;
        parcelasNecessarias = false;
        if (shell::vPar_FrenteDeCaixa_BloquearClientesComConsignadoPendente &&
            (aviso = Confirmar_ConsignacaoAviso(Confirmar_ConsignacoesAbertas(
                 shell::DMMaster->Consulta, Trim(edCodClie->Text()),
                 vendas::frmVendas ? vendas::frmVendas->vPedidoConsignadoDelvolver : std::string())))) {
            Avisar(aviso);
            return;
        }
    }
    if (!ValidaTpDoc13(this, dc.TpDoc))
        return;

    // Credit rules.
    const std::string codDoc = doc ? doc->Codigo : std::string();
    if (shell::DMMaster->CondicaoInvalidaQdoLimiteCredito(this, shell::DMMaster->Consulta, codDoc,
                                                          Trim(CodCondicao->Text()))) {
        Notebook1->PageIndex(0);
        TelaHabilitar(true);
        Campo_Focar(CodCondicao, true);
        return;
    }
    if (shell::DMMaster->ClienteComRestricao(this, shell::DMMaster->Consulta, liquido, codDoc,
                                             Trim(edCodClie->Text()), false)) {
        Notebook1->PageIndex(0);
        TelaHabilitar(true);
        Campo_Focar(edCodClie, true);
        return;
    }

    Notebook1->PageIndex(1);
    Repaint();

    // The orders screen is not built; a quote or order never comes this way.
    if (Valor(VrPago) < Currency()) {
        Notebook1->PageIndex(0);
        TelaHabilitar(true);
        core::Msg_Informacao("Não pode ter vendas com valor menor que 0!", {500, 220});
        Campo_Focar(edDesconto->Enabled() ? static_cast<TWinControl*>(edDesconto) : VrPago, true);
        return;
    }

    // An order already in PEDI01.
    bool existente = false;
    if ((shell::vLojaMod_frmEncomendas &&
         (pForm_TipoTela == cTipoTela_VendaFrenteCaixa || pForm_TipoTela == cTipoTela_LocacaoLocacao)) ||
        (!FPedido.empty() && pForm_TipoTela == cTipoTela_LocacaoLocacao)) {
        if (vendas::frmVendas && !FPedido.empty()) {
            if (!vendas::frmVendas->PreVenda.ExitePedi01All(shell::DMMaster->Consulta)) {
                core::Msg_Erro("Pedido foi apagado por outro terminal.", {500, 220});
                Abort();
            }
            existente = true;
        }
    }

    if (vFecharVenda.CupomAbrir) {
        bool parcelasConfirmadas = true;
        vNumDocFiscal.clear();
        vNFeChave.clear();
        if (vendas::Ganchos_TefHomologado() && shell::vCfg_POSSUI_IF == "S")
            vNumDocFiscal = std::to_string(fiscal::Ecf_COO());
        try {
            if (parcelasNecessarias) {
                fiscal::NFCePrint_AbrirGaveta(this, shell::vCfg_LOJA);
                core::Form_CriarSeNil(frmParcelasDaVenda, 3);
                TfrmParcelasDaVenda& p = *frmParcelasDaVenda;
                const int indice = cbxFormaDePagto->ItemIndex();
                p.vrecalcularcontareceber = indice != vFormaDePagtoIndex_Old ||
                                            Trim(CodCondicao->Text()) != vCodCondicao_Old ||
                                            Valor(edDesconto) != vDesconto_Old || p.cdsRece01.IsEmpty();
                vFormaDePagtoIndex_Old = indice;
                vCodCondicao_Old = Trim(CodCondicao->Text());
                vDesconto_Old = Valor(edDesconto);
                p.BlocRece01Limpar();
                p.vPedido = FPedido;
                p.vCodClie = Trim(edCodClie->Text());
                p.vCodCondicao = Trim(CodCondicao->Text());
                p.vTipoDocCodigo = codDoc;
                p.vTipoDocDescricao = DocumentoEscolhido();
                p.vTipoDocTpDoc = dc.TpDoc;
                p.vTotalLiquido = liquido;
                p.vCond01Pagto = vTmpCond01.fPagto;
                p.vCond01Int = vTmpCond01.fInt;
                p.vCondicaoDescricao = Condicao->Text();
                p.vTipoTela = pForm_TipoTela;
                p.vDocIndice = indice;
                p.vTipoDocTroca_Codigo = vDocumentos.CodigoTroca;
                p.vPickListDocumentos = vDocumentos.PickList;
                {
                    std::vector<TTipoDocItem> docs;
                    for (const TFecharVendaDocumento& d : vDocumentos.Lista)
                        docs.push_back({d.Codigo, d.Descricao, d.TpDoc, StrToIntDef(d.Cartao, 0)});
                    p.vTiposDoc = TTiposDoc(std::move(docs));
                }
                p.AoMudarCondicao = [this](const std::string& c, const std::string& d) {
                    CodCondicao->Text(c);
                    Condicao->Text(d);
                };
                p.setTotalVlBonusPoProd01(vTotalVlBonusPoProd01Liquido);
                p.setQtCartaoPodeAlterar(!vendas::Ganchos_TefHomologado());
                p.setCrediarioPodeVender(vCrediarioPodeVender);
                p.vCrediariolistCampoBranco = vCrediariolistCampoBranco;
                p.btnVoltar->Visible(true);
                const bool preVenda = shell::vLojaMod_frmEncomendas;
                struct Volta {
                    bool v;
                    ~Volta() { shell::vLojaMod_frmEncomendas = v; }
                } volta{preVenda};
                if (!(existente && vendas::frmVendas && vendas::frmVendas->CdsPedi01SelApenasUmPedido(false)))
                    shell::vLojaMod_frmEncomendas = false;
                HabilitaFechaVenda(false);
                const int resultado = core::MostraModal(this, &p, true);
                HabilitaFechaVenda(true);
                parcelasConfirmadas = resultado == mrOk;
                const std::vector<TFecharVendaParcela> parcelas = p.Parcelas();
                vTmpValeSemCupomNF = shell::vPar_Venda_ValeSemCupom && !parcelas.empty() &&
                                     std::all_of(parcelas.begin(), parcelas.end(),
                                                 [](const TFecharVendaParcela& x) { return x.TpDoc == 5; });
                if (resultado == 4) {
                    Notebook1->PageIndex(0);
                    TelaHabilitar(true);
                    if (spOK->CanFocus())
                        spOK->SetFocus();
                    return;
                }
                if (resultado != mrOk && preVenda && !PerfilDistribuidor() && existente) {
                    core::Aguarde_Mensagem("Salvando parcelas");
                    const TFecharVendaResultado r = FecharVenda_ParcelasDaPreVendaGravar(
                        shell::DMMaster->IBCTransaction_Venda, Cabecalho(true, true), parcelas);
                    core::Aguarde_Exibir(false);
                    if (!r.Gravada && !r.Mensagem.empty())
                        core::Msg_Erro(r.Mensagem, {500, 220});
                    Notebook1->PageIndex(0);
                    TelaHabilitar(true);
                    if (spOK->CanFocus())
                        spOK->SetFocus();
                    return;
                }
                if ((PerfilDistribuidor() && resultado != mrOk && !vTmpConsignado) ||
                    (vendas::frmVendas && vendas::frmVendas->pForm_TipoTela == cTipoTela_Orcamento)) {
                    core::Aguarde_Mensagem("Validando documento");
                    const bool ok = p.ValidaTpDoc13List(this);
                    core::Aguarde_Exibir(false);
                    if (!ok) {
                        Notebook1->PageIndex(0);
                        return;
                    }
                }
            }
            if (pForm_TipoTela == cTipoTela_VendaFrenteCaixa && shell::vCfg_SAT && !vTmpConsignado &&
                !fiscal::Sat_StatusOperacionalOk(this, shell::vCfg_LOJA))
                return;
            if (!GravaOuAlteraPedido(existente))
                return;
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception&) {
            core::Msg_Erro("Essa venda pode não ter sido salva!", {500, 220});
            return;
        }
        // The calling screen's label: the sales screen may stay open behind the manual sale.
        if (pForm_TipoTela == cTipoTela_VendaManual && vendas::FrmVendaManual)
            vendas::FrmVendaManual->lblUltimaVenda->Caption(FPedido);
        else if (vendas::frmVendas)
            vendas::frmVendas->lblUltimaVenda->Caption(FPedido);
        if (!Confirmar_SegueAposGravar(parcelasConfirmadas, PerfilDistribuidor(), vTmpConsignado,
                                       vendas::frmVendas ? vendas::frmVendas->pForm_TipoTela : pForm_TipoTela)) {
            // A quote, or a distributor's pre-sale left open: its papers, and the screen closes.
            core::Aguarde_Mensagem("Salvando documento");
            Pedi01AposGravar();
            core::Aguarde_Exibir(false);
            ECF_GerarBoleto();
            fiscal::NFCePrint_AbrirGaveta(this, shell::vCfg_LOJA);
            CrmBonus_Finalizar();
            WhatsAppPosVenda("");
            ModalResult(mrOk);
            return;
        }
        vBtnOKClicou = true;
    }

    // After the save.
    if (ModalResult() == mrAbort)
        return;
    if (Confirmar_Caminho(shell::vCfg_POSSUI_IF != "N", pForm_TipoTela, vTmpConsignado, vTmpValeSemCupomNF) ==
        fcmDocumento) {
        core::Aguarde_Mensagem("Salvando documento");
        Pedi01AposGravar();
        core::Aguarde_Exibir(false);
        if (pForm_TipoTela == cTipoTela_LocacaoLocacao) {
            if (cbImprimirContrato->Checked())
                vendas::Ganchos_Locacao_ImprimirContrato(FPedido);
            vendas::Ganchos_Locacao_ImprimirTermoDeVistoria(FPedido, true);
            ModalResult(mrOk);
            return;
        }
        if (pForm_TipoTela == cTipoTela_VendaManual) {
            ModalResult(mrOk);
            return;
        }
        if (pForm_TipoTela != cTipoTela_VendaFrenteCaixa) {
            if (shell::vCfg_IMPRIME_ORCAMENTO)
                Orcamento_ImprimirComParcelas();
            if (ECF_CupomFidelidadeBonusUsado())
                ModalResult(mrOk);
            return;
        }
        HabilitaFechaVenda(false);
        std::string recibo;
        if (!ProcessaPagamentos(recibo)) {
            DesfazVendaFalhaPagamento();
            HabilitaFechaVenda(true);
            return;
        }
        const bool soPermuta =
            frmParcelasDaVenda && Confirmar_SoPermuta(frmParcelasDaVenda->vTotTipoDoc_TpDoc,
                                                      frmParcelasDaVenda->vTotTipoDoc_TpDocVl,
                                                      frmParcelasDaVenda->vTotTipoDoc_TpDocVlTotal);
        if (!soPermuta) {
            vArqDFePdf.clear();
            bool documento = true;
            switch (Confirmar_DocumentoFiscal(shell::vPar_TpNegAutoEscola, shell::vCfg_NFCe, shell::vCfg_SAT)) {
            case fdfNFSe: documento = NFSe_Gravar(this, vNumDocFiscal); break;
            case fdfNFCe: documento = NFCe_Gravar(this, vNumDocFiscal, recibo); break;
            case fdfSAT: documento = SAT_Gravar(this, recibo); break;
            case fdfNenhum: break;
            }
            if (!documento) {
                ModalResult(mrAbort);
                HabilitaFechaVenda(true);
                return;
            }
            CrmBonus_Finalizar();
            WhatsAppPosVenda(vArqDFePdf);
        }
        ValesPresente_Imprimir();
        const bool confirmado = Convenio_VendaConfirmar();
        HabilitaFechaVenda(true);
        if (confirmado)
            ModalResult(mrOk);
        return;
    }

    // Fiscal-printer road.
    if (vTmpValeSemCupomNF) {
        Pedi01AposGravar();
        ECF_CupomVale();
        ModalResult(mrOk);
        return;
    }
    if (vTmpConsignado) {
        Pedi01AposGravar();
        if (ECF_CupomConsignado()) {
            ECF_CupomDevolucaoConsignadoImprimir();
            ModalResult(mrOk);
        }
        return;
    }
    if (pForm_TipoTela != cTipoTela_VendaFrenteCaixa) {
        ModalResult(mrOk);
        return;
    }
    vMsgECF = Confirmar_MsgECF(edCodClie->Text(), edCliente->Text(), vTmpClie01.CnpjCpf(), CodVendedor->Text(),
                               Vendedor->Text());
    pnlFormMsgShow("Aguarde. Imprimindo Cupom...");
    core::TCursorEspera espera;
    // Any failure from here on cancels the saved sale, then its coupon: left to the common end, the coupon's
    // cancellation would mark the sale again and lose its reason.
    const auto cancelarPeloTef = [this] {
        if (!FecharVenda_CancelarVendaTotal(this, FPedido, "CANCELADO PELO TEF", vFecharVenda.MostrarErros)) {
            core::Msg_Erro("Ocorreu um erro durante o cancelamento da venda!", {500, 220});
            Abort();
        }
        if (fiscal::Ecf_CupomFiscalAberto(this))
            fiscal::Ecf_CancelarCupom();
        HabilitaFechaVenda(true);
        ModalResult(mrOk);
    };
    if (!vFecharVenda.CupomAbrir) {
        vFecharVenda.CupomAbertoAgora = false;
    } else {
        if (!fiscal::FBibliotecaEcf)
            fiscal::FBibliotecaEcf = NovoForm<fiscal::TFBibliotecaEcf>(Application);
        if (!fiscal::FBibliotecaEcf->Ecf_CartaoValePresente(this, shell::DMMaster->executa, FPedido))
            return;
        ECF_GerarBoleto();
        ValesPresente_Imprimir();
        if (!Ecf_CupomAbrirEVender(this)) {
            cancelarPeloTef();
            return;
        }
        vFecharVenda.CupomAbrir = false;
        vFecharVenda.CupomAbertoAgora = true;
    }
    HabilitaFechaVenda(false);
    std::string recibo;
    if (!ProcessaPagamentos(recibo)) {
        DesfazVendaFalhaPagamento();
        return;
    }
    if (!Ecf_CupomFechar(this)) {
        cancelarPeloTef();
        return;
    }
    fiscal::TFrmMenuFiscal::PafEcfAtualizaEstoque(this);
    Pedi01AposGravar();
    HabilitaFechaVenda(true);
    if (shell::vCfg_POSSUI_GAVETA)
        fiscal::Ecf_AbrirGaveta();
    if (!shell::Empresa_PerfilEntre({"WZK", "ZWJ", "KZX"}))
        FecharEncomenda();
    ModalResult(mrOk);
}

bool TfrmFecharVenda::Ecf_CupomAbrirEVender(TForm* pChamadoPeloForm)
{
    // In TEF homologation mode the sales screen opened the coupon with the sale's first item.
    if (!vendas::Ganchos_TefHomologado() && !AbrirCupom(pChamadoPeloForm))
        return false;
    return VenderItens(pChamadoPeloForm);
}

bool TfrmFecharVenda::AbrirCupom(TForm* pChamadoPeloForm)
{
    // A coupon left open (a crash) goes first, with its sale.
    if (!vendas::CupomFiscal_AbertoCancelar(pChamadoPeloForm))
        Abort();
    std::string coo, mensagem;
    switch (FecharVendaCupom_Abrir(shell::DMMaster->IBCTransaction_Venda, FPedido, vTmpClie01, coo, mensagem)) {
    case fcaNaoAbriu:
        BringToFront();
        ShowMessage(mensagem);
        return false;
    case fcaAbertoComAviso:
        if (!core::Msg_Confirmacao(pChamadoPeloForm, mensagem + "\r\n" + fiscal::vEcf_MsgNaoResponde, core::cCaixaMedia))
            return false;
        break;
    case fcaAberto:
        break;
    }
    vNumDocFiscal = coo;
    return true;
}

bool TfrmFecharVenda::VenderItens(TForm* pChamadoPeloForm)
{
    vTmpMovi01.EmptyDataSet();
    if (!vendas::frmVendas ||
        !vendas::frmVendas->cdsCupomMovi01_ListViewToCds(this, vendas::frmVendas->Cupom, vTmpMovi01, FPedido))
        return false;
    return vendas::ImprimeItensDoCupomFiscal(pChamadoPeloForm, vTmpMovi01, FPedido);
}

bool TfrmFecharVenda::Ecf_CupomFechar(TForm* pChamadoPeloForm)
{
    vTmpRece01.EmptyDataSet();
    if (frmParcelasDaVenda && vendas::frmVendas &&
        !vendas::frmVendas->cdsCupomRece01_ListViewToCds(this, frmParcelasDaVenda->cdsRece01, vTmpRece01, FPedido))
        return false;
    vendas::FechaCupomFiscal(pChamadoPeloForm, vTmpMovi01, FPedido, vTmpRece01);
    // The printer's refusals were shown; a coupon still open was not closed.
    return !fiscal::Ecf_CupomFiscalAberto(pChamadoPeloForm);
}

void TfrmFecharVenda::ValesPresente_Imprimir()
{
    if (!vendas::frmVendas || FPedido.empty())
        return;
    std::vector<std::string> numeros;
    std::vector<Currency> valores;
    for (const vendas::TValePresenteVendido& v : vendas::ValePresenteVirtual_Vendidos(vendas::frmVendas->Cupom)) {
        numeros.push_back(v.Numero);
        valores.push_back(v.Valor);
    }
    if (!numeros.empty())
        vendas::ValePresente_Imprimir(this, FPedido, numeros, valores);
}

// ---- the exchanged items

void TfrmFecharVenda::TrocaLista_Ini()
{
    vTrocaListaTitulo = false;
    vTrocaLista.clear();
}

void TfrmFecharVenda::TrocaLista_AddTitulo(TForm*) { vTrocaListaTitulo = true; }

void TfrmFecharVenda::TrocaLista_AddItem(TForm*, const std::string& pCodigo, Currency pTotal, Currency pPreco,
                                         double pQtdade, const std::string& pDescr)
{
    vTrocaLista.push_back({pCodigo, pDescr, pTotal, pPreco, pQtdade});
}

// TEF

void TfrmFecharVenda::TefCriar()
{
    pnlFormMSG = new TPanel(this);
    pnlFormMSG->Parent(this);
    pnlFormMSG->Name("pnlFormMSG");
    pnlFormMSG->Align(alBottom);
    pnlFormMSG->Height(60);
    pnlFormMSG->Visible(false);
    pnlFormMSGLabel = new TPanel(pnlFormMSG);
    pnlFormMSGLabel->Parent(pnlFormMSG);
    pnlFormMSGLabel->Name("pnlFormMSGLabel");
    pnlFormMSGLabel->Align(alClient);
    pnlFormMSGLabel->BevelOuter(bvNone);
    lblMSG2 = new TLabel(pnlFormMSGLabel);
    lblMSG2->Parent(pnlFormMSGLabel);
    lblMSG2->Name("lblMSG2");
    lblMSG2->AutoSize(false);
    lblMSG2->WordWrap(true);
    lblMSG2->Alignment(taCenter);
    lblMSG2->Layout(tlCenter);
    lblMSG2->Align(alClient);
    TefDedicado = new pagamentos::TTefDedicado(this);
    TefDedicado->DiretorioDeTrabalho("C:\\Mervan");
}

void TfrmFecharVenda::pnlFormMsgShow(const std::string& pTexto)
{
    lblMSG2->Caption(pTexto);
    pnlFormMSGLabel->Caption("");
    pnlFormMSG->Visible(!pTexto.empty());
}

void TfrmFecharVenda::QRCodeMostrar(const QImage& pImagem)
{
    if (pImagem.isNull()) {
        imgQRCode->Picture().Clear();
        imgQRCode->Visible(false);
        return;
    }
    imgQRCode->Picture().Assign(pImagem);
    imgQRCode->Visible(true);
    imgQRCode->Invalidate();
}

std::string TfrmFecharVenda::TefDedicadoSelecionaPasta()
{
    TefDedicado->Tag(shell::Config_TipoTef());
    return pagamentos::TTefDedicado::PastaTefDaEstacao();
}

std::string TfrmFecharVenda::TefDedicadoSelecionaPastaResp()
{
    const std::string pasta = TefDedicadoSelecionaPasta();
    if (pasta.empty())
        return pasta;
    // The manager's group writes its answers there.
    return core::Pasta_CriarSoDoDono(pasta + "\\RESP", true);
}

std::string TfrmFecharVenda::TefDedicadoSelecionaPastaRespBackup()
{
    const std::string pasta = TefDedicadoSelecionaPasta();
    if (pasta.empty())
        return pasta;
    return core::Pasta_CriarSoDoDono(pasta + "\\RESP_Backup");
}

std::string TfrmFecharVenda::TefDedicadoSelecionaPastaRespMervan()
{
    return TefDedicado->PastaTefRespMervan();
}

} // namespace fechamento
