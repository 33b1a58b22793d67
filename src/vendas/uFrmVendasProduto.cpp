// uFrmVendasProduto.cpp
#include "vendas/uFrmVendasProduto.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "estado/ConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include "shell/uLojaParametros.h"
#include <regex>
#include <algorithm>
#include <cmath>

namespace vendas {

namespace {

// Built once, never from input: the query's stock column is picked from here.
const std::vector<std::string>& ColunasEstoque()
{
    // The list is filled on the first call and then reused. Position i holds the column of store i
    // + 1, which Vendas_ColunaEstoque relies on.
    static const std::vector<std::string> colunas = [] {
        std::vector<std::string> c;
        for (int i = 1; i <= 60; ++i)
            c.push_back("LOJA" + std::to_string(i));
        return c;
    }();
    return colunas;
}

// Keeps a NULL column apart from a stored number, 0 included, by giving an empty text for it.
std::string TextoDecimalOuVazio(TField& f)
{
    return f.IsNull() ? std::string() : core::FloatParaTexto(f.AsFloat());
}

} // namespace

// Compares whole days with both ends included, so a promotion ending on a date without time still
// holds during the afternoon of that day. A start of 0, as read from a NULL date, is already past,
// while an end of 0 closes the range for any present day.
bool Vendas_DiaEntre(TDateTime pDia, TDateTime pIni, TDateTime pFim)
{
    const double dia = std::floor(pDia);
    return dia >= std::floor(pIni) && dia <= std::floor(pFim);
}

std::string Vendas_ColunaEstoque(int pLoja)
{
    // The name returned is joined into the SQL text, so only a name from the fixed list may leave
    // here. An unknown store gives an empty text, which Vendas_ProdutoConsultar answers with
    // prFalhou.
    if (pLoja < 1 || pLoja > int(ColunasEstoque().size()))
        return {};
    return ColunasEstoque()[size_t(pLoja - 1)];
}

TVendasProdutoResultado Vendas_ProdutoConsultar(TIBCQuery& q, const TVendasProdutoFiltro& f, TVendasProdutoLinha& r)
{
    const std::string estoque = Vendas_ColunaEstoque(f.Loja);
    if (estoque.empty())
        return prFalhou;
    // This flag steers three places that must agree: the selected columns, the join to the price
    // table's items and the IDTAB parameter. Changing one alone leaves an unknown alias or an
    // unmatched parameter.
    const bool tabela = f.IdTab > 0;
    std::string sql =
        "select p.CodProd, p.ControlarLote, p.Dtec1, p.Dtec2, p.Dtece, p.Descr, p.Refe, p.Un, p.Ncm, p.Sit_Trib,\r\n"
        "       p.VenderPorPeso,\r\n"
        "       p.ProdIcm, p.Icmi, p.Icm_Recucao, p.IniProm, p.FimProm, p.Desconto, p.Promocao, p.Venda, p.Custo,\r\n"
        "       p.QtdaEmb, p.MDMedio, p.RegistroMS, p.FarmRec, p.FarmUso, p.Cod_Artigo, q.Numero, q.CodBarra,\r\n"
        "       q." + estoque + " as Estoque, n.Cest as lkProd01Ncm_Cest,\r\n"
        "       (select first 1 t.Fcp from Prod01_NcmTaxa t where t.Ncm = p.Ncm and t.UF = :UF\r\n"
        "          and :DIA between t.VigenciaInicio and t.VigenciaFim) as lkProd01NcmTaxa_Fcp,\r\n"
        "       a.Descr as lkProd01Artigo_Descr, lp.Venda as tblVenda, lp.PromoId as tblPromoId,\r\n"
        "       lp.Promocao as tblPromocao, lp.PromocaoIni as tblPromocaoIni, lp.PromocaoFim as tblPromocaoFim,\r\n"
        "       (select first 1 c.Id from Prod01_Promo c where c.Id = p.PromoId\r\n"
        "          and :DIA between c.DataIni and c.DataFim) as PromoId,\r\n";
    // Without a price table the same column names come back as constants, so the reading code
    // below needs no second path and lkTabPreco is 0.
    sql += tabela ? "       ti.IdTab as IdTab, ti.Preco as lkTabPreco\r\n"
                  : "       cast(null as integer) as IdTab, cast(0 as numeric(18,2)) as lkTabPreco\r\n";
    // The inner join makes the stock row of the grade a condition for finding the product. The
    // left joins only add data: without a store price or tax row the product still comes back.
    sql += "from Prod01 p\r\n"
           "inner join Qtda01 q on (q.CodProd = p.CodProd and q.Numero = :NUMERO)\r\n"
           "left join Prod01_Ncm n on (n.Ncm = p.Ncm)\r\n"
           "left join Prod01_Artigo a on (a.Cod_Artigo = p.Cod_Artigo)\r\n"
           "left join Prod01_LojaPreco lp on (lp.CodProd = p.CodProd and lp.Loja = :LOJA)\r\n";
    if (tabela)
        sql += "left join Prod01_TabPrecoItem ti on (ti.IdTab = :IDTAB and ti.CodProd = p.CodProd)\r\n";
    // A NULL Dtece must become '' first: NULL not in (...) is unknown in SQL, and the product
    // would drop out of the result.
    sql += "where (p.CodProd = :CODPROD)\r\n"
           "  and (coalesce(p.Dtece, '') not in ('I', 'E'))\r\n"
           "  and (p.CodProd <> 'VALES')";
    // DIA goes in without its time, because a campaign whose end is stored as a plain date would
    // otherwise be over from the first moment of its last day.
    core::TSqlParametros parametros = {{"CODPROD", TValor(f.CodProd)}, {"NUMERO", TValor(f.Numero)},
                                       {"LOJA", TValor(f.LojaCodigo)},  {"UF", TValor(f.UF)},
                                       {"DIA", TValor::Data(std::floor(f.Dia))}};
    if (tabela)
        parametros.push_back({"IDTAB", TValor(f.IdTab)});
    if (!core::Sql_Abrir(q, sql, parametros))
        return prFalhou;
    // Closes the query on each way out from here, including an exception while a field is read.
    // The values are copied into r, so nothing depends on the open query afterwards.
    struct Fechar {
        TIBCQuery& q;
        ~Fechar() { q.Close(); }
    } fechar{q};
    if (q.Eof())
        return prNaoAchou;
    const auto s = [&](const char* c) { return q.FieldByName(c).AsString(); };
    const auto d = [&](const char* c) { return q.FieldByName(c).AsFloat(); };
    const auto m = [&](const char* c) { return q.FieldByName(c).AsCurrency(); };
    const auto dia = [&](const char* c) { return q.FieldByName(c).IsNull() ? TDateTime(0) : q.FieldByName(c).AsDateTime(); };
    // Cleared only once a row is at hand: after prFalhou or prNaoAchou the caller's r still holds
    // its former content.
    r = TVendasProdutoLinha();
    r.CodProd = s("CodProd");
    r.Numero = s("Numero");
    r.CodBarra = s("CodBarra");
    r.ControlarLote = s("ControlarLote");
    r.VenderPorPeso = Trim(s("VenderPorPeso"));
    r.Dtec1 = s("Dtec1");
    r.Dtec2 = s("Dtec2");
    r.Dtece = s("Dtece");
    r.Descr = s("Descr");
    r.Refe = s("Refe");
    r.Un = s("Un");
    r.Ncm = s("Ncm");
    r.Sit_Trib = s("Sit_Trib");
    r.ProdIcm = d("ProdIcm");
    r.Icmi = d("Icmi");
    r.Icm_Recucao = d("Icm_Recucao");
    r.IniProm = dia("IniProm");
    r.FimProm = dia("FimProm");
    r.Desconto = m("Desconto");
    r.Promocao = m("Promocao");
    r.Venda = m("Venda");
    r.Custo = m("Custo");
    r.QtdaEmb = d("QtdaEmb");
    r.MDMedio = d("MDMedio");
    r.Estoque = d("Estoque");
    r.RegistroMS = s("RegistroMS");
    r.FarmRec = TextoDecimalOuVazio(q.FieldByName("FarmRec"));
    r.FarmUso = TextoDecimalOuVazio(q.FieldByName("FarmUso"));
    r.Cod_Artigo = s("Cod_Artigo");
    r.lkProd01Ncm_Cest = s("lkProd01Ncm_Cest");
    r.lkProd01Artigo_Descr = s("lkProd01Artigo_Descr");
    r.lkProd01NcmTaxa_Fcp = m("lkProd01NcmTaxa_Fcp");
    r.tblVenda = m("tblVenda");
    // Vendas_PromocaoDoItem tests for NULL apart from an amount of 0, so the flag is kept beside
    // the value.
    r.tblPromocaoNula = q.FieldByName("tblPromocao").IsNull();
    r.tblPromocao = m("tblPromocao");
    r.tblPromoIdNulo = q.FieldByName("tblPromoId").IsNull();
    r.tblPromoId = r.tblPromoIdNulo ? -1 : q.FieldByName("tblPromoId").AsInteger();
    r.tblPromocaoIni = dia("tblPromocaoIni");
    r.tblPromocaoFim = dia("tblPromocaoFim");
    // The subquery gives NULL when the campaign is not running on the day asked, so -1 covers both
    // no campaign and one outside its dates.
    r.PromoId = q.FieldByName("PromoId").IsNull() ? -1 : q.FieldByName("PromoId").AsInteger();
    r.lkTabPreco = m("lkTabPreco");
    return prAchou;
}

// Picks one source and does not mix them. The store's price row wins when its promotion runs today
// or when it has a price of its own; the product's promotion is then not looked at. With a store
// price of 10, no store promotion and a product promotion of 8, the item has no promotional price.
TVendasPromocao Vendas_PromocaoDoItem(const TVendasProdutoLinha& l, TDateTime pHoje, bool pBrinde)
{
    TVendasPromocao p;
    if (pBrinde) {
        // A range made of yesterday alone keeps any later date test against today from finding a
        // promotion on the gift.
        p.Ini = p.Fim = std::floor(pHoje) - 1;
        return p;
    }
    const bool promocaoDaLoja = !l.tblPromocaoNula && l.tblPromocao != Currency() &&
                                Vendas_DiaEntre(pHoje, l.tblPromocaoIni, l.tblPromocaoFim);
    if (promocaoDaLoja || l.tblVenda != Currency()) {
        p.PromoId = l.tblPromoId;
        // With a campaign its rules price the item when it is added.
        if (p.PromoId < 1) {
            p.Promocao = l.tblPromocao;
            p.Ini = l.tblPromocaoIni;
            p.Fim = l.tblPromocaoFim;
        }
    } else {
        p.PromoId = l.PromoId;
        p.Promocao = l.Promocao;
        p.Ini = l.IniProm;
        p.Fim = l.FimProm;
    }
    // Only the price is dropped outside the dates; the campaign number and the dates themselves
    // stay in the result.
    if (!Vendas_DiaEntre(pHoje, p.Ini, p.Fim))
        p.Promocao = Currency();
    return p;
}

bool Kit_Componentes(const std::string& pCodProd, const std::string& pNumero, std::vector<TKitComponente>& pItens)
{
    pItens.clear();
    core::TSqlFDQueryLocal q(core::SqlFD_ConexaoPrincipal());
    // SqlFD_Abrir answers false both for an empty result and for a failure, and the error text
    // tells them apart. An old text left here would turn an empty kit into a failed read.
    core::SqlFD_UltimoErro.clear();
    if (!core::SqlFD_Abrir(*q,
                           "select rci.CodComp, rci.NumComp, pr.Descr, pr.Refe, pr.Un, pr.Custo as Prod01_Custo,\r\n"
                           "       rci.Custo, rci.Qtdade, pr.Cod_Artigo\r\n"
                           "from Receita rc\r\n"
                           "inner join Rec_Itens rci on (rci.CodProd = rc.CodProd and rci.Numero = rc.Numero)\r\n"
                           "inner join Prod01 pr on (pr.CodProd = rci.CodComp)\r\n"
                           "where (rc.CodProd = :CODPROD) and (rc.Numero = :NUMERO) and (rc.Tipo = 'K')\r\n"
                           "order by rci.CodComp, rci.NumComp",
                           {{"CODPROD", TValor(pCodProd)}, {"NUMERO", TValor(pNumero)}}))
        return core::SqlFD_UltimoErro.empty();  // no rows: a kit without components
    for (q->First(); !q->Eof(); q->Next()) {
        TKitComponente c;
        c.CodComp = q->FieldByName("CodComp").AsString();
        c.NumComp = q->FieldByName("NumComp").AsString();
        c.Descr = q->FieldByName("Descr").AsString();
        c.Refe = q->FieldByName("Refe").AsString();
        c.Un = q->FieldByName("Un").AsString();
        c.Custo = q->FieldByName("Prod01_Custo").AsCurrency();
        // The recipe line's Custo column is the component's share in the kit price, which
        // Kit_Precos uses as a weight. The component's own cost comes from Prod01 under the alias
        // Prod01_Custo.
        c.Percentual = q->FieldByName("Custo").AsCurrency();
        c.Qtdade = q->FieldByName("Qtdade").AsFloat();
        c.Cod_Artigo = q->FieldByName("Cod_Artigo").AsString();
        pItens.push_back(std::move(c));
    }
    q->Close();
    return true;
}

// Spreads the kit's price over its components by their percentages and turns each share into a
// unit price. The result has one entry per component in the order of pItens, so the two lists are
// read by the same index.
std::vector<TKitPrecoComponente> Kit_Precos(Currency pVenda, Currency pPromocao, const std::vector<TKitComponente>& pItens,
                                            int pCasas)
{
    std::vector<Currency> percentuais;
    for (const TKitComponente& c : pItens)
        percentuais.push_back(c.Percentual);
    std::vector<TKitPrecoComponente> precos(pItens.size());
    // The share stands for whole units of the component at a unit price of the price decimals.
    const auto porUnidade = [&](bool venda) {
        // The flag is captured by value because the inner function outlives the call that made it;
        // a reference to the parameter would dangle. The items, the results and the decimals live
        // until the method ends.
        return [&, venda](size_t i, Currency parte) {
            const double qt = pItens[i].Qtdade;
            // A share of 10,00 for 3 units at two decimals gives 3,33 each. The function then
            // returns 9,99, so Valor_Ratear learns what the rounded unit price really covers.
            const Currency unitario = Currency::DeDouble(core::Arredonda(core::Divide(parte.ToDouble(), qt), pCasas));
            (venda ? precos[i].VendaUn : precos[i].PromocaoUn) = unitario;
            return Currency::DeDouble(qt) * unitario;
        };
    };
    core::Valor_Ratear(pVenda, percentuais, true, porUnidade(true));
    // Without a promotion the second spread is skipped and each PromocaoUn keeps its initial
    // value.
    if (pPromocao != Currency())
        core::Valor_Ratear(pPromocao, percentuais, false, porUnidade(false));
    return precos;
}

// The three lists are parallel, one position per product, so they have to be emptied and extended
// together.
void TProd01EstoqueLista::Limpar()
{
    vListProd01Est_Codigo.clear();
    vListProd01Est_Estoque.clear();
    vListProd01Est_Usr.clear();
}

// The first entry of a code wins: a second call with the same first 8 characters changes neither
// its stock nor its user. Longer codes, such as one with a kit suffix, fall on the same entry.
void TProd01EstoqueLista::Adicionar(const std::string& pCodigo, const std::string& pUsr, double pEstoque)
{
    const std::string codigo = pCodigo.substr(0, 8);
    for (const std::string& c : vListProd01Est_Codigo)
        if (c == codigo)
            return;
    vListProd01Est_Codigo.push_back(codigo);
    vListProd01Est_Estoque.push_back(pEstoque);
    vListProd01Est_Usr.push_back(pUsr);
}

// Changes the user of an entry already listed; a code not found is left out without notice and
// none is created.
void TProd01EstoqueLista::Usuario(const std::string& pCodigo, const std::string& pUsr)
{
    const std::string codigo = pCodigo.substr(0, 8);
    for (size_t i = 0; i < vListProd01Est_Codigo.size(); ++i)
        if (vListProd01Est_Codigo[i] == codigo)
            vListProd01Est_Usr[i] = pUsr;
}

void TProd01EstoqueLista::Locate(const std::string& pCodigo, double& pEstoque, std::string& pUsr) const
{
    // Both answers are cleared first, so an unknown code gives 0 and an empty user. The caller
    // cannot tell this from a listed product with no stock and no user.
    pEstoque = 0;
    pUsr.clear();
    const std::string codigo = pCodigo.substr(0, 8);
    for (size_t i = 0; i < vListProd01Est_Codigo.size(); ++i)
        if (vListProd01Est_Codigo[i] == codigo) {
            pEstoque = vListProd01Est_Estoque[i];
            pUsr = vListProd01Est_Usr[i];
            return;
        }
}

// Checks size only: 0,5 needs a product sold in fractions, while 0 and negative values are refused
// for either kind. A value such as 1,5 passes here even for whole units; Vendas_QuantidadeDoItem
// is what refuses it.
bool Vendas_QuantidadeAceita(Currency pQuantidade, bool pFracionada)
{
    if (pQuantidade >= Currency(1))
        return true;
    return pFracionada && pQuantidade > Currency();
}

// Reads what was typed with comma or dot as decimal mark. "1.5" becomes 1,5 and "1.250" becomes
// 1,25, since a lone dot is taken as decimal; "1.250,5" is 1250,5 because the comma settles it,
// and "1.250.000" is refused. A leading minus is accepted, so the sign is left to the caller. On
// false pQuantidade is unchanged.
bool Vendas_QuantidadeLer(const std::string& pTexto, Currency& pQuantidade)
{
    std::string t = Trim(pTexto);
    const size_t virgula = t.find(',');
    if (virgula == std::string::npos) {
        // No comma: one dot is the decimal point; two dots say nothing a cashier means.
        const size_t ponto = t.find('.');
        if (ponto != std::string::npos && t.find('.', ponto + 1) != std::string::npos)
            return false;
        if (ponto != std::string::npos)
            t[ponto] = ',';
    }
    // Dots before the comma only as thousands' marks; decimals as many as the currency keeps.
    static const std::regex kQuantidade(R"(-?(\d+|\d{1,3}(\.\d{3})+)(,\d{0,4})?)");
    if (t.empty() || !std::regex_match(t, kQuantidade))
        return false;
    // The pattern sets no limit to the number of digits, so a number that Ler rejects with an
    // exception is answered as unreadable instead of reaching the screen.
    try {
        pQuantidade = Currency::Ler(t);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

TVendasQuantidadeDoItem Vendas_QuantidadeDoItem(Currency pQuantidade, bool pDigitada, bool pPorPeso, bool pFracionada,
                                                bool pBalanca, bool pEtiqueta)
{
    if (pPorPeso) {
        // The scale or the label weighs it; without either the weight must have been typed.
        return pBalanca || pEtiqueta || pDigitada ? vqAceita : vqPesoNaoInformado;
    }
    // The remainder against one whole unit shows a fraction: 1,5 is 15000, and 15000 % 10000
    // leaves 5000. Goods sold by weight have already returned above, so their fractions are not
    // tested.
    const bool fracao = pQuantidade.Bruto() % Currency(1).Bruto() != 0;
    return fracao && !pFracionada ? vqFracaoRecusada : vqAceita;
}

TVendasEtiquetaBalanca Vendas_EtiquetaBalanca()
{
    // The values fill the structure by position, so their order must follow its fields: type,
    // start, length, decimals.
    return {shell::vBalanca_ValorTipo, shell::vBalanca_ValorIni, shell::vBalanca_ValorTam,
            shell::vBalanca_ValorDecimais};
}

// Reads the value inside a 13-character label starting with 2. With ValorTipo 1 the digits are a
// quantity and pResultado returns the unit price; otherwise they are the amount to pay, returned
// in pResultado, and the quantity is worked out from it. When the answer is not blLida,
// pQuantidade is unchanged and pResultado is 0.
TVendasBalancaLeitura Vendas_CodBalancaDecodificar(const std::string& pEtiqueta, const TVendasEtiquetaBalanca& e,
                                                   Currency pPrecoUnitario, Currency& pQuantidade,
                                                   Currency& pResultado)
{
    pResultado = Currency();
    if (pEtiqueta.size() != 13 || pEtiqueta[0] != '2')
        return blNaoEtiqueta;
    const std::string digitos = core::TextoCopia(pEtiqueta, e.ValorIni, e.ValorTam);
    // Digits that do not form a number count as 0 and the label is still processed.
    const int64_t valor = StrToInt64Def(digitos, 0);
    if (e.ValorTipo == 1) {
        __int128 escala = 1;
        for (int i = 0; i < e.ValorDecimais; ++i)
            escala *= 10;
        // Digits 01250 with three decimals give 1250 * 10000 / 1000 = 12500 in the currency's raw
        // units, which is 1,25.
        const Currency q = Currency::DeFracao(__int128(valor) * 10000, escala);
        // A label that reads exactly 0,001 leaves the caller's quantity standing, yet it is still
        // answered as read.
        if (q != Currency::Ler("0,001"))
            pQuantidade = q;
        pResultado = pPrecoUnitario;
        return blLida;
    }
    // The quantity below is a division by the unit price, so a price of 0 has to stop here.
    if (pPrecoUnitario == Currency())
        return blSemPreco;
    const Currency preco = Currency::DeBruto(valor * 100);  // cents
    // A label of 12,50 at a unit price of 5,00 gives 125000 * 10000 / 50000 = 25000 raw, or 2,5.
    // The product is formed in 128 bits because the scaling could pass 64 bits with a large
    // amount.
    pQuantidade = Currency::DeFracao(__int128(preco.Bruto()) * 10000, pPrecoUnitario.Bruto());
    pResultado = preco;
    return blLida;
}

Currency Vendas_PrecoAtacado(const TVendasAtacado& a, bool pCodBalanca, int pCasas, Currency pPreco,
                             Currency pQuantidade, cadastros::TMovi01_DescontoTipo& pTipo)
{
    if (pCodBalanca || !a.Usar || pQuantidade.ToDouble() < a.QtdaEmb)
        return pPreco;
    const Currency atacado = Currency::DeDouble(core::Arredonda(a.MdMedio, pCasas));
    // Wholesale applies only when it lowers the price, and pTipo changes only then; on the other
    // paths the caller's discount type survives. The comparison uses MdMedio before rounding to
    // the price decimals: with 8,456 and two decimals, a price of 10 becomes 8,46.
    if (pPreco > Currency::DeDouble(a.MdMedio) && a.MdMedio > 0) {
        pTipo = cadastros::tdPrecoDeAtacado;
        return atacado;
    }
    return pPreco;
}

TVendasAtacadoDivisao Vendas_AtacadoDividir(const TVendasAtacado& a, bool pCodBalanca, const std::string& pCodigo,
                                            bool pDevolucao, int pLinhasDoItem, Currency pQtdeDaLinha,
                                            Currency pQuantidade)
{
    TVendasAtacadoDivisao d;
    // Only a plain 8-character code, or one with 'f' in ninth place, is split. A kit component,
    // whose product and grade are followed by 'k', goes through whole.
    const bool simples = pCodigo.size() == 8 || (pCodigo.size() > 8 && pCodigo[8] == 'f');
    // A pack of 0 has no whole packs: the entry goes as it is.
    if (pCodBalanca || !simples || !a.Usar || !a.SoFardoFechado || a.QtdaEmb <= 0 ||
        pQuantidade.ToDouble() < a.QtdaEmb) {
        d.Primeira = pQuantidade;
        return d;
    }
    d.Atacado = true;
    // With packs of 12, a quantity of 30 gives 24 at wholesale and 6 left for Resto.
    d.Primeira = Currency::DeDouble(std::trunc(pQuantidade.ToDouble() / a.QtdaEmb) * a.QtdaEmb);
    // A return smaller than its line, when the item has several lines, takes the whole line as the
    // first part. The rest is then negative: 15 out of a line of 20 gives 20 and -5.
    if (pDevolucao && pQuantidade < pQtdeDaLinha && pLinhasDoItem > 1)
        d.Primeira = pQtdeDaLinha;
    d.Resto = pQuantidade - d.Primeira;
    return d;
}

// Converts the tax code to the kind the store's regime uses: regime 1 goes through CstToCsosn, any
// other through CsosnToCst. pIsento matters only for the first. Without DmPedido the product's
// code comes back as it is.
std::string Vendas_RetornaCst(const std::string& pProd01Sit_Trib, bool pIsento)
{
    if (!shell::DmPedido)
        return pProd01Sit_Trib;
    const estado::TConfiguracaoEstacao& e = estado::estacao;
    // A store number outside 0 to 60 is moved to the nearer end before it serves as index.
    const size_t loja = size_t(std::clamp(e.vCfg_LojaNum, 0, 60));
    if (shell::vLojaPar_RegimeTributario.at(loja) == 1)
        return shell::DmPedido->CstToCsosn(pProd01Sit_Trib, pIsento, e.vCfg_LOJA, "");
    return shell::DmPedido->CsosnToCst(pProd01Sit_Trib, e.vCfg_LOJA);
}

// Treats a product as a gift card when its description starts with "CARTAO" in capitals, and uses
// its stock as the card's state. A sale needs at least 1 in stock, a return needs none. An empty
// answer means no objection.
std::string Vendas_CartaoPresenteRecusa(TIBCQuery& q, const std::string& pDescr, const std::string& pCodigo,
                                        bool pDevolucao)
{
    if (pDescr.rfind("CARTAO", 0) != 0)
        return {};
    double total = 0;
    // The code must carry 5 characters of product and 3 of grade; substr raises an exception when
    // it is shorter than 5. A missing row or failed read leaves the total at 0, so a sale is
    // refused and a return goes on.
    if (core::Sql_Abrir(q, "select q.Total from Qtda01 q where q.CodProd = :CODPROD and q.Numero = :NUMERO",
                        {{"CODPROD", TValor(pCodigo.substr(0, 5))}, {"NUMERO", TValor(pCodigo.substr(5, 3))}}) &&
        !q.Eof())
        total = q.FieldByName("Total").AsFloat();
    q.Close();
    if (!pDevolucao && total < 1)
        return "Esse cartão já está ativo!";
    if (pDevolucao && total > 0)
        return "Esse cartão não pode ser devolvido, já está inativo!";
    return {};
}

std::string Vendas_ProdutoFoto(TIBCQuery& q, const std::string& pCodProd)
{
    std::string foto;
    // No row and a failed read both end in an empty text, so the caller cannot tell them apart.
    if (core::Sql_Abrir(q, "select FOTO from PROD01_FOTO where CODPROD = :CODPROD", {{"CODPROD", pCodProd}}, false,
                        true) &&
        !q.IsEmpty())
        foto = q.FieldByName("FOTO").AsString();
    q.Close();
    return foto;
}

TVendasProduto Vendas_ProdutoDaLinha(const TVendasProdutoLinha& l, TDateTime pHoje, bool pBrinde)
{
    TVendasProduto p;
    p.Codigo = l.CodProd + l.Numero;
    p.Descr = l.Descr;
    p.Refe = l.Refe;
    p.Un = l.Un;
    p.Ncm = l.Ncm;
    p.NcmCest = l.lkProd01Ncm_Cest;
    p.NcmTaxaFcp = l.lkProd01NcmTaxa_Fcp;
    p.Ean = l.CodBarra;
    p.ProdIcm = l.ProdIcm;
    p.Icmi = l.Icmi;
    p.IcmReducao = l.Icm_Recucao;
    p.SitTrib = Vendas_RetornaCst(l.Sit_Trib, false);
    p.Estoque = l.Estoque;
    p.ControlarLote = l.ControlarLote;
    p.Artigo = l.lkProd01Artigo_Descr;
    p.CodArtigo = l.Cod_Artigo;
    p.Dtec1 = l.Dtec1;
    // The store's own price goes before the product's general one; 0 means the store has none.
    p.Venda = l.tblVenda != Currency() ? l.tblVenda : l.Venda;
    p.TabPreco = l.lkTabPreco;
    const TVendasPromocao promocao = Vendas_PromocaoDoItem(l, pHoje, pBrinde);
    p.PromoId = promocao.PromoId;
    p.Promocao = promocao.Promocao;
    p.IniProm = promocao.Ini;
    p.FimProm = promocao.Fim;
    p.Custo = l.Custo;
    // The percentage becomes a fraction: a Desconto of 10 is 100000 raw, and divided by 100 it is
    // 1000, or 0,1.
    p.DescProdMax = Currency::DeFracao(l.Desconto.Bruto(), 100);
    p.QtdaEmb = l.QtdaEmb;
    p.RegistroMS = l.RegistroMS;
    p.FarmRec = l.FarmRec;
    p.FarmUso = l.FarmUso;
    return p;
}

// Turns a quantity in packs into units and prepares the wholesale fields, so it runs after
// Vendas_ProdutoDaLinha has set QtdaEmb. Both p and pQtEmb are changed, and the quantity to use is
// the one returned.
Currency Vendas_EmbalagemAplicar(TVendasProduto& p, const TVendasProdutoLinha& l, bool pCodBalanca,
                                 bool pUsarPrecoAtacado, Currency pQuantidade, double& pQtEmb)
{
    if (pCodBalanca || !pUsarPrecoAtacado || p.QtdaEmb < 1) {
        // Outside wholesale, 3 packs of 12 become 36 units here, and both pack sizes are then set
        // to 1 so that a later step does not multiply again. A quantity read from a scale label is
        // already final and stays as it is.
        if (!pCodBalanca)
            pQuantidade = pQuantidade * Currency::DeDouble(pQtEmb);
        p.QtdaEmb = 1;
        pQtEmb = 1;
        p.MdMedio = 0;
        return pQuantidade;
    }
    p.MdMedio = core::TruncaPelasCasas(l.MDMedio);
    return pQtEmb > 1 ? pQuantidade * Currency::DeDouble(pQtEmb) : pQuantidade;
}

// Rewrites p as one component of a kit, priced at its share. Fields not assigned here, such as
// Ncm, SitTrib and Estoque, keep what the caller had put in p.
void Kit_ProdutoDoItem(TVendasProduto& p, const TKitItem& c, const std::string& pKitCodigo,
                       const std::string& pKitDescr, int pSequencia)
{
    // Component 12345 of grade 001 in kit 54321002, seventh in sequence, becomes
    // "12345001k54321002;007". The first 8 characters still find the component in the stock list,
    // and the sequence keeps repeated components apart.
    p.Codigo = c.CodComp + c.NumComp + "k" + pKitCodigo + ";" + core::IntParaStrZeros(pSequencia, 3);
    p.Descr = c.Descr + " [" + pKitDescr + "]";
    p.Refe = c.Refe;
    p.Un = c.Un;
    p.ControlarLote = "N";
    for (std::string* s : {&p.Artigo, &p.CodArtigo, &p.Ean, &p.RegistroMS, &p.FarmRec, &p.FarmUso})
        s->clear();
    p.Custo = c.CustoUn;
    p.Venda = c.VendaUn;
    p.Promocao = c.PromocaoUn;
    // A table price left over from the earlier content of p would compete with the share of the
    // kit price set above.
    p.TabPreco = Currency();
    // The same neutral values that Vendas_EmbalagemAplicar sets outside wholesale: a pack of one
    // and no wholesale price.
    p.QtdaEmb = 1;
    p.MdMedio = 0;
}

} // namespace vendas
