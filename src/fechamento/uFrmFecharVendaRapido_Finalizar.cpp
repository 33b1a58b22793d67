// uFrmFecharVendaRapido_Finalizar.cpp - the quick closing's finishing: the screen's steps handed to
// FinalizarRapido_Executar, the paid-amount check and the rating message.
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "fechamento/uFecharVendaConfirmar.h"
#include "fechamento/uFecharVendaDocumentoDevido.h"
#include "fechamento/uFecharVendaRapidoFinalizar.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fidelidade/Biblioteca.WhatsApp.Free.Php.h"
#include "pagamentos/BibliotecaACBrTEFD.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

namespace {

class TPassosDoRapido : public TFinalizarRapidoPassos {
public:
    TPassosDoRapido(TFrmFecharVendaRapido& f, TFecharVendaSessao& s) : f(f), s(s) {}

    bool ValorPagoConferir() override { return f.ValorPagoConferir(); }
    void CupomPresenteZerar() override
    {
        if (f.vFormVendasCupomPresente)
            f.vFormVendasCupomPresente->ListDesmarcar();
    }
    void BonusAplicar() override
    {
        TFecharVendaBonus b;
        b.FidelidadeCnpjCpf = shell::vPar_Fidelidade_CnpjCpf;
        b.SemBonusComDesconto = shell::vPar_Fidelidade_BonusPorProdutoSemBonusVndComDesc;
        b.ClienteTemCnpjCpfOuFone = !f.vTmpClie01.CnpjCpf().empty() || !f.vTmpClie01.Fone.empty();
        b.Desconto = f.edDesconto->Value();
        b.Bruto = f.TotalBruto->Value();
        b.Liquido = f.TotalLiquido->Value();
        b.BonusPorProduto = f.vTotalVlBonusPoProd01;
        f.vTotalVlBonusPoProd01Liquido = Confirmar_BonusLiquido(b);
    }
    void Bloquear(bool pBloquear) override { core::Entrada_Bloquear(pBloquear); }
    void Aguarde(bool pExibir, const std::string& pTexto) override { core::Aguarde_Exibir(pExibir, pTexto); }
    TResultadoFechamento::TEstado Gravar() override
    {
        if (f.GravaVendaRapida()) {
            s.Cabecalho.Pedido = f.FPedido;
            return TResultadoFechamento::Gravada;
        }
        s.Cabecalho.Pedido = f.vPedidoIncerto;
        return f.vPedidoIncerto.empty() ? TResultadoFechamento::NaoGravada : TResultadoFechamento::Incerta;
    }
    void AutoSaveLimpar() override { f.VendaSalva_ArqAutoSaveLimpar(); }
    void StatusLimpar() override { f.lMensagemOperador->Caption(""); }
    bool Comprovantes(std::string& pRecibo) override { return f.ComprovantesImprimir(&f, pRecibo); }
    void DocumentoLimpar(bool pNumero) override
    {
        if (pNumero)
            f.vNumDocumentoVenda.clear();
        f.vNFeChave.clear();
    }
    bool ItensCopiar() override
    {
        vendas::TfrmVendas* v = vendas::frmVendas;
        if (f.vTmpMovi01.Active())
            f.vTmpMovi01.EmptyDataSet();
        return v && v->cdsCupomMovi01_ListViewToCds(&f, v->Cupom, f.vTmpMovi01, f.FPedido);
    }
    void PdfLimpar() override { f.vArqDFePdf.clear(); }
    bool Consignacao() override { return f.ECF_CupomConsignado(&f); }
    bool PreVendaDistribuidora() override
    {
        vendas::TfrmVendas* v = vendas::frmVendas;
        return v && v->PreVendaImprimir_Distribuidora(&f, f.FPedido, f.VrPago->Value(), f.edDesconto->Value(),
                                                      f.vTmpClie01.Fone3, f.vTmpClie01.Fone2, f.vTmpClie01.Fone,
                                                      f.edCliente->Text());
    }
    bool NFCe(std::string& pRecibo, shell::TFrmVenda_CpfNaNota& pModo) override
    {
        return shell::DMMaster &&
               f.NFCe_Gravar(&f, f.vTmpMovi01, f.vTmpRece01, &shell::DMMaster->Consulta, 0, pRecibo, pModo);
    }
    bool SAT(std::string& pRecibo, shell::TFrmVenda_CpfNaNota& pModo) override
    {
        return shell::DMMaster &&
               f.SAT_Gravar(&f, f.vTmpMovi01, f.vTmpRece01, shell::DMMaster->Consulta, pRecibo, pModo);
    }
    bool DocumentoDevido(std::string& pRecibo, shell::TFrmVenda_CpfNaNota& pModo) override
    {
        return DocumentoDevido_Emitir(&f, shell::vCfg_LOJA, f.FPedido, pRecibo, pModo) != ddFalhou;
    }
    void CrmBonusFinalizar() override { f.CrmBonus_FinalizarCompra(); }
    void Avaliacao() override { f.AvaliacaoWhatsAppEnviar(f.vArqDFePdf); }
    void TefFim() override { pagamentos::TFBibliotecaACBrTEFD::Fim(); }
    void Mensagem(const std::string& pTexto, core::TCaixa pCaixa) override { core::Msg_Informacao(pTexto, pCaixa); }

private:
    TFrmFecharVendaRapido& f;
    TFecharVendaSessao& s;
};

} // namespace

bool TFrmFecharVendaRapido::ValorPagoConferir()
{
    if (FinalizarRapido_ValorPagoSuficiente(VrPago->Value(), TotalLiquido->Value()))
        return true;
    core::Msg_Informacao("Valor pago inferior ao total da venda!", {500, 220});
    return false;
}

TFecharVendaSessao TFrmFecharVendaRapido::Sessao_Ler()
{
    TFecharVendaSessao s;
    TFecharVendaSessaoCabecalho& c = s.Cabecalho;
    c.Loja = shell::vCfg_LOJA;
    c.LojaUF = shell::vLoja01_UF.at(size_t(shell::vCfg_LojaNum));
    c.Pedido = Trim(FPedido);
    c.TipoTela = pForm_TipoTela;
    c.Operador = vOperador_Tmp;
    c.CodClie = Trim(edCodClie->Text());
    c.ClienteNome = edCliente->Text();
    c.CnpjCpf = vTmpClie01.CnpjCpf();
    c.ClienteFone = vTmpClie01.Fone;
    c.ClienteUF = vTmpClie01.UF;
    c.ClienteInscr = Lbl_IE->Caption();
    c.Vendedor = Trim(CodVendedor->Text());
    c.VendedorNome = Vendedor->Text();
    c.Condicao = Trim(CodCondicao->Text());
    c.CondicaoDescricao = Condicao->Text();
    c.Bruto = TotalBruto->Value();
    c.Desconto = edDesconto->Value();
    c.Frete = VlFrete->Value();
    c.Liquido = TotalLiquido->Value();
    c.VrPago = VrPago->Value();
    c.Troco = Troco->Value();
    c.DescontoMarketing = edMarketingDesconto->Value();
    c.CreditoTrocaDesconto = edTroca_CreditoDisponivel_Valor->Value();
    c.CreditoTrocaDocumento = edTroca_CreditoDisponivelNF_Valor->Value();
    c.BonusPorProduto = vTotalVlBonusPoProd01;
    c.Pedi01IsEmpty = vPedi01IsEmpty;
    c.TelaVendasAberta = vendas::frmVendas != nullptr;
    c.CrediarioPodeVender = vCrediarioPodeVender;
    c.CrediarioCamposEmBranco = vCrediariolistCampoBranco;
    s.OK.Area = vTmpArea;
    s.OK.Consignado = vTmpConsignado;
    s.OK.OKJaClicado = !vPedidoGravado.empty() && vPedidoGravado == FPedido;
    s.OK.BonusPorProdutoLiquido = vTotalVlBonusPoProd01Liquido;
    s.OK.NFeChave = vNFeChave;
    s.OK.ArqDFePdf = vArqDFePdf;
    s.Pagamentos = FecharVendaRapido_PagamentosFeitos(cdsFormaPagamento);
    return s;
}

TFinalizarRapidoDados TFrmFecharVendaRapido::FinalizarRapido_Dados()
{
    TFinalizarRapidoDados d;
    d.PagamentosTotal = vTotTipoDoc_TpDocVlTotal;
    // Paid by employee withdrawal (document kind 5).
    d.PagoRetirada = TpDocTotais_Valor(vTotTipoDoc_TpDoc, vTotTipoDoc_TpDocVl, "5");
    d.CupomPresente = cbCupomPresente->Checked();
    d.RetiradasPrintNFCe = shell::vPar_FrenteDeCaixa_RetiradasPrintNFCe;
    d.AutoEscola = shell::vPar_TpNegAutoEscola;
    d.NFCe = shell::vCfg_NFCe;
    d.SAT = shell::vCfg_SAT;
    d.SemNfe = vFecharVendaSemNfe;
    d.EmitirNFe = vEmitirNFe;
    d.GradeComLinhas = cdsFormaPagamento.Active() && !cdsFormaPagamento.IsEmpty();
    d.PerfilWQY = shell::Empresa_Perfil("WQY");
    return FinalizarRapido_DaSessao(Sessao_Ler(), d);
}

void TFrmFecharVendaRapido::spOKClick(TObject*)
{
    if (m_finalizando)
        return;
    struct TVolta {
        bool& b;
        ~TVolta() { b = false; }
    } volta{m_finalizando = true};
    TFecharVendaSessao sessao = Sessao_Ler();
    TPassosDoRapido passos(*this, sessao);
    const TResultadoFechamento r = FinalizarRapido_Confirmar(sessao, FinalizarRapido_Dados(), passos);
    switch (r.Fim) {
    case TResultadoFechamento::Fechar:
        vPedidoGravado.clear();
        vEdtCodClieOld.clear();
        ModalResult(mrOk);
        break;
    case TResultadoFechamento::Abortar:
        // Saved, its payments taken: the next closing of this sale goes on from its document.
        vPedidoGravado = r.Pedido;
        vPedidoGravadoVenda = vVendaSerie;
        ModalResult(mrAbort);
        break;
    case TResultadoFechamento::Ficar:
        // The payments stay; OK finishes again.
        spOK->Visible(true);
        break;
    }
}

void TFrmFecharVendaRapido::AvaliacaoWhatsAppEnviar(const std::string& pArquivoPdf)
{
    if (fidelidade::vWhatsAppMsgAvaliacao.empty())
        return;
    const std::string texto = WhatsAppPosVenda_Texto(
        fidelidade::vWhatsAppMsgAvaliacao, FPedido, shell::vLoja01_CNPJ.at(size_t(shell::vCfg_LojaNum)),
        Vendedor->Text(), edCliente->Text());
    if (pArquivoPdf.empty())
        fidelidade::WhatsApp_EnviarMensagem(vTmpClie01.Fone, texto);
    else
        fidelidade::WhatsApp_EnviarMsgComArquivo(vTmpClie01.Fone, texto, pArquivoPdf);
}

} // namespace fechamento
