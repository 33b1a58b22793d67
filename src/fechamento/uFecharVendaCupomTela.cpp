// uFecharVendaCupomTela.cpp
#include "fechamento/uFecharVendaCupomTela.h"
#include "farmacia/uDmTrnCentre.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "shell/uConfiguracaoEstacao.h"
#include "vendas/GanchosVendas.h"

namespace fechamento {

// Turns the closing screen's controls and kept state into the plain structs that the coupon, TEF
// receipt and quote code takes, so that code need not know the screen. The station's part is
// fetched first where there is one, and the sale's values are laid over it. The functions read the
// controls, settings and EtapaPagamentoCupom at the moment of the call, so those must be up to
// date beforehand.
TFecharVendaCupomPedido FecharVendaCupomTela_Pedido(const TFecharVendaControles& c, const TFecharVendaCamposEstado& e,
                                                    const std::string& pPedido)
{
    TFecharVendaCupomPedido p;
    p.Pedido = pPedido;
    p.Cliente = e.vTmpClie01;
    p.ClienteNome = c.edCliente->Text();
    p.TotalLiquido = c.TotalLiquido->Value();
    p.MostrarErros = fiscal::Ecf_MostrarErro;
    return p;
}

TFecharVendaCupomVenda FecharVendaCupomTela_Venda()
{
    TFecharVendaCupomVenda v;
    v.PromocaoDesconto = vendas::Ganchos_PromocaoDesconto();
    // The pointer is tested first because the module may not exist; the flag is then false.
    v.ConvenioConsultado = farmacia::DmTrnCentre && farmacia::DmTrnCentre->ConsultaFeita(nullptr, false);
    return v;
}

TFecharVendaCupomDesconto FecharVendaCupomTela_Desconto(const TFecharVendaControles& c,
                                                        const TFecharVendaCamposEstado& e, Currency pTefSomaDesconto,
                                                        Currency pTrocaNoCupom)
{
    // Must come first: it assigns the whole struct and would wipe sale values set earlier.
    TFecharVendaCupomDesconto d = FecharVendaCupom_DescontoDaEstacao();
    d.Desconto = c.edDesconto->Value();
    d.TefSomaDesconto = pTefSomaDesconto;
    d.ConvenioSomaDesc = e.vConv_SomaDesc;
    d.TrocaNoCupom = pTrocaNoCupom;
    return d;
}

TFecharVendaCupomPagamento FecharVendaCupomTela_Pagamento(const TFecharVendaControles& c,
                                                          const TFecharVendaCamposEstado& e,
                                                          const std::string& pPedido, const std::string& pForma,
                                                          Currency pValor, Currency pTrocaValor)
{
    TFecharVendaCupomRodape r = FecharVendaCupom_RodapeDaEstacao();
    r.Pedido = pPedido;
    r.Vendedor = c.Vendedor->Text();
    r.OlhoNoImposto = e.vMsgECF_MovDeOlhoNoImposto;

    TFecharVendaCupomPagamento p;
    p.Forma = pForma;
    p.Valor = pValor;
    // The global step is read here, so it has to be changed before the last payment is built, or
    // the coupon stays open.
    p.Ultimo = EtapaPagamentoCupom != "I";
    p.TrocaNoDesconto = shell::vCfg_TROCANODESCONTO;
    p.TrocaValor = pTrocaValor;
    // Composed after the order, seller and tax message are in r, since later changes to r would
    // not reach the text. It is built for intermediate payments too, although
    // FecharVendaCupom_Pagar uses it on the last one only.
    p.Rodape = RodapeMontar(r);
    return p;
}

TFecharVendaTefVenda FecharVendaCupomTela_Tef(const std::string& pPedido, const std::string& pNumeroCupom)
{
    TFecharVendaTefVenda v;
    v.Pedido = pPedido;
    v.NumeroCupom = pNumeroCupom;
    v.PafEcfHomologado = vendas::Ganchos_PafEcfHomologado();
    return v;
}

TOrcamentoMatricial FecharVendaCupomTela_Orcamento(const TFecharVendaControles& c, const std::string& pPedido)
{
    TOrcamentoMatricial o = OrcamentoMatricial_DaEstacao();
    o.Pedido = pPedido;
    o.ClienteCodigo = c.edCodClie->Text();
    o.ClienteNome = c.edCliente->Text();
    o.Vendedor = c.Vendedor->Text();
    return o;
}

} // namespace fechamento
