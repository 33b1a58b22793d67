/*
 * Reads the items of a saved order from the database, turns each into an entry for the coupon
 * list, and marks the order as open on a till. PedidoItens_Ler fills plain records in one query,
 * so the later steps work on memory alone. The stock count over those records tells the caller
 * whether an authoriser is needed, and that name then goes into PedidoItem_ParaCupom. The
 * conversion builds the item code, settles price and promotion, and signs the quantity. The mark
 * on the order is a separate step with its own transaction scope.
 */
#include "vendas/uVendasPedidoCarregar.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/sistema/SysUtils.h"
#include "vendas/uFrmVendasProduto.h"
#include <cmath>

namespace vendas {

bool PedidoItens_Ler(TIBCConnection& pBanco, const std::string& pPedido, const TPedidoItensOnde& pOnde,
                     std::vector<TPedidoItemLido>& pItens)
{
    // Emptied before anything can fail, so a false result never leaves items of an earlier order
    // in the list.
    pItens.clear();
    // The column comes from the fixed list of stores, never from what was typed.
    const std::string estoque = Vendas_ColunaEstoque(pOnde.LojaNum);
    // The column name is joined into the SQL text below, so without one the statement could not be
    // built.
    if (estoque.empty())
        return false;
    TIBCQuery q(pBanco);
    // Product is an inner join, so an order line whose product is not registered is not returned;
    // the left joins keep lines that lack grade, store price, prescription or article. The day is
    // cut to a whole date, since a time of day would put the last day of an FCP validity period
    // past its end.
    if (!core::Sql_Abrir(
            q,
            "select m.CODPROD, m.NUMERO, m.AMBIENTE, m.PEDIDOORIGEM, m.PEDIDOTROCA, m.NROITEM, m.QTDADE, m.PRECO,\r\n"
            "       m.PCUSTO, m.PRECO_BRUTO, m.IDLOTE, m.CODUSR_ESTAUT, m.DESCONTOTIPO, m.PROMOINI, m.PROMOFIM,\r\n"
            "       p.DESCR, p.CONTROLARLOTE, p.REFE, p.UN, p.NCM, p.SIT_TRIB, p.PRODICM, p.ICMI, p.ICM_RECUCAO,\r\n"
            "       p.VENDA, p.PROMOCAO, p.INIPROM, p.FIMPROM, p.PROMOID, p.DESCONTO, p.QTDAEMB, p.MDMEDIO,\r\n"
            "       p.DTEC1, p.REGISTROMS, a.DESCR as ARTIGO, q.CODBARRA, q." + estoque + " as ESTOQUE,\r\n"
            "       n.CEST, (select first 1 t.FCP from PROD01_NCMTAXA t where t.NCM = p.NCM and t.UF = :UF\r\n"
            "          and :DIA between t.VIGENCIAINICIO and t.VIGENCIAFIM) as FCP,\r\n"
            "       lp.VENDA as LPVENDA, lp.PROMOID as LPPROMOID, lp.PROMOCAO as LPPROMOCAO,\r\n"
            "       lp.PROMOCAOINI as LPPROMOINI, lp.PROMOCAOFIM as LPPROMOFIM,\r\n"
            "       r.IDPRESCRITOR, r.CID, r.NNOTIFMED, r.DPRESCRMED, r.USOPROLONGADO, r.FARMREC, r.FARMUSO\r\n"
            "from MOVI01 m\r\n"
            "inner join PROD01 p on (p.CODPROD = m.CODPROD)\r\n"
            "left join QTDA01 q on (q.CODPROD = m.CODPROD and q.NUMERO = m.NUMERO)\r\n"
            "left join PROD01_NCM n on (n.NCM = p.NCM)\r\n"
            "left join PROD01_LOJAPRECO lp on (lp.CODPROD = m.CODPROD and lp.LOJA = :LOJA)\r\n"
            "left join REM_SNGPCITEM r on (r.PEDIDO = m.PEDIDO and r.CODPROD = m.CODPROD and r.NUMERO = m.NUMERO\r\n"
            "     and r.IDLOTE = m.IDLOTE)\r\n"
            "left join PROD01_ARTIGO a on (a.COD_ARTIGO = p.COD_ARTIGO)\r\n"
            "where m.PEDIDO = :PEDIDO and m.LOJA = :LOJA and m.TIPO in ('B', '1', '5')\r\n"
            "order by m.CODPROD, m.NUMERO",
            {{"PEDIDO", TValor(pPedido)},
             {"LOJA", TValor(pOnde.Loja)},
             {"UF", TValor(pOnde.Uf)},
             {"DIA", TValor::Data(std::floor(pOnde.Dia))}},
            true))
        return false;
    const auto s = [&](const char* c) { return q.FieldByName(c).AsString(); };
    const auto m = [&](const char* c) { return q.FieldByName(c).AsCurrency(); };
    const auto f = [&](const char* c) { return q.FieldByName(c).AsFloat(); };
    // Day 0 stands for "no date" from here on; PedidoItem_ParaCupom tests for it.
    const auto dia = [&](const char* c) { return q.FieldByName(c).IsNull() ? 0.0 : q.FieldByName(c).AsDateTime(); };
    // Kept as text so that a null stays empty and can be told from a stored 0.
    const auto numero = [&](const char* c) {
        return q.FieldByName(c).IsNull() ? std::string() : core::FloatParaTexto(q.FieldByName(c).AsFloat());
    };
    for (q.First(); !q.Eof(); q.Next()) {
        TPedidoItemLido i;
        i.CodProd = s("CODPROD");
        i.Numero = s("NUMERO");
        i.Ambiente = s("AMBIENTE");
        i.PedidoOrigem = s("PEDIDOORIGEM");
        i.PedidoTroca = s("PEDIDOTROCA");
        i.IdLote = s("IDLOTE");
        i.CodUsrEstAut = s("CODUSR_ESTAUT");
        i.DescontoTipo = s("DESCONTOTIPO");
        // The same column is read twice: as a double for the stock comparison, and as Currency for
        // the quantity put on the coupon.
        i.Qtdade = f("QTDADE");
        i.Quantidade = m("QTDADE");
        i.Preco = m("PRECO");
        i.PCusto = m("PCUSTO");
        i.PromoIni = dia("PROMOINI");
        i.PromoFim = dia("PROMOFIM");
        i.Descr = s("DESCR");
        i.ControlarLote = s("CONTROLARLOTE");
        i.Refe = s("REFE");
        i.Un = s("UN");
        i.Ncm = s("NCM");
        i.SitTrib = s("SIT_TRIB");
        i.ProdIcm = f("PRODICM");
        i.Icmi = f("ICMI");
        i.IcmReducao = f("ICM_RECUCAO");
        i.Venda = m("VENDA");
        i.Promocao = m("PROMOCAO");
        i.IniProm = dia("INIPROM");
        i.FimProm = dia("FIMPROM");
        // 0 could be a real id, so a null needs a value of its own.
        i.PromoId = q.FieldByName("PROMOID").IsNull() ? -1 : q.FieldByName("PROMOID").AsInteger();
        i.Desconto = f("DESCONTO");
        i.QtdaEmb = f("QTDAEMB");
        i.MdMedio = f("MDMEDIO");
        i.Dtec1 = s("DTEC1");
        i.RegistroMS = s("REGISTROMS");
        i.Artigo = s("ARTIGO");
        i.CodBarra = s("CODBARRA");
        i.Estoque = f("ESTOQUE");
        i.Cest = s("CEST");
        i.Fcp = f("FCP");
        i.LpVenda = m("LPVENDA");
        i.LpPromocao = m("LPPROMOCAO");
        i.LpPromoIni = dia("LPPROMOINI");
        i.LpPromoFim = dia("LPPROMOFIM");
        i.IdPrescritor = s("IDPRESCRITOR");
        i.Cid = s("CID");
        i.NNotifMed = s("NNOTIFMED");
        i.DPrescrMed = q.FieldByName("DPRESCRMED").IsNull() ? "" : core::Data_Texto(dia("DPRESCRMED"));
        i.UsoProlongado = s("USOPROLONGADO");
        i.FarmRec = numero("FARMREC");
        i.FarmUso = numero("FARMUSO");
        pItens.push_back(std::move(i));
    }
    q.Close();
    return true;
}

bool PedidoItem_Devolvido(const TPedidoItemLido& pItem)
{
    return pItem.PedidoOrigem == "T5";
}

bool PedidoItem_SemEstoque(const TPedidoItemLido& pItem)
{
    // Stock equal to the quantity is enough: with 3 in stock, 3 passes and 4 is short. A missing
    // grade row reads as stock 0, and an authoriser of blanks counts as none.
    return pItem.Estoque < pItem.Qtdade && Trim(pItem.CodUsrEstAut).empty();
}

int PedidoItens_SemEstoque(const std::vector<TPedidoItemLido>& pItens)
{
    int faltam = 0;
    // Returned items are skipped because they bring goods in, so they never call for an authoriser
    // here.
    for (const TPedidoItemLido& i : pItens)
        if (!PedidoItem_Devolvido(i) && PedidoItem_SemEstoque(i))
            ++faltam;
    return faltam;
}

std::string PedidoItem_Chave(const std::string& pCodProd, const std::string& pNumero, const std::string& pIdLote,
                             const std::string& pPedidoTroca, Currency pPreco, Currency pVenda, bool pRestaurante,
                             bool pDoBanco)
{
    // The order of the parts is fixed, as it is part of the code. Product "123", grade "01", lot
    // "7" and price 0, read back from the database, give "12301:L=7b:D".
    std::string codigo = pCodProd + pNumero;
    if (!pIdLote.empty())
        codigo += ":L=" + pIdLote;
    if (!pPedidoTroca.empty())
        codigo += ":T=" + pPedidoTroca;
    if (pPreco == Currency())
        codigo += "b";
    if (pDoBanco)
        codigo += ":D";
    // Bruto counts ten-thousandths, so 12.50 is 125000 and gives ":P1250"; digits below a cent are
    // cut. Price 0 is left out because "b" already marks it.
    if (pRestaurante && pPreco != pVenda && pPreco != Currency())
        codigo += ":P" + IntToStr(int64_t(pPreco.Bruto() / 100));
    return codigo;
}

std::string PedidoItem_Codigo(const TPedidoItemLido& pItem, Currency pVenda, bool pRestaurante)
{
    return PedidoItem_Chave(pItem.CodProd, pItem.Numero, pItem.IdLote, pItem.PedidoTroca, pItem.Preco, pVenda,
                            pRestaurante, false);
}

TPedidoItemCupom PedidoItem_ParaCupom(const TPedidoItemLido& pItem, const TPedidoItemRegras& pRegras,
                                      const std::string& pAutorizou)
{
    const auto naPromocao = [&](TDateTime pIni, TDateTime pFim) { return Vendas_DiaEntre(pRegras.Hoje, pIni, pFim); };
    TPedidoItemCupom c;
    TCupomEntrada& e = c.Entrada;
    c.Devolvido = PedidoItem_Devolvido(pItem);
    c.Ambiente = pItem.Ambiente;
    // A store price above 0 replaces the product's list price. It is settled before the code is
    // built, since a restaurant code depends on whether the price charged differs from it.
    e.Venda = pItem.LpVenda > Currency() ? pItem.LpVenda : pItem.Venda;
    e.Codigo = PedidoItem_Codigo(pItem, e.Venda, pRegras.Restaurante);
    PedidoItem_LoteEReceita(pItem, c);

    e.DescontoTipo = cadastros::Movi01_StrToDescontoTipo(pItem.DescontoTipo);
    Currency promocao;
    TDateTime ini, fim;
    const bool tabelaEmPromocao = pItem.LpPromocao > Currency() && naPromocao(pItem.LpPromoIni, pItem.LpPromoFim);
    // Once the store table has a price of its own, the product's promotion is ignored, even when
    // the table holds no promotion: promocao is then 0.
    if (tabelaEmPromocao || pItem.LpVenda > Currency()) {
        e.PromoId = -1;
        promocao = pItem.LpPromocao;
        ini = pItem.LpPromoIni;
        fim = pItem.LpPromoFim;
    } else {
        e.PromoId = pItem.PromoId;
        promocao = pItem.Promocao;
        // Both dates must be present on the item; with only one, the product's own period is used
        // instead of a mixed pair.
        if (e.DescontoTipo == cadastros::tdPromocao && pItem.PromoIni != 0 && pItem.PromoFim != 0) {
            ini = pItem.PromoIni;
            fim = pItem.PromoFim;
        } else {
            ini = pItem.IniProm;
            fim = pItem.FimProm;
        }
    }
    // Must run before the promotion price may be zeroed below: the promotion is recorded for the
    // screen even when the entry itself carries none.
    if (promocao > Currency() && naPromocao(ini, fim)) {
        c.PromocaoRegistrar = true;
        c.PromocaoIni = ini;
        c.PromocaoFim = fim;
        c.PromocaoPreco = promocao;
    }
    // Without a promotion price the dates mean nothing; clearing them makes the next test fail, so
    // the item keeps its normal discount limit.
    if (promocao == Currency())
        ini = fim = 0;
    if (pRegras.NaoPermitirDescontoEmPromocao && ini != 0 && naPromocao(ini, fim)) {
        e.DescProdMax = 0;
    } else {
        promocao = Currency();
        // The percentage becomes a fraction: a stored 15 gives 0.15.
        e.DescProdMax = pItem.Desconto / 100;
    }
    e.Promocao = promocao;

    // The sign alone carries the return into the coupon: 2 returned units enter as -2.
    e.Qtdade = c.Devolvido ? -pItem.Quantidade : pItem.Quantidade;
    e.Preco = pItem.Preco;
    e.Custo = pItem.PCusto;
    e.Descr = pItem.Descr;
    e.Refe = pItem.Refe;
    e.Un = pItem.Un;
    e.Ncm = pItem.Ncm;
    e.NcmCest = pItem.Cest;
    e.Ean = pItem.CodBarra;
    e.SitTrib = Vendas_RetornaCst(pItem.SitTrib, false);
    e.ProdIcm = pItem.ProdIcm;
    e.Icmi = pItem.Icmi;
    e.IcmReducao = pItem.IcmReducao;
    e.QtEmb = pItem.QtdaEmb;
    e.VendaAtacado = Currency::DeDouble(core::TruncaPelasCasas(pItem.MdMedio));
    e.PedidoTroca = pItem.PedidoTroca;
    e.NcmTaxaFcp = pItem.Fcp;
    e.SemPromocoes = true;
    e.Artigo = pItem.Artigo;
    e.DB = "X";
    e.ProdPai = pItem.Dtec1;

    c.Estoque = pItem.Estoque;
    // The order's own authoriser, possibly empty, stays when one is stored or stock suffices. Only
    // a short item without one takes pAutorizou, so a name given for the whole order is not
    // written on items that did not need it.
    const bool proprio = !Trim(pItem.CodUsrEstAut).empty() || !PedidoItem_SemEstoque(pItem);
    c.UsuarioEstoque = proprio ? pItem.CodUsrEstAut : pAutorizou;
    return c;
}

bool Pedido_MarcarAbertoNoCaixa(TIBCTransaction& pVenda, const std::string& pPedido, int pCaixa,
                                const std::string& pOperador)
{
    // If a statement raises, the scope ends without Confirmar and the change is undone. Retaining
    // commits keep the sale transaction usable for the steps that follow.
    core::TTransacaoEscopo t(pVenda, core::Retendo);
    if (!t.Iniciada())
        return false;
    TIBCQuery u(pVenda);
    // With no operator given, the column is left out of the update, so the one already on the
    // order stays instead of being blanked.
    u.SQL(pOperador.empty() ? "update PEDI01 set DESC2 = :DESC2, TPVENDA = 'X' where PEDIDO = :PEDIDO"
                            : "update PEDI01 set DESC2 = :DESC2, TPVENDA = 'X', OPERADOR = :OPERADOR "
                              "where PEDIDO = :PEDIDO");
    u.ParamByName("DESC2").AsString(IntToStr(pCaixa));
    u.ParamByName("PEDIDO").AsString(pPedido);
    // The parameter exists only in the longer statement, so this test must match the one that
    // chose the text.
    if (!pOperador.empty())
        u.ParamByName("OPERADOR").AsString(pOperador);
    u.ExecSQL();
    t.Confirmar();
    return true;
}

} // namespace vendas
