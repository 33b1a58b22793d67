/*
 * Splits coupon lines into what a benefit program authorised and the rest, and keeps the parts,
 * their quantities and the coupon's Conv_ totals together. AplicarAutorizacao looks each line up
 * in the program's answer, cuts it with ConvItem_Dividir and hands the parts to ItemAdicionar,
 * which feeds the chosen program, appends the row and grows the totals. These are running sums, so
 * Limpar must come before a new pass over the same sale. NaoAutorizadosMensagem then reads the
 * same table and quantities to tell whether the rest is refused. Convenio_ItemImportado goes the
 * other way, from a program's item to a coupon row.
 */
#include "vendas/uVendasConvenios.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uDmFuncional.h"
#include "farmacia/uDmTrnCentre.h"
#include "farmacia/uDmVidaLink.h"
#include "plataforma/sistema/SysUtils.h"

namespace vendas {

std::vector<TConvParte> ConvItem_Dividir(Currency pQtdade, Currency pQtAutorizada, Currency pPrecoAutorizado,
                                         Currency pPrecoCupom)
{
    // An authorisation larger than the line is cut to the line: 2 requested and 5 authorised give
    // one part of 2.
    if (pQtAutorizada >= pQtdade)
        return {{pQtdade, pPrecoAutorizado, true}};
    // The authorised part comes first and the two quantities add up to the requested one: 5
    // requested, 3 authorised at 8.00 and a coupon price of 10.00 give 3 at 8.00 and 2 at 10.00.
    return {{pQtAutorizada, pPrecoAutorizado, true}, {pQtdade - pQtAutorizada, pPrecoCupom, false}};
}

// Reads the current record of the data set and does not move it. The line part is returned without
// quantity or price; those two travel in Valores, which is what ItemAdicionar takes them from.
TConvItemImportado Convenio_ItemImportado(TDataSet& a, bool pFuncional, const std::string& pAmbiente)
{
    const auto s = [&](const char* c) { return a.FieldByName(c).AsString(); };
    const auto m = [&](const char* c) { return a.FieldByName(c).AsCurrency(); };
    const Currency qt = m("Qtdade"), liquido = m("PrecoLiquido"), bruto = m("PrecoBruto");
    // For Funcional the cash amount and the discount are not even read, so its data set need not
    // have these fields.
    const Currency aVista = pFuncional ? Currency() : m("VlRecolherAVista");
    const Currency desconto = pFuncional ? Currency() : m("Desconto");
    TConvItemImportado r;
    TCupomLinha& l = r.Linha;
    // Product code followed by its number, the joined form that the coupon uses and that is cut
    // again into CodProd and Numero.
    l.Codigo = s("CodProd") + s("Numero");
    l.Descricao = s("TblProd01_Descr");
    l.Un = s("U");
    l.Ean = s("Ean");
    l.Venda = m("TblProd01_Venda");
    l.Promocao = m("TblProd01_Promocao");
    l.Custo = m("TblProd01_Custo");
    l.ControlarLote = s("TblProd01_ControlarLote");
    l.IdLote = s("IdLote");
    l.Ambiente = pAmbiente;
    // The order follows the fields of TConvItemValores, as the values are given by position. The
    // subsidy is the part of the net price that the customer does not pay in cash: net 20.00 with
    // 8.00 in cash gives 12.00, and Funcional gets 0.
    r.Valores = {qt, liquido, bruto, aVista, Currency(), pFuncional ? Currency() : liquido - aVista,
                 Currency(), Currency(), Currency(), desconto, l.Ean, l.Un};

    TCupomEntrada& e = r.Entrada;
    e.Codigo = l.Codigo;
    e.Descr = l.Descricao;
    e.Refe = s("TblProd01_Refe");
    e.Un = l.Un;
    e.Ncm = s("TblProd01_Ncm");
    e.NcmCest = s("TblProd01_Ncm_Cest");
    e.Ean = l.Ean;
    e.SitTrib = s("TblProd01_SitTrib");
    e.ProdIcm = a.FieldByName("TblProd01_ProdIcm").AsFloat();
    e.Icmi = a.FieldByName("TblProd01_Icmi").AsFloat();
    e.IcmReducao = a.FieldByName("TblProd01_IcmReducao").AsFloat();
    e.Qtdade = qt;
    // The row is sold at the item's own price; the program's net and gross prices go apart in the
    // Conv fields below.
    e.Preco = m("Preco");
    e.Venda = l.Venda;
    e.Promocao = l.Promocao;
    e.PromoId = a.FieldByName("TblProd01_PromoId").AsInteger();
    e.Custo = l.Custo;
    e.DescProdMax = Currency::DeFracao(m("TblProd01_Desconto").Bruto(), 100).ToDouble();
    e.ConvQt = qt.ToDouble();
    e.ConvPmc = bruto.ToDouble();
    e.ConvPrecoLiq = liquido;
    e.ConvPrecoARecNaLoja = aVista;
    e.ConvDescPerc = desconto.ToDouble();
    e.ControlarLote = l.ControlarLote;
    e.NcmTaxaFcp = a.FieldByName("TblProd01NcmTaxa_Fcp").AsFloat();
    return r;
}

// Keeps references, not copies: the coupon, the table and the selection must outlive this object,
// and a program chosen later is seen by the next ItemAdicionar.
TVendasConvenios::TVendasConvenios(TCupomFiscal& pCupom, TMemDataSet& pPartes,
                                   const shell::TFrmVenda_Convenio& pSelecionado)
    : m_cupom(pCupom), m_partes(pPartes), m_selecionado(pSelecionado)
{
}

// ItemAdicionar only adds to these figures, so a second pass without this call would count the
// parts twice.
void TVendasConvenios::Limpar()
{
    m_partes.EmptyTable();
    QtAutorizada = QtNaoAutorizada = Currency();
    TCupomTotais& t = m_cupom.Totais;
    t.Conv_TotalDoCupom = t.Conv_TDesconto = t.Conv_TPrecoClienteAVista = t.Conv_TPrecoClienteAReceber =
        t.Conv_TSubsidio = t.Conv_TReenbolso = Currency();
}

// Starts the sale in each module that exists, whichever program is selected; a module not created
// is skipped.
void TVendasConvenios::IniciarVenda()
{
    if (farmacia::DmVidaLink)
        farmacia::DmVidaLink->IniciarVenda();
    if (farmacia::DmTrnCentre)
        farmacia::DmTrnCentre->IniciarVenda();
    if (farmacia::DmFuncional)
        farmacia::DmFuncional->IniciarVenda();
    if (farmacia::DmEPharmaWeb)
        farmacia::DmEPharmaWeb->IniciarVenda();
}

bool TVendasConvenios::ItemAdicionar(TForm* pDono, bool pAutorizado, const TCupomLinha& l, const TConvItemValores& v)
{
    const double qt = v.Qtdade.ToDouble();
    // A part not authorised is not sent to a program; it is only counted and kept in the table.
    if (pAutorizado) {
        QtAutorizada += v.Qtdade;
        bool aceito = true;
        switch (m_selecionado) {
        case shell::cFarmVidalink:
            // A missing module counts as a refusal, here and in the other programs: the null test
            // fails first and the call is not made.
            aceito = farmacia::DmVidaLink &&
                     farmacia::DmVidaLink->VendaItem_Add(pDono, l.CodProd(), l.Numero(), v.Ean, qt, v.Pmc, v.Preco,
                                                         v.PrecoClienteAVista, v.PrecoClienteAReceber, v.Subsidio,
                                                         v.Reembolso, v.PercDescontoReposicao,
                                                         v.PercComissaoVidalinkReposicao);
            break;
        case shell::cFarmTrnCentre:
        case shell::cFarmEPharmaWeb: {
            // TRN Centre and ePharma share one base class and one call. The cast gives both arms
            // of the conditional the same pointer type, which the language needs here.
            farmacia::TDmConvenioPreAuto* dm = m_selecionado == shell::cFarmTrnCentre
                                                   ? static_cast<farmacia::TDmConvenioPreAuto*>(farmacia::DmTrnCentre)
                                                   : farmacia::DmEPharmaWeb;
            aceito = dm && dm->VendaItem_Add(pDono, l.CodProd(), l.Numero(), v.Ean, v.Un, qt, v.Pmc, v.Preco,
                                             v.PrecoClienteAVista, v.Subsidio, v.Reembolso, v.PercDescontoReposicao,
                                             v.PercComissaoVidalinkReposicao, v.Desconto);
            break;
        }
        case shell::cFarmFuncional:
            aceito = farmacia::DmFuncional && farmacia::DmFuncional->VendaItem_Add(pDono, l.CodProd(), l.Numero(),
                                                                                    v.Ean, v.Un, qt, v.Pmc, v.Preco);
            break;
        // With no program selected nothing can refuse the part, so it goes on to the table as
        // authorised.
        case shell::cNDA:
            break;
        }
        // Leaves before the row is appended and the Conv_ totals grow, so a refused part does not
        // show in either.
        if (!aceito)
            return false;
    } else {
        QtNaoAutorizada += v.Qtdade;
    }
    TMemDataSet& t = m_partes;
    t.Append();
    // Cut to the 8 characters of the column, five of the product and three of the number.
    t.FieldByName("Codigo").AsString(l.Codigo.substr(0, 8));
    t.FieldByName("CodProd").AsString(l.CodProd());
    t.FieldByName("Numero").AsString(l.Numero());
    t.FieldByName("CodBarra").AsString(v.Ean.empty() ? l.Ean : v.Ean);
    t.FieldByName("TblProd01_Descr").AsString(l.Descricao);
    t.FieldByName("TblProd01_ControlarLote").AsString(l.ControlarLote);
    t.FieldByName("IdLote").AsString(l.IdLote);
    t.FieldByName("Qtdade").AsFloat(qt);
    t.FieldByName("Preco").AsCurrency(v.Preco);
    // The same function feeds Conv_TotalDoCupom below, so the sum of the rows and the total round
    // alike.
    t.FieldByName("PrecoTotal").AsCurrency(Cupom_TotalDaLinha(v.Qtdade, v.Preco));
    t.FieldByName("Preco_Bruto").AsCurrency(l.Venda);
    t.FieldByName("Promocao").AsCurrency(l.Promocao);
    t.FieldByName("PCusto").AsCurrency(l.Custo);
    t.FieldByName("Param_Desc_Prod_Max").AsCurrency(l.DescProdMax);
    t.FieldByName("Pro").AsBoolean(l.Pro == "X");
    // Despite its name the column marks a part authorised by whichever program;
    // NaoAutorizadosMensagem skips the rows that have it set.
    t.FieldByName("Vitalink").AsBoolean(pAutorizado);
    t.FieldByName("Ambiente").AsString(l.Ambiente);
    t.Post();
    TCupomTotais& tt = m_cupom.Totais;
    tt.Conv_TotalDoCupom += Cupom_TotalDaLinha(v.Qtdade, v.Preco);
    // The program's figures are per unit, so they are multiplied by the part's quantity: a subsidy
    // of 12.00 on 2 units adds 24.00.
    tt.Conv_TPrecoClienteAVista += v.PrecoClienteAVista * v.Qtdade;
    tt.Conv_TPrecoClienteAReceber += v.PrecoClienteAReceber * v.Qtdade;
    tt.Conv_TSubsidio += v.Subsidio * v.Qtdade;
    tt.Conv_TReenbolso += v.Reembolso * v.Qtdade;
    return true;
}

// Expects the parts and totals to have been emptied by Limpar, as it only adds to them. With no
// program queried, the lines all go in as not authorised and the coupon's texts stay as they are.
bool TVendasConvenios::AplicarAutorizacao(TForm* pDono)
{
    const bool vidalink = farmacia::DmVidaLink && farmacia::DmVidaLink->ConsultaFeita(false);
    farmacia::TDmConvenioPreAuto* preAuto = nullptr;
    // One answer is used for the whole coupon: the other programs are asked only when Vidalink has
    // none, and ePharma only when TRN Centre has none.
    if (!vidalink) {
        if (farmacia::DmTrnCentre && farmacia::DmTrnCentre->ConsultaFeita(pDono, false))
            preAuto = farmacia::DmTrnCentre;
        else if (farmacia::DmEPharmaWeb && farmacia::DmEPharmaWeb->ConsultaFeita(pDono, false))
            preAuto = farmacia::DmEPharmaWeb;
    }
    const auto texto2 = [](Currency v) { return core::FormataCurrCasas(2, v); };
    for (int i = 0; i < m_cupom.Count(); ++i) {
        // A copy, so the quantity and the price read here stay those of the coupon while the texts
        // of the row are rewritten below.
        const TCupomLinha l = m_cupom.Linha(i);
        const TValor chave[] = {TValor(l.CodProd()), TValor(l.Numero())};
        // Locate also places the data set on the item found, and the field reads below depend on
        // that position.
        if (vidalink && farmacia::DmVidaLink->CdsConsultaItem.Locate("CodProd;Numero", {chave[0], chave[1]}, 0)) {
            TDataSet& a = farmacia::DmVidaLink->CdsConsultaItem;
            const Currency preco = a.FieldByName("PrecoDeVenda").AsCurrency();
            for (const TConvParte& p :
                 ConvItem_Dividir(l.Qtdade, a.FieldByName("QTAutorizada").AsCurrency(), preco, l.Preco)) {
                // The part left out of the prescription carries none of the program's values.
                const auto v = [&](const char* c) { return p.Autorizado ? a.FieldByName(c).AsCurrency() : Currency(); };
                ItemAdicionar(pDono, p.Autorizado, l,
                              {p.Qtdade, p.Preco, v("Pmc"), v("PrecoClienteAVista"), v("PrecoClienteAReceber"),
                               v("Subsidio"), v("Reembolso"), v("PercDescontoReposicao"),
                               v("PercComissaoVidalinkReposicao"), Currency(), a.FieldByName("Ean").AsString(), l.Un});
            }
            // The row shows one unit price for its full quantity, the program's: 5 units at 8.00
            // show 40.00. The promotion mark and the maximum discount are cleared along with the
            // old price.
            m_cupom.DefinirTexto(i, ccVlUni, texto2(preco));
            m_cupom.DefinirTexto(i, ccVlTotal, texto2(Cupom_TotalDaLinha(l.Qtdade, preco)));
            m_cupom.DefinirTexto(i, ccPro, "");
            m_cupom.DefinirTexto(i, ccDescProdMax, "0");
            continue;
        }
        if (preAuto && preAuto->CdsConsultaItem.Locate("CodProd;Numero", {chave[0], chave[1]}, 0)) {
            TDataSet& a = preAuto->CdsConsultaItem;
            const Currency liquido = a.FieldByName("PrecoLiquido").AsCurrency();
            const Currency bruto = a.FieldByName("PrecoBruto").AsCurrency();
            const Currency aVista = a.FieldByName("VlRecolherAVista").AsCurrency();
            const Currency autorizada = a.FieldByName("Qtdade").AsCurrency();
            // The part left over keeps the coupon's price and the program's figures go in as zero,
            // so it adds nothing to the cash or subsidy totals.
            for (const TConvParte& p : ConvItem_Dividir(l.Qtdade, autorizada, liquido, l.Preco)) {
                const Currency z;
                const bool s = p.Autorizado;
                ItemAdicionar(pDono, s, l,
                              {p.Qtdade, p.Preco, s ? bruto : z, s ? aVista : z, z, s ? liquido - aVista : z, z, z, z,
                               s ? a.FieldByName("Desconto").AsCurrency() : z, a.FieldByName("Ean").AsString(),
                               a.FieldByName("U").AsString()});
            }
            // These columns are filled whether or not the price shown changes, and without the
            // two-decimal format of the visible prices.
            m_cupom.DefinirTexto(i, ccConvQt, core::CurrParaTexto(autorizada));
            m_cupom.DefinirTexto(i, ccConvPmc, core::CurrParaTexto(bruto));
            m_cupom.DefinirTexto(i, ccConvPrecoLiq, core::CurrParaTexto(liquido));
            m_cupom.DefinirTexto(i, ccConvPrecoARecNaLoja, core::CurrParaTexto(aVista));
            // The coupon shows the gross price; the program's discount is counted apart.
            if (liquido < l.Preco) {
                m_cupom.DefinirTexto(i, ccVlUni, texto2(bruto));
                m_cupom.DefinirTexto(i, ccVlTotal, texto2(Cupom_TotalDaLinha(l.Qtdade, bruto)));
                m_cupom.DefinirTexto(i, ccPro, "");
                m_cupom.DefinirTexto(i, ccDescProdMax, "0");
            }
            continue;
        }
        // A line the answer does not have, or no answer at all: the whole quantity at the coupon's
        // own price, with zero for the program's figures.
        ItemAdicionar(pDono, false, l, {l.Qtdade, l.Preco, {}, {}, {}, {}, {}, {}, {}, {}, l.Ean, l.Un});
    }
    // Only Vidalink can turn the result to false; the message is built from the parts just added,
    // so it must come after the loop.
    return !vidalink || NaoAutorizadosMensagem().empty();
}

std::string TVendasConvenios::NaoAutorizadosMensagem() const
{
    // Nothing can be refused when no quantity was left unauthorised or Vidalink is not in use.
    if (QtNaoAutorizada <= Currency() || !farmacia::DmVidaLink)
        return {};
    TDataSet& consulta = farmacia::DmVidaLink->CdsConsulta;
    // The type is read only from an open answer with a record; otherwise it is empty and the parts
    // are let through.
    const std::string tipo =
        consulta.Active() && !consulta.IsEmpty() ? consulta.FieldByName("TipoAutorizacao").AsString() : "";
    if (tipo != "2" && tipo != "4")
        return {};
    std::string texto = std::string(tipo == "2" ? "\"Convênio Fechado\"" : "\"Vidalink Fechado\"") +
                        ",\r\nnão é permitido incluir itens \"não autorizados\" nesse cupom fiscal!\r\n\r\nApague o(s):\r\n";
    TMemDataSet& t = m_partes;
    // Moves the cursor of the shared table of parts and leaves it at the end, although the method
    // is const.
    for (t.First(); !t.Eof(); t.Next()) {
        if (t.FieldByName("Vitalink").AsBoolean())
            continue;
        // The description is padded to 50 characters and the quantity to 5 so that the products
        // line up in columns.
        texto += "Produto: " + t.FieldByName("Codigo").AsString() + " " +
                 core::CompletaEspacosDireita(Trim(t.FieldByName("TblProd01_Descr").AsString()), 50) + " Qt.: " +
                 core::CompletaEspacosEsquerda(core::FloatParaTexto(t.FieldByName("Qtdade").AsFloat()), 5) + "\r\n";
    }
    return texto;
}

} // namespace vendas
