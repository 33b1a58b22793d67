// uFecharVendaItens.cpp
#include "fechamento/uFecharVendaItens.h"
#include "fechamento/uFecharVendaPedido.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaNumeros.h"
#include "estado/EmpresaPerfil.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/uCupomFiscal.h"
#include "vendas/uFrmVendasProduto.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>
#include <cmath>

namespace fechamento {

namespace {

// Rows store the quantity without its sign and let the type carry the direction: a returned item
// of -2 is written as 2 with type "5".
Currency ItemAbsoluto(Currency c)
{
    return c < Currency() ? -c : c;
}

// A figure DeDouble refuses by throwing becomes 0, so one bad rate or benefit price does not stop
// the save.
Currency ItemDeReal(double v)
{
    try {
        return Currency::DeDouble(v);
    } catch (const std::exception&) {
        return Currency();  // unreadable counts as 0
    }
}

TValor DiaDoItem(TDateTime d)
{
    // The whole part of a TDateTime is the day and the fraction the time, so 45000.75 is stored as
    // 45000.
    return TValor::Data(std::floor(d));
}

TDateTime DataDosItens(const TFecharVendaCabecalho& c)
{
    // A rental hand-over keeps the date its order already has; other sales take the session's
    // date.
    return c.TipoTela == "LocacaoLocacao" ? c.Pedi01Data : TDateTime(shell::vDataHoje);
}

std::string UFDaLoja()
{
    // A store number past the end of the table reads the last entry and a negative one reads the
    // first, instead of at() throwing.
    const size_t loja = size_t(std::clamp(shell::vCfg_LojaNum, 0, int(shell::vLoja01_UF.size()) - 1));
    return shell::vLoja01_UF.at(loja);
}

std::string ItemCfopDe(const TFecharVendaCabecalho& c, const std::string& marca, const std::string& cst)
{
    // Calling an unset std::function throws, so a header without the rule gives an empty CFOP
    // here.
    return c.ItemCfop ? c.ItemCfop(marca, cst) : std::string();
}

} // namespace

// Commission and price table of the rows of one product (Movi01AtualizarComissaoETabela).
bool ComissaoETabelaAtualizar(TIBCQuery& q, const TFecharVendaCabecalho& c, const std::string& pedido,
                              const std::string& tipo, const TFecharVendaItem& item)
{
    // The commission piece below ends in a comma, so an IdTab assignment must always follow it;
    // that is why the branch without a table still writes Null.
    std::string sql = " update movi01 m set ";
    if (shell::vPar_Venda_TipoComissao == 1)
        sql += " m.ipi=(select p1.COMISSAO from prod01 p1 where p1.codprod=m.codprod), ";
    // The key has no item number: two lines of the same product, number and type are both updated
    // on each call. That does no harm while the values depend only on the product and the header,
    // but a value particular to one line can't be added here.
    core::TSqlParametros p{{"PEDIDO", pedido}, {"TIPO", tipo}, {"CODPROD", item.CodProd}, {"NUMERO", item.Numero}};
    if (c.IdTab > 0) {
        // Items outside that table get null.
        sql += "IdTab=( select ptpi.idtab from Prod01_TabPrecoItem ptpi where (ptpi.idtab=:IDTAB)"
               " and (ptpi.CodProd=m.codprod) ) ";
        // IDTAB is bound only in this branch, the one whose SQL names it.
        p.push_back({"IDTAB", c.IdTab});
    } else {
        sql += "IdTab=Null";
    }
    // The product kept out of the index choice (|| ''): the row is found among the order's, never by walking the
    // product's whole history.
    sql += " where (m.pedido = :PEDIDO) and (m.tipo = :TIPO) \r\n"
           "   and (m.codprod || '' = :CODPROD) and (m.numero || '' = :NUMERO) ";
    return core::Sql_Executar(q, sql, p, true, c.FecharNoErro);
}

Currency FecharVendaItens_PrecoNormalizado(double pPreco)
{
    // A hair of tolerance: 1.2345 read as 1.23449999... is four decimals, not five.
    const double decimilesimos = std::ceil(pPreco * 10000.0 - 1e-6);
    // DeBruto takes the count of ten-thousandths: 1.23451 gives 12345.1, raised to 12346, which is
    // 1.2346. For 1.2345 the product is 12345 give or take a float error, and the tolerance keeps
    // it there.
    return Currency::DeBruto(int64_t(decimilesimos));
}

std::string FecharVendaItens_Tipo(Currency pQtdade, bool pConsignado)
{
    // A quantity of 0 also falls through to "5"; the writers of the sales screen and of the quote
    // skip such items before a row is written. A returned item is "5" even in a consignment.
    if (pQtdade > Currency())
        return pConsignado ? "K" : "1";
    return "5";
}

std::string FecharVendaItens_Origem(Currency pQtdade)
{
    // Uses the same test as FecharVendaItens_Tipo, so the origin "T5" and the type "5" go together
    // on a row.
    return pQtdade > Currency() ? std::string() : std::string("T5");
}

TMovi01ItemValores FecharVendaItens_Valores(const TFecharVendaCabecalho& c, const TFecharVendaItem& item)
{
    TMovi01ItemValores v;
    v.Tipo = FecharVendaItens_Tipo(item.Qtdade, c.Consignado);
    v.Origem = FecharVendaItens_Origem(item.Qtdade);
    v.Qtdade = ItemAbsoluto(item.Qtdade);
    // The discount is per unit and the price is raised by the same amount, so price less discount
    // is still what the customer pays. With a maximum of 10.00, a net price of 8.00 and an item
    // price of 8.00, the row gets discount 2.00 and price 10.00. Without a benefit program both
    // figures are 0 and the price stays.
    v.Desconto = ItemDeReal(item.ConvPmc) - ItemDeReal(item.ConvPrecoLiq);
    v.Preco = item.Preco + v.Desconto;
    v.AliqIcms = ItemDeReal(c.ForaDoEstado ? item.Icmi : item.ProdIcm);
    // The CST must be settled before the CFOP below, which is chosen by the resolved code and not
    // by the product's own.
    v.Cst = vendas::Vendas_RetornaCst(item.Cst, c.ClienteIsento);
    v.Cfop = ItemCfopDe(c, shell::vCfg_POSSUI_IF == "S" ? "-" : "", v.Cst);
    return v;
}

std::vector<Currency> FecharVendaItens_PrecosGravados(const TFecharVendaCabecalho& pCab,
                                                      const std::vector<TFecharVendaItem>& pItens)
{
    // Items of quantity 0 get an entry too, so the indexes match pItens. Preco is read as it
    // stands now: with wholesale prices the result matches the rows only after GravaItensDaVenda
    // has normalised the items.
    std::vector<Currency> precos;
    for (const TFecharVendaItem& i : pItens)
        precos.push_back(FecharVendaItens_Valores(pCab, i).Preco);
    return precos;
}

shell::TMovi01Item FecharVendaItens_Movi01(const std::string& pPedido, int pNroItem, TDateTime pData,
                                           const TFecharVendaItem& item, const TMovi01ItemValores& v)
{
    shell::TMovi01Item m;
    m.Pedido = pPedido;
    m.PedidoOrigem = v.Origem;
    m.Ambiente = item.Ambiente;
    m.CST = v.Cst;
    m.Cfop = v.Cfop;
    m.Loja = shell::vCfg_LOJA;
    m.Tipo = v.Tipo;
    m.NroItem = pNroItem;
    m.CodProd = item.CodProd;
    m.Numero = item.Numero;
    m.Dta_Ped = pData;
    // Quantity, price, type and discount come from v, not from item: item.Qtdade still has its
    // sign and item.Preco lacks the benefit-program raise.
    m.Qtdade = m.QtdadeSol = v.Qtdade;
    m.Preco = v.Preco;
    m.PCusto = item.Custo;
    m.Preco_Bruto = item.Venda;
    m.Desconto = v.Desconto;
    // Custo takes the stock figure, while the product's cost goes to PCusto above; the two are not
    // interchangeable.
    m.Custo = item.CustoEstoque;
    m.Aliq_Icms = v.AliqIcms;
    m.IdLote = item.IdLote;
    m.IdPrescritor = item.Prescritor;
    m.Cid = item.Cid;
    m.NNotifMed = item.NNotifMed;
    m.DPrescrMed = item.DPrescrMed;
    m.UsoProlongado = item.UsoProlongado;
    m.PedidoTroca = item.PedidoTroca;
    m.ProdPai = item.ProdPai;
    // The resolved text wins; an item without one stores its letter.
    m.DescontoTipo = item.DescontoTipoTexto.empty() ? item.DescontoTipo : item.DescontoTipoTexto;
    m.PromoIni = item.PromoIni;
    m.PromoFim = item.PromoFim;
    m.CodUsr_EstAut = item.CodUsr_EstAut;
    return m;
}

bool GravaItensDaVenda(TIBCQuery& q, const TFecharVendaCabecalho& c, const std::string& pPedido,
                       std::vector<TFecharVendaItem>& pItens)
{
    // This step comes before the rows because FecharVendaItens_Valores below reads the normalised
    // prices. With header gross 100.00, discount 10.00 and item totals adding up to 100.03, gross
    // becomes 100.03 and discount 10.03, leaving the net at 90.00.
    if (shell::vLojaMod_Prod01UsarPrecoAtacado) {
        Currency soma;
        for (TFecharVendaItem& item : pItens) {
            // Under this profile prices keep their value, but the totals are still summed and the
            // header is still corrected.
            if (!estado::Empresa_Perfil("ZQK"))
                item.Preco = FecharVendaItens_PrecoNormalizado(item.Preco.ToDouble());
            soma += item.Total;
        }
        // The gross follows the items; the discount the header was written with takes the difference, so the
        // net stays what the cashier was shown (agreement, credit, marketing and freight included).
        if (!core::Sql_Executar(q, "update Pedi01 p set p.Bruto=:BRUTO, p.Desconto=:DESCONTO\r\nwhere (p.pedido=:PEDIDO)",
                                {{"BRUTO", soma}, {"DESCONTO", soma - c.Bruto + FecharVenda_Desconto(c)}, {"PEDIDO", pPedido}},
                                true, c.FecharNoErro))
            return false;
    }
    const TDateTime data = DataDosItens(c);
    for (size_t i = 0; i < pItens.size(); ++i) {
        const TFecharVendaItem& item = pItens[i];
        // A skipped item still uses up its number: with the second of three at quantity 0, the
        // rows are numbered 1 and 3, their positions in pItens.
        if (item.Qtdade == Currency())
            continue;
        const TMovi01ItemValores v = FecharVendaItens_Valores(c, item);
        const shell::TMovi01Item m = FecharVendaItens_Movi01(pPedido, int(i) + 1, data, item, v);
        // The row must exist before its commission and table are updated, and the update finds it
        // by the same v.Tipo. On false the rows already written stay pending for the caller to
        // roll back.
        if (!shell::Movi01_Incluir(q, m) || !ComissaoETabelaAtualizar(q, c, pPedido, v.Tipo, item))
            return false;
    }
    return true;
}

bool GravaItensUpdateBTo1(TIBCQuery& q, const TFecharVendaCabecalho& c, const std::string& pPedido,
                          std::vector<TFecharVendaItem>& pItens)
{
    // Without the delete the order would hold its earlier items beside the new ones. Both steps
    // share the caller's transaction, so a rollback brings the deleted rows back.
    if (!core::Sql_Executar(q, "delete from movi01 m \r\nwhere (m.pedido=:PEDIDO)\r\n  and (m.Tipo in ('B','1','5'))",
                            {{"PEDIDO", pPedido}}, true, c.FecharNoErro))
        return false;
    return GravaItensDaVenda(q, c, pPedido, pItens);
}

bool GravaItensDaVendaJux(TIBCQuery& q, const TFecharVendaCabecalho& c, const std::string& pPedido,
                          const std::vector<TFecharVendaItem>& pItens)
{
    const bool orcamento = c.TipoTelaChamador == "Orcamento";
    for (const TFecharVendaItem& item : pItens) {
        if (item.Qtdade == Currency())
            continue;
        // A quote passes false for the consignment, so its items are "1" or "5" and never "K"; for
        // other callers the type is "B".
        const std::string tipo = orcamento ? FecharVendaItens_Tipo(item.Qtdade, false) : "B";
        // TOTAL is the sale's gross, the same on every call, not the item's total. The price goes
        // in with two decimals, unlike the sales screen's rows.
        if (!core::Sql_Executar(q,
                                "execute procedure INCLUIR_ITEM(:PEDIDO, :CODPROD, :NUMERO, :LOJA, :PRECO, :TIPO,"
                                " :QTDADE, 0, :DATA, :PCUSTO, '', 0, 0, 0, :TOTAL)",
                                {{"PEDIDO", pPedido},
                                 {"CODPROD", item.CodProd},
                                 {"NUMERO", item.Numero},
                                 {"LOJA", shell::vCfg_LOJA},
                                 {"PRECO", core::ArredondaCurr(item.Preco, 2)},
                                 {"TIPO", tipo},
                                 {"QTDADE", ItemAbsoluto(item.Qtdade)},
                                 {"DATA", DiaDoItem(shell::vDataHoje)},
                                 {"PCUSTO", item.Custo},
                                 {"TOTAL", c.Bruto}},
                                true, c.FecharNoErro))
            return false;
    }
    return true;
}

bool GravaItensDaVendaManual(TIBCQuery& q, const TFecharVendaCabecalho& c, const std::string& pPedido,
                             const std::vector<TFecharVendaItem>& pItens)
{
    std::string ufCliente;
    // The state is read from the customer's record here; the header's ClienteUF and ForaDoEstado
    // are not used for a manual sale.
    if (!core::Sql_Abrir(q, "select UF from CLIE01 where CODCLIE=:CODCLIE", {{"CODCLIE", c.CodClie}}, false, true))
        return false;
    if (!q.Eof())
        ufCliente = Trim(q.FieldByName("UF").AsString());
    q.Close();
    // An unknown customer or a blank state counts as in-state. With the store in SP, a customer in
    // RJ takes the ICMI rate and one without a state takes PRODICM.
    const bool foraDoEstado = !ufCliente.empty() && ufCliente != UFDaLoja();
    for (const TFecharVendaItem& item : pItens) {
        const std::string tipo = item.Qtdade > Currency() ? "1" : "5";
        const Currency qt = ItemAbsoluto(item.Qtdade);
        if (!shell::Movi01_InserirBasico(q, pPedido, FecharVendaItens_Origem(item.Qtdade), "", item.CodProd,
                                         item.Numero, shell::vCfg_LOJA, tipo, shell::vDataHoje, qt, qt,
                                         core::ArredondaCurr(item.Preco, 2), item.Custo, item.Venda, Currency(),
                                         Currency(), ""))
            return false;
        // The product's rate, situation and commission (Movi01AtualizarFiscalManual).
        if (!core::Sql_Abrir(q, "select ICMI, PRODICM, SIT_TRIB, COMISSAO from PROD01 where CODPROD=:CODPROD",
                             {{"CODPROD", item.CodProd}}, false, true))
            return false;
        // A product not found leaves rate and commission at 0 and the CST empty, and the update
        // below still runs with them.
        Currency aliquota, comissao;
        std::string cst;
        if (!q.Eof()) {
            aliquota = q.FieldByName(foraDoEstado ? "ICMI" : "PRODICM").AsCurrency();
            cst = q.FieldByName("SIT_TRIB").AsString();
            comissao = q.FieldByName("COMISSAO").AsCurrency();
        }
        q.Close();
        std::string sql = " update movi01 m set CST=:CST, ALIQ_ICMS=:ALIQ, CFOP=:CFOP";
        core::TSqlParametros p{{"CST", cst}, {"ALIQ", aliquota}, {"CFOP", ItemCfopDe(c, "", cst)}};
        // The column and its parameter are added together, so the SQL and the list stay matched.
        if (shell::vPar_Venda_TipoComissao == 1) {
            sql += ", m.ipi=:IPI";
            p.push_back({"IPI", comissao});
        }
        // The || '' keeps product and number out of the index choice, for the reason given in
        // ComissaoETabelaAtualizar.
        sql += " where m.pedido=:PEDIDO and m.tipo=:TIPO \r\n"
               "   and m.codprod || ''=:CODPROD and m.numero || ''=:NUMERO";
        p.insert(p.end(), {{"PEDIDO", pPedido}, {"TIPO", tipo}, {"CODPROD", item.CodProd}, {"NUMERO", item.Numero}});
        if (!core::Sql_Executar(q, sql, p, true, c.FecharNoErro))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- item sources

std::vector<TFecharVendaItem> FecharVendaItens_DoCupom(const vendas::TCupomFiscal& pCupom)
{
    std::vector<TFecharVendaItem> itens;
    itens.reserve(size_t(pCupom.Count()));
    for (int i = 0; i < pCupom.Count(); ++i) {
        const vendas::TCupomLinha& l = pCupom.Linha(i);
        TFecharVendaItem it;
        it.CodProd = l.CodProd();
        it.Numero = l.Numero();
        it.Descricao = l.Descricao;
        // The sign is kept: it later decides type and origin.
        it.Qtdade = l.Qtdade;
        it.Preco = l.Preco;
        it.Total = l.Total;
        it.Venda = l.Venda;
        it.Promocao = l.Promocao;
        it.Custo = l.Custo;
        it.Ambiente = l.Ambiente;
        it.ProdIcm = l.ProdIcm;
        it.Icmi = l.Icmi;
        it.Cst = l.Cst;
        it.ConvPmc = l.ConvPmc;
        it.ConvPrecoLiq = l.ConvPrecoLiq.ToDouble();
        it.IdLote = l.IdLote;
        it.Prescritor = l.Prescritor;
        it.Cid = l.Cid;
        it.NNotifMed = l.NNotifMed;
        it.DPrescrMed = l.DPrescrMed;
        it.UsoProlongado = l.UsoProlongado;
        it.PedidoTroca = l.PedidoTroca;
        it.ProdPai = l.ProdPai;
        // DescontoTipoTexto, the promotion period, CodUsr_EstAut and CustoEstoque are not filled
        // here; unless the caller sets them, the row stores the letter and the defaults.
        it.DescontoTipo = l.DescontoTipo;
        itens.push_back(std::move(it));
    }
    return itens;
}

std::vector<TFecharVendaItem> FecharVendaItens_DaVendaManual(TDataSet& pCdsTmpMovi01)
{
    std::vector<TFecharVendaItem> itens;
    // The table may stand on any row, so the walk starts at the first; it leaves the cursor at the
    // end.
    pCdsTmpMovi01.First();
    while (!pCdsTmpMovi01.Eof()) {
        TFecharVendaItem it;
        it.CodProd = pCdsTmpMovi01.FieldByName("CodProd").AsString();
        it.Numero = pCdsTmpMovi01.FieldByName("Numero").AsString();
        it.Qtdade = pCdsTmpMovi01.FieldByName("Qtdade").AsCurrency();
        it.Preco = pCdsTmpMovi01.FieldByName("Preco").AsCurrency();
        it.Venda = pCdsTmpMovi01.FieldByName("Preco_Bruto").AsCurrency();
        it.Custo = pCdsTmpMovi01.FieldByName("PCusto").AsCurrency();
        // TotalPreco is optional: a table without that column leaves Total at 0.
        if (TField* total = pCdsTmpMovi01.FindField("TotalPreco"))
            it.Total = total->AsCurrency();
        itens.push_back(std::move(it));
        pCdsTmpMovi01.Next();
    }
    return itens;
}

} // namespace fechamento
