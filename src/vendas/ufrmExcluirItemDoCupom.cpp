// ufrmExcluirItemDoCupom.cpp
#include "vendas/ufrmExcluirItemDoCupom.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "estado/ConfiguracaoEstacao.h"
#include "farmacia/uDmFuncional.h"
#include "farmacia/uDmTrnCentre.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendas.h"
#include <algorithm>
#include <cmath>

namespace vendas {

// Takes lines out of a sale's coupon from a modal dialog and keeps the tables, prices and order
// that depend on them in step. ExcluirItemDoCupom_DaVenda checks the sale and the user's right,
// then opens the dialog, which builds a TExcluirItemDoCupomRegras around a working copy of the
// screen's list. A removal goes through Excluir and ExcluirLinha: the order in the database first,
// then the recovery file, the copy, and last the quantities and promotion prices. The screen's own
// list stays as it was until FormClose calls Devolver, while its tables change with each removal.
// After that the sales screen recalculates its totals or starts again if nothing is left.
TfrmExcluirItemDoCupom* frmExcluirItemDoCupom = nullptr;

namespace {

// Pre-sale mode hangs on this one flag: it decides whether a removal also writes to the order in
// the database.
bool PreVendaLigadaExcluirItem() { return shell::vLojaMod_frmEncomendas; }

// The unit price goes to the list with two decimals and the line total follows it.
void PrecoDefinir(TCupomFiscal& pLista, int pLinha, double pPreco)
{
    // The line total is worked out from the rounded price and not from pPreco, so both columns
    // agree: for 3.456 the list shows 3.46 and the total is the quantity at 3.46.
    const Currency preco = Currency::DeDouble(core::Arredonda(pPreco, 2));
    pLista.DefinirTexto(pLinha, ccVlUni, core::FormataCurrCasas(2, preco));
    pLista.DefinirTexto(pLinha, ccVlTotal,
                        core::FormataCurrCasas(2, Cupom_TotalDaLinha(pLista.Linha(pLinha).Qtdade, preco)));
}

bool MesmoItem(const TCupomLinha& pLinha, const std::string& pCodProd, const std::string& pNumero)
{
    // Both parts must match, ignoring case, as in the loCaseInsensitive searches on cdsMovi01. The
    // same product with another Numero is a different item.
    return SameText(pLinha.CodProd(), pCodProd) && SameText(pLinha.Numero(), pNumero);
}

} // namespace

std::function<bool(TExcluirItemDoCupomTela&)>& ExcluirItemDoCupom_TelaDeEncomendas()
{
    // Being a local static, the hook is built on the first call, so another unit can set it even
    // during start-up. It is returned by reference because callers assign to it.
    static std::function<bool(TExcluirItemDoCupomTela&)> gancho;
    return gancho;
}

bool ExcluirItemDoCupom_Tela(TExcluirItemDoCupomTela& pTela)
{
    // The hook is tested before it is called, since calling an empty std::function throws. A false
    // answer falls through to the sales screen.
    if (ExcluirItemDoCupom_TelaDeEncomendas() && ExcluirItemDoCupom_TelaDeEncomendas()(pTela))
        return true;
    if (!frmVendas)
        return false;
    // Starts from a blank description, so nothing a hook wrote before answering false survives.
    pTela = TExcluirItemDoCupomTela();
    pTela.CupomFiscal = &frmVendas->Cupom;
    pTela.Tabelas = &frmVendas->Tabelas;
    pTela.ArqAutoSave = tFileFrenteDeCaixa;
    pTela.TelaDeVendas = true;
    // The callbacks capture the form pointer itself, not the global, so they may be called only
    // while that form exists.
    TfrmVendas* vendas = frmVendas;
    pTela.MostralbTotalDoCupom = [vendas](Currency q, Currency t) { vendas->MostralbTotalDoCupom(q, t); };
    pTela.PreeecheLabelTotalDescontoProd = [vendas](Currency d) { vendas->PreeecheLabelTotalDescontoProd(d); };
    return true;
}

std::string ExcluirItemDoCupom_ChaveDoKit(const std::string& pCodigo)
{
    // The size is tested first so that index 8 exists. "12345678K000000000005" gives the 13
    // characters "K000000000005"; a shorter tail is returned as it is, and "12345678" gives an
    // empty key.
    if (pCodigo.size() < 9 || (pCodigo[8] != 'K' && pCodigo[8] != 'k'))
        return {};
    return pCodigo.substr(8, 13);
}

// ---------------------------------------------------------------- the rules

TExcluirItemDoCupomRegras::TExcluirItemDoCupomRegras(const TExcluirItemDoCupomTela& pTela,
                                                     TFrmVendasPreVenda* pPreVenda)
    : m_tela(pTela), m_preVenda(pPreVenda)
{
    if (m_tela.CupomFiscal)
        Lista.Substituir(*m_tela.CupomFiscal);
}

bool TExcluirItemDoCupomRegras::ConsultaTrnCentreFeita() const
{
    return farmacia::DmTrnCentre && farmacia::DmTrnCentre->ConsultaFeita(nullptr, false);
}

bool TExcluirItemDoCupomRegras::ResgateDeVale(int pLinha) const
{
    const TCupomLinha& l = Lista.Linha(pLinha);
    // rfind with position 0 is a prefix test. A "VALES" line with quantity -1 is a redemption;
    // with quantity 1 it is an ordinary line that can be deleted.
    return l.Codigo.rfind("VALES", 0) == 0 && l.Qtdade < Currency();
}

bool TExcluirItemDoCupomRegras::Excluir(int pLinha)
{
    // The key is copied out before anything is removed, so the comparisons in the loop do not
    // depend on the chosen line still being there. An empty key means a plain item, and then just
    // that line goes.
    const std::string kit = ExcluirItemDoCupom_ChaveDoKit(Lista.Linha(pLinha).Codigo);
    if (kit.empty())
        return ExcluirLinha(pLinha);
    // From the last line up, so that the positions still to be visited do not move.
    for (int i = Lista.Count() - 1; i >= 0; --i)
        if (ExcluirItemDoCupom_ChaveDoKit(Lista.Linha(i).Codigo) == kit && !ExcluirLinha(i))
            return false;
    return true;
}

bool TExcluirItemDoCupomRegras::ExcluirLinha(int pLinha)
{
    // A copy and not a reference: Lista.Excluir removes the row, yet its quantity is still needed
    // for the promotions afterwards.
    const TCupomLinha linha = Lista.Linha(pLinha);
    const std::string codProd = linha.CodProd(), numero = linha.Numero();
    // The order first: a line whose write failed stays on the list and in the recovery file.
    if (PreVendaLigadaExcluirItem() && m_preVenda &&
        !ExcluirItemDaPreVenda(Pedido, pTipoMov01, linha.Qtdade, numero, codProd, pLinha))
        return false;
    // Only the sales screen keeps its list in a recovery file; the orders screen keeps none.
    if (m_tela.TelaDeVendas)
        ArqAutoSave_Movi01Excluir(m_tela.ArqAutoSave, pLinha + 1, linha.Codigo);
    // The list must lose the line before the promotions are priced, because those steps walk Lista
    // and would otherwise price the departing line too. The recovery file counts positions from 1,
    // hence pLinha + 1 in the call above.
    Lista.Excluir(pLinha);
    // The quantity goes in negated: removing a line of 3 adds -3 to the tables, and removing a
    // line of -1 adds 1 back.
    AtualizarPromocoes(-linha.Qtdade, numero, codProd, Pedido);
    return true;
}

// True also means "nothing to write", so that ExcluirLinha carries on with the list. It has to run
// while the line is still in Lista, since pLinha is read from there.
bool TExcluirItemDoCupomRegras::ExcluirItemDaPreVenda(const std::string& pPedido, const std::string& pTipo,
                                                      Currency pQtdade, const std::string& pNumero,
                                                      const std::string& pCodProd, int pLinha)
{
    // The orders screen's rows are not the open sale's, and without an order there is nothing written.
    if ((pTipo != "1" && pTipo != "5") || Trim(pPedido).empty() || !m_preVenda)
        return true;
    // The product's row keeps the values of a line of it that stays, else those of the removed one.
    const TCupomLinha* valores = &Lista.Linha(pLinha);
    // Looks for the first other line of the same item. With lines A, B, A, removing the first A
    // passes the values of the last one; removing B finds no other and passes its own.
    for (int i = 0; i < Lista.Count(); ++i)
        if (i != pLinha && MesmoItem(Lista.Linha(i), pCodProd, pNumero)) {
            valores = &Lista.Linha(i);
            break;
        }
    return m_preVenda->RetiraFisicamente(*valores, pPedido, pQtdade);
}

void TExcluirItemDoCupomRegras::AtualizarPromocoes(Currency pQtdade, const std::string& pNumero,
                                                   const std::string& pCodProd, const std::string& pPedido)
{
    if (!m_tela.Tabelas)
        return;
    TVirtualTable& movi01 = m_tela.Tabelas->cdsMovi01;
    TVirtualTable& promoTmp = m_tela.Tabelas->CdsProd01PromoTmp;
    // An item without a row in cdsMovi01 ends the work here: no quantity is changed and no
    // promotion is priced again.
    if (!movi01.Locate("CodProd;Numero", {TValor(pCodProd), TValor(pNumero)}, loCaseInsensitive))
        return;
    const double d = pQtdade.ToDouble();
    const TValor id = movi01.FieldByName("PromoId").Value();
    const int promoId = id.IsNull() ? 0 : id.AsInteger();
    if (!id.IsNull() && promoTmp.Locate("Id", TValor(promoId))) {
        // The promotion's row holds one running quantity for the whole promotion, not per item.
        // With 10 in it and a removal of 2, the tier is looked up for 8, and quantity and
        // percentage are stored in the same edit.
        const double qt = promoTmp.FieldByName("Qtdade").AsFloat() + d;
        const Currency perc = PromoDescPorQtde(promoId, qt);
        promoTmp.Edit();
        promoTmp.FieldByName("Qtdade").AsFloat(qt);
        promoTmp.FieldByName("DescPerc").AsCurrency(perc);
        promoTmp.Post();
    }
    // The item is located again so that the edit does not rely on the cursor having stayed put
    // through the promotion steps above.
    if (movi01.Locate("CodProd;Numero", {TValor(pCodProd), TValor(pNumero)}, loCaseInsensitive)) {
        movi01.Edit();
        movi01.FieldByName("Qtdade").AsFloat(movi01.FieldByName("Qtdade").AsFloat() + d);
        movi01.Post();
    }
    // An item without a promotion has promoId 0 and goes to the store's campaign instead. The
    // quantity is read back after the update above, so pricing sees the new figure; a promotion
    // with no row counts as 0.
    if (promoId >= 1) {
        const TValor corrente = promoTmp.Lookup("Id", {TValor(promoId)}, "Qtdade");
        RecalcularPromocaoQtde(promoId, corrente.IsNull() ? 0 : corrente.AsFloat(), pPedido);
    } else {
        RecalcularDescCampEmProm(promoId);
    }
}

Currency TExcluirItemDoCupomRegras::PromoDescPorQtde(int pPromoId, double pQuantidade)
{
    if (pPromoId < 0 || !m_tela.Tabelas)
        return Currency();
    TVirtualTable& promo = m_tela.Tabelas->cdsProd01_Promo;
    TVirtualTable& faixas = m_tela.Tabelas->cdsProd01_PromoDesc;
    // A promotion found in the cache skips the database altogether. Its tiers are loaded only in
    // this branch, together with the promotion's own row.
    if (!promo.Locate("Id", TValor(pPromoId))) {
        if (!shell::DMMaster)
            return Currency();
        std::unique_ptr<TIBCQuery> q;
        core::Sql_QueryCriar(shell::DMMaster->IBServer, q);
        if (!core::Sql_Abrir(*q, "select ID, DESCRICAO, DATAINI, DATAFIM from Prod01_Promo where ID = :ID",
                             {{"ID", pPromoId}}, true) ||
            q->Eof())
            return Currency();
        promo.Append();
        promo.FieldByName("Id").AsInteger(q->FieldByName("ID").AsInteger());
        promo.FieldByName("Descricao").AsString(q->FieldByName("DESCRICAO").AsString());
        promo.FieldByName("DataIni").Value(q->FieldByName("DATAINI").Value());
        promo.FieldByName("DataFim").Value(q->FieldByName("DATAFIM").Value());
        promo.Post();
        if (core::Sql_Abrir(*q,
                            "select PROMOID, QTDADE, DESCPERC from Prod01_PromoDesc where PROMOID = :ID\r\n"
                            "order by PROMOID, QTDADE",
                            {{"ID", pPromoId}}, true))
            for (; !q->Eof(); q->Next()) {
                faixas.Append();
                faixas.FieldByName("PromoId").AsInteger(q->FieldByName("PROMOID").AsInteger());
                faixas.FieldByName("Qtdade").AsInteger(q->FieldByName("QTDADE").AsInteger());
                faixas.FieldByName("DescPerc").AsCurrency(q->FieldByName("DESCPERC").AsCurrency());
                faixas.Post();
            }
        if (!promo.Locate("Id", TValor(pPromoId)))
            return Currency();
    }
    // A TDateTime keeps the day in its whole part and the time in the fraction. Dropping the
    // fraction makes both end dates inclusive: with DataFim 45000 and the clock at 45000.75, the
    // promotion still holds.
    const TDateTime hoje = std::floor(shell::vDataHoje);
    if (std::floor(promo.FieldByName("DataIni").AsDateTime()) > hoje ||
        std::floor(promo.FieldByName("DataFim").AsDateTime()) < hoje)
        return Currency();
    // The highest tier in quantity that the quantity reaches.
    FiltroTemporario f(faixas, "PromoId = " + IntToStr(pPromoId));
    // Starts below zero so that a tier with quantity 0 can still be chosen.
    int faixa = -1;
    Currency perc;
    for (faixas.First(); !faixas.Eof(); faixas.Next()) {
        const int qt = faixas.FieldByName("Qtdade").AsInteger();
        // With tiers 3 at 5%, 6 at 10% and 12 at 15%, a quantity of 8 ends on 6 and 10%, and a
        // quantity of 2 leaves the result at 0. The comparison with faixa makes the order of the
        // rows irrelevant.
        if (qt <= pQuantidade && qt > faixa) {
            faixa = qt;
            perc = faixas.FieldByName("DescPerc").AsCurrency();
        }
    }
    return perc;
}

bool TExcluirItemDoCupomRegras::RecalcularPromocaoQtde(int pPromoId, double pQtdade, const std::string& pPedido)
{
    // While a TrnCentre consultation is in place the prices are left alone, and true is returned
    // because that is not a failure.
    if (ConsultaTrnCentreFeita() || pPromoId < 0 || !m_tela.Tabelas)
        return true;
    TFrmVendasTabelas& t = *m_tela.Tabelas;
    std::string descontoTipo;
    if (PreVendaLigadaExcluirItem() && m_preVenda && shell::DMMaster) {
        TDateTime ini = 0, fim = 0;
        const TDateTime hoje = std::floor(shell::vDataHoje);
        // The promotion must have a running row, be cached and be in force today. If one of these
        // fails, descontoTipo stays empty and the update below clears the three columns on the
        // order's rows instead of filling them.
        if (t.CdsProd01PromoTmp.Locate("Id", TValor(pPromoId)) && t.cdsProd01_Promo.Locate("Id", TValor(pPromoId)) &&
            std::floor(t.cdsProd01_Promo.FieldByName("DataIni").AsDateTime()) <= hoje &&
            std::floor(t.cdsProd01_Promo.FieldByName("DataFim").AsDateTime()) >= hoje) {
            int faixa = -1;
            {
                FiltroTemporario f(t.cdsProd01_PromoDesc, "PromoId = " + IntToStr(pPromoId));
                for (t.cdsProd01_PromoDesc.First(); !t.cdsProd01_PromoDesc.Eof(); t.cdsProd01_PromoDesc.Next()) {
                    const int qt = t.cdsProd01_PromoDesc.FieldByName("Qtdade").AsInteger();
                    if (qt <= pQtdade && qt > faixa)
                        faixa = qt;
                }
            }
            if (faixa >= 0) {
                // Promotion 12 at its tier of 6 is written as "C:12;6".
                descontoTipo = "C:" + IntToStr(pPromoId) + ";" + IntToStr(faixa);
                ini = t.cdsProd01_Promo.FieldByName("DataIni").AsDateTime();
                fim = t.cdsProd01_Promo.FieldByName("DataFim").AsDateTime();
            }
        }
        // A zero date stands for "no date" here and reaches the database as null.
        const auto momento = [](TDateTime d) { return d == 0 ? TValor::Null() : TValor::Data(d); };
        // Another till holding these rows must not end the program: the message is shown and the answer is false.
        if (!core::Sql_Executar(shell::DMMaster->Consulta,
                                "update MOVI01 m set m.DESCONTOTIPO = :DESCONTOTIPO, m.PROMOINI = :PROMOINI,\r\n"
                                "                    m.PROMOFIM = :PROMOFIM\r\n"
                                "where (m.PEDIDO = :PEDIDO) and (m.TIPO in ('1', '5', 'B'))\r\n"
                                "  and (m.CODPROD in (select p.CODPROD from PROD01 p where p.PROMOID = :PROMOID))",
                                {{"DESCONTOTIPO", descontoTipo.empty() ? TValor::Null() : TValor(descontoTipo)},
                                 {"PROMOINI", momento(ini)},
                                 {"PROMOFIM", momento(fim)},
                                 {"PEDIDO", pPedido},
                                 {"PROMOID", pPromoId}},
                                true, false))
            return false;
    }
    // From here on the work is on the list. Promotion 0 or one without a running row has no line
    // to price.
    if (pPromoId == 0 || !t.CdsProd01PromoTmp.Locate("Id", TValor(pPromoId)))
        return true;
    // DescPerc has two readings: with Tipo "$" it is the price itself, otherwise a percentage off
    // the sale price.
    const double perc = t.CdsProd01PromoTmp.FieldByName("DescPerc").AsCurrency().ToDouble();
    const bool precoFixo = t.CdsProd01PromoTmp.FieldByName("Tipo").AsString() == "$";
    for (int i = 0; i < Lista.Count(); ++i) {
        const TCupomLinha& l = Lista.Linha(i);
        // Lines marked "S" in this column keep the price they have.
        if (Lista.Texto(i, ccDescItemSN) == "S")
            continue;
        const TValor id = t.cdsMovi01.Lookup("CodProd;Numero", {TValor(l.CodProd()), TValor(l.Numero())}, "PromoId");
        if (id.IsNull() || id.AsInteger() != pPromoId)
            continue;
        double preco;
        if (perc <= 0) {
            // With no tier reached, the line goes back to the price kept in its own ccVenda
            // column.
            preco = core::StrParaCurrency(Lista.Texto(i, ccVenda)).ToDouble();
        } else if (precoFixo) {
            preco = perc;
        } else {
            const double venda =
                t.cdsMovi01.Lookup("CodProd;Numero", {TValor(l.CodProd()), TValor(l.Numero())}, "lkProd01Venda")
                    .AsFloat();
            // The discount is rounded before it is subtracted: 10% off 19.90 takes 1.99 and leaves
            // 17.91.
            preco = venda - core::Arredonda(venda * perc / 100, 2);
        }
        PrecoDefinir(Lista, i, preco);
        // descontoTipo is filled only in the pre-sale branch above, so outside that mode the
        // column is cleared even when a discount applies.
        Lista.DefinirTexto(i, ccDescontoTipo, descontoTipo.empty() ? "" : "C");
    }
    return true;
}

bool TExcluirItemDoCupomRegras::RecalcularDescCampEmProm(int pPromoId)
{
    // The campaign belongs to the sales screen and to items outside a quantity promotion, so a
    // promotion id of 1 or more has nothing to do here.
    if (!m_tela.TelaDeVendas || !m_tela.Tabelas || ConsultaTrnCentreFeita() || pPromoId >= 1)
        return true;
    TFrmVendasTabelas& t = *m_tela.Tabelas;
    const int loja = estado::estacao.vCfg_LojaNum;
    const std::string campanhaTexto =
        loja >= 0 && loja < int(shell::vLojaPar_FrenteDeCaixaDescCampEmProm.size())
            ? Trim(shell::vLojaPar_FrenteDeCaixaDescCampEmProm.at(size_t(loja)))
            : std::string();
    // A store number outside the list, or a text that is not a number, gives -1, which then serves
    // as the PromoId in the tier filter.
    const int campanha = StrToIntDef(campanhaTexto, -1);

    TVirtualTable& movi01 = t.cdsMovi01;
    // The campaign's quantity is the sum over the items that have a promotional price, including
    // those in a quantity promotion, which the pricing loop then skips.
    double qtPromocao = 0;
    for (movi01.First(); !movi01.Eof(); movi01.Next())
        if (movi01.FieldByName("lkProd01Promocao").AsCurrency() > Currency())
            qtPromocao += movi01.FieldByName("Qtdade").AsFloat();

    for (movi01.First(); !movi01.Eof(); movi01.Next()) {
        const double promocao = movi01.FieldByName("lkProd01Promocao").AsCurrency().ToDouble();
        const TValor id = movi01.FieldByName("PromoId").Value();
        if (promocao <= 0 || (!id.IsNull() && id.AsInteger() >= 1))
            continue;
        const std::string item = movi01.FieldByName("CodProd").AsString() + movi01.FieldByName("Numero").AsString();
        double preco = promocao;
        bool temFaixas = false;
        {
            TVirtualTable& faixas = t.cdsFrenteDeCaixaDescCampEmPromDesc;
            FiltroTemporario f(faixas, "PromoId = " + IntToStr(campanha));
            // Each tier reached overwrites the price, and the loop stops at the first tier equal
            // to or above the quantity, so it needs the rows in ascending quantity. For a price of
            // 10.00 and 7 units, tiers 3 at 5% and 6 at 10% give 9.50 and then 9.00.
            for (faixas.First(); !faixas.Eof(); faixas.Next()) {
                temFaixas = true;
                const double qt = faixas.FieldByName("Qtdade").AsFloat();
                if (qt <= qtPromocao)
                    preco = promocao -
                            core::Arredonda(promocao * faixas.FieldByName("DescPerc").AsCurrency().ToDouble() / 100, 2);
                if (qt >= qtPromocao)
                    break;
            }
        }
        // Below the first tier the lines go back to the promotional price.
        if (!temFaixas)
            continue;
        // The line's code starts with product and number, so a prefix match also catches codes
        // with something after them, such as kit components.
        for (int i = 0; i < Lista.Count(); ++i)
            if (Lista.Texto(i, ccCodigo).rfind(item, 0) == 0)
                PrecoDefinir(Lista, i, preco);
    }
    return true;
}

void TExcluirItemDoCupomRegras::Devolver(const std::string& pForm_TipoTela)
{
    // The totals are worked out on the copy first, so the list handed back already carries them.
    // Without a screen list nothing more happens.
    Lista.Totais_Recalcular(Cupom_PrecoNormal(pForm_TipoTela));
    if (!m_tela.CupomFiscal)
        return;
    m_tela.CupomFiscal->Substituir(Lista);
    const TCupomTotais& t = m_tela.CupomFiscal->Totais;
    // Both callbacks are optional; calling an empty one would throw.
    if (m_tela.MostralbTotalDoCupom)
        m_tela.MostralbTotalDoCupom(t.TotalDaQuantidade, t.TotalDoCupom);
    if (m_tela.PreeecheLabelTotalDescontoProd)
        m_tela.PreeecheLabelTotalDescontoProd(t.TotalDoDescProdMax);
}

// ---------------------------------------------------------------- the form

TfrmExcluirItemDoCupom::TfrmExcluirItemDoCupom(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmExcluirItemDoCupom");
    Caption("Excuir item do cupom");
    Position(poScreenCenter);
    // Lets the form see Esc before the focused list does.
    KeyPreview(true);

    Moldura.Montar(this, {.Largura = 760, .Altura = 420, .DentroDaTela = true});
    // Partes hands out the panels that Montar built, so it must come after it and before the
    // buttons, which are placed on those panels.
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = core::Controle_NaTela<TSpeedButton>(pnlCaption, 734, 1, 23, 23);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnClose->Flat(true);

    Lbl_Pedido = core::Controle_NaTela<TLabel>(pnlBotoes, 8, 10, 300, 18);
    Lbl_Pedido->Name("Lbl_Pedido");
    Lbl_Pedido->Font().Style({fsBold});
    btnExcluir = core::Controle_NaTela<TSpeedButton>(pnlBotoes, 560, 3, 90, 31);
    btnExcluir->Name("btnExcluir");
    btnExcluir->Caption("Excluir");
    btnExcluir->Font().Color(clBlue);
    btnExcluir->Font().Style({fsBold});
    btnSair = core::Controle_NaTela<TSpeedButton>(pnlBotoes, 660, 3, 90, 31);
    btnSair->Name("btnSair");
    btnSair->Caption("Sair");

    Panel3 = Moldura.CriarConteudo("Panel3");
    ItensDoCupom = core::Controle_NaTela<TListView>(Panel3, 0, 0, 760, 358);
    ItensDoCupom->Name("ItensDoCupom");
    ItensDoCupom->Align(alClient);
    ItensDoCupom->Color(clInfoBk);
    ItensDoCupom->Brush().Color(clInfoBk);
    ItensDoCupom->Font().Style({fsBold});
    static const char* const cTitulos[] = {"Código", "Descrição", "Un", "Qtde", "VrUnitário", "VrTotal"};
    // One grid column is made per coupon column, in the same order, so the cc constants index
    // Columns() directly. The first six take the titles above, the rest those of CupomColuna.
    for (int c = 0; c < ccQuantidadeDeColunas; ++c) {
        TListColumn* col = ItensDoCupom->Columns().Add();
        col->Caption(c < 6 ? cTitulos[c] : CupomColuna(c).Titulo);
        col->Width(CupomColuna(c).Largura);
    }

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    OnPaint = [this](TObject* s) { FormPaint(s); };
    btnExcluir->OnClick = [this](TObject* s) { btnExcluirClick(s); };
    btnSair->OnClick = [this](TObject* s) { btnSairClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ItensDoCupom->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { ItensDoCupomKeyDown(s, k, sh); };
}

TfrmExcluirItemDoCupom::~TfrmExcluirItemDoCupom()
{
    // The global is cleared only if it points at this instance, so destroying another one does not
    // lose it.
    if (frmExcluirItemDoCupom == this)
        frmExcluirItemDoCupom = nullptr;
}

void TfrmExcluirItemDoCupom::FormCreate(TObject*)
{
    // This wipes the caller's settings, so ExcluirItemDoCupom_Abrir has to set them after it has
    // run.
    vChamadoPeloForm = nullptr;
    pForm_TipoTela.clear();
    pTipoMov01.clear();
    TListColumns& cols = ItensDoCupom->Columns();
    const bool restaurante = shell::vLojaMod_FrmRestaurante;
    // The extra column is widened only when no sales screen exists; the description and quantity
    // columns give up room for it.
    if (!frmVendas && (shell::vPar_Venda_SepararEmAmbientes || restaurante)) {
        if (restaurante && !shell::vPar_Venda_SepararEmAmbientes)
            cols[ccAmbiente]->Caption("Observação");
        cols[ccDescricao]->Width(200);
        cols[ccQt]->Width(30);
        cols[ccAmbiente]->Width(200);
    }
    cols[ccRefe]->Caption("Referência");
    // The item code stays whole in the list's font.
    cols[ccCodigo]->Width(std::max(cols[ccCodigo]->Width(), ItensDoCupom->LarguraDoTexto("00000000")));
    Lbl_Pedido->Caption("");
}

void TfrmExcluirItemDoCupom::FormShow(TObject*)
{
    // The frame's border first, so that the client size set next is the one kept.
    Moldura.Aplicar({btnClose}, {btnSair, btnExcluir});
    vHeightMax = vChamadoPeloForm ? vChamadoPeloForm->Height() - 50 : Height();
    vWidthMax = Screen->Width() - 2;
    const int largura = core::ListView_LarguraColunas(ItensDoCupom) + 60;
    // The columns plus 60 set the width, up to the screen less 2. On a 1024 screen, columns of 900
    // give 960, while columns of 1000 are held at 1022.
    ClientWidth(vWidthMax <= 0 || largura < vWidthMax ? largura : vWidthMax);
    if (vHeightMax > 0)
        ClientHeight(vHeightMax);
    if (vChamadoPeloForm)
        core::CentralizaFormSobreForm(vChamadoPeloForm, this);
    else
        core::CentralizaFormNaTela(this);

    TExcluirItemDoCupomTela tela;
    ExcluirItemDoCupom_Tela(tela);
    Regras = std::make_unique<TExcluirItemDoCupomRegras>(tela, frmVendas ? &frmVendas->PreVenda : nullptr);
    // The list refreshes the grid on later changes; it was already filled in the constructor, so
    // the first display needs the explicit call below.
    Regras->Lista.AoMudar = [this] { ListaMostrar(); };
    ListaMostrar();
    try {
        if (ItensDoCupom->CanFocus())
            ItensDoCupom->SetFocus();
    } catch (const Exception&) {
        // A list that cannot take the focus yet still takes the keys of the form.
    }
    if (ItensDoCupom->ItemsCount() > 0)
        ItensDoCupom->ItemIndex(0);
}

void TfrmExcluirItemDoCupom::ListaMostrar()
{
    // Regras does not exist until FormShow has made it.
    if (Regras)
        ItensDoCupom->Linhas(Regras->Lista.Textos());
}

void TfrmExcluirItemDoCupom::btnExcluirClick(TObject*)
{
    // The grid shows the lines in list order, so its index is used directly as the line number. It
    // is -1 with nothing selected.
    const int linha = ItensDoCupom->ItemIndex();
    if (!Regras || linha < 0 || linha >= Regras->Lista.Count())
        return;
    if (Regras->ResgateDeVale(linha)) {
        core::Msg_InformacaoForm(this, "O resgate do vale não pode ser apagado!", core::cCaixaEstreita);
        return;
    }
    // In the restaurant, a line marked "X" needs the manager's access, and that prompt carries the
    // question itself. Other lines get the plain confirmation.
    if (shell::vLojaMod_FrmRestaurante && Regras->Lista.Texto(linha, ccDB) == "X") {
        if (!shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(
                this, "cbGerente",
                "Apenas o gerente pode apagar \r\num item já finalizado,\r\n\r\ndeseja excluir esse item do cupom?",
                true))
            return;
    } else if (!core::Msg_Confirmacao(this, "Deseja excluir esse item do cupom?", core::cCaixaPequena)) {
        return;
    }
    Regras->pTipoMov01 = pTipoMov01;
    // The order number travels in the label's caption, so the caption must hold the bare number:
    // any text added for display would end up in the order lookup.
    Regras->Pedido = Lbl_Pedido->Caption();
    Regras->Excluir(linha);
    ListaMostrar();
    if (ItensDoCupom->ItemsCount() > 0)
        ItensDoCupom->ItemIndex(std::min(linha, ItensDoCupom->ItemsCount() - 1));
}

void TfrmExcluirItemDoCupom::FormClose(TObject*, TCloseAction&)
{
    pTipoMov01.clear();
    // Each way out ends in Close, so the edited list goes back however the dialog is left; there
    // is no cancel. Devolver still needs pForm_TipoTela, which is why that is not cleared here.
    if (Regras)
        Regras->Devolver(pForm_TipoTela);
    Lbl_Pedido->Caption("");
}

void TfrmExcluirItemDoCupom::FormKeyPress(TObject*, Char& Key)
{
    if (Key == VK_ESCAPE) {
        Key = 0;
        Close();
    }
}

void TfrmExcluirItemDoCupom::ItensDoCupomKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_DELETE) {
        Key = 0;
        // Goes through the button, so the key meets the same checks and questions as a click.
        btnExcluir->Click();
    }
}

void TfrmExcluirItemDoCupom::FormPaint(TObject*)
{
    if (Visible() && Enabled())
        BringToFront();
}

void TfrmExcluirItemDoCupom::btnSairClick(TObject*)
{
    Close();
}

void TfrmExcluirItemDoCupom::btnCloseClick(TObject*)
{
    Close();
}

int ExcluirItemDoCupom_Abrir(TForm* pChamadoPeloForm, const std::string& pTipoMov01, const std::string& pTipoTela,
                             const std::string& pPedido)
{
    return core::Form_MostrarModalELiberar<TfrmExcluirItemDoCupom>(
        frmExcluirItemDoCupom, pChamadoPeloForm, core::TModalComo::SobreChamadorSombra,
        [&](TfrmExcluirItemDoCupom& f) {
            f.SetTipoMov01(pTipoMov01);
            f.SetForm_TipoTela(pTipoTela);
            f.Lbl_Pedido->Caption(pPedido);
            f.setChamadoPeloForm(pChamadoPeloForm);
            return true;
        });
}

void ExcluirItemDoCupom_DaVenda(TfrmVendas& pVendas)
{
    if (!pVendas.CdsPedi01SelApenasUmPedido(true))
        return;
    if (pVendas.Cupom.Vazio()) {
        core::Msg_InformacaoForm(&pVendas, "Não há itens lançados no cupom!", core::cCaixaPadrao);
        return;
    }
    if (farmacia::DmFuncional && farmacia::DmFuncional->ConsultaFeita(&pVendas, false)) {
        core::Msg_InformacaoForm(&pVendas, "Não é possível apagar itens para venda pelo Convênio Funcional!",
                                 core::cCaixaPadrao);
        return;
    }
    // The supervisor prompt appears only when the user lacks the right, because && stops at the
    // first false.
    if (!shell::Acesso_ModuloDireito("frmVendas", "EXCLUIR") &&
        !shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcessoPrivilegio(
            &pVendas, "frmVendas", "EXCLUIR", "Deseja excluir o Item?\r\rApenas para o usuários autorizados!", true))
        return;
    // Outside pre-sale mode the order is empty, which makes ExcluirItemDaPreVenda write nothing.
    const std::string pedido = PreVendaLigadaExcluirItem() ? Trim(pVendas.lblUltimaVenda->Caption()) : std::string();
    // Past this point the dialog has closed and pVendas.Cupom already holds the edited list.
    if (ExcluirItemDoCupom_Abrir(&pVendas, "1", pVendas.pForm_TipoTela, pedido) == mrNone)
        return;
    if (PreVendaLigadaExcluirItem())
        pVendas.ConsultaQPlaca(pedido);
    // The type-"X" campaign entry is priced again over what is left.
    if (pVendas.vFrenteDeCaixaDescCampEmProm_TipoX_Id != -1) {
        const std::string& produto = pVendas.vFrenteDeCaixaDescCampEmProm_TipoX_Produto;
        cadastros::TMovi01_DescontoTipo tipo = pVendas.vFrenteDeCaixaDescCampEmProm_TipoX_DescontoTipo;
        // The stored code is split by position: "12345001" gives product "12345" and number "001".
        pVendas.CupomPromocoesAplicar(tipo, core::TextoCopia(produto, 1, 5), Currency(),
                                      pVendas.vFrenteDeCaixaDescCampEmProm_TipoX_Id, core::TextoCopia(produto, 6, 3));
    }
    // An empty coupon starts a new sale and leaves here, since there is nothing left to total or
    // pay.
    if (pVendas.Cupom.Vazio()) {
        pVendas.Inicializar(&pVendas, true, false);
        return;
    }
    // The totals come after the campaign pricing, which can change line prices, and before the
    // payment step.
    pVendas.Totais_Recalcular();
    pVendas.AtualizaFormaDePagto();
    pVendas.Quantidade_Definir(false, Currency(1));
    pVendas.ControlaBotoes(true);
}

} // namespace vendas
