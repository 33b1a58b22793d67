// uPedi01Cpl.cpp
#include "shell/uPedi01Cpl.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uSessao.h"
#include <algorithm>

namespace shell {

using core::Sql_Texto;

// These texts are part of the stored key, so changing one would leave the rows already written out
// of reach. They don't always follow the enumerator: pcVenda_ePharmaWeb is stored as "EPHARMAWEB",
// and pcDesmembracaoEvetivada as "DESMEMBRACAOEFETIVADA".
std::string Pedi01Cpl_ModuloToStr(TPedi01Cpl_Modulo pModulo)
{
    switch (pModulo) {
    case pcVenda_NFeComDescontoSimulado: return UpperCase("Venda_NFeComDescontoSimulado");
    case pcVenda_ePharmaWeb: return UpperCase("ePharmaWeb");
    case pcTroca: return UpperCase("Troca");
    case pcEtapasDeProducaoObs: return UpperCase("EtapasDeProducaoObs");
    case pcValePresenteValor: return UpperCase("ValePresenteValor");
    case pcDesmembracaoEvetivada: return UpperCase("DesmembracaoEfetivada");
    case pcCrmBonus: return UpperCase("CrmBonus");
    case pcGeral: return UpperCase("Geral");
    }
    return "";
}

// The comparison is exact, so a lower-case "rp" gives "".
std::string Pedi01Cpl_TrocaStatusToStr(const std::string& pStatus)
{
    if (pStatus == "RP")
        return "Reparado";
    if (pStatus == "SR")
        return "Sem reparo";
    if (pStatus == "CD")
        return "Crédito gerado";
    return "";
}

std::string Pedi01Cpl_ValorTexto(Currency pValor)
{
    // Without thousands grouping the only separator is the decimal one.
    std::string s = core::FormataCurrCasas(2, pValor);
    // Makes the text independent of the regional settings, as the SQL cast needs: with a comma as
    // separator, 1234.5 goes from "1234,50" to "1234.50".
    std::replace(s.begin(), s.end(), core::SeparadorDecimal(), '.');
    return s;
}

Currency Pedi01Cpl_ValorDoTexto(const std::string& pTexto)
{
    // Currency::Ler is given a comma, so the stored "12.50" is turned into "12,50" first.
    return Currency::Ler(core::SubstituiTexto(Trim(pTexto), ".", ","));
}

// Only builds the text; the caller runs it. Both forms share the same signed value and the same
// filters, so the totals agree with the detail rows they sum up.
std::string Pedi01Cpl_SqlCreditoTroca(const std::string& pCodClie, bool pTotais, const std::string& pPrefixo)
{
    const std::string disponivel = Sql_Texto(UpperCase("CreditoDisponivel"));
    const std::string utilizado = Sql_Texto(UpperCase("CreditoUtilizado"));
    // The value column holds text, hence the cast; a null value counts as 0.
    const std::string valor = "coalesce(cast(pc.Valor as numeric(15,2)), 0)";
    // Created credit counts as positive and used credit as negative: 50.00 created and 20.00 used
    // leave a balance of 30.00.
    const std::string sinal = "case when pc.Campo = " + disponivel + " then " + valor + " when pc.Campo = " +
                              utilizado + " then " + valor + " * -1 else 0 end";
    std::string sql;
    auto linha = [&](const std::string& s) { sql += pPrefixo + s + "\r\n"; };
    if (pTotais) {
        linha("select p.CodForn,");
        linha("       max(case when pc.Campo = " + disponivel + " then pc.Data end) as UltDisponivel,");
        // A customer who has never used a credit gets null here, because the case yields null for
        // the other rows and max skips nulls.
        linha("       max(case when pc.Campo = " + utilizado + " then pc.Data end) as UltUtilizado,");
        linha("       sum(" + sinal + ") as Valor");
    } else {
        linha("select pc.Pedido, p.CodForn as CodClie, pc.Campo,");
        linha("       " + sinal + " as Valor");
    }
    linha("from Pedi01_Cpl pc");
    // The inner join also drops complements whose order is not in PEDI01 or has another Tipo.
    linha("inner join PEDI01 p on (p.Pedido = pc.Pedido) and (p.Tipo in ('1', '5', 'K'))");
    linha("where (pc.Modulo = " + Sql_Texto(Pedi01Cpl_ModuloToStr(pcTroca)) + ")");
    linha("  and (pc.Campo in (" + disponivel + ", " + utilizado + "))");
    if (!pCodClie.empty())
        linha("  and (p.CodForn = " + Sql_Texto(pCodClie) + ")");
    if (pTotais) {
        linha("group by p.CodForn");
        // Customers with nothing left are dropped: 50.00 created and 50.00 used give no row.
        linha("having sum(" + sinal + ") > 0");
        linha("order by p.CodForn");
    } else
        linha("order by pc.Data, p.CodForn");
    return sql + pPrefixo;
}

bool Pedi01Cpl_ValorLer(const std::string& pPedido, TPedi01Cpl_Modulo pModulo, const std::string& pCampo,
                        std::string& pValor)
{
    // Cleared before anything can fail, so a false result never leaves the caller with an earlier
    // value.
    pValor.clear();
    if (!DmMasterFireDAC)
        return false;
    core::TSqlFDQueryLocal q(DmMasterFireDAC->ConexaoPrincipal);
    // Several rows are possible as far as this query goes; the descending date puts the newest
    // first, and only that row is read.
    const std::string sql = "select Valor from Pedi01_Cpl\r\n"
                            "where (Pedido = " + Sql_Texto(pPedido) + ")\r\n"
                            "  and (Modulo = " + Sql_Texto(Pedi01Cpl_ModuloToStr(pModulo)) + ")\r\n"
                            "  and (Campo = " + Sql_Texto(UpperCase(pCampo)) + ")\r\n"
                            "order by Data desc, Pedido desc";
    if (!core::SqlFD_Abrir(*q, sql, false, false))
        return false;
    pValor = q->FieldByName("Valor").AsString();
    return true;
}

std::string Pedi01Cpl_SqlExcluir(const std::string& pPedido, TPedi01Cpl_Modulo pModulo, const std::string& pCampo)
{
    // The condition list belongs to the core library and is shared by the statement builders. It
    // is emptied before use, so nothing left by another statement gets in, and again afterwards,
    // so these conditions don't reach the next one.
    core::Sql_CamposLimpar();
    core::Sql_CondicaoAdd("Pedido", Sql_Texto(pPedido));
    core::Sql_CondicaoAdd("Modulo", Sql_Texto(Pedi01Cpl_ModuloToStr(pModulo)));
    core::Sql_CondicaoAdd("Campo", Sql_Texto(UpperCase(pCampo)));
    std::string sql;
    core::Sql_MontarDelete("Pedi01_Cpl", sql);
    core::Sql_CamposLimpar();
    return sql;
}

// Builds the text without running it. pValor is stored exactly as given, so a money value should
// come through Pedi01Cpl_ValorTexto, or the credit query cannot cast it. The shared field list is
// emptied on both sides, as in Pedi01Cpl_SqlExcluir.
std::string Pedi01Cpl_SqlGravar(bool pUpdateOrInsert, bool, const std::string& pPedido, TPedi01Cpl_Modulo pModulo,
                                const std::string& pCampo, const std::string& pValor)
{
    core::Sql_CamposLimpar();
    core::Sql_CampoAdd("Pedido", Sql_Texto(pPedido));
    core::Sql_CampoAdd("Modulo", Sql_Texto(Pedi01Cpl_ModuloToStr(pModulo)));
    core::Sql_CampoAdd("Campo", Sql_Texto(UpperCase(pCampo)));
    core::Sql_CampoAdd("Valor", Sql_Texto(pValor));
    core::Sql_CampoAdd("Cod_Usr", core::Sql_Numero(vCodUsr));
    std::string sql;
    if (pUpdateOrInsert)
        core::Sql_MontarUpdateOrInsert("Pedi01_Cpl", "Pedido, Modulo, Campo", sql);
    else
        core::Sql_MontarInsert("Pedi01_Cpl", sql);
    core::Sql_CamposLimpar();
    return sql;
}

bool Pedi01Cpl_Gravar(bool pUpdateOrInsert, bool pCasarPedido, const std::string& pPedido, TPedi01Cpl_Modulo pModulo,
                      const std::string& pCampo, const std::string& pValor)
{
    if (!DmMasterFireDAC)
        return false;
    TFDConnection& conexao = DmMasterFireDAC->ConexaoPrincipal;
    // The declaration order matters: locals are destroyed in reverse, so the scope t ends first,
    // then the query, and the transaction they both use goes last.
    core::TSqlFDTransacaoLocal tr(conexao);
    core::TSqlFDQueryLocal q(conexao, &*tr);
    // A link that cannot start a transaction fails as a failed connect does: to the caller, not silently. Every way
    // out but the commit, an abandoned action too, leaves nothing of it pending.
    core::TTransacaoEscopo t(*tr, core::Retendo);
    const std::string sql = Pedi01Cpl_SqlGravar(pUpdateOrInsert, pCasarPedido, pPedido, pModulo, pCampo, pValor);
    const bool gravou = core::SqlFD_Executar(*q, sql, false);
    // Without this call the scope undoes the work when it ends, which is how a failed statement is
    // rolled back.
    if (gravou)
        t.Confirmar();
    return gravou;
}

} // namespace shell
