// uEncomendasJuxEntrada.cpp
#include "encomendas/uEncomendasJuxEntrada.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/sistema/SysUtils.h"
#include <cmath>

namespace encomendas {

namespace {

// The rental items of other orders that hold the product's grade in the period: a reservation (item "B") whose
// days meet the period's, and a rental handed over (item "1") whose days do not, which comes back before it and
// whose pieces the stock no longer counts. Days meet when one starts on or before the other's end and ends on or
// after its start, so a rental spanning the whole period counts too; a product no rental holds sums to 0.
const char* const kLocacaoRetida =
    "coalesce((select sum(case\r\n"
    "            when (m1.Tipo = 'B') and (cast(p1.Dta_Proc as date) <= :FIM)\r\n"
    "             and (coalesce(p1.Dta_Producao, cast(p1.Dta_Proc as date)) >= :INI) then m1.Qtdade\r\n"
    "            when (m1.Tipo = '1') and not ((cast(p1.Dta_Proc as date) <= :FIM)\r\n"
    "             and (coalesce(p1.Dta_Producao, cast(p1.Dta_Proc as date)) >= :INI)) then -m1.Qtdade\r\n"
    "            else 0 end)\r\n"
    "          from MOVI01 m1\r\n"
    "               inner join PEDI01 p1 on (p1.Pedido = m1.Pedido)\r\n"
    "          where (m1.CodProd = q.CodProd) and (m1.Numero = q.Numero) and (m1.Tipo in ('B', '1'))\r\n"
    "            and (p1.CodAces = 'L') and (p1.Pedido <> :ABERTO)), 0)";

// Keeps a missing value apart from a stored zero: null gives an empty text, while 0 is formatted
// as a number.
std::string TextoDecimalOuVazio(TField& f) { return f.IsNull() ? std::string() : core::FloatParaTexto(f.AsFloat()); }

} // namespace

// Builds the text and its parameters together, and the same conditions steer both: a placeholder
// added to one branch of the text needs its parameter in the matching branch below. An empty
// result means that the store has no stock column, and p is then left as it was.
std::string EncomendaProduto_Sql(const TEncomendaProdutoBusca& b, core::TSqlParametros& p)
{
    const std::string coluna = vendas::Vendas_ColunaEstoque(b.Loja);
    if (coluna.empty())
        return {};
    // A column name cannot be bound as a parameter, so it is joined into the text. It comes from
    // Vendas_ColunaEstoque; the values of the search itself are all bound.
    const std::string estoque = "q." + coluna;
    const bool tabela = b.IdTab > 0;
    std::string sql = "select p.CodProd, q.Numero, p.ControlarLote, p.Dtec2, p.DTECE, p.DESCR, p.Refe, p.Un,\r\n"
                      "       pp.id as PromoId,\r\n"
                      "       p.INIPROM, p.FIMPROM, p.DESCONTO,\r\n"
                      "       p.PROMOCAO, p.VENDA, p.CUSTO, " + estoque + " as Estoque,\r\n"
                      "       pl.Venda as tblVenda, pl.Promocao as tblPromocao, pl.PromocaoIni as tblPromocaoIni,"
                      " pl.PromocaoFim as tblPromocaoFim,\r\n"
                      "       p.QtdaEmb, p.MDMedio,\r\n"
                      "       pra.Descr as lkProd01Artigo_Descr,\r\n"
                      "       p.Dtec1,\r\n"
                      "       p.RegistroMS, p.FarmRec, p.FarmUso,\r\n";
    // Without a price table the same two columns are still delivered, as null and 0, because
    // EncomendaProduto_Ler reads lkTabPreco in either case.
    sql += tabela ? "       ptpi.IdTab, ptpi.Preco as lkTabPreco\r\n"
                  : "       cast(null as integer) as IdTab, cast(0 as numeric(18,2)) as lkTabPreco\r\n";
    // With 10 in stock, 3 pieces reserved on days that meet the period and 2 handed over on days
    // that do not, the held sum is 3 - 2 = 1 and 9 remain for the period. Outside a rental the
    // column repeats the plain stock, so that the reader finds it either way.
    sql += b.LocacaoReserva ? "     , (" + estoque + " - " + kLocacaoRetida + ") as EstoqueLocacaoLoja\r\n"
                            : "     , (" + estoque + ") as EstoqueLocacaoLoja\r\n";
    // A product code takes precedence: when it is given, CodBarra is neither used in the text nor
    // bound. In the barcode branch, union drops duplicates, so a grade found by both barcodes
    // comes back once.
    const bool porCodigo = !b.CodProd.empty();
    if (porCodigo)
        sql += "from PROD01 p\r\n"
               "     inner join QTDA01 q on (q.CodProd = p.CodProd) and (q.Numero = :NUMERO)\r\n";
    else
        // The grade's barcode or a related barcode, each read by its index: the grades are found first.
        sql += "from (select q0.CodProd, q0.Numero from QTDA01 q0 where (q0.CodBarra = :CODBARRA)\r\n"
               "      union\r\n"
               "      select d0.CodProd, d0.CodClie from Devi01 d0 where (d0.Defeito = :CODBARRA)) cb\r\n"
               "     inner join QTDA01 q on (q.CodProd = cb.CodProd) and (q.Numero = cb.Numero)\r\n"
               "     inner join PROD01 p on (p.CodProd = q.CodProd)\r\n";
    sql += "     left join Prod01_Artigo pra on (p.Cod_Artigo = pra.Cod_Artigo)\r\n";
    if (tabela)
        sql += "     left join Prod01_TabPrecoItem ptpi on (ptpi.IdTab = :IDTAB) and (ptpi.CodProd = p.CodProd)\r\n";
    // The running-day condition belongs to the join and not to the where clause: a product whose
    // promotion is not running on the day keeps its row and only loses PromoId.
    sql += "     left join Prod01_LojaPreco pl on (pl.CodProd = p.CodProd) and (pl.Loja = :LOJA)\r\n"
           "     left join Prod01_Promo pp on (pp.Id = p.PromoId) and (:DIA between pp.DataIni and pp.DataFim)\r\n";
    // A product without the mark is not one marked inactive or erased.
    sql += "where (coalesce(p.DTECE, '') not in ('I', 'E'))";
    if (porCodigo)
        sql += "\r\n  and (p.CodProd = :CODPROD)";
    // The assignment discards whatever p held before. The floor removes the time of day, so that a
    // whole date is bound.
    p = {{"LOJA", TValor(b.LojaCodigo)}, {"DIA", TValor::Data(std::floor(b.Dia))}};
    if (tabela)
        p.push_back({"IDTAB", TValor(b.IdTab)});
    if (b.LocacaoReserva) {
        p.push_back({"INI", TValor::Data(std::floor(b.PeriodoIni))});
        p.push_back({"FIM", TValor::Data(std::floor(b.PeriodoFim))});
        p.push_back({"ABERTO", TValor(b.PedidoAberto)});
    }
    if (porCodigo) {
        p.push_back({"NUMERO", TValor(b.Numero)});
        p.push_back({"CODPROD", TValor(b.CodProd)});
    } else {
        p.push_back({"CODBARRA", TValor(b.CodBarra)});
    }
    return sql;
}

// The row r is replaced only when a product is found; after prFalhou or prNaoAchou it still holds
// its former contents. Only the first row of the result is read.
vendas::TVendasProdutoResultado EncomendaProduto_Ler(TIBCQuery& q, const TEncomendaProdutoBusca& b,
                                                     TEncomendaProdutoLinha& r)
{
    core::TSqlParametros parametros;
    const std::string sql = EncomendaProduto_Sql(b, parametros);
    if (sql.empty())
        return vendas::prFalhou;
    if (!core::Sql_Abrir(q, sql, parametros, b.CodProd.empty()))
        return vendas::prFalhou;
    // Closes the query on every way out from here on, including an exception raised while a field
    // is read.
    struct Fechar {
        TIBCQuery& q;
        ~Fechar() { q.Close(); }
    } fechar{q};
    if (q.Eof())
        return vendas::prNaoAchou;
    const auto s = [&](const char* c) { return q.FieldByName(c).AsString(); };
    const auto m = [&](const char* c) { return q.FieldByName(c).AsCurrency(); };
    // A null date becomes day 0, so the row has no separate sign for a missing date.
    const auto dia = [&](const char* c) {
        return q.FieldByName(c).IsNull() ? TDateTime(0) : q.FieldByName(c).AsDateTime();
    };
    r = TEncomendaProdutoLinha();
    r.CodProd = s("CodProd");
    r.Numero = s("Numero");
    r.ControlarLote = s("ControlarLote");
    r.Dtec2 = s("Dtec2");
    r.Dtece = s("DTECE");
    r.Descr = s("DESCR");
    r.Refe = s("Refe");
    r.Un = s("Un");
    // -1 stands for no running promotion: the join leaves the id null when the product has none or
    // when the day lies outside its dates.
    r.PromoId = q.FieldByName("PromoId").IsNull() ? -1 : q.FieldByName("PromoId").AsInteger();
    r.IniProm = dia("INIPROM");
    r.FimProm = dia("FIMPROM");
    r.Desconto = m("DESCONTO");
    r.Promocao = m("PROMOCAO");
    r.Venda = m("VENDA");
    r.Custo = m("CUSTO");
    r.Estoque = q.FieldByName("Estoque").AsFloat();
    r.tblVenda = m("tblVenda");
    r.tblPromocao = m("tblPromocao");
    r.tblPromocaoIni = dia("tblPromocaoIni");
    r.tblPromocaoFim = dia("tblPromocaoFim");
    r.QtdaEmb = q.FieldByName("QtdaEmb").AsFloat();
    r.MDMedio = m("MDMedio");
    r.Artigo = s("lkProd01Artigo_Descr");
    r.Dtec1 = s("Dtec1");
    r.RegistroMS = s("RegistroMS");
    r.FarmRec = TextoDecimalOuVazio(q.FieldByName("FarmRec"));
    r.FarmUso = TextoDecimalOuVazio(q.FieldByName("FarmUso"));
    r.lkTabPreco = m("lkTabPreco");
    r.EstoqueLocacaoLoja = Currency::DeDouble(q.FieldByName("EstoqueLocacaoLoja").AsFloat());
    return vendas::prAchou;
}

// The search is taken by value because both passes rewrite its keys, and the caller's copy must
// stay as it was. The key is 5 characters of product code followed by up to 3 of the grade:
// "01234042" is split into "01234" and "042".
vendas::TVendasProdutoResultado EncomendaProduto_Pesquisar(TIBCQuery& q, TEncomendaProdutoBusca b,
                                                           const std::string& pChave, const std::string& pTexto,
                                                           TEncomendaProdutoLinha& pLinha)
{
    b.CodProd = pChave.substr(0, 5);
    // substr throws when the start lies beyond the end of the text, so a key of 5 characters or
    // fewer gets an empty grade instead.
    b.Numero = pChave.size() > 5 ? pChave.substr(5, 3) : std::string();
    b.CodBarra.clear();
    const vendas::TVendasProdutoResultado r = EncomendaProduto_Ler(q, b, pLinha);
    // Only a clean "not found" leads to the barcode attempt. A failed read is returned as it is,
    // so that an error does not end up reported as a missing product.
    if (r != vendas::prNaoAchou || Trim(pTexto).empty())
        return r;
    // Clearing the product code is what switches EncomendaProduto_Sql to the barcode branch;
    // setting CodBarra alone would repeat the first search.
    b.CodProd.clear();
    b.Numero.clear();
    b.CodBarra = Trim(pTexto);
    return EncomendaProduto_Ler(q, b, pLinha);
}

std::string EncomendaProduto_MensagemNaoDisponivel(const std::string& pCodProd, const std::string& pNumero)
{
    return "Produto (código\"" + pCodProd + "\" e numero \"" + pNumero + "\") não disponível,\r\nverifique!";
}

// Nenhuma gives an empty text, so a caller can also use the result to tell whether there is
// anything to show.
std::string EncomendaProdutoRecusa_Mensagem(TEncomendaProdutoRecusa pRecusa)
{
    switch (pRecusa) {
    case TEncomendaProdutoRecusa::SoECommerce: return "Produto está disponível somente para e-commerce.";
    case TEncomendaProdutoRecusa::SemPrecoDeVenda:
        return "O cadastro desse produto está incompleto é\r\nnescessario preecher o \"preço de venda\"!";
    case TEncomendaProdutoRecusa::Nenhuma: break;
    }
    return {};
}

// What p holds after a refusal depends on the reason: SoECommerce returns before p is touched,
// while SemPrecoDeVenda leaves it filled up to the discount. Only Nenhuma means that p is
// complete.
TEncomendaProdutoRecusa EncomendaProduto_Campos(const TEncomendaProdutoLinha& l, const std::string& pCodigo,
                                                TDateTime pHoje, TEncomendaProduto& p)
{
    if (l.Dtec2 == "S")
        return TEncomendaProdutoRecusa::SoECommerce;
    p = TEncomendaProduto();
    p.Codigo = pCodigo;
    p.Descr = l.Descr;
    p.Refe = l.Refe;
    p.Estoque = l.Estoque;
    p.ControlarLote = l.ControlarLote;
    p.Artigo = l.Artigo;
    p.Dtec1 = l.Dtec1;
    p.Un = l.Un;
    p.EstoqueLocacaoLoja = l.EstoqueLocacaoLoja;
    // The store's own price wins whenever it is not zero; the product's general price is the
    // fallback.
    p.Venda = l.tblVenda != Currency() ? l.tblVenda : l.Venda;
    p.TabPreco = l.lkTabPreco;
    // The promotion is taken as a whole from one side, never mixed. A store price alone is enough
    // to set the product's promotion aside: with a store price of 12.00, no store promotion and a
    // product promotion of 8.00, Promocao becomes 0 and not 8.00.
    const bool lojaGoverna = (l.tblPromocao != Currency() &&
                              vendas::Vendas_DiaEntre(pHoje, l.tblPromocaoIni, l.tblPromocaoFim)) ||
                             l.tblVenda != Currency();
    if (lojaGoverna) {
        p.PromoId = -1;
        p.Promocao = l.tblPromocao;
        p.IniProm = l.tblPromocaoIni;
        p.FimProm = l.tblPromocaoFim;
    } else {
        // The product's own promotion is passed on with its dates and is not tested against pHoje
        // here.
        p.PromoId = l.PromoId;
        p.Promocao = l.Promocao;
        p.IniProm = l.IniProm;
        p.FimProm = l.FimProm;
    }
    p.Custo = l.Custo;
    // The stored percentage becomes a fraction: 15 gives 0.15.
    p.DescProdMax = l.Desconto.ToDouble() / 100;
    // Tests the price chosen above, so a store price makes up for a missing general one. A price
    // from the table (TabPreco) does not count, and a negative price is refused like a zero.
    if (p.Venda <= Currency())
        return TEncomendaProdutoRecusa::SemPrecoDeVenda;
    p.QtdaEmb = l.QtdaEmb;
    p.MdMedio = l.MDMedio;
    p.RegistroMS = l.RegistroMS;
    p.FarmRec = l.FarmRec;
    p.FarmUso = l.FarmUso;
    return TEncomendaProdutoRecusa::Nenhuma;
}

// Text that cannot be read as a quantity falls back to pAtual instead of being refused. The
// fallback goes through the same acceptance test, so a current value that does not suit
// pFracionada is still rejected.
TEncomendaQuantidadeLida EncomendaQuantidade_Ler(const std::string& pTexto, Currency pAtual, bool pFracionada)
{
    TEncomendaQuantidadeLida r;
    Currency q = pAtual;
    if (!vendas::Vendas_QuantidadeLer(pTexto, q))
        q = pAtual;
    // The message below quotes the value that was tested, which after unreadable text is the
    // current quantity and not what was typed.
    if (vendas::Vendas_QuantidadeAceita(q, pFracionada)) {
        r.Aceita = true;
        r.Quantidade = q;
        return r;
    }
    r.Mensagem = "A quantidade " + core::CurrParaTexto(q) + " não é válida!";
    return r;
}

// pListado is what the list already holds, and using up the last piece is allowed: with 5
// available and 3 listed, 2 more pass and 3 more do not.
bool EncomendaLocacao_Atende(Currency pEstoqueLocacao, Currency pListado, Currency pQuantidade)
{
    return pEstoqueLocacao >= pListado + pQuantidade;
}

// The stock is converted first so that both sides are compared as Currency and not as a binary
// double against a decimal sum.
bool EncomendaEstoque_Atende(double pEstoque, Currency pListado, Currency pQuantidade)
{
    return Currency::DeDouble(pEstoque) >= pListado + pQuantidade;
}

// Adds up every line of the code, since one product may stand on several: lines of 2 and 1.5 give
// 3.5. A code that is not listed gives 0.
Currency EncomendaLista_QtDaChave(const vendas::TCupomFiscal& pCupom, const std::string& pCodigo)
{
    Currency q;
    for (const vendas::TCupomLinha& l : pCupom.Linhas())
        if (l.Codigo == pCodigo)
            q += l.Qtdade;
    return q;
}

// A layout whose ValorTipo is neither 1 nor 2 returns before the decoder runs, and pQuantidade
// then stays as the caller set it. Otherwise pQuantidade is handed to the decoder by reference.
TEncomendaBalanca EncomendaBalanca_Ler(const std::string& pCodBarra, const vendas::TVendasEtiquetaBalanca& pLayout,
                                       Currency pPrecoUnitario, Currency& pQuantidade)
{
    TEncomendaBalanca r;
    if (pLayout.ValorTipo != 1 && pLayout.ValorTipo != 2)
        return r;
    Currency resultado;
    const vendas::TVendasBalancaLeitura l =
        vendas::Vendas_CodBalancaDecodificar(pCodBarra, pLayout, pPrecoUnitario, pQuantidade, resultado);
    // Valor is meaningful only together with Lida: a 0 can come from a weight label that was read
    // as well as from a label that was not.
    r.Lida = l == vendas::blLida;
    // A weight label answers nothing; a price label its price.
    r.Valor = r.Lida && pLayout.ValorTipo == 2 ? resultado : Currency();
    return r;
}

} // namespace encomendas
