/*
 * Prices quantity promotions and the store's campaign while a sale is being entered.
 * PromocaoEscalonadaAplicar adds the entry's quantity to its promotion's running total, picks the
 * step that total reaches and reprices the receipt lines of that promotion. CupomPromocoesAplicar
 * then recounts the whole sale from cdsMovi01: type "X" units and the last-item discount go out as
 * amounts in m_c, other campaigns as new line prices. Promotions are read once and kept in
 * cdsProd01_Promo, where the type "X" pass looks for them, so the stepped pass must have met them
 * first. Inicializar clears the per-sale state; DescCampEmPromCarregar loads the campaign.
 */
#include "vendas/uFrmVendasPromocoes.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaNumeros.h"
#include "farmacia/uDmTrnCentre.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <cmath>
#include <memory>

namespace vendas {

using cadastros::TMovi01_DescontoTipo;

namespace {

const char* const kSqlCampanha =
    "Select pp.Id, pp.Descricao, pp.Tipo, pp.DataIni, pp.DataFim from Prod01_Promo pp where (pp.Id=:Id)";
// A Null type is read as '%', so a promotion without one is priced as a percentage. The campaign
// query has no such default: its Null type stays empty and falls to the per-line campaign.
const char* const kSqlPromocao = "Select pp.Id, pp.Descricao, pp.DataIni, pp.DataFim, coalesce(pp.Tipo, '%') as Tipo\r\n"
                                 "from Prod01_Promo pp where (pp.Id=:Id)";
// The ascending quantity order matters: the loops over the steps keep the last one reached, and
// CampanhaDescUltimoItem takes the first as the smallest.
const char* const kSqlPassos = "Select ppd.PromoId, ppd.Qtdade, ppd.DescPerc \r\n"
                               "from Prod01_PromoDesc ppd \r\n"
                               "where (ppd.PromoId=:Id) order by ppd.PromoId, ppd.Qtdade";

// Both end days count in full, because times are cut from all three dates: a promotion ending on
// the 10th at 08:00 still holds at 18:00 that day. Today is the session's date, not the clock's.
bool EmVigor(TDateTime pIni, TDateTime pFim)
{
    const TDateTime hoje = std::floor(shell::vDataHoje);
    return std::floor(pIni) <= hoje && hoje <= std::floor(pFim);
}

std::string FiltroPromoId(int pId) { return "PromoId=" + IntToStr(pId); }

// The promotion or campaign row of the id; false when there is none or it cannot be read.
bool PromocaoLer(std::unique_ptr<TIBCQuery>& q, const char* pSql, int pId)
{
    if (!shell::DMMaster || !core::Sql_QueryCriar(shell::DMMaster->IBServer, q))
        return false;
    // On success the query stays open on the row found, for the caller to copy before opening
    // anything else on it.
    return core::Sql_Abrir(*q, pSql, {{"Id", pId}}, true) && !q->Eof();
}

// The promotion row just read, appended to one of the screen's promotion tables.
void PromocaoCopiar(TIBCQuery& q, TDataSet& pDestino)
{
    // Posting fires the destination's handlers: for the campaign table BeforePost fills
    // lkTipo_DescUltimoItem, and AfterPost refreshes the filter of the steps.
    pDestino.Append();
    for (const char* campo : {"Id", "Descricao", "DataIni", "DataFim", "Tipo"})
        pDestino.FieldByName(campo).Value(q.FieldByName(campo).Value());
    pDestino.Post();
}

// The store parameter naming the campaign of the station's store, trimmed; empty when none.
std::string DescCampEmProm_Texto()
{
    const int loja = shell::vCfg_LojaNum;
    // A store number outside the list counts as a store without a campaign, so the indexing below
    // cannot throw.
    if (loja < 0 || loja >= int(shell::vLojaPar_FrenteDeCaixaDescCampEmProm.size()))
        return {};
    return Trim(shell::vLojaPar_FrenteDeCaixaDescCampEmProm.at(size_t(loja)));
}

// Reopens the caller's query with the steps, which loses the promotion row it held; PromocaoCopiar
// therefore has to run first. When the read fails the promotion is left without steps, which gives
// no discount by percentage.
void PassosCarregar(TIBCQuery& q, int pId, TDataSet& pDestino)
{
    if (!core::Sql_Abrir(q, kSqlPassos, {{"Id", pId}}, true))
        return;
    for (; !q.Eof(); q.Next()) {
        pDestino.Append();
        pDestino.FieldByName("PromoId").AsInteger(q.FieldByName("PromoId").AsInteger());
        pDestino.FieldByName("Qtdade").AsInteger(q.FieldByName("Qtdade").AsInteger());
        pDestino.FieldByName("DescPerc").AsCurrency(q.FieldByName("DescPerc").AsCurrency());
        pDestino.Post();
    }
}

// cdsMovi01 out of the screen's sight and unfiltered for a pass; its filter, order and record come back after it.
class Movi01Desligado {
public:
    // The state is saved before anything is changed. Rows hidden by the screen's filter must be
    // visible, or quantities would be counted short and Locate would miss items.
    explicit Movi01Desligado(TDataSet& ds)
        : m_ds(ds), m_filtro(ds.Filter()), m_filtrado(ds.Filtered()), m_ordem(ds.IndexFieldNames()),
          m_marca(ds.GetBookmark())
    {
        m_ds.DisableControls();
        m_ds.Filtered(false);
    }
    ~Movi01Desligado()
    {
        // Order and filter come back before the bookmark, so that the record is sought in the view
        // the screen had; the controls are enabled last, so the screen does not follow the steps
        // in between.
        m_ds.IndexFieldNames(m_ordem);
        m_ds.Filter(m_filtro);
        m_ds.Filtered(m_filtrado);
        // A negative mark means there was no record to return to.
        if (m_marca >= 0)
            m_ds.GotoBookmark(m_marca);
        m_ds.EnableControls();
    }
    Movi01Desligado(const Movi01Desligado&) = delete;
    Movi01Desligado& operator=(const Movi01Desligado&) = delete;

private:
    TDataSet& m_ds;
    std::string m_filtro;
    bool m_filtrado;
    std::string m_ordem;
    int m_marca;
};

// A row without a promotion reads as 0, which matches no real promotion id and passes the "below
// 1" test of CampanhaPorLinha.
int PromoIdDe(TDataSet& pMovi01)
{
    const TValor id = pMovi01.FieldByName("PromoId").Value();
    return id.IsNull() ? 0 : id.AsInteger();
}

} // namespace

TVendasPromocoesCampos TVendasPromocoesValores::Campos()
{
    // The values are bound by position, so this list must keep the order in which the structure
    // takes them.
    return {vProd01_PromoId_ULtimo,
            vProd01_PromoId_List,
            vFrenteDeCaixaDescCampEmProm_Tipo,
            vFrenteDeCaixaDescCampEmProm_Tipo_DescUltimoItem,
            vFrenteDeCaixaDescCampEmProm_Tipo_Desconto,
            vFrenteDeCaixaDescCampEmProm_TipoX_DescontoTipo,
            vFrenteDeCaixaDescCampEmProm_TipoX_Produto,
            vFrenteDeCaixaDescCampEmProm_TipoX_Id,
            vFrenteDeCaixaDescCampEmProm_TipoX_Desconto};
}

// These three types discount one unit of the cheapest item instead of repricing lines.
// CampanhaDescUltimoItem separates them: "N" takes rows without a promotion price, "P" rows with
// one, "T" both.
bool DescCampEmProm_TipoDescUltimoItem(const std::string& pTipo)
{
    return pTipo == "N" || pTipo == "P" || pTipo == "T";
}

int DescCampEmProm_Id()
{
    const std::string texto = DescCampEmProm_Texto();
    // A text that is not a number also gives -1, so callers cannot tell it from an empty parameter
    // by the id alone.
    return texto.empty() ? -1 : StrToIntDef(texto, -1);
}

TFrmVendasPromocoes::TFrmVendasPromocoes(TFrmVendasTabelas& pTabelas, TCupomFiscal& pCupom,
                                         TVendasPromocoesCampos pCampos)
    : cdsFrenteDeCaixaDescCampEmPromDesc(pTabelas.cdsFrenteDeCaixaDescCampEmPromDesc), m_t(pTabelas),
      m_cupom(pCupom), m_c(pCampos)
{
    cdsFrenteDeCaixaDescCampEmProm.Name("cdsFrenteDeCaixaDescCampEmProm");
    cdsFrenteDeCaixaDescCampEmProm.CriarComCampos({{"Id", ftInteger},
                                                   {"Descricao", ftString, 60},
                                                   {"DataIni", ftDateTime},
                                                   {"DataFim", ftDateTime},
                                                   {"Tipo", ftString, 1},
                                                   {"lkTipo_DescUltimoItem", ftBoolean}});
    // The flag is derived on every post, so it cannot disagree with the type of the row.
    cdsFrenteDeCaixaDescCampEmProm.BeforePost = [this](TDataSet& d) { cdsFrenteDeCaixaDescCampEmPromBeforePost(d); };
    // The steps in view follow the current promotion.
    const auto padrao = [this](TDataSet&) { cdsProd01_PromoDescFilterDefault(); };
    for (TDataSet* ds : {static_cast<TDataSet*>(&m_t.cdsProd01_Promo),
                         static_cast<TDataSet*>(&cdsFrenteDeCaixaDescCampEmProm)}) {
        ds->AfterScroll = padrao;
        ds->AfterPost = padrao;
    }
    // A deleted promotion moves the current one without a scroll of its own.
    m_observador = m_t.cdsProd01_Promo.Observar([this](TEventoDataSet e) {
        if (e == TEventoDataSet::Dados)
            cdsProd01_PromoDescFilterDefault();
    });
}

TFrmVendasPromocoes::~TFrmVendasPromocoes()
{
    // The table belongs to the set handed to the constructor and may outlive this object; handlers
    // left on it would call through a dangling this.
    m_t.cdsProd01_Promo.Desobservar(m_observador);
    m_t.cdsProd01_Promo.AfterScroll = nullptr;
    m_t.cdsProd01_Promo.AfterPost = nullptr;
}

void TFrmVendasPromocoes::cdsFrenteDeCaixaDescCampEmPromBeforePost(TDataSet& pDataSet)
{
    pDataSet.FieldByName("lkTipo_DescUltimoItem")
        .AsBoolean(DescCampEmProm_TipoDescUltimoItem(pDataSet.FieldByName("Tipo").AsString()));
}

// Keeps the steps table showing just the current promotion's steps. It runs on every scroll and
// post, so nothing may rely on this filter while moving through promotions; the calculations set
// their own.
void TFrmVendasPromocoes::cdsProd01_PromoDescFilterDefault()
{
    TVirtualTable& promo = m_t.cdsProd01_Promo;
    TVirtualTable& passos = m_t.cdsProd01_PromoDesc;
    if (!passos.Active())
        return;
    const bool atual = promo.Active() && !promo.IsEmpty() && promo.RecNo() > 0;
    // A condition that is never true hides all steps when there is no current promotion.
    const std::string filtro = atual ? FiltroPromoId(promo.FieldByName("Id").AsInteger()) : std::string("1<>1");
    // An unchanged filter is not set again, which spares a refilter on each scroll within the same
    // promotion.
    if (passos.Filtered() && passos.Filter() == filtro)
        return;
    passos.Filter(filtro);
    passos.Filtered(true);
}

// Empties the cached promotions, so the next PromocaoDescPercObter reads them from the database
// again. Until this runs, a change made to a promotion there is not seen.
void TFrmVendasPromocoes::cdsProd01_PromoLimpar()
{
    m_t.cdsProd01_PromoDesc.EmptyTable();
    m_t.cdsProd01_Promo.EmptyTable();
    cdsProd01_PromoDescFilterDefault();
}

// Clears what belongs to one sale: rows, running quantities, promotions met and discounts. The
// cached promotions and the loaded campaign stay for the next sale.
void TFrmVendasPromocoes::Inicializar()
{
    m_c.vProd01_PromoId_ULtimo = -1;
    m_c.vProd01_PromoId_List.clear();
    m_t.CdsProd01PromoTmp.EmptyTable();
    m_t.cdsMovi01.EmptyTable();
    m_c.vFrenteDeCaixaDescCampEmProm_TipoX_DescontoTipo = cadastros::tdSemDesc;
    m_c.vFrenteDeCaixaDescCampEmProm_TipoX_Produto.clear();
    m_c.vFrenteDeCaixaDescCampEmProm_TipoX_Id = -1;
    m_c.vFrenteDeCaixaDescCampEmProm_TipoX_Desconto = Currency();
    // A sale that starts without a pass (an order loaded as it was saved) must not inherit the last one's.
    m_c.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto = Currency();
}

void TFrmVendasPromocoes::DescCampEmPromCarregar()
{
    // Everything is cleared before any test, so a missing, unreadable or expired campaign leaves
    // none in force rather than the previous one.
    cdsFrenteDeCaixaDescCampEmProm.EmptyTable();
    cdsFrenteDeCaixaDescCampEmPromDesc.EmptyTable();
    m_c.vFrenteDeCaixaDescCampEmProm_Tipo.clear();
    m_c.vFrenteDeCaixaDescCampEmProm_Tipo_DescUltimoItem = false;
    m_c.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto = Currency();

    if (DescCampEmProm_Texto().empty())
        return;
    const int id = DescCampEmProm_Id();
    std::unique_ptr<TIBCQuery> q;
    if (!PromocaoLer(q, kSqlCampanha, id) ||
        !EmVigor(q->FieldByName("DataIni").AsDateTime(), q->FieldByName("DataFim").AsDateTime()))
        return;
    TVirtualTable& c = cdsFrenteDeCaixaDescCampEmProm;
    PromocaoCopiar(*q, c);
    m_c.vFrenteDeCaixaDescCampEmProm_Tipo = c.FieldByName("Tipo").AsString();
    // Read from the row just posted, where BeforePost has already worked it out.
    m_c.vFrenteDeCaixaDescCampEmProm_Tipo_DescUltimoItem = c.FieldByName("lkTipo_DescUltimoItem").AsBoolean();
    PassosCarregar(*q, id, cdsFrenteDeCaixaDescCampEmPromDesc);
}

// Without the pharmacy module the answer is false. When it is true, both pricing passes return at
// once and leave lines and discounts as they are.
bool TFrmVendasPromocoes::ConvenioConsultaFeita()
{
    return farmacia::DmTrnCentre && farmacia::DmTrnCentre->ConsultaFeita(nullptr, false);
}

// Finds the step value for a quantity, loading the promotion and its steps on first use. Gives 0
// for a negative or unknown id, outside the promotion's days and for type "X", which TipoXDesconto
// handles. For type "$" the value is a price, not a percentage.
Currency TFrmVendasPromocoes::PromocaoDescPercObter(int pPromoId, Currency pQtdade)
{
    if (pPromoId < 0)
        return Currency();
    TVirtualTable& promo = m_t.cdsProd01_Promo;
    if (!promo.Locate("Id", TValor(pPromoId))) {
        std::unique_ptr<TIBCQuery> q;
        if (!PromocaoLer(q, kSqlPromocao, pPromoId))
            return Currency();
        PromocaoCopiar(*q, promo);
        PassosCarregar(*q, pPromoId, m_t.cdsProd01_PromoDesc);
        if (!promo.Locate("Id", TValor(pPromoId)))
            return Currency();
    }
    if (promo.FieldByName("Tipo").AsString() == "X" ||
        !EmVigor(promo.FieldByName("DataIni").AsDateTime(), promo.FieldByName("DataFim").AsDateTime()))
        return Currency();
    Currency perc;
    TVirtualTable& passos = m_t.cdsProd01_PromoDesc;
    FiltroTemporario f(passos, FiltroPromoId(pPromoId));
    // The last step not above the quantity wins: with steps 3 at 5% and 6 at 10%, a quantity of 7
    // gives 10, 4 gives 5 and 2 gives 0.
    for (passos.First(); !passos.Eof(); passos.Next())
        if (Currency(passos.FieldByName("Qtdade").AsInteger()) <= pQtdade)
            perc = passos.FieldByName("DescPerc").AsCurrency();
    return perc;
}

// Keeps one row per promotion with the sale's quantity so far, and chooses the step anew for each
// total: 2 units and then 4 more are judged as 6. A negative quantity lowers the total and may
// bring back a lower step. Calling it twice for one entry counts that entry twice.
void TFrmVendasPromocoes::PromocaoQtdeAcumular(int pPromoId, Currency pQtdade)
{
    if (pPromoId == 0 || pQtdade == Currency())
        return;
    TVirtualTable& tmp = m_t.CdsProd01PromoTmp;
    const bool existe = tmp.Locate("Id", TValor(pPromoId));
    const double qt = (existe ? tmp.FieldByName("Qtdade").AsFloat() : 0) + pQtdade.ToDouble();
    std::string tipo = existe ? tmp.FieldByName("Tipo").AsString() : std::string();
    const Currency perc = PromocaoDescPercObter(pPromoId, Currency::DeDouble(qt));
    if (tipo.empty()) {
        // Looked up only after PromocaoDescPercObter, which is what brings the promotion into the
        // table. The type is then kept in the row for later entries.
        const TValor t = m_t.cdsProd01_Promo.Lookup("Id", {TValor(pPromoId)}, "Tipo");
        tipo = t.IsNull() || t.AsString().empty() ? "%" : t.AsString();
    }
    if (existe && tmp.Locate("Id", TValor(pPromoId))) {
        tmp.Edit();
    } else {
        tmp.Append();
        tmp.FieldByName("Id").AsInteger(pPromoId);
    }
    tmp.FieldByName("Qtdade").AsFloat(qt);
    tmp.FieldByName("DescPerc").AsCurrency(perc);
    tmp.FieldByName("Tipo").AsString(tipo);
    tmp.Post();
}

// Price and total change together, so a repriced line never keeps the total of its old price.
void TFrmVendasPromocoes::LinhaPrecoDefinir(TCupomLinha& pLinha, Currency pPreco)
{
    pLinha.Preco = pPreco;
    pLinha.Total = Cupom_TotalDaLinha(pLinha.Qtdade, pPreco);
}

// Reprices all lines of the promotion, not just the new entry, since the new total may move
// earlier ones to another step. A zero quantity adds nothing but still reprices with the last step
// found. The answer is true in every case, also when nothing applies.
bool TFrmVendasPromocoes::PromocaoEscalonadaAplicar(TMovi01_DescontoTipo& pDescontoTipo, int pPromoId,
                                                    Currency pQtdade)
{
    if (ConvenioConsultaFeita() || pPromoId < 0)
        return true;
    PromocaoQtdeAcumular(pPromoId, pQtdade);
    TVirtualTable& tmp = m_t.CdsProd01PromoTmp;
    if (!tmp.Locate("Id", TValor(pPromoId)))
        return true;
    const Currency perc = tmp.FieldByName("DescPerc").AsCurrency();
    const bool precoFixo = tmp.FieldByName("Tipo").AsString() == "$";
    // Set before the letter is taken, so that the repriced lines carry the campaign's kind.
    // Without a step reached, the caller's kind goes to them instead.
    if (perc > Currency())
        pDescontoTipo = cadastros::tdCampanha;
    const std::string letra = cadastros::Movi01_DescontoTipoToStr(pDescontoTipo);

    TVirtualTable& movi = m_t.cdsMovi01;
    Movi01Desligado d(movi);
    for (int i = 0; i < m_cupom.Count(); ++i) {
        TCupomLinha& l = m_cupom.Linha(i);
        // A manual item discount stays as the cashier gave it.
        if (l.DescItemSN == "S")
            continue;
        if (!movi.Locate("CodProd;Numero", {TValor(l.CodProd()), TValor(l.Numero())}, loCaseInsensitive) ||
            PromoIdDe(movi) != pPromoId)
            continue;
        Currency preco;
        if (perc <= Currency()) {
            // Below the first step the line returns to its own sale price, undoing a discount
            // given when the total was higher.
            preco = l.Venda;
        } else if (precoFixo) {
            preco = perc;
        } else {
            // The percentage is taken from the product's sale price, not from the line's current
            // one, so repeated passes do not compound: 50,00 at 10% is 45,00 each time.
            const Currency venda = movi.FieldByName("lkProd01Venda").AsCurrency();
            preco = venda - core::ValorDoPercentualCurr(perc, venda);
        }
        LinhaPrecoDefinir(l, preco);
        l.DescontoTipo = letra;
    }
    return true;
}

// Looks only among the promotions already loaded and reads nothing from the database. A hit also
// moves the current promotion, and with it the default filter of the steps.
bool TFrmVendasPromocoes::PromocaoTipoX(int pPromoId)
{
    TVirtualTable& promo = m_t.cdsProd01_Promo;
    if (pPromoId < 1 || !promo.Locate("Id", TValor(pPromoId)))
        return false;
    return std::floor(promo.FieldByName("DataFim").AsDateTime()) >= std::floor(shell::vDataHoje) &&
           promo.FieldByName("Tipo").AsString() == "X";
}

// Values the no-charge units of one promotion, cheapest first. With a step of 3 and 7 units there
// are 2 free: one unit at 10,00 and six at 15,00 give 10,00 + 15,00 = 25,00. The caller must hold
// a Movi01Desligado, because this moves the record and leaves the rows ordered by price.
Currency TFrmVendasPromocoes::TipoXDesconto(int pPromoId)
{
    TVirtualTable& movi = m_t.cdsMovi01;
    double total = 0;
    for (movi.First(); !movi.Eof(); movi.Next())
        if (PromoIdDe(movi) == pPromoId)
            total += movi.FieldByName("Qtdade").AsFloat();
    int passo = 0;
    {
        TVirtualTable& passos = m_t.cdsProd01_PromoDesc;
        FiltroTemporario f(passos, FiltroPromoId(pPromoId));
        // The largest step reached becomes the group size; smaller steps add nothing to it.
        for (passos.First(); !passos.Eof(); passos.Next())
            if (passos.FieldByName("Qtdade").AsInteger() <= total)
                passo = passos.FieldByName("Qtdade").AsInteger();
    }
    // A step of no units gives none: nothing to divide by.
    double restantes = passo > 0 ? core::Trunca(total / passo, 0) : 0;
    Currency desconto;
    movi.IndexFieldNames("Preco");
    for (movi.First(); !movi.Eof() && restantes > 0; movi.Next()) {
        const double qt = movi.FieldByName("Qtdade").AsFloat();
        // Returned quantities lowered the total above, but they have no units to give away here.
        if (PromoIdDe(movi) != pPromoId || qt <= 0)
            continue;
        const double gratis = std::min(qt, restantes);
        desconto += Currency::DeDouble(gratis) * movi.FieldByName("Preco").AsCurrency();
        restantes -= gratis;
    }
    return desconto;
}

// Counts units, not rows. Items of a numbered promotion are included, although CampanhaPorLinha
// does not reprice them.
double TFrmVendasPromocoes::CampanhaTotalPromocao()
{
    TVirtualTable& movi = m_t.cdsMovi01;
    double total = 0;
    for (movi.First(); !movi.Eof(); movi.Next())
        if (movi.FieldByName("lkProd01Promocao").AsCurrency() > Currency())
            total += movi.FieldByName("Qtdade").AsFloat();
    return total;
}

// Gives the price of a single unit of the cheapest eligible row once the sale reaches the first
// step. With a first step of 3 and one unit each at 80,00, 50,00 and 65,00 the discount is 50,00;
// with only two units it is 0. The amount is left in m_c and no line changes.
void TFrmVendasPromocoes::CampanhaDescUltimoItem()
{
    const std::string tipo = m_c.vFrenteDeCaixaDescCampEmProm_Tipo;
    const bool soCalcados = shell::Empresa_Perfil("ZUV");
    TVirtualTable& movi = m_t.cdsMovi01;
    double total = 0;
    bool achou = false;
    Currency menor;
    for (movi.First(); !movi.Eof(); movi.Next()) {
        const Currency promocao = movi.FieldByName("lkProd01Promocao").AsCurrency();
        if ((tipo == "N" && promocao != Currency()) || (tipo == "P" && promocao <= Currency()))
            continue;
        const double qt = movi.FieldByName("Qtdade").AsFloat();
        const std::string artigo = movi.FieldByName("CodArtigo").AsString();
        // Under this profile only the listed article codes count towards the step, with or without
        // the cedilla.
        if (!soCalcados || artigo == "CALC" || artigo == "CALÇ")
            total += qt;
        const Currency preco = movi.FieldByName("Preco").AsCurrency();
        // The flag marks the first candidate, since a lowest price starting at 0 could never be
        // beaten.
        if (qt > 0 && (!achou || preco < menor)) {
            menor = preco;
            achou = true;
        }
    }
    Currency desconto = achou ? menor : Currency();
    TVirtualTable& passos = cdsFrenteDeCaixaDescCampEmPromDesc;
    FiltroTemporario f(passos, FiltroPromoId(DescCampEmProm_Id()));
    passos.First();
    // Only the first step is tested. A campaign without steps has no minimum, so the discount
    // stands.
    if (!passos.Eof() && passos.FieldByName("Qtdade").AsInteger() > total)
        desconto = Currency();
    m_c.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto = desconto;
}

// Reprices items that have a promotion price and no numbered promotion, by the step that the
// sale's promotional units reach. Each price starts from the promotion price, so a pass can be
// repeated, and a smaller total brings the price back up.
void TFrmVendasPromocoes::CampanhaPorLinha()
{
    TVirtualTable& movi = m_t.cdsMovi01;
    TVirtualTable& passos = cdsFrenteDeCaixaDescCampEmPromDesc;
    FiltroTemporario f(passos, FiltroPromoId(DescCampEmProm_Id()));
    // Without a campaign's steps the sale's promotion total is not counted: a scan reads no other row.
    if (passos.IsEmpty())
        return;
    const double pTotal = CampanhaTotalPromocao();
    for (movi.First(); !movi.Eof(); movi.Next()) {
        const Currency promocao = movi.FieldByName("lkProd01Promocao").AsCurrency();
        if (promocao <= Currency() || PromoIdDe(movi) >= 1)
            continue;
        const std::string item = movi.FieldByName("CodProd").AsString() + movi.FieldByName("Numero").AsString();
        for (int i = 0; i < m_cupom.Count(); ++i) {
            TCupomLinha& l = m_cupom.Linha(i);
            // The first 8 characters are the product and grade, so a longer code with a suffix
            // still matches its row. Manually discounted lines stay untouched.
            if (l.Codigo.substr(0, 8) != item || l.DescItemSN == "S")
                continue;
            Currency preco = promocao;
            // With steps 2 at 5% and 4 at 10%, a promotion price of 20,00 and 3 units in the sale,
            // the first step sets 19,00; the second is not reached, keeps 19,00 and ends the loop.
            // With 1 unit the first step leaves 20,00 and ends it.
            for (passos.First(); !passos.Eof(); passos.Next()) {
                const double qt = passos.FieldByName("Qtdade").AsInteger();
                if (qt <= pTotal)
                    preco = promocao - core::ValorDoPercentualCurr(passos.FieldByName("DescPerc").AsCurrency(), promocao);
                LinhaPrecoDefinir(l, preco);
                if (qt >= pTotal)
                    break;
            }
        }
    }
}

// Recomputes the discounts of the whole sale, so calling it again replaces the amounts instead of
// adding to them. The answer is true in every case.
bool TFrmVendasPromocoes::CupomPromocoesAplicar(TMovi01_DescontoTipo& pDescontoTipo, const std::string& pCodProd,
                                                Currency, int pPromoId, const std::string& pNumero)
{
    if (ConvenioConsultaFeita())
        return true;
    std::vector<int>& lista = m_c.vProd01_PromoId_List;
    if (pPromoId > 0 && pPromoId != m_c.vProd01_PromoId_ULtimo) {
        m_c.vProd01_PromoId_ULtimo = pPromoId;
        // The list holds each promotion once; a repeated id would have its no-charge units counted
        // twice below.
        if (std::find(lista.begin(), lista.end(), pPromoId) == lista.end())
            lista.push_back(pPromoId);
    }
    // Cleared first, because the passes below may end without writing them and the amounts of the
    // previous entry would remain.
    m_c.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto = Currency();
    m_c.vFrenteDeCaixaDescCampEmProm_TipoX_Desconto = Currency();

    // Covers every pass below, all of which move through cdsMovi01; the screen's view returns when
    // this goes out of scope.
    Movi01Desligado d(m_t.cdsMovi01);
    // Every type-"X" promotion of the sale gives its no-charge units, not only the last one met.
    Currency tipoX;
    for (int id : lista)
        if (PromocaoTipoX(id))
            tipoX += TipoXDesconto(id);
    m_c.vFrenteDeCaixaDescCampEmProm_TipoX_Desconto = tipoX;
    // The entry that the item deletion passes again.
    if (PromocaoTipoX(pPromoId)) {
        m_c.vFrenteDeCaixaDescCampEmProm_TipoX_DescontoTipo = pDescontoTipo;
        m_c.vFrenteDeCaixaDescCampEmProm_TipoX_Produto = pCodProd + pNumero;
        m_c.vFrenteDeCaixaDescCampEmProm_TipoX_Id = pPromoId;
    }
    // Drops the price order that TipoXDesconto leaves behind.
    m_t.cdsMovi01.IndexFieldNames("");
    // The campaign counts the whole sale whichever promotions were met before.
    if (m_c.vFrenteDeCaixaDescCampEmProm_Tipo_DescUltimoItem)
        CampanhaDescUltimoItem();
    else
        CampanhaPorLinha();
    return true;
}

} // namespace vendas
