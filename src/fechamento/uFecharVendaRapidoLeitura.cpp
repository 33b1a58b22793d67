// uFecharVendaRapidoLeitura.cpp
#include "fechamento/uFecharVendaRapidoLeitura.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "fechamento/uFecharVendaConfirmar.h"
#include "fechamento/uFecharVendaRapidoCfop.h"
#include "fechamento/uFecharVendaRapidoPagamentos.h"
#include "fidelidade/Biblioteca.WhatsApp.Free.Php.h"
#include "plataforma/vcl/Controls.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"

namespace fechamento {

// Copies the quick closing's controls, its state and the station's settings into the plain
// structures that the finishing and the save work on, and writes their answers back into the
// state. FecharVendaRapido_SessaoLer is the base: FecharVendaRapido_FinalizarDados joins its
// session to the screen's switches, and FecharVendaRapido_VendaDados builds the whole sale on it.
// The steps of TFinalizarRapidoPassosTela hold the same controls and state by reference, so what
// one step stores, such as the net bonus, the document key or the PDF path, is what a later
// session read or step finds.
TFecharVendaSessao FecharVendaRapido_SessaoLer(const TFecharVendaRapidoControles& f, TFecharVendaRapidoEstado& e,
                                               bool pTelaVendasAberta)
{
    TFecharVendaSessao s;
    TFecharVendaSessaoCabecalho& c = s.Cabecalho;
    c.Loja = shell::vCfg_LOJA;
    c.LojaUF = shell::vLoja01_UF.at(size_t(shell::vCfg_LojaNum));
    c.Pedido = Trim(e.FPedido);
    c.TipoTela = e.pForm_TipoTela;
    c.Operador = e.vOperador_Tmp;
    c.CodClie = Trim(f.edCodClie->Text());
    c.ClienteNome = f.edCliente->Text();
    c.CnpjCpf = e.vTmpClie01.CnpjCpf();
    c.ClienteFone = e.vTmpClie01.Fone;
    c.ClienteUF = e.vTmpClie01.UF;
    c.ClienteInscr = f.Lbl_IE->Caption();
    c.Vendedor = Trim(f.CodVendedor->Text());
    c.VendedorNome = f.Vendedor->Text();
    c.Condicao = Trim(f.CodCondicao->Text());
    c.CondicaoDescricao = f.Condicao->Text();
    c.Bruto = f.TotalBruto->Value();
    c.Desconto = f.edDesconto->Value();
    c.Frete = f.VlFrete->Value();
    c.Liquido = f.TotalLiquido->Value();
    c.VrPago = f.VrPago->Value();
    c.Troco = f.Troco->Value();
    c.DescontoMarketing = f.edMarketingDesconto->Value();
    c.CreditoTrocaDesconto = f.edTroca_CreditoDisponivel_Valor->Value();
    c.CreditoTrocaDocumento = f.edTroca_CreditoDisponivelNF_Valor->Value();
    c.BonusPorProduto = e.vTotalVlBonusPoProd01;
    c.Pedi01IsEmpty = e.vPedi01IsEmpty;
    c.TelaVendasAberta = pTelaVendasAberta;
    c.CrediarioPodeVender = e.vCrediarioPodeVender;
    c.CrediarioCamposEmBranco = e.vCrediariolistCampoBranco;
    s.OK.Area = e.vTmpArea;
    s.OK.Consignado = e.vTmpConsignado;
    // True only when the order that FecharVendaRapido_FimAplicar kept on an abort is the one now
    // on screen: "1052" against "1052" gives true. The empty test stops a new sale, where both are
    // still empty, from counting as already saved.
    s.OK.OKJaClicado = !e.vPedidoGravado.empty() && e.vPedidoGravado == e.FPedido;
    // Taken as TFinalizarRapidoPassosTela::BonusAplicar last stored it, not worked out again here.
    s.OK.BonusPorProdutoLiquido = e.vTotalVlBonusPoProd01Liquido;
    s.OK.NFeChave = e.vNFeChave;
    s.OK.ArqDFePdf = e.vArqDFePdf;
    s.Pagamentos = FecharVendaRapido_PagamentosFeitos(e.cdsFormaPagamento);
    return s;
}

// Only the screen's and station's part is filled; the result is complete once
// FinalizarRapido_DaSessao has joined it to a session.
TFinalizarRapidoDados FecharVendaRapido_FinalizarLer(const TFecharVendaRapidoControles& c,
                                                     const TFecharVendaRapidoEstado& e)
{
    TFinalizarRapidoDados d;
    d.PagamentosTotal = e.vTotTipoDoc_TpDocVlTotal;
    // Paid by employee withdrawal (document kind 5).
    d.PagoRetirada = TpDocTotais_Valor(e.vTotTipoDoc_TpDoc, e.vTotTipoDoc_TpDocVl, "5");
    d.CupomPresente = c.cbCupomPresente->Checked();
    d.RetiradasPrintNFCe = shell::vPar_FrenteDeCaixa_RetiradasPrintNFCe;
    d.AutoEscola = shell::vPar_TpNegAutoEscola;
    d.NFCe = shell::vCfg_NFCe;
    d.SAT = shell::vCfg_SAT;
    d.SemNfe = e.vFecharVendaSemNfe;
    d.EmitirNFe = e.vEmitirNFe;
    // Active comes first so that IsEmpty is asked only of an open dataset; a closed one counts as
    // having no rows.
    d.GradeComLinhas = e.cdsFormaPagamento.Active() && !e.cdsFormaPagamento.IsEmpty();
    d.PerfilWQY = shell::Empresa_Perfil("WQY");
    return d;
}

// Adds to a v that already carries the session, so it runs after VendaRapida_DaSessao in
// FecharVendaRapido_VendaDados.
void FecharVendaRapido_VendaLer(const TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e, TVendaRapida& v)
{
    v.PedidoIncerto = e.vPedidoIncerto;
    v.CliePromoId = e.vCliePromoId;
    // An id of zero or less means none and becomes an empty string, not "0"; 7 becomes "7".
    v.IdTab = e.vPedi01IdTab > 0 ? std::to_string(e.vPedi01IdTab) : std::string();
    v.NumNota = e.vNumNota;
    // The number counts only while its panel is visible, so text left in the hidden box does not
    // reach the sale.
    v.NumBoleto = c.Pnl_Boleto->Visible() ? Trim(c.Edt_NumNota->Text()) : std::string();
    v.Pedi01Data = e.vPedi01Data;
    v.Conv_SomaDesc = e.vConv_SomaDesc;
    v.FidelidadeBonusRecuperado = e.vFidelidadeBonusRecuperado;
    v.Cond01Pagto = e.vCond01Pagto;
    v.Cond01Int = e.vCond01Int;
    v.ClieFuncionario = c.lblClie01_Funcionario->Caption();
    v.VlBonus = c.edVlBonus->Value();
    v.PrimeiraCompra = c.cbPrimeiraCompra->Checked();
    // One call fills two fields: the rows come back as the result, and v.Tpg is handed in to be
    // set along the way.
    v.Pagamentos = VendaRapida_Pagamentos(e.cdsFormaPagamento, v.Tpg);
}

// Gathers the inputs and leaves the rule to Confirmar_BonusLiquido. The state is not changed here;
// BonusAplicar stores the result.
Currency FecharVendaRapido_BonusLiquido(const TFecharVendaRapidoControles& c, const TFecharVendaRapidoEstado& e)
{
    TFecharVendaBonus b;
    b.FidelidadeCnpjCpf = shell::vPar_Fidelidade_CnpjCpf;
    b.SemBonusComDesconto = shell::vPar_Fidelidade_BonusPorProdutoSemBonusVndComDesc;
    // Either a document or a phone is enough to identify the customer.
    b.ClienteTemCnpjCpfOuFone = !e.vTmpClie01.CnpjCpf().empty() || !e.vTmpClie01.Fone.empty();
    b.Desconto = c.edDesconto->Value();
    b.Bruto = c.TotalBruto->Value();
    b.Liquido = c.TotalLiquido->Value();
    b.BonusPorProduto = e.vTotalVlBonusPoProd01;
    return Confirmar_BonusLiquido(b);
}

// The kept order number links one showing to the next: it is what FecharVendaRapido_SessaoLer
// compares to tell whether OK was already clicked.
int FecharVendaRapido_FimAplicar(TFecharVendaRapidoEstado& e, const TResultadoFechamento& r)
{
    switch (r.Fim) {
    case TResultadoFechamento::Fechar:
        // With the sale finished, nothing may be resumed, so the next session read starts with OK
        // not yet clicked.
        e.vPedidoGravado.clear();
        e.vEdtCodClieOld.clear();
        return mrOk;
    case TResultadoFechamento::Abortar:
        // Saved, its payments taken: the next closing of this sale goes on from its document.
        e.vPedidoGravado = r.Pedido;
        // Stored together with the order number, so that both describe the same saved sale.
        e.vPedidoGravadoVenda = e.vVendaSerie;
        return mrAbort;
    // The state stays untouched, including an order number kept by an earlier abort.
    case TResultadoFechamento::Ficar: break;
    }
    return -1;
}

// The answer and the entry's code and value are stored even when the check refuses; only the
// return value tells whether to go on.
bool FecharVendaRapido_ConferidoAplicar(TFecharVendaRapidoEstado& e, const TPagamentoConferirResposta& r,
                                        const TPagamentoConferirEntrada& pEntrada)
{
    e.m_conferirACBrPagId = r.ACBrPagId;
    e.m_conferirTpDoc = r.TpDoc;
    e.m_conferirCodigo = pEntrada.Codigo;
    e.m_conferirValor = pEntrada.Valor;
    e.vTmpConsignado = r.Consignado;
    // This can only switch the NF-e off. An accepted payment that allows it leaves the flag as it
    // was, and so does a refused one.
    if (r.Ok && !r.EmitirNFe)
        e.vEmitirNFe = false;
    return r.Ok;
}

void AvaliacaoWhatsAppEnviar(const TFecharVendaRapidoControles& c, const TFecharVendaRapidoEstado& e,
                                       const std::string& pArquivoPdf)
{
    if (fidelidade::vWhatsAppMsgAvaliacao.empty())
        return;
    const std::string texto = WhatsAppPosVenda_Texto(fidelidade::vWhatsAppMsgAvaliacao, e.FPedido,
                                                     shell::vLoja01_CNPJ.at(size_t(shell::vCfg_LojaNum)),
                                                     c.Vendedor->Text(), c.edCliente->Text());
    if (pArquivoPdf.empty())
        fidelidade::WhatsApp_EnviarMensagem(e.vTmpClie01.Fone, texto);
    else
        fidelidade::WhatsApp_EnviarMsgComArquivo(e.vTmpClie01.Fone, texto, pArquivoPdf);
}

// The namespace qualifier is needed: the bare name would find this member, which takes no
// arguments, instead of the free function.
bool TFinalizarRapidoPassosTela::ValorPagoConferir() { return fechamento::ValorPagoConferir(m_c, m_perguntas); }

void TFinalizarRapidoPassosTela::Aguarde(bool pExibir, const std::string& pTexto) { core::Aguarde_Exibir(pExibir, pTexto); }

void TFinalizarRapidoPassosTela::BonusAplicar() { m_e.vTotalVlBonusPoProd01Liquido = FecharVendaRapido_BonusLiquido(m_c, m_e); }

void TFinalizarRapidoPassosTela::Bloquear(bool pBloquear) { core::Entrada_Bloquear(pBloquear); }

// Turns the save's yes or no into three outcomes and puts the matching order number in the
// session. On false, an empty vPedidoIncerto gives NaoGravada and a blank order in the header;
// "1052" there gives Incerta, with 1052 in the header.
TResultadoFechamento::TEstado TFinalizarRapidoPassosTela::Gravar()
{
    if (VendaGravar()) {
        m_s.Cabecalho.Pedido = m_e.FPedido;
        return TResultadoFechamento::Gravada;
    }
    m_s.Cabecalho.Pedido = m_e.vPedidoIncerto;
    return m_e.vPedidoIncerto.empty() ? TResultadoFechamento::NaoGravada : TResultadoFechamento::Incerta;
}

void TFinalizarRapidoPassosTela::AutoSaveLimpar() { vendas::ArqAutoSave_Limpar(m_e.vArqAutoSave); }

void TFinalizarRapidoPassosTela::StatusLimpar() { m_c.lMensagemOperador->Caption(""); }

// The key is dropped in both cases; the document number goes only when pNumero asks for it.
void TFinalizarRapidoPassosTela::DocumentoLimpar(bool pNumero)
{
    if (pNumero)
        m_e.vNumDocumentoVenda.clear();
    m_e.vNFeChave.clear();
}

// Forgets the path only. Until a new one is set, Avaliacao sends its message as text without a
// file.
void TFinalizarRapidoPassosTela::PdfLimpar() { m_e.vArqDFePdf.clear(); }

void TFinalizarRapidoPassosTela::Avaliacao() { AvaliacaoWhatsAppEnviar(m_c, m_e, m_e.vArqDFePdf); }

// Reads the session afresh on every call, so the result reflects the controls at that moment.
TFinalizarRapidoDados FecharVendaRapido_FinalizarDados(const TFecharVendaRapidoControles& c,
                                                       TFecharVendaRapidoEstado& e, bool pTelaVendasAberta)
{
    return FinalizarRapido_DaSessao(FecharVendaRapido_SessaoLer(c, e, pTelaVendasAberta),
                                    FecharVendaRapido_FinalizarLer(c, e));
}

// The order counts: the session fills v first, then the screen's extras are laid over it. The
// document owed is decided from a second, fresh read, not from v.
TVendaRapida FecharVendaRapido_VendaDados(const TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                                          bool pTelaVendasAberta)
{
    TVendaRapida v;
    VendaRapida_DaSessao(FecharVendaRapido_SessaoLer(c, e, pTelaVendasAberta), v);
    FecharVendaRapido_VendaLer(c, e, v);
    v.DocumentoDevido = FinalizarRapido_NFCeDevida(FecharVendaRapido_FinalizarDados(c, e, pTelaVendasAberta));
    const std::string ufLoja = shell::vLoja01_UF.at(size_t(shell::vCfg_LojaNum));
    // A store in SP and a customer without a state give SP on both sides, so the sale is treated
    // as staying within the state.
    const std::string ufCliente = e.vTmpClie01.UF.empty() ? ufLoja : e.vTmpClie01.UF;
    // The two states are copied, but e is captured by reference: the area is read when an item
    // asks for its CFOP, so the state must outlive the returned sale.
    v.ItemCfop = [&e, ufLoja, ufCliente](const std::string& pCst) {
        return RetornaCfop(e.vTmpArea, RetornaCfop_MarcaEcf(), pCst, ufLoja, ufCliente);
    };
    return v;
}

bool ValorPagoConferir(const TFecharVendaRapidoControles& c, core::TPerguntas& pPerguntas)
{
    // The comparison belongs to FinalizarRapido_ValorPagoSuficiente; this function adds only the
    // message on refusal.
    if (FinalizarRapido_ValorPagoSuficiente(c.VrPago->Value(), c.TotalLiquido->Value()))
        return true;
    pPerguntas.Informacao("Valor pago inferior ao total da venda!", {500, 220});
    return false;
}

} // namespace fechamento
