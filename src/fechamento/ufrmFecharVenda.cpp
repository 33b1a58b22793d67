// ufrmFecharVenda.cpp
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/uFecharVendaAvisos.h"
#include "fechamento/uFecharVendaDocumento.h"
#include "fechamento/uFecharVendaDocumentoDevido.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/uFecharVendaDeclaracoes.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "fechamento/uFecharVendaTelaValores.h"
#include "fechamento/uFecharVendaCupom.h"
#include "fechamento/uFecharVendaCupomItens.h"
#include "fechamento/uFecharVendaItens.h"
#include "fechamento/uFecharVendaItensDaTela.h"
#include "fechamento/uFecharVendaRapidoTelaDeVendas.h"
#include "fechamento/uFecharVendaTelaDeVendas.h"
#include "fechamento/uFecharVendaPedido.h"
#include "fechamento/uFecharVendaCliente.h"
#include "fechamento/uFecharVendaCamposTela.h"
#include "fechamento/uFrmVendasClie01Promo.h"
#include "fechamento/uFecharVendaSAT.h"
#include "fechamento/uFecharVendaOrcamento.h"
#include "fechamento/uFecharVendaRecibos.h"
#include "fechamento/uFecharVendaRecibosDaVenda.h"
#include "fechamento/uFecharVendaTabelas.h"
#include "fechamento/uFecharVendaLeitura.h"
#include "fechamento/uFecharVendaSessaoLeitura.h"
#include "fechamento/uFecharVendaCrmBonus.h"
#include "fechamento/uFecharVendaCupomTela.h"
#include "fechamento/uFecharVendaExibicao.h"
#include "fechamento/uFecharVendaTeclas.h"
#include "fechamento/uFecharVendaTefPastas.h"
#include "fechamento/uFecharVendaValidacao.h"
#include "fechamento/uFecharVendaValoresTela.h"
#include "fechamento/uFecharVendaOrcamento.h"
#include "cadastros/uDialogosDaVenda.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTransacao.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "fidelidade/uFrmVendas_Clie01PromoCart.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/bibliotecaACBrSAT.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/uDmEcf.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/uFrmMenuFiscal.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/ufrmPedidosDeVenda_NFe_Integracao.h"
#include "pagamentos/BibliotecaACBrTEFD.h"
#include "pagamentos/uFrmVendas_PixAuto.h"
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
#include "vendas/uFrmVendaValePresente.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasReimpressao.h"
#include <tuple>

namespace fechamento {

// Runs the closing of a sale from the moment the form is shown to its OK. FormShow either finishes
// a sale already saved or loads the items and values for a new closing; the field and key handlers
// mostly delegate to helpers that work on the form's controls. On OK, SessaoLer copies the
// controls into Sessao, whose Confirmar drives the steps and calls back through
// TFecharVendaTelaDoOK for whatever needs widgets, devices or other screens. The answer becomes a
// message, a focused field and a ModalResult. Sessao is a snapshot, so code that changes a control
// has to read it again before relying on it.
TfrmFecharVenda* frmFecharVenda = nullptr;

namespace {

// A money field's text as a value; an empty text is zero.
Currency Valor(const TCurrencyEdit* e) { return e->Value(); }

} // namespace

// The screen's side of the OK road: each step the session asks of it, on the closing's widgets, devices and the
// screens around it.
class TFecharVendaTelaDoOK final : public TFecharVendaSessaoTela {
public:
    // Lives only for one call: spOKClick and Cabecalho each build one on the stack. It holds the
    // form by reference, so anything that must survive the call belongs to the form, not here.
    explicit TFecharVendaTelaDoOK(TfrmFecharVenda& f) : f(f), r(&f, f, f, f.FPedido) {}

    bool ClienteConferir(const std::string& pCodClie) override
    {
        return nfe::TfrmPedidosDeVenda_NFe_Integracao::NFeInteg_ClienteConferir(&f, pCodClie, true);
    }
    bool PafEcfPronto() override
    {
        // The checks stop at the first that fails: initialization, then that the day's Z reduction
        // has not been issued, then the printer's return. The later ones rely on the earlier ones
        // having passed.
        return fiscal::PafEcf_Inicializar(&f, vendas::Ganchos_PafEcfHomologado()) &&
               !fiscal::Ecf_ReducaoZJaEmitida(&f, true) &&
               fiscal::Ecf_RetornoVerificar(&f, true, vendas::Ganchos_TefHomologado(), false);
    }
    bool CamposValidar() override
    {
        // ValidarCampos reads the session first and only afterwards recalculates the gross total
        // and, for a rental, the delivery fee. Without the second reading the session would keep
        // the values from before those steps. It is read on failure too.
        const bool ok = f.ValidarCampos(&f);
        f.SessaoLer();
        return ok;
    }
    void CupomPresenteDesmarcar() override
    {
        // The window exists only after Movi01List has created it, hence the pointer test. Marks
        // are dropped only when the box is clear; a checked box keeps the chosen items.
        if (!f.cbCupomPresente->Checked() && f.frmCupomPresente)
            f.frmCupomPresente->ListDesmarcar();
    }
    bool CondicaoInvalida(const std::string& pTipoDoc, const std::string& pCondicao) override
    {
        return shell::DMMaster->CondicaoInvalidaQdoLimiteCredito(&f, shell::DMMaster->Consulta, pTipoDoc, pCondicao);
    }
    bool ClienteComRestricao(Currency pLiquido, const std::string& pTipoDoc, const std::string& pCodClie) override
    {
        return shell::DMMaster->ClienteComRestricao(&f, shell::DMMaster->Consulta, pLiquido, pTipoDoc, pCodClie,
                                                    false);
    }
    void PaginaBranca() override
    {
        // The repaint draws the page at once, since the steps that follow may hold the message
        // loop. TelaDevolver brings page 0 back.
        f.Notebook1->PageIndex(1);
        f.Repaint();
    }
    bool PedidoAindaExiste() override { return FecharVenda_PedidoExiste(shell::DMMaster->Consulta); }
    // The installments window shown for the sale; its answer and rows.
    TFecharVendaParcelasResposta ParcelasMostrar(bool pPedidoExistente) override
    {
        fiscal::NFCePrint_AbrirGaveta(&f, shell::vCfg_LOJA);
        // Created on the first sale that needs it and then kept in a global, so its callback is
        // set again on each showing. The callback captures the form and not this object, which is
        // gone once the click ends while the window remains.
        core::Form_CriarSeNil(frmParcelasDaVenda, 3);
        frmParcelasDaVenda->AoMudarCondicao = [&f = f](const std::string& cod, const std::string& descr) {
            f.CodCondicao->Text(cod);
            f.Condicao->Text(descr);
        };
        // Form, OK and Cancel stay disabled while the installments window is up, so a second OK
        // cannot start meanwhile. Campo_Focar also refuses to move the focus until they are
        // enabled again.
        f.HabilitaFechaVenda(false);
        // This local hides the receipts member of the same name. The last argument is true only
        // for an existing order known to be the only one: when the count gives no answer,
        // value_or(false) makes it false.
        const TFecharVendaParcelasResposta r = frmParcelasDaVenda->FechamentoMostrar(
            &f, FecharVendaSessao_ParcelasEntrada(f, f, f.Sessao),
            pPedidoExistente && FecharVenda_ApenasUmPedido().value_or(false));
        f.HabilitaFechaVenda(true);
        f.SessaoLer();  // the window may have changed the condition
        return r;
    }
    // Needs the window that ParcelasMostrar creates, so it can only be asked after that step.
    bool ParcelasValidar() override { return frmParcelasDaVenda->ValidaTpDoc13List(&f); }
    bool SatPronto() override { return fiscal::Sat_StatusOperacionalOk(&f, shell::vCfg_LOJA); }
    // The save's values that are the screen's own, with the writers of the vouchers, the bonus and the card.
    TFecharVendaCabecalho CabecalhoDaGravacao() override
    {
        // Filled in three passes: the closing's own controls, the writers, then the sales screen's
        // part. The writers capture the form rather than this object because Cabecalho returns the
        // header after its local bridge has been destroyed; a captured "this" would dangle.
        TFecharVendaCabecalho c;
        FecharVendaSessao_CabecalhoDaTela(f, f, FecharVenda_TelaVendas(), c);
        c.ValesPresente_Salvar = [&f = f](TIBCTransaction& tr, const std::string& p) {
            // Sale and return of the virtual vouchers run in the transaction received, so they
            // stand or fall with the rest of the save. If the sale fails, the return is not tried
            // and the answer is false.
            return vendas::TFrmVendaValePresente::ECF_ValePresenteVirtual_Venda(&f, p, tr) &&
                   vendas::TFrmVendaValePresente::ECF_ValePresenteVirtual_Devolve(&f, p, tr);
        };
        c.FidelidadeBonusUsado_Salvar = [&f = f](TIBCQuery& q, const std::string& p) {
            return f.FidelidadeBonusUsado_Salvar(q, p);
        };
        FecharVenda_CabecalhoDaTelaDeVendas(c, f.vClie01PromoCart_PromoId, f.vClie01PromoCart_CartNro);
        return c;
    }
    void GravacaoIniciar() override { FecharVenda_GravacaoIniciar(); }
    std::vector<TFecharVendaItem> ItensDaGravacao(bool) override
    {
        // The flag is ignored: the items come from the sales screen according to the screen type,
        // whatever the session passes.
        return FecharVenda_ItensDaTelaDeVendas(f.pForm_TipoTela);
    }
    void PedidoGravado(const std::string& pPedido) override
    {
        // The second argument tells whether a promotion card was used. The number is trimmed
        // first, so a field with only blanks counts as no card.
        FecharVenda_Gravada(pPedido, !Trim(f.vClie01PromoCart_CartNro).empty(),
                            f.pForm_TipoTela == cTipoTela_VendaManual);
    }
    bool Abortada() override { return f.ModalResult() == mrAbort; }
    bool Pedi01AposGravar() override
    {
        // The namespace is spelled out because the plain name would find this member function
        // instead of the free one. Building the header reads the controls into the session once
        // more.
        return fechamento::Pedi01AposGravar(shell::DMMaster->IBCTransaction_Venda, f.Cabecalho(!f.vPedi01IsEmpty, true),
                                            f.FPedido, vNumDocFiscal);
    }
    void PapeisDoOrcamento() override
    {
        r.ECF_GerarBoleto();
        fiscal::NFCePrint_AbrirGaveta(&f, shell::vCfg_LOJA);
        f.CrmBonus_Finalizar();
        f.WhatsAppPosVenda("");
    }
    void OrcamentoImprimir() override { f.OrcamentoImprimir(FecharVenda_CupomLinhas()); }
    bool FidelidadeBonusUsadoImprimir() override { return f.ECF_CupomFidelidadeBonusUsado(); }
    bool Pagamentos(std::string& pRecibo) override { return f.ProcessaPagamentos(pRecibo); }
    bool SoPermuta() override
    {
        // Without an installments window there are no totals by document type to examine, and the
        // answer is false.
        return frmParcelasDaVenda && Confirmar_SoPermuta(frmParcelasDaVenda->vTotTipoDoc_TpDoc,
                                                         frmParcelasDaVenda->vTotTipoDoc_TpDocVl,
                                                         frmParcelasDaVenda->vTotTipoDoc_TpDocVlTotal);
    }
    TFecharVendaEmissaoDados DocumentoDados(TFecharVendaDocumentoFiscal pDocumento) override
    {
        vendas::TCupomFiscal* cupom = FecharVendaRapido_Cupom();
        // The rows the save wrote carry a benefit-program line's raised price.
        std::vector<Currency> precos;
        // Filled only for an NFC-e from the front-of-store screen with a coupon at hand. In the
        // other cases the list stays empty and goes on as such.
        if (pDocumento == fdfNFCe && f.pForm_TipoTela == cTipoTela_VendaFrenteCaixa && cupom)
            precos = FecharVendaItens_PrecosGravados(f.Cabecalho(!f.vPedi01IsEmpty, false),
                                                     FecharVenda_ItensDaTelaDeVendas(f.pForm_TipoTela));
        // A missing answer about the number of orders is taken here as a single one:
        // value_or(true) negated gives false. ParcelasMostrar takes the opposite default, so the
        // two calls are not interchangeable. The installment rows are null when the window was
        // never created.
        TFecharVendaEmissaoDados d = FecharVendaEmissao_DaTela(
            f, f, f.Sessao, f.vTroca_Vlr, pDocumento, cupom,
            frmParcelasDaVenda ? &frmParcelasDaVenda->cdsRece01 : nullptr, !FecharVenda_ApenasUmPedido().value_or(true));
        d.PrecosGravados = std::move(precos);
        d.Dono = &f;
        // A pointer to the form's own field, so whoever receives the data works on the form's
        // value, and the data must not outlive the form.
        d.CpfNaNota = &f.vCpfNaNota;
        return d;
    }
    void AposDocumento() override
    {
        f.CrmBonus_Finalizar();
        f.WhatsAppPosVenda(f.vArqDFePdf);
    }
    void FecharEncomenda() override { fechamento::FecharEncomenda(); }
    void ValeImprimir() override { r.ECF_CupomVale(vNumDocFiscal); }
    bool ConsignadoImprimir() override { return f.ECF_CupomConsignado(&f); }
    void ConsignadoDevolucaoImprimir() override { ECF_CupomDevolucaoConsignadoImprimir(&f); }
    void MensagemMostrar(const std::string& pTexto) override { f.pnlFormMsgShow(pTexto); }
    bool CartaoValePresente() override
    {
        // Created on first use and owned by Application, not by this form, so it remains available
        // after the closing is destroyed.
        if (!fiscal::FBibliotecaEcf)
            fiscal::FBibliotecaEcf = NovoForm<fiscal::TFBibliotecaEcf>(Application);
        return fiscal::FBibliotecaEcf->Ecf_CartaoValePresente(&f, shell::DMMaster->executa, f.FPedido);
    }
    void PapeisAntesDoCupom() override
    {
        r.BonusImprimir(vNumDocFiscal, f.vTotalVlBonusPoProd01Liquido, Valor(f.TotalLiquido));
        r.ECF_GerarBoleto();
        f.ValesPresente_Imprimir();
    }
    bool CupomAbrirEVender() override { return f.Ecf_CupomAbrirEVender(&f); }
    bool CupomFechar() override
    {
        // The installment rows are passed as null when no installments window was created in this
        // session of the program.
        return Ecf_CupomFechar(&f, f.vTmpMovi01, f.FPedido, f.vTmpRece01,
                               frmParcelasDaVenda ? &frmParcelasDaVenda->cdsRece01 : nullptr);
    }
    // The slips of a sale paid without a card answer: the returned consignment's settlement, the customer return,
    // the granted credit, the employee withdrawal and the store-credit documents. Their answers are not the sale's:
    // a receipt that did not print was told.
    void Comprovantes_AposPagamentos() override
    {
        ECF_CupomDevolucaoConsignadoImprimir(&f);
        f.ECF_CupomTroca(&f, vNumDocFiscal, f.vTroca_Vlr);
        r.ECF_CupomVlConcedido(vNumDocFiscal);
        r.ECF_CupomVale(vNumDocFiscal);
        r.ECF_CupomCrediario();
    }
    void PafEcfAtualizaEstoque() override { fiscal::TFrmMenuFiscal::PafEcfAtualizaEstoque(&f); }
    void HabilitaFechaVenda(bool pStatus) override { f.HabilitaFechaVenda(pStatus); }
    bool CupomFiscalAberto() override { return fiscal::Ecf_CupomFiscalAberto(&f); }
    bool CupomCancelarOUltimo() override
    {
        // With no fiscal printer module there is no coupon to cancel, and that counts as success.
        // Otherwise the answer is that of the cancellation itself.
        return !fiscal::DmEcf ||
               fiscal::DmEcf->DbEcfCupomFiscal_CancelaOUltimo(&f, shell::DMMaster->executa, fiscal::Ecf_MostrarErro,
                                                              shell::vCodUsr, shell::DMMaster->IBCTransaction_Venda);
    }
    void TelaDevolver() override
    {
        // Undoes what PaginaBranca and spOKClick did: the controls' page comes back and the screen
        // is enabled again.
        f.Notebook1->PageIndex(0);
        TelaHabilitar(f, true);
    }
    bool VendaCancelar(const std::string& pMotivo) override
    {
        return FecharVenda_CancelarVendaTotal(&f, f.FPedido, pMotivo, fiscal::Ecf_MostrarErro);
    }
    void PagamentoEscolherDeNovo() override
    {
        // The focus goes to the seller first and then to the payment document, so it arrives there
        // as a change even if it was already on that field. Both moves are skipped when the form
        // is hidden or still on the blank page.
        f.Repaint();
        if (f.Visible() && f.Notebook1->PageIndex() == 0) {
            f.Campo_Focar(f.CodVendedor, false);
            f.Campo_Focar(f.cbxFormaDePagto, false);
        }
    }
    void TelaNaFrente() override { f.BringToFront(); }

    // The answer of the road shown: its message and field, and how the closing ends.
    void ResultadoMostrar(const TResultadoFechamento& r)
    {
        // A field without a text is enough to call Avisar, since the focus alone is an answer.
        // This comes before the ModalResult below, while the form is still up to show the message
        // and take the focus.
        if (!r.Mensagem.empty() || r.Foco != fcNenhum)
            f.Avisar(Aviso(r.Mensagem, r.Caixa, r.Foco, r.Erro));
        // Setting ModalResult is what ends the modal form. Ficar sets nothing, so the closing
        // stays open for the cashier to correct and press OK again.
        switch (r.Fim) {
        case TResultadoFechamento::Fechar: f.ModalResult(mrOk); break;
        case TResultadoFechamento::Abortar:
            // Saved and paid: shown again for this sale, the closing only issues its document.
            f.vPedidoGravado = f.FPedido;
            // Order and sale serial are stored together and before mrAbort, because after it the
            // form closes and only its fields carry the sale to the next showing.
            f.vPedidoGravadoVenda = f.vVendaSerie;
            f.ModalResult(mrAbort);
            break;
        case TResultadoFechamento::Ficar: break;
        }
    }

private:
    TfrmFecharVenda& f;
    const TFecharVendaRecibosDaVenda r;
};

// TForm is built before the controls' base, which takes the form itself as its arguments. In the
// body the order matters: the window and its controls are assembled first, then the events are
// wired, and what fills or extends the controls comes last.
TfrmFecharVenda::TfrmFecharVenda(TComponent* AOwner) : TForm(AOwner), TFecharVendaEntradasControles(*this, *this)
{
    FecharVenda_JanelaMontar(*this, Moldura);
    FecharVenda_Montar(*this);
    FecharVenda_EventosLigar(*this);
    CamposMontar();
    FecharVendaLeitura_MontarMensagem(*this);
    TefDedicado = FecharVendaTefPastas_Criar(this);
    FecharVenda_TabelasCriar(*this, cdsMovi01);
    DescontoMontar();
}

TfrmFecharVenda::~TfrmFecharVenda()
{
    // The global is cleared only when it points to this instance; destroying another instance must
    // not drop the pointer to the one in use.
    FormDestroy(this);
    if (frmFecharVenda == this)
        frmFecharVenda = nullptr;
}

// ---- opening and closing

void TfrmFecharVenda::FormShow(TObject*)
{
    // A sale saved earlier is resumed before anything is reset, because the opening steps below
    // prepare the form for a new sale. The callback issues the document still due and reports true
    // for every outcome except ddFalhou.
    const int retomada = FecharVenda_VendaGravadaRetomar(*this, FPedido, [this](const std::string& pPedido) {
        std::string recibo;
        shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaNao;
        return DocumentoDevido_Emitir(this, shell::vCfg_LOJA, pPedido, recibo, cpf) != ddFalhou;
    });
    // mrNone means there was nothing to resume and the normal opening goes on. Any other result
    // closes the form at once, with m_abrindo untouched.
    if (retomada != mrNone) {
        ModalResult(retomada);
        return;
    }
    // Tells the handlers that changes now come from the program and not from the cashier;
    // cbCupomPresenteClick, for one, does nothing meanwhile. Each way out from here has to clear
    // it, as the early return below does.
    m_abrindo = true;
    Abrir();
    FecharVenda_EstadoAbrir(*this, shell::vLojaMod_FrenteDeCaixa_DescontoNoItem, shell::vDataHoje);
    if (pagamentos::FBibliotecaACBrTEFD)
        pagamentos::FBibliotecaACBrTEFD->ResetNew(this);
    pnlFormMsgShow("");
    CrmBonus.CrmBonus_Criar(this);
    TefDedicado->Tag(shell::Config_TipoTef());
    Valores().VlConcedido_Limpar(true);
    Valores().CreditoTroca_Limpar(true);
    // The screen is kept between sales: a management-report fallback belongs to the sale that needed it.
    UsaRelatorioGerencial = false;
    // Movi01List does more than test: it fills the item table, the gift receipt list and the
    // exchange list. It runs only when there is a coupon; without one the opening goes on with no
    // items loaded here.
    if (FecharVendaRapido_Cupom() && !Movi01List(this)) {
        // The sale cannot be paid as it is: the screen closes before it is shown.
        ModalResult(mrCancel);
        m_abrindo = false;
        return;
    }

    const TFecharVendaAberturaTela t = Abertura_DaEstacao(pForm_TipoTela);
    vRespTecnicoObrigatorio = t.RespTecnico;
    // The height depends on what the opening shows, so it is set before Aparencia, which lays the
    // window out from ClientHeight.
    ClientHeight(FecharVenda_AbrirMostrar(*this, t, vNumNota));
    CamposAbrir();
    Aparencia();
    Valores().CampanhasMarketing_Carregar();
    FecharVenda_OKAbrir(Sessao.OK);
    DescontoHabilitarPelaLoja(t.DescontoBloqueado);
    if (t.CertificadoConferir && nfe::FBibliotecaACBrNFe)
        nfe::FBibliotecaACBrNFe->CertificadoConferido(this, shell::vCfg_LOJA, true);
    if (shell::DMMaster)
        shell::DMMaster->TestarConecxao();
    Valores().DescontoAbrir();
    FecharVenda_ValoresAbrir(*this, *this, *this, Valores());
    // The orders screen is not built: a pre-sale comes only from the sales screen.
    if (TWinControl* c = FecharVenda_CamposAbrir(*this, *this, *this, this, FecharVenda_Placa(),
                                                 FecharVenda_ComPreVenda() && t.PreVenda))
        ActiveControl(c);
    vFrmEncomendas_CalcDesconto = true;
    // Cleared last, so that events raised by filling and focusing the controls above are still
    // treated as part of the opening.
    m_abrindo = false;
}

// ---- fields

TWinControl* TfrmFecharVenda::Campo(TFecharVendaCampo pCampo)
{
    // Which widget answers for a field can depend on the technical-responsible rule read at
    // opening. The result may be null, and callers test it before focusing.
    return FecharVenda_Campo(*this, pCampo, vRespTecnicoObrigatorio);
}

void TfrmFecharVenda::TotalBruto_Calcular()
{
    // The condition's total of the sale while the orders screen is open; the sales screen's part not in promotion.
    const auto condicao = encomendas::frmEncomendasJux
                              ? std::optional(RetornaValorCondicao(true, vendas::vVetorCondicoes))
                              : std::nullopt;
    // No totals from the sales screen gives an empty optional, which is not the same as a total of
    // zero: the calculation can tell "unknown" from "nothing at normal price".
    const vendas::TCupomTotais* totais = FecharVenda_TotaisDaTelaDeVendas();
    const auto soNormal = totais ? std::optional(totais->TotalDoCupomSoNormal) : std::nullopt;
    FecharVenda_BrutoMostrar(*this, *this,
                             fechamento::TotalBruto_Calcular(FecharVenda_BrutoEntrada(*this, condicao, soNormal)));
}

// More than a read: the gross total is recalculated and written to its control first, so the
// values returned rest on the current sale and not on what the control last showed.
TFecharVendaDinheiro TfrmFecharVenda::Dinheiro()
{
    TotalBruto_Calcular();
    return FecharVendaTela_Dinheiro(*this);
}

// A new helper is made for each call, with hooks through which it reaches the form without knowing
// it. State that has to last from one event to the next therefore sits in the form, such as
// m_perguntasCliente.
TFecharVendaClienteTela TfrmFecharVenda::Cliente()
{
    TFecharVendaClienteGanchos g;
    g.Habilitar = [this](bool h) { HabilitaFechaVenda(h); };
    g.Habilitada = [this] { return Enabled(); };
    g.Foco = [this] { return ActiveControl(); };
    g.Focar = [this](TWinControl* pControle, bool pSelecionar) { return Campo_Focar(pControle, pSelecionar); };
    g.Frente = [this] { core::TrazJanelaParaFrente(this); };
    g.Cadastrar = [this](const std::string& pMensagem) { return ClienteConsultarOuCadastrar(this, pMensagem); };
    g.EnderecoConferir = [this](const TFecharVendaCliente& l) {
        // Postcode, district and street are checked in this order and the first failure stops the
        // chain, so the cashier deals with one problem at a time. Each check receives the customer
        // code field as its control.
        return core::CepValido(edCodClie, l.Cep, true, true) && core::BairroValido(edCodClie, l.Bairro, true, true) &&
               core::LogradouroValido(edCodClie, l.Endereco, true, true);
    };
    g.CampanhaEscolher = [this](int& pId, Currency& pDesconto) {
        Clie01Promo_Escolher(this, edCodClie->Text(), pId, Valor(TotalBruto), Valor(TotalBrutoBcDesc), pDesconto,
                             false);
    };
    g.Pesquisar = [this](std::string& pCodigo, std::string& pNome) {
        // Code and name are written back even when the search was cancelled; the returned flag
        // tells whether they are a choice.
        cadastros::TPesquisaDeClientesEscolha escolha;
        const bool escolheu = cadastros::PesquisaDeClientes_Escolher(this, {}, escolha);
        pCodigo = escolha.Codigo;
        pNome = escolha.Nome;
        return escolheu;
    };
    g.CrmBonusAutoChamar = [this] {
        core::TPerguntasCaixas perguntas(this);
        CrmBonus.CrmBonus_AutoChamar(perguntas, *this, FecharVenda_TotaisDaTelaDeVendas(), FPedido);
    };
    // The hooks are moved into the helper, so g must not be used after this line.
    return TFecharVendaClienteTela(*this, *this, *this, Valores(), std::move(g), m_perguntasCliente, m_abrindo);
}

bool TfrmFecharVenda::ClienteResolver(TObject* Sender)
{
    // The same resolution serves the form and the sales screen; comparing the sender tells the
    // helper which of them asked.
    return Cliente().ClienteResolver(Sender == vendas::frmVendas);
}

void TfrmFecharVenda::edCodClieEnter(TObject*) { vEdtCodClieOld = edCodClie->Text(); }

void TfrmFecharVenda::edCodClieKeyPress(TObject*, Char& Key)
{
    // Only codes below 128 are narrowed to char and tested, so the cast cannot turn a wide
    // character into another one. Setting Key to 0 swallows a refused key; a character such as 231
    // is not tested and passes.
    if (Key < 128 && !Cliente_TeclaAceita(char(Key)))
        Key = 0;
}

void TfrmFecharVenda::btnPesquisarClick(TObject*) { Cliente().btnPesquisarClick(); }

void TfrmFecharVenda::edCodClieExit(TObject* s) { Cliente().edCodClieExit(s, s == vendas::frmVendas); }

void TfrmFecharVenda::CodCondicaoEnter(TObject*) { CodCondicao->SelectAll(); }

void TfrmFecharVenda::CodCondicaoExit(TObject* s) { Valores().CodCondicaoExit(s, s == vendas::frmVendas); }

// ---- discount, freight and paid value

void TfrmFecharVenda::edDescontoEnter(TObject*) { Valores().edDescontoEnter(); }

void TfrmFecharVenda::edDescontoExit(TObject*) { Valores().edDescontoExit(); }

void TfrmFecharVenda::VlFreteEnter(TObject*) { Valores().VlFreteEnter(); }

void TfrmFecharVenda::VlFreteExit(TObject*) { Valores().VlFreteExit(); }

void TfrmFecharVenda::VrPagoExit(TObject*) { Valores().VrPagoExit(); }

void TfrmFecharVenda::Condicao_PreencherUnica() { Valores().Condicao_PreencherUnica(vTmpArea); }

const TFecharVendaDocumento* TfrmFecharVenda::Documento() const
{
    // Looked up by the text shown in the combo box, so it follows the current choice. The result
    // may be null: ValidarCampos then uses -1 as the type, and the Pix test an empty code.
    return FecharVendaLeitura_Documento(vDocumentos, cbxFormaDePagto->Text());
}

bool TfrmFecharVenda::Campo_Focar(TWinControl* pControle, bool pSelecionar)
{
    // A disabled form refuses at once, without trying the control. Steps that want to move the
    // focus must therefore enable the form first.
    return Enabled() && FecharVendaLeitura_Focar(*this, pControle, pSelecionar);
}

void TfrmFecharVenda::GeralKeyDown(TObject* Sender, Word& Key, TShiftState Shift)
{
    // The key helpers only decide what a key means; Tecla_Seguir carries it out. This lambda lets
    // them name a field and get the widget that stands for it now.
    const auto campo = [this](TFecharVendaCampo c) { return Campo(c); };
    Tecla_Seguir(FecharVendaTeclas_KeyDown(*this, Sender, Key, Shift, campo), Sender);
}

void TfrmFecharVenda::CodCondicaoKeyPress(TObject* Sender, Char& Key)
{
    Tecla_Seguir(FecharVendaTeclas_Condicao(*this, Key), Sender);
}

void TfrmFecharVenda::CodVendedorKeyPress(TObject* Sender, Char& Key)
{
    Tecla_Seguir(FecharVendaTeclas_Vendedor(*this, Key), Sender);
}

void TfrmFecharVenda::VrPagoKeyPress(TObject* Sender, Char& Key)
{
    Tecla_Seguir(FecharVendaTeclas_VrPago(*this, Key), Sender);
}

void TfrmFecharVenda::edDescontoKeyPress(TObject* Sender, Char& Key)
{
    Tecla_Seguir(FecharVendaTeclas_Valor(*this, Key, shell::vPar_Venda_HabilitarTelaSimplificada), Sender);
}

void TfrmFecharVenda::VlFreteKeyPress(TObject* Sender, Char& Key) { edDescontoKeyPress(Sender, Key); }

void TfrmFecharVenda::Tecla_Seguir(const TFecharVendaTecla& pTecla, TObject* Sender)
{
    // The two searches open through the same handlers as their buttons, so key and click behave
    // alike. In the remaining case the helper gives the next control, or null when the focus stays
    // where it is.
    if (pTecla.Passo == TFecharVendaTecla::tpPesquisarCliente)
        btnPesquisarClick(edCodClie);
    else if (pTecla.Passo == TFecharVendaTecla::tpPesquisarCondicao)
        BtnCondicaoClick(BtnCondicao);
    else if (TWinControl* proximo = FecharVendaTeclas_Seguir(*this, pTecla, Sender))
        Campo_Focar(proximo, true);
}

void TfrmFecharVenda::btnCloseClick(TObject*) { Close(); }

void TfrmFecharVenda::btnPixTesteClick(TObject*)
{
    const TFecharVendaDocumento* doc = Documento();
    std::string txId, comprovante;
    if (pagamentos::TFrmVendas_PixAuto::Abrir(this, shell::vCfg_LOJA, "Pedido", "Parc", doc ? doc->Codigo : "",
                                              Valor(TotalLiquido), txId, comprovante))
        ShowMessage("txID: \"" + txId + "\"");
}

bool TfrmFecharVenda::ValidarCampos(TForm* pChamadoPeloForm)
{
    TFecharVendaCamposValores v;
    SessaoLer();
    Sessao.CamposValores(v);
    const TFecharVendaDinheiro d = Dinheiro();
    const TFecharVendaDocumento* doc = Documento();
    // -1 stands for no document chosen, so the validation gets a value even when the combo box
    // text matches none.
    const int tpDoc = doc ? doc->TpDoc : -1;
    const TFecharVendaAviso a =
        FecharVendaValidacao_Conferir(*this, d, tpDoc, Troca.vTroca_Qt_Volumes.ToDouble(), vRespTecnicoObrigatorio, v);
    // An advice that converts to true is a refusal. Example: a bad CPF comes back with an empty
    // text, CnpjCpfValido shows its own message, and Avisar is still called so that the field gets
    // the focus; the answer is then false.
    if (a) {
        // The CPF/CNPJ check tells its own message.
        if (a.Texto.empty())
            core::CnpjCpfValido(pChamadoPeloForm, v.CnpjCpf, true);
        Avisar(a, pChamadoPeloForm);
        return false;
    }
    // Done only after every check has passed, so a refused closing leaves the delivery fee as it
    // was.
    if (pForm_TipoTela == cTipoTela_LocacaoLocacao)
        TaxaEntrega_Calcular(*this);
    return true;
}

void TfrmFecharVenda::Avisar(const TFecharVendaAviso& pAviso, TForm* pChamadoPeloForm)
{
    // An error is shown over the calling form; information has no owner: the screen comes to the front for it.
    core::TPerguntasCaixas perguntas(pAviso.Erro ? (pChamadoPeloForm ? pChamadoPeloForm : this) : nullptr);
    FecharVendaExibicao_Avisar(*this, perguntas, pAviso, [this] { core::TrazJanelaParaFrente(this); },
                               [this](TFecharVendaCampo f) {
                                   // Not every field has a widget to focus; a null one is skipped
                                   // and the message alone is shown.
                                   if (TWinControl* c = Campo(f))
                                       Campo_Focar(c, true);
                               });
}

void TfrmFecharVenda::HabilitaFechaVenda(bool Status)
{
    // Form and buttons change together: spOKClick leaves at once when OK is disabled, and
    // Campo_Focar looks at the form. Enabling just one of them would leave the two tests in
    // disagreement.
    Enabled(Status);
    spOK->Enabled(Status);
    BitBtnCancelar->Enabled(Status);
}

// ---- CRM bonus

void TfrmFecharVenda::CrmBonus_Consultar(bool pSilencioso)
{
    core::TPerguntasCaixas perguntas(this);
    CrmBonus.CrmBonus_Consultar(perguntas, *this, pSilencioso, FecharVenda_TotaisDaTelaDeVendas(), FPedido);
}

bool TfrmFecharVenda::CrmBonus_Finalizar()
{
    core::TPerguntasCaixas perguntas(this);
    return CrmBonus.CrmBonus_Finalizar(perguntas, FecharVenda_TotaisDaTelaDeVendas(), FPedido);
}

// ---- OK

bool TfrmFecharVenda::ValidaTpDoc13(TForm*, int pTipodocTp_Doc)
{
    SessaoLer();
    core::TPerguntasCaixas perguntas(this);
    return Sessao.ValidaTpDoc13(perguntas, pTipodocTp_Doc);
}

// One way only, from the controls and the sales screen to Sessao. Changes made to a control
// afterwards are not seen until the next call, which is why the methods that use Sessao begin with
// it.
void TfrmFecharVenda::SessaoLer() { FecharVendaSessao_Ler(*this, *this, FecharVenda_TelaVendas(), Sessao); }

// WhatsApp messages to the customer come with the messaging gateway; the rating device is asked here.
void TfrmFecharVenda::WhatsAppPosVenda(const std::string&) { MobileAvaliador_Avalaliar(this); }

void TfrmFecharVenda::spOKClick(TObject*)
{
    // Guards against starting the road again while a previous one has the buttons disabled, even
    // if the handler is called directly.
    if (!spOK->Enabled())
        return;
    core::TPerguntasCaixas perguntas(this);
    TFecharVendaTelaDoOK tela(*this);
    // Every way out passes the common end: the parameter put back, then the screen back to the cashier.
    const TFecharVendaSessao::TFimComum fim = Sessao.FimComumGuardar(
        perguntas, tela, shell::vCfg_POSSUI_IF == "S" && pForm_TipoTela == cTipoTela_VendaFrenteCaixa);
    SessaoLer();
    // Works on the session, so the reading above must come first. Locals are destroyed in reverse
    // order: this object goes before the common end, and the common end before the bridge and the
    // question boxes it was given, which are still alive when it runs.
    const TFecharVendaSessao::TDescontoEmPromocao promocao = Sessao.DescontoEmPromocaoSuspender();
    TelaHabilitar(*this, false);
    // This global is also handed to the bridge's cancelling steps, so a coupon or sale cancelled
    // later on the road uses the value set here.
    fiscal::Ecf_MostrarErro = true;
    // The form is kept between sales; without this the path of the previous sale's document could
    // reach the steps after the document.
    vArqDFePdf.clear();
    // The controls read into the session again, its road run, its answer shown.
    SessaoLer();
    // Confirmar calls back into the bridge for each step and returns only when the road has ended,
    // so the answer is shown once, whichever step stopped it.
    tela.ResultadoMostrar(Sessao.Confirmar(perguntas, tela));
}

TFecharVendaCabecalho TfrmFecharVenda::Cabecalho(bool pPedidoExistente, bool pParcelasNecessarias)
{
    SessaoLer();
    // A bridge just for this call, apart from the one spOKClick may have running; both work on the
    // same form and the same Sessao.
    TFecharVendaTelaDoOK tela(*this);
    return Sessao.CabecalhoDaGravacao(tela, pPedidoExistente, pParcelasNecessarias);
}

bool TfrmFecharVenda::Ecf_CupomAbrirEVender(TForm* pChamadoPeloForm)
{
    // In TEF homologation mode the sales screen opened the coupon with the sale's first item.
    if (!fiscal::Fiscal_HomologacaoTEF() && !AbrirCupom(pChamadoPeloForm))
        return false;
    // Items are sold only into a coupon that is open, either by AbrirCupom just above or earlier
    // by the sales screen. A failed opening returns before this line.
    return VenderItens(pChamadoPeloForm, FecharVendaRapido_Cupom(), vTmpMovi01, FPedido,
                       vTrocaNoCupom);
}

bool TfrmFecharVenda::AbrirCupom(TForm* pChamadoPeloForm)
{
    core::TPerguntasCaixas perguntas(pChamadoPeloForm);
    const TFecharVendaCupomAbertura r =
        FecharVendaCupom_Abrir(pChamadoPeloForm, perguntas, shell::DMMaster->executa,
                               shell::DMMaster->IBCTransaction_Venda, FecharVendaCupomTela_Pedido(*this, *this, FPedido),
                               vNumDocFiscal);
    // Three outcomes: fcaAberto returns true, fcaNaoAbriu tells the cashier and returns false, and
    // any other answer returns false without a message here.
    if (r == fcaNaoAbriu) {
        if (pChamadoPeloForm)
            pChamadoPeloForm->BringToFront();
        ShowMessage(kCupomNaoAbriu);
    }
    return r == fcaAberto;
}

void TfrmFecharVenda::ValesPresente_Imprimir()
{
    Recibos_ValesPresente(this, FPedido, FecharVendaRapido_Cupom());
}

// ---- the item table, the gift receipt and the exchange list

bool TfrmFecharVenda::Movi01List(TForm*)
{
    // Created once, with no owner, because the smart pointer deletes it. Later sales reuse it, so
    // ListIni has to empty the list before the lines are added again.
    if (!frmCupomPresente)
        frmCupomPresente.reset(NovoForm<vendas::TFrmVendasCupomPresente>(nullptr));
    frmCupomPresente->ListIni();
    TrocaLista_Ini();
    vendas::TFrmVendasCupomPresente& presente = *frmCupomPresente;
    // One pass over the coupon lines fills the item table and the exchange data, hands lines to
    // the gift list through the callback, and returns the bonus total kept in the form.
    vTotalVlBonusPoProd01 = Movi01List_Preencher(
        FecharVenda_CupomLinhas(),
        Movi01List_Venda(vTmpConsignado, pForm_TipoTela, vPedi01Data, shell::vDataHoje), cdsMovi01, Troca,
        [&presente](const vendas::TCupomLinha& l) {
            presente.ListAdd(l.Codigo, l.Descricao, l.Refe, l.Qtdade.ToDouble());
        });
    // A sale that does not need the exchange payment form is accepted here. Otherwise "TROCA" must
    // be registered in the fiscal printer; if it is not, the false answer makes FormShow close
    // with mrCancel.
    if (!Movi01List_PrecisaFormaTroca(shell::vCfg_POSSUI_IF, pForm_TipoTela, shell::vCfg_TROCANODESCONTO, Troca))
        return true;
    return fiscal::Ecf_FormaPgtoCadastrada("TROCA", true);
}

void TfrmFecharVenda::cbCupomPresenteClick(TObject*)
{
    // The list opens only for the cashier's own check mark: not while the opening sets the box,
    // not when it is cleared, and not before Movi01List has created the window.
    if (m_abrindo || !cbCupomPresente->Checked() || !frmCupomPresente)
        return;
    frmCupomPresente->ListSeleciona(this);
}

void TfrmFecharVenda::TrocaLista_Ini()
{
    // Any setting other than "N" counts as true here, while spOKClick compares the same setting
    // with "S"; a third value would be taken differently by the two.
    fechamento::TrocaLista_Ini(Troca, shell::vCfg_POSSUI_IF != "N", fiscal::NFCePrint_Colunas(this, 48));
}

// TEF

void TfrmFecharVenda::pnlFormMsgShow(const std::string& pTexto) { FecharVendaLeitura_Mensagem(*this, pTexto); }

void TfrmFecharVenda::Aparencia()
{
    // The frame goes first and the final adjustments use the height already set by FormShow, so
    // calling this before ClientHeight is set would lay out the window for the old height.
    Moldura.Aplicar({btnClose}, {});
    core::PainelBotoes(this, pnlBotoes, {BitBtnCancelar, spOK});
    FecharVendaExibicao_Aparencia(*this, ClientHeight());
}

} // namespace fechamento
