// uFecharVendaRapidoTotais.cpp
#include "fechamento/uFecharVendaRapidoTotais.h"
#include "core/bibliotecaNumeros.h"
#include "fechamento/uFecharVendaAbertura.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uValidaDesconto.h"
#include "vendas/GanchosVendas.h"

namespace fechamento {

// Works out the quick closing's amounts as plain values, leaving the arithmetic of gross and net
// to the closing's shared routines. The inputs are taken by value or const reference, so the
// caller's amounts stay as they were and the results come back in new structs. The two yes/no
// rules read nothing but their arguments, while the discount entry also reads the agreement,
// station and company settings at the time of the call.
TFecharVendaBruto FecharVendaRapido_TotalBruto(const TFecharVendaBrutoEntrada& e)
{
    if (e.TipoTela == cTipoTela_VendaFrenteCaixa || e.TipoTela == cTipoTela_VendaManual)
        return TotalBruto_Calcular(e);
    // The rental gross routine computes nothing: the total the sales screen handed over stands.
    TFecharVendaBrutoEntrada outra = e;
    outra.TipoTela.clear();
    outra.ValorCondicao = e.TotalCupomTmp;
    return TotalBruto_Calcular(outra);
}

TFecharVendaRapidoTotais FecharVendaRapido_Totais(const TFecharVendaDinheiro& d)
{
    TFecharVendaRapidoTotais t;
    t.Dinheiro = d;
    Totais_Recalcular(t.Dinheiro);
    // Added after Totais_Recalcular has run, so that the sum uses the recalculated fields of the
    // copy.
    t.LiquidoCredAbat = t.Dinheiro.Liquido + t.Dinheiro.TrocaNFAplicado;
    return t;
}

TFecharVendaRapidoTroco FecharVendaRapido_Troco(Currency pPago, Currency pLiquido)
{
    TFecharVendaRapidoTroco t;
    t.Troco = pPago - pLiquido;
    // Paying 80,00 of 100,00 gives Troco -20,00 and Restante 20,00; paying 120,00 gives Troco
    // 20,00 and Restante 0.
    t.Restante = t.Troco < Currency() ? -t.Troco : Currency();
    t.CampanhaHabilitada = pPago == Currency();
    return t;
}

bool FecharVendaRapido_CondicaoRecalculaDesconto(bool pDescontoUsavel, bool pBonusRecuperado, double pPercentual,
                                                 bool pCondicaoMostrada)
{
    // With a condition shown, only one combination keeps the current discount: box not usable,
    // bonus recovered and pPercentual zero or negative.
    return (pDescontoUsavel || !pBonusRecuperado || pPercentual > 0) && pCondicaoMostrada;
}

bool FecharVendaRapido_DescontoHabilitado(bool pBloqueado, bool pTelaSimplificada, bool pDescontoNoItem)
{
    return !pBloqueado && (pTelaSimplificada || !pDescontoNoItem);
}

TFecharVendaDescontoEntrada FecharVendaRapido_DescontoEntrada(Currency pDesconto, Currency pEntrada, Currency pBruto,
                                                              Currency pBcDesc, Currency pLiquido)
{
    TFecharVendaDescontoEntrada e;
    e.Desconto = pDesconto;
    e.Entrada = core::ArredondaCurr(pEntrada, 2);
    e.Bruto = pBruto;
    e.BcDesc = pBcDesc;
    e.Liquido = pLiquido;
    const TFecharVendaConvenio conv = Abertura_ConvenioDaVenda();
    e.Convenio = conv.Programa;
    e.ConvenioPrecos = conv.PrecoConv;
    e.PafEcfHomologado = vendas::Ganchos_PafEcfHomologado();
    e.CondicaoMaxPercentual = shell::vDescontoMaxCondicao;
    e.PerfilZKX = shell::Empresa_Perfil("ZKX");
    e.EmpresaNome = shell::vEmpresa;
    return e;
}

} // namespace fechamento
