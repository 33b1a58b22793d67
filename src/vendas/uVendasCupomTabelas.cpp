/*
 * Builds the in-memory tables of a coupon and fills them from two sources: the open sale, or an
 * order already stored in the database. Movi01DoCupom and Rece01DasParcelas serve the first, the
 * Abrir functions the second, and both sides write the same column names so that a reader need not
 * know the source. The Criar functions must run first, because the fillers address columns by
 * name. Except for Rece01CplTEFAbrir, the fillers append without emptying the table. The Abrir
 * functions tell a failed query (ctFalhou) from one without rows (ctVazia) and one that was read
 * (ctLida).
 */
#include "vendas/uVendasCupomTabelas.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "financeiro/uDmRece01.h"
#include "plataforma/sistema/SysUtils.h"
#include <cmath>
#include <functional>

namespace vendas {

void CupomTabelas_CriarPedi01(TMemDataSet& pCds) { pCds.CriarComCampos({{"Pedido", ftString, 10}}); }

// The column names match the aliases of the query in CupomTabelas_Movi01Abrir, which copies by
// name and passes over a name it does not find. A column renamed on one side only would stay blank
// with no error.
void CupomTabelas_CriarMovi01(TMemDataSet& pCds)
{
    pCds.CriarComCampos({{"Pedido", ftString, 10},        {"Tipo", ftString, 1},
                         {"NroItem", ftSmallint},          {"CodProd", ftString, 5},
                         {"Numero", ftString, 3},          {"lkProd01_Descr", ftString, 80},
                         {"lkProd01_Refe", ftString, 30},  {"lkProd01_Un", ftString, 1},
                         {"lkProd01_Ncm", ftString, 8},    {"lkProd01_Ncm_Cest", ftString, 7},
                         {"lkProd01_Sit_Trib", ftString, 4}, {"lkProd01_ProdIcm", ftFloat},
                         {"lkProd01_Icmi", ftFloat},       {"lkProd01_Icm_Recucao", ftFloat},
                         {"lkProd01NcmTaxa_Fcp", ftCurrency}, {"lkQtda01_CodBarra", ftString, 20},
                         {"Qtdade", ftFloat},              {"Preco", ftCurrency},
                         {"PrecoTotal", ftCurrency},       {"Preco_Bruto", ftCurrency},
                         {"Pro", ftBoolean},               {"PCusto", ftFloat}});
}

// The two fillers cover different columns: the open sale gives the Tef ones and leaves TipoDoc
// blank, the stored order gives TipoDoc and leaves the Tef ones blank. Neither sets
// lkCredenciadoraCNPJ.
void CupomTabelas_CriarRece01(TMemDataSet& pCds)
{
    pCds.CriarComCampos({{"Pedido", ftString, 10},
                         {"Parcela", ftString, 3},
                         {"Dta_Venci", ftDate},
                         {"TefTipoDaTransacao", ftString, 2},
                         {"TefNomeBandeiraCartao", ftString, 60},
                         {"TipoDoc", ftString, 2},
                         {"lkTipoDoc_Descricao", ftString, 30},
                         {"Retorno30", ftString, 90},
                         {"Vl_Devi", ftCurrency},
                         {"lkCredenciadoraCNPJ", ftString, 18}});
}

void CupomTabelas_CriarRece01CplTEF(TMemDataSet& pCds)
{
    pCds.CriarComCampos({{"Pedido", ftString, 10}, {"Parcela", ftString, 3}, {"Valor", ftString, 1999}});
}

// The parts of the lines under a benefit program, filled by TVendasConvenios::ItemAdicionar; a
// column renamed here must be renamed there and in the refusal message that reads the table.
void CupomTabelas_CriarTmpMovi01(TMemDataSet& pCds)
{
    pCds.CriarComCampos({{"Codigo", ftString, 8},          {"CodProd", ftString, 5},
                         {"Numero", ftString, 3},          {"CodBarra", ftString, 18},
                         {"TblProd01_Descr", ftString, 80}, {"TblProd01_ControlarLote", ftString, 1},
                         {"IdLote", ftString, 1},          {"Qtdade", ftFloat},
                         {"Preco", ftCurrency},            {"PrecoTotal", ftCurrency},
                         {"Preco_Bruto", ftCurrency},      {"Promocao", ftCurrency},
                         {"PCusto", ftCurrency},           {"Param_Desc_Prod_Max", ftCurrency},
                         {"Pro", ftBoolean},               {"Vitalink", ftBoolean},
                         {"Ambiente", ftString, 20}});
    // Labels can be set only once the fields exist, hence after the table is created.
    pCds.FieldByName("CodBarra").DisplayLabel("EAN");
    pCds.FieldByName("TblProd01_Descr").DisplayLabel("Produto");
    pCds.FieldByName("Qtdade").DisplayLabel("Qt.");
}

// Appends one row per coupon line, in coupon order, reading the texts of the grid and not its
// numeric values. NroItem and PCusto are not set here.
void CupomTabelas_Movi01DoCupom(const TCupomFiscal& pCupom, TMemDataSet& t, const std::string& pPedido)
{
    cadastros::TDmMasterProd01Qtda01* dm = cadastros::DmMasterProd01Qtda01;
    for (int i = 0; i < pCupom.Count(); ++i) {
        const auto c = [&](int col) { return pCupom.Texto(i, col); };
        const std::string codigo = c(ccCodigo);
        t.Append();
        t.FieldByName("Pedido").AsString(pPedido);
        // The joined code is cut by position, five characters and then three: "00012003" gives
        // product "00012" and number "003".
        t.FieldByName("CodProd").AsString(core::TextoCopia(codigo, 1, 5));
        t.FieldByName("Numero").AsString(core::TextoCopia(codigo, 6, 3));
        t.FieldByName("lkProd01_Descr").AsString(c(ccDescricao));
        // "2" when the unit's short text is not in the store's list.
        std::string un = "2";
        // The lookup moves the units data set to the row found, and the next line reads the code
        // from there. A missing module or a closed data set leaves the default.
        if (dm && dm->CdsProd01_UN.Active() && dm->LocalizaCdsProd01Un_DescrAbrevToUn(c(ccUn)))
            un = dm->CdsProd01_UNUN().AsString();
        t.FieldByName("lkProd01_Un").AsString(un);
        t.FieldByName("lkProd01_Refe").AsString("");
        t.FieldByName("lkProd01_Ncm").AsString(c(ccNcm));
        t.FieldByName("lkProd01_Ncm_Cest").AsString(c(ccNcmCest));
        t.FieldByName("lkQtda01_CodBarra").AsString(c(ccEan));
        t.FieldByName("lkProd01_Sit_Trib").AsString(c(ccCst));
        // The 0 is the value taken when the text of the cell is not a number.
        t.FieldByName("lkProd01_ProdIcm").AsFloat(core::TextoParaFloatPadrao(c(ccProdIcm), 0));
        t.FieldByName("lkProd01_Icmi").AsFloat(core::TextoParaFloatPadrao(c(ccIcmi), 0));
        t.FieldByName("lkProd01_Icm_Recucao").AsFloat(core::TextoParaFloatPadrao(c(ccIcmReducao), 0));
        t.FieldByName("lkProd01NcmTaxa_Fcp").AsCurrency(core::StrParaCurrency(c(ccNcmTaxaFcp)));
        const Currency q = core::StrParaCurrency(c(ccQt));
        // The sign of the quantity becomes the type and the quantity itself is stored positive: -2
        // gives type "5" with 2, and 2 gives type "1" with 2. A quantity of 0 also falls under
        // "5".
        t.FieldByName("Tipo").AsString(q <= Currency() ? "5" : "1");
        t.FieldByName("Qtdade").AsFloat((q < Currency() ? -q : q).ToDouble());
        const Currency preco = core::StrParaCurrency(c(ccVlUni));
        const Currency bruto = core::StrParaCurrency(c(ccVenda));
        t.FieldByName("Preco").AsCurrency(preco);
        // Copied from the cell and not worked out again, so it keeps the rounding and the sign
        // that the coupon shows.
        t.FieldByName("PrecoTotal").AsCurrency(core::StrParaCurrency(c(ccVlTotal)));
        // The gross price is not allowed below the price charged: 10.00 in the sale column with
        // 12.00 charged stores 12.00, so the row never shows a negative discount.
        t.FieldByName("Preco_Bruto").AsCurrency(bruto >= preco ? bruto : preco);
        t.FieldByName("Pro").AsBoolean(c(ccPro) == "X");
        t.Post();
    }
}

namespace {

// Adds the amount to the payment row of the same key, or to a new one numbered by the rows before it.
void CupomTabelas_Rece01Agrupar(TMemDataSet& t, const char* pCampoChave, const std::string& pChave,
                                const std::string& pRetorno30, const std::function<void()>& pNovaLinha,
                                Currency pValor)
{
    // The key is the pair of the given field and Retorno30, so two payments of one kind with
    // different returns stay in separate rows.
    if (t.Locate(std::string(pCampoChave) + ";Retorno30", {TValor(pChave), TValor(pRetorno30)}, 0)) {
        t.Edit();
    } else {
        // Counted before the Append, so the first row of an empty table is "0". Parcela here
        // numbers the grouped rows, not the installments: cash 30.00 and two card payments of
        // 50.00 with the same return give row "0" with 30.00 and row "1" with 100.00.
        const int linhas = t.RecordCount();
        t.Append();
        t.FieldByName("Parcela").AsString(IntToStr(linhas));
        // The callback must write the key field and Retorno30 with the same values that were
        // searched, or the next payment of the kind would not find this row.
        pNovaLinha();
    }
    // On a new row the amount is still blank and reads as 0, so one line serves both the first
    // payment and the later ones.
    t.FieldByName("Vl_Devi").AsCurrency(t.FieldByName("Vl_Devi").AsCurrency() + pValor);
    t.Post();
}

} // namespace

// Groups by the name of the document kind, since the kind's code is not filled from this source.
// It walks the installments from the first and leaves their cursor at the end.
void CupomTabelas_Rece01DasParcelas(TMemDataSet& o, TMemDataSet& t, const std::string& pPedido)
{
    for (o.First(); !o.Eof(); o.Next())
        CupomTabelas_Rece01Agrupar(
            t, "lkTipoDoc_Descricao", o.FieldByName("NomeTipoDoc").AsString(), o.FieldByName("Retorno30").AsString(),
            [&] {
                t.FieldByName("Pedido").AsString(pPedido);
                // Set only when the row is created, so a grouped row keeps the due date and card
                // data of its first installment.
                t.FieldByName("Dta_Venci").Value(o.FieldByName("Vencimento").Value());
                t.FieldByName("TefNomeBandeiraCartao").AsString(o.FieldByName("TefNomeBandeiraCartao").AsString());
                t.FieldByName("TefTipoDaTransacao").AsString(o.FieldByName("TefTipoDaTransacao").AsString());
                t.FieldByName("lkTipoDoc_Descricao").AsString(o.FieldByName("NomeTipoDoc").AsString());
                t.FieldByName("Retorno30").AsString(o.FieldByName("Retorno30").AsString());
            },
            o.FieldByName("Valor").AsCurrency());
}

// The counters and sums in tt are added to and not reset, so the caller must pass them zeroed; the
// list of exchanges is emptied here.
TCupomTabelaLeitura CupomTabelas_Movi01Abrir(TIBCConnection& pBanco, const std::string& pPedido,
                                             const TCupomTabelasOnde& pOnde, TMemDataSet& t, TCupomTotais& tt,
                                             std::vector<TCupomTroca>& pTrocas)
{
    pTrocas.clear();
    // Lines of orders that have this one as their origin come too, within the same store. The
    // inner joins drop a line whose product or number has no record, while a missing tax rate only
    // leaves the rate blank. At most one rate period per NCM and state may cover the day, or the
    // line would come twice. An order without a date uses the day in pOnde, with its time cut off
    // by the floor.
    TIBCQuery q(pBanco);
    // The FCP rate of the sale's day: a reprint shows what the sale charged.
    if (!core::Sql_Abrir(q,
                         "select m.Pedido, m.Tipo, m.NroItem, m.CodProd, m.Numero, m.Qtdade, m.Preco, m.Preco_Bruto,\r\n"
                         "       m.PCusto, p.Descr as lkProd01_Descr, p.Refe as lkProd01_Refe, p.Un as lkProd01_Un,\r\n"
                         "       p.Ncm as lkProd01_Ncm, p.Sit_Trib as lkProd01_Sit_Trib, p.ProdIcm as lkProd01_ProdIcm,\r\n"
                         "       p.Icmi as lkProd01_Icmi, p.Icm_Recucao as lkProd01_Icm_Recucao,\r\n"
                         "       q.CodBarra as lkQtda01_CodBarra, n.Cest as lkProd01_Ncm_Cest,\r\n"
                         "       pnt.Fcp as lkProd01NcmTaxa_Fcp\r\n"
                         "from Movi01 m\r\n"
                         "inner join Prod01 p on (p.CodProd = m.CodProd)\r\n"
                         "inner join Qtda01 q on (q.CodProd = m.CodProd and q.Numero = m.Numero)\r\n"
                         "left join Prod01_Ncm n on (n.Ncm = p.Ncm)\r\n"
                         "left join Pedi01 v on (v.Pedido = :PEDIDO)\r\n"
                         "left join Prod01_NcmTaxa pnt on (pnt.Ncm = p.Ncm and pnt.UF = :UF\r\n"
                         "     and cast(coalesce(v.Data, :HOJE) as date) between pnt.VigenciaInicio and pnt.VigenciaFim)\r\n"
                         "where (m.Pedido = :PEDIDO or m.PedidoOrigem = :PEDIDO) and (m.Loja = :LOJA)\r\n"
                         "order by m.NroItem, p.Descr",
                         {{"PEDIDO", TValor(pPedido)},
                          {"UF", TValor(pOnde.Uf)},
                          {"HOJE", TValor::Data(std::floor(pOnde.Hoje))},
                          {"LOJA", TValor(pOnde.Loja)}}))
        return ctFalhou;
    // Tested before the loop, so an order without lines leaves the table and the totals untouched.
    if (q.Eof()) {
        q.Close();
        return ctVazia;
    }
    for (; !q.Eof(); q.Next()) {
        const Currency preco = q.FieldByName("Preco").AsCurrency(), bruto = q.FieldByName("Preco_Bruto").AsCurrency();
        const double qt = q.FieldByName("Qtdade").AsFloat();
        const std::string tipo = q.FieldByName("Tipo").AsString();
        t.Append();
        // Copies the columns that both sides have; a field of the query with no column in the
        // table is passed over.
        for (int f = 0; f < q.FieldCount(); ++f)
            if (TField* alvo = t.FindField(q.Fields(f).FieldName()))
                alvo->Value(q.Fields(f).Value());
        // Rounded to cents line by line, before summing: 0.35 at 9.99 is 3.4965 and counts as
        // 3.50.
        const Currency total = Currency::DeDouble(core::MultiplicaArredondando(2, qt, preco.ToDouble()));
        t.FieldByName("PrecoTotal").AsCurrency(total);
        t.Post();
        // Lines of type "5" stay out of the split between promotion and normal price, but still
        // enter the general totals below.
        if (tipo != "5") {
            // A price other than the gross one marks a promotion, except a price of 0, which goes
            // to the normal side with a total of 0 and is counted as a gift below. The counters
            // count lines, not units: 2 units at 8.00 with a gross of 10.00 add 1 line and 16.00
            // to the promotion.
            if (preco != bruto && preco != Currency()) {
                if (qt > 0)
                    ++tt.TotalDaQtLnSoPromo;
                tt.TotalDoCupomSoPromocao += total;
            } else {
                if (qt > 0)
                    ++tt.TotalDaQtLnSoNormal;
                tt.TotalDoCupomSoNormal += total;
            }
            if (preco == Currency())
                ++tt.TotalDaQtLnBrinde;
        }
        tt.TotalDoCupomPromocao += total;
        // The same quantity at the gross price. For 2 units at 8.00 with a gross of 10.00 it adds
        // 20.00 against 16.00 charged.
        tt.TotalDoCupomNormal += Currency::DeDouble(core::MultiplicaArredondando(2, qt, bruto.ToDouble()));
        tt.TotalDaQuantidade += Currency::DeDouble(qt);
        tt.TotalDoCupom += total;
        // Exchanged items are also listed apart, under the joined code of product and number, with
        // their total, price and quantity as read.
        if (tipo == "5")
            pTrocas.push_back({q.FieldByName("CodProd").AsString() + q.FieldByName("Numero").AsString(),
                               q.FieldByName("lkProd01_Descr").AsString(), total, preco, qt});
    }
    q.Close();
    // Taken from the finished sums, so it must follow the loop: 20.00 gross less 16.00 charged
    // gives 4.00. The gross value of a gift falls into it in full, as its price is 0.
    tt.TotalDoDescPorPromo = tt.TotalDoCupomNormal - tt.TotalDoCupomPromocao;
    return ctLida;
}

// Brings the payments of the order and of orders that have it as their origin, and groups them by
// the kind's code, which a stored payment has. A kind missing from Tipo_Doc keeps its row, with a
// blank description.
TCupomTabelaLeitura CupomTabelas_Rece01Abrir(TIBCConnection& pBanco, const std::string& pPedido, TMemDataSet& t)
{
    TIBCQuery q(pBanco);
    if (!core::Sql_Abrir(q,
                         "select r.Pedido, r.Parcela, r.Dta_Venci, r.TipoDoc, r.Retorno30, r.Vl_Devi,\r\n"
                         "       td.Descricao as lkTipoDoc_Descricao\r\n"
                         "from Rece01 r\r\n"
                         "left join Tipo_Doc td on (td.Codigo = r.TipoDoc)\r\n"
                         "where (r.Pedido = :PEDIDO)\r\n"
                         "   or (r.Pedido in (select p.Pedido from Pedi01 p where p.PedidoOrigem = :PEDIDO))\r\n"
                         "order by r.Pedido, r.Parcela",
                         {{"PEDIDO", TValor(pPedido)}}))
        return ctFalhou;
    if (q.Eof()) {
        q.Close();
        return ctVazia;
    }
    for (; !q.Eof(); q.Next())
        CupomTabelas_Rece01Agrupar(
            t, "TipoDoc", q.FieldByName("TipoDoc").AsString(), q.FieldByName("Retorno30").AsString(),
            [&] {
                // A row that groups several payments keeps the order and due date of the first,
                // and the query's sort by order and installment decides which that is.
                t.FieldByName("Pedido").AsString(q.FieldByName("Pedido").AsString());
                t.FieldByName("Dta_Venci").Value(q.FieldByName("Dta_Venci").Value());
                t.FieldByName("TipoDoc").AsString(q.FieldByName("TipoDoc").AsString());
                t.FieldByName("lkTipoDoc_Descricao").AsString(q.FieldByName("lkTipoDoc_Descricao").AsString());
                t.FieldByName("Retorno30").AsString(q.FieldByName("Retorno30").AsString());
            },
            q.FieldByName("Vl_Devi").AsCurrency());
    q.Close();
    return ctLida;
}

TCupomTabelaLeitura CupomTabelas_Rece01CplTEFAbrir(TIBCConnection& pBanco, const std::string& pPedido,
                                                   TMemDataSet& t)
{
    // Emptied before the query, so after a failure the table holds no rows of an earlier order.
    t.EmptyTable();
    TIBCQuery q(pBanco);
    if (!core::Sql_Abrir(q, financeiro::Rece01Cpl_SqlConsulta(pPedido, "", financeiro::rcTef, "Cupom"), true))
        return ctFalhou;
    // Noted before the copy, because the copy reads the query's rows and its position afterwards
    // no longer tells whether there were any.
    const bool achou = !q.Eof();
    t.AcrescentarDe(q);
    q.Close();
    return achou ? ctLida : ctVazia;
}

} // namespace vendas
