// MapaCotasCalculo.cpp
#include "relatorios/MapaCotasCalculo.h"
#include "core/bibliotecaNumeros.h"
#include "relatorios/uRelatVendasCanceladas.h"

namespace relatorios {

namespace {

// Float fields hold values already brought to four decimals: read back as money, exactly.
Currency CotasMoeda(TDataSet& pLinha, const char* pCampo)
{
    TField& f = pLinha.FieldByName(pCampo);
    if (f.DataType() == ftCurrency)
        return f.AsCurrency();
    return Currency::DeDouble(f.AsFloat());
}

// pValor x pPercentual / 100 to pCasas decimals, worked once.
Currency CotasPercentual(Currency pValor, double pPercentual, int pCasas)
{
    return core::SomaDeProdutosCurr({{pValor, pPercentual}}, pCasas, false, 100);
}

} // namespace

TFaixaCota MapaCotas_Faixa(const TCotaLoja& pCota, Currency pTotal)
{
    const double total = pTotal.ToDouble();
    int i = 0;
    while (i < 4 && total > pCota.Cota[i])
        ++i;
    TFaixaCota f;
    f.Faixa = i + 1;
    f.Cota = pCota.Cota[i];
    f.PerComissao = pCota.Indice[i];
    f.PerComissaoDom = pCota.IndiceDom[i] > 0 ? pCota.IndiceDom[i] : pCota.Indice[i];
    return f;
}

TComissaoCota MapaCotas_ComissaoPorCota(const TCotaLoja& pCota, const TVendasDoVendedor& pVendas,
                                        bool pSemDeduzirTroca)
{
    TComissaoCota c;
    c.Base = pVendas.Bruto - ((pSemDeduzirTroca ? Currency() : pVendas.BrutoTroca) + pVendas.Frete);
    c.BaseDom = pVendas.BrutoDom - ((pSemDeduzirTroca ? Currency() : pVendas.BrutoTrocaDom) + pVendas.FreteDom);
    const Currency total = c.Base + c.BaseDom;
    c.Faixa = MapaCotas_Faixa(pCota, total);
    c.Comissao = CotasPercentual(c.Base, c.Faixa.PerComissao, 4);
    c.ComissaoDomingoFeriado = CotasPercentual(c.BaseDom, c.Faixa.PerComissaoDom, 4);
    c.TotalComissao = c.Comissao + c.ComissaoDomingoFeriado;
    if (c.Faixa.PerComissao == c.Faixa.PerComissaoDom)
        c.TotalPerComissao = c.Faixa.PerComissao;
    else
        c.TotalPerComissao = total == Currency() ? 0 : c.TotalComissao.ToDouble() * 100 / total.ToDouble();
    return c;
}

Currency MapaCotas_ComissaoExtra(Currency pComissao)
{
    const Currency limite = Currency::DeBruto(5825100);
    if (pComissao > limite)
        return CotasPercentual(pComissao, 5, 4) + limite;
    return Currency();
}

TMinimoGarantido MapaCotas_MinimoGarantido(int pQtDiaDomingoFeriado, Currency pComissaoDom, double pMinimo)
{
    TMinimoGarantido m;
    if (pQtDiaDomingoFeriado <= 0)
        return m;
    const Currency minimo = Currency::DeDouble(pMinimo);
    if (pComissaoDom > minimo)
        return m;
    m.VendaMinimaGarantida = minimo;
    m.VendaMinimaGarantidaDif = minimo - pComissaoDom;
    return m;
}

Currency MapaCotas_PecasPorVenda(Currency pQtdade, Currency pVendas)
{
    return pVendas > Currency() ? pQtdade / pVendas : pQtdade;
}

void MapaCotas_FormulasVendedor(TDataSet& t, TDateTime pDataI, TDateTime pDataF)
{
    t.FieldByName("lkTipoNome").AsString("Venda");
    const Currency frete = CotasMoeda(t, "Frete"), freteDom = CotasMoeda(t, "FreteDomingoFeriado");
    const Currency bruto = CotasMoeda(t, "Bruto"), brutoDom = CotasMoeda(t, "BrutoDomingoFeriado");
    const Currency troca = CotasMoeda(t, "BRUTO_TROCA"), trocaDom = CotasMoeda(t, "Bruto_TrocaDomingoFeriado");
    t.FieldByName("TotalFrete").AsFloat((frete + freteDom).ToDouble());
    const Currency liquido = bruto - (troca + frete), liquidoDom = brutoDom - (trocaDom + freteDom);
    t.FieldByName("Bruto_Liguido").AsCurrency(liquido);
    t.FieldByName("Bruto_LiguidoDomingoFeriado").AsCurrency(liquidoDom);
    const Currency total = liquido + liquidoDom;
    t.FieldByName("TotalBrutoLiguido").AsCurrency(total);
    t.FieldByName("TicketMedio").AsCurrency(core::DivideCurr(CotasMoeda(t, "vendas"), total));
    t.FieldByName("lkPrevisaoVrVendas").AsCurrency(TotalizadoLoja_Projecao(total, pDataI, pDataF));
    t.FieldByName("TotalBruto").AsCurrency(bruto + brutoDom);
    t.FieldByName("TotalBruto_Troca").AsFloat((troca + trocaDom).ToDouble());
}

void MapaCotas_FormulasDia(TDataSet& t, double pMinimo)
{
    t.FieldByName("lkTipoNome").AsString("Venda");
    const Currency liquido = CotasMoeda(t, "bruto") - (CotasMoeda(t, "BRUTO_TROCA") + CotasMoeda(t, "Frete"));
    const Currency liquidoDom = CotasMoeda(t, "BrutoDomingoFeriado") -
                                (CotasMoeda(t, "Bruto_TrocaDomingoFeriado") + CotasMoeda(t, "FreteDomingoFeriado"));
    t.FieldByName("Bruto_Liguido").AsCurrency(liquido);
    t.FieldByName("Bruto_LiguidoDomingoFeriado").AsCurrency(liquidoDom);
    const Currency comissao = CotasPercentual(liquido, t.FieldByName("PerComissao").AsFloat(), 2);
    const Currency comissaoDom = CotasPercentual(liquidoDom, t.FieldByName("PerComissaoDom").AsFloat(), 2);
    t.FieldByName("Comissao").AsCurrency(comissao);
    t.FieldByName("ComissaoDomingoFeriado").AsCurrency(comissaoDom);
    const TMinimoGarantido m =
        MapaCotas_MinimoGarantido(t.FieldByName("QtDiaDomingoFeriado").AsInteger(), comissaoDom, pMinimo);
    t.FieldByName("VendaMinimaGarantida").AsCurrency(m.VendaMinimaGarantida);
    t.FieldByName("VendaMinimaGarantidaDif").AsCurrency(m.VendaMinimaGarantidaDif);
    const Currency comissaoDomLig = comissaoDom + m.VendaMinimaGarantidaDif;
    t.FieldByName("ComissaoDomingoFeriadoLig").AsCurrency(comissaoDomLig);
    t.FieldByName("TotalBrutoLiguido").AsCurrency(liquido + liquidoDom);
    t.FieldByName("TotalComissao").AsCurrency(comissao + comissaoDomLig);
}

} // namespace relatorios
