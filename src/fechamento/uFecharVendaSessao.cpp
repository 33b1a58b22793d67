// uFecharVendaSessao.cpp
#include "fechamento/uFecharVendaSessao.h"
#include "core/biblioteca.h"
#include "core/bibliotecaFormsDialogs.h"
#include "fechamento/uFecharVendaCupom.h"
#include "fechamento/uFecharVendaCupomFechar.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/GanchosVendas.h"
#include <algorithm>

namespace fechamento {

// Runs a press of OK on the closing screen, from the checks through the save to payment and
// printing. Confirmar validates, saves through Gravar, and AposGravar then picks the document road
// or the fiscal-printer road. A step that answers false stops the press, and TResultadoFechamento
// carries what the screen should show or focus, while OK.Etapa records how far the sale got.
// vFecharVenda outlives the press: its CupomAbrir tells a retry after a failed payment not to save
// or open the coupon again.
TFecharVendaEstado vFecharVenda;
// Emptied at the start of each save, then given the printer's coupon number where that applies;
// the document emission receives it as well.
std::string vNumDocFiscal;
Currency vTrocaNoCupom;

namespace {

const core::TCaixa kCaixa{500, 220};

bool VendaFrenteCaixa(const TFecharVendaSessaoCabecalho& c) { return c.TipoTela == cTipoTela_VendaFrenteCaixa; }

// The stores whose fiscal-printer sale leaves the loaded orders open.
bool FecharEncomendaAposVenda() { return !shell::Empresa_PerfilEntre({"WZK", "ZWJ", "KZX"}); }

// Sets the screen's end and the finished stage together. Cancelled sales do not pass here: they
// close the screen with fetCancelada instead.
void Fechar(TResultadoFechamento& r, TFecharVendaSessaoOK& ok)
{
    r.Fim = TResultadoFechamento::Fechar;
    ok.Etapa = fetConcluida;
}

} // namespace

// For these profiles an installments window left without OK does not stop the press: the document
// is validated and the order saved, and Confirmar_SegueAposGravar then decides whether the closing
// goes on.
bool FecharVenda_PerfilDistribuidor()
{
    return shell::Empresa_PerfilEntre({"KZQ", "ZQK", "QOJ", "KXZ", "YUX", "YIQ", "YQZ"});
}

// Copies only the notice; the saved state, the order and the way the screen ends stay as they were
// in r.
void Resultado_Aviso(TResultadoFechamento& r, const TFecharVendaAviso& a)
{
    r.Mensagem = a.Texto;
    r.Caixa = a.Caixa;
    r.Erro = a.Erro;
    r.Foco = a.Foco;
}

// Puts the shared parameter back however the guarded block is left, exceptions included.
TFecharVendaSessao::TDescontoEmPromocao::~TDescontoEmPromocao()
{
    shell::vPar_NaoPermitirDescontoEmPromocao = Antes;
}

TFecharVendaSessao::TDescontoEmPromocao TFecharVendaSessao::DescontoEmPromocaoSuspender() const
{
    // The old value is taken before the parameter is changed. The parameter is global, so the
    // caller must hold the guard in a variable while the discount is checked; a discarded result
    // restores it at once.
    TDescontoEmPromocao guarda{shell::vPar_NaoPermitirDescontoEmPromocao};
    if (Cabecalho.CreditoTrocaDesconto > Currency())
        shell::vPar_NaoPermitirDescontoEmPromocao = false;
    return guarda;
}

bool TFecharVendaSessao::ValidaAntesDeGravar(TFecharVendaSessaoTela& pTela, TResultadoFechamento& r)
{
    const TFecharVendaSessaoCabecalho& c = Cabecalho;
    TFecharVendaAviso aviso;
    // The screen's recipient check runs only when the identity rule asks for it. A refusal there
    // sets the focus alone, while the rule's own notice is handled just below.
    if (Confirmar_ClienteIdentidade(c.CnpjCpf, c.Liquido, c.LojaUF, aviso) == fiConferirDestinatario &&
        !pTela.ClienteConferir(c.CodClie)) {
        r.Foco = fcCliente;
        return false;
    }
    if (aviso) {
        Resultado_Aviso(r, aviso);
        return false;
    }
    TFecharVendaPreChecagem pre;
    pre.OKJaClicado = OK.OKJaClicado;
    pre.CreditoTrocaDocumento = c.CreditoTrocaDocumento;
    // An exchange document counts as existing when its code was stored in vFecharVenda.
    pre.ExisteDocumentoTroca = !vFecharVenda.TrocaCodigo.empty();
    pre.Liquido = c.Liquido;
    pre.VlConcedidoAuto = c.VlConcedidoAuto;
    pre.TpDocEscolhido = c.TpDoc;
    if ((aviso = Confirmar_PreChecagens(pre))) {
        Resultado_Aviso(r, aviso);
        return false;
    }
    return true;
}

bool TFecharVendaSessao::PafEcfPronto(TFecharVendaSessaoTela& pTela) const
{
    // True at once unless this is a till sale on a station with a fiscal printer; only then is the
    // screen asked.
    return !(VendaFrenteCaixa(Cabecalho) && shell::vCfg_POSSUI_IF == "S") || pTela.PafEcfPronto();
}

bool TFecharVendaSessao::ValidaTpDoc13(core::TPerguntas& pPerguntas, int pTpDoc) const
{
    // Only the type and the store-credit fields come from the caller and the header. The type is a
    // parameter, so one other than the header's can be checked too. The notice is shown here
    // directly and not left in r.
    TFecharVendaDocumentoChecagem c;
    c.TpDoc = pTpDoc;
    c.CrediarioPodeVender = Cabecalho.CrediarioPodeVender;
    c.CrediarioCamposEmBranco = Cabecalho.CrediarioCamposEmBranco;
    c.PagtoTipo = cadastros::cptMultiplo;
    const TFecharVendaAviso a = Confirmar_Documento(c);
    if (a)
        pPerguntas.Informacao(a.Texto, a.Caixa);
    return !a;
}

bool TFecharVendaSessao::ValidaDocumentoECondicao(core::TPerguntas& pPerguntas, TResultadoFechamento& r)
{
    const TFecharVendaSessaoCabecalho& c = Cabecalho;
    OK.Area = "001";
    TFecharVendaDocumentoChecagem dc;
    dc.Descricao = c.TipoDocDescricao;
    dc.TpDoc = c.TpDoc;
    dc.TipoTef = shell::vCfg_TIPO_TEF;
    dc.ACBrTipoTEF = shell::vCfg_ACBrTipoTEF;
    dc.PagtoTipo = c.PagtoTipo;
    dc.CreditoTrocaDocumento = c.CreditoTrocaDocumento;
    dc.CrediarioPodeVender = true;  // the store-credit rule is ValidaTpDoc13's
    TFecharVendaAviso aviso;
    if ((aviso = Confirmar_Documento(dc))) {
        Resultado_Aviso(r, aviso);
        return false;
    }
    // Both flags are cleared on each press, so a document changed after a stopped press does not
    // keep the earlier choice.
    OK.ValeSemCupom = false;
    OK.Consignado = false;
    if (VendaFrenteCaixa(c) && c.TpDoc == 8) {
        OK.Consignado = true;
        // Overrides the need worked out earlier in Confirmar, which is why that calculation has to
        // come before this method.
        OK.ParcelasNecessarias = false;
        if (shell::vPar_FrenteDeCaixa_BloquearClientesComConsignadoPendente &&
            (aviso = Confirmar_ConsignacaoAviso(Confirmar_ConsignacoesAbertas(shell::DMMaster->Consulta, c.CodClie,
                                                                              c.PedidoConsignadoDelvolver)))) {
            Resultado_Aviso(r, aviso);
            return false;
        }
    }
    // Checked last, and with its own box: a false from here leaves r without a message.
    return ValidaTpDoc13(pPerguntas, c.TpDoc);
}

bool TFecharVendaSessao::CreditoConferir(TFecharVendaSessaoTela& pTela, TResultadoFechamento& r) const
{
    const TFecharVendaSessaoCabecalho& c = Cabecalho;
    // The payment condition is tested before the customer's restrictions. Either failure gives r
    // just the field to focus, no text.
    if (pTela.CondicaoInvalida(c.TipoDocCodigo, c.Condicao)) {
        r.Foco = fcCondicao;
        return false;
    }
    if (pTela.ClienteComRestricao(c.Liquido, c.TipoDocCodigo, c.CodClie)) {
        r.Foco = fcCliente;
        return false;
    }
    return true;
}

bool TFecharVendaSessao::PedidoExistenteConferir(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela)
{
    const TFecharVendaSessaoCabecalho& c = Cabecalho;
    // The answer lies in this flag, not in the return value, which is true on every path that
    // returns.
    OK.PedidoExistente = false;
    const bool locacao = c.TipoTela == cTipoTela_LocacaoLocacao;
    // An existing order matters for till sales and rentals when the orders module is on, and for a
    // rental that already has an order even when it is off.
    if (!((shell::vLojaMod_frmEncomendas && (VendaFrenteCaixa(c) || locacao)) || (!c.Pedido.empty() && locacao)))
        return true;
    // Without the sales screen or an order number there is nothing to alter, so the flag stays
    // false and the save creates an order.
    if (!c.TelaVendasAberta || c.Pedido.empty())
        return true;
    if (!pTela.PedidoAindaExiste()) {
        pPerguntas.Erro("Pedido foi apagado por outro terminal.", kCaixa);
        // Abort raises EAbort, which leaves Confirmar altogether, so nothing is saved over an
        // order that is gone.
        Abort();
    }
    OK.PedidoExistente = true;
    return true;
}

TFecharVendaCabecalho TFecharVendaSessao::CabecalhoDaGravacao(TFecharVendaSessaoTela& pTela) const
{
    // The screen's header is the base and the session's values are written over it, so a field set
    // in both takes the session's.
    TFecharVendaCabecalho g = pTela.CabecalhoDaGravacao();
    const TFecharVendaSessaoCabecalho& c = Cabecalho;
    g.TipoTela = c.TipoTela;
    g.TipoTelaChamador = c.TipoTelaChamador;
    g.TelaVendasAberta = c.TelaVendasAberta;
    g.PreVenda = shell::vLojaMod_frmEncomendas;
    g.Consignado = OK.Consignado;
    g.Vendedor = c.Vendedor;
    g.CodClie = c.CodClie;
    g.Condicao = c.Condicao;
    g.ParcelasCondicao = c.Condicao;
    g.TipoDoc = c.TipoDocCodigo;
    g.Bruto = c.Bruto;
    g.Liquido = c.Liquido;
    // The discount and freight are those fixed when OK passed its field checks, not whatever the
    // header holds at this moment.
    g.Desconto = vFecharVenda.DescontoNoOK;
    g.Frete = vFecharVenda.FreteNoOK;
    g.CreditoTrocaDesconto = c.CreditoTrocaDesconto;
    g.CreditoTrocaDocumento = c.CreditoTrocaDocumento;
    g.DescontoMarketing = c.DescontoMarketing;
    g.Troco = c.Troco;
    g.Acrescimo = c.Acrescimo;
    g.ClienteUF = c.ClienteUF;
    g.Operador = c.Operador;
    g.ValesPresente = VendaFrenteCaixa(c);
    // The customer's side of the document: a company of another state, the exempt registration, the items' CFOP
    // (a customer without a state buys in the store's).
    g.ForaDoEstado =
        shell::vCfg_NFCe && c.CnpjCpf.size() == 14 && !c.ClienteUF.empty() && c.ClienteUF != c.LojaUF;
    // Case and outer spaces are ignored, so " Isento " counts as exempt.
    g.ClienteIsento = UpperCase(Trim(c.ClienteInscr)) == "ISENTO";
    // The area and states are captured by value, so the function stays usable after this method
    // returns. A CST of "60" goes to the rule as "060".
    g.ItemCfop = [area = c.Area, ufLoja = c.LojaUF, ufCliente = c.ClienteUF.empty() ? c.LojaUF : c.ClienteUF](
                     const std::string& pMarca, const std::string& pCst) {
        return Item_Cfop(area, pMarca, ufCliente, ufLoja, "0" + Trim(pCst));
    };
    return g;
}

TFecharVendaCabecalho TFecharVendaSessao::CabecalhoDaGravacao(TFecharVendaSessaoTela& pTela, bool pPedidoExistente,
                                                              bool pParcelasNecessarias) const
{
    TFecharVendaCabecalho g = CabecalhoDaGravacao(pTela);
    // The number is left empty for a new order even if the header already has one, so the save
    // does not mistake it for an alteration.
    g.PedidoExistente = pPedidoExistente ? Cabecalho.Pedido : std::string();
    g.PedidoExistenteEncontrado = pPedidoExistente;
    g.ParcelasNecessarias = pParcelasNecessarias;
    return g;
}

void TFecharVendaSessao::CamposValores(TFecharVendaCamposValores& v) const
{
    const TFecharVendaSessaoCabecalho& c = Cabecalho;
    v.TipoTela = c.TipoTela;
    v.TipoTelaChamador = c.TipoTelaChamador;
    v.CnpjCpf = c.CnpjCpf;
    v.Area = c.Area;
    v.VlConcedidoAuto = c.VlConcedidoAuto;
    v.ObrigarCpf = shell::vPar_Clie01_ObrigarCpf;
    v.AutoEscola = shell::vPar_TpNegAutoEscola;
    // Here anything but "N" counts as having a printer, whereas PafEcfPronto asks for exactly "S".
    v.PossuiIF = shell::vCfg_POSSUI_IF != "N";
    v.DataHoje = shell::vDataHoje;
}

bool TFecharVendaSessao::GravaOuAlteraPedido(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela,
                                             TResultadoFechamento& r)
{
    pTela.GravacaoIniciar();
    // A manual sale is saved as a new order even when one was found.
    const bool altera = OK.PedidoExistente && Cabecalho.TipoTela != cTipoTela_VendaManual;
    Itens = pTela.ItensDaGravacao(altera);
    // A consignment writes no installments, whatever the screen type asks for.
    const bool parcelas = Confirmar_ParcelasNecessarias(Cabecalho.TipoTela, Cabecalho.Pedi01IsEmpty) && !OK.Consignado;
    TFecharVendaCabecalho cab = CabecalhoDaGravacao(pTela, altera, parcelas);
    // The sale the document road takes after its save owes its NFC-e from the save on.
    cab.DocumentoDevido =
        VendaFrenteCaixa(Cabecalho) &&
        Confirmar_DocumentoFiscal(shell::vPar_TpNegAutoEscola, shell::vCfg_NFCe, shell::vCfg_SAT) == fdfNFCe &&
        !pTela.SoPermuta();
    // Parcelas may still hold rows of an earlier window, so the save gets an empty list when none
    // are needed.
    const std::vector<TFecharVendaParcela> rece01 = parcelas ? Parcelas : std::vector<TFecharVendaParcela>{};
    core::Aguarde_Mensagem("Salvando");
    const TFecharVendaResultado g = FecharVenda_Gravar(shell::DMMaster->IBCTransaction_Venda, cab, Itens, rece01);
    core::Aguarde_Exibir(false);
    if (!g.Gravada) {
        // An outcome that is not known is kept apart from a plain failure: Confirmar may turn
        // NaoGravada into an earlier press's saved order, but leaves Incerta alone.
        r.Estado = g.Incerto ? TResultadoFechamento::Incerta : TResultadoFechamento::NaoGravada;
        if (!g.Mensagem.empty())
            pPerguntas.Erro(g.Mensagem, kCaixa);
        return false;
    }
    // The header takes the number at once: the document emission and a later press both read it
    // from there.
    Cabecalho.Pedido = g.Pedido;
    r.Estado = TResultadoFechamento::Gravada;
    r.Pedido = g.Pedido;
    OK.Etapa = fetGravada;
    pTela.PedidoGravado(g.Pedido);
    return true;
}

// The installments window and what its answer decides; false when the press stops there.
bool TFecharVendaSessao::ParcelasTomar(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela,
                                       TResultadoFechamento& r)
{
    const bool preVenda = shell::vLojaMod_frmEncomendas;
    const TFecharVendaParcelasResposta p = pTela.ParcelasMostrar(OK.PedidoExistente);
    Parcelas = p.Parcelas;
    // Recorded before any exit, because Gravar uses it after the save to decide whether the
    // closing goes on.
    OK.ParcelasConfirmadas = p.Resultado == mrOk;
    // True only when each installment is TP_DOC 5: types 5 and 5 qualify, 5 and 1 do not. The test
    // for an empty list is needed because all_of answers true on one.
    OK.ValeSemCupom = shell::vPar_Venda_ValeSemCupom && !Parcelas.empty() &&
                      std::all_of(Parcelas.begin(), Parcelas.end(),
                                  [](const TFecharVendaParcela& x) { return x.TpDoc == 5; });
    // This answer goes back to the OK button with nothing saved.
    if (p.Resultado == 4) {
        r.Foco = fcOK;
        return false;
    }
    const bool distribuidor = FecharVenda_PerfilDistribuidor();
    if (p.Resultado != mrOk && preVenda && !distribuidor && OK.PedidoExistente) {
        // Pre-sale mode: the order stays open with its installments and customer.
        core::Aguarde_Mensagem("Salvando parcelas");
        const TFecharVendaCabecalho cab = CabecalhoDaGravacao(pTela, true, true);
        const TFecharVendaResultado g =
            FecharVenda_ParcelasDaPreVendaGravar(shell::DMMaster->IBCTransaction_Venda, cab, Parcelas);
        core::Aguarde_Exibir(false);
        if (!g.Gravada && !g.Mensagem.empty())
            pPerguntas.Erro(g.Mensagem, kCaixa);
        r.Foco = fcOK;
        // Stops the press even when the installments were saved: the order stays open and no
        // payment is taken.
        return false;
    }
    // Two cases need the document validated: a distributor who left the window without OK, except
    // on a consignment, and a closing called from the quote screen.
    if ((distribuidor && p.Resultado != mrOk && !OK.Consignado) ||
        (Cabecalho.TelaVendasAberta && Cabecalho.TipoTelaChamador == cTipoTela_Orcamento)) {
        core::Aguarde_Mensagem("Validando documento");
        const bool ok = pTela.ParcelasValidar();
        core::Aguarde_Exibir(false);
        if (!ok)
            return false;
    }
    return true;
}

// The save of a press that still opens the coupon; false when the press stops (r says why).
bool TFecharVendaSessao::Gravar(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela, TResultadoFechamento& r)
{
    // Set to true first because a sale without installments never opens the window and must still
    // count as confirmed.
    OK.ParcelasConfirmadas = true;
    vNumDocFiscal.clear();
    OK.NFeChave.clear();
    // The coupon number is read before the save, and only with a homologated TEF and a fiscal
    // printer.
    if (vendas::Ganchos_TefHomologado() && shell::vCfg_POSSUI_IF == "S")
        vNumDocFiscal = std::to_string(fiscal::Ecf_COO());
    try {
        if (OK.ParcelasNecessarias && !ParcelasTomar(pPerguntas, pTela, r))
            return false;
        // Asked before the save, so a till sale is not stored while its SAT is not ready. A
        // consignment is exempt.
        if (VendaFrenteCaixa(Cabecalho) && shell::vCfg_SAT && !OK.Consignado && !pTela.SatPronto())
            return false;
        if (!GravaOuAlteraPedido(pPerguntas, pTela, r))
            return false;
    } catch (const EAbort&) {
        // An abort was already told to the operator and passes on untouched; any other exception
        // becomes the not-saved notice and an ordinary stop.
        throw;
    } catch (const std::exception&) {
        FecharVenda_NaoSalvaAvisar(pPerguntas);
        return false;
    }
    if (!Confirmar_SegueAposGravar(OK.ParcelasConfirmadas, FecharVenda_PerfilDistribuidor(), OK.Consignado,
                                   Cabecalho.TipoTelaChamador)) {
        // A quote, or a distributor's pre-sale left open: its papers, and the screen closes.
        core::Aguarde_Mensagem("Salvando documento");
        pTela.Pedi01AposGravar();
        core::Aguarde_Exibir(false);
        pTela.PapeisDoOrcamento();
        // The order is saved although false is returned: r.Estado and r.Fim tell the caller so,
        // while false keeps the press away from payment.
        Fechar(r, OK);
        return false;
    }
    // Set only after a successful save. The next press reads it to recognise that the order in the
    // header is already stored.
    OK.OKJaClicado = true;
    return true;
}

TResultadoFechamento TFecharVendaSessao::Confirmar(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela)
{
    TResultadoFechamento r;
    // A press that stops early still reports the order it started with.
    r.Pedido = Cabecalho.Pedido;
    if (!ValidaAntesDeGravar(pTela, r))
        return r;
    pTela.CupomPresenteDesmarcar();
    if (!PafEcfPronto(pTela))
        return r;

    TFecharVendaBonus b;
    b.FidelidadeCnpjCpf = shell::vPar_Fidelidade_CnpjCpf;
    b.SemBonusComDesconto = shell::vPar_Fidelidade_BonusPorProdutoSemBonusVndComDesc;
    b.ClienteTemCnpjCpfOuFone = !Cabecalho.CnpjCpf.empty() || !Cabecalho.ClienteFone.empty();
    b.Desconto = Cabecalho.Desconto;
    b.Bruto = Cabecalho.Bruto;
    b.Liquido = Cabecalho.Liquido;
    b.BonusPorProduto = Cabecalho.BonusPorProduto;
    OK.BonusPorProdutoLiquido = Confirmar_BonusLiquido(b);
    // Has to precede ValidaDocumentoECondicao, which switches the need off for a consignment.
    OK.ParcelasNecessarias = Confirmar_ParcelasNecessarias(Cabecalho.TipoTela, Cabecalho.Pedi01IsEmpty);

    if (!pTela.CamposValidar())
        return r;
    // Frozen after the fields pass their checks; CabecalhoDaGravacao saves these two values.
    vFecharVenda.DescontoNoOK = Cabecalho.Desconto;
    vFecharVenda.FreteNoOK = Cabecalho.Frete;
    if (!ValidaDocumentoECondicao(pPerguntas, r) || !CreditoConferir(pTela, r))
        return r;
    // From here on the press counts as validated, though nothing has been written yet.
    OK.Etapa = fetValidada;
    pTela.PaginaBranca();

    // The orders screen is not built; a quote or order never comes this way.
    if (Cabecalho.VrPago < Currency()) {
        r.Mensagem = "Não pode ter vendas com valor menor que 0!";
        r.Caixa = kCaixa;
        r.Foco = Cabecalho.DescontoHabilitado ? fcDesconto : fcVrPago;
        return r;
    }
    // The return value is not needed: an order that is gone aborts, and otherwise
    // OK.PedidoExistente holds the answer.
    PedidoExistenteConferir(pPerguntas, pTela);
    // After a failed payment CupomAbrir is false, so the next press skips the save and goes
    // straight to the payments with the order already stored.
    if (vFecharVenda.CupomAbrir && !Gravar(pPerguntas, pTela, r))
        return r;
    // A skipped save leaves r unsaved; an order number together with OKJaClicado proves that an
    // earlier press stored it.
    if (r.Estado == TResultadoFechamento::NaoGravada && !Cabecalho.Pedido.empty() && OK.OKJaClicado) {
        r.Estado = TResultadoFechamento::Gravada;  // saved by an earlier press
        r.Pedido = Cabecalho.Pedido;
    }
    AposGravar(pPerguntas, pTela, r);
    return r;
}

void TFecharVendaSessao::AposGravar(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela,
                                    TResultadoFechamento& r)
{
    // A screen that was aborted takes neither road, and r goes back with the saved state it has.
    if (pTela.Abortada())
        return;
    if (Confirmar_Caminho(shell::vCfg_POSSUI_IF != "N", Cabecalho.TipoTela, OK.Consignado, OK.ValeSemCupom) ==
        fcmDocumento)
        CaminhoDocumento(pPerguntas, pTela, r);
    else
        CaminhoEcf(pPerguntas, pTela, r);
}

void TFecharVendaSessao::CaminhoDocumento(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela,
                                          TResultadoFechamento& r)
{
    core::Aguarde_Mensagem("Salvando documento");
    pTela.Pedi01AposGravar();
    core::Aguarde_Exibir(false);
    const std::string& tipo = Cabecalho.TipoTela;
    // Rentals, manual sales and the other non-till screens end here without payment or fiscal
    // document.
    if (tipo == cTipoTela_LocacaoLocacao) {
        if (Cabecalho.ImprimirContrato)
            vendas::Ganchos_Locacao_ImprimirContrato(Cabecalho.Pedido);
        vendas::Ganchos_Locacao_ImprimirTermoDeVistoria(Cabecalho.Pedido, true);
        r.Imprimir = {fimContratoLocacao, fimTermoVistoria};
        Fechar(r, OK);
        return;
    }
    if (tipo == cTipoTela_VendaManual) {
        Fechar(r, OK);
        return;
    }
    if (tipo != cTipoTela_VendaFrenteCaixa) {
        if (shell::vCfg_IMPRIME_ORCAMENTO) {
            pTela.OrcamentoImprimir();
            r.Imprimir.push_back(fimOrcamento);
        }
        // The screen closes only when this answers true; otherwise it stays open with the order
        // saved.
        if (pTela.FidelidadeBonusUsadoImprimir())
            Fechar(r, OK);
        return;
    }
    // Closing is disabled while payment and emission run, and each return below enables it again.
    pTela.HabilitaFechaVenda(false);
    OK.Recibo.clear();
    // Pagamentos fills the compact receipt that DocumentoEmitir passes on, so payment has to come
    // before the document.
    if (!pTela.Pagamentos(OK.Recibo)) {
        DesfazVendaFalhaPagamento(pPerguntas, pTela, r);
        pTela.HabilitaFechaVenda(true);
        return;
    }
    OK.Etapa = fetPaga;
    // A sale that is only an exchange gets no fiscal document and goes straight to the agreements.
    if (!pTela.SoPermuta()) {
        OK.ArqDFePdf.clear();
        const TFecharVendaDocumentoFiscal doc =
            Confirmar_DocumentoFiscal(shell::vPar_TpNegAutoEscola, shell::vCfg_NFCe, shell::vCfg_SAT);
        if (doc != fdfNenhum && !DocumentoEmitir(pTela, doc)) {
            // Saved and paid: closed again, the sale only owes its document.
            r.Documento = TResultadoFechamento::DocumentoDevido;
            r.Fim = TResultadoFechamento::Abortar;
            pTela.HabilitaFechaVenda(true);
            return;
        }
        if (doc != fdfNenhum)
            r.Documento = TResultadoFechamento::DocumentoEmitido;
        pTela.AposDocumento();
    }
    // If this is not confirmed, r.Fim is left alone: the sale is paid and its document issued, but
    // the screen does not close.
    const bool confirmado = pTela.ConveniosConfirmar();
    pTela.HabilitaFechaVenda(true);
    if (confirmado) {
        // The open orders loaded into the sale end with it on every station kind, as on the printer road.
        if (FecharEncomendaAposVenda())
            pTela.FecharEncomenda();
        Fechar(r, OK);
    }
}

bool TFecharVendaSessao::DocumentoEmitir(TFecharVendaSessaoTela& pTela, TFecharVendaDocumentoFiscal pDocumento)
{
    TFecharVendaEmissaoDados d = pTela.DocumentoDados(pDocumento);
    // The order the save drew, the one key of the document's rows.
    d.Venda.Pedido = Cabecalho.Pedido;
    // The document number, PDF path and key travel together. The path was emptied just before, so
    // an earlier sale's PDF is not taken for this one's.
    return FecharVenda_DocumentoEmitir(pDocumento, d, OK.Recibo, {vNumDocFiscal, OK.ArqDFePdf, OK.NFeChave});
}

void TFecharVendaSessao::CancelarPeloTef(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela,
                                         TResultadoFechamento& r)
{
    // Any failure from here on cancels the saved sale, then its coupon: left to the common end, the coupon's
    // cancellation would mark the sale again and lose its reason.
    if (!pTela.VendaCancelar("CANCELADO PELO TEF")) {
        pPerguntas.Erro("Ocorreu um erro durante o cancelamento da venda!", kCaixa);
        // When the sale cannot be cancelled the coupon is left untouched and the press aborts.
        Abort();
    }
    if (pTela.CupomFiscalAberto())
        fiscal::Ecf_CancelarCupom();
    pTela.HabilitaFechaVenda(true);
    r.Fim = TResultadoFechamento::Fechar;
    // r.Estado is not changed here, so this stage is what marks the saved sale as cancelled.
    OK.Etapa = fetCancelada;
}

void TFecharVendaSessao::CaminhoEcf(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela,
                                    TResultadoFechamento& r)
{
    // Employee withdrawals without a coupon, consignments and other screens leave before the
    // printer is used, so what follows is for till sales only.
    if (OK.ValeSemCupom) {
        pTela.Pedi01AposGravar();
        pTela.ValeImprimir();
        r.Imprimir.push_back(fimVale);
        Fechar(r, OK);
        return;
    }
    if (OK.Consignado) {
        pTela.Pedi01AposGravar();
        r.Imprimir.push_back(fimConsignado);
        // A consignment slip that fails keeps the screen open, and the return slip is then not
        // printed either.
        if (pTela.ConsignadoImprimir()) {
            pTela.ConsignadoDevolucaoImprimir();
            Fechar(r, OK);
        }
        return;
    }
    if (!VendaFrenteCaixa(Cabecalho)) {
        Fechar(r, OK);
        return;
    }
    const TFecharVendaSessaoCabecalho& c = Cabecalho;
    OK.MsgECF = Confirmar_MsgECF(c.CodClie, c.ClienteNome, c.CnpjCpf, c.Vendedor, c.VendedorNome);
    pTela.MensagemMostrar("Aguarde. Imprimindo Cupom...");
    core::TCursorEspera espera;
    // On a retry the coupon is already open with its items, so just the payments are repeated.
    if (!vFecharVenda.CupomAbrir) {
        vFecharVenda.CupomAbertoAgora = false;
    } else {
        // A refusal here stops before the coupon opens, and CupomAbrir stays true, so the next
        // press starts this part again.
        if (!pTela.CartaoValePresente())
            return;
        pTela.PapeisAntesDoCupom();
        if (!pTela.CupomAbrirEVender()) {
            CancelarPeloTef(pPerguntas, pTela, r);
            return;
        }
        // Cleared as soon as the items are on the coupon; left true, a retry after a failed
        // payment would save and sell them again.
        vFecharVenda.CupomAbrir = false;
        vFecharVenda.CupomAbertoAgora = true;
        CupomItensRegistrados = true;
    }
    pTela.HabilitaFechaVenda(false);
    OK.Recibo.clear();
    if (!pTela.Pagamentos(OK.Recibo)) {
        DesfazVendaFalhaPagamento(pPerguntas, pTela, r);
        return;
    }
    OK.Etapa = fetPaga;
    // The payments close the coupon with their last payment; one still open is closed here.
    if (pTela.CupomFiscalAberto() && !pTela.CupomFechar()) {
        CancelarPeloTef(pPerguntas, pTela, r);
        return;
    }
    // The vouchers, stock record and order update wait until the payments are done and the coupon
    // is no longer open.
    pTela.Comprovantes_AposPagamentos();
    pTela.PafEcfAtualizaEstoque();
    pTela.Pedi01AposGravar();
    pTela.HabilitaFechaVenda(true);
    if (shell::vCfg_POSSUI_GAVETA) {
        fiscal::Ecf_AbrirGaveta();
        r.Imprimir.push_back(fimGaveta);
    }
    if (FecharEncomendaAposVenda())
        pTela.FecharEncomenda();
    Fechar(r, OK);
}

void TFecharVendaSessao::FimComum(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela, bool pECF)
{
    pTela.MensagemMostrar("");
    core::Cursor_Espera(false);
    // With pECF, a coupon still open at this point is cancelled. CancelarPeloTef closes its own
    // coupon earlier so as not to reach this.
    if (pECF && pTela.CupomFiscalAberto() && !pTela.CupomCancelarOUltimo())
        pPerguntas.Erro("Ocorreu um erro durante o cancelamento da venda!", kCaixa);
    core::Aguarde_Exibir(false);
    if (pECF) {
        pTela.PafEcfAtualizaEstoque();
        if (!fiscal::PafEcf_ArqRegistroAtualizar())
            pPerguntas.Erro(Confirmar_PafEcfPerdidoTexto(fiscal::SoftwareHouse_Telefone()), kCaixa);
    }
    // Runs on both roads, after the wait box is gone; without the data module there is no
    // transaction to use.
    if (shell::DMMaster)
        FecharVenda_PendentesConfirmar(shell::DMMaster->IBCTransaction_Venda);
    // Comes last, so the screen is handed back after the messages above were answered.
    pTela.TelaDevolver();
}

void TFecharVendaSessao::DesfazVendaFalhaPagamento(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela,
                                                   TResultadoFechamento& r)
{
    // Separates a printer that failed on the vouchers, where the sale is cancelled, from a payment
    // that did not go through, where it stays saved for another try.
    if (vFecharVenda.ImpressoraFalhouNosComprovantes) {
        // The sale's own cancellation is tried only if cancelling the coupon failed, and the error
        // appears only when both fail.
        if (!pTela.CupomCancelarOUltimo() && !pTela.VendaCancelar("CANCELADO")) {
            pPerguntas.Erro("Ocorreu um erro durante o cancelamento da venda!", kCaixa);
            Abort();
        }
        pTela.HabilitaFechaVenda(true);
        r.Fim = TResultadoFechamento::Fechar;
        OK.Etapa = fetCancelada;
        return;
    }
    pTela.HabilitaFechaVenda(true);
    pTela.PagamentoEscolherDeNovo();
    if (vFecharVenda.CartaoNaoEfetuado) {
        pTela.TelaNaFrente();
        pPerguntas.Informacao("Venda com cartão não efetuada. \n\rEscolha outra forma de pagamento.", kCaixa);
    }
    // Keeps the next OK from saving again. On the document road, where no coupon is opened, this
    // is the line that clears it.
    vFecharVenda.CupomAbrir = false;
}

TFecharVendaSessao::TFimComum::~TFimComum()
{
    // FimComum shows boxes and uses the printer and database, so it can raise; an exception must
    // not leave a destructor.
    try {
        Sessao.FimComum(Perguntas, Tela, ECF);
    } catch (...) {
    }
}

TFecharVendaSessao::TFimComum TFecharVendaSessao::FimComumGuardar(core::TPerguntas& pPerguntas,
                                                                 TFecharVendaSessaoTela& pTela, bool pECF)
{
    // The common end runs when this guard is destroyed. Hold it in a local for the whole press, or
    // FimComum runs before the work starts.
    return TFimComum{*this, pPerguntas, pTela, pECF};
}

} // namespace fechamento
