// uListaPlanoConta.h - the accounts of the chart of accounts (PLANOCONTA) already read, looked up by reduced
// code; a hit still reads the account's active and deleted flags from the database.
#pragma once
#include "plataforma/dados/dataset.h"
#include <memory>
#include <string>
#include <vector>

namespace shell {

// One account as read from PLANOCONTA.
class TPlanoConta {
public:
    TValor fReduzida;  // integer once read
    std::string fCodigo;
    std::string fDescricao;
    std::string fTipo_Conta;
    std::string fTipo;
    TValor fAtiva;
    TValor fExcluido;
    TValor fLoja;
};

// The accounts in the order they were first read; the list owns them and only grows.
class TListaPlanoConta {
public:
    TListaPlanoConta() = default;
    TListaPlanoConta(const TListaPlanoConta&) = delete;
    TListaPlanoConta& operator=(const TListaPlanoConta&) = delete;

    // Appends a copy of the account; the caller keeps its own.
    void ListAdd(const TPlanoConta& pPlanoConta);
    // True when the account of the reduced code was found in the list or, with pDbPesquisar, in PLANOCONTA
    // (through DMMaster->Consulta; a table hit joins the list). A cached hit answers its cached fields with
    // the flags read now; an account gone from the table keeps its cached fields with fExcluido 1. A code that
    // is not a whole number ("017" is 17) finds nothing. False leaves pRetorno_PlanoConta as it was.
    bool ListLocate(const TValor& pReduzida, TPlanoConta& pRetorno_PlanoConta, bool pDbPesquisar);

    int Count() const { return int(m_contas.size()); }
    const TPlanoConta& Items(int i) const { return *m_contas.at(size_t(i)); }

private:
    std::vector<std::unique_ptr<TPlanoConta>> m_contas;
};

} // namespace shell
