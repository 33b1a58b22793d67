// uFrmVendasFechar.cpp
#include "vendas/uFrmVendasFechar.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uEmpresaPerfil.h"
#include <algorithm>

namespace vendas {

// Takes a sale into its closing and interprets what comes back. Fechamento_Entrega packs the
// sale's identifiers and totals, and the modal result of the closing is mapped by
// Fechamento_Destino to the screen's next step. TrnCentre_Acertar sends the coupon's lines,
// corrects them from the answers and lists the accepted ones again. The FormaDePagto routines turn
// payment conditions into installment lines and rebuild the panel's table only when those lines
// differ from the ones last shown, which the caller keeps.
int Fechamento_Operador(int pOperadorDoFechamento, int pUsuario)
{
    return pOperadorDoFechamento == 0 ? pUsuario : pOperadorDoFechamento;
}

TVendasFechamentoEntrega Fechamento_Entrega(const TVendasFechamentoVenda& pVenda, int pUsuario)
{
    TVendasFechamentoEntrega e;
    e.pForm_TipoTela = pVenda.TipoTela;
    // An operator text that yields 0 falls back to pUsuario, so the closing gets the current user
    // when the sale names no operator.
    e.vOperador_Tmp = Fechamento_Operador(core::StrParaInteiroPadrao(pVenda.Operador, 0), pUsuario);
    e.TotalCupomTmp = pVenda.Totais.TotalDoCupom;
    e.vCodUsuario_Desconto = pVenda.CodUsr_DescNoItem;
    e.vPedi01IdTab = pVenda.Pedi01IdTab;
    e.FPedido = pVenda.Pedido;
    e.vNumNota = pVenda.Comanda;
    e.vConv_TDesconto = pVenda.Totais.Conv_TDesconto;
    e.vConv_TPrecoClienteAVista = pVenda.Totais.Conv_TPrecoClienteAVista;
    e.vConv_TPrecoClienteAReceber = pVenda.Totais.Conv_TPrecoClienteAReceber;
    e.vConv_TSubsidio = pVenda.Totais.Conv_TSubsidio;
    e.vConv_TReenbolso = pVenda.Totais.Conv_TReenbolso;
    // The cheapest-item campaign and the type-"X" promotions reach the closing as one discount.
    e.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto = pVenda.DescCampEmProm_Tipo + pVenda.DescCampEmProm_TipoX;
    e.vArqAutoSave = pVenda.ArqAutoSave;
    e.vVendaSerie = pVenda.Serie;
    return e;
}

bool Fechamento_ComoDevolucao(Currency pTotalDoCupom)
{
    // Rounding comes before the comparison, so a remainder below half a cent counts as zero: 0.004
    // is treated as a return, 0.01 as a sale. An exact zero is a return too.
    return core::Arredonda(pTotalDoCupom.ToDouble(), 2) <= 0;
}

bool Fechamento_Inacabado(int pModalResult)
{
    return pModalResult == 2 || pModalResult == 3 || pModalResult == 7;
}

bool Fechamento_AtualizarECommerce(int pModalResult, bool pEncomendas)
{
    return pModalResult == 1 || pEncomendas;
}

bool Fechamento_CancelarPedido(int pModalResult, bool pEncomendas)
{
    // All conditions must hold, and a vEmpresa containing "ZOFRE" is left out even when the
    // profile matches.
    return pEncomendas && pModalResult == 2 && shell::Empresa_Perfil("ZKX") &&
           shell::vEmpresa.find("ZOFRE") == std::string::npos;
}

// Results other than 2, 3 and 7 are concluded. For the unfinished ones pEncomendas is decided
// first and pRapido then has no effect: result 7 with pEncomendas gives fdNovaVenda, while without
// it the same result gives fdContinuar or fdPerguntar.
TFechamentoDestino Fechamento_Destino(int pModalResult, bool pRapido, bool pEncomendas)
{
    if (!Fechamento_Inacabado(pModalResult))
        return fdConcluida;
    if (pEncomendas)
        return Fechamento_CancelarPedido(pModalResult, pEncomendas) ? fdCancelarPedido : fdNovaVenda;
    return pRapido ? fdContinuar : fdPerguntar;
}

void Fechamento_EscolhasCopiar(const TVendasFechamentoEscolhas& pEscolhas, bool pRapido, TQPlaca& pQPlaca)
{
    // A quick closing leaves the seller and the description already in pQPlaca as they were;
    // customer and condition are copied in both cases.
    if (!pRapido) {
        pQPlaca.vQPlacaVENDEDOR = pEscolhas.CodVendedor;
        pQPlaca.vQPlacaDESCRICAO = pEscolhas.cbxFormaDePagto;
    }
    pQPlaca.vQPlacaCODFORN = pEscolhas.edCodClie;
    pQPlaca.vQPlacaCONDICAO = pEscolhas.CodCondicao;
}

// ---- TRN Centre settlement

namespace {

Currency MoedaFechar(double v) { return Currency::DeDouble(v); }

// What every item sent to the program carries of its line.
TTrnCentreItem ItemDaLinha(const TCupomLinha& l)
{
    TTrnCentreItem i;
    i.CodProd = l.CodProd();
    i.Numero = l.Numero();
    i.Ean = Trim(l.Ean);
    i.Un = l.Un;
    i.Qtdade = l.Qtdade.ToDouble();
    return i;
}

} // namespace

TTrnCentreItem TrnCentre_Item(const TCupomLinha& l)
{
    TTrnCentreItem i = ItemDaLinha(l);
    const Currency precoLiq = l.ConvPrecoLiq;
    // The agreement's values apply only if an earlier answer filled ConvPmc and the line is not
    // sold below the agreed net price. With 8.00 agreed, a line at 8.00 uses them, while one at
    // 7.50 is sent with its own price.
    if (l.ConvPmc != 0 && !(l.Preco < precoLiq)) {
        i.Desconto = MoedaFechar(l.ConvDescPerc);
        i.PrecoClienteAVista = l.ConvPrecoARecNaLoja;
        // The subsidy is the part of the net price not collected at the counter: 8.00 net with
        // 5.00 paid in the store leaves 3.00.
        i.Subsidio = precoLiq - i.PrecoClienteAVista;
        i.PrecoVenda = precoLiq;
        i.Pmc = MoedaFechar(l.ConvPmc);
        return i;
    }
    i.PrecoClienteAVista = l.Preco;
    i.Pmc = l.Venda;
    // A line without list price has no discount to tell (the quotient would be a division by zero).
    i.Desconto = l.Venda == Currency() ? Currency() : l.Preco / l.Venda * Currency(100);
    i.PrecoVenda = l.Preco;
    return i;
}

TTrnCentreAcerto TrnCentre_LinhaAcertar(TCupomLinha& l, const TTrnCentreResposta& r)
{
    // Status "41" removes a line only if an earlier answer had authorized a quantity for it;
    // otherwise the line stays unchanged.
    if (r.Status == "41" && l.ConvQt > 0)
        return taExcluir;
    if (r.Status != "00")
        return taInalterada;
    const Currency autorizada = MoedaFechar(r.Qtdade);
    // Quantity and price can only go down: with 3 on the line, an authorized 2 gives 2, but an
    // authorized 5 leaves 3.
    if (autorizada < l.Qtdade)
        l.Qtdade = autorizada;
    if (r.PrecoLiquido < l.Preco)
        l.Preco = r.PrecoLiquido;
    // Computed after both corrections, since it depends on the final quantity and price.
    l.Total = Cupom_TotalDaLinha(l.Qtdade, l.Preco);
    // The answer's figures are kept as received, even where the line keeps a lower quantity or
    // price; TrnCentre_Item reads them at the next sending.
    l.ConvQt = r.Qtdade;
    l.ConvPmc = r.PrecoBruto.ToDouble();
    l.ConvPrecoLiq = r.PrecoLiquido;
    l.ConvDescPerc = r.Desconto.ToDouble();
    l.ConvPrecoARecNaLoja = r.VlRecolherAVista;
    return taAtualizada;
}

// Prices come from the answer but the quantity from the line, so this must follow
// TrnCentre_LinhaAcertar, which may have lowered it.
TTrnCentreItem TrnCentre_ItemAcertado(const TCupomLinha& l, const TTrnCentreResposta& r)
{
    TTrnCentreItem i = ItemDaLinha(l);
    i.Desconto = r.Desconto;
    i.Subsidio = r.PrecoLiquido - r.VlRecolherAVista;
    i.PrecoClienteAVista = r.VlRecolherAVista;
    i.PrecoVenda = r.PrecoLiquido;
    i.Pmc = r.PrecoBruto;
    return i;
}

TTrnCentreResultado TrnCentre_Acertar(TCupomFiscal& pCupom, const TTrnCentrePassos& p)
{
    p.IniciarVenda();
    for (const TCupomLinha& l : pCupom.Linhas())
        if (!Trim(l.Ean).empty())
            p.ItemAdicionar(TrnCentre_Item(l));
    // A failure at this point leaves the coupon untouched, because lines are corrected only from
    // the answers read below.
    if (!p.Efetivar())
        return trFalhou;

    // Starts the list anew so that it holds only the lines accepted with their corrected values.
    // Efetivar is not called for this second list here.
    p.IniciarVenda();
    // Runs backwards because Excluir shifts the later lines down; going forwards would skip the
    // line after each removed one. The reference l must not be used once its line is removed.
    for (int i = pCupom.Count() - 1; i >= 0; --i) {
        TCupomLinha& l = pCupom.Linha(i);
        TTrnCentreResposta r;
        const std::string ean = Trim(l.Ean);
        // Lines without an EAN or without an answer stay in the coupon but are not part of the
        // second list.
        if (ean.empty() || !p.Resposta(ean, r))
            continue;
        switch (TrnCentre_LinhaAcertar(l, r)) {
        case taExcluir:
            pCupom.Excluir(i);
            break;
        case taAtualizada:
            p.ItemAdicionar(TrnCentre_ItemAcertado(l, r));
            break;
        case taInalterada:
            break;
        }
    }
    return pCupom.Vazio() ? trSemItens : trAcertado;
}

// ---- payment-condition panel

std::vector<TPagtoLinha> FormaDePagto_Linhas(std::vector<TCondicaoPagto> pCondicoes, Currency pTotalDoCupom,
                                             Currency pTotalDoCupomSoNormal, Currency pConv_TDesconto,
                                             bool pNaoPermitirDescontoEmPromocao, std::vector<Currency>& pValores)
{
    // Sorting by installments decides which condition wins when several share a description: the
    // later one overwrites the text, so the highest Pagto is shown. With 1, 3 and 6 under one
    // name, the 6X line remains.
    std::stable_sort(pCondicoes.begin(), pCondicoes.end(),
                     [](const TCondicaoPagto& a, const TCondicaoPagto& b) { return a.Pagto < b.Pagto; });
    // One entry per condition, each holding the coupon total before any adjustment.
    pValores.assign(pCondicoes.size(), pTotalDoCupom);
    // When promotions allow no further discount, the percentage applies to the normally priced
    // items only; the agreement discount is taken off the base in both cases.
    const Currency base = (pNaoPermitirDescontoEmPromocao ? pTotalDoCupomSoNormal : pTotalDoCupom) - pConv_TDesconto;
    std::vector<TPagtoLinha> linhas;
    for (const TCondicaoPagto& c : pCondicoes) {
        // The sign is turned: on a base and total of 100.00, a Percentual of -10 gives an
        // adjustment of 10.00 and a total of 90.00, while 5 gives -5.00 and 105.00.
        const Currency ajuste = MoedaFechar(-c.Percentual * base.ToDouble() / 100);
        const Currency total = pTotalDoCupom - ajuste;
        // A condition saved without installments is paid at once: one installment, never a division by zero.
        const Currency parcela = Currency::DeFracao(total.Bruto(), std::max(1, c.Pagto));
        const std::string texto = IntToStr(c.Pagto) + "X" + core::FormataMoeda(parcela);
        const std::string promocao = c.Promocao == "S" ? "0" : "-1";
        const auto mesma = std::find_if(linhas.begin(), linhas.end(),
                                        [&](const TPagtoLinha& l) { return l.Descricao == c.Descr; });
        if (mesma != linhas.end()) {
            mesma->parcela = texto;
            mesma->promocao = promocao;
        } else
            linhas.push_back({c.Descr, promocao, texto});
    }
    // The installment order has served its purpose once the names are merged; the panel is listed
    // by description.
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const TPagtoLinha& a, const TPagtoLinha& b) { return a.Descricao < b.Descricao; });
    return linhas;
}

void FormaDePagto_Condicoes(TDataSet& c, TMemDataSet& pCondicoes)
{
    // Cleared before the test, so an inactive source leaves an empty table and not the previous
    // conditions.
    pCondicoes.EmptyTable();
    if (!c.Active())
        return;
    for (c.First(); !c.Eof(); c.Next()) {
        pCondicoes.Append();
        pCondicoes.FieldByName("pagto").AsInteger(c.FieldByName("PAGTO").AsInteger());
        pCondicoes.FieldByName("PERCENTUAL").AsFloat(c.FieldByName("PERCENTUAL").AsFloat());
        pCondicoes.FieldByName("PROMOCAO").AsString(c.FieldByName("PROMOCAO").AsString());
        pCondicoes.FieldByName("DESCR").AsString(c.FieldByName("DESCR").AsString());
        pCondicoes.Post();
    }
}

void FormaDePagto_Mostrar(TDataSet& pCond01, TMemDataSet& pPagto, const TCupomTotais& pTotais,
                          bool pNaoPermitirDescontoEmPromocao, std::vector<Currency>& pValores,
                          std::vector<TPagtoLinha>& pMostradas)
{
    std::fill(pValores.begin(), pValores.end(), Currency());
    std::vector<TCondicaoPagto> condicoes;
    for (pCond01.First(); !pCond01.Eof(); pCond01.Next())
        condicoes.push_back({pCond01.FieldByName("pagto").AsInteger(), pCond01.FieldByName("PERCENTUAL").AsFloat(),
                             pCond01.FieldByName("PROMOCAO").AsString(), pCond01.FieldByName("DESCR").AsString()});
    const std::vector<TPagtoLinha> linhas =
        FormaDePagto_Linhas(condicoes, pTotais.TotalDoCupom, pTotais.TotalDoCupomSoNormal, pTotais.Conv_TDesconto,
                            pNaoPermitirDescontoEmPromocao, pValores);
    const auto igual = [](const TPagtoLinha& a, const TPagtoLinha& b) {
        return a.Descricao == b.Descricao && a.promocao == b.promocao && a.parcela == b.parcela;
    };
    // The row count is checked besides the remembered lines, so a table emptied elsewhere is
    // rebuilt even if pMostradas still matches.
    if (pPagto.RecordCount() == int(linhas.size()) &&
        std::equal(linhas.begin(), linhas.end(), pMostradas.begin(), pMostradas.end(), igual)) {
        // Unchanged lines need no rebuild; only the cursor goes back to the first row, as it does
        // after a rebuild.
        if (pPagto.RecNo() != 1)
            pPagto.First();
        return;
    }
    pPagto.DisableControls();
    pPagto.EmptyTable();
    for (const TPagtoLinha& l : linhas) {
        pPagto.Append();
        pPagto.FieldByName("Descricao").AsString(l.Descricao);
        pPagto.FieldByName("promocao").AsString(l.promocao);
        pPagto.FieldByName("parcela").AsString(l.parcela);
        pPagto.Post();
    }
    pPagto.First();
    pPagto.EnableControls();
    // Remembered only after the table is filled, so the next call compares with what the table
    // really holds.
    pMostradas = linhas;
    // Painted when the entry is done, once: processing the pending messages here repainted the screen at every
    // step of a scan and handed the keys of the next scan to a field still disabled.
}

TVendasFechamento& VendasFechamento()
{
    // Created at the first call and shared by all callers until the program ends, so its contents
    // carry over from one sale to the next unless they are reset.
    static TVendasFechamento f;
    return f;
}

} // namespace vendas
