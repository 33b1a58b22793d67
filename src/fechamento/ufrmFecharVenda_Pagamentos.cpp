// ufrmFecharVenda_Pagamentos.cpp - the closing screen's payments of a saved sale: its fields and the installments
// screen handed to TFecharVendaPagamentos, which holds the road, and its answer shown.
#include "fechamento/uFecharVendaPagamentos.h"
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/uFecharVendaCamposTela.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/uFecharVendaSessao.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaPerguntas.h"
#include "fidelidade/bibliotecaFidelidade.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/uDmEcf.h"
#include "pagamentos/ufrmMensagemTEF.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

namespace {

// The station's and the screen's values the payments read.
TFecharVendaPagamentosDados PagamentosDados(TfrmFecharVenda& f)
{
    TFecharVendaPagamentosDados d = PagamentosDados_DaEstacao();
    d.VendasAberta = vendas::frmVendas != nullptr;
    d.TefTag = f.TefDedicado ? int(f.TefDedicado->Tag()) : 0;
    d.Pedido = f.FPedido;
    d.NumeroCupom = vNumDocFiscal;
    if (frmParcelasDaVenda) {
        d.TipoDocTroca = frmParcelasDaVenda->vTipoDocTroca_Codigo;
        d.TiposDoc = frmParcelasDaVenda->vTiposDoc;
    }
    FecharVenda_PagamentosLer(f, d);
    return d;
}

// The screen's boxes, made before the road that asks through them.
struct PerguntasDaTela {
    core::TPerguntasCaixas Perguntas;
    explicit PerguntasDaTela(TForm* pDono) : Perguntas(pDono) {}
};

// A payments road of its own for one TEF answer or list, its questions over pChamadoPeloForm.
struct TTefDaTela : private PerguntasDaTela, public TFecharVendaPagamentos {
    TTefDaTela(TfrmFecharVenda& f, TForm* pChamadoPeloForm)
        : PerguntasDaTela(pChamadoPeloForm),
          TFecharVendaPagamentos(pChamadoPeloForm, Perguntas, f.TefDedicado, PagamentosDados(f))
    {
    }
};

class TPagamentosDaTela : private PerguntasDaTela, public TFecharVendaPagamentos {
public:
    TPagamentosDaTela(TfrmFecharVenda& f, TForm* pChamadoPeloForm)
        : PerguntasDaTela(&f), TFecharVendaPagamentos(pChamadoPeloForm, Perguntas, f.TefDedicado, PagamentosDados(f)),
          m_f(f)
    {
        Ler();
    }
    // What the road leaves for the OK flow, on every way out.
    ~TPagamentosDaTela() override
    {
        m_f.VendaComCartao = VendaComCartao;
        m_f.vTefSomaDesconto = TefSomaDesconto;
    }

protected:
    void Informar(const std::string& t, int l, int a) override
    {
        if (frmParcelasDaVenda)
            frmParcelasDaVenda->BringToFront();
        core::Msg_Informacao(t, {l, a});
    }

    bool ParcelasMostrarDeNovo(const std::string&) override
    {
        // The rows as the cashier left them, in one step.
        const auto regravar = [this](const std::vector<TFecharVendaParcela>& p) {
            return Rece01_Regravar(shell::DMMaster->IBCTransaction_Venda, m_f.Cabecalho(!m_f.vPedi01IsEmpty, true),
                                   m_f.FPedido, p);
        };
        if (!frmParcelasDaVenda ||
            !frmParcelasDaVenda->PagamentosMostrarDeNovo(&m_f, m_f.vTotalVlBonusPoProd01Liquido, regravar))
            return false;
        Ler();
        return true;
    }

    void MensagemTefFechar() override
    {
        if (pagamentos::frmMensagemTEF && pagamentos::frmMensagemTEF->Visible())
            pagamentos::MensagemTEF_Exibir(m_form, "");
    }
    void ParcelaMarcar(const std::string& pParcela) override
    {
        if (frmParcelasDaVenda)
            frmParcelasDaVenda->ParcelaMarcar(pParcela);
    }
    void CancelarClicar() override { m_f.BitBtnCancelar->Click(); }
    void AguardeFechar() override { core::Aguarde_Exibir(false); }
    void MensagemPainel(const std::string& t) override { m_f.pnlFormMsgShow(t); }
    void HabilitaFechaVenda(bool b) override { m_f.HabilitaFechaVenda(b); }
    void TelaFrente() override
    {
        if (!frmParcelasDaVenda || !frmParcelasDaVenda->FrenteSeVisivel())
            m_f.BringToFront();
    }

    void ParcelaFechar(const std::string& pParcela) override
    {
        if (frmParcelasDaVenda)
            frmParcelasDaVenda->PagamentoFechar(pParcela, Parcelas);
    }

    void CupomRece01Atualizar(const TParcelaLinha& l) override
    {
        if (vendas::frmVendas)
            CupomRece01_TefAtualizar(vendas::frmVendas->cdsCupomRece01, l);
    }

    TRece01Venda Rece01Venda() override
    {
        TRece01Venda v = Rece01Venda_DoCabecalho(m_f.Cabecalho(!m_f.vPedi01IsEmpty, true), m_f.FPedido);
        if (frmParcelasDaVenda)
            v.CondicaoMultipla = false;
        return v;
    }

    bool VendaCancelar() override
    {
        if (!fiscal::DmEcf)
            fiscal::DmEcf = NovoForm<fiscal::TDmEcf>(Application);
        std::string pedido = vendas::frmVendas ? Trim(vendas::frmVendas->lblUltimaVenda->Caption()) : std::string();
        if (pedido.empty())
            pedido = m_f.FPedido;
        // The header as closed before it is cancelled; a write that failed was told, and the sale is cancelled
        // from the type its save gave it.
        Pedi01TipoFinal_Gravar(shell::DMMaster->IBCTransaction_Venda, m_f.Cabecalho(!m_f.vPedi01IsEmpty, true),
                               m_f.FPedido);
        if (!fiscal::DmEcf->DbPedi01_CancelarVendaTotal(&m_f, shell::DMMaster->executa, true, shell::vCodUsr, "",
                                                         "CANCELADO PELO TEF", pedido,
                                                         shell::DMMaster->IBCTransaction_Venda))
            return false;
        // A cancelled sale is no last sale of the till.
        if (vendas::frmVendas && Trim(vendas::frmVendas->lblUltimaVenda->Caption()) == pedido)
            vendas::frmVendas->lblUltimaVenda->Caption("");
        return true;
    }

    bool LinkComprovante(const TParcelaLinha& p, const std::string& pCodigo, std::string& pTexto) override
    {
        return m_f.TipoDoc_LinkComprovante(&m_f, m_dados.Loja, m_dados.Pedido, p.Parcela, pCodigo, p.Valor, pTexto);
    }

    bool IniciaFechaCupom() override { return m_f.IniciaFechaCupom(m_form); }
    bool FechaCupomNovo(const std::string& pForma, Currency pValor) override
    {
        return m_f.FechaCupomNovo(m_form, pForma, pValor);
    }
    bool ComprovantesTefImprimir(std::string& pRecibo) override
    {
        return m_f.ComprovantesTefImprimir(Lista(), pRecibo);
    }

    // On a fiscal-printer station the OK flow closes the coupon and prints these slips after it.
    bool SlipsAposOCupom() const { return m_dados.FiscalPrinter; }

    void SlipsAposPagamentos(bool pComVale) override
    {
        if (SlipsAposOCupom())
            return;
        m_valeImpresso = pComVale;
        if (pComVale)
            m_f.ECF_CupomVale(m_form, m_dados.NumeroCupom);
        m_f.ECF_CupomDevolucaoConsignadoImprimir(m_form);
        m_f.ECF_CupomTroca(m_form, m_dados.NumeroCupom, m_f.vTroca_Vlr);
        m_f.ECF_CupomVlConcedido(m_form, m_dados.NumeroCupom);
    }

    bool SlipsNFCe() override
    {
        if (!fiscal::FBibliotecaEcf)
            fiscal::FBibliotecaEcf = NovoForm<fiscal::TFBibliotecaEcf>(Application);
        if (!fiscal::FBibliotecaEcf->Ecf_CartaoValePresente(&m_f, shell::DMMaster->Consulta, m_f.FPedido))
            return false;
        fidelidade::Fidelidade_ImprimirBonus(m_form, m_f.FPedido, m_dados.NumeroCupom, m_f.edCliente->Text(),
                                             m_f.vTmpClie01.CnpjCpf(), m_f.lblClie01_Funcionario->Caption(),
                                             m_f.vTotalVlBonusPoProd01Liquido, m_dados.TotalLiquido);
        if (m_f.cbCupomPresente->Checked() && m_f.frmCupomPresente)
            m_f.frmCupomPresente->Imprimir(m_form, m_f.FPedido, m_f.edCodClie->Text(), m_f.edCliente->Text(),
                                           m_f.CodVendedor->Text(), m_f.Vendedor->Text());
        m_f.ECF_GerarBoleto(m_form);
        m_f.ValesPresente_Imprimir();
        return true;
    }

    void SlipsFimComum(bool pComVale) override
    {
        if (SlipsAposOCupom())
            return;
        if (pComVale && !m_valeImpresso)
            m_f.ECF_CupomVale(m_form, m_dados.NumeroCupom);
        m_f.ECF_CupomCrediario(m_form);
    }

    bool FidelidadeBonusUsado() override { return m_f.ECF_CupomFidelidadeBonusUsado(m_form); }
    bool ConveniosVendaConfirmar() override { return m_f.ConveniosVendaConfirmar(m_form); }
private:
    void Ler()
    {
        if (frmParcelasDaVenda)
            frmParcelasDaVenda->PagamentosLer(Pagamentos, Parcelas);
    }

    TfrmFecharVenda& m_f;
    bool m_valeImpresso = false;
};

} // namespace

bool TfrmFecharVenda::ProcessaPagamentos(std::string& pReciboCompactado)
{
    return ProcessaPagamentos(this, pReciboCompactado);
}

bool TfrmFecharVenda::ProcessaPagamentos(TForm* pChamadoPeloForm, std::string& pReciboCompactado)
{
    const bool r = TPagamentosDaTela(*this, pChamadoPeloForm).Executar(pReciboCompactado);
    vFecharVenda.CartaoNaoEfetuado = !r && VendaComCartao;
    return r;
}

bool TfrmFecharVenda::TefRespConfirmar(TForm* pChamadoPeloForm, pagamentos::TTefResp& pResp)
{
    return TTefDaTela(*this, pChamadoPeloForm).TefRespConfirmar(pResp);
}

bool TfrmFecharVenda::TefRespCancelar(TForm* pChamadoPeloForm, pagamentos::TTefResp& pResp)
{
    return TTefDaTela(*this, pChamadoPeloForm).TefRespCancelar(pResp);
}

bool TfrmFecharVenda::TefConfirmarTodos(TForm* pChamadoPeloForm, const pagamentos::TListaTefResp& pLista)
{
    return TTefDaTela(*this, pChamadoPeloForm).TefConfirmarTodos(pLista);
}

bool TfrmFecharVenda::TefCancelarTodos(TForm* pChamadoPeloForm, const pagamentos::TListaTefResp& pLista)
{
    return TTefDaTela(*this, pChamadoPeloForm).TefCancelarTodos(pLista);
}

bool TfrmFecharVenda::ConveniosVendaConfirmar(TForm*)
{
    // The programs' confirmations come with the pharmacy work; a sale that queried none passes at once.
    return true;
}

} // namespace fechamento
