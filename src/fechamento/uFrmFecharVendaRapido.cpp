// uFrmFecharVendaRapido.cpp
#include "fechamento/uFrmFecharVendaRapido.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/uBibliotecaImagens.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "fechamento/uFecharVendaAbertura.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/uFecharVendaRapidoEntrada.h"
#include "fechamento/uFecharVendaRapidoExibicao.h"
#include "fechamento/uFecharVendaRapidoLeitura.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "pagamentos/BibliotecaACBrTEFD.h"
#include "pagamentos/BibliotecaACBrTEFD.ObtemCampo.h"
#include "pagamentos/uFrmVendas_MercadoPago.h"
#include "pagamentos/uFrmVendas_PixAuto.h"
#include "nfe/uNFeIntegGerar.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "vendas/uVendasComprovantes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "shell/uValidaDesconto.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasPreVenda.h"
#include "vendas/uVendasCupomTabelas.h"
#include <vector>

namespace fechamento {

TFrmFecharVendaRapido* FrmFecharVendaRapido = nullptr;

namespace {

void RapidoFocar(TControl* c) { FecharVendaRapido_Focar(c); }

} // namespace

TFrmFecharVendaRapido::TFrmFecharVendaRapido(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmFecharVendaRapido");
    Caption("Fechamento de venda");
    Position(poScreenCenter);
    KeyPreview(true);
    Montar();

    FecharVendaRapido_TabelasCriar(cdsFormaPagamento, cdsTipoDoc, cdsClie01Promo_TipoM);
    cdsFormaPagamento.BeforePost = [this](TDataSet& ds) { cdsFormaPagamentoBeforePost(ds); };
    vendas::ArqAutoSave_Rece01ReopenCriar(cdsRece01Reopen);
    vendas::ArqAutoSave_Rece01ReopenDefinir(&cdsRece01Reopen);
    cdsTipoDoc.BeforePost = [this](TDataSet& ds) { cdsTipoDocBeforePost(ds); };
    m_modeloPagamentos = std::make_unique<TDataSetModel>(&cdsFormaPagamento);
    DBGrid1->Modelo(m_modeloPagamentos.get());
    m_modeloCampanhas = std::make_unique<TDataSetModel>(&cdsClie01Promo_TipoM);
    DBGrid2->Modelo(m_modeloCampanhas.get());

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { GeralKeyDown(s, k, sh); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    OnKeyUp = [this](TObject* s, Word& k, TShiftState sh) { FormKeyUp(s, k, sh); };
    OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    // The grids and the document box use the arrows and Delete themselves: the form's preview steps aside while
    // they have the focus, and their own keys go through the same handlers.
    for (TWinControl* c : std::initializer_list<TWinControl*>{cbTipoDoc, DBGrid1, DBGrid2}) {
        c->OnEnter = [this](TObject*) { KeyPreview(false); };
        c->OnExit = [this](TObject*) { KeyPreview(true); };
        c->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { GeralKeyDown(s, k, sh); };
    }
    cbTipoDoc->OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    cbTipoDoc->OnKeyUp = [this](TObject* s, Word& k, TShiftState sh) { FormKeyUp(s, k, sh); };
    BitBtnCancelar->OnClick = [this](TObject* s) { BitBtnCancelarClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    spOK->OnClick = [this](TObject* s) { spOKClick(s); };
    btGravar->OnClick = [this](TObject* s) { btGravarClick(s); };
    btnAdicionarPgtoDinheiro->OnClick = [this](TObject*) { PagamentoRapidoAdicionar(1, -1); };
    btnAdicionarPgtoCartaoDebito->OnClick = [this](TObject*) { PagamentoRapidoAdicionar(4, 1); };
    btnAdicionarPgtoCartaoCredito->OnClick = [this](TObject*) { PagamentoRapidoAdicionar(4, 2); };
    cbTipoDoc->OnChange = [this](TObject*) {
        const int i = cbTipoDoc->ItemIndex();
        if (i >= 0 && i < int(m_tipoDocCodigos.size()))
            cdsTipoDoc.Locate("Codigo", TValor(m_tipoDocCodigos[size_t(i)]));
        Pagamento_AtualizarEntrada();
    };
    FecharVendaRapido_TotaisCriar(*this, this);
    Movi01List_Criar(cdsMovi01);
    PagamentosLigar();
    FecharVendaRapido_CamposLigar(*this, cdsClie01Promo_TipoM, *this);
}

TFrmFecharVendaRapido::~TFrmFecharVendaRapido()
{
    if (vendas::ArqAutoSave_Rece01Reopen() == &cdsRece01Reopen)
        vendas::ArqAutoSave_Rece01ReopenDefinir(nullptr);
    DBGrid1->Modelo(nullptr);
    DBGrid2->Modelo(nullptr);
    if (FrmFecharVendaRapido == this)
        FrmFecharVendaRapido = nullptr;
}

void TFrmFecharVendaRapido::Montar()
{
    // Borderless before the first showing: changing it on a shown window makes a new one, which loses the focus.
    BorderStyle(bsNone);
    BorderWidth(2);
    Moldura.Montar(this, {.Largura = cFecharVendaRapido_Largura, .Altura = 700, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    lblPnlCaption->Caption(Caption());
    btnClose = core::Controle_NaTela<TSpeedButton>(pnlCaption, cFecharVendaRapido_Largura - 26, 1, 24, 22);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnClose->Visible(false);
    TPanel* conteudo = Moldura.CriarConteudo("pnlConteudo");
    FecharVendaRapido_Montar(*this, conteudo, vLblAcrecDesc);
}

void TFrmFecharVendaRapido::FormCreate(TObject*)
{
    ClientHeight(FecharVendaRapido_Altura(Screen ? Screen->Height() : 800));
    FecharVendaRapido_CriacaoLimpar(*this);
    std::vector<std::string> bandeiras;
    if (shell::DmMasterCadGerais) {
        TVirtualTable& b = shell::DmMasterCadGerais->cdsBandeira;
        if (b.Active())
            for (b.First(); !b.Eof(); b.Next())
                bandeiras.push_back(b.FieldByName("Nome").AsString());
    }
    const TFecharVendaRapidoPreparo p = FecharVendaRapido_PreparoDaEstacao(
        shell::vCfg_ACBrTipoTEF && pagamentos::TFBibliotecaACBrTEFD::GP() == gpCliSiTef, bandeiras);
    FecharVendaRapido_Preparar(*this, p);

    cdsTipoDoc.EmptyDataSet();
    Cliente_Limpar(true);
    Pagamentos_Limpar();
    Pagamento_LimparEntrada();
    if (vendas::frmVendas) {
        vendas::CupomTabelas_CriarMovi01(vTmpMovi01);
        vendas::CupomTabelas_CriarRece01(vTmpRece01);
    }
}

void TFrmFecharVendaRapido::FormShow(TObject*)
{
    TPinturaSuspensa pintura(this);
    Notebook1->PageIndex(0);
    if (VendaGravada_Retomar())
        return;
    m_campanhaHabilitada = pnlRetornoPelaCampanha->Enabled();

    Exibicao_Limpar();
    if (!Movi01List(this)) {
        // The sale cannot be paid as it is: the screen closes itself.
        ModalResult(mrCancel);
        Foco_Aplicar();
        return;
    }
    Tela_AjustarAparencia();

    CampanhasCarregar();
    vTmpArea = "001";
    DescontoHabilitarPorParametro(shell::vPar_FrenteDeCaixa_BloquearDarDesconto);

    if (pForm_TipoTela == cTipoTela_VendaFrenteCaixa &&
        (shell::vCfg_NFCe ||
         (shell::vPar_TpNegAutoEscola && shell::vLoja01_UF.at(size_t(shell::vCfg_LojaNum)) == "DF")) &&
        nfe::FBibliotecaACBrNFe)
        nfe::FBibliotecaACBrNFe->CertificadoConferido(this, shell::vCfg_LOJA, true);

    const vendas::TQPlaca* q = vendas::frmVendas ? &vendas::frmVendas->QPlaca : nullptr;
    Exibicao_Campos(q);
    FecharVendaRapido_ExibicaoCondicao(*this, *this, Exibicao_Venda(q), Exibicao_Passos());
    Exibicao_Padroes(q);

    TotaisCalcular();
    if (shell::Empresa_Perfil("WZK") && shell::vLojaMod_frmEncomendas)
        edDesconto->Enabled(false);
    const TRapidoExibicaoPassos passos = Exibicao_Passos();
    FecharVendaRapido_FocoDoPasso(*this, passos);
    pnlRetornoPelaCampanha->Enabled(m_campanhaHabilitada);
    // A sale of a benefit program is paid under the area's condition of several payments, fixed.
    std::string condicaoConvenio;
    if (Abertura_ConvenioDaVenda().Programa != TFecharVendaConvenio::Nenhum && shell::DMMaster &&
        Abertura_CondicaoDoConvenio(shell::DMMaster->Consulta, vTmpArea, condicaoConvenio))
        FecharVendaRapido_CondicaoFixar(*this, condicaoConvenio, passos);
    Condicao_UnicaDaArea();
    FecharVendaRapido_FocoDoPasso(*this, passos);

    RapidoFocar(seValorPago);
    spOK->Visible(false);
    Reposicao_Executar();

    Repaint();
    BringToFront();
    vFrmEncomendas_CalcDesconto = true;
    Foco_Aplicar();
}

void TFrmFecharVendaRapido::Exibicao_Limpar()
{
    FecharVendaRapido_ExibicaoLimpar(*this, *this);
    CrmBonus_Criar();
    vFecharVendaSemNfe = false;
    pMensagem->Visible(false);
    cbCupomPresente->Checked(false);

    if (pagamentos::FBibliotecaACBrTEFD)
        pagamentos::FBibliotecaACBrTEFD->ResetNew(this);

    Cliente_Habilitar(true);
    TbFidelidade->Visible(shell::Acesso_Modulo("frmCadastroDeClientesFidelidade") &&
                          !(shell::vLojaMod_frmEncomendas && vendas::vPedidosCarregados.size() > 1));

    VlConcedido_Limpar(true);
    CreditoTroca_Limpar(true);
    Pagamentos_Limpar();
    FecharVendaRapido_ExibicaoLiberar(*this, *this);
}

void TFrmFecharVendaRapido::Exibicao_Campos(const vendas::TQPlaca* q)
{
    EdtDescontoConv->Value(vConv_TDesconto);
    EdtSubsidio->Value(vConv_TSubsidio);
    EdtReembolso->Value(vConv_TReenbolso);
    pnlDescontoConv->Visible(false);
    pnlSubsidio->Visible(false);
    pnlReembolso->Visible(false);

    vNFeChave.clear();
    if (shell::DMMaster)
        shell::DMMaster->TestarConecxao();
    FecharVendaRapido_ExibicaoCampos(*this, *this, Exibicao_Venda(q), Exibicao_Passos());
}

TRapidoVendaEntregue TFrmFecharVendaRapido::Exibicao_Venda(const vendas::TQPlaca* q)
{
    TRapidoVendaEntregue v;
    v.DescontoPedidos = vendas::vPedidosCarregadosDesconto;
    v.FretePedidos = vendas::vPedidosCarregadosFrete;
    if (!q)
        return v;
    v.Condicao = q->vQPlacaCONDICAO;
    if (!q->vQplacaIsEmpty) {
        v.PlacaVazia = false;
        v.Cliente = q->vQPlacaCODFORN;
        v.Nome = q->vQPlacaNOME;
        v.Vendedor = q->vQPlacaVENDEDOR;
        v.NomeVendedor = q->vQPlacaNOMEVEND;
    }
    return v;
}

TRapidoExibicaoPassos TFrmFecharVendaRapido::Exibicao_Passos()
{
    TRapidoExibicaoPassos p;
    p.ClienteLimpar = [this](bool pLimparCodigo) { Cliente_Limpar(pLimparCodigo); };
    p.RotuloDesconto = [this] { LblAcrecDescAtualizar(); };
    p.CrmBonusValorLimpar = [this] { CrmBonusValor_Limpar(); };
    p.TipoDocAbrir = [this] { cdsTipoDocAbrir(); };
    p.VendedorSair = [this] { CodVendedorExit(this); };
    p.ClienteSair = [this] { edCodClieExit(this); };
    p.CondicaoSair = [this] { CodCondicaoExit(this); };
    p.CondicaoExiste = [](const std::string& pArea, const std::string& pCondicao) {
        return shell::DMMaster && shell::DMMaster->cdsCond01Abrir(pArea, pCondicao, true, "1");
    };
    p.TrocoCalcular = [this] { TrocoCalcular(); };
    return p;
}

void TFrmFecharVendaRapido::Exibicao_Padroes(const vendas::TQPlaca* q)
{
    FecharVendaRapido_ExibicaoPadroes(*this, *this, Exibicao_Venda(q), Exibicao_Passos(), m_campanhaHabilitada);
}

bool TFrmFecharVendaRapido::VendaGravada_Retomar()
{
    bool existe = false;
    if (!Gravacao_VendaRetomar(vPedidoGravado, vPedidoGravadoVenda, vVendaSerie, shell::vCfg_LOJA, existe))
        return false;
    // Saved (or not known yet: never a second order over it): the screen as the first OK left it, the payments
    // and the TEF's with it; OK goes on at the document.
    FPedido = vPedidoGravado;
    spOK->Visible(true);
    Repaint();
    BringToFront();
    RapidoFocar(spOK);
    Foco_Aplicar();
    return true;
}

void TFrmFecharVendaRapido::Reposicao_Executar()
{
    FecharVendaRapido_Repor(*this, *this, [this] { btGravarClick(this); },
                            [](bool pExibir, const std::string& pTexto) { core::Aguarde_Exibir(pExibir, pTexto); });
}

void TFrmFecharVendaRapido::Foco_Aplicar() { FecharVendaRapido_FocoAplicar(*this); }

void TFrmFecharVendaRapido::Tela_AjustarAparencia()
{
    Moldura.Aplicar({btnClose}, {BitBtnCancelar, spOK});
}

// ---- keys

void TFrmFecharVendaRapido::GeralKeyDown(TObject* Sender, Word& Key, TShiftState Shift)
{
    switch (FecharVendaRapido_TeclaBaixo(*this, *this, Sender, ActiveControl(), Key, Shift)) {
    case rtRestanteSemNFe: PagamentoRestanteSemNFe(); break;
    case rtDinheiro: PagamentoRapidoAdicionar(1, -1); break;
    case rtDebito: PagamentoRapidoAdicionar(4, 1); break;
    case rtCredito: PagamentoRapidoAdicionar(4, 2); break;
    default: break;
    }
}

void TFrmFecharVendaRapido::FormKeyPress(TObject*, Char& Key)
{
    TWinControl* c = ActiveControl();
    switch (FecharVendaRapido_TeclaPressionada(*this, *this, c, Key)) {
    case rtPesquisaVendedor: btnPesqVendClick(btnPesqVend); break;
    case rtPesquisaCliente: btnPesquisarClick(btnPesquisar); break;
    case rtPesquisaCondicao: BtnCondicaoClick(BtnCondicao); break;
    case rtEntradaProximo: PagamentoProximoCampo(c); break;
    default: break;
    }
}

void TFrmFecharVendaRapido::FormKeyUp(TObject*, Word& Key, TShiftState)
{
    if ((Key == VK_UP || Key == VK_DOWN) && ActiveControl() == cbTipoDoc && !cbTipoDoc->DroppedDown())
        Pagamento_AtualizarEntrada();
}

void TFrmFecharVendaRapido::ProximoControle(TWinControl* pAtual) { FecharVendaRapido_ProximoControle(*this, pAtual); }

void TFrmFecharVendaRapido::PagamentoProximoCampo(TWinControl* pAtual)
{
    if (!Visible() || !Enabled() || !pnlFormaPgto_Add->Visible() || !pnlFormaPgto_Add->Enabled())
        return;
    if (TWinControl* proximo = FecharVendaRapido_ProximoDaEntrada(*this, pAtual))
        RapidoFocar(proximo);
    else
        btGravarClick(this);
}

// ---- cancel and close

void TFrmFecharVendaRapido::BitBtnCancelarClick(TObject*)
{
    pagamentos::TFBibliotecaACBrTEFD* tef = pagamentos::FBibliotecaACBrTEFD;
    if (tef && tef->TipoBotaoOperacao() == pagamentos::bopCancelarEsperaTEF) {
        tef->btOperacaoClick(this);
        return;
    }
    if (!vPedidoGravado.empty() && vPedidoGravado == FPedido) {
        // The sale is saved and its payments are its own: nothing is undone; its document stays owed.
        ModalResult(mrAbort);
        return;
    }
    switch (FecharVendaRapido_Cancelar(TotalLiquido->Value(), VrPago->Value())) {
    case fvrNaoCancela: return;
    case fvrPergunta:
        if (!core::Msg_Confirmacao(this, "Foi informado o pagamento,\r\nDeseja cancelar os pagamentos?",
                                   core::cCaixaEstreita))
            return;
        break;
    case fvrCancela: break;
    }
    if (tef)
        tef->CancelarVendaTotal();
    Pagamentos_Limpar();
    ModalResult(mrCancel);
}

void TFrmFecharVendaRapido::btnCloseClick(TObject*) { Close(); }

void TFrmFecharVendaRapido::FormCloseQuery(TObject*, bool& CanClose)
{
    // A saved sale's payments are its own: the screen may close over them.
    CanClose = FecharVendaRapido_PodeFechar(ModalResult(), VrPago->Value()) || !vPedidoGravado.empty();
    if (CanClose) {
        if (ActiveControl() == cbTipoDoc && DBGrid1->CanFocus())
            DBGrid1->SetFocus();
        vEmitirNFe = true;
        return;
    }
    core::Msg_Informacao("Foi informado o pagamento,\r\nfavor conclua o fechamento da venda!", core::cCaixaEstreita);
}

void TFrmFecharVendaRapido::FormClose(TObject*, TCloseAction&)
{
    if (ActiveControl() == edCodClie && edCodClie->Text() != vEdtCodClieOld)
        edCodClie->Text(vEdtCodClieOld);
    vEdtCodClieOld.clear();
    CrmBonus_Liberar();
}

// ---- payment rows

void TFrmFecharVendaRapido::VendaSalva_ArqAutoSaveLimpar()
{
    vendas::ArqAutoSave_Limpar(vArqAutoSave);
}

void TFrmFecharVendaRapido::FormaPagamento_TefLinha(int pNroItem, const std::string& pPgtoCodigo,
                                                    const std::string& pPgtoDescricao, Currency pValor,
                                                    Currency pValorComDesc, int pQtParcelas, const std::string& pNSU,
                                                    const std::string& pRede, const std::string& pCredenciadoraCNPJ,
                                                    const std::string& pNrCartao, bool pStsCancel, bool pStsConfir,
                                                    bool pStsPend, const std::string& pStsDescr)
{
    FormaPagamento_Linha(cdsFormaPagamento, cdsTipoDoc,
                         {pNroItem, pPgtoCodigo, pPgtoDescricao, pValor, pValorComDesc, pQtParcelas, pNSU, pRede,
                          pCredenciadoraCNPJ, pNrCartao, pStsCancel, pStsConfir, pStsPend, pStsDescr});
}

// TEF

// Card on the terminal

bool TFrmFecharVendaRapido::FormaPagamento_MaquinaCartao(int pNroItem, const std::string& pTipoDoc,
                                                        const std::string& pNomeCliente, Currency pValor,
                                                        int pQtParcelas)
{
    std::string txId, cupom;
    if (!pagamentos::TFrmVendas_MercadoPago::Abrir(this, shell::vCfg_LOJA, FPedido, std::to_string(pNroItem), pTipoDoc,
                                                   pNomeCliente, pValor, pQtParcelas, txId, cupom))
        return false;
    // The row takes the intent's id and the instalments as the screen holds them.
    vPix_TxId = txId;
    vPix_CupomComprovanteDePagtoText = cupom;
    seQtParcelas->Value(pQtParcelas);
    FormaPagamento_Terminal(cdsFormaPagamento, pNroItem, pTipoDoc, pagamentos::cTpDoc_MercadoPago, pValor, pQtParcelas,
                            txId);
    return true;
}

// ---- header fields, payments and finishing (least forms)

void TFrmFecharVendaRapido::EntradaHabilitar(bool pHabilitar) { FecharVendaRapido_EntradaHabilitar(*this, pHabilitar); }

void TFrmFecharVendaRapido::cdsTipoDocAbrir()
{
    FecharVendaRapido_TipoDocAbrir(*this, *this, shell::DMMaster ? &shell::DMMaster->Consulta : nullptr,
                                   Abertura_TipoDocRestricao(Abertura_ConvenioDaVenda()),
                                   vendas::frmVendas ? vendas::frmVendas->QPlaca.vQPlacaDESCRICAO : std::string());
}

void TFrmFecharVendaRapido::cdsTipoDocBeforePost(TDataSet& DataSet) { FecharVendaRapido_TipoDocAntesDeGravar(*this, DataSet); }

bool TFrmFecharVendaRapido::TipoDoc_Selecionar(const std::string& pCodigo)
{
    return FecharVendaRapido_TipoDocSelecionar(*this, *this, pCodigo);
}

} // namespace fechamento

// ==== payments: the rows, their totals and withdrawal, the entry row, adding a payment

namespace fechamento {

namespace {

// Input unblocked, the message panel hidden and the entry enabled again on every way out of an add.
struct TAdicionarSaida {
    TFrmFecharVendaRapido* f;
    ~TAdicionarSaida()
    {
        core::Entrada_Bloquear(false);
        f->pMensagem->Visible(false);
        f->EntradaHabilitar(true);
    }
};

// The TEF host of the station, as the add of a payment uses it.
struct TTefDoRapido final : TRapidoTef {
    pagamentos::TFBibliotecaACBrTEFD* t = pagamentos::FBibliotecaACBrTEFD;
    TForm* dono = nullptr;
    bool Adicionar(bool pCartao, int pTpDoc, const std::string& pCartaoTipo, Currency pValor, int pQt) override
    {
        return t->AdicionarPagamento(pCartao ? pagamentos::tTefCrt : pagamentos::tTefNda, pTpDoc, pCartaoTipo, pValor,
                                     pQt);
    }
    bool AdicionarOutros(Currency pValor) override { return pagamentos::TFBibliotecaACBrTEFD::AdicionarPgtoOutros(pValor); }
    void Reiniciar() override { t->ResetNew(dono); }
};

void FocarSelecionado(TEdit* e)
{
    if (e->CanFocus()) {
        core::FocaObjeto(e, true);
        e->SelectAll();
    }
}

} // namespace

void TFrmFecharVendaRapido::PagamentosLigar()
{
    cdsFormaPagamento.BeforeDelete = [this](TDataSet& ds) { cdsFormaPagamentoAfterDelete(ds); };
    DBGrid1->OnCellClick = [this](TColumn* c) { DBGrid1CellClick(c); };
    DBGrid1->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        DBGrid1DrawColumnCell(s, r, col, c, st);
    };
    DBGrid1->OnEnter = [this](TObject* s) { DBGrid1Enter(s); };
    DBGrid1->OnExit = [this](TObject* s) { DBGrid1Exit(s); };
    cbTipoDoc->OnEnter = [this](TObject* s) { cbTipoDocEnter(s); };
    cbTipoDoc->OnExit = [this](TObject* s) { cbTipoDocExit(s); };
    cbTipoDoc->OnSelect = [this](TObject* s) { cbTipoDocCloseUp(s); };
    seValorPago->OnChange = [this](TObject* s) { seValorPagoChange(s); };
}

std::string TFrmFecharVendaRapido::TipoDoc_Escolhido() const { return FecharVendaRapido_TipoDocEscolhido(*this, *this); }

void TFrmFecharVendaRapido::cdsFormaPagamentoBeforePost(TDataSet& DataSet)
{
    TRapidoTefResposta tef;
    if (pagamentos::FBibliotecaACBrTEFD && pagamentos::FBibliotecaACBrTEFD->getResp_TemTEF()) {
        tef.TemTEF = true;
        tef.Via1 = pagamentos::FBibliotecaACBrTEFD->getResp().ImagemComprovante1aVia.Linhas();
        tef.Via2 = pagamentos::FBibliotecaACBrTEFD->getResp().ImagemComprovante2aVia.Linhas();
    }
    const TFormaPagamentoEfeito e = FecharVendaRapido_PagamentoPostar(*this, *this, m_perguntas, DataSet, tef);
    TrocoCalcular();
    // A failed write of the recovery line never stops the post: the payment is taken all the same.
    try {
        FecharVendaRapido_PagamentoGuardar(*this, DataSet, e);
    } catch (const std::exception& x) {
        Application->HandleException(this, x);
    }
}

void TFrmFecharVendaRapido::cdsFormaPagamentoAfterDelete(TDataSet& DataSet)
{
    FecharVendaRapido_PagamentoRetirar(*this, *this, m_perguntas, DataSet);
    TrocoCalcular();
}

void TFrmFecharVendaRapido::Pagamentos_Limpar()
{
    FecharVendaRapido_PagamentosLimpar(*this, *this);
    TrocoCalcular();
}

bool TFrmFecharVendaRapido::Pagamento_PodeExcluir() { return FecharVendaRapido_PagamentoPodeExcluir(*this); }

bool TFrmFecharVendaRapido::Pagamento_Excluir()
{
    if (!Pagamento_PodeExcluir())
        return true;
    DBGrid1->Enabled(false);
    struct Habilitar {
        TDBGrid* g;
        ~Habilitar() { g->Enabled(true); }
    } habilitar{DBGrid1};
    if (cdsFormaPagamento.IsEmpty()) {
        core::Msg_Informacao("Não existe pagamento para ser apagado!", core::cCaixaPadrao);
        return false;
    }
    if (!core::Msg_Confirmacao(this, "Confirma exclusão da \"Forma de Pagamento\"?", core::cCaixaMedia))
        return false;
    const int nro = cdsFormaPagamento.FieldByName("NroItem").AsInteger();
    if (pagamentos::FBibliotecaACBrTEFD) {
        pagamentos::FBibliotecaACBrTEFD->ApagarPagamento(nro - 1);
    } else {
        // Without the TEF host the screen cancels its own row.
        FormaPagamento_Cancelar(cdsFormaPagamento);
    }
    FocarSelecionado(seValorPago);
    return true;
}

void TFrmFecharVendaRapido::DBGrid1CellClick(TColumn* Column)
{
    if (!Column || Column->FieldName() != "BtnExcluir")
        return;
    DBGrid1->Enabled(false);
    struct Depois {
        TDBGrid* g;
        ~Depois()
        {
            g->Enabled(true);
            core::DBGrid_SelecionaColuna(g, "NroItem");
        }
    } depois{DBGrid1};
    Pagamento_Excluir();
}

void TFrmFecharVendaRapido::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                  TGridDrawState State)
{
    const int linha = DBGrid1->LinhaDesenhada();
    const TRapidoLinhaDesenho d = FecharVendaRapido_LinhaDesenho(*this, linha);
    core::DBGrid_PintaCelulaFocada(DBGrid1, Rect, DataCol, Column, State,
                                   d.Cancelado ? pnlLegPgtoCancelado->Brush().Color() : TColor(0xFFFFFF), clBlack);
    if (!Column || Column->FieldName() != "BtnExcluir" || linha < 0 || !core::BibliotecaImagens)
        return;
    const TRect r{Rect.Left + 1, Rect.Top + 2, Rect.Right, Rect.Bottom};
    core::DBGrid_DesenhaImagemEstado(DBGrid1, r, d.Excluivel,
                                     core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::EXCLUIR),
                                     core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::ExcluirInativo));
}

void TFrmFecharVendaRapido::DBGrid1Enter(TObject*)
{
    KeyPreview(false);
    DBGrid1->Repaint();
    core::DBGrid_SelecionaColuna(DBGrid1, "NroItem");
}

void TFrmFecharVendaRapido::DBGrid1Exit(TObject*)
{
    KeyPreview(true);
    DBGrid1->Repaint();
}

void TFrmFecharVendaRapido::cbTipoDocEnter(TObject*) { KeyPreview(false); }

void TFrmFecharVendaRapido::cbTipoDocExit(TObject*) { KeyPreview(true); }

void TFrmFecharVendaRapido::cbTipoDocCloseUp(TObject*)
{
    Pagamento_AtualizarEntrada();
    if (seValorPago->CanFocus())
        core::FocaObjeto(seValorPago, true);
}

void TFrmFecharVendaRapido::seValorPagoChange(TObject*)
{
    Pagamento_AtualizarEntrada();
}

void TFrmFecharVendaRapido::TipoDoc_ACBrPagIdObter(TComboBox* pTipoDoc, bool pPerguntar, std::string& pACBrPagId)
{
    pagamentos::TFBibliotecaACBrTEFD* tef = pPerguntar ? pagamentos::FBibliotecaACBrTEFD : nullptr;
    if (!tef) {
        pACBrPagId = FecharVendaRapido_PagIdObter(*this, *this, pTipoDoc);
        return;
    }
    pACBrPagId = FecharVendaRapido_PagIdObter(
        *this, *this, pTipoDoc, [tef](std::string& dc) { return tef->CartaoTipoDC(dc); },
        [tef](std::string& dc) { return tef->CartaoQtParcelas(dc); });
}

void TFrmFecharVendaRapido::Pagamento_AtualizarEntrada() { FecharVendaRapido_EntradaAtualizar(*this, *this); }

void TFrmFecharVendaRapido::ValorPago_SugerirRestante() { FecharVendaRapido_ValorSugerir(*this); }

void TFrmFecharVendaRapido::Pagamento_LimparEntrada() { FecharVendaRapido_EntradaLimpar(*this, *this); }

void TFrmFecharVendaRapido::CamposDaVenda_Habilitar() { FecharVendaRapido_CamposHabilitar(*this, *this); }

bool TFrmFecharVendaRapido::PagamentoConferir()
{
    const TPagamentoConferirEntrada e = FecharVendaRapido_ConferirEntrada(*this, *this);
    TPagamentoConferirConsultas c;
    c.DestinatarioNFe = [this](const std::string& pCliente) {
        return nfe::NFeInteg_ClienteConferir(this, pCliente);
    };
    c.PerguntarTipoCartao = [this](std::string& pId, int& pQt) {
        TipoDoc_ACBrPagIdObter(cbTipoDoc, true, pId);
        pQt = seQtParcelas->Value();
        return !pId.empty();
    };
    if (shell::DMMaster) {
        c.CondicaoValida = [this](const std::string& pCodigo, const std::string& pCondicao) {
            return !shell::DMMaster->CondicaoInvalidaQdoLimiteCredito(this, shell::DMMaster->Consulta, pCodigo,
                                                                      pCondicao);
        };
        c.SemRestricao = [this](Currency pValor, const std::string& pCodigo, const std::string& pCliente) {
            return !shell::DMMaster->ClienteComRestricao(this, shell::DMMaster->Consulta, pValor, pCodigo, pCliente,
                                                         false);
        };
    }
    c.CrediarioPodeVender = [this](int pTpDoc) { return Crediario_PodeVender(this, pTpDoc); };

    const TPagamentoConferirResposta r = FecharVendaRapido_PagamentoConferir(e, c);
    if (FecharVendaRapido_ConferidoAplicar(*this, r, e))
        return true;
    if (!r.Mensagem.empty())
        core::Msg_Informacao(r.Mensagem, r.Largura == 400 ? core::cCaixaMedia : core::cCaixaPadrao);
    EntradaHabilitar(true);
    if (TWinControl* foco = FecharVendaRapido_Campo(*this, r.Campo))
        RapidoFocar(foco);
    return false;
}

void TFrmFecharVendaRapido::btGravarClick(TObject*)
{
    if (m_pagamentoEmCurso)
        return;
    const std::string codigo = TipoDoc_Escolhido();
    if (codigo.empty() || !cdsTipoDoc.Locate("Codigo", TValor(codigo)))
        return;
    const int tpDoc = cdsTipoDoc.FieldByName("Tp_Doc").AsInteger();
    const Currency valor = FecharVendaRapido_ValorPagoLer(seValorPago->Text());
    // A manager's word for these documents.
    if (shell::Empresa_Perfil("WQY") && (tpDoc == 0 || tpDoc == 5 || tpDoc == 11 || tpDoc == 110) &&
        !shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(
            this, "cbGerente", "Para esse documento é\r\nnecessário autorização do gerente!", true))
        return;
    const std::string permuta =
        FecharVendaRapido_PermutaConferir(vVlConcedidoDisponivel_ValorAuto, VrPago->Value(), tpDoc, valor);
    if (!permuta.empty()) {
        core::Msg_Informacao(permuta, core::cCaixaMedia);
        return;
    }
    m_pagamentoEmCurso = true;
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{m_pagamentoEmCurso};
    TAdicionarSaida saida{this};
    EntradaHabilitar(false);
    TTefDoRapido tef;
    tef.dono = this;
    TRapidoAdicionarPassos p;
    p.Iniciar = [this] { pagamentos::TFBibliotecaACBrTEFD::Ini(vTotalLiquidoCredAbat); };
    p.Conferir = [this] { return PagamentoConferir(); };
    p.Proprio = [this](int pTpDoc, int pNroItem, Currency pValor, bool& pEscrita) {
        return Pagamento_Proprio(pTpDoc, pNroItem, pValor, pEscrita);
    };
    p.VendaTravar = [this] {
        Cliente_Habilitar(false);
        DescontoHabilitar(false);
    };
    p.ValorFocar = [this] { FocarSelecionado(seValorPago); };
    p.Finalizar = [this] { spOKClick(this); };
    FecharVendaRapido_PagamentoAdicionar(*this, *this, tef.t ? &tef : nullptr, tpDoc, valor, p);
}

bool TFrmFecharVendaRapido::Pagamento_Proprio(int pTpDoc, int pNroItem, Currency pValor, bool& pEscrita)
{
    vPix_TxId.clear();
    vPix_CupomComprovanteDePagtoText.clear();
    if (pTpDoc == 110 || pTpDoc == 111)
        return pagamentos::TFrmVendas_PixAuto::Abrir(this, shell::vCfg_LOJA, FPedido, std::to_string(pNroItem),
                                                     m_conferirCodigo, pValor, vPix_TxId,
                                                     vPix_CupomComprovanteDePagtoText);
    if (pTpDoc >= 101 && pTpDoc <= 104)
        return TipoDoc_LinkComprovante(this, shell::vCfg_LOJA, FPedido, std::to_string(pNroItem), m_conferirCodigo,
                                       pValor, vPix_CupomComprovanteDePagtoText);
    if (pTpDoc == pagamentos::cTpDoc_MercadoPago) {
        pEscrita = true;
        return FormaPagamento_MaquinaCartao(pNroItem, m_conferirCodigo, edCliente->Text(), pValor,
                                            seQtParcelas->Value());
    }
    return true;
}

void TFrmFecharVendaRapido::PagamentoRapidoAdicionar(int pTpDoc, int pCartao)
{
    if (pMensagem->Visible() || !btnAdicionarPgtoDinheiro->Enabled())
        return;
    RapidoFocar(seValorPago);
    if (!FecharVendaRapido_DocumentoRapido(*this, pTpDoc, pCartao) || !QtParcelasPerguntar(pTpDoc, pCartao))
        return;
    FocarSelecionado(seValorPago);
    TipoDoc_Selecionar(cdsTipoDoc.FieldByName("Codigo").AsString());
    Pagamento_AtualizarEntrada();
    btGravarClick(this);
}

bool TFrmFecharVendaRapido::QtParcelasPerguntar(int pTpDoc, int pCartao)
{
    if (pTpDoc != 4 || pCartao != 2 || shell::Empresa_Perfil("WQY")) {
        seQtParcelas->Value(1);
        return true;
    }
    std::string inicial = seQtParcelas->Value() > 0 ? std::to_string(seQtParcelas->Value()) : "1";
    for (;;) {
        std::unique_ptr<pagamentos::TFormObtemCampo> f(NovoForm<pagamentos::TFormObtemCampo>(nullptr));
        f->Caption("Entre com a Informação");
        f->btVoltar->Visible(false);
        f->Width(250);
        f->Titulo("Digite a quantidade de parcelas");
        f->TamanhoMaximo(2);
        f->TamanhoMinimo(1);
        f->Resposta(inicial);
        f->TipoCampo(pagamentos::tcoNumeric);
        if (f->ShowModal() != mrOk)
            return false;
        int qt = 0;
        switch (FecharVendaRapido_ParcelasLer(f->Resposta(), qt)) {
        case prAceita: seQtParcelas->Value(qt); return true;
        case prZero: core::Msg_Informacao("Tem que ter no mínimo 1 parcela!", core::cCaixaEstreita); break;
        case prInvalida: break;
        }
    }
}

void TFrmFecharVendaRapido::PagamentoRestanteSemNFe()
{
    if (VrPago->Value() >= TotalLiquido->Value())
        return;
    vFecharVendaSemNfe = true;
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{vFecharVendaSemNfe};
    std::string pagId;
    TipoDoc_ACBrPagIdObter(cbTipoDoc, false, pagId);
    if (!cdsTipoDoc.IsEmpty() && cdsTipoDoc.FieldByName("Tp_Doc").AsInteger() == 4)
        return;
    btGravarClick(this);
}

} // namespace fechamento
