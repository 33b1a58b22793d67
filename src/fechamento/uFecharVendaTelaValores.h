// uFecharVendaTelaValores.h - what the closing screens hand the money rules: both screens carry the same boxes and
// fields under the same names, read here once for either.
#pragma once
#include "fechamento/uFecharVendaTotais.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"

namespace fechamento {

// The boxes of the totals (the gross as last computed).
template <class Tela>
TFecharVendaDinheiro FecharVendaTela_Dinheiro(const Tela& f)
{
    TFecharVendaDinheiro d;
    d.Bruto.Bruto = f.TotalBruto->Value();
    d.Bruto.BrutoComDiariaMaisTaxas = f.vBrutoComDiariaMaisTaxas;
    d.Bruto.BcDesc = f.TotalBrutoBcDesc->Value();
    d.Desconto = f.edDesconto->Value();
    d.Frete = f.VlFrete->Value();
    d.MarketingDesconto = f.edMarketingDesconto->Value();
    d.Acrescimo = f.vLblAcrecDesc == "Acrescimo";
    d.FrmDevolucaoDeCliente = shell::vLojaPar_FrmDevolucaoDeCliente;
    d.TrocaDisponivel = f.edTroca_CreditoDisponivel_ValorMax->Value();
    d.TrocaAplicado = f.edTroca_CreditoDisponivel_Valor->Value();
    d.TrocaNFAplicado = f.edTroca_CreditoDisponivelNF_Valor->Value();
    d.VlConcedidoDisponivel = f.edVlConcedidoDisponivel_ValorMax->Value();
    d.VlConcedidoAplicado = f.edVlConcedidoDisponivel_Valor->Value();
    d.Pago = f.VrPago->Value();
    return d;
}

// What the condition's discount reads of the screen.
template <class Tela>
TFecharVendaCondicaoDescontoEntrada FecharVendaTela_CondicaoDesconto(const Tela& f, const std::string& pCodCondicao)
{
    TFecharVendaCondicaoDescontoEntrada e;
    e.CodCondicao = pCodCondicao;
    e.Cond01Percentual = f.vCond01Percentual;
    e.Bruto = f.TotalBruto->Value();
    e.BcDesc = f.TotalBrutoBcDesc->Value();
    e.Desconto = f.edDesconto->Value();
    e.FrmEncomendas = shell::vLojaMod_frmEncomendas;
    e.CalcDesconto = f.vFrmEncomendas_CalcDesconto;
    e.PerfilZKX = shell::Empresa_Perfil("ZKX");
    e.EmpresaNome = shell::vEmpresa;
    e.CampanhaId = f.vCliePromoCampanhaId;
    e.CampanhaDesc = f.vCliePromoCampanhaDesc;
    e.CrmBonus = shell::vCrmBonusConfigurado ? f.edCrmBonus_Valor->Value() : Currency();
    e.DescCampEmProm = f.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto;
    return e;
}

} // namespace fechamento
