// uEncomendasJuxKit.cpp
#include "encomendas/uEncomendasJuxKit.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "encomendas/uEncomendasJuxEntrada.h"

namespace encomendas {

// Runs the apportioning once per price over the same percentages; the callback stores the unit
// price and returns the amount really consumed. Sale 10.00 at 50% each, quantities 3 and 1, two
// decimals: 5.00 / 3 gives 1.67 and consumes 5.01, so the last row gets 4.99.
std::vector<vendas::TKitPrecoComponente> EncomendaKit_Precos(Currency pVenda, Currency pPromocao,
                                                             const std::vector<vendas::TKitComponente>& pItens,
                                                             int pCasas)
{
    std::vector<Currency> percentuais;
    for (const vendas::TKitComponente& c : pItens)
        percentuais.push_back(c.Percentual);
    std::vector<vendas::TKitPrecoComponente> precos(pItens.size());
    // With no items, size() - 1 would wrap round to a huge index.
    const size_t ultima = pItens.empty() ? 0 : pItens.size() - 1;
    // Each share stands for whole units of the component: what it takes off the rest is quantity x unit price.
    const auto porUnidade = [&](bool venda) {
        // venda is captured by value because this inner lambda outlives the call that received it.
        return [&, venda](size_t i, Currency parte) {
            // The last share is left unrounded here, since it carries the remainder of the others.
            if (i != ultima)
                parte = core::ArredondaCurr(parte, 2);
            const double qt = pItens[i].Qtdade;
            const Currency unitario =
                Currency::DeDouble(core::Arredonda(core::Divide(parte.ToDouble(), qt), pCasas));
            (venda ? precos[i].VendaUn : precos[i].PromocaoUn) = unitario;
            return Currency::DeDouble(qt * unitario.ToDouble());
        };
    };
    core::Valor_Ratear(pVenda, percentuais, true, porUnidade(true));
    if (pPromocao != Currency())
        core::Valor_Ratear(pPromocao, percentuais, true, porUnidade(false));
    return precos;
}

// For example "00123", "001", kit "00777002" and sequence 4 give "00123001k00777002;004".
std::string EncomendaKit_Chave(const std::string& pCodComp, const std::string& pNumComp, const std::string& pKitChave,
                               int pSequencia)
{
    return pCodComp + pNumComp + "k" + pKitChave.substr(0, 8) + ";" + core::IntParaStrZeros(pSequencia, 3);
}

// With kit stock 5, 2 kits entered and 2 and 4 listed, the first needs 4 and passes, the second
// needs 6, so the result is 1.
int EncomendaKit_EstoqueAPerguntar(double pEstoqueKit, const std::vector<Currency>& pListados, Currency pKits)
{
    for (size_t i = 0; i < pListados.size(); ++i)
        if (!EncomendaEstoque_Atende(pEstoqueKit, pListados[i], pKits))
            return int(i);
    return -1;
}

} // namespace encomendas
