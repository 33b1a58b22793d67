// uFecharVendaRapidoNFCe.cpp
#include "fechamento/uFecharVendaRapidoNFCe.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include <algorithm>
#include <cmath>

namespace fechamento {

// Turns a quick-closed sale into the contents of an NFC-e. FecharVendaRapido_NFCeEntrada reduces
// the sale and its items to the amounts the item pass needs, and FecharVendaRapido_NFCeMontar
// fills the document step by step, stopping with false at the first step that fails. The order
// matters there, since the totals are summed from items already in place.
// FecharVendaRapido_NFCeGravar wraps that builder in a callback and hands it to
// FecharVendaNFCe_Gravar.
TNFCeRapidoItensEntrada FecharVendaRapido_NFCeEntrada(const TNFCeRapidoVenda& r, const TNFCeLoja& pLoja,
                                                      const std::vector<TNFCeItem>& pItens)
{
    TNFCeRapidoItensEntrada m;
    const TNFCeVenda& v = r.Venda;
    m.Pedido = v.Pedido;
    m.Loja = v.Loja;
    m.UFLoja = pLoja.UF;
    m.Area = v.Area;
    m.ClienteIsento = v.ClienteIsento;
    const Currency zero;
    const auto abs = [&](Currency c) { return c < zero ? zero - c : c; };
    Currency itens, itensBruto;
    for (const TNFCeItem& i : pItens) {
        // With the setting off, a line of type "5" adds to neither the exchanges nor the items.
        if (i.Tipo == "5" && shell::vCfg_TROCANODESCONTO)
            m.TotalTrocas += abs(i.PrecoTotal);
        else if (i.Tipo == "1") {
            itens += abs(i.PrecoTotal);
            itensBruto += Currency::DeDouble(std::abs(i.Qtdade) * i.PrecoBruto.ToDouble());
        }
    }
    // The gross sum (quantity times gross price, 3 x 2.50 = 7.50) stands in only when the items'
    // own totals add up to zero.
    m.TotalItens = itens != zero ? itens : itensBruto;
    const auto positivo = [&](Currency c) { return c > zero ? c : zero; };
    m.DescontoVenda = positivo(v.Desconto) + positivo(v.CreditoTroca) + positivo(v.MarketingDesconto);
    m.Frete = positivo(v.Frete);
    // A negative discount is a surcharge: -5.00 adds nothing to DescontoVenda and gives an
    // Acrescimo of 5.00.
    m.Acrescimo = v.Desconto < zero ? zero - v.Desconto : zero;
    m.LinhasNormais = r.TotalDaQtLnSoNormal;
    // Gift lines are taken out of the count: 2 promotional + 3 normal - 1 gift = 4.
    m.LinhasContadas = r.TotalDaQtLnSoPromo + r.TotalDaQtLnSoNormal - r.TotalDaQtLnBrinde;
    m.BaseNormal = r.TotalDoCupomSoNormal + m.TotalTrocas;
    m.BaseCupom = r.TotalDoCupom + m.TotalTrocas;
    return m;
}

bool FecharVendaRapido_NFCeMontar(TIBCTransaction& pTransacao, const TNFCeRapidoVenda& r,
                                  const std::vector<TNFCeItem>& pItens, const std::vector<TNFCeParcela>& pParcelas,
                                  const std::string& pNumero, dfe::TNFe& n, core::TPerguntas& pPerguntas)
{
    const TNFCeVenda& v = r.Venda;
    const std::string lojaCod = v.Loja.empty() ? shell::vCfg_LOJA : v.Loja;
    // Keeps the index within 0 to 60 for the lookup below: a code that is not a number gives 0,
    // and 75 gives 60.
    const size_t lojaNum = size_t(std::clamp(core::StrParaInteiroPadrao(lojaCod, 0), 0, 60));
    const int regime = shell::vLojaPar_RegimeTributario.at(lojaNum);
    // Store and customer are only read: on a lookup query of the main connection, outside the sale's steps.
    if (!shell::DMMaster)
        return false;
    TIBCQuery leitura(shell::DMMaster->IBServer);
    TIBCQuery* consulta = &leitura;
    TNFCeLoja loja;
    if (!NFCe_LojaLer(*consulta, lojaCod, loja))
        return false;
    NFCe_Cabecalho(loja, regime, pNumero, n);
    // cNF 0: a random code drawn with the key, never the number.
    n.ide.cNF = 0;
    if (!NFCe_DestPreencher(*consulta, v, loja, n.dest))
        return false;
    TNFCeRapidoItensTotais totais;
    if (!NFCeRapido_ItensMontar(pTransacao, FecharVendaRapido_NFCeEntrada(r, loja, pItens), pItens, n, totais, pPerguntas))
        return false;

    // Every total from the items' values as the XML rounds them; vNFTot only with the IBS/CBS groups.
    dfe::NFe_Totalizar(n);
    n.transp.modFrete = dfe::mfSemFrete;
    // The quick closing's cash rows hold the money handed over, change included.
    NFCe_Pagamentos(v, pParcelas, v.Troco > Currency() ? v.Troco : Currency(), n, {true, true});
    // Runs last, once items, totals and payments are in the document.
    NFCe_RespTecEInfCpl(v, loja, n);
    return true;
}

// Prepares e before handing it over: the sale is copied in, and the builder reads it back from e
// when called.
bool FecharVendaRapido_NFCeGravar(TForm* pForm, const TNFCeRapidoVenda& r, TNFCeEmissao& e, std::string& pRecibo,
                                  shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    e.RecusadaNaoEmitida = true;
    e.Venda = r.Venda;
    core::TPerguntasCaixas caixas(pForm);
    // The lambda refers to r, e and the local caixas, so it is valid only during the
    // FecharVendaNFCe_Gravar call below and must not be run after this function returns.
    e.Montar = [&](TIBCTransaction& tr, const std::string& numero, dfe::TNFe& nfe) {
        // r is const, so a copy takes the updated sale while keeping r's line counts and coupon
        // totals.
        TNFCeRapidoVenda comCpf = r;
        comCpf.Venda = e.Venda;  // with the road's CPF question and receipts
        return FecharVendaRapido_NFCeMontar(tr, comCpf, e.Itens, e.Parcelas, numero, nfe, caixas);
    };
    return FecharVendaNFCe_Gravar(pForm, e, pRecibo, pCpfNaNota);
}

} // namespace fechamento
