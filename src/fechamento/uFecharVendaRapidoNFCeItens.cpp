// uFecharVendaRapidoNFCeItens.cpp
#include "fechamento/uFecharVendaRapidoNFCeItens.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "fechamento/uFecharVendaRapidoCfop.h"
#include "nfe/uOlhoNoImposto.h"
#include "nfe/uMovi01Calc.h"
#include "nfe/uNFeConversoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include <algorithm>
#include <map>

namespace fechamento {

namespace {

// Turns the sold lines of a quick-closed sale into NFC-e items and stores their taxes.
// NFCeRapido_ItensMontar drives the pass: it shares the sale-level pools over the lines first,
// then has Linha_Montar work out each line, writes the figures to MOVI01, adds them to the totals
// and appends the item to the document. The step is confirmed only after the last line, so one
// failed line undoes the whole pass. Shares, net values and line pointers are parallel vectors
// read by one index, so they must come from the same unchanged item list.
Currency Positivo(Currency c) { return c > Currency() ? c : Currency(); }

// Rounds while the value is still a double, so the Currency made from it carries no fractions of a
// cent.
Currency Centavos(double v) { return Currency::DeDouble(core::Arredonda(v, 2)); }

// The price is tested at four decimals, the same precision Liquido multiplies with: 0.00004 makes
// the line a gift, 0.0001 does not.
bool Brinde(const TNFCeItem& i) { return core::ArredondaCurr(i.Preco, 4) == Currency(); }

// net: price x qty to cents by the store's multiplication rule.
Currency Liquido(const TNFCeItem& i)
{
    return Currency::DeDouble(core::MultiplicaArredondando(2, i.Qtdade, core::ArredondaCurr(i.Preco, 4).ToDouble()));
}

double PrecoBruto(const TNFCeItem& i)
{
    // The larger price wins, so an item sold above its gross price shows no surcharge: gross 10.00
    // and net 12.00 give 12.00.
    return std::max(i.PrecoBruto.ToDouble(), core::ArredondaCurr(i.Preco, 4).ToDouble());
}

// Returns pointers into pItens, which must outlive them and not be resized meanwhile. The order of
// pItens is kept, so position k is the same line in NFCeRapido_PartesVenda and in
// NFCeRapido_ItensMontar.
std::vector<const TNFCeItem*> Vendidos(const std::vector<TNFCeItem>& pItens)
{
    std::vector<const TNFCeItem*> r;
    for (const TNFCeItem& i : pItens)
        if (i.Tipo == "1")
            r.push_back(&i);
    return r;
}

size_t LojaNum(const std::string& pLoja)
{
    // Keeps the number between 0 and 60 before it indexes the per-store parameter tables: "75"
    // becomes 60.
    return size_t(std::clamp(core::StrParaInteiroPadrao(pLoja, 0), 0, 60));
}

// The line's figures and tax groups (steps before the write-back).
struct TLinhaNFCe {
    // The working figures, which Movi01_ImpostosGravar stores; d below is the document item, later
    // moved into pNFe.det.
    TNFCeRapidoItemValores v;
    dfe::TDetItem d;
};

} // namespace

std::vector<Currency> NFCeRapido_Ratear(Currency pPool, const std::vector<Currency>& pPesos, Currency pBase,
                                        int pUltima)
{
    std::vector<Currency> r(pPesos.size());
    if (pPesos.empty())
        return r;
    // A counter of 0 or less counts as 1, so the first weight then takes the whole pool.
    const size_t ultima = size_t(std::max(pUltima, 1));
    const bool comResto = ultima <= pPesos.size();
    // The min keeps the end iterator inside pPesos when pUltima lies past the last line; comResto
    // is false then, and no line takes the rest.
    const std::vector<Currency> pesos(pPesos.begin(), pPesos.begin() + std::min(ultima, pPesos.size()));
    const std::vector<Currency> partes =
        core::Valor_Ratear(pPool, pesos, pBase, comResto ? core::TRateioResto::NoUltimo : core::TRateioResto::Nenhum,
                           core::TRateioLimite::Restante);
    std::copy(partes.begin(), partes.end(), r.begin());
    return r;
}

std::vector<Currency> NFCeRapido_PartesVenda(const TNFCeRapidoItensEntrada& e, const std::vector<TNFCeItem>& pItens,
                                             bool pSemDescontoEmPromocao)
{
    // The result has one entry per sold line, gifts included, so the caller can index it with the
    // same k as its own list.
    const std::vector<const TNFCeItem*> itens = Vendidos(pItens);
    std::vector<Currency> r(itens.size());
    // Positions in the weight lists differ from line positions once a line is skipped, so these
    // map them back. With a gift, a Pro line and a normal line, precificados is {1, 2} and normais
    // is {2}.
    std::vector<size_t> precificados, normais;
    std::vector<Currency> pesos, pesosNormais;
    for (size_t k = 0; k < itens.size(); ++k) {
        if (Brinde(*itens[k]))
            continue;
        precificados.push_back(k);
        pesos.push_back(Liquido(*itens[k]));
        // The discount pool of the second mode leaves out Pro lines and lines without a positive
        // quantity; they still weigh in the exchange pool.
        if (!itens[k]->Pro && itens[k]->Qtdade > 0) {
            normais.push_back(k);
            pesosNormais.push_back(pesos.back());
        }
    }
    if (!pSemDescontoEmPromocao) {
        // In this mode discount and exchange form one pool over all priced lines, and a negative
        // share is raised to 0.
        const auto partes = NFCeRapido_Ratear(e.DescontoVenda + e.TotalTrocas, pesos, e.TotalItens, e.LinhasContadas);
        for (size_t j = 0; j < precificados.size(); ++j)
            r[precificados[j]] = Positivo(partes[j]);
        return r;
    }
    // In this mode the pools have different lines, bases and last positions: the exchange goes
    // over every priced line, the discount only over the normal ones.
    const auto trocas = NFCeRapido_Ratear(e.TotalTrocas, pesos, e.BaseCupom, e.LinhasContadas);
    for (size_t j = 0; j < precificados.size(); ++j)
        r[precificados[j]] = trocas[j];
    const auto descontos = NFCeRapido_Ratear(e.DescontoVenda, pesosNormais, e.BaseNormal, e.LinhasNormais);
    for (size_t j = 0; j < normais.size(); ++j)
        r[normais[j]] += descontos[j];
    return r;
}

namespace {

// PIS and COFINS rates and codes of an NCM and CFOP, the same for every line of one pass (store, regime and day
// fixed): looked up once per pair.
struct TPisCofins {
    // Tells whether pPis and pCofins were read; a rate of 0 is a valid answer and cannot serve as
    // the mark.
    bool comAliquotas = false;
    Currency pPis, pCofins;
    std::string cstPis, cstCofins;
};
using TPisCofinsDaPassada = std::map<std::pair<std::string, std::string>, TPisCofins>;

// The key holds only NCM and CFOP, so one map must not serve two stores. The returned reference
// stays valid while later lines add pairs, since std::map does not move its nodes.
TPisCofins& PisCofins_Do(TPisCofinsDaPassada& pPassada, const std::string& loja, const std::string& ncm,
                         const std::string& cfop, bool comAliquotas)
{
    auto [it, nova] = pPassada.try_emplace({ncm, cfop});
    TPisCofins& r = it->second;
    if (nova) {
        nfe::Movi01Calc_PisCst(loja, ncm, cfop, r.cstPis);
        nfe::Movi01Calc_CofinsCst(loja, ncm, cfop, r.cstCofins);
    }
    // Tested apart from nova: a pair first asked for its codes alone may later be asked for its
    // rates.
    if (comAliquotas && !r.comAliquotas) {
        r.pPis = nfe::Movi01Calc_PisAliquota(loja, ncm, cfop);
        r.pCofins = nfe::Movi01Calc_CofinsAliquota(loja, ncm, cfop);
        r.comAliquotas = true;
    }
    return r;
}

// The steps feed each other and their order matters: prices give the net, the tax code gives the
// CFOP, the ICMS value may lower the PIS and COFINS base, and the groups of d are filled last from
// v. MOVI01 is not written here.
TLinhaNFCe Linha_Montar(const TNFCeRapidoItensEntrada& e, const std::string& loja, int regime, const TNFCeItem& i,
                        Currency parteVenda, Currency parteFrete, Currency parteAcrescimo, bool fcpLigado,
                        TPisCofinsDaPassada& pisCofins)
{
    TLinhaNFCe l;
    TNFCeRapidoItemValores& v = l.v;
    dfe::TDetItem& d = l.d;
    dfe::TProd& p = d.prod;
    const size_t lojaNum = LojaNum(loja);

    // Identification.
    NFCe_ItemIdentificar(i, p);
    // Passed to IcmsNovo in both calls below, so the reduction factor and the applied rate start
    // from the same column.
    const Currency colunaIcms = Currency::DeDouble(shell::vCfg_ALIQUOTA != 0 ? i.Icmi : i.ProdIcm);

    // Prices: the gift's vProd all in vDesc, so the line nets to 0 as written.
    const double bruto = PrecoBruto(i);
    // Three units at gross 12.00 and net 10.00 give vProd 36.00, Liquido 30.00 and DescontoItem
    // 6.00.
    v.vProd = Currency::DeDouble(core::MultiplicaArredondando(2, i.Qtdade, bruto));
    v.Liquido = Liquido(i);
    // A gift has a net of 0 and skips this block; its whole vProd goes to Brinde below and would
    // otherwise enter vDesc twice.
    if (v.Liquido != Currency()) {
        const Currency dif = v.vProd - v.Liquido;
        v.DescontoItem = Positivo(dif);
        v.AcrescimoItem = Positivo(Currency() - dif);
    }
    if (Brinde(i))
        v.Brinde = v.vProd;
    v.ParteVenda = parteVenda;
    v.ParteFrete = parteFrete;
    v.ParteAcrescimo = parteAcrescimo;
    // For a line with a net value, vProd less vDesc plus vOutro comes back to the net less the
    // sale share plus freight and surcharge. With the 36.00 line and a share of 3.00, vDesc is
    // 9.00 and 27.00 remains.
    v.vDesc = v.ParteVenda + v.DescontoItem + v.Brinde;
    v.vOutro = Positivo(v.ParteFrete) + Positivo(v.ParteAcrescimo) + v.AcrescimoItem;
    p.qCom = p.qTrib = i.Qtdade;
    // The unit price is the gross one that vProd was multiplied from; the net price would not
    // match vProd, as the reduction is already in vDesc.
    p.vUnCom = p.vUnTrib = bruto;
    p.vProd = v.vProd;
    p.vDesc = v.vDesc;
    p.vOutro = v.vOutro;
    p.vFrete = p.vSeg = Currency();  // the NFC-e's freight goes as other expenses

    // Tax code and CFOP (always the in-state sale).
    v.Codigo = NFCe_ItemCst(i.SitTrib, e.ClienteIsento, loja, regime);
    // Codigo has no origin digit, so "0" is put before it where the full code is expected: "20"
    // becomes "020" and "102" becomes "0102".
    p.CFOP = RetornaCfop(e.Area, "", "0" + v.Codigo, e.UFLoja, e.UFLoja);
    if (nfe::Movi01Calc_CstExigeCest("0" + v.Codigo))
        p.CEST = i.Cest;
    const std::string cBenef = shell::vLojaPar_ReducaoDeBaseDeCalculo_cBenef.at(lojaNum);
    if (v.Codigo == "20" && !cBenef.empty())
        p.cBenef = cBenef;

    // ICMS: only codes 00 and 20 outside the Simples Nacional have a base; the surcharge share adds to it.
    const Currency semParte = v.Liquido - v.ParteVenda;
    // Without the DmPedido module the rate cannot be read, so the line goes on with base, rate and
    // ICMS at 0.
    if ((regime == 2 || regime == 3) && shell::DmPedido) {
        if (v.Codigo == "00")
            v.Base = semParte;
        else if (v.Codigo == "20") {
            const double cheia = shell::DmPedido->IcmsNovo(loja, i.Ncm, colunaIcms).ToDouble();
            // Keeps a full rate of 0 from being a divisor; the base then stays 0.
            if (cheia != 0) {
                // A reduced rate of 12 over a full rate of 18 gives 0.6667, and 27.00 becomes a
                // base of 18.00.
                v.Fator = core::Arredonda(i.IcmReducao / cheia, 4);
                v.Base = core::MultiplicaCurr(semParte, v.Fator, 2);
            }
        }
        // A share larger than the net makes the base negative, and it is set to 0 below. The
        // surcharge is added only after this test, so it never creates a base by itself.
        if (v.Base > Currency()) {
            // Code 20 takes the full rate too, as its reduction is already in the base: 18.00 plus
            // a 2.00 surcharge at 18% gives 3.60.
            v.Aliquota = shell::DmPedido->IcmsNovo(loja, i.Ncm, colunaIcms).ToDouble();
            v.Base += v.ParteAcrescimo;
            v.vICMS = Centavos(v.Aliquota / 100 * v.Base.ToDouble());
        } else
            v.Base = Currency();
    }

    // PIS and COFINS of the normal regime on a sale CFOP.
    if (regime == 3 && nfe::Movi01Calc_CfopTipo(p.CFOP) == nfe::cCfopVenda) {
        // Where the store's parameter is on, the ICMS just worked out leaves the base: 27.00 less
        // 4.86 is 22.14. The ICMS block must therefore come first.
        v.BasePisCofins =
            semParte - (shell::vLojaPar_FrmVenda_ReducaoBC_PisCofins.at(lojaNum) ? v.vICMS : Currency());
        const TPisCofins& pc = PisCofins_Do(pisCofins, loja, i.Ncm, p.CFOP, true);
        const Currency pPis = pc.pPis;
        const Currency pCofins = pc.pCofins;
        v.pPIS = pPis.ToDouble();
        v.pCOFINS = pCofins.ToDouble();
        v.vPIS = core::ArredondaCurr(nfe::Movi01Calc_PisValor(i.Ncm, p.CFOP, pPis, v.BasePisCofins), 2);
        v.vCOFINS = core::ArredondaCurr(nfe::Movi01Calc_CofinsValor(i.Ncm, p.CFOP, pCofins, v.BasePisCofins), 2);
    }

    nfe::TOlhoNoImposto* olho = nfe::vOlhoNoImposto;
    // The amounts come back in members of the shared object, so they are read at once, before the
    // next line's call. Without the object vTotTrib is not set.
    if (olho && olho->OlhoImposto_ItemCalcular(e.UFLoja, "000", i.Ncm, v.Liquido))
        d.imposto.vTotTrib = core::ArredondaCurr(olho->vVlNacionalFederal + olho->vVlEstadual, 2);

    dfe::TICMS& icms = d.imposto.ICMS;
    icms.orig = dfe::oeNacional;
    if (regime == 1)
        icms.CSOSN = nfe::NFeConv_StrToCSOSN(v.Codigo);
    else {
        icms.CST = nfe::NFeConv_StrToCSTIcms(v.Codigo);
        icms.modBC = dfe::dbiValorOperacao;
        icms.vBC = v.Base;
        icms.pICMS = v.Aliquota;
        icms.vICMS = v.vICMS;
        icms.modBCST = dfe::dbisMargemValorAgregado;
        // Fator is 0 except on code 20 lines with a full rate.
        icms.pRedBC = nfe::Movi01Calc_IcmsReducaoPercentual(v.Fator);
    }
    // FCP by code, over the ICMS base (the ST base is 0).
    if (fcpLigado && i.TaxaFcp > 0) {
        // The product keeps four decimals and is then cut, not rounded: 33.33 at 2% is 0.6666 and
        // gives 0.66.
        const Currency vFcp = core::TruncaCurr(core::MultiplicaCurr(v.Base, i.TaxaFcp / 100, 4), 2);
        const std::string& c = v.Codigo;
        // Base is filled only for 00 and 20, so 51 and 90 carry the rate with a value of 0.
        if (c == "00" || c == "20" || c == "51" || c == "90") {
            if (c != "00")
                icms.vBCFCP = v.Base;
            icms.pFCP = i.TaxaFcp;
            icms.vFCP = vFcp;
        }
        // Code 90 is in both lists and gets both groups.
        if (c == "90" || c == "30" || c == "70") {
            icms.vBCFCPST = icms.vBCST;
            icms.pFCPST = i.TaxaFcp;
            icms.vFCPST = Currency();
        }
    }

    // IBS and CBS outside the Simples Nacional; a Simples store's empty group is left out.
    if (regime != 1) {
        // Totais_Somar reads this flag to decide whether the group is summed.
        d.imposto.ComIBSCBS = true;
        dfe::TIBSCBS& ib = d.imposto.IBSCBS;
        ib.CST = "000";
        ib.cClassTrib = "000001";
        ib.vBC = v.Base;
        ib.pIBSUF = 0.1;
        // The rates are percentages, hence the division by 100: a base of 200.00 gives 0.20 of IBS
        // and 1.80 of CBS.
        ib.vIBSUF = Centavos(v.Base.ToDouble() * 0.1 / 100);
        ib.pIBSMun = 0;
        ib.vIBSMun = Currency();
        ib.vIBS = ib.vIBSUF + ib.vIBSMun;
        ib.pCBS = 0.9;
        ib.vCBS = Centavos(v.Base.ToDouble() * 0.9 / 100);
        d.ComVItem = true;  // the item's share of vNFTot, made with the totals
    }

    // The codes are needed in every regime, the rates are not. A regime 3 sale line finds the
    // entry made above and triggers no new lookup.
    const TPisCofins& pc = PisCofins_Do(pisCofins, loja, i.Ncm, p.CFOP, false);
    d.imposto.PIS.CST = nfe::NFeConv_StrToCSTPis(pc.cstPis);
    d.imposto.PIS.vBC = v.BasePisCofins;
    d.imposto.PIS.pPIS = v.pPIS;
    d.imposto.PIS.vPIS = v.vPIS;
    d.imposto.COFINS.CST = nfe::NFeConv_StrToCSTCofins(pc.cstCofins);
    d.imposto.COFINS.vBC = v.BasePisCofins;
    d.imposto.COFINS.pCOFINS = v.pCOFINS;
    d.imposto.COFINS.vCOFINS = v.vCOFINS;
    return l;
}

// The write-back's statement, the same for every line of a pass: the line's own MOVI01 row found by its key
// alone (a product condition would let the engine walk the product's whole history).
std::string Movi01_ImpostosSql()
{
    // The CST column and its parameter in Movi01_ImpostosGravar hang on the same setting and must
    // change together. TIPO '1' matches the lines Vendidos picks.
    return std::string("update MOVI01 set CFOP = :CFOP, VL_BC = :VL_BC, ALIQ_ICMS = :ALIQ_ICMS, VL_ICMS = :VL_ICMS, "
                       "VL_BC_ICMS_ST = :VL_BC_ICMS_ST, ALIQ_ST = :ALIQ_ST, VL_ICMS_ST = :VL_ICMS_ST, "
                       "VL_BC_PIS_COFINS = :VL_BC_PIS_COFINS, ALIQ_PIS = :ALIQ_PIS, VL_PIS = :VL_PIS, "
                       "ALIQ_COFINS = :ALIQ_COFINS, VL_COFINS = :VL_COFINS") +
           (shell::vLojaMod_frmEncomendas ? ", CST = :CST" : "") +
           " where PEDIDO = :PEDIDO and LOJA = :LOJA and TIPO = '1' and NROITEM = :NROITEM";
}

// The line's CFOP and taxes on its own MOVI01 row; exactly one row must change.
bool Movi01_ImpostosGravar(core::TPerguntas& pPerguntas, TIBCQuery& q, const std::string& sql, const TNFCeRapidoItensEntrada& e,
                           const std::string& loja, const TNFCeItem& i, const TLinhaNFCe& l)
{
    const TNFCeRapidoItemValores& v = l.v;
    // Texts as the database holds them.
    const auto texto = [](const std::string& t) { return TValor(core::Sql_TextoDoBanco(t)); };
    // The ST columns are written as 0 rather than left out, so values from an earlier pass do not
    // remain in the row.
    core::TSqlParametros p = {{"CFOP", texto(l.d.prod.CFOP)},
                              {"VL_BC", TValor(v.Base)},
                              {"ALIQ_ICMS", TValor(v.Aliquota)},
                              {"VL_ICMS", TValor(v.vICMS)},
                              {"VL_BC_ICMS_ST", TValor(Currency())},
                              {"ALIQ_ST", TValor(0.0)},
                              {"VL_ICMS_ST", TValor(Currency())},
                              {"VL_BC_PIS_COFINS", TValor(v.BasePisCofins)},
                              {"ALIQ_PIS", TValor(v.pPIS)},
                              {"VL_PIS", TValor(v.vPIS)},
                              {"ALIQ_COFINS", TValor(v.pCOFINS)},
                              {"VL_COFINS", TValor(v.vCOFINS)},
                              {"PEDIDO", texto(e.Pedido)},
                              {"LOJA", texto(loja)},
                              {"NROITEM", TValor(i.NroItem)}};
    if (shell::vLojaMod_frmEncomendas)
        p.emplace_back("CST", texto(i.SitTrib));
    if (!core::Sql_Executar(q, sql, p, false, false))
        return false;
    // Negative means the count is unknown, which is a different failure from 0 rows changed.
    const int64_t linhas = q.RowsAffected();
    if (linhas < 0) {
        // The link went before the row count came back: the pass is lost with it, and told so.
        std::string texto = "connection lost to database";
        core::ErroTraduz_ConexaoPerdida(texto);
        pPerguntas.Erro(texto, {450, 220});
        return false;
    }
    if (linhas != 1) {
        pPerguntas.Erro("Não foi possível gravar os impostos do item " + std::to_string(i.NroItem) + " (" +
                           i.CodProd + ") do pedido " + e.Pedido + ": o item não foi encontrado na venda.",
                       {450, 220});
        return false;
    }
    return true;
}

// After a commit whose answer was lost: whether every line's row holds what was written.
bool Movi01_ImpostosGravados(TIBCConnection* conexao, const TNFCeRapidoItensEntrada& e, const std::string& loja,
                             const std::vector<const TNFCeItem*>& itens, const dfe::TNFe& n, size_t primeiro)
{
    if (!conexao)
        return false;
    // Opens its own step on the connection, as the one whose commit failed cannot tell what was
    // kept.
    core::TTransacaoEscopo leitura(*conexao);
    if (!leitura.Iniciada())
        return false;
    TIBCQuery& q = leitura.Query();
    for (size_t k = 0; k < itens.size(); ++k) {
        // The document may have held items before this pass, so line k is at primeiro + k.
        const dfe::TDetItem& d = n.det[primeiro + k];
        if (!core::Sql_Abrir(q, "select CFOP, VL_BC, VL_ICMS from MOVI01 where PEDIDO = :PEDIDO and LOJA = :LOJA "
                                "and TIPO = '1' and NROITEM = :NROITEM",
                             {{"PEDIDO", TValor(e.Pedido)},
                              {"LOJA", TValor(loja)},
                              {"NROITEM", TValor(itens[k]->NroItem)}}))
            return false;
        // CFOP, base and ICMS value stand for the whole row; a missing row or one difference makes
        // the pass count as not stored.
        const bool igual = !q.Eof() && Trim(q.FieldByName("CFOP").AsString()) == d.prod.CFOP &&
                           q.FieldByName("VL_BC").AsCurrency() == d.imposto.ICMS.vBC &&
                           q.FieldByName("VL_ICMS").AsCurrency() == d.imposto.ICMS.vICMS;
        q.Close();
        if (!igual)
            return false;
    }
    return true;
}

// Sums from the document item and not from v, so the totals agree with the values the items carry.
void Totais_Somar(TNFCeRapidoItensTotais& t, const TLinhaNFCe& l)
{
    const dfe::TDetItem& d = l.d;
    t.vBC += d.imposto.ICMS.vBC;
    t.vICMS += d.imposto.ICMS.vICMS;
    t.vProd += d.prod.vProd;
    t.vDesc += d.prod.vDesc;
    t.vOutro += d.prod.vOutro;
    t.vPIS += d.imposto.PIS.vPIS;
    t.vCOFINS += d.imposto.COFINS.vCOFINS;
    t.vTotTrib += d.imposto.vTotTrib;
    t.vFCP += d.imposto.ICMS.vFCP;
    t.vFCPST += d.imposto.ICMS.vFCPST;
    if (d.imposto.ComIBSCBS) {
        const dfe::TIBSCBS& ib = d.imposto.IBSCBS;
        t.vBCIBSCBS += ib.vBC;
        t.vIBSUF += ib.vIBSUF;
        t.vIBSMun += ib.vIBSMun;
        t.vIBS += ib.vIBS;
        t.vCBS += ib.vCBS;
    }
}

} // namespace

bool NFCeRapido_ItensMontar(TIBCTransaction& pTransacao, const TNFCeRapidoItensEntrada& e,
                            const std::vector<TNFCeItem>& pItens, dfe::TNFe& pNFe, TNFCeRapidoItensTotais& pTotais,
                            core::TPerguntas& pPerguntas)
{
    // Cleared before the first way out, so a failed start leaves no sums of an earlier call.
    pTotais = {};
    // Inside the document's step the figures are committed with the stored document.
    core::TTransacaoEscopo t(pTransacao, core::Juntando);
    if (!t.Iniciada())
        return false;
    const std::string loja = e.Loja.empty() ? shell::vCfg_LOJA : e.Loja;
    const int regime = shell::vLojaPar_RegimeTributario.at(LojaNum(loja));
    const bool fcpLigado = shell::vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro && !shell::Empresa_Perfil("GXQ");

    const std::vector<const TNFCeItem*> itens = Vendidos(pItens);
    const std::vector<Currency> vendas = NFCeRapido_PartesVenda(e, pItens, shell::vPar_NaoPermitirDescontoEmPromocao);
    std::vector<Currency> liquidos;
    for (const TNFCeItem* i : itens)
        liquidos.push_back(Liquido(*i));
    // Gifts keep their place with a weight of 0, so the shares need no position map, and the last
    // sold line takes the rest.
    const int linhas = int(itens.size());
    const std::vector<Currency> fretes = NFCeRapido_Ratear(Positivo(e.Frete), liquidos, e.TotalItens, linhas);
    const std::vector<Currency> acrescimos = NFCeRapido_Ratear(Positivo(e.Acrescimo), liquidos, e.TotalItens, linhas);

    TIBCQuery& q = t.Query();
    const std::string sql = Movi01_ImpostosSql();
    // Lives for one pass, in which store and regime are fixed.
    TPisCofinsDaPassada pisCofins;
    const size_t primeiro = pNFe.det.size();
    for (size_t k = 0; k < itens.size(); ++k) {
        TLinhaNFCe l =
            Linha_Montar(e, loja, regime, *itens[k], vendas[k], fretes[k], acrescimos[k], fcpLigado, pisCofins);
        // Taken from the size before the append, so numbers run on without gaps.
        l.d.nItem = int(pNFe.det.size()) + 1;
        // Written before the line is summed and appended; on failure neither pTotais nor pNFe.det
        // holds it.
        if (!Movi01_ImpostosGravar(pPerguntas, q, sql, e, loja, *itens[k], l))
            return false;  // the step rolls back
        Totais_Somar(pTotais, l);
        pNFe.det.push_back(std::move(l.d));
    }
    try {
        return t.Confirmar();
    } catch (const EDatabaseError& erro) {
        // The commit may have taken effect although its answer was lost. Reading the rows back
        // avoids reporting as failed a sale whose taxes are stored.
        if (erro.ResultadoIncerto() &&
            Movi01_ImpostosGravados(pTransacao.DefaultConnection(), e, loja, itens, pNFe, primeiro))
            return true;
        pPerguntas.Erro(core::Erro_TraduzirAparado(erro.what()), core::cCaixaPadrao);
        return false;
    }
}

} // namespace fechamento
