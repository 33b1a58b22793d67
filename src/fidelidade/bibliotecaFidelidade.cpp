// bibliotecaFidelidade.cpp
#include "fidelidade/bibliotecaFidelidade.h"
#include "shell/uParametros.h"
#include <algorithm>

namespace fidelidade {

Currency Fidelidade_CalculaBonus(bool& pGanha, const std::string& pClienteNome, const std::string& pFuncionario,
                                 Currency pBonus, Currency pValor)
{
    pGanha = false;
    if (!shell::vPar_Fidelidade)
        return pValor;
    const bool funcionarioFora = !pFuncionario.empty() && !shell::vPar_Fidelidade_Funcionario;
    if (shell::vPar_Fidelidade_BonusPorProduto) {
        if (funcionarioFora)
            return pValor;
        const Currency cap = std::min(pBonus, pValor);
        pGanha = cap != Currency();
        return pValor - cap;
    }
    pGanha = pClienteNome.substr(0, 10) != "CONSUMIDOR" && !funcionarioFora;
    return Currency();
}

} // namespace fidelidade
