// uFecharVendaRapidoTela.cpp
#include "fechamento/uFecharVendaRapidoTela.h"
#include "core/bibliotecaNumeros.h"
#include <cmath>

namespace fechamento {

int FecharVendaRapido_Altura(int pAlturaTela)
{
    if (pAlturaTela >= 960)
        return 800;
    if (pAlturaTela >= 700)
        return pAlturaTela - 30;
    return pAlturaTela;
}

bool TTeclasRapidasGuarda::Pressionar(TDateTime pAgora)
{
    // Times of day only, in whole milliseconds: the day number and the float's noise never count.
    const auto ms = [](TDateTime t) { return std::llround((t - std::floor(t)) * 86400000.0); };
    const bool age = std::llabs(ms(pAgora) - ms(m_ultima)) >= 2000;
    m_ultima = pAgora;
    return age;
}

TFecharVendaRapidoCancelar FecharVendaRapido_Cancelar(Currency pLiquido, Currency pPago)
{
    if (pLiquido != Currency() && pPago >= pLiquido)
        return fvrNaoCancela;
    return pPago == Currency() ? fvrCancela : fvrPergunta;
}

bool FecharVendaRapido_PodeFechar(int pModalResult, Currency pPago)
{
    return pModalResult == 1 /* mrOk */ || pPago == Currency();
}

int FecharVendaRapido_ProximoCampo(const std::vector<bool>& pUsaveis, int pAtual)
{
    for (int i = pAtual + 1; i < int(pUsaveis.size()); ++i)
        if (pUsaveis[size_t(i)])
            return i;
    return -1;
}

TClienteBotoesLinha FecharVendaRapido_ClienteBotoes(int pEsquerda, const TBotaoCliente& pTefCpf,
                                                  const TBotaoCliente& pFidelidade, const TBotaoCliente& pGiver,
                                                  int pNomeLargura)
{
    TClienteBotoesLinha l;
    l.NomeLargura = pNomeLargura;
    int x = pEsquerda;
    for (const TBotaoCliente* b : {&pTefCpf, &pFidelidade, &pGiver}) {
        l.Esquerdas.push_back(x);
        if (b->Visivel)
            x += b->Largura;
        else
            l.NomeLargura += b->Largura;
    }
    if (!pFidelidade.Visivel || !pGiver.Visivel)
        l.NomeLargura += 2;
    l.NomeEsquerda = x;
    return l;
}

std::string FecharVendaRapido_DicaSaldo(bool pCrmBonusConfigurado)
{
    return pCrmBonusConfigurado ? "Programa CRM Bonus" : "Consulta o saldo de um CPF no programa \"Giver\"!";
}

std::string FecharVendaRapido_ValorTexto(Currency pValor) { return core::FormataCurrCasas(2, pValor, true); }

std::vector<TFecharVendaRapidoReposicao> FecharVendaRapido_Reposicao(TDataSet& pReopen)
{
    std::vector<TFecharVendaRapidoReposicao> r;
    for (pReopen.First(); !pReopen.Eof(); pReopen.Next())
        r.push_back({pReopen.FieldByName("lkTipoDocCodigo").AsString(),
                     FecharVendaRapido_ValorTexto(pReopen.FieldByName("Valor").AsCurrency()),
                     "Recuperando \"Pagto\" [" + std::to_string(pReopen.RecNo()) + "]"});
    pReopen.First();
    return r;
}

bool FecharVendaRapido_OKAposReposicao(int pRestaurados, Currency pPago, Currency pLiquido)
{
    return pRestaurados > 0 && pPago >= pLiquido;
}

Currency FecharVendaRapido_Pago(TDataSet& pPagamentos)
{
    Currency total;
    const int marca = pPagamentos.GetBookmark();
    for (pPagamentos.First(); !pPagamentos.Eof(); pPagamentos.Next())
        if (!pPagamentos.FieldByName("StsCancel").AsBoolean())
            total += pPagamentos.FieldByName("Valor").AsCurrency();
    if (marca >= 0)
        pPagamentos.GotoBookmark(marca);
    return total;
}

} // namespace fechamento
