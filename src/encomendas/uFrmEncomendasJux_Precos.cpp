// uFrmEncomendasJux_Precos.cpp - the orders screen's prices, promotions, totals and kits: the form's side of
// uEncomendasJuxPrecos and uEncomendasJuxKit, over the sales screen's promotion and payment routines.
#include "cadastros/Biblioteca.Classes.Prod.Cons.CodBarra.h"
#include "core/bibliotecaNumeros.h"
#include "encomendas/uEncomendasJuxEntrada.h"
#include "encomendas/uEncomendasJuxKit.h"
#include "encomendas/uEncomendasJuxPrecos.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendasFechar.h"
#include "vendas/uFrmVendasPromocoes.h"
#include "vendas/uFrmVendas_TabelaPreco.h"
#include <cmath>
#include <utility>

namespace encomendas {

// Prices the product held in the form's fields and keeps the order list, its totals and the
// payment options in step. The rules are called as functions that take plain values; the methods
// here hand them the form's fields and store or show what comes back. A change of prices in Cupom
// is followed by TotaisRecalcular and then AtualizaFormaDePagto, because the payment options are
// built from the totals just computed. KitExpandir loads each component into the same product
// fields, so what it needs of the kit is read before its loop starts.
Currency TfrmEncomendasJux::Prod01_PrecoBase() { return EncomendaPreco_Base(pForm_TipoTela, lcVENDA, lcCUSTO); }

Currency TfrmEncomendasJux::Prod01_PrecoPromocao()
{
    // Set by the price rule when the promotion has to be noted; the price returned is the same
    // either way. The note is filed under the first five characters of the code, and a shorter
    // code is taken whole.
    bool registrar = false;
    const Currency promocao = EncomendaPreco_Promocao(pForm_TipoTela, shell::vCfg_PROMOCAOENTREDATAS,
                                                      vProd01_Promocao, shell::vDataHoje, ldtINIPROM, ldtFIMPROM,
                                                      registrar);
    if (registrar)
        cdsProd01NP_Registrar(vProd01_Codigo.substr(0, 5), vProd01_Promocao, ldtINIPROM, ldtFIMPROM);
    return promocao;
}

Currency TfrmEncomendasJux::PrecoPromocaoAplicar(cadastros::TMovi01_DescontoTipo& pTipo, Currency pPromocao,
                                                 Currency pPreco)
{
    return EncomendaPreco_PromocaoAplicar(shell::vCfg_PROMOCAO_PDV, pTipo, pPromocao, pPreco);
}

Currency TfrmEncomendasJux::Prod01_PrecoAtacado(cadastros::TMovi01_DescontoTipo& pTipo, Currency pPreco,
                                                Currency pQtdade)
{
    const vendas::TVendasAtacado atacado{shell::vLojaMod_Prod01UsarPrecoAtacado, false, vProd01_QtdaEmb,
                                         vProd01_MdMedio.ToDouble()};
    return vendas::Vendas_PrecoAtacado(atacado, m_codBalanca, core::CasasDecimaisPreco(), pPreco, pQtdade, pTipo);
}

// Built on first use and kept for the life of the form. The values object comes first because its
// Campos() goes into the constructor of the promotions object.
vendas::TFrmVendasPromocoes& TfrmEncomendasJux::Promocoes()
{
    if (!m_promocoes) {
        m_promocoesCampos = std::make_unique<vendas::TVendasPromocoesValores>();
        m_promocoes = std::make_unique<vendas::TFrmVendasPromocoes>(Tabelas, Cupom, m_promocoesCampos->Campos());
    }
    return *m_promocoes;
}

Currency TfrmEncomendasJux::PromoDescPercentual(int pPromoId, Currency pQtdade)
{
    return Promocoes().PromocaoDescPercObter(pPromoId, pQtdade);
}

void TfrmEncomendasJux::CdsProd01PromoTmp_Somar(int pPromoId, Currency pQtdade)
{
    Promocoes().PromocaoQtdeAcumular(pPromoId, pQtdade);
    CdsProd01PromoTmp.First();
}

// Returns true on both paths. The guard reads the product loaded in the form, while the re-pricing
// works on pPromoId. Totals and payment are refreshed even for a reservation, where the re-pricing
// is skipped.
bool TfrmEncomendasJux::PromocaoPorQuantidadeAplicar(const std::string&, int pPromoId, Currency pQtdade)
{
    if (vProd01_PromoId < 0)
        return true;
    // A reservation is priced at cost and takes no promotion; a gift stays free whatever its product's tier.
    if (pForm_TipoTela != shell::TipoTela_LocacaoReserva) {
        // Gift rows are copied with their positions before the re-pricing and put back afterwards
        // by position, which holds only as long as the re-pricing neither adds, removes nor moves
        // rows.
        std::vector<std::pair<int, vendas::TCupomLinha>> brindes;
        for (int i = 0; i < Cupom.Count(); ++i)
            if (EncomendaPreco_Brinde(std::as_const(Cupom).Linha(i).Codigo))
                brindes.emplace_back(i, std::as_const(Cupom).Linha(i));
        // The kind is the rows' own: the re-pricing writes the tier's letter into each row of the promotion.
        cadastros::TMovi01_DescontoTipo tipo = cadastros::tdSemDesc;
        Promocoes().PromocaoEscalonadaAplicar(tipo, pPromoId, pQtdade);
        CdsProd01PromoTmp.First();
        // A row is written back only if the re-pricing touched it; as_const keeps the comparison
        // on read-only access.
        for (const auto& [i, linha] : brindes)
            if (std::as_const(Cupom).Linha(i) != linha)
                Cupom.Linha(i) = linha;
    }
    TotaisRecalcular();
    AtualizaFormaDePagto();
    return true;
}

void TfrmEncomendasJux::TotaisItemSomar(const vendas::TCupomLinha& pLinha, double pDescProdMaxFracao)
{
    Cupom.Adicionar(pLinha, pDescProdMaxFracao);
}

// Cupom computes the totals first and returns the quantity per item; the mirror dataset and the
// labels are then brought into line with that one result.
void TfrmEncomendasJux::TotaisRecalcular()
{
    const std::map<std::string, Currency> porItem = Cupom.Totais_Recalcular(vendas::Cupom_PrecoNormal(pForm_TipoTela));
    // The mirror's quantities follow the list, so the promotions count what is listed now.
    if (cdsMovi01.Active()) {
        cdsMovi01.DisableControls();
        for (cdsMovi01.First(); !cdsMovi01.Eof(); cdsMovi01.Next()) {
            // The key is code and number joined without a separator, so code "00012" with number
            // "38" is looked up as "0001238". An item no longer listed is not found and its
            // quantity becomes 0 rather than keeping the old one.
            const auto it =
                porItem.find(cdsMovi01.FieldByName("CodProd").AsString() + cdsMovi01.FieldByName("Numero").AsString());
            const double qt = it == porItem.end() ? 0 : it->second.ToDouble();
            // Only rows whose quantity differs are edited and posted, so an unchanged list causes
            // no writes.
            if (cdsMovi01.FieldByName("Qtdade").AsFloat() != qt) {
                cdsMovi01.Edit();
                cdsMovi01.FieldByName("Qtdade").AsFloat(qt);
                cdsMovi01.Post();
            }
        }
        cdsMovi01.EnableControls();
    }
    TotalDoDescProdMax = Cupom.Totais.TotalDoDescProdMax;
    MostralbTotalDoCupom(TotalDoCupom, TotalDaQuantidade);
    PreeecheLabelTotalDescontoProd(TotalDoDescProdMax);
}

void TfrmEncomendasJux::AtualizaFormaDePagto()
{
    if (!shell::vCfg_EXIBE_CONDPAGTO)
        return;
    // The quantity goes back to 1 only when payment conditions are displayed, since the method has
    // already returned otherwise.
    QuantidadeDefinir(false, Currency(1));
    // Required as an output by the call and dropped here; what must last between calls is in
    // m_pagtoMostrado.
    std::vector<Currency> valores;
    vendas::FormaDePagto_Mostrar(cdsCOND01, cdsPagto, Cupom.Totais, shell::vPar_NaoPermitirDescontoEmPromocao, valores,
                                 m_pagtoMostrado);
}

void TfrmEncomendasJux::btnTabelaPrecoClick(TObject*)
{
    // Working copies: the order's own table and name change only after the dialog returns true, so
    // a cancelled choice leaves them as they were.
    int id = vPedi01IdTab;
    std::string nome = vPedi01IdTab_Nome;
    if (!vendas::TabelaPreco_Abrir(this, Cupom, id, nome))
        return;
    vPedi01IdTab = id;
    vPedi01IdTab_Nome = nome;
    TituloAtualizar(vAmbienteSelecionado);
    TotaisRecalcular();
    AtualizaFormaDePagto();
    QuantidadeDefinir(true, Currency(1));
}

void TfrmEncomendasJux::vMovi01KitList_Ini() { vMovi01KitList.clear(); }

void TfrmEncomendasJux::vMovi01KitList_Add(const vendas::TKitItem& pItem) { vMovi01KitList.push_back(pItem); }

// Returns true when the kit went in as its components. False covers a unit other than "G", a kit
// without components and a refused stock check; m_kitAbandonado is true only for the refusal, so
// the caller can tell it from a product to be entered as one item.
bool TfrmEncomendasJux::KitExpandir(TForm* pChamadoPeloForm, const std::string& pCodProd, const std::string& pNumero,
                                    const std::string& pUn, cadastros::TProdConsCodBarra& pProd, int pTipo)
{
    m_kitAbandonado = false;
    vMovi01KitList_Ini();
    if (pUn != "G")
        return false;
    std::vector<vendas::TKitComponente> itens;
    if (!vendas::Kit_Componentes(pCodProd, pNumero, itens) || itens.empty())
        return false;
    // Same order and size as itens, so precos[i] belongs to itens[i]. The kit's price and
    // promotion are shared out here, before the loop below overwrites both fields.
    const std::vector<vendas::TKitPrecoComponente> precos =
        EncomendaKit_Precos(lcVENDA, vProd01_Promocao, itens, core::CasasDecimaisPreco());
    // Magnitude only: a typed -2 counts as 2 kits. It is taken now because the loop replaces the
    // quantity; with 2 kits, a component of 3 per kit is entered with 6.
    const Currency kits = Quantidade < Currency() ? -Quantidade : Quantidade;

    if (shell::vCfg_CONSISTIR_ESTOQUE && pTipo == 0) {
        // What the list already holds of each component, in the order of itens, so the stock check
        // can count it along with the new kits.
        std::vector<Currency> listados;
        for (const vendas::TKitComponente& c : itens)
            listados.push_back(EncomendaLista_QtDaChave(Cupom, c.CodComp + c.NumComp));
        const int i = EncomendaKit_EstoqueAPerguntar(vProd01_Estoque, listados, kits);
        // A negative index means no component needs permission; otherwise it points at the one to
        // ask about.
        if (i >= 0) {
            using shell::TfrmCadastroDeSenhaDeNivelPersonalizado;
            if (!TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(
                    pChamadoPeloForm ? pChamadoPeloForm : this, "frmVendasConsisteEstoque",
                    kEncomendaEstoqueInsuficiente, true)) {
                // Refused: the kit is not entered at all, neither as its components nor as one item.
                QuantidadeDefinir(true, Currency(1));
                vMovi01KitList_Ini();
                m_kitAbandonado = true;
                return false;
            }
            // The password form's global pointer may be null even after access is granted, in
            // which case the user is recorded as empty text.
            const std::string usuario = shell::frmCadastroDeSenhaDeNivelPersonalizado
                                            ? shell::frmCadastroDeSenhaDeNivelPersonalizado->V_Usuario
                                            : std::string();
            Prod01_EstoqueUsr(itens[size_t(i)].CodComp + itens[size_t(i)].NumComp, usuario);
        }
    }
    for (size_t i = 0; i < itens.size(); ++i) {
        const vendas::TKitComponente& c = itens[i];
        vMovi01KitList_Add({c.CodComp, c.NumComp, c.Descr, c.Refe, c.Un, c.Percentual, c.Qtdade, c.Custo,
                            precos[i].VendaUn, precos[i].PromocaoUn});
    }
    // Raised once per kit and after the stock question, so a refused kit uses no number. All
    // components of one entry share it, and the same kit entered twice gets different keys.
    ++vMovi01KiTSeq;
    // Saved because the loop overwrites vProd01_Descr: a component "Cup" of the kit "Party" is
    // listed as "Cup [Party]", and the next one must not pick up that text.
    const std::string kitChave = pCodProd + pNumero, kitDescr = vProd01_Descr;
    // Each component's entry may change the list and the product fields: the list is walked from a copy.
    const std::vector<vendas::TKitItem> componentes = vMovi01KitList;
    for (const vendas::TKitItem& c : componentes) {
        // Every kit typed brings its share of each component.
        QuantidadeDefinir(false, Currency::DeDouble(c.Qtdade) * kits);
        vProd01_Codigo = EncomendaKit_Chave(c.CodComp, c.NumComp, kitChave, vMovi01KiTSeq);
        if (edProduto)
            edProduto->Text(vProd01_Codigo);
        vProd01_Descr = c.Descr + " [" + kitDescr + "]";
        vProd01_Refe = c.Refe;
        vProd01_Un = c.Un;
        // The fields from here on still hold the kit's data; they are reset so that none of it is
        // entered with the component.
        vProd01_ControlarLote = "N";
        vProd01_Artigo1.clear();
        vProd01_DB1.clear();
        vProd01_Dtec1_1.clear();
        lcCUSTO = c.CustoUn;
        lcVENDA = c.VendaUn;
        vProd01_Promocao = c.PromocaoUn;
        // One per package and a zero average are the values Prod01_PrecoAtacado would read for
        // this component.
        vProd01_QtdaEmb = 1;
        vProd01_MdMedio = Currency();
        vProd01_RegistroMS.clear();
        vProd01_FarmRec.clear();
        vProd01_FarmUso.clear();
        // The last two arguments identify the kit, number before code, the reverse of this
        // method's own parameters.
        AdicionarItem(pProd, pTipo, shell::vCfg_LOJA, pNumero, pCodProd);
    }
    QuantidadeDefinir(true, Currency(1));
    return true;
}

} // namespace encomendas
