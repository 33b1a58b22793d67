// ufrmFecharVenda_Tef.cpp - the closing screen's TEF receipts and the closing of its fiscal-printer coupon: the
// screen's fields read and handed to uFecharVendaTefComprovantes and uFecharVendaCupomFechar.
#include "fechamento/ufrmFecharVenda.h"
#include "core/bibliotecaPerguntas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "vendas/GanchosVendas.h"

namespace fechamento {

bool TfrmFecharVenda::ComprovantesTefImprimir(const pagamentos::TListaTefResp& pLista, std::string& pReciboCompactado)
{
    TFecharVendaTefVenda v;
    v.Pedido = FPedido;
    v.NumeroCupom = vNumDocFiscal;
    v.PafEcfHomologado = vendas::Ganchos_PafEcfHomologado();
    core::TPerguntasCaixas perguntas(this);
    return FecharVendaTef_ComprovantesImprimir(this, perguntas, pLista, v, UsaRelatorioGerencial, pReciboCompactado);
}

bool TfrmFecharVenda::IniciaFechaCupom(TForm*)
{
    TFecharVendaCupomDesconto d = FecharVendaCupom_DescontoDaEstacao();
    d.Desconto = edDesconto->Value();
    d.TefSomaDesconto = vTefSomaDesconto;
    d.ConvenioSomaDesc = vConv_SomaDesc;
    d.TrocaNoCupom = vTrocaNoCupom;
    core::TPerguntasCaixas perguntas(this);
    return FecharVendaCupom_Subtotalizar(perguntas, d, CupomItensRegistrados);
}

bool TfrmFecharVenda::FechaCupomNovo(TForm*, const std::string& sForma, Currency sValor)
{
    TFecharVendaCupomRodape r = FecharVendaCupom_RodapeDaEstacao();
    r.Pedido = FPedido;
    r.Vendedor = Vendedor->Text();
    r.OlhoNoImposto = vMsgECF_MovDeOlhoNoImposto;

    TFecharVendaCupomPagamento p;
    p.Forma = sForma;
    p.Valor = sValor;
    p.Ultimo = EtapaPagamentoCupom != "I";
    p.TrocaNoDesconto = shell::vCfg_TROCANODESCONTO;
    p.TrocaValor = vTroca_Vlr;
    p.Rodape = RodapeMontar(r);
    core::TPerguntasCaixas perguntas(this);
    return FecharVendaCupom_Pagar(perguntas, p);
}

} // namespace fechamento
