// uFecharVendaRapidoGravacao.cpp
#include "fechamento/uFecharVendaRapidoGravacao.h"
#include "core/biblioteca.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaNumeros.h"
#include "estado/EmpresaPerfil.h"
#include "fechamento/uFecharVendaItens.h"
#include "fechamento/uFecharVendaPedido.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "fidelidade/bibliotecaFidelidade.h"
#include "financeiro/uDmRece01.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/uCupomFiscal.h"
#include "cadastros/Biblioteca.Classes.Movi01.Variaveis.h"
#include "fechamento/uFecharVendaDocumentoDevido.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uVendasCupomTabelas.h"
#include "vendas/uFrmVendasPreVenda.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>
#include <cmath>

namespace fechamento {

namespace {

// Turns what the quick closing holds into database rows: the PEDI01 header, its RECE01 receivables
// and its MOVI01 items. VendaRapida_Gravar drives the work inside one transaction scope, which
// rolls back unless the commit is reached. The header step runs first because it decides whether
// receivables are written, and the item step may correct the header's totals afterwards.
// Installments are worked out apart from the database as one list per payment row not cancelled,
// so code that walks rows and lists together must skip cancelled rows the same way. Helpers fill
// the sale from the session, the payment table and the screen's list before the save, and hand the
// payment summary to the prints after it.
TValor Dia(TDateTime d) { return TValor::Data(std::floor(d)); }

// The card, PIX and link kinds share no number, so the order in which callers test them does not
// change the result. They steer due dates, settlement and the complement rows.
bool EhCartao(int tp) { return tp == 3 || tp == 4 || tp == 121; }
bool EhPix(int tp) { return tp >= 110 && tp <= 112; }
bool EhLink(int tp) { return tp >= 101 && tp <= 104; }

// The columns' widths: a longer brand keeps its start, a longer card number its last digits.
std::string Inicio(const std::string& s, size_t n) { return s.size() > n ? s.substr(0, n) : s; }
// With n = 6, "1234567890" gives "567890"; a text of six characters or fewer comes back whole.
std::string Fim(const std::string& s, size_t n) { return s.size() > n ? s.substr(s.size() - n) : s; }

// Spaces around the number are accepted. Use n only when the answer is true; callers choose their
// own substitute for text that is not a number.
bool NumeroInteiro(const std::string& s, int& n) { return TryStrToInt(Trim(s), n); }

// The header values the full closing's item rules read.
TFecharVendaCabecalho CabecalhoDosItens(const TVendaRapida& v)
{
    TFecharVendaCabecalho c;
    c.TipoTela = v.TipoTela;
    c.Consignado = v.Consignado;
    c.ForaDoEstado = v.ForaDoEstado;
    c.ClienteIsento = v.ClienteIsento;
    c.Pedi01Data = v.Pedi01Data;
    int id = 0;
    // An unreadable table id reaches the item rules as -1, while GravaCabecalho stores null for
    // the same text.
    c.IdTab = NumeroInteiro(v.IdTab, id) ? id : -1;
    c.FecharNoErro = v.FecharNoErro;
    // The wrapper is made only when there is a function to wrap: wrapping an empty one would look
    // set and then throw when called. It holds its own copy and drops the first argument, since
    // the sale's function needs the CST alone.
    if (v.ItemCfop)
        c.ItemCfop = [f = v.ItemCfop](const std::string&, const std::string& cst) { return f(cst); };
    return c;
}

// The settlement of an installment due pVencimento.
void Quitacao(const TVendaRapidaPagamento& row, TVendaRapidaParcela& p, TDateTime hoje, const std::string& pedido)
{
    // Kinds that match neither branch, cards among them, leave p as it came: unpaid and without a
    // payment date.
    const int tp = row.TpDoc;
    // Kind 0 is told apart by its description: one starting with PIX, in either case, is not
    // settled merely for falling due today.
    const bool pixNaDescricao = UpperCase(Trim(row.lkTipoDocDescricao)).rfind("PIX", 0) == 0;
    // True only when the due date is today itself, not when it has passed; the time of day is
    // ignored on both sides.
    const bool vencida = std::floor(p.Vencimento) == std::floor(hoje);
    if (tp == 1 || (vencida && (tp == 2 || (tp == 0 && !pixNaDescricao))) || EhLink(tp)) {
        p.Pago = true;
        p.DataPagto = hoje;
    } else if (EhPix(tp)) {
        // Taken before the save, the PIX is the store's money: paid, booked on the account when there is one.
        p.Pago = true;
        p.DataPagto = hoje;
        // Without an account the installment is still paid, but GravaParcelas books no bank move
        // for it and leaves retorno20 out.
        if (!Trim(shell::vLojaPar_PixApiCC).empty()) {
            p.Retorno20 = pedido;
            p.MovimentoBancario = true;
        }
    }
}

// A number as a filter expression reads it.
std::string NumeroDoFiltro(double v)
{
    // Four fixed decimals, so 2.5 is compared as 2.5000 and no exponent can appear in the filter
    // text.
    char b[32];
    std::snprintf(b, sizeof b, "%.4f", v);
    return b;
}

std::string ParcelaTexto(int n)
{
    // Three digits are a minimum width, not a limit: 7 gives "007" and 1000 gives "1000".
    char b[16];
    std::snprintf(b, sizeof b, "%03d", n);
    return b;
}

} // namespace

// The first matching kind decides and the rest fall to monthly dates. The installment number i
// counts from 1, so the first monthly installment is due one month after today, not today.
TDateTime VendaRapida_Vencimento(const TVendaRapida& v, const TVendaRapidaPagamento& row, int i, int n,
                                 TDateTime hoje)
{
    hoje = std::floor(hoje);
    const int tp = row.TpDoc;
    if (tp == 1 || EhPix(tp))
        return hoje;
    // TipoCartao 1 is due tomorrow whatever the installment; other cards fall due i months ahead.
    if (EhCartao(tp))
        return row.TipoCartao == 1 ? hoje + 1 : core::Data_SomarMeses(i, hoje);
    if (tp == 5) {
        const int dia = shell::vPar_Venda_ValeDiaVencto;
        if (dia >= 1) {
            // The configured day is held to the month's last one: with day 31, installment 1 of a
            // sale on 10 January falls on the last day of February. Without the min, EncodeDate
            // would be asked for a date that does not exist.
            const TDataPartes d = DecodeDate(core::Data_SomarMeses(i, hoje));
            return EncodeDate(d.ano, d.mes, std::min(dia, DaysInMonth(d.ano, d.mes)));
        }
        if (estado::Empresa_Perfil("ZUV")) {
            // From day 21 on, the sale moves to the following month's cycle, and the due day is
            // fixed at 5. Installment 1 of a sale on 20 March is due on 5 April; on 21 March it is
            // due on 5 May.
            const int meses = DecodeDate(hoje).dia >= 21 ? i + 1 : i;
            const TDataPartes d = DecodeDate(core::Data_SomarMeses(meses, hoje));
            return EncodeDate(d.ano, d.mes, 5);
        }
        return core::Data_SomarMeses(i, hoje);
    }
    // Cond01Int has 16 places, so the test on i must come before the index. The intervals count
    // from today, not from the previous installment: with 30 and 45, the second is due 45 days
    // from today. An interval of zero falls through to the monthly date.
    if (tp == 999 && i <= 16 && v.Cond01Pagto != 99 && v.Cond01Int[size_t(i - 1)] > 0)
        return hoje + v.Cond01Int[size_t(i - 1)];
    (void)n;
    return core::Data_SomarMeses(i, hoje);
}

std::vector<std::vector<TVendaRapidaParcela>> VendaRapida_Parcelas(const TVendaRapida& v, TDateTime hoje,
                                                                   const std::string& pedido)
{
    // One inner list for each payment row not cancelled, in the order of Pagamentos. GravaParcelas
    // and VendaRapida_Resumo pair lists and rows by that position alone.
    std::vector<std::vector<TVendaRapidaParcela>> r;
    Currency troco = v.Troco;
    // Declared outside the loop so numbering goes on from row to row: a row of two installments
    // followed by a row of one gives 001, 002 and 003. A restart would repeat numbers within the
    // order, and the complements are saved by order and installment.
    int contador = 0;
    const auto redondo = [](size_t, Currency c) { return core::ArredondaCurr(c, 2); };
    for (const TVendaRapidaPagamento& row : v.Pagamentos) {
        if (row.StsCancel)
            continue;
        std::vector<Currency> valores, descontos;
        // Cash is a single installment without discount, whatever QtParcelas says.
        if (row.PgtoCodigo == "01") {
            // The change comes off the cash rows in turn; none goes below zero.
            const Currency tirado = std::clamp(troco, Currency(), std::max(row.Valor, Currency()));
            // What this row could not absorb goes on to the next cash row. With cash rows of 30
            // and 50 and change of 40, the first drops to 0 and the second to 40. The inner max
            // keeps the clamp's upper bound from falling below zero, so a negative row is left as
            // it is.
            troco -= tirado;
            valores = {row.Valor - tirado};
            descontos = {Currency()};
        } else {
            // A count of zero or less is treated as one installment, so the division below has at
            // least one share.
            const int n = std::max(row.QtParcelas, 1);
            const std::vector<Currency> pesos(size_t(n), Currency(1));
            // Equal shares rounded to two decimals, with the difference on the last one so that
            // they add up to the row: 100.00 in three gives 33.33, 33.33 and 33.34.
            valores = core::Valor_Ratear(row.Valor, pesos, Currency(n), core::TRateioResto::NoUltimo, redondo);
            // The row's discount is split by the same rule, so value and discount have the same
            // number of shares and can be read with one index.
            descontos = core::Valor_Ratear(row.Valor - row.ValorComDesc, pesos, Currency(n),
                                           core::TRateioResto::NoUltimo, redondo);
        }
        const int n = int(valores.size());
        std::vector<TVendaRapidaParcela> parcelas;
        for (int i = 1; i <= n; ++i) {
            TVendaRapidaParcela p;
            p.Parcela = ParcelaTexto(++contador);
            p.Valor = valores[size_t(i - 1)];
            p.Desconto = descontos[size_t(i - 1)];
            p.Vencimento = VendaRapida_Vencimento(v, row, i, n, hoje);
            if (EhCartao(row.TpDoc)) {
                p.Bandeira = row.Rede;
                // Cards other than debit are told apart by the row's number of installments: CV
                // for a single one, CP for more.
                p.Tipo = row.TipoCartao == 1 ? "D" : (n == 1 ? "CV" : "CP");
            }
            // The same NSU goes on all installments of the row. Other kinds keep it empty, so the
            // summary groups them by description alone.
            if (EhCartao(row.TpDoc) || EhPix(row.TpDoc)) {
                p.NSU = row.NSU;
                p.NrCartao = row.NrCartao;
                p.CredenciadoraCNPJ = row.CredenciadoraCNPJ;
            }
            // Has to follow the due date, because the settlement of some kinds compares it with
            // today.
            Quitacao(row, p, hoje, pedido);
            parcelas.push_back(std::move(p));
        }
        r.push_back(std::move(parcelas));
    }
    return r;
}

std::vector<TVendaRapidaResumo> VendaRapida_Resumo(const TVendaRapida& v,
                                                   const std::vector<std::vector<TVendaRapidaParcela>>& parcelas,
                                                   const std::string& pedido)
{
    std::vector<TVendaRapidaResumo> r;
    // k advances only on rows not cancelled, matching how the lists were built. If parcelas came
    // from another set of payments and is too short, at() throws instead of reading past the end.
    size_t k = 0;
    int contador = 0;
    for (const TVendaRapidaPagamento& row : v.Pagamentos) {
        if (row.StsCancel)
            continue;
        const std::vector<TVendaRapidaParcela>& ps = parcelas.at(k++);
        // Counted even when the row joins an existing group, so the total stays in step with the
        // numbering of the installments.
        contador += int(ps.size());
        if (ps.empty())
            continue;
        const TVendaRapidaParcela& ultima = ps.back();
        // Rows with the same description and NSU become one line. Two card payments with different
        // NSUs stay apart, while two cash rows with the same description merge.
        auto it = std::find_if(r.begin(), r.end(), [&](const TVendaRapidaResumo& s) {
            return s.lkTipoDoc_Descricao == row.lkTipoDocDescricao && s.Retorno30 == ultima.NSU;
        });
        if (it == r.end()) {
            // The iterator is taken again after push_back, which may move the vector's storage.
            r.push_back({});
            it = r.end() - 1;
            it->Pedido = pedido;
            it->lkTipoDoc_Descricao = row.lkTipoDocDescricao;
            it->Retorno30 = ultima.NSU;
        }
        // A later row of the group replaces these fields, and only the value below accumulates.
        // Parcela is the count reached so far in the sale: one cash installment followed by a card
        // in three gives "1" and "4".
        it->Parcela = std::to_string(contador);
        it->Dta_Venci = ultima.Vencimento;
        it->TefNomeBandeiraCartao = ultima.Bandeira;
        it->TefTipoDaTransacao = ultima.Tipo;
        it->lkCredenciadoraCNPJ = ultima.CredenciadoraCNPJ;
        // Adds the row's value before change is taken off, so a cash row of 100 with change of 20
        // adds 100 here although its installment is 80.
        it->Vl_Devi += row.Valor;
    }
    return r;
}

void VendaRapida_DescontoTipo(vendas::TFrmVendasTabelas& tb, const std::string& codProd, const std::string& numero,
                              const std::string& descontoTipo, std::string& texto, TDateTime& ini, TDateTime& fim)
{
    // Text and dates are set before the kind is looked at, so the early returns below leave the
    // plain kind text and no period.
    const cadastros::TMovi01_DescontoTipo tipo = cadastros::Movi01_StrToDescontoTipo(descontoTipo);
    texto = cadastros::Movi01_DescontoTipoToStr(tipo);
    ini = fim = 0;
    if (tipo == cadastros::tdPromocao) {
        if (tb.cdsProd01NP.Active() && tb.cdsProd01NP.Locate("CodProd", TValor(codProd))) {
            ini = tb.cdsProd01NP.FieldByName("IniProm").AsDateTime();
            fim = tb.cdsProd01NP.FieldByName("FimProm").AsDateTime();
        }
    } else if (tipo == cadastros::tdCampanha) {
        if (!tb.cdsMovi01.Active())
            return;
        // The campaign is found through the item line, by product and number. A line without one
        // gives null and keeps the plain text.
        const TValor id = tb.cdsMovi01.Lookup("CodProd;Numero", {codProd, numero}, "PromoId");
        if (id.IsNull())
            return;
        const std::string ids = IntToStr(id.AsInteger());
        // The filter lasts as long as this object, so the tables must be read before the
        // function's branch ends. The two further down work the same way.
        vendas::FiltroTemporario fTmp(tb.CdsProd01PromoTmp, "Id=" + ids);
        if (tb.CdsProd01PromoTmp.IsEmpty())
            return;
        tb.CdsProd01PromoTmp.First();
        const double qt = tb.CdsProd01PromoTmp.FieldByName("Qtdade").AsFloat();
        vendas::FiltroTemporario fPromo(tb.cdsProd01_Promo, "Id=" + ids);
        // Keeps the tiers whose quantity has been reached. Last() gives the highest of them only
        // while the table is ordered by Qtdade: with tiers 3, 6 and 12 and a quantity of 7, the
        // filter leaves 3 and 6, and faixa is 6. It stays 0 when no tier is reached.
        vendas::FiltroTemporario fDesc(tb.cdsProd01_PromoDesc,
                                       "PromoId=" + ids + " and Qtdade<=" + NumeroDoFiltro(qt));
        int faixa = 0;
        if (!tb.cdsProd01_PromoDesc.IsEmpty()) {
            tb.cdsProd01_PromoDesc.Last();
            faixa = tb.cdsProd01_PromoDesc.FieldByName("Qtdade").AsInteger();
        }
        texto += ":" + ids + ";" + IntToStr(faixa);
        if (!tb.cdsProd01_Promo.IsEmpty()) {
            tb.cdsProd01_Promo.First();
            ini = tb.cdsProd01_Promo.FieldByName("DataIni").AsDateTime();
            fim = tb.cdsProd01_Promo.FieldByName("DataFim").AsDateTime();
        }
    } else if (tipo == cadastros::tdKit) {
        // The kit replaces the text instead of adding to it: the first two characters are skipped
        // and at most twelve kept, so "K:ABC" gives "k:abc". The size test avoids a substr that
        // starts past the end of a shorter text.
        texto = LowerCase("k:" + (descontoTipo.size() > 2 ? descontoTipo.substr(2, 12) : std::string()));
    }
}

double VendaRapida_PrecoUnitario(double u)
{
    // A price that rounding to four decimals does not lower is returned untouched, so 2.3456 stays
    // 2.3456. One that it lowers is rounded to four, raised by 0.0001 and rounded to two: 2.34564
    // passes through 2.3456 and 2.3457 to 2.35.
    const Currency c = core::ArredondaCurr(Currency::DeDouble(u), 4);
    if (c.ToDouble() >= u)
        return u;
    return core::Arredonda(core::Arredonda(u, 4) + 0.0001, 2);
}

bool GravaCabecalho(core::TTransacaoEscopo& t, const TVendaRapida& v, const std::string& pedido, bool& gravarRece01)
{
    // Freight offsets the discounts in this single figure. A discount of 10 and an exchange credit
    // of 5 with freight of 3 give 12, which on a gross of 200 is 6.00 percent. When freight is the
    // larger, the figure is negative and the percentage is stored as zero.
    const Currency desconto = v.Desconto + v.Conv_SomaDesc + v.CreditoTroca + v.DescontoMarketing - v.Frete;
    const Currency percentual =
        desconto > Currency() ? core::ProporcaoCurr(desconto, Currency(100), v.Bruto, 2) : Currency();
    gravarRece01 = !v.Consignado;
    const TValor hoje = Dia(shell::vDataHoje);
    core::TSqlComando cmd;
    // Some columns hold something other than their name says: Cpf takes the time of the save and
    // desc2 the station's vCfg_Caixa_Num. Dta_Fatu follows the computer's date, while the other
    // dates follow the business date.
    cmd.Campo("Pedido", pedido)
        .Campo("LOJA", shell::vCfg_LOJA)
        .Campo("desc2", std::to_string(shell::vCfg_Caixa_Num))
        .Campo("Tipo", v.Consignado ? "K" : "1")
        .Campo("Data", hoje)
        .Campo("Dta_Proc", hoje)
        .Campo("Dta_Producao", hoje)
        .Campo("Dta_Fatu", Dia(core::vDataComputador))
        .Campo("Cpf", FecharVenda_Hora(Now()))
        .Campo("CODFORN", v.CodClie)
        .Campo("CONDICAO", v.Condicao)
        .Campo("Tpg", v.Tpg)
        .Campo("Bruto", v.Bruto)
        .Campo("Desconto", desconto)
        .Campo("Frete", v.Frete)
        .Campo("Percentual", percentual)
        .Campo("Vl_Fatu", v.Bruto);
    const std::string vendedor = Trim(v.Vendedor);
    // Both a blank seller and "-1" mean no seller and are stored as null.
    cmd.Campo("Vendedor", vendedor.empty() || vendedor == "-1" ? TValor::Null() : TValor(vendedor));
    // Leaving a column out of the command differs from writing it blank: on a reopened order the
    // update does not touch it. The optional fields further down follow the same rule.
    if (!Trim(v.Area).empty())
        cmd.Campo("CodArea", v.Area);
    cmd.Campo("PComissao", Currency())
        .Campo("VComissao", Currency())
        .Campo("CodAces", "A")
        .Campo("NF", "")
        .Campo("Obs", "")
        .Campo("Obsp1", "")
        .Campo("PedidoOrigem", "")
        .Campo("Obsp2", "Venda=Versão Fc" + shell::vVersao)
        .Campo("Banco", v.Banco)
        .Campo("Pagtos", -1)
        .Campo("Pontual", 0);
    if (!v.FuncionalDocumento.empty())
        cmd.Campo("Fone", v.FuncionalDocumento);
    cmd.Campo("FidelidadeVlBonus", v.VlBonus).Campo("PrimOpr", v.PrimeiraCompra ? 1 : 0);
    if (v.CliePromoId != -1)
        cmd.Campo("CliePromoId", v.CliePromoId);
    int idTab = 0;
    cmd.Campo("idtab", NumeroInteiro(v.IdTab, idTab) ? TValor(idTab) : TValor::Null());
    // The boleto number wins over the invoice number when both are filled in; with neither,
    // NumNota is not written.
    if (!Trim(v.NumBoleto).empty())
        cmd.Campo("NumNota", Trim(v.NumBoleto));
    else if (!Trim(v.NumNota).empty())
        cmd.Campo("NumNota", Trim(v.NumNota));
    cmd.Campo("Operador", std::to_string(v.Operador));
    // Matched by Pedido, so one command serves both a new order and a reopened one.
    if (!cmd.Executar(t.QueryFD(), core::TSqlOperacao::UpdateOrInsert, "PEDI01", "Pedido", v.FecharNoErro))
        return false;
    // The credit is written only if the campaign participation succeeded. A false from either
    // makes the caller leave the scope, which also undoes the header.
    return Clie01PromoPartic_TipoM_Add(t.Query(), v.CodClie, v.CliePromoId, v.Operador, v.FecharNoErro) &&
           GravaTrocaCredito(t.Query(), pedido, v.CreditoTroca, v.CreditoTrocaNF, v.FecharNoErro);
}

bool GravaParcelas(core::TTransacaoEscopo& t, const TVendaRapida& v, const std::string& pedido, bool gravarRece01,
                   std::vector<TVendaRapidaResumo>& resumo)
{
    TFDQuery& q = t.QueryFD();
    resumo.clear();
    // Runs even when no receivables will follow, so an order saved again as a consignment loses
    // its old ones. It also lets the rows below be plain inserts.
    if (!core::SqlFD_Executar(q, "delete from RECE01 where PEDIDO = :PEDIDO", {{"PEDIDO", pedido}}, true,
                              v.FecharNoErro))
        return false;
    if (!gravarRece01)
        return true;
    const TDateTime hoje = shell::vDataHoje;
    const auto parcelas = VendaRapida_Parcelas(v, hoje, pedido);
    std::string conta;
    // The account is optional: if the query does not open, conta stays empty and the save goes on.
    // The query is closed afterwards because the inserts use the same object.
    if (core::SqlFD_Abrir(q, "select first 1 CONTA from PARAM01", false, true))
        conta = q.FieldByName("CONTA").AsString();
    q.Close();
    Currency pix;
    size_t k = 0;
    for (const TVendaRapidaPagamento& row : v.Pagamentos) {
        if (row.StsCancel)
            continue;
        const std::vector<TVendaRapidaParcela>& ps = parcelas.at(k++);
        for (size_t i = 0; i < ps.size(); ++i) {
            const TVendaRapidaParcela& p = ps[i];
            bool ganha = false;
            // The installment's share of the sale's product bonus, in proportion to the net total:
            // a bonus of 10 on a net of 200 gives an installment of 50 a share of 2.50.
            // Fidelidade_CalculaBonus turns that share into the Devi_Real value.
            const Currency bonus = core::ProporcaoCurr(p.Valor, v.TotalVlBonusPoProd01Liquido, v.Liquido, 2);
            const Currency devi =
                fidelidade::Fidelidade_CalculaBonus(ganha, v.ClienteNome, v.ClieFuncionario, bonus, p.Valor);
            core::TSqlComando cmd;
            // Paid value and payment date go together: both are filled for a settled installment
            // and both are null for an open one.
            cmd.Campo("Pedido", pedido)
                .Campo("Parcela", p.Parcela)
                .Campo("Loja", shell::vCfg_LOJA)
                .Campo("Data", Dia(hoje))
                .Campo("BANCO", conta)
                .Campo("CodClie", v.CodClie)
                .Campo("TipoDoc", row.lkTipoDocCodigo)
                .Campo("TipoDoc_TpDoc", row.TpDoc)
                .Campo("Vl_Devi", p.Valor)
                .Campo("Vl_Desc", p.Desconto)
                .Campo("VL_PAGO", p.Pago ? TValor(p.Valor) : TValor::Null())
                .Campo("DTA_PAGTO", p.Pago ? Dia(p.DataPagto) : TValor::Null())
                .Campo("DTA_VENCI", Dia(p.Vencimento));
            if (!p.Retorno20.empty())
                cmd.Campo("retorno20", p.Retorno20);
            cmd.Campo("Devi_Real", devi)
                .Campo("Retorno30", p.NSU)
                .Campo("Documento", Fim(p.NrCartao, 6));
            if (EhCartao(row.TpDoc))
                cmd.Campo("TefNomeBandeiraCartao", Inicio(p.Bandeira, 30)).Campo("TefTipoDaTransacao", p.Tipo);
            cmd.Campo("Usuario_Incl", shell::vCodUsr);
            if (!cmd.Executar(q, core::TSqlOperacao::Insert, "RECE01", "", v.FecharNoErro))
                return false;
            if (p.MovimentoBancario) {
                // The total runs across the whole order, so the amount handed on includes earlier
                // PIX installments: after one of 20, a second of 30 passes 50.
                pix += p.Valor;
                if (!Grava_MBco01(t.Query(), shell::vLojaPar_PixApiCC, "Venda CX. " + UpperCase(pedido), pix, hoje,
                                  pedido))
                    return false;
            }
            financeiro::TRece01Cpl_Modulo modulo{};
            bool complemento = true;
            // For kind 4 the coupon is kept once, on the row's first installment, while PIX and
            // link rows store it on each installment. The remaining kinds have no complement.
            if (row.TpDoc == 4 && i == 0)
                modulo = financeiro::rcTef;
            else if (EhPix(row.TpDoc))
                modulo = financeiro::rcPix;
            else if (EhLink(row.TpDoc))
                modulo = financeiro::rcLinkPagto;
            else
                complemento = false;
            // Update or insert: a saved-again order keeps one row per installment, module and field.
            if (complemento &&
                !core::SqlFD_Executar(
                    q, financeiro::Rece01Cpl_SqlSalvar(true, pedido, p.Parcela, modulo, "Cupom", row.TefCupomLoja),
                    {}, true, v.FecharNoErro))
                return false;
        }
    }
    resumo = VendaRapida_Resumo(v, parcelas, pedido);
    return true;
}

bool GravaItens(core::TTransacaoEscopo& t, TVendaRapida& v, const std::string& pedido)
{
    TFDQuery& q = t.QueryFD();
    // Only these three types are replaced; rows of the order with another TIPO stay.
    if (!core::SqlFD_Executar(q, "delete from MOVI01 where PEDIDO = :PEDIDO and TIPO in ('B', '1', '5')",
                              {{"PEDIDO", pedido}}, true, v.FecharNoErro))
        return false;
    // With more than two price decimals, the item totals may not add up to the gross already in
    // the header. The new DESCONTO absorbs the difference, so gross less discount is unchanged:
    // gross 100.00, discount 5.00 and items adding to 100.03 store 100.03 and 5.03. This needs the
    // PEDI01 row to be written first.
    if (core::CasasDecimaisPreco() > 2) {
        Currency soma;
        for (TFecharVendaItem& item : v.Itens) {
            item.Preco = Currency::DeDouble(VendaRapida_PrecoUnitario(item.Preco.ToDouble()));
            soma += item.Total;
        }
        if (!core::SqlFD_Executar(q, "update PEDI01 set BRUTO = :BRUTO, DESCONTO = :DESCONTO where PEDIDO = :PEDIDO",
                                  {{"BRUTO", soma}, {"DESCONTO", soma - v.Bruto + v.Desconto}, {"PEDIDO", pedido}},
                                  true, v.FecharNoErro))
            return false;
    }
    const TFecharVendaCabecalho c = CabecalhoDosItens(v);
    // This screen kind dates its items by the order's own date; other sales use the business date.
    const TDateTime data = v.TipoTela == "LocacaoLocacao" ? v.Pedi01Data : TDateTime(shell::vDataHoje);
    for (size_t i = 0; i < v.Itens.size(); ++i) {
        const TFecharVendaItem& item = v.Itens[i];
        // A skipped item still uses up its number, since the number comes from the list position:
        // with the second of three at zero, items 1 and 3 are written.
        if (item.Qtdade == Currency())
            continue;
        const TMovi01ItemValores val = FecharVendaItens_Valores(c, item);
        const shell::TMovi01Item m = FecharVendaItens_Movi01(pedido, int(i) + 1, data, item, val);
        if (!shell::Movi01_Incluir(q, m, v.FecharNoErro) ||
            !ComissaoETabelaAtualizar(t.Query(), c, pedido, val.Tipo, item))
            return false;
    }
    return true;
}

namespace {

// After a commit whose answer was lost: the order read back by its key on the same connection, linked again. A
// new order exists only when the commit landed (its number was drawn inside); a reopened one carries the values
// just written. Answers whether it is there; pSabido false when nobody can tell yet.
bool PedidoGravado(TIBCConnection* conexao, const TVendaRapida& v, const std::string& pedido, bool novo,
                   bool& sabido)
{
    // Set before the early return, so an empty order number answers "cannot tell" and not "known
    // to be absent".
    sabido = false;
    if (pedido.empty())
        return false;
    std::string sql = "select count(*) as N from PEDI01 where PEDIDO = :PEDIDO";
    core::TSqlParametros p{{"PEDIDO", pedido}};
    // A reopened order is in the table whether or not the commit landed, so its key alone proves
    // nothing and the written values are compared as well.
    if (!novo) {
        sql += " and TIPO = :TIPO and BRUTO = :BRUTO and CODFORN = :CODFORN and OPERADOR = :OPERADOR"
               " and TPG = :TPG";
        p.insert(p.end(), {{"TIPO", v.Consignado ? "K" : "1"},
                           {"BRUTO", v.Bruto},
                           {"CODFORN", v.CodClie},
                           {"OPERADOR", std::to_string(v.Operador)},
                           {"TPG", v.Tpg}});
    }
    return Gravacao_Existe(conexao, sql, p, sabido);
}

} // namespace

TVendaRapidaResultado VendaRapida_Gravar(TIBCTransaction& pTransacao, TVendaRapida& v)
{
    TVendaRapidaResultado r;
    // An earlier OK that may have landed: looked for before anything is written again.
    if (!v.PedidoIncerto.empty()) {
        bool sabido = false;
        if (PedidoGravado(pTransacao.DefaultConnection(), v, v.PedidoIncerto, true, sabido)) {
            r.Gravada = true;
            r.Pedido = v.PedidoIncerto;
            r.GravarRece01 = !v.Consignado;
            // The summary is worked out again from v, not read from the database, so v must still
            // hold the payments of the earlier OK.
            r.Resumo = r.GravarRece01
                           ? VendaRapida_Resumo(v, VendaRapida_Parcelas(v, shell::vDataHoje, r.Pedido), r.Pedido)
                           : std::vector<TVendaRapidaResumo>{};
            return r;
        }
        // With no clear answer nothing is written, since a second save could duplicate the sale.
        // The number goes back to the caller for the next try. When the order is known to be
        // absent, control falls through to a normal save.
        if (!sabido) {
            // A failed or unanswered commit shows no routine's box: told before OK is pressed again.
            r.Mensagem = kVendaRapidaNaoSalva;
            r.Incerto = true;
            r.Pedido = v.PedidoIncerto;
            return r;
        }
    }
    // Taken before the number is drawn, because pedido is filled in for a new order too.
    const bool novo = v.Pedido.empty();
    std::string pedido = v.Pedido;
    bool semResposta = false;
    try {
        // Each plain return below leaves this scope without confirming, which rolls back what was
        // written and answers with Gravada false.
        core::TTransacaoEscopo t(pTransacao, core::Retendo);
        if (!t.Iniciada())
            return r;
        // The number goes into a local, and v.Pedido stays empty, so a try that fails here or
        // later draws a number again.
        if (novo && !core::Pedido_GerarNumero(pedido, &t.Transacao()))
            return r;
        bool gravarRece01 = true;
        std::vector<TVendaRapidaResumo> resumo;
        // Evaluated left to right and stopped at the first failure. The order matters: the header
        // sets gravarRece01 for the receivables, and the items may update the header row.
        if (!GravaCabecalho(t, v, pedido, gravarRece01) || !GravaParcelas(t, v, pedido, gravarRece01, resumo) ||
            !GravaItens(t, v, pedido))
            return r;
        if (v.FidelidadeBonusRecuperado && v.ProcessaBonusRecibo && !v.ProcessaBonusRecibo(t.Query()))
            return r;
        if (v.ConsignadoConcluirSalvar && !v.ConsignadoConcluirSalvar(t.Query(), pedido))
            return r;
        // Receives the transaction itself, unlike its neighbours, which get a query of the scope.
        if (v.ValesPresente && !v.ValesPresente(pTransacao, pedido))
            return r;
        if (v.PromoCartao && !v.PromoCartao(t.Query(), pedido))
            return r;
        // Filled in before the last steps, so a failed save can carry a summary too; Gravada is
        // what tells the caller whether it counts.
        r.GravarRece01 = gravarRece01;
        r.Resumo = std::move(resumo);
        if (v.DocumentoDevido && !DocumentoDevido_Marcar(t.Query(), pedido, v.FecharNoErro))
            return r;
        // A run stopped after the commit finds the sale saved instead of restoring it from the recovery file.
        if (novo && v.TipoTela == "VendaFrenteCaixa")
            vendas::ArqAutoSave_GravacaoAdicionar(vendas::tFileFrenteDeCaixa, pedido, shell::vCfg_LOJA, v.Operador);
        // The commit has its own handler because its failure means something else: an error before
        // it proves the sale was not saved, while an error in it leaves that open. EAbort is
        // caught first so that the wider handler does not swallow it.
        try {
            t.Confirmar();
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception&) {
            semResposta = true;  // the scope rolls back what is left on its way out
        }
    } catch (const EAbort&) {
        throw;  // a write routine ended the action after its message; rolled back on the way out
    } catch (const std::exception&) {
        // A failure before the commit gives a fresh result, dropping what r had gathered. It is
        // not marked uncertain, so the next OK simply saves again.
        return TVendaRapidaResultado{};
    }
    if (semResposta) {
        // The commit's answer failed or never came: asked, not guessed.
        bool sabido = false;
        // Asked only after the scope has closed. If the order is found, the save counts as done
        // and goes on to the normal answer. If it is known to be absent, the cashier is still
        // warned, but no number is carried to the next try.
        if (!PedidoGravado(pTransacao.DefaultConnection(), v, pedido, novo, sabido)) {
            TVendaRapidaResultado n;
            n.Mensagem = kVendaRapidaNaoSalva;
            n.Incerto = !sabido;
            if (n.Incerto)
                n.Pedido = pedido;
            return n;
        }
    }
    r.Pedido = pedido;
    r.Gravada = true;
    return r;
}

void VendaRapida_DaSessao(const TFecharVendaSessao& s, TVendaRapida& v)
{
    // Fields not assigned here keep what the caller put in v, so payments, items and the callbacks
    // may be filled in before or after this call.
    const TFecharVendaSessaoCabecalho& c = s.Cabecalho;
    v.Pedido = c.Pedido;
    v.Operador = c.Operador;
    v.TipoTela = c.TipoTela;
    v.Area = s.OK.Area;
    v.Consignado = s.OK.Consignado;
    v.TotalVlBonusPoProd01Liquido = s.OK.BonusPorProdutoLiquido;
    v.CodClie = c.CodClie;
    v.ClienteNome = c.ClienteNome;
    v.Condicao = c.Condicao;
    v.Vendedor = c.Vendedor;
    v.Frete = c.Frete;
    v.Desconto = c.Desconto;
    v.CreditoTroca = c.CreditoTrocaDesconto;
    v.CreditoTrocaNF = c.CreditoTrocaDocumento;
    v.DescontoMarketing = c.DescontoMarketing;
    v.Bruto = c.Bruto;
    v.Liquido = c.Liquido;
    v.Troco = c.Troco;
    // Compared without regard to case or surrounding spaces, so " Isento " counts as exempt.
    v.ClienteIsento = UpperCase(Trim(c.ClienteInscr)) == "ISENTO";
}

std::vector<TVendaRapidaPagamento> VendaRapida_Pagamentos(TVirtualTable& t, std::string& pTpg)
{
    std::vector<TVendaRapidaPagamento> r;
    // A closed table returns no rows and leaves pTpg as the caller had it.
    if (!t.Active())
        return r;
    const int marca = t.RecNo();
    // Has to be read before the loop moves the cursor. The current row counts even if it is
    // cancelled.
    pTpg = t.IsEmpty() ? std::string() : t.FieldByName("lkTipoDocCodigo").AsString();
    for (t.First(); !t.Eof(); t.Next()) {
        TVendaRapidaPagamento p;
        p.NroItem = t.FieldByName("NroItem").AsInteger();
        p.PgtoCodigo = t.FieldByName("PgtoCodigo").AsString();
        p.lkIdOrder = t.FieldByName("lkIdOrder").AsInteger();
        p.lkTipoDocCodigo = t.FieldByName("lkTipoDocCodigo").AsString();
        p.lkTipoDocDescricao = t.FieldByName("lkTipoDocDescricao").AsString();
        p.TpDoc = t.FieldByName("lkTipoDocTpDoc").AsInteger();
        p.TipoCartao = t.FieldByName("lkTipoCartao").AsInteger();
        p.Valor = t.FieldByName("Valor").AsCurrency();
        p.ValorComDesc = t.FieldByName("ValorComDesc").AsCurrency();
        p.QtParcelas = t.FieldByName("QtParcelas").AsInteger();
        p.NSU = t.FieldByName("NSU").AsString();
        p.NrCartao = t.FieldByName("NrCartao").AsString();
        p.Rede = t.FieldByName("Rede").AsString();
        p.CredenciadoraCNPJ = t.FieldByName("CredenciadoraCNPJ").AsString();
        p.TefCupomLoja = t.FieldByName("TefCupomLoja").AsString();
        p.StsCancel = t.FieldByName("StsCancel").AsBoolean();
        if (!p.StsCancel)
            r.push_back(std::move(p));
    }
    // The position is restored only when it is a real row number, which it is not for an empty
    // table.
    if (marca >= 1 && marca <= t.RecordCount())
        t.RecNo(marca);
    // This order has effects further on: it decides how the installments are numbered and which
    // cash row gives up the change first.
    std::stable_sort(r.begin(), r.end(), [](const TVendaRapidaPagamento& a, const TVendaRapidaPagamento& b) {
        return a.lkIdOrder != b.lkIdOrder ? a.lkIdOrder < b.lkIdOrder : a.NroItem < b.NroItem;
    });
    return r;
}

void VendaRapida_ResumoTabela(TVirtualTable& pTabela, const std::vector<TVendaRapidaResumo>& pResumo)
{
    if (!pTabela.Active())
        vendas::CupomTabelas_CriarRece01(pTabela);
    // Clears an earlier sale's rows, so the prints read only this summary.
    pTabela.EmptyDataSet();
    for (const TVendaRapidaResumo& s : pResumo) {
        pTabela.Append();
        pTabela.FieldByName("Pedido").AsString(s.Pedido);
        pTabela.FieldByName("Parcela").AsString(s.Parcela);
        pTabela.FieldByName("Dta_Venci").AsDateTime(s.Dta_Venci);
        pTabela.FieldByName("TefNomeBandeiraCartao").AsString(s.TefNomeBandeiraCartao);
        pTabela.FieldByName("TefTipoDaTransacao").AsString(s.TefTipoDaTransacao);
        pTabela.FieldByName("lkTipoDoc_Descricao").AsString(s.lkTipoDoc_Descricao);
        pTabela.FieldByName("Retorno30").AsString(s.Retorno30);
        pTabela.FieldByName("lkCredenciadoraCNPJ").AsString(s.lkCredenciadoraCNPJ);
        pTabela.FieldByName("Vl_Devi").AsCurrency(s.Vl_Devi);
        pTabela.Post();
    }
}

std::vector<TFecharVendaItem> FecharVendaItens_DaTela(const vendas::TCupomFiscal& pCupom,
                                                      vendas::TFrmVendasTabelas& pTabelas,
                                                      const TEstoqueLocalizar& pEstoque)
{
    std::vector<TFecharVendaItem> itens = FecharVendaItens_DoCupom(pCupom);
    // List and items are paired by position, and both lengths bound the loop in case they differ.
    for (int i = 0; i < pCupom.Count() && size_t(i) < itens.size(); ++i) {
        TFecharVendaItem& it = itens[size_t(i)];
        double estoque = 0;
        std::string usr;
        // pEstoque is called without a test, so it must be set: an empty std::function throws.
        // Stock and user start at zero and blank, which stand when it answers nothing.
        pEstoque(pCupom.Linha(i).Codigo, estoque, usr);
        try {
            // A stock figure that cannot be turned into Currency becomes zero, so one bad value
            // does not stop the closing.
            it.CustoEstoque = Currency::DeDouble(estoque);
        } catch (const std::exception&) {
            it.CustoEstoque = Currency();
        }
        it.CodUsr_EstAut = usr;
        // The list's DescontoTipo is only read; the stored form goes into DescontoTipoTexto, so
        // running this again starts from the same source text.
        VendaRapida_DescontoTipo(pTabelas, it.CodProd, it.Numero, it.DescontoTipo, it.DescontoTipoTexto, it.PromoIni,
                                 it.PromoFim);
    }
    return itens;
}

} // namespace fechamento
