// uReimprimeOrcamento.cpp
#include "vendas/uReimprimeOrcamento.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"

namespace vendas {

namespace {

// Loads a saved order into a TOrcamentoImpresso and prints it at fixed lines and columns.
// Orcamento_Carregar reads items, installments and company one after the other through the same
// query object, so each result is closed before the next is opened. Orcamento_Imprimir works from
// that structure alone and keeps the current line in a counter that continues after the eight
// heading lines. The heading, installment and value functions stand apart so that another quote
// can share them.
const std::string cTracejado(60, '-');

std::string Valor10(Currency v) { return Orcamento_Valor(v); }

} // namespace

// 1,234.50 takes eight characters with its separators and gets two spaces in front, which lines up
// the last decimals of a column.
std::string Orcamento_Valor(Currency pValor) { return core::CompletaEspacosEsquerda(pValor.Formatar(2), 10); }

void Orcamento_ImprimirCabecalho(TImpressoraMatricial& pImpressora, const std::string& pEmpresa,
                                 const std::string& pPedido, const std::string& pCodClie, const std::string& pNome,
                                 const std::string& pVendedor)
{
    const std::string linhas[] = {cTracejado,
                                  pEmpresa,
                                  cTracejado,
                                  "ORCAMENTO No. " + pPedido,
                                  "CLIENTE...... " + pCodClie + "-" + pNome,
                                  "VENDEDOR..... " + pVendedor,
                                  "REFERENCIA   DESCRICAO                           QUANT    UNITARIO    TOTAL",
                                  cTracejado};
    int l = 0;
    for (const std::string& texto : linhas)
        pImpressora.escreve(++l, 0, texto, "N");
}

// The columns follow the title "PARCELA     VENCIMENTO       VALOR     TIPO": the date starts at
// 12, the ten-character value fills 24 to 33 and ends under the last letter of VALOR, and the
// document starts at 39.
void Orcamento_ImprimirParcela(TImpressoraMatricial& pImpressora, int pLinha, const TOrcamentoImpresso::Parcela& p)
{
    pImpressora.escreve(pLinha, 0, p.Parcela, "N");
    pImpressora.escreve(pLinha, 12, core::Data_Texto(p.Vencimento), "N");
    pImpressora.escreve(pLinha, 24, Orcamento_Valor(p.Valor), "N");
    pImpressora.escreve(pLinha, 39, p.Descricao, "N");
}

// An empty result can mean no installments or a failed read. The inner join also leaves out an
// installment whose document type is not in TIPO_DOC.
std::vector<TOrcamentoImpresso::Parcela> Orcamento_Parcelas(TIBCQuery& pQuery, const std::string& pPedido)
{
    std::vector<TOrcamentoImpresso::Parcela> parcelas;
    if (!core::Sql_Abrir(pQuery,
                         "select r.VL_DEVI, r.DTA_VENCI, r.PARCELA, t.DESCRICAO\r\n"
                         "from RECE01 r inner join TIPO_DOC t on (t.CODIGO = r.TIPODOC)\r\n"
                         "where r.PEDIDO = :PEDIDO\r\n"
                         "order by r.PARCELA",
                         {{"PEDIDO", TValor(pPedido)}}, true))
        return parcelas;
    // The braces fill the structure in the order of its fields (installment, description, due
    // date, value), which is not the order of the select.
    for (; !pQuery.Eof(); pQuery.Next())
        parcelas.push_back({pQuery.FieldByName("PARCELA").AsString(), pQuery.FieldByName("DESCRICAO").AsString(),
                            pQuery.FieldByName("DTA_VENCI").AsDateTime(), pQuery.FieldByName("VL_DEVI").AsCurrency()});
    pQuery.Close();
    return parcelas;
}

bool Orcamento_Carregar(TIBCQuery& pQuery, const std::string& pPedido, TOrcamentoImpresso& pOrcamento)
{
    // Starts from a blank structure, so nothing of an earlier order remains when the read fails.
    pOrcamento = TOrcamentoImpresso{};
    pOrcamento.Pedido = pPedido;
    const core::TSqlParametros parametros{{"PEDIDO", TValor(pPedido)}};
    // The inner joins drop an item without its product, and all items when the order has no
    // customer. The seller comes from a subselect instead, so a missing one leaves the name empty
    // but keeps the rows.
    if (!core::Sql_Abrir(pQuery,
                         "select m.CODPROD, m.NUMERO, p.DESCR, m.PRECO, m.QTDADE, m.PRECO * m.QTDADE as TOTAL, m.TIPO,\r\n"
                         "  c.CODCLIE, c.NOME, (select v.NOMEVEND from VEND01 v where v.VENDEDOR = pe.VENDEDOR) as NomeVend\r\n"
                         "from MOVI01 m\r\n"
                         "  inner join PROD01 p on (p.CODPROD = m.CODPROD)\r\n"
                         "  inner join PEDI01 pe on (pe.PEDIDO = m.PEDIDO)\r\n"
                         "  inner join CLIE01 c on (pe.CODFORN = c.CODCLIE)\r\n"
                         "where m.PEDIDO = :PEDIDO\r\n"
                         "order by p.DESCR",
                         parametros, true))
        return false;
    for (; !pQuery.Eof(); pQuery.Next()) {
        TOrcamentoImpresso::Item i;
        i.CodProd = pQuery.FieldByName("CODPROD").AsString();
        i.Numero = pQuery.FieldByName("NUMERO").AsString();
        i.Descr = pQuery.FieldByName("DESCR").AsString();
        i.Tipo = Trim(pQuery.FieldByName("TIPO").AsString());
        i.Qtdade = pQuery.FieldByName("QTDADE").AsFloat();
        i.Preco = pQuery.FieldByName("PRECO").AsCurrency();
        i.Total = pQuery.FieldByName("TOTAL").AsCurrency();
        // Only quantity and total change sign: a return of 2 at 10.00 becomes -2 and -20.00, with
        // the unit price still 10.00.
        if (i.Tipo == "5") {
            i.Qtdade = -i.Qtdade;
            i.Total = -i.Total;
        }
        // Customer and seller are the same in every row, so writing them again each time does no
        // harm.
        pOrcamento.CodClie = pQuery.FieldByName("CODCLIE").AsString();
        pOrcamento.Nome = pQuery.FieldByName("NOME").AsString();
        pOrcamento.NomeVend = pQuery.FieldByName("NomeVend").AsString();
        pOrcamento.Itens.push_back(i);
    }
    pQuery.Close();
    if (pOrcamento.Itens.empty())
        return false;
    pOrcamento.Parcelas = Orcamento_Parcelas(pQuery, pPedido);
    // The company name is optional: if this read fails or finds no row it stays empty and the
    // order still counts as loaded.
    if (core::Sql_Abrir(pQuery, "select first 1 EMPRESA from PARAM01")) {
        pOrcamento.Empresa = pQuery.Eof() ? "" : pQuery.FieldByName("EMPRESA").AsString();
        pQuery.Close();
    }
    return true;
}

void Orcamento_Imprimir(TImpressoraMatricial& pImpressora, const TOrcamentoImpresso& o, const std::string& pMsgIf,
                        TDateTime pData)
{
    pImpressora.Reiniciar();
    Orcamento_ImprimirCabecalho(pImpressora, o.Empresa, o.Pedido, o.CodClie, o.Nome, o.NomeVend);
    int l = 8;
    // Captures l by reference, so each write goes to the current line and l has to be raised
    // before a new row starts.
    auto escreve = [&](int coluna, const std::string& texto) { pImpressora.escreve(l, coluna, texto, "N"); };
    Currency somaPrecos, somaTotais;
    for (const auto& i : o.Itens) {
        ++l;
        escreve(0, i.CodProd + "-" + i.Numero);
        escreve(10, i.Descr);
        escreve(50, core::FloatParaTexto(i.Qtdade));
        escreve(56, Valor10(i.Preco));
        escreve(58, Valor10(i.Total));
        // Unit prices are added once per item whatever the quantity, totals with their sign: 3 at
        // 10.00 and a returned 1 at 5.00 give 15.00 and 25.00.
        somaPrecos += i.Preco;
        somaTotais += i.Total;
    }
    ++l, escreve(0, "Total do Pedido:");
    escreve(41, Valor10(somaPrecos));
    escreve(43, Valor10(somaTotais));
    ++l, escreve(0, cTracejado);
    l += 2, escreve(0, "PARCELA     VENCIMENTO       VALOR     TIPO");
    Currency somaParcelas;
    for (const auto& p : o.Parcelas) {
        Orcamento_ImprimirParcela(pImpressora, ++l, p);
        somaParcelas += p.Valor;
    }
    ++l, escreve(0, "Total das Parcelas.:");
    escreve(24, Valor10(somaParcelas));
    l += 2, escreve(0, cTracejado);
    ++l, escreve(0, pMsgIf);
    escreve(44, "DATA : " + core::Data_Texto(pData));
    l += 10, escreve(0, "");
}

std::string Orcamento_Destino(const std::string& pImpressoraPrn)
{
    // A blank setting falls back to "PRN".
    const std::string d = Trim(pImpressoraPrn).empty() ? "PRN" : Trim(pImpressoraPrn);
    // A queue name is not a path, so it is returned before the port and path resolution below.
    if (d.rfind("cups:", 0) == 0)
        return d;
    return CaminhoReal(fiscal::ImpressoraTexto_Porta(d));
}

} // namespace vendas
