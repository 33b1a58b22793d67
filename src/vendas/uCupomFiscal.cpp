// uCupomFiscal.cpp
#include "vendas/uCupomFiscal.h"
#include "core/bibliotecaNumeros.h"
#include "core/uFrmMensagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDmPedido.h"
#include <algorithm>
#include <stdexcept>

namespace vendas {

namespace {

// Keeps the coupon's lines and running totals, and turns them into texts for the list, the labels
// and the recovery file. Adicionar prices a line and adds it to Totais; Recalcular later counts
// the lines again, skipping those whose stamp in m_toques is not newer than its last run.
// Removing, sorting, merging or replacing lines goes through Estruturar, which moves the shared
// clock m_relogio and so forces a full count. TCupomVisto reads the same clock to tell a screen
// which lines differ from what it last saw. Changes are announced through Mudou once the new state
// is in place.
const TCupomColunaDef cColunas[ccQuantidadeDeColunas] = {
    {"Codigo", 84},        {"Descrição", 212},     {"Un", 30},          {"Qt", 75},
    {"Vl. Uni", 80},       {"Vl. Total", 90},      {"VENDA", 0},        {"PROMOCAO", 0},
    {"CUSTO", 0},          {"Pro", 38},            {"PARAM_DESC_PROD_MAX", 0}, {"Ambiente", 0},
    {"Ncm", 0},            {"Ean", 0},             {"ProdIcm", 0},      {"Icmi", 0},
    {"Cst", 0},            {"Icm.Reducao", 0},     {"ConvQt", 0},       {"ConvPmc", 0},
    {"ConvPrecoLiq", 0},   {"ConvDescPerc", 0},    {"ConvPrecoARecNaLoja", 0}, {"Refe", 100},
    {"ControlarLote", 0},  {"IdLote", 0},          {"VlBonusPorProd01", 0}, {"QtdaAtacado", 0},
    {"VendaAtacado", 0},   {"Ncm_Cest", 0},        {"lkProd01NcmTaxa_Fcp", 0}, {"Prescritor", 0},
    {"Cid", 0},            {"NNotifMed", 0},       {"DPrescrMed", 0},   {"UsoProlongado", 0},
    {"DescItem_SN", 0},    {"PedidoTroca", 0},     {"DescontoTipo", 0}, {"Artigo", 0},
    {"DB", 0},             {"ProdPai", 0},
};

std::string Texto2(Currency v) { return core::FormataCurrCasas(2, v); }
std::string TextoPreco(Currency v) { return core::FormataPelasCasas(v.ToDouble()); }
std::string TextoFloat(double v) { return core::FloatParaTexto(v); }

Currency LerCurr(const std::string& t) { return core::StrParaCurrency(t); }
// Rounds on reading because these columns are shown with two decimals, so the stored value and the
// shown one agree.
Currency LerCurr2(const std::string& t) { return Currency::DeDouble(core::Arredonda(LerCurr(t).ToDouble(), 2)); }
double LerFloat(const std::string& t) { return core::TextoParaFloatPadrao(t, 0); }

// Added, recounted and merged lines are all multiplied here, so their totals are rounded alike.
Currency Mult(Currency q, Currency p) { return Cupom_TotalDaLinha(q, p); }

Currency Curr2(double v) { return Currency::DeDouble(core::Arredonda(v, 2)); }

// The totals of one line, as the addition and the recalculation count them: pTotal its total, pNormal the price
// the promotion totals count against and pTotalNormal the quantity at that price (nullptr: none counted).
void Acumular(TCupomTotais& t, const TCupomLinha& l, Currency pTotal, const Currency* pNormal,
              const Currency* pTotalNormal)
{
    const Currency total = pTotal;
    t.TotalDaQuantidade += l.Qtdade;
    t.TotalDoCupom += total;
    // With no normal price there is nothing to compare with, so only the quantity and the total
    // count.
    if (!pNormal)
        return;
    t.TotalDoCupomPromocao += total;
    t.TotalDoCupomNormal += *pTotalNormal;
    // A price that differs from the normal one in either direction counts as promotion. For 2
    // units at 8 against a normal 10, TotalDoCupomPromocao and TotalDoCupomSoPromocao grow by 16
    // and TotalDoCupomNormal by 20.
    if (l.Preco != *pNormal) {
        t.TotalDoCupomSoPromocao += total;
        // A line with a negative quantity lowers the sums above but is not counted as a line.
        if (l.Qtdade > Currency())
            ++t.TotalDaQtLnSoPromo;
    } else {
        t.TotalDoCupomSoNormal += total;
        if (l.Qtdade > Currency())
            ++t.TotalDaQtLnSoNormal;
    }
    // A zero price counts as a gift on top of the promotion or normal count, whatever the
    // quantity.
    if (l.Preco == Currency())
        ++t.TotalDaQtLnBrinde;
}

// The sums that the lines' shares add up: a line's share added (pSinal 1) or taken back (-1).
void Somar(TCupomTotais& t, const TCupomTotais& d, int pSinal)
{
    // A sum missing from this list would never reach m_soma. TotalDoDescPorPromo is left out
    // because Recalcular derives it from two of the sums.
    for (auto campo : {&TCupomTotais::TotalDaQuantidade, &TCupomTotais::TotalDoCupom,
                       &TCupomTotais::TotalDoCupomPromocao, &TCupomTotais::TotalDoCupomNormal,
                       &TCupomTotais::TotalDoCupomSoPromocao, &TCupomTotais::TotalDoCupomSoNormal,
                       &TCupomTotais::TotalDoDescProdMax, &TCupomTotais::Conv_TDesconto, &TCupomTotais::Conv_TSubsidio})
        t.*campo += d.*campo * pSinal;
    // The line counts need a loop of their own, since their member pointers have another type than
    // the Currency ones.
    for (auto campo : {&TCupomTotais::TotalDaQtLnSoPromo, &TCupomTotais::TotalDaQtLnSoNormal,
                       &TCupomTotais::TotalDaQtLnBrinde})
        t.*campo += d.*campo * pSinal;
}

std::string Esquerda(const std::string& s, size_t largura)
{
    // Pads on the left and never cuts: at width 3, "12" becomes " 12" and "1234" stays whole.
    return s.size() >= largura ? s : std::string(largura - s.size(), ' ') + s;
}

} // namespace

const TCupomColunaDef& CupomColuna(int pColuna)
{
    // CupomLinha_Texto, CupomLinha_DefinirTexto and Ordenar rely on this throw to refuse an
    // unknown column.
    if (pColuna < 0 || pColuna >= ccQuantidadeDeColunas)
        throw std::out_of_range("Coluna do cupom inexistente: " + IntToStr(pColuna));
    return cColunas[pColuna];
}

TCupomOrdem vCupomFiscal_Ordem;

int Cupom_CompararTextos(const std::string& a, const std::string& b)
{
    const std::string x = LowerCase(a), y = LowerCase(b);
    // Compares as text, not as numbers, so in an amount column "10" comes before "9".
    return x < y ? -1 : y < x ? 1 : 0;
}

// A second click on the same column reverses it, and another column starts ascending: from column
// 0, clicks on 3, 3 and 5 give 3 ascending, 3 descending, 5 ascending.
void CupomOrdem_Clicar(TCupomOrdem& pOrdem, int pColuna)
{
    if (pColuna == pOrdem.Coluna) {
        pOrdem.Descendente = !pOrdem.Descendente;
        return;
    }
    pOrdem.Coluna = pColuna;
    pOrdem.Descendente = false;
}

TCupomCores Cupom_CoresDaLinha(const TCupomLinha& pLinha, int pIndice)
{
    // The promotion mark wins over the alternating background, in which index 0 is grey.
    if (pLinha.Pro == "X")
        return {RGB(255, 47, 47), clWhite};
    return {pIndice % 2 == 0 ? RGB(243, 243, 243) : clWhite, clWindowText};
}

// Pro is not saved, since CupomEntrada_Linha works it out again from the price and the promotion.
TArqAutoSaveMovi01 CupomLinha_ArqAutoSave(const TCupomLinha& l)
{
    TArqAutoSaveMovi01 a;
    a.Codigo = l.Codigo;
    // A line that came without the bare description falls back to the shown one, which may already
    // carry the reference.
    a.Descr = l.DescricaoProduto.empty() ? l.Descricao : l.DescricaoProduto;
    a.Un = l.Un;
    a.Qt = l.Qtdade.ToDouble();
    a.Preco = l.Preco;
    a.PrecoTotal = l.Total;
    a.Prod01_Venda = l.Venda;
    a.Prod01_Promocao = l.Promocao;
    a.PCusto = l.Custo;
    // The fraction is saved rather than the amount, because Adicionar multiplies it again by the
    // line's normal total.
    a.DescProdMax = Currency::DeDouble(l.DescProdMaxFracao);
    a.Ambiente = l.Ambiente;
    a.Ncm = l.Ncm;
    a.EAN = l.Ean;
    a.Prod01_ProdIcm = Currency::DeDouble(l.ProdIcm);
    a.Prod01_Icmi = Currency::DeDouble(l.Icmi);
    a.Prod01_SitTrib = l.Cst;
    a.Prod01_IcmReducao = Currency::DeDouble(l.IcmReducao);
    a.ConvQtdade = Currency::DeDouble(l.ConvQt);
    a.ConvPmc = Currency::DeDouble(l.ConvPmc);
    a.ConvPrecoLiq = l.ConvPrecoLiq;
    a.ConvDescPerc = Currency::DeDouble(l.ConvDescPerc);
    a.ConvPrecoARecNaLoja = l.ConvPrecoARecNaLoja;
    a.Prod01_Refe = l.Refe;
    a.Prod01_ControlarLote = l.ControlarLote;
    a.IdLote = l.IdLote;
    a.QtEmb = l.QtdaAtacado;
    a.VendaAtacado = l.VendaAtacado.ToDouble();
    a.Prod01NcmCest = l.NcmCest;
    a.Prod01NcmTaxa_Fcp = Currency::DeDouble(l.NcmTaxaFcp);
    a.Prescritor = l.Prescritor;
    a.Cid = l.Cid;
    a.NNotifMed = l.NNotifMed;
    a.DPrescrMed = l.DPrescrMed;
    a.UsoProlongado = l.UsoProlongado;
    a.PedidoTroca = l.PedidoTroca;
    a.DescontoTipo = l.DescontoTipo;
    a.Prod01_Artigo = l.Artigo;
    a.Prod01Pai = l.ProdPai;
    return a;
}

// Recalcular compares the returned pointer with that of its last run, so the functions are static:
// the same kind of screen gives the same address and keeps the partial count possible. For a
// screen type not listed here the result is nullptr, and the promotion figures are not counted.
const std::function<Currency(const TCupomLinha&)>* Cupom_PrecoNormal(const std::string& pTipoTela)
{
    static const std::function<Currency(const TCupomLinha&)> venda = [](const TCupomLinha& l) { return l.Venda; };
    static const std::function<Currency(const TCupomLinha&)> custo = [](const TCupomLinha& l) { return l.Custo; };
    if (pTipoTela == shell::TipoTela_VendaFrenteCaixa || pTipoTela == shell::TipoTela_Encomenda ||
        pTipoTela == shell::TipoTela_Orcamento)
        return &venda;
    // Here the normal price is the cost, so a line whose price differs from its cost counts as
    // promotion.
    if (pTipoTela == shell::TipoTela_LocacaoReserva)
        return &custo;
    return nullptr;
}

Currency Cupom_TotalDaLinha(Currency pQtdade, Currency pPreco)
{
    return Currency::DeDouble(core::MultiplicaArredondando(2, pQtdade.ToDouble(), pPreco.ToDouble()));
}

// Each column's format is paired with a reader in CupomLinha_DefinirTexto, and Ordenar sorts by
// these texts; a change of format has to be weighed against both.
std::string CupomLinha_Texto(const TCupomLinha& l, int c)
{
    switch (c) {
    case ccCodigo: return l.Codigo;
    case ccDescricao: return l.Descricao;
    case ccUn: return l.Un;
    case ccQt: return core::CurrParaTexto(l.Qtdade);
    case ccVlUni: return TextoPreco(l.Preco);
    case ccVlTotal: return Texto2(l.Total);
    case ccVenda: return Texto2(l.Venda);
    case ccPromocao: return Texto2(l.Promocao);
    case ccCusto: return Texto2(l.Custo);
    case ccPro: return l.Pro;
    case ccDescProdMax: return Texto2(l.DescProdMax);
    case ccAmbiente: return l.Ambiente;
    case ccNcm: return l.Ncm;
    case ccEan: return l.Ean;
    case ccProdIcm: return TextoFloat(l.ProdIcm);
    case ccIcmi: return TextoFloat(l.Icmi);
    case ccCst: return l.Cst;
    case ccIcmReducao: return TextoFloat(l.IcmReducao);
    case ccConvQt: return TextoFloat(l.ConvQt);
    case ccConvPmc: return TextoFloat(l.ConvPmc);
    case ccConvPrecoLiq: return core::CurrParaTexto(l.ConvPrecoLiq);
    case ccConvDescPerc: return TextoFloat(l.ConvDescPerc);
    case ccConvPrecoARecNaLoja: return core::CurrParaTexto(l.ConvPrecoARecNaLoja);
    case ccRefe: return l.Refe;
    case ccControlarLote: return l.ControlarLote;
    case ccIdLote: return l.IdLote;
    case ccVlBonusPorProd01: return core::CurrParaTexto(l.VlBonusPorProd01);
    case ccQtdaAtacado: return TextoFloat(l.QtdaAtacado);
    case ccVendaAtacado: return TextoPreco(l.VendaAtacado);
    case ccNcmCest: return l.NcmCest;
    case ccNcmTaxaFcp: return TextoFloat(l.NcmTaxaFcp);
    case ccPrescritor: return l.Prescritor;
    case ccCid: return l.Cid;
    case ccNNotifMed: return l.NNotifMed;
    case ccDPrescrMed: return l.DPrescrMed;
    case ccUsoProlongado: return l.UsoProlongado;
    case ccDescItemSN: return l.DescItemSN;
    case ccPedidoTroca: return l.PedidoTroca;
    case ccDescontoTipo: return l.DescontoTipo;
    case ccArtigo: return l.Artigo;
    case ccDB: return l.DB;
    case ccProdPai: return l.ProdPai;
    // CupomColuna throws for a column out of range. A column added to the table without a case
    // here would give an empty text.
    default: CupomColuna(c); return {};
    }
}

// Changes just the one field. After a new quantity or price, Total keeps its old value until
// Contar works it out again.
void CupomLinha_DefinirTexto(TCupomLinha& l, int c, const std::string& t)
{
    switch (c) {
    case ccCodigo: l.Codigo = t; break;
    case ccDescricao: l.Descricao = t; break;
    case ccUn: l.Un = t; break;
    case ccQt: l.Qtdade = LerCurr(t); break;
    case ccVlUni: l.Preco = LerCurr(t); break;
    case ccVlTotal: l.Total = LerCurr2(t); break;
    case ccVenda: l.Venda = LerCurr2(t); break;
    case ccPromocao: l.Promocao = LerCurr2(t); break;
    case ccCusto: l.Custo = LerCurr2(t); break;
    case ccPro: l.Pro = t; break;
    case ccDescProdMax: l.DescProdMax = LerCurr2(t); break;
    case ccAmbiente: l.Ambiente = t; break;
    case ccNcm: l.Ncm = t; break;
    case ccEan: l.Ean = t; break;
    case ccProdIcm: l.ProdIcm = LerFloat(t); break;
    case ccIcmi: l.Icmi = LerFloat(t); break;
    case ccCst: l.Cst = t; break;
    case ccIcmReducao: l.IcmReducao = LerFloat(t); break;
    case ccConvQt: l.ConvQt = LerFloat(t); break;
    case ccConvPmc: l.ConvPmc = LerFloat(t); break;
    case ccConvPrecoLiq: l.ConvPrecoLiq = LerCurr(t); break;
    case ccConvDescPerc: l.ConvDescPerc = LerFloat(t); break;
    case ccConvPrecoARecNaLoja: l.ConvPrecoARecNaLoja = LerCurr(t); break;
    case ccRefe: l.Refe = t; break;
    case ccControlarLote: l.ControlarLote = t; break;
    case ccIdLote: l.IdLote = t; break;
    case ccVlBonusPorProd01: l.VlBonusPorProd01 = LerCurr(t); break;
    case ccQtdaAtacado: l.QtdaAtacado = LerFloat(t); break;
    case ccVendaAtacado: l.VendaAtacado = LerCurr(t); break;
    case ccNcmCest: l.NcmCest = t; break;
    case ccNcmTaxaFcp: l.NcmTaxaFcp = LerFloat(t); break;
    case ccPrescritor: l.Prescritor = t; break;
    case ccCid: l.Cid = t; break;
    case ccNNotifMed: l.NNotifMed = t; break;
    case ccDPrescrMed: l.DPrescrMed = t; break;
    case ccUsoProlongado: l.UsoProlongado = t; break;
    case ccDescItemSN: l.DescItemSN = t; break;
    case ccPedidoTroca: l.PedidoTroca = t; break;
    case ccDescontoTipo: l.DescontoTipo = t; break;
    case ccArtigo: l.Artigo = t; break;
    case ccDB: l.DB = t; break;
    case ccProdPai: l.ProdPai = t; break;
    default: CupomColuna(c); break;
    }
}

void TCupomFiscal::DefinirTexto(int pLinha, int pColuna, const std::string& pTexto)
{
    CupomLinha_DefinirTexto(Linha(pLinha), pColuna, pTexto);
    Mudou();
}

// Takes the line by value so it can round it and then move it into the list. On an empty coupon, 3
// units with Venda 10, Preco 8 and a fraction of 0.1 give a normal total of 30, Total 24,
// DescProdMax 3 and TotalDoDescPorPromo 6.
void TCupomFiscal::Adicionar(TCupomLinha l, double pDescProdMaxFracao)
{
    // The columns of two decimals hold what they show.
    l.Venda = Curr2(l.Venda.ToDouble());
    l.Promocao = Curr2(l.Promocao.ToDouble());
    l.Custo = Curr2(l.Custo.ToDouble());
    // Uses Venda after its rounding, so the normal total matches the price shown. The addition
    // counts against Venda on any screen, while Recalcular counts against the price function it is
    // given.
    const Currency normal = Mult(l.Qtdade, l.Venda);
    l.Total = Mult(l.Qtdade, l.Preco);
    l.DescProdMax = Curr2(normal.ToDouble() * pDescProdMaxFracao);
    l.DescProdMaxFracao = pDescProdMaxFracao;
    Acumular(Totais, l, l.Total, &l.Venda, &normal);
    Totais.TotalDoDescPorPromo = Totais.TotalDoCupomNormal - Totais.TotalDoCupomPromocao;
    Totais.TotalDoDescProdMax += l.DescProdMax;
    m_linhas.push_back(std::move(l));
    // m_toques runs parallel to m_linhas, one stamp per line. The fresh stamp gets the line
    // counted by the next Recalcular, and m_estrutura stays as it is because the older lines kept
    // their places.
    m_toques.push_back(++m_relogio);
    Mudou();
}

// Must run after m_linhas has changed, as it sizes the stamps to the lines. The new tick is later
// than any past count or look, so Recalcular and TCupomVisto go through every line again.
void TCupomFiscal::Estruturar()
{
    m_toques.assign(m_linhas.size(), ++m_relogio);
    m_estrutura = m_relogio;
}

// Totais is not reduced here; it still includes the removed line until Recalcular runs.
void TCupomFiscal::Excluir(int pLinha)
{
    Linha(pLinha);
    m_linhas.erase(m_linhas.begin() + pLinha);
    Estruturar();
    Mudou();
}

void TCupomFiscal::Limpar()
{
    m_linhas.clear();
    Estruturar();
    Totais = TCupomTotais();
    Mudou();
}

void TCupomFiscal::Substituir(const TCupomFiscal& pOutro)
{
    // Copying a coupon onto itself would change nothing, yet would stamp every line and announce a
    // change.
    if (&pOutro == this)
        return;
    m_linhas = pOutro.m_linhas;
    // The other coupon's stamps belong to its own clock and cannot be compared with this one's, so
    // they are made anew.
    Estruturar();
    Totais = pOutro.Totais;
    T5IgualT1 = pOutro.T5IgualT1;
    Mudou();
}

// Keeps a line's products as long as everything they depend on is unchanged. A new input to the
// formulas has to join this comparison, or an old result would be returned.
const TCupomFiscal::TParcela& TCupomFiscal::Parcela(TParcela& p, const TCupomLinha& l, Currency pNormal)
{
    // The rounding setting is part of the comparison, so switching it makes the products be worked
    // out again.
    const bool arredonda = core::vArredondarMultiplicacao;
    if (p.Contada && p.Arredondada == arredonda && p.Qtdade == l.Qtdade && p.Preco == l.Preco && p.Normal == pNormal &&
        p.ConvQt == l.ConvQt && p.ConvPmc == l.ConvPmc && p.ConvPrecoLiq == l.ConvPrecoLiq &&
        p.ConvPrecoARecNaLoja == l.ConvPrecoARecNaLoja)
        return p;
    // Overwriting the record also clears its mark of being summed, so Descontar has to take the
    // old share back first. With ConvPmc 20, ConvPrecoLiq 15, ConvPrecoARecNaLoja 5 and ConvQt 2,
    // the two program figures are 10 and 20.
    p = {true,
         arredonda,
         l.Qtdade,
         l.Preco,
         pNormal,
         l.ConvQt,
         l.ConvPmc,
         l.ConvPrecoLiq,
         l.ConvPrecoARecNaLoja,
         Mult(l.Qtdade, l.Preco),
         Mult(l.Qtdade, pNormal),
         (Currency::DeDouble(l.ConvPmc) - l.ConvPrecoLiq) * Currency::DeDouble(l.ConvQt),
         (l.ConvPrecoLiq - l.ConvPrecoARecNaLoja) * Currency::DeDouble(l.ConvQt),
         false,
         {},
         {},
         {}};
    return p;
}

// Expects the line's former share to be out of m_soma already, through Descontar or a full reset;
// otherwise the line would count twice.
void TCupomFiscal::Contar(size_t i, const std::function<Currency(const TCupomLinha&)>* pPrecoNormal)
{
    TCupomLinha& l = m_linhas[i];
    const Currency normal = pPrecoNormal ? (*pPrecoNormal)(l) : Currency();
    TParcela& p = m_parcelas[i];
    Parcela(p, l, normal);
    // The line is stamped only when its total really changes, so TCupomVisto does not look again
    // at lines that stayed the same.
    if (l.Total != p.Total) {
        l.Total = p.Total;
        m_toques[i] = ++m_relogio;
    }
    p.Soma = TCupomTotais();
    Acumular(p.Soma, l, p.Total, pPrecoNormal ? &normal : nullptr, &p.TotalNormal);
    // The maximum discount is taken as stored on the line, not worked out from the new quantity.
    p.Soma.TotalDoDescProdMax = l.DescProdMax;
    p.Soma.Conv_TDesconto = p.ConvDesconto;
    p.Soma.Conv_TSubsidio = p.ConvSubsidio;
    // The first 8 characters name the item, so "12345678K15" and "12345678" add up under one key.
    p.Item = l.Codigo.substr(0, 8);
    p.QtItem = l.Qtdade;
    p.Somada = true;
    Somar(m_soma, p.Soma, 1);
    auto& item = m_porItem[p.Item];
    item.first += p.QtItem;
    // The number of lines is kept beside the quantity because a sum of zero does not mean the item
    // is gone: 1 sold and 1 returned also give zero.
    ++item.second;
    m_itensMudados.push_back(p.Item);
}

// Takes back what was added, from the share and item kept in the record. The line itself may have
// changed its code or quantity since.
void TCupomFiscal::Descontar(size_t i)
{
    TParcela& p = m_parcelas[i];
    if (!p.Somada)
        return;
    Somar(m_soma, p.Soma, -1);
    auto item = m_porItem.find(p.Item);
    if (item != m_porItem.end()) {
        item->second.first -= p.QtItem;
        if (--item->second.second <= 0)
            m_porItem.erase(item);
    }
    // The former item is noted as well, so after a change of code both the old and the new item
    // are reported.
    m_itensMudados.push_back(p.Item);
    p.Somada = false;
}

TCupomFiscal::TRecalculo
TCupomFiscal::Recalcular(const std::function<Currency(const TCupomLinha&)>* pPrecoNormal)
{
    const bool arredonda = core::vArredondarMultiplicacao;
    // Only the lines changed since the last count are counted again, while the lines keep their places and the
    // count its rules; otherwise all of them.
    const bool todos = !m_recalculadoValido || m_estrutura > m_recalculado || pPrecoNormal != m_recalculadoNormal ||
                       arredonda != m_recalculadoArredonda || m_parcelas.size() > m_linhas.size();
    const uint64_t desde = m_recalculado;
    // Lines past the old record count were added since the last run and have never been counted.
    const size_t contadas = todos ? 0 : m_parcelas.size();
    m_itensMudados.clear();
    if (todos) {
        m_soma = TCupomTotais();
        m_porItem.clear();
        // The sums were just emptied, so a share still marked as summed would be subtracted from
        // zero by Descontar. The products in the records are kept and can be reused by Parcela.
        for (TParcela& p : m_parcelas)
            p.Somada = false;
    }
    m_parcelas.resize(m_linhas.size());
    for (size_t i = 0; i < m_linhas.size(); ++i) {
        if (i < contadas && m_toques[i] <= desde)
            continue;
        Descontar(i);
        Contar(i, pPrecoNormal);
    }
    // Read after the loop, because Contar may have moved the clock; with an earlier value, the
    // lines it stamped would be counted again next time.
    m_recalculado = m_relogio;
    m_recalculadoValido = true;
    m_recalculadoNormal = pPrecoNormal;
    m_recalculadoArredonda = arredonda;

    // m_soma does not carry the four figures restored below, so replacing Totais without this copy
    // would wipe them.
    const TCupomTotais antes = Totais;
    Totais = m_soma;
    // The benefit-program figures other than discount and subsidy are the programs' own.
    Totais.Conv_TotalDoCupom = antes.Conv_TotalDoCupom;
    Totais.Conv_TPrecoClienteAVista = antes.Conv_TPrecoClienteAVista;
    Totais.Conv_TPrecoClienteAReceber = antes.Conv_TPrecoClienteAReceber;
    Totais.Conv_TReenbolso = antes.Conv_TReenbolso;
    Totais.TotalDoDescPorPromo = Totais.TotalDoCupomNormal - Totais.TotalDoCupomPromocao;

    TRecalculo r;
    r.Todos = todos;
    if (!todos) {
        // An item can be noted several times, by Descontar and Contar and by several lines, but is
        // reported once.
        std::sort(m_itensMudados.begin(), m_itensMudados.end());
        m_itensMudados.erase(std::unique(m_itensMudados.begin(), m_itensMudados.end()), m_itensMudados.end());
        for (const std::string& item : m_itensMudados)
            r.Itens.emplace_back(item, QuantidadeRecalculada(item));
    }
    Mudou();
    return r;
}

// Gives the quantity as of the last Recalcular, and zero for an item no longer present. The key
// must already be cut to 8 characters, unlike in QuantidadeDoItem.
Currency TCupomFiscal::QuantidadeRecalculada(const std::string& pItem) const
{
    const auto item = m_porItem.find(pItem);
    return item == m_porItem.end() ? Currency() : item->second.first;
}

std::map<std::string, Currency>
TCupomFiscal::Totais_Recalcular(const std::function<Currency(const TCupomLinha&)>* pPrecoNormal)
{
    // Even when only some lines are counted again, m_porItem still holds the items of the others,
    // so the map is complete.
    Recalcular(pPrecoNormal);
    std::map<std::string, Currency> porItem;
    for (const auto& [item, soma] : m_porItem)
        porItem.emplace(item, soma.first);
    return porItem;
}

// Merges lines with exactly the same code, markers included, and leaves the list in code order.
// Totals not reset below keep their values until the next Recalcular.
void TCupomFiscal::Agrupar(TCupomAgrupar pComo)
{
    if (m_linhas.empty())
        return;
    std::vector<TCupomLinha> ordenadas = m_linhas;
    // The sort must be stable: "first" and "last" line of a group below mean the order in which
    // the lines stood.
    std::stable_sort(ordenadas.begin(), ordenadas.end(),
                     [](const TCupomLinha& a, const TCupomLinha& b) { return a.Codigo < b.Codigo; });
    T5IgualT1.clear();
    std::vector<TCupomLinha> juntas;
    TCupomTotais t = Totais;
    t.TotalDaQuantidade = Currency();
    t.TotalDoCupom = Currency();
    t.TotalDaQtLnSoPromo = t.TotalDaQtLnSoNormal = t.TotalDaQtLnBrinde = 0;
    for (size_t i = 0; i < ordenadas.size();) {
        size_t fim = i + 1;
        // Codes beginning with "VALES" stay one line each, even when two are equal.
        if (ordenadas[i].Codigo.rfind("VALES", 0) != 0)
            while (fim < ordenadas.size() && ordenadas[fim].Codigo == ordenadas[i].Codigo &&
                   ordenadas[fim].Codigo.rfind("VALES", 0) != 0)
                ++fim;
        TCupomLinha g = ordenadas[fim - 1];  // the other columns come from the group's last line
        Currency qt, maxDesc, preco, bonus;
        double convQt = 0;
        const TCupomLinha* conv = nullptr;
        for (size_t k = i; k < fim; ++k) {
            const TCupomLinha& l = ordenadas[k];
            qt += l.Qtdade;
            maxDesc += l.DescProdMax;
            bonus += l.VlBonusPorProd01;
            // ConvQt is cut to a whole number before it is added: 1.9 and 2 give 3.
            convQt += double(int64_t(l.ConvQt));
            // Takes the group's first price that is not zero, so a gift line does not make the
            // merged line free.
            if (preco == Currency() && l.Preco != Currency())
                preco = l.Preco;
            // The last line with a ConvQt above zero supplies the program prices, since the
            // group's last line may have none.
            if (l.ConvQt > 0)
                conv = &l;
        }
        // For 2 units at 5 followed by 1 at 4, DaUltima gives 3 at 4, total 12; otherwise it is 3
        // at 5, total 15.
        if (pComo == TCupomAgrupar::DaUltima)
            preco = g.Preco;
        std::string pro = pComo == TCupomAgrupar::DaUltima ? g.Pro : ordenadas[i].Pro;
        pro.erase(std::remove(pro.begin(), pro.end(), '-'), pro.end());
        // A group whose quantities cancel out, such as 2 and -2, leaves the list and is noted in
        // T5IgualT1 instead.
        if (qt == Currency()) {
            T5IgualT1.push_back({g.Codigo, g.Descricao});
        } else {
            g.Qtdade = qt;
            g.Preco = preco;
            g.Total = Mult(preco, qt);
            g.DescProdMax = maxDesc;
            g.ConvQt = convQt;
            g.VlBonusPorProd01 = bonus;
            g.Pro = pro;
            if (conv) {
                g.ConvPmc = conv->ConvPmc;
                g.ConvPrecoLiq = conv->ConvPrecoLiq;
                g.ConvDescPerc = conv->ConvDescPerc;
                g.ConvPrecoARecNaLoja = conv->ConvPrecoARecNaLoja;
            }
            if (qt > Currency()) {
                // The last line's mark decides here, as it stood before the '-' were removed;
                // Acumular decides by comparing prices.
                if (ordenadas[fim - 1].Pro == "X")
                    ++t.TotalDaQtLnSoPromo;
                else
                    ++t.TotalDaQtLnSoNormal;
            }
            if (preco == Currency())
                ++t.TotalDaQtLnBrinde;
            t.TotalDaQuantidade += qt;
            t.TotalDoCupom += g.Total;
            juntas.push_back(std::move(g));
        }
        i = fim;
    }
    Totais = t;
    m_linhas = std::move(juntas);
    Estruturar();
    Mudou();
}

// Returns, for each new position, the line's former number counted from 1: texts "b", "a", "c" in
// ascending order give 2, 1, 3.
std::vector<int> TCupomFiscal::Ordenar(int pColuna, bool pDescendente)
{
    // Throws on an unknown column before any line is moved.
    CupomColuna(pColuna);
    std::vector<int> ordem(m_linhas.size());
    std::vector<std::string> textos(m_linhas.size());
    // The texts are made once up front, not at every comparison of the sort.
    for (size_t i = 0; i < m_linhas.size(); ++i) {
        ordem[i] = int(i) + 1;
        textos[i] = CupomLinha_Texto(m_linhas[i], pColuna);
    }
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        const int c = Cupom_CompararTextos(textos[size_t(a - 1)], textos[size_t(b - 1)]);
        // Descending turns the comparison around, not the result, so lines with equal texts keep
        // their order in both directions.
        return pDescendente ? c > 0 : c < 0;
    });
    std::vector<TCupomLinha> novas;
    novas.reserve(m_linhas.size());
    for (int i : ordem)
        novas.push_back(std::move(m_linhas[size_t(i - 1)]));
    m_linhas = std::move(novas);
    Estruturar();
    Mudou();
    return ordem;
}

std::vector<std::string> CupomLinha_Textos(const TCupomLinha& pLinha)
{
    std::vector<std::string> linha;
    linha.reserve(ccQuantidadeDeColunas);
    // A text's position in the result is its column number, so the loop has to follow the column
    // order without gaps.
    for (int c = 0; c < ccQuantidadeDeColunas; ++c)
        linha.push_back(CupomLinha_Texto(pLinha, c));
    return linha;
}

std::vector<std::vector<std::string>> TCupomFiscal::Textos() const
{
    std::vector<std::vector<std::string>> r;
    r.reserve(m_linhas.size());
    for (const TCupomLinha& l : m_linhas)
        r.push_back(CupomLinha_Textos(l));
    return r;
}

TCupomMudanca TCupomVisto::Acompanhar(const std::vector<TCupomLinha>& pLinhas)
{
    TCupomMudanca m;
    m.Antes = int(m_vistas.size());
    m.Depois = int(pLinhas.size());
    m.SoAcrescimo = m.Depois >= m.Antes;
    // Removed lines show only as Depois below Antes; Linhas lists just indexes that exist now.
    if (m_vistas.size() > pLinhas.size())
        m_vistas.resize(pLinhas.size());
    for (size_t i = 0; i < pLinhas.size(); ++i) {
        if (i < m_vistas.size()) {
            if (m_vistas[i] == pLinhas[i])
                continue;
            m.SoAcrescimo = false;
            m_vistas[i] = pLinhas[i];
        } else {
            m_vistas.push_back(pLinhas[i]);
        }
        m.Linhas.push_back(int(i));
    }
    return m;
}

TCupomMudanca TCupomVisto::Acompanhar(const TCupomFiscal& pCupom)
{
    // A removal, sort or merge since the last look, or another coupon: every line compared.
    const bool todas = pCupom.Estrutura() > m_relogio || &pCupom != m_cupom;
    const std::vector<TCupomLinha>& linhas = pCupom.Linhas();
    TCupomMudanca m;
    m.Antes = int(m_vistas.size());
    m.Depois = int(linhas.size());
    m.SoAcrescimo = m.Depois >= m.Antes;
    if (m_vistas.size() > linhas.size())
        m_vistas.resize(linhas.size());
    for (size_t i = 0; i < linhas.size(); ++i) {
        if (i < m_vistas.size()) {
            // A line not stamped since the last look is skipped without comparing its fields. A
            // stamped one is still compared, as it may hold the same values as before.
            if ((!todas && pCupom.Toque(int(i)) <= m_relogio) || m_vistas[i] == linhas[i])
                continue;
            m.SoAcrescimo = false;
            m_vistas[i] = linhas[i];
        } else {
            m_vistas.push_back(linhas[i]);
        }
        m.Linhas.push_back(int(i));
    }
    // The coupon and its clock are remembered together, because a clock value means nothing for
    // another coupon.
    m_cupom = &pCupom;
    m_relogio = pCupom.Relogio();
    return m;
}

// Adds up the lines as they are now, without needing a Recalcular; negative quantities reduce the
// sum.
Currency TCupomFiscal::QuantidadeDoItem(const std::string& pCodigo) const
{
    const std::string item = pCodigo.substr(0, 8);
    Currency q;
    for (const TCupomLinha& l : m_linhas)
        if (l.Codigo.substr(0, 8) == item)
            q += l.Qtdade;
    return q;
}

// Returns how many lines match and sets pAchada to the first line with exactly this code, or -1.
// With pSimples, lines that share only the first 8 characters are counted too, but never become
// pAchada.
int TCupomFiscal::LinhasDoItem(const std::string& pCodigo, bool pSimples, bool pDevolucao, int& pAchada) const
{
    const std::string base = pCodigo.substr(0, 8);
    int linhas = 0;
    pAchada = -1;
    for (int i = 0; i < Count(); ++i) {
        const TCupomLinha& l = m_linhas[size_t(i)];
        if ((pSimples && l.Codigo.substr(0, 8) == base) || l.Codigo == pCodigo)
            ++linhas;
        // Outside a return, a line with a program quantity is passed over, though it was counted
        // above.
        if (pAchada < 0 && l.Codigo == pCodigo && (pDevolucao || l.ConvQt == 0))
            pAchada = i;
    }
    return linhas;
}

// AoMudar may be unset. Recalcular ends here too, so a handler that calls Recalcular directly
// would call itself without end.
void TCupomFiscal::Mudou()
{
    if (AoMudar)
        AoMudar();
}

std::string Cupom_TextoTotal(int pRegistros, Currency pQuantidade, Currency pTotal)
{
    std::string r = "Total: ";
    // The number of lines is left out when it is zero, while the quantity and the total are still
    // shown.
    if (pRegistros > 0)
        r += " " + Esquerda(IntToStr(pRegistros), 3) + " registro(s)";
    r += " " + Esquerda(core::CurrParaTexto(pQuantidade), 10) + " qt." + std::string(10, ' ');
    r += Esquerda(core::FormataCurrCasas(2, pTotal, true), 15) + std::string(12, ' ');
    return r;
}

std::string Cupom_TextoEconomia(Currency pTotalDoDescPorPromo)
{
    // A zero or negative saving gives an empty text, so the label shows nothing.
    if (pTotalDoDescPorPromo <= Currency())
        return {};
    return "Você economizou \"" + core::FormataCurrCasas(2, pTotalDoDescPorPromo, true) + "\"";
}

std::string Cupom_TextoDescBc(Currency pTotalDoCupomSoNormal)
{
    if (pTotalDoCupomSoNormal <= Currency())
        return {};
    return "Bc.D. \"" + core::FormataCurrCasas(2, pTotalDoCupomSoNormal, true) + "\"";
}

std::string Cupom_TextoDescProdMax(int pAno, Currency pTotalDoDescProdMax)
{
    return "Versão " + IntToStr(pAno) + " " + core::FormataCurrCasas(2, pTotalDoDescProdMax, true);
}

std::string Cupom_RemovidosHtml(const std::vector<TCupomRemovido>& pRemovidos, bool pVendaComLinhas)
{
    // Code and description are free text and go through this conversion, so a character such as
    // "<" does not break the table.
    const auto h = [](const std::string& s) { return core::TfrmMensagens::TextoParaHtml(s); };
    std::string r = "<font color=\"#4682B4\">";
    r += pVendaComLinhas ? "Os produtos abaixo foram removidos da tabela,<br>por estarem com a qt. devolvidos igual a "
                           "vendida:<br>"
                         : "Não é possível devolver o(s) mesmo(s)<br>item(ns) a ser(em) vendido(s):<br><br>";
    r += "</font>";
    r += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" bordercolor=\"#4682B4\">";
    const std::string cab = "<td style=\"color:#FFFFFF; background-color:#4682B4; font-size:12px\"";
    r += "<tr>" + cab + " width=\"20\">...</td>" + cab + " width=\"50\">Código</td>" + cab +
         " width=\"350\">Produto</td></tr>";
    const std::string cel = "<td style=\"color:#4682B4; background-color:#FFFFFF; font-size:12px\">";
    int n = 0;
    for (const TCupomRemovido& x : pRemovidos)
        r += "<tr>" + cel + IntToStr(++n) + "</td>" + cel + h(x.Codigo) + "</td>" + cel + h(x.Descricao) + "</td></tr>";
    r += "</table>";
    return r;
}

int Cupom_RemovidosAltura(int pLinhas)
{
    // The height grows by 21 per line up to 19 lines: 5 lines give 324 and 19 give 618. From 20 on
    // it stays at 660.
    return pLinhas >= 20 ? 660 : 219 + 21 * pLinhas;
}

} // namespace vendas
