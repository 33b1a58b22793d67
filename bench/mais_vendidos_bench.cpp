// The best sellers of a year of five stores (200,000 orders with 600,000 item rows on the real schema: sales,
// returns and released pre-sales with some items returned, 2,000 products in two grades each with the stock of
// every store) filled with both tables and their shares, beside the same two statements with the same values
// through the bare client interface (prepared once, one read-only read-committed transaction, every row
// fetched). The ratio is printed at the end.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "RelatorComRazoes.h"
#include "VendasDoAnoDeBench.h"
#include "plataforma/dados/ibc.h"
#include "relatorios/ProdutosMaisVendidos.h"
#include "shell/uDMMaster.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kPedidos = 200000, kItensPorPedido = 3, kProdutos = 2000;

void Carregar(const std::string& arquivo)
{
    Bench_SemEscritaForcada(arquivo);
    const std::string produtos =
        "execute block as\n"
        "  declare i integer = 0;\n"
        "  declare c varchar(5);\n"
        "begin\n"
        "  while (i < " + std::to_string(kProdutos) + ") do begin\n"
        "    c = lpad(:i + 1, 5, '0');\n"
        "    insert into PROD01 (CODPROD, DESCR, REFE, CODFORN, GRUPO, COD_ARTIGO, COD_MARCA)\n"
        "      values (:c, 'PRODUTO ' || :c, 'R' || mod(:i, 700), lpad(mod(:i, 40) + 1, 6, '0'),\n"
        "        lpad(mod(:i, 25) + 1, 3, '0'), mod(:i, 12) + 1, mod(:i, 30) + 1);\n"
        "    insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, LOJA2, LOJA3, LOJA4, LOJA5)\n"
        "      values (:c, '001', '789' || :c || '001', 500, 400, 300, 200, 100);\n"
        "    insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, LOJA2, LOJA3, LOJA4, LOJA5)\n"
        "      values (:c, '002', '789' || :c || '002', 50, 40, 30, 20, 10);\n"
        "    i = i + 1;\n"
        "  end\n"
        "end";
    const std::string pedidos =
        "execute block as\n"
        "  declare i integer = 0;\n"
        "  declare k integer;\n"
        "  declare o varchar(10);\n"
        "  declare t char(1);\n"
        "  declare l varchar(2);\n"
        "  declare d date;\n"
        "begin\n"
        "  while (i < " + std::to_string(kPedidos) + ") do begin\n"
        "    o = 'M' || lpad(:i, 9, '0');\n"
        "    t = iif(mod(:i, 20) = 0, '5', iif(mod(:i, 20) = 1, 'B', '1'));\n"
        "    l = lpad(mod(:i, 5) + 1, 2, '0');\n"
        "    d = dateadd(mod(:i, 365) day to date '2025-01-01');\n"
        "    insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO, CODACES, CODFORN, VENDEDOR)\n"
        "      values (:o, :t, :d, :l, 120, iif(mod(:i, 3) = 0, 12, 0), iif(:t = 'B', 'L', null),\n"
        "        lpad(mod(:i, 500) + 1, 6, '0'), lpad(mod(:i, 9) + 1, 4, '0'));\n"
        "    if (t <> '5') then\n"
        "      insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, DTA_VENCI, VL_DEVI)\n"
        "        values (:o, '001', :l, '01', :d, :d, 120);\n"
        "    k = 0;\n"
        "    while (k < " + std::to_string(kItensPorPedido) + ") do begin\n"
        "      insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO, PRECO_BRUTO,\n"
        "          PEDIDOORIGEM, DTA_PED)\n"
        "        values (:o, :l, :t, lpad(mod(:i * 7 + :k * 13, " + std::to_string(kProdutos) + ") + 1, 5, '0'),\n"
        "          iif(mod(:i + :k, 2) = 0, '001', '002'), 1 + mod(:i + :k, 3), 40, 18,\n"
        "          iif(mod(:i, 4) = 0, 45, 0), iif(:t = 'B' and mod(:i + :k, 10) = 0, 'T5', null), :d);\n"
        "      k = k + 1;\n"
        "    end\n"
        "    i = i + 1;\n"
        "  end\n"
        "end";
    std::vector<std::string> comandos{produtos, pedidos};
    for (int l = 1; l <= 5; ++l)
        comandos.push_back("insert into LOJA01 (CODLOJA, DESCLOJA, COD_GRUPOLOJA) values ('0" + std::to_string(l) +
                           "', 'LOJA " + std::to_string(l) + "', 1)");
    comandos.push_back("insert into USUARIO (CODIGO, NOME, STATUS, GERENTE) values (5, 'GERENTE', 'A', 'S')");
    comandos.push_back("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('01', 'DINHEIRO', 1, 'A')");
    // Then fresh statistics for the indexes the statements use.
    Bench_Gerar(arquivo, comandos,
                {"PK_PEDI01", "IX_PEDI01_1", "IX_PEDI01_2", "IX_MOVI01_1", "IX_MOVI01_2", "PK_RECE01", "PK_PROD01",
                 "PK_QTDA01", "PK_LOJA01"},
                "loading the year", true);
}

relatorios::TMaisVendidosFiltro Filtro()
{
    auto f = VendasDoAno_CincoLojas<relatorios::TMaisVendidosFiltro>();
    f.Venda = true;
    f.PreVenda = true;
    return f;
}

int g_linhasCamada = 0;

void Camada(benchmark::State& st)
{
    relatorios::TProdutosMaisVendidos d;
    const relatorios::TMaisVendidosFiltro f = Filtro();
    for (auto _ : st) {
        if (!d.Gerar(shell::DMMaster->IBServer, f) || d.cdsMaisVendidos_PorLoja.RecordCount() != 5)
            st.SkipWithError("not filled");
        g_linhasCamada = d.cdsMaisVendidos_PorProduto.RecordCount();
    }
}

int g_linhasDireta = 0;

void Direto(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    const relatorios::TMaisVendidosFiltro f = Filtro();
    // The report's statements with the stores the first one gives.
    relatorios::TProdutosMaisVendidos lojas;
    for (const std::string& l : f.Lojas) {
        lojas.cdsLoja.Append();
        lojas.cdsLoja.FieldByName("CodLoja").AsString(l);
        lojas.cdsLoja.Post();
    }
    core::TSqlParametros pLojas, pRelatorio;
    const std::string sqlLojas = relatorios::MaisVendidos_SqlLojas(f, pLojas);
    const std::string sqlRelatorio = relatorios::MaisVendidos_Sql(f, lojas.cdsLoja, pRelatorio);
    Bench_DiretoLeitura(st, *arquivo, [&](ThrowStatusWrapper& status, IMaster* mestre, IAttachment* anexo,
                                          ITransaction* tr) {
        ComandoDoRelatorio cLojas(status, mestre, anexo, tr, sqlLojas, pLojas);
        ComandoDoRelatorio cRelatorio(status, mestre, anexo, tr, sqlRelatorio, pRelatorio);
        // The layer's connection lives through every run with its page cache warm; this attachment is new, so
        // one pass outside the timing warms its cache alike.
        cLojas.cmd->Linhas(status, tr);
        cRelatorio.cmd->Linhas(status, tr);
        for (auto _ : st) {
            const int nLojas = cLojas.cmd->Linhas(status, tr);
            g_linhasDireta = cRelatorio.cmd->Linhas(status, tr);
            if (nLojas != 5 || g_linhasDireta == 0)
                st.SkipWithError("no rows");
        }
        cLojas.cmd->Liberar(status);
        cRelatorio.cmd->Liberar(status);
    });
}

// Both sides over the loaded database, and their ratio.
void Medir(const std::string& arquivo)
{
    const Bench_Medianas m = Bench_TresAlternadas(
        "MaisVendidos_Ano/Gerar", Camada, "MaisVendidos_Ano/Direta",
        [&arquivo](benchmark::State& st) { Direto(st, &arquivo); });
    // Both sides did the same work: the bare side fetched as many report rows as the layer's product table
    // holds (one row per store and grade).
    if (g_linhasCamada != g_linhasDireta)
        throw std::runtime_error("the layer listed " + std::to_string(g_linhasCamada) +
                                 " products, the bare side fetched " + std::to_string(g_linhasDireta) + " rows");
    m.ImprimirRazao("same 2 statements, " + std::to_string(g_linhasDireta) + " report rows, medians of 3 runs",
                    32, 28);
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_ProgramaDeRelatorio(argc, argv, "bench_mais_vendidos", Carregar, "LOJ", Medir);
}
