// uFidelidadeResgate.cpp
#include "fidelidade/uFidelidadeResgate.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "fidelidade/WebServFidelidade.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uParametros.h"
#include <algorithm>
#include <cmath>

namespace fidelidade {

// Finds a customer's loyalty balance in the open installments and spends it.
// Fidelidade_CarregarParcelas builds the list, Fidelidade_Saldo and Fidelidade_QtBonus tell how
// many bonuses it allows, and Fidelidade_Consumir takes them in memory and returns the positions
// it touched. Fidelidade_GravarConsumo then writes those positions and Fidelidade_ConsumoGravado
// checks them in the database. The positions index the same vector all the way, so it must not be
// sorted, filtered or reloaded between these steps.
TFidelidadePrograma TFidelidadePrograma::DosParametros()
{
    TFidelidadePrograma p;
    p.VlVndPorBonus = shell::vPar_Fidelidade_VlVndPorBonus;
    p.PorProduto = shell::vPar_Fidelidade_BonusPorProduto;
    // Per product a bonus is worth the same as the balance it costs, so both amounts are made
    // equal and Fidelidade_QtBonus can use either.
    p.VlPorBonus = p.PorProduto ? p.VlVndPorBonus : shell::vPar_Fidelidade_VlPorBonus;
    p.ValQtMeses = shell::vPar_Fidelidade_ValQtMeses;
    p.PontoFechado = shell::vPar_Fidelidade_BonusPontoFechado;
    p.CnpjCpf = shell::vPar_Fidelidade_CnpjCpf;
    return p;
}

// An empty result means either that there is no such customer or that the read failed; the caller
// cannot tell them apart. VENDEDOR counts the matching sellers by CPF, and a null CPF matches
// none, giving 0.
std::optional<TFidelidadeCliente> Fidelidade_LerCliente(TIBCConnection& pConexao, const std::string& pCodClie)
{
    TIBCQuery q(pConexao);
    if (!core::Sql_Abrir(q,
                         "select c.CODCLIE, c.NOME, c.DOCCLIE, c.CGC, c.CPF, c.TELE, (select count(*) from VEND01 v "
                         "where v.SITUACAO = 'A' and v.CPFVEND = c.CPF) as VENDEDOR from CLIE01 c "
                         "where c.CODCLIE = :CODCLIE",
                         {{"CODCLIE", pCodClie}}) ||
        q.Eof())
        return std::nullopt;
    TFidelidadeCliente c;
    c.CodClie = q.FieldByName("CODCLIE").AsString();
    c.Nome = q.FieldByName("NOME").AsString();
    // Trimmed so that a field holding only blanks counts as missing in Fidelidade_ClienteRecusado.
    c.DocClie = Trim(q.FieldByName("DOCCLIE").AsString());
    c.Cgc = Trim(q.FieldByName("CGC").AsString());
    c.Cpf = Trim(q.FieldByName("CPF").AsString());
    c.Tele = Trim(q.FieldByName("TELE").AsString());
    c.Vendedor = q.FieldByName("VENDEDOR").AsInteger();
    return c;
}

// An empty text means accepted. With pCnpjCpf any one of the four identifications is enough;
// without it only the card number in DocClie will do.
std::string Fidelidade_ClienteRecusado(const TFidelidadeCliente& pCliente, bool pCnpjCpf)
{
    if (pCnpjCpf) {
        if (pCliente.DocClie.empty() && pCliente.Cgc.empty() && pCliente.Cpf.empty() && pCliente.Tele.empty())
            return "O cliente dever ter \"Cartão Fidelidade\", \"CNPJ\" ou \"CPF\" ou \"Tel.Celular\" para o cliente "
                   "pontuar!";
        return "";
    }
    return pCliente.DocClie.empty() ? "Cadastre o \"Cartão Fidelidade\" para o cliente pontuar!" : "";
}

TDateTime Fidelidade_InicioJanela(const TFidelidadePrograma& pPrograma, TDateTime pHoje)
{
    return core::Data_SubtrairMeses(pPrograma.ValQtMeses, pHoje);
}

// A failed read returns an empty list, the same as a customer without balance.
std::vector<TFidelidadeParcela> Fidelidade_CarregarParcelas(TIBCConnection& pConexao, const std::string& pCodClie,
                                                            TDateTime pInicio, TDateTime pHoje,
                                                            const TFidelidadePrograma& pPrograma)
{
    // Nulls count as zero in the filter and in the sums alike. The filter works on single rows
    // before grouping, so a fully used row adds nothing to the totals of its installment.
    std::string sql =
        "select r.PEDIDO, r.PARCELA, r.DATA, r.VENCI_REAL, sum(coalesce(r.VL_DEVI, 0)) as VL_DEVI, "
        "sum(coalesce(r.DEVI_REAL, 0)) as DEVI_REAL, sum(coalesce(r.VL_DEVI, 0) - coalesce(r.DEVI_REAL, 0)) as BONUS "
        "from RECE01 r join PEDI01 p on p.PEDIDO = r.PEDIDO "
        "where p.TIPO = '1' and coalesce(r.DEVI_REAL, 0) < coalesce(r.VL_DEVI, 0) and r.CODCLIE = :CODCLIE "
        "and r.DATA >= :INICIO";
    // The time is cut off so that purchases from the whole first day of the window are included.
    core::TSqlParametros par{{"CODCLIE", pCodClie}, {"INICIO", TValor::Data(std::floor(pInicio))}};
    if (pPrograma.PorProduto) {
        // Per product a purchase counts from the next business day on.
        sql += " and r.DATA < :HOJE";
        par.push_back({"HOJE", TValor::Data(std::floor(pHoje))});
    }
    // Oldest first, which is also the order in which Fidelidade_Consumir spends: the balance
    // nearest to expiring goes first.
    sql += " group by r.PEDIDO, r.PARCELA, r.DATA, r.VENCI_REAL order by r.DATA, r.PEDIDO, r.PARCELA";
    std::vector<TFidelidadeParcela> lista;
    TIBCQuery q(pConexao);
    if (!core::Sql_Abrir(q, sql, par))
        return lista;
    const Currency v = pPrograma.VlVndPorBonus;
    // The fields looked up once: a customer may have a thousand instalments.
    TField &pedido = q.FieldByName("PEDIDO"), &parcela = q.FieldByName("PARCELA"), &data = q.FieldByName("DATA"),
           &venciReal = q.FieldByName("VENCI_REAL"), &vlDevi = q.FieldByName("VL_DEVI"),
           &deviReal = q.FieldByName("DEVI_REAL"), &bonus = q.FieldByName("BONUS");
    for (; !q.Eof(); q.Next()) {
        TFidelidadeParcela p;
        p.Pedido = pedido.AsString();
        p.Parcela = parcela.AsString();
        p.Data = data.IsNull() ? 0 : data.AsDateTime();
        p.Venci_Real = venciReal.IsNull() ? 0 : venciReal.AsDateTime();
        p.Vl_Devi = vlDevi.AsCurrency();
        p.Devi_Real = deviReal.AsCurrency();
        p.Bonus = bonus.AsCurrency();
        // Kept before the adjustment below changes Devi_Real. Fidelidade_GravarConsumo compares
        // this value with the database, and the adjusted one would not match the stored row.
        p.DeviRealLido = p.Devi_Real;
        if (pPrograma.PontoFechado) {
            // Only whole bonuses of each instalment count; the rest is shown as not counting.
            const Currency inteiros =
                v > Currency() && p.Bonus >= v ? v * (p.Bonus.Bruto() / v.Bruto()) : Currency();
            // With a threshold of 50, a Vl_Devi of 180 and a Devi_Real of 20, the open 160 holds
            // three whole bonuses, 150. Devi_Real becomes 30 and Bonus 150, so 10 no longer
            // counts.
            p.Devi_Real = p.Vl_Devi - inteiros;
            p.Bonus = p.Vl_Devi - p.Devi_Real;
            // True when the installment holds not even one whole bonus; it is then left out of the
            // list.
            if (p.Devi_Real >= p.Vl_Devi)
                continue;
        }
        lista.push_back(std::move(p));
    }
    q.Close();
    return lista;
}

// The oldest purchase decides, as its part expires first: with purchases on 10 March and 5 April
// and a validity of 6 months, the result is 10 September. Zero means there is nothing to expire.
TDateTime Fidelidade_DataExpira(const std::vector<TFidelidadeParcela>& pParcelas, TDateTime pAgora,
                                const TFidelidadePrograma& pPrograma)
{
    if (pParcelas.empty())
        return 0;
    // Starting from today keeps an installment dated in the future from pushing the expiry further
    // out.
    TDateTime menor = std::floor(pAgora);
    for (const TFidelidadeParcela& p : pParcelas)
        menor = std::min(menor, std::floor(p.Data));
    return core::Data_SomarMeses(pPrograma.ValQtMeses, menor);
}

// Uses the values in memory, so the result already leaves out what the whole-bonus rule removed
// and drops after Fidelidade_Consumir.
Currency Fidelidade_Saldo(const std::vector<TFidelidadeParcela>& pParcelas)
{
    Currency total, devi;
    for (const TFidelidadeParcela& p : pParcelas) {
        total += p.Vl_Devi;
        devi += p.Devi_Real;
    }
    return total - devi;
}

namespace {

// Whole part of a / b for money values; 0 for a threshold of 0 or a negative amount.
int64_t Inteiros(Currency a, Currency b)
{
    if (b <= Currency() || a <= Currency())
        return 0;
    return a.Bruto() / b.Bruto();
}

} // namespace

// A pTotalProd of zero asks what the balance alone allows; otherwise the products limit it too. By
// value, with 100 of balance per bonus worth 10, a balance of 350 allows 3 but products of 25 take
// only 2, so the result is 2. Per product, balance and products are compared directly: with a unit
// of 10, a balance of 80 and products of 30 give 3.
int Fidelidade_QtBonus(Currency pSaldo, Currency pTotalProd, const TFidelidadePrograma& pPrograma)
{
    const Currency v = pPrograma.VlVndPorBonus;
    int64_t n = 0;
    if (pTotalProd == Currency())
        n = Inteiros(pSaldo, v);
    else if (pPrograma.PorProduto)
        n = pSaldo < pPrograma.VlPorBonus ? 0 : Inteiros(std::min(pSaldo, pTotalProd), v);
    else
        n = pTotalProd < pPrograma.VlPorBonus
                ? 0
                : std::min(Inteiros(pSaldo, v), Inteiros(pTotalProd, pPrograma.VlPorBonus));
    return int(std::max<int64_t>(0, n));
}

// Empty once the balance reaches one bonus. With a threshold of 100 and a balance of 70.50 the
// text says that 29.50 is missing.
std::string Fidelidade_MensagemFaltam(Currency pSaldo, const TFidelidadePrograma& pPrograma)
{
    if (pSaldo >= pPrograma.VlVndPorBonus)
        return "";
    return "Faltam '" + (pPrograma.VlVndPorBonus - pSaldo).Formatar(2) + "' para ganhar bônus!";
}

// Changes the list in memory only. Two bonuses of 50 make a budget of 100: installments with 60
// and 80 open give 60 and 40, the second keeps 40, and positions 0 and 1 are returned. If the
// balance is smaller than the budget, the rest goes unspent without notice, so the count should
// come from Fidelidade_QtBonus.
std::vector<size_t> Fidelidade_Consumir(std::vector<TFidelidadeParcela>& pParcelas, int pQtBonus,
                                        Currency pVlVndPorBonus, TDateTime pHoje)
{
    std::vector<size_t> tocadas;
    // A negative count is taken as zero, which gives no budget and touches nothing.
    Currency orcamento = pVlVndPorBonus * int64_t(std::max(0, pQtBonus));
    for (size_t i = 0; i < pParcelas.size() && orcamento > Currency(); ++i) {
        TFidelidadeParcela& p = pParcelas[i];
        const Currency d = std::min(orcamento, p.Vl_Devi - p.Devi_Real);
        p.Venci_Real = std::floor(pHoje);
        // Bonus is derived from the other two amounts, so it has to be recomputed after Devi_Real
        // grows.
        p.Devi_Real += d;
        p.Bonus = p.Vl_Devi - p.Devi_Real;
        orcamento -= d;
        tocadas.push_back(i);
    }
    return tocadas;
}

// DEVI_REAL carries the installment's new accumulated value, not the amount just spent, so this
// must run after Fidelidade_Consumir.
nlohmann::ordered_json Fidelidade_ConsumoJson(const std::vector<TFidelidadeParcela>& pParcelas,
                                              const std::vector<size_t>& pTocadas)
{
    nlohmann::ordered_json lista = nlohmann::ordered_json::array();
    for (size_t i : pTocadas) {
        const TFidelidadeParcela& p = pParcelas.at(i);
        lista.push_back({{"PEDIDO", p.Pedido},
                         {"PARCELA", p.Parcela},
                         {"DEVI_REAL", WsConv_FloatToStr(p.Devi_Real)}});
    }
    return lista;
}

// Returns false when a statement fails and throws when a balance has changed since loading.
// Installments written earlier in the loop are not undone here, so the caller must roll back its
// transaction in both cases.
bool Fidelidade_GravarConsumo(TIBCQuery& pQuery, const std::vector<TFidelidadeParcela>& pParcelas,
                              const std::vector<size_t>& pTocadas, bool pFecharNoErro)
{
    for (size_t i : pTocadas) {
        const TFidelidadeParcela& p = pParcelas.at(i);
        // Only where the balance is still the one loaded: two stations never spend it twice.
        if (!core::Sql_Executar(pQuery,
                                "update RECE01 set VENCI_REAL = :VENCI_REAL, DEVI_REAL = :DEVI_REAL "
                                "where PEDIDO = :PEDIDO and PARCELA = :PARCELA and coalesce(DEVI_REAL, 0) = :LIDO",
                                {{"VENCI_REAL", TValor::Data(p.Venci_Real)},
                                 {"DEVI_REAL", p.Devi_Real},
                                 {"PEDIDO", p.Pedido},
                                 {"PARCELA", p.Parcela},
                                 {"LIDO", p.DeviRealLido}},
                                false, pFecharNoErro))
            return false;
        // The update matches no row when DEVI_REAL differs from the value read. If 20 was loaded
        // and another station has since stored 70, the row stays as it is and the redemption
        // stops.
        if (pQuery.RowsAffected() != 1)
            throw EFidelidadeResgate("O saldo de fidelidade do pedido " + p.Pedido + " parcela " + p.Parcela +
                                     " foi alterado em outra estação.\r\nResgate cancelado, consulte o cliente "
                                     "novamente!");
    }
    return true;
}

// Looks for the exact values that Fidelidade_GravarConsumo writes. False also covers a failed
// read, so it means not confirmed; with no touched installments the answer is true.
bool Fidelidade_ConsumoGravado(TIBCConnection& pConexao, const std::vector<TFidelidadeParcela>& pParcelas,
                               const std::vector<size_t>& pTocadas)
{
    TIBCQuery q(pConexao);
    for (size_t i : pTocadas) {
        const TFidelidadeParcela& p = pParcelas.at(i);
        if (!core::Sql_Abrir(q,
                             "select 1 from RECE01 where PEDIDO = :PEDIDO and PARCELA = :PARCELA and "
                             "coalesce(DEVI_REAL, 0) = :DEVI_REAL and VENCI_REAL = :VENCI_REAL",
                             {{"PEDIDO", p.Pedido},
                              {"PARCELA", p.Parcela},
                              {"DEVI_REAL", p.Devi_Real},
                              {"VENCI_REAL", TValor::Data(p.Venci_Real)}}) ||
            q.Eof())
            return false;
        q.Close();
    }
    return true;
}

} // namespace fidelidade
