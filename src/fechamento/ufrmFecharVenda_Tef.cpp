// ufrmFecharVenda_Tef.cpp - the closing screen's TEF receipts and the closing of its fiscal-printer coupon: the
// screen's fields read and handed to uFecharVendaTefComprovantes and uFecharVendaCupomFechar.
#include "fechamento/ufrmFecharVenda.h"
#include "core/bibliotecaPerguntas.h"
#include "farmacia/uDmTrnCentre.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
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
    TFecharVendaCupomDesconto d;
    d.Desconto = edDesconto->Value();
    d.TefSomaDesconto = vTefSomaDesconto;
    d.ConvenioSomaDesc = vConv_SomaDesc;
    d.TrocaNoCupom = vTrocaNoCupom;
    d.TrocaNoDesconto = shell::vCfg_TROCANODESCONTO;
    d.TrnCentreConsultada = farmacia::DmTrnCentre && farmacia::DmTrnCentre->ConsultaFeita(nullptr, false);
    core::TPerguntasCaixas perguntas(this);
    return FecharVendaCupom_Subtotalizar(perguntas, d, CupomItensRegistrados);
}

bool TfrmFecharVenda::FechaCupomNovo(TForm*, const std::string& sForma, Currency sValor)
{
    TFecharVendaCupomRodape r;
    r.EcfAtivo = fiscal::vEcf_Ativo;
    r.Md5 = fiscal::Md5_TodosExe;
    r.PafEcfHomologado = vendas::Ganchos_PafEcfHomologado();
    r.Pedido = FPedido;
    r.Vendedor = Vendedor->Text();
    r.OlhoNoImposto = vMsgECF_MovDeOlhoNoImposto;
    const int loja = shell::Loja_Indice(shell::vCfg_LOJA);
    if (loja > 0 && size_t(loja) < shell::vLoja01_ObsEcf.size())
        r.ObsEcf = shell::vLoja01_ObsEcf[size_t(loja)];
    r.MsgIf = shell::vCfg_MSG_IF;
    r.SoftwareHouse = fiscal::SoftwareHouse_RazaoSocial();
    r.Telefone = fiscal::SoftwareHouse_Telefone();
    r.Colunas = fiscal::NFCePrint_Colunas(this, 48);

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
