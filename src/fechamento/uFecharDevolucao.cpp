// uFecharDevolucao.cpp
#include "fechamento/uFecharDevolucao.h"
#include "fechamento/uFecharVendaRapidoGravacao.h"
#include "cadastros/Biblioteca.Classes.Clie01.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fechamento {

// Works out what a customer return needs before it is saved: the value choice, the field checks,
// the customer and document lookups, the installments and the returned items. No state is kept
// between calls; results come back as values or in the caller's list. The lookups run on a query
// lent by the caller and close it before opening their own statement. For the checks, the
// session's fields are first gathered into one struct, which the validator then reads, answering
// with a warning that is empty when all is accepted.
TDevolucaoValorFimEstado Devolucao_ValorFim(Currency pTotalBruto, int pIndice)
{
    TDevolucaoValorFimEstado e;
    const bool zero = pTotalBruto == Currency();
    e.Habilitados = !zero;
    // An index outside the four choices is pulled to the nearest one: -1 becomes vfDevolver and 7
    // becomes vfAnalise, so the cast yields a declared value.
    e.Escolha = zero ? vfDevolver : TDevolucaoValorFim(std::clamp(pIndice, 0, 3));
    e.TotalLiquido = e.Escolha == vfDevolver ? pTotalBruto : Currency();
    e.ObservacaoVisivel = e.Escolha == vfAnalise;
    return e;
}

// Returned lines have negative quantities and are skipped, not netted: 2, -3 and 1 give 3, not 0.
// Netting would hide sold goods from the check on vfAnalise in Devolucao_Validar.
Currency Devolucao_QuantidadeVendida(const std::vector<TFecharVendaItem>& pItens)
{
    Currency soma;
    for (const TFecharVendaItem& i : pItens)
        if (i.Qtdade > Currency())
            soma += i.Qtdade;
    return soma;
}

TDevolucaoAviso Devolucao_Validar(const TDevolucaoCampos& c)
{
    const auto aviso = [](std::string texto, TDevolucaoCampo foco, core::TCaixa caixa = {500, 220}) {
        TDevolucaoAviso a;
        a.Texto = std::move(texto);
        a.Foco = foco;
        a.Caixa = caixa;
        return a;
    };
    // The first failing check ends the validation, so the order of the tests decides which message
    // and focus the user gets when several fields are missing.
    if (Trim(c.CondicaoDescr).empty())
        return aviso("Você deve informar a condição de pagamento!", dcCondicao);
    if (Trim(c.ClienteNome).empty())
        return aviso("Selecione o cliente!", dcCliente);
    if (Trim(c.VendedorNome).empty())
        return aviso("Você deve informar o vendedor!", dcVendedor);
    if (Trim(c.FormaDePagto).empty())
        return aviso("Selecione uma forma de pagamento!", dcFormaPagto);
    if ((c.Escolha == vfCredito || c.Escolha == vfAnalise) && cadastros::Clie01_EhConsumidorFinal(c.ClienteNome))
        return aviso("O Consumidor Final não pode criar um credito,\r\nselecione um cliente válido!", dcFormaPagto,
                     {350, 220});
    if (c.Escolha == vfAnalise && c.QuantidadeVendida >= Currency(1))
        return aviso("Não é possível usar a opção '" + c.EscolhaCaption + "',\r\nexistem produtos vendidos na lista!",
                     dcNenhum);
    return {};
}

TDevolucaoCliente Devolucao_ClienteLocalizar(TIBCQuery& q, const std::string& pDigitado)
{
    TDevolucaoCliente r;
    std::string e = Trim(pDigitado);
    if (e.empty())
        return r;
    // The length is taken before padding and drives every later choice. "42" becomes "000042" and
    // is searched as a code; 11 characters are searched as a CPF and 14 as a CGC, after the
    // document check.
    const int tam = core::TextoTamanho(e);
    if (tam <= 6)
        e = core::ZerosEsquerda(e, 6);
    r.Entrada = e;
    if (tam > 6 && !core::CnpjCpfValido(nullptr, e, false)) {
        r.Resultado = TDevolucaoCliente::DocumentoInvalido;
        return r;
    }
    // The left join keeps customers who are not sellers. Funcionario becomes 'S' only when a
    // seller in situation 'A' has the customer's CPF.
    std::string sql =
        "select c.CodClie, c.Nome, c.Fantasia, c.Cpf, c.Cgc, c.Inscr, c.Sigla, c.Tele, c.Tele2, c.Tele3, c.Cep,"
        " c.Ende, c.Bairro, c.Cida, c.Uf, c.DocClie, c.Limite, c.VlConcedido,"
        " case when v.Vendedor is null then 'N' else 'S' end as Funcionario"
        " from CLIE01 c left join VEND01 v on (v.CpfVend = c.Cpf) and (v.Situacao = 'A') where ";
    if (tam < 7)
        sql += "c.CodClie = :E";
    else if (tam < 14)
        sql += "c.CPF = :E";
    else
        sql += "c.CGC = :E";
    q.Close();
    // A failed statement and an empty result end alike, as not found; only the typed length
    // decides whether the code or the document is named.
    if (!core::Sql_Abrir(q, sql, {{"E", e}}, false, true) || q.IsEmpty()) {
        q.Close();
        r.Resultado = tam < 7 ? TDevolucaoCliente::CodigoNaoEncontrado : TDevolucaoCliente::DocumentoNaoEncontrado;
        return r;
    }
    r.Resultado = TDevolucaoCliente::Achado;
    r.CodClie = Trim(q.FieldByName("CODCLIE").AsString());
    r.Nome = Trim(q.FieldByName("NOME").AsString());
    r.Funcionario = q.FieldByName("FUNCIONARIO").AsString() == "S";
    q.Close();
    return r;
}

TDevolucaoCadastro Devolucao_CadastroArgumento(const std::string& pDigitado)
{
    TDevolucaoCadastro r;
    std::string e = Trim(pDigitado);
    const int tam = core::TextoTamanho(e);
    // Empty input stays empty here, unlike short codes, so it can be told apart below; six
    // characters already have the full width.
    if (tam >= 1 && tam <= 5)
        e = core::ZerosEsquerda(e, 6);
    r.Entrada = e;
    // Tested after the padding, so "1" and "0001" are refused just like the full code.
    if (e == "000001") {
        r.Recusa = "Cliente \"000001-Consumidor Final\" não pode ser alterado!";
        return r;
    }
    if (tam <= 6) {
        r.Campo = "CODCLIE";
        // An empty entry does not stop the registration: it goes on with "-1" as the argument.
        r.Argumento = e.empty() ? "-1" : e;
    } else if (tam <= 13) {
        if (!core::CpfValido(nullptr, e, false)) {
            r.DocumentoRecusado = TDevolucaoCadastro::Cpf;
            return r;
        }
        r.Campo = "CPF";
        r.Argumento = e;
    } else if (tam == 14) {
        if (!core::CnpjValido(nullptr, e, false)) {
            r.DocumentoRecusado = TDevolucaoCadastro::Cnpj;
            return r;
        }
        r.Campo = "CNPJ";
        r.Argumento = e;
    } else {
        r.Recusa = "Campo muito grande para ser um CPF!";
        r.Erro = true;
        return r;
    }
    // Reached only when no refusal returned earlier, so Abrir true means that Campo and Argumento
    // are both set.
    r.Abrir = true;
    return r;
}

std::vector<std::pair<std::string, std::string>> Devolucao_TiposDoc(TIBCQuery& q)
{
    std::vector<std::pair<std::string, std::string>> r;
    q.Close();
    // A failed statement gives the same empty list as a table without rows.
    if (!core::Sql_Abrir(q, "select t1.codigo, t1.descricao from tipo_doc t1", true, true))
        return r;
    for (q.First(); !q.Eof(); q.Next())
        r.emplace_back(Trim(q.FieldByName("CODIGO").AsString()), q.FieldByName("DESCRICAO").AsString());
    q.Close();
    return r;
}

std::string TipoDocCodigoLer(TIBCQuery& q, const std::string& pDescricao)
{
    q.Close();
    // Stays empty when the statement fails or no row matches; if several rows share the
    // description, the first one fetched counts.
    std::string codigo;
    if (core::Sql_Abrir(q, "select t1.codigo from tipo_doc t1 where t1.descricao = :D", {{"D", pDescricao}}, false,
                        true) &&
        !q.IsEmpty())
        codigo = Trim(q.FieldByName("CODIGO").AsString());
    q.Close();
    return codigo;
}

std::vector<TDevolucaoParcela> Devolucao_Parcelas(Currency pLiquido, int pPagto, const std::array<int, 17>& pInt,
                                                  TDateTime pHoje)
{
    // 99 is typed by the operator, 0 would divide by nothing and no condition has more than 16: one installment.
    const int n = (pPagto <= 0 || pPagto > 16) ? 1 : pPagto;
    // Equal weights split the value evenly, and each share is rounded to two places: 100.00 in
    // three gives 33.33, 33.33 and 33.34.
    const std::vector<Currency> pesos(size_t(n), Currency(1));
    const std::vector<Currency> valores =
        core::Valor_Ratear(pLiquido, pesos, Currency(n), core::TRateioResto::NoUltimo,
                           [](size_t, Currency c) { return core::ArredondaCurr(c, 2); });
    // Whole days are needed for the equality test on Pago below; with a time of day left in, due
    // dates would also carry it.
    const TDateTime hoje = std::floor(pHoje);
    std::vector<TDevolucaoParcela> r;
    for (int i = 1; i <= n; ++i) {
        TDevolucaoParcela p;
        char b[16];
        std::snprintf(b, sizeof b, "%03d", i);
        p.Parcela = b;
        // Intervals are read from slot 1 up and slot 0 is not used, so 17 slots cover 16
        // installments. With pInt[1] = 30 the first falls due 30 days after hoje; with 0 it is due
        // today and counts as paid.
        p.Vencimento = hoje + pInt[size_t(i)];
        p.Valor = valores[size_t(i - 1)];
        p.Pago = p.Vencimento == hoje;
        r.push_back(p);
    }
    return r;
}

bool Devolucao_ItensDevolvidos(const std::vector<vendas::TCupomLinha>& pLinhas, const std::string& pPedido,
                               TDateTime pHoje, cadastros::TListaMovi01& pLista)
{
    try {
        int n = 0;
        for (const vendas::TCupomLinha& l : pLinhas) {
            // Sold and zero lines are passed over before the counter moves, so the numbers stay
            // consecutive: quantities 1, -2, -1 give items 1 and 2.
            if (l.Qtdade >= Currency())
                continue;
            cadastros::TMovi01 m;
            m.NroItem(++n);
            m.Pedido(pPedido);
            m.Dta_Ped(pHoje);
            m.CodProd(l.CodProd());
            m.Numero(l.Numero());
            m.Prod01().CodProd(l.CodProd());
            m.Prod01().Descr(l.Descricao);
            m.Prod01().Refe(l.Refe);
            m.Tipo("5");
            m.Preco(l.Preco.ToDouble());
            m.Qtdade((-l.Qtdade).ToDouble());
            pLista.Adicionar(m);
        }
        return true;
    } catch (const std::exception&) {
        // Lines added before the exception remain in pLista, so false does not mean an empty list.
        return false;
    }
}

void DescontoTipoMontar(vendas::TFrmVendasTabelas& pTabelas, TFecharVendaItem& pItem)
{
    // The item's CodProd and Numero are the lookup key and must be filled in before this call.
    VendaRapida_DescontoTipo(pTabelas, pItem.CodProd, pItem.Numero, pItem.DescontoTipo, pItem.DescontoTipoTexto,
                             pItem.PromoIni, pItem.PromoFim);
}

TDevolucaoCampos Devolucao_CamposDaSessao(const TFecharVendaSessao& s, TDevolucaoValorFim pEscolha,
                                          const std::string& pEscolhaCaption)
{
    TDevolucaoCampos c;
    c.CondicaoDescr = s.Cabecalho.CondicaoDescricao;
    c.ClienteNome = s.Cabecalho.ClienteNome;
    c.VendedorNome = s.Cabecalho.VendedorNome;
    c.FormaDePagto = s.Cabecalho.TipoDocDescricao;
    c.Escolha = pEscolha;
    c.EscolhaCaption = pEscolhaCaption;
    // Counted from the items at the time of the call; after the list changes, the fields must be
    // gathered again before they are checked.
    c.QuantidadeVendida = Devolucao_QuantidadeVendida(s.Itens);
    return c;
}

} // namespace fechamento
