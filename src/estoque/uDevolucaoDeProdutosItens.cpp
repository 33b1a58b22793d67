// uDevolucaoDeProdutosItens.cpp
#include "estoque/uDevolucaoDeProdutosItens.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTransacao.h"
#include "estado/EmpresaPerfil.h"
#include "estoque/uDevolucaoQuantidades.h"
#include "estoque/uFrmTransferenciaDeProdutosItens.h"
#include "estoque/uPedi01ConfDados.h"
#include "nfe/uMovi01Calc.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDmPedido.h"
#include "shell/uLojaParametros.h"
#include <cmath>
#include <map>

namespace estoque {

namespace {

// Keeps the item list of a customer return in memory and writes each change of quantity straight
// to the database. CarregaItens merges the sale's rows with the return's own into CdsMovi01; a
// change then comes from the grid through AntesDePostar, from a code through LeEntrada and
// AplicaEntrada, or from MarcaTodas. Each becomes a TMudanca that Gravar stores in one transaction
// together with the header total, and the list is refreshed only afterwards. RegravaItens instead
// works inside the header save's transaction. The facts behind CFOP and taxes are kept in m_fatos
// from the last load or rewrite, so CarregaItens has to run before quantities are changed.
double DevQuatro(double v)
{
    // Halves go away from zero: 2.34567 becomes 2.3457.
    return std::round(v * 10000) / 10000;
}

// Four-decimal product of a unit value and a quantity, as the total counts it.
Currency DevPrecoVezesQtdade(double pPreco, double pQtdade)
{
    // The price is rounded before it is multiplied, so the result agrees with the four-decimal
    // price that GravaItem stores: 1.23456 x 3 counts as 1.2346 x 3 = 3.7038, not 3.7037.
    return Currency::DeDouble(DevQuatro(DevQuatro(pPreco) * pQtdade));
}

bool DevVales(const std::string& pCodProd)
{
    return pCodProd == cDevItensVales;
}

// The names must match the fields created in the constructor, since CarregaItens looks each one up
// to set it to zero.
const char* const cDevCamposImpostos[] = {"Vl_Bc",         "Aliq_Icms",   "Vl_Icms",          "Aliq_Ipi",
                                       "Vl_Ipi",        "Vl_Bc_Icms_St", "Aliq_St",        "Vl_Icms_St",
                                       "Vl_Bc_Pis_Cofins", "Aliq_Pis", "Aliq_Cofins",      "Vl_Pis",
                                       "Vl_Cofins"};

} // namespace

// ---------------------------------------------------------------- CFOP and taxes

std::string DevolucaoItens_UfParceiro(const TDevolucaoItensFatos& pFatos)
{
    // For this kind of sale the store's own state stands for the partner's, which makes the
    // operation in-state. With a store in SP and a customer in RJ the answer is SP for "59" and RJ
    // otherwise.
    return pFatos.OrigemPedidoImp == "59" ? pFatos.UfLoja : pFatos.UfCliente;
}

// The first digit says whether the goods come from the same state (1) or another one (2); the rest
// depends on the area, which is tested before the kind of sale. Store SP and customer RJ give 2202
// for an ordinary area and 2913 for "991". For "996" the result is 2917 when the customer has no
// CPF and the profile is not KQZ, else 2904.
std::string DevolucaoItens_CalculaCfop(const std::string& pCodArea, const TDevolucaoItensFatos& pFatos,
                                       const std::string& pUfLoja, const std::string& pUfParceiro)
{
    const bool mesmo = pUfLoja == pUfParceiro;
    if (pCodArea == "996") {
        if (core::LimpaCpf(pFatos.CpfCliente).empty() && !estado::Empresa_Perfil("KQZ"))
            return mesmo ? "1917" : "2917";
        return mesmo ? "1904" : "2904";
    }
    if (pCodArea == "991")
        return mesmo ? "1913" : "2913";
    if (pFatos.OrigemPedidoImp != "59")
        return mesmo ? "1202" : "2202";
    // Sales of kind "59" outside the two special areas get the in-state code even if the states
    // passed in differ.
    return "1202";
}

// The CFOP is settled first because every PIS/COFINS call below takes it, and the base before the
// two values calculated from it. For ICMS just the rate is filled in here, not a base or a value.
TDevolucaoItensImpostos DevolucaoItens_Impostos(const std::string& pCodArea, const std::string& pLoja,
                                                const TDevolucaoItensFatos& pFatos, const std::string& pNcm,
                                                Currency pIcml, Currency pIcmi, Currency pPreco, double pQtdade)
{
    TDevolucaoItensImpostos r;
    const std::string parceiro = DevolucaoItens_UfParceiro(pFatos);
    const bool mesmo = pFatos.UfLoja == parceiro;
    r.Cfop = DevolucaoItens_CalculaCfop(pCodArea, pFatos, pFatos.UfLoja, parceiro);
    // This profile ignores the product's own rates and uses 17 in-state and 12 otherwise. The
    // others take pIcml in-state and pIcmi for another state.
    if (estado::Empresa_Perfil("WZK"))
        r.Aliq_Icms = Currency(mesmo ? 17 : 12);
    else
        r.Aliq_Icms = mesmo ? pIcml : pIcmi;
    try {
        // A return carries no ICMS and no order discount into the PIS/COFINS base.
        r.Vl_Bc_Pis_Cofins =
            nfe::Movi01Calc_PisCofinsBase(pLoja, pNcm, r.Cfop, Currency(), Currency(), pPreco, pQtdade, Currency());
        r.Aliq_Pis = nfe::Movi01Calc_PisAliquota(pLoja, pNcm, r.Cfop);
        r.Aliq_Cofins = nfe::Movi01Calc_CofinsAliquota(pLoja, pNcm, r.Cfop);
    } catch (const nfe::EMovi01CalcAliquota& e) {
        // Converted to the exception type of this list, which is the one RegravaItens catches to
        // answer false.
        throw EDevolucaoItens(e.what());
    }
    r.Vl_Pis = nfe::Movi01Calc_PisValor(pNcm, r.Cfop, r.Aliq_Pis, r.Vl_Bc_Pis_Cofins);
    r.Vl_Cofins = nfe::Movi01Calc_CofinsValor(pNcm, r.Cfop, r.Aliq_Cofins, r.Vl_Bc_Pis_Cofins);
    return r;
}

// ---------------------------------------------------------------- the list

namespace {

// Marks, for as long as it lives, that the code itself is changing the list, so AntesDePostar lets
// the post through without writing to the database. It is a count and not a flag because the
// scopes nest: a grid edit raises it to 1, MostraLinha to 2, and leaving the inner one must not
// reopen the handler.
struct TDevInterno {
    int& n;
    explicit TDevInterno(int& c) : n(c) { ++n; }
    ~TDevInterno() { --n; }
};

} // namespace

// One row to write: its list values as they will be, and its taxes.
struct TDevolucaoDeProdutosItens::TMudanca {
    std::string CodProd, Numero, Ncm, Cst;
    // QtdadeAntiga is what the list held before the change and Qtdade what is to be stored.
    // QtdadeVnd is the ceiling, the quantity sold less what other returns took; Gravar lowers or
    // raises it to the current figure when it refuses a row.
    double QtdadeAntiga = 0, Qtdade = 0, QtdadeVnd = 0;
    double Preco = 0, PCusto = 0, PrecoBruto = 0, Icml = 0, Icmi = 0;
    TDevolucaoItensImpostos Impostos;
};

TDevolucaoDeProdutosItens::TDevolucaoDeProdutosItens(TIBCConnection& pBanco) : m_banco(pBanco)
{
    CdsMovi01.Name("CdsMovi01");
    // lk_Codigo is CodProd followed by Numero, hence 5 + 3 = 8 characters; LeEntrada searches by
    // it.
    CdsMovi01.CriarComCampos({{"lk_Checar", ftString, 1},
                              {"Checar", ftBoolean},
                              {"lk_Codigo", ftString, 8},
                              {"CodProd", ftString, 5},
                              {"Numero", ftString, 3},
                              {"Descricao", ftString, 80},
                              {"Embalagem", ftString, 15},
                              {"Ref", ftString, 30},
                              {"lkProd01_Ncm", ftString, 8},
                              {"QtdadeVnd", ftFloat},
                              {"Qtdade", ftFloat},
                              {"Preco", ftFloat},
                              {"PrecoTotal", ftFloat},
                              {"PCusto", ftFloat},
                              {"Preco_Bruto", ftFloat},
                              {"ICML", ftFloat},
                              {"ICMI", ftFloat},
                              {"Sit_Trib", ftString, 4},
                              {"Cst", ftString, 4},
                              {"Cfop", ftString, 5},
                              {"Vl_Bc", ftFloat},
                              {"Aliq_Icms", ftFloat},
                              {"Vl_Icms", ftFloat},
                              {"Aliq_Ipi", ftFloat},
                              {"Vl_Ipi", ftFloat},
                              {"Vl_Bc_Icms_St", ftFloat},
                              {"Aliq_St", ftFloat},
                              {"Vl_Icms_St", ftFloat},
                              {"Vl_Bc_Pis_Cofins", ftFloat},
                              {"Aliq_Pis", ftFloat},
                              {"Aliq_Cofins", ftFloat},
                              {"Vl_Pis", ftFloat},
                              {"Vl_Cofins", ftFloat}});
    const std::pair<const char*, const char*> rotulos[] = {
        {"lk_Checar", " "},        {"CodProd", "Código"},   {"Numero", "Grade"},
        {"Descricao", "Descrição"}, {"QtdadeVnd", "Qt.Vend."}, {"Qtdade", "Devolvido"},
        {"Preco", "Preço  venda"},  {"PrecoTotal", "Total"}};
    for (const auto& [campo, rotulo] : rotulos)
        CdsMovi01.FieldByName(campo).DisplayLabel(rotulo);
    for (const char* campo : {"Preco", "PrecoTotal"})
        CdsMovi01.FieldByName(campo).DisplayFormat(",0.00");
    for (const char* campo : {"Aliq_Icms", "Aliq_Ipi", "Aliq_St", "Aliq_Pis", "Aliq_Cofins"})
        CdsMovi01.FieldByName(campo).DisplayFormat("0.00");
    // The handler keeps this object's address, so the object must stay where it is while the
    // dataset is in use.
    CdsMovi01.BeforePost = [this](TDataSet&) { AntesDePostar(); };
}

// Turns the post of a row edited in the grid into a database write. Posts made by the code itself
// and posts of appended rows pass straight through.
void TDevolucaoDeProdutosItens::AntesDePostar()
{
    if (m_interno > 0 || CdsMovi01.State() != dsEdit)
        return;
    TField& fQt = CdsMovi01.FieldByName("Qtdade");
    // The field already holds the typed number; the one before the edit is kept so that a refusal
    // can put it back.
    const double antiga = fQt.OldValue().AsFloat();
    const double nova = fQt.AsFloat();
    try {
        if (!m_cab)
            throw EDevolucaoItens(cMsgDevItensFalha);
        // Held during the write, so nothing that AlteraQuantidade does to the list can enter this
        // handler again.
        TDevInterno interno(m_interno);
        AlteraQuantidade(*m_cab, CdsMovi01.FieldByName("CodProd").AsString(),
                         CdsMovi01.FieldByName("Numero").AsString(), nova);
    } catch (...) {
        // The old quantity returns to the cell and the exception goes on, which stops the post:
        // the grid does not show a quantity that was not stored.
        fQt.AsFloat(antiga);
        throw;
    }
}

void TDevolucaoDeProdutosItens::LimpaItens()
{
    // A filter left over from the previous return would hide rows of the next one.
    CdsMovi01.Filtered(false);
    CdsMovi01.Filter("");
    CdsMovi01.EmptyTable();
}

// Reads what the tax rules need about the sale, the customer and the store. The customer comes
// from the header and not from the sale, because the return may name another. False means the
// query failed; a sale that is not found gives true with blank facts.
bool TDevolucaoDeProdutosItens::LerFatos(TIBCQuery& q, const TDevolucaoDocumento& pCab, TDevolucaoItensFatos& f)
{
    if (!core::Sql_Abrir(q,
                         "select s.PEDIDOIMP, coalesce(u.UF, c.UF) as UF, c.CPF from PEDI01 s "
                         "left join CLIE01 c on c.CODCLIE = :CODFORN "
                         "left join CAD_UF u on u.UF_COD_IBGE = c.COD_UF where s.PEDIDO = :VENDA",
                         {{"CODFORN", TValor(pCab.CodForn)}, {"VENDA", TValor(pCab.PedidoOrigem)}}, false, true))
        return false;
    // Cleared first, so facts of an earlier return do not survive when no row is found.
    f = {};
    if (!q.Eof()) {
        f.OrigemPedidoImp = Trim(q.FieldByName("PEDIDOIMP").AsString());
        f.UfCliente = Trim(q.FieldByName("UF").AsString());
        f.CpfCliente = q.FieldByName("CPF").AsString();
    }
    q.Close();
    f.UfLoja = shell::vLoja01_UF[size_t(shell::Loja_Indice(pCab.Loja))];
    return true;
}

bool TDevolucaoDeProdutosItens::CarregaItens(const TDevolucaoDocumento& pCab)
{
    // Emptied before anything is read, so a failed load does not leave the previous return's items
    // on screen.
    LimpaItens();
    TDevInterno interno(m_interno);
    TIBCQuery q(m_banco);
    if (!LerFatos(q, pCab, m_fatos))
        throw EDevolucaoItens("");
    // The sale's unit value carries its share of the sale's discount, to cents.
    const std::string sql =
        "select 0 as ORDEM, m.CODPROD, m.NUMERO, m.QTDADE as VENDIDO, cast(0 as numeric(18,4)) as DEVOLVIDO, "
        "cast(cast(case when s.BRUTO > 0 then m.PRECO - coalesce(s.DESCONTO, 0) / s.BRUTO * m.PRECO "
        "else m.PRECO end as numeric(15,2)) as numeric(18,4)) as VALOR, "
        "m.PCUSTO, m.PRECO_BRUTO, cast(null as varchar(4)) as CST, m.CFOP, "
        "p.DESCR, p.EMBAL, p.REFE, p.NCM, p.PRODICM, p.ICMI, p.SIT_TRIB "
        "from PEDI01 s join MOVI01 m on m.PEDIDO = s.PEDIDO left join PROD01 p on p.CODPROD = m.CODPROD "
        "where s.PEDIDO = :VENDA and (m.TIPO in ('1', '7') or (m.TIPO = 'B' and s.TPVENDA = 'X')) "
        "union all "
        "select 1, m.CODPROD, m.NUMERO, cast(0 as numeric(18,4)), m.QTDADE, cast(m.PRECO as numeric(18,4)), "
        "m.PCUSTO, m.PRECO_BRUTO, m.CST, m.CFOP, p.DESCR, p.EMBAL, p.REFE, p.NCM, p.PRODICM, p.ICMI, p.SIT_TRIB "
        "from MOVI01 m left join PROD01 p on p.CODPROD = m.CODPROD where m.PEDIDO = :DEV and m.TIPO = :TIPO "
        "order by 2, 3, 1";
    // The discount is spread over the unit values: gross 200, discount 20 and price 50 give 50 -
    // 20 / 200 x 50 = 45.00. A header without a number binds "-1", so that the half reading the
    // return's rows looks for an order that does not exist yet. Sorting by product, size and then
    // ORDEM puts the sale's rows ahead of the return's, which the merge below depends on.
    if (!core::Sql_Abrir(q, sql,
                         {{"VENDA", TValor(pCab.PedidoOrigem)},
                          {"DEV", TValor(pCab.Pedido.empty() ? std::string("-1") : pCab.Pedido)},
                          {"TIPO", TValor(pCab.Tipo)}},
                         true, true))
        throw EDevolucaoItens("");
    struct TLinha {
        std::string CodProd, Numero, Descricao, Embalagem, Ref, Ncm, SitTrib, Cst, Cfop;
        double Vendido = 0, Devolvido = 0, Preco = 0, PCusto = 0, PrecoBruto = 0, Icml = 0, Icmi = 0;
    };
    std::vector<TLinha> linhas;
    // Maps product and size to a position in linhas. A position stays valid when the vector grows,
    // while a pointer or reference to a row would not.
    std::map<std::pair<std::string, std::string>, size_t> indice;
    for (; !q.Eof(); q.Next()) {
        const bool daDevolucao = q.FieldByName("ORDEM").AsInteger() == 1;
        const auto chave = std::make_pair(q.FieldByName("CODPROD").AsString(), q.FieldByName("NUMERO").AsString());
        auto it = indice.find(chave);
        const bool nova = it == indice.end();
        if (nova) {
            it = indice.emplace(chave, linhas.size()).first;
            TLinha l;
            l.CodProd = chave.first;
            l.Numero = chave.second;
            l.Descricao = q.FieldByName("DESCR").AsString();
            l.Embalagem = q.FieldByName("EMBAL").AsString();
            l.Ref = q.FieldByName("REFE").AsString();
            l.Ncm = q.FieldByName("NCM").AsString();
            l.Icml = q.FieldByName("PRODICM").AsFloat();
            l.Icmi = q.FieldByName("ICMI").AsFloat();
            l.SitTrib = q.FieldByName("SIT_TRIB").AsString();
            linhas.push_back(l);
        }
        TLinha& l = linhas[it->second];
        // Repeated rows of the same product and size add up: sale rows of 3 and 2 plus a return
        // row of 1 give Vendido 5 and Devolvido 1 on a single line.
        l.Vendido += q.FieldByName("VENDIDO").AsFloat();
        l.Devolvido += q.FieldByName("DEVOLVIDO").AsFloat();
        // The first row seen sets price, cost, CST and CFOP, and the return's own row replaces
        // them, so an item already returned keeps the values it was stored with.
        if (daDevolucao || nova) {
            // Cut to four decimals, not rounded. The small addend absorbs binary error:
            // 12344.9999999999 counts as 12345 instead of dropping to 12344.
            l.Preco = std::trunc(q.FieldByName("VALOR").AsFloat() * 10000 + 1e-6) / 10000;
            l.PCusto = q.FieldByName("PCUSTO").AsFloat();
            l.Cst = q.FieldByName("CST").AsString();
            l.Cfop = q.FieldByName("CFOP").AsString();
        }
        // The gross price follows the sale; the return's row supplies it only when the sale has no
        // such item.
        if (!daDevolucao || nova)
            l.PrecoBruto = q.FieldByName("PRECO_BRUTO").AsFloat();
    }
    // Closed here because the loop below uses the same query again for each item.
    q.Close();

    CdsMovi01.DisableControls();
    // Turns the controls back on also when an exception leaves the loop.
    struct TDevReligar {
        TDataSet& d;
        ~TDevReligar() { d.EnableControls(); }
    } religar{CdsMovi01};
    for (const TLinha& l : linhas) {
        // What the sale's other returns took back, by the one rule that every availability check reads.
        const std::optional<double> outras =
            Devolucao_QuantidadeDevolvida(q, pCab.PedidoOrigem, l.CodProd, l.Numero, pCab.Pedido);
        if (!outras)
            throw EDevolucaoItens("");
        // Sold 5 with 2 taken by other returns leaves a ceiling of 3, whatever this return already
        // holds. An item with nothing left and nothing in this return is not listed.
        const double vnd = l.Vendido - *outras;
        if (vnd == 0 && l.Devolvido == 0)
            continue;
        CdsMovi01.Append();
        CdsMovi01.FieldByName("CodProd").AsString(l.CodProd);
        CdsMovi01.FieldByName("Numero").AsString(l.Numero);
        CdsMovi01.FieldByName("lk_Codigo").AsString(l.CodProd + l.Numero);
        CdsMovi01.FieldByName("Descricao").AsString(l.Descricao);
        CdsMovi01.FieldByName("Embalagem").AsString(l.Embalagem);
        CdsMovi01.FieldByName("Ref").AsString(l.Ref);
        CdsMovi01.FieldByName("lkProd01_Ncm").AsString(l.Ncm);
        CdsMovi01.FieldByName("ICML").AsFloat(l.Icml);
        CdsMovi01.FieldByName("ICMI").AsFloat(l.Icmi);
        CdsMovi01.FieldByName("Sit_Trib").AsString(l.SitTrib);
        CdsMovi01.FieldByName("QtdadeVnd").AsFloat(vnd);
        CdsMovi01.FieldByName("Qtdade").AsFloat(l.Devolvido);
        CdsMovi01.FieldByName("Preco").AsFloat(l.Preco);
        CdsMovi01.FieldByName("PrecoTotal").AsFloat(DevPrecoVezesQtdade(l.Preco, l.Devolvido).ToDouble());
        CdsMovi01.FieldByName("PCusto").AsFloat(l.PCusto);
        CdsMovi01.FieldByName("Preco_Bruto").AsFloat(l.PrecoBruto);
        CdsMovi01.FieldByName("Cst").AsString(l.Cst);
        CdsMovi01.FieldByName("Cfop").AsString(l.Cfop);
        // The mark means that everything still returnable is in this return, for instance ceiling
        // 3 and returned 3.
        const bool checar = vnd == l.Devolvido;
        CdsMovi01.FieldByName("Checar").AsBoolean(checar);
        CdsMovi01.FieldByName("lk_Checar").AsString(checar ? "X" : "");
        for (const char* campo : cDevCamposImpostos)
            CdsMovi01.FieldByName(campo).AsFloat(0);
        CdsMovi01.Post();
    }
    if (CdsMovi01.IsEmpty())
        return false;
    CdsMovi01.First();
    return true;
}

// Also moves the cursor: on success the found row is the current one, and the callers go on to
// read or edit it.
bool TDevolucaoDeProdutosItens::LocalizaItem(const std::string& pCodProd, const std::string& pNumero)
{
    return CdsMovi01.Active() && !CdsMovi01.IsEmpty() &&
           CdsMovi01.Locate("CodProd;Numero", TValores{TValor(pCodProd), TValor(pNumero)});
}

// Counts the rows that have a returned quantity, not the rows of the list. It walks the cursor,
// unlike TotalDosItens, and then puts it back.
int TDevolucaoDeProdutosItens::QuantidadeDeItens()
{
    if (!CdsMovi01.Active())
        return 0;
    int n = 0;
    const int marca = CdsMovi01.GetBookmark();
    for (CdsMovi01.First(); !CdsMovi01.Eof(); CdsMovi01.Next())
        if (CdsMovi01.FieldByName("Qtdade").AsFloat() != 0)
            ++n;
    CdsMovi01.GotoBookmark(marca);
    return n;
}

Currency TDevolucaoDeProdutosItens::TotalDosItens()
{
    // Each row's PrecoTotal is its four-decimal Preco x Qtdade; summed without moving the cursor, so a row in edit
    // is not posted by it.
    if (!CdsMovi01.Active() || CdsMovi01.IsEmpty())
        return {};
    return Currency::DeDouble(DevQuatro(CdsMovi01.Agregado("SUM", "PrecoTotal").AsFloat()));
}

// ---------------------------------------------------------------- the writes

void TDevolucaoDeProdutosItens::GravaItem(TIBCQuery& q, const TDevolucaoDocumento& pCab, const TMudanca& m)
{
    // Deleting first makes the write repeatable: whatever was stored for this product and size is
    // replaced by one row. It has to run inside the caller's transaction, or a failure after the
    // delete would lose the item.
    if (!core::Sql_Executar(q,
                            "delete from MOVI01 where (PEDIDO = :PEDIDO) and (CODPROD = :CODPROD) and "
                            "(NUMERO = :NUMERO) and (TIPO = :TIPO)",
                            {{"PEDIDO", TValor(pCab.Pedido)},
                             {"CODPROD", TValor(m.CodProd)},
                             {"NUMERO", TValor(m.Numero)},
                             {"TIPO", TValor(pCab.Tipo)}},
                            true, false))
        throw EDevolucaoItens("");
    // A quantity of zero ends here, so taking an item out of the return is just the delete.
    if (m.Qtdade <= 0)
        return;
    shell::TMovi01Item i;
    i.Pedido = pCab.Pedido;
    i.Loja = pCab.Loja;
    i.Tipo = pCab.Tipo;
    i.CodProd = m.CodProd;
    i.Numero = m.Numero;
    i.Dta_Ped = pCab.Data;
    // A return has no separate requested quantity, so both columns get the same number.
    i.Qtdade = i.QtdadeSol = Currency::DeDouble(m.Qtdade);
    i.Preco = Currency::DeDouble(DevQuatro(m.Preco));
    i.PCusto = Currency::DeDouble(DevQuatro(m.PCusto));
    i.Preco_Bruto = Currency::DeDouble(DevQuatro(m.PrecoBruto));
    try {
        // The stock of the store at the moment of writing, read inside the write.
        i.Custo = Currency::DeDouble(TTransferenciaDeProdutosItens::RetornaEstoque(q, m.CodProd, m.Numero, pCab.Loja));
    } catch (const std::exception&) {
        throw EDevolucaoItens("");
    }
    // The CFOP and the taxes are those just calculated for the new quantity, while the CST is
    // carried over from the list.
    i.Cfop = m.Impostos.Cfop;
    i.CST = m.Cst;
    i.Aliq_Icms = m.Impostos.Aliq_Icms;
    i.VL_BC_PIS_COFINS = m.Impostos.Vl_Bc_Pis_Cofins;
    i.ALIQ_PIS = m.Impostos.Aliq_Pis;
    i.VL_PIS = m.Impostos.Vl_Pis;
    i.ALIQ_COFINS = m.Impostos.Aliq_Cofins;
    i.VL_COFINS = m.Impostos.Vl_Cofins;
    if (!shell::Movi01_Incluir(q, i, false))
        throw EDevolucaoItens("");
}

// Copies a stored change into its row. When the grid is editing, the current row is taken to be
// the right one and is not searched for, because moving the cursor would post it. A row that is no
// longer in the list is skipped.
void TDevolucaoDeProdutosItens::MostraLinha(const TMudanca& m)
{
    // A row edited in the grid is already in edit: its post ends it.
    const bool emEdicao = CdsMovi01.State() == dsEdit;
    TDevInterno interno(m_interno);
    if (!emEdicao) {
        if (!LocalizaItem(m.CodProd, m.Numero))
            return;
        CdsMovi01.Edit();
    }
    CdsMovi01.FieldByName("Qtdade").AsFloat(m.Qtdade);
    CdsMovi01.FieldByName("QtdadeVnd").AsFloat(m.QtdadeVnd);
    CdsMovi01.FieldByName("PrecoTotal").AsFloat(DevPrecoVezesQtdade(m.Preco, m.Qtdade).ToDouble());
    const bool checar = m.QtdadeVnd == m.Qtdade;
    CdsMovi01.FieldByName("Checar").AsBoolean(checar);
    CdsMovi01.FieldByName("lk_Checar").AsString(checar ? "X" : "");
    CdsMovi01.FieldByName("Cfop").AsString(m.Impostos.Cfop);
    CdsMovi01.FieldByName("Aliq_Icms").AsFloat(m.Impostos.Aliq_Icms.ToDouble());
    CdsMovi01.FieldByName("Vl_Bc_Pis_Cofins").AsFloat(m.Impostos.Vl_Bc_Pis_Cofins.ToDouble());
    CdsMovi01.FieldByName("Aliq_Pis").AsFloat(m.Impostos.Aliq_Pis.ToDouble());
    CdsMovi01.FieldByName("Aliq_Cofins").AsFloat(m.Impostos.Aliq_Cofins.ToDouble());
    CdsMovi01.FieldByName("Vl_Pis").AsFloat(m.Impostos.Vl_Pis.ToDouble());
    CdsMovi01.FieldByName("Vl_Cofins").AsFloat(m.Impostos.Vl_Cofins.ToDouble());
    if (!emEdicao)
        CdsMovi01.Post();
}

// Stores a group of changes entirely or not at all: rows, header total and exchange credit share
// one transaction. The list and pCab.Bruto change only after it has landed, so an exception leaves
// both as they were. The vector is not const because a refused row carries the current ceiling
// back to the caller.
void TDevolucaoDeProdutosItens::Gravar(TDevolucaoDocumento& pCab, std::vector<TMudanca>& pMudancas)
{
    if (pMudancas.empty())
        return;
    // The new total: the list with the changed rows' new quantities (the stored rows only: a row in edit keeps
    // its old total there).
    Currency total = TotalDosItens();
    // Only the difference of each changed row is added: with a total of 100, a row at price 10
    // going from 2 to 5 gives 100 + 50 - 20 = 130.
    for (const TMudanca& m : pMudancas)
        total += DevPrecoVezesQtdade(m.Preco, m.Qtdade) - DevPrecoVezesQtdade(m.Preco, m.QtdadeAntiga);
    {
        core::TTransacaoEscopo t(m_banco);
        if (!t.Iniciada())
            throw EDevolucaoItens("");
        TIBCQuery& q = t.Query();
        // The sale is held until the commit, so a second station returning the same goods waits its turn
        // (or is refused) instead of reading what this write is about to change.
        if (!core::Sql_Abrir(q, "select PEDIDO from PEDI01 where PEDIDO = :VENDA with lock",
                             {{"VENDA", TValor(pCab.PedidoOrigem)}}, false, true))
            throw EDevolucaoItens("");
        q.Close();
        TDevolucaoItensFatos fatos;
        if (!LerFatos(q, pCab, fatos))
            throw EDevolucaoItens("");
        for (TMudanca& m : pMudancas) {
            // A smaller quantity needs no check, as it only gives goods back to the sale. An
            // increase is measured again under the lock, since the ceiling in the list dates from
            // when it was loaded.
            if (m.Qtdade > m.QtdadeAntiga) {
                const std::optional<double> disponivel =
                    Devolucao_QuantidadeDisponivel(q, pCab.PedidoOrigem, m.CodProd, m.Numero, pCab.Pedido);
                if (!disponivel)
                    throw EDevolucaoItens("");
                // The margin keeps binary noise in fractional quantities from refusing a return of
                // exactly what is left.
                if (m.Qtdade > *disponivel + 1e-9) {
                    // Another return took some of it meanwhile: the caller shows what is left.
                    m.QtdadeVnd = *disponivel;
                    throw EDevolucaoItens(cMsgDevItensAcimaDoVendido);
                }
            }
            GravaItem(q, pCab, m);
        }
        if (!core::Sql_Executar(q, "update PEDI01 set BRUTO = :BRUTO where PEDIDO = :PEDIDO",
                                {{"BRUTO", TValor(total)}, {"PEDIDO", TValor(pCab.Pedido)}}, true, false))
            throw EDevolucaoItens("");
        // The credit follows the same total and must commit with it, or the customer's credit
        // could differ from the goods returned.
        if (!GravaCreditoTroca(t, pCab.Pedido, pCab.CriarCredito, pCab.CriarEnvioParaAnalise, total))
            throw EDevolucaoItens("");
        if (!t.Confirmar()) {
            // The answer may be lost with the commit itself: the rows and the total say whether it landed.
            TIBCQuery r(m_banco);
            // The total alone does not prove the commit: changing an item of price 0 leaves BRUTO
            // as it was, so each row's quantity is compared as well.
            bool gravou = core::Sql_Abrir(r, "select BRUTO from PEDI01 where PEDIDO = :PEDIDO",
                                          {{"PEDIDO", TValor(pCab.Pedido)}}, false, true) &&
                          !r.Eof() && r.Fields(0).AsCurrency() == total;
            r.Close();
            for (const TMudanca& m : pMudancas) {
                if (!gravou)
                    break;
                // A removed item has no rows, and its sum is read as 0 to match the expected
                // quantity. The first mismatch or failed read counts as not stored.
                gravou = core::Sql_Abrir(r,
                                         "select coalesce(sum(QTDADE), 0) from MOVI01 where PEDIDO = :PEDIDO and "
                                         "CODPROD = :CODPROD and NUMERO = :NUMERO and TIPO = :TIPO",
                                         {{"PEDIDO", TValor(pCab.Pedido)},
                                          {"CODPROD", TValor(m.CodProd)},
                                          {"NUMERO", TValor(m.Numero)},
                                          {"TIPO", TValor(pCab.Tipo)}},
                                         false, true) &&
                         std::fabs(r.Fields(0).AsFloat() - std::max(m.Qtdade, 0.0)) < 1e-9;
                r.Close();
            }
            if (!gravou)
                throw EDevolucaoItens("");
        }
    }
    // Reached after the transaction's block has closed, with the changes confirmed.
    for (const TMudanca& m : pMudancas)
        MostraLinha(m);
    pCab.Bruto = total;
}

// Needs the cursor on the item's row and m.Qtdade already set, because the PIS/COFINS base is
// calculated from that quantity.
void TDevolucaoDeProdutosItens::LinhaDaMudanca(TMudanca& m, const TDevolucaoDocumento& pCab,
                                               const TDevolucaoItensFatos& pFatos)
{
    // The current row's values and the taxes of its new quantity.
    m.Ncm = CdsMovi01.FieldByName("lkProd01_Ncm").AsString();
    m.Cst = CdsMovi01.FieldByName("Cst").AsString();
    m.Preco = CdsMovi01.FieldByName("Preco").AsFloat();
    m.PCusto = CdsMovi01.FieldByName("PCusto").AsFloat();
    m.PrecoBruto = CdsMovi01.FieldByName("Preco_Bruto").AsFloat();
    m.Impostos = DevolucaoItens_Impostos(pCab.CodArea, pCab.Loja, pFatos, m.Ncm,
                                         Currency::DeDouble(CdsMovi01.FieldByName("ICML").AsFloat()),
                                         Currency::DeDouble(CdsMovi01.FieldByName("ICMI").AsFloat()),
                                         Currency::DeDouble(DevQuatro(m.Preco)), m.Qtdade);
}

// The single way to change one item, for the grid and for typed codes. It checks against the list
// first, which costs no transaction, and Gravar checks again against the database. On refusal an
// EDevolucaoItens reaches the caller.
void TDevolucaoDeProdutosItens::AlteraQuantidade(TDevolucaoDocumento& pCab, const std::string& pCodProd,
                                                 const std::string& pNumero, double pQtdade)
{
    const bool emEdicao = CdsMovi01.State() == dsEdit;
    // With a row in edit that row is the one being changed; searching would move the cursor and
    // post it.
    if (!emEdicao && !LocalizaItem(pCodProd, pNumero))
        return;
    TMudanca m;
    m.CodProd = pCodProd;
    m.Numero = pNumero;
    const TField& fQt = CdsMovi01.FieldByName("Qtdade");
    // During an edit the field shows the new number, so the stored one comes from OldValue.
    m.QtdadeAntiga = emEdicao ? fQt.OldValue().AsFloat() : fQt.AsFloat();
    // The item whose code is cDevItensVales cannot be returned: any quantity asked for it becomes
    // 0.
    m.Qtdade = DevVales(pCodProd) ? 0 : pQtdade;
    m.QtdadeVnd = CdsMovi01.FieldByName("QtdadeVnd").AsFloat();
    if (!(m.Qtdade >= 0))  // NaN too
        throw EDevolucaoItens(cMsgDevItensAbaixoDeZero);
    if (m.Qtdade > m.QtdadeVnd + 1e-9)
        throw EDevolucaoItens(cMsgDevItensAcimaDoVendido);
    // Nothing to store. In an edit the cell is still set, because the quantity may have been
    // forced: 5 typed on the cDevItensVales row goes back to 0.
    if (m.Qtdade == m.QtdadeAntiga) {
        if (emEdicao)
            CdsMovi01.FieldByName("Qtdade").AsFloat(m.Qtdade);
        return;
    }
    LinhaDaMudanca(m, pCab, m_fatos);
    // Gravar works on this copy, so m keeps the ceiling the list had and the two can be compared
    // after a failure.
    std::vector<TMudanca> mudancas{m};
    try {
        Gravar(pCab, mudancas);
    } catch (const EDevolucaoItens&) {
        // A different ceiling means that another return took goods meanwhile. If the list said 3
        // and the sale now allows 1, the row is updated to 1 before the refusal goes on to the
        // caller.
        if (mudancas.front().QtdadeVnd != m.QtdadeVnd)
            MostraDisponivel(mudancas.front(), emEdicao);
        throw;
    }
}

void TDevolucaoDeProdutosItens::MostraDisponivel(const TMudanca& m, bool pEmEdicao)
{
    // What the sale still allows, read inside the refused write; the returned quantity stays as stored.
    TDevInterno interno(m_interno);
    if (!pEmEdicao) {
        if (!LocalizaItem(m.CodProd, m.Numero))
            return;
        CdsMovi01.Edit();
    }
    CdsMovi01.FieldByName("QtdadeVnd").AsFloat(m.QtdadeVnd);
    // Compared with the stored quantity, as the one asked for was refused.
    const bool checar = m.QtdadeVnd == m.QtdadeAntiga;
    CdsMovi01.FieldByName("Checar").AsBoolean(checar);
    CdsMovi01.FieldByName("lk_Checar").AsString(checar ? "X" : "");
    // A row being edited in the grid is left in edit, since its post is the one being refused.
    if (!pEmEdicao)
        CdsMovi01.Post();
}

// Marks or clears the whole list in a single write, so one refused item leaves all of them
// unchanged.
void TDevolucaoDeProdutosItens::MarcaTodas(TDevolucaoDocumento& pCab, bool pMarcar)
{
    // An unfinished edit is dropped; otherwise the first move of the cursor would post it and
    // store it on its own.
    if (CdsMovi01.State() == dsEdit || CdsMovi01.State() == dsInsert)
        CdsMovi01.Cancel();
    TDevInterno interno(m_interno);
    std::vector<TMudanca> mudancas;
    const int marca = CdsMovi01.GetBookmark();
    for (CdsMovi01.First(); !CdsMovi01.Eof(); CdsMovi01.Next()) {
        TMudanca m;
        m.CodProd = CdsMovi01.FieldByName("CodProd").AsString();
        if (DevVales(m.CodProd))
            continue;
        m.Numero = CdsMovi01.FieldByName("Numero").AsString();
        m.QtdadeAntiga = CdsMovi01.FieldByName("Qtdade").AsFloat();
        m.QtdadeVnd = CdsMovi01.FieldByName("QtdadeVnd").AsFloat();
        // Marking takes all that is still returnable. A ceiling below zero counts as 0, so a
        // negative quantity is not written.
        m.Qtdade = pMarcar ? std::max(m.QtdadeVnd, 0.0) : 0;
        if (m.Qtdade == m.QtdadeAntiga)
            continue;
        LinhaDaMudanca(m, pCab, m_fatos);
        mudancas.push_back(m);
    }
    // Restored before the write, so the cursor is back in place even if Gravar throws, and once
    // more after it, because MostraLinha moves to each changed row.
    CdsMovi01.GotoBookmark(marca);
    Gravar(pCab, mudancas);
    CdsMovi01.GotoBookmark(marca);
}

// Writes the returned items again when the header is saved, since area and customer decide CFOP
// and taxes. The quantities stay the same, so availability is not checked. It does not confirm
// anything: the transaction is the caller's, who must give up the save on false.
bool TDevolucaoDeProdutosItens::RegravaItens(core::TTransacaoEscopo& pEscopo, const TDevolucaoDocumento& pCab)
{
    // A return without items has nothing to rewrite, which counts as success.
    if (!CdsMovi01.Active() || CdsMovi01.IsEmpty())
        return true;
    TIBCQuery& q = pEscopo.Query();
    // The header as the save holds it: area and customer may have changed.
    TDevolucaoItensFatos fatos;
    if (!LerFatos(q, pCab, fatos))
        return false;
    // Collected in full before the first write, so a rate that cannot be calculated is found while
    // the stored rows are still untouched.
    std::vector<TMudanca> mudancas;
    const int marca = CdsMovi01.GetBookmark();
    try {
        for (CdsMovi01.First(); !CdsMovi01.Eof(); CdsMovi01.Next()) {
            TMudanca m;
            m.CodProd = CdsMovi01.FieldByName("CodProd").AsString();
            m.Numero = CdsMovi01.FieldByName("Numero").AsString();
            m.Qtdade = m.QtdadeAntiga = CdsMovi01.FieldByName("Qtdade").AsFloat();
            // Items with nothing returned have no row to renew.
            if (m.Qtdade <= 0)
                continue;
            m.QtdadeVnd = CdsMovi01.FieldByName("QtdadeVnd").AsFloat();
            LinhaDaMudanca(m, pCab, fatos);
            mudancas.push_back(m);
        }
        for (const TMudanca& m : mudancas)
            GravaItem(q, pCab, m);
    } catch (const EDevolucaoItens&) {
        CdsMovi01.GotoBookmark(marca);
        return false;
    }
    // The list takes the rows' new CFOP and taxes; a save that then fails is tried again with the same list.
    m_fatos = fatos;
    for (const TMudanca& m : mudancas)
        MostraLinha(m);
    CdsMovi01.GotoBookmark(marca);
    return true;
}

// ---------------------------------------------------------------- the product entry

TDevolucaoEntrada TDevolucaoDeProdutosItens::LeEntrada(const std::string& pTexto, double pQtdadeConf, bool pNegativo,
                                                       const TPedi01ConfPerfil& pPerfil)
{
    // Resolves the text without changing the list. The resolver gets two searches: a barcode in
    // the database, and a product and size among the loaded items, so it can recognise a code that
    // belongs to this return.
    const TPedi01ConfCodigo c = Pedi01Conf_CodigoResolver(
        pTexto, pPerfil,
        [this](const std::string& pCodBarra) { return Pedi01Conf_BuscarCodBarra(m_banco, pCodBarra); },
        [this](const std::string& pCodigo) {
            return !CdsMovi01.Lookup("lk_Codigo", {TValor(pCodigo)}, "lk_Codigo").IsNull();
        });
    TDevolucaoEntrada e;
    e.CodProd = c.CodProd;
    e.Numero = c.Numero;
    // No count means one unit, and the sign comes from pNegativo alone: 0 gives 1, -3 gives 3, and
    // 3 with pNegativo gives -3.
    const double q = std::fabs(pQtdadeConf == 0 ? 1 : pQtdadeConf);
    e.Quantidade = pNegativo ? -q : q;
    return e;
}

// The entry is added to what the item already has: with 2 returned, an entry of 3 stores 5 and one
// of -1 stores 1. The upper limit is left to AlteraQuantidade.
void TDevolucaoDeProdutosItens::AplicaEntrada(TDevolucaoDocumento& pCab, const TDevolucaoEntrada& e)
{
    if (!LocalizaItem(e.CodProd, e.Numero))
        throw EDevolucaoItens("Não foi possível localizar o produto (" + e.CodProd + e.Numero + "),\r\nVerifique!");
    const double atual = CdsMovi01.FieldByName("Qtdade").AsFloat();
    // Tested here so that taking off more than was returned, such as -3 on a quantity of 2, gets
    // its own message instead of the general one for negative quantities.
    if (atual + e.Quantidade < 0)
        throw EDevolucaoItens(cMsgDevItensAbaixoDoMinimo);
    AlteraQuantidade(pCab, e.CodProd, e.Numero, atual + e.Quantidade);
}

} // namespace estoque
