// bibliotecaFidelidade.cpp
#include "fidelidade/bibliotecaFidelidade.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <cmath>

namespace fidelidade {

// Works out how much of a sale counts for loyalty and prints the customer's bonus slip.
// Fidelidade_ImprimirBonus packs its arguments into a TFidelidadeBonusVenda, gets the amount from
// Fidelidade_BonusDaVenda, has Fidelidade_BonusLinhas write the text and sends it to the printer
// the station uses. Fidelidade_CalculaBonus holds the rule on who earns, and the slip asks it too,
// so both follow one rule. The program's settings are read from the shell globals on each call, so
// those must be loaded before anything here runs.
bool Fidelidade_ChaveUnica(const EDatabaseError& e)
{
    constexpr int64_t kChaveUnica = 335544665;
    constexpr int64_t kIndiceUnico = 335544349;
    return e.ErrorCode() == kChaveUnica || e.ErrorCode() == kIndiceUnico;
}

namespace {

// The match is case-sensitive and on the first ten characters, so "CONSUMIDOR FINAL" matches. A
// shorter or empty name gives a shorter substring and simply does not match.
bool Consumidor(const std::string& pNome)
{
    return pNome.substr(0, 10) == "CONSUMIDOR";
}

} // namespace

// The result is the part that does not count, so a smaller result means more bonus. Per product, a
// pValor of 100 with a pBonus of 8 returns 92 and sets pGanha; by value the whole 100 counts and 0
// is returned.
Currency Fidelidade_CalculaBonus(bool& pGanha, const std::string& pClienteNome, const std::string& pFuncionario,
                                 Currency pBonus, Currency pValor)
{
    // Cleared first because the early returns below leave without setting it.
    pGanha = false;
    if (!shell::vPar_Fidelidade)
        return pValor;
    const bool funcionarioFora = !pFuncionario.empty() && !shell::vPar_Fidelidade_Funcionario;
    if (shell::vPar_Fidelidade_BonusPorProduto) {
        if (funcionarioFora)
            return pValor;
        // Capping at the installment's value keeps the result from going below zero when the bonus
        // is larger: 120 on an installment of 100 takes 100 and returns 0.
        const Currency cap = std::min(pBonus, pValor);
        pGanha = cap != Currency();
        return pValor - cap;
    }
    // By value the result is 0 whether or not the customer earns, so a caller that needs to know
    // must read pGanha.
    pGanha = !Consumidor(pClienteNome) && !funcionarioFora;
    return Currency();
}

// ---- The slip.

Currency Fidelidade_BonusDaVenda(const TFidelidadeBonusVenda& pVenda)
{
    Currency bonus;
    if (shell::vPar_Fidelidade_BonusPorProduto) {
        bonus = pVenda.BonusPorProduto;
    } else {
        if (Consumidor(pVenda.ClienteNome))
            return Currency();
        // Both raw values have the same scale, so their integer quotient is the count of whole
        // thresholds, the remainder being dropped. With a threshold of 50 and a net total of 170
        // it is 3, and at 5 per bonus the slip shows 15.
        const Currency limiar = shell::vPar_Fidelidade_VlVndPorBonus;
        // A threshold of zero would divide by zero: no bonus then.
        const int64_t quantos = limiar > Currency() && pVenda.TotalLiquido > Currency()
                                    ? pVenda.TotalLiquido.Bruto() / limiar.Bruto()
                                    : 0;
        bonus = shell::vPar_Fidelidade_VlPorBonus * quantos;
    }
    if (!(bonus > Currency()))
        return Currency();
    bool ganha = false;
    // Called only for pGanha; the returned amount is dropped. This is also where a switched-off
    // program or an excluded employee turns the bonus into zero.
    Fidelidade_CalculaBonus(ganha, pVenda.ClienteNome, pVenda.Funcionario, bonus, pVenda.TotalLiquido);
    return ganha ? bonus : Currency();
}

int Fidelidade_DiasParaExpirar(TDateTime pDataHoje)
{
    const TDateTime hoje = std::floor(pDataHoje);
    // Adds calendar months and then counts days, so the result depends on the start date: one
    // month from 1 March is 31 days, from 1 April 30.
    return int(std::floor(core::Data_SomarMeses(shell::vPar_Fidelidade_ValQtMeses, hoje)) - hoje);
}

std::vector<std::string> Fidelidade_BonusLinhas(const TFidelidadeBonusVenda& pVenda, Currency pBonus,
                                                std::vector<std::string> pCabecalho, int pLargura)
{
    // The header is taken by value and moved, so the slip's lines are appended to the caller's own
    // vector when it was moved in.
    std::vector<std::string> l = std::move(pCabecalho);
    const TDateTime hoje = std::floor(shell::vDataHoje);
    const std::string valor = pBonus.Formatar(2, true);
    const std::string dias = Currency(Fidelidade_DiasParaExpirar(hoje)).Formatar(0, true);
    const bool porProduto = shell::vPar_Fidelidade_BonusPorProduto;
    l.push_back("Cliente       : " + pVenda.ClienteNome);
    // A CNPJ printed as a CNPJ: as a CPF its digits would come out wrong.
    l.push_back("CPF           : " + core::FormataCnpjCpf(pVenda.ClienteCnpjCpf));
    l.push_back("");
    l.push_back("Pedido        : " + pVenda.Pedido);
    if (!pVenda.Coo.empty())
        l.push_back("C.O.O.        : " + pVenda.Coo);
    l.push_back("Data Compra   : " + core::Data_Texto(hoje));
    l.push_back("");
    // Tested before the mode, so these two profiles get the wording in points whether the bonus is
    // per product or by value.
    if (shell::Empresa_Perfil("WQY") || shell::Empresa_Perfil("QOX"))
        l.push_back("Você tem um crédito de " + valor +
                    " pontos em bônus para trocar em brindes na loja, que expiram em " + dias + " dias.  ");
    else if (porProduto)
        l.push_back("Você tem um crédito de R$ " + valor + " em bônus para uma próxima compra, que expiram em " +
                    dias + " dias.  ");
    else
        l.push_back("Você tem um crédito de R$ " + valor + " em bônus para trocar em brindes na loja, que expiram em " +
                    dias + " dias.  ");
    // Tomorrow's date agrees with Fidelidade_CarregarParcelas, which per product leaves out
    // installments dated today.
    if (porProduto) {
        l.push_back("");
        l.push_back(std::string(shell::Empresa_Perfil("QOX") ? "Pontos" : "Bônus") + " válidos a partir de '" +
                    core::Data_Texto(hoje + 1) + "'");
    }
    l.push_back(fiscal::ImpTexto_Rodape(pLargura, false));
    l.push_back("");
    return l;
}

bool Fidelidade_ImprimirBonus(TForm* pChamadoPeloForm, const std::string& pPedido, const std::string& pCoo,
                              const std::string& pClienteNome, const std::string& pClienteCnpjCpf,
                              const std::string& pFuncionario, Currency pBonusPorProduto, Currency pTotalLiquido)
{
    // The fields are filled by position. Most are strings, so a changed order in the struct would
    // still compile and put values under the wrong labels.
    const TFidelidadeBonusVenda venda{pPedido, pCoo, pClienteNome, pClienteCnpjCpf, pFuncionario, pBonusPorProduto,
                                      pTotalLiquido};
    const Currency bonus = Fidelidade_BonusDaVenda(venda);
    // A slip with nothing to show or switched off by parameter counts as success, and it leaves
    // before any printer routine is called.
    if (!(bonus > Currency()) || shell::vPar_Fidelidade_NaoImprimirComprovante)
        return true;
    fiscal::BibliotecaEcf()->Ecf_RG_Ini();
    const int largura = fiscal::NFCePrint_Colunas(pChamadoPeloForm, 48);
    const bool documentoEletronico = shell::vCfg_NFCe || shell::vCfg_SAT;
    const std::string titulo = "BÔNUS POR FIDELIDADE";
    std::vector<std::string> cabecalho;
    if (documentoEletronico) {
        // The receipt header arrives as one text and becomes a single element, while the other
        // branch adds one element per line.
        std::string texto;
        fiscal::ImpTexto_Cabecalho(pChamadoPeloForm, shell::vCfg_LOJA, titulo, texto, false, false, largura, "");
        cabecalho.push_back(texto);
    } else {
        cabecalho.push_back(shell::vEmpresa);
        cabecalho.push_back("Loja " + shell::vCfg_LOJA);
        cabecalho.push_back("");
        cabecalho.push_back(core::CentralizaTexto(titulo, largura));
    }
    const std::vector<std::string> linhas = Fidelidade_BonusLinhas(venda, bonus, std::move(cabecalho), largura);
    // The same flag chose the header above; the two choices must stay in step, as each header is
    // built for its own printing routine.
    if (documentoEletronico)
        return fiscal::NFCePrint_Imprimir(pChamadoPeloForm, shell::vCfg_LOJA, linhas, 3, false, 1);
    return fiscal::Ecf_RelatorioGerencialImprimir(pChamadoPeloForm, linhas, 1);
}

} // namespace fidelidade
