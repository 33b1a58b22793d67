// ufrmFecharVenda_Pagamentos.cpp - the closing screen's part of the payments of its saved sale: its buttons, panel,
// header and slips, and the sales screen's, handed to TFecharVendaPagamentosDaVenda, which holds the road.
#include "fechamento/uFecharVendaPagamentosDaVenda.h"
#include "fechamento/uFecharVendaRecibosDaVenda.h"
#include "fechamento/ufrmFecharVenda.h"
#include "fiscal/bibliotecaEcf.h"
#include "pagamentos/ufrmMensagemTEF.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "fechamento/uFecharVendaTelaDeVendas.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

namespace {

// Carries the payments of the closing screen's saved sale. The payment runner knows the form
// through the TFecharVendaPagamentosTela interface, and this adapter turns those calls into form
// calls, receipt calls on an object built over the same form, or free functions that reach the
// sales screen. ProcessaPagamentos builds the adapter, the question boxes and the runner on its
// own stack, so they live for one run and must not be kept after it. Results come back through the
// form's own fields, which the coupon and TEF methods of the form read afterwards.
class TPagamentosDaTela final : public TFecharVendaPagamentosTela {
public:
    explicit TPagamentosDaTela(TfrmFecharVenda& f) : f(f), r(&f, f, f, f.FPedido) {}
    // The form's flag is handed over inverted: with vPedi01IsEmpty true the header is asked for
    // with false.
    TFecharVendaCabecalho Cabecalho() override { return f.Cabecalho(!f.vPedi01IsEmpty, true); }
    void CancelarClicar() override { f.BitBtnCancelar->Click(); }
    void MensagemPainel(const std::string& t) override { f.pnlFormMsgShow(t); }
    void HabilitaFechaVenda(bool b) override { f.HabilitaFechaVenda(b); }
    void TelaFrente() override { f.BringToFront(); }
    void MensagemTefFechar() override
    {
        if (pagamentos::frmMensagemTEF && pagamentos::frmMensagemTEF->Visible())
            pagamentos::MensagemTEF_Exibir(&f, "");
    }
    TVirtualTable* CupomRece01() override { return FecharVenda_CupomRece01(); }
    std::string UltimaVenda() override { return FecharVenda_UltimaVenda(); }
    void UltimaVendaLimpar() override { FecharVenda_UltimaVendaMostrar(""); }
    // Returned by reference, so the runner writes the form's own flag; ComprovantesTefImprimir
    // later passes that same flag to the receipts.
    bool& UsaRelatorioGerencial() override { return f.UsaRelatorioGerencial; }
    Currency TrocaValor() override { return f.vTroca_Vlr; }
    std::string NFeChave() override { return f.vNFeChave; }
    void Vale(const std::string& pCupom) override { r.ECF_CupomVale(pCupom); }
    void DevolucaoConsignado() override { ECF_CupomDevolucaoConsignadoImprimir(&f); }
    void Troca(const std::string& pCupom) override { f.ECF_CupomTroca(&f, pCupom, f.vTroca_Vlr); }
    void VlConcedido(const std::string& pCupom) override { r.ECF_CupomVlConcedido(pCupom); }
    void Crediario() override { r.ECF_CupomCrediario(); }
    void Boleto() override { r.ECF_GerarBoleto(); }
    void ValesPresente() override { f.ValesPresente_Imprimir(); }
    bool CartaoValePresente() override
    {
        // Made on first use and kept in the global, so later sales reuse the same form.
        if (!fiscal::FBibliotecaEcf)
            fiscal::FBibliotecaEcf = NovoForm<fiscal::TFBibliotecaEcf>(Application);
        return fiscal::FBibliotecaEcf->Ecf_CartaoValePresente(&f, shell::DMMaster->Consulta, f.FPedido);
    }
    void CupomPresente() override
    {
        if (f.cbCupomPresente->Checked() && f.frmCupomPresente)
            f.frmCupomPresente->Imprimir(&f, f.FPedido, f.edCodClie->Text(), f.edCliente->Text(),
                                         f.CodVendedor->Text(), f.Vendedor->Text());
    }
    bool FidelidadeBonusUsado() override { return f.ECF_CupomFidelidadeBonusUsado(&f); }
    // Hands the TEF discount back to the form, where IniciaFechaCupom uses it for the coupon's
    // subtotal.
    void Terminado(Currency pTefSomaDesconto) override { f.vTefSomaDesconto = pTefSomaDesconto; }

private:
    TfrmFecharVenda& f;
    const TFecharVendaRecibosDaVenda r;
};

} // namespace

bool TfrmFecharVenda::ProcessaPagamentos(std::string& pReciboCompactado)
{
    // Declared before the runner because locals are destroyed in reverse order: the runner goes
    // first, while the objects it refers to still exist.
    TPagamentosDaTela tela(*this);
    core::TPerguntasCaixas perguntas(this), informacoes;
    TFecharVendaPagamentosDaVenda p(this, perguntas, informacoes, TefDedicado, FPedido, FecharVenda_TelaVendas().Aberta,
                                    vTotalVlBonusPoProd01Liquido, *this, *this, tela, frmParcelasDaVenda);
    return p.ProcessaPagamentos(pReciboCompactado);
}

} // namespace fechamento
