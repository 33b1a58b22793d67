// uFecharVendaOrcamento.cpp
#include "fechamento/uFecharVendaOrcamento.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendasPreVenda.h"
#include "vendas/uReimprimeOrcamento.h"
#include <algorithm>
#include <memory>

namespace fechamento {

namespace {

const std::string cTracejado(60, '-');

std::string Valor10(Currency v) { return vendas::Orcamento_Valor(v); }

} // namespace

// The item code is cut by position: characters 1 to 5 are the product and 6 to 8 the variant, so
// "00123045" gives "00123" and "045". The description is cut to 35 characters before the sort, so
// lines that differ only after that compare as equal.
std::vector<TOrcamentoItem> OrcamentoItens_DoCupom(const std::vector<vendas::TCupomLinha>& pCupom)
{
    std::vector<TOrcamentoItem> itens;
    itens.reserve(pCupom.size());
    for (const vendas::TCupomLinha& l : pCupom) {
        TOrcamentoItem i;
        i.codigo = core::TextoCopia(l.Codigo, 1, 5);
        i.numero = core::TextoCopia(l.Codigo, 6, 3);
        i.descricao = core::TextoCopia(l.Descricao, 1, 35);
        i.qtdade = core::Arredonda(l.Qtdade.ToDouble(), 3);
        i.unitario = l.Preco;
        // Multiplies the quantity already rounded to 3 decimals, so the total agrees with the
        // quantity the line holds: 1.2346 becomes 1.235, and at 10.00 that makes 12.35.
        i.total = l.Preco * Currency::DeDouble(i.qtdade);
        itens.push_back(i);
    }
    // Stable, so lines with the same description keep the order they had on the coupon.
    std::stable_sort(itens.begin(), itens.end(),
                     [](const TOrcamentoItem& a, const TOrcamentoItem& b) { return a.descricao < b.descricao; });
    return itens;
}

// A query that cannot be opened also answers 0, so the caller cannot tell it from a product not
// found. With VENDA 50.00 and PROMOCAO 10, a promotional condition gives 50.00 - 50.00 * 10 / 100
// = 45.00; any other condition gives 50.00.
Currency OrcamentoItem_Preco(TIBCQuery& pQuery, const std::string& pCodProd, bool pCondicaoPromocao)
{
    // The product query's own text, narrowed to the product.
    if (!core::Sql_Abrir(pQuery, shell::vSqlProd01 + "\r\n and (p.CodProd = :CODPROD)", {{"CODPROD", pCodProd}}))
        return Currency();
    Currency preco;
    if (!pQuery.Eof()) {
        const Currency venda = pQuery.FieldByName("VENDA").AsCurrency();
        preco = venda;
        if (pCondicaoPromocao)
            preco = venda - venda * pQuery.FieldByName("PROMOCAO").AsCurrency() / Currency(100);
    }
    // Closed here because OrcamentoImprimir uses the same query object for the next item and then
    // for the installments.
    pQuery.Close();
    return preco;
}

// The counter l holds the row last used: each ++l moves down before writing, so with l at 8 after
// the heading the first item goes on row 9. The unit price and total carried by the coupon items
// are not printed; both are worked out from the price OrcamentoItem_Preco reads and the rounded
// quantity.
void OrcamentoImprimir(TImpressoraMatricial& pImpressora, TIBCQuery& pQuery, const TOrcamentoMatricial& o,
                       const std::vector<vendas::TCupomLinha>& pCupom)
{
    vendas::Orcamento_ImprimirCabecalho(pImpressora, o.Empresa, o.Pedido, o.ClienteCodigo, o.ClienteNome, o.Vendedor);
    int l = 8;
    auto escreve = [&](int coluna, const std::string& texto) { pImpressora.escreve(l, coluna, texto, "N"); };

    Currency somaItens;
    for (const TOrcamentoItem& i : OrcamentoItens_DoCupom(pCupom)) {
        const Currency unitario = OrcamentoItem_Preco(pQuery, i.codigo, o.CondicaoPromocao);
        const Currency total = unitario * Currency::DeDouble(i.qtdade);
        ++l;
        escreve(0, i.codigo + "-" + i.numero);
        escreve(10, i.descricao);
        escreve(50, core::FloatParaTexto(i.qtdade));
        // Unit at 56 and total at 58: the total follows the unit price directly.
        escreve(56, Valor10(unitario));
        escreve(58, Valor10(total));
        somaItens += total;
    }
    ++l, escreve(0, "Total do Pedido:");
    escreve(43, Valor10(somaItens));
    ++l, escreve(0, cTracejado);
    ++l, escreve(0, "PARCELA     VENCIMENTO       VALOR     TIPO");

    Currency somaParcelas;
    for (const vendas::TOrcamentoImpresso::Parcela& p : vendas::Orcamento_Parcelas(pQuery, o.Pedido)) {
        vendas::Orcamento_ImprimirParcela(pImpressora, ++l, p);
        somaParcelas += p.Valor;
    }
    ++l, escreve(0, "Total das Parcelas.:");
    escreve(24, Valor10(somaParcelas));
    ++l, escreve(0, cTracejado);
    ++l, escreve(0, o.MsgIf);
    escreve(44, "DATA : " + core::Data_Texto(o.Data));
    ++l, escreve(0, o.Usuario);
    // Going 16 rows down leaves 15 blank ones between the user's name and the last dashed row.
    l += 16, escreve(0, cTracejado);
}

// Order, customer and seller stay empty for the caller to set. The promotion flag stays false
// without a data module and with conditions closed or empty, and the items then print at their
// full price.
TOrcamentoMatricial OrcamentoMatricial_DaEstacao()
{
    TOrcamentoMatricial o;
    o.Empresa = shell::vEmpresa;
    o.MsgIf = shell::vCfg_MSG_IF;
    o.Usuario = shell::vNomeUsr;
    o.Data = shell::vDataHoje;
    if (shell::DMMaster) {
        TClientDataSet& condicoes = shell::DMMaster->cdsCOND01;
        o.CondicaoPromocao = condicoes.Active() && !condicoes.IsEmpty() &&
                             condicoes.FieldByName("PROMOCAO").AsString() == "S";
    }
    return o;
}

void Orcamento_NaImpressora(TImpressoraMatricial& pImpressora, const TOrcamentoMatricial& pOrcamento,
                            const std::vector<vendas::TCupomLinha>& pCupom, core::TPerguntas& pPerguntas)
{
    std::unique_ptr<TIBCQuery> q;
    if (!shell::DMMaster || !core::Sql_QueryCriar(shell::DMMaster->IBServer, q))
        return;
    try {
        pImpressora.Abrir(vendas::Orcamento_Destino(shell::vCfg_Impressora_PRN));
        OrcamentoImprimir(pImpressora, *q, pOrcamento, pCupom);
        pImpressora.Fechar();
    } catch (const EImpressoraMatricial& e) {
        // Closed before the dialog opens, so the printer is not held while the user reads the
        // message. An exception with an empty text ends without a message, and exceptions of other
        // types go on to the caller.
        pImpressora.Fechar();
        if (*e.what())
            pPerguntas.Erro(e.what(), core::cCaixaPadrao);
    }
}

// Record positions count from 1 and the vector from 0, so position 3 reads index 2. Testing pRecNo
// < 1 first keeps negative numbers out of the size_t conversion, which would turn them into huge
// values.
Currency RetornaValorCondicao(bool pEncomendasAberta, const std::vector<Currency>& pTotaisPorCondicao, int pRecNo)
{
    if (!pEncomendasAberta || pRecNo < 1 || size_t(pRecNo) > pTotaisPorCondicao.size())
        return Currency();
    return pTotaisPorCondicao[size_t(pRecNo - 1)];
}

Currency RetornaValorCondicao(bool pEncomendasAberta, const std::vector<Currency>& pTotaisPorCondicao)
{
    // Conditions that are missing or closed give position 0, which the overload above answers with
    // 0.
    const TClientDataSet* condicoes = shell::DMMaster ? &shell::DMMaster->cdsCOND01 : nullptr;
    return RetornaValorCondicao(pEncomendasAberta, pTotaisPorCondicao,
                                condicoes && condicoes->Active() ? condicoes->RecNo() : 0);
}

bool FecharEncomenda(TIBCConnection& pConexao, const std::vector<std::string>& pPedidos)
{
    if (pPedidos.empty())
        return true;
    {
        // The inner block ends this transaction before the orders are read back below. A failed
        // update returns from inside it, with nothing confirmed for the orders already updated.
        core::TTransacaoEscopo t(pConexao);
        if (!t.Iniciada())
            return false;
        // One text for every order: the engine prepares it once.
        for (const std::string& pedido : pPedidos)
            if (!core::Sql_Executar(t.Query(), "update PEDI01 set CODACES = 'F' where PEDIDO = :PEDIDO",
                                    {{"PEDIDO", pedido}}, true, false))
                return false;
        if (t.Confirmar())
            return true;
    }
    // A commit without answer: the orders read back tell whether it landed.
    std::unique_ptr<TIBCQuery> q;
    if (!core::Sql_QueryCriar(pConexao, q))
        return false;
    for (const std::string& pedido : pPedidos) {
        if (!core::Sql_Abrir(*q, "select CODACES from PEDI01 where PEDIDO = :PEDIDO", {{"PEDIDO", pedido}}))
            return false;
        // An order that is not found counts as not closed, and Trim lets a blank-padded value
        // match.
        const bool fechado = !q->Eof() && Trim(q->FieldByName("CODACES").AsString()) == "F";
        q->Close();
        if (!fechado)
            return false;
    }
    return true;
}

bool ControlaValidade(TIBCConnection& pConexao, const std::string& pCodProd, double pQtde)
{
    core::TTransacaoEscopo t(pConexao);
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    if (!core::Sql_Abrir(q,
                         "select CODPROD, DT_VALIDADE, ESTOQUE from VALIDADE where CODPROD = :CODPROD "
                         "order by DT_VALIDADE",
                         {{"CODPROD", pCodProd}}, true))
        return false;
    struct Lote {
        TDateTime Validade;
        Currency Estoque;
    };
    // The batches are read whole before the first update, because the same query object runs the
    // updates.
    std::vector<Lote> lotes;
    for (; !q.Eof(); q.Next())
        lotes.push_back({q.FieldByName("DT_VALIDADE").AsDateTime(), q.FieldByName("ESTOQUE").AsCurrency()});
    q.Close();
    Currency resto = Currency::DeDouble(pQtde);
    // resto is what is still to be drawn; once negative, its opposite is what the batch keeps.
    // Drawing 8 from batches of 5 and 10: 8 - 5 = 3 writes 0 to the first, 3 - 10 = -7 writes 7 to
    // the second and the loop ends.
    for (const Lote& l : lotes) {
        resto = resto - l.Estoque;
        const Currency estoque = resto < Currency() ? -resto : Currency();
        if (!core::Sql_Executar(q,
                                "update VALIDADE set ESTOQUE = :ESTOQUE where CODPROD = :CODPROD and "
                                "DT_VALIDADE = :DT_VALIDADE",
                                {{"ESTOQUE", estoque},
                                 {"CODPROD", pCodProd},
                                 {"DT_VALIDADE", TValor::Data(l.Validade)}},
                                true, false))
            return false;
        if (resto <= Currency())
            break;
    }
    // A quantity larger than all the batches together leaves them at 0 and the rest is dropped; a
    // product without batches writes nothing. Both cases still confirm and answer true.
    return t.Confirmar();
}

// One row is enough to answer. A query that cannot be opened gives false, the same as a customer
// without such cheques.
bool TemChequeDevolvido(TIBCQuery& pQuery, const std::string& pCodClie)
{
    if (!core::Sql_Abrir(pQuery, "select first 1 CODCLIE from CHEQ01 where CODCLIE = :CODCLIE and DTA_PAGTO is null",
                         {{"CODCLIE", pCodClie}}))
        return false;
    const bool tem = !pQuery.Eof();
    pQuery.Close();
    return tem;
}

bool TemChequeDevolvido(TIBCConnection& pConexao, const std::string& pCodClie, core::TPerguntas& pPerguntas)
{
    std::unique_ptr<TIBCQuery> q;
    if (!core::Sql_QueryCriar(pConexao, q) || !TemChequeDevolvido(*q, pCodClie))
        return false;
    Application->ProcessMessages();
    pPerguntas.Informacao("Atenção - Cliente com cheque devolvido - Venda Bloqueada !", {500, 220});
    return true;
}

void FecharEncomenda()
{
    // The discount and freight totals are cleared whether or not the orders get written; the list
    // of loaded orders is left as it is.
    encomendas::vPedidosDesconto = encomendas::vPedidosFrete = Currency();
    vendas::vPedidosCarregadosDesconto = vendas::vPedidosCarregadosFrete = Currency();
    if (shell::DMMaster)
        FecharEncomenda(shell::DMMaster->IBServer, vendas::vPedidosCarregados);
}

} // namespace fechamento
