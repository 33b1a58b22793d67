// uFecharVendaValidacao.cpp
#include "fechamento/uFecharVendaValidacao.h"
#include "fechamento/uFecharVendaExibicao.h"
#include "fechamento/uFecharVendaLeitura.h"
#include "core/bibliotecaNumeros.h"

namespace fechamento {

// The order matters: the controls are read first, then the money of pDinheiro is laid over
// v.Totais, so the values of the last recomputation win over anything the read left there.
void FecharVendaValidacao_Ler(const TFecharVendaControles& c, const TFecharVendaDinheiro& pDinheiro, int pTpDoc,
                              double pTrocaVolumes, bool pRespTecnicoObrigatorio, TFecharVendaCamposValores& v)
{
    FecharVendaLeitura_Campos(c, v);
    v.RespTecnicoObrigatorio = pRespTecnicoObrigatorio;
    // The gross taken is the one with daily rates and fees, not Bruto.Bruto.
    v.Totais.Bruto = pDinheiro.Bruto.BrutoComDiariaMaisTaxas;
    v.Totais.Desconto = pDinheiro.Desconto;
    v.Totais.Frete = pDinheiro.Frete;
    v.Totais.Pago = pDinheiro.Pago;
    v.Totais.Acrescimo = pDinheiro.Acrescimo;
    v.Totais.Abatimentos = Dinheiro_Abatimentos(pDinheiro);
    // Runs after the six inputs above are set, because it works from them.
    Totais_Calcular(v.Totais);
    v.TpDoc = pTpDoc;
    v.TrocaVolumes = pTrocaVolumes;
}

TFecharVendaAviso FecharVendaValidacao_Conferir(TFecharVendaControles& c, const TFecharVendaDinheiro& pDinheiro,
                                                int pTpDoc, double pTrocaVolumes, bool pRespTecnicoObrigatorio,
                                                TFecharVendaCamposValores& v)
{
    FecharVendaValidacao_Ler(c, pDinheiro, pTpDoc, pTrocaVolumes, pRespTecnicoObrigatorio, v);
    const TFecharVendaAviso a = Campos_Validar(v);
    // Runs for a refusal too, so the answer is held in a first and returned afterwards.
    FecharVendaExibicao_PagoConferido(c, v);
    return a;
}

Currency TaxaEntrega_Calcular(Currency pTaxaPorKm, Currency pKm)
{
    // Example: 2.33 per km over 4.7 km is 10.951, kept as 10.95.
    return core::ArredondaCurr(pTaxaPorKm * pKm, 2);
}

void TaxaEntrega_Calcular(TFecharVendaControles& c)
{
    c.EdtEntrTaxaEntrega->Value(TaxaEntrega_Calcular(c.TaxaEntrega->Value(), c.EdtEntrKm->Value()));
}

} // namespace fechamento
