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
#include "fechamento/uFecharVendaRapidoTelaDeVendas.h"
#include "fechamento/uFecharVendaRecibos.h"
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

// Runs the quick closing of a sale, where payments are added one by one until the sale can be
// finished. The form owns the controls and the state and hands most decisions to the
// FecharVendaRapido_ functions, supplying callbacks for what needs a dialog, the database or the
// TEF host. Typed entries and shortcut keys meet in btGravarClick, which checks the payment and
// passes it on to be added. The handlers of cdsFormaPagamento then account for rows posted or
// deleted and recompute the change. FormShow prepares the screen again at each showing, unless a
// sale already recorded has to be resumed.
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

    FecharVendaRapido_TabelasLigar(*this, *this, m_grades);
    FecharVendaRapido_TelaLigar(*this);
    cbTipoDoc->OnChange = [this](TObject*) { FecharVendaRapido_TipoDocMudou(*this, *this); };
    FecharVendaRapido_TotaisCriar(*this, this);
    Movi01List_Criar(cdsMovi01);
    FecharVendaRapido_CamposLigar(*this, cdsClie01Promo_TipoM, *this);
}

TFrmFecharVendaRapido::~TFrmFecharVendaRapido()
{
    FecharVendaRapido_TabelasSoltar(*this, *this);
    // The global is cleared only when it points to this instance, so destroying another one does
    // not lose the form in use.
    if (FrmFecharVendaRapido == this)
        FrmFecharVendaRapido = nullptr;
}

void TFrmFecharVendaRapido::Montar() { FecharVendaRapido_MolduraMontar(*this, *this, Moldura, vLblAcrecDesc); }

void TFrmFecharVendaRapido::FormCreate(TObject*)
{
    // Without a Screen object the height is worked out as for a display 800 pixels high.
    ClientHeight(FecharVendaRapido_Altura(Screen ? Screen->Height() : 800));
    // GP() is asked only when the station has TEF configured, because the && stops at the first
    // false.
    FecharVendaRapido_Criacao(*this, *this,
                              shell::vCfg_ACBrTipoTEF && pagamentos::TFBibliotecaACBrTEFD::GP() == gpCliSiTef,
                              vendas::frmVendas != nullptr);
    m_campos.Cliente_Limpar(true);
    Pagamentos_Limpar();
    Pagamento_LimparEntrada(*this, *this);
}

void TFrmFecharVendaRapido::FormShow(TObject*)
{
    TPinturaSuspensa pintura(this);
    Notebook1->PageIndex(0);
    // A sale already recorded leaves here, before the steps that would reload the customer, clear
    // the credits and empty the payments.
    if (VendaGravada_Retomar())
        return;
    TRapidoExibicaoPassos p;
    // The header fields put in their own steps first. The assignments below come later, so they
    // win wherever both set the same step.
    m_campos.ExibicaoPassos(p);
    p.TipoDocAbrir = [this] { cdsTipoDocAbrir(); };
    p.ClienteSair = [this] { edCodClieExit(this); };
    // Without the data module the condition counts as nonexistent.
    p.CondicaoExiste = [](const std::string& pArea, const std::string& pCondicao) {
        return shell::DMMaster && shell::DMMaster->cdsCond01Abrir(pArea, pCondicao, true, "1");
    };
    p.CrmBonusCriar = [this] { CrmBonus_Criar(); };
    p.TefReiniciar = [this] {
        if (pagamentos::FBibliotecaACBrTEFD)
            pagamentos::FBibliotecaACBrTEFD->ResetNew(this);
    };
    // Payments go last because Pagamentos_Limpar recomputes the change, which must not still count
    // the credits cleared just before it.
    p.CreditosLimpar = [this] {
        m_campos.VlConcedido_Limpar(true);
        m_campos.CreditoTroca_Limpar(true);
        Pagamentos_Limpar();
    };
    p.ItensListar = [this] { return Movi01List(this); };
    p.Aparencia = [this] { Tela_AjustarAparencia(); };
    p.CertificadoConferir = [this] {
        if (nfe::FBibliotecaACBrNFe)
            nfe::FBibliotecaACBrNFe->CertificadoConferido(this, shell::vCfg_LOJA, true);
    };
    // btGravarClick is handed over as the way to add, so a payment put back passes the same checks
    // as one typed by the cashier.
    p.Repor = [this] {
        FecharVendaRapido_Repor(*this, *this, [this] { btGravarClick(this); },
                                [](bool pExibir, const std::string& pTexto) { core::Aguarde_Exibir(pExibir, pTexto); });
    };
    if (!FecharVendaRapido_Exibir(*this, *this, FecharVendaRapido_VendaEntregue(), p, m_campanhaHabilitada)) {
        // The sale cannot be paid as it is: the screen closes itself.
        ModalResult(mrCancel);
        FecharVendaRapido_FocoAplicar(*this);
        return;
    }
    Repaint();
    BringToFront();
    FecharVendaRapido_FocoAplicar(*this);
}

// Returns false when there is nothing to resume, and FormShow then goes on with the normal
// opening. When there is, the keyboard goes to spOK, since only the finishing is left.
bool TFrmFecharVendaRapido::VendaGravada_Retomar()
{
    if (!FecharVendaRapido_VendaRetomar(*this, *this))
        return false;
    Repaint();
    BringToFront();
    RapidoFocar(spOK);
    FecharVendaRapido_FocoAplicar(*this);
    return true;
}

void TFrmFecharVendaRapido::Tela_AjustarAparencia()
{
    Moldura.Aplicar({btnClose}, {BitBtnCancelar, spOK});
}

// ---- keys

void TFrmFecharVendaRapido::GeralKeyDown(TObject* Sender, Word& Key, TShiftState Shift)
{
    // The key is first translated into an action and only these four are handled here. The pairs
    // passed on are document type and card kind: 1 with -1 is cash without a card, 4 with 1 is
    // debit and 4 with 2 is credit.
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
    // Searches go through the buttons' own click handlers, so keyboard and mouse behave alike. The
    // focused control is read once, before any search dialog can move the focus.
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
    // With the list closed, the arrows change the chosen document directly and the entry row must
    // follow. With it dropped down they only browse, and cbTipoDocCloseUp does the refresh.
    if ((Key == VK_UP || Key == VK_DOWN) && ActiveControl() == cbTipoDoc && !cbTipoDoc->DroppedDown())
        Pagamento_AtualizarEntrada(*this, *this);
}

void TFrmFecharVendaRapido::PagamentoProximoCampo(TWinControl* pAtual)
{
    // Enter is ignored while the entry panel is hidden or disabled, otherwise it could start a
    // payment from a row the cashier cannot use.
    if (!Visible() || !Enabled() || !pnlFormaPgto_Add->Visible() || !pnlFormaPgto_Add->Enabled())
        return;
    // After the last field there is no next control, so Enter there adds the payment.
    if (TWinControl* proximo = FecharVendaRapido_ProximoDaEntrada(*this, pAtual))
        RapidoFocar(proximo);
    else
        btGravarClick(this);
}

// ---- cancel and close

void TFrmFecharVendaRapido::BitBtnCancelarClick(TObject*)
{
    pagamentos::TFBibliotecaACBrTEFD* tef = pagamentos::FBibliotecaACBrTEFD;
    // Four outcomes: a TEF wait is cancelled through the host's own button and the screen stays; a
    // recorded sale leaves with mrAbort, which callers can tell from a plain cancel; a refused
    // question changes nothing; only rcCancela goes on. The first case uses tef without a test, so
    // it relies on rcEsperaTef being returned only when the first argument is true.
    switch (FecharVendaRapido_Cancelamento(tef && tef->TipoBotaoOperacao() == pagamentos::bopCancelarEsperaTEF,
                                           vPedidoGravado, FPedido, TotalLiquido->Value(), VrPago->Value(),
                                           m_perguntas)) {
    case rcEsperaTef: tef->btOperacaoClick(this); return;
    case rcVendaGravada: ModalResult(mrAbort); return;
    case rcFica: return;
    case rcCancela: break;
    }
    // The host cancels the sale's TEF payments before the rows on the screen are cleared.
    if (tef)
        tef->CancelarVendaTotal();
    Pagamentos_Limpar();
    ModalResult(mrCancel);
}

void TFrmFecharVendaRapido::btnCloseClick(TObject*) { Close(); }

void TFrmFecharVendaRapido::FormCloseQuery(TObject*, bool& CanClose)
{
    CanClose = FecharVendaRapido_FechamentoPode(ModalResult(), VrPago->Value(), !vPedidoGravado.empty(), m_perguntas);
    if (!CanClose)
        return;
    if (ActiveControl() == cbTipoDoc && DBGrid1->CanFocus())
        DBGrid1->SetFocus();
    // Put back to true only once the close is allowed, so a refused close keeps the choice made
    // for this sale.
    vEmitirNFe = true;
}

void TFrmFecharVendaRapido::FormClose(TObject*, TCloseAction&)
{
    // If the customer field still has the focus, its exit has not run for the text typed in it.
    // That text is replaced by the kept code, so an unconfirmed customer does not stay in the
    // field.
    if (ActiveControl() == edCodClie && edCodClie->Text() != vEdtCodClieOld)
        edCodClie->Text(vEdtCodClieOld);
    vEdtCodClieOld.clear();
    CrmBonus_Liberar();
}

// ---- the card on the desk's terminal

bool TFrmFecharVendaRapido::FormaPagamento_MaquinaCartao(int pNroItem, const std::string& pTipoDoc,
                                                        const std::string& pNomeCliente, Currency pValor,
                                                        int pQtParcelas)
{
    // The terminal answers into locals, so a refused or cancelled payment leaves the screen's id,
    // receipt and instalments untouched.
    std::string txId, cupom;
    if (!pagamentos::TFrmVendas_MercadoPago::Abrir(this, shell::vCfg_LOJA, FPedido, std::to_string(pNroItem), pTipoDoc,
                                                   pNomeCliente, pValor, pQtParcelas, txId, cupom))
        return false;
    // The row takes the intent's id and the instalments as the screen holds them.
    vPix_TxId = txId;
    vPix_CupomComprovanteDePagtoText = cupom;
    seQtParcelas->Value(pQtParcelas);
    // The payment row is written here and not by the common path, which is why btGravarClick marks
    // this document as already written.
    FormaPagamento_Terminal(cdsFormaPagamento, pNroItem, pTipoDoc, pagamentos::cTpDoc_MercadoPago, pValor, pQtParcelas,
                            txId);
    return true;
}

// ---- header fields, payments and finishing (least forms)

void TFrmFecharVendaRapido::cdsTipoDocAbrir()
{
    // A null query stands for a missing data module, and the vehicle description is empty when the
    // sales screen is not open.
    FecharVendaRapido_TipoDocAbrir(*this, *this, shell::DMMaster ? &shell::DMMaster->Consulta : nullptr,
                                   Abertura_TipoDocRestricao(Abertura_ConvenioDaVenda()),
                                   vendas::frmVendas ? vendas::frmVendas->QPlaca.vQPlacaDESCRICAO : std::string());
}

void TFrmFecharVendaRapido::cdsTipoDocBeforePost(TDataSet& DataSet) { FecharVendaRapido_TipoDocAntesDeGravar(*this, DataSet); }

} // namespace fechamento

// ==== payments: the rows, their totals and withdrawal, the entry row, adding a payment

namespace fechamento {

namespace {

// The TEF host of the station, as the add of a payment uses it.
struct TTefDoRapido final : TRapidoTef {
    // Taken when the object is built, so each click on add sees the host as it is then. Adicionar
    // and Reiniciar use it without a test; btGravarClick therefore passes the object on only when
    // this pointer is set.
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

} // namespace

void TFrmFecharVendaRapido::cdsFormaPagamentoBeforePost(TDataSet& DataSet)
{
    // Starts with no TEF answer. The two receipt copies are taken only while the host holds one,
    // so a cash row carries no receipt text.
    TRapidoTefResposta tef;
    if (pagamentos::FBibliotecaACBrTEFD && pagamentos::FBibliotecaACBrTEFD->getResp_TemTEF()) {
        tef.TemTEF = true;
        tef.Via1 = pagamentos::FBibliotecaACBrTEFD->getResp().ImagemComprovante1aVia.Linhas();
        tef.Via2 = pagamentos::FBibliotecaACBrTEFD->getResp().ImagemComprovante2aVia.Linhas();
    }
    const TFormaPagamentoEfeito e = FecharVendaRapido_PagamentoPostar(*this, *this, m_perguntas, DataSet, tef);
    m_campos.TrocoCalcular();
    // A failed write of the recovery line never stops the post: the payment is taken all the same.
    try {
        FecharVendaRapido_PagamentoGuardar(*this, DataSet, e);
    } catch (const std::exception& x) {
        // The error is shown and goes no further, because an exception leaving a BeforePost
        // handler would abort the post.
        Application->HandleException(this, x);
    }
}

void TFrmFecharVendaRapido::cdsFormaPagamentoAfterDelete(TDataSet& DataSet)
{
    // The counterpart of the post: the row's effect is withdrawn first, and the change is then
    // computed on the reduced payments.
    FecharVendaRapido_PagamentoRetirar(*this, *this, m_perguntas, DataSet);
    m_campos.TrocoCalcular();
}

void TFrmFecharVendaRapido::Pagamentos_Limpar()
{
    FecharVendaRapido_PagamentosLimpar(*this, *this);
    m_campos.TrocoCalcular();
}

bool TFrmFecharVendaRapido::Pagamento_Excluir()
{
    // Without the TEF host the screen cancels its own row.
    std::function<void(int)> apagar;
    if (pagamentos::TFBibliotecaACBrTEFD* tef = pagamentos::FBibliotecaACBrTEFD)
        apagar = [tef](int pIndice) { tef->ApagarPagamento(pIndice); };
    return FecharVendaRapido_PagamentoExcluir(*this, *this, m_perguntas, apagar);
}

void TFrmFecharVendaRapido::DBGrid1CellClick(TColumn* Column)
{
    FecharVendaRapido_GradeClicar(*this, Column, [this] { Pagamento_Excluir(); });
}

void TFrmFecharVendaRapido::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                  TGridDrawState State)
{
    bool excluivel = false;
    // excluivel is filled by this call and picks the active or the inactive image. A false return,
    // or a missing image library, means no image is drawn in the cell.
    if (!FecharVendaRapido_GradePintar(*this, *this, Rect, DataCol, Column, State, excluivel) || !core::BibliotecaImagens)
        return;
    // The image area starts one pixel right and two below the cell's corner: a cell at left 100,
    // top 40 is drawn from 101, 42, with its right and bottom edges unchanged.
    core::DBGrid_DesenhaImagemEstado(DBGrid1, {Rect.Left + 1, Rect.Top + 2, Rect.Right, Rect.Bottom}, excluivel,
                                     core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::EXCLUIR),
                                     core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::ExcluirInativo));
}

void TFrmFecharVendaRapido::DBGrid1Enter(TObject*)
{
    // With KeyPreview off the form's key handlers do not get the grid's keys first. DBGrid1Exit
    // has to turn it on again, or the payment shortcuts would stay dead for the other fields.
    KeyPreview(false);
    DBGrid1->Repaint();
    core::DBGrid_SelecionaColuna(DBGrid1, "NroItem");
}

void TFrmFecharVendaRapido::DBGrid1Exit(TObject*)
{
    KeyPreview(true);
    DBGrid1->Repaint();
}

// Same pairing as the grid: off while the document list has the focus, on again in cbTipoDocExit.
void TFrmFecharVendaRapido::cbTipoDocEnter(TObject*) { KeyPreview(false); }

void TFrmFecharVendaRapido::cbTipoDocExit(TObject*) { KeyPreview(true); }

void TFrmFecharVendaRapido::cbTipoDocCloseUp(TObject*)
{
    // The entry row is refreshed before the focus moves, so the value field is selected with its
    // final content. CanFocus is tested because focusing a hidden or disabled control raises an
    // error.
    Pagamento_AtualizarEntrada(*this, *this);
    if (seValorPago->CanFocus())
        core::FocaObjeto(seValorPago, true);
}

void TFrmFecharVendaRapido::seValorPagoChange(TObject*)
{
    Pagamento_AtualizarEntrada(*this, *this);
}

void TFrmFecharVendaRapido::TipoDoc_ACBrPagIdObter(TComboBox* pTipoDoc, bool pPerguntar, std::string& pACBrPagId)
{
    // The host is used only when the caller allows questions. With pPerguntar false, or with no
    // host, the id comes from the chosen document alone and no dialog opens.
    pagamentos::TFBibliotecaACBrTEFD* tef = pPerguntar ? pagamentos::FBibliotecaACBrTEFD : nullptr;
    if (!tef) {
        pACBrPagId = FecharVendaRapido_PagIdObter(*this, *this, pTipoDoc);
        return;
    }
    pACBrPagId = FecharVendaRapido_PagIdObter(
        *this, *this, pTipoDoc, [tef](std::string& dc) { return tef->CartaoTipoDC(dc); },
        [tef](std::string& dc) { return tef->CartaoQtParcelas(dc); });
}

bool TFrmFecharVendaRapido::PagamentoConferir()
{
    // The screen is read once into e, and both the checks and the message shown afterwards work on
    // that same reading.
    const TPagamentoConferirEntrada e = FecharVendaRapido_ConferirEntrada(*this, *this);
    TPagamentoConferirConsultas c;
    c.DestinatarioNFe = [this](const std::string& pCliente) {
        return nfe::NFeInteg_ClienteConferir(this, pCliente);
    };
    // An empty id after the question means no card type was obtained, and the check fails. The
    // instalments are read after the question, so they are the field's value at that moment.
    c.PerguntarTipoCartao = [this](std::string& pId, int& pQt) {
        TipoDoc_ACBrPagIdObter(cbTipoDoc, true, pId);
        pQt = seQtParcelas->Value();
        return !pId.empty();
    };
    // The credit checks need the database and stay unset without it. Both results are negated,
    // because the data module answers whether there is a problem while the check asks whether the
    // payment may go on.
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
    c.CrediarioPodeVender = [this](int pTpDoc) { return m_campos.Crediario_PodeVender(pTpDoc); };

    return FecharVendaRapido_ConferidoMostrar(*this, *this, FecharVendaRapido_PagamentoConferir(e, c), e, m_perguntas);
}

void TFrmFecharVendaRapido::btGravarClick(TObject*)
{
    // The dialogs opened during an add keep processing messages, so a second click or Enter can
    // arrive here before the first has ended. It is dropped, and the payment is not added twice.
    if (m_pagamentoEmCurso)
        return;
    const std::string codigo = FecharVendaRapido_TipoDocEscolhido(*this, *this);
    // Locate also positions cdsTipoDoc on the chosen document, and Tp_Doc is read from that row
    // just below. With nothing chosen or no match the click does nothing.
    if (codigo.empty() || !cdsTipoDoc.Locate("Codigo", TValor(codigo)))
        return;
    const int tpDoc = cdsTipoDoc.FieldByName("Tp_Doc").AsInteger();
    const Currency valor = FecharVendaRapido_ValorPagoLer(seValorPago->Text());
    // The manager's password is asked before anything is disabled or started, so a refusal leaves
    // the entry as it was.
    if (FecharVendaRapido_GerenteExigido(tpDoc) &&
        !shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(this, "cbGerente",
                                                                         cFecharVendaRapido_GerenteTexto, true))
        return;
    // An empty text means the value is accepted; otherwise it is the message for the cashier and
    // the add stops.
    const std::string permuta =
        FecharVendaRapido_PermutaConferir(vVlConcedidoDisponivel_ValorAuto, VrPago->Value(), tpDoc, valor);
    if (!permuta.empty()) {
        core::Msg_Informacao(permuta, core::cCaixaMedia);
        return;
    }
    m_pagamentoEmCurso = true;
    // The destructor lowers the flag on every way out, exceptions included. Without it one failed
    // payment would block all later ones until the screen was made again.
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{m_pagamentoEmCurso};
    // Built before the entry row is disabled. Locals are destroyed in reverse order, so saida ends
    // before fim and the flag is the last thing released.
    TRapidoAdicionarSaida saida{*this};
    EntradaHabilitar(*this, false);
    TTefDoRapido tef;
    tef.dono = this;
    TRapidoAdicionarPassos p;
    p.Iniciar = [this] { pagamentos::TFBibliotecaACBrTEFD::Ini(vTotalLiquidoCredAbat); };
    p.Conferir = [this] { return PagamentoConferir(); };
    // PIX, the payment link and the desk's terminal take the payment in their own dialogs; the terminal's writes
    // its row itself.
    p.Proprio = [this](int pTpDoc, int pNroItem, Currency pValor, bool& pEscrita) {
        // The previous payment's PIX id and receipt are dropped first, or a cash row added after a
        // PIX one could carry them.
        vPix_TxId.clear();
        vPix_CupomComprovanteDePagtoText.clear();
        const std::string nro = std::to_string(pNroItem);
        // The document type chooses the dialog: 110 and 111 open PIX, 101 to 104 the payment link,
        // cTpDoc_MercadoPago the terminal. Type 1, for instance, matches none and returns true at
        // once, with pEscrita unchanged.
        if (pTpDoc == 110 || pTpDoc == 111)
            return pagamentos::TFrmVendas_PixAuto::Abrir(this, shell::vCfg_LOJA, FPedido, nro, m_conferirCodigo, pValor,
                                                         vPix_TxId, vPix_CupomComprovanteDePagtoText);
        if (pTpDoc >= 101 && pTpDoc <= 104)
            return fechamento::TipoDoc_LinkComprovante(this, m_perguntas, shell::vCfg_LOJA, FPedido, nro,
                                                       m_conferirCodigo, pValor, vPix_CupomComprovanteDePagtoText);
        if (pTpDoc != pagamentos::cTpDoc_MercadoPago)
            return true;
        // Set before the terminal is called, so it is true even when the payment is refused; the
        // return value alone tells success.
        pEscrita = true;
        return FormaPagamento_MaquinaCartao(pNroItem, m_conferirCodigo, edCliente->Text(), pValor,
                                            seQtParcelas->Value());
    };
    // Customer and discount are locked together, since changing either could alter the amount that
    // the payments already taken were measured against.
    p.VendaTravar = [this] {
        m_campos.Cliente_Habilitar(false);
        m_campos.DescontoHabilitar(false);
    };
    p.ValorFocar = [this] { FecharVendaRapido_FocarSelecionado(seValorPago); };
    p.Finalizar = [this] { spOKClick(this); };
    // A null host tells the add that there is no TEF on this station. The lambdas capture locals
    // and the form by reference or pointer, so p must not be kept beyond this call.
    FecharVendaRapido_PagamentoAdicionar(*this, *this, tef.t ? &tef : nullptr, tpDoc, valor, p);
}

void TFrmFecharVendaRapido::PagamentoRapidoAdicionar(int pTpDoc, int pCartao)
{
    if (pMensagem->Visible() || !btnAdicionarPgtoDinheiro->Enabled())
        return;
    RapidoFocar(seValorPago);
    // DocumentoRapido must leave cdsTipoDoc on the matching document, because its code is read
    // from the current row below. The instalments are asked before the selection changes, so
    // giving up there keeps the document chosen earlier.
    if (!FecharVendaRapido_DocumentoRapido(*this, pTpDoc, pCartao) || !QtParcelasPerguntar(pTpDoc, pCartao))
        return;
    FecharVendaRapido_FocarSelecionado(seValorPago);
    FecharVendaRapido_TipoDocSelecionar(*this, *this, cdsTipoDoc.FieldByName("Codigo").AsString());
    Pagamento_AtualizarEntrada(*this, *this);
    // From here the shortcut is an ordinary add, with the same checks, password and locks.
    btGravarClick(this);
}

bool TFrmFecharVendaRapido::QtParcelasPerguntar(int pTpDoc, int pCartao)
{
    // Only type 4 with card kind 2, credit, asks for instalments, and never under profile WQY.
    // Debit (4, 1) and cash (1, -1) go on with 1 and open no dialog.
    if (pTpDoc != 4 || pCartao != 2 || shell::Empresa_Perfil("WQY")) {
        seQtParcelas->Value(1);
        return true;
    }
    int qt = seQtParcelas->Value();
    // The field's present count is passed in as the starting answer. The dialog takes one or two
    // digits, so no more than 99 can be typed, and anything but OK returns false with pResposta
    // unchanged.
    const bool ok = FecharVendaRapido_ParcelasPerguntar(qt, [](std::string& pResposta) {
        std::unique_ptr<pagamentos::TFormObtemCampo> f(NovoForm<pagamentos::TFormObtemCampo>(nullptr));
        f->Caption("Entre com a Informação");
        f->btVoltar->Visible(false);
        f->Width(250);
        f->Titulo("Digite a quantidade de parcelas");
        f->TamanhoMaximo(2);
        f->TamanhoMinimo(1);
        f->Resposta(pResposta);
        f->TipoCampo(pagamentos::tcoNumeric);
        if (f->ShowModal() != mrOk)
            return false;
        pResposta = f->Resposta();
        return true;
    }, m_perguntas);
    // The field changes only after a confirmed answer; on false the caller stops before adding
    // anything.
    if (ok)
        seQtParcelas->Value(qt);
    return ok;
}

void TFrmFecharVendaRapido::PagamentoRestanteSemNFe()
{
    // The add itself is again btGravarClick, so this shortcut skips none of its checks.
    FecharVendaRapido_RestanteSemNFe(*this, *this, [this] { btGravarClick(this); });
}

} // namespace fechamento
