// uFecharVendaRapidoNFCe.cpp
#include "fechamento/uFecharVendaRapidoNFCe.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include <algorithm>

namespace fechamento {

TNFCeRapidoMontantes FecharVendaRapido_NFCeMontantes(const TNFCeRapidoVenda& r, const std::vector<TNFCeItem>& pItens)
{
    TNFCeRapidoMontantes m;
    const Currency zero;
    const auto abs = [&](Currency c) { return c < zero ? zero - c : c; };
    Currency itens, itensBruto;
    for (const TNFCeItem& i : pItens) {
        if (i.Tipo == "5" && shell::vCfg_TROCANODESCONTO)
            m.TotalTrocas += abs(i.PrecoTotal);
        else if (i.Tipo == "1") {
            itens += abs(i.PrecoTotal);
            itensBruto += Currency::DeDouble(std::abs(i.Qtdade) * i.PrecoBruto.ToDouble());
        }
    }
    m.TotalItens = itens != zero ? itens : itensBruto;
    const TNFCeVenda& v = r.Venda;
    const auto positivo = [&](Currency c) { return c > zero ? c : zero; };
    m.DescontoVenda = positivo(v.Desconto) + positivo(v.CreditoTroca) + positivo(v.MarketingDesconto);
    m.Desconto = m.DescontoVenda + m.TotalTrocas;
    m.Frete = positivo(v.Frete);
    m.Acrescimo = v.Desconto < zero ? zero - v.Desconto : zero;
    m.Troco = positivo(v.Troco);
    m.LinhasNormais = r.TotalDaQtLnSoNormal;
    m.LinhasContadas = r.TotalDaQtLnSoPromo + r.TotalDaQtLnSoNormal - r.TotalDaQtLnBrinde;
    m.BaseNormal = r.TotalDoCupomSoNormal + m.TotalTrocas;
    m.BaseCupom = r.TotalDoCupom + m.TotalTrocas;
    return m;
}

bool FecharVendaRapido_NFCeMontar(TIBCTransaction& pTransacao, const TNFCeRapidoVenda& r,
                                  const std::vector<TNFCeItem>& pItens, const std::vector<TNFCeParcela>& pParcelas,
                                  const std::string& pNumero, const TNFCeRapidoItens& pItensPassar, dfe::TNFe& n)
{
    core::TTransacaoEscopo t(pTransacao, core::Retendo);
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    const TNFCeVenda& v = r.Venda;
    const std::string lojaCod = v.Loja.empty() ? shell::vCfg_LOJA : v.Loja;
    const size_t lojaNum = size_t(std::clamp(core::StrParaInteiroPadrao(lojaCod, 0), 0, 60));
    const int regime = shell::vLojaPar_RegimeTributario.at(lojaNum);
    TNFCeLoja loja;
    if (!NFCe_LojaLer(q, lojaCod, loja))
        return false;
    NFCe_Cabecalho(loja, regime, pNumero, n);
    // cNF 0: a random code drawn with the key, never the number.
    n.ide.cNF = 0;
    if (!NFCe_DestPreencher(q, v, loja, n.dest))
        return false;

    const TNFCeRapidoMontantes m = FecharVendaRapido_NFCeMontantes(r, pItens);
    if (!pItensPassar || !pItensPassar(q, r, m, pItens, loja, regime, n))
        return false;  // the step rolls back
    if (!t.Confirmar())
        return false;

    // Every total from the items' values as the XML rounds them; vNFTot only with the IBS/CBS groups.
    dfe::NFe_Totalizar(n);
    n.transp.modFrete = dfe::mfSemFrete;
    // The quick closing's cash rows hold the money handed over, change included.
    NFCe_Pagamentos(v, pParcelas, m.Troco, n.pag, {true, true, true});
    NFCe_RespTecEInfCpl(v, loja, n);
    return true;
}

bool FecharVendaRapido_NFCeGravar(TForm* pForm, const TNFCeRapidoVenda& r, TNFCeEmissao& e,
                                  const TNFCeRapidoItens& pItensPassar, std::string& pRecibo,
                                  shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    e.RecusadaNaoEmitida = true;
    e.Venda = r.Venda;
    e.Montar = [&](TIBCTransaction& tr, const std::string& numero, dfe::TNFe& nfe) {
        TNFCeRapidoVenda comCpf = r;
        comCpf.Venda = e.Venda;  // with the road's CPF question and receipts
        return FecharVendaRapido_NFCeMontar(tr, comCpf, e.Itens, e.Parcelas, numero, pItensPassar, nfe);
    };
    return FecharVendaNFCe_Gravar(pForm, e, pRecibo, pCpfNaNota);
}

} // namespace fechamento
