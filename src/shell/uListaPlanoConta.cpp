// uListaPlanoConta.cpp
#include "shell/uListaPlanoConta.h"
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include <cmath>
#include <limits>
#include <optional>

namespace shell {

namespace {

// The code as a whole number; nothing for any other value.
std::optional<int> CodigoInteiro(const TValor& v)
{
    // Brings integers, reals and text to one int, so that 17, 17.0 and "17" find the same account.
    switch (v.tipo()) {
    case TValor::Inteiro:
        if (v.AsLargeInt() >= std::numeric_limits<int>::min() && v.AsLargeInt() <= std::numeric_limits<int>::max())
            return int(v.AsLargeInt());
        return std::nullopt;
    case TValor::Real: {
        const double d = v.AsFloat();
        // 17.5 fails the floor test. The range is checked before the cast because converting a
        // double that does not fit an int is undefined.
        if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())
            return int(d);
        return std::nullopt;
    }
    case TValor::Texto: {
        int i = 0;
        if (TryStrToInt(v.AsString(), i))
            return i;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

void TListaPlanoConta::ListAdd(const TPlanoConta& pPlanoConta)
{
    // No check for duplicates is made here; ListLocate adds only after the list had no match.
    m_contas.push_back(std::make_unique<TPlanoConta>(pPlanoConta));
}

bool TListaPlanoConta::ListLocate(const TValor& pReduzida, TPlanoConta& pRetorno_PlanoConta, bool pDbPesquisar)
{
    const std::optional<int> codigo = CodigoInteiro(pReduzida);
    if (!codigo)
        return false;
    for (const auto& conta : m_contas) {
        // An entry whose own code is not a whole number gives an empty optional, which cannot
        // equal the code sought.
        if (CodigoInteiro(conta->fReduzida) != codigo)
            continue;
        pRetorno_PlanoConta = *conta;
        // Gone from the table counts as deleted; a row that is still there says what it is now.
        pRetorno_PlanoConta.fExcluido = TValor(1);
        if (DMMaster) {
            // Only the returned copy gets the fresh flags; the list entry keeps those it was added
            // with.
            TIBCQuery& q = DMMaster->Consulta;
            if (core::Sql_Abrir(q, "select Ativa, Excluido from PLANOCONTA where Reduzida = :REDUZIDA",
                                {{"REDUZIDA", TValor(*codigo)}}) &&
                !q.Eof()) {
                pRetorno_PlanoConta.fAtiva = TValor(q.FieldByName("Ativa").AsInteger());
                pRetorno_PlanoConta.fExcluido = TValor(q.FieldByName("Excluido").AsInteger());
            }
            q.Close();
        }
        return true;
    }
    if (!pDbPesquisar || !DMMaster)
        return false;
    TIBCQuery& q = DMMaster->Consulta;
    bool achou = false;
    if (core::Sql_Abrir(q,
                        "select Reduzida, Codigo, Descricao, Tipo_Conta, Tipo, Ativa, Excluido, Loja from PLANOCONTA "
                        "where Reduzida = :REDUZIDA",
                        {{"REDUZIDA", TValor(*codigo)}}) &&
        !q.Eof()) {
        // Filled locally first, so that the caller's account and the list change only once the
        // whole row has been read.
        TPlanoConta conta;
        conta.fReduzida = TValor(q.FieldByName("Reduzida").AsInteger());
        conta.fCodigo = q.FieldByName("Codigo").AsString();
        conta.fDescricao = q.FieldByName("Descricao").AsString();
        conta.fTipo_Conta = q.FieldByName("Tipo_Conta").AsString();
        conta.fTipo = q.FieldByName("Tipo").AsString();
        conta.fAtiva = TValor(q.FieldByName("Ativa").AsInteger());
        conta.fExcluido = TValor(q.FieldByName("Excluido").AsInteger());
        conta.fLoja = TValor(q.FieldByName("Loja").AsInteger());
        pRetorno_PlanoConta = conta;
        // The next lookup of this code stops at the list and reads just the two flags.
        ListAdd(conta);
        achou = true;
    }
    // Consulta is shared, so it is closed whether or not a row was found.
    q.Close();
    return achou;
}

} // namespace shell
