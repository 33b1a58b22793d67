// uFecharVendaTotais.cpp
#include "fechamento/uFecharVendaTotais.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTransacao.h"
#include "fechamento/uFecharVendaPedido.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>

namespace fechamento {

// Sums the credits that lower the net. Desconto stays out because its sign depends on the
// surcharge mode, which LiquidoDe settles first; a new credit must join here to reach the net.
Currency Dinheiro_Abatimentos(const TFecharVendaDinheiro& d)
{
    return d.VlConcedidoAplicado + d.TrocaAplicado + d.TrocaNFAplicado + d.MarketingDesconto;
}

namespace {

Currency Centavos(Currency v) { return core::ArredondaCurr(v, 2); }
Currency Modulo(Currency v) { return v < Currency() ? -v : v; }

// Net before the adjustment of the credits.
Currency LiquidoDe(const TFecharVendaDinheiro& d)
{
    // Gross 100, Desconto 10, freight 5 and credits 20 give 100 - 10 + 5 - 20 = 75, or 95 when
    // Acrescimo turns the discount into a surcharge.
    const Currency base = d.Acrescimo ? d.Bruto.BrutoComDiariaMaisTaxas + d.Desconto
                                      : d.Bruto.BrutoComDiariaMaisTaxas - d.Desconto;
    return base + d.Frete - Dinheiro_Abatimentos(d);
}

// Builds a new response, so assigning it drops whatever an earlier check put there. pDesconto goes
// back into the box: zero, or the value on entry.
TFecharVendaDescontoResposta Recusa(Currency pDesconto, const std::string& pTexto, core::TCaixa pCaixa)
{
    TFecharVendaDescontoResposta r;
    r.Desconto = pDesconto;
    r.Aviso = Aviso(pTexto, pCaixa, fcDesconto);
    r.Focar = true;
    return r;
}

// The percentage limit text as a number ("0" and "" mean none).
bool MaximoPercentual(const std::string& pTexto, Currency& pMaximo)
{
    const std::string t = Trim(pTexto);
    if (t.empty() || t == "0")
        return false;
    try {
        pMaximo = Currency::Ler(t);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Matches whole names with case and accents as listed: "TROCA " passes after the trim, "Troca"
// does not.
bool EhTrocaDescricao(const std::string& pDescricao)
{
    static const char* const nomes[] = {"TROCA",     "TROCAS",     "DEVOLUCAO", "DEVOLUCOES", "DEVOLUÇAO",
                                        "DEVOLUÇOES", "DEVOLUÇÃO", "DEVOLUÇÕES", "DEVOLUCÃO",  "DEVOLUCÕES"};
    const std::string d = Trim(pDescricao);
    return std::any_of(std::begin(nomes), std::end(nomes), [&](const char* n) { return d == n; });
}

// ASCII letters upper-cased; accented ones stay as they are.
std::string MaiusculasAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return s;
}

// 1 gives "001" and 1000 stays unpadded; the size test keeps the unsigned 3 - n.size() from
// wrapping.
std::string NumeroParcela(size_t i)
{
    std::string n = std::to_string(i);
    return std::string(n.size() < 3 ? 3 - n.size() : 0, '0') + n;
}

// TpDoc 1 is paid whatever its due date; 2 and 0 must be due today, and 0 must not start with PIX.
// EncomendaReescrever fills the payment fields by this answer.
bool ParcelaPaga(const TFecharVendaEncomendaParcela& p, TDateTime pHoje)
{
    if (p.TpDoc == 1)
        return true;
    if (int(p.Vencimento) != int(pHoje))
        return false;
    return p.TpDoc == 2 || (p.TpDoc == 0 && UpperCase(Trim(p.Descricao)).rfind("PIX", 0) != 0);
}

} // namespace

// BrutoComDiariaMaisTaxas is where the net starts and BcDesc is the base a discount is checked
// against. The front-of-store screen returns inside its own branches; the other screens reach the
// end, where both equal Bruto.
TFecharVendaBruto TotalBruto_Calcular(const TFecharVendaBrutoEntrada& e)
{
    TFecharVendaBruto b;
    b.Conv_SomaDesc = e.Conv_TDesconto;
    if (e.TipoTela == cTipoTela_Encomenda) {
        b.Bruto = e.TotalDoCupom;
    } else if (e.TipoTela == cTipoTela_VendaFrenteCaixa) {
        using C = TFecharVendaConvenio;
        if (e.Convenio == C::TrnCentre) {
            // The agreement's discount is added to the coupon here: coupon 90 and discount 10 give
            // Bruto 100, BrutoComDiariaMaisTaxas 90 and BcDesc 100.
            b.Bruto = e.TotalDoCupom + b.Conv_SomaDesc;
            b.BrutoComDiariaMaisTaxas = b.Bruto - b.Conv_SomaDesc;
            b.BcDesc = b.Bruto;
            return b;
        }
        b.Bruto = e.TotalDoCupom;
        if (e.Convenio == C::EPharma) {
            b.BrutoComDiariaMaisTaxas = b.BcDesc = b.Bruto;
            return b;
        }
        b.BrutoComDiariaMaisTaxas = b.Bruto - b.Conv_SomaDesc;
        // Coupon 100, TotalDoCupomSoNormal 60 and agreement discount 10 give a base of 90, or 50
        // when promotions take no discount. The base can fall to zero or below, and
        // Desconto_ConferirValor tests for that.
        if (e.Convenio == C::Vidalink)
            b.BcDesc = b.Bruto - e.Conv_TDesconto;
        else if (e.NaoPermitirDescontoEmPromocao)
            b.BcDesc = e.TotalDoCupomSoNormal - b.Conv_SomaDesc;
        else
            b.BcDesc = b.Bruto - b.Conv_SomaDesc;
        return b;
    } else if (e.TipoTela == cTipoTela_VendaManual) {
        b.Bruto = e.TotalCupomTmp;
    } else {
        b.Bruto = e.ValorCondicao;
    }
    b.BrutoComDiariaMaisTaxas = b.BcDesc = b.Bruto;
    return b;
}

// pLiquido already has the credit taken off, so adding pAplicado gives what is payable without it,
// capped by pDisponivel. Applied 20 and net 30 give 50 with 80 available, 40 with 40. If that is
// not positive, the applied value stays.
Currency CreditoTroca_Ajustar(Currency pAplicado, Currency pLiquido, Currency pDisponivel)
{
    const Currency v = pLiquido + pAplicado < pDisponivel ? pLiquido + pAplicado : pDisponivel;
    return v > Currency() ? v : pAplicado;
}

Currency VlConcedido_Ajustar(Currency pAplicado, Currency pLiquido, Currency pDisponivel)
{
    const Currency v = pLiquido + pAplicado < pDisponivel ? pLiquido + pAplicado : pDisponivel;
    return v > Currency() ? Currency() : pAplicado;
}

// The net is taken twice: the credits are fitted to the first one, which changes it. Gross 100,
// discount 10, 30 of exchange available and none applied, 100 paid: net 90, exchange 30, net 60,
// Troco 40.
void Totais_Recalcular(TFecharVendaDinheiro& d)
{
    d.Desconto = Centavos(d.Desconto);
    d.Frete = Centavos(Modulo(d.Frete));
    d.MarketingDesconto = Centavos(d.MarketingDesconto);
    d.Liquido = LiquidoDe(d);
    d.VlConcedidoAplicado = VlConcedido_Ajustar(d.VlConcedidoAplicado, d.Liquido, d.VlConcedidoDisponivel);
    // A reference, so the adjustment lands in d. The exchange credit not chosen here keeps the
    // value it came with.
    Currency& troca = d.FrmDevolucaoDeCliente ? d.TrocaNFAplicado : d.TrocaAplicado;
    troca = CreditoTroca_Ajustar(troca, d.Liquido, d.TrocaDisponivel);
    d.Liquido = LiquidoDe(d);
    d.Troco = d.Pago - d.Liquido;
}

// 10 on a gross of 80 shows 12.5 percent. The zero test keeps the division from failing, and six
// spaces replace a zero percentage.
std::string AcrecDesc_Label(const std::string& pCaption, Currency pDesconto, Currency pBruto)
{
    Currency perc;
    if (pDesconto != Currency() && pBruto != Currency())
        perc = core::ProporcaoCurr(Currency(100), pDesconto, pBruto, 2);
    return pCaption + (perc != Currency() ? " (" + perc.Formatar(2) + "%)" : std::string(6, ' '));
}

// True means the value still has to pass a ceiling check. False means r is already the final
// answer, either a refusal or an accepted value that needs no authorisation.
bool Desconto_ConferirValor(const TFecharVendaDescontoEntrada& e, TFecharVendaDescontoResposta& r)
{
    using C = TFecharVendaConvenio;
    const Currency zero;
    const Currency desconto = Centavos(e.Desconto);
    if (e.Convenio == C::Vidalink || e.Convenio == C::TrnCentre) {
        // One agreement measures from the net with the discount put back, the other from the
        // gross. Net 90, discount 10 and ConvenioPrecos 70 allow 30.
        const Currency permitido = e.Convenio == C::Vidalink ? e.Liquido + desconto - e.ConvenioPrecos
                                                             : e.Bruto - e.ConvenioPrecos;
        if (desconto > permitido) {
            if (permitido != zero)
                r = Recusa(zero, "O valor do desconto é calculado sobre o valor \"" + permitido.Formatar(2) + "\"",
                           {400, 220});
            else
                r = Recusa(zero, "Essa venda não é autorizado desconto!", {350, 220});
            return false;
        }
    }
    // Where the screen has a surcharge mode, a negative typed as a discount would raise the sale unasked; the
    // negative that a condition's surcharge rate puts in the box is the entering value and stays.
    if (desconto < zero && (e.PafEcfHomologado || (e.ModoAcrescimo && desconto != Centavos(e.Entrada)))) {
        r = Recusa(zero, "O valor do desconto não pode ser negativo!", {350, 220});
        return false;
    }

    r = TFecharVendaDescontoResposta();
    r.Desconto = desconto;
    if (desconto == zero || desconto <= e.Entrada) {
        // Lowered or cleared: nothing to authorise.
        r.PagoIgualLiquido = true;
        r.Reescrever = true;
        return false;
    }
    if (!e.Acrescimo) {
        if (e.BcDesc <= zero) {
            r = Recusa(zero, "Não é possível dar desconto para essa venda!", {350, 220});
            return false;
        }
        if (desconto > e.BcDesc) {
            r = Recusa(e.Entrada,
                       "O valor do desconto não pode ser maior que o valor \"" + e.BcDesc.Formatar(2) + "\"!",
                       {400, 220});
            return false;
        }
        r.PagoIgualLiquido = true;
    }
    return true;
}

namespace {

// A ceiling refused: the value on entry back, and the exit ends with the entry value cleared.
TFecharVendaDescontoResposta RecusaDoTeto(Currency pEntrada, const std::string& pTexto, core::TCaixa pCaixa)
{
    TFecharVendaDescontoResposta x = Recusa(pEntrada, pTexto, pCaixa);
    x.ZerarEntrada = true;
    return x;
}

} // namespace

// Above the limit the access right decides and its user is recorded, with no manager asked. Within
// the limit the discount passes, except that profile ZKX still needs the manager unless the
// company name contains ZOFRE.
bool Desconto_ConferirProdMax(const TFecharVendaDescontoEntrada& e, const TFecharVendaAutorizador& a,
                              TFecharVendaDescontoResposta& r)
{
    const Currency desconto = Centavos(e.Desconto);
    std::string usuario;
    const Currency limite = Centavos(e.TotalDoDescProdMax);
    bool aprovado = false;
    if (desconto <= limite) {
        aprovado = !e.PerfilZKX;
    } else {
        // An unset callback counts as a refusal.
        if (!a.VerificaAcesso ||
            !a.VerificaAcesso("frmVendasLiberarQualquerDesconto",
                              "O desconto acima do máximo permitido\r\nnecessário autorização de nível\r\n"
                              "\"Liberar desconto\"!",
                              usuario)) {
            r = RecusaDoTeto(e.Entrada, "O desconto acima do máximo permitido,\r\nverifique!", {350, 220});
            return false;
        }
        aprovado = true;
        r.UsuarioDesconto = usuario;
    }
    if (!aprovado && UpperCase(e.EmpresaNome).find("ZOFRE") == std::string::npos) {
        if (!a.VerificaGerente ||
            !a.VerificaGerente("Para conceder desconto é\r\nnecessário autorização do gerente!", usuario)) {
            // The manager's refusal shows no notice and, unlike RecusaDoTeto, does not set
            // ZerarEntrada; the value on entry comes back.
            r = TFecharVendaDescontoResposta();
            r.Desconto = e.Entrada;
            r.Focar = true;
            r.LiquidoIgualBruto = true;
            return false;
        }
        r.UsuarioDesconto = usuario;
    }
    return true;
}

// The limit is worked out on BcDesc. Without a limit callback it is zero, and the second limit
// test below then refuses a positive discount even after access is granted.
bool Desconto_ConferirUsuarioMax(const TFecharVendaDescontoEntrada& e, const TFecharVendaAutorizador& a,
                                 TFecharVendaDescontoResposta& r)
{
    const Currency desconto = Centavos(e.Desconto);
    const Currency limite = a.LimiteDoUsuario ? Centavos(a.LimiteDoUsuario("", e.BcDesc)) : Currency();
    if (desconto <= limite)
        return true;
    const std::string recusa = "Base de cálculo: \"" + e.BcDesc.Formatar(2) + "\".\r\n" +
                               "O desconto acima do máximo permitido,\r\nverifique!";
    std::string usuario;
    // The order matters: VerificaAcesso fills usuario, and the last test asks for that user's
    // limit. A discount of 30 approved by someone limited to 20 is refused.
    if (!a.VerificaAcesso ||
        !a.VerificaAcesso("frmVendasLiberarQualquerDesconto",
                          "O desconto acima do máximo permitido\r\nnecessário autorização de usuário\r\n"
                          "\"Liberar desconto\"!",
                          usuario) ||
        // A supervisor whose own limit is also too small cannot lift it.
        !a.LimiteDoUsuario || Centavos(a.LimiteDoUsuario(usuario, e.BcDesc)) < desconto) {
        r = RecusaDoTeto(e.Entrada, recusa, {350, 220});
        return false;
    }
    r.UsuarioDesconto = usuario;
    return true;
}

// Without a readable ceiling the discount passes. Above it SenhaNivel2 can still let it through,
// and no authorising user is recorded in r.
bool Desconto_ConferirCondicaoMax(const TFecharVendaDescontoEntrada& e, const TFecharVendaAutorizador& a,
                                  TFecharVendaDescontoResposta& r)
{
    const Currency zero;
    const Currency desconto = Centavos(e.Desconto);
    Currency maximo;
    if (!MaximoPercentual(e.CondicaoMaxPercentual, maximo))
        return true;
    // Four decimals keep a small excess visible: 100.01 on 2000 is 5.0005, above a ceiling of 5.
    // With a zero gross the amount itself stands as the percentage, which avoids the division.
    const Currency perc = e.Bruto == zero ? desconto : core::ProporcaoCurr(Currency(100), desconto, e.Bruto, 4);
    if (perc <= maximo || (a.SenhaNivel2 && a.SenhaNivel2()))
        return true;
    r = Recusa(zero, "O desconto não pode passar de " + Trim(e.CondicaoMaxPercentual) + " %", {350, 220});
    r.LiquidoIgualBruto = true;
    return false;
}

TFecharVendaDescontoResposta Desconto_Conferir(const TFecharVendaDescontoEntrada& e,
                                               const TFecharVendaAutorizador& a)
{
    TFecharVendaDescontoResposta r;
    if (!Desconto_ConferirValor(e, r))
        return r;
    // A single ceiling applies: the products' one first, then the user's, and the condition's when
    // neither parameter is on.
    const bool passou = e.ParamDescProdMax      ? Desconto_ConferirProdMax(e, a, r)
                        : e.ParamDescUsuarioMax ? Desconto_ConferirUsuarioMax(e, a, r)
                                                : Desconto_ConferirCondicaoMax(e, a, r);
    if (passou)
        r.Reescrever = true;
    return r;
}

// Answers a payment that does not match the sale either by raising it to the net or by deriving a
// new discount; the caller applies the values and flags in r.
TFecharVendaPagoResposta VrPago_Conferir(const TFecharVendaPagoEntrada& e)
{
    TFecharVendaPagoResposta r;
    r.Pago = e.Pago;
    r.Desconto = e.Desconto;
    if (e.BonusRecuperado) {
        if (e.Pago < e.Liquido) {
            r.Aviso = Aviso("Valor pago não pode ser inferior ao valor liquido!", {500, 220});
            r.Pago = e.Liquido;
        }
        return r;
    }
    // A zero payment is left alone; it would otherwise be refused or turned into a discount of the
    // whole sale.
    if (e.Pago == Currency())
        return r;
    // Profile KZQ compares with the gross and reacts to a difference either way; the others react
    // to a payment below the net.
    if ((!e.PerfilKZQ && e.Pago < e.Liquido) || (e.PerfilKZQ && e.Pago != e.Bruto)) {
        if (!e.DescontoUsavel && e.Pago < e.Liquido) {
            r.Aviso = Aviso("O \"" + e.CaptionPago + "\" não pode ser inferior ao \"" + e.CaptionLiquido + "\"!",
                            {500, 220}, fcVrPago);
            r.Pago = e.Liquido;
            r.FocarPago = true;
            return r;
        }
        // The unpaid part becomes the discount: gross 100, freight 10 and paid 95 give 15.
        // NovoDesconto is set when that differs from the present one.
        const Currency d = e.Bruto + e.Frete - e.Pago;
        if (d != e.Desconto) {
            r.Desconto = d;
            r.NovoDesconto = true;
        }
        return r;
    }
    if (e.PerfilKZQ && e.Pago == e.Bruto && !e.FrmEncomendas) {
        r.Desconto = Currency();
        r.ConferirDesconto = true;
    }
    return r;
}

// Gives the form MaximoPercentual reads, with empty text for no ceiling. Currency is an integer
// with four decimals, so dividing and multiplying back finds whole numbers: 5 is 50000 and gives
// "5", while 7.5 is 75000 and is written with two decimals.
std::string Condicao_MaximoPercentualTexto(double pPercentual)
{
    if (pPercentual == 0)
        return "";
    const Currency c = Currency::DeDouble(pPercentual);
    return c == Currency::DeBruto(c.Bruto() / 10000 * 10000) ? std::to_string(c.Bruto() / 10000) : c.Formatar(2, false);
}

Currency Condicao_Desconto(const TFecharVendaCondicaoDescontoEntrada& e)
{
    Currency desconto = e.Desconto;
    if (Trim(e.CodCondicao).empty())
        return desconto;
    // The sign turns round: Cond01Percentual -5 becomes a 5 percent discount on BcDesc, and 3
    // becomes a surcharge, minus 3 percent of Bruto.
    double taxa = -e.Cond01Percentual;
    // With the orders module on, the value in the box stays, except for profile ZKX at a company
    // whose name lacks ZOFRE.
    if (e.FrmEncomendas && !(e.PerfilZKX && UpperCase(e.EmpresaNome).find("ZOFRE") == std::string::npos))
        return desconto;
    // A campaign switches off the condition's discount rate but leaves its surcharge.
    if (e.CampanhaId >= 0 && taxa > 0)
        taxa = 0;
    if (!e.FrmEncomendas || e.CalcDesconto) {
        // A bonus takes the place of the rate; with no bonus and DescCampEmProm set, the value in
        // the box is kept.
        if (e.CrmBonus > Currency())
            desconto = e.CrmBonus;
        else if (e.DescCampEmProm == Currency())
            desconto = core::MultiplicaCurr(taxa >= 0 ? e.BcDesc : e.Bruto, taxa / 100, 4);
    }
    // Cut, not rounded: 5 percent of 33.33 is 1.6665 and gives 1.66. The campaign's amount comes
    // on top after the cut.
    desconto = core::TruncaCurr(desconto, 2);
    if (e.CampanhaId >= 0 && e.CampanhaDesc > Currency())
        desconto += e.CampanhaDesc;
    return desconto;
}

// Builds the list in memory: the exchange credit first, then the installments read, renumbered,
// then new ones of pDocumento up to the count. Values and due dates are then set anew on all but
// the exchange. pReescrever tells the caller whether the stored rows must be replaced.
std::vector<TFecharVendaEncomendaParcela> Encomenda_Parcelas(const TFecharVendaEncomenda& e,
                                                             const std::vector<TFecharVendaEncomendaParcela>& pLidas,
                                                             const TFecharVendaEncomendaParcela* pTroca,
                                                             const TFecharVendaEncomendaParcela& pDocumento,
                                                             bool& pReescrever)
{
    // A condition without a count (Pagto 0) still pays in one installment.
    const size_t p = e.Multiplo ? 1 : size_t(std::max(e.Pagto, 1));
    const Currency x = e.Desconto + e.TrocaAplicado + e.MarketingDesconto - e.Frete;
    std::vector<TFecharVendaEncomendaParcela> lista;
    size_t c = 0;
    Currency s;
    const bool comTroca = e.FrmDevolucaoDeCliente && e.TrocaNFAplicado > Currency() && pTroca;
    if (comTroca) {
        TFecharVendaEncomendaParcela t = *pTroca;
        t.Parcela = "001";
        t.Obs = MaiusculasAscii("Cred. por devolução");
        t.Valor = e.TrocaNFAplicado;
        t.Vencimento = e.Hoje;
        t.Troca = true;
        lista.push_back(t);
    }
    for (const TFecharVendaEncomendaParcela& l : pLidas) {
        // The exchange row takes a place in lista but is not counted in c, so with it c ends below
        // p and a rewrite follows.
        if (c > p || lista.size() >= p)
            break;
        TFecharVendaEncomendaParcela n = l;
        n.Parcela = NumeroParcela(lista.size() + 1);
        n.Troca = false;
        lista.push_back(n);
        s += n.Valor;
        ++c;
    }
    // Tested before the missing ones are added: two rows of 50 for a net of 100 in two
    // installments stay as stored, while one row or another sum calls for a rewrite.
    pReescrever = c != p || s != e.Bruto - x;
    while (c < p) {
        TFecharVendaEncomendaParcela n = pDocumento;
        n.Parcela = NumeroParcela(lista.size() + 1);
        n.Troca = false;
        lista.push_back(n);
        ++c;
    }
    const Currency total = e.Bruto - x - e.TrocaNFAplicado;
    std::vector<Currency> valores;
    // 100 in three installments becomes 33.34, 33.33 and 33.33.
    if (c == p) {
        // Whole cents each, the rest one cent at a time to the first ones.
        valores = core::Valor_Ratear(total, std::vector<Currency>(c, Currency(1)), Currency(int(c)),
                                     core::TRateioResto::CentavosAosPrimeiros);
    } else {
        const Currency v = core::TruncaCurr(Currency::DeFracao(total.Bruto(), __int128(p) * Currency(1).Bruto()), 2);
        valores.assign(c, v);
        valores.back() = total - v * int64_t(c - 1);
    }
    size_t k = 0;
    for (TFecharVendaEncomendaParcela& n : lista) {
        if (n.Troca)
            continue;
        // k skips the exchange row, so the first interval belongs to the first real installment.
        // Past the end of Intervalos the due date is today.
        n.Vencimento = e.Hoje + (k < e.Intervalos.size() ? e.Intervalos[k] : 0);
        n.Valor = valores[k];
        ++k;
    }
    return lista;
}

namespace {

// Installments and header go in one commit, so neither is stored without the other; the result is
// that commit's answer.
bool EncomendaReescrever(TIBCTransaction& pTransacao, const TFecharVendaEncomenda& e)
{
    {
        // What ran before in the sale transaction is kept whatever this rewrite does.
        core::TTransacaoEscopo antes(pTransacao, core::Retendo);
        if (!antes.Iniciada() || !antes.Confirmar())
            return false;
    }
    core::TTransacaoEscopo t(pTransacao, core::Retendo);
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    // A description not found comes back as asked, with an empty TipoDoc. The lookup reuses q, so
    // no other read may be in progress on it.
    const auto documento = [&](const std::string& pDescricao) {
        TFecharVendaEncomendaParcela d;
        q.Close();
        q.SQL("select CODIGO, DESCRICAO, TP_DOC from TIPO_DOC where DESCRICAO = :DESCRICAO");
        q.ParamByName("DESCRICAO").AsString(pDescricao);
        q.Open();
        d.Descricao = pDescricao;
        if (!q.Eof()) {
            d.TipoDoc = Trim(q.FieldByName("CODIGO").AsString());
            d.Descricao = Trim(q.FieldByName("DESCRICAO").AsString());
            d.TpDoc = q.FieldByName("TP_DOC").AsInteger();
        }
        q.Close();
        return d;
    };
    const TFecharVendaEncomendaParcela troca = documento("TROCA");
    std::string banco = e.Banco;
    if (banco.empty()) {
        q.SQL("select first 1 CONTA from PARAM01");
        q.Open();
        banco = q.Eof() ? std::string() : Trim(q.FieldByName("CONTA").AsString());
        q.Close();
    }

    std::vector<TFecharVendaEncomendaParcela> lidas;
    q.Close();
    q.SQL("select r.PARCELA, r.DTA_VENCI, d.DESCRICAO, r.TIPODOC, d.TP_DOC, r.VL_DEVI "
          "from RECE01 r join TIPO_DOC d on d.CODIGO = r.TIPODOC "
          "where r.PEDIDO = :PEDIDO order by r.PEDIDO, r.PARCELA");
    q.ParamByName("PEDIDO").AsString(e.Pedido);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        TFecharVendaEncomendaParcela l;
        l.Parcela = Trim(q.FieldByName("PARCELA").AsString());
        l.Descricao = Trim(q.FieldByName("DESCRICAO").AsString());
        // The exchange row of an earlier rewrite is left out, because Encomenda_Parcelas makes it
        // anew and would otherwise take it for an ordinary installment.
        if (e.FrmDevolucaoDeCliente && l.Parcela == "001" && EhTrocaDescricao(l.Descricao))
            continue;
        l.Vencimento = q.FieldByName("DTA_VENCI").AsDateTime();
        l.TipoDoc = Trim(q.FieldByName("TIPODOC").AsString());
        l.TpDoc = q.FieldByName("TP_DOC").AsInteger();
        l.Valor = q.FieldByName("VL_DEVI").AsCurrency();
        lidas.push_back(l);
    }
    q.Close();
    bool reescrever = false;
    // documento runs on the same q, which is why the installments were read to the end and closed
    // first.
    const std::vector<TFecharVendaEncomendaParcela> parcelas =
        Encomenda_Parcelas(e, lidas, &troca, documento(e.DocumentoEscolhido), reescrever);
    if (reescrever) {
        q.SQL("delete from RECE01 where PEDIDO = :PEDIDO");
        q.ParamByName("PEDIDO").AsString(e.Pedido);
        q.ExecSQL();
        for (const TFecharVendaEncomendaParcela& n : parcelas) {
            q.SQL("insert into RECE01 (PEDIDO, PARCELA, LOJA, BANCO, CODCLIE, TIPODOC, TIPODOC_TPDOC, DOCUMENTO, "
                  "DATA, VL_DEVI, VL_PAGO, DTA_PAGTO, DTA_VENCI, OBS, USUARIO_INCL) values (:PEDIDO, :PARCELA, "
                  ":LOJA, :BANCO, :CODCLIE, :TIPODOC, :TPDOC, '', :DATA, :VL_DEVI, :VL_PAGO, :DTA_PAGTO, "
                  ":DTA_VENCI, :OBS, :USUARIO)");
            q.ParamByName("PEDIDO").AsString(e.Pedido);
            q.ParamByName("PARCELA").AsString(n.Parcela);
            q.ParamByName("LOJA").AsString(e.Loja);
            q.ParamByName("BANCO").AsString(banco);
            q.ParamByName("CODCLIE").AsString(e.CodClie);
            q.ParamByName("TIPODOC").AsString(n.TipoDoc);
            q.ParamByName("TPDOC").AsInteger(n.TpDoc);
            q.ParamByName("DATA").AsDate(e.Hoje);
            q.ParamByName("VL_DEVI").AsCurrency(n.Valor);
            // A paid installment is also due today, even when its interval gave a later date; an
            // open one has null payment fields.
            if (ParcelaPaga(n, e.Hoje)) {
                q.ParamByName("VL_PAGO").AsCurrency(n.Valor);
                q.ParamByName("DTA_PAGTO").AsDate(e.Hoje);
                q.ParamByName("DTA_VENCI").AsDate(e.Hoje);
            } else {
                q.ParamByName("VL_PAGO").Clear();
                q.ParamByName("DTA_PAGTO").Clear();
                q.ParamByName("DTA_VENCI").AsDate(n.Vencimento);
            }
            q.ParamByName("OBS").AsString(n.Obs);
            q.ParamByName("USUARIO").AsInteger(e.Usuario);
            q.ExecSQL();
        }
    }
    // Runs even when the installments stay as they are, since the discount, freight or promotion
    // can change without them.
    q.SQL("update PEDI01 set DESCONTO = :DESCONTO, FRETE = :FRETE, BRUTO = :BRUTO, VL_FATU = :BRUTO2, "
          "CLIEPROMOID = :PROMO where PEDIDO = :PEDIDO");
    // Discount 10, exchange 5 and freight 8 are stored as 7. Encomenda_Parcelas and
    // EncomendaGravada use the same expression, so the three must change together.
    q.ParamByName("DESCONTO").AsCurrency(e.Desconto + e.TrocaAplicado + e.MarketingDesconto - e.Frete);
    q.ParamByName("FRETE").AsCurrency(e.Frete);
    q.ParamByName("BRUTO").AsCurrency(e.Bruto);
    q.ParamByName("BRUTO2").AsCurrency(e.Bruto);
    if (e.CliePromoId == -1)
        q.ParamByName("PROMO").Clear();
    else
        q.ParamByName("PROMO").AsInteger(e.CliePromoId);
    q.ParamByName("PEDIDO").AsString(e.Pedido);
    q.ExecSQL();
    return t.Confirmar();
}

// After a lost commit answer: the header as this rewrite left it, read by the order's key.
bool EncomendaGravada(TIBCTransaction& pTransacao, const TFecharVendaEncomenda& e)
{
    core::TTransacaoEscopo t(pTransacao, core::Retendo);
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    q.SQL("select DESCONTO, FRETE, BRUTO from PEDI01 where PEDIDO = :PEDIDO");
    q.ParamByName("PEDIDO").AsString(e.Pedido);
    q.Open();
    // A missing order counts as not saved. The installments are not compared; they go in the same
    // transaction as this header.
    const bool igual = !q.Eof() &&
                       q.FieldByName("DESCONTO").AsCurrency() ==
                           e.Desconto + e.TrocaAplicado + e.MarketingDesconto - e.Frete &&
                       q.FieldByName("FRETE").AsCurrency() == e.Frete && q.FieldByName("BRUTO").AsCurrency() == e.Bruto;
    q.Close();
    return igual;
}

} // namespace

// fInt is read from index 1, so r[0] is the first installment's interval. A pPagto of 0 gives one
// interval and 20 gives 16; Encomenda_Parcelas makes installments beyond the list due today.
std::vector<int> Encomenda_Intervalos(const cadastros::TCond01& pCond, int pPagto)
{
    std::vector<int> r;
    for (int i = 1; i <= std::min(std::max(pPagto, 1), 16); ++i)
        r.push_back(pCond.fInt[size_t(i)]);
    return r;
}

// A database error with a certain outcome gives false at once; when the outcome is uncertain, the
// order is read back to find out. Other exceptions, and errors of that second read, go on to the
// caller.
bool Encomenda_AtualizarValores(TIBCTransaction& pTransacao, const TFecharVendaEncomenda& e)
{
    try {
        return EncomendaReescrever(pTransacao, e);
    } catch (const EDatabaseError& erro) {
        if (!erro.ResultadoIncerto())
            return false;
        return EncomendaGravada(pTransacao, e);
    }
}

} // namespace fechamento
