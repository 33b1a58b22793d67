// uFecharVendaAbrir.cpp
#include "fechamento/uFecharVendaAbrir.h"
#include "cadastros/Biblioteca.Classes.Clie01.h"
#include "core/bibliotecaNumeros.h"
#include "fechamento/uFecharVendaCrmBonus.h"
#include "fechamento/uFecharVendaCupomFechar.h"
#include "fechamento/uFecharVendaExibicao.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/uFecharVendaListas.h"
#include "fechamento/uFecharVendaTabelas.h"
#include "fechamento/uFecharVendaCamposRegras.h"
#include "fechamento/uFecharVendaRapidoCliente.h"
#include "fechamento/uFecharVendaValoresTela.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "vendas/uVendasCupomTabelas.h"
#include <utility>

namespace fechamento {

void FecharVenda_EstadoAbrir(TFecharVendaCamposEstado& e, bool pDescontoNoItem, TDateTime pHoje)
{
    if (!pDescontoNoItem)
        e.vCodUsuario_Desconto.clear();
    e.vLblAcrecDesc = "Desconto";
    e.vTmpVlConcedido = {};
    // Today's date and the "no order" mark are starting values. PreVendaCarregar replaces both on
    // a rental hand-over, so this has to run before the fields are opened.
    e.vPedi01Data = pHoje;
    e.vPedi01IsEmpty = true;
}

int FecharVenda_VendaGravadaRetomar(TFecharVendaCamposEstado& e, std::string& pPedido,
                                    const std::function<bool(const std::string& pPedido)>& pEmitir)
{
    bool existe = false;
    // A false answer means there is nothing to resume: the function leaves with mrNone and pPedido
    // untouched, and the normal opening can go on.
    if (!Gravacao_VendaRetomar(e.vPedidoGravado, e.vPedidoGravadoVenda, e.vVendaSerie, shell::vCfg_LOJA, existe))
        return mrNone;
    pPedido = e.vPedidoGravado;
    // When the order was not found, pEmitir is not called at all. On either failure vPedidoGravado
    // keeps the order, so a later showing can try again; it is cleared only after the document was
    // issued.
    if (!existe || !pEmitir(pPedido))
        return mrAbort;
    e.vPedidoGravado.clear();
    return mrOk;
}

void TipoDoc_Abrir(TFecharVendaControles& c, TFecharVendaCamposEstado& e, bool pForcar)
{
    // An empty list is not taken as already read: without pForcar the query still runs again while
    // no document is held.
    if (!pForcar && !e.vDocumentos.Lista.empty())
        return;
    // The list is emptied before the test for the data module, so without the module the controls
    // show no documents instead of those of an earlier showing.
    e.vDocumentos = {};
    if (shell::DMMaster)
        e.vDocumentos = Abertura_Documentos(shell::DMMaster->Consulta, Abertura_ConvenioDaVenda(),
                                            shell::DMMaster->LojaTemPOS(shell::vCfg_LOJA));
    FecharVendaExibicao_Documentos(c, e.vDocumentos);
}

void FecharVenda_ValoresAbrir(TFecharVendaControles& c, TFecharVendaCamposEstado& e, TFecharVendaEntradasDaTela& t,
                              TFecharVendaValoresTela v)
{
    // The steps depend on their order. The gross goes in after the fields are emptied, or it would
    // be wiped, and the totals are recomputed from it. The starting discount is then read from its
    // box, so vDesconto_Old matches what this showing really begins with.
    TipoDoc_Abrir(c, e, true);
    v.Cliente_Limpar(true);
    t.Cliente_CampoHabilitar(true);
    FecharVenda_CamposLimpar(c);
    c.TotalBruto->Value(e.TotalCupomTmp);
    t.Totais_Recalcular();
    e.vDesconto_Old = c.edDesconto->Value();
    FecharVendaCrmBonus_Limpar(c);
}

void FecharVenda_OKAbrir(TFecharVendaSessaoOK& ok)
{
    ok.Area = "001";
    ok.NFeChave.clear();
    ok.BonusPorProdutoLiquido = {};
    // These three live outside the session object and outlast a showing, so a fresh ok alone would
    // not reset them. Left as they were, the next sale would begin with the previous one's
    // document number and coupon state.
    vNumDocFiscal.clear();
    vFecharVenda.CupomAbrir = true;
    CupomItensRegistrados = false;
}

void FecharVenda_TabelasCriar(TFecharVendaCamposEstado& e, TVirtualTable& pMovi01)
{
    CampanhasMarketing_CriarTabela(e.cdsClie01Promo_TipoM);
    vendas::CupomTabelas_CriarMovi01(e.vTmpMovi01);
    Movi01List_Criar(pMovi01);
    vendas::CupomTabelas_CriarRece01(e.vTmpRece01);
}

int FecharVenda_AbrirMostrar(TFecharVendaControles& c, const TFecharVendaAberturaTela& t,
                             const std::string& pNumNota)
{
    FecharVenda_RespTecnicoMostrar(c, t.RespTecnico);
    FecharVenda_LocacaoMostrar(c, t.Locacao, t.TaxaEntrega);
    c.btnPixTeste->Visible(false);
    c.Edt_NumNota->Text(pNumNota);
    c.pnlBoleto->Visible(t.Boleto);
    c.Notebook1->PageIndex(0);
    // This is the same stem that FecharVenda_EstadoAbrir keeps; AcrecDesc_LabelAtualizar later
    // rebuilds the caption from that kept stem.
    c.Lbl_AcrecDesc->Caption("Desconto");
    // The height is worked out last because it depends on whether the rental panel was shown
    // above.
    return FecharVenda_Altura(c);
}

namespace {

void PreVendaCarregar(TFecharVendaControles& c, TFecharVendaCamposEstado& e, TFecharVendaEntradasDaTela& t,
                      TObject* pSender, const vendas::TQPlaca& q)
{
    // The plain fields are all written first and the entry points run afterwards, so each of them
    // finds the complete pre-sale on the screen.
    c.cbImprimirContrato->Checked(false);
    c.CodVendedor->Text(q.vQPlacaVENDEDOR);
    c.Vendedor->Text(q.vQPlacaNOMEVEND);
    c.edCodClie->Text(q.vQPlacaCODFORN);
    c.CodCondicao->Text(q.vQPlacaCONDICAO);
    // Freight and discount are separated here: a DESCONTO of 15.00 with a Frete of 5.00 shows 5.00
    // of freight and 10.00 of discount. The discount is rounded once, after the subtraction of the
    // unrounded values.
    c.VlFrete->Value(core::ArredondaCurr(q.vQPlacaFrete, 2));
    // The pre-sale's discount carries its freight.
    c.edDesconto->Value(core::ArredondaCurr(q.vQPlacaDESCONTO - q.vQPlacaFrete, 2));
    // On a rental hand-over the sale takes the pre-sale's own date and order mark in place of the
    // values set by FecharVenda_EstadoAbrir.
    if (e.pForm_TipoTela == cTipoTela_LocacaoLocacao) {
        e.vPedi01Data = q.vQPlacaData;
        e.vPedi01IsEmpty = q.vQplacaIsEmpty;
        c.EdtEntrKm->Value(q.vQPlacaEntrKm);
        c.EdtEntrTaxaEntrega->Value(q.vQPlacaEntrTaxaEntrega);
        c.EdtEntrEndereco->Text(q.vQPlacaEntrEndereco);
        c.EdtEntrContato->Text(q.vQPlacaEntrContato);
        c.EdtEntrFone->Text(q.vQPlacaEntrFone);
    }
    // CondicaoSelecionar opens the search when it gets no code, so a blank condition must not
    // reach it during the opening.
    if (!Trim(c.CodCondicao->Text()).empty())
        t.CondicaoSelecionar(pSender, c.CodCondicao->Text());
    t.ClienteResolver(pSender);
    t.CodVendedorExit(pSender);
    t.Totais_Recalcular();
}

void PadroesCarregar(TFecharVendaControles& c, TFecharVendaCamposEstado& e, TFecharVendaEntradasDaTela& t,
                     TObject* pSender, const vendas::TQPlaca* q)
{
    // The station's switches come first, then what the controls hold now, then the pre-sale's
    // values. Abertura_Padroes picks among them, and each chosen value goes back to its control
    // and through the entry point that a user's input would take.
    TFecharVendaPadroesEntrada en = Abertura_PadroesDaEstacao();
    en.Vendedor = c.CodVendedor->Text();
    en.Cliente = c.edCodClie->Text();
    en.Condicao = c.CodCondicao->Text();
    en.Documento = c.cbxFormaDePagto->Text();
    if (q) {
        en.PreVendaVendedor = q->vQPlacaVENDEDOR;
        en.PreVendaCliente = q->vQPlacaCODFORN;
        en.PreVendaCondicao = q->vQPlacaCONDICAO;
        en.PreVendaDocumento = q->vQPlacaDESCRICAO;
    }
    en.ClientePadrao = shell::vCfg_Venda_CliPadrao;
    const TFecharVendaPadroes p = Abertura_Padroes(en);
    c.CodVendedor->Text(p.Vendedor);
    c.CodVendedor->Enabled(p.VendedorHabilitado);
    // The entry points run only for a value that is set; an empty seller, customer or condition is
    // just shown as empty.
    if (!p.Vendedor.empty())
        t.CodVendedorExit(pSender);
    c.edCodClie->Text(p.Cliente);
    if (!p.Cliente.empty())
        t.ClienteResolver(pSender);
    c.CodCondicao->Text(p.Condicao);
    if (!p.Condicao.empty())
        t.CondicaoSelecionar(pSender, p.Condicao);
    // The document is found by its description, which must match an item of the list. When it is
    // missing, IndexOf gives -1 and nothing is selected; an empty default leaves the current
    // selection alone.
    if (!p.Documento.empty())
        c.cbxFormaDePagto->ItemIndex(c.cbxFormaDePagto->Items().IndexOf(p.Documento));
    e.vFormaDePagtoIndex_Old = c.cbxFormaDePagto->ItemIndex();
    t.Totais_Recalcular();
    // The paid value copies the net, so this must follow the recomputation: a net of 80.00 fills
    // in 80.00 as paid before the change is worked out.
    if (shell::FecharVenda_PerfilWQY()) {
        c.VrPago->Value(c.TotalLiquido->Value());
        t.Troco_Calcular();
    }
}

} // namespace

TWinControl* FecharVenda_CamposAbrir(TFecharVendaControles& c, TFecharVendaCamposEstado& e,
                                     TFecharVendaEntradasDaTela& t, TObject* pSender, const vendas::TQPlaca* q,
                                     bool pPreVenda)
{
    // This needs the documents already read by TipoDoc_Abrir; before that the exchange code would
    // be empty or left from an earlier showing.
    vFecharVenda.TrocaCodigo = e.vDocumentos.CodigoTroca;
    e.sTipoDoc = q ? q->vQPlacaDESCRICAO : std::string();
    // The discount is placed before either loading so that the totals recomputed there include it.
    // On the pre-sale road PreVendaCarregar writes the pre-sale's own discount over it.
    if (e.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto > Currency())
        c.edDesconto->Value(e.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto);
    // A pre-sale screen without pre-sale data falls to the defaults, which accept a null q.
    if (pPreVenda && q)
        PreVendaCarregar(c, e, t, pSender, *q);
    else
        PadroesCarregar(c, e, t, pSender, q);
    // The selection is removed after the loading, which may just have chosen a document; earlier
    // it would have no effect.
    if (shell::vPar_NaoMostraFormaPgtoNoFecha && !shell::Empresa_Perfil("ZKX"))
        c.cbxFormaDePagto->ItemIndex(-1);
    t.Condicao_PreencherUnica();
    // The usable fields are collected only now because the loading changes what can take the
    // focus, such as a seller locked by the fixed-seller setting.
    const std::vector<TFecharVendaCampo> usaveis = FecharVenda_CamposUsaveis(
        c, {fcVendedor, fcRespTecnico, fcCliente, fcCondicao, fcDesconto, fcVrPago, fcNumNota, fcDocumento},
        e.vRespTecnicoObrigatorio);
    const TFecharVendaCampo primeiro = Abertura_PrimeiroCampo(usaveis, shell::FecharVenda_PerfilWQY());
    return FecharVenda_Campo(c, primeiro, e.vRespTecnicoObrigatorio);
}

TFecharVendaClienteEspera::TFecharVendaClienteEspera(TFecharVendaControles& c, std::function<void(bool)> pHabilitar,
                                                     TWinControl* pFoco)
    : Foco(pFoco), m_c(c), m_habilitar(std::move(pHabilitar))
{
    // The destructor calls pHabilitar again, so whatever it captures, like the controls and the
    // Foco window, must outlive this object. It must not throw there either: an exception leaving
    // a destructor ends the program.
    m_habilitar(false);
    m_c.Btn_CadastroCliente->Enabled(false);
}

TFecharVendaClienteEspera::~TFecharVendaClienteEspera()
{
    // The controls are enabled before the focus is moved, since a disabled control cannot take it.
    // Foco is public and read only here, so the caller may redirect it during the wait, or set it
    // to null to leave the keyboard where it is.
    m_habilitar(true);
    m_c.Btn_CadastroCliente->Enabled(true);
    if (Foco && Foco->CanFocus() && !Foco->Focused())
        Foco->SetFocus();
}

std::optional<TFecharVendaClienteResposta> FecharVenda_ClienteProcurar(TFecharVendaControles& c,
                                                                       TFecharVendaCamposEstado& e)
{
    // A code of blanks counts as empty. The shown name and its kept copy are cleared together so
    // that they do not disagree.
    if (Trim(c.edCodClie->Text()).empty()) {
        c.edCliente->Text("");
        e.vedCliente_atual.clear();
        return std::nullopt;
    }
    if (!shell::DMMaster)
        return std::nullopt;
    // The quick screen's rules are the base, and the fields set below replace its values for this
    // screen. The typed text is passed on as it stands; the trim above serves only the test for
    // empty.
    TFecharVendaClienteRegras r = RapidoCliente_RegrasDaEstacao();
    r.PerfilWQY = false;
    r.Loja = shell::vCfg_LOJA;
    r.CodigoComLoja = shell::vCfg_LJ_CODCLI;
    return Cliente_Resolver(shell::DMMaster->IBCTransaction_Venda, c.edCodClie->Text(), r);
}

bool FecharVenda_ClienteRecusadoMostrar(TFecharVendaControles& c, TFecharVendaCamposEstado& e,
                                        const TFecharVendaClienteResposta& r)
{
    // Only a customer that was not found loses its name. A blocked one keeps it on the screen,
    // although the result still tells the caller to clear the edits.
    if (r.Resultado == TFecharVendaClienteResposta::NaoEncontrado) {
        c.edCliente->Text("");
        e.vedCliente_atual.clear();
    }
    return r.LimparEdits || r.Resultado == TFecharVendaClienteResposta::Bloqueado;
}

bool Cliente_CadastroResumidoAbrir(const TFecharVendaClienteResposta& r, const std::string& pDigitado)
{
    // Without a message from the lookup the registration opens at once. With one,
    // Cliente_ConsultaArgumento must also accept the typed text.
    return r.AbrirCadastroResumido && (!r.Aviso || Cliente_ConsultaArgumento(pDigitado, "").Abrir);
}

void FecharVenda_ClienteTomarMostrar(TFecharVendaControles& c, TFecharVendaCamposEstado& e,
                                     const TFecharVendaCliente& pCliente)
{
    e.ClienteTomar(pCliente);
    c.edtClie01VlConcedido->Value(pCliente.VlConcedido);
    FecharVenda_ClienteRotulos(c, Cliente_Rotulos(pCliente));
}

void FecharVenda_ClienteAceitoMostrar(TFecharVendaControles& c, TFecharVendaCamposEstado& e,
                                      const TFecharVendaClienteResposta& r)
{
    // The box is only ever ticked here, never cleared, so a tick already present survives a
    // customer who is not on a first purchase.
    if (r.PrimeiraCompra)
        c.cbPrimeiraCompra->Checked(true);
    c.edCodClie->Text(r.Cliente.CodClie);
    c.edCliente->Text(r.Cliente.Nome);
    // The kept copy is read back from the control instead of from the answer, so it equals the
    // text the control really holds.
    e.vedCliente_atual = c.edCliente->Text();
}

void FecharVenda_ClienteEscolhidoMostrar(TFecharVendaControles& c, TFecharVendaCamposEstado& e,
                                         const std::string& pCodigo, const std::string& pNome)
{
    // The previous code has to be saved before the last line of this method overwrites the field.
    e.vEdtCodClieOld = c.edCodClie->Text();
    c.edCliente->Text(pNome);
    e.vedCliente_atual = c.edCliente->Text();
    c.edCodClie->Text(pCodigo);
}

void Cliente_BotoesHabilitar(TFecharVendaControles& c, bool pHabilitado)
{
    for (TBitBtn* b : {c.btnPesquisar, c.Btn_CadastroCliente, c.btnGiverConsultaSaldo, c.TbFidelidade})
        b->Enabled(pHabilitado);
}

bool Cliente_CampanhaOferecer(const std::string& pCodigo, const std::string& pNome)
{
    // The final consumer is recognised by name, not by code, so pNome must belong to the customer
    // of pCodigo.
    return !Trim(pCodigo).empty() && !cadastros::Clie01_EhConsumidorFinal(pNome);
}

void FecharVenda_CampanhaAplicar(TFecharVendaControles& c, TFecharVendaCamposEstado& e, TFecharVendaEntradasDaTela& t,
                                 int pId, Currency pDesconto)
{
    e.vCliePromoId = pId;
    // The discount must be in its box before the totals, the net before the paid value, and the
    // paid value before the change. With a gross of 100.00, a discount of 10.00 and nothing else
    // in the sale, net and paid both become 90.00.
    c.edDesconto->Value(pDesconto);
    t.AcrecDesc_LabelAtualizar();
    t.Totais_Recalcular();
    c.VrPago->Value(c.TotalLiquido->Value());
    t.Troco_Calcular();
    t.Cliente_CampoHabilitar(false);
    c.pnlRetornoPelaCampanha->Enabled(false);
    // Here true means blocked, the reverse of the argument of Cliente_CampoHabilitar above. The
    // label and box are then made visible so that the locked discount can still be read.
    t.DescontoHabilitarPelaLoja(true);
    c.Lbl_AcrecDesc->Visible(true);
    c.edDesconto->Visible(true);
}

TFecharVendaBrutoEntrada FecharVenda_BrutoEntrada(const TFecharVendaCamposEstado& e,
                                                  std::optional<Currency> pValorCondicao,
                                                  std::optional<Currency> pSoNormal)
{
    TFecharVendaBrutoEntrada b;
    b.TipoTela = e.pForm_TipoTela;
    b.Convenio = Abertura_ConvenioDaVenda().Programa;
    // The callers hand their cart total in; without the orders screen's condition total the caller's stands.
    b.TotalDoCupom = b.TotalCupomTmp = b.ValorCondicao = e.TotalCupomTmp;
    // An optional that holds zero counts as given; only an unset one falls back to the cart total.
    // With a cart of 100.00 and a condition total of 95.00, TotalDoCupom stays 100.00 and only
    // ValorCondicao becomes 95.00.
    if (pValorCondicao)
        b.ValorCondicao = *pValorCondicao;
    b.TotalDoCupomSoNormal = pSoNormal.value_or(e.TotalCupomTmp);
    b.Conv_TDesconto = e.vConv_TDesconto;
    b.NaoPermitirDescontoEmPromocao = shell::vPar_NaoPermitirDescontoEmPromocao;
    return b;
}

void FecharVenda_TotaisTomar(TFecharVendaControles& c, TFecharVendaCamposEstado& e, const TFecharVendaDinheiro& d)
{
    FecharVenda_TotaisMostrar(c, d);
    e.vCreditoTrocaDesconto = d.TrocaAplicado;
    e.vCreditoTrocaDocumento = d.TrocaNFAplicado;
}

void FecharVenda_TotaisRecalcular(TFecharVendaControles& c, TFecharVendaCamposEstado& e, TFecharVendaDinheiro d)
{
    // The parameter is a copy, so the caller's values stay as they were. The caption comes last
    // because it reads the discount and the gross from the boxes that were just filled.
    Totais_Recalcular(d);
    FecharVenda_TotaisTomar(c, e, d);
    AcrecDesc_LabelAtualizar(c, e);
}

void AcrecDesc_LabelAtualizar(TFecharVendaControles& c, const TFecharVendaCamposEstado& e)
{
    // The caption is rebuilt each time from the kept stem, not from the caption on the screen, so
    // repeated calls do not pile up percentages.
    c.Lbl_AcrecDesc->Caption(AcrecDesc_Label(e.vLblAcrecDesc, c.edDesconto->Value(), c.TotalBruto->Value()));
}

void FecharVenda_ClienteHabilitar(TFecharVendaControles& c, bool pHabilitado)
{
    c.edCodClie->Enabled(pHabilitado);
    Cliente_BotoesHabilitar(c, pHabilitado);
}

void FecharVenda_BrutoMostrar(TFecharVendaControles& c, TFecharVendaCamposEstado& e, const TFecharVendaBruto& b)
{
    // Only the gross is written here. The net and the caption are not recomputed by this method,
    // so a recomputation of the totals has to follow it.
    e.vConv_SomaDesc = b.Conv_SomaDesc;
    e.vBrutoComDiariaMaisTaxas = b.BrutoComDiariaMaisTaxas;
    c.TotalBruto->Value(b.Bruto);
    c.TotalBrutoBcDesc->Value(b.BcDesc);
}

} // namespace fechamento
