// The best sellers of a year of five stores (200,000 orders with 600,000 item rows on the real schema: sales,
// returns and released pre-sales with some items returned, 2,000 products in two grades each with the stock of
// every store) filled with both tables and their shares, beside the same two statements with the same values
// through the bare client interface (prepared once, one read-only read-committed transaction, every row
// fetched). The ratio is printed at the end.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/dados/ibc.h"
#include "relatorios/ProdutosMaisVendidos.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kPedidos = 200000, kItensPorPedido = 3, kProdutos = 2000;

void Carregar(const std::string& arquivo)
{
    using namespace Firebird;
    Bench_SemEscritaForcada(arquivo);
    IMaster* mestre = fb_get_master_interface();
    ThrowStatusWrapper status(mestre->getStatus());
    IAttachment* anexo = Anexar(status, mestre, arquivo);
    ITransaction* tr = anexo->startTransaction(&status, 0, nullptr);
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
    for (const std::string& sql : comandos)
        anexo->execute(&status, tr, 0, sql.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
    tr->commit(&status);
    // Fresh statistics for the indexes the statements use, as a database in use has them.
    tr = anexo->startTransaction(&status, 0, nullptr);
    for (const char* indice : {"PK_PEDI01", "IX_PEDI01_1", "IX_PEDI01_2", "IX_MOVI01_1", "IX_MOVI01_2", "PK_RECE01",
                               "PK_PROD01", "PK_QTDA01", "PK_LOJA01"})
        try {
            anexo->execute(&status, tr, 0, (std::string("set statistics index ") + indice).c_str(), 3, nullptr,
                           nullptr, nullptr, nullptr);
        } catch (const FbException&) {
            // An index of another name on this schema: its statistics are fresh anyway.
        }
    tr->commit(&status);
    anexo->detach(&status);
    status.dispose();
}

relatorios::TMaisVendidosFiltro Filtro()
{
    relatorios::TMaisVendidosFiltro f;
    f.Data1 = EncodeDate(2025, 1, 1);
    f.Data2 = EncodeDate(2025, 12, 31);
    f.Lojas = {"01", "02", "03", "04", "05"};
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

// A statement with its values bound in the order its parameters appear: dates as dates, the rest as texts.
struct MaisVendidosComando {
    std::unique_ptr<ComandoDireto> cmd;

    MaisVendidosComando(Firebird::ThrowStatusWrapper& status, Firebird::IMaster* mestre, Firebird::IAttachment* anexo,
                        Firebird::ITransaction* tr, const std::string& sql, const core::TSqlParametros& valores)
        : cmd(std::make_unique<ComandoDireto>(status, anexo, tr, sql))
    {
        const std::regex nome(":([A-Za-z_][A-Za-z_0-9]*)");
        unsigned i = 0;
        for (auto m = std::sregex_iterator(sql.begin(), sql.end(), nome); m != std::sregex_iterator(); ++m, ++i) {
            TValor v;
            for (const auto& [n, valor] : valores)
                if (n == (*m)[1].str())
                    v = valor;
            unsigned char* p = cmd->msgEntrada.data() + cmd->entrada->getOffset(&status, i);
            if ((cmd->entrada->getType(&status, i) & ~1u) == SQL_TYPE_DATE) {
                const TDataPartes d = DecodeDate(v.AsDateTime());
                const ISC_DATE data =
                    mestre->getUtilInterface()->encodeDate(unsigned(d.ano), unsigned(d.mes), unsigned(d.dia));
                std::memcpy(p, &data, sizeof data);
            } else {
                const std::string t = v.AsString();
                const uint16_t n = uint16_t(t.size());
                std::memcpy(p, &n, sizeof n);
                std::memcpy(p + sizeof n, t.data(), n);
            }
            std::memset(cmd->msgEntrada.data() + cmd->entrada->getNullOffset(&status, i), 0, sizeof(int16_t));
        }
    }
};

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
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, *arquivo);
        ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura);
        MaisVendidosComando cLojas(status, mestre, anexo, tr, sqlLojas, pLojas);
        MaisVendidosComando cRelatorio(status, mestre, anexo, tr, sqlRelatorio, pRelatorio);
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
        tr->commit(&status);
        anexo->detach(&status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_mais_vendidos", [](const char* pasta) {
        static std::string arquivo;
        arquivo = Bench_BancoCriar(pasta);
        Carregar(arquivo);

        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        shell::vUsrGerente = "S";
        estado::empresa.vEmpresaIni = "LOJ";
        Bench_Modulos modulos;

        // Three runs of each side, taken in turns so that a change of the machine's load falls on both alike.
        for (int i = 1; i <= 3; ++i) {
            benchmark::RegisterBenchmark(("MaisVendidos_Ano/Gerar/" + std::to_string(i)).c_str(), Camada)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
            benchmark::RegisterBenchmark(("MaisVendidos_Ano/Direta/" + std::to_string(i)).c_str(), Direto, &arquivo)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        const auto mediana = [&relator](const std::string& nome) {
            std::vector<double> t;
            for (int i = 1; i <= 3; ++i)
                t.push_back(relator.Tempo(nome + "/" + std::to_string(i) + "/iterations:1"));
            std::sort(t.begin(), t.end());
            return t[1];
        };
        const double camada = mediana("MaisVendidos_Ano/Gerar"), direta = mediana("MaisVendidos_Ano/Direta");
        if (camada <= 0 || direta <= 0)
            throw std::runtime_error("a run failed");
        // Both sides did the same work: the bare side fetched as many report rows as the layer's product table
        // holds (one row per store and grade).
        if (g_linhasCamada != g_linhasDireta)
            throw std::runtime_error("the layer listed " + std::to_string(g_linhasCamada) +
                                     " products, the bare side fetched " + std::to_string(g_linhasDireta) + " rows");
        std::printf("\nRatio to the bare client interface (same program, same run, same 2 statements, %d report rows, "
                    "medians of 3 runs):\n%-32s %9.1f ms / %-28s %9.1f ms = %5.2f x (goal <= 2 x)\n",
                    g_linhasDireta, "MaisVendidos_Ano/Gerar", camada / 1000, "MaisVendidos_Ano/Direta",
                    direta / 1000, camada / direta);
    });
}
